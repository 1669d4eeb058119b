/*
 * Tests a window rectangle against each display in turn and, when none shows enough of it, builds
 * a centred replacement.
 */
#include "engine/render/WindowFit.h"

#include <algorithm>

namespace Engine {
namespace {
// Negative when the spans lie apart: 0 to 100 against 150 to 250 gives 100 - 150 = -50.
int OverlapLength(int start, int length, int otherStart, int otherLength) {
    return std::min(start + length, otherStart + otherLength) - std::max(start, otherStart);
}

bool ShowsEnoughOn(const WindowPlace& place, const WindowPlace& display) {
    // A window smaller than the minimum must show whole: one 40 wide needs all 40.
    int needX = std::min(WindowFitMinimumVisible, place.width);
    int needY = std::min(WindowFitMinimumVisible, place.height);
    return OverlapLength(place.x, place.width, display.x, display.width) >= needX &&
           OverlapLength(place.y, place.height, display.y, display.height) >= needY;
}
}  // namespace

WindowPlace FitWindowPlace(const WindowPlace& place, std::span<const WindowPlace> displays) {
    if (displays.empty() || std::ranges::any_of(displays, [&](const auto& d) { return ShowsEnoughOn(place, d); }))
        return place;
    const WindowPlace& first = displays.front();
    WindowPlace fitted;
    // std::clamp requires its upper bound not to be below 1.
    fitted.width = std::clamp(place.width, 1, std::max(1, first.width));
    fitted.height = std::clamp(place.height, 1, std::max(1, first.height));
    fitted.x = first.x + (first.width - fitted.width) / 2;
    fitted.y = first.y + (first.height - fitted.height) / 2;
    return fitted;
}

}  // namespace Engine
