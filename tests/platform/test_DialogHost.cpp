// Dialogs and property pages as the program uses them: notifications routed by control and code,
// lost focus posted and filtered, text the program writes and the user's limit, data exchange that
// can fail, the up-down control's steps and repeat, and the property sheet with its pages.
#include "platform/dialogs/CDialog.h"
#include "platform/dialogs/CPropertyPage.h"
#include "platform/dialogs/CPropertySheet.h"
#include "platform/dialogs/EditText.h"
#include "platform/dialogs/UpDownCtrl.h"
#include "platform/framework/FrameworkIds.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fw;

namespace {

// The ids count up from 1001, and the expected log lines spell out the numbers: IDC_COMBO is 1003,
// IDC_RADIO_2 1005 and IDC_BROWSE 1009. A new id put in the middle would shift those after it and
// break these lines.
enum : int {
    IDC_EDIT_A = 1001,
    IDC_EDIT_B,
    IDC_COMBO,
    IDC_RADIO_1,
    IDC_RADIO_2,
    IDC_CHECK,
    IDC_GROUP,
    IDC_SPIN,
    IDC_BROWSE
};

const DlgItem kItems[] = {
    {IDC_GROUP, DlgControl::GroupBox, 2, 2, 180, 100, DLG_VISIBLE, "Group"},
    {IDC_EDIT_A, DlgControl::Edit, 6, 6, 60, 12, DLG_VISIBLE | DLG_TABSTOP, ""},
    {IDC_SPIN, DlgControl::UpDown, 66, 6, 11, 12, DLG_VISIBLE, nullptr},
    {IDC_EDIT_B, DlgControl::Edit, 6, 22, 60, 12, DLG_VISIBLE | DLG_TABSTOP, ""},
    {IDC_COMBO, DlgControl::ComboDropList, 6, 38, 80, 60, DLG_VISIBLE | DLG_TABSTOP, nullptr},
    {IDC_RADIO_1, DlgControl::AutoRadio, 100, 6, 16, 10, DLG_VISIBLE | DLG_TABSTOP | DLG_LEFTTEXT, nullptr},
    {IDC_RADIO_2, DlgControl::AutoRadio, 100, 20, 16, 10, DLG_VISIBLE | DLG_TABSTOP | DLG_LEFTTEXT, nullptr},
    {IDC_CHECK, DlgControl::AutoCheck, 100, 34, 40, 10, DLG_VISIBLE | DLG_TABSTOP | DLG_LEFTTEXT, "Check"},
    {IDC_BROWSE, DlgControl::PushButton, 100, 48, 18, 12, DLG_VISIBLE | DLG_TABSTOP, "..."},
    {IDOK, DlgControl::DefPushButton, 129, 80, 50, 14, DLG_VISIBLE | DLG_TABSTOP, "OK"},
};
const DlgTemplate kTemplate = {186, 110, "Controls", "MS Shell Dlg", 8, false, kItems};

// A page that logs every notification it receives, one line each.
class LoggingPage : public CPropertyPage {
public:
    // The handlers are registered before the page has any controls, by control id and notification
    // code. The lambdas take nID by value because the loop variable is gone by the time they run.
    LoggingPage() : CPropertyPage(kTemplate)
    {
        for (int nID : {IDC_EDIT_A, IDC_EDIT_B}) {
            MapNotify(nID, EN_CHANGE, [this, nID] { Log("change", nID); });
            MapNotify(nID, EN_KILLFOCUS, [this, nID] { Log("killfocus", nID); });
        }
        MapNotify(IDC_COMBO, CBN_SELCHANGE, [this] { Log("selchange", IDC_COMBO); });
        for (int nID : {IDC_RADIO_1, IDC_RADIO_2, IDC_CHECK, IDC_BROWSE})
            MapNotify(nID, BN_CLICKED, [this, nID] { Log("clicked", nID); });
        MapDeltaPos(IDC_SPIN, [this](const NMUPDOWN& nm, int* pResult) {
            m_Log.push_back("delta " + std::to_string(nm.iDelta));
            *pResult = 0;
        });
    }

