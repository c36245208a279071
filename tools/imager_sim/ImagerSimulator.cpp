/*
 * A single thread does all the reading and writing on the pseudo-terminal; the public setters only
 * leave values or pending orders under the mutex for it to pick up. Each pass of its loop deals
 * with a hang-up first, then junk, then reads for a short while and answers each whole request.
 * The mutex is not held during a write or a sleep, so a test can change the scene while a frame is
 * going out. Counters and flags are atomic and can be polled without the lock.
 */
#include "tools/imager_sim/ImagerSimulator.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace sim {

namespace {

// The length of kRequest without its terminating zero; the two must change together.
constexpr std::size_t kRequestLength = 8;
constexpr std::size_t kMaxPiece = 1500;
constexpr std::size_t kMaxIncoming = 4096;

} // namespace

// The thread starts in the last initializer. If opening the pseudo-terminal throws, no thread
// exists yet that would need joining.
ImagerSimulator::ImagerSimulator(const SceneOptions& scene, unsigned seed)
    : m_aValues(MakeScene(scene)), m_Random(seed), m_Thread([this] { Run(); })
{}

ImagerSimulator::~ImagerSimulator()
{
    // The flag must be set before the join, or Run would not end. Members are destroyed only after
    // the join, so the descriptor stays open while the thread uses it.
    m_bStop.store(true);
    m_Thread.join();
}

void ImagerSimulator::SetScene(const SceneOptions& scene)
{
    SetFrameValues(MakeScene(scene));
}

void ImagerSimulator::SetFrameValues(const FrameValues& values)
{
    std::lock_guard lock(m_Mutex);
    m_aValues = values;
}

FrameValues ImagerSimulator::GetFrameValues() const
{
    std::lock_guard lock(m_Mutex);
    return m_aValues;
}

void ImagerSimulator::SetSplitFrames(bool split, int maxGapMs)
{
    std::lock_guard lock(m_Mutex);
    m_bSplit = split;
    // A negative gap would give the distribution in WritePieces an upper bound below its lower
    // one.
    m_nMaxGapMs = std::max(0, maxGapMs);
}

void ImagerSimulator::SendJunk(int count)
{
    std::lock_guard lock(m_Mutex);
    // Orders add up: 100 and then 50 before the next pass are sent as 150 bytes.
    m_nJunkPending += std::max(0, count);
}

void ImagerSimulator::BreakNextFrame(int word)
{
    std::lock_guard lock(m_Mutex);
    m_nBreakWord = word;
}

void ImagerSimulator::HangUp()
{
    {
        std::lock_guard lock(m_Mutex);
        m_bHangUpPending = true;
    }
    // The wait is outside the locked block because Run needs the mutex to see the order. It gives
    // up after WaitUntil's default timeout.
    WaitUntil([this] { return m_bHungUp.load(); });
}

std::vector<uint8_t> ImagerSimulator::GetStrayBytes() const
{
    std::lock_guard lock(m_Mutex);
    return m_aStray;
}

void ImagerSimulator::Run()
{
    // Set once data has arrived, so a closed slave seen before any data is not recorded as a
    // close.
    bool slaveWasOpen = false;
    while (!m_bStop.load()) {
        int junk;
        bool hangUp;
        {
            std::lock_guard lock(m_Mutex);
            // Reading and resetting under one lock means an order is carried out once and one
            // arriving meanwhile is kept.
            junk = std::exchange(m_nJunkPending, 0);
            hangUp = std::exchange(m_bHangUpPending, false);
        }
        if (hangUp && !m_bHungUp.load()) {
            m_Pty.Close();
            m_bHungUp.store(true);
        }
        // From here on the loop only idles until it is stopped; junk ordered after a hang-up is
        // taken and dropped.
        if (m_bHungUp.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        if (junk > 0) {
            std::vector<uint8_t> bytes(static_cast<std::size_t>(junk));
            {
                std::lock_guard lock(m_Mutex);
                for (std::size_t i = 0; i < bytes.size(); ++i)
                    bytes[i] = static_cast<uint8_t>(m_Random());
                // False frame starts at offsets 0, 97, 194 and so on, to lead a decoder astray;
                // the bound keeps each pair whole.
                for (std::size_t i = 0; i + 1 < bytes.size(); i += 97) {
                    bytes[i] = 'S';
                    bytes[i + 1] = 'T';
                }
            }
            WritePieces(bytes.data(), bytes.size(), false, 0);
        }
        switch (m_Pty.Read(m_aIncoming, 2)) {
        case PtyMaster::ReadResult::Data:
            slaveWasOpen = true;
            TakeRequests();
            break;
        case PtyMaster::ReadResult::Nothing: break;
        case PtyMaster::ReadResult::SlaveClosed:
            // Nobody holds the slave: the read returns at once, so do not spin.
            if (slaveWasOpen)
                m_bSeenClose.store(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            break;
        }
    }
}

void ImagerSimulator::TakeRequests()
{
    // A request may arrive in parts, so an unmatched tail stays for the next read. From
    // "xxthermal\rther", "xx" goes to the stray bytes, one answer is sent and "ther" waits.
    for (;;) {
        const auto it = std::search(m_aIncoming.begin(), m_aIncoming.end(), kRequest, kRequest + kRequestLength);
        if (it == m_aIncoming.end())
            break;
        {
            std::lock_guard lock(m_Mutex);
            m_aStray.insert(m_aStray.end(), m_aIncoming.begin(), it);
        }
        m_aIncoming.erase(m_aIncoming.begin(), it + kRequestLength);
        m_nRequests.fetch_add(1);
        Answer();
    }
    if (m_aIncoming.size() > kMaxIncoming) {
        // Keep only what could still begin a request.
        const std::size_t keep = kRequestLength - 1;
        // Seven bytes can be an unfinished request, eight would have matched. Of 5000 waiting
        // bytes, 4993 become stray.
        std::lock_guard lock(m_Mutex);
        m_aStray.insert(m_aStray.end(), m_aIncoming.begin(), m_aIncoming.end() - keep);
        m_aIncoming.erase(m_aIncoming.begin(), m_aIncoming.end() - keep);
    }
}

void ImagerSimulator::Answer()
{
    FrameBytes frame;
    bool split;
    int maxGap;
    {
        // The frame is encoded into a local copy under the lock, so a scene change cannot mix two
        // pictures in one answer. The break order is used up here, even when its word lies outside
        // the frame.
        std::lock_guard lock(m_Mutex);
        frame = EncodeFrame(m_aValues);
        if (m_nBreakWord >= 0)
            BreakWord(frame, std::exchange(m_nBreakWord, -1));
        split = m_bSplit;
        maxGap = m_nMaxGapMs;
    }
    if (WritePieces(frame.data(), frame.size(), split, maxGap))
        m_nFrames.fetch_add(1);
}

bool ImagerSimulator::WritePieces(const uint8_t* data, std::size_t count, bool split, int maxGapMs)
{
    std::size_t done = 0;
    while (done < count && !m_bStop.load()) {
        std::size_t piece = count - done;
        int gap = 0;
        if (split) {
            std::lock_guard lock(m_Mutex);
            piece = std::min(piece, std::uniform_int_distribution<std::size_t>(1, kMaxPiece)(m_Random));
            gap = std::uniform_int_distribution<int>(0, maxGapMs)(m_Random);
        }
        if (m_Pty.Write(data + done, piece, 100) != piece)
            return false; // nobody reads: the rest is lost
        done += piece;
        if (gap > 0 && done < count)
            std::this_thread::sleep_for(std::chrono::milliseconds(gap));
    }
    return done == count;
}

} // namespace sim
