// The visit number, its check against the visits recorded for the station on this trip, and
// the visit-state reset that emptying the number runs.
#include "base/Text.h"
#include "common/Visibility.h"
#include "visit/frmStart.h"

namespace rl {

namespace {

// The organization's visits recorded for this station on this trip: a number used on another
// trip, or by another organization with a trip and station of the same IDs, is free.
const char* const kVisitQuery =
    "SELECT DISTINCT tsrstvst.id_number "
    "FROM tsrstvst, tsmstatn, tsrtrip "
    "WHERE tsrstvst.tsrtrip_org_id = tsmstatn.tsmstatn_org_id "
    "AND tsrstvst.tsmstatn_is_number = tsmstatn.tsmstatn_is_number "
    "AND tsrstvst.tsrtrip_org_id = tsrtrip.tsrtrip_org_id "
    "AND tsrstvst.tsrtrip_is_number = tsrtrip.tsrtrip_is_number "
    "AND RTRIM(tsrtrip.id_code) = ? "
    "AND RTRIM(tsmstatn.identification_cd) = ? "
    "AND tsrstvst.tsrtrip_org_id = ?";

}  // namespace

void frmStart::txtVisitNumber_Change()
{
    if (!txtVisitNumber.text().empty()) {
        // A visit belongs to a station: a number typed after a project pick waits for one.
        // Blanks alone are no number.
        cmdVisitCheck.setEnabled(!lblStationIDSelect.caption().empty() &&
                                 !base::trim(txtVisitNumber.text()).empty());
        // A number typed over an accepted one has not been checked: no way on until it is,
        // so an unchecked number never reaches the file.
        if (!lblVisitNumber.caption().empty() &&
            lblVisitNumber.caption() != txtVisitNumber.text()) {
            lblVisitNumber.setCaption("");
            optChangeDateYes.setValue(false);
            optChangeDateNo.setValue(false);
            frameChangeDate.setVisible(false);
            frameLocation.setVisible(false);
            cmdSave.setEnabled(false);
        }
        return;
    }
    resetVisit();
}

void frmStart::resetVisit()
{
    optChangeDateYes.setValue(false);
    optChangeDateNo.setValue(false);
    cmdSave.setEnabled(false);
    m_locationListed.clear();
    m_pointNumber.clear();
    lblAlpPoint.setCaption("");
    frameLocation.setVisible(false);
    setShown({&frameVisit, &frameChangeDate, &frameDateTimeOptions, &frameTime, &frameStopDate,
              &frameTimeDateDisplay},
             false);
    cmdVisitCheck.setEnabled(false);
    lblVisitNumber.setCaption("");
    clearVisitTimes();
}

void frmStart::txtVisitNumber_Click()
{
    optChangeDateYes.setValue(false);
    optChangeDateNo.setValue(false);
    cmdSave.setEnabled(false);
    setShown({&frameVisit, &frameChangeDate, &frameDateTimeOptions, &frameTime, &frameStopDate,
              &frameTimeDateDisplay},
             false);
    cmdVisitCheck.setEnabled(false);
    lblVisitNumber.setCaption("");
    txtVisitNumber.setText("");
    txtStopMinute.setVisible(false);
    clearVisitTimes();
}

void frmStart::cmdVisitCheck_Click()
{
    // Nothing is accepted unchecked: on a failure the number stays for another try.
    if (!runOrReport(
            AdodcVisit, kVisitQuery,
            {base::rtrim(lblTripSelect.caption()), base::rtrim(lblStationIDSelect.caption()),
             program.work().organization.column()}))
        return;
    // The notice tells the result of this check, not of an earlier one.
    frameVisit.setVisible(false);
    // The number is judged as the file will carry it, without its blanks.
    const std::string number = base::trim(txtVisitNumber.text());
    const int recorded = static_cast<int>(AdodcVisit.recordset().rows.size());
    for (int r = 0; r < recorded; ++r) {
        if (base::trim(AdodcVisit.recordset().text(static_cast<std::size_t>(r), "id_number")) !=
            number)
            continue;
        frameVisit.setVisible(true);
        lblVisitNumber.setCaption("");
        frameChangeDate.setVisible(false);
        optChangeDateYes.setValue(false);
        optChangeDateNo.setValue(false);
        cmdSave.setEnabled(false);
        txtVisitNumber.setFocus();
    }
    const bool refused = frameVisit.visible();
    if (!refused) {
        lblVisitNumber.setCaption(txtVisitNumber.text());
        optChangeDateYes.setValue(false);
        optChangeDateNo.setValue(false);
    }
    if (!refused && m_alpPoints >= 2) {
        frameLocation.setVisible(true);
        frameChangeDate.setVisible(false);
    }
    if ((!refused && m_alpPoints == 1) || m_alpPoints == 0) {
        frameLocation.setVisible(false);
        frameChangeDate.setVisible(true);
    }
    if (refused)
        frameChangeDate.setVisible(false);
    cmdVisitCheck.setEnabled(false);
}

}  // namespace rl
