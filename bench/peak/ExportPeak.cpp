// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory of one SVG or PDF export of the 10 000 x 360 circular array, in a fresh process:
//   export_peak svg|pdf|qt-svg|qt-pdf <file>
// builds the record, hands the memory the building freed back to the system, starts the
// kernel's high-water mark afresh, exports, and prints the record's size, the resident memory
// before the export and the highest during it (from /proc/self/status), all in MiB.
#include <malloc.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "../ArrayDrawing.h"
#include "../LegacyPictureExport.h"
#include "render/PictureExport.h"

namespace {

double statusMiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::strlen(field))) / 1024.0;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: export_peak svg|pdf|qt-svg|qt-pdf <file>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    using namespace moyan;
    const PictureRecord& record = bench::circularArrayRecord();
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = statusMiB("VmRSS:");
    const std::string kind = argv[1];
    const QString path = QString::fromLocal8Bit(argv[2]);
    std::optional<std::string> failed;
    if (kind == "svg")
        failed = writeSvg(record, path);
    else if (kind == "pdf")
        failed = writePdf(record, path);
    else if (kind == "qt-svg")
        failed = bench::writeSvgThroughQt(record, path);
    else if (kind == "qt-pdf")
        failed = bench::writePdfThroughQt(record, path);
    else
        return 2;
    if (failed) {
        std::fprintf(stderr, "%s\n", failed->c_str());
        return 1;
    }
    std::printf("%s record %.1f MiB, resident before %.1f MiB, peak during export %.1f MiB\n",
                kind.c_str(), record.bytes() / 1048576.0, before, statusMiB("VmHWM:"));
    return 0;
}
