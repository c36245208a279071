// The Settings page's numeric fields: reading a typed value, when it is checked, the accepted ranges,
// the range messages by display unit, what a refused value leaves behind, and the spin steps.
#include "dialogs/cDisplayControlDlg.h"

#include "document/CKetrasPCDoc.h"
#include "model/TempConversions.h"
#include "model/cIRKetra.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/text/CNumbers.h"
#include "res/AppServices.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"

#include <QWidget>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

using namespace fw;
using namespace res;

namespace {

// One flag per operation, for the whole program: an operation that finds its own flag set (it is
// being run again from inside its own message box) does nothing.
bool s_bValidateMaxSpan = false;
bool s_bValidateMinSpan = false;
bool s_bDeltaposAmbient = false;
bool s_bValidateAmbient = false;
bool s_bValidateMaxAlarm = false;
bool s_bValidateDiffAlarm = false;
bool s_bValidateTempCorrection = false;
bool s_bDeltaposCorrection = false;

class Reentry {
public:
    explicit Reentry(bool& bFlag) : m_bFlag(bFlag), m_bEntered(!bFlag) { m_bFlag = true; }
    ~Reentry() { Leave(); }
    Reentry(const Reentry&) = delete;
    Reentry& operator=(const Reentry&) = delete;
    // False when the operation was running already.
    bool Entered() const { return m_bEntered; }
    void Leave()
    {
        if (m_bEntered)
            m_bFlag = false;
        m_bEntered = false;
    }

private:
    bool& m_bFlag;
    bool m_bEntered;
};

// A typed text as a number: a decimal number, then nothing but blanks and the unit text the program
// writes after it ("37.5 °C"). Anything else ("", "38,9", "0x25", "inf") is NaN, which every field
// refuses as out of range. Values beyond the float range become infinite rather than undefined.
float TypedValue(const QString& text, std::string_view strUnit)
{
    const std::string typed = text.toStdString();
    size_t nUsed = 0;
    const double d = ParseDouble(typed, nUsed);
    if (std::string_view(typed).substr(0, nUsed).find_first_not_of(" \t+-.0123456789eE") != std::string_view::npos)
        return std::numeric_limits<float>::quiet_NaN();
    std::string_view rest = std::string_view(typed).substr(nUsed);
    auto isBlank = [](char ch) { return ch == ' ' || ch == '\t'; };
    while (!rest.empty() && isBlank(rest.front()))
        rest.remove_prefix(1);
    while (!rest.empty() && isBlank(rest.back()))
        rest.remove_suffix(1);
    if (nUsed == 0 || !(rest.empty() || rest == strUnit))
        return std::numeric_limits<float>::quiet_NaN();
    if (d > FLT_MAX)
        return std::numeric_limits<float>::infinity();
    if (d < -FLT_MAX)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

// The accepted values. Raw values are tenths of a kelvin; both ends belong to the range.
struct RawRange {
    int32_t nLow;
    int32_t nHigh;
    bool Holds(int32_t nRaw) const { return nRaw >= nLow && nRaw <= nHigh; }
};
constexpr RawRange kAmbientRange{2532, 4732};    // -20.0 to 200.0 °C, as the spin steps it
constexpr RawRange kCorrectionRange{2632, 2832}; // -10.0 K to +10.0 K
constexpr RawRange kThresholdRange{2732, 3732};  // 0.0 to 100.0 °C; the difference threshold 0 to 100 K
// A typed span end and a typed ambient temperature are tested in degrees Celsius.
constexpr float kSpanLowestCelsius = -273.0f;
constexpr float kSpanHighestCelsius = 1000.0f;
constexpr float kAmbientLowestCelsius = -20.0f;
constexpr float kAmbientHighestCelsius = 200.0f;
// Raw 2732 is no correction.
constexpr int32_t kNoCorrection = 2732;

// Written so that NaN is in no range.
bool InRange(float c, float fLowest, float fHighest)
{
    return c >= fLowest && c <= fHighest;
}

uint32_t ByUnit(uint8_t nUnits, uint32_t nCelsius, uint32_t nFahrenheit, uint32_t nKelvin, uint32_t nOther)
{
    switch (nUnits) {
    case 0: return nCelsius;
    case 1: return nFahrenheit;
    case 2: return nKelvin;
    default: return nOther;
    }
}

// A typed span end in Celsius as an object temperature in raw units: the field shows the span with
// the correction added, the span itself is kept without it.
int32_t SpanEndRaw(const cIRKetra& image, float c)
{
    int32_t nRaw = CelsiusToRaw(c);
    if (image.m_nTempCorrection != 0)
        nRaw -= image.m_nTempCorrection - kNoCorrection;
    return nRaw;
}

// A typed span end, v in the display unit and c in Celsius, as the raw value the span would keep;
// none when it lies outside -273.0 to 1000.0 °C or the model cannot hold it: the value it would show
// then misses the typed one by more than a step (one raw step, or more where the shown values of the
// raw values beside it lie further apart).
std::optional<uint16_t> KeptSpanEnd(const CKetrasPCDoc& doc, const cIRKetra& image, float v, float c)
{
    if (!InRange(c, kSpanLowestCelsius, kSpanHighestCelsius))
        return std::nullopt;
    const int32_t nRaw = doc.NearestApparentRaw(SpanEndRaw(image, c));
    // Raw 0 is no temperature: it shows as 0.0 in every unit.
    if (nRaw < 1 || nRaw > UINT16_MAX)
        return std::nullopt;
    auto shown = [&image](int32_t n) {
        return static_cast<double>(image.RawToDisplayTemp(static_cast<uint16_t>(n), 2.0f, true));
    };
    const double dShown = shown(nRaw);
    double dBeside = std::numeric_limits<double>::infinity();
    for (int32_t n : {nRaw - 1, nRaw + 1}) {
        const double dApart = n >= 1 && n <= UINT16_MAX ? std::fabs(shown(n) - dShown) : NAN;
        if (std::isfinite(dApart))
            dBeside = std::min(dBeside, dApart);
    }
    double dStep = image.DiffThresholdToDisplay(kNoCorrection + 1);
    if (std::isfinite(dBeside))
        dStep = std::max(dStep, dBeside);
    // Written so that NaN fails it.
    if (!(std::fabs(dShown - static_cast<double>(v)) <= dStep))
        return std::nullopt;
    return static_cast<uint16_t>(nRaw);
}

} // namespace

void cDisplayControlDlg::ShowRangeMessage(uint32_t nID, int nFocusID)
{
    const KillFocusBlock block(*this);
    GetAppServices()->ShowMessage(nID, MB_ICONEXCLAMATION, MB_OK);
    if (nFocusID != 0)
        GotoDlgCtrl(GetDlgItem(nFocusID));
}

// Lost focus and changes

void cDisplayControlDlg::KillFocus(Field field)
{
    const FieldInfo& info = kFields[field];
    // Not while the program's window is going away.
    if (!window()->isVisible())
        return;
    QString& kept = this->*info.pKept;
    kept = GetDlgItemText(info.nID);
    // A text the program wrote and nobody changed is not converted again: converting it back
    // would move the value a little on every focus change.
    if (kept == m_aWritten[field])
        return;
    if (info.bNeedsImage && !HasValidImage()) {
        RestoreField(field);
        return;
    }
    (this->*info.pValidate)(TypedValue(kept, UnitText()));
}

void cDisplayControlDlg::Change(Field field)
{
    const FieldInfo& info = kFields[field];
    QString& kept = this->*info.pKept;
    const QString text = GetDlgItemText(info.nID);
    if (text == kept && (!info.bNeedsImage || HasValidImage()))
        (this->*info.pValidate)(TypedValue(kept, UnitText()));
    kept = text;
}

void cDisplayControlDlg::RestoreField(Field field)
{
    // Without an image a typed span end or ambient temperature is not applied; the field says so by
    // showing the value in effect again.
    if (!IsCreated() || !HasModel())
        return;
    const cIRKetra& image = *m_pImage;
    QString text;
    switch (field) {
    case kMinSpan: text = TempText(image.RawToDisplayTemp(image.m_nSpanLow, 2.0f, true)); break;
    case kMaxSpan: text = TempText(image.RawToDisplayTemp(image.m_nSpanHigh, 2.0f, true)); break;
    case kAmbient: text = TempText(image.RawToDisplayTemp(image.m_nReflectedTemp, 1.0f, false)); break;
    default: return;
    }
    this->*kFields[field].pKept = text;
    SetDlgItemText(kFields[field].nID, text);
    NoteWritten(field, text);
}

void cDisplayControlDlg::OnKillfocusMinSpan()
{
    KillFocus(kMinSpan);
}
void cDisplayControlDlg::OnKillfocusMaxSpan()
{
    KillFocus(kMaxSpan);
}
void cDisplayControlDlg::OnKillfocusAmbient()
{
    KillFocus(kAmbient);
}
void cDisplayControlDlg::OnKillfocusTempCorrection()
{
    KillFocus(kTempCorrection);
}
void cDisplayControlDlg::OnKillfocusMaxAlarm()
{
    KillFocus(kMaxAlarm);
}
void cDisplayControlDlg::OnKillfocusDiffAlarm()
{
    KillFocus(kDiffAlarm);
}
void cDisplayControlDlg::OnChangeMinSpan()
{
    Change(kMinSpan);
}
void cDisplayControlDlg::OnChangeMaxSpan()
{
    Change(kMaxSpan);
}
void cDisplayControlDlg::OnChangeAmbient()
{
    Change(kAmbient);
}
void cDisplayControlDlg::OnChangeTempCorrection()
{
    Change(kTempCorrection);
}
void cDisplayControlDlg::OnChangeMaxAlarm()
{
    Change(kMaxAlarm);
}
void cDisplayControlDlg::OnChangeDiffAlarm()
{
    Change(kDiffAlarm);
}

// Span

void cDisplayControlDlg::ValidateMaxSpan(float v)
{
    Reentry reentry(s_bValidateMaxSpan);
    if (!reentry.Entered() || !HasValidImage())
        return;
    cIRKetra& image = *m_pImage;
    const float c = image.DisplayToCelsius(v);
    const std::optional<uint16_t> nKept = KeptSpanEnd(*m_pDoc, image, v, c);
    // The order as the span will hold it: two texts that become one raw value are equal.
    const uint32_t nRefusal = !nKept                         ? IDS_TEMP_OUT_OF_RANGE
                              : !(image.m_nSpanLow < *nKept) ? IDS_MAX_SPAN_ABOVE_MIN
                                                             : 0;
    if (nRefusal != 0) {
        reentry.Leave();
        RefuseSpanEnd(nRefusal, IDC_MAX_SPAN);
        return;
    }
    m_pDoc->SetSpanMaxTemp(image.m_nSpanLow, SpanEndRaw(image, c));
    m_pDoc->ReapplySpan();
}

void cDisplayControlDlg::ValidateMinSpan(float v)
{
    Reentry reentry(s_bValidateMinSpan);
    if (!reentry.Entered() || !HasValidImage())
        return;
    cIRKetra& image = *m_pImage;
    const float c = image.DisplayToCelsius(v);
    const std::optional<uint16_t> nKept = KeptSpanEnd(*m_pDoc, image, v, c);
    const uint32_t nRefusal = !nKept                          ? IDS_TEMP_OUT_OF_RANGE
                              : !(*nKept < image.m_nSpanHigh) ? IDS_MIN_SPAN_BELOW_MAX
                                                              : 0;
    if (nRefusal != 0) {
        reentry.Leave();
        RefuseSpanEnd(nRefusal, IDC_MIN_SPAN);
        return;
    }
    m_pDoc->SetSpanMinTemp(SpanEndRaw(image, c), image.m_nSpanHigh);
    m_pDoc->ReapplySpan();
}

void cDisplayControlDlg::RefuseSpanEnd(uint32_t nMessageID, int nFieldID)
{
    ShowRangeMessage(nMessageID, nFieldID);
    // The redraw timer then writes the span back into both fields.
    m_pDoc->SetSpan(m_pImage->m_nSpanLow, m_pImage->m_nSpanHigh);
}

// Ambient temperature

void cDisplayControlDlg::ShowAmbientRangeError()
{
    // The unit is known without an image, so the message is shown whenever the page has its model.
    if (m_pImage == nullptr)
        return;
    ShowRangeMessage(ByUnit(m_pImage->m_nUnits, IDS_REFLECTED_RANGE_C, IDS_REFLECTED_RANGE_F, IDS_REFLECTED_RANGE_K,
                            IDS_REFLECTED_OUT_OF_RANGE),
                     IDC_AMBIENT);
}

void cDisplayControlDlg::ValidateAmbient(float v)
{
    Reentry reentry(s_bValidateAmbient);
    if (!reentry.Entered() || !HasValidImage())
        return;
    cIRKetra& image = *m_pImage;
    const float c = image.DisplayToCelsius(v);
    if (!InRange(c, kAmbientLowestCelsius, kAmbientHighestCelsius)) {
        // The refused text stays, so leaving the field again says it again.
        ShowAmbientRangeError();
        return;
    }
    const uint16_t nRaw = CelsiusToRaw(c);
    if (nRaw == image.m_nReflectedTemp)
        return;
    m_pDoc->SetModifiedFlag(true);
    image.SetReflectedTemp(nRaw);
    GetAppServices()->m_nBackground = nRaw;
    UpdateData(true);
    m_pDoc->RefreshDisplays();
    m_pDoc->UpdateViewsQuiet();
    // The span fields show object temperatures, which depend on the reflected temperature.
    RefreshFields();
}

// Alarm thresholds

void cDisplayControlDlg::ShowAlarmRangeError()
{
    if (m_pImage == nullptr)
        return;
    ShowRangeMessage(
        ByUnit(m_pImage->m_nUnits, IDS_ALARM_RANGE_C, IDS_ALARM_RANGE_F, IDS_ALARM_RANGE_K, IDS_ALARM_OUT_OF_RANGE));
}

void cDisplayControlDlg::ShowDiffAlarmRangeError()
{
    if (m_pImage == nullptr)
        return;
    ShowRangeMessage(ByUnit(m_pImage->m_nUnits, IDS_DIFF_ALARM_RANGE_C, IDS_DIFF_ALARM_RANGE_F, IDS_DIFF_ALARM_RANGE_K,
                            IDS_DIFF_ALARM_OUT_OF_RANGE));
}

void cDisplayControlDlg::ValidateMaxAlarm(float v)
{
    if (m_pImage == nullptr)
        return;
    Reentry reentry(s_bValidateMaxAlarm);
    if (!reentry.Entered())
        return;
    // Tested at full width, so a value far outside is refused, however far.
    const int32_t nRaw = m_pImage->DisplayToRaw(v);
    if (!kThresholdRange.Holds(nRaw)) {
        ShowAlarmRangeError();
        RefreshFields();
        return;
    }
    m_pImage->SetMaxAlarm(static_cast<uint16_t>(nRaw));
    GetAppServices()->m_nMaxAlarm = nRaw;
    RefreshFields();
}

void cDisplayControlDlg::ValidateDiffAlarm(float v)
{
    if (m_pImage == nullptr)
        return;
    Reentry reentry(s_bValidateDiffAlarm);
    if (!reentry.Entered())
        return;
    // A difference of 0 to 100 K, typed in the display unit.
    const int32_t nRaw = m_pImage->DisplayToDiffThresholdRaw(v);
    if (!kThresholdRange.Holds(nRaw)) {
        ShowDiffAlarmRangeError();
        RefreshFields();
        return;
    }
    m_pImage->SetDiffAlarm(static_cast<uint16_t>(nRaw));
    GetAppServices()->m_nDiffAlarm = nRaw;
    RefreshFields();
}

// Temperature correction

void cDisplayControlDlg::ShowCorrectionRangeError()
{
    // Shown with or without an image: the focus goes back to the field, and without the message
    // nothing would say why.
    if (m_pImage == nullptr)
        return;
    ShowRangeMessage(ByUnit(m_pImage->m_nUnits, IDS_CORRECTION_RANGE_C, IDS_CORRECTION_RANGE_F, IDS_CORRECTION_RANGE_K,
                            IDS_CORRECTION_OUT_OF_RANGE),
                     IDC_TEMP_CORRECTION);
}

void cDisplayControlDlg::ValidateTempCorrection(float v)
{
    Reentry reentry(s_bValidateTempCorrection);
    if (!reentry.Entered() || m_pImage == nullptr)
        return;
    const int32_t nRaw = m_pImage->DisplayToRaw(v);
    if (!kCorrectionRange.Holds(nRaw)) {
        ShowCorrectionRangeError();
        return;
    }
    m_pImage->SetTempCorrection(static_cast<uint16_t>(nRaw));
    GetAppServices()->m_nTempCorrection = nRaw;
    RefreshFields();
    if (m_pDoc != nullptr) {
        m_pDoc->RefreshDisplays();
        m_pDoc->UpdateViewsQuiet();
    }
}

// Spin steps: one step is 10 raw units (1.0 K); the up arrow raises the value.

void cDisplayControlDlg::OnDeltaposAmbient(const NMUPDOWN& nm, int* pResult)
{
    *pResult = 0;
    if (!HasValidImage())
        return;
    Reentry reentry(s_bDeltaposAmbient);
    if (!reentry.Entered())
        return;
    cIRKetra& image = *m_pImage;
    GotoDlgCtrl(GetDlgItem(IDC_AMBIENT));
    const auto nNew = static_cast<uint16_t>(image.m_nReflectedTemp - 10 * nm.iDelta);
    if (kAmbientRange.Holds(nNew)) {
        image.SetReflectedTemp(nNew);
        GetAppServices()->m_nBackground = nNew;
    } else {
        ShowAmbientRangeError();
    }
    m_strAmbient = TempText(image.RawToDisplayTemp(image.m_nReflectedTemp, 2.0f, false));
    // The other fields get their kept copies back; a refused correction stays to be checked again.
    UpdateData(false);
    NoteWritten(kAmbient, m_strAmbient);
    m_pDoc->RefreshDisplays();
    m_pDoc->UpdateViewsQuiet();
    m_pDoc->SetModifiedFlag(true);
    RefreshSpanFields();
}

void cDisplayControlDlg::OnDeltaposCorrection(const NMUPDOWN& nm, int* pResult)
{
    *pResult = 0;
    if (!HasValidImage())
        return;
    Reentry reentry(s_bDeltaposCorrection);
    if (!reentry.Entered())
        return;
    cIRKetra& image = *m_pImage;
    GotoDlgCtrl(GetDlgItem(IDC_TEMP_CORRECTION));
    const auto nNew = static_cast<uint16_t>(image.m_nTempCorrection - 10 * nm.iDelta);
    if (kCorrectionRange.Holds(nNew)) {
        image.SetTempCorrection(nNew);
        GetAppServices()->m_nTempCorrection = nNew;
    } else {
        ShowCorrectionRangeError();
    }
    m_strTempCorrection = TempText(image.RawToDisplayTemp(image.m_nTempCorrection, 1.0f, false));
    // A refused ambient temperature stays to be checked again.
    UpdateData(false);
    NoteWritten(kTempCorrection, m_strTempCorrection);
    m_pDoc->RefreshDisplays();
    m_pDoc->UpdateViewsQuiet();
    m_pDoc->SetModifiedFlag(true);
    RefreshSpanFields();
}
