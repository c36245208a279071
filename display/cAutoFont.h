// A font that keeps the description it was made from and makes itself again on every change, so a
// caller can set face, weight and height one after another. All display text is drawn with one.
#pragma once

#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/LogFont.h"

class cAutoFont : public fw::CFont {
public:
    // 12-pixel "Times New Roman" of weight 400, made at once.
    cAutoFont();
    ~cAutoFont() override = default;

    // Each setter returns the previous value and makes the font anew, even when nothing changed.
    int SetHeight(int nHeight);
    int SetWeight(int nWeight);
    // Weight 700 or 400; returns whether the previous weight was 500 or more.
    bool SetBold(bool bBold);
    // Cut to 31 characters; returns the face now held.
    const wchar_t* SetFaceName(const wchar_t* pszName);
    // Records the context the font is meant for; nothing uses it.
    void SetDC(fw::HDC hDC) { m_hDC = hDC; }

private:
    void Recreate();

    fw::LOGFONT m_lf;
    fw::HDC m_hDC = nullptr;
};
