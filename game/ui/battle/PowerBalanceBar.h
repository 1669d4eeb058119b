#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace Engine {
class Fields;
class Image;
class UiGroup;
class UiRect;
}  // namespace Engine

namespace GameAssets::Scripts::UI {

/// A live bar of the two armies' remaining strength on the battle overlay: the player's share of the health of all
/// units on the field, measured every updateInterval seconds of game time and followed smoothly by the fill and by
/// a pointer riding on the fill's edge. Invisible until a fight starts (EventBus::GameStarted).
class PowerBalanceBar final : public Engine::Component {
public:
    /// Seconds the bar takes to fade in.
    static constexpr float ShowSeconds = 0.5f;

    /// The player's share of the units' health now: each side's units add their health, a unit below 0 adding 0;
    /// nothing when neither side has any, so a bar keeps its share between armies.
    [[nodiscard]] static std::optional<float> MeasurePlayerShare();

    /// The share the fill moves toward, 0 to 1 (0.5 until the first units are measured).
    [[nodiscard]] float Progress() const { return progress; }
    /// The share the fill shows now, 0 to 1.
    [[nodiscard]] float Fill() const { return fill; }

    /// Fades the bar in over ShowSeconds.
    void Show();

    void AddRequiredComponents(Engine::Entity& entity) override;
    /// Invisible until shown.
    void OnCreated() override;
    /// Measures the bar, places the fill and pointer at an even share and starts measuring.
    void OnFirstFrame() override;
    /// Moves the fill toward the measured share by updateSpeed × frame time of the way (all of it at most).
    void OnFrame() override;
    /// "playerFill", "pointer", "updateInterval" (seconds, 0.02 to 10), "updateSpeed" (0 to 100).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "PowerBalanceBar"; }

private:
    [[nodiscard]] Engine::Routine MeasureLoop();
    void SetFill(float value);

    Engine::Ref<Engine::Image> playerFill;
    Engine::Ref<Engine::UiRect> pointer;
    float updateInterval = 0.1f;
    float updateSpeed = 0.1f;
    float barSize = 0;
    float progress = 0.5f;
    float fill = 0.5f;
    Engine::Ref<Engine::UiGroup> canvasGroup;
    Engine::Subscription gameStartedSubscription;
};

}  // namespace GameAssets::Scripts::UI
