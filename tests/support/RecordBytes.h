// A thermal record's bytes in memory for tests and benchmarks: the framework's archive, as the
// document's open and save build it, seen by the model through document::RecordArchive.
#pragma once

#include "document/RecordArchive.h"
#include "platform/framework/CArchive.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace test {

class RecordBytes {
public:
    static RecordBytes Loading(const std::vector<uint8_t>& bytes, const std::string& strFileName = {})
    {
        return RecordBytes(
            fw::CArchive::load, strFileName,
            QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    }
    static RecordBytes Storing(const std::string& strFileName = {})
    {
        return RecordBytes(fw::CArchive::store, strFileName, {});
    }
    RecordBytes(const RecordBytes&) = delete;
    RecordBytes& operator=(const RecordBytes&) = delete;

    // What the model reads from or writes to.
    cByteArchive& Archive() { return m_Record; }
    // Loading: the given bytes. Storing: the bytes written so far.
    std::vector<uint8_t> GetBytes() const
    {
        const QByteArray& bytes = m_File.Bytes();
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }

private:
    RecordBytes(fw::CArchive::Mode mode, const std::string& strFileName, QByteArray bytes)
        : m_File(mode, QString::fromStdString(strFileName), std::move(bytes))
    {}

    fw::CArchive m_File;
    document::RecordArchive m_Record{m_File};
};

} // namespace test
