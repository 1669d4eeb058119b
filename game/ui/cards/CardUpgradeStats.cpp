/*
 * Formats the stat values and switches a line between two forms, current with upgraded value or
 * current value alone.
 */
#include "game/ui/cards/CardUpgradeStats.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/ui/Text.h"

namespace Tarvolin::Meta::Cards {

void CardUpgradeStats::Reflect(Engine::Fields& fields) {
    fields.Field("currentValueText", currentValueText);
    fields.Field("upgradedValueText", upgradedValueText);
    fields.Field("arrow", arrow);
}

std::string CardUpgradeStats::HealthText(float health) {
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return fmt::format("{:.0f}", std::nearbyint(health));
}

// The decimal is kept for whole numbers too: 7 reads "7.0", and 25.34 reads "25.3".
std::string CardUpgradeStats::DamageText(float damage) { return fmt::format("{:.1f}", damage); }

void CardUpgradeStats::SetValues(const std::string& current, const std::string& upgraded) {
    if (currentValueText) currentValueText->SetText(current);
    if (upgradedValueText) upgradedValueText->SetText(upgraded);
    // Undoes the hiding by SetCurrentValueOnly, so the two methods can be called in either order.
    if (arrow) arrow->Activate(true);
}

void CardUpgradeStats::SetCurrentValueOnly(const std::string& current) {
    if (currentValueText) currentValueText->SetText(current);
    // Emptied because the value of an earlier SetValues would otherwise stay once the card reaches
    // its top level.
    if (upgradedValueText) upgradedValueText->SetText("");
    if (arrow) arrow->Activate(false);
}

}  // namespace Tarvolin::Meta::Cards
