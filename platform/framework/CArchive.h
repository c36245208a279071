// The byte stream a document serialises through: when loading, the open file (read as Serialize asks,
// so no more of it is read than it uses) or given bytes; when storing, the bytes written, collected.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <stdexcept>

class QIODevice;

namespace fw {

// A file could not be read while loading; what() says why.
class CFileException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CArchive {
public:
    enum Mode { load, store };

    // Loading: reads from the given bytes. Storing: collects what is written.
    CArchive(Mode mode, QString strFilePath, QByteArray bytes = {})
        : m_mode(mode), m_strFilePath(std::move(strFilePath)), m_Bytes(std::move(bytes))
    {}
    // Loading from a file open for reading, from where it stands; the file outlives the archive.
    CArchive(QIODevice& file, QString strFilePath) : m_mode(load), m_strFilePath(std::move(strFilePath)), m_pFile(&file)
    {}

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }
    // The full path of the file the archive was built on.
    const QString& GetFilePath() const { return m_strFilePath; }

    // Reads up to n bytes, fewer only at the end; returns how many were read. A failed read of the
    // file raises CFileException.
    size_t Read(void* pBuffer, size_t n);
    void Write(const void* pBuffer, size_t n);

    // Loading from bytes: those bytes. Storing: the bytes written so far.
    const QByteArray& Bytes() const { return m_Bytes; }

private:
    Mode m_mode;
    QString m_strFilePath;
    QByteArray m_Bytes;
    qsizetype m_nPosition = 0;
    QIODevice* m_pFile = nullptr;
};

} // namespace fw
