#pragma once
// The range card as a PDF to carry: the bullet, the date and the inputs it was computed from, then
// the card with each row's velocity, in one font family. On a full page (A4, Letter) the card is
// in large type and the trajectory table follows; a pocket card (4 x 6 in, A6) holds the card
// alone, in small type, with only the angles of the turret's own unit, and says what it left out.
#include "export.h"
#include "report.h"

#include "engine/output/rangecard.h"
#include "engine/read/units.h"

#include <QDateTime>
#include <QPageSize>
#include <QString>

#include <vector>

namespace trajectorywindow {

struct RangeCardDocument {
    QString bulletName; // may be empty
    QString clickText;  // "1/4 MOA"
    engine::AngleUnit clickUnit = engine::AngleUnit::MOA;
    QDateTime computedAt;              // when the table was computed; invalid: not shown
    std::vector<LabelledInput> inputs; // what the table was computed from, as the window showed it
    QString rowsText;                  // how the card's rows were chosen; empty: not shown
    std::vector<ReportLine> report;    // reportLines() of the computed table; full pages only
    std::size_t reportHeadingLines = ReportHeadingLines; // reportHeadingLines() of that table
    std::vector<engine::RangeCardCells> card;
    // The columns after the nine (wind brackets, the lead): headers, each row's texts, and what
    // they assume, a line each under the card.
    std::vector<QString> extraHeaders;
    std::vector<std::vector<QString>> extra;
    std::vector<QString> assumptions;
    std::vector<QString> velocity;                 // ft/s or m/s, one per card row; missing ones print empty
    engine::Units units = engine::Units::Imperial; // of the card's cells and headers
    QPageSize pageSize{QPageSize::A4};
};

// Letter where the user's locale measures in inches, A4 elsewhere.
QPageSize localPageSize();

// Whether a page is a pocket card's (smaller than A5) rather than a sheet's.
bool isPocketPage(const QPageSize& page);

// Writes the document into `path` in one piece. False, with the reason in `why`, when the file
// could not be written. `pages`, when given, receives the number of pages written.
bool writeRangeCardPdf(const QString& path, const RangeCardDocument& document, QString* why,
                       int* pages = nullptr);

} // namespace trajectorywindow
