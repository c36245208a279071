// The Settings page: its controls and data exchange, how the fields are filled from the model, and
// the palette, unit, alarm-mode, audible-alarm and sound-file controls.
#include "dialogs/cDisplayControlDlg.h"

#include "document/CKetrasPCDoc.h"
#include "model/cIRKetra.h"
#include "platform/dialogs/EditText.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/FileDialogSink.h"
#include "platform/text/CNumbers.h"
#include "res/AppServices.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

using namespace fw;
using namespace res;

namespace {

// Nine characters are just enough for the widest span ends with their unit: "-273.0 °C" and
// "1000.0 °C" are both nine long.
constexpr int kNumericTextLimit = 9;
// Bounds both the filling of the palette list and the selection accepted from it, so a list index
// can serve directly as a colour map number.
constexpr int kPaletteCount = 8;

} // namespace

// Indexed by the Field enum, so the rows must stay in its order: a swapped row would run one
// field's text through another field's check. The last column is true for the span ends and the
// ambient temperature, which are checked only against a valid image; the correction and the two
// alarm thresholds can be set before there is one.
const std::array<cDisplayControlDlg::FieldInfo, cDisplayControlDlg::kFieldCount> cDisplayControlDlg::kFields = {{
    {IDC_MIN_SPAN, &cDisplayControlDlg::m_strMinSpan, &cDisplayControlDlg::ValidateMinSpan, true},
    {IDC_MAX_SPAN, &cDisplayControlDlg::m_strMaxSpan, &cDisplayControlDlg::ValidateMaxSpan, true},
    {IDC_AMBIENT, &cDisplayControlDlg::m_strAmbient, &cDisplayControlDlg::ValidateAmbient, true},
    {IDC_TEMP_CORRECTION, &cDisplayControlDlg::m_strTempCorrection, &cDisplayControlDlg::ValidateTempCorrection, false},
    {IDC_MAX_ALARM, &cDisplayControlDlg::m_strMaxAlarm, &cDisplayControlDlg::ValidateMaxAlarm, false},
    {IDC_DIFF_ALARM, &cDisplayControlDlg::m_strDiffAlarm, &cDisplayControlDlg::ValidateDiffAlarm, false},
}};

cDisplayControlDlg::cDisplayControlDlg() : CPropertyPage(kSettingsPageTemplate)
{
    m_strTitle = GetAppServices()->LoadResString(IDS_SETTINGS_PAGE_TITLE);
    SetTitle(m_strTitle);

    MapNotify(IDC_PALETTE, CBN_SELCHANGE, &cDisplayControlDlg::OnSelchangePalette);
    MapNotify(IDC_UNITS, CBN_SELCHANGE, &cDisplayControlDlg::OnSelchangeUnits);
    MapNotify(IDC_MAX_TEMP_ALARM_MODE, BN_CLICKED, &cDisplayControlDlg::OnMaxTempAlarmMode);
    MapNotify(IDC_DIFF_ALARM_MODE, BN_CLICKED, &cDisplayControlDlg::OnDiffAlarmMode);
    MapNotify(IDC_AUDIBLE_ALARM, BN_CLICKED, &cDisplayControlDlg::OnAudibleAlarm);
    MapNotify(IDC_BROWSE_WAV, BN_CLICKED, &cDisplayControlDlg::OnBrowseWav);
    // Both notifications share a handler, so the path is stored on every edit and once more when
    // the field is left.
    MapNotify(IDC_WAV_PATH, EN_CHANGE, &cDisplayControlDlg::OnChangeWavPath);
    MapNotify(IDC_WAV_PATH, EN_KILLFOCUS, &cDisplayControlDlg::OnChangeWavPath);
    // Each numeric field has two handlers. Leaving the field checks a text that differs from what
    // the program last wrote; a change only records the new text, and checks it just when it
    // equals the kept copy.
    MapNotify(IDC_MIN_SPAN, EN_KILLFOCUS, &cDisplayControlDlg::OnKillfocusMinSpan);
    MapNotify(IDC_MIN_SPAN, EN_CHANGE, &cDisplayControlDlg::OnChangeMinSpan);
    MapNotify(IDC_MAX_SPAN, EN_KILLFOCUS, &cDisplayControlDlg::OnKillfocusMaxSpan);
    MapNotify(IDC_MAX_SPAN, EN_CHANGE, &cDisplayControlDlg::OnChangeMaxSpan);
    MapNotify(IDC_AMBIENT, EN_KILLFOCUS, &cDisplayControlDlg::OnKillfocusAmbient);
    MapNotify(IDC_AMBIENT, EN_CHANGE, &cDisplayControlDlg::OnChangeAmbient);
    MapNotify(IDC_MAX_ALARM, EN_KILLFOCUS, &cDisplayControlDlg::OnKillfocusMaxAlarm);
    MapNotify(IDC_MAX_ALARM, EN_CHANGE, &cDisplayControlDlg::OnChangeMaxAlarm);
    MapNotify(IDC_DIFF_ALARM, EN_KILLFOCUS, &cDisplayControlDlg::OnKillfocusDiffAlarm);
    MapNotify(IDC_DIFF_ALARM, EN_CHANGE, &cDisplayControlDlg::OnChangeDiffAlarm);
    MapNotify(IDC_TEMP_CORRECTION, EN_KILLFOCUS, &cDisplayControlDlg::OnKillfocusTempCorrection);
    MapNotify(IDC_TEMP_CORRECTION, EN_CHANGE, &cDisplayControlDlg::OnChangeTempCorrection);
    MapDeltaPos(IDC_AMBIENT_SPIN, &cDisplayControlDlg::OnDeltaposAmbient);
    MapDeltaPos(IDC_CORRECTION_SPIN, &cDisplayControlDlg::OnDeltaposCorrection);
    MapNotify(IDC_INTERPOLATION, CBN_SELCHANGE, &cDisplayControlDlg::OnSelchangeInterpolation);
    MapNotify(IDC_AUTO_SPAN, BN_CLICKED, &cDisplayControlDlg::OnAutoSpan);
    // These controls lead to an empty handler, so using them changes neither the model nor the
    // document.
    for (int nID : {IDC_BLEND, IDC_ORIENTATION})
        MapNotify(nID, CBN_SELCHANGE, &cDisplayControlDlg::OnHiddenControl);
    for (int nID : {IDC_ALIGN_UP, IDC_ALIGN_LEFT, IDC_ALIGN_RESET, IDC_ALIGN_DOWN, IDC_ALIGN_RIGHT})
        MapNotify(nID, BN_CLICKED, &cDisplayControlDlg::OnHiddenControl);
}

