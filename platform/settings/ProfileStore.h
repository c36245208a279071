// The settings store: integers and strings by section and name in one INI file, read as QSettings
// reads it and written through the one atomic file writer. A write changes only its own line, and
// reports failure only when the file was not written.
#pragma once

#include <QString>
#include <map>
#include <optional>
#include <utility>

namespace fw {

// $XDG_CONFIG_HOME, or ~/.config when it is not set: where the program's settings live.
QString DefaultProfileRoot();

class ProfileStore {
public:
    explicit ProfileStore(QString strFilePath);
    // Writes a batch still open.
    ~ProfileStore();
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    const QString& FilePath() const { return m_strFilePath; }

    // A missing value, or one that is not a 32-bit decimal integer, gives the default. Only a regular
    // file is read: with none, or with something else at the path (a FIFO), every value is missing.
    int GetInt(const QString& section, const QString& entry, int nDefault) const;
    QString GetString(const QString& section, const QString& entry, const QString& strDefault) const;

    // Written to the file at once (outside a batch); false when the file could not be written, or
    // could not be read first (it is then left as it was).
    bool WriteInt(const QString& section, const QString& entry, int nValue);
    bool WriteString(const QString& section, const QString& entry, const QString& value);

    // Writes between these two reach the file together, at the end.
    void BeginBatch();
    bool EndBatch();

    // Why the last write failed; empty after one that succeeded.
    const QString& ErrorString() const { return m_strError; }

private:
    // A value to write: an integer, or a string.
    struct Pending {
        bool bInt = false;
        int nValue = 0;
        QString strValue;
    };
    using Key = std::pair<QString, QString>; // section, name

    std::optional<QString> Read(const QString& section, const QString& entry) const;
    bool Write(const Key& key, Pending value);
    // Reads the file, sets every pending value in its text and writes it back.
    bool Flush();

    QString m_strFilePath;
    std::map<Key, Pending> m_Pending;
    int m_nBatchDepth = 0;
    QString m_strError;
};

} // namespace fw
