// The current resource source: the one module that string and menu loads consult.
#pragma once

#include "platform/resources/ResourceModule.h"

namespace fw {

const ResourceModule* GetResourceHandle();
void SetResourceHandle(const ResourceModule* pModule);

// A string of the current source; empty when there is no source or the source lacks the id.
QString LoadResourceString(uint32_t id);

} // namespace fw
