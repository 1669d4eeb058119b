#pragma once
#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace Engine {
class Fields;
class Image;
class Sprite;
}  // namespace Engine

namespace Tarvolin::UI {

/// One mark on a progress track of milestones: a boss or a chest icon and a fill. When the saved count of
/// destroyed milestones reaches this mark, its chest shakes open.
class MilestoneMark final : public Engine::Component {
public:
    /// Seconds the opened chest takes to grow back to its size.
    static constexpr float ReappearSeconds = 0.35f;

    /// The mark's 0-based place on the track.
    void SetMilestoneIndex(int milestoneIndex) { index = milestoneIndex; }
    [[nodiscard]] int MilestoneIndex() const { return index; }
    /// A boss mark shows the boss icon and no chest; any other hides the boss icon.
    void SetBoss(bool isBoss);
    void ToggleChestVisibility(bool enable);
    /// 0 to 1.
    void SetFill(float amount);
    /// Opens the chest once the saved destroyed-milestones count is this mark's index + 1, and then stops
    /// listening. Nothing without a loaded document.
    void CheckForChestOpen();

    /// Listens to EventBus::MilestoneDestroyed.
    void OnFirstFrame() override;
    /// "bossIcon", "chestIcon", "fill", "openChestSprite", "shakeDuration" (seconds, 0.01 to 10), "shakeStrength"
    /// (degrees, 0 to 90), "shakeFrequency" (swings per second, 0 to 30).
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "MilestoneMark"; }

private:
    /// On the chest icon: squashes it while the swing grows to shakeStrength, then shows it open and grows it back.
    [[nodiscard]] Engine::Routine OpenChest();

    Engine::Ref<Engine::Image> bossIcon;
    Engine::Ref<Engine::Image> chestIcon;
    Engine::Ref<Engine::Image> fill;
    Engine::AssetRef<Engine::Sprite> openChestSprite;
    float shakeDuration = 0.5f;
    float shakeStrength = 15;
    int shakeFrequency = 10;
    int index = 0;
    Engine::Subscription milestoneSubscription;
};

}  // namespace Tarvolin::UI
