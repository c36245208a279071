/*
 * Checks the texts the properties dialog shows for a document's image: temperatures, palette, file
 * name, times, dates and comment. A test writes values into the image record, then Show builds a
 * new dialog, hands it the document, lets Create fill the controls and reads them back as UTF-8
 * strings. The document has to be set before Create, because that is when the fields are filled.
 * Date and time texts follow Qt's default locale, which the fixture fixes for the length of a
 * test.
 */
#include "app/CKetrasPCApp.h"
#include "dialogs/cPropertiesDlg.h"
#include "document/CKetrasPCDoc.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/resources/ResourceLibrary.h"
#include "platform/resources/ResourceSource.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"

#include "tests/support/BuildFolder.h"
#include "tests/support/QtPath.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TempDir.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace res;

namespace {

// What the dialog shows, field by field.
struct Fields {
    // Show fills this by position and the members are all strings, so a changed order would still
    // compile and put texts under the wrong names.
    std::string ambient, emissivity, span, palette, fileName, captureTime, captureDate, modifiedTime, modifiedDate,
        comment;
};

class PropertiesDlgFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Expected texts such as "6/5/21" and "10:11:12 AM" are the US forms; without this they
        // would vary with the machine's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_App.SetMessageSink(&m_Sink);
        m_App.SetProfileRoot(QtPath(m_Root.Path()));
        m_App.SetProgramFolder(QtPath(test::BuildFolder()));
        m_App.m_hExeResources = fw::GetResourceHandle();
        ASSERT_TRUE(m_App.LoadLanguageLibraryFor(0));
        m_pDoc = std::make_unique<CKetrasPCDoc>();
    }
    // The default locale belongs to the whole process, so it is set to the C locale before other
    // tests run. GoogleTest calls this even when SetUp failed.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // A new dialog per call, so a change made to the image between two calls is sure to be read.
    Fields Show()
    {
        cPropertiesDlg dlg;
        dlg.SetDocument(m_pDoc.get());
        dlg.Create();
        auto text = [&dlg](int nID) { return dlg.GetDlgItemText(nID).toStdString(); };
        return {text(IDC_PROP_AMBIENT),      text(IDC_PROP_EMISSIVITY),    text(IDC_PROP_SPAN),
                text(IDC_PROP_PALETTE),      text(IDC_PROP_FILENAME),      text(IDC_PROP_CAPTURE_TIME),
                text(IDC_PROP_CAPTURE_DATE), text(IDC_PROP_MODIFIED_TIME), text(IDC_PROP_MODIFIED_DATE),
                text(IDC_PROP_COMMENT)};
    }

    cIRKetra& Image() { return m_pDoc->m_Image; }

    TempDir m_Root;
    RecordingMessageSink m_Sink;
    CKetrasPCApp m_App;
    // Declared last and so destroyed first, while the application still exists.
    std::unique_ptr<CKetrasPCDoc> m_pDoc;
};

// The day comes before the month. Hour, day and month are cut to 8 bits, so 255 is the largest
// that survives, while the 16-bit year has room for 10000.
S_RecordTime Time(int h, int mi, int s, int d, int mo, int y)
{
    return {static_cast<uint8_t>(h), static_cast<uint8_t>(mi), static_cast<uint8_t>(s),
            static_cast<uint8_t>(d), static_cast<uint8_t>(mo), static_cast<uint16_t>(y)};
}

} // namespace

