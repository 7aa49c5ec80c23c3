// The lstr* string functions.  Like Windows they accept null pointers
// without crashing: they return null (or 0) instead.

#include <cstring>

#include "windows.h"

namespace {

unsigned char LowerAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c; }

}  // namespace

KV_API LPSTR WINAPI lstrcpyA(LPSTR dst, LPCSTR src) {
    if (dst == nullptr || src == nullptr) return nullptr;
    return std::strcpy(dst, src);
}

// Copies at most size - 1 characters and always terminates.
KV_API LPSTR WINAPI lstrcpynA(LPSTR dst, LPCSTR src, int size) {
    if (dst == nullptr || src == nullptr) return nullptr;
    if (size <= 0) return dst;
    int i = 0;
    for (; i < size - 1 && src[i] != '\0'; ++i) dst[i] = src[i];
    dst[i] = '\0';
    return dst;
}

KV_API LPSTR WINAPI lstrcatA(LPSTR dst, LPCSTR src) {
    if (dst == nullptr || src == nullptr) return nullptr;
    return std::strcat(dst, src);
}

KV_API int WINAPI lstrlenA(LPCSTR s) { return s == nullptr ? 0 : static_cast<int>(std::strlen(s)); }

// Compares without case (ASCII letters); -1, 0 or 1.  A null string sorts
// before every other string.
KV_API int WINAPI lstrcmpiA(LPCSTR a, LPCSTR b) {
    if (a == nullptr || b == nullptr) return a == b ? 0 : (a == nullptr ? -1 : 1);
    for (size_t i = 0;; ++i) {
        unsigned char x = LowerAscii(static_cast<unsigned char>(a[i]));
        unsigned char y = LowerAscii(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
        if (x == '\0') return 0;
    }
}