    void Log(const char* what, int nID) { m_Log.push_back(std::string(what) + " " + std::to_string(nID)); }

    std::vector<std::string> m_Log;
};

// A shown page in its own window, so that focus changes happen.
struct ShownPage {
    // Focus only moves in an active window, so the page is created, shown, activated and waited
    // for, in that order. The log is cleared last, since activation can itself move the focus and
    // leave entries. The wait uses EXPECT because a fatal GoogleTest assertion can't be used in a
    // constructor.
    ShownPage()
    {
        page->Create();
        page->show();
        page->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(page.get()));
        page->m_Log.clear();
    }
    // Held by pointer so that a test can destroy the page early and see what happens to a
    // notification still on its way.
    std::unique_ptr<LoggingPage> page = std::make_unique<LoggingPage>();
};

QLineEdit* Edit(CPropertyPage& page, int nID)
{
    return page.GetDlgItem<QLineEdit>(nID);
}

using Log = std::vector<std::string>;

} // namespace

TEST(DialogNotifications, ClicksChoicesAndUserEditsReachTheirHandlersAndProgramWritesDoNot)
{
    ShownPage shown;
    LoggingPage& page = *shown.page;
    page.GetDlgItem<QComboBox>(IDC_COMBO)->addItems({"a", "b", "c"});
    // Two keys make two change entries; the text written by the next line makes none.
    QTest::keyClicks(Edit(page, IDC_EDIT_A), "12");
    page.SetDlgItemText(IDC_EDIT_A, QStringLiteral("written"));
    page.GetDlgItem<QRadioButton>(IDC_RADIO_2)->click();
    page.GetDlgItem<QCheckBox>(IDC_CHECK)->click();
    page.GetDlgItem<QPushButton>(IDC_BROWSE)->click();
    page.GetDlgItem<QComboBox>(IDC_COMBO)->setCurrentIndex(2); // the program's choice: no notification
    // QComboBox emits activated only for a choice by the user, unlike the index change above, so
    // the test emits it itself to play that choice. It is the one selchange expected in the log.
    page.GetDlgItem<QComboBox>(IDC_COMBO)->activated(1);
    EXPECT_EQ(page.m_Log,
              (Log{"change 1001", "change 1001", "clicked 1005", "clicked 1006", "clicked 1009", "selchange 1003"}))
        << "edit A, radio 2, check box, button, combo box";
    EXPECT_EQ(page.GetDlgItemText(IDC_EDIT_A), "written");
    EXPECT_TRUE(page.GetDlgItem<QRadioButton>(IDC_RADIO_2)->isChecked());
    EXPECT_FALSE(page.GetDlgItem<QRadioButton>(IDC_RADIO_1)->isChecked()) << "one group";
    EXPECT_EQ(page.GetDlgItem<QCheckBox>(IDC_CHECK)->layoutDirection(), Qt::RightToLeft) << "text left";
}

TEST(DialogNotifications, LostFocusIsPostedAndNotReportedForMenusPopupsOrWhileBlocked)
{
    ShownPage shown;
    LoggingPage& page = *shown.page;
    // Puts the focus in a known place, delivers what that posted and empties the log, so that only
    // the next focus change is recorded.
    Edit(page, IDC_EDIT_A)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    page.m_Log.clear();

    Edit(page, IDC_EDIT_B)->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(page.m_Log.empty()) << "not inside the focus change";
    QApplication::processEvents();
    EXPECT_EQ(page.m_Log, Log{"killfocus 1001"});

    // A menu or popup leaves the focus where it is.
    for (Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
        page.m_Log.clear();
        // Only the event is sent; the focus itself does not move. The reason it carries is what
        // tells a menu or popup from a real loss of focus.
        QFocusEvent focusOut(QEvent::FocusOut, reason);
        QApplication::sendEvent(Edit(page, IDC_EDIT_B), &focusOut);
        QApplication::processEvents();
        EXPECT_TRUE(page.m_Log.empty()) << reason;
    }

    // While the page blocks it (a message of its own is open), and also when the block ends before
    // the posted notification would run.
    page.m_Log.clear();
    {
        // Covers two moments. The first focus change is followed by event processing inside the
        // block. The second is processed only after the block has ended, so it isn't enough to
        // test for a block when the posted notification runs: the loss of focus must already have
        // been dropped or marked when it happened.
        DialogHost::KillFocusBlock block(page);
        Edit(page, IDC_EDIT_A)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        Edit(page, IDC_EDIT_B)->setFocus(Qt::OtherFocusReason);
    }
    QApplication::processEvents();
    EXPECT_TRUE(page.m_Log.empty());

    // A page destroyed with a notification still posted is not reached.
    Edit(page, IDC_EDIT_A)->setFocus(Qt::OtherFocusReason);
    // The reference page dangles from here on and must not be used again. Processing events
    // afterwards shows that the posted notification no longer calls into the destroyed page.
    shown.page.reset();
    QApplication::processEvents();
}

