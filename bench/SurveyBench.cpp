// SPDX-License-Identifier: GPL-3.0-or-later
// The node elevation command's own work at 100 / 1,000 / 10,000 / 32,767 points: interpolating
// the 100 nodes and building the result file in memory, and the same with the file written as
// the program saves it (a temporary file beside it, fsync of the file and of its folder, then a
// rename over the old one). The two columns apart show what the disk adds to the arithmetic.
// And the whole command at 32,767 points, as the button runs it on the real canvas: reading the
// point file, the marks, interpolating, writing the result; once into a folder on the disk and
// once into memory (tmpfs), where syncing costs nothing, so the two wall times tell the sync.
#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "files/FileWriting.h"
#include "survey/DataFiles.h"
#include "survey/Interpolation.h"
#include "survey/NodeElevation.h"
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

// The command's boxes: every message taken with OK, the point file to read and the result file.
class CommandDialogs : public bench::ScriptedDialogs {
  public:
    CommandDialogs(std::string source, std::string target)
        : source_(std::move(source)), target_(std::move(target)) {}
    MessageAnswer messageBox(std::string_view, MessageButtons, std::string_view) override {
        return MessageAnswer::Ok;
    }
    std::optional<std::string> openFileName(std::string_view, std::string_view) override {
        return source_;
    }
    std::optional<std::string> saveFileName(std::string_view, std::string_view) override {
        return target_;
    }

  private:
    std::string source_, target_;
};

// The point file of `count` survey points, as a user would give it.
std::string pointFile(int count) {
    const std::filesystem::path p = std::filesystem::temp_directory_path() /
                                    ("moyan-bench-points-" + std::to_string(count) + ".txt");
    std::FILE* f = std::fopen(p.c_str(), "w");
    std::fprintf(f, "%d\r\n", count);
    for (const SurveyPoint& q : bench::surveyPoints(count))
        std::fprintf(f, "%.7g,%.7g,%.7g\r\n", q.x, q.y, q.z);
    std::fclose(f);
    return p.string();
}

void wholeCommand(benchmark::State& st, int count, const std::string& folder) {
    const std::string target = folder + "/moyan-bench-node-elevations.txt";
    CommandDialogs dialogs(pointFile(count), target);
    DrawingState state;
    ProgramSettings settings;
    RasterCanvas canvas;
    std::size_t marksStamped = 0;
    bench::startClean();
    for (auto _ : st) {
        st.PauseTiming();
        canvas.clearCanvas();
        benchmark::DoNotOptimize(canvas.image().constBits());
        marksStamped = canvas.circlesStamped();
        st.ResumeTiming();
        CommandContext ctx{state, canvas, dialogs, settings};
        computeNodeElevations(ctx);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
    std::remove(target.c_str());
    st.counters["marks_stamped_per_run"] =
        static_cast<double>(canvas.circlesStamped() - marksStamped);
}

const int registered = [] {
    bench::timed(benchmark::RegisterBenchmark("NodeElevationCommand32767Points/program",
                                              wholeCommand, 32767,
                                              std::filesystem::temp_directory_path().string()));
    bench::timed(benchmark::RegisterBenchmark("NodeElevationCommand32767Points/program_on_tmpfs",
                                              wholeCommand, 32767, std::string("/dev/shm")));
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
