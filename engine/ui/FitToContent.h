#pragma once
#include "engine/ui/UiComponent.h"

namespace Engine {

/// Sizes its element to its content's preferred size on the chosen axes at every layout pass: the block its layout
/// group needs, else its text's measured size. Keep the element's anchors together on a fitted axis (the extra size
/// is what it sets). Disabling it leaves the last size.
class FitToContent final : public UiComponent {
public:
    [[nodiscard]] bool FitWidth() const { return fitWidth; }
    void SetFitWidth(bool value) { fitWidth = value; }
    [[nodiscard]] bool FitHeight() const { return fitHeight; }
    void SetFitHeight(bool value) { fitHeight = value; }

    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "FitToContent"; }

private:
    bool fitWidth = false;
    bool fitHeight = true;
};

}  // namespace Engine
