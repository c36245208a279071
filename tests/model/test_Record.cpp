#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/cIRKetra.h"
#include "tests/model/ModelTestImages.h"
#include "tests/support/RecordBytes.h"

using namespace model_test;

namespace {

using Bytes = std::vector<uint8_t>;

// A fixed clock, so that records are reproducible.
bool FixedTime(std::tm& t)
{
    t = {};
    t.tm_hour = 14;
    t.tm_min = 25;
    t.tm_sec = 36;
    t.tm_mday = 17;
    t.tm_mon = 2; // March
    t.tm_year = 124;
    return true;
}

// Reads the low byte first and needs at + 1 to be inside the vector. Negative fields come back as
// their unsigned pattern.
uint16_t LittleEndian(const Bytes& b, std::size_t at)
{
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// Values run from 2000 to 2000 + 46 + 47 * 46 = 4208 with no repeats, so a swapped, mirrored or
// shifted pixel shows up as a wrong value.
Frame DistinctFrame()
{
    return FrameOf([](int x, int y) { return static_cast<uint16_t>(2000 + x + 47 * y); });
}

// A model with every header field away from its default.
void Populate(cIRKetra& m)
{
    const Frame frame = DistinctFrame();
    ASSERT_EQ(m.SetFrame(frame.data()), 1);
    m.m_CaptureTime = {9, 8, 7, 6, 5, 2019};
    m.m_szTextA = "text a";
    m.m_nHeader53 = 53;
    m.m_nHeader54 = 54;
    m.m_nReflectedTemp = 2950;
    m.m_nPalette = 3;
    m.SetSpan(2900, 3300);
    m.m_nSecondSpanLow = 2800;
    m.m_nSecondSpanHigh = 3400;
    m.m_nUnits = 1;
    m.m_nEmissivity = 95;
    m.m_nHeader68 = 0x1234;
    m.m_nHeader70 = 70;
    m.SetIsotherms({-5, 3010, 3200, 3250});
    m.m_nOrientation = 2;
    m.m_szComment = "A comment \xC3\xA9t\xC3\xA9"; // "été" in Latin-1 in the record
    m.m_nMarkerCount = 2;
    m.m_aMarkerX = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    m.m_aMarkerY = {46, 45, 44, 43, 42, 41, 40, 39, 38, 37};
    m.m_nOverlayBlend = 40;
    m.m_bHeader358 = true;
    m.m_nHeader359 = 99;
    m.m_szVoiceNote = "note.wav";
    m.m_szTextB = "text b";
    m.m_aszTextC = {"c0", "c1", "c2", "c3", "c4"};
    m.m_nHeader467 = 467;
    m.m_Flags.m_nValue = 0xC3;
    m.m_nHeader470 = 470;
    m.m_nHeader472 = 472;
    m.m_nOverlayX = -12;
    m.m_nOverlayY = 34;
    m.SetLocalTimeSource(FixedTime);
}

// The path given to the archive ends up in the model's m_strFileName. EXPECT is used because
// ASSERT cannot appear in a function that returns a value.
Bytes Store(cIRKetra& m)
{
    test::RecordBytes archive = test::RecordBytes::Storing("/images/one.ktf");
    EXPECT_TRUE(m.SerializeImage(archive.Archive()));
    return archive.GetBytes();
}

// Returns the result instead of asserting it, since several tests expect a refusal. The path
// differs from the one in Store, so a test can tell which operation set the file name last.
bool Load(cIRKetra& m, Bytes bytes)
{
    test::RecordBytes archive = test::RecordBytes::Loading(bytes, "/images/two.ktf");
    return m.SerializeImage(archive.Archive());
}

// A hand-made record: everything zero but the magic, the version and the fields set here.
Bytes MinimalRecord()
{
    // Bytes 0x20 0x13 are 0x1320 = 4896 in little-endian order, the record's own length.
    Bytes b(4896, 0);
    b[0] = 0x20;
    b[1] = 0x13;
    // Copies the three letters without their terminator. Byte 5, the first version byte, stays 0
    // and byte 6 holds 6.
    std::memcpy(&b[2], "KTF", 3);
    b[6] = 6;
    return b;
}

} // namespace

TEST(Record, LayoutOfAWrittenRecord)
{
    cIRKetra m;
    Populate(m);
    const Bytes b = m.BuildRecord();
    ASSERT_EQ(b.size(), 4896u);
    EXPECT_EQ(LittleEndian(b, 0), 4896);
    EXPECT_EQ(std::string(b.begin() + 2, b.begin() + 5), "KTF");
    EXPECT_EQ(b[5], 0);
    EXPECT_EQ(b[6], 6);
    EXPECT_EQ(Bytes(b.begin() + 7, b.begin() + 14), (Bytes{9, 8, 7, 6, 5, 2019 & 0xFF, 2019 >> 8}));
    EXPECT_EQ(Bytes(b.begin() + 14, b.begin() + 21), (Bytes{14, 25, 36, 17, 3, 2024 & 0xFF, 2024 >> 8}));
    EXPECT_EQ(m.m_SaveTime, (S_RecordTime{14, 25, 36, 17, 3, 2024}));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[21])), "text a");
    EXPECT_EQ(b[53], 53);
    EXPECT_EQ(b[54], 54);
    EXPECT_EQ(LittleEndian(b, 55), 2950);
    EXPECT_EQ(b[57], 3);
    EXPECT_EQ(LittleEndian(b, 58), 2900);
    EXPECT_EQ(LittleEndian(b, 60), 3300);
    EXPECT_EQ(LittleEndian(b, 62), 2800);
    EXPECT_EQ(LittleEndian(b, 64), 3400);
    EXPECT_EQ(b[66], 1);
    EXPECT_EQ(b[67], 95);
    EXPECT_EQ(LittleEndian(b, 68), 0x1234);
    EXPECT_EQ(b[70], 70);
    EXPECT_EQ(LittleEndian(b, 71), 0xFFFB); // -5
    EXPECT_EQ(LittleEndian(b, 73), 3010);
    EXPECT_EQ(LittleEndian(b, 75), 3200);
    EXPECT_EQ(LittleEndian(b, 77), 3250);
    EXPECT_EQ(b[79], 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[80])), "A comment \xE9t\xE9");
    EXPECT_EQ(b[336], 2);
    EXPECT_EQ(b[337], 1);
    EXPECT_EQ(b[346], 10);
    EXPECT_EQ(b[347], 46);
    EXPECT_EQ(b[356], 37);
    EXPECT_EQ(b[357], 40);
    EXPECT_EQ(b[358], 1);
    EXPECT_EQ(b[359], 99);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[360])), "note.wav");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[392])), "text b");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[412 + 11 * i])), "c" + std::to_string(i));
    EXPECT_EQ(LittleEndian(b, 467), 467);
    EXPECT_EQ(b[469], 0xC3);
    EXPECT_EQ(LittleEndian(b, 470), 470);
    EXPECT_EQ(LittleEndian(b, 472), 472);
    EXPECT_EQ(LittleEndian(b, 474), 0xFFF4); // -12
    EXPECT_EQ(LittleEndian(b, 476), 34);
    // Pixels big-endian, top row first: model row 46 column 0 first, row 0 column 46 last.
    const uint16_t first = 2000 + 47 * 46, last = 2000 + 46;
    EXPECT_EQ(b[478], first >> 8);
    EXPECT_EQ(b[479], first & 0xFF);
    EXPECT_EQ(b[4894], last >> 8);
    EXPECT_EQ(b[4895], last & 0xFF);
}

