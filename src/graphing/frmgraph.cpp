#include "frmgraph.h"

#include "graphseries.h"
#include "module2.h"
#include "toolkit/commands.h"
#include "toolkit/fonts.h"
#include "toolkit/help.h"
#include "toolkit/messagebox.h"
#include "toolkit/picturebox.h"
#include "toolkit/printer.h"
#include "toolkit/program.h"
#include "toolkit/settings.h"
#include "toolkit/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace graphing {

namespace {

// F1 here opens the help's section on graphs.
constexpr int graphHelpTopic = 12;

// Width of m_picYaxis in its own units: its scale always runs from 0 to its width in twips.
constexpr double W = 135;

// Label3's height as designed, in twips.
constexpr int deviationHeight = 3495;

// Whether the drift lines are drawn, kept between runs.
const QString driftSetting = QStringLiteral("frmGraph/drift");

// The drift lines' dash, beside the paths' solid lines.
constexpr Qt::PenStyle driftStyle = Qt::DashLine;

// The client area as designed, also its smallest.
QSize designSize()
{
    return toolkit::twipsSize(9480, 6105);
}

// Legend rows stand 240 twips apart from here down; the first four are the design's.
constexpr int legendTop = 3000;
constexpr int legendRows = 4;

const std::vector<toolkit::MenuSpec>& menuTable()
{
    static const std::vector<toolkit::MenuSpec> menus = {
        {"mnuFile",
         QT_TRANSLATE_NOOP("graphing::frmGraph", "&File"),
         {{"mnuFilePrint", QT_TRANSLATE_NOOP("graphing::frmGraph", "&Print")},
          {"mnuFileExit", QT_TRANSLATE_NOOP("graphing::frmGraph", "E&xit")}}},
        {"mnuGraph",
         QT_TRANSLATE_NOOP("graphing::frmGraph", "&Graph"),
         {{"mnuGraphAdd", QT_TRANSLATE_NOOP("graphing::frmGraph", "Add Plot to this Grpah")},
          {"mnuGraphClear", QT_TRANSLATE_NOOP("graphing::frmGraph", "&Clear Graph")},
          {"mnuGraphDrift", QT_TRANSLATE_NOOP("graphing::frmGraph", "Drift")}}},
    };
    return menus;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

void setBackground(QWidget* widget, const QColor& color)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, color);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

// A legend entry, hidden until drawn: the sample line and its label at `row`, as designed.
std::pair<toolkit::LineShape*, QLabel*> makeLegendEntry(toolkit::PictureBox* graph, const QString& lineName,
                                                        const QString& labelName, const QFont& font,
                                                        const QColor& ground, int row)
{
    auto* sample = new toolkit::LineShape(graph);
    sample->setObjectName(lineName);
    // The line runs along y; the widget is one pixel high, its top on the line.
    graph->placeChildTwips(sample, 600, legendTop + 120 + 240 * row, 240, 15);
    sample->setFixedHeight(1);
    sample->hide();

    auto* label = new QLabel(graph);
    label->setObjectName(labelName);
    label->setTextFormat(Qt::PlainText); // the line's name is the bullet's
    label->setFont(font);
    setBackground(label, ground);
    graph->placeChildTwips(label, 960, legendTop + 240 * row, 15, 15);
    label->hide();
    return {sample, label};
}

} // namespace

QColor frmGraph::paletteColor(int number)
{
    switch (number) {
    case 1:
        return {0, 0, 128};
    case 2:
        return {0, 128, 0};
    case 3:
        return {0, 128, 128};
    case 4:
        return {128, 0, 0};
    case 11:
        return {0, 255, 255};
    default:
        return Qt::black;
    }
}

