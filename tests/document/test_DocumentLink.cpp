// The imager link end to end: the document discovers the simulated imager in a sysfs fixture, opens its
// pseudo-terminal, runs its reader and worker threads, and the view's timers request and show frames.
// The timers are ticked by hand; the threads keep their real 25 ms period.
#include "app/CMainFrame.h"
#include "display/CKetrasPCView.h"
#include "document/CKetrasPCDoc.h"
#include "document/ViewIds.h"
#include "platform/framework/CSingleDocTemplate.h"
#include "res/CommandIds.h"
#include "res/ResourceIds.h"
#include "tests/document/DocumentSupport.h"
#include "tools/imager_sim/ImagerSimulator.h"
#include "tools/imager_sim/SysfsFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <thread>

using document::LinkPaths;

using namespace std::chrono_literals;
using sim::ImagerSimulator;

namespace fs = std::filesystem;

namespace {

// A snapshot in plain ints, so that a test can compare both counts in one EXPECT_EQ. The two
// counters are loaded one after the other, so while threads start or end the pair may mix two
// moments; tests poll with WaitUntil in that case.
struct ThreadCounts {
    int readers = 0, workers = 0;
    bool operator==(const ThreadCounts&) const = default;
};

// How many reader and worker procedures run at the moment, and the most that ever ran at once.
struct LinkThreadCounter {
    // Atomic because the link threads change them while the test thread reads them.
    std::atomic<int> readers{0}, workers{0};
    std::atomic<int> mostReaders{0}, mostWorkers{0};
};
// One counter for the whole process, shared by every CountingDoc of every test. The running counts
// fall back to 0 as threads end, but the most-ever values keep growing until a test stores 0 in
// them.
LinkThreadCounter g_LinkThreads;

ThreadCounts LinkThreads()
{
    return {g_LinkThreads.readers.load(), g_LinkThreads.workers.load()};
}

ThreadCounts MostLinkThreads()
{
    return {g_LinkThreads.mostReaders.load(), g_LinkThreads.mostWorkers.load()};
}

// The document, with its link threads counted while their procedures run.
class CountingDoc : public CKetrasPCDoc {
public:
    explicit CountingDoc(const LinkPaths& paths) : CKetrasPCDoc(paths, 500ms) {}

protected:
    // Wraps the procedure in a thread that counts itself in and out. The lambda calls into the
    // document through this, so the document has to join the thread before it is gone.
    std::thread StartLinkThread(void (*pThreadProc)(CKetrasPCDoc*)) override
    {
        // The procedure is told apart by its address; whatever is not the reader counts as a
        // worker.
        const bool bReader = pThreadProc == &ReaderThreadProc;
        // These references name members of the global counter, so the lambda may capture them by
        // reference and use them after this function has returned.
        std::atomic<int>& running = bReader ? g_LinkThreads.readers : g_LinkThreads.workers;
        std::atomic<int>& most = bReader ? g_LinkThreads.mostReaders : g_LinkThreads.mostWorkers;
        return std::thread([this, pThreadProc, &running, &most] {
            const int n = ++running;
            // Raises the maximum without a lock. With most at 1 and n at 2, the exchange stores 2
            // and the loop ends. If another thread stored 2 first, the exchange fails and reloads
            // seen with 2, and 2 > 2 ends the loop. A spurious failure only means another turn.
            for (int seen = most.load(); n > seen && !most.compare_exchange_weak(seen, n);) {
            }
            pThreadProc(this);
            // Counted out before the thread ends, so once a thread is joined its count is already
            // down. That is why tests may expect {0, 0} right after a Disconnect, with no wait.
            --running;
        });
    }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// ThreadCounts.
void PrintTo(const ThreadCounts& c, std::ostream* os)
{
    *os << c.readers << " readers, " << c.workers << " workers";
}

template <class Pred>
bool WaitUntil(Pred pred, std::chrono::milliseconds timeout = 5s)
{
    return ImagerSimulator::WaitUntil(pred, timeout);
}

// The simulated imager as ttyACM0 of a sysfs fixture, and a document and view that look for it there.
class LinkTest : public ::testing::Test {
protected:
    LinkTest() : m_Fixture(m_Dir.Path()) {}

