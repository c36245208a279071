// Opening for reading, the atomic file writer and the safe file copy, on real files in a temporary folder.
#include "platform/os/AtomicFile.h"
#include "platform/os/FileAccess.h"
#include "platform/os/FileCopy.h"
#include "tests/support/AddressSpaceLimit.h"
#include "tests/support/AsOrdinaryUser.h"
#include "tests/support/ChildReport.h"
#include "tests/support/FailingDevice.h"
#include "tests/support/FileContents.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QtPath.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The child's report packs the contents read, the blocking mode and the close-on-exec flag into
// one string, so a single comparison per row covers them all. A refusal is compared by its error
// text, so being refused for the wrong reason fails too.
TEST(FileAccess, OnlyARegularFileIsOpenedForReadingAndNothingElseIsWaitedOn)
{
    struct Row {
        const char* name;
        // Creates what the row needs in the folder it is given and returns the path to open. Rows
        // that create something reuse the name a.ktf, which works because each row gets a folder
        // of its own.
        std::function<fs::path(const TempDir&)> make;
        // Either "read <contents>" followed by the two flag texts, or "refused: <error text>".
        std::string report;
    };
    const Row rows[] = {
        {"a regular file",
         [](const TempDir& d) {
             WriteFile(d.File("a.ktf"), "abc");
             return d.File("a.ktf");
         },
         "read abc, blocking, closed on exec"},
        {"a missing file", [](const TempDir& d) { return d.File("a.ktf"); }, "refused: No such file or directory"},
        {"a folder",
         [](const TempDir& d) {
             fs::create_directory(d.File("a.ktf"));
             return d.File("a.ktf");
         },
         "refused: Is a directory"},
        {"a FIFO no one writes to",
         [](const TempDir& d) {
             ::mkfifo(d.File("a.ktf").c_str(), 0600);
             return d.File("a.ktf");
         },
         "refused: not a regular file"},
        {"a symbolic link to a FIFO",
         [](const TempDir& d) {
             ::mkfifo(d.File("pipe").c_str(), 0600);
             // Opening this link leads to the FIFO behind it, so a plain blocking open would hang
             // here just as it would on the FIFO itself.
             fs::create_symlink(d.File("pipe"), d.File("a.ktf"));
             return d.File("a.ktf");
         },
         "refused: not a regular file"},
        {"a device", [](const TempDir&) { return fs::path("/dev/null"); }, "refused: not a regular file"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const fs::path path = row.make(dir);
        // In a child that SIGALRM ends, so an open that waits fails the test instead of holding it.
        const std::optional<std::string> report = ReportFromChild(
            [] {
                ::alarm(10);
                // SIGALRM ends a process that has no handler for it, so a hung open costs ten
                // seconds at most.
                return true;
            },
            [&] {
                QFile file;
                QString strError;
                if (!fw::OpenForReading(file, QtPath(path), &strError))
                    return "refused: " + strError.toStdString();
                // The two flags come from separate queries: F_GETFL returns the file status flags
                // with O_NONBLOCK, F_GETFD the descriptor flags with FD_CLOEXEC.
                const int fd = file.handle();
                return "read " + file.readAll().toStdString() +
                       ((::fcntl(fd, F_GETFL) & O_NONBLOCK) != 0 ? ", not blocking" : ", blocking") +
                       ((::fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0 ? ", closed on exec" : ", left open on exec");
            });
        // This has to be an ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(report.has_value()) << "the open did not return";
        EXPECT_EQ(*report, row.report);
    }
}

// The second text is shorter than the first (6 bytes after 20), so a write over the old bytes
// without cutting the file would leave a tail that the comparison shows.
TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNothingElseBehind)
{
    TempDir dir;
    const fs::path target = dir.File("out.csv");
    ASSERT_TRUE(fw::WriteFileAtomically(QtPath(target), QByteArray("a longer first text\n")));
    // The mode is narrowed between the two writes. A replacement file created with default
    // permissions would normally come out wider, so the second write has to carry the old file's
    // mode over.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(fw::WriteFileAtomically(QtPath(target), QByteArray("short\n")));
    EXPECT_EQ(ReadFile(target), "short\n");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write)
        << "a private file stays private";

    // Through a symbolic link the file it names is written, and the link stays.
    fs::create_symlink(target, dir.File("link.csv"));
    ASSERT_TRUE(fw::WriteFileAtomically(QtPath(dir.File("link.csv")), QByteArray("linked\n")));
    // Both checks are needed: renaming a new file over the link would leave link.csv a regular
    // file and out.csv still holding "short".
    EXPECT_TRUE(fs::is_symlink(dir.File("link.csv")));
    EXPECT_EQ(ReadFile(target), "linked\n");

    // The folder's order is not relied on, so the names are sorted. A leftover temporary file
    // would appear as an extra entry.
    std::vector<std::string> names = FolderNames(dir.Path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"link.csv", "out.csv"}));
}

