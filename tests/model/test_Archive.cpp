// The model's memory archive; records in files are tested through the program's path
// (tests/document/test_RecordFile.cpp).
#include <gtest/gtest.h>

#include <vector>

#include "model/cMemoryArchive.h"

using Bytes = std::vector<uint8_t>;

TEST(Archive, MemoryArchiveReadsToItsEndAndCollectsWrites)
{
    cMemoryArchive in = cMemoryArchive::Loading({1, 2, 3, 4, 5}, "name");
    EXPECT_TRUE(in.IsLoading());
    EXPECT_EQ(in.GetFileName(), "name");
    Bytes buffer(3);
    EXPECT_EQ(in.Read(buffer), 3u);
    EXPECT_EQ(buffer, (Bytes{1, 2, 3}));
    // Two bytes are left for a buffer of three: a short read is not an error, the count tells how
    // many bytes were delivered, and 0 marks the end.
    EXPECT_EQ(in.Read(buffer), 2u);
    EXPECT_EQ(in.Read(buffer), 0u);
    EXPECT_THROW(in.Write(buffer), cArchiveException);

    cMemoryArchive out = cMemoryArchive::Storing();
    EXPECT_TRUE(out.IsStoring());
    out.Write(Bytes{7, 8});
    out.Write(Bytes{9});
    // The writes are joined in order with nothing between them.
    EXPECT_EQ(out.GetBytes(), (Bytes{7, 8, 9}));
    EXPECT_THROW(out.Read(buffer), cArchiveException);
}
