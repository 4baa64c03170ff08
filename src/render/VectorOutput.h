// SPDX-License-Identifier: GPL-3.0-or-later
// What the SVG and PDF writers share: a buffered byte sink in front of the file writer, numbers
// written short and exact, and the record walked as the vector files need it.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/FileWriting.h"
#include "record/PictureRecord.h"
#include "render/KeepGoing.h"

namespace moyan::vector {

// Collects output and hands it to the file writer in large pieces. Once a write failed, it
// takes nothing more.
class ByteSink {
  public:
    explicit ByteSink(const WriteBytes& write) : write_(write) { buffer_.reserve(kPiece + 4096); }
    bool ok() const { return ok_; }
    // Bytes taken so far, written or still buffered.
    std::size_t offset() const { return written_ + buffer_.size(); }
    void put(std::string_view s) {
        buffer_.append(s);
        if (buffer_.size() >= kPiece) flush();
    }
    void put(char c) { buffer_.push_back(c); }
    // Room for at least `n` more bytes at the end; `commit` says how many were used.
    char* room(std::size_t n) {
        if (buffer_.size() + n > buffer_.capacity()) flush();
        const std::size_t at = buffer_.size();
        buffer_.resize(at + n);
        return buffer_.data() + at;
    }
    void commit(char* end) {
        buffer_.resize(static_cast<std::size_t>(end - buffer_.data()));
        if (buffer_.size() >= kPiece) flush();
    }
    bool flush();

  private:
    static constexpr std::size_t kPiece = 1 << 18;
    const WriteBytes& write_;
    std::string buffer_;
    std::size_t written_ = 0;
    bool ok_ = true;
};

// The most bytes a number written by writeNumber/writeFloatExact takes.
constexpr std::size_t kNumberRoom = 64;

// n / 10^decimals in plain decimal, without trailing zeros.
char* writeDecimal(char* out, long long n, int decimals);
// The shortest plain decimal that reads back as v.
char* writeDoubleExact(char* out, double v);

// `v` in plain decimal (no exponent, as PDF wants): six decimals at most, trailing zeros
// dropped, when `reads(back)` says that reads back well enough, and otherwise the shortest text
// that reads back as v itself. `reads` is told the double the text stands for.
template <class Reads>
char* writeNumber(char* out, double v, Reads reads) {
    // Six decimals are short and enough for every float of a picture's size; trailing zeros
    // go. Only what needs more (tiny values) takes the longer exact form.
    if (v > -1e9 && v < 1e9) {
        const double scaled = v * 1e6;
        const long long n = static_cast<long long>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
        if (reads(static_cast<double>(n) / 1e6)) return writeDecimal(out, n, 6);
    }
    return writeDoubleExact(out, v);
}

// A float in the shortest plain decimal that reads back as that float.
char* writeFloatExact(char* out, float v);

// Dash pattern of a line style in pen widths, as the canvas's painter draws it; empty for solid.
std::vector<double> dashPattern(std::int16_t style);

// The record's operations as the vector files draw them, in millimetres. What lies far beyond
// the picture (well past what can ever show) is cut off or left out exactly as on the canvas;
// everything else keeps the record's own floats.
class RecordVisitor {
  public:
    virtual ~RecordVisitor() = default;
    // A run of lines, circles or points in one pen begins and ends.
    virtual void beginRun(const RecordPen& pen, RecordKind kind) = 0;
    virtual void endRun() = 0;
    // A path of connected points (at least two), each an x and a y of the record.
    virtual void path(const float* xy, std::size_t points) = 0;
    // One segment cut at the far box; its ends are no longer the record's.
    virtual void cutSegment(double x1, double y1, double x2, double y2) = 0;
    // A circle's centre and its radius in millimetres as drawn.
    virtual void circle(float x, float y, double r) = 0;
    virtual void point(float x, float y) = 0;
    virtual void text(const PictureRecord::Run& run) = 0;
};

// Walks the record; asks `keepGoing` after every part of a few thousand values. False when it
// said stop.
bool visitRecord(const PictureRecord& record, RecordVisitor& visitor, const KeepGoing& keepGoing);

}  // namespace moyan::vector
