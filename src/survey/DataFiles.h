// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/Dialogs.h"
#include "files/FileWriting.h"

namespace moyan {

// The largest data file read: far beyond the most points a file may hold, and small enough that
// a huge file chosen by mistake cannot exhaust the memory.
constexpr std::uintmax_t kMaxDataFileBytes = 64u << 20;

// Why a file could not be read.
enum class ReadFailure {
    NotFound,      // no such file (or a folder on the way is missing)
    NotAFile,      // a folder, a device, a pipe: nothing a data file can be
    TooLarge,      // more than kMaxDataFileBytes
    NoPermission,  // the file or a folder on the way may not be read
    ReadError,     // opened, but reading failed
};

// The whole content of a regular file, or why there is none.
struct WholeFile {
    std::optional<std::string> bytes;
    ReadFailure failure = ReadFailure::ReadError;  // when bytes is empty
};
WholeFile readWholeFileOrWhy(const std::filesystem::path& path);

// The whole content of a regular file; nullopt when it cannot be opened or read, is not a
// regular file (a folder, a device) or is larger than kMaxDataFileBytes.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// The message for a file that could not be read, the path and the reason, in the words
// `dialogs` gives.
std::string describeReadFailure(const Dialogs& dialogs, ReadFailure failure, std::string_view path);

// Reads the data file at `path` (UTF-8) as a count and records of `fields` numbers. When the
// file cannot be opened or breaks the item syntax, a message box says what is wrong (why it
// cannot be opened, or which item is wrong and where), followed by `consequence`, and the result
// is nullopt.
std::optional<std::vector<float>> loadDataFile(Dialogs& dialogs, std::string_view path, int fields,
                                               int maxCount, Text consequence);

}  // namespace moyan
