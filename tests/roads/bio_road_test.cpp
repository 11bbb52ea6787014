/*
 * Writes a fish survey's taxon abundance to a batch file through the result screens, once per
 * database engine. fishSurvey() goes from the visit through the activity, projects, sample
 * specification, options and biological screens, and saves the activity details; anotherGroup()
 * answers yes to entering more data. The test first puts a species list and the shipped class list
 * under the program root. It then enters a frequency-class group by physical condition, one by
 * biological condition and a group summary. Last, it compares the batch file with a golden file.
 */
#include "RoadFixture.h"

namespace test {
namespace {

// A fish survey's taxon abundance written through the windows: a frequency-class group by
// physical condition, one by biological condition and a group summary, in one batch file.
class BioRoad : public ConnectedRoad {
protected:
    rl::frmResult& result() { return program().frmResult(); }

    // The electric-fishing sample of a taxon-abundance activity, its details saved.
    void fishSurvey()
    {
        springVisit("fish", "RB-RIV-002", "4");
        // Unlike the activity road, no location point is picked here before the date answer.
        user().click(start().optChangeDateNo);
        user().click(start().cmdSave);
        auto& act = program().frmActivity();
        ASSERT_TRUE(act.visible());
        user().type(act.txtNewActivity, "RIV2-FISH");
        user().click(act.optSample);
        user().pick(act.lstActivityCategory, "Routine Sample");
        user().pick(act.lstMedium, "Biological");
        user().click(act.cmdOK);
        user().click(act.chkTaxonAbundance);
        user().pick(act.lstCommunity, "Fish/Nekton");
        user().click(act.cmdNext);
        user().pickDate(act.calActivity, base::Date{2024, 4, 30});
        user().click(act.cmdActDateTimeNext);
        auto& prj = program().frmProject();
        ASSERT_TRUE(prj.visible());
        // The first listed project is taken; answering No leaves the matrix out, because the
        // medium is Biological.
        user().pick(prj.lstProjects, 0);
        user().click(prj.optNo);
        user().click(prj.cmdNext);

        auto& s = program().frmSample();
        ASSERT_TRUE(s.visible());
        // The three grid rows are picked by their code text after the specification menu opens.
        user().openMenu(s.mnuSampleSpecifications);
        pick(s.MSHFlexSampleCollection, "EFISH-WADE");
        pick(s.MSHFlexGear, "EF-BACKPACK");
        pick(s.MSHFlexGearConfiguration, "EF-200V");
        user().click(s.cmdContinue);
        auto& o = program().frmSampleOptions();
        // Checking the skip box first lets the transport button pass over the transport details.
        user().click(o.chkSkipSampleTransport);
        user().click(o.cmdSampleTransport);
        user().click(o.cmdNext);
        auto& bio = program().frmBiological();
        ASSERT_TRUE(bio.visible());
        user().type(bio.txtVoltage, "200");
        user().click(bio.cmdContinue);

        rl::frmResult& r = result();
        ASSERT_TRUE(r.visible());
        user().click(r.cmdActivityDetailsSave);
        // Confirms the save; chkSaved reading 1 shows the details were stored before any group is
        // entered.
        user().click(r.cmdSureYes);
        ASSERT_EQ(r.chkSaved.value(), 1);
    }

    // "Yes" to "Enter More Taxon Abundance Data For This Activity?".
    void anotherGroup()
    {
        rl::frmResult& r = result();
        // After Yes and continue, the biological frame shows again, so another group type can be
        // chosen.
        user().click(r.cmdMoreData);
        user().click(r.cmdMoreTaxonContinue);
        ASSERT_TRUE(r.frameBiological.seen());
    }
};

TEST_P(BioRoad, FrequencyClassesAndAGroupSummaryAreWrittenToTheBatchFile)
{
    // A Windows-style path under the test program's root; its folder is created first so the file
    // can be written there.
    const std::string species = "c:\\reedlark\\species.txt";
    std::filesystem::create_directories(tp->path(species).parent_path());
    // CRLF lines; both taxa are picked from this list below.
    writeBytes(tp->path(species), "Salmo trutta\r\nPerca fluviatilis\r\n");
    // The common class list as the program ships it.
    writeBytes(tp->path("c:\\reedlark\\physical.txt"),
               readBytes(std::string(REEDLARK_SOURCE_DIR) + "/data/root/physical.txt"));
    fishSurvey();
    rl::frmResult& r = result();
    user().click(r.cmdBioTaxonContinue);

    // Trout lengths by physical condition.
    user().click(r.chkSTFCP);
    user().type(r.txtBioResultGroup, "FL-1");
    user().pick(r.cmbSubjectTaxon, "Salmo trutta");
    user().type(r.txtResultGroupDescription, "Pass 1, all sizes");
    user().click(r.cmdBioContinue);
    user().pick(r.lstLifeStage, "Juvenile");
    user().click(r.cmdPhysicalConditionContinue);
    user().pick(r.cmbCommonClass, "Fish Fork Length");
    user().pick(r.cmdUOM, "mm");
    // Three classes: 50–99 counting 7, 100–149 counting 12 and 150–199 counting 3. Yes follows
    // each class but the last, and the No below closes the group.
    for (const auto& [lower, upper, count] :
         {std::tuple{"50", "99", "7"}, {"100", "149", "12"}, {"150", "199", "3"}}) {
        user().type(r.txtLowerCount, lower);
        user().type(r.txtUpperCount, upper);
        user().type(r.txtClassResultCount, count);
        user().click(r.cmdPcountContinue);
        if (std::string(lower) != "150")
            user().click(r.cmdPcountYes);
    }
    user().click(r.cmdPcountNo);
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
    // Female 4, then male "6 ", both Adult; the male count is typed with its trailing blank.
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
    // The taxon is typed, not picked, with a trailing blank.
    user().type(r.cmbSubjectTaxon, "Salmo trutta ");
    user().click(r.cmdBioContinue);
    // Saving the summary leaves the result screen for the characteristic group screen.
    user().click(r.cmdSave);
    EXPECT_TRUE(program().frmCharacteristicGroup().visible());
    EXPECT_FALSE(r.visible());

    // The whole batch file must match the golden file exactly on both engines.
    EXPECT_EQ(tp->file("c:\\reedlark\\batchfile\\fish.txt"), golden("records/road-bio.txt"));
}

// Each test runs once per engine, and the engine name becomes the test-name suffix.
INSTANTIATE_TEST_SUITE_P(Engines, BioRoad, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
