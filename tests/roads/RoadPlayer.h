#pragma once

// The player of generated roads: a seeded plan of files and activities played through the
// screens as a person would, each file checked against what its activities typed and against
// the same file made alone. The headless road and the drawn one both play it.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "RoadFixture.h"
#include "common/CategoryNames.h"
#include "roads/RoadFileChecks.h"
#include "roads/RoadPlan.h"

namespace test {

// The routes plans take. A route that ends in a screen with no way on is left out (false) until a
// person can get through it.
inline constexpr plan::Routes kRoutes{
    .newActivityAtLocationPoint = true,
    .onAfterPortableLogger = true,
    .onAfterTaxonAbundance = true,
    .standAlone = true,
    .standAloneFishSurveys = true,
    .standAloneLabDetails = true,
    .kavFileAfterBatchFile = true,
    .labDetailsBeforeKavFile = true,
    .backFromKavActivity = true,
    .backFromPortableScreen = true,
};

// What leads on from each screen: its forward buttons and menus, and the boxes, lists and grids
// whose pick shows them. "Quit", "Exit" and "<= Go Back" lead out or back, not on.
inline const std::map<std::string, std::vector<const char*>> kWaysOn = {
    {"frmLogon",
     {"mnuNewBatch", "mnuNewKAV", "mnuDataLoggerNew", "cmdAdd", "txtNewFile", "cmdAccept",
      "cmdFormatNext", "fileListExisting", "MSHFlexOrganization", "cmdOrgNext", "cmdKavContinue",
      "MSHFlexExistingTrip", "cmdTripNext"}},
    {"frmStandAlone",
     {"mnuResults", "mnuDataLogger", "cmdOptionNext", "txtNewFile", "cmdAccept", "lstOrganization",
      "cmdOrganizationAccept", "txtTripID", "cmdTripAccept", "lstProject", "lstStations",
      "txtVisit", "cmdStationNext", "cmdSave"}},
    {"frmNewTrip",
     {"lstTripProjects", "cmdTripDate", "optStartDate", "Calendar1", "cmdOption", "txtTripName",
      "cmdTripContinue", "cmdContinue"}},
    {"frmStart",
     {"cmdLoggerNext", "MSHFlexInstallationID", "MSHFlexOperatingPeriod", "cmdDataLoggerContinue",
      "MSHFlexProjects", "MSHFlexStation", "txtVisitNumber", "cmdVisitCheck", "cmdKavNext",
      "MSHFlexALP", "cmdAlpNext", "cmdSave"}},
    {"frmActivity", {"txtNewActivity", "cmdOK", "cmdNext", "calActivity", "cmdActDateTimeNext"}},
    {"frmProject", {"lstProjects", "cmdNext"}},
    {"frmSample",
     {"mnuExit", "mnuEnterDepth", "mnuSampleSpecifications", "cmdDepthSave", "cmdContinue"}},
    {"frmSampleOptions", {"cmdSampleTransport", "cmdNext"}},
    {"frmBiological", {"cmdContinue"}},
    {"frmResult",
     {"cmdActivityDetailsSave", "cmdSureYes", "cmdContinue", "cmdBioTaxonContinue",
      "cmdBioContinue", "cmdSave", "cmdNext", "cmdPcountContinue", "cmdBcountNext", "cmdMoreData",
      "cmdNoMoreData", "cmdOtherData"}},
    {"frmCharacteristicGroup", {"lstGroups", "fileImported", "cmdNext", "cmdLoggerNext"}},
    {"frmDataEntry",
     {"MSFlexresult",
      "cmdSave",
      "cmdTempSave",
      "cmdLabTest",
      "cmdEnterMoreDataYes",
      "cmdEnterMoreDataNo",
      "cmdSureYes",
      "chkTaxonYes",
      "chkTaxonNo",
      "cmdTaxonConfirm",
      "chkSameStationYes",
      "chkSameStationNo",
      "chkSameVisitYes",
      "chkSameVisitNo",
      "chkSameActivityYes",
      "chkSameActivityNo",
      "cmdNext",
      "lstIndividual",
      "chkAnotherCritterYes",
      "chkAnotherCritterNo",
      "cmdCritterConfirm",
      "cmdAnotherCritterNext"}},
    {"frmDataLoggerResults",
     {"fileLogger", "cmdView", "cmdConvert", "cmdEnterMoreDataYes", "cmdEnterMoreDataNo"}},
    {"frmLabInfo", {"MSHFlexLab", "cmdReturn"}},
    {"frmPortableDataLogger",
     {"txtLines", "cmdContinue", "cmdLinesContinue", "MSHFlexResults", "cmdSave", "cmdMoreData"}},
};

// The windows on view together on purpose, as the navigation opens them beside the current
// one: the one over and the one it stands over (empty: any screen). Any other screen on view
// beside the one the person acts on is one the road has left.
inline const std::vector<std::pair<const char*, const char*>> kShownTogether = {
    {"frmResult", "frmActivity"},    // the same activity's result page over the activity
    {"frmBiological", "frmSample"},  // the biological gear over the sample
    {"frmFileType", ""},             // File Info, over the screen the person is on
    {"frmHelp", ""},                 // the help text, over the screen the person is on
};

// Whether screens `a` and `b` may be on view together, either standing over the other.
inline bool shownTogether(const std::string& a, const std::string& b)
{
    for (const auto& [over, under] : kShownTogether)
        if ((a == over && (b == under || *under == '\0')) ||
            (b == over && (a == under || *under == '\0')))
            return true;
    return false;
}

// A step the screens did not offer: the road cannot go on as the plan says.
struct DeadEnd : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The parameter is "engine:which": the engine, then which seeds the test plays.
class RoadPlayer : public Road {
protected:
    using Activity = plan::Activity;
    using BioType = plan::BioType;
    using Change = plan::Change;
    using Detour = plan::Detour;
    using File = plan::File;
    using Group = plan::Group;
    using Kind = plan::Kind;
    using Route = plan::Route;

    std::string engine() const override { return GetParam().substr(0, GetParam().find(':')); }

    // Each program the road makes, before it starts: the drawn road draws its screens.
    virtual void programStarting(rl::Program&) {}
    // The road's programs are about to go, to start the next play afresh.
    virtual void programsEnding() {}

    // The program and person the steps act on: the connected one, or the one started again
    // without the database.
    rl::Program& program() { return m_later ? *m_later : tp->program; }
    ui::User& user() { return m_later ? m_laterUser : tp->user; }

    // What one play left: each file's bytes by its place in the plan, or where it stopped.
    struct Played {
        std::map<std::size_t, std::string> files;   // an added-to file: the lines it added
        std::map<std::size_t, std::string> before;  // an added-to file: its bytes before
        std::string deadEnd;
    };

