// Additional sample information: volume, weight, duration, data file, collectors, the way on.
#include "base/Text.h"
#include "common/ReferenceListFormat.h"
#include "navigation/ActivityRoutes.h"
#include "sample/ReferenceLists.h"
#include "sample/frmSampleOptions.h"

namespace rl {

namespace {

// Active people only; ordered so that the list reads the same on every engine.
const char* const kPersonQuery =
    "SELECT DISTINCT tsmpersn.tsmpersn_org_id, tsmpersn.last_name, tsmpersn.first_name, "
    "tsmpersn.active_indicatr_cd FROM tsmpersn "
    "WHERE tsmpersn.active_indicatr_cd = ? AND RTRIM(tsmpersn.tsmpersn_org_id) = ? "
    "ORDER BY tsmpersn.last_name, tsmpersn.first_name";

}  // namespace

void frmSampleOptions::openSpecifications()
{
    // Reloading the collectors refills lstLastName with the full list, so names already moved into
    // lstSelectedPersonnel appear in both lists again.
    frameSampleTransportOption.setVisible(false);
    frameSampleTransportID.setVisible(false);
    frameContainer.setVisible(false);
    frameSampleSpecifications.setVisible(true);
    lstLastName.clear();
    loadCollectors();
}

// A value typed without its unit holds the way on until the unit is picked.
void frmSampleOptions::valueChanged(ui::TextBox& value, ui::Label& unit)
{
    // For example, typing "5" with no unit turns "Continue =>" off, and picking "ml" afterwards
    // turns it back on. Emptying the box clears the unit caption.
    if (value.text().empty())
        unit.setCaption("");
    if (!value.text().empty() && unit.caption().empty())
        cmdNext.setEnabled(false);
    if (!value.text().empty() && !unit.caption().empty())
        cmdNext.setEnabled(true);
}

void frmSampleOptions::unitPicked(ui::TextBox& value, ui::ListBox& list, ui::Label& unit)
{
    const std::string item = list.text();
    // A pick of "**None**" sets an empty caption, which never turns "Continue =>" on.
    unit.setCaption(item == "**None**" ? std::string() : item);
    if (!value.text().empty() && !unit.caption().empty())
        cmdNext.setEnabled(true);
}

void frmSampleOptions::loadCollectors()
{
    lstLastName.clear();
    // In stand-alone work, collectors come from person.txt into lstLastName, taking a fixed slice
    // of each line, trimmed. Otherwise they come from a query for active people ("Y") of the
    // work's organization. On a failed read or query the list stays empty and the message is
    // shown.
    const bool standAlone = work::standAlone(program.work());
    MSHFlexPerson.setVisible(!standAlone);
    lstLastName.setVisible(standAlone);
    if (!standAlone) {
        MSHFlexPerson.setColWidth(0, 2000);
        MSHFlexPerson.setColWidth(1, 2000);
        const std::string org = program.work().organization.id();
        query(AdodcPerson, kPersonQuery, {"Y", org});
        return;
    }
    std::vector<std::string> lines;
    readOrganizationList("person.txt", lines);
    for (const std::string& line : lines)
        lstLastName.addItem(base::trim(reflist::cut(line, 9, 70)));
}

void frmSampleOptions::MSHFlexPerson_Click()
{
    const int r = MSHFlexPerson.row();
    // An empty grid has no one to pick.
    if (MSHFlexPerson.textMatrix(r, 0).empty())
        return;
    const std::string last = base::trim(MSHFlexPerson.textMatrix(r, 0));
    const std::string first = base::trim(MSHFlexPerson.textMatrix(r, 1));
    // The format decides the caption's separator: batch gives "Smith,Ann" and kav gives "Smith
    // Ann". The caption is then added to the selected list as it stands.
    if (work::batchChosen(program.work().format))
        lblSelectedPerson.setCaption(last + "," + first);
    if (work::kavChosen(program.work().format))
        lblSelectedPerson.setCaption(last + " " + first);
    lstSelectedPersonnel.addItem(lblSelectedPerson.caption());
}

void frmSampleOptions::lstLastName_Click()
{
    if (lstLastName.listIndex() < 0)
        return;
    const std::string name = base::trim(lstLastName.text());
    lstSelectedPersonnel.addItem(name);
    // The pick is the collector, as a pick from the database's grid is.
    lblSelectedPerson.setCaption(name);
    // Walks backwards so each removal does not shift entries still to be checked. Every entry with
    // the same trimmed name leaves, so a name repeated in the file is removed at once.
    for (int i = lstLastName.listCount() - 1; i >= 0; --i)
        if (base::trim(lstLastName.list(i)) == name)
            lstLastName.removeItem(i);
}

void frmSampleOptions::lstSelectedPersonnel_Click()
{
    lblSelectedPerson.setCaption(lstSelectedPersonnel.text());
    cmdDelete.setEnabled(true);
}

void frmSampleOptions::cmdDelete_Click()
{
    const std::string person = lblSelectedPerson.caption();
    if (!person.empty()) {
        const bool standAlone = work::standAlone(program.work());
        // Removes every entry equal to the current collector, walking backwards. In stand-alone
        // work, each removed entry is returned to lstLastName so it can be picked again.
        for (int i = lstSelectedPersonnel.listCount() - 1; i >= 0; --i) {
            if (lstSelectedPersonnel.list(i) != person)
                continue;
            lstSelectedPersonnel.removeItem(i);
            if (standAlone)
                lstLastName.addItem(person);
        }
    }
    lblSelectedPerson.setCaption("");
}

// "Continue =>": the biological gear types have details of their own; the rest go to the
// result page.
void frmSampleOptions::cmdNext_Click()
{
    setBusy(true);
    frameSampleTransportID.setVisible(false);
    frameSampleSpecifications.setVisible(false);
    // The values are committed before the screen hides and routes, so the next screen reads this
    // sample from the document.
    program.document().sample = sampleValues();
    hide();
    routes::afterSampleOptions(program);
    setBusy(false);
}

void frmSampleOptions::cmdOptionBack_Click()
{
    frameSampleSpecifications.setVisible(false);
    // Goes back to the transport list when an ID was taken, otherwise to the option check boxes,
    // with their "Continue =>" enabled.
    const bool chosen = !lblSampleTransportID.caption().empty();
    frameSampleTransportID.setVisible(chosen);
    frameSampleTransportOption.setVisible(!chosen);
    cmdSampleTransport.setEnabled(true);
}

}  // namespace rl
