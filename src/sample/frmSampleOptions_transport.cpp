// Transport and storage: the question, the transport list and the container page.
#include "base/Text.h"
#include "common/ReferenceListFormat.h"
#include "sample/ReferenceLists.h"
#include "sample/frmSampleOptions.h"

namespace rl {

namespace {

// Takes one parameter, the organization ID. RTRIM on the stored column lets padded IDs match, and
// the rows come back ordered by ID code.
const char* const kTransportQuery =
    "SELECT DISTINCT tsrsdp.tsrsdp_org_id, tsrsdp.id_code, tsrsdp.name FROM tsrsdp "
    "WHERE RTRIM(tsrsdp.tsrsdp_org_id) = ? ORDER BY tsrsdp.id_code";

// The selected item's text; "" for "**None**" or no pick.
std::string picked(const ui::ListBox& list)
{
    const std::string item = list.text();
    return item == "**None**" ? std::string() : item;
}

}  // namespace

// The three answers to the question stay exclusive; a checked answer may go on.
void frmSampleOptions::transportOption_Click(ui::CheckBox& box)
{
    // Only a check (value 1) clears the other two answers; an uncheck goes straight to the test at
    // the end.
    if (box.value() == 1) {
        for (ui::CheckBox* other :
             {&chkSampleTransportHALVEN, &chkSampleTransportReedlark, &chkSkipSampleTransport})
            if (other != &box)
                other->setValue(0);
        cmdSampleTransport.setEnabled(true);
        if (&box == &chkSkipSampleTransport)
            lblSampleTransportID.setCaption("");
        // Only the Reedlark path fills the container page, so any other answer empties its
        // captions and text.
        if (&box != &chkSampleTransportReedlark) {
            for (ui::Label* l : {&lblContainerTypeName, &lblContainerSizeUnits, &lblContainerColor,
                                 &lblTemperaturePreservation})
                l->setCaption("");
            txtContainerSize.setText("");
            txtChemicalPreservation.setText("");
        }
    }
    // When the last checked answer is unchecked, there is nothing left to go on with, and the
    // button is disabled again.
    if (chkSampleTransportHALVEN.value() == 0 && chkSampleTransportReedlark.value() == 0 &&
        chkSkipSampleTransport.value() == 0)
        cmdSampleTransport.setEnabled(false);
}

void frmSampleOptions::cmdSampleTransport_Click()
{
    // Chooses by the checked answer. Reedlark opens the container page and enables its continue
    // box. Skip goes straight to the specifications. Anything else, including no answer after
    // cmdTransportBack_Click, loads the transport list.
    if (chkSampleTransportReedlark.value() == 1) {
        frameSampleTransportOption.setVisible(false);
        frameSampleTransportID.setVisible(false);
        frameContainer.setVisible(true);
        chkSampleTransportContinue.setEnabled(true);
        return;
    }
    if (chkSkipSampleTransport.value() == 1) {
        openSpecifications();
        return;
    }
    showTransportList();
}

// The transport list, from HALVEN or from the organization's transport.txt. A list that
// cannot be had leaves the question in place.
void frmSampleOptions::showTransportList()
{
    // Stand-alone work reads transport.txt, while connected work runs kTransportQuery. If either
    // fails, the method returns before any frame changes.
    const bool standAlone = work::standAlone(program.work());
    std::vector<std::string> lines;
    if (standAlone) {
        if (!readOrganizationList("transport.txt", lines))
            return;
    } else {
        const std::string org = program.work().organization.id();
        if (!query(AdodcSampleTransport, kTransportQuery, {org}))
            return;
    }
    frameSampleTransportOption.setVisible(false);
    frameContainer.setVisible(false);
    frameSampleTransportID.setVisible(true);
    // The grid and the list share one place: only the one in use is shown.
    MSHFlexSampleTransport.setVisible(!standAlone);
    lstSampleTransportID.setVisible(standAlone);
    lstSampleTransportID.clear();
    // In connected work lines stays empty, so the list is only cleared. lstSampleTransportID_Click
    // later takes the ID back out of this shown text with reflist::cut(…, 1, 10).
    for (const std::string& line : lines)
        lstSampleTransportID.addItem(reflist::cut(line, 10, 40));
}

void frmSampleOptions::MSHFlexSampleTransport_Click()
{
    // The trimmed text of column 0 in the clicked row becomes the transport ID. The continue
    // button is enabled only once an ID is shown.
    MSHFlexSampleTransport.setCol(0);
    lblSampleTransportID.setCaption(
        base::trim(MSHFlexSampleTransport.textMatrix(MSHFlexSampleTransport.row(), 0)));
    cmdSampleTransportHALVENContinue.setEnabled(true);
}

void frmSampleOptions::lstSampleTransportID_Click()
{
    // A click that leaves no item selected (index -1) is ignored, so the caption and button keep
    // their state.
    if (lstSampleTransportID.listIndex() < 0)
        return;
    lblSampleTransportID.setCaption(base::trim(reflist::cut(lstSampleTransportID.text(), 1, 10)));
    cmdSampleTransportHALVENContinue.setEnabled(true);
}

void frmSampleOptions::cmdTransportClear_Click()
{
    lblSampleTransportID.setCaption("");
    cmdSampleTransportHALVENContinue.setEnabled(false);
}

void frmSampleOptions::cmdTransportBack_Click()
{
    frameSampleTransportID.setVisible(false);
    frameSampleTransportOption.setVisible(true);
    // HALVEN stays checked only when an ID was picked. With an empty caption all three answers can
    // end up unchecked.
    chkSampleTransportHALVEN.setValue(lblSampleTransportID.caption().empty() ? 0 : 1);
    // With no answer checked, going on shows the transport list again.
    cmdSampleTransport.setEnabled(true);
}

void frmSampleOptions::containerField(ui::ListBox& list, ui::Label& field)
{
    // Copies the list's pick into the label; "**None**" or no pick gives an empty caption.
    field.setCaption(picked(list));
}

void frmSampleOptions::txtContainerSize_Change()
{
    // A size needs a unit. A size without a unit disables the continue box. Emptying the size also
    // empties the unit and leaves the enabled state as it was. Example: typing "5" with no unit
    // disables it, and once a unit caption is set, the next change enables it.
    const bool size = !txtContainerSize.text().empty();
    if (!size)
        lblContainerSizeUnits.setCaption("");
    const bool unit = !lblContainerSizeUnits.caption().empty();
    if (size && !unit)
        chkSampleTransportContinue.setEnabled(false);
    if (size && unit)
        chkSampleTransportContinue.setEnabled(true);
}

void frmSampleOptions::cmdContainerBack_Click()
{
    frameContainer.setVisible(false);
    frameSampleTransportOption.setVisible(true);
    // Disabling continue and clearing the ID makes the question start over without a transport ID.
    cmdSampleTransportHALVENContinue.setEnabled(false);
    lblSampleTransportID.setCaption("");
}

}  // namespace rl
