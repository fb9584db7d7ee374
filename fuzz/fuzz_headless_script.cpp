// The headless input script parser, and walking the parsed script frame by frame.
#include <string>

#include "FuzzSupport.h"
#include "engine/platform/HeadlessScript.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::HeadlessScript script;
    std::string error;
    if (!engine::HeadlessScript::Parse(fuzzing::AsText(data, size), script, error)) {
        return 0;
    }
    script.CheckBounds(540, 960, error);
    size_t cursor = 0;
    for (const engine::ScriptEvent& event : script.Events()) {
        script.TakeFrame(event.frame, cursor);
    }
    return 0;
}
