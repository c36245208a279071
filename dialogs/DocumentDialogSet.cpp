#include "dialogs/DocumentDialogSet.h"

#include "dialogs/cLanguageDlg.h"

namespace dialogs {

void DocumentDialogSet::ShowLanguage()
{
    cLanguageDlg dlg(nullptr);
    dlg.DoModal();
}

} // namespace dialogs
