// File names that are not UTF-8: the lossless conversion between a name's bytes and the program's
// text, and the file functions that reach such a file by its exact bytes.
#include "platform/framework/CCommandLineInfo.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/FileAccess.h"
#include "platform/os/FileCopy.h"
#include "platform/os/FileNames.h"
#include "tests/support/FileContents.h"
#include "tests/support/QtPath.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The text of these UTF-16 units.
QString FromUnits(std::initializer_list<char16_t> units)
{
    // The length is passed explicitly and the units are copied as they are, with no conversion
    // that could replace an unpaired surrogate. The cast works because a QChar is a single 16-bit
    // unit.
    return QString(reinterpret_cast<const QChar*>(units.begin()), static_cast<qsizetype>(units.size()));
}

// The UTF-16 units of a text, to compare and print.
std::vector<char16_t> Units(const QString& str)
{
    return {str.utf16(), str.utf16() + str.size()};
}

// The current folder for the life of the object, then the old one again.
class CurrentFolderScope {
public:
    // The old folder is read in the initialiser, before the body changes it. The current folder
    // belongs to the whole process, so relative paths everywhere are affected while the object
    // lives.
    explicit CurrentFolderScope(const fs::path& folder) : m_Old(fs::current_path()) { fs::current_path(folder); }
    ~CurrentFolderScope() { fs::current_path(m_Old); }
    // A copy would set the folder back a second time, at a moment nobody expects.
    CurrentFolderScope(const CurrentFolderScope&) = delete;
    CurrentFolderScope& operator=(const CurrentFolderScope&) = delete;

private:
    fs::path m_Old;
};

} // namespace