    // The plan's files `which`, in order, on a fresh root: as planned, or `straight` (no step
    // left and taken again, every choice its final value at once). A file that adds to one not
    // played here finds the bytes `bases` holds for it in place.
    Played play(plan::Plan& p, const std::vector<std::size_t>& which, bool straight,
                const std::map<std::size_t, std::string>& bases = {})
    {
        programsEnding();
        m_later.reset();
        tp = std::make_unique<TestProgram>(Options{.db = &database->runner()});
        programStarting(tp->program);
        watchWaysOn(tp->user);
        m_straight = straight;
        Played out;
        m_step = "logon";
        try {
            fishLists();
            startConnected();
            if (p.files[which.back()].standAlone) {
                step("the reference lists exported");
                exportLists();
            }
            for (std::size_t i : which) {
                const File& f = p.files[i];
                if (f.standAlone && !m_later)
                    startStandAlone();
                if (f.addsTo >= 0) {
                    if (bases.count(i) == 1)
                        writeBytes(tp->path(path(f)), bases.at(i));
                    out.before[i] = tp->file(path(f));
                }
                playFile(p.files[i]);
                const std::string bytes = tp->file(path(f));
                out.files[i] = f.addsTo < 0 ? bytes : added(out.before[i], bytes);
            }
            step("the last file ended");
        } catch (const std::exception& e) {
            out.deadEnd = "dead end at " + m_step + ": " + e.what() + "\n  screens shown:";
            for (ui::Form* form : program().loadedForms())
                if (form->visible())
                    out.deadEnd += " " + form->name();
            out.deadEnd += "\n";
        }
        for (std::size_t i : which)
            if (out.files.count(i) == 0 && tp->platform.files().exists(path(p.files[i])))
                out.files[i] = tp->file(path(p.files[i]));
        return out;
    }

    // What a file gained: its bytes from the first that differs from those before.
    static std::string added(const std::string& before, const std::string& after)
    {
        const auto at = std::mismatch(before.begin(), before.end(), after.begin(), after.end());
        return std::string(at.second, after.end());
    }

    static std::string path(const File& f)
    {
        if (f.logger)
            return "c:\\reedlark\\loggerfile\\" + f.name + ".txt";
        return f.kav ? "c:\\reedlark\\kav\\" + f.name + ".txt"
                     : "c:\\reedlark\\batchfile\\" + f.name + ".txt";
    }

    // One seed: its plan played, every file checked against what it typed and against the same
    // file made alone, straight, in a fresh program. Empty when it passed.
    std::string runSeed(unsigned seed)
    {
        plan::Plan p = plan::generate(seed, kRoutes);
        const Played run = play(p, all(p), false);
        std::string report = run.deadEnd;
        for (std::size_t i = 0; i < p.files.size(); ++i) {
            const File& f = p.files[i];
            const auto made = run.files.find(i);
            if (made == run.files.end()) {
                if (run.deadEnd.empty())
                    report += "no file " + path(f) + "\n";
                continue;
            }
            // A road that stopped half way leaves half a file: only its bytes are told.
            if (!run.deadEnd.empty()) {
                report += "file " + f.name + " as it stands:\n" + made->second + "\n";
                continue;
            }
            // The instrument file holds the readings of the period chosen: all of them convert.
            if (f.logger) {
                if (made->second != golden("loggers/converted.txt"))
                    report += "file " + f.name + " is not the instrument file converted:\n" +
                              plan::difference(made->second, golden("loggers/converted.txt"), "run",
                                               "expected");
                continue;
            }
            const plan::Problems problems =
                f.kav ? plan::checkKav(f, made->second) : plan::checkBatch(f, made->second);
            if (!problems.empty()) {
                report += "file " + f.name + ":\n";
                for (const std::string& problem : problems)
                    report += "  " + problem + "\n";
                report += "  ---- the file ----\n" + made->second + "\n";
            }
        }
        if (report.empty())
            report = madeAlone(p, run);
        return report.empty() ? report : plan::steps(p) + report;
    }

    // Every file of the run beside the same file made alone, straight, in a fresh program;
    // a file that differs is told with what made the difference.
    std::string madeAlone(plan::Plan& p, const Played& run)
    {
        std::string report;
        std::optional<Played> straightRun;
        for (std::size_t i = 0; i < p.files.size(); ++i) {
            const File& f = p.files[i];
            // The run's first file was made alone already, and straight unless the plan turns.
            if (i == 0 && straight(f))
                continue;
            const Played alone = play(p, {i}, true, run.before);
            if (!alone.deadEnd.empty()) {
                report += "file " + f.name + " made alone: " + alone.deadEnd;
                continue;
            }
            const std::string& bytes = run.files.at(i);
            if (alone.files.at(i) == bytes)
                continue;
            if (!straightRun)
                straightRun = play(p, all(p), true);
            const bool straightSame =
                straightRun->files.count(i) == 1 && straightRun->files.at(i) == alone.files.at(i);
            report += "file " + f.name + " differs from the same file made alone in a fresh " +
                      "program (" +
                      (straightSame ? "a step taken again or a choice changed made the difference"
                                    : "an earlier file of the run made the difference") +
                      "):\n" + plan::difference(bytes, alone.files.at(i), "run", "alone");
        }
        return report;
    }

    static std::vector<std::size_t> all(const plan::Plan& p)
    {
        std::vector<std::size_t> out(p.files.size());
        std::iota(out.begin(), out.end(), std::size_t{0});
        return out;
    }

    // Whether the file's plan takes no step again and changes no choice.
    static bool straight(const File& f)
    {
        return !f.loggerExit &&
               std::all_of(f.activities.begin(), f.activities.end(), [](const Activity& a) {
                   return a.detour == Detour::None && a.change == Change::None;
               });
    }

    // The next step of the road, once the screens shown offer a way on from the last and none
    // before what it needs was chosen.
    void step(const std::string& what)
    {
        const std::string stuck = noWayOn();
        if (!stuck.empty())
            throw DeadEnd("after " + m_step + " nothing leads on: " + stuck);
        noPrematureWayOn();
        m_step = what;
    }

    // Each "Next =>", "Continue =>" and "Save" of a step offered only once what the step needs
    // was chosen in this file (visit, activity, group): an earlier one's choice does not count.
    void noPrematureWayOn(const ui::Control* reaching = nullptr)
    {
        const Chosen& c = m_chose;
        const bool standAlone =
            program().isLoaded("frmLogon") && program().frmLogon().chkStandAlone.value() == 1;
        // A connected batch activity picks its own project among the trip's at the station;
        // any other has the one picked for its visit.
        const bool ownProject = !m_kav && !standAlone;
        const struct {
            const char* form;
            const char* way;
            bool needsChosen;
        } ways[] = {
            {"frmLogon", "cmdOrgNext", c.organization},
            {"frmLogon", "cmdKavContinue", c.organization},
            {"frmLogon", "cmdTripNext", c.organization && c.trip},
            {"frmStandAlone", "cmdOptionNext", c.format},
            {"frmStandAlone", "cmdOrganizationAccept", c.format && c.organization},
            {"frmStandAlone", "cmdTripAccept", c.organization && c.trip},
            {"frmNewTrip", "cmdTripDate", c.trip && c.tripProject},
            {"frmStandAlone", "cmdStationNext", c.project && c.station && (m_kav || c.visit)},
            {"frmStart", "cmdKavNext", c.project && c.station},
            {"frmStart", "cmdVisitCheck", c.project && c.station && c.visit},
            {"frmStart", "cmdAlpNext", c.point},
            {"frmStart", "cmdSave", c.visitSettled},
            {"frmStandAlone", "cmdSave", c.visitSettled},
            {"frmStart", "cmdDataLoggerContinue", c.organization && c.installation && c.period},
            {"frmActivity", "cmdActDateTimeNext", c.activity},
            {"frmProject", "cmdNext", ownProject ? c.activityProject : c.project},
            {"frmCharacteristicGroup", "cmdNext", c.group},
            {"frmCharacteristicGroup", "cmdLoggerNext", c.group},
            // Result entry's "Next =>": only once "Enter More Data For:" is answered down to
            // the question that settles the route, never beside "Another Critter?".
            {"frmDataEntry", "cmdNext", c.continuation},
        };
        for (const auto& w : ways) {
            if (w.needsChosen || !program().isLoaded(w.form))
                continue;
            // Only screens already made are looked at: looking makes none.
            const ui::Control* way = program().find(w.form, w.way);
            if (way && way->usable())
                throw std::runtime_error("at " + m_step + " " + w.form + "." + w.way +
                                         " leads on before what it needs was chosen in this file" +
                                         (reaching ? " (reaching for " + reaching->form().name() +
                                                         "." + reaching->name() + ")"
                                                   : ""));
        }
    }

