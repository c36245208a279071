// The names of the program's settings in the settings store: its key, its section and the language
// choice. The other values are named in their rows of res::AppServices::StoredSettings().
#pragma once

#include <QString>

namespace res::settings {

// The doubled backslash is an escape for one, so the key has two levels. Changing this or the
// section name leaves values already stored under the old names unread.
inline const QString kRegistryKey = QStringLiteral("Halvex\\Ketra Fever Imager");
inline const QString kSection = QStringLiteral("Ketra Fever Imager");

inline const QString kLanguage = QStringLiteral("Language");

} // namespace res::settings
