#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/io/Log.h"

namespace fuzzing {

// The readers log every refusal; a fuzz run would spend its time printing.
inline void SilenceLog() {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzzing
