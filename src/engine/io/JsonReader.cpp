/*
 * Checks the size and bracket nesting of a JSON text in one pass, without parsing it. An empty
 * result means the limits hold, not that the text is valid: bracket kinds are not matched and
 * unclosed brackets pass.
 */
#include "engine/io/JsonReader.h"

#include <fmt/format.h>

namespace engine {

std::string JsonReader::CheckLimits(std::string_view text, size_t maxBytes) {
    if (text.size() > maxBytes) {
        return fmt::format("{} bytes, more than the {} such a document may hold", text.size(), maxBytes);
    }
    // Brackets outside strings give the nesting; a closing bracket without its opening one is no JSON.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so in "a\"]" the middle quote does not
            // end the string and the bracket is not counted.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                // Depth is raised before the comparison, so exactly kMaxDepth levels pass and one
                // more fails.
                if (++depth > kMaxDepth) {
                    return fmt::format("nested deeper than {} levels", kMaxDepth);
                }
                break;
            case ']':
            case '}':
                if (--depth < 0) {
                    return "not valid JSON (a closing bracket without its opening one)";
                }
                break;
            default:
                break;
        }
    }
    return {};
}

}  // namespace engine
