// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileWriting.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "files/FileTexts.h"
#include "files/OpenFile.h"

namespace moyan {

namespace fs = std::filesystem;

fs::path pathFromUtf8(std::string_view utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

DiskCalls DiskCalls::system() {
    return {[](int fd, const char* data, std::size_t size) {
                return static_cast<long>(::write(fd, data, size));
            },
            [](int fd) { return ::fsync(fd); }};
}

namespace {

using Failure = std::optional<Text>;

// The new file beside the target, removed again on every way out but the commit.
class NewFile {
  public:
    NewFile() = default;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() {
        if (!path_.empty()) {
            file_.reset();
            ::unlink(path_.c_str());
        }
    }
    // Creates it under a name no file has yet; false with errno set when the folder takes none.
    bool create(const fs::path& target) {
        std::random_device seed;
        std::mt19937 rng(seed());
        for (int attempt = 0; attempt < 100; ++attempt) {
            fs::path candidate = target;
            candidate += ".tmp" + std::to_string(rng() % 1000000);
            // Permissions as any new file of the user's; a replaced file's follow below.
            const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                path_ = candidate;
                file_ = std::make_unique<OpenFile>(fd);
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }
    int fd() const { return file_->get(); }
    bool close() { return file_->close(); }
    // Renames it over `target`; from then on it is the target and no longer removed.
    bool commit(const fs::path& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0) return false;
        path_.clear();
        return true;
    }

  private:
    fs::path path_;
    std::unique_ptr<OpenFile> file_;
};

// Collects the pieces into blocks, so that content made in many small pieces costs few system
// calls, and remembers the first failure: after it nothing more is written.
class BlockWriter {
  public:
    BlockWriter(int fd, const DiskCalls& calls) : fd_(fd), calls_(calls) { block_.reserve(kBlock); }
    bool add(std::string_view piece) {
        if (error_) return false;
        if (block_.size() + piece.size() > kBlock && !flush()) return false;
        if (piece.size() >= kBlock) return writeAll(piece);
        block_.append(piece);
        return true;
    }
    bool flush() {
        if (error_) return false;
        const bool ok = writeAll(block_);
        block_.clear();
        return ok;
    }
    int error() const { return error_; }
    void fail(int error) { error_ = error ? error : EIO; }

  private:
    static constexpr std::size_t kBlock = 1 << 16;
    bool writeAll(std::string_view bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            errno = 0;
            const long wrote = calls_.write(fd_, bytes.data() + done, bytes.size() - done);
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote <= 0) {
                // A write of nothing at all means the disk takes no more.
                fail(wrote == 0 ? ENOSPC : errno);
                return false;
            }
            done += static_cast<std::size_t>(wrote);
        }
        return true;
    }
    int fd_;
    const DiskCalls& calls_;
    std::string block_;
    int error_ = 0;
};

Text writeFailure(int error) {
    switch (error) {
        case ENOSPC:
            return texts::kDiskFull;
        case EDQUOT:
            return texts::kQuotaExceeded;
        case EROFS:
            return texts::kDiskReadOnly;
        default:
            return texts::kCannotWrite;
    }
}

Text createFailure(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return texts::kFolderMissing;
        case ENOSPC:
        case EDQUOT:
        case EROFS:
            return writeFailure(error);
        default:
            return texts::kCannotCreate;
    }
}

// The rename is only lasting once the folder that holds the new entry is on the disk too. Some
// file systems cannot sync a folder; the content itself is already safe, so that is no failure.
void syncFolder(const fs::path& file, const DiskCalls& calls) {
    OpenFile folder(::open(file.parent_path().empty() ? "." : file.parent_path().c_str(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen()) calls.sync(folder.get());
}

}  // namespace

Failure writeFileAtomically(const fs::path& target, std::string_view bytes) {
    return writeFileAtomically(target, [bytes](const WriteBytes& write) { return write(bytes); });
}

Failure writeFileAtomically(const fs::path& target, const MakeContent& make) {
    return writeFileAtomically(target, make, DiskCalls::system());
}

Failure writeFileAtomically(const fs::path& requested, const MakeContent& make,
                            const DiskCalls& calls) {
    std::error_code ec;
    // Through a symbolic link, the file it names is the one replaced; the link stays.
    fs::path target = requested;
    if (fs::is_symlink(fs::symlink_status(requested, ec))) {
        const fs::path real = fs::weakly_canonical(requested, ec);
        if (!ec) target = real;
    }
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno == ENOTDIR) return texts::kFolderMissing;
    if (exists) {
        if (S_ISDIR(old.st_mode)) return texts::kTargetIsFolder;
        // Renaming over a device or a pipe would put a plain file where the system expects
        // something else entirely.
        if (!S_ISREG(old.st_mode)) return texts::kTargetNotAFile;
    }

    // Never written in place: a failure half way, or the power going, would leave a mixture of
    // old and new where the old file was.
    NewFile temp;
    if (!temp.create(target)) return createFailure(errno);
    // A write-protected file stays as it is, as it would for a program that opened it to write.
    if (exists && !OpenFile(::open(target.c_str(), O_WRONLY | O_CLOEXEC)).isOpen())
        return errno == EROFS ? texts::kDiskReadOnly : texts::kFileReadOnly;
    if (exists) {
        // The replaced file's owner and permissions go over to its successor; where they cannot
        // (a file system without them, a file of another user), the content still matters more.
        (void)::fchown(temp.fd(), old.st_uid, old.st_gid);
        (void)::fchmod(temp.fd(), old.st_mode & 07777);
    }
    BlockWriter writer(temp.fd(), calls);
    const bool made = make([&writer](std::string_view piece) { return writer.add(piece); });
    if (writer.error() != 0) return writeFailure(writer.error());
    if (!made) return texts::kContentIncomplete;
    if (!writer.flush()) return writeFailure(writer.error());
    errno = 0;
    if (calls.sync(temp.fd()) != 0) return writeFailure(errno);
    // Some file systems report a delayed write only on closing.
    if (!temp.close()) return writeFailure(errno);
    if (!temp.commit(target)) return writeFailure(errno);
    syncFolder(target, calls);
    return std::nullopt;
}

}  // namespace moyan
