#include "chargroups/frmResult.h"

#include "common/Messages.h"
#include "common/Visibility.h"
#include "navigation/GroupRoutes.h"
#include "records/Append.h"

namespace rl {

// "Continue =>" after "Enter Other Types Of Data?": back to result entry for another activity of
// the same file, or the end of the file.
void frmResult::cmdOtherData_Click()
{
    const bool otherData = m_otherData;
    // The end line first: when it cannot be written, the question and every screen stay as
    // they are and nothing is reset.
    if (!otherData && !work::writesKav(program.work().format)) {
        try {
            records::appendEndLine(program.platform(), program.work());
        } catch (const platform::FileError& e) {
            showMessage(fileMessage(e));
            return;
        }
    }
    cmdOtherData.setEnabled(false);
    setShown({&frameMore, &frameMoreData, &frameMoreNonTaxonData}, false);
    frameSave.setVisible(true);
    if (otherData)
        forgetActivityShown();
    routes::afterOtherData(program, otherData);
    // Stand-alone work keeps the answer until it is given again.
    if (!work::standAlone(program.work()))
        m_otherData = false;
}

// Another activity of the file: the last one's type, medium, intent, community and group type
// no longer shown, no group type chosen.
void frmResult::forgetActivityShown()
{
    for (ui::Label* l : {&lblActivityType, &lblMedium})
        l->setCaption("");
    m_shown = {};
    for (ui::CheckBox* box : {&chkMTPC, &chkSTGS, &chkSTFCB, &chkSTFCP})
        box->setValue(0);
}

}  // namespace rl
