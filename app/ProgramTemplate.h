// The classes that the program's document template makes: the document with its display objects
// and the imager link's paths, the main frame, the view. The one place where the layers are put
// together (each lower one reaching the upper only through what it declares).
#pragma once

#include "document/LinkPaths.h"
#include "platform/framework/CSingleDocTemplate.h"

namespace app {

fw::DocTemplateClasses ProgramTemplateClasses(const document::LinkPaths& linkPaths = {});

} // namespace app
