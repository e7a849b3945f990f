// `eng::fromChars`: std::from_chars for every number type, also where the
// library reads no floating-point numbers with it (libc++ before 16, the
// browser build's library). There a floating-point number is read by
// `fromCharsFallback`, with the same rules: an optional '-', no '+', no spaces,
// no hexadecimal prefix, the longest number at the front, locale-independent.
#pragma once

#include <charconv>
#include <concepts>
#include <system_error>
#include <version>

namespace eng {

std::from_chars_result fromCharsFallback(const char* first, const char* last, double& value);
std::from_chars_result fromCharsFallback(const char* first, const char* last, float& value);

#if defined(__cpp_lib_to_chars)
inline constexpr bool kLibraryReadsFloats = true;
#else
inline constexpr bool kLibraryReadsFloats = false;
#endif

template <typename T>
std::from_chars_result fromChars(const char* first, const char* last, T& value) {
    if constexpr (std::floating_point<T> && !kLibraryReadsFloats) return fromCharsFallback(first, last, value);
    else return std::from_chars(first, last, value);
}

}  // namespace eng
