// The friends ranking pieces on fixture records: fill and refill by list position, the local player's
// highlight, avatars fetched per row (secure addresses, size limits, one request per row, a row destroyed
// before its answer), the world and interface avatar loader, and the dialog's picture.
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/device/ImageDownloaderFake.h"
#include "engine/io/FileIo.h"
#include "engine/render/SpriteRenderer.h"
#include "services/ServiceDevices.h"
#include "services/ranking/AvatarImageLoader.h"
#include "services/ranking/DialogRanking.h"
#include "services/ranking/MapFriendAvatars.h"
#include "services/support/ServicesSceneFixture.h"
#include "support/GoldenPicture.h"

namespace deadrock::servicestest {
namespace {

// A missing file becomes an empty text, so it shows up later as an avatar that does not appear,
// not as a read error.
std::string Fixture(const char* name) {
    return engine::ReadFile(std::string(DEADROCK_TEST_DATA_DIR) + "/" + name).value_or("");
}

// A real PNG of the given size.
std::string PngOfSize(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    const std::string file = ::testing::TempDir() + "/deadrock_ranking_big.png";
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    return engine::ReadFile(file).value_or("");
}

// Scores fall by 350 a place: 5000, 4650, 4300. The third record is the local player, so a list of
// fewer than three has none. Two avatar addresses alternate, which makes rows 0 and 2 ask for the
// same one.
UserInfoEntity Records(int count) {
    UserInfoEntity entity;
    const char* names[] = {"Mara", "Tobin", "Ilse", "Quentin", "Rosa", "Aldo", "Nell", "Otto"};
    for (int i = 0; i < count; ++i) {
        UserInfoEntity::Param param;
        param.Name = names[i % 8];
        param.UserId = "u" + std::to_string(i);
        param.UrlAvatar = "https://pictures.example/" + std::to_string(i % 2) + ".png";
        param.Rank = 99;  // overwritten by the position
        param.Score = 5000 - 350 * i;
        param.IsMe = i == 2;
        entity.Params.push_back(param);
    }
    return entity;
}

class RankingTest : public ServicesSceneFixture {
protected:
    void SetUp() override {
        ServicesSceneFixture::SetUp();
        if (!device) {
            // Avatars become textures of the interface's device.
            device = testsupport::MakeReferenceDevice();
            ASSERT_NE(device, nullptr);
            world->System<engine::UiSystem>().Attach(*device);
        }
        downloader.Serve("https://pictures.example/0.png", Fixture("ranking_avatar.png"));
        downloader.Serve("https://pictures.example/1.png", Fixture("ranking_avatar2.png"));
        engine::DeviceServices devices;
        devices.images = &downloader;
        ServiceDevices::Install(devices);
        dialog = dynamic_cast<DialogRanking*>(registry->GetDialogRanking());
        ASSERT_NE(dialog, nullptr);
        // Shown from the start, because rows of a hidden dialog do not begin their fetch.
        dialog->Show();
        Frames(1);
    }
    void TearDown() override {
        // Withdrawn while the downloader, a member of this fixture, still exists; Detach likewise
        // lets go of the device before the scene is torn down.
        ServiceDevices::Uninstall();
        world->System<engine::UiSystem>().Detach();
        ServicesSceneFixture::TearDown();
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& row : dialog->rows) {
            lines.push_back(row->rankText->GetText() + " " + row->nameText->GetText() + " " +
                            row->scoreText->GetText() +
                            (row->meHighlight->GetGameObject().ActiveSelf() ? " (me)" : ""));
        }
        return lines;
    }
    // Counts the objects in the scene rather than dialog->rows, which would not show old rows left
    // behind in the container.
    size_t LiveRowObjects() const { return dialog->rowContainer->GetGameObject().ChildCount(); }