TEST(DialogNotifications, TheDialogsOwnFocusChangeReportsTheEditLeftAtOnceAndOnce)
{
    ShownPage shown;
    LoggingPage& page = *shown.page;
    Edit(page, IDC_EDIT_A)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    page.m_Log.clear();
    // No events are processed before the next check, so the entry can only come from within
    // GotoDlgCtrl. The later check, after processing, shows that the ordinary posted notification
    // doesn't add a second one.
    page.GotoDlgCtrl(Edit(page, IDC_EDIT_B));
    EXPECT_EQ(page.m_Log, Log{"killfocus 1001"}) << "before GotoDlgCtrl returns";
    EXPECT_EQ(QApplication::focusWidget(), Edit(page, IDC_EDIT_B));
    QApplication::processEvents();
    EXPECT_EQ(page.m_Log, Log{"killfocus 1001"}) << "not posted a second time";
}

TEST(DialogText, GroupBoxesComboBoxesAndEditsTakeTheirTextNotATitle)
{
    LoggingPage page;
    page.Create();
    auto* pCombo = page.GetDlgItem<QComboBox>(IDC_COMBO);
    pCombo->addItems({"°C", "°F"});
    const QString title = page.windowTitle();

    page.SetDlgItemText(IDC_GROUP, QStringLiteral("Alarm"));
    EXPECT_EQ(page.GetDlgItem<QGroupBox>(IDC_GROUP)->title(), "Alarm");
    // For a drop-down list the text selects the matching item: "°F" is item 1, while "K" matches
    // none and clears the selection.
    page.SetDlgItemText(IDC_COMBO, QStringLiteral("°F"));
    EXPECT_EQ(pCombo->currentIndex(), 1);
    page.SetDlgItemText(IDC_COMBO, QStringLiteral("K"));
    EXPECT_EQ(pCombo->currentIndex(), -1) << "a drop-down list has no text of its own";
    page.SetDlgItemText(IDC_CHECK, QStringLiteral("Audible"));
    EXPECT_EQ(page.GetDlgItemText(IDC_CHECK), "Audible");
    EXPECT_EQ(page.GetDlgItemText(IDC_GROUP), "Alarm");
    // Every QWidget has a window title, and text put there would not be visible on a child
    // control. All titles must therefore stay empty, and the page's own must be unchanged.
    for (QWidget* pControl : page.GetBuiltControls().controls)
        EXPECT_TRUE(pControl->windowTitle().isEmpty());
    EXPECT_EQ(page.windowTitle(), title);
    EXPECT_EQ(page.GetDlgItem<QComboBox>(IDC_EDIT_A), nullptr) << "typed: not a combo box";
}

