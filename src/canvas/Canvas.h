#pragma once

#include <cstdint>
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

// The drawing surface every command paints on, in millimetres with Y up. Drawing is immediate:
// the surface keeps pixels only. The properties live here so every implementation agrees on
// current-position bookkeeping; implementations paint in the do* hooks.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Drawing operations; each leaves the current position as documented.
    void plotPoint(float x, float y, Color c);
    void drawLine(float x1, float y1, float x2, float y2, Color c);
    void drawLine(float x1, float y1, float x2, float y2) { drawLine(x1, y1, x2, y2, foreColor_); }
    void drawLineTo(float x, float y, Color c) { drawLine(currentX_, currentY_, x, y, c); }
    void drawLineTo(float x, float y) { drawLineTo(x, y, foreColor_); }
    void drawCircle(float x, float y, float radius, Color c);
    void printText(std::string_view text);
    void clearCanvas();

    float currentX() const { return currentX_; }
    float currentY() const { return currentY_; }
    void setCurrentPosition(float x, float y) {
        currentX_ = x;
        currentY_ = y;
    }

    std::int16_t drawWidth() const { return drawWidth_; }
    void setDrawWidth(std::int16_t w) { drawWidth_ = w < 1 ? std::int16_t{1} : w; }
    std::int16_t drawStyle() const { return drawStyle_; }
    void setDrawStyle(std::int16_t s) { drawStyle_ = (s < 0 || s > 6) ? std::int16_t{0} : s; }
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color c) { foreColor_ = c; }
    Color backgroundColor() const { return backgroundColor_; }
    // Clears the canvas to the new colour at once.
    void setBackgroundColor(Color c);
    const TextFont& textFont() const { return textFont_; }
    void setTextFont(const TextFont& f) { textFont_ = f; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }

protected:
    virtual void doPlotPoint(float x, float y, Color c) = 0;
    virtual void doDrawLine(float x1, float y1, float x2, float y2, Color c) = 0;
    virtual void doDrawCircle(float x, float y, float radius, Color c) = 0;
    virtual void doPrintText(float x, float y, std::string_view text) = 0;
    virtual void doClear(Color background) = 0;

private:
    float currentX_ = 0.0f;
    float currentY_ = 0.0f;
    std::int16_t drawWidth_ = 1;
    std::int16_t drawStyle_ = kSolid;
    Color foreColor_ = kWhite;
    Color backgroundColor_ = kBlack;
    TextFont textFont_;
    bool enabled_ = false;
};

}  // namespace moyan
