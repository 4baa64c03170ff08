#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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
};

TEST_F(DataFilesTest, OnlyRegularFilesAreRead) {
    write(dir / "a.txt", "4,0,0");
    EXPECT_EQ(readWholeFile(dir / "a.txt"), std::optional<std::string>("4,0,0"));
    EXPECT_EQ(readWholeFile(dir), std::nullopt);          // a folder
    EXPECT_EQ(readWholeFile("/dev/zero"), std::nullopt);  // a device that never ends
    EXPECT_EQ(readWholeFile(dir / "missing"), std::nullopt);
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

}  // namespace
}  // namespace moyan
