// SPDX-License-Identifier: GPL-3.0-or-later
// The data-file item reader and both commands that load a data file: whatever a file holds, the
// reader either gives count × fields finite numbers or says where the file goes wrong, and the
// commands keep the figure finite and within its capacity.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzChecks.h"
#include "document/CommandContext.h"
#include "support/ScriptedDialogs.h"
#include "survey/DataFiles.h"
#include "survey/ItemReader.h"
#include "survey/NodeElevation.h"
#include "survey/PolygonFile.h"
#include "survey/SurveyTexts.h"

namespace {

using namespace moyan;
using fuzz::check;

// The bytes as a file the commands can open by name, kept in memory.
class MemoryFile {
  public:
    // The descriptor stays open as long as the object lives, and path() names it through /proc, so
    // a command can open the bytes by name without a file on disk; a short write fails the check.
    explicit MemoryFile(std::string_view bytes) : fd_(::memfd_create("moyan-fuzz", 0)) {
        check(fd_ >= 0, "memfd_create");
        check(::write(fd_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()),
              "write to memory file");
    }
    ~MemoryFile() { ::close(fd_); }
    std::string path() const { return "/proc/self/fd/" + std::to_string(fd_); }

  private:
    int fd_;
};

// One folder for the process, named by its pid and under /dev/shm when that exists, made on the
// first call and reused by every later one.
const std::filesystem::path& scratchFolder() {
    // Never destroyed, so that the clean-up at exit still has it.
    static const auto* dir = [] {
        auto* d = new std::filesystem::path(std::filesystem::exists("/dev/shm")
                                                ? std::filesystem::path("/dev/shm")
                                                : std::filesystem::temp_directory_path());
        *d /= "moyan-fuzz-" + std::to_string(::getpid());
        std::filesystem::create_directories(*d);
        return d;
    }();
    // The exit handler is registered once, through the static initialiser; the error_code overload
    // keeps a failed removal at exit from throwing.
    static const bool cleanUp = [] {
        // libFuzzer ends a timed run through exit().
        return std::atexit([] {
                   std::error_code ec;
                   std::filesystem::remove_all(*dir, ec);
               }) == 0;
    }();
    (void)cleanUp;
    return *dir;
}

void checkMessages(const testing::ScriptedDialogs& dialogs) {
    for (const auto& m : dialogs.messages()) check(fuzz::validUtf8(m), "message is valid text", m);
}

// Either the reader reports a problem and gives no values at all, or it gives between 1 and
// maxCount records of exactly `fields` finite values each.
void readRecords(std::string_view text, int fields, int maxCount) {
    const DataRecords r = readDataRecords(text, fields, maxCount);
    if (r.problem) {
        check(r.count == 0 && r.values.empty(), "a broken file gives nothing");
        check(r.problem->item >= 1 && r.problem->line >= 1, "problem item and line count from 1");
        check(fuzz::validUtf8(describeItemProblem(*r.problem, maxCount)),
              "the problem message is valid text");
        return;
    }
    check(r.count >= 1 && r.count <= maxCount, "count within 1..maxCount");
    check(r.values.size() == static_cast<std::size_t>(r.count) * fields, "count × fields values");
    for (float v : r.values) check(std::isfinite(v), "finite values");
}

// Whatever the file holds, the figure ends closed and holds as many points as the reader finds
// with two fields per item; a broken file, which reads as a count of 0, leaves it empty and adds a
// second message.
void loadPolygon(std::string_view text) {
    DrawingState state;
    fuzz::CheckingCanvas canvas;
    testing::ScriptedDialogs dialogs;
    ProgramSettings settings;
    CommandContext ctx{state, canvas, dialogs, settings};
    const MemoryFile file(text);
    dialogs.files = {file.path()};
    loadPolygonFile(ctx);
    fuzz::checkState(state);
    check(state.figureClosed, "the polygon is closed");
    const DataRecords r = readDataRecords(text, 2, kListCapacity);
    check(state.figureCount == r.count, "the figure holds what the file held");
    check(dialogs.messages().size() == (r.problem ? 2u : 1u), "a broken file gets one message");
    checkMessages(dialogs);
}

// The dialogs answer the open box with the memory file, then the save box with the scratch target,
// or with a cancel when save is false.
void computeNodes(std::string_view text, bool save) {
    DrawingState state;
    fuzz::CheckingCanvas canvas;
    testing::ScriptedDialogs dialogs;
    ProgramSettings settings;
    CommandContext ctx{state, canvas, dialogs, settings};
    const MemoryFile file(text);
    const auto target = scratchFolder() / "nodes.txt";
    // Removing an earlier result first means the existence checks below see only what this run
    // wrote.
    std::filesystem::remove(target);
    dialogs.files = {file.path(), save ? std::optional(target.string()) : std::nullopt};
    computeNodeElevations(ctx);
    fuzz::checkState(state);
    checkMessages(dialogs);
    const DataRecords r = readDataRecords(text, 3, kMostSurveyPoints);
    // A computation counts as done only when the last message shown is the nodes-computed text.
    const bool computed =
        !dialogs.messages().empty() && dialogs.messages().back() == texts::kNodesComputed.source;
    if (r.problem) check(!computed, "nothing is computed from a broken file");
    if (!computed || !save) {
        check(!std::filesystem::exists(target), "no result file without a result");
        return;
    }
    // The result: two headings and the points, two headings and the 100 nodes, CR LF each.
    const auto bytes = readWholeFile(target);
    check(bytes.has_value(), "the result file was written");
    std::size_t lines = 0;
    // Each CR LF pair counts as one line; with three points the file must hold 107 of them.
    for (std::size_t p = 0; (p = bytes->find("\r\n", p)) != std::string::npos; p += 2) ++lines;
    check(lines == static_cast<std::size_t>(r.count) + 104, "n + 104 lines");
}

}  // namespace

// The first byte selects the case and, for the reader case, its parameters; the rest is the file
// text. For example 0x5C gives case 0, four fields from (0x5C >> 2) % 4 = 3, and a maxCount of 1
// from (0x5C >> 4) % 5 = 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Empty input has no selector byte, so it is skipped.
    if (size < 1) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    static constexpr int kMaxCounts[] = {1, 3, 101, kListCapacity, kMostSurveyPoints};
    switch (data[0] % 4) {
        case 0:
            readRecords(text, 1 + (data[0] >> 2) % 4, kMaxCounts[(data[0] >> 4) % 5]);
            break;
        case 1:
            loadPolygon(text);
            break;
        case 2:
            computeNodes(text, false);
            break;
        case 3:
            computeNodes(text, true);
            break;
    }
    return 0;
}
