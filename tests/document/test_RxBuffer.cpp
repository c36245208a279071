/*
 * Byte streams are put into the receive buffer, and the tests check which frames its decoder
 * offers to a sink and which bytes stay behind. Most of this is a table: each case lists appends
 * and decode turns, and one loop plays them on a new buffer, then compares the recorded frames and
 * the remaining bytes. A frame is 4422 bytes: two start bytes, 47 x 47 words of two bytes, and two
 * bytes after them. A separate test sets single words by hand to pin down the byte order within a
 * word and the reversal of rows.
 */
#include "document/RxBuffer.h"
#include "tests/document/FrameSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using document::RxBuffer;

using namespace test;

namespace {

// The two patterns differ, so a case that expects A then B also fails if the frames are swapped or
// repeated. The values must stay above the encoded frames, which are built from them during
// start-up in the order written.
const sim::FrameValues kValuesA = PatternValues(37, 0);
const sim::FrameValues kValuesB = PatternValues(101, 5);
const Bytes kFrameA = ToBytes(sim::EncodeFrame(kValuesA));
const Bytes kFrameB = ToBytes(sim::EncodeFrame(kValuesB));

Bytes BadFrame()
{
    Bytes frame = ToBytes(sim::EncodeFrame(PatternValues(7, 3)));
    // Two start bytes plus two for each of the 1000 words before it give byte 2002, the high byte
    // of the word. 0x0B has its top bit clear, where the encoder sets it in every word.
    frame[2 + 2 * 1000] = 0x0B; // word 1000 without bit 15
    return frame;
}

void Feed(RxBuffer& buffer, const Bytes& bytes)
{
    buffer.AppendReceivedData(bytes.data(), static_cast<int>(bytes.size()));
}

// Checks that the buffer holds exactly `rest` from position 0, and zeros after it.
void ExpectContents(const RxBuffer& buffer, const Bytes& rest)
{
    // The length is asserted first because the comparison below reads rest.size() bytes from the
    // snapshot.
    ASSERT_EQ(buffer.GetLength(), static_cast<int>(rest.size()));
    // The snapshot reaches past the current length, which is what lets the unused part be checked
    // for zeros.
    const Bytes all = buffer.Snapshot();
    EXPECT_TRUE(std::equal(rest.begin(), rest.end(), all.begin())) << "held bytes differ";
    EXPECT_TRUE(std::all_of(all.begin() + static_cast<long>(rest.size()), all.end(), [](uint8_t b) { return b == 0; }))
        << "bytes past the length are not zero";
}

// One step of a case: append bytes, or run a decode turn (and check its answer when one is given).
struct Step {
    Bytes append;
    bool process = false;
    // Left empty when the answer of a turn is not fixed by the case, as with the chunked streams,
    // where the chunk size decides which turn completes the frame.
    std::optional<bool> taken;
};
Step Append(Bytes b)
{
    return {std::move(b), false, std::nullopt};
}
Step Process(std::optional<bool> taken = std::nullopt)
{
    return {{}, true, taken};
}

struct Case {
    std::string name;
    std::vector<Step> steps;
    std::vector<sim::FrameValues> delivered; // what the sink is offered, in order
    Bytes rest;                              // what stays in the buffer
    // What the sink returns for each frame; 1 means taken, and 0 plays a model that is busy.
    int sinkAnswer = 1;
};

// In the last listed case the buffer is full with 100000 bytes of junk, so the first frame
// appended does not fit and is dropped. The next turn decodes nothing but clears the junk, and the
// second copy of the frame is then taken, so one frame is delivered and not two. In the "ST" case
// 8000 bytes are held, enough for a turn to search, but only 3000 of them belong to the frame, so
// it must wait for the other 1422.
std::vector<Case> Cases()
{
    const Bytes junk100 = Junk(100, 1);
    const Bytes nextStart = Slice(kFrameB, 0, 50);
    std::vector<Case> cases = {
        {"4421 bytes are left alone", {Append(Slice(kFrameA, 0, 4421)), Process(false)}, {}, Slice(kFrameA, 0, 4421)},
        {"one frame at position 0", {Append(kFrameA), Process(true)}, {kValuesA}, {}},
        {"junk, a frame and 50 bytes of the next",
         {Append(Cat({junk100, kFrameA, nextStart})), Process(true)},
         {kValuesA},
         nextStart},
        {"two frames over two calls",
         {Append(Cat({kFrameA, kFrameB})), Process(true), Process(true), Process(false)},
         {kValuesA, kValuesB},
         {}},
        {"a bad word at 1000 leaves with the junk before it",
         {Append(Cat({junk100, BadFrame(), kFrameB})), Process(false), Process(true)},
         {kValuesB},
         {}},
        {"\"ST\" 3000 bytes before the end stays until the rest arrives",
         {Append(Cat({Junk(5000, 2), Slice(kFrameA, 0, 3000)})), Process(false), Process(false),
          Append(Slice(kFrameA, 3000, 4422)), Process(true)},
         {kValuesA},
         {}},
        {"a chunk to exactly 100000 is kept, one byte more is dropped",
         {Append(Junk(99000, 3)), Append(Junk(1000, 4)), Append(Junk(1, 5))},
         {},
         Cat({Junk(99000, 3), Junk(1000, 4)})},
        {"a chunk to 100001 is dropped whole", {Append(Junk(99000, 3)), Append(Junk(1001, 4))}, {}, Junk(99000, 3)},
        {"a busy model: the frame leaves the buffer, nothing is taken",
         {Append(Cat({kFrameA, nextStart})), Process(false)},
         {kValuesA},
         nextStart,
         0},
        {"after 100000 bytes of junk the next frame is decoded",
         {Append(Junk(100000, 6, true)), Append(kFrameA), Process(false), Append(kFrameA), Process(true)},
         {kValuesA},
         {}},
    };
    // The same stream cut into chunks of every size, with a decode turn after each chunk.
    const Bytes stream = Cat({junk100, kFrameA, nextStart});
    // The stream is 100 + 4422 + 50 = 4572 bytes. With chunks of 4422 the first one is as long as
    // a frame but holds only 4322 bytes of it, so the first turn must keep them until the last 150
    // arrive. Chunks of 1 and 7 also split words and the start marker.
    for (std::size_t size :
         {std::size_t{1}, std::size_t{7}, std::size_t{327}, std::size_t{4095}, std::size_t{4422}, stream.size()}) {
        Case c{"chunks of " + std::to_string(size), {}, {kValuesA}, nextStart};
        for (std::size_t at = 0; at < stream.size(); at += size) {
            c.steps.push_back(Append(Slice(stream, at, std::min(stream.size(), at + size))));
            c.steps.push_back(Process());
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

TEST(RxBuffer, DecoderAndBufferCases)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        RxBuffer buffer;
        RecordingSink sink;
        sink.answer = c.sinkAnswer;
        int turn = 0;
        for (const Step& step : c.steps) {
            if (!step.process) {
                Feed(buffer, step.append);
                continue;
            }
            const bool taken = buffer.ProcessReceivedData(sink.Sink());
            if (step.taken) {
                EXPECT_EQ(taken, *step.taken) << "decode turn " << turn;
            }
            // Counts decode turns only, not appends, so the number in a failure message is the
            // index among the case's Process steps.
            ++turn;
        }
        // Must hold before the loop below indexes the recorded frames by the expected count.
        ASSERT_EQ(sink.frames.size(), c.delivered.size());
        for (std::size_t i = 0; i < c.delivered.size(); ++i)
            EXPECT_EQ(sink.frames[i], sim::ToModelOrder(c.delivered[i])) << "frame " << i;
        ExpectContents(buffer, c.rest);
    }
}

TEST(RxBuffer, DecodesWordsAndReversesRows)
{
    sim::FrameValues values = PatternValues(37, 0);
    // The high byte goes first with the top bit set: 0x0B6C becomes 0x8B6C on the line and must
    // come back as 2924. 0x7FFF is the largest value that leaves that bit free.
    values[0] = 0x0B6C;    // sent as 0x8B 0x6C
    values[2208] = 0x7FFF; // sent as 0xFF 0xFF
    values[47] = 1;        // frame row 1, column 0
    Bytes frame = ToBytes(sim::EncodeFrame(values));
    ASSERT_EQ(frame[2], 0x8B);
    ASSERT_EQ(frame[3], 0x6C);
    ASSERT_EQ(frame[4418], 0xFF);
    ASSERT_EQ(frame[4419], 0xFF);

    RxBuffer buffer;
    RecordingSink sink;
    Feed(buffer, frame);
    ASSERT_TRUE(buffer.ProcessReceivedData(sink.Sink()));
    ASSERT_EQ(sink.frames.size(), 1u);
    const std::vector<uint16_t>& model = sink.frames[0];
    EXPECT_EQ(model[46 * 47 + 0], 2924);  // the frame's first word: model row 46, column 0
    EXPECT_EQ(model[0 * 47 + 46], 32767); // the frame's last word: model row 0, column 46
    EXPECT_EQ(model[45 * 47 + 0], 1);     // the frame's second row is the model's row 45
    // Only the rows are reversed; within a row the columns keep their order. Column 0 was checked
    // above.
    for (int c = 1; c < 47; ++c)
        EXPECT_EQ(model[46 * 47 + c], values[c]) << "column " << c;
}

} // namespace
