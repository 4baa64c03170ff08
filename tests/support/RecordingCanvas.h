// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "canvas/Canvas.h"

namespace moyan::testing {

// A canvas that paints nothing and records every drawing call in order, so a test can check
// what was drawn, in which colour and in which order.
class RecordingCanvas : public Canvas {
  public:
    enum class Op { Point, Line, Circle, Text, Clear };
    struct Call {
        Op op;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a point or circle centre is (x1, y1)
        float radius = 0;
        Color color = 0;
        std::string text;
    };

    std::vector<Call> calls;

    std::vector<Call> lines() const { return only(Op::Line); }
    std::vector<Call> only(Op op) const {
        std::vector<Call> out;
        for (const auto& c : calls)
            if (c.op == op) out.push_back(c);
        return out;
    }
    void reset() { calls.clear(); }

  protected:
    void doPlotPoint(float x, float y, Color c) override {
        calls.push_back({Op::Point, x, y, x, y, 0, c, {}});
    }
    void doDrawLine(float x1, float y1, float x2, float y2, Color c) override {
        calls.push_back({Op::Line, x1, y1, x2, y2, 0, c, {}});
    }
    void doDrawCircle(float x, float y, float r, Color c) override {
        calls.push_back({Op::Circle, x, y, x, y, r, c, {}});
    }
    void doPrintText(float x, float y, std::string_view text) override {
        calls.push_back({Op::Text, x, y, x, y, 0, foreColor(), std::string(text)});
    }
    void doClear(Color background) override {
        calls.push_back({Op::Clear, 0, 0, 0, 0, 0, background, {}});
    }

    // A snapshot keeps the calls so far; restoring puts them back, as a picture would be.
    struct CallsSnapshot : SurfaceSnapshot {
        explicit CallsSnapshot(std::vector<Call> c) : calls(std::move(c)) {}
        std::vector<Call> calls;
    };
    std::shared_ptr<const SurfaceSnapshot> doSnapshot() const override {
        return std::make_shared<CallsSnapshot>(calls);
    }
    void doRestore(const SurfaceSnapshot& s) override {
        calls = static_cast<const CallsSnapshot&>(s).calls;
    }
};

}  // namespace moyan::testing
