#include "roads/RoadFixture.h"

#include "base/Text.h"
#include "support/KavRecords.h"

namespace {

using Items = std::vector<std::string>;

// The first item of a list that holds `part`.
std::string itemWith(const ui::ListBox& list, const std::string& part)
{
    for (const std::string& item : list.items())
        if (item.find(part) != std::string::npos)
            return item;
    ADD_FAILURE() << "no item with " << part;
    return {};
}

// A person exports REEDBAY's reference lists while connected, ends the program, starts it
// again without the database on the same working root and sets up a visit from those lists.
class StandAloneRoad : public test::Road {};

TEST_P(StandAloneRoad, ExportedListsCarryAStandAloneVisitToTheActivityScreen)
{
    startConnected();
    exportRiverLists();
    user().openMenu(program().frmPreferencesExport().mnuExit);
    user().openMenu(logon().mnuExit);
    ASSERT_TRUE(program().ended());

    // The next day, in the field: the same root, no database.
    rl::Program later(tp->platform);
    ui::User u;
    later.start();
    auto& logon2 = later.frmLogon();
    u.click(logon2.chkStandAlone);
    u.click(logon2.cmdHalvenContinue);
    auto& sa = later.frmStandAlone();
    ASSERT_TRUE(sa.visible());
    ASSERT_TRUE(sa.mnuFiles.enabled());
    EXPECT_EQ(sa.lstOrganization.items(), (Items{"FENWATCH", "REEDBAY"}));

    u.openMenu(sa.mnuResults);
    u.click(sa.chkBatch);
    u.click(sa.cmdOptionNext);
    u.type(sa.txtNewFile, "fieldday");
    u.click(sa.cmdAccept);
    EXPECT_EQ(tp->file("c:\\reedlark\\batchfile\\fieldday.txt"), "");
    u.pick(sa.lstOrganization, "REEDBAY");
    u.click(sa.cmdOrganizationAccept);
    u.type(sa.txtTripID, "RB-FIELD-1");
    u.click(sa.cmdTripAccept);

    auto& trip = later.frmNewTrip();
    ASSERT_TRUE(trip.visible());
    EXPECT_EQ(trip.lstTripProjects.listCount(), 5) << "every project of projects.txt";
    u.pick(trip.lstTripProjects, itemWith(trip.lstTripProjects, "RIVMON"));
    u.click(trip.cmdTripDate);
    u.click(trip.optStartDate);
    u.pickDate(trip.Calendar1, base::Date{2026, 12, 12});
    u.click(trip.cmdOption);
    u.type(trip.txtTripName, "Winter round");
    u.click(trip.cmdTripContinue);
    u.click(trip.cmdContinue);

    ASSERT_TRUE(sa.visible());
    ASSERT_EQ(sa.lstProject.listCount(), 1);
    u.pick(sa.lstProject, 0);
    EXPECT_EQ(sa.lblProjectID.caption(), "RIVMON");
    ASSERT_EQ(sa.lstStations.listCount(), 4);
    u.pick(sa.lstStations, itemWith(sa.lstStations, "RB-RIV-002"));
    EXPECT_EQ(sa.lblStation.caption(), "RB-RIV-002");
    u.type(sa.txtVisit, "1");
    u.click(sa.cmdStationNext);
    u.click(sa.optChangeDateYes);
    u.pickDate(sa.calStandAlone, base::Date{2026, 12, 12});
    u.click(sa.optStartTime);
    u.type(sa.txtStartHour, "9");
    u.pick(sa.lstStartTimeZone, itemWith(sa.lstStartTimeZone, "GMT"));
    u.click(sa.cmdSave);

    auto& act = later.frmActivity();
    EXPECT_FALSE(sa.visible());
    ASSERT_TRUE(act.visible());
    EXPECT_EQ(act.lblTripId.caption(), "RB-FIELD-1");
    EXPECT_EQ(act.lblStationID.caption(), "RB-RIV-002");
    EXPECT_EQ(act.lblVisit.caption(), "1");
    EXPECT_EQ(act.lblVisitStartDate.caption(), "12-12-2026");
    EXPECT_EQ(sa.lblStartTime.caption(), "0900");
    EXPECT_EQ(base::trim(sa.lblStartTimeZone.caption().substr(0, 3)), "GMT");
    EXPECT_EQ(sa.lstOrganization.text(), "REEDBAY") << "the writers' organization line";
    EXPECT_TRUE(later.platform().files().isDirectory("c:\\reedlark\\charsample\\REEDBAY"));
    EXPECT_TRUE(act.txtNewActivity.hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Engines, StandAloneRoad, ::testing::Values("sqlite", "postgres"));

// The first item of a list that holds `part`, picked as a person clicks it.
void pickItemWith(ui::User& u, ui::ListBox& list, const std::string& part)
{
    u.pick(list, itemWith(list, part));
}

// Stand-alone work in the field from the lists and group files an organization exported while
// connected: a second program on the same root, without the database.
class StandAloneWork : public test::Road {
protected:
    // The lists and the files of these characteristic groups exported, the program ended and
    // started again stand-alone; on a fresh root when `afresh` (a later case of a table).
    void exportThenGoToTheField(const std::vector<std::string>& groups, bool afresh = false)
    {
        if (afresh) {
            field.reset();
            SetUp();
        }
        startConnected();
        exportRiverLists();
        auto& exp = program().frmPreferencesExport();
        user().click(exp.optCharacteristicGroups);
        user().click(exp.cmdContinue);
        for (const std::string& g : groups)
            pickItemWith(user(), exp.lstCharacteristicGroups, g + "\t");
        ASSERT_FALSE(exp.frameMessage.seen()) << exp.lblMessage.caption();
        user().openMenu(exp.mnuExit);
        user().openMenu(logon().mnuExit);
        ASSERT_TRUE(program().ended());
        goToTheField();
    }

    // A program started afresh on the same root, stand-alone.
    void goToTheField()
    {
        field = std::make_unique<rl::Program>(tp->platform);
        field->start();
        u.click(field->frmLogon().chkStandAlone);
        u.click(field->frmLogon().cmdHalvenContinue);
        ASSERT_TRUE(field->frmStandAlone().visible());
    }

    // New > Results: a KAV file `name` of REEDBAY: on its project and station page.
    void kavProjectPage(const std::string& name)
    {
        auto& sa = field->frmStandAlone();
        u.openMenu(sa.mnuResults);
        u.click(sa.chkSaveKAV);
        u.click(sa.cmdOptionNext);
        u.type(sa.txtNewFile, name);
        u.click(sa.cmdAccept);
        u.pick(sa.lstOrganization, "REEDBAY");
        u.click(sa.cmdOrganizationAccept);
        ASSERT_TRUE(sa.frameProjectStation.seen());
    }

    // New > Results: a KAV file `name` of REEDBAY, the river network at RB-RIV-002: on the
    // activity screen.
    void kavVisit(const std::string& name)
    {
        auto& sa = field->frmStandAlone();
        kavProjectPage(name);
        pickItemWith(u, sa.lstProject, "RIVMON");
        pickItemWith(u, sa.lstStations, "RB-RIV-002");
        u.click(sa.cmdStationNext);
        u.click(sa.cmdSave);
        ASSERT_TRUE(field->frmActivity().visible());
    }

    // New > Results: a batch file `name` of the organization, the new trip RB-FIELD-1 of the
    // project: on its project and station page.
    void newTripProjectPage(const std::string& name, const std::string& org = "REEDBAY",
                            const std::string& project = "RIVMON")
    {
        auto& sa = field->frmStandAlone();
        u.openMenu(sa.mnuResults);
        u.click(sa.chkBatch);
        u.click(sa.cmdOptionNext);
        u.type(sa.txtNewFile, name);
        u.click(sa.cmdAccept);
        u.pick(sa.lstOrganization, org);
        u.click(sa.cmdOrganizationAccept);
        u.type(sa.txtTripID, "RB-FIELD-1");
        u.click(sa.cmdTripAccept);
        auto& trip = field->frmNewTrip();
        ASSERT_TRUE(trip.visible());
        pickItemWith(u, trip.lstTripProjects, project);
        u.click(trip.cmdTripDate);
        u.click(trip.optStartDate);
        u.pickDate(trip.Calendar1, base::Date{2026, 12, 12});
        u.click(trip.cmdOption);
        u.type(trip.txtTripName, "Winter round");
        u.click(trip.cmdTripContinue);
        u.click(trip.cmdContinue);
        ASSERT_TRUE(sa.frameProjectStation.seen());
    }

    // New > Results: a batch file `name` of the organization, the new trip RB-FIELD-1 of the
    // project, visit 1 at the station without a date of its own: on the activity screen.
    void newTripVisit(const std::string& name, const std::string& org = "REEDBAY",
                      const std::string& project = "RIVMON",
                      const std::string& station = "RB-RIV-002")
    {
        auto& sa = field->frmStandAlone();
        newTripProjectPage(name, org, project);
        pickItemWith(u, sa.lstProject, project);
        pickItemWith(u, sa.lstStations, station);
        u.type(sa.txtVisit, "1");
        u.click(sa.cmdStationNext);
        u.click(sa.optChangeDateNo);
        u.click(sa.cmdSave);
        ASSERT_TRUE(field->frmActivity().visible());
    }

    // The activity's start date picked, its project the trip's (the first one offered), no QC:
    // on past the projects screen.
    void datedWithTheTripsProject(base::Date date)
    {
        u.pickDate(field->frmActivity().calActivity, date);
        u.click(field->frmActivity().cmdActDateTimeNext);
        auto& prj = field->frmProject();
        ASSERT_TRUE(prj.visible());
        if (prj.lstProjects.seen())
            u.pick(prj.lstProjects, 0);
        u.click(prj.optNo);
        u.click(prj.cmdNext);
    }

    // An activity `id` of the water on 16 April 2024, its project the trip's, on past the
    // projects screen.
    void waterActivity(const std::string& id, bool isSample)
    {
        auto& act = field->frmActivity();
        ASSERT_TRUE(act.visible());
        u.type(act.txtNewActivity, id);
        u.click(isSample ? static_cast<ui::Control&>(act.optSample) : act.optField);
        u.pick(act.lstActivityCategory, isSample ? "Routine Sample" : "Routine Msr/Obs");
        u.pick(act.lstMedium, "Water");
        u.click(act.cmdOK);
        datedWithTheTripsProject(base::Date{2024, 4, 16});
    }

    // A field measurement `id`, its details saved, on to the group files.
    void measurement(const std::string& id)
    {
        waterActivity(id, false);
        u.openMenu(field->frmSample().mnuExit);
        saveDetailsAndContinue();
    }

    // A grab sample `id` with the Van Dorn bottle, no transport, Tom Brennan picked once as its
    // collector; its details saved, on to the group files.
    void grabSample(const std::string& id)
    {
        waterActivity(id, true);
        vanDornGrab();
    }

    // On the sample screen: the Van Dorn grab of `grabSample`, on to its details saved.
    void vanDornGrab()
    {
        auto& smp = field->frmSample();
        ASSERT_TRUE(smp.visible());
        u.openMenu(smp.mnuSampleSpecifications);
        pickItemWith(u, smp.lstStandSampleCollection, "GRAB-01");
        pickItemWith(u, smp.lstStandFieldGear, "VANDORN-2L");
        pickItemWith(u, smp.lstStandGearConfiguration, "VD-SURF");
        u.click(smp.cmdContinue);
        auto& o = field->frmSampleOptions();
        // No transport: the mark an earlier sample left stays.
        if (o.chkSkipSampleTransport.value() == 0)
            u.click(o.chkSkipSampleTransport);
        u.click(o.cmdSampleTransport);
        pickItemWith(u, o.lstLastName, "Brennan");
        EXPECT_EQ(o.lblSelectedPerson.caption(), "Brennan,Tom") << "the pick is the collector";
        u.click(o.cmdNext);
        saveDetailsAndContinue();
    }

    // The taxon-abundance activity `id` of the fish community, its wading electric fishing with
    // the backpack at 200 V, its details saved: on the result page's group types.
    void fishSurvey(const std::string& id)
    {
        auto& act = field->frmActivity();
        ASSERT_TRUE(act.visible());
        u.type(act.txtNewActivity, id);
        u.click(act.optSample);
        u.pick(act.lstActivityCategory, "Routine Sample");
        u.pick(act.lstMedium, "Biological");
        u.click(act.cmdOK);
        u.click(act.chkTaxonAbundance);
        u.pick(act.lstCommunity, "Fish/Nekton");
        u.click(act.cmdNext);
        datedWithTheTripsProject(base::Date{2024, 4, 30});
        auto& smp = field->frmSample();
        ASSERT_TRUE(smp.visible());
        u.openMenu(smp.mnuSampleSpecifications);
        pickItemWith(u, smp.lstStandSampleCollection, "EFISH-WADE");
        pickItemWith(u, smp.lstStandFieldGear, "EF-BACKPACK");
        pickItemWith(u, smp.lstStandGearConfiguration, "EF-200V");
        u.click(smp.cmdContinue);
        auto& o = field->frmSampleOptions();
        u.click(o.chkSkipSampleTransport);
        u.click(o.cmdSampleTransport);
        u.click(o.cmdNext);
        auto& bio = field->frmBiological();
        ASSERT_TRUE(bio.visible());
        u.type(bio.txtVoltage, "200");
        u.click(bio.cmdContinue);
        rl::frmResult& r = field->frmResult();
        ASSERT_TRUE(r.visible());
        u.click(r.cmdActivityDetailsSave);
        u.click(r.cmdSureYes);
        u.click(r.cmdBioTaxonContinue);
        ASSERT_TRUE(r.frameBiological.seen());
    }

    // A trout group of this type described and saved, its group file `group` picked.
    void troutGroup(ui::CheckBox& type, const std::string& id, const std::string& count,
                    const std::string& group)
    {
        rl::frmResult& r = field->frmResult();
        u.click(type);
        u.type(r.txtBioResultGroup, id);
        u.type(r.txtCount, count);
        u.pick(r.cmbSubjectTaxon, "Salmo trutta");
        u.click(r.cmdBioContinue);
        u.click(r.cmdSave);
        rl::frmCharacteristicGroup& files = field->frmCharacteristicGroup();
        ASSERT_TRUE(files.frameStandAlone.seen());
        // A group file's pick is its "Selected File:": no empty "Selected Group:" beside it.
        EXPECT_FALSE(files.lblSelectedGroupCaption.seen());
        u.pick(files.fileImported, group + ".txt");
        ASSERT_TRUE(files.cmdNext.seen()) << "the group fits";
        u.click(files.cmdNext);
        ASSERT_TRUE(field->frmDataEntry().visible());
    }

    // The results of the grid typed row by row.
    void typeIntoGrid(const std::vector<std::string>& values)
    {
        rl::frmDataEntry& entry = field->frmDataEntry();
        for (const std::string& v : values) {
            u.typeInto(entry.MSFlexresult, v);
            u.key(entry.MSFlexresult, ui::keys::Return, '\r');
        }
    }

    void saveDetailsAndContinue()
    {
        rl::frmResult& r = field->frmResult();
        ASSERT_TRUE(r.visible());
        u.click(r.cmdActivityDetailsSave);
        u.click(r.cmdSureYes);
        u.click(r.cmdContinue);
    }

    // The group file `group` picked, these results typed row by row and saved.
    void results(const std::string& group, const std::vector<std::string>& values)
    {
        typeResults(group, values);
        save();
    }

    // The group file `group` picked, these results typed row by row.
    void typeResults(const std::string& group, const std::vector<std::string>& values)
    {
        rl::frmCharacteristicGroup& files = field->frmCharacteristicGroup();
        ASSERT_TRUE(files.frameStandAlone.seen());
        // A group file's pick is its "Selected File:": no empty "Selected Group:" beside it.
        EXPECT_FALSE(files.lblSelectedGroupCaption.seen());
        u.pick(files.fileImported, group + ".txt");
        ASSERT_TRUE(files.cmdNext.seen());
        u.click(files.cmdNext);
        rl::frmDataEntry& entry = field->frmDataEntry();
        ASSERT_TRUE(entry.visible());
        for (const std::string& v : values) {
            u.typeInto(entry.MSFlexresult, v);
            u.key(entry.MSFlexresult, ui::keys::Return, '\r');
        }
    }

    // "Enter More Results?" Yes, these answers of "Enter More Data For:", "Next =>".
    void moreDataFor(std::initializer_list<ui::CheckBox rl::frmDataEntry::*> answers)
    {
        rl::frmDataEntry& entry = field->frmDataEntry();
        u.click(entry.cmdEnterMoreDataYes);
        for (auto answer : answers)
            u.click(entry.*answer);
        u.click(entry.cmdNext);
    }

    // "Save" of the results and its "Yes".
    void save()
    {
        rl::frmDataEntry& entry = field->frmDataEntry();
        u.click(entry.cmdSave);
        u.click(entry.cmdTempSave);
        ASSERT_TRUE(entry.frameEnterMoreData.seen());
    }

    std::unique_ptr<rl::Program> field;
    ui::User u;
};

// Every activity of a new trip's file names the project picked for it, not only the first.
TEST_P(StandAloneWork, EveryActivityOfANewTripNamesItsProject)
{
    exportThenGoToTheField({"FIELDWAT", "FIELDSED"});
    newTripVisit("round");
    EXPECT_EQ(field->frmActivity().lblTripStartDate.caption(), "12-12-2026");
    measurement("RIV2-F1");
    results("FIELDWAT", {"14.5"});

    using E = rl::frmDataEntry;
    moreDataFor({&E::chkSameStationYes, &E::chkSameVisitYes, &E::chkSameActivityNo});
    measurement("RIV2-F2");
    results("FIELDWAT", {"15.0"});

    EXPECT_EQ(tp->file("c:\\reedlark\\batchfile\\round.txt"),
              test::golden("roads/standalone-new-trip.txt"));
}

// A collector picked once from the list is the sample's collector, in both formats.
TEST_P(StandAloneWork, ACollectorPickedOnceIsWritten)
{
    exportThenGoToTheField({"FIELDWAT", "LABNUT"});
    newTripVisit("grab");
    grabSample("RIV2-S1");
    results("LABNUT", {"0.12"});
    EXPECT_EQ(tp->file("c:\\reedlark\\batchfile\\grab.txt"),
              test::golden("roads/standalone-collector.txt"));

    goToTheField();
    kavVisit("grab");
    grabSample("RIV2-S1");
    results("LABNUT", {"0.12"});
    const auto records = test::kavRecords(tp->file("c:\\reedlark\\kav\\grab.txt"));
    ASSERT_FALSE(records.empty());
    for (const auto& record : records)
        EXPECT_EQ(record.at(23), "Brennan Tom");
}

// A sample after a fish survey of two groups, the next station's sample: each activity screen
// offers the categories of the type the person clicks.
TEST_P(StandAloneWork, EachStationsSampleAfterAFishSurveyOffersItsCategories)
{
    fishLists();
    exportThenGoToTheField({"FISHSTGS", "LABNUT"});
    kavVisit("mixed");
    fishSurvey("RIV2-FISH");
    troutGroup(field->frmResult().chkSTGS, "GS-1", "22", "FISHSTGS");
    typeIntoGrid({"3"});
    save();
    rl::frmDataEntry* entry = &field->frmDataEntry();
    u.click(entry->cmdEnterMoreDataYes);
    u.click(entry->chkTaxonYes);
    u.click(entry->cmdTaxonConfirm);
    u.click(entry->cmdNext);
    troutGroup(field->frmResult().chkSTGS, "GS-2", "5", "FISHSTGS");
    typeIntoGrid({"4"});
    save();
    entry = &field->frmDataEntry();
    u.click(entry->cmdEnterMoreDataYes);
    u.click(entry->chkTaxonNo);
    u.click(entry->cmdTaxonConfirm);
    auto& sa = field->frmStandAlone();
    for (const auto& [station, id] :
         {std::pair{"RB-RIV-001", "RIV1-S1"}, std::pair{"RB-RIV-002", "RIV2-S2"}}) {
        SCOPED_TRACE(id);
        entry = &field->frmDataEntry();
        u.click(entry->chkSameStationNo);
        u.click(entry->cmdNext);
        ASSERT_TRUE(sa.visible());
        EXPECT_EQ(sa.lstStations.listIndex(), -1) << "no station looks picked before a pick";
        pickItemWith(u, sa.lstStations, station);
        u.click(sa.cmdStationNext);
        u.click(sa.cmdSave);
        auto& act = field->frmActivity();
        ASSERT_TRUE(act.visible());
        u.type(act.txtNewActivity, id);
        u.click(act.optSample);
        ASSERT_TRUE(act.lstActivityCategory.seen()) << "the sample's categories are offered";
        u.pick(act.lstActivityCategory, "Routine Sample");
        u.pick(act.lstMedium, "Water");
        u.click(act.cmdOK);
        if (act.calActivity.seen())
            u.pickDate(act.calActivity, base::Date{2024, 4, 16});
        u.click(act.cmdActDateTimeNext);
        u.click(field->frmProject().optNo);
        u.click(field->frmProject().cmdNext);
        vanDornGrab();
        results("LABNUT", {"0.12"});
        u.click(field->frmDataEntry().cmdEnterMoreDataYes);
    }
    const auto records = test::kavRecords(tp->file("c:\\reedlark\\kav\\mixed.txt"));
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[3].at(5), "RIV2-S2");
}

// A laboratory group the export wrote with "Null" for its community takes a sample's laboratory
// details as a group without a community does.
TEST_P(StandAloneWork, AnExportedLaboratoryGroupTakesLaboratoryDetails)
{
    exportThenGoToTheField({"FIELDWAT", "LABNUT"});
    newTripVisit("lab");
    grabSample("RIV2-S1");
    typeResults("LABNUT", {"0.12"});
    rl::frmDataEntry& entry = field->frmDataEntry();
    EXPECT_TRUE(entry.frameDefault.seen()) << "\"Default Choices\"";
    ASSERT_TRUE(entry.cmdLabTest.seen());
    u.click(entry.cmdLabTest);
    rl::frmLabInfo& lab = field->frmLabInfo();
    ASSERT_TRUE(lab.lstLab.seen());
    pickItemWith(u, lab.lstLab, "RBLAB");
    u.type(lab.txtLabBatchID, "B-9");
    u.click(lab.chkLabCertifiedYes);
    u.click(lab.cmdReturn);
    save();
    EXPECT_EQ(tp->file("c:\\reedlark\\batchfile\\lab.txt"),
              test::golden("roads/standalone-laboratory.txt"));
}

// A fish survey keeps each group's type: after a group summary another group follows, and an
// individuals group's results are entered per individual.
TEST_P(StandAloneWork, AFishSurveyKeepsEachGroupsType)
{
    fishLists();
    exportThenGoToTheField({"FISHSTGS", "FISHSTI"});
    newTripVisit("fish");
    fishSurvey("RIV2-FISH");
    rl::frmResult& r = field->frmResult();
    rl::frmDataEntry* entry = &field->frmDataEntry();
    troutGroup(r.chkSTGS, "GS-1", "22", "FISHSTGS");
    typeIntoGrid({"3"});
    save();

    u.click(entry->cmdEnterMoreDataYes);
    ASSERT_TRUE(entry->frameTaxonAbundance.seen()) << "more taxon abundance data is asked";
    u.click(entry->chkTaxonYes);
    u.click(entry->cmdTaxonConfirm);
    u.click(entry->cmdNext);
    ASSERT_TRUE(r.frameBiological.seen());

    troutGroup(r.chkSTI, "FI-1", "2", "FISHSTI");
    entry = &field->frmDataEntry();
    ASSERT_TRUE(entry->frameSingleTaxonIndividual.seen()) << "the individuals are offered";
    EXPECT_EQ(entry->lstIndividual.items(), (Items{"1", "2"}));
    u.pick(entry->lstIndividual, "1");
    typeIntoGrid({"212"});
    save();
    u.click(entry->cmdEnterMoreDataYes);
    u.click(entry->chkAnotherCritterYes);
    u.click(entry->cmdCritterConfirm);
    u.click(entry->cmdAnotherCritterNext);
    EXPECT_EQ(entry->lstIndividual.items(), (Items{"2"}));
    u.pick(entry->lstIndividual, "2");
    typeIntoGrid({"187"});
    save();

    EXPECT_EQ(tp->file("c:\\reedlark\\batchfile\\fish.txt"),
              test::golden("roads/standalone-fish.txt"));
}

// A procedure the export wrote with "Null" for its gear type is a procedure without gear, as it
// is connected: the sample goes on without a gear.
TEST_P(StandAloneWork, AProcedureWithoutGearTypeGoesOnWithoutGear)
{
    startConnected();
    user().openMenu(logon().mnuReferenceLists);
    auto& exp = program().frmPreferencesExport();
    user().pickRow(exp.MSHFlexOrganization, rowOf(exp.MSHFlexOrganization, "FENWATCH"));
    user().click(exp.cmdOrganizationNext);
    pickItemWith(user(), exp.lstProjects, "FENDITCH");
    user().click(exp.cmdTripsExit);
    user().click(exp.optSampleCollectionProcedures);
    user().click(exp.cmdContinue);
    ASSERT_FALSE(exp.frameMessage.seen()) << exp.lblMessage.caption();
    user().openMenu(exp.mnuExit);
    user().openMenu(logon().mnuExit);
    goToTheField();

    newTripVisit("bank", "FENWATCH", "FENDITCH", "FW-DITCH-A");
    waterActivity("DITCH-S1", true);
    auto& smp = field->frmSample();
    u.openMenu(smp.mnuSampleSpecifications);
    pickItemWith(u, smp.lstStandSampleCollection, "BANK-COUNT");
    EXPECT_FALSE(smp.lstStandFieldGear.seen()) << "no gear to choose";
    ASSERT_TRUE(smp.cmdContinue.enabled());
    u.click(smp.cmdContinue);
    auto& o = field->frmSampleOptions();
    ASSERT_TRUE(o.visible());
    u.click(o.chkSkipSampleTransport);
    u.click(o.cmdSampleTransport);
    u.click(o.cmdNext);
    saveDetailsAndContinue();
    EXPECT_EQ(tp->file("c:\\reedlark\\batchfile\\bank.txt"),
              test::golden("roads/standalone-no-gear.txt"));
}

// A second file's project and station page offers its lists with nothing picked: no project
// ID, no station of the last file's project, in either format.
TEST_P(StandAloneWork, ASecondFilesProjectPageShowsNothingPicked)
{
    exportThenGoToTheField({"FIELDWAT", "LABNUT"});
    newTripVisit("first");
    measurement("RIV2-F1");
    results("FIELDWAT", {"14.5"});
    u.click(field->frmDataEntry().cmdEnterMoreDataNo);
    u.click(field->frmDataEntry().cmdSureYes);

    auto& sa = field->frmStandAlone();
    ASSERT_TRUE(sa.visible());
    for (const bool kav : {true, false}) {
        SCOPED_TRACE(kav ? "KAV file" : "batch file");
        if (kav)
            kavProjectPage("second");
        else
            newTripProjectPage("third");
        EXPECT_EQ(sa.lblProjectID.caption(), "");
        EXPECT_EQ(sa.lstProject.listIndex(), -1);
        EXPECT_EQ(sa.lstStations.listCount(), 0);
        EXPECT_EQ(sa.lblStation.caption(), "");
        // Picked here, then left for another file.
        pickItemWith(u, sa.lstProject, "RIVMON");
        pickItemWith(u, sa.lstStations, "RB-RIV-001");
    }
}

// A KAV file after a batch file whose visit had a date of its own: its activity screen shows
// no trip or visit dates, none being the KAV file's.
TEST_P(StandAloneWork, AKavFilesActivityScreenShowsNoDatesOfTheBatchFileBefore)
{
    exportThenGoToTheField({"FIELDWAT"});
    auto& sa = field->frmStandAlone();
    newTripProjectPage("first");
    pickItemWith(u, sa.lstProject, "RIVMON");
    pickItemWith(u, sa.lstStations, "RB-RIV-002");
    u.type(sa.txtVisit, "1");
    u.click(sa.cmdStationNext);
    u.click(sa.optChangeDateYes);
    u.pickDate(sa.calStandAlone, base::Date{2026, 12, 11});
    u.click(sa.cmdSave);
    rl::frmActivity& act = field->frmActivity();
    ASSERT_EQ(act.lblVisitStartDate.caption(), "12-11-2026");
    measurement("RIV2-F1");
    typeIntoGrid({"14.5"});
    save();
    u.click(field->frmDataEntry().cmdEnterMoreDataNo);
    u.click(field->frmDataEntry().cmdSureYes);

    kavVisit("second");
    for (const ui::Label* l : {&act.lblTripId, &act.lblTripStartDate, &act.lblTripStopDate,
                               &act.lblVisit, &act.lblVisitStartDate, &act.lblVisitStopDate})
        EXPECT_EQ(l->caption(), "") << l->name();
    EXPECT_EQ(act.lblStationID.caption(), "RB-RIV-002");
}

// Connected work after stand-alone work in the same run: the group screen lists the database's
// groups, with nothing of the group files or the last group file's details.
TEST_P(StandAloneWork, TheConnectedGroupScreenAfterStandAloneWorkShowsNoGroupFiles)
{
    exportThenGoToTheField({"FIELDWAT", "LABNUT"});
    newTripVisit("round");
    measurement("RIV2-F1");
    rl::frmCharacteristicGroup& groups = field->frmCharacteristicGroup();
    u.pick(groups.fileImported, "FIELDWAT.txt");
    ASSERT_TRUE(groups.frameTaxonAbundance.seen()) << "the group file's details";
    ASSERT_TRUE(groups.lblActivityUseYes.seen());
    u.click(groups.cmdNext);
    typeIntoGrid({"14.5"});
    save();
    u.click(field->frmDataEntry().cmdEnterMoreDataNo);
    u.click(field->frmDataEntry().cmdSureYes);
    u.openMenu(field->frmStandAlone().mnuExit);

    goOnIn(*field);
    user().click(logon().chkHalvenConnect);
    user().click(logon().cmdHalvenContinue);
    logOn(database->user(), database->password());
    newFile(logon().mnuNewBatch, "connected");
    pickOrganization();
    existingTrip("RB-2024-SPRING");
    riverVisit("RB-RIV-002", "2");
    activity("RIV2-F1", false, "Routine Msr/Obs");
    user().openMenu(program().frmSample().mnuExit);
    saveDetails();
    user().click(program().frmResult().cmdContinue);

    ASSERT_TRUE(groups.visible());
    EXPECT_TRUE(groups.lstGroups.seen());
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &groups.frameStandAlone, &groups.fileImported, &groups.frameTaxonAbundance,
             &groups.lblActivityUseYes})
        EXPECT_FALSE(c->seen()) << c->name();
    for (int i = 0; i < groups.lstGroups.listCount(); ++i)
        if (groups.lstGroups.list(i).rfind("FIELDWAT\t", 0) == 0)
            user().pick(groups.lstGroups, i);
    EXPECT_TRUE(groups.MSHFlexCharacteristics.seen()) << "the database group's rows";
    EXPECT_FALSE(groups.MSFlexCharacteristics.seen()) << "no group file's rows";
}

