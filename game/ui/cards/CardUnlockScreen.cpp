/*
 * Builds a row or grid of newly gained cards and times their entrance. OnCreated records the
 * authored column count, empties the root and hides the continue button. SetUnlockedCards then
 * copies the template once per card, staggers the scaling by the number of cards already shown,
 * and brings the button in last. The button is the way out that this code wires up, so it appears
 * even when no card could be built.
 */
#include "game/ui/cards/CardUnlockScreen.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/assets/Templates.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/UiRect.h"
#include "game/ui/cards/CollectionCard.h"

namespace Tarvolin::Meta::Cards {

namespace {

/// From nothing to its authored size after `delay` real seconds.
void ScaleInCardUnlockPart(Engine::Transform& part, float delay) {
    // The size is read before it is zeroed, since it is the tween's target; z keeps its value
    // throughout.
    Engine::Vector3 size = part.LocalScale();
    part.SetLocalScale({0, 0, size.z});
    Engine::Tween::Scale(part, size, CardUnlockScreen::CardScaleSeconds)
        .SetEase(Engine::EEase::OutBack)
        .SetDelay(delay)
        .SetUnscaled(true);
}

}  // namespace

void CardUnlockScreen::Reflect(Engine::Fields& fields) {
    fields.Field("cardTemplate", cardTemplate);
    fields.Field("cardsRoot", cardsRoot);
    fields.Field("continueButton", continueButton);
}

void CardUnlockScreen::OnCreated() {
    // SetUnlockedCards overwrites the grid's constraint, so the authored count is kept as its
    // upper limit.
    if (cardsRoot)
        if (auto* grid = cardsRoot->GetEntity().Find<Engine::GridLayout>()) authoredColumns = grid->ColumnCount();
    UIScreenBase::OnCreated();
    if (continueButton) {
        continueButton->GetEntity().Activate(false);
        continueSubscription = continueButton->Clicked.Add([this] { Hide(); });
    }
    if (cardsRoot) cardsRoot->GetEntity().DestroyAllChildren();
}

// With 4 authored columns, 2 cards stand in 2 columns, 6 cards in 4, and an empty list still gives
// 1. The inner max keeps the upper bound of the clamp from falling below its lower one.
void CardUnlockScreen::SetUnlockedCards(const std::vector<const CardConfig*>& cards) {
    std::shared_ptr<Engine::Template> source = cardTemplate.Get();
    if (!source || !cardsRoot) {
        Engine::Log::Error("CardUnlockScreen", "the screen has no card template or cardsRoot: it shows no cards");
    } else {
        // Fewer cards than columns stand together in the middle instead of at the start of a wide row.
        if (auto* grid = cardsRoot->GetEntity().Find<Engine::GridLayout>())
            grid->SetConstraint(Engine::EGridConstraint::FixedColumns,
                                std::clamp(int(cards.size()), 1, std::max(1, authoredColumns)));
        for (const CardConfig* card : cards) {
            if (!card) continue;
            Engine::Entity& entity = Engine::Templates::Copy(*source, &cardsRoot->GetTransform());
            if (auto* shown = entity.FindBelow<CollectionCard>(true)) shown->Initialize(*card, true);
            // The delay counts cards already shown, so it must be worked out before the push_back.
            // Cards start at 0.5, 0.65 and 0.8 s, and a skipped null leaves no gap.
            ScaleInCardUnlockPart(entity.GetTransform(), FirstCardDelay + CardInterval * float(unlockedCards.size()));
            unlockedCards.push_back(card);
        }
    }
    if (continueButton) {
        continueButton->GetEntity().Activate(true);
        ScaleInCardUnlockPart(continueButton->GetTransform(),
                              float(unlockedCards.size() + 1) * CardInterval + FirstCardDelay);
    }
}

}  // namespace Tarvolin::Meta::Cards
