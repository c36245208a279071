// The Settings page: its controls where the template puts them, tab order, the fields filled from the
// model in each unit, and the palette, unit, alarm-mode, audible-alarm and sound-file controls.
#include "platform/dialogs/DialogTemplate.h"
#include "platform/dialogs/UpDownCtrl.h"
#include "platform/text/CNumbers.h"
#include "tests/dialogs/SettingsPageSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <string>

using namespace res;
using test::PageOptions;
using test::SettingsPageFixture;

namespace {

// The visible controls: id, kind, position and size in dialog units.
struct Placed {
    int nID;
    const char* kind;
    int x, y, cx, cy;
};
// Neighbours depend on each other: the field 1007 starts at 78 and is 108 wide, so it ends at 186,
// just where its up-down 1018 begins.
const Placed kVisible[] = {
    {2019, "QLabel", 6, 6, 72, 12},           {1010, "QComboBox", 78, 6, 120, 98},
    {2066, "QLabel", 6, 24, 72, 8},           {1044, "QComboBox", 78, 24, 120, 138},
    {2018, "QLabel", 6, 42, 66, 12},          {1021, "QLineEdit", 78, 42, 36, 12},
    {2023, "QLabel", 117, 44, 23, 8},         {1022, "QLineEdit", 144, 42, 36, 12},
    {2067, "QLabel", 6, 60, 72, 8},           {1007, "QLineEdit", 78, 60, 108, 12},
    {1018, "up-down", 186, 60, 11, 12},       {2068, "QLabel", 6, 78, 72, 8},
    {1008, "QLineEdit", 78, 78, 120, 12},     {2022, "QLabel", 6, 96, 72, 8},
    {1009, "QLineEdit", 78, 96, 108, 12},     {1020, "up-down", 186, 96, 11, 12},
    {2021, "QLabel", 6, 132, 66, 12},         {1023, "QLineEdit", 78, 132, 36, 12},
    {2073, "QRadioButton", 180, 132, 16, 10}, {2025, "QLabel", 6, 150, 66, 12},
    {1024, "QLineEdit", 78, 150, 36, 12},     {2074, "QRadioButton", 180, 150, 16, 10},
    {2026, "QLabel", 6, 168, 66, 12},         {2071, "QCheckBox", 180, 168, 16, 10},
    {1013, "QLineEdit", 6, 180, 174, 12},     {2072, "QPushButton", 180, 180, 18, 12},
};

// The up-down is tested first because its class name would not be the word used in the table. The
// others report their exact Qt class.
std::string KindOf(QWidget* pControl)
{
    if (dynamic_cast<fw::UpDownCtrl*>(pControl) != nullptr)
        return "up-down";
    return pControl->metaObject()->className();
}

} // namespace

TEST(SettingsPageLayout, EveryControlAtItsTemplatePlaceWithItsIdAndKind)
{
    // The fixture is a local object here and not a GoogleTest base class, so a test can build it
    // with its own options, or build several.
    SettingsPageFixture f;
    const cDisplayControlDlg& page = f.Page();
    const fw::BaseUnits units = page.GetBaseUnits();
    // Widths scale by a quarter of the base width and heights by an eighth of the base height.
    // With 6 and 13 that gives 204 * 6 / 4 = 306 and 330 * 13 / 8 = 536.25, cut to 536.
    EXPECT_EQ(page.size(), fw::DluToPixels(0, 0, 204, 330, units).size());
    // 6 x 13 base units (the system's 8-point dialog font) make the page 306 x 536.
    EXPECT_EQ(fw::DluToPixels(0, 0, 204, 330, {6, 13}).size(), QSize(306, 536));
    for (const Placed& placed : kVisible) {
        SCOPED_TRACE(placed.nID);
        QWidget* pControl = page.GetDlgItem(placed.nID);
        // Stops here on a missing control, since the checks below would dereference a null
        // pointer.
        ASSERT_NE(pControl, nullptr);
        EXPECT_EQ(KindOf(pControl), placed.kind);
        EXPECT_TRUE(pControl->isVisible());
        const QRect expected = fw::DluToPixels(placed.x, placed.y, placed.cx, placed.cy, units);
        // A combo box's template height includes its dropped-down list, 98 or 138 units against 12
        // for a field, so just its position and width can be compared.
        if (std::string(placed.kind) == "QComboBox") {
            EXPECT_EQ(pControl->pos(), expected.topLeft());
            EXPECT_EQ(pControl->width(), expected.width());
        } else {
            EXPECT_EQ(pControl->geometry(), expected);
        }
    }
    // The hidden controls are there but out of reach.
    for (int nID : {IDC_INTERPOLATION, IDC_BLEND, IDC_ORIENTATION, IDC_AUTO_SPAN, IDC_ALIGN_UP, IDC_ALIGN_RESET}) {
        QWidget* pControl = page.GetDlgItem(nID);
        ASSERT_NE(pControl, nullptr) << nID;
        EXPECT_FALSE(pControl->isVisible()) << nID;
        EXPECT_FALSE(pControl->isEnabled()) << nID;
    }
    EXPECT_TRUE(f.Edit(IDC_EMISSIVITY)->isReadOnly());
    EXPECT_EQ(page.GetDlgItem(IDC_MAX_TEMP_ALARM_MODE)->layoutDirection(), Qt::RightToLeft) << "text left";
    EXPECT_EQ(page.GetDlgItem<QRadioButton>(IDC_MAX_TEMP_ALARM_MODE)->group(),
              page.GetDlgItem<QRadioButton>(IDC_DIFF_ALARM_MODE)->group())
        << "one group: choosing one clears the other";

    // The sheet holds the page under its title at its own size, with a tab bar above it.
    QTabWidget* pSheet = f.m_pSheet->GetSheet();
    EXPECT_EQ(pSheet->tabText(0), "Settings");
    EXPECT_EQ(pSheet->windowTitle(), "Options");
    EXPECT_GE(pSheet->sizeHint().width(), page.width());
    // Strictly greater, because the tab bar takes height of its own on top of the page.
    EXPECT_GT(pSheet->sizeHint().height(), page.height());
}

