// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/ScratchFolder.h"
#include "support/ScriptedDialogs.h"
#include "survey/DataFiles.h"

namespace moyan {
namespace {

namespace fs = std::filesystem;

// Checks the whole-file reader on a scratch folder: only regular files come back as bytes, and
// each refusal carries a ReadFailure kind. loadDataFile is then run on the same refused paths to
// show that it returns nothing and puts the path, the reason and the caller's closing text into
// one message.
struct DataFilesTest : testing::ScratchFolder {};

TEST_F(DataFilesTest, OnlyRegularFilesAreRead) {
    write(dir / "a.txt", "4,0,0");
    EXPECT_EQ(readWholeFile(dir / "a.txt"), std::optional<std::string>("4,0,0"));
    EXPECT_EQ(readWholeFile(dir), std::nullopt);          // a folder
    EXPECT_EQ(readWholeFile("/dev/zero"), std::nullopt);  // a device that never ends
    // A missing path gives no bytes, the same as a folder or a device.
    EXPECT_EQ(readWholeFile(dir / "missing"), std::nullopt);
}

TEST_F(DataFilesTest, AFileThatCannotBeOpenedIsReportedWithTheReason) {
    write(dir / "big.txt", "");
    // One byte over kMaxDataFileBytes is enough for TooLarge, and the reason text names the limit
    // as 64 MB.
    fs::resize_file(dir / "big.txt", kMaxDataFileBytes + 1);  // sparse: no disk space used
    // A named pipe exists but is not a regular file, so it fails as NotAFile like the folder and
    // the device.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    write(dir / "secret.txt", "1,2,3");
    fs::permissions(dir / "secret.txt", fs::perms::none);
    struct Case {
        fs::path path;
        ReadFailure failure;
        const char* reason;
    };
    std::vector<Case> cases = {
        {dir / "missing.txt", ReadFailure::NotFound, "文件不存在。"},
        {dir / "missing" / "a.txt", ReadFailure::NotFound, "文件不存在。"},
        {dir, ReadFailure::NotAFile, "这不是一个普通文件（可能是文件夹或设备）。"},
        {dir / "pipe", ReadFailure::NotAFile, "这不是一个普通文件（可能是文件夹或设备）。"},
        {"/dev/zero", ReadFailure::NotAFile, "这不是一个普通文件（可能是文件夹或设备）。"},
        {dir / "big.txt", ReadFailure::TooLarge, "文件太大（超过 64 MB），不是本程序的数据文件。"},
    };
    if (!runningAsRoot())  // root may read any file
        cases.push_back(
            {dir / "secret.txt", ReadFailure::NoPermission, "没有读取这个文件的权限。"});
    for (const auto& c : cases) {
        const WholeFile file = readWholeFileOrWhy(c.path);
        EXPECT_FALSE(file.bytes) << c.path;
        EXPECT_EQ(file.failure, c.failure) << c.path;
        testing::ScriptedDialogs dialogs;
        // The caller's closing text follows the reason after a CR LF in the one message shown.
        EXPECT_EQ(loadDataFile(dialogs, c.path.string(), 2, 10, MOYAN_TEXT("Test", "没有改变。")),
                  std::nullopt);
        EXPECT_EQ(dialogs.messages(),
                  std::vector<std::string>{"无法打开文件“" + c.path.string() + "”：" + c.reason +
                                           "\r\n没有改变。"});
    }
}

}  // namespace
}  // namespace moyan
