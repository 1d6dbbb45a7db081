/*
 * Tests DatasetTableModel, which shows a database dataset as a Qt table. Each field is a column
 * and each record a row, and the model follows the dataset's opening, closing, editing, inserting,
 * deleting and cursor moves through the model's signals. DatasetCursorLink keeps a view's current
 * index and the dataset cursor in step and sends refused moves to an ErrorHandler. The cases use
 * an in-memory SQLite database reached through db::Database, or a Query holding its own declared
 * fields, and QAbstractItemModelTester checks each model against Qt's rules. displayValue and
 * editValue are checked on their own, value by value.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTableView>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/ui/DatasetCursorLink.h"
#include "platform/ui/DatasetTableModel.h"
#include "platform/ui/DatasetValues.h"
#include "platform/ui/EAbort.h"
#include "platform/ui/testing/TestApplication.h"

namespace zentro::ui {
namespace {

// Lets unique_ptr close the SQLite handle. sqlite3_close_v2 waits for any statements still open
// before it really closes.
struct SqliteCloser {
    void operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }
};

// sqlite3_exec may run several statements separated by semicolons. Its error text is copied before
// sqlite3_free and then thrown; when there is no text, the message is "?".
void run(sqlite3* handle, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(handle, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

class RecordingHandler : public ErrorHandler {
  public:
    void handleError(const std::exception& error) override { messages.emplace_back(error.what()); }
    std::vector<std::string> messages;
};

// Reads the display role as a string, so a null cell reads as an empty string.
QString cell(const QAbstractItemModel& model, int row, int column) {
    return model.data(model.index(row, column)).toString();
}

// A schedule-like table read through the database layer.
class DatabaseModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::testApplication();
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
        host.reset(raw);
        // Célia's QTD is null so that a null cell can be checked.
        run(raw,
            "create table LOTE (ID integer primary key, PECUARISTA varchar2(40), QTD number);"
            "insert into LOTE values (1, 'Ana', 10);"
            "insert into LOTE values (2, 'Bento', 20);"
            "insert into LOTE values (3, 'Célia', null);");
        database.adoptHandle(raw);
        query.setSql({"select ID, PECUARISTA, QTD", "  from LOTE", " order by ID"});
    }

    // host is declared first, so it is destroyed last, after query and database.
    std::unique_ptr<sqlite3, SqliteCloser> host;
    db::Database database;
    db::Query query{database};
};

// Columns and rows exist only once the query is open. Field names match regardless of case, so a
// title set for "pecuarista" shows on PECUARISTA and "Qtd" finds column 2. The vertical header
// numbers rows from 1, so section 2 reads 3. A null cell's data is an invalid QVariant, and cells
// are not editable.
TEST_F(DatabaseModelTest, ColumnsAreFieldsRowsAreRecordsWithTitles) {
    DatasetTableModel model(query);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);

    model.setTitle("pecuarista", "Pecuarista");
    query.open();
    ASSERT_EQ(model.columnCount(), 3);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.fieldName(1), "PECUARISTA");
    EXPECT_EQ(model.column("Qtd"), 2);
    EXPECT_EQ(model.column("NADA"), -1);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "ID");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Pecuarista");
    EXPECT_EQ(model.headerData(2, Qt::Vertical).toInt(), 3);
    EXPECT_EQ(cell(model, 2, 1), "Célia");
    EXPECT_EQ(model.data(model.index(1, 2)).toLongLong(), 20);
    EXPECT_FALSE(model.data(model.index(2, 2)).isValid());
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
}

// Closing empties the model and reopening refills it, two resets in all. The rows changed in
// between appear: ID 1 is deleted and 4 is added, so by ID they read Bento, Célia, Dario. A title
// set while the query was open survives both.
TEST_F(DatabaseModelTest, ReopenRefreshesRowsAndKeepsTitles) {
    query.open();
    DatasetTableModel model(query);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 3);
    model.setTitle("QTD", "Quantidade");

    run(host.get(), "insert into LOTE values (4, 'Dario', 40); delete from LOTE where ID = 1;");
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    query.close();
    EXPECT_EQ(model.rowCount(), 0);
    query.open();
    EXPECT_EQ(resets.count(), 2);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(cell(model, 0, 1), "Bento");
    EXPECT_EQ(cell(model, 2, 1), "Dario");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Quantidade");
}

// currentRow counts from 0 while recNo counts from 1, so row 2 is record 3. Moving to row 7 of
// three throws DatabaseError and leaves the current row unchanged.
TEST_F(DatabaseModelTest, CurrentRowFollowsTheCursorBothWays) {
    query.open();
    DatasetTableModel model(query);
    QSignalSpy moves(&model, &DatasetTableModel::currentRowChanged);
    EXPECT_EQ(model.currentRow(), 0);
    query.next();
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves.takeFirst().at(0).toInt(), 1);
    model.setCurrentRow(2);
    EXPECT_EQ(query.recNo(), 3);
    EXPECT_EQ(query.field("PECUARISTA").asText(), "Célia");
    EXPECT_THROW(model.setCurrentRow(7), db::DatabaseError);
    EXPECT_EQ(model.currentRow(), 2);
}

// Editing goes through an in-memory table, which needs no update statements.
class MemoryModelTest : public ::testing::Test {
  protected:
    // The fields are declared on a Query with no database. It is filled with A/1 and B/2 before
    // the model is built over it.
    void SetUp() override {
        testing::testApplication();
        table.declareField("CAMPO", db::FieldType::Text, 30);
        table.declareField("VALOR", db::FieldType::Integer);
        table.open();
        for (const auto& [name, value] : {std::pair{"A", 1}, {"B", 2}}) {
            table.append();
            table.field("CAMPO").setValue(name);
            table.field("VALOR").setValue(value);
            table.post();
        }
        model = std::make_unique<DatasetTableModel>(table);
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    db::Query table;
    std::unique_ptr<DatasetTableModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// A pending edit shows in the model before it is posted. Cancelling brings back "A" and signals a
// change on row 0.
TEST_F(MemoryModelTest, RowBeingEditedShowsItsPendingValuesUntilCancelled) {
    table.first();
    QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
    table.edit();
    table.field("CAMPO").setValue("Z");
    EXPECT_EQ(cell(*model, 0, 0), "Z");
    EXPECT_GE(changes.count(), 1);
    table.cancel();
    EXPECT_EQ(cell(*model, 0, 0), "A");
    EXPECT_EQ(changes.last().at(0).toModelIndex().row(), 0);

    table.edit();
    table.field("VALOR").setValue(9);
    table.post();
    EXPECT_EQ(model->data(model->index(0, 1)).toInt(), 9);
}

// Inserting while on the first record places the new one before it. The row count stays at 2 until
// the post, and rowsInserted then reports row 0. setRecNo(2) counts from 1, so deleting there
// removes model row 1, "A", and leaves "novo" and "B".
TEST_F(MemoryModelTest, InsertedRowAppearsWhenPostedAndDeletedRowGoes) {
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
    table.first();
    table.insert();
    table.field("CAMPO").setValue("novo");
    EXPECT_EQ(model->rowCount(), 2);
    table.post();
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.first().at(1).toInt(), 0);
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(cell(*model, 0, 0), "novo");
    EXPECT_EQ(cell(*model, 1, 0), "A");

    table.setRecNo(2);
    table.deleteRecord();
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.first().at(1).toInt(), 1);
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(cell(*model, 1, 0), "B");
}

// Cursor moves set the view's current row, and a click-style move of the view sets the cursor:
// view row 1 becomes recNo 2. Reopening the table empty leaves nothing to select and reports
// nothing.
TEST_F(MemoryModelTest, ViewAndCursorStayInStep) {
    QTableView view;
    view.setModel(model.get());
    RecordingHandler errors;
    new DatasetCursorLink(view.selectionModel(), model.get(), errors);

    table.last();
    EXPECT_EQ(view.currentIndex().row(), 1);
    table.first();
    EXPECT_EQ(view.currentIndex().row(), 0);

    view.setCurrentIndex(model->index(1, 1));
    EXPECT_EQ(table.recNo(), 2);
    EXPECT_EQ(table.field("CAMPO").asText(), "B");
    EXPECT_TRUE(errors.messages.empty());

    table.close();
    table.open();  // reopened empty: nothing to select, nothing fails
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_TRUE(errors.messages.empty());
}

// The pending edit leaves CAMPO empty, so moving the view to another row runs beforePost, which
// throws. The error is reported once, the cursor stays on record 1 and the view returns to row 0.
TEST_F(MemoryModelTest, AMoveTheDatasetRefusesReturnsTheViewAndReportsOnce) {
    QTableView view;
    view.setModel(model.get());
    RecordingHandler errors;
    new DatasetCursorLink(view.selectionModel(), model.get(), errors);
    table.events().beforePost = [](db::DataSet& dataSet) {
        if (dataSet.field("CAMPO").asText().empty()) {
            throw std::runtime_error("Informe o campo");
        }
    };
    table.first();
    table.edit();
    table.field("CAMPO").setValue("");

    view.setCurrentIndex(model->index(1, 0));
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages.front(), "Informe o campo");
    EXPECT_EQ(table.recNo(), 1);
    EXPECT_EQ(view.currentIndex().row(), 0);

    // A quiet refusal moves the view back without a message.
    table.events().beforePost = [](db::DataSet&) { silentAbort(); };
    view.setCurrentIndex(model->index(1, 0));
    EXPECT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(view.currentIndex().row(), 0);
}

// The view's selection model belongs to other, not to model, so the constructor throws
// invalid_argument.
TEST(DatasetCursorLink, RefusesASelectionOverAnotherModel) {
    testing::testApplication();
    db::Query table;
    DatasetTableModel model(table);
    QTableView view;
    DatasetTableModel other(table);
    view.setModel(&other);
    RecordingHandler errors;
    EXPECT_THROW(DatasetCursorLink(view.selectionModel(), &model, errors), std::invalid_argument);
}

// Null is invalid in both roles and integers come as qlonglong. Dates display as dd/MM/yyyy, and a
// date alone edits as a QDateTime at midnight. Binary shows nothing on display but edits as its
// bytes.
TEST(DatasetValues, CellsShowValuesAsTheSuiteWritesThem) {
    struct Case {
        const char* name;
        db::Value value;
        QVariant display;
        QVariant edit;
    };
    const std::vector<Case> cases = {
        {"null", db::Value(), QVariant(), QVariant()},
        {"integer", db::Value(42), QVariant::fromValue<qlonglong>(42),
         QVariant::fromValue<qlonglong>(42)},
        {"float", db::Value(10.5), QVariant(10.5), QVariant(10.5)},
        {"text", db::Value("Fazenda São José"), QVariant(QString("Fazenda São José")),
         QVariant(QString("Fazenda São José"))},
        {"date", db::Value(db::DateTime::date(2024, 3, 5)), QVariant(QString("05/03/2024")),
         QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0)))},
        {"date-time", db::Value(db::DateTime{2024, 3, 5, 14, 30, 5}),
         QVariant(QString("05/03/2024 14:30:05")),
         QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 5)))},
        {"binary", db::Value(db::Bytes{1, 2}), QVariant(), QVariant(QByteArray("\x01\x02", 2))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(displayValue(c.value), c.display);
        EXPECT_EQ(editValue(c.value), c.edit);
    }
}

}  // namespace
}  // namespace zentro::ui
