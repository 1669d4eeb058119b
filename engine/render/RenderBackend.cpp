/*
 * Supplies the fallback for backends that cannot save a frame: it logs an error naming the path
 * and reports failure.
 */
#include "engine/render/RenderBackend.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Engine {

bool RenderBackend::SaveScreenshotPng(const std::filesystem::path& path) {
    Log::Error("Renderer", fmt::format("cannot write the screenshot '{}': only offscreen drawing (--screenshot) "
                                       "keeps its frames", path.string()));
    return false;
}

}  // namespace Engine
