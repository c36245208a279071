// Whether Caps Lock, Num Lock and Scroll Lock are on, as the status bar's indicators show it. The
// system's answer follows the X server's keyboard indicators, read once and then kept by the
// server's indicator events (a change posts an event to the application, so the idle update shows
// it); elsewhere every lock reads as off. Tests put their own state in place.
#pragma once

namespace fw {

enum class KeyLock { Caps, Num, Scroll };

class KeyLockState {
public:
    virtual ~KeyLockState() = default;
    virtual bool IsOn(KeyLock lock) const = 0;
};

// The system's state.
const KeyLockState& SystemKeyLockState();

} // namespace fw
