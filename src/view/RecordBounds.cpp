// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/RecordBounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace moyan {

namespace {

struct Extent {
    double left = std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double top = -std::numeric_limits<double>::infinity();
    // Any non-finite coordinate or radius skips the whole entry, so a single NaN cannot spread
    // into the box. The radius widens a centre into its circle's square.
    void add(double x, double y, double r = 0.0) {
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r)) return;
        left = std::min(left, x - r);
        right = std::max(right, x + r);
        bottom = std::min(bottom, y - r);
        top = std::max(top, y + r);
    }
    // The infinite starting values keep left above right until a finite point is added.
    bool empty() const { return left > right; }
};

}  // namespace

std::optional<MmBox> recordBounds(const PictureRecord& record) {
    Extent e;
    record.forEachRun([&](const PictureRecord::Run& run) {
        const float* v = run.values;
        const std::size_t n = run.valueCount;
        switch (run.kind) {
            case RecordKind::Polyline:
            case RecordKind::Lines:
            case RecordKind::Points:
            case RecordKind::Text:
                // Values are x, y pairs; a trailing odd value is ignored.
                for (std::size_t i = 0; i + 1 < n; i += 2) e.add(v[i], v[i + 1]);
                break;
            case RecordKind::Circles:
                // Values are x, y, radius triples, and the radius's sign is dropped. For example,
                // (2, 3, -1) spans x 1 to 3 and y 2 to 4.
                for (std::size_t i = 0; i + 2 < n; i += 3)
                    e.add(v[i], v[i + 1], std::fabs(v[i + 2]));
                break;
        }
    });
    // A record with no finite point yields no box.
    if (e.empty()) return std::nullopt;
    return MmBox{e.left, e.bottom, e.right, e.top};
}

}  // namespace moyan
