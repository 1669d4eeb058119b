#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ui/UIScreenBase.h"
#include "game/core/Configs/SoundID.h"

namespace Engine {
class Fields;
class Image;
class Routine;
class Sprite;
class Text;
class UiGroup;
class UiRect;
}  // namespace Engine

namespace Tarvolin::Meta::UI::Tabs {

/// Shows a unit card the player has just won: its picture and name, until the player holds the pointer down; then
/// the rest fades and the picture flies off (to the cards tab) and the screen is gone. Real time throughout.
class UnitUnlockScreen final : public Tarvolin::UI::UIScreenBase {
public:
    static constexpr std::string_view ClassName = "UnitUnlockScreen";
    static constexpr float ShowSeconds = 1;
    static constexpr float FadeSeconds = 1;
    static constexpr float FadeWait = 1.05f;
    static constexpr float FlightSeconds = 0.5f;
    /// The flight's arc, canvas units above the straight path.
    static constexpr float FlightHeight = 700;

    /// A null sprite keeps the authored picture.
    void SetUnit(std::shared_ptr<const Engine::Sprite> iconSprite, const std::string& featureName);
    /// Waits ShowSeconds and then for the pointer to be held down, fades the rest, flies the picture to
    /// `targetPosition` (world) at half its scale, calls onFinished and removes the screen at once.
    void AnimateIcon(Engine::Vector3 targetPosition, std::function<void()> onFinished = nullptr);
    [[nodiscard]] Engine::UiRect* IconTransform() const;

    /// "icon", "featureNameText", "rootGroup".
    /// Plays showSound as it opens.
    void Show() override;
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] bool ClosesOnBack() const override { return false; }
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    Engine::Routine Present(Engine::Vector3 targetPosition, std::function<void()> onFinished);

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> featureNameText;
    Engine::Ref<Engine::UiGroup> rootGroup;
    SoundID showSound;
};

}  // namespace Tarvolin::Meta::UI::Tabs
