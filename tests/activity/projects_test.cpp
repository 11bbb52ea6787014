/*
 * Checks the projects screen reached from an activity's date step. It covers the trip's projects
 * read with a bound query, projects moved between the two lists, and the QC answer and water
 * matrix needed before going on. It also covers habitat assessments with no matrix or custody, new
 * trips and KAV files taking the visit screen's project, stand-alone use with no database, and a
 * failed query shown without losing the activity.
 */
#include "ActivityFixture.h"

namespace {

using test::ActivityTest;
using Items = std::vector<std::string>;

TEST_F(ActivityTest, AnExistingTripOffersItsProjectsAtTheStation)
{
    toProjects("A1", false, "Routine Msr/Obs", "Water");
    EXPECT_FALSE(act().visible());
    ASSERT_TRUE(prj().visible());
    // One query reads the projects, with its values bound as parameters: the organization three
    // times, padded to eight characters, then the two further keys.
    ASSERT_EQ(db.calls.size(), 1u);
    const auto& call = db.calls[0];
    EXPECT_EQ(call.params, (Items{"ORG1    ", "ORG1    ", "ORG1    ", "101", "202"}))
        << "bound, organization in upper case as its CHAR column holds it";
    EXPECT_EQ(call.sql.find("ORG1"), std::string::npos) << "no value pasted into the SQL";
    EXPECT_EQ(call.connection.connect, "DSN=halven");
    EXPECT_EQ(call.connection.user, "fieldbio");
    EXPECT_EQ(call.connection.password, "s3cret;pwd");
    EXPECT_EQ(prj().lstProjects.items(),
              (Items{"LAKE01  \t\tLake Survey", "RIVER2  \t\tRiver Trend Network"}));
    EXPECT_TRUE(prj().lstSelectedProjects.seen());
    EXPECT_TRUE(prj().lblSelectedProjects.seen()) << "the chosen list has its heading";
    EXPECT_FALSE(prj().frameSelectedProject.seen()) << "no frame standing empty";
    // Next waits for at least one chosen project and the QC answer.
    EXPECT_FALSE(prj().cmdNext.enabled());

    // A field activity has no lab details and uses the choice lists.
    const auto& de = program().frmDataEntry();
    EXPECT_FALSE(de.cmdLabTest.visible());
    EXPECT_FALSE(de.frameDefault.visible());
    EXPECT_TRUE(de.cmdChoices.enabled());
}

TEST_F(ActivityTest, ProjectsMoveBetweenTheListsAndNeedTheQcAnswer)
{
    toProjects("A1", true, "Routine Sample", "Water");
    // A routine sample is the opposite case: the lab test button is shown and the choice lists are
    // disabled.
    EXPECT_TRUE(program().frmDataEntry().cmdLabTest.visible());
    EXPECT_FALSE(program().frmDataEntry().cmdChoices.enabled());

    // Picked items move to the chosen list in the order picked; the labels show the last one,
    // split into its trimmed ID and its name.
    user().pick(prj().lstProjects, "RIVER2  \t\tRiver Trend Network");
    user().pick(prj().lstProjects, "LAKE01  \t\tLake Survey");
    EXPECT_EQ(prj().lstSelectedProjects.items(),
              (Items{"RIVER2  \t\tRiver Trend Network", "LAKE01  \t\tLake Survey"}));
    EXPECT_TRUE(prj().lstProjects.items().empty());
    EXPECT_EQ(prj().lblSelectedProjectId.caption(), "LAKE01");
    EXPECT_EQ(prj().lblProjectName.caption(), "Lake Survey");
    EXPECT_EQ(prj().lblProjectID.caption(), "LAKE01  \t\tLake Survey")
        << "the project just moved is the one \"<= Delete\" takes back";
    EXPECT_FALSE(prj().cmdNext.enabled()) << "no QC answer yet";
    // With nothing picked in the chosen list, "<= Delete" takes back the last project moved, and
    // picking it again appends it at the end.
    user().click(prj().cmdProjectClear);
    user().pick(prj().lstProjects, "LAKE01  \t\tLake Survey");
    EXPECT_EQ(prj().lstSelectedProjects.items(),
              (Items{"RIVER2  \t\tRiver Trend Network", "LAKE01  \t\tLake Survey"}));

    // The QC answer enables next; a water sample also shows the matrix frame, filled by a query
    // ordered by name.
    user().click(prj().optNo);
    EXPECT_TRUE(prj().cmdNext.enabled());
    EXPECT_TRUE(prj().frameOption.seen()) << "a water sample has a matrix";
    EXPECT_EQ(db.calls.back().sql, "SELECT name FROM tsrmatrx ORDER BY name");
    // Clicking the cell at row 1, column 0 sets the matrix label.
    user().clickCell(prj().MSHFlexMatrix, 1, 0);
    EXPECT_EQ(prj().lblMatrix.caption(), "Surface Water");
    user().type(prj().txtChainOfCustody, "COC-881");

    // Projects taken back return to the available list in the order removed; next stays enabled
    // only while a project is still chosen.
    user().pick(prj().lstSelectedProjects, "RIVER2  \t\tRiver Trend Network");
    user().click(prj().cmdProjectClear);
    EXPECT_EQ(prj().lstProjects.items(), (Items{"RIVER2  \t\tRiver Trend Network"}));
    EXPECT_TRUE(prj().cmdNext.enabled());
    user().pick(prj().lstSelectedProjects, "LAKE01  \t\tLake Survey");
    user().click(prj().cmdProjectClear);
    EXPECT_EQ(prj().lstProjects.items(),
              (Items{"RIVER2  \t\tRiver Trend Network", "LAKE01  \t\tLake Survey"}));
    EXPECT_FALSE(prj().cmdNext.enabled()) << "no project left";
}

// A sample's matrix and custody answers are given, then going back re-enables the date step's next
// button.
TEST_F(ActivityTest, AHabitatAssessmentHasNoMatrixOrCustody)
{
    toProjects("A1", true, "Routine Sample", "Water");
    user().pick(prj().lstProjects, 0);
    user().click(prj().optYes);
    user().clickCell(prj().MSHFlexMatrix, 0, 0);
    user().type(prj().txtChainOfCustody, "COC-1");
    user().click(prj().cmdGoBack);
    EXPECT_TRUE(act().visible());
    EXPECT_TRUE(act().cmdActDateTimeNext.enabled());

    restart();
    toProjects("H1", false, "Routine Habitat Assessment", "");
    user().pick(prj().lstProjects, 0);
    prj().lblMatrix.setCaption("Surface Water");  // kept from an earlier activity
    prj().txtChainOfCustody.setText("COC-1");
    // QC yes on a habitat assessment hides the matrix frame and empties the matrix and custody
    // kept from before; next then needs nothing more.
    user().click(prj().optYes);
    EXPECT_FALSE(prj().frameOption.seen());
    EXPECT_EQ(prj().lblMatrix.caption(), "");
    EXPECT_EQ(prj().txtChainOfCustody.text(), "");
    EXPECT_TRUE(prj().cmdNext.enabled());
}

TEST_F(ActivityTest, ANewTripOrAKavFileTakesTheVisitScreensProject)
{
    // Both roads show the visit screen's project in the labels with the project list hidden, and
    // make no query of tsrtpa; only a new trip shows the chosen list.
    for (const char* road : {"new trip", "KAV"}) {
        SCOPED_TRACE(road);
        restart();
        if (std::string(road) == "KAV") {
            program().frmLogon().chooseFormat(true);
        } else {
            program().frmLogon().txtTrip.setText("NEWTRIP");
        }
        toProjects("A1", false, "Routine Msr/Obs", "Water");
        EXPECT_TRUE(db.calls.empty() || db.calls.back().sql.find("tsrtpa") == std::string::npos);
        EXPECT_EQ(prj().lblSelectedProjectId.caption(), "LAKE01");
        EXPECT_EQ(prj().lblProjectID.caption(), "LAKE01");
        EXPECT_EQ(prj().lblProjectName.caption(), "Lake Survey");
        EXPECT_FALSE(prj().frameProjects.seen());
        EXPECT_EQ(prj().frameSelectedProject.caption(), "Project Assigned To Activity");
        EXPECT_EQ(prj().lstSelectedProjects.visible(), std::string(road) == "new trip");
        user().click(prj().optNo);
        EXPECT_TRUE(prj().cmdNext.enabled());
        // Cleared so that the next pass checks only its own queries.
        db.calls.clear();
    }
}

TEST_F(ActivityTest, StandAloneNeedsOnlyTheQcAnswer)
{
    program().frmLogon().chkStandAlone.setValue(1);
    prj().lblSelectedProjectId.setCaption("LAKE01");  // the stand-alone set-up's project
    toProjects("A1", false, "Routine Msr/Obs", "Water");
    // Stand-alone makes no query and hides the matrix frame; the QC answer alone enables next.
    EXPECT_TRUE(db.calls.empty());
    EXPECT_FALSE(prj().cmdNext.enabled());
    user().click(prj().optNo);
    EXPECT_TRUE(prj().cmdNext.enabled());
    EXPECT_FALSE(prj().frameOption.seen());
    EXPECT_TRUE(db.calls.empty()) << "no matrix without the database";

    // The next activity finds the project and the answer kept.
    user().click(prj().cmdGoBack);
    user().click(act().cmdActDateTimeNext);
    EXPECT_TRUE(prj().cmdNext.enabled());
}

TEST_F(ActivityTest, AFailedQueryIsShownAndNothingIsLost)
{
    // Every select fails: the projects screen still opens with the error frame, the message leaves
    // out the password, the program keeps running and the activity's values stay.
    db.failSelects = true;
    toProjects("A1", false, "Routine Msr/Obs", "Water");
    EXPECT_TRUE(prj().visible());
    EXPECT_TRUE(prj().frameDatabaseError.seen());
    EXPECT_NE(prj().lblDatabaseError.caption().find("Unable to connect"), std::string::npos);
    EXPECT_EQ(prj().lblDatabaseError.caption().find("s3cret"), std::string::npos);
    EXPECT_FALSE(program().ended());
    EXPECT_EQ(act().txtNewActivity.text(), "A1");
    EXPECT_EQ(act().lblActStartDate.caption(), "06-03-2026");

    // Once the error is dismissed and the user goes back and retries with the database working,
    // the error frame goes and both projects load.
    user().click(prj().cmdDatabaseErrorOK);
    user().click(prj().cmdGoBack);
    db.failSelects = false;
    user().click(act().cmdActDateTimeNext);
    EXPECT_FALSE(prj().frameDatabaseError.seen());
    EXPECT_EQ(prj().lstProjects.listCount(), 2);
}

}  // namespace
