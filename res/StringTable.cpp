// The program's English string table.
#include "res/ProgramResources.h"

#include "res/CommandIds.h"
#include "res/StringIds.h"

namespace res {

using namespace fw;

// clang-format off
const KetraStringEntry kStringTable[] = {
    // Framework
    {IDS_APP_TITLE, "Thermal Imager"},
    {IDS_IDLE_MESSAGE, "Ready"},
    {IDS_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {IDS_FAILED_TO_SAVE_DOC, "Failed to save document."},
    {IDS_DOC_STRING, "Thermal Imager"},

    // Status bar
    {ID_INDICATOR_CONNECTION, "connection"},
    {ID_INDICATOR_ISOTHERM_DIFF, "Diff %0.01f %s"},
    {ID_INDICATOR_HOVER_POINT, "X %d Y %d"},
    {ID_INDICATOR_HOVER_TEMP, "%0.01f %s"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {IDS_CONNECTED, "Connected"},
    {IDS_DISCONNECTED, "Disconnected"},

    // Command prompts: status-bar text, then the tooltip after the line break
    {ID_TOOLS_CONNECT, "Connect to Camera\nConnect to Camera"},
    {ID_TOOLS_DISCONNECT, "Disconnect Camera\nDisconnect Camera"},
    {ID_TOOLS_PAUSE, "Pause the image\nPause"},
    {ID_VIEW_SETTINGS, "Toggle the thermal image settings\nSettings"},
    {ID_VIEW_CURSOR_LIST, "Toggle the measurement cursor list\nMeasurement Cursor List"},
    {ID_VIEW_SPAN_CONTROL, "Toggle the span control\nSpan Control"},
    {ID_VIEW_REFERENCE_CURSOR, "Toggle the reference cursor on the image\nReference Cursor"},
    {ID_VIEW_BLUE_ISOTHERM, "Toggle the blue isotherm analysis of the thermal image\nBlue Isotherm"},
    {ID_VIEW_RED_ISOTHERM, "Toggle the red isotherm analysis of the thermal image\nRed Isotherm"},
    {ID_TOOLS_CONT_AUTO_SPAN, "Continuous Auto Span\nContinuous Auto Span"},
    {ID_TOOLS_SINGLE_AUTO_SPAN, "Single Auto Span\nSingle Auto Span"},
    {ID_TOOLS_RESET_ISOTHERMS, "Reset the Isotherm positions\nReset Isotherms"},
    {ID_VIEW_MAX_TEMP_CURSOR, "Toggle the maximum temperature cursor on the image\nMax Temp Cursor"},
    {ID_FILE_EXCEL_OUTPUT, "Output the array data to an excel csv file\nExcel Output"},
    {ID_EDIT_COPY, "Copy current view and put it on the Clipboard\nCopy"},
    {ID_EDIT_COPY_TO_BITMAP, "Copy current view to a bitmap file\nCopy To Bitmap"},
    {ID_FILE_OPEN, "Open an existing thermal image\nOpen"},
    {ID_FILE_SAVE, "Save the active thermal image\nSave"},
    {ID_FILE_SAVE_AS, "Save the active thermal image with a new name\nSave As"},
    {ID_FILE_REVERT, "Lose current changes and reload file\nRevert"},
    {ID_FILE_PROPERTIES, "Display the file properties\nProperties"},
    {ID_TOOLS_LANGUAGE, "Select active language\nLanguage"},
    {ID_APP_EXIT, "Quit the application; prompts to save thermal image\nExit"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
    {ID_APP_ABOUT, "Display program information and version number\nAbout"},

    // Messages and dialogs
    {IDS_APP_CAPTION, "Halvex Ketra Series Fever Screening"},
    {IDS_ABOUT_CAPTION, "About Halvex Ketra Series Fever Screening"},
    {IDS_BUTTON_OK, "OK"},
    {IDS_BUTTON_CANCEL, "Cancel"},
    {IDS_BUTTON_YES, "Yes"},
    {IDS_BUTTON_NO, "No"},
    {IDS_ERROR_WRITING_SETTING, "Error writing setting to registry"},
    {IDS_ERROR_OPENING_FILE, "Error opening file"},
    {IDS_ERROR_WRITING_FILE, "Error writing file"},
    {IDS_ERROR_READING_FILE, "Error reading file"},
    {IDS_REPLACE_IMAGE_FILES, "An image of this name already exists. Replace its files?"},
    {IDS_LOSE_CHANGES, "Lose all changes since your last save ?"},
    {IDS_IMAGER_NOT_FOUND, "Could not find imager"},
    {IDS_IMAGER_NO_PERMISSION, "No permission to open the imager: join the group %s"},
    {IDS_OPEN_TITLE, "Open"},
    {IDS_SAVE_AS_TITLE, "Save As"},
    {IDS_COPY_TO_BITMAP_TITLE, "Copy To Bitmap..."},
    {IDS_EXCEL_OUTPUT_COMPLETE, "Excel Output Complete"},
    {IDS_EXCEL_OUTPUT_TITLE, "Excel Output"},
    {IDS_EXCEL_OUTPUT_FILTER, "Excel CSV (Comma delimited) (*.csv)|*.csv"},
    {IDS_PROPERTIES_TITLE, "Properties"},
    {IDS_SPAN_RANGE_FORMAT, "%0.01f %s to %0.01f %s"},
    {IDS_OPTIONS_SHEET_TITLE, "Options"},
    {IDS_SETTINGS_PAGE_TITLE, "Settings"},

    // Languages
    {IDS_LANGUAGE_TAG, "ENGLISH"},
    {IDS_LANGUAGE_TITLE, "Language"},
    {IDS_RESTART_TO_APPLY, "Please restart the program to apply the settings."},
    {IDS_LANGUAGE_ENGLISH, "English"},
    {IDS_LANGUAGE_GERMAN, "German"},
    {IDS_LANGUAGE_FRENCH, "French"},
    {IDS_LANGUAGE_SPANISH, "Spanish"},
    {IDS_LANGUAGE_ITALIAN, "Italian"},
    {IDS_LANGUAGE_CHINESE, "Chinese"},
    {IDS_LANGUAGE_JAPANESE, "Japanese"},
    {IDS_LANGUAGE_KOREAN, "Korean"},
    {IDS_LANGUAGE_US_ENGLISH, "US English"},
    {IDS_LANGUAGE_PORTUGUESE, "Portuguese"},
    {IDS_LANGUAGE_RUSSIAN, "Russian"},

    // Palettes
    {IDS_PALETTE_WHITE_HOT, "White Hot Mono"},
    {IDS_PALETTE_IRONBOW, "Ironbow"},
    {IDS_PALETTE_RAINBOW, "Rainbow"},
    {IDS_PALETTE_ISOTHERM_STYLE, "Isotherm Style"},
    {IDS_PALETTE_HOT_METAL, "Hot Metal"},
    {IDS_PALETTE_HIGH_CONTRAST, "High Contrast"},
    {IDS_PALETTE_16_STEP_RAINBOW, "16 Step Rainbow"},
    {IDS_PALETTE_BLACK_HOT, "Black Hot Mono"},

    // Cursors and alarm
    {IDS_CURSOR_REFERENCE, "Reference"},
    {IDS_CURSOR_COLD, "Cold"},
    {IDS_CURSOR_MAX_TEMP, "Max Temp"},
    {IDS_TEMP_DIFFERENCE, "Temp Difference"},
    {IDS_ALARM_BANNER, "Warning!"},

    // Settings page and properties labels
    {IDS_LABEL_COLOUR_PALETTE, "Colour Palette:"},
    {IDS_LABEL_UNITS, "Units:"},
    {IDS_LABEL_TEMP_SPAN, "Temp. Span:"},
    {IDS_LABEL_TO, "to"},
    {IDS_LABEL_AMBIENT, "Ambient:"},
    {IDS_LABEL_EMISSIVITY, "Emissivity:"},
    {IDS_LABEL_TEMP_CORRECTION, "Temp. Correction:"},
    {IDS_LABEL_MAX_TEMP_ALARM, "Max Temp Alarm:"},
    {IDS_LABEL_TEMP_DIFF_ALARM, "Temp Diff Alarm:"},
    {IDS_LABEL_AUDIBLE_ALARM, "Audible Alarm:"},
    {IDS_LABEL_INTERPOLATION, "Interpolation:"},
    {IDS_LABEL_FILENAME, "Filename:"},
    {IDS_LABEL_CAPTURE_TIME, "Capture Time:"},
    {IDS_LABEL_CAPTURE_DATE, "Capture Date:"},
    {IDS_LABEL_MODIFIED_TIME, "Modified Time:"},
    {IDS_LABEL_MODIFIED_DATE, "Modified Date:"},
    {IDS_LABEL_COMMENTS, "Comments:"},

    // Range messages
    {IDS_TEMP_OUT_OF_RANGE, "Temperature out of range"},
    {IDS_MAX_SPAN_ABOVE_MIN, "Maximum span must be greater than minimum span"},
    {IDS_MIN_SPAN_BELOW_MAX, "Minimum span must be less than maximum span"},
    {IDS_REFLECTED_OUT_OF_RANGE, "Reflected temperature out of range"},
    {IDS_REFLECTED_RANGE_C, "Reflected temperature must be within -20.0°C and 200.0 °C"},
    {IDS_REFLECTED_RANGE_F, "Reflected temperature must be within -4.0°F and 392.0 °F"},
    {IDS_REFLECTED_RANGE_K, "Reflected temperature must be within 253.2 K and 473.1 K"},
    {IDS_CORRECTION_RANGE_C, "Temperature correction must be within -10.0°C and 10.0 °C"},
    {IDS_CORRECTION_RANGE_F, "Temperature correction must be within 14.0°F and 50.0 °F"},
    {IDS_CORRECTION_RANGE_K, "Temperature correction must be within 263.2 K and 283.2 K"},
    {IDS_CORRECTION_OUT_OF_RANGE, "Temperature correction out of range"},
    {IDS_ALARM_RANGE_C, "Alarm temperature must be within 0°C and 100.0 °C"},
    {IDS_ALARM_RANGE_F, "Alarm temperature must be within 32.0°F and 212.0 °F"},
    {IDS_ALARM_RANGE_K, "Alarm temperature must be within 273.2 K and 373.2 K"},
    {IDS_ALARM_OUT_OF_RANGE, "Alarm temperature out of range"},
    {IDS_DIFF_ALARM_RANGE_C, "Alarm difference must be within 0.0 °C and 100.0 °C"},
    {IDS_DIFF_ALARM_RANGE_F, "Alarm difference must be within 0.0 °F and 180.0 °F"},
    {IDS_DIFF_ALARM_RANGE_K, "Alarm difference must be within 0.0 K and 100.0 K"},
    {IDS_DIFF_ALARM_OUT_OF_RANGE, "Alarm difference out of range"},
};
// clang-format on

const size_t kStringTableSize = std::size(kStringTable);

} // namespace res
