/*
 * Turns an errno value into text, decoded from the locale's encoding.
 */
#include "platform/os/ErrorText.h"

#include <cstring>

namespace fw {

QString ErrorText(int nError)
{
    return QString::fromLocal8Bit(std::strerror(nError));
}

} // namespace fw
