#pragma once
// The table leaving the program as files: the grid as CSV, and the asking and writing of any
// exported file, through toolkit::writeWholeFile, so that a failed write never leaves half a file
// in the user's place and a planted link or pipe is refused.
#include "toolkit/safefile.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class QAbstractItemModel;
class QWidget;

namespace trajectorywindow {

// One input as the window showed it when the table was computed, and as files write it: the CSV
// stays English whatever language the window speaks.
struct LabelledInput {
    QString label;          // "Muzzle Velocity, ft/s"
    QString text;           // "2700"
    QString fileLabel = {}; // empty: the label
    QString fileText = {};  // empty: the text
};

// RFC 4180 CSV, UTF-8, CRLF line ends: first one row per input, label and text as files write them
// (an input without a text, the title, is a row of one field; line breaks in a text become blanks),
// then an empty row, then the model's horizontal headers (FileTextRole where it answers) and every
// cell, as the grid shows them. Fields follow
// engine::csvField: numbers bare, texts quoted, none a formula.
QByteArray tableCsv(const std::vector<LabelledInput>& inputs, const QAbstractItemModel& grid);

using toolkit::writeWholeFile;

// What an export asks for: the save dialog's caption, the file name's last words ("trajectory",
// "range card"), its suffix and the dialog's filter; the texts are marked in Form1's context.
struct ExportSpec {
    const char* caption;
    const char* what;
    const char* suffix;
    const char* filter;
};
extern const ExportSpec csvExport;
extern const ExportSpec cardExport;
extern const ExportSpec cardCsvExport;
extern const ExportSpec cardJsonExport;

// Writes the chosen file; false, with the reason in `why`, when it could not.
using FileWriter = std::function<bool(const QString& path, QString* why)>;

// Asks where to save, named after the bullet, and writes there; a failed write says why in a
// message, Cancel does nothing.
void saveExport(QWidget* parent, const ExportSpec& kind, const QString& bulletName, const FileWriter& write);

} // namespace trajectorywindow
