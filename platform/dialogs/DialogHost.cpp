#include "platform/dialogs/DialogHost.h"

#include "platform/dialogs/EditText.h"
#include "platform/dialogs/UpDownCtrl.h"
#include "platform/framework/UserException.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QObject>
#include <QPlainTextEdit>

namespace fw {

namespace {

// Turns an edit's lost focus into EN_KILLFOCUS, except when the focus went to a menu or a popup
// (the system keeps the focus in the edit then).
class FocusOutFilter : public QObject {
public:
    FocusOutFilter(QObject* pParent, std::function<void(QObject*)> onFocusOut)
        : QObject(pParent), m_OnFocusOut(std::move(onFocusOut))
    {}

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        // The handler is tested because the host's destructor empties it while the filter may
        // still receive events.
        if (pEvent->type() == QEvent::FocusOut && m_OnFocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(pEvent)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason)
                m_OnFocusOut(pWatched);
        }
        // The filter only observes; the edit must still process its own loss of focus.
        return false;
    }

    std::function<void(QObject*)> m_OnFocusOut;
};

} // namespace

DialogHost::DialogHost(const DlgTemplate& dlgTemplate)
    : m_Template(dlgTemplate), m_Items(dlgTemplate.items.begin(), dlgTemplate.items.end()),
      m_pSelf(std::make_shared<DialogHost*>(this))
{
    // The copied span still views the caller's array, so it is pointed at the host's own items.
    // The caption, font and item strings are copied as pointers only and must outlive their use
    // here.
    m_Template.items = m_Items;
}

DialogHost::~DialogHost()
{
    // Nothing reaches this object any more: not the focus changes of the controls' teardown, not a
    // notification still posted.
    *m_pSelf = nullptr;
    if (auto* pFilter = static_cast<FocusOutFilter*>(m_pFocusFilter))
        pFilter->m_OnFocusOut = nullptr;
}

bool DialogHost::OnInitDialog()
{
    UpdateData(false);
    return true;
}

bool DialogHost::UpdateData(bool bSaveAndValidate)
{
    CDataExchange dx(*this, bSaveAndValidate);
    // Only UserException counts as a failed exchange; an exception of another type passes on to
    // the caller.
    try {
        DoDataExchange(dx);
    } catch (const UserException&) {
        return false;
    }
    return true;
}

QWidget* DialogHost::GetDlgItem(int nID) const
{
    const auto it = m_Built.byId.find(nID);
    return it != m_Built.byId.end() ? it->second : nullptr;
}

QString DialogHost::GetDlgItemText(int nID) const
{
    QWidget* pControl = GetDlgItem(nID);
    if (auto* pEdit = qobject_cast<QLineEdit*>(pControl))
        return pEdit->text();
    if (auto* pNotes = qobject_cast<QPlainTextEdit*>(pControl))
        return pNotes->toPlainText();
    if (auto* pCombo = qobject_cast<QComboBox*>(pControl))
        return pCombo->currentText();
    if (auto* pGroup = qobject_cast<QGroupBox*>(pControl))
        return pGroup->title();
    if (auto* pButton = qobject_cast<QAbstractButton*>(pControl))
        return pButton->text();
    // A PathStatic is a QLabel too and gives its whole path here, not the shortened form it
    // paints.
    if (auto* pLabel = qobject_cast<QLabel*>(pControl))
        return pLabel->text();
    return {};
}

void DialogHost::SetDlgItemText(int nID, const QString& text)
{
    QWidget* pControl = GetDlgItem(nID);
    if (auto* pEdit = qobject_cast<QLineEdit*>(pControl)) {
        SetEditText(pEdit, text);
    } else if (auto* pNotes = qobject_cast<QPlainTextEdit*>(pControl)) {
        pNotes->setPlainText(text);
    } else if (auto* pCombo = qobject_cast<QComboBox*>(pControl)) {
        // For a drop-down list, a text that matches no item gives index -1, which clears the
        // selection.
        if (pCombo->isEditable())
            pCombo->setEditText(text);
        else
            pCombo->setCurrentIndex(pCombo->findText(text, Qt::MatchExactly));
    } else if (auto* pGroup = qobject_cast<QGroupBox*>(pControl)) {
        pGroup->setTitle(text);
    } else if (auto* pButton = qobject_cast<QAbstractButton*>(pControl)) {
        pButton->setText(text);
    } else if (auto* pLabel = qobject_cast<QLabel*>(pControl)) {
        pLabel->setText(text);
    }
}

void DialogHost::GotoDlgCtrl(QWidget* pControl)
{
    if (pControl == nullptr)
        return;
    // Must be read before setFocus, after which the application names the new control.
    QWidget* pPrevious = QApplication::focusWidget();
    // When the focus moves, the old edit gets its focus-out event inside this call, so
    // PostKillFocus has already marked it pending when the loop below looks.
    pControl->setFocus(Qt::OtherFocusReason);
    if (auto* pEdit = qobject_cast<QLineEdit*>(pControl))
        pEdit->selectAll();
    // The dialog's own focus change is not a focus change of the toolkit: the edit it took the focus
    // from reports at once, before what the caller does next (rewriting that edit, for one).
    for (const auto& [nID, pWidget] : m_Built.byId) {
        if (pWidget == pPrevious && pWidget != pControl && m_PendingKillFocus.erase(nID) != 0) {
            SendNotify(nID, EN_KILLFOCUS);
            break;
        }
    }
}

