/*
 * The receive buffer's locking is tested with real threads. In the first two tests a sink blocks
 * inside a decode turn and so keeps the buffer's lock, while another turn or an append is tried
 * against it; promises fix the order, so the second call starts only once the lock is held. The
 * last test runs a writing thread against a decoding one and checks that 200 frames arrive
 * complete and in order.
 */
#include "document/RxBuffer.h"
#include "tests/document/FrameSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using document::RxBuffer;

using namespace test;
using namespace std::chrono_literals;

namespace {

// Holds the buffer's lock from inside the sink until released.
struct BlockingSink {
    // Each promise can be fulfilled only once, so one BlockingSink serves a single frame; a second
    // call would throw.
    std::promise<void> entered;
    std::promise<void> release;
    RxBuffer::FrameSink Sink()
    {
        return [this](const uint16_t*) {
            entered.set_value();
            // The wait has a limit so that a test that fails before releasing the sink still ends.
            release.get_future().wait_for(5s);
            return 1;
        };
    }
};

TEST(RxBufferThreads, ShortBufferIsSkippedWithoutTheLock)
{
    // The 10 s bound is far longer than the 1 s allowed for the second turn below, so a turn that
    // waited for the lock could not be ready in time.
    RxBuffer buffer(std::chrono::seconds(10));
    const Bytes frame = ToBytes(sim::EncodeFrame(PatternValues(3, 1)));
    // The two parts make 8843 bytes. Once the first frame has been taken out, 4421 are left, one
    // short of a frame. The length must already have dropped when the sink runs, or the second
    // turn would go for the lock.
    const Bytes stream = Cat({frame, Slice(frame, 0, 4421)});
    buffer.AppendReceivedData(stream.data(), static_cast<int>(stream.size()));

    BlockingSink blocker;
    // Declared after the blocker so that it is destroyed first. The future of std::async waits for
    // its thread, which keeps the blocker alive for the turn even if an assertion leaves the test
    // early.
    auto holder = std::async(std::launch::async, [&] { return buffer.ProcessReceivedData(blocker.Sink()); });
    ASSERT_EQ(blocker.entered.get_future().wait_for(5s), std::future_status::ready);
    // 4421 bytes are left while the lock is held: the turn must not wait for it.
    RecordingSink other;
    auto turn = std::async(std::launch::async, [&] { return buffer.ProcessReceivedData(other.Sink()); });
    EXPECT_EQ(turn.wait_for(1s), std::future_status::ready);
    blocker.release.set_value();
    EXPECT_TRUE(holder.get());
    EXPECT_FALSE(turn.get());
    EXPECT_TRUE(other.frames.empty());
    EXPECT_EQ(buffer.GetLength(), 4421);
}

TEST(RxBufferThreads, WaitsAreBoundedAndDropTheirWork)
{
    RxBuffer buffer(std::chrono::milliseconds(30));
    const Bytes first = ToBytes(sim::EncodeFrame(PatternValues(3, 1)));
    const Bytes second = ToBytes(sim::EncodeFrame(PatternValues(5, 2)));
    // Two whole frames, so 4422 bytes are still held while the first is in the sink. The second
    // turn then has enough to decode and must try for the lock, unlike in the test above.
    const Bytes stream = Cat({first, second});
    buffer.AppendReceivedData(stream.data(), static_cast<int>(stream.size()));

    BlockingSink blocker;
    auto holder = std::async(std::launch::async, [&] { return buffer.ProcessReceivedData(blocker.Sink()); });
    ASSERT_EQ(blocker.entered.get_future().wait_for(5s), std::future_status::ready);
    RecordingSink other;
    EXPECT_FALSE(buffer.ProcessReceivedData(other.Sink())); // gives up after the bound; the frame waits
    const Bytes chunk = Junk(10, 9);
    buffer.AppendReceivedData(chunk.data(), static_cast<int>(chunk.size())); // gives up: the chunk is lost
    blocker.release.set_value();
    EXPECT_TRUE(holder.get());

    // Exactly the second frame: the turn that gave up removed nothing, and the 10 bytes of the
    // lost chunk would have made it 4432.
    EXPECT_EQ(buffer.GetLength(), 4422);
    EXPECT_TRUE(buffer.ProcessReceivedData(other.Sink()));
    ASSERT_EQ(other.frames.size(), 1u);
    EXPECT_EQ(other.frames[0], sim::ToModelOrder(PatternValues(5, 2)));
    EXPECT_EQ(buffer.GetLength(), 0);
}

TEST(RxBufferThreads, FramesInRandomChunksArriveIntactAndInOrder)
{
    constexpr int kFrames = 200;
    RxBuffer buffer;
    RecordingSink sink;
    std::atomic<bool> done{false};

    std::thread reader([&] {
        Bytes stream;
        for (int n = 0; n < kFrames; ++n) {
            const Bytes frame = ToBytes(sim::EncodeFrame(PatternValues(37, n * 13)));
            stream.insert(stream.end(), frame.begin(), frame.end());
        }
        // The fixed seed gives the same chunk sizes on every run.
        std::mt19937 random(42);
        std::size_t at = 0;
        // The done flag ends this loop if the main thread reaches its deadline; otherwise a buffer
        // that stays full would keep the thread here and the join would never return.
        while (at < stream.size() && !done.load()) {
            // A chunk is 1 to 5000 bytes, so leaving 5000 free means the next append fits. Only
            // this thread adds bytes, so the length can only fall between this check and the
            // append.
            if (buffer.GetLength() > RxBuffer::kSize - 5000) { // the worker is behind: let it catch up
                std::this_thread::sleep_for(200us);
                continue;
            }
            const std::size_t size = std::min(stream.size() - at, std::size_t{1} + random() % 5000);
            buffer.AppendReceivedData(stream.data() + at, static_cast<int>(size));
            at += size;
            if (random() % 4 == 0)
                std::this_thread::sleep_for(100us);
        }
    });
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (sink.frames.size() < kFrames && std::chrono::steady_clock::now() < deadline) {
        buffer.ProcessReceivedData(sink.Sink());
        std::this_thread::sleep_for(200us);
    }
    done.store(true);
    reader.join();

    ASSERT_EQ(sink.frames.size(), static_cast<std::size_t>(kFrames));
    for (int n = 0; n < kFrames; ++n)
        EXPECT_EQ(sink.frames[n], sim::ToModelOrder(PatternValues(37, n * 13))) << "frame " << n;
    EXPECT_EQ(buffer.GetLength(), 0);
}

} // namespace
