/*
 * Divides the current screen size by the reference size in floating point, so a width of 1620
 * gives 1.5.
 */
#include "game/core/Constants.h"

#include "engine/render/Renderer.h"

namespace Tarvolin {

float Constants::ScreenWidthAspect() { return Engine::Renderer::ScreenSize().x / float(ScreenReferenceWidth); }

float Constants::ScreenHeightAspect() { return Engine::Renderer::ScreenSize().y / float(ScreenReferenceHeight); }

}  // namespace Tarvolin
