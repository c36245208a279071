// The viewer window: bounds, mouse and key forwarding, the emulated leave of a drag, and the frame.
#include "display/cObjectViewer.h"

#include "platform/gdi/SysColours.h"
#include "platform/gdi/WindowMessages.h"

#include "tests/display/SpyObject.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

using fw::COLORREF;
using fw::CRect;
using fw::RGB;
using test::Call;
using test::SpyObject;

namespace {

// A parent of 300 x 200 with a viewer at {10, 20, 110, 120} in it.
struct Pane {
    // The border is chosen before Create, so the object is attached with its final bounds. Events
    // raised by showing the parent are delivered and the recorded calls cleared last, so a test
    // sees only the calls it causes itself.
    explicit Pane(bool bSunken = true)
    {
        parent.resize(300, 200);
        viewer.SetSunkenBorder(bSunken);
        viewer.Create(QString(), fw::WS_VISIBLE, {10, 20, 110, 120}, &parent, 1001, &object);
        parent.show();
        QApplication::processEvents();
        object.m_Calls.clear();
    }

    // `button` is the one that caused the event and `buttons` the set held after it, as Qt reports
    // them: a press lists its own button, a release no longer does, and a move has no causing
    // button. sendEvent delivers synchronously, so the event can live on the stack and the
    // object's calls are recorded on return.
    void Mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, QPointF(pos), QPointF(viewer.mapToGlobal(pos)), button, buttons, modifiers);
        QApplication::sendEvent(&viewer, &event);
    }
    void Move(QPoint pos, Qt::MouseButtons buttons = Qt::NoButton)
    {
        Mouse(QEvent::MouseMove, pos, Qt::NoButton, buttons);
    }
    void Press(QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(QEvent::MouseButtonPress, pos, button, button);
    }
    void Release(QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
    }
    void Leave()
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&viewer, &event);
    }

    // The order of the members matters. They are destroyed from the last to the first, so the
    // viewer goes while its object and its parent still exist, and the parent never tries to
    // delete a child that is not on the heap.
    QWidget parent;
    SpyObject object;
    cObjectViewer viewer;
};

COLORREF PixelOf(const QImage& image, int x, int y)
{
    return fw::FromQColor(image.pixelColor(x, y));
}

} // namespace

TEST(ObjectViewer, TheObjectsBoundsAreTheWindowLessTheBorder)
{
    Pane sunken;
    // The border takes 4 pixels on each side: 10 + 4, 20 + 4, 110 - 4 and 120 - 4, in the parent's
    // coordinates.
    EXPECT_EQ(sunken.object.GetBounds(), (CRect{14, 24, 106, 116}));
    EXPECT_EQ(sunken.object.Owner(), &sunken.viewer);

    Pane flat(false);
    EXPECT_EQ(flat.object.GetBounds(), (CRect{10, 20, 110, 120}));

    // Every move and size of the window follows.
    sunken.viewer.MoveWindow(CRect{30, 40, 230, 90});
    QApplication::processEvents();
    EXPECT_EQ(sunken.object.GetBounds(), (CRect{34, 44, 226, 86}));
    EXPECT_FALSE(sunken.object.Calls("OnSize").empty());
    // OnSize reports the whole window, 230 - 30 = 200 by 90 - 40 = 50, while the bounds above are
    // already less the border. OnMove likewise carries the window's corner (30, 40), not the
    // area's (34, 44).
    EXPECT_EQ(sunken.object.Calls("OnSize").back(), (Call{"OnSize", fw::SIZE_RESTORED, 200, 50}));
    EXPECT_EQ(sunken.object.Calls("OnMove").back(), (Call{"OnMove", 0, 30, 40}));
    // The same must hold when Qt's own call moves the window. Its arguments are position and size,
    // so the window is {0, 0, 50, 60} and the area {4, 4, 46, 56}.
    sunken.viewer.setGeometry(0, 0, 50, 60);
    QApplication::processEvents();
    EXPECT_EQ(sunken.object.GetBounds(), (CRect{4, 4, 46, 56}));
}

