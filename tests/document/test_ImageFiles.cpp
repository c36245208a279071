// The document's image files on real files in a temporary folder: the names of a set, open, save,
// save as, revert, the modified flag and the caption.
#include "document/CKetrasPCDoc.h"
#include "document/ImageFileNames.h"
#include "document/SetPicture.h"
#include "platform/framework/CArchive.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/os/FileNames.h"
#include "platform/resources/ResourceSource.h"
#include "res/CommandIds.h"
#include "res/StringIds.h"
#include "tests/document/DocumentSupport.h"
#include "tests/support/AddressSpaceLimit.h"
#include "tests/support/AsOrdinaryUser.h"
#include "tests/support/FailingDevice.h"
#include "tests/support/FileContents.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RecordingFileDialogSink.h"
#include "tools/imager_sim/Scene.h"

#include <QImage>
#include <QWindow>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

namespace {

namespace fs = std::filesystem;
using test::TestApp;

// The tail of the main window's title. The tests expect the image's name and " - " in front of it,
// with an asterisk after the name while there are unsaved changes.
const QString kCaption = QStringLiteral("Halvex Ketra Series Fever Screening");

// A record of a scene, made by the model's own writer; edit changes the model before it is written.
std::string MakeRecord(const sim::SceneOptions& scene, const std::function<void(cIRKetra&)>& edit = {})
{
    // The function returns a value, so it checks with EXPECT, since ASSERT can only leave a void
    // function. The edit runs after SetFrame and before BuildRecord, so whatever it sets ends up
    // in the bytes. The record goes into a std::string through iterators, which keeps its zero
    // bytes.
    cIRKetra model;
    const std::vector<uint16_t> frame = sim::ToModelOrder(sim::MakeScene(scene));
    EXPECT_EQ(model.SetFrame(frame.data()), 1);
    if (edit)
        edit(model);
    const std::vector<uint8_t> record = model.BuildRecord();
    return {record.begin(), record.end()};
}

// The model as a record file holds it.
std::unique_ptr<cIRKetra> ReadRecord(const fs::path& path)
{
    // The bytes stay in a local for as long as ParseHeader reads them through a pointer and a
    // length. When parsing fails, the test is marked as failed but a model is still returned, so
    // callers can use the result without a null check.
    const std::string bytes = ReadFile(path);
    auto model = std::make_unique<cIRKetra>();
    EXPECT_TRUE(model->ParseHeader({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()})) << path;
    return model;
}

// Makes an edit for MakeRecord that sets the voice note's name in the record; it creates no sound
// file. The lambda takes the name by value because it is called after this function has returned.
std::function<void(cIRKetra&)> WithVoiceNote(std::string name)
{
    return [name](cIRKetra& m) { m.m_szVoiceNote = name; };
}

// Two different scenes, so that a test can tell the image that was open (mostly A) from the one
// that another record would bring in (B).
const sim::SceneOptions kSceneA{37.5, 23, 28};
const sim::SceneOptions kSceneB{39.0, 10, 12};

// Each test gets an application with recorded message boxes, a file dialog that answers from a
// list, a main window whose title can be read, and an empty temporary folder. A test puts a set of
// files in the folder, queues the answers it needs, calls the document, then checks the files, the
// title and the recorded requests.
class ImageFilesTest : public ::testing::Test {
protected:
    // The document reaches the dialogs and the main window through the application object, so both
    // are hooked in before a test creates its document.
    ImageFilesTest()
    {
        m_App.app.SetFileDialogSink(&m_Dialogs);
        m_App.app.m_pMainWnd = &m_Frame;
    }
    // Runs before the members are destroyed, so the application lets go of the window and the
    // dialog sink while they still exist.
    ~ImageFilesTest() override
    {
        m_App.app.m_pMainWnd = nullptr;
        m_App.app.SetFileDialogSink(nullptr);
    }

    QString Path(const std::string& name) const { return QtPath(m_Dir.File(name)); }
    // Hands out the recorded list itself, not a copy: tests clear it through this reference and
    // see the boxes that come later.
    std::vector<fw::MessageBoxRequest>& Messages() { return m_App.sink.m_Requests; }
    // The set a.bmp, a.ktf (voice note a.wav) and a.wav, opened into the document.
    void OpenSetA(CKetrasPCDoc& doc, const std::string& voiceNote = "a.wav")
    {
        // The argument changes the name stored in the record alone; the sound file on disk is
        // a.wav in either case. So "a.WAV" gives a record whose spelling differs from the file's.
        WriteFile(m_Dir.File("a.ktf"), MakeRecord(kSceneA, WithVoiceNote(voiceNote)));
        WriteFile(m_Dir.File("a.bmp"), "PICTURE");
        WriteFile(m_Dir.File("a.wav"), "VOICE NOTE");
        // An ASSERT here leaves this helper but not the calling test. The messages are cleared
        // afterwards, so a test that counts boxes starts from zero.
        ASSERT_TRUE(doc.OnOpenDocument(Path("a.bmp")));
        Messages().clear();
    }

