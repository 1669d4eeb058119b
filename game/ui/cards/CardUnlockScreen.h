#pragma once
#include <string_view>
#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/UIScreenBase.h"

namespace Engine {
class Button;
class Fields;
class UiRect;
}  // namespace Engine

namespace Tarvolin::Meta::Cards {

class CardConfig;

/// Presents cards the player has just gained for the first time: each as a still collection card, scaling in one
/// after another, then the continue button, which closes the screen. Real time throughout.
class CardUnlockScreen final : public Tarvolin::UI::UIScreenBase {
public:
    static constexpr std::string_view ClassName = "CardUnlockScreen";
    static constexpr float FirstCardDelay = 0.5f;
    static constexpr float CardInterval = 0.15f;
    static constexpr float CardScaleSeconds = 0.35f;

    [[nodiscard]] Engine::Button* ContinueButton() const { return continueButton.Get(); }
    /// The cards shown, in order.
    [[nodiscard]] const std::vector<const CardConfig*>& UnlockedCards() const { return unlockedCards; }

    /// Shows `cards` in order: card i scales in after FirstCardDelay + CardInterval × i seconds, the continue button
    /// after (count + 1) × CardInterval + FirstCardDelay.
    void SetUnlockedCards(const std::vector<const CardConfig*>& cards);

    void OnCreated() override;
    /// "cardTemplate", "cardsRoot", "continueButton".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    Engine::TemplateRef cardTemplate;
    Engine::Ref<Engine::UiRect> cardsRoot;
    Engine::Ref<Engine::Button> continueButton;

    std::vector<const CardConfig*> unlockedCards;
    int authoredColumns = 1;
    Engine::Subscription continueSubscription;
};

}  // namespace Tarvolin::Meta::Cards
