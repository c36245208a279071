// Loading and saving the application object's settings.
#include "app/CKetrasPCApp.h"

#include "res/SettingsKeys.h"

#include <cstdio>

using namespace res::settings;

// Runs in InitInstance after SetRegistryKey has chosen the store, so the reads go to that store.
// The last argument is the value taken when the key is absent. Each key read here is written back
// by SaveSettings, so a new setting needs a line in both methods, or a change to it is lost at
// exit.
void CKetrasPCApp::LoadSettings()
{
    m_nColourMap = GetProfileInt(kSection, kColourMap, 1);
    m_nUnits = GetProfileInt(kSection, kUnits, 0);
    m_nMinSpan = GetProfileInt(kSection, kMinSpan, 0);
    m_nMaxSpan = GetProfileInt(kSection, kMaxSpan, 0);
    // Flags are stored as integers: a stored 5 loads as true and goes back as 1.
    m_bContAutoSpan = GetProfileInt(kSection, kContAutoSpan, 1) != 0;
    m_nBackground = GetProfileInt(kSection, kBackground, 2932);
    m_nTempCorrection = GetProfileInt(kSection, kTempCorrection, 2732);
    m_nMaxAlarm = GetProfileInt(kSection, kMaxAlarm, 3102);
    m_nDiffAlarm = GetProfileInt(kSection, kDiffAlarm, 2832);
    m_nAlarmMode = GetProfileInt(kSection, kAlarmMode, 0);
    m_bSettings = GetProfileInt(kSection, kSettings, 0) != 0;
    m_bCursorList = GetProfileInt(kSection, kCursorList, 1) != 0;
    m_bSpanControl = GetProfileInt(kSection, kSpanControl, 0) != 0;
    m_nIsothermMode = GetProfileInt(kSection, kIsothermMode, 0);
    m_bAudibleAlarm = GetProfileInt(kSection, kAudibleAlarm, 0) != 0;
    m_strWavPath = GetProfileString(kSection, kWavPath);
    m_nRefXPos = GetProfileInt(kSection, kRefXPos, 23);
    m_nRefYPos = GetProfileInt(kSection, kRefYPos, 23);
    // Set last, because the destructor saves only when this is true. If start-up fails earlier,
    // for instance when LoadLanguageLibrary returns false, the stored settings are not overwritten
    // with values that were never loaded.
    m_bSettingsLoaded = true;
}

void CKetrasPCApp::SaveSettings()
{
    // One write of the file. The program ends either way; a failure is only told on standard error.
    BeginProfileBatch();
    WriteProfileInt(kSection, kColourMap, m_nColourMap);
    WriteProfileInt(kSection, kUnits, m_nUnits);
    WriteProfileInt(kSection, kMinSpan, m_nMinSpan);
    WriteProfileInt(kSection, kMaxSpan, m_nMaxSpan);
    WriteProfileInt(kSection, kContAutoSpan, m_bContAutoSpan ? 1 : 0);
    WriteProfileInt(kSection, kBackground, m_nBackground);
    WriteProfileInt(kSection, kTempCorrection, m_nTempCorrection);
    WriteProfileInt(kSection, kMaxAlarm, m_nMaxAlarm);
    WriteProfileInt(kSection, kDiffAlarm, m_nDiffAlarm);
    WriteProfileInt(kSection, kAlarmMode, m_nAlarmMode);
    WriteProfileInt(kSection, kSettings, m_bSettings ? 1 : 0);
    WriteProfileInt(kSection, kCursorList, m_bCursorList ? 1 : 0);
    WriteProfileInt(kSection, kSpanControl, m_bSpanControl ? 1 : 0);
    WriteProfileInt(kSection, kIsothermMode, m_nIsothermMode);
    WriteProfileInt(kSection, kAudibleAlarm, m_bAudibleAlarm ? 1 : 0);
    WriteProfileString(kSection, kWavPath, m_strWavPath);
    WriteProfileInt(kSection, kRefXPos, m_nRefXPos);
    WriteProfileInt(kSection, kRefYPos, m_nRefYPos);
    // The single writes above are not checked; the result of the whole batch is tested here.
    if (!EndProfileBatch())
        std::fprintf(stderr, "%s: the settings were not saved: %s\n", qPrintable(GetAppName()),
                     qPrintable(GetProfileError()));
}
