#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>

#include "WindowChecks.h"

#include "context/AllScreens.h"
#include "gui/FormWindow.h"
#include "gui/Renderer.h"
#include "support/Database.h"
#include "support/TestProgram.h"
#include "work/Slices.h"

namespace {

// The result screen, its questions and the laboratory screen as a person meets them, drawn to
// <build>/screens/results-*.png for review. The screens before them are set as they leave them.
class ResultPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        rl::frmLogon& logon = t.program.frmLogon();
        t.program.work().credentials = {db->user(), db->password()};
        logon.chooseFormat(false);
        logon.txtNewFile.setText("pictures.txt");
        // Made when it was named, as the new-file step makes it.
        test::writeBytes(t.path("c:\\reedlark\\batchfile\\pictures.txt"), "");
        logon.lblOrganizationSelect.setCaption("REEDBAY ");
        t.program.work().organization = rl::work::Organization("REEDBAY ");
        t.program.frmActivity().optSample.setValue(true);
        rl::frmCharacteristicGroup& g = t.program.frmCharacteristicGroup();
        g.lblCharacteristicGroup.setCaption("LABNUT");
        rl::frmDataEntry& e = t.program.frmDataEntry();
        const char* rows[][3] = {{"NO3", "Nitrogen, nitrate (NO3) as N", "mg/l"},
                                 {"TP", "Phosphorus, total", "mg/l"},
                                 {"CHLA", "Chlorophyll a", "ug/l"}};
        std::vector<std::string> ids, names, units;
        for (auto& r : rows) {
            ids.push_back(r[0]);
            names.push_back(r[1]);
            units.push_back(r[2]);
        }
        g.holdRows(ids, names, units);
        rl::work::takeGroup(t.program.document(), g.groupValues());
        for (ui::FlexGrid* grid : {&e.MSFlexresult, &t.program.frmLabInfo().MSFlexLab}) {
            grid->setRows(0);
            for (auto& r : rows)
                grid->addItem(std::string(r[0]) + "\t" + r[1] + "\t" + r[2]);
            grid->setColWidth(1, 3300);
            grid->setColWidth(3, 1100);
        }
        for (auto [label, text] : {std::pair{&e.lblTripId, "RB-2024-SPRING"},
                                   {&e.lblsite, "RB-RIV-002"},
                                   {&e.lblVisitNumber, "2"},
                                   {&e.lblActivityID, "S-01"},
                                   {&e.lblDate, "04-16-2024"}})
            label->setCaption(text);
        e.show();
        e.MSFlexresult.setCurrent(0, 3);
    }

    void shoot(ui::Form& form, const char* name)
    {
        guitest::shootPage(renderer, form, "results-", name, &steady);
    }

    test::Database* db = test::Database::sqliteDemo();
    test::TestProgram t{test::Options{.db = &db->runner()}};
    gui::Renderer renderer{t.program};
    guitest::SteadyWindows steady;                   // every window keeps its first place and size
    guitest::EveryStep everyStep{renderer, steady};  // and every control seen, at every step
    ui::User& u = t.user;
};

TEST_F(ResultPictures, TheResultAndLaboratoryScreensAreDrawn)
{
    rl::frmDataEntry& e = t.program.frmDataEntry();
    u.typeInto(e.MSFlexresult, "0.42");
    u.key(e.MSFlexresult, ui::keys::Return, '\r');
    u.click(e.chkNotDetected);
    shoot(e, "1-entry-default");
    // The results stand right under the default choices, not under the room of a longer page.
    guitest::expectRightUnder(renderer, e.frameDefault, e.MSFlexresult);
    // A caption without its colon still reads with its value on one line.
    {
        gui::FormWindow* w = renderer.window(e);
        const QRect caption = w->widgetFor(e.lblVisitNumberCaption)->geometry();
        const QRect value = w->widgetFor(e.lblVisitNumber)->geometry();
        EXPECT_LT(caption.right(), value.left());
        EXPECT_TRUE(caption.top() < value.bottom() && value.top() < caption.bottom());
    }
    u.click(e.cmdChoices);
    u.pick(e.cmbDisplay, "Weather condition (WMO code 4501) (choice list)");
    shoot(e, "2-choices");
    u.click(e.cmdChoiceClose);

    u.click(e.cmdLabTest);
    rl::frmLabInfo& lab = t.program.frmLabInfo();
    u.pickRow(lab.MSHFlexLab, 0);
    u.type(lab.txtLabBatchID, "B-17");
    u.click(lab.chkLabCertifiedYes);
    u.typeInto(lab.MSFlexLab, "0.01");
    shoot(lab, "3-lab");
    u.click(lab.chkDate);
    u.click(lab.cmdDate);
    u.pickDate(lab.calActivity, base::Date{2024, 4, 18});
    u.type(lab.txtHour, "9");
    u.pick(lab.lstTimeZone, "EST Eastern Standard Time");
    shoot(lab, "4-lab-analysis");
    u.click(lab.cmdExit1);
    u.click(lab.cmdReturn);

    u.click(e.cmdSave);
    shoot(e, "5-are-you-sure");
    gui::FormWindow* w = renderer.window(e);
    // "Are You Sure?" stands beside "Save =>", not under it, so that the results under the
    // frame need no room kept for the question.
    {
        const QRect save(w->widgetFor(e.cmdSave)->mapTo(w, QPoint()),
                         w->widgetFor(e.cmdSave)->size());
        const QRect sure(w->widgetFor(e.frameConfirmSave)->mapTo(w, QPoint()),
                         w->widgetFor(e.frameConfirmSave)->size());
        EXPECT_LT(save.right(), sure.left());
        EXPECT_LT(sure.top(), save.bottom());
    }
    u.click(e.cmdTempSave);
    // The grid hidden, its panel goes with it: nothing painted there stays as an empty box.
    QApplication::processEvents();
    ASSERT_FALSE(w->widgetFor(e.MSFlexresult)->isVisible());
    EXPECT_EQ(w->surface()->panelsPainted(), w->surface()->panels());
    shoot(e, "6-more-results");
    u.click(e.cmdEnterMoreDataYes);
    u.click(e.chkSameStationYes);
    u.click(e.chkSameVisitYes);
    shoot(e, "7-more-data-for");
    guitest::expectNoBandIn(renderer, e.frameMoreData);
    // Another station: its way on stands right under the answer, where the visit's and the
    // activity's questions stood.
    u.click(e.chkSameStationNo);
    guitest::expectRightUnder(renderer, e.chkSameStationNo, e.cmdNext);
    u.click(e.cmdNext);
    EXPECT_TRUE(t.program.frmStart().visible());
}