TEST(SettingsPageLayout, TabOrderAndNoDefaultButton)
{
    SettingsPageFixture f;
    const cDisplayControlDlg& page = f.Page();
    // These are the visible controls of the table above, without the labels and up-downs, which
    // take no focus.
    const int order[] = {1010, 1044, 1021, 1022, 1007, 1008, 1009, 1023, 2073, 1024, 2074, 2071, 1013, 2072};
    // Compares neighbours, 13 pairs for 14 controls; the step from the last control back to the
    // first is not checked.
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget* pNext = page.GetDlgItem(order[i])->nextInFocusChain();
        // Qt's focus chain also links widgets that never take focus, such as labels, so the walk
        // passes over them to the control that Tab would reach. The chain is a ring with focusable
        // controls in it, so the loop ends.
        while (pNext->focusPolicy() == Qt::NoFocus)
            pNext = pNext->nextInFocusChain();
        EXPECT_EQ(pNext, page.GetDlgItem(order[i + 1])) << "after " << order[i];
    }
    // Without a focus policy, a click on an arrow leaves the keyboard focus where it was.
    for (int nID : {IDC_AMBIENT_SPIN, IDC_CORRECTION_SPIN, IDC_LABEL_AMBIENT})
        EXPECT_EQ(page.GetDlgItem(nID)->focusPolicy(), Qt::NoFocus) << nID;

    // Enter in a field presses no button: the sound-file button is not a default button.
    auto* pBrowse = page.GetDlgItem<QPushButton>(IDC_BROWSE_WAV);
    EXPECT_FALSE(pBrowse->isDefault());
    f.Enter(IDC_AMBIENT);
    QTest::keyClick(f.Edit(IDC_AMBIENT), Qt::Key_Return);
    // Had the button been a default button, Return would have pressed it and left a file request
    // here.
    EXPECT_TRUE(f.m_Files.m_Requests.empty());
}

