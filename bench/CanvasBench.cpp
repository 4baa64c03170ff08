// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas on 196 000 short segments of one chain, the largest curve the program draws, one
// drawLine a segment and as one polyline, beside Qt drawing the same pixel-snapped segments.
#include <cmath>
#include <vector>

#include "BenchSupport.h"

namespace {

using namespace moyan;

const int registered = [] {
    bench::registerDrawing("CanvasChain196000Segments", bench::drawSineChain);
    bench::registerDrawing("CanvasPolyline196000Segments", bench::drawSineChainAsPolyline);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