    // Declared first and so destroyed last: the window, the dialogs and the folder all go while
    // the application is still there.
    TestApp m_App;
    RecordingFileDialogSink m_Dialogs;
    fw::CFrameWnd m_Frame;
    TempDir m_Dir;
};

TEST(ImageFileNames, NamesOfTheSetFromThePicturePath)
{
    // One path in, six derived names out. Just the last extension is replaced, so a.b.bmp gives
    // a.b.ktf, and a dot in a folder's name does not count, so /my.dir/scan gives
    // /my.dir/scan.ktf. New extensions are lower case while the stem keeps its case: A.BMP gives
    // A.ktf. An empty path gives the bare extension without a dot, and an empty caption name.
    struct Row {
        const char* path;
        const char* record;
        const char* voiceNotePath;
        const char* picture;
        const char* voiceNoteName;
        const char* captionName;
        const char* folder;
    } rows[] = {
        {"/img/a.bmp", "/img/a.ktf", "/img/a.wav", "/img/a.bmp", "a.wav", "a.bmp", "/img"},
        {"/img/a", "/img/a.ktf", "/img/a.wav", "/img/a.bmp", "a.wav", "a.bmp", "/img"},
        {"/my.dir/scan", "/my.dir/scan.ktf", "/my.dir/scan.wav", "/my.dir/scan.bmp", "scan.wav", "scan.bmp", "/my.dir"},
        {"/my.dir/scan.bmp", "/my.dir/scan.ktf", "/my.dir/scan.wav", "/my.dir/scan.bmp", "scan.wav", "scan.bmp",
         "/my.dir"},
        {"/img/a.b.bmp", "/img/a.b.ktf", "/img/a.b.wav", "/img/a.b.bmp", "a.b.wav", "a.b.bmp", "/img"},
        {"/img/A.BMP", "/img/A.ktf", "/img/A.wav", "/img/A.bmp", "A.wav", "A.bmp", "/img"},
        {"/img/a.ktf", "/img/a.ktf", "/img/a.wav", "/img/a.bmp", "a.wav", "a.bmp", "/img"},
        {"/a.bmp", "/a.ktf", "/a.wav", "/a.bmp", "a.wav", "a.bmp", "/"},
        {"/d\xE9p\xF4t/caf\xE9.bmp", "/d\xE9p\xF4t/caf\xE9.ktf", "/d\xE9p\xF4t/caf\xE9.wav", "/d\xE9p\xF4t/caf\xE9.bmp",
         "caf\xE9.wav", "caf\xE9.bmp", "/d\xE9p\xF4t"},
        {"a.bmp", "a.ktf", "a.wav", "a.bmp", "a.wav", "a.bmp", ""},
        {"", "ktf", "wav", "bmp", "wav", "", ""},
    };
    // Decoded as file names are, so a byte that is not UTF-8 is kept.
    const auto text = [](const char* bytes) { return fw::DecodeFileName(QByteArray(bytes)); };
    // Input and expected values go through the same decoding, so the rows with the byte E9, which
    // is not valid UTF-8 there, compare like the others.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        const QString path = text(row.path);
        EXPECT_EQ(document::RecordPath(path), text(row.record));
        EXPECT_EQ(document::VoiceNotePath(path), text(row.voiceNotePath));
        EXPECT_EQ(document::PicturePath(path), text(row.picture));
        EXPECT_EQ(document::VoiceNoteName(path), text(row.voiceNoteName));
        EXPECT_EQ(document::ImageFileName(path), text(row.captionName));
        EXPECT_EQ(document::FolderPart(path), text(row.folder));
    }
}

TEST(ImageFileNames, AFileIsFoundWhateverTheCaseOfItsExtension)
{
    // These names differ only in case and must exist side by side, so the test needs a file system
    // that tells case apart.
    TempDir dir;
    for (const char* name : {"exact.wav", "exact.WAV", "up.WAV", "mixed.wAv", "two.wAV", "two.Wav", "Stem.wav"})
        WriteFile(dir.File(name), "");
    // An exact match wins over other spellings. Of two.wAV and two.Wav the second is found, since
    // capital W (0x57) sorts before small w (0x77). When nothing matches, the path asked for comes
    // back unchanged, as for none.wav.
    struct Row {
        const char* asked;
        const char* found;
    } rows[] = {
        {"exact.wav", "exact.wav"}, {"up.wav", "up.WAV"},
        {"mixed.wav", "mixed.wAv"}, {"two.wav", "two.Wav"}, // the first in name order
        {"stem.wav", "stem.wav"},                           // the stem's case counts
        {"none.wav", "none.wav"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.asked);
        EXPECT_EQ(document::ExistingCaseVariant(QtPath(dir.File(row.asked))), QtPath(dir.File(row.found)));
    }
}

TEST(ImageFileNames, VoiceNoteNamesAndCaptions)
{
    // The text ".wav" counts in either case and anywhere in the name, so x.Wav.old passes.
    for (const char* name : {"a.wav", "a.WAV", "x.Wav.old"})
        EXPECT_TRUE(document::NamesVoiceNote(QString::fromUtf8(name))) << name;
    // Without the dot, or with the extension cut short, a name does not count. A cut such as
    // "a.wa" does occur: a record that shortens a long name can leave one.
    for (const char* name : {"", "wav", "a.wa"})
        EXPECT_FALSE(document::NamesVoiceNote(QString::fromUtf8(name))) << name;

    // The asterisk follows the name directly. Without a name the title is the program's caption
    // alone, even when the modified flag is set.
    EXPECT_EQ(document::MainTitle("a.bmp", false, "C"), "a.bmp - C");
    EXPECT_EQ(document::MainTitle("a.bmp", true, "C"), "a.bmp* - C");
    EXPECT_EQ(document::MainTitle("", true, "C"), "C");
    // A window shows "[*]" in a name as it is, not as its modified mark.
    fw::CFrameWnd frame;
    // Asking for the window id makes Qt create the native window. Before that windowHandle() is
    // null, and the title as really shown could not be read.
    frame.winId();
    frame.setWindowTitle(document::MainTitle("a[*].bmp", false, "C"));
    EXPECT_EQ(frame.windowHandle()->title(), "a[*].bmp - C");
}

