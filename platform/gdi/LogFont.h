// The font description of the drawing code, field for field a LOGFONTW: a negative height is the
// character (em) height in pixels, a positive one the cell height (ascent + descent).
#pragma once

#include <cstdint>
#include <cwchar>

namespace fw {

inline constexpr int LF_FACESIZE = 32;

inline constexpr int32_t FW_DONTCARE = 0;
inline constexpr int32_t FW_NORMAL = 400;
inline constexpr int32_t FW_MEDIUM = 500;
inline constexpr int32_t FW_BOLD = 700;

inline constexpr uint8_t ANSI_CHARSET = 0;
inline constexpr uint8_t OUT_DEFAULT_PRECIS = 0;
inline constexpr uint8_t CLIP_DEFAULT_PRECIS = 0;
inline constexpr uint8_t DEFAULT_QUALITY = 0;
inline constexpr uint8_t PROOF_QUALITY = 2;
inline constexpr uint8_t VARIABLE_PITCH = 0x02;
inline constexpr uint8_t FF_ROMAN = 0x10;
inline constexpr uint8_t FF_SWISS = 0x20;

struct LOGFONT {
    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = FW_DONTCARE;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = ANSI_CHARSET;
    uint8_t lfOutPrecision = OUT_DEFAULT_PRECIS;
    uint8_t lfClipPrecision = CLIP_DEFAULT_PRECIS;
    uint8_t lfQuality = DEFAULT_QUALITY;
    uint8_t lfPitchAndFamily = 0;
    wchar_t lfFaceName[LF_FACESIZE] = {};
};

// Copies a face name into the record, cut to LF_FACESIZE - 1 characters and always terminated;
// a null name gives an empty face.
inline void CopyFaceName(LOGFONT& lf, const wchar_t* pszName)
{
    size_t n = 0;
    if (pszName != nullptr)
        for (; n < LF_FACESIZE - 1 && pszName[n] != L'\0'; ++n)
            lf.lfFaceName[n] = pszName[n];
    for (size_t i = n; i < LF_FACESIZE; ++i)
        lf.lfFaceName[i] = L'\0';
}

// The fields that decide how text looks (the face compared up to its terminator).
inline bool SameFont(const LOGFONT& a, const LOGFONT& b)
{
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
           a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut &&
           std::wcsncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

} // namespace fw