    // Before every action of `person`, after any check the road had there already.
    void watchWaysOn(ui::User& person)
    {
        person.reaching = [this, before = std::move(person.reaching)](const ui::Control& c) {
            if (before)
                before(c);
            noPrematureWayOn(&c);
            onlyItsStepOnView(c);
        };
    }

    // The screen of the step at hand, with the screens shown with it on purpose, is all that
    // is on view: a screen the road has left offers nothing.
    void onlyItsStepOnView(const ui::Control& reaching)
    {
        const ui::Form& here = reaching.form();
        for (ui::Form* form : program().loadedForms())
            if (form != &here && form->visible() && !shownTogether(here.name(), form->name()))
                throw std::runtime_error("at " + m_step + " " + form->name() +
                                         " is still on view while the person reaches for " +
                                         here.name() + "." + reaching.name());
    }

    // Empty when some screen shown has a way on shown and enabled; else the screens shown.
    std::string noWayOn()
    {
        std::string shown;
        for (ui::Form* form : program().loadedForms()) {
            if (!form->visible())
                continue;
            shown += " " + form->name();
            const auto ways = kWaysOn.find(form->name());
            if (ways == kWaysOn.end())
                continue;
            for (const char* name : ways->second) {
                const ui::Control* c = program().find(form->name(), name);
                if (c && c->seen() && c->enabled())
                    return "";
            }
        }
        return shown.empty() ? "no screen is shown" : "shown:" + shown;
    }

    // ---- the person's steps

    // Set Up > HALVEN Reference Files: REEDBAY's lists, the river network, its groups.
    void exportLists()
    {
        user().openMenu(logon().mnuReferenceLists);
        auto& exp = program().frmPreferencesExport();
        user().pickRow(exp.MSHFlexOrganization, rowOf(exp.MSHFlexOrganization, "REEDBAY"));
        user().click(exp.cmdOrganizationNext);
        for (int i = 0; i < exp.lstProjects.listCount(); ++i)
            if (exp.lstProjects.list(i).rfind("RIVMON", 0) == 0)
                user().pick(exp.lstProjects, i);
        user().click(exp.cmdTripsExit);
        user().click(exp.optSampleCollectionProcedures);
        user().click(exp.cmdContinue);
        expect(!exp.frameMessage.seen(), exp.lblMessage.caption());
        user().click(exp.optCharacteristicGroups);
        user().click(exp.cmdContinue);
        // Each group written leaves the list; one that is not written stays.
        for (int i = 0; i < exp.lstCharacteristicGroups.listCount();) {
            const int before = exp.lstCharacteristicGroups.listCount();
            user().pick(exp.lstCharacteristicGroups, i);
            if (exp.lstCharacteristicGroups.listCount() == before)
                ++i;
        }
        expect(!exp.frameMessage.seen(), exp.lblMessage.caption());
        user().openMenu(exp.mnuExit);
    }

    // The program started again on the same root, without the database.
    void startStandAlone()
    {
        step("the program started stand-alone");
        m_later = std::make_unique<rl::Program>(tp->platform);
        m_laterUser.reaching = nullptr;
        programStarting(*m_later);
        watchWaysOn(m_laterUser);
        m_later->start();
        user().click(program().frmLogon().chkStandAlone);
        user().click(program().frmLogon().cmdHalvenContinue);
    }

    void playFile(File& f)
    {
        if (f.logger) {
            loggerConversion(f);
            return;
        }
        step("file " + f.name + ": Files > New");
        m_kav = f.kav;
        m_chose = {};
        if (f.standAlone) {
            rl::frmStandAlone& sa = program().frmStandAlone();
            user().openMenu(sa.mnuResults);
            user().click(f.kav ? sa.chkSaveKAV : sa.chkBatch);
            m_chose.format = true;
            user().click(sa.cmdOptionNext);
            user().type(sa.txtNewFile, f.name);
            user().click(sa.cmdAccept);
            user().pick(sa.lstOrganization, "REEDBAY");
            m_chose.organization = true;
            user().click(sa.cmdOrganizationAccept);
            if (!f.kav)
                standAloneTrip("TRIP-" + f.name);
        } else if (f.addsTo < 0) {
            nothingOfTheLastFileOnTheStartScreen();
            user().openMenu(f.kav ? logon().mnuNewKAV : logon().mnuNewBatch);
            expect(logon().lstFile.listCount() == 0,
                   "Files > New lists lines of another file: " + logon().lstFile.list(0));
            user().type(logon().txtNewFile, f.name);
            user().click(logon().cmdAccept);
            user().click(logon().cmdFormatNext);
            pickOrganization(f.organization);
            m_chose.organization = true;
        }
        if (f.standAlone) {
        } else if (f.addsTo >= 0) {
            // The earlier file picked: a batch file's trip resumed, a KAV file's organization
            // picked again.
            nothingOfTheLastFileOnTheStartScreen();
            user().openMenu(f.kav ? logon().mnuKAV : logon().mnuBatch);
            user().pick(logon().fileListExisting, f.name + ".txt");
            user().click(logon().cmdAdd);
            if (f.kav) {
                pickOrganization();
                m_chose.organization = true;
                user().click(logon().cmdKavContinue);
            }
            expect(program().frmStart().visible(), "the added-to file's visit screen is not shown");
        } else if (f.kav) {
            user().click(logon().cmdKavContinue);
        } else {
            user().click(logon().chkExistingTrip);
            user().click(logon().cmdOrgNext);
            user().pickRow(logon().MSHFlexExistingTrip, firstRow(logon().MSHFlexExistingTrip));
            m_chose.trip = true;
            user().click(logon().cmdTripNext);
        }
        for (std::size_t i = 0; i < f.activities.size(); ++i) {
            Activity& a = f.activities[i];
            const bool lastOne = i + 1 == f.activities.size();
            m_change = m_straight ? Change::None : a.change;
            // A new station is picked again, a new visit's number typed again; every activity
            // picks its own project.
            if (a.route == Route::FirstVisit || a.route == Route::NewStation)
                m_chose.station = false;
            if (a.route != Route::NewActivity)
                m_chose.visit = m_chose.visitSettled = false;
            m_chose.point = m_chose.activity = m_chose.activityProject = false;
            step("file " + f.name + ", activity " + a.id + ": the visit");
            if (a.route != Route::NewActivity)
                visit(f, a);
            if (a.route == Route::NewActivity) {
                step("file " + f.name + ", activity " + a.id + ": the same visit's location");
                sameVisitLocation();
            }
            step("file " + f.name + ", activity " + a.id + ": the activity screen");
            activity(a);
            step("file " + f.name + ", activity " + a.id + ": the sample screens");
            sampleScreens(a);
            step("file " + f.name + ", activity " + a.id + ": its details saved");
            saveDetails(a);
            step("file " + f.name + ", activity " + a.id + ": its results");
            if (a.kind == Kind::Fish)
                fishGroups(a, lastOne);
            else if (a.kind == Kind::PortableLogger)
                portableBlock(a);
            else
                waterGroup(a);
            step("file " + f.name + ", activity " + a.id + ": going on");
            if (lastOne)
                endFile(f, a);
            else
                goOn(f, a, f.activities[i + 1]);
        }
    }

