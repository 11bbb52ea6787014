/*
 * Lists the control writes that reset the logon, new-trip, file-type and stand-alone screens, in
 * the same row shape as resultScreens. The FinalScreen rows carry a seventh field, Connected or
 * StandAlone, that ties each row to one mode. Under Connected, frmLogon is shown. Under
 * StandAlone, frmStandAlone is shown and its frames, time fields, check boxes and organization
 * list are reset. Case sets are joined with | and narrowed with & ~, as in v::all & ~v::OD, which
 * drops one case from a row that otherwise applies to every case.
 */
#include "reset/ResetTable.h"

namespace rl::reset {

using enum Step;
using enum Write;
using enum When;

// frmLogon, frmNewTrip, frmFileType and frmStandAlone.
const Table& startupScreens()
{
    // Built once on the first call. In FinalScreen, the row showing frmStandAlone comes before the
    // rows that hide its frames and clear its fields, and the time boxes appear twice, first
    // hidden and then emptied. For example, for a case in v::OD under StandAlone, the
    // frmStandAlone Screen row and the frameTrip row both drop out, since both remove v::OD, while
    // the v::all frame rows still apply. txtTrip on frmLogon is cleared under both FileAndTrip and
    // NewTrip. txtVisit on frmStandAlone is emptied under ResultEntry for v::SR and again under
    // FinalScreen.
    static const Table table = {
        // The new trip's step buttons, and the stand-alone visit box of the new results file.
        {ResultEntry, "frmNewTrip", "cmdOption", Enabled, 0, v::NB | v::NK | v::SR},
        {ResultEntry, "frmNewTrip", "cmdContinue", Enabled, 0, v::NB | v::NK | v::SR},
        {ResultEntry, "frmStandAlone", "lblVisit", Visible, 0, v::SR},
        {ResultEntry, "frmStandAlone", "txtVisit", Visible, 0, v::SR},
        {ResultEntry, "frmStandAlone", "txtVisit", Text, kEmpty, v::SR},

        {FileInfo, "frmFileType", "lblFileName", Caption, kEmpty, v::newOrQuit},
        {FileInfo, "frmFileType", "lblFileType", Caption, kEmpty, v::newOrQuit},
        {FileInfo, "frmFileType", "", Screen, 0, v::newOrQuit},

        {Swap, "frmLogon", "", Screen, 0, v::SR},

        // Organization, trip, format and file.
        {FileAndTrip, "frmLogon", "FrameOrganization", Visible, 0, v::all},
        {FileAndTrip, "frmLogon", "frameOrgDisplay", Visible, 0, v::all},
        {FileAndTrip, "frmLogon", "frameTrip", Visible, 0, v::all},
        {FileAndTrip, "frmLogon", "FrameExistingTrip", Visible, 0, v::all},
        {FileAndTrip, "frmLogon", "frameNewTrip", Visible, 0, v::all},
        {FileAndTrip, "frmLogon", "frameError", Visible, 0, v::all},
        {FileAndTrip, "frmLogon", "FrameSaveFormat", Visible, 0, v::all},
        {FileAndTrip, "frmLogon", "txtNewFile", Visible, 0, v::all},
        {FileAndTrip, "frmLogon", "lblSelectedFile", Visible, 0, v::all},
        {FileAndTrip, "frmLogon", "lblOrganizationSelect", Caption, kEmpty, v::all},
        {FileAndTrip, "frmLogon", "lblOrganizationNameDisplay", Caption, kEmpty, v::all},
        {FileAndTrip, "frmLogon", "lblTripSelect", Caption, kEmpty, v::all},
        {FileAndTrip, "frmLogon", "lblTripSelectName", Caption, kEmpty, v::all},
        {FileAndTrip, "frmLogon", "lblTripNumber", Caption, kEmpty, v::all},
        {FileAndTrip, "frmLogon", "lblSelectedFile", Caption, kEmpty, v::all},
        {FileAndTrip, "frmLogon", "txtTrip", Text, kEmpty, v::all},
        {FileAndTrip, "frmLogon", "txtNewFile", Text, kEmpty, v::all},
        {FileAndTrip, "frmLogon", "chkExistingTrip", Value, 0, v::all},
        {FileAndTrip, "frmLogon", "chkNewTrip", Value, 0, v::all},
        {FileAndTrip, "frmLogon", "chkBatch", Value, 0, v::all},
        {FileAndTrip, "frmLogon", "chkKav", Value, 0, v::all},
        {FileAndTrip, "frmLogon", "chkSaveKAV", Value, 0, v::all},
        {FileAndTrip, "frmLogon", "cmdTripNext", Enabled, 0, v::all},
        {FileAndTrip, "frmLogon", "cmdTripAccept", Enabled, 0, v::all},
        {FileAndTrip, "frmLogon", "cmdFormatNext", Enabled, 0, v::all},
        {FileAndTrip, "frmLogon", "cmdOrgNext", Enabled, 0, v::all},

        // The new trip.
        {NewTrip, "frmLogon", "txtTrip", Text, kEmpty, v::all},
        {NewTrip, "frmNewTrip", "lblTripId", Caption, kEmpty, v::all},
        {NewTrip, "frmNewTrip", "lblOrgID", Caption, kEmpty, v::all},
        {NewTrip, "frmNewTrip", "lblOrgName", Caption, kEmpty, v::all},
        {NewTrip, "frmNewTrip", "lblTripProjectID", Caption, kEmpty, v::all},
        {NewTrip, "frmNewTrip", "lblNewTripStartDate", Caption, kEmpty, v::all},
        {NewTrip, "frmNewTrip", "lblNewTripStartTime", Caption, kEmpty, v::all},
        {NewTrip, "frmNewTrip", "lblNewTripStartTimeZone", Caption, kEmpty, v::all},
        {NewTrip, "frmNewTrip", "lblNewTripStopDate", Caption, kEmpty, v::all},
        {NewTrip, "frmNewTrip", "lblNewTripStopTime", Caption, kEmpty, v::all},
        {NewTrip, "frmNewTrip", "lblNewTripStopTimeZone", Caption, kEmpty, v::all},
        {NewTrip, "frmNewTrip", "lblSelectedTimeZone", Caption, kEmpty, v::all},
        {NewTrip, "frmNewTrip", "txtStartHour", Text, kEmpty, v::all},
        {NewTrip, "frmNewTrip", "txtStartMinute", Text, kEmpty, v::all},
        {NewTrip, "frmNewTrip", "txtTripName", Text, kEmpty, v::all},
        {NewTrip, "frmNewTrip", "txtTripLeader", Text, kEmpty, v::all},
        {NewTrip, "frmNewTrip", "txtTripOrigin", Text, kEmpty, v::all},
        {NewTrip, "frmNewTrip", "txtTripComments", Text, kEmpty, v::all},
        {NewTrip, "frmNewTrip", "txtTripVehicle", Text, kEmpty, v::all},

        // The start screen of the mode; the end of a file from the results screen shows it
        // itself, after hiding that screen.
        {FinalScreen, "frmLogon", "", Screen, 1, v::all & ~v::OD, Connected},
        {FinalScreen, "frmStandAlone", "", Screen, 1, v::all & ~v::OD, StandAlone},
        {FinalScreen, "frmStandAlone", "cmdSave", Enabled, 0, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "frameStart", Visible, 0, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "frameFiles", Visible, 0, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "frameAccept", Visible, 0, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "frameDelete", Visible, 0, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "frameOptions", Visible, 0, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "frameChangeDate", Visible, 0, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "frameTime", Visible, 0, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "frameStopDate", Visible, 0, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "frameTimeDateDisplay", Visible, 0, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "lstStartTimeZone", Visible, 0, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "lstStopTimeZone", Visible, 0, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "txtStartHour", Visible, 0, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "txtStartMinute", Visible, 0, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "txtStopHour", Visible, 0, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "txtStopMinute", Visible, 0, v::all, StandAlone},
        // The end of a file from the results screen hides the trip frame after showing the
        // screen, in stand-alone work only.
        {FinalScreen, "frmStandAlone", "frameTrip", Visible, 0, v::notLogger & ~v::OD, StandAlone},
        {FinalScreen, "frmStandAlone", "frameDate", Visible, 0, v::notLogger, StandAlone},
        {FinalScreen, "frmStandAlone", "frameProjectStation", Visible, 0, v::notLogger, StandAlone},
        // Each hour before its minute, so that no "00" is left in the stop minute.
        {FinalScreen, "frmStandAlone", "txtStartHour", Text, kEmpty, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "txtStartMinute", Text, kEmpty, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "txtStopHour", Text, kEmpty, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "txtStopMinute", Text, kEmpty, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "txtVisit", Text, kEmpty, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "txtTripID", Text, kEmpty, v::notLogger, StandAlone},
        {FinalScreen, "frmStandAlone", "lblOrganizationSelect", Caption, kEmpty, v::all,
         StandAlone},
        {FinalScreen, "frmStandAlone", "lblStation", Caption, kEmpty, v::notLogger, StandAlone},
        {FinalScreen, "frmStandAlone", "chkBatch", Value, 0, v::notLogger, StandAlone},
        {FinalScreen, "frmStandAlone", "chkSaveKAV", Value, 0, v::notLogger, StandAlone},
        // The next file's first activity begins with the organization and trip lines again.
        {FinalScreen, "frmStandAlone", "chkMoreData", Value, 0, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "chkSameStation", Value, 0, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "chkSameVisit", Value, 0, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "chkSameActivity", Value, 0, v::all, StandAlone},
        {FinalScreen, "frmStandAlone", "lstOrganization", ClearList, 0, v::all, StandAlone},
    };
    // Handed out by const reference to the one static table, so every caller sees the same rows in
    // the same order, valid until the program ends.
    return table;
}

}  // namespace rl::reset
