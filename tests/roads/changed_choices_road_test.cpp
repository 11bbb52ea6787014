#include "RoadFixture.h"

namespace test {
namespace {

using Items = std::vector<std::string>;

// A person goes back and changes an earlier choice: the file gets the choice they ended with.
class ChangedChoices : public ConnectedRoad {
protected:
    rl::frmActivity& act() { return program().frmActivity(); }
    rl::frmProject& prj() { return program().frmProject(); }
    // A fresh program on a fresh root, logged on.
    void restart()
    {
        tp = std::make_unique<TestProgram>(Options{.db = &database->runner()});
        startConnected();
    }

    // A new trip of the logged-on organization with this one project, dated 14 January 2025,
    // "Continue =>" on its description page.
    rl::frmNewTrip& newTrip(const std::string& id, const std::string& project)
    {
        user().click(logon().chkNewTrip);
        user().type(logon().txtTrip, id);
        user().click(logon().cmdTripAccept);
        auto& trip = program().frmNewTrip();
        EXPECT_TRUE(trip.visible());
        user().pick(trip.lstTripProjects, project);
        user().click(trip.cmdTripDate);
        user().click(trip.optStartDate);
        user().pickDate(trip.Calendar1, base::Date{2025, 1, 14});
        user().click(trip.cmdOption);
        user().click(trip.cmdTripContinue);
        return trip;
    }

    // Station and visit number typed and checked.
    void checkVisit(const std::string& station, const std::string& number)
    {
        pick(start().MSHFlexStation, station);
        user().retype(start().txtVisitNumber, number);
        user().click(start().cmdVisitCheck);
    }

    // The activity's type, category and medium (none for a habitat assessment), then its date
    // where it has none yet.
    void describe(bool isSample, const std::string& category, const std::string& medium)
    {
        user().click(isSample ? static_cast<ui::Control&>(act().optSample) : act().optField);
        user().pick(act().lstActivityCategory, category);
        if (!medium.empty())
            user().pick(act().lstMedium, medium);
        user().click(act().cmdOK);
        if (medium == "Biological") {
            user().click(act().chkTaxonAbundance);
            user().pick(act().lstCommunity, "Fish/Nekton");
            user().click(act().cmdNext);
        }
        // An activity described again keeps the date it was given.
        if (act().calActivity.seen())
            user().pickDate(act().calActivity, base::Date{2024, 4, 16});
        user().click(act().cmdActDateTimeNext);
        ASSERT_TRUE(prj().visible());
    }

    // On the projects screen: the trip's river project, the QC answer No, a matrix and a chain
    // of custody.
    void projectWithMatrix()
    {
        user().pick(prj().lstProjects, "RIVMON  \t\tRiver Monitoring Network");
        user().click(prj().optNo);
        ASSERT_TRUE(prj().frameOption.seen());
        pick(prj().MSHFlexMatrix, "Surface water");
        user().type(prj().txtChainOfCustody, "C-1");
    }

