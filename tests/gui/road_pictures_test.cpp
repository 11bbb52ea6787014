#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <filesystem>
#include <map>

#include "WindowChecks.h"
#include "base/Text.h"
#include "context/AllScreens.h"
#include "gui/FormWindow.h"
#include "gui/Renderer.h"
#include "support/Database.h"
#include "support/TestProgram.h"

namespace {

int rowOf(const ui::FlexGrid& grid, const std::string& id)
{
    for (int r = 0; r < grid.rows(); ++r)
        if (base::trim(grid.textMatrix(r, 0)) == id)
            return r;
    return -1;
}

// Screens as a person meets them, filled from the demo database, drawn to
// <build>/screens/road-*.png for review.
class RoadPictures : public ::testing::Test {
protected:
    void shoot(ui::Form& form, const char* name)
    {
        guitest::shootChecked(renderer, form, dir + "/road-" + name + ".png", &steady);
    }
    // Where every control of the screen is drawn in its window, while shown.
    std::map<const ui::Control*, QPoint> places(ui::Form& form)
    {
        renderer.sync();
        QApplication::processEvents();
        gui::FormWindow* w = renderer.window(form);
        std::map<const ui::Control*, QPoint> at;
        for (const ui::Control* c : form.controls())
            if (QWidget* widget = w->widgetFor(*c); widget && widget->isVisible())
                at[c] = widget->mapTo(w, QPoint(0, 0));
        return at;
    }
    void logOn()
    {
        t.program.start();
        u.click(logon.chkHalvenConnect);
        u.click(logon.cmdHalvenContinue);
        u.type(logon.txtOracleID, db->user());
        u.type(logon.txtOraclePassWord, db->password());
        u.click(logon.cmdUIDok);
    }
    // Logon and Files > New > Batch Format.
    void logOnForANewFile()
    {
        logOn();
        u.openMenu(logon.mnuNewBatch);
    }
    // Logon, Files > New > Batch Format, a name and "Next =>" to the organizations.
    void newBatchFile(const std::string& name)
    {
        logOnForANewFile();
        u.type(logon.txtNewFile, name);
        u.click(logon.cmdAccept);
        u.click(logon.cmdFormatNext);
    }

    // A new batch file for the spring trip, and this visit number at this station of the
    // river project checked.
    void springVisit(const std::string& file, const std::string& station, const std::string& visit)
    {
        newBatchFile(file);
        u.pickRow(logon.MSHFlexOrganization, rowOf(logon.MSHFlexOrganization, "REEDBAY"));
        u.click(logon.chkExistingTrip);
        u.click(logon.cmdOrgNext);
        u.pickRow(logon.MSHFlexExistingTrip, rowOf(logon.MSHFlexExistingTrip, "RB-2024-SPRING"));
        u.click(logon.cmdTripNext);
        auto& start = t.program.frmStart();
        u.pickRow(start.MSHFlexProjects, rowOf(start.MSHFlexProjects, "RIVMON"));
        u.pickRow(start.MSHFlexStation, rowOf(start.MSHFlexStation, station));
        u.type(start.txtVisitNumber, visit);
        u.click(start.cmdVisitCheck);
    }

    // The spring trip, visit 2 at RB-RIV-002, a water activity of this kind with the first
    // project, and "Next =>" of the projects screen.
    void activityAtSpringVisit(const std::string& file, const std::string& id, bool sample,
                               const std::string& category)
    {
        springVisit(file, "RB-RIV-002", "2");
        auto& start = t.program.frmStart();
        u.click(start.optChangeDateNo);
        u.click(start.cmdSave);
        auto& act = t.program.frmActivity();
        u.type(act.txtNewActivity, id);
        u.click(sample ? static_cast<ui::Control&>(act.optSample) : act.optField);
        u.pick(act.lstActivityCategory, category);
        u.pick(act.lstMedium, "Water");
        u.click(act.cmdOK);
        u.pickDate(act.calActivity, base::Date{2024, 4, 16});
        u.click(act.cmdActDateTimeNext);
        auto& prj = t.program.frmProject();
        u.pick(prj.lstProjects, 0);
        u.click(prj.optNo);
        u.click(prj.cmdNext);
    }

