// Floating-point from_chars for libraries without it: the number's extent is
// found here, its value by strtod or strtof on a copy (musl and glibc read it
// the same in the "C" locale, which the game never changes).
#include "engine/base/from_chars.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace eng {
namespace {

bool startsWithWord(const char* p, const char* last, const char* word) {
    for (; *word; ++word, ++p)
        if (p == last || std::tolower(static_cast<unsigned char>(*p)) != *word) return false;
    return true;
}

const char* skipDigits(const char* p, const char* last) {
    while (p != last && *p >= '0' && *p <= '9') ++p;
    return p;
}

// The end of the number at the front of [first, last), or first when there is none.
const char* numberEnd(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    if (startsWithWord(p, last, "infinity")) return p + 8;
    if (startsWithWord(p, last, "inf")) return p + 3;
    if (startsWithWord(p, last, "nan")) {
        p += 3;
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
            if (q != last && *q == ')') return q + 1;
        }
        return p;
    }
    const char* digits = p;
    p = skipDigits(p, last);
    bool whole = p != digits;
    bool fraction = false;
    if (p != last && *p == '.') {
        const char* after = skipDigits(p + 1, last);
        fraction = after != p + 1;
        if (whole || fraction) p = after;
    }
    if (!whole && !fraction) return first;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        const char* exponent = skipDigits(q, last);
        if (exponent != q) p = exponent;
    }
    return p;
}

template <typename T, typename Read>
std::from_chars_result readNumber(const char* first, const char* last, T& value, Read read) {
    const char* end = numberEnd(first, last);
    if (end == first) return {first, std::errc::invalid_argument};
    std::string copy(first, end);
    errno = 0;
    char* stop = nullptr;
    T parsed = read(copy.c_str(), &stop);
    if (errno == ERANGE) return {end, std::errc::result_out_of_range};
    value = parsed;
    return {first + (stop - copy.c_str()), std::errc()};
}

}  // namespace

std::from_chars_result fromCharsFallback(const char* first, const char* last, double& value) {
    return readNumber(first, last, value, [](const char* s, char** stop) { return std::strtod(s, stop); });
}

std::from_chars_result fromCharsFallback(const char* first, const char* last, float& value) {
    return readNumber(first, last, value, [](const char* s, char** stop) { return std::strtof(s, stop); });
}

}  // namespace eng