TEST(Record, WrittenAndReadBackIsByteIdentical)
{
    cIRKetra source;
    Populate(source);
    const Bytes record = Store(source);
    ASSERT_EQ(record.size(), 4896u);
    EXPECT_EQ(source.m_strFileName, "/images/one.ktf");

    cIRKetra copy;
    copy.SetLocalTimeSource(FixedTime);
    ASSERT_TRUE(Load(copy, record));
    EXPECT_TRUE(copy.IsValid());
    EXPECT_EQ(copy.m_strFileName, "/images/two.ktf");
    EXPECT_EQ(copy.m_szComment, source.m_szComment);
    EXPECT_EQ(copy.m_CaptureTime, source.m_CaptureTime);
    EXPECT_EQ(copy.m_SaveTime, source.m_SaveTime);
    EXPECT_EQ(copy.m_Flags.m_nValue, 0xC3);
    EXPECT_EQ(copy.GetIsotherms(), (model::IsothermBands{-5, 3010, 3200, 3250}));
    EXPECT_EQ(copy.GetSmoothed(), source.GetSmoothed());
    EXPECT_EQ(copy.GetHotCold().nHotX, source.GetHotCold().nHotX);
    EXPECT_EQ(Store(copy), record);
}

TEST(Record, ReadingNormalisesAFewValues)
{
    Bytes b = MinimalRecord();
    b[358] = 7; // any non-zero byte reads as 1
    b[480] = 0; // pixel 1 of the record: model row 46, column 1, stored 0
    b[481] = 0;
    b[482] = 0x0B;
    b[483] = 0xB8; // 3000
    cIRKetra m;
    m.m_fRawPerKelvin = 3.0f;
    ASSERT_TRUE(m.ParseHeader(b));
    EXPECT_EQ(m.m_fRawPerKelvin, 10.0f);
    EXPECT_TRUE(m.m_bHeader358);
    // Day and month 0 read as 1.
    EXPECT_EQ(m.m_CaptureTime, (S_RecordTime{0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(m.m_SaveTime, (S_RecordTime{0, 0, 0, 1, 1, 0}));
    EXPECT_TRUE(m.IsValid());
    m.SetLocalTimeSource(FixedTime);
    const Bytes back = m.BuildRecord();
    EXPECT_EQ(back[358], 1);
    // A stored 0 reads as 2945 (21.3 °C).
    EXPECT_EQ(back[480], 2945 >> 8);
    EXPECT_EQ(back[481], 2945 & 0xFF);
    EXPECT_EQ(back[482], 0x0B);
    EXPECT_EQ(back[483], 0xB8);
}

TEST(Record, TextsAreOneBytePerCharacterAndCutToTheirFields)
{
    cIRKetra m;
    const Frame frame = UniformFrame(3000);
    ASSERT_EQ(m.SetFrame(frame.data()), 1);
    m.SetLocalTimeSource(FixedTime);
    const std::string full(256, 'x');
    m.m_szComment = full;
    m.m_szVoiceNote = std::string(40, 'v'); // cut to 32
    m.m_szTextB = "\xC5\x81"
                  "B"; // U+0141 is written as its low byte 0x41
    m.m_aszTextC[0] = "\xF0\x9F\x98\x80"
                      "abcdefghijk"; // outside the 16-bit plane: two characters
    m.m_szTextA = std::string(300, 'a') + "\xC3\xA9";
    m.m_nHeader53 = 77;
    Bytes b = m.BuildRecord();
    EXPECT_EQ(b[80 + 255], 'x');
    EXPECT_EQ(b[336], 0); // the marker count follows, untouched
    EXPECT_EQ(b[360 + 31], 'v');
    EXPECT_EQ(b[392], 0x41);
    EXPECT_EQ(b[393], 'B');
    EXPECT_EQ(b[412], 0x3D); // low bytes of the surrogates D83D and DE00
    EXPECT_EQ(b[413], 0x00);
    EXPECT_EQ(b[53], 77); // text A ends at its field
    b[412] = 'Z';
    b[413] = 0xE9;

    cIRKetra back;
    ASSERT_TRUE(back.ParseHeader(b));
    EXPECT_EQ(back.m_szComment, full); // no terminator, read whole
    EXPECT_EQ(back.m_szVoiceNote, std::string(32, 'v'));
    EXPECT_EQ(back.m_szTextB, "AB");
    EXPECT_EQ(back.m_aszTextC[0], "Z\xC3\xA9"
                                  "abcdefghi"); // byte 0xE9 is U+00E9
    EXPECT_EQ(back.m_szTextA, std::string(32, 'a'));
}

// When the clock reports failure, the time bytes are 255 and the date bytes 0. Reading keeps the
// 255s but raises day and month to 1, so the time does not survive a round trip unchanged.
TEST(Record, AFailingClockWritesAnEmptyDate)
{
    cIRKetra m;
    const Frame frame = UniformFrame(3000);
    ASSERT_EQ(m.SetFrame(frame.data()), 1);
    m.SetLocalTimeSource([](std::tm&) { return false; });
    const Bytes b = m.BuildRecord();
    EXPECT_EQ(Bytes(b.begin() + 14, b.begin() + 21), (Bytes{255, 255, 255, 0, 0, 0, 0}));
    cIRKetra back;
    ASSERT_TRUE(back.ParseHeader(b));
    EXPECT_EQ(back.m_SaveTime, (S_RecordTime{255, 255, 255, 1, 1, 0}));
}

// Both storing calls return false before any byte reaches the archive, and the refused
// SerializeImage leaves the file name empty.
TEST(Record, NothingIsWrittenWithoutAnImage)
{
    cIRKetra m;
    test::RecordBytes archive = test::RecordBytes::Storing("/images/none.ktf");
    EXPECT_FALSE(m.SerializeImage(archive.Archive()));
    EXPECT_FALSE(m.StoreRecord(archive.Archive()));
    EXPECT_TRUE(archive.GetBytes().empty());
    EXPECT_EQ(m.m_strFileName, "");
}

TEST(Record, BadRecordsAreRefusedAndLeaveTheModelAsItWas)
{
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
    };
    const Case cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }},
        {"one byte short", [](Bytes& b) { b.pop_back(); }},
        {"header only", [](Bytes& b) { b.resize(478); }},
        {"wrong magic", [](Bytes& b) { b[4] = 'X'; }},
        {"lower-case magic", [](Bytes& b) { b[2] = 'k'; }},
        {"version 0 and 0",
         [](Bytes& b) {
             b[5] = 0;
             b[6] = 0;
         }},
    };
    cIRKetra source;
    Populate(source);
    const Bytes good = Store(source);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cIRKetra m;
        ASSERT_TRUE(Load(m, good));
        m.m_nMaxAlarm = 3200; // not in the record: a reset would lose it
        const Bytes before = m.BuildRecord();
        Bytes bad = good;
        c.spoil(bad);
        EXPECT_FALSE(Load(m, bad));
        EXPECT_TRUE(m.IsValid());
        EXPECT_EQ(m.m_nMaxAlarm, 3200);
        EXPECT_EQ(m.m_strFileName, "/images/two.ktf");
        EXPECT_EQ(m.BuildRecord(), before);
        test::RecordBytes archive = test::RecordBytes::Loading(bad);
        EXPECT_FALSE(m.ReadRecord(archive.Archive()));
        EXPECT_FALSE(m.ParseHeader(bad));
        EXPECT_EQ(m.BuildRecord(), before);
    }
    cIRKetra empty;
    EXPECT_FALSE(Load(empty, Bytes(4000, 0)));
    EXPECT_FALSE(empty.IsValid());
}

