// SPDX-License-Identifier: GPL-3.0-or-later
#include "survey/DataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/OpenFile.h"
#include "survey/ItemReader.h"
#include "survey/SurveyTexts.h"

namespace moyan {

namespace fs = std::filesystem;

namespace {

// Maps an open() error to a reason: ENOTDIR, for example, is returned when a part of the path is a
// file.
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
    // EISDIR is checked first because failureOf would otherwise report it as a read error.
    if (!file.isOpen()) return failed(errno == EISDIR ? ReadFailure::NotAFile : failureOf(errno));
    struct stat info {};
    // fstat works on the opened descriptor, so the type and size checks apply to the file that is
    // actually read.
    if (::fstat(file.get(), &info) != 0) return failed(ReadFailure::ReadError);
    // A directory opens but reads as nothing, and a device may never end.
    if (!S_ISREG(info.st_mode)) return failed(ReadFailure::NotAFile);
    // A file that is too large is turned down before any memory is taken for it.
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxDataFileBytes)
        return failed(ReadFailure::TooLarge);
    // A byte of room beyond the size seen, so the read that finds the end needs no more room.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t done = 0;
    for (;;) {
        // One byte beyond the size seen, to notice a file that grew meanwhile.
        if (done == bytes.size()) {
            if (bytes.size() > kMaxDataFileBytes) return failed(ReadFailure::TooLarge);
            bytes.resize(bytes.size() + 4096);
        }
        const ssize_t got = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        // A read cut short by a signal is repeated.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return failed(ReadFailure::ReadError);
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    // Growth can pass the limit by up to 4096 bytes before the loop sees it, so the size is
    // checked again here.
    if (done > kMaxDataFileBytes) return failed(ReadFailure::TooLarge);
    bytes.resize(done);
    // The failure field is ignored when bytes are present; ReadError is only its default.
    return WholeFile{std::move(bytes), ReadFailure::ReadError};
}

std::optional<std::string> readWholeFile(const fs::path& path) {
    // The reason is dropped; callers that need it use readWholeFileOrWhy.
    return readWholeFileOrWhy(path).bytes;
}

std::string describeReadFailure(const Dialogs& dialogs, ReadFailure failure,
                                std::string_view path) {
    // ReadError keeps the general reason, so that case only breaks.
    Text reason = texts::kReadErrorReason;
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
    return dialogs.compose(texts::kCannotOpen, {std::string(path), dialogs.text(reason)});
}

std::optional<std::vector<float>> loadDataFile(Dialogs& dialogs, std::string_view path, int fields,
                                               int maxCount, Text consequence) {
    // The UTF-8 path is converted before opening, while the message shows it as given.
    const WholeFile file = readWholeFileOrWhy(pathFromUtf8(path));
    if (!file.bytes) {
        // The reason and the consequence are placed on separate lines with "\r\n".
        dialogs.messageBox(describeReadFailure(dialogs, file.failure, path) + "\r\n" +
                           dialogs.text(consequence));
        return std::nullopt;
    }
    // The file has been read but its count and records can still be wrong; records.problem says
    // which item fails.
    DataRecords records = readDataRecords(*file.bytes, fields, maxCount);
    if (records.problem) {
        dialogs.messageBox(dialogs.message(itemProblemMessage(*records.problem, maxCount)) +
                           "\r\n" + dialogs.text(consequence));
        return std::nullopt;
    }
    return std::move(records.values);
}

}  // namespace moyan
