/* The resource tables of one resource module: strings and menus by id, in UTF-8.
   The program compiles its own in; a language library exports the same tables through one C function. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Raised whenever the layout of these structures changes; a library built for another layout is refused. */
#define KETRA_RESOURCE_TABLES_VERSION 1u

/* The name of the one function a language library exports. */
#define KETRA_RESOURCE_TABLES_SYMBOL "ketra_resource_tables"

#define KETRA_RESOURCE_EXPORT __attribute__((visibility("default")))

typedef struct KetraStringEntry {
    uint32_t id;
    const char* text; /* UTF-8 */
} KetraStringEntry;

enum KetraMenuKind {
    KETRA_MENU_POPUP = 0,   /* a submenu; the entries after it with a greater depth are its items */
    KETRA_MENU_COMMAND = 1, /* an item that sends its command id */
    KETRA_MENU_SEPARATOR = 2
};

typedef struct KetraMenuEntry {
    uint16_t kind;    /* KetraMenuKind */
    uint16_t depth;   /* 0 for the menu bar's own entries */
    uint32_t id;      /* command id; 0 for popups and separators */
    const char* text; /* UTF-8, "&" marks the access key; null for separators */
} KetraMenuEntry;

typedef struct KetraMenu {
    uint32_t id;
    const KetraMenuEntry* entries;
    size_t count;
} KetraMenu;

typedef struct KetraResourceTables {
    uint32_t version; /* KETRA_RESOURCE_TABLES_VERSION */
    const KetraStringEntry* strings;
    size_t stringCount;
    const KetraMenu* menus;
    size_t menuCount;
} KetraResourceTables;

/* The exported function: returns the library's tables, which live as long as the library is loaded. */
typedef const KetraResourceTables* (*KetraResourceTablesFunction)(void);

#ifdef __cplusplus
}
#endif
