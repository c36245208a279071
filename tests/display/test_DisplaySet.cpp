// The document's calls reach the colour bar, the span selector and the cursor panel through its
// display set.
#include "display/DisplaySet.h"

#include "tests/display/PaneSupport.h"

#include <gtest/gtest.h>

using test::Panes;

// The isotherm mode goes into the app before the document is built, because the selector is asked
// for its bands straight after construction with no call in between.
TEST(DisplaySet, DocumentsCallsReachTheThreePanes)
{
    {
        test::TestApp app;
        app.app.m_nIsothermMode = 3;
        CKetrasPCDoc started(std::make_unique<display::DisplaySet>(), {});
        EXPECT_EQ(started.GetSpanSelector()->GetIsothermFlags(), 3) << "the stored bands shown from the start";
    }

    Panes panes(100, 92);
    CKetrasPCDoc& doc = panes.Doc();
    EXPECT_EQ(panes.ColourBar().GetDocument(), &doc);
    EXPECT_EQ(panes.Span().GetDocument(), &doc);
    EXPECT_EQ(panes.Cursors().GetDocument(), &doc);

    doc.SetColourMap(4);
    EXPECT_EQ(panes.ColourBar().GetColourMap(), 4);
    EXPECT_EQ(panes.Span().GetColourMap(), 4);

    panes.Show(test::TwoLevelFrame());
    EXPECT_EQ(panes.ColourBar().GetImage(), &doc.m_Image);
    EXPECT_EQ(panes.Span().GetImage(), &doc.m_Image);
    EXPECT_EQ(panes.Cursors().GetImage(), &doc.m_Image);

    // The two commands add up instead of replacing one another: red gives 2, then blue adds 1 and
    // makes 3.
    doc.OnViewRedIsotherm();
    EXPECT_EQ(panes.Span().GetIsothermFlags(), 2);
    doc.OnViewBlueIsotherm();
    EXPECT_EQ(panes.Span().GetIsothermFlags(), 3);

    // The count is taken first because the calls above may already have asked for repaints; the
    // refresh itself must add exactly three.
    const int nUpdates = panes.Owner().m_nUpdates;
    doc.RefreshDisplays();
    EXPECT_EQ(panes.Owner().m_nUpdates, nUpdates + 3);

    // The addresses stay comparable because the image is a member of the document, which outlives
    // this call.
    doc.DeleteContents();
    EXPECT_EQ(panes.Span().GetImage(), nullptr);
    EXPECT_EQ(panes.ColourBar().GetImage(), &doc.m_Image) << "the colour bar and the cursor panel keep it";
    EXPECT_EQ(panes.Cursors().GetImage(), &doc.m_Image);
}
