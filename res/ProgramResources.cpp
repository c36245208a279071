/*
 * Wraps the compiled-in string and menu tables in one resource module, built on first use, and
 * makes the main window's icon from XPM data.
 */
#include "res/ProgramResources.h"

#include "res/ResourceIds.h"

#include <QPixmap>

namespace res {

namespace {
#include "res/Icon182.xpm"
} // namespace

const KetraResourceTables& ProgramResourceTables()
{
    // Static like s_Tables, which keeps a pointer to this array beyond the call.
    static const KetraMenu s_Menus[] = {{IDR_MAINFRAME, kMainMenu, kMainMenuSize}};
    static const KetraResourceTables s_Tables = {KETRA_RESOURCE_TABLES_VERSION, kStringTable, kStringTableSize, s_Menus,
                                                 std::size(s_Menus)};
    return s_Tables;
}

const fw::ResourceModule& ProgramResources()
{
    static const std::unique_ptr<fw::ResourceModule> s_pModule =
        fw::ResourceModule::FromTables(&ProgramResourceTables());
    return *s_pModule;
}

QIcon LoadMainIcon()
{
    return QIcon(QPixmap(icon182_xpm));
}

} // namespace res
