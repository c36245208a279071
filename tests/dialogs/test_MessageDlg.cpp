/*
 * Checks which buttons and icon a message box gets from its style number, what its buttons and
 * keys answer, and how its text and controls are laid out. A test constructs the dialog with text,
 * caption and style, calls Create to build the controls, then clicks, sends a key or reads the
 * geometry. The answer is kept in m_nResult, while Qt's own result is IDOK whichever button was
 * clicked, so the two are compared separately. One table of styles serves both the button test and
 * the key test.
 */
#include "app/CKetrasPCApp.h"
#include "dialogs/cMessageDlg.h"
#include "platform/framework/FrameworkIds.h"
#include "res/ResourceIds.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <gtest/gtest.h>
#include <set>

using fw::IDCANCEL;
using fw::IDNO;
using fw::IDOK;
using fw::IDYES;

namespace {

class MessageDlgFixture : public ::testing::Test {
protected:
    CKetrasPCApp m_App; // button captions come through it
};

// Styles by the system's numbers, listed or not.
fw::MsgButtons Buttons(int nStyle)
{
    return static_cast<fw::MsgButtons>(nStyle);
}
fw::MsgIcon Icon(int nStyle)
{
    return static_cast<fw::MsgIcon>(nStyle);
}

std::set<int> ShownButtons(const cMessageDlg& dlg)
{
    std::set<int> shown;
    // Asks isHidden and not isVisible, because the probe dialog is never shown and the children of
    // an unshown window all count as not visible.
    for (const int nID : {IDYES, IDNO, IDOK, IDCANCEL})
        if (!dlg.GetDlgItem(nID)->isHidden())
            shown.insert(nID);
    return shown;
}

void Press(QWidget* pWidget, int nKey)
{
    // sendEvent delivers at once and straight to the given widget, so the test needs neither an
    // active window nor keyboard focus.
    QKeyEvent press(QEvent::KeyPress, nKey, Qt::NoModifier);
    QCoreApplication::sendEvent(pWidget, &press);
}

// Styles 2, 5 and -1 have no button set of their own here and fall back to a single OK. Where Yes
// is shown, Enter gives Yes; otherwise it gives OK.
const struct {
    int nStyle;
    std::set<int> buttons;
    int nEnter; // what Enter gives
} kStyles[] = {
    {0, {IDOK}, IDOK},         {1, {IDOK, IDCANCEL}, IDOK}, {2, {IDOK}, IDOK},  {3, {IDYES, IDNO, IDCANCEL}, IDYES},
    {4, {IDYES, IDNO}, IDYES}, {5, {IDOK}, IDOK},           {-1, {IDOK}, IDOK},
};

} // namespace

TEST_F(MessageDlgFixture, EachButtonStyleShowsItsButtonsAndEachButtonReturnsItsId)
{
    for (const auto& style : kStyles) {
        cMessageDlg probe(QStringLiteral("text"), QStringLiteral("caption"), Buttons(style.nStyle), Icon(0x30));
        probe.Create();
        EXPECT_EQ(ShownButtons(probe), style.buttons) << "style " << style.nStyle;
        for (const int nID : style.buttons) {
            // A click closes the box, so the next button needs a new dialog.
            cMessageDlg dlg(QStringLiteral("text"), QStringLiteral("caption"), Buttons(style.nStyle), Icon(0x30));
            dlg.Create();
            dlg.show();
            static_cast<QPushButton*>(dlg.GetDlgItem(nID))->click();
            EXPECT_EQ(dlg.m_nResult, nID) << "style " << style.nStyle;
            EXPECT_EQ(dlg.result(), IDOK) << "every button ends the box through its OK path";
            EXPECT_FALSE(dlg.isVisible());
        }
    }
}

TEST_F(MessageDlgFixture, EnterPressesTheShownDefaultAndEscapeGivesCancel)
{
    for (const auto& style : kStyles) {
        cMessageDlg enter(QStringLiteral("text"), QStringLiteral("caption"), Buttons(style.nStyle), Icon(0x40));
        enter.Create();
        enter.show();
        Press(&enter, Qt::Key_Return);
        EXPECT_EQ(enter.m_nResult, style.nEnter) << "style " << style.nStyle;

        cMessageDlg escape(QStringLiteral("text"), QStringLiteral("caption"), Buttons(style.nStyle), Icon(0x40));
        escape.Create();
        escape.show();
        Press(&escape, Qt::Key_Escape);
        // Escape answers IDCANCEL even for style 0 or 4, where no Cancel button is shown.
        EXPECT_EQ(escape.m_nResult, IDCANCEL) << "style " << style.nStyle;
        EXPECT_FALSE(escape.isVisible());
    }
}

