// The sample collection page: procedure, field gear and gear configuration, from HALVEN
// when connected and from the reference lists when stand-alone.
#include "base/Text.h"
#include "common/HalvenQuery.h"
#include "common/ReferenceListFormat.h"
#include "common/Visibility.h"
#include "navigation/ActivityRoutes.h"
#include "sample/Lookups.h"
#include "sample/ReferenceLists.h"
#include "sample/frmSample.h"
#include "work/Slices.h"

namespace rl {

namespace {

// Takes one parameter, the organization ID, matched against the right-trimmed stored column.
const char* const kProcedureQuery =
    "SELECT tsrfldpr.tsrfldpr_org_id, tsrfldpr.id_code, tsrfldpr.name, "
    "tsrfldpr.tsrfldpr_is_number, tsrfldpr.fld_gear_type_name FROM tsrfldpr "
    "WHERE RTRIM(tsrfldpr.tsrfldpr_org_id) = ? ORDER BY tsrfldpr.id_code";

// Gear belongs to no organization.
const char* const kGearQuery =
    "SELECT id_code, type_name, name, tsrfldgr_is_number FROM tsrfldgr "
    "WHERE type_name = ? ORDER BY id_code";

// The organization's configurations of the gear with this ID and this number.
const char* const kConfigurationQuery =
    "SELECT DISTINCT tsrgrcfg.tsrgrcfg_org_id, tsrgrcfg.id_code, tsrgrcfg.name, "
    "tsrgrcfg.tsrfldgr_is_number, tsrfldgr.tsrfldgr_is_number AS gear_is_number "
    "FROM tsrgrcfg LEFT JOIN tsrfldgr "
    "ON tsrgrcfg.tsrfldgr_is_number = tsrfldgr.tsrfldgr_is_number "
    "WHERE RTRIM(tsrgrcfg.tsrgrcfg_org_id) = ? AND tsrfldgr.id_code = ? "
    "AND tsrfldgr.tsrfldgr_is_number = ? ORDER BY tsrgrcfg.id_code";

// Returns the text of the given column in the grid's current row, which is the row last clicked.
std::string cell(const ui::FlexGrid& grid, int col)
{
    return grid.textMatrix(grid.row(), col);
}

// The first selected item of a list, walking it as a person's pick leaves it.
bool selectedItem(const ui::ListBox& list, std::string& item)
{
    // Returns the first item whose selected flag is set. With no selection it returns false and
    // leaves item untouched, so callers keep the values they started with.
    for (int i = 0; i < list.listCount(); ++i)
        if (list.selected(i)) {
            item = list.list(i);
            return true;
        }
    return false;
}

}  // namespace

// runQuery returns a message only on failure. The message is shown and false returned, so callers
// can stop before changing the page.
bool frmSample::query(ui::DataControl& data, const char* sql, std::vector<std::string> values)
{
    if (const auto message = runQuery(program, data, sql, std::move(values))) {
        showMessage(*message);
        return false;
    }
    return true;
}

bool frmSample::readList(const std::function<std::vector<std::string>()>& read,
                         std::vector<std::string>& lines)
{
    // Forwards to sample::readList with this screen's showMessage as the error reporter.
    return sample::readList(read, lines, [this](const std::string& m) { showMessage(m); });
}

void frmSample::mnuSampleSpecifications_Click()
{
    // Stand-alone work fills lstStandSampleCollection from samproc.txt. The read's result is not
    // checked, so a failed read still shows the frame with an empty list.
    if (work::standAlone(program.work())) {
        MSHFlexSampleCollection.setVisible(false);
        lstStandSampleCollection.setVisible(true);
        lstStandSampleCollection.clear();
        std::vector<std::string> lines;
        readList([this] { return sample::readOrganizationList(program, "samproc.txt"); }, lines);
        for (const std::string& line : lines)
            lstStandSampleCollection.addItem(line);
        frameSampleCollection.setVisible(true);
        return;
    }
    // Connected work hides the depth frames and runs kProcedureQuery with the right-trimmed
    // organization ID.
    MSHFlexSampleCollection.setColWidth(0, 1300);
    MSHFlexSampleCollection.setColWidth(1, 4000);
    MSHFlexSampleCollection.setColWidth(2, 3300);
    frameDepth.setVisible(false);
    frameDepthOptions.setVisible(false);
    frameSampleCollection.setVisible(true);
    MSHFlexSampleCollection.setVisible(true);
    const std::string org = program.work().organization.id();
    query(AdodcSampleCollection, kProcedureQuery, {base::rtrim(org)});
}

void frmSample::MSHFlexSampleCollection_Click()
{
    // The procedure comes from column 0 and the gear type from column 2 of the clicked row. The
    // trimmed gear type is kGearQuery's only parameter.
    const std::string procedure = cell(MSHFlexSampleCollection, 0);
    const std::string gearType = base::trim(cell(MSHFlexSampleCollection, 2));
    // A failed query changes nothing: the earlier picks stay.
    if (!query(AdodcGear, kGearQuery, {gearType}))
        return;
    MSHFlexGear.setColWidth(0, 1300);
    MSHFlexGear.setColWidth(1, 3300);
    MSHFlexGear.setColWidth(2, 3500);
    lblGearConfiguration.setCaption("");
    lblFieldGearIDSelected.setCaption("");
    lblGearConfigurationList.setVisible(false);
    MSHFlexGearConfiguration.setVisible(false);
    lblSampleCollectionProcedureID.setCaption(procedure);
    lblFieldGearID.setCaption(gearType);
    // An empty first cell means the gear query returned no rows. The gear grid is then hidden, the
    // error frame shown and Continue enabled, so the user can go on without gear. With gear found,
    // Continue waits for a configuration.
    const bool gear = !MSHFlexGear.textMatrix(0, 0).empty();
    cmdContinue.setEnabled(!gear);
    lblFieldGear.setVisible(gear);
    MSHFlexGear.setVisible(gear);
    frameGearConfigurationError.setVisible(!gear);
}

void frmSample::MSHFlexGear_Click()
{
    const std::string org = program.work().organization.id();
    const std::string gearId = base::trim(cell(MSHFlexGear, 0));
    // Column 3 is the gear's number. It goes with the gear ID and the organization into
    // kConfigurationQuery and is kept in m_gearNumber as lstStandFieldGear_Click's fallback.
    const std::string gearNumber = cell(MSHFlexGear, 3);
    if (!query(AdodcGearConfiguration, kConfigurationQuery, {org, gearId, gearNumber}))
        return;
    lblGearConfiguration.setCaption("");
    MSHFlexGearConfiguration.setColWidth(0, 1300);
    MSHFlexGearConfiguration.setColWidth(1, 4000);
    lblFieldGearIDSelected.setCaption(gearId);
    m_gearNumber = gearNumber;
    // As with gear, Continue is enabled at once only when no configuration was found; otherwise
    // MSHFlexGearConfiguration_Click enables it on a pick.
    const bool found = !MSHFlexGearConfiguration.textMatrix(0, 0).empty();
    MSHFlexGearConfiguration.setVisible(found);
    lblGearConfigurationList.setVisible(found);
    frameGearConfigurationError.setVisible(!found);
    cmdContinue.setEnabled(!found);
}

void frmSample::MSHFlexGearConfiguration_Click()
{
    lblGearConfiguration.setCaption(cell(MSHFlexGearConfiguration, 0));
    cmdContinue.setEnabled(true);
}

// Prepares a new stand-alone activity. The procedure list gets the last procedure back as its
// text, and the gear and configuration lists are shown again but emptied, each only when
// base::held accepts its caption.
void frmSample::offerStandAloneGearAgain()
{
    lstStandFieldGear.clear();
    // Picking the procedure again reloads its gear list.
    lstStandSampleCollection.setText(lblSampleCollectionProcedureID.caption());
    setShown({&lstStandSampleCollection, &lblGearCaption, &lblFieldGearID});
    if (base::held(lblFieldGearIDSelected.caption())) {
        setShown({&lblFieldGearIDSelected, &lblFieldGearIDLabel, &lstStandFieldGear});
        lstStandFieldGear.clear();
    }
    if (base::held(lblGearConfiguration.caption())) {
        setShown({&lblGearConfiguration, &lblGearConfigurationLabel, &lstStandGearConfiguration});
        lstStandGearConfiguration.clear();
    }
}

void frmSample::lstStandSampleCollection_Click()
{
    std::string procedure = lblSampleCollectionProcedureID.caption();
    std::string gearType = lblFieldGearID.caption();
    std::string item;
    // Without a selection the procedure and gear type already shown are reused, so the same gear
    // list is built again. With one, the procedure is taken from field(item, 10, 25) and the gear
    // type from the category value of field(item, 80).
    if (selectedItem(lstStandSampleCollection, item)) {
        procedure = reflist::field(item, 10, 25);
        gearType = reflist::categoryValue(reflist::field(item, 80));
    }
    // Read first: a missing list changes nothing on the page.
    std::vector<std::string> gearLines;
    // The gear list is read only when there is a gear type. A failed read returns before any
    // control changes.
    if (!gearType.empty() &&
        !readList([this] { return program.platform().files().readLines(sample::kGearList); },
                  gearLines))
        return;

    lblGearCaption.setVisible(true);
    lblFieldGear.setVisible(false);
    lstStandFieldGear.setVisible(false);
    lstStandFieldGear.clear();
    lblFieldGearIDLabel.setVisible(true);
    lblFieldGearIDSelected.setVisible(true);
    lblFieldGearIDSelected.setCaption("");
    lblGearConfiguration.setVisible(true);
    lblGearConfigurationLabel.setVisible(true);
    lblGearConfiguration.setCaption("");
    lstStandGearConfiguration.setVisible(false);
    lstStandGearConfiguration.clear();
    lblGearDeploymentComments.setVisible(false);
    txtGearDeploymentComments.setVisible(false);
    txtGearDeploymentComments.setText("");
    lblSampleCollectionProcedureID.setCaption(procedure);
    lblFieldGearID.setCaption(gearType);

    lblFieldGearID.setVisible(true);
    // A procedure with no gear type needs no gear, so Continue is enabled at once and the gear
    // list stays hidden.
    if (gearType.empty()) {
        lstStandFieldGear.setVisible(false);
        cmdContinue.setEnabled(true);
        return;
    }
    lblFieldGear.setVisible(true);
    cmdContinue.setEnabled(false);
    lstStandFieldGear.setVisible(true);
    // The type must match exactly, letter case included.
    for (const std::string& line : gearLines)
        if (reflist::categoryValue(reflist::field(line, 15, 40)) == gearType)
            lstStandFieldGear.addItem(line);
}

void frmSample::lstStandFieldGear_Click()
{
    // Falls back to the shown gear ID and m_gearNumber when nothing is selected, as
    // lstStandSampleCollection_Click does for the procedure.
    std::string gearId = lblFieldGearIDSelected.caption();
    std::string gearNumber = m_gearNumber;
    std::string item;
    if (selectedItem(lstStandFieldGear, item)) {
        gearId = reflist::field(item, 1, 15);
        gearNumber = reflist::field(item, 80);
    }
    const std::string org = program.work().standAloneOrganization.id();
    std::vector<std::string> lines;
    if (!readList([this] { return sample::readOrganizationList(program, "gearconfig.txt"); },
                  lines))
        return;

    lblFieldGearIDLabel.setVisible(true);
    lblFieldGearIDSelected.setVisible(true);
    lblGearConfiguration.setCaption("");
    lblFieldGearIDSelected.setCaption(gearId);
    m_gearNumber = gearNumber;
    lstStandGearConfiguration.clear();
    for (const std::string& line : lines) {
        // Lists only configurations whose field from position 80 equals the gear number and whose
        // first field equals the stand-alone organization ID.
        if (reflist::field(line, 80) != gearNumber || reflist::field(line, 1, 10) != org)
            continue;
        lstStandGearConfiguration.addItem(reflist::cut(line, 10, 65));
    }
    lblGearDeploymentComments.setVisible(true);
    txtGearDeploymentComments.setVisible(true);
    // An empty first entry means no configuration matched. Continue is then enabled at once, as in
    // the connected path.
    const bool found = !lstStandGearConfiguration.list(0).empty();
    lblGearConfigurationList.setVisible(found);
    lstStandGearConfiguration.setVisible(found);
    frameGearConfigurationError.setVisible(!found);
    cmdContinue.setEnabled(!found);
}

void frmSample::lstStandGearConfiguration_Click()
{
    std::string item;
    // Only an actual selection sets the configuration and enables Continue; the labels are shown
    // either way.
    if (selectedItem(lstStandGearConfiguration, item)) {
        lblGearConfiguration.setCaption(base::trim(reflist::cut(item, 1, 15)));
        cmdContinue.setEnabled(true);
    }
    lblGearConfigurationLabel.setVisible(true);
    lblGearConfiguration.setVisible(true);
}

void frmSample::cmdContinue_Click()
{
    // Commits the depth first, then hands the collection values to the document, and only then
    // hides and routes onward.
    commitDepth();
    work::takeCollection(program.document(), collectionValues());
    hide();
    routes::afterCollection(program);
}

}  // namespace rl
