#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Text.h"
#include "context/AllScreens.h"
#include "results/WriteSteps.h"
#include "support/FakeDatabase.h"
#include "support/KavRecords.h"
#include "support/TestProgram.h"
#include "work/Slices.h"

namespace test {

using Lines = std::vector<std::string>;

// The screens as the steps before an output writer leave them, filled field by field, and the
// output file the writers append to.
class RecordsTest : public ::testing::Test {
protected:
    rl::Program& program() { return tp.program; }
    rl::frmLogon& logon() { return tp.program.frmLogon(); }
    rl::frmStart& start() { return tp.program.frmStart(); }
    rl::frmActivity& activity() { return tp.program.frmActivity(); }
    rl::frmProject& project() { return tp.program.frmProject(); }
    rl::frmSample& sample() { return tp.program.frmSample(); }
    rl::frmSampleOptions& options() { return tp.program.frmSampleOptions(); }
    rl::frmBiological& gear() { return tp.program.frmBiological(); }
    rl::frmResult& result() { return tp.program.frmResult(); }
    rl::frmDataEntry& entry() { return tp.program.frmDataEntry(); }
    rl::frmLabInfo& lab() { return tp.program.frmLabInfo(); }
    rl::frmCharacteristicGroup& groups() { return tp.program.frmCharacteristicGroup(); }

    // A new batch or KAV file of this run, as the new-file step names and makes it.
    void newFile(const std::string& name, bool kav = false)
    {
        const auto made =
            tp.path(std::string("c:\\reedlark\\") + (kav ? "kav" : "batchfile")) / name;
        std::filesystem::create_directories(made.parent_path());
        if (!std::filesystem::exists(made))
            writeBytes(made, "");
        logon().chooseFormat(kav);
        logon().txtNewFile.setText(name);
        logon().lblOrganizationSelect.setCaption("REEDBAY ");
        program().work().organization = rl::work::Organization("REEDBAY ");
    }
    // What the visit screen holds beyond its labels (the location point typed and its
    // sequence), as its "Continue =>" commits them.
    std::function<void(rl::work::Visit&)> visitAsLeft;
    // What the visit's, the activity's, the new trip's and the stand-alone set-up's
    // "Continue =>" and the projects screen's "Next =>" commit of the screens as they stand.
    void commitSteps()
    {
        rl::work::Document& d = program().document();
        d.visit = start().visitValues();
        if (visitAsLeft)
            visitAsLeft(d.visit);
        d.activity = activity().activityValues();
        d.projects = project().projectValues();
        d.newTrip = program().frmNewTrip().tripValues();
        d.standAloneVisit = program().frmStandAlone().visitValues();
    }
    // The document the writers read, the steps committed.
    const rl::work::Document& committed()
    {
        commitSteps();
        return program().document();
    }

    std::string batchFile(const std::string& name)
    {
        return tp.file("c:\\reedlark\\batchfile\\" + name);
    }
    std::string kavFile(const std::string& name) { return tp.file("c:\\reedlark\\kav\\" + name); }

    // An existing trip's visit, as the visit screen leaves it.
    void existingTripVisit(const std::string& station, const std::string& visit)
    {
        start().lblTripSelect.setCaption("RB-2024-SPRING");
        // As the start-up screen's trip pick commits it.
        program().document().context.trip = "RB-2024-SPRING";
        program().document().context.tripNumber = "1001";
        start().lblStationIDSelect.setCaption(station);
        // As the visit's "Continue =>" commits it.
        program().document().context.visit = visit;
    }

    // An activity as the activity and projects screens leave it.
    void fieldActivity(const std::string& id, const std::string& category = "Routine Msr/Obs",
                       const std::string& medium = "Water")
    {
        activity().optField.setValue(true);
        describe(id, category, medium);
    }
    void sampleActivity(const std::string& id, const std::string& category = "Routine Sample",
                        const std::string& medium = "Water")
    {
        activity().optSample.setValue(true);
        describe(id, category, medium);
    }
    void describe(const std::string& id, const std::string& category, const std::string& medium)
    {
        activity().txtNewActivity.setText(id);
        activity().lblActivityCategory.setCaption(category);
        activity().lblSelectedMedium.setCaption(medium);
        activity().lblMediumDisplay.setCaption(medium);
        activity().lblActStartDate.setCaption("04-16-2024");
        activity().lblActStartTime.setCaption("0915");
        activity().lblActStartTimeZone.setCaption("EST Eastern Standard Time");
        project().lstSelectedProjects.clear();
        project().lstSelectedProjects.addItem("RIVMON  River monitoring");
        project().lblProjectID.setCaption("RIVMON");
        project().optNo.setValue(true);
    }

    // A characteristic group laid out as rows of the result grid, and picked.
    struct Row {
        std::string id, name, units, result;
    };
    void groupRows(const std::string& group, const std::vector<Row>& rows)
    {
        groups().lblCharacteristicGroup.setCaption(group);
        std::vector<std::string> ids, names, units;
        entry().MSFlexresult.setRows(0);
        for (const Row& r : rows) {
            ids.push_back(r.id);
            names.push_back(r.name);
            units.push_back(r.units);
            entry().MSFlexresult.addItem(r.id + "\t" + r.name + "\t" + r.units);
        }
        for (std::size_t i = 0; i < rows.size(); ++i)
            entry().MSFlexresult.setTextMatrix(static_cast<int>(i), 3, rows[i].result);
        groups().holdRows(ids, names, units);
        // The group as its screen's "Next =>" commits it.
        rl::work::takeGroup(program().document(), groups().groupValues());
    }

    // What the result page's and the result screen's steps commit before they write.
    void commitResults()
    {
        program().document().bioGroup = result().bioGroupValues();
        program().document().entered = entry().enteredResults();
        if (labGiven)
            program().document().entered.withLab = true;
    }

    // The laboratory step was taken for the group (result entry's "Add Lab Info =>").
    bool labGiven = false;

    FakeDatabase halven;
    TestProgram tp{Options{.db = &halven}};
};

}  // namespace test
