/*
 * Derives the names of an image's file set by cutting and joining text. PathStem does the cutting
 * for the record, voice-note and picture paths, and only ExistingCaseVariant looks for files on
 * disk. Nothing is kept between calls.
 */
#include "document/ImageFileNames.h"

#include "platform/os/FileAccess.h"
#include "platform/os/FileNames.h"

#include <QStringList>

namespace document {

QString FileNamePart(const QString& strPath)
{
    // Without a "/" lastIndexOf gives -1, so the cut starts at 0 and takes the whole path.
    return strPath.mid(strPath.lastIndexOf(QLatin1Char('/')) + 1);
}

QString FolderPart(const QString& strPath)
{
    const qsizetype nSlash = strPath.lastIndexOf(QLatin1Char('/'));
    if (nSlash < 0)
        return {};
    // For "/a.bmp" the slash is at 0 and left(0) would be empty, which means "no folder" here.
    return nSlash == 0 ? QStringLiteral("/") : strPath.left(nSlash);
}

QString PathStem(const QString& strPath)
{
    if (strPath.isEmpty())
        return {};
    const qsizetype nNameStart = strPath.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype nDot = strPath.lastIndexOf(QLatin1Char('.'));
    // In "/img.d/a" the last dot is at 4 and the name starts at 7, so the dot is the folder's; a
    // path with no dot (-1) also lands here.
    if (nDot < nNameStart)
        return strPath + QLatin1Char('.');
    return strPath.left(nDot + 1);
}

QString RecordPath(const QString& strPath)
{
    return PathStem(strPath) + QStringLiteral("ktf");
}

QString VoiceNotePath(const QString& strPath)
{
    return PathStem(strPath) + QStringLiteral("wav");
}

QString PicturePath(const QString& strPath)
{
    return PathStem(strPath) + QStringLiteral("bmp");
}

QString VoiceNoteName(const QString& strPath)
{
    return FileNamePart(VoiceNotePath(strPath));
}

QString ImageFileName(const QString& strPath)
{
    // Without the test an empty path would give the name "bmp".
    return strPath.isEmpty() ? QString() : FileNamePart(PicturePath(strPath));
}

bool NamesVoiceNote(const QString& strVoiceNote)
{
    return strVoiceNote.contains(QStringLiteral(".wav"), Qt::CaseInsensitive);
}

QString ExistingCaseVariant(const QString& strPath)
{
    if (fw::FileExists(strPath))
        return strPath;
    const QString stem = PathStem(strPath);
    const QString extension = strPath.mid(stem.size());
    const QString upper = stem + extension.toUpper();
    if (fw::FileExists(upper))
        return upper;
    // Any other case of the extension ("a.Wav"); the first in name order when there are several.
    const QString nameStem = FileNamePart(stem);
    for (const QString& name : fw::FolderEntryNames(FolderPart(strPath))) {
        // The length test keeps out "a.b.wav", which also starts with "a." and ends with "wav".
        if (name.size() == nameStem.size() + extension.size() && name.startsWith(nameStem) &&
            name.endsWith(extension, Qt::CaseInsensitive))
            return strPath.chopped(FileNamePart(strPath).size()) + name;
    }
    // The path comes back unchanged when nothing matches, so a result does not prove that the file
    // exists.
    return strPath;
}

QString MainTitle(const QString& strName, bool bStar, const QString& strCaption)
{
    QString title = strName.isEmpty() ? strCaption
                                      : fw::ReadableFileName(strName) +
                                            (bStar ? QStringLiteral("* - ") : QStringLiteral(" - ")) + strCaption;
    // A window title takes "[*]" as the place of its modified mark; doubled, it shows as written.
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return title;
}

} // namespace document
