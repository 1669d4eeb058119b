#pragma once
#include <string>

#include "game/core/LocalizationID.h"
#include "game/progress/CurrencyData.h"
#include "game/talents/ETalentType.h"

namespace Engine {
class Fields;
}

namespace Tarvolin::Talents {

/// One authored node of a talent tree: what it improves, by how much and what it costs. Its own name and
/// description keys are kept for authoring only; the shown texts come from the type's TalentsCommonConfig.
class TalentConfig {
public:
    [[nodiscard]] ETalentType Talent() const { return talent; }
    [[nodiscard]] const Currencies::CurrencyData& Price() const { return price; }
    /// A fraction: 0.1 is 10 %.
    [[nodiscard]] float Value() const { return value; }
    [[nodiscard]] const LocalizationID& Name() const { return name; }
    [[nodiscard]] const LocalizationID& Description() const { return description; }
    /// Every talent shows its value.
    [[nodiscard]] static bool HideValue() { return false; }

    /// "talent" (by name), "price", "value", "name", "description".
    void Reflect(Engine::Fields& fields);

private:
    ETalentType talent = ETalentType::Health;
    Currencies::CurrencyData price;
    float value = 0;
    LocalizationID name;
    LocalizationID description;
};

}  // namespace Tarvolin::Talents
