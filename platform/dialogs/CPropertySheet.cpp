/*
 * Collects property pages and shows them as tabs. Pages added before Create wait in m_Pages and
 * are built there in order, while later ones are built and tabbed at once.
 */
#include "platform/dialogs/CPropertySheet.h"

#include "platform/dialogs/CPropertyPage.h"

namespace fw {

CPropertySheet::CPropertySheet(const QString& strCaption, QWidget* pParent, int nSelectPage)
    : QTabWidget(pParent), m_nSelectPage(nSelectPage)
{
    setWindowTitle(strCaption);
    // An explicit hide keeps Qt from showing the sheet along with its parent; it needs its own
    // show.
    hide();
}

CPropertySheet::~CPropertySheet() = default;

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    if (pPage == nullptr)
        return;
    // As Qt parent the sheet deletes the page, so the page must be on the heap; m_Pages holds
    // plain pointers.
    pPage->setParent(this);
    m_Pages.push_back(pPage);
    if (m_bCreated) {
        pPage->Create();
        addTab(pPage, pPage->GetTitle());
    }
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_Pages[static_cast<std::size_t>(nPage)] : nullptr;
}

bool CPropertySheet::Create()
{
    if (m_bCreated)
        return true;
    m_bCreated = true;
    bool bResult = true;
    for (CPropertyPage* pPage : m_Pages) {
        // The call stands before && so that one failing page does not stop the later ones from
        // being built.
        bResult = pPage->Create() && bResult;
        addTab(pPage, pPage->GetTitle());
    }
    // An index outside the list gives null, and the tab Qt made current stays.
    if (CPropertyPage* pSelected = GetPage(m_nSelectPage))
        setCurrentWidget(pSelected);
    resize(GetNaturalSize());
    return bResult;
}

void CPropertySheet::SetActivePage(CPropertyPage* pPage)
{
    // A page without a tab yet, as before Create, is ignored.
    if (pPage != nullptr && indexOf(pPage) >= 0)
        setCurrentWidget(pPage);
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    for (CPropertyPage* pPage : m_Pages)
        if (pPage == currentWidget())
            return pPage;
    return nullptr;
}

QSize CPropertySheet::GetNaturalSize() const
{
    // The tab widget's size hint is its largest page's (the pages have fixed sizes) with the tab bar
    // and the frame.
    return sizeHint();
}

} // namespace fw
