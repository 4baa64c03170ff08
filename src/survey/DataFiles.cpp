#include "survey/DataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "survey/ItemReader.h"
#include "survey/SurveyTexts.h"

namespace moyan {

namespace fs = std::filesystem;

fs::path pathFromUtf8(std::string_view utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

namespace {

// Closes the file it holds on every way out.
class OpenFile {
  public:
    explicit OpenFile(int fd = -1) : fd_(fd) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    void reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // Closes now, for the error a delayed write may still report.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

ReadFailure failureOf(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return ReadFailure::NotFound;
        case EACCES:
        case EPERM:
            return ReadFailure::NoPermission;
        default:
            return ReadFailure::ReadError;
    }
}

}  // namespace

WholeFile readWholeFileOrWhy(const fs::path& path) {
    auto failed = [](ReadFailure why) { return WholeFile{std::nullopt, why}; };
    // Not blocking: a pipe would otherwise wait for a writer before it could be turned down.
    OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.isOpen()) return failed(errno == EISDIR ? ReadFailure::NotAFile : failureOf(errno));
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return failed(ReadFailure::ReadError);
    // A directory opens but reads as nothing, and a device may never end.
    if (!S_ISREG(info.st_mode)) return failed(ReadFailure::NotAFile);
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxDataFileBytes)
        return failed(ReadFailure::TooLarge);
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    for (;;) {
        // One byte beyond the size seen, to notice a file that grew meanwhile.
        if (done == bytes.size()) {
            if (bytes.size() > kMaxDataFileBytes) return failed(ReadFailure::TooLarge);
            bytes.resize(bytes.size() + 4096);
        }
        const ssize_t got = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return failed(ReadFailure::ReadError);
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    if (done > kMaxDataFileBytes) return failed(ReadFailure::TooLarge);
    bytes.resize(done);
    return WholeFile{std::move(bytes), ReadFailure::ReadError};
}

std::optional<std::string> readWholeFile(const fs::path& path) {
    return readWholeFileOrWhy(path).bytes;
}

std::string describeReadFailure(ReadFailure failure, std::string_view path) {
    const char* reason = texts::kReadErrorReason;
    switch (failure) {
        case ReadFailure::NotFound:
            reason = texts::kNotFoundReason;
            break;
        case ReadFailure::NotAFile:
            reason = texts::kNotAFileReason;
            break;
        case ReadFailure::TooLarge:
            reason = texts::kTooLargeReason;
            break;
        case ReadFailure::NoPermission:
            reason = texts::kNoPermissionReason;
            break;
        case ReadFailure::ReadError:
            break;
    }
    return std::string(texts::kCannotOpenPrefix) + std::string(path) + texts::kCannotOpenSuffix +
           reason;
}

namespace {

bool writeAll(int fd, std::string_view bytes, const WriteSome& writeSome) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const long wrote = writeSome(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// A new, empty file beside `target`, under a name no file has yet. Its path is empty, and errno
// says why, when the folder takes no new file.
struct NewFile {
    fs::path path;
    OpenFile file;
};

bool createBeside(const fs::path& target, NewFile& out) {
    std::random_device seed;
    std::mt19937 rng(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = target;
        candidate += ".tmp" + std::to_string(rng() % 1000000);
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            out.path = candidate;
            out.file.reset(fd);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

// The rename is only lasting once the folder that holds the new entry is on the disk too. Some
// file systems cannot sync a folder; the content itself is already safe, so that is no failure.
void syncFolder(const fs::path& file) {
    OpenFile folder(::open(file.parent_path().empty() ? "." : file.parent_path().c_str(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen()) ::fsync(folder.get());
}

// For a folder that takes no new file: overwrites the target itself, but only once the space for
// every byte is reserved, so that a full disk can no longer cut the content short. Where the
// file system cannot reserve space, nothing is written.
bool overwriteInPlace(const fs::path& target, std::string_view bytes, const WriteSome& writeSome) {
    OpenFile file(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
    if (!file.isOpen()) return false;
    if (!bytes.empty() &&
        ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0)
        return false;
    return writeAll(file.get(), bytes, writeSome) &&
           ::ftruncate(file.get(), static_cast<off_t>(bytes.size())) == 0 &&
           ::fsync(file.get()) == 0 && file.close();
}

}  // namespace

bool replaceFileContents(const fs::path& target, std::string_view bytes) {
    return replaceFileContents(target, bytes, [](int fd, const char* data, std::size_t size) {
        return static_cast<long>(::write(fd, data, size));
    });
}

bool replaceFileContents(const fs::path& requested, std::string_view bytes,
                         const WriteSome& writeSome) {
    std::error_code ec;
    // Through a symbolic link, the file it names is the one replaced; the link stays.
    fs::path target = requested;
    if (fs::is_symlink(fs::symlink_status(requested, ec))) {
        const fs::path real = fs::weakly_canonical(requested, ec);
        if (!ec) target = real;
    }
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        // Renaming over a device or a folder would replace what is no data file.
        if (!S_ISREG(old.st_mode)) return false;
        // A write-protected file stays as it is, as it would for a program that opened it to
        // write.
        if (!OpenFile(::open(target.c_str(), O_WRONLY | O_CLOEXEC)).isOpen()) return false;
    }

    NewFile temp;
    if (!createBeside(target, temp)) {
        const int why = errno;
        // A folder that takes no new entries may still let its files be written.
        const bool folderRefuses = why == EACCES || why == EPERM || why == ENOSPC || why == EDQUOT;
        return exists && folderRefuses && overwriteInPlace(target, bytes, writeSome);
    }
    const int fd = temp.file.get();
    // The replaced file's permissions go over to its successor; where they cannot (a file system
    // without them), the content still matters more.
    if (exists) (void)::fchmod(fd, old.st_mode & 07777);
    const bool written = writeAll(fd, bytes, writeSome) && ::fsync(fd) == 0 && temp.file.close();
    if (!written || ::rename(temp.path.c_str(), target.c_str()) != 0) {
        ::unlink(temp.path.c_str());
        return false;
    }
    syncFolder(target);
    return true;
}

std::optional<std::vector<float>> loadDataFile(Dialogs& dialogs, std::string_view path, int fields,
                                               int maxCount, std::string_view consequence) {
    const WholeFile file = readWholeFileOrWhy(pathFromUtf8(path));
    if (!file.bytes) {
        dialogs.messageBox(describeReadFailure(file.failure, path) + "\r\n" +
                           std::string(consequence));
        return std::nullopt;
    }
    DataRecords records = readDataRecords(*file.bytes, fields, maxCount);
    if (records.problem) {
        dialogs.messageBox(describeItemProblem(*records.problem, maxCount) + "\r\n" +
                           std::string(consequence));
        return std::nullopt;
    }
    return std::move(records.values);
}

}  // namespace moyan
