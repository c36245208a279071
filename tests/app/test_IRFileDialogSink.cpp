// The program's file-dialog sink on the offscreen platform: a request reaches the dialog as it was
// asked, and the next dialog opens in the folder it names, else in the folder of the last file chosen.
// A folder or a name that is not UTF-8 is one the dialog cannot reach.
#include "app/IRFileDialogSink.h"
#include "platform/framework/FrameworkIds.h"
#include "tests/support/QtPath.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

// What a dialog showed when it came up.
struct Shown {
    QString title;
    QString name;
    QString folder;
    QFileDialog::ViewMode mode = QFileDialog::Detail;
};

// Runs the request; once the dialog is up, notes what it shows, types the name and accepts it.
std::optional<QString> Answer(app::IRFileDialogSink& sink, const fw::FileDialogRequest& request,
                              const QString& strTyped, Shown& shown)
{
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* pDlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* pEdit = pDlg != nullptr ? pDlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (pEdit == nullptr || !pDlg->isVisible())
            return;
        timer.stop();
        shown = {pDlg->windowTitle(), pEdit->text(), pDlg->directory().absolutePath(), pDlg->viewMode()};
        pEdit->setText(strTyped);
        QMetaObject::invokeMethod(pDlg, "accept", Qt::QueuedConnection);
    });
    timer.start();
    return sink.RunFileDialog(request);
}

} // namespace

TEST(IRFileDialogSink, ShowsTheRequestAndOpensInItsFolderOrWhereTheLastFileWasChosen)
{
    TempDir dir;
    std::filesystem::create_directory(dir.File("images"));
    app::IRFileDialogSink sink;
    fw::FileDialogRequest request;
    request.bOpen = false;
    request.nViewCommand = fw::VIEW_THUMBNAILS;
    request.title = QStringLiteral("Save As");
    request.defaultExtension = QStringLiteral("bmp");
    request.initialName = QStringLiteral("a.bmp");
    request.filters = {{QStringLiteral("Ketra Series(*.bmp)"), QStringLiteral("*.bmp")}};
    request.nFlags = fw::OFN_HIDEREADONLY | fw::OFN_OVERWRITEPROMPT | fw::OFN_EXPLORER;

    Shown first;
    EXPECT_EQ(Answer(sink, request, QtPath(dir.File("images") / "b"), first), QtPath(dir.File("images") / "b.bmp"));
    EXPECT_EQ(first.title, "Save As");
    EXPECT_EQ(first.name, "a.bmp");
    EXPECT_EQ(first.mode, QFileDialog::List);

    request.initialName.clear();
    Shown second;
    EXPECT_EQ(Answer(sink, request, QStringLiteral("c"), second), QtPath(dir.File("images") / "c.bmp"));
    EXPECT_EQ(second.folder, QtPath(dir.File("images")));
    EXPECT_TRUE(second.name.isEmpty());

    // A folder named in the request wins over the last one.
    std::filesystem::create_directory(dir.File("started here"));
    request.initialFolder = QtPath(dir.File("started here"));
    request.initialName = QStringLiteral("d.bmp");
    Shown third;
    EXPECT_EQ(Answer(sink, request, QStringLiteral("d"), third), QtPath(dir.File("started here") / "d.bmp"));
    EXPECT_EQ(third.folder, QtPath(dir.File("started here")));
    EXPECT_EQ(third.name, "d.bmp");
}

TEST(IRFileDialogSink, AFolderNotInUtf8LeavesTheDialogWhereItWasAndANameNotInUtf8IsOfferedAsItReads)
{
    TempDir dir;
    std::filesystem::create_directory(dir.File("images"));
    std::filesystem::create_directory(dir.File("d\xE9p\xF4t"));         // Latin-1
    std::filesystem::create_directory(dir.File("d\xC3\xA9p\xC3\xB4t")); // the same name in UTF-8
    struct Row {
        const char* what;
        std::filesystem::path folder; // the request's
        std::string name;
        std::filesystem::path shownFolder;
        QString shownName;
    };
    const Row rows[] = {
        {"both not UTF-8", dir.File("d\xE9p\xF4t"), "caf\xE9.bmp", dir.File("images"), QStringLiteral("caf\u00E9.bmp")},
        {"the folder not UTF-8", dir.File("d\xE9p\xF4t"), "a.bmp", dir.File("images"), QStringLiteral("a.bmp")},
        {"the name not UTF-8", dir.File("d\xC3\xA9p\xC3\xB4t"), "caf\xE9 \x85.bmp", dir.File("d\xC3\xA9p\xC3\xB4t"),
         QStringLiteral("caf\u00E9 \uFFFD.bmp")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        app::IRFileDialogSink sink;
        fw::FileDialogRequest request;
        request.bOpen = false;
        request.defaultExtension = QStringLiteral("bmp");
        Shown first;
        ASSERT_EQ(Answer(sink, request, QtPath(dir.File("images") / "b"), first), QtPath(dir.File("images") / "b.bmp"));

        request.initialFolder = QtPath(row.folder);
        request.initialName = QtPath(row.name);
        Shown shown;
        EXPECT_TRUE(Answer(sink, request, QStringLiteral("c"), shown).has_value());
        EXPECT_EQ(shown.folder, QtPath(row.shownFolder));
        EXPECT_EQ(shown.name, row.shownName);
    }
}
