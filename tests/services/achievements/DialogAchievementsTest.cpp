// The desktop's achievements list: opened from the settings dialog's game-services button through the
// desktop game services, one line per achievement with its percent; failed and late answers; its picture.
#include "services/achievements/DialogAchievements.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/device/FakeCloudStore.h"
#include "engine/device/GameServicesDesktop.h"
#include "engine/device/GameServicesFake.h"
#include "engine/io/FileIo.h"
#include "engine/io/IoTestSupport.h"
#include "services/achievements/GameServicesIds.h"
#include "services/support/ServicesSceneFixture.h"
#include "support/GoldenPicture.h"
#include "ui/settings/DialogSetting.h"
#include "ui/settings/SettingsOptionRow.h"

namespace deadrock::servicestest {
namespace {

class AchievementsListTest : public ServicesSceneFixture {
protected:
    void TearDown() override {
        // The setter is static, so services left in it would be carried into the next test.
        DialogSetting::SetGameServices(nullptr);
        ServicesSceneFixture::TearDown();
    }

    // Returns the first achievements dialog among those the registry has made, or null. A null Get
    // comes through dynamic_cast as null and is passed over.
    DialogAchievements* Existing() const {
        for (const engine::Handle<DialogBase>& made : registry->Dialogs()) {
            if (auto* found = dynamic_cast<DialogAchievements*>(made.Get())) {
                return found;
            }
        }
        return nullptr;
    }

    std::vector<std::string> Lines(const DialogAchievements& dialog) const {
        std::vector<std::string> lines;
        for (const engine::Handle<engine::GameObject>& row : dialog.rows) {
            if (const engine::GameObject* object = row.Get()) {
                lines.push_back(DialogAchievements::NameOf(*object) + " " +
                                DialogAchievements::PercentOf(*object));
            }
        }
        return lines;
    }
};

TEST_F(AchievementsListTest, TheSettingsButtonOpensTheListOfTheDesktopServices) {
    engine::testing::TempFolder folder;
    engine::FakeCloudStore cloud;
    auto services = std::make_shared<engine::GameServicesDesktop>(cloud, folder.Path());
    services->SetCatalogue(
        {{"first_shaft", "First Mine Shaft"}, {"built_shafts_11", "11 Mine Shafts in One Mine"}});
    // The services open their list through this callback, which is how the tap on the button ends
    // in the dialog.
    services->SetAchievementsView(&DialogAchievements::Open);
    services->ReportProgress("first_shaft", 100.0, {});
    services->ReportProgress("built_shafts_11", 54.5, {});
    // Missing from the catalogue, so there is no title for it and its line falls back to the id.
    services->ReportProgress("retired_id", 20.0, {});
    DialogSetting::SetGameServices(services);

    auto* settings = dynamic_cast<DialogSetting*>(registry->GetDialogSetting());
    ASSERT_NE(settings, nullptr);
    settings->Show();
    Frames(2);
    Tap(*settings->cloudRow->mainButton);
    DialogAchievements* list = Existing();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->Visible());
    EXPECT_EQ(list->statusText->GetText(), "Loading...");
    EXPECT_TRUE(list->rows.empty()) << "the answers come at the next poll";

    // Until this poll the requests made by the tap have no answer and the dialog shows its loading
    // text. Then 54.5 becomes 54%.
    services->Poll();
    EXPECT_EQ(Lines(*list), (std::vector<std::string>{"First Mine Shaft 100%",
                                                      "11 Mine Shafts in One Mine 54%", "retired_id 20%"}));
    EXPECT_FALSE(list->statusText->GetGameObject().ActiveSelf());

