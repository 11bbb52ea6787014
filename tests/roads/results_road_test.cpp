/*
 * Drives the program to the question that follows saved results, then checks each answer to it.
 * SetUp opens batch file "riffles" on the spring trip and takes station RB-RIV-002, visit 2 and
 * field activity RIV2-F2 through the project and activity-details pages. It then enters the
 * FIELDWAT group's water temperature and a weather choice and stops where "Enter more data?" is
 * shown. Each test answers that question one way: No with the quit confirmed appends "END", and
 * Yes with same or other station, visit or activity leads to the group, activity or visit screen.
 * The document's answers record each choice.
 */
#include "RoadFixture.h"

namespace test {
namespace {

using Items = std::vector<std::string>;

// A field measurement of the demo's spring trip, its group's results typed and saved, and the
// questions that end the file or lead to the next data.
class ResultsRoad : public Road {
protected:
    void SetUp() override
    {
        Road::SetUp();
        // When the base SetUp skipped the test, nothing below runs, so no step drives a program
        // that was never started.
        if (IsSkipped())
            return;
        startConnected();
        newFile(logon().mnuNewBatch, "riffles");
        pickOrganization();
        existingTrip("RB-2024-SPRING");
        auto& s = start();
        user().pickRow(s.MSHFlexProjects, rowOf(s.MSHFlexProjects, "RIVMON"));
        user().pickRow(s.MSHFlexStation, rowOf(s.MSHFlexStation, "RB-RIV-002"));
        user().type(s.txtVisitNumber, "2");
        user().click(s.cmdVisitCheck);
        user().click(s.optChangeDateNo);
        user().click(s.cmdSave);

        rl::frmActivity& act = program().frmActivity();
        user().type(act.txtNewActivity, "RIV2-F2");
        user().click(act.optField);
        user().pick(act.lstActivityCategory, "Routine Msr/Obs");
        user().pick(act.lstMedium, "Water");
        user().click(act.cmdOK);
        user().pickDate(act.calActivity, base::Date{2024, 4, 30});
        user().click(act.cmdActDateTimeNext);
        rl::frmProject& prj = program().frmProject();
        user().pick(prj.lstProjects, 0);
        user().click(prj.optYes);
        user().click(prj.cmdNext);
        // The sample screen is left through its menu only when it is shown, so that either way the
        // road reaches the result page.
        if (program().frmSample().visible())
            user().openMenu(program().frmSample().mnuExit);
        rl::frmResult& result = program().frmResult();
        // Saving the activity details asks for confirmation; Continue then opens the
        // characteristic groups.
        user().click(result.cmdActivityDetailsSave);
        user().click(result.cmdSureYes);
        user().click(result.cmdContinue);
        rl::frmCharacteristicGroup& groups = program().frmCharacteristicGroup();
        user().pick(groups.lstGroups, indexOf(groups.lstGroups, "FIELDWAT"));
        user().click(groups.cmdNext);
        ASSERT_TRUE(entry().visible());

        // Water temperature, then the weather from the choice list.
        user().typeInto(entry().MSFlexresult, "14.5");
        // Return commits 14.5, which the first test reads back at row 0, column 3.
        user().key(entry().MSFlexresult, ui::keys::Return, '\r');
        user().click(entry().cmdChoices);
        user().pick(entry().cmbDisplay, "Weather condition (WMO code 4501) (choice list)");
        user().pick(entry().cmbChoice, "Rain");
        // With the choice list open, clicking row 5, column 3 puts "Rain" in that cell, as the
        // first test checks.
        user().clickCell(entry().MSFlexresult, 5, 3);
        user().click(entry().cmdChoiceClose);
        user().click(entry().cmdSave);
        user().click(entry().cmdTempSave);
        ASSERT_TRUE(entry().frameEnterMoreData.seen());
    }

    // Matches the text before the first tab, so "FIELDWAT\tField water" matches "FIELDWAT"; an
    // entry without a tab is compared whole. Returns -1 when no entry matches, which the
    // same-activity test relies on.
    static int indexOf(const ui::ListBox& list, const std::string& id)
    {
        for (int i = 0; i < list.listCount(); ++i)
            if (list.list(i).substr(0, list.list(i).find('\t')) == id)
                return i;
        return -1;
    }

