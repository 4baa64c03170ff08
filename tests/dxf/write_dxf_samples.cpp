// Writes each sample drawing as <name>.dxf, beside <name>.json with what the record holds in the
// order the DXF entities come: the checker compares the two with readers we did not write.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "dxf/DxfSamples.h"
#include "dxf/DxfWriter.h"
#include "support/RecordingCanvas.h"

namespace {

using namespace moyan;

std::string num(float v) {
    char buf[48];
    // Exactly the float's value, as the double a reader makes of it.
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v));
    return std::string(buf, r.ptr);
}

std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string penJson(const RecordPen& p) {
    return "\"color\": " + std::to_string(p.color) + ", \"width\": " + std::to_string(p.width) +
           ", \"style\": " + std::to_string(p.style);
}

std::string recordJson(const PictureRecord& record) {
    std::string out = "{\"entities\": [\n";
    bool first = true;
    auto add = [&](const std::string& e) {
        if (!first) out += ",\n";
        first = false;
        out += e;
    };
    record.forEachRun([&](const PictureRecord::Run& run) {
        const float* v = run.values;
        const std::size_t n = run.valueCount;
        const std::string pen = penJson(*run.pen);
        switch (run.kind) {
            case RecordKind::Polyline: {
                std::string pts;
                for (std::size_t i = 0; i + 1 < n; i += 2)
                    pts += (i ? ", [" : "[") + num(v[i]) + ", " + num(v[i + 1]) + "]";
                add("{\"type\": \"POLYLINE_RUN\", " + pen + ", \"points\": [" + pts + "]}");
                break;
            }
            case RecordKind::Lines:
                for (std::size_t i = 0; i + 3 < n; i += 4)
                    add("{\"type\": \"LINE\", " + pen + ", \"values\": [" + num(v[i]) + ", " +
                        num(v[i + 1]) + ", " + num(v[i + 2]) + ", " + num(v[i + 3]) + "]}");
                break;
            case RecordKind::Circles:
                for (std::size_t i = 0; i + 2 < n; i += 3)
                    add("{\"type\": \"CIRCLE\", " + pen + ", \"values\": [" + num(v[i]) + ", " +
                        num(v[i + 1]) + ", " + num(v[i + 2]) + "]}");
                break;
            case RecordKind::Points:
                for (std::size_t i = 0; i + 1 < n; i += 2)
                    add("{\"type\": \"POINT\", " + pen + ", \"values\": [" + num(v[i]) + ", " +
                        num(v[i + 1]) + "]}");
                break;
            case RecordKind::Text:
                add("{\"type\": \"TEXT\", " + pen + ", \"values\": [" + num(v[0]) + ", " +
                    num(v[1]) + "], \"text\": " + jsonString(*run.text) +
                    ", \"font\": " + jsonString(run.font->name) +
                    ", \"points\": " + std::to_string(run.font->size) + "}");
                break;
        }
    });
    return out + "\n]}\n";
}

}  // namespace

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
        json << recordJson(canvas.record());
        if (!json) return 1;
    }
    return 0;
}
