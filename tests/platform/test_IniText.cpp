// The settings file's text: what QSettings writes, it reads, and what it writes, QSettings reads the same.
#include "platform/settings/IniText.h"

#include "tests/support/QtPath.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

// The blanks in the name matter: they are written as %20 in a section header, and the tests below
// read the section in both spellings.
const QString kSection = QStringLiteral("Ketra Fever Imager");

// Texts a value can hold: blanks at the ends, list and comment characters, quotes, backslashes, a
// leading "@", line breaks, control characters (one followed by hex digits), other scripts, nothing.
const char* const kTexts[] = {
    "plain",
    " blanks at both ends ",
    "a,b, c",
    "semi;colon",
    "equals=sign",
    "say \"hi\"",
    "C:\\sounds\\x.wav",
    "@at the start",
    "@@two",
    "line\nbreak",
    "tab\there",
    "\x01"
    "a1g",
    "\xC3\xA4 \xE2\x82\xAC",
    "/a b,c/\xC3\xA4.wav",
    "",
    "#hash",
    "[bracket]",
};

// A file that cannot be opened gives the same empty result as an empty file; the caller then finds
// no values and fails at its first ASSERT.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(IniText, WhatItWritesQSettingsReadsTheSame)
{
    TempDir folder;
    const QString path = QtPath(folder.File("out.ini"));
    fw::IniText text;
    int n = 0;
    // The keys are S0, S1 and so on by position in kTexts, so the loop that reads them back must
    // start n at 0 again and walk the same order.
    for (const char* value : kTexts)
        text.SetString(kSection, QStringLiteral("S%1").arg(n++), QString::fromUtf8(value));
    text.SetInt(kSection, QStringLiteral("Number"), -42);
    {
        // The block closes the file, which writes out its buffer, before QSettings opens the same
        // path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.Text().toUtf8());
    }
    QSettings read(path, QSettings::IniFormat);
    EXPECT_EQ(read.status(), QSettings::NoError);
    read.beginGroup(kSection);
    n = 0;
    for (const char* value : kTexts) {
        const QString key = QStringLiteral("S%1").arg(n++);
        EXPECT_EQ(read.value(key).toString().toStdString(), value) << key.toStdString();
        // ASSERT rather than EXPECT, because the next line dereferences the optional. The empty
        // text in kTexts must also pass here: a key with an empty value is present, unlike a
        // missing one.
        ASSERT_TRUE(text.Value(kSection, key).has_value()) << key.toStdString();
        EXPECT_EQ(text.Value(kSection, key)->toStdString(), value) << "and it reads its own";
    }
    EXPECT_EQ(read.value("Number").toInt(), -42);
}

TEST(IniText, WhatQSettingsWritesItReadsTheSame)
{
    TempDir folder;
    const QString path = QtPath(folder.File("in.ini"));
    {
        // QSettings may hold its changes in memory until it is destroyed, so the block has to end
        // before ReadAll() looks at the file.
        QSettings write(path, QSettings::IniFormat);
        int n = 0;
        for (const char* value : kTexts)
            write.setValue(kSection + QStringLiteral("/S%1").arg(n++), QString::fromUtf8(value));
        write.setValue(kSection + QStringLiteral("/Number"), 2932);
        write.setValue(QStringLiteral("Other/List"), QStringList{"x", "y z"});
    }
    const fw::IniText text(QString::fromUtf8(ReadAll(path)));
    int n = 0;
    for (const char* value : kTexts) {
        const QString key = QStringLiteral("S%1").arg(n++);
        ASSERT_TRUE(text.Value(kSection, key).has_value()) << key.toStdString();
        EXPECT_EQ(text.Value(kSection, key)->toStdString(), value) << key.toStdString();
    }
    // Value() gives the raw text, so the number written as an int comes back as a string; an
    // absent key would not compare equal.
    EXPECT_EQ(text.Value(kSection, QStringLiteral("Number")), QStringLiteral("2932"));
    // A list is one text with its items joined by ",".
    EXPECT_EQ(text.Value(QStringLiteral("Other"), QStringLiteral("List")), QStringLiteral("x,y z"));
    EXPECT_FALSE(text.Value(kSection, QStringLiteral("Missing")).has_value());
}

