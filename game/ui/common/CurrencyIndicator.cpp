/*
 * Shows a currency balance as a counting text and keeps the component in a shared list while it
 * lives. Refresh events, the first frame and the last release all end in UpdateCounter, which
 * reads the current balance itself, so refreshes skipped during a hold lose nothing.
 */
#include "game/ui/common/CurrencyIndicator.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventBus.h"
#include "game/core/IntegerFormatter.h"
#include "game/core/ObjectsManager.h"
#include "game/progress/PlayerProgress.h"

namespace Tarvolin::UI {

namespace {

// Built from the entity's instance id, so killing by id leaves the counts of other indicators of
// the same currency running.
std::string CurrencyCounterTweenId(const CurrencyIndicator& indicator) {
    return fmt::format("CurrencyIndicatorCounterTween-{}", indicator.GetEntity().InstanceId());
}

}  // namespace

void CurrencyIndicator::Reflect(Engine::Fields& fields) {
    fields.Field("currency", currency);
    fields.Field("currencyImage", currencyImage);
    fields.Field("valueText", valueText);
}

void CurrencyIndicator::OnCreated() {
    ObjectsManager<CurrencyIndicator>::Add(this);
    refreshSubscription = EventBus::CurrencyIndicatorRefresh.Add([this](Currencies::ECurrencyType changed) {
        if (changed == currency && holds == 0) UpdateCounter(false);
    });
}

void CurrencyIndicator::OnFirstFrame() { UpdateCounter(true); }

void CurrencyIndicator::OnDestroyed() { ObjectsManager<CurrencyIndicator>::Remove(this); }

int CurrencyIndicator::Balance(Currencies::ECurrencyType currency) {
    if (!Progress::PlayerProgress::HasInstance()) return 0;
    // A negative balance is a fault elsewhere; the counter does not spread it.
    return std::max(0, Progress::PlayerProgress::Instance().CurrenciesData().GetAmount(currency));
}

void CurrencyIndicator::Show(int amount) const {
    if (valueText) valueText->SetText(IntegerFormatter::FormatToShort(amount));
}

void CurrencyIndicator::UpdateCounter(bool instant) {
    const std::string id = CurrencyCounterTweenId(*this);
    // Needed before an instant write too, or a count still running would overwrite the new text.
    Engine::Tweens::KillById(id);
    int target = Balance(currency);
    if (instant || !valueText) {
        Show(target);
    } else {
        // The tween captures this reference rather than the component, and tests it on each step
        // in case the text is gone.
        Engine::Ref<Engine::Text> text = valueText;
        Engine::Tween::Counter(*valueText, previousAmount, target, CountSeconds,
                               [text](int value) {
                                   if (text) text->SetText(IntegerFormatter::FormatToShort(value));
                               })
            .SetEase(Engine::EEase::Linear)
            .SetUnscaled(true)
            .SetId(id);
    }
    // Set when the count starts, not when it ends: a refresh to 180 during a count from 100 to 150
    // starts the next one from 150.
    previousAmount = target;
}

void CurrencyIndicator::ReleaseCount() {
    // An extra release is ignored; a negative `holds` would block refreshes, which need exactly 0.
    if (holds == 0) return;
    if (--holds == 0) UpdateCounter(false);
}

CurrencyIndicator* CurrencyIndicator::FindFirst(Currencies::ECurrencyType currency) {
    for (const Engine::Ref<CurrencyIndicator>& indicator : ObjectsManager<CurrencyIndicator>::GetList())
        if (indicator && indicator->currency == currency) return indicator.Get();
    return nullptr;
}

}  // namespace Tarvolin::UI
