// The Settings page's numeric fields: a typed value checked when its field loses the focus, accepted
// into the model and the settings or refused with the range message in the display unit; what a
// refusal leaves behind; no change when nothing was typed; the spin steps; one message at a time.
#include "display/FeverAlarm.h"
#include "model/TempConversions.h"
#include "platform/text/CNumbers.h"
#include "tests/dialogs/SettingsPageSupport.h"

#include <QCheckBox>
#include <clocale>
#include <functional>
#include <string>

using namespace res;
using test::PageOptions;
using test::SettingsPageFixture;

namespace {

// What the row checks after the value was typed and the field left.
enum class Focus { Field, Moved };

// One typed entry and its expected outcome. The message doubles as the accept flag: "" means
// accepted, and nRaw then holds the expected model value. In a refused row nRaw is not read,
// because RunRows compares with the value from before the typing, so those rows carry 0. Units 0,
// 1 and 2 are °C, °F and K; unit 7 takes the number as kelvin (300 becomes 3000) and its refusals
// name no range.
struct Row {
    int nUnits;
    int nField;
    const char* typed;
    const char* message; // "" when accepted
    Focus focus;
    int nRaw; // the model value after it (unchanged when refused)
};

// Raw values are tenths of a kelvin with 0 °C at 273.2 K, so 20.0 °C is 2932. The correction and
// the difference threshold use the same offset: a correction of 1.0 is 2742 and a difference of 10
// K is 2832. A new field needs a case here and in SettingValue; with the default, a refused row
// would compare 0 with 0.
uint16_t ModelValue(const cIRKetra& image, int nField)
{
    switch (nField) {
    case IDC_AMBIENT: return image.m_nReflectedTemp;
    case IDC_TEMP_CORRECTION: return image.m_nTempCorrection;
    case IDC_MAX_ALARM: return image.m_nMaxAlarm;
    case IDC_DIFF_ALARM: return image.m_nDiffAlarm;
    case IDC_MIN_SPAN: return image.m_nSpanLow;
    case IDC_MAX_SPAN: return image.m_nSpanHigh;
    default: return 0;
    }
}

// The setting that belongs to the same field, under partly different names: the reflected
// temperature is m_nBackground here, and the span ends are m_nMinSpan and m_nMaxSpan. It has to
// pair with ModelValue case by case, since accepted rows compare the two results directly.
int32_t SettingValue(const CKetrasPCApp& app, int nField)
{
    switch (nField) {
    case IDC_AMBIENT: return app.m_nBackground;
    case IDC_TEMP_CORRECTION: return app.m_nTempCorrection;
    case IDC_MAX_ALARM: return app.m_nMaxAlarm;
    case IDC_DIFF_ALARM: return app.m_nDiffAlarm;
    case IDC_MIN_SPAN: return app.m_nMinSpan;
    case IDC_MAX_SPAN: return app.m_nMaxSpan;
    default: return 0;
    }
}

// Runs each row on a page of its own, so no row sees the value, text or message another left
// behind, and rows can be added or reordered freely.
void RunRows(const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        // All rows fail at the same few expectations below, so the trace is what tells which unit,
        // field and text a failure belongs to.
        SCOPED_TRACE(testing::Message() << "unit " << row.nUnits << ", field " << row.nField << ", \"" << row.typed
                                        << "\"");
        // The difference field is open to typing in the difference mode.
        SettingsPageFixture f({.nUnits = row.nUnits, .nAlarmMode = row.nField == IDC_DIFF_ALARM ? 1 : 0});
        // The value and the text are read before the typing, because a refusal is judged by their
        // being unchanged.
        const uint16_t nBefore = ModelValue(f.Image(), row.nField);
        const QString shownBefore = f.Text(row.nField);
        f.Type(row.nField, QString::fromUtf8(row.typed));
        const bool bRefused = *row.message != '\0';
        // The whole list is compared, so a refusal must show exactly one message and an accepted
        // value none; a message shown twice fails as well.
        EXPECT_EQ(f.Messages(), bRefused ? std::vector<std::string>{row.message} : std::vector<std::string>{});
        EXPECT_EQ(ModelValue(f.Image(), row.nField), bRefused ? nBefore : row.nRaw);
        if (!bRefused) {
            // The setting is compared with the model rather than with the typed number, so the two
            // cannot drift apart by a rounding of their own.
            EXPECT_EQ(SettingValue(f.m_App.app, row.nField), ModelValue(f.Image(), row.nField));
        }
        // A focus that moved is expected on the emissivity field, a refused one that is held back
        // on the field itself. Thresholds let the focus go even when refused; ambient, correction
        // and the span ends hold it.
        EXPECT_EQ(f.Focus(),
                  row.focus == Focus::Field ? f.Page().GetDlgItem(row.nField) : f.Page().GetDlgItem(IDC_EMISSIVITY));
        // A refused threshold shows the stored one again; ambient and correction keep the text.
        if (bRefused && (row.nField == IDC_MAX_ALARM || row.nField == IDC_DIFF_ALARM)) {
            EXPECT_EQ(f.Text(row.nField), shownBefore);
        }
        if (bRefused && (row.nField == IDC_AMBIENT || row.nField == IDC_TEMP_CORRECTION)) {
            EXPECT_EQ(f.Text(row.nField), QString::fromUtf8(row.typed));
        }
    }
}

