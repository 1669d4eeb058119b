#pragma once
#include <string_view>

#include "engine/core/Object.h"
#include "game/ui/UIScreenBase.h"

namespace Engine {
class Fields;
class Text;
class UiRect;
}  // namespace Engine

namespace Tarvolin::UI {

/// The screen between matches. For now a plain window with the game's title, and a notice when progress is not
/// being saved; the arenas, tabs and settings come with the lobby itself.
class LobbyScreen final : public UIScreenBase {
public:
    static constexpr std::string_view ClassName = "LobbyScreen";

    /// Shows the save-problem notice, saying why, when PlayerProgress has saving disabled for this run (the notice
    /// is authored inactive); raises EventBus::OnEnterLobbyScene.
    void OnFirstFrame() override;
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }

private:
    Engine::Ref<Engine::UiRect> saveProblemNotice;
    Engine::Ref<Engine::Text> saveProblemText;
};

}  // namespace Tarvolin::UI
