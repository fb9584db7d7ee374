/*
 * Checks skeleton data without an AnimationState: bone transforms, key sampling, skins, mesh
 * building and the errors of the JSON loader. Clip values go into the local pose,
 * UpdateWorldTransform turns the pose into bone transforms, and BuildMesh turns those into
 * coloured quads. A Skeleton starts in its setup pose and keeps what is applied to it, so the
 * table-driven pose, skin and flip cases build a new one each time. The loader tests parse small
 * inline documents and check the returned pointer and the error text.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonClip.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonMesh.h"
#include "engine/skeleton/SkeletonTestSupport.h"

namespace {

using engine::Affine2D;
using engine::BoneKey;
using engine::Skeleton;
using engine::SkeletonClip;
using engine::SkeletonCurve;
using engine::SkeletonJson;
using engine::SkeletonMesh;
using skeletontest::LoadChain;
using skeletontest::LogCapture;

constexpr float kTol = 1e-4f;

// The second point is needed because a bone's own turn does not show in its position. For upper,
// (0, 1) turned by 90 degrees is (-1, 0), and adding the position (1, 0) gives (0, 0).
struct BoneCase {
    const char* bone;
    float x, y;      // world position of the bone
    float upX, upY;  // where the bone's local (0, 1) lands
};

TEST(SkeletonTransform, ChainComposesParentsFirstAndFlipsMirrorAboutTheOrigin) {
    // root at the origin; upper at (1,0) turned 90 degrees; lower 2 along upper, turned back and
    // stretched 2x along its x; tip 1 along lower (2 units in the world because of the stretch).
    const std::vector<BoneCase> cases = {
        {"root", 0, 0, 0, 1},
        {"upper", 1, 0, 0, 0},
        {"lower", 1, 2, 1, 3},
        {"tip", 3, 2, 3, 3},
    };
    auto data = LoadChain();
    ASSERT_NE(data, nullptr);
    for (const auto& [flipX, flipY] :
         std::vector<std::pair<bool, bool>>{{false, false}, {true, false}, {false, true}, {true, true}}) {
        Skeleton skeleton(data);
        skeleton.SetFlipX(flipX);
        skeleton.SetFlipY(flipY);
        // Must follow the flips, because they enter the world transforms here.
        skeleton.UpdateWorldTransform();
        const float sx = flipX ? -1.0f : 1.0f;
        const float sy = flipY ? -1.0f : 1.0f;
        for (const BoneCase& c : cases) {
            SCOPED_TRACE(std::string(c.bone) + (flipX ? " flipX" : "") + (flipY ? " flipY" : ""));
            const Affine2D& m = skeleton.BoneWorld(skeleton.FindBone(c.bone));
            // A flip negates the finished world coordinate, not the bone's local one: tip at (3,
            // 2) lands at (-3, 2) with flipX, and its (0, 1) at (-3, 3).
            EXPECT_NEAR(m.tx, sx * c.x, kTol);
            EXPECT_NEAR(m.ty, sy * c.y, kTol);
            float ux = 0.0f;
            float uy = 0.0f;
            m.Apply(0.0f, 1.0f, ux, uy);
            EXPECT_NEAR(ux, sx * c.upX, kTol);
            EXPECT_NEAR(uy, sy * c.upY, kTol);
        }
    }
}

struct SampleCase {
    const char* name;
    SkeletonCurve curve;
    float time;
    float expected;
};

TEST(SkeletonKeys, InterpolateLinearSteppedAndCurvedBetweenKeys) {
    // Keys 10 at t=0 and 30 at t=2, the first key's curve leading to the second.
    const SkeletonCurve linear = SkeletonCurve::Linear();
    const SkeletonCurve stepped = SkeletonCurve::Stepped();
    // Control points on the diagonal make progress equal to time, so a quarter of the way gives 10
    // + 20 / 4 = 15, as with a linear curve.
    const SkeletonCurve straightBezier = SkeletonCurve::Bezier(1.0f / 3, 1.0f / 3, 2.0f / 3, 2.0f / 3);
    // Much of the change comes early: at half the time the progress is about 0.80, which gives
    // about 26.05.
    const SkeletonCurve ease = SkeletonCurve::Bezier(0.25f, 0.1f, 0.25f, 1.0f);
    const std::vector<SampleCase> cases = {
        {"linear before the first key", linear, -1.0f, 10.0f},
        {"linear at the first key", linear, 0.0f, 10.0f},
        {"linear quarter", linear, 0.5f, 15.0f},
        {"linear half", linear, 1.0f, 20.0f},
        {"linear at the last key", linear, 2.0f, 30.0f},
        {"linear after the last key", linear, 7.0f, 30.0f},
        {"stepped holds", stepped, 1.0f, 10.0f},
        {"stepped just before the next key", stepped, 1.999f, 10.0f},
        {"stepped at the next key", stepped, 2.0f, 30.0f},
        {"bezier on the diagonal is linear", straightBezier, 0.5f, 15.0f},
        {"ease curve at half time", ease, 1.0f, 10.0f + 20.0f * 0.8024034f},
    };
    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The y channel is the negative of x, so mixing up the two or leaving one unsampled fails.
        // The last key's curve has no effect, as no key follows it.
        const std::vector<BoneKey> keys = {{0.0f, 10.0f, -10.0f, c.curve}, {2.0f, 30.0f, -30.0f, linear}};
        float x = 0.0f;
        float y = 0.0f;
        SkeletonClip::Sample(keys, c.time, x, y);
        EXPECT_NEAR(x, c.expected, 1e-3f);
        EXPECT_NEAR(y, -c.expected, 1e-3f);
    }
}

TEST(SkeletonKeys, SymmetricEaseIsSlowAtBothEndsAndTwoKeysAtOneTimeJump) {
    const std::vector<BoneKey> eased = {{0.0f, 0.0f, 0.0f, SkeletonCurve::Bezier(0.42f, 0.0f, 0.58f, 1.0f)},
                                        {1.0f, 1.0f, 0.0f, {}}};
    float quarter = 0.0f, half = 0.0f, threeQuarters = 0.0f, y = 0.0f;
    SkeletonClip::Sample(eased, 0.25f, quarter, y);
    SkeletonClip::Sample(eased, 0.5f, half, y);
    SkeletonClip::Sample(eased, 0.75f, threeQuarters, y);
    EXPECT_LT(quarter, 0.25f);
    EXPECT_NEAR(half, 0.5f, 1e-4f);
    // The curve is symmetric about its middle: what it lags at 0.25 it is ahead at 0.75, so the
    // two values add up to 1.
    EXPECT_NEAR(quarter + threeQuarters, 1.0f, 1e-4f);

    // Two keys at t = 1 make a jump. Just before it the value is still on its way to the first of
    // them, 5 * 0.999 = 4.995; at exactly 1 the later key wins with 9.
    const std::vector<BoneKey> jump = {
        {0.0f, 0.0f, 0.0f, {}}, {1.0f, 5.0f, 0.0f, {}}, {1.0f, 9.0f, 0.0f, {}}, {2.0f, 9.0f, 0.0f, {}}};
    float before = 0.0f, at = 0.0f;
    SkeletonClip::Sample(jump, 0.999f, before, y);
    SkeletonClip::Sample(jump, 1.0f, at, y);
    EXPECT_NEAR(before, 5.0f, 0.01f);
    EXPECT_FLOAT_EQ(at, 9.0f);
}

// Expected local values, with the setup pose already included.
struct PoseCase {
    float time;
    float upperRotation, lowerRotation, tipX, tipY, tipScaleX;
};

TEST(SkeletonKeys, LoadedTimelinesApplyOverTheSetupPose) {
    // "curves": upper stepped 0 -> 100, lower eased 0 -> 100, tip translated (0,0) -> (4,-8) and scaled
    // 1 -> 3 by t=0.5; rotations add to the setup angle, translations to the setup position.
    const std::vector<PoseCase> cases = {
        {0.0f, 90.0f, -90.0f, 1.0f, 0.0f, 1.0f},
        {0.25f, 90.0f, -90.0f + 100.0f * 0.4085f, 2.0f, -2.0f, 2.0f},
        {0.5f, 90.0f, -90.0f + 80.24034f, 3.0f, -4.0f, 3.0f},
        {1.0f, 190.0f, 10.0f, 5.0f, -8.0f, 3.0f},
    };
    auto data = LoadChain();
    ASSERT_NE(data, nullptr);
    const SkeletonClip* clip = data->FindAnimation("curves");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->Duration(), 1.0f);  // no duration given: the last key's time
    // At 0.25 s upper's stepped key still holds 0, lower has 0.4085 of its 100 degrees, and the
    // tip has moved a quarter of (4, -8) from its setup position (1, 0), to (2, -2). The scale
    // reaches its last key at 0.5 s and holds 3 from then on.
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(c.time);
        Skeleton skeleton(data);
        // The clip writes the keyed bones and leaves the others as they were, so a new Skeleton
        // per case keeps earlier values out.
        clip->Apply(c.time, *data, skeleton.Pose());
        const auto& bones = skeleton.Pose().bones;
        EXPECT_NEAR(bones[data->FindBone("upper")].rotation, c.upperRotation, 1e-3f);
        // The looser tolerance covers the 0.4085 in the table, which is rounded.
        EXPECT_NEAR(bones[data->FindBone("lower")].rotation, c.lowerRotation, 0.05f);
        EXPECT_NEAR(bones[data->FindBone("tip")].x, c.tipX, 1e-4f);
        EXPECT_NEAR(bones[data->FindBone("tip")].y, c.tipY, 1e-4f);
        EXPECT_NEAR(bones[data->FindBone("tip")].scaleX, c.tipScaleX, 1e-4f);
        EXPECT_FLOAT_EQ(bones[data->FindBone("root")].x, 0.0f);  // not keyed: untouched
    }
}

// Lists what would be drawn by building the mesh and reading back the names of its parts, in their
// order. A slot that shows nothing gives no part, so a hidden attachment is simply absent from the
// list. Only names are read, so the placement does not matter.
std::vector<std::string> DrawnAttachments(const Skeleton& skeleton) {
    SkeletonMesh mesh;
    engine::BuildMesh(skeleton, Affine2D{}, mesh);
    std::vector<std::string> names;
    for (const auto& part : mesh.parts) {
        names.push_back(part.data->name);
    }
    return names;
}

struct SkinCase {
    const char* skin;
    const char* animation;  // nullptr: setup pose
    float time;
    std::vector<std::string> drawn;
};

TEST(SkeletonSkins, SkinChoosesSetupAttachmentsAndReplacesAnimatedOnes) {
    // Carry is the same clip for both skins, so bag_rare comes from the skin replacing what the
    // clip attaches. Bald shows that a skin can also leave a slot empty.
    const std::vector<SkinCase> cases = {
        {"default", nullptr, 0.0f, {"body", "head"}},
        {"rare1", nullptr, 0.0f, {"body", "head_rare"}},
        {"bald", nullptr, 0.0f, {"body"}},
        {"default", "carry", 0.25f, {"body", "head", "bag"}},
        {"rare1", "carry", 0.25f, {"body", "head_rare", "bag_rare"}},
        {"rare1", "carry", 0.75f, {"body", "head_rare"}},  // the bag is hidden from t=0.5 on
    };
    auto data = LoadChain();
    ASSERT_NE(data, nullptr);
    for (const SkinCase& c : cases) {
        SCOPED_TRACE(std::string(c.skin) + " " + (c.animation ? c.animation : "setup"));
        Skeleton skeleton(data);
        ASSERT_TRUE(skeleton.SetSkin(c.skin));
        EXPECT_EQ(skeleton.SkinName(), c.skin);
        // Comes after SetSkin so that the slots take the new skin's setup attachments, and before
        // the clip, whose attachments it would otherwise overwrite.
        skeleton.SetSlotsToSetupPose();
        if (c.animation) {
            data->FindAnimation(c.animation)->Apply(c.time, *data, skeleton.Pose());
        }
        skeleton.UpdateWorldTransform();
        EXPECT_EQ(DrawnAttachments(skeleton), c.drawn);
    }
}

TEST(SkeletonSkins, UnknownSkinIsLoggedAndKeepsTheCurrentOne) {
    auto data = LoadChain();
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    // Starting from a skin other than default means that a fall back to default would be noticed
    // too.
    ASSERT_TRUE(skeleton.SetSkin("rare1"));
    LogCapture log;
    EXPECT_FALSE(skeleton.SetSkin("legendary"));
    EXPECT_EQ(skeleton.SkinName(), "rare1");
    EXPECT_TRUE(log.Contains("legendary"));
}

TEST(SkeletonMeshes, QuadsFollowBonesAndCarrySkinSlotAndSkeletonTints) {
    auto data = LoadChain();
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    SkeletonMesh mesh;
    const Affine2D placed{1, 0, 0, 1, 10, 20};
    // A new skeleton already has its world transforms, so the mesh can be built without an update.
    // The placing matrix moves it by (10, 20) without turning or scaling it.
    engine::BuildMesh(skeleton, placed, mesh);
    ASSERT_EQ(mesh.parts.size(), 2u);
    ASSERT_EQ(mesh.vertices.size(), 8u);
    // Each quad is two triangles over four vertices. The second part's indices start at 4 because
    // both parts share one vertex array.
    ASSERT_EQ(mesh.indices, (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    // The 2 x 1 body on the root: corners top-left, top-right, bottom-right, bottom-left.
    const float body[4][4] = {{9, 20.5f, 0, 0}, {11, 20.5f, 1, 0}, {11, 19.5f, 1, 1}, {9, 19.5f, 0, 1}};
    // The table's columns are x, y, u and v. With the root placed at (10, 20) the body spans 9 to
    // 11 and 19.5 to 20.5; v grows downwards while y grows upwards.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(mesh.vertices[i].x, body[i][0], kTol);
        EXPECT_NEAR(mesh.vertices[i].y, body[i][1], kTol);
        EXPECT_FLOAT_EQ(mesh.vertices[i].u, body[i][2]);
        EXPECT_FLOAT_EQ(mesh.vertices[i].v, body[i][3]);
    }
    // The head sits on the tip (at (3,2), stretched 2x in x), offset (0.5, 0.25) and turned 90 degrees:
    // its top-left corner (-0.5, 0.5) turns to (-0.5, -0.5), moves to (0, -0.25), then lands at (3, 1.75).
    EXPECT_NEAR(mesh.vertices[4].x, 13.0f, kTol);
    EXPECT_NEAR(mesh.vertices[4].y, 21.75f, kTol);
    EXPECT_FLOAT_EQ(mesh.vertices[4].color.a, 128.0f / 255.0f);  // the slot's colour

    skeleton.SetSkin("rare1");  // tint #FF8000
    skeleton.SetColor({1.0f, 1.0f, 0.5f, 0.5f});
    // Builds into the mesh used before, whose old vertices must be replaced, not added to. Colours
    // multiply per channel: the skin gives (1, 128/255, 0) and the skeleton (1, 1, 0.5, 0.5), so
    // blue stays 0 and alpha becomes 0.5.
    engine::BuildMesh(skeleton, placed, mesh);
    EXPECT_NEAR(mesh.vertices[0].color.r, 1.0f, kTol);
    EXPECT_NEAR(mesh.vertices[0].color.g, 128.0f / 255.0f, kTol);
    EXPECT_NEAR(mesh.vertices[0].color.b, 0.0f, kTol);
    EXPECT_NEAR(mesh.vertices[0].color.a, 0.5f, kTol);

    skeleton.SetAlpha(0.0f);  // faded out: nothing to draw
    engine::BuildMesh(skeleton, placed, mesh);
    EXPECT_TRUE(mesh.parts.empty());
}

TEST(SkeletonMeshes, FlipsMirrorEveryVertexAboutTheSkeletonOrigin) {
    auto data = LoadChain();
    ASSERT_NE(data, nullptr);
    const Affine2D placed{1, 0, 0, 1, 10, 20};
    Skeleton plain(data);
    SkeletonMesh reference;
    engine::BuildMesh(plain, placed, reference);
    for (const auto& [flipX, flipY] :
         std::vector<std::pair<bool, bool>>{{true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(std::string(flipX ? "flipX " : "") + (flipY ? "flipY" : ""));
        Skeleton flipped(data);
        flipped.SetFlipX(flipX);
        flipped.SetFlipY(flipY);
        flipped.UpdateWorldTransform();
        SkeletonMesh mesh;
        engine::BuildMesh(flipped, placed, mesh);
        ASSERT_EQ(mesh.vertices.size(), reference.vertices.size());
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            // The origin was placed at (10, 20), so mirroring maps x to 2 * 10 - x and y to 2 * 20
            // - y: the body's left edge at 9 moves to 11. Vertices keep their order, so index i is
            // the same corner in both meshes.
            const float ex = flipX ? 20.0f - reference.vertices[i].x : reference.vertices[i].x;
            const float ey = flipY ? 40.0f - reference.vertices[i].y : reference.vertices[i].y;
            EXPECT_NEAR(mesh.vertices[i].x, ex, kTol) << i;
            EXPECT_NEAR(mesh.vertices[i].y, ey, kTol) << i;
            EXPECT_EQ(mesh.vertices[i].u, reference.vertices[i].u);  // the image itself is mirrored
        }
    }
}

struct ErrorCase {
    const char* name;
    const char* json;
    const char* message;  // part of the expected error
};

TEST(SkeletonJsonErrors, DeepNestingIsRefusedBeforeParsing) {
    LogCapture log;
    // The brackets are balanced, so this is well-formed JSON and its depth is what gets it
    // refused. A parser that recurses once per level could run out of stack on 100,000 levels, so
    // the check has to come before parsing.
    const std::string deep = "{\"bones\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    std::string error;
    EXPECT_EQ(SkeletonJson::Parse(deep, "deep", &error), nullptr);
    EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
}

TEST(SkeletonJsonErrors, MalformedDocumentsGiveNothingAndSayWhereAndWhat) {
    // Where the expected text holds a path, it leads to the faulty value by names and array
    // indexes, as in rotate[1].time for the second rotate key. Some values are legal JSON but out
    // of range: 1e300 does not fit a float, and 3000000000 is above the 32-bit limit of
    // 2147483647.
    const std::vector<ErrorCase> cases = {
        {"not JSON", R"({"bones": [)", "not valid JSON"},
        {"not an object", R"([1, 2])", "not a JSON object"},
        {"no bones", R"({"slots": []})", "bones: needs a non-empty array"},
        {"bone without a name", R"({"bones": [{"x": 1}]})", "bones[0]: needs a \"name\""},
        {"duplicate bone", R"({"bones": [{"name": "a"}, {"name": "a"}]})", "a second bone named \"a\""},
        {"parent listed later", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
         "parent \"b\" is not a bone listed before it"},
        {"number as text", R"({"bones": [{"name": "a", "x": "1"}]})", "bones[0].x: must be a number"},
        {"overflowing number", R"({"bones": [{"name": "a", "rotation": 1e300}]})", "must be a finite number"},
        {"slot on a missing bone", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})",
         "slots[0].bone: unknown bone \"b\""},
        {"slot shows a missing attachment",
         R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "x"}]})",
         "unknown attachment \"x\""},
        {"attachment without an image",
         R"({"bones": [{"name": "a"}], "attachments": {"x": {"width": 1, "height": 1}}})",
         "attachments.x: needs either \"image\" or \"atlas\""},
        {"attachment without a size", R"({"bones": [{"name": "a"}], "attachments": {"x": {"image": "I/x"}}})",
         "needs a positive \"width\" and \"height\""},
        {"bad colour", R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "#12"}]})",
         "slots[0].color: must be a colour"},
        {"skin of a missing slot", R"({"bones": [{"name": "a"}], "skins": {"red": {"slots": {"s": null}}}})",
         "skins.red.slots: unknown slot \"s\""},
        {"keys out of order",
         R"({"bones": [{"name": "a"}], "animations": {"w": )"
         R"({"bones": {"a": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
         "animations.w.bones.a.rotate[1].time: keys must be in time order"},
        {"negative key time",
         R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"scale": [{"time": -1}]}}}}})",
         "must not be negative"},
        {"bad curve",
         R"({"bones": [{"name": "a"}], "animations": {"w": )"
         R"({"bones": {"a": {"rotate": [{"curve": [2, 0, 0, 1]}]}}}}})",
         "rotate[0].curve: must be \"linear\", \"stepped\""},
        {"unknown timeline",
         R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"shear": [{"time": 0}]}}}}})",
         "unknown timeline \"shear\""},
        {"timeline of a missing bone",
         R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"b": {"rotate": [{"time": 0}]}}}}})",
         "animations.w.bones: unknown bone \"b\""},
        {"empty key list",
         R"({"bones": [{"name": "a"}], "animations": {"w": {"bones": {"a": {"rotate": []}}}}})",
         "must be a non-empty array of keys"},
        {"event without a name",
         R"({"bones": [{"name": "a"}], "animations": {"w": {"events": [{"time": 0}]}}})",
         "animations.w.events[0]: needs a \"name\""},
        {"event int too large",
         R"({"bones": [{"name": "a"}], "animations": {"w": {"events": [{"name": "e", "int": 3000000000}]}}})",
         "events[0].int: must be a 32-bit integer"},
        {"negative duration", R"({"bones": [{"name": "a"}], "animations": {"w": {"duration": -1}}})",
         "animations.w.duration: must not be negative"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture and the error string are made anew per case, so a message from an earlier
        // one cannot satisfy the checks.
        LogCapture log;
        std::string error;
        EXPECT_EQ(SkeletonJson::Parse(c.json, "Skeletons/Test", &error), nullptr);
        // A backward search from position 0 can match at the start alone, so this asks whether the
        // error begins with the document's name.
        EXPECT_EQ(error.rfind("Skeletons/Test: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_TRUE(log.Contains(c.message));
    }
}

TEST(SkeletonJsonErrors, MissingFileIsReportedAndSmallestValidDocumentLoads) {
    LogCapture log;
    std::string error;
    EXPECT_EQ(SkeletonJson::LoadFile(skeletontest::FixturePath("skeleton_missing.json"), &error), nullptr);
    EXPECT_NE(error.find("skeleton_missing.json: cannot be read"), std::string::npos) << error;

    // One named bone is all a document needs. Without a skins entry the data still gets one skin,
    // named default, so the skin list is not empty.
    auto data = SkeletonJson::Parse(R"({"bones": [{"name": "root"}]})", "inline", &error);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->Skins().size(), 1u);
    EXPECT_EQ(data->Skins()[0].name, "default");
}

}  // namespace
