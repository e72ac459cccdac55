#include "windows.h"

#include "form1.h"
#include "riflelibrary.h"
#include "toolkit/program.h"
#include "truingwindow.h"

namespace trajectorywindow {

void registerWindows()
{
    toolkit::registerWindow(QStringLiteral("Form1"), [] { return new Form1; });
    toolkit::registerWindow(QStringLiteral("frmTruing"), [] { return new TruingWindow; });
    toolkit::registerWindow(QStringLiteral("frmRifleLibrary"), [] { return new frmRifleLibrary; });
}

} // namespace trajectorywindow
