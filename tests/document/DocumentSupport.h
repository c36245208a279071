// What the document tests share: an application object whose settings stay in a temporary folder and
// whose messages are recorded, and a view that records the document's update hints.
#pragma once

#include "app/CKetrasPCApp.h"
#include "platform/framework/CView.h"
#include "tests/support/QtPath.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TempDir.h"

#include <vector>

namespace test {

struct TestApp {
    TestApp()
    {
        app.SetMessageSink(&sink);
        app.SetProfileRoot(QtPath(root.Path()));
    }

    TempDir root;
    RecordingMessageSink sink;
    CKetrasPCApp app;
};

class HintRecordingView : public fw::CView {
public:
    void OnUpdate(fw::CView*, int nHint) override { m_Hints.push_back(nHint); }
    std::vector<int> m_Hints;
};

} // namespace test
