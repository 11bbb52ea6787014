#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <map>

#include "base/QueryRunner.h"
#include "base/Text.h"
#include "context/AllScreens.h"
#include "support/FakeDatabase.h"
#include "support/TestProgram.h"

namespace test {

// The export screen on a fresh root, reached from the start-up screen's Set Up menu.
class ExportFixture : public ::testing::Test {
protected:
    FakeDatabase db;
    TestProgram tp{Options{.db = &db}};
    ui::User& user = tp.user;

    ExportFixture()
    {
        answer("FROM tsmorgan", {"org_id", "name"},
               {{"ABC     ", "Alpha Basin Council"}, {"lowco   ", "Lower County"}});
    }

    // Queries holding `marker` get these rows from now on; a marker given first wins over a
    // later one that the same query also holds.
    void answer(const std::string& marker, std::vector<std::string> columns,
                std::vector<base::Row> rows)
    {
        if (!m_answers.contains(marker))
            db.on(marker,
                  [this, marker](const FakeDatabase::Params&) { return m_answers[marker]; });
        m_answers[marker] = base::ResultSet{std::move(columns), std::move(rows)};
    }
    // The values bound to the last query holding `marker`.
    std::vector<std::string> paramsOf(const std::string& marker) const
    {
        for (auto it = db.calls.rbegin(); it != db.calls.rend(); ++it)
            if (it->sql.find(marker) != std::string::npos)
                return it->params;
        return {};
    }

    rl::frmLogon& logon() { return tp.program.frmLogon(); }
    rl::frmPreferencesExport& exp() { return tp.program.frmPreferencesExport(); }

    void openSetUp()
    {
        tp.program.start();
        user.click(logon().chkHalvenConnect);
        user.click(logon().cmdHalvenContinue);
        user.type(logon().txtOracleID, "ranger");
        user.type(logon().txtOraclePassWord, "pw");
        user.click(logon().cmdUIDok);
        user.openMenu(logon().mnuReferenceLists);
    }
    // The organization picked and "Next =>".
    void organization(const std::string& id)
    {
        auto& grid = exp().MSHFlexOrganization;
        for (int r = 0; r < grid.rows(); ++r)
            if (base::trim(grid.textMatrix(r, 0)) == id)
                user.pickRow(grid, r);
        user.click(exp().cmdOrganizationNext);
    }
    // On to the category page and "Continue =>" for one category.
    void category(ui::OptionButton rl::frmPreferencesExport::*option)
    {
        user.click(exp().cmdTripsExit);
        user.click(exp().*option);
        user.click(exp().cmdContinue);
    }
    std::string file(const std::string& path) { return tp.file(path); }
    static std::string golden(const std::string& name)
    {
        return readBytes(std::string(REEDLARK_SOURCE_DIR) + "/tests/golden/export/" + name);
    }
    // The names of the screen's frames a person sees, in declaration order.
    std::vector<std::string> framesSeen()
    {
        std::vector<std::string> names;
        for (ui::Control* c : exp().controls())
            if (c->kind() == ui::Kind::Frame && c->seen() && c->name() != "frameCategory")
                names.push_back(c->name());
        return names;
    }

private:
    std::map<std::string, base::ResultSet> m_answers;
};

}  // namespace test
