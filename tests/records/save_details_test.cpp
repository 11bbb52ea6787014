// "Save Activity Details" and "Are You Sure?" Yes on the result page.
#include "RecordsFixture.h"

namespace test {
namespace {

class SaveDetails : public RecordsTest {
protected:
    void saveAndConfirm()
    {
        commitSteps();
        result().show();
        tp.user.click(result().cmdActivityDetailsSave);
        tp.user.click(result().cmdSureYes);
    }
};

// The KAV records carry the activity: the file is not touched, and the sampling effort stays
// for the records of the activity's results.
TEST_F(SaveDetails, AKavFileGetsNothingAndTheGearDetailsStay)
{
    newFile("survey.txt", true);
    existingTripVisit("RB-RIV-001", "1");
    sampleActivity("TR-01", "Routine Sample", "Biological");
    program().document().gear.fishedDistance = {"0.5", "ft"};
    program().document().gear.currentType = "AC";
    saveAndConfirm();
    EXPECT_TRUE(program().document().detailsWritten);
    EXPECT_EQ(kavFile("survey.txt"), "") << "the file made when it was named, untouched";
    EXPECT_EQ(program().document().gear.fishedDistance.value, "0.5");
    EXPECT_FALSE(result().frameSave.visible());
}

TEST_F(SaveDetails, ABatchFileGetsTheBlockAndTheResultScreenTheVisit)
{
    newFile("spring.txt");
    existingTripVisit("RB-RIV-001", "1");
    fieldActivity("FM-01");
    saveAndConfirm();
    EXPECT_TRUE(program().document().detailsWritten);
    EXPECT_EQ(batchFile("spring.txt").rfind("Organization ID,REEDBAY,\r\nTrip ID,", 0), 0u);
    entry().show();  // result entry shows the visit the block was written for
    EXPECT_EQ(entry().lblVisitNumber.caption(), "1");
    EXPECT_FALSE(start().frameStopDate.visible());
}

// Nothing counts as saved that is not in the file; the question can be asked again.
TEST_F(SaveDetails, ABlockThatCannotBeWrittenIsToldAndNothingCountsAsSaved)
{
    newFile("");
    existingTripVisit("RB-RIV-001", "1");
    fieldActivity("FM-01");
    saveAndConfirm();
    EXPECT_FALSE(program().document().detailsWritten);
    EXPECT_TRUE(result().frameMessage.seen());
    EXPECT_NE(result().lblMessage.caption().find("No output file"), std::string::npos);
    EXPECT_TRUE(result().cmdActivityDetailsSave.enabled());
}

}  // namespace
}  // namespace test
