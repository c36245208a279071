// A property sheet as a child window: a tab per page, no buttons of its own. It owns its pages from
// AddPage on.
#pragma once

#include <QTabWidget>
#include <vector>

namespace fw {

class CPropertyPage;

class CPropertySheet : public QTabWidget {
public:
    // The caption stays the sheet's window text; a child sheet does not show it.
    CPropertySheet(const QString& strCaption, QWidget* pParent, int nSelectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* pPage);
    int GetPageCount() const { return static_cast<int>(m_Pages.size()); }
    CPropertyPage* GetPage(int nPage) const;

    // Creates the pages' windows (each page's OnInitDialog) and shows the selected one. The sheet
    // itself stays hidden until shown.
    bool Create();
    bool IsCreated() const { return m_bCreated; }
    void SetActivePage(CPropertyPage* pPage);
    CPropertyPage* GetActivePage() const;

    // The sheet's own size: the largest page with the tab bar and the frame around it.
    QSize GetNaturalSize() const;

private:
    std::vector<CPropertyPage*> m_Pages; // children of the sheet
    int m_nSelectPage;
    bool m_bCreated = false;
};

} // namespace fw
