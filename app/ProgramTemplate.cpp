#include "app/ProgramTemplate.h"

#include "app/CMainFrame.h"
#include "display/CKetrasPCView.h"
#include "document/CKetrasPCDoc.h"

namespace app {

fw::DocTemplateClasses ProgramTemplateClasses(const document::S_LinkPaths& linkPaths)
{
    return {[linkPaths] { return std::make_unique<CKetrasPCDoc>(linkPaths); },
            [] { return std::make_unique<CMainFrame>(); },
            [] { return std::make_unique<CKetrasPCView>(); }};
}

} // namespace app