    // Files > New > Auto Data Logger Results: the sonde's period whose readings the instrument
    // file holds, its group, the file converted, the ending the plan takes.
    void loggerConversion(const File& f)
    {
        step("file " + f.name + ": Files > New > Auto Data Logger Results");
        std::filesystem::create_directories(tp->path("c:\\reedlark\\convert"));
        writeBytes(tp->path("c:\\reedlark\\convert\\sonde.txt"), golden("loggers/road-source.txt"));
        user().openMenu(logon().mnuDataLoggerNew);
        user().type(logon().txtNewFile, f.name);
        user().click(logon().cmdAccept);
        m_kav = false;
        m_chose = {};
        pickOrganization();
        m_chose.organization = true;
        rl::frmStart& s = program().frmStart();
        expect(s.frameDataLogger.seen(), "the logger selection is not shown");
        user().click(s.cmdLoggerNext);
        user().pickRow(s.MSHFlexInstallationID, rowOf(s.MSHFlexInstallationID, "SONDE-01", 1));
        m_chose.installation = true;
        user().pickRow(s.MSHFlexOperatingPeriod, 1);
        m_chose.period = true;
        step("file " + f.name + ": the logger's group");
        loggerGroup(f);
        rl::frmDataLoggerResults& r = program().frmDataLoggerResults();
        if (!m_straight && f.loggerExit) {
            user().openMenu(r.mnuExit);
            back("the logger selection");
            user().pickRow(s.MSHFlexOperatingPeriod, 1);
            loggerGroup(f);
        }
        step("file " + f.name + ": the instrument file converted");
        user().pick(r.fileLogger, "sonde.txt");
        user().click(r.cmdView);
        user().click(r.cmdConvert);
        expect(r.frameEnterMoreData.seen(), "\"more data-logger data\" is not asked");
        user().click(f.moreLoggerData ? r.cmdEnterMoreDataYes : r.cmdEnterMoreDataNo);
        expect(logon().visible(), "the logger file ended but the logon screen is not shown");
    }

    // "Continue" from the logger selection, the sonde's group, on to the results screen.
    void loggerGroup(const File& f)
    {
        m_chose.group = false;
        user().click(program().frmStart().cmdDataLoggerContinue);
        rl::frmCharacteristicGroup& groups = program().frmCharacteristicGroup();
        expect(groups.visible(), "the logger groups are not shown for " + f.name);
        ui::ListBox& list = groups.lstGroups;
        for (int i = 0; i < list.listCount(); ++i)
            if (list.list(i).substr(0, list.list(i).find('\t')) == "LOGGER1") {
                user().pick(list, i);
                m_chose.group = true;
            }
        user().click(groups.cmdLoggerNext);
        expect(program().frmDataLoggerResults().visible(), "the logger results are not shown");
    }

    // A stand-alone batch file's new trip: its ID, the first project with stations, a start
    // date and a name.
    void standAloneTrip(const std::string& id)
    {
        rl::frmStandAlone& sa = program().frmStandAlone();
        user().type(sa.txtTripID, id);
        m_chose.trip = true;
        user().click(sa.cmdTripAccept);
        rl::frmNewTrip& trip = program().frmNewTrip();
        expect(trip.visible(), "the new trip screen is not shown");
        for (int i = 0; i < trip.lstTripProjects.listCount(); ++i)
            if (trip.lstTripProjects.list(i).find("RIVMON") != std::string::npos) {
                user().pick(trip.lstTripProjects, i);
                m_chose.tripProject = true;
                break;
            }
        user().click(trip.cmdTripDate);
        user().click(trip.optStartDate);
        expect(!trip.lblNewTripStartDate.caption().empty() ||
                   trip.Calendar1.value() == program().platform().clock().today(),
               "the new trip's calendar stands on " + trip.Calendar1.value().mmddyyyy() +
                   " while its start date is empty");
        user().pickDate(trip.Calendar1, base::Date{2024, 4, 15});
        user().click(trip.cmdOption);
        user().type(trip.txtTripName, "Round " + id);
        user().click(trip.cmdTripContinue);
        user().click(trip.cmdContinue);
    }

    void visit(const File& f, Activity& a)
    {
        if (f.standAlone) {
            rl::frmStandAlone& sa = program().frmStandAlone();
            expect(sa.visible(), "the stand-alone set-up screen is not shown");
            // The first project with stations: the one whose lists were exported.
            for (int i = 0; a.route == Route::FirstVisit && i < sa.lstProject.listCount(); ++i) {
                user().pick(sa.lstProject, i);
                m_chose.project = true;
                if (sa.lstStations.listCount() > 0)
                    break;
            }
            if (a.route != Route::NewVisit) {
                user().pick(sa.lstStations, a.stationRow);
                m_chose.station = true;
            }
            if (!f.kav) {
                user().retype(sa.txtVisit, a.visit);
                m_chose.visit = true;
            }
            user().click(sa.cmdStationNext);
            if (sa.optChangeDateNo.seen())
                user().click(sa.optChangeDateNo);
            m_chose.visitSettled = true;
            user().click(sa.cmdSave);
            return;
        }
        rl::frmStart& s = program().frmStart();
        expect(s.visible(), "the visit screen is not shown");
        if (a.route == Route::FirstVisit) {
            // Before this file's project pick no station is offered, whatever an earlier file's
            // visit listed.
            const ui::FlexGrid& grid = s.MSHFlexStation;
            for (int r = grid.fixedRows(); grid.seen() && r < grid.rows(); ++r)
                expect(base::trim(grid.textMatrix(r, 0)).empty(),
                       "the station grid offers " + grid.textMatrix(r, 0) +
                           " before this file's project is picked");
            user().pickRow(s.MSHFlexProjects, firstRow(s.MSHFlexProjects));
            m_chose.project = true;
        }
        if (a.route == Route::FirstVisit || a.route == Route::NewStation) {
            user().pickRow(s.MSHFlexStation, firstRow(s.MSHFlexStation) + a.stationRow);
            m_chose.station = true;
        }
        if (f.kav) {
            user().click(s.cmdKavNext);
            m_chose.visitSettled = !s.frameLocation.seen();
        } else {
            user().type(s.txtVisitNumber, a.visit);
            m_chose.visit = true;
            user().click(s.cmdVisitCheck);
        }
        // A station with location points asks for one: the first, or none (picked and cleared).
        expect(s.frameLocation.seen() || !a.locationPoint,
               "the plan picks a location point and the station asks for none");
        if (s.frameLocation.seen()) {
            if (m_change == Change::LocationPoint &&
                s.MSHFlexALP.rows() > firstRow(s.MSHFlexALP) + 1) {
                user().pickRow(s.MSHFlexALP, firstRow(s.MSHFlexALP) + 1);
                m_chose.point = true;
            }
            // No point is chosen by "Clear" alone, as a person who wants none does.
            if (a.locationPoint) {
                user().pickRow(s.MSHFlexALP, firstRow(s.MSHFlexALP));
            } else {
                user().click(s.cmdALPSkip);
                a.pointCleared = true;
            }
            m_chose.point = true;
            user().click(s.cmdAlpNext);
            m_chose.visitSettled = true;
        }
        if (!f.kav) {
            user().click(s.optChangeDateNo);
            m_chose.visitSettled = true;
        }
        user().click(s.cmdSave);
    }

