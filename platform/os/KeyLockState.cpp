#include "platform/os/KeyLockState.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <X11/XKBlib.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace fw {

namespace {

// The keyboard's indicators as the X server reports them: read once, then followed through the
// server's indicator events (no question to the server per look). Off without an X display
// (Wayland, offscreen).
class X11KeyLockState : public KeyLockState, public QAbstractNativeEventFilter {
public:
    X11KeyLockState()
    {
        auto* pX11 = qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        Display* pDisplay = pX11 != nullptr ? pX11->display() : nullptr;
        int nOpcode = 0, nErrorBase = 0, nMajor = XkbMajorVersion, nMinor = XkbMinorVersion;
        if (pDisplay == nullptr || !XkbQueryExtension(pDisplay, &nOpcode, &m_nEventBase, &nErrorBase, &nMajor, &nMinor))
            return;
        const char* const names[] = {"Caps Lock", "Num Lock", "Scroll Lock"};
        for (size_t i = 0; i < m_Index.size(); ++i) {
            const Atom indicator = XInternAtom(pDisplay, names[i], True);
            int nIndex = -1;
            if (indicator != None && XkbGetNamedIndicator(pDisplay, indicator, &nIndex, nullptr, nullptr, nullptr))
                m_Index[i] = nIndex;
        }
        unsigned int nState = 0;
        if (XkbGetIndicatorState(pDisplay, XkbUseCoreKbd, &nState) == Success)
            m_nState = nState;
        XkbSelectEventDetails(pDisplay, XkbUseCoreKbd, XkbIndicatorStateNotify, XkbAllIndicatorsMask,
                              XkbAllIndicatorsMask);
        XFlush(pDisplay);
        m_nChangedEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
        qApp->installNativeEventFilter(this);
        m_bFiltering = true;
    }
    ~X11KeyLockState() override
    {
        if (m_bFiltering && qApp != nullptr)
            qApp->removeNativeEventFilter(this);
    }
    X11KeyLockState(const X11KeyLockState&) = delete;
    X11KeyLockState& operator=(const X11KeyLockState&) = delete;

    bool IsOn(KeyLock lock) const override
    {
        const int nIndex = m_Index[static_cast<size_t>(lock)];
        return nIndex >= 0 && nIndex < 32 && ((m_nState >> nIndex) & 1u) != 0;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* pMessage, qintptr* /*pResult*/) override
    {
        if (eventType != "xcb_generic_event_t" || pMessage == nullptr)
            return false;
        // The indicator event as the server sends it: 32 bytes, the new state at byte 12.
        const auto* pEvent = static_cast<const uint8_t*>(pMessage);
        if ((pEvent[0] & 0x7F) != m_nEventBase || pEvent[1] != XkbIndicatorStateNotify)
            return false;
        uint32_t nState = 0;
        std::memcpy(&nState, pEvent + 12, sizeof nState);
        if (nState != m_nState) {
            m_nState = nState;
            // An event of the program like a key press: the idle update that follows shows it.
            QCoreApplication::postEvent(qApp, new QEvent(m_nChangedEvent));
        }
        return false; // Qt sees it too
    }

private:
    std::array<int, 3> m_Index{-1, -1, -1}; // by KeyLock: the indicator's bit, -1 when there is none
    uint32_t m_nState = 0;
    int m_nEventBase = -1;
    QEvent::Type m_nChangedEvent = QEvent::Type{}; // registered once an X display is there
    bool m_bFiltering = false;
};

} // namespace

const KeyLockState& SystemKeyLockState()
{
    static const X11KeyLockState s_State;
    return s_State;
}

} // namespace fw