frmGraph::frmGraph(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmGraph"));
    setWindowTitle(tr("Form2"));
    toolkit::setHelpTopic(this, graphHelpTopic);

    const QHash<QString, QAction*> actions = toolkit::buildMenus(this, menuTable(), "graphing::frmGraph");
    connect(actions.value(QStringLiteral("mnuFilePrint")), &QAction::triggered, this,
            &frmGraph::mnuFilePrint_Click);
    connect(actions.value(QStringLiteral("mnuFileExit")), &QAction::triggered, this,
            &frmGraph::mnuFileExit_Click);
    connect(actions.value(QStringLiteral("mnuGraphAdd")), &QAction::triggered, this,
            &frmGraph::mnuGraphAdd_Click);
    connect(actions.value(QStringLiteral("mnuGraphClear")), &QAction::triggered, this,
            &frmGraph::mnuGraphClear_Click);
    m_mnuGraphDrift = actions.value(QStringLiteral("mnuGraphDrift"));
    m_mnuGraphDrift->setCheckable(true);
    m_driftShown = toolkit::settings()->value(driftSetting, false).toBool();
    m_mnuGraphDrift->setChecked(m_driftShown);
    connect(m_mnuGraphDrift, &QAction::triggered, this, &frmGraph::mnuGraphDrift_Click);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmGraphClient"));
    // The design size is the smallest; a larger window draws the same graph larger.
    client->setMinimumSize(designSize());
    setCentralWidget(client);
    m_client = client;

    m_Label2 = makeLabel(client, "Label2", tr("Bullet Height vs Distance Traveled"));
    m_Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_Label2->setFont(toolkit::designFont(QStringLiteral("MS Sans Serif"), 12));
    setBackground(m_Label2, Qt::white);
    toolkit::placeTwips(m_Label2, 1080, 0, 8055, 375);

    m_Label3 = makeLabel(client, "Label3", QString());
    m_Label3->setWordWrap(true);
    m_Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_Label3->setFont(toolkit::designFont(QStringLiteral("Courier"), 9.75));
    setBackground(m_Label3, palette().color(QPalette::HighlightedText));
    toolkit::placeTwips(m_Label3, 120, 1080, 135, deviationHeight);

    const QFont boxFont = toolkit::designFont(QStringLiteral("MS Sans Serif"), 8.25);
    auto makeBox = [&](const char* name, bool border, int l, int t, int w, int h) {
        auto* box = new toolkit::PictureBox(client, border);
        box->setObjectName(QString::fromLatin1(name));
        box->setFont(boxFont);
        box->setBackColor(Qt::white);
        toolkit::placeTwips(box, l, t, w, h);
        return box;
    };
    m_picYNums = makeBox("picYNums", false, 360, 240, 375, 5175);
    m_picYaxis = makeBox("picYaxis", false, 825, 360, 135, 4935);
    m_picGraph = makeBox("picGraph", true, 960, 360, 8295, 4935);
    m_picXaxis = makeBox("picXaxis", false, 960, 5280, 8295, 375);
    m_picGraph->setAccessibleName(tr("Bullet Height vs Distance Traveled"));

    m_Label1 = makeLabel(client, "Label1", tr("Distance, yds"));
    m_Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_Label1->setFont(toolkit::designFont(QStringLiteral("MS Sans Serif"), 9.75));
    setBackground(m_Label1, Qt::white);
    toolkit::placeTwips(m_Label1, 4200, 5760, 1215, 255);
    showUnits();

    m_Picture2 = makeBox("Picture2", false, 120, 120, 255, 255);
    m_Picture2->hide();

    const QColor ground = palette().color(QPalette::Window);
    for (int j = 1; j <= 4; ++j) {
        std::tie(m_linLeg[j], m_labLinLeg[j]) =
            makeLegendEntry(m_picGraph, QStringLiteral("linLeg%1").arg(j),
                            QStringLiteral("labLinLeg%1").arg(j), boxFont, ground, j - 1);
        std::tie(m_linDrift[j], m_labDrift[j]) =
            makeLegendEntry(m_picGraph, QStringLiteral("linDrift%1").arg(j),
                            QStringLiteral("labDrift%1").arg(j), boxFont, ground, legendRows + j - 1);
        m_linDrift[j]->setPenStyle(driftStyle);
    }

    for (QWidget* child : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        m_designPlaces.append({child, child->geometry()});
    resize(minimumSizeHint());
    toolkit::exitOnEscape(this, [this] { mnuFileExit_Click(); });
    // The graph opens centred each time: only its size is kept.
    toolkit::rememberWindowGeometry(this, objectName(), false);
}

void frmGraph::showUnits()
{
    const bool metric = m_units == engine::Units::Metric;
    m_Label1->setText(metric ? tr("Distance, m") : tr("Distance, yds"));

    // One character wide: word wrapping stands the spaced-out title on end. The twin of the old
    // Courier runs taller, so the line pitch is tightened until all the letters fit in the height
    // the label was drawn at (a larger window only gives them more room).
    const QString deviation =
        metric ? tr("D e v i a t i o n ,  C e n t i m e t r e s ") : tr("D e v i a t i o n ,  I n c h e s ");
    const qsizetype letters = std::max<qsizetype>(1, deviation.simplified().remove(QLatin1Char(' ')).size());
    const int spacing = std::max(1, QFontMetrics(m_Label3->font()).lineSpacing());
    const int margins = 8; // the rich-text document's own margin, top and bottom
    const int height = toolkit::twipsToPixelsY(deviationHeight);
    const int percent = std::clamp<int>(100 * (height - margins) / (letters * spacing), 50, 100);
    m_Label3->setTextFormat(Qt::RichText);
    m_Label3->setText(QStringLiteral("<div style=\"line-height:%1%; white-space:pre-wrap\">%2</div>")
                          .arg(percent)
                          .arg(deviation.toHtmlEscaped()));
    m_Label3->setAccessibleName(
        deviation.simplified().remove(QLatin1Char(' ')).replace(QLatin1Char(','), QStringLiteral(", ")));
}

void frmGraph::placeAtScale()
{
    // Every part keeps its share of the client area; the legend keeps its share of the graph.
    const QSize design = designSize();
    const double sx = double(m_client->width()) / design.width();
    const double sy = double(m_client->height()) / design.height();
    const auto scaled = [sx, sy](const QRect& r) {
        const int left = int(std::lround(r.x() * sx));
        const int top = int(std::lround(r.y() * sy));
        return QRect(left, top, int(std::lround((r.x() + r.width()) * sx)) - left,
                     int(std::lround((r.y() + r.height()) * sy)) - top);
    };
    for (const auto& [child, place] : std::as_const(m_designPlaces))
        child->setGeometry(scaled(place));
    for (int j = 1; j <= 4; ++j) {
        placeLegendEntry(m_linLeg[j], m_labLinLeg[j], j - 1);
        placeLegendEntry(m_linDrift[j], m_labDrift[j], legendRows + j - 1);
    }
}

void frmGraph::placeLegendEntry(toolkit::LineShape* line, QLabel* label, int row)
{
    const QSize design = designSize();
    const double sx = double(m_client->width()) / design.width();
    const double sy = double(m_client->height()) / design.height();
    const int lineTop = int(std::lround((legendTop + 120 + 240 * row) * sy));
    m_picGraph->placeChildTwips(line, int(std::lround(600 * sx)), lineTop, int(std::lround(240 * sx)), 15);
    line->setFixedHeight(1);
    const QSize labelSize = label->size();
    m_picGraph->placeChildTwips(label, int(std::lround(960 * sx)),
                                int(std::lround((legendTop + 240 * row) * sy)), 15, 15);
    label->resize(labelSize);
}

void frmGraph::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // A resize by the left or top edge moves the window too; that move is the user's.
    if (m_pinned && event->spontaneous())
        m_pinnedAt = pos();
    placeAtScale();
    if (m_NumLines > 0)
        DrawGraph();
}

