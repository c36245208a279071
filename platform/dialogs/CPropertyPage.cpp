/*
 * A page starts as an empty widget holding its template and title; Create adds the controls.
 */
#include "platform/dialogs/CPropertyPage.h"

namespace fw {

CPropertyPage::CPropertyPage(const DlgTemplate& dlgTemplate)
    : DialogHost(dlgTemplate), m_strTitle(QString::fromUtf8(dlgTemplate.caption != nullptr ? dlgTemplate.caption : ""))
{}

CPropertyPage::~CPropertyPage() = default;

bool CPropertyPage::Create()
{
    if (m_bCreated)
        return true;
    // Set before OnInitDialog runs, so a later Create returns true even if that first call
    // returned false.
    m_bCreated = true;
    BuildControls(this);
    return OnInitDialog();
}

QSize CPropertyPage::GetNaturalSize() const
{
    const DlgTemplate& dlgTemplate = GetTemplate();
    const BaseUnits units = m_bCreated ? GetBaseUnits() : BaseUnitsOf(DialogFont(dlgTemplate));
    return DluToPixels(0, 0, dlgTemplate.cx, dlgTemplate.cy, units).size();
}

} // namespace fw
