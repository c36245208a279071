// The program's document. For now the smallest document that lets the program start: it holds no
// image and writes the main window's caption. The program's document replaces this file.
#pragma once

#include "platform/framework/CDocument.h"

class CKetrasPCDoc : public fw::CDocument {
public:
    // The document keeps no title; the caption is composed by UpdateMainTitle.
    void SetTitle(const QString&) override {}
    // Closing or replacing the document never asks to save.
    bool SaveModified() override { return true; }

    // Writes the main window's caption: the application caption (no image file is open).
    void UpdateMainTitle(bool bStar);
};
