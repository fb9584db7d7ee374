/*
 * Turns a text of timed input lines into a list of events sorted by frame and hands them out frame
 * by frame. Parse cuts the text into lines, takes words off each with NextWord and stops at the
 * first bad one. CheckBounds is a separate pass because Parse is not told the screen size.
 * TakeFrame relies on the sorted order and leaves the position with the caller, who keeps one
 * cursor and asks for frames in ascending order.
 */
#include "engine/platform/HeadlessScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <SDL_keyboard.h>
#include <fmt/format.h>

namespace engine {

namespace {

// Parse cuts only at '\n', so the '\r' of a CRLF line end is removed here. The result is a view
// into the caller's characters and lives no longer than they do.
std::string_view Trim(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t\r");
    // Blank text has no first character to keep, and substr at npos would throw.
    if (begin == std::string_view::npos) {
        return {};
    }
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// Splits off the first whitespace-separated word.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    // "10 tap 5 6" yields "10" and leaves "tap 5 6". The remainder is trimmed as well, so Parse
    // can test rest.empty() to find leftover words.
    rest = end == std::string_view::npos ? std::string_view() : Trim(rest.substr(end));
    return word;
}

// The whole word must be a number: from_chars stops at the first character that does not fit, so
// "12x" fails the ptr test, and a value too large for int sets ec. "-3" parses but is refused as
// negative.
std::optional<int> ParseFrame(std::string_view word) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || ec != std::errc() || ptr != word.data() + word.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// Follows the same whole-word rule as ParseFrame. from_chars also reads "inf" and "nan", which
// isfinite turns away; negative numbers pass here and are left to CheckBounds.
std::optional<float> ParseCoordinate(std::string_view word) {
    // from_chars for float is available in g++ 12's library.
    float value = 0.0f;
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || ec != std::errc() || ptr != word.data() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The lowercase copy serves only the two short names below; SDL gets the name as written. An
// unknown name comes back as SDL_SCANCODE_UNKNOWN, which Parse reports as an error.
SDL_Scancode KeyFromName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower == "back") {
        return SDL_SCANCODE_AC_BACK;
    }
    if (lower == "esc") {
        return SDL_SCANCODE_ESCAPE;
    }
    // SDL's own key names ("Escape", "Space", "Return", "R"), matched without regard to case.
    return SDL_GetScancodeFromName(std::string(name).c_str());
}

}  // namespace

