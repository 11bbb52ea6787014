/*
 * Routines for one step each on the start-up, new-trip and stand-alone set-up screens. Most only
 * announce a Happening, so the screens that listen can react to what the document now holds.
 * Others read program.document() or program.work() to choose which screen and page to open. The
 * ask routines fill a screen's grid from the database before that screen opens, and return the
 * failure text instead of opening anything, so callers run them before the matching open.
 */
#include "navigation/StartupRoutes.h"

#include "activity/frmActivity.h"
#include "common/HalvenQuery.h"
#include "context/Program.h"
#include "export/frmPreferencesExport.h"
#include "standalone/frmStandAlone.h"
#include "startup/frmLogon.h"
#include "startup/frmLogonQueries.h"
#include "startup/frmNewTrip.h"
#include "visit/frmStart.h"

namespace rl::routes {

namespace {

// The organizations asked into the reference lists' grid, before that screen opens; the
// failure when the database fails.
std::optional<std::string> askOrganizations(Program& program)
{
    // runQuery fills the reference-lists screen's organization grid with fixed parameters; a
    // returned string is the database failure, nullopt is success.
    return runQuery(program, program.frmPreferencesExport().AdodcOrganization, kOrganizationQuery,
                    kOrganizationQueryParams);
}

// The organization's projects asked into the visit screen's project grid, before it opens for
// them; the failure when the database fails.
std::optional<std::string> askOrganizationProjects(Program& program)
{
    // The query's only parameter is the current organization's column value from work(), so the
    // grid holds that organization's projects.
    return runQuery(program, program.frmStart().AdodcProject, kKavProjectQuery,
                    {program.work().organization.column()});
}

}  // namespace

// ---- The start-up screen

void afterModeChosen(Program& program)
{
    // The mode is read from work() rather than the document; connected work reopens the start-up
    // screen without naming a page.
    if (work::standAlone(program.work()))
        program.open<frmStandAlone>();
    else
        program.open<frmLogon>();
}

void fileTaskBegun(Program& program)
{
    program.announce(Happening::FileTaskBegun);
    // Both announcements go out in this order, so file-info listeners hear of the committed info
    // only after the last task's leftovers are dropped.
    fileInfoCommitted(program);
}

std::optional<std::string> toReferenceLists(Program& program)
{
    // On failure nothing opens and the start-up screen stays, with the failure handed back for it
    // to tell.
    if (auto failure = askOrganizations(program))
        return failure;
    program.open<frmPreferencesExport>(frmPreferencesExport::Page::ReferenceLists);
    return std::nullopt;
}

void newFileBegun(Program& program)
{
    program.announce(Happening::NewFileBegun);
}

void newLoggerFileBegun(Program& program)
{
    program.announce(Happening::NewLoggerFileBegun);
}

void formatChosen(Program& program)
{
    program.announce(Happening::FormatChosen);
}

void newFileAccepted(Program& program)
{
    program.announce(Happening::NewFileAccepted);
}

void fileInfoCommitted(Program& program)
{
    program.announce(Happening::FileInfoCommitted);
}

void existingFilesOpened(Program& program)
{
    program.announce(Happening::ExistingFilesOpened);
}

void existingLoggerFilesOpened(Program& program)
{
    program.announce(Happening::ExistingLoggerFilesOpened);
}

void afterOrganizationPicked(Program& program)
{
    program.announce(Happening::OrganizationPicked);
    // Work without a data logger stops after the first announcement; loggerConvert is looked at
    // only for logger work.
    if (!program.document().loggerWork)
        return;
    program.announce(Happening::LoggerOrganizationPicked);
    // Converting, the selection is made on the visit screen.
    if (program.document().loggerConvert)
        program.open<frmStart>();
}

std::optional<std::string> afterKavOrganization(Program& program)
{
    // The projects must be in frmStart's grid before its KavFile page opens, so a failure leaves
    // the organization screen showing.
    if (auto failure = askOrganizationProjects(program))
        return failure;
    program.open<frmStart>(frmStart::Page::KavFile);
    return std::nullopt;
}

std::optional<std::string> askNewTripProjects(Program& program)
{
    return runQuery(program, program.frmNewTrip().AdodcProjects, kNewTripProjectQuery,
                    {program.work().organization.column()});
}

void afterNewTripAccepted(Program& program)
{
    program.open<frmNewTrip>(frmNewTrip::Page::NewTrip);
}


std::optional<std::string> askTripProjects(Program& program, const std::string& organization,
                                           const std::string& tripNumber)
{
    // The trip query takes three parameters in this order: the organization twice, then the trip
    // number.
    return runQuery(program, program.frmStart().AdodcProject, kTripProjectQuery,
                    {organization, organization, tripNumber});
}

void afterExistingTrip(Program& program)
{
    // afterExistingTrip and afterTripOfFile announce the same happening and differ only in the
    // visit screen's page.
    program.announce(Happening::ExistingTripTaken);
    program.open<frmStart>(frmStart::Page::PickedTrip);
}

void afterTripOfFile(Program& program)
{
    program.announce(Happening::ExistingTripTaken);
    program.open<frmStart>(frmStart::Page::TripOfFile);
}

// ---- The new-trip screen

void newTripProjectsChosen(Program& program)
{
    program.announce(Happening::NewTripProjectsChosen);
}

std::optional<std::string> askNewTripVisitProjects(Program& program)
{
    // This is the same organization-projects query as KAV work, filling frmStart's project grid
    // before the visit screen opens.
    return askOrganizationProjects(program);
}

void afterNewTrip(Program& program)
{
    if (work::standAlone(program.work())) {
        // Stand-alone work announces the new trip before the project page opens, so that page
        // shows it; connected work announces nothing here.
        program.announce(Happening::StandAloneTripMade);
        program.open<frmStandAlone>(frmStandAlone::Page::TripProjects);
        return;
    }
    program.open<frmStart>(frmStart::Page::NewTrip);
}

// ---- The stand-alone set-up

void standAloneWorkBegun(Program& program)
{
    // The logger flag is cleared before the announcement, so the listeners already see work
    // without a data logger.
    program.document().loggerWork = false;
    program.announce(Happening::StandAloneWorkBegun);
}

void standAloneFilesOpened(Program& program)
{
    // The whole begin step runs first, so StandAloneWorkBegun is always heard before
    // StandAloneFilesOpened.
    standAloneWorkBegun(program);
    program.announce(Happening::StandAloneFilesOpened);
}

void leaveStandAlone(Program& program)
{
    program.open<frmLogon>(frmLogon::Page::BackFromStandAlone);
}

void afterStandAloneFormat(Program& program)
{
    program.announce(Happening::StandAloneFormatChosen);
}

void standAloneFileMade(Program& program)
{
    program.announce(Happening::StandAloneFileMade);
}

void afterStandAloneTrip(Program& program)
{
    program.open<frmNewTrip>(frmNewTrip::Page::StandAloneTrip);
}

void standAloneProjectPicked(Program& program)
{
    program.announce(Happening::StandAloneProjectPicked);
}

void afterStandAloneVisit(Program& program)
{
    program.announce(Happening::StandAloneVisitContinued);
    // Back from the sample screen of the activity begun: it goes on. Every route to a new
    // station, visit or activity begins a new one without the mark.
    program.open<frmActivity>(program.document().sampleLeftBack
                                  ? frmActivity::Page::ActivityBegunFromStandAlone
                                  : frmActivity::Page::NewActivityFromStandAlone);
}

}  // namespace rl::routes