TEST_F(ImageFilesTest, OpeningAPictureReadsTheRecordBesideIt)
{
    // The caption column is the name shown after opening, which can differ from the path given:
    // UP.BMP is shown as UP.bmp, and my.dir/scan as scan.bmp.
    struct Row {
        const char* name;
        const char* record; // written
        const char* opened; // the path opened
        const char* caption;
        const char* trailing = ""; // bytes after the record, which are not read
    } rows[] = {
        {"no picture there", "x.ktf", "x.bmp", "x.bmp"},
        {"a folder with a dot, a name without one", "my.dir/scan.ktf", "my.dir/scan", "scan.bmp"},
        {"upper-case extensions", "UP.KTF", "UP.BMP", "UP.bmp"},
        {"bytes after the record", "long.ktf", "long.bmp", "long.bmp", "more bytes"},
    };
    // WriteFile is given my.dir/scan.ktf in the second row, so the folder is made beforehand.
    fs::create_directory(m_Dir.File("my.dir"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set anew for each row and before the document is created. The same four values must be
        // found in the document's image after the record has been read.
        m_App.app.m_nMaxAlarm = 3150;
        m_App.app.m_nDiffAlarm = 2850;
        m_App.app.m_nAlarmMode = 1;
        m_App.app.m_nTempCorrection = 2742;
        CKetrasPCDoc doc;
        WriteFile(m_Dir.File(row.record), MakeRecord(kSceneB, [](cIRKetra& m) {
                                              m.m_nMarkerCount = 1;
                                              m.m_aMarkerX[0] = 10;
                                              // The record counts marker rows from the opposite
                                              // edge to the cursor: a cursor at y has its marker
                                              // at 46 - y. Here 46 - 30 = 16 is stored, and the
                                              // cursor must come back at 30.
                                              m.m_aMarkerY[0] = 46 - 30;
                                          }) + row.trailing);
        ASSERT_TRUE(doc.OnOpenDocument(Path(row.opened)));
        EXPECT_TRUE(doc.m_bLoadOk);
        EXPECT_FALSE(doc.m_bLive);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(doc.m_Image.IsValid());
        // The path name stays as it was opened, while the image path is the normalised picture
        // name. For my.dir/scan the first has no extension and the second ends in scan.bmp.
        EXPECT_EQ(doc.GetPathName(), Path(row.opened));
        EXPECT_EQ(doc.m_strImagePath, document::PicturePath(Path(row.record)));
        EXPECT_EQ(m_Frame.windowTitle(), QString::fromUtf8(row.caption) + " - " + kCaption);
        EXPECT_EQ(doc.GetCursor(0)->x, 10);
        EXPECT_EQ(doc.GetCursor(0)->y, 30);
        // The record does not carry these: the operator's settings stay in force.
        EXPECT_EQ(doc.m_Image.m_nMaxAlarm, 3150);
        EXPECT_EQ(doc.m_Image.m_nDiffAlarm, 2850);
        EXPECT_EQ(doc.m_Image.m_nAlarmMode, 1);
        EXPECT_EQ(doc.m_Image.m_nTempCorrection, 2742);
        EXPECT_TRUE(Messages().empty());
    }
    EXPECT_FALSE(fs::exists(m_Dir.File("x.bmp"))) << "opening never writes";
}

TEST_F(ImageFilesTest, TheDisplayObjectsTakeThePaletteTheOpenedImageIsRenderedIn)
{
    // Palette 4 is shown as stored, and 0 is a palette of its own, not a sign for "none". The
    // stored 9 is shown as palette 1, while the image still keeps the 9.
    struct Row {
        uint8_t nRecordPalette;
        const char* shown; // the palette the colour bar and the span pane are given last
    } rows[] = {{4, "palette 4"}, {0, "palette 0"}, {9, "palette 1"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.nRecordPalette));
        // Differs from every palette expected in the table, so a display left on the operator's
        // setting would fail the row.
        m_App.app.m_nColourMap = 2;
        std::vector<std::string> log;
        // The log is declared before the document so that it outlives the displays that write into
        // it.
        CKetrasPCDoc doc(std::make_unique<test::RecordingDisplays>(log), {});
        WriteFile(m_Dir.File("p.ktf"), MakeRecord(kSceneB, [&](cIRKetra& m) { m.m_nPalette = row.nRecordPalette; }));
        // Drops what creating the document logged, so a palette entry found below comes from the
        // opening.
        log.clear();
        ASSERT_TRUE(doc.OnOpenDocument(Path("p.bmp")));
        EXPECT_EQ(doc.m_Image.m_nPalette, row.nRecordPalette) << "the record's palette, as stored";
        // Searches from the end, because the displays may be given several palettes during one
        // open and the last one is what stays on the screen.
        const auto last =
            std::find_if(log.rbegin(), log.rend(), [](const std::string& s) { return s.starts_with("palette"); });
        ASSERT_NE(last, log.rend()) << "the display objects keep the setting's palette";
        EXPECT_EQ(*last, row.shown);
        EXPECT_EQ(m_App.app.m_nColourMap, 2) << "the operator's setting is kept";
        EXPECT_FALSE(doc.IsModified());
    }
}

TEST_F(ImageFilesTest, ARefusedOrUnreadableRecordKeepsTheCurrentImageAndTheMessageSaysWhy)
{
    const std::string good = MakeRecord(kSceneB);
    // Two kinds of failure have two messages: bytes that were read but are not an acceptable
    // record get this short text, and a file that could not be read gets its path and the reason.
    const QString refused = QStringLiteral("Error opening file");
    // A record that cannot be read is named, with the reason.
    const QString unreadable = "Error reading file\n\n" + Path("y.ktf") + "\n";
    // Each row puts something different at y.ktf, or nothing at all. The FIFO row also shows that
    // the open does not wait: opening a FIFO for reading normally blocks until someone writes, and
    // the test would hang.
    struct Row {
        const char* name;
        std::function<void(const fs::path&)> make; // makes y.ktf
        QString message;
    } rows[] = {
        {"short", [&](const fs::path& p) { WriteFile(p, good.substr(0, 4895)); }, refused},
        {"empty", [&](const fs::path& p) { WriteFile(p, ""); }, refused},
        {"wrong magic",
         [&](const fs::path& p) {
             // Spoils one byte of the mark at the start of an otherwise good record, so the
             // refusal can only come from the check of that mark.
             std::string bytes = good;
             bytes[2] = 'X';
             WriteFile(p, bytes);
         },
         refused},
        {"version 0.0",
         [&](const fs::path& p) {
             // Bytes 5 and 6 hold the version; with both at zero the record is refused although
             // everything else in it is good.
             std::string bytes = good;
             bytes[5] = bytes[6] = 0;
             WriteFile(p, bytes);
         },
         refused},
        {"missing", [](const fs::path&) {}, unreadable + "No such file or directory"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, unreadable + "Is a directory"},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); },
         unreadable + "not a regular file"},
        {"a symbolic link to itself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
         unreadable + "Too many levels of symbolic links"},
        {"a symbolic link to nothing", [](const fs::path& p) { fs::create_symlink("gone.ktf", p); },
         unreadable + "No such file or directory"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CKetrasPCDoc doc;
        OpenSetA(doc);
        // The change makes the document modified before the failing open, so the test can see that
        // neither the change nor the flag is lost.
        doc.SetColourMap(4); // a change not saved yet
        ASSERT_TRUE(doc.IsModified());
        const auto before = doc.m_Image.GetSmoothed();
        const QString caption = m_Frame.windowTitle();
        // The row before may have left a file, a folder, a FIFO or a link here. remove_all copes
        // with each, removes a link and not its target, and does not complain when there is
        // nothing.
        fs::remove_all(m_Dir.File("y.ktf"));
        row.make(m_Dir.File("y.ktf"));

        EXPECT_FALSE(doc.OnOpenDocument(Path("y.bmp")));
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text, row.message);
        EXPECT_EQ(Messages()[0].nIcon, fw::MB_ICONSTOP);
        EXPECT_EQ(Messages()[0].nButtons, fw::MB_OK);
        // The flag tells how the last load went, not whether there is an image: it is false here
        // while the old image is still valid.
        EXPECT_FALSE(doc.m_bLoadOk);
        ASSERT_TRUE(doc.m_Image.IsValid());
        EXPECT_EQ(doc.m_Image.GetSmoothed(), before);
        EXPECT_EQ(doc.m_strImagePath, Path("a.bmp"));
        EXPECT_EQ(doc.GetPathName(), Path("a.bmp"));
        EXPECT_EQ(m_Frame.windowTitle(), caption);
        EXPECT_TRUE(doc.IsModified()) << "the change is still there, and still not saved";
    }
}

