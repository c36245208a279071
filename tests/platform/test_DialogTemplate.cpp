/*
 * Checks three layers in turn: the dialog-unit arithmetic, the builder that turns a template into
 * Qt widgets, and the default button a finished dialog picks. The builder and dialog tests share
 * one constant template, whose rows give the expected index, geometry, tab position and radio
 * group of their controls. Expected pixels come from a second calculation kept here, which
 * measures the font itself and converts with plain integer arithmetic. A change to the table's
 * rows or flags therefore has to be followed through the tests that name their ids.
 */
#include "platform/dialogs/CDialog.h"
#include "platform/dialogs/DialogBuilder.h"
#include "platform/dialogs/DialogTemplate.h"
#include "platform/framework/FrameworkIds.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

using namespace fw;

namespace fw {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// BaseUnits. A failed comparison then prints "6x13" rather than the raw bytes.
void PrintTo(const BaseUnits& units, std::ostream* pOut)
{
    *pOut << units.cx << "x" << units.cy;
}
} // namespace fw

namespace {

// The row order is part of the tests: row i is compared with built.controls[i], and the tab stops
// are expected in this order. The flags set up the special cases. Button 1004 has no DLG_GROUP and
// so stays in the group begun by 1003, while 1005 begins another; 1006 is disabled; OK lacks
// DLG_VISIBLE, which the default-button test depends on.
const DlgItem kItems[] = {
    {IDC_STATIC, DlgControl::Static, 6, 6, 72, 8, DLG_VISIBLE, "Label:"},
    {1001, DlgControl::Edit, 78, 4, 54, 12, DLG_VISIBLE | DLG_TABSTOP, "edit"},
    {1002, DlgControl::ComboDropList, 78, 20, 100, 114, DLG_VISIBLE | DLG_TABSTOP, nullptr},
    {1003, DlgControl::AutoRadio, 6, 40, 50, 10, DLG_VISIBLE | DLG_TABSTOP | DLG_GROUP, "One"},
    {1004, DlgControl::AutoRadio, 6, 52, 50, 10, DLG_VISIBLE, "Two"},
    {1005, DlgControl::AutoRadio, 6, 64, 50, 10, DLG_VISIBLE | DLG_TABSTOP | DLG_GROUP, "Other"},
    {1006, DlgControl::AutoCheck, 70, 40, 50, 10, DLG_VISIBLE | DLG_TABSTOP | DLG_DISABLED, "Check"},
    {IDOK, DlgControl::DefPushButton, 129, 7, 50, 14, DLG_TABSTOP, "OK"},
    {IDCANCEL, DlgControl::PushButton, 129, 24, 50, 14, DLG_VISIBLE | DLG_TABSTOP, "Cancel"},
};
// The size, 186 by 90 dialog units, is written out again where the pixel test checks the parent's
// size, so the two change together.
const DlgTemplate kTemplate = {186, 90, "Test", "MS Shell Dlg", 8, false, kItems};

// The dialog base units by the Windows rule, from the font's glyphs: the average width of the 52
// letters as the sum of their advances (no kerning) over 26, plus one, halved; the height is the
// cell height, ascent plus descent.
BaseUnits WindowsBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    int nWidth = 0;
    // Each string holds the first and last letter of a run, which gives 26 capitals and 26 small
    // letters.
    for (const char* range : {"AZ", "az"})
        for (char c = range[0]; c <= range[1]; ++c)
            nWidth += metrics.horizontalAdvance(QChar::fromLatin1(c));
    // Both divisions drop the remainder, and in this order: a sum of 290 gives 290 / 26 = 11, then
    // (11 + 1) / 2 = 6. Every sum from 286 to 337 gives 6, and 338 is the first to give 7.
    return {(nWidth / 26 + 1) / 2, metrics.ascent() + metrics.descent()};
}

// Dialog units to pixels, rounded half up (all values here are positive).
QRect Pixels(int x, int y, int cx, int cy, BaseUnits units)
{
    // Half the divisor is added before dividing: 21 units at a width of 6 give (126 + 2) / 4 = 32
    // for an exact 31.5. A negative value would go wrong, since C++ division truncates toward
    // zero: -21 would give -31.
    auto across = [&](int n) { return (n * units.cx + 2) / 4; };
    auto down = [&](int n) { return (n * units.cy + 4) / 8; };
    // Width and height are converted by themselves, not as the distance between converted edges.
    // The two can differ: at a base width of 6, x = 1 and cx = 1 give a width of 2, while the
    // edges land on 2 and 3.
    return {across(x), down(y), across(cx), down(cy)};
}

} // namespace

