#pragma once
#include <string_view>

#include "game/ui/UIScreenBase.h"

namespace Tarvolin::UI {

/// The popup shown while a scene loads (see Scenes::SceneLoader); it only fades, never scales.
class LoadingScreen final : public UIScreenBase {
public:
    static constexpr std::string_view ClassName = "LoadingScreen";
    /// The loader hides it once the scene is in place; the back key must not uncover a half-loaded scene.
    [[nodiscard]] bool ClosesOnBack() const override { return false; }
    [[nodiscard]] const char* TypeName() const override { return ClassName.data(); }
};

}  // namespace Tarvolin::UI
