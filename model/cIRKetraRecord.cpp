// The 4896-byte thermal record: a 478-byte little-endian header, then 2209 big-endian pixels with
// the top row first. Texts take one byte per character (Latin-1; the low byte of each 16-bit
// character when written).
#include <algorithm>
#include <cstring>

#include "model/cByteArchive.h"
#include "model/cIRKetra.h"

namespace {

constexpr uint8_t kMagic[3] = {'K', 'T', 'F'};
constexpr uint16_t kPixelForZero = 2945; // a stored pixel of 0 reads as 21.3 °C

// Offsets of the header fields.
enum Offset : std::size_t {
    kLength = 0,
    kMagicAt = 2,
    kVersionMajor = 5,
    kVersionMinor = 6,
    kCaptureTime = 7,
    kSaveTime = 14,
    kTextA = 21,
    kHeader53 = 53,
    kHeader54 = 54,
    kReflectedTemp = 55,
    kPalette = 57,
    kSpanLow = 58,
    kSpanHigh = 60,
    kSecondSpanLow = 62,
    kSecondSpanHigh = 64,
    kUnits = 66,
    kEmissivity = 67,
    kHeader68 = 68,
    kHeader70 = 70,
    kBlueLow = 71,
    kBlueHigh = 73,
    kRedLow = 75,
    kRedHigh = 77,
    kOrientation = 79,
    kComment = 80,
    kMarkerCount = 336,
    kMarkerX = 337,
    kMarkerY = 347,
    kOverlayBlend = 357,
    kHeader358 = 358,
    kHeader359 = 359,
    kVoiceNote = 360,
    kTextB = 392,
    // Five texts of 11 bytes each fill 412 to 466, right up to the next field.
    kTextC = 412,
    kHeader467 = 467,
    kFlags = 469,
    kHeader470 = 470,
    kHeader472 = 472,
    kOverlayX = 474,
    kOverlayY = 476,
    // 478 + 2209 pixels * 2 bytes = 4896, which is kRecordSize. Moving or widening any field
    // shifts this and breaks existing records.
    kPixels = 478,
};

// Written byte by byte because many fields sit at odd offsets and the order must not depend on the
// processor.
void PutU16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v & 0xFF);
    p[1] = static_cast<uint8_t>(v >> 8);
}

uint16_t GetU16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// The 16-bit characters of a UTF-8 text (an invalid byte stands for itself).
std::u16string ToUtf16(const std::string& text)
{
    std::u16string out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        std::size_t length = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            length = 1;
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            cp = c & 0x07;
        }
        // A length of 0 means the byte cannot start a sequence: a stray continuation byte, or 0xF8
        // and above. The second test catches a sequence cut off by the end of the text.
        bool valid = length > 0 && i + length <= n;
        for (std::size_t k = 1; valid && k < length; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                valid = false;
            else
                cp = cp << 6 | (s[i + k] & 0x3F);
        }
        if (!valid) {
            // Only the one byte is consumed, so decoding resumes right behind it. A lone 0xE9, as
            // in a Latin-1 text, becomes character 0xE9 and reaches the record as that same byte.
            out.push_back(c);
            ++i;
            continue;
        }
        // Characters above U+FFFF become a surrogate pair and so take two places of a field.
        // U+1F600 leaves 0xF600 after the subtraction and gives D83D, DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += length;
    }
    return out;
}

// Writes the low byte of each character, cut to the field, then zero bytes to its end.
void PutText(uint8_t* field, std::size_t size, const std::string& text)
{
    const std::u16string units = ToUtf16(text);
    // Characters are counted after decoding, so a two-byte UTF-8 letter takes one place in the
    // field. The rest of the field is not touched here: it is zero because BuildRecord starts from
    // a zero-filled record.
    const std::size_t count = std::min(size, units.size());
    for (std::size_t i = 0; i < count; ++i)
        field[i] = static_cast<uint8_t>(units[i] & 0xFF);
}

