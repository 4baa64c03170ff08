// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a DXF file with the program's reader and prints what it drew as JSON:
// {"error": "...", "notRead": {"TYPE": count, ...}, "entities": [...]} (see recordJson).
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "dxf/DxfReader.h"
#include "dxf/DxfSamples.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: dump_dxf FILE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    // The file is taken whole as raw bytes; a file that cannot be opened gives an empty string,
    // which goes to readDxf like any other input.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto read = moyan::dxf::readDxf(bytes);
    if (!read.drawing) {
        std::string error;
        const moyan::Message& why = read.error;
        // Quotes and backslashes get a backslash and control bytes become spaces, so the message
        // stays one JSON string; bytes from 0x80 up pass through unchanged.
        for (char c : moyan::fillPlaceholders(why.text.source, why.args)) {
            if (c == '"' || c == '\\') error += '\\';
            error += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
        std::cout << "{\"error\": \"" << error << "\", \"entities\": []}\n";
        return 0;
    }
    std::string json = moyan::testing::recordJson(read.drawing->record);
    std::string notRead = "{";
    // Each entry after the first gets a leading comma: a size above 1 means something already
    // follows the opening brace.
    for (const auto& [type, count] : read.drawing->notRead)
        notRead += (notRead.size() > 1 ? ", \"" : "\"") + type + "\": " + std::to_string(count);
    // Inserting at index 1 places both fields just inside the opening brace that recordJson's
    // object starts with, ahead of its "entities".
    json.insert(1, "\"error\": \"\", \"notRead\": " + notRead + "}, ");
    std::cout << json;
    return 0;
}
