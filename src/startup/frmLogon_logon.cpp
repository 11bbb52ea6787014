#include "common/HalvenQuery.h"
#include "common/Messages.h"
#include "startup/frmLogon.h"

namespace rl {

void frmLogon::txtOracleID_Change()
{
    cmdUIDok.setVisible(!txtOracleID.text().empty() && !txtOraclePassWord.text().empty());
}

void frmLogon::txtOraclePassWord_Change()
{
    cmdUIDok.setVisible(!txtOracleID.text().empty() && !txtOraclePassWord.text().empty());
}

void frmLogon::cmdUIDok_Click()
{
    setBusy(true);
    frameOracleLogon.setVisible(false);
    bool ok = false;
    lblTryAgainReason.setCaption("");
    // Every later query connects as the user proved here, not as the boxes read at the time.
    program.work().credentials = {};
    try {
        base::QueryRunner* db = program.env().queries;
        if (!db)
            throw noDatabase();
        // Only proves that the data source opens with these credentials; nothing is kept open.
        // The one copy of the password the program keeps; every query shares it.
        const work::Credentials typed{txtOracleID.text(), base::Secret(txtOraclePassWord.text())};
        db->testLogon({kHalvenSource, typed.user, typed.password});
        program.work().credentials = typed;
        ok = true;
    } catch (const base::DatabaseError& e) {
        // A missing data source or an unreachable server is not a wrong password: the
        // driver's reason tells which. The runner has taken any secret out of it.
        lblTryAgainReason.setCaption("Reason: " + std::string(e.what()));
    }
    setBusy(false);
    mnuFiles.setEnabled(ok);
    mnuEdit.setEnabled(ok);
    mnuSetup.setEnabled(ok);
    if (!ok)
        frameTryAgain.setVisible(true);
}

void frmLogon::cmdTryAgainOK_Click()
{
    txtOracleID.setText("");
    txtOraclePassWord.setText("");
    frameTryAgain.setVisible(false);
    frameOracleLogon.setVisible(true);
    txtOracleID.setFocus();
}

}  // namespace rl
