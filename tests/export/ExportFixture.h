#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/QueryRunner.h"
#include "base/Text.h"
#include "context/AllScreens.h"
#include "support/TestProgram.h"

namespace test {

// A database that answers each SELECT with the rows a test gave for the first marker found in
// its text ("FROM tsrfldgr", ...), and records what it was asked.
class ListHalven : public base::QueryRunner {
public:
    std::vector<std::pair<std::string, base::ResultSet>> answers;
    // Queries whose text holds this fail.
    std::string failOn;
    std::vector<std::string> sqls;
    std::vector<std::vector<std::string>> params;

    void answer(const std::string& marker, std::vector<std::string> columns,
                std::vector<base::Row> rows)
    {
        answers.insert(answers.begin(),
                       {marker, base::ResultSet{std::move(columns), std::move(rows)}});
    }
    void testLogon(const base::Connection&) override {}
    base::ResultSet select(const base::Connection&, const std::string& sql,
                           const std::vector<std::string>& p) override
    {
        sqls.push_back(sql);
        params.push_back(p);
        if (!failOn.empty() && sql.find(failOn) != std::string::npos)
            throw base::DatabaseError("08S01", "Communication link failure");
        for (const auto& [marker, rs] : answers)
            if (sql.find(marker) != std::string::npos)
                return rs;
        return {};
    }
    // The values bound to the last query holding `marker`.
    std::vector<std::string> paramsOf(const std::string& marker) const
    {
        for (std::size_t i = sqls.size(); i-- > 0;)
            if (sqls[i].find(marker) != std::string::npos)
                return params[i];
        return {};
    }
};

// The export screen on a fresh root, reached from the start-up screen's Set Up menu.
class ExportFixture : public ::testing::Test {
protected:
    ListHalven db;
    TestProgram tp{Options{.db = &db}};
    ui::User& user = tp.user;

    ExportFixture()
    {
        db.answer("FROM tsmorgan", {"org_id", "name"},
                  {{"ABC     ", "Alpha Basin Council"}, {"lowco   ", "Lower County"}});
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
};

}  // namespace test
