// The document's construction from the settings, its teardown, the framework overrides and the setters
// that construction and the frame refresh use.
#include "document/CKetrasPCDoc.h"

#include "document/ViewIds.h"
#include "platform/framework/CWinApp.h"
#include "res/AppServices.h"
#include "res/CommandIds.h"

CKetrasPCDoc::CKetrasPCDoc(const document::LinkPaths& paths, std::chrono::milliseconds rxWaitBound)
    : CKetrasPCDoc(nullptr, paths, rxWaitBound)
{}

CKetrasPCDoc::CKetrasPCDoc(std::unique_ptr<document::DisplayObjects> pDisplays, const document::LinkPaths& paths,
                           std::chrono::milliseconds rxWaitBound, std::unique_ptr<document::DocumentDialogs> pDialogs)
    : m_SysfsRoot(paths.sysfsRoot),
      m_pDisplays(pDisplays ? std::move(pDisplays) : std::make_unique<document::DisplayObjects>()),
      m_pDialogs(pDialogs ? std::move(pDialogs) : std::make_unique<document::DocumentDialogs>()),
      m_SerialPort(paths.deviceFolder), m_RxBuffer(rxWaitBound)
{
    MapCommand(res::ID_TOOLS_CONNECT, &CKetrasPCDoc::OnToolsConnectToCamera);
    MapCommand(res::ID_TOOLS_DISCONNECT, &CKetrasPCDoc::OnToolsDisconnectCamera);
    MapCommand(res::ID_TOOLS_PAUSE, &CKetrasPCDoc::OnToolsPause);
    MapUpdate(res::ID_TOOLS_PAUSE, &CKetrasPCDoc::OnUpdateToolsPause);
    MapDocumentCommands();
    MapCommand(res::ID_FILE_PROPERTIES, &CKetrasPCDoc::OnFileProperties);
    MapCommand(res::ID_TOOLS_LANGUAGE, &CKetrasPCDoc::OnToolsLanguage);
    MapFileCommands();

    // m_bLive is set before any setting is applied: SetColourMap marks the document modified, which a
    // live document ignores, so it starts unmodified.
    m_pDisplays->SetDocument(this);
    ApplySettings();
}

CKetrasPCDoc::~CKetrasPCDoc()
{
    // No member goes while a thread of the link can still use it.
    StopLink();
}

void CKetrasPCDoc::ApplySettings()
{
    // The application object exists before any document is made.
    const res::AppServices& app = *res::GetAppServices();

    SetColourMap(static_cast<uint8_t>(app.m_nColourMap));

    SetUnits(app.m_nUnits);

    // Taken as stored; each keeps the low 16 bits of its setting.
    m_Image.SetSpan(static_cast<uint16_t>(app.m_nMinSpan), static_cast<uint16_t>(app.m_nMaxSpan));
    m_bContAutoSpan = app.m_bContAutoSpan;
    m_Image.SetReflectedTemp(static_cast<uint16_t>(app.m_nBackground));
    RestoreOperatorSettings(); // the correction and the alarm settings

    InitCursors();

    // The difference alarm compares against the Reference cursor, which is then drawn.
    if (m_Image.m_nAlarmMode == 1) {
        m_bReferenceCursor = true;
        m_Cursors[kReferenceCursor].marker = true;
        UpdateAllViews(nullptr, HINT_CURSORS);
    }

    m_nIsothermMode = app.m_nIsothermMode & 3;
    m_pDisplays->SetIsothermFlags(m_nIsothermMode);

    m_bLoadOk = false;
    // The alarm sound is known from the start, not only once the Settings page has been shown.
    m_bAudibleAlarm = app.m_bAudibleAlarm;
    m_strWavPath = app.GetWavPath();
}

void CKetrasPCDoc::SetModifiedFlag(bool bModified)
{
    if (!IsModified() && bModified && m_Image.IsValid()) {
        if (m_bLive)
            return;
        UpdateMainTitle(true);
    }
    if (m_bLive)
        return;
    fw::CDocument::SetModifiedFlag(bModified);
}

void CKetrasPCDoc::DeleteContents()
{
    m_pDisplays->DetachImage();
    m_pDisplays->SyncSpan();
    UpdateCursorTemps();
    UpdateAllViews(nullptr, HINT_ALL);
    fw::CDocument::DeleteContents();
}

void CKetrasPCDoc::OnCloseDocument()
{
    // The threads end before the views, the display objects and the image stop being there.
    StopLink();
    fw::CDocument::OnCloseDocument();
}

void CKetrasPCDoc::SetSpan(int32_t nLow, int32_t nHigh)
{
    m_Image.SetSpan(static_cast<uint16_t>(nLow), static_cast<uint16_t>(nHigh));
    RaiseRedraw();
    m_pDisplays->SetSpan(nLow, nHigh);
    m_pDisplays->SyncSpan();
    // The settings hold the span the model holds, so a restart shows the same span.
    res::AppServices& app = *res::GetAppServices();
    app.m_nMinSpan = m_Image.m_nSpanLow;
    app.m_nMaxSpan = m_Image.m_nSpanHigh;
    SetModifiedFlag(true);
}

void CKetrasPCDoc::SetColourMap(int nColourMap)
{
    if (nColourMap < 0 || nColourMap > 7)
        nColourMap = 1;
    m_pDisplays->SetColourMap(nColourMap);
    m_Image.SetPalette(static_cast<uint8_t>(nColourMap));
    UpdateAllViews(nullptr, HINT_ALL);
    SetModifiedFlag(true);
}
