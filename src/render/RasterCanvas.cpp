// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/RasterCanvas.h"

#include <QFont>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "canvas/CanvasMapping.h"
#include "render/CircleStamps.h"
#include "render/HairlineStamps.h"
#include "render/SnapLineEnds.h"

namespace moyan {

namespace {

using M = CanvasMapping;

constexpr int kDotsPerMeter96 = 3780;  // 96 dpi, so text point sizes come out as on screen
// Long batches are drawn in pieces to keep the pending buffer small.
constexpr int kMaxPendingLines = 8192;

QPointF toPixel(float x, float y) { return {M::toPixelX(x), M::toPixelY(y)}; }

// Far-away coordinates overflow the rasteriser's fixed-point arithmetic, so a line with an end
// far outside the image is cut to a generous disc around it first. The cut is measured from the
// line's point nearest the origin, which keeps it precise however far the ends lie.
constexpr double kFar = 1.0e5;
bool nearImage(const QPointF& p) { return std::fabs(p.x()) <= kFar && std::fabs(p.y()) <= kFar; }

double snap(double v) { return static_cast<double>(snapToPixel(v)); }
QPointF snap(const QPointF& p) { return {snap(p.x()), snap(p.y())}; }

bool clipToFarBox(QPointF& a, QPointF& b) {
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) ||
        !std::isfinite(b.y()))
        return false;
    if (nearImage(a) && nearImage(b)) return true;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double len = std::hypot(dx, dy);
    if (!(len > 0.0) || !std::isfinite(len)) return false;
    const double ux = dx / len, uy = dy / len;
    const double ta = a.x() * ux + a.y() * uy;  // a = nearest + ta * u
    const double nx = a.x() - ta * ux, ny = a.y() - ta * uy;
    const double reach = 2.0 * kFar;
    if (std::hypot(nx, ny) > reach) return false;
    const double s0 = std::max(ta, -reach), s1 = std::min(ta + len, reach);
    if (s0 > s1) return false;
    a = QPointF(nx + s0 * ux, ny + s0 * uy);
    b = QPointF(nx + s1 * ux, ny + s1 * uy);
    return true;
}

#if defined(__x86_64__) || defined(__i386__)
// Only this function is built with AVX, and it runs only where the processor has it.
__attribute__((target("avx"))) void zeroUpperHalves() { _mm256_zeroupper(); }
const bool kHaveAvx = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
}();
#endif

// Qt's hairline rasteriser steps along a line in fixed point, so a long line, or one it has to
// clip, can finish one pixel beside its end (many long, nearly level lines do). A line inside
// the image spanning at most HairlineStamps::kReach pixels each way always paints its end pixel
// (checked for every such line up to 100 pixels from 62 starting pixels across the image), and
// paints the same pixels wherever it lies, so it can be stamped.
bool shortAndInside(int ax, int ay, int bx, int by) {
    auto inside = [](int x, int y) {
        return x >= 0 && y >= 0 && x < M::kWidthPx && y < M::kHeightPx;
    };
    return inside(ax, ay) && inside(bx, by) && std::abs(bx - ax) <= HairlineStamps::kReach &&
           std::abs(by - ay) <= HairlineStamps::kReach;
}

bool isSolidHairline(std::int16_t width, std::int16_t style) {
    return width == 1 && (style == kSolid || style == kInsideSolid);
}

// Every canvas image has the same rows, so one set of patterns serves them all. The canvas is
// drawn on from the GUI thread only.
constexpr int kRowPixels = M::kWidthPx;
HairlineStamps& hairlineStamps() {
    static HairlineStamps stamps(kRowPixels);
    return stamps;
}

CircleStamps& circleStamps() {
    static CircleStamps stamps(kRowPixels);
    return stamps;
}

struct ImageSnapshot : SurfaceSnapshot {
    explicit ImageSnapshot(QImage i) : image(std::move(i)) {}
    bool pixels(PicturePixels& out) const override {
        out.width = image.width();
        out.height = image.height();
        out.rgb.resize(std::size_t(out.width) * out.height);
        // Reading a const image never detaches it, so this may run beside the canvas's painting.
        for (int y = 0; y < out.height; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            std::uint32_t* to = out.rgb.data() + std::size_t(y) * out.width;
            for (int x = 0; x < out.width; ++x) to[x] = row[x] & 0x00FFFFFFu;
        }
        return true;
    }
    QImage image;
};

}  // namespace