    // The order matters: AddImager needs the path of a simulator that already exists, and the
    // document comes last, when the tree it will search is complete. ttyS0 is there as a port that
    // discovery has to pass over.
    void SetUp() override
    {
        m_pImager.emplace(m_Scene);
        m_Fixture.AddPlatformPort("ttyS0");
        m_Fixture.AddImager("ttyACM0", m_pImager->SlavePath());
        MakeDocument();
    }

    void MakeDocument()
    {
        m_pDoc = std::make_unique<CountingDoc>(Paths());
        m_pDoc->m_Image.m_nEmissivity = 100; // the simulator's temperatures are a black body's
        m_pDoc->AddView(&m_View);
    }

    LinkPaths Paths() const { return {m_Fixture.SysRoot(), m_Fixture.DevDir().string()}; }

    // A new imager behind ttyACM0, as when the device is plugged in again.
    void ReplaceImager()
    {
        // The old simulator is destroyed before the new one is built, and the new one has its own
        // pseudo-terminal. The ttyACM0 entry still leads to the old one, so it is removed and
        // linked afresh.
        m_pImager.emplace(m_Scene);
        fs::remove(m_Fixture.DevDir() / "ttyACM0");
        m_Fixture.LinkDevice("ttyACM0", m_pImager->SlavePath());
    }

    // One request, and the frame it brings handed to the model; false when none came within 2 s.
    bool RequestFrame(std::chrono::milliseconds timeout = 2s)
    {
        // Cleared before the request, or a frame left from an earlier one would end the wait at
        // once. On success the flag stays at 1 until the view's TIMER_FRAME_READY tick takes the
        // frame.
        m_pDoc->m_bNewFrame.store(0);
        m_View.OnTimer(TIMER_SEND_THERMAL);
        return WaitUntil([&] { return m_pDoc->m_bNewFrame.load() == 1; }, timeout);
    }

    bool IsOpen() const { return m_pDoc->GetSerialPort().IsOpen(); }

    // Nobody holds the imager's port: it opens again.
    bool PortIsFree() const
    {
        // This tells something because a port that is already open refuses a second opener; the
        // last row of ConnectThatFindsOrOpensNoImagerStartsNothing relies on the same behaviour.
        cSerialPort probe;
        return probe.Open(m_pImager->SlavePath());
    }

