#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/ScriptedDialogs.h"
#include "survey/DataFiles.h"

namespace moyan {
namespace {

namespace fs = std::filesystem;

struct DataFilesTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("moyan-datafiles-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    static void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
    static std::string read(const fs::path& p) {
        std::ostringstream s;
        s << std::ifstream(p).rdbuf();
        return s.str();
    }
    static bool runningAsRoot() { return ::geteuid() == 0; }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// A result file about as long as one of 300 points: far more than a disk block.
std::string longResult() {
    std::string out = "\"x  y \"\r\n";
    for (int i = 0; i < 300; ++i)
        out += std::to_string(i * 1.25) + "," + std::to_string(-i * 0.5) + ",1234.567\r\n";
    return out;
}

// The file an open descriptor writes to.
std::string pathOf(int fd) {
    std::error_code ec;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string();
}

// A writer that lets `budget` bytes through and then fails as a full disk does, noting every file
// it was asked to write to.
struct FailingWriter {
    std::size_t budget;
    std::vector<std::string> files;
    long operator()(int fd, const char* data, std::size_t size) {
        files.push_back(pathOf(fd));
        if (budget == 0) {
            errno = ENOSPC;
            return -1;
        }
        const std::size_t n = std::min(size, budget);
        budget -= n;
        return static_cast<long>(::write(fd, data, n));
    }
};

TEST_F(DataFilesTest, OnlyRegularFilesAreRead) {
    write(dir / "a.txt", "4,0,0");
    EXPECT_EQ(readWholeFile(dir / "a.txt"), std::optional<std::string>("4,0,0"));
    EXPECT_EQ(readWholeFile(dir), std::nullopt);          // a folder
    EXPECT_EQ(readWholeFile("/dev/zero"), std::nullopt);  // a device that never ends
    EXPECT_EQ(readWholeFile(dir / "missing"), std::nullopt);
}

// A failed save used to fall back to writing the target itself, leaving a fragment of the new
// content where the old file had been.
TEST_F(DataFilesTest, AWriteFailingPartWayLeavesTheOldFileByteForByte) {
    const std::string old = "\"old result\"\r\n1,2,3\r\n";
    const std::string fresh = longResult();
    for (std::size_t budget :
         {std::size_t{0}, std::size_t{1}, std::size_t{4096}, fresh.size() - 1}) {
        write(dir / "nodes.txt", old);
        FailingWriter writer{budget, {}};
        EXPECT_FALSE(replaceFileContents(dir / "nodes.txt", fresh, std::ref(writer))) << budget;
        EXPECT_EQ(read(dir / "nodes.txt"), old) << budget;
        EXPECT_EQ(entries(), std::vector<std::string>{"nodes.txt"}) << budget;  // no temporary left
        ASSERT_FALSE(writer.files.empty());
        for (const auto& f : writer.files) EXPECT_NE(f, (dir / "nodes.txt").string()) << budget;
    }
}

TEST_F(DataFilesTest, AReplacedFileKeepsItsPermissionsAndLeavesNothingBeside) {
    write(dir / "nodes.txt", "old");
    fs::permissions(dir / "nodes.txt",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(replaceFileContents(dir / "nodes.txt", longResult()));
    EXPECT_EQ(read(dir / "nodes.txt"), longResult());
    EXPECT_EQ(fs::status(dir / "nodes.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(replaceFileContents(dir / "new.txt", ""));
    EXPECT_EQ(read(dir / "new.txt"), "");
    EXPECT_EQ(entries(), (std::vector<std::string>{"new.txt", "nodes.txt"}));
}

TEST_F(DataFilesTest, WhatIsNoRegularFileIsNotReplaced) {
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    EXPECT_FALSE(replaceFileContents(dir / "pipe", "new"));
    EXPECT_FALSE(replaceFileContents(dir / "folder", "new"));
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"folder", "pipe"}));
}

TEST_F(DataFilesTest, AFileThatCannotBeOpenedIsReportedWithTheReason) {
    write(dir / "big.txt", "");
    fs::resize_file(dir / "big.txt", kMaxDataFileBytes + 1);  // sparse: no disk space used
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
        EXPECT_EQ(loadDataFile(dialogs, c.path.string(), 2, 10, "没有改变。"), std::nullopt);
        EXPECT_EQ(dialogs.messages(),
                  std::vector<std::string>{"无法打开文件“" + c.path.string() + "”：" + c.reason +
                                           "\r\n没有改变。"});
    }
}

TEST_F(DataFilesTest, ThroughASymbolicLinkTheLinkedFileIsReplaced) {
    write(dir / "real.txt", "old");
    fs::create_symlink(dir / "real.txt", dir / "link.txt");
    ASSERT_TRUE(replaceFileContents(dir / "link.txt", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_EQ(read(dir / "real.txt"), "new");
}

TEST_F(DataFilesTest, AWriteProtectedFileIsNotReplaced) {
    if (runningAsRoot()) GTEST_SKIP() << "root may write any file";
    write(dir / "nodes.txt", "old");
    fs::permissions(dir / "nodes.txt", fs::perms::owner_read);
    EXPECT_FALSE(replaceFileContents(dir / "nodes.txt", "new"));
    fs::permissions(dir / "nodes.txt", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(read(dir / "nodes.txt"), "old");
}

TEST_F(DataFilesTest, AWritableFileInAFolderThatTakesNoNewFilesIsWrittenInPlace) {
    if (runningAsRoot()) GTEST_SKIP() << "root may create files in any folder";
    write(dir / "nodes.txt", "old");
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_TRUE(replaceFileContents(dir / "nodes.txt", "new"));
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(read(dir / "nodes.txt"), "new");
    EXPECT_FALSE(replaceFileContents(dir / "absent" / "x.txt", "new"));
}

// A small file system of its own for each test, in a mount namespace of the test process: nobody
// else sees it, and it goes when the process ends even if the test does not get to unmount it.
struct FullDiskTest : DataFilesTest {
    bool mounted = false;

    // Empty when mounted, otherwise why not.
    std::string mountSmallDisk(const char* options) {
        if (!runningAsRoot()) return "mounting a small file system needs root";
        if (::unshare(CLONE_NEWNS) != 0)
            return std::string("no mount namespace here: ") + std::strerror(errno);
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("mounts cannot be made private here: ") + std::strerror(errno);
        if (::mount("moyan-test", dir.c_str(), "tmpfs", 0, options) != 0)
            return std::string("tmpfs cannot be mounted here: ") + std::strerror(errno);
        mounted = true;
        return {};
    }
    void TearDown() override {
        if (mounted) ::umount2(dir.c_str(), MNT_DETACH);
        DataFilesTest::TearDown();
    }
    // Fills the disk to the last block, then gives back `spare` bytes.
    void fillLeaving(std::size_t spare) {
        ASSERT_TRUE(mounted) << "never fill a real disk";
        const int fd = ::open((dir / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'f');
        off_t size = 0;
        // The small disk holds far less than 1 MB; the bound is a guard, not a measure.
        for (long n; size < (1 << 20) && (n = ::write(fd, block.data(), block.size())) > 0;)
            size += n;
        ASSERT_EQ(errno, ENOSPC);
        ASSERT_EQ(::ftruncate(fd, size - static_cast<off_t>(spare)), 0);
        ::close(fd);
    }
};

TEST_F(FullDiskTest, AFullDiskKeepsTheOldResultByteForByte) {
    if (const auto why = mountSmallDisk("size=64k"); !why.empty()) GTEST_SKIP() << why;
    const std::string old = "\"old result\"\r\n1,2,3\r\n";
    write(dir / "nodes.txt", old);
    const std::string fresh = longResult();
    ASSERT_GT(fresh.size(), 8192u);
    fillLeaving(4096);  // room for one block of the new result, not for all of it
    EXPECT_FALSE(replaceFileContents(dir / "nodes.txt", fresh));
    EXPECT_EQ(read(dir / "nodes.txt"), old);
    EXPECT_EQ(entries(), (std::vector<std::string>{"filler", "nodes.txt"}));
    fs::remove(dir / "filler");
    EXPECT_TRUE(replaceFileContents(dir / "nodes.txt", fresh));
    EXPECT_EQ(read(dir / "nodes.txt"), fresh);
}

// Where no new entry fits in the folder, the target is written in place, but only once its whole
// content has room.
TEST_F(FullDiskTest, AFolderWithoutRoomForEntriesIsWrittenInPlaceOnlyWhenAllFits) {
    if (const auto why = mountSmallDisk("size=64k,nr_inodes=8"); !why.empty()) GTEST_SKIP() << why;
    const std::string old = "\"old result\"\r\n1,2,3\r\n";
    write(dir / "nodes.txt", old);
    std::ofstream(dir / "filler");
    for (int i = 0;; ++i) {  // use up the entries
        const fs::path entry = dir / "e" += std::to_string(i);
        const int fd = ::open(entry.c_str(), O_WRONLY | O_CREAT, 0600);
        if (fd < 0) break;
        ::close(fd);
        ASSERT_LT(i, 100) << "the file system does not run out of entries";
    }
    const auto before = entries();
    EXPECT_TRUE(replaceFileContents(dir / "nodes.txt", "short\r\n"));
    EXPECT_EQ(read(dir / "nodes.txt"), "short\r\n");
    write(dir / "nodes.txt", old);
    fillLeaving(4096);
    EXPECT_FALSE(replaceFileContents(dir / "nodes.txt", longResult()));
    EXPECT_EQ(read(dir / "nodes.txt"), old);
    EXPECT_EQ(entries(), before);
}

}  // namespace
}  // namespace moyan