void cleanUpperVectorState() {
#if defined(__x86_64__) || defined(__i386__)
    if (kHaveAvx) zeroUpperHalves();
#endif
}

QColor toQColor(Color c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

Qt::PenStyle penStyleOf(std::int16_t drawStyle) {
    switch (drawStyle) {
        case kDash:
            return Qt::DashLine;
        case kDot:
            return Qt::DotLine;
        case kDashDot:
            return Qt::DashDotLine;
        case kDashDotDot:
            return Qt::DashDotDotLine;
        case kTransparent:
            return Qt::NoPen;
        default:
            return Qt::SolidLine;
    }
}

QFont toQFont(const TextFont& f) {
    QFont font(QString::fromStdString(f.name));
    if (f.size > 0) font.setPointSizeF(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setStrikeOut(f.strikethrough);
    font.setUnderline(f.underline);
    return font;
}

RasterCanvas::RasterCanvas() : plain_(toQColor(backgroundColor())) {
    pendingLines_.reserve(kMaxPendingLines);
}

RasterCanvas::~RasterCanvas() {
    if (painter_.isActive()) painter_.end();
}

const QImage& RasterCanvas::image() {
    flush();
    return surface();
}

std::optional<QColor> RasterCanvas::plainColor() const {
    if (image_.isNull()) return plain_;
    return std::nullopt;
}

QSize RasterCanvas::size() const {
    return image_.isNull() ? QSize(M::kWidthPx, M::kHeightPx) : image_.size();
}

QImage& RasterCanvas::surface() {
    if (image_.isNull()) {
        image_ = QImage(M::kWidthPx, M::kHeightPx, QImage::Format_RGB32);
        // Stamped patterns step from row to row by the image's row length.
        Q_ASSERT(image_.bytesPerLine() == kRowPixels * 4);
        image_.setDotsPerMeterX(kDotsPerMeter96);
        image_.setDotsPerMeterY(kDotsPerMeter96);
        image_.fill(plain_);
        endQtWork();
    }
    return image_;
}

QRect RasterCanvas::flush() {
    drawPendingLines();
    if (painter_.isActive()) painter_.end();
    endQtWork();
    // The caller may keep a copy of the image now; the next stamp must not write into it.
    pixels_ = nullptr;
    penSet_ = false;
    dirtyNotified_ = false;
    if (!dirty_) return {};
    dirty_ = false;
    const double margin = drawWidth() + 2.0;
    const QRectF touched(QPointF(minX_ - margin, minY_ - margin),
                         QPointF(maxX_ + margin, maxY_ + margin));
    return touched.toAlignedRect().intersected(QRect(QPoint(0, 0), size()));
}

QPainter& RasterCanvas::painter() {
    if (!painter_.isActive()) {
        painter_.begin(&surface());
        painter_.setRenderHint(QPainter::Antialiasing, false);
        penSet_ = false;
    }
    return painter_;
}

void RasterCanvas::usePen(Color c, bool solid) {
    const PenKey key{c, drawWidth(), solid ? std::int16_t{kSolid} : drawStyle()};
    // Comparing the few values that make the pen is far cheaper than building a QPen per line.
    if (penSet_ && key == penKey_ && painter_.isActive()) return;
    drawPendingLines();
    // The pixels painted so far stay; only another pen makes the last line's end unknown.
    if (!(key == penKey_)) lastEndValid_ = false;
    penKey_ = key;
    penSet_ = true;
    penPixel_ = qRgb(redOf(c), greenOf(c), blueOf(c));
    QPen pen(toQColor(c));
    pen.setWidth(key.width);
    pen.setStyle(penStyleOf(key.style));
    pen.setCapStyle(key.width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter().setPen(pen);
}

void RasterCanvas::drawPendingLines() {
    if (pendingLines_.isEmpty()) return;
    // Qt's hairline stroker writes an opaque pen's pixels straight into the image only when the
    // painter holds a rectangular clip of its own; without one it hands every pixel to the
    // clipping blend as a span of its own, several times slower for a long line. The clip is
    // the image itself, which is where the stroker clips anyway, so the pixels are the same.
    // Wider pens are filled by another rasteriser, which gains nothing from it.
    QPainter& p = painter();
    const bool hairline = penKey_.width == 1;
    if (hairline) p.setClipRect(image_.rect());
    p.drawLines(pendingLines_);
    if (hairline) p.setClipping(false);
    pendingLines_.clear();
    endQtWork();
}

void RasterCanvas::endQtWork() { cleanUpperVectorState(); }

void RasterCanvas::touch(double x1, double y1, double x2, double y2) {
    if (!dirty_) {
        dirty_ = true;
        minX_ = maxX_ = x1;
        minY_ = maxY_ = y1;
    }
    minX_ = std::min({minX_, x1, x2});
    maxX_ = std::max({maxX_, x1, x2});
    minY_ = std::min({minY_, y1, y2});
    maxY_ = std::max({maxY_, y1, y2});
    if (!dirtyNotified_) {
        dirtyNotified_ = true;
        if (onDirty_) onDirty_();
    }
}

void RasterCanvas::doPlotPoint(float x, float y, Color c) {
    QPointF p = toPixel(x, y);
    if (!nearImage(p)) return;
    p = snap(p);
    // A point is always solid, whatever the line style.
    usePen(c, true);
    drawPendingLines();
    painter().drawPoint(p);
    endQtWork();
    lastEndValid_ = false;
    touch(p.x(), p.y(), p.x(), p.y());
}

void RasterCanvas::doDrawLine(float x1, float y1, float x2, float y2, Color c) {
    if (drawStyle() == kTransparent) return;
    // Plain doubles and ints rather than QPointF: this runs for every piece of every curve, and
    // building points field by field and reading them back whole stalls the processor.
    double ax = M::toPixelX(x1), ay = M::toPixelY(y1);
    double bx = M::toPixelX(x2), by = M::toPixelY(y2);
    // The test fails for NaN too, which the cut then refuses.
    if (!(std::fabs(ax) <= kFar && std::fabs(ay) <= kFar && std::fabs(bx) <= kFar &&
          std::fabs(by) <= kFar)) {
        QPointF a(ax, ay), b(bx, by);
        if (!clipToFarBox(a, b)) return;
        ax = a.x();
        ay = a.y();
        bx = b.x();
        by = b.y();
    }
    const int pax = snapToPixel(ax), pay = snapToPixel(ay);
    const int pbx = snapToPixel(bx), pby = snapToPixel(by);
    // The pen is set only while the painter is open, so the key alone tells it is current.
    const PenKey key{c, drawWidth(), drawStyle()};
    if (!(penSet_ && key == penKey_)) usePen(c, false);
    if (lastEndValid_ && pax == lastEndX_ && pay == lastEndY_ && pbx == pax && pby == pay) {
        ++linesSkipped_;
        return;
    }
    const bool shortHairline =
        shortcuts_ && isSolidHairline(key.width, key.style) && shortAndInside(pax, pay, pbx, pby);
    lastEndX_ = pbx;
    lastEndY_ = pby;
    lastEndValid_ = shortHairline;
    touch(pax, pay, pbx, pby);
    if (shortHairline) {
        const HairlineStamps::Pattern p = hairlineStamps().pattern(pbx - pax, pby - pay);
        if (p.count > 0) {
            // Lines still waiting for Qt are of this pen too, so the order of painting does
            // not matter.
            QRgb* const first = pixels() + pay * kRowPixels + pax;
            for (std::size_t i = 0; i < p.count; ++i) first[p.offsets[i]] = penPixel_;
            ++linesStamped_;
            return;
        }
    }
    if (pendingLines_.size() >= kMaxPendingLines) drawPendingLines();
    pendingLines_.append(QLineF(pax, pay, pbx, pby));
}

void RasterCanvas::doDrawPolyline(const float* x, const float* y, std::size_t count, Color c) {
    // The same lines, without a call through the table for each.
    for (std::size_t i = 1; i < count; ++i)
        RasterCanvas::doDrawLine(x[i - 1], y[i - 1], x[i], y[i], c);
}

void RasterCanvas::doDrawLines(const float* xy, std::size_t count, Color c) {
    const PenKey key{c, drawWidth(), drawStyle()};
    if (!shortcuts_ || !isSolidHairline(key.width, key.style)) {
        for (const float* l = xy; l != xy + 4 * count; l += 4)
            RasterCanvas::doDrawLine(l[0], l[1], l[2], l[3], c);
        return;
    }
    if (!(penSet_ && key == penKey_)) usePen(c, false);
    if (snapped_.size() < 4 * count) snapped_.resize(4 * count);
    PixelBox box;
    if (count >= 16 && snapLineEndsInside(xy, count, snapped_.data(), box))
        drawHairlinesInside(snapped_.data(), count, box);
    else
        drawHairlinesOneByOne(xy, count, c);
}

void RasterCanvas::drawHairlinesInside(const std::int32_t* ends, std::size_t count,
                                       const PixelBox& box) {
    // doDrawLine's path for a solid hairline, for lines whose ends all lie inside the image.
    // What the loop carries from line to line is held in locals: the stamps' stores could
    // otherwise be the members, so each would be read back from memory after every pixel.
    QRgb* const image = pixels();
    const QRgb pen = penPixel_;
    HairlineStamps& stamps = hairlineStamps();
    // The pixel the last line ended on, while that line was short and inside (lastEndValid_).
    const QRgb* end = lastEndValid_ ? image + lastEndY_ * kRowPixels + lastEndX_ : nullptr;
    // Every line is stamped but those left out and those handed to Qt.
    std::size_t skipped = 0, toQt = 0;
    // Most of a hatch's pieces span a pixel or less, so the patterns of lines to a pixel at
    // most one away, looked up once, at (dy + 1) * 4 + dx + 1 (dy and dx of 2 fall through).
    struct Near {
        std::int32_t first, last, toEnd;
        bool oneOrTwo;
    };
    Near nearby[16] = {};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const HairlineStamps::Pattern p = stamps.pattern(dx, dy);
            if (p.count - 1 < 2)
                nearby[(dy + 1) * 4 + dx + 1] = {p.offsets[0], p.offsets[p.count - 1],
                                                 dy * kRowPixels + dx, true};
        }
    for (const std::int32_t* q = ends; q != ends + 4 * count; q += 4) {
        const int pax = q[0], pay = q[1], pbx = q[2], pby = q[3];
        const unsigned ox = static_cast<unsigned>(pbx - pax + 1);
        const unsigned oy = static_cast<unsigned>(pby - pay + 1);
        QRgb* const first = image + pay * kRowPixels + pax;
        if ((ox | oy) < 4) {
            const Near& n = nearby[oy * 4 + ox];
            if (n.oneOrTwo) {
                // On the last end a line of one pixel paints what is painted already, which
                // changes nothing; it is painted all the same, which costs less than a test
                // that goes one way or the other at random.
                first[n.first] = pen;
                first[n.last] = pen;
                skipped += (ox == 1) & (oy == 1) & (first == end);
                end = first + n.toEnd;
                continue;
            }
        }
        const int dx = pbx - pax, dy = pby - pay;
        if (std::abs(dx) <= HairlineStamps::kReach && std::abs(dy) <= HairlineStamps::kReach) {
            const bool onLastEnd = dx == 0 && dy == 0 && first == end;
            end = image + pby * kRowPixels + pbx;
            if (onLastEnd) {
                ++skipped;
                continue;
            }
            const HairlineStamps::Pattern p = stamps.pattern(dx, dy);
            if (p.count > 0) {
                for (std::size_t i = 0; i < p.count; ++i) first[p.offsets[i]] = pen;
                continue;
            }
        } else {
            end = nullptr;
        }
        ++toQt;
        if (pendingLines_.size() >= kMaxPendingLines) drawPendingLines();
        pendingLines_.append(QLineF(pax, pay, pbx, pby));
    }
    const std::size_t stamped = count - skipped - toQt;
    lastEndValid_ = end != nullptr;
    lastEndX_ = ends[4 * count - 2];
    lastEndY_ = ends[4 * count - 1];
    linesSkipped_ += skipped;
    linesStamped_ += stamped;
    // Every end lies inside the box, and with them what a line inside the image touches.
    touch(box.x0, box.y0, box.x1, box.y1);
}

void RasterCanvas::drawHairlinesOneByOne(const float* xy, std::size_t count, Color c) {
    // drawHairlinesInside for a batch with an end outside the image (or not a number); a line
    // reaching far out goes through doDrawLine. The pen is set.
    int minX = M::kWidthPx, minY = M::kHeightPx, maxX = -1, maxY = -1;
    QRgb* const image = pixels();
    const QRgb pen = penPixel_;
    HairlineStamps& stamps = hairlineStamps();
    bool endValid = lastEndValid_;
    int endX = lastEndX_, endY = lastEndY_;
    std::size_t skipped = 0, stamped = 0;
    for (const float* l = xy; l != xy + 4 * count; l += 4) {
        const double ax = M::toPixelX(l[0]), ay = M::toPixelY(l[1]);
        const double bx = M::toPixelX(l[2]), by = M::toPixelY(l[3]);
        if (!(std::fabs(ax) <= kFar && std::fabs(ay) <= kFar && std::fabs(bx) <= kFar &&
              std::fabs(by) <= kFar)) {
            lastEndValid_ = endValid;
            lastEndX_ = endX;
            lastEndY_ = endY;
            RasterCanvas::doDrawLine(l[0], l[1], l[2], l[3], c);
            endValid = lastEndValid_;
            endX = lastEndX_;
            endY = lastEndY_;
            continue;
        }
        const int pax = snapToPixel(ax), pay = snapToPixel(ay);
        const int pbx = snapToPixel(bx), pby = snapToPixel(by);
        // A line of one pixel on the last line's end pixel paints nothing new. Tested without
        // branching, as every test below on the way of the short lines a hatch draws: which of
        // them a piece meets changes at random from piece to piece.
        const bool onLastEnd =
            endValid & (pax == endX) & (pay == endY) & (pbx == pax) & (pby == pay);
        const bool shortHairline = shortAndInside(pax, pay, pbx, pby);
        if (shortHairline) {
            // Both ends are inside the image, so they bound what the line touches.
            minX = std::min({minX, pax, pbx});
            maxX = std::max({maxX, pax, pbx});
            minY = std::min({minY, pay, pby});
            maxY = std::max({maxY, pay, pby});
            const int dx = pbx - pax, dy = pby - pay;
            endX = pbx;
            endY = pby;
            endValid = true;
            QRgb* const first = image + pay * kRowPixels + pax;
            const HairlineStamps::Pattern p = stamps.pattern(dx, dy);
            if (p.count - 1 < 2) {
                // One or two pixels; on the last end that one is painted already, so painting
                // it again changes nothing.
                first[p.offsets[0]] = pen;
                first[p.offsets[p.count - 1]] = pen;
                skipped += onLastEnd;
                stamped += !onLastEnd;
                continue;
            }
            if (onLastEnd) {
                ++skipped;
                continue;
            }
            if (p.count > 0) {
                for (std::size_t i = 0; i < p.count; ++i) first[p.offsets[i]] = pen;
                ++stamped;
                continue;
            }
        } else {
            // Not short: not on the last end either, which lies inside the image.
            endX = pbx;
            endY = pby;
            endValid = false;
            touch(pax, pay, pbx, pby);
        }
        if (pendingLines_.size() >= kMaxPendingLines) drawPendingLines();
        pendingLines_.append(QLineF(pax, pay, pbx, pby));
    }
    lastEndValid_ = endValid;
    lastEndX_ = endX;
    lastEndY_ = endY;
    linesSkipped_ += skipped;
    linesStamped_ += stamped;
    if (maxX >= 0) touch(minX, minY, maxX, maxY);
}

void RasterCanvas::doDrawCircle(float x, float y, float radius, Color c) {
    usePen(c, false);
    QPointF centre = toPixel(x, y);
    double r = M::toPixelLength(std::fabs(static_cast<double>(radius)));
    // "Inside solid" keeps a wide stroke within the circle's outline.
    if (drawStyle() == kInsideSolid) r = std::max(0.0, r - (drawWidth() - 1) / 2.0);
    // A circle this far out of scale cannot be rasterised; what little of it could cross the
    // drawing area is not drawn.
    if (!std::isfinite(r) || r > kFar || !nearImage(centre)) return;
    centre = snap(centre);
    lastEndValid_ = false;
    if (shortcuts_ && isSolidHairline(drawWidth(), drawStyle())) {
        const CircleStamps::Pattern p = circleStamps().pattern(r);
        const int cx = static_cast<int>(centre.x()), cy = static_cast<int>(centre.y());
        // A margin of a pixel beyond the pattern: Qt must not have had to clip it.
        const int margin = p.reach + 1;
        if (p.count > 0 && cx >= margin && cy >= margin && cx + margin < M::kWidthPx &&
            cy + margin < M::kHeightPx) {
            QRgb* const at = pixels() + cy * kRowPixels + cx;
            for (std::size_t i = 0; i < p.count; ++i) at[p.offsets[i]] = penPixel_;
            ++circlesStamped_;
            touch(cx - p.reach, cy - p.reach, cx + p.reach, cy + p.reach);
            return;
        }
    }
    // Lines still waiting for Qt are of this pen too, so a stamped circle may go before them.
    drawPendingLines();
    painter().setBrush(Qt::NoBrush);
    painter().drawEllipse(centre, r, r);
    endQtWork();
    touch(centre.x() - r, centre.y() - r, centre.x() + r, centre.y() + r);
}

void RasterCanvas::doPrintText(float x, float y, std::string_view text) {
    drawPendingLines();
    QFont font = toQFont(textFont());
    // Plain pixels in the text colour, so a saved picture holds exactly the colours drawn.
    font.setStyleStrategy(QFont::NoAntialias);
    QPainter& p = painter();
    p.setFont(font);
    p.setPen(toQColor(foreColor()));
    penSet_ = false;
    const QPointF exact = toPixel(x, y);
    if (!nearImage(exact)) return;
    const QPointF topLeft = snap(exact);
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QRectF bounds;
    // Generous box: the text is one line from the top-left corner and is clipped by the image.
    p.drawText(QRectF(topLeft, QSizeF(1e5, 1e4)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               s, &bounds);
    endQtWork();
    lastEndValid_ = false;
    touch(bounds.left(), bounds.top(), bounds.right(), bounds.bottom());
}

void RasterCanvas::doClear(Color background) {
    pendingLines_.clear();
    if (painter_.isActive()) painter_.end();
    penSet_ = false;
    if (image_.isNull()) {
        plain_ = toQColor(background);
    } else {
        image_.fill(toQColor(background));
        endQtWork();
    }
    pixels_ = nullptr;
    lastEndValid_ = false;
    touch(0, 0, size().width(), size().height());
}

std::shared_ptr<const SurfaceSnapshot> RasterCanvas::doSnapshot() const {
    // Pending lines belong to the picture; painting them does not change what the canvas shows.
    auto& self = const_cast<RasterCanvas&>(*this);
    self.drawPendingLines();
    if (self.painter_.isActive()) self.painter_.end();
    self.endQtWork();
    self.penSet_ = false;
    self.pixels_ = nullptr;
    return std::make_shared<ImageSnapshot>(self.surface());
}

void RasterCanvas::doRestore(const SurfaceSnapshot& s) {
    pendingLines_.clear();
    if (painter_.isActive()) painter_.end();
    penSet_ = false;
    image_ = static_cast<const ImageSnapshot&>(s).image;
    pixels_ = nullptr;
    lastEndValid_ = false;
    touch(0, 0, size().width(), size().height());
}

void RasterCanvas::doLoadPixels(const PicturePixels& p) {
    pendingLines_.clear();
    if (painter_.isActive()) painter_.end();
    penSet_ = false;
    QImage fresh(p.width, p.height, QImage::Format_RGB32);
    fresh.setDotsPerMeterX(kDotsPerMeter96);
    fresh.setDotsPerMeterY(kDotsPerMeter96);
    for (int y = 0; y < p.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(fresh.scanLine(y));
        const std::uint32_t* from = p.rgb.data() + std::size_t(y) * p.width;
        for (int x = 0; x < p.width; ++x) row[x] = 0xFF000000u | from[x];
    }
    image_ = std::move(fresh);
    pixels_ = nullptr;
    lastEndValid_ = false;
    touch(0, 0, size().width(), size().height());
}

}  // namespace moyan
