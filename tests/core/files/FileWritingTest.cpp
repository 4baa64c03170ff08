// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "files/FileTexts.h"
#include "files/FileWriting.h"
#include "support/ScratchFolder.h"
#include "support/SmallDisk.h"
#include "support/WrittenTexts.h"

namespace moyan {
namespace {

using moyan::testing::written;

namespace fs = std::filesystem;

using Failure = std::optional<std::string>;

struct FileWritingTest : testing::ScratchFolder {};

// Content about as long as a node file of 300 points: far more than a disk block.
std::string longContent() {
    std::string out = "\"x  y \"\r\n";
    for (int i = 0; i < 300; ++i)
        out += std::to_string(i * 1.25) + "," + std::to_string(-i * 0.5) + ",1234.567\r\n";
    return out;
}

// The file an open descriptor stands for.
std::string pathOf(int fd) {
    std::error_code ec;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string();
}

// The system's calls, but writes that let `budget` bytes through and then fail as a full disk
// does, and a note of every file written to and every file or folder synced.
struct NotingCalls {
    std::size_t budget = static_cast<std::size_t>(-1);
    std::vector<std::string> written;
    std::vector<std::string> synced;
    DiskCalls calls() {
        return {[this](int fd, const char* data, std::size_t size) -> long {
                    written.push_back(pathOf(fd));
                    if (budget == 0) {
                        errno = ENOSPC;
                        return -1;
                    }
                    const std::size_t n = std::min(size, budget);
                    budget -= n;
                    return static_cast<long>(::write(fd, data, n));
                },
                [this](int fd) {
                    synced.push_back(pathOf(fd));
                    return ::fsync(fd);
                }};
    }
};

// Content made in pieces of 100 bytes that goes on whatever the writes answer, as a careless
// maker (or a library that ignores a failed write) would, and says it finished.
MakeContent carelessly(const std::string& content) {
    return [content](const WriteBytes& write) {
        for (std::size_t i = 0; i < content.size(); i += 100) (void)write(content.substr(i, 100));
        return true;
    };
}

// A writer that trusted the maker's word wrote whatever came before the failure.
TEST_F(FileWritingTest, AWriteFailingPartWayLeavesTheOldFileByteForByte) {
    const std::string old = "\"old result\"\r\n1,2,3\r\n";
    const std::string fresh = longContent();
    for (std::size_t budget :
         {std::size_t{0}, std::size_t{1}, std::size_t{4096}, fresh.size() - 1}) {
        write(dir / "nodes.txt", old);
        NotingCalls noting;
        noting.budget = budget;
        EXPECT_EQ(
            written(writeFileAtomically(dir / "nodes.txt", carelessly(fresh), noting.calls())),
            Failure(texts::kDiskFull.source))
            << budget;
        EXPECT_EQ(read(dir / "nodes.txt"), old) << budget;
        EXPECT_EQ(entries(), std::vector<std::string>{"nodes.txt"}) << budget;  // no temporary
        ASSERT_FALSE(noting.written.empty());
        for (const auto& f : noting.written) EXPECT_NE(f, (dir / "nodes.txt").string()) << budget;
    }
}

TEST_F(FileWritingTest, ContentThatStopsShortIsNotWrittenAndLeavesNothingBeside) {
    write(dir / "old.txt", "old");
    for (const char* name : {"old.txt", "new.txt"}) {
        const auto stops = [](const WriteBytes& write) {
            return write(std::string(200000, 'x')) && write("half") && false;
        };
        EXPECT_EQ(written(writeFileAtomically(dir / name, stops)),
                  Failure(texts::kContentIncomplete.source));
    }
    EXPECT_EQ(read(dir / "old.txt"), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"old.txt"});
}

TEST_F(FileWritingTest, ContentInPiecesArrivesWhole) {
    std::string content;
    for (int i = 0; i < 70000; ++i) content += static_cast<char>('a' + i % 26);
    content += std::string(300000, 'z');  // one piece larger than a block
    ASSERT_EQ(written(writeFileAtomically(dir / "a.txt",
                                          [&](const WriteBytes& write) {
                                              return write(content.substr(0, 70000)) &&
                                                     write(content.substr(70000));
                                          })),
              std::nullopt);
    EXPECT_EQ(read(dir / "a.txt"), content);
}

// The rename lasts only once the folder holding it is synced, after the file's own content.
TEST_F(FileWritingTest, TheFileIsSyncedBeforeTheRenameAndTheFolderAfterIt) {
    write(dir / "a.txt", "old");
    NotingCalls noting;
    ASSERT_EQ(written(writeFileAtomically(dir / "a.txt", carelessly("new"), noting.calls())),
              std::nullopt);
    ASSERT_EQ(noting.synced.size(), 2u);
    EXPECT_EQ(noting.synced[0], noting.written.back());  // the new file, under its own name
    EXPECT_NE(noting.synced[0], (dir / "a.txt").string());
    EXPECT_EQ(noting.synced[1], dir.string());
    EXPECT_EQ(read(dir / "a.txt"), "new");
}

TEST_F(FileWritingTest, AFailedSyncCommitsNothing) {
    write(dir / "a.txt", "old");
    DiskCalls calls = DiskCalls::system();
    calls.sync = [](int) {
        errno = EIO;
        return -1;
    };
    EXPECT_EQ(written(writeFileAtomically(dir / "a.txt", carelessly("new"), calls)),
              Failure(texts::kCannotWrite.source));
    EXPECT_EQ(read(dir / "a.txt"), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"a.txt"});
}

