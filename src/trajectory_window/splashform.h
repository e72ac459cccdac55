#pragma once
// The start-up window, shown again as the About window.
#include <QWidget>

namespace trajectorywindow {

class SplashForm : public QWidget {
    Q_OBJECT
public:
    explicit SplashForm(QWidget* parent = nullptr);
};

} // namespace trajectorywindow
