// The up-down control: two arrow buttons, no buddy and no position of its own, that send a step on a
// press and repeat it, faster the longer the button is held. The repeat stops when the button is
// let go, when the window loses the activation, and when a modal dialog opens.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace fw {

class UpDownCtrl : public QWidget {
public:
    enum class Part { None, Up, Down };

    // Waits before the first repeat and between repeats, and the step sizes by how long the button
    // has been held.
    static constexpr int kFirstRepeatMs = 500;
    static constexpr int kRepeatMs = 100;
    static constexpr int kStep5AfterMs = 2000;
    static constexpr int kStep20AfterMs = 5000;

    explicit UpDownCtrl(QWidget* pParent = nullptr);

    // The clock the repeat reads, in milliseconds (a monotonic clock unless set).
    void SetClock(std::function<qint64()> clock) { m_Clock = std::move(clock); }
    bool IsRepeating() const { return m_Part != Part::None; }
    // One repeat step now, as the repeat timer makes it.
    void OnRepeat();

    // Receives the step of each press and repeat, signed as the system's control with its default
    // range sends it: the up arrow gives -1 times the step size, the down arrow +1 times it.
    void SetDeltaPosHandler(std::function<void(int iDelta)> handler) { m_DeltaPos = std::move(handler); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    Part PartAt(const QPoint& pos) const;
    void Step();
    void StopRepeat();
    // True when something else took the input away: a modal dialog, or the button is up.
    bool InputTakenAway() const;

    Part m_Part = Part::None; // the pressed arrow while repeating
    Part m_HotPart = Part::None;
    qint64 m_nPressedAt = 0;
    QTimer m_Repeat;
    std::function<qint64()> m_Clock;
    std::function<void(int)> m_DeltaPos;
    QElapsedTimer m_Elapsed;
};

} // namespace fw