    const sim::SceneOptions m_Scene{38.2, 30, 12};
    test::TestApp m_App;
    TempDir m_Dir;
    sim::SysfsFixture m_Fixture;
    std::optional<ImagerSimulator> m_pImager;
    CKetrasPCView m_View;
    // Declared last, so destroyed first: the document ends its threads while the view, the imager
    // and the fixture's directory still exist. m_Dir likewise has to precede m_Fixture, which is
    // built from its path.
    std::unique_ptr<CKetrasPCDoc> m_pDoc;
};

TEST_F(LinkTest, ConnectStartsOneReaderOneWorkerAndTheRequestsAndFramesFollowTheHotSpot)
{
    m_pDoc->OnToolsConnectToCamera();
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(m_pDoc->GetSerialPort().GetDevicePath(), (m_Fixture.DevDir() / "ttyACM0").string());
    // Connect may return before the new threads have reached their counting code, hence the wait.
    EXPECT_TRUE(WaitUntil([] { return LinkThreads() == ThreadCounts{1, 1}; }));
    EXPECT_TRUE(m_View.IsTimerRunning(TIMER_SEND_THERMAL));
    EXPECT_TRUE(m_App.sink.m_Requests.empty());

    ASSERT_TRUE(RequestFrame());
    ASSERT_TRUE(RequestFrame());
    EXPECT_EQ(m_pImager->GetRequestCount(), 2);
    EXPECT_TRUE(m_pImager->GetStrayBytes().empty()) << "the imager got more than its requests";

    m_View.OnTimer(TIMER_FRAME_READY);
    EXPECT_EQ(m_pDoc->m_bNewFrame.load(), 0);
    // A reference into the document, not a copy: after the second refresh below it shows the new
    // values without another GetCursor call.
    const S_CursorInfo& maxTemp = *m_pDoc->GetCursor(CKetrasPCDoc::kMaxTempCursor);
    EXPECT_TRUE(sim::InHotSpot(m_Scene, maxTemp.x, maxTemp.y)) << maxTemp.x << ", " << maxTemp.y;
    EXPECT_NEAR(maxTemp.temperature, m_Scene.hotSpotCelsius, 0.1);

    // The image follows the imager.
    m_pImager->SetScene({36.6, 10, 35});
    // The new scene differs in place and by 1.6 degrees, so a cursor left over from the first
    // frame would fail both checks that follow.
    ASSERT_TRUE(RequestFrame());
    m_View.OnTimer(TIMER_FRAME_READY);
    EXPECT_TRUE(sim::InHotSpot({36.6, 10, 35}, maxTemp.x, maxTemp.y));
    EXPECT_NEAR(maxTemp.temperature, 36.6, 0.1);

    m_View.OnTimer(TIMER_FRAME_READY); // no new frame: nothing to do
    EXPECT_EQ(m_pDoc->m_bNewFrame.load(), 0);
}

TEST_F(LinkTest, DisconnectEndsBothThreadsAndTheRequestTimerStopsAtItsNextTick)
{
    m_pDoc->OnToolsConnectToCamera();
    ASSERT_TRUE(RequestFrame());
    m_pDoc->OnToolsDisconnectCamera();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(LinkThreads(), (ThreadCounts{0, 0})) << "Disconnect waits for both threads";
    // The simulator learns of the close from its own end of the pseudo-terminal, perhaps a little
    // later, so this one is polled.
    EXPECT_TRUE(WaitUntil([&] { return m_pImager->HasSeenClose(); }));
    EXPECT_TRUE(m_View.IsTimerRunning(TIMER_SEND_THERMAL));

    const int nRequests = m_pImager->GetRequestCount();
    // Disconnect leaves the timer running; this tick finds the port closed, stops the timer and
    // sends nothing. The sleep below gives a request sent by mistake time to arrive and be
    // counted.
    m_View.OnTimer(TIMER_SEND_THERMAL);
    EXPECT_FALSE(m_View.IsTimerRunning(TIMER_SEND_THERMAL));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(m_pImager->GetRequestCount(), nRequests);
}

TEST_F(LinkTest, PauseStopsReadingWhileRequestsGoOnAndSurvivesAReconnect)
{
    m_pDoc->OnToolsConnectToCamera();
    ASSERT_TRUE(RequestFrame());

    m_pDoc->OnToolsPause();
    std::this_thread::sleep_for(100ms); // the turn in progress ends, a frame already read is handed on
    m_pDoc->m_bNewFrame.store(0);
    const int nRequests = m_pImager->GetRequestCount();
    const int nLength = m_pDoc->GetRxLength();
    for (int i = 0; i < 5; ++i) {
        m_View.OnTimer(TIMER_SEND_THERMAL);
        // Longer than two 25 ms turns, so a reader that ignored the pause would have had time to
        // pick up each answer.
        std::this_thread::sleep_for(60ms);
    }
    EXPECT_TRUE(WaitUntil([&] { return m_pImager->GetRequestCount() == nRequests + 5; }));
    EXPECT_EQ(m_pDoc->m_bNewFrame.load(), 0);
    EXPECT_EQ(m_pDoc->GetRxLength(), nLength) << "nothing was read";

    m_pDoc->OnToolsDisconnectCamera();
    m_pDoc->OnToolsConnectToCamera();
    ASSERT_TRUE(IsOpen());
    // The pause belongs to the document and not to the threads, so the new pair starts out paused.
    // The request below is expected to time out, hence its short 300 ms.
    EXPECT_EQ(m_pDoc->m_bPaused.load(), 1);
    EXPECT_FALSE(RequestFrame(300ms));

    // The same command toggles: this second call resumes reading.
    m_pDoc->OnToolsPause();
    EXPECT_TRUE(RequestFrame());
}

TEST_F(LinkTest, AHangUpClosesThePortEndsBothThreadsAndConnectWorksAgain)
{
    m_pDoc->OnToolsConnectToCamera();
    ASSERT_TRUE(RequestFrame());
    const ThreadCounts none{0, 0};
    // Lets the threads finish with what has already arrived, so that the length noted next can
    // only change through the hang-up.
    std::this_thread::sleep_for(100ms);
    const int nLength = m_pDoc->GetRxLength();

    m_pImager->HangUp();
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(); })) << "the reader closes a port whose device is gone";
    EXPECT_TRUE(WaitUntil([] { return LinkThreads() == ThreadCounts{0, 0}; }));
    EXPECT_EQ(m_pDoc->GetRxLength(), nLength) << "a failed read brings no bytes";
    m_View.OnTimer(TIMER_SEND_THERMAL);
    EXPECT_FALSE(m_View.IsTimerRunning(TIMER_SEND_THERMAL));

    // Connect again without a Disconnect between: the ended pair is waited for, one new pair starts.
    ReplaceImager();
    m_pDoc->OnToolsConnectToCamera();
    ASSERT_TRUE(IsOpen());
    EXPECT_TRUE(m_View.IsTimerRunning(TIMER_SEND_THERMAL));
    EXPECT_TRUE(WaitUntil([] { return LinkThreads() == ThreadCounts{1, 1}; }));
    EXPECT_TRUE(RequestFrame());

    m_pDoc->OnToolsDisconnectCamera();
    EXPECT_EQ(LinkThreads(), none);
}

