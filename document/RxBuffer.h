// The receive buffer between the link's reader and worker threads, and the camera frame decoder that
// takes one frame at a time out of it and hands the decoded values on.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace document {

class RxBuffer {
public:
    static constexpr int kSize = 100000;

    // Takes 2209 raw values in the model's row order; returns 1 when it took them, 0 when it refused.
    using FrameSink = std::function<int(const uint16_t* values)>;

    explicit RxBuffer(std::chrono::milliseconds waitBound = std::chrono::seconds(2));
    RxBuffer(const RxBuffer&) = delete;
    RxBuffer& operator=(const RxBuffer&) = delete;

    // Reader thread: appends the chunk whole, or drops it whole when it does not fit or the buffer
    // cannot be locked within the wait bound.
    void AppendReceivedData(const uint8_t* data, int count);

    // Worker thread: handles at most one frame. Returns true when a frame was decoded and the sink took it.
    bool ProcessReceivedData(const FrameSink& sink);

    int GetLength() const { return m_nRxLength.load(std::memory_order_relaxed); }

    // A copy of all kSize bytes, taken under the lock (for checks).
    std::vector<uint8_t> Snapshot() const;

private:
    // Bytes [0, count) leave the buffer; the rest moves to position 0 and the freed tail is zeroed.
    void RemoveFront(int count);

    std::array<uint8_t, kSize> m_RxBuffer{};
    std::atomic<int> m_nRxLength{0};     // written under the lock; the early test reads it without
    mutable std::timed_mutex m_hRxMutex; // lock order: first of the document's locks (CKetrasPCDoc.h)
    const std::chrono::milliseconds m_WaitBound;
};

} // namespace document
