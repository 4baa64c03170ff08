// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "document/Document.h"
#include "dxf/DxfEncoding.h"
#include "dxf/DxfOpen.h"
#include "dxf/DxfReader.h"
#include "dxf/DxfSamples.h"
#include "dxf/DxfTexts.h"
#include "dxf/DxfWriter.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedDialogs.h"
#include "support/WrittenTexts.h"

namespace moyan {
namespace {

using moyan::testing::written;

using testing::RecordingCanvas;

// Appends every chunk writeDxf hands to the sink; the sink returns true so writing goes on, and a
// false result from writeDxf fails the test without stopping it.
std::string exportDxf(const PictureRecord& record) {
    std::string out;
    EXPECT_TRUE(dxf::writeDxf(record, [&](std::string_view b) {
        out += b;
        return true;
    }));
    return out;
}

// A record as what it draws: every segment, circle, point and text with its pen, in order, so
// records that group the same drawing into other runs compare equal.
struct Drawn {
    RecordKind kind;
    Color color;
    int width, style;
    std::vector<float> values;
    std::string text{};
    std::string font{};
    double size = 0;
    bool operator==(const Drawn&) const = default;
};

// Walks the runs in order and makes one entry per drawn item, so a polyline and the same segments
// stored as separate lines give equal lists.
std::vector<Drawn> drawnOf(const PictureRecord& record) {
    std::vector<Drawn> out;
    record.forEachRun([&](const PictureRecord::Run& r) {
        const RecordPen& p = *r.pen;
        const float* v = r.values;
        switch (r.kind) {
            case RecordKind::Polyline:
                // Polyline values are x, y pairs; stepping by 2 and reading four values gives one
                // segment per pair of neighbouring vertices, e.g. 6 values (3 vertices) give
                // segments at i = 0 and i = 2.
                for (std::size_t i = 0; i + 3 < r.valueCount; i += 2)
                    out.push_back({RecordKind::Lines,
                                   p.color,
                                   p.width,
                                   p.style,
                                   {v[i], v[i + 1], v[i + 2], v[i + 3]}});
                break;
            case RecordKind::Lines:
                for (std::size_t i = 0; i + 3 < r.valueCount; i += 4)
                    out.push_back({RecordKind::Lines,
                                   p.color,
                                   p.width,
                                   p.style,
                                   {v[i], v[i + 1], v[i + 2], v[i + 3]}});
                break;
            case RecordKind::Circles:
                // Circles hold x, y and radius; the radius is compared by absolute value, so a
                // negative stored radius equals its positive.
                for (std::size_t i = 0; i + 2 < r.valueCount; i += 3)
                    out.push_back({RecordKind::Circles,
                                   p.color,
                                   p.width,
                                   p.style,
                                   {v[i], v[i + 1], std::fabs(v[i + 2])}});
                break;
            case RecordKind::Points:
                for (std::size_t i = 0; i + 1 < r.valueCount; i += 2)
                    out.push_back(
                        {RecordKind::Points, p.color, p.width, p.style, {v[i], v[i + 1]}});
                break;
            case RecordKind::Text:
                // A text run is one item: its anchor from the first two values, plus the string
                // and the font's name and size.
                out.push_back({RecordKind::Text,
                               p.color,
                               p.width,
                               p.style,
                               {v[0], v[1]},
                               *r.text,
                               r.font->name,
                               r.font->size});
                break;
        }
    });
    return out;
}

// The document's canvas is a RecordingCanvas, so its record can be compared with a sample's.
std::unique_ptr<Document> newDocument() {
    return std::make_unique<Document>(std::make_unique<RecordingCanvas>());
}

// Every sample drawing, exported and read back into a document, draws exactly what it drew:
// the same segments, circles, points and texts, at the same coordinates, with the same pens.
TEST(DxfRoundTrip, EverySampleDrawsAgainExactlyAsRecorded) {
    for (const auto& sample : testing::dxfSamples()) {
        SCOPED_TRACE(sample.name);
        RecordingCanvas canvas;
        sample.draw(canvas);
        const std::string file = exportDxf(canvas.record());
        auto read = dxf::readDxf(file);
        ASSERT_TRUE(read.drawing) << written(read.error);
        EXPECT_TRUE(read.drawing->notRead.empty());
        auto doc = newDocument();
        dxf::drawDxfInto(*doc, *read.drawing);
        // Compared item by item, so a reader that groups the items into other runs still passes.
        EXPECT_EQ(drawnOf(doc->canvas().record()), drawnOf(canvas.record()));
    }
}

// Opening leaves the current figure and the canvas's pen as after 清除.
TEST(DxfOpen, TheCurrentFigureIsEmptyAndThePenAsItWas) {
    auto doc = newDocument();
    // A vertex, a control point and a non-default pen before opening, to see that opening clears
    // the first two and keeps the pen.
    ASSERT_TRUE(doc->state().addFigureVertex(1, 2));
    ASSERT_TRUE(doc->state().addControlPoint(1, 2));
    doc->canvas().setDrawWidth(3);
    doc->canvas().setDrawStyle(kDot);
    doc->canvas().setForeColor(rgb(1, 2, 3));
    RecordingCanvas source;
    testing::dxfSamples()[0].draw(source);
    auto read = dxf::readDxf(exportDxf(source.record()));
    ASSERT_TRUE(read.drawing);
    dxf::drawDxfInto(*doc, *read.drawing);
    EXPECT_EQ(doc->state().figureCount, 0);
    EXPECT_EQ(doc->state().controlCount, 0);
    EXPECT_EQ(doc->canvas().drawWidth(), 3);
    EXPECT_EQ(doc->canvas().drawStyle(), kDot);
    EXPECT_EQ(doc->canvas().foreColor(), rgb(1, 2, 3));
    EXPECT_EQ(doc->canvas().currentX(), 0.0f);
    EXPECT_FALSE(doc->canvas().enabled());
}

// One LINE on layer 0 from (1.5, 2) to (3, 4), with no colour, width or line type given and only
// an ENTITIES section.
const std::string kMinimal =
    "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n1.5\n 20\n2\n 11\n3\n 21\n4\n"
    "  0\nENDSEC\n  0\nEOF\n";

std::string entities(const std::string& body) {
    return "  0\nSECTION\n  2\nENTITIES\n" + body + "  0\nENDSEC\n  0\nEOF\n";
}

TEST(DxfReader, AMinimalFileWithoutHeaderOrTablesIsRead) {
    auto read = dxf::readDxf(kMinimal);
    ASSERT_TRUE(read.drawing) << written(read.error);
    EXPECT_EQ(drawnOf(read.drawing->record),
              (std::vector<Drawn>{{RecordKind::Lines, kWhite, 1, kSolid, {1.5f, 2, 3, 4}}}));
    // Colour 7 is black on a light background.
    read = dxf::readDxf(kMinimal, kWhite);
    ASSERT_TRUE(read.drawing);
    EXPECT_EQ(drawnOf(read.drawing->record)[0].color, kBlack);
}

// Bad files say what is wrong, in a sentence for the user.
TEST(DxfReader, BadFilesSayWhatIsWrong) {
    RecordingCanvas canvas;
    testing::dxfSamples()[0].draw(canvas);
    const std::string good = exportDxf(canvas.record());
    // Inside the entities: in the middle of "LINE", and in the middle of a group code.
    const std::size_t cut = good.find("\nLINE\n") + 3;
    // The next " 20" code, cut after its newline and leading space, so the last line holds only a
    // space.
    const std::size_t codeCut = good.find("\n 20\n", cut) + 2;
    // Fills a message template: the first %1 gets one, and %2, when present, gets two.
    auto fill = [](std::string text, const std::string& one, const std::string& two = "") {
        text.replace(text.find("%1"), 2, one);
        if (const auto at = text.find("%2"); at != std::string::npos) text.replace(at, 2, two);
        return text;
    };
    const std::string selfInsert =
        "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nLOOP\n 10\n0\n 20\n0\n"
        "  0\nINSERT\n  2\nLOOP\n 10\n1\n 20\n0\n  0\nENDBLK\n  0\nENDSEC\n" +
        entities("  0\nINSERT\n  2\nLOOP\n 10\n0\n 20\n0\n");
    const struct {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"empty", "", texts::kDxfEmpty.source},
        {"binary", std::string("AutoCAD Binary DXF\r\n\x1a\0\0\0", 25) + "more",
         texts::kDxfBinary.source},
        {"text", "Dear student,\nthis is a letter.\n", texts::kDxfNotDxf.source},
        {"png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), texts::kDxfNotDxf.source},
        {"comment only", "999\nnothing here\n", texts::kDxfNoSections.source},
        {"cut in the middle of a type", good.substr(0, cut),
         fill(texts::kDxfTruncated.source,
              std::to_string(std::count(good.begin(), good.begin() + long(cut), '\n') + 1))},
        {"cut in the middle of a code", good.substr(0, codeCut),
         fill(texts::kDxfTruncated.source,
              std::to_string(std::count(good.begin(), good.begin() + long(codeCut), '\n') + 1))},
        {"cut after a code", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n",
         fill(texts::kDxfTruncated.source, "7")},
        {"word for a code", entities("  0\nLINE\nten\n1\n"),
         fill(texts::kDxfBadCode.source, "7", "ten")},
        // What a message quotes of the file is valid text whatever the bytes.
        {"broken bytes for a code", entities("  0\nLINE\n\xE5\xA2 0\n1\n"),
         fill(texts::kDxfBadCode.source, "7", "\xEF\xBF\xBD 0")},
        {"word for a number", entities("  0\nLINE\n 10\none\n"),
         fill(texts::kDxfBadNumber.source, "8", "one")},
        {"infinite number", entities("  0\nCIRCLE\n 40\n1e999\n"),
         fill(texts::kDxfBadNumber.source, "8", "1e999")},
        {"huge vertex count",
         entities("  0\nLWPOLYLINE\n 90\n4000000000\n 10\n0\n 20\n0\n 10\n1\n 20\n1\n"),
         fill(texts::kDxfHugeCount.source, "8", "4000000000")},
        {"huge knot count",
         entities("  0\nSPLINE\n 71\n3\n 72\n99999999\n 10\n0\n 20\n0\n 10\n1\n 20\n1\n"),
         fill(texts::kDxfHugeCount.source, "10", "99999999")},
        {"a block inserting itself", selfInsert, fill(texts::kDxfBlocksTooDeep.source, "14")},
        {"too many array copies",
         "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nB\n  0\nENDBLK\n  0\nENDSEC\n" +
             entities("  0\nINSERT\n  2\nB\n 70\n30000\n 71\n30000\n"),
         fill(texts::kDxfTooManyCopies.source, "18")},
        {"stray group", "  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  5\nFF\n",
         fill(texts::kDxfUnexpectedGroup.source, "7", "5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = dxf::readDxf(c.bytes);
        EXPECT_FALSE(read.drawing);
        EXPECT_EQ(written(read.error), c.message);
    }
}

TEST(DxfReader, TooManyOperationsAreRefusedNotCut) {
    // A block of 100 points inserted 300 x 200 times: six million points.
    std::string block = "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nP\n";
    // Block P holds 100 points, and a 300 by 200 array of it makes 100 × 300 × 200 = 6,000,000
    // points.
    for (int i = 0; i < 100; ++i) block += "  0\nPOINT\n 10\n" + std::to_string(i) + "\n 20\n0\n";
    block += "  0\nENDBLK\n  0\nENDSEC\n";
    const auto read = dxf::readDxf(block + entities("  0\nINSERT\n  2\nP\n 70\n300\n 71\n200\n"));
    EXPECT_FALSE(read.drawing);
    EXPECT_EQ(written(read.error), texts::kDxfTooManyOperations.source);
}

TEST(DxfOpen, AFileThatCannotBeReadChangesNothingAndNamesTheFile) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("moyan-dxf-open-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // A non-ASCII file name, so the path quoted in the error must come through unchanged.
    const std::string bad = (dir / "坏文件.dxf").string();
    {
        std::ofstream f(bad, std::ios::binary);
        f << entities("  0\nLINE\n 10\none\n");
    }
    auto doc = newDocument();
    doc->canvas().drawCircle(1, 2, 3, kWhite);
    // Version and snapshot from before, to check that neither failed open touches the picture.
    const auto version = doc->canvas().pictureVersion();
    const auto snapshot = doc->canvas().snapshot();
    std::string notRead = "left over";
    const testing::ScriptedDialogs dialogs;
    for (const std::string& path : {bad, (dir / "没有这个文件.dxf").string()}) {
        const auto error = dxf::openDxfInto(*doc, dialogs, path, notRead);
        ASSERT_TRUE(error);
        // rfind at position 0 checks that the error starts with the prefix naming the path.
        EXPECT_EQ(error->rfind("DXF 文件“" + path + "”没有打开：", 0), 0u) << *error;
        EXPECT_EQ(doc->canvas().pictureVersion(), version);
        EXPECT_TRUE(doc->canvas().showsSnapshot(snapshot));
    }
    const std::string good = (dir / "good.dxf").string();
    {
        std::ofstream f(good, std::ios::binary);
        f << entities(
            "  0\nLINE\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n  0\nHATCH\n  0\nHATCH\n"
            "  0\nDIMENSION\n");
    }
    // Success returns no error: the LINE is drawn, and the HATCH and DIMENSION entities are
    // skipped and counted by type in notRead, which no longer holds its earlier text.
    EXPECT_FALSE(dxf::openDxfInto(*doc, dialogs, good, notRead));
    EXPECT_EQ(notRead, "以下内容没有读入：DIMENSION 1 个、HATCH 2 个。");
    EXPECT_EQ(drawnOf(doc->canvas().record()),
              (std::vector<Drawn>{{RecordKind::Lines, kWhite, 1, kSolid, {0, 0, 1, 1}}}));
    std::filesystem::remove_all(dir);
}

TEST(DxfReader, LayersLineTypesAndBlockPensResolve) {
    // Code 49 gives dash lengths: CENTER (long dash, gap, short dash, gap) comes out as kDashDot,
    // DOT2 (zero-length dash, gap) as kDot, DIVIDE (dash, then two zero-length dashes) as
    // kDashDotDot. AXES is colour 1 with CENTER and lineweight 50, OFF has a negative colour, and
    // TRUE adds code-420 colour 1193046, which is 0x123456.
    const std::string tables =
        "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLTYPE\n"
        "  0\nLTYPE\n  2\nCENTER\n 73\n4\n 49\n1.25\n 49\n-0.25\n 49\n0.25\n 49\n-0.25\n"
        "  0\nLTYPE\n  2\nDOT2\n 73\n2\n 49\n0\n 49\n-0.2\n"
        "  0\nLTYPE\n  2\nDIVIDE\n 73\n6\n 49\n0.5\n 49\n-0.25\n 49\n0\n 49\n-0.25\n 49\n0\n"
        " 49\n-0.25\n"
        "  0\nENDTAB\n  0\nTABLE\n  2\nLAYER\n"
        "  0\nLAYER\n  2\nAXES\n 62\n1\n  6\nCENTER\n370\n50\n"
        "  0\nLAYER\n  2\nOFF\n 62\n-3\n"
        "  0\nLAYER\n  2\nTRUE\n 62\n1\n420\n1193046\n"
        "  0\nENDTAB\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nB\n 10\n0\n 20\n0\n"
        "  0\nPOINT\n  8\n0\n 62\n0\n370\n-2\n 10\n1\n 20\n0\n"
        "  0\nLINE\n  8\n0\n  6\nBYBLOCK\n 10\n0\n 20\n0\n 11\n0\n 21\n1\n"
        "  0\nENDBLK\n  0\nENDSEC\n";
    // The INSERT puts block B at (10, 20) on AXES with colour 3, lineweight 80, DOT2, scale 2 and
    // a 90 degree turn.
    const std::string body =
        "  0\nLINE\n  8\nAXES\n 10\n0\n 20\n0\n 11\n1\n 21\n0\n"
        "  0\nLINE\n  8\nAXES\n  6\nDOT2\n 62\n5\n 10\n0\n 20\n0\n 11\n2\n 21\n0\n"
        "  0\nLINE\n  8\nOFF\n 10\n0\n 20\n0\n 11\n3\n 21\n0\n"
        "  0\nLINE\n  8\nTRUE\n  6\nDIVIDE\n 10\n0\n 20\n0\n 11\n4\n 21\n0\n"
        "  0\nINSERT\n  2\nB\n  8\nAXES\n 62\n3\n370\n80\n  6\nDOT2\n 10\n10\n 20\n20\n"
        " 41\n2\n 42\n2\n 50\n90\n";
    const auto read = dxf::readDxf(tables + entities(body));
    ASSERT_TRUE(read.drawing) << written(read.error);
    const Color red = rgb(255, 0, 0), green = rgb(0, 255, 0), blue = rgb(0, 0, 255);
    // The block's line (0, 0)–(0, 1) scaled by 2 is (0, 0)–(0, 2), the quarter turn takes (0, 2)
    // to (-2, 0), and moved to (10, 20) it ends at (8, 20). Lineweight 50 gives width 2 and 80
    // gives width 3.
    EXPECT_EQ(drawnOf(read.drawing->record),
              (std::vector<Drawn>{
                  {RecordKind::Lines, red, 2, kDashDot, {0, 0, 1, 0}},
                  {RecordKind::Lines, blue, 2, kDot, {0, 0, 2, 0}},
                  {RecordKind::Lines, rgb(0x12, 0x34, 0x56), 1, kDashDotDot, {0, 0, 4, 0}},
                  // The block's point: BYBLOCK colour and width from the insert, at (1, 0)
                  // scaled by 2 and turned a quarter about (10, 20).
                  {RecordKind::Points, green, 3, kSolid, {10, 22}},
                  // Its line on layer 0 takes the insert's layer's colour and the insert's
                  // line type.
                  {RecordKind::Lines, red, 2, kDot, {10, 20, 8, 20}},
              }));
    // Only the line on layer OFF goes unread: it is missing from the drawn list and counted once
    // under the hidden-layer text.
    EXPECT_EQ(read.drawing->notRead,
              (std::map<std::string, std::size_t>{{texts::kDxfHiddenLayer.source, 1}}));
}

TEST(DxfEncoding, GbkValuesKeepEveryCharacter) {
    const struct {
        std::string utf8;
        std::string value;
    } cases[] = {
        {"abc", "abc"},         {"墨砚", "\xC4\xAB\xD1\xE2"},
        {"€", "\\U+20AC"},      {"😀", "\\U+D83D\\U+DE00"},
        {"a\tb\nc", "a^Ib^Jc"}, {"x^y ^J ^ z", "x^y ^ J ^  z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(dxf::toGbkValue(c.utf8), c.value);
        EXPECT_EQ(dxf::fromValue(c.value, dxf::TextEncoding::Gbk), c.utf8);
    }
    // Bytes that are no text become U+FFFD; a lone surrogate escape too.
    EXPECT_EQ(dxf::fromValue("a\xFF", dxf::TextEncoding::Gbk), "a\xEF\xBF\xBD");
    EXPECT_EQ(dxf::fromValue("a\xC3", dxf::TextEncoding::Utf8), "a\xEF\xBF\xBD");
    // A high-surrogate escape with no low one after it becomes U+FFFD, and the text after it is
    // kept.
    EXPECT_EQ(dxf::fromValue("\\U+D800x", dxf::TextEncoding::Utf8), "\xEF\xBF\xBDx");
    // The code page decides for the AC1015 and AC1009 files, while the AC1032 file is read as
    // UTF-8 despite ANSI_936.
    EXPECT_EQ(dxf::encodingOf("AC1015", "ANSI_936"), dxf::TextEncoding::Gbk);
    EXPECT_EQ(dxf::encodingOf("AC1032", "ANSI_936"), dxf::TextEncoding::Utf8);
    EXPECT_EQ(dxf::encodingOf("AC1009", "ANSI_1252"), dxf::TextEncoding::Latin1);
}

}  // namespace
}  // namespace moyan