// The rule behind the table: a byte that is not part of valid UTF-8 becomes the unit 0xDC00 plus
// its value, so 0xE9 turns into 0xDCE9, and encoding turns that unit back into the one byte.
TEST(FileNames, EachByteThatIsNotUtf8IsKeptAsALoneSurrogateAndComesBackAsItWas)
{
    struct Row {
        const char* what;
        QByteArray bytes;
        std::vector<char16_t> units;
    };
    // The rejected sequences matter for the way back. ED B3 A9 would decode to U+DCE9, the very
    // unit that stands for a lone E9, and three bytes would come back as one. C0 AF is a two-byte
    // spelling of "/", which would come back as the single byte 2F. Keeping each byte by itself
    // avoids both.
    const Row rows[] = {
        {"plain", "a.bmp", {u'a', u'.', u'b', u'm', u'p'}},
        {"UTF-8 Latin", "caf\xC3\xA9", {u'c', u'a', u'f', 0x00E9}},
        {"UTF-8 Cyrillic", "\xD0\xBB\xD0\xB8", {0x043B, 0x0438}},
        {"UTF-8 outside the first plane", "\xF0\x9F\x98\x80", {0xD83D, 0xDE00}},
        {"Latin-1", "caf\xE9.bmp", {u'c', u'a', u'f', 0xDCE9, u'.', u'b', u'm', u'p'}},
        {"Latin-1 beside UTF-8", "\xE9\xC3\xA9\xFF", {0xDCE9, 0x00E9, 0xDCFF}},
        {"a byte order mark is a character", "\xEF\xBB\xBFx", {0xFEFF, u'x'}},
        {"an encoded surrogate is three bytes", "\xED\xB3\xA9", {0xDCED, 0xDCB3, 0xDCA9}},
        {"an overlong slash", "\xC0\xAF", {0xDCC0, 0xDCAF}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {0xDCF4, 0xDC90, 0xDC80, 0xDC80}},
        {"a sequence cut short", "\xE2\x82", {0xDCE2, 0xDC82}},
        {"a lone continuation byte", "a\x80", {u'a', 0xDC80}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QString decoded = fw::DecodeFileName(row.bytes);
        EXPECT_EQ(Units(decoded), row.units);
        EXPECT_EQ(fw::EncodeFileName(decoded), row.bytes);
    }
}

TEST(FileNames, UnchangedForValidUtf8AndLosslessForAnyBytes)
{
    int nValid = 0;
    // The fatal assertions only leave this lambda, not the test, so each call is wrapped in
    // ASSERT_NO_FATAL_FAILURE to stop at the first bad name.
    const auto check = [&nValid](const QByteArray& name) {
        const QString decoded = fw::DecodeFileName(name);
        ASSERT_EQ(fw::EncodeFileName(decoded), name) << name.toHex().toStdString();
        // Qt reads valid UTF-8 the same way (it drops a leading byte order mark, which no name here has).
        if (const QString qt = QString::fromUtf8(name); qt.toUtf8() == name) {
            // Reached only when Qt's own round trip gives the same bytes. Invalid input fails
            // that, because Qt decodes it to replacement characters, which encode to other bytes.
            ++nValid;
            ASSERT_EQ(decoded, qt) << name.toHex().toStdString();
            ASSERT_EQ(fw::ReadableFileName(decoded), decoded);
        }
    };
    // Every one- and two-byte name, and random longer ones.
    for (int a = 1; a < 256; ++a) {
        // Values start at 1 because a file name cannot hold a zero byte. The two loops cover 255 +
        // 255 * 255 = 65280 names.
        ASSERT_NO_FATAL_FAILURE(check(QByteArray(1, static_cast<char>(a))));
        for (int b = 1; b < 256; ++b)
            ASSERT_NO_FATAL_FAILURE(check(QByteArray{static_cast<char>(a), static_cast<char>(b)}));
    }
    // The fixed seed gives the same names on every run, so a failure can be repeated.
    std::mt19937 random(20);
    for (int i = 0; i < 20000; ++i) {
        QByteArray name;
        // Lengths run from 3 to 12, since the shorter names have all been tried above.
        const int nLength = 3 + static_cast<int>(random() % 10);
        for (int j = 0; j < nLength; ++j)
            name += static_cast<char>(1 + random() % 255);
        ASSERT_NO_FATAL_FAILURE(check(name));
    }
    // Guards against the comparison with Qt being skipped unnoticed. Pairs of ASCII bytes alone
    // supply 127 * 127 = 16129 valid names.
    EXPECT_GT(nValid, 2000) << "the valid names are tested too";
}

TEST(FileNames, TextThatHoldsNoKeptByteIsWrittenAsQtWritesIt)
{
    struct Row {
        const char* what;
        QString text;
        QByteArray bytes;
    };
    // The pair D800 DCE9 is the single character U+100E9 and takes four bytes; treating its second
    // half alone as a kept byte would wrongly write E9. DC41 lies below DC80, where kept bytes
    // begin, as bytes under 0x80 are always valid UTF-8. For the lone surrogates the expected
    // bytes are asked of Qt rather than spelled out.
    const Row rows[] = {
        {"Latin", QStringLiteral("n\u00E4me"), "n\xC3\xA4me"},
        // A low surrogate that ends a pair is not a kept byte.
        {"a pair whose second half looks like a kept byte", FromUnits({0xD800, 0xDCE9}), "\xF0\x90\x83\xA9"},
        {"a lone high surrogate", FromUnits({0xD800, u'x'}), QFile::encodeName(FromUnits({0xD800})) + "x"},
        {"a lone low surrogate below the kept bytes", QString{QChar(0xDC41)},
         QFile::encodeName(QString{QChar(0xDC41)})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Compared as hex so that a failure shows the bytes legibly.
        EXPECT_EQ(fw::EncodeFileName(row.text).toHex(), row.bytes.toHex());
        EXPECT_FALSE(fw::HoldsKeptBytes(row.text));
    }
}

TEST(FileNames, AKeptByteReadsAsItsLatin1CharacterAndAControlCodeAsTheReplacementCharacter)
{
    struct Row {
        QByteArray bytes;
        QString readable;
    };
    // The readable form cannot be turned back into a name: in the second row the byte E9 and the
    // sequence C3 A9 both read as the same letter. 0x85 is a control code in Latin-1, while 0xA0
    // is the first code above that block and is kept as a character.
    const Row rows[] = {
        {"/img/caf\xE9.bmp", QStringLiteral("/img/caf\u00E9.bmp")},
        {"d\xE9p\xF4t/\xC3\xA9", QStringLiteral("d\u00E9p\u00F4t/\u00E9")},
        {"\xA0\xFF", QStringLiteral("\u00A0\u00FF")},
        {"x\x85y", QStringLiteral("x\uFFFDy")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bytes.toHex().toStdString());
        EXPECT_EQ(fw::ReadableFileName(fw::DecodeFileName(row.bytes)), row.readable);
        EXPECT_TRUE(fw::HoldsKeptBytes(fw::DecodeFileName(row.bytes)));
    }
}

TEST(FileAccess, AFileWhoseNameIsNotUtf8IsFoundReadListedWrittenAndCopiedByItsExactBytes)
{
    // A folder and a file named in Latin-1, as typed in a Latin-1 terminal.
    TempDir dir;
    const fs::path folder = dir.File("d\xE9p\xF4t");
    fs::create_directory(folder);
    const fs::path picture = folder / "caf\xE9.bmp";
    WriteFile(picture, "picture");
    // The same word in two encodings makes two separate files. Code that converted the name on its
    // way to the system would reach this one, or none, instead of the picture.
    WriteFile(folder / "caf\xC3\xA9.bmp", "the UTF-8 name, another file");
    const QString strPicture = QtPath(picture);

    EXPECT_TRUE(fw::FileExists(strPicture));
    EXPECT_TRUE(fw::IsRegularFile(strPicture));
    EXPECT_FALSE(fw::IsFolder(strPicture));
    EXPECT_TRUE(fw::IsFolder(QtPath(folder)));
    EXPECT_FALSE(fw::IsRegularFile(QtPath(folder)));
    // One byte away from the picture's name and never created, so a lookup that matched loosely
    // would be caught.
    EXPECT_FALSE(fw::FileExists(QtPath(folder / "caf\xE8.bmp")));
    // The path is spelled with a "/./" detour, so comparing the two texts would not be enough to
    // find them the same.
    EXPECT_TRUE(fw::IsSameFile(strPicture, QtPath(dir.Path()) + QString::fromUtf8("/./") + QtPath(folder.filename()) +
                                               QStringLiteral("/") + QtPath(picture.filename())));
    EXPECT_FALSE(fw::IsSameFile(strPicture, QtPath(folder / "caf\xC3\xA9.bmp")));

    QFile file;
    ASSERT_TRUE(fw::OpenForReading(file, strPicture));
    EXPECT_EQ(file.readAll(), "picture");
    QString strError;
    QFile missing;
    EXPECT_FALSE(fw::OpenForReading(missing, QtPath(folder / "caf\xE8.bmp"), &strError));
    EXPECT_EQ(strError, "No such file or directory");

    const QStringList names = fw::FolderEntryNames(QtPath(folder));
    // C3 sorts before E9, so the UTF-8 name comes first.
    EXPECT_EQ(names, (QStringList{QtPath("caf\xC3\xA9.bmp"), QtPath("caf\xE9.bmp")}));

    ASSERT_TRUE(fw::WriteFileAtomically(QtPath(folder / "caf\xE9.ktf"), "record", &strError)) << strError.toStdString();
    EXPECT_EQ(fw::CopyFileSafely(strPicture, QtPath(folder / "caf\xE9 2.bmp"), false, &strError),
              fw::CopyResult::Copied)
        << strError.toStdString();
    EXPECT_EQ(fw::CopyFileSafely(strPicture, strPicture, false), fw::CopyResult::SameFile);
    EXPECT_EQ(fw::CopyFileSafely(strPicture, QtPath(folder / "caf\xC3\xA9.bmp"), true), fw::CopyResult::Exists);
    // The whole listing is compared, so a temporary file left there by the atomic write or the
    // copy would show up, as would a file made under a converted name. The space in the copy's
    // name sorts before the dot.
    EXPECT_EQ(FolderNames(folder),
              (std::vector<std::string>{"caf\xC3\xA9.bmp", "caf\xE9 2.bmp", "caf\xE9.bmp", "caf\xE9.ktf"}));
    // The contents are read back through the exact byte paths, which proves that the write and the
    // copy reached the names they were given.
    EXPECT_EQ(ReadFile(folder / "caf\xE9.ktf"), "record");
    EXPECT_EQ(ReadFile(folder / "caf\xE9 2.bmp"), "picture");
}

TEST(FileAccess, ARelativeCommandLineNameIsMadeAbsoluteAgainstACurrentFolderThatIsNotUtf8)
{
    TempDir dir;
    const fs::path folder = dir.File("d\xE9p\xF4t");
    fs::create_directory(folder);
    // Declared after the temporary folder and so destroyed before it: the process has left the
    // folder by the time the TempDir object goes.
    const CurrentFolderScope scope(folder);
    EXPECT_EQ(fw::CurrentFolder(), QtPath(fs::current_path()));

    const char* const argv[] = {"ketras-imager", "-x\xE9", "./caf\xE9.bmp", "b\xE9.bmp"};
    // The count of 4 includes the program's name, which is dropped, leaving three arguments.
    const QStringList arguments = fw::ArgumentsOf(4, argv);
    ASSERT_EQ(arguments.size(), 3);
    fw::CCommandLineInfo info;
    fw::ParseCommandLine(arguments, info);
    EXPECT_EQ(info.m_nShellCommand, fw::CCommandLineInfo::FileOpen);
    // The first name that is not an option is opened, without its "./" and with the current folder
    // in front. The expected path starts from the folder as the system reports it, which can be
    // spelled differently from the one that was set.
    EXPECT_EQ(fw::EncodeFileName(info.m_strFileName).toStdString(), (fs::current_path() / "caf\xE9.bmp").string());
    // The option and the second file name are both set aside, in command-line order and with their
    // odd bytes intact.
    ASSERT_EQ(info.m_Ignored.size(), 2);
    EXPECT_EQ(fw::EncodeFileName(info.m_Ignored[0]), "-x\xE9");
    EXPECT_EQ(fw::EncodeFileName(info.m_Ignored[1]), "b\xE9.bmp");
}
