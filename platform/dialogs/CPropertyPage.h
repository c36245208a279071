// A property page: a child window built from its dialog template, shown as one tab of a property
// sheet under its title, with the controls, notifications and data exchange of DialogHost.
#pragma once

#include "platform/dialogs/DialogHost.h"

#include <QWidget>

namespace fw {

class CPropertyPage : public QWidget, public DialogHost {
public:
    explicit CPropertyPage(const DlgTemplate& dlgTemplate);
    ~CPropertyPage() override;

    // The tab's text (the template's caption until one is set).
    void SetTitle(const QString& strTitle) { m_strTitle = strTitle; }
    const QString& GetTitle() const { return m_strTitle; }

    // Builds the controls and runs OnInitDialog (once only).
    bool Create();
    bool IsCreated() const { return m_bCreated; }

    // The page's own size in pixels: the template's size at the base units of its font.
    QSize GetNaturalSize() const;
    QSize sizeHint() const override { return GetNaturalSize(); }

    void SetWindowText(const QString& text) { setWindowTitle(text); }

private:
    QString m_strTitle;
    bool m_bCreated = false;
};

} // namespace fw
