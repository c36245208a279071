// Writes the sample image set, "face.ktf" and its picture "face.bmp", through the program's own
// record writer and picture renderer, so the program can show an image without an imager.
#pragma once

#include <QString>

namespace sample {

// Makes the folder when it is missing. False, with the folder or file and the reason in *pstrError,
// when it cannot be made or a file cannot be written. Returns the picture's path in *pstrPicture.
bool WriteSampleSet(const QString& strFolder, QString* pstrPicture, QString* pstrError);

} // namespace sample