    rl::frmDataEntry& entry() { return program().frmDataEntry(); }
    std::string batchFile() { return tp->file("c:\\reedlark\\batchfile\\riffles.txt"); }
};

TEST_P(ResultsRoad, TheFileEndsOnceTheQuitIsConfirmed)
{
    EXPECT_EQ(entry().MSFlexresult.textMatrix(0, 3), "14.5");
    EXPECT_EQ(entry().MSFlexresult.textMatrix(5, 3), "Rain");
    const std::string before = batchFile();
    user().click(entry().cmdEnterMoreDataNo);
    // Declining the confirmation must leave the file untouched, so the question can be answered
    // again.
    user().click(entry().cmdSureNo);
    user().click(entry().cmdEnterMoreDataNo);
    EXPECT_EQ(batchFile(), before);
    user().click(entry().cmdSureYes);
    // Only the confirmed quit writes, and it adds exactly "END\r\n" to what was there.
    EXPECT_EQ(batchFile(), before + "END\r\n");
    EXPECT_TRUE(logon().visible());
    EXPECT_FALSE(entry().visible());
    EXPECT_FALSE(start().visible());
}

TEST_P(ResultsRoad, SameActivityOffersTheOtherGroupsOfTheActivity)
{
    user().click(entry().cmdEnterMoreDataYes);
    user().click(entry().chkSameStationYes);
    user().click(entry().chkSameVisitYes);
    user().click(entry().chkSameActivityYes);
    user().click(entry().cmdNext);
    rl::frmCharacteristicGroup& groups = program().frmCharacteristicGroup();
    EXPECT_TRUE(groups.visible());
    // FIELDWAT already holds results for this activity, so the group list no longer offers it.
    EXPECT_EQ(indexOf(groups.lstGroups, "FIELDWAT"), -1);
    const rl::work::Answers& a = program().document().answers;
    EXPECT_EQ(a.sameStation, rl::work::Answer::Yes);
    EXPECT_EQ(a.sameVisit, rl::work::Answer::Yes);
    EXPECT_EQ(a.sameActivity, rl::work::Answer::Yes);
}

TEST_P(ResultsRoad, ANewActivityStartsOnTheActivityScreenAtTheSameVisit)
{
    user().click(entry().cmdEnterMoreDataYes);
    user().click(entry().chkSameStationYes);
    user().click(entry().chkSameVisitYes);
    user().click(entry().chkSameActivityNo);
    user().click(entry().cmdNext);
    rl::frmActivity& act = program().frmActivity();
    ASSERT_TRUE(act.visible());
    // The activity ID is blank for the next activity, while the field type stays chosen.
    EXPECT_EQ(act.txtNewActivity.text(), "");
    EXPECT_TRUE(act.optField.value());
    user().type(act.txtNewActivity, "RIV2-F3");
    EXPECT_EQ(program().document().answers.sameVisit, rl::work::Answer::Yes);
    EXPECT_EQ(program().document().answers.sameActivity, rl::work::Answer::No);
}

TEST_P(ResultsRoad, ANewStationStartsOnTheVisitScreen)
{
    user().click(entry().cmdEnterMoreDataYes);
    user().click(entry().chkSameStationNo);
    user().click(entry().cmdNext);
    ASSERT_TRUE(start().visible());
    EXPECT_EQ(program().document().answers.sameStation, rl::work::Answer::No);
    // Another station clears the visit number so it must be typed again.
    EXPECT_EQ(start().txtVisitNumber.text(), "");
    user().pickRow(start().MSHFlexStation, rowOf(start().MSHFlexStation, "RB-RIV-001"));
    // Trimmed, since the station caption may carry padding.
    EXPECT_EQ(base::trim(start().lblStationIDSelect.caption()), "RB-RIV-001");
}

INSTANTIATE_TEST_SUITE_P(Engines, ResultsRoad, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
