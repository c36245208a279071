#include "dialogs/cMessageDlg.h"

#include "platform/framework/FrameworkIds.h"
#include "res/AppServices.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"
#include "res/StringIds.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>

using namespace fw;

cMessageDlg::cMessageDlg(const QString& strText, const QString& strCaption, MsgButtons nButtonStyle, MsgIcon nIconStyle,
                         QWidget* pParent)
    : CDialog(res::kMessageBoxTemplate, pParent), m_strText(strText), m_strCaption(strCaption),
      m_nButtonStyle(nButtonStyle), m_nIconStyle(nIconStyle)
{
    for (const int nID : {IDOK, IDCANCEL, IDNO, IDYES})
        MapCommand(static_cast<uint32_t>(nID), [this, nID] { OnButton(nID); });
    // The template is compiled in, not loaded from the current resource source: no switch to the
    // program's own resources is needed to build it.
}

std::vector<int> cMessageDlg::ButtonsForStyle(MsgButtons nButtonStyle)
{
    switch (nButtonStyle) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    default: return {IDOK};
    }
}

cMessageDlg::IconKind cMessageDlg::IconForStyle(MsgIcon nIconStyle)
{
    switch (nIconStyle) {
    case MB_ICONINFORMATION: return IconKind::Information;
    case MB_ICONQUESTION: return IconKind::Question;
    case MB_ICONSTOP: return IconKind::Stop;
    default: return IconKind::Exclamation;
    }
}

void cMessageDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Control(dx, res::IDC_MESSAGE_ICON, m_pIconControl);
}

bool cMessageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    res::AppServices* pApp = res::GetAppServices();
    if (pApp->m_bUseLanguageDll)
        pApp->UseLanguageResources();

    SetWindowText(m_strCaption);
    SetDlgItemText(res::IDC_MESSAGE_TEXT, m_strText);
    FitTextLines();
    for (const int nID : ButtonsForStyle(m_nButtonStyle))
        if (QWidget* pButton = GetDlgItem(nID))
            pButton->show();

    QStyle::StandardPixmap pixmap = QStyle::SP_MessageBoxWarning;
    switch (IconForStyle(m_nIconStyle)) {
    case IconKind::Information: pixmap = QStyle::SP_MessageBoxInformation; break;
    case IconKind::Question: pixmap = QStyle::SP_MessageBoxQuestion; break;
    case IconKind::Stop: pixmap = QStyle::SP_MessageBoxCritical; break;
    case IconKind::Exclamation: break;
    }
    m_hIcon = style()->standardIcon(pixmap, nullptr, this);
    if (!m_hIcon.isNull() && m_pIconControl != nullptr) {
        m_pIconControl->setPixmap(m_hIcon.pixmap(32, 32));
        m_pIconControl->resize(32, 32); // an icon control sizes itself to its icon
    }

    // The captions of all four, shown or not.
    const std::pair<int, uint32_t> captions[] = {{IDOK, res::IDS_BUTTON_OK},
                                                 {IDCANCEL, res::IDS_BUTTON_CANCEL},
                                                 {IDYES, res::IDS_BUTTON_YES},
                                                 {IDNO, res::IDS_BUTTON_NO}};
    for (const auto& [nID, nString] : captions)
        SetDlgItemText(nID, pApp->LoadResString(nString));
    return true;
}

void cMessageDlg::FitTextLines()
{
    auto* pText = GetDlgItem<QLabel>(res::IDC_MESSAGE_TEXT);
    if (pText == nullptr || !m_strText.contains(QLatin1Char('\n')))
        return;
    // The control holds one line; the box grows downwards by what the lines need beyond it, the
    // buttons keep their places below the text. A line too long for the control is still cut at
    // its edge.
    const int nExtra = pText->sizeHint().height() - pText->height();
    if (nExtra <= 0)
        return;
    pText->resize(pText->width(), pText->height() + nExtra);
    for (const int nID : {IDYES, IDNO, IDOK, IDCANCEL})
        if (QWidget* pButton = GetDlgItem(nID))
            pButton->move(pButton->x(), pButton->y() + nExtra);
    setFixedSize(width(), height() + nExtra);
}

void cMessageDlg::OnButton(int nID)
{
    m_nResult = nID;
    OnOK(); // every button ends the box through the OK path
}
