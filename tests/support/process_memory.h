#pragma once

namespace quarn::test {

/// In MB: the memory of this process that no file backs, as Linux counts it.
double anonymousMemory();

/// Whether a sanitizer has put an allocator of its own in the place of the system's, which keeps
/// its pages by other rules.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARN_SANITIZER_ALLOCATES
#endif
#endif
#ifdef QUARN_SANITIZER_ALLOCATES
inline constexpr bool sanitizerAllocates = true;
#else
inline constexpr bool sanitizerAllocates = false;
#endif

} // namespace quarn::test
