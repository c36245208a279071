/*
 * Data flows one way here, from the document and its image through formatted strings into the
 * controls. SetDocument must come before the dialog is shown, since OnInitDialog calls FillFields
 * once and later changes to the image are not followed. FillFields builds the member strings, and
 * UpdateData(false) hands them to DoDataExchange, which pairs each with its control. The
 * constructor and the destructor frame this with a switch of the current resource source.
 */
#include "dialogs/cPropertiesDlg.h"

#include "document/CKetrasPCDoc.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/os/FileNames.h"
#include "platform/resources/ResourceLibrary.h"
#include "platform/resources/ResourceSource.h"
#include "platform/text/COleDateTime.h"
#include "platform/text/CheckedFormat.h"
#include "res/AppServices.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"

namespace {

// The labels and their strings.
constexpr std::pair<int, uint32_t> kLabels[] = {
    {res::IDC_PROP_AMBIENT_LABEL, res::IDS_LABEL_AMBIENT},
    {res::IDC_PROP_EMISSIVITY_LABEL, res::IDS_LABEL_EMISSIVITY},
    {res::IDC_PROP_SPAN_LABEL, res::IDS_LABEL_TEMP_SPAN},
    {res::IDC_PROP_PALETTE_LABEL, res::IDS_LABEL_COLOUR_PALETTE},
    {res::IDC_PROP_FILENAME_LABEL, res::IDS_LABEL_FILENAME},
    {res::IDC_PROP_CAPTURE_TIME_LABEL, res::IDS_LABEL_CAPTURE_TIME},
    {res::IDC_PROP_CAPTURE_DATE_LABEL, res::IDS_LABEL_CAPTURE_DATE},
    {res::IDC_PROP_MODIFIED_TIME_LABEL, res::IDS_LABEL_MODIFIED_TIME},
    {res::IDC_PROP_MODIFIED_DATE_LABEL, res::IDS_LABEL_MODIFIED_DATE},
    {res::IDC_PROP_COMMENT_LABEL, res::IDS_LABEL_COMMENTS},
};

// A stored time as the framework's date-time value; a year before 2000 counts as 2000.
fw::COleDateTime DateTimeOf(const S_RecordTime& time)
{
    // A stored year of 1999 becomes 2000, while 2021 passes unchanged; month, day and time are
    // handed over as stored.
    fw::COleDateTime value;
    value.SetDateTime(std::max<int>(time.year, 2000), time.month, time.day, time.hour, time.minute, time.second);
    return value;
}

// "--" for a time of 00:00:00 and for a date stored as all zeros, else as the user's locale shows it.
void FormatTime(const S_RecordTime& time, QString& strTime, QString& strDate)
{
    const fw::COleDateTime value = DateTimeOf(time);
    // The two tests are independent: 00:00:00 on 5 March 2021 gives "--" for the time and a
    // formatted date. They read the stored fields, not the converted value, because DateTimeOf has
    // already raised a zero year to 2000.
    const bool bNoTime = time.hour == 0 && time.minute == 0 && time.second == 0;
    const bool bNoDate = time.day == 0 && time.month == 0 && time.year == 0;
    strTime = bNoTime ? QStringLiteral("--") : value.Format(fw::COleDateTime::VAR_TIMEVALUEONLY);
    strDate = bNoDate ? QStringLiteral("--") : value.Format(fw::COleDateTime::VAR_DATEVALUEONLY);
}

} // namespace

cPropertiesDlg::cPropertiesDlg(QWidget* pParent) : fw::CDialog(res::kPropertiesTemplate, pParent)
{
    MapCommand(fw::IDCANCEL, &cPropertiesDlg::OnCancelButton);
    res::AppServices* pApp = res::GetAppServices();
    if (pApp->m_bUseLanguageDll)
        pApp->UseExeResources(); // the template is the program's own
}

cPropertiesDlg::~cPropertiesDlg()
{
    // The library was current before the dialog; it is again after it.
    const res::AppServices* pApp = res::GetAppServices();
    // The handle is tested as well as the flag because it is dereferenced to reach the library's
    // resources.
    if (pApp->m_bUseLanguageDll && pApp->m_hLanguageDll)
        fw::SetResourceHandle(&pApp->m_hLanguageDll->Resources());
}

