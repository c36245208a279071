// A thermal record in a file, through the program's path: the framework's open and save, its archive
// over the file (written through the atomic writer) and the document's bridge to the model.
#include "document/RecordArchive.h"
#include "model/cIRKetra.h"
#include "platform/framework/CArchive.h"
#include "platform/framework/CDocument.h"
#include "tests/model/ModelTestImages.h"
#include "tests/support/FailingDevice.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QtPath.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

// A file that cannot be opened gives an empty vector rather than an error, so callers notice it
// through the size or the contents.
Bytes ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Writes directly and replaces what was there, without going through the document's save path. The
// stream is flushed and closed when it leaves scope, so the bytes are in the file on return.
void WriteFile(const fs::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Counts files and folders directly inside the folder, without descending. A count of 1 after a
// save therefore means that no temporary file was left beside the target.
std::size_t FilesIn(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A failed ASSERT leaves only this helper; the calling test carries on without the frame.
void LoadFrame(cIRKetra& model, uint16_t value)
{
    const model_test::Frame frame = model_test::UniformFrame(value);
    ASSERT_EQ(model.SetFrame(frame.data()), 1);
}

// A document whose file is one thermal record. Saving without an image fails, as the program's does.
class RecordDocument : public fw::CDocument {
public:
    // The order matters: the model reads or writes its record first, then the hook runs, and only
    // then does a store without an image throw. A load that the model refuses does not throw here;
    // it shows only as m_bSerialized being false.
    void Serialize(fw::CArchive& ar) override
    {
        document::RecordArchive record(ar);
        m_bSerialized = m_Model.SerializeImage(record);
        if (m_AfterSerialize)
            m_AfterSerialize(ar);
        if (ar.IsStoring() && !m_bSerialized)
            throw std::runtime_error("no image to save");
    }

    cIRKetra m_Model;
    bool m_bSerialized = false;
    // Runs while the save is still in progress, so a test can look at the folder at that moment,
    // add bytes to the archive or throw to break off the save.
    std::function<void(fw::CArchive&)> m_AfterSerialize;
};

} // namespace

TEST(RecordFile, TheBridgeReadsToTheArchivesEndCollectsWritesAndRefusesTheOtherDirection)
{
    fw::CArchive file(fw::CArchive::load, QStringLiteral("/images/n\u00E4me.ktf"),
                      QByteArray("\x01\x02\x03\x04\x05", 5));
    document::RecordArchive in(file);
    EXPECT_TRUE(in.IsLoading());
    EXPECT_EQ(in.GetFileName(), "/images/n\xC3\xA4me.ktf") << "in UTF-8";
    // The buffer's size is the amount asked for. Five bytes read three at a time give 3, then 2,
    // then 0 at the end, and the end is not an error.
    Bytes buffer(3);
    EXPECT_EQ(in.Read(buffer), 3u);
    EXPECT_EQ(buffer, (Bytes{1, 2, 3}));
    EXPECT_EQ(in.Read(buffer), 2u);
    EXPECT_EQ(in.Read(buffer), 0u);
    EXPECT_THROW(in.Write(buffer), cArchiveException);

    fw::CArchive saved(fw::CArchive::store, QString());
    document::RecordArchive out(saved);
    EXPECT_TRUE(out.IsStoring());
    out.Write(Bytes{7, 8});
    out.Write(Bytes{9});
    EXPECT_EQ(saved.Bytes(), QByteArray("\x07\x08\x09"));
    EXPECT_THROW(out.Read(buffer), cArchiveException);
}

TEST(RecordFile, TheBridgeReadsAFileAsAskedAndAFailedReadRaisesWithTheReason)
{
    // The device has four bytes and an error text. The first read of three succeeds; the second
    // wants three with one left and must raise the error instead of returning a short count of 1,
    // which would look like a normal end of file.
    FailingDevice device(QByteArray("\x01\x02\x03\x04", 4), QStringLiteral("Input/output error"));
    fw::CArchive file(device, QStringLiteral("/images/a.ktf"));
    document::RecordArchive in(file);
    Bytes buffer(3);
    EXPECT_EQ(in.Read(buffer), 3u);
    EXPECT_EQ(buffer, (Bytes{1, 2, 3}));
    EXPECT_EQ(device.pos(), 3) << "no more than was asked for";
    try {
        in.Read(buffer);
        // Reached only if the read returned, in which case the catch block and its check would be
        // skipped unnoticed.
        ADD_FAILURE() << "the failed read was not raised";
    } catch (const cArchiveException& e) {
        EXPECT_STREQ(e.what(), "Input/output error");
    }
}

TEST(RecordFile, WrittenAndReadBack)
{
    TempDir folder;
    const fs::path target = folder.Path() / "image one.ktf";
    RecordDocument doc;
    LoadFrame(doc.m_Model, 3050);
    doc.m_AfterSerialize = [&](fw::CArchive&) {
        EXPECT_FALSE(fs::exists(target)) << "only the end of the save puts it in place";
    };
    ASSERT_TRUE(doc.OnSaveDocument(QtPath(target)));
    EXPECT_TRUE(doc.m_bSerialized);
    // The model must carry the final path, not the name of a file used during the save.
    EXPECT_EQ(doc.m_Model.m_strFileName, target.string());
    const Bytes written = ReadFile(target);
    ASSERT_EQ(written.size(), 4896u);
    EXPECT_EQ(FilesIn(folder.Path()), 1u);

    // A longer file loads from its first 4896 bytes.
    Bytes longer = written;
    // Grows the file to 4997 bytes. The 101 extra bytes are 0x55, so they would show if the loader
    // took any of them for image data.
    longer.resize(4897 + 100, 0x55);
    const fs::path copy = folder.Path() / "copy.ktf";
    WriteFile(copy, longer);
    RecordDocument loaded;
    ASSERT_TRUE(loaded.OnOpenDocument(QtPath(copy)));
    EXPECT_TRUE(loaded.m_bSerialized);
    EXPECT_EQ(loaded.m_Model.m_strFileName, copy.string());
    // The frame is uniform, so smoothing equal values leaves 3050 and the first pixel can be
    // compared exactly.
    EXPECT_EQ((*loaded.m_Model.GetSmoothed())[0], 3050);
}

// Covers two moments of failure: before there is any record to write, and after the record and 100
// further bytes have gone into the archive. In both the target must keep its three old bytes.
TEST(RecordFile, AFailedSaveLeavesTheOldFile)
{
    TempDir folder;
    const fs::path target = folder.Path() / "old.ktf";
    WriteFile(target, Bytes{1, 2, 3});
    {
        RecordDocument empty;
        EXPECT_FALSE(empty.OnSaveDocument(QtPath(target))); // no image: nothing written
    }
    {
        RecordDocument broken;
        broken.m_AfterSerialize = [](fw::CArchive& ar) {
            const Bytes more(100, 9);
            ar.Write(more.data(), more.size());
            throw std::runtime_error("stopped half-way");
        };
        LoadFrame(broken.m_Model, 3000);
        EXPECT_FALSE(broken.OnSaveDocument(QtPath(target)));
    }
    EXPECT_EQ(ReadFile(target), (Bytes{1, 2, 3}));
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

TEST(RecordFile, FailuresAreReturned)
{
    TempDir folder;
    RecordDocument doc;
    // The model gets an image so that the saves below fail because of their paths and not for want
    // of something to save.
    LoadFrame(doc.m_Model, 3000);
    EXPECT_FALSE(doc.OnOpenDocument(QtPath(folder.Path() / "missing.ktf")));
    EXPECT_FALSE(doc.OnSaveDocument(QtPath(folder.Path() / "no such folder" / "x.ktf")));

    // Saving over a folder fails: the folder stays, and no temporary file is left.
    const fs::path taken = folder.Path() / "taken.ktf";
    // The inner folder shows that the contents of the folder in the way survive, not just its
    // name.
    fs::create_directories(taken / "inside");
    EXPECT_FALSE(doc.OnSaveDocument(QtPath(taken)));
    EXPECT_TRUE(fs::is_directory(taken / "inside"));
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

TEST(RecordFile, AFullDiskKeepsTheOldFile)
{
    TempDir folder;
    const fs::path target = folder.Path() / "image.ktf";
    const Bytes old(4896, 0x11);
    WriteFile(target, old);

    // The file-size limit stops the write half-way, as a full disk would.
    RecordDocument doc;
    const model_test::Frame frame = model_test::UniformFrame(3000);
    doc.m_Model.SetFrame(frame.data());
    {
        // 1000 bytes is less than the 4896 of a record, so the write must fail part of the way
        // through. The enclosing block ends the limit's lifetime right after the save.
        FileSizeLimit limit(1000);
        // Without the limit in force the save would succeed and the test would say nothing about a
        // failed write.
        ASSERT_TRUE(limit.IsSet());
        EXPECT_FALSE(doc.OnSaveDocument(QtPath(target))) << "the failed write was not reported";
    }
    EXPECT_EQ(ReadFile(target), old);
    EXPECT_EQ(FilesIn(folder.Path()), 1u);
}

TEST(RecordFile, AShortFileIsRefusedAndKeepsTheImage)
{
    TempDir folder;
    const fs::path path = folder.Path() / "short.ktf";
    // One byte less than the 4896 a record takes, the nearest size that must be refused.
    WriteFile(path, Bytes(4895, 0));
    RecordDocument doc;
    LoadFrame(doc.m_Model, 3000);
    // The result is not checked, because Serialize does not throw on a refused load. The refusal
    // is read from m_bSerialized, and the image loaded before must still be there with its value
    // of 3000.
    doc.OnOpenDocument(QtPath(path));
    EXPECT_FALSE(doc.m_bSerialized);
    EXPECT_TRUE(doc.m_Model.IsValid());
    EXPECT_EQ((*doc.m_Model.GetSmoothed())[0], 3000);
}
