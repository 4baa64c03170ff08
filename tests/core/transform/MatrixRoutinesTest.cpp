// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "transform/MatrixRoutines.h"

namespace moyan {
namespace {

// The determinant as the sum over all permutations, in double precision: slow but plainly right.
double bruteForceDeterminant(const Matrix& a, int order) {
    // p starts sorted ascending, so std::next_permutation visits all order! permutations before it
    // returns false.
    std::vector<int> p(order);
    std::iota(p.begin(), p.end(), 0);
    double sum = 0;
    do {
        int inversions = 0;
        // The sign of each term comes from the parity of its inversion count.
        for (int i = 0; i < order; ++i)
            for (int j = i + 1; j < order; ++j) inversions += p[i] > p[j];
        double term = inversions % 2 ? -1 : 1;
        for (int i = 0; i < order; ++i) term *= a(i, p[i]);
        sum += term;
    } while (std::next_permutation(p.begin(), p.end()));
    return sum;
}

// Entries are drawn from [-3, 3).
Matrix randomMatrix(std::mt19937& rng, int order) {
    std::uniform_real_distribution<float> entry(-3, 3);
    Matrix m(order, order);
    for (int r = 0; r < order; ++r)
        for (int c = 0; c < order; ++c) m(r, c) = entry(rng);
    return m;
}

// rect takes the highest index, order - 1. For example, 1·4 - 2·3 = -2, and 2·(6 - 2) + 1·(1 - 3)
// = 6. Swapping two rows of the identity gives -1.
TEST(Rect, Examples) {
    EXPECT_EQ(rect({{1, 2}, {3, 4}}, 1), -2.0f);
    EXPECT_EQ(rect({{2, 0, 1}, {1, 3, 2}, {1, 1, 2}}, 2), 6.0f);
    EXPECT_EQ(rect({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 2), 1.0f);
    EXPECT_EQ(rect({{1, 2, 3}, {4, 5, 6}, {1, 2, 3}}, 2), 0.0f);
    EXPECT_EQ(rect({{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, 3), -1.0f);
}

// Only rows and columns 0..h are read. The surrounding entries of 1000 and more would change any
// result they touched.
TEST(Rect, EntriesBeyondTheHighestIndexPlayNoPart) {
    const Matrix inner{{2, 0, 1}, {1, 3, 2}, {1, 1, 2}};
    Matrix a(5, 6);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c)
            a(r, c) = r < 3 && c < 3 ? inner(r, c) : 1000.0f + static_cast<float>(r * 7 + c);
    EXPECT_EQ(rect(a, 2), 6.0f);
    EXPECT_EQ(rect({{1, 2, 99}, {3, 4, 99}, {99, 99, 99}}, 1), -2.0f);
}

// The tolerance is relative to the determinant's size, but never smaller than 1e-4 in absolute
// terms.
TEST(Rect, AgreesWithTheSumOverPermutationsUpToOrderSeven) {
    std::mt19937 rng(20240611);
    for (int order = 2; order <= 7; ++order) {
        for (int trial = 0; trial < 20; ++trial) {
            const Matrix a = randomMatrix(rng, order);
            const auto d = rect(a, static_cast<std::int16_t>(order - 1));
            ASSERT_TRUE(d.has_value());
            const double expected = bruteForceDeterminant(a, order);
            EXPECT_NEAR(*d, expected, 1e-4 * std::max(1.0, std::fabs(expected)))
                << "order " << order;
        }
    }
}

// The four rejected cases are order 1, a negative index, an index past a 2×2 array, and a
// determinant of 1E+90, which overflows float.
TEST(Rect, OrderBelowTwoTooSmallAnArrayOrOverflowIsReported) {
    EXPECT_EQ(rect({{5}}, 0), std::nullopt);
    EXPECT_EQ(rect({{1, 2}, {3, 4}}, -1), std::nullopt);
    EXPECT_EQ(rect({{1, 2}, {3, 4}}, 2), std::nullopt);
    EXPECT_EQ(rect({{1e30f, 0, 0}, {0, 1e30f, 0}, {0, 0, 1e30f}}, 2), std::nullopt);
}

// The determinant is 4·6 - 7·2 = 10, so the inverse is [[6, -7], [-2, 4]] / 10.
TEST(RectYu, TwoByTwoInverse) {
    Matrix inverse(2, 2);
    ASSERT_EQ(rect_yu({{4, 7}, {2, 6}}, 1, inverse), CofactorStatus::Ok);
    EXPECT_NEAR(inverse(0, 0), 0.6f, 1e-6f);
    EXPECT_NEAR(inverse(0, 1), -0.7f, 1e-6f);
    EXPECT_NEAR(inverse(1, 0), -0.2f, 1e-6f);
    EXPECT_NEAR(inverse(1, 1), 0.4f, 1e-6f);
}

// rect_yu is expected to place the cofactor of entry (r, c) at (c, r).
TEST(RectYu, CofactorsGoToTheTransposedPlace) {
    // Upper triangular: the inverse is upper triangular too, so a misplaced cofactor shows.
    Matrix inverse(3, 3);
    ASSERT_EQ(rect_yu({{1, 2, 3}, {0, 1, 4}, {0, 0, 1}}, 2, inverse), CofactorStatus::Ok);
    const float expected[3][3] = {{1, -2, 5}, {0, 1, -4}, {0, 0, 1}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(inverse(r, c), expected[r][c], 1e-6f) << r << "," << c;
}

TEST(RectYu, ResultTimesTheMatrixIsTheIdentityUpToOrderSeven) {
    std::mt19937 rng(7);
    for (int order = 2; order <= 7; ++order) {
        for (int trial = 0; trial < 10; ++trial) {
            Matrix a = randomMatrix(rng, order);
            // Adding 8 to each diagonal entry of a matrix with entries in [-3, 3) keeps it well
            // away from singular.
            for (int i = 0; i < order; ++i) a(i, i) += 8;  // well away from singular
            // The extra row and column are not written; the test expects the corner to stay 0.
            Matrix inverse(order + 1, order + 1);          // a larger result array is fine
            ASSERT_EQ(rect_yu(a, static_cast<std::int16_t>(order - 1), inverse),
                      CofactorStatus::Ok);
            for (int r = 0; r < order; ++r) {
                for (int c = 0; c < order; ++c) {
                    double sum = 0;
                    // Summing in double keeps the check's own rounding well below the 1e-4
                    // tolerance.
                    for (int k = 0; k < order; ++k) sum += double(a(r, k)) * inverse(k, c);
                    EXPECT_NEAR(sum, r == c ? 1.0 : 0.0, 1e-4) << "order " << order;
                }
            }
            EXPECT_EQ(inverse(order, order), 0.0f);
        }
    }
}

// Each result array is filled with 42 first, so any write made before a failure would show.
TEST(RectYu, FailuresAreReportedAndLeaveTheResultAlone) {
    const struct {
        Matrix a;
        std::int16_t h;
        int resultOrder;
        CofactorStatus status;
    } cases[] = {
        {{{1, 2}, {2, 4}}, 1, 2, CofactorStatus::Singular},
        {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 2, 3, CofactorStatus::Singular},
        {{{1e-20f, 0}, {0, 1e-20f}}, 1, 2, CofactorStatus::Singular},  // 1 / 1E-40 overflows
        {{{5}}, 0, 1, CofactorStatus::OrderBelowTwo},
        {{{1, 2}, {3, 4}}, 1, 1, CofactorStatus::MatrixTooSmall},
        {{{1, 2}, {3, 4}}, 2, 3, CofactorStatus::MatrixTooSmall},
        {{{1e30f, 0, 0}, {0, 1e30f, 0}, {0, 0, 1e30f}}, 2, 3, CofactorStatus::OutOfRange},
        {{{1e30f, -1e10f}, {1e-20f, 0}}, 1, 2, CofactorStatus::OutOfRange},  // 1E+30 / 1E-10
    };
    for (const auto& c : cases) {
        Matrix result(c.resultOrder, c.resultOrder);
        for (int r = 0; r < c.resultOrder; ++r)
            for (int k = 0; k < c.resultOrder; ++k) result(r, k) = 42;
        // The 1E-20 diagonal has a determinant of 1E-40, which is reported as Singular. In the
        // last case the determinant is 1E-10, and 1E+30 / 1E-10 overflows, which is reported as
        // OutOfRange.
        EXPECT_EQ(rect_yu(c.a, c.h, result), c.status);
        for (int r = 0; r < c.resultOrder; ++r)
            for (int k = 0; k < c.resultOrder; ++k) EXPECT_EQ(result(r, k), 42.0f);
    }
}

}  // namespace
}  // namespace moyan
