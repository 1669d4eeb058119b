/*
 * Runs the card collection and the deck: cards enter as owned entries, gather copies in Progress
 * and spend them to gain levels. The owned cards, the deck slots and the history of equipped cards
 * are separate lists linked only by card identifier, so a slot can name a card that is not owned.
 * A card's highest level comes from its unit kind, reached through CardsBank, while the copies and
 * price of a level come from CardsParameters. TryUpgradeCard is the paid path: it checks with
 * CanLevelUpCard, spends, then calls LevelUpCard. Where a method raises an event, the lists are
 * already updated.
 */
#include "game/progress/CardsManager.h"

#include <algorithm>

#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "game/core/Extensions.h"
#include "game/core/Configs/CardConfig.h"
#include "game/core/Configs/CardsBank.h"
#include "game/core/Configs/UnitConfig.h"
#include "game/core/Global.h"
#include "game/progress/CardsParameters.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::Meta::Cards {
namespace {
constexpr const char* cardsManagerLog = "CardsManager";
}  // namespace

void CardsManager::CardData::Reflect(Engine::Fields& fields) {
    fields.Field("ID", ID);
    fields.Field("Level", Level);
    fields.Field("Progress", Progress);
}

const CardsManager::CardData* CardsManager::GetCardData(int cardId) const {
    auto found = std::ranges::find(unlockedCards, cardId, &CardData::ID);
    return found == unlockedCards.end() ? nullptr : &*found;
}

void CardsManager::CheckForDefaultDeck() {
    const CardsParameters* parameters = CardsParameters::Instance();
    if (!parameters) {
        Engine::Log::Error("CardsManager", "there is no CardsParameters: the deck is left as it is");
        return;
    }
    const std::vector<CardID>& defaults = parameters->DefaultDeck();
    // Only the lengths are compared, so a deck of the right length stays even when its cards
    // differ from the defaults.
    if (deck.size() == defaults.size()) return;
    deck.clear();
    // All slots are filled first because EquipCard throws for a slot at or beyond the deck's size;
    // on an empty deck even slot 0 would be refused.
    for (const CardID& card : defaults) deck.push_back(card.ID());
    for (size_t slot = 0; slot < defaults.size(); ++slot) {
        // An amount of 0 leaves the level and copies of an owned card alone and adds a missing one
        // at level 0, without touching the collected count.
        GetCard(defaults[slot].ID(), 0, false);
        EquipCard(defaults[slot].ID(), static_cast<int>(slot));
    }
}

void CardsManager::EquipCard(int cardID, int slot) {
    if (slot < 0 || slot >= static_cast<int>(deck.size()))
        throw std::out_of_range(fmt::format("slot: {} is outside the deck of {} slots", slot, deck.size()));
    if (!Global::CardsBank().GetItem(cardID)) {
        Engine::Log::Error("CardsManager", fmt::format("card {} is not in CardsBank: it is not put in slot {}", cardID,
                                                       slot));
        return;
    }
    // Only this slot is written; if the card also sits in another slot, it stays there too.
    deck[slot] = cardID;
    if (std::ranges::find(equippedCardsIDs, cardID) == equippedCardsIDs.end()) equippedCardsIDs.push_back(cardID);
    owner.MarkChanged();
    OnItemInSlotChange.Raise(slot);
}

void CardsManager::GetCard(int cardID, int amount, bool incrementCollectedCardsCount) {
    if (incrementCollectedCardsCount) owner.IncrementCollectedCardsCount(1);
    auto owned = std::ranges::find(unlockedCards, cardID, &CardData::ID);
    if (owned == unlockedCards.end()) {
        // The whole amount becomes progress, so a first grant of 3 copies stores 3. GetNewCards
        // differs: there the unlocking copy is not counted.
        unlockedCards.emplace_back(cardID, 0, amount);
    } else {
        const CardConfig* card = Global::CardsBank().GetItem(cardID);
        const Gameplay::Units::UnitConfig* unit = card ? card->UnitID().Item() : nullptr;
        // Without a unit kind there is no level limit to compare with, so progress stays as it is;
        // the document is still marked and the event still raised.
        if (!unit)
            Engine::Log::Error("CardsManager", fmt::format("card {} names no unit kind of UnitsBank: its copies are "
                                                           "not counted",
                                                           cardID));
        else if (owned->Level < unit->MaxLevel())
            owned->Progress += amount;
    }
    owner.MarkChanged();
    OnCardDataChanged.Raise(cardID);
}

