/*
 * Keeps a line of editable text as code points, with a UTF-8 copy for display and callbacks. Typed
 * text, erasing keys and the text setters build a new value and pass it to Apply, which enforces
 * the limit, keeps the caret in range, refreshes the display and reports a change. Focus starts
 * and stops SDL text input, and both typing and keys are ignored without it.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include <SDL_keyboard.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Tab and line feed lie below 0x20, so a pasted "a\nb" becomes "ab".
bool Refused(char32_t c) {
    return c < 0x20 || c == 0x7F || c == 0x2028 || c == 0x2029;
}

std::string Encode(const std::u32string& chars) {
    std::string out;
    for (char32_t c : chars) {
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace

// The caret keeps its index where the new text is long enough; with the caret at 5, setting "abc"
// moves it to 3.
void InputField::SetText(std::string_view utf8) {
    std::u32string value = DecodeUtf8(utf8);
    std::erase_if(value, Refused);
    Apply(std::move(value), caret_, true);
}

void InputField::SetTextWithoutNotify(std::string_view utf8) {
    std::u32string value = DecodeUtf8(utf8);
    std::erase_if(value, Refused);
    Apply(std::move(value), caret_, false);
}

// Everything that changes the text goes through here, which keeps chars_, text_ and caret_ in
// step. The callback comes last, so its handlers see the new text, caret and display.
void InputField::Apply(std::u32string value, int caret, bool notify) {
    // Cutting comes before the comparison: with a limit of 3, setting "abcd" over "abc" counts as
    // no change and runs no callback.
    if (characterLimit > 0 && value.size() > static_cast<size_t>(characterLimit)) {
        value.resize(static_cast<size_t>(characterLimit));
    }
    const bool changed = value != chars_;
    chars_ = std::move(value);
    text_ = Encode(chars_);
    caret_ = std::clamp(caret, 0, static_cast<int>(chars_.size()));
    TouchCaret();
    RefreshDisplay();
    if (changed && notify) {
        onValueChanged.Invoke(text_);
    }
}

void InputField::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, static_cast<int>(chars_.size()));
    TouchCaret();
}

// Stores the present time rather than a duration; the caret graphic subtracts it from the current
// time to get the blink phase.
void InputField::TouchCaret() {
    caretSince_ = GetTime().RealtimeSinceStartup();
}

void InputField::RefreshDisplay() {
    EnsureCaret();
    if (Text* shown = textComponent.Get()) {
        shown->SetText(text_);
    }
    if (Graphic* hint = placeholder.Get()) {
        hint->SetEnabled(chars_.empty());
    }
}

// Runs on every refresh, so a text component assigned after the first one still gets its caret
// then. The caret goes on the text's own object.
void InputField::EnsureCaret() {
    Text* shown = textComponent.Get();
    if (shown == nullptr) {
        return;
    }
    shown->richText = false;  // typed '<' stays a '<'
    if (!caretGraphic_) {
        InputCaret& caret = shown->GetGameObject().AddComponent<InputCaret>();
        caret.field = this;
        caretGraphic_ = &caret;
    }
}

// The focused_ check keeps SDL_StartTextInput to one call per focus. The caret starts behind the
// last character.
void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) {
        return;
    }
    focused_ = true;
    caret_ = static_cast<int>(chars_.size());
    TouchCaret();
    RefreshDisplay();
    SDL_StartTextInput();
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the selection is touched: should that lead back here through OnDeselect, the
    // nested call returns at once and onEndEdit runs a single time.
    focused_ = false;
    SDL_StopTextInput();
    // The selection is dropped only if it is still this object, so one that has already moved
    // elsewhere stays.
    if (EventSystem* events = GetWorld().FindSystem<EventSystem>();
        events != nullptr && events->CurrentSelected() == &GetGameObject()) {
        events->SetSelected(nullptr);
    }
    onEndEdit.Invoke(text_);
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_) {
        return;
    }
    std::u32string typed = DecodeUtf8(utf8);
    std::erase_if(typed, Refused);
    if (typed.empty()) {
        return;
    }
    // The typed part is cut here, because Apply would cut the end of the existing text instead.
    // With a limit of 5, typing "xyz" at caret 1 of "abcd" leaves room for one character and gives
    // "axbcd".
    if (characterLimit > 0) {
        const size_t room = chars_.size() < static_cast<size_t>(characterLimit)
                                ? static_cast<size_t>(characterLimit) - chars_.size()
                                : 0;
        typed.resize(std::min(typed.size(), room));
        if (typed.empty()) {
            return;
        }
    }
    std::u32string value = chars_;
    value.insert(static_cast<size_t>(caret_), typed);
    Apply(std::move(value), caret_ + static_cast<int>(typed.size()), true);
}

void InputField::OnKey(const KeyEvent& key) {
    if (!focused_ || !key.down) {
        return;
    }
    // Apply and SetCaretPosition hold caret_ between 0 and the text length, so the cast can't
    // wrap.
    const size_t at = static_cast<size_t>(caret_);
    switch (key.key) {
        case SDLK_BACKSPACE:
            if (caret_ > 0) {
                std::u32string value = chars_;
                // With the caret at 3 in "abcd" this removes "c" and leaves the caret at 2.
                value.erase(at - 1, 1);
                Apply(std::move(value), caret_ - 1, true);
            }
            break;
        case SDLK_DELETE:
            if (at < chars_.size()) {
                std::u32string value = chars_;
                value.erase(at, 1);
                Apply(std::move(value), caret_, true);
            }
            break;
        case SDLK_LEFT:
            // No range check is needed here, as SetCaretPosition clamps at both ends.
            SetCaretPosition(caret_ - 1);
            break;
        case SDLK_RIGHT:
            SetCaretPosition(caret_ + 1);
            break;
        case SDLK_HOME:
            SetCaretPosition(0);
            break;
        case SDLK_END:
            SetCaretPosition(static_cast<int>(chars_.size()));
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        // Escape ends the edit just as Return does: the typed text stays.
        case SDLK_ESCAPE:
            DeactivateInputField();
            break;
        default:
            break;
    }
}

// A field disabled in mid-edit still stops text input and reports its text, but leaves the event
// system's selection alone.
void InputField::OnDisable() {
    Selectable::OnDisable();
    if (focused_) {
        focused_ = false;
        SDL_StopTextInput();
        onEndEdit.Invoke(text_);
    }
}

}  // namespace engine