    std::vector<std::string> log;
    // The sink writes to a local by reference, so the previous one is put back before the end of
    // the test. It is set just around Close, so the exact comparison sees the lines of Close and
    // no others.
    engine::LogSink previous =
        engine::SetLogSink([&log](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    list->Close();
    engine::SetLogSink(previous);
    EXPECT_EQ(log, (std::vector<std::string>{"Achievements view dismissed"})) << "closed without an error";

    // Opened again: the same dialog, filled afresh.
    Frames(1);
    Tap(*settings->cloudRow->mainButton);
    EXPECT_EQ(Existing(), list);
    services->Poll();
    // Three again, not six: the second filling replaces the lines of the first.
    EXPECT_EQ(Lines(*list).size(), 3u);
}

TEST_F(AchievementsListTest, AFailedOrLateAnswerShowsNoStaleLines) {
    auto* list = dynamic_cast<DialogAchievements*>(registry->CreateDialog(DialogAchievements::kTemplatePath));
    ASSERT_NE(list, nullptr);
    // Its answers wait for Deliver, so the test decides whether they come before or after a
    // further ShowList or a Close.
    engine::GameServicesFake services;
    services.descriptions = {{"first_shaft", "First Mine Shaft"}};
    services.achievements = {{"first_shaft", 100.0}};

    services.SetFailure("signed out");
    list->ShowList(services, {});
    services.Deliver();
    EXPECT_TRUE(list->rows.empty());
    EXPECT_EQ(list->statusText->GetText(), DialogAchievements::kFailedText);

    // A late answer of the first opening arrives after the second one asked: only the second one fills.
    services.SetFailure("");
    list->ShowList(services, {});
    list->ShowList(services, {});
    // Each opening asks twice, for descriptions and for achievements, so two openings leave four;
    // the failed requests were already delivered.
    EXPECT_EQ(services.Waiting(), 4u);
    services.Deliver();
    EXPECT_EQ(Lines(*list), (std::vector<std::string>{"First Mine Shaft 100%"}));

    // Closed before the answers come: nothing is filled.
    list->ShowList(services, {});
    // The list held a line from the step before, so the empty rows show both that the old line is
    // dropped and that the late answer adds none.
    list->Close();
    services.Deliver();
    EXPECT_TRUE(list->rows.empty());
}

// Rounding down keeps 99.9 from reading as finished. Values outside 0 to 100 are held at the ends,
// and NaN has to be sorted out before any conversion, because casting it to an integer is
// undefined.
TEST(AchievementsPercentText, WholePercentsRoundedDown) {
    EXPECT_EQ(DialogAchievements::PercentText(100.0), "100%");
    EXPECT_EQ(DialogAchievements::PercentText(99.9), "99%");
    EXPECT_EQ(DialogAchievements::PercentText(0.4), "0%");
    EXPECT_EQ(DialogAchievements::PercentText(-3.0), "0%");
    EXPECT_EQ(DialogAchievements::PercentText(250.0), "100%");
    EXPECT_EQ(DialogAchievements::PercentText(std::numeric_limits<double>::quiet_NaN()), "0%");
}

class AchievementsPicture : public AchievementsListTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, which builds the scene, so the flag is already there when it
        // runs.
        drawsPictures = true;
        AchievementsListTest::SetUp();
    }
};

TEST_F(AchievementsPicture, TheListDrawsAsTheGoldenPicture) {
    auto* list = dynamic_cast<DialogAchievements*>(registry->CreateDialog(DialogAchievements::kTemplatePath));
    ASSERT_NE(list, nullptr);
    engine::GameServicesFake services;
    services.descriptions = GameServicesIds::Catalogue();
    services.achievements = {{"first_shaft", 100.0},      {"built_shafts_11", 54.5},
                             {"shaft_level_25", 100.0},   {"shaft_level_100", 37.0},
                             {"elevator_level_20", 65.0}, {"warehouse_level_20", 100.0},
                             {"junior_managers_1", 100.0}};
    list->ShowList(services, {});
    services.Deliver();
    // The frame count is part of the golden picture: anything still moving would be drawn at
    // another place after a different count.
    Frames(36);
    engine::PixelImage frame;
    const std::filesystem::path actual = DrawAndSave("services_achievements_actual.png", frame);
    testsupport::ExpectMatchesGolden(frame, actual, "services_achievements_1080x1920.png");
}

}  // namespace
}  // namespace deadrock::servicestest
