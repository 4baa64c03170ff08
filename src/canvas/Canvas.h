// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Color.h"
#include "record/PictureRecord.h"

namespace moyan {

// A picture's pixels, the top row first, each 0x00RRGGBB.
struct PicturePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;
    bool operator==(const PicturePixels&) const = default;
};

// What a canvas implementation keeps of its picture for a snapshot; each implementation
// defines its own.
class SurfaceSnapshot {
  public:
    virtual ~SurfaceSnapshot() = default;
    // The kept picture's pixels; false from a canvas that keeps no picture. Safe to call from
    // another thread while the canvas draws on: a snapshot never changes.
    virtual bool pixels(PicturePixels& out) const {
        (void)out;
        return false;
    }
};

// The drawing properties a canvas carries between calls.
struct CanvasProperties {
    float currentX = 0.0f;
    float currentY = 0.0f;
    std::int16_t drawWidth = 1;
    std::int16_t drawStyle = 0;
    Color foreColor = kWhite;
    Color backgroundColor = kBlack;
    TextFont textFont;
    bool enabled = false;
    bool operator==(const CanvasProperties&) const = default;
};

// Everything a canvas shows and carries, so a cancelled or undone command can put the canvas
// back exactly as it was. Copies share the kept picture and the record.
struct CanvasSnapshot {
    CanvasProperties properties;
    std::shared_ptr<const SurfaceSnapshot> surface;
    PictureRecord record;
};

// The drawing surface every command paints on, in millimetres with Y up. Implementations paint
// in the do* hooks; the canvas itself keeps the properties, so every implementation agrees on
// current-position bookkeeping, and a record of what it was asked to draw, from which the
// picture can be drawn again at any resolution.
class Canvas {
  public:
    virtual ~Canvas() = default;

    // Drawing operations; each leaves the current position as documented.
    void plotPoint(float x, float y, Color c);
    void drawLine(float x1, float y1, float x2, float y2, Color c);
    void drawLine(float x1, float y1, float x2, float y2) {
        drawLine(x1, y1, x2, y2, p_.foreColor);
    }
    void drawLineTo(float x, float y, Color c) { drawLine(p_.currentX, p_.currentY, x, y, c); }
    void drawLineTo(float x, float y) { drawLineTo(x, y, p_.foreColor); }
    // The chain through the `count` points (x[i], y[i]): the same as a drawLine from each point
    // to the next, in order, but handed over at once, so the canvas and its record take a
    // curve of any length for about the price of its points. Fewer than two points draw nothing.
    void drawPolyline(const float* x, const float* y, std::size_t count, Color c);
    // The `count` separate lines (xy[4i], xy[4i + 1]) to (xy[4i + 2], xy[4i + 3]): the same as a
    // drawLine for each, in order, but handed over at once, so a hatch's hundreds of pieces on
    // one line cost the canvas one call.
    void drawLines(const float* xy, std::size_t count, Color c);
    void drawCircle(float x, float y, float radius, Color c);
    void printText(std::string_view text);
    void clearCanvas();

    float currentX() const { return p_.currentX; }
    float currentY() const { return p_.currentY; }
    void setCurrentPosition(float x, float y) {
        p_.currentX = x;
        p_.currentY = y;
    }

    // drawLine lets the record extend its open run after comparing the colour alone, so every
    // change of width or style closes that run first.
    std::int16_t drawWidth() const { return p_.drawWidth; }
    void setDrawWidth(std::int16_t w) {
        record_.closeTail();
        p_.drawWidth = w < 1 ? std::int16_t{1} : w;
    }
    std::int16_t drawStyle() const { return p_.drawStyle; }
    void setDrawStyle(std::int16_t s) {
        record_.closeTail();
        p_.drawStyle = (s < 0 || s > 6) ? std::int16_t{0} : s;
    }
    Color foreColor() const { return p_.foreColor; }
    void setForeColor(Color c) { p_.foreColor = c; }
    Color backgroundColor() const { return p_.backgroundColor; }
    // Clears the canvas to the new colour at once.
    void setBackgroundColor(Color c);
    const TextFont& textFont() const { return p_.textFont; }
    void setTextFont(const TextFont& f) { p_.textFont = f; }
    bool enabled() const { return p_.enabled; }
    void setEnabled(bool e) { p_.enabled = e; }

    const CanvasProperties& properties() const { return p_; }
    // Repeated snapshots of an unchanged picture share one kept copy of it.
    CanvasSnapshot snapshot() const;
    void restore(const CanvasSnapshot& s);
    // A snapshot that another thread may read (to write it to a file) while this canvas draws
    // on: its record's storage is left to it, and the canvas's record takes a copy of its own
    // when it next draws.
    CanvasSnapshot snapshotForReading();
    // True when the picture and the record are exactly those of `s`, as after restoring it with
    // nothing drawn since: a command put back in full changed nothing.
    bool showsSnapshot(const CanvasSnapshot& s) const;

    // Shows a picture read back from a file: its properties, record and pixels, as they were
    // when it was written. The pixels must be the canvas's size; a canvas that keeps no picture
    // ignores them.
    void load(const CanvasProperties& properties, const PictureRecord& record,
              const PicturePixels& pixels);

    // What was drawn since the last clear.
    const PictureRecord& record() const { return record_; }
    // Counts every change of the picture (drawing, clearing, restoring).
    std::uint64_t pictureVersion() const { return version_; }
    // A canvas that will never be drawn again at another size may skip keeping the record; the
    // open run is closed, so that it takes no more lines.
    void setRecording(bool on) {
        record_.closeTail();
        recording_ = on;
    }

  protected:
    virtual void doPlotPoint(float x, float y, Color c) = 0;
    virtual void doDrawLine(float x1, float y1, float x2, float y2, Color c) = 0;
    // Each piece in turn through doDrawLine, unless an implementation does better.
    virtual void doDrawPolyline(const float* x, const float* y, std::size_t count, Color c);
    // Each line in turn through doDrawLine, unless an implementation does better.
    virtual void doDrawLines(const float* xy, std::size_t count, Color c);
    virtual void doDrawCircle(float x, float y, float radius, Color c) = 0;
    virtual void doPrintText(float x, float y, std::string_view text) = 0;
    virtual void doClear(Color background) = 0;
    virtual std::shared_ptr<const SurfaceSnapshot> doSnapshot() const = 0;
    virtual void doRestore(const SurfaceSnapshot& s) = 0;
    // Replaces the picture with `pixels`, which have the canvas's size. A canvas that keeps no
    // picture has nothing to do.
    virtual void doLoadPixels(const PicturePixels& pixels) { (void)pixels; }

  private:
    RecordPen linePen(Color c) const { return {c, p_.drawWidth, p_.drawStyle, 0}; }

    CanvasProperties p_;
    PictureRecord record_;
    bool recording_ = true;
    std::uint64_t version_ = 0;
    mutable std::weak_ptr<const SurfaceSnapshot> lastSurface_;
    mutable std::uint64_t lastSurfaceVersion_ = ~std::uint64_t{0};
};

}  // namespace moyan
