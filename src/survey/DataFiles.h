#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/Dialogs.h"

namespace moyan {

// A path as the file dialogs give it: UTF-8 text.
std::filesystem::path pathFromUtf8(std::string_view utf8);

// The largest data file read: far beyond the most points a file may hold, and small enough that
// a huge file chosen by mistake cannot exhaust the memory.
constexpr std::uintmax_t kMaxDataFileBytes = 64u << 20;

// The whole content of a regular file; nullopt when it cannot be opened or read, is not a
// regular file (a folder, a device) or is larger than kMaxDataFileBytes.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Writes `bytes` to a new file beside `target` and renames it into place, so that a failure
// neither leaves a half-written file nor destroys the one it would have replaced. A replaced
// file's permissions are kept; through a symbolic link the linked file is replaced. A
// write-protected target is refused. Where the folder takes no new file but the target may be
// written, it is written in place. False, with the target untouched, when anything fails.
bool replaceFileContents(const std::filesystem::path& target, std::string_view bytes);

// Reads the data file at `path` (UTF-8) as a count and records of `fields` numbers. When the
// file cannot be opened or breaks the item syntax, a message box says what is wrong and where,
// followed by `consequence`, and the result is nullopt.
std::optional<std::vector<float>> loadDataFile(Dialogs& dialogs, std::string_view path, int fields,
                                               int maxCount, std::string_view consequence);

}  // namespace moyan
