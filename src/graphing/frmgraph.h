#pragma once
// frmGraph: up to four lines of bullet height against distance on one graph, with axes, a light
// grid, the zero line and a legend; with Graph > Drift, each line's drift dashed beside it on the
// same axes. It only scales and draws what AddALine hands it, in the units of its first line; its
// menus print it fitted to the page, hide it for another plot, clear it and close it.
#include "engine/read/units.h"
#include "graphlayout.h"
#include "toolkit/handover.h"

#include <QFont>
#include <QList>
#include <QMainWindow>
#include <QRectF>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QAction;
class QLabel;

namespace toolkit {
class LineShape;
class PictureBox;
} // namespace toolkit

namespace graphing {

class frmGraph : public QMainWindow, public toolkit::GraphWindowPort {
    Q_OBJECT
public:
    explicit frmGraph(QWidget* parent = nullptr);

    // An imperial line: inches at every 5 yards.
    void AddALine(const std::vector<double>& LineData, const QString& Name) override;
    // A line in `units`: inches at every 5 yards, or cm at every 5 metres. A graph holds one
    // system at a time; the first line sets it and the axis captions. Drift: the trajectory's
    // drift at the same points and in the same units, drawn while Drift is on; empty, or one that
    // does not match the line or cannot be drawn, gives the line no drift.
    void AddALine(const std::vector<double>& LineData, const QString& Name, engine::Units units,
                  const std::vector<double>& Drift = {});
    // Why a line in `units` cannot join the lines on show; nullopt when it can.
    std::optional<QString> unitsRefusal(engine::Units units) const;

    // What the window holds, for the tests and the main window's redisplay.
    std::int16_t NumLines() const { return m_NumLines; }
    // Line j (1..4): heights at points 0..N; index 0 is unused.
    const std::vector<double>& LineValues(int j) const { return m_LineValues.at(j); }
    QString LineNames(int j) const { return m_LineNames.at(j); }
    // Line j's drift (empty: none) and whether the drift lines are drawn (Graph > Drift, kept in
    // the settings; off until the user turns it on).
    const std::vector<double>& DriftValues(int j) const { return m_DriftValues.at(j); }
    bool driftShown() const { return m_driftShown; }
    // The units of the lines held, and of the captions on show.
    engine::Units units() const { return m_units; }
    // The layout of the last DrawGraph.
    const GraphLayout& layout() const { return m_layout; }
    // The axis numbers the last DrawGraph wrote: the digits' box in their strip's logical pixels.
    struct PlacedNumber {
        QString text; // without the blanks around it
        QRectF pixels;
        QFont font;
    };
    const QList<PlacedNumber>& xNumbersShown() const { return m_xNumbersShown; }
    const QList<PlacedNumber>& yNumbersShown() const { return m_yNumbersShown; }

    // The palette colours: line j (1..4), 11 for the grid.
    static QColor paletteColor(int number);

public slots:
    void mnuFilePrint_Click();
    void mnuFileExit_Click();
    void mnuGraphAdd_Click();
    void mnuGraphClear_Click();
    void mnuGraphDrift_Click(bool shown);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DrawGraph();
    void drawXNumbers();
    void drawYNumbers();
    void hideLegend();
    void showMaximumMessage();
    void setFinalDistanceEnabled(bool enabled);
    void placeAtScale();
    void showUnits();
    void placeLegendEntry(toolkit::LineShape* line, QLabel* label, int row);
    void showLegendEntry(toolkit::LineShape* line, QLabel* label, const QColor& colour, const QString& name);

    toolkit::PictureBox* m_picYNums = nullptr;
    toolkit::PictureBox* m_picYaxis = nullptr;
    toolkit::PictureBox* m_picGraph = nullptr;
    toolkit::PictureBox* m_picXaxis = nullptr;
    toolkit::PictureBox* m_Picture2 = nullptr;
    QLabel* m_Label1 = nullptr;
    QLabel* m_Label2 = nullptr;
    QLabel* m_Label3 = nullptr;
    std::array<toolkit::LineShape*, 5> m_linLeg{};
    std::array<QLabel*, 5> m_labLinLeg{};
    std::array<toolkit::LineShape*, 5> m_linDrift{};
    std::array<QLabel*, 5> m_labDrift{};
    QAction* m_mnuGraphDrift = nullptr;

    std::int16_t m_NumLines = 0;
    std::array<std::vector<double>, 5> m_LineValues;
    std::array<QString, 5> m_LineNames;
    std::array<std::vector<double>, 5> m_DriftValues;
    bool m_driftShown = false;
    engine::Units m_units = engine::Units::Imperial;
    GraphLayout m_layout;
    QList<PlacedNumber> m_xNumbersShown;
    QList<PlacedNumber> m_yNumbersShown;

    QWidget* m_client = nullptr;
    QList<QPair<QWidget*, QRect>> m_designPlaces; // client's children, in pixels at the design size

    bool m_centreOnShow = true; // first show, and the first show after a close
    bool m_pinned = false;      // the user cannot move the window
    QPoint m_pinnedAt;
};

} // namespace graphing
