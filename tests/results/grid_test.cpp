/*
 * Tests keyboard and mouse handling of the results grid. Typed keys edit the current cell, Enter
 * moves down the result column and the edited colour follows it, the grid scrolls once rows pass
 * its height, and a click writes the open choice or the default code. Characters that would split
 * a value in the output file are refused in both the result grid and the laboratory grid, with a
 * message saying why.
 */
#include "ResultsFixture.h"
#include "results/GridCellEditor.h"

namespace test {
namespace {

using rl::GridCellEditor::kEditedColor;
using rl::GridCellEditor::kWindowColor;

TEST_F(ResultsTest, KeysChangeTheCurrentResultCellAsTyped)
{
    struct Case {
        const char* held;
        // Each key is a key code and its character; for control keys the two differ.
        std::vector<std::pair<int, char>> keys;
        const char* after;
    };
    const int back = ui::keys::Back, del = ui::keys::Delete, esc = ui::keys::Escape;
    // Digits append to what the cell holds, even to a code like ND. Delete empties the cell, Back
    // on an empty cell does nothing, and Escape and control characters leave the value unchanged.
    const Case cases[] = {
        {"", {{'1', '1'}, {'2', '2'}, {back, '\b'}, {'5', '5'}}, "15"},
        {"ND", {{'5', '5'}}, "ND5"},
        {"12.5", {{del, 0}}, ""},
        {"", {{back, '\b'}}, ""},
        {"7", {{esc, 27}}, "7"},
        {"7", {{'A', '\x01'}, {0, '\x7f'}, {'I', '\t'}}, "7"},
    };
    open();
    layRows({"WT", "DO"});
    ui::FlexGrid& grid = entry().MSFlexresult;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        grid.setTextMatrix(0, 3, c.held);
        grid.setCurrent(0, 3);
        for (auto [code, ch] : c.keys)
            user().key(grid, code, ch);
        EXPECT_EQ(grid.textMatrix(0, 3), c.after);
        // None of these keys moves the cursor off row 0.
        EXPECT_EQ(grid.row(), 0);
    }
}

// A result or limit cell takes no character that would split its value in the file; the
// person reads why, and what was typed before stays.
TEST_F(ResultsTest, AResultOrLimitCellRefusesWhatTheFileCannotCarry)
{
    struct Case {
        char typed;
        const char* after;  // "5" followed by the typed character, or "5" alone when refused
        const char* why;    // a word of the message, "" when nothing is refused
    };
    // Only comma, double quote and tilde are refused; a point, less-than sign, minus, exponent
    // letter, space and apostrophe are kept.
    const Case cases[] = {
        {',', "5", "comma"}, {'"', "5", "double quote"},
        {'~', "5", "~"},     {'.', "5.", ""},
        {'<', "5<", ""},     {'-', "5-", ""},
        {'E', "5E", ""},     {' ', "5 ", ""},
        {'\'', "5'", ""},
    };
    open({.sample = true, .database = true});
    layRows({"NO3"});
    // Clicking Lab Test loads the laboratory screen so the loop below can exercise both grids.
    user().click(entry().cmdLabTest);
    struct Grid {
        rl::Screen& screen;
        ui::FlexGrid& grid;
        int col;
        ui::Frame& message;
        ui::Label& text;
    };
    for (const Grid& g :
         {Grid{entry(), entry().MSFlexresult, 3, entry().frameMessage, entry().lblMessage},
          Grid{lab(), lab().MSFlexLab, 4, lab().frameMessage, lab().lblMessage}}) {
        g.screen.show();
        for (const Case& c : cases) {
            SCOPED_TRACE(g.grid.name() + " " + c.typed);
            // The message is hidden first, so a message left by the previous case cannot satisfy
            // this one.
            g.message.setVisible(false);
            g.grid.setTextMatrix(0, g.col, "5");
            g.grid.setCurrent(0, g.col);
            user().key(g.grid, ui::keys::codeFor(c.typed), c.typed);
            EXPECT_EQ(g.grid.textMatrix(0, g.col), c.after);
            // The message appears exactly when the character is refused.
            EXPECT_EQ(g.message.seen(), *c.why != 0);
            if (*c.why) {
                EXPECT_NE(g.text.caption().find(c.why), std::string::npos) << g.text.caption();
            }
        }
    }
}

TEST_F(ResultsTest, EnterMovesDownTheResultColumnAndTheColourFollows)
{
    open();
    layRows({"WT", "DO", "PH"});
    ui::FlexGrid& grid = entry().MSFlexresult;
    user().clickCell(grid, 0, 1);
    EXPECT_EQ(grid.col(), 3) << "only the result column takes the cursor";
    enter("12");
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.cellColor(0, 3), kWindowColor);
    EXPECT_EQ(grid.cellColor(1, 3), kEditedColor);
    enter("8.1");
    enter("7");
    // An empty Enter on the last row neither adds a row nor moves past it.
    enter("");
    EXPECT_EQ(grid.row(), 2) << "the last row stays current";
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(column(grid, 3), (Items{"12", "8.1", "7"}));
}

