// An image named on the command line, whether its names are plain, UTF-8 or Latin-1 bytes that are
// not UTF-8: it opens, shows its image and is saved beside itself with its picture and voice note,
// every file on disk named with exactly the bytes it was given, and the caption shows it readably.
#include "app/CKetrasPCApp.h"
#include "document/CKetrasPCDoc.h"
#include "platform/framework/CCommandLineInfo.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CSingleDocTemplate.h"
#include "platform/os/FileNames.h"
#include "tests/support/FileContents.h"
#include "tests/support/QtPath.h"
#include "tests/support/RecordingFileDialogSink.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TempDir.h"
#include "tools/imager_sim/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const QString kCaption = QStringLiteral("Halvex Ketra Series Fever Screening");

void WriteRecord(const fs::path& path, const sim::SceneOptions& scene)
{
    cIRKetra model;
    const std::vector<uint16_t> frame = sim::ToModelOrder(sim::MakeScene(scene));
    ASSERT_EQ(model.SetFrame(frame.data()), 1);
    const std::vector<uint8_t> record = model.BuildRecord();
    WriteFile(path, std::string(record.begin(), record.end()));
}

} // namespace

TEST(CommandLineImage, OpensShowsAndSavesBesideItselfUnderTheExactBytesOfItsName)
{
    struct Row {
        const char* what;
        std::string folder;
        std::string stem;
        std::string newStem;
        QString readableStem;                     // as the caption shows it
        QString readableNewStem;                  // the same for the copy
        std::optional<std::string> voiceNoteName; // the record's name for the copy's voice note, where it can hold it
    };
    const Row rows[] = {
        {"plain", "set", "face", "face 2", QStringLiteral("face"), QStringLiteral("face 2"), "face 2.wav"},
        {"UTF-8 beyond Latin-1", "\xD0\xBD\xD0\xB0\xD0\xB1\xD0\xBE\xD1\x80",
         "\xD0\xBB\xD0\xB8\xD1\x86\xD0\xBE \xF0\x9F\x98\x80", "\xD0\xBB\xD0\xB8\xD1\x86\xD0\xBE 2",
         QStringLiteral("\u043B\u0438\u0446\u043E \U0001F600"), QStringLiteral("\u043B\u0438\u0446\u043E 2"),
         std::nullopt},
        {"Latin-1, not UTF-8", "d\xE9p\xF4t", "caf\xE9", "caf\xE9 2", QStringLiteral("caf\u00E9"),
         QStringLiteral("caf\u00E9 2"), "caf\xC3\xA9 2.wav"},
    };
    const sim::SceneOptions scene{38.1, 30, 12};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TempDir dir;
        const fs::path folder = dir.File(row.folder);
        fs::create_directory(folder);
        const fs::path image = folder / (row.stem + ".bmp");
        WriteRecord(folder / (row.stem + ".ktf"), scene);
        WriteFile(image, "the picture");
        WriteFile(folder / (row.stem + ".wav"), "the voice note");

        TempDir profile;
        RecordingMessageSink messages;
        RecordingFileDialogSink dialogs;
        CKetrasPCApp app;
        app.SetMessageSink(&messages);
        app.SetFileDialogSink(&dialogs);
        app.SetProfileRoot(QtPath(profile.Path()));
        // As main() hands over its argv.
        const std::string argument = image.string();
        const char* const argv[] = {"ketras-imager", argument.c_str()};
        app.SetArguments(fw::ArgumentsOf(2, argv));
        ASSERT_TRUE(app.InitInstance());
        auto* pDoc = dynamic_cast<CKetrasPCDoc*>(app.GetDocTemplate()->GetDocument());
        ASSERT_NE(pDoc, nullptr);
        EXPECT_TRUE(messages.m_Requests.empty()) << messages.m_Requests[0].text.toStdString();
        EXPECT_TRUE(pDoc->m_bLoadOk);
        EXPECT_EQ(fw::EncodeFileName(pDoc->m_strImagePath).toStdString(), image.string());
        EXPECT_TRUE(sim::InHotSpot(scene, pDoc->GetCursor(2)->x, pDoc->GetCursor(2)->y)) << "the image's hottest pixel";
        EXPECT_EQ(app.m_pMainWnd->windowTitle(), row.readableStem + ".bmp - " + kCaption);

        // Save As, in the image's folder, under a name beside it.
        const fs::path copy = folder / (row.newStem + ".bmp");
        dialogs.m_Answers = {QtPath(copy)};
        pDoc->OnFileSaveAs();
        ASSERT_EQ(dialogs.m_Requests.size(), 1u);
        EXPECT_EQ(fw::EncodeFileName(dialogs.m_Requests[0].initialFolder).toStdString(), folder.string());
        EXPECT_EQ(fw::EncodeFileName(dialogs.m_Requests[0].initialName).toStdString(), row.stem + ".bmp");
        EXPECT_TRUE(messages.m_Requests.empty()) << messages.m_Requests[0].text.toStdString();
        EXPECT_EQ(app.m_pMainWnd->windowTitle(), row.readableNewStem + ".bmp - " + kCaption);
        // Saved again under its new name: nothing is copied onto itself.
        pDoc->OnFileSave();
        EXPECT_TRUE(messages.m_Requests.empty()) << messages.m_Requests[0].text.toStdString();

        EXPECT_EQ(FolderNames(folder),
                  (std::vector<std::string>{row.newStem + ".bmp", row.newStem + ".ktf", row.newStem + ".wav",
                                            row.stem + ".bmp", row.stem + ".ktf", row.stem + ".wav"}));
        EXPECT_EQ(ReadFile(copy), "the picture");
        EXPECT_EQ(ReadFile(folder / (row.newStem + ".wav")), "the voice note");

        // The copy opens in its turn.
        ASSERT_TRUE(pDoc->OnOpenDocument(QtPath(copy)));
        EXPECT_TRUE(sim::InHotSpot(scene, pDoc->GetCursor(2)->x, pDoc->GetCursor(2)->y));
        if (row.voiceNoteName) {
            EXPECT_EQ(pDoc->m_Image.m_szVoiceNote, *row.voiceNoteName);
        }
        app.ExitInstance();
        app.SetFileDialogSink(nullptr);
    }
}
