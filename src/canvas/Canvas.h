#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/Color.h"

namespace moyan {

// The font of printed text. The size is in points.
struct TextFont {
    std::string name = "SimSun";
    double size = 10.5;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool operator==(const TextFont&) const = default;
};

// Pen patterns of drawStyle.
enum DrawStyle : std::int16_t {
    kSolid = 0,
    kDash = 1,
    kDot = 2,
    kDashDot = 3,
    kDashDotDot = 4,
    kTransparent = 5,
    kInsideSolid = 6,
};

// What a canvas implementation keeps of its picture for a snapshot; each implementation
// defines its own.
class SurfaceSnapshot {
  public:
    virtual ~SurfaceSnapshot() = default;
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
// back exactly as it was. Copies share the kept picture.
struct CanvasSnapshot {
    CanvasProperties properties;
    std::shared_ptr<const SurfaceSnapshot> surface;
};

// The drawing surface every command paints on, in millimetres with Y up. Drawing is immediate:
// the surface keeps pixels only. The properties live here so every implementation agrees on
// current-position bookkeeping; implementations paint in the do* hooks.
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
    void drawCircle(float x, float y, float radius, Color c);
    void printText(std::string_view text);
    void clearCanvas();

    float currentX() const { return p_.currentX; }
    float currentY() const { return p_.currentY; }
    void setCurrentPosition(float x, float y) {
        p_.currentX = x;
        p_.currentY = y;
    }

    std::int16_t drawWidth() const { return p_.drawWidth; }
    void setDrawWidth(std::int16_t w) { p_.drawWidth = w < 1 ? std::int16_t{1} : w; }
    std::int16_t drawStyle() const { return p_.drawStyle; }
    void setDrawStyle(std::int16_t s) { p_.drawStyle = (s < 0 || s > 6) ? std::int16_t{0} : s; }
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
    CanvasSnapshot snapshot() const { return {p_, doSnapshot()}; }
    void restore(const CanvasSnapshot& s) {
        p_ = s.properties;
        doRestore(*s.surface);
    }

  protected:
    virtual void doPlotPoint(float x, float y, Color c) = 0;
    virtual void doDrawLine(float x1, float y1, float x2, float y2, Color c) = 0;
    virtual void doDrawCircle(float x, float y, float radius, Color c) = 0;
    virtual void doPrintText(float x, float y, std::string_view text) = 0;
    virtual void doClear(Color background) = 0;
    virtual std::shared_ptr<const SurfaceSnapshot> doSnapshot() const = 0;
    virtual void doRestore(const SurfaceSnapshot& s) = 0;

  private:
    CanvasProperties p_;
};

}  // namespace moyan
