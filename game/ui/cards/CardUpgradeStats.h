#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Entity;
class Fields;
class Text;
}  // namespace Engine

namespace Tarvolin::Meta::Cards {

/// One line of the upgrade screen's stats: the value now, an arrow and the value after the upgrade.
class CardUpgradeStats final : public Engine::Component {
public:
    /// Health as a whole number, halves going to the even neighbour (12.5 reads "12", 13.5 reads "14").
    [[nodiscard]] static std::string HealthText(float health);
    /// Damage with one decimal ("25.3").
    [[nodiscard]] static std::string DamageText(float damage);

    void SetValues(const std::string& current, const std::string& upgraded);
    /// The value now alone: the upgraded text empty and the arrow hidden.
    void SetCurrentValueOnly(const std::string& current);

    /// "currentValueText", "upgradedValueText", "arrow".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "CardUpgradeStats"; }

private:
    Engine::Ref<Engine::Text> currentValueText;
    Engine::Ref<Engine::Text> upgradedValueText;
    Engine::Ref<Engine::Entity> arrow;
};

}  // namespace Tarvolin::Meta::Cards