TEST_F(FileWritingTest, AReplacedFileKeepsItsPermissionsAndLeavesNothingBeside) {
    write(dir / "nodes.txt", "old");
    fs::permissions(dir / "nodes.txt",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(written(writeFileAtomically(dir / "nodes.txt", longContent())), std::nullopt);
    EXPECT_EQ(read(dir / "nodes.txt"), longContent());
    EXPECT_EQ(fs::status(dir / "nodes.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(written(writeFileAtomically(dir / "new.txt", "")), std::nullopt);
    EXPECT_EQ(read(dir / "new.txt"), "");
    EXPECT_EQ(entries(), (std::vector<std::string>{"new.txt", "nodes.txt"}));
}

// A new file gets the permissions any new file of the user's gets, not those of a temporary.
TEST_F(FileWritingTest, ANewFileIsReadableAsTheUsersFilesAre) {
    const mode_t mask = ::umask(022);
    const auto failure = writeFileAtomically(dir / "new.txt", "new");
    ::umask(mask);
    ASSERT_EQ(failure, std::nullopt);
    EXPECT_EQ(fs::status(dir / "new.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

TEST_F(FileWritingTest, ThroughASymbolicLinkTheLinkedFileIsReplaced) {
    write(dir / "real.txt", "old");
    fs::create_symlink(dir / "real.txt", dir / "link.txt");
    ASSERT_EQ(written(writeFileAtomically(dir / "link.txt", "new")), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_EQ(read(dir / "real.txt"), "new");
}

// Each refusal says why and leaves everything as it was.
TEST_F(FileWritingTest, WhatCannotBeReplacedIsRefusedWithTheReason) {
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    write(dir / "folder" / "inside.txt", "keep");
    write(dir / "plain", "a file, not a folder");
    write(dir / "locked.txt", "old");
    fs::permissions(dir / "locked.txt", fs::perms::owner_read);
    struct Case {
        fs::path target;
        const char* reason;
    };
    std::vector<Case> cases = {
        {dir / "pipe", texts::kTargetNotAFile.source},
        {dir / "folder", texts::kTargetIsFolder.source},
        {dir / "missing" / "a.txt", texts::kFolderMissing.source},
        {dir / "plain" / "a.txt", texts::kFolderMissing.source},
    };
    // Only root can make a device node; the one made is the null device.
    if (runningAsRoot() && ::mknod((dir / "device").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        cases.push_back({dir / "device", texts::kTargetNotAFile.source});
    if (!runningAsRoot())  // root may write any file
        cases.push_back({dir / "locked.txt", texts::kFileReadOnly.source});
    const auto before = entries();
    for (const auto& c : cases) {
        EXPECT_EQ(written(writeFileAtomically(c.target, "new")), Failure(c.reason)) << c.target;
    }
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
    if (fs::exists(dir / "device")) {
        EXPECT_TRUE(fs::is_character_file(dir / "device"));
    }
    EXPECT_EQ(read(dir / "folder" / "inside.txt"), "keep");
    EXPECT_EQ(read(dir / "plain"), "a file, not a folder");
    EXPECT_EQ(read(dir / "locked.txt"), "old");
    EXPECT_EQ(entries(), before);
}

// Writing the file in place would risk a mixture of old and new should anything fail half way.
TEST_F(FileWritingTest, AFolderThatTakesNoNewFilesKeepsTheOldFile) {
    if (runningAsRoot()) GTEST_SKIP() << "root may create files in any folder";
    write(dir / "nodes.txt", "old");
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(written(writeFileAtomically(dir / "nodes.txt", "new")),
              Failure(texts::kCannotCreate.source));
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(read(dir / "nodes.txt"), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"nodes.txt"});
}

struct FullDiskTest : FileWritingTest {
    std::unique_ptr<testing::SmallDisk> disk;
    void SetUp() override {
        FileWritingTest::SetUp();
        disk = std::make_unique<testing::SmallDisk>(dir);
    }
    void TearDown() override {
        disk.reset();
        FileWritingTest::TearDown();
    }
};

TEST_F(FullDiskTest, AFullDiskKeepsTheOldFileByteForByteAndSaysSo) {
    if (const auto why = disk->mount("size=64k"); !why.empty()) GTEST_SKIP() << why;
    const std::string old = "\"old result\"\r\n1,2,3\r\n";
    write(dir / "nodes.txt", old);
    const std::string fresh = longContent();
    ASSERT_GT(fresh.size(), 8192u);
    disk->fillLeaving(4096);  // room for one block of the new content, not for all of it
    EXPECT_EQ(written(writeFileAtomically(dir / "nodes.txt", fresh)),
              Failure(texts::kDiskFull.source));
    EXPECT_EQ(read(dir / "nodes.txt"), old);
    EXPECT_EQ(entries(), (std::vector<std::string>{"filler", "nodes.txt"}));
    fs::remove(dir / "filler");
    EXPECT_EQ(written(writeFileAtomically(dir / "nodes.txt", fresh)), std::nullopt);
    EXPECT_EQ(read(dir / "nodes.txt"), fresh);
}

// Where no new entry fits in the folder, the old file is kept and the reason given.
TEST_F(FullDiskTest, AFolderWithoutRoomForEntriesKeepsTheOldFile) {
    if (const auto why = disk->mount("size=64k,nr_inodes=8"); !why.empty()) GTEST_SKIP() << why;
    const std::string old = "\"old result\"\r\n1,2,3\r\n";
    write(dir / "nodes.txt", old);
    for (int i = 0;; ++i) {  // use up the entries
        const fs::path entry = dir / "e" += std::to_string(i);
        const int fd = ::open(entry.c_str(), O_WRONLY | O_CREAT, 0600);
        if (fd < 0) break;
        ::close(fd);
        ASSERT_LT(i, 100) << "the file system does not run out of entries";
    }
    const auto before = entries();
    EXPECT_EQ(written(writeFileAtomically(dir / "nodes.txt", "short\r\n")),
              Failure(texts::kDiskFull.source));
    EXPECT_EQ(read(dir / "nodes.txt"), old);
    EXPECT_EQ(entries(), before);
}

}  // namespace
}  // namespace moyan
