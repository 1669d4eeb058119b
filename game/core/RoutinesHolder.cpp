#include "game/core/RoutinesHolder.h"

namespace Tarvolin {
namespace {
// A weak handle: reads null once the holder is destroyed.
Engine::Ref<RoutinesHolder> current;
}  // namespace

RoutinesHolder* RoutinesHolder::Current() { return current.Get(); }

void RoutinesHolder::OnCreated() { current = this; }

}  // namespace Tarvolin
