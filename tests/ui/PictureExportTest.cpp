// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <string>
#include <vector>

#include "canvas/CanvasMapping.h"
#include "dxf/DxfReader.h"
#include "files/FileTexts.h"
#include "render/PictureExport.h"
#include "render/RasterCanvas.h"
#include "render/RecordTexts.h"
#include "shell/ShellTexts.h"
#include "support/FormFixture.h"
#include "support/WrittenTexts.h"

namespace moyan {
namespace {

using M = CanvasMapping;

// A picture with every kind of operation: a joined polyline, two separate lines, a wide red
// dashed line, a green circle, text and a point.
void drawSample(Canvas& c) {
    // The first drawLine starts a run at (-100,0) and drawLineTo continues it through (-50,20) to
    // (0,0), so the SVG test expects these three points in one polyline, while each of the next
    // two separate lines becomes a polyline of its own with two points.
    c.drawLine(-100, 0, -50, 20, kWhite);
    c.drawLineTo(0, 0);
    c.drawLine(10, 10, 20, 10, kWhite);
    c.drawLine(10, 5, 20, 5, kWhite);
    // Width 3 applies to the dashed red line and to the circle. The style goes back to solid
    // before the circle, and the width goes back to 1 before the point, so the point comes out as
    // a square one pixel wide.
    c.setDrawWidth(3);
    c.setDrawStyle(kDash);
    c.drawLine(-100, -50, 100, -50, rgb(255, 0, 0));
    c.setDrawStyle(kSolid);
    c.drawCircle(50, 30, 20, rgb(0, 255, 0));
    c.setCurrentPosition(-120, 70);
    c.printText("墨砚ABC");
    c.setDrawWidth(1);
    c.plotPoint(-60, -30, kWhite);
}

// One SVG element other than g or svg, in document order. The inherited attributes let a test read
// a stroke or fill set on a group as if it were set on the shape itself.
struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;  // its own and those of enclosing groups
    std::string text;
};

// Walks the XML stream with a stack of attribute maps. Each start element copies its parent's map
// and overlays its own attributes, so values set on enclosing groups reach the shapes inside them.
// The svg element's merged map goes out through root and is not returned.
std::vector<Element> readSvg(const QString& path, std::map<std::string, std::string>& root) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    std::vector<Element> out;
    // The stack starts with one empty map, so back() is valid for the root element.
    std::vector<std::map<std::string, std::string>> inherited(1);
    std::vector<std::string> open;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            auto attrs = inherited.back();
            for (const auto& a : xml.attributes())
                attrs[a.name().toString().toStdString()] = a.value().toString().toStdString();
            const std::string name = xml.name().toString().toStdString();
            if (name == "svg") root = attrs;
            inherited.push_back(attrs);
            open.push_back(name);
            // Only characters directly inside a text element are collected, and they are appended
            // to out.back(). That relies on the text element being the last one pushed.
            if (name != "g" && name != "svg") out.push_back({name, attrs, {}});
        } else if (xml.isCharacters() && !open.empty() && open.back() == "text") {
            out.back().text += xml.text().toString().toStdString();
        } else if (xml.isEndElement()) {
            // Both stacks are popped together, so they always have the same depth.
            inherited.pop_back();
            open.pop_back();
        }
    }
    // EXPECT rather than ASSERT, so the elements read before an XML error are still returned and
    // checked.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return out;
}

// Returns pointers into `all`, in document order. They are valid only while that vector lives
// unchanged.
std::vector<const Element*> named(const std::vector<Element>& all, const std::string& name) {
    std::vector<const Element*> out;
    for (const auto& e : all)
        if (e.name == name) out.push_back(&e);
    return out;
}

// SVG coordinates are millimetres from the page's top-left corner, with y pointing down, so x is
// shifted by kLeftMm and y is flipped against kTopMm. The tests compare text, so these helpers
// must format numbers with QString::number's default of six significant digits, just as the
// writer's output is expected to be.
std::string svgX(double mmX) { return QString::number(mmX - M::kLeftMm).toStdString(); }
std::string svgY(double mmY) { return QString::number(M::kTopMm - mmY).toStdString(); }