TEST_F(ResultsTest, TheGridScrollsOneRowOncePastItsTopPlusItsHeight)
{
    open();
    Items ids;
    for (int i = 0; i < 12; ++i)
        ids.push_back("R" + std::to_string(i));
    layRows(ids);
    ui::FlexGrid& grid = entry().MSFlexresult;
    // Top 0 and three rows high: the fourth row's bottom is the first past it.
    grid.move(0, 0, 6000, 3 * ui::FlexGrid::kDefaultRowHeight);
    std::vector<int> tops;
    for (int i = 0; i < 5; ++i) {
        user().key(grid, ui::keys::Return, '\r');
        tops.push_back(grid.topRow());
    }
    EXPECT_EQ(tops, (std::vector<int>{0, 0, 1, 2, 3}));
}

TEST_F(ResultsTest, AMousePressPutsTheChoiceOrTheDefaultCodeIntoThePressedCell)
{
    struct Case {
        int choiceOpen;
        const char* choice;
        const char* code;
        const char* after;
    };
    const Case cases[] = {
        {1, "Cloudy", "ND", "Cloudy"}, {1, "", "ND", ""}, {0, "", "ND", "ND"}, {0, "", "", "4.2"}};
    open();
    layRows({"WT", "DO"});
    ui::FlexGrid& grid = entry().MSFlexresult;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        grid.setTextMatrix(1, 3, "4.2");
        if (c.choiceOpen) {
            // The previous case may have left the frame open with Choices disabled, so Choices is
            // enabled before the click.
            entry().cmdChoices.setEnabled(true);
            user().click(entry().cmdChoices);
        } else if (entry().FrameChoice.visible()) {
            user().click(entry().cmdChoiceClose);
        }
        entry().lblChoice.setCaption(c.choice);
        entry().lblDefault.setCaption(c.code);
        user().clickCell(grid, 1, 3);
        EXPECT_EQ(grid.textMatrix(1, 3), c.after);
        // Row 0 is untouched in every case.
        EXPECT_EQ(grid.textMatrix(0, 3), "");
    }
}

TEST_F(ResultsTest, AGroupWithoutRowsTakesKeysAndAnswersWithoutFailing)
{
    open({.sample = true});
    // With zero rows, Return, a digit and both fill-all answers must run and leave fault() empty.
    layRows({});
    entry().MSFlexresult.setFocus();
    entry().MSFlexresult.userKey(ui::keys::Return, '\r');
    entry().MSFlexresult.userKey('5', '5');
    user().click(entry().chkNotDetected);
    user().click(entry().cmdDefaultAllYes);
    user().click(entry().CmdDefaultAllNo);
    EXPECT_EQ(entry().MSFlexresult.rows(), 0);
    EXPECT_EQ(entry().fault(), "");
}

}  // namespace
}  // namespace test