cDisplayControlDlg::~cDisplayControlDlg() = default;

// The image is a member of the document, so the page owns neither pointer and the document must
// outlive the page's use of them. Until this has run with a document, HasModel is false and the
// refresh methods do nothing.
void cDisplayControlDlg::SetDocument(CKetrasPCDoc* pDoc)
{
    m_pDoc = pDoc;
    if (pDoc != nullptr)
        m_pImage = &pDoc->m_Image;
}

// The numeric fields travel as plain text with their unit, so no number is parsed here; that waits
// until a field is checked. The sound path, the audible-alarm box and the mode buttons are not
// exchanged at all: their handlers reach them by control ID.
void cDisplayControlDlg::DoDataExchange(CDataExchange& dx)
{
    CPropertyPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_PALETTE, m_cbPalette);
    DDX_Control(dx, IDC_INTERPOLATION, m_cbInterpolation);
    DDX_Text(dx, IDC_MIN_SPAN, m_strMinSpan);
    DDX_Text(dx, IDC_MAX_SPAN, m_strMaxSpan);
    DDX_Control(dx, IDC_ORIENTATION, m_cbOrientation);
    DDX_Control(dx, IDC_BLEND, m_cbBlend);
    DDX_Control(dx, IDC_MIN_SPAN, m_edMinSpan);
    DDX_Control(dx, IDC_MAX_SPAN, m_edMaxSpan);
    DDX_Control(dx, IDC_UNITS, m_cbUnits);
    DDX_Text(dx, IDC_EMISSIVITY, m_strEmissivity);
    DDX_Control(dx, IDC_AMBIENT, m_edAmbient);
    DDX_Text(dx, IDC_AMBIENT, m_strAmbient);
    DDX_Text(dx, IDC_MAX_ALARM, m_strMaxAlarm);
    DDX_Control(dx, IDC_MAX_ALARM, m_edMaxAlarm);
    DDX_Text(dx, IDC_DIFF_ALARM, m_strDiffAlarm);
    DDX_Control(dx, IDC_DIFF_ALARM, m_edDiffAlarm);
    DDX_Text(dx, IDC_TEMP_CORRECTION, m_strTempCorrection);
    DDX_Control(dx, IDC_TEMP_CORRECTION, m_edTempCorrection);
}

