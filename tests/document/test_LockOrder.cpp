// The imager link's locks in the order they are written down (HACKING.md, "Threads and locks"), all at
// once: the reader takes the port's lock, lets it go, then the receive buffer's; the worker tries the
// model's lock under the buffer's; the GUI thread holds the model's lock, takes it again inside, and
// writes requests under the port's lock. Run under ThreadSanitizer, which reports any order that could
// deadlock.
#include "document/RxBuffer.h"
#include "document/cSerialPort.h"
#include "model/cIRKetra.h"
#include "platform/framework/UserException.h"
#include "tools/imager_sim/FrameEncoder.h"
#include "tools/imager_sim/PtyMaster.h"
#include "tools/imager_sim/Scene.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using namespace std::chrono_literals;

TEST(LockOrder, ReaderWorkerAndGuiTakeTheirLocksInTheWrittenOrderAtOnce)
{
    sim::PtyMaster device;
    cSerialPort port;
    ASSERT_TRUE(port.Open(device.SlavePath()));
    document::RxBuffer buffer(200ms);
    cIRKetra model;
    std::atomic<bool> stop{false};
    std::atomic<int> taken{0};
    std::atomic<int> refused{0};

    const sim::FrameBytes frame = sim::EncodeFrame(sim::MakeScene({38.2, 30, 12}));
    std::thread imager([&] {
        while (!stop.load()) {
            device.Write(frame.data(), frame.size(), 50);
            std::vector<uint8_t> requests;
            device.Read(requests, 1);
        }
    });
    std::thread reader([&] {
        uint8_t chunk[5000];
        while (!stop.load()) {
            int n = 0;
            try {
                n = port.Read(chunk, sizeof chunk); // the port's lock, let go again
            } catch (const fw::UserException&) {
            }
            if (n > 0)
                buffer.AppendReceivedData(chunk, n); // then the buffer's
            std::this_thread::sleep_for(1ms);
        }
    });
    std::thread worker([&] {
        while (!stop.load()) {
            // The model's lock is only tried under the buffer's.
            buffer.ProcessReceivedData([&](const uint16_t* values) {
                const int nTaken = model.SetFrame(values);
                ++(nTaken == 1 ? taken : refused);
                return nTaken;
            });
            std::this_thread::sleep_for(1ms);
        }
    });

    const auto deadline = std::chrono::steady_clock::now() + 10s;
    int rounds = 0;
    while ((taken.load() < 5 || refused.load() < 5 || rounds < 50) && std::chrono::steady_clock::now() < deadline) {
        {
            const auto lock = model.LockImage(); // held across several uses, each of which locks again
            const model::HotCold hotCold = model.GetHotCold();
            model.TempAt(hotCold.nHotX, hotCold.nHotY, 1.0f);
            int32_t nLow = 0;
            int32_t nHigh = 0;
            model.GetRange(nLow, nHigh);
            std::this_thread::sleep_for(2ms);
        }
        try {
            port.Purge(); // the port's lock alone
            port.Write("thermal\r", 8);
        } catch (const fw::UserException&) {
        }
        ++rounds;
    }
    stop.store(true);
    imager.join();
    reader.join();
    worker.join();
    EXPECT_GE(taken.load(), 5) << "frames reached the model";
    EXPECT_GE(refused.load(), 5) << "frames met the GUI thread holding the model and were refused, not waited for";
    EXPECT_GE(rounds, 50);
}
