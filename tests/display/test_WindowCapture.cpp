// Copy and Copy To Bitmap of the view on the offscreen platform: the clipboard's picture less the
// margin, the bitmap file of the whole window read back, and a file that cannot be written.
#include "display/CKetrasPCView.h"
#include "display/WindowCapture.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/FrameworkIds.h"
#include "res/CommandIds.h"
#include "tests/document/DocumentSupport.h"
#include "tests/support/RecordingClipboardSink.h"
#include "tests/support/RecordingFileDialogSink.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Runs the view's two copy commands on a small frame window and compares the results with a direct
// grab of it. The fixture makes the frame the application's main window and installs recording
// sinks for the clipboard and file dialog, so the tests read results from those sinks or from
// disk. The last two tests call the capture functions directly. ReadFile returns an empty vector
// for a file it cannot open, so the size is asserted before bytes are indexed.
std::vector<uint8_t> ReadFile(const fs::path& path)
{
    // Binary mode keeps the bytes untranslated; the size and header offsets checked later depend
    // on it.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads little-endian: bytes 41 01 00 00 (hex) give 65 + 256 = 321. The top byte is cast first
// because shifting a promoted int by 24 could reach the sign bit. The caller must ensure that four
// bytes exist at the offset.
uint32_t U32(const std::vector<uint8_t>& b, size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

class WindowCopyTest : public ::testing::Test {
protected:
    WindowCopyTest()
    {
        // A window with something to see in every part: a menu bar, a coloured client area, a label.
        m_Frame.menuBar()->addMenu(QStringLiteral("&File"));
        auto* pLabel = new QLabel(QStringLiteral("thermal image"));
        // Without this the label would not fill its own background with the palette colour set
        // below.
        pLabel->setAutoFillBackground(true);
        QPalette palette = pLabel->palette();
        palette.setColor(QPalette::Window, QColor(200, 40, 10));
        pLabel->setPalette(palette);
        m_Frame.setCentralWidget(pLabel);
        // An odd width, so that a 24-bit bitmap row needs padding.
        m_Frame.resize(321, 203);
        m_App.app.m_pMainWnd = &m_Frame;
        m_App.app.SetClipboardSink(&m_Clipboard);
        m_App.app.SetFileDialogSink(&m_Dialogs);
    }
    ~WindowCopyTest() override
    {
        // The application is declared first and so destroyed last; these pointers are cleared
        // before the frame and sinks they refer to go away.
        m_App.app.m_pMainWnd = nullptr;
        m_App.app.SetClipboardSink(nullptr);
        m_App.app.SetFileDialogSink(nullptr);
    }

    test::TestApp m_App;
    RecordingClipboardSink m_Clipboard;
    RecordingFileDialogSink m_Dialogs;
    fw::CFrameWnd m_Frame;
    CKetrasPCView m_View;
    TempDir m_Dir;
};

TEST_F(WindowCopyTest, TheViewHandlesBothCommands)
{
    // The other tests call the handlers directly, so only this one notices a command missing from
    // the view's handlers.
    EXPECT_TRUE(m_View.HasCommandHandler(fw::ID_EDIT_COPY));
    EXPECT_TRUE(m_View.HasCommandHandler(res::ID_EDIT_COPY_TO_BITMAP));
}

TEST_F(WindowCopyTest, CopyPutsTheWindowLessAFourPixelMarginOnTheClipboard)
{
    const QImage window = display::GrabWindow(&m_Frame);
    ASSERT_EQ(window.size(), QSize(321, 203));
    m_View.OnEditCopy();
    ASSERT_EQ(m_Clipboard.m_nCount, 1);
    EXPECT_EQ(m_Clipboard.m_Image.size(), QSize(321 - 8, 203 - 8));
    // Both sides are converted to one format so that the comparison is about pixels, not storage.
    EXPECT_EQ(m_Clipboard.m_Image.convertToFormat(QImage::Format_RGB32),
              window.copy(4, 4, 321 - 8, 203 - 8).convertToFormat(QImage::Format_RGB32));

    // The system's clipboard, which the offscreen platform keeps in the process.
    m_App.app.SetClipboardSink(nullptr);
    // Cleared first so that a picture left from earlier cannot satisfy the size check.
    QGuiApplication::clipboard()->clear();
    m_View.OnEditCopy();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(321 - 8, 203 - 8));
}

TEST_F(WindowCopyTest, CopyToBitmapWritesTheWholeWindowAtTheChosenPath)
{
    const fs::path target = m_Dir.File("shot.bmp");
    std::ofstream(target) << std::string(500000, 'x'); // an older, bigger file is replaced whole
    // One answer for the first command only; the second call below finds none and acts as a
    // cancelled dialog.
    m_Dialogs.m_Answers = {QtPath(target)};
    m_View.OnEditCopyToBitmap();

    ASSERT_EQ(m_Dialogs.m_Requests.size(), 1u);
    const fw::FileDialogRequest& request = m_Dialogs.m_Requests[0];
    EXPECT_FALSE(request.bOpen);
    EXPECT_EQ(request.nViewCommand, fw::VIEW_DETAILS);
    EXPECT_EQ(request.title, "Copy To Bitmap...");
    EXPECT_EQ(request.defaultExtension, "bmp");
    EXPECT_TRUE(request.initialName.isEmpty());
    EXPECT_EQ(request.filters, (std::vector<fw::FileFilter>{{"Bitmap file(*.bmp)", "*.bmp"}}));
    EXPECT_TRUE(request.nFlags & fw::OFN_OVERWRITEPROMPT);

    const std::vector<uint8_t> file = ReadFile(target);
    // 321 * 3 = 963 bytes, rounded up to a multiple of four: 964. With 203 rows and 54 header
    // bytes the file has 195746 bytes, so a leftover tail of the old 500000 would show.
    const uint32_t nStride = (321 * 3 + 3) / 4 * 4;
    ASSERT_EQ(file.size(), 54u + nStride * 203u);
    EXPECT_EQ(U32(file, 10), 54u);
    EXPECT_EQ(U32(file, 18), 321u);
    EXPECT_EQ(U32(file, 22), 203u);
    EXPECT_EQ(file[28], 24);
    // Decoding with Qt's own reader catches swapped colours or flipped rows, which the header
    // checks would miss.
    const QImage read = QImage::fromData(file.data(), static_cast<int>(file.size()), "BMP");
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32),
              display::GrabWindow(&m_Frame).convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(m_App.sink.m_Requests.empty());

    // Cancelled: nothing is written.
    m_View.OnEditCopyToBitmap();
    EXPECT_EQ(ReadFile(target), file);
}

