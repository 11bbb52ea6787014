/*
 * Tests the physical-condition path of an STFC group with indicator P: the common class list, the
 * units offered for a class, from the database or stand-alone from a unit file, the Pcount rows,
 * and what No writes to the output file. Each test walks from a fresh bio page through the
 * condition page to the class page before entering ranges and counts. FakeDatabase lets one test
 * read a query's bound parameter and make that query fail.
 */
#include "BioFixture.h"
#include "support/FakeDatabase.h"

namespace test {
namespace {

TEST_F(BioTest, ACommonClassIsWrittenAsTheFileKnowsItWithTheUnitsOfItsType)
{
    struct Case {
        const char* picked;
        const char* value;
        Items units;
    };
    // For fork length the written value differs from the picked name and keeps its quotes and
    // comma; Weight's unit list keeps its duplicate "g".
    const Case cases[] = {
        {"Fish Fork Length", "\"Length,Fork(Fish)\"", {"m", "cm", "mm"}},
        {"Age", "Age", {"min", "hr", "days", "m"}},
        {"Weight", "Weight", {"g", "g", "kg", "mg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked);
        toBioPage();
        rl::frmResult& r = result();
        describe(r.chkSTFCP, "G3", ">Salmo trutta");
        user().click(r.cmdBioContinue);
        user().click(r.cmdPhysicalConditionContinue);
        ASSERT_TRUE(r.frameCommonClass.seen());
        EXPECT_EQ(r.cmbCommonClass.items(),
                  (Items{"Fish Fork Length", "Age", "Weight", "Gonad ripeness, visual "}))
            << "each line cut to 23 characters";
        user().pick(r.cmbCommonClass, c.picked);
        EXPECT_EQ(r.commonClass(), c.value);
        EXPECT_EQ(r.cmdUOM.items(), c.units);
        EXPECT_FALSE(r.framePcount.visible());
        // The counts frame opens only once a unit is picked, here the last unit listed.
        user().pick(r.cmdUOM, c.units.back());
        EXPECT_EQ(r.classUnit(), c.units.back());
        EXPECT_TRUE(r.framePcount.seen());
    }
    EXPECT_EQ(std::string("\"Length,Fork(Fish)\"").size(), 19u);
}

TEST_F(BioTest, AUnitWithoutAClassOpensNoCounts)
{
    toBioPage();
    rl::frmResult& r = result();
    describe(r.chkSTFCP, "G3", ">Salmo trutta");
    user().click(r.cmdBioContinue);
    user().click(r.cmdPhysicalConditionContinue);
    user().pick(r.cmbCommonClass, "Age");
    // Back then forward leaves no class picked but keeps the units list, so a unit picked now
    // leaves the counts shut.
    user().click(r.cmdCommonClassBack);
    user().click(r.cmdPhysicalConditionContinue);
    ASSERT_EQ(r.cmdUOM.listCount(), 4) << "the units of the last class stay listed";
    user().pick(r.cmdUOM, "hr");
    EXPECT_EQ(r.classUnit(), "hr");
    EXPECT_FALSE(r.framePcount.visible());

    // A class the file does not know sets nothing and queries nothing.
    user().pick(r.cmbCommonClass, "Gonad ripeness, visual ");
    EXPECT_EQ(r.commonClass(), "");
    EXPECT_EQ(r.cmdUOM.listCount(), 4);
    EXPECT_FALSE(r.framePcount.visible());
    EXPECT_FALSE(r.frameMessage.visible());
}

TEST_F(BioTest, TheUnitQueryBindsTheTypeAndAFailureKeepsThePage)
{
    FakeDatabase db;
    // last finds the latest call recorded under the same key and is nullptr when there was none.
    db.failOn = "tsruom";
    toBioPage(false, &db);
    toCounts("Age", "");
    rl::frmResult& r = result();
    const FakeDatabase::Call* query = db.last("tsruom");
    ASSERT_NE(query, nullptr);
    // Age binds the unit type "TIME" as the query's only parameter.
    EXPECT_EQ(query->params, FakeDatabase::Params{"TIME"});
    // The failed query shows the message and leaves the class page with Age still set.
    EXPECT_TRUE(r.frameMessage.seen());
    EXPECT_TRUE(r.frameCommonClass.seen());
    EXPECT_EQ(r.commonClass(), "Age");
}

TEST_F(BioTest, StandAloneOffersEveryUnitOfTheUnitList)
{
    toBioPage(true);
    // Unit file lines are split at commas, so "kg,g" becomes two units, kept in file order.
    writeRootFile("c:\\reedlark\\import\\uom.txt", "min\r\nmm\r\nkg,g\r\n");
    toCounts("Weight", "mm");
    rl::frmResult& r = result();
    // Stand-alone lists its units in cmbUOM and hides cmdUOM.
    EXPECT_FALSE(r.cmdUOM.visible());
    EXPECT_EQ(r.cmbUOM.items(), (Items{"min", "mm", "kg", "g"}));
    EXPECT_EQ(r.classUnit(), "mm");
    EXPECT_TRUE(r.framePcount.seen());
}

TEST_F(BioTest, AMissingListIsNamedAndItsListStaysEmpty)
{
    toBioPage(true);
    // With the physical list removed, the condition page's Continue names the missing path.
    std::filesystem::remove(tp->path("c:\\reedlark\\physical.txt"));
    rl::frmResult& r = result();
    describe(r.chkSTFCP, "G3", ">Salmo trutta");
    user().click(r.cmdBioContinue);
    user().click(r.cmdPhysicalConditionContinue);
    EXPECT_TRUE(r.frameMessage.seen());
    EXPECT_NE(r.lblMessage.caption().find("c:\\reedlark\\physical.txt"), std::string::npos);
    EXPECT_EQ(r.cmbCommonClass.listCount(), 0);
    user().click(r.cmdMessageOK);

    // Once written, going back and forward reads the list again; the unit file is never written in
    // this test, so picking Age names it and leaves the units empty.
    writeRootFile("c:\\reedlark\\physical.txt", "Age\r\n");
    user().click(r.cmdCommonClassBack);
    user().click(r.cmdPhysicalConditionContinue);
    user().pick(r.cmbCommonClass, "Age");
    EXPECT_NE(r.lblMessage.caption().find("c:\\reedlark\\import\\uom.txt"), std::string::npos);
    EXPECT_TRUE(r.cmbUOM.items().empty());
}

TEST_F(BioTest, PcountRowsAreAddedOneClassAtATime)
{
    toBioPage();
    toCounts();
    rl::frmResult& r = result();
    EXPECT_FALSE(r.cmdPcountContinue.enabled());
    // Bounds are trimmed in the row, so " 10" and "19 " give 10 and 19; once a row is added
    // Continue turns off and the more-counts question opens.
    pcount(" 10", "19 ", "4");
    EXPECT_EQ(r.lstPcount.items(), Items{"Pcount,10,19,4,"});
    EXPECT_FALSE(r.cmdPcountContinue.enabled());
    EXPECT_TRUE(r.frameMore.seen());

    // A count changed under the question hides it; "Continue =>" adds another row.
    user().retype(r.txtClassResultCount, "5");
    EXPECT_FALSE(r.frameMore.visible());
    // Continue adds a row with the same bounds and the new count 5, and Yes clears the lower bound
    // for the next range.
    user().click(r.cmdPcountContinue);
    user().click(r.cmdPcountYes);
    EXPECT_EQ(r.txtLowerCount.text(), "");
    EXPECT_FALSE(r.frameMore.visible());
    // An all-space count goes into the row as an empty field.
    pcount("20", "29", "  ");
    EXPECT_EQ(r.lstPcount.items(), (Items{"Pcount,10,19,4,", "Pcount,10,19,5,", "Pcount,20,29,,"}));

    // "<= Back" of the class page drops the rows; forward again starts afresh.
    user().click(r.cmdCommonClassBack);
    EXPECT_TRUE(r.framePhysicalCondition.seen());
    EXPECT_TRUE(r.lstPcount.items().empty());
    EXPECT_EQ(r.classUnit(), "");
    user().click(r.cmdPhysicalConditionContinue);
    EXPECT_FALSE(r.framePcount.visible());
}

TEST_F(BioTest, NoWritesThePhysicalConditionGroupAndAsksForMore)
{
    toBioPage();
    rl::frmResult& r = result();
    describe(r.chkSTFCP, "G3", ">Salmo trutta");
    user().click(r.cmdBioContinue);
    // The sex shows uppercased as soon as it is picked, the life stage only after Continue.
    user().pick(r.lstSex, "Hermaphrodite");
    user().pick(r.lstLifeStage, "Juvenile");
    EXPECT_EQ(r.lblSex.caption(), "HERMAPHRODITE");
    user().click(r.cmdPhysicalConditionContinue);
    EXPECT_EQ(r.lblLifestageDisplay.caption(), "JUVENILE");
    user().pick(r.cmbCommonClass, "Fish Fork Length");
    user().pick(r.cmdUOM, "mm");
    pcount("50", "99", "7");
    user().click(r.cmdPcountNo);
    // For STFC/P the indicator precedes the taxon, unlike the STFC/B file, and sex, life stage and
    // the class with its unit all come before the counts.
    EXPECT_EQ(tp->file(output()),
              "Bio Result Group,G3,STFC,\r\nType Indicator,P,\r\n"
              "Bio Result Group Subject Taxon,Salmo trutta,\r\nSex,HERMAPHRODITE,\r\n"
              "Lifestage,JUVENILE,\r\nCommon Class,\"Length,Fork(Fish)\",mm,\r\n"
              "Pcount,50,99,7,\r\n");
    EXPECT_TRUE(r.frameMoreData.seen());
    EXPECT_FALSE(r.cmdMoreTaxonContinue.enabled());
    EXPECT_FALSE(r.frameCommonClass.visible());
    EXPECT_EQ(r.txtBioResultGroup.text(), "");
    EXPECT_EQ(r.lblSex.caption(), "");
    EXPECT_EQ(r.txtLowerCount.text(), "");
    // The box stays checked and the class kept for the next group, while the ID, sex and bounds
    // are cleared.
    EXPECT_EQ(r.chkSTFCP.value(), 1);
    EXPECT_EQ(r.commonClass(), "\"Length,Fork(Fish)\"");
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// Stand-alone, a second group by physical condition: the first group's unit stands until another
// is picked, and the counts wait for a class and a unit.
TEST_F(BioTest, AStandAloneUnitStandsUntilAnotherIsPickedAndTheCountsWaitForOne)
{
    // The first group, G3, writes Age with unit "yr"; the second, G4, picks Age again and gets yr
    // without a unit being picked.
    toBioPage(true);
    writeRootFile("c:\\reedlark\\import\\uom.txt", "yr\r\nmm\r\n");
    rl::frmResult& r = result();
    toCounts("Age", "");
    EXPECT_FALSE(r.framePcount.visible()) << "a class without a unit";
    user().pick(r.cmbUOM, "yr");
    pcount("1", "2", "7");
    user().click(r.cmdPcountNo);
    user().click(r.cmdMoreData);
    user().click(r.cmdMoreTaxonContinue);

    describe(r.chkSTFCP, "G4", ">Salmo trutta");
    user().click(r.cmdBioContinue);
    user().click(r.cmdPhysicalConditionContinue);
    user().pick(r.cmbCommonClass, "Age");
    EXPECT_EQ(r.classUnit(), "yr");
    EXPECT_EQ(r.cmbUOM.text(), "yr");
    ASSERT_TRUE(r.framePcount.seen());
    pcount("2", "3", "4");
    user().click(r.cmdPcountNo);
    // Both groups are appended to the same output file in the order they were finished.
    EXPECT_EQ(tp->file(output()),
              "Bio Result Group,G3,STFC,\r\nType Indicator,P,\r\n"
              "Bio Result Group Subject Taxon,Salmo trutta,\r\nCommon Class,Age,yr,\r\n"
              "Pcount,1,2,7,\r\n"
              "Bio Result Group,G4,STFC,\r\nType Indicator,P,\r\n"
              "Bio Result Group Subject Taxon,Salmo trutta,\r\nCommon Class,Age,yr,\r\n"
              "Pcount,2,3,4,\r\n");

    // A unit erased closes the counts: no class goes out without its unit.
    user().click(r.cmdMoreData);
    user().click(r.cmdMoreTaxonContinue);
    describe(r.chkSTFCP, "G5", ">Salmo trutta");
    user().click(r.cmdBioContinue);
    user().click(r.cmdPhysicalConditionContinue);
    user().pick(r.cmbCommonClass, "Age");
    pcount("5", "6", "1");
    // Two backspaces erase "yr"; with the unit gone, both the counts and the more-counts question
    // close.
    user().type(r.cmbUOM, "\b\b");
    EXPECT_FALSE(r.framePcount.visible());
    EXPECT_FALSE(r.frameMore.visible());
}

}  // namespace
}  // namespace test
