/*
 * Keeps a command id on a QAction as a dynamic property and copies the state an update handler
 * left in the base class onto that action.
 */
#include "platform/framework/ActionCmdUI.h"

#include <QAction>

namespace fw {

namespace {
constexpr const char* kCommandProperty = "fwCommandId";
}

uint32_t CommandIdOf(const QAction* pAction)
{
    return pAction != nullptr ? pAction->property(kCommandProperty).toUInt() : 0;
}

void SetCommandId(QAction* pAction, uint32_t nID)
{
    pAction->setProperty(kCommandProperty, nID);
}

ActionCmdUI::ActionCmdUI(QAction* pAction) : CCmdUI(CommandIdOf(pAction)), m_pAction(pAction) {}

void ActionCmdUI::Apply()
{
    m_pAction->setEnabled(m_bEnabled);
    if (m_nCheck) {
        m_pAction->setCheckable(true);
        m_pAction->setChecked(*m_nCheck != 0);
    } else if (m_pAction->isCheckable()) {
        // No check was set this time, so an older mark is removed; the action stays checkable.
        m_pAction->setChecked(false);
    }
    if (m_strText)
        m_pAction->setText(*m_strText);
}

} // namespace fw
