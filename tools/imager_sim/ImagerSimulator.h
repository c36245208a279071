// Plays the imager on a pseudo-terminal: answers each "thermal\r" with one frame of its scene and, on
// command, sends junk, splits frames at odd places, sends a frame with a bad word, or hangs up.
#pragma once

#include "tools/imager_sim/FrameEncoder.h"
#include "tools/imager_sim/PtyMaster.h"
#include "tools/imager_sim/Scene.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace sim {

class ImagerSimulator {
public:
    static constexpr const char* kRequest = "thermal\r";

    // Opens the pseudo-terminal and starts answering; throws std::system_error when it cannot.
    explicit ImagerSimulator(const SceneOptions& scene = {}, unsigned seed = 1);
    ~ImagerSimulator();
    ImagerSimulator(const ImagerSimulator&) = delete;
    ImagerSimulator& operator=(const ImagerSimulator&) = delete;

    // The device the program opens as its serial port (/dev/pts/N).
    const std::string& SlavePath() const { return m_Pty.SlavePath(); }

    void SetScene(const SceneOptions& scene);
    void SetFrameValues(const FrameValues& values); // frame order
    FrameValues GetFrameValues() const;

    // Answers are written in pieces of 1 to 1500 bytes with gaps of 0 to maxGapMs between them.
    void SetSplitFrames(bool split, int maxGapMs = 5);
    // Sends count bytes of junk (random bytes with "ST" pairs among them) as soon as it can.
    void SendJunk(int count);
    // The next answer carries word `word` with bit 15 clear.
    void BreakNextFrame(int word = 1000);
    // Closes the device side: the port then reads end of file. The simulator answers no more.
    void HangUp();

    int GetRequestCount() const { return m_nRequests.load(); }
    int GetFrameCount() const { return m_nFrames.load(); } // answers written whole
    bool IsHungUp() const { return m_bHungUp.load(); }
    // A port had the slave open and has closed it since (the device side reads EIO).
    bool HasSeenClose() const { return m_bSeenClose.load(); }
    // Every byte that arrived other than whole requests.
    std::vector<uint8_t> GetStrayBytes() const;

    // Waits until pred() holds, up to timeout; pred's value at the end.
    template <class Pred>
    static bool WaitUntil(Pred pred, std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!pred()) {
            if (std::chrono::steady_clock::now() >= end)
                return pred();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

private:
    void Run();
    void TakeRequests();
    void Answer();
    // True when every byte went out.
    bool WritePieces(const uint8_t* data, std::size_t count, bool split, int maxGapMs);

    PtyMaster m_Pty;
    mutable std::mutex m_Mutex; // guards everything below up to the counters
    FrameValues m_aValues;
    bool m_bSplit = false;
    int m_nMaxGapMs = 5;
    int m_nJunkPending = 0;
    int m_nBreakWord = -1;
    bool m_bHangUpPending = false;
    std::vector<uint8_t> m_aStray;
    std::mt19937 m_Random;

    std::vector<uint8_t> m_aIncoming; // the thread's own
    std::atomic<int> m_nRequests{0};
    std::atomic<int> m_nFrames{0};
    std::atomic<bool> m_bHungUp{false};
    std::atomic<bool> m_bSeenClose{false};
    std::atomic<bool> m_bStop{false};
    std::thread m_Thread; // last: starts after everything it uses
};

} // namespace sim
