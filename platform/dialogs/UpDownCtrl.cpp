#include "platform/dialogs/UpDownCtrl.h"

#include "platform/gdi/Geometry.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <utility>

namespace fw {

UpDownCtrl::UpDownCtrl(QWidget* pParent) : QWidget(pParent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    m_Elapsed.start();
    // The press time and the held time must come from the same clock, so a clock set in the middle
    // of a press would give wrong step sizes.
    m_Clock = [this] { return m_Elapsed.elapsed(); };
    connect(&m_Repeat, &QTimer::timeout, this, [this] { OnRepeat(); });
}

QSize UpDownCtrl::sizeHint() const
{
    return {16, 20};
}

UpDownCtrl::Part UpDownCtrl::PartAt(const QPoint& pos) const
{
    if (!rect().contains(pos))
        return Part::None;
    // With a height of 21 the split is at 10: y from 0 to 9 is Up and from 10 to 20 is Down, the
    // same halves paintEvent draws.
    return pos.y() < height() / 2 ? Part::Up : Part::Down;
}

void UpDownCtrl::paintEvent(QPaintEvent*)
{
    // Two buttons one above the other, each with its arrow; the pressed one sunken, the one under
    // the pointer hot.
    QPainter painter(this);
    const int nUpHeight = height() / 2;
    const std::pair<Part, QRect> halves[] = {{Part::Up, ToQRect({0, 0, width(), nUpHeight})},
                                             {Part::Down, ToQRect({0, nUpHeight, width(), height()})}};
    for (const auto& [part, rect] : halves) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = rect;
        button.state &= ~QStyle::State_MouseOver;
        if (m_Part == part)
            button.state |= QStyle::State_Sunken;
        else
            button.state |= QStyle::State_Raised;
        if (m_HotPart == part && isEnabled())
            button.state |= QStyle::State_MouseOver;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);
        QStyleOption arrow = button;
        const int nInset = std::max(1, std::min(rect.width(), rect.height()) / 5);
        arrow.rect = rect.adjusted(nInset, nInset, -nInset, -nInset);
        if (m_Part == part)
            arrow.rect.translate(1, 1);
        style()->drawPrimitive(part == Part::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &arrow,
                               &painter, this);
    }
}

void UpDownCtrl::Step()
{
    const qint64 nHeld = m_Clock() - m_nPressedAt;
    // Held for 1999 ms the step is 1, from 2000 ms it is 5 and from 5000 ms it is 20.
    const int nSize = nHeld >= kStep20AfterMs ? 20 : nHeld >= kStep5AfterMs ? 5 : 1;
    if (m_DeltaPos)
        m_DeltaPos(m_Part == Part::Up ? -nSize : nSize);
}

bool UpDownCtrl::InputTakenAway() const
{
    QWidget* pModal = QApplication::activeModalWidget();
    // A modal dialog that holds this control does not count, so the control also repeats inside
    // one.
    if (pModal != nullptr && pModal != window())
        return true;
    return (QGuiApplication::mouseButtons() & Qt::LeftButton) == 0;
}

void UpDownCtrl::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton || !isEnabled())
        return;
    const Part part = PartAt(pEvent->position().toPoint());
    if (part == Part::None)
        return;
    m_Part = part;
    m_nPressedAt = m_Clock();
    update();
    Step();
    // The step may have shown a modal message, which took the button's release for itself.
    if (m_Part != Part::None && InputTakenAway()) {
        StopRepeat();
        return;
    }
    // Hiding or disabling the control during the step has cleared m_Part, and the timer must not
    // start for a press that is over.
    if (m_Part != Part::None)
        m_Repeat.start(kFirstRepeatMs);
}

void UpDownCtrl::OnRepeat()
{
    if (m_Part == Part::None)
        return;
    if (InputTakenAway()) {
        StopRepeat();
        return;
    }
    // Restarted before the step, so that a StopRepeat from inside the handler also cancels the
    // next timeout. The restart also replaces the first wait of 500 ms by 100 ms.
    m_Repeat.start(kRepeatMs);
    Step();
    if (m_Part != Part::None && InputTakenAway())
        StopRepeat();
}

void UpDownCtrl::StopRepeat()
{
    m_Repeat.stop();
    if (m_Part != Part::None) {
        m_Part = Part::None;
        update();
    }
}

void UpDownCtrl::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        StopRepeat();
}

void UpDownCtrl::mouseMoveEvent(QMouseEvent* pEvent)
{
    const Part hot = PartAt(pEvent->position().toPoint());
    if (hot != m_HotPart) {
        m_HotPart = hot;
        update();
    }
}

void UpDownCtrl::leaveEvent(QEvent*)
{
    m_HotPart = Part::None;
    update();
}

void UpDownCtrl::wheelEvent(QWheelEvent* pEvent)
{
    // The control does not step on the wheel.
    pEvent->ignore();
}

void UpDownCtrl::hideEvent(QHideEvent*)
{
    StopRepeat();
}

void UpDownCtrl::changeEvent(QEvent* pEvent)
{
    // After losing the activation or being disabled, the control may not get the release event
    // that would end the repeat.
    if ((pEvent->type() == QEvent::ActivationChange && !isActiveWindow()) ||
        (pEvent->type() == QEvent::EnabledChange && !isEnabled()))
        StopRepeat();
    QWidget::changeEvent(pEvent);
}

} // namespace fw
