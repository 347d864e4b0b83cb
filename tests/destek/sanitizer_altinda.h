#pragma once

// Whether this process runs under the sanitizers. Test code is compiled as in the normal build
// even in the sanitizer build (only the program's own code is instrumented), so the compiler's
// __SANITIZE_ADDRESS__ says nothing in a test: the run time's own entry points, there only when
// the sanitizers' run time is linked, do.
extern "C" void __asan_init() __attribute__((weak));
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace tarvix::test {

inline bool sanitizerAltinda() {
    return &__asan_init != nullptr;
}

// A wait's factor: the same work takes several times as long under the sanitizers.
inline int sanitizerKati(int kat) {
    return sanitizerAltinda() ? kat : 1;
}

} // namespace tarvix::test
