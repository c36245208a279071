#include "platform/framework/CArchive.h"

#include <QIODevice>
#include <algorithm>
#include <cstring>

namespace fw {

size_t CArchive::Read(void* pBuffer, size_t n)
{
    if (!IsLoading())
        return 0;
    if (m_pFile != nullptr) {
        auto* p = static_cast<char*>(pBuffer);
        size_t count = 0;
        while (count < n) {
            const qint64 got = m_pFile->read(p + count, static_cast<qint64>(n - count));
            if (got < 0)
                throw CFileException(m_pFile->errorString().toStdString());
            if (got == 0)
                break;
            count += static_cast<size_t>(got);
        }
        return count;
    }
    const size_t available = static_cast<size_t>(m_Bytes.size() - m_nPosition);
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
