/*
 * Turns text into colours. Parse tries the hex form first and falls back to a case-insensitive
 * search of a fixed name table, while ParseHex accepts hex alone; both return nothing for text
 * they do not recognise.
 */
#include "engine/math/Color.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr std::array kNamedColors{
    NamedColor{"black", Color::FromBytes(0, 0, 0)},
    NamedColor{"blue", Color::FromBytes(0, 0, 255)},
    NamedColor{"green", Color::FromBytes(0, 255, 0)},
    NamedColor{"orange", Color::FromBytes(255, 128, 0)},
    NamedColor{"purple", Color::FromBytes(160, 32, 240)},
    NamedColor{"red", Color::FromBytes(255, 0, 0)},
    NamedColor{"white", Color::FromBytes(255, 255, 255)},
    NamedColor{"yellow", Color::FromBytes(255, 255, 0)},
    NamedColor{"grey", Color::FromBytes(128, 128, 128)},
    NamedColor{"gray", Color::FromBytes(128, 128, 128)},
    NamedColor{"cyan", Color::FromBytes(0, 255, 255)},
    NamedColor{"magenta", Color::FromBytes(255, 0, 255)},
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter because std::tolower is undefined for negative char values other than
        // EOF.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Color> Color::ParseHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    // Both accepted lengths are even, so the loop below can read text[i + 1] without a further
    // check.
    if (text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    // Alpha starts at 255, so six digits give an opaque colour and only eight digits overwrite it.
    std::array<uint8_t, 4> bytes{0, 0, 0, 255};
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        // Two digits make one byte: "80" gives 8 * 16 + 0 = 128, so "#FF8000" becomes 255, 128, 0.
        bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::optional<Color> Color::Parse(std::string_view text) {
    // A six-letter name such as "orange" passes the length check in ParseHex but fails at its
    // first non-hex letter, so it still reaches the name table.
    if (std::optional<Color> hex = ParseHex(text)) {
        return hex;
    }
    // A '#' promises hex; only a bare word may be a colour name.
    if (!text.empty() && text.front() == '#') {
        return std::nullopt;
    }
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoreCase(named.name, text)) {
            return named.color;
        }
    }
    return std::nullopt;
}

}  // namespace engine
