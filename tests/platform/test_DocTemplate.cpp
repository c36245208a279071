/*
 * Pins down the order in which the framework creates, fills, updates and destroys a document, its
 * frame and its view. Stub classes append a line to one global log from their constructors,
 * destructors and overrides, and the tests compare that log as a whole, so an extra or missing
 * call fails as well as a wrong order. The fixture registers the stubs with an application, and
 * the tests drive them through shell commands, file opening and exit. Two further tests use
 * documents directly: one for view updates, one for saving and loading through an archive.
 */
#include "platform/framework/CCommandLineInfo.h"
#include "platform/framework/CDocument.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CSingleDocTemplate.h"
#include "platform/framework/CView.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/resources/ResourceModule.h"

#include "tests/support/QtPath.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Global because the template makes the stub objects itself, which leaves a test no chance to hand
// them a log. It outlives each test, so it has to be cleared before a sequence is recorded.
std::vector<std::string> g_Log;

class LogDocument : public fw::CDocument {
public:
    // Decides the result of every open. It is static because it has to be set before the document
    // exists, and SetUp puts it back to true since a test may leave it false.
    static inline bool s_bOpenOk = true;
    LogDocument() { g_Log.push_back("document"); }
    ~LogDocument() override { g_Log.push_back("~document"); }
    bool OnNewDocument() override
    {
        g_Log.push_back("new");
        // The base call is what leads to the "delete contents" entry that follows "new" in the
        // expected logs.
        return fw::CDocument::OnNewDocument();
    }
    bool OnOpenDocument(const QString& path) override
    {
        // The base class is not called, so no file is read and the paths in these tests need not
        // exist.
        g_Log.push_back("open " + path.toStdString());
        return s_bOpenOk;
    }
    void DeleteContents() override { g_Log.push_back("delete contents"); }
};

class LogFrame : public fw::CFrameWnd {
public:
    LogFrame() { g_Log.push_back("frame"); }
    ~LogFrame() override { g_Log.push_back("~frame"); }
};

class LogView : public fw::CView {
public:
    LogView() { g_Log.push_back("view"); }
    ~LogView() override { g_Log.push_back("~view"); }
    // Replaces the base behaviour without calling it, so the first update leaves this single entry
    // in the log.
    void OnInitialUpdate() override { g_Log.push_back("initial update"); }
    void OnUpdate(fw::CView*, int nHint) override { g_Log.push_back("update " + std::to_string(nHint)); }
};

// The second text is compared word for word in the failure test below.
const KetraStringEntry kStrings[] = {{fw::IDS_APP_TITLE, "Test"},
                                     {fw::IDS_FAILED_TO_OPEN_DOC, "Failed to open document."}};
const KetraResourceTables kTables = {KETRA_RESOURCE_TABLES_VERSION, kStrings, std::size(kStrings), nullptr, 0};

class TemplateFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_Log.clear();
        LogDocument::s_bOpenOk = true;
        m_pModule = fw::ResourceModule::FromTables(&kTables);
        // The application is built on a reference to the module, so the module is made first and
        // has to outlive it.
        m_pApp = std::make_unique<fw::CWinApp>(*m_pModule);
        m_pApp->SetMessageSink(&m_Sink);
        m_pApp->AddDocTemplate(
            std::make_unique<fw::CSingleDocTemplate>(182, fw::RuntimeClasses<LogDocument, LogFrame, LogView>()));
    }
    // The application goes first, while the sink and the module it was given are still alive.
    void TearDown() override { m_pApp.reset(); }

    fw::CSingleDocTemplate* Template() const { return m_pApp->GetDocTemplate(); }

    std::unique_ptr<fw::ResourceModule> m_pModule;
    RecordingMessageSink m_Sink;
    std::unique_ptr<fw::CWinApp> m_pApp;
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(TemplateFixture, ANewDocumentIsMadeBeforeFrameAndViewAndReadyBeforeTheFirstUpdate)
{
    ASSERT_TRUE(m_pApp->ProcessShellCommand(fw::CCommandLineInfo()));
    // A default command line stands for a new document. "new" comes only after frame and view
    // exist, and "initial update" comes last, so a view finds a finished document when it first
    // updates.
    EXPECT_EQ(g_Log, (Log{"document", "frame", "view", "new", "delete contents", "initial update"}));
    EXPECT_EQ(m_pApp->m_pMainWnd, Template()->GetFrame());
    EXPECT_EQ(Template()->GetFrame()->GetActiveDocument(), Template()->GetDocument());
    EXPECT_TRUE(Template()->GetFrame()->windowTitle().isEmpty()) << "the framework composes no caption";
}

