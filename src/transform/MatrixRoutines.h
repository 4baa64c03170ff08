// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace moyan {

// A two-dimensional array of single-precision numbers, first index the row, both from 0.
class Matrix {
  public:
    Matrix(int rows, int cols)
        : rows_(rows), cols_(cols), v_(static_cast<std::size_t>(rows * cols)) {}
    Matrix(std::initializer_list<std::initializer_list<float>> rows);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    float& operator()(int r, int c) { return v_[static_cast<std::size_t>(r * cols_ + c)]; }
    float operator()(int r, int c) const { return v_[static_cast<std::size_t>(r * cols_ + c)]; }

  private:
    int rows_;
    int cols_;
    std::vector<float> v_;
};

// The matrix of order h + 1 is entries (0..h, 0..h) of the array; entries beyond h are not read.

// The determinant by expansion along the first row, in single precision. nullopt when the order
// is below 2 (h < 1), when the array has no entry (h, h), or when the determinant overflows.
std::optional<float> rect(const Matrix& a, std::int16_t h);

enum class CofactorStatus { Ok, OrderBelowTwo, MatrixTooSmall, Singular, OutOfRange };

// Fills entries (0..h, 0..h) of `result` with the cofactors of `a`, transposed and scaled by
// 1 / det a: the inverse of a. Anything but Ok leaves `result` as it was: order below 2, an array
// (`a` or `result`) without entry (h, h), a zero determinant (or one so small that its reciprocal
// overflows), or an entry beyond single precision.
CofactorStatus rect_yu(const Matrix& a, std::int16_t h, Matrix& result);

}  // namespace moyan
