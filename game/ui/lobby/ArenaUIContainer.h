#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "game/core/LocalizationID.h"

namespace Engine {
class Entity;
class Fields;
class Image;
class Slider;
class Text;
}  // namespace Engine
namespace Tarvolin::Levels {
class LevelConfig;
}

namespace Tarvolin::UI {

/// One arena's card in the lobby carousel: its name and colour, the points a win gives and a defeat takes, its
/// progress, the range of its win rewards, and whether it is locked or completed. A card whose arena's completion
/// rewards can be claimed opens ArenaCompletedPopup. Needs the loaded PlayerProgress.
class ArenaUIContainer : public Engine::Component {
public:
    /// 0-based.
    [[nodiscard]] int ArenaLevel() const { return arenaLevel; }

    /// Fills the card for arena `level` from `config`.
    void Initialize(int level, const Levels::LevelConfig& config);
    /// Hides the rewards area and shows the complete mark.
    void SetAsCompleted();

    void OnFirstFrame() override;
    /// "background", "arenaText", "arenaTextID", "lockedState", "levelCompleteMark", "winPointsText",
    /// "defeatPointsText", "progressText", "progressSlider", "rewardsRoot", "currencyRewardText", "cardsRewardText".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "ArenaUIContainer"; }

private:
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Text> arenaText;
    LocalizationID arenaTextID;
    Engine::Ref<Engine::Entity> lockedState;
    Engine::Ref<Engine::Entity> levelCompleteMark;
    Engine::Ref<Engine::Text> winPointsText;
    Engine::Ref<Engine::Text> defeatPointsText;
    Engine::Ref<Engine::Text> progressText;
    Engine::Ref<Engine::Slider> progressSlider;
    Engine::Ref<Engine::Entity> rewardsRoot;
    Engine::Ref<Engine::Text> currencyRewardText;
    Engine::Ref<Engine::Text> cardsRewardText;

    int arenaLevel = 0;
    Engine::Subscription unlockSubscription;
};

}  // namespace Tarvolin::UI
