/*
 * Follows the answers given after "Enter More Results?" Yes through "Next =>" to the screen they
 * lead to, in connected and stand-alone modes. The Route fixture's next() opens the screens, lets
 * a case add earlier state, keeps one group in the list, saves two rows, then clicks the answers
 * and Next. shown() then names the visible forms. Stand-alone routes also write a group file so
 * that the same activity stays possible. The tests check which screen shows, the document's
 * answers, and what each next screen has cleared or kept.
 */
#include "ResultsFixture.h"

namespace test {
namespace {

using E = rl::frmDataEntry;
using Answers = std::vector<ui::CheckBox E::*>;

class Route : public ResultsTest {
protected:
    // Results saved, "Enter More Results?" Yes, the answers, "Next =>"; `earlier` stands for
    // what earlier steps left on the screens.
    void next(Screens s, const Answers& answers, const std::function<void()>& earlier = {})
    {
        open(s);
        // The earlier state is placed before the save, so the route finds it as if earlier steps
        // had left it.
        if (earlier)
            earlier();
        // One group left in the list keeps Same Activity Yes available.
        program().frmCharacteristicGroup().lstGroups.addItem("FIELDSED\t\tSediment");
        if (s.standAlone)
            anotherGroupFile();
        layRows({"WT", "DO"});
        // A visit number is set so that its emptying on a new visit can be seen.
        start().txtVisitNumber.setText("3");
        save();
        user().click(entry().cmdEnterMoreDataYes);
        for (auto answer : answers)
            user().click(entry().*answer);
        user().click(entry().cmdNext);
    }

    // Stand-alone: a group file of the organization fits the water measurement, so "Same
    // Activity?" Yes is offered.
    void anotherGroupFile()
    {
        const std::string folder = "c:\\reedlark\\import\\REEDBAY\\characteristics";
        std::filesystem::create_directories(tp->path(folder));
        // A 160-character fixed-width line with the group ID at offset 9, the category at 142 and
        // the medium at 155, the rest padded with spaces.
        std::string line(160, ' ');
        line.replace(9, 4, "TURB");
        line.replace(142, 13, "Field Msr/Obs");
        line.replace(155, 5, "Water");
        writeBytes(tp->path(folder + "\\FIELDTUR.txt"), line + "\r\n");
        // The water measurement as the activity screen commits it.
        rl::work::Activity& activity = program().document().activity;
        // The activity's category and medium are set so that the file above fits it.
        activity.category = "Routine Msr/Obs";
        activity.medium = "Water";
    }

