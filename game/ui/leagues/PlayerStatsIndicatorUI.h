#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Fields;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Tarvolin::Leagues::UI {

/// The player's league standing: the current league's badge and title, the player's points and how far they are
/// through the league's points range. Filled once, when created (it lives in windows that are rebuilt after every
/// match). Without a loaded saved document it keeps its authored look; every field is optional.
class PlayerStatsIndicatorUI final : public Engine::Component {
public:
    /// The slider's fill, 0..1: (points - lower) / (upper - lower) of the current league's range, clamped; a range
    /// with no width reads as full.
    [[nodiscard]] static float LeagueProgress(int points, int lower, int upper);

    void OnCreated() override;
    /// "leagueIcon", "leagueText", "pointsText", "slider".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "PlayerStatsIndicatorUI"; }

private:
    Engine::Ref<Engine::Image> leagueIcon;
    Engine::Ref<Engine::Text> leagueText;
    Engine::Ref<Engine::Text> pointsText;
    Engine::Ref<Engine::Slider> slider;
};

}  // namespace Tarvolin::Leagues::UI