TEST(DialogUnits, MulDivRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(MulDiv(21, 6, 4), 32);  // 31.5
    EXPECT_EQ(MulDiv(20, 13, 8), 33); // 32.5
    EXPECT_EQ(MulDiv(6, 13, 8), 10);  // 9.75
    // The negative half tells the rule apart from rounding half up, which would give -31.
    EXPECT_EQ(MulDiv(-21, 6, 4), -32);
    EXPECT_EQ(MulDiv(5, 5, 8), 3); // 3.125
    EXPECT_EQ(MulDiv(250, 6, 4), 375);
}

TEST(DialogUnits, RectanglesFromFixedBaseUnits)
{
    // 6 x 13 are the base units of the 8-point dialog font at 96 dots per inch on Windows.
    EXPECT_EQ(DluToPixels(6, 6, 21, 20, {6, 13}), QRect(9, 10, 32, 33));
    EXPECT_EQ(DluToPixels(0, 0, 250, 53, {6, 13}), QRect(0, 0, 375, 86));
    // Three of the exact values decide the rounding here: 42 * 7 / 4 = 73.5 goes to 74, 12 * 15 /
    // 8 = 22.5 goes to 23, and 204 * 7 / 4 is exactly 357.
    EXPECT_EQ(DluToPixels(42, 12, 204, 8, {7, 15}), QRect(74, 23, 357, 15));
}

TEST(DialogUnits, BaseUnitsFollowTheWindowsRuleAcrossFacesAndSizes)
{
    // A range of sizes, so that the rounding of each letter's advance and of the average both count.
    for (const char* face : {"Liberation Sans", "Liberation Serif"}) {
        for (int nPoints = 6; nPoints <= 16; ++nPoints) {
            QFont font(QString::fromLatin1(face));
            font.setPointSize(nPoints);
            // Both sides measure the same QFont, so the comparison does not depend on which face
            // Qt matched to the name.
            EXPECT_EQ(BaseUnitsOf(font), WindowsBaseUnits(font)) << face << " " << nPoints;
        }
    }
}

TEST(DialogUnits, KnownBaseUnitsOfTwoFonts)
{
    // Measured once on the offscreen platform (96 dots per inch) with the fonts scripts/setup installs;
    // the rule above gives them too.
    const struct {
        const char* face;
        int nPoints;
        BaseUnits units;
    } rows[] = {
        {"Liberation Sans", 8, {6, 12}},
        {"Liberation Serif", 12, {9, 17}},
    };
    for (const auto& row : rows) {
        QFont font(QString::fromLatin1(row.face));
        font.setPointSize(row.nPoints);
        // QFontInfo names the font Qt really matched, where QFont would only repeat the request.
        // The fixed numbers below hold for the named face alone, so a substitute stops the test
        // here.
        ASSERT_EQ(QFontInfo(font).family().toStdString(), row.face) << "the font is not installed";
        EXPECT_EQ(BaseUnitsOf(font), row.units) << row.face << " " << row.nPoints;
        EXPECT_EQ(WindowsBaseUnits(font), row.units) << row.face << " " << row.nPoints;
    }
}

