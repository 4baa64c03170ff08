// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <algorithm>

#include "ui/mainwindow/Form1Layout.h"

namespace moyan {

// How the client area follows the window's size. At the designed size nothing moves; larger, the
// canvas control takes the room to the right and below; smaller, the canvas shrinks down to its
// least size, and past that the client area keeps its least size and scrolls, so no control is
// ever cut off.
struct ClientFit {
    static constexpr int kCanvasLeft = layout::kCanvas.left / 15;
    static constexpr int kCanvasTop = layout::kCanvas.top / 15;
    static constexpr QSize designedCanvas() { return {977, 633}; }
    static constexpr QSize designedClient() {
        return {layout::kClientWidth / 15, layout::kClientHeight / 15};
    }
    static constexpr QSize leastCanvas() { return {320, 200}; }

    static QSize canvasSize(QSize client) {
        const QSize grown = designedCanvas() + (client - designedClient());
        return grown.expandedTo(leastCanvas());
    }
    // The top row of panels and the two tool columns cannot shrink.
    static QSize leastClient() {
        int bottom = 0;
        for (const auto& b : layout::kPanels) bottom = std::max(bottom, (b.top + b.height) / 15);
        const int width = designedClient().width();
        return {width, std::max(bottom, kCanvasTop + leastCanvas().height())};
    }
};

}  // namespace moyan
