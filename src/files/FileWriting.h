// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/Text.h"

namespace moyan {

// A path as the file dialogs give it: UTF-8 text.
std::filesystem::path pathFromUtf8(std::string_view utf8);

// Takes the next piece of a file's content. False once writing has failed: the file will not be
// written, whatever follows, and the rest of the content need not be made.
using WriteBytes = std::function<bool(std::string_view piece)>;

// Makes a file's content and hands it to `write` piece by piece. False when it stops short
// (it could not go on, or the user cancelled): the file is then not written.
using MakeContent = std::function<bool(const WriteBytes& write)>;

// The system calls that put a file's content on the disk. Tests put in ones that fail part way
// or note what was synced.
struct DiskCalls {
    // Writes some of `size` bytes and says how many, or -1 with errno set, as ::write does.
    std::function<long(int fd, const char* data, std::size_t size)> write;
    // As ::fsync.
    std::function<int(int fd)> sync;
    static DiskCalls system();
};

// Every file the program writes is written here, so that a failure neither leaves half a file
// nor harms the file it would replace. The content goes to a new file beside the target; every
// write, the flush to the disk and the close are checked, and only a complete file is renamed
// into place, after which the folder is synced too so the rename lasts. On any failure the new
// file is removed and the target stays byte for byte as it was. A replaced file keeps its
// permissions; through a symbolic link the linked file is replaced. A target that is no regular
// file (a folder, a device, a pipe), a write-protected one and one in a folder that takes no new
// file are refused untouched.
//
// Returns why the file was not written (texts in FileTexts.h), for whoever shows it to translate,
// or nothing once the complete file is on the disk.
std::optional<Text> writeFileAtomically(const std::filesystem::path& target,
                                        std::string_view bytes);
std::optional<Text> writeFileAtomically(const std::filesystem::path& target,
                                        const MakeContent& make);
std::optional<Text> writeFileAtomically(const std::filesystem::path& target,
                                        const MakeContent& make, const DiskCalls& calls);

}  // namespace moyan