TEST_F(ResultPictures, TheEndOfTheFileAsks)
{
    rl::frmDataEntry& e = t.program.frmDataEntry();
    u.click(e.cmdSave);
    u.click(e.cmdTempSave);
    u.click(e.cmdEnterMoreDataNo);
    shoot(e, "8-quit-file");
    u.click(e.cmdSureNo);
    u.openMenu(e.mnuQuit);
    shoot(e, "9-quit-program");
}

// The bio result group pages of a taxon-abundance activity, as a person fills them.
TEST_F(ResultPictures, TheBioResultGroupPagesAreDrawn)
{
    for (auto [path, bytes] :
         {std::pair{"c:\\reedlark\\species.txt", "Salmo trutta\r\nPerca fluviatilis\r\n"},
          {"c:\\reedlark\\physical.txt", "Fish Fork Length\r\nAge\r\nWeight\r\n"},
          {"c:\\reedlark\\batchfile\\pictures.txt", ""}}) {
        std::filesystem::create_directories(t.path(path).parent_path());
        test::writeBytes(t.path(path), bytes);
    }
    t.program.frmDataEntry().hide();
    rl::frmResult& r = t.program.frmResult();
    r.reloadSubjectTaxa();  // the screen was loaded before the list was written
    r.chooseResultType(rl::frmResult::ResultType::Biological);
    t.program.document().detailsWritten = true;  // the activity's details written
    r.show();
    u.click(r.cmdBioTaxonContinue);
    u.click(r.chkSTFCP);
    u.type(r.txtBioResultGroup, "FL-1");
    u.pick(r.cmbSubjectTaxon, "Salmo trutta");
    u.type(r.txtResultGroupDescription, "Pass 1");
    shoot(r, "bio-1-group");
    // "All fields highlighted in yellow MUST be filled in": the required ones are yellow.
    gui::FormWindow* w = renderer.window(r);
    for (const ui::Control* required :
         std::initializer_list<const ui::Control*>{&r.txtBioResultGroup, &r.cmbSubjectTaxon}) {
        EXPECT_EQ(w->widgetFor(*required)->palette().color(QPalette::Base), QColor(0xFFFF80))
            << required->name();
    }
    EXPECT_EQ(w->widgetFor(r.txtResultGroupDescription)->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::Base))
        << "a field that may stay empty is not yellow";
    u.click(r.cmdBioContinue);
    u.pick(r.lstSex, "Female");
    shoot(r, "bio-2-physical");
    u.click(r.cmdPhysicalConditionContinue);
    u.pick(r.cmbCommonClass, "Fish Fork Length");
    u.pick(r.cmdUOM, "mm");
    u.type(r.txtLowerCount, "50");
    u.type(r.txtUpperCount, "99");
    u.type(r.txtClassResultCount, "7");
    u.click(r.cmdPcountContinue);
    shoot(r, "bio-3-pcount");
    u.click(r.cmdPcountNo);
    shoot(r, "bio-4-more-taxon");
    u.click(r.cmdMoreData);
    u.click(r.cmdMoreTaxonContinue);

    u.click(r.chkSTFCB);
    u.type(r.txtBioResultGroup, "SX-1");
    u.pick(r.cmbSubjectTaxon, "Perca fluviatilis");
    u.click(r.cmdBioContinue);
    u.click(r.chkFirstPrimary);
    u.click(r.chkSecondSecondary);
    shoot(r, "bio-5-conditions");
    u.click(r.cmdBioConditionContinue);
    u.click(r.optMale);
    u.pick(r.lstBioLifestage, "Adult");
    u.type(r.txtBCount, "6");
    u.click(r.cmdBcountNext);
    u.pick(r.lstResults, 0);
    u.click(r.optFemale);
    u.pick(r.lstBioLifestage, "Adult");
    shoot(r, "bio-6-bcount");
    u.click(r.cmdBcountContinue);
    u.click(r.cmdNoMoreData);
    u.click(r.cmdMoreTaxonContinue);
    shoot(r, "bio-7-other-data");
}

}  // namespace
