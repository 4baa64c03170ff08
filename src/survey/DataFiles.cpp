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
    if (fs::is_directory(path, ec)) return std::nullopt;  // a directory opens, but reads as nothing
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

}  // namespace

bool replaceFileContents(const fs::path& target, std::string_view bytes) {
    const auto temp = freshSiblingPath(target);
    if (!temp) return false;
    std::error_code ec;
    {
        std::ofstream out(*temp, std::ios::binary | std::ios::trunc);
        if (out) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            out.close();
        }
        if (!out) {
            fs::remove(*temp, ec);
            return false;
        }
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
