/*
 * Turns a dialog template into child widgets of a given parent and returns them indexed for later
 * lookup. BuildDialog first fixes the parent's font, from which the units for every rectangle are
 * measured, then walks the items once in template order. MakeControl picks the widget for an item,
 * while the loop applies what depends on flags or on earlier items: geometry, state, tab order,
 * radio groups and the default button.
 */
#include "platform/dialogs/DialogBuilder.h"

#include "platform/dialogs/PathStatic.h"
#include "platform/dialogs/UpDownCtrl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace fw {

namespace {

QWidget* MakeControl(const DlgItem& item, QWidget* pParent)
{
    const QString text = QString::fromUtf8(item.text != nullptr ? item.text : "");
    switch (item.kind) {
    case DlgControl::Static:
    case DlgControl::StaticCenter:
    case DlgControl::StaticRight: {
        // Both branches must convert to QLabel*, so PathStatic has to stay a kind of label.
        auto* pLabel = (item.flags & DLG_PATHELLIPSIS) != 0 ? new PathStatic(text, pParent) : new QLabel(text, pParent);
        const Qt::Alignment horizontal = item.kind == DlgControl::StaticCenter  ? Qt::AlignHCenter
                                         : item.kind == DlgControl::StaticRight ? Qt::AlignRight
                                                                                : Qt::AlignLeft;
        pLabel->setAlignment(horizontal | Qt::AlignTop);
        // Without this, QLabel would guess the format and could render text that looks like
        // markup.
        pLabel->setTextFormat(Qt::PlainText);
        return pLabel;
    }
    case DlgControl::Icon: {
        auto* pLabel = new QLabel(pParent);
        pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return pLabel;
    }
    case DlgControl::Bitmap: {
        auto* pLabel = new QLabel(pParent);
        // For a bitmap item the text is the image's file name, not a caption.
        pLabel->setPixmap(QPixmap(text));
        return pLabel;
    }
    case DlgControl::EtchedLine: {
        auto* pFrame = new QFrame(pParent);
        pFrame->setFrameShape(QFrame::HLine);
        pFrame->setFrameShadow(QFrame::Sunken);
        return pFrame;
    }
    case DlgControl::GroupBox: return new QGroupBox(text, pParent);
    case DlgControl::Edit: {
        auto* pEdit = new QLineEdit(text, pParent);
        pEdit->setReadOnly((item.flags & DLG_READONLY) != 0);
        return pEdit;
    }
    case DlgControl::EditMultiLine: {
        auto* pEdit = new QPlainTextEdit(text, pParent);
        pEdit->setReadOnly((item.flags & DLG_READONLY) != 0);
        pEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
        pEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        pEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return pEdit;
    }
    case DlgControl::ComboDropList: return new QComboBox(pParent);
    case DlgControl::PushButton:
    case DlgControl::DefPushButton: return new QPushButton(text, pParent);
    case DlgControl::AutoRadio:
    case DlgControl::AutoCheck: {
        QAbstractButton* pButton = item.kind == DlgControl::AutoRadio
                                       ? static_cast<QAbstractButton*>(new QRadioButton(text, pParent))
                                       : new QCheckBox(text, pParent);
        // Right-to-left layout moves the indicator to the right of its text.
        if ((item.flags & DLG_LEFTTEXT) != 0)
            pButton->setLayoutDirection(Qt::RightToLeft);
        return pButton;
    }
    case DlgControl::UpDown: return new UpDownCtrl(pParent);
    }
    // Reached only by a kind without a case; the plain widget means the caller never gets null.
    return new QWidget(pParent);
}

} // namespace

BuiltDialog BuildDialog(const DlgTemplate& dlgTemplate, QWidget* pParent)
{
    BuiltDialog built;
    // The font must be set before the units are measured and before children are made, as they
    // inherit it and the combo box height below depends on it.
    pParent->setFont(DialogFont(dlgTemplate));
    built.units = BaseUnitsOf(pParent->font());
    pParent->setFixedSize(DluToPixels(0, 0, dlgTemplate.cx, dlgTemplate.cy, built.units).size());

    QButtonGroup* pRadioGroup = nullptr;
    QWidget* pPreviousTabStop = nullptr;
    for (const DlgItem& item : dlgTemplate.items) {
        QWidget* pControl = MakeControl(item, pParent);
        QRect rect = DluToPixels(item.x, item.y, item.cx, item.cy, built.units);
        if (item.kind == DlgControl::ComboDropList)
            rect.setHeight(pControl->sizeHint().height()); // the template height is the dropped list's
        else if (item.kind == DlgControl::Bitmap)
            rect.setSize(static_cast<QLabel*>(pControl)->pixmap().size());
        pControl->setGeometry(rect);
        pControl->setVisible((item.flags & DLG_VISIBLE) != 0);
        pControl->setEnabled((item.flags & DLG_DISABLED) == 0);
        if ((item.flags & DLG_TABSTOP) != 0) {
            pControl->setFocusPolicy(Qt::StrongFocus);
            // Links each tab stop to the one before it, so items without the flag are skipped in
            // the chain.
            if (pPreviousTabStop != nullptr)
                QWidget::setTabOrder(pPreviousTabStop, pControl);
            pPreviousTabStop = pControl;
        } else {
            pControl->setFocusPolicy(Qt::NoFocus);
        }
        if (item.kind == DlgControl::AutoRadio) {
            // A radio button opens a new group if none is open or it carries the group flag:
            // flagged A, B, flagged C, D gives {A, B} and {C, D}. Another kind of control closes
            // the group only if flagged.
            if (pRadioGroup == nullptr || (item.flags & DLG_GROUP) != 0)
                pRadioGroup = new QButtonGroup(pParent);
            pRadioGroup->addButton(static_cast<QRadioButton*>(pControl));
        } else if ((item.flags & DLG_GROUP) != 0) {
            pRadioGroup = nullptr;
        }
        if (auto* pButton = qobject_cast<QPushButton*>(pControl)) {
            // An auto-default button in a QDialog becomes the one Enter presses while it has the
            // focus.
            pButton->setAutoDefault(true);
            built.pushButtons.append(pButton);
            // If several items are marked as default, the first one wins.
            if (item.kind == DlgControl::DefPushButton && built.pTemplateDefault == nullptr)
                built.pTemplateDefault = pButton;
        }
        // emplace keeps the first control of a repeated id; later ones, like those with
        // IDC_STATIC, are found only through the controls list.
        if (item.id != IDC_STATIC)
            built.byId.emplace(item.id, pControl);
        built.controls.append(pControl);
    }
    return built;
}

} // namespace fw
