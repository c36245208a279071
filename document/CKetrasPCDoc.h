// The program's one document: the thermal image, the imager link (port discovery, serial port, receive
// buffer, reader and worker threads, requests), the three measurement cursors, the hover point, and
// the copies of the settings that the view's timers and the link's threads share.
//
// Threads: everything runs on the GUI thread but ReaderThreadProc and WorkerThreadProc, which touch only
// the serial port (its own lock), the pause flag, the receive buffer (its own lock), the model's frame
// hand-off and the new-frame flag.
//
// Lock order, the document's three locks (the only nesting there is):
//   1. m_RxBuffer's lock (timed; every wait bounded by the wait bound). Under it the worker hands a
//      frame to the model, and so
//   2. m_Image's lock is taken under 1 only by try-lock (SetFrame refuses the frame when it is held).
//      The GUI thread takes it for every other use of the image, and again inside that use (it is
//      recursive). Nothing else is taken under it: no display object or view is called while it is held.
//   m_SerialPort's lock is a leaf: never taken under another lock, nothing taken under it, held only
//   around calls that return at once or within the write's poll (1 ms per byte + 30 ms). The reader
//   lets it go before it takes 1.
#pragma once

#include "document/DisplayObjects.h"
#include "document/DocumentDialogs.h"
#include "document/LinkPaths.h"
#include "document/PortScanner.h"
#include "document/RxBuffer.h"
#include "document/S_CursorInfo.h"
#include "document/cSerialPort.h"
#include "model/cIRKetra.h"
#include "platform/framework/CDocument.h"

#include <QString>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

class CKetrasPCDoc;

// The link's two threads; each ends at its first turn that finds the port closed.
// Reader: every 25 ms, unless paused, reads up to 5000 bytes and appends them to the receive buffer.
void ReaderThreadProc(CKetrasPCDoc* pDoc);
// Worker: every 25 ms, takes at most one frame out of the receive buffer and hands it to the model.
void WorkerThreadProc(CKetrasPCDoc* pDoc);

class CKetrasPCDoc : public fw::CDocument {
public:
    using S_PortInfo = document::PortScanner::S_PortInfo;

    static constexpr int kCursorCount = 3;
    static constexpr int kReferenceCursor = 0;
    static constexpr int kColdCursor = 1;
    static constexpr int kMaxTempCursor = 2;

    // Applies the application's settings. Ports are discovered under paths.sysfsRoot and opened in
    // paths.deviceFolder; rxWaitBound bounds every wait for the receive buffer. The display objects
    // come from the display layer (none: the document shows nothing).
    explicit CKetrasPCDoc(const document::LinkPaths& paths = {},
                          std::chrono::milliseconds rxWaitBound = std::chrono::seconds(2));
    // The dialogs of the Properties and Language commands come from the dialogs layer (none: they
    // show nothing).
    CKetrasPCDoc(std::unique_ptr<document::DisplayObjects> pDisplays, const document::LinkPaths& paths,
                 std::chrono::milliseconds rxWaitBound = std::chrono::seconds(2),
                 std::unique_ptr<document::DocumentDialogs> pDialogs = nullptr);
    // Stops the link first: closes the port and waits for both threads.
    ~CKetrasPCDoc() override;

    // Framework overrides
    // The document keeps no title; the caption is composed by UpdateMainTitle.
    void SetTitle(const QString&) override {}
    // A document into which no file was opened never becomes modified.
    void SetModifiedFlag(bool bModified = true) override;
    void DeleteContents() override;
    // Stops the link before the views go, then the framework's close.
    void OnCloseDocument() override;
    // Closing or replacing the document never asks to save.
    bool SaveModified() override { return true; }

    // Image files: the record (".ktf") beside its picture (".bmp") and voice note (".wav"). An image
    // is named by its picture's path.
    // Reads the record beside the picture path; a record that is not one the model takes is refused
    // (message 1057) before anything of the current image changes.
    bool OnOpenDocument(const QString& strPathName) override;
    // Writes the record, then copies the voice note and the picture of the old name to the new one
    // (never a file onto itself); without a picture to copy it writes one. Fails without touching a
    // file when there is no image, when the operator does not agree to replace another image's record
    // or voice note, or when the record cannot be written (the names then stay).
    bool OnSaveDocument(const QString& strPathName) override;
    // Stores the image with the Reference cursor as its one marker, or loads a record.
    void Serialize(fw::CArchive& ar) override;
    // Names the file and the reason: "Error writing file" or "Error reading file".
    void ReportSaveLoadException(const QString& strPathName, const QString& strReason, bool bSaving,
                                 uint32_t nIDPDefault) override;
    void OnFileSave();
    void OnFileSaveAs();
    // Reloads the record only when the document is modified and the operator answers Yes.
    void OnFileRevert();
    // Writes the temperatures of the image to a CSV file chosen by the operator.
    void OnFileExcelOutput();
    // The main window's caption: the image's file name ("*" with bStar) and the application caption.
    void UpdateMainTitle(bool bStar);
    void GetImageFileName(QString& strOut) const;

