#include "sqlgridmodel.h"

#include "engine/read/numbers.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <utility>

namespace bulletdata {

namespace {

QSqlError missingFileError()
{
    return QSqlError(QString(),
                     QCoreApplication::translate("BulletDatabase", "the file is missing or cannot be opened"),
                     QSqlError::ConnectionError);
}

// What the user typed: blanks around it dropped, an empty cell is no value. The file's column
// types turn number texts into numbers and its checks refuse what is not one. A NUL, which the
// user cannot see, goes: the cell holds what the user saw, and SQLite's case-blind comparison
// would stop at it.
QVariant typedValue(const QVariant& value)
{
    const QString text = value.toString().remove(QChar(0)).trimmed();
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// A number field takes a text that reads as a number too large for a double as Inf, which
// reads back as 0: the user's figure would be lost without a word. The file reads number texts
// with "." whatever the user's locale, and so does this guard.
bool overflowsNumber(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return false;
    static const QRegularExpression literal(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    const QString text = value.toString().trimmed();
    // A literal the strict reading refuses is one beyond the doubles.
    return literal.match(text).hasMatch() &&
           !engine::strictNumber(text.toStdString(), engine::NumberFormat{".", ""});
}

bool isNumeric(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

QString cellTextOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::fromStdString(engine::generalText(value.toDouble()));
    default:
        return value.toString();
    }
}

SqlGridModel::SqlGridModel(const QString& table, const QString& keyField, const QStringList& fields,
                           QObject* parent)
    : QAbstractTableModel(parent), m_table(table), m_keyField(keyField), m_fields(fields), m_headers(fields)
{
}

bool SqlGridModel::select(const RowSource& source)
{
    beginResetModel();
    m_rows.clear();
    m_currentRow = -1;
    m_lastError = QSqlError();
    m_readFailed = false;

    // The keys alone, in order: a caliber of 100,000 bullets opens at once, and each row's fields
    // are read when it is shown. No statement stays open, so no lock is held between reads.
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(quoted(m_keyField), quoted(m_table));
    if (!source.where.isEmpty())
        sql += QStringLiteral(" WHERE ") + source.where;
    sql += QStringLiteral(" ORDER BY ");
    if (!source.orderBy.isEmpty())
        sql += source.orderBy + QStringLiteral(", ");
    sql += quoted(m_keyField);

    bool ok = false;
    QSqlDatabase db = connection();
    if (!db.isOpen()) {
        m_lastError = missingFileError();
    } else {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (q.prepare(sql)) {
            for (const QVariant& v : source.values)
                q.addBindValue(v);
            ok = q.exec();
        }
        if (ok) {
            while (q.next()) {
                Row row;
                row.key = q.value(0);
                m_rows.push_back(std::move(row));
            }
            ok = !q.lastError().isValid();
        }
        if (ok)
            readFieldTypes();
        if (!ok) {
            m_lastError = q.lastError();
            m_rows.clear();
        }
    }
    endResetModel();
    return ok;
}

const SqlGridModel::Row& SqlGridModel::loadedRow(int row) const
{
    if (!m_rows[static_cast<size_t>(row)].loaded)
        loadPage(row);
    return m_rows[static_cast<size_t>(row)];
}

SqlGridModel::Row& SqlGridModel::loadedRow(int row)
{
    std::as_const(*this).loadedRow(row);
    return m_rows[static_cast<size_t>(row)];
}

void SqlGridModel::loadPage(int row) const
{
    // The rows around the one asked for that are not read yet: one statement for a screenful.
    const int first = std::max(0, row - pageRows / 4);
    const int last = std::min(dataRowCount(), first + pageRows) - 1;
    QHash<qint64, int> wanted;
    QVariantList keys;
    for (int r = first; r <= last; ++r) {
        Row& data = m_rows[static_cast<size_t>(r)];
        if (!data.loaded && data.key.isValid()) {
            wanted.insert(data.key.toLongLong(), r);
            keys.append(data.key);
        }
        if (!data.loaded) {
            // Until read (or when gone from the file meanwhile, or unreadable): empty cells.
            data.loaded = true;
            data.values = QVariantList(m_fields.size());
            data.edited = QList<bool>(m_fields.size(), false);
        }
    }
    if (keys.isEmpty() || m_readFailed)
        return;
    QStringList columns{quoted(m_keyField)};
    for (const QString& f : m_fields)
        columns.append(quoted(f));
    QStringList marks(keys.size(), QStringLiteral("?"));
    QSqlDatabase db = connection();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool ok = db.isOpen() && q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 IN (%4)")
                                           .arg(columns.join(QLatin1String(", ")), quoted(m_table),
                                                quoted(m_keyField), marks.join(QLatin1String(", "))));
    if (ok) {
        for (const QVariant& k : keys)
            q.addBindValue(k);
        ok = q.exec();
    }
    while (ok && q.next()) {
        const int r = wanted.value(q.value(0).toLongLong(), -1);
        if (r < 0)
            continue;
        Row& data = m_rows[static_cast<size_t>(r)];
        for (int c = 0; c < m_fields.size(); ++c)
            data.values[c] = q.value(c + 1);
    }
    if (ok && !q.lastError().isValid())
        return;
    // Told once, after the paint that asked: a message box cannot open inside it.
    m_readFailed = true;
    const QSqlError error = db.isOpen() ? q.lastError() : missingFileError();
    auto* self = const_cast<SqlGridModel*>(this);
    QMetaObject::invokeMethod(
        self, [self, error] { emit self->readFailed(error); }, Qt::QueuedConnection);
}

void SqlGridModel::readFieldTypes()
{
    // Read once, while the file is free: asking again on every write would wait out a lock held
    // by another program twice, once here and once for the write.
    if (!m_numberFields.isEmpty())
        return;
    const QSqlRecord record = connection().record(m_table);
    if (record.isEmpty())
        return;
    for (const QString& field : m_fields) {
        const int type = record.field(field).metaType().id();
        m_numberFields.append(type == QMetaType::Double || type == QMetaType::Int ||
                              type == QMetaType::LongLong);
    }
}

void SqlGridModel::clearRows()
{
    beginResetModel();
    m_rows.clear();
    m_currentRow = -1;
    endResetModel();
}

void SqlGridModel::setReadOnly(bool readOnly)
{
    if (readOnly)
        setNewRowsAllowed(false);
    beginResetModel();
    m_readOnly = readOnly;
    endResetModel();
}

void SqlGridModel::setNewRowsAllowed(bool allowed)
{
    allowed = allowed && !m_readOnly;
    if (allowed == m_newRowsAllowed)
        return;
    const int line = dataRowCount();
    if (allowed) {
        beginInsertRows({}, line, line);
        m_newRowsAllowed = true;
        endInsertRows();
    } else {
        beginRemoveRows({}, line, line);
        m_newRowsAllowed = false;
        endRemoveRows();
    }
}

int SqlGridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return dataRowCount() + (m_newRowsAllowed ? 1 : 0);
}

int SqlGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_fields.size());
}

