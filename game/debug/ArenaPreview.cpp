/*
 * Shows one arena on its own by copying its level template below this entity at the first frame.
 * The number comes from the scene data or from SetArena, and both ways check it against ArenaCount
 * before OnFirstFrame builds the template path from it.
 */
#include "game/debug/ArenaPreview.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace Tarvolin::Debug {

void ArenaPreview::Reflect(Engine::Fields& fields) {
    fields.Field("arena", arena);
    // Authored data falls back to arena 1, whereas SetArena keeps the arena chosen before.
    if (fields.IsReading() && (arena < 1 || arena > ArenaCount)) {
        fields.Warning(fmt::format("arena {} is not one of 1 to {}; using 1", arena, ArenaCount));
        arena = 1;
    }
}

void ArenaPreview::SetArena(int value) {
    if (value < 1 || value > ArenaCount) {
        Engine::Log::Error("Arena",
                           fmt::format("there is no arena {} (1 to {}); showing arena {}", value, ArenaCount, arena));
        return;
    }
    arena = value;
}

void ArenaPreview::OnFirstFrame() {
    std::string path = fmt::format("Templates/Levels/Arena{}", arena);
    auto battlefield = Engine::Assets::Load<Engine::Template>(path);
    if (!battlefield) return;  // the loader has said why
    Engine::Templates::Copy(*battlefield, &GetTransform());
}

}  // namespace Tarvolin::Debug
