// The program's file dialog: Qt's own dialog on the offscreen platform with its view mode, default
// extension and the question before a file is replaced.
#include "dialogs/cIRFileDialog.h"
#include "platform/framework/FileDialogSink.h"
#include "tests/support/QtPath.h"
#include "tests/support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

// Runs the dialog while step() drives it from the event loop; step() returns true once it is done.
int RunDriven(cIRFileDialog& dlg, std::function<bool()> step)
{
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (step())
            timer.stop();
    });
    timer.start();
    return dlg.DoModal();
}

// Types the name and presses the dialog's accept.
void TypeAndAccept(cIRFileDialog& dlg, const QString& name)
{
    auto* pEdit = dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(pEdit, nullptr);
    pEdit->setText(name);
    QMetaObject::invokeMethod(&dlg, "accept", Qt::QueuedConnection);
}

class SaveDialogTest : public ::testing::Test {
protected:
    SaveDialogTest()
        : m_Dlg(false, fw::VIEW_DETAILS, QStringLiteral("bmp"), {}, fw::OFN_HIDEREADONLY | fw::OFN_OVERWRITEPROMPT,
                {{QStringLiteral("Bitmap file(*.bmp)"), QStringLiteral("*.bmp")}})
    {
        m_Dlg.setDirectory(QtPath(m_Dir.Path()));
    }

    void Type(const QString& name) { TypeAndAccept(m_Dlg, name); }

    TempDir m_Dir;
    cIRFileDialog m_Dlg;
};

TEST_F(SaveDialogTest, ANameWithoutExtensionGetsTheDefaultOne)
{
    bool bTyped = false;
    const int nResult = RunDriven(m_Dlg, [&] {
        if (!bTyped && m_Dlg.isVisible()) {
            Type(QStringLiteral("shot"));
            bTyped = true;
        }
        return bTyped;
    });
    EXPECT_EQ(nResult, fw::IDOK);
    EXPECT_EQ(m_Dlg.GetPathName(), QtPath(m_Dir.File("shot.bmp")));
    EXPECT_EQ(m_Dlg.GetFileName(), "shot.bmp");
    EXPECT_EQ(m_Dlg.viewMode(), QFileDialog::Detail);
    EXPECT_EQ(m_Dlg.nameFilters(), QStringList{"Bitmap file(*.bmp)"});
}

TEST_F(SaveDialogTest, ChoosingAnExistingFileAsksFirst)
{
    std::ofstream(m_Dir.File("shot.bmp")) << "old";
    int nStep = 0;
    QString question;
    const int nResult = RunDriven(m_Dlg, [&] {
        if (nStep == 0 && m_Dlg.isVisible()) {
            Type(QStringLiteral("shot"));
            nStep = 1;
        } else if (nStep == 1) {
            if (auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                question = pBox->text();
                pBox->button(QMessageBox::No)->click();
                nStep = 2;
            }
        } else if (nStep == 2 && QApplication::activeModalWidget() == &m_Dlg) {
            m_Dlg.reject(); // No leaves the dialog open; the operator then cancels it
            return true;
        }
        return false;
    });
    EXPECT_TRUE(question.contains(QStringLiteral("shot.bmp"))) << question.toStdString();
    EXPECT_EQ(nResult, fw::IDCANCEL);
    EXPECT_TRUE(m_Dlg.GetPathName().isEmpty());
}

// An image set is opened by its picture's name, which need not exist: the record beside it is read.
TEST(OpenDialog, ShowsTheListAndTakesATypedNameWithTheDefaultExtension)
{
    TempDir dir;
    cIRFileDialog dlg(true, fw::VIEW_THUMBNAILS, QStringLiteral("bmp"), {},
                      fw::OFN_HIDEREADONLY | fw::OFN_OVERWRITEPROMPT,
                      {{QStringLiteral("Ketra Series (*.bmp)"), QStringLiteral("*.bmp")}});
    dlg.setDirectory(QtPath(dir.Path()));
    bool bTyped = false;
    bool bRefused = false;
    const int nResult = RunDriven(dlg, [&] {
        if (!bTyped && dlg.isVisible()) {
            TypeAndAccept(dlg, QStringLiteral("Door"));
            bTyped = true;
        } else if (auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            bRefused = true; // "file not found": close it and the dialog, so the test ends
            pBox->close();
            dlg.reject();
        }
        return bRefused || (bTyped && !dlg.isVisible());
    });
    EXPECT_FALSE(bRefused) << "the dialog asked for an existing file";
    EXPECT_EQ(nResult, fw::IDOK);
    EXPECT_EQ(dlg.GetPathName(), QtPath(dir.File("Door.bmp")));
    EXPECT_EQ(dlg.viewMode(), QFileDialog::List);
}

} // namespace