TEST_F(LinkTest, TwentyConnectDisconnectCyclesNeverRunMoreThanOnePair)
{
    // The maxima still hold values from earlier tests in the same process; without the reset this
    // test would judge their threads too.
    g_LinkThreads.mostReaders.store(0);
    g_LinkThreads.mostWorkers.store(0);
    for (int cycle = 0; cycle < 20; ++cycle) {
        m_pDoc->OnToolsConnectToCamera();
        ASSERT_TRUE(IsOpen()) << cycle;
        m_pDoc->OnToolsConnectToCamera(); // connected already: discovery again, nothing else
        // Cycles 0, 5, 10 and 15 exchange a frame. The others disconnect straight away, when the
        // threads may have barely started.
        if (cycle % 5 == 0) {
            ASSERT_TRUE(RequestFrame()) << cycle;
        }
        m_pDoc->OnToolsDisconnectCamera();
        ASSERT_EQ(LinkThreads(), (ThreadCounts{0, 0})) << cycle;
    }
    EXPECT_EQ(MostLinkThreads(), (ThreadCounts{1, 1}));
    EXPECT_TRUE(m_App.sink.m_Requests.empty());
}

TEST_F(LinkTest, DestroyingTheDocumentWhileFramesFlowJoinsBothThreads)
{
    m_pImager->SetSplitFrames(true, 2);
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        m_pDoc->OnToolsConnectToCamera();
        ASSERT_TRUE(IsOpen());
        m_pImager->SendJunk(20000);
        m_View.OnTimer(TIMER_SEND_THERMAL);
        // From 0 to 45 ms over the ten rounds, so the document is destroyed at different points of
        // the threads' 25 ms period.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 * round));
        // No Disconnect comes first: the destructor itself has to end the threads and release the
        // port.
        m_pDoc.reset();
        EXPECT_EQ(LinkThreads(), (ThreadCounts{0, 0}));
        EXPECT_TRUE(PortIsFree());
        ReplaceImager();
        // The setting belongs to the simulator object, which ReplaceImager has just exchanged for
        // a new one.
        m_pImager->SetSplitFrames(true, 2);
        MakeDocument();
    }
}

// A view that notes, when it goes, whether the link still ran.
struct LinkAtViewEnd {
    // Both initial values are ones the test rejects, so a note that was never written cannot pass
    // for a stopped link.
    bool bPortOpen = true;
    ThreadCounts threads{-1, -1};
};

class NotingView : public CKetrasPCView {
public:
    static inline LinkAtViewEnd* s_pNote = nullptr;
    // Runs before the base class destructor, while the view can still reach its document. A view
    // already detached writes nothing, and the note keeps its failing values.
    ~NotingView() override
    {
        if (s_pNote != nullptr && GetDocument() != nullptr) {
            s_pNote->bPortOpen = GetDocument()->GetSerialPort().IsOpen();
            s_pNote->threads = LinkThreads();
        }
    }
};

