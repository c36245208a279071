// The update state of one QAction: a menu item or a toolbar button of a command.
#pragma once

#include "platform/framework/CCmdUI.h"

class QAction;

namespace fw {

// The command id a QAction of the menus and toolbars carries; 0 for none.
uint32_t CommandIdOf(const QAction* pAction);
void SetCommandId(QAction* pAction, uint32_t nID);

class ActionCmdUI : public CCmdUI {
public:
    explicit ActionCmdUI(QAction* pAction);
    void Apply() override;

private:
    QAction* m_pAction;
};

} // namespace fw
