#pragma once
#include "engine/ui/UiComponent.h"

namespace Engine {

/// What an element asks of the layout group that arranges it: its preferred width and height (negative: none, the
/// content's or the current size counts), or to be left out of the arrangement altogether.
class LayoutElement final : public UiComponent {
public:
    [[nodiscard]] float PreferredWidth() const { return preferredWidth; }
    void SetPreferredWidth(float value) { preferredWidth = value; }
    [[nodiscard]] float PreferredHeight() const { return preferredHeight; }
    void SetPreferredHeight(float value) { preferredHeight = value; }
    [[nodiscard]] bool IgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value) { ignoreLayout = value; }

    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "LayoutElement"; }

private:
    float preferredWidth = -1;
    float preferredHeight = -1;
    bool ignoreLayout = false;
};

}  // namespace Engine
