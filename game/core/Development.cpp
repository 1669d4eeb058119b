/*
 * Holds one process-wide switch, off at start; setting it also registers Disable, so clearing the
 * registries resets it.
 */
#include "game/core/Development.h"

#include "game/core/StaticRegistries.h"

namespace Tarvolin {
namespace {
bool enabled = false;

void Disable() { enabled = false; }
}  // namespace

bool Development::IsEnabled() { return enabled; }

void Development::SetEnabled(bool value) {
    StaticRegistries::Add(&Disable);
    enabled = value;
}

}  // namespace Tarvolin