// Writing the text a field already holds leaves a field the user is not in untouched (its caret
// where it was); in the field the user is in, the write puts the caret at the end.
TEST(DialogText, TheSameTextAgainTouchesOnlyTheFieldTheUserIsIn)
{
    // The caret starts at 2. It stays there in the first row, and goes to 4, the end of the text,
    // in the other two. In the last row it moves although the text is the same and no textChanged
    // is emitted.
    const struct Row {
        const char* pszCase;
        bool bFocus;
        const char* pszWritten;
        int nCaret;
        int nChanges; // textChanged signals
    } rows[] = {
        {"the same text, elsewhere", false, "22.0", 2, 0},
        {"another text, elsewhere", false, "23.5", 4, 1},
        {"the same text, in the field", true, "22.0", 4, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        ShownPage shown;
        LoggingPage& page = *shown.page;
        QLineEdit* pEdit = Edit(page, IDC_EDIT_A);
        page.SetDlgItemText(IDC_EDIT_A, QStringLiteral("22.0"));
        (row.bFocus ? pEdit : Edit(page, IDC_EDIT_B))->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(pEdit->hasFocus(), row.bFocus);
        // The caret is set and the counter connected only after the first write and the focus
        // change, so what is measured below comes from the one write under test.
        pEdit->setCursorPosition(2);
        int nChanges = 0;
        QObject::connect(pEdit, &QLineEdit::textChanged, [&nChanges] { ++nChanges; });
        page.m_Log.clear();
        page.SetDlgItemText(IDC_EDIT_A, QString::fromUtf8(row.pszWritten));
        EXPECT_EQ(pEdit->text(), row.pszWritten);
        EXPECT_EQ(pEdit->cursorPosition(), row.nCaret);
        EXPECT_EQ(nChanges, row.nChanges);
        EXPECT_TRUE(page.m_Log.empty()) << "the program's write is no user edit";
    }
}

TEST(DialogText, TheUsersLimitDoesNotCutWhatTheProgramWrites)
{
    ShownPage shown;
    LoggingPage& page = *shown.page;
    QLineEdit* pEdit = Edit(page, IDC_EDIT_A);
    // The limit of nine applies to typing and pasting only. QLineEdit's own maximum length would
    // not do here, as it also cuts text set by the program.
    LimitText(pEdit, 9);
    pEdit->setFocus();
    QTest::keyClicks(pEdit, "1234567890");
    EXPECT_EQ(pEdit->text(), "123456789") << "a tenth character is refused";

    // Ten characters, one over the limit. Backspace brings it to nine, and the typed x would make
    // ten again, so it is refused.
    page.SetDlgItemText(IDC_EDIT_A, QStringLiteral("11336.5 °F"));
    EXPECT_EQ(pEdit->text(), "11336.5 °F") << "the program's text stays whole";
    pEdit->end(false);
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    EXPECT_EQ(pEdit->text(), "11336.5 °") << "the user may shorten it";
    QTest::keyClick(pEdit, Qt::Key_X);
    EXPECT_EQ(pEdit->text(), "11336.5 °") << "but not lengthen it";

    // Empties the field first, so the length of the pasted text alone decides: ten characters are
    // refused and don't leave their first nine behind, while "37.5" goes in.
    page.SetDlgItemText(IDC_EDIT_A, QString());
    QApplication::clipboard()->setText(QStringLiteral("1234567890"));
    pEdit->paste();
    EXPECT_EQ(pEdit->text(), "") << "a paste that is too long is refused whole";
    QApplication::clipboard()->setText(QStringLiteral("37.5"));
    pEdit->paste();
    EXPECT_EQ(pEdit->text(), "37.5");
}

namespace {

// A dialog whose edit refuses anything but digits when the dialog ends with OK.
class DigitsDialog : public CDialog {
public:
    explicit DigitsDialog(const DlgTemplate& dlgTemplate) : CDialog(dlgTemplate, nullptr) {}
    // Runs in both directions: it fills the controls when the dialog is created and reads them
    // back when it ends with OK. The order of the lines counts, because a failure stops the
    // exchange there and the fields after it keep their old values.
    void DoDataExchange(CDataExchange& dx) override
    {
        DDX_Control(dx, IDC_EDIT_A, m_pEdit);
        DDX_Text(dx, IDC_EDIT_A, m_strValue);
        // Checked only when reading back. The text is already in m_strValue by now, so a refused
        // "12a" stays there. An empty field passes, since the pattern looks only for a character
        // that isn't a digit.
        if (dx.m_bSaveAndValidate && m_strValue.contains(QRegularExpression(QStringLiteral("[^0-9]"))))
            dx.Fail();
        DDX_Text(dx, IDC_EDIT_B, m_strOther);
    }
    QLineEdit* m_pEdit = nullptr;
    QString m_strValue = QStringLiteral("12");
    QString m_strOther = QStringLiteral("other");
};

} // namespace

TEST(DialogData, AFailedExchangeKeepsTheDialogOpenWithTheFocusOnTheField)
{
    // The template is held by value: this one is gone before the dialog is built.
    auto pTemplate = std::make_unique<DlgTemplate>(kTemplate);
    DigitsDialog dlg(*pTemplate);
    pTemplate.reset();
    dlg.Create();
    EXPECT_EQ(dlg.m_pEdit, dlg.GetDlgItem(IDC_EDIT_A));
    EXPECT_EQ(dlg.GetDlgItemText(IDC_EDIT_A), "12");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_EDIT_B), "other");
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));

    dlg.SetDlgItemText(IDC_EDIT_A, QStringLiteral("12a"));
    dlg.SetDlgItemText(IDC_EDIT_B, QStringLiteral("changed"));
    // Moves the focus away from the edit, so that finding it there afterwards proves the failed
    // exchange put it back.
    dlg.GetDlgItem<QPushButton>(IDC_BROWSE)->setFocus();
    EXPECT_FALSE(dlg.UpdateData(true));
    dlg.OnOK();
    EXPECT_TRUE(dlg.isVisible()) << "OK with a refused field keeps the dialog open";
    // Still 0, so the dialog has not been ended; after the corrected text below it becomes IDOK.
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_EQ(QApplication::focusWidget(), dlg.GetDlgItem(IDC_EDIT_A));
    EXPECT_EQ(dlg.m_strOther, "other") << "the exchange stopped at the refused field";

    dlg.SetDlgItemText(IDC_EDIT_A, QStringLiteral("125"));
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), IDOK);
    EXPECT_EQ(dlg.m_strValue, "125");
    EXPECT_EQ(dlg.m_strOther, "changed");
}

