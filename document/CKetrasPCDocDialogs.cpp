// The document's commands that open a dialog.
#include "document/CKetrasPCDoc.h"

void CKetrasPCDoc::OnFileProperties()
{
    m_pDialogs->ShowProperties(this);
}

void CKetrasPCDoc::OnToolsLanguage()
{
    m_pDialogs->ShowLanguage();
}
