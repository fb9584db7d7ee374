/*
 * Steps the controller through frames of 1/60 second and counts savegame writes around the
 * ten-second mark, with the counter zeroed after the start so that earlier writes do not count.
 */
#include "core/controller/GameControllerTestSupport.h"

namespace deadrock::testing {
namespace {

using AutosaveTest = ControllerFixture;

TEST_F(AutosaveTest, SavesEveryTenSecondsOfGameTime) {
    StartController();
    preferences.savegameWrites = 0;
    Frames(9 * 60 + 50);
    EXPECT_EQ(preferences.savegameWrites, 0);
    Frames(20);
    EXPECT_EQ(preferences.savegameWrites, 1);
    Frames(10 * 60);
    EXPECT_EQ(preferences.savegameWrites, 2);
}

// 300 frames before the stop and 310 after it make 610, about 10.17 seconds, so the time gathered
// before the stop must be kept.
TEST_F(AutosaveTest, StallsWhileGameTimeStands) {
    StartController();
    preferences.savegameWrites = 0;
    Frames(5 * 60);
    world->GetTime().SetTimeScale(0.0f);
    Frames(30 * 60);
    EXPECT_EQ(preferences.savegameWrites, 0);
    world->GetTime().SetTimeScale(1.0f);
    Frames(5 * 60 + 10);
    EXPECT_EQ(preferences.savegameWrites, 1);
}

}  // namespace
}  // namespace deadrock::testing
