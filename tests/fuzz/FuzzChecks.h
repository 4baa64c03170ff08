// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "model/DrawingState.h"
#include "support/RecordingCanvas.h"

namespace moyan::fuzz {

// A broken promise: say which, and stop so that libFuzzer keeps the input.
[[noreturn]] inline void fail(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "broken: %s %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void check(bool ok, const char* what, std::string_view detail = {}) {
    if (!ok) fail(what, detail);
}

// Messages go into message boxes: they must stay valid UTF-8 whatever a file holds.
inline bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int more = 0;
        if (c < 0x80)
            more = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            more = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            more = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            more = 3;
        else
            return false;
        if (i + more >= s.size() + (more == 0 ? 1 : 0)) return false;
        for (int k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        // No overlong forms, no surrogates, nothing beyond U+10FFFF.
        const auto next = more > 0 ? static_cast<unsigned char>(s[i + 1]) : 0;
        if ((c == 0xE0 && next < 0xA0) || (c == 0xED && next >= 0xA0) ||
            (c == 0xF0 && next < 0x90) || (c == 0xF4 && next >= 0x90))
            return false;
        i += 1 + more;
    }
    return true;
}

inline bool finite(float v) { return std::isfinite(v); }

// No NaN or infinity in the lists, and neither list beyond its capacity.
inline void checkState(const DrawingState& s) {
    check(s.figureCount >= 0 && s.figureCount <= kListCapacity, "figure count within 0..10000");
    check(s.controlCount >= 0 && s.controlCount <= kListCapacity, "control count within 0..10000");
    check(s.figureX.size() > static_cast<std::size_t>(s.figureCount) &&
              s.figureY.size() > static_cast<std::size_t>(s.figureCount),
          "figure storage holds the count");
    check(s.controlX.size() > static_cast<std::size_t>(s.controlCount) &&
              s.controlY.size() > static_cast<std::size_t>(s.controlCount),
          "control storage holds the count");
    for (int i = 1; i <= s.figureCount; ++i)
        check(finite(s.figureX[i]) && finite(s.figureY[i]), "finite figure vertex");
    for (int i = 1; i <= s.controlCount; ++i)
        check(finite(s.controlX[i]) && finite(s.controlY[i]), "finite control point");
    for (int i = 1; i <= 2; ++i)
        check(finite(s.windowCornerX[i]) && finite(s.windowCornerY[i]), "finite window corner");
    check(finite(s.circleCenterX) && finite(s.circleCenterY), "finite circle centre");
}

// Two drawing states alike in everything a command may change.
inline bool sameState(const DrawingState& a, const DrawingState& b) {
    auto sameList = [](const std::vector<float>& x, const std::vector<float>& y, int n) {
        return std::memcmp(x.data() + 1, y.data() + 1, sizeof(float) * n) == 0;
    };
    return a.figureCount == b.figureCount && a.figureClosed == b.figureClosed &&
           sameList(a.figureX, b.figureX, a.figureCount) &&
           sameList(a.figureY, b.figureY, a.figureCount) && a.controlCount == b.controlCount &&
           sameList(a.controlX, b.controlX, a.controlCount) &&
           sameList(a.controlY, b.controlY, a.controlCount) && a.windowCornerX == b.windowCornerX &&
           a.windowCornerY == b.windowCornerY && a.windowLeft == b.windowLeft &&
           a.windowTop == b.windowTop && a.windowRight == b.windowRight &&
           a.windowBottom == b.windowBottom && a.windowClickCount == b.windowClickCount &&
           a.circleCenterX == b.circleCenterX && a.circleCenterY == b.circleCenterY &&
           a.circleCenterTyped == b.circleCenterTyped && a.toolMode == b.toolMode &&
           a.moveWithBasePoint == b.moveWithBasePoint && a.pictureSaved == b.pictureSaved &&
           a.drawColor == b.drawColor && a.backColor == b.backColor;
}

// A recording canvas that checks every call as it comes and counts them all, but keeps only the
// first ones: a circular array of a long figure draws millions of lines.
class CheckingCanvas : public testing::RecordingCanvas {
  public:
    std::size_t drawn = 0;  // every call since the last reset
    void restart() {
        reset();
        drawn = 0;
    }
    // A digest of everything drawn since the last clear: the picture, as far as this canvas
    // keeps one. Snapshots keep it, so undo must bring it back exactly.
    std::uint64_t picture() const { return picture_; }

  protected:
    static constexpr std::size_t kKept = 100000;
    void doPlotPoint(float x, float y, Color c) override {
        check(finite(x) && finite(y), "finite point on the canvas");
        mix({1, x, y, float(c)});
        if (++drawn <= kKept) RecordingCanvas::doPlotPoint(x, y, c);
    }
    void doDrawLine(float x1, float y1, float x2, float y2, Color c) override {
        check(finite(x1) && finite(y1) && finite(x2) && finite(y2), "finite line on the canvas");
        mix({2, x1, y1, x2, y2, float(c), float(drawWidth()), float(drawStyle())});
        if (++drawn <= kKept) RecordingCanvas::doDrawLine(x1, y1, x2, y2, c);
    }
    void doDrawCircle(float x, float y, float r, Color c) override {
        check(finite(x) && finite(y) && finite(r) && r >= 0, "finite circle on the canvas");
        mix({3, x, y, r, float(c), float(drawWidth()), float(drawStyle())});
        if (++drawn <= kKept) RecordingCanvas::doDrawCircle(x, y, r, c);
    }
    void doPrintText(float x, float y, std::string_view text) override {
        check(finite(x) && finite(y), "finite text position");
        mix({4, x, y, float(foreColor()), float(text.size())});
        if (++drawn <= kKept) RecordingCanvas::doPrintText(x, y, text);
    }
    void doClear(Color background) override {
        picture_ = background;
        if (++drawn <= kKept) RecordingCanvas::doClear(background);
    }

    struct DigestSnapshot : SurfaceSnapshot {
        std::uint64_t picture;
    };
    std::shared_ptr<const SurfaceSnapshot> doSnapshot() const override {
        auto s = std::make_shared<DigestSnapshot>();
        s->picture = picture_;
        return s;
    }
    void doRestore(const SurfaceSnapshot& s) override {
        picture_ = static_cast<const DigestSnapshot&>(s).picture;
    }

  private:
    // FNV-1a over the floats' bits.
    void mix(std::initializer_list<float> values) {
        for (float v : values) {
            std::uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            for (int i = 0; i < 4; ++i)
                picture_ = (picture_ ^ ((bits >> (8 * i)) & 0xFF)) * 0x100000001B3ull;
        }
    }
    std::uint64_t picture_ = 0;
};

}  // namespace moyan::fuzz