bool cDisplayControlDlg::OnInitDialog()
{
    // Must come before the limits are set: the edit pointers start as null and are bound through
    // DoDataExchange, and the loop below skips null ones without a word.
    CPropertyPage::OnInitDialog();
    for (QLineEdit* pEdit : {m_edMinSpan, m_edMaxSpan, m_edAmbient, m_edMaxAlarm, m_edDiffAlarm, m_edTempCorrection})
        if (pEdit != nullptr)
            LimitText(pEdit, kNumericTextLimit);

    const AppServices* pApp = GetAppServices();
    auto text = [pApp](uint32_t nID) { return pApp->LoadResString(nID); };
    SetWindowText(text(IDS_SETTINGS_PAGE_TITLE));
    const std::pair<int, uint32_t> labels[] = {
        {IDC_LABEL_PALETTE, IDS_LABEL_COLOUR_PALETTE},
        {IDC_LABEL_INTERPOLATION, IDS_LABEL_INTERPOLATION},
        {IDC_LABEL_UNITS, IDS_LABEL_UNITS},
        {IDC_LABEL_TEMP_SPAN, IDS_LABEL_TEMP_SPAN},
        {IDC_LABEL_TO, IDS_LABEL_TO},
        {IDC_LABEL_AMBIENT, IDS_LABEL_AMBIENT},
        {IDC_LABEL_EMISSIVITY, IDS_LABEL_EMISSIVITY},
        {IDC_LABEL_TEMP_CORRECTION, IDS_LABEL_TEMP_CORRECTION},
        {IDC_LABEL_MAX_ALARM, IDS_LABEL_MAX_TEMP_ALARM},
        {IDC_LABEL_DIFF_ALARM, IDS_LABEL_TEMP_DIFF_ALARM},
        {IDC_LABEL_AUDIBLE_ALARM, IDS_LABEL_AUDIBLE_ALARM},
    };
    for (const auto& [nControl, nString] : labels)
        SetDlgItemText(nControl, text(nString));

    // The labels above need no model, so a page without one still shows its captions; everything
    // below dereferences the document or the image.
    if (!HasModel())
        return true;
    for (int n = 0; n < kPaletteCount; ++n)
        m_cbPalette.AddString(CKetrasPCDoc::GetColourMapName(n));
    m_cbPalette.SetCurSel(m_pImage->m_nPalette);
    for (const char* psz : {"x1 (47x47)", "x2 (90x90)", "x4 (180x180)", "x8 (360x360)"})
        m_cbInterpolation.AddString(QString::fromUtf8(psz));
    // Entry 3 is x8. Only the list is set here; a factor reaches the document when the user picks
    // an entry.
    m_cbInterpolation.SetCurSel(3);
    for (const char* psz : {"0 %", "25 %", "50 %", "75 %", "100 %"})
        m_cbBlend.AddString(QString::fromUtf8(psz));
    m_cbBlend.SetCurSel(0);
    // Kelvin has no entry.
    m_cbUnits.AddString(QStringLiteral("\u00B0C"));
    // The order of the two entries is the unit code: OnSelchangeUnits stores the list index
    // itself, 0 for °C and 1 for °F.
    m_cbUnits.AddString(QStringLiteral("\u00B0F"));

    if (pApp->m_bAudibleAlarm) {
        m_pDoc->m_bAudibleAlarm = true;
        if (auto* pCheck = GetDlgItem<QCheckBox>(IDC_AUDIBLE_ALARM))
            pCheck->setChecked(true);
    }
    SetDlgItemText(IDC_WAV_PATH, pApp->GetWavPath());
    m_pDoc->m_strWavPath = pApp->GetWavPath();
    // Has to follow the filling of the unit list, because it selects an entry there.
    RefreshFields();
    return true;
}

bool cDisplayControlDlg::HasValidImage() const
{
    return HasModel() && m_pImage->IsValid();
}

// Gives the same text that TempText appends, so that "37.5 °C" can be read back as 37.5. Without a
// model it is empty, and only a bare number is then readable.
std::string cDisplayControlDlg::UnitText() const
{
    return m_pImage != nullptr ? m_pImage->m_strUnitText : std::string();
}

// Dereferences the image unchecked, so callers must have made sure of the model first.
QString cDisplayControlDlg::TempText(float fValue) const
{
    if (!std::isfinite(fValue))
        return QStringLiteral("--");
    // Rounding to one decimal loses precision: 37.46 becomes "37.5 °C". Reading that back would
    // shift the model, which is why the written texts are remembered and skipped when unchanged.
    return QString::fromStdString(FormatC("%0.01f %s", static_cast<double>(fValue), m_pImage->m_strUnitText.c_str()));
}