    // A new activity at a visit with a location point goes by the visit screen's location
    // step: the first point, then on to the activity screen.
    void sameVisitLocation()
    {
        rl::frmStart& s = program().frmStart();
        if (!s.visible())
            return;
        if (s.frameLocation.seen()) {
            user().pickRow(s.MSHFlexALP, firstRow(s.MSHFlexALP));
            m_chose.point = true;
            user().click(s.cmdAlpNext);
            m_chose.visitSettled = true;
        }
        if (s.optChangeDateNo.seen()) {
            user().click(s.optChangeDateNo);
            m_chose.visitSettled = true;
        }
        user().click(s.cmdSave);
    }

    void activity(Activity& a)
    {
        rl::frmActivity& act = program().frmActivity();
        expect(act.visible(), "the activity screen is not shown");
        describeActivity(a);
        if (turns(a, Detour::ActivityExit) || turns(a, Detour::ActivityGoBack)) {
            if (a.detour == Detour::ActivityExit)
                user().openMenu(act.mnuExit);
            else
                user().click(act.cmdBack);
            back("the visit screen");
            user().click(program().frmLogon().chkStandAlone.value() == 1
                             ? program().frmStandAlone().cmdSave
                             : program().frmStart().cmdSave);
            expect(act.visible(), "the activity screen is not shown again");
            // What the screen kept is gone on; what it dropped is chosen again.
            if (!act.cmdActDateTimeNext.enabled())
                describeActivity(a);
        }
        user().click(act.cmdActDateTimeNext);
        rl::frmProject& prj = program().frmProject();
        expect(prj.visible(), "the projects screen is not shown");
        chooseProjects();
        if (turns(a, Detour::ProjectsGoBack)) {
            backAndOnAgain(prj.cmdGoBack, "the activity screen", act.cmdActDateTimeNext, prj,
                           "the projects screen", [this] { chooseProjects(); });
        }
        user().click(prj.cmdNext);
    }

    // The activity screen: ID, type, category, medium, community, date and start time.
    void describeActivity(Activity& a)
    {
        rl::frmActivity& act = program().frmActivity();
        user().retype(act.txtNewActivity, a.id);
        m_chose.activity = true;
        const bool field = a.kind == Kind::Field || a.kind == Kind::PortableLogger;
        if (m_change == Change::ActivityType)
            user().click(field ? static_cast<ui::Control&>(act.optSample) : act.optField);
        user().click(field ? static_cast<ui::Control&>(act.optField) : act.optSample);
        user().pick(act.lstActivityCategory, a.kind == Kind::PortableLogger ? rl::kPortableLogger
                                             : field                        ? "Routine Msr/Obs"
                                                                            : "Routine Sample");
        user().pick(act.lstMedium, a.kind == Kind::Fish ? "Biological" : "Water");
        user().click(act.cmdOK);
        if (a.kind == Kind::Fish) {
            user().click(act.chkTaxonAbundance);
            user().pick(act.lstCommunity, a.benthic ? "Benthic Macroinvertebrates" : "Fish/Nekton");
            user().click(act.cmdNext);
        }
        // Every activity is dated 16 April 2024: a date the screen still holds is kept.
        if (act.calActivity.seen())
            user().pickDate(act.calActivity, base::Date{2024, 4, 16});
        if (!a.startHour.empty()) {
            user().click(act.optStartTime);
            user().type(act.txtActStartHour, a.startHour);
            user().retype(act.txtActStartMinute, a.startMinute);
            user().pick(act.lstActStartTimeZone, a.startZone);
            a.zone = base::trim(act.lstActStartTimeZone.text().substr(0, 3));
        }
    }

    // The first project of the list (a KAV activity has its visit's), quality control No.
    void chooseProjects()
    {
        rl::frmProject& prj = program().frmProject();
        // Taken again, the screen still holds the project chosen.
        const bool chosen = prj.lstSelectedProjects.listCount() > 0;
        if (prj.lstProjects.seen() && !chosen && m_change == Change::Projects &&
            prj.lstProjects.listCount() > 1) {
            user().pick(prj.lstProjects, 1);
            m_chose.activityProject = true;
            user().pick(prj.lstSelectedProjects, 0);
            user().click(prj.cmdProjectClear);
            m_chose.activityProject = false;  // the only project chosen is gone
        }
        if (prj.lstProjects.seen() && !chosen) {
            user().pick(prj.lstProjects, 0);
            m_chose.activityProject = true;
        }
        user().click(prj.optNo);
    }

    void sampleScreens(const Activity& a)
    {
        rl::frmSample& s = program().frmSample();
        expect(s.visible(), "the sample screen is not shown");
        sampleChoices(a);
        if (turns(a, Detour::SampleGoBack)) {
            backAndOnAgain(s.cmdGoBack, "the projects screen", program().frmProject().cmdNext, s,
                           "the sample screen", [&] { sampleChoices(a); });
        }
        if (a.kind == Kind::Field || a.kind == Kind::PortableLogger) {
            if (s.visible())
                user().openMenu(s.mnuExit);
            return;
        }
        user().click(s.cmdContinue);
        rl::frmSampleOptions& o = program().frmSampleOptions();
        expect(o.visible(), "the sample options screen is not shown");
        transport();
        if (turns(a, Detour::SampleOptionsGoBack)) {
            backAndOnAgain(o.cmdGoBack, "the sample screen", s.cmdContinue, o,
                           "the sample options screen", [this] { transport(); });
        }
        user().click(o.cmdNext);
        // Biological gear (and every fish survey) has its sampling-effort page.
        rl::frmBiological& bio = program().frmBiological();
        if (bio.visible())
            user().click(bio.cmdContinue);
    }

    // The sample screen: the depth, and a sample's collection procedure.
    void sampleChoices(const Activity& a)
    {
        rl::frmSample& s = program().frmSample();
        if (m_change == Change::DepthKind) {
            Activity other = a;
            other.depth = a.depth.empty() ? "99.1" : "";
            other.upperDepth = a.depth.empty() ? "" : "98.3";
            other.lowerDepth = a.depth.empty() ? "" : "98.9";
            other.kind = Kind::Field;  // the depth alone
            const Change change = std::exchange(m_change, Change::None);
            sampleChoices(other);
            m_change = change;
            expect(s.visible(), "the sample screen went on with a depth changed later");
        }
        if (!a.depth.empty() || !a.upperDepth.empty()) {
            user().openMenu(s.mnuEnterDepth);
            if (!a.depth.empty()) {
                user().click(s.cmdActual);
                user().retype(s.txtDepth, a.depth);
                user().click(s.optMeters);
            } else {
                user().click(s.cmdRange);
                user().retype(s.txtUpperDepth, a.upperDepth);
                user().click(s.optUpperDepthMeters);
                user().retype(s.txtLowerDepth, a.lowerDepth);
                user().click(s.optLowerDepthMeters);
            }
            user().click(s.cmdDepthSave);
            user().pick(s.lstRelativeDepth, 1);
            user().click(s.cmdDepthOptionSave);
        }
        if (a.kind == Kind::Sample || a.kind == Kind::Fish) {
            if (m_change == Change::Procedure)
                collectionProcedure(!a.gear);
            if (m_change == Change::GearDetails)
                givenUpGearDetails(a);
            collectionProcedure(a.gear);
        }
    }

