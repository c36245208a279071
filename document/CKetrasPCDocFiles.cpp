// The document's image files: open, save, save as and revert of a set (record, picture, voice note),
// the caption, and the CSV export of the temperatures.
#include "document/CKetrasPCDoc.h"

#include "document/ImageFileNames.h"
#include "document/RecordArchive.h"
#include "document/SetPicture.h"
#include "document/TemperatureCsv.h"
#include "document/ViewIds.h"
#include "model/cPaletteTable.h"
#include "platform/framework/CArchive.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/FileDialogSink.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/FileAccess.h"
#include "platform/os/FileCopy.h"
#include "platform/os/FileNames.h"
#include "res/AppServices.h"
#include "res/CommandIds.h"
#include "res/StringIds.h"

#include <QFile>
#include <QStringList>
#include <array>
#include <optional>
#include <stdexcept>

namespace {

// Whether the file begins with a record the model takes; bytes after the record are not read, as
// the model reads none. Nothing when the file cannot be read.
std::optional<bool> IsRecordFile(QFile& file, const QString& strPath)
{
    std::array<uint8_t, cIRKetra::kRecordSize> record{};
    fw::CArchive ar(file, strPath);
    try {
        return ar.Read(record.data(), record.size()) == record.size() && cIRKetra::CheckRecord(record);
    } catch (const fw::CFileException&) {
        return std::nullopt;
    }
}

// What a save changes in the model before its record is in place, put back when the save fails.
class SavedModelFields {
public:
    explicit SavedModelFields(const cIRKetra& image)
        : m_SaveTime(image.m_SaveTime), m_nMarkerCount(image.m_nMarkerCount), m_aMarkerX(image.m_aMarkerX),
          m_aMarkerY(image.m_aMarkerY), m_szVoiceNote(image.m_szVoiceNote), m_strFileName(image.m_strFileName)
    {}
    void PutBack(cIRKetra& image) const
    {
        const auto lock = image.LockImage();
        image.m_SaveTime = m_SaveTime;
        image.m_nMarkerCount = m_nMarkerCount;
        image.m_aMarkerX = m_aMarkerX;
        image.m_aMarkerY = m_aMarkerY;
        image.m_szVoiceNote = m_szVoiceNote;
        image.m_strFileName = m_strFileName;
    }

private:
    S_RecordTime m_SaveTime;
    uint8_t m_nMarkerCount;
    std::array<uint8_t, cIRKetra::kMarkerSlots> m_aMarkerX;
    std::array<uint8_t, cIRKetra::kMarkerSlots> m_aMarkerY;
    std::string m_szVoiceNote;
    std::string m_strFileName;
};

} // namespace

void CKetrasPCDoc::MapFileCommands()
{
    MapCommand(fw::ID_FILE_SAVE, &CKetrasPCDoc::OnFileSave);
    MapCommand(fw::ID_FILE_SAVE_AS, &CKetrasPCDoc::OnFileSaveAs);
    MapCommand(res::ID_FILE_REVERT, &CKetrasPCDoc::OnFileRevert);
    MapCommand(res::ID_FILE_EXCEL_OUTPUT, &CKetrasPCDoc::OnFileExcelOutput);
    // Their update rule is the one of the commands that need an image (MapDocumentCommands).
}

void CKetrasPCDoc::RestoreOperatorSettings()
{
    const res::AppServices& app = *res::GetAppServices();
    m_Image.SetTempCorrection(static_cast<uint16_t>(app.m_nTempCorrection));
    m_Image.SetMaxAlarm(static_cast<uint16_t>(app.m_nMaxAlarm));
    m_Image.SetDiffAlarm(static_cast<uint16_t>(app.m_nDiffAlarm));
    m_Image.SetAlarmMode(app.m_nAlarmMode);
}

