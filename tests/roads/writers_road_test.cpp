#include "RoadFixture.h"

#include "base/Text.h"
#include "support/KavRecords.h"

namespace test {
namespace {

using Lines = std::vector<std::string>;

// Fields `first` to `last` (numbered from 1) of a record.
Lines fields(const Lines& record, std::size_t first, std::size_t last)
{
    if (record.size() < last)
        return {"record of " + std::to_string(record.size()) + " fields"};
    return Lines(record.begin() + static_cast<long>(first - 1),
                 record.begin() + static_cast<long>(last));
}

// The first item of a list that holds `part`, picked as a person clicks it.
void pickItemWith(ui::User& u, ui::ListBox& list, const std::string& part)
{
    for (int i = 0; i < list.listCount(); ++i)
        if (list.list(i).find(part) != std::string::npos) {
            u.pick(list, i);
            return;
        }
    ADD_FAILURE() << "no item with " << part;
}

// A fish survey's bio result groups as the KAV and batch writers put them out, from logon.
class BioWritersRoad : public ConnectedRoad {
protected:
    rl::frmResult& result() { return program().frmResult(); }
    rl::frmDataEntry& entry() { return program().frmDataEntry(); }
    std::string kav() { return tp->file("c:\\reedlark\\kav\\fish.txt"); }

    // A KAV file and the electric-fishing sample of a taxon-abundance activity at RB-RIV-002,
    // its details saved, on the result page's group types.
    void kavFishSurvey()
    {
        fishLists();
        riverKavVisit("fish");
        fishSample("RIV2-FISH");
        saveDetails();
        user().click(result().cmdBioTaxonContinue);
        ASSERT_TRUE(result().frameBiological.seen());
    }

    // A group of this type described on the page, a picked trout (of this species number) as
    // its subject.
    void describe(ui::CheckBox& type, const std::string& id, const std::string& count,
                  const std::string& description, const std::string& speciesNumber = "")
    {
        rl::frmResult& r = result();
        user().click(type);
        user().type(r.txtBioResultGroup, id);
        if (!count.empty())
            user().type(r.txtCount, count);
        user().pick(r.cmbSubjectTaxon, "Salmo trutta");
        if (!speciesNumber.empty())
            user().type(r.txtSpeciesNumber, speciesNumber);
        if (!description.empty())
            user().type(r.txtResultGroupDescription, description);
        user().click(r.cmdBioContinue);
    }

    // "Save", the characteristic group that fits, on to the result screen.
    void saveToGroup(const std::string& group)
    {
        user().click(result().cmdSave);
        rl::frmCharacteristicGroup& groups = program().frmCharacteristicGroup();
        ASSERT_TRUE(groups.visible());
        pickItemWith(user(), groups.lstGroups, group + "\t");
        user().click(groups.cmdNext);
        ASSERT_TRUE(entry().visible());
    }