// The messages are compared character by character, and their spacing is not uniform: here the
// first limit has no space before °C and the second has one, kDiffC has a space before both, and
// kAlarmC writes its lower limit as 0 without a decimal.
constexpr const char* kReflectedC = "Reflected temperature must be within -20.0°C and 200.0 °C";
constexpr const char* kReflectedK = "Reflected temperature must be within 253.2 K and 473.1 K";
constexpr const char* kCorrectionC = "Temperature correction must be within -10.0°C and 10.0 °C";
// The correction's limits are converted like temperatures, offset included: -10 °C is 14 °F and 10
// °C is 50 °F. The same holds in kelvin, where 263.2 stands for -10.
constexpr const char* kCorrectionF = "Temperature correction must be within 14.0°F and 50.0 °F";
constexpr const char* kAlarmC = "Alarm temperature must be within 0°C and 100.0 °C";
constexpr const char* kAlarmF = "Alarm temperature must be within 32.0°F and 212.0 °F";
constexpr const char* kAlarmK = "Alarm temperature must be within 273.2 K and 373.2 K";
constexpr const char* kDiffC = "Alarm difference must be within 0.0 °C and 100.0 °C";
// A difference is scaled without the offset of 32: 100 K times 1.8 is 180 °F, and no difference is
// 0.0 °F. Compare kAlarmF, where the same 0 to 100 °C runs from 32 to 212.
constexpr const char* kDiffF = "Alarm difference must be within 0.0 °F and 180.0 °F";
constexpr const char* kDiffK = "Alarm difference must be within 0.0 K and 100.0 K";
constexpr const char* kOutOfRange = "Temperature out of range";

} // namespace

TEST(SettingsValidation, AmbientCorrectionAndThresholdRangesInEveryUnit)
{
    // The rows sit on the limits and one tenth beyond them. For example, 392 °F is (392 - 32) /
    // 1.8 = 200 °C, which is 473.2 K or raw 4732, and 392.1 is refused. For the alarm threshold
    // 100.04 is still taken, as 3732, while 100.05 is refused, so the limit does not cut at the
    // exact typed number.
    RunRows({
        {0, IDC_AMBIENT, "200", "", Focus::Moved, 4732},
        {0, IDC_AMBIENT, "200.1", kReflectedC, Focus::Field, 0},
        {0, IDC_AMBIENT, "-20", "", Focus::Moved, 2532},
        {1, IDC_AMBIENT, "-4", "", Focus::Moved, 2532},
        {1, IDC_AMBIENT, "392", "", Focus::Moved, 4732},
        {1, IDC_AMBIENT, "392.1", "Reflected temperature must be within -4.0°F and 392.0 °F", Focus::Field, 0},
        // Tested on the single-precision Celsius value: 253.2 K is -20.0000038 °C.
        {2, IDC_AMBIENT, "253.2", kReflectedK, Focus::Field, 0},
        {2, IDC_AMBIENT, "253.3", "", Focus::Moved, 2533},
        {2, IDC_AMBIENT, "473.1", "", Focus::Moved, 4731},
        {2, IDC_AMBIENT, "473.2", kReflectedK, Focus::Field, 0},
        {7, IDC_AMBIENT, "253.2", "Reflected temperature out of range", Focus::Field, 0},
        {7, IDC_AMBIENT, "300", "", Focus::Moved, 3000},

        {0, IDC_TEMP_CORRECTION, "10", "", Focus::Moved, 2832},
        {0, IDC_TEMP_CORRECTION, "10.1", kCorrectionC, Focus::Field, 0},
        {0, IDC_TEMP_CORRECTION, "-10", "", Focus::Moved, 2632},
        {1, IDC_TEMP_CORRECTION, "14.0", "", Focus::Moved, 2632},
        {1, IDC_TEMP_CORRECTION, "13.9", kCorrectionF, Focus::Field, 0},
        {1, IDC_TEMP_CORRECTION, "50.0", "", Focus::Moved, 2832},
        {1, IDC_TEMP_CORRECTION, "50.1", kCorrectionF, Focus::Field, 0},
        {2, IDC_TEMP_CORRECTION, "263.2", "", Focus::Moved, 2632},
        {2, IDC_TEMP_CORRECTION, "283.3", "Temperature correction must be within 263.2 K and 283.2 K", Focus::Field, 0},
        {7, IDC_TEMP_CORRECTION, "274.2", "", Focus::Moved, 2742},
        {7, IDC_TEMP_CORRECTION, "0", "Temperature correction out of range", Focus::Field, 0},

        {0, IDC_MAX_ALARM, "100", "", Focus::Moved, 3732},
        {0, IDC_MAX_ALARM, "100.04", "", Focus::Moved, 3732},
        {0, IDC_MAX_ALARM, "100.05", kAlarmC, Focus::Moved, 0},
        {0, IDC_MAX_ALARM, "-0.1", kAlarmC, Focus::Moved, 0},
        {1, IDC_MAX_ALARM, "212.0", "", Focus::Moved, 3732},
        {1, IDC_MAX_ALARM, "212.1", kAlarmF, Focus::Moved, 0},
        {2, IDC_MAX_ALARM, "273.2", "", Focus::Moved, 2732},
        {2, IDC_MAX_ALARM, "373.3", kAlarmK, Focus::Moved, 0},
        {7, IDC_MAX_ALARM, "373.3", "Alarm temperature out of range", Focus::Moved, 0},

        // The difference threshold is a difference: 0 to 100 K, in °F 0 to 180.
        {0, IDC_DIFF_ALARM, "0", "", Focus::Moved, 2732},
        {0, IDC_DIFF_ALARM, "10", "", Focus::Moved, 2832},
        {0, IDC_DIFF_ALARM, "100", "", Focus::Moved, 3732},
        {0, IDC_DIFF_ALARM, "100.1", kDiffC, Focus::Moved, 0},
        {0, IDC_DIFF_ALARM, "-0.1", kDiffC, Focus::Moved, 0},
        {1, IDC_DIFF_ALARM, "18.0", "", Focus::Moved, 2832},
        {1, IDC_DIFF_ALARM, "180.0", "", Focus::Moved, 3732},
        {1, IDC_DIFF_ALARM, "180.1", kDiffF, Focus::Moved, 0},
        {2, IDC_DIFF_ALARM, "10.0", "", Focus::Moved, 2832},
        {2, IDC_DIFF_ALARM, "100.0", "", Focus::Moved, 3732},
        {2, IDC_DIFF_ALARM, "100.1", kDiffK, Focus::Moved, 0},
        {2, IDC_DIFF_ALARM, "283.2", kDiffK, Focus::Moved, 0}, // an absolute reading would take it
        {7, IDC_DIFF_ALARM, "100.1", "Alarm difference out of range", Focus::Moved, 0},
    });
}