bool HeadlessScript::Parse(std::string_view text, HeadlessScript& script, std::string& error) {
    // Events gather in a local list, so a failed parse leaves the caller's script as it was.
    std::vector<ScriptEvent> events;
    int lineNumber = 0;
    size_t pos = 0;
    // With <= a text ending in '\n' gets one more, empty pass, which is skipped. A last line
    // without '\n' sets pos to size + 1 and so ends the loop. Empty text succeeds with no events.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNumber;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // Returns false itself, so an error branch can set the message and leave Parse in one
        // statement.
        auto fail = [&](const std::string& message) {
            error = fmt::format("line {}: {}", lineNumber, message);
            return false;
        };

        std::string_view rest = line;
        std::string_view frameWord = NextWord(rest);
        auto frame = ParseFrame(frameWord);
        if (!frame) {
            return fail(fmt::format("'{}' is not a frame number", frameWord));
        }
        // Bounded so that a tap's second frame, and every frame count, stays within range.
        if (*frame > kMaxFrame) {
            return fail(fmt::format("frame {} is too large (at most {})", *frame, kMaxFrame));
        }
        std::string_view command = NextWord(rest);
        ScriptEvent event;
        event.frame = *frame;
        event.line = lineNumber;

        if (command == "down" || command == "up" || command == "drag" || command == "move" ||
            command == "tap") {
            // Once the line is used up NextWord returns an empty word, which ParseCoordinate
            // refuses, so a missing coordinate needs no test of its own.
            std::string_view xWord = NextWord(rest);
            std::string_view yWord = NextWord(rest);
            auto x = ParseCoordinate(xWord);
            auto y = ParseCoordinate(yWord);
            if (!x || !y) {
                return fail(fmt::format("'{}' needs two numbers: <x> <y>", command));
            }
            if (!rest.empty()) {
                return fail(fmt::format("unexpected '{}' after '{}'", rest, command));
            }
            event.x = *x;
            event.y = *y;
            if (command == "tap") {
                event.kind = ScriptEvent::Kind::PointerDown;
                events.push_back(event);
                event.kind = ScriptEvent::Kind::PointerUp;
                // The press is already stored; the push_back shared by all commands stores this
                // release. "10 tap 5 6" gives a press at frame 10 and a release at frame 11.
                event.frame += 1;
            } else {
                event.kind = command == "down"   ? ScriptEvent::Kind::PointerDown
                             : command == "up"   ? ScriptEvent::Kind::PointerUp
                             : command == "drag" ? ScriptEvent::Kind::PointerDrag
                                                 : ScriptEvent::Kind::PointerMove;
            }
        } else if (command == "key") {
            // The whole remainder is the name, so key names containing spaces work.
            std::string_view name = rest;
            if (name.empty()) {
                return fail("'key' needs a key name");
            }
            event.key = KeyFromName(name);
            if (event.key == SDL_SCANCODE_UNKNOWN) {
                return fail(fmt::format("unknown key '{}'", name));
            }
            event.kind = ScriptEvent::Kind::Key;
        } else if (command == "screenshot") {
            if (rest.empty()) {
                return fail("'screenshot' needs a file path");
            }
            event.kind = ScriptEvent::Kind::Screenshot;
            event.path = std::string(rest);
        } else if (command == "pause" || command == "resume" || command == "quit") {
            if (!rest.empty()) {
                return fail(fmt::format("unexpected '{}' after '{}'", rest, command));
            }
            event.kind = command == "pause"    ? ScriptEvent::Kind::Pause
                         : command == "resume" ? ScriptEvent::Kind::Resume
                                               : ScriptEvent::Kind::Quit;
        } else if (command.empty()) {
            return fail("missing command after the frame number");
        } else {
            return fail(fmt::format("unknown command '{}'", command));
        }
        events.push_back(event);
    }

    // Lines may be written in any frame order. Stability matters within a frame: "10 tap 5 6"
    // followed by "11 down 7 8" must release before it presses again at frame 11.
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    script.events_ = std::move(events);
    return true;
}

// Stops at the first offender in frame order, which need not be the one written first. Key,
// screenshot and app events carry no position and are passed over.
bool HeadlessScript::CheckBounds(int width, int height, std::string& error) const {
    for (const ScriptEvent& event : events_) {
        bool pointer =
            event.kind == ScriptEvent::Kind::PointerDown || event.kind == ScriptEvent::Kind::PointerUp ||
            event.kind == ScriptEvent::Kind::PointerDrag || event.kind == ScriptEvent::Kind::PointerMove;
        // The far edges are exclusive: on a screen 540 wide, x = 539.5 passes and x = 540 fails.
        if (pointer && (event.x < 0.0f || event.y < 0.0f || event.x >= static_cast<float>(width) ||
                        event.y >= static_cast<float>(height))) {
            error = fmt::format("line {}: ({}, {}) lies outside the {}x{} screen", event.line, event.x,
                                event.y, width, height);
            return false;
        }
    }
    return true;
}

// The returned pointers refer into events_, so they hold only until the script is parsed into
// again or destroyed.
std::vector<const ScriptEvent*> HeadlessScript::TakeFrame(int frame, size_t& cursor) const {
    std::vector<const ScriptEvent*> due;
    // Events of frames already passed are not replayed late.
    while (cursor < events_.size() && events_[cursor].frame < frame) {
        ++cursor;
    }
    // With events at frames 3, 3 and 7, asking for 3 returns two and leaves the cursor at 2;
    // asking for 5 then returns none and leaves it there for 7. The cursor does not move back, so
    // an earlier frame yields nothing.
    while (cursor < events_.size() && events_[cursor].frame == frame) {
        due.push_back(&events_[cursor++]);
    }
    return due;
}

}  // namespace engine
