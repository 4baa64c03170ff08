// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/RecordPainter.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QString>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <optional>

#include "canvas/CanvasMapping.h"
#include "render/CutBox.h"
#include "render/DenseInk.h"
#include "render/RasterCanvas.h"
#include "view/RecordIndex.h"

namespace moyan {

namespace {

using M = CanvasMapping;

// Where the record's 96-dpi pixels go on the output: pixel p at p * u + offset; the box (in
// 96-dpi pixels) outside which nothing shows; the thinnest pen in output units; and, when
// above 0, the output distance within which consecutive points of a line merge (the level of
// detail of a view: segments inside one device pixel are not stroked one by one).
struct Placement {
    double u = 1.0;
    QPointF offset;
    CutBox box;
    double minPenWidth = 0.0;
    double merge = 0.0;
    // A view's: where the record's lines lie, and the device pixels to one unit of the output,
    // for culling whole chunks and leaving dense ones as ink (DenseInk).
    const RecordIndex* index = nullptr;
    double dpr = 1.0;
    QRect deviceArea;
    // The visible area in the 96-dpi picture's pixels: a chunk of lines farther from it than
    // its pen reaches is passed over.
    QRectF sight;
    // Zeros for DenseInk, kept by the caller from frame to frame.
    DenseInkStorage* inkStorage = nullptr;
    QPointF operator()(const QPointF& px) const { return px * u + offset; }
    bool inBox(const QPointF& q) const { return box.contains(q.x(), q.y()); }
};
using Scale = Placement;

// Cuts a..b to the box; false when nothing of it is inside.
bool clipToBox(QPointF& a, QPointF& b, const Placement& s) {
    double ax = a.x(), ay = a.y(), bx = b.x(), by = b.y();
    if (!s.box.clip(ax, ay, bx, by)) return false;
    a = QPointF(ax, ay);
    b = QPointF(bx, by);
    return true;
}

QPointF toPixel(float x, float y) { return {M::toPixelX(x), M::toPixelY(y)}; }

QPen penOf(const RecordPen& r, Scale s) {
    QPen pen(toQColor(r.color));
    pen.setWidthF(std::max(r.width * s.u, s.minPenWidth));
    pen.setStyle(penStyleOf(r.style));
    pen.setCapStyle(r.width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Lines handed to Qt in batches of a few thousand, each cut to the box first.
class LineBatch {
  public:
    LineBatch(QPainter& p, Scale s) : p_(p), s_(s) {}
    ~LineBatch() { flush(); }
    void add(QPointF a, QPointF b) {
        if (!(s_.inBox(a) && s_.inBox(b)) && !clipToBox(a, b, s_)) return;
        const QLineF out(s_(a), s_(b));
        if (s_.merge > 0.0 && std::fabs(out.dx()) < s_.merge && std::fabs(out.dy()) < s_.merge) {
            // A line inside one output cell: one is enough for every line in that cell in a row.
            const QPoint cell(static_cast<int>(std::floor(out.x1() / s_.merge)),
                              static_cast<int>(std::floor(out.y1() / s_.merge)));
            if (hasCell_ && cell == lastCell_) return;
            lastCell_ = cell;
            hasCell_ = true;
        }
        lines_.append(out);
        if (lines_.size() >= 4096) flush();
    }

    // Qt strokes the lines of one drawLines call sixteen at a time as one outline, so where two
    // lines of a group overlap (the joints of a curve) their edge is blended once, and twice
    // across groups. A view hands Qt its lines in groups of whole sixteens of segments counted
    // from the start of the part of the run being drawn, lines left out or not, so a view that
    // leaves out the chunks out of sight (through the index) gives Qt the same groups of the
    // lines that show, and the same pixels.
    void segment(std::size_t k) {
        if (s_.merge > 0.0 && k % kGroup == 0) flush();
    }
    void flush() {
        if (!lines_.isEmpty()) p_.drawLines(lines_.data(), static_cast<int>(lines_.size()));
        lines_.clear();
    }

  private:
    static constexpr std::size_t kGroup = 16;
    QPainter& p_;
    Scale s_;
    QVarLengthArray<QLineF, 1024> lines_;
    QPoint lastCell_;
    bool hasCell_ = false;
};

// Joined lines as separate lines, for images: Qt's rasteriser strokes a long antialiased
// polyline about three times slower, and the kept picture starts each line's dashes afresh too.
// `first` is the first segment's number in the part of the run being drawn (LineBatch::segment).
void drawJoinedLines(QPainter& p, const float* v, std::size_t n, const Scale& s,
                     std::size_t first = 0) {
    LineBatch batch(p, s);
    QPointF prev = toPixel(v[0], v[1]);
    if (s.merge <= 0.0) {
        for (std::size_t i = 2; i + 1 < n; i += 2) {
            const QPointF next = toPixel(v[i], v[i + 1]);
            batch.add(prev, next);
            prev = next;
        }
        return;
    }
    // Points closer than the merge distance to the last one drawn to are passed over; the
    // line's last point is always reached.
    const double reach = s.merge / s.u;
    bool skipped = false;
    QPointF last;
    for (std::size_t i = 2; i + 1 < n; i += 2) {
        batch.segment(first + i / 2 - 1);
        const QPointF next = toPixel(v[i], v[i + 1]);
        if (std::fabs(next.x() - prev.x()) < reach && std::fabs(next.y() - prev.y()) < reach) {
            last = next;
            skipped = true;
            continue;
        }
        batch.add(prev, next);
        prev = next;
        skipped = false;
    }
    if (skipped) batch.add(prev, last);
}

void drawPolyline(QPainter& p, const float* v, std::size_t n, const Scale& s) {
    QVarLengthArray<QPointF, 1024> run;
    const auto flush = [&] {
        if (run.size() >= 2) p.drawPolyline(run.data(), static_cast<int>(run.size()));
        run.clear();
    };
    QPointF prev = toPixel(v[0], v[1]);
    for (std::size_t i = 2; i + 1 < n; i += 2) {
        const QPointF next = toPixel(v[i], v[i + 1]);
        if (s.inBox(prev) && s.inBox(next)) {
            if (run.isEmpty()) run.append(s(prev));
            run.append(s(next));
            if (run.size() >= 4096) {
                flush();
                run.append(s(next));
            }
        } else {
            flush();
            QPointF a = prev, b = next;
            if (clipToBox(a, b, s)) p.drawLine(s(a), s(b));
        }
        prev = next;
    }
    flush();
}

void drawLines(QPainter& p, const float* v, std::size_t n, const Scale& s, std::size_t first = 0) {
    LineBatch batch(p, s);
    for (std::size_t i = 0; i + 3 < n; i += 4) {
        batch.segment(first + i / 4);
        batch.add(toPixel(v[i], v[i + 1]), toPixel(v[i + 2], v[i + 3]));
    }
}

void drawCircles(QPainter& p, const float* v, std::size_t n, const RecordPen& pen, const Scale& s) {
    p.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i + 2 < n; i += 3) {
        const QPointF c = toPixel(v[i], v[i + 1]);
        double r = M::toPixelLength(std::fabs(static_cast<double>(v[i + 2])));
        // "Inside solid" keeps a wide stroke within the circle's outline.
        if (pen.style == kInsideSolid) r = std::max(0.0, r - (pen.width - 1) / 2.0);
        if (!s.box.circleShows(c.x(), c.y(), r, pen.width)) continue;
        p.drawEllipse(s(c), r * s.u, r * s.u);
    }
}

void drawPoints(QPainter& p, const float* v, std::size_t n, const Scale& s) {
    for (std::size_t i = 0; i + 1 < n; i += 2) {
        const QPointF q = toPixel(v[i], v[i + 1]);
        if (s.inBox(q)) p.drawPoint(s(q));
    }
}

void drawText(QPainter& p, const PictureRecord::Run& run, const Scale& s) {
    const QPointF topLeft = toPixel(run.values[0], run.values[1]);
    if (!s.inBox(topLeft)) return;
    QFont font = toQFont(*run.font);
    // Points are counted at 96 dpi, as on the kept picture, whatever the device's resolution.
    const int dpi = p.device() ? p.device()->logicalDpiY() : 96;
    if (run.font->size > 0 && dpi > 0) font.setPointSizeF(run.font->size * 96.0 / dpi * s.u);
    p.setFont(font);
    p.setPen(toQColor(run.pen->color));
    p.drawText(QRectF(s(topLeft), QSizeF(1e5, 1e4) * s.u),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               QString::fromStdString(*run.text));
}

// Parts of a whole number of lines, circles and points alike, small enough that the user's stop
// is heeded within a fraction of a second even on a large image.
constexpr std::size_t kPart = 3 * 4096;

// The widest pen, in device pixels, whose dense segments are left as ink.
constexpr double kWidestInk = DenseInk::kWidest;

// A run of lines through the index: chunks wholly out of sight are passed over, chunks of a
// solid pen whose segments each fall within a device pixel and whose strokes would cover each
// pixel two or more times on average are left as ink, and the rest is drawn as ever. False when the
// index does not hold this part of the run.
bool drawIndexedRun(QPainter& p, const PictureRecord& record, const PictureRecord::Run& run,
                    const Placement& s, std::optional<DenseInk>& ink) {
    const RecordIndex& index = *s.index;
    const std::size_t offset = static_cast<std::size_t>(run.values - record.storedValues());
    const RecordIndex::RunEntry* entry = index.runAt(offset);
    if (!entry || entry->kind != run.kind) return false;
    const std::size_t step = RecordIndex::stepOf(run.kind);
    const bool polyline = run.kind == RecordKind::Polyline;
    const std::size_t segFrom = (offset - entry->start) / step;
    const std::size_t count =
        polyline ? (run.valueCount >= 4 ? (run.valueCount - 2) / 2 : 0) : run.valueCount / 4;
    const std::size_t segEnd = segFrom + count;
    if (segEnd > entry->segments) return false;
    const float* base = record.storedValues() + entry->start;
    constexpr std::size_t K = RecordIndex::kChunk;

    // Device pixels per millimetre, and the pen's width in device pixels.
    const double perMm = M::kPxPerMm * s.u * s.dpr;
    const double penWidth = std::max(run.pen->width * s.u, s.minPenWidth) * s.dpr;
    const bool inkable =
        (run.pen->style == kSolid || run.pen->style == kInsideSolid) && penWidth <= kWidestInk &&
        p.device() && p.device()->devType() == QInternal::Image &&
        s.deviceArea.width() <= DenseInk::kLargest && s.deviceArea.height() <= DenseInk::kLargest;
    // A segment reaches no farther than its square cap's corner, half the pen's width times
    // the square root of two, and antialiasing a pixel beyond; a device pixel more for rounding.
    const double room = (penWidth * 0.75 + 2.0) / s.dpr / s.u;
    const double cullLeft = s.sight.left() - room, cullRight = s.sight.right() + room;
    const double cullTop = s.sight.top() - room, cullBottom = s.sight.bottom() + room;
    const auto disjoint = [&](const RecordIndex::Box& b) {
        if (b.empty()) return true;
        return M::toPixelX(b.right) < cullLeft || M::toPixelX(b.left) > cullRight ||
               M::toPixelY(b.bottom) < cullTop || M::toPixelY(b.top) > cullBottom;
    };
    // Ink of another pen goes on before this run's strokes; this pen's waits for more of it.
    const QRgb penRgb = toQColor(run.pen->color).rgb();
    if (ink) ink->use(penRgb, penWidth);
    const double spacing = DenseInk::spacing(penWidth);
    // Dense: every pixel the chunk's strokes cover lies under two of them or more on average.
    const double crowded = std::max(0.5, penWidth / 2.0);
    const auto device = [&](float x, float y) {
        return QPointF((M::toPixelX(x) * s.u + s.offset.x()) * s.dpr,
                       (M::toPixelY(y) * s.u + s.offset.y()) * s.dpr);
    };

    // The parts the run is drawn in without the index (paintPlaced's kPart values each), whose
    // bounds the strokes keep so that Qt is handed the same groups of lines.
    const std::size_t part = polyline ? (kPart - 2) / 2 : kPart / 4;
    std::size_t pendingFrom = segFrom, pendingTo = segFrom;
    const auto flush = [&] {
        while (pendingTo > pendingFrom) {
            const std::size_t inPart = (pendingFrom - segFrom) % part;
            const std::size_t to = std::min(pendingTo, pendingFrom + (part - inPart));
            if (polyline)
                drawJoinedLines(p, base + 2 * pendingFrom, 2 * (to - pendingFrom + 1), s, inPart);
            else
                drawLines(p, base + 4 * pendingFrom, 4 * (to - pendingFrom), s, inPart);
            pendingFrom = to;
        }
    };
    const auto skipTo = [&](std::size_t seg) {
        flush();
        pendingFrom = pendingTo = seg;
    };
    // A block all of whose chunks are in sight and each left as ink at one point (as the test
    // below would find chunk by chunk) is read without those tests.
    const auto inside = [&](const RecordIndex::Box& b) {
        return M::toPixelX(b.left) >= cullLeft && M::toPixelX(b.right) <= cullRight &&
               M::toPixelY(b.top) >= cullTop && M::toPixelY(b.bottom) <= cullBottom;
    };
    constexpr std::size_t B = RecordIndex::kBlock;
    // The square of the diagonal a chunk's box may have to be left at its middle, a little
    // less, so that the block's largest (worked out in single precision) answers for each.
    const double widestInk = 4 * spacing * spacing / (perMm * perMm) * (1 - 1e-5);
    const auto dropOf = [&](const RecordIndex::Chunk& chunk, double mean, std::size_t n) {
        const QPointF a = device(chunk.box.left, chunk.box.top);
        const QPointF b = device(chunk.box.right, chunk.box.bottom);
        ink->add((a.x() + b.x()) / 2, (a.y() + b.y()) / 2,
                 static_cast<float>(mean * static_cast<double>(n)));
    };
    for (std::size_t c = segFrom / K; c * K < segEnd;) {
        if (c % B == 0) {
            const RecordIndex::Box& block = index.blocks()[entry->firstBlock + c / B];
            if (disjoint(block)) {
                c += B;
                skipTo(std::min(segEnd, c * K));
                continue;
            }
            const RecordIndex::BlockLimits& most = index.blockLimits()[entry->firstBlock + c / B];
            if (inkable && most.whole && c * K >= segFrom && (c + B) * K <= segEnd &&
                most.longestStep * perMm < 1.0 &&
                most.longestChunk * perMm / static_cast<double>(K) <= crowded &&
                most.widestChunk <= widestInk && inside(block)) {
                skipTo((c + B) * K);
                if (!ink) {
                    ink.emplace(*static_cast<QImage*>(p.device()), s.deviceArea, *s.inkStorage);
                    ink->use(penRgb, penWidth);
                }
                const RecordIndex::Chunk* chunk = index.chunks().data() + entry->firstChunk + c;
                for (std::size_t k = 0; k < B; ++k)
                    dropOf(chunk[k], chunk[k].length * perMm / static_cast<double>(K), K);
                c += B;
                continue;
            }
        }
        const RecordIndex::Chunk& chunk = index.chunks()[entry->firstChunk + c];
        const std::size_t s0 = std::max(c * K, segFrom), s1 = std::min((c + 1) * K, segEnd);
        const std::size_t whole = std::min((c + 1) * K, entry->segments) - c * K;
        ++c;
        if (disjoint(chunk.box)) {
            skipTo(s1);
            continue;
        }
        const double mean = chunk.length * perMm / static_cast<double>(whole);
        if (!inkable || s0 != (c - 1) * K || s1 - s0 != whole || whole < 2 ||
            !(chunk.longestStep * perMm < 1.0) || !(mean <= crowded)) {
            pendingTo = s1;
            continue;
        }
        skipTo(s1);
        if (!ink) {
            ink.emplace(*static_cast<QImage*>(p.device()), s.deviceArea, *s.inkStorage);
            ink->use(penRgb, penWidth);
        }
        const std::size_t n = s1 - s0;
        const double boxWidth = (static_cast<double>(chunk.box.right) - chunk.box.left) * perMm;
        const double boxHeight = (static_cast<double>(chunk.box.top) - chunk.box.bottom) * perMm;
        if (boxWidth * boxWidth + boxHeight * boxHeight <= 4 * spacing * spacing) {
            // Every point of the chunk lies within `spacing` of its box's middle: its ink goes
            // there, and its values are not read at all.
            dropOf(chunk, mean, n);
        } else if (polyline) {
            // Points at most `spacing` apart along the chunk stand for the segments between
            // them.
            const std::size_t stride =
                std::clamp<std::size_t>(static_cast<std::size_t>(spacing / mean), 1, n);
            const float* v = base + 2 * s0;
            QPointF prev = device(v[0], v[1]);
            for (std::size_t k = 0; k < n;) {
                const std::size_t next = std::min(n, k + stride);
                const QPointF q = device(v[2 * next], v[2 * next + 1]);
                ink->add((prev.x() + q.x()) / 2, (prev.y() + q.y()) / 2,
                         static_cast<float>(mean * static_cast<double>(next - k)));
                prev = q;
                k = next;
            }
        } else {
            const float* v = base + 4 * s0;
            for (std::size_t k = 0; k < n; ++k, v += 4) {
                const QPointF a = device(v[0], v[1]), b = device(v[2], v[3]);
                ink->add((a.x() + b.x()) / 2, (a.y() + b.y()) / 2, static_cast<float>(mean));
            }
        }
    }
    flush();
    return true;
}

}  // namespace

void paintRecordBackground(QPainter& p, const PictureRecord& record, const QRectF& area) {
    p.fillRect(area, toQColor(record.background()));
}

namespace {

bool paintPlaced(QPainter& p, const PictureRecord& record, const Placement& s,
                 std::size_t fromValue, const KeepGoing& keepGoing) {
    // Vector files keep a curve as one polyline.
    const bool toImage = p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster;
    const double total = static_cast<double>(std::max<std::size_t>(
        record.valueEnd() > fromValue ? record.valueEnd() - fromValue : 0, 1));
    std::size_t done = 0;
    bool stopped = false;
    const auto goOn = [&](std::size_t values) {
        done += values;
        if (keepGoing && !keepGoing(std::min(1.0, static_cast<double>(done) / total)))
            stopped = true;
        return !stopped;
    };
    std::optional<DenseInk> ink;
    p.save();
    record.forEachRun(
        [&](const PictureRecord::Run& run) {
            if (stopped) return;
            const bool lines = run.kind == RecordKind::Polyline || run.kind == RecordKind::Lines;
            // Ink gathered so far goes on before anything else is drawn over it.
            if (ink && !(lines && s.index && toImage)) ink->paint();
            if (run.kind == RecordKind::Text) {
                drawText(p, run, s);
                goOn(run.valueCount);
                return;
            }
            p.setPen(penOf(*run.pen, s));
            if (s.index && toImage && lines) {
                if (drawIndexedRun(p, record, run, s, ink)) {
                    goOn(run.valueCount);
                    return;
                }
                if (ink) ink->paint();
            }
            if (run.kind == RecordKind::Points) {
                // A point is a dot of the pen's width whatever its style.
                QPen pen = p.pen();
                pen.setStyle(Qt::SolidLine);
                p.setPen(pen);
            }
            for (std::size_t at = 0; at < run.valueCount && !stopped;) {
                const std::size_t n = std::min(kPart, run.valueCount - at);
                const float* v = run.values + at;
                switch (run.kind) {
                    case RecordKind::Polyline:
                        if (toImage)
                            drawJoinedLines(p, v, n, s);
                        else
                            drawPolyline(p, v, n, s);
                        break;
                    case RecordKind::Lines:
                        drawLines(p, v, n, s);
                        break;
                    case RecordKind::Circles:
                        drawCircles(p, v, n, *run.pen, s);
                        break;
                    case RecordKind::Points:
                        drawPoints(p, v, n, s);
                        break;
                    case RecordKind::Text:
                        break;
                }
                goOn(n);
                // A polyline's next part starts at the last point of this one.
                const bool more = at + n < run.valueCount;
                at += n;
                if (more && run.kind == RecordKind::Polyline) at -= 2;
            }
        },
        fromValue);
    if (ink) ink->paint();
    p.restore();
    return !stopped;
}

}  // namespace

bool paintRecord(QPainter& p, const PictureRecord& record, double unitsPerPixel,
                 std::size_t fromValue, const KeepGoing& keepGoing) {
    Placement s;
    s.u = unitsPerPixel;
    return paintPlaced(p, record, s, fromValue, keepGoing);
}

void paintRecordView(QPainter& p, const PictureRecord& record, double zoom, QPointF offset,
                     const QRectF& visible, std::size_t fromValue, const RecordIndex* index,
                     DenseInkStorage* inkStorage) {
    Placement s;
    s.u = zoom;
    s.offset = offset;
    // Room for the widest pen and a text's extent; beyond it nothing reaches the visible area.
    constexpr double kRoom = 64.0;
    const QRectF box = visible.adjusted(-kRoom, -kRoom, kRoom, kRoom);
    s.box.left = (box.left() - offset.x()) / zoom - kRoom;
    s.box.right = (box.right() - offset.x()) / zoom + kRoom;
    s.box.top = (box.top() - offset.y()) / zoom - kRoom;
    s.box.bottom = (box.bottom() - offset.y()) / zoom + kRoom;
    const double deviceUnit =
        1.0 / std::max(1.0, p.device() ? p.device()->devicePixelRatioF() : 1.0);
    s.minPenWidth = deviceUnit;
    s.merge = deviceUnit / 2.0;
    s.index = index;
    DenseInkStorage ownInk;
    s.inkStorage = inkStorage ? inkStorage : &ownInk;
    s.dpr = 1.0 / deviceUnit;
    s.sight = QRectF(
        QPointF((visible.left() - offset.x()) / zoom, (visible.top() - offset.y()) / zoom),
        QPointF((visible.right() - offset.x()) / zoom, (visible.bottom() - offset.y()) / zoom));
    // The device pixels the visible area covers, whole or in part.
    const QRectF d(visible.topLeft() * s.dpr, visible.size() * s.dpr);
    s.deviceArea =
        QRect(QPoint(static_cast<int>(std::floor(d.left())), static_cast<int>(std::floor(d.top()))),
              QPoint(static_cast<int>(std::ceil(d.right())) - 1,
                     static_cast<int>(std::ceil(d.bottom())) - 1));
    paintPlaced(p, record, s, fromValue, {});
}

QImage renderRecord(const PictureRecord& record, double scale, const KeepGoing& keepGoing) {
    QImage image(static_cast<int>(std::lround(M::kWidthPx * scale)),
                 static_cast<int>(std::lround(M::kHeightPx * scale)), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    // 96 dpi, so text comes out as on the kept picture.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(toQColor(record.background()));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (!paintRecord(p, record, 1.0, 0, keepGoing)) return {};
    return image;
}

}  // namespace moyan
