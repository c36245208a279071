// The table of the stored settings, and the defaults the application object starts with.
#include "res/AppServices.h"

#include <array>
#include <type_traits>

namespace res {

// Each row pairs a key with a pointer to member, so one loop can handle int, bool and string
// settings without naming them. The table has static storage, so the span stays valid after the
// return.
std::span<const Setting> AppServices::StoredSettings()
{
    // The count must match the rows: with one row too few, the last entry would hold a null member
    // pointer, which UseDefaultSettings would dereference.
    static constexpr std::array<Setting, 18> kSettings = {{
        {u"ColourMap", &AppServices::m_nColourMap, 1},
        {u"Units", &AppServices::m_nUnits, 0},
        {u"MinSpan", &AppServices::m_nMinSpan, 0},
        {u"MaxSpan", &AppServices::m_nMaxSpan, 0},
        {u"ContAutoSpan", &AppServices::m_bContAutoSpan, 1},
        {u"Background", &AppServices::m_nBackground, 2932},
        {u"TempCorrection", &AppServices::m_nTempCorrection, 2732},
        {u"MaxAlarm", &AppServices::m_nMaxAlarm, 3102},
        {u"DiffAlarm", &AppServices::m_nDiffAlarm, 2832},
        {u"AlarmMode", &AppServices::m_nAlarmMode, 0},
        {u"Settings", &AppServices::m_bSettings, 0},
        {u"CursorList", &AppServices::m_bCursorList, 1},
        {u"SpanControl", &AppServices::m_bSpanControl, 0},
        {u"IsothermMode", &AppServices::m_nIsothermMode, 0},
        {u"AudibleAlarm", &AppServices::m_bAudibleAlarm, 0},
        {u"WavPath", &AppServices::m_strWavPath},
        {u"RefXPos", &AppServices::m_nRefXPos, 23},
        {u"RefYPos", &AppServices::m_nRefYPos, 23},
    }};
    return kSettings;
}

void AppServices::UseDefaultSettings()
{
    for (const Setting& setting : StoredSettings()) {
        std::visit(
            [&](auto pMember) {
                // The member's type picks the branch at compile time, so the number is never
                // assigned to a QString. Background gets 2932, the 1 of CursorList becomes true,
                // and WavPath is cleared.
                auto& value = this->*pMember;
                using Value = std::remove_reference_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, QString>)
                    value.clear();
                else if constexpr (std::is_same_v<Value, bool>)
                    value = setting.nDefault != 0;
                else
                    value = setting.nDefault;
            },
            setting.member);
    }
}

} // namespace res
