// Ids of the program's resources: the resource set of the main window, icons, dialog templates and their controls.
#pragma once

#include <cstdint>

namespace res {

// Resource set 182: main menu, toolbar, icon and document string of the main window.
inline constexpr uint32_t IDR_MAINFRAME = 182;

// Message box template and its controls.
inline constexpr int IDD_MESSAGE_BOX = 152;
inline constexpr int IDC_MESSAGE_TEXT = 2026;
inline constexpr int IDC_MESSAGE_ICON = 2027;

// About box template and its controls; bitmap 150, its picture (a Qt resource).
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDC_ABOUT_PRODUCT = 2057;
inline constexpr uint32_t IDB_ABOUT = 150;
inline constexpr const char* kAboutBitmapPath = ":/res/bitmaps/Bitmap150.bmp";

// Language dialog template and its list.
inline constexpr int IDD_LANGUAGE = 144;
inline constexpr int IDC_LANGUAGE_LIST = 1053;

} // namespace res
