// SPDX-License-Identifier: GPL-3.0-or-later
// SVG and PDF export of the 10 000-vertex figure turned into 360 copies by the circular array
// (3.6 million segments in 360 polylines), through the program's streaming writers
// ("/streaming") and, as the baseline, through QSvgGenerator and QPdfWriter as before
// ("/through_qt"). Both write through the program's one file writer to a temporary file; the
// file's size is a counter. Peak memory is measured apart, in a fresh process for each writer
// (bench/peak/ExportPeak.cpp), since a benchmark process keeps what earlier runs took.
//
//   QT_QPA_PLATFORM=offscreen scripts/bench.sh 7 --benchmark_filter=ExportArray360x10000
//   for k in svg pdf qt-svg qt-pdf; do build/bench/export_peak $k /tmp/picture; done
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QString>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ArrayDrawing.h"
#include "BenchSupport.h"
#include "LegacyPictureExport.h"
#include "render/PictureExport.h"

namespace {

using namespace moyan;

std::filesystem::path tempFile(const char* extension) {
    return std::filesystem::temp_directory_path() /
           ("moyan-export-bench-" + std::to_string(::getpid()) + extension);
}

template <class Write>
void runExport(benchmark::State& st, const char* extension, Write write) {
    const PictureRecord& record = bench::circularArrayRecord();
    const std::filesystem::path file = tempFile(extension);
    const QString path = QString::fromStdString(file.string());
    for (auto _ : st)
        if (write(record, path)) std::abort();
    st.counters["segments"] = static_cast<double>(record.operationCount());
    st.counters["record_bytes"] = static_cast<double>(record.bytes());
    st.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove(file);
}

void BM_SvgStreaming(benchmark::State& st) {
    runExport(st, ".svg", [](const PictureRecord& r, const QString& p) { return writeSvg(r, p); });
}
void BM_SvgThroughQt(benchmark::State& st) { runExport(st, ".svg", &bench::writeSvgThroughQt); }
void BM_PdfStreaming(benchmark::State& st) {
    runExport(st, ".pdf", [](const PictureRecord& r, const QString& p) { return writePdf(r, p); });
}
void BM_PdfThroughQt(benchmark::State& st) { runExport(st, ".pdf", &bench::writePdfThroughQt); }

BENCHMARK(BM_SvgStreaming)->Name("SvgExportArray360x10000/streaming")->Apply([](auto* b) {
    bench::timed(b);
});
BENCHMARK(BM_SvgThroughQt)->Name("SvgExportArray360x10000/through_qt")->Apply([](auto* b) {
    bench::timed(b);
});
BENCHMARK(BM_PdfStreaming)->Name("PdfExportArray360x10000/streaming")->Apply([](auto* b) {
    bench::timed(b);
});
BENCHMARK(BM_PdfThroughQt)->Name("PdfExportArray360x10000/through_qt")->Apply([](auto* b) {
    bench::timed(b);
});

}  // namespace
