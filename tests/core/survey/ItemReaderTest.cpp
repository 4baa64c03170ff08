// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cfloat>

#include "model/Numbers.h"
#include "survey/ItemReader.h"

namespace moyan {
namespace {

using Kind = ItemProblem::Kind;

// Exercises readDataRecords and describeItemProblem. readDataRecords takes a leading count item,
// then that many records of a fixed number of fields, and describeItemProblem turns a reported
// problem into the user's message. Each table row is checked on its own: a good read gives the
// count and the values with no problem, and a broken one gives a problem naming the one-based
// item, the line and the offending text, with the count zero and the values empty. A round trip
// through formatNumber ties the reader to the number form the program writes.
TEST(ItemReader, ReadsCountAndRecordsInEveryAcceptedLayout) {
    const struct {
        const char* name;
        std::string text;
        int fields;
        std::vector<float> values;
    } cases[] = {
        {"CR LF square", "4\r\n0,0\r\n10,0\r\n10,10\r\n0,10\r\n", 2, {0, 0, 10, 0, 10, 10, 0, 10}},
        {"LF only", "2\n1,2\n3,4", 2, {1, 2, 3, 4}},
        {"lone CR", "1\r2,3\r", 2, {2, 3}},
        {"UTF-8 byte-order mark",
         "\xEF\xBB\xBF"
         "1\r\n5,6\r\n",
         2,
         {5, 6}},
        {"spaces and tabs alone", "2 1\t2  3 \t 4", 2, {1, 2, 3, 4}},
        {"blanks around commas", "  2 , 1 ,2\r\n   3\t,  4", 2, {1, 2, 3, 4}},
        {"comma ending a line", "1,\r\n2,\r\n3,", 2, {2, 3}},
        {"blank lines", "1\r\n\r\n\r\n7\r\n\r\n8", 2, {7, 8}},
        {"spreadsheet rows padded with commas",
         "2,,\r\n1,2,3\r\n,,\r\n4,5,6\r\n,,",
         3,
         {1, 2, 3, 4, 5, 6}},
        {"signs and bare points", "1\r\n+1,-.5,5.", 3, {1, -0.5f, 5}},
        {"exponents", "1\r\n1.5E3,-2.5e-2,1D2,4E+07", 4, {1500, -0.025f, 100, 4e7f}},
        {"hexadecimal", "1\r\n&H10,&o17", 2, {16, 15}},
        {"count rounded halves to even", "2.5\r\n1,2,3,4,5,6", 2, {1, 2, 3, 4}},
        {"count written as a decimal", "1.6\r\n1,2,3,4", 2, {1, 2, 3, 4}},
        {"what follows the last record is not read", "1\r\n1,2,3,junk,,", 2, {1, 2}},
        {"tiny values become zero", "1\r\n1E-60,-1e-60", 2, {0, 0}},
        {"tiny however many zeros it is written with",
         "1\r\n0." + std::string(400, '0') + "1,0",
         2,
         {0, 0}},
        {"the largest single as most programs print it",
         "1\r\n3.40282347e+38,-3.40282347E+38",
         2,
         {FLT_MAX, -FLT_MAX}},
    };
    // The count is rounded half to even, so 2.5 reads as 2, and 1.6 also reads as 2. Trailing
    // cells after the last record, tiny values such as 1E-60 and padding commas at a row end are
    // not errors.
    for (const auto& c : cases) {
        const DataRecords r = readDataRecords(c.text, c.fields, 10000);
        ASSERT_FALSE(r.problem) << c.name;
        // The expected count comes from the table: the values' size divided by fields, so the
        // square's eight values with two fields give 4.
        EXPECT_EQ(r.count, static_cast<int>(c.values.size()) / c.fields) << c.name;
        EXPECT_EQ(r.values, c.values) << c.name;
    }
}

TEST(ItemReader, SaysWhichItemAndLineBreakTheFile) {
    const struct {
        const char* name;
        std::string text;
        int fields, maxCount;
        ItemProblem expected;
    } cases[] = {
        {"empty file", "", 2, 10000, {Kind::Ended, 1, 1, ""}},
        {"byte-order mark and blanks only",
         "\xEF\xBB\xBF  \r\n\t\r\n",
         2,
         10000,
         {Kind::Ended, 1, 1, ""}},
        {"stops in the middle of a vertex",
         "4\r\n0,0\r\n10,0\r\n10",
         2,
         10000,
         {Kind::Ended, 7, 4, ""}},
        {"a whole point missing", "2\n1,2,3\n", 3, 10, {Kind::Ended, 5, 2, ""}},
        {"text as count", "abc\r\n", 2, 10000, {Kind::NotANumber, 1, 1, "abc"}},
        {"count zero", "0\r\n1,2", 2, 10000, {Kind::BadCount, 1, 1, "0"}},
        {"count rounding to zero", " 0.4", 2, 10000, {Kind::BadCount, 1, 1, "0.4"}},
        {"negative count", "-3\r\n", 2, 10000, {Kind::BadCount, 1, 1, "-3"}},
        {"count over the limit", "10001\r\n", 2, 10000, {Kind::BadCount, 1, 1, "10001"}},
        {"count beyond 16 bits", "40000\r\n", 3, 32767, {Kind::BadCount, 1, 1, "40000"}},
        {"empty item between commas", "2\r\n0,,1,1", 2, 10000, {Kind::Empty, 3, 2, ""}},
        {"comma opening the file", ",1", 2, 10000, {Kind::Empty, 1, 1, ""}},
        {"empty cell opening a row", "1\r\n,1,2", 2, 10000, {Kind::Empty, 2, 2, ""}},
        {"only padding after the count", "1,,\r\n,,\r\n", 2, 10000, {Kind::Ended, 2, 1, ""}},
        {"letter as coordinate", "2\r\n0,x\r\n1,1", 2, 10000, {Kind::NotANumber, 3, 2, "x"}},
        {"decimal comma splits the number",
         "1\r\n1,5;2",
         2,
         10000,
         {Kind::NotANumber, 3, 2, "5;2"}},
        {"two decimal points", "1\r\n1.2.3,0", 2, 10000, {Kind::NotANumber, 2, 2, "1.2.3"}},
        {"quoted number", "1\r\n\"1\",2", 2, 10000, {Kind::NotANumber, 2, 2, "\"1\""}},
        {"beyond single precision", "1\r\n1e39,0", 2, 10000, {Kind::OutOfRange, 2, 2, "1e39"}},
        {"beyond double precision", "1\r\n0,-1E999", 2, 10000, {Kind::OutOfRange, 3, 2, "-1E999"}},
        {"huge although its exponent is negative",
         "1\r\n0,1" + std::string(400, '0') + "E-1",
         2,
         10000,
         {Kind::OutOfRange, 3, 2, "10000000000000000000…"}},
        {"just beyond the largest single",
         "1\r\n3.4028236e38,0",
         2,
         10000,
         {Kind::OutOfRange, 2, 2, "3.4028236e38"}},
        {"LF lines counted", "1\n\n\n5,abc", 2, 10000, {Kind::NotANumber, 3, 4, "abc"}},
        {"lone CR lines counted", "1\r\r5,abc", 2, 10000, {Kind::NotANumber, 3, 3, "abc"}},
        {"GBK text made printable", "1\r\n5,\xB5\xE3", 2, 10000, {Kind::NotANumber, 3, 2, "??"}},
        {"long junk shortened",
         "1\r\n5,abcdefghijklmnopqrstuvwxyz",
         2,
         10000,
         {Kind::NotANumber, 3, 2, "abcdefghijklmnopqrst…"}},
    };
    for (const auto& c : cases) {
        // Each broken case passes its own limit, so with 32767 a count of 40000 is still refused.
        // Problem text is cut to twenty characters plus an ellipsis, as the long-junk and
        // four-hundred-zero cases show.
        const DataRecords r = readDataRecords(c.text, c.fields, c.maxCount);
        ASSERT_TRUE(r.problem) << c.name;
        EXPECT_EQ(*r.problem, c.expected) << c.name << ": item " << r.problem->item << " line "
                                          << r.problem->line << " text " << r.problem->text;
        // A failed read keeps nothing, with the count zero and no values, even when the records
        // before the fault were good.
        EXPECT_EQ(r.count, 0) << c.name;
        EXPECT_TRUE(r.values.empty()) << c.name;
    }
}

TEST(ItemReader, ReadsTenThousandVerticesFromOneLongLine) {
    std::string text = "10000";
    for (int i = 1; i <= 10000; ++i) {
        text += ',';
        text += std::to_string(i);
        text += ',';
        text += std::to_string(-i);
    }
    // One line holds all 20001 items, and the last pair sits at indexes 19998 and 19999 as 10000
    // and -10000.
    const DataRecords r = readDataRecords(text, 2, 10000);
    ASSERT_FALSE(r.problem);
    ASSERT_EQ(r.values.size(), 20000u);
    EXPECT_EQ(r.values[0], 1.0f);
    EXPECT_EQ(r.values[19998], 10000.0f);
    EXPECT_EQ(r.values[19999], -10000.0f);
}

TEST(ItemReader, ReadsBackEveryFormTheProgramWrites) {
    for (const double v :
         {0.5, -0.25, 0.0005802434, 1.5e-5, 2.5e-6, -1.234568e7, 9999999.0, 3.402823e38, -50.0}) {
        const std::string written = formatNumber(v);
        // Each value goes through formatNumber and back as a file with one record of one field, so
        // the plain and exponent forms among these values must read back to the same single.
        const DataRecords r = readDataRecords("1\r\n" + written, 1, 1);
        ASSERT_FALSE(r.problem) << written;
        EXPECT_FLOAT_EQ(r.values[0], static_cast<float>(v)) << written;
    }
}

TEST(ItemReader, DescribesEachProblemWithItemAndLine) {
    const struct {
        ItemProblem problem;
        const char* message;
    } cases[] = {
        {{Kind::Ended, 1, 1, ""}, "数据文件是空的，没有任何数据。"},
        {{Kind::Ended, 7, 4, ""}, "数据文件不完整：第 4 行之后缺少第 7 项数据。"},
        {{Kind::Empty, 3, 2, ""}, "数据文件的第 3 项（第 2 行）是空的：两个逗号之间没有数。"},
        {{Kind::NotANumber, 3, 2, "x"}, "数据文件的第 3 项（第 2 行）“x”不是一个数。"},
        {{Kind::OutOfRange, 2, 5, "1e39"},
         "数据文件的第 2 项（第 5 行）“1e39”超出了单精度数的范围。"},
        {{Kind::BadCount, 1, 1, "0"},
         "数据文件的第 1 项（第 1 行）“0”是个数，应为 1 到 10000 之间的整数。"},
    };
    // The limit passed here, 10000, is the upper bound quoted in the BadCount message. An Ended
    // problem at item 1 gets the empty-file message instead of the missing-item one.
    for (const auto& c : cases) EXPECT_EQ(describeItemProblem(c.problem, 10000), c.message);
}

}  // namespace
}  // namespace moyan