TEST(SettingsPageFields, DefaultsInEveryUnit)
{
    // The correction converts like a temperature, so none at all reads 0.0 °C, 32.0 °F or 273.2 K.
    // The difference alarm converts as a difference, without the offset: 10.0 * 1.8 = 18.0 °F, and
    // 10.0 K stays 10.0.
    struct Row {
        int nUnits;
        const char *ambient, *correction, *maxAlarm, *diffAlarm;
        // The list offers two units, so kelvin and unknown units have no entry and leave it at -1,
        // Qt's index for no selection.
        int nUnitsShown; // the list's selection
    } rows[] = {
        {0, "20.0 °C", "0.0 °C", "37.0 °C", "10.0 °C", 0},
        {1, "68.0 °F", "32.0 °F", "98.6 °F", "18.0 °F", 1},
        {2, "293.2 K", "273.2 K", "310.2 K", "10.0 K", -1},
        {7, "293.2 K", "273.2 K", "310.2 K", "10.0 K", -1}, // an unknown unit shows as kelvin
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nUnits);
        // The unit is given to the fixture, so the page meets it when it first fills its fields,
        // not through a later change.
        SettingsPageFixture f({.nUnits = row.nUnits});
        EXPECT_EQ(f.Text(IDC_AMBIENT), row.ambient);
        EXPECT_EQ(f.Text(IDC_TEMP_CORRECTION), row.correction);
        EXPECT_EQ(f.Text(IDC_MAX_ALARM), row.maxAlarm);
        EXPECT_EQ(f.Text(IDC_DIFF_ALARM), row.diffAlarm);
        EXPECT_EQ(f.Text(IDC_EMISSIVITY), "0.98");
        EXPECT_EQ(f.Page().GetDlgItem<QComboBox>(IDC_UNITS)->currentIndex(), row.nUnitsShown);
        EXPECT_EQ(f.Image().m_nUnits, row.nUnits) << "the stored unit is kept";
        // The span ends show as object temperatures under the stored emissivity, with the correction.
        EXPECT_EQ(
            f.Text(IDC_MIN_SPAN).toStdString(),
            fw::FormatC("%0.01f %s", f.Image().RawToDisplayTemp(2932, 2.0f, true), f.Image().m_strUnitText.c_str()));
    }
    // A second fixture with default options, for what does not vary with the unit.
    SettingsPageFixture f;
    cDisplayControlDlg& page = f.Page();
    EXPECT_TRUE(page.GetDlgItem<QRadioButton>(IDC_MAX_TEMP_ALARM_MODE)->isChecked());
    // Just the limit of the chosen alarm mode can be edited; the other field is disabled.
    EXPECT_TRUE(page.GetDlgItem(IDC_MAX_ALARM)->isEnabled());
    EXPECT_FALSE(page.GetDlgItem(IDC_DIFF_ALARM)->isEnabled());
    EXPECT_EQ(f.Text(IDC_LABEL_TEMP_CORRECTION), "Temp. Correction:");
    EXPECT_EQ(f.Text(IDC_LABEL_TO), "to");
    EXPECT_EQ(page.windowTitle(), "Settings");
    auto* pPalette = page.GetDlgItem<QComboBox>(IDC_PALETTE);
    // The position in the list is the palette number the image stores, 0 to 7, so the order of the
    // entries matters as much as their number.
    ASSERT_EQ(pPalette->count(), 8);
    EXPECT_EQ(pPalette->itemText(0), "White Hot Mono");
    EXPECT_EQ(pPalette->itemText(6), "16 Step Rainbow");
    EXPECT_EQ(pPalette->itemText(7), "Black Hot Mono");
    EXPECT_EQ(pPalette->currentIndex(), 1);
    EXPECT_EQ(page.GetDlgItem<QComboBox>(IDC_UNITS)->count(), 2) << "kelvin cannot be chosen";
}

TEST(SettingsPageFields, AUnitChosenRewritesEveryFieldAndTheSetting)
{
    SettingsPageFixture f;
    f.m_pDoc->m_bLive = false; // a file is open: a change marks it modified
    auto* pUnits = f.Page().GetDlgItem<QComboBox>(IDC_UNITS);
    // Qt does not emit activated when code sets the index, so the test emits it by hand. The index
    // is set first, so the handler finds the new choice whether it uses the argument or asks the
    // list.
    pUnits->setCurrentIndex(1);
    pUnits->activated(1);
    EXPECT_EQ(f.Text(IDC_AMBIENT), "68.0 °F");
    EXPECT_EQ(f.Text(IDC_TEMP_CORRECTION), "32.0 °F");
    EXPECT_EQ(f.Text(IDC_MAX_ALARM), "98.6 °F");
    EXPECT_EQ(f.Text(IDC_DIFF_ALARM), "18.0 °F");
    EXPECT_EQ(f.Image().m_nUnits, 1);
    EXPECT_EQ(f.m_App.app.m_nUnits, 1);
    EXPECT_TRUE(f.m_pDoc->IsModified());

    // Clears the mark left by the first change; otherwise the repeated choice could not be told
    // from it.
    f.m_pDoc->SetModifiedFlag(false);
    pUnits->activated(1);
    EXPECT_FALSE(f.m_pDoc->IsModified()) << "the same unit again changes nothing";
    pUnits->setCurrentIndex(0);
    pUnits->activated(0);
    // Going back has to restore the first texts exactly, with nothing lost to the rounded
    // Fahrenheit display.
    EXPECT_EQ(f.Text(IDC_AMBIENT), "20.0 °C");
    EXPECT_EQ(f.Text(IDC_DIFF_ALARM), "10.0 °C");
}

