// The program's own resource module: its English string table, menu 182, toolbar 182 and icon 182,
// compiled in.
#pragma once

#include "platform/resources/ResourceModule.h"
#include "platform/resources/ToolBarResource.h"

#include <QIcon>

namespace res {

extern const KetraStringEntry kStringTable[];
extern const size_t kStringTableSize;
extern const KetraMenuEntry kMainMenu[];
extern const size_t kMainMenuSize;

const KetraResourceTables& ProgramResourceTables();
const fw::ResourceModule& ProgramResources();

// The toolbar with this id; null when there is none.
const fw::ToolBarResource* FindToolBar(uint32_t nID);

// Icon 182, the main window's icon.
QIcon LoadMainIcon();

} // namespace res