TEST(PictureExport, SvgHoldsTheGeometryInMillimetresWithPensAndText) {
    RasterCanvas c;
    drawSample(c);
    QTemporaryDir dir;
    const QString path = dir.filePath("图形.svg");
    ASSERT_FALSE(writeSvg(c.record(), path).has_value());
    std::map<std::string, std::string> root;
    const auto all = readSvg(path, root);
    // The page is the picture's size in millimetres, and the viewBox matches it, so one user unit
    // is one millimetre.
    EXPECT_EQ(root["width"], "257.44mm");
    EXPECT_EQ(root["height"], "166.42mm");
    EXPECT_EQ(root["viewBox"], "0 0 257.44 166.42");

    const auto polylines = named(all, "polyline");
    // The four polylines are the joined three-point run, the two separate lines and the dashed
    // line, in the order they were drawn. The circle, the text and the point become other
    // elements.
    ASSERT_EQ(polylines.size(), 4u);
    const auto points = [](const Element* e) { return e->attributes.at("points"); };
    // Each point is written as "x,y " with a trailing space, including after the last point.
    EXPECT_EQ(points(polylines[0]), svgX(-100) + "," + svgY(0) + " " + svgX(-50) + "," + svgY(20) +
                                        " " + svgX(0) + "," + svgY(0) + " ");
    EXPECT_EQ(points(polylines[1]),
              svgX(10) + "," + svgY(10) + " " + svgX(20) + "," + svgY(10) + " ");
    EXPECT_EQ(points(polylines[2]),
              svgX(10) + "," + svgY(5) + " " + svgX(20) + "," + svgY(5) + " ");
    EXPECT_EQ(polylines[0]->attributes.at("stroke"), "#ffffff");
    // The canvas gives pen widths in pixels, and the SVG gives them in millimetres. Width 1
    // becomes 1/kPxPerMm, and width 3 becomes 3/kPxPerMm.
    const double onePixelMm = 1.0 / M::kPxPerMm;
    EXPECT_NEAR(std::stod(polylines[0]->attributes.at("stroke-width")), onePixelMm, 1e-5);
    EXPECT_EQ(polylines[0]->attributes.count("stroke-dasharray"), 0u);
    const Element& dashed = *polylines[3];
    EXPECT_EQ(dashed.attributes.at("stroke"), "#ff0000");
    EXPECT_NEAR(std::stod(dashed.attributes.at("stroke-width")), 3 * onePixelMm, 1e-5);
    EXPECT_EQ(dashed.attributes.count("stroke-dasharray"), 1u);

    const auto circles = named(all, "circle");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0]->attributes.at("cx"), svgX(50));
    EXPECT_EQ(circles[0]->attributes.at("cy"), svgY(30));
    // The radius is a length, not a position, so it stays 20 without any origin shift.
    EXPECT_EQ(circles[0]->attributes.at("r"), "20");
    EXPECT_EQ(circles[0]->attributes.at("stroke"), "#00ff00");

    std::string text;
    // The text may be split over several text elements, so their contents are joined before the
    // comparison.
    for (const Element* t : named(all, "text")) text += t->text;
    EXPECT_EQ(text, "墨砚ABC");
    // -120 - kLeftMm is svgX(-120) as a number. The tolerance allows for the writer adjusting
    // where the text's baseline or start lies.
    EXPECT_NEAR(std::stod(named(all, "text")[0]->attributes.at("x")), -120 - M::kLeftMm, 0.1);
    // 10.5 points is 10.5 / 72 inches high.
    EXPECT_NEAR(std::stod(named(all, "text")[0]->attributes.at("font-size")), 10.5 / 72 * 25.4,
                0.01);
    // The background covers the page; the one-pixel point is a square of one pixel's side.
    const auto rects = named(all, "rect");
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0]->attributes.at("height"), "166.42");
    EXPECT_EQ(rects[0]->attributes.at("fill"), "#000000");
    const auto at = [&](const char* a) { return std::stod(rects[1]->attributes.at(a)); };
    // The point's square is centred on the point itself: its corner plus half its size lands on
    // svgX(-60) and svgY(-30).
    EXPECT_NEAR(at("x") + at("width") / 2, std::stod(svgX(-60)), 1e-3);
    EXPECT_NEAR(at("y") + at("height") / 2, std::stod(svgY(-30)), 1e-3);
    EXPECT_NEAR(at("width"), onePixelMm, 1e-5);
}

// Lit pixels of one image that have no lit pixel within one pixel in the other.
int unmatched(const QImage& a, const QImage& b, int& lit) {
    // A pixel counts as lit when its grey value is above 60, which ignores faint antialiasing
    // fringes.
    const auto on = [](const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) > 60; };
    int missing = 0;
    lit = 0;
    // The one-pixel border is skipped so that the neighbour lookups at ±1 stay inside b. Both
    // images here have the canvas's size.
    for (int y = 1; y < a.height() - 1; ++y)
        for (int x = 1; x < a.width() - 1; ++x) {
            if (!on(a, x, y)) continue;
            ++lit;
            bool found = false;
            // The 3×3 window forgives a shift of one pixel, and the search stops at the first lit
            // neighbour.
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) found = on(b, x + dx, y + dy);
            if (!found) ++missing;
        }
    // `lit` reports how many lit pixels of `a` were examined, so the caller can tell that a result
    // of zero unmatched pixels did not come from an empty image.
    return missing;
}