    // The one screen shown after the route.
    std::string shown()
    {
        std::string names;
        for (ui::Form* f : program().loadedForms())
            if (f->visible())
                names += (names.empty() ? "" : " ") + f->name();
        return names;
    }
};

TEST_F(Route, ConnectedAnswersLeadToTheirScreens)
{
    struct Case {
        const char* name;
        bool kav;
        Answers answers;
        const char* screen;
        int station, visit, activity;
    };
    // In the KAV cases the visit counts as the same without a visit answer.
    const Case cases[] = {
        {"new station", false, {&E::chkSameStationNo}, "frmStart", 0, 0, 0},
        {"batch new visit",
         false,
         {&E::chkSameStationYes, &E::chkSameVisitNo},
         "frmStart",
         1,
         0,
         0},
        {"batch new activity",
         false,
         {&E::chkSameStationYes, &E::chkSameVisitYes, &E::chkSameActivityNo},
         "frmActivity",
         1,
         1,
         0},
        {"batch same activity",
         false,
         {&E::chkSameStationYes, &E::chkSameVisitYes, &E::chkSameActivityYes},
         "frmCharacteristicGroup",
         1,
         1,
         1},
        {"KAV new activity",
         true,
         {&E::chkSameStationYes, &E::chkSameActivityNo},
         "frmActivity",
         1,
         1,
         0},
        {"KAV same activity",
         true,
         {&E::chkSameStationYes, &E::chkSameActivityYes},
         "frmCharacteristicGroup",
         1,
         1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        next({.kav = c.kav}, c.answers);
        EXPECT_EQ(shown(), c.screen);
        // What the next block leaves out: 1 where the answer is Yes.
        const rl::work::Answers& a = program().document().answers;
        EXPECT_EQ(a.sameStation == rl::work::Answer::Yes, c.station == 1);
        EXPECT_EQ(a.sameVisit == rl::work::Answer::Yes, c.visit == 1);
        EXPECT_EQ(a.sameActivity == rl::work::Answer::Yes, c.activity == 1);
        EXPECT_EQ(a.moreData, rl::work::Answer::Yes);
    }
}

TEST_F(Route, ANewVisitOrStationEmptiesTheVisitNumber)
{
    // Each call to next reopens the screens, so the three routes are independent.
    next({}, {&E::chkSameStationYes, &E::chkSameVisitNo});
    EXPECT_EQ(start().txtVisitNumber.text(), "");
    EXPECT_TRUE(start().txtVisitNumber.visible());
    next({.kav = true}, {&E::chkSameStationYes, &E::chkSameActivityNo});
    EXPECT_TRUE(start().cmdKavNext.visible());
    // KAV shows its own Next and hides the visit number box.
    EXPECT_FALSE(start().txtVisitNumber.visible());
    next({}, {&E::chkSameStationNo});
    EXPECT_TRUE(start().MSHFlexStation.visible());
    // A new station shows the station grid with no station selected.
    EXPECT_EQ(start().lblStationIDSelect.caption(), "");
}

// "Same Station?" Yes chosen and chosen away again leaves no answer, and no way on: "Next =>"
// would stay (connected) or take it for a new station (stand-alone).
TEST_F(Route, NoStationAnswerOffersNoNext)
{
    for (const bool standAlone : {false, true}) {
        SCOPED_TRACE(standAlone ? "stand-alone" : "connected");
        // In both modes the continue frame must stay on screen when the station answer is taken
        // back.
        open({.standAlone = standAlone});
        program().frmCharacteristicGroup().lstGroups.addItem("FIELDSED\t\tSediment");
        if (standAlone)
            anotherGroupFile();
        layRows({"WT", "DO"});
        save();
        user().click(entry().cmdEnterMoreDataYes);
        user().click(entry().chkSameStationYes);
        user().click(entry().chkSameStationYes);
        EXPECT_FALSE(entry().cmdNext.usable());
        EXPECT_EQ(shown(), "frmDataEntry");
        EXPECT_TRUE(entry().frameMoreData.seen());
    }
}

TEST_F(Route, StandAloneAnswersLeadToTheSetUpActivityOrGroupScreen)
{
    struct Case {
        const char* name;
        Answers answers;
        const char* screen;
        bool discarded;
    };
    const Case cases[] = {
        {"new station", {&E::chkSameStationNo}, "frmStandAlone", false},
        {"new visit", {&E::chkSameStationYes, &E::chkSameVisitNo}, "frmStandAlone", true},
        {"new activity",
         {&E::chkSameStationYes, &E::chkSameVisitYes, &E::chkSameActivityNo},
         "frmActivity",
         false},
        {"same activity",
         {&E::chkSameStationYes, &E::chkSameVisitYes, &E::chkSameActivityYes},
         "frmCharacteristicGroup",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        next({.standAlone = true}, c.answers);
        EXPECT_EQ(shown(), c.screen);
        // A discarded result screen comes back empty at its next use.
        EXPECT_EQ(entry().MSFlexresult.textMatrix(0, 0), c.discarded ? "" : "WT");
        const rl::work::Answers& a = program().document().answers;
        EXPECT_EQ(a.moreData, rl::work::Answer::Yes);
        if (c.discarded) {
            EXPECT_NE(a.sameVisit, rl::work::Answer::Yes)
                << "the next block writes the new visit's lines";
        }
    }
}

// Each stand-alone answer opens its next step ready for the person: what belonged to the last
// station, activity or group is gone, and a new activity's ID box holds the focus.
TEST_F(Route, StandAloneAnswersOpenTheNextStepReadyToType)
{
    struct Case {
        const char* name;
        Answers answers;
        std::function<void(rl::Program&)> check;
    };
    // The station picked for the last visit, the group file picked for the last group.
    const auto earlier = [this] {
        program().frmStandAlone().lblStation.setCaption("RIVMON-01");
        rl::frmCharacteristicGroup& groups = program().frmCharacteristicGroup();
        groups.lblSelected.setCaption("field.txt");
        groups.MSFlexCharacteristics.setVisible(true);
    };
    const Case cases[] = {
        {"new station",
         {&E::chkSameStationNo},
         [](rl::Program& p) {
             rl::frmStandAlone& sa = p.frmStandAlone();
             EXPECT_TRUE(sa.frameStart.seen());
             // A new station clears the old station and hides the visit and organization controls.
             EXPECT_EQ(sa.lblStation.caption(), "");
             EXPECT_FALSE(sa.txtVisit.visible());
             EXPECT_FALSE(sa.lstOrganization.visible());
         }},
        {"new visit",
         {&E::chkSameStationYes, &E::chkSameVisitNo},
         [](rl::Program& p) {
             rl::frmStandAlone& sa = p.frmStandAlone();
             EXPECT_TRUE(sa.frameStart.seen());
             EXPECT_TRUE(sa.txtVisit.visible());
             EXPECT_TRUE(sa.lblStation.visible());
             // A new visit keeps the station and shows the visit box.
             EXPECT_EQ(sa.lblStation.caption(), "RIVMON-01");
             EXPECT_FALSE(sa.frameChangeDate.visible());
         }},
        {"new activity",
         {&E::chkSameStationYes, &E::chkSameVisitYes, &E::chkSameActivityNo},
         [](rl::Program& p) {
             rl::frmActivity& act = p.frmActivity();
             // A new activity focuses the empty ID box, with no activity type chosen.
             EXPECT_EQ(act.focused(), &act.txtNewActivity);
             EXPECT_EQ(act.txtNewActivity.text(), "");
             EXPECT_FALSE(act.optField.value() || act.optSample.value());
             EXPECT_FALSE(act.frameActivityType.visible());
             EXPECT_TRUE(p.frmSample().lstStandSampleCollection.visible());
             rl::frmStandAlone& sa = p.frmStandAlone();
             EXPECT_FALSE(sa.txtVisit.visible());
             EXPECT_TRUE(sa.lblOrganizationSelect.visible());
         }},
        {"same activity",
         {&E::chkSameStationYes, &E::chkSameVisitYes, &E::chkSameActivityYes},
         [](rl::Program& p) {
             rl::frmCharacteristicGroup& groups = p.frmCharacteristicGroup();
             // The same activity clears the group file picked before and disables the group
             // screen's Next.
             EXPECT_EQ(groups.lblSelected.caption(), "");
             EXPECT_FALSE(groups.MSFlexCharacteristics.visible());
             EXPECT_FALSE(groups.cmdNext.enabled());
             EXPECT_FALSE(groups.frameCharacteristics.visible());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        next({.standAlone = true}, c.answers, earlier);
        c.check(program());
    }
}

TEST_F(Route, MoreTaxonAbundanceGoesBackToTheGroupTypePage)
{
    open();
    rl::frmResult& result = program().frmResult();
    // The more-taxa box is ticked so that the taxon question covers the station question.
    result.chkMTPC.setValue(1);
    layRows({"BAETIS"});
    save();
    user().click(entry().cmdEnterMoreDataYes);
    EXPECT_TRUE(entry().frameTaxonAbundance.seen());
    EXPECT_FALSE(entry().chkSameStationYes.seen()) << "covered by the taxon question";
    user().click(entry().chkTaxonYes);
    user().click(entry().cmdTaxonConfirm);
    user().click(entry().cmdNext);
    // Yes to more taxa unloads the data-entry screen and returns to the result screen's biological
    // frame, with the box unticked.
    EXPECT_FALSE(program().isLoaded("frmDataEntry"));
    EXPECT_TRUE(result.visible());
    EXPECT_TRUE(result.frameBiological.visible());
    EXPECT_EQ(result.chkMTPC.value(), 0);
}

}  // namespace
}  // namespace test
