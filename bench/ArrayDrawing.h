// SPDX-License-Identifier: GPL-3.0-or-later
// The largest picture the benchmarks export: the 10 000-vertex figure turned into 360 copies by
// the circular array (1 degree each about the origin), as the DXF and undo benchmarks build it.
#pragma once

#include <cmath>
#include <cstdlib>

#include "BenchSupport.h"
#include "document/CommandContext.h"
#include "transform/Arrays.h"

namespace moyan::bench {

inline PictureRecord makeCircularArrayRecord() {
    RecordingCanvas canvas;
    canvas.keep = false;
    DrawingState state;
    ProgramSettings settings;
    for (int i = 0; i < kListCapacity; ++i) {
        const double a = 2 * M_PI * i / kListCapacity;
        const float r = 20.0f + 5.0f * static_cast<float>(std::sin(a * 7));
        if (!state.addFigureVertex(30.0f + r * static_cast<float>(std::cos(a)),
                                   r * static_cast<float>(std::sin(a))))
            std::abort();
    }
    ScriptedDialogs answers({"1", "0", "0"}, {MessageAnswer::Yes});
    CommandContext ctx{state, canvas, answers, settings};
    circularArray(ctx);
    return canvas.record();
}

inline const PictureRecord& circularArrayRecord() {
    static const PictureRecord record = makeCircularArrayRecord();
    return record;
}

}  // namespace moyan::bench