bool CKetrasPCDoc::OnOpenDocument(const QString& strPathName)
{
    // A set that cannot be opened leaves the current image as it was, its pending changes too.
    const bool bWasModified = IsModified();
    const auto fail = [this, bWasModified] {
        fw::CDocument::SetModifiedFlag(bWasModified);
        return false;
    };
    SetModifiedFlag(false);
    m_bLoadOk = false;
    const QString strRecord = document::ExistingCaseVariant(document::RecordPath(strPathName));

    // The record is checked before anything changes, so a refused one keeps the current image. A
    // record that cannot be read at all gets the framework's message below.
    if (QFile file; fw::OpenForReading(file, strRecord) && IsRecordFile(file, strRecord) == false) {
        res::GetAppServices()->ShowMessage(res::IDS_ERROR_OPENING_FILE, fw::MB_ICONSTOP, fw::MB_OK);
        return fail();
    }
    if (!fw::CDocument::OnOpenDocument(strRecord) || !m_bLoadOk)
        return fail();
    SetPathName(strPathName);
    UpdateMainTitle(false);
    m_bLive = false;
    return true;
}

void CKetrasPCDoc::Serialize(fw::CArchive& ar)
{
    if (ar.IsStoring()) {
        // The Reference cursor is the record's one marker; the model keeps 46 minus the row.
        m_Image.m_nMarkerCount = 0;
        m_Image.m_aMarkerX.fill(0);
        m_Image.m_aMarkerY.fill(0);
        const S_CursorInfo& reference = m_Cursors[kReferenceCursor];
        if (reference.shown) {
            m_Image.m_aMarkerX[0] = static_cast<uint8_t>(reference.x);
            m_Image.m_aMarkerY[0] = static_cast<uint8_t>(kImageHeight - 1 - reference.y);
            m_Image.m_nMarkerCount = 1;
        }
        document::RecordArchive archive(ar);
        if (!m_Image.SerializeImage(archive))
            throw std::runtime_error("there is no image to save"); // nothing is written
        SetPathName(ar.GetFilePath());
        UpdateAllViews(nullptr, HINT_QUIET);
        return;
    }

    document::RecordArchive archive(ar);
    QString strReadError;
    bool bLoaded = false;
    try {
        bLoaded = m_Image.SerializeImage(archive) && m_Image.IsValid();
    } catch (const cArchiveException& e) {
        strReadError = QString::fromUtf8(e.what());
    }
    if (bLoaded) {
        m_strImagePath = document::PicturePath(ar.GetFilePath());
        m_bLoadOk = true;
        // A record does not carry the alarm settings and the correction: the operator's stay.
        RestoreOperatorSettings();
        // The image is rendered in its record's palette; the colour bar and the span pane show the same.
        const uint8_t nPalette = m_Image.m_nPalette;
        m_pDisplays->SetColourMap(nPalette < cPaletteTable::kPaletteCount ? nPalette : cPaletteTable::kDefaultPalette);
        ApplyMarkersToCursors();
        RefreshFromImage();
        return;
    }
    m_bLoadOk = false;
    if (strReadError.isEmpty())
        res::GetAppServices()->ShowMessage(res::IDS_ERROR_OPENING_FILE, fw::MB_ICONSTOP, fw::MB_OK);
    else
        res::GetAppServices()->ShowReadFailure(ar.GetFilePath(), strReadError);
    // A refused record, or one that could not be read, leaves the model as it was: the displays show
    // it again.
    RefreshFromImage();
}

bool CKetrasPCDoc::ConfirmReplaceSet(const QString& strPathName, const QString& strVoiceNoteSource)
{
    // The save dialog has asked about the picture; with a picture there, its answer covers the set.
    if (fw::FileExists(strPathName))
        return true;
    const QString strOwnRecord =
        m_strImagePath.isEmpty() ? QString() : document::ExistingCaseVariant(document::RecordPath(m_strImagePath));
    QStringList existing;
    // A picture whose name differs only in case is the one that would be replaced, and the dialog did
    // not ask about it.
    const QString strPicture = document::ExistingCaseVariant(strPathName);
    const QString strOwnPicture = m_strImagePath.isEmpty() ? QString() : document::ExistingCaseVariant(m_strImagePath);
    if (strPicture != strPathName && fw::FileExists(strPicture) && !fw::IsSameFile(strPicture, strOwnPicture))
        existing << fw::ReadableFileName(strPicture);
    const QString strRecord = document::ExistingCaseVariant(document::RecordPath(strPathName));
    if (fw::FileExists(strRecord) && !fw::IsSameFile(strRecord, strOwnRecord))
        existing << fw::ReadableFileName(strRecord);
    const QString strVoiceNote = document::ExistingCaseVariant(document::VoiceNotePath(strPathName));
    if (!strVoiceNoteSource.isEmpty() && fw::FileExists(strVoiceNote) &&
        !fw::IsSameFile(strVoiceNote, strVoiceNoteSource))
        existing << fw::ReadableFileName(strVoiceNote);
    if (existing.isEmpty())
        return true;
    res::AppServices& app = *res::GetAppServices();
    const QString strText =
        app.LoadResString(res::IDS_REPLACE_IMAGE_FILES) + QStringLiteral("\n\n") + existing.join(QLatin1Char('\n'));
    return app.ShowMessageText(strText, fw::MB_ICONQUESTION, fw::MB_YESNO) == fw::IDYES;
}

