#pragma once
#include <string_view>

#include "game/ui/UIScreenBase.h"

namespace Tarvolin::UI {

/// The screen between matches. For now a plain window with the game's title; the arenas, tabs and settings come
/// with the lobby itself.
class LobbyScreen final : public UIScreenBase {
public:
    static constexpr std::string_view ClassName = "LobbyScreen";

    /// Raises EventBus::OnEnterLobbyScene.
    void OnFirstFrame() override;
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }
};

}  // namespace Tarvolin::UI
