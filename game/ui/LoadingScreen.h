#pragma once
#include <string_view>

#include "game/ui/UIScreenBase.h"

namespace Tarvolin::UI {

/// The popup shown while a scene loads (see Scenes::SceneLoader); it only fades, never scales.
class LoadingScreen final : public UIScreenBase {
public:
    static constexpr std::string_view ClassName = "LoadingScreen";
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }
};

}  // namespace Tarvolin::UI
