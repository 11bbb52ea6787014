/*
 * Drives the portable data-logger screen with simulated clicks and typing, then checks its widgets
 * and the batch file it writes. The fixture's SetUp opens the program, chooses the portable
 * activity and group LOGGER1, and lands on the portable screen. Table-driven tests call SetUp
 * again for each case so that every case starts afresh. The helpers fill in the line count, labels
 * and values, and batch() reads the output file back so it can be compared with the group line
 * plus the expected block. Fault tests swap the platform device for a FaultyDevice around a single
 * click and then restore the system device.
 */
#include "chargroups/GroupFixture.h"
#include "support/FaultyDevice.h"

namespace test {
namespace {

// A portable data-logger activity at its group: the portable screen shown with the row IDs of
// LOGGER1, the group line in the batch file.
class PortableTest : public GroupTest {
protected:
    void SetUp() override
    {
        open();
        activity({"Portable Data Logger", "Field Measurement/Observation", "Water"});
        toGroups();
        pick("LOGGER1");
        user().click(groups().cmdNext);
        // Every test body relies on this, because every helper below acts on the portable form.
        ASSERT_TRUE(portable().visible());
    }

    rl::frmPortableDataLogger& portable() { return program().frmPortableDataLogger(); }
    // Returns the whole output file as text, so comparisons include the \r\n line endings.
    std::string batch() { return tp->file(output()); }

    // Retyping replaces any earlier count, so calling this again re-sizes the grids, and Continue
    // applies the new count.
    void count(const std::string& typed)
    {
        user().retype(portable().txtLines, typed);
        user().click(portable().cmdContinue);
    }

    // Labels typed line by line, each left with Enter.
    void labels(const Items& texts)
    {
        ui::FlexGrid& g = portable().MSHFlexLabels;
        // With no labels, no label cell is clicked, so the grid keeps whatever selection it had.
        if (texts.empty())
            return;
        // Row 0, column 1 is the first line's label, because the labels grid has no header row;
        // each Enter moves down one line.
        user().clickCell(g, 0, 1);
        for (const auto& t : texts)
            user().typeInto(g, t + "\r");
    }

    // On to the results page and the values typed from the first cell, Enter after each.
    void values(const Items& texts)
    {
        // The results grid has a header row and four value columns per line, and Enter moves
        // across a line and then on to the next one.
        user().click(portable().cmdLinesContinue);
        for (const auto& t : texts)
            user().typeInto(portable().MSHFlexResults, t + "\r");
    }

