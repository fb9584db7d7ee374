#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <SDL_scancode.h>

namespace engine {

// One timed event of a headless run. Positions are screen pixels.
struct ScriptEvent {
    enum class Kind {
        PointerDown,
        PointerUp,
        PointerDrag,
        PointerMove,
        Key,
        Screenshot,
        Pause,
        Resume,
        Quit
    };

    int frame = 0;
    Kind kind = Kind::Quit;
    float x = 0.0f;
    float y = 0.0f;
    SDL_Scancode key = SDL_SCANCODE_UNKNOWN;
    std::string path;  // screenshot file
    int line = 0;      // where it was written, for messages
};

// Timed input for headless runs, one event a line:
//   <frame> down|up|drag|move <x> <y>
//   <frame> tap <x> <y>             (down at that frame, up at the next)
//   <frame> key <name>              (back, escape, or an SDL key name such as "Space" or "R")
//   <frame> screenshot <path>       (the rest of the line is the path)
//   <frame> pause|resume|quit       (the app going to the background, coming back, closing)
// Blank lines and lines starting with '#' are skipped.
class HeadlessScript {
public:
    // The largest frame number a line may name (the same bound as --frames).
    static constexpr int kMaxFrame = 100'000'000;

    // Parses a script. On failure returns false and sets `error` to "line N: ..." of the first bad line.
    static bool Parse(std::string_view text, HeadlessScript& script, std::string& error);

    // Checks that every pointer event lies on a screen of the given size; same error form as Parse.
    bool CheckBounds(int width, int height, std::string& error) const;

    // Events in frame order (events of the same frame keep the order they were written in).
    const std::vector<ScriptEvent>& Events() const { return events_; }

    // Events of one frame, in order; `cursor` walks the list and starts at 0.
    std::vector<const ScriptEvent*> TakeFrame(int frame, size_t& cursor) const;

private:
    std::vector<ScriptEvent> events_;
};

}  // namespace engine