void frmGraph::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_centreOnShow) {
        m_centreOnShow = false;
        m_pinned = false;
        toolkit::centreOnScreen(this);
        // Pin where the window manager actually placed it once the show has settled.
        QTimer::singleShot(0, this, [this] {
            m_pinnedAt = pos();
            m_pinned = true;
        });
    }
}

void frmGraph::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // The graph stands where it was centred: a move by the user is undone.
    if (m_pinned && isVisible() && pos() != m_pinnedAt && event->spontaneous())
        QTimer::singleShot(0, this, [this] {
            if (m_pinned && pos() != m_pinnedAt)
                move(m_pinnedAt);
        });
}

void frmGraph::closeEvent(QCloseEvent* event)
{
    // Every path to a close empties the graph; the close is never refused.
    m_NumLines = 0;
    hideLegend();
    for (toolkit::PictureBox* box : {m_picYaxis, m_picXaxis, m_picYNums, m_picGraph})
        box->cls();
    m_centreOnShow = true;
    m_pinned = false;
    event->accept();
}

void frmGraph::hideLegend()
{
    for (int j = 1; j <= 4; ++j) {
        m_linLeg[j]->hide();
        m_labLinLeg[j]->hide();
        m_linDrift[j]->hide();
        m_labDrift[j]->hide();
    }
}