    engine::ImageDownloaderFake downloader;
    DialogRanking* dialog = nullptr;
};

TEST_F(RankingTest, RowsFollowTheListAndARefillReplacesThem) {
    dialog->Fill(Records(3));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1. Mara 5000", "2. Tobin 4650", "3. Ilse 4300 (me)"}));
    EXPECT_EQ(dialog->rows[1]->user.Rank, 2);
    EXPECT_EQ(dialog->rows[1]->user.UserId, "u1");

    dialog->Fill(Records(2));
    // Removed objects can stay in the scene until a frame has run, so the child count is read
    // after it.
    Frames(1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1. Mara 5000", "2. Tobin 4650"}));
    EXPECT_EQ(LiveRowObjects(), 2u) << "the rows of the first fill are gone";

    dialog->Fill(UserInfoEntity{});
    Frames(1);
    EXPECT_TRUE(dialog->rows.empty());
    EXPECT_EQ(LiveRowObjects(), 0u);

    UserInfoEntity::Param far;
    far.CurrentMine = 2;
    far.CurrentShaft = 7;
    // 2 * 30 + 7 = 67: each step of the mine number counts for 30 shafts.
    EXPECT_EQ(far.ShaftTotalIndex(), 67);
}

TEST_F(RankingTest, EachRowFetchesItsAvatarOnceFromASecureAddress) {
    UserInfoEntity entity = Records(4);
    // Row 1 gets a plain http address and row 3 none, so of four rows only 0 and 2 ask. Both ask
    // for the same address, which shows that requests are not shared between rows.
    entity.Params[1].UrlAvatar = "http://pictures.example/0.png";
    entity.Params[3].UrlAvatar = "";
    dialog->Fill(entity);
    EXPECT_TRUE(downloader.Requests().empty()) << "the fetch waits a frame";
    Frames(1);
    EXPECT_EQ(downloader.Requests(),
              (std::vector<std::string>{"https://pictures.example/0.png", "https://pictures.example/0.png"}));
    downloader.Deliver();
    Frames(1);
    std::vector<bool> shown;
    for (const auto& row : dialog->rows) {
        shown.push_back(row->HasAvatar());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(dialog->rows[1]->avatarImage->SpritePath(), FriendScoreItem::kNoAvatarSprite);
    EXPECT_EQ(dialog->rows[0]->avatarImage->GetSprite()->Pivot().x, 0.0f);

    // Set twice before the fetch starts: one request, for the second record.
    FriendScoreItem& row = *dialog->rows[3];
    UserInfoEntity::Param a = entity.Params[0];
    UserInfoEntity::Param b = entity.Params[0];
    b.UrlAvatar = "https://pictures.example/1.png";
    const size_t before = downloader.Requests().size();
    row.Set(a);
    // Replaces the record before the waiting fetch has begun; a fetch started by each Set would
    // make two requests and could let the older answer arrive last.
    row.Set(b);
    Frames(1);
    ASSERT_EQ(downloader.Requests().size(), before + 1);
    EXPECT_EQ(downloader.Requests().back(), "https://pictures.example/1.png");
}

TEST_F(RankingTest, OversizedOrDamagedPicturesAreNotShown) {
    downloader.Serve("https://pictures.example/big.png", PngOfSize(600, 600));
    // One byte over the limit. The content is no picture either, so it is the log line about
    // refused bytes that shows the size check turned it away.
    downloader.Serve("https://pictures.example/heavy.png",
                     std::string(engine::ImageDownloader::kMaxBytes + 1, 'x'));
    downloader.Serve("https://pictures.example/junk.png", "not a picture");
    // Exactly 512 pixels a side is still allowed, while 600 is not.
    downloader.Serve("https://pictures.example/edge.png", PngOfSize(512, 512));
    UserInfoEntity entity = Records(4);
    entity.Params[0].UrlAvatar = "https://pictures.example/big.png";
    entity.Params[1].UrlAvatar = "https://pictures.example/heavy.png";
    entity.Params[2].UrlAvatar = "https://pictures.example/junk.png";
    entity.Params[3].UrlAvatar = "https://pictures.example/edge.png";
    dialog->Fill(entity);
    Frames(1);
    downloader.Deliver();
    Frames(1);
    std::vector<bool> shown;
    for (const auto& row : dialog->rows) {
        shown.push_back(row->HasAvatar());
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(Logged("larger than 512 x 512"));
    EXPECT_TRUE(Logged("bytes refused"));
}

TEST_F(RankingTest, ARowDestroyedBeforeItsAnswerIsLeftAlone) {
    dialog->Fill(Records(3));
    Frames(1);
    EXPECT_EQ(downloader.Waiting(), 3u);
    dialog->Fill(Records(1));
    Frames(2);
    // Three requests of the destroyed rows plus the new one: dropping a row does not withdraw what
    // it asked for, so the answer has to find out that the row is gone.
    EXPECT_EQ(downloader.Waiting(), 4u) << "the new row asked for its own";
    downloader.Deliver();  // three of the answers reach no row
    Frames(1);
    ASSERT_EQ(dialog->rows.size(), 1u);
    EXPECT_TRUE(dialog->rows[0]->HasAvatar());

    // Filled while hidden: the fetch starts once the dialog shows.
    dialog->Close();
    dialog->Fill(Records(1));
    Frames(2);
    // Taken after the hidden frames, so a fetch that had already begun while hidden would be
    // counted here and the rise of one on Show would be missing.
    const size_t before = downloader.Requests().size();
    dialog->Show();
    Frames(2);
    EXPECT_EQ(downloader.Requests().size(), before + 1);
}

TEST_F(RankingTest, TheAvatarLoaderShowsThePictureAtItsFirstScaleAndWidth) {
    struct Case {
        const char* what;
        bool renderer;
        bool rendererSprite;
        bool image;
        float target;       // the placeholder's own width; 0: none
        float finalScaleX;  // of the object, over its first scale
    };
    // The served picture is 1.28 units wide. With the object at scale 2 the placeholder spans 1.6
    // * 2 = 3.2 in the world, so the scale ends at 2 * 1.25 = 2.5, and 2.5 * 1.28 is 3.2 again.
    const std::vector<Case> cases = {
        {"nothing to show on", false, false, false, 0.0f, 1.0f},
        {"renderer without a sprite", true, false, false, 0.0f, 1.0f},
        {"renderer with a 1.6-unit placeholder", true, true, false, 1.6f, 1.6f / 1.28f},
        {"interface image", false, false, true, 90.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject& object = world->CreateObject("Avatar");
        // Not 1, so a loader that put back a scale of 1 instead of the first one would fail.
        object.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
        auto& loader = object.AddComponent<AvatarImageLoader>();
        if (c.renderer) {
            auto& renderer = object.AddComponent<engine::SpriteRenderer>();
            if (c.rendererSprite) {
                // 160 px: 1.6 units.
                renderer.SetSprite(engine::Sprite(device->Textures().Get("Images/UI/avatar/unavailable")));
            }
            loader.spriteRenderer = &renderer;
        }
        if (c.image) {
            engine::GameObject& child = object.CreateChild("Picture");
            child.AddComponent<engine::RectTransform>().sizeDelta = {90.0f, 90.0f};
            loader.image = &child.AddComponent<engine::Image>();
        }
        // By the end of this frame the loader has read the placeholder's width and shrunk the
        // object to 0, so the renderer or image is assigned before it. The width has to be read
        // first, as a world width at scale 0 would be 0.
        Frames(1);
        // A renderer's width is in the world: its object's scale of 2 counts.
        EXPECT_FLOAT_EQ(loader.targetWidth, c.renderer ? c.target * 2.0f : c.target);
        EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 0.0f) << "hidden until the picture comes";
        UserInfoEntity::Param param;
        param.UrlAvatar = "https://pictures.example/0.png";
        loader.LoadAvatar(param, 3);
        Frames(1);
        downloader.Deliver();
        Frames(1);
        // Holds for the case with nothing to show on as well: having the avatar does not depend on
        // a renderer or image.
        EXPECT_TRUE(loader.HasAvatar());
        // Back at its first scale, and a world picture as wide as its placeholder was.
        EXPECT_NEAR(object.GetTransform().LocalScale().x, 2.0f * c.finalScaleX, 1e-4);
        EXPECT_NEAR(object.GetTransform().LocalScale().y, 2.0f * c.finalScaleX, 1e-4);
        if (c.image) {
            EXPECT_NE(loader.image->GetSprite(), nullptr);
        }
        world->Destroy(&object);
        Frames(1);
    }

    MapFriendAvatars& holder = world->CreateObject("Friends").AddComponent<MapFriendAvatars>();
    EXPECT_TRUE(holder.mineAvatars.empty());
    EXPECT_TRUE(holder.mapAvatars.empty());
}

class RankingPicture : public RankingTest {
protected:
    void SetUp() override {
        // Set ahead of RankingTest's SetUp, because the scene is made there first and the check
        // for an existing device follows.
        drawsPictures = true;
        RankingTest::SetUp();
    }
};

TEST_F(RankingPicture, AFilledRankingDrawsAsTheGoldenPicture) {
    dialog->Fill(Records(8));
    Frames(1);
    downloader.Deliver();
    // These frames also give the delivered pictures time to reach their rows before drawing.
    Frames(36);
    engine::PixelImage frame;
    const std::filesystem::path actual = DrawAndSave("services_ranking_actual.png", frame);
    testsupport::ExpectMatchesGolden(frame, actual, "services_ranking_1080x1920.png");
}

}  // namespace
}  // namespace deadrock::servicestest