TEST(ObjectViewer, TheObjectChoosesItsSizeAndTheRightCornerStays)
{
    QWidget parent;
    parent.resize(300, 200);
    SpyObject object;
    // The area offered is 92 x 92, so this answers 46 x 23. Different divisors make a mix-up of
    // width and height visible.
    object.m_AdjustSize = [](int cx, int cy) { return fw::CSize{cx / 2, cy / 4}; };
    cObjectViewer viewer;
    viewer.SetSunkenBorder(true);
    // Attaching keeps the bottom-left corner of the area: {14, 24, 106, 116} becomes 46 x 23.
    viewer.Create(QString(), 0, {10, 20, 110, 120}, &parent, 1001, &object);
    // The bottom-left corner (14, 116) is the anchor: right = 14 + 46 = 60 and top = 116 - 23 =
    // 93.
    EXPECT_EQ(object.GetBounds(), (CRect{14, 93, 60, 116}));
    EXPECT_EQ(object.Calls("AdjustSize").front(), (Call{"AdjustSize", fw::WMSZ_RIGHT, 92, 92}));
    // Moving keeps the top-left corner.
    viewer.MoveWindow(10, 20, 100, 100);
    // The window rectangle is the same as at creation, yet the area changes: the anchor is now the
    // top-left corner (14, 24), so bottom = 24 + 23 = 47. The edge code passed to AdjustSize tells
    // the two cases apart.
    EXPECT_EQ(object.GetBounds(), (CRect{14, 24, 60, 47}));
    EXPECT_EQ(object.Calls("AdjustSize").back(), (Call{"AdjustSize", fw::WMSZ_BOTTOM, 92, 92}));
}

TEST(ObjectViewer, AttachingAnotherObjectOrGoingAwayDetaches)
{
    Pane pane;
    SpyObject second;
    // Replacing the object has to undo both links of the old one, its bounds and its owner, and
    // give the new one the area the old one had.
    pane.viewer.SetObject(&second);
    EXPECT_FALSE(pane.object.HasBounds());
    EXPECT_EQ(pane.object.Owner(), nullptr) << "its Redraw reaches nobody";
    EXPECT_EQ(second.GetBounds(), (CRect{14, 24, 106, 116}));

    {
        // The viewer is reset by hand because `third`, declared after it, would otherwise be
        // destroyed first, and the case of a viewer going before its object would not be reached.
        auto pViewer = std::make_unique<cObjectViewer>(&pane.parent);
        SpyObject third;
        pViewer->SetObject(&third);
        pViewer.reset();
        EXPECT_EQ(third.Owner(), nullptr);
        EXPECT_FALSE(third.HasBounds());
    }

    // An object that goes first is forgotten: the viewer does not paint it afterwards.
    auto pObject = std::make_unique<SpyObject>();
    pane.viewer.SetObject(pObject.get());
    // Here the object goes while still attached. The viewer's pointer has to become null by
    // itself, or the grab below would paint through a dangling pointer.
    pObject.reset();
    EXPECT_EQ(pane.viewer.GetObject(), nullptr);
    (void)pane.viewer.grab();
}

TEST(ObjectViewer, MousePointsReachTheObjectRelativeToItsArea)
{
    Pane pane;
    pane.Press({4, 4});
    pane.Release({4, 4});
    pane.Press({1, 1}, Qt::RightButton);
    pane.Release({1, 1}, Qt::RightButton);
    pane.Mouse(QEvent::MouseButtonPress, {50, 60}, Qt::LeftButton, Qt::LeftButton,
               Qt::ShiftModifier | Qt::ControlModifier);
    // Each point is the window position less the 4 pixel border: (4, 4) becomes (0, 0) and (50,
    // 60) becomes (46, 56). A press on the border is not dropped or clipped but arrives negative,
    // (1, 1) as (-3, -3). Comparing the complete list also shows that no other call was made.
    const std::vector<Call> expected = {
        {"LDown", fw::MK_LBUTTON, 0, 0},
        {"LUp", 0, 0, 0},
        {"RDown", fw::MK_RBUTTON, -3, -3},
        {"RUp", 0, -3, -3},
        {"LDown", fw::MK_LBUTTON | fw::MK_SHIFT | fw::MK_CONTROL, 46, 56},
    };
    EXPECT_EQ(pane.object.m_Calls, expected);
}

