/*
 * Copies bytes out of or into one byte array: reads advance a position, writes append, and a call
 * in the wrong mode moves nothing.
 */
#include "platform/framework/CArchive.h"

#include <algorithm>
#include <cstring>

namespace fw {

size_t CArchive::Read(void* pBuffer, size_t n)
{
    if (!IsLoading())
        return 0;
    const size_t available = static_cast<size_t>(m_Bytes.size() - m_nPosition);
    // With 10 bytes left, a request for 16 gives 10 and the next one 0.
    const size_t count = std::min(n, available);
    if (count > 0)
        std::memcpy(pBuffer, m_Bytes.constData() + m_nPosition, count);
    m_nPosition += static_cast<qsizetype>(count);
    return count;
}

void CArchive::Write(const void* pBuffer, size_t n)
{
    if (IsStoring() && n > 0)
        m_Bytes.append(static_cast<const char*>(pBuffer), static_cast<qsizetype>(n));
}

} // namespace fw
