// SPDX-License-Identifier: GPL-3.0-or-later
// Writes each sample drawing as <name>.dxf, beside <name>.json with what the record holds in the
// order the DXF entities come: the checker compares the two with readers we did not write.
#include <fstream>
#include <iostream>
#include <string>

#include "dxf/DxfSamples.h"
#include "dxf/DxfWriter.h"
#include "support/RecordingCanvas.h"

using namespace moyan;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_dxf_samples FOLDER\n";
        return 2;
    }
    const std::string dir = argv[1];
    for (const auto& sample : testing::dxfSamples()) {
        testing::RecordingCanvas canvas;
        sample.draw(canvas);
        std::ofstream dxf(dir + "/" + sample.name + ".dxf", std::ios::binary);
        if (!dxf || !dxf::writeDxf(canvas.record(), [&](std::string_view bytes) {
                return static_cast<bool>(dxf.write(bytes.data(), std::streamsize(bytes.size())));
            })) {
            std::cerr << "cannot write " << sample.name << ".dxf\n";
            return 1;
        }
        std::ofstream json(dir + "/" + sample.name + ".json", std::ios::binary);
        json << testing::recordJson(canvas.record());
        if (!json) return 1;
    }
    return 0;
}
