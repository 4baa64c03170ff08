#include "survey/NodeElevationFile.h"

#include "model/Numbers.h"
#include "survey/SurveyTexts.h"

namespace moyan {

namespace {

constexpr const char* kLineEnd = "\r\n";

void quotedLine(std::string& out, const char* text) {
    out += '"';
    out += text;
    out += '"';
    out += kLineEnd;
}

void numberLine(std::string& out, float x, float y, float z) {
    out += formatNumber(x) + ',' + formatNumber(y) + ',' + formatNumber(z) + kLineEnd;
}

}  // namespace

std::string nodeElevationFileBytes(std::span<const SurveyPoint> points,
                                   const NodeElevations& elevations) {
    std::string out;
    quotedLine(out, texts::kPointsHeadingGbk);
    quotedLine(out, texts::kPointColumns);
    for (const SurveyPoint& p : points) numberLine(out, p.x, p.y, p.z);
    quotedLine(out, texts::kNodesHeadingGbk);
    quotedLine(out, texts::kNodeColumns);
    for (int a = 0; a < kGridNodes; ++a)
        for (int b = 0; b < kGridNodes; ++b) numberLine(out, nodeX(a), nodeY(b), elevations[a][b]);
    return out;
}

}  // namespace moyan
