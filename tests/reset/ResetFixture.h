/*
 * Shared fixture and helpers for the screen-reset tests. kVariants and nameOf list the reset
 * variants and their printable names. probe turns a "screen.field[.part]" path into the string a
 * test compares, reading either a control or the document's and work's state. forEachHandler
 * visits the Click and Change handler slots of every loaded control. silently and handlersDuring
 * swap those slots for the length of one step and then put the originals back. ResetTest's SetUp
 * builds a program on the demo database and loads every screen, so these helpers reach all of
 * them; reset() runs ResetAllScreens with one variant.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "context/AllScreens.h"
#include "reset/ResetAllScreens.h"
#include "support/Database.h"
#include "support/TestProgram.h"
#include "ui/FileLists.h"

namespace test {

using Items = std::vector<std::string>;
using rl::ResetVariant;

// Same order as the names table in nameOf, so a test that loops over kVariants reports each
// failure under the matching name.
inline const std::vector<ResetVariant> kVariants = {
    ResetVariant::NB, ResetVariant::NK, ResetVariant::QR, ResetVariant::SR,
    ResetVariant::LY, ResetVariant::LN, ResetVariant::OD, ResetVariant::PD};

// Gives the two-letter name used in failure messages, such as "after OD".
inline std::string nameOf(ResetVariant v)
{
    static const char* names[] = {"NB", "NK", "QR", "SR", "LY", "LN", "OD", "PD"};
    // Indexes the table by the enum's integer value, so the table's order has to follow the enum's
    // value order; a variant added to the enum needs its name added here in the same place.
    return names[static_cast<int>(v)];
}

// Every Click and Change a value write can raise, on every screen made so far.
inline void forEachHandler(rl::Program& program,
                           const std::function<void(ui::Control&, const char*, ui::Handler&)>& f)
{
    // Walks only the forms loaded at the time of the call; ResetTest::SetUp loads every screen
    // first, so in these tests that means all of them.
    for (ui::Form* form : program.loadedForms())
        for (ui::Control* c : form->controls()) {
            // Each TextBox and ComboBox hands over both its Change and its Click slot, while
            // CheckBox, OptionButton and ListBox hand over only Click; controls of any other kind
            // are skipped.
            if (auto* t = dynamic_cast<ui::TextBox*>(c)) {
                f(*c, "Change", t->Change);
                f(*c, "Click", t->Click);
            } else if (auto* b = dynamic_cast<ui::CheckBox*>(c)) {
                f(*c, "Click", b->Click);
            } else if (auto* o = dynamic_cast<ui::OptionButton*>(c)) {
                f(*c, "Click", o->Click);
            } else if (auto* l = dynamic_cast<ui::ListBox*>(c)) {
                f(*c, "Click", l->Click);
            } else if (auto* cb = dynamic_cast<ui::ComboBox*>(c)) {
                f(*c, "Change", cb->Change);
                f(*c, "Click", cb->Click);
            }
        }
}

// What a field shows: "frmX.field" its caption, text or value; "frmX.field.visible",
// ".enabled", ".count" (items), ".left", ".top", ".default", ".path".
inline std::string probe(rl::Program& p, const std::string& path)
{
    // Splits on the first two dots: "frmStart.cmdSave.left" gives screen frmStart, field cmdSave
    // and part left, while "frmLogon.txtNewFile" leaves part empty and so asks for the plain
    // value.
    const auto dot = path.find('.');
    const std::string screen = path.substr(0, dot);
    std::string field = path.substr(dot + 1), part;
    if (const auto d = field.find('.'); d != std::string::npos) {
        part = field.substr(d + 1);
        field = field.substr(0, d);
    }
    // The document's continuation answers: "document.sameVisit", ...; its data-logger work.
    if (screen == "document" && field == "loggerWork")
        return p.document().loggerWork ? "1" : "0";
    if (screen == "document") {
        const rl::work::Answers& a = p.document().answers;
        // Any field name other than moreData, sameStation or sameVisit answers sameActivity, so
        // "document.sameActivity" and a misspelled name give the same result.
        const rl::work::Answer answer = field == "moreData"      ? a.moreData
                                        : field == "sameStation" ? a.sameStation
                                        : field == "sameVisit"   ? a.sameVisit
                                                                 : a.sameActivity;
        // Any value that is neither Yes nor No is shown as "Unanswered", which is the text tests
        // expect once a reset has cleared an answer.
        return answer == rl::work::Answer::Yes  ? "Yes"
               : answer == rl::work::Answer::No ? "No"
                                                : "Unanswered";
    }
    // What the activity screen commits of the activity: "activity.subjectTaxon".
    if (screen == "activity") {
        // Reads what the activity screen would commit, not the caption of one of its controls;
        // subjectTaxon is the only field this branch recognises.
        const rl::work::Activity a = p.frmActivity().activityValues();
        return field == "subjectTaxon" ? a.subjectTaxon : "<no such field>";
    }
    // The work's format: "work.batch", "work.kav", "work.saveKav" as "1" or "0".
    if (screen == "work") {
        const rl::work::Format& f = p.work().format;
        // As with the document answers, saveKav is the fallback, so any field other than batch or
        // kav reads saveKav.
        return (field == "batch" ? f.batch : field == "kav" ? f.kav : f.saveKav) ? "1" : "0";
    }
    // Every other screen name goes to a control lookup; a null result becomes the "<no such
    // field>" text instead of an exception.
    ui::Control* c = p.find(screen, field);
    if (!c)
        return "<no such field>";
    if (part == "visible")
        return c->visible() ? "shown" : "hidden";
    if (part == "enabled")
        return c->enabled() ? "enabled" : "disabled";
    if (part == "left")
        return std::to_string(c->left());
    if (part == "top")
        return std::to_string(c->top());
    // The reference dynamic_cast throws std::bad_cast when the control is not a CommandButton, so
    // ".default" only works on buttons; ".path" likewise needs a FileList.
    if (part == "default")
        return dynamic_cast<ui::CommandButton&>(*c).isDefault() ? "default" : "not default";
    if (part == "path")
        return dynamic_cast<ui::FileList&>(*c).path();
    // ListBox is tried first, and anything else is cast to a ComboBox reference, so ".count" on
    // another kind of control throws.
    if (part == "count") {
        if (auto* l = dynamic_cast<ui::ListBox*>(c))
            return std::to_string(l->listCount());
        return std::to_string(dynamic_cast<ui::ComboBox&>(*c).listCount());
    }
    // The plain value depends on the kind: text for TextBox and ComboBox, "0"/"1" for CheckBox,
    // "on"/"off" for OptionButton, and the caption for every other control, such as labels and
    // frames.
    if (auto* t = dynamic_cast<ui::TextBox*>(c))
        return t->text();
    if (auto* cb = dynamic_cast<ui::ComboBox*>(c))
        return cb->text();
    if (auto* b = dynamic_cast<ui::CheckBox*>(c))
        return std::to_string(b->value());
    if (auto* o = dynamic_cast<ui::OptionButton*>(c))
        return o->value() ? "on" : "off";
    return c->caption();
}

using Values = std::vector<std::pair<std::string, std::string>>;

// A program with every screen made, on the demo database.
class ResetTest : public ::testing::Test {
protected:
    // Tests that loop over cases call SetUp() again, which replaces tp and so gives each case a
    // fresh program and a fresh set of screens.
    void SetUp() override
    {
        tp = std::make_unique<TestProgram>(Options{.db = &Database::sqliteDemo()->runner()});
        program().start();
        // Loading every screen here is what lets forEachHandler, silently and probe reach forms
        // that the steps under test never open.
        for (const std::string& name : rl::Program::screenNames())
            program().form(name);
    }

    rl::Program& program() { return tp->program; }
    ui::User& user() { return tp->user; }

    // The check box is set without its handler running, so the work's mode is then set to match by
    // hand.
    void setMode(bool standAlone)
    {
        silently([&] { program().frmLogon().chkStandAlone.setValue(standAlone ? 1 : 0); });
        program().work().mode = standAlone ? rl::work::Mode::StandAlone : rl::work::Mode::Connected;
    }

    // Sets up a state as earlier steps left it, without running any handler.
    void silently(const std::function<void()>& step)
    {
        // Keeps each slot's address together with a copy of its handler, so every slot can be put
        // back once the step is done.
        std::vector<std::pair<ui::Handler*, ui::Handler>> saved;
        forEachHandler(program(), [&](ui::Control&, const char*, ui::Handler& h) {
            saved.emplace_back(&h, h);
            h = nullptr;
        });
        // The step runs while every visited slot holds nullptr; forms loaded during the step were
        // not visited, so their handlers keep running.
        step();
        for (auto& [h, original] : saved)
            *h = original;
    }

    // The handlers that run during `step`, each as "frmX.field_Event", indented by how deep it
    // runs inside another.
    Items handlersDuring(const std::function<void()>& step)
    {
        // The log and the depth are shared_ptr because each wrapper stored in a slot holds its own
        // copy of them; all wrappers therefore write to one log and one counter.
        auto log = std::make_shared<Items>();
        auto depth = std::make_shared<int>(0);
        std::vector<std::pair<ui::Handler*, ui::Handler>> saved;
        forEachHandler(program(), [&](ui::Control& c, const char* event, ui::Handler& h) {
            // Empty slots are left as they are and never appear in the log.
            if (!h)
                return;
            saved.emplace_back(&h, h);
            const std::string name = c.form().name() + "." + c.name() + "_" + event;
            // The wrapper captures the original handler as inner, so behaviour is unchanged apart
            // from the logging.
            h = [log, depth, name, inner = h] {
                // Two spaces per level of nesting: a Click whose handler raises a Change logs
                // "frmA.x_Click" and then "  frmA.y_Change".
                log->push_back(std::string(2 * *depth, ' ') + name);
                ++*depth;
                inner();
                --*depth;
            };
        });
        step();
        // The original handlers go back before returning, so a later step sees no wrappers.
        for (auto& [h, original] : saved)
            *h = original;
        return *log;
    }

    // Runs the reset under test directly, with no screen of the program calling it.
    void reset(ResetVariant v) { rl::ResetAllScreens(program(), v); }

    std::unique_ptr<TestProgram> tp;
};

}  // namespace test