// Copies from the model to the fields only, so any typed text not yet applied is overwritten.
void cDisplayControlDlg::RefreshFields()
{
    if (!IsCreated() || !HasModel())
        return;
    const cIRKetra& image = *m_pImage;
    // KeptSpanEnd judges a typed span end by the value these same arguments (2.0f, true) would
    // show. Change them in one place only and good entries may be refused.
    m_strMinSpan = TempText(image.RawToDisplayTemp(image.m_nSpanLow, 2.0f, true));
    m_strMaxSpan = TempText(image.RawToDisplayTemp(image.m_nSpanHigh, 2.0f, true));
    // The model holds hundredths: 95 shows as "0.95".
    m_strEmissivity = QString::fromStdString(FormatC("%0.02f", image.m_nEmissivity / 100.0));
    m_strAmbient = TempText(image.RawToDisplayTemp(image.m_nReflectedTemp, 1.0f, false));
    m_strMaxAlarm = TempText(image.RawToDisplayTemp(image.m_nMaxAlarm, 1.0f, false));
    // A temperature difference, not a temperature.
    m_strDiffAlarm = TempText(image.DiffThresholdToDisplay(image.m_nDiffAlarm));
    m_strTempCorrection = TempText(image.RawToDisplayTemp(image.m_nTempCorrection, 1.0f, false));

    auto* pMaxMode = GetDlgItem<QRadioButton>(IDC_MAX_TEMP_ALARM_MODE);
    auto* pDiffMode = GetDlgItem<QRadioButton>(IDC_DIFF_ALARM_MODE);
    // Leaves exactly one threshold field enabled. Should checking a button reach its click
    // handler, that handler returns at once, since the mode already matches. Any other mode leaves
    // buttons and fields as they are.
    if (image.m_nAlarmMode == 0 || image.m_nAlarmMode == 1) {
        const bool bDifference = image.m_nAlarmMode == 1;
        if (pMaxMode != nullptr && pDiffMode != nullptr) {
            (bDifference ? pDiffMode : pMaxMode)->setChecked(true);
        }
        if (m_edMaxAlarm != nullptr)
            m_edMaxAlarm->setEnabled(!bDifference);
        if (m_edDiffAlarm != nullptr)
            m_edDiffAlarm->setEnabled(bDifference);
    }
    // Any unit but °C and °F (kelvin) leaves the list without a selection.
    m_cbUnits.SetCurSel(image.m_nUnits == 0 ? 0 : image.m_nUnits == 1 ? 1 : 2);
    UpdateData(false);
    // Records what was just written, so that leaving an untouched field converts nothing.
    for (int i = 0; i < kFieldCount; ++i)
        NoteWritten(static_cast<Field>(i), this->*kFields[static_cast<std::size_t>(i)].pKept);
}

// Writes the two controls directly instead of through UpdateData, which would also overwrite a
// field the user is typing in.
void cDisplayControlDlg::RefreshSpanFields()
{
    if (!IsCreated() || !HasModel())
        return;
    const QString low = TempText(m_pImage->RawToDisplayTemp(m_pImage->m_nSpanLow, 2.0f, true));
    const QString high = TempText(m_pImage->RawToDisplayTemp(m_pImage->m_nSpanHigh, 2.0f, true));
    SetDlgItemText(IDC_MIN_SPAN, low);
    SetDlgItemText(IDC_MAX_SPAN, high);
    NoteWritten(kMinSpan, low);
    NoteWritten(kMaxSpan, high);
}

void cDisplayControlDlg::OnSelchangePalette()
{
    const int nSel = m_cbPalette.GetCurSel();
    if (!HasModel() || nSel < 0 || nSel >= kPaletteCount)
        return;
    m_pDoc->SetColourMap(nSel);
    GetAppServices()->m_nColourMap = nSel;
}

void cDisplayControlDlg::OnSelchangeUnits()
{
    const int nSel = m_cbUnits.GetCurSel();
    GetAppServices()->m_nUnits = nSel;
    if (!HasModel())
        return;
    // Compared before SetUnits, after which the old unit is no longer there to compare with.
    if (nSel != m_pImage->m_nUnits)
        m_pDoc->SetModifiedFlag(true);
    m_pDoc->SetUnits(nSel);
    // Rewrites every field in the new unit, so 37.5 °C turns into 99.5 °F.
    RefreshFields();
}

