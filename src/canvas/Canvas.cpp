#include "canvas/Canvas.h"

namespace moyan {

void Canvas::plotPoint(float x, float y, Color c) {
    doPlotPoint(x, y, c);
    setCurrentPosition(x, y);
}

void Canvas::drawLine(float x1, float y1, float x2, float y2, Color c) {
    doDrawLine(x1, y1, x2, y2, c);
    setCurrentPosition(x2, y2);
}

void Canvas::drawCircle(float x, float y, float radius, Color c) {
    doDrawCircle(x, y, radius, c);
    setCurrentPosition(x, y);
}

void Canvas::printText(std::string_view text) { doPrintText(p_.currentX, p_.currentY, text); }

void Canvas::clearCanvas() {
    doClear(p_.backgroundColor);
    setCurrentPosition(0.0f, 0.0f);
}

void Canvas::setBackgroundColor(Color c) {
    p_.backgroundColor = c;
    clearCanvas();
}

}  // namespace moyan