// Levels are 0-based, so a deck of newly unlocked cards sums to 0; levels 2 and 1 plus a card not
// owned give 3.
int CardsManager::GetSummaryCardsLevelInDeck() const {
    int sum = 0;
    for (int id : deck)
        if (const CardData* owned = GetCardData(id)) sum += owned->Level;
    return sum;
}

std::vector<const CardConfig*> CardsManager::GetUnlockedCards() const {
    std::vector<const CardConfig*> cards;
    for (const CardData& owned : unlockedCards) {
        if (const CardConfig* card = Global::CardsBank().GetItem(owned.ID)) cards.push_back(card);
        else Engine::Log::Error(cardsManagerLog, fmt::format("owned card {} is not in CardsBank: it is not shown", owned.ID));
    }
    return cards;
}

bool CardsManager::HasEquippedCard(int cardID) const { return std::ranges::find(deck, cardID) != deck.end(); }

bool CardsManager::WasCardEquipped(int cardID) const {
    return std::ranges::find(equippedCardsIDs, cardID) != equippedCardsIDs.end();
}

std::optional<int> CardsManager::GetMaxLevel(int cardID) {
    const CardConfig* card = Global::CardsBank().GetItem(cardID);
    const Gameplay::Units::UnitConfig* unit = card ? card->UnitID().Item() : nullptr;
    if (!unit) {
        Engine::Log::Error(cardsManagerLog, fmt::format("card {} {}: it has no highest level", cardID,
                                                  card ? "names no unit kind of UnitsBank" : "is not in CardsBank"));
        return std::nullopt;
    }
    return std::max(0, unit->MaxLevel());
}

std::vector<int> CardsManager::GetAvailableCardIDs() const {
    std::vector<int> available;
    for (const CardConfig& card : Global::CardsBank().Items()) {
        if (card.CardType() != ECardType::UnitSpawn) continue;
        const CardData* owned = GetCardData(card.ID());
        if (!owned) {
            available.push_back(card.ID());
            continue;
        }
        std::optional<int> maxLevel = GetMaxLevel(card.ID());
        // An owned card whose highest level cannot be found is left out, since nothing shows that
        // another copy would be of use.
        if (maxLevel && owned->Level < *maxLevel) available.push_back(card.ID());
    }
    return available;
}

std::optional<int> CardsManager::GetCardToUnlock() const {
    std::vector<int> available = GetAvailableCardIDs();
    const int* drawn = Extensions::GetRandom(available);
    // The identifier is copied into the result because the list it was drawn from ends with this
    // call.
    return drawn ? std::optional<int>(*drawn) : std::nullopt;
}

int CardsManager::GetNewCards(int count) {
    std::vector<int> drawn;
    int given = 0;
    for (; given < count; ++given) {
        // The choice is worked out afresh for each draw, because a draw can change it: a card
        // whose highest level is 0 is available until it is unlocked, then no longer.
        std::optional<int> id = GetCardToUnlock();
        if (!id) {
            Engine::Log::Warning(cardsManagerLog, fmt::format("no card is left to draw: {} of {} cards were given", given,
                                                        count));
            break;
        }
        auto owned = std::ranges::find(unlockedCards, *id, &CardData::ID);
        // The copy that unlocks a card is the card itself, not progress towards its next level.
        if (owned == unlockedCards.end()) unlockedCards.emplace_back(*id, 0, 0);
        else ++owned->Progress;
        owner.IncrementCollectedCardsCount(1);
        // Each card is noted once for the events: draws of 4, 7 and 4 raise events for 4 and 7,
        // yet return 3.
        if (std::ranges::find(drawn, *id) == drawn.end()) drawn.push_back(*id);
    }
    owner.MarkChanged();
    // Raised after the last draw, so handlers see the final collection and cannot disturb the loop
    // that changes it.
    for (int id : drawn) OnCardDataChanged.Raise(id);
    return given;
}

