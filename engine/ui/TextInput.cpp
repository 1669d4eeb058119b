/*
 * Keeps an edited string in step with its Text display and placeholder, with one shared reference
 * marking the field that holds the focus. While focused, OnFrame first checks whether the focus
 * must go, then builds the edited string from this frame's input and hands it to Set. Set is the
 * one place where the limit is applied and Changed is raised, and ShowText pushes the result to
 * the graphics.
 */
#include "engine/ui/TextInput.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace Engine {
namespace {
Ref<TextInput> focused;
constexpr double CaretBlinkSeconds = 0.5;
}  // namespace

TextInput* TextInput::Focused() { return focused.Get(); }
bool TextInput::IsFocused() const { return focused == this; }

void TextInput::Set(std::string value, bool notify) {
    // The limit counts characters but the string holds bytes, so the cut falls at the end of a
    // whole character.
    if (maxLength > 0) value.resize(Utf8::PrefixBytes(value, size_t(maxLength)));
    // An unchanged value raises nothing, which lets OnFrame call this every frame.
    if (value == text) return;
    text = std::move(value);
    ShowText();
    if (notify) Changed.Raise(text);
}

void TextInput::SetText(std::string value) { Set(std::move(value), true); }
void TextInput::SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

void TextInput::SetMaxLength(size_t characters) {
    maxLength = int32_t(characters);
    Set(text, true);
}

void TextInput::SetTextDisplay(Text* value) {
    display = value;
    ShowText();
}

void TextInput::SetPlaceholder(UiGraphic* graphic) {
    placeholder = graphic;
    ShowText();
}

void TextInput::Focus() {
    if (IsFocused() || !IsInteractive()) return;
    // The other field must let go first: its Unfocus switches text entry off, which would undo the
    // activation below if it ran later.
    if (TextInput* other = focused.Get()) other->Unfocus();
    focused = this;
    focusedAt = Time::RealTimeSinceStart();
    Input::SetTextInputActive(true);
    ShowText();
}

void TextInput::Unfocus() {
    if (!IsFocused()) return;
    focused.Reset();
    Input::SetTextInputActive(false);
    ShowText();
}

void TextInput::ShowText() {
    // The blink period is 1 second from the moment of focus: the caret shows from 0 to 0.5, hides
    // until 1.0, then repeats.
    bool caret = IsFocused() && std::fmod(Time::RealTimeSinceStart() - focusedAt, 2 * CaretBlinkSeconds) < CaretBlinkSeconds;
    if (Text* shown = display.Get()) shown->SetText(caret ? text + "|" : text);
    if (UiGraphic* hint = placeholder.Get()) hint->SetEnabled(text.empty() && !IsFocused());
}

void TextInput::OnPointerClick(const PointerEvent&) { Focus(); }

void TextInput::OnCreated() {
    UiControl::OnCreated();
    if (maxLength < 0) maxLength = 0;
    Set(text, false);
    // Set returns early when the text is already within the limit, so the display is filled here.
    ShowText();
}

void TextInput::OnFrame() {
    UiControl::OnFrame();
    if (!IsFocused()) return;
    if (!IsInteractive()) {
        Unfocus();
        return;
    }
    if (Input::PointerPressedThisFrame()) {
        auto hits = PointerRouter::HitTest(Input::PointerPosition());
        // Only the first hit counts: a press on something covering the field also ends the focus.
        if (hits.empty() || !hits.front()->GetTransform().IsChildOf(GetTransform())) {
            Unfocus();
            return;
        }
    }
    std::string edited = text;
    // A one-line field: control characters (line breaks, tabs) a platform may send are dropped.
    for (char c : Input::TextEntered())
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) edited += c;
    if (Input::KeyPressedThisFrame(EKey::Backspace)) Utf8::PopBack(edited);
    // Typing "d" after "abc" with a limit of 3 is cut back to "abc" and raises no event.
    Set(std::move(edited), true);
    // Handled after Set, so characters typed in the same frame are part of what is submitted.
    if (Input::KeyPressedThisFrame(EKey::Enter)) {
        Submitted.Raise(text);
        Unfocus();
        return;
    }
    // Needed even without an edit, because the caret blinks with time.
    ShowText();
}

void TextInput::OnDeactivated() {
    UiControl::OnDeactivated();
    Unfocus();
}

void TextInput::Reflect(Fields& f) {
    UiControl::Reflect(f);
    f.Field("text", text);
    f.Field("maxLength", maxLength);
    f.Field("textDisplay", display);
    f.Field("placeholder", placeholder);
}

}  // namespace Engine
