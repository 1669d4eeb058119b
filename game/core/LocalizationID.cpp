/*
 * Holds a key and asks the engine for its text on every ToString call, caching nothing.
 */
#include "game/core/LocalizationID.h"

#include "engine/assets/Fields.h"
#include "engine/platform/Localization.h"

namespace Tarvolin {

std::string LocalizationID::ToString() const { return Engine::Localization::Get(id); }

void LocalizationID::Reflect(Engine::Fields& fields) { fields.Field("id", id); }

}  // namespace Tarvolin