bool CardsManager::HasCopiesForNextLevel(int cardID) const {
    const CardData* owned = GetCardData(cardID);
    if (!owned) return false;
    std::optional<int> maxLevel = GetMaxLevel(cardID);
    // A negative stored level is read as 0 here, matching the correction LevelUpCard makes before
    // it spends copies.
    int level = std::max(0, owned->Level);
    return maxLevel && level < *maxLevel && owned->Progress >= CardsParameters::GetStackValueForNextLevel(level);
}

bool CardsManager::CanLevelUpCard(int cardID) const {
    if (!HasCopiesForNextLevel(cardID)) return false;
    const CardsParameters* parameters = CardsParameters::Instance();
    if (!parameters) return false;
    // The price is looked up by the level to be reached, the copies by the current one: a card at
    // level 2 needs GetStackValueForNextLevel(2) copies and the price for 3. GetCardData cannot be
    // null after the check above.
    auto price = parameters->GetPriceForNextLevel(std::max(0, GetCardData(cardID)->Level) + 1);
    return price && owner.CurrenciesData().GetAmount(price->Currency) >= price->Amount;
}

bool CardsManager::CanLevelUpAnyCard() const {
    return std::ranges::any_of(unlockedCards, [this](const CardData& card) { return CanLevelUpCard(card.ID); });
}

bool CardsManager::LevelUpCard(int cardID) {
    auto owned = std::ranges::find(unlockedCards, cardID, &CardData::ID);
    // The end iterator is tested first, and a card not owned gets no highest level, so the check
    // below returns before `owned` is dereferenced.
    std::optional<int> maxLevel = owned == unlockedCards.end() ? std::nullopt : GetMaxLevel(cardID);
    if (!maxLevel || !HasCopiesForNextLevel(cardID)) {
        Engine::Log::Warning(cardsManagerLog, fmt::format("card {} cannot go up a level: it is not owned, at its highest "
                                                    "level or short of copies",
                                                    cardID));
        return false;
    }
    // Corrected before the subtraction, so the copies taken are those HasCopiesForNextLevel
    // compared with.
    if (owned->Level < 0) {
        Engine::Log::Warning(cardsManagerLog, fmt::format("card {} is stored at level {}, below 0: it is read as 0", cardID,
                                                    owned->Level));
        owned->Level = 0;
    }
    int top = *maxLevel;
    // Surplus copies carry over: with 12 held and 10 needed, 2 remain. The check above keeps the
    // result from going below 0.
    owned->Progress -= CardsParameters::GetStackValueForNextLevel(owned->Level);
    ++owned->Level;
    // Copies have no further use at the highest level, so the remainder is cleared.
    if (owned->Level >= top) {
        owned->Level = top;
        owned->Progress = 0;
    }
    owner.MarkChanged();
    OnCardDataChanged.Raise(cardID);
    return true;
}

bool CardsManager::TryUpgradeCard(int cardID) {
    if (!CanLevelUpCard(cardID)) return false;
    // CanLevelUpCard has already found the parameters, the owned entry and this same price, so
    // none of them is tested again.
    auto price = CardsParameters::Instance()->GetPriceForNextLevel(std::max(0, GetCardData(cardID)->Level) + 1);
    // Payment comes after the copy and level checks, so a card that cannot rise costs nothing, and
    // a refused payment leaves its level and copies unchanged.
    if (!owner.CurrenciesData().TrySpend(price->Currency, price->Amount)) return false;
    return LevelUpCard(cardID);
}

// Raises no OnCardDataChanged, so whatever listens to that event is not told of the added cards.
void CardsManager::UnlockAllCards() {
    Engine::Log::Info(cardsManagerLog, "Debug unlocking all cards");
    for (const CardConfig& card : Global::CardsBank().Items())
        if (card.CardType() == ECardType::UnitSpawn && !IsCardUnlocked(card.ID()))
            unlockedCards.emplace_back(card.ID(), 0, 0);
    owner.MarkChanged();
}

// The equipped history is stored in its own right because it cannot be rebuilt from the deck,
// which forgets a card once its slot is overwritten.
void CardsManager::Reflect(Engine::Fields& fields) {
    fields.Field("unlockedCards", unlockedCards);
    fields.Field("deck", deck);
    fields.Field("equippedCardsIDs", equippedCardsIDs);
}

}  // namespace Tarvolin::Meta::Cards
