// What dialogs and property pages share: the controls of their template (the template held by value)
// found by id; the notifications of the controls routed to handlers by id and code; the data exchange
// between controls and members.
#pragma once

#include "platform/dialogs/DataExchange.h"
#include "platform/dialogs/DialogBuilder.h"
#include "platform/dialogs/DialogNotify.h"
#include "platform/framework/CCmdTarget.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class QObject;
class QWidget;

namespace fw {

class DialogHost : public CCmdTarget {
public:
    explicit DialogHost(const DlgTemplate& dlgTemplate);
    ~DialogHost() override;

    // After the controls are built. The base writes the members into the controls.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange& /*dx*/) {}
    // False when an exchange failed; then the members or controls after the failing one are as
    // they were, and a dialog stays open.
    bool UpdateData(bool bSaveAndValidate = true);

    // Controls by id; null when the template has none (or not of this type).
    QWidget* GetDlgItem(int nID) const;
    template <class T>
    T* GetDlgItem(int nID) const
    {
        return qobject_cast<T*>(GetDlgItem(nID));
    }
    // The text of an edit, label, button or combo box, the title of a group box; empty when there is
    // no control nID.
    QString GetDlgItemText(int nID) const;
    // Sets that text; an edit's as the program writes it (no change notification), a drop-down list's
    // by choosing the item with this text, never a window title.
    void SetDlgItemText(int nID, const QString& text);
    // The focus to this control, as the dialog manager's next-control does. An edit of the dialog that
    // loses the focus by it reports that at once, before this returns.
    void GotoDlgCtrl(QWidget* pControl);

    // Routes a control's notification to its handler; a click without one runs the command of the
    // same id. False when nothing handled it.
    bool SendNotify(int nID, int nCode);
    // Routes an up-down control's step; the handler's result, 0 when there is none.
    int SendDeltaPos(int nID, int iDelta);

    // While one is held, an edit that loses the focus does not report it, neither then nor later:
    // a message the dialog shows takes the focus, and so do the dialog's own focus changes.
    class KillFocusBlock {
    public:
        explicit KillFocusBlock(DialogHost& host) : m_Host(host) { ++m_Host.m_nKillFocusBlocks; }
        ~KillFocusBlock() { --m_Host.m_nKillFocusBlocks; }
        KillFocusBlock(const KillFocusBlock&) = delete;
        KillFocusBlock& operator=(const KillFocusBlock&) = delete;

    private:
        DialogHost& m_Host;
    };
    bool IsKillFocusBlocked() const { return m_nKillFocusBlocks > 0; }

    const DlgTemplate& GetTemplate() const { return m_Template; }
    BaseUnits GetBaseUnits() const { return m_Built.units; }
    const BuiltDialog& GetBuiltControls() const { return m_Built; }
    bool AreControlsBuilt() const { return m_pHost != nullptr; }

protected:
    void MapNotify(int nID, int nCode, std::function<void()> handler);
    template <class T>
    void MapNotify(int nID, int nCode, void (T::*fn)())
    {
        T* self = static_cast<T*>(this);
        MapNotify(nID, nCode, [self, fn] { (self->*fn)(); });
    }
    // An up-down control's step: the handler sets the result (0 lets the control step).
    void MapDeltaPos(int nID, std::function<void(const NMUPDOWN&, int*)> handler);
    template <class T>
    void MapDeltaPos(int nID, void (T::*fn)(const NMUPDOWN&, int*))
    {
        T* self = static_cast<T*>(this);
        MapDeltaPos(nID, [self, fn](const NMUPDOWN& nm, int* pResult) { (self->*fn)(nm, pResult); });
    }

    // Titles the host widget with the template's caption, makes the template's controls on it and
    // connects their notifications. Lost focus
    // is reported after the focus has moved (posted), and not when it went to a menu or a popup.
    void BuildControls(QWidget* pHost);

private:
    void ConnectNotifications();
    void PostKillFocus(int nID);

    DlgTemplate m_Template;
    std::vector<DlgItem> m_Items; // the template's items; m_Template views them
    QWidget* m_pHost = nullptr;
    BuiltDialog m_Built;
    std::map<std::pair<int, int>, std::function<void()>> m_Notify;
    std::map<int, std::function<void(const NMUPDOWN&, int*)>> m_DeltaPos;
    int m_nKillFocusBlocks = 0;
    std::set<int> m_PendingKillFocus; // edits whose lost focus is posted and not yet reported
    QObject* m_pFocusFilter = nullptr;
    std::shared_ptr<DialogHost*> m_pSelf; // posted notifications find the host through it, or nothing
};

} // namespace fw
