// The skeleton file reader.
#include <string>

#include "FuzzSupport.h"
#include "engine/skeleton/SkeletonJson.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::SilenceLog();
    return 0;
}

// The parse result and the error text are both dropped: an input passes once Parse returns,
// however malformed it is.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    engine::SkeletonJson::Parse(fuzzing::AsText(data, size), "fuzz", &error);
    return 0;
}
