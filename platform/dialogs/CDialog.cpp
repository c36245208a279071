#include "platform/dialogs/CDialog.h"

#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/FrameworkIds.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace fw {

namespace {

QWidget* OwnerOf(QWidget* pParent)
{
    if (pParent != nullptr)
        return pParent;
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr ? pApp->m_pMainWnd : nullptr;
}

Qt::WindowFlags FlagsOf(const DlgTemplate& dlgTemplate)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (dlgTemplate.bSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

} // namespace

CDialog::CDialog(const DlgTemplate& dlgTemplate, QWidget* pParent)
    : QDialog(OwnerOf(pParent), FlagsOf(dlgTemplate)), m_Template(dlgTemplate)
{
    MapCommand(IDOK, [this] { OnOK(); });
    MapCommand(IDCANCEL, [this] { OnCancel(); });
}

CDialog::~CDialog() = default;

bool CDialog::Create()
{
    if (m_bCreated)
        return true;
    m_bCreated = true;
    setWindowTitle(QString::fromUtf8(m_Template.caption != nullptr ? m_Template.caption : ""));
    m_Built = BuildDialog(m_Template, this);
    for (QPushButton* pButton : m_Built.pushButtons) {
        const auto it = std::find_if(m_Built.byId.begin(), m_Built.byId.end(),
                                     [pButton](const auto& entry) { return entry.second == pButton; });
        if (it != m_Built.byId.end())
            connect(pButton, &QPushButton::clicked, this, [this, nID = it->first] { OnControlCommand(nID); });
    }
    const bool bResult = OnInitDialog();
    ChooseDefaultButton();
    return bResult;
}

int CDialog::DoModal()
{
    Create();
    return exec();
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

bool CDialog::UpdateData(bool bSaveAndValidate)
{
    DoDataExchange(bSaveAndValidate);
    return true;
}

void CDialog::OnOK()
{
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int nResult)
{
    done(nResult);
}

QWidget* CDialog::GetDlgItem(int nID) const
{
    const auto it = m_Built.byId.find(nID);
    return it != m_Built.byId.end() ? it->second : nullptr;
}

void CDialog::SetDlgItemText(int nID, const QString& text)
{
    QWidget* pControl = GetDlgItem(nID);
    if (pControl == nullptr)
        return;
    if (auto* pEdit = qobject_cast<QPlainTextEdit*>(pControl))
        pEdit->setPlainText(text);
    else if (!pControl->setProperty("text", text))
        pControl->setWindowTitle(text);
}

QString CDialog::GetDlgItemText(int nID) const
{
    const QWidget* pControl = GetDlgItem(nID);
    if (pControl == nullptr)
        return {};
    if (const auto* pEdit = qobject_cast<const QPlainTextEdit*>(pControl))
        return pEdit->toPlainText();
    const QVariant text = pControl->property("text");
    return text.isValid() ? text.toString() : pControl->windowTitle();
}

QPushButton* CDialog::GetDefaultButton() const
{
    auto usable = [](const QPushButton* p) { return p != nullptr && !p->isHidden() && p->isEnabled(); };
    if (usable(m_Built.pTemplateDefault))
        return m_Built.pTemplateDefault;
    for (QPushButton* pButton : m_Built.pushButtons)
        if (usable(pButton))
            return pButton;
    return nullptr;
}

void CDialog::ChooseDefaultButton()
{
    QPushButton* pDefault = GetDefaultButton();
    for (QPushButton* pButton : m_Built.pushButtons)
        pButton->setDefault(pButton == pDefault);
    // The first shown tab stop gets the focus, as the dialog manager gives it.
    for (QWidget* pControl : m_Built.controls) {
        if (pControl->focusPolicy() != Qt::NoFocus && !pControl->isHidden() && pControl->isEnabled()) {
            pControl->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void CDialog::reject()
{
    OnControlCommand(IDCANCEL);
}

void CDialog::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    ChooseDefaultButton();
}

void CDialog::OnControlCommand(int nID)
{
    DispatchCommand(static_cast<uint32_t>(nID));
}

} // namespace fw
