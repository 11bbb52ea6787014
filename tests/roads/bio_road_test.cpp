#include "RoadFixture.h"

namespace test {
namespace {

// A fish survey's taxon abundance written through the windows: a frequency-class group by
// physical condition, one by biological condition and a group summary, in one batch file.
class BioRoad : public ConnectedRoad {
protected:
    rl::frmResult& result() { return program().frmResult(); }

    // "Yes" to "Enter More Taxon Abundance Data For This Activity?".
    void anotherGroup()
    {
        rl::frmResult& r = result();
        user().click(r.cmdMoreData);
        user().click(r.cmdMoreTaxonContinue);
        ASSERT_TRUE(r.frameBiological.seen());
    }
};

TEST_P(BioRoad, FrequencyClassesAndAGroupSummaryAreWrittenToTheBatchFile)
{
    fishLists();
    fishSurvey("fish");
    troutLengths();
    rl::frmResult& r = result();
    anotherGroup();

    // Perch by sex and life stage.
    user().click(r.chkSTFCB);
    user().type(r.txtBioResultGroup, "SX-1");
    user().pick(r.cmbSubjectTaxon, "Perca fluviatilis");
    user().type(r.txtSpeciesNumber, "2");
    user().click(r.cmdBioContinue);
    user().click(r.chkFirstPrimary);
    user().click(r.chkSecondSecondary);
    user().click(r.cmdBioConditionContinue);
    for (const auto& [sex, count] : {std::pair{&r.optFemale, "4"}, {&r.optMale, "6 "}}) {
        user().click(*sex);
        user().pick(r.lstBioLifestage, "Adult");
        user().type(r.txtBCount, count);
        user().click(r.cmdBcountNext);
    }
    user().click(r.cmdBcountContinue);
    anotherGroup();

    // The trout summary, then on to its characteristic group.
    user().click(r.chkSTGS);
    user().type(r.txtBioResultGroup, "GS-1");
    user().type(r.txtCount, "22");
    user().type(r.cmbSubjectTaxon, "Salmo trutta ");
    user().click(r.cmdBioContinue);
    user().click(r.cmdSave);
    EXPECT_TRUE(program().frmCharacteristicGroup().visible());
    EXPECT_FALSE(r.visible());

    EXPECT_EQ(tp->file("c:\\reedlark\\batchfile\\fish.txt"), golden("records/road-bio.txt"));
}

INSTANTIATE_TEST_SUITE_P(Engines, BioRoad, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
