// The display-object defaults and the paint pipeline, painted into plain memory through a fake owner.
#include "display/cVisibleObject.h"

#include "platform/gdi/CDC.h"

#include "tests/display/SpyObject.h"
#include "tests/support/TestSurface.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using fw::COLORREF;
using fw::CRect;
using fw::RGB;
using test::FakeOwner;
using test::PixelsOf;
using test::SpyObject;
using test::TestSurface;

namespace {

// The owner's window: memory of its size, its top-left corner at (10, 20) of its parent, border 4.
struct Window {
    // The surface is filled with one known colour, so that Changed() can tell painted pixels from
    // untouched ones.
    Window(int w = 120, int h = 80) : surface(w, h, kUntouched)
    {
        dc.SelectBitmap(surface.Surface());
        // An object's bounds are in the parent's coordinates, and this offset is what maps them to
        // the window: bounds starting at (14, 24) less (10, 20) give (4, 4).
        owner.m_ptOffset = {10, 20};
    }
    // Bounds in the parent of an area at (4, 4) of the window.
    static CRect Bounds(int w, int h) { return {14, 24, 14 + w, 24 + h}; }

    static constexpr COLORREF kUntouched = RGB(1, 1, 1);
    // Declared before the context that draws on it, so it is destroyed after the context.
    TestSurface surface;
    fw::CDC dc;
    FakeOwner owner;
};

} // namespace

TEST(VisibleObject, PaintRunsThePipelineInOrderAndCopiesTheBufferToTheMappedCorner)
{
    Window window;
    SpyObject object(RGB(0x40, 0x50, 0x60));
    object.SetOwner(&window.owner);
    object.SetBounds(Window::Bounds(65, 30));
    // Forgets the calls recorded while attaching and sizing, so the list below holds those of the
    // paint alone.
    object.m_Calls.clear();

    object.Paint(&window.dc);
    EXPECT_EQ(object.Names(), (std::vector<std::string>{"GetBitmap", "DrawBackground", "Draw", "DrawOverlay"}));
    // The buffer is asked for at the visible size, 65 x 30, and not at the padded width.
    EXPECT_EQ(object.Calls("GetBitmap").front(), (test::Call{"GetBitmap", 0, 65, 30}));
    EXPECT_TRUE(object.m_bPaintBitmapInBackground);
    EXPECT_TRUE(object.m_bPaintBitmapInDraw);
    EXPECT_EQ(object.PaintBitmap(), nullptr) << "only while the paint runs";

    // Exactly the 65 x 30 visible pixels at (4, 4): the buffer's padding columns are not shown.
    EXPECT_EQ(object.BackBuffer().GetWidth(), 68);
    // The buffer's width is 65 rounded up to a multiple of 4, which is 68. Only 65 columns may
    // reach the window: x runs from 4 up to but not including 69, and y from 4 up to 34. Copying
    // the whole buffer would also change columns 69 to 71.
    EXPECT_EQ(window.surface.Changed(), PixelsOf(4, 4, 69, 34));
    EXPECT_EQ(window.surface.Coloured(RGB(0x40, 0x50, 0x60)), PixelsOf(4, 4, 69, 34));
}

TEST(VisibleObject, DrawDrawsOnTheBackBufferWithTopDownCoordinates)
{
    Window window;
    SpyObject object;
    object.m_OnDraw = [](fw::CDC& dc) { dc.FillSolidRect({0, 0, 2, 1}, RGB(255, 0, 0)); };
    object.SetOwner(&window.owner);
    object.SetBounds(Window::Bounds(10, 6));
    object.Paint(&window.dc);
    // The 2 x 1 fill at the object's origin lands at the mapped corner: x 4 to 6, y 4 to 5, end
    // values excluded.
    EXPECT_EQ(window.surface.Coloured(RGB(255, 0, 0)), PixelsOf(4, 4, 6, 5));
    // The same pixels in the buffer's own bottom-up coordinates: the top row is row 5.
    EXPECT_EQ(object.BackBuffer().GetPixel(0, 5), RGB(255, 0, 0));
    // Row 0 is the bottom line of the picture, which the fill did not touch, so it still has the
    // background colour.
    EXPECT_EQ(object.BackBuffer().GetPixel(0, 0), RGB(0x11, 0x22, 0x33));
}

