// SPDX-License-Identifier: GPL-3.0-or-later
#include "survey/NodeElevation.h"

#include <cmath>
#include <vector>

#include "survey/DataFiles.h"
#include "survey/Interpolation.h"
#include "survey/NodeElevationFile.h"
#include "survey/SurveyTexts.h"

namespace moyan {

namespace {

// Radius of the circle that marks each read point on the canvas, in the same units as the node
// grid.
constexpr float kPointMarkRadius = 0.5f;

// False as soon as any of the 100 node elevations is NaN or infinite.
bool allFinite(const NodeElevations& elevations) {
    for (const auto& column : elevations)
        for (const float z : column)
            if (!std::isfinite(z)) return false;
    return true;
}

}  // namespace

void drawNodeGrid(Canvas& canvas) {
    for (int i = 0; i < kGridNodes; ++i) {
        canvas.drawLine(nodeX(i), nodeY(0), nodeX(i), nodeY(kGridNodes - 1));
        canvas.drawLine(nodeX(0), nodeY(i), nodeX(kGridNodes - 1), nodeY(i));
    }
}

void computeNodeElevations(CommandContext& ctx) {
    // The grid is drawn first, so it stays on the canvas even when the user cancels a dialog or
    // the file cannot be read.
    drawNodeGrid(ctx.canvas);
    ctx.dialogs.messageBox(ctx.dialogs.text(texts::kEnterDiscretePoints));
    const auto source = ctx.dialogs.openFileName(texts::kOpenDataDialog, texts::kTextFileFilter);
    if (!source) return;
    // Three values per point (x, y, z), at most kMostSurveyPoints points; on failure the command
    // ends with nothing computed.
    const auto values =
        loadDataFile(ctx.dialogs, *source, 3, kMostSurveyPoints, texts::kNothingComputed);
    if (!values) return;

    std::vector<SurveyPoint> points;
    points.reserve(values->size() / 3);
    // The condition i + 2 < size takes only whole triples; for example, 7 values give points from
    // indices 0..2 and 3..5, and the seventh value is dropped.
    for (std::size_t i = 0; i + 2 < values->size(); i += 3) {
        points.push_back({(*values)[i], (*values)[i + 1], (*values)[i + 2]});
        ctx.canvas.drawCircle(points.back().x, points.back().y, kPointMarkRadius,
                              ctx.state.drawColor);
    }

    const NodeElevations elevations = interpolateNodes(points);
    // Points very far from the grid leave every weight at zero in single precision, and huge
    // elevations overflow the sums: such a file has no meaningful result to save.
    if (!allFinite(elevations)) {
        ctx.dialogs.messageBox(ctx.dialogs.text(texts::kElevationOutOfRange));
        return;
    }
    ctx.dialogs.messageBox(ctx.dialogs.text(texts::kNodesComputed));

    const auto target = ctx.dialogs.saveFileName(texts::kSaveDataDialog, texts::kTextFileFilter);
    if (!target) return;
    // A failure text means the write failed; the message names the target path and gives the
    // reason on the next line.
    if (const auto failure =
            writeFileAtomically(pathFromUtf8(*target), nodeElevationFileBytes(points, elevations)))
        ctx.dialogs.messageBox(ctx.dialogs.compose(texts::kNodesNotWritten, {*target}) + "\r\n" +
                               ctx.dialogs.text(*failure));
}

}  // namespace moyan
