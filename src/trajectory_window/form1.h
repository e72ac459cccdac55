#pragma once
// The main window: the inputs of a trajectory computation, the table it gives and the point-blank
// range. Form1 reads its boxes into a TrajectoryInputs record, asks the engine for the checks and
// the computation, and shows what comes back; TrajectoryTableModel shows the engine's grid texts;
// PrintTable prints the last table as reportLines (report.h) lays it out. The Range Card tab shows the same
// table as corrections to dial and hold, and the File menu exports the table as CSV and the card as PDF.
// Other windows hand values over through the MainWindowPort properties and are reached by name.
// The grids of the tabs not on show get their rows when their tab is first opened.
#include "export.h"
#include "report.h"

#include "engine/files/riflefile.h"
#include "engine/flight/trajectory.h"
#include "engine/output/metric.h"
#include "engine/output/rangecard.h"
#include "engine/read/boxes.h"
#include "engine/read/inputs.h"
#include "engine/read/numbers.h"
#include "engine/read/units.h"
#include "toolkit/handover.h"
#include "toolkit/program.h"

#include <QDateTime>
#include <QHash>
#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QTableView;

namespace toolkit {
class ReadingMarks;
class UpDown;
} // namespace toolkit

namespace trajectorywindow {

class RangeCardModel;
class RangeCardTab;
class HitTab;
struct ExportSpec;
class TrajectoryTableModel;

// The plot commands of the Graph menu: given the kind (1 line of sight, 2 drop), the boxes'
// texts, the bullet name and the boxes' units, computes and shows the graph line; returns the
// texts the boxes should hold afterwards (the barometer and temperature may have been rewritten).
using PlotHandler = std::function<engine::TrajectoryInputs(
    int PlotKind, const engine::TrajectoryInputs& inputs, const QString& CurBulletName, engine::Units units)>;
// Installed by the program once the graph window exists; without one the commands say so.
void setPlotHandler(PlotHandler handler);

// Whether the bullet database can be used; without it "Look up in Table" and "Find" are disabled
// for the whole run (the calculator itself never needs the file). Set before Form1 is made; Form1
// asks once it is on screen (toolkit::afterStartUp), so the program's check of the file waits.
void setBulletLookupCheck(std::function<bool()> available);
void setBulletLookupAvailable(bool available);

// Whether Form1 builds the contents of its hidden tabs (Range Card, Ballistics Model, Rifle and
// Earth, Powder, Zero, Hit probability) after the program's first picture rather than at once.
// The program's start sets it before it makes its windows; anything that needs those tabs
// earlier builds them first. Off by default: a window made on its own is whole.
void setHiddenTabsAfterStartUp(bool later);

class Form1 : public QMainWindow, public toolkit::MainWindowPort, public toolkit::DeferredParts {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The grids of the Trajectory Table and Range Card tabs, before their tab is first opened.
    void makeParts() override;

    // The input boxes in the order of the inputs table (Form1's tab order), as engine::BoxId
    // numbers them; their labels alike.
    enum Box {
        FinDist = int(engine::BoxId::FinDist),
        DistInt = int(engine::BoxId::DistInt),
        MuzVel = int(engine::BoxId::MuzzleVel),
        BallCoef = int(engine::BoxId::BallCoef),
        BulWt = int(engine::BoxId::BulWt),
        Temp = int(engine::BoxId::Temp),
        AtmPress = int(engine::BoxId::AtmPress),
        Elev = int(engine::BoxId::Elev),
        PBD = int(engine::BoxId::PBD),
        SiteIn = int(engine::BoxId::SiteIn),
        ShootAngle = int(engine::BoxId::ShootAngle),
        CrossWindVel = int(engine::BoxId::CrossWindVel),
        CrossWindAng = int(engine::BoxId::CrossWindAng),
        SiteHt = int(engine::BoxId::SiteHt),
        // Every main-tab box of engine::Boxes has a place, named above or not.
        BoxCount = int(engine::MainBoxCount)
    };
    QLineEdit* box(Box which) const { return m_boxes[which]; }
    QLabel* label(Box which) const { return m_labels[which]; }