TEST(SettingsValidation, ATypedTextIsANumberFollowedAtMostByTheUnit)
{
    // The accepted alarm rows are spellings of one temperature: 37.5 °C, 99.5 °F and 310.7 K all
    // give 3107. Blanks before the number and around the unit are allowed, but the unit has to be
    // the one on display: "37.5 °F" is refused on a Celsius page instead of being converted. In
    // "2O" the second character is the letter O, so the text does not end with its number.
    RunRows({
        {0, IDC_MAX_ALARM, "37.5 °C", "", Focus::Moved, 3107},
        {0, IDC_MAX_ALARM, "  +37.5", "", Focus::Moved, 3107},
        {0, IDC_MAX_ALARM, "3.75e1", "", Focus::Moved, 3107},
        {0, IDC_MAX_ALARM, "37.5°C", "", Focus::Moved, 3107},
        {0, IDC_MAX_ALARM, "37.5  °C ", "", Focus::Moved, 3107},
        {1, IDC_MAX_ALARM, "99.5 °F", "", Focus::Moved, 3107},
        {2, IDC_MAX_ALARM, "310.7 K", "", Focus::Moved, 3107},
        {0, IDC_DIFF_ALARM, "10 °C", "", Focus::Moved, 2832},
        {0, IDC_AMBIENT, "25.0 °C", "", Focus::Moved, 2982},
        {0, IDC_TEMP_CORRECTION, "1.0 °C", "", Focus::Moved, 2742},

        // An empty field was once 0.0 °C, a threshold that every face exceeds.
        {0, IDC_MAX_ALARM, "", kAlarmC, Focus::Moved, 0},
        {0, IDC_MAX_ALARM, "  ", kAlarmC, Focus::Moved, 0},
        {0, IDC_MAX_ALARM, "abc", kAlarmC, Focus::Moved, 0},
        {0, IDC_MAX_ALARM, "38,9", kAlarmC, Focus::Moved, 0},
        {0, IDC_MAX_ALARM, "37x", kAlarmC, Focus::Moved, 0},
        {0, IDC_MAX_ALARM, "37 5", kAlarmC, Focus::Moved, 0},
        {0, IDC_MAX_ALARM, "°C", kAlarmC, Focus::Moved, 0},
        {0, IDC_MAX_ALARM, "37.5 °F", kAlarmC, Focus::Moved, 0},
        {0, IDC_MAX_ALARM, "37.5 °Cx", kAlarmC, Focus::Moved, 0},
        {1, IDC_MAX_ALARM, "99.5 °C", kAlarmF, Focus::Moved, 0},
        {2, IDC_MAX_ALARM, "310.7 °C", kAlarmK, Focus::Moved, 0},
        {0, IDC_DIFF_ALARM, "", kDiffC, Focus::Moved, 0},
        {1, IDC_DIFF_ALARM, "18,0", kDiffF, Focus::Moved, 0},
        {0, IDC_AMBIENT, "", kReflectedC, Focus::Field, 0},
        {0, IDC_AMBIENT, "25,5", kReflectedC, Focus::Field, 0},
        {0, IDC_TEMP_CORRECTION, "", kCorrectionC, Focus::Field, 0},
        {1, IDC_TEMP_CORRECTION, "33,8", kCorrectionF, Focus::Field, 0},
        {0, IDC_MIN_SPAN, "", kOutOfRange, Focus::Field, 0},
        {0, IDC_MIN_SPAN, "2O", kOutOfRange, Focus::Field, 0},
        {0, IDC_MAX_SPAN, "38,9", kOutOfRange, Focus::Field, 0},
        {2, IDC_MAX_SPAN, "310.7 °F", kOutOfRange, Focus::Field, 0},
    });
}

TEST(SettingsValidation, NumbersThatAreNoTemperatureAreRefusedInEveryField)
{
    // The rows are built in a loop so that the nine texts meet all six fields, 54 rows in all,
    // with each field's own message and focus rule.
    std::vector<Row> rows;
    // All within the nine characters a field takes.
    // Hexadecimal is no number a person types here: "0x25" would be 37.
    for (const char* typed : {"nan", "inf", "-inf", "1e99", "999999999", "-99999999", "-1e99", "0x25", "0X1P5"}) {
        // These texts get past simple checks in different ways. A NaN compares false with both
        // limits, so a test for "below low or above high" lets it through; 1e99 fits a double but
        // not a float; "0X1P5" is 32 to a parser that takes hexadecimal floats, which lies within
        // the ambient range.
        rows.push_back({0, IDC_AMBIENT, typed, kReflectedC, Focus::Field, 0});
        rows.push_back({0, IDC_TEMP_CORRECTION, typed, kCorrectionC, Focus::Field, 0});
        rows.push_back({0, IDC_MAX_ALARM, typed, kAlarmC, Focus::Moved, 0});
        rows.push_back({0, IDC_DIFF_ALARM, typed, kDiffC, Focus::Moved, 0});
        rows.push_back({0, IDC_MIN_SPAN, typed, kOutOfRange, Focus::Field, 0});
        rows.push_back({0, IDC_MAX_SPAN, typed, kOutOfRange, Focus::Field, 0});
    }
    RunRows(rows);
}

