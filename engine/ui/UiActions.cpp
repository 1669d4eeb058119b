/*
 * Keeps one program-wide map from operation name to callable, where std::less<> lets Find search
 * by string_view without building a temporary string.
 */
#include "engine/ui/UiActions.h"

#include <map>

namespace Engine {
namespace {
std::map<std::string, UiActions::Action, std::less<>> actions;
}  // namespace

void UiActions::Register(std::string name, Action action) { actions[std::move(name)] = std::move(action); }

const UiActions::Action* UiActions::Find(std::string_view name) {
    auto it = actions.find(name);
    return it == actions.end() ? nullptr : &it->second;
}

void UiActions::Reset() { actions.clear(); }

}  // namespace Engine
