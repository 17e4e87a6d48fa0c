#pragma once

namespace aisset::startup {

// Hands the pages the allocator holds free back to the system. The start's
// helper threads (the fonts, the first picture) allocate from heaps of their
// own, which keep the pages of what those threads have freed resident for the
// whole run, out of reach of the main thread's allocations. Where the C library
// has no such call, it does nothing.
void returnFreeHeapPages();

} // namespace aisset::startup
