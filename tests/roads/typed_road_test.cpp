#include "RoadFixture.h"

#include "support/KavRecords.h"

namespace test {
namespace {

// What the person types reaches the file as typed, in its own place: a new visit's number, an
// activity's comment, a result value.
class TypedRoad : public ConnectedRoad {
protected:
    rl::frmDataEntry& entry() { return program().frmDataEntry(); }

    // The field measurement `id` from the activity screen to its saved results.
    void measurement(const std::string& id, const std::vector<std::string>& values)
    {
        activity(id, false, "Routine Msr/Obs");
        user().openMenu(program().frmSample().mnuExit);
        saveDetails();
        results(values);
    }

    // "Enter More Data For:" the same station, and the same visit or a new one.
    void moreData(bool sameVisit)
    {
        user().click(entry().cmdEnterMoreDataYes);
        user().click(entry().chkSameStationYes);
        user().click(sameVisit ? entry().chkSameVisitYes : entry().chkSameVisitNo);
        if (sameVisit)
            user().click(entry().chkSameActivityNo);
        user().click(entry().cmdNext);
    }

    // A portable data-logger activity with no data lines, saved, and "More Data Options"
    // answered for the same station and a new visit.
    void portableThenNewVisit(const std::string& id)
    {
        activity(id, false, "Portable Data Logger");
        user().openMenu(program().frmSample().mnuExit);
        saveDetails();
        user().click(program().frmResult().cmdContinue);
        rl::frmCharacteristicGroup& groups = program().frmCharacteristicGroup();
        for (int i = 0; i < groups.lstGroups.listCount(); ++i)
            if (groups.lstGroups.list(i).rfind("LOGGER1\t", 0) == 0)
                user().pick(groups.lstGroups, i);
        user().click(groups.cmdNext);
        rl::frmPortableDataLogger& p = program().frmPortableDataLogger();
        ASSERT_TRUE(p.visible());
        user().retype(p.txtLines, "0");
        user().click(p.cmdContinue);
        user().click(p.cmdLinesContinue);
        user().click(p.cmdSave);
        user().click(p.chkDataYes);
        user().click(p.cmdMoreData);
        user().click(p.chkStationYes);
        user().click(p.cmdMoreDataContinue);
    }