bool CKetrasPCDoc::OnSaveDocument(const QString& strPathName)
{
    if (!m_Image.IsValid())
        return false;

    // The voice note is the one of the old name in the image's folder, whatever the record calls it:
    // the name in the record comes from a file and is never used as a path, and it may have lost its
    // ".wav" to the 32 bytes of one byte per character that the record keeps.
    QString strVoiceNoteSource;
    if (!m_strImagePath.isEmpty()) {
        strVoiceNoteSource = document::ExistingCaseVariant(document::VoiceNotePath(m_strImagePath));
        if (!fw::IsRegularFile(strVoiceNoteSource))
            strVoiceNoteSource.clear();
    }
    if (!ConfirmReplaceSet(strPathName, strVoiceNoteSource))
        return false;

    // A save that fails leaves the image as it was: its save time, its markers and its names.
    const SavedModelFields savedFields(m_Image);
    const QString strOldPathName = GetPathName();
    // The record keeps a name byte by byte: a Latin-1 byte of the file's name is kept as that byte.
    if (!strVoiceNoteSource.isEmpty() || document::NamesVoiceNote(QString::fromStdString(m_Image.m_szVoiceNote)))
        m_Image.m_szVoiceNote = fw::ReadableFileName(document::VoiceNoteName(strPathName))
                                    .left(static_cast<qsizetype>(cIRKetra::kVoiceNoteLength))
                                    .toStdString();
    if (!fw::CDocument::OnSaveDocument(document::ExistingCaseVariant(document::RecordPath(strPathName)))) {
        savedFields.PutBack(m_Image);
        fw::CDocument::SetPathName(strOldPathName);
        return false;
    }

    QString strError;
    if (!strVoiceNoteSource.isEmpty()) {
        const QString strVoiceNote = document::ExistingCaseVariant(document::VoiceNotePath(strPathName));
        if (fw::CopyFileSafely(strVoiceNoteSource, strVoiceNote, false, &strError) == fw::CopyResult::Failed)
            res::GetAppServices()->ShowWriteFailure(strVoiceNote, strError);
    }
    // The picture, like the record and the voice note, keeps the case of its extension where it exists.
    // An opened set's picture is copied; a live image's is made from the image now, since an earlier
    // save of it holds an older frame.
    const QString strPicture = document::ExistingCaseVariant(strPathName);
    fw::CopyResult picture = fw::CopyResult::NoSource;
    if (!m_bLive && !m_strImagePath.isEmpty()) {
        picture = fw::CopyFileSafely(document::ExistingCaseVariant(m_strImagePath), strPicture, false, &strError);
        if (picture == fw::CopyResult::Failed)
            res::GetAppServices()->ShowWriteFailure(strPicture, strError);
    }
    if (picture == fw::CopyResult::NoSource) {
        // No picture to copy (a live image, or a set without one): the image as the pane shows it.
        const std::optional<QByteArray> bytes = document::RenderSetPicture(m_Image, m_nIsothermMode);
        if (bytes && !fw::WriteFileAtomically(strPicture, *bytes, &strError))
            res::GetAppServices()->ShowWriteFailure(strPicture, strError);
    }

    m_strImagePath = strPathName;
    UpdateMainTitle(false);
    return true;
}

