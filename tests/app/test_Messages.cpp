/*
 * Checks how the application turns a message id or a text into a modal box and hands back the
 * answer. One test swaps in a recording sink whose queued answers become the return values, then
 * reads back what was asked. The other leaves the application's own sink in place, so a real box
 * opens and a timer presses a key in it. Static assertions pin the argument types at build time.
 */
#include "app/CKetrasPCApp.h"
#include "app/MessageBoxSink.h"

#include "tests/support/RecordingMessageSink.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <type_traits>

// The icon and the button style are two types: a call that swaps them does not build.
static_assert(std::is_invocable_v<decltype(&res::AppServices::ShowMessage), res::AppServices&, uint32_t, fw::MsgIcon,
                                  fw::MsgButtons>);
static_assert(!std::is_invocable_v<decltype(&res::AppServices::ShowMessage), res::AppServices&, uint32_t,
                                   fw::MsgButtons, fw::MsgIcon>);
// Bare ints are refused too, so untyped flag values cannot bypass the two types.
static_assert(!std::is_invocable_v<decltype(&res::AppServices::ShowMessageText), res::AppServices&, QString, int, int>);

TEST(Messages, ShowMessageUsesTheIdsTextAndTheProgramsCaption)
{
    CKetrasPCApp app;
    RecordingMessageSink sink;
    app.SetMessageSink(&sink);
    // Neither answer belongs to the buttons asked for, so a match proves that the sink's value
    // comes back unchanged.
    sink.m_Answers = {fw::IDNO, fw::IDCANCEL};
    EXPECT_EQ(app.ShowMessage(1206, fw::MB_ICONEXCLAMATION, fw::MB_OK), fw::IDNO);
    EXPECT_EQ(app.ShowMessageText(QStringLiteral("Lose it?"), fw::MB_ICONQUESTION, fw::MB_YESNO), fw::IDCANCEL);
    ASSERT_EQ(sink.m_Requests.size(), 2u);
    EXPECT_EQ(sink.m_Requests[0].text, "Could not find imager");
    EXPECT_EQ(sink.m_Requests[0].caption, "Halvex Ketra Series Fever Screening");
    EXPECT_EQ(sink.m_Requests[0].nIcon, fw::MB_ICONEXCLAMATION);
    EXPECT_EQ(sink.m_Requests[1].text, "Lose it?");
    EXPECT_EQ(sink.m_Requests[1].nButtons, fw::MB_YESNO);
    EXPECT_EQ(sink.m_Requests[1].kind, fw::MessageBoxRequest::Kind::Program);
}

TEST(Messages, TheProgramsMessageBoxRunsModallyAndReturnsThePressedButton)
{
    CKetrasPCApp app; // its own sink: cMessageDlg
    struct Case {
        fw::MsgButtons nButtons;
        int nKey;
        int nExpected;
    };
    const Case cases[] = {
        {fw::MB_YESNO, Qt::Key_Return, fw::IDYES},
        {fw::MB_OK, Qt::Key_Escape, fw::IDCANCEL},
        {fw::MB_OKCANCEL, Qt::Key_Enter, fw::IDOK},
    };
    for (const Case& c : cases) {
        // Queued before ShowMessage, which blocks until the box closes; the timer then fires
        // inside the box's own event loop.
        QTimer::singleShot(50, [key = c.nKey] {
            QWidget* pBox = QApplication::activeModalWidget();
            ASSERT_NE(pBox, nullptr);
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(pBox, &press);
        });
        EXPECT_EQ(app.ShowMessage(1206, fw::MB_ICONEXCLAMATION, c.nButtons), c.nExpected);
    }
}
