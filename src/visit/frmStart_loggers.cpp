// The logger installation and operating period of a new logger file, its header lines, and
// the organization's data-logger groups offered next.
#include "base/Text.h"
#include "common/Messages.h"
#include "common/Visibility.h"
#include "loggers/LoggerFile.h"
#include "navigation/VisitRoutes.h"
#include "startup/TripText.h"
#include "visit/frmStart.h"

namespace rl {

namespace {

// CHAR columns compared right-trimmed, as on the other screens.
const char* const kInstallationQuery =
    "SELECT tsradl_org_id, tsradl_is_number, id_code, tsmstatn_org_id, tsmstatn_is_number, "
    "model FROM tsradl WHERE RTRIM(tsradl_org_id) = ?";

const char* const kOperatingPeriodQuery =
    "SELECT DISTINCT tsropprd_org_id, log_file_name, tsradl_is_number, start_date, start_time, "
    "stop_date, stop_time FROM tsropprd "
    "WHERE RTRIM(tsropprd_org_id) = ? AND tsradl_is_number = ?";

const char* const kLoggerGroupQuery =
    "SELECT id_code, tsrchgrp_is_number, tsrchgrp_org_id, name, fld_act_type_nm FROM tsrchgrp "
    "WHERE fld_act_type_nm = ? AND RTRIM(tsrchgrp_org_id) = ?";

// Operating-period grid columns.
enum { kLog = 0, kStartDate = 1, kStartTime = 2, kStopDate = 3, kStopTime = 4 };

// A database time of day comes with a date before it; the screens show the time only.
std::string timeOfDay(const std::string& cell)
{
    return cell.size() > 8 ? cell.substr(cell.size() - 8) : cell;
}

}  // namespace

void frmStart::setUpLoggerGrids()
{
    MSHFlexInstallationID.setColumns({"tsradl_is_number", "id_code", "model", "tsradl_org_id",
                                      "tsmstatn_org_id", "tsmstatn_is_number"},
                                     3);
    MSHFlexInstallationID.bind(AdodcLogger);
    MSHFlexOperatingPeriod.setColumns({"log_file_name", "start_date", "start_time", "stop_date",
                                       "stop_time", "tsropprd_org_id", "tsradl_is_number"},
                                      5);
    MSHFlexOperatingPeriod.bind(AdodcOperatingPeriod);
    MSHFlexInstallationID.Click = [this] { MSHFlexInstallationID_Click(); };
    MSHFlexOperatingPeriod.Click = [this] { MSHFlexOperatingPeriod_Click(); };
    cmdLoggerNext.Click = [this] { cmdLoggerNext_Click(); };
    cmdDataLoggerContinue.Click = [this] { cmdDataLoggerContinue_Click(); };
}

void frmStart::cmdLoggerNext_Click()
{
    // The installation's internal number is read from its row, never shown: a person knows
    // the installation by its ID and model.
    const int widths[] = {0, 1200, 1800};
    for (int c = 0; c < 3; ++c)
        MSHFlexInstallationID.setColWidth(c, widths[c]);
    const int periodWidths[] = {2000, 1400, 1400, 1400, 1400};
    for (int c = 0; c < 5; ++c)
        MSHFlexOperatingPeriod.setColWidth(c, periodWidths[c]);
    if (!runOrReport(AdodcLogger, kInstallationQuery, {program.work().organization.id()}))
        return;
    setShown({&MSHFlexInstallationID, &lblInstallationID});
    // The installations are offered: the period's "Continue" is the one way on from here.
    cmdLoggerNext.setEnabled(false);
}

void frmStart::MSHFlexInstallationID_Click()
{
    const int r = MSHFlexInstallationID.row();
    const std::string id = MSHFlexInstallationID.textMatrix(r, 1);
    const std::string number = MSHFlexInstallationID.textMatrix(r, 0);
    // The empty row of an organization without installations chooses nothing.
    if (number.empty())
        return;
    if (!runOrReport(AdodcOperatingPeriod, kOperatingPeriodQuery,
                     {program.work().organization.id(), number}))
        return;
    lblSelectedInstallationId.setCaption(id);
    lblSelectedInstallationId.setVisible(true);
    lblModel.setCaption(MSHFlexInstallationID.textMatrix(r, 2));
    setShown(
        {&MSHFlexOperatingPeriod, &lblOperatingPeriod, &lblSelectedOperatingPeriodLog, &lblModel});
    // A period chosen for another installation is not this one's.
    lblSelectedOperatingPeriodLog.setCaption("");
    cmdDataLoggerContinue.setEnabled(false);
    ui::BoundGrid& g = MSHFlexOperatingPeriod;
    for (int row = 0; row < g.rows(); ++row) {
        for (int c : {kStartDate, kStopDate})
            g.setTextMatrix(row, c, tripStartDate(g.textMatrix(row, c)));
        for (int c : {kStartTime, kStopTime})
            g.setTextMatrix(row, c, timeOfDay(g.textMatrix(row, c)));
    }
}

void frmStart::MSHFlexOperatingPeriod_Click()
{
    ui::BoundGrid& g = MSHFlexOperatingPeriod;
    const std::string log = g.textMatrix(g.row(), kLog);
    if (log.empty())
        return;
    lblSelectedOperatingPeriodLog.setCaption(log);
    cmdDataLoggerContinue.setEnabled(true);
    // The chosen period's start and stop, which the person checks the instrument file against.
    const int row = g.row();
    m_periodStart = g.textMatrix(row, kStartDate) + std::string(6, ' ') +
                    base::trim(g.textMatrix(row, kStartTime));
    m_periodStop = g.textMatrix(row, kStopDate) + std::string(7, ' ') +
                   base::trim(g.textMatrix(row, kStopTime));
}

void frmStart::offerLoggerSelectionAgain()
{
    // Still logger work: the group screen offers its logger way on again.
    setShown({&frameStart, &cmdSave}, false);
    setShown({&frameDataLogger, &cmdDataLoggerContinue});
    cmdDataLoggerContinue.setEnabled(!lblSelectedOperatingPeriodLog.caption().empty());
    show();
}

void frmStart::cmdDataLoggerContinue_Click()
{
    // The groups are read first: when the database fails, nothing is written and the choice
    // stays on the screen.
    if (!runOrReport(AdodcLoggerGroups, kLoggerGroupQuery,
                     {"Data Logger", program.work().organization.id()}))
        return;
    // The choice starts the run afresh: a group confirmed before it is confirmed again after.
    program.document().logger = {.installation = lblSelectedInstallationId.caption(),
                                 .operatingPeriod = lblSelectedOperatingPeriodLog.caption(),
                                 .periodStart = m_periodStart,
                                 .periodStop = m_periodStop};
    try {
        loggers::writeUnfinishedLoggerFile(program.platform(), program.document());
    } catch (const platform::FileError& e) {
        program.platform().closeAll();
        lblDatabaseError.setCaption(fileMessage(e));
        frameDatabaseError.setVisible(true);
        return;
    }
    setShown({&cmdDataLoggerContinue, &frameDataLogger}, false);
    program.document().visit = visitValues();

    std::vector<std::string>& items = program.document().logger.groupItems;
    const base::ResultSet& rows = AdodcLoggerGroups.recordset();
    for (std::size_t r = 0; r < rows.rows.size(); ++r)
        items.push_back(rows.text(r, "id_code") + "\t\t" + rows.text(r, "name"));
    hide();
    routes::afterLoggerChoice(program);
}

}  // namespace rl
