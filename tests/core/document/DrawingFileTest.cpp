// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "document/Document.h"
#include "document/DocumentTexts.h"
#include "document/DrawingFile.h"
#include "files/FileTexts.h"
#include "support/PixelCanvas.h"
#include "support/WrittenTexts.h"

namespace moyan {
namespace {

using moyan::testing::written;

namespace fs = std::filesystem;
using testing::PixelCanvas;

// Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
std::vector<char> bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
void writeBytes(const fs::path& p, const std::vector<char>& b) {
    // trunc makes the file hold exactly these bytes, however long it was before.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(b.data(), static_cast<std::streamsize>(b.size()));
}

// Everything a record stores, for comparing two records exactly.
struct RecordParts {
    // The stored values up to valueEnd, as toParts hands them to fromParts.
    std::vector<float> values;
    std::vector<PictureRecord::StoredRun> runs;
    std::vector<RecordPen> pens;
    std::vector<TextFont> fonts;
    std::vector<std::string> texts;
    Color background;
    bool incomplete;
    // The record's operation count, compared along with the stored parts.
    std::size_t operations;
    // The defaulted == compares every member in turn, including the operation count.
    bool operator==(const RecordParts&) const = default;
};
RecordParts partsOf(const PictureRecord& r) {
    const float* v = r.storedValues();
    // Bits, not floats: a NaN must survive as well.
    return {std::vector<float>(v, v + r.valueEnd()),
            {r.storedRuns().begin(), r.storedRuns().end()},
            {r.storedPens().begin(), r.storedPens().end()},
            {r.storedFonts().begin(), r.storedFonts().end()},
            {r.storedTexts().begin(), r.storedTexts().end()},
            r.background(),
            r.incomplete(),
            r.operationCount()};
}
// Puts the parts in the order Parts takes them, starting with background and incomplete; the
// operation count is not passed in.
PictureRecord::Parts toParts(const PictureRecord& r) {
    const RecordParts p = partsOf(r);
    return {p.background, p.incomplete, p.values, p.runs, p.pens, p.fonts, p.texts};
}

// A little of everything a record holds: chains, separate lines, circles, points, texts in two
// fonts, a styled and a wide pen, and a transparent line that is not kept.
void drawSample(Canvas& c, float shift = 0) {
    // Four points make one polyline run; shift moves only the first x and, below, the circle
    // centre.
    const float xs[] = {-50 + shift, -40, -30, -20}, ys[] = {0, 10, 0, 10};
    c.drawPolyline(xs, ys, 4, rgb(255, 0, 0));
    c.drawLine(0, 0, 5, 5, rgb(0, 255, 0));
    c.drawLine(10, 0, 15, 5, rgb(0, 255, 0));
    c.drawCircle(20 + shift, 20, 7.5f, rgb(0, 0, 255));
    c.plotPoint(-60, -30, kWhite);
    // The dash style makes the next line a styled pen of its own.
    c.setDrawStyle(kDash);
    c.drawLine(-100, -50, 100, 50, rgb(9, 8, 7));
    c.setDrawStyle(kTransparent);
    c.drawLine(-100, 50, 100, -50);
    c.setDrawStyle(kSolid);
    // Width 3 gives the wide pen; the line drawn in it ends at 40, 60.
    c.setDrawWidth(3);
    c.drawLine(30, 30, 40, 60);
    // The text is placed at the current position, so it is set before each printText.
    c.setCurrentPosition(-10, -10);
    c.printText("墨砚 text");
    TextFont f;
    f.name = "Noto Serif CJK SC";
    f.size = 14;
    f.bold = f.underline = true;
    // The second text uses this font, so the record holds two fonts.
    c.setTextFont(f);
    c.setCurrentPosition(-20, -20);
    c.printText("第二行");
    // Back to width 1, the last line starts where the wide line ended; it ends at 50, 65, where
    // continueWith case 0 picks up.
    c.setDrawWidth(1);
    c.drawLine(40, 60, 50, 65);
}

// Rebuilding must keep both the stored parts and how the next operation joins the last run; the
// test checks both for every kind of last run.
TEST(PictureRecordPartsTest, ARecordRebuiltFromItsPartsHoldsAndContinuesTheSame) {
    PixelCanvas c;
    drawSample(c);
    // Each kind of run last in turn: the next operation must join it as it would have.
    const auto continueWith = [](PictureRecord& r, int k) {
        // A solid green pen of width 1, shared by cases 1 to 4.
        const RecordPen pen{rgb(0, 255, 0), 1, kSolid, 0};
        switch (k) {
            case 0:  // a polyline continued in place
                r.addLine(50, 65, 55, 60, {kWhite, 1, kSolid, 0});
                break;
            case 1:  // a second separate line turns the one-segment chain into lines
                r.addLine(0, 0, 1, 1, pen);
                r.addLine(2, 0, 3, 1, pen);
                break;
            case 2:
                r.addCircle(1, 2, 3, pen);
                break;
            case 3:
                r.addPoint(1, 2, pen);
                break;
            default:
                r.addText(1, 2, "x", pen, TextFont{});
                break;
        }
    };
    // Five choices of last run, then five continuations each: 25 pairs, each ending in the same
    // extra line, which must join or not join in both alike.
    for (int first = 0; first < 5; ++first) {
        // A new copy of the sample each time, so no case builds on the operations added by an
        // earlier one.
        PictureRecord original = c.record();
        continueWith(original, first);
        auto rebuilt = PictureRecord::fromParts(toParts(original));
        ASSERT_TRUE(rebuilt) << first;
        EXPECT_EQ(partsOf(*rebuilt), partsOf(original));
        for (int then = 0; then < 5; ++then) {
            // Continuing copies leaves original and rebuilt as they were for the next value of
            // then.
            PictureRecord a = original, b = *rebuilt;
            continueWith(a, then);
            continueWith(b, then);
            a.addLine(-1, -1, -2, -2, {kWhite, 1, kSolid, 0});
            b.addLine(-1, -1, -2, -2, {kWhite, 1, kSolid, 0});
            EXPECT_EQ(partsOf(a), partsOf(b)) << first << " then " << then;
        }
    }
}

TEST(PictureRecordPartsTest, PartsThatDoNotFitTogetherAreRefused) {
    PixelCanvas c;
    drawSample(c);
    // The untouched parts must be accepted, so each refusal below comes from its one change alone.
    const PictureRecord::Parts good = toParts(c.record());
    ASSERT_TRUE(PictureRecord::fromParts(good));
    using Change = void (*)(PictureRecord::Parts&);
    const struct {
        const char* what;
        Change change;
    } cases[] = {
        {"first run not at 0", [](PictureRecord::Parts& p) { p.runs[0].start = 2; }},
        {"runs out of order", [](PictureRecord::Parts& p) { std::swap(p.runs[1], p.runs[2]); }},
        {"last run past the values",
         [](PictureRecord::Parts& p) { p.values.resize(p.runs.back().start); }},
        {"half a point", [](PictureRecord::Parts& p) { p.values.push_back(1); }},
        {"missing pen", [](PictureRecord::Parts& p) { p.runs[0].pen = 999; }},
        {"missing text", [](PictureRecord::Parts& p) { p.texts.pop_back(); }},
        {"missing font", [](PictureRecord::Parts& p) { p.fonts.pop_back(); }},
        {"unknown kind", [](PictureRecord::Parts& p) { p.runs[0].kind = RecordKind(9); }},
        {"lines run of 6 values",
         [](PictureRecord::Parts& p) {
             // A single Lines run over six values, which are three points and do not pair into
             // whole segments.
             p.runs.resize(1);
             p.runs[0].kind = RecordKind::Lines;
             p.values.resize(6);
         }},
        {"values without runs", [](PictureRecord::Parts& p) { p.runs.clear(); }},
        {"a text in a line run", [](PictureRecord::Parts& p) { p.runs[0].text = 1; }},
    };
    for (const auto& k : cases) {
        // Each case breaks a fresh copy of the good parts, so only one change is tested at a time.
        PictureRecord::Parts bad = good;
        k.change(bad);
        EXPECT_FALSE(PictureRecord::fromParts(bad)) << k.what;
    }
}

// Each test gets its own folder, named by process id and test name, cleared before the test and
// removed after it.
struct DrawingFileTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("moyan-drawing-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }

    // A pixel canvas keeps a picture, which a saved drawing needs.
    static std::unique_ptr<Document> newDocument() {
        return std::make_unique<Document>(std::make_unique<PixelCanvas>());
    }
    static const PixelCanvas& pixelsOf(Document& d) {
        return static_cast<const PixelCanvas&>(d.canvas());
    }
    // A drawing with a figure, control points, a display window, a circle centre, settings
    // and every kind of record entry.
    static void drawInto(Document& d) {
        // All of it is one command, so the drawing holds one undoable step.
        d.runCommand([&] {
            Canvas& c = d.canvas();
            c.setBackgroundColor(rgb(10, 20, 30));
            drawSample(c);
            DrawingState& s = d.state();
            // 3e7 is a large value that must come back unchanged after saving and opening.
            for (float v : {1.5f, -2.25f, 3e7f}) ASSERT_TRUE(s.addFigureVertex(v, -v));
            s.figureClosed = true;
            ASSERT_TRUE(s.addControlPoint(7, 8));
            s.windowCornerX = {0, -5, 5};
            s.windowCornerY = {0, 6, -6};
            s.windowLeft = 1;
            s.windowTop = 2;
            s.windowRight = 300;
            s.windowBottom = -4;
            s.windowClickCount = 2;
            s.circleCenterX = 12.5f;
            // A NaN centre checks that a value which equals nothing, not even itself, comes back
            // as NaN.
            s.circleCenterY = std::numeric_limits<float>::quiet_NaN();
            s.circleCenterTyped = true;
            s.toolMode = ToolMode::Circle;
            s.moveWithBasePoint = true;
            s.drawColor = rgb(1, 2, 3);
            s.backColor = rgb(4, 5, 6);
            d.settings().lineWidth = 4;
            d.settings().pointStyle = PointStyle::CrossInCircle;
            d.settings().dialogColor = rgb(7, 7, 7);
            c.setEnabled(true);
            c.setForeColor(rgb(200, 100, 50));
        });
    }
    static void expectSameDrawing(Document& a, Document& b) {
        // Copies, so the changes below do not touch the documents.
        DrawingState sa = a.state(), sb = b.state();
        // NaN never equals itself: compare it apart.
        EXPECT_EQ(std::isnan(sa.circleCenterY), std::isnan(sb.circleCenterY));
        sa.circleCenterY = sb.circleCenterY = 0;
        // The saved mark is left out because it depends on how each document came to hold the
        // drawing, not on the drawing.
        sa.pictureSaved = sb.pictureSaved = false;
        EXPECT_TRUE(sa == sb);
        EXPECT_TRUE(a.settings() == b.settings());
        EXPECT_TRUE(a.canvas().properties() == b.canvas().properties());
        EXPECT_EQ(partsOf(a.canvas().record()), partsOf(b.canvas().record()));
        // Besides the record, the pixels themselves must match.
        EXPECT_TRUE(pixelsOf(a).pixels() == pixelsOf(b).pixels());
    }
};

// Saving, opening and saving again must give byte-identical files and an equal drawing, and the
// opened document keeps the path it came from.
TEST_F(DrawingFileTest, SaveOpenSaveGivesTheSameFileAndTheSameDrawing) {
    auto first = newDocument();
    drawInto(*first);
    ASSERT_EQ(first->saveAs(path("a.moyan")), std::nullopt);
    auto second = newDocument();
    ASSERT_EQ(second->open(path("a.moyan")), std::nullopt);
    expectSameDrawing(*first, *second);
    EXPECT_EQ(second->filePath(), path("a.moyan"));
    ASSERT_EQ(second->saveAs(path("b.moyan")), std::nullopt);
    // Equal bytes mean the format writes the same content the same way each time.
    EXPECT_EQ(bytesOf(path("a.moyan")), bytesOf(path("b.moyan")));
    // No temporary file is left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

// The same three operations on the original and the reopened copy must give equal drawings, so
// opening restores where the next line joins the record.
TEST_F(DrawingFileTest, DrawingOnAfterOpeningGivesWhatDrawingOnWithoutItGives) {
    auto original = newDocument();
    drawInto(*original);
    ASSERT_EQ(original->saveAs(path("a.moyan")), std::nullopt);
    auto reopened = newDocument();
    ASSERT_EQ(reopened->open(path("a.moyan")), std::nullopt);
    for (Document* d : {original.get(), reopened.get()}) {
        d->runCommand([d] {
            // Joins the last chain, then a new run in the current pen and colour.
            d->canvas().drawLine(50, 65, 60, 70);
            d->canvas().drawLineTo(70, 60);
            d->canvas().drawCircle(0, 0, 3, d->canvas().foreColor());
        });
    }
    expectSameDrawing(*original, *reopened);
}

TEST_F(DrawingFileTest, TheSqliteToolReadsTheFileAsOurs) {
    auto d = newDocument();
    drawInto(*d);
    ASSERT_EQ(d->saveAs(path("a.moyan")), std::nullopt);
    // Runs the sqlite3 command-line tool, which must be on the path; the single quotes keep the
    // path and the SQL as one argument each, and in SQLite a double-quoted word that names no
    // column is read as a string.
    const std::string command = "sqlite3 '" + path("a.moyan") +
                                "' 'PRAGMA integrity_check; PRAGMA user_version; PRAGMA "
                                "application_id; SELECT count(*) FROM runs; SELECT text FROM "
                                "texts ORDER BY id; SELECT value FROM properties WHERE "
                                "name = \"figureCount\"'";
    FILE* out = ::popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    char buf[256];
    while (std::fgets(buf, sizeof buf, out)) text += buf;
    // A nonzero exit fails the test and shows what the tool printed.
    ASSERT_EQ(::pclose(out), 0) << text;
    // The lines expected are: integrity ok, user_version 1, the application id, one row per stored
    // run, both texts in id order, and a figure count of 3 for the three vertices drawInto adds.
    EXPECT_EQ(text, "ok\n1\n" + std::to_string(kDrawingApplicationId) + "\n" +
                        std::to_string(d->canvas().record().storedRuns().size()) +
                        "\n墨砚 text\n第二行\n3\n");
}

// Changes a file with SQL, as a damaged or hostile file might be.
void alter(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    // sqlite3_open creates the file when it does not exist, which is how the other-program
    // database case gets a fresh database.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Each bad file is opened in a document that already holds one drawn step; the open must give the
// expected reason and leave the record, pixels, state, path and history as they were.
TEST_F(DrawingFileTest, ABadFileGetsItsReasonAndLeavesTheDrawingAsItWas) {
    auto good = newDocument();
    drawInto(*good);
    ASSERT_EQ(good->saveAs(path("good.moyan")), std::nullopt);
    const std::vector<char> bytes = bytesOf(path("good.moyan"));
    // A file over 8192 bytes keeps every cut and scribbled range below inside the file.
    ASSERT_GT(bytes.size(), 8192u);
    // The newer-version reason names the version found, here the 2 the case below writes.
    const std::string newer = fillPlaceholders(texts::kDrawingFileNewer.source, {"2"});

    using Make = std::function<void(const std::string&)>;
    // Writes only the first n bytes of the good file.
    const auto cut = [&](std::size_t n) {
        return [&, n](const std::string& p) {
            writeBytes(p, std::vector<char>(bytes.begin(), bytes.begin() + std::ptrdiff_t(n)));
        };
    };
    // Copies the good file and changes it with one SQL statement.
    const auto sql = [&](const char* statement) {
        return [&, statement](const std::string& p) {
            fs::copy_file(path("good.moyan"), p);
            alter(p, statement);
        };
    };
    // Overwrites up to 4096 bytes from the given offset with random bytes; seeding with the offset
    // keeps each case the same on every run.
    const auto scribble = [&](std::size_t from) {
        return [&, from](const std::string& p) {
            std::vector<char> b = bytes;
            // Seeding with the offset makes each scribble the same on every run, so a failure can
            // be repeated.
            std::mt19937 random(static_cast<unsigned>(from));
            for (std::size_t i = from; i < from + 4096 && i < b.size(); ++i)
                b[i] = static_cast<char>(random());
            writeBytes(p, b);
        };
    };
    const struct {
        const char* what;
        Make make;
        std::string reason;
    } cases[] = {
        {"empty", cut(0), texts::kDrawingFileEmpty.source},
        {"cut inside the header", cut(50), texts::kDrawingFileTruncated.source},
        {"cut after the first page", cut(4096), texts::kDrawingFileTruncated.source},
        {"cut in half", cut(bytes.size() / 2), texts::kDrawingFileTruncated.source},
        {"one byte short", cut(bytes.size() - 1), texts::kDrawingFileTruncated.source},
        {"a text file",
         [](const std::string& p) {
             writeBytes(p, {'h', 'e', 'l', 'l', 'o', '\n'});
         },
         texts::kDrawingFileForeign.source},
        {"a bitmap", [](const std::string& p) { writeBytes(p, std::vector<char>(5000, 'B')); },
         texts::kDrawingFileForeign.source},
        {"another program's database",
         [](const std::string& p) { alter(p, "CREATE TABLE t(x); INSERT INTO t VALUES (1);"); },
         texts::kDrawingFileForeign.source},
        {"a newer version", sql("PRAGMA user_version = 2"), newer},
        {"version 0", sql("PRAGMA user_version = 0"), texts::kDrawingFileDamaged.source},
        {"scribbled over the schema", scribble(100), texts::kDrawingFileDamaged.source},
        {"scribbled over the middle", scribble(bytes.size() / 2),
         texts::kDrawingFileDamaged.source},
        {"scribbled over the end", scribble(bytes.size() - 4096),
         texts::kDrawingFileDamaged.source},
        {"a missing table", sql("DROP TABLE texts"), texts::kDrawingFileDamaged.source},
        {"a view in place of a table",
         sql("DROP TABLE texts; CREATE VIEW texts AS SELECT 0 AS id, 'x' AS text"),
         texts::kDrawingFileDamaged.source},
        {"a missing property", sql("DELETE FROM properties WHERE name = 'toolMode'"),
         texts::kDrawingFileDamaged.source},
        {"too many vertices", sql("UPDATE properties SET value = 20000 WHERE name = 'figureCount'"),
         texts::kDrawingFileDamaged.source},
        {"a count beyond its list",
         sql("UPDATE properties SET value = 50 WHERE name = 'figureCount'"),
         texts::kDrawingFileDamaged.source},
        {"an unknown tool", sql("UPDATE properties SET value = 99 WHERE name = 'toolMode'"),
         texts::kDrawingFileDamaged.source},
        {"a colour as text", sql("UPDATE properties SET value = 'red' WHERE name = 'drawColor'"),
         texts::kDrawingFileDamaged.source},
        {"a run without its pen", sql("UPDATE runs SET pen = 4000000 WHERE id = 0"),
         texts::kDrawingFileDamaged.source},
        {"a gap in the runs", sql("DELETE FROM runs WHERE id = 1"),
         texts::kDrawingFileDamaged.source},
        {"a chunk claiming too much", sql("UPDATE record_values SET count = 100000000"),
         texts::kDrawingFileDamaged.source},
        {"a chunk with other bytes", sql("UPDATE record_values SET data = zeroblob(100)"),
         texts::kDrawingFileDamaged.source},
        {"a picture of another size", sql("UPDATE picture SET width = 100"),
         texts::kDrawingFileDamaged.source},
        {"a picture with other bytes", sql("UPDATE picture SET pixels = x'789c'"),
         texts::kDrawingFileDamaged.source},
        {"a list of half a float", sql("UPDATE lists SET data = x'000000' WHERE name = 'figureX'"),
         texts::kDrawingFileDamaged.source},
        {"a huge blob", sql("UPDATE texts SET text = zeroblob(20000000) WHERE id = 0"),
         texts::kDrawingFileDamaged.source},
    };

    // The old bad file is removed first, because copy_file fails when its target already exists.
    for (const auto& k : cases) {
        const std::string file = path("bad.moyan");
        fs::remove(file);
        k.make(file);
        auto d = newDocument();
        // One drawn step makes the final canUndo check show that a failed open kept the history.
        d->runCommand([&] { d->canvas().drawLine(0, 0, 1, 1); });
        const auto record = partsOf(d->canvas().record());
        const auto pixels = pixelsOf(*d).pixels();
        const DrawingState state = d->state();
        EXPECT_EQ(written(d->open(file)), std::optional<std::string>(k.reason)) << k.what;
        EXPECT_EQ(partsOf(d->canvas().record()), record) << k.what;
        EXPECT_TRUE(pixelsOf(*d).pixels() == pixels) << k.what;
        EXPECT_TRUE(d->state() == state) << k.what;
        // A failed open leaves the document with no file path.
        EXPECT_EQ(d->filePath(), "") << k.what;
        EXPECT_TRUE(d->history().canUndo()) << k.what;
    }
}

// Opening a missing file or a folder, and saving onto a folder or into a missing folder, each give
// their own reason; the document stays unsaved and without a path.
TEST_F(DrawingFileTest, MissingFilesFoldersAndUnwritablePlacesSayWhy) {
    auto d = newDocument();
    drawInto(*d);
    EXPECT_EQ(written(d->open(path("nothing-here.moyan"))),
              std::optional<std::string>(texts::kDrawingFileUnreadable.source));
    EXPECT_EQ(written(d->open(dir.string())),
              std::optional<std::string>(texts::kDrawingFileIsFolder.source));
    EXPECT_EQ(written(d->saveAs(dir.string())),
              std::optional<std::string>(texts::kTargetIsFolder.source));
    EXPECT_EQ(written(d->saveAs(path("no/such/folder.moyan"))),
              std::optional<std::string>(texts::kFolderMissing.source));
    EXPECT_FALSE(d->isSaved());
    EXPECT_EQ(d->filePath(), "");
}

// A save that fails must not touch the file it would have replaced.
TEST_F(DrawingFileTest, AFailedSaveLeavesTheOldFileWhole) {
    auto d = newDocument();
    drawInto(*d);
    ASSERT_EQ(d->saveAs(path("a.moyan")), std::nullopt);
    const auto before = bytesOf(path("a.moyan"));
    // A canvas that keeps no picture cannot be written: the old file stays as it was.
    Document noPicture(std::make_unique<testing::RecordingCanvas>());
    EXPECT_EQ(written(noPicture.saveAs(path("a.moyan"))),
              std::optional<std::string>(texts::kDrawingNoPicture.source));
    EXPECT_EQ(bytesOf(path("a.moyan")), before);
    // One entry in the folder: the failed save left no temporary file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace moyan

namespace moyan {
namespace {

// A snapshot taken for reading must keep its record's storage fixed while the live canvas keeps
// drawing.
TEST(PictureRecordFreezeTest, AFrozenCopysStorageIsNeverWrittenOrMovedByTheOthers) {
    testing::PixelCanvas c;
    // A hundred separate lines give the snapshot a record with many values and runs.
    for (int i = 0; i < 100; ++i) c.drawLine(float(i), 0, float(i + 1), 1);
    CanvasSnapshot frozen = c.snapshotForReading();
    const float* values = frozen.record.storedValues();
    // A copy of the frozen values, to compare after the live canvas has drawn much more.
    const std::vector<float> before(values, values + frozen.record.valueEnd());
    const auto runs = frozen.record.storedRuns().size();
    // Enough drawing to grow any storage many times over, and a polyline run joined in place.
    for (int i = 0; i < 200000; ++i) c.drawLineTo(float(i % 7), float(i % 11));
    c.printText("t");
    EXPECT_EQ(frozen.record.storedValues(), values);
    EXPECT_EQ(std::vector<float>(values, values + frozen.record.valueEnd()), before);
    EXPECT_EQ(frozen.record.storedRuns().size(), runs);
    // Different storage ids show the live record moved to storage of its own instead of writing
    // into the frozen one.
    EXPECT_NE(c.record().storageId(), frozen.record.storageId());
    // The live count is the 100 lines, the 200000 line-to calls and the one text.
    EXPECT_EQ(c.record().operationCount(), 100u + 200000u + 1u);
}

}  // namespace
}  // namespace moyan
