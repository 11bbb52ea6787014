/*
 * Exports one organization's reference lists through the export screen of a connected session and
 * checks what it offers and the text files each step writes. The fixture adds shortcuts to the
 * export form, to the test program's files and to the organization grid's first column. The first
 * test walks organization, project, lists, characteristic groups and taxa in the order the screen
 * asks for them. The second checks the order and layout of the characteristic group list. Each
 * test runs once per database engine.
 */
#include "roads/RoadFixture.h"

#include <algorithm>

#include "common/ReferenceListFormat.h"

namespace {

using Items = std::vector<std::string>;

// Connected, a person exports one organization's reference lists for stand-alone work and
// keeps the subject-taxon list.
class ExportRoad : public test::Road {
protected:
    rl::frmPreferencesExport& exp() { return program().frmPreferencesExport(); }
    std::string file(const std::string& path) { return tp->file(path); }
    // Returns the trimmed first cell of every grid row in grid order, so the comparison below
    // checks the order as well as the members.
    std::vector<std::string> organizations()
    {
        Items ids;
        const auto& grid = exp().MSHFlexOrganization;
        for (int r = 0; r < grid.rows(); ++r)
            ids.push_back(base::trim(grid.textMatrix(r, 0)));
        return ids;
    }
};

TEST_P(ExportRoad, AnOrganizationsReferenceListsAndTheSubjectTaxonList)
{
    startConnected();
    user().openMenu(logon().mnuReferenceLists);
    EXPECT_EQ(organizations(), (Items{"FENWATCH", "REEDBAY"})) << "ZZZZZZZZ is never offered";

    user().pickRow(exp().MSHFlexOrganization, rowOf(exp().MSHFlexOrganization, "REEDBAY"));
    user().click(exp().cmdOrganizationNext);
    // Only REEDBAY is picked, yet organization.txt lists every offered organization, one per
    // CRLF-ended line.
    EXPECT_EQ(file("c:\\reedlark\\import\\organization\\organization.txt"),
              "FENWATCH\r\nREEDBAY\r\n");
    // Picking RIVMON writes that project's station file and takes it out of the list, so the count
    // drops from 5 to 4.
    EXPECT_EQ(exp().lstProjects.listCount(), 5);

    user().pick(exp().lstProjects, "RIVMON  \t\tRiver Monitoring Network");
    EXPECT_EQ(file("c:\\reedlark\\import\\REEDBAY\\projects\\RIVMON.txt"),
              "RB-OUT-03      \tCreamery outfall, Sedge Creek\r\n"
              "RB-RIV-001     \tReed River at Mill Bridge\r\n"
              "RB-RIV-002     \tReed River below Abbey Weir\r\n"
              "REEDRIVER-UPPER\tReed River at Upper Ford\r\n");
    EXPECT_EQ(exp().lstProjects.listCount(), 4);
    user().click(exp().cmdTripsExit);

    user().click(exp().optSampleCollectionProcedures);
    user().click(exp().cmdContinue);
    EXPECT_FALSE(exp().frameMessage.seen()) << exp().lblMessage.caption();
    EXPECT_EQ(exp().lstCreatedFiles.listCount(), 7) << "six lists and lab.txt";
    // What a stand-alone reader cuts from the lines: the organization's projects.
    Items projects;
    // projects.txt is fixed-width; the two column ranges passed to field hold the organization and
    // the project ID. The IDs are sorted first because the file's line order is not checked.
    for (const std::string& line :
         tp->platform.files().readLines("c:\\reedlark\\import\\REEDBAY\\projects.txt")) {
        EXPECT_EQ(rl::reflist::field(line, 1, 10), "REEDBAY");
        projects.push_back(rl::reflist::field(line, 10, 20));
    }
    std::sort(projects.begin(), projects.end());
    EXPECT_EQ(projects, (Items{"BIOASSES", "ESTUARY", "GWATER", "LAKES", "RIVMON"}));
    const std::string person = file("c:\\reedlark\\import\\REEDBAY\\person.txt");
    EXPECT_NE(person.find("REEDBAY  O'Brien,Siobhan\r\n"), std::string::npos);
    EXPECT_EQ(person.find("Marsh"), std::string::npos) << "inactive people stay out";
    EXPECT_NE(file("c:\\reedlark\\import\\REEDBAY\\lab.txt")
                  .find("RBLAB    Reed Bay Authority Laboratory\r\n"),
              std::string::npos);
    EXPECT_NE(file("c:\\reedlark\\gear\\gear.txt").find("EF-BOAT       Electroshock"),
              std::string::npos);

    user().click(exp().optCharacteristicGroups);
    user().click(exp().cmdContinue);
    EXPECT_EQ(exp().lstHabitat.listCount(), 2);
    user().pick(exp().lstCharacteristicGroups, "1            FIELDWAT\tField water chemistry");
    const std::string group = file("c:\\reedlark\\import\\REEDBAY\\characteristics\\FIELDWAT.txt");
    EXPECT_TRUE(group.starts_with("FIELDWAT WT                  Temperature, water")) << group;
    // Counting '\n' gives the line count, so FIELDWAT's file holds six CRLF-ended lines.
    EXPECT_EQ(std::count(group.begin(), group.end(), '\n'), 6);
    user().pick(exp().lstHabitat, 0);
    EXPECT_TRUE(exp().frameFileCreated.seen());

    user().click(exp().optSpecies);
    user().type(exp().txtTaxa, "d'orb");
    user().click(exp().cmdTaxaNext);
    // The typed "d'orb" finds "d'Orbigny" even though the case differs, and the apostrophe does
    // not break the search.
    EXPECT_EQ(exp().MSHFlexCritters.textMatrix(0, 0), "Gammarus d'Orbigny, juvenile");
    user().pickRow(exp().MSHFlexCritters, 0);
    user().click(exp().cmdTaxaSave);
    EXPECT_EQ(file("c:\\reedlark\\species.txt"), "\"Gammarus d'Orbigny, juvenile\"\r\n");

    user().openMenu(exp().mnuExit);
    EXPECT_TRUE(logon().visible());
}

TEST_P(ExportRoad, TheGroupListIsSortedWithoutRegardToCase)
{
    startConnected();
    user().openMenu(logon().mnuReferenceLists);
    user().pickRow(exp().MSHFlexOrganization, rowOf(exp().MSHFlexOrganization, "REEDBAY"));
    user().click(exp().cmdOrganizationNext);
    user().click(exp().cmdTripsExit);
    user().click(exp().optCharacteristicGroups);
    user().click(exp().cmdContinue);

    // Each item begins with the group's internal number, so "10" comes before "2".
    // The IDs stand in one column after the numbers, whatever their digits.
    Items ids;
    for (const std::string& item : exp().lstCharacteristicGroups.items()) {
        // Skips the group number and then the spaces after it; for example "1" plus 12 spaces and
        // "10" plus 11 spaces both put the ID at index 13.
        const std::size_t id = item.find_first_not_of(' ', item.find(' '));
        EXPECT_EQ(id, 13u) << item;
        // Rebuilds each item as "number ID" from the text before the first space and the text
        // between index 13 and the tab.
        ids.push_back(base::trim(item.substr(0, item.find(' '))) + " " +
                      item.substr(id, item.find('\t') - id));
    }
    // The numbers compare as text, so 10 to 15 sort between 1 and 2; 6 and 7 do not appear in the
    // list at all.
    EXPECT_EQ(ids, (Items{"1 FIELDWAT", "10 BENMTPC", "11 FISHSTGS", "12 FISHSTI", "13 FISHIND",
                          "14 TISSUE", "15 DRAFTWAT", "2 FIELDSED", "3 LABNUT", "4 LABMET",
                          "5 HABSTD", "8 LOGGER1", "9 LOGGER2"}));
    // group.txt lists every group of the organization, habitat groups too, as the table holds
    // them.
    const std::string groups = file("c:\\reedlark\\import\\REEDBAY\\group.txt");
    // The file holds 15 lines: the 13 listed groups plus the two habitat groups.
    EXPECT_EQ(std::count(groups.begin(), groups.end(), '\n'), 15);
}

INSTANTIATE_TEST_SUITE_P(Engines, ExportRoad, ::testing::Values("sqlite", "postgres"));

}  // namespace
