#include "splashform.h"

namespace trajectorywindow {

SplashForm::SplashForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SplashForm"));
}

} // namespace trajectorywindow
