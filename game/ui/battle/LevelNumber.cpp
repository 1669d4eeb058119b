/*
 * Exposes a text reference and a localization ID as fields, and logs one message on its first
 * frame.
 */
#include "game/ui/battle/LevelNumber.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"

namespace Tarvolin::UI {

void LevelNumber::Reflect(Engine::Fields& fields) {
    fields.Field("levelText", levelText);
    fields.Field("levelString", levelString);
}

void LevelNumber::OnFirstFrame() { Engine::Log::Info("LevelNumber", "Not yet implemented: LevelNumber"); }

}  // namespace Tarvolin::UI
