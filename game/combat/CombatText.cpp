/*
 * Shows a floating text over a point of the world and lets it jump and fade. SetInitialPosition
 * stores the point and its camera, and OnFrame projects that point every frame to move the
 * element's own rect. SetText fills the label and starts the jump, which animates the separately
 * referenced root. The lifetime is counted from the first frame and does not depend on the tweens
 * ending.
 */
#include "game/combat/CombatText.h"

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "game/core/EventBus.h"
#include "game/ui/UIExtensions.h"

namespace Tarvolin::UI {
namespace {

constexpr float PopSeconds = 0.35f;
constexpr float FadeOutSeconds = 0.15f;
constexpr Engine::Color HealColor{0, 1, 0, 1};
constexpr Engine::Color CriticalColor{1, 0, 0, 1};

}  // namespace

void CombatText::Reflect(Engine::Fields& fields) {
    fields.Field("root", root);
    fields.Field("text", text);
    fields.Field("yOffset", yOffset);
    fields.Field("destroyDelay", destroyDelay, {0, 60});
}

void CombatText::OnFirstFrame() {
    sceneChangeListener = EventBus::OnSceneChange.Add([this] { Destroy(); });
    // A text that is never given a world point keeps this raised place, because OnFrame then
    // returns early.
    if (auto* rect = Find<Engine::UiRect>()) rect->SetOffset(rect->Offset() + Engine::Vector2{0, yOffset});
    Engine::Destroy(&GetEntity(), destroyDelay);
}

void CombatText::OnFrame() {
    Engine::Camera* view = camera.Get();
    auto* rect = Find<Engine::UiRect>();
    // Once the camera is gone the text stays at its last place instead of being projected through
    // a dead reference.
    if (!initialPosition || !view || !rect) return;
    Engine::Vector3 screen = view->WorldToScreenPoint(*initialPosition);
    rect->SetWorldPosition({screen.x, screen.y + yOffset, 0});
}

void CombatText::SetInitialPosition(Engine::Vector3 position, Engine::Camera& view) {
    initialPosition = position;
    camera = &view;
}

void CombatText::SetText(std::string value, CombatTextType type, bool /*increasedDelay*/) {
    Engine::Text* label = text.Get();
    if (label) {
        label->SetText(std::move(value));
        if (type == CombatTextType::Heal) label->SetColor(HealColor);
        if (type == CombatTextType::Critical) label->SetColor(CriticalColor);
    }
    // The factor applies to the current scale, so an authored 1.5 becomes 3. It comes before
    // ApplyJumpEffect, which starts the pop on the same transform.
    if (Engine::Transform* pop = root.Get(); pop && type == CombatTextType::Critical)
        pop->SetLocalScale(pop->LocalScale() * 2);
    ApplyJumpEffect();
}

void CombatText::ApplyJumpEffect() {
    Engine::Transform* pop = root.Get();
    if (!pop) return;
    Tarvolin::UIExtensions::ScaleAppear(*pop, PopSeconds, nullptr, Engine::EEase::OutBack);
    // The callback holds its own reference rather than `this`, because the text may be destroyed
    // before the jump ends. With the 0.5 s jump and the 0.15 s fade, the label is gone after about
    // 0.65 s.
    Engine::Ref<Engine::Text> label = text;
    Engine::Tween::MoveLocal(*pop, {Engine::Random::Range(-100.f, 100.f), 200, 0}, 0.5f).OnComplete([label] {
        if (Engine::Text* shown = label.Get()) Engine::UiTweens::Fade(*shown, 0, FadeOutSeconds);
    });
}

void CombatText::ApplyEffects(CombatTextType type, bool increasedDelay) {
    Engine::Transform* pop = root.Get();
    Engine::Text* label = text.Get();
    if (!pop || !label) return;
    float size = Engine::Random::Range(1.2f, 1.5f);
    Engine::Transform& textTransform = label->GetTransform();
    textTransform.SetLocalPosition(textTransform.LocalPosition() +
                                   Engine::Vector3{Engine::Random::Range(-20.f, 20.f), 90, 0});
    textTransform.SetLocalRotation(textTransform.LocalRotation() + Engine::Random::Range(-30.f, 30.f));
    // The authored alpha has to be read before it is zeroed, since it is the value the fade-in
    // returns to.
    Engine::Color shown = label->GetColor();
    label->SetColor(shown.WithAlpha(0));
    Engine::UiTweens::Fade(*label, shown.a, FadeOutSeconds);
    pop->SetLocalScale({0, 0, 1});
    // With a random size of 1.2, a critical hit ends at 1.8 * 1.2 * 1.5 = 3.24 and any other text
    // at 1.8.
    float end = (type == CombatTextType::Critical ? 1.8f : 1.f) * size * 1.5f;
    Engine::Tween::Scale(*pop, end, 0.3f).SetEase(Engine::EEase::OutBack);
    // Even the shorter hold outlasts the 0.15 s fade-in and the 0.3 s pop, so the exit starts on a
    // finished entrance.
    float hold = increasedDelay ? 0.9f : 0.45f;
    Engine::UiTweens::Fade(*label, 0, FadeOutSeconds).SetDelay(hold);
    Engine::Tween::Scale(textTransform, 0, 0.2f).SetDelay(hold);
    Engine::Vector3 risen = textTransform.LocalPosition();
    risen.y = 55;
    Engine::Tween::MoveLocal(textTransform, risen, 0.2f).SetDelay(hold);
}

void CombatText::Destroy() { Engine::Destroy(&GetEntity()); }

}  // namespace Tarvolin::UI
