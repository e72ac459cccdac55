#pragma once
// The "True to the range" window: what the shooter saw at up to eight distances, the fit of the
// main window's rifle to it (engine/flight/truing.h), each observation's error before and after,
// and the fit applied to the rifle's boxes.
#include "engine/flight/truing.h"
#include "engine/read/inputs.h"
#include "engine/read/units.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace trajectorywindow {

class TruingWindow : public QWidget {
    Q_OBJECT
public:
    // The rifle's boxes as the main window holds them (the user's format, in `units`), and where a
    // fit's boxes go back.
    using ReadBoxes = std::function<engine::TrajectoryInputs()>;
    using ApplyBoxes = std::function<void(const engine::TrajectoryInputs&)>;

    explicit TruingWindow(QWidget* parent = nullptr);
    void setRifle(ReadBoxes read, ApplyBoxes apply, engine::Units units);

public slots:
    void cmdFit_Click();
    void cmdApply_Click();

private:
    struct Row {
        QLineEdit* distance = nullptr;
        QLineEdit* comeUp = nullptr;
        QComboBox* unit = nullptr;
        QLineEdit* velocity = nullptr;
        QLabel* before = nullptr;
        QLabel* after = nullptr;
    };
    void nameColumnsInUnits();
    void clearFit();
    std::optional<std::vector<engine::Observation>> observations(std::vector<std::size_t>& rowOf);

    std::array<Row, engine::MaxObservations> m_rows{};
    std::array<QLabel*, 6> m_headers{};
    QLabel* m_lblFit = nullptr;
    QPushButton* m_cmdApply = nullptr;
    ReadBoxes m_read;
    ApplyBoxes m_apply;
    engine::Units m_units = engine::Units::Imperial;
    std::optional<engine::TruingFit> m_fit;
    engine::TrajectoryInputs m_fittedFrom; // the boxes the fit was made from
};

} // namespace trajectorywindow
