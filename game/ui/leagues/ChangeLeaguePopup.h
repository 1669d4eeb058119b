#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/routines/Routine.h"
#include "game/ui/leagues/LeagueResultPopup.h"

namespace Engine {
class Button;
class Entity;
class Fields;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Tarvolin::Leagues::UI {

/// After a promotion: the previous league's badge shrinks away and the new league's grows in its place, then the
/// player may tap on. Runs on game time.
class ChangeLeaguePopup final : public LeagueResultPopup {
public:
    static constexpr std::string_view ClassName = "ChangeLeaguePopup";
    /// Seconds before the badge turns, of the badge's shrinking and of its growing.
    static constexpr float FirstPause = 1.5f;
    static constexpr float BadgeSeconds = 0.5f;
    /// Seconds from the start of the shrinking to the tap text, and of the tap text's and extras' growing.
    static constexpr float TapDelay = 1.5f;
    static constexpr float AppearSeconds = 0.35f;

    void OnCreated() override;
    /// Shows the previous league and starts the change.
    void OnFirstFrame() override;
    /// "leagueRoot", "leagueImage", "newLeagueText", "currentLeagueText", "leagueText", "tapToContinueText",
    /// "continueButton", "additionalObjects".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    Engine::Routine Change();
    /// The badge shows league `number` (1-based).
    void ShowLeague(int number);

    Engine::Ref<Engine::Entity> leagueRoot;
    Engine::Ref<Engine::Image> leagueImage;
    Engine::Ref<Engine::Text> newLeagueText;
    Engine::Ref<Engine::Text> currentLeagueText;
    Engine::Ref<Engine::Text> leagueText;
    Engine::Ref<Engine::Text> tapToContinueText;
    Engine::Ref<Engine::Button> continueButton;
    std::vector<Engine::Ref<Engine::Entity>> additionalObjects;
    Engine::Subscription continueSubscription;
};

}  // namespace Tarvolin::Leagues::UI
