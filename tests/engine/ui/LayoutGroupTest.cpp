/*
 * Lays out children with vertical, horizontal and grid groups and a size fitter, then compares the
 * resulting rectangles. Group() makes the box and its children, a test sets the layout component,
 * and a rebuild from the canvas's rect applies the settings; without that pass the rectangles read
 * afterwards would be stale. ExpectChildren() does the rebuild and the comparison in one call, in
 * coordinates relative to the group's corner.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::RectF;
using engine::Vec2;

// Boxes relative to the group's top-left corner (x right, y down), easier to read than screen pixels.
struct Box {
    float x, y, w, h;
};

class LayoutGroupTest : public uitest::UiFixture {
protected:
    // A 400 x 300 group whose top-left corner is at screen (340, 810), with children of the given sizes.
    engine::RectTransform& Group(const std::vector<Vec2>& childSizes) {
        // Centred on the screen at (540, 960): 540 - 200 = 340 and 960 - 150 = 810 give the corner
        // named above.
        engine::RectTransform& group = Element("Group", {0.0f, 0.0f}, {400.0f, 300.0f});
        for (size_t i = 0; i < childSizes.size(); ++i) {
            // The odd start position shows whether a group really moved the child; the grid test
            // also relies on it for a child that must stay put.
            Element("Child" + std::to_string(i), {123.0f, 45.0f}, childSizes[i], &group.GetGameObject());
        }
        return group;
    }
    void ExpectChildren(engine::RectTransform& group, const std::vector<Box>& expected, const char* what) {
        engine::LayoutRebuilder::Rebuild(*canvas->GetComponent<engine::RectTransform>());
        // Guards the indexing below. A failure here returns from this helper only, and the test
        // itself goes on.
        ASSERT_EQ(group.GetGameObject().ChildCount(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            auto* child = group.GetGameObject().GetChild(i)->GetComponent<engine::RectTransform>();
            const RectF r = child->ScreenRect();
            const std::string where = std::string(what) + " child " + std::to_string(i);
            // The corner is fixed at (340, 810), so this helper suits only a group that keeps its
            // original size and place.
            EXPECT_NEAR(r.x - 340.0f, expected[i].x, 0.01f) << where;
            EXPECT_NEAR(r.y - 810.0f, expected[i].y, 0.01f) << where;
            EXPECT_NEAR(r.w, expected[i].w, 0.01f) << where;
            EXPECT_NEAR(r.h, expected[i].h, 0.01f) << where;
        }
    }
};

TEST_F(LayoutGroupTest, VerticalStacksFromTheTopWithPaddingSpacingAndAlignment) {
    engine::RectTransform& group = Group({{100, 50}, {200, 30}});
    auto& layout = group.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    // The order is left, right, top, bottom: children start at x 10 and y 5, and 400 - 10 - 20
    // leaves 370 across.
    layout.padding = {10, 20, 5, 0};
    layout.spacing = 8;
    // The second child starts at 5 + 50 + 8 = 63.
    ExpectChildren(group, {{10, 5, 100, 50}, {10, 63, 200, 30}}, "upper left");

    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    // Content 88 tall in 295 of room: (295 - 88) / 2 below the top padding; across, centred in 370.
    ExpectChildren(group, {{10 + 135, 5 + 103.5f, 100, 50}, {10 + 85, 5 + 103.5f + 58, 200, 30}}, "centred");
}

TEST_F(LayoutGroupTest, HorizontalControlsSizesAndSharesSpareRoomAmongFlexibleChildren) {
    engine::RectTransform& group = Group({{50, 50}, {50, 50}, {50, 50}});
    auto& layout = group.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 10;
    layout.childControlWidth = true;
    layout.childControlHeight = true;
    // Stretches the children to the group's full 300, although they were made 50 tall.
    layout.childForceExpandHeight = true;
    auto prefer = [&](size_t i, float width, float flexible) {
        auto& element = group.GetGameObject().GetChild(i)->AddComponent<engine::LayoutElement>();
        element.preferredWidth = width;
        element.flexibleWidth = flexible;
    };
    // The flexible values are weights: 1 and 3 share the spare room as a quarter and three
    // quarters, and 0 gets none. The widths become 80, 110 and 190, starting at 0, 80 + 10 = 90
    // and 90 + 110 + 10 = 210.
    prefer(0, 80, 0);
    prefer(1, 60, 1);
    prefer(2, 40, 3);
    // 400 - 20 spacing - 180 preferred = 200 spare: 50 to the second, 150 to the third.
    ExpectChildren(group, {{0, 0, 80, 300}, {90, 0, 110, 300}, {210, 0, 190, 300}}, "flexible");

    // Preferred sizes wider than the box shrink towards the minimum (0 here) in proportion.
    group.sizeDelta.x = 110;  // the box now starts at screen x 485
    // 110 - 20 spacing leaves 90 for 180 preferred, so each child gets half its preferred width.
    engine::LayoutRebuilder::Rebuild(*canvas->GetComponent<engine::RectTransform>());
    // Reads sizes instead of screen rectangles, since the group's left edge has moved.
    auto width = [&](size_t i) {
        return group.GetGameObject().GetChild(i)->GetComponent<engine::RectTransform>()->Size().x;
    };
    EXPECT_NEAR(width(0), 80.0f * 0.5f, 0.01f);
    EXPECT_NEAR(width(1), 60.0f * 0.5f, 0.01f);
    EXPECT_NEAR(width(2), 40.0f * 0.5f, 0.01f);
}

TEST_F(LayoutGroupTest, GridFillsRowsByConstraintAndSkipsIgnoredAndInactiveChildren) {
    engine::RectTransform& group = Group({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    auto& grid = group.GetGameObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {100, 60};
    grid.spacing = {10, 5};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    // With child 4 ignored and child 3 inactive, three children fill the two columns. The third
    // wraps to the second row at y 60 + 5 = 65, and all take the cell size in place of their own 1
    // x 1.
    group.GetGameObject().GetChild(4)->AddComponent<engine::LayoutElement>().ignoreLayout = true;
    group.GetGameObject().GetChild(3)->SetActive(false);
    engine::LayoutRebuilder::Rebuild(*canvas->GetComponent<engine::RectTransform>());
    auto at = [&](size_t i) {
        return group.GetGameObject().GetChild(i)->GetComponent<engine::RectTransform>();
    };
    const std::vector<Box> expected{{0, 0, 100, 60}, {110, 0, 100, 60}, {0, 65, 100, 60}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const RectF r = at(i)->ScreenRect();
        EXPECT_NEAR(r.x - 340.0f, expected[i].x, 0.01f) << i;
        EXPECT_NEAR(r.y - 810.0f, expected[i].y, 0.01f) << i;
        EXPECT_NEAR(r.w, 100.0f, 0.01f) << i;
    }
    EXPECT_FLOAT_EQ(at(4)->anchoredPosition.x, 123.0f);  // ignored: left where it was

    // Flexible: as many columns as fit the width (400 fits three cells of 110).
    grid.constraint = engine::GridLayoutGroup::Constraint::Flexible;
    int columns = 0;
    int rows = 0;
    // Three columns need 3 x 100 + 2 x 10 = 320 and a fourth would need 430; seven cells in threes
    // make three rows, the last one partly filled.
    grid.GridShape(7, 400.0f, columns, rows);
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(rows, 3);
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsAListToItsChildren) {
    engine::RectTransform& content = Group({{100, 50}, {100, 70}, {100, 30}});
    // With the pivot on the top edge, extra height extends the list downwards and its top stays in
    // place.
    content.pivot = {0.5f, 1.0f};
    auto& layout = content.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 10;
    layout.padding.top = 4;
    layout.padding.bottom = 6;
    content.GetGameObject().AddComponent<engine::ContentSizeFitter>().verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::LayoutRebuilder::Rebuild(*canvas->GetComponent<engine::RectTransform>());
    EXPECT_FLOAT_EQ(content.Size().y, 4 + 50 + 10 + 70 + 10 + 30 + 6);
    EXPECT_FLOAT_EQ(content.Size().x, 400.0f);  // unconstrained axis untouched

    // A new row grows it in the next pass.
    Element("Late", {}, {100, 40}, &content.GetGameObject());
    // No direct rebuild this time: the frame and the UI system's own layout pass have to notice
    // the new child, which adds 10 spacing and 40 height to the earlier 180.
    Frames(1);
    world.System<engine::UiSystem>().UpdateLayout(world);
    EXPECT_FLOAT_EQ(content.Size().y, 4 + 50 + 10 + 70 + 10 + 30 + 10 + 40 + 6);
}

}  // namespace
