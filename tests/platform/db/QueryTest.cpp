/*
 * Runs Query against a three-row LOTE table on an adopted in-memory sqlite3 connection. The tests
 * cover opening and navigating results, locate, empty results, the typing of dates and computed
 * columns, error reporting and exec. They also cover named parameters and how they survive SQL
 * edits, tracing, and open events. Each test builds its own Query on the fixture's Database and
 * reads back through the host handle where the stored data matters.
 */
#include <gtest/gtest.h>

#include "DbTestSupport.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

namespace zentro::db {
namespace {

class QueryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Row 3 has nulls in DATA and PESO, which the locate and null-field tests rely on.
        test::run(host.get(),
                  "create table LOTE (ID integer primary key, NOME varchar2(20), DATA date, "
                  "PESO number);"
                  "insert into LOTE values (1, 'um', 45000.5, 10.5);"
                  "insert into LOTE values (2, 'dois', 45001, 20);"
                  "insert into LOTE values (3, 'três', null, null);");
        db.adoptHandle(host.get());
    }

    test::HostConnection host = test::openMemory();
    Database db;
};

TEST_F(QueryTest, OpensReadsFieldsInStatementOrderAndNavigates) {
    Query q(db);
    // setSql takes lines. Field order follows the select list, not the table.
    q.setSql({"select NOME, ID", "  from LOTE", " order by ID"});
    q.open();
    ASSERT_TRUE(q.active());
    EXPECT_EQ(q.fieldNames(), (std::vector<std::string>{"NOME", "ID"}));
    EXPECT_EQ(q.recordCount(), 3);
    // After open the cursor is on the first row, so bof is already true.
    EXPECT_TRUE(q.bof());
    EXPECT_FALSE(q.eof());
    EXPECT_EQ(q.field("nome").asText(), "um");
    EXPECT_EQ(q.field("Id").asInteger(), 1);

    std::vector<std::string> names;
    for (q.first(); !q.eof(); q.next()) {
        names.push_back(q.field("NOME").asText());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"um", "dois", "três"}));
    EXPECT_EQ(q.recNo(), 3) << "next at the last row stays on it";

    q.prior();
    EXPECT_EQ(q.field("ID").asInteger(), 2);
    q.first();
    // prior at the first row sets bof and stays there. last sets eof while still showing row 3, so
    // eof here means on the last row.
    q.prior();
    EXPECT_TRUE(q.bof());
    q.last();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.field("ID").asInteger(), 3);
    q.setRecNo(2);
    EXPECT_EQ(q.field("NOME").asText(), "dois");
    // recNo runs from 1 to recordCount, so 4 is out of range.
    EXPECT_THROW(q.setRecNo(4), DatabaseError);
    EXPECT_THROW((void)q.field("NAO_EXISTE"), DatabaseError);
    // findField is the lookup that does not throw.
    EXPECT_FALSE(q.findField("NAO_EXISTE").has_value());
}

TEST_F(QueryTest, LocateMovesToTheFirstMatchOrStays) {
    Query q(db);
    q.setText("select * from LOTE order by ID");
    q.open();
    int scrolls = 0;
    q.events().afterScroll = [&](DataSet&) { ++scrolls; };
    EXPECT_TRUE(q.locate("nome", Value("dois")));
    EXPECT_EQ(q.field("ID").asInteger(), 2);
    // Value(3.0) still matches the integer ID 3.
    EXPECT_TRUE(q.locate("ID", Value(3.0)));
    EXPECT_EQ(q.field("NOME").asText(), "três");
    // The field name ignores case but the text value does not: "DOIS" fails and the cursor stays
    // on row 3.
    EXPECT_FALSE(q.locate("NOME", Value("DOIS")));
    EXPECT_EQ(q.field("ID").asInteger(), 3);
    // An empty Value matches row 3's null PESO.
    EXPECT_TRUE(q.locate("PESO", Value()));
    EXPECT_TRUE(q.locate("ID", Value("2"))) << "the value takes the field's type";
    EXPECT_EQ(q.field("NOME").asText(), "dois");
    EXPECT_FALSE(q.locate("ID", Value("dois")));
    // Each successful locate fires afterScroll, even the PESO one, which lands on the row already
    // current. The two failed ones fire nothing: 4 in all.
    EXPECT_EQ(scrolls, 4);
}

TEST_F(QueryTest, EmptyResultIsBothBofAndEofWithNullFields) {
    Query q(db);
    q.setText("select * from LOTE where ID = :ID");
    q.param("ID") = Value(99);
    q.open();
    EXPECT_TRUE(q.isEmpty());
    EXPECT_TRUE(q.eof());
    EXPECT_TRUE(q.bof());
    // An empty result reports recNo 0 and null fields, and next leaves it at eof.
    EXPECT_EQ(q.recNo(), 0);
    EXPECT_TRUE(q.field("NOME").isNull());
    q.next();
    EXPECT_TRUE(q.eof());
}