TEST_F(TemplateFixture, ACommandLineFileIsOpenedByFullPathBeforeTheViewsFirstUpdate)
{
    // The flag is passed over, the first file name wins and the second is not opened. The path
    // also loses its "images/.." detour when it is made absolute.
    m_pApp->SetArguments({QStringLiteral("-flag"), QStringLiteral("images/../images/a.bmp"), QStringLiteral("b.bmp")});
    fw::CCommandLineInfo info;
    m_pApp->ParseCommandLine(info);
    ASSERT_EQ(info.m_nShellCommand, fw::CCommandLineInfo::FileOpen);
    const QString expected = QDir::currentPath() + QStringLiteral("/images/a.bmp");
    EXPECT_EQ(info.m_strFileName, expected);

    ASSERT_TRUE(m_pApp->ProcessShellCommand(info));
    EXPECT_EQ(g_Log, (Log{"document", "frame", "view", "open " + expected.toStdString(), "initial update"}));
    // The stub's OnOpenDocument only logs and returns true, so the path and the title must have
    // been set by the code that called it.
    EXPECT_EQ(Template()->GetDocument()->GetPathName(), expected);
    EXPECT_EQ(Template()->GetDocument()->GetTitle(), "a.bmp");
}

TEST_F(TemplateFixture, AFileThatCannotBeOpenedDestroysFrameViewAndDocument)
{
    LogDocument::s_bOpenOk = false;
    fw::CCommandLineInfo info;
    info.m_nShellCommand = fw::CCommandLineInfo::FileOpen;
    info.m_strFileName = QStringLiteral("/nowhere/x.bmp");
    EXPECT_FALSE(m_pApp->ProcessShellCommand(info));
    // The log ends without "initial update": a view whose document failed to load is destroyed
    // before it is asked to show anything.
    EXPECT_EQ(g_Log, (Log{"document", "frame", "view", "open /nowhere/x.bmp", "~frame", "~view", "~document"}));
    EXPECT_EQ(Template()->GetDocument(), nullptr);
    EXPECT_EQ(m_pApp->m_pMainWnd, nullptr);
}

TEST_F(TemplateFixture, ClosingGoesViewsThenContentsThenDocument)
{
    ASSERT_TRUE(m_pApp->ProcessShellCommand(fw::CCommandLineInfo()));
    // Drops the entries made during creation, so that only the closing sequence is compared.
    g_Log.clear();
    m_pApp->ExitInstance();
    EXPECT_EQ(g_Log, (Log{"~frame", "~view", "delete contents", "~document"}));
    EXPECT_EQ(m_pApp->m_pMainWnd, nullptr);
}

TEST_F(TemplateFixture, OpeningIntoTheDocumentReusesItsFrameAndView)
{
    ASSERT_TRUE(m_pApp->ProcessShellCommand(fw::CCommandLineInfo()));
    g_Log.clear();
    EXPECT_NE(m_pApp->OpenDocumentFile(QStringLiteral("/data/b.bmp")), nullptr);
    // No "document", "frame" or "view" entry appears, which shows that the existing objects were
    // used again.
    EXPECT_EQ(g_Log, (Log{"open /data/b.bmp", "initial update"}));
    g_Log.clear();
    LogDocument::s_bOpenOk = false;
    EXPECT_EQ(m_pApp->OpenDocumentFile(QStringLiteral("/data/c.bmp")), nullptr);
    EXPECT_EQ(g_Log, (Log{"open /data/c.bmp"})) << "a failed open keeps the document, its frame and view";
    EXPECT_NE(Template()->GetFrame(), nullptr);
}