// Root reads any file: the open runs in a child process as an ordinary user.
TEST_F(ImageFilesTest, ARecordThePersonMayNotReadIsNamedWithTheReason)
{
    // The other user must be able to enter the folder. Otherwise the refusal would come from the
    // folder and not from the record, and the test would prove the wrong thing.
    fs::permissions(m_Dir.Path(), fs::perms::all);
    WriteFile(m_Dir.File("locked.ktf"), MakeRecord(kSceneB));
    // Leaves write permission for the owner and read permission for nobody, so the record exists
    // and can be found but not read.
    fs::permissions(m_Dir.File("locked.ktf"), fs::perms::owner_write);
    CKetrasPCDoc doc;
    OpenSetA(doc);
    const auto before = doc.m_Image.GetSmoothed();
    // The work happens in a child process, whose failed checks and changed objects do not reach
    // this one. So all conditions are joined into a single result that is carried back.
    EXPECT_TRUE(AsOrdinaryUser([&] {
        return !doc.OnOpenDocument(Path("locked.bmp")) && Messages().size() == 1 &&
               Messages()[0].text == "Error reading file\n\n" + Path("locked.ktf") + "\nPermission denied" &&
               doc.m_Image.GetSmoothed() == before && doc.m_strImagePath == Path("a.bmp");
    }));
}

TEST_F(ImageFilesTest, AReadThatFailsHalfWayKeepsTheImageAndSaysWhy)
{
    CKetrasPCDoc doc;
    OpenSetA(doc);
    const auto before = doc.m_Image.GetSmoothed();
    // The read stops in the middle of the record (a disk error, a file cut short by another program).
    FailingDevice file(QByteArray::fromStdString(MakeRecord(kSceneB).substr(0, 3000)),
                       QStringLiteral("Input/output error"));
    // The archive is built by hand over the failing device and given to Serialize, without
    // OnOpenDocument. No z.ktf exists on disk; the path serves to name the file in the message.
    fw::CArchive ar(file, Path("z.ktf"));
    doc.Serialize(ar);
    EXPECT_FALSE(doc.m_bLoadOk);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "Error reading file\n\n" + Path("z.ktf") + "\nInput/output error");
    EXPECT_EQ(Messages()[0].nIcon, fw::MB_ICONSTOP);
    EXPECT_EQ(doc.m_Image.GetSmoothed(), before);
    EXPECT_EQ(doc.m_strImagePath, Path("a.bmp"));
}

// Reading the whole file, as the open once did, needs more memory than the child may have; the record
// opens all the same, as the same record alone does.
TEST_F(ImageFilesTest, ARecordFileOfGigabytesOpensFromItsFirstRecordAsTheRecordAloneDoes)
{
    if (!kAddressSpaceLimitHolds)
        GTEST_SKIP() << "the sanitizers reserve address space of their own";
    // 4 GiB. The constant gets its wide type before the shift, since 4 shifted by 30 does not fit
    // a 32-bit int.
    constexpr std::uintmax_t kHuge = std::uintmax_t{4} << 30;
    // 64 MiB of room for the child: enough for a normal open, but far below the size of the file.
    constexpr std::size_t kHeadroom = std::size_t{64} << 20;
    // The note's name is in the record too, so finding it in the report shows that the record's
    // fields were read along with the picture data.
    const std::string record = MakeRecord(kSceneB, WithVoiceNote("huge.wav"));
    WriteFile(m_Dir.File("alone.ktf"), record);
    WriteFile(m_Dir.File("huge.ktf"), record);
    fs::resize_file(m_Dir.File("huge.ktf"), kHuge); // sparse: it takes no room on the disk

    CKetrasPCDoc alone;
    // The comparison image is made in this process, before the limit applies.
    ASSERT_TRUE(alone.OnOpenDocument(Path("alone.bmp")));
    const auto expected = alone.m_Image.GetSmoothed();
    // The child sends back a text describing what it saw, and no value at all if it ended
    // abnormally, for example when memory ran out. One comparison at the end then covers image,
    // note, title and messages.
    const std::optional<std::string> report = UnderAddressSpaceLimit(kHeadroom, [&] {
        // Checks the limit itself first. If 4 GiB could be allocated, a successful open would
        // prove nothing.
        if (CanAllocate(kHuge))
            return std::string("the limit does not hold");
        CKetrasPCDoc doc;
        if (!doc.OnOpenDocument(Path("huge.bmp")))
            return std::string("not opened");
        std::string out = doc.m_Image.GetSmoothed() == expected ? "the same image" : "another image";
        out += ", voice note " + doc.m_Image.m_szVoiceNote + ", " + m_Frame.windowTitle().toStdString();
        // Adds any message to the report, so even an open that succeeds with a warning fails the
        // comparison.
        for (const fw::MessageBoxRequest& message : Messages())
            out += ", message " + message.text.toStdString();
        return out;
    });
    ASSERT_TRUE(report.has_value()) << "the child process did not end normally";
    EXPECT_EQ(*report, "the same image, voice note huge.wav, huge.bmp - " + kCaption.toStdString());
}

