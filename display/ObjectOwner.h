// What a display object may ask of the window that hosts it. The viewer implements it; display
// objects never call a widget themselves.
#pragma once

#include "platform/gdi/Geometry.h"
#include "platform/gdi/PointerShape.h"

class cVisibleObject;

namespace display {

class ObjectOwner {
public:
    // Repaint the whole window later, without erasing it.
    virtual void Update() = 0;
    // The pointer shape over the window, from now on.
    virtual void SetPointerShape(fw::PointerShape shape) = 0;
    // A point in the client coordinates of the window's parent, in the window's own.
    virtual fw::CPoint MapFromParent(fw::CPoint pt) const = 0;
    // A point in screen coordinates, in the window's own.
    virtual fw::CPoint MapFromGlobal(fw::CPoint pt) const = 0;
    // The object is going away: the window stops hosting it (if it does) without calling it.
    virtual void ForgetObject(const cVisibleObject* pObject) = 0;

protected:
    ~ObjectOwner() = default;
};

} // namespace display
