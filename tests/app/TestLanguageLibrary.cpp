// A small language library for the loader's tests: French tag, a few strings, one format string
// with the wrong conversions, and its own menu 182.
#include "platform/resources/ResourceTables.h"

#include <iterator>

namespace {

const KetraStringEntry kStrings[] = {
    {1156, "FRENCH"},         {1135, "D'accord"}, {1136, "Annuler"}, {1137, "Oui"}, {1138, "Non"},
    {1169, "Ketra Halvex"},   {129, "%d degrés"}, // wrong conversions for a temperature and its unit
    {130, "Écart %0.01f %s"},
};

const KetraMenuEntry kMenu[] = {
    {KETRA_MENU_POPUP, 0, 0, "&Fichier"},
    {KETRA_MENU_COMMAND, 1, 57665, "&Quitter"},
};

const KetraMenu kMenus[] = {{182, kMenu, std::size(kMenu)}};

const KetraResourceTables kTables = {KETRA_RESOURCE_TABLES_VERSION, kStrings, std::size(kStrings), kMenus,
                                     std::size(kMenus)};

} // namespace

extern "C" KETRA_RESOURCE_EXPORT const KetraResourceTables* ketra_resource_tables(void)
{
    return &kTables;
}
