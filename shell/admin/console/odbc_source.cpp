/*
 * Opens a database through Qt's ODBC driver and copies the result of a command into a MemTable.
 * The object owns one named Qt connection from constructor to destructor. Column types are reduced
 * to the table's few field types, and each cell is converted to match its column.
 */
#include "shell/admin/console/odbc_source.h"

#include "platform/dataset/mem_table.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace zumis {
namespace {

// Qt keeps connections by name and replaces one that is added again under the same name, so two
// OdbcSource objects must not live at once.
const QString connectionName = "console";

FieldType typeOf(const QSqlField& column) {
    switch (column.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return FieldType::Integer;
    case QMetaType::Double:
        return FieldType::Real;
    case QMetaType::QDate:
        return FieldType::Date;
    case QMetaType::QDateTime:
        return FieldType::DateTime;
    case QMetaType::QTime:
        return FieldType::Time;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    default:
        // Whatever has no case above is read as text.
        return FieldType::Text;
    }
}

Value valueOf(const QVariant& cell, FieldType type) {
    // A database null becomes an empty Value, not 0 or an empty text.
    if (cell.isNull())
        return {};
    switch (type) {
    case FieldType::Integer:
        return cell.toLongLong();
    case FieldType::Real:
        return cell.toDouble();
    case FieldType::Date:
    case FieldType::DateTime:
        return cell.toDateTime();
    case FieldType::Time:
        return cell.toTime();
    case FieldType::Blob:
        return cell.toByteArray();
    default:
        return cell.toString();
    }
}

} // namespace

OdbcSource::OdbcSource(const QString& connectionString)
    : database_(QSqlDatabase::addDatabase("QODBC", connectionName)) {
    // Qt takes a text that names no driver or server for the name of a data source, and puts "DSN=" before
    // it.
    database_.setDatabaseName(connectionString.startsWith("DSN=", Qt::CaseInsensitive) &&
                                      !connectionString.contains("DRIVER=", Qt::CaseInsensitive) &&
                                      !connectionString.contains("SERVER=", Qt::CaseInsensitive)
                                  ? connectionString.mid(4)
                                  : connectionString);
    if (database_.open())
        return;
    // Read before release(), which lets go of the connection that holds the error. release() is
    // called by hand because a constructor that throws gets no destructor call.
    const QString failure = database_.lastError().text();
    release();
    throw Error(failure);
}

OdbcSource::~OdbcSource() {
    release();
}

void OdbcSource::release() {
    // The handle is emptied first, since Qt warns that a connection is still in use if it is
    // removed while a QSqlDatabase refers to it.
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
}

void OdbcSource::read(const QString& command, MemTable& table) {
    QSqlQuery query(database_);
    // Has to be set before exec(). The rows are read once from top to bottom, so the driver need
    // not keep them for going back.
    query.setForwardOnly(true);
    if (!query.exec(command))
        throw Error(query.lastError().text());

    std::vector<MemTable::Definition> columns;
    const QSqlRecord described = query.record();
    for (int i = 0; i < described.count(); ++i)
        columns.push_back({described.fieldName(i), typeOf(described.field(i))});
    std::vector<Values> rows;
    // A command that returns no rows skips the loop and leaves the table without columns or rows.
    while (query.isSelect() && query.next()) {
        Values& row = rows.emplace_back();
        for (int i = 0; i < std::ssize(columns); ++i)
            row.push_back(valueOf(query.value(i), columns[i].type));
    }
    // next() is false both at the end and on a failure; only the error tells them apart, and
    // without this test a broken read would pass for a short result.
    if (query.lastError().isValid())
        throw Error(query.lastError().text());
    // The table is touched only now, when all rows are in hand.
    table.clearFields();
    table.define(columns).setRows(std::move(rows));
}

} // namespace zumis
