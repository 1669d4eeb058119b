#pragma once
#include <string>
#include <string_view>

#include "game/core/StaticParameterAsset.h"

namespace Engine {
class Fields;
}

namespace Tarvolin {

/// Authored language settings that nothing follows: Engine::Localization chooses the language by itself (--lang,
/// else the system locale, else English). Kept so the authored asset reads without errors.
class LocalizationParameters : public StaticParameterAsset<LocalizationParameters> {
public:
    static constexpr std::string_view AssetName = "LocalizationParameters";

    /// Always true, whatever is authored.
    [[nodiscard]] bool UseDefaultLanguage() const { return true; }
    /// The language shown, as Engine::Localization chose it ("en", "ru"), whatever is authored.
    [[nodiscard]] std::string CurrentLanguage() const;

    void Reflect(Engine::Fields& fields);

private:
    bool useDefaultLanguage = true;
    std::string currentLanguage = "en";
};

}  // namespace Tarvolin
