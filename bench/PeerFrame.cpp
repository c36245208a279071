// The image library's frame (OpenCV), built when its development files are found.
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "bench/FrameJobs.h"
#include "model/ImageGeometry.h"
#include "model/cPaletteTable.h"

namespace bench {

namespace {

// Turns a raw frame into a colour picture in one pass: widen to float, enlarge with cubic
// interpolation, scale to palette indices, look up colours. The constructor fills the colour table
// once; Run reuses the member buffers, so later frames need no new ones.
class PeerFrame : public FrameJob {
public:
    PeerFrame() : m_colourMap(cPaletteTable::kEntryCount, 1, CV_8UC3)
    {
        // Process-wide: OpenCV work outside this class is held to one thread too.
        cv::setNumThreads(1);
        // The model's Ironbow palette, blue, green, red.
        const cPaletteTable palettes;
        for (int i = 0; i < cPaletteTable::kEntryCount; ++i) {
            const auto index = static_cast<uint8_t>(i);
            m_colourMap.at<cv::Vec3b>(i) =
                cv::Vec3b(palettes.GetBlue(index, 1), palettes.GetGreen(index, 1), palettes.GetRed(index, 1));
        }
    }

    bool Run(const uint16_t* frame) override
    {
        // Wraps the caller's samples without copying; they are only read, so the const_cast is
        // harmless.
        const cv::Mat raw(kImageHeight, kImageWidth, CV_16U, const_cast<uint16_t*>(frame));
        raw.convertTo(m_samples, CV_32F);
        cv::resize(m_samples, m_upsampled, cv::Size(kDisplaySize, kDisplaySize), 0, 0, cv::INTER_CUBIC);
        const double scale = 255.0 / (kSpanHigh - kSpanLow);
        // kSpanLow maps to 0, kSpanHigh to 255, the midpoint to about 127.5; values outside, cubic
        // overshoot included, saturate.
        m_upsampled.convertTo(m_indices, CV_8U, scale, -kSpanLow * scale);
        cv::applyColorMap(m_indices, m_picture, m_colourMap);
        return !m_picture.empty();
    }

private:
    cv::Mat m_colourMap;
    cv::Mat m_samples;
    cv::Mat m_upsampled;
    cv::Mat m_indices;
    cv::Mat m_picture;
};

} // namespace

std::unique_ptr<FrameJob> MakePeerFrame()
{
    return std::make_unique<PeerFrame>();
}

} // namespace bench
