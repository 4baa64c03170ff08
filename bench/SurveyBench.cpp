// The node elevation command's own work at 100 / 1,000 / 10,000 / 32,767 points: interpolating
// the 100 nodes and building the result file in memory, and the same with the file written as
// the program saves it (a temporary file beside it, fsync of the file and of its folder, then a
// rename over the old one). The two columns apart show what the disk adds to the arithmetic.
#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "files/FileWriting.h"
#include "survey/DataFiles.h"
#include "survey/Interpolation.h"
#include "survey/NodeElevationFile.h"

namespace {

using namespace moyan;

std::filesystem::path resultPath() {
    static const std::filesystem::path p =
        std::filesystem::temp_directory_path() / "moyan-bench-node-elevations.txt";
    return p;
}

void computeAndWrite(benchmark::State& st, int count, bool afterFill) {
    const auto points = bench::surveyPoints(count);
    RasterCanvas canvas;
    bench::startClean();
    for (auto _ : st) {
        if (afterFill) {
            st.PauseTiming();
            canvas.clearCanvas();
            benchmark::DoNotOptimize(canvas.image().constBits());
            st.ResumeTiming();
        }
        const NodeElevations e = interpolateNodes(points);
        if (writeFileAtomically(resultPath(), nodeElevationFileBytes(points, e))) {
            st.SkipWithError("could not write the result file");
            break;
        }
    }
}

void computeOnly(benchmark::State& st, int count) {
    const auto points = bench::surveyPoints(count);
    bench::startClean();
    for (auto _ : st) {
        const NodeElevations e = interpolateNodes(points);
        benchmark::DoNotOptimize(nodeElevationFileBytes(points, e));
    }
}

void interpolateOnly(benchmark::State& st, int count) {
    const auto points = bench::surveyPoints(count);
    bench::startClean();
    for (auto _ : st) benchmark::DoNotOptimize(interpolateNodes(points));
}

const int registered = [] {
    for (const int n : {100, 1000, 10000, 32767}) {
        const std::string workload = "NodeElevation" + std::to_string(n) + "Points";
        bench::timed(benchmark::RegisterBenchmark((workload + "/program").c_str(), computeAndWrite,
                                                  n, false));
        bench::timed(
            benchmark::RegisterBenchmark((workload + "/without_writing").c_str(), computeOnly, n));
        if (n == 32767)
            bench::timed(benchmark::RegisterBenchmark((workload + "/program_after_fill").c_str(),
                                                      computeAndWrite, n, true));
        bench::timed(benchmark::RegisterBenchmark(
            ("InterpolateNodes" + std::to_string(n) + "Points/clean").c_str(), interpolateOnly, n));
    }
    return 0;
}();

}  // namespace