    // The last procedure whose gear has a details page, its first gear and configuration, on to
    // that page: a value of the activity's tag typed in its first box and units, the current
    // type and an orientation other than the page's own; then "<= Go Back" to the sample screen.
    void givenUpGearDetails(const Activity& a)
    {
        rl::frmSample& s = program().frmSample();
        user().openMenu(s.mnuSampleSpecifications);
        ui::FlexGrid& procedures = s.MSHFlexSampleCollection;
        int row = -1;
        for (int r = firstRow(procedures); r < procedures.rows(); ++r)
            if (rl::frmBiological::hasDetails(base::trim(procedures.textMatrix(r, 2))))
                row = r;
        if (row < 0)
            throw DeadEnd("no procedure whose gear has details");
        user().pickRow(procedures, row);
        user().pickRow(s.MSHFlexGear, firstRow(s.MSHFlexGear));
        if (s.MSHFlexGearConfiguration.seen() && s.MSHFlexGearConfiguration.rows() > 0)
            user().pickRow(s.MSHFlexGearConfiguration, firstRow(s.MSHFlexGearConfiguration));
        user().click(s.cmdContinue);
        rl::frmSampleOptions& o = program().frmSampleOptions();
        expect(o.visible(), "the sample options screen is not shown");
        transport();
        user().click(o.cmdNext);
        rl::frmBiological& bio = program().frmBiological();
        expect(bio.visible(), "the gear page is not shown");
        const std::string value = "9" + std::to_string(a.tag);
        if (bio.frameElectroShock.seen()) {
            user().retype(bio.txtVoltage, value);
            user().click(bio.optDC);
            user().click(bio.optPassLengthMeters);
        }
        if (bio.frameNetOther.seen()) {
            user().retype(bio.txtSamplingDuration, value);
            user().click(bio.optSamplingDurationDays);
            user().click(bio.chkCrossCurrent);
        }
        if (bio.frameTrawl.seen()) {
            user().retype(bio.txtFishedDistance, value);
            user().click(bio.optFishedDistanceMeters);
            user().click(bio.optFishedDurationHours);
        }
        user().click(bio.cmdGoBack);
        user().click(o.cmdGoBack);
        expect(s.visible(), "the sample screen is not shown again");
    }

    // No transport: the mark stays from an earlier sample, and a person leaves it as it is.
    void transport()
    {
        rl::frmSampleOptions& o = program().frmSampleOptions();
        // Back from the sample screen, the options open again on the page the person left.
        if (o.frameSampleSpecifications.seen())
            return;
        if (o.chkSkipSampleTransport.value() == 0)
            user().click(o.chkSkipSampleTransport);
        user().click(o.cmdSampleTransport);
    }

    // Whether the road takes this step again here (never on the straight road).
    bool turns(const Activity& a, Detour d) const { return !m_straight && a.detour == d; }

    // Back one screen: it must offer a way on.
    void back(const std::string& screen) { step(m_step + ", back on " + screen); }

    // "<= Go Back" to the screen before and on again: `screen` is shown again and its choices
    // are made afresh.
    void backAndOnAgain(ui::Control& goBack, const std::string& before, ui::Control& on,
                        const ui::Form& screen, const std::string& name,
                        const std::function<void()>& choose)
    {
        user().click(goBack);
        back(before);
        user().click(on);
        expect(screen.visible(), name + " is not shown again");
        choose();
    }

    // The first procedure of the list with gear (then its first gear and configuration), or
    // the first whose gear type has no gear.
    void collectionProcedure(bool gear)
    {
        rl::frmSample& s = program().frmSample();
        user().openMenu(s.mnuSampleSpecifications);
        if (s.lstStandSampleCollection.seen()) {
            standAloneProcedure(gear);
            return;
        }
        ui::FlexGrid& procedures = s.MSHFlexSampleCollection;
        for (int r = firstRow(procedures); r < procedures.rows(); ++r) {
            user().pickRow(procedures, r);
            const bool hasGear = s.MSHFlexGear.seen() && s.MSHFlexGear.rows() > 0 &&
                                 !base::trim(s.MSHFlexGear.textMatrix(0, 0)).empty();
            if (hasGear != gear)
                continue;
            if (gear) {
                user().pickRow(s.MSHFlexGear, firstRow(s.MSHFlexGear));
                if (s.MSHFlexGearConfiguration.seen() && s.MSHFlexGearConfiguration.rows() > 0)
                    user().pickRow(s.MSHFlexGearConfiguration,
                                   firstRow(s.MSHFlexGearConfiguration));
            }
            return;
        }
        throw DeadEnd(gear ? "no procedure with gear" : "no procedure without gear");
    }

    // The same from the exported lists: the first procedure with gear (its first gear and
    // configuration) or without.
    void standAloneProcedure(bool gear)
    {
        rl::frmSample& s = program().frmSample();
        for (int i = 0; i < s.lstStandSampleCollection.listCount(); ++i) {
            user().pick(s.lstStandSampleCollection, i);
            const bool hasGear = s.lstStandFieldGear.seen() && s.lstStandFieldGear.listCount() > 0;
            if (gear && hasGear) {
                user().pick(s.lstStandFieldGear, 0);
                if (s.lstStandGearConfiguration.seen())
                    user().pick(s.lstStandGearConfiguration, 0);
            }
            if (gear == hasGear && s.cmdContinue.enabled())
                return;
        }
        throw DeadEnd(gear ? "no procedure with gear" : "no procedure without gear");
    }

    void saveDetails(const Activity& a)
    {
        rl::frmResult& r = program().frmResult();
        expect(r.visible(), "the result screen is not shown");
        if (turns(a, Detour::DetailsGoBack)) {
            user().click(r.cmdReturn);
            back("the sample options");
            user().click(program().frmSampleOptions().cmdNext);
            if (program().frmBiological().visible())
                user().click(program().frmBiological().cmdContinue);
            expect(r.visible(), "the result screen is not shown again");
        }
        user().click(r.cmdActivityDetailsSave);
        user().click(r.cmdSureYes);
        expect(program().document().detailsWritten, "the details are not marked saved");
    }

    // A water activity's one group: the first that takes results, its values typed and saved.
    void waterGroup(const Activity& a)
    {
        m_chose.group = false;
        user().click(program().frmResult().cmdContinue);
        pickUsableGroup();
        typeResults(a.groups[0].results, a.labBatch, a.labLimit);
    }

    // The picked group's result grid: the values typed row by row, laboratory details when
    // the plan has them, then "Save" and its "Yes".
    void typeResults(const std::vector<std::string>& values, const std::string& labBatch = "",
                     const std::string& labLimit = "")
    {
        rl::frmDataEntry& entry = program().frmDataEntry();
        expect(entry.visible(), "the result grid is not shown");
        for (const std::string& v : values) {
            user().typeInto(entry.MSFlexresult, v);
            user().key(entry.MSFlexresult, ui::keys::Return, '\r');
        }
        if (!labBatch.empty())
            labDetails(labBatch);
        if (!labLimit.empty())
            detectionLimitOnly(labLimit);
        user().click(entry.cmdSave);
        user().click(entry.cmdTempSave);
        expect(entry.frameEnterMoreData.seen(), "\"Enter More Results?\" is not asked");
    }

