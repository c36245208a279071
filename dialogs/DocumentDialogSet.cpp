/*
 * Runs each dialog as a modal local without a parent, so a call returns only after its dialog has
 * closed.
 */
#include "dialogs/DocumentDialogSet.h"

#include "dialogs/cLanguageDlg.h"
#include "dialogs/cPropertiesDlg.h"

namespace dialogs {

void DocumentDialogSet::ShowProperties(CKetrasPCDoc* pDoc)
{
    cPropertiesDlg dlg(nullptr);
    dlg.SetDocument(pDoc);
    dlg.DoModal();
}

void DocumentDialogSet::ShowLanguage()
{
    cLanguageDlg dlg(nullptr);
    dlg.DoModal();
}

} // namespace dialogs
