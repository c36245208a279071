#include "platform/resources/ResourceSource.h"

namespace fw {

namespace {
// The framework's resource handle. Used on the GUI thread only.
const ResourceModule* s_pCurrent = nullptr;
} // namespace

const ResourceModule* GetResourceHandle()
{
    return s_pCurrent;
}

void SetResourceHandle(const ResourceModule* pModule)
{
    s_pCurrent = pModule;
}

QString LoadResourceString(uint32_t id)
{
    return s_pCurrent != nullptr ? s_pCurrent->LoadString(id) : QString();
}

} // namespace fw