TEST(PictureExport, TheSvgDrawnBackMatchesThePictureWithinAntialiasing) {
    RasterCanvas c;
    // Without text: Qt's SVG renderer places glyphs by its own rules.
    c.drawLine(-100, 0, -50, 20, kWhite);
    c.drawLineTo(0, 0);
    for (int i = 0; i < 10; ++i) c.drawLine(10, float(i * 3), 60, float(i * 3 + 10), kWhite);
    c.setDrawWidth(3);
    c.drawCircle(50, 30, 20, rgb(0, 255, 0));
    c.drawLine(-100, -50, 100, -50, rgb(255, 0, 0));
    QTemporaryDir dir;
    ASSERT_FALSE(writeSvg(c.record(), dir.filePath("a.svg")).has_value());
    QSvgRenderer svg(dir.filePath("a.svg"));
    ASSERT_TRUE(svg.isValid());
    // The white fill only shows where the SVG's background fails to cover the page. Any such gap
    // would come out as unmatched lit pixels in the reverse check.
    QImage back(M::kWidthPx, M::kHeightPx, QImage::Format_RGB32);
    back.fill(Qt::white);
    QPainter p(&back);
    p.setRenderHint(QPainter::Antialiasing);
    // The target rectangle is the page in millimetres times kPxPerMm, so one SVG millimetre maps
    // onto the canvas's pixel grid.
    svg.render(&p, QRectF(0, 0, M::kWidthMm * M::kPxPerMm, M::kHeightMm * M::kPxPerMm));
    p.end();
    const QImage& raster = c.image();
    int lit = 0;
    // The check runs in both directions, so nothing of the raster is missing from the SVG and the
    // SVG adds nothing. Requiring more than 500 lit pixels keeps either pass from succeeding on an
    // empty image.
    EXPECT_EQ(unmatched(raster, back, lit), 0);
    EXPECT_GT(lit, 500);
    EXPECT_EQ(unmatched(back, raster, lit), 0);
    EXPECT_GT(lit, 500);
}

TEST(PictureExport, PdfIsOnePageOfThePicturesSize) {
    RasterCanvas c;
    drawSample(c);
    QTemporaryDir dir;
    const QString path = dir.filePath("a.pdf");
    ASSERT_FALSE(writePdf(c.record(), path).has_value());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // 257.44 x 166.42 mm is 729.75 x 471.74 points; Qt makes PDF pages whole points.
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 730.000000 472.000000]"))
        << pdf.mid(pdf.indexOf("/MediaBox"), 40).toStdString();
    // The newline separates a page object from the "/Type /Pages" tree node.
    EXPECT_EQ(pdf.count("/Type /Page\n"), 1);
    // The text is drawn as its glyphs' outlines: the page needs no font.
    EXPECT_FALSE(pdf.contains("/Font"));
}

TEST(PictureExport, PngAtEachScale) {
    RasterCanvas c;
    drawSample(c);
    QTemporaryDir dir;
    for (int scale : {1, 2, 4}) {
        const QString path = dir.filePath(QString("a%1.png").arg(scale));
        // At scale 1 the file must equal the canvas image pixel for pixel. At 2 and 4 only the
        // size is checked: 973×629 times the scale.
        ASSERT_FALSE(writePng(c.image(), c.record(), scale, path).has_value());
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray("png"));
        EXPECT_EQ(reader.size(), QSize(973 * scale, 629 * scale));
        if (scale == 1) {
            // The image read back is converted to RGB32 so that it compares with the canvas image
            // on pixels rather than failing on format.
            EXPECT_EQ(reader.read().convertToFormat(QImage::Format_RGB32), c.image());
        }
    }
}

TEST(PictureExport, AnIncompleteRecordExportsOnlyTheKeptPicture) {
    PictureRecord full;
    // kMaxOperations + 1 operations push the record past its limit, which marks it incomplete.
    for (std::size_t i = 0; i <= PictureRecord::kMaxOperations; ++i)
        full.addPoint(0, 0, {kWhite, 1, kSolid, 0});
    ASSERT_TRUE(full.incomplete());
    QTemporaryDir dir;
    const QImage picture(973, 629, QImage::Format_RGB32);
    // The SVG, PDF, scaled PNG and DXF writers all refuse an incomplete record with
    // kRecordIncomplete, and the refused SVG and DXF leave no file behind.
    EXPECT_EQ(writeSvg(full, dir.filePath("a.svg")), std::string(texts::kRecordIncomplete));
    EXPECT_EQ(writePdf(full, dir.filePath("a.pdf")), std::string(texts::kRecordIncomplete));
    EXPECT_EQ(writePng(picture, full, 2, dir.filePath("a.png")),
              std::string(texts::kRecordIncomplete));
    EXPECT_EQ(writeDxf(full, dir.filePath("a.dxf")), std::string(texts::kRecordIncomplete));
    EXPECT_FALSE(QFile::exists(dir.filePath("a.dxf")));
    // Only the PNG at scale 1 succeeds, since it writes the kept picture rather than redrawing
    // from the record.
    EXPECT_FALSE(writePng(picture, full, 1, dir.filePath("a.png")).has_value());
    EXPECT_FALSE(QFile::exists(dir.filePath("a.svg")));
}

