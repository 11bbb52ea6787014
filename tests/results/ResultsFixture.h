#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/Text.h"
#include "context/AllScreens.h"
#include "support/Database.h"
#include "support/TestProgram.h"
#include "work/Slices.h"

namespace test {

using Items = std::vector<std::string>;

struct Screens {
    bool standAlone = false;
    bool kav = false;
    bool sample = false;
    bool database = false;
};

// The result screen as the group step leaves it: an output file, an organization, and the rows
// of a characteristic group in the result grid and the limits grid.
class ResultsTest : public ::testing::Test {
protected:
    void open(Screens s = {})
    {
        tp = std::make_unique<TestProgram>(
            Options{.db = s.database ? &Database::sqliteDemo()->runner() : nullptr});
        rl::frmLogon& logon = program().frmLogon();
        logon.txtOracleID.setText(Database::sqliteDemo()->user());
        logon.txtOraclePassWord.setText(Database::sqliteDemo()->password());
        logon.chooseFormat(s.kav);
        logon.txtNewFile.setText("spring.txt");
        logon.chkStandAlone.setValue(s.standAlone ? 1 : 0);
        if (s.standAlone) {
            program().frmStandAlone().lblOrganizationSelect.setCaption("REEDBAY");
            program().work().standAloneOrganization = rl::work::Organization("REEDBAY");
        } else {
            logon.lblOrganizationSelect.setCaption("REEDBAY ");
            program().work().organization = rl::work::Organization("REEDBAY ");
        }
        (s.sample ? program().frmActivity().optSample : program().frmActivity().optField)
            .setValue(true);
        // The activity's type as its "Continue =>" commits it.
        program().document().activity.sample = s.sample;
        program().document().activity.field = !s.sample;
        std::filesystem::create_directories(tp->path(output()).parent_path());
        writeBytes(tp->path(output()), "");
    }

    // The group's rows laid out as the group step does, and the result screen shown.
    void layRows(const Items& rowIds, const std::string& group = "FIELDWAT")
    {
        rl::frmCharacteristicGroup& g = program().frmCharacteristicGroup();
        g.lblCharacteristicGroup.setCaption(group);
        std::vector<std::string> ids, names, units;
        ui::FlexGrid& results = entry().MSFlexresult;
        ui::FlexGrid& lab = program().frmLabInfo().MSFlexLab;
        for (ui::FlexGrid* grid : {&results, &lab}) {
            grid->clear();
            grid->setRows(0);
        }
        for (const std::string& id : rowIds) {
            ids.push_back(id);
            names.push_back("Name of " + id);
            units.push_back("mg/l");
            results.addItem(id + "\tName of " + id + "\tmg/l");
            lab.addItem(id + "\tName of " + id + "\tmg/l");
        }
        g.holdRows(ids, names, units);
        // The group as its screen's "Continue =>" commits it, with whether another is left.
        rl::work::takeGroup(program().document(), g.groupValues());
        g.commitGroupsLeft();
        entry().show();
        if (results.rows() > 0) {
            results.setCurrent(0, 3);
            results.setFocus();
        }
    }

    // Typed into the current result cell, then Enter.
    void enter(const std::string& text)
    {
        user().typeInto(entry().MSFlexresult, text);
        user().key(entry().MSFlexresult, ui::keys::Return, '\r');
    }

    // "Save =>", "Are You Sure?" Yes.
    void save()
    {
        user().click(entry().cmdSave);
        user().click(entry().cmdTempSave);
    }

    std::string output()
    {
        const bool kav = program().work().format.kav;
        return std::string(kav ? "c:\\reedlark\\kav\\" : "c:\\reedlark\\batchfile\\") +
               "spring.txt";
    }

    static Items column(const ui::FlexGrid& grid, int col)
    {
        Items v;
        for (int r = 0; r < grid.rows(); ++r)
            v.push_back(grid.textMatrix(r, col));
        return v;
    }

    rl::Program& program() { return tp->program; }
    ui::User& user() { return tp->user; }
    rl::frmDataEntry& entry() { return program().frmDataEntry(); }
    rl::frmLabInfo& lab() { return program().frmLabInfo(); }
    rl::frmStart& start() { return program().frmStart(); }

    std::unique_ptr<TestProgram> tp;
};

}  // namespace test
