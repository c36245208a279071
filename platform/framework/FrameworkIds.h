// The framework's own command ids, string ids, message-box styles and results, in one place.
#pragma once

#include <cstdint>

namespace fw {

// A separator of a toolbar, and the status bar's message pane.
inline constexpr uint32_t ID_SEPARATOR = 0;

// Commands the framework itself knows.
inline constexpr uint32_t ID_FILE_OPEN = 57601;
inline constexpr uint32_t ID_FILE_SAVE = 57603;
inline constexpr uint32_t ID_FILE_SAVE_AS = 57604;
inline constexpr uint32_t ID_EDIT_COPY = 57634;
inline constexpr uint32_t ID_APP_ABOUT = 57664;
inline constexpr uint32_t ID_APP_EXIT = 57665;
inline constexpr uint32_t ID_VIEW_TOOLBAR = 59392;
inline constexpr uint32_t ID_VIEW_STATUS_BAR = 59393;

// Child ids of the frame's control bars: the same as the commands that show and hide them.
inline constexpr uint32_t AFX_IDW_TOOLBAR = ID_VIEW_TOOLBAR;
inline constexpr uint32_t AFX_IDW_STATUS_BAR = ID_VIEW_STATUS_BAR;

// Status-bar indicators of the keyboard locks.
inline constexpr uint32_t ID_INDICATOR_CAPS = 59137;
inline constexpr uint32_t ID_INDICATOR_NUM = 59138;
inline constexpr uint32_t ID_INDICATOR_SCRL = 59139;

// Strings the framework loads from the current resource source.
inline constexpr uint32_t IDS_APP_TITLE = 57344;          // the application name
inline constexpr uint32_t IDS_IDLE_MESSAGE = 57345;       // the status bar's idle text
inline constexpr uint32_t IDS_FAILED_TO_OPEN_DOC = 61700; // a document file could not be read
inline constexpr uint32_t IDS_FAILED_TO_SAVE_DOC = 61701; // a document file could not be written

// Message-box button styles and icon styles, with the system's values. Two types, so that a call
// cannot swap them; a value outside the lists is kept (the boxes show their default for it).
enum class MsgButtons : int { Ok = 0x00, OkCancel = 0x01, YesNoCancel = 0x03, YesNo = 0x04 };
enum class MsgIcon : int { None = 0x00, Stop = 0x10, Question = 0x20, Exclamation = 0x30, Information = 0x40 };

inline constexpr MsgButtons MB_OK = MsgButtons::Ok;
inline constexpr MsgButtons MB_OKCANCEL = MsgButtons::OkCancel;
inline constexpr MsgButtons MB_YESNOCANCEL = MsgButtons::YesNoCancel;
inline constexpr MsgButtons MB_YESNO = MsgButtons::YesNo;
inline constexpr MsgIcon MB_ICONSTOP = MsgIcon::Stop;
inline constexpr MsgIcon MB_ICONQUESTION = MsgIcon::Question;
inline constexpr MsgIcon MB_ICONEXCLAMATION = MsgIcon::Exclamation;
inline constexpr MsgIcon MB_ICONINFORMATION = MsgIcon::Information;

// The style of the system's message box, written as the system writes it: MB_OK | MB_ICONSTOP.
struct MsgStyle {
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
};
constexpr MsgStyle operator|(MsgButtons buttons, MsgIcon icon)
{
    return {buttons, icon};
}
constexpr MsgStyle operator|(MsgIcon icon, MsgButtons buttons)
{
    return {buttons, icon};
}

// File dialog flags.
inline constexpr uint32_t OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr uint32_t OFN_HIDEREADONLY = 0x00000004;
inline constexpr uint32_t OFN_EXPLORER = 0x00080000;
inline constexpr uint32_t OFN_ENABLESIZING = 0x00800000;
// View modes of a file dialog's list of files: the shell's own command ids.
inline constexpr int32_t VIEW_DETAILS = 0x702C;
inline constexpr int32_t VIEW_THUMBNAILS = 0x702D;

// Dialog and message-box results: the id of the button that ended it.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

} // namespace fw
