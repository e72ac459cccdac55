#include "windows.h"

#include "findcoeff.h"
#include "frmballcoef.h"
#include "frmcommammo.h"
#include "frmloads.h"

#include "toolkit/program.h"

namespace bulletdata {

void registerWindows()
{
    toolkit::registerWindow(QStringLiteral("frmBallCoef"), [] { return new frmBallCoef; });
    toolkit::registerWindow(QStringLiteral("FindCoeff"), [] { return new FindCoeff; });
    toolkit::registerWindow(QStringLiteral("frmLoads"), [] { return new frmLoads; });
    toolkit::registerWindow(QStringLiteral("frmCommAmmo"), [] { return new frmCommAmmo; });
}

} // namespace bulletdata
