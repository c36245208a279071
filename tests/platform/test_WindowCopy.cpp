// The copy of a back buffer to a painter: straight into the picture the painter paints on where it
// can, through a picture of the window's format elsewhere, and the same pixels either way.
#include "platform/gdi/WindowCopy.h"

#include "tests/support/TestSurface.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <gtest/gtest.h>

using test::TestSurface;

namespace {

constexpr QRgb kUntouched = 0xFF123456u;

// A source of 12 x 8 pixels, each of its own colour.
struct Source {
    Source() : surface(12, 8)
    {
        for (int y = 0; y < surface.Height(); ++y)
            for (int x = 0; x < surface.Width(); ++x)
                surface.Set(x, y, fw::RGB(20 * x, 30 * y, 7 * x + y));
    }
    // Source pixel (x, y) as the window shows it.
    static QRgb Expected(int x, int y) { return qRgb(20 * x, 30 * y, 7 * x + y); }
    TestSurface surface;
};

// The picture's pixels that the block at (x0, y0) of w x h from source (sx, sy) covers inside the
// region hold the source's pixels; every other pixel is untouched.
void ExpectBlock(const QImage& image, const QRegion& painted, int x0, int y0, int sx, int sy)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb expected =
                painted.contains(QPoint(x, y)) ? Source::Expected(sx + x - x0, sy + y - y0) : kUntouched;
            ASSERT_EQ(rgb.pixel(x, y), expected) << x << ", " << y;
        }
}

struct Row {
    const char* pszCase;
    QImage::Format format;
    QPoint shift;   // the painter's translation
    QRect clip;     // the painter's clip, none when null
    QRect block;    // where the block goes, in the painter's coordinates
    QPoint from;    // the block's top-left pixel in the source
    QRect expected; // the picture's pixels that change
};

} // namespace

TEST(WindowCopy, ThePictureShowsTheBlockWhereverThePainterPutsItAndNothingElse)
{
    const Row rows[] = {
        {"straight", QImage::Format_RGB32, {}, {}, {2, 1, 6, 4}, {3, 2}, {2, 1, 6, 4}},
        {"premultiplied", QImage::Format_ARGB32_Premultiplied, {}, {}, {2, 1, 6, 4}, {3, 2}, {2, 1, 6, 4}},
        {"shifted", QImage::Format_RGB32, {5, 3}, {}, {-2, -1, 6, 4}, {0, 0}, {3, 2, 6, 4}},
        {"cut by the picture", QImage::Format_RGB32, {}, {}, {-3, 7, 10, 5}, {1, 0}, {0, 7, 7, 3}},
        {"clipped", QImage::Format_RGB32, {}, {4, 2, 3, 2}, {2, 1, 6, 4}, {3, 2}, {4, 2, 3, 2}},
        {"shifted and clipped", QImage::Format_RGB32, {1, 1}, {0, 0, 3, 9}, {0, 0, 8, 6}, {2, 1}, {1, 1, 3, 6}},
        {"a 24-bit picture", QImage::Format_RGB888, {2, 0}, {}, {0, 0, 5, 5}, {4, 3}, {2, 0, 5, 5}},
    };
    const Source source;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        QImage image(14, 10, row.format);
        image.fill(kUntouched);
        QImage rgb32;
        {
            QPainter painter(&image);
            painter.translate(row.shift);
            if (!row.clip.isNull())
                painter.setClipRect(row.clip);
            fw::DrawBlockRgb32(painter, row.block.x(), row.block.y(), source.surface.Surface(), row.from.x(),
                               row.from.y(), row.block.width(), row.block.height(), rgb32);
        }
        ExpectBlock(image, QRegion(row.expected), row.block.x() + row.shift.x(), row.block.y() + row.shift.y(),
                    row.from.x(), row.from.y());
    }
}

namespace {

// A widget that paints the block at (1, 1) of its area from source (2, 3), as a viewer paints its object.
class BlockWidget : public QWidget {
public:
    explicit BlockWidget(const Source& source) : m_Source(source) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        fw::DrawBlockRgb32(painter, 1, 1, m_Source.surface.Surface(), 2, 3, 9, 5, m_Rgb32);
    }

private:
    const Source& m_Source;
    QImage m_Rgb32;
};

} // namespace

// A widget's paint reaches only the part asked for, at the widget's place in the picture.
TEST(WindowCopy, AWidgetsPaintReachesOnlyThePartAskedFor)
{
    const struct {
        const char* pszCase;
        QPoint offset;    // the widget's place in the picture
        QRegion asked;    // in the widget's coordinates
        QRegion expected; // in the picture's
    } rows[] = {
        {"whole", {0, 0}, QRegion(0, 0, 12, 8), QRegion(1, 1, 9, 5)},
        {"moved", {3, 2}, QRegion(0, 0, 12, 8), QRegion(4, 3, 9, 5)},
        {"two parts", {3, 2}, QRegion(0, 0, 3, 3) + QRegion(8, 4, 4, 4), QRegion(4, 3, 2, 2) + QRegion(11, 6, 2, 2)},
    };
    const Source source;
    BlockWidget widget(source);
    widget.resize(12, 8);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(kUntouched);
        widget.render(&image, row.offset, row.asked, QWidget::DrawChildren);
        ExpectBlock(image, row.expected, row.offset.x() + 1, row.offset.y() + 1, 2, 3);
    }
}
