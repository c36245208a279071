// The string table of HVX German: the program's texts in German, under the program's ids. Some stay
// in English, as they always have; numbers in texts keep the decimal point the program reads.
#include "lang/LanguageApp.h"
#include "lang/LanguageCommandIds.h"
#include "res/CommandIds.h"
#include "res/StringIds.h"

#include <iterator>

using namespace fw;
using namespace lang;
using namespace res;

// clang-format off
const KetraStringEntry kLanguageStrings[] = {
    // Framework
    {IDS_APP_TITLE, "Thermal Imager"},
    {IDS_IDLE_MESSAGE, "Bereit"},
    {IDS_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {IDS_FAILED_TO_SAVE_DOC, "Failed to save document."},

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
    {ID_TOOLS_CONNECT, "Mit der Kamera verbinden\nMit Kamera verbinden"},
    {ID_TOOLS_DISCONNECT, "Verbindung zur Kamera trennen\nKamera trennen"},
    {ID_TOOLS_PAUSE, "Bild anhalten\nPause"},
    {ID_VIEW_SETTINGS, "Bildeinstellungen ein- oder ausblenden\nEinstellungen"},
    {ID_VIEW_CURSOR_LIST, "Messpunktliste ein- oder ausblenden\nMesspunktliste"},
    {ID_VIEW_SPAN_CONTROL, "Bereichsregler ein- oder ausblenden\nBereichsregler"},
    {ID_VIEW_REFERENCE_CURSOR, "Referenzpunkt im Bild ein- oder ausblenden\nReferenzpunkt"},
    {ID_VIEW_BLUE_ISOTHERM, "Blaue Isotherme im Wärmebild ein- oder ausschalten\nBlaue Isotherme"},
    {ID_VIEW_RED_ISOTHERM, "Rote Isotherme im Wärmebild ein- oder ausschalten\nRote Isotherme"},
    {ID_TOOLS_CONT_AUTO_SPAN, "Bereich fortlaufend automatisch einstellen\nAuto-Bereich fortlaufend"},
    {ID_TOOLS_SINGLE_AUTO_SPAN, "Bereich einmal automatisch einstellen\nAuto-Bereich einmalig"},
    {ID_TOOLS_RESET_ISOTHERMS, "Isothermen auf ihre Ausgangslage zurücksetzen\nIsothermen zurücksetzen"},
    {ID_VIEW_MAX_TEMP_CURSOR, "Punkt der Höchsttemperatur im Bild ein- oder ausblenden\nHöchsttemperatur-Punkt"},
    {ID_FILE_EXCEL_OUTPUT, "Messwerte in eine Excel-CSV-Datei ausgeben\nExcel-Ausgabe"},
    {ID_EDIT_COPY, "Aktuelle Ansicht in die Zwischenablage kopieren\nKopieren"},
    {ID_EDIT_COPY_TO_BITMAP, "Aktuelle Ansicht als Bitmap-Datei speichern\nSpeichern als Bitmap"},
    {ID_FILE_OPEN, "Ein gespeichertes Wärmebild öffnen\nÖffnen"},
    {ID_FILE_SAVE, "Das aktuelle Wärmebild speichern\nSpeichern"},
    {ID_FILE_SAVE_AS, "Das aktuelle Wärmebild unter einem neuen Namen speichern\nSpeichern unter"},
    {ID_FILE_REVERT, "Änderungen verwerfen und die Datei neu laden\nZurücksetzen"},
    {ID_FILE_PROPERTIES, "Eigenschaften der Datei anzeigen\nEigenschaften"},
    {ID_TOOLS_LANGUAGE, "Sprache der Oberfläche wählen\nSprache"},
    {ID_APP_EXIT, "Programm beenden; fragt, ob das Wärmebild gespeichert werden soll\nBeenden"},
    {ID_VIEW_STATUS_BAR, "Statusleiste ein- oder ausblenden\nStatusleiste"},
    {ID_APP_ABOUT, "Programminformationen und Versionsnummer anzeigen\nInfo"},
    {ID_TOOLS_REPORT_PROGRAM, "Start the report program\nReport Program"},

    // Messages and dialogs
    {IDS_APP_CAPTION, "HVXKetra Serie Analyse-Software"},
    {IDS_ABOUT_CAPTION, "Info zu Halvex Ketra Imager-Serie"},
    {IDS_BUTTON_OK, "OK"},
    {IDS_BUTTON_CANCEL, "Abbrechen"},
    {IDS_BUTTON_YES, "Ja"},
    {IDS_BUTTON_NO, "Nein"},
    {IDS_ERROR_WRITING_SETTING, "Fehler beim Schreiben in die Registry"},
    {IDS_ERROR_OPENING_FILE, "Fehler beim Öffnen der Datei"},
    {IDS_ERROR_WRITING_FILE, "Fehler beim Schreiben der Datei"},
    {IDS_ERROR_READING_FILE, "Fehler beim Lesen der Datei"},
    {IDS_REPLACE_IMAGE_FILES, "Ein Bild mit diesem Namen ist bereits vorhanden. Sollen seine Dateien ersetzt werden?"},
    {IDS_LOSE_CHANGES, "Änderungen seit dem letzten Speichern löschen?"},
    {IDS_IMAGER_NOT_FOUND, "Could not find imager"},
    {IDS_IMAGER_NO_PERMISSION, "Keine Berechtigung zum Öffnen der Kamera: treten Sie der Gruppe %s bei"},
    {IDS_OPEN_TITLE, "Öffnen"},
    {IDS_SAVE_AS_TITLE, "Speichern Unter"},
    {IDS_COPY_TO_BITMAP_TITLE, "Speichern als Bitmap..."},
    {IDS_EXCEL_OUTPUT_COMPLETE, "Excel-Ausgabe abgeschlossen"},
    {IDS_EXCEL_OUTPUT_TITLE, "Excel-Ausgabe"},
    {IDS_EXCEL_OUTPUT_FILTER, "Excel-CSV (durch Trennzeichen getrennt) (*.csv)|*.csv"},
    {IDS_PROPERTIES_TITLE, "Eigenschaften"},
    {IDS_SPAN_RANGE_FORMAT, "%0.01f %s bis %0.01f %s"},
    {IDS_OPTIONS_SHEET_TITLE, "Optionen"},
    {IDS_SETTINGS_PAGE_TITLE, "Einstellungen"},

    // Languages
    {IDS_LANGUAGE_TAG, "GERMAN"},
    {IDS_LANGUAGE_TITLE, "Sprache"},
    {IDS_RESTART_TO_APPLY, "Programm neu starten um Änderungen zu übernehmen"},
    {IDS_LANGUAGE_ENGLISH, "Englisch"},
    {IDS_LANGUAGE_GERMAN, "Deutsch"},
    {IDS_LANGUAGE_FRENCH, "Französisch"},
    {IDS_LANGUAGE_SPANISH, "Spanisch"},
    {IDS_LANGUAGE_ITALIAN, "Italienisch"},
    {IDS_LANGUAGE_CHINESE, "Chinesisch"},
    {IDS_LANGUAGE_JAPANESE, "Japanisch"},
    {IDS_LANGUAGE_KOREAN, "Koreanisch"},
    {IDS_LANGUAGE_US_ENGLISH, "US-Amerikanisch"},
    {IDS_LANGUAGE_PORTUGUESE, "Portugiesisch"},
    {IDS_LANGUAGE_RUSSIAN, "Russisch"},

    // Palettes
    {IDS_PALETTE_WHITE_HOT, "Weiß heiß (mono)"},
    {IDS_PALETTE_IRONBOW, "Eisen"},
    {IDS_PALETTE_RAINBOW, "Regenbogen"},
    {IDS_PALETTE_ISOTHERM_STYLE, "Isothermen-Stil"},
    {IDS_PALETTE_HOT_METAL, "Glühendes Metall"},
    {IDS_PALETTE_HIGH_CONTRAST, "Hoher Kontrast"},
    {IDS_PALETTE_16_STEP_RAINBOW, "Regenbogen, 16 Stufen"},
    {IDS_PALETTE_BLACK_HOT, "Schwarz heiß (mono)"},

    // Cursors and alarm
    {IDS_CURSOR_REFERENCE, "Reference"},
    {IDS_CURSOR_COLD, "Kalt"},
    {IDS_CURSOR_MAX_TEMP, "Max Temp"},
    {IDS_TEMP_DIFFERENCE, "Temperaturdifferenz"},
    {IDS_ALARM_BANNER, "Warning!"},

    // Settings page and properties labels
    {IDS_LABEL_COLOUR_PALETTE, "Farbpalette:"},
    {IDS_LABEL_UNITS, "Einheit:"},
    {IDS_LABEL_TEMP_SPAN, "Temp. Span:"},
    {IDS_LABEL_TO, "bis"},
    {IDS_LABEL_AMBIENT, "Ambient:"},
    {IDS_LABEL_EMISSIVITY, "Emissionsgrad:"},
    {IDS_LABEL_TEMP_CORRECTION, "Temp. Correction:"},
    {IDS_LABEL_MAX_TEMP_ALARM, "Max Temp Alarm:"},
    {IDS_LABEL_TEMP_DIFF_ALARM, "Temp Diff Alarm:"},
    {IDS_LABEL_AUDIBLE_ALARM, "Audible Alarm:"},
    {IDS_LABEL_INTERPOLATION, "Interpolation:"},
    {IDS_LABEL_FILENAME, "Dateiname:"},
    {IDS_LABEL_CAPTURE_TIME, "Aufnahmezeit:"},
    {IDS_LABEL_CAPTURE_DATE, "Aufnahmedatum:"},
    {IDS_LABEL_MODIFIED_TIME, "Geändert um:"},
    {IDS_LABEL_MODIFIED_DATE, "Geändert am:"},
    {IDS_LABEL_COMMENTS, "Kommentare:"},

    // Range messages
    {IDS_TEMP_OUT_OF_RANGE, "Temperatur außerhalb des zulässigen Bereichs"},
    {IDS_MAX_SPAN_ABOVE_MIN, "Das Bereichsmaximum muss größer als das Bereichsminimum sein"},
    {IDS_MIN_SPAN_BELOW_MAX, "Das Bereichsminimum muss kleiner als das Bereichsmaximum sein"},
    {IDS_REFLECTED_OUT_OF_RANGE, "Reflektierte Temperatur außerhalb des zulässigen Bereichs"},
    {IDS_REFLECTED_RANGE_C, "Die reflektierte Temperatur muss zwischen -20.0 °C und 200.0 °C liegen"},
    {IDS_REFLECTED_RANGE_F, "Die reflektierte Temperatur muss zwischen -4.0 °F und 392.0 °F liegen"},
    {IDS_REFLECTED_RANGE_K, "Die reflektierte Temperatur muss zwischen 253.2 K und 473.1 K liegen"},
    {IDS_CORRECTION_RANGE_C, "Temperature correction must be within -10.0°C and 10.0 °C"},
    {IDS_CORRECTION_RANGE_F, "Temperature correction must be within 14.0°F and 50.0 °F"},
    {IDS_CORRECTION_RANGE_K, "Temperature correction must be within 263.2 K and 283.2 K"},
    {IDS_CORRECTION_OUT_OF_RANGE, "Temperature correction out of range"},
    {IDS_ALARM_RANGE_C, "Alarm temperature must be within 0°C and 100.0 °C"},
    {IDS_ALARM_RANGE_F, "Alarm temperature must be within 32.0°F and 212.0 °F"},
    {IDS_ALARM_RANGE_K, "Alarm temperature must be within 273.2 K and 373.2 K"},
    {IDS_ALARM_OUT_OF_RANGE, "Alarm temperature out of range"},
    {IDS_DIFF_ALARM_RANGE_C, "Die Alarmdifferenz muss zwischen 0.0 °C und 100.0 °C liegen"},
    {IDS_DIFF_ALARM_RANGE_F, "Die Alarmdifferenz muss zwischen 0.0 °F und 180.0 °F liegen"},
    {IDS_DIFF_ALARM_RANGE_K, "Die Alarmdifferenz muss zwischen 0.0 K und 100.0 K liegen"},
    {IDS_DIFF_ALARM_OUT_OF_RANGE, "Alarmdifferenz außerhalb des zulässigen Bereichs"},
};
// clang-format on

const size_t kLanguageStringCount = std::size(kLanguageStrings);