// Each byte is one character (code 0-255); the text ends at its first zero byte or the field's end.
std::string GetText(const uint8_t* field, std::size_t size)
{
    std::string out;
    // The size limit is needed because a text that fills its field is stored without a closing
    // zero.
    for (std::size_t i = 0; i < size && field[i] != 0; ++i) {
        const uint8_t c = field[i];
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            // Codes 0x80 to 0xFF become two UTF-8 bytes: 0xE9 gives C3 A9. PutText decodes them to
            // the same single byte, so a text read from a record is written back unchanged.
            out.push_back(static_cast<char>(0xC0 | c >> 6));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Writes seven bytes: hour, minute, second, day, month and a two-byte year. With the flag set, a
// time whose year is 0 gets day and month 0 as well, which undoes the replacement by 1 in GetTime.
void PutTime(uint8_t* p, const S_RecordTime& t, bool bZeroDateWithoutYear)
{
    const bool zeroDate = bZeroDateWithoutYear && t.year == 0;
    p[0] = t.hour;
    p[1] = t.minute;
    p[2] = t.second;
    p[3] = zeroDate ? 0 : t.day;
    p[4] = zeroDate ? 0 : t.month;
    PutU16(p + 5, t.year);
}

S_RecordTime GetTime(const uint8_t* p)
{
    S_RecordTime t;
    t.hour = p[0];
    t.minute = p[1];
    t.second = p[2];
    // A stored day or month of 0 is raised to 1, so the date has a valid first day and month; the
    // year stays as stored, even 0.
    t.day = p[3] == 0 ? 1 : p[3];
    t.month = p[4] == 0 ? 1 : p[4];
    t.year = GetU16(p + 5);
    return t;
}

// Record row k holds model row 46 - k.
std::size_t PixelOffset(int row, int column)
{
    // Row 46 starts at 478 and row 0 at 478 + 2 * 47 * 46 = 4802; the last pixel, row 0 column 46,
    // takes bytes 4894 and 4895.
    return kPixels + 2 * static_cast<std::size_t>(kImageWidth * (kImageHeight - 1 - row) + column);
}

} // namespace

// Fills a fresh record field by field, mirroring ParseRecordLocked; a field added to one must be
// added to the other at the same offset. It does not ask for a valid image: without pixels their
// area stays zero. StoreRecord makes that check and calls this with the lock already held, which
// the recursive mutex allows.
std::vector<uint8_t> cIRKetra::BuildRecord()
{
    std::lock_guard lock(m_mutex);
    std::vector<uint8_t> record(kRecordSize, 0);
    uint8_t* b = record.data();
    PutU16(b + kLength, static_cast<uint16_t>(kRecordSize));
    std::memcpy(b + kMagicAt, kMagic, sizeof kMagic);
    // The version is fixed at 0.6, whatever m_nVersionMajor and m_nVersionMinor were loaded with.
    // CheckRecord refuses 0.0, so the two bytes must not both become zero.
    b[kVersionMajor] = 0;
    b[kVersionMinor] = 6;
    PutTime(b + kCaptureTime, m_CaptureTime, false);

    std::tm now{};
    // A missing time source is handled like one that fails.
    if (m_fnLocalTime && m_fnLocalTime(now)) {
        m_SaveTime.hour = static_cast<uint8_t>(now.tm_hour);
        m_SaveTime.minute = static_cast<uint8_t>(now.tm_min);
        m_SaveTime.second = static_cast<uint8_t>(now.tm_sec);
        m_SaveTime.day = static_cast<uint8_t>(now.tm_mday);
        // std::tm counts months from 0 and years from 1900, so 0 becomes month 1 and 100 becomes
        // year 2000.
        m_SaveTime.month = static_cast<uint8_t>(now.tm_mon + 1);
        m_SaveTime.year = static_cast<uint16_t>(now.tm_year + 1900);
    } else {
        m_SaveTime = {255, 255, 255, 0, 0, 0};
    }
    PutTime(b + kSaveTime, m_SaveTime, true);

    PutText(b + kTextA, kTextALength, m_szTextA);
    b[kHeader53] = m_nHeader53;
    b[kHeader54] = m_nHeader54;
    PutU16(b + kReflectedTemp, m_nReflectedTemp);
    b[kPalette] = m_nPalette;
    PutU16(b + kSpanLow, m_nSpanLow);
    PutU16(b + kSpanHigh, m_nSpanHigh);
    PutU16(b + kSecondSpanLow, m_nSecondSpanLow);
    PutU16(b + kSecondSpanHigh, m_nSecondSpanHigh);
    b[kUnits] = m_nUnits;
    b[kEmissivity] = m_nEmissivity;
    PutU16(b + kHeader68, m_nHeader68);
    b[kHeader70] = m_nHeader70;
    // The cast keeps the bits of a negative bound: -1 is written as FF FF, and the cast back in
    // ParseRecordLocked gives -1 again.
    PutU16(b + kBlueLow, static_cast<uint16_t>(m_nBlueLow));
    PutU16(b + kBlueHigh, static_cast<uint16_t>(m_nBlueHigh));
    PutU16(b + kRedLow, static_cast<uint16_t>(m_nRedLow));
    PutU16(b + kRedHigh, static_cast<uint16_t>(m_nRedHigh));
    b[kOrientation] = m_nOrientation;
    PutText(b + kComment, kCommentLength, m_szComment);
    b[kMarkerCount] = m_nMarkerCount;
    // All ten slots are stored whatever m_nMarkerCount says, so unused slots survive a load and a
    // store.
    std::copy(m_aMarkerX.begin(), m_aMarkerX.end(), b + kMarkerX);
    std::copy(m_aMarkerY.begin(), m_aMarkerY.end(), b + kMarkerY);
    b[kOverlayBlend] = m_nOverlayBlend;
    b[kHeader358] = m_bHeader358 ? 1 : 0;
    b[kHeader359] = m_nHeader359;
    PutText(b + kVoiceNote, kVoiceNoteLength, m_szVoiceNote);
    PutText(b + kTextB, kTextBLength, m_szTextB);
    for (std::size_t i = 0; i < m_aszTextC.size(); ++i)
        PutText(b + kTextC + i * kTextCLength, kTextCLength, m_aszTextC[i]);
    PutU16(b + kHeader467, m_nHeader467);
    b[kFlags] = m_Flags.m_nValue;
    PutU16(b + kHeader470, m_nHeader470);
    PutU16(b + kHeader472, m_nHeader472);
    PutU16(b + kOverlayX, static_cast<uint16_t>(m_nOverlayX));
    PutU16(b + kOverlayY, static_cast<uint16_t>(m_nOverlayY));

    if (m_pPixels) {
        for (int row = 0; row < kImageHeight; ++row) {
            for (int column = 0; column < kImageWidth; ++column) {
                const uint16_t v = m_pPixels[row * kImageWidth + column];
                uint8_t* p = b + PixelOffset(row, column);
                // Pixels go high byte first, unlike the header, so PutU16 cannot be used here:
                // 2945 (0x0B81) is stored as 0B 81.
                p[0] = static_cast<uint8_t>(v >> 8);
                p[1] = static_cast<uint8_t>(v & 0xFF);
            }
        }
    }
    return record;
}

// The lock is held from the validity check through the write, so the record shows the image that
// was checked; frames arriving meanwhile are refused.
bool cIRKetra::StoreRecord(cByteArchive& archive)
{
    std::lock_guard lock(m_mutex);
    if (!m_bValid || !archive.IsStoring())
        return false;
    const std::vector<uint8_t> record = BuildRecord();
    archive.Write(record);
    // Taken over only after the write has returned. If the write throws, the old name stays,
    // though BuildRecord has already refreshed m_SaveTime.
    m_strFileName = archive.GetFileName();
    return true;
}

bool cIRKetra::CheckRecord(std::span<const uint8_t> buffer)
{
    // Must come first, because the tests below index into the buffer. A longer buffer is accepted,
    // and the length word at offset 0 plays no part.
    if (buffer.size() < kRecordSize)
        return false;
    if (!std::equal(std::begin(kMagic), std::end(kMagic), buffer.begin() + kMagicAt))
        return false;
    return buffer[kVersionMajor] != 0 || buffer[kVersionMinor] != 0;
}

// Loads the record over the current model without a reset, so fields the record does not carry,
// such as the alarm thresholds and the file name, keep their values. SerializeImage resets first.
bool cIRKetra::ParseHeader(std::span<const uint8_t> buffer)
{
    std::lock_guard lock(m_mutex);
    m_fRawPerKelvin = 10.0f;
    if (!CheckRecord(buffer))
        return false;
    ParseRecordLocked(buffer);
    return true;
}

// The caller holds the lock and has passed the buffer through CheckRecord; no size is checked
// here. Header values are taken as stored, without range checks.
void cIRKetra::ParseRecordLocked(std::span<const uint8_t> buffer)
{
    const uint8_t* b = buffer.data();
    m_fRawPerKelvin = 10.0f;
    m_nVersionMajor = b[kVersionMajor];
    m_nVersionMinor = b[kVersionMinor];
    m_CaptureTime = GetTime(b + kCaptureTime);
    m_SaveTime = GetTime(b + kSaveTime);
    m_szTextA = GetText(b + kTextA, kTextALength);
    m_nHeader53 = b[kHeader53];
    m_nHeader54 = b[kHeader54];
    m_nReflectedTemp = GetU16(b + kReflectedTemp);
    m_nPalette = b[kPalette];
    m_nSpanLow = GetU16(b + kSpanLow);
    m_nSpanHigh = GetU16(b + kSpanHigh);
    m_nSecondSpanLow = GetU16(b + kSecondSpanLow);
    m_nSecondSpanHigh = GetU16(b + kSecondSpanHigh);
    m_nUnits = b[kUnits];
    m_nEmissivity = b[kEmissivity];
    m_nHeader68 = GetU16(b + kHeader68);
    m_nHeader70 = b[kHeader70];
    m_nBlueLow = static_cast<int16_t>(GetU16(b + kBlueLow));
    m_nBlueHigh = static_cast<int16_t>(GetU16(b + kBlueHigh));
    m_nRedLow = static_cast<int16_t>(GetU16(b + kRedLow));
    m_nRedHigh = static_cast<int16_t>(GetU16(b + kRedHigh));
    m_nOrientation = b[kOrientation];
    m_szComment = GetText(b + kComment, kCommentLength);
    m_nMarkerCount = b[kMarkerCount];
    std::copy_n(b + kMarkerX, kMarkerSlots, m_aMarkerX.begin());
    std::copy_n(b + kMarkerY, kMarkerSlots, m_aMarkerY.begin());
    m_nOverlayBlend = b[kOverlayBlend];
    m_bHeader358 = b[kHeader358] != 0;
    m_nHeader359 = b[kHeader359];
    m_szVoiceNote = GetText(b + kVoiceNote, kVoiceNoteLength);
    m_szTextB = GetText(b + kTextB, kTextBLength);
    for (std::size_t i = 0; i < m_aszTextC.size(); ++i)
        m_aszTextC[i] = GetText(b + kTextC + i * kTextCLength, kTextCLength);
    m_nHeader467 = GetU16(b + kHeader467);
    m_Flags.m_nValue = b[kFlags];
    m_nHeader470 = GetU16(b + kHeader470);
    m_nHeader472 = GetU16(b + kHeader472);
    m_nOverlayX = static_cast<int16_t>(GetU16(b + kOverlayX));
    m_nOverlayY = static_cast<int16_t>(GetU16(b + kOverlayY));

    auto pixels = std::make_unique<uint16_t[]>(kPixelCount);
    for (int row = 0; row < kImageHeight; ++row) {
        for (int column = 0; column < kImageWidth; ++column) {
            const uint8_t* p = b + PixelOffset(row, column);
            const uint16_t v = static_cast<uint16_t>(p[0] << 8 | p[1]);
            // The replacement is one-way: a stored 0 becomes 2945 in the model and is written as
            // 2945 the next time. It also keeps loaded pixels clear of raw 0, which
            // RawToDisplayTemp answers with a plain 0.
            pixels[row * kImageWidth + column] = v == 0 ? kPixelForZero : v;
        }
    }
    // The derived arrays are rebuilt from the new pixels, so they never describe another image.
    m_pPixels = std::move(pixels);
    // The upsampled image still shows the old pixels. Array and factor are cleared together, since
    // a factor of 0 is what marks it as holding no image.
    m_pInterpolated.reset();
    m_nInterpolationFactor = 0;
    BuildArrays(kImageWidth, kImageHeight);
    // Set after pixels and derived arrays are in place, because IsValid reads this flag without
    // the lock.
    m_bValid = 1;
}

// Touches no field of the model, so callers run it before taking the lock. A stream that ends
// early gives false.
bool cIRKetra::ReadRecordBytes(cByteArchive& archive, std::vector<uint8_t>& buffer)
{
    if (!archive.IsLoading())
        return false;
    // Bytes after the first 4896 are not read.
    buffer.assign(kRecordSize, 0);
    return archive.Read(buffer) == kRecordSize;
}

// Loads without the extra steps of SerializeImage: no reset, no automatic isotherms, and
// m_strFileName is not updated.
bool cIRKetra::ReadRecord(cByteArchive& archive)
{
    std::vector<uint8_t> buffer;
    if (!ReadRecordBytes(archive, buffer))
        return false;
    return ParseHeader(buffer);
}

bool cIRKetra::SerializeImage(cByteArchive& archive)
{
    if (archive.IsStoring())
        return StoreRecord(archive);

    // Read and check the record first: a refused one leaves the model as it was.
    std::vector<uint8_t> buffer;
    if (!ReadRecordBytes(archive, buffer) || !CheckRecord(buffer))
        return false;

    // Taken only now, so a slow stream does not block the image. It is then held across reset,
    // parsing and rebuilding, so no other user of the lock meets an empty or half-loaded image.
    std::lock_guard lock(m_mutex);
    // Clears what the record does not carry, such as the alarm settings, so nothing of the
    // previous image's settings lingers there.
    ResetLocked();
    ParseRecordLocked(buffer);
    if (!BuildArrays(kImageWidth, kImageHeight)) {
        // ParseRecordLocked has already marked the image valid, so a failed rebuild has to take
        // that back.
        m_bValid = 0;
        return false;
    }
    // Automatic bands are set only when all four bounds are unset. A record with a red band of
    // 3000 to 3100 and no blue one keeps exactly that.
    if (m_nBlueLow <= 0 && m_nBlueHigh <= 0 && m_nRedLow <= 0 && m_nRedHigh <= 0)
        ApplyAutoIsotherms();
    // The reset keeps the file name, so a load that fails before this point still shows the
    // previous one.
    m_strFileName = archive.GetFileName();
    m_bValid = 1;
    return true;
}
