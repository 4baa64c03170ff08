#include "survey/DataFiles.h"

#include <fstream>
#include <random>
#include <sstream>

#include "survey/ItemReader.h"
#include "survey/SurveyTexts.h"

namespace moyan {

namespace fs = std::filesystem;

fs::path pathFromUtf8(std::string_view utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::optional<std::string> readWholeFile(const fs::path& path) {
    std::error_code ec;
    // A directory opens but reads as nothing, and a device may never end.
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > kMaxDataFileBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(content).str();
}

namespace {

// A name beside `target` that no file has yet.
std::optional<fs::path> freshSiblingPath(const fs::path& target) {
    std::random_device seed;
    std::mt19937 rng(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = target;
        candidate += ".tmp" + std::to_string(rng() % 1000000);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    }
    return std::nullopt;
}

bool writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
    }
    return static_cast<bool>(out);
}

}  // namespace

bool replaceFileContents(const fs::path& requested, std::string_view bytes) {
    std::error_code ec;
    // Through a symbolic link, the file it names is the one replaced; the link stays.
    fs::path target = requested;
    if (fs::is_symlink(fs::symlink_status(requested, ec))) {
        const fs::path real = fs::weakly_canonical(requested, ec);
        if (!ec) target = real;
    }
    const bool exists = fs::exists(target, ec);
    // A write-protected file stays as it is, as it would for a program that opened it to write.
    if (exists && !std::ofstream(target, std::ios::binary | std::ios::app)) return false;
    const auto temp = freshSiblingPath(target);
    if (!temp || !writeFile(*temp, bytes)) {
        if (temp) fs::remove(*temp, ec);
        // A folder that takes no new files may still let its files be written in place.
        return exists && writeFile(target, bytes);
    }
    const fs::file_status old = fs::status(target, ec);
    if (fs::is_regular_file(old)) fs::permissions(*temp, old.permissions(), ec);
    fs::rename(*temp, target, ec);
    if (ec) {
        fs::remove(*temp, ec);
        return false;
    }
    return true;
}

std::optional<std::vector<float>> loadDataFile(Dialogs& dialogs, std::string_view path, int fields,
                                               int maxCount, std::string_view consequence) {
    const auto text = readWholeFile(pathFromUtf8(path));
    if (!text) {
        dialogs.messageBox(std::string(texts::kCannotOpenPrefix) + std::string(path) +
                           texts::kCannotOpenSuffix + "\r\n" + std::string(consequence));
        return std::nullopt;
    }
    DataRecords records = readDataRecords(*text, fields, maxCount);
    if (records.problem) {
        dialogs.messageBox(describeItemProblem(*records.problem, maxCount) + "\r\n" +
                           std::string(consequence));
        return std::nullopt;
    }
    return std::move(records.values);
}

}  // namespace moyan
