/*
 * Drives the reference-list export screen through the fixture's simulated user. Each test logs on,
 * picks an organization and then a project, category or list, and checks three things: the written
 * files against golden copies, the values bound to the fake database's queries, and which frames,
 * lists and messages the screen shows. ExportTest's constructor gives canned rows to every table
 * the export reads, each keyed by a text that the query's SQL holds. Faults come from db.failOn,
 * which makes queries holding its marker fail, and from a FaultyDevice that fails at a chosen
 * step.
 */
#include "ExportFixture.h"
#include "support/FaultyDevice.h"

namespace {

using test::ExportFixture;
using Row = base::Row;
using rl::frmPreferencesExport;

// The import folder that organization-wide lists land in; tests join it with an organization
// folder or a file name to build expected paths.
constexpr const char* kImport = "c:\\reedlark\\import\\";

// A row of the group-file join with the columns a file line reads set.
Row groupRow(const char* group, base::Value rowId, const char* display, base::Value units,
             const char* org = "ABC     ")
{
    // Twenty-five columns, as many as the column names the tsrccga answer declares; each index set
    // below must be the position the export reads that value from, or FIELDWAT.txt no longer
    // matches its golden copy.
    Row r(25);
    r[7] = rowId;
    r[8] = units;
    r[10] = org;
    r[13] = group;
    r[16] = "Field Msr/Obs";
    r[17] = "Water";
    r[18] = "Field water chemistry";
    r[23] = display;
    return r;
}

class ExportTest : public ExportFixture {
protected:
    ExportTest()
    {
        // Registered before the plain "FROM tsmproj" marker because a query holding both gets the
        // first marker's rows; this filtered answer is what lstProjects shows, ABC's two projects
        // in ID order.
        answer("WHERE RTRIM(tsmproj_org_id)", {"tsmproj_org_id", "identification_cd", "name"},
               {{"ABC     ", "LAKES   ", "Lakes, all seasons"},
                {"ABC     ", "RIVMON  ", "River monitoring"}});
        // The unfiltered answer carries another organization's row and a different order, so
        // reading it in place of the filtered one would show up in the project list.
        answer("FROM tsmproj", {"tsmproj_org_id", "identification_cd", "name"},
               {{"ABC     ", "RIVMON  ", "River monitoring"},
                {"XYZ     ", "OTHER   ", "Not ours"},
                {"ABC     ", "LAKES   ", "Lakes, all seasons"}});
        // Both station codes are 15 characters wide, one full and one padded with blanks, the
        // width the project files give each code before its tab.
        answer("FROM tsmpsa", {"station_cd", "station_name"},
               {{"RB-RIV-00000001", "Upper reach"}, {"RB-2           ", "Mouth"}});
        // Short forms carry trailing blanks and "m" stands under two types; uom.txt below shows
        // each trimmed and the repeat kept.
        answer("FROM tsruom", {"uom_type", "short_form_name"},
               {{"LEN", "m  "}, {"TIME", "min"}, {"SUBST", "m"}});
        // Display names one character apart in length, so the golden choicelist.txt records how
        // each length is written.
        const std::string name59(59, 'D'), name60(60, 'E');
        // Characteristic 21 has two short names, giving its display name two rows.
        answer("tsrcpv.short_name", {"tsrchar_is_number", "display_name", "short_name"},
               {{"20", name59, "LOW"}, {"21", name60, "HIGH"}, {"21", name60, "NONE"}});
        answer("FROM tsrcpv", {"tsrchar_is_number", "display_name"},
               {{"20", name59}, {"21", name60}});
        // A 15-character gear ID and a null type name, so gear.txt shows a full-width field and a
        // Null.
        answer("FROM tsrfldgr", {"id_code", "type_name", "name", "tsrfldgr_is_number"},
               {{"NET-15CHARACTER", "Net/Non-Tow", "Kick net, 1 mm", "7"},
                {"KEMMERER", std::nullopt, "Kemmerer bottle", "12"}});
        // The XYZ row reuses the GRAB ID, so samproc.txt's golden copy records whether another
        // organization's procedure is written.
        answer("FROM tsrfldpr", {"tsrfldpr_org_id", "id_code", "name", "fld_gear_type_name"},
               {{"ABC     ", "GRAB", "Grab sample", "Water Bottle"},
                {"XYZ     ", "GRAB", "Theirs", "Water Bottle"}});
        answer("FROM tsrgrcfg", {"tsrgrcfg_org_id", "id_code", "name", "tsrfldgr_is_number"},
               {{"ABC     ", "KICK-STD", "Standard kick", "7"}});
        answer("FROM tsrsdp", {"tsrsdp_org_id", "id_code", "name"},
               {{"ABC     ", "ICE", "On ice, dark"}});
        // Padded names, an inactive "N", a lower-case "y" and another organization's person;
        // person.txt's golden copy records which the export keeps and how it trims them.
        answer("FROM tsmpersn",
               {"tsmpersn_org_id", "last_name", "first_name", "active_indicatr_cd"},
               {{"ABC     ", "Doe", "Jane", "Y"},
                {"ABC     ", "  Smith ", "Al ", "Y "},
                {"ABC     ", "Marsh", "Ed", "N"},
                {"ABC     ", "Reed", "Ann", "y"},
                {"XYZ     ", "Other", "Person", "Y"}});
        // A nine-character ID and a name starting with a blank; lab.txt is compared with its
        // golden copy.
        answer("FROM tsrlab", {"tsrlab_org_id", "id_code", "name"},
               {{"ABC     ", "RBLAB ", " Reed Lab"}, {"ABC     ", "NINECHARS", "Long ID Lab"}});
        // Must come before "FROM tsrchgrp", which this join's SQL also holds. The second row has a
        // null row_id and description, and tsrchgrp_is_number is listed twice, once from each
        // table of the join.
        answer(
            "FROM tsrchgrp, tsrhcsc",
            {"tsrchgrp_is_number", "id_code", "tsrchgrp_org_id", "tsrhcsc_org_id", "row_id",
             "tsrchgrp_is_number", "characterstc_name", "description_text"},
            {{"1234", "HABRIP", "ABC     ", "ABC     ", "CANOPY", "1234", "Canopy cover ", "Shade"},
             {"1234", "HABRIP", "ABC     ", "ABC     ", std::nullopt, "1234", "Standing water",
              std::nullopt}});
        // FIELDWAT and HABRIP belong to ABC, OTHER to XYZ; the category test expects FIELDWAT in
        // the characteristic-group list and HABRIP in the habitat list. Rows may be shorter than
        // the column list.
        answer("FROM tsrchgrp",
               {"id_code", "tsrchgrp_is_number", "tsrchgrp_org_id", "name", "fld_act_type_nm",
                "char_defined_ind", "medium_type_name", "intent_type_name", "community_name",
                "res_grp_type_nm"},
               {{"FIELDWAT", "1", "ABC     ", "Field water chemistry", "Field Msr/Obs",
                 std::nullopt, "Water", std::nullopt, std::nullopt, std::nullopt},
                {"OTHER", "5", "XYZ     ", "Not ours", "Sample", "S"},
                {"HABRIP", "1234", "ABC     ", "Riparian survey", "Field Msr/Obs", "U"}});
        // A normal row, one with a blank row ID, one of another organization, and one with a
        // 60-character display name and a null unit.
        answer("FROM tsrccga", std::vector<std::string>(25, "c"),
               {groupRow("FIELDWAT", "TEMP", "Temperature, water", "deg C"),
                groupRow("FIELDWAT", "   ", "Blank row", "m"),
                groupRow("FIELDWAT", "OTHERORG", "Another organization's", "m", "XYZ     "),
                groupRow("FIELDWAT", "DO", std::string(60, 'O').c_str(), std::nullopt)});
    }
};

// "lowco   " is matched by its trimmed ID, bound to the project query as "lowco", and given the
// folder LOWCO. lstProjects shows each project's padded ID and name parted by two tabs.
TEST_F(ExportTest, OrganizationStepWritesEveryOrganizationAndAnUpperCaseFolder)
{
    openSetUp();
    organization("lowco");
    EXPECT_EQ(file("c:\\reedlark\\import\\organization\\organization.txt"),
              golden("organization.txt"));
    EXPECT_TRUE(tp.platform.files().isDirectory("c:\\reedlark\\import\\LOWCO"));
    // Checks the folder's own name on disk, so a folder found only by a case-blind lookup would
    // not pass.
    EXPECT_EQ(tp.path("c:\\reedlark\\import\\LOWCO").filename(), "LOWCO");
    EXPECT_EQ(paramsOf("FROM tsmproj"), std::vector<std::string>{"lowco"});
    EXPECT_EQ(exp().lstProjects.items(),
              (std::vector<std::string>{"LAKES   \t\tLakes, all seasons",
                                        "RIVMON  \t\tRiver monitoring"}));
}

TEST_F(ExportTest, StationListFiles)
{
    openSetUp();
    organization("ABC");
    user.pick(exp().lstProjects, 1);
    // The station query binds the organization four times and then the project's ID; RIVMON is the
    // second entry of the ID-ordered list.
    EXPECT_EQ(paramsOf("FROM tsmpsa"),
              (std::vector<std::string>{"ABC", "ABC", "ABC", "ABC", "RIVMON"}));
    EXPECT_EQ(file("c:\\reedlark\\import\\ABC\\projects\\RIVMON.txt"), golden("RIVMON.txt"));
    // A project whose file was written leaves the list.
    EXPECT_EQ(exp().lstProjects.listCount(), 1);
}

TEST_F(ExportTest, StationFileLengthsAndAFailedQuery)
{
    openSetUp();
    organization("ABC");
    std::vector<Row> many;
    // 1500 stations answered but LAKES.txt holds 1001 line ends, so the file stops well short of
    // all the rows.
    for (int i = 0; i < 1500; ++i)
        many.push_back({"S" + std::to_string(10000 + i), "Station"});
    answer("FROM tsmpsa", {"station_cd", "station_name"}, many);
    user.pick(exp().lstProjects, 0);
    const std::string lakes = file("c:\\reedlark\\import\\ABC\\projects\\LAKES.txt");
    EXPECT_EQ(std::count(lakes.begin(), lakes.end(), '\n'), 1001);
    // Codes are padded to 15 characters before the tab, and lines end in CR LF.
    EXPECT_TRUE(lakes.starts_with("S10000         \tStation\r\n"));

    // LAKES left the list, so index 0 is now RIVMON, whose station query fails.
    answer("FROM tsmpsa", {"station_cd", "station_name"}, {});
    db.failOn = "FROM tsmpsa";
    user.pick(exp().lstProjects, 0);
    EXPECT_TRUE(exp().frameMessage.seen());
    EXPECT_NE(exp().lblMessage.caption().find("RIVMON"), std::string::npos);
    EXPECT_EQ(exp().lstProjects.listCount(), 1) << "the project stays listed";
    EXPECT_EQ(file("c:\\reedlark\\import\\ABC\\projects\\RIVMON.txt"), "") << "none existed";

    // Once the fault is cleared and the message dismissed, an empty answer leaves RIVMON.txt empty
    // and the project list empty.
    db.failOn.clear();
    user.click(exp().cmdMessageOK);
    user.pick(exp().lstProjects, 0);
    EXPECT_EQ(file("c:\\reedlark\\import\\ABC\\projects\\RIVMON.txt"), "");
    EXPECT_EQ(exp().lstProjects.listCount(), 0);
    // With no project left, leaving the page goes on to the category frame.
    user.click(exp().cmdTripsExit);
    EXPECT_TRUE(exp().frameGroup.seen());
}

// A line break inside a database value never starts a false entry of a list: it is written as a
// blank, as the batch writer writes it.
TEST_F(ExportTest, ALineBreakInADatabaseValueIsWrittenAsABlank)
{
    openSetUp();
    organization("ABC");
    // Each CR and each LF becomes one blank, so CR LF gives two blanks in "Mill  FAKE-STATION"; a
    // tab inside the name is kept.
    answer("FROM tsmpsa", {"station_cd", "station_name"},
           {{"S1", "Mill\r\nFAKE-STATION\tInjected"}, {"S2", "Weir\nlow"}, {"S3", "Pond\rside"}});
    user.pick(exp().lstProjects, 0);
    const std::string lakes = file("c:\\reedlark\\import\\ABC\\projects\\LAKES.txt");
    EXPECT_EQ(lakes,
              "S1             \tMill  FAKE-STATION\tInjected\r\nS2             \tWeir low\r\n"
              "S3             \tPond side\r\n");
}

TEST_F(ExportTest, SampleDescriptionListsMatchTheirGoldenFiles)
{
    openSetUp();
    organization("ABC");
    // What the window shows while the lists are written.
    std::vector<std::string> shown;
    // Runs at each repaint during the run, keeping the writing label's caption and whether the
    // screen was busy; the label is hidden again once the run ends.
    exp().onRepaint = [&] {
        if (exp().lblWriting.seen())
            shown.push_back(exp().lblWriting.caption() + (exp().busy() ? " (busy)" : ""));
    };
    category(&frmPreferencesExport::optSampleCollectionProcedures);
    EXPECT_NE(std::find(shown.begin(), shown.end(),
                        "Writing c:\\reedlark\\gear\\gear.txt: 3 lines (busy)"),
              shown.end());
    EXPECT_FALSE(exp().lblWriting.seen());
    for (const char* name :
         {"gear.txt", "person.txt", "projects.txt", "choicelist.txt", "lab.txt"}) {
        // gear.txt goes to its own gear folder, choicelist.txt straight into the import folder,
        // and each other list into the organization's folder.
        const std::string path =
            std::string(name) == "gear.txt"
                ? "c:\\reedlark\\gear\\gear.txt"
                : (std::string(name) == "choicelist.txt" ? std::string(kImport) + name
                                                         : std::string(kImport) + "ABC\\" + name);
        EXPECT_EQ(file(path), golden(name)) << name;
    }
    EXPECT_EQ(file("c:\\reedlark\\import\\uom.txt"), "m\r\nmin\r\nm\r\n");
    // Fixed columns traced: "ABC" plus six blanks fills columns 1 to 9, "ICE" starts at 10 and
    // with seven blanks fills to 19, the name starts at 20.
    EXPECT_EQ(file("c:\\reedlark\\import\\ABC\\transport.txt"),
              "ABC      ICE       On ice, dark\r\n");
    // Seven files in this order; neither uom.txt nor choicelist.txt is listed among them.
    EXPECT_EQ(
        exp().lstCreatedFiles.items(),
        (std::vector<std::string>{
            "c:\\reedlark\\gear\\gear.txt", "c:\\reedlark\\import\\ABC\\samproc.txt",
            "c:\\reedlark\\import\\ABC\\gearconfig.txt", "c:\\reedlark\\import\\ABC\\transport.txt",
            "c:\\reedlark\\import\\ABC\\projects.txt", "c:\\reedlark\\import\\ABC\\person.txt",
            "c:\\reedlark\\import\\ABC\\lab.txt"}));
    EXPECT_TRUE(exp().lstCreatedFiles.seen());
    EXPECT_FALSE(exp().cmdContinue.enabled());
    EXPECT_FALSE(exp().busy());
}

TEST_F(ExportTest, CharacteristicGroupListAndGroupFiles)
{
    openSetUp();
    organization("ABC");
    category(&frmPreferencesExport::optCharacteristicGroups);
    EXPECT_EQ(file("c:\\reedlark\\import\\ABC\\group.txt"), golden("group.txt"));
    // The IDs stand in one column whatever the digits of the numbers before them.
    EXPECT_EQ(exp().lstCharacteristicGroups.items(),
              std::vector<std::string>{"1            FIELDWAT\tField water chemistry"});
    EXPECT_EQ(exp().lstHabitat.items(),
              std::vector<std::string>{"1234         HABRIP\tRiparian survey"});

    // Picking FIELDWAT binds the group ID and then the organization; the written group leaves its
    // list.
    user.pick(exp().lstCharacteristicGroups, 0);
    EXPECT_EQ(paramsOf("FROM tsrccga"), (std::vector<std::string>{"FIELDWAT", "ABC"}));
    EXPECT_EQ(file("c:\\reedlark\\import\\ABC\\characteristics\\FIELDWAT.txt"),
              golden("FIELDWAT.txt"));
    EXPECT_EQ(exp().MSFlexSave.rows(), 2);
    EXPECT_EQ(exp().MSFlexSave.textMatrix(1, 2), "");
    EXPECT_EQ(exp().lblFileCreated.caption(),
              "c:\\reedlark\\import\\ABC\\characteristics\\FIELDWAT.txt");
    EXPECT_TRUE(exp().frameFileCreated.seen());
    EXPECT_EQ(exp().lstCharacteristicGroups.listCount(), 0);

    user.pick(exp().lstHabitat, 0);
    // Habitat characteristics are fetched by the group's number alone, 1234, not by its ID or
    // organization.
    EXPECT_EQ(paramsOf("FROM tsrchgrp, tsrhcsc"), std::vector<std::string>{"1234"});
    EXPECT_EQ(file("c:\\reedlark\\import\\ABC\\characteristics\\HABRIP.txt"), golden("HABRIP.txt"));
    EXPECT_EQ(exp().lstHabitat.listCount(), 0);
}

TEST_F(ExportTest, FramesAfterEachStep)
{
    openSetUp();
    using Frames = std::vector<std::string>;
    EXPECT_EQ(exp().caption(), "Reference Lists Export");
    // framesSeen() leaves frameCategory out, so only the organization frame counts at first.
    EXPECT_EQ(framesSeen(), Frames{"frameSelectOrganization"});
    organization("ABC");
    EXPECT_EQ(framesSeen(), (Frames{"frameSelectOrganization", "frameTrips"}));
    // Next is disabled once the organization step has run.
    EXPECT_FALSE(exp().cmdOrganizationNext.enabled());
    user.click(exp().cmdTripsExit);
    EXPECT_EQ(framesSeen(), (Frames{"frameSelectOrganization", "frameGroup"}));
    user.click(exp().optCharacteristicGroups);
    EXPECT_EQ(exp().lblSelectedCategory.caption(), "Characteristic Groups");
    user.click(exp().cmdContinue);
    EXPECT_EQ(framesSeen(), (Frames{"frameSelectOrganization", "frameGroup",
                                    "frameCharacteristicGroup", "frameHabitat"}));
    user.pick(exp().lstCharacteristicGroups, 0);
    EXPECT_EQ(framesSeen(),
              (Frames{"frameSelectOrganization", "frameGroup", "frameCharacteristicGroup",
                      "frameHabitat", "frameFileCreated", "frameDisplay"}));
    // Choosing another category hides the group pages the previous one opened.
    user.click(exp().optSampleCollectionProcedures);
    EXPECT_EQ(framesSeen(), (Frames{"frameSelectOrganization", "frameGroup"}));
    EXPECT_FALSE(exp().lblCreatedFiles.seen());
    // Picking another organization row folds the screen back to its first frame.
    user.pickRow(exp().MSHFlexOrganization, 1);
    EXPECT_EQ(framesSeen(), Frames{"frameSelectOrganization"});
    for (const char* never : {"lstOrganization", "lstOrganizationRestore", "frameDataLogger"})
        EXPECT_FALSE(exp().find(never)->seen()) << never;

    // Exit hides the export screen and shows the start-up screen again.
    user.openMenu(exp().mnuExit);
    EXPECT_FALSE(exp().visible());
    EXPECT_TRUE(logon().visible());
}

TEST_F(ExportTest, AQueryFailingMidRunIsToldAndKeepsTheOldFileWhole)
{
    openSetUp();
    organization("ABC");
    const auto person = tp.path("c:\\reedlark\\import\\ABC\\person.txt");
    // An old person.txt is put in place first, so the failed query can be shown to leave it byte
    // for byte.
    test::writeBytes(person, "ABC      Old,List\r\n");
    db.failOn = "FROM tsmpersn";
    category(&frmPreferencesExport::optSampleCollectionProcedures);
    EXPECT_TRUE(exp().frameMessage.seen());
    EXPECT_NE(exp().lblMessage.caption().find("person.txt"), std::string::npos);
    EXPECT_EQ(test::readBytes(person), "ABC      Old,List\r\n");
    // person.txt's query failed, so it is missing from the created files while the others were
    // written.
    EXPECT_EQ(exp().lstCreatedFiles.listCount(), 6) << "five lists and lab.txt";
    EXPECT_NE(file("c:\\reedlark\\import\\ABC\\lab.txt"), "") << "the run goes on";

    // A list the run cannot do without stops it, with a message; nothing ends the program.
    user.click(exp().cmdMessageOK);
    // samproc's query fails now; choosing another category and back lets Continue run the category
    // again.
    db.failOn = "FROM tsrfldpr";
    user.click(exp().optCharacteristicGroups);
    user.click(exp().optSampleCollectionProcedures);
    user.click(exp().cmdContinue);
    EXPECT_TRUE(exp().frameMessage.seen());
    EXPECT_FALSE(tp.program.ended());
    EXPECT_FALSE(exp().busy());
    // samproc.txt still holds what the first run wrote.
    EXPECT_EQ(file("c:\\reedlark\\import\\ABC\\samproc.txt"), golden("samproc.txt"));
}

// The step itself waits for its lists to reach the disk, and tells when they did not.
TEST_F(ExportTest, AStepTellsOfListsThatDidNotReachTheDisk)
{
    openSetUp();
    test::FaultyDevice disk;
    // Files the program writes now go through `disk`, which fails at the flush step.
    tp.platform.setDevice(disk);
    disk.failing = test::FaultyDevice::Step::Flush;
    organization("ABC");
    // The file's content is there, yet the step reports that it failed to reach the disk.
    EXPECT_NE(file("c:\\reedlark\\import\\organization\\organization.txt"), "");
    EXPECT_TRUE(exp().frameMessage.seen());
    EXPECT_NE(exp().lblMessage.caption().find(
                  "(Cannot write c:\\reedlark\\import\\organization\\organization.txt: "
                  "Input/output error)"),
              std::string::npos)
        << exp().lblMessage.caption();
    user.click(exp().cmdMessageOK);
    // The fault is cleared before Exit, which then returns to the start-up screen.
    disk.failing = test::FaultyDevice::Step::None;
    user.openMenu(exp().mnuExit);
    EXPECT_TRUE(logon().visible());
}

TEST_F(ExportTest, AnOrganizationIdThatIsNoPlainNameWritesNoFile)
{
    // Replaces the fixture's organizations before the screen opens, so the grid holds only this
    // row.
    answer("FROM tsmorgan", {"org_id", "name"}, {{"../AB   ", "Climbing out"}});
    openSetUp();
    // organization() matches the trimmed grid text, so "../AB   " is picked as "../AB".
    organization("../AB");
    EXPECT_TRUE(exp().frameMessage.seen());
    EXPECT_NE(exp().lblMessage.caption().find("\"../AB\""), std::string::npos);
    EXPECT_FALSE(
        tp.platform.files().exists("c:\\reedlark\\import\\organization\\organization.txt"));
    EXPECT_FALSE(exp().frameTrips.seen());
}

}  // namespace