// "Same Activity?" Yes is offered exactly when another group file fits the activity; taken,
// the second group's lines follow the first under the same activity.
TEST_P(StandAloneWork, ASecondFittingGroupFileIsEnteredForTheSameActivity)
{
    const std::string folder = "c:\\reedlark\\import\\REEDBAY\\characteristics\\";
    struct Case {
        const char* name;
        std::vector<std::string> exported;
        bool secondFile;  // a copy of FIELDWAT's first line as the one row of FIELDKIT
        bool offered;
    };
    const Case cases[] = {
        {"the only group file", {"FIELDWAT"}, false, false},
        {"another file of another medium", {"FIELDWAT", "FIELDSED"}, false, false},
        {"a second file for the water", {"FIELDWAT", "FIELDSED"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exportThenGoToTheField(c.exported, &c != cases);
        if (c.secondFile) {
            // A group of the same activity type and medium, with a row of its own.
            std::string line = tp->file(folder + "FIELDWAT.txt");
            line = line.substr(0, line.find("\r\n"));
            line.replace(9, 19, base::padRight("SECCHI", 19));
            line.replace(29, 50, base::padRight("Secchi depth", 50));
            test::writeBytes(tp->path(folder + "FIELDKIT.txt"), line + "\r\n");
        }
        newTripVisit("twice");
        measurement("RIV2-F1");
        if (c.exported.size() == 1 && !c.secondFile) {
            // The only group file is taken at once.
            typeIntoGrid({"14.5"});
            save();
        } else {
            results("FIELDWAT", {"14.5"});
        }
        const std::string firstGroup = tp->file("c:\\reedlark\\batchfile\\twice.txt");

        rl::frmDataEntry& entry = field->frmDataEntry();
        u.click(entry.cmdEnterMoreDataYes);
        u.click(entry.chkSameStationYes);
        u.click(entry.chkSameVisitYes);
        ASSERT_TRUE(entry.chkSameActivityYes.seen());
        EXPECT_EQ(entry.chkSameActivityYes.enabled(), c.offered);
        if (!c.offered)
            continue;
        u.click(entry.chkSameActivityYes);
        u.click(entry.cmdNext);
        results("FIELDKIT", {"0.8"});
        EXPECT_EQ(tp->file("c:\\reedlark\\batchfile\\twice.txt"),
                  firstGroup + "Char Group ID,FIELDKIT,\r\nResult,SECCHI,0.8,\r\n");

        // Both groups entered: no third is offered.
        u.click(entry.cmdEnterMoreDataYes);
        u.click(entry.chkSameStationYes);
        u.click(entry.chkSameVisitYes);
        EXPECT_FALSE(entry.chkSameActivityYes.enabled());
    }
}

// "<= Go Back" from the sample screen and on again, then "Same Station?" Yes and "Same Visit?"
// No: the new visit's "Continue =>" begins a new activity there, not the activity gone back
// from.
TEST_P(StandAloneWork, ANewVisitAfterGoingBackFromTheSampleBeginsANewActivity)
{
    exportThenGoToTheField({"FIELDWAT", "FIELDSED"});
    newTripVisit("back");
    waterActivity("RIV2-F1", false);
    auto& smp = field->frmSample();
    ASSERT_TRUE(smp.visible());
    u.click(smp.cmdGoBack);
    auto& prj = field->frmProject();
    ASSERT_TRUE(prj.visible());
    u.click(prj.cmdNext);
    ASSERT_TRUE(smp.visible());
    u.openMenu(smp.mnuExit);
    saveDetailsAndContinue();
    results("FIELDWAT", {"14.5"});

    using E = rl::frmDataEntry;
    moreDataFor({&E::chkSameStationYes, &E::chkSameVisitNo});
    auto& sa = field->frmStandAlone();
    ASSERT_TRUE(sa.visible());
    u.type(sa.txtVisit, "2");
    u.click(sa.cmdStationNext);
    u.click(sa.optChangeDateNo);
    u.click(sa.cmdSave);

    auto& act = field->frmActivity();
    ASSERT_TRUE(act.visible());
    EXPECT_EQ(act.txtNewActivity.text(), "") << "a new activity";
    EXPECT_EQ(act.lblVisit.caption(), "2");
    measurement("RIV2-F2");
    results("FIELDWAT", {"15.0"});
    EXPECT_EQ(tp->file("c:\\reedlark\\batchfile\\back.txt"),
              test::golden("roads/standalone-back-then-new-visit.txt"));
}

// A later file of the run, after a file of either format: its project and station page offers
// "Next =>" only once a station is picked and, in a batch file, a visit typed; the file then
// names them.
TEST_P(StandAloneWork, ALaterFilesStationPageWaitsForItsStation)
{
    exportThenGoToTheField({"FIELDWAT", "FIELDSED"});
    auto& sa = field->frmStandAlone();
    for (const bool firstKav : {true, false}) {
        SCOPED_TRACE(firstKav ? "after a KAV file" : "after a batch file");
        if (firstKav)
            kavVisit("first");
        else
            newTripVisit("first");
        measurement("RIV2-F1");
        results("FIELDWAT", {"14.5"});
        u.click(field->frmDataEntry().cmdEnterMoreDataNo);
        u.click(field->frmDataEntry().cmdSureYes);
        for (const bool kav : {true, false}) {
            SCOPED_TRACE(kav ? "KAV file" : "batch file");
            const std::string name = firstKav ? "second" : "third";
            if (kav)
                kavProjectPage(name);
            else
                newTripProjectPage(name);
            EXPECT_FALSE(sa.cmdStationNext.enabled()) << "nothing picked";
            pickItemWith(u, sa.lstProject, "RIVMON");
            EXPECT_FALSE(sa.cmdStationNext.enabled()) << "no station picked";
            pickItemWith(u, sa.lstStations, "RB-RIV-001");
            if (!kav) {
                EXPECT_FALSE(sa.cmdStationNext.enabled()) << "no visit typed";
                u.type(sa.txtVisit, "1");
            }
            EXPECT_TRUE(sa.cmdStationNext.enabled());
        }
        // The batch file goes on from its page.
        u.click(sa.cmdStationNext);
        u.click(sa.optChangeDateNo);
        u.click(sa.cmdSave);
        measurement("RIV1-F1");
        results("FIELDWAT", {"12.5"});
        u.click(field->frmDataEntry().cmdEnterMoreDataNo);
        u.click(field->frmDataEntry().cmdSureYes);
        EXPECT_EQ(tp->file("c:\\reedlark\\batchfile\\" +
                           std::string(firstKav ? "second" : "third") + ".txt"),
                  test::golden("roads/standalone-later-file.txt"));
    }
}

// Results of an organization's only group file, taken at once, are written with their group as
// a picked file's are: in a KAV file each record names the group and its row, in a batch file
// the group's line heads them; in the first file of the run and in a later one.
TEST_P(StandAloneWork, TheOnlyGroupFilesResultsAreWrittenWithTheirGroup)
{
    struct Case {
        const char* name;
        bool kav;
        std::vector<std::string> exported;
    };
    const Case cases[] = {
        {"KAV, the only group file", true, {"FIELDWAT"}},
        {"KAV, a file of two", true, {"FIELDWAT", "FIELDSED"}},
        {"batch, the only group file", false, {"FIELDWAT"}},
        {"batch, a file of two", false, {"FIELDWAT", "FIELDSED"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exportThenGoToTheField(c.exported, &c != cases);
        for (const std::string name : {"first", "later"}) {
            SCOPED_TRACE(name);
            if (c.kav)
                kavVisit(name);
            else
                newTripVisit(name);
            measurement("RIV2-F1");
            if (c.exported.size() == 1) {
                ASSERT_TRUE(field->frmDataEntry().visible()) << "taken at once";
                typeIntoGrid({"14.5"});
                save();
            } else {
                results("FIELDWAT", {"14.5"});
            }
            u.click(field->frmDataEntry().cmdEnterMoreDataNo);
            u.click(field->frmDataEntry().cmdSureYes);
            if (c.kav) {
                const auto records =
                    test::kavRecords(tp->file("c:\\reedlark\\kav\\" + name + ".txt"));
                ASSERT_EQ(records.size(), 1u);
                EXPECT_EQ(records[0].at(5), "RIV2-F1");
                // A measurement's record: the group, its row and the result end it.
                ASSERT_EQ(records[0].size(), 54u);
                EXPECT_EQ(records[0].at(51) + "," + records[0].at(52) + "," + records[0].at(53),
                          "FIELDWAT,WT,14.5");
            } else {
                const std::string file =
                    tp->file("c:\\reedlark\\batchfile\\" + name + ".txt");
                EXPECT_NE(file.find("Char Group ID,FIELDWAT,\r\nResult,WT,14.5,\r\nEND\r\n"),
                          std::string::npos)
                    << file;
                EXPECT_EQ(file.find("Char Group ID"), file.rfind("Char Group ID")) << file;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, StandAloneWork, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