QVariant SqlGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= dataRowCount())
        return {};
    const QVariant& value = loadedRow(index.row()).values.value(index.column());
    switch (role) {
    case Qt::DisplayRole: {
        // Laying out a name of millions of characters would stall every paint.
        QString text = cellTextOf(value);
        if (text.size() > shownCharacters)
            text = text.left(shownCharacters) + QChar(0x2026);
        return text;
    }
    case Qt::EditRole:
        return cellTextOf(value);
    case Qt::TextAlignmentRole:
        return isNumeric(value) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool SqlGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() >= m_fields.size() || m_readOnly)
        return false;
    int r = index.row();
    const QVariant v = typedValue(value);
    if (isNewRowLine(r)) {
        if (!v.isValid())
            return true; // nothing typed: no row yet
        Row row;
        row.loaded = true;
        for (int c = 0; c < m_fields.size(); ++c) {
            row.values.append(QVariant());
            row.edited.append(false);
            row.defaulted.append(false);
        }
        if (m_defaults) {
            const QVariantMap defaults = m_defaults();
            for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
                const int c = m_fields.indexOf(it.key());
                if (c >= 0) {
                    row.values[c] = it.value();
                    row.edited[c] = true;
                    row.defaulted[c] = true;
                }
            }
        }
        row.dirty = true;
        // The typed line becomes a row in place; a fresh new-row line appears below it.
        beginInsertRows({}, r + 1, r + 1);
        m_rows.push_back(std::move(row));
        endInsertRows();
    } else if (r >= dataRowCount()) {
        return false;
    }
    Row& row = loadedRow(r);
    if (row.key.isValid() && !row.edited[index.column()] &&
        cellTextOf(row.values[index.column()]) == cellTextOf(v))
        return true; // unchanged
    row.values[index.column()] = v;
    row.edited[index.column()] = true;
    row.dirty = true;
    if (!row.defaulted.isEmpty())
        row.defaulted[index.column()] = false;
    rowChanged(r);
    return true;
}