void DialogHost::MapNotify(int nID, int nCode, std::function<void()> handler)
{
    m_Notify[{nID, nCode}] = std::move(handler);
}

void DialogHost::MapDeltaPos(int nID, std::function<void(const NMUPDOWN&, int*)> handler)
{
    m_DeltaPos[nID] = std::move(handler);
}

bool DialogHost::SendNotify(int nID, int nCode)
{
    const auto it = m_Notify.find({nID, nCode});
    // A mapped handler takes the click for itself: DispatchCommand is then not tried for that id.
    if (it != m_Notify.end()) {
        it->second();
        return true;
    }
    // A click is also the command of the button's id (OK, Cancel).
    return nCode == BN_CLICKED && DispatchCommand(static_cast<uint32_t>(nID));
}

int DialogHost::SendDeltaPos(int nID, int iDelta)
{
    const auto it = m_DeltaPos.find(nID);
    if (it == m_DeltaPos.end())
        return 0;
    NMUPDOWN nm;
    nm.iDelta = iDelta;
    int nResult = 0;
    it->second(nm, &nResult);
    return nResult;
}

void DialogHost::BuildControls(QWidget* pHost)
{
    pHost->setWindowTitle(QString::fromUtf8(m_Template.caption != nullptr ? m_Template.caption : ""));
    // Set before ConnectNotifications, which uses it as the context of the connections and the
    // parent of the focus filter.
    m_pHost = pHost;
    m_Built = BuildDialog(m_Template, pHost);
    ConnectNotifications();
}

void DialogHost::PostKillFocus(int nID)
{
    // Checked now and again when the queued call runs, so a block that begins in between also
    // silences the report.
    if (IsKillFocusBlocked())
        return;
    // An edit that loses the focus twice before the queue runs has one mark but two queued calls;
    // the first erases the mark and reports, the second finds none and returns.
    m_PendingKillFocus.insert(nID);
    // After the focus change is complete, so that a message box or a focus change of the handler
    // does not run inside it.
    std::weak_ptr<DialogHost*> self = m_pSelf;
    // The queued call holds only a weak pointer, so it neither keeps the host record alive nor
    // touches a destroyed host.
    QMetaObject::invokeMethod(
        m_pHost,
        [self, nID] {
            const auto pSelf = self.lock();
            if (!pSelf || *pSelf == nullptr || (*pSelf)->m_PendingKillFocus.erase(nID) == 0)
                return;
            // The mark is already erased here, so a blocked report is dropped rather than delayed.
            if (!(*pSelf)->IsKillFocusBlocked())
                (*pSelf)->SendNotify(nID, EN_KILLFOCUS);
        },
        Qt::QueuedConnection);
}

void DialogHost::ConnectNotifications()
{
    // Only single-line edits enter this map; multi-line ones send neither EN_CHANGE nor
    // EN_KILLFOCUS.
    std::map<QObject*, int> editIds;
    for (const auto& [nID, pControl] : m_Built.byId) {
        const int id = nID;
        if (auto* pEdit = qobject_cast<QLineEdit*>(pControl)) {
            QObject::connect(pEdit, &QLineEdit::textEdited, m_pHost, [this, id] { SendNotify(id, EN_CHANGE); });
            editIds.emplace(pEdit, id);
        } else if (auto* pCombo = qobject_cast<QComboBox*>(pControl)) {
            // activated follows the user's choice only, so choosing an item through SetDlgItemText
            // sends no CBN_SELCHANGE.
            QObject::connect(pCombo, &QComboBox::activated, m_pHost, [this, id] { SendNotify(id, CBN_SELCHANGE); });
        } else if (auto* pButton = qobject_cast<QAbstractButton*>(pControl)) {
            QObject::connect(pButton, &QAbstractButton::clicked, m_pHost, [this, id] { SendNotify(id, BN_CLICKED); });
        } else if (auto* pUpDown = dynamic_cast<UpDownCtrl*>(pControl)) {
            pUpDown->SetDeltaPosHandler([this, id](int iDelta) { SendDeltaPos(id, iDelta); });
        }
    }
    if (editIds.empty())
        return;
    // The map is captured by copy because the filter goes on using it after this function returns.
    auto* pFilter = new FocusOutFilter(m_pHost, [this, editIds](QObject* pEdit) {
        const auto it = editIds.find(pEdit);
        if (it != editIds.end())
            PostKillFocus(it->second);
    });
    m_pFocusFilter = pFilter;
    for (const auto& entry : editIds)
        entry.first->installEventFilter(pFilter);
}

} // namespace fw
