#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/cByteArchive.h"
#include "model/cFileArchive.h"
#include "model/cIRKetra.h"
#include "tests/model/ModelTestImages.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::size_t FilesIn(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

void LoadFrame(cIRKetra& model, uint16_t value)
{
    const model_test::Frame frame = model_test::UniformFrame(value);
    ASSERT_EQ(model.SetFrame(frame.data()), 1);
}

}  // namespace

TEST(Archive, MemoryArchiveReadsToItsEndAndCollectsWrites)
{
    cMemoryArchive in = cMemoryArchive::Loading({1, 2, 3, 4, 5}, "name");
    EXPECT_TRUE(in.IsLoading());
    EXPECT_EQ(in.GetFileName(), "name");
    Bytes buffer(3);
    EXPECT_EQ(in.Read(buffer), 3u);
    EXPECT_EQ(buffer, (Bytes{1, 2, 3}));
    EXPECT_EQ(in.Read(buffer), 2u);
    EXPECT_EQ(in.Read(buffer), 0u);
    EXPECT_THROW(in.Write(buffer), cArchiveException);

    cMemoryArchive out = cMemoryArchive::Storing();
    EXPECT_TRUE(out.IsStoring());
    out.Write(Bytes{7, 8});
    out.Write(Bytes{9});
    EXPECT_EQ(out.GetBytes(), (Bytes{7, 8, 9}));
    EXPECT_THROW(out.Read(buffer), cArchiveException);
}

TEST(Archive, RecordFileWrittenAndReadBack)
{
    TempDir folder;
    const fs::path target = folder.Path() / "image one.ktf";
    cIRKetra model;
    LoadFrame(model, 3050);
    {
        cFileArchive archive(target, cFileArchive::Mode::Store);
        ASSERT_TRUE(model.SerializeImage(archive));
        EXPECT_FALSE(fs::exists(target));  // only the commit puts it in place
        archive.Commit();
    }
    EXPECT_EQ(model.m_strFileName, target.string());
    const Bytes written = ReadFile(target);
    ASSERT_EQ(written.size(), 4896u);
    EXPECT_EQ(FilesIn(folder.Path()), 1u);

    // A longer file loads from its first 4896 bytes.
    Bytes longer = written;
    longer.resize(4897 + 100, 0x55);
    const fs::path copy = folder.Path() / "copy.ktf";
    WriteFile(copy, longer);
    cIRKetra loaded;
    cFileArchive in(copy, cFileArchive::Mode::Load);
    ASSERT_TRUE(loaded.SerializeImage(in));
    EXPECT_EQ(loaded.m_strFileName, copy.string());
    EXPECT_EQ((*loaded.GetSmoothed())[0], 3050);
}

TEST(Archive, AnUncommittedWriteLeavesTheOldFile)
{
    TempDir folder;
    const fs::path target = folder.Path() / "old.ktf";
    WriteFile(target, Bytes{1, 2, 3});
    cIRKetra empty;
    {
        cFileArchive archive(target, cFileArchive::Mode::Store);
        EXPECT_FALSE(empty.SerializeImage(archive));  // no image: nothing written
    }
    {
        cFileArchive archive(target, cFileArchive::Mode::Store);
        archive.Write(Bytes(100, 9));
    }
    EXPECT_EQ(ReadFile(target), (Bytes{1, 2, 3}));
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

TEST(Archive, FailuresAreReported)
{
    TempDir folder;
    EXPECT_THROW(cFileArchive(folder.Path() / "missing.ktf", cFileArchive::Mode::Load), cArchiveException);
    cFileArchive nowhere(folder.Path() / "no such folder" / "x.ktf", cFileArchive::Mode::Store);
    EXPECT_THROW(nowhere.Write(Bytes{1}), cArchiveException);

    // Renaming over a folder fails: the folder stays, the temporary file goes.
    const fs::path taken = folder.Path() / "taken.ktf";
    fs::create_directories(taken / "inside");
    cFileArchive archive(taken, cFileArchive::Mode::Store);
    archive.Write(Bytes{1, 2});
    EXPECT_THROW(archive.Commit(), cArchiveException);
    EXPECT_TRUE(fs::is_directory(taken / "inside"));
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
    EXPECT_THROW(archive.Write(Bytes{3}), cArchiveException);
}

TEST(Archive, AFullDiskKeepsTheOldFile)
{
    TempDir folder;
    const fs::path target = folder.Path() / "image.ktf";
    const Bytes old(4896, 0x11);
    WriteFile(target, old);

    // A child process whose file-size limit stops the write half-way, as a full disk would.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        int result = 1;
        try {
            cIRKetra model;
            LoadFrame(model, 3000);
            cFileArchive archive(target, cFileArchive::Mode::Store);
            model.SerializeImage(archive);
            archive.Commit();
        } catch (const cArchiveException&) {
            result = 0;
        }
        ::_exit(result);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write was not reported";
    EXPECT_EQ(ReadFile(target), old);
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

TEST(Archive, AShortFileIsRefusedAndKeepsTheImage)
{
    TempDir folder;
    const fs::path path = folder.Path() / "short.ktf";
    WriteFile(path, Bytes(4895, 0));
    cIRKetra model;
    LoadFrame(model, 3000);
    cFileArchive archive(path, cFileArchive::Mode::Load);
    EXPECT_FALSE(model.SerializeImage(archive));
    EXPECT_TRUE(model.IsValid());
    EXPECT_EQ((*model.GetSmoothed())[0], 3000);
}
