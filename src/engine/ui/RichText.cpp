/*
 * Turns UTF-8 text, with or without markup, into runs of characters that share colour, size and
 * weight, with each inline sprite as a run of its own. Parse scans for tags, keeps the open styles
 * on stacks and hands other characters to Append, which extends the last run or starts a new one.
 * A tag that can't be understood stays in the text as written. The UTF-8 helpers here also serve
 * other code that handles text by character.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at `i` and advances past it.
char32_t DecodeOne(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    // Broken input gives U+FFFD and moves on by a single byte, so callers' loops always advance
    // and the next valid character is still found.
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    size_t length = 0;
    char32_t c = 0;
    // The lead byte's high bits tell the length and its low bits begin the value. For C3 A9 that
    // is 2 bytes and 0x03; adding the six bits 0x29 gives 0xE9.
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
    } else {
        ++i;
        return kReplacement;
    }
    // A sequence cut off by the end of the string is refused before its missing bytes are read.
    if (i + length > s.size()) {
        ++i;
        return kReplacement;
    }
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are refused.
    static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    // The minimum is looked up by length. C0 80 decodes to 0, below the 0x80 needed for two bytes,
    // so both bytes end up as replacement characters.
    if (c < kMinimum[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += length;
    return c;
}

std::string_view Trim(std::string_view s) {
    // The cast matters: std::isspace is undefined for negative values, which bytes above 0x7F can
    // be where char is signed.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    // Two characters are required so that a lone quote isn't taken as both opening and closing.
    // Blanks inside the quotes stay.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        return s.substr(1, s.size() - 2);
    }
    return s;
}

// Reads one attribute value at `i`: quoted (up to the matching quote) or bare (up to a blank).
std::optional<std::string_view> ReadValue(std::string_view s, size_t& i) {
    while (i < s.size() && s[i] == ' ') {
        ++i;
    }
    if (i >= s.size()) {
        return std::nullopt;
    }
    if (s[i] == '"' || s[i] == '\'') {
        const char quote = s[i];
        const size_t end = s.find(quote, i + 1);
        // A missing closing quote fails the value, and with it the whole tag.
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        std::string_view value = s.substr(i + 1, end - i - 1);
        // Steps past the closing quote, so the next attribute is read from there.
        i = end + 1;
        return value;
    }
    const size_t start = i;
    while (i < s.size() && s[i] != ' ') {
        ++i;
    }
    return s.substr(start, i - start);
}

struct SpriteTag {
    std::string sheet;
    std::string name;
};

// `rest` follows the word "sprite": ="sheet" name="x", or name="x" alone.
std::optional<SpriteTag> ParseSprite(std::string_view rest) {
    // For ="icons" name="coin" the sheet is "icons" and the name "coin". Without the leading = the
    // sheet stays empty.
    SpriteTag tag;
    size_t i = 0;
    if (i < rest.size() && rest[i] == '=') {
        ++i;
        auto sheet = ReadValue(rest, i);
        if (!sheet) {
            return std::nullopt;
        }
        tag.sheet = std::string(*sheet);
    }
    while (i < rest.size()) {
        while (i < rest.size() && rest[i] == ' ') {
            ++i;
        }
        if (i >= rest.size()) {
            break;
        }
        const size_t keyStart = i;
        while (i < rest.size() && rest[i] != '=' && rest[i] != ' ') {
            ++i;
        }
        // Keys match in any case; values are kept as written.
        const std::string key = Lower(rest.substr(keyStart, i - keyStart));
        if (i >= rest.size() || rest[i] != '=') {
            return std::nullopt;  // an attribute without value
        }
        ++i;
        auto value = ReadValue(rest, i);
        if (!value) {
            return std::nullopt;
        }
        // If the name is given twice, the last one counts.
        if (key == "name") {
            tag.name = std::string(*value);
        }
        // Other attributes (tint, index) are accepted and ignored.
    }
    // A sprite needs a name, so a tag with just a sheet is refused.
    if (tag.name.empty()) {
        return std::nullopt;
    }
    return tag;
}

// Takes "24", "24px" and "150%", quoted or not. Zero, negative and non-finite numbers are refused.
std::optional<RichTextSize> ParseSize(std::string_view value) {
    value = Unquote(value);
    RichTextSize size{RichTextSize::Kind::Pixels, 0.0f};
    if (!value.empty() && value.back() == '%') {
        size.kind = RichTextSize::Kind::Percent;
        // Requires something before the unit; a bare "px" keeps its letters and then fails as a
        // number.
        value.remove_suffix(1);
    } else if (value.size() > 2 && Lower(value.substr(value.size() - 2)) == "px") {
        value.remove_suffix(2);
    }
    float number = 0.0f;
    const auto result = std::from_chars(value.data(), value.data() + value.size(), number);
    // The number must use up the whole text, so "12abc" is refused, and so is "24 px" because a
    // blank is left behind.
    if (value.empty() || result.ec != std::errc() || result.ptr != value.data() + value.size() ||
        !std::isfinite(number) || number <= 0.0f) {
        return std::nullopt;
    }
    size.value = number;
    return size;
}

}  // namespace

float RichTextSize::Resolve(float baseSize) const {
    switch (kind) {
        case Kind::Base:
            return baseSize;
        case Kind::Pixels:
            return value;
        case Kind::Percent:
            // Percentages refer to the base size, not to an enclosing size tag: 150 on a base of
            // 20 gives 30, and nested percentages don't multiply.
            return baseSize * value / 100.0f;
    }
    return baseSize;
}

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    // Every decoded character uses at least one byte, so the byte count is enough room.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        out.push_back(DecodeOne(utf8, i));
    }
    return out;
}

// Writes the code point in one to four bytes, six bits to each byte after the first: U+20AC
// becomes E2 82 AC. The value is not checked.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

void RichText::Append(char32_t c, const std::optional<Color>& color, const RichTextSize& size, bool bold) {
    // A new run starts when the style changes or the last run is a sprite, which holds no text to
    // extend. Equal neighbours are merged, so a tag that changes nothing doesn't split the text.
    if (runs_.empty() || runs_.back().isSprite || runs_.back().color != color || runs_.back().size != size ||
        runs_.back().bold != bold) {
        RichTextRun run;
        run.color = color;
        run.size = size;
        run.bold = bold;
        runs_.push_back(std::move(run));
    }
    runs_.back().text.push_back(c);
    ++visibleCount_;
}

// Does not look for tags, so a "<" comes out as an ordinary character.
RichText RichText::Plain(std::string_view utf8) {
    RichText result;
    size_t i = 0;
    while (i < utf8.size()) {
        result.Append(DecodeOne(utf8, i), std::nullopt, RichTextSize{}, false);
    }
    return result;
}

RichText RichText::Parse(std::string_view s) {
    RichText result;
    // Stacks let a closing tag bring back the style around it: after red, blue and one /color, the
    // text is red again. Styles left open last to the end of the text.
    std::vector<Color> colors;
    std::vector<RichTextSize> sizes;
    // Bold has no value to restore, so counting the open tags is enough.
    int boldDepth = 0;
    const auto currentColor = [&]() -> std::optional<Color> {
        return colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
    };
    const auto currentSize = [&]() { return sizes.empty() ? RichTextSize{} : sizes.back(); };

    // Applies a tag's body (between < and >); false when it is no tag we know, to be shown as text.
    const auto applyTag = [&](std::string_view body) -> bool {
        body = Trim(body);
        size_t nameEnd = 0;
        while (nameEnd < body.size() && body[nameEnd] != '=' && body[nameEnd] != ' ') {
            ++nameEnd;
        }
        const std::string name = Lower(body.substr(0, nameEnd));
        const std::string_view rest = body.substr(nameEnd);
        // With anything after the name, as in "b x", this is not a bold tag and is shown as text.
        if (name == "b" && Trim(rest).empty()) {
            ++boldDepth;
            return true;
        }
        if (name == "/b" || name == "/color" || name == "/size") {
            if (!Trim(rest).empty()) {
                return false;
            }
            // A closing tag with nothing open is still taken out of the text, but changes nothing.
            if (name == "/b" && boldDepth > 0) {
                --boldDepth;
            } else if (name == "/color" && !colors.empty()) {
                colors.pop_back();
            } else if (name == "/size" && !sizes.empty()) {
                sizes.pop_back();
            }
            return true;
        }
        if ((name == "color" || name == "size") && !rest.empty() && rest.front() == '=') {
            const std::string_view value = rest.substr(1);
            if (name == "color") {
                auto color = Color::Parse(Unquote(value));
                if (!color) {
                    // Refusing happens before anything is pushed, so a bad value leaves the styles
                    // untouched.
                    return false;
                }
                colors.push_back(*color);
                return true;
            }
            auto size = ParseSize(value);
            if (!size) {
                return false;
            }
            sizes.push_back(*size);
            return true;
        }
        if (name == "sprite") {
            auto sprite = ParseSprite(rest);
            if (!sprite) {
                return false;
            }
            // A sprite takes the current size and weight but not the colour, and counts as one
            // visible character.
            RichTextRun run;
            run.isSprite = true;
            run.spriteSheet = std::move(sprite->sheet);
            run.spriteName = std::move(sprite->name);
            run.size = currentSize();
            run.bold = boldDepth > 0;
            result.runs_.push_back(std::move(run));
            ++result.visibleCount_;
            return true;
        }
        return false;
    };

    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            const size_t close = s.find('>', i + 1);
            const size_t nextOpen = s.find('<', i + 1);
            // A "<" followed by another one before any ">" is plain text: in "1 < 2 <b>x</b>" the
            // first is shown and the second opens the bold tag.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close) &&
                applyTag(s.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        // After a refused tag just its "<" is consumed here; the rest of it is then read as
        // ordinary characters in the current style.
        result.Append(DecodeOne(s, i), currentColor(), currentSize(), boldDepth > 0);
    }
    return result;
}

std::string RichText::PlainText() const {
    std::string out;
    for (const RichTextRun& run : runs_) {
        if (run.isSprite) {
            // U+FFFC stands for the sprite, so the plain text has as many characters as the
            // visible count.
            AppendUtf8(out, 0xFFFC);
            continue;
        }
        for (char32_t c : run.text) {
            AppendUtf8(out, c);
        }
    }
    return out;
}

}  // namespace engine
