// Sizes of the imager's picture, shared by the model, the frame decoder and the displays.
#pragma once

inline constexpr int kImageWidth = 47;
inline constexpr int kImageHeight = 47;
inline constexpr int kPixelCount = kImageWidth * kImageHeight; // 2209
inline constexpr int kMaxInterpolation = 8;
inline constexpr int kDisplaySize = kImageWidth * kMaxInterpolation; // 376

// Whether (x, y) is a pixel of the 47 x 47 sensor image.
inline constexpr bool IsImagePixel(int x, int y)
{
    return x >= 0 && x < kImageWidth && y >= 0 && y < kImageHeight;
}
