#pragma once
#include <string_view>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/routines/Routine.h"
#include "game/leagues/MemberInfo.h"
#include "game/ui/UIScreenParameters.h"
#include "game/ui/leagues/LeagueResultPopup.h"

namespace Engine {
class Button;
class Entity;
class Fields;
class FitToContent;
class LayoutGroup;
class ScrollView;
class Template;
class UiRect;
}  // namespace Engine

namespace Tarvolin::Leagues::UI {
class MemberContentUI;

/// After a match: the league table around the player, whose row rises out of the list, travels from the place it
/// had to the one it has now while the rows it passes step aside, and settles. Only the places near the move get a
/// row. The player cannot scroll or close it until the move is over. Runs on game time.
class LeaderboardPopup final : public LeagueResultPopup {
public:
    static constexpr std::string_view ClassName = "LeaderboardPopup";
    /// Rows shown beyond the places the player moves between, on each side.
    static constexpr int VisiblePlaceOffset = 5;
    /// Canvas units per second the player's row travels to its new place.
    static constexpr float RowTravelSpeed = 250;
    /// The player's row grows to this scale while it travels.
    static constexpr float LiftedScale = 1.1f;

    class Parameters : public Tarvolin::UI::UIScreenParameters {
    public:
        /// 1-based places; out of the table they are taken as its nearest end.
        int OldPlayerPlace = 0;
        int NewPlayerPlace = 0;
    };

    /// The rows, in the order of their places when shown.
    [[nodiscard]] const std::vector<Engine::Ref<MemberContentUI>>& SpawnedMembers() const { return spawnedMembers; }
    [[nodiscard]] MemberContentUI* PlayerContent() const { return playerContent.Get(); }
    /// Whether the place animation has ended (the close controls show).
    [[nodiscard]] bool IsSettled() const { return settled; }

    void OnCreated() override;
    /// Builds the rows from the parameters and starts the place animation. Missing parameters are logged and read as
    /// the player's current place, old and new.
    void Show() override;
    /// "closeButtons", "memberContentTemplate", "contentRoot", "closeButtonObject", "raycastsInterceptor",
    /// "scrollView", "layout", "contentSizeFitter".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    void BuildRows(int oldPlace, int newPlace);
    MemberContentUI* AddRow(const MemberInfo& member, int place);
    Engine::Routine MovePlayer(int oldPlace, int newPlace);
    /// Lifts the player's row out of the list, above the rows, where it stands.
    void LiftPlayerRow();

    std::vector<Engine::Ref<Engine::Button>> closeButtons;
    Engine::AssetRef<Engine::Template> memberContentTemplate;
    Engine::Ref<Engine::UiRect> contentRoot;
    Engine::Ref<Engine::Entity> closeButtonObject;
    Engine::Ref<Engine::Entity> raycastsInterceptor;
    Engine::Ref<Engine::ScrollView> scrollView;
    Engine::Ref<Engine::LayoutGroup> layout;
    Engine::Ref<Engine::FitToContent> contentSizeFitter;

    Engine::Ref<MemberContentUI> playerContent;
    Engine::Ref<MemberContentUI> targetMemberContent;
    std::vector<Engine::Ref<MemberContentUI>> spawnedMembers;
    std::vector<Engine::Subscription> closeSubscriptions;
    bool settled = false;
};

}  // namespace Tarvolin::Leagues::UI
