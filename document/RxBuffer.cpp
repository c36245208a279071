#include "document/RxBuffer.h"

#include "document/S_CameraFrame.h"
#include "model/cByteFlags.h"

#include <cstring>

namespace document {

namespace {

constexpr int kFrameSize = S_CameraFrame::kSize;
constexpr int kWidth = S_CameraFrame::kWidth;
constexpr int kHeight = S_CameraFrame::kHeight;

bool IsFrameAt(const uint8_t* p)
{
    return p[0] == 'S' && p[1] == 'T' && p[S_CameraFrame::kEndOffset] == 'E' && p[S_CameraFrame::kEndOffset + 1] == 'N';
}

// Decodes the payload words; false when a word lacks its top bit (the frame is invalid).
bool DecodePayload(const uint8_t* payload, std::array<uint16_t, S_CameraFrame::kPixels>& values)
{
    cByteFlags high;
    for (int k = 0; k < S_CameraFrame::kPixels; ++k) {
        high.m_nValue = payload[2 * k];
        if (!high.TestBit(7))
            return false;
        high.ResetBit(7);
        values[k] = static_cast<uint16_t>(high.m_nValue * 256 + payload[2 * k + 1]);
    }
    return true;
}

// Waits at most `bound` for the lock. ThreadSanitizer as shipped with GCC 12 does not see the lock that
// try_lock_for takes (pthread_mutex_clocklock); in that build the wall-clock form, which it sees, is used.
bool TryLockFor(std::unique_lock<std::timed_mutex>& lock, std::chrono::milliseconds bound)
{
#if defined(__SANITIZE_THREAD__)
    return lock.try_lock_until(std::chrono::system_clock::now() + bound);
#else
    return lock.try_lock_for(bound);
#endif
}

} // namespace

RxBuffer::RxBuffer(std::chrono::milliseconds waitBound) : m_WaitBound(waitBound) {}

void RxBuffer::AppendReceivedData(const uint8_t* data, int count)
{
    if (data == nullptr || count <= 0)
        return;
    std::unique_lock lock(m_hRxMutex, std::defer_lock);
    if (!TryLockFor(lock, m_WaitBound))
        return;
    const int length = m_nRxLength.load(std::memory_order_relaxed);
    if (count > kSize - length)
        return;
    std::memcpy(m_RxBuffer.data() + length, data, static_cast<size_t>(count));
    m_nRxLength.store(length + count, std::memory_order_relaxed);
}

bool RxBuffer::ProcessReceivedData(const FrameSink& sink)
{
    if (m_nRxLength.load(std::memory_order_relaxed) < kFrameSize)
        return false;
    std::unique_lock lock(m_hRxMutex, std::defer_lock);
    if (!TryLockFor(lock, m_WaitBound))
        return false;

    const int length = m_nRxLength.load(std::memory_order_relaxed);
    int start = -1;
    for (int i = 0; i + kFrameSize <= length; ++i) {
        if (IsFrameAt(m_RxBuffer.data() + i)) {
            start = i;
            break;
        }
    }
    if (start < 0) {
        // No frame can begin before the last kFrameSize - 1 bytes: every earlier start was tested
        // against complete data. Dropping them keeps a buffer of junk from blocking all later data.
        if (length >= kFrameSize)
            RemoveFront(length - (kFrameSize - 1));
        return false;
    }

    std::array<uint16_t, S_CameraFrame::kPixels> values;
    const bool valid = DecodePayload(m_RxBuffer.data() + start + S_CameraFrame::kPayloadOffset, values);
    RemoveFront(start + kFrameSize);
    if (!valid)
        return false;

    // The frame's first row is the picture's top row; the model counts rows from the bottom.
    std::array<uint16_t, S_CameraFrame::kPixels> ordered;
    for (int r = 0; r < kHeight; ++r)
        std::memcpy(&ordered[r * kWidth], &values[(kHeight - 1 - r) * kWidth], kWidth * sizeof(uint16_t));
    return sink && sink(ordered.data()) == 1;
}

void RxBuffer::RemoveFront(int count)
{
    const int length = m_nRxLength.load(std::memory_order_relaxed);
    const int rest = length - count;
    if (rest > 0)
        std::memmove(m_RxBuffer.data(), m_RxBuffer.data() + count, static_cast<size_t>(rest));
    std::memset(m_RxBuffer.data() + rest, 0, static_cast<size_t>(count));
    m_nRxLength.store(rest, std::memory_order_relaxed);
}

std::vector<uint8_t> RxBuffer::Snapshot() const
{
    std::lock_guard lock(m_hRxMutex);
    return {m_RxBuffer.begin(), m_RxBuffer.end()};
}

} // namespace document
