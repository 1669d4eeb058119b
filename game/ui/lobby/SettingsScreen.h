#pragma once
#include <string_view>

#include "game/ui/UIScreenBase.h"

namespace Tarvolin::UI {

/// The popup the lobby's settings button opens; its template carries the settings content (SettingsPopup).
class SettingsScreen final : public UIScreenBase {
public:
    static constexpr std::string_view ClassName = "SettingsScreen";
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }
};

}  // namespace Tarvolin::UI
