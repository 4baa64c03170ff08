// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace moyan::testing {

// A small file system of its own on an empty folder, in a mount namespace of the test process:
// nobody else sees it, and it goes when the process ends even if the test does not get to
// unmount it. Only root may mount; elsewhere mount() says why not and the test skips.
class SmallDisk {
  public:
    explicit SmallDisk(std::filesystem::path folder) : folder_(std::move(folder)) {}
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }

    // Mounts a tmpfs with `options` ("size=64k"); empty when mounted, otherwise why not.
    std::string mount(const char* options) {
        if (::geteuid() != 0) return "mounting a small file system needs root";
        if (::unshare(CLONE_NEWNS) != 0)
            return std::string("no mount namespace here: ") + std::strerror(errno);
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("mounts cannot be made private here: ") + std::strerror(errno);
        if (::mount("moyan-test", folder_.c_str(), "tmpfs", 0, options) != 0)
            return std::string("tmpfs cannot be mounted here: ") + std::strerror(errno);
        mounted_ = true;
        return {};
    }

    // Fills the disk to the last block with a file named "filler", then gives back `spare`
    // bytes of it.
    void fillLeaving(std::size_t spare) {
        ASSERT_TRUE(mounted_) << "never fill a real disk";
        const int fd = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'f');
        off_t size = 0;
        // A small disk holds far less than 64 MB; the bound is a guard, not a measure.
        for (long n; size < (64 << 20) && (n = ::write(fd, block.data(), block.size())) > 0;)
            size += n;
        ASSERT_EQ(errno, ENOSPC);
        ASSERT_GE(size, static_cast<off_t>(spare));
        ASSERT_EQ(::ftruncate(fd, size - static_cast<off_t>(spare)), 0);
        ::close(fd);
    }

  private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

}  // namespace moyan::testing
