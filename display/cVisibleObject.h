// The root of the display classes: an object without a window of its own that renders into its
// back buffer and is copied into its area of the viewer that hosts it. The virtual operations are
// declared in the order the display classes build on.
#pragma once

#include "display/Bitmap.h"
#include "display/ObjectOwner.h"

#include "platform/gdi/Colour.h"
#include "platform/gdi/Geometry.h"

#include <cstdint>

namespace fw {
class CDC;
}

class cVisibleObject {
public:
    cVisibleObject() = default;
    cVisibleObject(const cVisibleObject&) = delete;
    cVisibleObject& operator=(const cVisibleObject&) = delete;

    // Spare slots for display classes; nothing calls them.
    virtual bool HookA(int32_t nArg);
    virtual bool HookB(int32_t nArg1, int32_t nArg2);
    virtual void HookC();
    virtual void HookD(int32_t nArg1, int32_t nArg2);

    virtual void OnSize(uint32_t nType, int cx, int cy);
    // The paint pipeline: back buffer, background, Draw and DrawOverlay on a memory context, then
    // one copy into pDC (the owner's window context) at the bounds' place in the owner.
    virtual void Paint(fw::CDC* pDC);
    virtual void OnMove(int x, int y);
    virtual void MarkForRebuild();
    // Sets the hosting window; null also empties the bounds.
    virtual void SetOwner(display::ObjectOwner* pOwner);
    virtual fw::CRect GetBounds() const;
    // The area in the client coordinates of the owner's parent, right and bottom exclusive.
    virtual void SetBounds(const fw::CRect& rc);
    virtual void SetVisible(bool bVisible);
    virtual bool IsVisible() const;
    // False only when all four fields of the bounds are 0.
    virtual bool HasBounds() const;
    // Asks the owner for a repaint without erasing; nothing without an owner.
    virtual void Redraw();
    // The back buffer sized cx x cy and filled with the background colour.
    virtual Bitmap* GetBitmap(fw::CDC* pDC, int cx, int cy);
    virtual bool DrawBackground(Bitmap* pBitmap);
    virtual bool Draw(fw::CDC* pDC);
    virtual bool DrawOverlay(fw::CDC* pDC);
    // False for a null bitmap; otherwise whether DrawBackground succeeded.
    virtual bool DoDrawBackground(Bitmap* pBitmap);
    // False for a null context; otherwise Draw, then DrawOverlay, whose result it returns.
    virtual bool DoDraw(fw::CDC* pDC);

    // Mouse hooks: flags as the message gives them (MK_...), the point relative to the top-left
    // corner of the object's area. The results are not used by the viewer.
    virtual int OnLButtonDown(uint32_t nFlags, int x, int y);
    virtual int OnLButtonUp(uint32_t nFlags, int x, int y);
    virtual int OnLButtonDblClk(uint32_t nFlags, int x, int y);
    virtual int OnRButtonDown(uint32_t nFlags, int x, int y);
    virtual int OnRButtonUp(uint32_t nFlags, int x, int y);
    virtual int OnMouseMove(uint32_t nFlags, int x, int y);
    virtual int OnMouseLeave();
    // The point in screen coordinates less the border; the wheel has no effect.
    virtual int OnMouseWheel(uint32_t nFlags, int16_t zDelta, int x, int y);
    virtual int OnKeyDown(uint32_t nChar, uint32_t nRepCnt, uint32_t nFlags);
    // The size the object takes when offered cx x cy while its window's edge nSide (WMSZ_...) moves.
    virtual fw::CSize AdjustSize(int cx, int cy, uint32_t nSide);

    // Detaches the object from its owner first, so the owner never keeps a dangling object.
    virtual ~cVisibleObject();

protected:
    Bitmap* m_pPaintBitmap = nullptr; // the back buffer while a paint runs, null otherwise
    bool m_bVisible = true;
    fw::CRect m_rcBounds;
    display::ObjectOwner* m_pOwner = nullptr; // not owned
    Bitmap m_Bitmap;
    bool m_bRebuild = false;
    fw::COLORREF m_crBackground = 0;
};
