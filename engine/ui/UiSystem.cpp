/*
 * Connects the interface toolkit to the engine's registries and frame stages. Install registers
 * component types, callable actions and the font loader, then hooks pointer routing, layout and
 * overlay painting into the frame. Painting and pointer tests both rely on the geometry that the
 * layout hook stores in each rect. Reset clears the toolkit's own state and leaves the engine's
 * registries to their own resets.
 */
#include "engine/ui/UiSystem.h"
#include "engine/ui/TextScale.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/render/Renderer.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColumnLayout.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/Font.h"
#include "engine/ui/GreyscaleTextures.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PageCarousel.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiActions.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"

namespace Engine {
namespace {
// Each string is the name a type is registered under, so changing one affects whatever refers to
// the type by that name. A new component of the toolkit needs a line here.
void RegisterTypes() {
    ComponentTypes::Register<UiRect>("UiRect");
    ComponentTypes::Register<Canvas>("Canvas");
    ComponentTypes::Register<UiGroup>("UiGroup");
    ComponentTypes::Register<UiClip>("UiClip");
    ComponentTypes::Register<Image>("Image");
    ComponentTypes::Register<Text>("Text");
    ComponentTypes::Register<InputBlocker>("InputBlocker");
    ComponentTypes::Register<Button>("Button");
    ComponentTypes::Register<Toggle>("Toggle");
    ComponentTypes::Register<ToggleGroup>("ToggleGroup");
    ComponentTypes::Register<Slider>("Slider");
    ComponentTypes::Register<TextInput>("TextInput");
    ComponentTypes::Register<ScrollView>("ScrollView");
    ComponentTypes::Register<PageCarousel>("PageCarousel");
    ComponentTypes::Register<RowLayout>("RowLayout");
    ComponentTypes::Register<ColumnLayout>("ColumnLayout");
    ComponentTypes::Register<GridLayout>("GridLayout");
    ComponentTypes::Register<LayoutElement>("LayoutElement");
    ComponentTypes::Register<FitToContent>("FitToContent");
}

/// The toolkit's own operations that authored bindings may call.
void RegisterActions() {
    UiActions::Register<UiGroup>("UiGroup", "Show", &UiGroup::Show);
    UiActions::Register<UiGroup>("UiGroup", "Hide", &UiGroup::Hide);
    UiActions::Register<PageCarousel>("PageCarousel", "NextPage", &PageCarousel::NextPage);
    UiActions::Register<PageCarousel>("PageCarousel", "PreviousPage", &PageCarousel::PreviousPage);
    // The callback receives a plain Component, so it checks the type itself; a component that is
    // not a Toggle is ignored.
    UiActions::Register("Toggle.Switch", [](Component& c) {
        if (auto* toggle = dynamic_cast<Toggle*>(&c)) toggle->Switch();
    });
    UiActions::Register("TextInput.Focus", [](Component& c) {
        if (auto* input = dynamic_cast<TextInput*>(&c)) input->Focus();
    });
}
}  // namespace

// Actions are registered here on every call because Reset drops them, so an install after a reset
// has to put them back.
void UiSystem::Install() {
    RegisterTypes();
    RegisterActions();
    Assets::RegisterLoader<Font>({".ttf"}, &Font::Load);
    FrameLoop::AddHook(EFrameStage::Input, &PointerRouter::Process);
    // This pass refreshes the matrices and rects that the overlay pass added below draws with, so
    // without it elements would keep stale geometry or have none.
    FrameLoop::AddHook(EFrameStage::Layout, &UiLayout::Run);
    Renderer::AddOverlayPass(&UiPainter::PaintOverlays);
}

// Component types, the font loader, the frame hooks and the overlay pass are not removed here.
// Calling Reset alone therefore leaves the hooks in place but the actions gone.
void UiSystem::Reset() {
    TextScale::Reset();
    UiActions::Reset();
    PointerRouter::Reset();
    UiControl::Reset();
    // Focused gives null when no field has the focus, hence the check before Unfocus.
    if (TextInput* field = TextInput::Focused()) field->Unfocus();
    GreyscaleTextures::Reset();
}

}  // namespace Engine