Qt::ItemFlags SqlGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (m_readOnly)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant SqlGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
            return m_headers.at(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    // Record selectors: the new-row line, a row with unwritten edits, the current row.
    if (isNewRowLine(section))
        return QStringLiteral("*");
    if (isRowDirty(section))
        return QStringLiteral("\u270E");
    if (section == m_currentRow)
        return QStringLiteral("\u25B6");
    return QString();
}

void SqlGridModel::setHeaders(const QStringList& headers)
{
    m_headers = headers;
    emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(m_fields.size()) - 1);
}

bool SqlGridModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || m_readOnly)
        return false;
    for (int r = std::min(row + count, dataRowCount()) - 1; r >= row; --r) {
        Row& data = m_rows[static_cast<size_t>(r)];
        if (data.key.isValid()) {
            WriteTransaction write;
            if (!write.begun()) {
                refused(write.error());
                return false;
            }
            QSqlQuery q(connection());
            const bool prepared = q.prepare(
                QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoted(m_table), quoted(m_keyField)));
            q.addBindValue(data.key);
            if (!prepared || !q.exec()) {
                refused(q.lastError());
                return false;
            }
            if (!write.commit()) {
                refused(write.error());
                return false;
            }
        }
        beginRemoveRows({}, r, r);
        m_rows.erase(m_rows.begin() + r);
        if (m_currentRow >= r)
            m_currentRow = -1;
        endRemoveRows();
    }
    return true;
}

QString SqlGridModel::cellText(int row, int column) const
{
    if (row < 0 || row >= dataRowCount() || column < 0 || column >= m_fields.size())
        return {};
    return cellTextOf(loadedRow(row).values[column]);
}

QString SqlGridModel::cellText(int row, const QString& field) const
{
    return cellText(row, fieldColumn(field));
}

QVariant SqlGridModel::rowKey(int row) const
{
    if (row < 0 || row >= dataRowCount())
        return {};
    return m_rows[static_cast<size_t>(row)].key;
}

bool SqlGridModel::isRowDirty(int row) const
{
    return row >= 0 && row < dataRowCount() && m_rows[static_cast<size_t>(row)].dirty;
}

bool SqlGridModel::hasUnwrittenRows() const
{
    for (const Row& row : m_rows)
        if (row.dirty)
            return true;
    return false;
}

bool SqlGridModel::insertRow(Row& row, bool allFields)
{
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (int c = 0; c < m_fields.size(); ++c) {
        if (!allFields && !row.edited[c])
            continue;
        names.append(quoted(m_fields[c]));
        marks.append(QStringLiteral("?"));
        values.append(row.values[c]);
    }
    QSqlQuery q(connection());
    const bool prepared = q.prepare(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(quoted(m_table), names.join(QLatin1String(", ")), marks.join(QLatin1String(", "))));
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!prepared || !q.exec()) {
        refused(q.lastError());
        return false;
    }
    row.key = q.lastInsertId();
    return true;
}

