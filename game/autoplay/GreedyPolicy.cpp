/*
 * Rates each choice from authored weights and the player's remembered units, then draws among the
 * highest rated. Score is pure arithmetic on one choice; Choose makes a single pass and collects
 * the indices that tie for best.
 */
#include "game/autoplay/GreedyPolicy.h"

#include "game/autoplay/AutoplayParameters.h"
#include "game/autoplay/PlayerMemory.h"
#include "game/autoplay/PlayerRandom.h"

namespace Tarvolin::Autoplay {

float GreedyPolicy::Score(const Choice& choice, const PlayerMemory& memory) const {
    using Meta::Cards::ECardType;
    if (!choice.card) return parameters.Button();
    const CardFace& card = *choice.card;
    switch (card.type) {
        case ECardType::UnitSpawn: return parameters.SpawnPerUnit() * float(card.unitsCount);
        // With a weight of 1 and 8 remembered units this scores 8, beating a spawn card of 5
        // units; a kind never taken scores 0.
        case ECardType::UnitDoubler: return parameters.DoublerPerHeldUnit() * float(memory.UnitsOf(card.unitID));
        case ECardType::UnitUpgrade: return parameters.UpgradePerHeldUnit() * float(memory.UnitsOf(card.unitID));
        case ECardType::ConstructionUpgrade: return parameters.ConstructionUpgrade();
    }
    return parameters.Button();
}

size_t GreedyPolicy::Choose(const std::vector<Choice>& choices, const PlayerMemory& memory,
                            PlayerRandom& random) const {
    std::vector<size_t> best;
    float bestScore = 0;
    for (size_t i = 0; i < choices.size(); ++i) {
        float score = Score(choices[i], memory);
        // The empty check admits the first choice whatever its score, so negative scores work too.
        if (best.empty() || score > bestScore) {
            best.assign(1, i);
            bestScore = score;
        } else if (score == bestScore) {
            best.push_back(i);
        }
    }
    // Needs at least one choice, as best would otherwise have nothing to index.
    return best[size_t(random.Index(int(best.size())))];
}

}  // namespace Tarvolin::Autoplay
