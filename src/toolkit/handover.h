#pragma once
// How the windows hand data to one another: only as texts, through the set properties and public
// commands each window offers. A window implements its interface; others reach it by name
// through toolkit::windowAs<...>("Form1"), so no window includes another window's internals.
// Numbers go across in the C format ("." decimals), as the bullet database holds them; the window
// that shows one writes it in the user's format (toolkit::fromCFormat). A whole rifle goes across
// as the rifle file's record of texts; a loaded drag curve, which no text holds, as the engine's
// value.
#include "engine/files/riflefile.h"
#include "engine/read/inputs.h"

#include <QString>

#include <vector>

namespace toolkit {

// The main window, "Form1".
class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;
    virtual void setBallCoeff(const QString& vNewValue) = 0; // also brings tab 0 to the front
    virtual void setMuzzleVelocity(const QString& vNewValue) = 0;
    virtual void setBulWeight(const QString& vNewValue) = 0;
    virtual void setBulletName(const QString& vNewValue) = 0;
    // Brings the window to the front with the cursor in the muzzle-velocity box, emptied when it
    // reads as 0, so that the user types the velocity of the bullet just handed over.
    virtual void askForMuzzleVelocity() = 0;
    // The graph lock on txtFinDist and UpDnDist.
    virtual void setFinalDistanceEnabled(bool enabled) = 0;
    // The looked-up bullet's coefficients as the table holds them, for the Ballistics Model tab:
    // G1, G7 and the G1 velocity bands (`BC Bands` text); empty texts where it has none.
    virtual void setBulletCoefficients(const QString& /*G1*/, const QString& /*G7*/, const QString& /*bands*/)
    {
    }
    // The drag model chosen on that tab: "closed-form", "G1", "G7" or "curve", so a lookup hands the
    // coefficient that model reads.
    virtual QString dragModelInUse() const { return QStringLiteral("closed-form"); }
    // The curve the "curve" model flies; none loaded by default.
    virtual engine::CurveInUse dragCurveInUse() const { return {}; }
    // The rifle the window holds, its numbers in the C format, as Save Rifle As writes it.
    virtual engine::Rifle currentRifle() const { return {}; }
    // Fills the boxes from `rifle` (numbers in the C format) as Open Rifle does; with `keepDay`
    // the day's boxes (engine::BoxOwner::Day) keep what they hold, in the rifle's units.
    virtual void takeRifle(const engine::Rifle& /*rifle*/, bool /*keepDay*/) {}
};

// The coefficient window, "frmBallCoef".
class CoefficientWindowPort {
public:
    virtual ~CoefficientWindowPort() = default;
    virtual void setMuzzleVelocity(const QString& vNewValue) = 0;
    virtual void setDistance(const QString& vNewValue) = 0;
    virtual void setVelocity(const QString& vNewValue) = 0;
    virtual void mnuCalcBC_Click() = 0;
};

// The loads window, "frmLoads".
class LoadsWindowPort {
public:
    virtual ~LoadsWindowPort() = default;
    virtual void setCaliber(const QString& vNewValue) = 0;
    virtual void setWeight(const QString& vNewValue) = 0;
    virtual void setBullName(const QString& vNewValue) = 0;
    virtual void setBrand(const QString& vNewValue) = 0;
    virtual void setBullID(const QString& vNewValue) = 0; // shows that bullet's loads
};

// The graph window, "frmGraph".
class GraphWindowPort {
public:
    virtual ~GraphWindowPort() = default;
    // LineData: heights (inches) at 0, 5, 10, ... yards; Name: the legend text.
    virtual void AddALine(const std::vector<double>& LineData, const QString& Name) = 0;
};

} // namespace toolkit