void frmGraph::showMaximumMessage()
{
    toolkit::showMessage(this, tr("The maximum no. of plots is\nfour per graph!"),
                         toolkit::MsgIcon::Information);
}

void frmGraph::setFinalDistanceEnabled(bool enabled)
{
    if (auto* main = toolkit::windowAs<toolkit::MainWindowPort>(QStringLiteral("Form1")))
        main->setFinalDistanceEnabled(enabled);
}

std::optional<QString> frmGraph::unitsRefusal(engine::Units units) const
{
    if (m_NumLines == 0 || units == m_units)
        return std::nullopt;
    // One scale and one pair of captions: inches and centimetres cannot share them.
    return units == engine::Units::Metric
               ? tr("The graph holds lines in imperial units; a metric line cannot join them.\n"
                    "Choose Clear Graph in the graph window to plot in metric units.")
               : tr("The graph holds lines in metric units; an imperial line cannot join them.\n"
                    "Choose Clear Graph in the graph window to plot in imperial units.");
}

void frmGraph::AddALine(const std::vector<double>& LineData, const QString& Name)
{
    AddALine(LineData, Name, engine::Units::Imperial);
}

void frmGraph::AddALine(const std::vector<double>& LineData, const QString& Name, engine::Units units,
                        const std::vector<double>& Drift)
{
    // The store has room for four; a fifth is refused as Add Plot refuses it.
    if (m_NumLines >= 4) {
        showMaximumMessage();
        return;
    }
    if (const std::optional<QString> refusal = unitsRefusal(units)) {
        toolkit::showMessage(this, *refusal, toolkit::MsgIcon::Information);
        return;
    }
    if (LineData.empty()) {
        toolkit::showMessage(this, tr("This line has no heights to draw."), toolkit::MsgIcon::Information);
        return;
    }
    if (m_NumLines > 0 && LineData.size() != m_LineValues[1].size()) {
        toolkit::showMessage(this,
                             tr("This line runs to another final distance than the lines on the graph.\n"
                                "Clear the graph to plot it."),
                             toolkit::MsgIcon::Information);
        return;
    }
    for (double v : LineData)
        if (!(std::abs(v) < MaxGraphHeight)) {
            toolkit::showMessage(this, tr("This line has heights that cannot be drawn."),
                                 toolkit::MsgIcon::Information);
            return;
        }

    if (m_NumLines == 0) {
        for (auto& line : m_LineValues)
            line.assign(LineData.size(), 0.0);
        m_LineValues[0].clear();
        for (auto& name : m_LineNames)
            name.clear();
        for (auto& drift : m_DriftValues)
            drift.clear();
        m_units = units;
        showUnits();
    }
    ++m_NumLines;
    m_LineValues[m_NumLines] = LineData;
    m_LineNames[m_NumLines] = Name;
    const bool driftDrawable =
        Drift.size() == LineData.size() &&
        std::all_of(Drift.begin(), Drift.end(), [](double v) { return std::abs(v) < MaxGraphHeight; });
    m_DriftValues[m_NumLines] = driftDrawable ? Drift : std::vector<double>{};
    DrawGraph();
}