TEST(UpDown, StepsSignedAsTheSystemsControlAndFasterWhenHeld)
{
    ShownPage shown;
    LoggingPage& page = *shown.page;
    auto* pSpin = dynamic_cast<UpDownCtrl*>(page.GetDlgItem(IDC_SPIN));
    ASSERT_NE(pSpin, nullptr);
    EXPECT_EQ(pSpin->focusPolicy(), Qt::NoFocus);
    qint64 now = 0;
    // Time is read from a variable and OnRepeat is called by hand, so the test can go through five
    // seconds of holding without waiting.
    pSpin->SetClock([&now] { return now; });
    const QPoint up(pSpin->width() / 2, 2);
    const QPoint down(pSpin->width() / 2, pSpin->height() - 3);

    QTest::mousePress(pSpin, Qt::LeftButton, {}, up);
    EXPECT_TRUE(pSpin->IsRepeating());
    // The press itself makes the first step of -1. The repeats at 600 and 1900 ms also give -1,
    // those at 2100 and 4900 give -5 and the one at 5200 gives -20: the step grows with the time
    // held. Up counts as negative, down as positive.
    for (qint64 t : {600, 1900, 2100, 4900, 5200}) {
        now = t;
        pSpin->OnRepeat();
    }
    QTest::mouseRelease(pSpin, Qt::LeftButton, {}, up);
    EXPECT_FALSE(pSpin->IsRepeating());
    // A repeat that arrives after the button was released must add nothing, so the next entry in
    // the log is the click on the lower half.
    pSpin->OnRepeat();
    QTest::mouseClick(pSpin, Qt::LeftButton, {}, down);
    EXPECT_EQ(page.m_Log, (Log{"delta -1", "delta -1", "delta -1", "delta -5", "delta -5", "delta -20", "delta 1"}));

    // The wheel does not step.
    page.m_Log.clear();
    QWheelEvent wheel(QPointF(up), pSpin->mapToGlobal(QPointF(up)), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(pSpin, &wheel);
    EXPECT_TRUE(page.m_Log.empty());
}

TEST(UpDown, TheRepeatStopsWhenAModalDialogOpens)
{
    ShownPage shown;
    LoggingPage& page = *shown.page;
    auto* pSpin = dynamic_cast<UpDownCtrl*>(page.GetDlgItem(IDC_SPIN));
    const QPoint up(pSpin->width() / 2, 2);
    QTest::mousePress(pSpin, Qt::LeftButton, {}, up);
    // The press and this repeat make the two entries that the rest of the test compares with.
    pSpin->OnRepeat();
    ASSERT_EQ(page.m_Log.size(), 2u);

    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    // Shown with show() rather than exec(), so control comes back here while the dialog is modal
    // and the mouse button still counts as pressed.
    modal.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &modal);
    pSpin->OnRepeat();
    EXPECT_FALSE(pSpin->IsRepeating());
    modal.hide();
    // The repeat was ended, not paused: with the modal dialog gone and the button still down,
    // there is no further step.
    pSpin->OnRepeat();
    EXPECT_EQ(page.m_Log.size(), 2u) << "no step once the modal dialog had opened, also after it closed";
    QTest::mouseRelease(pSpin, Qt::LeftButton, {}, up);
}