    // "Add Lab Info =>" only to type the first row's detection limit; back to the results.
    void detectionLimitOnly(const std::string& limit)
    {
        user().click(program().frmDataEntry().cmdLabTest);
        rl::frmLabInfo& lab = program().frmLabInfo();
        labPageOpened();
        user().clickCell(lab.MSFlexLab, 0, 4);
        user().typeInto(lab.MSFlexLab, limit);
        user().key(lab.MSFlexLab, ui::keys::Return, '\r');
        user().click(lab.cmdReturn);
        labPageLeft();
    }

    // The way into the laboratory page: it alone is on view, each row's result as result entry
    // holds it.
    void labPageOpened()
    {
        const rl::frmLabInfo& lab = program().frmLabInfo();
        const rl::frmDataEntry& entry = program().frmDataEntry();
        expect(lab.visible(), "the laboratory screen is not shown");
        expect(!entry.visible(), "result entry stays on view beside the laboratory screen");
        for (int r = 0; r < lab.MSFlexLab.rows() && r < entry.MSFlexresult.rows(); ++r)
            expect(lab.MSFlexLab.textMatrix(r, 3) == entry.MSFlexresult.textMatrix(r, 3),
                   "the laboratory screen shows another result than result entry's");
    }

    // The way out: result entry again, the laboratory page put away.
    void labPageLeft()
    {
        expect(program().frmDataEntry().visible(), "the results are not shown again");
        expect(!program().frmLabInfo().visible(), "the laboratory screen stays on view");
    }

    // "Add Lab Info =>": the first laboratory, the batch, certified; back to the results.
    void labDetails(const std::string& batch)
    {
        user().click(program().frmDataEntry().cmdLabTest);
        rl::frmLabInfo& lab = program().frmLabInfo();
        labPageOpened();
        // Stand-alone, the laboratories are the exported list.
        if (lab.lstLab.seen()) {
            expect(lab.lstLab.listCount() > 0, "the laboratory list is empty");
            if (m_change == Change::Laboratory && lab.lstLab.listCount() > 1)
                user().pick(lab.lstLab, 1);
            user().pick(lab.lstLab, 0);
        } else {
            if (m_change == Change::Laboratory &&
                lab.MSHFlexLab.rows() > firstRow(lab.MSHFlexLab) + 1)
                user().pickRow(lab.MSHFlexLab, firstRow(lab.MSHFlexLab) + 1);
            user().pickRow(lab.MSHFlexLab, firstRow(lab.MSHFlexLab));
        }
        user().retype(lab.txtLabBatchID, batch);
        if (lab.chkLabCertifiedYes.value() == 0)
            user().click(lab.chkLabCertifiedYes);
        user().click(lab.cmdReturn);
        labPageLeft();
    }

    // A fish survey's bio result groups, then the questions that lead on from it.
    void fishGroups(Activity& a, bool lastOne)
    {
        rl::frmResult& r = program().frmResult();
        user().click(r.cmdBioTaxonContinue);
        for (std::size_t g = 0; g < a.groups.size(); ++g) {
            Group& gr = a.groups[g];
            const bool more = g + 1 < a.groups.size();
            expect(r.frameBiological.seen(), "the group types are not offered");
            if (onResultGrid(gr.bioType)) {
                if (gr.bioType == BioType::Individuals)
                    individuals(gr);
                else
                    groupSummary(gr);
                if (!more && lastOne)
                    return;  // "Enter More Results?" No ends the file
                // Result entry is unloaded between groups: it is found afresh.
                rl::frmDataEntry& entry = program().frmDataEntry();
                user().click(entry.cmdEnterMoreDataYes);
                user().click(more ? entry.chkTaxonYes : entry.chkTaxonNo);
                user().click(entry.cmdTaxonConfirm);
                if (!more)
                    return;  // "Enter More Data For:" asks for the station next
                m_chose.continuation = true;
                user().click(entry.cmdNext);
                m_chose.continuation = false;
                continue;
            }
            if (gr.bioType == BioType::ByPhysicalCondition)
                classesByPhysicalCondition(gr);
            else
                classesBySex(gr);
            user().click(more ? r.cmdMoreData : r.cmdNoMoreData);
            user().click(r.cmdMoreTaxonContinue);
        }
        user().click(lastOne ? r.cmdNoMoreOtherData : r.cmdMoreOtherData);
        user().click(r.cmdOtherData);
    }

    // The group's ID, its subject taxon (an item of the list) and description.
    void describeGroup(ui::CheckBox& type, Group& gr)
    {
        rl::frmResult& r = program().frmResult();
        user().click(type);
        user().type(r.txtBioResultGroup, gr.bioId);
        if (r.txtCount.seen())
            user().type(r.txtCount, gr.count);
        // A census names no taxon of its own.
        if (r.cmbSubjectTaxon.seen()) {
            user().pick(r.cmbSubjectTaxon, gr.listItem);
            gr.taxon = r.cmbSubjectTaxon.text();
        }
        user().type(r.txtResultGroupDescription, gr.description);
        user().click(r.cmdBioContinue);
    }

    // A group summary or census saved, its characteristic group's results typed.
    void groupSummary(Group& gr)
    {
        rl::frmResult& r = program().frmResult();
        m_chose.group = false;
        describeGroup(gr.bioType == BioType::Census ? r.chkMTPC : r.chkSTGS, gr);
        user().click(r.cmdSave);
        pickUsableGroup();
        typeResults(gr.results);
    }

    // An individuals group saved; each individual picked in turn, its one result typed.
    void individuals(Group& gr)
    {
        rl::frmResult& r = program().frmResult();
        m_chose.group = false;
        describeGroup(r.chkSTI, gr);
        user().click(r.cmdSave);
        pickUsableGroup();
        for (std::size_t k = 0; k < gr.results.size(); ++k) {
            rl::frmDataEntry& entry = program().frmDataEntry();
            if (k > 0) {
                user().click(entry.cmdEnterMoreDataYes);
                user().click(entry.chkAnotherCritterYes);
                user().click(entry.cmdCritterConfirm);
                user().click(entry.cmdAnotherCritterNext);
            }
            expect(entry.frameSingleTaxonIndividual.seen(), "the individuals are not offered");
            expect(entry.lstIndividual.listCount() > 0, "no individual is left to pick");
            user().pick(entry.lstIndividual, 0);
            typeResults({gr.results[k]});
        }
    }

    // Frequency classes by physical condition: the first life stage, class and unit, one class
    // per count.
    void classesByPhysicalCondition(Group& gr)
    {
        rl::frmResult& r = program().frmResult();
        describeGroup(r.chkSTFCP, gr);
        user().pick(r.lstLifeStage, 0);
        user().click(r.cmdPhysicalConditionContinue);
        user().pick(r.cmbCommonClass, 0);
        // Stand-alone, the units are the exported list.
        user().pick(r.cmdUOM.seen() ? static_cast<ui::ComboBox&>(r.cmdUOM) : r.cmbUOM, 0);
        for (std::size_t c = 0; c < gr.counts.size(); ++c) {
            user().retype(r.txtLowerCount, std::to_string(10 * c + 1));
            user().retype(r.txtUpperCount, std::to_string(10 * c + 9));
            user().retype(r.txtClassResultCount, gr.counts[c]);
            user().click(r.cmdPcountContinue);
            if (c + 1 < gr.counts.size())
                user().click(r.cmdPcountYes);
        }
        user().click(r.cmdPcountNo);
    }