TEST(DialogBuilder, ControlsLandAtThePixelRectanglesOfTheFontsBaseUnits)
{
    const QFont sans = DialogFont(kTemplate);
    QFont serif(QStringLiteral("Liberation Serif"));
    serif.setPointSize(12);
    const BaseUnits sansUnits = WindowsBaseUnits(sans);
    const BaseUnits serifUnits = WindowsBaseUnits(serif);
    ASSERT_NE(sansUnits, serifUnits) << "the two fonts must differ for the test to mean something";
    // Wide limits that catch a font measured as nothing or absurdly large, in which case both
    // calculations could agree on useless numbers.
    for (const BaseUnits& units : {sansUnits, serifUnits}) {
        EXPECT_GT(units.cx, 3);
        EXPECT_LT(units.cx, 12);
        EXPECT_GT(units.cy, 8);
        EXPECT_LT(units.cy, 24);
    }

    for (const QFont& font : {sans, serif}) {
        // A copy for each pass, because the font fields are overwritten below and the shared
        // template has to stay as it is for the other tests.
        DlgTemplate dlgTemplate = kTemplate;
        QWidget parent;
        parent.setFont(font);
        // The builder takes the template's font; to try another one, the template names it.
        const QByteArray family = font.family().toUtf8();
        // The template holds a bare pointer into the byte array, so the array needs a name and has
        // to live until the dialog is built.
        dlgTemplate.fontFace = family.constData();
        dlgTemplate.nFontPointSize = font.pointSize();
        const BuiltDialog built = BuildDialog(dlgTemplate, &parent);
        const BaseUnits units = WindowsBaseUnits(font);
        EXPECT_EQ(BaseUnitsOf(font), units) << font.family().toStdString();
        ASSERT_EQ(built.units, units);
        // At base units of 6 x 12, for instance, the parent would be 279 x 135 pixels: (186 * 6 +
        // 2) / 4 and (90 * 12 + 4) / 8.
        EXPECT_EQ(parent.size(), Pixels(0, 0, 186, 90, units).size());
        // Fatal on a mismatch, because the loop below indexes the controls by template row.
        ASSERT_EQ(built.controls.size(), static_cast<qsizetype>(std::size(kItems)));
        for (size_t i = 0; i < std::size(kItems); ++i) {
            const DlgItem& item = kItems[i];
            const QRect expected = Pixels(item.x, item.y, item.cx, item.cy, units);
            const QRect actual = built.controls[static_cast<qsizetype>(i)]->geometry();
            // The combo box cannot match its row's height: 114 units at a base height of 12 are
            // 171 pixels, far more than a closed box. Only its corner and width are exact.
            if (item.kind == DlgControl::ComboDropList) {
                EXPECT_EQ(actual.topLeft(), expected.topLeft());
                EXPECT_EQ(actual.width(), expected.width());
                EXPECT_LT(actual.height(), expected.height()) << "the template height is the dropped list's";
            } else {
                EXPECT_EQ(actual, expected) << "control " << i << " at " << units.cx << "x" << units.cy;
            }
        }
    }
}

TEST(DialogBuilder, ControlsByIdTabOrderAndRadioGroups)
{
    QWidget parent;
    const BuiltDialog built = BuildDialog(kTemplate, &parent);
    EXPECT_EQ(built.byId.size(), std::size(kItems) - 1); // the label has no id
    EXPECT_EQ(built.byId.at(1002)->metaObject()->className(), std::string("QComboBox"));
    EXPECT_FALSE(built.byId.at(1006)->isEnabled());
    EXPECT_TRUE(built.byId.at(IDOK)->isHidden());
    EXPECT_EQ(built.pTemplateDefault, built.byId.at(IDOK));

    // Tab order is template order, over the tab stops.
    const std::vector<int> tabStops = {1001, 1002, 1003, 1005, 1006, IDOK, IDCANCEL};
    for (size_t i = 0; i + 1 < tabStops.size(); ++i) {
        QWidget* pNext = built.byId.at(tabStops[i])->nextInFocusChain();
        // The focus chain also runs through widgets that take no focus, such as the label and the
        // second radio button, so these are passed over before comparing.
        while (pNext->focusPolicy() == Qt::NoFocus)
            pNext = pNext->nextInFocusChain();
        EXPECT_EQ(pNext, built.byId.at(tabStops[i + 1])) << "after " << tabStops[i];
    }
    EXPECT_EQ(built.byId.at(1004)->focusPolicy(), Qt::NoFocus);

    auto* pOne = static_cast<QRadioButton*>(built.byId.at(1003));
    auto* pTwo = static_cast<QRadioButton*>(built.byId.at(1004));
    auto* pOther = static_cast<QRadioButton*>(built.byId.at(1005));
    EXPECT_EQ(pOne->group(), pTwo->group());
    EXPECT_NE(pOne->group(), pOther->group());
}

TEST(Dialog, TheDefaultButtonIsTheTemplatesWhenShownElseTheFirstShownButton)
{
    CDialog hidden(kTemplate, nullptr);
    hidden.Create();
    // OK comes first in the template and is its default, but it is hidden, so the choice falls to
    // Cancel.
    EXPECT_EQ(hidden.GetDefaultButton(), hidden.GetDlgItem(IDCANCEL));

    CDialog shown(kTemplate, nullptr);
    shown.Create();
    // OK is shown after Create and before the dialog itself, so the default has to follow the
    // button's state at that later moment and not the template's flag.
    shown.GetDlgItem(IDOK)->show();
    shown.show();
    EXPECT_EQ(shown.GetDefaultButton(), shown.GetDlgItem(IDOK));
    EXPECT_TRUE(static_cast<QPushButton*>(shown.GetDlgItem(IDOK))->isDefault());
    EXPECT_FALSE(static_cast<QPushButton*>(shown.GetDlgItem(IDCANCEL))->isDefault());
}
