// SPDX-License-Identifier: GPL-3.0-or-later
// The SVG and PDF exports against the record and the canvas: every point of every line comes
// back as the record's own float, each connected run is one path with its pen once, and the
// exported dashes, drawn by other programs' renderers, repeat as on the canvas.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "canvas/CanvasMapping.h"
#include "render/PictureExport.h"
#include "render/RasterCanvas.h"

namespace moyan {
namespace {

using M = CanvasMapping;
using Points = std::vector<std::pair<float, float>>;

double number(std::string_view s) {
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    EXPECT_TRUE(r.ec == std::errc() && r.ptr == s.data() + s.size()) << s;
    return v;
}

// A chain of awkward floats (a rotated wavy figure), separate lines, and floats near the
// picture's edges and near zero.
void drawAwkward(Canvas& c) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> at(-125, 125);
    c.setCurrentPosition(0.1f, 1e-3f);
    for (int i = 1; i <= 6000; ++i) {
        const double a = i * 0.013;
        c.drawLineTo(static_cast<float>(40 * std::cos(a) * (1 + 0.2 * std::sin(a * 7))),
                     static_cast<float>(40 * std::sin(a) * (1 + 0.2 * std::sin(a * 7))), kWhite);
    }
    c.setDrawWidth(2);
    for (int i = 0; i < 200; ++i) c.drawLine(at(rng), at(rng) / 2, at(rng), at(rng) / 2, kWhite);
    c.setDrawStyle(kDashDot);
    c.drawLine(-129.99999f, 82.99999f, 3.7e-6f, -1.9e-5f, rgb(0, 0, 255));
    c.drawLineTo(127.4413f, -83.2f);
}

// The record's lines, as the files must hold them: one list of points per connected run (each
// separate line its own), in order.
std::vector<Points> recordPaths(const PictureRecord& record) {
    std::vector<Points> out;
    record.forEachRun([&](const PictureRecord::Run& run) {
        const float* v = run.values;
        if (run.kind == RecordKind::Polyline) {
            out.emplace_back();
            for (std::size_t i = 0; i + 1 < run.valueCount; i += 2)
                out.back().push_back({v[i], v[i + 1]});
        } else if (run.kind == RecordKind::Lines) {
            for (std::size_t i = 0; i + 3 < run.valueCount; i += 4)
                out.push_back({{v[i], v[i + 1]}, {v[i + 2], v[i + 3]}});
        }
    });
    return out;
}

struct Svg {
    std::vector<Points> paths;
    int groups = 0;
    // Polylines that go on from the last point of the one before, in the same group.
    int continued = 0;
    std::size_t longestPoints = 0;
};

Svg readSvgPaths(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    Svg svg;
    int lastGroup = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QString("g") && xml.attributes().hasAttribute("stroke-width"))
            ++svg.groups;
        if (xml.name() != QString("polyline")) continue;
        const int group = svg.groups;
        const bool sameGroup = !svg.paths.empty() && group == lastGroup;
        lastGroup = group;
        svg.paths.emplace_back();
        const std::string points = xml.attributes().value("points").toString().toStdString();
        svg.longestPoints = std::max(svg.longestPoints, points.size());
        std::size_t at = 0;
        while (at < points.size()) {
            const std::size_t comma = points.find(',', at), space = points.find(' ', comma);
            // Page millimetres back to the record's: x from the left edge, y down from the top.
            const double x = number(std::string_view(points).substr(at, comma - at));
            const double y = number(std::string_view(points).substr(comma + 1, space - comma - 1));
            svg.paths.back().push_back(
                {static_cast<float>(x + M::kLeftMm), static_cast<float>(M::kTopMm - y)});
            at = space + 1;
        }
        // A long run split for XML readers: one path again.
        if (sameGroup && svg.paths.size() >= 2) {
            Points& before = svg.paths[svg.paths.size() - 2];
            Points& now = svg.paths.back();
            if (!now.empty() && !before.empty() && now.front() == before.back() &&
                before.size() > 2) {
                before.insert(before.end(), now.begin() + 1, now.end());
                svg.paths.pop_back();
                ++svg.continued;
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return svg;
}

// The page's content, inflated.
std::string pdfContent(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    const qsizetype start = pdf.indexOf("stream\n") + 7;
    const qsizetype end = pdf.indexOf("\nendstream");
    EXPECT_GT(start, 7);
    z_stream z{};
    EXPECT_EQ(inflateInit(&z), Z_OK);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pdf.constData() + start));
    z.avail_in = static_cast<uInt>(end - start);
    std::string out;
    char buf[1 << 16];
    int r = Z_OK;
    while (r == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        r = inflate(&z, Z_NO_FLUSH);
        out.append(buf, sizeof buf - z.avail_out);
    }
    EXPECT_EQ(r, Z_STREAM_END);
    inflateEnd(&z);
    return out;
}