void CKetrasPCDoc::ReportSaveLoadException(const QString& strPathName, const QString& strReason, bool bSaving,
                                           uint32_t /*nIDPDefault*/)
{
    // The file and the reason are named, where the framework's own message says neither.
    if (bSaving)
        res::GetAppServices()->ShowWriteFailure(strPathName, strReason);
    else
        res::GetAppServices()->ShowReadFailure(strPathName, strReason);
}

void CKetrasPCDoc::OnFileSave()
{
    // An image that has no name yet is saved under one the operator chooses.
    if (m_strImagePath.isEmpty())
        OnFileSaveAs();
    else
        OnSaveDocument(m_strImagePath);
}

void CKetrasPCDoc::OnFileSaveAs()
{
    fw::FileDialogRequest request;
    request.bOpen = false;
    request.nViewCommand = fw::VIEW_THUMBNAILS;
    request.initialName = document::FileNamePart(m_strImagePath);
    // Beside the image, not where the last dialog was left: an image named on the command line had none.
    if (!m_strImagePath.isEmpty())
        request.initialFolder = document::FolderPart(m_strImagePath);
    request.nFlags = fw::OFN_HIDEREADONLY | fw::OFN_OVERWRITEPROMPT | fw::OFN_EXPLORER;
    request.title = res::GetAppServices()->LoadResString(res::IDS_SAVE_AS_TITLE);
    request.defaultExtension = QStringLiteral("bmp");
    request.filters = {{QStringLiteral("Ketra Series(*.bmp)"), QStringLiteral("*.bmp")}};
    if (const std::optional<QString> strPath = fw::AfxGetApp()->GetFileDialogSink().RunFileDialog(request))
        OnSaveDocument(*strPath);
}

void CKetrasPCDoc::OnFileRevert()
{
    if (!IsModified())
        return;
    res::AppServices& app = *res::GetAppServices();
    if (app.ShowMessageText(app.LoadResString(res::IDS_LOSE_CHANGES), fw::MB_ICONQUESTION, fw::MB_YESNO) == fw::IDYES)
        OnOpenDocument(GetPathName());
}

void CKetrasPCDoc::UpdateMainTitle(bool bStar)
{
    fw::CWinApp* pApp = fw::AfxGetApp();
    const res::AppServices* pServices = res::GetAppServices();
    if (pApp->m_pMainWnd == nullptr)
        return;
    QString strCaption;
    pServices->LoadAppCaption(strCaption);
    QString strName;
    GetImageFileName(strName);
    pApp->m_pMainWnd->setWindowTitle(document::MainTitle(strName, bStar, strCaption));
}

void CKetrasPCDoc::GetImageFileName(QString& strOut) const
{
    strOut = document::ImageFileName(m_strImagePath);
}

void CKetrasPCDoc::OnFileExcelOutput()
{
    res::AppServices& app = *res::GetAppServices();
    fw::FileDialogRequest request;
    request.bOpen = false;
    request.defaultExtension = QStringLiteral("csv");
    request.nFlags = fw::OFN_HIDEREADONLY | fw::OFN_OVERWRITEPROMPT | fw::OFN_ENABLESIZING;
    request.filters = fw::ParseFilterString(app.LoadResString(res::IDS_EXCEL_OUTPUT_FILTER) + QStringLiteral("||"));
    request.title = app.LoadResString(res::IDS_EXCEL_OUTPUT_TITLE);
    const std::optional<QString> strPath = fw::AfxGetApp()->GetFileDialogSink().RunFileDialog(request);
    if (!strPath)
        return;
    // The frame of the moment the dialog closed, copied under the model's lock.
    const std::string strText = document::FormatTemperatureCsv(document::CopyExportTemperatures(m_Image));
    QString strError;
    if (!fw::WriteFileAtomically(*strPath, QByteArray::fromStdString(strText), &strError)) {
        res::GetAppServices()->ShowWriteFailure(*strPath, strError);
        return;
    }
    app.ShowMessage(res::IDS_EXCEL_OUTPUT_COMPLETE, fw::MB_ICONINFORMATION, fw::MB_OK);
}
