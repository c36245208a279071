// The names of an image's set of files. An image is named by its picture's path ("/img/a.bmp"); its
// thermal record and voice note share the stem ("/img/a.") and differ in the extension. The stem is
// found in the file-name part only, so a dot in a folder's name plays no part.
#pragma once

#include <QString>

namespace document {

// The text after the last "/" (all of the path when it has none).
QString FileNamePart(const QString& strPath);
// The folder the path's file is in: the text before the last "/", "/" for a file at the root, empty
// when the path has no "/". Made from the text alone, so a name that is not UTF-8 is kept as it is.
QString FolderPart(const QString& strPath);
// The path up to and including the last "." of its file-name part; a file name without a "." gets
// one ("/img/a" gives "/img/a."). Empty for an empty path.
QString PathStem(const QString& strPath);
QString RecordPath(const QString& strPath);    // stem + "ktf"
QString VoiceNotePath(const QString& strPath); // stem + "wav"
QString PicturePath(const QString& strPath);   // stem + "bmp"
// The file-name part of the voice-note path: the name a voice note takes in a record ("a.wav").
QString VoiceNoteName(const QString& strPath);
// The name the caption shows: the file-name part of the picture path, empty for an empty path.
QString ImageFileName(const QString& strPath);
// True when a record's voice-note name names a voice note: it holds ".wav" in any case.
bool NamesVoiceNote(const QString& strVoiceNote);
// The path, or the same name with its extension in another case when only such a file exists (sets
// made on a system that ignores case: "A.KTF", "a.Wav"); upper case is tried first.
QString ExistingCaseVariant(const QString& strPath);

// The main window's caption: "name - caption", "name* - caption" with a change pending, the caption
// alone without a name. The name is shown readably (fw::ReadableFileName); "[*]" in the text is kept
// as it is.
QString MainTitle(const QString& strName, bool bStar, const QString& strCaption);

} // namespace document
