#pragma once
#include <string_view>

#include "game/core/StaticParameterAsset.h"

namespace Engine {
class Fields;
}

namespace Tarvolin::Autoplay {

/// How the scripted player behaves ("Parameters/AutoplayParameters"): how long it looks at a window before it acts,
/// and the greedy policy's preferences. Scores are compared with each other only, so their scale is free.
class AutoplayParameters : public StaticParameterAsset<AutoplayParameters> {
public:
    static constexpr std::string_view AssetName = "AutoplayParameters";

    /// Seconds of game time the player looks at a steady screen before it acts: a draw between the two.
    [[nodiscard]] float MinThinkSeconds() const { return minThinkSeconds; }
    [[nodiscard]] float MaxThinkSeconds() const { return maxThinkSeconds; }
    /// Seconds of game time the player stays in the lobby before it starts the next match, as a person looks
    /// around between matches.
    [[nodiscard]] float LobbySeconds() const { return lobbySeconds; }
    /// Frames a drag takes from the card to the placement area.
    [[nodiscard]] int DragFrames() const { return dragFrames; }

    /// Greedy scores: a spawn card per unit it brings; a doubler and a unit upgrade per unit of that kind the
    /// player holds; a building upgrade as it is; a plain button (the play button, a cancel) as it is.
    [[nodiscard]] float SpawnPerUnit() const { return spawnPerUnit; }
    [[nodiscard]] float DoublerPerHeldUnit() const { return doublerPerHeldUnit; }
    [[nodiscard]] float UpgradePerHeldUnit() const { return upgradePerHeldUnit; }
    [[nodiscard]] float ConstructionUpgrade() const { return constructionUpgrade; }
    [[nodiscard]] float Button() const { return button; }

    void Reflect(Engine::Fields& fields);

private:
    float minThinkSeconds = 0.3f;
    float maxThinkSeconds = 1;
    float lobbySeconds = 1;
    int dragFrames = 12;
    float spawnPerUnit = 1;
    float doublerPerHeldUnit = 1;
    float upgradePerHeldUnit = 1;
    float constructionUpgrade = 1;
    float button = 0;
};

}  // namespace Tarvolin::Autoplay
