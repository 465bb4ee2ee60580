// Debian has no iconv for MinGW. zbar only ever converts a whole text to UTF-8, which the code
// pages of Windows can do.
#pragma once

#include <windows.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

// The code page to convert from, or -1.
typedef intptr_t iconv_t;

static inline iconv_t iconv_open(const char* to, const char* from) {
    int part = 0;
    if (strcmp(to, "UTF-8") != 0)
        return -1;
    if (strcmp(from, "UTF-8") == 0)
        return CP_UTF8;
    if (strcmp(from, "SJIS") == 0)
        return 932;
    if (strcmp(from, "BIG-5") == 0)
        return 950;
    if (strcmp(from, "CP437") == 0)
        return 437;
    if (sscanf(from, "ISO8859-%d", &part) == 1)
        return 28590 + part;
    return -1;
}

static inline size_t iconv(iconv_t from, char** in, size_t* inLeft, char** out, size_t* outLeft) {
    if (*inLeft == 0)
        return 0;
    if (*outLeft == 0)
        return (size_t)-1;

    WCHAR wide[8192]; // One QR code holds at most 7089 characters.
    const int length =
        MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, *in, *inLeft, wide, ARRAYSIZE(wide));
    const int written = WideCharToMultiByte(CP_UTF8, 0, wide, length, *out, *outLeft, NULL, NULL);
    if (written == 0)
        return (size_t)-1;

    *in += *inLeft;
    *inLeft = 0;
    *out += written;
    *outLeft -= written;
    return 0;
}

static inline int iconv_close(iconv_t from) {
    return 0;
}