TEST_F(ImageFilesTest, SaveAsWritesTheRecordAndCopiesVoiceNoteAndPicture)
{
    // The file on disk is a.wav both times. In the second pass the record spells it a.WAV, and the
    // note must still be found and copied.
    for (const char* voiceNote : {"a.wav", "a.WAV"}) {
        SCOPED_TRACE(voiceNote);
        // Clears away the copies of the pass before; with them still there the save could ask
        // about replacing another image, and no answer is queued for that.
        fs::remove(m_Dir.File("b.ktf"));
        fs::remove(m_Dir.File("b.wav"));
        fs::remove(m_Dir.File("b.bmp"));
        CKetrasPCDoc doc;
        OpenSetA(doc, voiceNote);
        // Saving turns the Reference cursor into the record's marker: x stays 5, and y 40 is
        // stored as 46 - 40 = 6.
        doc.GetCursor(0)->x = 5;
        doc.GetCursor(0)->y = 40;
        m_Dialogs.m_Answers = {Path("b.bmp")};
        doc.OnFileSaveAs();

        ASSERT_EQ(m_Dialogs.m_Requests.size(), 1u);
        // Refers into the list of requests, so the list may be cleared only after the last check
        // that uses it.
        const fw::FileDialogRequest& request = m_Dialogs.m_Requests[0];
        EXPECT_FALSE(request.bOpen);
        EXPECT_EQ(request.nViewCommand, fw::VIEW_THUMBNAILS);
        EXPECT_EQ(request.title, "Save As");
        EXPECT_EQ(request.initialName, "a.bmp");
        EXPECT_EQ(request.initialFolder, QtPath(m_Dir.Path())) << "beside the image";
        EXPECT_EQ(request.defaultExtension, "bmp");
        EXPECT_EQ(request.filters, (std::vector<fw::FileFilter>{{"Ketra Series(*.bmp)", "*.bmp"}}));
        EXPECT_TRUE(request.nFlags & fw::OFN_OVERWRITEPROMPT);
        m_Dialogs.m_Requests.clear();

        EXPECT_TRUE(Messages().empty());
        ASSERT_EQ(fs::file_size(m_Dir.File("b.ktf")), cIRKetra::kRecordSize);
        const auto saved = ReadRecord(m_Dir.File("b.ktf"));
        // The record names the copy's note and not the one it was copied from, so the new set does
        // not depend on the old one.
        EXPECT_EQ(saved->m_szVoiceNote, "b.wav");
        EXPECT_EQ(saved->m_nMarkerCount, 1);
        EXPECT_EQ(saved->m_aMarkerX[0], 5);
        EXPECT_EQ(saved->m_aMarkerY[0], 46 - 40);
        EXPECT_EQ(ReadFile(m_Dir.File("b.wav")), "VOICE NOTE");
        EXPECT_EQ(ReadFile(m_Dir.File("b.bmp")), "PICTURE");
        EXPECT_EQ(ReadFile(m_Dir.File("a.wav")), "VOICE NOTE");
        EXPECT_EQ(doc.m_strImagePath, Path("b.bmp"));
        EXPECT_EQ(m_Frame.windowTitle(), "b.bmp - " + kCaption);
        EXPECT_FALSE(doc.IsModified());

        // Reopened, the Reference cursor is where it was saved, and it can be moved again.
        CKetrasPCDoc reopened;
        ASSERT_TRUE(reopened.OnOpenDocument(Path("b.bmp")));
        EXPECT_EQ(reopened.GetCursor(0)->x, 5);
        EXPECT_EQ(reopened.GetCursor(0)->y, 40);
        // The marker places the cursor when the file is opened. A later refresh must leave a
        // cursor that has been moved alone; if it applied the marker again, x would jump back to
        // 5.
        reopened.GetCursor(0)->x = 1;
        reopened.RefreshFromImage();
        EXPECT_EQ(reopened.GetCursor(0)->x, 1);
    }
}

TEST_F(ImageFilesTest, TheVoiceNoteTravelsWithEachSaveWhateverTheNames)
{
    struct Row {
        const char* name;
        const char* voiceNote; // the opened set a's, so named in its record
        const char* first;     // the set is saved under this name, opened again, then saved under the second
        const char* second;
        const char* firstRecordNote; // what the first copy's record keeps of its voice note's name
    } rows[] = {
        {"long names", "a.wav", "a_rather_long_image_name_2027.bmp", "a_rather_long_image_name_2028.bmp",
         "a_rather_long_image_name_2027.wa"},
        // The record keeps the low byte of each 16-bit character, and a zero byte ends the text.
        {"non-Latin names", "a.wav", "new n\u00e4me \U0001F600.bmp", "noch ein N\u00e4me \U0001F600.bmp",
         "new n\u00e4me ="},
        {"upper case", "a.WAV", "UPPER.BMP", "AGAIN.BMP", "UPPER.wav"},
        {"a mixed-case extension", "a.Wav", "mixed.bmp", "mixed again.bmp", "mixed.wav"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A folder for each row keeps the sets apart, so no save meets files of an earlier row and
        // has to ask.
        const fs::path folder = m_Dir.File(row.name);
        fs::create_directory(folder);
        WriteFile(folder / "a.ktf", MakeRecord(kSceneA, WithVoiceNote(row.voiceNote)));
        WriteFile(folder / "a.bmp", "PICTURE");
        WriteFile(folder / row.voiceNote, "VOICE NOTE");
        CKetrasPCDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(QtPath(folder / "a.bmp")));

        const fs::path first = folder / row.first;
        const fs::path second = folder / row.second;
        ASSERT_TRUE(doc.OnSaveDocument(QtPath(first)));
        EXPECT_EQ(ReadRecord(document::RecordPath(QtPath(first)).toStdString())->m_szVoiceNote, row.firstRecordNote);
        // Opening the copy again is the point of the test: the document now knows the note by the
        // shortened or garbled name from the record, and the second save must still find the sound
        // file.
        ASSERT_TRUE(doc.OnOpenDocument(QtPath(first)));
        EXPECT_EQ(doc.m_Image.m_szVoiceNote, row.firstRecordNote);
        ASSERT_TRUE(doc.OnSaveDocument(QtPath(second)));
        EXPECT_TRUE(Messages().empty());
        // Both copies are checked after the second save, so it is also shown that saving on to a
        // second name leaves the first copy whole.
        for (const fs::path& copy : {first, second}) {
            SCOPED_TRACE(copy.filename().string());
            EXPECT_EQ(ReadFile(document::VoiceNotePath(QtPath(copy)).toStdString()), "VOICE NOTE");
            EXPECT_EQ(ReadFile(copy), "PICTURE");
        }
        // The starting note must still be there under its own spelling: saving under another name
        // copies it and does not move it.
        EXPECT_EQ(ReadFile(folder / row.voiceNote), "VOICE NOTE");
    }
}