TEST(Document, UpdateAllViewsSkipsTheSender)
{
    g_Log.clear();
    fw::CDocument doc;
    LogView first, second;
    doc.AddView(&first);
    doc.AddView(&second);
    // With the first view as sender only the second logs "update 4"; with no sender both log
    // "update 1". The log does not say which view wrote an entry, so the count of entries is the
    // proof.
    doc.UpdateAllViews(&first, 4);
    doc.UpdateAllViews(nullptr, 1);
    EXPECT_EQ(g_Log, (Log{"view", "view", "update 4", "update 1", "update 1"}));
    EXPECT_EQ(first.GetDocument(), &doc);
}

namespace {

// Reads and writes its bytes through the framework's archive.
class BytesDocument : public fw::CDocument {
public:
    void Serialize(fw::CArchive& ar) override
    {
        if (ar.IsStoring()) {
            // Throws before any byte is written, to imitate a store that fails part way through a
            // save.
            if (m_bThrow)
                throw std::runtime_error("cannot store");
            ar.Write(m_Bytes.constData(), static_cast<size_t>(m_Bytes.size()));
        } else {
            // Loading appends block by block, so old contents have to go first or a second load
            // would add to them.
            m_Bytes.clear();
            char block[3]; // smaller than the file: the archive is read on to its end
            // The four-byte record of the test below arrives as 3 bytes, then 1, and the following
            // read returns 0 and ends the loop.
            for (size_t n; (n = ar.Read(block, sizeof block)) > 0;)
                m_Bytes.append(block, static_cast<qsizetype>(n));
            m_strLoadedFrom = ar.GetFilePath();
        }
    }
    QByteArray m_Bytes;
    QString m_strLoadedFrom;
    bool m_bThrow = false;
};

} // namespace

TEST(Document, OpenAndSaveGoThroughSerializeAndReportFailures)
{
    const auto pModule = fw::ResourceModule::FromTables(&kTables);
    fw::CWinApp app(*pModule);
    // The documents below are never handed this sink. Their failures reach it through the
    // application object, which is why one is built here although nothing else is asked of it.
    RecordingMessageSink sink;
    app.SetMessageSink(&sink);
    TempDir temp;
    const QString path = QtPath(temp.File("record.bin"));

    BytesDocument doc;
    doc.m_Bytes = QByteArray("KTF\x01", 4);
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_FALSE(doc.IsModified());

    BytesDocument loaded;
    ASSERT_TRUE(loaded.OnOpenDocument(path));
    EXPECT_EQ(loaded.m_Bytes, doc.m_Bytes);
    EXPECT_EQ(loaded.m_strLoadedFrom, path);
    EXPECT_FALSE(loaded.IsModified());
    EXPECT_TRUE(sink.m_Requests.empty());

    EXPECT_FALSE(loaded.OnOpenDocument(QtPath(temp.File("missing.bin"))));
    ASSERT_EQ(sink.m_Requests.size(), 1u);
    EXPECT_EQ(sink.m_Requests[0].text, "Failed to open document.");
    EXPECT_EQ(sink.m_Requests[0].kind, fw::MessageBoxRequest::Kind::System);

    // A store that fails leaves the old file as it was.
    doc.m_bThrow = true;
    EXPECT_FALSE(doc.OnSaveDocument(path));
    EXPECT_FALSE(doc.OnSaveDocument(QtPath(temp.File("no/folder/record.bin"))));
    // One request from the failed open and one from each of the two failed saves.
    EXPECT_EQ(sink.m_Requests.size(), 3u);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The document's bytes have not changed since the first save, so they still stand for what the
    // old file should hold.
    EXPECT_EQ(file.readAll(), doc.m_Bytes);
}
