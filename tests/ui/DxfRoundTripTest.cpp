// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>

#include "document/Document.h"
#include "dxf/DxfOpen.h"
#include "dxf/DxfReader.h"
#include "dxf/DxfSamples.h"
#include "dxf/DxfWriter.h"
#include "render/RasterCanvas.h"
#include "support/WrittenTexts.h"

namespace moyan {
namespace {

// Export, open, and the kept picture at 1x is the very picture drawn: every pixel of lines,
// polylines, circles and points, in every style, width and colour.
TEST(DxfRoundTripPicture, OpeningAnExportDrawsTheSamePixels) {
    for (const auto& sample : testing::dxfSamples()) {
        if (sample.name == "chinese_text") continue;  // text only within the font's rendering
        SCOPED_TRACE(sample.name);
        RasterCanvas drawn;
        sample.draw(drawn);
        std::string file;
        ASSERT_TRUE(dxf::writeDxf(drawn.record(), [&](std::string_view b) {
            file += b;
            return true;
        }));
        const auto read = dxf::readDxf(file);
        ASSERT_TRUE(read.drawing) << testing::written(read.error);
        auto canvas = std::make_unique<RasterCanvas>();
        RasterCanvas* opened = canvas.get();
        Document document(std::move(canvas));
        // Something drawn before goes.
        opened->drawCircle(0, 0, 30, rgb(255, 0, 255));
        dxf::drawDxfInto(document, *read.drawing);
        const QImage a = drawn.image(), b = opened->image();
        ASSERT_EQ(a.size(), b.size());
        long differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
}  // namespace moyan