TEST_F(ImageFilesTest, TheVoiceNoteNameInARecordIsNeverAPath)
{
    fs::create_directory(m_Dir.File("sub"));
    // Names that climb out of the folder or start at the root. If the stored name were followed as
    // a path, the first one would reach the outside.wav that is written below.
    for (const std::string name : {"../outside.wav", "/etc/outside.wav", "sub/../../outside.wav"}) {
        SCOPED_TRACE(name);
        WriteFile(m_Dir.File("outside.wav"), "NOT THE NOTE");
        WriteFile(m_Dir.File("sub/a.ktf"), MakeRecord(kSceneA, WithVoiceNote(name)));
        WriteFile(m_Dir.File("sub/a.wav"), "VOICE NOTE");
        CKetrasPCDoc doc;
        // There is no sub/a.bmp; the open needs the record alone.
        ASSERT_TRUE(doc.OnOpenDocument(Path("sub/a.bmp")));
        m_Dialogs.m_Answers = {Path("sub/b.bmp")};
        doc.OnFileSaveAs();
        EXPECT_EQ(ReadFile(m_Dir.File("sub/b.wav")), "VOICE NOTE") << "the note of the old name, in its folder";
        EXPECT_EQ(ReadFile(m_Dir.File("outside.wav")), "NOT THE NOTE");
        EXPECT_EQ(ReadRecord(m_Dir.File("sub/b.ktf"))->m_szVoiceNote, "b.wav");
        // The note and the record are removed so that the next pass does not find them and raise
        // the question about an existing image.
        fs::remove(m_Dir.File("sub/b.wav"));
        fs::remove(m_Dir.File("sub/b.ktf"));
    }
}

TEST_F(ImageFilesTest, SavingASetUnderItsOwnNameKeepsPictureAndVoiceNote)
{
    // The second row has upper-case names on a file system that tells case apart. The save must
    // find UP.KTF and write to it, although the name derived from the path is UP.ktf.
    struct Row {
        const char* folder;
        const char* record; // the set's three files
        const char* picture;
        const char* voiceNote;
        const char* caption;
    } rows[] = {
        {"lower", "a.ktf", "a.bmp", "a.wav", "a.bmp"},
        {"upper", "UP.KTF", "UP.BMP", "UP.WAV", "UP.bmp"}, // a set made where case does not count
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.folder);
        const fs::path folder = m_Dir.File(row.folder);
        fs::create_directory(folder);
        WriteFile(folder / row.record, MakeRecord(kSceneA, WithVoiceNote(row.voiceNote)));
        WriteFile(folder / row.picture, "PICTURE");
        WriteFile(folder / row.voiceNote, "VOICE NOTE");
        CKetrasPCDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(QtPath(folder / row.picture)));
        // Serves twice: it marks the document as modified, and the 4 is looked for in the record
        // afterwards to prove that the record was really rewritten.
        doc.SetColourMap(4);
        ASSERT_TRUE(doc.IsModified());
        doc.OnFileSave();
        EXPECT_TRUE(m_Dialogs.m_Requests.empty());
        EXPECT_TRUE(Messages().empty()) << "its own record is replaced without a question";
        // The picture file holds plain text and not a bitmap, so a picture drawn afresh by the
        // save would show up here.
        EXPECT_EQ(ReadFile(folder / row.picture), "PICTURE");
        EXPECT_EQ(ReadFile(folder / row.voiceNote), "VOICE NOTE");
        EXPECT_EQ(ReadRecord(folder / row.record)->m_nPalette, 4);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(m_Frame.windowTitle(), QString::fromUtf8(row.caption) + " - " + kCaption);
        // Its own files were written, no second copy under another case.
        std::vector<std::string> names;
        // A folder is listed in no fixed order, so both lists are sorted before they are compared.
        // Comparing whole lists also catches an extra file.
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected{row.record, row.picture, row.voiceNote};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
    }
}

