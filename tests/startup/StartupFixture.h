#pragma once

#include <gtest/gtest.h>

#include <string>

#include "StartupRows.h"
#include "base/Text.h"
#include "common/HelpAndFileInfo.h"
#include "context/AllScreens.h"
#include "support/TestProgram.h"

namespace test {

// A program on a fresh root with the fake database, driven from its first screen.
class StartupFixture : public ::testing::Test {
protected:
    StartupFixture() { answerStartupQueries(db); }

    FakeDatabase db;
    TestProgram tp{Options{.db = &db}};
    ui::User& user = tp.user;

    rl::frmLogon& logon() { return tp.program.frmLogon(); }
    rl::frmStart& start() { return tp.program.frmStart(); }
    // File Info opened, as the person reads it.
    rl::frmFileType& fileType()
    {
        rl::showFileInfo(tp.program);
        return tp.program.frmFileType();
    }

    void chooseConnected()
    {
        tp.program.start();
        user.click(logon().chkHalvenConnect);
        user.click(logon().cmdHalvenContinue);
    }

    void logOn(const std::string& id = "ranger", const std::string& password = "s3cret;pw")
    {
        user.type(logon().txtOracleID, id);
        user.type(logon().txtOraclePassWord, password);
        user.click(logon().cmdUIDok);
    }

    void startConnected()
    {
        chooseConnected();
        logOn();
    }

    // Another program (a second copy, another database) from its first screen to a logon.
    static void logOnIn(TestProgram& p, const std::string& id = "ranger",
                        const std::string& password = "s3cret;pw")
    {
        auto& f = p.program.frmLogon();
        p.program.start();
        p.user.click(f.chkHalvenConnect);
        p.user.click(f.cmdHalvenContinue);
        p.user.type(f.txtOracleID, id);
        p.user.type(f.txtOraclePassWord, password);
        p.user.click(f.cmdUIDok);
    }

    // Files > New > ... and Accept of a typed name.
    void newFile(ui::Menu& menu, const std::string& name)
    {
        user.openMenu(menu);
        user.type(logon().txtNewFile, name);
        user.click(logon().cmdAccept);
    }

    // The organization row whose ID (trimmed) is `id`.
    int orgRow(const std::string& id)
    {
        auto& grid = logon().MSHFlexOrganization;
        for (int r = 0; r < grid.rows(); ++r)
            if (base::trim(grid.textMatrix(r, 0)) == id)
                return r;
        return -1;
    }
};

}  // namespace test