    // Cursors and frame refresh
    void InitCursors();
    // Cursor 0 "Reference", 1 "Cold" or 2 "Max Temp"; null for any other index.
    S_CursorInfo* GetCursor(int i);
    const S_CursorInfo* GetCursor(int i) const;
    // Reads the temperature under every cursor in use; a cursor not in use goes to pixel 0, 0 with 0.0.
    void UpdateCursorTemps();
    void SetHoverPoint(int x, int y);
    void ClearHoverPoint();
    // Writes the hover pixel whatever the answer; true while it is set.
    bool GetHoverPoint(int& x, int& y) const;
    // The temperature under the hover pixel. False without an image (t unchanged), and without a hover
    // pixel on the image (t 0.0).
    bool GetHoverTemperature(double& t) const;
    void SetUnits(int nUnits);
    // Brings everything that depends on the image up to date: the Cold and Max Temp cursors on the
    // coldest and hottest pixel, the cursor temperatures, the unit text, the continuous automatic span,
    // the views. Without an image nothing happens.
    void RefreshFromImage();
    // Moves the cursors to the markers of the record just loaded (at most three; a marker outside the
    // image is skipped). Called once when a record is loaded, before RefreshFromImage.
    void ApplyMarkersToCursors();

    // The display objects of the view's panes; null without a display layer.
    cArrayDisplay* GetArrayDisplay() const { return m_pDisplays->GetArrayDisplay(); }
    cColourBar* GetColourBar() const { return m_pDisplays->GetColourBar(); }
    cSpanSelector* GetSpanSelector() const { return m_pDisplays->GetSpanSelector(); }
    cHotSpotDisplay* GetHotSpotDisplay() const { return m_pDisplays->GetHotSpotDisplay(); }

    // Setters of the span, the palette and the isotherm bands, and the views' updates (GUI thread).
    // The span in raw values, each kept to its low 16 bits; the settings take what the model holds.
    void SetSpan(int32_t nLow, int32_t nHigh);
    // One end typed as an object temperature in raw units: the model takes the apparent raw value
    // nearest to it under the stored emissivity.
    void SetSpanMinTemp(int32_t nValue, int32_t nHigh);
    void SetSpanMaxTemp(int32_t nLow, int32_t nValue);
    // The apparent raw value those two keep for an object temperature in raw units (before its cut
    // to 16 bits).
    int32_t NearestApparentRaw(int32_t nObjectRaw) const;
    // A palette number outside 0..7 selects palette 1.
    void SetColourMap(int nColourMap);
    // The palette's name in the current language; a number outside 0..7 names palette 1.
    static QString GetColourMapName(int32_t nColourMap);
    void SetInterpolation(int32_t nFactor);
    // Flags (bit 0 blue, bit 1 red) and the four band limits, each kept to its low 16 bits.
    void SetIsotherms(int32_t nFlags, int32_t nBlueLow, int32_t nBlueHigh, int32_t nRedLow, int32_t nRedHigh);
    // Band 1 the blue one, any other the red one.
    void GetIsotherm(int nWhich, int32_t& nLow, int32_t& nHigh) const;
    // While both bands are shown: the temperature of the red band's middle less the blue band's.
    bool GetIsothermDifference(double& d) const;
    void ShowReferenceCursor(bool bShow);
    // True once after any span or isotherm change.
    bool TestAndClearRedraw();
    // When a span or isotherm change last raised the redraw flag: a pane painted since shows it.
    std::chrono::steady_clock::time_point GetRedrawRaisedAt() const { return m_tRedrawRaised; }
    // The cursor temperatures again, and a repaint of every pane.
    void RefreshDisplays();
    // The span selector follows the model's span again; cursor temperatures; every pane.
    void ReapplySpan();
    // Tells the views without repainting anything.
    void UpdateViewsQuiet();

    // Commands of the menus and the toolbar
    void OnToolsContinuousAutoSpan();
    void OnUpdateToolsContinuousAutoSpan(fw::CCmdUI& cmdUI);
    void OnToolsSingleAutoSpan();
    void OnUpdateToolsSingleAutoSpan(fw::CCmdUI& cmdUI);
    void OnToolsResetIsotherms();
    void OnViewBlueIsotherm();
    void OnUpdateViewBlueIsotherm(fw::CCmdUI& cmdUI);
    void OnViewRedIsotherm();
    void OnUpdateViewRedIsotherm(fw::CCmdUI& cmdUI);
    void OnViewReferenceCursor();
    void OnUpdateViewReferenceCursor(fw::CCmdUI& cmdUI);
    void OnToggleColdMaxCursors();
    void OnUpdateToggleColdMaxCursors(fw::CCmdUI& cmdUI);
    // The rule of every command that needs an image: enabled while the model holds a valid one.
    void OnUpdateNeedsImage(fw::CCmdUI& cmdUI);
    // The properties of the image, and the language choice, in their dialogs.
    void OnFileProperties();
    void OnToolsLanguage();