struct ExportMenuTest : testing::FormFixture {
    QTemporaryDir dir;
};

TEST_F(ExportMenuTest, TheFileMenuExportsAndSaysWhyAFileCouldNotBeWritten) {
    // All six file actions, saving and exporting alike, must have the menu named "fiel" as their
    // parent.
    for (const char* name : {"baoc", "tuic", "dcsvg", "dcpdf", "dcpng", "dcdxf"})
        EXPECT_EQ(find<QAction>(name)->parent()->objectName(), QString("fiel")) << name;
    EXPECT_EQ(find<QAction>("dcsvg")->text(), QString("导出为 SVG…"));
    EXPECT_EQ(find<QAction>("dcdxf")->text(), QString("导出为 DXF…"));
    // The DXF export comes right after the PNG one in the menu.
    const QList<QAction*> items =
        qobject_cast<QWidget*>(find<QAction>("dcpng")->parent())->actions();
    const auto png = items.indexOf(find<QAction>("dcpng"));
    ASSERT_GE(png, 0);
    ASSERT_LT(png + 1, items.size());
    EXPECT_EQ(items[png + 1]->objectName(), QString("dcdxf"));
    // One circle gives each export some content, and gives the DXF read-back exactly one run to
    // find.
    form->canvas().drawCircle(0, 0, 10, kWhite);

    // `inputs` holds the scripted answers to input boxes. The PNG export asks for its scale, and
    // "4" gives 973×4 by 629×4, which is 3892×2516.
    const struct {
        const char* item;
        const char* file;
        const char* filter;
        std::vector<std::optional<std::string>> inputs;
        QSize pngSize;
    } cases[] = {
        {"dcsvg", "a.svg", texts::kSvgFilter, {}, {}},
        {"dcpdf", "a.pdf", texts::kPdfFilter, {}, {}},
        {"dcpng", "a.png", texts::kPngFilter, {std::string("4")}, QSize(3892, 2516)},
        {"dcdxf", "a.dxf", texts::kDxfFilter, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // `shown` is cleared so that shown.back() is this export's save dialog, whose title must
        // be the format's filter.
        dialogs->shown.clear();
        const QString path = dir.filePath(c.file);
        dialogs->inputs.assign(c.inputs.begin(), c.inputs.end());
        dialogs->files = {path.toStdString()};
        trigger(c.item);
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_TRUE(dialogs->messages().empty());
        ASSERT_FALSE(dialogs->texts("save").empty());
        EXPECT_EQ(dialogs->shown.back().title, c.filter);
        if (c.pngSize.isValid()) {
            EXPECT_EQ(QImageReader(path).size(), c.pngSize);
        }
        if (std::string(c.item) == "dcdxf") {
            // The drawing's one circle, read back.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            const auto read = dxf::readDxf(std::string_view(bytes.constData(), bytes.size()));
            ASSERT_TRUE(read.drawing) << testing::written(read.error);
            int circles = 0;
            // forEachRun visits each run of the read record. Exactly one Circles run is expected,
            // with centre (0,0) and radius 10.
            read.drawing->record.forEachRun([&](const PictureRecord::Run& r) {
                EXPECT_EQ(r.kind, RecordKind::Circles);
                EXPECT_EQ(std::vector<float>(r.values, r.values + r.valueCount),
                          (std::vector<float>{0, 0, 10}));
                ++circles;
            });
            EXPECT_EQ(circles, 1);
        }

        dialogs->inputs.assign(c.inputs.begin(), c.inputs.end());
        // A path inside a folder that does not exist makes the write fail. The single message is
        // kExportFailed followed by the folder-missing reason.
        dialogs->files = {dir.filePath("没有的文件夹/" + QString(c.file)).toStdString()};
        trigger(c.item);
        EXPECT_EQ(dialogs->messages(), std::vector<std::string>{std::string(texts::kExportFailed) +
                                                                texts::kFolderMissing.source});
    }
    // A scale other than 1, 2 or 4 says so and writes nothing; exporting is no undo step.
    dialogs->shown.clear();
    // A scale of "3" is refused, and no other message is shown.
    dialogs->inputs = {std::string("3")};
    trigger("dcpng");
    EXPECT_EQ(dialogs->messages(), std::vector<std::string>{texts::kPngScaleInvalid});
    // Exporting leaves the undo history untouched.
    EXPECT_FALSE(form->history().canUndo());
}

}  // namespace
}  // namespace moyan
