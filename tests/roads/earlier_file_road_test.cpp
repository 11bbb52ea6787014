#include "RoadFixture.h"

namespace test {
namespace {

// A file begun after a file of the other format in the same run: before any pick, its screens
// show nothing the person chose in the first.
class EarlierFileRoad : public ConnectedRoad {
protected:
    // Files > New in this format, the visit at the second river station saved: on the activity
    // screen.
    void visitIn(bool kav, const std::string& name)
    {
        if (kav) {
            riverKavVisit(name);
        } else {
            newFile(logon().mnuNewBatch, name);
            pickOrganization();
            existingTrip("RB-2024-SPRING");
            riverVisit("RB-RIV-002", "2");
        }
        ASSERT_TRUE(program().frmActivity().visible());
    }

    // The water sample's activity typed and its type, category and medium confirmed: the start
    // date's calendar is offered.
    void sampleActivityUpToItsDate(const std::string& id)
    {
        auto& act = program().frmActivity();
        user().type(act.txtNewActivity, id);
        user().click(act.optSample);
        user().pick(act.lstActivityCategory, "Routine Sample");
        user().pick(act.lstMedium, "Water");
        user().click(act.cmdOK);
    }

    // From the calendar to the sample options' amounts page, the transport skipped.
    void onToTheAmounts()
    {
        ASSERT_TRUE(program().frmActivity().calActivity.seen());
        datedPastTheProjects(base::Date{2024, 4, 16});
        surfaceDepth();
        vanDornGrab();
        user().click(program().frmSample().cmdContinue);
        auto& o = program().frmSampleOptions();
        user().click(o.chkSkipSampleTransport);
        user().click(o.cmdSampleTransport);
        ASSERT_TRUE(o.frameSampleSpecifications.seen());
    }

    // A whole file of one water sample, its amounts each with a unit, and one result; ended.
    void sampleFile(bool kav, const std::string& name)
    {
        visitIn(kav, name);
        sampleActivityUpToItsDate("RIV2-S1");
        onToTheAmounts();
        auto& o = program().frmSampleOptions();
        user().type(o.txtSampleVolume, "500");
        user().pick(o.lstVolumeUnits, "ml");
        user().type(o.txtSampleWeight, "2");
        user().pick(o.lstWeightUnits, "g");
        user().type(o.txtDuration, "3");
        user().pick(o.lstDurationUnits, "hours");
        endWithALabResult();
    }

    // From the amounts page: the details saved, one nutrient result, "Enter More Results?" No.
    void endWithALabResult()
    {
        user().click(program().frmSampleOptions().cmdNext);
        saveDetails();
        toGroup("LABNUT");
        rl::frmDataEntry& entry = program().frmDataEntry();
        ASSERT_TRUE(entry.visible());
        user().typeInto(entry.MSFlexresult, "0.12");
        user().key(entry.MSFlexresult, ui::keys::Return, '\r');
        user().click(entry.cmdSave);
        user().click(entry.cmdTempSave);
        user().click(entry.cmdEnterMoreDataNo);
        user().click(entry.cmdSureYes);
        ASSERT_TRUE(logon().visible());
    }
};

// The activity calendar preselects today, and the amounts show no unit chosen, in a KAV file
// after a batch file and in a batch file after a KAV file.
TEST_P(EarlierFileRoad, ASecondFileOffersTodayAndNoUnitBeforeAnyPick)
{
    for (const bool firstKav : {false, true}) {
        SCOPED_TRACE(firstKav ? "batch after KAV" : "KAV after batch");
        sampleFile(firstKav, firstKav ? "first-kav" : "first-batch");

        visitIn(!firstKav, firstKav ? "second-batch" : "second-kav");
        sampleActivityUpToItsDate("RIV2-S2");
        auto& act = program().frmActivity();
        EXPECT_TRUE(act.frameCalendar.seen());
        EXPECT_EQ(act.calActivity.value(), program().platform().clock().today());

        onToTheAmounts();
        auto& o = program().frmSampleOptions();
        for (auto [value, list, unit] :
             {std::tuple{&o.txtSampleVolume, &o.lstVolumeUnits, &o.lblVolumeUnits},
              {&o.txtSampleWeight, &o.lstWeightUnits, &o.lblWeightUnits},
              {&o.txtDuration, &o.lstDurationUnits, &o.lblDurationUnits}}) {
            EXPECT_EQ(value->text(), "") << value->name();
            EXPECT_EQ(list->listIndex(), -1) << list->name() << " shows " << list->text();
            EXPECT_EQ(unit->caption(), "") << unit->name();
        }
        // The file ends as the first did, so that the next turn begins on the logon screen.
        endWithALabResult();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, EarlierFileRoad, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