// The failures run one after another in the same folder, and each must leave its target as it was.
// The listing at the end then covers all of them at once.
TEST(AtomicFile, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    // At 4896 bytes the old text is itself over the 4096-byte limit used below, so it is written
    // before the limit is set. The new text differs in both length and letter, so a cut, mixed or
    // replaced file fails the comparison.
    const std::string old(4896, 'k');
    // Smaller than a write buffer: the failure comes only when the bytes reach the disk.
    const std::string bigger(6000, 'n');
    TempDir dir;
    WriteFile(dir.File("old.ktf"), old);
    WriteFile(dir.File("plain"), "not a folder");
    fs::create_directory(dir.File("folder"));

    QString strError;
    // Captures strError by reference, so each call reports into the same string.
    const auto writeTo = [&](const fs::path& path) {
        return fw::WriteFileAtomically(QtPath(path), QByteArray::fromStdString(bigger), &strError);
    };
    // The file-size limit stands for a full disk.
    {
        // The guard lives only in this block, around the single write that has to fail: 6000 bytes
        // do not fit in 4096.
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.IsSet());
        // Cleared first, so the text of an earlier failure cannot pass for the one expected now.
        strError.clear();
        EXPECT_FALSE(writeTo(dir.File("old.ktf"))) << "over the size limit";
    }
    EXPECT_FALSE(strError.isEmpty());
    EXPECT_EQ(ReadFile(dir.File("old.ktf")), old);

    strError.clear();
    // The parent of x.csv is a regular file, so no temporary file can be created beside the target
    // either.
    EXPECT_FALSE(writeTo(dir.File("plain") / "x.csv")) << "a path under a regular file";
    EXPECT_FALSE(strError.isEmpty());
    EXPECT_EQ(ReadFile(dir.File("plain")), "not a folder");

    strError.clear();
    EXPECT_FALSE(writeTo(dir.File("folder"))) << "a folder as the target";
    EXPECT_FALSE(strError.isEmpty());
    EXPECT_TRUE(fs::is_directory(dir.File("folder")));

    // Neither a file the program may not write nor a FIFO is replaced.
    fs::permissions(dir.Path(), fs::perms::all);
    WriteFile(dir.File("locked.ktf"), old);
    // The folder was opened to everyone just before. Renaming over a file needs write permission
    // on the folder only, so the refusal has to come from the target's own read-only mode.
    fs::permissions(dir.File("locked.ktf"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Root is not held back by permission bits, so this write has to run as an ordinary user to be
    // refused.
    EXPECT_TRUE(AsOrdinaryUser([&] { return !writeTo(dir.File("locked.ktf")) && !strError.isEmpty(); }))
        << "a read-only file";
    EXPECT_EQ(ReadFile(dir.File("locked.ktf")), old);
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0666), 0);
    strError.clear();
    EXPECT_FALSE(writeTo(dir.File("pipe"))) << "a FIFO as the target";
    EXPECT_EQ(strError, "not a regular file");
    // A rename over the FIFO would have succeeded and left a regular file here.
    EXPECT_TRUE(fs::is_fifo(dir.File("pipe")));

    // Nor a symbolic link that names nothing, or only itself: it is not a file to write through.
    fs::create_symlink(dir.File("nowhere.ktf"), dir.File("dangling.ktf"));
    // Resolving the first link ends at a missing name and resolving this one never ends. The
    // system has different errors for the two, yet both must be reported with the same text.
    fs::create_symlink(dir.File("loop.ktf"), dir.File("loop.ktf"));
    for (const char* link : {"dangling.ktf", "loop.ktf"}) {
        SCOPED_TRACE(link);
        strError.clear();
        EXPECT_FALSE(writeTo(dir.File(link)));
        EXPECT_EQ(strError, "not a regular file");
        // is_symlink looks at the link itself without following it, so a link replaced by a
        // regular file is noticed.
        EXPECT_TRUE(fs::is_symlink(dir.File(link)));
    }

    std::vector<std::string> names = FolderNames(dir.Path());
    std::sort(names.begin(), names.end());
    // The absence of nowhere.ktf also shows that the dangling link was not written through, which
    // would have created its target.
    EXPECT_EQ(names, (std::vector<std::string>{"dangling.ktf", "folder", "locked.ktf", "loop.ktf", "old.ktf", "pipe",
                                               "plain"}))
        << "no temporary file is left";
}