TEST(SettingsValidation, SpanEndsAreRangeCheckedAndKeepTheirOrder)
{
    // Low at 20.0 °C as shown (the model holds the apparent value under emissivity 0.98).
    SettingsPageFixture f;
    f.m_pDoc->SetSpanMinTemp(CelsiusToRaw(20.0f), f.Image().m_nSpanHigh);
    // The span was set in the model and not through the page, so the field has to be refreshed
    // before its text can be relied on.
    f.Page().RefreshFields();
    ASSERT_EQ(f.Text(IDC_MIN_SPAN), "20.0 °C");
    // The values in effect before the refused entry; both ends are kept, since a refused maximum
    // must not move the minimum either.
    const uint16_t nLow = f.Image().m_nSpanLow;
    const uint16_t nHigh = f.Image().m_nSpanHigh;
    const QString high = f.Text(IDC_MAX_SPAN);

    // 10 is a valid temperature in itself. It is refused because it lies below the minimum of
    // 20.0, hence the message about the order and not the one about the range.
    f.Type(IDC_MAX_SPAN, QStringLiteral("10"));
    EXPECT_EQ(f.Messages(), std::vector<std::string>{"Maximum span must be greater than minimum span"});
    EXPECT_EQ(f.Focus(), f.Page().GetDlgItem(IDC_MAX_SPAN));
    EXPECT_EQ(f.Image().m_nSpanLow, nLow);
    EXPECT_EQ(f.Image().m_nSpanHigh, nHigh);
    // Within one tick of the view's redraw timer the field shows the span again.
    EXPECT_TRUE(f.RedrawTick());
    EXPECT_EQ(f.Text(IDC_MAX_SPAN), high);

    // Messages pile up in the sink, so it is emptied before a new entry; otherwise the refusal
    // above would count against the accepted value below.
    f.m_App.sink.m_Requests.clear();
    f.Type(IDC_MAX_SPAN, QStringLiteral("25"));
    EXPECT_TRUE(f.Messages().empty());
    // The refresh writes the span in effect into the field. Without it the comparison would see
    // the typed "25" and prove nothing about the model.
    f.m_pSheet->RefreshSpanFields();
    EXPECT_EQ(f.Text(IDC_MAX_SPAN), "25.0 °C");
    EXPECT_EQ(f.m_App.app.m_nMaxSpan, f.Image().m_nSpanHigh) << "the setting holds what the model holds";

    // The maximum is now 25.0, so 30 lies above it and 25 on it. Both are refused: the two ends
    // must differ.
    for (const char* typed : {"30", "25"}) {
        f.m_App.sink.m_Requests.clear();
        f.Type(IDC_MIN_SPAN, QString::fromUtf8(typed));
        EXPECT_EQ(f.Messages(), std::vector<std::string>{"Minimum span must be less than maximum span"}) << typed;
        EXPECT_EQ(f.Focus(), f.Page().GetDlgItem(IDC_MIN_SPAN));
        // Puts the span in effect back into the field, so the next value starts from a field that
        // is not in a refused state.
        f.RedrawTick();
    }

    f.m_App.sink.m_Requests.clear();
    // 1000 °C is the highest span end accepted, one tenth more is out of range. The message is
    // then the general one, as the order of the ends is not at fault.
    f.Type(IDC_MAX_SPAN, QStringLiteral("1000"));
    EXPECT_TRUE(f.Messages().empty());
    f.Type(IDC_MAX_SPAN, QStringLiteral("1000.1"));
    EXPECT_EQ(f.Messages(), std::vector<std::string>{kOutOfRange});
    f.RedrawTick();
}

TEST(SettingsValidation, InKelvinASpanEndOf0Point1IsOutOfRangeAnd0Point2Is)
{
    SettingsPageFixture k({.nUnits = 2});
    // A black body: the model holds every temperature down to 0.1 K.
    k.Image().m_nEmissivity = 100;
    // With the emissivity at 100 the model itself could hold this value, so the refusal comes from
    // the range check alone.
    k.Type(IDC_MIN_SPAN, QStringLiteral("0.1"));
    EXPECT_EQ(k.Messages(), std::vector<std::string>{kOutOfRange});
    k.m_App.sink.m_Requests.clear();
    k.Type(IDC_MIN_SPAN, QStringLiteral("0.2"));
    EXPECT_TRUE(k.Messages().empty());
}

