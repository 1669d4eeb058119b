/*
 * Hands each new object the next instance id, counting from 1, and its lifetime token.
 */
#include "engine/core/Object.h"

namespace Engine {
namespace {
uint64_t nextInstanceId = 1;
}

Object::Object(std::string name) : name(std::move(name)), instanceId(nextInstanceId++), alive(std::make_shared<bool>(true)) {}

Object::~Object() = default;

}  // namespace Engine
