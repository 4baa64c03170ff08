// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace moyan::testing {

// A fresh folder of its own for each test, removed afterwards even when a test took away its
// write permission.
struct ScratchFolder : ::testing::Test {
    std::filesystem::path dir;

    void SetUp() override {
        // The process id, suite name and test name keep concurrent processes and different tests
        // out of each other's folders.
        dir = std::filesystem::temp_directory_path() /
              ("moyan-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears whatever an earlier run with the same name left behind, so each test starts
        // empty.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        // Owner permissions are added back first, so remove_all can enter and delete a folder
        // whose write permission a test removed; the error_code overloads keep a failure from
        // throwing during teardown.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir, ec);
    }
    static void write(const std::filesystem::path& p, const std::string& text) {
        // The file is truncated and rewritten each time.
        std::ofstream(p) << text;
    }
    static std::string read(const std::filesystem::path& p) {
        std::ostringstream s;
        s << std::ifstream(p).rdbuf();
        return s.str();
    }
    // An effective user id of 0 is exempt from permission checks, so taking away write permission
    // does not stop writes there.
    static bool runningAsRoot() { return ::geteuid() == 0; }
    // The names in the folder, sorted.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        // Only the folder's own entries are listed, not subfolders' contents, and only the bare
        // file names.
        for (const auto& e : std::filesystem::directory_iterator(dir))
            names.push_back(e.path().filename());
        // Sorting removes the dependence on directory iteration order, which is unspecified.
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace moyan::testing
