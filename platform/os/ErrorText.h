// The system's text for an error number, as the program shows it in a message ("No such file or
// directory").
#pragma once

#include <QString>

namespace fw {

QString ErrorText(int nError);

} // namespace fw
