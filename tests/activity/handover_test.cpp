/*
 * Follows an activity from its date step through the projects screen to the screen its result type
 * leads to. It checks the result type preset on the result screen, and the trip, station, visit,
 * activity and date that each later screen draws from the document. HandOverTest adds the usual
 * project-and-QC step, a result-type check and a context check; each test describes an activity,
 * picks a start date and goes on. Further tests show that each date step commits the context anew,
 * and that details already written are not offered for saving.
 */
#include "ActivityFixture.h"

namespace {

using test::ActivityTest;

class HandOverTest : public ActivityTest {
protected:
    void projectAndQc()
    {
        // The list item is the project ID padded to eight characters, then two tabs and the name,
        // as the projects screen lists it.
        user().pick(prj().lstProjects, "LAKE01  \t\tLake Survey");
        user().click(prj().optNo);
        user().click(prj().cmdNext);
    }
    // The biological taxon "Continue =>" and the ordinary one are shown one at a time, so each
    // check pairs them.
    void expectResultType(rl::frmResult::ResultType type, const char* words, bool bioTaxon)
    {
        EXPECT_EQ(result().resultType(), type);
        EXPECT_EQ(result().lblResultsType.caption(), words);
        EXPECT_EQ(result().cmdContinue.visible(), !bioTaxon);
        EXPECT_EQ(result().cmdBioTaxonContinue.visible(), bioTaxon);
    }
    // The activity's context as the document holds it, and as each later screen draws it when
    // it is shown.
    void expectContext(const std::string& id)
    {
        auto& s = program().frmSample();
        auto& so = program().frmSampleOptions();
        auto& cg = program().frmCharacteristicGroup();
        auto& entry = program().frmDataEntry();
        // The screens name their labels differently, so each row lists them one by one after every
        // screen is drawn.
        test::drawn({&s, &so, &result(), &cg, &entry});
        for (const ui::Label* l :
             {&s.lblTrip, &so.lblTrip, &result().lblTrip, &cg.lblTrip, &entry.lblTripId})
            EXPECT_EQ(l->caption(), "TRIP-2026-01");
        for (const ui::Label* l :
             {&s.lblStation, &so.lblStation, &result().lblStation, &cg.lblStation, &entry.lblsite})
            EXPECT_EQ(l->caption(), "STN-0042");
        for (const ui::Label* l :
             {&s.lblVisit, &so.lblVisit, &result().lblVisit, &cg.lblVisit, &entry.lblVisitNumber})
            EXPECT_EQ(l->caption(), "1");
        for (const ui::Label* l : {&s.lblActivityID, &so.lblActivityID, &result().lblActivityID,
                                   &cg.lblSelectedActivity, &entry.lblActivityID})
            EXPECT_EQ(l->caption(), id);
        // A start date of 3 June 2026 is shown month first, as 06-03-2026.
        for (const ui::Label* l :
             {&s.lblDate, &so.lblDate, &result().lblDate, &cg.lblDate, &entry.lblDate})
            EXPECT_EQ(l->caption(), "06-03-2026");
    }
};

TEST_F(HandOverTest, AFieldMeasurementGoesToTheSampleScreen)
{
    describe("FM-01", false, "Replicate Msr/Obs", "Water");
    user().type(act().txtReplicate, "2");
    user().click(act().cmdOK);
    user().pickDate(act().calActivity, base::Date{2026, 6, 3});
    user().click(act().cmdActDateTimeNext);
    projectAndQc();

    EXPECT_FALSE(prj().visible());
    EXPECT_TRUE(program().frmSample().visible());
    EXPECT_FALSE(result().visible());
    // The result screen stays hidden, yet its type is already preset for when the sample screen
    // leads on to it.
    expectResultType(rl::frmResult::ResultType::Field, "Field Measurement/Observation", false);
    expectContext("FM-01");
    auto& s = program().frmSample();
    EXPECT_FALSE(s.mnuSampleSpecifications.enabled());
    EXPECT_TRUE(s.mnuExit.enabled());
    EXPECT_FALSE(program().frmSampleOptions().frameContainer.visible());
    EXPECT_FALSE(s.lstStandSampleCollection.visible()) << "connected: no stand-alone lists";
    // The group screen shows the type and medium the activity needs, taken from what was
    // committed.
    program().frmCharacteristicGroup().show();
    EXPECT_EQ(program().frmCharacteristicGroup().lblNeedActivityType.caption(),
              "Replicate Msr/Obs");
    EXPECT_EQ(program().frmCharacteristicGroup().lblNeedActivityMedium.caption(), "Water");
    EXPECT_TRUE(result().frameSave.visible());
    // The activity screen waits closed for the next activity, its values kept.
    EXPECT_TRUE(act().frameInfo.visible());
    EXPECT_FALSE(act().frameReplicate.visible());
    EXPECT_FALSE(act().optStartDate.value());
    EXPECT_EQ(act().txtReplicate.text(), "2");
}

TEST_F(HandOverTest, AHabitatAssessmentGoesStraightToTheResults)
{
    // An empty medium is allowed here, and the result screen opens with no sample screen between.
    describe("HA-01", false, "Routine Habitat Assessment", "");
    user().click(act().cmdOK);
    user().pickDate(act().calActivity, base::Date{2026, 6, 3});
    user().click(act().cmdActDateTimeNext);
    projectAndQc();

    EXPECT_TRUE(result().visible());
    EXPECT_FALSE(program().frmSample().visible());
    expectResultType(rl::frmResult::ResultType::Habitat, "Habitat Assessment", false);
    EXPECT_EQ(result().lblActivityMedium.caption(), "");
    expectContext("HA-01");
    program().frmCharacteristicGroup().show();
    // The group screen names the need "Habitat", not the category chosen.
    EXPECT_EQ(program().frmCharacteristicGroup().lblNeedActivityType.caption(), "Habitat");
}

TEST_F(HandOverTest, ATaxonAbundanceSampleGoesToTheBiologicalResults)
{
    describe("BIO-01", true, "Routine Sample", "Biological");
    user().click(act().cmdOK);
    // Taxon abundance adds a community page before the date step.
    user().click(act().chkTaxonAbundance);
    user().pick(act().lstCommunity, "Fish/Nekton");
    user().click(act().cmdNext);
    user().pickDate(act().calActivity, base::Date{2026, 6, 3});
    user().click(act().cmdActDateTimeNext);
    user().pick(prj().lstProjects, "LAKE01  \t\tLake Survey");
    user().click(prj().optYes);
    EXPECT_FALSE(prj().frameOption.seen()) << "no matrix for a biological sample";
    user().click(prj().cmdNext);

    EXPECT_TRUE(program().frmSample().visible());
    expectResultType(rl::frmResult::ResultType::Biological, "Taxon Abundance", true);
    // After the hand-over the date step's next button stays disabled, and on the sample screen the
    // Exit menu gives way to sample specifications.
    EXPECT_FALSE(act().cmdActDateTimeNext.enabled());
    EXPECT_EQ(act().chkTaxonAbundance.value(), 1) << "the intent stays for the writers";
    EXPECT_TRUE(program().frmSample().mnuSampleSpecifications.enabled());
    EXPECT_FALSE(program().frmSample().mnuExit.enabled());
    program().frmCharacteristicGroup().show();
    EXPECT_EQ(program().frmCharacteristicGroup().lblNeedActivityType.caption(), "Sample");
}

TEST_F(HandOverTest, APortableDataLoggerActivityFillsTheLoggerDisplay)
{
    describe("PDL-01", false, "Portable Data Logger", "Water");
    user().click(act().cmdOK);
    user().pickDate(act().calActivity, base::Date{2026, 6, 3});
    // A start time of 9:30, with the hour typed as 9, is drawn on the logger display as 0930: a
    // two-digit hour, then the minutes, with no separator.
    user().click(act().optStartTime);
    user().type(act().txtActStartHour, "9");
    user().click(act().txtActStartMinute);
    user().type(act().txtActStartMinute, "30");
    user().pick(act().lstActStartTimeZone, "EDT Eastern Daylight Time");
    user().click(act().cmdActDateTimeNext);
    // One project picked, then the QC answer.
    user().pick(prj().lstProjects, "LAKE01  \t\tLake Survey");
    user().pick(prj().lstSelectedProjects, "LAKE01  \t\tLake Survey");
    user().click(prj().optNo);
    user().click(prj().cmdNext);

    expectResultType(rl::frmResult::ResultType::Field, "Portable Data Logger", false);
    auto& pdl = program().frmPortableDataLogger();
    // Drawn when the logger group's way on shows it.
    test::drawn({&pdl});
    EXPECT_EQ(pdl.lblTrip.caption(), "TRIP-2026-01");
    EXPECT_EQ(pdl.lblStation.caption(), "STN-0042");
    EXPECT_EQ(pdl.lblVisit.caption(), "1");
    EXPECT_EQ(pdl.lblActivity.caption(), "PDL-01");
    EXPECT_EQ(pdl.lblProject.caption(), "LAKE01") << "the ID, not the list item";
    EXPECT_EQ(pdl.lblStartDate.caption(), "06-03-2026");
    EXPECT_EQ(pdl.lblStartTime.caption(), "0930");
    // The time zone keeps the whole list item on the activity screen.
    EXPECT_EQ(act().lblActStartTimeZone.caption(), "EDT Eastern Daylight Time");
}

// The first pass goes on from the date step. The second goes back from projects, reopens the
// calendar with its start-date option and picks 4 June. Each pass rewrites the document's context,
// with the start time left empty because no time was chosen.
TEST_F(HandOverTest, EachContinueCommitsTheActivityAsItStandsThen)
{
    describe("FM-01", false, "Routine Msr/Obs", "Water");
    user().click(act().cmdOK);
    const struct {
        base::Date date;
        const char* shown;
    } starts[] = {{{2026, 6, 3}, "06-03-2026"}, {{2026, 6, 4}, "06-04-2026"}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.shown);
        // Only the second pass finds the projects screen open.
        if (prj().visible()) {
            user().click(prj().cmdGoBack);
            user().click(act().optStartDate);
        }
        user().pickDate(act().calActivity, start.date);
        user().click(act().cmdActDateTimeNext);
        const rl::work::ActivityContext& context = program().document().context;
        EXPECT_EQ(context.trip, "TRIP-2026-01");
        EXPECT_EQ(context.station, "STN-0042");
        EXPECT_EQ(context.visit, "1");
        EXPECT_EQ(context.activity, "FM-01");
        EXPECT_EQ(context.activityStartDate, start.shown);
        EXPECT_EQ(context.activityStartTime, "");
    }
    projectAndQc();
    EXPECT_EQ(program().frmSample().lblDate.caption(), "06-04-2026") << "the last date chosen";
}

TEST_F(HandOverTest, SavedDetailsAreNotOfferedForSavingAgain)
{
    // Marking the details written before the activity makes the result screen hide its save frame;
    // a routine sample gets the Samples type, captioned "Sample".
    program().document().detailsWritten = true;
    toProjects("A1", true, "Routine Sample", "Water");
    projectAndQc();
    expectResultType(rl::frmResult::ResultType::Samples, "Sample", false);
    EXPECT_FALSE(result().frameSave.visible());
}

}  // namespace
