#pragma once
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Object.h"
#include "game/ui/lobby/LobbyTabPanel.h"

namespace Engine {
class Fields;
class ScrollView;
class Template;
class UiRect;
}  // namespace Engine

namespace Tarvolin::Leagues::UI {
class MemberContentUI;
}

namespace Tarvolin::Meta::UI::Tabs {

/// The lobby's league tab: every member of the player's league and the player, in the order of their places, the
/// player's row marked and scrolled into view. Built once, when the tab opens. Needs the loaded saved document.
class LeaderboardTabPanel final : public LobbyTabPanel {
public:
    /// The rows, first place first.
    [[nodiscard]] const std::vector<Engine::Ref<Leagues::UI::MemberContentUI>>& SpawnedMembers() const {
        return spawnedMembers;
    }
    [[nodiscard]] Leagues::UI::MemberContentUI* PlayerContent() const { return playerContent.Get(); }

    /// Fades in, builds the rows and scrolls to the player's.
    void OnFirstFrame() override;
    /// "memberContentTemplate", "contentRoot", "scrollView".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "LeaderboardTabPanel"; }

private:
    void BuildRows();
    void FocusPlayer();

    Engine::AssetRef<Engine::Template> memberContentTemplate;
    Engine::Ref<Engine::UiRect> contentRoot;
    Engine::Ref<Engine::ScrollView> scrollView;
    Engine::Ref<Leagues::UI::MemberContentUI> playerContent;
    std::vector<Engine::Ref<Leagues::UI::MemberContentUI>> spawnedMembers;
};

}  // namespace Tarvolin::Meta::UI::Tabs