TEST(SettingsPageFields, ThePaletteChosenRecoloursThroughTheDocument)
{
    SettingsPageFixture f;
    auto* pPalette = f.Page().GetDlgItem<QComboBox>(IDC_PALETTE);
    pPalette->setCurrentIndex(4);
    pPalette->activated(4);
    // The number goes to the image and to the application's setting, which are checked one after
    // the other.
    EXPECT_EQ(f.Image().m_nPalette, 4);
    EXPECT_EQ(f.m_App.app.m_nColourMap, 4);
    // An index of -1 is Qt's way to say that nothing is selected. It names no palette, so the last
    // choice, 4, has to survive.
    pPalette->setCurrentIndex(-1);
    pPalette->activated(-1);
    EXPECT_EQ(f.Image().m_nPalette, 4) << "no selection is ignored";
}

TEST(SettingsPageFields, TheDifferenceModeShowsTheReferenceCursorAndTheMaximumModeGivesItsStateBack)
{
    SettingsPageFixture f;
    cDisplayControlDlg& page = f.Page();
    auto* pMax = page.GetDlgItem<QRadioButton>(IDC_MAX_TEMP_ALARM_MODE);
    auto* pDiff = page.GetDlgItem<QRadioButton>(IDC_DIFF_ALARM_MODE);
    test::HintRecordingView view;
    f.m_pDoc->AddView(&view);
    // The later check that the cursor goes off again proves something just because it starts off.
    ASSERT_FALSE(f.m_pDoc->m_bReferenceCursor);

    // One click has to change five things together: the image's mode, the setting, the reference
    // cursor, its marker and which limit field is enabled.
    pDiff->click();
    EXPECT_EQ(f.Image().m_nAlarmMode, 1);
    EXPECT_EQ(f.m_App.app.m_nAlarmMode, 1);
    EXPECT_TRUE(f.m_pDoc->m_bReferenceCursor);
    EXPECT_TRUE(f.m_pDoc->GetCursor(0)->marker);
    EXPECT_FALSE(page.GetDlgItem(IDC_MAX_ALARM)->isEnabled());
    EXPECT_TRUE(page.GetDlgItem(IDC_DIFF_ALARM)->isEnabled());
    EXPECT_FALSE(pMax->isChecked());

    // Drops the hints caused by the first click, so the list shows what the second one sends.
    view.m_Hints.clear();
    // A checked radio button still emits clicked when it is clicked again, so the page itself has
    // to notice that the mode is unchanged.
    pDiff->click();
    EXPECT_TRUE(view.m_Hints.empty()) << "the chosen mode again changes nothing";

    pMax->click();
    EXPECT_EQ(f.Image().m_nAlarmMode, 0);
    EXPECT_EQ(f.m_App.app.m_nAlarmMode, 0);
    // Leaving the difference mode restores the state from before it was entered, which was off
    // here.
    EXPECT_FALSE(f.m_pDoc->m_bReferenceCursor);
    EXPECT_TRUE(page.GetDlgItem(IDC_MAX_ALARM)->isEnabled());
    EXPECT_FALSE(page.GetDlgItem(IDC_DIFF_ALARM)->isEnabled());
    // The view is a local declared after the fixture and dies first; without this the document
    // would be left with a pointer to a destroyed view.
    f.m_pDoc->RemoveView(&view);
}

