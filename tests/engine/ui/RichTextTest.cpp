/*
 * Runs table-driven checks of the rich text parser by flattening its runs into one readable
 * string. Describe turns a parsed text back into that string, so a case compares a whole run list,
 * with its colours, sizes, bold flags and sprites, in one equality. A second expected number
 * counts characters and sprites, the steps of a typing effect. The later tests cover unparsed
 * text, the tagless form of a text and how a size tag resolves against a label's size.
 */
#include "engine/ui/RichText.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/SdlColor.h"

namespace {

using engine::RichText;
using engine::RichTextRun;
using engine::RichTextSize;

// One run as "[#RRGGBBAA 60px b 'text']" or "[sprite sheet/name]", only the parts that are set.
std::string Describe(const RichText& text) {
    std::string out;
    for (const RichTextRun& run : text.Runs()) {
        out += "[";
        // Parts that are not set add nothing, so a missing colour and an explicit white one give
        // different strings.
        if (run.color) {
            const SDL_Color c = run.color->ToSdl();
            out += fmt::format("#{:02X}{:02X}{:02X}{:02X} ", c.r, c.g, c.b, c.a);
        }
        if (run.size.kind == RichTextSize::Kind::Pixels) {
            out += fmt::format("{}px ", run.size.value);
        } else if (run.size.kind == RichTextSize::Kind::Percent) {
            out += fmt::format("{}% ", run.size.value);
        }
        if (run.bold) {
            out += "b ";
        }
        if (run.isSprite) {
            out += "sprite " + run.spriteSheet + "/" + run.spriteName;
        } else {
            std::string utf8;
            // Run text holds code points, so each is encoded back to UTF-8 and the result compares
            // byte for byte with the literals in the table.
            for (char32_t c : run.text) {
                engine::AppendUtf8(utf8, c);
            }
            out += "'" + utf8 + "'";
        }
        out += "]";
    }
    return out;
}

struct ParseCase {
    const char* input;
    const char* runs;
    int visible;
};

TEST(RichTextTest, ParsesTagsIntoRunsAndCountsWhatATypingEffectSteps) {
    // A sprite counts as one step, and so does a blank or a line break: the boosted label gives 3
    // + 1 + 12 for "12K", break and blanks, 6 for "x 2.5 " and 1 for the bolt, 23 in all. Bytes
    // that are not valid UTF-8 become U+FFFD one by one, so the cut-off pair E2 82 counts 2.
    const std::vector<ParseCase> cases{
        {"Hello", "['Hello']", 5},
        {"", "", 0},
        // A currency label's line: sprite tag, blank, amount.
        {"<sprite=\"sprites1\" name=\"button_coin\"> 1.5K/s", "[sprite sprites1/button_coin][' 1.5K/s']", 8},
        {"<sprite name=\"coal\">", "[sprite /coal]", 1},
        {"<sprite='resource' name=ruby tint=1>x", "[sprite resource/ruby]['x']", 2},
        {"<color=#FF0000>red</color> back", "[#FF0000FF 'red'][' back']", 8},
        {"<color=#00FF0080>unclosed", "[#00FF0080 'unclosed']", 8},
        {"<color=\"yellow\">x 2</color>", "[#FFFF00FF 'x 2']", 3},
        {"<COLOR=Red>a</Color>", "[#FF0000FF 'a']", 1},
        {"<color=red>a<color=blue>b</color>c</color>d", "[#FF0000FF 'a'][#0000FFFF 'b'][#FF0000FF 'c']['d']",
         4},
        {"<size=60>big</size><size=50%>half", "[60px 'big'][50% 'half']", 7},
        {"<size=40px>a", "[40px 'a']", 1},
        {"<b>bold</b> thin", "[b 'bold'][' thin']", 9},
        {"<b><sprite=\"sprites1\" name=\"bolt\"></b>", "[b sprite sprites1/bolt]", 1},
        // Unknown or malformed tags stay visible, and count.
        {"<i>x</i>", "['<i>x</i>']", 8},
        {"<color=#GG0000>x", "['<color=#GG0000>x']", 16},
        {"<color=>x", "['<color=>x']", 9},
        {"<size=-3>x", "['<size=-3>x']", 10},
        {"<size=big>x", "['<size=big>x']", 11},
        {"<sprite=\"sprites1\">", "['<sprite=\"sprites1\">']", 19},
        {"<b=1>x", "['<b=1>x']", 6},
        {"a < b", "['a < b']", 5},
        {"1 <2 <b>x", "['1 <2 '][b 'x']", 6},
        {"open <color=red", "['open <color=red']", 15},
        {"</color></b></size>x", "['x']", 1},
        // The boosted delivery label: line break, twelve blanks, yellow multiplier and bolt.
        {"12K\n            <color=\"yellow\">x 2.5 <sprite=\"sprites1\" name=\"bolt\">",
         "['12K\n            '][#FFFF00FF 'x 2.5 '][sprite sprites1/bolt]", 23},
        {"\xC3\xA9\xE2\x82\xAC", "['\xC3\xA9\xE2\x82\xAC']", 2},
        {"a\xFF"
         "b",
         "['a\xEF\xBF\xBD"
         "b']",
         3},
        {"\xE2\x82", "['\xEF\xBF\xBD\xEF\xBF\xBD']", 2},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.input);
        const RichText text = RichText::Parse(c.input);
        EXPECT_EQ(Describe(text), c.runs);
        EXPECT_EQ(text.VisibleCharacterCount(), c.visible);
    }
}

TEST(RichTextTest, PlainKeepsTagsAsTextAndPlainTextDropsThem) {
    EXPECT_EQ(Describe(RichText::Plain("<b>x</b>")), "['<b>x</b>']");
    // The sprite leaves U+FFFC, the object replacement character, in the plain text, so its place
    // is not lost.
    EXPECT_EQ(
        RichText::Parse("<color=red>Not Enough</color> <sprite=\"sprites1\" name=\"bolt\">!").PlainText(),
        "Not Enough \xEF\xBF\xBC!");
}

TEST(RichTextTest, SizesResolveAgainstTheLabelSize) {
    // A default-made size carries no tag and hands the label's 36 back; pixels ignore the label,
    // and 50 percent of 36 is 18.
    EXPECT_FLOAT_EQ((RichTextSize{}).Resolve(36.0f), 36.0f);
    EXPECT_FLOAT_EQ((RichTextSize{RichTextSize::Kind::Pixels, 60.0f}).Resolve(36.0f), 60.0f);
    EXPECT_FLOAT_EQ((RichTextSize{RichTextSize::Kind::Percent, 50.0f}).Resolve(36.0f), 18.0f);
}

}  // namespace
