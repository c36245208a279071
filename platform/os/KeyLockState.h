// Whether Caps Lock, Num Lock and Scroll Lock are on, as the status bar's indicators show it. The
// system's answer comes from the X server's keyboard indicators; elsewhere every lock reads as off.
// Tests put their own state in place.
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
