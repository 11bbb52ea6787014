/*
 * Drives the biological result page through the fixture's user and checks what the more-data
 * question, the bio-count path and a failed write leave on screen and in the document. Each test
 * starts from toBioPage and reads the page through result(). The third test swaps the platform's
 * device for a FaultyDevice whose write fails with ENOSPC. It then restores the system device and
 * writes again. Steps within a test depend on order: each writer button is clicked only after its
 * group's values are entered.
 */
#include "BioFixture.h"
#include "support/FaultyDevice.h"

namespace test {
namespace {

TEST_F(BioTest, YesClearsTheGroupAndKeepsTheClassAndUnit)
{
    toBioPage();
    toCounts();
    rl::frmResult& r = result();
    pcount("50", "99", "7");
    user().click(r.cmdPcountNo);
    // Before any answer to the more-data question, its Continue must be disabled. The test stops
    // here otherwise, since the clicks below would then prove nothing about the answer.
    ASSERT_FALSE(r.cmdMoreTaxonContinue.enabled());
    user().click(r.cmdMoreData);
    user().click(r.cmdMoreTaxonContinue);
    EXPECT_TRUE(r.frameBiological.seen());
    EXPECT_FALSE(r.frameMoreData.visible());
    // After the Yes answer, the group's check box, type code, indicator, taxon and count list are
    // all empty. The common class and its unit carry over to the next group.
    EXPECT_EQ(r.chkSTFCP.value(), 0);
    EXPECT_EQ(r.groupTypeCode(), "");
    EXPECT_EQ(r.typeIndicator(), "");
    EXPECT_EQ(r.cmbSubjectTaxon.text(), "");
    EXPECT_TRUE(r.lstPcount.items().empty());
    EXPECT_EQ(r.commonClass(), "\"Length,Fork(Fish)\"");
    EXPECT_EQ(r.classUnit(), "mm");

    // The next STFC/P group: a class picked shows the counts with the unit kept.
    describe(r.chkSTFCP, "G4", ">Baetis");
    user().click(r.cmdBioContinue);
    user().click(r.cmdPhysicalConditionContinue);
    // Picking a class is enough to reach the counts frame for the second group, because the unit
    // kept from the first group is still set.
    user().pick(r.cmbCommonClass, "Age");
    EXPECT_TRUE(r.framePcount.seen());
}

TEST_F(BioTest, NoLeadsToTheSecondQuestionUnanswered)
{
    toBioPage();
    rl::frmResult& r = result();
    toConditions({&r.chkSecondPrimary});
    user().pick(r.lstBioLifestage, "Adult");
    user().type(r.txtBCount, "1");
    user().click(r.cmdBcountNext);
    user().click(r.cmdBcountContinue);
    user().click(r.cmdMoreData);
    user().click(r.cmdNoMoreData);  // the last answer counts
    user().click(r.cmdMoreTaxonContinue);
    // The No answer leaves the biological frame for the non-taxon question. That question's
    // buttons stay disabled until one of its answers is clicked. Clicking the other answer
    // afterwards leaves cmdOtherData enabled.
    EXPECT_FALSE(r.frameBiological.visible());
    EXPECT_TRUE(r.frameMoreNonTaxonData.seen());
    EXPECT_FALSE(r.cmdOtherData.enabled());
    EXPECT_FALSE(r.cmdMoreTaxonContinue.enabled());
    user().click(r.cmdMoreOtherData);
    EXPECT_TRUE(r.cmdOtherData.enabled());
    user().click(r.cmdNoMoreOtherData);
    EXPECT_TRUE(r.cmdOtherData.enabled());
}

// A group that could not be written stays on its page to be written again; nothing moves on.
TEST_F(BioTest, AGroupThatCouldNotBeWrittenStaysOnItsPage)
{
    FaultyDevice disk;
    disk.failing = FaultyDevice::Step::Write;
    disk.error = ENOSPC;
    // Each group type reaches its own writing button: the counts' No for STFC/P, the count's
    // Continue for STFC/B, or Save for STGS. writer starts as the first of these and is replaced
    // for the other two.
    for (const char* type : {"STFC/P", "STFC/B", "STGS"}) {
        SCOPED_TRACE(type);
        toBioPage();
        rl::frmResult& r = result();
        ui::CommandButton* writer = &r.cmdPcountNo;
        if (std::string(type) == "STFC/P") {
            toCounts();
            pcount("1", "2", "3");
        } else if (std::string(type) == "STFC/B") {
            toConditions({&r.chkFirstPrimary});
            user().click(r.optMale);
            user().type(r.txtBCount, "6");
            user().click(r.cmdBcountNext);
            writer = &r.cmdBcountContinue;
        } else {
            describe(r.chkSTGS, "G1", ">Baetis", "4");
            user().click(r.cmdBioContinue);
            writer = &r.cmdSave;
        }
        // The faulty device is set only after the values are entered, so only the writer's click
        // meets the ENOSPC failure.
        tp->platform.setDevice(disk);
        user().click(*writer);
        EXPECT_TRUE(r.frameMessage.seen());
        EXPECT_NE(r.lblMessage.caption().find("No space"), std::string::npos);
        EXPECT_FALSE(r.frameMoreData.visible());
        EXPECT_TRUE(r.visible());
        EXPECT_TRUE(writer->seen());
        // The type code stays as the first four characters of the type. For example, "STFC/P"
        // gives "STFC", and "STGS" is already four long.
        EXPECT_EQ(r.groupTypeCode(), std::string(type).substr(0, 4));
        // STFC/P and STFC/B each keep their one entered row, in lstPcount or lstResults, for the
        // retry. STGS lists none, so the sum is 0.
        EXPECT_EQ(r.lstPcount.listCount() + r.lstResults.listCount(),
                  std::string(type) == "STGS" ? 0 : 1);
        // With the system device back and the message dismissed, the same writer click writes the
        // group, and the output file is no longer empty.
        tp->platform.setDevice(platform::Device::system());
        user().click(r.cmdMessageOK);
        user().click(*writer);
        EXPECT_NE(tp->file(output()), "");
    }
}

}  // namespace
}  // namespace test