namespace {

QString digitsOf(const QString& numberText)
{
    return numberText.trimmed();
}

} // namespace

void frmGraph::drawXNumbers()
{
    const GraphLayout& L = m_layout;
    m_xNumbersShown.clear();
    const QFont font = m_picXaxis->font();
    const QFontMetricsF metrics(font);
    const double width = m_picXaxis->width();
    double widest = 0;
    for (float x : L.xNumbers)
        widest = std::max(widest, metrics.horizontalAdvance(digitsOf(toolkit::PictureBox::numberText(x))));
    // At long distances a number at every step runs into the next: only every stride-th is
    // written, a blank's width or more apart, each at its own tick as designed.
    const double step = m_picXaxis->toPixels(L.dx, 0).x() - m_picXaxis->toPixels(0, 0).x();
    const int stride = numberStride(step, widest, 2 * metrics.horizontalAdvance(QLatin1Char(' ')));
    for (std::size_t i = 0; i < L.xNumbers.size(); ++i) {
        if ((i + 1) % static_cast<std::size_t>(stride) != 0)
            continue;
        const float x = L.xNumbers[i];
        const QString text = toolkit::PictureBox::numberText(x);
        const QString digits = digitsOf(text);
        const QPointF at = m_picXaxis->toPixels(x - L.xNumberShift, 55);
        const QRectF box(at.x() + metrics.horizontalAdvance(text.left(text.indexOf(digits))), at.y(),
                         metrics.horizontalAdvance(digits), metrics.height());
        // A number the strip's edge would cut is left out rather than shown in part; the first
        // stands whatever, as the one number of a very short graph.
        if (!m_xNumbersShown.isEmpty() && box.right() > width)
            continue;
        m_picXaxis->setTextPosition(x - L.xNumberShift, 55);
        m_picXaxis->printNumber(x);
        m_xNumbersShown.append({digits, box, font});
    }
}

