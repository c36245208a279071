// Port discovery: lists the serial ports that sysfs shows with a backing device, each with the friendly
// name by which the link recognises the imager ("Gadget Serial v2.4 (ttyACM0)").
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace document {

class PortScanner {
public:
    // One discovered port. The document nests it as CKetrasPCDoc::S_PortInfo.
    struct S_PortInfo {
        std::string portName;     // the tty name, "ttyACM0"
        std::string friendlyName; // USB product + " (" + port name + ")", or "<no details>"
        bool operator==(const S_PortInfo&) const = default;
    };

    // The friendly-name text that marks the imager's port, matched case-sensitively.
    static constexpr const char* kImagerMarker = "Gadget Serial";
    static constexpr const char* kNoDetails = "<no details>";

    explicit PortScanner(std::filesystem::path sysfsRoot = "/sys");

    // Replaces list with the ports present now, in natural order of their names (ttyACM2 before
    // ttyACM10). An entry that cannot be read is skipped. False when the tty class cannot be read.
    bool Scan(std::vector<S_PortInfo>& list) const;

    // The first port whose friendly name holds the imager marker, or null.
    static const S_PortInfo* FindImager(const std::vector<S_PortInfo>& list);

    // Compares names with runs of digits taken as numbers.
    static bool NaturalLess(const std::string& a, const std::string& b);

private:
    std::filesystem::path m_SysfsRoot;
};

} // namespace document
