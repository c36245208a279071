// The serial port's failure: the framework's user exception, carrying whether the device is gone.
#pragma once

#include "platform/framework/UserException.h"

namespace document {

class SerialPortError : public fw::UserException {
public:
    explicit SerialPortError(bool deviceGone) : m_bDeviceGone(deviceGone) {}

    // The device hung up or vanished (end of file, EIO, ENXIO, ENODEV); it will not come back on this descriptor.
    bool IsDeviceGone() const { return m_bDeviceGone; }

private:
    bool m_bDeviceGone;
};

} // namespace document
