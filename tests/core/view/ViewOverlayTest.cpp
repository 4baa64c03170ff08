// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "view/GridSpacing.h"
#include "view/Preview.h"
#include "view/RecordBounds.h"
#include "view/Snapping.h"

namespace moyan {
namespace {

TEST(GridSpacingTest, TheFinestReadableStepOfOneAndFive) {
    struct Case {
        double zoom;
        double spacing;
    };
    // At 1:1 a millimetre is 3.78 px: 5 mm (18.9 px) is the first at least 8 px apart.
    const Case cases[] = {{1.0, 5.0},     {2.0, 5.0},  {4.0, 1.0},   {0.5, 5.0}, {0.25, 10.0},
                          {0.0625, 50.0}, {16.0, 0.5}, {64.0, 0.05}, {2.2, 1.0}, {1.0 / 40, 100.0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(gridSpacingMm(c.zoom), c.spacing) << c.zoom;
}

struct SnapFixture : ::testing::Test {
    DrawingState state;
    PictureRecord record;
    RecordPen pen;
    void SetUp() override {
        (void)state.addFigureVertex(10, 10);
        (void)state.addFigureVertex(20, 10);
        record.addLine(-50, -50, -40, -45, pen);  // a set of separate lines
        record.addLine(60, 0, 70, 0, pen);
        record.addCircle(30, 30, 5, pen);  // a circle's centre is no line end
        const float xs[] = {100, 101, 102}, ys[] = {0, 1, 0};
        record.addPolyline(xs, ys, 3, pen);
    }
};

TEST_F(SnapFixture, TargetsWithinReach) {
    struct Case {
        float x, y;
        SnapOptions options;
        std::optional<SnapTarget> target;
    };
    const Case cases[] = {
        // The current figure's vertices.
        {10.3f, 9.8f, {1.0, 0.0}, SnapTarget{10, 10, SnapKind::Vertex}},
        {19.5f, 10.5f, {1.0, 0.0}, SnapTarget{20, 10, SnapKind::Vertex}},
        // Out of reach: nothing, or the grid when one is given.
        {12.0f, 12.0f, {1.0, 0.0}, std::nullopt},
        {12.0f, 12.6f, {1.0, 5.0}, SnapTarget{10, 15, SnapKind::Grid}},
        {-2.4f, -7.6f, {0.0, 5.0}, SnapTarget{0, -10, SnapKind::Grid}},
        // Both ends of a separate line; the middle of a polyline is the end of two segments.
        {-40.2f, -45.1f, {0.5, 0.0}, SnapTarget{-40, -45, SnapKind::LineEnd}},
        {59.9f, 0.2f, {0.5, 0.0}, SnapTarget{60, 0, SnapKind::LineEnd}},
        {101.1f, 0.9f, {0.5, 0.0}, SnapTarget{101, 1, SnapKind::LineEnd}},
        {102.3f, 0.0f, {0.5, 0.0}, SnapTarget{102, 0, SnapKind::LineEnd}},
        // The nearer of two within reach.
        {100.6f, 0.55f, {1.0, 0.0}, SnapTarget{101, 1, SnapKind::LineEnd}},
        // A line end beats the grid; a circle's centre does not count.
        {70.2f, 0.1f, {0.5, 5.0}, SnapTarget{70, 0, SnapKind::LineEnd}},
        {30.1f, 30.1f, {1.0, 0.0}, std::nullopt},
        // No reach and no grid: snapping catches nothing.
        {10.0f, 10.0f, {0.0, 0.0}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(snapTarget(c.x, c.y, c.options, state, record), c.target) << c.x << ", " << c.y;
    }
}

TEST_F(SnapFixture, AVertexGoesBeforeALineEndOnTheSamePoint) {
    record.addLine(10, 10, 0, 0, pen);
    EXPECT_EQ(snapTarget(10.1f, 10.0f, {1.0, 0.0}, state, record),
              (SnapTarget{10, 10, SnapKind::Vertex}));
    // Entries beyond the count are stale and no vertex.
    state.setFigureCount(1);
    EXPECT_EQ(snapTarget(20.1f, 10.0f, {1.0, 0.0}, state, record), std::nullopt);
}

TEST(PreviewTest, WhatEachToolWaitsFor) {
    using K = PreviewShape::Kind;
    DrawingState s;
    s.toolMode = ToolMode::Line;
    EXPECT_EQ(previewFor(s, true, false, 5, 6).kind, K::None);  // no vertex yet
    (void)s.addFigureVertex(1, 2);
    (void)s.addFigureVertex(3, 4);
    EXPECT_EQ(previewFor(s, true, false, 5, 6), (PreviewShape{K::Segment, 3, 4, 5, 6}));
    EXPECT_EQ(previewFor(s, false, false, 5, 6).kind, K::None);  // the canvas takes no input

    s.toolMode = ToolMode::Circle;
    s.circleCenterX = -7;
    s.circleCenterY = 8;
    EXPECT_EQ(previewFor(s, true, false, 5, 6).kind, K::None);
    EXPECT_EQ(previewFor(s, true, true, 5, 6), (PreviewShape{K::Circle, -7, 8, 5, 6}));
    s.circleCenterTyped = true;
    EXPECT_EQ(previewFor(s, true, false, 5, 6), (PreviewShape{K::Circle, -7, 8, 5, 6}));

    s.toolMode = ToolMode::Rectangle;
    s.setFigureCount(1);
    EXPECT_EQ(previewFor(s, true, true, 5, 6), (PreviewShape{K::Rectangle, 1, 2, 5, 6}));
    s.setFigureCount(4);  // finished
    EXPECT_EQ(previewFor(s, true, false, 5, 6).kind, K::None);

    s.toolMode = ToolMode::WindowCorners;
    s.windowCornerX[1] = 9;
    s.windowCornerY[1] = 10;
    s.windowClickCount = 1;
    EXPECT_EQ(previewFor(s, true, true, 5, 6), (PreviewShape{K::Rectangle, 9, 10, 5, 6}));

    s.toolMode = ToolMode::Point;
    EXPECT_EQ(previewFor(s, true, false, 5, 6).kind, K::None);
}

TEST(RecordBoundsTest, EverythingDrawnWhereverItLies) {
    PictureRecord record;
    EXPECT_FALSE(recordBounds(record));
    RecordPen pen;
    record.addLine(-500, 20, 10, 30, pen);
    record.addCircle(1000, 0, 50, pen);
    record.addPoint(0, -700, pen);
    record.addText(3, 900, "字", pen, TextFont{});
    const auto b = recordBounds(record);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->left, -500);
    EXPECT_EQ(b->right, 1050);
    EXPECT_EQ(b->bottom, -700);
    EXPECT_EQ(b->top, 900);
}

}  // namespace
}  // namespace moyan
