#pragma once
// The main window's Range Card tab: the click value and unit, the card's rows and page, and the
// card of the latest table in inches, MOA, MIL and clicks. It keeps the turret's click between
// runs. Form1 hands it each table it computes and places its controls with the window's own.
#include "engine/flight/trajectory.h"
#include "engine/output/metric.h"
#include "engine/output/rangecard.h"
#include "engine/read/inputs.h"

#include <QPageSize>
#include <QRect>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace trajectorywindow {

class RangeCardModel;

class RangeCardTab : public QWidget {
    Q_OBJECT
public:
    // gridFont: the trajectory grid's, which the card's grid shares.
    explicit RangeCardTab(const QFont& gridFont, QWidget* parent = nullptr);

    // Where each control stands, in twips from the tab control's corner; those that hold data
    // grow with the window.
    struct Placement {
        QWidget* widget;
        QRect twips;
        Qt::Orientations grows = {};
    };
    const std::vector<Placement>& placements() const { return m_placements; }

    // The table the card shows (nullptr before any), the bullet's name and the model's title as
    // they were when it was computed, and the boxes it was computed from.
    void setTable(const engine::TrajectoryResult* table, const QString& bulletName, const QString& modelText,
                  const engine::TrajectoryInputs& computedFrom);
    // Lets go of the table shown before it is replaced; setTable or setMetricTable follows.
    void releaseTable();
    // A metric table instead: the card in metres and centimetres, its rows at steps of metres.
    void setMetricTable(const engine::MetricTable* table, const QString& bulletName,
                        const QString& modelText);
    // The window's units: the card's choices speak them until a table in the other units is shown.
    void setUnits(engine::Units units);
    // The units of the card on show.
    engine::Units cardUnits() const;

    // The click value, or nullopt while its box holds none.
    std::optional<engine::ClickValue> clickValue() const;
    // What the click box must hold, in the user's decimal mark: "a number from 0.01 to 10, such as
    // 1/4 or 0.1".
    static QString clickRule();
    // The click box's text and the unit's key ("MOA" or "MIL", untranslated), as a rifle file
    // keeps them; setClick puts both back (an unknown key leaves the unit).
    QString clickText() const;
    QString clickUnitKey() const;
    void setClick(const QString& unitKey, const QString& text);
    // The card's own boxes (ranges, wind brackets, target speed) as typed, in the user's format and
    // the card's units; setCardInputs puts them back, and a list of ranges chooses the listed rows.
    engine::CardInputs cardInputs() const;
    void setCardInputs(const engine::CardInputs& inputs);
    // The message of the first card box that does not read, or nullopt; focusRefusedBox goes there.
    std::optional<QString> cardRefusal() const;
    void focusRefusedBox();
    // What the card's extra columns assume, a line each, and their texts beside each card row.
    std::vector<QString> assumptions() const;
    const RangeCardModel* model() const { return m_cardModel; }
    // The velocity beside each card row and what the rows are, for the exported card.
    std::vector<QString> velocities() const;
    const QString& rowsText() const { return m_cardRowsText; }
    // The page chosen for the exported card.
    QPageSize pageSize() const;
    void focusClickValue();
    // The chance of a hit drawn for the table (nullopt: none), a column of the card where it was
    // drawn at a row's distance; and the distances (feet) of the card's rows, to draw them at.
    void setHitChances(const std::optional<engine::HitResult>& chances, const engine::HitSpread& spread);
    std::vector<double> cardRowFeet() const;
    // Once the window has its design size: the card's columns share out the room of a wider grid.
    void spreadColumns();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createCardChoices();
    void createCardBoxes();
    void rememberClickValue();
    void rememberCardBoxes();
    void nameCardBoxes();
    QLineEdit* cardBox(engine::CardBoxId id) const { return m_cardBoxes[std::size_t(id)]; }
    void cboClickUnit_Click();
    void fillRangeCard();
    void fitCardColumns();
    void nameCardSteps();
    // The table of the card's rows at the chosen step, when it is not the table's own, and what
    // to say about them.
    struct CardRows {
        std::optional<engine::TrajectoryResult> stepped;
        std::optional<engine::MetricTable> metricStepped;
        engine::CardRowPlan plan; // how they were flown, for the brackets
        QString rowsText;
        QString note;
    };
    int chosenStep() const; // yards or metres; 0: every row; listedRows: the ranges typed
    CardRows cardRows(const engine::CardReading& card) const;
    CardRows metricCardRows(const engine::CardReading& card) const;

    std::vector<Placement> m_placements;
    const engine::TrajectoryResult* m_table = nullptr;
    const engine::MetricTable* m_metric = nullptr; // the table in metric, when it is one
    engine::Units m_units = engine::Units::Imperial;
    QString m_bulletName;
    QString m_modelText;
    engine::TrajectoryInputs m_tableComputedFrom;
    QLineEdit* m_txtClickValue = nullptr;
    QComboBox* m_cboClickUnit = nullptr;
    QLabel* m_lblCardNote = nullptr;
    QLabel* m_lblCardBullName = nullptr;
    QComboBox* m_cboCardRows = nullptr;
    QComboBox* m_cboCardPage = nullptr;
    QTableView* m_GridCard = nullptr;
    RangeCardModel* m_cardModel = nullptr;
    // The rows the card shows, when a step of their own.
    std::optional<engine::TrajectoryResult> m_cardStepped;
    std::optional<engine::MetricTable> m_cardMetricStepped;
    QString m_cardRowsText;
    std::array<QLineEdit*, engine::CardBoxes.size()> m_cardBoxes{};
    engine::Units m_cardBoxUnits = engine::Units::Imperial; // the units the card's boxes are typed in
    // Per box, what a units switch wrote and what it replaced: a box left alone gets its text back.
    struct UnitSwitch {
        QString before;
        QString written;
    };
    std::array<UnitSwitch, engine::CardBoxes.size()> m_unitSwitch{};
    std::optional<engine::HitResult> m_hit;
    engine::HitSpread m_hitSpread;
    std::optional<engine::CardBoxId> m_refusedBox;
    QString m_refusal;
};

} // namespace trajectorywindow