    // --- MainWindowPort ---
    void setBallCoeff(const QString& vNewValue) override;
    void setMuzzleVelocity(const QString& vNewValue) override;
    void setBulWeight(const QString& vNewValue) override;
    void setBulletName(const QString& vNewValue) override;
    void askForMuzzleVelocity() override;
    void setFinalDistanceEnabled(bool enabled) override;
    void setBulletCoefficients(const QString& G1, const QString& G7, const QString& bands) override;
    void setBulletDiameter(const QString& inches) override;
    QString dragModelInUse() const override;
    engine::Rifle currentRifle() const override;
    void takeRifle(const engine::Rifle& rifle, bool keepDay) override;
    engine::CurveInUse dragCurveInUse() const override;

    // Loads the drag curve at `path` and chooses it; a refusal is shown and changes nothing.
    bool loadDragCurve(const QString& path);
    // `curve` as the one the list offers (none: the list offers none); the model stays as chosen.
    void offerDragCurve(const engine::CurveInUse& curve);

    // The boxes' texts as they stand.
    engine::TrajectoryInputs trajectoryInputs() const;
    // Index of the last row of the latest table (0 before any).
    std::int32_t NumRows() const { return m_NumRows; }
    // The latest table, if one has been computed, in the engine's units (a metric table's rows lie
    // at round metres).
    const engine::TrajectoryResult* table() const;
    // The latest table when it was computed in metric, with the texts its grid shows.
    const engine::MetricTable* metricTable() const { return m_metricTable ? &*m_metricTable : nullptr; }

    // The units of the boxes (View > Units, kept between runs). The latest table keeps the units it
    // was computed in until the next Calculate.
    engine::Units units() const { return m_units; }
    // Converts the boxes' numbers into `units` and names them so; computes nothing.
    void setUnits(engine::Units units);
    QString CurBulletName() const { return m_CurBulletName; }

    // The Range Card tab's click value, or nullopt while its box holds none.
    std::optional<engine::ClickValue> clickValue() const;
    const RangeCardModel* rangeCardModel() const;

    void PrintTable();

    // Every box, the drag model's choices, the bullet name and the click value as they stand, in
    // the user's number format.
    engine::Rifle rifle() const;
    // Fills every box from the rifle file at `path`; a file that is refused changes nothing and
    // gets one message. False when refused.
    bool openRifle(const QString& path);

