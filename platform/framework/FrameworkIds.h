// The framework's own command ids, string ids, message-box styles and results, in one place.
#pragma once

#include <cstdint>

namespace fw {

// Commands the framework itself knows.
inline constexpr uint32_t ID_FILE_OPEN = 57601;
inline constexpr uint32_t ID_FILE_SAVE = 57603;
inline constexpr uint32_t ID_FILE_SAVE_AS = 57604;
inline constexpr uint32_t ID_EDIT_COPY = 57634;
inline constexpr uint32_t ID_APP_ABOUT = 57664;
inline constexpr uint32_t ID_APP_EXIT = 57665;
inline constexpr uint32_t ID_VIEW_TOOLBAR = 59392;
inline constexpr uint32_t ID_VIEW_STATUS_BAR = 59393;

// Status-bar indicators of the keyboard locks.
inline constexpr uint32_t ID_INDICATOR_CAPS = 59137;
inline constexpr uint32_t ID_INDICATOR_NUM = 59138;
inline constexpr uint32_t ID_INDICATOR_SCRL = 59139;

// Strings the framework loads from the current resource source.
inline constexpr uint32_t IDS_APP_TITLE = 57344;          // the application name
inline constexpr uint32_t IDS_IDLE_MESSAGE = 57345;       // the status bar's idle text
inline constexpr uint32_t IDS_FAILED_TO_OPEN_DOC = 61700; // a document file could not be read
inline constexpr uint32_t IDS_FAILED_TO_SAVE_DOC = 61701; // a document file could not be written

// Message-box button styles.
inline constexpr int MB_OK = 0x00;
inline constexpr int MB_OKCANCEL = 0x01;
inline constexpr int MB_YESNOCANCEL = 0x03;
inline constexpr int MB_YESNO = 0x04;
// Message-box icon styles.
inline constexpr int MB_ICONSTOP = 0x10;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_ICONEXCLAMATION = 0x30;
inline constexpr int MB_ICONINFORMATION = 0x40;
inline constexpr int MB_TYPEMASK = 0x0F;
inline constexpr int MB_ICONMASK = 0xF0;

// Dialog and message-box results: the id of the button that ended it.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

} // namespace fw
