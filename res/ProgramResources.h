// The program's own resource module: its English string table, menu 182 and icon 182, compiled in.
#pragma once

#include "platform/resources/ResourceModule.h"

#include <QIcon>

namespace res {

extern const KetraStringEntry kStringTable[];
extern const size_t kStringTableSize;
extern const KetraMenuEntry kMainMenu[];
extern const size_t kMainMenuSize;

const KetraResourceTables& ProgramResourceTables();
const fw::ResourceModule& ProgramResources();

// Icon 182, the main window's icon.
QIcon LoadMainIcon();

} // namespace res
