/*
 * Types into an InputField through the event system and checks its text, caret, callbacks and
 * focus. The fixture builds the field on a panel with two Text children, one for the content and
 * one for the placeholder, and collects the change and end-of-edit callbacks in vectors. A test
 * has to press the field first, because typed text and keys reach it only while it has the focus;
 * a press elsewhere or Return takes the focus away.
 */
#include "engine/ui/InputField.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

namespace {

engine::KeyEvent Key(SDL_Keycode key) {
    engine::KeyEvent event;
    event.key = key;
    return event;
}

class InputFieldTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Image& box = Panel("Name", {0, 0}, {600, 90});
        field = &box.GetGameObject().AddComponent<engine::InputField>();
        text = &Element("Text", {0, 0}, {560, 80}, &box.GetGameObject())
                    .GetGameObject()
                    .AddComponent<engine::Text>();
        hint = &Element("Hint", {0, 0}, {560, 80}, &box.GetGameObject())
                    .GetGameObject()
                    .AddComponent<engine::Text>();
        field->textComponent = text;
        field->placeholder = hint;
        // One entry per notification, so a test can also see that a refused edit stayed silent.
        field->onValueChanged.Add([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.Add([this](const std::string& s) { ends.push_back(s); });
        Frames(1);
    }
    void Press(engine::Vec2 at) {
        events->PointerDown(0, at);
        events->PointerUp(0, at);
    }
    engine::InputField* field = nullptr;
    engine::Text* text = nullptr;
    engine::Text* hint = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypingEditsAtTheCaretAndAPressElsewhereEndsTheEdit) {
    events->OnTextInput("ignored");  // nothing has the focus yet
    EXPECT_EQ(field->GetText(), "");
    Press(Screen(0, 0));
    ASSERT_TRUE(field->IsFocused());

    // The caret counts characters, not bytes: after the two-byte "\xC3\xA9" the text is 6 bytes
    // long and the caret stands at 5.
    struct Step {
        const char* what;
        void (*act)(engine::EventSystem&);
        const char* text;
        int caret;
    };
    // Each step edits what the last one left, so inserting, removing or reordering one changes the
    // expected values after it.
    const std::vector<Step> steps{
        {"typed", [](engine::EventSystem& e) { e.OnTextInput("Mine"); }, "Mine", 4},
        {"utf-8", [](engine::EventSystem& e) { e.OnTextInput("\xC3\xA9"); }, "Mine\xC3\xA9", 5},
        {"backspace", [](engine::EventSystem& e) { e.OnKey(Key(SDLK_BACKSPACE)); }, "Mine", 4},
        {"home", [](engine::EventSystem& e) { e.OnKey(Key(SDLK_HOME)); }, "Mine", 0},
        {"insert at caret", [](engine::EventSystem& e) { e.OnTextInput("My "); }, "My Mine", 3},
        {"control characters refused", [](engine::EventSystem& e) { e.OnTextInput("\n\t"); }, "My Mine", 3},
        {"delete", [](engine::EventSystem& e) { e.OnKey(Key(SDLK_DELETE)); }, "My ine", 3},
        {"left at start stays",
         [](engine::EventSystem& e) {
             // The caret stands at 3, so three presses reach the start and the other two must do
             // nothing.
             for (int i = 0; i < 5; ++i)
                 e.OnKey(Key(SDLK_LEFT));
         },
         "My ine", 0},
        {"backspace at start", [](engine::EventSystem& e) { e.OnKey(Key(SDLK_BACKSPACE)); }, "My ine", 0},
        {"end", [](engine::EventSystem& e) { e.OnKey(Key(SDLK_END)); }, "My ine", 6},
    };
    for (const Step& step : steps) {
        step.act(*events);
        EXPECT_EQ(field->GetText(), step.text) << step.what;
        EXPECT_EQ(field->CaretPosition(), step.caret) << step.what;
    }
    EXPECT_EQ(text->GetText(), "My ine");
    EXPECT_FALSE(hint->Enabled());
    // Ten steps, five notifications: caret moves, refused control characters and a backspace at
    // the start report nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"Mine", "Mine\xC3\xA9", "Mine", "My Mine", "My ine"}));

    Press(Screen(0, 500));  // empty screen
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"My ine"}));
    events->OnTextInput("x");
    EXPECT_EQ(field->GetText(), "My ine");
}

TEST_F(InputFieldTest, CharacterLimitCutsTypedAndSetTextAndReturnEndsTheEdit) {
    field->characterLimit = 5;
    Press(Screen(0, 0));
    events->OnTextInput("abc");
    // Only two places are left of five, so "de" is kept and the rest dropped; the input is cut,
    // not refused as a whole.
    events->OnTextInput("defgh");
    EXPECT_EQ(field->GetText(), "abcde");
    events->OnTextInput("z");
    EXPECT_EQ(field->GetText(), "abcde");
    // The "z" met a full field and changed nothing, so it raised no third notification.
    EXPECT_EQ(changes.size(), 2u);
    events->OnKey(Key(SDLK_RETURN));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(events->CurrentSelected(), nullptr);
    EXPECT_EQ(ends, (std::vector<std::string>{"abcde"}));

    field->SetText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");  // six two-byte characters
    // Five characters are ten bytes. A limit counted in bytes would have split the third
    // character.
    EXPECT_EQ(field->GetText(), "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    field->SetText("");
    EXPECT_TRUE(hint->Enabled()) << "the placeholder shows for an empty field";
    // Markup typed into a field stays as typed.
    EXPECT_FALSE(text->richText);
}

}  // namespace
