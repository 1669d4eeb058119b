#pragma once
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/routines/RoutineHandle.h"
#include "game/core/StaticSceneService.h"

namespace Engine {
class Routine;
class Sprite;
class UiRect;
}  // namespace Engine
namespace Tarvolin::Rewards {
class Reward;
}

namespace Tarvolin::UI {

/// Flies bursts of small currency icons across the interface, from a reward to the balance it goes to. One lives
/// on the first scene's interface root; the icons are made under the screen framework's controller, above every
/// window, and are destroyed as they land. Motion runs on real time. Lengths are canvas units, positions world.
class CurrencyAnimator : public StaticSceneService<CurrencyAnimator> {
public:
    using Callback = std::function<void()>;

    static constexpr float SpawnRadius = 150;
    static constexpr float SpawnAnimationDuration = 0.45f;
    static constexpr float SpawnInterval = 0.065f;
    static constexpr float MoveAnimationDuration = 0.5f;
    static constexpr int ImagesCount = 7;
    /// Icons of a currency reward: its amount, at most this many (ImagesCount for an amount of 0).
    static constexpr int MaxRewardImages = 10;

    /// Starts a burst of `count` icons (0: ImagesCount): each is made at `startPosition`, scatters by a random
    /// offset within SpawnRadius and flies to `endPosition`; the first to land calls firstIconFinished, each calls
    /// iconFinished. `showAnim` grows each icon from nothing; `instant` starts them all at once instead of
    /// SpawnInterval apart. Without a UIController nothing flies and the callbacks run at once.
    Engine::RoutineHandle StartCurrencyAnimation(Engine::Vector3 startPosition, Engine::Vector3 endPosition,
                                                 std::shared_ptr<const Engine::Sprite> iconImage,
                                                 Engine::Vector2 size, int count, bool showAnim, bool instant,
                                                 Callback firstIconFinished = nullptr,
                                                 Callback iconFinished = nullptr);

    /// The flight of a currency reward that has been received: icons from `from` to the first indicator of its
    /// currency, whose count waits for the first icon to land. Nothing to fly without such an indicator, or for a
    /// reward of another type.
    static void ShowCurrencyArrival(const Rewards::Reward& reward, const Engine::UiRect& from);
    /// How many icons a currency reward of `amount` flies.
    [[nodiscard]] static int RewardImagesCount(int amount);

    [[nodiscard]] const char* TypeName() const override { return "CurrencyAnimator"; }

private:
    Engine::Routine Burst(Engine::Vector3 startPosition, Engine::Vector3 endPosition,
                          std::shared_ptr<const Engine::Sprite> iconImage, Engine::Vector2 size, int count,
                          bool showAnim, bool instant, Callback firstIconFinished, Callback iconFinished);
    void LaunchIcon(Engine::Transform& parent, Engine::Vector3 startPosition, Engine::Vector3 endPosition,
                    const std::shared_ptr<const Engine::Sprite>& iconImage, Engine::Vector2 size, bool showAnim,
                    Callback onLanded);
};

}  // namespace Tarvolin::UI