    // "Next =>" of the projects screen, through the sample screens where the activity has
    // them, to its saved details.
    void leaveProjectsAndSave()
    {
        user().click(prj().cmdNext);
        auto& s = program().frmSample();
        if (s.visible() && s.mnuExit.enabled()) {
            user().openMenu(s.mnuExit);
        } else if (s.visible()) {
            electricFishing();
        }
        saveDetails();
    }
};

TEST_P(ChangedChoices, NoMatrixOrCustodyIsWrittenForAHabitatOrBiologicalActivity)
{
    // A water sample given a matrix and a chain of custody, then described again.
    const struct {
        const char* how;
        bool isSample;
        const char* category;
        const char* medium;
        const char* golden;
    } cases[] = {
        {"the category changed to a habitat assessment", false, "Routine Habitat Assessment", "",
         "records/changed-to-habitat.txt"},
        {"the medium changed to Biological", true, "Routine Sample", "Biological",
         "records/changed-to-biological.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        restart();
        newFile(logon().mnuNewBatch, "changed");
        pickOrganization();
        existingTrip("RB-2024-SPRING");
        riverVisit("RB-RIV-002", "2");
        user().type(act().txtNewActivity, "RIV2-A1");
        describe(true, "Routine Sample", "Water");
        projectWithMatrix();

        user().click(prj().cmdGoBack);
        describe(c.isSample, c.category, c.medium);
        user().pick(prj().lstProjects, "RIVMON  \t\tRiver Monitoring Network");
        EXPECT_TRUE(prj().cmdNext.enabled()) << "the QC answer stays given";
        leaveProjectsAndSave();
        EXPECT_EQ(batch("changed"), golden(c.golden));
    }
}

TEST_P(ChangedChoices, AHabitatAssessmentAfterAnActivityWithAMatrixHasNone)
{
    newFile(logon().mnuNewBatch, "after");
    pickOrganization();
    existingTrip("RB-2024-SPRING");
    riverVisit("RB-RIV-002", "2");
    user().type(act().txtNewActivity, "RIV2-F1");
    describe(false, "Routine Msr/Obs", "Water");
    projectWithMatrix();
    leaveProjectsAndSave();
    results({"14.5"});

    auto& entry = program().frmDataEntry();
    user().click(entry.cmdEnterMoreDataYes);
    user().click(entry.chkSameStationYes);
    user().click(entry.chkSameVisitYes);
    user().click(entry.chkSameActivityNo);
    user().click(entry.cmdNext);
    ASSERT_TRUE(act().visible());
    user().type(act().txtNewActivity, "RIV2-H1");
    describe(false, "Routine Habitat Assessment", "");
    user().pick(prj().lstProjects, "RIVMON  \t\tRiver Monitoring Network");
    EXPECT_TRUE(prj().cmdNext.enabled()) << "the QC answer of the measurement stays given";
    leaveProjectsAndSave();
    EXPECT_EQ(batch("after"), golden("records/habitat-after-matrix.txt"));
}

TEST_P(ChangedChoices, TheVisitScreenOffersTheTripProjectsTheFileDeclares)
{
    const std::string lakes = "LAKES   \t\tLakes Trophic Status Survey";
    const std::string rivers = "RIVMON  \t\tRiver Monitoring Network";
    newFile(logon().mnuNewBatch, "winter");
    pickOrganization();
    auto& trip = newTrip("RB-2025-WINTER", lakes);
    // Back to the project page: the lakes survey swapped for the river network, and away.
    user().click(trip.cmdTripDescriptionBack);
    user().click(trip.cmdBack);
    user().pick(trip.lstTripProjects, rivers);
    user().pick(trip.lstSelectedTripProjects, lakes);
    user().click(trip.cmdDelete);
    user().click(trip.cmdContinue);

    ASSERT_TRUE(start().visible());
    EXPECT_EQ(start().lstProjects.items(), Items{rivers});
    user().pick(start().lstProjects, rivers);
    checkVisit("RB-RIV-002", "1");
    user().click(start().optChangeDateNo);
    user().click(start().cmdSave);
    user().type(act().txtNewActivity, "WIN-F1");
    describe(false, "Routine Msr/Obs", "Water");
    user().click(prj().optNo);
    leaveProjectsAndSave();
    EXPECT_EQ(batch("winter"), golden("records/changed-trip-project.txt"));
}

TEST_P(ChangedChoices, AHabitatAssessmentOfANewTripIsOfferedNoMatrix)
{
    // On a new trip the activity has the visit's project; a sample shown its matrix, then
    // described again as a habitat assessment, is not offered one.
    newFile(logon().mnuNewBatch, "offer");
    pickOrganization();
    auto& trip = newTrip("RB-2025-WINTER", "RIVMON  \t\tRiver Monitoring Network");
    user().click(trip.cmdContinue);
    ASSERT_TRUE(start().visible());
    user().pick(start().lstProjects, "RIVMON  \t\tRiver Monitoring Network");
    checkVisit("RB-RIV-002", "1");
    user().click(start().optChangeDateNo);
    user().click(start().cmdSave);
    user().type(act().txtNewActivity, "WIN-S1");
    describe(true, "Routine Sample", "Water");
    user().click(prj().optNo);
    EXPECT_TRUE(prj().frameOption.seen());

    user().click(prj().cmdGoBack);
    describe(false, "Routine Habitat Assessment", "");
    EXPECT_TRUE(prj().cmdNext.enabled()) << "the QC answer stays given";
    EXPECT_FALSE(prj().frameOption.seen());
}

TEST_P(ChangedChoices, ANewTripLeavesOnlyWithAProjectChosen)
{
    const std::string lakes = "LAKES   \t\tLakes Trophic Status Survey";
    newFile(logon().mnuNewBatch, "none");
    pickOrganization();
    auto& trip = newTrip("RB-2025-WINTER", lakes);
    user().click(trip.cmdTripDescriptionBack);
    user().click(trip.cmdBack);
    user().pick(trip.lstSelectedTripProjects, lakes);
    user().click(trip.cmdDelete);
    EXPECT_FALSE(trip.cmdContinue.enabled());
    EXPECT_FALSE(trip.cmdTripDate.enabled());

    user().pick(trip.lstTripProjects, lakes);
    user().click(trip.cmdTripDate);
    user().click(trip.cmdOption);
    user().click(trip.cmdTripContinue);
    user().click(trip.cmdContinue);
    EXPECT_EQ(start().lstProjects.items(), Items{lakes});
}

TEST_P(ChangedChoices, AVisitNumberIsCheckedAsTheFileWillCarryIt)
{
    newFile(logon().mnuNewBatch, "blanks");
    pickOrganization();
    existingTrip("RB-2024-SPRING");
    auto& s = start();
    pick(s.MSHFlexProjects, "RIVMON");
    // Visit 1 is recorded at this station on this trip, however it is typed.
    for (const char* typed : {" 1", "1 ", " 1 "}) {
        SCOPED_TRACE(std::string("\"") + typed + "\"");
        checkVisit("RB-RIV-002", typed);
        EXPECT_TRUE(s.frameVisit.seen());
        EXPECT_EQ(s.lblVisitNumber.caption(), "");
        EXPECT_FALSE(s.frameChangeDate.seen());
    }
    user().retype(s.txtVisitNumber, "   ");
    EXPECT_FALSE(s.cmdVisitCheck.enabled()) << "blanks are no number";

    checkVisit("RB-RIV-002", " 2");
    EXPECT_FALSE(s.frameVisit.seen());
    user().click(s.optChangeDateNo);
    user().click(s.cmdSave);
    user().type(act().txtNewActivity, "RIV2-F1");
    describe(false, "Routine Msr/Obs", "Water");
    user().pick(prj().lstProjects, "RIVMON  \t\tRiver Monitoring Network");
    user().click(prj().optNo);
    leaveProjectsAndSave();
    EXPECT_EQ(batch("blanks"),
              "Organization ID,REEDBAY,\r\nTrip ID,RB-2024-SPRING,\r\n#301\r\n"
              "Station ID,RB-RIV-002,\r\nVisit Number,2,*ADD,\r\n"
              "Activity ID,RIV2-F1,*ADD\r\nActivity Type,Field Msr/Obs,\r\n"
              "Activity Category,Routine Msr/Obs,\r\nMedium,Water,\r\nStart Date,04-16-2024,\r\n"
              "Project ID,RIVMON,\r\nQC Indicator,N,\r\n");
}

TEST_P(ChangedChoices, OnlyTheOrganizationsOwnVisitsRefuseANumber)
{
    // FENWATCH recorded visit 1 at its station SHARED-01 on its trip FW-2024-01; REEDBAY has a
    // station SHARED-01 too, and may name a new trip FW-2024-01.
    const struct {
        const char* organization;
        bool ownTrip;
        const char* project;
        bool refused;
    } cases[] = {
        {"REEDBAY", false, "LAKES   \t\tLakes Trophic Status Survey", false},
        {"FENWATCH", true, "CITIZEN", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.organization);
        restart();
        newFile(logon().mnuNewBatch, "shared");
        pickOrganization(c.organization);
        if (c.ownTrip) {
            existingTrip("FW-2024-01");
            pick(start().MSHFlexProjects, c.project);
        } else {
            user().click(newTrip("FW-2024-01", c.project).cmdContinue);
            user().pick(start().lstProjects, c.project);
        }
        checkVisit("SHARED-01", "1");
        EXPECT_EQ(start().frameVisit.seen(), c.refused);
        EXPECT_EQ(start().lblVisitNumber.caption(), c.refused ? "" : "1");
        EXPECT_EQ(start().frameLocation.seen() || start().frameChangeDate.seen(), !c.refused)
            << "the visit's next step";
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ChangedChoices, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
