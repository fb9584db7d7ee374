/*
 * Checks the text format that drives headless runs, without starting an App. HeadlessScript::Parse
 * turns lines into events ordered by frame or refuses the text with a line number, CheckBounds
 * then tests the pointer positions against a screen size, and TakeFrame hands the events out frame
 * by frame through a cursor the caller keeps. The tests follow these three steps in that order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/HeadlessScript.h"

namespace {

using engine::HeadlessScript;
using Kind = engine::ScriptEvent::Kind;

TEST(ScriptTest, ParsesEveryCommandInFrameOrder) {
    const std::string text =
        "# a comment\n"
        "\n"
        "30 screenshot shots/mid frame.png\r\n"
        "  10 down 270 480.5\n"
        "12 drag 280 500\n"
        "12 move 281 501\n"
        "14 up 280 500\n"
        "20 tap 5 6\n"
        "10 key back\n"
        "11 key ESCAPE\n"
        "11 key Space\n"
        "40 pause\n"
        "41 resume\n"
        "50 quit\n";
    HeadlessScript script;
    std::string error;
    ASSERT_TRUE(HeadlessScript::Parse(text, script, error)) << error;

    struct Expected {
        int frame;
        Kind kind;
        float x = 0;
        float y = 0;
        SDL_Scancode key = SDL_SCANCODE_UNKNOWN;
        std::string path = {};
        // Zero means the case does not check the line number.
        int line = 0;
    };
    const std::vector<Expected> expected = {
        {10, Kind::PointerDown, 270, 480.5f, SDL_SCANCODE_UNKNOWN, "", 4},
        {10, Kind::Key, 0, 0, SDL_SCANCODE_AC_BACK, "", 9},
        {11, Kind::Key, 0, 0, SDL_SCANCODE_ESCAPE, "", 10},
        {11, Kind::Key, 0, 0, SDL_SCANCODE_SPACE, "", 11},
        {12, Kind::PointerDrag, 280, 500, SDL_SCANCODE_UNKNOWN, "", 5},
        {12, Kind::PointerMove, 281, 501, SDL_SCANCODE_UNKNOWN, "", 6},
        {14, Kind::PointerUp, 280, 500, SDL_SCANCODE_UNKNOWN, "", 7},
        {20, Kind::PointerDown, 5, 6, SDL_SCANCODE_UNKNOWN, "", 8},
        {21, Kind::PointerUp, 5, 6, SDL_SCANCODE_UNKNOWN, "", 8},
        {30, Kind::Screenshot, 0, 0, SDL_SCANCODE_UNKNOWN, "shots/mid frame.png", 3},
        {40, Kind::Pause},
        {41, Kind::Resume},
        {50, Kind::Quit},
    };
    const auto& events = script.Events();
    // Has to stop the test on a mismatch, as the loop below indexes both lists by the same number.
    ASSERT_EQ(events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        EXPECT_EQ(events[i].frame, expected[i].frame);
        EXPECT_EQ(events[i].kind, expected[i].kind);
        EXPECT_FLOAT_EQ(events[i].x, expected[i].x);
        EXPECT_FLOAT_EQ(events[i].y, expected[i].y);
        EXPECT_EQ(events[i].key, expected[i].key);
        EXPECT_EQ(events[i].path, expected[i].path);
        if (expected[i].line != 0) {
            EXPECT_EQ(events[i].line, expected[i].line);
        }
    }
}

TEST(ScriptTest, AMalformedLineIsRefusedWithItsLineNumber) {
    struct Case {
        std::string badLine;
        std::string mentioned;
    };
    // A tap in frame 2147483647 would need its release one frame past the largest 32-bit int, so
    // it is refused as too large, and so is the smaller 100000001. The words nan and inf are
    // refused as coordinates, even though number parsers often accept them.
    const std::vector<Case> cases = {
        {"x down 1 2", "frame"},
        {"-1 quit", "frame"},
        {"1.5 quit", "frame"},
        {"2147483647 tap 1 2", "frame 2147483647 is too large"},
        {"100000001 quit", "too large"},
        {"99999999999 quit", "frame"},
        {"5", "missing command"},
        {"5 fly 1 2", "unknown command 'fly'"},
        {"5 down 1", "<x> <y>"},
        {"5 down a b", "<x> <y>"},
        {"5 down nan 2", "<x> <y>"},
        {"5 up 1 inf", "<x> <y>"},
        {"5 drag 1 2 3", "unexpected '3'"},
        {"5 key", "key name"},
        {"5 key nosuchkey", "unknown key 'nosuchkey'"},
        {"5 screenshot", "file path"},
        {"5 quit now", "unexpected 'now'"},
    };
    for (const Case& c : cases) {
        // Two good lines and a comment before the bad one: the error points at line 4.
        std::string text = "0 down 1 1\n# comment\n1 up 1 1\n" + c.badLine + "\n9 quit\n";
        HeadlessScript script;
        std::string error;
        EXPECT_FALSE(HeadlessScript::Parse(text, script, error)) << c.badLine;
        // rfind with position 0 can match just at the start, so this tests the prefix of the
        // message.
        EXPECT_EQ(error.rfind("line 4: ", 0), 0u) << c.badLine << " -> " << error;
        EXPECT_NE(error.find(c.mentioned), std::string::npos) << c.badLine << " -> " << error;
        // The two good lines ahead of the bad one must not leave events behind: a failed parse
        // yields nothing.
        EXPECT_TRUE(script.Events().empty()) << c.badLine;
    }
}

// On a screen of 100 by 50 the valid range starts at 0 and ends short of the size: 99, 49 is
// inside, while x 100 or y 50 is outside. Fractions count too, so y -0.5 is off the screen.
TEST(ScriptTest, PointerEventsMustLieOnTheScreen) {
    struct Case {
        std::string line;
        bool inside;
    };
    const std::vector<Case> cases = {
        {"1 down 0 0", true},    {"1 down 99 49", true},  {"1 up 100 10", false},
        {"1 drag 10 50", false}, {"1 move -1 10", false}, {"1 tap 10 -0.5", false},
    };
    for (const Case& c : cases) {
        HeadlessScript script;
        std::string error;
        // Parse accepts positions off the screen, because it is not told the size. The leading key
        // event has no position to check and moves the tested line to number 2, which the error
        // must name.
        ASSERT_TRUE(HeadlessScript::Parse("0 key back\n" + c.line, script, error)) << error;
        EXPECT_EQ(script.CheckBounds(100, 50, error), c.inside) << c.line;
        if (!c.inside) {
            EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
        }
    }
}

TEST(ScriptTest, FramesAreTakenInTurnAndPassedFramesAreNotReplayed) {
    HeadlessScript script;
    std::string error;
    ASSERT_TRUE(HeadlessScript::Parse("0 quit\n2 pause\n2 resume\n5 quit\n", script, error)) << error;
    // The caller owns the cursor, and TakeFrame moves it past what has been delivered or skipped.
    // Frames must therefore be asked for in rising order.
    size_t cursor = 0;
    EXPECT_TRUE(script.TakeFrame(1, cursor).empty());  // frame 0 was skipped: not delivered late
    auto frame2 = script.TakeFrame(2, cursor);
    ASSERT_EQ(frame2.size(), 2u);
    EXPECT_EQ(frame2[0]->kind, Kind::Pause);
    EXPECT_EQ(frame2[1]->kind, Kind::Resume);
    EXPECT_TRUE(script.TakeFrame(2, cursor).empty());  // taken once only
    // An empty frame does not use up later events: the quit of frame 5 is still there on the next
    // call.
    EXPECT_TRUE(script.TakeFrame(4, cursor).empty());
    auto frame5 = script.TakeFrame(5, cursor);
    ASSERT_EQ(frame5.size(), 1u);
    EXPECT_EQ(frame5[0]->kind, Kind::Quit);
}

}  // namespace
