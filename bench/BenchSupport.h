// SPDX-License-Identifier: GPL-3.0-or-later
// What the drawing benchmarks share: a canvas that records what a command draws, dialogs that
// answer from a script, the two QPainter baselines over the very pixel-snapped segments the
// raster canvas draws, and the registration every benchmark uses.
//
// Naming: a workload registers "<Workload>/program" for the program's own path and, for
// drawings, "/program_not_recording", "<Workload>/batched_drawLines" (the reference) and
// "<Workload>/per_segment_drawLine" (a second column), and where asked "/geometry_only" and
// "/geometry_after_fill" and "/program_fresh_memory"; scripts/bench.sh reads the names to print
// ratios to the reference and what recording costs.
#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "canvas/Canvas.h"
#include "canvas/CanvasMapping.h"
#include "dialogs/Dialogs.h"
#include "render/RasterCanvas.h"
#include "survey/Interpolation.h"

namespace moyan::bench {

// Every benchmark runs on the same thread, so a baseline's Qt painting (Qt 6.4's AVX2 routines
// return without vzeroupper) would leave the next benchmark's arithmetic in the slow mixed
// vector state. Each benchmark starts clean, as the program's code does after the canvas.
inline void startClean() { cleanUpperVectorState(); }

// One statistic beside Google Benchmark's mean, median and standard deviation: the fastest
// repetition, the run least disturbed by the other jobs on the machine.
inline double fastestOf(const std::vector<double>& v) {
    return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
}

// Milliseconds, and the minimum over repetitions.
inline benchmark::internal::Benchmark* timed(benchmark::internal::Benchmark* b) {
    return b->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastestOf);
}

// Discrete survey points spread over 120 x 120 mm, heights 100..900, the same for a count.
inline std::vector<SurveyPoint> surveyPoints(int count) {
    std::mt19937 random(static_cast<unsigned>(count));
    std::uniform_real_distribution<float> at(-60, 60);
    std::uniform_real_distribution<float> height(100, 900);
    std::vector<SurveyPoint> points;
    for (int i = 0; i < count; ++i) points.push_back({at(random), at(random), height(random)});
    return points;
}

// Answers every input box, and every OK/Cancel or Yes/No box, from fixed lists, in turn and
// round again for the next run; any other question (or a box with no answers given) aborts,
// since a benchmark that stops on a box measures something else.
class ScriptedDialogs : public Dialogs {
  public:
    explicit ScriptedDialogs(std::vector<std::string> answers = {},
                             std::vector<MessageAnswer> choices = {})
        : answers_(std::move(answers)), choices_(std::move(choices)) {}
    MessageAnswer messageBox(std::string_view, MessageButtons buttons, std::string_view) override {
        if (buttons == MessageButtons::Ok || choices_.empty()) std::abort();
        const MessageAnswer a = choices_[nextChoice_];
        nextChoice_ = (nextChoice_ + 1) % choices_.size();
        return a;
    }
    std::optional<std::string> inputBox(std::string_view) override {
        if (answers_.empty()) std::abort();
        const std::string& a = answers_[next_];
        next_ = (next_ + 1) % answers_.size();
        return a;
    }
    std::optional<std::string> openFileName(std::string_view, std::string_view) override {
        std::abort();
    }
    std::optional<std::string> saveFileName(std::string_view, std::string_view) override {
        std::abort();
    }
    std::optional<Color> chooseColor(Color) override { std::abort(); }
    void showTextDialog() override { std::abort(); }

  private:
    std::vector<std::string> answers_;
    std::size_t next_ = 0;
    std::vector<MessageAnswer> choices_;
    std::size_t nextChoice_ = 0;
};

// Paints nothing; keeps every point and line a command draws, in millimetres and in order, so
// the baselines can draw the very same ones. Circles and text are not kept: no benchmarked
// command draws them.
class RecordingCanvas : public Canvas {
  public:
    struct Piece {
        bool isPoint;
        float x1, y1, x2, y2;
        Color color;
    };
    std::vector<Piece> pieces;
    // Off for timing a command's own work: keeping millions of pieces would cost more than the
    // geometry that makes them.
    bool keep = true;

