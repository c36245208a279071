// Loading and saving the application object's settings, one row of the settings table at a time.
#include "app/CKetrasPCApp.h"

#include "res/SettingsKeys.h"

#include <cstdio>
#include <type_traits>

using res::settings::kSection;

void CKetrasPCApp::LoadSettings()
{
    // Each row holds a key, a default number and a variant of member pointers; the visit compiles
    // the lambda once per member type, and the row's type selects which one runs.
    for (const res::Setting& setting : StoredSettings()) {
        const QString strKey = setting.key.toString();
        std::visit(
            [&](auto pMember) {
                auto& value = this->*pMember;
                using Value = std::remove_reference_t<decltype(value)>;
                // Only flags and numbers use the row's nDefault; a text is read without one. A
                // flag takes any nonzero number as true, so a stored 2 loads as true and is saved
                // back as 1.
                if constexpr (std::is_same_v<Value, QString>)
                    value = GetProfileString(kSection, strKey);
                else if constexpr (std::is_same_v<Value, bool>)
                    value = GetProfileInt(kSection, strKey, setting.nDefault) != 0;
                else
                    value = GetProfileInt(kSection, strKey, setting.nDefault);
            },
            setting.member);
    }
    m_bSettingsLoaded = true;
}

void CKetrasPCApp::SaveSettings()
{
    // One write of the file. The program ends either way; a failure is only told on standard error.
    BeginProfileBatch();
    // Walks the same table as LoadSettings, so a new row is both loaded and saved.
    for (const res::Setting& setting : StoredSettings()) {
        const QString strKey = setting.key.toString();
        std::visit(
            [&](auto pMember) {
                // The reference is const here, hence remove_cvref_t: with const left on, neither
                // is_same_v test would match.
                const auto& value = this->*pMember;
                using Value = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, QString>)
                    WriteProfileString(kSection, strKey, value);
                else if constexpr (std::is_same_v<Value, bool>)
                    WriteProfileInt(kSection, strKey, value ? 1 : 0);
                else
                    WriteProfileInt(kSection, strKey, value);
            },
            setting.member);
    }
    if (!EndProfileBatch())
        std::fprintf(stderr, "%s: the settings were not saved: %s\n", qPrintable(GetAppName()),
                     qPrintable(GetProfileError()));
}
