// The program as a process: it ends by its normal exit on SIGTERM, SIGINT and SIGHUP, writing its
// settings; it starts with a FIFO where its settings file would be, and without the sound's
// libraries; under a file-size limit it fails the settings write as on a full disk and lives on;
// it exits non-zero when the file named on its command line cannot be opened, and opens one whose
// name is not UTF-8.
#include "model/ImageGeometry.h"
#include "model/cIRKetra.h"
#include "tests/support/BuildFolder.h"
#include "tests/support/QtPath.h"
#include "tests/support/StoredSettings.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

QString Program()
{
    return QtPath(test::BuildFolder() / "ketras-imager");
}

// True once the process catches the signal.
bool Catches(qint64 pid, int nSignal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) & (1ull << (nSignal - 1))) != 0;
    return false;
}

class ProgramFixture : public ::testing::Test {
protected:
    // The program, or another that execs it (the pid stays the program's).
    void Start(const QStringList& arguments, const QString& strProgram = Program())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QtPath(m_Config.Path()));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_Process.setProcessEnvironment(env);
        if (m_nFileSizeLimit > 0) {
            // Only the program's own handling may keep the signal from ending it.
            const rlim_t nLimit = m_nFileSizeLimit;
            m_Process.setChildProcessModifier([nLimit] {
                ::signal(SIGXFSZ, SIG_DFL);
                rlimit limit{};
                ::getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = nLimit;
                ::setrlimit(RLIMIT_FSIZE, &limit);
            });
        }
        m_Process.start(strProgram, arguments);
        ASSERT_TRUE(m_Process.waitForStarted(10000)) << strProgram.toStdString();
        for (const int nSignal : {SIGTERM, SIGINT, SIGHUP}) {
            for (int i = 0; i < 600 && !Catches(m_Process.processId(), nSignal); ++i)
                QThread::msleep(50);
            ASSERT_TRUE(Catches(m_Process.processId(), nSignal)) << "signal " << nSignal;
        }
        QThread::msleep(500); // let start-up reach its event loop
    }

    int Terminate(int nSignal = SIGTERM)
    {
        // Without a process its id is 0, and kill(0) would signal this test's whole process group.
        const auto pid = static_cast<pid_t>(m_Process.processId());
        if (pid <= 0) {
            ADD_FAILURE() << "no process to end";
            return -1;
        }
        ::kill(pid, nSignal);
        EXPECT_TRUE(m_Process.waitForFinished(60000));
        EXPECT_EQ(m_Process.exitStatus(), QProcess::NormalExit);
        m_StandardErrorBytes = m_Process.readAllStandardError();
        m_strStandardError = QString::fromUtf8(m_StandardErrorBytes);
        return m_Process.exitCode();
    }

    QString SettingsPath() const
    {
        return QtPath(m_Config.Path()) + QStringLiteral("/Halvex/Ketra Fever Imager/Thermal Imager.ini");
    }

    TempDir m_Config;
    rlim_t m_nFileSizeLimit = 0; // bytes, for the program started next; 0 for none
    QProcess m_Process;
    QByteArray m_StandardErrorBytes;
    QString m_strStandardError;
};

// The shell's printf text for bytes: each byte outside printable ASCII (and "\\", "%", "'", "-") as
// an octal escape, so that bytes Qt would pass as UTF-8 reach the program as they are.
QString PrintfText(const QByteArray& bytes)
{
    QString text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '\\' || c == '%' || c == '\'' || c == '-')
            text += QStringLiteral("\\%1").arg(byte, 3, 8, QLatin1Char('0'));
        else
            text += QLatin1Char(c);
    }
    return text;
}

} // namespace