// The image pointer refers to a member of the document, so the document must outlive its use here.
// A null document leaves the old image pointer in place; FillFields tests the document too and so
// does not read it. Nothing is redrawn: with the dialog already open, FillFields has to be called
// afterwards.
void cPropertiesDlg::SetDocument(CKetrasPCDoc* pDoc)
{
    m_pDoc = pDoc;
    if (pDoc != nullptr)
        m_pImage = &pDoc->m_Image;
}

void cPropertiesDlg::DoDataExchange(fw::CDataExchange& dx)
{
    fw::DDX_Text(dx, res::IDC_PROP_AMBIENT, m_strAmbient);
    fw::DDX_Text(dx, res::IDC_PROP_EMISSIVITY, m_strEmissivity);
    fw::DDX_Text(dx, res::IDC_PROP_SPAN, m_strSpan);
    fw::DDX_Text(dx, res::IDC_PROP_PALETTE, m_strPalette);
    fw::DDX_Text(dx, res::IDC_PROP_FILENAME, m_strFileName);
    fw::DDX_Text(dx, res::IDC_PROP_CAPTURE_TIME, m_strCaptureTime);
    fw::DDX_Text(dx, res::IDC_PROP_CAPTURE_DATE, m_strCaptureDate);
    fw::DDX_Text(dx, res::IDC_PROP_COMMENT, m_strComment);
    fw::DDX_Text(dx, res::IDC_PROP_MODIFIED_TIME, m_strModifiedTime);
    fw::DDX_Text(dx, res::IDC_PROP_MODIFIED_DATE, m_strModifiedDate);
}

bool cPropertiesDlg::OnInitDialog()
{
    // The base class goes first because FillFields gives up while the controls are not built.
    fw::CDialog::OnInitDialog();
    res::AppServices* pApp = res::GetAppServices();
    // The program's own resources are selected again right before the caption and labels are
    // loaded, so these do not come from the language library.
    if (pApp->m_bUseLanguageDll)
        pApp->UseExeResources();
    SetWindowText(pApp->LoadResString(res::IDS_PROPERTIES_TITLE));
    for (const auto& [nLabel, nString] : kLabels)
        SetDlgItemText(nLabel, pApp->LoadResString(nString));
    FillFields();
    return true;
}

void cPropertiesDlg::FillFields()
{
    const res::AppServices* pApp = res::GetAppServices();
    if (!AreControlsBuilt() || m_pDoc == nullptr || m_pImage == nullptr)
        return;
    const cIRKetra& image = *m_pImage;
    const QString strUnit = QString::fromStdString(image.m_strUnitText);

    // The reflected temperature with the correction added, unlike the Settings page's field.
    m_strAmbient = fw::FormatChecked(QStringLiteral("%0.01f %s"), {},
                                     {image.RawToDisplayTemp(image.m_nReflectedTemp, 2.0f, true), strUnit});
    // Emissivity is held in hundredths: a stored 95 is shown as 0.95. The divisor is a double,
    // since an integer division would give 0.
    m_strEmissivity = fw::FormatChecked(QStringLiteral("%0.02f"), {}, {image.m_nEmissivity / 100.0});
    m_strSpan = pApp->FormatResString(res::IDS_SPAN_RANGE_FORMAT,
                                      {image.RawToDisplayTemp(image.m_nSpanLow, 2.0f, true), strUnit,
                                       image.RawToDisplayTemp(image.m_nSpanHigh, 2.0f, true), strUnit});
    m_strPalette = CKetrasPCDoc::GetColourMapName(image.m_nPalette);
    m_strFileName = fw::ReadableFileName(m_pDoc->m_strImagePath);
    FormatTime(image.m_CaptureTime, m_strCaptureTime, m_strCaptureDate);
    FormatTime(image.m_SaveTime, m_strModifiedTime, m_strModifiedDate);
    // The limit applies after the conversion from UTF-8, so it counts QString's UTF-16 units and
    // not bytes.
    m_strComment = QString::fromStdString(image.m_szComment).left(static_cast<qsizetype>(cIRKetra::kCommentLength));
    // Until this call only the member strings have changed; false selects the direction from
    // members to controls.
    UpdateData(false);
}

void cPropertiesDlg::OnCancelButton()
{
    OnCancel();
}
