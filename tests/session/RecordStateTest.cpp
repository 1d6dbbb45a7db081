/*
 * Tests RegistroAlterado, which tells whether a Query's current record holds unsaved changes. The
 * fixture declares text, integer and binary fields and can open the query with one posted row.
 * Tests then move the query through insert, edit, post and cancel and check the answer at each
 * step.
 */
#include <gtest/gtest.h>

#include "platform/db/Query.h"
#include "session/RecordState.h"

using zentro::db::Bytes;
using zentro::db::FieldType;
using zentro::db::Query;
using zentro::db::Value;
using zentro::session::RegistroAlterado;

namespace {

class RegistroAlteradoTest : public testing::Test {
  protected:
    void SetUp() override {
        table_.declareField("NOME", FieldType::Text, 40);
        table_.declareField("QUANTIDADE", FieldType::Integer);
        table_.declareField("FOTO", FieldType::Binary);
    }

    void openWithOneRow() {
        table_.open();
        table_.append();
        table_.field("NOME").setValue(Value("Lote 1"));
        table_.field("QUANTIDADE").setValue(Value(10));
        table_.post();
    }

    Query table_;
};

// A null pointer, a closed query and an open query with no rows all count as unchanged.
TEST_F(RegistroAlteradoTest, NullClosedOrEmptyDatasetHasNoChanges) {
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&table_));
    table_.open();
    EXPECT_FALSE(RegistroAlterado(&table_));
}

TEST_F(RegistroAlteradoTest, InsertedRowChangesOnceAFieldIsSet) {
    table_.open();
    table_.insert();
    // A freshly inserted row counts as unchanged until a field is set; setting even 0 marks it
    // changed.
    EXPECT_FALSE(RegistroAlterado(&table_));
    table_.field("QUANTIDADE").setValue(Value(0));
    EXPECT_TRUE(RegistroAlterado(&table_));
}

TEST_F(RegistroAlteradoTest, EditedRowComparesValuesAsTexts) {
    openWithOneRow();
    EXPECT_FALSE(RegistroAlterado(&table_));  // browse

    table_.edit();
    EXPECT_FALSE(RegistroAlterado(&table_));
    // Values are compared as texts, so 10.0 and the stored 10 both give "10" and count as no
    // change.
    table_.field("QUANTIDADE").setValue(Value(10.0));  // same text "10"
    EXPECT_FALSE(RegistroAlterado(&table_));
    table_.field("NOME").setValue(Value("Lote 2"));
    EXPECT_TRUE(RegistroAlterado(&table_));
    // Cancel discards the edit and returns to browse, so the record is unchanged again.
    table_.cancel();
    EXPECT_FALSE(RegistroAlterado(&table_));
}

TEST_F(RegistroAlteradoTest, BinaryFieldChangesWithItsContent) {
    openWithOneRow();
    table_.edit();
    // Binary values are compared by content: after post, setting the same two bytes again counts
    // as no change.
    table_.field("FOTO").setValue(Value(Bytes{0x42, 0x4d}));
    EXPECT_TRUE(RegistroAlterado(&table_));
    table_.post();
    EXPECT_FALSE(RegistroAlterado(&table_));
    table_.edit();
    table_.field("FOTO").setValue(Value(Bytes{0x42, 0x4d}));
    EXPECT_FALSE(RegistroAlterado(&table_));
}

}  // namespace
