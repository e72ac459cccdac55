// Linked into every window test that also runs under the comma locale: the run speaks the
// language its locale asks for, as the program does (English under C, German under de_DE).
#include "toolkit/translations.h"

#include <QCoreApplication>

namespace {

void installUserLanguage()
{
    toolkit::installTranslations();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installUserLanguage)
