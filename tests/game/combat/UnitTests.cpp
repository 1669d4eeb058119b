/*
 * Checks the behaviour that units share: walking, attacking, slowing, upgrading, dying, choosing
 * the nearest enemy, showing effects and getting past walls. The main fixture lays a floor and
 * registers the component types, then builds fighters and targets from JSON; further fixtures add
 * an assets folder or parameters. A fighter gets its team and configuration at spawn, usually a
 * first frame, and moves or attacks by itself only after it is activated. Some state is static and
 * outlives a unit, such as the death counter, the match difficulty and the enemy deck, so tests
 * set it before the spawn that depends on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Fields.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsBody.h"
#include "game/combat/AnimationEventsInterceptor.h"
#include "game/combat/BuildingPiece.h"
#include "game/combat/CombatComponentTypes.h"
#include "game/combat/DamageableBase.h"
#include "game/combat/Footman.h"
#include "game/combat/UnitSkin.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/Configs/UnitConfig.h"
#include "game/core/Global.h"
#include "game/match/LevelController.h"
#include "tests/game/core/GameCoreTest.h"
#include "tests/game/core/TestAssets.h"
#include "tests/support/CaseName.h"

using Engine::Entity;
using Engine::Ref;
using Tarvolin::AnimationEventsInterceptor;
using Tarvolin::Flow::LevelController;
using Tarvolin::Gameplay::DamageableBase;
using Tarvolin::Gameplay::EUnitTeam;
using Tarvolin::Gameplay::Buildings::BuildingPiece;
using Tarvolin::Gameplay::Units::EAttackType;
using Tarvolin::Gameplay::Units::Footman;
using Tarvolin::Gameplay::Units::MeleeUnit;
using Tarvolin::Gameplay::Units::Unit;
using Tarvolin::Gameplay::Units::UnitConfig;
using Tarvolin::Gameplay::Units::UnitSkin;
using MatchDifficulty = Tarvolin::Levels::LevelsParameters::MatchDifficultyParameters;

namespace {

/// A melee unit that counts the deaths of its kind, so a second one shows even after the entity is gone.
class CountingUnit final : public MeleeUnit {
public:
    // Static so that it can be read after the unit is gone. That also makes it shared between
    // tests, so SetUp puts it back to 0.
    static inline int Deaths = 0;
    // The same text is used to register the type and to name the component in the JSON.
    [[nodiscard]] const char* TypeName() const override { return "TestCountingUnit"; }

protected:
    void OnDie() override {
        // Counts each call and then runs the normal death, so the unit is still removed as any
        // melee unit is.
        ++Deaths;
        MeleeUnit::OnDie();
    }
};

constexpr float GroundTop = -4;
// A fighter's capsule is 0.8 high, so a centre 0.4 above the floor puts its feet exactly on it.
constexpr float StandingY = GroundTop + 0.4f;

/// A small world for units: a floor whose top is at GroundTop, fighters of the test's own making (four skins, an
/// animator with the "PerformAttack" event) and damageable dummies to hit.
class UnitTest : public Tarvolin::Testing::GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        // Types are registered before the first Copy, because the JSON refers to components by
        // their registered names.
        Tarvolin::Gameplay::CombatComponentTypes::Register();
        Engine::ComponentTypes::Register<CountingUnit>("TestCountingUnit");
        CountingUnit::Deaths = 0;
        // The floor is 4 high and centred at -6, which puts its top at -4, the value of GroundTop.
        // Change one and the other has to follow.
        Copy(R"({"name": "Floor", "transform": {"position": [0, -6, 0]},
                 "components": [{"type": "BoxCollider", "size": [200, 4]}]})");
        // Three levels, indexed from 0: 100, 200 and 300 health with 10, 20 and 30 damage. The
        // card level test depends on there being exactly three.
        config = ConfigFromJson(R"({"id": 1, "levelValues": [{"health": 100, "damage": 10},
                                    {"health": 200, "damage": 20}, {"health": 300, "damage": 30}]})");
    }

    // Parses the text, makes a template from it and puts a copy into the world. A parse failure
    // reports the parser's own message.
    static Entity& Copy(const std::string& json) {
        std::string error;
        auto document = Engine::JsonValue::Parse(json, error);
        EXPECT_TRUE(document) << error;
        auto authored = Engine::Template::FromJson(*document, "Templates/Test.json");
        EXPECT_TRUE(authored);
        return Engine::Templates::Copy(*authored);
    }

    static UnitConfig ConfigFromJson(const std::string& json) {
        std::string error;
        auto document = Engine::JsonValue::Parse(json, error);
        EXPECT_TRUE(document) << error;
        UnitConfig read;
        EXPECT_TRUE(Engine::Fields::Read(*document, read));
        return read;
    }

    // Skins are named S0 to S3 and only S0 starts active. Each has its own animator and
    // interceptor, so one fighter carries four interceptors.
    static std::string Skin(int index) {
        std::string name = "S" + std::to_string(index);
        return R"({"name": ")" + name + R"(", "active": )" + (index == 0 ? "true" : "false") + R"(,
            "components": [{"type": "UnitSkin"}, {"type": "Animator", "graph": "Animations/Units/Footman"},
                           {"type": "AnimationEventsInterceptor"}],
            "children": [{"name": "Body", "components": [{"type": "SpriteVisual"}]}]})";
    }

    /// A fighter of `type` at `x` on the floor, set up as the spawner does (team, then configuration item), not yet
    /// past its first frame. `fields` are its own authored fields.
    template <typename T = Footman>
    T& Spawn(EUnitTeam team, float x = 0, const std::string& fields = "", const char* type = "Footman") {
        // All three upgrade entries have the same multipliers, 2 for health and 3 for damage, so
        // one upgrade gives the same factors whichever entry is used. With four skins there is one
        // look per upgrade and one for none.
        std::string json = std::string(R"({"name": "Fighter", "transform": {"position": [)") + std::to_string(x) +
                           ", " + std::to_string(StandingY) + R"(, 0]}, "components": [
            {"type": "PhysicsBody", "mass": 1, "freezeRotation": true},
            {"type": "CapsuleCollider", "size": [0.5, 0.8]},
            {"type": "UnitAnimator"},
            {"type": ")" + type + R"(", "attackRange": 0.5, "attackCooldown": 1, "maxMoveSpeed": 2,
             "jumpProbability": 0, "upgradeParameters": [{"healthMultiplier": 2, "damageMultiplier": 3},
             {"healthMultiplier": 2, "damageMultiplier": 3}, {"healthMultiplier": 2, "damageMultiplier": 3}])" +
                           (fields.empty() ? "" : ", " + fields) + R"(}],
            "children": [)" + Skin(0) + ", " + Skin(1) + ", " + Skin(2) + ", " + Skin(3) + "]}";
        // `type` names the component in the JSON and T is what is looked up, so the two must be
        // passed together, as CountingUnit with "TestCountingUnit".
        T& unit = *Copy(json).Find<T>();
        unit.SetTeam(team);
        unit.SetConfig(config);
        return unit;
    }

    /// A static enemy target 0.5 wide whose near edge is `edgeX`.
    DamageableBase& Dummy(float edgeX, EUnitTeam team = EUnitTeam::Enemy) {
        // Half the width of 0.5 is added to turn the near edge into a centre. The near edge is the
        // left one, so this suits units coming from the left.
        Entity& entity = Copy(R"({"name": "Dummy", "transform": {"position": [)" + std::to_string(edgeX + 0.25f) +
                              ", " + std::to_string(StandingY) + R"(, 0]},
            "components": [{"type": "BoxCollider", "size": [0.5, 0.8]},
                           {"type": "DamageableBase", "maxHealth": 100000}]})");
        auto& target = *entity.Find<DamageableBase>();
        target.SetTeam(team);
        return target;
    }

    static void StartMatch(float damageMultiplier, float healthMultiplier) {
        MatchDifficulty difficulty;
        difficulty.Set(damageMultiplier, healthMultiplier);
        // The difficulty is a static of LevelController, not part of a unit, so it has to be set
        // before the units that should carry it are spawned.
        LevelController::MatchDifficultyParameters = difficulty;
    }

    /// The index of the unit's active skin among all its skins, -1 when none is active.
    static int ActiveSkinIndex(const Unit& unit) {
        // Inactive skins are searched too. Otherwise the active one would be the only one found
        // and its index would be 0 at each level.
        std::vector<UnitSkin*> skins = unit.GetEntity().FindAllBelow<UnitSkin>(true);
        auto found = std::ranges::find_if(skins, [](UnitSkin* skin) { return skin->GetEntity().IsActive(); });
        return found == skins.end() ? -1 : static_cast<int>(found - skins.begin());
    }

    static std::vector<AnimationEventsInterceptor*> Interceptors(const Unit& unit) {
        return unit.GetEntity().FindAllBelow<AnimationEventsInterceptor>(true);
    }

    UnitConfig config;
};

TEST_F(UnitTest, SlowHalvesWalkingSpeedAndAnimationUntilItsDurationEnds) {
    Footman& slowed = Spawn(EUnitTeam::Player, -3);
    Footman& free = Spawn(EUnitTeam::Player, -3, "", "Footman");
    // Both fighters share the same x, so they face the same walk. One is lifted by 2 to keep their
    // bodies from colliding.
    free.GetTransform().SetPosition({-3, StandingY + 2, 0});
    // A target 9 units away keeps both walking throughout: at a top speed of 2 neither gets there
    // while the speeds are measured.
    Dummy(6);
    Frames(1);
    slowed.Activate();
    free.Activate();
    slowed.ChangeSpeedModifier(0.5f, 3);
    float slowedTop = 0, freeTop = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // The highest speed of each is kept rather than the last one, so the time spent getting up
        // to speed doesn't affect the comparison.
        slowedTop = std::max(slowedTop, std::abs(slowed.Body()->LinearVelocity().x));
        freeTop = std::max(freeTop, std::abs(free.Body()->LinearVelocity().x));
    }
    // Without this, two fighters that never moved would pass the comparison below with 0 against
    // 0.
    EXPECT_GT(freeTop, 0);
    EXPECT_LE(slowedTop, freeTop * 0.5f + 1e-3f);
    auto* animator = slowed.GetEntity().FindBelow<Engine::Animator>();
    EXPECT_FLOAT_EQ(animator->GetFloat("SpeedModifier"), 0.5f);
    // Together with the 60 frames above, this passes the 3 s of the slow.
    Seconds(2.1f);
    EXPECT_FLOAT_EQ(slowed.SpeedModifier(), 1);
    EXPECT_FLOAT_EQ(animator->GetFloat("SpeedModifier"), 1);
}

TEST_F(UnitTest, SlowHalvesTheAttackRate) {
    struct Case {
        float modifier;
        int mostBlows;
    };
    // Over 4.9 s with a cooldown of 1 s: at most 5 blows at full speed, at most 3 at half (one every 2 s).
    for (Case c : {Case{1, 5}, Case{0.5f, 3}}) {
        SCOPED_TRACE(c.modifier);
        Footman& unit = Spawn(EUnitTeam::Player, -20);
        // The fighter's right edge is at -19.75 and the target's left edge at -19.7, so it can
        // strike from where it stands.
        DamageableBase& target = Dummy(-20 + 0.3f);
        int blows = 0;
        Engine::Subscription counting = target.OnDamageTaken.Add([&blows] { ++blows; });
        Frames(1);
        unit.Activate();
        // The slow is given a duration of 0 and has to hold for the whole 4.9 s: blows at about 0,
        // 2 and 4 s make the 3 allowed, while full speed would give 5.
        unit.ChangeSpeedModifier(c.modifier, 0);
        Seconds(4.9f);
        // One blow fewer is accepted, since the first may come late. The ranges 4 to 5 and 2 to 3
        // don't overlap, so the two rates stay distinct.
        EXPECT_GE(blows, c.mostBlows - 1);
        EXPECT_LE(blows, c.mostBlows);
        // Both are removed so that the next case can put its own pair in the same place.
        Engine::DestroyNow(&unit.GetEntity());
        Engine::DestroyNow(&target.GetEntity());
    }
}

struct ReachCase {
    const char* name;
    float beyondRange;  // edge distance minus attackRange (0.5)
    bool attacks;
};

class UnitReachTest : public UnitTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(UnitReachTest, ATargetWithinReachOfItsEdgeIsAttackedElseApproached) {
    Footman& unit = Spawn(EUnitTeam::Player, 0);
    Frames(1);
    // The target is placed from where the fighter really stands after its first frame, so a small
    // shift can't spoil the exact distance.
    float unitX = unit.GetTransform().Position().x;
    // The reach is measured from the fighter's centre to the target's near edge. At 0.5 it
    // attacks, the limit included; at 0.55 it still walks.
    DamageableBase& target = Dummy(unitX + 0.5f + GetParam().beyondRange);
    unit.Activate();
    Frames(3);
    ASSERT_EQ(unit.CurrentTarget(), &target);
    EXPECT_EQ(unit.IsMoving(), !GetParam().attacks);
}

INSTANTIATE_TEST_SUITE_P(EdgeDistance, UnitReachTest,
                         ::testing::Values(ReachCase{"ExactlyAtRange", 0, true}, ReachCase{"Inside", -0.1f, true},
                                           ReachCase{"JustBeyond", 0.05f, false}),
                         Tarvolin::Testing::ByName{});

TEST_F(UnitTest, WithNoTargetItStandsHeavyAndStill) {
    Footman& unit = Spawn(EUnitTeam::Player);
    Frames(1);
    // The fighter is given a push first, so a speed of 0 afterwards shows that it was stopped and
    // not merely never started.
    unit.Body()->SetLinearVelocity({1.5f, 0});
    unit.Activate();
    Frames(3);
    EXPECT_EQ(unit.CurrentTarget(), nullptr);
    EXPECT_FLOAT_EQ(unit.Body()->Mass(), Unit::StandingMass);
    EXPECT_FLOAT_EQ(unit.Body()->LinearVelocity().x, 0);
    EXPECT_FALSE(unit.IsMoving());
}

struct SkinCase {
    const char* name;
    int upgradeLevel;
    int skin;
};

class UnitSkinTest : public UnitTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(UnitSkinTest, TheUpgradeLevelPicksTheSkinAndBeyondTheLastKeepsTheLast) {
    Footman& unit = Spawn(EUnitTeam::Player);
    // Called before the first frame. Level -1 stands for no upgrade.
    unit.ApplyUpgradeOnStart(GetParam().upgradeLevel);
    Frames(1);
    EXPECT_EQ(ActiveSkinIndex(unit), GetParam().skin);
}

// Level n shows skin n + 1, so -1 gives 0 and 2 gives 3. Level 9 would need skin 10 and stays at
// the last one, 3.
INSTANTIATE_TEST_SUITE_P(Levels, UnitSkinTest,
                         ::testing::Values(SkinCase{"NoUpgrade", -1, 0}, SkinCase{"First", 0, 1},
                                           SkinCase{"Third", 2, 3}, SkinCase{"BeyondTheSkins", 9, 3}),
                         Tarvolin::Testing::ByName{});

TEST_F(UnitTest, UpgradeToTheSkinAlreadyShownRaisesNoSkinChange) {
    Footman& unit = Spawn(EUnitTeam::Player);
    unit.ApplyUpgradeOnStart(5);  // beyond the last skin, so the next level keeps it
    Frames(1);
    int changes = 0;
    // Subscribed after the starting upgrade, so only a change caused by Upgrade would be counted.
    Engine::Subscription counting = unit.OnSkinChange.Add([&changes](UnitSkin&) { ++changes; });
    unit.Upgrade();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(ActiveSkinIndex(unit), 3);
}

TEST_F(UnitTest, AnUpgradedOpponentCarriesTheMatchMultipliersTwice) {
    StartMatch(2, 1.5f);
    Footman& player = Spawn(EUnitTeam::Player);
    Footman& enemy = Spawn(EUnitTeam::Enemy);
    player.ApplyUpgradeOnStart(0);
    enemy.ApplyUpgradeOnStart(0);
    EXPECT_FLOAT_EQ(player.MaxHealth(), 100 * 2);
    EXPECT_FLOAT_EQ(player.AttackDamage(), 10 * 3);
    // The first upgrade takes both sides from 100 to 200 health. The enemy then gets 1.5 twice,
    // which makes 450, while the player keeps 200.
    EXPECT_FLOAT_EQ(enemy.MaxHealth(), player.MaxHealth() * 1.5f * 1.5f);
    // The same for damage: 10 becomes 30 for both, and the enemy's 30 becomes 120 with the factor
    // of 2 applied twice.
    EXPECT_FLOAT_EQ(enemy.AttackDamage(), player.AttackDamage() * 2 * 2);
}

TEST_F(UnitTest, OneBlowPerAttackEventAfterSkinChanges) {
    Footman& unit = Spawn(EUnitTeam::Player, 0);
    unit.ApplyUpgradeOnStart(0);  // a skin change before the first frame, which registers the hook again
    Frames(1);
    DamageableBase& target = Dummy(unit.GetTransform().Position().x + 0.3f);
    // A second skin change, so a hook left behind on either earlier skin would show up below.
    unit.Upgrade();
    unit.Activate();
    Frames(2);
    ASSERT_EQ(unit.CurrentTarget(), &target);
    int listening = 0;
    // Adds up the four interceptors as 0 or 1 each. Exactly one, whichever skin it is on, may have
    // the attack hooked.
    for (AnimationEventsInterceptor* interceptor : Interceptors(unit)) listening += interceptor->HasEvent("PerformAttack");
    EXPECT_EQ(listening, 1);
    int blows = 0;
    Engine::Subscription counting = target.OnDamageTaken.Add([&blows] { ++blows; });
    // The event is fired on all four interceptors by hand. No frame runs after the subscription,
    // so the animation can't add a blow of its own.
    for (AnimationEventsInterceptor* interceptor : Interceptors(unit)) interceptor->FireEvent("PerformAttack");
    EXPECT_EQ(blows, 1);
}

TEST_F(UnitTest, InterceptorCallsEverySubscriberInOrderUntilCleared) {
    Footman& unit = Spawn(EUnitTeam::Player);
    AnimationEventsInterceptor& interceptor = *Interceptors(unit).front();
    std::string calls;
    Engine::Subscription first = interceptor.Subscribe("Hit", [&calls] { calls += "a"; });
    Engine::Subscription second = interceptor.Subscribe("Hit", [&calls] { calls += "b"; });
    interceptor.FireEvent("Hit");
    // Nothing has subscribed to this name, so firing it must add nothing to the string.
    interceptor.FireEvent("Other");
    EXPECT_EQ(calls, "ab");
    interceptor.Clear();
    // Had a subscriber survived Clear, this would make the string longer than "ab".
    interceptor.FireEvent("Hit");
    EXPECT_EQ(calls, "ab");
    EXPECT_FALSE(interceptor.HasEvent("Hit"));
}

TEST_F(UnitTest, KilledTwiceInOneFrameItDiesOnce) {
    auto& unit = Spawn<CountingUnit>(EUnitTeam::Player, 0, "", "TestCountingUnit");
    Frames(1);
    // Taken while the unit is alive; it turns false once the entity has been destroyed.
    Ref<Entity> entity = &unit.GetEntity();
    unit.TakeDamage(EAttackType::Footman, 1e6f);
    // The first blow of 1e6 already exceeds the 100 health. The entity remains until the next
    // frame, so this call and Die still reach a unit that is dead.
    unit.TakeDamage(EAttackType::Footman, 1e6f);
    unit.Die();
    EXPECT_EQ(CountingUnit::Deaths, 1);
    Frames(1);
    EXPECT_FALSE(entity);
}

TEST_F(UnitTest, LeavingTheViewKillsOnceAndRemovesTheUnit) {
    // Leaving the view only has a meaning with a camera in the scene, which the fixture doesn't
    // create.
    Copy(R"({"name": "Camera", "transform": {"position": [0, 0, -10]},
             "components": [{"type": "Camera", "size": 10}]})");
    auto& unit = Spawn<CountingUnit>(EUnitTeam::Player, 0, "", "TestCountingUnit");
    Frames(1);
    Ref<Entity> entity = &unit.GetEntity();
    // Without gravity the unit stays at its height, so leaving the view sideways is what kills it.
    unit.Body()->SetGravityScale(0);
    unit.GetTransform().SetPosition({40, StandingY, 0});
    // The unit isn't removed at once, so the test allows over a second for it to notice.
    Seconds(1.2f);
    EXPECT_FALSE(entity);
    // The counter is static, so it can be read here although the unit no longer exists.
    EXPECT_EQ(CountingUnit::Deaths, 1);
}

struct CardLevelCase {
    const char* name;
    int heldLevel;
    int usedLevel;
};

class UnitCardLevelTest : public UnitTest, public ::testing::WithParamInterface<CardLevelCase> {};

TEST_P(UnitCardLevelTest, ACardLevelOutsideTheTableIsClampedIntoIt) {
    const auto& cards = Tarvolin::Global::CardsBank().Items();
    // The card is looked up by the unit it belongs to, because the deck is keyed by card and not
    // by unit.
    auto card = std::ranges::find_if(cards, [this](const auto& c) { return c.UnitID().ID() == config.ID(); });
    ASSERT_NE(card, cards.end()) << "the cards bank has a card for unit 1";
    // Multipliers of 1 leave an enemy's values unscaled, so they can be compared with the table
    // directly.
    StartMatch(1, 1);
    // The deck is filled before the spawn, during which the enemy takes its level from it.
    LevelController::EnemyCardsDeck.Set(Tarvolin::Meta::Cards::CardID(card->ID()), GetParam().heldLevel);
    Footman& unit = Spawn(EUnitTeam::Enemy);
    // The table has levels 0 to 2. A held level of 50 uses level 2 with 300 health, and -3 uses
    // level 0 with 100.
    EXPECT_FLOAT_EQ(unit.MaxHealth(), config.GetLevelValues(GetParam().usedLevel).Health());
    EXPECT_FLOAT_EQ(unit.AttackDamage(), config.GetLevelValues(GetParam().usedLevel).Damage());
}

INSTANTIATE_TEST_SUITE_P(Clamp, UnitCardLevelTest,
                         ::testing::Values(CardLevelCase{"Held", 1, 1}, CardLevelCase{"BeyondTheLast", 50, 2},
                                           CardLevelCase{"Negative", -3, 0}),
                         Tarvolin::Testing::ByName{});

}  // namespace

/// A damageable the nearest-enemy search may pick: its collider ("BoxCollider" / "CircleCollider" fields), where its
/// centre is and its side.
struct Candidate {
    const char* collider;
    // The centre's offset from the search point; the test adds the search height to y.
    float x, y;
    EUnitTeam team = EUnitTeam::Enemy;
};

struct NearestCase {
    const char* name;
    std::vector<Candidate> candidates;  // in the order they register
    int expected;                       // index into candidates
};

class NearestEnemyTest : public UnitTest, public ::testing::WithParamInterface<NearestCase> {};

// The search measures to each collider's edge from a point above the floor at the origin.
TEST_P(NearestEnemyTest, TheNearestEdgeOfAnotherSideWinsAndTheEarlierOfEqualOnes) {
    constexpr float SearchY = 10;
    std::vector<DamageableBase*> placed;
    for (const Candidate& candidate : GetParam().candidates) {
        Entity& entity = Copy(std::string(R"({"name": "Candidate", "transform": {"position": [)") +
                              std::to_string(candidate.x) + ", " + std::to_string(SearchY + candidate.y) +
                              R"(, 0]}, "components": [)" + candidate.collider + R"(,
                {"type": "DamageableBase", "maxHealth": 100}]})");
        auto* damageable = entity.Find<DamageableBase>();
        damageable->SetTeam(candidate.team);
        // Candidates are stored in the order they are created, so an expected index also states
        // who was registered earlier.
        placed.push_back(damageable);
    }
    Frames(1);
    // The search is made for the player side, so candidates of that team are passed over, however
    // near they are.
    EXPECT_EQ(MeleeUnit::FindNearestEnemy({0, SearchY}, EUnitTeam::Player), placed[GetParam().expected]);
}

// Its edge is 0.1 from its centre, so a box at x = 1.1 is 1.0 away from the search point.
constexpr const char* SmallBox = R"({"type": "BoxCollider", "size": [0.2, 0.2]})";
// Its bounding box comes within 1.41 of the origin when it stands at (2, 2), its edge only within 1.83.
constexpr const char* WideCircle = R"({"type": "CircleCollider", "radius": 1})";

// A box at 1.7 has its edge at 1.6, between the circle's bounding box at 1.41 and its true edge at
// 1.83. Comparing bounding boxes would wrongly prefer the circle in both orders. In the last case
// the circle's centre is further, 2.5 against 1.8, but its edge is nearer, 1.5 against 1.7.
INSTANTIATE_TEST_SUITE_P(
    Candidates, NearestEnemyTest,
    ::testing::Values(
        NearestCase{"NearFirstFarLater", {{SmallBox, 1.1f, 0}, {SmallBox, 9, 0}, {SmallBox, -7, 0}}, 0},
        NearestCase{"NearestLast", {{SmallBox, 9, 0}, {SmallBox, -5, 0}, {SmallBox, 2.1f, 0}}, 2},
        NearestCase{"EqualEdgesKeepTheEarlier", {{SmallBox, 9, 0}, {SmallBox, 3.1f, 0}, {SmallBox, -3.1f, 0}}, 1},
        NearestCase{"OwnSideIsSkipped", {{SmallBox, 1.1f, 0, EUnitTeam::Player}, {SmallBox, 4.1f, 0}}, 1},
        NearestCase{"ShapeNearerThanAnEarlierBoundingBox", {{WideCircle, 2, 2}, {SmallBox, 1.7f, 0}}, 1},
        NearestCase{"BoundingBoxNearerThanAnEarlierShape", {{SmallBox, 1.7f, 0}, {WideCircle, 2, 2}}, 0},
        NearestCase{"EdgeNotCentreCounts", {{SmallBox, 1.8f, 0}, {WideCircle, 0, 2.5f}}, 1}),
    Tarvolin::Testing::ByName{});

namespace {

/// Units whose effects come from an assets folder of the test's own: the general parameters' upgrade and slow
/// effects and the fighter's death effect are named effect templates there.
class UnitEffectsTest : public UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        // Created here and dropped in TearDown, so each test has its own folder. The parameters
        // and effect files are written before any fighter is made.
        assets.emplace();
        assets->Write("Parameters/GeneralParameters.json",
                      R"({"upgradeVFXTemplate": "VFX/TestUpgrade", "wizardSlowVFXTemplate": "VFX/TestSlow"})");
        for (const char* name : {"TestDeath", "TestUpgrade", "TestSlow"})
            assets->Write(std::string("VFX/") + name + ".json",
                          std::string(R"({"name": ")") + name + R"(", "children": [{"name": "Spark"}]})");
    }

    void TearDown() override {
        // The world is taken down first, while the assets it was built from still exist.
        UnitTest::TearDown();
        assets.reset();
    }

    /// A footman at (1, StandingY, 2) with one plain look (no animation, which lives in the real assets).
    Footman& Fighter() {
        // The unit stands at z = 2, so an effect placed at a fixed depth instead of relative to
        // the unit would be noticed.
        auto& unit = *Copy(R"({"name": "Fighter", "transform": {"position": [1, )" + std::to_string(StandingY) + R"(, 2]},
            "components": [{"type": "PhysicsBody", "mass": 1, "freezeRotation": true},
                           {"type": "CapsuleCollider", "size": [0.5, 0.8]},
                           {"type": "Footman", "deathParticlesTemplate": "VFX/TestDeath",
                            "upgradeParameters": [{"healthMultiplier": 1}]}],
            "children": [{"name": "Look", "components": [{"type": "UnitSkin"}]}]})")
                          .Find<Footman>();
        unit.SetTeam(EUnitTeam::Player);
        unit.SetConfig(config);
        Frames(1);
        return unit;
    }

    static Entity* RootNamed(const std::string& name) {
        // Looks at the scene's roots only. An effect attached to the unit isn't found, which is
        // how the test tells a free-standing effect from an attached one.
        for (Entity* root : Engine::Scenes::Current().Roots())
            if (root->Name() == name) return root;
        return nullptr;
    }

    std::optional<Tarvolin::Testing::TestAssets> assets;
};

struct PlacedEffectCase {
    const char* name;
    const char* effect;
    // What brings the effect about. A plain function pointer is enough because the lambdas in the
    // cases capture nothing.
    void (*cause)(Footman&);
    float seconds;  // how long the effect stays
};

class UnitPlacedEffect : public UnitEffectsTest, public ::testing::WithParamInterface<PlacedEffectCase> {};

TEST_P(UnitPlacedEffect, IsPlacedInFrontOfTheUnitOnItsOwnAndGoesAfterItsTime) {
    const PlacedEffectCase& c = GetParam();
    Footman& unit = Fighter();
    // The position is copied before the cause runs, since the death case ends the unit.
    Engine::Vector3 at = unit.GetTransform().Position();
    c.cause(unit);
    Ref<Entity> effect = RootNamed(c.effect);
    ASSERT_TRUE(effect) << c.effect << " is not at the scene's root";
    Engine::Vector3 placed = effect->GetTransform().Position();
    EXPECT_FLOAT_EQ(placed.x, at.x);
    EXPECT_FLOAT_EQ(placed.y, at.y);
    EXPECT_FLOAT_EQ(placed.z, at.z - 0.5f) << "towards the camera, over the unit";
    // The two waits bracket the lifetime: an effect of 3 s must still be there at 2.9 s and be
    // gone by 3.1 s.
    Seconds(c.seconds - 0.1f);
    EXPECT_TRUE(effect);
    Seconds(0.2f);
    EXPECT_FALSE(effect);
}

INSTANTIATE_TEST_SUITE_P(
    Effects, UnitPlacedEffect,
    ::testing::Values(PlacedEffectCase{"Death", "TestDeath", [](Footman& u) { u.TakeDamage(EAttackType::Footman, 1e6f); }, 3},
                      PlacedEffectCase{"Upgrade", "TestUpgrade", [](Footman& u) { u.Upgrade(); }, 2}),
    Tarvolin::Testing::ByName{});

TEST_F(UnitEffectsTest, SlowShowsItsEffectOnTheUnitUntilTheSlowEnds) {
    Footman& unit = Fighter();
    unit.ChangeSpeedModifier(0.5f, 1);
    // The slow is renewed while the first is still running, which must not add a second effect.
    unit.ChangeSpeedModifier(0.5f, 1);
    std::vector<Engine::Transform*> shown;
    // Only the unit's own children are searched, so the effect has to be attached to the unit and
    // not stand free as the upgrade effect does.
    for (Engine::Transform* child : unit.GetTransform().Children())
        if (child->GetEntity().Name() == "TestSlow") shown.push_back(child);
    ASSERT_EQ(shown.size(), 1u) << "one effect however often the slow is renewed";
    Ref<Entity> effect = &shown.front()->GetEntity();
    unit.Activate();
    // The slow lasts 1 s, so by now it has ended, while the effect may take up to another second
    // to go.
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(unit.SpeedModifier(), 1);
    Seconds(1.1f);
    EXPECT_FALSE(effect) << "gone a second after the slow ended";
}

/// A building piece of `team`, not yet past its first frame, whose collider a unit can touch.
BuildingPiece& PieceAt(float x, EUnitTeam team, bool ignoreByUnits = false) {
    std::string error;
    auto document = Engine::JsonValue::Parse(
        R"({"name": "Piece", "transform": {"position": [)" + std::to_string(x) + ", " + std::to_string(StandingY) +
            R"(, 0]}, "components": [{"type": "BoxCollider", "size": [0.5, 0.8]}, {"type": "SpriteVisual"},
            {"type": "BuildingPiece", "ignoreByUnits": )" + (ignoreByUnits ? "true" : "false") +
            R"(, "upgradesParameters": [{"health": 100}]}]})",
        error);
    // Parsed and copied here because the fixture's Copy is a protected member and this is a free
    // function.
    auto& piece = *Engine::Templates::Copy(*Engine::Template::FromJson(*document, "Templates/Piece.json")).Find<BuildingPiece>();
    piece.SetTeam(team);
    return piece;
}

struct ContactCase {
    const char* name;
    bool onPiece;   // else on a damageable that is not part of a building
    bool active;
    // Expected only for an idle unit on a building piece; changing either condition must leave it
    // moving.
    bool stops;
};

class UnitContact : public UnitTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(UnitContact, AnIdleUnitStopsWhereItTouchesABuildingPiece) {
    const ContactCase& c = GetParam();
    Footman& unit = Spawn(EUnitTeam::Player);
    // The touched object stands 3 away, so the bodies never really meet. The contact below is made
    // up by hand.
    Engine::Collider* touched = c.onPiece ? PieceAt(3, EUnitTeam::Enemy).Col2D() : Dummy(3).Col2D();
    Frames(1);
    if (c.active) unit.Activate();
    // Both parts are non-zero, so a handler that cleared only one of them would fail.
    unit.Body()->SetLinearVelocity({1, -3});
    Engine::Contact contact;
    contact.self = unit.Col2D();
    contact.other = touched;

    // Called directly, with no frame in between, so a change in velocity comes from the handler
    // and not from gravity or walking.
    unit.OnContact(contact);

    Engine::Vector2 velocity = unit.Body()->LinearVelocity();
    EXPECT_EQ(velocity.x == 0 && velocity.y == 0, c.stops) << velocity.x << ", " << velocity.y;
}

INSTANTIATE_TEST_SUITE_P(Placement, UnitContact,
                         ::testing::Values(ContactCase{"IdleOnAPiece", true, false, true},
                                           ContactCase{"IdleOnAnotherDamageable", false, false, false},
                                           ContactCase{"FightingOnAPiece", true, true, false}),
                         Tarvolin::Testing::ByName{});

struct WallCase {
    const char* name;
    EUnitTeam pieceTeam;
    bool ignoreByUnits;
    // Only a solid wall of the unit's own side should be jumped through, one of the three
    // combinations below.
    bool passesThrough;
};

class UnitAgainstWall : public UnitTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(UnitAgainstWall, JumpsThroughOnlyItsOwnSidesSolidWall) {
    const WallCase& c = GetParam();
    Footman& unit = Spawn(EUnitTeam::Player);  // jumpProbability 0: only its own wall makes it jump
    // The wall's left edge is at 0.25, just where the fighter's right edge is, so it is blocked
    // from the start.
    PieceAt(0.5f, c.pieceTeam, c.ignoreByUnits);
    // A target beyond the wall gives the fighter a reason to walk into it.
    Dummy(8);
    Frames(1);
    unit.Activate();
    // Walking into the wall: held still, so it counts as stuck after StuckSeconds.
    bool passed = false;
    for (int i = 0; i < 40 && !passed; ++i) {
        // Only the horizontal speed is cleared; the vertical one is kept, so gravity and a jump
        // still work.
        unit.Body()->SetLinearVelocity({0, unit.Body()->LinearVelocity().y});
        Frames(1);
        // Layers excluded from the fighter's collider are the sign that it is passing through. The
        // loop ends at the first such frame, or after 40 frames without one.
        passed = unit.Col2D()->ExcludedLayers() != 0;
    }
    EXPECT_EQ(passed, c.passesThrough);
}

INSTANTIATE_TEST_SUITE_P(StuckTest, UnitAgainstWall,
                         ::testing::Values(WallCase{"OwnSolidWall", EUnitTeam::Player, false, true},
                                           WallCase{"OwnWallItsUnitsPass", EUnitTeam::Player, true, false},
                                           WallCase{"OpponentsWall", EUnitTeam::Enemy, false, false}),
                         Tarvolin::Testing::ByName{});

}  // namespace