struct Pdf {
    std::vector<Points> paths;
    int strokes = 0, penWidths = 0;
};

// The stroked subpaths of the content, in the record's own coordinates (the page's transform
// puts them in place).
Pdf readPdfPaths(const std::string& content) {
    Pdf pdf;
    std::vector<double> operands;
    std::size_t at = 0;
    bool afterTransform = false;
    // Brackets (of a dash array) part tokens as blanks do.
    const auto blank = [&](std::size_t i) {
        return std::isspace(static_cast<unsigned char>(content[i])) || content[i] == '[' ||
               content[i] == ']';
    };
    while (at < content.size()) {
        while (at < content.size() && blank(at)) ++at;
        std::size_t end = at;
        while (end < content.size() && !blank(end)) ++end;
        const std::string_view token(content.data() + at, end - at);
        at = end;
        if (token.empty()) break;
        const char c = token[0];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.') {
            operands.push_back(number(token));
            continue;
        }
        if (token == "cm") afterTransform = true;
        if (token == "w") ++pdf.penWidths;
        if (token == "S") ++pdf.strokes;
        if (afterTransform && (token == "m" || token == "l") && operands.size() >= 2) {
            if (token == "m") pdf.paths.emplace_back();
            pdf.paths.back().push_back({static_cast<float>(operands[operands.size() - 2]),
                                        static_cast<float>(operands.back())});
        }
        operands.clear();
    }
    return pdf;
}

