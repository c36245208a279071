#include "platform/settings/ProfileStore.h"

#include "platform/text/CNumbers.h"

#include <QDir>
#include <QSettings>
#include <QStringList>

namespace fw {

QString DefaultProfileRoot()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

namespace {

// An unquoted value with a comma reads back as a list; a value is one text either way.
QString TextOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

} // namespace

ProfileStore::ProfileStore(QString strFilePath) : m_strFilePath(std::move(strFilePath)) {}

ProfileStore::~ProfileStore()
{
    if (m_pBatch)
        m_pBatch->sync();
}

int ProfileStore::GetInt(const QString& section, const QString& entry, int nDefault) const
{
    QSettings settings(m_strFilePath, QSettings::IniFormat);
    settings.beginGroup(section);
    const QVariant value = settings.value(entry);
    if (!value.isValid())
        return nDefault;
    return ParseInt32(TextOf(value).toStdString()).value_or(nDefault);
}

QString ProfileStore::GetString(const QString& section, const QString& entry, const QString& strDefault) const
{
    QSettings settings(m_strFilePath, QSettings::IniFormat);
    settings.beginGroup(section);
    const QVariant value = settings.value(entry);
    return value.isValid() ? TextOf(value) : strDefault;
}

bool ProfileStore::WriteInt(const QString& section, const QString& entry, int nValue)
{
    return Write(section, entry, QVariant(nValue));
}

bool ProfileStore::WriteString(const QString& section, const QString& entry, const QString& value)
{
    return Write(section, entry, QVariant(value));
}

void ProfileStore::BeginBatch()
{
    if (m_nBatchDepth++ == 0)
        m_pBatch = std::make_unique<QSettings>(m_strFilePath, QSettings::IniFormat);
}

bool ProfileStore::EndBatch()
{
    if (m_nBatchDepth == 0 || --m_nBatchDepth > 0)
        return true;
    m_pBatch->sync();
    const bool bOk = m_pBatch->status() == QSettings::NoError;
    m_pBatch.reset();
    return bOk;
}

bool ProfileStore::Write(const QString& section, const QString& entry, const QVariant& value)
{
    if (m_pBatch) {
        m_pBatch->setValue(section + QLatin1Char('/') + entry, value);
        return true;
    }
    // A fresh object each time: its status tells about this write alone.
    QSettings settings(m_strFilePath, QSettings::IniFormat);
    settings.setValue(section + QLatin1Char('/') + entry, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace fw
