// The names of the program's settings in the settings store: its key, its section and one name per value.
#pragma once

#include <QString>

namespace res::settings {

// The doubled backslash is an escape for one, so the key has two levels. Changing this or the
// section name leaves values already stored under the old names unread.
inline const QString kRegistryKey = QStringLiteral("Halvex\\Ketra Fever Imager");
inline const QString kSection = QStringLiteral("Ketra Fever Imager");

// These names are the stored form of the settings. After a rename, a read no longer finds the old
// value and gets the caller's default instead.
inline const QString kColourMap = QStringLiteral("ColourMap");
inline const QString kUnits = QStringLiteral("Units");
inline const QString kMinSpan = QStringLiteral("MinSpan");
inline const QString kMaxSpan = QStringLiteral("MaxSpan");
inline const QString kContAutoSpan = QStringLiteral("ContAutoSpan");
inline const QString kBackground = QStringLiteral("Background");
inline const QString kTempCorrection = QStringLiteral("TempCorrection");
inline const QString kMaxAlarm = QStringLiteral("MaxAlarm");
inline const QString kDiffAlarm = QStringLiteral("DiffAlarm");
inline const QString kAlarmMode = QStringLiteral("AlarmMode");
inline const QString kSettings = QStringLiteral("Settings");
inline const QString kCursorList = QStringLiteral("CursorList");
inline const QString kSpanControl = QStringLiteral("SpanControl");
inline const QString kIsothermMode = QStringLiteral("IsothermMode");
inline const QString kAudibleAlarm = QStringLiteral("AudibleAlarm");
inline const QString kWavPath = QStringLiteral("WavPath");
inline const QString kRefXPos = QStringLiteral("RefXPos");
inline const QString kRefYPos = QStringLiteral("RefYPos");
// Read with -1 as the default, so a missing entry and a stored -1 look the same to
// GetLanguageSetting.
inline const QString kLanguage = QStringLiteral("Language");

} // namespace res::settings
