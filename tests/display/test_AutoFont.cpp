/*
 * Reads a font's description back after construction and after each setter, to show that a setter
 * changes its own field, keeps the others and leaves a usable font behind.
 */
#include "display/cAutoFont.h"

#include <cwchar>
#include <gtest/gtest.h>
#include <string>

namespace {

// EXPECT rather than ASSERT, because a fatal assertion can only stand in a function returning
// void.
fw::LOGFONT Description(const cAutoFont& font)
{
    fw::LOGFONT lf;
    EXPECT_TRUE(font.GetLogFont(&lf)) << "the font exists after every change";
    return lf;
}

} // namespace

TEST(AutoFont, ANewFontIsTwelvePixelTimesNewRoman)
{
    const cAutoFont font;
    const fw::LOGFONT lf = Description(font);
    // In a LOGFONT a negative height is that of the characters, a positive one that of the whole
    // cell.
    EXPECT_EQ(lf.lfHeight, -12);
    EXPECT_EQ(lf.lfWidth, 0);
    EXPECT_EQ(lf.lfEscapement, 0);
    EXPECT_EQ(lf.lfOrientation, 0);
    EXPECT_EQ(lf.lfWeight, 400);
    EXPECT_EQ(lf.lfItalic + lf.lfUnderline + lf.lfStrikeOut, 0);
    EXPECT_EQ(lf.lfCharSet, 0);
    EXPECT_EQ(lf.lfQuality, fw::PROOF_QUALITY);
    EXPECT_EQ(lf.lfPitchAndFamily, 0x12);
    EXPECT_EQ(std::wstring(lf.lfFaceName), L"Times New Roman");
}

TEST(AutoFont, SettersReturnThePreviousValueAndMakeTheFontAnew)
{
    cAutoFont font;
    EXPECT_EQ(font.SetHeight(25), -12);
    EXPECT_EQ(font.SetHeight(30), 25);
    EXPECT_EQ(Description(font).lfHeight, 30);

    EXPECT_FALSE(font.SetBold(true));
    EXPECT_TRUE(font.SetBold(true));
    EXPECT_EQ(Description(font).lfWeight, 700);
    EXPECT_TRUE(font.SetBold(false));
    EXPECT_EQ(font.SetWeight(500), 400);
    EXPECT_TRUE(font.SetBold(false)) << "500 counts as bold";
    // One below the limit: the weight 499 makes the next SetBold report false.
    EXPECT_EQ(font.SetWeight(499), 400);
    EXPECT_FALSE(font.SetBold(true));

    // Unlike the other setters this one returns the name now in force, not the previous one.
    EXPECT_EQ(std::wstring(font.SetFaceName(L"Arial")), L"Arial");
    EXPECT_EQ(std::wstring(Description(font).lfFaceName), L"Arial");
    EXPECT_EQ(Description(font).lfHeight, 30) << "the other fields stay";

    fw::CDC dc;
    font.SetDC(dc.GetSafeHdc());
    EXPECT_EQ(Description(font).lfWeight, 700);
}

TEST(AutoFont, AFaceNameTooLongIsCutToThirtyOneCharacters)
{
    cAutoFont font;
    const std::wstring longName(40, L'x');
    const wchar_t* pszFace = font.SetFaceName(longName.c_str());
    // LOGFONT has room for 32 characters, the last of which is the terminator.
    EXPECT_EQ(std::wcslen(pszFace), 31u);
    EXPECT_EQ(std::wstring(Description(font).lfFaceName), std::wstring(31, L'x'));
    // A null name is taken as an empty one.
    EXPECT_EQ(std::wstring(font.SetFaceName(nullptr)), L"");
}
