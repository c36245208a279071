// The program's dialog templates.
#pragma once

#include "platform/dialogs/DialogTemplate.h"

namespace res {

// A namespace-scope const is local to its source unless declared extern first, so a template's
// source must include this header.
extern const fw::DlgTemplate kMessageBoxTemplate;   // 152
extern const fw::DlgTemplate kAboutBoxTemplate;     // 100
extern const fw::DlgTemplate kLanguageTemplate;     // 144
extern const fw::DlgTemplate kSettingsPageTemplate; // 135
extern const fw::DlgTemplate kPropertiesTemplate;   // 189

} // namespace res
