#include "reset/ResetAllScreens.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "context/Program.h"
#include "reset/ResetTable.h"
#include "ui/Grid.h"
#include "ui/Lists.h"

namespace rl {

namespace reset {

// Inside a step the groups go in the order the step names their screens; "No" to more logger
// data takes its screen away once the back flags are all cleared.
const std::vector<StepOrder>& stepOrder()
{
    const Table* startup = &startupScreens();
    const Table* visit = &visitScreens();
    const Table* sample = &sampleScreens();
    const Table* results = &resultScreens();
    static const std::vector<StepOrder> order = {
        {Step::ResultEntry, {results, startup, visit}},
        {Step::FileInfo, {startup}},
        {Step::Summary, {results}},
        {Step::Swap, {results, visit, startup}},
        {Step::BackFlags, {sample, visit, results}},
        {Step::FileAndTrip, {startup, visit}},
        {Step::Visit, {visit}},
        {Step::Context, {sample, results}},
        {Step::Activity, {visit}},
        {Step::Sample, {sample, visit, results}},
        {Step::NewTrip, {startup}},
        {Step::PortableLogger, {results}},
        {Step::BioGear, {sample}},
        {Step::Projects, {visit}},
        {Step::FinalScreen, {startup}},
        {Step::Tail, {results}},
    };
    return order;
}

bool applies(const Row& row, ResetVariant variant, bool standAlone)
{
    if ((row.variants & bit(variant)) == 0)
        return false;
    switch (row.when) {
        case When::Always:
            return true;
        case When::Connected:
            return !standAlone;
        case When::StandAlone:
            return standAlone || variant == ResetVariant::OD;
    }
    return false;
}

namespace {

[[noreturn]] void mismatch(const Row& row, const char* what)
{
    throw std::logic_error(std::string("The reset writes ") + what + " into " + row.screen + "." +
                           row.field);
}

template <class T>
T& as(ui::Control& c, const Row& row, const char* what)
{
    if (auto* t = dynamic_cast<T*>(&c))
        return *t;
    mismatch(row, what);
}

void write(Program& program, const Row& row)
{
    if (row.write == Write::Screen) {
        ui::Form* form = program.form(row.screen);
        if (!form)
            mismatch(row, "a screen");
        row.value ? form->show() : form->hide();
        return;
    }
    ui::Control* c = program.find(row.screen, row.field);
    if (!c)
        mismatch(row, "a field that is missing");
    switch (row.write) {
        case Write::Caption:
            if (c->kind() != ui::Kind::Label)
                mismatch(row, "a caption");
            c->setCaption("");
            break;
        case Write::Text:
            if (auto* box = dynamic_cast<ui::TextBox*>(c))
                box->setText("");
            else
                as<ui::ComboBox>(*c, row, "a text").setText("");
            break;
        case Write::Value:
            as<ui::CheckBox>(*c, row, "a check").setValue(row.value);
            break;
        case Write::Option:
            as<ui::OptionButton>(*c, row, "an option").setValue(row.value != 0);
            break;
        case Write::Visible:
            c->setVisible(row.value != 0);
            break;
        case Write::Enabled:
            c->setEnabled(row.value != 0);
            break;
        case Write::Default:
            as<ui::CommandButton>(*c, row, "a default button").setDefault(row.value != 0);
            break;
        case Write::ClearList:
            if (auto* list = dynamic_cast<ui::ListBox*>(c))
                list->clear();
            else
                as<ui::ComboBox>(*c, row, "an empty list").clear();
            break;
        case Write::ListText:
            as<ui::ListBox>(*c, row, "a list's text").setText("");
            break;
        case Write::ClearGrid:
            as<ui::FlexGrid>(*c, row, "an empty grid").clear();
            break;
        case Write::Screen:
            break;
    }
}

// What the reset clears without a handler that keeps the work (a label fires nothing; the
// save box has no handler of its own) is cleared in the work with it.
void clearWork(Program& program, const Row& row)
{
    const std::string_view screen = row.screen;
    const std::string_view field = row.field;
    if (row.write == Write::Caption && field == "lblOrganizationSelect") {
        if (screen == "frmLogon")
            program.work().organization = {};
        else if (screen == "frmStandAlone")
            program.work().standAloneOrganization = {};
    }
    if (row.write == Write::Caption && field == "lblSelectedFile") {
        if (screen == "frmLogon")
            program.work().output.picked.clear();
        else if (screen == "frmStandAlone")
            program.work().standAloneOutput.picked.clear();
    }
    if (row.write == Write::Value && screen == "frmLogon" && field == "chkSaveKAV")
        program.work().format.saveKav = row.value == 1;
}

}  // namespace

}  // namespace reset

void ResetAllScreens(Program& program, ResetVariant variant)
{
    // Every ending starts the next file afresh: no answer or context of this one carries over.
    program.document().continuation = {};
    program.document().context = {};
    for (const reset::StepOrder& step : reset::stepOrder())
        for (const reset::Table* table : step.tables)
            for (const reset::Row& row : *table) {
                if (row.step != step.step)
                    continue;
                // The mode is read at each write: the final screen follows it as it is then.
                const bool standAlone = work::standAlone(program.work());
                if (!reset::applies(row, variant, standAlone))
                    continue;
                reset::write(program, row);
                reset::clearWork(program, row);
            }
}

}  // namespace rl
