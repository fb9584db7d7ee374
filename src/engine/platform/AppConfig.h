#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// How the shell is started: from the command line on desktop, from defaults on a device.
struct AppConfig {
    std::string title = "Game";  // the window's title
    bool headless = false;
    // Headless runs keep the audio device (the driver SDL_AUDIODRIVER names, e.g. "disk") and pace their
    // frames at real time, so that what is heard lines up with the frames; otherwise headless is silent.
    bool audio = false;
    // Headless runs draw only the frames whose picture is wanted (the script's screenshots and the final
    // one); this draws every frame, as a window does.
    bool renderEveryFrame = false;
    // Frames to run before quitting; 0 runs until the player quits. Headless runs default to 120.
    int frames = 0;
    int width = 540;
    int height = 960;
    std::string scriptPath;      // timed input events for headless runs
    std::string screenshotPath;  // a PNG of the last frame, written when the run ends
    std::string saveDir;         // where preferences and every other written file go; empty: SDL's pref path
    std::string resourceDir;     // the packaged resources; empty: "resources" beside the executable
};

// What the command line asked for. `error` is set for an unknown option or a bad value (the caller
// prints it and exits with kExitUsage); `showHelp` when --help was given.
struct AppConfigParse {
    AppConfig config;
    bool showHelp = false;
    std::string error;
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitStartFailed = 1;
inline constexpr int kExitUsage = 2;

// Parses the arguments after the program name. Accepts "--option value" and "--option=value".
AppConfigParse ParseAppConfig(std::span<const std::string_view> args);
AppConfigParse ParseAppConfig(int argc, const char* const* argv);

// The --help text.
std::string AppUsage(std::string_view programName);

// "540x960" -> {540, 960}; nothing for anything else or a side outside 1..16384.
std::optional<std::pair<int, int>> ParseScreenSize(std::string_view text);

}  // namespace engine