TEST(SettingsValidation, ASpanEndTheModelCannotHoldIsOutOfRange)
{
    // Under the stored emissivity 0.98 the model holds object temperatures from about -78 °C, and
    // not those between 280 and 286 °C.
    struct Row {
        // The typed values repeat the same physical points in each unit: 283 °C, 541.4 °F and
        // 556.2 K all fall in the gap from 280 to 286 °C, and -70 °C, -94 °F and 203.2 K are one
        // temperature.
        int nUnits;
        // The raw correction, with 2732 for none: 2742 adds 1.0 and 2632 takes off 10.0. It is
        // removed from the typed value before the model is asked, so with 2742 a typed 284 means
        // 283 and falls in the gap, and with 2632 a typed -90 means -80, below what the model
        // holds.
        uint16_t nCorrection;
        int nField;
        const char* typed;
        const char* shown; // the field's text after it, the nearest value the model holds; null when
                           // refused with "Temperature out of range"
    } rows[] = {
        {0, 2732, IDC_MIN_SPAN, "-273", nullptr},
        {0, 2732, IDC_MIN_SPAN, "-100", nullptr},
        {0, 2732, IDC_MIN_SPAN, "-78", nullptr},
        {0, 2732, IDC_MIN_SPAN, "-70", "-69.9 °C"}, // the model's step here is 0.2 °C
        {0, 2732, IDC_MIN_SPAN, "0", "-0.1 °C"},    // the nearest are -0.05 and 0.05 °C
        {0, 2732, IDC_MAX_SPAN, "279", "279.0 °C"},
        {0, 2732, IDC_MAX_SPAN, "283", nullptr},
        {0, 2732, IDC_MAX_SPAN, "290", "290.0 °C"},
        {0, 2732, IDC_MAX_SPAN, "1000", "1000.0 °C"},
        {1, 2732, IDC_MIN_SPAN, "-459.4", nullptr},
        {1, 2732, IDC_MIN_SPAN, "-94", "-93.9 °F"},
        {1, 2732, IDC_MAX_SPAN, "541.4", nullptr},
        {1, 2732, IDC_MAX_SPAN, "1832", "1832.1 °F"},
        {2, 2732, IDC_MIN_SPAN, "0.2", nullptr},
        {2, 2732, IDC_MIN_SPAN, "203.2", "203.3 K"},
        {2, 2732, IDC_MAX_SPAN, "556.2", nullptr},
        // With a correction the field shows the span with it added.
        {0, 2742, IDC_MIN_SPAN, "-273", nullptr},
        {0, 2742, IDC_MIN_SPAN, "-60", "-60.0 °C"},
        {0, 2742, IDC_MAX_SPAN, "284", nullptr},
        {2, 2742, IDC_MIN_SPAN, "0.5", nullptr},
        {0, 2632, IDC_MIN_SPAN, "-90", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "unit " << r.nUnits << ", correction " << r.nCorrection << ", field "
                                        << r.nField << ", \"" << r.typed << "\"");
        SettingsPageFixture f({.nUnits = r.nUnits});
        // Written straight into the image, so the page must be refreshed before the typing; the
        // field would otherwise still show the span without the correction.
        f.Image().m_nTempCorrection = r.nCorrection;
        f.Page().RefreshFields();
        const uint16_t nLow = f.Image().m_nSpanLow;
        const uint16_t nHigh = f.Image().m_nSpanHigh;
        f.Type(r.nField, QString::fromUtf8(r.typed));
        // The tick replaces the typed text with the span in effect, so the text compared below is
        // the value the model holds: "-70" comes back as "-69.9 °C".
        f.RedrawTick();
        if (r.shown == nullptr) {
            EXPECT_EQ(f.Messages(), std::vector<std::string>{kOutOfRange});
            EXPECT_EQ(f.Focus(), f.Page().GetDlgItem(r.nField));
            EXPECT_EQ(f.Image().m_nSpanLow, nLow);
            EXPECT_EQ(f.Image().m_nSpanHigh, nHigh);
        } else {
            EXPECT_TRUE(f.Messages().empty());
            EXPECT_EQ(f.Text(r.nField).toStdString(), r.shown);
        }
    }
}

TEST(SettingsValidation, SpanEndsThatBecomeOneRawValueAreEqual)
{
    // The span from 20.0 to 30.0 °C, then the other end typed as 25; 24.95 and 25.04 become the raw
    // value that 25 became.
    struct Row {
        int nField;
        const char* typed;
        const char* message; // "" when accepted
    } rows[] = {
        {IDC_MIN_SPAN, "24.95", "Minimum span must be less than maximum span"},
        {IDC_MIN_SPAN, "25", "Minimum span must be less than maximum span"},
        {IDC_MIN_SPAN, "24.9", ""},
        {IDC_MAX_SPAN, "25.04", "Maximum span must be greater than minimum span"},
        {IDC_MAX_SPAN, "25", "Maximum span must be greater than minimum span"},
        {IDC_MAX_SPAN, "25.1", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "field " << r.nField << ", \"" << r.typed << "\"");
        SettingsPageFixture f;
        // The opposite end goes to 25 first. For a minimum row the span is then 20 to 25, for a
        // maximum row 25 to 30, so the value typed next lands just beside or on the other end.
        f.Type(r.nField == IDC_MIN_SPAN ? IDC_MAX_SPAN : IDC_MIN_SPAN, QStringLiteral("25"));
        f.RedrawTick();
        // If this first entry were refused, the rows below would test against the wrong span, so
        // the test stops here.
        ASSERT_TRUE(f.Messages().empty());
        const uint16_t nLow = f.Image().m_nSpanLow;
        const uint16_t nHigh = f.Image().m_nSpanHigh;
        f.Type(r.nField, QString::fromUtf8(r.typed));
        const bool bRefused = *r.message != '\0';
        EXPECT_EQ(f.Messages(), bRefused ? std::vector<std::string>{r.message} : std::vector<std::string>{});
        if (bRefused) {
            EXPECT_EQ(f.Image().m_nSpanLow, nLow);
            EXPECT_EQ(f.Image().m_nSpanHigh, nHigh);
        }
        // Holds after an accepted and after a refused entry alike: the low end stays strictly
        // below the high one.
        EXPECT_LT(f.Image().m_nSpanLow, f.Image().m_nSpanHigh);
    }
}