TEST_F(ImageFilesTest, AnotherImagesFilesAreReplacedOnlyWhenTheOperatorAgrees)
{
    // The document asks about the record and the note when the picture is not there, because then
    // the save dialog had nothing to ask about. In the last row the waiting answer is No, so a
    // save that goes through proves that no second question was put.
    struct Row {
        const char* name;
        bool bPictureThere; // the save dialog has then asked about the picture
        int nAnswer;
        bool bAsked;
        bool bSaved;
    } rows[] = {
        {"record and note there, answer No", false, fw::IDNO, true, false},
        {"record and note there, answer Yes", false, fw::IDYES, true, true},
        {"the picture there too", true, fw::IDNO, false, true},
    };
    const std::string otherRecord = MakeRecord(kSceneB, WithVoiceNote("c.wav"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Written again for each row, because the row answered with Yes replaces both files.
        WriteFile(m_Dir.File("c.ktf"), otherRecord);
        WriteFile(m_Dir.File("c.wav"), "OTHER NOTE");
        fs::remove(m_Dir.File("c.bmp"));
        if (row.bPictureThere)
            WriteFile(m_Dir.File("c.bmp"), "OTHER PICTURE");
        CKetrasPCDoc doc;
        OpenSetA(doc);
        m_App.sink.m_Answers = {row.nAnswer};
        EXPECT_EQ(doc.OnSaveDocument(Path("c.bmp")), row.bSaved);
        ASSERT_EQ(Messages().size(), row.bAsked ? 1u : 0u);
        if (row.bAsked) {
            EXPECT_EQ(Messages()[0].nIcon, fw::MB_ICONQUESTION);
            EXPECT_EQ(Messages()[0].nButtons, fw::MB_YESNO);
            EXPECT_TRUE(Messages()[0].text.startsWith("An image of this name already exists."));
            EXPECT_TRUE(Messages()[0].text.contains(Path("c.ktf")));
            EXPECT_TRUE(Messages()[0].text.contains(Path("c.wav")));
        }
        if (row.bSaved) {
            EXPECT_EQ(ReadFile(m_Dir.File("c.wav")), "VOICE NOTE");
            EXPECT_EQ(ReadFile(m_Dir.File("c.bmp")), "PICTURE");
            EXPECT_EQ(doc.m_strImagePath, Path("c.bmp"));
        } else {
            // After No everything is as before: the other image's files, and also the document's
            // path and note name, which a save under the new name would have changed.
            EXPECT_EQ(ReadFile(m_Dir.File("c.ktf")), otherRecord);
            EXPECT_EQ(ReadFile(m_Dir.File("c.wav")), "OTHER NOTE");
            EXPECT_FALSE(fs::exists(m_Dir.File("c.bmp")));
            EXPECT_EQ(doc.m_strImagePath, Path("a.bmp"));
            EXPECT_EQ(doc.m_Image.m_szVoiceNote, "a.wav");
        }
    }
}

TEST_F(ImageFilesTest, APictureNamedInAnotherCaseIsReplacedOnlyWhenTheOperatorAgrees)
{
    // The save dialog would look for e.bmp and see no such file, so the document itself must
    // notice the picture in another case.
    WriteFile(m_Dir.File("e.BMP"), "OTHER PICTURE");
    CKetrasPCDoc doc;
    OpenSetA(doc);
    m_App.sink.m_Answers = {fw::IDNO};
    EXPECT_FALSE(doc.OnSaveDocument(Path("e.bmp")));
    ASSERT_EQ(Messages().size(), 1u);
    // The question shows the name as it is on disk, so the operator can see which file would be
    // replaced.
    EXPECT_TRUE(Messages()[0].text.contains(Path("e.BMP"))) << Messages()[0].text.toStdString();
    EXPECT_EQ(ReadFile(m_Dir.File("e.BMP")), "OTHER PICTURE");
    EXPECT_FALSE(fs::exists(m_Dir.File("e.ktf")));
}

TEST_F(ImageFilesTest, AFailedSaveLeavesTheOldFilesAndTheNamesAndSaysSo)
{
    // A path below a regular file cannot be created, which gives a write failure that does not
    // depend on permissions or disk space.
    WriteFile(m_Dir.File("plain"), "a file, not a folder");
    struct Row {
        const char* name;
        const char* target;
        bool bLimit; // a file-size limit below the record's size stands for a full disk
    } rows[] = {{"a full disk", "d.bmp", true}, {"a path under a regular file", "plain/d.bmp", false}};
    const std::string oldRecord = MakeRecord(kSceneB);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteFile(m_Dir.File("d.ktf"), oldRecord);
        CKetrasPCDoc doc;
        OpenSetA(doc);
        // The values a save would change are noted here, before the attempt, and compared
        // afterwards to show that the failed save took them all back.
        const std::string strFileName = doc.m_Image.m_strFileName;
        // The attempt would give the image a new save time and the Reference cursor as its marker.
        const S_RecordTime saveTime = doc.m_Image.m_SaveTime;
        // A fixed clock in the year 2031 makes the attempt's time different from the one in the
        // record; with the real clock the two might agree by chance. tm_year counts from 1900,
        // hence the subtraction.
        doc.m_Image.SetLocalTimeSource([](std::tm& now) {
            now = std::tm{};
            now.tm_year = 2031 - 1900;
            return true;
        });
        const uint8_t nMarkerCount = doc.m_Image.m_nMarkerCount;
        const auto markerX = doc.m_Image.m_aMarkerX;
        const auto markerY = doc.m_Image.m_aMarkerY;
        // The cursor at 3, 44 would become the marker 3, 46 - 44 = 2 if the attempt's changes were
        // kept.
        doc.GetCursor(0)->shown = true;
        doc.GetCursor(0)->x = 3;
        doc.GetCursor(0)->y = 44;
        doc.SetColourMap(4);                // a change not saved yet
        m_App.sink.m_Answers = {fw::IDYES}; // d.ktf is another image's record
        // Starts as true, so the check below passes only if the save itself reported failure.
        bool bSaved = true;
        {
            // The limit lasts just for this block. It must be gone before the checks, because any
            // file written while it holds, test output included, would be subject to it.
            std::optional<FileSizeLimit> limit;
            if (row.bLimit) {
                limit.emplace(4000);
                ASSERT_TRUE(limit->IsSet());
            }
            bSaved = doc.OnSaveDocument(Path(row.target));
        }
        EXPECT_FALSE(bSaved);
        ASSERT_FALSE(Messages().empty());
        // The last box is taken because a question about d.ktf can come before it.
        const fw::MessageBoxRequest& failure = Messages().back();
        EXPECT_EQ(failure.nIcon, fw::MB_ICONSTOP);
        // Compares only the start, up to the record's path, since the reason that follows depends
        // on how the write failed.
        EXPECT_TRUE(failure.text.startsWith("Error writing file\n\n" + document::RecordPath(Path(row.target))))
            << failure.text.toStdString();
        // The old record is complete, not emptied or cut at 4000 bytes, although the write towards
        // it had begun or could have.
        EXPECT_EQ(ReadFile(m_Dir.File("d.ktf")), oldRecord);
        EXPECT_FALSE(fs::exists(m_Dir.File("d.wav")));
        EXPECT_FALSE(fs::exists(m_Dir.File("d.bmp")));
        EXPECT_EQ(ReadFile(m_Dir.File("a.wav")), "VOICE NOTE");
        EXPECT_EQ(doc.m_strImagePath, Path("a.bmp"));
        EXPECT_EQ(doc.GetPathName(), Path("a.bmp"));
        EXPECT_EQ(doc.m_Image.m_szVoiceNote, "a.wav");
        EXPECT_EQ(doc.m_Image.m_strFileName, strFileName);
        EXPECT_TRUE(doc.m_Image.m_SaveTime == saveTime) << "the failed attempt's time is not the save time";
        EXPECT_EQ(doc.m_Image.m_nMarkerCount, nMarkerCount);
        EXPECT_EQ(doc.m_Image.m_aMarkerX, markerX);
        EXPECT_EQ(doc.m_Image.m_aMarkerY, markerY);
        EXPECT_TRUE(doc.IsModified()) << "the change is still not saved";
        EXPECT_EQ(m_Frame.windowTitle(), "a.bmp* - " + kCaption);
    }
    // Listing the whole folder also shows that neither attempt left a partial or temporary file
    // behind.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_Dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.bmp", "a.ktf", "a.wav", "d.ktf", "plain"}));
}

