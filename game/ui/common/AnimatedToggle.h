#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class Fields;
class Image;
class UiRect;
}  // namespace Engine

namespace Tarvolin::UI {

/// An on/off switch with a knob that slides between two x positions (canvas units) and a filled image that fills
/// when on. The knob's off position is its x when created. A derived switch (sound, vibration) says what it starts
/// as and listens to OnStateChange; animations run on real time, so the switch works while the game is paused.
class AnimatedToggle : public Engine::Component {
public:
    /// Raised with the new state when an animated change starts (never by an instant one).
    Engine::Event<bool> OnStateChange;

    [[nodiscard]] bool IsOn() const { return isOn; }
    /// Stops the knob's and the fill's running animations, then puts them at the state's place: at once and silently
    /// when `instant`, else over moveDuration with OnStateChange raised as it starts.
    void ChangeState(bool active, bool instant);
    /// Flips the state, animated. An entry point for a click binding.
    void Click() { ChangeState(!isOn, false); }

    void OnCreated() override;
    /// Lets the derived switch subscribe, then takes its initial state at once.
    void OnFirstFrame() override;
    void Reflect(Engine::Fields& fields) override;

protected:
    virtual void SubscribeOnStateChange() = 0;
    [[nodiscard]] virtual bool GetInitialState() = 0;

private:
    Engine::Ref<Engine::UiRect> knobTransform;
    float knobRightPosition = 0;
    Engine::Ref<Engine::Image> fill;
    float moveDuration = 0.15f;

    float knobLeftPosition = 0;
    bool isOn = false;
};

}  // namespace Tarvolin::UI
