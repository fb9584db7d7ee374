/*
 * Turns the command line into an AppConfig, stopping at the first bad argument with a message in
 * the result's error. The argc form wraps the arguments in views and passes them to the span form,
 * which walks them once and settles defaults that depend on other options at the end. Paths are
 * only stored; whether they exist is left to whoever uses them.
 */
#include "engine/platform/AppConfig.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

namespace engine {

namespace {

constexpr int kDefaultHeadlessFrames = 120;
constexpr int kMaxScreenSide = 16384;

// Accepts a number only if it fills the whole text: "12px" stops short of the end, "+5" and " 5"
// fail at the first character, and a number too big for int sets ec. With a maximum of 16384,
// "540" gives 540 while "0" and "16385" give nothing.
std::optional<int> ParsePositiveInt(std::string_view text, int maxValue) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < 1 || value > maxValue) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<std::pair<int, int>> ParseScreenSize(std::string_view text) {
    // Splits at the first x: "540x960" gives 540 and 960. In "540x960x2" the second part is
    // "960x2", which the number parser refuses, as it does the empty side of "x960".
    size_t cross = text.find_first_of("xX");
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    auto width = ParsePositiveInt(text.substr(0, cross), kMaxScreenSide);
    auto height = ParsePositiveInt(text.substr(cross + 1), kMaxScreenSide);
    if (!width || !height) {
        return std::nullopt;
    }
    return std::make_pair(*width, *height);
}

AppConfigParse ParseAppConfig(std::span<const std::string_view> args) {
    AppConfigParse result;
    AppConfig& config = result.config;
    bool framesGiven = false;

    // A repeated option overwrites the earlier one. The index also moves inside value(), when an
    // option takes the next argument.
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Splits at the first '=' only, so "--script=a=b" keeps "a=b" as its value.
        if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }

        // Makes "--headless=1" an error instead of quietly ignoring the value.
        auto flag = [&]() {
            if (inlineValue) {
                result.error = fmt::format("option {} takes no value", name);
                return false;
            }
            return true;
        };
        // The value of an option: after '=' or the next argument.
        auto value = [&]() -> std::optional<std::string_view> {
            // An inline value wins even when empty, so "--frames=" is an error and does not use up
            // the next argument. Otherwise the next argument is taken whatever it looks like,
            // leading dashes included.
            std::optional<std::string_view> text = inlineValue;
            if (!text && i + 1 < args.size()) {
                text = args[++i];
            }
            if (!text || text->empty()) {
                result.error = fmt::format("option {} needs a value", name);
                return std::nullopt;
            }
            return text;
        };

        if (name == "--help" || name == "-h") {
            if (!flag()) {
                return result;
            }
            // Parsing goes on, so a bad option after --help still sets the error.
            result.showHelp = true;
        } else if (name == "--headless") {
            if (!flag()) {
                return result;
            }
            config.headless = true;
        } else if (name == "--audio") {
            if (!flag()) {
                return result;
            }
            config.audio = true;
        } else if (name == "--render-every-frame") {
            if (!flag()) {
                return result;
            }
            config.renderEveryFrame = true;
        } else if (name == "--frames") {
            auto text = value();
            if (!text) {
                return result;
            }
            auto frames = ParsePositiveInt(*text, 100'000'000);
            if (!frames) {
                result.error =
                    fmt::format("bad value for --frames: '{}' (a whole number of at least 1)", *text);
                return result;
            }
            config.frames = *frames;
            framesGiven = true;
        } else if (name == "--size") {
            auto text = value();
            if (!text) {
                return result;
            }
            auto size = ParseScreenSize(*text);
            if (!size) {
                result.error = fmt::format("bad value for --size: '{}' (WIDTHxHEIGHT, e.g. 540x960)", *text);
                return result;
            }
            config.width = size->first;
            config.height = size->second;
        } else if (name == "--script" || name == "--screenshot" || name == "--save-dir" ||
                   name == "--resources") {
            auto text = value();
            if (!text) {
                return result;
            }
            // Picks the field to fill, so the four text options share one path. The last case
            // needs no test, as only --resources is left.
            std::string& target = name == "--script"       ? config.scriptPath
                                  : name == "--screenshot" ? config.screenshotPath
                                  : name == "--save-dir"   ? config.saveDir
                                                           : config.resourceDir;
            target = std::string(*text);
        } else {
            result.error = fmt::format("unknown option '{}'", arg);
            return result;
        }
    }

    // Decided after the loop so that the order of options does not matter: "--frames 5 --headless"
    // keeps 5, and --headless alone gets 120.
    if (config.headless && !framesGiven) {
        config.frames = kDefaultHeadlessFrames;
    }
    return result;
}

// Starts at 1 to skip the program's name. The views borrow argv only during the call, since the
// paths and messages in the result are copied strings.
AppConfigParse ParseAppConfig(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return ParseAppConfig(std::span<const std::string_view>(args));
}

// The text is a fmt format string, so a literal brace added to it must be doubled. The defaults it
// quotes are typed by hand and have to follow the code when that changes.
std::string AppUsage(std::string_view programName) {
    return fmt::format(
        "Usage: {} [options]\n"
        "  --headless          run without a window on an off-screen renderer, 1/60 s per frame\n"
        "  --audio             headless: keep the sound on, through the audio driver SDL_AUDIODRIVER names\n"
        "                      (e.g. SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=out.raw), frames at real time\n"
        "  --render-every-frame  headless: draw every frame (default: only the frames of screenshots)\n"
        "  --frames N          run N frames, then quit (headless default: 120)\n"
        "  --script FILE       timed input, one event a line: '<frame> down|up|drag|move|tap <x> <y>',\n"
        "                      '<frame> key <name>', '<frame> screenshot <path>',\n"
        "                      '<frame> pause|resume|quit'; '#' starts a comment line\n"
        "  --screenshot PATH   write a PNG of the last frame when the run ends\n"
        "  --save-dir DIR      folder for preferences and saved files (default: the user's data folder)\n"
        "  --size WxH          screen size in pixels (default 540x960)\n"
        "  --resources DIR     packaged resources (default: 'resources' beside the program)\n"
        "  --help              show this text\n",
        programName);
}

}  // namespace engine
