#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Entity;
class Fields;
class Image;
class Template;
class Text;
class Transform;
}  // namespace Engine

namespace Tarvolin::Leagues {
struct MemberInfo;
}  // namespace Tarvolin::Leagues

namespace Tarvolin::Leagues::UI {

/// One league member as a leaderboard row, or a player's card (the match search, the round-end panel). Every field
/// but the place is optional: a card fills only the parts it has.
class MemberContentUI final : public Engine::Component {
public:
    /// A copy of `row` under `parent`, filled with `member` and numbered `place`; null (logged under `logSource`)
    /// when the template has no MemberContentUI, whose copy is then removed.
    static MemberContentUI* CreateRow(const Engine::Template& row, Engine::Transform& parent, const MemberInfo& member,
                                      int place, std::string_view logSource);

    /// Avatar, name, league badge and title (league LeagueIndex + 1) and points, where the widget has them. An
    /// avatar or a league beyond the authored tables is logged by the league and leaves that part as it was.
    void SetMember(const MemberInfo& member);
    /// Marks the row as the player's and shows its highlight.
    void SetPlayerState();
    /// Stores and shows the 1-based place.
    void SetPlace(int place);
    /// The widget is active exactly while it is not searching.
    void SwitchSearchingState(bool searching);

    [[nodiscard]] int Place() const { return place; }
    [[nodiscard]] bool IsPlayer() const { return isPlayer; }

    /// Hides the player highlight until SetPlayerState.
    void OnCreated() override;
    /// "avatar", "playerNameText", "leagueIcon", "leagueNameText", "playerPointsText", "placeText", "playerState".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "MemberContentUI"; }

private:
    Engine::Ref<Engine::Image> avatar;
    Engine::Ref<Engine::Text> playerNameText;
    Engine::Ref<Engine::Image> leagueIcon;
    Engine::Ref<Engine::Text> leagueNameText;
    Engine::Ref<Engine::Text> playerPointsText;
    Engine::Ref<Engine::Text> placeText;
    Engine::Ref<Engine::Entity> playerState;
    int place = 0;
    bool isPlayer = false;
};

}  // namespace Tarvolin::Leagues::UI
