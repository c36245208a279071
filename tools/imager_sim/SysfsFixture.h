// Writes a small sysfs tree and device folder into a folder, laid out as Linux lays out serial ports, so
// that port discovery and the serial port can be pointed at it. Links are relative, as in sysfs.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sim {

class SysfsFixture {
public:
    // Makes root/sys/class/tty and root/dev.
    explicit SysfsFixture(const std::filesystem::path& root);

    const std::filesystem::path& SysRoot() const { return m_SysRoot; }
    const std::filesystem::path& DevDir() const { return m_DevDir; }

    // A CDC-ACM port (ttyACMn): the tty's device is the USB interface, one below the USB device.
    // No product makes a device without a product string.
    void AddUsbAcm(const std::string& tty, const std::optional<std::string>& product,
                   const std::string& vendor = "0525", const std::string& productId = "a4a7");
    // A usb-serial port (ttyUSBn): the tty's device is the port, two below the USB device.
    void AddUsbSerial(const std::string& tty, const std::string& product);
    // A platform port (ttySn) with no USB device above it.
    void AddPlatformPort(const std::string& tty);
    // A virtual tty with no device link.
    void AddVirtual(const std::string& tty);
    // A tty whose device link points nowhere.
    void AddDanglingDevice(const std::string& tty);
    // A USB ACM port whose product string cannot be read (a folder in place of the file).
    void AddUnreadableProduct(const std::string& tty);

    // The imager's gadget-serial port: an ACM port named "Gadget Serial v2.4" whose device node in the
    // device folder is a link to target (a pseudo-terminal's slave, say).
    void AddImager(const std::string& tty, const std::filesystem::path& target,
                   const std::string& product = "Gadget Serial v2.4");
    // A device node in the device folder: a link to target.
    void LinkDevice(const std::string& tty, const std::filesystem::path& target);

private:
    std::filesystem::path NextUsbDevice(const std::string& vendor, const std::string& productId,
                                        const std::optional<std::string>& product);
    // The tty's folder at ttyDir with its device link and its class/tty entry.
    void AddTty(const std::filesystem::path& ttyDir, const std::string& deviceTarget);

    std::filesystem::path m_SysRoot;
    std::filesystem::path m_DevDir;
    int m_nUsbPorts = 0;
};

} // namespace sim
