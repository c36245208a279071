// Where pictures copied to the clipboard go: the system's clipboard, or a test's recorder.
#pragma once

#include <QImage>

namespace fw {

class ClipboardSink {
public:
    virtual ~ClipboardSink() = default;
    // Empties the clipboard and puts the picture on it.
    virtual void SetImage(const QImage& image) = 0;
};

// The system's clipboard (QClipboard).
class SystemClipboardSink : public ClipboardSink {
public:
    void SetImage(const QImage& image) override;
};

} // namespace fw
