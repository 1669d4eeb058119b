/*
 * Reads the game's shared tuning values, templates, icons and sounds, and resolves the lookups
 * that need more than returning a field. The lookups differ in how they fail: a missing layer or
 * currency icon is logged and replaced by a fallback, while an unknown reward type throws. Layer
 * indices are resolved by name on each call and not stored.
 */
#include "game/core/GeneralParameters.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/core/Log.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Material.h"

namespace Tarvolin {
namespace {

/// An int field with an authoring range: a value outside it is clamped with a warning, as float ranges are.
void RangedField(Engine::Fields& fields, std::string_view key, int& value, int min, int max) {
    // The field is read first, so the check below sees the authored value, or whatever the member
    // already held if the read left it alone.
    fields.Field(key, value);
    // When fields are being written, the value goes out as it stands, with no check or warning.
    if (!fields.IsReading() || (value >= min && value <= max)) return;
    int clamped = std::clamp(value, min, max);
    // The message is built before the assignment below so that it can show the authored value: a
    // livesCount of 9 is reported as 9 and then becomes 4.
    fields.Warning(fmt::format("{} = {} is outside {} to {}; using {}", key, value, min, max, clamped));
    value = clamped;
}

// Layer 0 stands in for an unknown name, so callers always get a non-negative index, but they
// can't tell this fallback from a real layer 0 except by the log.
int LayerNamed(std::string_view name) {
    if (int layer = Engine::Layers::NameToIndex(name); layer >= 0) return layer;
    Engine::Log::Error("GeneralParameters", fmt::format("no physics layer named '{}'; using layer 0", name));
    return 0;
}

}  // namespace

void GeneralParameters::CurrencyIcon::Reflect(Engine::Fields& fields) {
    fields.Field("currencyType", currencyType);
    fields.Field("sprite", sprite);
}

// Writes only the hit effect colour; the material's other properties keep their values.
void GeneralParameters::RenderMaterial::ApplyTo(Engine::Material& material) const {
    material.SetColor(Engine::Material::HitEffectColor, hitEffectColor);
}

void GeneralParameters::RenderMaterial::Reflect(Engine::Fields& fields) {
    fields.Field("hitEffectColor", hitEffectColor);
}

int GeneralParameters::PlayerLayer() const { return LayerNamed("Player"); }

int GeneralParameters::EnemyLayer() const { return LayerNamed("Enemy"); }

// Returns a reference to the member itself, so it is valid as long as these parameters are. An
// unauthored template is returned as it is, without a message.
const Engine::TemplateRef& GeneralParameters::GetRewardContainerTemplate(Rewards::ERewardType rewardType) const {
    switch (rewardType) {
        case Rewards::ERewardType::Currency:
            return currencyRewardTemplate;
        case Rewards::ERewardType::Card:
            return cardRewardTemplate;
        case Rewards::ERewardType::Chest:
            return chestRewardTemplate;
        case Rewards::ERewardType::PlayerXP:
            return playerXPRewardTemplate;
    }
    // Reached only by a value outside the four cases, such as a number cast to the enum. Having no
    // default label lets compilers warn when a new enumerator is not handled above.
    throw std::out_of_range(fmt::format("rewardType: {} is not a reward type", static_cast<int>(rewardType)));
}

const Engine::AssetRef<Engine::Sprite>& GeneralParameters::GetCurrencyIcon(
    Currencies::ECurrencyType currencyType) const {
    // A linear search comparing each entry's CurrencyType(); if a currency is listed twice, the
    // first entry wins.
    auto found = std::ranges::find(currencyIcons, currencyType, &CurrencyIcon::CurrencyType);
    if (found != currencyIcons.end()) return found->Sprite();
    // The function returns a reference, so the blank icon must be static to outlive the call.
    static const Engine::AssetRef<Engine::Sprite> none;
    Engine::Log::Error("GeneralParameters", fmt::format("Parameters/GeneralParameters: currencyIcons has no entry for "
                                                        "currency {}; it shows no icon",
                                                        static_cast<int>(currencyType)));
    return none;
}

// The strings are the keys of the authored file: renaming one detaches the values already stored
// under it, while the order of the calls does not tie a value to its member.
void GeneralParameters::Reflect(Engine::Fields& fields) {
    RangedField(fields, "livesCount", livesCount, 1, 4);
    RangedField(fields, "cardsToSelectCount", cardsToSelectCount, 1, 4);
    RangedField(fields, "selectionsCount", selectionsCount, 1, 4);
    fields.Field("oldUnitsSelection", oldUnitsSelection);
    fields.Field("minRoundForDoublers", minRoundForDoublers);
    fields.Field("maxDoublersCount", maxDoublersCount);
    fields.Field("blinkOnHintDuration", blinkOnHintDuration);
    // The braces give the allowed range of a float field, which Fields itself enforces; the int
    // fields above need RangedField for the same effect.
    fields.Field("blinkOnHintStrength", blinkOnHintStrength, {0, 1});
    fields.Field("buildingConstructionTime", buildingConstructionTime);
    fields.Field("draggedUnitYOffset", draggedUnitYOffset);
    fields.Field("draggedSensitivity", draggedSensitivity);
    fields.Field("maxOffsetFromLastAvailableDistance", maxOffsetFromLastAvailableDistance);
    fields.Field("cardSelectionTime", cardSelectionTime);
    fields.Field("roundDurationToScaleTime", roundDurationToScaleTime);
    fields.Field("roundIncreasedTimeScale", roundIncreasedTimeScale);
    fields.Field("maxFightDuration", maxFightDuration, {1, 3600});

    fields.Field("healthBarTemplate", healthBarTemplate);
    fields.Field("currencyRewardTemplate", currencyRewardTemplate);
    fields.Field("chestRewardTemplate", chestRewardTemplate);
    fields.Field("cardRewardTemplate", cardRewardTemplate);
    fields.Field("playerXPRewardTemplate", playerXPRewardTemplate);
    fields.Field("upgradeVFXTemplate", upgradeVFXTemplate);
    fields.Field("wizardSlowVFXTemplate", wizardSlowVFXTemplate);
    fields.Field("spawnVFXTemplate", spawnVFXTemplate);
    fields.Field("roundWinVFXTemplate", roundWinVFXTemplate);

    // Each element is reflected through CurrencyIcon::Reflect; GetCurrencyIcon later searches this
    // list by currency, so the authored order matters only between duplicates.
    fields.Field("currencyIcons", currencyIcons);
    fields.Field("hardFrictionMaterial", hardFrictionMaterial);
    fields.Field("zeroFrictionMaterial", zeroFrictionMaterial);
    fields.Field("blinkMaterial", blinkMaterial);
    fields.Enum("clickHaptic", clickHaptic,
                {"Selection", "Success", "Warning", "Failure", "LightImpact", "MediumImpact", "HeavyImpact",
                 "RigidImpact", "SoftImpact"});
    fields.Field("mainMusic", mainMusic);
    fields.Field("gameplayMusic", gameplayMusic);
    fields.Field("buttonClickSound", buttonClickSound);
    fields.Field("spawnUnitSound", spawnUnitSound);
    fields.Field("levelUpSound", levelUpSound);
    fields.Field("upgradeTowerSound", upgradeTowerSound);
    fields.Field("buildBaseSound", buildBaseSound);
    fields.Field("purchaseSound", purchaseSound);
    fields.Field("buildingPieceDestroySound", buildingPieceDestroySound);
    fields.Field("disableTutorials", disableTutorials);
    fields.Field("unlockAllCards", unlockAllCards);
    fields.Field("unlockAllTabs", unlockAllTabs);
    fields.Field("unlockAllArenas", unlockAllArenas);
    fields.Field("debugSpawnPlayerUnit", debugSpawnPlayerUnit);
    fields.Field("debugSpawnEnemyUnit", debugSpawnEnemyUnit);
}

}  // namespace Tarvolin
