// The program's file dialog: the list of file types, and Qt's own dialog on the offscreen platform with
// its view mode, default extension and the question before a file is replaced.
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

TEST(FileDialogFilters, TheFrameworksFilterStringsAsQtShowsThem)
{
    struct Row {
        const char* filterString;
        std::vector<fw::FileFilter> pairs;
        QStringList shown;
    } rows[] = {
        {"Excel CSV (Comma delimited) (*.csv)|*.csv||",
         {{"Excel CSV (Comma delimited) (*.csv)", "*.csv"}},
         {"Excel CSV (Comma delimited) (*.csv)"}},
        {"Ketra Series (*.bmp)|*.bmp||", {{"Ketra Series (*.bmp)", "*.bmp"}}, {"Ketra Series (*.bmp)"}},
        {"Bitmap file(*.bmp)|*.bmp", {{"Bitmap file(*.bmp)", "*.bmp"}}, {"Bitmap file(*.bmp)"}},
        {"Pictures|*.bmp;*.png|All|*.*||",
         {{"Pictures", "*.bmp;*.png"}, {"All", "*.*"}},
         {"Pictures (*.bmp *.png)", "All (*.*)"}},
        {"", {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.filterString);
        const std::vector<fw::FileFilter> pairs = fw::ParseFilterString(QString::fromUtf8(row.filterString));
        EXPECT_EQ(pairs, row.pairs);
        QStringList shown;
        for (const fw::FileFilter& filter : pairs)
            shown << fw::NameFilterOf(filter);
        EXPECT_EQ(shown, row.shown);
    }
}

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

class SaveDialogTest : public ::testing::Test {
protected:
    SaveDialogTest() : m_Dlg(false, fw::VIEW_DETAILS, QStringLiteral("bmp"), {}, fw::OFN_HIDEREADONLY | fw::OFN_OVERWRITEPROMPT,
                             {{QStringLiteral("Bitmap file(*.bmp)"), QStringLiteral("*.bmp")}})
    {
        m_Dlg.setDirectory(QtPath(m_Dir.Path()));
    }

    // Types the name and presses the dialog's accept.
    void Type(const QString& name)
    {
        auto* pEdit = m_Dlg.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(pEdit, nullptr);
        pEdit->setText(name);
        QMetaObject::invokeMethod(&m_Dlg, "accept", Qt::QueuedConnection);
    }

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

} // namespace