    // Results typed row by row and saved.
    void typeResults(const Lines& values)
    {
        for (const std::string& v : values) {
            user().typeInto(entry().MSFlexresult, v);
            user().key(entry().MSFlexresult, ui::keys::Return, '\r');
        }
        user().click(entry().cmdSave);
        user().click(entry().cmdTempSave);
    }
};

// In the KAV format the group's ID, description and count stay for its results' records.
TEST_P(BioWritersRoad, AKavGroupSummaryKeepsItsFieldsForTheRecordsOfItsResults)
{
    kavFishSurvey();
    describe(result().chkSTGS, "GS-1", "22", "Pass 1, pool");
    saveToGroup("FISHSTGS");
    EXPECT_EQ(result().txtBioResultGroup.text(), "GS-1");
    EXPECT_EQ(result().cmbSubjectTaxon.text(), "Salmo trutta");
    typeResults({"3", "4.5"});

    const std::vector<Lines> records = kavRecords(kav());
    ASSERT_EQ(records.size(), 2u) << kav();
    for (const Lines& r : records)
        EXPECT_EQ(fields(r, 64, 67),
                  (Lines{"GS-1", "Single Taxon Group Summary", "Pass 1, pool", "22"}));
    EXPECT_EQ(records[1].back(), "4.5");
}

// In the batch format "Save" writes the group's lines and empties them; the taxon stays and the
// individuals frame shows it.
TEST_P(BioWritersRoad, ABatchIndividualsGroupKeepsItsTaxonOnTheResultScreen)
{
    fishLists();
    fishSurvey("fish");
    user().click(result().cmdBioTaxonContinue);
    const std::string before = tp->file("c:\\reedlark\\batchfile\\fish.txt");
    describe(result().chkSTI, "FI-1", "2", "");
    saveToGroup("FISHSTI");

    EXPECT_EQ(tp->file("c:\\reedlark\\batchfile\\fish.txt"),
              before +
                  "Bio Result Group,FI-1,STI,\r\nBio Result Group Subject Taxon,Salmo trutta,\r\n"
                  "Count,2,\r\nChar Group ID,FISHSTI,\r\n");
    rl::frmResult& r = result();
    for (const std::string& emptied :
         {r.txtBioResultGroup.text(), r.txtCount.text(), r.txtResultGroupDescription.text(),
          r.groupTypeCode()})
        EXPECT_EQ(emptied, "");
    EXPECT_EQ(r.cmbSubjectTaxon.text(), "Salmo trutta");
    EXPECT_TRUE(entry().frameSingleTaxonIndividual.seen());
    EXPECT_EQ(entry().lblSubjectTaxon.caption(), "Salmo trutta");
}

// A group counted by sex and life stage carries the sex and the life stage chosen for its
// counts.
TEST_P(BioWritersRoad, AKavGroupBySexAndLifeStageCarriesBothValues)
{
    kavFishSurvey();
    rl::frmResult& r = result();
    describe(r.chkSTFCB, "SL-1", "", "");
    user().click(r.chkFirstPrimary);
    user().click(r.chkSecondSecondary);
    user().click(r.cmdBioConditionContinue);
    user().click(r.optFemale);
    user().pick(r.lstBioLifestage, "Juvenile");
    user().type(r.txtBCount, "5");
    user().click(r.cmdBcountNext);
    user().click(r.cmdBcountContinue);

    const std::vector<Lines> records = kavRecords(kav());
    ASSERT_EQ(records.size(), 1u) << kav();
    EXPECT_EQ(fields(records[0], 64, 80),
              (Lines{"SL-1", "Single Taxon Frequency Classes", "", "", "SEX", "LIFESTAGE", "FEMALE",
                     "JUVENILE", "", "", "", "", "5", "", "", "", "B"}));
}

// The species number typed for a group summary or an individuals group reaches the records of
// its results.
TEST_P(BioWritersRoad, AKavGroupsResultsCarryTheSpeciesNumberTypedForIt)
{
    for (const bool individuals : {false, true}) {
        SCOPED_TRACE(individuals ? "individuals" : "group summary");
        SetUp();
        kavFishSurvey();
        describe(individuals ? result().chkSTI : result().chkSTGS, "SP-1", "2", "", "3");
        saveToGroup(individuals ? "FISHSTI" : "FISHSTGS");
        if (individuals)
            user().pick(entry().lstIndividual, 0);
        typeResults({"310"});

        const std::vector<Lines> records = kavRecords(kav());
        ASSERT_EQ(records.size(), 1u) << kav();
        EXPECT_EQ(fields(records[0], 50, 51), (Lines{"Salmo trutta", "3"}));
    }
}

// A census counts many taxa: its results carry no subject taxon or species number of a group
// before it, in its own activity or an earlier one.
TEST_P(BioWritersRoad, AKavCensusCarriesNoTaxonOfAnEarlierGroup)
{
    kavFishSurvey();
    describe(result().chkSTGS, "GS-1", "22", "", "7");
    saveToGroup("FISHSTGS");
    typeResults({"3"});
    nextActivityAfterSurvey();

    fishSample("RIV2-BENT", "Benthic Macroinvertebrates");
    saveDetails();
    rl::frmResult& r = result();
    user().click(r.cmdBioTaxonContinue);
    describe(r.chkSTFCB, "SX-1", "", "", "8");
    user().click(r.chkFirstPrimary);
    user().click(r.cmdBioConditionContinue);
    user().click(r.optFemale);
    user().type(r.txtBCount, "5");
    user().click(r.cmdBcountNext);
    user().click(r.cmdBcountContinue);
    user().click(r.cmdMoreData);
    user().click(r.cmdMoreTaxonContinue);
    user().click(r.chkMTPC);
    user().type(r.txtBioResultGroup, "MC-1");
    user().click(r.cmdBioContinue);
    saveToGroup("BENMTPC");
    typeResults({"14"});

    const std::vector<Lines> records = kavRecords(kav());
    ASSERT_EQ(records.size(), 3u) << kav();
    EXPECT_EQ(fields(records[0], 50, 51), (Lines{"Salmo trutta", "7"}));
    EXPECT_EQ(fields(records[1], 50, 51), (Lines{"Salmo trutta", "8"}));
    EXPECT_EQ(records[2].at(63), "MC-1");
    EXPECT_EQ(fields(records[2], 50, 51), (Lines{"", ""}));
}

// Every class of a group by physical condition gets its own record, the group's fields in each.
TEST_P(BioWritersRoad, AKavGroupByPhysicalConditionGetsARecordPerClass)
{
    fishLists();
    riverKavVisit("fish");
    fishSample("RIV2-FISH");
    saveDetails();
    troutLengths();

    const std::vector<Lines> records = kavRecords(kav());
    ASSERT_EQ(records.size(), 3u) << kav();
    const Lines classes[] = {{"7", "50", "99"}, {"12", "100", "149"}, {"3", "150", "199"}};
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(fields(records[i], 64, 66),
                  (Lines{"FL-1", "Single Taxon Frequency Classes", "Pass 1, all sizes"}));
        EXPECT_EQ(fields(records[i], 72, 80),
                  (Lines{"\"Length,Fork(Fish)\"", "mm", "", "JUVENILE", classes[i][0],
                         classes[i][1], classes[i][2], "", "P"}));
    }
    EXPECT_EQ(tp->file("c:\\reedlark\\kav\\fish.txt"), golden("roads/kav-classes.txt"));
}

// Every count of a group by sex and life stage gets its own record with its own values.
TEST_P(BioWritersRoad, AKavGroupBySexAndLifeStageGetsARecordPerCount)
{
    kavFishSurvey();
    rl::frmResult& r = result();
    describe(r.chkSTFCB, "SL-1", "", "");
    user().click(r.chkFirstPrimary);
    user().click(r.chkSecondSecondary);
    user().click(r.cmdBioConditionContinue);
    for (const auto& [sex, stage, count] :
         {std::tuple{&r.optFemale, "Juvenile", "5"}, {&r.optMale, "Adult", "8"}}) {
        user().click(*sex);
        user().pick(r.lstBioLifestage, stage);
        user().type(r.txtBCount, count);
        user().click(r.cmdBcountNext);
    }
    user().click(r.cmdBcountContinue);

    const std::vector<Lines> records = kavRecords(kav());
    ASSERT_EQ(records.size(), 2u) << kav();
    EXPECT_EQ(fields(records[0], 64, 80),
              (Lines{"SL-1", "Single Taxon Frequency Classes", "", "", "SEX", "LIFESTAGE", "FEMALE",
                     "JUVENILE", "", "", "", "", "5", "", "", "", "B"}));
    EXPECT_EQ(fields(records[1], 64, 80),
              (Lines{"SL-1", "Single Taxon Frequency Classes", "", "", "SEX", "LIFESTAGE", "MALE",
                     "ADULT", "", "", "", "", "8", "", "", "", "B"}));
}

// A count typed for one class is not the next one's: the box is empty after "Add =>", in either
// format.
TEST_P(BioWritersRoad, EachClassOfAGroupByBiologicalConditionGetsItsOwnCount)
{
    for (const bool kavFile : {true, false}) {
        SCOPED_TRACE(kavFile ? "KAV" : "batch");
        SetUp();
        if (kavFile) {
            kavFishSurvey();
        } else {
            fishLists();
            fishSurvey("fish");
            user().click(result().cmdBioTaxonContinue);
        }
        const std::string before = tp->file("c:\\reedlark\\batchfile\\fish.txt");
        rl::frmResult& r = result();
        describe(r.chkSTFCB, "SX-1", "", "");
        user().click(r.chkFirstPrimary);
        user().click(r.cmdBioConditionContinue);
        for (const auto& [sex, count] : {std::pair{&r.optFemale, "4"}, {&r.optMale, "7"}}) {
            user().click(*sex);
            EXPECT_EQ(r.txtBCount.text(), "") << "the box is empty for the next class";
            user().type(r.txtBCount, count);
            user().click(r.cmdBcountNext);
        }
        user().click(r.cmdBcountContinue);

        if (kavFile) {
            const std::vector<Lines> records = kavRecords(kav());
            ASSERT_EQ(records.size(), 2u) << kav();
            EXPECT_EQ(fields(records[0], 70, 76), (Lines{"FEMALE", "", "", "", "", "", "4"}));
            EXPECT_EQ(fields(records[1], 70, 76), (Lines{"MALE", "", "", "", "", "", "7"}));
        } else {
            EXPECT_EQ(tp->file("c:\\reedlark\\batchfile\\fish.txt"),
                      before +
                          "Bio Result Group,SX-1,STFC,\r\nBio Result Group Subject Taxon,Salmo "
                          "trutta,\r\nType Indicator,B,\r\nBio Condition,SEX,\r\n"
                          "Bcount,FEMALE,,4,\r\nBcount,MALE,,7,\r\n");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, BioWritersRoad, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

// A KAV file's grab samples and their collector, and results typed and saved.
class KavRoad : public ConnectedRoad {
protected:
    // The Van Dorn grab and Tom Brennan as its collector, from the database's grids or, stand-alone,
    // from the exported lists.
    static void grabWithCollector(rl::Program& p, ui::User& u)
    {
        const bool standAlone = p.frmLogon().chkStandAlone.value() == 1;
        auto& smp = p.frmSample();
        ASSERT_TRUE(smp.visible());
        u.openMenu(smp.mnuSampleSpecifications);
        if (standAlone) {
            pickItemWith(u, smp.lstStandSampleCollection, "GRAB-01");
            pickItemWith(u, smp.lstStandFieldGear, "VANDORN-2L");
            pickItemWith(u, smp.lstStandGearConfiguration, "VD-SURF");
        } else {
            for (const auto& [grid, id] :
                 {std::pair<ui::FlexGrid*, const char*>{&smp.MSHFlexSampleCollection, "GRAB-01"},
                  {&smp.MSHFlexGear, "VANDORN-2L"},
                  {&smp.MSHFlexGearConfiguration, "VD-SURF"}})
                u.pickRow(*grid, rowOf(*grid, id));
        }
        u.click(smp.cmdContinue);
        auto& o = p.frmSampleOptions();
        // A later sample finds the box as the sample before it left it.
        if (o.chkSkipSampleTransport.value() == 0)
            u.click(o.chkSkipSampleTransport);
        u.click(o.cmdSampleTransport);
        if (standAlone) {
            pickItemWith(u, o.lstLastName, "Brennan");
            pickItemWith(u, o.lstSelectedPersonnel, "Brennan");
        } else {
            u.pickRow(o.MSHFlexPerson, rowOf(o.MSHFlexPerson, "Brennan"));
        }
        u.click(o.cmdNext);
    }

    // Two results typed row by row, saved.
    static void typeResults(rl::Program& p, ui::User& u)
    {
        rl::frmDataEntry& entry = p.frmDataEntry();
        ASSERT_TRUE(entry.visible());
        for (const char* v : {"14.5", "9.8"}) {
            u.typeInto(entry.MSFlexresult, v);
            u.key(entry.MSFlexresult, ui::keys::Return, '\r');
        }
        u.click(entry.cmdSave);
        u.click(entry.cmdTempSave);
    }
};

// The same field measurement entered connected, and then stand-alone from the lists the export
// wrote, gives the same KAV file.
class StandAloneKavRoad : public KavRoad {
protected:
    // REEDBAY's lists and the files of its field groups and a laboratory group, exported while
    // connected.
    void exportLists()
    {
        exportRiverLists();
        auto& exp = program().frmPreferencesExport();
        user().click(exp.optCharacteristicGroups);
        user().click(exp.cmdContinue);
        pickItemWith(user(), exp.lstCharacteristicGroups, "FIELDWAT\t");
        pickItemWith(user(), exp.lstCharacteristicGroups, "FIELDSED\t");
        pickItemWith(user(), exp.lstCharacteristicGroups, "LABNUT\t");
        ASSERT_FALSE(exp.frameMessage.seen()) << exp.lblMessage.caption();
        user().openMenu(exp.mnuExit);
    }

    // The activity screen's entries of the measurement (or the grab sample, with its procedure,
    // gear, configuration and collector), on to the result page's "Continue =>".
    static void measurement(rl::Program& p, ui::User& u, bool isSample = false)
    {
        auto& act = p.frmActivity();
        ASSERT_TRUE(act.visible());
        u.type(act.txtNewActivity, isSample ? "RIV2-S1" : "RIV2-F1");
        u.click(isSample ? static_cast<ui::Control&>(act.optSample) : act.optField);
        u.pick(act.lstActivityCategory, isSample ? "Routine Sample" : "Routine Msr/Obs");
        u.pick(act.lstMedium, "Water");
        u.click(act.cmdOK);
        u.pickDate(act.calActivity, base::Date{2024, 4, 16});
        u.click(act.cmdActDateTimeNext);
        auto& prj = p.frmProject();
        ASSERT_TRUE(prj.visible());
        u.click(prj.optNo);
        u.click(prj.cmdNext);
        if (isSample)
            grabWithCollector(p, u);
        else
            u.openMenu(p.frmSample().mnuExit);
        rl::frmResult& r = p.frmResult();
        ASSERT_TRUE(r.visible());
        u.click(r.cmdActivityDetailsSave);
        u.click(r.cmdSureYes);
        u.click(r.cmdContinue);
    }

    // The visit entered connected into one KAV file, then stand-alone from the exported lists
    // into another; an exported group holds "Null" where it has no intent, community or result
    // group, and fits an activity without them.
    void sameVisitBothWays(bool isSample, const std::string& group)
    {
        exportLists();
        ASSERT_TRUE(logon().visible());
        riverKavVisit("connected");
        measurement(program(), user(), isSample);
        rl::frmCharacteristicGroup& groups = program().frmCharacteristicGroup();
        pickItemWith(user(), groups.lstGroups, group + "\t");
        user().click(groups.cmdNext);
        typeResults(program(), user());
        const std::string connected = tp->file("c:\\reedlark\\kav\\connected.txt");
        ASSERT_EQ(kavRecords(connected).size(), 2u) << connected;
        const Lines first = kavRecords(connected)[0];
        EXPECT_EQ((Lines{first.at(1), first.at(4), first.at(51)}),
                  (Lines{"RB-RIV-002", "RIVMON", group}));
        if (isSample) {
            EXPECT_EQ(first.at(23), "Brennan Tom");
        }

        // In the field, without the database, on the same root.
        rl::Program later(tp->platform);
        ui::User u;
        later.start();
        u.click(later.frmLogon().chkStandAlone);
        u.click(later.frmLogon().cmdHalvenContinue);
        auto& sa = later.frmStandAlone();
        u.openMenu(sa.mnuResults);
        u.click(sa.chkSaveKAV);
        u.click(sa.cmdOptionNext);
        u.type(sa.txtNewFile, "standalone");
        u.click(sa.cmdAccept);
        u.pick(sa.lstOrganization, "REEDBAY");
        u.click(sa.cmdOrganizationAccept);
        pickItemWith(u, sa.lstProject, "RIVMON");
        pickItemWith(u, sa.lstStations, "RB-RIV-002");
        u.click(sa.cmdStationNext);
        u.click(sa.cmdSave);
        measurement(later, u, isSample);

        rl::frmCharacteristicGroup& files = later.frmCharacteristicGroup();
        ASSERT_TRUE(files.frameStandAlone.seen());
        u.pick(files.fileImported, "FIELDSED.txt");
        EXPECT_TRUE(files.lblActivityUseNo.seen()) << "a sediment group";
        u.pick(files.fileImported, group + ".txt");
        EXPECT_EQ(files.lblIntent.caption(), "") << "an absent intent is no value, not \"Null\"";
        ASSERT_TRUE(files.lblActivityUseYes.seen());
        u.click(files.cmdNext);
        typeResults(later, u);

        EXPECT_EQ(tp->file("c:\\reedlark\\kav\\standalone.txt"), connected);
    }
};

TEST_P(StandAloneKavRoad, AStandAloneFieldMeasurementIsWrittenAsTheConnectedOne)
{
    sameVisitBothWays(false, "FIELDWAT");
}

TEST_P(StandAloneKavRoad, AStandAloneSampleAndItsCollectorAreWrittenAsTheConnectedOnes)
{
    sameVisitBothWays(true, "LABNUT");
}

INSTANTIATE_TEST_SUITE_P(Engines, StandAloneKavRoad, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

// Activities of one visit of a KAV file, each record read by the activity it names.
class KavActivitiesRoad : public KavRoad {
protected:
    // The activity typed (a grab with its collector for a sample), its details saved, on to the
    // result grid of `group`.
    void toResults(const std::string& id, bool isSample, const std::string& group)
    {
        activity(id, isSample, isSample ? "Routine Sample" : "Routine Msr/Obs");
        if (isSample)
            grabWithCollector(program(), user());
        else
            user().openMenu(program().frmSample().mnuExit);
        saveDetails();
        user().click(program().frmResult().cmdContinue);
        rl::frmCharacteristicGroup& groups = program().frmCharacteristicGroup();
        pickItemWith(user(), groups.lstGroups, group + "\t");
        user().click(groups.cmdNext);
        ASSERT_TRUE(program().frmDataEntry().visible());
    }

    // "Enter More Results?" Yes, then a new activity at the same station (a KAV file asks for
    // no visit).
    void nextActivity()
    {
        rl::frmDataEntry& entry = program().frmDataEntry();
        user().click(entry.cmdEnterMoreDataYes);
        user().click(entry.chkSameStationYes);
        user().click(entry.chkSameActivityNo);
        user().click(entry.cmdNext);
        ASSERT_TRUE(program().frmActivity().visible());
    }

    // "Add Lab Info =>": the Reed Bay laboratory, batch B1, certified, analysed 7 May 2024 at
    // 0900 EST; back to the results.
    void labDetails()
    {
        user().click(program().frmDataEntry().cmdLabTest);
        rl::frmLabInfo& lab = program().frmLabInfo();
        ASSERT_TRUE(lab.visible());
        pick(lab.MSHFlexLab, "RBLAB");
        user().type(lab.txtLabBatchID, "B1");
        user().click(lab.chkLabCertifiedYes);
        user().click(lab.chkDate);
        user().click(lab.cmdDate);
        user().pickDate(lab.calActivity, base::Date{2024, 5, 7});
        user().type(lab.txtHour, "9");
        user().pick(lab.lstTimeZone, "EST Eastern Standard Time");
        user().click(lab.cmdTimeNext);
        user().click(lab.cmdExit);
        user().click(lab.cmdReturn);
        ASSERT_TRUE(program().frmDataEntry().visible());
    }

    // Fields `first` to `last` of each record of `file` that names the activity `id`.
    std::vector<Lines> fieldsOf(const std::string& file, const std::string& id, std::size_t first,
                                std::size_t last)
    {
        std::vector<Lines> found;
        for (const Lines& r : kavRecords(tp->file("c:\\reedlark\\kav\\" + file + ".txt")))
            if (r.size() > 5 && r[5] == id)
                found.push_back(fields(r, first, last));
        return found;
    }
};

// Laboratory details reach the records of the group they were given for; a later group, of the
// same file or the next, without them has empty laboratory fields.
TEST_P(KavActivitiesRoad, LaboratoryDetailsGoOnlyToTheGroupTheyWereGivenFor)
{
    riverKavVisit("first");
    toResults("RIV2-S1", true, "LABNUT");
    labDetails();
    typeResults(program(), user());
    const Lines lab = {"RBLAB", "B1", "Y", "05-07-2024", "0900", "EST"};
    EXPECT_EQ(fieldsOf("first", "RIV2-S1", 41, 46), (std::vector<Lines>{lab, lab}));

    nextActivity();
    toResults("RIV2-S2", true, "LABNUT");
    typeResults(program(), user());
    const Lines none(6, "");
    EXPECT_EQ(fieldsOf("first", "RIV2-S2", 41, 46), (std::vector<Lines>{none, none}));

    rl::frmDataEntry& entry = program().frmDataEntry();
    user().click(entry.cmdEnterMoreDataNo);
    user().click(entry.cmdSureYes);
    ASSERT_TRUE(logon().visible());
    riverKavVisit("second");
    toResults("RIV2-S3", true, "LABNUT");
    typeResults(program(), user());
    EXPECT_EQ(fieldsOf("second", "RIV2-S3", 41, 46), (std::vector<Lines>{none, none}));
}

// The laboratory details of a file are offered again in the next file of the same organization
// only: a file of another organization that opens the laboratory step just to type a detection
// limit carries no laboratory of the last file.
TEST_P(KavActivitiesRoad, TheLaboratoryGoesOnlyToTheNextFileOfTheSameOrganization)
{
    struct Case {
        const char* organization;
        const char *project, *station, *group;
        Lines laboratory;  // fields 41 to 46 of the next file's records
    };
    const Lines lab = {"RBLAB", "B1", "Y", "05-07-2024", "0900", "EST"};
    for (const Case& c : {Case{"REEDBAY", "RIVMON", "RB-RIV-002", "LABNUT", lab},
                          Case{"FENWATCH", "FENDITCH", "FW-DITCH-A", "DITCHNUT", Lines(6, "")}}) {
        SCOPED_TRACE(c.organization);
        SetUp();
        riverKavVisit("first");
        toResults("RIV2-S1", true, "LABNUT");
        labDetails();
        typeResults(program(), user());
        EXPECT_EQ(fieldsOf("first", "RIV2-S1", 41, 46), (std::vector<Lines>{lab, lab}));
        rl::frmDataEntry& entry = program().frmDataEntry();
        user().click(entry.cmdEnterMoreDataNo);
        user().click(entry.cmdSureYes);
        ASSERT_TRUE(logon().visible());

        newFile(logon().mnuNewKAV, "next");
        pickOrganization(c.organization);
        user().click(logon().cmdKavContinue);
        rl::frmStart& s = start();
        pick(s.MSHFlexProjects, c.project);
        pick(s.MSHFlexStation, c.station);
        user().click(s.cmdKavNext);
        user().click(s.cmdSave);
        activity("NEXT-S1", true, "Routine Sample");
        rl::frmSample& smp = program().frmSample();
        user().openMenu(smp.mnuSampleSpecifications);
        pick(smp.MSHFlexSampleCollection,
             c.organization == std::string("REEDBAY") ? "GRAB-01" : "BANK-COUNT");
        if (smp.MSHFlexGear.seen()) {
            pick(smp.MSHFlexGear, "VANDORN-2L");
            pick(smp.MSHFlexGearConfiguration, "VD-SURF");
        }
        user().click(smp.cmdContinue);
        rl::frmSampleOptions& o = program().frmSampleOptions();
        if (o.chkSkipSampleTransport.value() == 0)
            user().click(o.chkSkipSampleTransport);
        user().click(o.cmdSampleTransport);
        user().click(o.cmdNext);
        saveDetails();
        user().click(program().frmResult().cmdContinue);
        pickItemWith(user(), program().frmCharacteristicGroup().lstGroups,
                     std::string(c.group) + "\t");
        user().click(program().frmCharacteristicGroup().cmdNext);
        ASSERT_TRUE(entry.visible());
        user().typeInto(entry.MSFlexresult, "0.3");
        user().key(entry.MSFlexresult, ui::keys::Return, '\r');

        // "Add Lab Info =>" only for a detection limit.
        user().click(entry.cmdLabTest);
        rl::frmLabInfo& info = program().frmLabInfo();
        ASSERT_TRUE(info.visible());
        user().clickCell(info.MSFlexLab, 0, 4);
        user().typeInto(info.MSFlexLab, "0.01");
        user().key(info.MSFlexLab, ui::keys::Return, '\r');
        user().click(info.cmdReturn);
        user().click(entry.cmdSave);
        user().click(entry.cmdTempSave);

        const std::vector<Lines> records = fieldsOf("next", "NEXT-S1", 41, 46);
        ASSERT_FALSE(records.empty()) << tp->file("c:\\reedlark\\kav\\next.txt");
        for (const Lines& r : records)
            EXPECT_EQ(r, c.laboratory);
        EXPECT_EQ(fieldsOf("next", "NEXT-S1", 49, 49).front(), Lines{"0.01"})
            << "the detection limit typed";
    }
}

// A field measurement after a sample carries none of the sample's collection: no procedure,
// gear, configuration, transport or collector.
TEST_P(KavActivitiesRoad, AFieldMeasurementAfterASampleCarriesNoSampleCollection)
{
    riverKavVisit("river");
    toResults("RIV2-S1", true, "LABNUT");
    typeResults(program(), user());
    const Lines grab = {"GRAB-01", "VANDORN-2L", "VD-SURF", "", "", "", "", "Brennan Tom"};
    EXPECT_EQ(fieldsOf("river", "RIV2-S1", 17, 24), (std::vector<Lines>{grab, grab}));

    nextActivity();
    toResults("RIV2-F1", false, "FIELDWAT");
    typeResults(program(), user());
    const Lines none(8, "");
    EXPECT_EQ(fieldsOf("river", "RIV2-F1", 17, 24), (std::vector<Lines>{none, none}));
}

INSTANTIATE_TEST_SUITE_P(Engines, KavActivitiesRoad, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
