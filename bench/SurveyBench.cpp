// The node elevation command's own work: interpolating the 100 nodes from the discrete points
// and writing the result file, at 100 / 1,000 / 10,000 / 32,767 points. Each also runs once
// right after a canvas fill, because Qt's AVX2 fill leaves the upper vector state dirty and
// slows the double-precision code that follows.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include "canvas/RasterCanvas.h"
#include "survey/DataFiles.h"
#include "survey/Interpolation.h"
#include "survey/NodeElevationFile.h"

namespace {

using namespace moyan;

std::vector<SurveyPoint> surveyPoints(int count) {
    std::mt19937 random(static_cast<unsigned>(count));
    std::uniform_real_distribution<float> at(-60, 60);
    std::uniform_real_distribution<float> height(100, 900);
    std::vector<SurveyPoint> points;
    for (int i = 0; i < count; ++i) points.push_back({at(random), at(random), height(random)});
    return points;
}

// A canvas fill, as any drawing session has done before the command runs.
void fillTheCanvas(RasterCanvas& canvas) {
    canvas.clearCanvas();
    benchmark::DoNotOptimize(canvas.image().constBits());
}

std::filesystem::path resultPath() {
    static const std::filesystem::path p =
        std::filesystem::temp_directory_path() / "moyan-bench-node-elevations.txt";
    return p;
}

void computeAndWrite(const std::vector<SurveyPoint>& points) {
    const NodeElevations e = interpolateNodes(points);
    if (!replaceFileContents(resultPath(), nodeElevationFileBytes(points, e)))
        std::fprintf(stderr, "could not write %s\n", resultPath().c_str());
}

void BM_NodeElevationComputeAndWrite(benchmark::State& st) {
    const auto points = surveyPoints(static_cast<int>(st.range(0)));
    for (auto _ : st) computeAndWrite(points);
}
BENCHMARK(BM_NodeElevationComputeAndWrite)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);

void BM_NodeElevationComputeAndWriteAfterFill(benchmark::State& st) {
    const auto points = surveyPoints(static_cast<int>(st.range(0)));
    RasterCanvas canvas;
    for (auto _ : st) {
        st.PauseTiming();
        fillTheCanvas(canvas);
        st.ResumeTiming();
        computeAndWrite(points);
    }
}
BENCHMARK(BM_NodeElevationComputeAndWriteAfterFill)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_InterpolateNodes(benchmark::State& st) {
    const auto points = surveyPoints(static_cast<int>(st.range(0)));
    for (auto _ : st) benchmark::DoNotOptimize(interpolateNodes(points));
}
BENCHMARK(BM_InterpolateNodes)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(32767)
    ->Unit(benchmark::kMillisecond);

void BM_InterpolateNodesAfterFill(benchmark::State& st) {
    const auto points = surveyPoints(static_cast<int>(st.range(0)));
    RasterCanvas canvas;
    for (auto _ : st) {
        st.PauseTiming();
        fillTheCanvas(canvas);
        st.ResumeTiming();
        benchmark::DoNotOptimize(interpolateNodes(points));
    }
}
BENCHMARK(BM_InterpolateNodesAfterFill)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_NodeElevationFileBytes(benchmark::State& st) {
    const auto points = surveyPoints(static_cast<int>(st.range(0)));
    const NodeElevations e = interpolateNodes(points);
    for (auto _ : st) benchmark::DoNotOptimize(nodeElevationFileBytes(points, e));
}
BENCHMARK(BM_NodeElevationFileBytes)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
