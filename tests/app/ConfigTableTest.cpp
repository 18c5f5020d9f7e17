// Configuration tables: the ".cfg" format, lookups and what missing cells answer.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "ConfigMgr.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// Builds tables from literal text and checks how lines are cut into cells, how typed columns read
// back and what absent cells answer. This helper gives the table a name and then loads the text
// into it, so the rows come from the text alone. The tests at the end go through ConfigMgr
// instead, which finds tables by file name, hands out one shared table for a path and can reload
// it in place.
ConfigData tableFromText(const std::string& text) {
    ConfigData table("no_such_table_for_test.cfg");
    table.loadText(text);
    return table;
}

TEST(ConfigTableTest, CellsAreCutAtCommasOutsideQuotes) {
    struct Case {
        const char* name;
        const char* line;
        std::vector<std::string> cells;
    };
    // splitLine only cuts; it neither trims nor repairs. Quotes matter when they come in pairs: a
    // doubled one inside a quoted cell becomes one quote, and one without a partner is plain text.
    // Broken UTF-8 and a carriage return pass through byte for byte.
    const Case cases[] = {
        {"plain cells", "1,a,b", {"1", "a", "b"}},
        {"quoted comma is one cell", "1,\"x,y\",z", {"1", "x,y", "z"}},
        {"doubled quote inside quotes", "1,\"say \"\"hi\"\"\"", {"1", "say \"hi\""}},
        {"two quotes make an empty cell", "1,\"\"", {"1", ""}},
        {"a single quote stays", "1,\"", {"1", "\""}},
        {"empty line is one empty cell", "", {""}},
        {"trailing comma gives an empty last cell", "1,", {"1", ""}},
        {"utf-8 text keeps its bytes",
         "1,\xe4\xbd\xa0\xe5\xa5\xbd,\xc3\xa9",
         {"1", "\xe4\xbd\xa0\xe5\xa5\xbd", "\xc3\xa9"}},
        {"truncated utf-8 lead byte at the end", "1,\xe4", {"1", "\xe4"}},
        {"carriage return stays in the last cell", "1,a\r", {"1", "a\r"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> cells;
        ConfigData::splitLine(c.line, cells);
        EXPECT_EQ(cells, c.cells) << c.name;
    }
}

TEST(ConfigTableTest, TypedColumnsReadBackTheirCells) {
    // In the C++ literal, \\n is a backslash and an n inside the cell, which the table turns into
    // a line feed on loading. The pair \\s is no such escape, so "back\slash" keeps its backslash.
    const ConfigData table = tableFromText(
        "id-int32,name-string,rate-float,count-int32\n"
        "#rem a comment line\n"
        "1,hello\\nworld,0.5,16777217\n"
        "2,\"a,b\",-1.25,  -42x\n"
        "3,back\\slash,abc,\n");
    EXPECT_EQ(table.getRowCount(), 3);
    EXPECT_EQ(table.getStr(1, "name"), "hello\nworld");
    EXPECT_FLOAT_EQ(table.getFloat(1, "rate"), 0.5f);
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold, so integers read by way of
    // a float would come back as 16777216.
    EXPECT_EQ(table.getInt(1, "count"), 16777217);
    EXPECT_EQ(table.getStr(2, "name"), "a,b");
    EXPECT_FLOAT_EQ(table.getFloat(2, "rate"), -1.25f);
    // Number reading skips leading blanks and stops at the first character that does not fit, so "
    // -42x" gives -42. Cells without digits, such as "abc" or an empty one, read as 0.
    EXPECT_EQ(table.getInt(2, "count"), -42);
    EXPECT_EQ(table.getStr(3, "name"), "back\\slash");
    EXPECT_FLOAT_EQ(table.getFloat(3, "rate"), 0.0f);
    EXPECT_EQ(table.getInt(3, "count"), 0);
    EXPECT_EQ(table.getInt(3, "id"), 3);
}

TEST(ConfigTableTest, BlankLinesAreNoRows) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"final line feed", "id-int32,v-string\n5,x\n"},
        {"blank lines between rows", "id-int32,v-string\n\n5,x\n   \n"},
        {"carriage returns", "id-int32,v-string\r\n5,x\r\n\r\n\t\r\n"},
    };
    for (const Case& c : cases) {
        const ConfigData table = tableFromText(c.text);
        EXPECT_EQ(table.getRowCount(), 1) << c.name;
        // A blank line taken for a row would have an empty id cell, which reads as 0, so row 0
        // must not exist here.
        EXPECT_FALSE(table.existId(0)) << c.name;
        EXPECT_TRUE(table.existId(5)) << c.name;
    }
    // A row whose id cell is 0 is still a row.
    EXPECT_TRUE(tableFromText("id-int32,v-string\n0,x\n").existId(0));
}

TEST(ConfigTableTest, HeaderRulesDecideWhatIsStored) {
    // No type, a wrong-case type, a comment column, and a CR on the last header cell.
    const ConfigData table = tableFromText(
        "id-int32,untyped,big-Int32,#rem note,text-string,last-string\r\n"
        "7,u,9,ignored,t,l\r\n");
    // The header cell makes the field known even without a type, but its text is not readable as a
    // string, so existField alone does not promise a value.
    EXPECT_TRUE(table.existField("untyped"));
    EXPECT_EQ(table.getStr(7, "untyped"), "wrong!");
    // Type names are matched with their case: "Int32" is not "int32", so the 9 in the row is not
    // readable and the integer default comes back.
    EXPECT_EQ(table.getInt(7, "big"), 0);
    EXPECT_FALSE(table.existField("#rem note"));
    EXPECT_EQ(table.getStr(7, "text"), "t");
    // The file ends its lines with CR LF, so the last header cell is "last-string" plus a carriage
    // return, and that type matches nothing.
    EXPECT_EQ(table.getStr(7, "last"), "wrong!");
    // Each getter looks only among columns of its own type: id is an integer column, so asking for
    // it as a string finds nothing.
    EXPECT_EQ(table.getStr(7, "id"), "wrong!");
}