TEST_F(LinkTest, ClosingTheDocumentStopsTheLinkBeforeTheViewGoes)
{
    m_pDoc->RemoveView(&m_View);
    const LinkPaths paths = Paths();
    fw::CSingleDocTemplate docTemplate(res::IDR_MAINFRAME, {[paths] { return std::make_unique<CountingDoc>(paths); },
                                                            [] { return std::make_unique<CMainFrame>(); },
                                                            [] { return std::make_unique<NotingView>(); }});
    auto* pDoc = static_cast<CKetrasPCDoc*>(docTemplate.OpenDocumentFile(QString()));
    ASSERT_NE(pDoc, nullptr);
    ASSERT_EQ(pDoc->GetViews().size(), 1u);
    auto* pView = static_cast<CKetrasPCView*>(pDoc->GetViews().front());
    EXPECT_TRUE(pView->IsTimerRunning(TIMER_FRAME_READY)) << "started by the first update";

    pDoc->OnToolsConnectToCamera();
    ASSERT_TRUE(pDoc->GetSerialPort().IsOpen());
    EXPECT_TRUE(pView->IsTimerRunning(TIMER_SEND_THERMAL)) << "on the document's first view";
    pView->OnTimer(TIMER_SEND_THERMAL);
    ASSERT_TRUE(WaitUntil([&] { return pDoc->m_bNewFrame.load() == 1; }));

    LinkAtViewEnd note;
    NotingView::s_pNote = &note;
    // The document and its view end here, so pDoc and pView must not be used afterwards; what the
    // view saw is left in note.
    docTemplate.CloseAllDocuments();
    // note is a local variable, so the static pointer must not outlive this test.
    NotingView::s_pNote = nullptr;
    m_App.app.m_pMainWnd = nullptr;
    EXPECT_FALSE(note.bPortOpen);
    EXPECT_EQ(note.threads, (ThreadCounts{0, 0}));
}

TEST_F(LinkTest, TheProgramConnectsAndDisconnectsThroughItsMainWindowsCommands)
{
    m_pDoc->RemoveView(&m_View);
    const LinkPaths paths = Paths();
    m_App.app.SetArguments({});
    m_App.app.SetTemplateClasses({[paths] { return std::make_unique<CountingDoc>(paths); },
                                  [] { return std::make_unique<CMainFrame>(); },
                                  [] { return std::make_unique<CKetrasPCView>(); }});
    ASSERT_TRUE(m_App.app.InitInstance());
    fw::CFrameWnd* pFrame = m_App.app.m_pMainWnd;
    ASSERT_NE(pFrame, nullptr);
    auto* pView = static_cast<CKetrasPCView*>(pFrame->GetActiveView());
    ASSERT_NE(pView, nullptr);
    CKetrasPCDoc* pDoc = pView->GetDocument();

    ASSERT_TRUE(pFrame->OnCommand(res::ID_TOOLS_CONNECT));
    ASSERT_TRUE(pDoc->GetSerialPort().IsOpen());
    pView->OnTimer(TIMER_SEND_THERMAL);
    ASSERT_TRUE(WaitUntil([&] { return pDoc->m_bNewFrame.load() == 1; }));
    pView->OnTimer(TIMER_FRAME_READY);
    const S_CursorInfo& maxTemp = *pDoc->GetCursor(CKetrasPCDoc::kMaxTempCursor);
    EXPECT_TRUE(sim::InHotSpot(m_Scene, maxTemp.x, maxTemp.y));

    ASSERT_TRUE(pFrame->OnCommand(res::ID_TOOLS_DISCONNECT));
    EXPECT_FALSE(pDoc->GetSerialPort().IsOpen());
    EXPECT_EQ(LinkThreads(), (ThreadCounts{0, 0}));

    ASSERT_TRUE(pFrame->OnCommand(res::ID_TOOLS_CONNECT));
    // No Disconnect here either: leaving the program has to end the threads and free the port by
    // itself.
    m_App.app.ExitInstance(); // closing the program while connected
    EXPECT_EQ(LinkThreads(), (ThreadCounts{0, 0}));
    EXPECT_TRUE(PortIsFree());
}

