// The application object of HVX US.
#include "lang/LanguageApp.h"

namespace {

class CHVXUSApp : public cLanguageApp {
public:
    CHVXUSApp() : cLanguageApp(kLanguageStrings, kLanguageStringCount, kLanguageMenu182, kLanguageMenu182Count) {}
};

const CHVXUSApp theApp;

} // namespace

const cLanguageApp& TheLanguageApp()
{
    return theApp;
}