TEST_F(PropertiesDlgFixture, TheModelsDefaultsWithTheCaptionAndLabelsOfTheStringTable)
{
    cPropertiesDlg dlg;
    dlg.SetDocument(m_pDoc.get());
    dlg.Create();
    EXPECT_EQ(dlg.windowTitle(), "Properties");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_PROP_PALETTE_LABEL), "Colour Palette:");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_PROP_COMMENT_LABEL), "Comments:");
    EXPECT_TRUE(dlg.GetDlgItem(fw::IDCANCEL)->isHidden());

    const Fields fields = Show();
    EXPECT_EQ(fields.emissivity, "0.98");
    EXPECT_EQ(fields.ambient, "20.0 °C"); // the reflected temperature's default, no correction
    EXPECT_EQ(fields.palette, "Ironbow");
    EXPECT_EQ(fields.fileName, "");
    // A time of exactly midnight reads as dashes, though its date is still shown.
    EXPECT_EQ(fields.captureTime, "--");
    EXPECT_EQ(fields.captureDate, "1/1/00");
    EXPECT_EQ(fields.modifiedTime, "--");
    EXPECT_EQ(fields.modifiedDate, "1/1/00");
    EXPECT_EQ(fields.comment, "");
}

TEST_F(PropertiesDlgFixture, TheFieldsOfAKnownRecord)
{
    Image().m_nEmissivity = 100; // no emissivity correction, so the span reads as stored
    // Stored temperatures are tenths of a kelvin with 2732 as 0 °C: (2932 - 2732) / 10 = 20.0 and
    // (3082 - 2732) / 10 = 35.0.
    Image().SetSpan(2932, 3082);
    Image().m_nPalette = 4;
    Image().m_CaptureTime = Time(10, 11, 12, 5, 6, 2021);
    Image().m_SaveTime = Time(23, 59, 58, 31, 12, 2022);
    Image().m_szComment = "Entrance B, morning shift\nsecond line: café";
    m_pDoc->m_strImagePath = QStringLiteral("/data/images/Door.bmp");

    Fields fields = Show();
    EXPECT_EQ(fields.emissivity, "1.00");
    EXPECT_EQ(fields.span, "20.0 °C to 35.0 °C");
    EXPECT_EQ(fields.palette, "Hot Metal");
    EXPECT_EQ(fields.fileName, "/data/images/Door.bmp");
    EXPECT_EQ(fields.captureTime, "10:11:12 AM");
    EXPECT_EQ(fields.captureDate, "6/5/21") << "the record's day 5 of month 6, in the user's date format";
    EXPECT_EQ(fields.modifiedTime, "11:59:58 PM");
    EXPECT_EQ(fields.modifiedDate, "12/31/22");
    EXPECT_EQ(fields.comment, "Entrance B, morning shift\nsecond line: café");

    // The span in the display unit at both ends; the ambient value carries the correction, which the
    // Settings page's field does not.
    m_pDoc->SetUnits(1);
    // The neutral correction is 2732, so 2742 adds 10 tenths. The low end becomes 21.0 °C, and
    // 21.0 * 1.8 + 32 = 69.8 °F; the high end becomes 36.0 °C, or 96.8 °F.
    Image().m_nTempCorrection = 2742; // +1.0 K
    fields = Show();
    EXPECT_EQ(fields.span, "69.8 °F to 96.8 °F") << "with the correction, as the model converts it";
    EXPECT_EQ(fields.ambient, "69.8 °F") << "20.0 °C and 1.0 K more";
    m_pDoc->SetUnits(2);
    fields = Show();
    EXPECT_EQ(fields.ambient, "294.2 K");

    // A palette number outside 0 to 7 is named as palette 1.
    Image().m_nPalette = 9;
    EXPECT_EQ(Show().palette, "Ironbow");
}

