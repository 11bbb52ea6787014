/*
 * Runs the new-trip screen as three pages shown one at a time. First, projects move from the
 * available list to the chosen list. Then start and stop dates, times and zones are picked and
 * copied into summary labels. Last, the description is typed. Each step's button opens only when
 * that step is complete, and the clear, delete and time handlers close later steps again, so the
 * final Next opens only after the description page's Continue. The chosen projects go to the
 * document each time the date page opens, and tripValues gathers the summary labels and
 * description boxes for the file writers.
 */
#include "startup/frmNewTrip.h"

#include "base/Text.h"
#include "common/HalvenQuery.h"
#include "common/HelpAndFileInfo.h"
#include "common/TimeEntry.h"
#include "common/TypedValues.h"
#include "common/Visibility.h"
#include "navigation/StartupRoutes.h"
#include "startup/TripText.h"

namespace rl {

// Sets field limits and batch quoting on the text boxes, hides every page and later button, and
// binds each control's event to its handler; the opening handlers then show the project page.
frmNewTrip::frmNewTrip(Program& program) : Screen(program, "frmNewTrip", "Creating New Trip")
{
    Image1.setPicture("tile", 96, 96);
    setBackground(Image1);
    // Both lists sort themselves, so a project moved back and forth lands in order, and list
    // indexes shift after each add or remove.
    lstTripProjects.setSorted(true);
    lstSelectedTripProjects.setSorted(true);
    // The grid only holds the query's rows; the person picks from the list beside it, which
    // carries the picked projects on to the later screens.
    txtStartHour.setMaxLength(2);
    txtStartMinute.setMaxLength(2);
    // A prefilled "00" gives way to the minutes typed.
    for (ui::TextBox* box : {&txtStartMinute, &txtStopMinute})
        box->setTypedOver(true);
    txtTripName.setMaxLength(60);
    txtTripLeader.setMaxLength(30);
    txtTripComments.setMultiLine(true);
    txtTripOrigin.setMultiLine(true);
    // The trip's lines: the comments between double quotes, every other value as it stands.
    for (ui::TextBox* box : {&txtStartHour, &txtStartMinute, &txtStopHour, &txtStopMinute,
                             &txtTripName, &txtTripVehicle, &txtTripLeader, &txtTripOrigin})
        typed::guard(*box, {typed::InBatch::AsItStands}, this->program.work());
    typed::guard(txtTripComments, {typed::InBatch::InQuotes}, this->program.work());

    // Everything past the project page starts hidden or disabled; each handler below uncovers only
    // the next step once its own step is complete.
    frameProject.setVisible(false);
    cmdDelete.setEnabled(false);
    cmdTripDate.setEnabled(false);
    frameDateTime.setVisible(false);
    frameDateTimeOptions.setVisible(false);
    frameDates.setVisible(false);
    frameTime.setVisible(false);
    frameTripStopTime.setVisible(false);
    optStartTime.setEnabled(false);
    optStopDate.setEnabled(false);
    optStopTime.setEnabled(false);
    cmdTimeAccept.setEnabled(false);
    cmdStopTime.setEnabled(false);
    cmdOption.setEnabled(false);
    lblTimeZone.setVisible(false);
    lstTimeZone.setVisible(false);
    lstStopTimeZone.setVisible(false);
    frameDateDisplay.setVisible(false);
    frameTripDescription.setVisible(false);
    cmdContinue.setEnabled(false);
    frameMessage.setVisible(false);

    mnuHelp.Click = [this] { openHelp(this->program); };
    mnuFileInfo.Click = [this] { showFileInfo(this->program); };

    lstTripProjects.Click = [this] { lstTripProjects_Click(); };
    lstSelectedTripProjects.Click = [this] { lstSelectedTripProjects_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdTripDate.Click = [this] { cmdTripDate_Click(); };
    optStartDate.Click = [this] { optStartDate_Click(); };
    optStartTime.Click = [this] { optStartTime_Click(); };
    optStopDate.Click = [this] { optStopDate_Click(); };
    optStopTime.Click = [this] { optStopTime_Click(); };
    Calendar1.Click = [this] { Calendar1_Click(); };
    txtStartHour.Change = [this] { txtStartHour_Change(); };
    txtStartMinute.Change = [this] { txtStartMinute_Change(); };
    lstTimeZone.Click = [this] { lstTimeZone_Click(); };
    cmdTimeAccept.Click = [this] { cmdTimeAccept_Click(); };
    cmdStartTimeClear.Click = [this] { cmdStartTimeClear_Click(); };
    txtStopHour.Change = [this] { txtStopHour_Change(); };
    txtStopMinute.Change = [this] { txtStopMinute_Change(); };
    lstStopTimeZone.Click = [this] { lstStopTimeZone_Click(); };
    cmdStopTime.Click = [this] { cmdStopTime_Click(); };
    cmdStopTimeClear.Click = [this] { cmdStopTimeClear_Click(); };
    cmdBack.Click = [this] { cmdBack_Click(); };
    cmdOption.Click = [this] { cmdOption_Click(); };
    txtTripName.Change = [this] { txtTripName_Change(); };
    cmdTripDescriptionBack.Click = [this] { cmdTripDescriptionBack_Click(); };
    cmdTripContinue.Click = [this] { cmdTripContinue_Click(); };
    cmdContinue.Click = [this] { cmdContinue_Click(); };
    cmdMessageOK.Click = [this] { cmdMessageOK_Click(); };
}

void frmNewTrip::Form_Load()
{
    // The calendar starts on today, and both zone lists get the same rows, so the start and stop
    // zones are picked independently.
    Calendar1.setValue(program.platform().clock().today());
    fillTimeZoneList(lstTimeZone);
    fillTimeZoneList(lstStopTimeZone);
}

bool frmNewTrip::standAlone() const
{
    // Read afresh from the work state on every call, so each handler follows the road the run is
    // on at the moment it is clicked.
    return work::standAlone(program.work());
}

std::string frmNewTrip::projectIdOf(const std::string& item) const
{
    // On the stand-alone road the ID is the nine-character cut from position 9; otherwise it is
    // the eight-character cut from position 1. Both are trimmed.
    return standAlone() ? base::trim(base::mid(item, 9, 9)) : base::trim(base::mid(item, 1, 8));
}

// ---- Project page

void frmNewTrip::lstTripProjects_Click()
{
    // The clicked row is copied whole to the chosen list before the search below, which matches on
    // the ID written to lblTripProjectID just after.
    const std::string item = lstTripProjects.text();
    lstSelectedTripProjects.addItem(item);
    lblTripProjectID.setCaption(projectIdOf(item));
    if (!standAlone())
        lblProjectName.setCaption(base::trim(base::mid(item, 9, 60)));
    cmdTripDate.setEnabled(true);
    // Compares IDs, not whole rows, and breaks after the first match, so at most one available row
    // is removed.
    for (int i = 0; i < lstTripProjects.listCount(); ++i) {
        if (projectIdOf(lstTripProjects.list(i)) == lblTripProjectID.caption()) {
            lstTripProjects.removeItem(i);
            break;
        }
    }
}

void frmNewTrip::lstSelectedTripProjects_Click()
{
    const std::string item = lstSelectedTripProjects.text();
    // The stand-alone road marks by cut ID and the database road by the whole trimmed row;
    // cmdDelete_Click compares each chosen row the same way.
    lblTripProjectDelete.setCaption(standAlone() ? projectIdOf(item) : base::trim(item));
    cmdDelete.setEnabled(true);
}

void frmNewTrip::cmdDelete_Click()
{
    // The marked project goes back to the available list whole, on either road.
    const std::string marked = lblTripProjectDelete.caption();
    for (int i = 0; i < lstSelectedTripProjects.listCount(); ++i) {
        const std::string item = lstSelectedTripProjects.list(i);
        const bool match = standAlone() ? projectIdOf(item) == marked : base::trim(item) == marked;
        if (match) {
            lstSelectedTripProjects.removeItem(i);
            lstTripProjects.addItem(item);
            break;
        }
    }
    cmdDelete.setEnabled(false);
    lblTripProjectDelete.setCaption("");
    // Whether any project is left is read from the first row's text: an empty first row counts as
    // none left, and the date step closes again.
    const bool projectLeft = !lstSelectedTripProjects.list(0).empty();
    cmdTripDate.setEnabled(projectLeft);
    // A trip needs a project: the way on opens again through the pages.
    if (!projectLeft)
        cmdContinue.setEnabled(false);
}

void frmNewTrip::cmdTripDate_Click()
{
    frameProject.setVisible(false);
    frameDateTime.setVisible(true);
    frameDateTimeOptions.setVisible(true);
    // The projects are handed on each time the date page opens, so going back, changing them and
    // continuing again sends the new list.
    handProjectsOn();
}

void frmNewTrip::handProjectsOn()
{
    // Copies the chosen list's rows whole, display text included, then lets the navigation route
    // act on the choice.
    program.document().newTrip.projects = lstSelectedTripProjects.items();
    routes::newTripProjectsChosen(program);
}

// ---- Date and time page

void frmNewTrip::showOnCalendar(const ui::Label& date, const ui::Label* otherwise)
{
    // The date this trip's page holds, or today while it holds none: never another trip's.
    base::Date held = base::Date::parse(date.caption());
    // For example, on the stop-date step with no stop date held but a start date held, the
    // calendar opens on the start date; when neither parses, it opens on today.
    if (!held.valid() && otherwise)
        held = base::Date::parse(otherwise->caption());
    Calendar1.setValue(held.valid() ? held : program.platform().clock().today());
}

void frmNewTrip::optStartDate_Click()
{
    // Only the start-date option reveals the summary frame, so the summary appears from the first
    // date step on.
    showOnCalendar(lblNewTripStartDate);
    frameTime.setVisible(false);
    frameTripStopTime.setVisible(false);
    frameDates.setCaption("New Trip Start Date");
    frameDates.setVisible(true);
    frameDateDisplay.setVisible(true);
}

void frmNewTrip::optStopDate_Click()
{
    showOnCalendar(lblNewTripStopDate, &lblNewTripStartDate);
    frameDates.setCaption("New Trip Stop Date");
    frameDates.setVisible(true);
    frameTime.setVisible(false);
    frameTripStopTime.setVisible(false);
}

void frmNewTrip::optStartTime_Click()
{
    // Continue is closed while a time is typed; it reopens on that time's Accept or Cancel.
    cmdOption.setEnabled(false);
    frameDates.setVisible(false);
    frameTripStopTime.setVisible(false);
    frameTime.setCaption("New Trip Start Time");
    frameTime.setVisible(true);
    txtStartHour.setFocus();
}

void frmNewTrip::optStopTime_Click()
{
    cmdOption.setEnabled(false);
    frameDates.setVisible(false);
    frameTime.setVisible(false);
    frameTripStopTime.setVisible(true);
    txtStopHour.setFocus();
}

void frmNewTrip::Calendar1_Click()
{
    // The picked day goes to whichever date option is selected; with neither selected, the click
    // changes nothing.
    const std::string date = dateField(Calendar1.value());
    if (optStartDate.value()) {
        lblNewTripStartDate.setCaption(date);
        cmdOption.setEnabled(true);
        optStartTime.setEnabled(true);
        optStopDate.setEnabled(true);
    } else if (optStopDate.value()) {
        lblNewTripStopDate.setCaption(date);
        // The stop time is offered only once a start time has been accepted, because that caption
        // is set only by cmdTimeAccept_Click.
        if (!lblNewTripStartTime.caption().empty())
            optStopTime.setEnabled(true);
    }
}

void frmNewTrip::setStartZone(bool chosen, const std::string& code)
{
    // Writes the same code to both start-zone fields, so startZoneChosen then equals `chosen`
    // until m_startZone is changed elsewhere.
    m_startZoneChosen = chosen;
    m_startZoneCode = code;
    m_startZone = code;
}

void frmNewTrip::setStopZone(bool chosen, const std::string& code)
{
    m_stopZoneChosen = chosen;
    m_stopZone = code;
}

void frmNewTrip::startTimeGate()
{
    // Accept opens only when the hour, the minute and a chosen zone are all present. Any gap
    // closes Accept and also the final Next, which reopens only through the description page's
    // Continue.
    const bool complete = !txtStartHour.text().empty() && !txtStartMinute.text().empty();
    if (complete && startZoneChosen())
        cmdTimeAccept.setEnabled(true);
    if (!complete || !startZoneChosen()) {
        cmdTimeAccept.setEnabled(false);
        cmdContinue.setEnabled(false);
    }
}

void frmNewTrip::txtStartHour_Change()
{
    // The first hour typed while the minute box is empty prefills 00 and reveals the zone list, so
    // Accept then needs only a zone pick.
    if (txtStartMinute.text().empty() && !txtStartHour.text().empty()) {
        txtStartMinute.setText("00");
        lblTimeZone.setVisible(true);
        lstTimeZone.setVisible(true);
    }
    // Emptying either part drops the zone choice and its summary caption, so a zone must be picked
    // again after the time is retyped.
    if (txtStartHour.text().empty() || txtStartMinute.text().empty()) {
        setStartZone(false, "");
        lblNewTripStartTimeZone.setCaption("");
    }
    startTimeGate();
}

void frmNewTrip::txtStartMinute_Change()
{
    startTimeGate();
}

void frmNewTrip::lstTimeZone_Click()
{
    // Any row counts as chosen, even one whose code is empty; the code is what later lands in the
    // summary.
    setStartZone(true, timeZoneCode(lstTimeZone.text()));
    if (!txtStartHour.text().empty() && !txtStartMinute.text().empty())
        cmdTimeAccept.setEnabled(true);
}

void frmNewTrip::cmdTimeAccept_Click()
{
    // Both parts pass through padTimePart before use. The summary time is the two texts joined:
    // when they read 07 and 30, the caption is 0730.
    txtStartHour.setText(padTimePart(txtStartHour.text()));
    txtStartMinute.setText(padTimePart(txtStartMinute.text()));
    // The summary is written only while the start-time option is selected, and only then is the
    // stop time unlocked.
    if (optStartTime.value()) {
        lblNewTripStartTime.setCaption(txtStartHour.text() + txtStartMinute.text());
        lblNewTripStartTimeZone.setCaption(base::trim(m_startZone));
        cmdOption.setEnabled(true);
        optStopTime.setEnabled(true);
    }
}

void frmNewTrip::cmdStartTimeClear_Click()
{
    // Cancel clears the start time and also the whole stop time, since a stop time is only offered
    // after a start time. It also unselects every option and locks the stop-time option again.
    cmdOption.setEnabled(true);
    txtStartHour.setText("");
    txtStartMinute.setText("");
    lstTimeZone.setVisible(false);
    setStartZone(false, "");
    lblNewTripStartTime.setCaption("");
    lblNewTripStartTimeZone.setCaption("");
    setStopZone(false, "");
    lblNewTripStopTime.setCaption("");
    lblNewTripStopTimeZone.setCaption("");
    frameTime.setVisible(false);
    optStartDate.setValue(false);
    optStartTime.setValue(false);
    optStopDate.setValue(false);
    optStopTime.setValue(false);
    optStopTime.setEnabled(false);
}

void frmNewTrip::stopTimeGate()
{
    // Mirrors startTimeGate for the stop time, reading m_stopZoneChosen on its own.
    const bool complete = !txtStopHour.text().empty() && !txtStopMinute.text().empty();
    if (complete && m_stopZoneChosen)
        cmdStopTime.setEnabled(true);
    if (!complete || !m_stopZoneChosen) {
        cmdStopTime.setEnabled(false);
        cmdContinue.setEnabled(false);
    }
}

void frmNewTrip::txtStopHour_Change()
{
    if (txtStopMinute.text().empty() && !txtStopHour.text().empty()) {
        txtStopMinute.setText("00");
        lstStopTimeZone.setVisible(true);
        // After the prefill, Accept stays closed until a stop zone is picked.
        cmdStopTime.setEnabled(false);
    }
    if (txtStopHour.text().empty() || txtStopMinute.text().empty()) {
        setStopZone(false, "");
        lblNewTripStopTimeZone.setCaption("");
    }
    stopTimeGate();
}

void frmNewTrip::txtStopMinute_Change()
{
    stopTimeGate();
}

void frmNewTrip::lstStopTimeZone_Click()
{
    setStopZone(true, timeZoneCode(lstStopTimeZone.text()));
    if (!txtStopHour.text().empty() && !txtStopMinute.text().empty())
        cmdStopTime.setEnabled(true);
}

void frmNewTrip::cmdStopTime_Click()
{
    txtStopHour.setText(padTimePart(txtStopHour.text()));
    txtStopMinute.setText(padTimePart(txtStopMinute.text()));
    if (optStopTime.value()) {
        // As with the start, the summary is the hour and minute joined; accepting the stop unlocks
        // no further option.
        lblNewTripStopTime.setCaption(txtStopHour.text() + txtStopMinute.text());
        lblNewTripStopTimeZone.setCaption(base::trim(m_stopZone));
        cmdOption.setEnabled(true);
    }
}

void frmNewTrip::cmdStopTimeClear_Click()
{
    // This Cancel clears only the stop time; the start date, time and zone keep their summary.
    cmdOption.setEnabled(true);
    txtStopHour.setText("");
    txtStopMinute.setText("");
    lstStopTimeZone.setVisible(false);
    setStopZone(false, "");
    lblNewTripStopTime.setCaption("");
    lblNewTripStopTimeZone.setCaption("");
    frameTripStopTime.setVisible(false);
    optStartDate.setValue(false);
    optStartTime.setValue(false);
    optStopDate.setValue(false);
    optStopTime.setValue(false);
}

void frmNewTrip::cmdBack_Click()
{
    frameDateTime.setVisible(false);
    frameProject.setVisible(true);
}

void frmNewTrip::cmdOption_Click()
{
    // The description page opens without further checks, because cmdOption is enabled only by a
    // start date or an accepted time.
    frameDateTime.setVisible(false);
    frameTripDescription.setVisible(true);
    txtTripName.setFocus();
}

// ---- Description page and leaving

void frmNewTrip::txtTripName_Change()
{
    // The trip name goes to the document's context on every change, before the trip itself is
    // handed over.
    program.document().context.tripName = txtTripName.text();
}

void frmNewTrip::cmdTripDescriptionBack_Click()
{
    frameTripDescription.setVisible(false);
    frameDateTime.setVisible(true);
}

void frmNewTrip::cmdTripContinue_Click()
{
    // Next opens only here; both time gates and removing the last project close it again.
    cmdContinue.setEnabled(true);
}

void frmNewTrip::openForNewTrip(const work::Document& document, const std::string& organizationId,
                                const std::string& organizationName)
{
    // One list row per grid row, built by projectListItem from the identification_cd and name
    // columns; an empty recordset leaves the list empty.
    std::vector<std::string> items;
    const base::ResultSet& projects = AdodcProjects.recordset();
    for (std::size_t r = 0; r < projects.rows.size(); ++r)
        items.push_back(
            projectListItem(projects.text(r, "identification_cd"), projects.text(r, "name")));
    openOnProjects(items);

    lblOrgID.setCaption(organizationId);
    lblOrgName.setCaption(organizationName);
    lblTripId.setCaption(document.context.trip);
}

void frmNewTrip::openOnProjects(const std::vector<std::string>& projects)
{
    // Both lists are emptied first, so projects chosen for an earlier trip do not carry over.
    lstSelectedTripProjects.clear();
    lstTripProjects.clear();
    for (const std::string& item : projects)
        lstTripProjects.addItem(item);
    // No project is chosen yet: a trip needs one before its dates.
    cmdTripDate.setEnabled(false);
    // The pages an earlier trip of the run left open are not this trip's, nor its date step
    // and the date its calendar stood on.
    frameProject.setVisible(true);
    frameDateTime.setVisible(false);
    frameTripDescription.setVisible(false);
    for (ui::OptionButton* o : {&optStartDate, &optStartTime, &optStopDate, &optStopTime})
        o->setValue(false);
    setShown({&frameDates, &frameTime, &frameTripStopTime}, false);
    // The calendar stands on the start-date summary if it parses, and otherwise on today.
    showOnCalendar(lblNewTripStartDate);
}

work::NewTrip frmNewTrip::tripValues() const
{
    // Start and stop come from the summary labels, so only accepted times and zones are written;
    // projectShown is the last project clicked in the available list.
    return {.id = lblTripId.caption(),
            .start = {lblNewTripStartDate.caption(), lblNewTripStartTime.caption(),
                      lblNewTripStartTimeZone.caption()},
            .stop = {lblNewTripStopDate.caption(), lblNewTripStopTime.caption(),
                     lblNewTripStopTimeZone.caption()},
            .name = txtTripName.text(),
            .vehicle = txtTripVehicle.text(),
            .leader = txtTripLeader.text(),
            .comments = txtTripComments.text(),
            .origin = txtTripOrigin.text(),
            .projectShown = lblTripProjectID.caption(),
            .projects = lstSelectedTripProjects.items()};
}

}  // namespace rl
