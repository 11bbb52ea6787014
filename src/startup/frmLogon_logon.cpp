#include "context/Program.h"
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
    try {
        base::QueryRunner* db = program.env().queries;
        if (!db)
            throw base::DatabaseError("08001", "No database is available.");
        // Only proves that the data source opens with these credentials; nothing is kept open.
        db->testLogon(base::Connection{"halven", txtOracleID.text(), txtOraclePassWord.text()});
        ok = true;
    } catch (const std::exception&) {
        // The reason is not shown: the page says what to do.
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
