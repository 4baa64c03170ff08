// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace moyan {

// An allocator for the record's big arrays. A record grows by megabytes while a drawing goes on,
// and touching fresh memory page by page costs more than recording itself. On Linux, blocks of a
// megabyte or more are therefore mapped directly and advised for 2 MB pages, so the memory comes
// in a few large pieces, and grow() moves such a block's pages to a bigger mapping instead of
// copying them into fresh memory: a block grown step by step touches no more memory than it
// holds.
template <class T>
struct LargeBlockAllocator {
    using value_type = T;
    static constexpr std::size_t kLargePage = std::size_t{2} << 20;

    LargeBlockAllocator() = default;
    template <class U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) {}

    T* allocate(std::size_t n) {
        if (mapped(n)) return mapBlock(n);
        if (void* p = std::malloc(n > 0 ? n * sizeof(T) : 1)) return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t n) {
#if defined(__linux__)
        if (mapped(n)) {
            munmap(p, mappedBytes(n));
            return;
        }
#endif
        std::free(p);
    }
    // A block of `newN` elements in place of `p`'s `n`, keeping the first `keep` of them.
    T* grow(T* p, std::size_t n, std::size_t newN, std::size_t keep) {
#if defined(__linux__) && defined(MREMAP_MAYMOVE)
        if (p && mapped(n) && mapped(newN)) {
            void* moved = mremap(p, mappedBytes(n), mappedBytes(newN), MREMAP_MAYMOVE);
            if (moved != MAP_FAILED) {
                madvise(moved, mappedBytes(newN), MADV_HUGEPAGE);
                return static_cast<T*>(moved);
            }
        }
#endif
        T* fresh = allocate(newN);
        if (keep > 0) std::memcpy(fresh, p, keep * sizeof(T));
        if (p) deallocate(p, n);
        return fresh;
    }

    template <class U>
    bool operator==(const LargeBlockAllocator<U>&) const {
        return true;
    }

  private:
    static bool mapped(std::size_t n) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        return n * sizeof(T) >= kLargePage / 2;
#else
        (void)n;
        return false;
#endif
    }
    static std::size_t mappedBytes(std::size_t n) {
        return (n * sizeof(T) + kLargePage - 1) / kLargePage * kLargePage;
    }
    static T* mapBlock(std::size_t n) {
#if defined(__linux__)
        void* p = mmap(nullptr, mappedBytes(n), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                       -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        madvise(p, mappedBytes(n), MADV_HUGEPAGE);
        return static_cast<T*>(p);
#else
        (void)n;
        throw std::bad_alloc();
#endif
    }
};

}  // namespace moyan
