#pragma once
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/Global.h"
#include "game/progress/CardsManager.h"
#include "game/progress/CardsParameters.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIController.h"
#include "game/ui/cards/CardsTabButton.h"
#include "game/ui/cards/CardsTabPanel.h"
#include "game/ui/cards/CollectionCard.h"
#include "game/ui/lobby/LobbyScreen.h"

namespace Tarvolin::Testing {

/// Helpers that bring a new player's collection to a chosen state through the collection's own operations, and
/// open the lobby's cards tab over it. Which cards exist and what they cost come from the authored banks at run
/// time; no test states them.
class CardsTabHelpers {
protected:
    using CardsManager = Meta::Cards::CardsManager;

    static CardsManager& Cards() { return Progress::PlayerProgress::Instance().CardsData(); }
    static int Soft() {
        return Progress::PlayerProgress::Instance().CurrenciesData().GetAmount(Currencies::ECurrencyType::Soft);
    }
    static void SetSoft(int amount) {
        Currencies::CurrencyManager& currencies = Progress::PlayerProgress::Instance().CurrenciesData();
        int now = Soft();
        if (now < amount) currencies.Add(Currencies::ECurrencyType::Soft, amount - now, false);
        else if (now > amount) {
            EXPECT_TRUE(currencies.TrySpend(Currencies::ECurrencyType::Soft, now - amount));
        }
    }
    /// The soft price of raising a card from `level`.
    static int PriceFrom(int level) {
        auto price = Meta::Cards::CardsParameters::Instance()->GetPriceForNextLevel(level + 1);
        EXPECT_TRUE(price);
        return price ? price->Amount : 0;
    }
    /// Owns `cardID` at `level` with `progress` copies, levelled up through the collection.
    static void Own(int cardID, int level, int progress) {
        Cards().GetCard(cardID, 0, false);
        while (Cards().GetCardData(cardID)->Level < level) {
            Cards().GetCard(cardID, Cards().GetCardData(cardID)->Level + 1, false);
            ASSERT_TRUE(Cards().LevelUpCard(cardID));
        }
        Cards().GetCard(cardID, progress, false);
    }
    static int MaxLevel(int cardID) { return CardsManager::GetMaxLevel(cardID).value_or(0); }
    /// Spawn cards of the bank outside the deck, in bank order; at least `count` of them (asserted by the caller).
    static std::vector<int> CardsOutsideTheDeck() {
        std::vector<int> ids;
        for (const Meta::Cards::CardConfig& card : Global::CardsBank().Items())
            if (card.CardType() == Meta::Cards::ECardType::UnitSpawn && !Cards().HasEquippedCard(card.ID()))
                ids.push_back(card.ID());
        return ids;
    }
    /// A spawn card whose unit has at least `levels` levels above its first.
    static int CardWithLevels(int levels) {
        for (const Meta::Cards::CardConfig& card : Global::CardsBank().Items())
            if (card.CardType() == Meta::Cards::ECardType::UnitSpawn && MaxLevel(card.ID()) >= levels) return card.ID();
        ADD_FAILURE() << "no card has " << levels << " levels";
        return 0;
    }

    /// Frames after which a window or a tab panel has faded in and takes the pointer.
    static constexpr int SettleFrames = 40;

    /// Shows the lobby and selects its cards tab; the panel has faded in when this returns.
    template <typename Test>
    static Meta::Cards::CardsTabPanel* OpenCardsTab(Test& test, UI::UIController& ui) {
        UI::LobbyScreen* lobby = ui.ShowScreen<UI::LobbyScreen>();
        if (!lobby) return nullptr;
        test.Frames(SettleFrames);
        auto* tab = lobby->GetEntity().FindBelow<Meta::Cards::CardsTabButton>();
        if (!tab) return nullptr;
        tab->ForceSelect();
        test.Frames(SettleFrames);
        return dynamic_cast<Meta::Cards::CardsTabPanel*>(lobby->ActivePanel());
    }
    static Meta::Cards::CollectionCard* GridCard(const Meta::Cards::CardsTabPanel& panel, int cardID) {
        for (const auto& card : panel.Cards())
            if (card && card->Config() && card->Config()->ID() == cardID) return card.Get();
        return nullptr;
    }
    static bool Shown(const Engine::Entity* entity) { return entity && entity->IsActiveInTree(); }
};

}  // namespace Tarvolin::Testing
