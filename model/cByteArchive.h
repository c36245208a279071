// The byte stream a thermal record is written to or read from: an interface, with archives over
// a memory buffer and over a file. Failures of the stream raise cArchiveException.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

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

// An archive over bytes in memory: reads a given buffer, or collects what is written.
class cMemoryArchive : public cByteArchive {
public:
    static cMemoryArchive Loading(std::vector<uint8_t> bytes, std::string strFileName = {});
    static cMemoryArchive Storing(std::string strFileName = {});

    bool IsLoading() const override { return m_bLoading; }
    std::size_t Read(std::span<uint8_t> buffer) override;
    void Write(std::span<const uint8_t> bytes) override;
    std::string GetFileName() const override { return m_strFileName; }

    const std::vector<uint8_t>& GetBytes() const { return m_aBytes; }

private:
    cMemoryArchive(bool bLoading, std::vector<uint8_t> bytes, std::string strFileName);

    bool m_bLoading;
    std::vector<uint8_t> m_aBytes;
    std::size_t m_nPosition = 0;
    std::string m_strFileName;
};
