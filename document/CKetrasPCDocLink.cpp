// The imager link: Connect finds the imager's port and opens it, a reader and a worker thread move
// frames from the port into the model, and the view's request timer asks for one frame each tick.
#include "document/CKetrasPCDoc.h"

#include "document/SerialPortError.h"
#include "document/ViewIds.h"
#include "platform/framework/CView.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/os/FileGroup.h"
#include "res/AppServices.h"
#include "res/StringIds.h"

#include <cerrno>
#include <cstdio>
#include <pthread.h>
#include <system_error>

namespace {

using namespace std::chrono_literals;

constexpr char kThermalRequest[] = "thermal\r";
constexpr int kThermalRequestLength = 8; // the carriage return included, no terminating zero
constexpr auto kThreadPeriod = 25ms;
constexpr int kReadSize = 5000;

// The name shows in debuggers and in /proc (at most 15 characters).
void NameThisThread(const char* pName)
{
    pthread_setname_np(pthread_self(), pName);
}

} // namespace

void ReaderThreadProc(CKetrasPCDoc* pDoc)
{
    NameThisThread("ketra-reader");
    cSerialPort& port = pDoc->m_SerialPort;
    std::array<uint8_t, kReadSize> buffer;
    while (port.IsOpen()) {
        std::this_thread::sleep_for(kThreadPeriod);
        if (pDoc->m_bPaused.load() != 0)
            continue;
        int nRead = 0;
        try {
            nRead = port.Read(buffer.data(), kReadSize);
        } catch (const fw::UserException& error) {
            // A failed read brings no bytes. A device that is gone does not come back on this port:
            // closing it ends both threads and the requests, and the operator can connect again.
            const auto* pPortError = dynamic_cast<const document::SerialPortError*>(&error);
            if (pPortError != nullptr && pPortError->IsDeviceGone()) {
                try {
                    port.Close();
                } catch (const fw::UserException&) {
                    // Disconnect closed it meanwhile.
                }
            }
            continue;
        }
        if (nRead > 0)
            pDoc->AppendReceivedData(buffer.data(), nRead);
    }
}

void WorkerThreadProc(CKetrasPCDoc* pDoc)
{
    NameThisThread("ketra-worker");
    while (pDoc->m_SerialPort.IsOpen()) {
        std::this_thread::sleep_for(kThreadPeriod);
        pDoc->ProcessReceivedData();
    }
}

void CKetrasPCDoc::OnToolsConnectToCamera()
{
    // Whether this call opened the port is OpenPort's own answer, not a look at the port before the
    // walk: the reader may close a port whose device is gone while the walk runs.
    bool bOpened = false;
    if (!FindImagerPort(&bOpened)) {
        res::GetAppServices()->ShowMessage(res::IDS_IMAGER_NOT_FOUND, fw::MB_ICONEXCLAMATION, fw::MB_OK);
        return;
    }
    if (!bOpened) {
        // Otherwise silent; but a user who may not open the port learns the group that may.
        const int nError = m_SerialPort.GetOpenError();
        if (nError == EACCES || nError == EPERM) {
            std::string strGroup = fw::GroupOwningFile(m_SerialPort.GetDevicePath());
            if (strGroup.empty())
                strGroup = "dialout";
            res::AppServices& app = *res::GetAppServices();
            app.ShowMessageText(app.FormatResString(res::IDS_IMAGER_NO_PERMISSION, {strGroup}), fw::MB_ICONEXCLAMATION,
                                fw::MB_OK);
        }
        return;
    }
    try {
        m_hReaderThread = StartLinkThread(ReaderThreadProc);
        m_hWorkerThread = StartLinkThread(WorkerThreadProc);
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "imager link: cannot start a thread: %s\n", error.what());
        StopLink();
        return;
    }
    if (!GetViews().empty())
        GetViews().front()->SetTimer(TIMER_SEND_THERMAL, TIMER_SEND_THERMAL_MS);
}

std::thread CKetrasPCDoc::StartLinkThread(void (*pThreadProc)(CKetrasPCDoc*))
{
    return std::thread(pThreadProc, this);
}

bool CKetrasPCDoc::FindImagerPort(bool* pbOpened)
{
    EnumeratePorts();
    const S_PortInfo* pImager = document::PortScanner::FindImager(m_PortList);
    if (pImager == nullptr)
        return false;
    const bool bOpened = OpenPort(pImager); // only the first match is tried, whether it opens or not
    if (pbOpened != nullptr)
        *pbOpened = bOpened;
    return true;
}

bool CKetrasPCDoc::OpenPort(const S_PortInfo* pInfo)
{
    if (pInfo == nullptr || pInfo->portName.empty())
        return false;
    const std::string strPath = m_SerialPort.MakeDevicePath(pInfo->portName);
    if (strPath.empty() || m_SerialPort.IsOpen())
        return false;
    // The pair of an earlier connection ends once its port is closed, as it is now; it is waited for
    // before the port opens again, so that it cannot run on into the new connection.
    JoinLinkThreads();
    return m_SerialPort.Open(strPath);
}

bool CKetrasPCDoc::EnumeratePorts()
{
    return document::PortScanner(m_SysfsRoot).Scan(m_PortList);
}

void CKetrasPCDoc::OnToolsDisconnectCamera()
{
    StopLink();
}

void CKetrasPCDoc::StopLink()
{
    if (m_SerialPort.IsOpen()) {
        try {
            m_SerialPort.Close();
        } catch (const fw::UserException&) {
            // The reader closed it meanwhile.
        }
    }
    JoinLinkThreads();
}

void CKetrasPCDoc::JoinLinkThreads()
{
    if (m_hReaderThread.joinable())
        m_hReaderThread.join();
    if (m_hWorkerThread.joinable())
        m_hWorkerThread.join();
}

void CKetrasPCDoc::OnToolsPause()
{
    m_bPaused.store(m_bPaused.load() == 0 ? 1 : 0);
}

void CKetrasPCDoc::OnUpdateToolsPause(fw::CCmdUI& cmdUI)
{
    cmdUI.SetCheck(m_bPaused.load() != 0 ? 1 : 0);
}

void CKetrasPCDoc::SendThermalRequest()
{
    if (!m_SerialPort.IsOpen())
        return;
    try {
        // Whatever is still queued either way goes, the unread rest of the last answer included.
        m_SerialPort.Purge();
        m_SerialPort.Write(kThermalRequest, kThermalRequestLength);
    } catch (const fw::UserException&) {
        // Dropped; the next tick asks again.
    }
}

void CKetrasPCDoc::AppendReceivedData(const uint8_t* pData, int nCount)
{
    m_RxBuffer.AppendReceivedData(pData, nCount);
}

void CKetrasPCDoc::ProcessReceivedData()
{
    m_RxBuffer.ProcessReceivedData([this](const uint16_t* pValues) {
        const int nTaken = m_Image.SetFrame(pValues);
        if (nTaken == 1)
            m_bNewFrame.store(1);
        return nTaken;
    });
}
