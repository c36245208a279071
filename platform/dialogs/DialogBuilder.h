// Builds the controls of a dialog template as widgets of a parent, at the pixel rectangles of the
// font's base units, in tab order, found by id.
#pragma once

#include "platform/dialogs/DialogTemplate.h"

#include <QList>
#include <map>

class QPushButton;
class QWidget;

namespace fw {

struct BuiltDialog {
    BaseUnits units{};
    std::map<int, QWidget*> byId;            // controls with an id
    QList<QWidget*> controls;                // every control, in template order
    QList<QPushButton*> pushButtons;         // in template order
    QPushButton* pTemplateDefault = nullptr; // the template's default button, if any
};

// Sets the parent's font and fixed size from the template, then makes the controls.
BuiltDialog BuildDialog(const DlgTemplate& dlgTemplate, QWidget* pParent);

} // namespace fw
