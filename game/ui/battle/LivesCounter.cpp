/*
 * Shows a side's lives as a row of heart images and animates the loss of one. SetHealth builds the
 * row and must run before ReduceHealth, which looks for the last full heart in it. No separate
 * count is kept: a heart's sprite is its state. The loss sequence ends by moving on the
 * RoundEndScreen, so the match flow waits for it even when no heart is left.
 */
#include "game/ui/battle/LivesCounter.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GeneralParameters.h"
#include "game/core/Global.h"
#include "game/ui/UIController.h"
#include "game/ui/battle/RoundEndScreen.h"

namespace Tarvolin::UI {

void LivesCounter::Reflect(Engine::Fields& fields) {
    fields.Field("heartOrigin", heartOrigin);
    fields.Field("emptyHeart", emptyHeart);
    fields.Field("nameText", nameText);
    fields.Field("spendLifeSound", spendLifeSound);
}

void LivesCounter::SetHealth(int health) {
    // A second call changes nothing, so neither extra hearts nor a new health value come from
    // calling this again.
    if (!hearts.empty()) return;
    if (!heartOrigin) {
        Engine::Log::Error("LivesCounter", "the counter has no heartOrigin to show the lives with");
        return;
    }
    Engine::Entity& origin = heartOrigin->GetEntity();
    int lives = Global::GeneralParameters().LivesCount();
    for (int i = 0; i < lives; ++i) {
        Engine::Image* heart = heartOrigin.Get();
        // The origin itself serves as heart 0 and only the rest are copies beside it. With 3 lives
        // and a health of 2, hearts 0 and 1 stay full and heart 2 gets the empty sprite.
        if (i > 0) heart = Engine::Templates::Copy(origin, origin.GetTransform().Parent()).Find<Engine::Image>();
        if (i >= health) heart->SetSprite(emptyHeart.Get());
        hearts.emplace_back(heart);
    }
}

void LivesCounter::SetName(const std::string& name) {
    if (nameText) nameText->SetText(name);
}

bool LivesCounter::IsEmpty(const Engine::Image& heart) const { return heart.GetSprite() == emptyHeart.Get(); }

void LivesCounter::ReduceHealth() {
    Engine::Ref<RoundEndScreen> screen;
    if (UIController* ui = Global::UIController()) screen = ui->GetScreen<RoundEndScreen>();
    Engine::Image* heart = nullptr;
    // Walks from the back, so hearts empty from last to first; destroyed hearts are passed over.
    for (auto it = hearts.rbegin(); it != hearts.rend() && !heart; ++it)
        if (*it && !IsEmpty(**it)) heart = it->Get();

    Engine::Sequence sequence = Engine::Sequence::Create(*this);
    sequence.AppendInterval(0.8f);
    if (heart) {
        Engine::Transform& transform = heart->GetTransform();
        Engine::Vector3 scale = transform.LocalScale();
        Engine::Ref<Engine::Image> emptied = heart;
        sequence.Append(Engine::Tween::Scale(transform, scale * 1.35f, 0.6f));
        sequence.AppendCallback([this, emptied] {
            if (emptied) emptied->SetSprite(emptyHeart.Get());
            (void)spendLifeSound.Play();
        });
        sequence.Append(Engine::Tween::Scale(transform, scale, 0.15f).SetEase(Engine::EEase::OutBack));
    } else {
        // Nothing left to empty; the round still moves on at its usual pace.
        Engine::Log::Warning("LivesCounter", "no full heart is left to take");
        // Equals the 0.6 + 0.15 s of the heart's two tweens, so both branches last 0.8 + 0.75 +
        // 1.3 = 2.85 s, which is LossSeconds.
        sequence.AppendInterval(0.75f);
    }
    sequence.AppendInterval(1.3f);
    sequence.AppendCallback([screen] {
        if (screen) screen->Proceed();
    });
}

}  // namespace Tarvolin::UI