TEST(SettingsValidation, LeavingAFieldUnchangedChangesNothingTenTimesOver)
{
    // Once without a correction and once with 1.0 K. The span field shows a rounded, corrected
    // text while the model holds the apparent value, so writing the text back on leaving could
    // shift the raw value a little each time; ten rounds would add that up.
    for (uint16_t nCorrection : {uint16_t(2732), uint16_t(2742)}) {
        SCOPED_TRACE(nCorrection);
        SettingsPageFixture f;
        f.m_pDoc->m_bLive = false;
        f.Image().m_nTempCorrection = nCorrection;
        f.Page().RefreshFields();
        // Cleared after the setup, so a modified document at the end can only come from entering
        // and leaving the fields.
        f.m_pDoc->SetModifiedFlag(false);
        const uint16_t nLow = f.Image().m_nSpanLow;
        const uint16_t nHigh = f.Image().m_nSpanHigh;
        const int32_t nMinSetting = f.m_App.app.m_nMinSpan;
        for (int i = 0; i < 10; ++i) {
            for (int nID : {IDC_MIN_SPAN, IDC_MAX_SPAN, IDC_AMBIENT, IDC_TEMP_CORRECTION, IDC_MAX_ALARM}) {
                f.Enter(nID);
                f.Leave();
            }
        }
        EXPECT_EQ(f.Image().m_nSpanLow, nLow);
        EXPECT_EQ(f.Image().m_nSpanHigh, nHigh);
        EXPECT_EQ(f.m_App.app.m_nMinSpan, nMinSetting);
        EXPECT_EQ(f.Image().m_nTempCorrection, nCorrection);
        EXPECT_EQ(f.Image().m_nReflectedTemp, 2932);
        EXPECT_FALSE(f.m_pDoc->IsModified());
        // Leaving an unchanged field must not bring up a message either.
        EXPECT_TRUE(f.m_App.sink.m_Requests.empty());
    }
}

TEST(SettingsValidation, ATypedSpanEndShowsAsTypedWithACorrectionToo)
{
    // No correction, then 1.0 K, then -3.2 K (2700 - 2732 = -32 tenths). With 1.0 K a typed 31.3
    // stands for 30.3 before the correction and must still come back as 31.3.
    for (uint16_t nCorrection : {uint16_t(2732), uint16_t(2742), uint16_t(2700)}) {
        SettingsPageFixture f;
        f.Image().m_nTempCorrection = nCorrection;
        for (const char* typed : {"25.0", "31.3", "36.6"}) {
            SCOPED_TRACE(testing::Message() << nCorrection << " " << typed);
            f.Type(IDC_MAX_SPAN, QString::fromUtf8(typed));
            // Replaces the typed text by the one made from the model; the unit that now follows
            // the number shows that the field was rewritten.
            f.m_pSheet->RefreshSpanFields();
            EXPECT_EQ(f.Text(IDC_MAX_SPAN), QString::fromUtf8(typed) + QStringLiteral(" °C"));
            // Leaving it again keeps it.
            f.Enter(IDC_MAX_SPAN);
            f.Leave();
            f.m_pSheet->RefreshSpanFields();
            EXPECT_EQ(f.Text(IDC_MAX_SPAN), QString::fromUtf8(typed) + QStringLiteral(" °C"));
        }
        EXPECT_TRUE(f.m_App.sink.m_Requests.empty());
    }
}

TEST(SettingsValidation, WithoutAnImageSpanAndAmbientAreNotAppliedAndSaySoTheRestIs)
{
    SettingsPageFixture f({.bImage = false});
    // The image object and its span exist even when the fixture has no image, so there are values
    // to compare with.
    const uint16_t nHigh = f.Image().m_nSpanHigh;
    const QString high = f.Text(IDC_MAX_SPAN);
    f.Type(IDC_MAX_SPAN, QStringLiteral("33"));
    f.Type(IDC_AMBIENT, QStringLiteral("25"));
    EXPECT_EQ(f.Image().m_nSpanHigh, nHigh);
    EXPECT_EQ(f.Image().m_nReflectedTemp, 2932);
    EXPECT_EQ(f.Text(IDC_MAX_SPAN), high) << "the field shows the span in effect";
    EXPECT_EQ(f.Text(IDC_AMBIENT), "20.0 °C");

    // The threshold does not depend on an image: 38 °C is taken as 311.2 K, raw 3112.
    f.Type(IDC_MAX_ALARM, QStringLiteral("38"));
    EXPECT_EQ(f.Image().m_nMaxAlarm, 3112);
    f.Type(IDC_TEMP_CORRECTION, QStringLiteral("10.1"));
    // The messages were not cleared since the start, so this one entry also shows that the span
    // and ambient values were dropped without a message box.
    EXPECT_EQ(f.Messages(), std::vector<std::string>{kCorrectionC}) << "the reason is shown";
    EXPECT_EQ(f.Focus(), f.Page().GetDlgItem(IDC_TEMP_CORRECTION));
}

TEST(SettingsValidation, NumbersReadTheSameUnderAGermanLocale)
{
    // Copied into a string at once, because a later setlocale call may overwrite the text the
    // returned pointer refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no German locale";
    {
        // The inner block ends the fixture while the German locale is still set, so the page lives
        // under one locale from start to end.
        SettingsPageFixture f;
        f.Type(IDC_MAX_ALARM, QStringLiteral("37.5"));
        // A reader that follows the locale would stop at the point and take 37, which is 3102 and
        // not 3107.
        EXPECT_EQ(f.Image().m_nMaxAlarm, 3107);
        EXPECT_EQ(f.Text(IDC_MAX_ALARM), "37.5 °C");
        EXPECT_EQ(f.Text(IDC_EMISSIVITY), "0.98");
        f.Type(IDC_MAX_ALARM, QStringLiteral("37,9"));
        EXPECT_EQ(f.Messages(), std::vector<std::string>{kAlarmC}) << "a comma is no decimal point, as in the C locale";
        EXPECT_EQ(f.Image().m_nMaxAlarm, 3107);
    }
    // The locale belongs to the whole process, so later tests would inherit it. Keep to EXPECT in
    // the block above: a failed ASSERT returns from the test and would skip this line.
    std::setlocale(LC_ALL, previous.c_str());
}

