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

// Settings page template and its controls.
inline constexpr int IDD_SETTINGS_PAGE = 135;
inline constexpr int IDC_AMBIENT = 1007;
inline constexpr int IDC_EMISSIVITY = 1008;
inline constexpr int IDC_TEMP_CORRECTION = 1009;
inline constexpr int IDC_PALETTE = 1010;
inline constexpr int IDC_BLEND = 1011;         // hidden
inline constexpr int IDC_INTERPOLATION = 1012; // hidden
inline constexpr int IDC_WAV_PATH = 1013;
inline constexpr int IDC_ORIENTATION = 1016; // hidden
inline constexpr int IDC_AMBIENT_SPIN = 1018;
inline constexpr int IDC_CORRECTION_SPIN = 1020;
inline constexpr int IDC_MIN_SPAN = 1021;
inline constexpr int IDC_MAX_SPAN = 1022;
inline constexpr int IDC_MAX_ALARM = 1023;
inline constexpr int IDC_DIFF_ALARM = 1024;
inline constexpr int IDC_UNITS = 1044;
inline constexpr int IDC_ALIGN_UP = 1045; // hidden, and the four below
inline constexpr int IDC_AUTO_SPAN = 1046;
inline constexpr int IDC_ALIGN_LEFT = 1047;
inline constexpr int IDC_ALIGN_RESET = 1048;
inline constexpr int IDC_ALIGN_DOWN = 1049;
inline constexpr int IDC_ALIGN_RIGHT = 1050;
inline constexpr int IDC_LABEL_TEMP_SPAN = 2018;
inline constexpr int IDC_LABEL_PALETTE = 2019;
inline constexpr int IDC_LABEL_INTERPOLATION = 2020; // hidden
inline constexpr int IDC_LABEL_MAX_ALARM = 2021;
inline constexpr int IDC_LABEL_TEMP_CORRECTION = 2022;
inline constexpr int IDC_LABEL_TO = 2023;
inline constexpr int IDC_LABEL_DIFF_ALARM = 2025;
inline constexpr int IDC_LABEL_AUDIBLE_ALARM = 2026;
inline constexpr int IDC_LABEL_UNITS = 2066;
inline constexpr int IDC_LABEL_AMBIENT = 2067;
inline constexpr int IDC_LABEL_EMISSIVITY = 2068;
inline constexpr int IDC_AUDIBLE_ALARM = 2071;
inline constexpr int IDC_BROWSE_WAV = 2072;
inline constexpr int IDC_MAX_TEMP_ALARM_MODE = 2073;
inline constexpr int IDC_DIFF_ALARM_MODE = 2074;

// Properties dialog template: its values, then the labels beside them.
inline constexpr int IDD_PROPERTIES = 189;
inline constexpr int IDC_PROP_AMBIENT = 1007;
inline constexpr int IDC_PROP_EMISSIVITY = 1008;
inline constexpr int IDC_PROP_SPAN = 1009;
inline constexpr int IDC_PROP_PALETTE = 1010;
inline constexpr int IDC_PROP_CAPTURE_TIME = 1013;
inline constexpr int IDC_PROP_CAPTURE_DATE = 1014;
inline constexpr int IDC_PROP_COMMENT = 1016;
inline constexpr int IDC_PROP_FILENAME = 1017;
inline constexpr int IDC_PROP_MODIFIED_TIME = 1019;
inline constexpr int IDC_PROP_MODIFIED_DATE = 1020;
inline constexpr int IDC_PROP_AMBIENT_LABEL = 2002;
inline constexpr int IDC_PROP_EMISSIVITY_LABEL = 2003;
inline constexpr int IDC_PROP_SPAN_LABEL = 2004;
inline constexpr int IDC_PROP_PALETTE_LABEL = 2005;
inline constexpr int IDC_PROP_FILENAME_LABEL = 2006;
inline constexpr int IDC_PROP_CAPTURE_TIME_LABEL = 2007;
inline constexpr int IDC_PROP_CAPTURE_DATE_LABEL = 2008;
inline constexpr int IDC_PROP_MODIFIED_TIME_LABEL = 2009;
inline constexpr int IDC_PROP_MODIFIED_DATE_LABEL = 2010;
inline constexpr int IDC_PROP_COMMENT_LABEL = 2011;

} // namespace res
