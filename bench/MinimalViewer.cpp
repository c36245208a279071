// The least Qt viewer of a live thermal image, the yardstick of bench/cpu_streaming.sh: a window that
// every 250 ms makes a new 376 x 376 picture, draws it scaled into its whole area and writes a
// temperature over it. Usage: ketra-bench-viewer [width height]
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kPictureSize = 376;
constexpr int kFrameMs = 250;

class MinimalViewer : public QWidget {
public:
    MinimalViewer() : m_Picture(kPictureSize, kPictureSize, QImage::Format_RGB32)
    {
        setWindowTitle(QStringLiteral("Minimal thermal viewer"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        connect(&m_Timer, &QTimer::timeout, this, &MinimalViewer::NextFrame);
        m_Timer.start(kFrameMs);
        NextFrame();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(rect(), m_Picture);
        QFont font = painter.font();
        font.setPixelSize(std::max(12, height() / 10));
        painter.setFont(font);
        painter.setPen(Qt::red);
        painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop, m_strTemperature);
    }

private:
    // A warm disc whose brightness follows the frame number, and its temperature.
    void NextFrame()
    {
        ++m_nFrame;
        const int nWarm = 160 + static_cast<int>(m_nFrame % 64);
        for (int y = 0; y < kPictureSize; ++y) {
            auto* pRow = reinterpret_cast<QRgb*>(m_Picture.scanLine(y));
            for (int x = 0; x < kPictureSize; ++x) {
                const int dx = x - kPictureSize / 2;
                const int dy = y - kPictureSize / 2;
                pRow[x] = dx * dx + dy * dy < 120 * 120 ? qRgb(nWarm, nWarm / 3, 0) : qRgb(0, 0, 40);
            }
        }
        m_strTemperature =
            QStringLiteral("%1 \u00B0C").arg(36.0 + static_cast<double>(m_nFrame % 30) / 10.0, 0, 'f', 1);
        update();
    }

    QImage m_Picture;
    QString m_strTemperature;
    QTimer m_Timer;
    uint64_t m_nFrame = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MinimalViewer viewer;
    if (argc >= 3)
        viewer.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    else
        viewer.resize(960, 768);
    viewer.show();
    return app.exec();
}
