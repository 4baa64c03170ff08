// SPDX-License-Identifier: GPL-3.0-or-later
#include "transform/MatrixRoutines.h"

#include <algorithm>
#include <cmath>

namespace moyan {

namespace {

bool holds(const Matrix& m, int h) { return m.rows() > h && m.cols() > h; }

// Expansion along row 0; order 1 is the entry itself, which the cofactors of an order-2 matrix
// need. Every call builds its minors in a scratch matrix of its own.
float determinant(const Matrix& a, int h) {
    if (h == 0) return a(0, 0);
    if (h == 1) return a(1, 1) * a(0, 0) - a(1, 0) * a(0, 1);
    Matrix b(h, h);
    float sum = 0.0f;
    for (int k = 0; k <= h; ++k) {
        for (int i = 1; i <= h; ++i)
            for (int j = 0; j < h; ++j) b(i - 1, j) = a(i, j < k ? j : j + 1);
        const float term = determinant(b, h - 1) * a(0, k);
        sum = k % 2 == 0 ? sum + term : sum - term;
    }
    return sum;
}

}  // namespace

namespace {

std::size_t widestRow(std::initializer_list<std::initializer_list<float>> rows) {
    std::size_t widest = 0;
    for (const auto& row : rows) widest = std::max(widest, row.size());
    return widest;
}

}  // namespace

// A short row is padded with zeros, so a ragged list can never write past the storage.
Matrix::Matrix(std::initializer_list<std::initializer_list<float>> rows)
    : Matrix(static_cast<int>(rows.size()), static_cast<int>(widestRow(rows))) {
    int r = 0;
    for (const auto& row : rows) {
        int c = 0;
        for (float v : row) (*this)(r, c++) = v;
        ++r;
    }
}

std::optional<float> rect(const Matrix& a, std::int16_t h) {
    if (h < 1 || !holds(a, h)) return std::nullopt;
    const float d = determinant(a, h);
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

CofactorStatus rect_yu(const Matrix& a, std::int16_t h, Matrix& result) {
    if (h < 1) return CofactorStatus::OrderBelowTwo;
    if (!holds(a, h) || !holds(result, h)) return CofactorStatus::MatrixTooSmall;
    const auto d = rect(a, h);
    if (!d) return CofactorStatus::OutOfRange;
    const float f = 1.0f / *d;
    if (!std::isfinite(f)) return CofactorStatus::Singular;

    Matrix inverse(h + 1, h + 1);
    Matrix t(h, h);
    for (int i = 0; i <= h; ++i) {
        for (int j = 0; j <= h; ++j) {
            for (int r = 0; r < h; ++r)
                for (int c = 0; c < h; ++c) t(r, c) = a(r + (r >= i ? 1 : 0), c + (c >= j ? 1 : 0));
            const float m = determinant(t, h - 1) * f;
            if (!std::isfinite(m)) return CofactorStatus::OutOfRange;
            inverse(j, i) = (i + j) % 2 == 0 ? m : -m;
        }
    }
    for (int i = 0; i <= h; ++i)
        for (int j = 0; j <= h; ++j) result(i, j) = inverse(i, j);
    return CofactorStatus::Ok;
}

}  // namespace moyan
