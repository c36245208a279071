// An archive over bytes in memory: reads a given buffer, or collects what is written.
#pragma once

#include "model/cByteArchive.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class cMemoryArchive : public cByteArchive {
public:
    static cMemoryArchive Loading(std::vector<uint8_t> bytes, std::string strFileName = {});
    static cMemoryArchive Storing(std::string strFileName = {});

    bool IsLoading() const override { return m_bLoading; }
    std::size_t Read(std::span<uint8_t> buffer) override;
    void Write(std::span<const uint8_t> bytes) override;
    std::string GetFileName() const override { return m_strFileName; }

    // The reference points into the archive, so it must not outlive it, and a later Write may
    // reallocate the bytes under it.
    const std::vector<uint8_t>& GetBytes() const { return m_aBytes; }

private:
    cMemoryArchive(bool bLoading, std::vector<uint8_t> bytes, std::string strFileName);

    bool m_bLoading;
    std::vector<uint8_t> m_aBytes;
    // Next byte to read. Read advances it by no more than what is left, so it stays at or below
    // m_aBytes.size() and the subtraction there cannot wrap.
    std::size_t m_nPosition = 0;
    std::string m_strFileName;
};