TEST(ObjectViewer, AMoveWithoutButtonsIsForwarded)
{
    Pane pane;
    // Without mouse tracking Qt sends a widget moves only while a button is held, so hovering
    // would never reach the object. The event below is sent directly and would not reveal that by
    // itself.
    EXPECT_TRUE(pane.viewer.hasMouseTracking());
    pane.Move({20, 30});
    EXPECT_EQ(pane.object.m_Calls, (std::vector<Call>{{"Move", 0, 16, 26}}));
}

TEST(ObjectViewer, ADoubleClickGivesOneDoubleClickAndOnePress)
{
    Pane pane;
    // What Qt delivers for a double click.
    pane.Press({30, 30});
    pane.Release({30, 30});
    // Qt sends the second press of a double click as this event instead of a press. The object
    // therefore hears LDown once, LDbl once and LUp twice, once for each release.
    pane.Mouse(QEvent::MouseButtonDblClick, {30, 30}, Qt::LeftButton, Qt::LeftButton);
    pane.Release({30, 30});
    EXPECT_EQ(pane.object.Calls("LDown").size(), 1u);
    EXPECT_EQ(pane.object.Calls("LDbl"), (std::vector<Call>{{"LDbl", fw::MK_LBUTTON, 26, 26}}));
    EXPECT_EQ(pane.object.Calls("LUp").size(), 2u);

    pane.object.m_Calls.clear();
    pane.Press({30, 30}, Qt::RightButton);
    pane.Release({30, 30}, Qt::RightButton);
    pane.Mouse(QEvent::MouseButtonDblClick, {30, 30}, Qt::RightButton, Qt::RightButton);
    pane.Release({30, 30}, Qt::RightButton);
    // The right double click event is swallowed: it becomes neither a second RDown nor an LDbl.
    EXPECT_EQ(pane.object.Calls("RDown").size(), 1u) << "a right double click gives nothing more";
    EXPECT_TRUE(pane.object.Calls("LDbl").empty());
}

TEST(ObjectViewer, LeavingCallsTheObjectOncePerStay)
{
    Pane pane;
    // A leave counts only after the object has heard of the pointer. The first move opens a stay
    // and the first leave closes it, so a repeated leave is silent until another move.
    pane.Leave();
    EXPECT_TRUE(pane.object.Calls("Leave").empty()) << "it was never in";
    pane.Move({20, 20});
    pane.Move({21, 20});
    pane.Leave();
    pane.Leave();
    EXPECT_EQ(pane.object.Calls("Leave").size(), 1u);
    pane.Move({22, 20});
    pane.Leave();
    EXPECT_EQ(pane.object.Calls("Leave").size(), 2u) << "the next stay is heard of again";
}

TEST(ObjectViewer, LeavingWhileAButtonIsHeldEndsTheDragOnce)
{
    Pane pane;
    pane.Move({50, 50});
    pane.Press({50, 50});
    pane.Move({60, 50}, Qt::LeftButton);
    // Qt keeps the pointer for the pressed button: moves outside still arrive.
    pane.Move({120, 50}, Qt::LeftButton);
    // The window spans columns 0 to 99. The move to 120 has already ended the stay, so this second
    // outside move, the release out there and the late leave add nothing to the expected names.
    pane.Move({130, 55}, Qt::LeftButton);
    pane.Release({130, 55});
    pane.Leave(); // Qt's own leave, held back until the release
    const std::vector<std::string> expected = {"Move", "LDown", "Move", "Leave"};
    EXPECT_EQ(pane.object.Names(), expected);

    // Back in with the button still held: moves reach the object again, and so does the next leave.
    pane.object.m_Calls.clear();
    pane.Press({50, 50});
    pane.Move({60, 50}, Qt::LeftButton);
    // Column 100 is the first one outside and 99 the last one inside, so these moves test the edge
    // exactly: Leave, Move, then Leave again at -1.
    pane.Move({100, 50}, Qt::LeftButton);
    pane.Move({99, 50}, Qt::LeftButton);
    pane.Move({-1, 50}, Qt::LeftButton);
    // The object has been told of a leave, but this release lies inside the window, so it is
    // forwarded as LUp even without a move before it. The release at (130, 55) above was not.
    pane.Release({99, 50}); // released inside again
    EXPECT_EQ(pane.object.Names(), (std::vector<std::string>{"LDown", "Move", "Leave", "Move", "Leave", "LUp"}));
}

