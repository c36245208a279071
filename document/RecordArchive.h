// The thermal record's byte stream over the framework's archive: what the document's Serialize hands
// to cIRKetra::SerializeImage, so the record is read from the file being opened and written into the
// bytes of the file being saved, with no copy of its own. A failed read raises cArchiveException.
#pragma once

#include "model/cByteArchive.h"

namespace fw {
class CArchive;
}

namespace document {

class RecordArchive : public cByteArchive {
public:
    explicit RecordArchive(fw::CArchive& archive) : m_Archive(archive) {}

    bool IsLoading() const override;
    std::size_t Read(std::span<uint8_t> buffer) override;
    void Write(std::span<const uint8_t> bytes) override;
    // The full path of the archive's file, in UTF-8.
    std::string GetFileName() const override;

private:
    fw::CArchive& m_Archive;
};

} // namespace document
