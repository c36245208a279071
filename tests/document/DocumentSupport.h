// What the document tests share: an application object whose settings stay in a temporary folder and
// whose messages are recorded, a view that records the document's update hints, and display objects
// that record what the document tells them.
#pragma once

#include "app/CKetrasPCApp.h"
#include "document/DisplayObjects.h"
#include "platform/framework/CView.h"
#include "tests/support/QtPath.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TempDir.h"

#include <string>
#include <vector>

namespace test {

// Provides an application with its own temporary profile folder and message sink, and two
// recorders that note calls instead of acting on them. Tests drive the document and then compare
// the recorded hints or log lines, in which order and repeats are kept. Each TestApp has its own
// folder and sink, so settings and messages do not mix between instances.
struct TestApp {
    TestApp()
    {
        app.SetMessageSink(&sink);
        app.SetProfileRoot(QtPath(root.Path()));
    }

    // The order matters: members are destroyed in reverse, so the application goes first, while
    // the sink and folder it was given still exist.
    TempDir root;
    RecordingMessageSink sink;
    CKetrasPCApp app;
};

class HintRecordingView : public fw::CView {
public:
    // Does not call the base class, so an update is only recorded.
    void OnUpdate(fw::CView*, int nHint) override { m_Hints.push_back(nHint); }
    std::vector<int> m_Hints;
};

// Records what the document tells its display objects, one line per call.
class RecordingDisplays : public document::DisplayObjects {
public:
    // Keeps a reference, so the log must outlive this object. Several recorders may share one log
    // to show how their calls interleave.
    explicit RecordingDisplays(std::vector<std::string>& log) : m_Log(log) {}
    // Pointers are logged only as null or not, since addresses would differ from run to run.
    void SetDocument(CKetrasPCDoc* pDoc) override { m_Log.push_back(pDoc != nullptr ? "document" : "no document"); }
    void SetColourMap(int n) override { m_Log.push_back("palette " + std::to_string(n)); }
    void SetIsothermFlags(int n) override { m_Log.push_back("isotherms " + std::to_string(n)); }
    void SetSpan(int32_t nLow, int32_t nHigh) override
    {
        // SetSpan(100, 200) logs "span 100 200". Tests compare such texts, so a changed wording
        // breaks them.
        m_Log.push_back("span " + std::to_string(nLow) + " " + std::to_string(nHigh));
    }
    void SyncSpan() override { m_Log.push_back("sync span"); }
    void AttachImage(cIRKetra* pImage, int n) override
    {
        m_Log.push_back(std::string(pImage != nullptr ? "attach" : "attach nothing") + ", isotherms " +
                        std::to_string(n));
    }
    void DetachImage() override { m_Log.push_back("detach"); }
    // The prefix tells this call from SetIsothermFlags and SetSpanSelectorIsothermFlags, which log
    // the same kind of number.
    void SetArrayIsothermFlags(int n) override { m_Log.push_back("image isotherms " + std::to_string(n)); }
    void SetSpanSelectorIsothermFlags(int n) override { m_Log.push_back("span isotherms " + std::to_string(n)); }
    void SetInterpolation(int32_t n) override { m_Log.push_back("interpolation " + std::to_string(n)); }
    void RereadSpanRange() override { m_Log.push_back("reread range"); }
    void AttachArrayAndSpanImage(cIRKetra* pImage) override
    {
        m_Log.push_back(pImage != nullptr ? "attach image and span" : "attach nothing to image and span");
    }
    void MarkArrayDirty() override { m_Log.push_back("image dirty"); }
    void RedrawArrayDisplay() override { m_Log.push_back("redraw image"); }
    void RedrawColourBar() override { m_Log.push_back("redraw colour bar"); }
    void RedrawSpanSelector() override { m_Log.push_back("redraw span"); }
    void RedrawHotSpotDisplay() override { m_Log.push_back("redraw cursor panel"); }

private:
    std::vector<std::string>& m_Log;
};

} // namespace test
