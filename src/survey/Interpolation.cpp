#include "survey/Interpolation.h"

#include <limits>

namespace moyan {

float interpolateElevation(float x, float y, std::span<const SurveyPoint> points) {
    if (points.empty()) return std::numeric_limits<float>::quiet_NaN();
    float weightSum = 0.0f;
    float weightedSum = 0.0f;
    for (const SurveyPoint& p : points) {
        // The differences stay in single precision, as the coordinates are; only the squares
        // and their sum are taken in double.
        const double dy = y - p.y;
        const double dx = x - p.x;
        const float weight = static_cast<float>(1.0 / (dy * dy + dx * dx + 0.001));
        weightSum = weightSum + weight;
        const float term = weight * p.z;
        weightedSum = term + weightedSum;
    }
    return weightedSum / weightSum;
}

NodeElevations interpolateNodes(std::span<const SurveyPoint> points) {
    NodeElevations elevations{};
    for (int a = 0; a < kGridNodes; ++a)
        for (int b = 0; b < kGridNodes; ++b)
            elevations[a][b] = interpolateElevation(nodeX(a), nodeY(b), points);
    return elevations;
}

}  // namespace moyan
