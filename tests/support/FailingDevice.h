// A file that fails to be read after its first bytes, as a disk error or a file cut short by another
// program would: the read after them gives -1 with the reason.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <algorithm>

class FailingDevice : public QIODevice {
public:
    FailingDevice(QByteArray head, QString strReason) : m_Head(std::move(head)), m_strReason(std::move(strReason))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (m_Head.isEmpty()) {
            setErrorString(m_strReason);
            return -1;
        }
        const qint64 n = std::min<qint64>(maxSize, m_Head.size());
        std::copy_n(m_Head.constData(), n, data);
        m_Head.remove(0, n);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_Head;
    QString m_strReason;
};
