// The program as a person uses it: the real ketras-imager on a real X server (Xvfb) against the
// imager simulator, driven by key presses (xdotool), looked at through screenshots (ImageMagick's
// import), with its own settings folder. It connects through the Tools menu, shows live frames,
// disconnects and quits through File > Exit, and the settings file it writes keeps what was chosen.
#include "display/SensorGeometry.h"
#include "display/ViewLayout.h"
#include "model/cPaletteTable.h"
#include "tests/support/BuildFolder.h"
#include "tests/support/QtPath.h"
#include "tests/support/StoredSettings.h"
#include "tests/support/TempDir.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

namespace {

QString BinaryDir()
{
    return QtPath(test::BuildFolder()) + QLatin1Char('/');
}

// Polls until pred() holds or timeoutMs has passed; pred's value at the end.
bool WaitFor(const std::function<bool()>& pred, int timeoutMs, int stepMs = 100)
{
    QElapsedTimer clock;
    clock.start();
    while (!pred()) {
        if (clock.elapsed() >= timeoutMs)
            return pred();
        QThread::msleep(static_cast<unsigned long>(stepMs));
    }
    return true;
}

// The window's place on the screen.
struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Where the span selector's picture is on the screen: its columns, the columns of its green ticks
// (the data's range) and its lowest row.
struct SpanArea {
    int left = 0, right = 0; // right exclusive
    int firstTick = 0, lastTick = 0;
    int bottomRow = 0;
};

// Where the view's image pane is on the screen, found in a screenshot.
struct ImageArea {
    int left = 0, top = 0, size = 0; // the picture inside the pane's border, a square
};

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!StartXServer())
            GTEST_SKIP() << "no X server could be started (Xvfb is installed by scripts/setup)";
        StartSimulator();
    }

    void TearDown() override
    {
        for (QProcess* pProcess : {&m_Program, &m_Simulator, &m_XServer}) {
            if (pProcess->state() == QProcess::NotRunning)
                continue;
            pProcess->terminate();
            if (!pProcess->waitForFinished(10000))
                pProcess->kill();
            pProcess->waitForFinished(5000);
        }
    }

    // An Xvfb on the first free display from :90 on.
    bool StartXServer()
    {
        for (int nDisplay = 90; nDisplay < 140; ++nDisplay) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(nDisplay)) ||
                QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(nDisplay)))
                continue;
            m_XServer.setProcessChannelMode(QProcess::MergedChannels);
            m_XServer.start(QStringLiteral("Xvfb"),
                            {QStringLiteral(":%1").arg(nDisplay), QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            if (!m_XServer.waitForStarted(5000))
                return false; // no Xvfb at all
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(nDisplay);
            WaitFor([&] { return QFile::exists(socket) || m_XServer.state() == QProcess::NotRunning; }, 10000);
            if (m_XServer.state() == QProcess::Running && QFile::exists(socket)) {
                m_strDisplay = QStringLiteral(":%1").arg(nDisplay);
                return true;
            }
            m_XServer.waitForFinished(2000); // taken meanwhile: the next one
        }
        return false;
    }

    void StartSimulator()
    {
        m_Simulator.start(BinaryDir() + QStringLiteral("ketra-imager-sim"),
                          {QStringLiteral("--fixture"), QtPath(m_Dir.File("imager"))});
        ASSERT_TRUE(m_Simulator.waitForStarted(10000));
        const QRegularExpression line(QStringLiteral("KETRA_SYSFS_ROOT=(\\S+) KETRA_DEV_DIR=(\\S+)"));
        QString output;
        ASSERT_TRUE(WaitFor(
            [&] {
                m_Simulator.waitForReadyRead(100);
                output += QString::fromUtf8(m_Simulator.readAllStandardOutput());
                const auto match = line.match(output);
                if (match.hasMatch()) {
                    m_strSysfsRoot = match.captured(1);
                    m_strDevDir = match.captured(2);
                }
                return match.hasMatch();
            },
            10000))
            << output.toStdString();
    }

    QProcessEnvironment DisplayEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the tests' offscreen platform is not the program's
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("DISPLAY"), m_strDisplay);
        return env;
    }

    void StartProgram()
    {
        QProcessEnvironment env = DisplayEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QtPath(m_Dir.File("config")));
        env.insert(QStringLiteral("KETRA_SYSFS_ROOT"), m_strSysfsRoot);
        env.insert(QStringLiteral("KETRA_DEV_DIR"), m_strDevDir);
        m_Program.setProcessEnvironment(env);
        m_Program.setProcessChannelMode(QProcess::ForwardedChannels);
        m_Program.start(BinaryDir() + QStringLiteral("ketras-imager"), {});
        ASSERT_TRUE(m_Program.waitForStarted(10000));
    }

    // Runs a tool on the test's display; its standard output, or none when it failed.
    std::optional<QString> Tool(const QString& program, const QStringList& arguments) const
    {
        QProcess tool;
        tool.setProcessEnvironment(DisplayEnvironment());
        tool.start(program, arguments);
        if (!tool.waitForFinished(20000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(tool.readAllStandardOutput());
    }

    bool Keys(const QStringList& keys) const
    {
        // Menus open and close between the keys.
        return Tool(QStringLiteral("xdotool"),
                    QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("300")} + keys)
            .has_value();
    }

    std::optional<WindowRect> FindWindow()
    {
        const auto ids = Tool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"),
                                                          QStringLiteral("^Halvex Ketra Series Fever Screening$")});
        if (!ids || ids->trimmed().isEmpty())
            return std::nullopt;
        m_strWindow = ids->trimmed().split(QLatin1Char('\n')).first();
        const auto shell = Tool(QStringLiteral("xdotool"),
                                {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), m_strWindow});
        if (!shell)
            return std::nullopt;
        WindowRect rect;
        for (const QString& entry : shell->split(QLatin1Char('\n'))) {
            const QString value = entry.section(QLatin1Char('='), 1);
            if (entry.startsWith(QLatin1String("X=")))
                rect.x = value.toInt();
            else if (entry.startsWith(QLatin1String("Y=")))
                rect.y = value.toInt();
            else if (entry.startsWith(QLatin1String("WIDTH=")))
                rect.width = value.toInt();
            else if (entry.startsWith(QLatin1String("HEIGHT=")))
                rect.height = value.toInt();
        }
        return rect.width > 0 && rect.height > 0 ? std::optional(rect) : std::nullopt;
    }

    QImage Screenshot() const
    {
        const QString file = QtPath(m_Dir.File("screen.png"));
        QFile::remove(file);
        if (!Tool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file}))
            return {};
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }

    // The picture of the image pane. Its pane lies 208 pixels right of the view's left edge (the
    // cursor list is shown); between the two, column 206 shows the view's background. The rows where
    // the pane's column 6 differs from that column are the pane's frame and picture.
    std::optional<ImageArea> FindImage(const QImage& screen, const WindowRect& window) const
    {
        const int xGap = window.x + display::kImageOffset - 2;
        const int xPicture = window.x + display::kImageOffset + 6;
        int nBestTop = 0, nBestLength = 0, nTop = 0, nLength = 0;
        for (int y = window.y; y < window.y + window.height && y < screen.height(); ++y) {
            const QRgb a = screen.pixel(xGap, y);
            const QRgb b = screen.pixel(xPicture, y);
            const int diff =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            if (diff > 20) {
                if (nLength++ == 0)
                    nTop = y;
                if (nLength > nBestLength) {
                    nBestLength = nLength;
                    nBestTop = nTop;
                }
            } else {
                nLength = 0;
            }
        }
        // The run starts at the frame's outer ring, two rows above the picture, and ends with it.
        if (nBestLength < 100)
            return std::nullopt;
        ImageArea area;
        area.left = window.x + display::kImageOffset + 4;
        area.top = nBestTop + 2;
        area.size = nBestTop + nBestLength - area.top;
        return area;
    }

    // The span selector's picture, by its green ticks: two columns each at 10 % and 90 % of its width,
    // over its top five rows and over rows 12 to 16 from its bottom (darkened where they lie outside
    // the span).
    static bool IsTickGreen(QRgb colour) { return qGreen(colour) >= 150 && qRed(colour) < 40 && qBlue(colour) < 40; }

    // Only rows from the view's top are searched (the toolbar has green pictures).
    static std::optional<SpanArea> FindSpanSelector(const QImage& screen, const WindowRect& window, int nViewTop)
    {
        int nLeft = INT_MAX, nRight = -1, nTop = INT_MAX, nBottom = -1;
        for (int y = nViewTop; y < window.y + window.height && y < screen.height(); ++y)
            for (int x = window.x; x < window.x + window.width && x < screen.width(); ++x)
                if (IsTickGreen(screen.pixel(x, y))) {
                    nLeft = std::min(nLeft, x);
                    nRight = std::max(nRight, x);
                    nTop = std::min(nTop, y);
                    nBottom = std::max(nBottom, y);
                }
        if (nRight < 0 || nBottom - nTop < 20)
            return std::nullopt;
        SpanArea area;
        area.left = window.x + 4; // the pane spans the view's width, inside its border
        area.right = window.x + window.width - 4;
        area.firstTick = nLeft;
        area.lastTick = nRight;
        area.bottomRow = nBottom + 12;
        return area;
    }

    // The simulator's counts, "N requests, M frames sent".
    int SimulatorRequests()
    {
        m_Simulator.readAllStandardOutput();
        m_Simulator.write("stats\n");
        const QRegularExpression line(QStringLiteral("(\\d+) requests"));
        QString output;
        int nRequests = -1;
        WaitFor(
            [&] {
                m_Simulator.waitForReadyRead(100);
                output += QString::fromUtf8(m_Simulator.readAllStandardOutput());
                const auto match = line.match(output);
                if (match.hasMatch())
                    nRequests = match.captured(1).toInt();
                return match.hasMatch();
            },
            5000);
        return nRequests;
    }

    TempDir m_Dir{"ketra-desktop"};
    QProcess m_XServer;
    QProcess m_Simulator;
    QProcess m_Program;
    QString m_strDisplay;
    QString m_strSysfsRoot;
    QString m_strDevDir;
    QString m_strWindow;
};

