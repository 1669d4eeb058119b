#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/UIScreenBase.h"

namespace Engine {
class Animator;
class Camera;
class Fields;
class Image;
class Text;
class UiRect;
}  // namespace Engine

namespace Tarvolin::UI {

class UITrail;

/// The tutorial's hint popup: an arrow that follows a target, a text, a dimming shadow, and a hand that demonstrates
/// a drag in a loop, with a ring at its start and a trail behind it. Offsets and positions are canvas units.
///
/// Expected layout: the window stretched over the canvas; the ring (`circle`) and the hand's parent stretched over
/// the window, so an offset at their centre is a position from the canvas's centre; the hand
/// (`handPointer`) and the `trail` children of that parent, the trail first (under the hand).
class HintScreen final : public UIScreenBase {
public:
    static constexpr std::string_view ClassName = "HintScreen";
    /// Seconds the arrow takes to grow in.
    static constexpr float AppearingSpeed = 0.2f;
    /// One pass of the drag demonstration, in game seconds: the hand waits, moves, waits, hides, and starts again.
    static constexpr float SlideMoveStart = 0.7f;
    static constexpr float SlideMoveSeconds = 0.7f;
    static constexpr float SlideHideAt = 2.0f;
    static constexpr float SlideLoopSeconds = 2.5f;

    /// Points the arrow at `target` (an interface element, or a world entity seen through the main camera) from now
    /// on, every frame, shifted by `offset`; grows the arrow in and, when `angle` is not 0, turns it to that many
    /// degrees. The arrow becomes visible.
    void SetTarget(Engine::Entity& target, Engine::Vector2 offset, float angle);
    /// Shows the text area with `text`.
    void SetText(const std::string& text);
    void ToggleArrowVisibility(bool isVisible);
    void ToggleShadowVisibility(bool isVisible);
    /// Moves the text area by `offset`.
    void SetTextOffset(Engine::Vector2 offset);
    /// The arrow's own rotation, degrees.
    void SetPointerAngle(float angle);
    /// Puts the text area back where it was authored, hanging from its top edge.
    void AttachTextToDefaultPosition();
    /// Meant to make the text follow the arrow, hanging at `anchorY` of its height; only the pivot changes for now
    /// (logged once while attached).
    void AttachTextToPointer(float anchorY);
    /// Loops the drag demonstration between two viewport points (0..1 from the bottom-left), on game time, until
    /// the hint is destroyed or another demonstration starts.
    void SlidePointer(Engine::Vector2 startViewport, Engine::Vector2 endViewport);
    /// The same between where two world entities are seen through the main camera; the trail is not cleared.
    void SlidePointer(const Engine::Entity& from, const Engine::Entity& to);

    /// What the arrow points at; null when it points at nothing (or that was destroyed).
    [[nodiscard]] const Engine::Entity* Target() const { return target.Get(); }
    /// Where the running drag demonstration ends, as a viewport point (0..1 from the bottom-left); empty when none
    /// runs.
    [[nodiscard]] std::optional<Engine::Vector2> SlideEndViewport() const { return slideEndViewport; }

    /// Records the text area's position and hides the text, the shadow, the hand and the ring.
    void OnCreated() override;
    void OnAfterFrame() override;
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    void PlaceArrow();
    void StartSlide(Engine::Vector2 from, Engine::Vector2 to, bool clearTrail);
    void SetHandShown(bool shown, bool clearTrail) const;

    Engine::Ref<Engine::Image> shadowImage;
    Engine::Ref<Engine::UiRect> textRoot;
    Engine::Ref<Engine::Text> hintText;
    Engine::Ref<Engine::UiRect> arrow;
    Engine::Ref<Engine::UiRect> circle;
    Engine::Ref<Engine::Animator> pointerAnimator;
    Engine::Ref<Engine::UiRect> handPointer;
    Engine::Ref<UITrail> trail;

    Engine::Vector2 defaultTextPosition;
    Engine::Ref<Engine::Entity> target;
    Engine::Vector2 targetOffset;
    Engine::Ref<Engine::Camera> mainCamera;
    bool textAttachedToPointer = false;
    bool attachmentReported = false;
    Engine::TweenHandle slide;
    std::optional<Engine::Vector2> slideEndViewport;
};

}  // namespace Tarvolin::UI
