/*
 * Tests for the ui control layer. Each test drives controls either through code setters or through
 * ui::User, then compares control state and an event log with fixed expectations. The Controls
 * fixture shows one TestForm and attaches handlers that append "name.Event:value" strings in
 * firing order. take() hands over the log and empties it, so each check sees only its own step.
 * Code writes should fire events only when a value really changes; User actions should throw
 * ui::UserError where a person could not reach the control. Tests that need no fixture build their
 * own Environment, Form and controls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FakeDatabase.h"
#include "ui/User.h"
#include "ui/ui.h"

namespace {

// A screen with one control of each kind, recording every event in order.
struct TestForm : ui::Form {
    // The member controls below are built after the Form base in declaration order; each takes
    // *this as its form, and an optional third argument names the control it sits inside.
    explicit TestForm(ui::Environment& env) : ui::Form(env, "frmTest", "Test") {}
    // framePage has no parent; it holds frameInner, optA and optB, so hiding it hides txtA two
    // levels down.
    ui::Frame framePage{*this, "framePage", nullptr, "Page"};
    // frameInner lies inside framePage, so disabling it alone is enough to make txtA unusable.
    ui::Frame frameInner{*this, "frameInner", &framePage, "Inner"};
    ui::TextBox txtA{*this, "txtA", &frameInner};
    ui::TextBox txtB{*this, "txtB"};
    ui::TextBox txtC{*this, "txtC"};
    ui::CheckBox chkA{*this, "chkA"};
    // optA and optB share framePage as container, so turning one on turns the other off; optOther
    // has no parent and forms a separate group.
    ui::OptionButton optA{*this, "optA", &framePage};
    ui::OptionButton optB{*this, "optB", &framePage};
    ui::OptionButton optOther{*this, "optOther"};
    ui::ListBox lstA{*this, "lstA"};
    ui::ComboBox cmbA{*this, "cmbA"};
    ui::CommandButton cmdOK{*this, "cmdOK", nullptr, "OK"};
    ui::Label lblA{*this, "lblA"};
    ui::Menu mnuFiles{*this, "mnuFiles", nullptr, "Files"};
    // mnuNew is a child of mnuFiles, so a person opening it opens mnuFiles first and both Clicks
    // fire, parent before child.
    ui::Menu mnuNew{*this, "mnuNew", &mnuFiles, "New"};
    ui::FlexGrid grid{*this, "grid"};
    ui::Calendar cal{*this, "cal"};
    // Event strings in firing order; the handlers append and take() drains.
    std::vector<std::string> log;
};

class Controls : public ::testing::Test {
protected:
    // env is declared above f because f is built from it; members are initialized in declaration
    // order, not in the order of this list.
    Controls() : f(env)
    {
        // Shown first so that User actions on these controls are not refused; a hidden form makes
        // them throw, as NestedFramesHideTheirChildren checks.
        f.show();
        // Each handler reads the control when it fires, so the log holds the value after the
        // change, for example "txtA.Change:x".
        f.txtA.Change = [this] { f.log.push_back("txtA.Change:" + f.txtA.text()); };
        f.txtB.Change = [this] { f.log.push_back("txtB.Change:" + f.txtB.text()); };
        f.chkA.Click = [this] { f.log.push_back("chkA.Click:" + std::to_string(f.chkA.value())); };
        f.optA.Click = [this] { f.log.push_back("optA.Click"); };
        f.optB.Click = [this] { f.log.push_back("optB.Click"); };
        f.lstA.Click = [this] { f.log.push_back("lstA.Click:" + f.lstA.text()); };
        f.cmbA.Change = [this] { f.log.push_back("cmbA.Change:" + f.cmbA.text()); };
        f.cmbA.Click = [this] { f.log.push_back("cmbA.Click:" + f.cmbA.text()); };
        // The date is logged as mm-dd-yyyy, so a pick of {2026, 3, 5} logs "cal.Click:03-05-2026".
        f.cal.Click = [this] { f.log.push_back("cal.Click:" + f.cal.value().mmddyyyy()); };
        f.mnuFiles.Click = [this] { f.log.push_back("mnuFiles.Click"); };
        f.mnuNew.Click = [this] { f.log.push_back("mnuNew.Click"); };
        // Leave fires while the old cell is still current and Enter after the move, so a move from
        // 1,1 to 2,1 logs "Leave:1,1" then "Enter:2,1".
        f.grid.EnterCell = [this] { f.log.push_back("Enter:" + cell()); };
        f.grid.LeaveCell = [this] { f.log.push_back("Leave:" + cell()); };
    }
    // Formats the current grid cell as "row,col", for example "1,1".
    std::string cell() { return std::to_string(f.grid.row()) + "," + std::to_string(f.grid.col()); }
    // Copies the log and then clears it, so the next check sees only events that fire after this
    // call.
    std::vector<std::string> take()
    {
        auto l = f.log;
        f.log.clear();
        return l;
    }

    ui::Environment env;
    TestForm f;
    // A simulated person whose actions go through the visibility, enabled and focus checks that
    // code setters skip.
    ui::User user;
};

using Log = std::vector<std::string>;

TEST_F(Controls, ValueWritesFireOnlyOnChange)
{
    // One scenario: a label for the failure message, the code writes to run, and the exact events
    // those writes must fire.
    struct Case {
        const char* what;
        std::function<void(TestForm&)> act;
        Log expected;
    };
    const std::vector<Case> cases = {
        {"text set", [](TestForm& f) { f.txtA.setText("x"); }, {"txtA.Change:x"}},
        {"same text",
         [](TestForm& f) {
             // A second write of the same text fires nothing, so only one Change is expected.
             f.txtA.setText("x");
             f.txtA.setText("x");
         },
         {"txtA.Change:x"}},
        {"check on", [](TestForm& f) { f.chkA.setValue(1); }, {"chkA.Click:1"}},
        {"check same", [](TestForm& f) { f.chkA.setValue(0); }, {}},
        {"option on", [](TestForm& f) { f.optA.setValue(true); }, {"optA.Click"}},
        {"option on twice",
         [](TestForm& f) {
             f.optA.setValue(true);
             f.optA.setValue(true);
         },
         {"optA.Click"}},
        {"option off",
         [](TestForm& f) {
             f.optA.setValue(true);
             // Turning an option off fires no Click; only turning it on does.
             f.optA.setValue(false);
         },
         {"optA.Click"}},
        {"list index",
         [](TestForm& f) {
             f.lstA.addItem("a");
             f.lstA.addItem("b");
             f.lstA.setListIndex(1);
             // Selecting the index that is already selected fires no second Click.
             f.lstA.setListIndex(1);
         },
         {"lstA.Click:b"}},
        {"list text",
         [](TestForm& f) {
             f.lstA.addItem("a");
             // "A" selects the item "a", so the match ignores case and the logged text is the
             // item's own text; "none" matches no item and fires nothing.
             f.lstA.setText("A");
             f.lstA.setText("none");
         },
         {"lstA.Click:a"}},
        {"list selected",
         [](TestForm& f) {
             f.lstA.addItem("a");
             // Selecting through setSelected fires Click just as setListIndex does.
             f.lstA.setSelected(0, true);
         },
         {"lstA.Click:a"}},
        {"list add/remove/clear",
         [](TestForm& f) {
             // Adding, removing and clearing items change no selection and fire nothing.
             f.lstA.addItem("a");
             f.lstA.removeItem(0);
             f.lstA.clear();
         },
         {}},
        {"list deselect",
         [](TestForm& f) {
             f.lstA.addItem("a");
             f.lstA.setListIndex(0);
             // Going back to -1, no selection, fires no Click.
             f.lstA.setListIndex(-1);
         },
         {"lstA.Click:a"}},
        {"combo text", [](TestForm& f) { f.cmbA.setText("t"); }, {"cmbA.Change:t"}},
        {"combo index",
         [](TestForm& f) {
             f.cmbA.addItem("i");
             f.cmbA.setListIndex(0);
         },
         {"cmbA.Click:i"}},
        {"combo clear",
         [](TestForm& f) {
             // addItem fires nothing; setText fires Change with "i", and clear fires Change again
             // with an empty text.
             f.cmbA.addItem("i");
             f.cmbA.setText("i");
             f.cmbA.clear();
         },
         {"cmbA.Change:i", "cmbA.Change:"}},
        {"calendar by code",
         [](TestForm& f) {
             // A date set by code fires no Click; only a person's pick does.
             f.cal.setValue({2026, 1, 2});
         },
         {}},
        {"show/hide/enable/caption",
         [](TestForm& f) {
             // Visibility, enabled state and captions are not values, so none of these fire an
             // event.
             f.txtA.setVisible(false);
             f.txtA.setEnabled(false);
             f.chkA.setCaption("c");
             f.lblA.setCaption("l");
         },
         {}},
    };
    // Each case gets a fresh Environment and TestForm, so no items, selection or text carry over;
    // g is never shown, which is enough here because every act writes through code.
    for (const Case& c : cases) {
        ui::Environment e;
        TestForm g(e);
        // The handlers capture g by reference; g and these lambdas both end with the loop body.
        g.txtA.Change = [&] { g.log.push_back("txtA.Change:" + g.txtA.text()); };
        g.chkA.Click = [&] { g.log.push_back("chkA.Click:" + std::to_string(g.chkA.value())); };
        g.optA.Click = [&] { g.log.push_back("optA.Click"); };
        g.lstA.Click = [&] { g.log.push_back("lstA.Click:" + g.lstA.text()); };
        g.cmbA.Change = [&] { g.log.push_back("cmbA.Change:" + g.cmbA.text()); };
        g.cmbA.Click = [&] { g.log.push_back("cmbA.Click:" + g.cmbA.text()); };
        g.cal.Click = [&] { g.log.push_back("cal.Click"); };
        // The fixture's f is untouched; only g's handlers log, and cal logs without its date.
        c.act(g);
        EXPECT_EQ(g.log, c.expected) << c.what;
    }
}

TEST_F(Controls, OptionsClearTheirContainerSilently)
{
    // optOther is in a different group, so turning it on leaves optA on.
    f.optA.setValue(true);
    f.optOther.setValue(true);  // another container: optA stays on
    EXPECT_TRUE(f.optA.value());
    // Cleared so that only optB's effect is checked; optA going off logs nothing because it fires
    // no Click.
    f.log.clear();
    f.optB.setValue(true);
    EXPECT_FALSE(f.optA.value());
    EXPECT_TRUE(f.optB.value());
    EXPECT_TRUE(f.optOther.value());
    EXPECT_EQ(take(), (Log{"optB.Click"}));
}

TEST_F(Controls, HandlersNestDepthFirstAndStopWhenNothingChanges)
{
    // txtB -> chkA -> txtA -> txtB again (same text: ends the cascade).
    f.txtB.Change = [this] {
        f.log.push_back("B in");
        f.chkA.setValue(1);
        f.log.push_back("B out");
    };
    f.chkA.Click = [this] {
        f.log.push_back("chk in");
        f.txtA.setText("from chk");
        f.log.push_back("chk out");
    };
    f.txtA.Change = [this] {
        f.log.push_back("A in");
        f.txtB.setText("start");
        f.log.push_back("A out");
    };
    // Each setter runs its handler before it returns: txtB's Change sets chkA, whose Click sets
    // txtA, whose Change writes "start" to txtB again. That text is unchanged, so no Change fires
    // and the handlers unwind in reverse order.
    f.txtB.setText("start");
    EXPECT_EQ(take(), (Log{"B in", "chk in", "A in", "A out", "chk out", "B out"}));
}

TEST_F(Controls, SortedListsIgnoreCaseAndKeepOrderOfEquals)
{
    f.lstA.setSorted(true);
    for (const char* s : {"beta", "Alpha", "alpha", "Gamma", "ALPHA"})
        f.lstA.addItem(s);
    // Ordering ignores case, and items that compare equal keep the order in which they were added:
    // "Alpha", "alpha", "ALPHA".
    EXPECT_EQ(f.lstA.items(),
              (std::vector<std::string>{"Alpha", "alpha", "ALPHA", "beta", "Gamma"}));
    // An index past the end, or negative, gives an empty string rather than failing.
    EXPECT_EQ(f.lstA.list(5), "");
    EXPECT_EQ(f.lstA.list(-1), "");
    // Index 3 is "beta"; "aaa" sorts first and goes in at 0, so the selection must move to index 4
    // to still read "beta".
    f.lstA.setListIndex(3);
    f.lstA.addItem("aaa");  // inserted before: the selection follows its item
    EXPECT_EQ(f.lstA.text(), "beta");

    // All at once: the same order as one by one, the selection dropped, nothing fired.
    f.lstA.setItems({"beta", "Alpha", "alpha", "Gamma", "ALPHA"});
    // setItems gives the same order as adding the items one by one, and it drops the selection to
    // -1.
    EXPECT_EQ(f.lstA.items(),
              (std::vector<std::string>{"Alpha", "alpha", "ALPHA", "beta", "Gamma"}));
    EXPECT_EQ(f.lstA.listIndex(), -1);
    f.cmbA.setSorted(true);
    f.cmbA.setText("kept");
    f.log.clear();
    // On a combo box, setItems keeps the typed text "kept" and fires no Change or Click.
    f.cmbA.setItems({"b", "A"});
    EXPECT_EQ(f.cmbA.items(), (std::vector<std::string>{"A", "b"}));
    EXPECT_EQ(f.cmbA.text(), "kept");
    EXPECT_TRUE(f.log.empty());

    // Items added before sorting was asked keep their places; a new item goes after every item
    // before it that does not sort after it, as it always did.
    ui::ItemList list;
    // These four items are added unsorted, in this order.
    for (const char* s : {"m", "c", "x", "a"})
        list.add(s);
    list.setSorted(true);
    // Traced as insertion before the first item that sorts after the new one: "d" meets "m" first
    // and gives d,m,c,x,a; "b" then meets "d" first and gives b,d,m,c,x,a.
    list.add("d");
    list.add("b");
    EXPECT_EQ(list.items(), (std::vector<std::string>{"b", "d", "m", "c", "x", "a"}));
}

TEST(ItemLists, LongListsKeepEveryTextThroughEdits)
{
    ui::ItemList list;
    std::vector<std::string> expected;
    // 80000 items whose lengths vary with i % 80, each unique through its number, so any mix-up or
    // truncation shows in the final comparison.
    for (int i = 0; i < 80000; ++i) {
        const std::string item = "line " + std::to_string(i) + std::string(i % 80, 'x');
        list.add(item);
        expected.push_back(item);
    }
    // 1 << 20 is 1048576 characters, inserted at index 5 so that every later item moves up by one.
    list.add(std::string(1 << 20, 'L'), 5);  // longer than a block
    expected.insert(expected.begin() + 5, std::string(1 << 20, 'L'));
    // Enough removed and replaced that the kept texts are packed afresh.
    for (int i = 0; i < 60000; ++i) {
        // 80001 items minus 60000 from the end leaves 20001, with the long item still at index 5.
        list.remove(list.count() - 1);
        expected.pop_back();
    }
    // Every seventh index gets a new text, 0, 7, 14 and so on; expected is updated in step.
    for (int i = 0; i < list.count(); i += 7) {
        list.set(i, "edited " + std::to_string(i));
        expected[static_cast<std::size_t>(i)] = "edited " + std::to_string(i);
    }
    // An empty text must survive as an item of its own.
    list.set(1, "");
    expected[1] = "";
    // Each pair straddles a power of two, 2^7 and 2^14.
    for (std::size_t n : {127u, 128u, 16383u, 16384u}) {  // where a length needs another byte
        list.add(std::string(n, 'n'));
        expected.push_back(std::string(n, 'n'));
    }
    EXPECT_EQ(list.items(), expected);
    // find ignores case: "EDITED 14" matches "edited 14", which was written at index 14 because 14
    // is a multiple of 7.
    EXPECT_EQ(list.find("EDITED 14"), 14);
}

TEST_F(Controls, MultiSelectListTogglesAndCounts)
{
    f.lstA.setMultiSelect(true);
    f.lstA.addItem("a");
    f.lstA.addItem("b");
    // In multi-select mode each pick toggles an item, so picking "a" twice leaves it off and only
    // "b" counts.
    user.pick(f.lstA, "a");
    user.pick(f.lstA, "b");
    user.pick(f.lstA, "a");
    EXPECT_FALSE(f.lstA.selected(0));
    EXPECT_TRUE(f.lstA.selected(1));
    EXPECT_EQ(f.lstA.selCount(), 1);
}

TEST_F(Controls, ComboTypingChangesAndPickingClicks)
{
    f.cmbA.addItem("one");
    // Each key fires Change with the text so far; the later pick fires only Click, with the picked
    // item's text.
    user.type(f.cmbA, "tw");
    user.pick(f.cmbA, "one");
    EXPECT_EQ(take(), (Log{"cmbA.Change:t", "cmbA.Change:tw", "cmbA.Click:one"}));
}

TEST_F(Controls, TypingIsOneChangePerKeyWithinMaxLength)
{
    f.txtB.setMaxLength(3);
    // "d" would pass the maximum of 3, so it is dropped without a Change; the backspace then
    // removes "c" and fires Change with "ab".
    user.type(f.txtB, "abcd\b");
    EXPECT_EQ(take(),
              (Log{"txtB.Change:a", "txtB.Change:ab", "txtB.Change:abc", "txtB.Change:ab"}));
    f.txtB.setText("longer than three");  // code is not limited
    EXPECT_EQ(f.txtB.text(), "longer than three");
    // clear empties the box as a person would and leaves the focus on it.
    user.clear(f.txtB);
    EXPECT_EQ(f.txtB.text(), "");
    EXPECT_TRUE(f.txtB.hasFocus());
}

// A box typed over (a prefilled "00"): the first keystroke after code wrote the text replaces
// it; later keys, and a box the person typed into, add as usual.
TEST(TextBoxes, ATextWrittenByCodeGivesWayToTypingWhereTypedOver)
{
    struct Case {
        bool typedOver;
        const char* byCode;
        const char* typed;
        const char* after;
    };
    // For example, {true, "00", "305", "30"}: "3" replaces the code's text, "0" adds to it, and
    // "5" would pass the maximum of 2. {true, "00", "\b", "0"}: a backspace deletes one character
    // instead of replacing. {false, "00", "30", "00"}: the box is already full and takes no keys.
    const Case cases[] = {
        {true, "00", "3", "3"},  {true, "00", "30", "30"}, {true, "00", "305", "30"},
        {true, "00", "\b", "0"}, {true, "", "45", "45"},   {false, "00", "30", "00"},
        {false, "0", "5", "05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.byCode) + " + " + c.typed);
        // Each case builds its own shown form, so the typed-over state starts fresh.
        ui::Environment env;
        ui::Form f(env, "frm");
        f.show();
        ui::TextBox minute(f, "txtStartMinute");
        minute.setMaxLength(2);
        minute.setTypedOver(c.typedOver);
        minute.setText(c.byCode);
        ui::User user;
        user.type(minute, c.typed);
        EXPECT_EQ(minute.text(), c.after);
    }
}

// A box's entry rule judges what a person's keystroke or paste adds: a refused one changes
// nothing, fires Refused and leaves its reason on the box until the text next changes; code's
// writes are not checked.
TEST_F(Controls, ARefusedEditLeavesTheTextAndItsReasonOnTheBox)
{
    // An empty string accepts the added text; any other string refuses it and is the reason.
    f.txtB.setEntryRule([](std::string_view added) {
        return added.find(',') == std::string_view::npos ? std::string() : "no comma";
    });
    f.txtB.Refused = [this] { f.log.push_back("txtB.Refused:" + f.txtB.refusal()); };
    // A code write goes through even with a comma; it fires Change, the first entry of the log
    // below.
    f.txtB.setText("a,b");  // by code
    struct Case {
        const char* action;  // typed keys, or pasted at the end when it starts with "paste:"
        const char* after;
        const char* refusal;
    };
    // "paste:d,e" is refused whole, with no partial "d". In "x,y", "x" and "y" are accepted and
    // "," is refused; the "y" that follows changes the text and clears the reason.
    const Case cases[] = {
        {"c", "a,bc", ""}, {",", "a,bc", "no comma"}, {"paste:d,e", "a,bc", "no comma"},
        {"\b", "a,b", ""}, {"paste:de", "a,bde", ""}, {"x,y", "a,bdexy", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        const std::string action = c.action;
        // rfind with a start position of 0 only matches at the front, so this tests whether the
        // action starts with "paste:".
        if (action.rfind("paste:", 0) == 0)
            user.paste(f.txtB, action.substr(6));
        else
            user.type(f.txtB, action);
        EXPECT_EQ(f.txtB.text(), c.after);
        EXPECT_EQ(f.txtB.refusal(), c.refusal);
    }
    // A refused edit logs Refused instead of Change, and the backspace after a refusal is an
    // ordinary Change.
    EXPECT_EQ(take(), (Log{"txtB.Change:a,b", "txtB.Change:a,bc", "txtB.Refused:no comma",
                           "txtB.Refused:no comma", "txtB.Change:a,b", "txtB.Change:a,bde",
                           "txtB.Change:a,bdex", "txtB.Refused:no comma", "txtB.Change:a,bdexy"}));
    f.txtB.setText("");
    EXPECT_EQ(f.txtB.refusal(), "") << "a reason stands until the text changes";

    // A combo box takes its rule for what is typed; a pick is not checked.
    f.cmbA.setEntryRule([](std::string_view added) {
        return added.find(',') == std::string_view::npos ? std::string() : "no comma";
    });
    f.cmbA.addItem("one, two");
    // "o" is accepted and "," refused, so the box keeps "o" with the reason on it.
    user.type(f.cmbA, "o,");
    EXPECT_EQ(f.cmbA.text(), "o");
    EXPECT_EQ(f.cmbA.refusal(), "no comma");
    // A pick bypasses the rule even though the item holds a comma, and changing the text clears
    // the reason.
    user.pick(f.cmbA, "one, two");
    EXPECT_EQ(f.cmbA.text(), "one, two");
    EXPECT_EQ(f.cmbA.refusal(), "");
}

TEST_F(Controls, NestedFramesHideTheirChildren)
{
    // visible() reports the control's own flag; seen() also needs every enclosing frame and the
    // form to be shown.
    EXPECT_TRUE(f.txtA.seen());
    f.framePage.setVisible(false);
    EXPECT_TRUE(f.txtA.visible());
    EXPECT_FALSE(f.txtA.seen());
    EXPECT_THROW(user.type(f.txtA, "x"), ui::UserError);
    f.framePage.setVisible(true);
    // usable() needs every enclosing frame to be enabled, not only the control itself.
    f.frameInner.setEnabled(false);
    EXPECT_TRUE(f.txtA.seen());
    EXPECT_FALSE(f.txtA.usable());
    EXPECT_THROW(user.type(f.txtA, "x"), ui::UserError);
    // Hiding the form hides every control, so even a button on no frame cannot be clicked.
    f.hide();
    EXPECT_FALSE(f.txtB.seen());
    EXPECT_THROW(user.click(f.cmdOK), ui::UserError);
}

TEST_F(Controls, FocusIsRecordedAndIgnoredWhereItCannotGo)
{
    f.txtB.setFocus();
    EXPECT_TRUE(f.txtB.hasFocus());
    f.txtC.setVisible(false);
    // A hidden box and a label cannot take focus; both calls are ignored quietly and the focus
    // stays on txtB.
    f.txtC.setFocus();
    f.lblA.setFocus();
    EXPECT_TRUE(f.txtB.hasFocus());
}

TEST_F(Controls, MenusOpenTheirParentsFirstAndRespectEnabled)
{
    user.openMenu(f.mnuNew);
    EXPECT_EQ(take(), (Log{"mnuFiles.Click", "mnuNew.Click"}));
    f.mnuFiles.setEnabled(false);
    // A disabled parent menu blocks its children: the call throws before either Click fires.
    EXPECT_THROW(user.openMenu(f.mnuNew), ui::UserError);
    EXPECT_TRUE(take().empty());
}

TEST_F(Controls, CalendarClicksOnlyForAPersonsPick)
{
    // Setting the date by code fires nothing; the pick that follows fires one Click with the
    // picked date.
    f.cal.setValue({2026, 3, 4});
    user.pickDate(f.cal, {2026, 3, 5});
    EXPECT_EQ(take(), (Log{"cal.Click:03-05-2026"}));
}

TEST_F(Controls, GridKeepsTheCurrentCellOutOfFixedCells)
{
    f.grid.setRows(4);
    f.grid.setCols(3);
    // With one fixed row and column, the first cell that can be current is 1,1.
    EXPECT_EQ(cell(), "1,1");
    f.grid.setRow(0);  // fixed row: the current cell stays in the first scrolling row
    f.grid.setCol(0);
    EXPECT_EQ(cell(), "1,1");
    EXPECT_TRUE(take().empty());
    // Each setter moves on its own, so row then column gives two Leave/Enter pairs, passing
    // through 2,1.
    f.grid.setRow(2);
    f.grid.setCol(2);
    EXPECT_EQ(take(), (Log{"Leave:1,1", "Enter:2,1", "Leave:2,1", "Enter:2,2"}));
    user.clickCell(f.grid, 3, 1);
    EXPECT_EQ(take(), (Log{"Leave:2,2", "Enter:3,1"}));
    // Row 0 is a fixed header row, so the click leaves 3,1 current.
    user.clickCell(f.grid, 0, 2);  // a header click does not move
    EXPECT_EQ(cell(), "3,1");
    user.key(f.grid, ui::keys::Up);
    EXPECT_EQ(cell(), "2,1");
}

TEST_F(Controls, GridRowsFromTabbedTextClearAndZeroRows)
{
    f.grid.setCols(3);
    f.grid.setRows(1);
    // Tabs split a line into cells from column 0; "d\te" leaves column 2 empty.
    f.grid.addItem("a\tb\tc");
    f.grid.addItem("d\te");
    // The second argument inserts at row 1, pushing "a\tb\tc" down to row 2 and "d\te" to row 3.
    f.grid.addItem("first", 1);
    EXPECT_EQ(f.grid.rows(), 4);
    EXPECT_EQ(f.grid.textMatrix(1, 0), "first");
    EXPECT_EQ(f.grid.textMatrix(2, 2), "c");
    EXPECT_EQ(f.grid.textMatrix(3, 2), "");
    // A cell outside the grid reads as an empty string.
    EXPECT_EQ(f.grid.textMatrix(9, 9), "");
    f.grid.setRow(2);
    // Colours the current cell, which is 2,1 because the column is still the first scrolling one.
    f.grid.setCellBackColor(0x00FFFF);
    EXPECT_EQ(f.grid.cellColor(2, 1), 0x00FFFF);
    // clear empties the texts and colours but keeps the row count at 4.
    f.grid.clear();
    EXPECT_EQ(f.grid.rows(), 4);
    EXPECT_EQ(f.grid.textMatrix(2, 2), "");
    EXPECT_EQ(f.grid.cellColor(2, 1), ui::FlexGrid::kDefaultColor);
    // Zero rows also removes the fixed row, and text() with no current cell is empty.
    f.grid.setRows(0);
    EXPECT_EQ(f.grid.rows(), 0);
    EXPECT_EQ(f.grid.fixedRows(), 0);
    EXPECT_EQ(f.grid.text(), "");
}

TEST_F(Controls, GridKeysGoThroughKeyDownAndKeyPress)
{
    std::string typed;
    // KeyDown gets a key code, 65 for 'a' being the upper-case letter's code, while KeyPress gets
    // the character itself; the two alternate per key.
    f.grid.KeyDown = [&](int& code, int) { typed += "[" + std::to_string(code) + "]"; };
    f.grid.KeyPress = [&](int& a) { typed += static_cast<char>(a); };
    user.typeInto(f.grid, "a1.");
    EXPECT_EQ(typed, "[65]a[49]1[190].");  // '.' is its own key, not Delete (46)
}

TEST_F(Controls, GridArrowsAndTabMoveAmongTheCellsAPersonTypesInto)
{
    // Rows 0..3 with row 0 fixed, columns 0..3 with 0 and 1 fixed.
    struct Case {
        const char* from;
        int key;
        int shift;
        const char* to;
    };
    // Cells a person types into are rows 1 to 3 and columns 2 to 3. Arrows stop at the edge. Tab
    // moves right and wraps to the next row's column 2; Shift+Tab, with shift 1, goes back. At the
    // last cell, and with Shift at the first, the cell stays.
    const Case cases[] = {
        {"1,2", ui::keys::Right, 0, "1,3"}, {"1,3", ui::keys::Right, 0, "1,3"},
        {"1,3", ui::keys::Left, 0, "1,2"},  {"1,2", ui::keys::Left, 0, "1,2"},
        {"2,2", ui::keys::Up, 0, "1,2"},    {"1,2", ui::keys::Up, 0, "1,2"},
        {"2,3", ui::keys::Down, 0, "3,3"},  {"3,3", ui::keys::Down, 0, "3,3"},
        {"1,2", ui::keys::Tab, 0, "1,3"},   {"1,3", ui::keys::Tab, 0, "2,2"},
        {"3,3", ui::keys::Tab, 0, "3,3"},   {"2,2", ui::keys::Tab, 1, "1,3"},
        {"1,2", ui::keys::Tab, 1, "1,2"},
    };
    f.grid.setRows(4);
    f.grid.setCols(4);
    // Two fixed columns leave 2 and 3 as the only scrolling ones.
    f.grid.setFixedCols(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " key " + std::to_string(c.key));
        // Reads the single digits of "r,c": characters 0 and 2.
        f.grid.setCurrent(c.from[0] - '0', c.from[2] - '0');
        f.grid.setFocus();
        f.grid.userKey(c.key, 0, c.shift);
        EXPECT_EQ(cell(), c.to);
        // The cell moved exactly when from and to differ; for Tab, that is also when Tab stays
        // inside the grid.
        const bool inside = std::string(c.from) != c.to;
        if (c.key == ui::keys::Tab) {
            // Reset to the starting cell so that tabStaysInside is asked about the same cell the
            // key was pressed on.
            f.grid.setCurrent(c.from[0] - '0', c.from[2] - '0');
            EXPECT_EQ(f.grid.tabStaysInside(c.shift), inside) << "else Tab leaves the grid";
        }
    }
}

TEST_F(Controls, OnlyPrintableCharactersAndBackspaceEnterEscReachKeyPress)
{
    std::string typed;
    f.grid.KeyPress = [&](int& a) { typed += std::to_string(a) + " "; };
    // Control characters other than backspace, return and escape are dropped, including tab, "\n"
    // and "\x7f"; space and letters pass.
    for (char ch : {'\x01', 'a', '\t', '\b', '\r', '\x1b', '\x7f', '\n', ' '})
        user.key(f.grid, 0, ch);
    // 97 'a', 8 backspace, 13 return, 27 escape and 32 space are the only five that arrive.
    EXPECT_EQ(typed, "97 8 13 27 32 ");
}

TEST_F(Controls, BackColoursAreStateThatFiresNothing)
{
    EXPECT_EQ(f.txtB.backColor(), ui::Control::kDefaultBackColor);
    EXPECT_EQ(f.grid.backColorFixed(), ui::FlexGrid::kDefaultColor);
    // revision() grows on any change a front end must draw, so it is read before the colours
    // change.
    const auto before = f.txtB.revision();
    f.txtB.setBackColor(0xFFFF80);
    f.grid.setBackColorFixed(0xFFFFBF);
    EXPECT_EQ(f.txtB.backColor(), 0xFFFF80);
    EXPECT_EQ(f.grid.backColorFixed(), 0xFFFFBF);
    EXPECT_GT(f.txtB.revision(), before) << "the front end draws it again";
    EXPECT_TRUE(take().empty());
}

TEST_F(Controls, AnErrorInAHandlerIsShownAndKeepsTheValues)
{
    // The handler throws after the text has already changed.
    f.txtB.Change = [] { throw std::runtime_error("disk full"); };
    user.type(f.txtB, "k");
    EXPECT_EQ(f.txtB.text(), "k");
    // The exception is caught and its message kept as the form's fault, so type() itself does not
    // throw.
    EXPECT_EQ(f.fault(), "disk full");
    f.clearFault();
    EXPECT_EQ(f.fault(), "");
}

TEST_F(Controls, EnterPressesTheDefaultButton)
{
    int pressed = 0;
    f.cmdOK.Click = [&] { ++pressed; };
    // With no default button set, pressing Enter is an error for the person.
    EXPECT_THROW(user.pressEnter(f), ui::UserError);
    f.cmdOK.setDefault(true);
    user.pressEnter(f);
    EXPECT_EQ(pressed, 1);
}

// A data source that returns fixed rows, for the bound controls.
struct FixedRows : test::FakeDatabase {
    base::ResultSet rows;
    FixedRows()
    {
        on("SELECT", [this](const Params&) { return rows; });
    }
};

TEST(BoundControls, GridTakesDesignedColumnsByNameAndNullAsEmpty)
{
    FixedRows db;
    // Column names differ in case from the designed ones, and "extra" is not designed at all.
    db.rows.columns = {"ORG_NAME", "org_id", "extra"};
    db.rows.rows = {{std::string("River Board"), std::string("RB      "), std::nullopt},
                    {std::nullopt, std::string("LK"), std::string("x")}};
    ui::Environment env;
    env.queries = &db;
    ui::Form f(env, "frm");
    ui::DataControl data(f, "Adodc1");
    ui::BoundGrid grid(f, "MSHFlexOrg");
    ui::DataCombo combo(f, "dcb");
    // Designed columns are matched by name ignoring case: "Org_ID" takes "org_id". "missing" has
    // no match and reads as empty.
    grid.setColumns({"Org_ID", "Org_Name", "missing"});
    grid.bind(data);
    combo.setListField("org_id");
    combo.bind(data);
    EXPECT_EQ(grid.textMatrix(0, 0), "");  // empty before any refresh
    // The parameter with its quote must reach the database unchanged as a separate parameter,
    // which the params check below confirms.
    data.setRecordSource("SELECT ... WHERE x = ?", {"O'Brien"});
    data.refresh();
    EXPECT_EQ(db.calls.back().params, (std::vector<std::string>{"O'Brien"}));
    EXPECT_EQ(grid.rows(), 2);
    // Data starts at row 0, with no header row, and the blank padding of the text is kept.
    EXPECT_EQ(grid.textMatrix(0, 0), "RB      ");
    EXPECT_EQ(grid.textMatrix(0, 1), "River Board");
    // Row 1's name is null and reads as an empty string.
    EXPECT_EQ(grid.textMatrix(1, 1), "");
    EXPECT_EQ(grid.textMatrix(1, 2), "");
    // The combo lists the "org_id" column, in row order, padding kept.
    EXPECT_EQ(combo.items(), (std::vector<std::string>{"RB      ", "LK"}));

    // An empty result also empties the grid on the next refresh.
    db.rows.rows.clear();
    data.refresh();
    EXPECT_EQ(grid.textMatrix(0, 0), "");
}

TEST(BoundControls, RefreshWithoutADatabaseFails)
{
    ui::Environment env;
    ui::Form f(env, "frm");
    ui::DataControl data(f, "Adodc1");
    // With env.queries never set, refresh throws base::DatabaseError.
    EXPECT_THROW(data.refresh(), base::DatabaseError);
}

TEST(FileLists, PatternIgnoresCaseAndNamesAreSorted)
{
    ui::Environment env;
    env.listFiles = [](const std::string&) {
        return std::vector<std::string>{"b.TXT", "A.txt", "c.dat", "a.txtx"};
    };
    ui::Form f(env, "frm");
    ui::FileList files(f, "fileImported");
    // The pattern ignores case, so "b.TXT" matches, while "a.txtx" does not match "*.txt".
    files.setPattern("*.txt");
    files.setPath("c:\\reedlark\\batchfile");
    EXPECT_EQ(files.items(), (std::vector<std::string>{"A.txt", "b.TXT"}));
    // Names sort ignoring case: "A.txt" before "a.txtx" before "b.TXT".
    files.setPattern("*.txt*");
    EXPECT_EQ(files.items(), (std::vector<std::string>{"A.txt", "a.txtx", "b.TXT"}));
    // Index 3 is past the three names, so the result is empty.
    EXPECT_EQ(files.list(3), "");
}

TEST(FileLists, HiddenFoldersAreNotListed)
{
    ui::Environment env;
    env.listDirs = [](const std::string&) {
        return std::vector<std::string>{".config", "reedlark", ".cache", "Data"};
    };
    ui::Form f(env, "frm");
    ui::DirList dirs(f, "dirLoggerFile");
    // Names starting with "." are left out.
    dirs.setPath("c:\\");
    EXPECT_EQ(dirs.items(), (std::vector<std::string>{"Data", "reedlark"}));
}

}  // namespace

namespace {

TEST(FileLists, PickingADriveChangesIt)
{
    ui::Environment env;
    env.listDrives = [] { return std::vector<std::string>{"c:", "d:"}; };
    ui::Form f(env, "frm");
    f.show();
    ui::DriveList drive(f, "drvDrive");
    drive.refresh();
    // Set by code before the handler is attached, so it is not counted.
    drive.setDrive("c:");
    int changes = 0;
    drive.Change = [&] { ++changes; };
    ui::User user;
    // The first pick changes the drive and fires Change; the second finds "d:" already current.
    user.pick(drive, "d:");
    user.pick(drive, "d:");  // the same drive again changes nothing
    EXPECT_EQ(drive.drive(), "d:");
    EXPECT_EQ(changes, 1);
}

}  // namespace

namespace {

TEST(TextBoxes, LengthsCountCharactersNotBytes)
{
    ui::Environment env;
    ui::Form f(env, "frm");
    f.show();
    ui::TextBox name(f, "txtTripName");
    // The maximum counts characters, not bytes.
    name.setMaxLength(3);
    ui::User user;
    user.type(name, "Ré\xC3\xA9x");  // four characters, six bytes
    EXPECT_EQ(name.text(), "Ré\xC3\xA9");
    // One backspace removes the last character's two bytes together.
    user.type(name, "\b");
    EXPECT_EQ(name.text(), "Ré");
    // userEdit takes the whole string at once; it keeps the first three characters and drops the
    // rest.
    name.userEdit("\xC3\xA9t\xC3\xA9s");  // pasted: cut after three characters, never inside one
    EXPECT_EQ(name.text(), "\xC3\xA9t\xC3\xA9");
}

}  // namespace
