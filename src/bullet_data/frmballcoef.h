#pragma once
// frmBallCoef: a ballistic coefficient from a muzzle velocity and the velocity left at a distance,
// in the drag model the main window flies. The engine's CalcBallCoefFor does the work; Use hands
// the result and the muzzle velocity to Form1, never into a model it was not computed for.
// Start-up makes it hidden; its menus, toolbar and boxes are made when it is first shown or used.
#include "engine/flight/dragtables.h"
#include "engine/read/inputs.h"
#include "toolkit/handover.h"
#include "toolkit/program.h"

#include <QMainWindow>

#include <optional>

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
    // The main window's model and curve; the closed form without one.
    struct ModelInUse {
        engine::DragModel model = engine::DragModel::ClosedForm;
        engine::CurveInUse curve;
        bool operator==(const ModelInUse&) const = default;
    };
    static ModelInUse modelInUse();
    void CalcBallCoef();

    QLineEdit* m_txtMuzVel = nullptr;
    QLineEdit* m_txtFinVel = nullptr;
    QLineEdit* m_txtFinDist = nullptr;
    QLineEdit* m_txtBallCoef = nullptr;
    QLabel* m_lblCoefModel = nullptr;
    std::optional<ModelInUse> m_computedFor; // the model of the coefficient shown; nullopt: none
    bool m_partsMade = false;
};

} // namespace bulletdata
