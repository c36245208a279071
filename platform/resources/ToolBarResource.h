// A toolbar of the program's own resources: the command id of each button in order (ID_SEPARATOR,
// 0, for a separator) and one bitmap that holds the buttons' pictures side by side, in button order.
#pragma once

#include <cstdint>
#include <span>

namespace fw {

struct ToolBarResource {
    uint32_t nID = 0;
    int nButtonWidth = 16;
    int nButtonHeight = 15;
    std::span<const uint32_t> items;
    // The bitmap as XPM data; its light grey (C0C0C0) is the button's own face and shows through.
    const char* const* pBitmapXpm = nullptr;
};

} // namespace fw