TEST_F(PropertiesDlgFixture, TimesAndDatesThatCannotBeShown)
{
    const char* const kInvalid = "Invalid DateTime";
    // Time and date are judged separately. An all-zero date gives a dashed date and an all-zero
    // time a dashed time; otherwise a combination that forms no real moment gives the invalid
    // text. So 10:11:12 without a date shows an invalid time beside a dashed date. Years before
    // 2000 become 2000, itself a leap year, which is why 29 February 1996 stays valid.
    const struct {
        const char* name;
        S_RecordTime stored;
        const char* time;
        const char* date;
    } cases[] = {
        {"midnight on a real date", Time(0, 0, 0, 5, 6, 2021), "--", "6/5/21"},
        {"a year before 2000 counts as 2000", Time(8, 9, 10, 3, 4, 1999), "8:09:10 AM", "4/3/00"},
        {"a leap day before 2000", Time(8, 9, 10, 29, 2, 1996), "8:09:10 AM", "2/29/00"},
        {"no date, a time", Time(10, 11, 12, 0, 0, 0), kInvalid, "--"},
        {"no date, no time", Time(0, 0, 0, 0, 0, 0), "--", "--"},
        {"a clock that failed", Time(255, 0, 0, 0, 0, 0), kInvalid, "--"},
        {"hour 255 on a date", Time(255, 0, 0, 5, 6, 2021), kInvalid, kInvalid},
        {"30 February", Time(10, 0, 0, 30, 2, 2021), kInvalid, kInvalid},
        {"month 13", Time(10, 0, 0, 1, 13, 2021), kInvalid, kInvalid},
        {"the year 10000", Time(10, 0, 0, 1, 1, 10000), kInvalid, kInvalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image().m_CaptureTime = c.stored;
        // Both records get the same value, so the capture and the modified fields are held to the
        // same rules.
        Image().m_SaveTime = c.stored;
        const Fields fields = Show();
        EXPECT_EQ(fields.captureTime, c.time);
        EXPECT_EQ(fields.captureDate, c.date);
        EXPECT_EQ(fields.modifiedTime, c.time);
        EXPECT_EQ(fields.modifiedDate, c.date);
    }
}

TEST_F(PropertiesDlgFixture, ATemperatureThatCannotBeComputedShowsAsDashes)
{
    // Emissivity 1 % with a reflected temperature far above the span's low end: that end's
    // emitted signal would be negative.
    Image().m_nEmissivity = 1;
    Image().m_nReflectedTemp = 3732;
    Image().SetSpan(2532, 3102);
    const Fields fields = Show();
    // The degree sign takes two bytes in UTF-8, so "-- °C" is six bytes long and the comparison
    // covers exactly the low end.
    EXPECT_EQ(fields.span.substr(0, 6), "-- °C") << fields.span;
    EXPECT_EQ(fields.ambient, "100.0 °C");
}

TEST_F(PropertiesDlgFixture, WithALanguageLibraryTheTextsAreItsAndItIsCurrentAgainAfterwards)
{
    ASSERT_TRUE(m_App.LoadLanguageLibraryFor(1));
    m_App.UseLanguageResources();
    {
        // The inner scope destroys the dialog before the last check, which is about the state it
        // leaves behind.
        cPropertiesDlg dlg;
        EXPECT_EQ(fw::GetResourceHandle(), &res::ProgramResources()) << "the template is the program's own";
        dlg.SetDocument(m_pDoc.get());
        dlg.Create();
        EXPECT_EQ(dlg.windowTitle(), "Eigenschaften");
        EXPECT_EQ(dlg.GetDlgItemText(IDC_PROP_PALETTE_LABEL), "Farbpalette:");
        EXPECT_EQ(dlg.GetDlgItemText(IDC_PROP_AMBIENT_LABEL), "Ambient:");
        // The palette's name comes from the library too: the default palette, "Ironbow" in
        // English, is "Eisen" here.
        EXPECT_EQ(dlg.GetDlgItemText(IDC_PROP_PALETTE), "Eisen");
    }
    EXPECT_EQ(fw::GetResourceHandle(), &m_App.m_hLanguageDll->Resources());
}

TEST_F(PropertiesDlgFixture, WithoutADocumentTheFieldsStayEmpty)
{
    // SetDocument is left out on purpose; Create must still succeed and leave the fields empty,
    // not dashed.
    cPropertiesDlg dlg;
    dlg.Create();
    EXPECT_EQ(dlg.GetDlgItemText(IDC_PROP_AMBIENT), "");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_PROP_CAPTURE_DATE), "");
}
