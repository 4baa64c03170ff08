// SPDX-License-Identifier: GPL-3.0-or-later
// Floating-point work right after Qt has filled an image: as Qt's AVX2 fill leaves the vector
// registers (upper halves in use), and with them cleared first as the raster canvas does.
#include <QImage>
#include <vector>

#include "BenchSupport.h"
#include "survey/Interpolation.h"

namespace {

using namespace moyan;

const std::vector<SurveyPoint>& surveyPoints() {
    static const std::vector<SurveyPoint> points = bench::surveyPoints(32767);
    return points;
}

enum class Before { QtFill, QtFillThenClean };

void interpolateAfter(benchmark::State& st, Before before) {
    QImage image = bench::blankImage();
    for (auto _ : st) {
        st.PauseTiming();
        image.fill(Qt::darkBlue);
        if (before == Before::QtFillThenClean) cleanUpperVectorState();
        st.ResumeTiming();
        benchmark::DoNotOptimize(interpolateNodes(surveyPoints()));
    }
}

const int registered = [] {
    bench::timed(benchmark::RegisterBenchmark("InterpolateNodes32767Points/after_qt_fill",
                                              interpolateAfter, Before::QtFill));
    bench::timed(
        benchmark::RegisterBenchmark("InterpolateNodes32767Points/after_qt_fill_and_vzeroupper",
                                     interpolateAfter, Before::QtFillThenClean));
    return 0;
}();

}  // namespace
