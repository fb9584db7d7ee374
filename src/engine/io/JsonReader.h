#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The one way into a JSON document that comes from outside the program: stored files, the cloud copy,
// hand-edited or damaged text. A document larger than its reader allows, or nested deeper than any
// format of the game needs, is refused before a tree is built: a deep tree overflows the stack when it
// is copied or destroyed, and a huge one takes memory in proportion.
class JsonReader {
public:
    // Every stored format of the game nests less than ten levels.
    static constexpr int kMaxDepth = 16;

    // Why a text may not be parsed ("" when it may): its size above maxBytes, or nesting above kMaxDepth.
    static std::string CheckLimits(std::string_view text, size_t maxBytes);

    // The parsed document; nothing when the text is refused or is no JSON, with the reason in `error`.
    // Never throws.
    template <class JsonType>
    static std::optional<JsonType> Parse(std::string_view text, size_t maxBytes,
                                         std::string* error = nullptr) {
        std::string refused = CheckLimits(text, maxBytes);
        if (refused.empty()) {
            try {
                return JsonType::parse(text.begin(), text.end());
            } catch (const typename JsonType::exception& e) {
                refused = std::string("not valid JSON (") + e.what() + ")";
            }
        }
        if (error != nullptr) {
            *error = std::move(refused);
        }
        return std::nullopt;
    }
};

}  // namespace engine
