// Project and station selection.
#include "base/Text.h"
#include "common/Visibility.h"
#include "visit/frmStart.h"

namespace rl {

namespace {

// CHAR columns come back blank-padded; comparing them right-trimmed keeps Oracle's padded
// comparison on every engine, however the value arrives.
const char* const kStationQuery =
    "SELECT DISTINCT tsmstatn.identification_cd, tsmstatn.name, tsmstatn.tsmstatn_is_number "
    "FROM tsmpsa, tsmproj, tsmstatn "
    "WHERE RTRIM(tsmpsa.tsmstatn_org_id) = ? AND RTRIM(tsmpsa.tsmproj_org_id) = ? "
    "AND RTRIM(tsmstatn.tsmstatn_org_id) = ? AND RTRIM(tsmproj.tsmproj_org_id) = ? "
    "AND tsmstatn.tsmstatn_is_number = tsmpsa.tsmstatn_is_number "
    "AND tsmpsa.tsmproj_is_number = tsmproj.tsmproj_is_number "
    "AND RTRIM(tsmproj.identification_cd) = ? "
    "ORDER BY tsmstatn.identification_cd";

// Every station with this code, whatever its organization, lists its points.
const char* const kLocationPointQuery =
    "SELECT DISTINCT tsmalp.type_code, tsmalp.tsmstatn0is_number, tsmalp.tsmstatn0org_id, "
    "tsmalp.sequence_number, tsmalp.point_name, tsmalp.tsmpipe_is_number, "
    "tsmalp.tsmwell_is_number "
    "FROM tsmalp, tsmstatn "
    "WHERE RTRIM(tsmstatn.identification_cd) = ? "
    "AND tsmstatn.tsmstatn_org_id = tsmalp.tsmstatn0org_id "
    "AND tsmalp.tsmstatn0is_number = tsmstatn.tsmstatn_is_number "
    "AND (tsmalp.sequence_number > 0 OR tsmalp.tsmpipe_is_number > 0 "
    "OR tsmalp.tsmwell_is_number > 0) "
    "ORDER BY tsmalp.type_code";

std::string cell(ui::FlexGrid& grid, int col)
{
    return grid.textMatrix(grid.row(), col);
}

}  // namespace

bool frmStart::runStationQuery()
{
    const std::string org = program.work().organization.id();
    if (!runOrReport(AdodcStation, kStationQuery,
                     {org, org, org, org, base::rtrim(lblProjectID.caption())})) {
        // The last project's stations must not stand for this one's.
        MSHFlexStation.setVisible(false);
        return false;
    }
    MSHFlexStation.setVisible(true);
    setBusy(false);
    return true;
}

void frmStart::MSHFlexProjects_Click()
{
    m_pointForVisit = false;
    txtVisitNumber.setText("");
    lblVisitNumber.setCaption("");
    lblStationIDSelect.setCaption("");
    lblStationIdSelectName.setCaption("");
    cmdVisitCheck.setEnabled(false);
    // No station is picked now, so the KAV way on waits for the next station pick.
    cmdKavNext.setEnabled(false);
    lblALP.setCaption("");
    lblAlpPoint.setCaption("");
    frameLocation.setVisible(false);
    cmdSave.setEnabled(false);
    setShown({&frameDateTimeOptions, &frameCalendar, &frameStopDate, &frameTime,
              &frameTimeDateDisplay, &frameChangeDate},
             false);
    lblProjectID.setCaption(cell(MSHFlexProjects, 0));
    lblProjectName.setCaption(cell(MSHFlexProjects, 1));
    runStationQuery();
}

void frmStart::lstProjects_Click()
{
    for (int i = 0; i < lstProjects.listCount(); ++i) {
        if (!lstProjects.selected(i))
            continue;
        const std::string item = lstProjects.list(i);
        lblProjectID.setCaption(base::trim(base::left(item, 8)));
        lblProjectName.setCaption(base::trim(base::mid(item, 9, 60)));
        txtVisitNumber.setText("");
        lblVisitNumber.setCaption("");
        cmdVisitCheck.setEnabled(false);
        cmdKavNext.setEnabled(false);
        lblStationIDSelect.setCaption("");
        lblStationIdSelectName.setCaption("");
    }
    runStationQuery();
}

void frmStart::MSHFlexStation_Click()
{
    // Every station has an ID: a blank row (a project without stations) is no station.
    if (base::trim(cell(MSHFlexStation, 0)).empty())
        return;
    lblStation.setVisible(true);
    lblStationIDSelect.setVisible(true);
    lblStationIdSelectName.setVisible(true);
    lblStationIDSelect.setCaption(base::trim(cell(MSHFlexStation, 0)));
    const std::string name = base::trim(cell(MSHFlexStation, 1));
    lblStationIdSelectName.setCaption(name);
    // The activity screen names the station picked when it is next shown.
    program.document().context.stationName = name;
    m_stationNumber = base::trim(cell(MSHFlexStation, 2));
    // Another station is another visit: its date question comes back.
    m_pointForVisit = false;
    frameTime.setVisible(false);
    frameStopDate.setVisible(false);
    frameLocation.setVisible(false);
    // A location point belongs to its station: the new station's own step comes before
    // "Continue =>".
    m_pointNumber.clear();
    lblALP.setCaption("");
    lblAlpPoint.setCaption("");
    m_sequence.clear();
    cmdSave.setEnabled(false);
    cmdAlpNext.setEnabled(false);
    const bool pointsLoaded = loadLocationPoints();
    m_locationListed.clear();
    if (!pointsLoaded) {
        // Without the station's points no visit can be set up: offer none until a pick works.
        txtVisitNumber.setText("");
        setShown({&lblVisit, &lblVisitNumber, &txtVisitNumber, &cmdVisitCheck, &cmdKavNext}, false);
        return;
    }

    if (work::kavFile(program.work().format)) {
        cmdKavNext.setVisible(true);
        cmdKavNext.setEnabled(true);
        return;
    }
    frameVisit.setVisible(false);
    frameTimeDateDisplay.setVisible(false);
    txtVisitNumber.setText("");
    lblVisit.setVisible(true);
    lblVisitNumber.setVisible(true);
    txtVisitNumber.setVisible(true);
    cmdVisitCheck.setVisible(true);
    cmdVisitCheck.setEnabled(false);
    txtVisitNumber.setFocus();
}

bool frmStart::loadLocationPoints()
{
    if (!runOrReport(AdodcALP, kLocationPointQuery, {base::rtrim(lblStationIDSelect.caption())})) {
        m_alpPoints = 0;
        MSHFlexALP.clear();
        MSHFlexALP.setRows(1);
        return false;
    }
    m_alpPoints = AdodcALP.recordset().rows.size();
    return true;
}

}  // namespace rl
