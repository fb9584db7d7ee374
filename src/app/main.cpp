/*
 * Parses the command line, answers a usage error or a help request without starting the app, and
 * otherwise runs the game's hooks inside the shell.
 */
#include <cstdio>

#include <SDL.h>

#include "app/FirstScreen.h"
#include "engine/platform/App.h"
#include "engine/platform/AppConfig.h"

int main(int argc, char* argv[]) {
    engine::AppConfigParse parsed = engine::ParseAppConfig(argc, argv);
    const char* program = argc > 0 ? argv[0] : "deadrock";
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", program, parsed.error.c_str(), program);
        return engine::kExitUsage;
    }
    if (parsed.showHelp) {
        std::fputs(engine::AppUsage(program).c_str(), stdout);
        return engine::kExitOk;
    }
    parsed.config.title = "Deadrock Mines";

    // Declared before firstScreen, so the hooks are destroyed first, while the app still exists.
    engine::App app(parsed.config);
    deadrock::FirstScreen firstScreen;
    return app.Run(firstScreen);
}
