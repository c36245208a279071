// The program's command ids and status-bar indicator ids (the framework's own are in FrameworkIds.h).
#pragma once

#include "platform/framework/FrameworkIds.h"

#include <cstdint>

namespace res {

inline constexpr uint32_t ID_VIEW_CURSOR_LIST = 32779;
inline constexpr uint32_t ID_EDIT_COPY_TO_BITMAP = 32794;
inline constexpr uint32_t ID_FILE_EXCEL_OUTPUT = 32796;
inline constexpr uint32_t ID_VIEW_BLUE_ISOTHERM = 32797;
inline constexpr uint32_t ID_VIEW_RED_ISOTHERM = 32798;
inline constexpr uint32_t ID_TOOLS_LANGUAGE = 32799;
inline constexpr uint32_t ID_TOOLS_RESET_ISOTHERMS = 32800;
inline constexpr uint32_t ID_FILE_REVERT = 32801;
inline constexpr uint32_t ID_FILE_PROPERTIES = 32809;
inline constexpr uint32_t ID_TOOLS_CONNECT = 32811;
inline constexpr uint32_t ID_VIEW_SPAN_CONTROL = 32813;
inline constexpr uint32_t ID_TOOLS_CONT_AUTO_SPAN = 32823;
inline constexpr uint32_t ID_TOOLS_SINGLE_AUTO_SPAN = 32824;
inline constexpr uint32_t ID_TOOLS_DISCONNECT = 32827;
inline constexpr uint32_t ID_VIEW_SETTINGS = 32831;
inline constexpr uint32_t ID_VIEW_REFERENCE_CURSOR = 32832;
inline constexpr uint32_t ID_VIEW_MAX_TEMP_CURSOR = 32834;
inline constexpr uint32_t ID_TOOLS_PAUSE = 32836;

// Status-bar panes; each id is also the string that sizes the pane.
inline constexpr uint32_t ID_INDICATOR_HOVER_POINT = 1;
inline constexpr uint32_t ID_INDICATOR_HOVER_TEMP = 129;
inline constexpr uint32_t ID_INDICATOR_ISOTHERM_DIFF = 130;
inline constexpr uint32_t ID_INDICATOR_CONNECTION = 1290;

} // namespace res
