/*
 * Checks that no reset variant writes the controls and document flags a next file reads from the
 * last, and that resetting screens already in their first state raises no handler. The first test
 * gives each control in kKept a value other than its start, records each one's state as text
 * through stateOf, resets, and compares the states. leaveAValue and stateOf must cover the same
 * control kinds: a value that is written but never recorded would pass unchecked. Both tests run
 * every variant in connected and in stand-alone work, calling SetUp again before each mode.
 */
#include "ResetFixture.h"

namespace test {
namespace {

// A screen name and a control name, as passed to program().find.
struct Field {
    const char* screen;
    const char* field;
};

// What later steps read and no reset writes: the logon, the laboratory details, the result
// grid, the group lists and the other values each screen keeps for the next file.
const std::vector<Field> kKept = {
    {"frmLogon", "txtOracleID"},
    {"frmLogon", "txtOraclePassWord"},
    {"frmLogon", "chkHalvenConnect"},
    {"frmNewTrip", "lstTripProjects"},
    {"frmNewTrip", "lstSelectedTripProjects"},
    {"frmNewTrip", "txtStopHour"},
    {"frmNewTrip", "txtStopMinute"},
    {"frmStandAlone", "txtNewFile"},
    {"frmStandAlone", "lblSelectedFile"},
    {"frmStandAlone", "lstProject"},
    {"frmStandAlone", "lblStartDate"},
    {"frmStandAlone", "lblStartTimeZone"},
    {"frmStandAlone", "lblStopDate"},
    {"frmStandAlone", "lblStopTimeZone"},
    {"frmStart", "lblStationIDSelect"},
    {"frmStart", "lblSelectedInstallationId"},
    {"frmStart", "lblSelectedOperatingPeriodLog"},
    {"frmStart", "lstProjects"},
    {"frmActivity", "lstParentID"},
    {"frmProject", "lblSelectedProjectId"},
    {"frmProject", "lstSelectedProjects"},
    {"frmBiological", "optTotalEnergizedTimeHours"},
    {"frmBiological", "lblGearType"},
    {"frmBiological", "lstTrawlStart"},
    {"frmBiological", "frameTrawl"},
    {"frmSample", "lstStandSampleCollection"},
    {"frmSample", "cmdDepthSave"},
    {"frmSampleOptions", "lblTrip"},
    {"frmSampleOptions", "lblStation"},
    {"frmSampleOptions", "lblVisit"},
    {"frmSampleOptions", "lblDate"},
    {"frmSampleOptions", "cmdNext"},
    {"frmLabInfo", "lblLabID"},
    {"frmLabInfo", "txtLabBatchID"},
    {"frmLabInfo", "chkLabCertifiedYes"},
    {"frmLabInfo", "lblDate"},
    {"frmLabInfo", "lblTime"},
    {"frmLabInfo", "lblTimeZone"},
    {"frmLabInfo", "MSFlexLab"},
    {"frmDataEntry", "MSFlexresult"},
    {"frmDataEntry", "lstIndividual"},
    {"frmDataEntry", "chkSameStationYes"},
    {"frmDataEntry", "chkSameVisitYes"},
    {"frmDataEntry", "chkSameActivityNo"},
    {"frmDataEntry", "chkAnotherCritterYes"},
    {"frmDataEntry", "chkTaxonYes"},
    {"frmCharacteristicGroup", "lstGroups"},
    {"frmCharacteristicGroup", "lblNeedActivityType"},
    {"frmCharacteristicGroup", "lblNeedResultGroup"},
    {"frmResult", "txtBioResultGroup"},
    {"frmResult", "cmbSubjectTaxon"},
    {"frmResult", "txtSpeciesNumber"},
    {"frmResult", "txtCount"},
    {"frmResult", "lblPrimaryBioCondition"},
    {"frmResult", "txtClassResultCount"},
    {"frmResult", "lstResults"},
    {"frmResult", "lstPcount"},
    {"frmPortableDataLogger", "lblTrip"},
    {"frmPortableDataLogger", "lblActivity"},
    {"frmPortableDataLogger", "lblStartTime"},
    {"frmDataLoggerResults", "MSFlexresult"},
    {"frmDataLoggerResults", "lblInstallationIDConvert"},
    {"frmDataLoggerResults", "lblOperatingPeriodLog"},
    {"frmDataLoggerResults", "lstRecordDate"},
};

// What a control holds, as one text; of a frame or a button, whether it is shown.
std::string stateOf(const ui::Control& c)
{
    // The caption comes first for every kind, then each part that applies, joined by "|", so a
    // change in any part changes the string.
    std::string s = c.caption();
    if (c.kind() == ui::Kind::Frame || c.kind() == ui::Kind::CommandButton)
        s += c.visible() ? "|shown" : "|hidden";
    // These are separate ifs rather than an else chain, so a control that matches more than one
    // type adds each matching part.
    if (auto* t = dynamic_cast<const ui::TextBox*>(&c))
        s += "|" + t->text();
    if (auto* b = dynamic_cast<const ui::CheckBox*>(&c))
        s += "|" + std::to_string(b->value());
    if (auto* o = dynamic_cast<const ui::OptionButton*>(&c))
        s += o->value() ? "|on" : "|off";
    if (auto* l = dynamic_cast<const ui::ListBox*>(&c))
        for (const std::string& item : l->items())
            s += "|" + item;
    if (auto* cb = dynamic_cast<const ui::ComboBox*>(&c)) {
        s += "|" + cb->text();
        for (const std::string& item : cb->items())
            s += "|" + item;
    }
    // Adds the cells row by row; a grid with no rows or no columns adds nothing.
    if (auto* g = dynamic_cast<const ui::FlexGrid*>(&c))
        for (int r = 0; r < g->rows(); ++r)
            for (int col = 0; col < g->cols(); ++col)
                s += "|" + g->textMatrix(r, col);
    return s;
}

// A value the last file left: the opposite of each control's first state.
void leaveAValue(ui::Control& c)
{
    // The first type that matches decides the write; frames and buttons that match none of the
    // types have their visibility flipped, and any other control gets a caption.
    if (auto* t = dynamic_cast<ui::TextBox*>(&c))
        t->setText("kept");
    else if (auto* b = dynamic_cast<ui::CheckBox*>(&c))
        b->setValue(1 - b->value());
    else if (auto* o = dynamic_cast<ui::OptionButton*>(&c))
        o->setValue(true);
    else if (auto* l = dynamic_cast<ui::ListBox*>(&c))
        l->addItem("kept");
    else if (auto* cb = dynamic_cast<ui::ComboBox*>(&c)) {
        cb->addItem("kept");
        cb->setText("kept");
    } else if (auto* g = dynamic_cast<ui::FlexGrid*>(&c)) {
        // Gives an empty grid at least one row and one column so that cell 0, 0 exists before it
        // is written.
        if (g->rows() == 0)
            g->setRows(1);
        if (g->cols() == 0)
            g->setCols(1);
        g->setTextMatrix(0, 0, "kept");
    } else if (c.kind() == ui::Kind::Frame || c.kind() == ui::Kind::CommandButton)
        c.setVisible(!c.visible());
    else
        c.setCaption("kept");
}

class KeptFields : public ResetTest, public ::testing::WithParamInterface<ResetVariant> {};

TEST_P(KeptFields, NoVariantWritesWhatTheNextFileReadsFromTheLast)
{
    for (bool standAlone : {false, true}) {
        SetUp();
        setMode(standAlone);
        // Filled after the silenced writes, so each recorded state is what leaveAValue left rather
        // than the start state.
        std::vector<std::pair<const Field*, std::string>> before;
        silently([&] {
            for (const Field& f : kKept) {
                ui::Control* c = program().find(f.screen, f.field);
                // A null from find fails the test and names the screen and field.
                ASSERT_NE(c, nullptr) << f.screen << "." << f.field;
                leaveAValue(*c);
            }
        });
        for (const Field& f : kKept)
            before.emplace_back(&f, stateOf(*program().find(f.screen, f.field)));
        // Both flags are set true so the expectations after the reset show that no variant clears
        // them.
        program().document().loggerWork = true;
        program().document().loggerConvert = true;
        // The group's rows the logger conversion reads.
        rl::frmCharacteristicGroup& groups = program().frmCharacteristicGroup();
        // One row in each of the three lists; all three must still read "kept" after the reset.
        groups.holdRows({"kept"}, {"kept"}, {"kept"});

        reset(GetParam());
        EXPECT_TRUE(program().document().loggerWork);
        EXPECT_TRUE(program().document().loggerConvert);

        for (const auto& [f, state] : before)
            EXPECT_EQ(stateOf(*program().find(f->screen, f->field)), state)
                << f->screen << "." << f->field << (standAlone ? " stand-alone" : " connected");
        for (const auto* rows : {&groups.rowIds(), &groups.displayNames(), &groups.rowUnits()})
            EXPECT_EQ(*rows, Items{"kept"}) << (standAlone ? "stand-alone" : "connected");
        // The stand-alone check must still match the mode chosen at the start of this pass.
        EXPECT_EQ(program().frmLogon().chkStandAlone.value(), standAlone ? 1 : 0);
        // The start screen shown for the next file draws no page of the last: no file page, no
        // preview of a file no longer picked.
        rl::frmLogon& logon = program().frmLogon();
        // The file page and its list are checked only when the logon screen is shown.
        if (logon.visible()) {
            EXPECT_FALSE(logon.frameFiles.visible());
            EXPECT_EQ(logon.lstFile.listCount(), 0);
        }
    }
}

// Screens already as the next file begins: no write changes a value, so no handler runs.
TEST_P(KeptFields, AResetOfScreensInTheirFirstStateRunsNoHandler)
{
    // Each pass resets twice: first a program just started, then the state the first reset left,
    // and both must raise an empty handler list.
    for (bool standAlone : {false, true}) {
        SetUp();
        setMode(standAlone);
        EXPECT_EQ(handlersDuring([&] { reset(GetParam()); }), Items{})
            << "a program just started, " << (standAlone ? "stand-alone" : "connected");
        EXPECT_EQ(handlersDuring([&] { reset(GetParam()); }), Items{})
            << "a second reset, " << (standAlone ? "stand-alone" : "connected");
    }
}

// One test per entry in kVariants, named by nameOf so a failure shows which ending broke.
INSTANTIATE_TEST_SUITE_P(Variants, KeptFields, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace test
