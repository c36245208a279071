// The settings store: a write reports failure exactly when the file was not written, and only a
// regular file is read or replaced.
#include "platform/settings/ProfileStore.h"

#include "tests/support/AsOrdinaryUser.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QtPath.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Each test works on a path in a temporary folder of its own, runs a store there and sets the
// store's answers beside what is on disk. The disk side is judged outside the store, by raw bytes,
// by a separate QSettings or by the kind of file. A refused write therefore has to return false,
// give its reason and leave what was there alone.
const QString kSection = QStringLiteral("Ketra Fever Imager");

// A file that cannot be opened gives the same empty array as an empty one, so a comparison with
// non-empty contents fails instead of passing by accident.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE needs a void function and leaves only this helper, not the calling test. The QFile
// closes on return, so the bytes are written before a store looks at the path.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(ProfileStore, ALineTheReaderCannotParseDoesNotFailLaterWrites)
{
    TempDir folder;
    const QString path = QtPath(folder.File("s.ini"));
    WriteAll(path, "[Ketra Fever Imager]\nnot a line\nUnits=1\n");
    // Checks the premise: if Qt could parse this file, the successful writes below would prove
    // nothing.
    QSettings probe(path, QSettings::IniFormat);
    probe.allKeys(); // QSettings reads the file at its first use
    ASSERT_EQ(probe.status(), QSettings::FormatError) << "QSettings cannot parse the line";

    fw::ProfileStore store(path);
    EXPECT_TRUE(store.WriteInt(kSection, QStringLiteral("Language"), 3));
    EXPECT_TRUE(store.WriteString(kSection, QStringLiteral("WavPath"), QStringLiteral("/x.wav")));
    EXPECT_TRUE(store.ErrorString().isEmpty());
    EXPECT_EQ(store.GetInt(kSection, QStringLiteral("Language"), -1), 3);
    // Units stands after the bad line and the default is 0, so a 1 shows that parsing went on past
    // that line.
    EXPECT_EQ(store.GetInt(kSection, QStringLiteral("Units"), 0), 1);
    EXPECT_TRUE(ReadAll(path).contains("not a line\n")) << "a line it does not know stays";
}

TEST(ProfileStore, OnlyARegularFileIsReadOrReplaced)
{
    TempDir folder;
    const QString path = QtPath(folder.File("s.ini"));
    // Nothing holds the other end of the FIFO, so an ordinary blocking open for reading would hang
    // the test rather than fail it.
    ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    fw::ProfileStore store(path);
    EXPECT_EQ(store.GetInt(kSection, QStringLiteral("Units"), 7), 7) << "a FIFO reads as no file, at once";
    EXPECT_EQ(store.GetString(kSection, QStringLiteral("WavPath"), QStringLiteral("none")), "none");
    EXPECT_FALSE(store.WriteInt(kSection, QStringLiteral("Units"), 1));
    EXPECT_EQ(store.ErrorString(), path + QStringLiteral(" is not a regular file"));
    EXPECT_FALSE(QFileInfo(path).isFile()) << "the FIFO is left where it was";
}

TEST(ProfileStore, ABatchReachesTheFileAtItsEnd)
{
    TempDir folder;
    const QString path = QtPath(folder.File("sub/s.ini"));
    fw::ProfileStore store(path);
    store.BeginBatch();
    // Within a batch, true does not yet mean that the file exists; the result on disk comes from
    // EndBatch.
    EXPECT_TRUE(store.WriteInt(kSection, QStringLiteral("Units"), 2));
    EXPECT_TRUE(store.WriteInt(kSection, QStringLiteral("ColourMap"), 5));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(store.EndBatch());
    QSettings read(path, QSettings::IniFormat);
    read.beginGroup(kSection);
    EXPECT_EQ(read.value("Units").toInt(), 2);
    EXPECT_EQ(read.value("ColourMap").toInt(), 5);
}

TEST(ProfileStore, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    TempDir folder;
    const QString path = QtPath(folder.File("s.ini"));
    QByteArray old = "[Ketra Fever Imager]\n";
    // The header takes 21 bytes, ten lines take 28 and ten take 29, so the file has 591 bytes, far
    // above the limit of 100 set below.
    for (int i = 0; i < 20; ++i)
        old += "Value" + QByteArray::number(i) + "=" + QByteArray(20, 'a') + "\n";
    WriteAll(path, old);

    // The file-size limit stops the write half-way, as a full disk would.
    fw::ProfileStore store(path);
    {
        FileSizeLimit limit(100);
        // Without a working limit the write would succeed, and the next check would blame the
        // store for it.
        ASSERT_TRUE(limit.IsSet());
        EXPECT_FALSE(store.WriteString(kSection, QStringLiteral("Value0"), QString(20, QLatin1Char('b'))))
            << "the failed write was reported as written";
    }
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_TRUE(store.ErrorString().startsWith(QStringLiteral("cannot write ") + path))
        << store.ErrorString().toStdString();
}

TEST(ProfileStore, AFileItCannotReadIsNotReplaced)
{
    TempDir folder;
    // The other user must be able to reach the folder, so that the file's own mode is what stops
    // the read.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
    const QString path = QtPath(folder.File("s.ini"));
    const QByteArray old = "[Ketra Fever Imager]\n; kept\nUnits=1\nColourMap=5\n";
    WriteAll(path, old);
    // Anyone may write it, no one may read it.
    ASSERT_EQ(::chmod(folder.File("s.ini").c_str(), 0222), 0);
    // Root ignores permission bits, hence the ordinary user. The && order matters: ErrorString is
    // read after the refused write has set it.
    EXPECT_TRUE(AsOrdinaryUser([&] {
        fw::ProfileStore store(path);
        return store.GetInt(kSection, QStringLiteral("Units"), 7) == 7 &&
               !store.WriteInt(kSection, QStringLiteral("Language"), 3) &&
               store.ErrorString().startsWith(QStringLiteral("cannot read ") + path);
    })) << "the write was refused with the reason";
    // Read permission has to come back first, or ReadAll could return an empty array for a file
    // that is intact.
    ASSERT_EQ(::chmod(folder.File("s.ini").c_str(), 0644), 0);
    EXPECT_EQ(ReadAll(path), old);
}