TEST(VisibleObject, NothingIsPaintedWithoutAreaOwnerOrBuffer)
{
    struct Case {
        const char* what;
        bool bOwner;
        CRect bounds;
    };
    // The extents are right - left and bottom - top: 14 - 14 = 0 in the third row and 23 - 24 = -1
    // in the fourth. The last row has a proper area but no owner to map it to a window.
    const Case cases[] = {
        {"never attached", false, {}},
        {"attached, no bounds", true, {}},
        {"width 0", true, {14, 24, 14, 60}},
        {"height -1", true, {14, 24, 60, 23}},
        {"bounds but no owner", false, Window::Bounds(20, 20)},
    };
    // Window and object are made anew for each case, so no buffer or painted pixel carries over
    // from the one before.
    for (const Case& c : cases) {
        Window window;
        SpyObject object;
        if (c.bOwner)
            object.SetOwner(&window.owner);
        object.SetBounds(c.bounds);
        object.m_Calls.clear();
        object.Paint(&window.dc);
        EXPECT_TRUE(object.Calls("GetBitmap").empty()) << c.what;
        EXPECT_TRUE(window.surface.Changed().empty()) << c.what;
    }

    Window window;
    SpyObject object;
    object.SetOwner(&window.owner);
    object.SetBounds(Window::Bounds(20, 20));
    object.Paint(nullptr);
    EXPECT_TRUE(object.Calls("GetBitmap").empty()) << "no context to draw on";

    object.m_bNullBitmap = true;
    object.Paint(&window.dc);
    // GetBitmap being the last call shows that neither the background nor the drawing steps ran
    // after it returned nothing.
    EXPECT_EQ(object.Names().back(), "GetBitmap") << "no buffer: the pipeline stops there";
    EXPECT_TRUE(window.surface.Changed().empty());
}

TEST(VisibleObject, ABufferWithoutPixelsShowsThePlainBackground)
{
    Window window;
    SpyObject object(RGB(0xF0, 0xF0, 0xF0));
    object.m_bNoPixels = true;
    object.SetOwner(&window.owner);
    object.SetBounds(Window::Bounds(12, 7));
    object.Paint(&window.dc);
    EXPECT_EQ(object.Calls("Draw").size(), 1u) << "the object still draws (on nothing)";
    // The whole 12 x 7 area is filled, x 4 to 16 and y 4 to 11, in the object's own background
    // colour. Without that the window would keep its old pixels where the object stands.
    EXPECT_EQ(window.surface.Changed(), PixelsOf(4, 4, 16, 11));
    EXPECT_EQ(window.surface.Coloured(RGB(0xF0, 0xF0, 0xF0)), PixelsOf(4, 4, 16, 11));
}

TEST(VisibleObject, AThrowingDrawLeavesNoPaintBitmapBehind)
{
    Window window;
    SpyObject object;
    object.m_OnDraw = [](fw::CDC&) { throw std::runtime_error("draw failed"); };
    object.SetOwner(&window.owner);
    object.SetBounds(Window::Bounds(8, 8));
    // The exception goes through Paint to the caller. The paint bitmap must be reset on that way
    // out too, or it would stay set with no paint running.
    EXPECT_THROW(object.Paint(&window.dc), std::runtime_error);
    EXPECT_EQ(object.PaintBitmap(), nullptr);
}

