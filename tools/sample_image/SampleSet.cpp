/*
 * Fills one model image with the synthetic face and saves it twice, first as a record and then as
 * a picture. The capture time, comment and span are set before either is made, so both come from
 * the same finished image. The first step that fails ends the work, with its path and reason
 * passed back through the caller's string.
 */
#include "tools/sample_image/SampleSet.h"

#include "document/ImageFileNames.h"
#include "document/RecordArchive.h"
#include "document/SetPicture.h"
#include "model/cIRKetra.h"
#include "platform/framework/CArchive.h"
#include "platform/os/AtomicFile.h"
#include "tools/sample_image/FaceScene.h"

#include <QDir>
#include <ctime>

namespace sample {

bool WriteSampleSet(const QString& strFolder, QString* pstrPicture, QString* pstrError)
{
    // A failure names the folder or file it happened to.
    auto fail = [pstrError](const QString& strPath, const QString& strReason) {
        *pstrError = strPath + QStringLiteral(": ") + strReason;
        // Returns false so that a failing step can report and leave in one statement.
        return false;
    };
    if (!QDir().mkpath(strFolder))
        return fail(strFolder, QStringLiteral("cannot make the folder"));
    const QString strPicture = QDir(strFolder).absoluteFilePath(QStringLiteral("face.bmp"));
    *pstrPicture = strPicture;

    cIRKetra image;
    const std::vector<uint16_t> scene = MakeFaceScene();
    if (image.SetFrame(scene.data()) != 1)
        return fail(strPicture, QStringLiteral("the model refused the scene"));
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts months from 0 and years from 1900, so March 2031 arrives as 2 and 131 and is
    // stored as 3 and 2031.
    image.m_CaptureTime = {static_cast<uint8_t>(local.tm_hour),    static_cast<uint8_t>(local.tm_min),
                           static_cast<uint8_t>(local.tm_sec),     static_cast<uint8_t>(local.tm_mday),
                           static_cast<uint8_t>(local.tm_mon + 1), static_cast<uint16_t>(local.tm_year + 1900)};
    image.m_szComment = "Sample image: a face with a fever spot at the inner corner of an eye";
    int32_t nLow = 0;
    int32_t nHigh = 0;
    image.GetAutoSpan(nLow, nHigh);
    image.SetSpan(static_cast<uint16_t>(nLow), static_cast<uint16_t>(nHigh));

    const QString strRecord = document::RecordPath(strPicture);
    fw::CArchive file(fw::CArchive::store, strRecord);
    document::RecordArchive record(file);
    // The record is serialised into the archive first; its bytes go to WriteFileAtomically only
    // when the model reports success.
    if (!image.SerializeImage(record))
        return fail(strRecord, QStringLiteral("the model wrote no record"));
    QString strReason;
    if (!fw::WriteFileAtomically(strRecord, file.Bytes(), &strReason))
        return fail(strRecord, strReason);
    // The picture comes last, so a newly made face.bmp implies that its record was written before
    // it.
    const std::optional<QByteArray> picture = document::RenderSetPicture(image, 0);
    if (!picture)
        return fail(strPicture, QStringLiteral("the model rendered no picture"));
    if (!fw::WriteFileAtomically(strPicture, *picture, &strReason))
        return fail(strPicture, strReason);
    return true;
}

} // namespace sample
