#pragma once
#include <cstddef>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/UiControl.h"

namespace Engine {

class Text;

/// A one-line field the player types into. A click focuses it (one field at a time holds the focus) and starts the
/// platform's text entry; typed characters are appended up to the maximum length (in characters), Backspace removes
/// the last one, Enter submits and lets go of the focus, and so does a press anywhere else. Its text is shown by a
/// Text (with a caret while focused); the placeholder graphic shows while it is empty and not focused.
/// Typed text is the player's: show it as an argument of a localised format, never as a format itself.
class TextInput final : public UiControl {
public:
    /// Raised with the new text on every change, typed or set (not through SetTextWithoutNotify).
    Event<const std::string&> Changed;
    /// Raised with the text when the player presses Enter.
    Event<const std::string&> Submitted;

    [[nodiscard]] const std::string& GetText() const { return text; }
    /// Cut to the maximum length.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    /// In characters; 0: no limit. A shorter limit cuts the current text.
    [[nodiscard]] size_t MaxLength() const { return maxLength; }
    void SetMaxLength(size_t characters);

    void SetTextDisplay(Text* display);
    void SetPlaceholder(UiGraphic* graphic);

    [[nodiscard]] bool IsFocused() const;
    void Focus();
    void Unfocus();
    /// The field holding the focus, or null.
    [[nodiscard]] static TextInput* Focused();

    void OnPointerClick(const PointerEvent& event) override;
    void OnCreated() override;
    void OnFrame() override;
    void OnDeactivated() override;
    void Reflect(Fields& fields) override;
    const char* TypeName() const override { return "TextInput"; }

private:
    void Set(std::string value, bool notify);
    void ShowText();

    std::string text;
    int32_t maxLength = 0;
    Ref<Text> display;
    Ref<UiGraphic> placeholder;
    double focusedAt = 0;  // real time, for the caret's blink
};

}  // namespace Engine