TEST(ConfigTableTest, LaterRowOfSameIdOverwritesOnlyItsCells) {
    // The second row has two cells for three columns. Cells it does not have leave the earlier
    // values alone, so b stays "keep". The last line also counts without a final line feed.
    const ConfigData table = tableFromText("id-int32,a-string,b-string\n1,first,keep\n1,second");
    EXPECT_EQ(table.getStr(1, "a"), "second");
    EXPECT_EQ(table.getStr(1, "b"), "keep");
    EXPECT_EQ(table.getRowCount(), 1);
}

TEST(ConfigTableTest, ColumnNamesComeSortedWithoutId) {
    // The header puts zeta before alpha, so the expected list shows sorting by name and not the
    // order of the columns.
    const ConfigData table = tableFromText("id-int32,zeta-string,alpha-int32\n1,z,2");
    std::vector<std::string> names;
    table.getColoumnNameList(names);
    EXPECT_EQ(names, (std::vector<std::string>{"alpha", "zeta"}));
}

TEST(ConfigTableTest, MissingRowsAndColumnsAreLoggedAndAnswerEmpty) {
    const ConfigData table = tableFromText("id-int32,n-int32,f-float,s-string\n1,4,2.5,x");
    // Opened after the table is loaded, so the messages checked below come from the lookups and
    // not from the loading.
    engine::LogCapture capture;
    EXPECT_EQ(table.getInt(99, "n"), 0);
    EXPECT_FLOAT_EQ(table.getFloat(99, "f"), 0.0f);
    EXPECT_EQ(table.getStr(99, "s"), "wrong!");
    EXPECT_EQ(table.getInt(1, "nope"), 0);
    EXPECT_EQ(table.getStr(1, "nope"), "wrong!");
    EXPECT_TRUE(capture.contains("no column named \"nope\""));
    EXPECT_TRUE(capture.contains("row 99"));
}

TEST(ConfigTableTest, DamagedTablesAreSurvived) {
    struct Case {
        const char* name;
        std::string text;
        const char* logged;
    };
    // The binary case passes its length, because a string built from the bare literal would end at
    // its leading zero byte. Its null "logged" means that no particular message is expected.
    const Case cases[] = {
        {"comment first line has no header", "#rem header\n1,2,3\n", "not a header"},
        {"row wider than header", "id-int32,a-string\n1,x,extra,more\n", "extra cells ignored"},
        {"binary garbage", std::string("\x00\xff\xfe,\"\x01\n\xc3", 9), nullptr},
    };
    for (const Case& c : cases) {
        engine::LogCapture capture;
        const ConfigData table = tableFromText(c.text);
        if (c.logged) {
            EXPECT_TRUE(capture.contains(c.logged)) << c.name;
        }
        // Holds for every case: the wide row answers "x", and the tables without a column a answer
        // "wrong!", which is not empty either.
        EXPECT_EQ(table.getStr(1, "a").empty(), false) << c.name;
    }
}

class ConfigMgrTest : public AppTestFixture {};

TEST_F(ConfigMgrTest, MissingFileGivesEmptyTableAndReloadKeepsContent) {
    ConfigData* table = ConfigMgr::getInstance()->getConfig("absent_table.cfg");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getRowCount(), 0);
    EXPECT_FALSE(table->existId(0));

    writeWritableFile("swap.cfg", "id-int32,v-string\n1,old");
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + "swap.cfg";
    ConfigData* swap = ConfigMgr::getInstance()->getConfig(path);
    EXPECT_EQ(swap->getStr(1, "v"), "old");
    // Asking twice for the same path gives the same object, so callers can hold on to the pointer.
    EXPECT_EQ(ConfigMgr::getInstance()->getConfig(path), swap);

    writeWritableFile("swap.cfg", "id-int32,v-string\n1,new");
    // Reloading refills that object, so the pointer taken before the file changed sees the new
    // value.
    ConfigMgr::getInstance()->reloadConfig(path);
    EXPECT_EQ(swap->getStr(1, "v"), "new");

    engine::FileUtils::getInstance()->removeFile(path);
    // With the file gone there is nothing to load, and the reload must keep the old rows instead
    // of leaving the table empty.
    ConfigMgr::getInstance()->reloadConfig(path);
    EXPECT_EQ(swap->getStr(1, "v"), "new");
}

TEST_F(ConfigMgrTest, SampleTablesLoadThroughTheSearchPaths) {
    useSampleData();
    ConfigData* blacklist = ConfigMgr::getInstance()->getConfig("gt_balcklist.cfg");
    EXPECT_GT(blacklist->getRowCount(), 0);
    ConfigData* texts = ConfigMgr::getInstance()->getConfig("text.cfg");
    EXPECT_TRUE(texts->existField("English"));
    EXPECT_TRUE(texts->existField("Indonesian"));
}

}  // namespace