TEST_F(LinkTest, AThreadThatCannotStartLeavesTheLinkDisconnected)
{
    class SecondThreadFails : public CountingDoc {
    public:
        using CountingDoc::CountingDoc;

    protected:
        std::thread StartLinkThread(void (*pThreadProc)(CKetrasPCDoc*)) override
        {
            // The first call sees 0 and starts a real thread; the second sees 1 and throws the
            // kind of error std::thread throws when the system has no thread to give. Connect is
            // thus left with one running thread and an open port to undo.
            if (m_nStarts++ == 1)
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            return CountingDoc::StartLinkThread(pThreadProc);
        }
        int m_nStarts = 0;
    };
    m_pDoc->RemoveView(&m_View);
    SecondThreadFails doc(Paths());
    doc.AddView(&m_View);
    doc.OnToolsConnectToCamera();
    EXPECT_FALSE(doc.GetSerialPort().IsOpen());
    EXPECT_EQ(LinkThreads(), (ThreadCounts{0, 0}));
    EXPECT_TRUE(PortIsFree());
    EXPECT_FALSE(m_View.IsTimerRunning(TIMER_SEND_THERMAL));
    EXPECT_TRUE(m_App.sink.m_Requests.empty());
    doc.RemoveView(&m_View);
}

TEST_F(LinkTest, ConnectThatFindsOrOpensNoImagerStartsNothing)
{
    struct Row {
        const char* name;
        // Fills an empty fixture for the row. A message is expected only when discovery finds no
        // imager at all; one that is found but cannot be opened fails without a message.
        std::function<void(sim::SysfsFixture&, ImagerSimulator&)> tree;
        bool bHeldElsewhere;
        bool bMessage;
    } rows[] = {
        {"no Gadget Serial port",
         [](sim::SysfsFixture& f, ImagerSimulator& imager) {
             // A working imager sits behind this port, but its product name does not match, so it
             // must not be opened. The second port differs from the wanted name only in case and
             // must not match either.
             f.AddUsbAcm("ttyACM0", "Bench Adapter");
             f.LinkDevice("ttyACM0", imager.SlavePath());
             f.AddUsbAcm("ttyACM1", "gadget serial");
         },
         false, true},
        {"the imager's device node is missing",
         [](sim::SysfsFixture& f, ImagerSimulator&) { f.AddUsbAcm("ttyACM0", "Gadget Serial v2.4"); }, false, false},
        {"only the first of two imagers is tried",
         [](sim::SysfsFixture& f, ImagerSimulator& imager) {
             // Ports are taken in numeric order: 2 comes before 10, though as text "ttyACM10"
             // sorts before "ttyACM2". ttyACM2 has no device node, so Connect fails; trying the
             // working ttyACM10 as well would open the link and fail the row.
             f.AddUsbAcm("ttyACM2", "Gadget Serial v2.4");
             f.AddImager("ttyACM10", imager.SlavePath());
         },
         false, false},
        {"another program holds the imager's port",
         [](sim::SysfsFixture& f, ImagerSimulator& imager) { f.AddImager("ttyACM0", imager.SlavePath()); }, true,
         false},
    };
    m_pDoc->RemoveView(&m_View);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        sim::SysfsFixture fixture(dir.Path());
        ImagerSimulator imager;
        row.tree(fixture, imager);
        // Declared outside the if so that it keeps the port open while the document tries to
        // connect.
        cSerialPort holder;
        if (row.bHeldElsewhere) {
            ASSERT_TRUE(holder.Open(imager.SlavePath()));
        }
        m_App.sink.m_Requests.clear();

        CountingDoc doc({fixture.SysRoot(), fixture.DevDir().string()});
        CKetrasPCView view;
        doc.AddView(&view);
        doc.OnToolsConnectToCamera();
        EXPECT_FALSE(doc.GetSerialPort().IsOpen());
        EXPECT_FALSE(view.IsTimerRunning(TIMER_SEND_THERMAL));
        EXPECT_EQ(LinkThreads(), (ThreadCounts{0, 0}));
        ASSERT_EQ(m_App.sink.m_Requests.size(), row.bMessage ? 1u : 0u);
        if (row.bMessage) {
            const fw::MessageBoxRequest& request = m_App.sink.m_Requests.front();
            EXPECT_EQ(request.text, QStringLiteral("Could not find imager"));
            EXPECT_EQ(request.nIcon, fw::MB_ICONEXCLAMATION);
            EXPECT_EQ(request.nButtons, fw::MB_OK);
        }
        doc.RemoveView(&view);
    }
}

} // namespace

