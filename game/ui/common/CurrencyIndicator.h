#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/Configs/ECurrencyType.h"

namespace Engine {
class Fields;
class Image;
class Text;
}  // namespace Engine

namespace Tarvolin::UI {

/// One currency's balance. It shows the balance at once before its first frame and, on each indicator refresh
/// of its currency (EventBus::CurrencyIndicatorRefresh), counts from the value it showed last to the new balance
/// over CountSeconds of real time. A balance below 0 shows as 0. Needs the loaded PlayerProgress to show anything.
///
/// Every live indicator is listed in creation order, so reward presenters can find the one to fly icons to.
class CurrencyIndicator : public Engine::Component {
public:
    static constexpr float CountSeconds = 0.35f;

    [[nodiscard]] Currencies::ECurrencyType Currency() const { return currency; }
    /// Where flying currency icons land; null when not authored.
    [[nodiscard]] Engine::Image* CurrencyImage() const { return currencyImage.Get(); }
    /// The value the counter shows or is counting to.
    [[nodiscard]] int ShownAmount() const { return previousAmount; }

    /// Writes the balance (instant) or counts to it; a count still running is stopped where it is first.
    void UpdateCounter(bool instant);
    /// Keeps refreshes from counting until ReleaseCount, so a reward's flying icons arrive before the number moves.
    /// Holds nest; the last release counts to the balance.
    void HoldCount() { ++holds; }
    void ReleaseCount();

    /// The first live indicator of `currency`, in creation order; null when none exists.
    [[nodiscard]] static CurrencyIndicator* FindFirst(Currencies::ECurrencyType currency);

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
    /// "currency", "currencyImage", "valueText".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "CurrencyIndicator"; }

private:
    [[nodiscard]] static int Balance(Currencies::ECurrencyType currency);
    void Show(int amount) const;

    Currencies::ECurrencyType currency = Currencies::ECurrencyType::Soft;
    Engine::Ref<Engine::Image> currencyImage;
    Engine::Ref<Engine::Text> valueText;
    int previousAmount = 0;
    int holds = 0;
    Engine::Subscription refreshSubscription;
};

}  // namespace Tarvolin::UI
