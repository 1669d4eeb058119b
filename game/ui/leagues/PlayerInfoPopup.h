#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "game/ui/UIScreenBase.h"

namespace Engine {
class Button;
class Entity;
class Fields;
class Slider;
class Template;
class Text;
class UiRect;
}  // namespace Engine

namespace Tarvolin::UI {
class ButtonUI;
}

namespace Tarvolin::Leagues {
class AvatarContentUI;
}

namespace Tarvolin::Leagues::UI {

/// The player's card: name (with a button that opens EnterNamePopup), wins and defeats with their share, and the
/// avatars the player may choose. Apply can be pressed once another avatar than the stored one is chosen; it
/// stores that avatar and closes the popup. Needs the loaded saved document.
class PlayerInfoPopup final : public Tarvolin::UI::UIScreenBase {
public:
    static constexpr std::string_view ClassName = "PlayerInfoPopup";

    /// The statistics slider's fill, 0..1: wins / (wins + defeats); 0 with no match played.
    [[nodiscard]] static float WinsShare(int wins, int defeats);

    /// One entry per avatar the player may choose, in list order; each knows its index into the full avatar list.
    [[nodiscard]] const std::vector<Engine::Ref<AvatarContentUI>>& SpawnedAvatars() const { return spawnedAvatars; }
    /// The chosen avatar's index into the full avatar list.
    [[nodiscard]] int SelectedIndex() const { return selectedIndex; }
    /// Chooses avatar `index` (of the full list): the entry with that index shows selected, the others not, and
    /// apply is enabled exactly when it differs from the stored avatar.
    void Select(int index);
    /// Stores the chosen avatar (LeaguesManager::SetAvatar), disables apply and hides the popup.
    void Apply();

    void OnCreated() override;
    /// "playerNameText", "editNameButton", "applyButton", "avatarContentTemplate", "avatarsRoot", "closeButtons",
    /// "winsText", "defeatsText", "winsSlider", "defeatsFill".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    void ShowStatistics();
    void SpawnAvatars();
    void ShowName(const std::string& name);

    Engine::Ref<Engine::Text> playerNameText;
    Engine::Ref<Engine::Button> editNameButton;
    Engine::Ref<Tarvolin::UI::ButtonUI> applyButton;
    Engine::AssetRef<Engine::Template> avatarContentTemplate;
    Engine::Ref<Engine::UiRect> avatarsRoot;
    std::vector<Engine::Ref<Engine::Button>> closeButtons;
    Engine::Ref<Engine::Text> winsText;
    Engine::Ref<Engine::Text> defeatsText;
    Engine::Ref<Engine::Slider> winsSlider;
    Engine::Ref<Engine::Entity> defeatsFill;

    std::vector<Engine::Ref<AvatarContentUI>> spawnedAvatars;
    int selectedIndex = 0;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Tarvolin::Leagues::UI
