/*
 * Exercises a Query made with no database as a standalone in-memory table. The fixture declares
 * five fields and opens the table. Each test then drives rows through append, insert, edit, post,
 * cancel and delete, checking the dataset state, field conversion and cutting, event order and
 * change notifications. Field declarations are only accepted while the table is closed, and close
 * discards every row.
 */
#include <gtest/gtest.h>

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

namespace zentro::db {
namespace {

// The filter criteria table: an in-memory dataset of five sized text fields.
class MemoryDataSetTest : public ::testing::Test {
  protected:
    // Declaring is refused once the table is open, as the last test shows, so all five
    // declarations come before open. The third argument is the text size; QTD takes none.
    void SetUp() override {
        table.declareField("CONECTOR", FieldType::Text, 2);
        table.declareField("CAMPO", FieldType::Text, 30);
        table.declareField("OPERADOR", FieldType::Text, 15);
        table.declareField("VALOR1", FieldType::Text, 40);
        table.declareField("QTD", FieldType::Integer);
        table.open();
    }
    // Sets only CAMPO and QTD, then posts, so each call leaves the table in Browse on the new last
    // row.
    void addRow(const char* campo, int qtd) {
        table.append();
        table.field("CAMPO").setValue(Value(campo));
        table.field("QTD").setValue(Value(qtd));
        table.post();
    }
    // Reads column index 1, which is CAMPO by declaration order, from every row through valueAt,
    // whatever the current record.
    std::vector<std::string> campos() {
        std::vector<std::string> out;
        for (int r = 0; r < table.recordCount(); ++r) {
            out.push_back(table.valueAt(r, 1).asText());
        }
        return out;
    }

