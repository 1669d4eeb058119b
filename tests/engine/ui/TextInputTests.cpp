/*
 * Types into a text field through scripted taps, text and keys, and checks the stored text, the
 * shown text and the events that come out. The fixture wires a field to a display text and a
 * placeholder, limits it to five characters and records what Changed and Submitted report. Focus
 * decides whether typed input arrives, so the typing tests tap the field first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace Engine;
using Engine::Testing::UiTest;

namespace {
class TextInputs : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Image& box = Box("Name", {}, {600, 100});
        field = &box.GetEntity().Add<TextInput>();
        display = &Text::Create(box.GetTransform(), {560, 80}, "");
        placeholder = &Text::Create(box.GetTransform(), {560, 80}, "Type a name");
        field->SetTextDisplay(display);
        field->SetPlaceholder(placeholder);
        field->SetMaxLength(5);
        subscriptions.push_back(field->Changed.Add([this](const std::string& text) { changes.push_back(text); }));
        subscriptions.push_back(field->Submitted.Add([this](const std::string& text) { submitted.push_back(text); }));
        Frames(1);
    }
    void Type(const std::string& text) {
        ScriptedInput::TypeText(text);
        Frames(1);
    }
    // Press and release get a frame each, so the field can see the key go down and come up as
    // separate changes.
    void Key(EKey key) {
        ScriptedInput::PressKey(key);
        Frames(1);
        ScriptedInput::ReleaseKey(key);
        Frames(1);
    }

    TextInput* field = nullptr;
    Text* display = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes, submitted;
    // Declared after the vectors its handlers write to, so it is destroyed before them.
    std::vector<Subscription> subscriptions;
};
}  // namespace

TEST_F(TextInputs, AClickFocusesAndTypedCharactersArriveUpToTheMaximumLength) {
    Type("ignored");
    EXPECT_EQ(field->GetText(), "") << "nothing arrives unfocused";
    EXPECT_TRUE(placeholder->Enabled());
    Tap(Screen({0, 0}));
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(Input::TextInputActive());
    EXPECT_FALSE(placeholder->Enabled());
    Type("Ян ");
    // Three of the five places are taken, so just "Ли" still fits. The limit counts characters:
    // the result is 5 characters but 9 bytes in UTF-8. The list of changes below has one entry per
    // Type call, not one per character.
    Type("Ли\nстон");  // a line break is dropped; five characters in all
    EXPECT_EQ(field->GetText(), "Ян Ли");
    EXPECT_EQ(changes, (std::vector<std::string>{"Ян ", "Ян Ли"}));
    // rfind with position 0 tests for a prefix, which leaves room for the caret after the text.
    EXPECT_EQ(display->GetText().rfind("Ян Ли", 0), 0u) << "shown (with a caret while focused)";
    Key(EKey::Backspace);
    EXPECT_EQ(field->GetText(), "Ян Л") << "one character, not one byte";
}

TEST_F(TextInputs, EnterSubmitsAndAPressElsewhereLetsGoOfTheFocus) {
    Tap(Screen({0, 0}));
    Type("Ann");
    Key(EKey::Enter);
    EXPECT_EQ(submitted, std::vector<std::string>{"Ann"});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(Input::TextInputActive());
    // Compared in full this time: without focus no caret may remain in the shown text.
    EXPECT_EQ(display->GetText(), "Ann");

    Tap(Screen({0, 0}));
    EXPECT_TRUE(field->IsFocused());
    // The field covers y from -50 to 50, so this tap lands well outside it.
    Tap(Screen({0, 600}));
    EXPECT_FALSE(field->IsFocused());
    // "Ann" leaves two of the five places free, so the lost focus is what keeps this character
    // out, not the length limit.
    Type("x");
    EXPECT_EQ(field->GetText(), "Ann");
}

TEST_F(TextInputs, TextSetInCodeIsCutToTheMaximumLength) {
    field->SetText("Alexander");
    EXPECT_EQ(field->GetText(), "Alexa");
    // Lowering the limit cuts the text already there and reports it as a change.
    field->SetMaxLength(3);
    EXPECT_EQ(field->GetText(), "Ale");
    // A limit of 0 means no limit, so all nine characters are kept below.
    field->SetMaxLength(0);
    field->SetTextWithoutNotify("Alexander");
    EXPECT_EQ(field->GetText(), "Alexander");
    EXPECT_EQ(changes, (std::vector<std::string>{"Alexa", "Ale"}));
}
