// Ids of the program's strings. Command prompts use the command's id (CommandIds.h); the framework's
// own strings are in FrameworkIds.h. The language libraries use the same ids.
#pragma once

#include <cstdint>

namespace res {

// Palette names
inline constexpr uint32_t IDS_PALETTE_WHITE_HOT = 23;
inline constexpr uint32_t IDS_PALETTE_HOT_METAL = 24;
inline constexpr uint32_t IDS_PALETTE_ISOTHERM_STYLE = 25;
inline constexpr uint32_t IDS_PALETTE_BLACK_HOT = 26;
inline constexpr uint32_t IDS_PALETTE_RAINBOW = 1130;
inline constexpr uint32_t IDS_PALETTE_IRONBOW = 1131;
inline constexpr uint32_t IDS_PALETTE_HIGH_CONTRAST = 1133;
inline constexpr uint32_t IDS_PALETTE_16_STEP_RAINBOW = 1162;

// Labels of the Settings page and the properties dialog
inline constexpr uint32_t IDS_LABEL_TEMP_SPAN = 29;
inline constexpr uint32_t IDS_LABEL_EMISSIVITY = 1110;
inline constexpr uint32_t IDS_LABEL_COLOUR_PALETTE = 1112;
inline constexpr uint32_t IDS_LABEL_FILENAME = 1113;
inline constexpr uint32_t IDS_LABEL_CAPTURE_TIME = 1114;
inline constexpr uint32_t IDS_LABEL_CAPTURE_DATE = 1115;
inline constexpr uint32_t IDS_LABEL_MODIFIED_TIME = 1116;
inline constexpr uint32_t IDS_LABEL_MODIFIED_DATE = 1117;
inline constexpr uint32_t IDS_LABEL_COMMENTS = 1118;
inline constexpr uint32_t IDS_LABEL_UNITS = 1119;
inline constexpr uint32_t IDS_SETTINGS_PAGE_TITLE = 1120;
inline constexpr uint32_t IDS_LABEL_INTERPOLATION = 1123;
inline constexpr uint32_t IDS_LABEL_TO = 1128;
inline constexpr uint32_t IDS_LABEL_TEMP_CORRECTION = 1200;
inline constexpr uint32_t IDS_LABEL_TEMP_DIFF_ALARM = 1202;
inline constexpr uint32_t IDS_LABEL_AUDIBLE_ALARM = 1203;
inline constexpr uint32_t IDS_LABEL_AMBIENT = 1215;
inline constexpr uint32_t IDS_LABEL_MAX_TEMP_ALARM = 1216;

// Range messages of the Settings page
inline constexpr uint32_t IDS_TEMP_OUT_OF_RANGE = 1053;
inline constexpr uint32_t IDS_MAX_SPAN_ABOVE_MIN = 1054;
inline constexpr uint32_t IDS_MIN_SPAN_BELOW_MAX = 1055;
inline constexpr uint32_t IDS_REFLECTED_OUT_OF_RANGE = 1062;
inline constexpr uint32_t IDS_REFLECTED_RANGE_C = 1089;
inline constexpr uint32_t IDS_REFLECTED_RANGE_F = 1090;
inline constexpr uint32_t IDS_REFLECTED_RANGE_K = 1091;
inline constexpr uint32_t IDS_CORRECTION_RANGE_C = 1211;
inline constexpr uint32_t IDS_CORRECTION_RANGE_F = 1212;
inline constexpr uint32_t IDS_CORRECTION_RANGE_K = 1213;
inline constexpr uint32_t IDS_CORRECTION_OUT_OF_RANGE = 1214;
inline constexpr uint32_t IDS_ALARM_RANGE_C = 1218;
inline constexpr uint32_t IDS_ALARM_RANGE_F = 1219;
inline constexpr uint32_t IDS_ALARM_RANGE_K = 1220;
inline constexpr uint32_t IDS_ALARM_OUT_OF_RANGE = 1221;
// The difference threshold is a temperature difference; its own messages.
inline constexpr uint32_t IDS_DIFF_ALARM_RANGE_C = 1240;
inline constexpr uint32_t IDS_DIFF_ALARM_RANGE_F = 1241;
inline constexpr uint32_t IDS_DIFF_ALARM_RANGE_K = 1242;
inline constexpr uint32_t IDS_DIFF_ALARM_OUT_OF_RANGE = 1243;

// Files, export and dialogs
inline constexpr uint32_t IDS_DOC_STRING = 182;
inline constexpr uint32_t IDS_ERROR_OPENING_FILE = 1057;
inline constexpr uint32_t IDS_EXCEL_OUTPUT_COMPLETE = 1059;
inline constexpr uint32_t IDS_EXCEL_OUTPUT_TITLE = 1060;
inline constexpr uint32_t IDS_EXCEL_OUTPUT_FILTER = 1061;
inline constexpr uint32_t IDS_SPAN_RANGE_FORMAT = 1064;
inline constexpr uint32_t IDS_OPTIONS_SHEET_TITLE = 1076;
inline constexpr uint32_t IDS_COPY_TO_BITMAP_TITLE = 1095;
inline constexpr uint32_t IDS_LOSE_CHANGES = 1096;
inline constexpr uint32_t IDS_PROPERTIES_TITLE = 1108;
inline constexpr uint32_t IDS_OPEN_TITLE = 1129;
inline constexpr uint32_t IDS_SAVE_AS_TITLE = 1143;
inline constexpr uint32_t IDS_ERROR_WRITING_SETTING = 1145;
inline constexpr uint32_t IDS_RESTART_TO_APPLY = 1154;
inline constexpr uint32_t IDS_LANGUAGE_TITLE = 1155;
inline constexpr uint32_t IDS_APP_CAPTION = 1169;
inline constexpr uint32_t IDS_ABOUT_CAPTION = 1170;
inline constexpr uint32_t IDS_ERROR_WRITING_FILE = 1260;  // the file's path and the reason follow
inline constexpr uint32_t IDS_REPLACE_IMAGE_FILES = 1261; // the files' paths follow
inline constexpr uint32_t IDS_ERROR_READING_FILE = 1262;  // the file's path and the reason follow

// Button captions
inline constexpr uint32_t IDS_BUTTON_OK = 1135;
inline constexpr uint32_t IDS_BUTTON_CANCEL = 1136;
inline constexpr uint32_t IDS_BUTTON_YES = 1137;
inline constexpr uint32_t IDS_BUTTON_NO = 1138;

// Languages, and the tag of the language the strings are in
inline constexpr uint32_t IDS_LANGUAGE_ENGLISH = 1088;
inline constexpr uint32_t IDS_LANGUAGE_GERMAN = 1146;
inline constexpr uint32_t IDS_LANGUAGE_FRENCH = 1147;
inline constexpr uint32_t IDS_LANGUAGE_SPANISH = 1148;
inline constexpr uint32_t IDS_LANGUAGE_ITALIAN = 1149;
inline constexpr uint32_t IDS_LANGUAGE_CHINESE = 1150;
inline constexpr uint32_t IDS_LANGUAGE_JAPANESE = 1151;
inline constexpr uint32_t IDS_LANGUAGE_KOREAN = 1152;
inline constexpr uint32_t IDS_LANGUAGE_US_ENGLISH = 1153;
inline constexpr uint32_t IDS_LANGUAGE_PORTUGUESE = 1159;
inline constexpr uint32_t IDS_LANGUAGE_RUSSIAN = 177;
inline constexpr uint32_t IDS_LANGUAGE_TAG = 1156;

// Imager link, cursors and alarm
inline constexpr uint32_t IDS_CURSOR_COLD = 1074;
inline constexpr uint32_t IDS_CONNECTED = 1204;
inline constexpr uint32_t IDS_DISCONNECTED = 1205;
inline constexpr uint32_t IDS_IMAGER_NOT_FOUND = 1206;
inline constexpr uint32_t IDS_IMAGER_NO_PERMISSION = 1401; // the imager's port is there, the user may not open it
inline constexpr uint32_t IDS_CURSOR_MAX_TEMP = 1208;
inline constexpr uint32_t IDS_CURSOR_REFERENCE = 1209;
inline constexpr uint32_t IDS_TEMP_DIFFERENCE = 1210;
inline constexpr uint32_t IDS_ALARM_BANNER = 1217;

} // namespace res