void cDisplayControlDlg::OnMaxTempAlarmMode()
{
    if (!HasModel() || m_pImage->m_nAlarmMode == 0)
        return;
    if (m_edMaxAlarm != nullptr)
        m_edMaxAlarm->setEnabled(true);
    if (m_edDiffAlarm != nullptr)
        m_edDiffAlarm->setEnabled(false);
    // Puts the Reference cursor back to the state OnDiffAlarmMode saved.
    m_pDoc->ShowReferenceCursor(m_bSavedReferenceCursor != 0);
    m_pImage->SetAlarmMode(0);
    m_pDoc->RefreshDisplays();
    GetAppServices()->m_nAlarmMode = 0;
}

void cDisplayControlDlg::OnDiffAlarmMode()
{
    // More than a shortcut: a second pass would save the cursor state this mode forced on, and the
    // user's own choice would be lost.
    if (!HasModel() || m_pImage->m_nAlarmMode == 1)
        return;
    if (m_edMaxAlarm != nullptr)
        m_edMaxAlarm->setEnabled(false);
    if (m_edDiffAlarm != nullptr)
        m_edDiffAlarm->setEnabled(true);
    m_pImage->SetAlarmMode(1);
    // The difference alarm measures against the Reference cursor; the maximum mode gives its state back.
    m_bSavedReferenceCursor = m_pDoc->m_bReferenceCursor ? 1 : 0;
    m_pDoc->ShowReferenceCursor(true);
    m_pDoc->RefreshDisplays();
    GetAppServices()->m_nAlarmMode = 1;
}

void cDisplayControlDlg::OnAudibleAlarm()
{
    if (m_pDoc == nullptr)
        return;
    const auto* pCheck = GetDlgItem<QCheckBox>(IDC_AUDIBLE_ALARM);
    // A missing check box counts as off.
    const bool bOn = pCheck != nullptr && pCheck->isChecked();
    m_pDoc->m_bAudibleAlarm = bOn;
    GetAppServices()->m_bAudibleAlarm = bOn;
}

void cDisplayControlDlg::OnBrowseWav()
{
    if (m_pDoc == nullptr)
        return;
    AppServices* pApp = GetAppServices();
    FileDialogRequest request;
    request.bOpen = true;
    request.nViewCommand = VIEW_DETAILS;
    request.nFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER;
    request.title = pApp->LoadResString(IDS_OPEN_TITLE);
    request.defaultExtension = QStringLiteral("wav");
    request.filters = {{QStringLiteral("Wave file (*.wav)"), QStringLiteral("*.wav")}};
    const std::optional<QString> path = AfxGetApp()->GetFileDialogSink().RunFileDialog(request);
    // A cancelled dialog leaves the old path in force.
    if (!path)
        return;
    // If this raises a change notification, OnChangeWavPath stores the same path, so the stores
    // below agree with it either way.
    SetDlgItemText(IDC_WAV_PATH, *path);
    m_pDoc->m_strWavPath = *path;
    pApp->SetWavPath(*path);
}

void cDisplayControlDlg::OnChangeWavPath()
{
    if (m_pDoc == nullptr)
        return;
    // Not checked: the alarm plays what it names, or its own sound when it is empty.
    const QString text = GetDlgItemText(IDC_WAV_PATH);
    // Runs while the user types, so unfinished paths are stored too until the last character is
    // in.
    m_pDoc->m_strWavPath = text;
    GetAppServices()->SetWavPath(text);
}

void cDisplayControlDlg::OnSelchangeInterpolation()
{
    if (m_pDoc == nullptr)
        return;
    static constexpr int32_t kFactors[] = {1, 2, 4};
    const int nSel = m_cbInterpolation.GetCurSel();
    // The table covers entries 0 to 2, so entry 1 gives factor 2. Entry 3 and an empty selection
    // (a negative index) both give 8.
    m_pDoc->SetInterpolation(nSel >= 0 && nSel < 3 ? kFactors[nSel] : 8);
}

void cDisplayControlDlg::OnAutoSpan()
{
    if (!HasValidImage())
        return;
    int32_t nLow = 0;
    int32_t nHigh = 0;
    m_pImage->GetAutoSpan(nLow, nHigh);
    // Both ends are set together, so neither is tested against the other's old value as a typed
    // end is. The span is set first, then reapplied.
    m_pDoc->SetSpan(nLow, nHigh);
    m_pDoc->ReapplySpan();
}
