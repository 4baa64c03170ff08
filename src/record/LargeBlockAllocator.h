#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace moyan {

// An allocator for the record's big arrays. A record grows by megabytes while a drawing goes on,
// and touching fresh memory page by page costs more than recording itself; blocks of a
// megabyte or more are therefore aligned to and advised for 2 MB pages where the system offers
// them, so the memory comes in a few large pieces.
template <class T>
struct LargeBlockAllocator {
    using value_type = T;
    static constexpr std::size_t kLargePage = std::size_t{2} << 20;

    LargeBlockAllocator() = default;
    template <class U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) {}

    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        if (bytes >= kLargePage / 2) {
            const std::size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
            void* p = std::aligned_alloc(kLargePage, rounded);
            if (!p) throw std::bad_alloc();
            madvise(p, rounded, MADV_HUGEPAGE);
            return static_cast<T*>(p);
        }
#endif
        if (void* p = std::malloc(bytes > 0 ? bytes : 1)) return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t) { std::free(p); }

    template <class U>
    bool operator==(const LargeBlockAllocator<U>&) const {
        return true;
    }
};

}  // namespace moyan