QImage rendered(const QString& program, const QStringList& arguments, const QString& png) {
    if (QStandardPaths::findExecutable(program).isEmpty()) return {};
    QProcess p;
    p.start(program, arguments);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

TEST(VectorExport, EveryPointComesBackAsTheRecordsFloatOneRunOnePath) {
    RasterCanvas c;
    drawAwkward(c);
    const std::vector<Points> expected = recordPaths(c.record());
    ASSERT_EQ(expected.front().size(), 6001u);
    QTemporaryDir dir;
    ASSERT_FALSE(writeSvg(c.record(), dir.filePath("a.svg")).has_value());
    ASSERT_FALSE(writePdf(c.record(), dir.filePath("a.pdf")).has_value());
    const Svg svg = readSvgPaths(dir.filePath("a.svg"));
    const Pdf pdf = readPdfPaths(pdfContent(dir.filePath("a.pdf")));
    for (const auto* got : {&svg.paths, &pdf.paths}) {
        ASSERT_EQ(got->size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ((*got)[i].size(), expected[i].size()) << "path " << i;
            for (std::size_t j = 0; j < expected[i].size(); ++j) {
                // Bit for bit, NaNs aside (there are none).
                EXPECT_EQ((*got)[i][j].first, expected[i][j].first) << "path " << i << " " << j;
                EXPECT_EQ((*got)[i][j].second, expected[i][j].second) << "path " << i << " " << j;
            }
        }
    }
    // The long chain goes on in further polylines, each short enough for libxml2's readers.
    EXPECT_GE(svg.continued, 1);
    EXPECT_LE(svg.longestPoints, 64000u);
    if (!QStandardPaths::findExecutable("rsvg-convert").isEmpty())
        EXPECT_FALSE(rendered("rsvg-convert", {"-o", dir.filePath("a.png"), dir.filePath("a.svg")},
                              dir.filePath("a.png"))
                         .isNull());
    // Each run's pen once, and one stroke per run: the long chain is one path.
    int runs = 0;
    c.record().forEachRun([&](const PictureRecord::Run&) { ++runs; });
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(svg.groups, runs);
    EXPECT_EQ(pdf.penWidths, runs);
    EXPECT_EQ(pdf.strokes, runs);
}

// Where along a long horizontal line at `row` the pen leaves ink: for each column of the line's
// extent, whether it is more than half as dark (against the background) as the line at its
// darkest, summed over the rows about it so antialiasing does not matter.
std::vector<bool> inkAlong(const QImage& image, int row, int from, int to) {
    std::vector<double> sum;
    for (int x = from; x < to; ++x) {
        double s = 0;
        for (int y = row - 4; y <= row + 4; ++y) s += qGray(image.pixel(x, y)) / 255.0;
        sum.push_back(s);
    }
    const double most = *std::max_element(sum.begin(), sum.end());
    std::vector<bool> ink;
    for (double s : sum) ink.push_back(s > most / 2);
    return ink;
}

// The repeat of the ink along the line (the shortest shift that matches it nearly as well as
// any does) and the share of the line inked.
std::pair<double, double> periodAndDuty(const std::vector<bool>& ink) {
    double duty = 0;
    for (bool b : ink) duty += b;
    duty /= static_cast<double>(ink.size());
    std::vector<double> match(120, 0);
    for (int lag = 2; lag < 120; ++lag) {
        int same = 0;
        for (std::size_t i = 0; i + lag < ink.size(); ++i) same += ink[i] == ink[i + lag];
        match[lag] = same / static_cast<double>(ink.size() - lag);
    }
    const double best = *std::max_element(match.begin() + 2, match.end());
    for (int lag = 2; lag < 120; ++lag)
        if (match[lag] >= best - 0.02) return {static_cast<double>(lag), duty};
    return {0, duty};
}

TEST(VectorExport, DashesRepeatAsOnTheCanvasInEveryStyleAndWidth) {
    const struct {
        std::int16_t style;
        std::int16_t width;
    } cases[] = {{kDash, 1}, {kDot, 1}, {kDashDot, 1}, {kDashDotDot, 1},
                 {kDash, 3}, {kDot, 3}, {kDashDot, 3}, {kDashDotDot, 3}};
    QTemporaryDir dir;
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "style " << k.style << " width " << k.width);
        RasterCanvas c;
        c.setDrawWidth(k.width);
        c.setDrawStyle(k.style);
        // A long white line on the black picture, its centre on a pixel row's centre.
        const float y = static_cast<float>(M::kTopMm - 300.5 / M::kPxPerMm);
        c.drawLine(-120, y, 120, y, kWhite);
        ASSERT_FALSE(writeSvg(c.record(), dir.filePath("d.svg")).has_value());
        ASSERT_FALSE(writePdf(c.record(), dir.filePath("d.pdf")).has_value());
        const QImage svg =
            rendered("rsvg-convert",
                     {"-d", "96", "-p", "96", "-o", dir.filePath("svg.png"), dir.filePath("d.svg")},
                     dir.filePath("svg.png"));
        const QImage pdf = rendered(
            "pdftoppm",
            {"-r", "96", "-png", "-singlefile", dir.filePath("d.pdf"), dir.filePath("pdf")},
            dir.filePath("pdf.png"));
        if (svg.isNull() || pdf.isNull()) GTEST_SKIP() << "rsvg-convert or pdftoppm is missing";
        // Inside the line, away from its ends.
        const int from = static_cast<int>(M::toPixelX(-110)),
                  to = static_cast<int>(M::toPixelX(110));
        const auto [period, duty] = periodAndDuty(inkAlong(c.image(), 300, from, to));
        ASSERT_GT(period, 0);
        for (const auto& [name, image] : {std::pair{"SVG", &svg}, std::pair{"PDF", &pdf}}) {
            const auto [got, gotDuty] = periodAndDuty(inkAlong(*image, 300, from, to));
            EXPECT_NEAR(got, period, period * 0.1) << name;
            EXPECT_NEAR(gotDuty, duty, duty * 0.1) << name;
        }
    }
}

// Lit pixels of one image that have no lit pixel within one pixel in the other.
int unmatched(const QImage& a, const QImage& b, int& lit) {
    const auto on = [](const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) > 60; };
    int missing = 0;
    lit = 0;
    for (int y = 1; y < std::min(a.height(), b.height()) - 1; ++y)
        for (int x = 1; x < std::min(a.width(), b.width()) - 1; ++x) {
            if (!on(a, x, y)) continue;
            ++lit;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) found = on(b, x + dx, y + dy);
            if (!found) ++missing;
        }
    return missing;
}