TEST_F(ProgramFixture, SigtermEndsTheProgramByItsNormalExitAndTheSettingsAreWritten)
{
    // SIGINT, and SIGHUP when the terminal that started the program closes, end it the same way.
    for (const int nSignal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(nSignal);
        QFile::remove(SettingsPath());
        {
            QDir().mkpath(QFileInfo(SettingsPath()).path());
            QFile file(SettingsPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Language 11 has no library: the program's own English.
            file.write("[Ketra%20Fever%20Imager]\nColourMap=9\nLanguage=11\n");
        }
        ASSERT_NO_FATAL_FAILURE(Start({}));
        EXPECT_EQ(Terminate(nSignal), 0);
        EXPECT_EQ(m_strStandardError.contains(QStringLiteral("not saved")), false) << m_strStandardError.toStdString();
        const auto stored = test::StoredSettings(SettingsPath(), QStringLiteral("Ketra Fever Imager"));
        EXPECT_EQ(stored.size(), 19u);
        EXPECT_EQ(stored.at("ColourMap"), "9");
        EXPECT_EQ(stored.at("Language"), "11");
        EXPECT_EQ(stored.at("MaxAlarm"), "3102");
    }
}

TEST_F(ProgramFixture, AFifoWhereTheSettingsFileWouldBeNeitherHoldsTheStartNorIsReplaced)
{
    QDir().mkpath(QFileInfo(SettingsPath()).path());
    ASSERT_EQ(::mkfifo(SettingsPath().toLocal8Bit().constData(), 0600), 0);
    ASSERT_NO_FATAL_FAILURE(Start({}));
    EXPECT_EQ(Terminate(), 0);
    EXPECT_FALSE(QFileInfo(SettingsPath()).isFile());
    EXPECT_EQ(m_strStandardError.count(QStringLiteral("the settings were not saved")), 1)
        << m_strStandardError.toStdString();
    EXPECT_TRUE(m_strStandardError.contains(QStringLiteral("is not a regular file")))
        << m_strStandardError.toStdString();
}

TEST_F(ProgramFixture, AFileSizeLimitFailsTheSettingsWriteLikeAFullDisk)
{
    // The settings written at exit are longer than the limit; the old file is shorter.
    const QByteArray old = "[Ketra%20Fever%20Imager]\nColourMap=9\n";
    QDir().mkpath(QFileInfo(SettingsPath()).path());
    {
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    m_nFileSizeLimit = 64;
    ASSERT_NO_FATAL_FAILURE(Start({}));
    EXPECT_EQ(Terminate(), 0) << "ended by its normal exit, not by SIGXFSZ";
    EXPECT_EQ(m_strStandardError.count(QStringLiteral("the settings were not saved")), 1)
        << m_strStandardError.toStdString();
    EXPECT_TRUE(m_strStandardError.contains(QStringLiteral("File too large"))) << m_strStandardError.toStdString();
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    const QStringList names =
        QDir(QFileInfo(SettingsPath()).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(names.join(QLatin1Char('|')).toStdString(), "Thermal Imager.ini") << "no temporary file is left";
}

TEST_F(ProgramFixture, AnArgumentTheProgramDoesNotTakeIsNamedAndTheProgramStartsEmpty)
{
    const struct {
        QStringList arguments;
        QStringList named;
    } cases[] = {
        {{"--help"}, {"--help"}},
        {{"-face.bmp"}, {"-face.bmp"}},
        {{"-x", "-face.bmp"}, {"-x", "-face.bmp"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        ASSERT_NO_FATAL_FAILURE(Start(c.arguments));
        EXPECT_EQ(Terminate(), 0) << "started, and ended by the signal";
        const QStringList lines = m_strStandardError.split(QLatin1Char('\n'));
        for (const QString& argument : c.named) {
            const QString line = QStringLiteral("Thermal Imager: argument \"%1\" ignored").arg(argument);
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(line); }),
                      1)
                << m_strStandardError.toStdString();
        }
    }
}

// Qt Multimedia and the sound server's client come with the sound module, the first time a sound
// must play.
TEST_F(ProgramFixture, TheProgramStartsWithoutTheSoundsLibraries)
{
    ASSERT_NO_FATAL_FAILURE(Start({}));
    const qint64 pid = m_Process.processId();
    auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    // Start-up has ended when the main thread waits in its event loop and has mapped nothing new since
    // the last look.
    QString strMaps;
    bool bSettled = false;
    for (int i = 0; i < 200 && !bSettled; ++i) {
        QThread::msleep(50);
        const QString strNow = read(QStringLiteral("/proc/%1/maps").arg(pid));
        // Where the kernel does not say where a thread waits, wchan reads "0".
        const QString strWait = read(QStringLiteral("/proc/%1/wchan").arg(pid));
        const bool bWaiting = strWait.contains(QStringLiteral("poll")) || strWait.isEmpty() || strWait == "0";
        bSettled = bWaiting && strNow == strMaps;
        strMaps = strNow;
    }
    ASSERT_TRUE(bSettled) << "start-up did not come to rest in its event loop";
    ASSERT_TRUE(strMaps.contains(QStringLiteral("libQt6Widgets"))) << "the program's own libraries are seen";
    for (const char* pszLibrary : {"ketra-sound.so", "libQt6Multimedia", "libpulse"})
        EXPECT_FALSE(strMaps.contains(QString::fromUtf8(pszLibrary))) << pszLibrary;
    EXPECT_EQ(Terminate(), 0);
}

TEST_F(ProgramFixture, AFileThatCannotBeOpenedMakesTheProgramExitNonZero)
{
    ASSERT_NO_FATAL_FAILURE(Start({QtPath(m_Config.File("missing.bmp"))}));
    // Start-up waits in the framework's message about the file; the signal ends that too.
    EXPECT_EQ(Terminate(), 1);
}

TEST_F(ProgramFixture, AnImageWhoseNameIsNotUtf8OpensFromTheCommandLine)
{
    // "café.bmp" as a Latin-1 terminal types it, and an option in the same bytes, which is named with
    // them.
    const fs::path folder = m_Config.File("d\xE9p\xF4t");
    fs::create_directory(folder);
    const fs::path image = folder / "caf\xE9.bmp";
    {
        cIRKetra model;
        const std::vector<uint16_t> frame(kPixelCount, 3000);
        ASSERT_EQ(model.SetFrame(frame.data()), 1);
        const std::vector<uint8_t> record = model.BuildRecord();
        std::ofstream(folder / "caf\xE9.ktf", std::ios::binary)
            .write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
    }
    const QString strScript = QStringLiteral("exec \"$0\" \"$(printf '%1')\" \"$(printf '%2')\"")
                                  .arg(PrintfText("-x\xE9"), PrintfText(QByteArray::fromStdString(image.string())));
    ASSERT_NO_FATAL_FAILURE(Start({QStringLiteral("-c"), strScript, Program()}, QStringLiteral("/bin/sh")));
    EXPECT_EQ(Terminate(), 0) << "started with the image open, and ended by the signal";
    EXPECT_TRUE(m_StandardErrorBytes.contains("argument \"-x\xE9\" ignored")) << m_StandardErrorBytes.toStdString();
    EXPECT_FALSE(m_StandardErrorBytes.contains("caf")) << m_StandardErrorBytes.toStdString();
}
