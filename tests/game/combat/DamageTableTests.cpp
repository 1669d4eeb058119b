#include <gtest/gtest.h>

#include <string>

#include "game/combat/DamageTable.h"

using Tarvolin::Gameplay::DamageTable;
using Tarvolin::Gameplay::EArmorType;
using Tarvolin::Gameplay::Units::EAttackType;

namespace {

struct MultiplierCase {
    const char* name;
    EArmorType armor;
    EAttackType attack;
    float expected;
};

class DamageTableCase : public ::testing::TestWithParam<MultiplierCase> {};

constexpr EArmorType ArmorValue(int value) { return static_cast<EArmorType>(value); }
constexpr EAttackType AttackValue(int value) { return static_cast<EAttackType>(value); }

}  // namespace

TEST_P(DamageTableCase, GivesTheMultiplierOfTheArmourAgainstTheAttack) {
    const MultiplierCase& c = GetParam();
    EXPECT_EQ(DamageTable::Multiplier(c.armor, c.attack), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamageTableCase,
    ::testing::Values(
        // The corners designers balance buildings and debris with.
        MultiplierCase{"FortifiedOnTank", EArmorType::Tank, EAttackType::Fortified, 0.2f},
        MultiplierCase{"FortifiedOnKamikadze", EArmorType::Kamikadze, EAttackType::Fortified, 0.4f},
        MultiplierCase{"FortifiedOnSpearman", EArmorType::Spearman, EAttackType::Fortified, 0.25f},
        MultiplierCase{"ArcherOnFortified", EArmorType::Fortified, EAttackType::Archer, 0.85f},
        // Not symmetric: the fortified armour fears fire, the flamethrower's armour takes debris at 1.
        MultiplierCase{"FlamethrowerOnFortified", EArmorType::Fortified, EAttackType::Flamethrower, 0.3f},
        MultiplierCase{"FortifiedOnFlamethrower", EArmorType::Flamethrower, EAttackType::Fortified, 1.0f},
        // The diagonal is not all 1.
        MultiplierCase{"SpearmanOnSpearman", EArmorType::Spearman, EAttackType::Spearman, 0.7f},
        MultiplierCase{"KamikadzeOnKamikadze", EArmorType::Kamikadze, EAttackType::Kamikadze, 1.2f},
        MultiplierCase{"TeslaOnKamikadze", EArmorType::Kamikadze, EAttackType::Tesla, 3.0f},
        // The nearest single-precision value, not a double rounded later.
        MultiplierCase{"BomberOnCannon", EArmorType::Cannon, EAttackType::Bomber, 1.1f},
        // Values outside the enumeration hit unchanged.
        MultiplierCase{"AttackThirteen", EArmorType::Tank, AttackValue(13), 1.0f},
        MultiplierCase{"AttackNegative", EArmorType::Tank, AttackValue(-1), 1.0f},
        MultiplierCase{"ArmourThirteen", ArmorValue(13), EAttackType::Fortified, 1.0f},
        MultiplierCase{"ArmourFarOutside", ArmorValue(1000), EAttackType::Tesla, 1.0f}),
    [](const ::testing::TestParamInfo<MultiplierCase>& info) { return std::string(info.param.name); });

TEST(DamageTable, FlamethrowerArmourTakesEveryAttackUnchanged) {
    for (int attack = 0; attack <= static_cast<int>(EAttackType::Fortified); ++attack)
        EXPECT_EQ(DamageTable::Multiplier(EArmorType::Flamethrower, AttackValue(attack)), 1.0f) << "attack " << attack;
}
