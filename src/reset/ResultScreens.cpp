/*
 * Lists, as one constant table, the control writes that reset the result-entry, summary,
 * characteristic-group and portable-logger screens. Each row names a reset step, a form, a control
 * on it (empty when the write is to the form itself), the kind of write, the value written (0, 1
 * or kEmpty) and a set of cases from v::, joined with |, that says when the row applies. The
 * comments inside the table rely on the rows keeping their listed order, so a row moved within its
 * step can change what the reset leaves on a screen.
 */
#include "reset/ResetTable.h"

namespace rl::reset {

using enum Step;
using enum Write;

// frmDataEntry, frmResult, frmCharacteristicGroup, frmPortableDataLogger and
// frmDataLoggerResults.
const Table& resultScreens()
{
    // A function-local static, built once on the first call with thread-safe initialization and
    // never rebuilt. Some controls appear more than once. The five result-entry check boxes are
    // zeroed under ResultEntry only for v::notLogger, and again under Tail for v::all. lstPcodes
    // is cleared under both Context and Tail. lblCharacteristicGroup has its caption cleared for
    // v::notLogger but is hidden only for v::LY | v::LN. A Screen write with 0 takes a form away,
    // as the Swap and BackFlags rows here do.
    static const Table table = {
        // The result-entry state; the data-logger question leaves it as it is.
        {ResultEntry, "frmDataEntry", "cmdSave", Enabled, 1, v::newOrQuit},
        {ResultEntry, "frmDataEntry", "chkLab", Value, 0, v::notLogger},
        {ResultEntry, "frmDataEntry", "chkLabInfo", Value, 0, v::notLogger},
        {ResultEntry, "frmDataEntry", "frameConfirm", Visible, 0, v::notLogger},
        {ResultEntry, "frmDataEntry", "frameMoreData", Visible, 0, v::notLogger},
        {ResultEntry, "frmDataEntry", "frameEnterMoreData", Visible, 0, v::notLogger},
        {ResultEntry, "frmDataEntry", "lblIntent", Caption, kEmpty, v::notLogger},
        {ResultEntry, "frmDataEntry", "lblCommunity", Caption, kEmpty, v::notLogger},
        {ResultEntry, "frmDataEntry", "lblKavSubjectTaxon", Caption, kEmpty, v::notLogger},
        {ResultEntry, "frmDataEntry", "lblKavSpeciesNumber", Caption, kEmpty, v::notLogger},
        {ResultEntry, "frmDataEntry", "lblBioPart", Caption, kEmpty, v::notLogger},
        {ResultEntry, "frmDataEntry", "txtIndividual", Text, kEmpty, v::notLogger},
        {ResultEntry, "frmDataEntry", "chkNotDetected", Value, 0, v::notLogger},
        {ResultEntry, "frmDataEntry", "chkNotQuantified", Value, 0, v::notLogger},
        {ResultEntry, "frmDataEntry", "chkAboveDetection", Value, 0, v::notLogger},
        {ResultEntry, "frmDataEntry", "chkNotReported", Value, 0, v::notLogger},
        {ResultEntry, "frmDataEntry", "chkBelowQuantification", Value, 0, v::notLogger},
        {ResultEntry, "frmDataEntry", "lblActivityCategory", Caption, kEmpty, v::notLogger},
        {ResultEntry, "frmDataEntry", "chkField", Value, 0, v::notLogger},
        {ResultEntry, "frmDataEntry", "chkSample", Value, 0, v::notLogger},

        // The activity summary the writers read.
        {Summary, "frmResult", "lblActivityType", Caption, kEmpty, v::newOrQuit},
        {Summary, "frmResult", "lblMedium", Caption, kEmpty, v::newOrQuit},
        {Summary, "frmResult", "lblIntent", Caption, kEmpty, v::newOrQuit},
        {Summary, "frmResult", "lblCommunityDisplay", Caption, kEmpty, v::newOrQuit},
        {Summary, "frmResult", "lblGroupTypeDisplay", Caption, kEmpty, v::newOrQuit},

        {Swap, "frmDataEntry", "", Screen, 0, v::newOrQuit | v::PD},

        {BackFlags, "frmCharacteristicGroup", "lblSelected", Caption, kEmpty, v::all},
        // "No" to more logger data takes its screen away before the rest of the reset.
        {BackFlags, "frmDataLoggerResults", "", Screen, 0, v::LN},

        {Context, "frmResult", "lblTrip", Caption, kEmpty, v::all},
        {Context, "frmResult", "lblStation", Caption, kEmpty, v::all},
        {Context, "frmResult", "lblVisit", Caption, kEmpty, v::all},
        {Context, "frmResult", "lblActivityID", Caption, kEmpty, v::all},
        {Context, "frmResult", "lblDate", Caption, kEmpty, v::all},
        {Context, "frmCharacteristicGroup", "lblTrip", Caption, kEmpty, v::all},
        {Context, "frmCharacteristicGroup", "lblStation", Caption, kEmpty, v::all},
        {Context, "frmCharacteristicGroup", "lblVisit", Caption, kEmpty, v::all},
        {Context, "frmCharacteristicGroup", "lblSelectedActivity", Caption, kEmpty, v::all},
        {Context, "frmCharacteristicGroup", "lblDate", Caption, kEmpty, v::all},
        {Context, "frmCharacteristicGroup", "lstHabitat", ClearList, 0, v::all},
        {Context, "frmCharacteristicGroup", "lstPcodes", ClearList, 0, v::all},
        {Context, "frmCharacteristicGroup", "lstUsedGroup", ClearList, 0, v::all},
        {Context, "frmCharacteristicGroup", "lstUsedHabitat", ClearList, 0, v::all},
        {Context, "frmCharacteristicGroup", "cmdCharacteristicGroupView", Enabled, 1, v::notLogger},
        {Context, "frmCharacteristicGroup", "cmdBioView", Enabled, 1, v::notLogger},
        {Context, "frmCharacteristicGroup", "frameCharacteristics", Visible, 0, v::notLogger},
        {Context, "frmCharacteristicGroup", "MSHFlexCharacteristics", ClearGrid, 0, v::notLogger},
        {Context, "frmCharacteristicGroup", "MSHFlexHabitatCharacteristics", ClearGrid, 0,
         v::notLogger},

        {Sample, "frmCharacteristicGroup", "cmdNext", Visible, 0, v::all},

        {PortableLogger, "frmPortableDataLogger", "chkDataNo", Value, 0, v::notLogger},
        {PortableLogger, "frmPortableDataLogger", "chkDataYes", Value, 0, v::notLogger},
        {PortableLogger, "frmPortableDataLogger", "txtLines", Text, kEmpty, v::notLogger},
        {PortableLogger, "frmPortableDataLogger", "frameLabelLines", Visible, 0, v::notLogger},
        {PortableLogger, "frmPortableDataLogger", "frameResults", Visible, 0, v::notLogger},
        {PortableLogger, "frmPortableDataLogger", "frameEnterMoreData", Visible, 0, v::notLogger},
        {PortableLogger, "frmPortableDataLogger", "frameMoreData", Visible, 0, v::notLogger},
        {PortableLogger, "frmPortableDataLogger", "cmdContinue", Enabled, 0, v::notLogger},
        {PortableLogger, "frmPortableDataLogger", "cmdMoreData", Enabled, 0, v::notLogger},
        {PortableLogger, "frmPortableDataLogger", "MSHFlexLabels", ClearGrid, 0, v::notLogger},
        {PortableLogger, "frmPortableDataLogger", "MSHFlexResults", ClearGrid, 0, v::notLogger},

        // The group and result tail; the group boxes after the result-entry labels.
        {Tail, "frmCharacteristicGroup", "lstPcodes", ClearList, 0, v::all},
        {Tail, "frmCharacteristicGroup", "MSFlexCharacteristics", ClearGrid, 0, v::all},
        {Tail, "frmCharacteristicGroup", "lblCharacteristicGroup", Caption, kEmpty, v::notLogger},
        {Tail, "frmCharacteristicGroup", "lblCharacteristicGroup", Visible, 0, v::LY | v::LN},
        {Tail, "frmDataEntry", "lblTripId", Caption, kEmpty, v::all},
        {Tail, "frmDataEntry", "lblsite", Caption, kEmpty, v::all},
        {Tail, "frmDataEntry", "lblActivityID", Caption, kEmpty, v::all},
        {Tail, "frmDataEntry", "lblVisitNumber", Caption, kEmpty, v::all},
        {Tail, "frmDataEntry", "lblVisit", Caption, kEmpty, v::all},
        {Tail, "frmDataEntry", "chkNotQuantified", Value, 0, v::all},
        {Tail, "frmDataEntry", "chkAboveDetection", Value, 0, v::all},
        {Tail, "frmDataEntry", "chkNotReported", Value, 0, v::all},
        {Tail, "frmDataEntry", "chkNotDetected", Value, 0, v::all},
        {Tail, "frmDataEntry", "chkBelowQuantification", Value, 0, v::all},
        {Tail, "frmResult", "chkMTPC", Value, 0, v::all},
        {Tail, "frmResult", "chkSTGS", Value, 0, v::all},
        {Tail, "frmResult", "chkSTFCB", Value, 0, v::all},
        {Tail, "frmResult", "chkSTFCP", Value, 0, v::all},
        {Tail, "frmResult", "chkSTI", Value, 0, v::all},
        {Tail, "frmResult", "chkSaved", Value, 0, v::all},
    };
    // Returned by const reference to the one static, so callers share the same rows and no copy is
    // made here; the reference stays valid until the program ends. Rows for frmResult sit under
    // Summary, Context and Tail, and rows for frmDataEntry under ResultEntry, Swap and Tail, so a
    // change to either screen's controls may need rows in more than one step.
    return table;
}

}  // namespace rl::reset
