/*
 * Drives the data-entry screen's choice lists in connected and stand-alone modes: opening the
 * choice frame, filling the display-name and value combos, and writing the picked value into a
 * result cell when that cell is clicked. Connected names come from the database. Stand-alone names
 * and values are read from two fixed-width files under the import folder, which are written here
 * before the rows are laid.
 */
#include <algorithm>

#include "ResultsFixture.h"

namespace test {
namespace {

TEST_F(ResultsTest, ConnectedChoicesListThePermittedValuesOfADisplayName)
{
    open({.database = true});
    layRows({"WX", "ODOR"});
    rl::frmDataEntry& e = entry();
    user().click(e.cmdChoices);
    // While the choice frame is open, Choices and Save are disabled; closing it enables both
    // again, as the end of the test checks.
    EXPECT_TRUE(e.FrameChoice.seen());
    EXPECT_FALSE(e.cmdChoices.enabled());
    EXPECT_FALSE(e.cmdSave.enabled());
    const Items names = e.cmbDisplay.items();
    ASSERT_FALSE(names.empty());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // Names are sorted and each one appears only once, even when several values share it.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Observer's odor assessment (choice list)"),
              1);

    // A name with an apostrophe still selects its own values.
    user().pick(e.cmbDisplay, "Observer's odor assessment (choice list)");
    EXPECT_EQ(e.lblDisplay.caption(), "Observer's odor assessment (choice list)");
    ASSERT_GT(e.cmbChoice.listCount(), 0);
    user().pick(e.cmbDisplay, "Weather condition (WMO code 4501) (choice list)");
    user().pick(e.cmbChoice, "Cloudy");
    EXPECT_EQ(e.lblChoice.caption(), "Cloudy");
    // With the frame open, a click on a result cell copies the current choice caption into that
    // cell.
    user().clickCell(e.MSFlexresult, 0, 3);
    EXPECT_EQ(e.MSFlexresult.textMatrix(0, 3), "Cloudy");
    // Clear empties the chosen value, so the next click writes an empty string over "Cloudy".
    user().click(e.cmdClear);
    user().clickCell(e.MSFlexresult, 0, 3);
    EXPECT_EQ(e.MSFlexresult.textMatrix(0, 3), "");

    user().click(e.cmdChoiceClose);
    EXPECT_FALSE(e.FrameChoice.visible());
    // A cell clicked now takes no choice.
    e.lblChoice.setCaption("Cloudy");
    user().clickCell(e.MSFlexresult, 0, 3);
    EXPECT_EQ(e.MSFlexresult.textMatrix(0, 3), "");
    EXPECT_TRUE(e.cmdSave.enabled());
    EXPECT_TRUE(e.cmdChoices.enabled());
}

TEST_F(ResultsTest, StandAloneChoicesComeFromTheReferenceLists)
{
    open({.standAlone = true});
    writeBytes(tp->path("c:\\reedlark\\import\\choicedisplay.txt"),
               "Ice cover (choice list)  \r\nice cover (choice list)\r\n");
    const auto line = [](const std::string& name, const std::string& value) {
        // Pads each name to 59 characters so the value starts at column 59; "Ice cover (choice
        // list)" is 23 characters, so 36 spaces follow it.
        return name + std::string(59 - name.size(), ' ') + value + "\r\n";
    };
    // The third line's name differs only in case, and the final "short" line is too short to hold
    // a value. The expectations below list only the two values written under index 0's name, with
    // "Partial ice cover, drifting" cut to its first eleven characters.
    writeBytes(tp->path("c:\\reedlark\\import\\choicelist.txt"),
               line("Ice cover (choice list)", "None") +
                   line("Ice cover (choice list)", "Partial ice cover, drifting") +
                   line("ice cover (choice list)", "Other case") + "short\r\n");
    layRows({"ICE"});
    rl::frmDataEntry& e = entry();
    user().click(e.cmdChoices);
    user().click(e.cmdChoiceClose);
    // Opening the frame a second time must not append the display names again.
    user().click(e.cmdChoices);
    // The first name keeps its trailing spaces and the lowercase name is a separate entry, yet
    // picking index 0 still lists the values written under the unpadded name.
    EXPECT_EQ(e.cmbStandDisplay.items(),
              (Items{"Ice cover (choice list)  ", "ice cover (choice list)"}));
    user().pick(e.cmbStandDisplay, 0);
    EXPECT_EQ(e.cmbStandList.items(), (Items{"None", "Partial ice"}));
    user().pick(e.cmbStandList, "None");
    user().clickCell(e.MSFlexresult, 0, 3);
    EXPECT_EQ(e.MSFlexresult.textMatrix(0, 3), "None");
}

TEST_F(ResultsTest, AMissingChoiceListIsSaidAndNothingEnds)
{
    open({.standAlone = true});
    layRows({"ICE"});
    user().click(entry().cmdChoices);
    // With no choice files written, a message is shown, the combo stays empty and the program
    // keeps running.
    EXPECT_TRUE(entry().frameMessage.seen());
    EXPECT_EQ(entry().cmbStandDisplay.listCount(), 0);
    EXPECT_FALSE(program().ended());
}

}  // namespace
}  // namespace test
