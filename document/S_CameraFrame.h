// The imager's answer on the wire: "ST", 2209 big-endian pixel words with bit 15 set, "EN".
#pragma once

#include "model/ImageGeometry.h"

#include <cstdint>

struct S_CameraFrame {
    static constexpr int kWidth = kImageWidth;
    static constexpr int kHeight = kImageHeight;
    static constexpr int kPixels = kPixelCount;
    static constexpr int kPayloadOffset = 2;
    static constexpr int kEndOffset = kPayloadOffset + 2 * kPixels;
    static constexpr int kSize = kEndOffset + 2;

    uint8_t start[2];             // 'S', 'T'
    uint8_t payload[2 * kPixels]; // high byte first; low 15 bits are the raw temperature
    uint8_t end[2];               // 'E', 'N'
};

static_assert(sizeof(S_CameraFrame) == 4422);
static_assert(S_CameraFrame::kEndOffset == 4420);
