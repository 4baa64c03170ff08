// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/VectorOutput.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "canvas/CanvasMapping.h"
#include "render/CutBox.h"

namespace moyan::vector {

namespace {

using M = CanvasMapping;

// The cutting box is in canvas pixels, so every test against it first maps millimetres with
// toPixelX / toPixelY.
constexpr CutBox kBox;

// Cuts the segment at the box and hands what is left on, in millimetres.
void cut(RecordVisitor& visitor, const float* a, const float* b) {
    double ax = M::toPixelX(a[0]), ay = M::toPixelY(a[1]);
    double bx = M::toPixelX(b[0]), by = M::toPixelY(b[1]);
    // clip moves the four ends in place to the part inside the box; when it returns false, nothing
    // of the segment is handed on.
    if (!kBox.clip(ax, ay, bx, by)) return;
    // The cut ends go back to millimetres here, with Y falling as the pixel row grows, so
    // cutSegment gets the record's own units.
    const auto mmX = [](double px) { return M::kLeftMm + px / M::kPxPerMm; };
    const auto mmY = [](double py) { return M::kTopMm - py / M::kPxPerMm; };
    visitor.cutSegment(mmX(ax), mmY(ay), mmX(bx), mmY(by));
}

bool pointInBox(const float* xy) { return kBox.contains(M::toPixelX(xy[0]), M::toPixelY(xy[1])); }

}  // namespace

bool ByteSink::flush() {
    // After one failed write, ok_ stays false and later buffers are dropped. written_ still counts
    // them, so offsets go on growing as if they had been written.
    if (ok_ && !buffer_.empty()) ok_ = write_(buffer_);
    written_ += buffer_.size();
    buffer_.clear();
    return ok_;
}

// n holds `decimals` decimal places and `decimals` must be 0 to 6. For example, n = -1234500 with
// 6 writes '-' and whole 1, and part 234500 loses its trailing zeros down to 2345 with 4 places,
// giving "-1.2345".
char* writeDecimal(char* out, long long n, int decimals) {
    static constexpr long long kScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    if (n < 0) {
        *out++ = '-';
        n = -n;
    }
    const long long whole = n / kScale[decimals];
    long long part = n % kScale[decimals];
    out = std::to_chars(out, out + 24, whole).ptr;
    if (part == 0) return out;
    while (part % 10 == 0) {
        part /= 10;
        --decimals;
    }
    *out++ = '.';
    for (int i = decimals - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + part % 10);
        part /= 10;
    }
    return out + decimals;
}

char* writeDoubleExact(char* out, double v) {
    // A non-finite value is written as 0. So is a number too long for kNumberRoom.
    if (!std::isfinite(v)) v = 0.0;
    const auto r = std::to_chars(out, out + kNumberRoom, v, std::chars_format::fixed);
    if (r.ec == std::errc()) return r.ptr;
    *out = '0';
    return out + 1;
}

char* writeFloatExact(char* out, float v) {
    // Six decimals are tried first when they read back as the same float. For 0.1f, n = 100000 and
    // writeDecimal gives "0.1". The ±1e9 bound keeps v * 1e6 well within a long long.
    if (v > -1e9f && v < 1e9f) {
        const double scaled = static_cast<double>(v) * 1e6;
        const long long n = static_cast<long long>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
        if (static_cast<float>(static_cast<double>(n) / 1e6) == v) return writeDecimal(out, n, 6);
    }
    if (!std::isfinite(v)) v = 0.0f;
    const auto r = std::to_chars(out, out + kNumberRoom, v, std::chars_format::fixed);
    if (r.ec == std::errc()) return r.ptr;
    *out = '0';
    return out + 1;
}

// Alternating on and off lengths. Styles without a pattern give an empty vector, which SvgPicture
// treats as no dashes.
std::vector<double> dashPattern(std::int16_t style) {
    switch (style) {
        case kDash:
            return {4, 2};
        case kDot:
            return {1, 2};
        case kDashDot:
            return {4, 2, 1, 2};
        case kDashDotDot:
            return {4, 2, 1, 2, 1, 2};
        default:
            return {};
    }
}

