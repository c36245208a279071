/*
 * Checks how single dialog controls behave: how a path is shortened to a width, and how picture,
 * multi-line edit, path and combo box controls come out of a dialog template. The dialogs are
 * built from tables of items and only created, never shown, and each control is looked up by its
 * id. Text goes to and from the controls through DDX_Text, whose flag gives the direction: false
 * writes to the control, true reads it back. The combo box is used through a CComboBox that
 * DDX_Control ties to the dialog's control.
 */
#include "platform/dialogs/CComboBox.h"
#include "platform/dialogs/CDialog.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/dialogs/PathStatic.h"

#include "tests/support/QtPath.h"
#include "tests/support/TempDir.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace fw;

TEST(PathEllipsis, AWidePathKeepsItsStartAndItsFileName)
{
    // One unit per character, so the widths are easy to follow.
    const auto chars = [](const QString& s) { return static_cast<int>(s.size()); };
    // The width counts the dots too. At 20, "/home/us" (8), "..." (3) and "/Door.bmp" (9) fill it
    // exactly. At 8 the result is 12 characters long, wider than asked, because the file name is
    // kept whole. Without a folder, 7 characters and the dots make 10.
    const struct {
        const char* path;
        int nWidth;
        const char* shown;
    } cases[] = {
        {"/home/user/images/Door.bmp", 26, "/home/user/images/Door.bmp"}, // fits exactly
        {"/home/user/images/Door.bmp", 20, "/home/us.../Door.bmp"},
        {"/home/user/images/Door.bmp", 13, "/.../Door.bmp"},
        {"/home/user/images/Door.bmp", 8, ".../Door.bmp"}, // the file name never goes
        {"Door-with-a-long-name.bmp", 10, "Door-wi..."},   // no folder: the end goes
        {"", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ElidePath(QString::fromUtf8(c.path), c.nWidth, chars).toStdString(), c.shown)
            << c.path << " in " << c.nWidth;
}

namespace {

// Writes a 30 by 12 picture at the first call and returns its path from then on. Both statics live
// until the program ends, and the folder, made first, is destroyed last. The dialog item holds a
// bare pointer into this array, so the path must not be a temporary.
const QByteArray& PicturePath()
{
    static TempDir s_Folder;
    static const QByteArray path = [] {
        QImage picture(30, 12, QImage::Format_RGB888);
        picture.fill(Qt::red);
        const QString file = QtPath(s_Folder.File("picture.bmp"));
        picture.save(file);
        return file.toUtf8();
    }();
    return path;
}

constexpr int IDC_PICTURE = 1001;
constexpr int IDC_NOTES = 1002;
constexpr int IDC_PATH = 1003;
constexpr int IDC_LIST = 1004;

} // namespace

TEST(DialogControls, PictureNotesAndPath)
{
    const DlgItem items[] = {
        {IDC_PICTURE, DlgControl::Bitmap, 6, 6, 0, 0, DLG_VISIBLE, PicturePath().constData()},
        {IDC_NOTES, DlgControl::EditMultiLine, 6, 30, 100, 40, DLG_VISIBLE | DLG_READONLY, nullptr},
        {IDC_PATH, DlgControl::Static, 6, 80, 40, 8, DLG_VISIBLE | DLG_PATHELLIPSIS, "<BLANK>"},
    };
    const DlgTemplate dlgTemplate = {120, 100, "Controls", "MS Shell Dlg", 8, false, items};
    CDialog dlg(dlgTemplate, nullptr);
    // The controls exist only from here on; a lookup by id before this would find none.
    dlg.Create();

    // A picture control takes the size of its bitmap, whatever the template says.
    auto* pPicture = qobject_cast<QLabel*>(dlg.GetDlgItem(IDC_PICTURE));
    ASSERT_NE(pPicture, nullptr);
    EXPECT_EQ(pPicture->size(), QSize(30, 12));
    // The template gives positions in dialog units, so the expected pixel position is worked out
    // with the dialog's own base units, which depend on its font.
    EXPECT_EQ(pPicture->pos(), DluToPixels(6, 6, 0, 0, dlg.GetBaseUnits()).topLeft());

    auto* pNotes = qobject_cast<QPlainTextEdit*>(dlg.GetDlgItem(IDC_NOTES));
    ASSERT_NE(pNotes, nullptr);
    EXPECT_TRUE(pNotes->isReadOnly());
    EXPECT_EQ(pNotes->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(pNotes->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(pNotes->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // Text exchange reaches every kind of control, a multi-line text included.
    QString notes = QStringLiteral("first line\nsecond line, which is much longer than the box is wide");
    QString path = QStringLiteral("/home/user/a/folder/with/a/long/name/Door.bmp");
    DDX_Text(dlg, false, IDC_NOTES, notes);
    DDX_Text(dlg, false, IDC_PATH, path);
    EXPECT_EQ(pNotes->toPlainText(), notes);
    QString back;
    DDX_Text(dlg, true, IDC_NOTES, back);
    EXPECT_EQ(back, notes);
    DDX_Text(dlg, true, IDC_PATH, back);
    EXPECT_EQ(back, path) << "the path control keeps the whole path as its text";
    // An id that no control has gives an empty text.
    EXPECT_TRUE(dlg.GetDlgItemText(4242).isEmpty());
}

TEST(DialogControls, ComboBoxKeepsTheOrderAndSelectsOnlyItemsItHas)
{
    const DlgItem items[] = {
        {IDC_LIST, DlgControl::ComboDropList, 6, 6, 100, 100, DLG_VISIBLE | DLG_TABSTOP, nullptr},
    };
    const DlgTemplate dlgTemplate = {120, 60, "Combo", "MS Shell Dlg", 8, false, items};
    CDialog dlg(dlgTemplate, nullptr);
    dlg.Create();

    CComboBox list;
    EXPECT_EQ(list.AddString(QStringLiteral("none")), -1) << "no control yet";
    // Ties the wrapper to the dialog's control. Before this, AddString has nothing to add to and
    // returns -1.
    DDX_Control(dlg, IDC_LIST, list);
    ASSERT_EQ(list.GetControl(), dlg.GetDlgItem(IDC_LIST));
    EXPECT_EQ(list.GetCurSel(), -1);
    for (const char* text : {"Zulu", "Alpha", "Mike"})
        list.AddString(QString::fromUtf8(text));
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetLBText(0), "Zulu") << "not sorted";
    EXPECT_EQ(list.GetLBText(2), "Mike");
    EXPECT_TRUE(list.GetLBText(3).isEmpty());

    // With three items the valid indexes are 0 to 2. Any other index returns -1 and clears the
    // selection, not only -1 itself. The rows with 3 and -1 each follow a valid choice, so they
    // show that the old selection is really dropped.
    const struct {
        int n;
        int nResult;
        int nSelected;
    } cases[] = {{2, 2, 2}, {0, 0, 0}, {3, -1, -1}, {1, 1, 1}, {-1, -1, -1}, {-7, -1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(list.SetCurSel(c.n), c.nResult) << c.n;
        EXPECT_EQ(list.GetCurSel(), c.nSelected) << c.n;
    }
    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
}
