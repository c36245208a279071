/*
 * Passes byte spans to and from the wrapped archive, checking its direction before each transfer,
 * so that a mismatch throws before any byte moves.
 */
#include "document/RecordArchive.h"

#include "platform/framework/CArchive.h"

namespace document {

bool RecordArchive::IsLoading() const
{
    return m_Archive.IsLoading();
}

std::size_t RecordArchive::Read(std::span<uint8_t> buffer)
{
    if (!m_Archive.IsLoading())
        throw cArchiveException("the archive is not open for reading");
    try {
        return m_Archive.Read(buffer.data(), buffer.size());
    } catch (const fw::CFileException& e) {
        // Translated so that a failed read and a wrong direction reach the caller as one exception
        // type.
        throw cArchiveException(e.what());
    }
}

void RecordArchive::Write(std::span<const uint8_t> bytes)
{
    if (!m_Archive.IsStoring())
        throw cArchiveException("the archive is not open for writing");
    m_Archive.Write(bytes.data(), bytes.size());
}

std::string RecordArchive::GetFileName() const
{
    return m_Archive.GetFilePath().toStdString();
}

} // namespace document
