// Commands that only the language libraries' menus carry; the program has no handler for them, so
// their items show greyed.
#pragma once

#include <cstdint>

namespace lang {

inline constexpr uint32_t ID_VIEW_MEASUREMENT_CURSORS = 32778;
inline constexpr uint32_t ID_TOOLS_DOCK_OPTIONS = 32781;
inline constexpr uint32_t ID_VIEW_OPTIONS = 32782;
inline constexpr uint32_t ID_VIEW_PROFILE = 32784;
inline constexpr uint32_t ID_VIEW_HOT_COLD_CURSORS = 32789;
inline constexpr uint32_t ID_VIEW_RANGE = 32804;
inline constexpr uint32_t ID_TOOLS_REPORT_PROGRAM = 32807;
inline constexpr uint32_t ID_VIEW_SPAN_CONTROL_ITEM = 32812;

} // namespace lang