namespace {

// A message box that, while it is open, has the user type into another field and leave it, and
// leave the refused field as well.
class MeddlingSink : public fw::MessageSink {
public:
    // The text is recorded before the meddling, so the count is 1 just for the first message. A
    // message box opened from within the calls below finds a count of 2 or more and does not
    // meddle again, which keeps this from calling itself without end.
    int ShowMessageBox(const fw::MessageBoxRequest& request) override
    {
        m_Texts.push_back(request.text.toStdString());
        if (m_pFixture != nullptr && m_Texts.size() == 1) {
            const SettingsPageFixture& f = *m_pFixture;
            // 500 is far above the 100 °C limit, so a check of this field would add a second text.
            f.Type(IDC_MAX_ALARM, QStringLiteral("500"));
            f.Enter(IDC_TEMP_CORRECTION);
            f.Leave();
        }
        return fw::IDOK;
    }
    // Not owned. While it is null the sink just records and answers OK, which the test uses for
    // its second part.
    const SettingsPageFixture* m_pFixture = nullptr;
    std::vector<std::string> m_Texts;
};

} // namespace

TEST(SettingsValidation, WhileAMessageIsOpenNoOtherFieldIsChecked)
{
    SettingsPageFixture f;
    MeddlingSink sink;
    sink.m_pFixture = &f;
    // Messages go to this sink from here on, so the test reads sink.m_Texts and not the fixture's
    // own list.
    f.m_App.app.SetMessageSink(&sink);
    f.Type(IDC_TEMP_CORRECTION, QStringLiteral("12"));
    EXPECT_EQ(sink.m_Texts, std::vector<std::string>{kCorrectionC});
    // The threshold still has its starting value of 37.0 °C; the 500 typed while the message was
    // open was not taken.
    EXPECT_EQ(f.Image().m_nMaxAlarm, 3102);
    EXPECT_EQ(f.Focus(), f.Page().GetDlgItem(IDC_TEMP_CORRECTION));

    // Leaving the refused field again says it again.
    sink.m_pFixture = nullptr;
    f.Leave();
    EXPECT_EQ(sink.m_Texts.size(), 2u);
}

TEST(SettingsValidation, ARefusedValueIsCheckedAgainAfterTheOtherFieldsSpin)
{
    struct Row {
        int nField;
        const char* typed;
        const char* message;
        int nOtherSpin;
    } rows[] = {
        {IDC_AMBIENT, "300", kReflectedC, IDC_CORRECTION_SPIN},
        {IDC_TEMP_CORRECTION, "12", kCorrectionC, IDC_AMBIENT_SPIN},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        SettingsPageFixture f;
        f.m_pDoc->m_bLive = false;
        // Both values are read before the typing, because one must stay and the other must move by
        // exactly one step.
        const uint16_t nAmbient = f.Image().m_nReflectedTemp;
        const uint16_t nCorrection = f.Image().m_nTempCorrection;
        f.Type(r.nField, QString::fromUtf8(r.typed));
        ASSERT_EQ(f.Messages(), std::vector<std::string>{r.message});
        ASSERT_EQ(f.Focus(), f.Page().GetDlgItem(r.nField));

        // A click on the other field's up arrow takes the focus from the refused field, which says so.
        f.Page().SendDeltaPos(r.nOtherSpin, -1);
        // Lets queued events run, so that whatever the change of focus set off is done before the
        // messages are counted.
        QApplication::processEvents();
        EXPECT_EQ(f.Messages().size(), 2u);
        EXPECT_EQ(f.Text(r.nField), QString::fromUtf8(r.typed));
        // And leaving it once more says so again, until a value in range is typed.
        f.Leave();
        // One message for each time the field was left: after the typing, for the spin, and now.
        EXPECT_EQ(f.Messages(), (std::vector<std::string>{r.message, r.message, r.message}));
        EXPECT_EQ(f.Text(r.nField), QString::fromUtf8(r.typed));
        if (r.nField == IDC_AMBIENT) {
            EXPECT_EQ(f.Image().m_nReflectedTemp, nAmbient);
            // One click is 1 K, ten raw tenths, and a delta of -1 steps upwards.
            EXPECT_EQ(f.Image().m_nTempCorrection, nCorrection + 10) << "the other field stepped";
        } else {
            EXPECT_EQ(f.Image().m_nTempCorrection, nCorrection);
            EXPECT_EQ(f.Image().m_nReflectedTemp, nAmbient + 10) << "the other field stepped";
        }

        // 5 lies within both ranges, -20 to 200 and -10 to 10, so one value serves both rows.
        f.Type(r.nField, QStringLiteral("5"));
        f.Leave();
        // Still the three from before: the accepted value adds none, and neither does leaving the
        // field again.
        EXPECT_EQ(f.Messages().size(), 3u);
        EXPECT_EQ(f.Text(r.nField), "5.0 °C");
    }
}