namespace {

// Counts how often the page is initialised. Its title becomes the text of its tab in the sheet.
class CountingPage : public CPropertyPage {
public:
    CountingPage() : CPropertyPage(kTemplate) { SetTitle(QStringLiteral("Settings")); }
    bool OnInitDialog() override
    {
        ++m_nInits;
        return CPropertyPage::OnInitDialog();
    }
    int m_nInits = 0;
};

} // namespace

TEST(PropertySheet, OnePageUnderItsTitleAtItsOwnSizeOwnedByTheSheet)
{
    QWidget parent;
    auto* pSheet = new CPropertySheet(QStringLiteral("Options"), &parent);
    // A QPointer turns null when its object is destroyed, which lets the last check see whether
    // the page went with the sheet.
    QPointer<CountingPage> pPage = new CountingPage;
    pSheet->AddPage(pPage);
    EXPECT_EQ(pPage->m_nInits, 0) << "the page window comes with the sheet's";
    ASSERT_TRUE(pSheet->Create());
    // A second Create must not build the page again; the count of initialisations stays at 1.
    pSheet->Create();
    EXPECT_EQ(pPage->m_nInits, 1);
    EXPECT_TRUE(pSheet->isHidden());
    EXPECT_EQ(pSheet->count(), 1);
    EXPECT_EQ(pSheet->tabText(0), "Settings");
    EXPECT_EQ(pSheet->windowTitle(), "Options");
    EXPECT_EQ(pSheet->GetActivePage(), pPage.data());

    const QSize page = pPage->GetNaturalSize();
    EXPECT_EQ(page, DluToPixels(0, 0, 186, 110, pPage->GetBaseUnits()).size());
    const QSize sheet = pSheet->GetNaturalSize();
    EXPECT_GE(sheet.width(), page.width());
    // Leaves room for the tab bar and a frame whose size depends on the style. With a page 200
    // high and a tab bar of 30, any sheet height from 230 to 289 passes.
    EXPECT_GT(sheet.height(), page.height() + pSheet->tabBar()->sizeHint().height() - 1);
    EXPECT_LT(sheet.height(), page.height() + 3 * pSheet->tabBar()->sizeHint().height());

    // Deleted by hand although it has a parent. Qt takes a deleted child out of its parent's list,
    // so the parent doesn't delete it again at the end of the test.
    delete pSheet;
    EXPECT_TRUE(pPage.isNull()) << "the sheet owns its page";
}
