#include "VisitFixture.h"

namespace visittest {

class LocationPoint : public VisitScreen {
protected:
    void SetUp() override
    {
        pickStation(0, 0);
        checkVisit("3");
        ASSERT_TRUE(s.frameLocation.seen());
    }
    std::vector<std::string> point() const
    {
        const rl::work::Visit v = s.visitValues();
        return {s.lblALP.caption(), v.locationTyped, s.lblAlpPoint.caption(), v.sequence};
    }
    std::string location() { return tp.program.frmStart().visitValues().locationListed; }
};

TEST_F(LocationPoint, EachTypeFillsThePointItsWay)
{
    // rows: 0 END OF PIPE 88, 1 OTHER POINT, 2 SAMPLING 3, 3 WELL HEAD 77, 4 WELL HEAD 99
    EXPECT_FALSE(s.cmdAlpNext.usable());

    user.pickRow(s.MSHFlexALP, 3);
    EXPECT_EQ(point(), (std::vector<std::string>{"WELL HEAD", "77", "W-0077", ""}));
    EXPECT_EQ(location(), "WELL HEAD           ");  // as the grid shows it
    EXPECT_EQ(db.last("tsmwell")->params, (std::vector<std::string>{"ORGA", "77"}));
    EXPECT_TRUE(s.cmdAlpNext.usable());

    user.pickRow(s.MSHFlexALP, 2);
    EXPECT_EQ(point(), (std::vector<std::string>{"SAMPLING", "3", "3", "3"}));

    user.pickRow(s.MSHFlexALP, 0);
    EXPECT_EQ(point(), (std::vector<std::string>{"END OF PIPE", "88", "P-0088", ""}));
    EXPECT_EQ(db.last("tsmpipe")->params, (std::vector<std::string>{"ORGA", "88"}));

    // A well the lookup does not find keeps its internal number, without a message.
    user.pickRow(s.MSHFlexALP, 4);
    EXPECT_EQ(point(), (std::vector<std::string>{"WELL HEAD", "99", "99", ""}));
    EXPECT_FALSE(s.frameDatabaseError.seen());

    // Another type names itself only; the point's number stays from the last pick.
    user.pickRow(s.MSHFlexALP, 2);
    user.pickRow(s.MSHFlexALP, 1);
    EXPECT_EQ(point(), (std::vector<std::string>{"OTHER POINT", "", "3", "3"}));
}

// Nothing of a point cleared is left to be written: not its sequence, not the sample's location.
TEST_F(LocationPoint, ClearEmptiesThePointItsSequenceAndTheSamplesLocation)
{
    user.pickRow(s.MSHFlexALP, 2);
    user.click(s.cmdALPSkip);
    EXPECT_EQ(point(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(location(), "");
    EXPECT_TRUE(s.frameLocation.seen());
    EXPECT_TRUE(s.cmdAlpNext.usable());
}

TEST_F(LocationPoint, NextLeadsToTheDateQuestionAndThePageStays)
{
    user.pickRow(s.MSHFlexALP, 2);
    user.click(s.cmdAlpNext);
    EXPECT_TRUE(s.frameChangeDate.seen());
    EXPECT_TRUE(s.frameLocation.seen());
    EXPECT_FALSE(s.cmdSave.usable());
}

// The next visit at the station picks its own point (or clears it): the last visit's pick
// offers no way on.
TEST_F(LocationPoint, TheNextVisitWaitsForItsOwnPoint)
{
    user.pickRow(s.MSHFlexALP, 2);
    user.click(s.cmdAlpNext);
    tp.program.announce(rl::Happening::NextVisitBegun);
    checkVisit("4");
    ASSERT_TRUE(s.frameLocation.seen());
    EXPECT_FALSE(s.cmdAlpNext.usable());
    user.pickRow(s.MSHFlexALP, 2);
    EXPECT_TRUE(s.cmdAlpNext.usable());
}

// The next visit's page and the next activity's page of the same visit show no point while
// none is picked: not the last one's type, number or sequence.
TEST_F(LocationPoint, ThePageOfTheNextVisitOrActivityShowsNoPointBeforeAPick)
{
    for (bool nextVisit : {true, false}) {
        SCOPED_TRACE(nextVisit ? "next visit" : "next activity of the visit");
        SetUp();
        user.pickRow(s.MSHFlexALP, 2);
        ASSERT_EQ(s.lblALP.caption(), "SAMPLING");
        user.click(s.cmdAlpNext);
        if (nextVisit) {
            tp.program.announce(rl::Happening::NextVisitBegun);
            checkVisit("4");
        } else {
            tp.program.open<rl::frmStart>(rl::frmStart::Page::LocationOfVisit);
        }
        ASSERT_TRUE(s.frameLocation.seen());
        EXPECT_EQ(point(), (std::vector<std::string>{"", "", "", ""}));
        EXPECT_EQ(location(), "");
    }
}

// "Clear" with nothing picked is the choice of no point: it leads on, on the first visit's
// page, the next visit's and the next activity's; nothing of a point is kept.
TEST_F(LocationPoint, ClearWithNothingPickedLeadsOnWithoutAPoint)
{
    enum class Page { FirstVisit, NextVisit, NextActivity };
    for (Page page : {Page::FirstVisit, Page::NextVisit, Page::NextActivity}) {
        SCOPED_TRACE(static_cast<int>(page));
        SetUp();
        if (page != Page::FirstVisit) {
            user.pickRow(s.MSHFlexALP, 2);
            user.click(s.cmdAlpNext);
        }
        if (page == Page::NextVisit) {
            tp.program.announce(rl::Happening::NextVisitBegun);
            checkVisit("4");
        }
        if (page == Page::NextActivity)
            tp.program.open<rl::frmStart>(rl::frmStart::Page::LocationOfVisit);
        ASSERT_TRUE(s.frameLocation.seen());
        EXPECT_FALSE(s.cmdAlpNext.usable());
        EXPECT_FALSE(s.cmdSave.usable());

        user.click(s.cmdALPSkip);
        EXPECT_EQ(point(), (std::vector<std::string>{"", "", "", ""}));
        if (page == Page::NextActivity) {
            // The visit is settled: "Continue =>" takes the activity on without a point.
            ASSERT_TRUE(s.cmdSave.usable());
            continue;
        }
        ASSERT_TRUE(s.cmdAlpNext.usable());
        user.click(s.cmdAlpNext);
        EXPECT_TRUE(s.frameChangeDate.seen());
        user.click(s.optChangeDateNo);
        EXPECT_TRUE(s.cmdSave.usable());
    }
}

TEST_F(LocationPoint, FailedLookupShowsAMessageAndKeepsTheInternalNumber)
{
    db.failOn = "FROM tsmwell";
    user.pickRow(s.MSHFlexALP, 3);
    EXPECT_TRUE(s.frameDatabaseError.seen());
    EXPECT_EQ(point(), (std::vector<std::string>{"WELL HEAD", "77", "77", ""}));
    EXPECT_TRUE(s.cmdAlpNext.usable());
}

}  // namespace visittest
