#include <gtest/gtest.h>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Entity.h"
#include "game/progress/CurrencyManager.h"
#include "game/progress/PlayerProgress.h"
#include "game/talents/TalentsManager.h"
#include "game/ui/lobby/LobbyScreen.h"
#include "game/ui/talents/TalentNode.h"
#include "game/ui/talents/TalentPurchaseLabel.h"
#include "game/ui/talents/TalentsTree.h"
#include "tests/game/ui/OffscreenUiTest.h"

namespace Tarvolin::Testing {
namespace {
using Currencies::ECurrencyType;

class BlessingsTabScreenshotTest : public OffscreenUiTest {};

TEST_F(BlessingsTabScreenshotTest, TheTreeAndAnOpenPurchaseLabelDrawWithoutAComplaint) {
    Engine::Entity::Create("Talents").Add<Talents::TalentsManager>();
    Progress::PlayerProgress& progress = Progress::PlayerProgress::Instance();
    progress.CurrenciesData().Add(ECurrencyType::Soft, 5000, false);
    // The first node and the first talent of the first fork's first branch: whatever the authored tree is, the
    // view then shows bought, open, locked-out and locked nodes together.
    progress.AddPurchasedTalent(Talents::PurchasedNodeData({0, -1, -1}));
    UI::LobbyScreen* lobby = ui->ShowScreen<UI::LobbyScreen>();
    ASSERT_NE(lobby, nullptr);
    RealSeconds(0.5f);
    lobby->ShowPanel(Engine::TemplateRef("Templates/UI/Lobby/Panels/BlessingsPanel"));
    RealSeconds(0.6f);
    auto* tree = lobby->GetEntity().FindBelow<Talents::TalentsTree>();
    ASSERT_NE(tree, nullptr);
    ASSERT_GT(tree->TreeNodes().size(), 1u);
    Shoot("blessings.png");

    // The secondary tree's open node: it stands at the side, where its label must be pushed inwards.
    Talents::TalentNode* open = nullptr;
    for (Talents::TalentNode* node : tree->GetEntity().FindAllBelow<Talents::TalentNode>())
        if (node->IsSecondaryTreeNode() && node->NodeState() == Talents::TalentNode::State::Available) open = node;
    ASSERT_NE(open, nullptr);
    open->Click();
    RealSeconds(0.5f);
    ASSERT_NE(open->PurchaseLabel(), nullptr);
    Shoot("blessings-label.png");
    for (const Engine::LogRecord& record : Logged())
        EXPECT_LT(record.level, Engine::ELogLevel::Warning) << record.source << ": " << record.message;
}

}  // namespace
}  // namespace Tarvolin::Testing