void frmGraph::drawYNumbers()
{
    const GraphLayout& L = m_layout;
    m_yNumbersShown.clear();
    const double width = m_picYNums->width();
    const double edge = 1; // keeps the last digit off the strip's edge
    QStringList texts;
    for (float y : L.yTicks)
        texts << digitsOf(toolkit::PictureBox::numberText(y));
    auto widest = [&](const QFont& font) {
        const QFontMetricsF metrics(font);
        double w = 0;
        for (const QString& t : texts)
            w = std::max(w, metrics.horizontalAdvance(t));
        return w;
    };

    // As designed: from the text position 50, the font shrunk a quarter point at a time until the
    // widest fits, as long as it stays readable.
    QFont font = toolkit::designFont(QStringLiteral("MS Sans Serif"), 8.25);
    const double room = width * (W - 50) / W;
    auto widestFromDesign = [&](const QFont& f) {
        const QFontMetricsF metrics(f);
        double w = 0;
        for (float y : L.yTicks) {
            QString text = toolkit::PictureBox::numberText(y);
            while (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
            w = std::max(w, metrics.horizontalAdvance(text));
        }
        return w;
    };
    while (widestFromDesign(font) > room && font.pointSizeF() > 6.5)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    if (widestFromDesign(font) <= room) {
        m_picYNums->setFont(font);
        const QFontMetricsF metrics(font);
        for (int i = 0; i < texts.size(); ++i) {
            const float y = L.yTicks[std::size_t(i)];
            m_picYNums->setTextPosition(50, y);
            m_picYNums->printNumber(y);
            const QString text = toolkit::PictureBox::numberText(y);
            const QPointF at = m_picYNums->toPixels(50, y);
            m_yNumbersShown.append({texts[i],
                                    {at.x() + metrics.horizontalAdvance(text.left(text.indexOf(texts[i]))),
                                     at.y(), metrics.horizontalAdvance(texts[i]), metrics.height()},
                                    font});
        }
        return;
    }

    // Four digits and more do not fit there readably: the numbers stand right-aligned against the
    // strip's edge, in a narrower, then smaller face of the same font, until the widest fits
    // whole. Below 6 points and half width they would not be read, so that is as far as it goes.
    struct Face {
        double points;
        int stretch;
    };
    font = toolkit::designFont(QStringLiteral("MS Sans Serif"), 8.25);
    for (const Face face : {Face{8.25, 100}, Face{8.25, 87}, Face{8.25, 75}, Face{7.5, 75}, Face{7, 75},
                            Face{7, 62}, Face{6.5, 62}, Face{6, 62}, Face{6, 50}}) {
        font.setPointSizeF(face.points);
        font.setStretch(face.stretch);
        if (widest(font) <= width - edge)
            break;
    }
    m_picYNums->setFont(font);
    const QFontMetricsF metrics(font);
    for (int i = 0; i < texts.size(); ++i) {
        const float y = L.yTicks[std::size_t(i)];
        const double left = std::max(0.0, width - edge - metrics.horizontalAdvance(texts[i]));
        m_picYNums->setTextPosition(left * W / width, y);
        m_picYNums->print(texts[i]);
        m_yNumbersShown.append(
            {texts[i],
             {left, m_picYNums->toPixels(0, y).y(), metrics.horizontalAdvance(texts[i]), metrics.height()},
             font});
    }
}

void frmGraph::DrawGraph()
{
    // 1. Clear the strips and the graph; hide the legend.
    for (toolkit::PictureBox* box : {m_picXaxis, m_picYaxis, m_picGraph, m_picYNums})
        box->cls();
    hideLegend();

    std::vector<std::vector<double>> lines;
    for (int j = 1; j <= m_NumLines; ++j)
        lines.push_back(m_LineValues[j]);
    // The drift shares the inches axis: its range takes them in too.
    std::vector<int> drifts;
    if (m_driftShown)
        for (int j = 1; j <= m_NumLines; ++j)
            if (!m_DriftValues[j].empty()) {
                drifts.push_back(j);
                lines.push_back(m_DriftValues[j]);
            }
    m_layout = computeGraphLayout(lines);
    const GraphLayout& L = m_layout;
    if (!L.drawable)
        return;
    const double xRight = L.xScaleRight;

    // x strip: ticks, then numbers a fiftieth of the range left of their tick.
    m_picXaxis->setScale(0, 0, xRight, W);
    m_picXaxis->setForeColor(Qt::black);
    for (float x : L.xTicks) {
        m_picXaxis->setDrawWidth(1);
        m_picXaxis->line(x, 0, x, 50);
    }
    drawXNumbers();
    m_picXaxis->setDrawWidth(1);
    m_picYaxis->setDrawWidth(1);

    // y strips; the numbers' scale is 5 % larger so each stands level with its tick.
    m_picYaxis->setScale(0, L.top, W, L.bottom);
    m_picYNums->setScale(0, 1.05 * L.top, W, 1.05 * L.bottom);
    m_picYaxis->setForeColor(Qt::black);
    m_picYNums->setForeColor(Qt::black);
    for (float y : L.yTicks)
        m_picYaxis->line(W - 100, y, W, y);
    drawYNumbers();

    // Graph area: grid, zero line, then the lines in the order they came.
    m_picGraph->setScale(0, L.top, xRight, L.bottom);
    m_picGraph->setForeColor(paletteColor(11));
    m_picGraph->setDrawWidth(1);
    for (float x : L.xGrid)
        m_picGraph->line(x, L.bottom, x, L.top);
    for (float y : L.yGrid)
        m_picGraph->line(0, y, xRight, y);
    m_picGraph->setForeColor(paletteColor(3));
    m_picGraph->line(0, 0, xRight, 0);

    // With the drift entries the legend grows upwards, so its last row stays the design's last.
    const int entries = m_NumLines + static_cast<int>(drifts.size());
    const int firstRow = drifts.empty() ? 0 : std::min(0, legendRows - entries);
    for (int j = 1; j <= m_NumLines; ++j) {
        const QColor colour = paletteColor(j);
        m_picGraph->setForeColor(colour);
        if (!drifts.empty())
            placeLegendEntry(m_linLeg[j], m_labLinLeg[j], firstRow + j - 1);
        showLegendEntry(m_linLeg[j], m_labLinLeg[j], colour, m_LineNames[j]);

        const std::vector<double>& values = m_LineValues[j];
        m_picGraph->pset(0, static_cast<float>(values[0]));
        for (std::size_t k = 1; k < values.size(); ++k)
            m_picGraph->lineTo(static_cast<float>(5.0 * static_cast<double>(k)),
                               static_cast<float>(values[k]));
    }
    for (std::size_t i = 0; i < drifts.size(); ++i) {
        const int j = drifts[i];
        const QColor colour = paletteColor(j);
        m_picGraph->setForeColor(colour);
        placeLegendEntry(m_linDrift[j], m_labDrift[j], firstRow + m_NumLines + static_cast<int>(i));
        showLegendEntry(m_linDrift[j], m_labDrift[j], colour,
                        tr("Drift") + QStringLiteral("; ") + m_LineNames[j]);

        const std::vector<double>& values = m_DriftValues[j];
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(values.size()));
        for (std::size_t k = 0; k < values.size(); ++k)
            points.append({static_cast<float>(5.0 * static_cast<double>(k)), static_cast<float>(values[k])});
        m_picGraph->polyline(points, driftStyle);
    }
}

