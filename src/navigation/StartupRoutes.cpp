#include "navigation/StartupRoutes.h"

#include "activity/frmActivity.h"
#include "activity/frmProject.h"
#include "chargroups/frmCharacteristicGroup.h"
#include "chargroups/frmResult.h"
#include "common/HalvenQuery.h"
#include "context/Program.h"
#include "export/frmPreferencesExport.h"
#include "loggers/frmDataLoggerResults.h"
#include "loggers/frmPortableDataLogger.h"
#include "results/frmDataEntry.h"
#include "sample/frmSample.h"
#include "sample/frmSampleOptions.h"
#include "standalone/frmStandAlone.h"
#include "startup/frmFileType.h"
#include "startup/frmLogon.h"
#include "startup/frmLogonQueries.h"
#include "startup/frmNewTrip.h"
#include "visit/frmStart.h"

namespace rl::routes {

// ---- The start-up screen

void afterModeChosen(Program& program)
{
    if (work::standAlone(program.work())) {
        program.frmLogon().hide();
        program.frmStandAlone().show();
    } else {
        program.frmStandAlone().hide();
        program.frmLogon().show();
    }
}

void fileTaskBegun(Program& program)
{
    program.frmActivity().closeCalendar();
    program.frmStart().clearLoggerAndLocationPicks();
    fileInfoCommitted(program);
}

std::optional<std::string> toReferenceLists(Program& program)
{
    auto& exp = program.frmPreferencesExport();
    exp.sizeOrganizationGrid();
    if (auto failure =
            runQuery(program, exp.AdodcOrganization, kOrganizationQuery, kOrganizationQueryParams))
        return failure;
    program.frmLogon().hide();
    exp.openForReferenceLists();
    return std::nullopt;
}

void newFileBegun(Program& program)
{
    auto& start = program.frmStart();
    start.openForNewFile();
    program.frmCharacteristicGroup().showSelectionTitle();
    // A KAV file has no visit number.
    start.prepareForFileFormat(work::kavFile(program.work().format));
}

void newLoggerFileBegun(Program& program)
{
    program.frmStart().openForNewLoggerFile();
    program.frmCharacteristicGroup().clearGroupShown();
}

void formatChosen(Program& program)
{
    program.frmStart().placeSaveButton(work::kavFile(program.work().format));
}

void newFileAccepted(Program& program)
{
    program.frmStart().forgetFileStations();
}

void fileInfoCommitted(Program& program)
{
    // File Info left open shows the file now in hand.
    if (frmFileType& info = program.frmFileType(); info.visible())
        info.show();
}

void existingFilesOpened(Program& program)
{
    program.frmStart().openForExistingFile(work::kavChosen(program.work().format));
    auto& groups = program.frmCharacteristicGroup();
    groups.showSelectionTitle();
    groups.clearGroupShown();
    program.frmActivity().openForExistingFile();
    program.frmSample().forgetFieldGearType();
}

void existingLoggerFilesOpened(Program& program)
{
    program.frmStart().openForExistingLoggerFile();
    program.frmCharacteristicGroup().clearGroupShown();
}

void afterOrganizationPicked(Program& program, const std::string& name)
{
    auto& start = program.frmStart();
    start.showOrganization(program.work().organization.asPicked(), name);
    // A fresh visit on the visit screen: a newly picked organization has no trip yet.
    start.clearTripAndVisit();

    if (program.document().loggerWork) {
        const bool convert = program.document().loggerConvert;
        start.openLoggerSelection(convert);
        program.frmDataLoggerResults().prepareForLoggerFile(convert);
        if (convert) {
            program.frmLogon().hide();
            start.show();
        }
    }
}

std::optional<std::string> afterKavOrganization(Program& program)
{
    auto& start = program.frmStart();
    if (auto failure = runQuery(program, start.AdodcProject, kKavProjectQuery,
                                {program.work().organization.column()}))
        return failure;
    program.frmLogon().hide();
    start.openForKavFile();
    return std::nullopt;
}

std::optional<std::string> askNewTripProjects(Program& program)
{
    return runQuery(program, program.frmNewTrip().AdodcProjects, kNewTripProjectQuery,
                    {program.work().organization.column()});
}

void afterNewTripAccepted(Program& program, const std::string& organizationId,
                          const std::string& organizationName)
{
    auto& trip = program.frmNewTrip();
    program.frmLogon().hide();
    trip.show();
    // The ID as typed is the trip of the work: every screen that shows the trip shows it.
    const work::Document& document = program.document();
    trip.openForNewTrip(document, organizationId, organizationName);
}

void tripOptionsLeft(Program& program)
{
    program.frmStart().clearForTripChoice();
}

std::optional<std::string> askTripProjects(Program& program, const std::string& organization,
                                           const std::string& tripNumber)
{
    return runQuery(program, program.frmStart().AdodcProject, kTripProjectQuery,
                    {organization, organization, tripNumber});
}

namespace {

// An existing trip's projects are in the visit screen's grid: the lists an earlier new trip
// filled must not offer projects of another trip.
void dropNewTripProjectLists(Program& program)
{
    program.frmStart().dropTripProjects();
    program.frmProject().dropTripProjects();
}

}  // namespace

void afterExistingTrip(Program& program)
{
    dropNewTripProjectLists(program);
    program.frmLogon().hide();
    program.frmStart().openForPickedTrip();
}

void afterTripOfFile(Program& program, const std::string& organization)
{
    dropNewTripProjectLists(program);
    program.frmLogon().hide();
    program.frmStart().openForTripOfFile(organization);
}

// ---- The new-trip screen

void newTripProjectsChosen(Program& program)
{
    const auto& items = program.document().newTrip.projects;
    program.frmStart().offerTripProjects(items);
    program.frmProject().offerTripProjects(items);
}

std::optional<std::string> askNewTripVisitProjects(Program& program)
{
    return runQuery(program, program.frmStart().AdodcProject, kKavProjectQuery,
                    {program.work().organization.column()});
}

void afterNewTrip(Program& program)
{
    program.frmNewTrip().hide();
    auto& start = program.frmStart();
    if (work::standAlone(program.work())) {
        start.showTripId();
        auto& alone = program.frmStandAlone();
        alone.show();
        alone.openForTripProjects();
        return;
    }
    start.openForNewTrip();
}

// ---- The stand-alone set-up

void standAloneWorkBegun(Program& program)
{
    program.document().loggerWork = false;
    program.frmLogon().beginStandAloneMode();
    program.frmCharacteristicGroup().clearPickedGroupName();
}

void standAloneFilesOpened(Program& program)
{
    standAloneWorkBegun(program);
    program.frmActivity().closeDatePages();
    program.frmSample().forgetFieldGearType();
}

void leaveStandAlone(Program& program)
{
    program.frmStandAlone().hide();
    auto& logon = program.frmLogon();
    logon.show();
    logon.comeBackFromStandAlone();
}

void afterStandAloneFormat(Program& program, bool kav)
{
    program.frmLogon().chooseFormat(kav);
}

void standAloneFileMade(Program& program, const std::string& name)
{
    program.frmLogon().useStandAloneFile(name);
}

void afterStandAloneTrip(Program& program, const std::vector<std::string>& projects)
{
    program.frmStandAlone().hide();
    auto& newTrip = program.frmNewTrip();
    newTrip.show();
    newTrip.openForStandAloneTrip(program.document(), projects);
}

void standAloneProjectPicked(Program& program, const std::string& id)
{
    program.frmProject().showProject(id);
}

void afterStandAloneVisit(Program& program)
{
    program.frmResult().closeSubjectTaxon();
    auto& act = program.frmActivity();
    // Back from the sample screen of the activity begun: it goes on. Every route to a new
    // station, visit or activity begins a new one without the mark.
    if (program.document().sampleLeftBack) {
        act.reopenActivityBegun();
        program.frmStandAlone().hide();
        act.show();
        return;
    }
    program.frmStandAlone().hide();
    act.show();
    act.focusActivityId();
    act.prepareForNewActivity();
    program.frmResult().clearResultTypes();
}

}  // namespace rl::routes
