/*
 * Finds newly gained cards by comparing two snapshots of the collection: the constructor stores
 * the ids owned then, and NewCards filters the cards owned now against them.
 */
#include "game/ui/cards/CardUnlockWatch.h"

#include <algorithm>

#include "game/core/Configs/CardConfig.h"
#include "game/core/Global.h"
#include "game/progress/PlayerProgress.h"
#include "game/ui/UIController.h"
#include "game/ui/cards/CardUnlockScreen.h"

namespace Tarvolin::Meta::Cards {

CardUnlockWatch::CardUnlockWatch() {
    // A watch made without PlayerProgress has an empty list, so every card owned later would count
    // as new.
    if (!Progress::PlayerProgress::HasInstance()) return;
    for (const CardConfig* card : Progress::PlayerProgress::Instance().CardsData().GetUnlockedCards())
        ownedBefore.push_back(card->ID());
}

std::vector<const CardConfig*> CardUnlockWatch::NewCards() const {
    std::vector<const CardConfig*> gained;
    if (!Progress::PlayerProgress::HasInstance()) return gained;
    for (const CardConfig* card : Progress::PlayerProgress::Instance().CardsData().GetUnlockedCards())
        if (std::ranges::find(ownedBefore, card->ID()) == ownedBefore.end()) gained.push_back(card);
    return gained;
}

CardUnlockScreen* CardUnlockWatch::ShowNewCards() const {
    std::vector<const CardConfig*> gained = NewCards();
    Tarvolin::UI::UIController* ui = Global::UIController();
    // Checked before ShowScreen, so a draw of nothing but known cards never opens an empty screen.
    if (gained.empty() || !ui) return nullptr;
    CardUnlockScreen* screen = ui->ShowScreen<CardUnlockScreen>();
    if (screen) screen->SetUnlockedCards(gained);
    return screen;
}

}  // namespace Tarvolin::Meta::Cards