TEST(Record, AcceptedOddities)
{
    struct Case {
        const char* what;
        std::function<void(Bytes&)> change;
    };
    const Case cases[] = {
        {"version 0 and 1", [](Bytes& b) { b[6] = 1; }},
        {"version 7 and 0",
         [](Bytes& b) {
             b[5] = 7;
             b[6] = 0;
         }},
        {"longer than a record", [](Bytes& b) { b.resize(6000, 0xEE); }},
        {"length field wrong",
         [](Bytes& b) {
             b[0] = 0;
             b[1] = 0;
         }},
        {"texts without terminator", [](Bytes& b) { std::fill(b.begin() + 21, b.begin() + 478, 'T'); }},
        {"header bytes at their limits",
         [](Bytes& b) {
             b[57] = 9;    // palette
             b[66] = 200;  // unit
             b[67] = 255;  // emissivity
             b[79] = 7;    // orientation
             b[336] = 255; // marker count
             b[337] = 200; // marker column
             b[347] = 255; // marker row
         }},
        {"pixels above 15 bits", [](Bytes& b) { std::fill(b.begin() + 478, b.end(), 0xFF); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes b = MinimalRecord();
        for (std::size_t i = 478; i < 4896; i += 2)
            b[i] = 0x0B; // 2816 + low byte
        c.change(b);
        cIRKetra m;
        ASSERT_TRUE(Load(m, b));
        EXPECT_TRUE(m.IsValid());
        // Whatever was stored, the model is safe to use.
        const std::vector<uint8_t> picture = cIRKetra::ScaleToDisplay(8, m.Render(47, 47, 8, 2800, 3300, 3));
        EXPECT_EQ(picture.size(), std::size_t{376 * 376 * 3});
        for (int x : {0, 23, 46})
            (void)m.TempAtStored(x, x);
        (void)m.ObjectToApparentRaw(3000, 2.0f);
        int32_t lo = 0, hi = 0;
        m.GetRange(lo, hi);
        m.GetRobustRange(lo, hi);
    }
}

TEST(Record, HeaderValuesAreKeptAsStored)
{
    Bytes b = MinimalRecord();
    b[57] = 9;
    b[66] = 200;
    b[67] = 255;
    b[79] = 7;
    b[336] = 255;
    cIRKetra m;
    ASSERT_TRUE(Load(m, b));
    EXPECT_EQ(m.m_nPalette, 9);
    EXPECT_EQ(m.m_nUnits, 200);
    EXPECT_EQ(m.m_nEmissivity, 255);
    EXPECT_EQ(m.m_nOrientation, 7);
    EXPECT_EQ(m.m_nMarkerCount, 255);
    // Orientation 7 gives a picture of the value 0; palette 9 renders as Ironbow.
    const std::vector<uint8_t> picture = m.Render(47, 47, 8, 3000, 3255, 0);
    ASSERT_FALSE(picture.empty());
    for (std::size_t i = 0; i < picture.size(); ++i)
        ASSERT_EQ(picture[i], 0);
}

TEST(Record, LoadingResetsWhatTheRecordDoesNotCarryAndSetsBands)
{
    cIRKetra source;
    const Frame frame = FrameOf([](int x, int) { return static_cast<uint16_t>(3000 + (x > 23 ? 100 : 0)); });
    ASSERT_EQ(source.SetFrame(frame.data()), 1);
    source.SetIsotherms({});
    const Bytes record = Store(source);

    cIRKetra m;
    m.m_nMaxAlarm = 3300;
    m.m_nTempCorrection = 2750;
    m.m_strUnitText = "K";
    ASSERT_TRUE(Load(m, record));
    EXPECT_EQ(m.m_nMaxAlarm, 3102);
    EXPECT_EQ(m.m_nTempCorrection, 2732);
    EXPECT_EQ(m.m_strUnitText, "\xC2\xB0"
                               "C");
    // No band in the record: the automatic ones.
    EXPECT_EQ(m.GetIsotherms(), (model::IsothermBands{3020, 3025, 3070, 3075}));
}