    // Frequency classes by sex (and the first life stage): one count per sex, female first.
    void classesBySex(Group& gr)
    {
        rl::frmResult& r = program().frmResult();
        describeGroup(r.chkSTFCB, gr);
        user().click(r.chkFirstPrimary);
        if (gr.byLifeStage)
            user().click(r.chkSecondSecondary);
        user().click(r.cmdBioConditionContinue);
        const std::vector<ui::OptionButton*> sexes{&r.optFemale, &r.optMale};
        for (std::size_t c = 0; c < gr.counts.size(); ++c) {
            user().click(*sexes[c % 2]);
            if (gr.byLifeStage) {
                user().pick(r.lstBioLifestage, 0);
                gr.lifeStage = r.lstBioLifestage.text();
            }
            user().retype(r.txtBCount, gr.counts[c]);
            user().click(r.cmdBcountNext);
        }
        user().click(r.cmdBcountContinue);
    }

    // The portable screen: one data line of the group's values, saved.
    void portableBlock(const Activity& a)
    {
        m_chose.group = false;
        user().click(program().frmResult().cmdContinue);
        pickUsableGroup();
        rl::frmPortableDataLogger& p = program().frmPortableDataLogger();
        expect(p.visible(), "the portable logger screen is not shown");
        user().type(p.txtLines, "1");
        user().click(p.cmdContinue);
        user().click(p.cmdLinesContinue);
        for (const std::string& v : a.groups[0].results)
            user().typeInto(p.MSHFlexResults, v + "\r");
        if (turns(a, Detour::PortableExit)) {
            user().openMenu(p.mnuExit);
            back("the group list");
            pickUsableGroup();
            expect(p.visible(), "the portable logger screen is not shown again");
        }
        user().click(p.cmdSave);
    }

    void endFile(const File& f, const Activity& a)
    {
        if (a.kind == Kind::PortableLogger) {
            rl::frmPortableDataLogger& p = program().frmPortableDataLogger();
            user().click(p.chkDataNo);
            user().click(p.cmdMoreData);
        } else if (a.kind != Kind::Fish || summaryLast(a)) {
            rl::frmDataEntry& entry = program().frmDataEntry();
            user().click(entry.cmdEnterMoreDataNo);
            user().click(entry.cmdSureYes);
        }
        if (f.standAlone)
            expect(program().frmStandAlone().visible(),
                   "the file ended but the stand-alone screen is not shown");
        else
            expect(logon().visible(), "the file ended but the logon screen is not shown");
    }

    // "Enter More Data For:" answered for the next activity's route.
    void goOn(const File& f, const Activity& a, const Activity& next)
    {
        if (a.kind == Kind::PortableLogger) {
            rl::frmPortableDataLogger& p = program().frmPortableDataLogger();
            user().click(p.chkDataYes);
            user().click(p.cmdMoreData);
            // The boxes keep the last answers: each is clicked only to change it.
            if ((p.chkStationYes.value() == 1) != (next.route != Route::NewStation))
                user().click(p.chkStationYes);
            if ((p.chkVisitYes.value() == 1) != (next.route == Route::NewActivity))
                user().click(p.chkVisitYes);
            user().click(p.cmdMoreDataContinue);
            return;
        }
        rl::frmDataEntry& entry = program().frmDataEntry();
        expect(entry.visible(), "the result entry screen is not shown");
        // A fish survey has answered "Enter More Results?" already.
        if (a.kind != Kind::Fish)
            user().click(entry.cmdEnterMoreDataYes);
        if (next.route == Route::NewStation) {
            user().click(entry.chkSameStationNo);
        } else {
            user().click(entry.chkSameStationYes);
            if (!f.kav)
                user().click(next.route == Route::NewVisit ? entry.chkSameVisitNo
                                                           : entry.chkSameVisitYes);
            if (next.route == Route::NewActivity)
                user().click(entry.chkSameActivityNo);
        }
        m_chose.continuation = true;
        user().click(entry.cmdNext);
        m_chose.continuation = false;
    }

    // ---- helpers

    static bool summaryLast(const Activity& a)
    {
        return a.kind == Kind::Fish && onResultGrid(a.groups.back().bioType);
    }

    // The first group of the list that can take results (a draft group has no row IDs; a
    // stand-alone group file must fit the activity), and on.
    void pickUsableGroup()
    {
        rl::frmCharacteristicGroup& groups = program().frmCharacteristicGroup();
        const bool standAlone = program().frmLogon().chkStandAlone.value() == 1;
        // The organization's only group file is taken without a choice.
        if (standAlone && !groups.visible() && program().frmDataEntry().visible())
            return;
        expect(groups.visible(), "the group list is not shown");
        ui::ListBox& list = standAlone ? groups.fileImported : groups.lstGroups;
        if (m_change == Change::Group && list.listCount() > 1) {
            user().pick(list, list.listCount() - 1);
            m_chose.group = true;
        }
        if (standAlone) {
            for (int i = 0; i < groups.fileImported.listCount(); ++i) {
                user().pick(groups.fileImported, groups.fileImported.list(i));
                m_chose.group = true;
                if (groups.lblActivityUseYes.seen() && groups.cmdNext.seen() &&
                    groups.cmdNext.enabled()) {
                    user().click(groups.cmdNext);
                    return;
                }
            }
            throw DeadEnd("no group file fits the activity");
        }
        for (int i = 0; i < groups.lstGroups.listCount(); ++i) {
            user().pick(groups.lstGroups, i);
            m_chose.group = true;
            if (groups.cmdNext.seen()) {
                user().click(groups.cmdNext);
                return;
            }
        }
        throw DeadEnd("no group of the list can take results");
    }

    // The start screen before a file begins shows no page of the last one: no file page, no
    // preview of a file no longer picked.
    void nothingOfTheLastFileOnTheStartScreen()
    {
        const rl::frmLogon& l = logon();
        expect(!l.frameFiles.seen() && !l.lstFile.seen(),
               "the start screen still shows the last file's page");
    }

    void expect(bool condition, const std::string& what)
    {
        if (!condition)
            throw DeadEnd(what);
    }

    // The first row that holds anything in its first column.
    static int firstRow(const ui::FlexGrid& grid)
    {
        for (int r = 0; r < grid.rows(); ++r)
            if (!base::trim(grid.textMatrix(r, 0)).empty())
                return r;
        return 0;
    }

    std::string m_step;
    bool m_straight = false;
    // What this file chose so far, for the premature ways on: each set where the person makes
    // the choice, cleared where the file (visit, activity, group step) needs it made again.
    struct Chosen {
        bool format = false;        // stand-alone: batch or KAV
        bool organization = false;  // the organization list's pick
        bool trip = false;          // an existing trip picked, or a new one's ID typed
        bool tripProject = false;   // the new trip's project
        bool project = false;       // the visit's project
        bool station = false;
        bool visitSettled = false;                  // the visit's last question answered
        bool point = false;                         // the visit's location point, for this activity
        bool visit = false;                         // the visit's number typed
        bool activity = false;                      // this activity's ID typed
        bool activityProject = false;               // a connected batch activity's own
        bool group = false;                         // a group picked for the group step at hand
        bool installation = false, period = false;  // the logger's
        bool continuation = false;  // result entry's questions answered for its "Next =>"
    };
    bool m_kav = false;
    Chosen m_chose;
    Change m_change = Change::None;  // the current activity's, off on the straight road
    std::unique_ptr<rl::Program> m_later;
    ui::User m_laterUser;
};

}  // namespace test