bool SqlGridModel::submitRow(int r)
{
    if (!isRowDirty(r))
        return true;
    Row& row = m_rows[static_cast<size_t>(r)];
    bool typed = false;
    for (int c = 0; c < m_fields.size(); ++c)
        typed = typed || (row.values[c].isValid() && !row.defaulted.value(c));
    if (!row.key.isValid() && !typed) {
        // A new row whose typing was all erased again: nothing to keep.
        beginRemoveRows({}, r, r);
        m_rows.erase(m_rows.begin() + r);
        endRemoveRows();
        return true;
    }
    if (!connection().isOpen()) {
        refused(missingFileError());
        return false;
    }
    readFieldTypes();
    for (int c = 0; c < m_fields.size(); ++c) {
        if (row.edited[c] && m_numberFields.value(c) && overflowsNumber(row.values[c])) {
            // Refused as the file refuses a number out of range.
            refused(QSqlError(QString(), QStringLiteral("number out of range"), QSqlError::StatementError,
                              QStringLiteral("19")));
            return false;
        }
    }
    // The key a new row gets is kept only once the row is committed.
    const QVariant keyBefore = row.key;
    auto undo = [&] {
        row.key = keyBefore;
        return false;
    };
    WriteTransaction write;
    if (!write.begun()) {
        refused(write.error());
        return false;
    }
    if (!row.key.isValid()) {
        if (!insertRow(row, false))
            return undo();
    } else {
        QStringList sets;
        QVariantList values;
        for (int c = 0; c < m_fields.size(); ++c) {
            if (row.edited[c]) {
                sets.append(quoted(m_fields[c]) + QStringLiteral(" = ?"));
                values.append(row.values[c]);
            }
        }
        if (!sets.isEmpty()) {
            QSqlQuery q(connection());
            const bool prepared =
                q.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                              .arg(quoted(m_table), sets.join(QLatin1String(", ")), quoted(m_keyField)));
            for (const QVariant& v : values)
                q.addBindValue(v);
            q.addBindValue(row.key);
            if (!prepared || !q.exec()) {
                refused(q.lastError());
                return false;
            }
            // Deleted meanwhile by another copy of the program: the user's row is stored again.
            if (q.numRowsAffected() == 0 && !insertRow(row, true))
                return undo();
        }
    }
    if (!write.commit()) {
        refused(write.error());
        return undo();
    }
    for (int c = 0; c < m_fields.size(); ++c)
        row.edited[c] = false;
    row.dirty = false;
    row.defaulted.clear();
    readRow(row);
    m_lastError = QSqlError();
    rowChanged(r);
    return true;
}

bool SqlGridModel::submitAll()
{
    for (int r = 0; r < dataRowCount(); ++r) {
        if (!submitRow(r))
            return false;
    }
    return true;
}

void SqlGridModel::setCurrentRow(int row)
{
    const int old = m_currentRow;
    m_currentRow = row;
    if (old >= 0 && old < rowCount())
        emit headerDataChanged(Qt::Vertical, old, old);
    if (row >= 0 && row < rowCount())
        emit headerDataChanged(Qt::Vertical, row, row);
}

bool SqlGridModel::readRow(Row& row)
{
    // The stored values, as the file's column types made them ("2820" typed is 2820 stored).
    QStringList columns;
    for (const QString& f : m_fields)
        columns.append(quoted(f));
    QSqlQuery q(connection());
    q.setForwardOnly(true);
    const bool prepared =
        q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                      .arg(columns.join(QLatin1String(", ")), quoted(m_table), quoted(m_keyField)));
    q.addBindValue(row.key);
    if (!prepared || !q.exec() || !q.next())
        return false;
    for (int c = 0; c < m_fields.size(); ++c)
        row.values[c] = q.value(c);
    return true;
}

void SqlGridModel::refused(const QSqlError& error)
{
    m_lastError = error;
    writeWasRefused(error);
    emit writeRefused(error);
}

void SqlGridModel::rowChanged(int r)
{
    emit dataChanged(index(r, 0), index(r, static_cast<int>(m_fields.size()) - 1));
    emit headerDataChanged(Qt::Vertical, r, r);
}

} // namespace bulletdata
