#pragma once
#include <string_view>
#include <vector>

#include "game/core/Configs/ChestID.h"
#include "game/core/StaticParameterAsset.h"

namespace Engine {
class Fields;
}

namespace Tarvolin::Meta::Chests {

/// The chests' tuning ("Parameters/ChestsParameters"): the chests a player receives first, whatever a reward names.
class ChestsParameters : public StaticParameterAsset<ChestsParameters> {
public:
    static constexpr std::string_view AssetName = "ChestsParameters";

    /// Chest n received (from 0) is entry n while there is one.
    [[nodiscard]] const std::vector<ChestID>& PredefinedChests() const { return predefinedChests; }

    /// "predefinedChests".
    void Reflect(Engine::Fields& fields);

private:
    std::vector<ChestID> predefinedChests;
};

}  // namespace Tarvolin::Meta::Chests
