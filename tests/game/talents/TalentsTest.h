/*
 * Gives the talent tests a common starting point: test assets holding a small talent tree, a
 * loaded progress document and a TalentsManager. SetUp makes them in that order, and the helpers
 * then change this shared state: WriteTree replaces the tree file, Give adds currency, and Store
 * records a purchase without going through the manager. Tests read the outcome through the manager
 * and Progress().
 */
#pragma once
// A loaded new document, a TalentsManager and a small talent tree of the test's own:
//   main 0: Health 0.1 (10 soft), a fork: branch 0 = Health 0.2 (20), CharacterDamage 0.1 (20);
//                                         branch 1 = Reward 0.1 (30)
//   main 1: WeaponsDamage 0.1 (50)
//   secondary: Reward 0.1 (5 hard), Health 0.2 (5 hard)
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/PlayerProgress.h"
#include "game/talents/TalentsManager.h"
#include "tests/game/core/TestAssets.h"
#include "tests/game/progress/ProgressTest.h"

namespace Tarvolin::Testing {

// An Index names a node. The main tree uses three numbers, {main node, branch, talent in the
// branch}, with -1, -1 for the main node's own talent; the secondary tree uses one. So {0, 0, 1}
// is the CharacterDamage talent that ends branch 0, and {1} is the second secondary node.
class TalentsTest : public ProgressTest {
protected:
    using Index = std::vector<int>;
    // Tests count on these prices: 10 soft buys the fork but no branch talent, so changing one
    // here shifts the balances they expect.
    static constexpr std::string_view Tree = R"({
        "nodes": [
            {"talent": {"talent": "Health", "value": 0.1, "price": {"Currency": 0, "Amount": 10}},
             "useBranches": true, "talentBranches": [
                {"talents": [{"talent": "Health", "value": 0.2, "price": {"Currency": 0, "Amount": 20}},
                             {"talent": "CharacterDamage", "value": 0.1, "price": {"Currency": 0, "Amount": 20}}]},
                {"talents": [{"talent": "Reward", "value": 0.1, "price": {"Currency": 0, "Amount": 30}}]}]},
            {"talent": {"talent": "WeaponsDamage", "value": 0.1, "price": {"Currency": 0, "Amount": 50}}}],
        "secondaryTreeNodes": [
            {"talent": {"talent": "Reward", "value": 0.1, "price": {"Currency": 1, "Amount": 5}}},
            {"talent": {"talent": "Health", "value": 0.2, "price": {"Currency": 1, "Amount": 5}}}],
        "commonConfig": [
            {"talentType": "Health", "name": {"id": "talents.health"}, "description": {"id": "talents.health.description"}},
            {"talentType": "CharacterDamage", "name": {"id": "talents.character_damage"}},
            {"talentType": "WeaponsDamage", "name": {"id": "talents.weapons_damage"}},
            {"talentType": "Reward", "name": {"id": "talents.reward"}}]})";

    // The assets must exist before WriteTree, which writes through them.
    void SetUp() override {
        ProgressTest::SetUp();
        assets.emplace();
        WriteTree(Tree);
        PlayerProgress::Load();
        manager = &Engine::Entity::Create("Talents").Add<Talents::TalentsManager>();
    }

    void WriteTree(std::string_view text) const { Write("Parameters/TalentsParameters.json", text); }
    void Write(std::string_view file, std::string_view text) const { assets->Write(file, text); }
    static PlayerProgress& Progress() { return PlayerProgress::Instance(); }
    static void Give(Currencies::ECurrencyType currency, int amount) {
        Progress().CurrenciesData().Add(currency, amount, false);
    }
    /// Stores the purchase straight into the document, as an earlier run would have.
    static void Store(Index index) { Progress().AddPurchasedTalent(Talents::PurchasedNodeData(std::move(index))); }

    Talents::TalentsManager* manager = nullptr;

private:
    // Empty until SetUp fills it, and Write dereferences it unchecked, so no file can be written
    // before that.
    std::optional<TestAssets> assets;
};

}  // namespace Tarvolin::Testing
