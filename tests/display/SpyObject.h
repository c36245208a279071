// A display object that records the calls it gets, and an owner that records what objects ask of it.
#pragma once

#include "display/cVisibleObject.h"

#include "platform/gdi/CDC.h"

#include <functional>
#include <string>
#include <vector>

namespace test {

// A call on the spy becomes one of these records: the overrides pass their arguments to Record,
// which appends to m_Calls, and a test reads the log back whole or through Calls and Names. The
// same three numbers serve every kind of call, so their meaning depends on name, and those a call
// has no use for stay 0. Public flags and hooks steer what the overrides return, while FakeOwner
// keeps counts and lists for the requests going the other way.
struct Call {
    std::string name;
    uint32_t nFlags = 0;
    int x = 0;
    int y = 0;
    // Compares the name and all three numbers, so a test can match whole vectors of calls, order
    // included.
    friend bool operator==(const Call&, const Call&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Call& c)
{
    return os << c.name << "(" << c.nFlags << ", " << c.x << ", " << c.y << ")";
}

class SpyObject : public cVisibleObject {
public:
    explicit SpyObject(fw::COLORREF crBackground = fw::RGB(0x11, 0x22, 0x33)) { m_crBackground = crBackground; }

    // The request is logged before the outcome is chosen, so refused ones count too. m_bNullBitmap
    // wins if both flags are set.
    Bitmap* GetBitmap(fw::CDC* pDC, int cx, int cy) override
    {
        Record("GetBitmap", 0, cx, cy);
        if (m_bNullBitmap)
            return nullptr;
        if (m_bNoPixels)
            return &m_Empty;
        return cVisibleObject::GetBitmap(pDC, cx, cy);
    }
    bool DrawBackground(Bitmap* pBitmap) override
    {
        Record("DrawBackground");
        // Compares addresses, and each call overwrites the result of the one before.
        m_bPaintBitmapInBackground = m_pPaintBitmap == pBitmap;
        return true;
    }
    bool Draw(fw::CDC* pDC) override
    {
        Record("Draw");
        m_bPaintBitmapInDraw = m_pPaintBitmap != nullptr;
        if (m_OnDraw)
            m_OnDraw(*pDC);
        return m_bDrawResult;
    }
    bool DrawOverlay(fw::CDC* /*pDC*/) override
    {
        Record("DrawOverlay");
        return m_bOverlayResult;
    }
    void SetBounds(const fw::CRect& rc) override
    {
        // The base runs first, so any override it calls in turn is logged ahead of this entry.
        cVisibleObject::SetBounds(rc);
        Record("SetBounds", 0, rc.Width(), rc.Height());
    }
    void OnSize(uint32_t nType, int cx, int cy) override { Record("OnSize", nType, cx, cy); }
    void OnMove(int x, int y) override { Record("OnMove", 0, x, y); }
    fw::CSize AdjustSize(int cx, int cy, uint32_t nSide) override
    {
        Record("AdjustSize", nSide, cx, cy);
        // Without a hook the proposed size comes back unchanged.
        return m_AdjustSize ? m_AdjustSize(cx, cy) : fw::CSize{cx, cy};
    }
    int OnLButtonDown(uint32_t nFlags, int x, int y) override { return Record("LDown", nFlags, x, y); }
    int OnLButtonUp(uint32_t nFlags, int x, int y) override { return Record("LUp", nFlags, x, y); }
    int OnLButtonDblClk(uint32_t nFlags, int x, int y) override { return Record("LDbl", nFlags, x, y); }
    int OnRButtonDown(uint32_t nFlags, int x, int y) override { return Record("RDown", nFlags, x, y); }
    int OnRButtonUp(uint32_t nFlags, int x, int y) override { return Record("RUp", nFlags, x, y); }
    int OnMouseMove(uint32_t nFlags, int x, int y) override { return Record("Move", nFlags, x, y); }
    int OnMouseLeave() override { return Record("Leave"); }
    int OnMouseWheel(uint32_t nFlags, int16_t zDelta, int x, int y) override
    {
        // Call has no room for the delta, so it is kept apart and only the last one survives.
        m_nWheelDelta = zDelta;
        return Record("Wheel", nFlags, x, y);
    }
    int OnKeyDown(uint32_t nChar, uint32_t nRepCnt, uint32_t nFlags) override
    {
        // The key code lands in nFlags, the repeat count in x and the key flags in y: key 65 once
        // with flags 0 reads Key(65, 1, 0).
        return Record("Key", nChar, static_cast<int>(nRepCnt), static_cast<int>(nFlags));
    }

    // The calls of that name, in order.
    std::vector<Call> Calls(const std::string& name) const
    {
        std::vector<Call> found;
        for (const Call& c : m_Calls)
            if (c.name == name)
                found.push_back(c);
        return found;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Call& c : m_Calls)
            names.push_back(c.name);
        return names;
    }

    display::ObjectOwner* Owner() const { return m_pOwner; }
    Bitmap* PaintBitmap() const { return m_pPaintBitmap; }
    Bitmap& BackBuffer() { return m_Bitmap; }

    std::vector<Call> m_Calls;
    bool m_bNullBitmap = false;
    bool m_bNoPixels = false;
    bool m_bDrawResult = true;
    bool m_bOverlayResult = true;
    bool m_bPaintBitmapInBackground = false;
    bool m_bPaintBitmapInDraw = false;
    int m_nWheelDelta = 0;
    // Runs inside Draw, after the call is logged and before m_bDrawResult is returned; may stay
    // empty.
    std::function<void(fw::CDC&)> m_OnDraw;
    std::function<fw::CSize(int, int)> m_AdjustSize;

private:
    // The constant 1 lets the mouse and key handlers log and return their result in one statement.
    int Record(const std::string& name, uint32_t nFlags = 0, int x = 0, int y = 0)
    {
        m_Calls.push_back({name, nFlags, x, y});
        return 1;
    }

    // A member rather than a local, so the pointer GetBitmap returns outlives the call.
    Bitmap m_Empty;
};

// An owner without a window: its window sits at offset in its parent.
class FakeOwner : public display::ObjectOwner {
public:
    void Update() override { ++m_nUpdates; }
    void SetPointerShape(fw::PointerShape shape) override { m_Shapes.push_back(shape); }
    // With an offset of (10, 20), the parent's (15, 50) becomes (5, 30).
    fw::CPoint MapFromParent(fw::CPoint pt) const override { return pt - m_ptOffset; }
    fw::CPoint MapFromGlobal(fw::CPoint pt) const override
    {
        ++m_nGlobalMaps;
        return pt - m_ptOffset;
    }
    void ForgetObject(const cVisibleObject* pObject) override { m_Forgotten.push_back(pObject); }

    fw::CPoint m_ptOffset;
    int m_nUpdates = 0;
    // Mutable because MapFromGlobal is const yet has to count its calls.
    mutable int m_nGlobalMaps = 0;
    std::vector<fw::PointerShape> m_Shapes;
    // Addresses as passed in, neither owned nor dereferenced here.
    std::vector<const cVisibleObject*> m_Forgotten;
};

} // namespace test