TEST(ObjectViewer, TheWheelGoesToTheObjectAndNoFurther)
{
    Pane pane;
    const QPoint pos(20, 30);
    const QPoint global = pane.viewer.mapToGlobal(pos);
    QWheelEvent event(QPointF(pos), QPointF(global), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Qt creates the event accepted, so it is ignored first: the accepted state checked below then
    // has to come from its handling. An event left ignored would travel on to the parent.
    event.ignore();
    QApplication::sendEvent(&pane.viewer, &event);
    EXPECT_TRUE(event.isAccepted());
    // Unlike the mouse calls, the wheel passes global coordinates, shifted by the same 4 pixels of
    // border.
    EXPECT_EQ(pane.object.Calls("Wheel"), (std::vector<Call>{{"Wheel", 0, global.x() - 4, global.y() - 4}}));
    EXPECT_EQ(pane.object.m_nWheelDelta, -120);
}

TEST(ObjectViewer, DeleteReachesTheObjectOnce)
{
    Pane pane;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&pane.viewer, &press);
    EXPECT_EQ(pane.object.Calls("Key"), (std::vector<Call>{{"Key", fw::VK_DELETE, 1, 0}}));
    QKeyEvent other(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(&pane.viewer, &other);
    // F5 is no key for the object, so the count stays at the one call made for Delete.
    EXPECT_EQ(pane.object.Calls("Key").size(), 1u);
}

TEST(ObjectViewer, TheSunkenFrameLiesInTheTwoInnerRingsOfTheBorder)
{
    // The system colours are pinned before anything is painted, so the comparisons do not depend
    // on the desktop's theme.
    fw::UseFixedSysColours();
    Pane pane;
    const QImage image = pane.viewer.grab().toImage();
    // The size is asserted first because every coordinate below is counted from a 100 x 100 image.
    ASSERT_EQ(image.size(), QSize(100, 100));
    const int R = 100;
    const int B = 100;
    const COLORREF dark = fw::GetSysColor(fw::COLOR_3DDKSHADOW);
    const COLORREF light = fw::GetSysColor(fw::COLOR_3DLIGHT);
    const COLORREF shadow = fw::GetSysColor(fw::COLOR_BTNSHADOW);
    const COLORREF highlight = fw::GetSysColor(fw::COLOR_BTNHIGHLIGHT);
    struct Span {
        const char* what;
        int x0, y0, x1, y1; // inclusive
        COLORREF cr;
    };
    // With R = B = 100 the inner ring lies on columns and rows 3 and 96, the outer ring on 2 and
    // 97. The light colours own the shared corners: the dark inner top stops at column 95, so (96,
    // 3) is light, and the outer top stops at 96, so (97, 2) is highlight.
    const Span spans[] = {
        {"inner top", 3, 3, R - 5, 3, dark},
        {"inner left", 3, 3, 3, B - 5, dark},
        {"inner bottom", 3, B - 4, R - 4, B - 4, light},
        {"inner right", R - 4, 3, R - 4, B - 4, light},
        {"outer top", 2, 2, R - 4, 2, shadow},
        {"outer left", 2, 2, 2, B - 4, shadow},
        {"outer bottom", 2, B - 3, R - 3, B - 3, highlight},
        {"outer right", R - 3, 2, R - 3, B - 3, highlight},
    };
    for (const Span& s : spans)
        for (int y = s.y0; y <= s.y1; ++y)
            for (int x = s.x0; x <= s.x1; ++x)
                ASSERT_EQ(PixelOf(image, x, y), s.cr) << s.what << " at " << x << "," << y;
    EXPECT_EQ(PixelOf(image, R - 4, 3), light) << "the inner right ring holds its top corner";
    EXPECT_EQ(PixelOf(image, 2, B - 3), highlight);
    EXPECT_EQ(PixelOf(image, R - 3, 1), PixelOf(image, 0, 0)) << "the two outer rings are not drawn";
    EXPECT_EQ(PixelOf(image, 1, 50), PixelOf(image, 0, 0));

    // Inside the frame the object's area, from (4, 4) for 92 x 92 pixels.
    EXPECT_EQ(PixelOf(image, 4, 4), RGB(0x11, 0x22, 0x33));
    // The last pixel of the object's area is 4 + 92 - 1 = 95. Column 96 already belongs to the
    // inner ring.
    EXPECT_EQ(PixelOf(image, 95, 95), RGB(0x11, 0x22, 0x33));
    EXPECT_EQ(PixelOf(image, 96, 50), light);
}

TEST(ObjectViewer, WithoutTheSunkenBorderTheObjectFillsTheWindow)
{
    Pane pane(false);
    const QImage image = pane.viewer.grab().toImage();
    EXPECT_EQ(PixelOf(image, 0, 0), RGB(0x11, 0x22, 0x33));
    EXPECT_EQ(PixelOf(image, 99, 99), RGB(0x11, 0x22, 0x33));
}

// The viewer paints all of itself, so nothing is painted beneath it: the object's area, the frame,
// and the parent's background in the rest of the border (or everywhere, without an object to paint).
TEST(ObjectViewer, EveryPixelOfTheViewerIsPaintedByItself)
{
    fw::UseFixedSysColours();
    // A background point of (-1, -1) means that no pixel of that case shows the parent's
    // background, since the object fills the window.
    struct Row {
        const char* pszCase;
        bool bSunken;
        bool bObject;
        QPoint ptBackground; // a pixel that shows the parent's background
    } rows[] = {
        {"sunken, with an object", true, true, {1, 1}},
        {"sunken, without an object", true, false, {50, 50}},
        {"no border", false, true, {-1, -1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        Pane pane(row.bSunken);
        if (!row.bObject)
            pane.viewer.SetObject(nullptr);
        // This attribute tells Qt not to erase beneath the widget. It is a promise to paint every
        // pixel, which the loop below holds the viewer to.
        EXPECT_TRUE(pane.viewer.testAttribute(Qt::WA_OpaquePaintEvent));
        const QColor garbage(255, 0, 255);
        QImage image(100, 100, QImage::Format_RGB32);
        // The image starts in a colour that none of the painted parts use, so a pixel still
        // showing it was left unpainted.
        image.fill(garbage);
        pane.viewer.render(&image, QPoint(), QRegion(), QWidget::DrawChildren); // no background beneath
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                ASSERT_NE(image.pixelColor(x, y), garbage) << x << "," << y;
            }
        }
        if (row.ptBackground.x() >= 0) {
            EXPECT_EQ(image.pixelColor(row.ptBackground), pane.parent.palette().color(QPalette::Window));
        }
        if (row.bObject) {
            EXPECT_EQ(PixelOf(image, 50, 50), RGB(0x11, 0x22, 0x33));
        }
    }
}

namespace {

// The regions of the paints a widget gets.
class PaintRegions : public QObject {
public:
    // The filter only listens. It returns false, so the widget still receives its paint events and
    // behaves as without it.
    explicit PaintRegions(QWidget& widget) { widget.installEventFilter(this); }
    // Pending updates are turned into paints first, then the list is handed over and left empty,
    // so a call returns only the paints since the one before.
    std::vector<QRegion> Take()
    {
        QApplication::processEvents();
        return std::exchange(m_Regions, {});
    }

protected:
    bool eventFilter(QObject* /*pWatched*/, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            m_Regions.push_back(static_cast<QPaintEvent*>(pEvent)->region());
        return false;
    }

private:
    std::vector<QRegion> m_Regions;
};

} // namespace

// What an object's update changes is its own area: the frame and the background beside it stay as
// painted; without an area of the object, the whole window is painted again.
TEST(ObjectViewer, AnUpdateOfTheObjectRepaintsItsAreaOnly)
{
    // QRegion takes position and size, so the sunken area is 92 x 92 at (4, 4), in the window's
    // coordinates.
    const struct Row {
        const char* pszCase;
        bool bSunken;
        bool bObject;
        QRegion expected;
    } rows[] = {
        {"sunken", true, true, QRegion(4, 4, 92, 92)},
        {"no border", false, true, QRegion(0, 0, 100, 100)},
        {"no object", true, false, QRegion(0, 0, 100, 100)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        Pane pane(row.bSunken);
        if (!row.bObject)
            pane.viewer.SetObject(nullptr);
        PaintRegions paints(pane.viewer);
        // Paints still pending from showing the pane or detaching the object are taken and
        // dropped, so the lists compared below hold exactly the one paint asked for.
        paints.Take();
        pane.viewer.UpdateObjectArea();
        EXPECT_EQ(paints.Take(), std::vector<QRegion>{row.expected});
        if (row.bObject) {
            // The call goes through the ObjectOwner base, the side of the viewer that an object
            // holds, and has to give the same region as the direct call.
            static_cast<display::ObjectOwner&>(pane.viewer).Update();
            EXPECT_EQ(paints.Take(), std::vector<QRegion>{row.expected}) << "asked by the object";
        }
    }
}

// The time of the last paint is that of the object's whole area: a paint of a part of it (an
// exposure) still leaves the rest showing the state before.
TEST(ObjectViewer, OnlyAPaintOfTheWholeObjectCountsAsItsLastPaint)
{
    // The object covers (4, 4) to (95, 95). The 20 x 20 corner overlaps it only in part and the 3
    // rows at the top miss it, so neither moves the time. Painting exactly the area is enough,
    // without the border.
    const struct Row {
        const char* pszCase;
        QRect painted;
        bool bCounts;
    } rows[] = {
        {"the window", {0, 0, 100, 100}, true},
        {"the object's area", {4, 4, 92, 92}, true},
        {"a corner of the object", {0, 0, 20, 20}, false},
        {"the border only", {0, 0, 100, 3}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        Pane pane;
        const auto tBefore = pane.viewer.GetLastPaintTime();
        // repaint() paints before it returns, so the time can be read straight away.
        pane.viewer.repaint(row.painted);
        EXPECT_EQ(pane.viewer.GetLastPaintTime() > tBefore, row.bCounts);
    }
}

TEST(ObjectViewer, AFailingPaintLeavesTheFrameStanding)
{
    Pane pane;
    // The exception has to be caught inside the viewer's paint, since Qt does not support
    // exceptions passing through its event handling. The frame must be there all the same, and the
    // object must not keep the bitmap of the paint that failed.
    pane.object.m_OnDraw = [](fw::CDC&) { throw std::runtime_error("draw failed"); };
    const QImage image = pane.viewer.grab().toImage();
    EXPECT_EQ(PixelOf(image, 3, 3), fw::GetSysColor(fw::COLOR_3DDKSHADOW));
    EXPECT_EQ(pane.object.PaintBitmap(), nullptr);
}

// A pane whose paint failed still shows the state before, so it is not counted as painted.
TEST(ObjectViewer, AFailingPaintIsNotTheLastPaint)
{
    Pane pane;
    const auto tBefore = pane.viewer.GetLastPaintTime();
    pane.object.m_OnDraw = [](fw::CDC&) { throw std::runtime_error("draw failed"); };
    pane.viewer.repaint();
    // This shows that drawing was really tried. Without it an unchanged time could also mean that
    // no paint took place.
    ASSERT_EQ(pane.object.Calls("Draw").size(), 1u);
    EXPECT_EQ(pane.viewer.GetLastPaintTime(), tBefore);

    pane.object.m_OnDraw = nullptr;
    pane.viewer.repaint();
    EXPECT_GT(pane.viewer.GetLastPaintTime(), tBefore) << "the next paint that succeeds counts";
}

TEST(ObjectViewer, PointerShapesAreTheWindowsCursor)
{
    Pane pane;
    // The arrow comes last, so it is set over another shape and must replace it, rather than
    // merely match the cursor a new window starts with.
    const std::pair<fw::PointerShape, Qt::CursorShape> shapes[] = {
        {fw::PointerShape::Cross, Qt::CrossCursor},
        {fw::PointerShape::Hand, Qt::PointingHandCursor},
        {fw::PointerShape::SizeWE, Qt::SizeHorCursor},
        {fw::PointerShape::Arrow, Qt::ArrowCursor},
    };
    for (const auto& [shape, cursor] : shapes) {
        pane.viewer.SetPointerShape(shape);
        EXPECT_EQ(pane.viewer.cursor().shape(), cursor);
    }
}