    // The central area at the design size: the window's smallest.
    static QSize designClientSize();

public slots:
    void mnuFilePrint_Click();
    void mnuFileExit_Click();
    void mnuFileExportCSV_Click();
    void mnuFileExportCard_Click();
    void mnuFileExportCardCSV_Click();
    void mnuFileExportCardJSON_Click();
    void mnuFilePrintPreview_Click();
    void mnuFileOpenRifle_Click();
    void mnuFileSaveRifle_Click();
    void mnuFileRifleLibrary_Click();
    void mnuCalculateTrajectory_Click();
    void mnuCalculateTrue_Click();
    void mnuBallisticsCalculate_Click();
    void mnuBallisticsLookUp_Click();
    void mnuGraphPlotLOSerr_Click();
    void mnuGraphPlotDrop_Click();
    void mnuGraphRedisplay_Click();
    void mnuHelpAbout_Click();
    void mnuHelpHelp_Click();
    void mnuViewUnitsImperial_Click();
    void mnuViewUnitsMetric_Click();
    void Toolbar1_ButtonClick(const QString& key);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void createMenus();
    void createToolbar();
    void createTabs();
    // Builds the hidden tabs' contents if they are not yet built; every path that reads or
    // writes them asks first. Const callers may ask: building changes no value the window shows.
    void ensureHiddenTabs() const;
    void buildHiddenTabs();
    // Puts `page` where `placeholder` stands in the tab control and deletes the placeholder.
    void replacePage(QWidget* placeholder, QWidget* page);
    void createInputs(QWidget* page);
    void createTableTab(QWidget* page);
    void createKeys();
    void createStatusBar();
    // The Ballistics Model tab (form1model.cpp).
    void createModelTab(QWidget* page);
    void cboDragModel_Click();
    void showBulletCoefficients();
    // The bands "Use the velocity bands" flies with the chosen model: the bullet's G1 bands, a
    // rifle's G7 bands, or none.
    QString bandsForModel() const;
    void bulletNamed();
    engine::DragModel dragModel() const;
    void modelInputs(engine::TrajectoryInputs& inputs) const;
    // The powder's and the truing's boxes on their own tab, by their box (form1model.cpp).
    void createPowderAndZeroFrames(QWidget* powderPage, QWidget* zeroPage);
    QLineEdit* modelBox(engine::BoxId id) const; // nullptr: not one of them
    void writeModelBoxes(const engine::TrajectoryInputs& inputs);
    void nameModelBoxesInUnits();
    // The coefficient box's text, or what stands for it when a curve flies with its own reference.
    QString coefficientFlown() const;
    QString tableModelText() const; // "G7 drag table"; empty for the closed form or no table
    // The "Rifle and Earth" tab (form1earth.cpp).
    void createEarthTab(QWidget* page);
    void showEarthTabForModel();
    void earthInputs(engine::TrajectoryInputs& inputs) const;
    void writeEarthBack(const engine::TrajectoryInputs& inputs);
    void nameEarthBoxesInUnits();
    // The table's parts shown, and its stability and jump beside the point-blank range.
    void showSpin();
    static constexpr QRect GridPlace{120, 720, 5775, 3615}; // twips
    static constexpr int SpinLineTwips = 285;
    // "2760 ft/s at 99 °F" when the table's powder moved its velocity; empty otherwise.
    QString tablePowderText() const;
    void showTableModel();
    void placeOnTabs();
    void txtfindist_Change();
    void fitColumns();
    // Rifle files (form1rifle.cpp).
    void createRecentRifles();
    // Units.
    void createUnitsMenu();
    void startInRememberedUnits();
    void nameBoxesInUnits();
    // The boxes a new window has in `units`, the others as they stand.
    engine::TrajectoryInputs defaultBoxes(engine::Units units) const;
    engine::Units tableUnits() const; // the table's; the boxes' before any
    QString inBoxUnits(std::string engine::TrajectoryInputs::*field, const QString& imperialText) const;
    void calculateInMetric();
    // Shows a Calculate command's messages and writes its boxes back.
    void showCommandOutcome(const engine::Messages& messages, const engine::TrajectoryInputs& inputs);
    // The new table on show: its point-blank range (if any), the columns, the card and the status.
    void showTable(const std::optional<std::string>& pointBlankText);
    void fillRecentRifles();
    void fillLibraryRifles();
    void applyRifle(const engine::Rifle& rifle);
    void SSTab1_Click();
    ReportHeading reportHeading() const;
    void printReport();
    void keepTableInputs();
    // The click value of a card that may be exported; nullopt, with the message shown, otherwise.
    std::optional<engine::ClickValue> cardToExport();
    void exportCardSheet(const ExportSpec& kind);
    bool haveTableToExport(const QString& what);
    void CalcGraphLine(int PlotKind);
    void writeBack(const engine::TrajectoryInputs& inputs);
    void showNamedWindow(const char* name, const QString& missing);
    void showTableStatus();