TEST_F(QueryTest, DateColumnsRoundTripAndComputedColumnsTakeDeclaredTypes) {
    const DateTime when{2024, 6, 30, 23, 59, 58};
    Query write(db);
    write.setText("insert into LOTE (ID, NOME, DATA) values (:ID, :NOME, :DATA)");
    write.param("ID") = Value(10);
    write.param("NOME") = Value("dez");
    write.param("DATA") = Value(when);
    // exec answers the number of rows changed.
    EXPECT_EQ(write.exec(), 1);

    Query read(db);
    read.setText("select DATA, DATA + 1 AMANHA, DATA + 1 DEPOIS from LOTE where ID = :ID");
    // The declared name ignores case and covers only AMANHA. DEPOIS, the same expression, is left
    // undeclared.
    read.declareField("amanha", FieldType::DateTime);
    read.param("ID") = Value(10);
    read.open();
    EXPECT_EQ(read.field("DATA").value(), Value(when));
    EXPECT_EQ(read.field("DATA").type(), FieldType::DateTime);
    // Adding 1 gives the next day at the same time: 30 June 23:59:58 becomes 1 July 23:59:58.
    EXPECT_EQ(read.field("AMANHA").asDateTime(), (DateTime{2024, 7, 1, 23, 59, 58}));
    EXPECT_EQ(read.field("DEPOIS").value().type(), Value::Type::Float)
        << "a computed column nobody declared keeps the engine's number";
    // The engine holds the written date as a real number.
    EXPECT_EQ(test::scalar(host.get(), "select typeof(DATA) from LOTE where ID = 10"), "real");
}

// Every field gets a class: the declared type, else that of its values, else text; a
// computed text column is text (filters quote it), a computed number a number.
TEST_F(QueryTest, ComputedColumnsTakeTheClassOfTheirValues) {
    Query q(db);
    q.setText(
        "select ID, NOME || '!' GRITO, ID * 2 DOBRO, PESO / 4 QUARTO, null NADA, "
        "case when ID = 3 then 'x' end TARDE, substr(NOME, 1, 1) INICIAL, x'00' BYTES "
        "from LOTE order by ID");
    q.open();
    // DOBRO's values are whole, yet the field is Float, and the value below stays 2. NADA is all
    // null, so it falls back to Text. TARDE becomes Text from row 3's 'x'.
    const std::pair<const char*, FieldType> wanted[] = {
        {"ID", FieldType::Integer},   {"GRITO", FieldType::Text},   {"DOBRO", FieldType::Float},
        {"QUARTO", FieldType::Float}, {"NADA", FieldType::Text},    {"TARDE", FieldType::Text},
        {"INICIAL", FieldType::Text}, {"BYTES", FieldType::Binary},
    };
    for (const auto& [name, type] : wanted) {
        EXPECT_EQ(q.field(name).type(), type) << name;
    }
    EXPECT_EQ(q.field("DOBRO").value(), Value(2)) << "values stay as the engine gave them";

    Query empty(db);
    // where 1 = 0 returns no rows, so no value can decide the class of GRITO or SOMA.
    empty.setText("select NOME || '' GRITO, ID + 0 SOMA from LOTE where 1 = 0");
    empty.open();
    EXPECT_EQ(empty.field("GRITO").type(), FieldType::Text);
    EXPECT_EQ(empty.field("SOMA").type(), FieldType::Text) << "no value to tell: text";
}

TEST_F(QueryTest, BadStatementFailsAtOpenWithMessageAndText) {
    Query q(db);
    q.setSql({"select *", "  from NAO_EXISTE"});
    try {
        q.open();
        FAIL() << "opened a statement on a missing table";
    } catch (const DatabaseError& e) {
        // The error carries the engine's message, the statement lines joined by newlines, and a
        // nonzero engine code.
        EXPECT_NE(std::string(e.what()).find("no such table: NAO_EXISTE"), std::string::npos)
            << e.what();
        EXPECT_EQ(e.statement(), "select *\n  from NAO_EXISTE");
        EXPECT_NE(e.code(), 0);
    }
    // A failed open leaves the query closed.
    EXPECT_FALSE(q.active());
}

TEST_F(QueryTest, OpenRefusesStatementsWithoutRowsBeforeRunningThem) {
    Query q(db);
    // open checks that the statement returns rows before running it, so the delete is refused and
    // all 3 rows remain.
    q.setText("delete from LOTE");
    EXPECT_THROW(q.open(), DatabaseError);
    EXPECT_EQ(test::scalar(host.get(), "select count(*) from LOTE"), "3");
}

