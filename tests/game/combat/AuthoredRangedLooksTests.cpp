#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "game/combat/CombatComponentTypes.h"
#include "game/combat/RangedSkin.h"
#include "game/combat/RangedUnit.h"
#include "game/combat/TeslaSkin.h"
#include "game/combat/UnitSkin.h"
#include "tests/game/core/GameCoreTest.h"
#include "tests/support/CaseName.h"

using Tarvolin::Gameplay::Units::RangedSkin;
using Tarvolin::Gameplay::Units::RangedUnit;
using Tarvolin::Gameplay::Units::TeslaSkin;
using Tarvolin::Gameplay::Units::UnitSkin;

namespace {

struct AuthoredKindCase {
    const char* name;
    bool tesla;  // a TeslaSkin naming its coil tip, otherwise a RangedSkin naming its held projectile
};

class AuthoredRangedLooksTest : public Tarvolin::Testing::GameCoreTest,
                                public ::testing::WithParamInterface<AuthoredKindCase> {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        Tarvolin::Gameplay::CombatComponentTypes::Register();
    }

    /// The point a look names as where its shots start, or null when the look is not of the kind's skin type.
    static Engine::Transform* StartPoint(UnitSkin& look, bool tesla) {
        if (tesla) {
            auto* coil = dynamic_cast<TeslaSkin*>(&look);
            return coil ? coil->ChainStartPoint() : nullptr;
        }
        auto* shooter = dynamic_cast<RangedSkin*>(&look);
        Engine::Entity* held = shooter ? shooter->ProjectileObject() : nullptr;
        return held ? &held->GetTransform() : nullptr;
    }
};

// Each look carries its own start point inside its own art, so an upgrade that moves the weapon moves the shot.
TEST_P(AuthoredRangedLooksTest, EveryLookNamesAStartPointInsideItself) {
    auto authored = Engine::Assets::Load<Engine::Template>(std::string("Templates/Units/") + GetParam().name);
    ASSERT_TRUE(authored);
    Engine::Entity& unit = Engine::Templates::Copy(*authored);

    int looks = 0;
    Engine::Transform* firstPoint = nullptr;
    for (Engine::Transform* child : unit.GetTransform().Children()) {
        auto* look = child->GetEntity().Find<UnitSkin>();
        if (!look) continue;
        ++looks;
        Engine::Transform* point = StartPoint(*look, GetParam().tesla);
        ASSERT_NE(point, nullptr) << child->GetEntity().Name();
        EXPECT_TRUE(point->IsChildOf(*child)) << child->GetEntity().Name();
        EXPECT_NE(point, child) << child->GetEntity().Name();
        if (!firstPoint) firstPoint = point;
    }
    EXPECT_GT(looks, 1);
    // Before any upgrade the unit shoots from its first look, which raises no change of its own.
    if (auto* shooter = unit.Find<RangedUnit>()) {
        ASSERT_NE(shooter->ProjectileVisualObject(), nullptr);
        EXPECT_EQ(&shooter->ProjectileVisualObject()->GetTransform(), firstPoint);
    }
    // Loading and copying is where a misspelt part or reference is reported.
    for (const Engine::LogRecord& record : Logged())
        EXPECT_LT(record.level, Engine::ELogLevel::Warning) << record.source << ": " << record.message;
}

INSTANTIATE_TEST_SUITE_P(Kinds, AuthoredRangedLooksTest,
                         ::testing::Values(AuthoredKindCase{"Archer", false}, AuthoredKindCase{"Bomber", false},
                                           AuthoredKindCase{"Catapult", false}, AuthoredKindCase{"Cannon", false},
                                           AuthoredKindCase{"TeslaCannon", true}),
                         Tarvolin::Testing::ByName{});

}  // namespace
