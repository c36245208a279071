// A clipboard for tests: keeps the last picture put on it.
#pragma once

#include "platform/framework/ClipboardSink.h"

class RecordingClipboardSink : public fw::ClipboardSink {
public:
    void SetImage(const QImage& image) override
    {
        m_Image = image;
        ++m_nCount;
    }

    QImage m_Image;
    int m_nCount = 0;
};
