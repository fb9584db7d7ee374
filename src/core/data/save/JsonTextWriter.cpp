/*
 * Appends JSON text piece by piece to a string owned by the caller. One flag, needComma_, carries
 * the state between calls: a finished value or closed container sets it, while an opening bracket
 * or a key clears it. The writer keeps no stack of open containers, so callers must pair begin and
 * end calls and write exactly one value after each key. Keys and strings share one escaping
 * routine, which checks UTF-8 as it copies.
 */
#include "core/data/save/JsonTextWriter.h"

#include <array>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace deadrock::savejson {

namespace {

// Length of the UTF-8 sequence starting at text[i], or 0 when it is no valid sequence (overlong forms,
// surrogates and values above U+10FFFF included).
size_t Utf8Length(std::string_view text, size_t i) {
    const auto byte = [&text](size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    // The range allowed for the second byte; some lead bytes narrow it below.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only encode ASCII in two bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 a second byte below 0xA0 would be an overlong form; after 0xED one above 0x9F
        // would be a surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // The same idea at both ends: below 0x90 is overlong after 0xF0, and above 0x8F exceeds
        // U+10FFFF after 0xF4.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // Has to precede the reads of the following bytes, which would otherwise run past the end of
    // the text.
    if (i + length > text.size()) {
        return 0;
    }
    if (byte(i + 1) < low || byte(i + 1) > high) {
        return 0;
    }
    for (size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

}  // namespace

// Writes the separator a value needs. In [1,2] the flag is false for 1 and true for 2; after a key
// it is false, so no comma follows the colon.
void JsonTextWriter::BeforeValue() {
    if (needComma_) {
        out_.push_back(',');
    }
    needComma_ = true;
}

void JsonTextWriter::BeginObject() {
    BeforeValue();
    out_.push_back('{');
    needComma_ = false;
}

void JsonTextWriter::EndObject() {
    out_.push_back('}');
    // The closed object counts as a finished value of its parent, so the next sibling gets a
    // comma.
    needComma_ = true;
}

void JsonTextWriter::BeginArray() {
    BeforeValue();
    out_.push_back('[');
    needComma_ = false;
}

void JsonTextWriter::EndArray() {
    out_.push_back(']');
    needComma_ = true;
}

void JsonTextWriter::Key(std::string_view name) {
    if (needComma_) {
        out_.push_back(',');
    }
    out_.push_back('"');
    AppendEscaped(name);
    out_.append("\":");
    needComma_ = false;
}

void JsonTextWriter::Null() {
    BeforeValue();
    out_.append("null");
}

void JsonTextWriter::Bool(bool value) {
    BeforeValue();
    out_.append(value ? "true" : "false");
}

void JsonTextWriter::Int(int64_t value) {
    BeforeValue();
    std::array<char, 24> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)ec;  // 24 characters hold every 64-bit integer
    out_.append(buffer.data(), end);
}

void JsonTextWriter::Double(double value) {
    BeforeValue();
    if (!std::isfinite(value)) {
        out_.append("null");
        return;
    }
    // The document tree's own number formatting, so that both texts are the same.
    std::array<char, 64> buffer{};
    // Returns the end of the text and adds no terminator, so the append relies on that pointer. A
    // whole number keeps its decimal, as in 1.0.
    char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out_.append(buffer.data(), end);
}

void JsonTextWriter::String(std::string_view value) {
    BeforeValue();
    out_.push_back('"');
    AppendEscaped(value);
    out_.push_back('"');
}

void JsonTextWriter::Key(int64_t name) {
    if (needComma_) {
        out_.push_back(',');
    }
    std::array<char, 26> buffer{};
    buffer[0] = '"';
    // Digits start after the opening quote, and the range stops two short of the buffer to leave
    // room for the closing quote and colon. The longest integer takes 20 characters.
    auto [end, ec] = std::to_chars(buffer.data() + 1, buffer.data() + buffer.size() - 2, name);
    (void)ec;  // 24 characters hold every 64-bit integer
    *end++ = '"';
    *end++ = ':';
    out_.append(buffer.data(), end);
    needComma_ = false;
}

void JsonTextWriter::AppendEscaped(std::string_view text) {
    constexpr char kHex[] = "0123456789abcdef";
    size_t i = 0;
    while (i < text.size()) {
        // Runs of plain characters are appended at once.
        size_t plain = i;
        while (plain < text.size()) {
            const auto p = static_cast<unsigned char>(text[plain]);
            if (p < 0x20 || p >= 0x80 || p == '"' || p == '\\') {
                break;
            }
            ++plain;
        }
        if (plain > i) {
            out_.append(text.data() + i, plain - i);
            i = plain;
            // Back to the loop condition, since the run may have reached the end of the text.
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const size_t length = Utf8Length(text, i);
            if (length == 0) {
                out_.append("\xEF\xBF\xBD");  // U+FFFD for a byte that starts no valid sequence
                // Only one byte is skipped, so a valid character right after it survives. A text
                // ending in the cut-off sequence E2 82 gives two replacement characters.
                ++i;
            } else {
                out_.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"':
                out_.append("\\\"");
                break;
            case '\\':
                out_.append("\\\\");
                break;
            case '\b':
                out_.append("\\b");
                break;
            case '\f':
                out_.append("\\f");
                break;
            case '\n':
                out_.append("\\n");
                break;
            case '\r':
                out_.append("\\r");
                break;
            case '\t':
                out_.append("\\t");
                break;
            default:
                if (c < 0x20) {
                    out_.append("\\u00");
                    out_.push_back(kHex[c >> 4]);
                    out_.push_back(kHex[c & 0x0F]);
                } else {
                    out_.push_back(static_cast<char>(c));
                }
                break;
        }
        ++i;
    }
}

}  // namespace deadrock::savejson