    // Built with no database, so exec on it throws, as the first test checks.
    Query table;
};

TEST_F(MemoryDataSetTest, StartsEmptyWithTheDeclaredFields) {
    EXPECT_TRUE(table.active());
    EXPECT_TRUE(table.isEmpty());
    EXPECT_EQ(table.fieldNames(),
              (std::vector<std::string>{"CONECTOR", "CAMPO", "OPERADOR", "VALOR1", "QTD"}));
    // Field lookup ignores case: "campo" finds CAMPO, whose declared size is 30.
    EXPECT_EQ(table.field("campo").size(), 30);
    EXPECT_THROW(table.exec(), DatabaseError);
}

TEST_F(MemoryDataSetTest, AppendInsertEditDeleteMoveThroughTheStates) {
    addRow("A", 1);
    addRow("C", 3);
    EXPECT_EQ(table.state(), DataSet::State::Browse);
    // first then next lands on C, the second row, so the insert below puts the new row between A
    // and C.
    table.first();
    table.next();
    table.insert();  // before the current row
    EXPECT_EQ(table.state(), DataSet::State::Insert);
    EXPECT_TRUE(table.field("CAMPO").isNull());
    table.field("CAMPO").setValue(Value("B"));
    table.post();
    EXPECT_EQ(campos(), (std::vector<std::string>{"A", "B", "C"}));
    // recNo counts from 1: B sits at index 1, so recNo answers 2.
    EXPECT_EQ(table.recNo(), 2);

    table.edit();
    EXPECT_EQ(table.state(), DataSet::State::Edit);
    table.field("CAMPO").setValue(Value("b"));
    EXPECT_EQ(table.field("CAMPO").asText(), "b");
    // While the edit is pending, oldValue keeps the posted value, and cancel brings it back.
    EXPECT_EQ(table.field("CAMPO").oldValue(), Value("B"));
    table.cancel();
    EXPECT_EQ(table.field("CAMPO").asText(), "B");

    table.deleteRecord();
    EXPECT_EQ(campos(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(table.field("CAMPO").asText(), "C") << "the next row becomes current";
    table.deleteRecord();
    EXPECT_EQ(table.field("CAMPO").asText(), "A") << "after the last row, the one before";
    EXPECT_FALSE(table.updatesPending()) << "an in-memory table keeps no cache";
}

TEST_F(MemoryDataSetTest, FieldsConvertAndCutToTheirSize) {
    table.append();
    // CONECTOR has size 2, so "OUX" is cut to "OU". QTD is an integer, so the text "12" is
    // converted to 12.
    table.field("CONECTOR").setValue(Value("OUX"));
    table.field("QTD").setValue(Value("12"));
    table.field("VALOR1").setValue(Value(std::string(45, 'x')));
    // The size 15 counts characters, not bytes: the cut keeps the two-byte é whole and ends on the
    // space after "ou".
    table.field("OPERADOR").setValue(Value("é maior que ou igual"));
    table.post();
    EXPECT_EQ(table.field("CONECTOR").asText(), "OU");
    EXPECT_EQ(table.field("QTD").value(), Value(12));
    EXPECT_EQ(table.field("VALOR1").asText().size(), 40u);
    EXPECT_EQ(table.field("OPERADOR").asText(), "é maior que ou ");
    table.edit();
    // post returned the table to Browse, so edit is needed first. Text that does not parse as an
    // integer makes setValue throw.
    EXPECT_THROW(table.field("QTD").setValue(Value("doze")), DatabaseError);
}

TEST_F(MemoryDataSetTest, WritingOutsideEditIsRefusedAndEditOnEmptyInserts) {
    // In Browse on an empty table, a field write throws; values are only accepted in Edit or
    // Insert.
    EXPECT_THROW(table.field("CAMPO").setValue(Value("x")), DatabaseError);
    // edit on an empty table starts an insert instead, and cancelling it leaves no row behind.
    table.edit();
    EXPECT_EQ(table.state(), DataSet::State::Insert);
    table.cancel();
    EXPECT_TRUE(table.isEmpty());
    EXPECT_THROW(table.deleteRecord(), DatabaseError);
}

TEST_F(MemoryDataSetTest, MovingAwayPostsThePendingEdit) {
    addRow("A", 1);
    addRow("B", 2);
    table.first();
    table.edit();
    table.field("QTD").setValue(Value(10));
    // Moving the cursor while in Edit posts the pending change first, so row 0, column 4 (QTD)
    // reads 10.
    table.next();
    EXPECT_EQ(table.state(), DataSet::State::Browse);
    EXPECT_EQ(table.valueAt(0, 4), Value(10));
}

TEST_F(MemoryDataSetTest, EventsFireInOrderAndBeforeEventsCanStopTheOperation) {
    std::vector<std::string> seen;
    auto& ev = table.events();
    ev.beforeInsert = [&](DataSet&) { seen.push_back("beforeInsert"); };
    ev.afterInsert = [&](DataSet& ds) {
        seen.push_back("afterInsert");
        ds.field("CONECTOR").setValue(Value("E"));  // a default of a new row
    };
    ev.beforePost = [&](DataSet& ds) {
        seen.push_back("beforePost");
        if (ds.field("CAMPO").isNull()) {
            throw DatabaseError("Informe o campo");
        }
    };
    ev.afterPost = [&](DataSet&) { seen.push_back("afterPost"); };
    ev.beforeDelete = [&](DataSet&) {
        seen.push_back("beforeDelete");
        throw DatabaseError("não pode");
    };
    ev.afterDelete = [&](DataSet&) { seen.push_back("afterDelete"); };
    ev.afterCancel = [&](DataSet&) { seen.push_back("afterCancel"); };

    // append fires beforeInsert and then afterInsert. The row is already in Insert at that point,
    // so the handler may write defaults.
    table.append();
    EXPECT_EQ(table.field("CONECTOR").asText(), "E");
    // beforePost refuses the row because CAMPO is null, so afterPost does not fire for this
    // attempt.
    EXPECT_THROW(table.post(), DatabaseError);
    EXPECT_EQ(table.state(), DataSet::State::Insert) << "a refused post keeps the row in insert";
    table.field("CAMPO").setValue(Value("X"));
    table.post();
    // beforeDelete throws, so the row stays and afterDelete never runs. afterCancel never runs
    // because nothing is cancelled.
    EXPECT_THROW(table.deleteRecord(), DatabaseError);
    EXPECT_EQ(table.recordCount(), 1);
    // beforePost appears twice, once for the refused post and once for the accepted one.
    EXPECT_EQ(seen, (std::vector<std::string>{"beforeInsert", "afterInsert", "beforePost",
                                              "beforePost", "afterPost", "beforeDelete"}));
}

TEST_F(MemoryDataSetTest, ListenersHearChangesUntilTheirSubscriptionEnds) {
    std::vector<std::pair<DataSet::Change, int>> heard;
    {
        // The listener hears changes only while this subscription object lives. Leaving the block
        // ends it, so addRow("B") below adds nothing.
        auto subscription =
            table.subscribe([&](DataSet::Change c, int row) { heard.emplace_back(c, row); });
        addRow("A", 1);
        table.deleteRecord();
    }
    addRow("B", 2);
    // The append reports a state change, and each of the two field writes a row change. The post
    // reports an insert at row 0. The delete reports the removal of row 0 and then a scroll.
    // Entries that carry no row index show -1.
    const std::vector<std::pair<DataSet::Change, int>> expected{
        {DataSet::Change::StateChanged, -1}, {DataSet::Change::RowChanged, -1},
        {DataSet::Change::RowChanged, -1},   {DataSet::Change::RowInserted, 0},
        {DataSet::Change::RowRemoved, 0},    {DataSet::Change::Scrolled, -1}};
    EXPECT_EQ(heard, expected);
}

TEST_F(MemoryDataSetTest, ClosingDropsRowsAndDeclarationsWaitForAClosedDataSet) {
    addRow("A", 1);
    // With the table open, declaring another field throws.
    EXPECT_THROW(table.declareField("OUTRO", FieldType::Text), DatabaseError);
    table.close();
    EXPECT_FALSE(table.active());
    // Navigation on a closed dataset throws.
    EXPECT_THROW(table.first(), DatabaseError);
    // Reopening after close starts with no rows: row A is gone.
    table.open();
    EXPECT_TRUE(table.isEmpty());
}

}  // namespace
}  // namespace zentro::db
