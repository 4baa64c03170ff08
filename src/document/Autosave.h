// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "document/Document.h"

namespace moyan {

// Keeps a copy of the drawing in one file while the program runs, so that a crash loses little.
// The drawing's thread takes a snapshot (cheap: the picture and the record are shared, not
// copied) and a thread of its own writes it, through a temporary file renamed into place, so
// the file is always a whole drawing: the one before or the one after.
class Autosave {
  public:
    // `written` (may be empty) is called on the writing thread after each file written, with
    // the position of the drawing it holds.
    explicit Autosave(std::string path, std::function<void(std::uint64_t position)> written = {});
    ~Autosave();
    Autosave(const Autosave&) = delete;
    Autosave& operator=(const Autosave&) = delete;

    const std::string& path() const { return path_; }

    // Hands the drawing as it now stands to the writer, unless its moment was handed over
    // already. A snapshot not yet written is replaced by the newer one.
    void offer(Document& doc);
    // Whether the drawing's moment differs from the last one handed over.
    bool behind(const Document& doc) const { return !offered_ || *offered_ != doc.position(); }
    // Waits until what was handed over is written.
    void waitUntilWritten();
    // Stops writing and removes the file: the program ends in order, or the user left the
    // drawing without saving it.
    void discard();

  private:
    void run();

    std::string path_;
    std::function<void(std::uint64_t)> written_;
    std::optional<std::uint64_t> offered_;

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<Document::Snapshot> pending_;
    std::uint64_t pendingPosition_ = 0;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace moyan