// One colour against another, channel by channel.
bool Near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Whether some pixel of the square around (cx, cy) has the colour.
bool ColourNear(const QImage& screen, int cx, int cy, int radius, QRgb colour, int tolerance)
{
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x)
            if (screen.rect().contains(x, y) && Near(screen.pixel(x, y), colour, tolerance))
                return true;
    return false;
}

bool IsDark(QRgb colour)
{
    return qRed(colour) < 0x80 && qGreen(colour) < 0x80 && qBlue(colour) < 0x80;
}

// The first and last column of the longest run of dark pixels on a row.
std::pair<int, int> DarkRun(const QImage& screen, int left, int right, int y)
{
    std::pair<int, int> best{0, -1};
    for (int x = left, start = -1; x <= right; ++x) {
        if (x < right && IsDark(screen.pixel(x, y))) {
            if (start < 0)
                start = x;
        } else if (start >= 0) {
            if (x - 1 - start > best.second - best.first)
                best = {start, x - 1};
            start = -1;
        }
    }
    return best;
}

} // namespace

TEST_F(DesktopTest, ConnectSeeLiveFramesDisconnectAndExitThroughTheMenus)
{
    StartProgram();
    std::optional<WindowRect> window;
    ASSERT_TRUE(
        WaitFor([&] { return (window = FindWindow()).has_value() || m_Program.state() != QProcess::Running; }, 60000));
    ASSERT_EQ(m_Program.state(), QProcess::Running) << "the program ended with " << m_Program.exitCode();
    ASSERT_TRUE(window.has_value()) << "no main window on " << m_strDisplay.toStdString();
    // Keys go to the window under the pointer: rest it on the status bar.
    ASSERT_TRUE(Tool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(window->x + 5),
                                                 QString::number(window->y + window->height - 5)}));
    ASSERT_TRUE(
        Tool(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_strWindow}));

    // Before the imager is connected the image pane shows no picture.
    ASSERT_TRUE(WaitFor([&] { return Screenshot().isNull() == false; }, 10000));
    EXPECT_FALSE(FindImage(Screenshot(), *window).has_value());

    // Tools > Connect to Camera, by its access keys; once more if the first keys came too early.
    std::optional<ImageArea> image;
    QImage screen;
    for (int attempt = 0; attempt < 3 && !image; ++attempt) {
        ASSERT_TRUE(Keys({QStringLiteral("Escape"), QStringLiteral("alt+t"), QStringLiteral("c")}));
        WaitFor(
            [&] {
                screen = Screenshot();
                image = FindImage(screen, *window);
                return image.has_value();
            },
            15000, 250);
    }
    ASSERT_TRUE(image.has_value()) << "no live frames in the image pane";
    EXPECT_GT(SimulatorRequests(), 0);

    // The hot spot (23, 28 by default, row 0 at the bottom) in the palette's hottest colours.
    const cPaletteTable palettes;
    const QRgb hottest = qRgb(palettes.GetRed(255, 1), palettes.GetGreen(255, 1), palettes.GetBlue(255, 1));
    int px = 0, py = 0;
    ASSERT_TRUE(display::SensorToPane(0, image->size, image->size, 23.5, 28.5, px, py));
    const int nSensorPixel = image->size / 47;
    EXPECT_TRUE(ColourNear(screen, image->left + px, image->top + py, 2 * nSensorPixel, hottest, 40))
        << "at " << image->left + px << ", " << image->top + py;
    // The coldest place, a corner, in the palette's coldest colour.
    const QRgb coldest = qRgb(palettes.GetRed(0, 1), palettes.GetGreen(0, 1), palettes.GetBlue(0, 1));
    EXPECT_TRUE(ColourNear(screen, image->left + 5, image->top + image->size - 5, 3, coldest, 40));

    // The colour bar pane lies kColourBarGap right of the image pane and is as tall (display/
    // ViewLayout.h); inside its border the scale runs from the hottest colour 19 rows below the top
    // to the coldest 19 rows above the bottom, in the middle column.
    const int nBarLeft = image->left + image->size + 4 + display::kColourBarGap + 4;
    const int nBarMiddle = nBarLeft + (display::kColourBarWidth - 8) / 2;
    const QRgb almostHottest = qRgb(palettes.GetRed(252, 1), palettes.GetGreen(252, 1), palettes.GetBlue(252, 1));
    EXPECT_TRUE(ColourNear(screen, nBarMiddle, image->top + 21, 2, almostHottest, 40)) << "the colour bar's top";
    EXPECT_TRUE(ColourNear(screen, nBarMiddle, image->top + image->size - 22, 2, coldest, 40))
        << "the colour bar's bottom";
    // The cursor list, from 4 to 204 in the view, writes the cursors' temperatures in dark type on
    // the button face.
    int nDark = 0;
    for (int y = image->top; y < image->top + 150; ++y)
        for (int x = window->x + 8; x < window->x + 200; ++x)
            nDark += IsDark(screen.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(nDark, 200) << "the cursor list shows no temperature";

    // View > Span Control: the span pane along the bottom, its handles on the span bar.
    std::optional<SpanArea> span;
    ASSERT_TRUE(Keys({QStringLiteral("Escape"), QStringLiteral("alt+v"), QStringLiteral("p")}));
    ASSERT_TRUE(WaitFor(
        [&] {
            screen = Screenshot();
            span = FindSpanSelector(screen, *window, image->top - 4);
            return span.has_value();
        },
        15000, 250))
        << "no span selector";
    // The bar's dark lower edge runs from the low handle to the high one, both within the data's
    // range (between the ticks), at least 6 columns apart.
    const auto [nLowHandle, nHighHandle] = DarkRun(screen, span->left, span->right, span->bottomRow);
    EXPECT_GE(nLowHandle, span->firstTick) << "the low handle";
    EXPECT_LE(nHighHandle, span->lastTick) << "the high handle";
    EXPECT_GE(nHighHandle - nLowHandle, 6);
    EXPECT_TRUE(IsDark(screen.pixel(nHighHandle, span->bottomRow - 10))) << "the bar's right edge, 10 rows up";

    // Tools > Disconnect Camera: the requests stop.
    ASSERT_TRUE(Keys({QStringLiteral("Escape"), QStringLiteral("alt+t"), QStringLiteral("d")}));
    int nRequests = SimulatorRequests();
    EXPECT_TRUE(WaitFor(
        [&] {
            QThread::msleep(600); // longer than the request period
            const int nNow = SimulatorRequests();
            return std::exchange(nRequests, nNow) == nNow;
        },
        10000, 0))
        << "the program still asks for frames";

    // File > Exit: the program ends by its normal exit and writes its settings.
    ASSERT_TRUE(Keys({QStringLiteral("Escape"), QStringLiteral("alt+f"), QStringLiteral("x")}));
    ASSERT_TRUE(m_Program.waitForFinished(30000));
    EXPECT_EQ(m_Program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_Program.exitCode(), 0);
    const auto stored = test::StoredSettings(QtPath(m_Dir.File("config")) +
                                                 QStringLiteral("/Halvex/Ketra Fever Imager/Thermal Imager.ini"),
                                             QStringLiteral("Ketra Fever Imager"));
    EXPECT_EQ(stored.size(), 18u) << "the eighteen settings; no language was chosen";
    EXPECT_EQ(stored.at(QStringLiteral("SpanControl")), "1") << "chosen in the View menu";
    EXPECT_EQ(stored.at(QStringLiteral("CursorList")), "1");
    EXPECT_EQ(stored.at(QStringLiteral("ColourMap")), "1");
}