TEST_F(QueryTest, ExecAnswersRowsChangedAndRefusesSeveralStatements) {
    Query q(db);
    // The numbered parameter :1 is bound under the name "1". IDs 1 and 2 match, so exec answers 2.
    q.setText("update LOTE set PESO = 1 where ID <= :1");
    q.param("1") = Value(2);
    EXPECT_EQ(q.exec(), 2);
    q.setText("delete from LOTE where ID = 1; delete from LOTE");
    // Two statements in one text throw before either runs, so the count stays 3.
    EXPECT_THROW(q.exec(), DatabaseError);
    EXPECT_EQ(test::scalar(host.get(), "select count(*) from LOTE"), "3");
    q.setText("/* inserido para permitir alterar */");
    EXPECT_EQ(q.exec(), 0) << "a statement of comments only does nothing";
}

TEST_F(QueryTest, ParametersBindIgnoringCaseAndOneValuePerName) {
    Query q(db);
    q.setSql({"select count(*) N from LOTE",
              " where ID = case :id when 0 then ID else :ID end and NOME <> :Nome"});
    // paramNames lists each name once, as first spelled, so :id and :ID are one parameter.
    EXPECT_EQ(q.paramNames(), (std::vector<std::string>{"id", "Nome"}));
    // One value feeds both :id and :ID. With 0 the case keeps every ID, and NOME <> 'um' leaves 2
    // rows.
    q.param("ID") = Value(0);
    q.param("nome") = Value("um");
    q.open();
    EXPECT_EQ(q.field("N").asInteger(), 2);
    // Naming a parameter the statement does not use throws.
    EXPECT_THROW(q.param("OUTRO"), DatabaseError);
}

TEST_F(QueryTest, ParameterValuesSurviveSqlEditsByName) {
    Query q(db);
    q.setSql({"select * from LOTE", "where ID >= :DE and ID <= :ATE"});
    q.param("DE") = Value(2);
    q.param("ATE") = Value(3);
    q.open();
    EXPECT_EQ(q.recordCount(), 2);

    // editSql passes the lines to change in place. DE and ATE keep their values.
    q.editSql([](std::vector<std::string>& lines) { lines.push_back("order by ID desc"); });
    EXPECT_FALSE(q.active()) << "an edit of the SQL closes the query";
    q.open();
    // Descending order puts ID 3 first.
    EXPECT_EQ(q.field("ID").asInteger(), 3);
    EXPECT_EQ(q.param("DE"), Value(2));

    // Parameters the new text no longer names are dropped, while ATE keeps 3. So ID <= 3 returns
    // all three rows.
    q.setSql({"select * from LOTE where ID <= :ATE"});
    EXPECT_EQ(q.paramNames(), (std::vector<std::string>{"ATE"}));
    EXPECT_THROW(q.param("DE"), DatabaseError);
    q.open();
    EXPECT_EQ(q.recordCount(), 3);
}

TEST_F(QueryTest, TraceShowsTheStatementAsWrittenWithItsValues) {
    std::vector<TraceEntry> trace;
    // Each TraceEntry holds the SQL as written, with comments and :names, and the bound values by
    // name.
    db.setTrace([&](const TraceEntry& e) { trace.push_back(e); });
    Query q(db);
    q.setSql({"select /*PRG#3281*/ NOME", "from LOTE where ID = :ID"});
    q.param("ID") = Value(2);
    q.open();
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0].sql, "select /*PRG#3281*/ NOME\nfrom LOTE where ID = :ID");
    ASSERT_EQ(trace[0].params.size(), 1u);
    EXPECT_EQ(trace[0].params[0].first, "ID");
    EXPECT_EQ(trace[0].params[0].second, Value(2));
}

TEST_F(QueryTest, OpenFiresBeforeAndAfterEventsAndAnEventErrorStopsIt) {
    Query q(db);
    q.setText("select * from LOTE");
    std::vector<std::string> seen;
    // beforeOpen runs while the query is still closed. afterOpen runs once the rows are loaded,
    // and the first afterScroll comes after that.
    q.events().beforeOpen = [&](DataSet& ds) {
        seen.push_back(ds.active() ? "before:open" : "before");
    };
    q.events().afterOpen = [&](DataSet& ds) {
        seen.push_back("after:" + std::to_string(ds.recordCount()));
    };
    q.events().afterScroll = [&](DataSet&) { seen.push_back("scroll"); };
    q.open();
    EXPECT_EQ(seen, (std::vector<std::string>{"before", "after:3", "scroll"}));

    q.close();
    // An exception from beforeOpen propagates and the query stays closed.
    q.events().beforeOpen = [](DataSet&) { throw DatabaseError("recusado"); };
    EXPECT_THROW(q.open(), DatabaseError);
    EXPECT_FALSE(q.active());
}

TEST_F(QueryTest, SplitsAndJoinsLines) {
    // splitLines accepts both \r\n and \n and drops one trailing line break. It keeps empty lines
    // between others and returns no lines for empty text.
    EXPECT_EQ(splitLines("a\r\nb\nc\n"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(splitLines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(splitLines("").empty());
    EXPECT_EQ(joinLines({"a", "b"}), "a\nb");
}

}  // namespace
}  // namespace zentro::db