    // The file already holds this line before any block is saved, so every expected file starts
    // with it.
    static constexpr const char* kGroupLine = "Char Group ID,LOGGER1,\r\n";
    // This header heads each block, with one column for each of the four values on a Result line.
    static constexpr const char* kRowIds = "Row ID,LWT,LDO,LPH,LSC,\r\n";
};

TEST_F(PortableTest, SaveAppendsThePortableBlockAfterTheGroupLine)
{
    struct Case {
        const char* what;
        const char* count;
        Items labels, values;
        int saves;
        std::string block;
    };
    const std::string two = std::string("Data Line Count,2,\r\n") + kRowIds +
                            "Result,1,upstream,11.8,9.6,,312,\r\nResult,2,,12.0,,,,\r\n";
    for (const Case& c :
         {Case{"no lines", "0", {}, {}, 1, std::string("Data Line Count,0,\r\n") + kRowIds},
          Case{"two lines, blanks round the count",
               " 2 ",
               {"upstream"},
               {"11.8", "9.6", "", "312", "12.0"},
               1,
               two},
          // Saved, the block is in the file once: no second "Save", and what is typed over its
          // values after it changes nothing the file does not hold.
          Case{"saved, then typed over",
               "2",
               {"upstream"},
               {"11.8", "9.6", "", "312", "12.0"},
               1,
               two}}) {
        SCOPED_TRACE(c.what);
        // This reruns the fixture setup, so each case starts from a freshly opened program and an
        // untouched batch file.
        SetUp();
        count(c.count);
        labels(c.labels);
        values(c.values);
        for (int i = 0; i < c.saves; ++i)
            user().click(portable().cmdSave);
        EXPECT_FALSE(portable().cmdSave.usable()) << "the same block is not saved again";
        ui::FlexGrid& g = portable().MSHFlexResults;
        // The last column is read before the edit attempt so the comparison below can show the
        // typed "7" was not kept.
        const std::vector<std::string> shown = column(g, g.cols() - 1);
        if (g.rows() > 1) {
            user().clickCell(g, 1, g.cols() - 1);
            user().typeInto(g, "7");
            user().key(g, ui::keys::Delete);
        }
        EXPECT_EQ(column(g, g.cols() - 1), shown) << "the saved values stay as written";
        EXPECT_EQ(batch(), kGroupLine + c.block);
        EXPECT_TRUE(portable().frameEnterMoreData.seen());
        EXPECT_TRUE(portable().frameResults.seen()) << "the lines stay for another look";
        // The saved block cannot be changed from its labels page: the question leads on.
        EXPECT_FALSE(portable().cmdBack.enabled());
    }
}

TEST_F(PortableTest, NoEndsTheFileOnceAndReturnsToTheStartScreen)
{
    // A count of 0 gives a block with only its count and Row ID lines, so no labels or values are
    // needed before saving.
    count("0");
    user().click(portable().cmdLinesContinue);
    user().click(portable().cmdSave);
    user().click(portable().chkDataYes);
    user().click(portable().cmdMoreData);
    EXPECT_TRUE(portable().frameMoreData.seen());
    EXPECT_FALSE(portable().cmdMoreData.usable()) << "a used \"Confirm =>\" is not offered again";
    EXPECT_FALSE(portable().cmdSave.usable());
    // Switching the answer to No clears Yes and re-enables Confirm, which had been used up by the
    // Yes.
    user().click(portable().chkDataNo);
    EXPECT_EQ(portable().chkDataYes.value(), 0);
    EXPECT_TRUE(portable().cmdMoreData.enabled());
    user().click(portable().cmdMoreData);

    // END is written once, after the saved block, when No is confirmed.
    EXPECT_EQ(batch(), kGroupLine + std::string("Data Line Count,0,\r\n") + kRowIds + "END\r\n");
    EXPECT_FALSE(portable().visible());
    EXPECT_TRUE(program().frmLogon().visible());
    // After the file is ended, Save and Back are enabled again for the first block of the next
    // file.
    EXPECT_TRUE(portable().cmdSave.enabled());
    EXPECT_TRUE(portable().cmdBack.enabled()) << "the next file's block can go back";
}

TEST_F(PortableTest, AnEndThatCannotBeWrittenKeepsTheQuestionAndTheScreens)
{
    // The two faults are a deleted output file and a device whose write step fails.
    for (bool gone : {true, false}) {
        SCOPED_TRACE(gone ? "file removed" : "disk full");
        SetUp();
        count("0");
        user().click(portable().cmdLinesContinue);
        user().click(portable().cmdSave);
        user().click(portable().chkDataNo);
        // The file is captured before the fault, so the disk-full case can show it was left
        // unchanged.
        const std::string before = batch();
        FaultyDevice disk;
        if (gone)
            std::filesystem::remove(tp->path(output()));
        else
            disk.failing = FaultyDevice::Step::Write;
        // The faulty device is in place only for the Confirm click and is restored straight after
        // it.
        tp->platform.setDevice(disk);
        user().click(portable().cmdMoreData);
        tp->platform.setDevice(platform::Device::system());

        EXPECT_EQ(std::filesystem::exists(tp->path(output())), !gone) << "no file of only END";
        if (!gone) {
            EXPECT_EQ(batch(), before);
        }
        EXPECT_TRUE(portable().frameMessage.seen());
        EXPECT_TRUE(portable().visible());
        EXPECT_TRUE(portable().frameEnterMoreData.seen());
        // No stays checked and the question stays shown, so the user can confirm again once the
        // disk is fixed.
        EXPECT_EQ(portable().chkDataNo.value(), 1);
        EXPECT_FALSE(program().frmLogon().visible());
    }
}

TEST_F(PortableTest, ANewCountKeepsTheLabelsAndValuesOfTheLinesThatRemain)
{
    count("3");
    labels({"a", "b", "c"});
    values({"1", "2", "3", "4", "5"});
    // Back goes from the results page to the line count, and labels and values typed so far are
    // kept.
    user().click(portable().cmdBack);
    count("2");
    EXPECT_EQ(column(portable().MSHFlexLabels, 1), (Items{"a", "b"}));
    count("4");
    EXPECT_EQ(column(portable().MSHFlexLabels, 1), (Items{"a", "b", "", ""}));
    // Column 0 of the results grid numbers the lines under a blank header, and column 1 mirrors
    // the labels.
    EXPECT_EQ(column(portable().MSHFlexResults, 0), (Items{"", "1", "2", "3", "4"}));
    EXPECT_EQ(column(portable().MSHFlexResults, 1), (Items{"", "a", "b", "", ""}));
    EXPECT_EQ(portable().MSHFlexResults.textMatrix(2, 2), "5") << "Enter went on to line 2";
}

TEST_F(PortableTest, ACountThatIsNoNumberOfLinesIsRefused)
{
    struct Case {
        const char* typed;
        int labelRows;  // -1: refused
    };
    for (const Case& c : {Case{"abc", -1}, Case{"-1", -1}, Case{"10001", -1}, Case{"1e3", -1},
                          Case{"2.6", 3}, Case{"10000", 10000}}) {
        SCOPED_TRACE(c.typed);
        SetUp();
        // A prior count of 1 gives one label row, so a refused count can be seen to leave that row
        // count unchanged.
        count("1");
        count(c.typed);
        EXPECT_EQ(portable().frameMessage.seen(), c.labelRows < 0);
        EXPECT_EQ(portable().MSHFlexLabels.rows(), c.labelRows < 0 ? 1 : c.labelRows);
    }
}

TEST_F(PortableTest, NoCellEverHoldsALineBreak)
{
    count("1");
    // The helpers add "\r" as Enter, but "\n" inside the text is typed as a character and must be
    // dropped from the cell.
    labels({"a\nb"});
    values({"1\n2"});
    EXPECT_EQ(portable().MSHFlexLabels.textMatrix(0, 1), "ab");
    EXPECT_EQ(portable().MSHFlexResults.textMatrix(1, 2), "12");
}

TEST_F(PortableTest, KavWorkWritesNoPortableLines)
{
    // With this format chosen, Save leaves spring.txt byte-for-byte unchanged and shows a message
    // instead of the more-data question.
    program().frmLogon().chooseFormat(true);
    const std::string before = tp->file("c:\\reedlark\\batchfile\\spring.txt");
    count("0");
    user().click(portable().cmdLinesContinue);
    user().click(portable().cmdSave);
    EXPECT_EQ(tp->file("c:\\reedlark\\batchfile\\spring.txt"), before);
    EXPECT_TRUE(portable().frameMessage.seen());
    EXPECT_FALSE(portable().frameEnterMoreData.visible());
}

TEST_F(PortableTest, TheAnswersForTheSameContextHangTogether)
{
    rl::frmPortableDataLogger& p = portable();
    // The options stand under the question that offers them.
    p.frameEnterMoreData.setVisible(true);
    p.frameMoreData.setVisible(true);
    EXPECT_FALSE(p.chkVisitYes.enabled());
    // Checking station Yes enables visit Yes, and unchecking station Yes clears visit Yes and
    // disables it again.
    user().click(p.chkStationYes);
    user().click(p.chkVisitYes);
    user().click(p.chkStationYes);
    EXPECT_EQ(p.chkVisitYes.value(), 0);
    EXPECT_FALSE(p.chkVisitYes.enabled());

    // Unchecking "No" closes the options, unchecking "Yes" the way on.
    user().click(p.chkDataNo);
    // Two clicks check and then uncheck the box, so the second click tests the uncheck path.
    user().click(p.chkDataNo);
    EXPECT_FALSE(p.frameMoreData.visible());
    EXPECT_TRUE(p.cmdMoreData.enabled());
    user().click(p.chkDataYes);
    user().click(p.chkDataYes);
    EXPECT_FALSE(p.cmdMoreData.enabled());
}

TEST_F(PortableTest, EachContinuationLeadsToItsScreenWithItsFlags)
{
    struct Case {
        const char* what;
        bool station, visit;
        int sameStation, sameVisit;
        bool onStart;  // else the activity screen
    };
    for (const Case& c :
         {Case{"new station", false, false, 0, 0, true}, Case{"new visit", true, false, 1, 0, true},
          Case{"new activity", true, true, 1, 1, false}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        rl::frmStart& start = program().frmStart();
        // What the last answers left.
        program().document().answers.sameVisit = rl::work::Answer::Yes;
        program().document().answers.sameActivity = rl::work::Answer::Yes;
        program().document().typeMarks.field = true;
        rl::frmPortableDataLogger& p = portable();
        count("1");
        user().click(p.cmdLinesContinue);
        user().click(p.cmdSave);
        user().click(p.chkDataYes);
        user().click(p.cmdMoreData);
        if (c.station)
            user().click(p.chkStationYes);
        if (c.visit)
            user().click(p.chkVisitYes);
        user().click(p.cmdMoreDataContinue);

        EXPECT_FALSE(p.visible());
        const rl::work::Answers& a = program().document().answers;
        EXPECT_EQ(a.moreData, rl::work::Answer::Yes);
        EXPECT_EQ(a.sameStation == rl::work::Answer::Yes, c.sameStation == 1);
        EXPECT_EQ(a.sameVisit == rl::work::Answer::Yes, c.sameVisit == 1);
        EXPECT_EQ(a.sameActivity, rl::work::Answer::No);
        EXPECT_EQ(start.visible(), c.onStart);
        EXPECT_EQ(program().frmActivity().visible(), !c.onStart);
        if (c.visit) {
            // The field option is checked when the visit continues, using the typeMarks.field
            // preset above.
            EXPECT_TRUE(program().frmActivity().optField.value());
        }
        // Ready for the next portable activity, the answers kept.
        EXPECT_EQ(p.txtLines.text(), "");
        EXPECT_TRUE(p.frameLines.visible());
        EXPECT_FALSE(p.frameResults.visible());
        EXPECT_TRUE(p.cmdBack.enabled()) << "the next block can go back to its labels";
        EXPECT_TRUE(p.cmdSave.enabled()) << "the next block is saved by its own Save";
        EXPECT_EQ(p.chkStationYes.value(), c.station ? 1 : 0);
        // Continuing with more data must not end the file.
        EXPECT_EQ(batch().find("END"), std::string::npos);
    }
}

}  // namespace
}  // namespace test
