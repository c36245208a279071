// An archive over a file. Loading reads the file from its start. Storing writes a temporary file
// in the target's folder that Commit renames over the target, so a failed write leaves the old
// file as it was; without Commit the temporary file is removed and the target is not touched.
#pragma once

#include <filesystem>

#include "model/cByteArchive.h"

class cFileArchive : public cByteArchive {
public:
    enum class Mode { Load, Store };

    // Loading opens the file at once and raises cArchiveException when it cannot.
    cFileArchive(std::filesystem::path path, Mode mode);
    ~cFileArchive() override;
    cFileArchive(const cFileArchive&) = delete;
    cFileArchive& operator=(const cFileArchive&) = delete;

    bool IsLoading() const override { return m_mode == Mode::Load; }
    std::size_t Read(std::span<uint8_t> buffer) override;
    void Write(std::span<const uint8_t> bytes) override;
    std::string GetFileName() const override;

    // Storing: puts what was written in place of the target. Raises cArchiveException on failure,
    // after which the target is as it was before.
    void Commit();

private:
    void OpenTemporary();
    void Discard() noexcept;
    [[noreturn]] void Fail(const char* what, int error);

    std::filesystem::path m_path;
    std::filesystem::path m_tempPath;
    Mode m_mode;
    int m_fd = -1;
    bool m_bCommitted = false;
    bool m_bBroken = false;  // a write or the commit failed: nothing more is taken
};