TEST(VisibleObject, DoDrawAndDoDrawBackgroundResults)
{
    SpyObject object;
    fw::CDC dc;
    Bitmap bitmap;
    struct Case {
        bool bDraw, bOverlay, bExpected;
    };
    // The result is that of DrawOverlay alone. A false from Draw neither stops the overlay nor
    // shows in the result, as the second row has it: false, true, true.
    const Case cases[] = {{true, true, true}, {false, true, true}, {true, false, false}, {false, false, false}};
    for (const Case& c : cases) {
        object.m_bDrawResult = c.bDraw;
        object.m_bOverlayResult = c.bOverlay;
        object.m_Calls.clear();
        EXPECT_EQ(object.DoDraw(&dc), c.bExpected) << c.bDraw << c.bOverlay;
        EXPECT_EQ(object.Names(), (std::vector<std::string>{"Draw", "DrawOverlay"}));
    }
    object.m_Calls.clear();
    // A null argument is turned down before any drawing step is called, which is why the list of
    // calls stays empty.
    EXPECT_FALSE(object.DoDraw(nullptr));
    EXPECT_FALSE(object.DoDrawBackground(nullptr));
    EXPECT_TRUE(object.m_Calls.empty());
    EXPECT_TRUE(object.DoDrawBackground(&bitmap));
}

TEST(VisibleObject, OwnerBoundsAndDefaults)
{
    // Declared before the object, so that it still exists when the object's destructor tells its
    // owner.
    FakeOwner owner;
    cVisibleObject object;
    EXPECT_FALSE(object.HasBounds());
    // Without an owner both calls must do nothing. The counters stay at 0 until SetOwner below.
    object.Redraw();
    object.OnMouseWheel(0, 120, 5, 5);
    EXPECT_EQ(owner.m_nUpdates, 0);
    EXPECT_EQ(owner.m_nGlobalMaps, 0);

    object.SetOwner(&owner);
    object.Redraw();
    EXPECT_EQ(owner.m_nUpdates, 1);
    // The default wheel handler returns 0 but still maps the point through the owner, which is the
    // one map counted next.
    EXPECT_EQ(object.OnMouseWheel(0, 120, 5, 5), 0);
    EXPECT_EQ(owner.m_nGlobalMaps, 1);

    struct Case {
        CRect rc;
        bool bHasBounds;
    };
    // Only a rectangle of four zeros counts as having no bounds. An empty one such as {5, 5, 5, 5}
    // does count as bounds, so HasBounds() does not tell whether there is an area to paint.
    const Case cases[] = {{{0, 0, 0, 0}, false}, {{5, 5, 5, 5}, true}, {{0, 0, 0, 1}, true}, {{-1, 0, 0, 0}, true}};
    for (const Case& c : cases) {
        object.SetBounds(c.rc);
        EXPECT_EQ(object.HasBounds(), c.bHasBounds);
        EXPECT_EQ(object.GetBounds(), c.rc);
    }

    object.SetBounds({1, 2, 3, 4});
    // Whoever attaches the object again has to set its bounds again.
    object.SetOwner(nullptr);
    EXPECT_EQ(object.GetBounds(), CRect{}) << "detaching empties the bounds";
    object.SetOwner(&owner);
    EXPECT_FALSE(object.HasBounds()) << "attaching alone gives no bounds";

    EXPECT_EQ(object.AdjustSize(33, 44, 2), (fw::CSize{33, 44}));
    EXPECT_TRUE(object.HookA(1));
    EXPECT_TRUE(object.HookB(1, 2));
    EXPECT_TRUE(object.IsVisible());
    object.SetVisible(false);
    EXPECT_FALSE(object.IsVisible());
    EXPECT_EQ(object.OnLButtonDown(0, 1, 1) + object.OnMouseLeave() + object.OnKeyDown(0x2E, 1, 0), 0);
}

TEST(VisibleObject, ADestroyedObjectIsForgottenByItsOwner)
{
    FakeOwner owner;
    auto pObject = std::make_unique<SpyObject>();
    // Kept for comparison only. The object is gone when the address is used, so it must not be
    // dereferenced.
    const cVisibleObject* pAddress = pObject.get();
    pObject->SetOwner(&owner);
    pObject.reset();
    EXPECT_EQ(owner.m_Forgotten, (std::vector<const cVisibleObject*>{pAddress}));

    auto pDetached = std::make_unique<SpyObject>();
    pDetached->SetOwner(&owner);
    // Detaching first cuts the link, so the destructor adds no second entry to the owner's list.
    pDetached->SetOwner(nullptr);
    pDetached.reset();
    EXPECT_EQ(owner.m_Forgotten.size(), 1u) << "a detached object has nobody to tell";
}
