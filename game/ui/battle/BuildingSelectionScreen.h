#pragma once
#include <string_view>

#include "game/ui/UIScreenBase.h"

namespace Tarvolin::UI {

/// The player's choice of building before the first round: a card per option and a countdown bar; a tap or the
/// end of the time picks one (RoundController::SetBuildingID), and the window closes after its animation.
class BuildingSelectionScreen final : public UIScreenBase {
public:
    static constexpr std::string_view ClassName = "BuildingSelectionScreen";

    [[nodiscard]] bool ClosesOnBack() const override { return false; }
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }
};

}  // namespace Tarvolin::UI