TEST_F(WindowCopyTest, ABitmapFileThatCannotBeWrittenIsReported)
{
    // A regular file used as a folder makes the write fail whatever the user's permissions are.
    std::ofstream(m_Dir.File("plain")) << "a file, not a folder";
    m_Dialogs.m_Answers = {QtPath(m_Dir.File("plain") / "shot.bmp")};
    m_View.OnEditCopyToBitmap();
    ASSERT_EQ(m_App.sink.m_Requests.size(), 1u);
    EXPECT_EQ(m_App.sink.m_Requests[0].nIcon, fw::MB_ICONSTOP);
    EXPECT_TRUE(
        m_App.sink.m_Requests[0].text.startsWith("Error writing file\n\n" + QtPath(m_Dir.File("plain") / "shot.bmp")));
}

// The return value tells whether a picture was made, not whether it was saved; a failed write
// shows up only as a message.
TEST_F(WindowCopyTest, ACaptureIsMadeWhetherOrNotItsFileCanBeWritten)
{
    const QString strUnwritable = QtPath(m_Dir.File("plain") / "shot.bmp");
    std::ofstream(m_Dir.File("plain")) << "a file, not a folder";
    EXPECT_TRUE(CaptureWindowToBmp(strUnwritable, &m_Frame, 0, 0, 321, 203, true)) << "a picture was made";
    EXPECT_EQ(m_App.sink.m_Requests.size(), 1u) << "and the failed write shown";
    // The numbers are edges, not a size: left and right are both 10, so the area is empty.
    EXPECT_FALSE(CaptureWindowToBmp(QtPath(m_Dir.File("empty.bmp")), &m_Frame, 10, 10, 10, 40, true));
    EXPECT_FALSE(CaptureWindowToBmp(QtPath(m_Dir.File("none.bmp")), nullptr, 0, 0, 321, 203, true));
    // Still the one message from the failed write: an empty area or a null window is refused
    // silently.
    EXPECT_EQ(m_App.sink.m_Requests.size(), 1u);
    EXPECT_FALSE(fs::exists(m_Dir.File("empty.bmp")));
}

TEST(WindowCapture, TheMarginInDevicePixelsAndOnlyUncompressedDibs)
{
    const QImage window(100, 60, QImage::Format_RGB32);
    const struct {
        double dRatio;
        QSize size;
    } margins[] = {{1.0, {92, 52}}, {2.0, {84, 44}}, {1.5, {88, 48}}};
    // The margin is 4 times the ratio on each side: at 1.5 it is 6, so 100 x 60 becomes 88 x 48.
    for (const auto& row : margins)
        EXPECT_EQ(display::CopyWithoutMargin(window, row.dRatio).size(), row.size) << row.dRatio;
    EXPECT_TRUE(display::CopyWithoutMargin(QImage(8, 30, QImage::Format_RGB32)).isNull()) << "nothing is left";

    EXPECT_TRUE(BitmapToPackedDib(window, fw::BI_RGB).has_value());
    EXPECT_FALSE(BitmapToPackedDib(window, fw::BI_BITFIELDS).has_value());
    EXPECT_FALSE(BitmapToPackedDib(QImage(), fw::BI_RGB).has_value());
}

} // namespace