    std::size_t lineCount() const {
        return static_cast<std::size_t>(
            std::count_if(pieces.begin(), pieces.end(), [](const Piece& p) { return !p.isPoint; }));
    }

  protected:
    void doPlotPoint(float x, float y, Color c) override {
        if (keep) pieces.push_back({true, x, y, x, y, c});
    }
    void doDrawLine(float x1, float y1, float x2, float y2, Color c) override {
        if (keep) pieces.push_back({false, x1, y1, x2, y2, c});
    }
    void doDrawCircle(float, float, float, Color) override {}
    void doPrintText(float, float, std::string_view) override {}
    void doClear(Color) override { pieces.clear(); }
    std::shared_ptr<const SurfaceSnapshot> doSnapshot() const override {
        return std::make_shared<SurfaceSnapshot>();
    }
    void doRestore(const SurfaceSnapshot&) override {}
};

// A recorded drawing in image pixels, snapped to whole pixels as the raster canvas snaps them
// (round half away from zero), grouped into runs of one colour and kind so a baseline sets its
// pen once per run, as a program using Qt well would.
struct PixelRun {
    bool points;
    Color color;
    std::vector<QLineF> lines;
    std::vector<QPointF> dots;
};

inline std::vector<PixelRun> pixelRuns(const std::vector<RecordingCanvas::Piece>& pieces) {
    auto px = [](float x, float y) {
        return QPointF(std::round(CanvasMapping::toPixelX(x)),
                       std::round(CanvasMapping::toPixelY(y)));
    };
    std::vector<PixelRun> runs;
    for (const auto& p : pieces) {
        if (runs.empty() || runs.back().points != p.isPoint || runs.back().color != p.color)
            runs.push_back({p.isPoint, p.color, {}, {}});
        if (p.isPoint)
            runs.back().dots.push_back(px(p.x1, p.y1));
        else
            runs.back().lines.emplace_back(px(p.x1, p.y1), px(p.x2, p.y2));
    }
    return runs;
}

// The pen the raster canvas uses for a solid line of width 1.
inline QPen baselinePen(Color c) {
    return QPen(toQColor(c), 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin);
}

inline QImage blankImage() {
    QImage image(CanvasMapping::kWidthPx, CanvasMapping::kHeightPx, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// The reference: every run handed to Qt in one call.
inline void drawBatched(QImage& image, const std::vector<PixelRun>& runs) {
    QPainter p(&image);
    for (const auto& r : runs) {
        p.setPen(baselinePen(r.color));
        if (r.points)
            p.drawPoints(r.dots.data(), static_cast<int>(r.dots.size()));
        else
            p.drawLines(r.lines.data(), static_cast<int>(r.lines.size()));
    }
}

// The second column: one QPainter call per piece.
inline void drawPerSegment(QImage& image, const std::vector<PixelRun>& runs) {
    QPainter p(&image);
    for (const auto& r : runs) {
        p.setPen(baselinePen(r.color));
        for (const QPointF& d : r.dots) p.drawPoint(d);
        for (const QLineF& l : r.lines) p.drawLine(l);
    }
}

inline int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) n += ra[x] != rb[x];
    }
    return n;
}

// What a workload draws, recorded once and kept: the baselines' pixel runs and the program's
// check against the reference are computed on first use, not on every repetition (the largest
// workloads draw millions of pieces).
class RecordedWorkload {
  public:
    explicit RecordedWorkload(std::function<void(Canvas&)> draw) : draw_(std::move(draw)) {}
    const std::vector<PixelRun>& runs() {
        if (!runs_) {
            RecordingCanvas rec;
            draw_(rec);
            lines_ = rec.lineCount();
            runs_ = pixelRuns(rec.pieces);
        }
        return *runs_;
    }
    double lines() {
        runs();
        return static_cast<double>(lines_);
    }

