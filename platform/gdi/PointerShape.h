// The mouse pointer shapes the panes show, and the Qt cursor of each.
#pragma once

#include <Qt>

namespace fw {

enum class PointerShape {
    Arrow,  // IDC_ARROW
    Cross,  // IDC_CROSS
    Hand,   // IDC_HAND
    SizeWE, // IDC_SIZEWE
};

constexpr Qt::CursorShape ToQtCursor(PointerShape shape)
{
    switch (shape) {
    case PointerShape::Cross: return Qt::CrossCursor;
    case PointerShape::Hand: return Qt::PointingHandCursor;
    case PointerShape::SizeWE: return Qt::SizeHorCursor;
    case PointerShape::Arrow: break;
    }
    return Qt::ArrowCursor;
}

} // namespace fw
