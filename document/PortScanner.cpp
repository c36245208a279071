/*
 * Lists the serial ports found under class/tty of the sysfs root. Scan collects and sorts the
 * entries, FriendlyName climbs from an entry's device to the USB device above it, and ReadProduct
 * takes the product text there; FindImager then searches the finished list for the marker.
 * File-system errors are taken as error codes, so a bad entry is skipped without ending the scan.
 */
#include "document/PortScanner.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <system_error>

namespace document {

namespace fs = std::filesystem;

namespace {

// A longer product text is cut here, before its line end is looked for.
constexpr std::size_t kMaxProductBytes = 256;
// Counted above the device's own folder, so up to four folders are tested.
constexpr int kMaxLevelsUp = 3;

// What reading a USB product string gave.
enum class ProductRead { Found, Missing, Failed };

// Missing keeps the port in the list without details, Failed drops it. product is written only on
// Found.
ProductRead ReadProduct(const fs::path& file, std::string& product)
{
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // Tested before ec, which may be set for an absent file too.
    if (status.type() == fs::file_type::not_found)
        return ProductRead::Missing;
    if (ec || !fs::is_regular_file(status))
        return ProductRead::Failed;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return ProductRead::Failed;
    std::string text(kMaxProductBytes, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A text shorter than the buffer sets the end and fail bits, so only bad() counts as an error;
    // gcount tells how much arrived.
    if (in.bad())
        return ProductRead::Failed;
    text.resize(static_cast<std::size_t>(in.gcount()));
    text = text.substr(0, text.find_first_of("\n\r"));
    text.erase(std::find(text.begin(), text.end(), '\0'), text.end());
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    // A blank text counts as no product, so the port stays listed.
    if (text.empty())
        return ProductRead::Missing;
    product = std::move(text);
    return ProductRead::Found;
}

// The friendly name of one tty class entry; nullopt when the entry is to be skipped.
std::optional<std::string> FriendlyName(const fs::path& entry, const std::string& portName)
{
    std::error_code ec;
    const fs::path deviceLink = entry / "device";
    if (!fs::exists(deviceLink, ec) || ec)
        return std::nullopt; // virtual tty, or a dangling link
    // The link is resolved first, so that parent_path climbs the real device tree and not the
    // folders of the tty class.
    fs::path dir = fs::canonical(deviceLink, ec);
    if (ec)
        return std::nullopt;
    // ttyACM: the device is the USB interface, one below the USB device. ttyUSB: the usb-serial port,
    // two below it.
    for (int level = 0; level <= kMaxLevelsUp; ++level) {
        // The first folder with an idVendor ends the climb, whatever its product file gives.
        if (fs::exists(dir / "idVendor", ec)) {
            std::string product;
            switch (ReadProduct(dir / "product", product)) {
            case ProductRead::Found: return product + " (" + portName + ")";
            case ProductRead::Missing: return PortScanner::kNoDetails;
            case ProductRead::Failed: return std::nullopt;
            }
        }
        if (!dir.has_parent_path() || dir.parent_path() == dir)
            break;
        dir = dir.parent_path();
    }
    // A port with no USB device within reach is still listed.
    return PortScanner::kNoDetails;
}

} // namespace

PortScanner::PortScanner(fs::path sysfsRoot) : m_SysfsRoot(std::move(sysfsRoot)) {}

bool PortScanner::Scan(std::vector<S_PortInfo>& list) const
{
    list.clear();
    std::error_code ec;
    std::vector<fs::path> entries;
    // An error part-way ends the loop, but the entries read so far are still listed; the false
    // result tells that some may be absent.
    for (fs::directory_iterator it(m_SysfsRoot / "class" / "tty", ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    const bool complete = !ec;
    // Folder order is unspecified; sorting settles which port FindImager returns when several
    // match.
    std::sort(entries.begin(), entries.end(), [](const fs::path& a, const fs::path& b) {
        return NaturalLess(a.filename().string(), b.filename().string());
    });
    for (const fs::path& entry : entries) {
        const std::string portName = entry.filename().string();
        const auto friendly = FriendlyName(entry, portName);
        if (!friendly)
            continue;
        const bool listed =
            std::any_of(list.begin(), list.end(), [&](const S_PortInfo& p) { return p.portName == portName; });
        if (!listed)
            list.push_back({portName, *friendly});
    }
    return complete;
}

// The pointer refers into list, so it is valid only until the list changes, as at the next Scan.
const PortScanner::S_PortInfo* PortScanner::FindImager(const std::vector<S_PortInfo>& list)
{
    for (const S_PortInfo& port : list)
        if (port.friendlyName.find(kImagerMarker) != std::string::npos)
            return &port;
    return nullptr;
}

bool PortScanner::NaturalLess(const std::string& a, const std::string& b)
{
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (digit(a[i]) && digit(b[j])) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && digit(a[ei]))
                ++ei;
            while (ej < b.size() && digit(b[ej]))
                ++ej;
            // Compare the numbers without their leading zeros: first by length, then digit by digit.
            std::size_t si = i, sj = j;
            // Stops at the last digit, so "00" becomes "0" and not an empty run.
            while (si + 1 < ei && a[si] == '0')
                ++si;
            while (sj + 1 < ej && b[sj] == '0')
                ++sj;
            // "ttyACM2" against "ttyACM10": one digit against two, so 2 comes first although '2'
            // is above '1' as a character.
            if (ei - si != ej - sj)
                return ei - si < ej - sj;
            const int cmp = a.compare(si, ei - si, b, sj, ej - sj);
            if (cmp != 0)
                return cmp < 0;
            // Equal numbers with different zeros: "a1" comes before "a01", so two different names
            // never compare as equal.
            if (ei - i != ej - j)
                return ei - i < ej - j;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j])
                return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
            ++i;
            ++j;
        }
    }
    // One name has run out: the one with less left comes first. Equal names give false, as
    // std::sort requires.
    return a.size() - i < b.size() - j;
}

} // namespace document
