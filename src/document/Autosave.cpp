// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Autosave.h"

#include <unistd.h>

#include "document/DrawingFile.h"

namespace moyan {

// thread_ is the last member declared, so the writer starts only after path_, written_, the mutex,
// the condition variables and the flags are built.
Autosave::Autosave(std::string path, std::function<void(std::uint64_t)> written)
    : path_(std::move(path)), written_(std::move(written)), thread_([this] { run(); }) {}

// stopping_ is set under the lock, so run sees it when it wakes. A write already under way
// finishes first, and join waits for it. A snapshot still pending is dropped unwritten, because
// run breaks before taking it.
Autosave::~Autosave() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

// offered_ is read and set only on the calling thread, outside the lock. The snapshot is taken
// before locking, so the writer is not held up while it is made. Once stopping, nothing is queued.
void Autosave::offer(Document& doc) {
    if (!behind(doc)) return;
    offered_ = doc.position();
    Document::Snapshot snapshot = doc.snapshotForWriting();
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        // A snapshot it replaces is let go of here, unwritten.
        pending_ = std::move(snapshot);
        pendingPosition_ = *offered_;
    }
    wake_.notify_all();
}

// Also returns at once when stopping, even with a snapshot still pending.
void Autosave::waitUntilWritten() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return (!pending_ && !writing_) || stopping_; });
}

// Waits for a write in progress to end before the file is removed, so that write cannot put the
// file back afterwards. Dropping pending_ and setting stopping_ make sure no further write starts.
void Autosave::discard() {
    {
        std::unique_lock lock(mutex_);
        stopping_ = true;
        pending_.reset();
        idle_.wait(lock, [this] { return !writing_; });
    }
    wake_.notify_all();
    ::unlink(path_.c_str());
}

// Takes the snapshot out under the lock and writes with the lock released, so offer can queue a
// newer one meanwhile. writing_ lets waitUntilWritten and discard tell an empty queue from a write
// still running. written_ is called only when writeDrawingFile returns no failure text.
void Autosave::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (stopping_) break;
        Document::Snapshot s = std::move(*pending_);
        pending_.reset();
        const std::uint64_t position = pendingPosition_;
        writing_ = true;
        lock.unlock();
        const bool ok = !writeDrawingFile(path_, s.state, s.settings, s.canvas, s.belongsTo);
        if (ok && written_) written_(position);
        lock.lock();
        writing_ = false;
        idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace moyan
