// The imager simulator as the link's tests use it: on its pseudo-terminal, through the program's own
// serial port, decoder and port discovery.
#include "document/PortScanner.h"
#include "document/RxBuffer.h"
#include "document/SerialPortError.h"
#include "document/cSerialPort.h"
#include "tests/support/TempDir.h"
#include "tools/imager_sim/ImagerSimulator.h"
#include "tools/imager_sim/SysfsFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

using document::PortScanner;
using document::RxBuffer;
using document::SerialPortError;

using namespace std::chrono_literals;
using sim::ImagerSimulator;

namespace {

// A port on the simulator and a decoder behind it.
struct Link {
    // A test that goes through a fixture passes the fixture's device folder here; the others open
    // the simulator's terminal by its full path.
    explicit Link(std::string deviceFolder = "/dev") : port(std::move(deviceFolder)) {}

    cSerialPort port;
    RxBuffer buffer;
    std::vector<std::vector<uint16_t>> frames;
    int reads = 0; // reads that returned bytes

    // Sends one request and reads and decodes until a frame came, the line stays quiet for
    // quietMs, or two seconds passed; the frames decoded.
    std::size_t Request(int quietMs = 100)
    {
        // Drops what is left from before, so that the next frame decoded answers this request. A
        // test that needs earlier bytes to stay writes the request itself and calls Pump.
        port.Purge();
        port.Write(ImagerSimulator::kRequest, 8);
        return Pump(quietMs);
    }
    std::size_t Pump(int quietMs = 100)
    {
        // Frames pile up over the calls, so the result is a difference, and frames.back() is the
        // newest.
        const std::size_t before = frames.size();
        auto last = std::chrono::steady_clock::now();
        const auto end = last + 2s;
        // The quiet time counts from the last bytes that came, or from the start of the call, so a
        // frame sent in pieces may take longer than quietMs as a whole.
        while (frames.size() == before && std::chrono::steady_clock::now() < end &&
               std::chrono::steady_clock::now() - last < std::chrono::milliseconds(quietMs)) {
            if (ReadOnce()) {
                last = std::chrono::steady_clock::now();
            } else {
                std::this_thread::sleep_for(1ms);
            }
            // Runs even when the read brought nothing, so bytes that a test put into the buffer
            // with ReadOnce are decoded too.
            buffer.ProcessReceivedData([this](const uint16_t* v) {
                frames.emplace_back(v, v + 2209);
                return 1;
            });
        }
        return frames.size() - before;
    }
    // One read into the buffer; whether it brought bytes.
    bool ReadOnce()
    {
        uint8_t chunk[5000];
        const int n = port.Read(chunk, sizeof chunk);
        if (n <= 0)
            return false;
        ++reads;
        buffer.AppendReceivedData(chunk, n);
        return true;
    }
};

TEST(ImagerSimulator, AnswersEachRequestWithOneFrameOfItsScene)
{
    const sim::SceneOptions scene{38.2, 30, 12};
    ImagerSimulator imager(scene);
    Link link;
    ASSERT_TRUE(link.port.Open(imager.SlavePath()));
    // Asking twice shows one frame for each request; a simulator that sent frames unasked would
    // upset the counts below.
    ASSERT_EQ(link.Request(), 1u);
    ASSERT_EQ(link.Request(), 1u);
    EXPECT_EQ(imager.GetRequestCount(), 2);
    EXPECT_EQ(imager.GetFrameCount(), 2);
    EXPECT_TRUE(imager.GetStrayBytes().empty()) << "the imager saw more than its requests";

    const std::vector<uint16_t>& model = link.frames.back();
    EXPECT_EQ(model, sim::ToModelOrder(sim::MakeScene(scene)));
    // Hot spot on the head on the background, in the model's coordinates.
    EXPECT_EQ(model[12 * 47 + 30], sim::CelsiusToRaw(38.2));
    // Row 24, column 23 is index 24 * 47 + 23 = 1151, on the head but off the hot spot; row 2,
    // column 2 is index 96, in the background.
    EXPECT_EQ(model[24 * 47 + 23], sim::CelsiusToRaw(34.0));
    EXPECT_EQ(model[2 * 47 + 2], sim::CelsiusToRaw(22.0));
    // max_element gives the first of equal values, which may be any cell of the spot, so the check
    // asks for a place inside it and not for its centre. Index 594 would be column 594 % 47 = 30
    // and row 594 / 47 = 12.
    const auto hottest = std::max_element(model.begin(), model.end()) - model.begin();
    EXPECT_TRUE(sim::InHotSpot(scene, static_cast<int>(hottest % 47), static_cast<int>(hottest / 47)));
}

TEST(ImagerSimulator, CommandsDisturbTheStream)
{
    ImagerSimulator imager;
    Link link;
    ASSERT_TRUE(link.port.Open(imager.SlavePath()));

    imager.SetSplitFrames(true, 10);
    ASSERT_EQ(link.Request(), 1u);
    EXPECT_GT(link.reads, 1) << "a split frame arrives in pieces";
    EXPECT_EQ(link.frames.back(), sim::ToModelOrder(imager.GetFrameValues()));
    // Back to whole frames, so the steps after this one test one disturbance at a time.
    imager.SetSplitFrames(false);

    imager.BreakNextFrame(1000);
    EXPECT_EQ(link.Request(), 0u) << "a frame with a bad word is not taken";
    // The broken frame was sent and is counted with the split one before it; only the decoder
    // turned it down.
    EXPECT_EQ(imager.GetFrameCount(), 2);
    EXPECT_EQ(link.Request(), 1u) << "the next one is";

    imager.SendJunk(3000);
    // The comma runs the read for its effect and yields the length test. Nothing is decoded here,
    // so the junk stays in the buffer until all 3000 bytes are there.
    EXPECT_TRUE(ImagerSimulator::WaitUntil([&] { return link.ReadOnce(), link.buffer.GetLength() >= 3000; }));
    link.port.Write(ImagerSimulator::kRequest, 8); // no purge: the junk stays ahead of the frame
    EXPECT_EQ(link.Pump(), 1u);
    // An empty buffer shows that the decoder dropped the junk and used up the frame behind it.
    EXPECT_EQ(link.buffer.GetLength(), 0);

    // Must be the last step, since the link cannot be used after it. If Read does not throw, gone
    // stays false and the test fails.
    imager.HangUp();
    uint8_t chunk[100];
    bool gone = false;
    try {
        link.port.Read(chunk, sizeof chunk);
    } catch (const SerialPortError& e) {
        gone = e.IsDeviceGone();
    }
    EXPECT_TRUE(gone);
}

TEST(ImagerSimulator, SeesThePortClose)
{
    ImagerSimulator imager;
    cSerialPort port;
    ASSERT_TRUE(port.Open(imager.SlavePath()));
    port.Write(ImagerSimulator::kRequest, 8);
    // Once the request is counted the simulator has surely seen the port open, so the false below
    // means "not closed yet" and not "not looked yet".
    ASSERT_TRUE(ImagerSimulator::WaitUntil([&] { return imager.GetRequestCount() == 1; }));
    EXPECT_FALSE(imager.HasSeenClose());
    port.Close();
    EXPECT_TRUE(ImagerSimulator::WaitUntil([&] { return imager.HasSeenClose(); }));
}

TEST(ImagerSimulator, StopsAtOnceWhenNoPortTakesWhatItSends)
{
    // Held in an optional so that the test can destroy the simulator at a chosen moment and time
    // it.
    std::optional<ImagerSimulator> imager(std::in_place);
    {
        cSerialPort port;
        ASSERT_TRUE(port.Open(imager->SlavePath()));
    }
    imager->SendJunk(200000); // far more than the pseudo-terminal holds
    // Gives the simulator time to fill the terminal and get stuck on the rest, the state in which
    // stopping is hard.
    std::this_thread::sleep_for(50ms);
    const auto start = std::chrono::steady_clock::now();
    // The destructor has to give up the unsent bytes; waiting for a reader would never end, as the
    // port is closed.
    imager.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST(ImagerSimulator, FixtureNamesItAGadgetSerialPort)
{
    ImagerSimulator imager;
    TempDir dir;
    sim::SysfsFixture fixture(dir.Path());
    // A second port that is not the imager, so that FindImager has to choose and not just take the
    // one entry there is.
    fixture.AddPlatformPort("ttyS0");
    fixture.AddImager("ttyACM0", imager.SlavePath());

    std::vector<PortScanner::S_PortInfo> list;
    ASSERT_TRUE(PortScanner(fixture.SysRoot()).Scan(list));
    const PortScanner::S_PortInfo* found = PortScanner::FindImager(list);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->friendlyName, "Gadget Serial v2.4 (ttyACM0)");

    // Opening by the scanned name in the fixture's folder and getting a frame shows that the name
    // leads to the simulator's terminal.
    Link link(fixture.DevDir().string());
    ASSERT_TRUE(link.port.Open(link.port.MakeDevicePath(found->portName)));
    EXPECT_EQ(link.Request(), 1u);
}

TEST(ImagerSimulator, SceneKeepsTheHotSpotInsideTheSearchedSquare)
{
    // The places lie on both sides of the limits 3 and 43. Nine cells are a spot of 3 by 3, so a
    // centre at 3 covers 2 to 4 and one at 43 covers 42 to 44, the outermost cells allowed below.
    for (int place : {-5, 0, 2, 3, 43, 44, 46, 99}) {
        const sim::SceneOptions scene{40.0, place, place};
        const sim::FrameValues values = sim::MakeScene(scene);
        int hot = 0;
        for (int y = 0; y < 47; ++y)
            for (int x = 0; x < 47; ++x)
                if (values[sim::FrameIndexOfModel(x, y)] == sim::CelsiusToRaw(40.0)) {
                    ++hot;
                    EXPECT_TRUE(sim::InHotSpot(scene, x, y));
                    EXPECT_GE(std::min(x, y), 2);
                    EXPECT_LE(std::max(x, y), 44);
                }
        // A spot cut off at the edge would have fewer than nine cells, so this shows that it is
        // moved inside whole.
        EXPECT_EQ(hot, 9) << "place " << place;
    }
}

} // namespace
