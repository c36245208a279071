// The byte stream a thermal record is written to or read from, as an interface: the document's bridge
// (document::RecordArchive) to the framework's archive over the file's bytes. Failures of the stream
// raise cArchiveException.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

class cArchiveException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class cByteArchive {
public:
    virtual ~cByteArchive() = default;

    virtual bool IsLoading() const = 0;
    bool IsStoring() const { return !IsLoading(); }

    // Reads up to buffer.size() bytes; fewer only at the end of the stream. Returns the count.
    virtual std::size_t Read(std::span<uint8_t> buffer) = 0;
    // Writes every byte or raises.
    virtual void Write(std::span<const uint8_t> bytes) = 0;
    // Full path of the file behind the archive (UTF-8); empty when there is none.
    virtual std::string GetFileName() const = 0;
};