    test::Database* db = test::Database::sqliteDemo();
    test::TestProgram t{test::Options{.db = &db->runner()}};
    gui::Renderer renderer{t.program};
    guitest::SteadyWindows steady;                   // every window keeps its first place and size
    guitest::EveryStep everyStep{renderer, steady};  // and every control seen, at every step
    const QString dir = QStringLiteral(REEDLARK_BINARY_DIR) + "/screens";
    ui::User& u = t.user;
    rl::frmLogon& logon = t.program.frmLogon();
};

TEST_F(RoadPictures, ConnectedBatchFileScreensAreDrawnWithTheirData)
{
    newBatchFile("spring");
    shoot(logon, "1-organizations");
    u.pickRow(logon.MSHFlexOrganization, rowOf(logon.MSHFlexOrganization, "REEDBAY"));
    u.click(logon.chkExistingTrip);
    u.click(logon.cmdOrgNext);
    shoot(logon, "2-trips");
    u.pickRow(logon.MSHFlexExistingTrip, rowOf(logon.MSHFlexExistingTrip, "RB-2024-SPRING"));
    u.click(logon.cmdTripNext);

    auto& start = t.program.frmStart();
    u.pickRow(start.MSHFlexProjects, rowOf(start.MSHFlexProjects, "RIVMON"));
    u.pickRow(start.MSHFlexStation, rowOf(start.MSHFlexStation, "RB-RIV-002"));
    u.type(start.txtVisitNumber, "2");
    u.click(start.cmdVisitCheck);
    shoot(start, "3-visit");
    // The selection stands together, and the date question right under the visit's "Next =>".
    guitest::expectNoBandIn(renderer, start.frameStart);
    guitest::expectRightUnder(renderer, start.cmdVisitCheck, start.frameChangeDate);
    u.click(start.optChangeDateYes);
    u.pickDate(start.VisitStartCalendar, {2024, 4, 16});
    shoot(start, "4-visit-dates");
    // The time and stop date pages make the date page larger beside the values entered.
    u.click(start.optStartTime);
    u.click(start.optStopDate);
    u.click(start.optStartDate);
    u.click(start.cmdClose);
    u.click(start.cmdSave);

    auto& act = t.program.frmActivity();
    u.type(act.txtNewActivity, "FM-01");
    u.click(act.optField);
    u.pick(act.lstActivityCategory, "Routine Msr/Obs");
    u.pick(act.lstMedium, "Water");
    shoot(act, "5-activity");
    u.click(act.cmdOK);
    shoot(act, "5b-activity-date");
    u.pickDate(act.calActivity, base::Date{2024, 4, 16});
    u.click(act.optStartTime);
    u.type(act.txtActStartHour, "8");
    shoot(act, "5c-activity-time");
    guitest::expectWholeItems(renderer.window(act), "5c-activity-time");
    u.pick(act.lstActStartTimeZone, "EST Eastern Standard Time");
    u.click(act.cmdActDateTimeNext);
    shoot(t.program.frmProject(), "6-projects");
    u.pick(t.program.frmProject().lstProjects, 0);
    shoot(t.program.frmProject(), "6b-project-chosen");
    // The projects under the QC question, not in a column of their own beside it.
    guitest::expectRightUnder(renderer, t.program.frmProject().frameQCIndicator,
                              t.program.frmProject().frameProjects);
}

// A station with several location points: the visit's location page, its grid under the
// captions the screen gives its columns.
TEST_F(RoadPictures, VisitLocationPageIsDrawn)
{
    springVisit("riffles", "RB-RIV-001", "3");  // 1 and 2 were recorded on this trip
    auto& start = t.program.frmStart();
    ASSERT_TRUE(start.frameLocation.visible());
    shoot(start, "3b-visit-location");
    // "Number:" heads the point's sequence, pipe and well numbers; "Name:" its name alone.
    auto* grid = qobject_cast<QTableWidget*>(renderer.window(start)->widgetFor(start.MSHFlexALP));
    ASSERT_NE(grid, nullptr);
    const auto caption = [grid](int c) {
        return grid->horizontalHeaderItem(c)
                   ? grid->horizontalHeaderItem(c)->text().trimmed().toStdString()
                   : std::string();
    };
    EXPECT_EQ(caption(0), "Type:");
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(caption(c), "") << "column " << c;
    EXPECT_EQ(caption(4), "Name:");
}

// Files > View or Delete > Batch Format: a batch file picked and its lines shown.
TEST_F(RoadPictures, ViewPageIsDrawn)
{
    test::writeBytes(t.path("c:\\reedlark\\batchfile\\earlier.txt"),
                     "Organization ID,REEDBAY,\r\nTrip ID,RB-2024-SPRING,\r\nEND\r\n");
    logOn();
    u.openMenu(logon.mnuBatch);
    u.pick(logon.fileListExisting, "earlier.txt");
    shoot(logon, "f3-view");
    // The file's lines stand right over the files, not over the room of a new file's name.
    guitest::expectRightUnder(renderer, logon.lstFile, logon.frameExistingFiles);
}

// A KAV file's visit screen, its project and station picked and "Next =>" clicked.
TEST_F(RoadPictures, KavVisitScreenIsDrawn)
{
    logOn();
    u.openMenu(logon.mnuNewKAV);
    u.type(logon.txtNewFile, "kav");
    u.click(logon.cmdAccept);
    u.click(logon.cmdFormatNext);
    u.pickRow(logon.MSHFlexOrganization, rowOf(logon.MSHFlexOrganization, "REEDBAY"));
    u.click(logon.cmdKavContinue);
    auto& start = t.program.frmStart();
    u.pickRow(start.MSHFlexProjects, rowOf(start.MSHFlexProjects, "RIVMON"));
    u.pickRow(start.MSHFlexStation, rowOf(start.MSHFlexStation, "RB-RIV-002"));
    u.click(start.cmdKavNext);
    shoot(start, "k1-kav-visit");
    guitest::expectGridsWhole(renderer.window(start), "k1-kav-visit");
    // "Next =>" right under the station picked, not under the room of the batch visit's pages.
    guitest::expectNoBandIn(renderer, start.frameStart);
    guitest::expectRightUnder(renderer, start.lblStationIdSelectName, start.cmdKavNext);
}

TEST_F(RoadPictures, SampleScreensAreDrawnWithTheirPages)
{
    activityAtSpringVisit("trawl", "TR-01", true, "Routine Sample");

    auto& s = t.program.frmSample();
    u.openMenu(s.mnuEnterDepth);
    u.click(s.cmdRange);
    u.type(s.txtUpperDepth, "2");
    u.click(s.optUpperDepthMeters);
    u.type(s.txtLowerDepth, "4");
    u.click(s.optLowerDepthMeters);
    u.click(s.cmdDepthSave);
    shoot(s, "s1-depth");
    u.type(s.txtDepthMeasuredFrom, "Bridge\nrail");
    shoot(s, "s1-refused-line-break");
    u.click(s.cmdMessageOK);
    u.click(s.cmdDepthOptionSave);
    u.openMenu(s.mnuSampleSpecifications);
    u.pickRow(s.MSHFlexSampleCollection, rowOf(s.MSHFlexSampleCollection, "TRAWL-BEAM"));
    u.pickRow(s.MSHFlexGear, rowOf(s.MSHFlexGear, "BEAM-2M"));
    u.pickRow(s.MSHFlexGearConfiguration, rowOf(s.MSHFlexGearConfiguration, "BEAM-5MIN"));
    shoot(s, "s2-gear");
    u.click(s.cmdContinue);

    auto& o = t.program.frmSampleOptions();
    u.click(o.chkSampleTransportReedlark);
    shoot(o, "s3-transport-question");
    u.click(o.cmdSampleTransport);
    u.pick(o.lstContainerTypeName, "Glass Bottle");
    shoot(o, "s4-container");
    u.click(o.chkSampleTransportContinue);
    u.pickRow(o.MSHFlexPerson, rowOf(o.MSHFlexPerson, "Alder"));
    shoot(o, "s5-amounts-collectors");
    // The collectors picked right under the personnel, not under the room of the names typed
    // in stand-alone work.
    guitest::expectNoBandIn(renderer, o.framePerson);
    u.click(o.cmdNext);

    auto& bio = t.program.frmBiological();
    u.pick(bio.lstTrawlStart, "SAMPLING");
    shoot(bio, "s6-trawl");
    // The gear's page under its gear type, not beside it.
    guitest::expectRightUnder(renderer, bio.lblGearType, bio.frameTrawl);
}

// The format page appears beside the new-file page without moving what the person was using.
TEST_F(RoadPictures, ControlsStayInPlaceWhenThePageAfterAcceptAppears)
{
    logOnForANewFile();
    u.type(logon.txtNewFile, "steady");
    const auto before = places(logon);
    shoot(logon, "f1-new-file");
    u.click(logon.cmdAccept);
    ASSERT_TRUE(logon.FrameSaveFormat.seen());
    const auto after = places(logon);
    shoot(logon, "f2-file-format");
    for (const auto& [control, at] : before) {
        if (after.count(control)) {
            EXPECT_EQ(after.at(control), at) << control->name() << " moved";
        }
    }
}

TEST_F(RoadPictures, NewTripScreenPagesAreDrawn)
{
    newBatchFile("winter");
    u.pickRow(logon.MSHFlexOrganization, rowOf(logon.MSHFlexOrganization, "REEDBAY"));
    u.click(logon.chkNewTrip);
    u.type(logon.txtTrip, "RB-2025-WINTER");
    shoot(logon, "n1-new-trip-id");
    u.click(logon.cmdTripAccept);

    auto& trip = t.program.frmNewTrip();
    u.pick(trip.lstTripProjects, trip.lstTripProjects.list(0));
    shoot(trip, "n2-trip-projects");
    u.click(trip.cmdTripDate);
    u.click(trip.optStartDate);
    u.pickDate(trip.Calendar1, {2025, 1, 14});
    u.click(trip.optStartTime);
    u.type(trip.txtStartHour, "8");
    u.pick(trip.lstTimeZone, "GMT Greenwich Mean Time");
    shoot(trip, "n3-trip-dates");
    guitest::expectNoBandIn(renderer, trip.frameDateTime);
    u.click(trip.cmdTimeAccept);
    u.click(trip.cmdOption);
    u.type(trip.txtTripName, "Winter low-flow survey");
    shoot(trip, "n4-trip-description");
}

TEST_F(RoadPictures, ResultTypeGroupAndResultScreensAreDrawn)
{
    activityAtSpringVisit("groups", "FM-01", false, "Routine Msr/Obs");
    u.openMenu(t.program.frmSample().mnuExit);
    rl::frmResult& result = t.program.frmResult();
    shoot(result, "g1-result-type");
    u.click(result.cmdActivityDetailsSave);
    shoot(result, "g2-are-you-sure");
    u.click(result.cmdSureYes);
    u.click(result.cmdContinue);

    rl::frmCharacteristicGroup& groups = t.program.frmCharacteristicGroup();
    shoot(groups, "g3-group-list");
    u.pick(groups.lstGroups, 0);  // DRAFTWAT has no row IDs yet
    shoot(groups, "g4-group-not-usable");
    u.pick(groups.lstGroups, 1);
    shoot(groups, "g5-group-contents");
    u.click(groups.cmdNext);
    shoot(t.program.frmDataEntry(), "g6-result-rows");
}

// Stand-alone, the organization's group files are offered and a picked file is compared with
// the activity.
TEST_F(RoadPictures, StandAloneGroupFilesAreDrawn)
{
    logon.chkStandAlone.setValue(1);
    logon.chooseFormat(false);
    t.program.frmStandAlone().lblOrganizationSelect.setCaption("REEDBAY");
    t.program.work().standAloneOrganization = rl::work::Organization("REEDBAY");
    const std::string folder = "c:\\reedlark\\import\\REEDBAY\\characteristics\\";
    std::filesystem::create_directories(t.path(folder));
    auto line = [](const std::string& row, const std::string& name, const std::string& units,
                   const std::string& medium) {
        return base::padRight("PH01", 9) + base::padRight(row, 20) + base::padRight(name, 80) +
               base::padRight(units, 33) + base::padRight("Field Msr/Obs", 13) +
               base::padRight(medium, 20) + "Field kit\r\n";
    };
    test::writeBytes(
        t.path(folder + "PH01.txt"),
        line("PH", "pH", "None", "Water") + line("WT", "Temperature, water", "deg C", "Water"));
    test::writeBytes(t.path(folder + "SED1.txt"), line("ST", "Sediment temp", "deg C", "Sediment"));
    auto& act = t.program.frmActivity();
    act.optField.setValue(true);
    act.lblActivityType.setCaption("Field Measurement/Observation");
    // The water measurement as the activity screen commits it.
    rl::work::Activity& committed = t.program.document().activity;
    committed.field = true;
    committed.category = "Routine Msr/Obs";
    committed.medium = committed.mediumShown = "Water";
    rl::frmCharacteristicGroup& groups = t.program.frmCharacteristicGroup();
    rl::frmResult& result = t.program.frmResult();
    result.chooseResultType(rl::frmResult::ResultType::Field);
    t.program.document().detailsWritten = true;  // the activity's details written
    result.show();
    u.click(result.cmdContinue);
    u.pick(groups.fileImported, "SED1.txt");
    shoot(groups, "g7-group-file-not-fitting");
    u.pick(groups.fileImported, "PH01.txt");
    shoot(groups, "g8-group-file-fitting");
}

TEST_F(RoadPictures, ReferenceListExportPagesAreDrawn)
{
    logOn();
    u.openMenu(logon.mnuReferenceLists);
    auto& exp = t.program.frmPreferencesExport();
    u.pickRow(exp.MSHFlexOrganization, rowOf(exp.MSHFlexOrganization, "REEDBAY"));
    u.click(exp.cmdOrganizationNext);
    u.pick(exp.lstProjects, 0);
    shoot(exp, "e1-export-projects");
    u.click(exp.cmdTripsExit);
    u.click(exp.optSampleCollectionProcedures);
    u.click(exp.cmdContinue);
    shoot(exp, "e2-export-sample-descriptions");
    u.click(exp.optCharacteristicGroups);
    u.click(exp.cmdContinue);
    u.pick(exp.lstCharacteristicGroups, 0);
    shoot(exp, "e3-export-group-file");
    guitest::expectRightUnder(renderer, exp.frameCharacteristicGroup, exp.frameHabitat);
    // The file written is told right under the lists, over the characteristics.
    guitest::expectRightUnder(renderer, exp.frameHabitat, exp.frameFileCreated);
    guitest::expectRightUnder(renderer, exp.frameFileCreated, exp.frameDisplay);
    u.click(exp.optSpecies);
    u.type(exp.txtTaxa, "salmo");
    u.click(exp.cmdTaxaNext);
    u.pickRow(exp.MSHFlexCritters, 0);
    shoot(exp, "e4-export-taxa");
    // Back to the groups after the larger taxa page: the group page and what follows it take
    // their room again, over nothing on view.
    u.click(exp.optCharacteristicGroups);
    u.click(exp.cmdContinue);
    u.pick(exp.lstCharacteristicGroups, 1);
    guitest::expectRightUnder(renderer, exp.frameCharacteristicGroup, exp.frameHabitat);
    guitest::expectRightUnder(renderer, exp.frameHabitat, exp.frameFileCreated);
}

// A group file that cannot be written is told in a message read whole, however long the
// folder it names.
TEST_F(RoadPictures, AGroupFileNotWrittenIsToldWhole)
{
    logOn();
    // A file where the group files' folder would be made.
    test::writeBytes(t.path("c:\\reedlark\\import\\REEDBAY\\characteristics"), "x");
    u.openMenu(logon.mnuReferenceLists);
    auto& exp = t.program.frmPreferencesExport();
    u.pickRow(exp.MSHFlexOrganization, rowOf(exp.MSHFlexOrganization, "REEDBAY"));
    u.click(exp.cmdOrganizationNext);
    u.pick(exp.lstProjects, 0);
    u.click(exp.cmdTripsExit);
    u.click(exp.optCharacteristicGroups);
    u.click(exp.cmdContinue);
    u.pick(exp.lstCharacteristicGroups, 0);
    EXPECT_TRUE(exp.frameMessage.seen());
    EXPECT_FALSE(exp.frameFileCreated.seen());
    shoot(exp, "e5-export-group-file-not-written");
}

// The stand-alone set-up page by page, on small reference lists.
TEST_F(RoadPictures, StandAloneSetUpPagesAreDrawn)
{
    auto put = [this](const std::string& path, const std::string& bytes) {
        test::writeBytes(t.path(path), bytes);
    };
    const std::string project = "REEDBAY  RIVMON    River Monitoring Network";
    put("c:\\reedlark\\import\\organization\\organization.txt", "FENWATCH\r\nREEDBAY\r\n");
    put("c:\\reedlark\\import\\REEDBAY\\projects.txt",
        project + "\r\nREEDBAY  LAKES     Lakes Trophic Status Survey\r\n");
    put("c:\\reedlark\\import\\REEDBAY\\projects\\RIVMON.txt",
        "RB-RIV-001     \tReed River at Mill Bridge\r\n"
        "REEDRIVER-UPPER\tReed River at Upper Ford\r\n");
    put("c:\\reedlark\\batchfile\\earlier.txt", "Organization ID,REEDBAY,\r\nEND\r\n");

    t.program.start();
    u.click(logon.chkStandAlone);
    u.click(logon.cmdHalvenContinue);
    auto& sa = t.program.frmStandAlone();
    shoot(sa, "sa1-start");
    u.openMenu(sa.mnuOpenResults);
    u.pick(sa.fileListExisting, "earlier.txt");
    u.click(sa.cmdDelete);
    shoot(sa, "sa2-existing-files");
    // The files stand under their caption, not under the room of a new file's name and list.
    guitest::expectNoBandIn(renderer, sa.frameFiles);
    u.click(sa.cmdNo);
    u.openMenu(sa.mnuResults);
    u.click(sa.chkBatch);
    shoot(sa, "sa3-format");
    u.click(sa.cmdOptionNext);
    u.type(sa.txtNewFile, "earlier");
    u.click(sa.cmdAccept);
    shoot(sa, "sa4-file-exists");
    guitest::expectNoBandIn(renderer, sa.frameFiles);
    u.click(sa.txtNewFile);
    u.type(sa.txtNewFile, "fieldday");
    u.click(sa.cmdAccept);
    u.pick(sa.lstOrganization, "REEDBAY");
    u.click(sa.cmdOrganizationAccept);
    u.type(sa.txtTripID, "RB-FIELD-1");
    shoot(sa, "sa5-trip");
    u.click(sa.cmdTripAccept);
    auto& trip = t.program.frmNewTrip();
    u.pick(trip.lstTripProjects, project);
    u.click(trip.cmdTripDate);
    u.click(trip.optStartDate);
    u.pickDate(trip.Calendar1, {2026, 12, 12});
    u.click(trip.cmdOption);
    u.click(trip.cmdTripContinue);
    u.click(trip.cmdContinue);
    u.pick(sa.lstProject, project);
    u.pick(sa.lstStations, 1);
    u.type(sa.txtVisit, "1");
    u.click(sa.cmdStationNext);
    shoot(sa, "sa6-project-station");
    guitest::expectWholeItems(renderer.window(sa), "sa6-project-station");
    u.click(sa.optChangeDateYes);
    shoot(sa, "sa7-visit-calendar");
    guitest::expectNoBandIn(renderer, sa.frameDate);
    u.pickDate(sa.calStandAlone, {2026, 12, 12});
    u.click(sa.optStartTime);
    u.type(sa.txtStartHour, "9");
    u.pick(sa.lstStartTimeZone, "GMT Greenwich Mean Time");
    u.click(sa.optStopDate);
    u.pickDate(sa.calStandAlone, {2026, 12, 11});
    shoot(sa, "sa8-visit-stop-before-start");
    u.pickDate(sa.calStandAlone, {2026, 12, 13});
    u.click(sa.optStopTime);
    u.type(sa.txtStopHour, "16");
    shoot(sa, "sa9-visit-times");
    guitest::expectNoBandIn(renderer, sa.frameDate);
}

}  // namespace
