// A static text that shows a path: when the path is too wide, characters in the middle give way to
// "..." and the file name stays. Its text is always the whole path.
#pragma once

#include <QLabel>
#include <functional>

namespace fw {

// The path shortened to nWidth as measured by textWidth: the start of the path as far as it fits,
// "...", then the last part from its "/". A path that fits is returned as it is; one whose last part
// alone does not fit is "..." and that part; one without "/" keeps its start and ends in "...".
QString ElidePath(const QString& path, int nWidth, const std::function<int(const QString&)>& textWidth);

class PathStatic : public QLabel {
public:
    PathStatic(const QString& text, QWidget* pParent);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
};

} // namespace fw
