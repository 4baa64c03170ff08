// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "support/FormFixture.h"

namespace moyan {
namespace {

using testing::FormFixture;

struct PrintingTest : FormFixture {
    QTemporaryDir dir;

    // The extent, in millimetres, of the dark pixels of the first page of `pdf` rendered at
    // 254 dpi (10 pixels to the millimetre) by poppler, as a tool outside the program sees it.
    QRectF inkOf(const QString& pdf) {
        QProcess render;
        render.start("pdftoppm", {"-r", "254", "-png", "-singlefile", pdf, dir.filePath("page")});
        EXPECT_TRUE(render.waitForFinished(60000));
        EXPECT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
        const QImage page(dir.filePath("page.png"));
        EXPECT_FALSE(page.isNull());
        int left = page.width(), right = -1, top = page.height(), bottom = -1;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return QRectF(left / 10.0, top / 10.0, (right - left + 1) / 10.0,
                      (bottom - top + 1) / 10.0);
    }
    QString printToPdf(PrintScale scale) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        const QString file = dir.filePath(scale == PrintScale::TrueScale ? "true.pdf" : "fit.pdf");
        printer.setOutputFileName(file);
        form->printOn(printer, scale);
        return file;
    }
};

TEST_F(PrintingTest, AHundredMillimetreLineMeasuresAHundredMillimetresOnPaperOrFillsThePage) {
    // A white background and a black line of 100 mm, drawn with the line tool by typed points.
    form->state().drawColor = kBlack;
    dialogs->colors.push_back(kWhite);
    clickButton("pbc");
    clickButton("cut");
    typePoint("-50", "0");
    typePoint("50", "0");

    const QRectF trueInk = inkOf(printToPdf(PrintScale::TrueScale));
    EXPECT_NEAR(trueInk.width(), 100.0, 0.5);
    EXPECT_LT(trueInk.height(), 0.6);  // a hairline, drawn from the record, not a blown-up pixel
    // The picture is centred on the page (297 mm wide); the line's middle, x = 0, lies 1.28 mm
    // right of the picture's middle (the picture spans -130 to 127.44 mm).
    EXPECT_NEAR(trueInk.center().x(), 297.0 / 2 + 1.28, 0.3);

    // Fitted: the 257.44 × 166.42 mm picture fills the 277 × 190 mm printable area's width.
    const QRectF fitInk = inkOf(printToPdf(PrintScale::FitToPage));
    EXPECT_NEAR(fitInk.width(), 100.0 * 277.0 / 257.44, 0.6);
}

TEST_F(PrintingTest, ThePrintItemComesLastInTheFileMenuWithItsShortcut) {
    const auto actions = find<QMenu>("fiel")->actions();
    EXPECT_EQ(actions.back()->objectName(), QString("dayin"));
    EXPECT_EQ(actions.back()->shortcut(), QKeySequence("Ctrl+P"));
}

}  // namespace
}  // namespace moyan
