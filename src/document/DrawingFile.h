// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "canvas/Canvas.h"
#include "model/DrawingState.h"
#include "model/Settings.h"
#include "model/Text.h"
#include "record/PictureRecord.h"

namespace moyan {

// The version of the drawing file this program writes, and the newest it reads.
inline constexpr int kDrawingFileVersion = 1;
// SQLite's application id of a drawing file: "MoYa".
inline constexpr int kDrawingApplicationId = 0x4D6F5961;

// Everything a drawing file holds: enough to go on drawing as if the program had never closed.
struct DrawingContents {
    DrawingState state;
    ProgramSettings settings;
    CanvasProperties canvas;
    PictureRecord record;
    PicturePixels pixels;
    // An autosave's: the file the drawing belonged to when it was written (empty for none).
    std::string belongsTo;
};

// Writes the drawing to `path` (exactly that name), replacing an existing file only once the new
// one is complete. `canvas` must keep its picture (see SurfaceSnapshot::pixels). Returns why it
// could not (to be translated where it is shown), or nothing when the file was written.
std::optional<Text> writeDrawingFile(const std::string& path, const DrawingState& state,
                                     const ProgramSettings& settings, const CanvasSnapshot& canvas,
                                     const std::string& belongsTo = {});

// Reads a drawing file. Every file is untrusted: anything that is not a whole, consistent drawing
// of a version this program knows gives the reason instead, to be translated where it is shown.
std::variant<DrawingContents, Message> readDrawingFile(const std::string& path);

// The same, from bytes in memory (the fuzzer's way in).
std::variant<DrawingContents, Message> readDrawingBytes(const void* data, std::size_t size);

}  // namespace moyan
