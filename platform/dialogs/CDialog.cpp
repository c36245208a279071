/*
 * Runs a template-built dialog on top of QDialog. Create builds the controls once, calls
 * OnInitDialog and then picks the default button and focus; DoModal does this before entering Qt's
 * modal loop. OnOK and OnCancel both finish through EndDialog, whose id becomes DoModal's result.
 */
#include "platform/dialogs/CDialog.h"

#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/FrameworkIds.h"

#include <QPushButton>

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
    // CustomizeWindowHint drops Qt's default title bar hints, so a template without a system menu
    // gets a title but no close button.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (dlgTemplate.bSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

} // namespace

CDialog::CDialog(const DlgTemplate& dlgTemplate, QWidget* pParent)
    : QDialog(OwnerOf(pParent), FlagsOf(dlgTemplate)), DialogHost(dlgTemplate)
{
    // The lambdas make virtual calls when the command arrives, so a derived class's override is
    // reached although the mapping is made in this constructor.
    MapCommand(IDOK, [this] { OnOK(); });
    MapCommand(IDCANCEL, [this] { OnCancel(); });
}

CDialog::~CDialog() = default;

bool CDialog::Create()
{
    if (m_bCreated)
        return true;
    // Set before OnInitDialog runs, so a nested Create returns at once instead of building the
    // controls twice.
    m_bCreated = true;
    BuildControls(this);
    const bool bResult = OnInitDialog();
    ChooseDefaultButton();
    return bResult;
}

int CDialog::DoModal()
{
    // The result is not used: the dialog runs even when OnInitDialog returns false.
    Create();
    return exec();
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

QPushButton* CDialog::GetDefaultButton() const
{
    auto usable = [](const QPushButton* p) { return p != nullptr && !p->isHidden() && p->isEnabled(); };
    const BuiltDialog& built = GetBuiltControls();
    if (usable(built.pTemplateDefault))
        return built.pTemplateDefault;
    for (QPushButton* pButton : built.pushButtons)
        if (usable(pButton))
            return pButton;
    return nullptr;
}

void CDialog::ChooseDefaultButton()
{
    QPushButton* pDefault = GetDefaultButton();
    const BuiltDialog& built = GetBuiltControls();
    // Going through the whole list also takes the mark from a former default button.
    for (QPushButton* pButton : built.pushButtons)
        pButton->setDefault(pButton == pDefault);
    // The first shown tab stop gets the focus, as the dialog manager gives it.
    for (QWidget* pControl : built.controls) {
        if (pControl->focusPolicy() != Qt::NoFocus && !pControl->isHidden() && pControl->isEnabled()) {
            pControl->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void CDialog::reject()
{
    // Going through the command instead of QDialog::reject lets an OnCancel override keep the
    // dialog open. EndDialog calls done, so this does not recurse.
    SendNotify(IDCANCEL, BN_CLICKED);
}

void CDialog::showEvent(QShowEvent* pEvent)
{
    QDialog::showEvent(pEvent);
    // Controls may have been hidden or disabled since Create, so the default button and the focus
    // are chosen again at each show event.
    ChooseDefaultButton();
}

} // namespace fw
