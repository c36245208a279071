// The byte stream a document serialises through: the whole file's bytes when loading, collected bytes when storing.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>

namespace fw {

class CArchive {
public:
    enum Mode { load, store };

    // Loading: reads from the given bytes. Storing: collects what is written.
    CArchive(Mode mode, QString strFilePath, QByteArray bytes = {})
        : m_mode(mode), m_strFilePath(std::move(strFilePath)), m_Bytes(std::move(bytes))
    {}

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }
    // The full path of the file the archive was built on.
    const QString& GetFilePath() const { return m_strFilePath; }

    // Reads up to n bytes; returns how many were read.
    size_t Read(void* pBuffer, size_t n);
    void Write(const void* pBuffer, size_t n);

    // Loading: the bytes of the file. Storing: the bytes written so far.
    const QByteArray& Bytes() const { return m_Bytes; }

private:
    Mode m_mode;
    QString m_strFilePath;
    QByteArray m_Bytes;
    qsizetype m_nPosition = 0;
};

} // namespace fw
