#pragma once
// The main window's Hit probability tab: the rifle's precision, the spreads and the target, a run
// of the engine's hit chance on a worker thread of its own (never blocking the window; a progress
// bar after a fifth of a second, Cancel), and the chance against range as a curve. Form1 hands it
// each table it computes and passes the chances on to the card.
#include "engine/flight/trajectory.h"
#include "engine/output/hit.h"
#include "engine/read/units.h"

#include <QElapsedTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace trajectorywindow {

// The chance of a hit against range, drawn as the graph draws its lines.
class HitCurve : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Distances in the table's units (yards or metres), chances 0 to 1; empty: nothing drawn.
    void setCurve(std::vector<double> distances, std::vector<double> chances, QString distanceUnit);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<double> m_distances;
    std::vector<double> m_chances;
    QString m_unit;
};

class HitTab : public QWidget {
    Q_OBJECT
public:
    explicit HitTab(QWidget* parent = nullptr);
    ~HitTab() override; // a run still drawing is cancelled and waited for

    // The table the chances are drawn for (nullptr: none), the boxes it was computed from and its
    // units. A new table lets the previous chances go.
    void setTable(const engine::TrajectoryResult* table, const engine::Shot& computedFrom,
                  engine::Units units);
    // The window's units: the boxes are named in them (a box still at its default takes theirs).
    void setUnits(engine::Units units);
    // Distances (feet) the card shows beside the table's rows, drawn too so the card can show them.
    void setCardRows(std::function<std::vector<double>()> rows) { m_cardRows = std::move(rows); }

    const std::optional<engine::HitResult>& result() const { return m_result; }
    const engine::HitSpread& spread() const { return m_spread; }
    bool running() const { return m_run != nullptr; }

public slots:
    void cmdDrawShots_Click();
    void cmdCancel_Click();

signals:
    // A run ended with chances (or the table changed and they were let go).
    void chancesChanged();

private:
    struct Run;
    void nameBoxes();
    void poll();
    void finish();
    void showResult();
    QLineEdit* hitBox(engine::HitBoxId id) const { return m_boxes[std::size_t(id)]; }

    const engine::TrajectoryResult* m_table = nullptr;
    engine::Shot m_shot;
    engine::Units m_tableUnits = engine::Units::Imperial;
    engine::Units m_units = engine::Units::Imperial;
    std::array<QLineEdit*, engine::HitBoxes.size()> m_boxes{};
    std::array<QLabel*, engine::HitBoxes.size()> m_labels{};
    QComboBox* m_cboTargetShape = nullptr;
    QPushButton* m_cmdDrawShots = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_lblHitNote = nullptr;
    HitCurve* m_curve = nullptr;
    QTimer* m_poll = nullptr;
    QElapsedTimer m_started;
    std::unique_ptr<Run> m_run;
    std::optional<engine::HitResult> m_result;
    engine::HitSpread m_spread;
    std::function<std::vector<double>()> m_cardRows;
};

} // namespace trajectorywindow
