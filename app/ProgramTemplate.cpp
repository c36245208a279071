/*
 * Supplies the three factories from which the document template makes its document, frame and
 * view.
 */
#include "app/ProgramTemplate.h"

#include "app/CMainFrame.h"
#include "dialogs/DocumentDialogSet.h"
#include "dialogs/OptionsSheet.h"
#include "display/CKetrasPCView.h"
#include "display/DisplaySet.h"
#include "document/CKetrasPCDoc.h"
#include "platform/sound/LoadedAlarmSound.h"

namespace app {

fw::DocTemplateClasses ProgramTemplateClasses(const document::LinkPaths& linkPaths)
{
    // The paths are captured by value because the factory runs after this function has returned,
    // when a defaulted argument no longer exists.
    return {[linkPaths] {
                return std::make_unique<CKetrasPCDoc>(
                    std::make_unique<display::DisplaySet>(std::make_unique<fw::LoadedAlarmSound>()), linkPaths,
                    std::chrono::seconds(2), std::make_unique<dialogs::DocumentDialogSet>());
            },
            [] { return std::make_unique<CMainFrame>(); },
            [] { return std::make_unique<CKetrasPCView>(&dialogs::MakeOptionsSheet); }};
}

} // namespace app