TEST_F(MessageDlgFixture, IconsByStyle)
{
    using Kind = cMessageDlg::IconKind;
    // The last two rows, 0 and 0x7F, match none of the four listed icon styles and must end as the
    // exclamation icon.
    const struct {
        int nStyle;
        Kind kind;
        QStyle::StandardPixmap icon;
    } cases[] = {
        {0x40, Kind::Information, QStyle::SP_MessageBoxInformation},
        {0x20, Kind::Question, QStyle::SP_MessageBoxQuestion},
        {0x10, Kind::Stop, QStyle::SP_MessageBoxCritical},
        {0x30, Kind::Exclamation, QStyle::SP_MessageBoxWarning},
        {0, Kind::Exclamation, QStyle::SP_MessageBoxWarning},
        {0x7F, Kind::Exclamation, QStyle::SP_MessageBoxWarning},
    };
    // Draws the expected icon with the widget's own style at 32 by 32, so it can be compared with
    // the shown pixmap pixel by pixel.
    auto iconImage = [](const QWidget& widget, QStyle::StandardPixmap icon) {
        return widget.style()->standardIcon(icon, nullptr, &widget).pixmap(32, 32).toImage();
    };
    // Swapped icons show only when the style's four icons differ.
    const cMessageDlg reference(QStringLiteral("text"), QStringLiteral("caption"), Buttons(0), Icon(0x30));
    // The set drops the repeated warning icon, which leaves four kinds out of six rows.
    std::set<QStyle::StandardPixmap> kinds;
    for (const auto& c : cases)
        kinds.insert(c.icon);
    for (const auto a : kinds) {
        for (const auto b : kinds) {
            // Takes a pair in one order and skips an icon paired with itself: four icons give six
            // comparisons.
            if (a < b) {
                ASSERT_NE(iconImage(reference, a), iconImage(reference, b)) << a << " and " << b;
            }
        }
    }

    for (const auto& c : cases) {
        // The style-to-kind mapping is checked on its own, so a failure tells a wrong mapping from
        // a wrongly drawn icon.
        EXPECT_EQ(cMessageDlg::IconForStyle(Icon(c.nStyle)), c.kind) << c.nStyle;
        cMessageDlg dlg(QStringLiteral("text"), QStringLiteral("caption"), Buttons(0), Icon(c.nStyle));
        dlg.Create();
        ASSERT_NE(dlg.m_pIconControl, nullptr);
        const QPixmap shown = dlg.m_pIconControl->pixmap();
        ASSERT_FALSE(shown.isNull()) << c.nStyle;
        EXPECT_EQ(shown.toImage(), iconImage(dlg, c.icon)) << "style " << c.nStyle;
        EXPECT_EQ(dlg.m_pIconControl->size(), QSize(32, 32));
    }
    EXPECT_EQ(static_cast<int>(Kind::Stop), 32513);
    EXPECT_EQ(static_cast<int>(Kind::Information), 32516);
}

TEST_F(MessageDlgFixture, TextsCaptionsAndTheTemplatesGeometry)
{
    // Four horizontal dialog units are about one average character, so the 204 units of the text
    // control hold some 51; 300 wide letters are sure to overflow it.
    const QString longText(300, QLatin1Char('W'));
    cMessageDlg dlg(longText, QStringLiteral("Halvex"), Buttons(3), Icon(0x20));
    // Until a button or key answers, the result is -1, which equals none of the button ids.
    EXPECT_EQ(dlg.m_nResult, -1);
    dlg.Create();
    EXPECT_EQ(dlg.windowTitle(), "Halvex");
    auto* pText = static_cast<QLabel*>(dlg.GetDlgItem(res::IDC_MESSAGE_TEXT));
    EXPECT_EQ(pText->text(), longText);
    const fw::BaseUnits units = dlg.GetBaseUnits();
    EXPECT_EQ(pText->geometry(), fw::DluToPixels(42, 12, 204, 8, units)) << "a long text is cut, the box does not grow";
    EXPECT_FALSE(pText->wordWrap());
    EXPECT_EQ(dlg.size(), fw::DluToPixels(0, 0, 250, 53, units).size());
    // The shared place works because no style in the table shows No and OK together.
    EXPECT_EQ(dlg.GetDlgItem(IDNO)->geometry(), dlg.GetDlgItem(IDOK)->geometry()) << "No and OK share one place";

    const std::pair<int, const char*> captions[] = {{IDOK, "OK"}, {IDCANCEL, "Cancel"}, {IDYES, "Yes"}, {IDNO, "No"}};
    for (const auto& [nID, caption] : captions)
        EXPECT_EQ(static_cast<QPushButton*>(dlg.GetDlgItem(nID))->text(), caption);
}

TEST_F(MessageDlgFixture, EveryLineOfATextWithLineBreaksShowsAboveTheButtons)
{
    const QString firstLine = QStringLiteral("Error writing file");
    // Four lines in all, the second of them empty, so a height counted from non-empty lines would
    // come out too small.
    const QString lines = firstLine + QStringLiteral("\n\n/images/face.ktf\nNo space left on device");
    // The one-line box is the yardstick: same style, icon and caption, so a difference in geometry
    // can come from the text alone.
    cMessageDlg single(firstLine, QStringLiteral("Halvex"), Buttons(1), Icon(0x10));
    single.Create();
    cMessageDlg dlg(lines, QStringLiteral("Halvex"), Buttons(1), Icon(0x10));
    dlg.Create();

    const QWidget* pSingleText = single.GetDlgItem(res::IDC_MESSAGE_TEXT);
    const auto* pText = static_cast<const QLabel*>(dlg.GetDlgItem(res::IDC_MESSAGE_TEXT));
    EXPECT_EQ(pText->text(), lines);
    EXPECT_GE(pText->height(), pText->sizeHint().height()) << "no line is cut off";
    EXPECT_EQ(pText->geometry().topLeft(), pSingleText->geometry().topLeft());
    EXPECT_EQ(pText->width(), pSingleText->width()) << "a long line is still cut at the control's edge";

    // One measured number has to explain the whole layout: if the text is 40 pixels taller, the
    // box is 40 taller and the buttons sit 40 lower, with widths and left edges unchanged.
    const int nGrowth = pText->height() - pSingleText->height();
    EXPECT_GT(nGrowth, 0);
    EXPECT_EQ(dlg.size(), single.size() + QSize(0, nGrowth));
    for (const int nID : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(nID);
        const QWidget* pButton = dlg.GetDlgItem(nID);
        EXPECT_EQ(pButton->geometry(), single.GetDlgItem(nID)->geometry().translated(0, nGrowth));
        // QRect's bottom is the last row inside the rectangle, so a greater y means that button
        // and text share no row.
        EXPECT_GT(pButton->y(), pText->geometry().bottom());
    }
}
