// One stored setting: its name in the settings section, the application member that holds it and its
// default. The member's type says how the value is read and written.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <variant>

namespace res {

class AppServices;

struct Setting {
    // An int is taken as stored. A bool is on when the stored number is not 0 and is written as 1 or 0.
    // A string has no default: an absent value reads as empty.
    using Member = std::variant<int32_t AppServices::*, bool AppServices::*, QString AppServices::*>;

    QStringView key;
    Member member;
    int32_t nDefault = 0; // the int's value, or the bool's 0 or 1; not used for a string
};

} // namespace res
