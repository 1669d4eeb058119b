#pragma once
#include <span>

#include "engine/render/RenderBackend.h"

namespace Engine {

/// The least a restored window must show of itself on some display (pixels each way) to be found and dragged.
inline constexpr int WindowFitMinimumVisible = 64;

/// A remembered window place made to fit the displays there are now (their usable bounds, in the same desktop
/// coordinates): kept as it is when at least WindowFitMinimumVisible pixels of it each way lie on one display;
/// otherwise, as when that display was unplugged, it is shrunk to fit the first display and centred on it. With no
/// displays at all the place is kept.
[[nodiscard]] WindowPlace FitWindowPlace(const WindowPlace& place, std::span<const WindowPlace> displays);

}  // namespace Engine
