// The application object of HVX German.
#include "lang/LanguageApp.h"

namespace {

class CHVXGermanApp : public cLanguageApp {
public:
    CHVXGermanApp() : cLanguageApp(kLanguageStrings, kLanguageStringCount, kLanguageMenu182, kLanguageMenu182Count) {}
};

const CHVXGermanApp theApp;

} // namespace

const cLanguageApp& TheLanguageApp()
{
    return theApp;
}
