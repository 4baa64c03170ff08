// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstddef>

#include "record/LargeBlockAllocator.h"

namespace moyan {
namespace {

// Growing keeps what the block held, and the whole new block can be written, whichever way the
// block is kept before and after (small blocks in the heap, large ones mapped).
TEST(LargeBlockAllocator, GrowingKeepsTheContentsAndGivesTheWholeNewSize) {
    constexpr std::size_t kSmall = 1000, kLarge = (std::size_t{1} << 20) / sizeof(float) + 7;
    struct Case {
        std::size_t from, to, keep;
    };
    const Case cases[] = {
        {kSmall, 2 * kSmall, kSmall},           // heap to heap
        {kSmall, kLarge, kSmall / 2},           // heap to mapped, part kept
        {kLarge, 3 * kLarge, kLarge},           // mapped to a bigger mapping
        {kLarge, kLarge + 1, kLarge},           // within the same 2 MB rounding
        {3 * kLarge, 40 * kLarge, 3 * kLarge},  // far past the old mapping
    };
    LargeBlockAllocator<float> a;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        float* p = a.allocate(c.from);
        for (std::size_t i = 0; i < c.from; ++i) p[i] = static_cast<float>(i % 4099);
        p = a.grow(p, c.from, c.to, c.keep);
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < c.keep; ++i) wrong += p[i] != static_cast<float>(i % 4099);
        EXPECT_EQ(wrong, 0u);
        for (std::size_t i = 0; i < c.to; ++i) p[i] = -1.0f;
        EXPECT_EQ(p[c.to - 1], -1.0f);
        a.deallocate(p, c.to);
    }
    // Growing nothing is allocating.
    float* p = a.grow(nullptr, 0, kLarge, 0);
    p[kLarge - 1] = 2.0f;
    EXPECT_EQ(p[kLarge - 1], 2.0f);
    a.deallocate(p, kLarge);
}

}  // namespace
}  // namespace moyan
