// The thermal display base: geometry from the bounds, the image and document it is given.
#include "display/cIRDisplayObject.h"

#include "model/cIRKetra.h"
#include "platform/gdi/SysColours.h"

#include "tests/display/SpyObject.h"

#include <gtest/gtest.h>

using fw::CRect;

namespace {

// Opens the base's inner state to the tests. The rebuild flag can be cleared by hand, as nothing
// is painted here that might do it.
class Probe : public cIRDisplayObject {
public:
    bool Rebuild() const { return m_bRebuild; }
    void ClearRebuild() { m_bRebuild = false; }
    fw::COLORREF Background() const { return m_crBackground; }
};

} // namespace

TEST(IRDisplayObject, BoundsGiveThePaneAndPlotRectangles)
{
    Probe object;
    EXPECT_EQ(object.GetPane(), CRect{}) << "a 0 x 0 pane until the first bounds";
    EXPECT_EQ(object.Background(), fw::GetSysColor(fw::COLOR_BTNFACE));

    // The pane rectangle starts at (4, 4) wherever the bounds lie, and keeps their 100 x 50 size.
    // The plot rectangle is inclusive and counts rows from the bottom: right is W - 1 = 99, top is
    // H - 1 = 49 and bottom is 0.
    object.SetBounds({10, 20, 110, 70});
    EXPECT_EQ(object.GetBounds(), (CRect{10, 20, 110, 70}));
    EXPECT_EQ(object.GetWidth(), 100);
    EXPECT_EQ(object.GetHeight(), 50);
    EXPECT_EQ(object.GetPane(), (CRect{4, 4, 104, 54}));
    EXPECT_EQ(object.GetPlot(), (CRect{0, 49, 99, 0}));

    // The whole pane: the top edge one row above the buffer's top row, the right one column beyond.
    CRect rc{4, 4, 104, 54};
    // The rectangle is converted in place and its own address returned. Columns lose the border of
    // 4; rows are turned over as H - (y - 4), so 4 becomes 50 and 54 becomes 0.
    EXPECT_EQ(object.ToBitmapCoords(&rc), &rc);
    EXPECT_EQ(rc, (CRect{0, 50, 100, 0}));
    // One pixel at viewer (5, 6): buffer column 1, row H - 1 - 2 = 47 (the top edge is 48).
    rc = {5, 6, 6, 7};
    object.ToBitmapCoords(&rc);
    EXPECT_EQ(rc, (CRect{1, 48, 2, 47}));

    // One pixel is the smallest pane tried: its inclusive plot shrinks to a single point, while
    // the pane rectangle still spans one column and one row.
    object.SetBounds({3, 3, 4, 4});
    EXPECT_EQ(object.GetPlot(), (CRect{0, 0, 0, 0}));
    EXPECT_EQ(object.GetPane(), (CRect{4, 4, 5, 5}));
}

TEST(IRDisplayObject, AttachAndDetachMarkARebuildOnlyWhenTheImageChanges)
{
    // The images and the owner are declared before the object, so they outlive the pointers it
    // holds to them.
    cIRKetra image;
    cIRKetra other;
    test::FakeOwner owner;
    Probe object;
    object.SetOwner(&owner);

    object.AttachImage(nullptr);
    object.DetachImage();
    EXPECT_EQ(object.GetImage(), nullptr);
    EXPECT_FALSE(object.Rebuild()) << "no image given and none to drop";
    EXPECT_EQ(owner.m_nUpdates, 0);

    object.AttachImage(&image);
    EXPECT_EQ(object.GetImage(), &image);
    EXPECT_TRUE(object.Rebuild());
    EXPECT_EQ(owner.m_nUpdates, 1);

    // Clearing the flag lets the next checks see the effect of their own call alone.
    object.ClearRebuild();
    object.AttachImage(nullptr);
    EXPECT_EQ(object.GetImage(), &image) << "a null image keeps the earlier one";
    EXPECT_FALSE(object.Rebuild());
    EXPECT_EQ(owner.m_nUpdates, 1);

    object.AttachImage(&other);
    EXPECT_EQ(object.GetImage(), &other);
    EXPECT_EQ(owner.m_nUpdates, 2);

    // A caller that wants the pane redrawn after detaching has to ask for it separately; the
    // rebuild mark only waits for the next paint.
    object.ClearRebuild();
    object.DetachImage();
    EXPECT_EQ(object.GetImage(), nullptr);
    EXPECT_TRUE(object.Rebuild());
    EXPECT_EQ(owner.m_nUpdates, 2) << "detaching asks for no repaint";
}

// Setting a document resets the map even when the document is null, so a map has to be chosen
// after the document is set.
TEST(IRDisplayObject, DocumentPutsThePaletteBackToOne)
{
    Probe object;
    object.SetColourMap(5);
    EXPECT_EQ(object.GetColourMap(), 5);
    object.SetColourMap(12);
    EXPECT_EQ(object.GetColourMap(), 12) << "no range check";
    object.SetDocument(nullptr);
    EXPECT_EQ(object.GetColourMap(), 1);
}