void frmGraph::showLegendEntry(toolkit::LineShape* line, QLabel* label, const QColor& colour,
                               const QString& name)
{
    line->setBorderColor(colour);
    line->show();
    label->setText(name);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    label->adjustSize();
    // A name longer than the graph is wide would lay its background over the lines.
    const int room = m_picGraph->drawingArea().right() - label->x();
    const QFontMetrics metrics(label->font());
    const bool cut = label->width() > room;
    if (cut) {
        const int frame = label->width() - metrics.horizontalAdvance(name);
        label->setText(metrics.elidedText(name, Qt::ElideRight, std::max(0, room - frame)));
        label->adjustSize();
    }
    label->setToolTip(cut ? toolkit::plainToolTip(name) : QString());
    label->show();
    label->raise();
}

void frmGraph::mnuFilePrint_Click()
{
    // The main window's dialog: the user sees where the graph goes, Cancel prints nothing, and a
    // file printed before is never written again unasked.
    if (!toolkit::printer().showSetupDialog(this))
        return;
    toolkit::BusyPointer hourglass;
    m_Picture2->setPicture(SnapFormClient(this));
    const bool captured = m_Picture2->picture() && !m_Picture2->picture()->image.isNull();
    if (!captured) {
        m_Picture2->setPicture(std::nullopt);
        toolkit::showMessage(this, tr("Korvane could not capture the graph window, so nothing was printed."),
                             toolkit::MsgIcon::Warning);
        return;
    }
    toolkit::Printer& printer = toolkit::printer();
    FitPictureToPage(printer, *m_Picture2->picture());
    printer.endDoc(); // tells the user itself when there is no printer or the print failed
    m_Picture2->setPicture(std::nullopt);
}

void frmGraph::mnuFileExit_Click()
{
    close();
    setFinalDistanceEnabled(true);
}

void frmGraph::mnuGraphAdd_Click()
{
    if (m_NumLines >= 4) {
        showMaximumMessage();
        return;
    }
    hide();
    toolkit::showWindow(toolkit::window(QStringLiteral("Form1")));
}

void frmGraph::mnuGraphDrift_Click(bool shown)
{
    m_driftShown = shown;
    toolkit::settings()->setValue(driftSetting, shown);
    m_mnuGraphDrift->setChecked(shown);
    placeAtScale(); // the legend back in its rows
    if (m_NumLines > 0)
        DrawGraph();
}

void frmGraph::mnuGraphClear_Click()
{
    hideLegend();
    for (toolkit::PictureBox* box : {m_picYaxis, m_picXaxis, m_picYNums, m_picGraph})
        box->cls();
    m_NumLines = 0;
    mnuFileExit_Click();
}

} // namespace graphing
