// SPDX-License-Identifier: GPL-3.0-or-later
// DXF export and opening of the 10 000-vertex figure turned into 360 copies by the circular
// array (3.6 million segments in 360 polylines).
//
// Export: the record written as DXF to a temporary file through the program's writer, with the
// file's size and the heap the writer takes beyond the record while it writes. Opening: that
// file read and drawn onto a document's raster canvas, as opening it in the program does.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ArrayDrawing.h"
#include "BenchSupport.h"
#include "document/Document.h"
#include "dxf/DxfOpen.h"
#include "dxf/DxfWriter.h"
#include "render/RasterCanvas.h"

namespace {

using namespace moyan;

// The drawing, made once, and its DXF file.
struct ArrayDrawing {
    const PictureRecord& record = bench::circularArrayRecord();
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("moyan-bench-" + std::to_string(::getpid()) + ".dxf");

    ArrayDrawing() { write(); }
    ~ArrayDrawing() { std::filesystem::remove(file); }

    // Returns the heap in use at its highest while writing, beyond what was in use before.
    std::size_t write() {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        const std::size_t before = mallinfo2().uordblks;
        std::size_t peak = before;
        const bool ok = dxf::writeDxf(record, [&](std::string_view b) {
            peak = std::max<std::size_t>(peak, mallinfo2().uordblks);
            return static_cast<bool>(out.write(b.data(), static_cast<std::streamsize>(b.size())));
        });
        if (!ok) std::abort();
        return peak - before;
    }
};

ArrayDrawing& drawing() {
    static ArrayDrawing d;
    return d;
}

void BM_DxfExportArray360x10000(benchmark::State& st) {
    ArrayDrawing& d = drawing();
    std::size_t extra = 0;
    for (auto _ : st) extra = std::max(extra, d.write());
    st.counters["segments"] = static_cast<double>(d.record.operationCount());
    st.counters["record_bytes"] = static_cast<double>(d.record.bytes());
    st.counters["writer_heap_bytes"] = static_cast<double>(extra);
    st.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(d.file));
}
BENCHMARK(BM_DxfExportArray360x10000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::fastestOf);

void BM_DxfOpenArray360x10000(benchmark::State& st) {
    ArrayDrawing& d = drawing();
    Document document(std::make_unique<RasterCanvas>());
    std::string notRead;
    const bench::ScriptedDialogs dialogs;
    for (auto _ : st) {
        if (dxf::openDxfInto(document, dialogs, d.file.string(), notRead)) std::abort();
        benchmark::DoNotOptimize(static_cast<RasterCanvas&>(document.canvas()).image().constBits());
    }
    st.counters["segments"] = static_cast<double>(document.canvas().record().operationCount());
}
BENCHMARK(BM_DxfOpenArray360x10000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", bench::fastestOf);

}  // namespace
