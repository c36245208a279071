/*
 * Each read loads and parses the file again, so changes made by others are seen without any cache
 * to refresh. Writes collect in m_Pending and Flush merges them into the file's current text, at
 * once or when the outermost batch ends. Until then, reads still return what the file holds, not
 * the pending values.
 */
#include "platform/settings/ProfileStore.h"

#include "platform/os/AtomicFile.h"
#include "platform/settings/IniText.h"
#include "platform/text/CNumbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fw {

QString DefaultProfileRoot()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative path is ignored, as the XDG base directory rules require.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

namespace {

enum class FileState { Missing, Regular, Other };

// Links are followed, so a link whose target is gone counts as missing.
FileState StateOf(const QString& strPath)
{
    const QFileInfo info(strPath);
    if (!info.exists())
        return FileState::Missing;
    return info.isFile() ? FileState::Regular : FileState::Other;
}

// The file's text; empty when it is missing or not a regular file. None when a regular file cannot
// be read, with the reason in *pstrWhy.
std::optional<QString> ReadText(const QString& strPath, QString* pstrWhy = nullptr)
{
    // Tested before opening, because opening a FIFO could block until a writer appears.
    if (StateOf(strPath) != FileState::Regular)
        return QString();
    QFile file(strPath);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        // readAll can return partial data after an error, so the error state decides whether the
        // bytes count.
        if (file.error() == QFileDevice::NoError)
            return QString::fromUtf8(bytes);
    }
    if (pstrWhy != nullptr)
        *pstrWhy = file.errorString();
    return std::nullopt;
}

} // namespace

ProfileStore::ProfileStore(QString strFilePath) : m_strFilePath(std::move(strFilePath)) {}

ProfileStore::~ProfileStore()
{
    // Values remain pending here only if a batch was never ended, since Flush empties the map.
    if (!m_Pending.empty())
        Flush();
}

std::optional<QString> ProfileStore::Read(const QString& section, const QString& entry) const
{
    // A file that cannot be read has no values.
    return IniText(ReadText(m_strFilePath).value_or(QString())).Value(section, entry);
}

int ProfileStore::GetInt(const QString& section, const QString& entry, int nDefault) const
{
    const std::optional<QString> text = Read(section, entry);
    return text ? ParseInt32(text->toStdString()).value_or(nDefault) : nDefault;
}

QString ProfileStore::GetString(const QString& section, const QString& entry, const QString& strDefault) const
{
    return Read(section, entry).value_or(strDefault);
}

bool ProfileStore::WriteInt(const QString& section, const QString& entry, int nValue)
{
    return Write({section, entry}, Pending{true, nValue, {}});
}

bool ProfileStore::WriteString(const QString& section, const QString& entry, const QString& value)
{
    return Write({section, entry}, Pending{false, 0, value});
}

bool ProfileStore::Write(const Key& key, Pending value)
{
    // A second write to the same key within a batch replaces the first.
    m_Pending[key] = std::move(value);
    // Inside a batch, true means only that the value was queued; the outcome of the file write
    // comes from EndBatch.
    return m_nBatchDepth > 0 || Flush();
}

void ProfileStore::BeginBatch()
{
    ++m_nBatchDepth;
}

bool ProfileStore::EndBatch()
{
    // Batches nest: with depth 2 the first call only lowers it to 1, and the second one writes. A
    // call without an open batch does nothing and returns true.
    if (m_nBatchDepth == 0 || --m_nBatchDepth > 0)
        return true;
    return Flush();
}

bool ProfileStore::Flush()
{
    std::map<Key, Pending> pending;
    // The values leave the map before anything can fail, so a failed flush does not carry them
    // over to the next one.
    pending.swap(m_Pending);
    m_strError.clear();
    const FileState state = StateOf(m_strFilePath);
    if (state == FileState::Other) {
        m_strError = m_strFilePath + QStringLiteral(" is not a regular file");
        return false;
    }
    // Values written by others since, and lines this program does not know, stay as they are: a
    // file that cannot be read is not replaced.
    QString strWhy;
    const std::optional<QString> old = ReadText(m_strFilePath, &strWhy);
    if (!old) {
        m_strError = QStringLiteral("cannot read ") + m_strFilePath + QStringLiteral(": ") + strWhy;
        return false;
    }
    IniText text(*old);
    // All values go into one text that is written once. The map orders them by section and then
    // name, so new lines are added in that order.
    for (const auto& [key, value] : pending) {
        if (value.bInt)
            text.SetInt(key.first, key.second, value.nValue);
        else
            text.SetString(key.first, key.second, value.strValue);
    }
    const QString strFolder = QFileInfo(m_strFilePath).absolutePath();
    // mkpath also succeeds when the folder already exists, so this fails only when there is no
    // usable folder.
    if (!QDir().mkpath(strFolder)) {
        m_strError = QStringLiteral("cannot create the folder ") + strFolder;
        return false;
    }
    if (WriteFileAtomically(m_strFilePath, text.Text().toUtf8(), &strWhy))
        return true;
    m_strError = QStringLiteral("cannot write ") + m_strFilePath + QStringLiteral(": ") + strWhy;
    return false;
}

} // namespace fw