TEST(SettingsPageFields, TheSoundFileChosenOrTypedReachesTheDocumentAndTheSettingAtOnce)
{
    SettingsPageFixture f;
    cDisplayControlDlg& page = f.Page();
    // The answer is prepared before the click, because the request is answered during it and no
    // real file dialog opens.
    f.m_Files.m_Answer = QStringLiteral("/sounds/alarm.wav");
    page.GetDlgItem<QPushButton>(IDC_BROWSE_WAV)->click();
    // Stops if no request was recorded, as the next line takes the first element.
    ASSERT_EQ(f.m_Files.m_Requests.size(), 1u);
    const fw::FileDialogRequest& request = f.m_Files.m_Requests[0];
    EXPECT_TRUE(request.bOpen);
    EXPECT_EQ(request.title, "Open");
    EXPECT_EQ(request.defaultExtension, "wav");
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(fw::NameFilterOf(request.filters[0]), "Wave file (*.wav)");
    EXPECT_EQ(request.nViewCommand, fw::VIEW_DETAILS);
    // The path has to arrive in three places: the field, the document and the application's
    // setting.
    EXPECT_EQ(f.Text(IDC_WAV_PATH), "/sounds/alarm.wav");
    EXPECT_EQ(f.m_pDoc->m_strWavPath, "/sounds/alarm.wav");
    EXPECT_EQ(f.m_App.app.GetWavPath(), "/sounds/alarm.wav");

    // An answer without a value stands for a cancelled dialog.
    f.m_Files.m_Answer.reset();
    page.GetDlgItem<QPushButton>(IDC_BROWSE_WAV)->click();
    EXPECT_EQ(f.m_pDoc->m_strWavPath, "/sounds/alarm.wav") << "a cancelled dialog changes nothing";

    f.Enter(IDC_WAV_PATH);
    QLineEdit* pPath = f.Edit(IDC_WAV_PATH);
    // Moves the cursor to the end without selecting, so Backspace removes one letter and
    // "alarm.wav" becomes "alarm.wa". With a selection it would remove the selected text.
    pPath->end(false);
    QTest::keyClick(pPath, Qt::Key_Backspace);
    EXPECT_EQ(f.m_pDoc->m_strWavPath, "/sounds/alarm.wa") << "every keystroke";
    EXPECT_EQ(f.m_App.app.GetWavPath(), "/sounds/alarm.wa");
    pPath->selectAll();
    QTest::keyClick(pPath, Qt::Key_Delete);
    // Clearing the field stores an empty path, so the earlier file does not linger in the setting.
    EXPECT_TRUE(f.m_App.app.GetWavPath().isEmpty());
}

TEST(SettingsPageFields, TheAudibleAlarmBoxSetsTheDocumentAndTheSetting)
{
    SettingsPageFixture f;
    auto* pBox = f.Page().GetDlgItem<QCheckBox>(IDC_AUDIBLE_ALARM);
    EXPECT_FALSE(pBox->isChecked());
    // The box starts unchecked, so the first click must give true and the second false; the loop
    // values are the expected states.
    for (bool bOn : {true, false}) {
        pBox->click();
        EXPECT_EQ(f.m_pDoc->m_bAudibleAlarm, bOn);
        EXPECT_EQ(f.m_App.app.m_bAudibleAlarm, bOn);
    }
}

TEST(SettingsPageFields, TheViewsRedrawTimerRewritesOnlyTheSpanFieldsControls)
{
    SettingsPageFixture f;
    cDisplayControlDlg& page = f.Page();
    // Taken before the span changes, to show later that the refresh leaves the page's own copy
    // alone.
    const QString kept = page.m_strMinSpan;
    f.m_pDoc->SetSpan(2982, 3132);
    f.m_pSheet->RefreshSpanFields();
    const std::string unit = f.Image().m_strUnitText;
    // The expected text comes from the model's conversion and is not written out, since the shown
    // span depends on the emissivity and the correction as well as on the stored 2982.
    EXPECT_EQ(f.Text(IDC_MIN_SPAN).toStdString(),
              fw::FormatC("%0.01f %s", f.Image().RawToDisplayTemp(2982, 2.0f, true), unit.c_str()));
    EXPECT_EQ(f.Text(IDC_MAX_SPAN).toStdString(),
              fw::FormatC("%0.01f %s", f.Image().RawToDisplayTemp(3132, 2.0f, true), unit.c_str()));
    EXPECT_EQ(page.m_strMinSpan, kept) << "the kept copies stay";
}

TEST(SettingsPageFields, WithoutADocumentThePageStaysEmptyAndQuiet)
{
    test::TestApp app;
    QWidget window;
    // The sheet gets a null document. It is declared after the window, so it is destroyed before
    // it.
    dialogs::OptionsSheet sheet(QStringLiteral("Options"), nullptr, &window);
    cDisplayControlDlg& page = *sheet.GetSettingsPage();
    // Even the palette list stays empty, so a selection in it cannot be assumed.
    EXPECT_EQ(page.GetDlgItem<QComboBox>(IDC_PALETTE)->count(), 0);
    // The calls below are the page's usual entries, two refreshes, a mode click and the browse
    // button; each has to return without touching the absent document, and none may raise a
    // message.
    page.RefreshFields();
    page.RefreshSpanFields();
    page.GetDlgItem<QRadioButton>(IDC_DIFF_ALARM_MODE)->click();
    page.OnBrowseWav();
    EXPECT_TRUE(page.GetDlgItemText(IDC_MIN_SPAN).isEmpty());
    EXPECT_TRUE(app.sink.m_Requests.empty());
}
