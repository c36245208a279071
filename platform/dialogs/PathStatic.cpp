/*
 * Draws a label's path shortened to the room it has. paintEvent runs ElidePath on each paint with
 * the current font and width, so the label's own text stays whole.
 */
#include "platform/dialogs/PathStatic.h"

#include <QPainter>
#include <QStyle>

namespace fw {

QString ElidePath(const QString& path, int nWidth, const std::function<int(const QString&)>& textWidth)
{
    if (textWidth(path) <= nWidth)
        return path;
    const QString ellipsis = QStringLiteral("...");
    const qsizetype nSlash = path.lastIndexOf(QLatin1Char('/'));
    // The tail keeps its slash: "/home/user/a.txt" splits into "/home/user" and "/a.txt".
    const QString tail = nSlash >= 0 ? path.mid(nSlash) : QString();
    const QString head = nSlash >= 0 ? path.left(nSlash) : path;
    // The longest start of the head that fits with the ellipsis and the tail.
    qsizetype nKeep = 0;
    // With one unit per character and a width of 14, that path becomes "/home.../a.txt". If no
    // start fits, nKeep stays 0.
    for (qsizetype n = head.size(); n > 0; --n) {
        if (textWidth(head.left(n) + ellipsis + tail) <= nWidth) {
            nKeep = n;
            break;
        }
    }
    return head.left(nKeep) + ellipsis + tail;
}

PathStatic::PathStatic(const QString& text, QWidget* pParent) : QLabel(text, pParent) {}

void PathStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    const QFontMetrics metrics(font());
    const QString shown =
        ElidePath(text(), area.width(), [&metrics](const QString& s) { return metrics.horizontalAdvance(s); });
    style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}

} // namespace fw
