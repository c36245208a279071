/*
 * Serves one byte vector in a mode fixed at construction. Loading hands out the given bytes front
 * to back through a read position, and storing appends to a vector that starts empty. The two
 * factories choose the mode, and a call in the wrong direction throws.
 */
#include "model/cMemoryArchive.h"

#include <algorithm>

cMemoryArchive::cMemoryArchive(bool bLoading, std::vector<uint8_t> bytes, std::string strFileName)
    : m_bLoading(bLoading), m_aBytes(std::move(bytes)), m_strFileName(std::move(strFileName))
{
}

cMemoryArchive cMemoryArchive::Loading(std::vector<uint8_t> bytes, std::string strFileName)
{
    return cMemoryArchive(true, std::move(bytes), std::move(strFileName));
}

cMemoryArchive cMemoryArchive::Storing(std::string strFileName)
{
    return cMemoryArchive(false, {}, std::move(strFileName));
}

std::size_t cMemoryArchive::Read(std::span<uint8_t> buffer)
{
    if (!m_bLoading) throw cArchiveException("the archive is not open for reading");
    // A request past the end is cut to what is left, down to 0. With 10 bytes and position 8, a
    // 4-byte buffer gets 2.
    const std::size_t count = std::min(buffer.size(), m_aBytes.size() - m_nPosition);
    std::copy_n(m_aBytes.begin() + static_cast<std::ptrdiff_t>(m_nPosition), count, buffer.begin());
    m_nPosition += count;
    return count;
}

void cMemoryArchive::Write(std::span<const uint8_t> bytes)
{
    if (m_bLoading) throw cArchiveException("the archive is not open for writing");
    m_aBytes.insert(m_aBytes.end(), bytes.begin(), bytes.end());
}
