// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "canvas/Canvas.h"
#include "record/PictureRecord.h"
#include "support/RecordingCanvas.h"

namespace moyan {
namespace {

// One operation as read back: kind, colour, width, style and its own values (a polyline
// segment reads as a line).
struct Op {
    RecordKind kind;
    Color color;
    int width;
    int style;
    std::vector<float> v;
    std::string text;
    bool operator==(const Op&) const = default;
};

std::vector<Op> opsOf(const PictureRecord& r, std::size_t from = 0) {
    std::vector<Op> out;
    r.forEachRun(
        [&](const PictureRecord::Run& run) {
            const auto add = [&](RecordKind k, std::vector<float> v, std::string t = {}) {
                out.push_back({k, run.pen->color, run.pen->width, run.pen->style, std::move(v),
                               std::move(t)});
            };
            const float* v = run.values;
            switch (run.kind) {
                case RecordKind::Polyline:
                    for (std::size_t i = 2; i + 1 < run.valueCount; i += 2)
                        add(RecordKind::Lines, {v[i - 2], v[i - 1], v[i], v[i + 1]});
                    break;
                case RecordKind::Lines:
                    for (std::size_t i = 0; i < run.valueCount; i += 4)
                        add(RecordKind::Lines, {v[i], v[i + 1], v[i + 2], v[i + 3]});
                    break;
                case RecordKind::Circles:
                    for (std::size_t i = 0; i < run.valueCount; i += 3)
                        add(RecordKind::Circles, {v[i], v[i + 1], v[i + 2]});
                    break;
                case RecordKind::Points:
                    for (std::size_t i = 0; i < run.valueCount; i += 2)
                        add(RecordKind::Points, {v[i], v[i + 1]});
                    break;
                case RecordKind::Text:
                    add(RecordKind::Text, {v[0], v[1]}, *run.text + "@" + run.font->name);
                    break;
            }
        },
        from);
    return out;
}

int runCount(const PictureRecord& r) {
    int n = 0;
    r.forEachRun([&](const PictureRecord::Run&) { ++n; });
    return n;
}

constexpr RecordPen kWhitePen{kWhite, 1, kSolid, 0};
constexpr RecordPen kRedPen{rgb(255, 0, 0), 3, kDash, 0};

TEST(PictureRecord, KeepsEveryKindInOrderWithItsPen) {
    PictureRecord r(rgb(1, 2, 3));
    r.addLine(0, 0, 1, 1, kWhitePen);
    r.addLine(1, 1, 2, 0, kWhitePen);  // joined: same polyline
    r.addLine(5, 5, 6, 6, kWhitePen);  // apart: a new run
    r.addLine(6, 6, 7, 7, kRedPen);    // joined but another pen
    r.addCircle(1, 2, 3, kRedPen);
    r.addPoint(4, 5, kWhitePen);
    TextFont font;
    font.name = "Serif";
    r.addText(-1, -2, "字", kWhitePen, font);
    r.addLine(0, 0, 1, 0, {kWhite, 1, kTransparent, 0});  // draws nothing, not kept
    r.addCircle(0, 0, 1, {kWhite, 1, kTransparent, 0});
    EXPECT_EQ(r.background(), rgb(1, 2, 3));
    EXPECT_EQ(r.operationCount(), 7u);
    const std::vector<Op> want = {
        {RecordKind::Lines, kWhite, 1, kSolid, {0, 0, 1, 1}, {}},
        {RecordKind::Lines, kWhite, 1, kSolid, {1, 1, 2, 0}, {}},
        {RecordKind::Lines, kWhite, 1, kSolid, {5, 5, 6, 6}, {}},
        {RecordKind::Lines, rgb(255, 0, 0), 3, kDash, {6, 6, 7, 7}, {}},
        {RecordKind::Circles, rgb(255, 0, 0), 3, kDash, {1, 2, 3}, {}},
        {RecordKind::Points, kWhite, 1, kSolid, {4, 5}, {}},
        {RecordKind::Text, kWhite, 1, kSolid, {-1, -2}, "字@Serif"},
    };
    EXPECT_EQ(opsOf(r), want);
}

TEST(PictureRecord, SeparateLinesOfOnePenShareARunAndAJoinedCurveTakesTwoFloatsASegment) {
    PictureRecord hatch;
    for (int i = 0; i < 100; ++i) hatch.addLine(0, float(i), 10, float(i), kWhitePen);
    EXPECT_EQ(runCount(hatch), 1);
    EXPECT_EQ(opsOf(hatch).size(), 100u);
    EXPECT_EQ(opsOf(hatch)[57].v, (std::vector<float>{0, 57, 10, 57}));

    // The largest curve the program draws: 196 000 joined segments.
    PictureRecord curve;
    float x = 0;
    for (int i = 0; i < 196000; ++i, x += 0.001f) curve.addLine(x, 0, x + 0.001f, 1, kWhitePen);
    PictureRecord joined;
    for (int i = 0; i < 196000; ++i) joined.addLine(float(i), 0, float(i + 1), 0, kWhitePen);
    EXPECT_EQ(runCount(joined), 1);
    EXPECT_LT(joined.bytes(), 196000u * 8 + 1024);
    EXPECT_LT(curve.bytes(), 20u * 1024 * 1024);
}

TEST(PictureRecord, ACopyKeepsItsOperationsWhateverTheOriginalDoesAfterwards) {
    PictureRecord live;
    live.addLine(0, 0, 1, 1, kWhitePen);
    live.addLine(1, 1, 2, 2, kWhitePen);
    const PictureRecord before = live;
    live.addLine(2, 2, 3, 3, kWhitePen);  // extends the shared polyline in place
    live.addLine(9, 9, 8, 8, kWhitePen);
    live.addCircle(0, 0, 5, kRedPen);
    const PictureRecord after = live;
    EXPECT_EQ(opsOf(before).size(), 2u);
    EXPECT_TRUE(after.extends(before));
    EXPECT_FALSE(before.extends(after));

    // Undo: back to `before`, then draw something else. `after` must not see it, nor `before`.
    live = before;
    live.addLine(2, 2, -1, -1, kRedPen);
    EXPECT_FALSE(live.extends(after));
    EXPECT_EQ(opsOf(before).size(), 2u);
    ASSERT_EQ(opsOf(after).size(), 5u);
    EXPECT_EQ(opsOf(after)[2].v, (std::vector<float>{2, 2, 3, 3}));
    EXPECT_EQ(opsOf(after)[4].kind, RecordKind::Circles);
    ASSERT_EQ(opsOf(live).size(), 3u);
    EXPECT_EQ(opsOf(live)[2].v, (std::vector<float>{2, 2, -1, -1}));
    EXPECT_EQ(opsOf(live)[2].color, rgb(255, 0, 0));

    // Redo still reads what was drawn after `before`.
    live = after;
    EXPECT_EQ(opsOf(live).size(), 5u);
}

TEST(PictureRecord, ReadingFromAnEarlierEndGivesOnlyWhatFollowsIt) {
    PictureRecord r;
    r.addLine(0, 0, 1, 0, kWhitePen);
    r.addLine(1, 0, 2, 0, kWhitePen);
    const std::size_t mark = r.valueEnd();
    r.addLine(2, 0, 3, 0, kWhitePen);  // continues the polyline drawn before the mark
    r.addPoint(7, 7, kRedPen);
    const std::vector<Op> want = {
        {RecordKind::Lines, kWhite, 1, kSolid, {2, 0, 3, 0}, {}},
        {RecordKind::Points, rgb(255, 0, 0), 3, kDash, {7, 7}, {}},
    };
    EXPECT_EQ(opsOf(r, mark), want);
    EXPECT_TRUE(opsOf(r, r.valueEnd()).empty());
}

// A polyline handed over at once must read back exactly as its pieces added one by one,
// whatever the record held before it and whoever shares its storage.
TEST(PictureRecord, APolylineReadsBackAsItsPiecesAddedOneByOne) {
    struct Case {
        const char* name;
        std::function<void(PictureRecord&)> before;
        std::size_t points;
        RecordPen pen;
    };
    std::vector<PictureRecord> kept;  // copies taken along the way, sharing storage
    const std::vector<Case> cases = {
        {"on an empty record", [](PictureRecord&) {}, 50, kWhitePen},
        {"a single point draws nothing", [](PictureRecord&) {}, 1, kWhitePen},
        {"one piece", [](PictureRecord&) {}, 2, kWhitePen},
        {"continuing the curve before it",
         [](PictureRecord& r) {
             r.addLine(-1, 0, 0, 0, kWhitePen);
             r.addLine(0, 0, 0, 0, kWhitePen);
         },
         40, kWhitePen},
        {"joined to a curve of another pen",
         [](PictureRecord& r) { r.addLine(-1, 0, 0, 0, kRedPen); }, 40, kWhitePen},
        {"after a lone line of its pen elsewhere",
         [](PictureRecord& r) { r.addLine(5, 5, 6, 6, kWhitePen); }, 40, kWhitePen},
        {"after a circle", [](PictureRecord& r) { r.addCircle(0, 0, 1, kWhitePen); }, 40,
         kWhitePen},
        {"in a transparent pen", [](PictureRecord&) {}, 40, {kWhite, 1, kTransparent, 0}},
        {"longer than the first room for values", [](PictureRecord&) {}, 5000, kRedPen},
        {"after a copy of the curve was taken",
         [&](PictureRecord& r) {
             r.addLine(-1, 0, 0, 0, kWhitePen);
             kept.push_back(r);
         },
         3000, kWhitePen},
        {"from a copy that another copy has drawn past",
         [&](PictureRecord& r) {
             r.addLine(-1, 0, 0, 0, kWhitePen);
             PictureRecord other = r;
             other.addLine(0, 0, 9, 9, kWhitePen);
             kept.push_back(other);
         },
         40, kWhitePen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> x, y;
        for (std::size_t i = 0; i < c.points; ++i) {
            x.push_back(0.01f * static_cast<float>(i));
            y.push_back(std::sin(0.1f * static_cast<float>(i)));
        }
        PictureRecord whole, pieces;
        c.before(whole);
        c.before(pieces);
        whole.addPolyline(x.data(), y.data(), c.points, c.pen);
        for (std::size_t i = 1; i < c.points; ++i)
            pieces.addLine(x[i - 1], y[i - 1], x[i], y[i], c.pen);
        EXPECT_EQ(opsOf(whole), opsOf(pieces));
        EXPECT_EQ(runCount(whole), runCount(pieces));
        EXPECT_EQ(whole.operationCount(), pieces.operationCount());
        EXPECT_EQ(whole.valueEnd(), pieces.valueEnd());
        // What follows joins on just the same.
        whole.addLine(x.back(), y.back(), 100, 100, c.pen);
        pieces.addLine(x.back(), y.back(), 100, 100, c.pen);
        EXPECT_EQ(opsOf(whole), opsOf(pieces));
    }
    // The copies still read what they held when taken.
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(opsOf(kept[0]).size(), 1u);
    EXPECT_EQ(opsOf(kept[2]).size(), 2u);
}

// Separate lines, joined ones, copies and other kinds mixed: everything reads back in order,
// and each copy reads what it held when taken.
TEST(PictureRecord, LinesReadBackInOrderHoweverSeparateAndJoinedOnesMix) {
    PictureRecord r;
    std::vector<Op> want;
    std::vector<std::pair<PictureRecord, std::size_t>> copies;
    float x = 0;
    for (int i = 0; i < 3000; ++i) {
        // Mostly separate lines, as a hatch draws them, now and then a few joined ones.
        const bool joined = i % 97 < 3 && i > 0;
        const float x1 = joined ? want.back().v[2] : x, y1 = joined ? want.back().v[3] : 0;
        const float x2 = x1 + 0.5f, y2 = float(i % 5);
        const RecordPen pen = i % 1000 < 990 ? kWhitePen : kRedPen;
        r.addLine(x1, y1, x2, y2, pen);
        want.push_back({RecordKind::Lines, pen.color, pen.width, pen.style, {x1, y1, x2, y2}, {}});
        x += 1;
        if (i % 611 == 0) copies.emplace_back(r, want.size());
        if (i == 1500) {
            r.addCircle(0, 0, 1, kWhitePen);
            want.push_back({RecordKind::Circles, kWhite, 1, kSolid, {0, 0, 1}, {}});
        }
    }
    EXPECT_EQ(opsOf(r), want);
    EXPECT_EQ(r.operationCount(), want.size());
    for (const auto& [copy, count] : copies) {
        const std::vector<Op> held = opsOf(copy);
        ASSERT_EQ(held.size(), count);
        EXPECT_TRUE(std::equal(held.begin(), held.end(), want.begin()));
    }
}

TEST(PictureRecord, StopsAtTheCapAndSaysItIsIncomplete) {
    PictureRecord r;
    for (std::size_t i = 0; i < PictureRecord::kMaxOperations; ++i)
        r.addLine(float(i % 1000), 0, float(i % 1000) + 1, 0, kWhitePen);
    EXPECT_FALSE(r.incomplete());
    r.addPoint(0, 0, kWhitePen);
    EXPECT_TRUE(r.incomplete());
    EXPECT_EQ(r.operationCount(), PictureRecord::kMaxOperations);

    // A polyline that runs into the cap keeps the pieces before it.
    PictureRecord nearlyFull;
    for (std::size_t i = 0; i + 3 < PictureRecord::kMaxOperations; ++i)
        nearlyFull.addLine(0, float(i % 2), 1, float(i % 2), kWhitePen);
    const float x[] = {0, 1, 2, 3, 4, 5}, y[] = {0, 0, 0, 0, 0, 0};
    nearlyFull.addPolyline(x, y, 6, kWhitePen);
    EXPECT_TRUE(nearlyFull.incomplete());
    EXPECT_EQ(nearlyFull.operationCount(), PictureRecord::kMaxOperations);
    const std::vector<Op> last = opsOf(nearlyFull, nearlyFull.valueEnd() - 4);
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back().v, (std::vector<float>{2, 0, 3, 0}));
    r.restart(kBlack);
    EXPECT_FALSE(r.incomplete());
    EXPECT_TRUE(r.empty());
}

TEST(CanvasRecord, TheCanvasRecordsWhatItIsAskedToDrawWithItsPenAndClearsStartAfresh) {
    testing::RecordingCanvas c;
    c.setDrawWidth(2);
    c.setDrawStyle(kDot);
    c.drawLine(0, 0, 1, 1, rgb(0, 255, 0));
    c.plotPoint(3, 3, kWhite);  // a point is always solid
    c.setDrawStyle(kTransparent);
    c.drawLine(0, 0, 5, 5);
    TextFont f;
    f.size = 20;
    c.setTextFont(f);
    c.printText("abc");
    const std::vector<Op> want = {
        {RecordKind::Lines, rgb(0, 255, 0), 2, kDot, {0, 0, 1, 1}, {}},
        {RecordKind::Points, kWhite, 2, kSolid, {3, 3}, {}},
        {RecordKind::Text, kWhite, 1, kSolid, {5, 5}, "abc@SimSun"},  // after the hidden line
    };
    EXPECT_EQ(opsOf(c.record()), want);

    c.setBackgroundColor(rgb(9, 9, 9));
    EXPECT_TRUE(c.record().empty());
    EXPECT_EQ(c.record().background(), rgb(9, 9, 9));
}

TEST(CanvasRecord, APolylineIsDrawnAndRecordedAsItsLinesInTurnAndEndsAtItsLastPoint) {
    const float x[] = {0, 1, 1, 3}, y[] = {0, 0, 2, 2};
    testing::RecordingCanvas whole, pieces;
    whole.drawPolyline(x, y, 4, kWhite);
    for (int i = 1; i < 4; ++i) pieces.drawLine(x[i - 1], y[i - 1], x[i], y[i], kWhite);
    ASSERT_EQ(whole.calls.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(whole.calls[i].x1, pieces.calls[i].x1);
        EXPECT_EQ(whole.calls[i].y2, pieces.calls[i].y2);
    }
    EXPECT_EQ(opsOf(whole.record()), opsOf(pieces.record()));
    EXPECT_EQ(whole.currentX(), 3.0f);
    EXPECT_EQ(whole.currentY(), 2.0f);
    // One point is no line, and leaves the position alone.
    whole.drawPolyline(x, y, 1, kWhite);
    EXPECT_EQ(whole.calls.size(), 3u);
    EXPECT_EQ(whole.currentX(), 3.0f);
}

TEST(CanvasRecord, SeparateLinesAtOnceAreDrawnAndRecordedAsEachInTurn) {
    // A hatch's pieces, one that joins the piece before it, a repeated one and one far away:
    // handed over at once and one by one, in a record that already holds a line of that colour.
    const std::vector<float> xy = {0, 0, 1, 0, 2, 0,     3, 0, 3,  0, 4,  1,
                                   4, 1, 4, 1, 5, 1e30f, 6, 0, -1, 2, -3, 2};
    const std::size_t count = xy.size() / 4;
    for (const bool recording : {true, false}) {
        SCOPED_TRACE(recording);
        testing::RecordingCanvas whole, pieces;
        for (testing::RecordingCanvas* c : {&whole, &pieces}) {
            c->setRecording(recording);
            c->drawLine(-5, -5, -4, -4, kWhite);
        }
        whole.drawLines(xy.data(), count, kWhite);
        for (std::size_t i = 0; i < count; ++i)
            pieces.drawLine(xy[4 * i], xy[4 * i + 1], xy[4 * i + 2], xy[4 * i + 3], kWhite);
        ASSERT_EQ(whole.calls.size(), count + 1);
        for (std::size_t i = 0; i < whole.calls.size(); ++i) {
            EXPECT_EQ(whole.calls[i].x1, pieces.calls[i].x1);
            EXPECT_EQ(whole.calls[i].y1, pieces.calls[i].y1);
            EXPECT_EQ(whole.calls[i].x2, pieces.calls[i].x2);
            EXPECT_EQ(whole.calls[i].y2, pieces.calls[i].y2);
        }
        EXPECT_EQ(opsOf(whole.record()), opsOf(pieces.record()));
        EXPECT_EQ(opsOf(whole.record()).size(), recording ? count + 1 : 0u);
        EXPECT_EQ(whole.currentX(), -3.0f);
        EXPECT_EQ(whole.currentY(), 2.0f);
    }
    // No lines leave the position alone.
    testing::RecordingCanvas none;
    none.setCurrentPosition(7, 8);
    none.drawLines(xy.data(), 0, kWhite);
    EXPECT_TRUE(none.calls.empty());
    EXPECT_EQ(none.currentX(), 7.0f);
}

TEST(CanvasRecord, ThousandsOfLinesAtOnceAreStoredAsEachInTurnAcrossTheStoragesGrowth) {
    // Hatch lines of thousands of pieces, now and then one joining the piece before it or of
    // another colour, in batches that run past the end of the storage's room again and again:
    // the runs and values stored must be those of the lines drawn one by one.
    std::vector<float> xy;
    std::vector<Color> colors;
    for (int i = 0; i < 20000; ++i) {
        const float x = static_cast<float>(i % 997) * 0.1f, y = static_cast<float>(i / 997);
        const bool joins = i % 613 == 5 && !xy.empty();
        xy.insert(xy.end(), {joins ? xy[xy.size() - 2] : x, joins ? xy.back() : y, x + 0.05f, y});
        colors.push_back(i % 4999 == 17 ? kBlack : kWhite);
    }
    testing::RecordingCanvas whole, pieces;
    const std::size_t batches[] = {1, 3, 700, 1500, 4096, 13700};
    std::size_t from = 0;
    for (std::size_t k = 0; from < colors.size(); ++k) {
        // Each batch in one colour, as a hatch line is; a colour change ends a batch early.
        std::size_t end = std::min(from + batches[k % std::size(batches)], colors.size());
        for (std::size_t i = from + 1; i < end; ++i)
            if (colors[i] != colors[from]) end = std::min(end, i);
        whole.drawLines(xy.data() + 4 * from, end - from, colors[from]);
        for (std::size_t i = from; i < end; ++i)
            pieces.drawLine(xy[4 * i], xy[4 * i + 1], xy[4 * i + 2], xy[4 * i + 3], colors[from]);
        from = end;
    }
    const PictureRecord& a = whole.record();
    const PictureRecord& b = pieces.record();
    ASSERT_EQ(a.valueEnd(), b.valueEnd());
    EXPECT_TRUE(std::equal(a.storedValues(), a.storedValues() + a.valueEnd(), b.storedValues()));
    ASSERT_EQ(a.storedRuns().size(), b.storedRuns().size());
    EXPECT_TRUE(std::equal(a.storedRuns().begin(), a.storedRuns().end(), b.storedRuns().begin()));
    EXPECT_GT(a.storedRuns().size(), 3u);
    EXPECT_EQ(a.operationCount(), from);
}

TEST(CanvasRecord, EachLineKeepsThePenItWasDrawnWithWhenThePenChangesInTheMiddleOfARun) {
    // Three lines, a change, three more that carry on the same way: a curve joins each line to
    // the one before, a hatch leaves gaps.
    struct Case {
        const char* name;
        std::function<void(Canvas&)> change;
        RecordPen after;  // the pen the last three lines must read back with
        bool kept = true;
    };
    const Case cases[] = {
        {"width", [](Canvas& c) { c.setDrawWidth(4); }, {kWhite, 4, kSolid, 0}},
        {"style", [](Canvas& c) { c.setDrawStyle(kDash); }, {kWhite, 1, kDash, 0}},
        {"colour",
         [](Canvas& c) { c.setForeColor(rgb(255, 0, 0)); },
         {rgb(255, 0, 0), 1, kSolid, 0}},
        {"hidden", [](Canvas& c) { c.setDrawStyle(kTransparent); }, {}, false},
        {"not recording", [](Canvas& c) { c.setRecording(false); }, {}, false},
    };
    for (const Case& k : cases) {
        for (const bool joined : {true, false}) {
            SCOPED_TRACE(std::string(k.name) + (joined ? ", curve" : ", hatch"));
            testing::RecordingCanvas c;
            std::vector<Op> want;
            const auto draw = [&](int from, const RecordPen& pen, bool kept) {
                for (int i = from; i < from + 3; ++i) {
                    // A hatch's line starts above where the one before it ended.
                    const float x = static_cast<float>(i), y = joined ? 0.0f : 5.0f * i;
                    c.drawLine(x, y, x + 1, 0);
                    if (kept)
                        want.push_back({RecordKind::Lines,
                                        pen.color,
                                        pen.width,
                                        pen.style,
                                        {x, y, x + 1, 0},
                                        {}});
                }
            };
            draw(0, kWhitePen, true);
            k.change(c);
            draw(3, k.after, k.kept);
            EXPECT_EQ(opsOf(c.record()), want);
        }
    }
}

TEST(CanvasRecord, RestoringASnapshotPutsTheRecordBackAndUnchangedPicturesShareOneCopy) {
    testing::RecordingCanvas c;
    c.drawCircle(1, 1, 1, kWhite);
    const CanvasSnapshot a = c.snapshot();
    const CanvasSnapshot again = c.snapshot();
    EXPECT_EQ(a.surface, again.surface);
    c.drawLine(0, 0, 1, 1);
    const CanvasSnapshot b = c.snapshot();
    EXPECT_NE(a.surface, b.surface);
    c.clearCanvas();
    c.restore(a);
    EXPECT_EQ(opsOf(c.record()).size(), 1u);
    EXPECT_EQ(c.snapshot().surface, a.surface);
    c.restore(b);
    EXPECT_EQ(opsOf(c.record()).size(), 2u);
    EXPECT_EQ(c.calls.size(), 2u);
}

}  // namespace
}  // namespace moyan
