// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/Canvas.h"

namespace moyan {

// Every drawing call here keeps the same order: record first, then bump version_, then paint
// through the do* hook, then move the current position.
void Canvas::plotPoint(float x, float y, Color c) {
    // A point is solid whatever the line style.
    if (recording_) record_.addPoint(x, y, {c, p_.drawWidth, kSolid, 0});
    // Bumping version_ makes any cached surface stale, because snapshot() reuses lastSurface_ only
    // while lastSurfaceVersion_ equals version_.
    ++version_;
    doPlotPoint(x, y, c);
    setCurrentPosition(x, y);
}

void Canvas::drawLine(float x1, float y1, float x2, float y2, Color c) {
    // Most lines continue the record's open run; a record that is not kept has none.
    if (!record_.extendTail(x1, y1, x2, y2, c) && recording_)
        record_.addLine(x1, y1, x2, y2, linePen(c));
    ++version_;
    doDrawLine(x1, y1, x2, y2, c);
    setCurrentPosition(x2, y2);
}

void Canvas::drawPolyline(const float* x, const float* y, std::size_t count, Color c) {
    // Returning here leaves version_ and the position untouched, and guarantees that x[count - 1]
    // exists below.
    if (count < 2) return;
    if (recording_) record_.addPolyline(x, y, count, linePen(c));
    ++version_;
    doDrawPolyline(x, y, count, c);
    setCurrentPosition(x[count - 1], y[count - 1]);
}

void Canvas::doDrawPolyline(const float* x, const float* y, std::size_t count, Color c) {
    for (std::size_t i = 1; i < count; ++i) doDrawLine(x[i - 1], y[i - 1], x[i], y[i], c);
}

void Canvas::drawLines(const float* xy, std::size_t count, Color c) {
    if (count == 0) return;
    const float* const end = xy + 4 * count;
    // Each pass moves forward by at least one line: extendTailLines takes as many as the open run
    // accepts, and one line that it refused is then recorded alone, which may reopen a run for the
    // next pass.
    for (const float* l = xy; l != end;) {
        // A hatch's pieces mostly go on the open run of lines in one copy.
        l += 4 * record_.extendTailLines(l, static_cast<std::size_t>(end - l) / 4, c);
        if (l == end) break;
        if (!record_.extendTail(l[0], l[1], l[2], l[3], c) && recording_)
            record_.addLine(l[0], l[1], l[2], l[3], linePen(c));
        l += 4;
    }
    ++version_;
    doDrawLines(xy, count, c);
    // The position ends at the last line's end point; with count 2 that is (xy[6], xy[7]).
    setCurrentPosition(xy[4 * count - 2], xy[4 * count - 1]);
}

void Canvas::doDrawLines(const float* xy, std::size_t count, Color c) {
    for (const float* l = xy; l != xy + 4 * count; l += 4) doDrawLine(l[0], l[1], l[2], l[3], c);
}

void Canvas::drawCircle(float x, float y, float radius, Color c) {
    if (recording_) record_.addCircle(x, y, radius, linePen(c));
    ++version_;
    doDrawCircle(x, y, radius, c);
    setCurrentPosition(x, y);
}

void Canvas::printText(std::string_view text) {
    if (recording_)
        record_.addText(p_.currentX, p_.currentY, text, {p_.foreColor, 1, kSolid, 0}, p_.textFont);
    ++version_;
    doPrintText(p_.currentX, p_.currentY, text);
}

void Canvas::clearCanvas() {
    // The record starts over from the background colour, and the position returns to (0, 0).
    record_.restart(p_.backgroundColor);
    ++version_;
    doClear(p_.backgroundColor);
    setCurrentPosition(0.0f, 0.0f);
}

void Canvas::setBackgroundColor(Color c) {
    // The colour is stored first so that clearCanvas restarts the record and clears to the new
    // colour.
    p_.backgroundColor = c;
    clearCanvas();
}

CanvasSnapshot Canvas::snapshot() const {
    std::shared_ptr<const SurfaceSnapshot> surface;
    // The cached surface is reused only while some earlier snapshot still holds it and nothing was
    // drawn since; otherwise a fresh one is taken and cached.
    if (lastSurfaceVersion_ == version_) surface = lastSurface_.lock();
    if (!surface) {
        surface = doSnapshot();
        lastSurface_ = surface;
        lastSurfaceVersion_ = version_;
    }
    return {p_, std::move(surface), record_};
}

CanvasSnapshot Canvas::snapshotForReading() {
    // Closing the run first stops later drawLine calls from extending lines inside the storage
    // that the snapshot now shares.
    record_.closeTail();
    CanvasSnapshot s = snapshot();
    s.record.freezeStorage();
    return s;
}

void Canvas::restore(const CanvasSnapshot& s) {
    p_ = s.properties;
    record_ = s.record;
    ++version_;
    doRestore(*s.surface);
    // The picture is now exactly the kept one again.
    lastSurface_ = s.surface;
    lastSurfaceVersion_ = version_;
}

void Canvas::load(const CanvasProperties& properties, const PictureRecord& record,
                  const PicturePixels& pixels) {
    p_ = properties;
    record_ = record;
    ++version_;
    doLoadPixels(pixels);
    // The loaded pixels match no kept surface, so the next snapshot() must take a new one.
    lastSurface_.reset();
}

bool Canvas::showsSnapshot(const CanvasSnapshot& s) const {
    return lastSurfaceVersion_ == version_ && lastSurface_.lock() == s.surface &&
           record_.extends(s.record) && s.record.extends(record_);
}

}  // namespace moyan
