// What a finished thread freed stops being resident once the free pages are
// handed back (glibc; elsewhere there is nothing to hand back).
#include "startup/FreeHeap.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// A sanitizer build allocates with the sanitizer's own allocator, which keeps
// what is freed in quarantine: glibc's heaps are not the ones in use there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizerAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitizerAllocator = true;
#else
constexpr bool kSanitizerAllocator = false;
#endif
#else
constexpr bool kSanitizerAllocator = false;
#endif

#ifdef __GLIBC__
long residentBytes()
{
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

TEST(FreeHeap, PagesAThreadFreedAreNoLongerResident)
{
    if (kSanitizerAllocator)
        GTEST_SKIP() << "the sanitizer's allocator, not glibc's heaps";
    constexpr std::size_t kBlock = 16 * 1024, kBlocks = 1024; // 16 MB in blocks below the mmap threshold
    std::thread([] {
        std::vector<void *> blocks;
        for (std::size_t i = 0; i < kBlocks; ++i) {
            blocks.push_back(std::malloc(kBlock));
            std::memset(blocks.back(), 1, kBlock); // touched: resident
        }
        // The last block stays allocated at the top of the thread's heap, so
        // the heap cannot shrink by itself when the others are freed.
        for (std::size_t i = 0; i + 1 < kBlocks; ++i)
            std::free(blocks[i]);
    }).join();
    const long before = residentBytes();
    aisset::startup::returnFreeHeapPages();
    EXPECT_LT(residentBytes(), before - 8 * 1024 * 1024);
}
#endif

} // namespace
