#include "tools/imager_sim/SysfsFixture.h"

#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace sim {

namespace {

void WriteFile(const fs::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

SysfsFixture::SysfsFixture(const fs::path& root) : m_SysRoot(root / "sys"), m_DevDir(root / "dev")
{
    fs::create_directories(m_SysRoot / "class" / "tty");
    fs::create_directories(m_SysRoot / "devices" / "virtual" / "tty");
    fs::create_directories(m_DevDir);
}

fs::path SysfsFixture::NextUsbDevice(const std::string& vendor, const std::string& productId,
                                     const std::optional<std::string>& product)
{
    // Ports count up from 2: the first device is 1-2, the next 1-3.
    const std::string port = "1-" + std::to_string(2 + m_nUsbPorts++);
    const fs::path device = m_SysRoot / "devices" / "pci0000:00" / "0000:00:14.0" / "usb1" / port;
    fs::create_directories(device);
    WriteFile(device / "idVendor", vendor);
    WriteFile(device / "idProduct", productId);
    if (product)
        WriteFile(device / "product", *product);
    return device;
}

void SysfsFixture::AddTty(const fs::path& ttyDir, const std::string& deviceTarget)
{
    fs::create_directories(ttyDir);
    WriteFile(ttyDir / "dev", "166:0");
    if (!deviceTarget.empty())
        fs::create_symlink(deviceTarget, ttyDir / "device");
    // A relative link is resolved from the folder that holds it, so "../.." leads from class/tty
    // to the sys root. For ttyS0 the link reads ../../devices/platform/serial8250-ttyS0/tty/ttyS0.
    const fs::path entry = m_SysRoot / "class" / "tty" / ttyDir.filename();
    fs::create_symlink(fs::path("../..") / ttyDir.lexically_relative(m_SysRoot), entry);
}

void SysfsFixture::AddUsbAcm(const std::string& tty, const std::optional<std::string>& product,
                             const std::string& vendor, const std::string& productId)
{
    const fs::path device = NextUsbDevice(vendor, productId, product);
    const fs::path interface = device / (device.filename().string() + ":1.0");
    fs::create_directories(interface);
    WriteFile(interface / "bInterfaceNumber", "00");
    WriteFile(interface / "interface", "CDC Abstract Control Model (ACM)");
    // From 1-2:1.0/tty/ttyACM0, "../.." is the interface folder 1-2:1.0.
    AddTty(interface / "tty" / tty, "../..");
}

void SysfsFixture::AddUsbSerial(const std::string& tty, const std::string& product)
{
    const fs::path device = NextUsbDevice("1234", "5678", product);
    // The extra folder named after the tty puts the port one level deeper than in AddUsbAcm.
    const fs::path port = device / (device.filename().string() + ":1.0") / tty;
    fs::create_directories(port);
    AddTty(port / "tty" / tty, "../..");
}

void SysfsFixture::AddPlatformPort(const std::string& tty)
{
    const fs::path port = m_SysRoot / "devices" / "platform" / ("serial8250-" + tty);
    fs::create_directories(port);
    AddTty(port / "tty" / tty, "../..");
}

void SysfsFixture::AddVirtual(const std::string& tty)
{
    AddTty(m_SysRoot / "devices" / "virtual" / "tty" / tty, "");
}

void SysfsFixture::AddDanglingDevice(const std::string& tty)
{
    const fs::path base = m_SysRoot / "devices" / "platform" / ("gone-" + tty);
    fs::create_directories(base);
    // Making a link does not check its target, so this succeeds although nothing makes "missing".
    AddTty(base / "tty" / tty, "../../missing");
}

void SysfsFixture::AddUnreadableProduct(const std::string& tty)
{
    AddUsbAcm(tty, std::nullopt);
    // The port must exist first, because canonical throws on a missing path. It follows the class
    // and device links to the interface, whose parent is the USB device.
    const fs::path usb = fs::canonical(m_SysRoot / "class" / "tty" / tty / "device").parent_path();
    fs::create_directories(usb / "product");
}

void SysfsFixture::AddImager(const std::string& tty, const fs::path& target, const std::string& product)
{
    AddUsbAcm(tty, product);
    LinkDevice(tty, target);
}

void SysfsFixture::LinkDevice(const std::string& tty, const fs::path& target)
{
    fs::create_symlink(target, m_DevDir / tty);
}

} // namespace sim
