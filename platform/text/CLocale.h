// The C locale as a locale object, and a guard that makes it the calling thread's locale for a while.
#pragma once

#include <clocale>
#include <locale.h>

namespace fw {

locale_t CLocaleObject();

class ScopedCLocale {
public:
    ScopedCLocale() : m_old(uselocale(CLocaleObject())) {}
    ~ScopedCLocale() { uselocale(m_old); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t m_old;
};

} // namespace fw