TEST(VectorExport, OtherRenderersDrawTheExportsAsTheCanvasWithinAPixel) {
    RasterCanvas c;
    c.drawLine(-100, 0, -50, 20, kWhite);
    c.drawLineTo(0, 0);
    for (int i = 0; i < 10; ++i) c.drawLine(10, float(i * 3), 60, float(i * 3 + 10), kWhite);
    c.plotPoint(-60, -30, kWhite);
    c.setDrawWidth(3);
    c.drawCircle(50, 30, 20, rgb(0, 255, 0));
    c.drawLine(-100, -50, 100, -50, rgb(255, 0, 0));
    c.setDrawWidth(6);
    c.plotPoint(-40, -30, rgb(255, 255, 0));
    // Nothing to see, but a dot all the same.
    c.setDrawStyle(kTransparent);
    c.drawCircle(-80, 40, 15, kWhite);
    c.plotPoint(-20, -30, kWhite);
    c.setDrawStyle(kSolid);
    // Beyond the picture: cut off there as on the canvas.
    c.drawLine(-1e6f, -70, 1e6f, -60, kWhite);
    QTemporaryDir dir;
    ASSERT_FALSE(writeSvg(c.record(), dir.filePath("a.svg")).has_value());
    ASSERT_FALSE(writePdf(c.record(), dir.filePath("a.pdf")).has_value());
    const QImage svg =
        rendered("rsvg-convert",
                 {"-d", "96", "-p", "96", "-o", dir.filePath("svg.png"), dir.filePath("a.svg")},
                 dir.filePath("svg.png"));
    const QImage pdf = rendered(
        "pdftoppm", {"-r", "96", "-png", "-singlefile", dir.filePath("a.pdf"), dir.filePath("pdf")},
        dir.filePath("pdf.png"));
    if (svg.isNull() || pdf.isNull()) GTEST_SKIP() << "rsvg-convert or pdftoppm is missing";
    for (const auto& [name, image] : {std::pair{"SVG", &svg}, std::pair{"PDF", &pdf}}) {
        SCOPED_TRACE(name);
        int lit = 0;
        EXPECT_EQ(unmatched(c.image(), *image, lit), 0);
        EXPECT_GT(lit, 1000);
        EXPECT_EQ(unmatched(*image, c.image(), lit), 0);
        EXPECT_GT(lit, 1000);
    }
}

// The box of the lit pixels of `image` within `area`, and how many there are.
std::pair<QRect, int> inkIn(const QImage& image, const QRect& area) {
    QRect box;
    int lit = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) > 100) {
                box |= QRect(x, y, 1, 1);
                ++lit;
            }
    return {box, lit};
}

TEST(VectorExport, TextComesOutWhereAndAsLargeAsOnTheCanvas) {
    RasterCanvas c;
    c.setCurrentPosition(-100, 40);
    c.printText("墨砚画板 ABC 123");
    TextFont big;
    big.size = 24;
    big.bold = true;
    c.setTextFont(big);
    c.setCurrentPosition(-100, 0);
    c.printText("图形导出");
    QTemporaryDir dir;
    ASSERT_FALSE(writeSvg(c.record(), dir.filePath("t.svg")).has_value());
    ASSERT_FALSE(writePdf(c.record(), dir.filePath("t.pdf")).has_value());
    const QImage svg =
        rendered("rsvg-convert",
                 {"-d", "96", "-p", "96", "-o", dir.filePath("svg.png"), dir.filePath("t.svg")},
                 dir.filePath("svg.png"));
    const QImage pdf = rendered(
        "pdftoppm", {"-r", "96", "-png", "-singlefile", dir.filePath("t.pdf"), dir.filePath("pdf")},
        dir.filePath("pdf.png"));
    if (svg.isNull() || pdf.isNull()) GTEST_SKIP() << "rsvg-convert or pdftoppm is missing";
    for (const QRect area : {QRect(80, 150, 300, 40), QRect(80, 300, 400, 60)}) {
        const auto [box, lit] = inkIn(c.image(), area);
        ASSERT_GT(lit, 100);
        for (const auto& [name, image] : {std::pair{"SVG", &svg}, std::pair{"PDF", &pdf}}) {
            const auto [gotBox, gotLit] = inkIn(*image, area);
            EXPECT_NEAR(gotBox.left(), box.left(), 2) << name;
            EXPECT_NEAR(gotBox.right(), box.right(), 3) << name;
            EXPECT_NEAR(gotBox.top(), box.top(), 2) << name;
            EXPECT_NEAR(gotBox.bottom(), box.bottom(), 2) << name;
            EXPECT_NEAR(gotLit, lit, lit * 0.4) << name;
        }
    }
}

}  // namespace
}  // namespace moyan
