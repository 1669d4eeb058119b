/*
 * Works out what a chest yields, either its fixed list or a fresh roll of its random rules, and
 * how likely it is to be drawn, by comparing its weight with the whole bank's.
 */
#include "game/progress/ChestConfig.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "game/core/Configs/ChestsBank.h"

namespace Tarvolin::Meta::Chests {

std::string ChestConfig::Chance() const {
    const ChestsBank* bank = ChestsBank::Instance();
    // Summed in 64 bits so that many large int weights cannot overflow. Weights 1, 3 and -2 total
    // 4: the first chest shows 25.00% and the negative one 0.00%.
    int64_t total = 0;
    if (bank)
        for (const ChestConfig& chest : bank->Items()) total += std::max(0, chest.probabilityWeight);
    // Also covers a missing bank, and keeps the division below from having a zero divisor.
    if (total == 0) return "0%";
    return fmt::format("{:.2f}%", 100.0 * std::max(0, probabilityWeight) / static_cast<double>(total));
}

std::vector<Rewards::Reward> ChestConfig::GetRandomRewards() const {
    return Rewards::RandomReward::Expand(randomRewards);
}

std::vector<Rewards::Reward> ChestConfig::GetContents() const {
    return predefinedRewards ? rewards : GetRandomRewards();
}

void ChestConfig::Reflect(Engine::Fields& fields) {
    DataBankItem::Reflect(fields);
    fields.Field("chestName", chestName);
    fields.Field("icon", icon);
    fields.Field("openedIcon", openedIcon);
    fields.Field("secondsToOpen", secondsToOpen);
    fields.Field("predefinedRewards", predefinedRewards);
    fields.Field("rewards", rewards);
    fields.Field("randomRewards", randomRewards);
    fields.Field("probabilityWeight", probabilityWeight);
}

}  // namespace Tarvolin::Meta::Chests
