// A fresh folder under the system's temporary folder, removed with everything in it when it goes.
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

class TempFolder {
public:
    TempFolder() : m_Dir(QDir::tempPath() + QStringLiteral("/ketra-test-XXXXXX")) {}

    QString Path() const { return m_Dir.path(); }
    QString File(const QString& name) const { return m_Dir.filePath(name); }

private:
    QTemporaryDir m_Dir;
};
