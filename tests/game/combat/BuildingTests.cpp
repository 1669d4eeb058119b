/*
 * Exercises buildings and their pieces: damage pictures, upgrades, construction, collapse, debris
 * that crushes units, and placement by a Level. Each test writes its building as JSON, copies it
 * into the scene, usually under a fresh Level, and runs a frame before it acts. Damage goes in
 * through TakeDamage or a hand-made contact, and the results are read from health, pictures,
 * components and the log. Level and RoundController carry static state, so a test clears or sets
 * it before the code that reads it runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/assets/JsonValue.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteVisual.h"
#include "engine/routines/Routines.h"
#include "engine/time/Time.h"
#include "game/combat/Building.h"
#include "game/combat/BuildingPiece.h"
#include "game/combat/CombatComponentTypes.h"
#include "game/combat/Footman.h"
#include "game/combat/PhysicalPiece.h"
#include "game/combat/SpawnBox.h"
#include "game/core/ObjectsManager.h"
#include "game/match/Level.h"
#include "game/match/RoundController.h"
#include "tests/game/core/GameCoreTest.h"
#include "tests/game/core/TestAssets.h"
#include "tests/support/CaseName.h"

using Engine::Entity;
using Engine::Ref;
using Tarvolin::Flow::RoundController;
using Tarvolin::Gameplay::DamageableBase;
using Tarvolin::Gameplay::EUnitTeam;
using Tarvolin::Gameplay::Level;
using Tarvolin::Gameplay::Buildings::Building;
using Tarvolin::Gameplay::Buildings::BuildingPiece;
using Tarvolin::Gameplay::Buildings::PhysicalPiece;
using Tarvolin::Gameplay::Buildings::SpawnBox;
using Tarvolin::Gameplay::Units::EAttackType;
using Tarvolin::Gameplay::Units::EUnitType;
using Tarvolin::Gameplay::Units::Unit;

namespace {

// All test pictures share this one drawing, so they differ only by path and are compared as loaded
// assets, not by what they show.
const char* const Square = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#808080"/></svg>)";

/// Buildings in an assets folder of the test's own: four damage pictures S0..S3 (and L1 for a second level), a
/// construction time of 2 s, and a bank whose building 1 is Templates/TestBuilding.
class BuildingTest : public Tarvolin::Testing::GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        Tarvolin::Gameplay::CombatComponentTypes::Register();
        // The folder sits in an optional so that it can be created after the base set-up and
        // removed at a chosen moment.
        assets.emplace();
        // With 2 s in total, the expected delays between pieces come out as round numbers.
        assets->Write("Parameters/GeneralParameters.json", R"({"buildingConstructionTime": 2})");
        for (const char* name : {"S0", "S1", "S2", "S3", "L1"}) assets->Write(std::string("Sprites/") + name + ".svg", Square);
        assets->Write("DataBanks/BuildingsBank.json", R"({"items": [{"id": 1, "name": "Test", "template": "Templates/TestBuilding"}]})");
        assets->Write("Templates/TestBuilding.json", BuildingJson({Piece("A", 0, 0)}));
    }

    void TearDown() override {
        // The base tears down first, while the folder its objects were loaded from still exists.
        GameCoreTest::TearDown();
        assets.reset();
    }

    // Comparing the result with a shown picture compares pointers, so it relies on a path loaded
    // twice giving the same object.
    static std::shared_ptr<const Engine::Sprite> SpriteOf(const char* name) {
        return Engine::Assets::Load<Engine::Sprite>(std::string("Sprites/") + name + ".svg");
    }

    /// A piece at local (x, y): 100 health at level 0 (pictures S0..S3), 200 at level 1 (L1, S1, S2, S3).
    static std::string Piece(const std::string& name, float x, float y, const std::string& connected = "[]",
                             const std::string& levels = "") {
        // Only an empty string selects the two standard levels. Passing "[]" is not empty, so it
        // yields a piece without any level.
        std::string parameters = levels.empty() ? R"([
            {"health": 100, "damagedSprites": ["Sprites/S0.svg", "Sprites/S1.svg", "Sprites/S2.svg", "Sprites/S3.svg"]},
            {"health": 200, "damagedSprites": ["Sprites/L1.svg", "Sprites/S1.svg", "Sprites/S2.svg", "Sprites/S3.svg"]}])"
                                                : levels;
        // The connected list and the levels are pasted in as raw JSON, so callers pass whole
        // arrays such as ["B"]. The Debris child starts inactive and is the fragment that a
        // breaking piece sets free.
        return R"({"name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(x) + ", " + std::to_string(y) +
               R"(]}, "components": [{"type": "BoxCollider", "size": [0.5, 0.5]}, {"type": "SpriteVisual"},
               {"type": "BuildingPiece", "armorType": "Archer", "connectedPieces": )" + connected +
               R"(, "upgradesParameters": )" + parameters + R"(}],
               "children": [{"name": "Debris", "active": false, "components": [{"type": "BoxCollider", "size": [0.2, 0.2]},
               {"type": "PhysicalPiece", "sprites": ["Sprites/S0.svg", "Sprites/L1.svg"]}]}]})";
    }

    // Every piece is followed by a comma, which is valid because the spawn box always comes after
    // them, even when there are no pieces. Additional children go behind the spawn box, so that
    // text has to bring its own leading comma.
    static std::string BuildingJson(const std::vector<std::string>& pieces, const std::string& extra = "") {
        std::string json = R"({"name": "Building", "components": [{"type": "Building"}], "children": [)";
        for (const std::string& piece : pieces) json += piece + ",";
        json += R"({"name": "SpawnBox", "components": [{"type": "BoxCollider", "sensor": true, "size": [2, 2]},
                    {"type": "SpriteVisual"}, {"type": "SpawnBox"}]})" + extra + "]}";
        return json;
    }

    // Takes the text through parsing, template and copy, so a test needs no file for its building.
    // The checks are EXPECT because an ASSERT cannot be used in a function that returns a value.
    static Entity& Copy(const std::string& json, Engine::Transform* parent = nullptr) {
        std::string error;
        auto document = Engine::JsonValue::Parse(json, error);
        EXPECT_TRUE(document) << error;
        auto authored = Engine::Template::FromJson(*document, "Templates/Test.json");
        EXPECT_TRUE(authored);
        return Engine::Templates::Copy(*authored, parent);
    }

    Level& MakeLevel() {
        // Cleared before the Level is created, so that building levels set by an earlier test do
        // not carry over.
        Level::ClearProgress();
        return Entity::Create("Level").Add<Level>();
    }

    /// A building of `pieces` under a fresh Level, set to `team`, past its first frame.
    Building& Raise(const std::vector<std::string>& pieces, EUnitTeam team = EUnitTeam::Player) {
        Level& level = MakeLevel();
        Building& building = *Copy(BuildingJson(pieces), &level.GetTransform()).Find<Building>();
        // The side is set before the first frame, so the pieces already belong to it when that
        // frame runs.
        building.SetTeam(team);
        Frames(1);
        return building;
    }

    // The building must still have a child of that name with its BuildingPiece. Loosened pieces
    // lose that component, so a test that breaks a building fetches the entities beforehand.
    static BuildingPiece& PieceNamed(const Building& building, const std::string& name) {
        return *building.GetEntity().GetTransform().FindChild(name)->GetEntity().Find<BuildingPiece>();
    }

    static std::shared_ptr<const Engine::Sprite> Shown(const BuildingPiece& piece) {
        return piece.GetEntity().Find<Engine::SpriteVisual>()->GetSprite();
    }

    /// A footman of 1000 health and tank armour (debris takes a fifth of it) at (x, y), on the player's side.
    static Unit& FootmanAt(float x, float y) {
        Entity& entity = Copy(R"({"name": "Footman", "transform": {"position": [)" + std::to_string(x) + ", " +
                              std::to_string(y) + R"(]}, "components": [
            {"type": "PhysicsBody", "mass": 1, "freezeRotation": true}, {"type": "CapsuleCollider", "size": [0.5, 0.8]},
            {"type": "Footman", "armorType": "Tank"}], "children": [{"name": "Look", "components": [{"type": "UnitSkin"}]}]})");
        std::string error;
        Tarvolin::Gameplay::Units::UnitConfig config;
        // One level with round numbers: 1000 health makes the share lost to a blow easy to read.
        EXPECT_TRUE(Engine::Fields::Read(*Engine::JsonValue::Parse(R"({"id": 1, "levelValues": [{"health": 1000, "damage": 1}]})", error), config));
        auto& unit = *entity.Find<Unit>();
        unit.SetTeam(EUnitTeam::Player);
        unit.SetConfig(config);
        return unit;
    }

    std::optional<Tarvolin::Testing::TestAssets> assets;
};

// One row of the damage table: the hit is the maximum minus the health left, so 74 of 100 means a
// hit of 26.
struct DamageCase {
    const char* name;
    float maxHealth;
    float healthLeft;
    const char* sprite;
};

class BuildingPieceDamageLook : public BuildingTest, public testing::WithParamInterface<DamageCase> {};

}  // namespace

TEST_P(BuildingPieceDamageLook, ShowsThePictureOfTheLostShareOfHealth) {
    const DamageCase& c = GetParam();
    std::string health = std::to_string(c.maxHealth);
    // Replaces the standard levels with a single one, so that the maximum health can come from the
    // row, including zero.
    Building& building = Raise({Piece("A", 0, 0, "[]", R"([{"health": )" + health + R"(, "damagedSprites":
        ["Sprites/S0.svg", "Sprites/S1.svg", "Sprites/S2.svg", "Sprites/S3.svg"]}])")});
    BuildingPiece& piece = PieceNamed(building, "A");

    piece.TakeDamage(EAttackType::Archer, c.maxHealth - c.healthLeft);  // Archer on Archer armour: 1.0
    // Covers the rows whose hit is 0, Full and ZeroMaximum. They ask for the picture directly, so
    // the check does not depend on an empty hit refreshing it.
    if (c.healthLeft == c.maxHealth) piece.ChangeVisualOnDamage();

    // Read in the same frame as the hit, because a piece left without health breaks and need not
    // last until the next one.
    EXPECT_EQ(Shown(piece), SpriteOf(c.sprite));
    // A maximum of zero would make the fraction 0 / 0, which is NaN, and no picture could be
    // chosen from that.
    EXPECT_FALSE(std::isnan(piece.HealthFraction()));
}

// The rows pin the steps from both sides: 74 of 100 has already left the intact picture, exactly
// half counts as the third one, and 1 and 0 share the last. A piece with no maximum counts as
// fully damaged, not as intact.
INSTANTIATE_TEST_SUITE_P(Health, BuildingPieceDamageLook,
                         testing::Values(DamageCase{"Full", 100, 100, "S0"}, DamageCase{"SeventyFour", 100, 74, "S1"},
                                         DamageCase{"Half", 100, 50, "S2"}, DamageCase{"One", 100, 1, "S3"},
                                         DamageCase{"None", 100, 0, "S3"}, DamageCase{"ZeroMaximum", 0, 0, "S3"}),
                         Tarvolin::Testing::ByName{});

TEST_F(BuildingTest, PieceWithoutParametersOrPicturesStillTakesHitsAndSaysWhatIsMissing) {
    Building& building = Raise({Piece("A", 0, 0, "[]", "[]")});
    BuildingPiece& piece = PieceNamed(building, "A");
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"'A'", "upgradesParameters"}));
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Warning, {"No damaged sprites assigned to BuildingPiece."}));
    // Without levels a positive maximum is still in place, so the hit of 1 below has something to
    // take away.
    EXPECT_GT(piece.MaxHealth(), 0);
    piece.TakeDamage(EAttackType::Archer, 1);
    EXPECT_LT(piece.CurrentHealth(), piece.MaxHealth());
}

TEST_F(BuildingTest, UpgradeRestoresItsOwnSidesPiecesOnlyAndBlinksToTheNewLook) {
    // Both buildings stand under the same Level and take the same hit, so any difference
    // afterwards comes from the upgrade alone.
    Level& level = MakeLevel();
    Building& player = *Copy(BuildingJson({Piece("A", 0, 0)}), &level.GetTransform()).Find<Building>();
    Building& enemy = *Copy(BuildingJson({Piece("A", 0, 0)}), &level.GetTransform()).Find<Building>();
    player.SetTeam(EUnitTeam::Player);
    enemy.SetTeam(EUnitTeam::Enemy);
    Frames(1);
    BuildingPiece& mine = PieceNamed(player, "A");
    BuildingPiece& theirs = PieceNamed(enemy, "A");
    mine.TakeDamage(EAttackType::Archer, 30);
    theirs.TakeDamage(EAttackType::Archer, 30);

    level.UpgradeBuilding(EUnitTeam::Player);

    EXPECT_EQ(mine.BuildingLevel(), 1);
    // The full 200 of the new level, neither the old 70 nor 70 plus the 100 gained.
    EXPECT_FLOAT_EQ(mine.CurrentHealth(), 200);
    EXPECT_FLOAT_EQ(mine.MaxHealth(), 200);
    EXPECT_EQ(theirs.BuildingLevel(), 0);
    EXPECT_FLOAT_EQ(theirs.CurrentHealth(), 70);
    EXPECT_EQ(Shown(mine), SpriteOf("L1")) << "the blink starts on the new look";
    // The old look is S1 because the piece had 70 of 100 health when it was upgraded. The checks
    // at 0, 0.2 and 0.7 s catch the start, the middle and the end of the blink.
    Seconds(0.2f);
    EXPECT_EQ(Shown(mine), SpriteOf("S1")) << "then shows the old one";
    Seconds(0.5f);
    EXPECT_EQ(Shown(mine), SpriteOf("L1")) << "and ends on the new level's intact picture";
    EXPECT_EQ(Shown(theirs), SpriteOf("S1"));
}

TEST_F(BuildingTest, ALevelAboveTheAuthoredOnesUsesTheLast) {
    Level::ClearProgress();
    // Set after ClearProgress, which would reset it, and before the Level is added. MakeLevel does
    // both in one go, so it cannot be used here.
    Level::EnemyBuildingLevel = 5;
    Level& level = Entity::Create("Level").Add<Level>();
    Building& building = *Copy(BuildingJson({Piece("A", 0, 0)}), &level.GetTransform()).Find<Building>();
    building.SetTeam(EUnitTeam::Enemy);
    Frames(1);
    // Level 5 is asked for but only levels 0 and 1 are written, so the piece gets the 200 health
    // of level 1.
    EXPECT_FLOAT_EQ(PieceNamed(building, "A").MaxHealth(), 200);
}

// The spacing is the time in seconds expected between two pieces appearing one after the other.
struct ConstructionCase {
    const char* name;
    int pieces;
    float spacing;
};

class BuildingConstruction : public BuildingTest, public testing::WithParamInterface<ConstructionCase> {};

TEST_P(BuildingConstruction, PiecesAppearLowestFirstAtEvenSpacingAndLandInPlace) {
    const ConstructionCase& c = GetParam();
    std::vector<std::string> pieces;
    for (int i = 0; i < c.pieces; ++i) pieces.push_back(Piece("P" + std::to_string(i), 0, float(c.pieces - i)));  // top first
    Building& building = Raise(pieces);
    Level& level = *Level::Instance();
    // The routine runs on the Level and moves on with the frames played below.
    Engine::StartRoutine(level, building.Construct());

    // -1 stands for a piece not seen yet. One that never shows keeps it and fails the spacing
    // check.
    std::vector<double> shownAt(size_t(c.pieces), -1);
    double start = Engine::Time::TimeSinceStart();
    // Six seconds at 60 frames a second, well beyond the 2 s of construction, so the last piece
    // has time to land.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        for (int i = 0; i < c.pieces; ++i) {
            const BuildingPiece& piece = *building.Pieces()[size_t(i)];
            // A piece counts as shown once it is more than half opaque, and only the first such
            // frame is noted.
            if (shownAt[size_t(i)] < 0 && piece.GetEntity().Find<Engine::SpriteVisual>()->GetColor().a > 0.5f)
                shownAt[size_t(i)] = Engine::Time::TimeSinceStart() - start;
        }
        Frames(1);
    }
    for (int i = 0; i < c.pieces; ++i) {
        const BuildingPiece& piece = *building.Pieces()[size_t(i)];
        // The pieces were written with the highest at the front, yet index 0 must be the one at y
        // = 1, so the building has sorted them by height.
        EXPECT_FLOAT_EQ(piece.GetTransform().LocalPosition().y, float(i + 1)) << "lowest first, back in its place";
        if (i > 0) {
            // Times are sampled once a frame, so a difference can be off by about a frame. One and
            // a half frames are allowed.
            EXPECT_NEAR(shownAt[size_t(i)] - shownAt[size_t(i - 1)], c.spacing, 1.5 / 60) << "piece " << i;
        }
    }
}

// Twenty pieces share 2 s at 0.1 s each. Five would need 0.4 s each, which is above the maximum,
// so 0.2 s is used.
INSTANTIATE_TEST_SUITE_P(TwoSeconds, BuildingConstruction,
                         testing::Values(ConstructionCase{"TwentyPieces", 20, 0.1f}, ConstructionCase{"FivePieces", 5, 0.2f}),
                         Tarvolin::Testing::ByName{});

TEST_F(BuildingTest, SpawnDelayFollowsTheConstructionTimeUntilItWouldExceedTheMaximum) {
    EXPECT_FLOAT_EQ(Building::SpawnDelay(2, 20), 0.1f);
    EXPECT_FLOAT_EQ(Building::SpawnDelay(2, 5), 0.2f);
    // No pieces would mean dividing by zero, and the maximum is the answer instead.
    EXPECT_FLOAT_EQ(Building::SpawnDelay(2, 0), Building::MaxSpawnDelay);
}

TEST_F(BuildingTest, BreakingLoosensEveryPieceOfACycleOnce) {
    // A holds B; B and C hold each other and C points back at A, which is breaking.
    Building& building = Raise({Piece("A", 0, 0, R"(["B"])"), Piece("B", 0, 1, R"(["C"])"),
                                Piece("C", 0, 2, R"(["B", "A"])")});
    // The entities are fetched now because PieceNamed needs the BuildingPiece, which B and C lose
    // when A breaks.
    Entity& a = PieceNamed(building, "A").GetEntity();
    Entity& b = PieceNamed(building, "B").GetEntity();
    Entity& c = PieceNamed(building, "C").GetEntity();
    // A Ref is used because A may be destroyed in the next frame, and the Ref can then be asked
    // whether the fragment still exists.
    Ref<Entity> fragment = &a.GetTransform().FindChild("Debris")->GetEntity();

    PieceNamed(building, "A").TakeDamage(EAttackType::Archer, 1000);

    EXPECT_TRUE(fragment->IsActiveInTree()) << "the broken piece bursts into its fragments";
    EXPECT_TRUE(a.FindAll<PhysicalPiece>().empty()) << "the broken piece does not fall whole";
    // Exactly one, although C is both reached from B and points back at B and A. A second visit in
    // the cycle would add a second PhysicalPiece.
    EXPECT_EQ(b.FindAll<PhysicalPiece>().size(), 1u);
    EXPECT_EQ(c.FindAll<PhysicalPiece>().size(), 1u);
    Ref<Entity> loose = &b;
    // The loosened pieces gain their PhysicalPiece at once, while the loss of the BuildingPiece is
    // checked only after a frame.
    Frames(1);
    EXPECT_TRUE(fragment) << "a fragment outlives its piece";
    EXPECT_TRUE(loose);
    EXPECT_EQ(b.Find<BuildingPiece>(), nullptr);
    EXPECT_EQ(c.Find<BuildingPiece>(), nullptr);
    EXPECT_EQ(Tarvolin::ObjectsManager<DamageableBase>::Amount(), 0) << "loosened pieces are no longer damageable";
}

TEST_F(BuildingTest, ConnectionsToPiecesAlreadyGoneAreSkipped) {
    Building& building = Raise({Piece("A", 0, 0, R"(["B"])"), Piece("B", 0, 1)});
    // Destroyed at once, not at the end of the frame, so A still names B when it breaks right
    // afterwards.
    Engine::DestroyNow(&PieceNamed(building, "B").GetEntity());
    PieceNamed(building, "A").TakeDamage(EAttackType::Archer, 1000);
    Frames(1);
    EXPECT_EQ(Tarvolin::ObjectsManager<DamageableBase>::Amount(), 0);
}

// The normal's y tells the two directions apart: 1 is debris coming down on the unit, -1 is the
// unit landing on the debris.
struct CrushCase {
    const char* name;
    float relativeSpeed;
    float normalY;
    bool crushes;
};

class DebrisCrush : public BuildingTest, public testing::WithParamInterface<CrushCase> {};

TEST_P(DebrisCrush, CrushesAUnitHitHardEnoughFromAboveOnce) {
    const CrushCase& c = GetParam();
    Unit& target = FootmanAt(0, 0);
    Entity& debris = Copy(R"({"name": "Debris", "components": [{"type": "BoxCollider", "size": [0.2, 0.2]},
                             {"type": "PhysicalPiece"}]})");
    Frames(1);
    // Asks the unit what a hit as large as its whole health does through its armour. With the
    // fifth named at FootmanAt that is 200 of 1000, which leaves 800.
    float blow = target.CalculateDamage(PhysicalPiece::AttackType, target.MaxHealth());
    // The contact is made by hand, so speed and normal are exactly those of the row and no physics
    // step blurs the threshold.
    Engine::Contact contact;
    contact.self = debris.Find<Engine::Collider>();
    contact.other = target.Col2D();
    contact.relativeVelocity = {0, -c.relativeSpeed};
    contact.points = {{{0, 0}, {0, c.normalY}}};

    debris.Find<PhysicalPiece>()->OnContact(contact);
    // The same contact again: a second crush would take the blow twice and fail the health check.
    debris.Find<PhysicalPiece>()->OnContact(contact);

    EXPECT_FLOAT_EQ(target.CurrentHealth(), c.crushes ? 1000 - blow : 1000);
    // No frame runs after the contact, so the whole remaining time is still there. It holds for
    // every row, including those that do no damage.
    EXPECT_FLOAT_EQ(debris.Find<PhysicalPiece>()->LifeTimeLeft(), PhysicalPiece::LifeTimeAfterTouch)
        << "touching a unit ends the fragment's life soon";
}

// The threshold of 2 is inclusive, with 1.9 just below it. The last row is as fast as the one
// before it and differs only in its normal.
INSTANTIATE_TEST_SUITE_P(Contact, DebrisCrush,
                         testing::Values(CrushCase{"JustTooSlow", 1.9f, 1, false}, CrushCase{"AtTheThreshold", 2.0f, 1, true},
                                         CrushCase{"Fast", 6, 1, true}, CrushCase{"UnitLandingOnIt", 6, -1, false}),
                         Tarvolin::Testing::ByName{});

TEST_F(BuildingTest, DebrisCrushesOnlyUnits) {
    // The same health and the same contact as the fast row of DebrisCrush, so the only difference
    // is that the target is not a Unit.
    Entity& other = Copy(R"({"name": "Crate", "components": [{"type": "BoxCollider", "size": [0.5, 0.8]},
                            {"type": "DamageableBase", "maxHealth": 1000}]})");
    Entity& debris = Copy(R"({"name": "Debris", "components": [{"type": "BoxCollider", "size": [0.2, 0.2]},
                             {"type": "PhysicalPiece"}]})");
    Frames(1);
    Engine::Contact contact;
    contact.self = debris.Find<Engine::Collider>();
    contact.other = other.Find<Engine::Collider>();
    contact.relativeVelocity = {0, -6};
    contact.points = {{{0, 0}, {0, 1}}};

    debris.Find<PhysicalPiece>()->OnContact(contact);

    EXPECT_FLOAT_EQ(other.Find<DamageableBase>()->CurrentHealth(), 1000);
}

TEST_F(BuildingTest, ALoosenedPieceFallingOnAUnitCrushesItOnce) {
    // The top piece hangs on a base far off to the side (its burst lands nowhere near), right above a footman standing on the floor.
    Copy(R"({"name": "Floor", "transform": {"position": [0, -1, 0]}, "components": [{"type": "BoxCollider", "size": [40, 2]}]})");
    // Pieces are 0.5 high, so the base at 0.25 rests on the floor, whose top is at 0. The other
    // piece hangs at x = 0, where the footman is placed next.
    Building& building = Raise({Piece("Base", 15, 0.25f, R"(["Top"])"), Piece("Top", 0, 3)}, EUnitTeam::Enemy);
    // The capsule is 0.8 high, so a centre at 0.4 puts its feet on the floor.
    Unit& unit = FootmanAt(0, 0.4f);
    Frames(1);
    // Worked out before the collapse, while the unit still has its full health.
    float blow = unit.CalculateDamage(PhysicalPiece::AttackType, unit.MaxHealth());

    // Far more than the piece's health, so it breaks whatever its armour takes off the hit.
    PieceNamed(building, "Base").TakeDamage(EAttackType::Cannon, 1e6f);
    Seconds(1.5f);

    // One blow only, even if the piece goes on touching the unit within the 1.5 s.
    EXPECT_FLOAT_EQ(unit.CurrentHealth(), unit.MaxHealth() - blow);
}

// Expected result for one side: a scaleX of -1 is the mirrored building.
struct SideCase {
    const char* name;
    EUnitTeam team;
    float scaleX;
    bool spawnBoxActive;
};

class BuildingSide : public BuildingTest, public testing::WithParamInterface<SideCase> {};

TEST_P(BuildingSide, OpponentsBuildingIsMirroredWithItsSpawnBoxHidden) {
    const SideCase& c = GetParam();
    Level& level = MakeLevel();
    // Id 1 is the one entry of the test bank and leads to Templates/TestBuilding.
    RoundController::PlayerBuildingID = 1;
    RoundController::EnemyBuildingID = 1;

    level.CreateBuilding(c.team, false);

    Building* building = level.GetBuilding(c.team);
    ASSERT_NE(building, nullptr);
    EXPECT_FLOAT_EQ(building->GetTransform().LocalScale().x, c.scaleX);
    EXPECT_TRUE(building->GetTransform().IsChildOf(level.GetTransform()));
    // The spawn box must exist for both sides. For the enemy it is merely inactive, not left out.
    ASSERT_NE(building->GetSpawnBox(), nullptr);
    EXPECT_EQ(building->GetSpawnBox()->GetEntity().IsActive(), c.spawnBoxActive);
    // The side given to CreateBuilding has to reach the pieces too, not just the building.
    EXPECT_EQ(PieceNamed(*building, "A").Team(), c.team);
}

INSTANTIATE_TEST_SUITE_P(Team, BuildingSide,
                         testing::Values(SideCase{"Player", EUnitTeam::Player, 1, true},
                                         SideCase{"Enemy", EUnitTeam::Enemy, -1, false}),
                         Tarvolin::Testing::ByName{});

// Two ways to have no building: id 0 means that none was chosen, and 99 is an id that the bank
// lacks. Each has its own message.
struct MissingBuildingCase {
    const char* name;
    int id;
    const char* message;
};

class MissingBuilding : public BuildingTest, public testing::WithParamInterface<MissingBuildingCase> {};

TEST_P(MissingBuilding, IsLoggedAndPlacesNothing) {
    Level& level = MakeLevel();
    RoundController::PlayerBuildingID = GetParam().id;
    level.CreateBuilding(EUnitTeam::Player, true);
    EXPECT_EQ(level.GetBuilding(EUnitTeam::Player), nullptr);
    // Checks that no half-made building is left under the Level, besides none being registered for
    // the side.
    EXPECT_EQ(level.GetTransform().ChildCount(), 0u);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {GetParam().message}));
}

INSTANTIATE_TEST_SUITE_P(Identifier, MissingBuilding,
                         testing::Values(MissingBuildingCase{"NoneChosen", 0, "no building was chosen"},
                                         MissingBuildingCase{"NotInTheBank", 99, "not in BuildingsBank"}),
                         Tarvolin::Testing::ByName{});

TEST_F(BuildingTest, SpawnPositionOfATypeWithoutPointsIsTheAverageAndLogged) {
    Level& level = MakeLevel();
    // Starts with a comma because BuildingJson puts it directly behind the spawn box.
    std::string points = R"(, {"name": "Points", "children": [
        {"name": "M", "transform": {"position": [1, 0]}, "components": [{"type": "UnitSpawnPoint", "unitType": "Melee"}]},
        {"name": "R", "transform": {"position": [3, 2]}, "components": [{"type": "UnitSpawnPoint", "unitType": "Ranged"}]}]})";
    Building& building = *Copy(BuildingJson({Piece("A", 0, 0)}, points), &level.GetTransform()).Find<Building>();
    building.SetTeam(EUnitTeam::Player);

    // There is just one ranged point, so the random pick can only be the one at x = 3.
    EXPECT_FLOAT_EQ(building.GetRandomSpawnPosition(EUnitType::Ranged).x, 3);
    // Has to come before the next call, which logs an error on purpose.
    EXPECT_FALSE(LoggedProblems());
    Engine::Vector3 fallback = building.GetRandomSpawnPosition(EUnitType::Stationary);
    // The average of (1, 0) and (3, 2) is (2, 1), taken over the points of all types.
    EXPECT_FLOAT_EQ(fallback.x, 2);
    EXPECT_FLOAT_EQ(fallback.y, 1);
    EXPECT_TRUE(HasLog(Engine::ELogLevel::Error, {"no spawn point for Stationary"}));
}
