#include "game/core/LocalizationParameters.h"

#include "engine/assets/Fields.h"
#include "engine/platform/Localization.h"

namespace Tarvolin {

std::string LocalizationParameters::CurrentLanguage() const { return Engine::Localization::Language(); }

// Both fields are only exchanged with the authored record; neither getter reads them, so changing
// their values does not alter what callers see.
void LocalizationParameters::Reflect(Engine::Fields& fields) {
    fields.Field("useDefaultLanguage", useDefaultLanguage);
    fields.Field("currentLanguage", currentLanguage);
}

}  // namespace Tarvolin
