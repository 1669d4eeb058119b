/*
 * Checks that the names listed by SkirmishKinds agree with the game's data. For each kind it
 * follows the chain from name to identifier, bank item, template and finally the Unit component on
 * a copied entity, whose type name must equal the name it began with. A separate test covers names
 * that match no kind.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "game/GameComponentTypes.h"
#include "game/combat/Unit.h"
#include "game/core/Configs/UnitConfig.h"
#include "game/core/Configs/UnitID.h"
#include "game/debug/SkirmishKinds.h"
#include "tests/game/core/GameCoreTest.h"
#include "tests/support/CaseName.h"

using Tarvolin::Debug::SkirmishKinds;

namespace {

class SkirmishKindsTest : public Tarvolin::Testing::GameCoreTest,
                          public ::testing::WithParamInterface<Tarvolin::Debug::SkirmishKind> {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        // Has to precede the copy below, which creates components by their registered types.
        Tarvolin::GameComponentTypes::Register();
    }
};

TEST_P(SkirmishKindsTest, EachNamedKindIsABankItemWhoseTemplateCarriesThatClass) {
    auto id = SkirmishKinds::Find(GetParam().name);
    // Each link is asserted because the next line dereferences it.
    ASSERT_TRUE(id);
    const Tarvolin::Gameplay::Units::UnitConfig* config = Tarvolin::Gameplay::Units::UnitID(*id).Item();
    ASSERT_NE(config, nullptr);
    std::shared_ptr<Engine::Template> source = config->Template().Get();
    ASSERT_NE(source, nullptr);
    auto* unit = Engine::Templates::Copy(*source).Find<Tarvolin::Gameplay::Units::Unit>();
    ASSERT_NE(unit, nullptr);
    // Compared as string views, so the text counts and not the pointers.
    EXPECT_EQ(std::string_view(unit->TypeName()), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SkirmishKindsTest,
                         ::testing::ValuesIn(SkirmishKinds::All().begin(), SkirmishKinds::All().end()),
                         Tarvolin::Testing::ByName{});

TEST(SkirmishKindsNames, AnUnknownNameIsNoKind) {
    EXPECT_FALSE(SkirmishKinds::Find("Dragon"));
    EXPECT_FALSE(SkirmishKinds::Find("archer"));  // class names are exact
}

}  // namespace
