#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/QueryRunner.h"
#include "base/Text.h"
#include "context/AllScreens.h"
#include "support/Database.h"
#include "support/FakeDatabase.h"
#include "support/TestProgram.h"

namespace test {

using Items = std::vector<std::string>;

// The sample screens as the projects screen leaves them: a batch file of an organization,
// connected to the demo HALVEN (or to one that is down), or stand-alone.
class SampleTest : public ::testing::Test {
protected:
    enum class Mode { Connected, DatabaseDown, StandAlone };

    void open(Mode mode, bool sampleActivity = true, const std::string& org = "REEDBAY",
              bool kav = false)
    {
        base::QueryRunner* db = nullptr;
        if (mode == Mode::Connected)
            db = &Database::sqliteDemo()->runner();
        if (mode == Mode::DatabaseDown) {
            down.failSelects = true;
            db = &down;
        }
        tp = std::make_unique<TestProgram>(Options{.db = db});
        rl::frmLogon& logon = program().frmLogon();
        program().work().credentials = {Database::sqliteDemo()->user(),
                                        Database::sqliteDemo()->password()};
        logon.chooseFormat(kav);
        if (mode == Mode::StandAlone) {
            logon.chkStandAlone.setValue(1);
            program().frmStandAlone().lblOrganizationSelect.setCaption(org);
            program().work().standAloneOrganization = rl::work::Organization(org);
        } else {
            logon.lblOrganizationSelect.setCaption(base::padRight(org, 8));
            program().work().organization = rl::work::Organization(base::padRight(org, 8));
            program().frmStart().lblOrganizationIdDisplay.setCaption(base::padRight(org, 8));
        }
        // What the projects screen's "Next =>" sets for the activity type and mode.
        sample().mnuSampleSpecifications.setEnabled(sampleActivity);
        sample().mnuExit.setEnabled(!sampleActivity);
        sample().lstStandSampleCollection.setVisible(mode == Mode::StandAlone);
        sample().show();
    }

    // A reference list under the working root, lines ended with CR LF.
    void writeList(const std::string& programPath, const Items& lines)
    {
        std::string bytes;
        for (const auto& l : lines)
            bytes += l + "\r\n";
        std::filesystem::create_directories(tp->path(programPath).parent_path());
        writeBytes(tp->path(programPath), bytes);
    }

    // Through "Sample Description" to a procedure, a gear and a configuration (by ID; "" skips).
    void pickConnected(const std::string& procedure, const std::string& gear = {},
                       const std::string& configuration = {})
    {
        user().openMenu(sample().mnuSampleSpecifications);
        user().pickRow(sample().MSHFlexSampleCollection,
                       rowOf(sample().MSHFlexSampleCollection, procedure));
        if (!gear.empty())
            user().pickRow(sample().MSHFlexGear, rowOf(sample().MSHFlexGear, gear));
        if (!configuration.empty())
            user().pickRow(sample().MSHFlexGearConfiguration,
                           rowOf(sample().MSHFlexGearConfiguration, configuration));
    }

    static int rowOf(const ui::FlexGrid& grid, const std::string& id)
    {
        for (int r = 0; r < grid.rows(); ++r)
            if (base::trim(grid.textMatrix(r, 0)) == id)
                return r;
        ADD_FAILURE() << id << " is not in " << grid.name();
        return 0;
    }

    static Items column(const ui::FlexGrid& grid, int col = 0)
    {
        Items v;
        for (int r = 0; r < grid.rows(); ++r)
            v.push_back(base::trim(grid.textMatrix(r, col)));
        return v;
    }

    rl::Program& program() { return tp->program; }
    ui::User& user() { return tp->user; }
    rl::frmSample& sample() { return program().frmSample(); }
    rl::frmSampleOptions& options() { return program().frmSampleOptions(); }
    rl::frmBiological& bio() { return program().frmBiological(); }
    rl::frmResult& result() { return program().frmResult(); }

    FakeDatabase down;  // fails every query when the mode is DatabaseDown
    std::unique_ptr<TestProgram> tp;
};

}  // namespace test