TEST(IniText, ASetChangesItsOwnLineOnly)
{
    const fw::IniText before(QStringLiteral("; written by hand\n"
                                            "[Ketra Fever Imager]\n"
                                            "Units = 1\n"
                                            "not a line\n"
                                            "[Other]\n"
                                            "Units=7\n"));
    fw::IniText text = before;
    // The whole line is written anew, so the blanks around the "=" go: "Units = 1" becomes
    // "Units=2". The key of the same name in [Other] keeps its 7.
    text.SetInt(kSection, QStringLiteral("Units"), 2);
    // A key the section lacks is added after its last proper entry, here behind Units and ahead of
    // "not a line".
    text.SetInt(kSection, QStringLiteral("Language"), 8);
    // An unknown section goes to the end of the text after a blank line, with the blank in its
    // name escaped and, here, the value in quotes.
    text.SetString(QStringLiteral("New Group"), QStringLiteral("WavPath"), QStringLiteral("/s.wav"));
    EXPECT_EQ(text.Text().toStdString(), "; written by hand\n"
                                         "[Ketra Fever Imager]\n"
                                         "Units=2\n"
                                         "Language=8\n"
                                         "not a line\n"
                                         "[Other]\n"
                                         "Units=7\n"
                                         "\n"
                                         "[New%20Group]\n"
                                         "WavPath=\"/s.wav\"\n");
    EXPECT_EQ(text.Value(QStringLiteral("New Group"), QStringLiteral("WavPath")), QStringLiteral("/s.wav"));
    EXPECT_EQ(text.Value(QStringLiteral("Other"), QStringLiteral("Units")), QStringLiteral("7"));
}

TEST(IniText, ASemicolonOutsideQuotesEndsTheValueAsInQSettings)
{
    const fw::IniText text(QStringLiteral("[S]\n"
                                          "Units=1 ; set by hand\n"
                                          "Path=\"a;b\" ; quoted\n"
                                          "Hash=1 # not a comment\n"));
    // The blank before the semicolon is dropped as well, so the value is "1" and not "1 ".
    EXPECT_EQ(text.Value(QStringLiteral("S"), QStringLiteral("Units")), QStringLiteral("1"));
    // The first semicolon is inside the quotes and belongs to the value; the second one ends it.
    EXPECT_EQ(text.Value(QStringLiteral("S"), QStringLiteral("Path")), QStringLiteral("a;b"));
    EXPECT_EQ(text.Value(QStringLiteral("S"), QStringLiteral("Hash")), QStringLiteral("1 # not a comment"));
}

TEST(IniText, NamesListsASectionsValuesOnceEachWithTheirEscapesUndone)
{
    const fw::IniText text(QStringLiteral("Top=0\n"
                                          "[Ketra%20Fever%20Imager]\n"
                                          "Units=1\n"
                                          "; Hidden=1\n"
                                          "Wav%20Path=\"/a\"\n"
                                          "Units=2\n"
                                          "[Other]\n"
                                          "Language=3\n"
                                          "[Ketra Fever Imager]\n"
                                          "Language=4\n"));
    // Both spellings of the header count as one section, so Language from the last block joins the
    // list. Units stands twice but is listed once, at its first place; the commented line and Top,
    // which precedes every header, are left out.
    EXPECT_EQ(text.Names(kSection), (QStringList{"Units", "Wav Path", "Language"}));
    EXPECT_EQ(text.Names(QStringLiteral("Other")), QStringList{"Language"});
    EXPECT_TRUE(text.Names(QStringLiteral("Missing")).isEmpty());
}