  private:
    std::function<void(Canvas&)> draw_;
    std::optional<std::vector<PixelRun>> runs_;
    std::size_t lines_ = 0;
};

// Times one baseline drawing the recorded pieces onto one image, run after run, as the canvas
// benchmark draws onto one canvas.
inline void runBaseline(benchmark::State& st, RecordedWorkload& work,
                        void (*draw)(QImage&, const std::vector<PixelRun>&)) {
    const std::vector<PixelRun>& runs = work.runs();
    QImage image = blankImage();
    startClean();
    for (auto _ : st) {
        draw(image, runs);
        benchmark::DoNotOptimize(image.constBits());
    }
    st.counters["lines"] = work.lines();
}

// How the program's image compares with the reference's, worked out once per workload.
struct ProgramCheck {
    double pxDiffering = 0, linesLeftOut = 0, linesStamped = 0;
};

// Times the program drawing on the real canvas up to the finished image, and first checks that
// the result is the reference's, pixel for pixel, reporting the count of differing pixels. Each
// run starts from a cleared canvas (cleared outside the timed region), as one command on a
// fresh picture: its record holds that command's drawing, and the clear is Qt's fill, after
// which Qt 6.4 leaves the vector state dirty. Without `recording` the canvas keeps no record,
// which tells what recording costs.
template <class Draw>
void runProgram(benchmark::State& st, Draw& draw, RecordedWorkload& work,
                std::optional<ProgramCheck>& check, bool recording) {
    if (!check) {
        RasterCanvas canvas;
        draw(static_cast<Canvas&>(canvas));
        QImage reference = blankImage();
        drawBatched(reference, work.runs());
        check = ProgramCheck{static_cast<double>(differingPixels(canvas.image(), reference)),
                             static_cast<double>(canvas.linesSkipped()),
                             static_cast<double>(canvas.linesStamped())};
    }
    RasterCanvas canvas;
    canvas.setRecording(recording);
    startClean();
    for (auto _ : st) {
        st.PauseTiming();
        canvas.clearCanvas();
        benchmark::DoNotOptimize(canvas.image().constBits());
        st.ResumeTiming();
        draw(static_cast<Canvas&>(canvas));
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
    st.counters["px_differing_from_batched"] = check->pxDiffering;
    st.counters["lines_left_out"] = check->linesLeftOut;
    st.counters["lines_stamped"] = check->linesStamped;
    st.counters["lines"] = work.lines();
}

// The program as a fresh process runs it: each run gets a new canvas (its image and record
// mapped afresh) after the allocator has handed its free memory back to the system
// (malloc_trim), both outside the timed region, so the run pays for every page it touches, as
// the first command after start-up does. A long-running program pays no less: the record's
// large blocks are mapped per canvas, and glibc returns big freed blocks at once.
template <class Draw>
void runProgramFresh(benchmark::State& st, Draw& draw) {
    auto canvas = std::make_unique<RasterCanvas>();
    startClean();
    for (auto _ : st) {
        st.PauseTiming();
        canvas.reset();
        malloc_trim(0);
        canvas = std::make_unique<RasterCanvas>();
        benchmark::DoNotOptimize(canvas->image().constBits());
        st.ResumeTiming();
        draw(static_cast<Canvas&>(*canvas));
        benchmark::DoNotOptimize(canvas->image().constBits());
    }
}

// The command's own work alone: the same drawing on a canvas that paints and keeps nothing. With
// `afterFill`, a raster canvas is cleared outside the timed region first, which without
// `vzeroupper` would leave the vector state dirty.
template <class Draw>
void runGeometryOnly(benchmark::State& st, Draw& draw, bool afterFill) {
    RecordingCanvas rec;
    rec.keep = false;
    rec.setRecording(false);
    RasterCanvas filled;
    startClean();
    for (auto _ : st) {
        if (afterFill) {
            st.PauseTiming();
            filled.clearCanvas();
            benchmark::DoNotOptimize(filled.image().constBits());
            st.ResumeTiming();
        }
        draw(static_cast<Canvas&>(rec));
        benchmark::ClobberMemory();
    }
}

// Which columns beside the four a drawing workload registers.
struct ExtraColumns {
    bool geometryOnly = false;  // "<Workload>/geometry_only"
    bool afterFill = false;     // with geometryOnly, "/geometry_after_fill" too
    bool freshMemory = false;   // "/program_fresh_memory"
};

// Registers the columns of one drawing workload: the program, the program keeping no record,
// the batched reference and the per-segment baseline, and the extras asked for. `draw` paints
// the workload on any canvas.
template <class Draw>
void registerDrawing(const std::string& workload, Draw draw, ExtraColumns extra = {}) {
    auto work = std::make_shared<RecordedWorkload>(draw);
    auto check = std::make_shared<std::optional<ProgramCheck>>();
    auto program = [draw, work, check](bool recording) {
        return [draw, work, check, recording](benchmark::State& st) mutable {
            runProgram(st, draw, *work, *check, recording);
        };
    };
    timed(benchmark::RegisterBenchmark((workload + "/program").c_str(), program(true)));
    timed(benchmark::RegisterBenchmark((workload + "/program_not_recording").c_str(),
                                       program(false)));
    timed(benchmark::RegisterBenchmark(
        (workload + "/batched_drawLines").c_str(),
        [work](benchmark::State& st) { runBaseline(st, *work, drawBatched); }));
    timed(benchmark::RegisterBenchmark(
        (workload + "/per_segment_drawLine").c_str(),
        [work](benchmark::State& st) { runBaseline(st, *work, drawPerSegment); }));
    auto geometry = [draw](bool afterFill) {
        return [draw, afterFill](benchmark::State& st) mutable {
            runGeometryOnly(st, draw, afterFill);
        };
    };
    if (extra.geometryOnly)
        timed(benchmark::RegisterBenchmark((workload + "/geometry_only").c_str(), geometry(false)));
    if (extra.freshMemory)
        timed(benchmark::RegisterBenchmark(
            (workload + "/program_fresh_memory").c_str(),
            [draw](benchmark::State& st) mutable { runProgramFresh(st, draw); }));
    if (extra.geometryOnly && extra.afterFill)
        timed(benchmark::RegisterBenchmark((workload + "/geometry_after_fill").c_str(),
                                           geometry(true)));
}

constexpr int kSineChainSegments = 196000;

struct ChainSegment {
    float x1, y1, x2, y2;
};

// Computed once, so the benchmark times the canvas and not the sine.
inline const std::vector<ChainSegment>& sineChainSegments() {
    static const std::vector<ChainSegment> segs = [] {
        std::vector<ChainSegment> s;
        s.reserve(kSineChainSegments);
        float px = -120, py = 0;
        for (int i = 1; i <= kSineChainSegments; ++i) {
            const float t = static_cast<float>(i) / kSineChainSegments;
            const float x = -120 + 240 * t;
            const float y = 60 * std::sin(t * 40);
            s.push_back({px, py, x, y});
            px = x;
            py = y;
        }
        return s;
    }();
    return segs;
}

// The canvas benchmark's drawing: 196 000 short segments of one chain, the largest curve the
// program draws, one drawLine a segment.
inline void drawSineChain(Canvas& canvas) {
    for (const ChainSegment& s : sineChainSegments())
        canvas.drawLine(s.x1, s.y1, s.x2, s.y2, kWhite);
}

// The same chain handed over at once, as the curve commands draw their pieces.
inline void drawSineChainAsPolyline(Canvas& canvas) {
    static const auto points = [] {
        std::pair<std::vector<float>, std::vector<float>> xy;
        xy.first.push_back(sineChainSegments().front().x1);
        xy.second.push_back(sineChainSegments().front().y1);
        for (const ChainSegment& s : sineChainSegments()) {
            xy.first.push_back(s.x2);
            xy.second.push_back(s.y2);
        }
        return xy;
    }();
    canvas.drawPolyline(points.first.data(), points.second.data(), points.first.size(), kWhite);
}

}  // namespace moyan::bench