bool visitRecord(const PictureRecord& record, RecordVisitor& visitor, const KeepGoing& keepGoing) {
    // At least 1, so an empty record divides by 1, and the fraction is capped at 1 below.
    const double total = static_cast<double>(std::max<std::size_t>(record.valueEnd(), 1));
    std::size_t done = 0, sinceAsked = 0;
    bool stopped = false;
    // Asked every few thousand values, and after every text (laying one out costs as much as
    // thousands of lines), so a stop is heeded within a fraction of a second.
    const auto goOn = [&](std::size_t values, bool now = false) {
        done += values;
        sinceAsked += values;
        // keepGoing is asked once 12288 values have passed, which is 3072 separate lines of four
        // values each.
        if (sinceAsked < 3 * 4096 && !now) return true;
        sinceAsked = 0;
        if (keepGoing && !keepGoing(std::min(1.0, static_cast<double>(done) / total)))
            stopped = true;
        return !stopped;
    };
    record.forEachRun([&](const PictureRecord::Run& run) {
        // Once stopped, forEachRun still walks the remaining runs, but each returns at once.
        if (stopped) return;
        const float* v = run.values;
        const std::size_t n = run.valueCount;
        if (run.kind == RecordKind::Text) {
            // A text is kept only when its first point is in the box.
            if (pointInBox(v)) visitor.text(run);
            goOn(n, true);
            return;
        }
        // A transparent pen draws nothing; a point is a dot whatever the pen's style.
        if (run.pen->style == kTransparent && run.kind != RecordKind::Points) {
            goOn(n);
            return;
        }
        // beginRun and endRun bracket every non-text run that gets this far, even when all of it
        // is cut away.
        visitor.beginRun(*run.pen, run.kind);
        switch (run.kind) {
            case RecordKind::Polyline: {
                // A path of the record's own points for as long as they stay in the box.
                std::size_t from = 0;
                // `from` starts the current stretch of in-box points, and any segment with an end
                // outside goes to cut. With P0 in, P1 in, P2 out and P3 in: at P2, path(P0..P1)
                // and cut(P1,P2). At P3, only cut(P2,P3), because the lone P3 is shorter than two
                // points.
                bool prevIn = pointInBox(v);
                for (std::size_t i = 2; i + 1 < n && !stopped; i += 2) {
                    const bool in = pointInBox(v + i);
                    if (!(prevIn && in)) {
                        if (i - from >= 4) visitor.path(v + from, (i - from) / 2);
                        cut(visitor, v + i - 2, v + i);
                        from = i;
                    }
                    prevIn = in;
                    goOn(2);
                }
                if (!stopped && n - from >= 4) visitor.path(v + from, (n - from) / 2);
                break;
            }
            case RecordKind::Lines:
                // Four values make one line, and a line with both ends inside becomes a two-point
                // path.
                for (std::size_t i = 0; i + 3 < n && !stopped; i += 4) {
                    if (pointInBox(v + i) && pointInBox(v + i + 2))
                        visitor.path(v + i, 2);
                    else
                        cut(visitor, v + i, v + i + 2);
                    goOn(4);
                }
                break;
            case RecordKind::Circles: {
                const RecordPen& pen = *run.pen;
                for (std::size_t i = 0; i + 2 < n && !stopped; i += 3) {
                    const double cx = M::toPixelX(v[i]), cy = M::toPixelY(v[i + 1]);
                    double r = M::toPixelLength(std::fabs(static_cast<double>(v[i + 2])));
                    // "Inside solid" keeps a wide stroke within the circle's outline.
                    const bool inside = pen.style == kInsideSolid && pen.width > 1;
                    // The radius shrinks by (width - 1) / 2 pixels, so a width of 5 takes 2 pixels
                    // off.
                    if (inside) r = std::max(0.0, r - (pen.width - 1) / 2.0);
                    // Progress is counted before the visibility test, so circles passed over still
                    // count.
                    goOn(3);
                    if (!kBox.circleShows(cx, cy, r, pen.width)) continue;
                    visitor.circle(
                        v[i], v[i + 1],
                        inside ? r / M::kPxPerMm : std::fabs(static_cast<double>(v[i + 2])));
                }
                break;
            }
            case RecordKind::Points:
                for (std::size_t i = 0; i + 1 < n && !stopped; i += 2) {
                    if (pointInBox(v + i)) visitor.point(v[i], v[i + 1]);
                    goOn(2);
                }
                break;
            case RecordKind::Text:
                break;
        }
        visitor.endRun();
    });
    // A last call at 1.0 lets the caller see completion and still stop.
    if (!stopped && keepGoing && !keepGoing(1.0)) stopped = true;
    return !stopped;
}

}  // namespace moyan::vector