    // Imager link
    void OnToolsConnectToCamera();
    // Discovers the ports and opens the first whose friendly name holds "Gadget Serial"; true when
    // there was one, whether it opened or not; *pbOpened tells whether this call opened it.
    bool FindImagerPort(bool* pbOpened = nullptr);
    // True when this call opened the port of the record. Waits for the threads of an earlier
    // connection first.
    bool OpenPort(const S_PortInfo* pInfo);
    void OnToolsDisconnectCamera();
    void OnToolsPause();
    void OnUpdateToolsPause(fw::CCmdUI& cmdUI);
    // Clears both port queues and sends "thermal\r"; nothing when the port is closed.
    void SendThermalRequest();
    // Rebuilds the port list from the ports present now; false when the walk could not be completed.
    bool EnumeratePorts();
    const cSerialPort& GetSerialPort() const { return m_SerialPort; }

    // Receive buffer: the reader appends, the worker decodes at most one frame per call into the model
    // and raises m_bNewFrame when the model took it.
    void AppendReceivedData(const uint8_t* pData, int nCount);
    void ProcessReceivedData();
    int GetRxLength() const { return m_RxBuffer.GetLength(); }

protected:
    // Starts one of the link's threads; std::system_error when it cannot be started.
    virtual std::thread StartLinkThread(void (*pThreadProc)(CKetrasPCDoc*));

private:
    friend void ReaderThreadProc(CKetrasPCDoc* pDoc);
    friend void WorkerThreadProc(CKetrasPCDoc* pDoc);

    // Closes the port and waits for both threads; does nothing more when the link is down already.
    void StopLink();
    // Waits for the threads of an earlier connection, which end once the port is closed.
    void JoinLinkThreads();
    // Copies of the settings, applied in the constructor's order.
    void ApplySettings();
    // The file commands and the CSV export.
    void MapFileCommands();
    // The settings a record does not carry, back in the model after a load.
    void RestoreOperatorSettings();
    // Asks before a save replaces a record or voice note of another image (the voice note only when
    // one is copied from strVoiceNoteSource); true to go on.
    bool ConfirmReplaceSet(const QString& strPathName, const QString& strVoiceNoteSource);
    // True when the model holds an image.
    bool HasImage() const;
    void MapDocumentCommands();
    // Shows or hides one isotherm band (bit 0 blue, bit 1 red) and its model display-option bit.
    void ToggleIsotherm(int nBit, uint8_t nModelBit);
    // Sets the redraw flag and notes when.
    void RaiseRedraw();

    const std::filesystem::path m_SysfsRoot;
    std::vector<S_PortInfo> m_PortList;

public:
    cIRKetra m_Image;

private:
    // The four display objects; never null. They go before the image they show.
    const std::unique_ptr<document::DisplayObjects> m_pDisplays;
    const std::unique_ptr<document::DocumentDialogs> m_pDialogs;
    cSerialPort m_SerialPort;

public:
    std::atomic<uint8_t> m_bNewFrame{0}; // 1: the worker handed a frame to the model; timer 4424 clears it
    std::atomic<uint8_t> m_bPaused{0};   // 1: the reader does not read the port
    std::array<S_CursorInfo, kCursorCount> m_Cursors;
    std::atomic<int32_t> m_lRedraw{0}; // set by span and isotherm changes; cleared by one exchange
    bool m_bReferenceCursor = false;
    bool m_bMaxTempCursor = true;
    bool m_bLoadOk = false;
    QString m_strImagePath;

private:
    std::chrono::steady_clock::time_point m_tRedrawRaised;
    document::RxBuffer m_RxBuffer;

public:
    bool m_bContAutoSpan = false;
    bool m_bAudibleAlarm = false;
    QString m_strWavPath;
    int32_t m_nInterpolation = 8;
    int32_t m_nHoverX = 0;
    int32_t m_nHoverY = 0;
    bool m_bHoverValid = false;
    int32_t m_nIsothermMode = 0; // bit 0 blue band shown, bit 1 red band shown
    bool m_bLive = true;         // no file has been opened into the document

private:
    std::thread m_hReaderThread;
    std::thread m_hWorkerThread;
};
