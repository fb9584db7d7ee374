#pragma once

#include <string>
#include <string_view>

#include "engine/scene/CallbackList.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiHandlers.h"

namespace engine {

class InputCaret;
class Text;

// A one-line text entry. A press focuses it (the platform's text input is switched on); typed text is
// inserted at the caret, up to characterLimit characters (0: no limit); Backspace, Delete, Left, Right,
// Home and End edit and move; Return, Escape or a press elsewhere end the edit (onEndEdit). Line breaks
// and control characters are refused. `textComponent` shows the text (as typed: no markup), `placeholder`
// is shown while it is empty.
class InputField : public Selectable, public ISelectHandler, public ITextInputHandler {
public:
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    int characterLimit = 0;
    float caretBlinkRate = 0.85f;  // blinks per second; 0: steady
    float caretWidth = 3.0f;
    Color caretColor = Color::FromBytes(0x5a, 0x3a, 0x24);
    CallbackList<const std::string&> onValueChanged;
    CallbackList<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    // Cut to the character limit; runs onValueChanged when it changed.
    void SetText(std::string_view utf8);
    void SetTextWithoutNotify(std::string_view utf8);

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // In characters from the start.
    int CaretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    // Seconds of real time since the focus began or the caret last moved (for the blink).
    double CaretSince() const { return caretSince_; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnKey(const KeyEvent& key) override;

protected:
    void OnDisable() override;

private:
    void Apply(std::u32string value, int caret, bool notify);
    void RefreshDisplay();
    void EnsureCaret();
    void TouchCaret();

    std::string text_;
    std::u32string chars_;
    int caret_ = 0;
    bool focused_ = false;
    double caretSince_ = 0.0;
    Handle<InputCaret> caretGraphic_;
};

}  // namespace engine
