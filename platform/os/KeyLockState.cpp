/*
 * Answers lock-key queries through one shared object that asks the X server anew on each call, so
 * no state is cached. Whatever prevents an answer, from a missing application object to an unknown
 * indicator, reads as off.
 */
#include "platform/os/KeyLockState.h"

#include <QGuiApplication>
#include <X11/XKBlib.h>

namespace fw {

namespace {

// The X server's named keyboard indicators; off without an X display (Wayland, offscreen).
class X11KeyLockState : public KeyLockState {
public:
    bool IsOn(KeyLock lock) const override
    {
        auto* pX11 = qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        Display* pDisplay = pX11 != nullptr ? pX11->display() : nullptr;
        if (pDisplay == nullptr)
            return false;
        const char* pszName = lock == KeyLock::Caps ? "Caps Lock" : lock == KeyLock::Num ? "Num Lock" : "Scroll Lock";
        // True asks only for an existing atom: a name the server does not know gives None instead
        // of being created.
        const Atom indicator = XInternAtom(pDisplay, pszName, True);
        Bool bOn = False;
        if (indicator == None || !XkbGetNamedIndicator(pDisplay, indicator, nullptr, &bOn, nullptr, nullptr))
            return false;
        return bOn != False;
    }
};

} // namespace

const KeyLockState& SystemKeyLockState()
{
    static const X11KeyLockState s_State;
    return s_State;
}

} // namespace fw
