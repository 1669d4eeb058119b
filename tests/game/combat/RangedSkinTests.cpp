/*
 * Checks that upgrading a ranged unit moves the place its shots come from to the new look, and
 * that the look may bring its own projectile. The fixture builds a shooter with two looks, each
 * with a child called "Point" at a different spot, and the tests upgrade it from the first look to
 * the second. Archers are asked for a projectile directly, while the tesla has to be activated and
 * watched until its first strike.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "game/combat/Archer.h"
#include "game/combat/ArrowProjectile.h"
#include "game/combat/BombProjectile.h"
#include "game/combat/Footman.h"
#include "game/combat/LighteningScript.h"
#include "game/combat/TeslaCannon.h"
#include "tests/game/combat/RangedTest.h"
#include "tests/support/CaseName.h"

using Tarvolin::Gameplay::EUnitTeam;
using Tarvolin::Gameplay::Projectiles::ArrowProjectile;
using Tarvolin::Gameplay::Projectiles::BombProjectile;
using Tarvolin::Gameplay::Projectiles::ProjectileBase;
using Tarvolin::Gameplay::Projectiles::ProjectileParameters;
using Tarvolin::Gameplay::Units::Archer;
using Tarvolin::Gameplay::Units::Footman;
using Tarvolin::Gameplay::Units::TeslaCannon;
using Tarvolin::Gameplay::Units::Unit;

namespace {

class RangedSkinTest : public Tarvolin::Testing::RangedTest {
protected:
    /// A player `type` at the origin with two looks, "Base" and "Upgrade1" (each a `skin` component with
    /// `baseSkinFields` or `upgradeSkinFields`, and a child "Point" at the given local position), one upgrade level,
    /// and `fields` of its own.
    template <typename T>
    T& SpawnWithTwoLooks(const char* type, const std::string& fields, const char* skin,
                         const std::string& baseSkinFields, const std::string& upgradeSkinFields) {
        // Builds the JSON of one look. `skinFields` follows a comma, so it can't be empty, and
        // `point` is a JSON array in text form, such as [0.2, 0.1, 0].
        auto look = [skin](const char* name, bool active, const std::string& skinFields, const char* point) {
            return R"({"name": ")" + std::string(name) + R"(", "active": )" + (active ? "true" : "false") +
                   R"(, "components": [{"type": ")" + skin + R"(", )" + skinFields + R"(},
                    {"type": "Animator", "graph": "Animations/Units/Footman"}, {"type": "AnimationEventsInterceptor"}],
                    "children": [{"name": "Point", "transform": {"position": )" + point + R"(}},
                                 {"name": "Body", "components": [{"type": "SpriteVisual"}]}]})";
        };
        // `fields` is placed last after a comma and so can't be empty either. The single empty
        // entry in upgradeParameters provides the one upgrade level.
        T& unit = *Copy(R"({"name": "Shooter", "transform": {"position": [0, )" + std::to_string(StandingY) +
                        R"(, 0]}, "components": [
            {"type": "PhysicsBody", "mass": 1, "freezeRotation": true},
            {"type": "CapsuleCollider", "size": [0.5, 0.8]},
            {"type": "UnitAnimator"},
            {"type": ")" + type + R"(", "attackCooldown": 1, "upgradeParameters": [{}], )" + fields + R"(}],
            "children": [)" + look("Base", true, baseSkinFields, "[0.2, 0.1, 0]") + ", " +
                        look("Upgrade1", false, upgradeSkinFields, "[0.4, 0.6, 0]") + "]}")
                      .template Find<T>();
        // The team is set before the configuration, in the same order as in Spawn.
        unit.SetTeam(EUnitTeam::Player);
        unit.SetConfig(config);
        return unit;
    }
};

struct RangedLookCase {
    const char* name;
    const char* upgradeSkinFields;
    bool firesBombs;  // after the upgrade; the unit's own template fires arrows
};

class RangedLookTest : public RangedSkinTest, public ::testing::WithParamInterface<RangedLookCase> {};

TEST_P(RangedLookTest, AnUpgradedLookMovesTheHeldProjectileAndShotsStartThere) {
    Archer& archer = SpawnWithTwoLooks<Archer>(
        "Archer", R"("projectileTemplate": "Templates/Projectiles/Arrow", "projectileVisualObject": "Base/Point")",
        "RangedSkin", R"("projectileObject": "Base/Point")", GetParam().upgradeSkinFields);
    Frames(1);
    // The unit starts with its held projectile at "Base/Point". Upgrading has to replace that with
    // the point named by the second look.
    archer.Upgrade();
    Engine::Entity* held = archer.ProjectileVisualObject();
    ASSERT_NE(held, nullptr);
    // Both points are called "Point", so the parent's name is what tells them apart.
    EXPECT_EQ(held->GetTransform().Parent()->GetEntity().Name(), "Upgrade1");

    ProjectileParameters parameters;
    parameters.TargetPoint = {3, StandingY, 0};
    ProjectileBase* shot = archer.SpawnProjectile(&parameters);
    ASSERT_NE(shot, nullptr);
    // The positions are compared before any frame can move the shot. The two points lie 0.2 apart
    // in x and 0.5 in y, so a start at the old point would show.
    EXPECT_EQ(shot->GetTransform().Position(), held->GetTransform().Position());
    // The two casts are checked together, so the shot must be of the expected kind and must not be
    // of the other.
    EXPECT_EQ(dynamic_cast<BombProjectile*>(shot) != nullptr, GetParam().firesBombs);
    EXPECT_EQ(dynamic_cast<ArrowProjectile*>(shot) != nullptr, !GetParam().firesBombs);
}

// The first look names no template and keeps the unit's arrow; the second names the bomb and
// overrides it.
INSTANTIATE_TEST_SUITE_P(
    Looks, RangedLookTest,
    ::testing::Values(RangedLookCase{"KeepsTheUnitsProjectile", R"("projectileObject": "Upgrade1/Point")", false},
                      RangedLookCase{"FiresItsOwnProjectile",
                                     R"("projectileObject": "Upgrade1/Point",
                                        "projectileTemplate": "Templates/Projectiles/Bomb")",
                                     true}),
    Tarvolin::Testing::ByName{});

TEST_F(RangedSkinTest, AnUpgradedTeslaLookStrikesFromItsOwnCoil) {
    // The unit and its base look both name the base coil, so a strike from the other coil can come
    // only from the upgraded look's own field.
    TeslaCannon& tesla = SpawnWithTwoLooks<TeslaCannon>(
        "TeslaCannon", R"("attackRange": 20, "chainTemplate": "Templates/Projectiles/Lightning",
                          "chainStartPoint": "Base/Point")",
        "TeslaSkin", R"("chainStartPoint": "Base/Point")", R"("chainStartPoint": "Upgrade1/Point")");
    Spawn<Footman>("Footman", EUnitTeam::Enemy, 2);
    Frames(1);
    tesla.Upgrade();
    // Activated only after the upgrade, so no strike from the first look can leave a chain behind.
    tesla.Activate();
    // The drawn chain lives for a moment only: watch for the first strike.
    for (int frame = 0; frame < 120 && !tesla.GetEntity().FindBelow<LighteningScript>(true); ++frame) Frames(1);
    Engine::Entity& upgradedCoil = tesla.GetTransform().FindChild("Upgrade1/Point")->GetEntity();
    Engine::Entity& baseCoil = tesla.GetTransform().FindChild("Base/Point")->GetEntity();
    // The chain hangs below the coil it starts from, so finding it there and not below the base
    // coil shows which one struck.
    EXPECT_NE(upgradedCoil.FindBelow<LighteningScript>(true), nullptr);
    EXPECT_EQ(baseCoil.FindBelow<LighteningScript>(true), nullptr);
}

}  // namespace