    void endFile()
    {
        user().click(entry().cmdEnterMoreDataNo);
        user().click(entry().cmdSureYes);
    }
};

// Visit 5 at the outfall, a second activity there at the sampling point, then a new visit by the
// result screen and by the portable logger: "Continue =>" waits for a checked number, and the
// new visit's block carries its own number and its own point.
TEST_P(TypedRoad, ANewVisitWaitsForItsOwnCheckedNumber)
{
    for (const bool fromPortable : {false, true}) {
        SCOPED_TRACE(fromPortable ? "portable logger" : "result screen");
        SetUp();
        visitOf("visits", "RB-OUT-03", "5");
        measurement("OUT3-F1", {"14.5"});
        moreData(true);
        rl::frmStart& s = start();
        user().pickRow(s.MSHFlexALP, 1);
        user().click(s.cmdSave);
        if (fromPortable) {
            portableThenNewVisit("OUT3-P2");
        } else {
            measurement("OUT3-F2", {"15.0"});
            moreData(false);
        }

        ASSERT_TRUE(s.visible());
        ASSERT_TRUE(s.txtVisitNumber.seen());
        EXPECT_EQ(s.txtVisitNumber.text(), "");
        EXPECT_FALSE(s.cmdSave.usable()) << "no visit number yet";
        EXPECT_EQ(s.lblVisitNumber.caption(), "");
        EXPECT_EQ(s.lblAlpPoint.caption(), "");
        EXPECT_EQ(program().frmSampleOptions().visitLocation(), "");
        EXPECT_FALSE(s.frameLocation.seen());

        user().type(s.txtVisitNumber, "6");
        EXPECT_FALSE(s.cmdSave.usable()) << "the number is checked first";
        user().click(s.cmdVisitCheck);
        ASSERT_TRUE(s.frameLocation.seen());
        EXPECT_FALSE(s.cmdSave.usable()) << "a point first";
        user().pickRow(s.MSHFlexALP, 0);
        user().click(s.cmdAlpNext);
        user().click(s.optChangeDateNo);
        user().click(s.cmdSave);
        ASSERT_TRUE(program().frmActivity().visible());
        EXPECT_EQ(program().frmActivity().lblVisit.caption(), "6");
        measurement("OUT3-F3", {"16.0"});
        endFile();
        const std::string g = fromPortable ? "roads/typed-visit-after-portable.txt"
                                           : "roads/typed-visit-new-visit.txt";
        EXPECT_EQ(batch("visits"), golden(g));
    }
}

// A comment typed before "Next =>" is the activity's own: kept through "Next =>" and written
// with its block; the next activity, by every route, starts with an empty box and its block
// has no comment line.
TEST_P(TypedRoad, AnActivitysCommentIsKeptAndIsItsOwn)
{
    struct Route {
        const char* name;
        bool sameVisit;
        const char* golden;
    };
    for (const Route& route : {Route{"new activity", true, "roads/typed-comment-new-activity.txt"},
                               Route{"new visit", false, "roads/typed-comment-new-visit.txt"}}) {
        SCOPED_TRACE(route.name);
        SetUp();
        visitOf("comments", "RB-RIV-002", "2");
        rl::frmActivity& act = program().frmActivity();
        user().type(act.txtNewActivity, "RIV2-B1");
        ASSERT_TRUE(act.txtFieldActivityComment.seen());
        user().type(act.txtFieldActivityComment, "Low flow, \"dry\" edges");
        user().click(act.optField);
        user().pick(act.lstActivityCategory, "Routine Msr/Obs");
        user().pick(act.lstMedium, "Water");
        user().click(act.cmdOK);
        // Between the quotes it is written in, a comma stays and a double quote is refused.
        EXPECT_EQ(act.txtFieldActivityComment.text(), "Low flow, dry edges");
        user().pickDate(act.calActivity, base::Date{2024, 4, 16});
        user().click(act.cmdActDateTimeNext);
        rl::frmProject& prj = program().frmProject();
        user().pick(prj.lstProjects, 0);
        user().click(prj.optNo);
        user().click(prj.cmdNext);
        user().openMenu(program().frmSample().mnuExit);
        saveDetails();
        results({"14.5"});

        moreData(route.sameVisit);
        if (!route.sameVisit) {
            user().type(start().txtVisitNumber, "3");
            user().click(start().cmdVisitCheck);
            user().click(start().optChangeDateNo);
            user().click(start().cmdSave);
        }
        ASSERT_TRUE(act.visible());
        EXPECT_EQ(act.txtFieldActivityComment.text(), "");
        measurement("RIV2-B2", {"15.0"});
        endFile();
        EXPECT_EQ(batch("comments"), golden(route.golden));
    }
}

// "1,200" typed into a result cell: the comma is refused as it is typed, with the reason, and
// the result line carries one value.
TEST_P(TypedRoad, AResultCellRefusesAComma)
{
    visitOf("values", "RB-RIV-002", "2");
    activity("RIV2-F1", false, "Routine Msr/Obs");
    user().openMenu(program().frmSample().mnuExit);
    saveDetails();
    user().click(program().frmResult().cmdContinue);
    rl::frmCharacteristicGroup& groups = program().frmCharacteristicGroup();
    for (int i = 0; i < groups.lstGroups.listCount(); ++i)
        if (groups.lstGroups.list(i).rfind("FIELDWAT\t", 0) == 0)
            user().pick(groups.lstGroups, i);
    user().click(groups.cmdNext);
    rl::frmDataEntry& e = entry();
    ui::FlexGrid& grid = e.MSFlexresult;
    const int sc = rowOf(grid, "SC");
    ASSERT_GE(sc, 0);
    user().clickCell(grid, sc, 3);
    user().typeInto(grid, "1,");
    EXPECT_TRUE(e.frameMessage.seen());
    EXPECT_NE(e.lblMessage.caption().find("comma"), std::string::npos) << e.lblMessage.caption();
    EXPECT_EQ(grid.textMatrix(sc, 3), "1");
    user().click(e.cmdMessageOK);
    user().typeInto(grid, "200");
    user().click(e.cmdSave);
    user().click(e.cmdTempSave);
    endFile();
    EXPECT_EQ(batch("values"), golden("roads/typed-result.txt"));
}

// The values typed and pasted into the real boxes of a new trip's water sample: what the
// file cannot carry is refused where it is typed, with the reason beside the box, and a paste
// holding it is refused whole; the lines carry exactly what the boxes held.
TEST_P(TypedRoad, WhatAFileCannotCarryIsRefusedWhereItIsTypedOrPasted)
{
    // Typed key by key, then pasted once more: the box keeps `kept` and shows why.
    auto typeAndPaste = [this](ui::TextBox& box, const std::string& text, const std::string& kept,
                               const std::string& why) {
        SCOPED_TRACE(box.name() + ": " + text);
        user().type(box, text);
        EXPECT_EQ(box.text(), kept);
        user().paste(box, text);
        EXPECT_EQ(box.text(), kept) << "a paste is refused whole";
        EXPECT_NE(box.refusal().find(why), std::string::npos) << box.refusal();
    };
    newFile(logon().mnuNewBatch, "typed");
    pickOrganization();
    user().click(logon().chkNewTrip);
    user().type(logon().txtTrip, "RB-2025-WINTER");
    user().click(logon().cmdTripAccept);
    rl::frmNewTrip& trip = program().frmNewTrip();
    ASSERT_TRUE(trip.visible());
    user().pick(trip.lstTripProjects, "RIVMON  \t\tRiver Monitoring Network");
    user().click(trip.cmdTripDate);
    user().click(trip.optStartDate);
    user().pickDate(trip.Calendar1, base::Date{2024, 4, 16});
    user().click(trip.cmdOption);
    typeAndPaste(trip.txtTripName, "Spring, north reach", "Spring north reach", "comma");
    typeAndPaste(trip.txtTripComments, "Lead said \"go\"", "Lead said go", "double quote");
    user().type(trip.txtTripComments, ", twice");
    user().paste(trip.txtTripOrigin,
                 "\xC5\x81"
                 "eba weir");
    EXPECT_EQ(trip.txtTripOrigin.text(), "");
    EXPECT_NE(trip.txtTripOrigin.refusal().find("Windows-1252"), std::string::npos);
    user().type(trip.txtTripOrigin, "Leba weir");
    user().click(trip.cmdTripContinue);
    user().click(trip.cmdContinue);
    newTripVisit();

    rl::frmActivity& act = program().frmActivity();
    user().type(act.txtNewActivity, "WIN-S1");
    typeAndPaste(act.txtFieldActivityComment, "Rain \"heavy\", 2 days", "Rain heavy, 2 days",
                 "double quote");
    activityToProjects("WIN-S1", true, "Routine Sample");
    rl::frmProject& prj = program().frmProject();
    typeAndPaste(prj.txtChainOfCustody, "C-7, box 2", "C-7 box 2", "comma");
    user().click(prj.cmdNext);

    surfaceDepth();
    vanDornGrab();
    user().click(program().frmSample().cmdContinue);
    rl::frmSampleOptions& o = program().frmSampleOptions();
    user().click(o.chkSampleTransportHALVEN);
    user().click(o.cmdSampleTransport);
    pick(o.MSHFlexSampleTransport, "ICE-4C");
    user().click(o.cmdSampleTransportHALVENContinue);
    user().click(o.cmdNext);
    saveDetails();
    EXPECT_EQ(batch("typed"), golden("roads/typed-refused.txt"));
}

// In a KAV file the comment is a field of each record: "~" is refused, a comma and a double
// quote stay.
TEST_P(TypedRoad, AKavFieldRefusesItsSeparatorAndKeepsCommasAndQuotes)
{
    riverKavVisit("typedkav");
    rl::frmActivity& act = program().frmActivity();
    ASSERT_TRUE(act.visible());
    user().type(act.txtNewActivity, "RIV2-F1");
    user().type(act.txtFieldActivityComment, "Rain \"heavy\", 2~3 days");
    EXPECT_EQ(act.txtFieldActivityComment.text(), "Rain \"heavy\", 23 days");
    user().paste(act.txtFieldActivityComment, " ~");
    EXPECT_NE(act.txtFieldActivityComment.refusal().find("~"), std::string::npos);
    activity("RIV2-F1", false, "Routine Msr/Obs");
    user().openMenu(program().frmSample().mnuExit);
    saveDetails();
    results({"14.5"});
    const auto records = kavRecords(tp->file("c:\\reedlark\\kav\\typedkav.txt"));
    ASSERT_FALSE(records.empty());
    for (const auto& fields : records) {
        ASSERT_GE(fields.size(), 16u);
        EXPECT_EQ(fields[15], "Rain \"heavy\", 23 days") << "field 16, the comment";
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, TypedRoad, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test
