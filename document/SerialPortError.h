// The serial port's failure: the framework's user exception, carrying the errno and whether the device is gone.
#pragma once

#include "platform/framework/UserException.h"

namespace document {

class SerialPortError : public fw::UserException {
public:
    SerialPortError(int error, bool deviceGone) : m_nErrno(error), m_bDeviceGone(deviceGone) {}

    int GetErrno() const { return m_nErrno; }
    // The device hung up or vanished (end of file, EIO, ENXIO, ENODEV); it will not come back on this descriptor.
    bool IsDeviceGone() const { return m_bDeviceGone; }

private:
    int m_nErrno;
    bool m_bDeviceGone;
};

} // namespace document
