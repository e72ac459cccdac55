#pragma once
// frmBallCoef: a ballistic coefficient from a muzzle velocity and the velocity left at a distance.
// The engine's CalcBallCoef does the work; Use hands the result and the muzzle velocity to Form1.
// Start-up makes it hidden; its menus, toolbar and boxes are made when it is first shown or used.
#include "toolkit/handover.h"
#include "toolkit/program.h"

#include <QMainWindow>

class QLineEdit;
class QLabel;
class QAction;

namespace bulletdata {

class frmBallCoef : public QMainWindow, public toolkit::CoefficientWindowPort, public toolkit::DeferredParts {
    Q_OBJECT
public:
    explicit frmBallCoef(QWidget* parent = nullptr);

    void makeParts() override;
    void setVisible(bool visible) override;

    // Set properties: each stores its text in one box.
    void setMuzzleVelocity(const QString& vNewValue) override;
    void setDistance(const QString& vNewValue) override;
    void setVelocity(const QString& vNewValue) override;

public slots:
    void mnuCalcBC_Click() override;
    void mnuUse_Click();
    void mnuExit_Click();
    void mnuFind_Click();
    void mnuHelpAbout_Click();
    void mnuHelpHelp_Click();
    void Toolbar1_ButtonClick(const QString& key);

private:
    void CalcBallCoef();

    QLineEdit* m_txtMuzVel = nullptr;
    QLineEdit* m_txtFinVel = nullptr;
    QLineEdit* m_txtFinDist = nullptr;
    QLineEdit* m_txtBallCoef = nullptr;
    bool m_partsMade = false;
};

} // namespace bulletdata