    QHash<QString, QAction*> m_actions;
    QMenu* m_mnuOpenRecent = nullptr;
    QMenu* m_mnuUseRifle = nullptr;
    std::array<QLineEdit*, BoxCount> m_boxes{};
    std::array<QLabel*, BoxCount> m_labels{};
    toolkit::UpDown* m_UpDnDist = nullptr;
    QLabel* m_lblPBR = nullptr;
    HitTab* m_hitTab = nullptr;
    QTabWidget* m_SSTab1 = nullptr;
    QTableView* m_GridMain = nullptr;
    TrajectoryTableModel* m_model = nullptr;
    QLineEdit* m_txtPBR = nullptr;
    QLabel* m_lblBullName = nullptr;
    QLabel* m_lblStatus = nullptr;
    // Widgets placed in twips relative to SSTab1; those that hold data grow with the window.
    struct TabPlacement {
        QWidget* widget;
        QRect twips;
        Qt::Orientations grows = {};
    };
    QList<TabPlacement> m_tabPlacements;
    // The hidden tabs' pages, made at once; their contents come with buildHiddenTabs. The card
    // and hit tabs are their own pages: until then empty pages of their names stand in for them.
    struct HiddenPages {
        QWidget* card = nullptr;
        QWidget* model = nullptr;
        QWidget* earth = nullptr;
        QWidget* powder = nullptr;
        QWidget* zero = nullptr;
        QWidget* hit = nullptr;
    } m_hiddenPages;
    bool m_hiddenTabsBuilt = false;
    RangeCardTab* m_cardTab = nullptr;
    QComboBox* m_cboDragModel = nullptr;
    QLineEdit* m_txtHumidity = nullptr;
    std::map<engine::BoxId, QLineEdit*> m_earthBoxes;
    std::map<engine::BoxId, QLabel*> m_earthLabels;
    std::vector<QGroupBox*> m_earthFrames;
    QComboBox* m_cboTwistDir = nullptr;
    QCheckBox* m_chkAirAtMuzzle = nullptr;
    QLabel* m_lblEarthClosedForm = nullptr; // says why the tab is greyed
    QLabel* m_lblSpin = nullptr;
    std::vector<std::pair<engine::BoxId, QLineEdit*>> m_modelBoxes;
    std::vector<std::pair<engine::BoxId, QLabel*>> m_modelLabels;
    QCheckBox* m_chkUseBands = nullptr;
    QCheckBox* m_chkCurveOwnReference = nullptr;
    engine::CurveInUse m_curve; // the loaded curve, offered in the choice list once there is one
    QLabel* m_lblModelNote = nullptr;
    QLabel* m_lblModelBullet = nullptr;
    QLabel* m_lblG1Coef = nullptr;
    QLabel* m_lblG7Coef = nullptr;
    QLabel* m_lblBands = nullptr;
    QLabel* m_lblTableModel = nullptr;
    // The looked-up bullet's figures as the table holds them; empty where it has none.
    QString m_bulletG1, m_bulletG7, m_bulletBands;
    // G7 bands a rifle brought: the table's G1 bands are no G7 figures, so a G7 table flies only these.
    QString m_rifleG7Bands;
    engine::DragModel m_shownModel = engine::DragModel::ClosedForm;
    bool m_coefficientsArrived = false; // set by setBulletCoefficients, until the name follows
    toolkit::ReadingMarks* m_readingMarks = nullptr;
    QLabel* m_lblReadAs = nullptr; // the status line: what marked boxes are read as

    engine::Units m_units = engine::Units::Imperial;
    QAction* m_mnuViewUnitsImperial = nullptr;
    QAction* m_mnuViewUnitsMetric = nullptr;
    // What the last switch of units wrote in each box, and what the box held before: a box left
    // alone since gets its old text back, so switching to and fro loses nothing to rounding.
    struct UnitSwitch {
        QString before;
        QString written;
    };
    std::array<UnitSwitch, BoxCount> m_unitSwitch{};
    bool m_switchingUnits = false;

    // The latest table: one of the two, by the units it was computed in.
    std::optional<engine::TrajectoryResult> m_table;
    std::optional<engine::MetricTable> m_metricTable;
    // What the latest table was computed from, as the window showed it then: the exports
    // describe that table, whatever the boxes have been changed to since. Every input, each under
    // its label: the boxes, the point-blank range and, for a drag table, the model's own.
    std::vector<LabelledInput> m_tableInputs;
    ReportHeading m_tableHeading;
    engine::TrajectoryInputs m_tableComputedFrom; // the boxes' texts after the computation
    QDateTime m_tableComputedAt;
    std::int32_t m_NumRows = 0;
    QString m_CurBulletName;
};

} // namespace trajectorywindow