// Without a valid image there is nothing to write, so the save must give up before it touches the
// file of that name, and the document must not take on the name either.
TEST_F(ImageFilesTest, SavingWithoutAnImageTouchesNoFile)
{
    WriteFile(m_Dir.File("n.ktf"), "OLD");
    CKetrasPCDoc doc;
    EXPECT_FALSE(doc.OnSaveDocument(Path("n.bmp")));
    EXPECT_EQ(ReadFile(m_Dir.File("n.ktf")), "OLD");
    EXPECT_FALSE(fs::exists(m_Dir.File("n.bmp")));
    EXPECT_TRUE(doc.m_strImagePath.isEmpty());
}

TEST_F(ImageFilesTest, ALiveImageIsSavedUnderTheNameChosenWithItsPicture)
{
    CKetrasPCDoc doc;
    const std::vector<uint16_t> frame = sim::ToModelOrder(sim::MakeScene(kSceneA));
    // The frame goes straight into the model with no file behind it, so the document has an image
    // but no path. RefreshFromImage then brings the document in line with it.
    ASSERT_EQ(doc.m_Image.SetFrame(frame.data()), 1);
    doc.RefreshFromImage();
    m_Dialogs.m_Answers = {Path("live.bmp")};
    doc.OnFileSave(); // no name yet: the operator chooses one
    ASSERT_EQ(m_Dialogs.m_Requests.size(), 1u);
    EXPECT_TRUE(m_Dialogs.m_Requests[0].initialName.isEmpty());
    EXPECT_TRUE(m_Dialogs.m_Requests[0].initialFolder.isEmpty()) << "where the last dialog was left";
    EXPECT_EQ(fs::file_size(m_Dir.File("live.ktf")), cIRKetra::kRecordSize);
    // The constructor reads the file at once, so this keeps the first picture in memory for
    // comparison after the file has been replaced.
    const QImage picture(Path("live.bmp"), "BMP");
    EXPECT_EQ(picture.size(), QSize(376, 376));
    EXPECT_EQ(doc.m_strImagePath, Path("live.bmp"));
    EXPECT_EQ(m_Frame.windowTitle(), "live.bmp - " + kCaption);

    // Saved again after a new frame, the picture is that of the new image, not the first one kept.
    const std::vector<uint16_t> next = sim::ToModelOrder(sim::MakeScene(kSceneB));
    ASSERT_EQ(doc.m_Image.SetFrame(next.data()), 1);
    doc.RefreshFromImage();
    doc.OnFileSave();
    EXPECT_EQ(m_Dialogs.m_Requests.size(), 1u) << "saved under its name";
    // The expected picture is drawn from the document's present image with the same isotherm mode.
    // The file must match it byte for byte, and must also differ from the first picture; the
    // second check would catch an image that had not changed.
    const std::optional<QByteArray> expected = document::RenderSetPicture(doc.m_Image, doc.m_nIsothermMode);
    ASSERT_TRUE(expected.has_value());
    EXPECT_TRUE(QImage(Path("live.bmp"), "BMP") != picture);
    EXPECT_EQ(QByteArray::fromStdString(ReadFile(m_Dir.File("live.bmp"))), *expected);

    // A live document stays unmodified, whatever changes.
    doc.SetColourMap(3);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(m_Frame.windowTitle(), "live.bmp - " + kCaption);
}

TEST_F(ImageFilesTest, ChangesMarkTheCaptionAndRevertReloadsOnlyOnYes)
{
    // Only Yes reloads. Escape and a box that could not be shown count as No, so the changes are
    // not lost without a clear answer.
    struct Row {
        const char* name;
        bool bChange;
        std::optional<int> answer; // none: no question is expected
        bool bReloaded;
    } rows[] = {
        {"not modified: nothing asked", false, std::nullopt, false},
        {"No keeps the changes", true, fw::IDNO, false},
        {"Escape keeps the changes", true, fw::IDCANCEL, false},
        {"a box that never ran keeps them", true, -1, false},
        {"Yes reloads", true, fw::IDYES, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CKetrasPCDoc doc;
        OpenSetA(doc);
        // The span's lower end as it came from the file; after a reload the image must have it
        // again in place of the 3000 set below.
        const uint16_t nStoredLow = doc.m_Image.m_nSpanLow;
        if (row.bChange) {
            doc.SetSpan(3000, 3200);
            EXPECT_TRUE(doc.IsModified());
            EXPECT_EQ(m_Frame.windowTitle(), "a.bmp* - " + kCaption);
        }
        // Without an expected question no answer is queued, and the count of messages below shows
        // that none was asked.
        if (row.answer)
            m_App.sink.m_Answers = {*row.answer};
        doc.OnFileRevert();
        ASSERT_EQ(Messages().size(), row.answer ? 1u : 0u);
        if (row.answer) {
            EXPECT_EQ(Messages()[0].text, "Lose all changes since your last save ?");
            EXPECT_EQ(Messages()[0].nIcon, fw::MB_ICONQUESTION);
            EXPECT_EQ(Messages()[0].nButtons, fw::MB_YESNO);
        }
        if (row.bReloaded) {
            EXPECT_EQ(doc.m_Image.m_nSpanLow, nStoredLow);
            EXPECT_FALSE(doc.IsModified());
            EXPECT_EQ(m_Frame.windowTitle(), "a.bmp - " + kCaption);
        } else if (row.bChange) {
            EXPECT_EQ(doc.m_Image.m_nSpanLow, 3000);
            EXPECT_TRUE(doc.IsModified());
        }
    }
}

} // namespace
