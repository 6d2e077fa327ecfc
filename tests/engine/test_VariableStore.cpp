#include "MessageLog.h"
#include "VariableStore.h"

#include <gtest/gtest.h>

namespace {

class VariableStoreTest : public ::testing::Test {
protected:
    MessageLog log;
    VariableStore vars{log};
};

TEST_F(VariableStoreTest, ClearedStoreHoldsOnlyReturnFoundInAnyCase)
{
    vars.setVar(QStringLiteral("x"), QStringLiteral("1"));
    vars.clearVars();
    EXPECT_EQ(vars.columnCount(), 2);
    EXPECT_EQ(vars.rowCount(), 2);
    EXPECT_EQ(vars.nameAt(1), QStringLiteral("RETURN"));
    EXPECT_EQ(vars.getVar(QStringLiteral("RETURN")), QString());
    EXPECT_EQ(vars.getVar(QStringLiteral("return")), QString());
    EXPECT_EQ(vars.FindVar(QStringLiteral("x")), -1);
    EXPECT_TRUE(log.messages().isEmpty());
}

TEST_F(VariableStoreTest, NamesCompareWithoutCaseAndKeepTheirFirstSpelling)
{
    vars.setVar(QStringLiteral("Count"), QStringLiteral("1"));
    vars.setVar(QStringLiteral("COUNT"), QStringLiteral("2"));
    vars.setVar(QStringLiteral("cOuNt"), QStringLiteral("3"));
    ASSERT_EQ(vars.columnCount(), 3);
    EXPECT_EQ(vars.nameAt(2), QStringLiteral("Count"));
    EXPECT_EQ(vars.getVar(QStringLiteral("count")), QStringLiteral("3"));
    EXPECT_EQ(vars.FindVar(QStringLiteral("COUNT")), 2);
    // The model shows names in row 0 and values in row 1.
    EXPECT_EQ(vars.data(vars.index(VariableStore::NameRow, 2)).toString(), QStringLiteral("Count"));
    EXPECT_EQ(vars.data(vars.index(VariableStore::ValueRow, 2)).toString(), QStringLiteral("3"));
}

TEST_F(VariableStoreTest, ValuesAreStoredExactlyAsGiven)
{
    const QString value = QStringLiteral("  \"quoted\" \r\n text ");
    vars.setVar(QStringLiteral("v"), value);
    EXPECT_EQ(vars.getVar(QStringLiteral("v")), value);
}

TEST_F(VariableStoreTest, OperandResolutionUsesVariablesOnlyWhenTheyExist)
{
    EXPECT_EQ(vars.ifVarGetValue(QStringLiteral("42")), QStringLiteral("42"));
    vars.setVar(QStringLiteral("42"), QStringLiteral("7"));
    EXPECT_EQ(vars.ifVarGetValue(QStringLiteral("42")), QStringLiteral("7"));
    EXPECT_EQ(vars.ifVarGetValue(QStringLiteral("\"42\"")), QStringLiteral("\"42\""));
    vars.setVar(QStringLiteral("Name"), QStringLiteral("Bob"));
    EXPECT_EQ(vars.ifVarGetValue(QStringLiteral("NAME")), QStringLiteral("Bob"));
    EXPECT_TRUE(log.messages().isEmpty()) << "ifVarGetValue never reports";
}

TEST_F(VariableStoreTest, UndefinedVariableIsReportedAndReadsAsZero)
{
    EXPECT_EQ(vars.getVar(QStringLiteral("x")), QStringLiteral("0"));
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("Variable: x - not defined!")});
    EXPECT_EQ(vars.FindVar(QStringLiteral("x")), -1) << "reading does not define";
}

TEST_F(VariableStoreTest, EmptyNameIsTheHeadingColumn)
{
    EXPECT_EQ(vars.FindVar(QString()), 0);
    EXPECT_EQ(vars.getVar(QString()), QString());
    vars.setVar(QString(), QStringLiteral("hidden"));
    EXPECT_EQ(vars.columnCount(), 2) << "no column is added";
    EXPECT_EQ(vars.getVar(QString()), QStringLiteral("hidden"));
    EXPECT_TRUE(log.messages().isEmpty());
}

TEST_F(VariableStoreTest, ManyVariablesKeepTheirOrderAndValues)
{
    for (int i = 0; i < 2000; ++i)
        vars.setVar(QStringLiteral("Var%1").arg(i), QString::number(i * 3));
    ASSERT_EQ(vars.columnCount(), 2002);
    for (int i = 0; i < 2000; i += 97) {
        EXPECT_EQ(vars.nameAt(2 + i), QStringLiteral("Var%1").arg(i));
        EXPECT_EQ(vars.ifVarGetValue(QStringLiteral("VAR%1").arg(i)), QString::number(i * 3));
    }
}

} // namespace