// The GUI thread's reads of the image (the frame refresh, the hover temperature, a unit change) while the
// worker hands frames to the model: each read sees one whole frame, never a half-replaced one.
TEST(DocumentThreads, GuiReadsOfTheImageNeverOverlapTheWorkersHandOff)
{
    test::TestApp app;
    // This document never connects: the thread below plays the worker's part by calling the
    // receive methods directly.
    CKetrasPCDoc doc;
    CKetrasPCView view;
    doc.AddView(&view);
    doc.m_Image.m_nEmissivity = 100;
    // The hover point lies on the hot spot of both scenes, so the hover temperature has the same
    // two valid values as the maximum.
    doc.SetHoverPoint(30, 12);

    // 1.3 degrees apart, or 2.34 in Fahrenheit (100.76 and 103.1). With a tolerance of 0.1, a
    // value mixed from both frames matches neither.
    const double hotCelsius[] = {38.2, 39.5};
    const sim::FrameBytes frames[] = {sim::EncodeFrame(sim::MakeScene({hotCelsius[0], 30, 12})),
                                      sim::EncodeFrame(sim::MakeScene({hotCelsius[1], 30, 12}))};
    std::atomic<bool> stop{false};
    std::atomic<int> handed{0};
    std::thread worker([&] {
        for (int i = 0; !stop.load(); ++i) {
            const sim::FrameBytes& frame = frames[i % 2];
            doc.AppendReceivedData(frame.data(), static_cast<int>(frame.size()));
            doc.ProcessReceivedData();
            // Only a rough count, since the GUI thread may clear the flag between the hand-off and
            // this check; the test therefore asks only for more than 0.
            if (doc.m_bNewFrame.load() == 1)
                ++handed;
            std::this_thread::sleep_for(100us);
        }
    });

    const auto deadline = std::chrono::steady_clock::now() + 5s;
    int refreshed = 0;
    for (int round = 0; refreshed < 50 && std::chrono::steady_clock::now() < deadline; ++round) {
        const int nUnits = round % 2;
        doc.SetUnits(nUnits);
        // Read before the tick, because the tick clears the flag.
        if (doc.m_bNewFrame.load() == 1)
            ++refreshed;
        view.OnTimer(TIMER_FRAME_READY);
        double hover = 0.0;
        const bool bHover = doc.GetHoverTemperature(hover);
        if (refreshed == 0 || !bHover)
            continue; // the cursors are placed by the first refresh
        const double t = doc.GetCursor(CKetrasPCDoc::kMaxTempCursor)->temperature;
        const auto inUnit = [nUnits](double celsius) { return nUnits == 0 ? celsius : celsius * 1.8 + 32.0; };
        const bool bOneFrame = std::abs(t - inUnit(hotCelsius[0])) < 0.1 || std::abs(t - inUnit(hotCelsius[1])) < 0.1;
        // The cursor and the hover value are each checked alone, as the worker may hand over
        // another frame between the two reads. EXPECT and not ASSERT: an early return would
        // destroy a thread not yet joined, which terminates the program.
        EXPECT_TRUE(bOneFrame) << t << " in unit " << nUnits;
        EXPECT_TRUE(std::abs(hover - inUnit(hotCelsius[0])) < 0.1 || std::abs(hover - inUnit(hotCelsius[1])) < 0.1)
            << hover;
    }
    stop.store(true);
    // The worker uses doc, frames and the counters by reference, so it has to end before they go
    // out of scope.
    worker.join();
    EXPECT_GT(handed.load(), 0);
    EXPECT_GT(refreshed, 0);
}
