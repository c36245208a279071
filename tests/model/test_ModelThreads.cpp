// The link's worker hands frames to the model while the GUI thread uses the image.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "model/cIRKetra.h"
#include "tests/model/ModelTestImages.h"
#include "tests/support/RecordBytes.h"

using namespace model_test;
using namespace std::chrono_literals;

TEST(ModelThreads, WorkerFramesAgainstEveryUseOfTheImage)
{
    cIRKetra model;
    const Frame cool = UniformFrame(3000);
    const Frame warm = FrameOf([](int x, int y) { return static_cast<uint16_t>(3000 + x + y); });
    ASSERT_EQ(model.SetFrame(cool.data()), 1);
    test::RecordBytes out = test::RecordBytes::Storing();
    ASSERT_TRUE(model.SerializeImage(out.Archive()));
    const std::vector<uint8_t> record = out.GetBytes();

    std::atomic<bool> stop{false};
    std::atomic<int> taken{0};
    std::atomic<int> refused{0};
    std::thread worker([&] {
        for (int i = 0; !stop.load(); ++i) {
            if (model.SetFrame((i % 2 ? warm : cool).data()))
                ++taken;
            else
                ++refused;
            // Paced, so the test's thread is not starved of the image lock.
            std::this_thread::sleep_for(200us);
        }
    });

    const auto deadline = std::chrono::steady_clock::now() + 2s;
    int rounds = 0;
    while (rounds < 8 || (std::chrono::steady_clock::now() < deadline && taken.load() < 20)) {
        ++rounds;
        const std::vector<uint8_t> picture = model.Render(47, 47, 8, 2950, 3150, 3);
        if (!picture.empty()) {
            EXPECT_EQ(cIRKetra::ScaleToDisplay(8, picture).size(), std::size_t{376 * 376 * 3});
        }
        model.Interpolate(47, 47, 8);
        int32_t lo = 0, hi = 0;
        model.GetRange(lo, hi);
        model.GetRobustRange(lo, hi);
        model.SetAutoIsotherms(true);
        model.SetIsotherms({});
        model.SetSpan(static_cast<uint16_t>(lo), static_cast<uint16_t>(hi));
        if (const auto smoothed = model.GetSmoothed()) {
            EXPECT_GE((*smoothed)[0], 3000);
        }
        (void)model.TempAtStored(23, 23);
        (void)model.GetHotCold();
        (void)model.GetInterpolated();
        {
            // Several reads of one frame.
            auto guard = model.LockImage();
            const float t0 = model.TempAt(10, 10, 1.0f);
            EXPECT_EQ(model.TempAt(10, 10, 1.0f), t0);
        }
        if (rounds % 3 == 0) {
            test::RecordBytes in = test::RecordBytes::Loading(record);
            EXPECT_TRUE(model.SerializeImage(in.Archive()));
            test::RecordBytes again = test::RecordBytes::Storing();
            EXPECT_TRUE(model.SerializeImage(again.Archive()));
        }
        if (rounds % 4 == 0)
            model.Reset();
    }
    stop = true;
    worker.join();
    EXPECT_GT(taken.load(), 0);
    RecordProperty("refused", refused.load());
}

TEST(ModelThreads, FramesOfferedDuringAUseOfTheImageAreRefusedAtOnce)
{
    cIRKetra model;
    const Frame cool = UniformFrame(3000);
    const Frame warm = UniformFrame(3200);
    ASSERT_EQ(model.SetFrame(cool.data()), 1);
    {
        auto guard = model.LockImage();
        auto offered = std::async(std::launch::async, [&] { return model.SetFrame(warm.data()); });
        // A frame that waited for the image would never come back while it is held.
        ASSERT_EQ(offered.wait_for(10s), std::future_status::ready);
        EXPECT_EQ(offered.get(), 0);
        EXPECT_EQ((*model.GetSmoothed())[0], 3000);
    }
    auto next = std::async(std::launch::async, [&] { return model.SetFrame(warm.data()); });
    // Waiting for the result orders the worker's write before the read below.
    EXPECT_EQ(next.get(), 1);
    EXPECT_EQ((*model.GetSmoothed())[0], 3200);
}