// Each name is written twice in its own folder: the first pass creates the file and the second
// replaces it, so the name must work both with and without an existing target.
TEST(AtomicFile, WritesAFileOfAnyNameTheFolderTakes)
{
    // The longest name a folder takes here is 255 bytes; the temporary name must fit too.
    struct Row {
        const char* what;
        std::string name;
        // False means that both passes must fail with the system's text for an overlong name and
        // leave the folder empty.
        bool bWritten;
    };
    std::string umlauts;
    // 125 characters make 250 bytes. Code that counted characters instead of bytes would think
    // there was plenty of room left for a longer temporary name.
    for (int i = 0; i < 125; ++i)
        umlauts += "\xC3\xA4"; // "ä", two bytes
    // With ".csv" the lengths are 239, 250, 255 and 256 bytes. At 239 there are 16 bytes to spare
    // for a longer temporary name, at 250 only 5 and at 255 none.
    const Row rows[] = {
        {"a short name", "a.csv", true},
        {"the longest name a short temporary name fits", std::string(235, 'n') + ".csv", true},
        {"250 bytes", std::string(246, 'n') + ".csv", true},
        {"250 bytes of two-byte characters", umlauts, true},
        {"255 bytes", std::string(251, 'n') + ".csv", true},
        {"256 bytes", std::string(252, 'n') + ".csv", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TempDir dir;
        const fs::path target = dir.File(row.name);
        for (const char* text : {"first and longer\n", "second\n"}) {
            QString strError;
            EXPECT_EQ(fw::WriteFileAtomically(QtPath(target), QByteArray(text), &strError), row.bWritten) << text;
            if (row.bWritten) {
                EXPECT_EQ(ReadFile(target), text);
                EXPECT_TRUE(strError.isEmpty()) << strError.toStdString();
            } else {
                EXPECT_EQ(strError, "File name too long");
            }
        }
        // At most one name is expected, so no sorting is needed here.
        EXPECT_EQ(FolderNames(dir.Path()),
                  row.bWritten ? std::vector<std::string>{row.name} : std::vector<std::string>{})
            << "no temporary file is left";
    }
}

TEST(FileCopy, CopiesOnlyWhatItMayAndNeverAFileOntoItself)
{
    struct Row {
        const char* name;
        // Prepares the folder (source "src" holds "abc"); returns the destination.
        std::function<fs::path(const TempDir&)> prepare;
        // Set in one row only; an existing destination is otherwise replaced.
        bool bFailIfExists;
        fw::CopyResult expected;
        // Compared only if a regular file is there after the call. The pipe and folder rows leave
        // it empty, since they end without one.
        std::string destination; // its content afterwards
    } rows[] = {
        {"to a new file", [](const TempDir& d) { return d.File("dst"); }, false, fw::CopyResult::Copied, "abc"},
        {"over an old file",
         [](const TempDir& d) {
             // Longer than "abc", so an overwrite that did not cut the file would show.
             WriteFile(d.File("dst"), "old and longer");
             return d.File("dst");
         },
         false, fw::CopyResult::Copied, "abc"},
        {"an old file kept when asked",
         [](const TempDir& d) {
             WriteFile(d.File("dst"), "old");
             return d.File("dst");
         },
         true, fw::CopyResult::Exists, "old"},
        {"onto itself", [](const TempDir& d) { return d.File("src"); }, false, fw::CopyResult::SameFile, "abc"},
        {"onto a hard link of itself",
         [](const TempDir& d) {
             // The two paths differ but name one file, so comparing paths would miss it, and
             // truncating the destination would destroy the source.
             fs::create_hard_link(d.File("src"), d.File("dst"));
             return d.File("dst");
         },
         false, fw::CopyResult::SameFile, "abc"},
        {"onto a symbolic link to itself",
         [](const TempDir& d) {
             fs::create_symlink(d.File("src"), d.File("dst"));
             return d.File("dst");
         },
         false, fw::CopyResult::SameFile, "abc"},
        {"from a missing file",
         [](const TempDir& d) {
             fs::remove(d.File("src"));
             WriteFile(d.File("dst"), "old");
             return d.File("dst");
         },
         false, fw::CopyResult::NoSource, "old"},
        {"from a pipe, which is not read",
         [](const TempDir& d) {
             // Nothing writes to this pipe, so a blocking open for reading would hang the test.
             fs::remove(d.File("src"));
             mkfifo(d.File("src").c_str(), 0600);
             return d.File("dst");
         },
         false, fw::CopyResult::NoSource, ""},
        {"onto a folder",
         [](const TempDir& d) {
             fs::create_directory(d.File("dst"));
             return d.File("dst");
         },
         false, fw::CopyResult::Failed, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        WriteFile(dir.File("src"), "abc");
        // Runs after "src" is written, because some rows link to it or remove it.
        const fs::path destination = row.prepare(dir);
        QString strError;
        EXPECT_EQ(fw::CopyFileSafely(QtPath(dir.File("src")), QtPath(destination), row.bFailIfExists, &strError),
                  row.expected);
        // is_regular_file follows symbolic links, so the row that copies onto a link to the source
        // is compared too.
        if (fs::is_regular_file(destination)) {
            EXPECT_EQ(ReadFile(destination), row.destination);
        }
        if (fs::is_regular_file(dir.File("src"))) {
            EXPECT_EQ(ReadFile(dir.File("src")), "abc") << "the source is never touched";
        }
        // Only Failed comes with an error text. Exists, SameFile and NoSource are told by the
        // result alone and leave the string empty.
        EXPECT_EQ(strError.isEmpty(), row.expected != fw::CopyResult::Failed);
    }
}

// Held in memory whole, as the copy once held it, the file would not fit in what the child may use.
TEST(FileCopy, AFileLargerThanTheMemoryAtHandIsCopiedWhole)
{
    if (!kAddressSpaceLimitHolds)
        GTEST_SKIP() << "the sanitizers reserve address space of their own";
    // 64 MiB against 16 MiB of headroom: the file is four times what the child may still take.
    constexpr std::size_t kLarge = std::size_t{64} << 20;
    constexpr std::size_t kHeadroom = std::size_t{16} << 20;
    TempDir dir;
    const fs::path source = dir.File("large.wav");
    {
        // Sparse but for a mark at the start, in the middle and at the end, so the order shows.
        std::ofstream out(source, std::ios::binary);
        out << "HEAD";
        // Writing after a seek past the end leaves a gap that reads as zeros. The last mark starts
        // 4 bytes before kLarge, so the size comes out exact.
        out.seekp(kLarge / 2);
        out << "MIDDLE";
        out.seekp(kLarge - 4);
        out << "TAIL";
    }
    ASSERT_EQ(fs::file_size(source), kLarge);
    // An existing destination makes the copy replace a file under the limit, not just create one.
    WriteFile(dir.File("copy.wav"), "an older copy");

    const std::optional<std::string> report = UnderAddressSpaceLimit(kHeadroom, [&] {
        // A control: if a block of the file's size can be allocated, a successful copy would prove
        // nothing, so a different report fails the comparison.
        if (CanAllocate(kLarge))
            return std::string("the limit does not hold");
        QString strError;
        const fw::CopyResult result =
            fw::CopyFileSafely(QtPath(source), QtPath(dir.File("copy.wav")), false, &strError);
        return result == fw::CopyResult::Copied ? std::string("copied") : "not copied: " + strError.toStdString();
    });
    ASSERT_TRUE(report.has_value()) << "the child process did not end normally";
    EXPECT_EQ(*report, "copied");
    const std::string copy = ReadFile(dir.File("copy.wav"));
    // Asserted before the substr calls, which throw if their start lies past the end of a short
    // copy.
    ASSERT_EQ(copy.size(), kLarge);
    EXPECT_EQ(copy.substr(0, 4), "HEAD");
    EXPECT_EQ(copy.substr(kLarge / 2, 6), "MIDDLE");
    EXPECT_EQ(copy.substr(kLarge - 4), "TAIL");
    // The marks take 4 + 6 + 4 = 14 bytes, none of them zero, so every other byte must be zero.
    // This catches stray data between the marks.
    EXPECT_EQ(std::count(copy.begin(), copy.end(), '\0'), static_cast<std::ptrdiff_t>(kLarge - 14));
}

TEST(AtomicFile, AStreamThatCannotBeReadToItsEndKeepsTheOldFileAndSaysWhy)
{
    TempDir dir;
    WriteFile(dir.File("note.wav"), "the old note");
    // More than one block comes before the failure, so part of it has reached the temporary file.
    FailingDevice source(QByteArray(200 * 1024, 'n'), QStringLiteral("Input/output error"));
    QString strError;
    EXPECT_FALSE(fw::WriteFileAtomically(QtPath(dir.File("note.wav")), source, &strError));
    // The writer must pass on the source's own error text unchanged.
    EXPECT_EQ(strError, "Input/output error");
    EXPECT_EQ(ReadFile(dir.File("note.wav")), "the old note");
    EXPECT_EQ(FolderNames(dir.Path()), std::vector<std::string>{"note.wav"}) << "no temporary file is left";
}

} // namespace
