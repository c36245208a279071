// Sizes of the imager's picture, shared by the model, the frame decoder and the displays.
#pragma once

inline constexpr int kImageWidth = 47;
inline constexpr int kImageHeight = 47;
inline constexpr int kPixelCount = kImageWidth * kImageHeight;  // 2209
inline constexpr int kMaxInterpolation = 8;
inline constexpr int kDisplaySize = kImageWidth * kMaxInterpolation;  // 376
