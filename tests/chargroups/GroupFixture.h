/*
 * Builds the program state a characteristic-group test starts from. open starts a TestProgram on a
 * database or stand-alone, logs on with the demo credentials, names the output file and empties
 * it. activity fills the activity screen and the document's committed activity, then opens the
 * result-type page, and toGroups presses that page's Continue. The static helpers lay out group
 * file lines at fixed columns and read list and grid contents back. Every non-static helper goes
 * through tp, so open must run first, and output() depends on the format open chose.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/QueryRunner.h"
#include "base/Text.h"
#include "context/AllScreens.h"
#include "support/Database.h"
#include "support/TestProgram.h"

namespace test {

using Items = std::vector<std::string>;

// The result-type page as the screens before it leave it: an output file, an organization,
// an activity; connected to the demo HALVEN or stand-alone with group files.
class GroupTest : public ::testing::Test {
protected:
    // The defaults describe a routine field measurement of water with no intent or community, so
    // tests set only the fields they need.
    struct Activity {
        std::string category = "Routine Msr/Obs";
        std::string type = "Field Measurement/Observation";
        std::string medium = "Water";
        std::string intent{};
        std::string community{};
    };

    void open(bool standAlone = false, const std::string& org = "REEDBAY", bool kav = false,
              base::QueryRunner* db = nullptr)
    {
        // The demo SQLite runner is used only when no runner is given and the run is connected;
        // stand-alone with no db runs without one, and a given db is used in either mode.
        if (!db && !standAlone)
            db = &Database::sqliteDemo()->runner();
        // Assigning a fresh TestProgram destroys any earlier one, so calling open again starts
        // over.
        tp = std::make_unique<TestProgram>(Options{.db = db});
        rl::frmLogon& logon = program().frmLogon();
        // Both modes log on with the demo database's user and password.
        program().work().credentials = {Database::sqliteDemo()->user(),
                                        Database::sqliteDemo()->password()};
        // The format is chosen before the last two lines because output() reads work().format.kav
        // to pick the kav or batchfile folder.
        logon.chooseFormat(kav);
        logon.txtNewFile.setText("spring.txt");
        logon.chkStandAlone.setValue(standAlone ? 1 : 0);
        // Stand-alone keeps the organization as given; connected pads it to eight characters, so
        // "REEDBAY" (seven) becomes "REEDBAY " in both the caption and the work organization.
        if (standAlone) {
            program().frmStandAlone().lblOrganizationSelect.setCaption(org);
            program().work().standAloneOrganization = rl::work::Organization(org);
        } else {
            logon.lblOrganizationSelect.setCaption(base::padRight(org, 8));
            program().work().organization = rl::work::Organization(base::padRight(org, 8));
        }
        // The output folder is created and the file emptied, so each test's file comparisons see
        // only what that test wrote.
        std::filesystem::create_directories(tp->path(output()).parent_path());
        writeBytes(tp->path(output()), "");
    }

    // The activity as the activity and projects screens describe it, on the result-type page.
    void activity(const Activity& a)
    {
        // Any type other than exactly "Sample" selects the field option, and the committed sample
        // and field flags below use the same test.
        rl::frmActivity& act = program().frmActivity();
        (a.type == "Sample" ? act.optSample : act.optField).setValue(true);
        act.lblActivityCategory.setCaption(a.category);
        act.lblActivityType.setCaption(a.type);
        act.lblMediumDisplay.setCaption(a.medium);
        act.lblIntentDisplay.setCaption(a.intent);
        act.lblCommunityView.setCaption(a.community);
        // What the activity screen's "Continue =>" commits of it.
        rl::work::Activity& committed = program().document().activity;
        committed.sample = a.type == "Sample";
        committed.field = !committed.sample;
        committed.category = a.category;
        committed.medium = committed.mediumShown = a.medium;
        // Only a biological activity keeps its intent past the projects.
        const bool biological = a.medium == "Biological";
        // With medium "Water" and intent "Tissue", all three intent flags stay false, though the
        // intent caption above still shows "Tissue".
        committed.individual = biological && a.intent == "Individual";
        committed.taxonAbundance = biological && a.intent == "Taxon Abundance";
        committed.tissue = biological && a.intent == "Tissue";
        committed.community = a.community;
        rl::frmResult& r = result();
        // A category containing "Habitat" picks the habitat result type whatever the type is; only
        // otherwise does "Sample" against anything else decide between Samples and Field.
        if (a.category.find("Habitat") != std::string::npos)
            r.chooseResultType(rl::frmResult::ResultType::Habitat);
        else
            r.chooseResultType(a.type == "Sample" ? rl::frmResult::ResultType::Samples
                                                  : rl::frmResult::ResultType::Field);
        program().open<rl::frmResult>();
    }

    // "Continue =>" of the result-type page, the activity's details written.
    void toGroups()
    {
        program().document().detailsWritten = true;
        program().open<rl::frmResult>();
        // A taxon abundance's "Continue =>" put the result types away.
        result().showResultTypes(true);
        user().click(result().cmdContinue);
    }

    // Valid only after open; with the batch format it gives c:\reedlark\batchfile\spring.txt, the
    // same name open typed into txtNewFile.
    std::string output() const
    {
        const bool kav = tp->program.work().format.kav;
        return std::string(kav ? "c:\\reedlark\\kav\\" : "c:\\reedlark\\batchfile\\") +
               "spring.txt";
    }

    // A characteristic group file line, each field at the column the export writes it.
    static std::string groupLine(const std::string& group, const std::string& row,
                                 const std::string& name, const std::string& units,
                                 const std::string& type = {}, const std::string& medium = {},
                                 const std::string& intent = {}, const std::string& community = {},
                                 const std::string& resultGroup = {})
    {
        // Columns start at 0 for the group, 9 for the row, 29 for the name, 109 for the units, 142
        // for the type after 18 blank characters, 155 for the medium, 175 for the fixed "A group",
        // 206 for the intent, 226 for the community and 256 for the unpadded result group.
        std::string l = base::padRight(group, 9) + base::padRight(row, 20) +
                        base::padRight(name, 80) + base::padRight(units, 15) +
                        base::padRight("", 18) + base::padRight(type, 13) +
                        base::padRight(medium, 20) + base::padRight("A group", 31) +
                        base::padRight(intent, 20) + base::padRight(community, 30) + resultGroup;
        return l;
    }

    // Every line, the last included, ends in CRLF, and an empty list writes an empty file; folders
    // under the organization's characteristics import folder are created as needed.
    void writeGroupFile(const std::string& org, const std::string& name, const Items& lines)
    {
        std::string bytes;
        for (const auto& l : lines)
            bytes += l + "\r\n";
        const auto path = tp->path("c:\\reedlark\\import\\" + org + "\\characteristics\\" + name);
        std::filesystem::create_directories(path.parent_path());
        writeBytes(path, bytes);
    }

    // An item's ID is its text up to the first tab; an item with no tab is kept whole, since find
    // then returns npos and substr takes everything.
    static Items ids(const ui::ListBox& list)
    {
        Items v;
        for (const auto& item : list.items())
            v.push_back(item.substr(0, item.find('\t')));
        return v;
    }
    // Reads one column of every row from 0 to rows() - 1, so any rows at the top of the grid are
    // included.
    static Items column(const ui::FlexGrid& grid, int col)
    {
        Items v;
        for (int r = 0; r < grid.rows(); ++r)
            v.push_back(grid.textMatrix(r, col));
        return v;
    }
    // IDs are trimmed before comparing, so an item "G1  " matches "G1"; the first match wins and
    // -1 means no item has the ID.
    static int indexOf(const ui::ListBox& list, const std::string& id)
    {
        const Items v = ids(list);
        for (std::size_t i = 0; i < v.size(); ++i)
            if (base::trim(v[i]) == id)
                return static_cast<int>(i);
        return -1;
    }

    rl::Program& program() { return tp->program; }
    ui::User& user() { return tp->user; }
    rl::frmResult& result() { return program().frmResult(); }
    rl::frmCharacteristicGroup& groups() { return program().frmCharacteristicGroup(); }
    rl::frmDataEntry& entry() { return program().frmDataEntry(); }

    // Picks a group of the shown list by its ID.
    void pick(const std::string& id)
    {
        // The habitat list is used whenever it is visible, otherwise the general groups list.
        ui::ListBox& list =
            groups().lstHabitat.visible() ? groups().lstHabitat : groups().lstGroups;
        user().pick(list, indexOf(list, id));
    }

    // Empty until open runs; program(), user() and output() dereference it without a check.
    std::unique_ptr<TestProgram> tp;
};

}  // namespace test
