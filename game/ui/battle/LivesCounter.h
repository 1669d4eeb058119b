#pragma once
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/Configs/SoundID.h"

namespace Engine {
class Fields;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Tarvolin::UI {

/// A row of hearts and a name.
class LivesCounter final : public Engine::Component {
public:
    /// The life-loss sequence: a wait, the heart swells, empties, settles, another wait (2.85 s of game time).
    static constexpr float LossSeconds = 2.85f;

    /// Builds the hearts once: GeneralParameters' livesCount of them, those from `health` on empty.
    void SetHealth(int health);
    void SetName(const std::string& name);
    /// Animates the loss of the last full heart, then moves the open RoundEndScreen on (RoundEndScreen::Proceed).
    void ReduceHealth();
    /// The hearts, first to last; empty before SetHealth.
    [[nodiscard]] const std::vector<Engine::Ref<Engine::Image>>& Hearts() const { return hearts; }
    [[nodiscard]] bool IsEmpty(const Engine::Image& heart) const;

    /// "heartOrigin" (the first heart, also the template of the others, showing the full heart), "emptyHeart",
    /// "nameText".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "LivesCounter"; }

private:
    Engine::Ref<Engine::Image> heartOrigin;
    Engine::AssetRef<Engine::Sprite> emptyHeart;
    Engine::Ref<Engine::Text> nameText;
    SoundID spendLifeSound;
    std::vector<Engine::Ref<Engine::Image>> hearts;
};

}  // namespace Tarvolin::UI
