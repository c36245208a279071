// The settings store: integers and strings by section and name in one INI file (QSettings).
#pragma once

#include <QString>
#include <memory>

class QSettings;

namespace fw {

// $XDG_CONFIG_HOME, or ~/.config when it is not set: where the program's settings live.
QString DefaultProfileRoot();

class ProfileStore {
public:
    explicit ProfileStore(QString strFilePath);
    ~ProfileStore();
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    const QString& FilePath() const { return m_strFilePath; }

    // A missing value, or one that is not a 32-bit decimal integer, gives the default.
    int GetInt(const QString& section, const QString& entry, int nDefault) const;
    QString GetString(const QString& section, const QString& entry, const QString& strDefault) const;

    // Written to the file at once (outside a batch); false when the file could not be written.
    bool WriteInt(const QString& section, const QString& entry, int nValue);
    bool WriteString(const QString& section, const QString& entry, const QString& value);

    // Writes between these two reach the file together, at the end.
    void BeginBatch();
    bool EndBatch();

private:
    bool Write(const QString& section, const QString& entry, const QVariant& value);

    QString m_strFilePath;
    std::unique_ptr<QSettings> m_pBatch;
    int m_nBatchDepth = 0;
};

} // namespace fw
