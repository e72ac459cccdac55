#include "export.h"
#include "gridmodel.h"

#include "engine/output/csv.h"
#include "toolkit/filedialog.h"
#include "toolkit/messagebox.h"
#include "toolkit/program.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>

namespace trajectorywindow {

namespace {

QString formText(const char* text)
{
    return QCoreApplication::translate("Form1", text);
}

QString csvField(const QString& text)
{
    return QString::fromStdString(engine::csvField(text.toStdString()));
}

QString csvHeader(const QString& heading)
{
    return QString::fromStdString(engine::csvHeader(heading.toStdString()));
}

} // namespace

QByteArray tableCsv(const std::vector<LabelledInput>& inputs, const QAbstractItemModel& grid)
{
    const QLatin1String lineEnd(engine::CsvLineEnd.data(), qsizetype(engine::CsvLineEnd.size()));
    const auto oneLine = [](QString text) {
        text.replace(QLatin1String("\r\n"), QLatin1String(" "));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return text;
    };
    QString out;
    for (const LabelledInput& in : inputs) {
        out += csvField(csvHeader(in.fileLabel.isEmpty() ? in.label : in.fileLabel));
        if (!in.text.isNull())
            out += QLatin1Char(',') + csvField(oneLine(in.fileText.isEmpty() ? in.text : in.fileText));
        out += lineEnd;
    }
    // An empty row parts the inputs from the grid, as a spreadsheet shows them.
    if (!inputs.empty())
        out += lineEnd;
    const int columns = grid.columnCount();
    for (int c = 0; c < columns; ++c) {
        const QVariant header = grid.headerData(c, Qt::Horizontal, FileTextRole);
        out +=
            (c ? QLatin1String(",") : QLatin1String()) +
            csvField(csvHeader((header.isValid() ? header : grid.headerData(c, Qt::Horizontal)).toString()));
    }
    out += lineEnd;
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < columns; ++c)
            out += (c ? QLatin1String(",") : QLatin1String()) + csvField(grid.index(r, c).data().toString());
        out += lineEnd;
    }
    return out.toUtf8();
}

const ExportSpec csvExport = {QT_TRANSLATE_NOOP("Form1", "Export Table as CSV"),
                              QT_TRANSLATE_NOOP("Form1", "trajectory"), "csv",
                              QT_TRANSLATE_NOOP("Form1", "CSV files (*.csv);;All files (*)")};
const ExportSpec cardExport = {QT_TRANSLATE_NOOP("Form1", "Export Range Card as PDF"),
                               QT_TRANSLATE_NOOP("Form1", "range card"), "pdf",
                               QT_TRANSLATE_NOOP("Form1", "PDF files (*.pdf);;All files (*)")};
const ExportSpec cardCsvExport = {QT_TRANSLATE_NOOP("Form1", "Export Range Card as CSV"),
                                  QT_TRANSLATE_NOOP("Form1", "range card"), "csv",
                                  QT_TRANSLATE_NOOP("Form1", "CSV files (*.csv);;All files (*)")};
const ExportSpec cardJsonExport = {QT_TRANSLATE_NOOP("Form1", "Export Range Card as JSON"),
                                   QT_TRANSLATE_NOOP("Form1", "range card"), "json",
                                   QT_TRANSLATE_NOOP("Form1", "JSON files (*.json);;All files (*)")};

void saveExport(QWidget* parent, const ExportSpec& kind, const QString& bulletName, const FileWriter& write)
{
    const QString what = formText(kind.what);
    const QString suffix = QString::fromLatin1(kind.suffix);
    const QString base = bulletName.trimmed().isEmpty() ? what : bulletName + QLatin1Char(' ') + what;
    const std::optional<QString> path = toolkit::askSaveFileName(
        parent, formText(kind.caption), toolkit::safeFileName(base, what) + QLatin1Char('.') + suffix,
        formText(kind.filter), suffix);
    if (!path)
        return;
    QString why;
    bool written = false;
    {
        toolkit::BusyPointer busy;
        written = write(*path, &why);
    }
    if (!written)
        toolkit::showMessage(
            parent,
            formText(QT_TRANSLATE_NOOP("Form1", "Korvane could not write the file\n%1\n%2\n\n"
                                                "Nothing was saved. Choose another folder or file name."))
                .arg(QDir::toNativeSeparators(*path), why),
            toolkit::MsgIcon::Warning);
}

} // namespace trajectorywindow