TEST(SettingsValidation, SpinStepsOfOneKelvinWithinTheRanges)
{
    SettingsPageFixture f;
    f.m_pDoc->m_bLive = false;
    cDisplayControlDlg& page = f.Page();
    for (int i = 0; i < 10; ++i)
        page.SendDeltaPos(IDC_AMBIENT_SPIN, -1);
    // Ten clicks of 1 K take the starting 20.0 to 30.0.
    EXPECT_EQ(f.Text(IDC_AMBIENT), "30.0 °C");
    EXPECT_EQ(f.Image().m_nReflectedTemp, 3032);
    EXPECT_EQ(f.m_App.app.m_nBackground, 3032);
    EXPECT_EQ(f.Focus(), page.GetDlgItem(IDC_AMBIENT));
    EXPECT_TRUE(f.m_pDoc->IsModified());
    page.SendDeltaPos(IDC_AMBIENT_SPIN, 5); // held: a larger step
    EXPECT_EQ(f.Text(IDC_AMBIENT), "25.0 °C");

    // Puts the model on the upper limit while the field still reads 25.0. The "200.0 °C" expected
    // below therefore shows that a refused step rewrites the field from the model too.
    f.Image().m_nReflectedTemp = 4732;
    page.SendDeltaPos(IDC_AMBIENT_SPIN, -1);
    EXPECT_EQ(f.Messages(), std::vector<std::string>{kReflectedC});
    EXPECT_EQ(f.Image().m_nReflectedTemp, 4732);
    EXPECT_EQ(f.Text(IDC_AMBIENT), "200.0 °C");

    f.m_App.sink.m_Requests.clear();
    // Ten steps lead from 0 to the limit of 10.0 (2732 + 10 x 10 = 2832); the last two are refused
    // with a message each and leave the value there.
    for (int i = 0; i < 12; ++i)
        page.SendDeltaPos(IDC_CORRECTION_SPIN, -1);
    EXPECT_EQ(f.Image().m_nTempCorrection, 2832);
    EXPECT_EQ(f.Text(IDC_TEMP_CORRECTION), "10.0 °C");
    EXPECT_EQ(f.Messages(), (std::vector<std::string>{kCorrectionC, kCorrectionC}));

    SettingsPageFixture none({.bImage = false});
    none.Page().SendDeltaPos(IDC_AMBIENT_SPIN, -1);
    EXPECT_EQ(none.Image().m_nReflectedTemp, 2932) << "no image, no step";
}

TEST(SettingsValidation, AFieldLeftForTheSpinIsCheckedBeforeTheStepRewritesIt)
{
    SettingsPageFixture f;
    // The text is entered by hand here because Type also leaves the field, and in this test the
    // spin has to be what takes the focus away.
    f.Enter(IDC_MAX_ALARM);
    QLineEdit* pEdit = f.Edit(IDC_MAX_ALARM);
    pEdit->selectAll();
    pEdit->insert(QStringLiteral("38"));
    f.Page().SendDeltaPos(IDC_AMBIENT_SPIN, -1);
    // The check of the field that was left may still be queued; without this the threshold could
    // be read too early.
    QApplication::processEvents();
    EXPECT_EQ(f.Image().m_nMaxAlarm, 3112) << "the typed threshold is not lost";
    EXPECT_EQ(f.Text(IDC_MAX_ALARM), "38.0 °C");
}

TEST(SettingsValidation, ATenthCharacterIsRefusedWhileTheProgramsLongerTextStays)
{
    SettingsPageFixture f;
    f.Enter(IDC_MAX_ALARM);
    QLineEdit* pEdit = f.Edit(IDC_MAX_ALARM);
    pEdit->selectAll();
    // Sent as single key presses, so the limit on typed text applies; the tenth digit is dropped
    // and the first nine stay.
    QTest::keyClicks(pEdit, "1234567890");
    EXPECT_EQ(pEdit->text(), "123456789");
    // The largest raw value: 6553.5 K is 6280.3 °C, or 11336.5 °F. With its unit that text has ten
    // characters, one more than can be typed, and must appear whole.
    f.Image().m_nMaxAlarm = 65535;
    f.m_pDoc->SetUnits(1);
    f.Page().RefreshFields();
    EXPECT_EQ(pEdit->text(), "11336.5 °F");
    // A validator restrains what is typed and leaves text set by the program alone, whereas a
    // QLineEdit maximum length would cut both.
    EXPECT_EQ(f.Edit(IDC_WAV_PATH)->validator(), nullptr) << "the sound file's path has no limit";
}

TEST(SettingsValidation, TheDifferenceAlarmHoldsAtTheSamePhysicalDifferenceInEveryUnit)
{
    struct Row {
        int nUnits;
        const char* typed; // 10 K of difference in that unit
    } rows[] = {{0, "10"}, {1, "18"}, {2, "10"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nUnits);
        SettingsPageFixture f({.nUnits = row.nUnits, .nAlarmMode = 1});
        f.Type(IDC_DIFF_ALARM, QString::fromUtf8(row.typed));
        // 10 K in every unit, since 18 °F / 1.8 is 10: raw 2732 + 100 = 2832.
        EXPECT_EQ(f.Image().m_nDiffAlarm, 2832);
        EXPECT_EQ(f.Text(IDC_DIFF_ALARM).toStdString(), std::string(row.typed) + ".0 " + f.Image().m_strUnitText);
        // The background is 3002, so 3102 lies exactly 100 tenths above it and 3101 lies 99. The
        // alarm has to hold at the threshold itself and not just beyond it.
        for (auto [nHot, bAlarm] : {std::pair{uint16_t(3102), true}, std::pair{uint16_t(3101), false}}) {
            // A hot square around the Max Temp cursor, 10.0 K or 9.9 K above the Reference's pixel.
            std::vector<uint16_t> frame(kPixelCount, 3002);
            for (int y = 30; y < 40; ++y)
                for (int x = 30; x < 40; ++x)
                    frame[static_cast<std::size_t>(y * kImageWidth + x)] = nHot;
            // Set before the frame is loaded, so that the raw differences in the frame are the
            // temperature differences the alarm compares.
            f.Image().m_nEmissivity = 100;
            ASSERT_EQ(f.Image().SetFrame(frame.data()), 1);
            // The cursors are read from the document, so it has to take over the new frame before
            // the alarm is evaluated.
            f.m_pDoc->RefreshFromImage();
            EXPECT_EQ(display::FeverAlarmHolds(f.Image(), *f.m_pDoc->GetCursor(2), *f.m_pDoc->GetCursor(0)), bAlarm)
                << nHot;
        }
    }
}
