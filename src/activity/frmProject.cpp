/*
 * Lets the user choose the projects that support an activity, its QC indicator and, for some
 * activities, a matrix and chain of custody. openForActivity takes one of three paths: a
 * stand-alone file keeps the project from its set-up, a typed trip or KAV file shows the project
 * picked on the visit, and otherwise loadTripProjects queries the trip's projects at the station.
 * That query fills a hidden grid, and its rows are copied into lstProjects as padded text items.
 * Items move between lstProjects and lstSelectedProjects, and cmdNext waits until there is a
 * project and a QC answer. projectValues gathers the screen's state into work::Projects, and
 * runOrReport shows any query failure in frameDatabaseError.
 */
#include "activity/frmProject.h"

#include "activity/ActivityLists.h"
#include "base/Text.h"
#include "common/HalvenQuery.h"
#include "common/HelpAndFileInfo.h"
#include "common/ListFill.h"
#include "common/TypedValues.h"
#include "common/Visibility.h"
#include "navigation/ActivityRoutes.h"

namespace rl {

namespace {

// The trip's projects at the station, all of the organization, in project-ID order.
constexpr const char* kTripProjectsSql =
    "SELECT DISTINCT tsmproj.tsmproj_is_number, tsmproj.identification_cd, tsmproj.name, "
    "tsmproj.tsmproj_org_id, tsrtpa.tsrtrip_is_number, tsrtpa.tsmproj_is_number, "
    "tsrtpa.tsmproj_org_id, "
    "tsmpsa.tsmproj_org_id, tsmpsa.tsmproj_is_number, tsmpsa.tsmstatn_is_number, "
    "tsmpsa.tsmstatn_org_id "
    "FROM tsrtpa, tsmproj, tsmpsa "
    "WHERE tsmproj.tsmproj_is_number = tsrtpa.tsmproj_is_number "
    "AND tsmpsa.tsmproj_is_number = tsrtpa.tsmproj_is_number "
    "AND tsrtpa.tsmproj_org_id = tsmproj.tsmproj_org_id "
    "AND tsmproj.tsmproj_org_id = ? AND tsmpsa.tsmstatn_org_id = ? AND tsmpsa.tsmproj_org_id = ? "
    "AND tsrtpa.tsrtrip_is_number = ? AND tsmpsa.tsmstatn_is_number = ? "
    "ORDER BY tsmproj.identification_cd";

// Every matrix name in alphabetical order, with no parameters; qcAnswered loads it into
// MSHFlexMatrix.
constexpr const char* kMatrixSql = "SELECT name FROM tsrmatrx ORDER BY name";

// Blanks and the TABs of a project list item.
std::string trimItemPart(const std::string& s)
{
    // Strips leading and trailing blanks and TABs from both ends, so "\t\tLake Study  " becomes
    // "Lake Study"; a part made only of blanks and TABs gives an empty string.
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    // The length runs from the first kept character to the last one inclusive, which is why 1 is
    // added.
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

frmProject::frmProject(Program& program)
    : Screen(program, "frmProject", "Projects Supporting Activity and QC Indicator")
{
    txtChainOfCustody.setMaxLength(30);
    // The chain-of-custody box accepts at most 30 characters.
    typed::guard(txtChainOfCustody, {typed::InBatch::AsItStands, true}, this->program.work());
    // The column order matters: textMatrix column 0 is identification_cd and column 1 is name, and
    // loadTripProjects and MSHFlexProjects_Click both read them by index.
    MSHFlexProjects.setColumns({"identification_cd", "name", "tsmproj_is_number", "tsmproj_org_id",
                                "tsrtrip_is_number", "tsmstatn_is_number", "tsmstatn_org_id"},
                               2);
    // The bound grid receives AdodcProject's rows, and loadTripProjects reads the project IDs and
    // names back out of it.
    MSHFlexProjects.bind(AdodcProject);
    // The project grid lies under the available list; people pick from the list.
    MSHFlexProjects.setVisible(false);
    MSHFlexMatrix.setColumns({"name"});
    MSHFlexMatrix.bind(AdodcMatrix);
    frameOption.setVisible(false);
    frameDatabaseError.setVisible(false);
    // Next stays off until a project is chosen and the QC question is answered, and Delete stays
    // off until there is something to take back.
    setAllEnabled({&cmdNext, &cmdProjectClear}, false);

    mnuExit.Click = [this] { mnuExit_Click(); };
    mnuFileInfo.Click = [this] { showFileInfo(this->program); };
    mnuHelp.Click = [this] { openHelp(this->program); };
    Image1.setPicture("tile", 96, 96);
    setBackground(Image1);
    lstProjects.Click = [this] { lstProjects_Click(); };
    lstSelectedProjects.Click = [this] { lstSelectedProjects_Click(); };
    cmdProjectClear.Click = [this] { cmdProjectClear_Click(); };
    MSHFlexProjects.Click = [this] { MSHFlexProjects_Click(); };
    optYes.Click = [this] { optYes_Click(); };
    optNo.Click = [this] { optNo_Click(); };
    MSHFlexMatrix.Click = [this] { MSHFlexMatrix_Click(); };
    cmdMatrixClear.Click = [this] { cmdMatrixClear_Click(); };
    // Dismissing the error only hides the frame; the failed query is not run again.
    cmdDatabaseErrorOK.Click = [this] { frameDatabaseError.setVisible(false); };
    cmdGoBack.Click = [this] { cmdGoBack_Click(); };
    cmdNext.Click = [this] { cmdNext_Click(); };
}

void frmProject::Form_Load()
{
    MSHFlexMatrix.setColWidth(0, 3500);
}

// runQuery yields a failure message or nothing. On failure the message is shown and false is
// returned, and a success hides any earlier error. loadTripProjects uses the result to skip
// filling its list, while qcAnswered ignores it.
bool frmProject::runOrReport(ui::DataControl& data, const std::string& sql,
                             std::vector<std::string> params)
{
    if (auto failure = runQuery(program, data, sql, std::move(params))) {
        lblDatabaseError.setCaption(*failure);
        frameDatabaseError.setVisible(true);
        return false;
    }
    frameDatabaseError.setVisible(false);
    return true;
}

void frmProject::loadTripProjects()
{
    lblProjectName.setCaption("");
    lblSelectedProjectId.setCaption("");
    lblProjectID.setCaption("");
    frameProjects.setVisible(true);
    // Its ID and name stay hidden while the projects are chosen from the list: the chosen ones
    // are listed under their own heading beside the trip's, so the frame would stand empty.
    frameSelectedProject.setVisible(false);
    frameSelectedProject.setTop(2760);
    lblSelectedProjectId.setVisible(false);
    lblProjectName.setVisible(false);
    frameQCIndicator.setTop(5280);
    Label3.setCaption("Selected Projects");
    frameSelectedProject.setCaption("");
    MSHFlexProjects.setColWidth(0, 1300);
    MSHFlexProjects.setColWidth(1, 4000);
    // A matrix kept from the previous activity is not shown for one that takes none.
    dropMatrixWhereNotTaken();

    // The organization fills three placeholders, one each for the project, the station link and
    // the project-station link, and the trip and station numbers follow in that order.
    const std::string org = program.work().organization.column();
    const std::string trip = program.document().visit.tripNumber;
    const std::string station = program.document().visit.stationNumber;
    const bool read = runOrReport(AdodcProject, kTripProjectsSql, {org, org, org, trip, station});

    // Both lists are emptied even when the query fails, so the previous activity's projects never
    // stay on offer.
    lstProjects.clear();
    lstSelectedProjects.clear();
    lstProjects.setVisible(true);
    cmdNext.setEnabled(false);
    cmdProjectClear.setEnabled(false);
    if (!read)
        return;
    // One item per project row: the ID padded to its 8 characters, two TABs, the name.
    const std::size_t rows = AdodcProject.recordset().rows.size();
    // Each grid row becomes an item such as "P12" padded to 8 characters, then "\t\t", then the
    // name. lstProjects_Click relies on the ID filling the first 8 characters and on the rest
    // starting after them.
    for (std::size_t r = 0; r < rows; ++r) {
        const int row = static_cast<int>(r);
        lstProjects.addItem(base::padRight(base::trim(MSHFlexProjects.textMatrix(row, 0)), 8) +
                            "\t\t" + base::trim(MSHFlexProjects.textMatrix(row, 1)));
    }
}

// Moves every selected item, not just one, from the available list to the chosen list.
void frmProject::lstProjects_Click()
{
    lstSelectedProjects.setVisible(true);
    lblSelectedProjects.setVisible(true);
    Label3.setVisible(true);
    cmdProjectClear.setEnabled(true);
    cmdProjectClear.setDefault(true);
    std::vector<int> moved;
    for (int i = 0; i < lstProjects.listCount(); ++i) {
        if (!lstProjects.selected(i))
            continue;
        const std::string item = lstProjects.list(i);
        lstSelectedProjects.addItem(item);
        // These captions keep only the last moved item's ID and name; trimItemPart removes the
        // TABs that follow the padded ID.
        lblSelectedProjectId.setCaption(base::trim(base::mid(item, 1, 8)));
        lblProjectName.setCaption(trimItemPart(base::mid(item, 9, 40)));
        moved.push_back(i);
    }
    // Removing the items from the highest index down keeps the lower recorded indices valid. For
    // selected rows 1 and 3, row 3 goes first and row 1 is still row 1.
    for (auto it = moved.rbegin(); it != moved.rend(); ++it)
        lstProjects.removeItem(*it);
    // The project just moved is the one "<= Delete" takes back: marked, its ID shown.
    if (!moved.empty())
        lstSelectedProjects.setListIndex(lstSelectedProjects.listCount() - 1);
    // Next needs both a chosen project and a QC answer, and an empty chosen list always turns it
    // off.
    if (lstSelectedProjects.listCount() > 0 && (optYes.value() || optNo.value()))
        cmdNext.setEnabled(true);
    if (lstSelectedProjects.listCount() == 0)
        cmdNext.setEnabled(false);
}

void frmProject::lstSelectedProjects_Click()
{
    // lblProjectID holds the whole item text, padding and TABs included, which is what
    // cmdProjectClear_Click compares against.
    lblProjectID.setCaption(lstSelectedProjects.text());
    cmdProjectClear.setEnabled(true);
}

void frmProject::cmdProjectClear_Click()
{
    // Every copy equal to the marked item goes back to the available list; walking backward keeps
    // the unvisited indices in place.
    for (int i = lstSelectedProjects.listCount() - 1; i >= 0; --i) {
        if (lstSelectedProjects.list(i) != lblProjectID.caption())
            continue;
        lstProjects.addItem(lstSelectedProjects.list(i));
        lstSelectedProjects.removeItem(i);
    }
    lblProjectID.setCaption("");
    cmdProjectClear.setEnabled(false);
    if (lstSelectedProjects.listCount() == 0)
        cmdNext.setEnabled(false);
}

void frmProject::MSHFlexProjects_Click()
{
    // Unlike the list items, only the bare ID column is added here, not the padded ID-and-name
    // item.
    const std::string id = MSHFlexProjects.textMatrix(MSHFlexProjects.row(), 0);
    lblSelectedProjectId.setCaption(id);
    lstSelectedProjects.addItem(id);
    if (optYes.value() || optNo.value())
        cmdNext.setEnabled(true);
}

void frmProject::qcAnswered()
{
    // A stand-alone file needs no project check here and is never offered a matrix.
    if (work::standAlone(program.work())) {
        cmdNext.setEnabled(true);
        return;
    }
    if (lstSelectedProjects.listCount() > 0 || !lblProjectID.caption().empty())
        cmdNext.setEnabled(true);
    // The matrix names are loaded even when takesMatrix hides the frame that shows them.
    offerMatrix();
    runOrReport(AdodcMatrix, kMatrixSql);
}

bool frmProject::takesMatrix()
{
    const work::Activity& activity = program.document().activity;
    // A biological medium or a habitat category takes no matrix; any other combination does.
    return activity.medium != kBiological && !isHabitat(activity.category);
}

void frmProject::offerMatrix()
{
    frameOption.setVisible(takesMatrix());
    dropMatrixWhereNotTaken();
}

void frmProject::dropMatrixWhereNotTaken()
{
    if (takesMatrix())
        return;
    // Clearing the matrix and the chain of custody keeps projectValues from carrying the previous
    // activity's values into one that takes none.
    frameOption.setVisible(false);
    lblMatrix.setCaption("");
    txtChainOfCustody.setText("");
}

void frmProject::MSHFlexMatrix_Click()
{
    // Column 0 is set so the matrix name is read from the clicked row.
    MSHFlexMatrix.setCol(0);
    lblMatrix.setCaption(MSHFlexMatrix.textMatrix(MSHFlexMatrix.row(), 0));
}

void frmProject::cmdMatrixClear_Click()
{
    lblMatrix.setCaption("");
}

void frmProject::cmdGoBack_Click()
{
    hide();
    routes::backFromProjects(program);
}

void frmProject::openForActivity()
{
    show();
    // The chosen-project list and its headings show only in a batch-only format.
    const bool batchList = work::batchOnly(program.work().format);
    Label3.setVisible(batchList);
    lblSelectedProjects.setVisible(batchList);
    lstSelectedProjects.setVisible(batchList);

    const bool qcAnswered = optNo.value() || optYes.value();
    if (work::standAlone(program.work())) {
        // The project chosen on the stand-alone set-up (or kept from the previous activity).
        cmdNext.setEnabled(!lblSelectedProjectId.caption().empty() && qcAnswered);
        cmdProjectClear.setEnabled(false);
        MSHFlexProjects.setVisible(false);
        lstProjects.clear();
        lstProjects.setVisible(true);
        lstSelectedProjects.clear();
        frameSelectedProject.setVisible(true);
        frameProjects.setVisible(false);
        return;
    }

    // A typed trip or a KAV file uses the project from the visit. The frames move up because the
    // project list is hidden.
    if (!program.document().typedTrip.empty() || work::kavChosen(program.work().format)) {
        // A new trip or a KAV file: the activity has the project picked on the visit screen.
        cmdNext.setEnabled(false);
        cmdProjectClear.setEnabled(false);
        lstProjects.clear();
        lstSelectedProjects.clear();
        const work::Visit& visit = program.document().visit;
        lblProjectName.setCaption(visit.projectName);
        lblSelectedProjectId.setCaption(visit.projectId);
        lblProjectID.setCaption(visit.projectId);
        frameProjects.setVisible(false);
        frameSelectedProject.setVisible(true);
        frameSelectedProject.setTop(120);
        lblSelectedProjectId.setVisible(true);
        lblProjectName.setVisible(true);
        frameQCIndicator.setTop(1080);
        Label3.setCaption("Activity Project");
        // The project stands under its caption in every format.
        Label3.setVisible(true);
        frameSelectedProject.setCaption("Project Assigned To Activity");
        // If the QC indicator is already answered, the matrix offer and Next come at once, without
        // waiting for a new answer.
        if (!lblSelectedProjectId.caption().empty() && qcAnswered) {
            offerMatrix();
            cmdNext.setEnabled(true);
        }
        return;
    }

    loadTripProjects();
}

work::Projects frmProject::projectValues() const
{
    // The QC value is 0 when neither option is set; 'N' is tested first.
    char qc = 0;
    if (optNo.value())
        qc = 'N';
    else if (optYes.value())
        qc = 'Y';
    return {.chosen = lstSelectedProjects.items(),
            .picked = lblSelectedProjectId.caption(),
            .shown = lblProjectID.caption(),
            .qc = qc,
            .matrix = lblMatrix.caption(),
            .chainOfCustody = txtChainOfCustody.text()};
}

void frmProject::offerTripProjects(const std::vector<std::string>& items)
{
    // The items come from the caller instead of from the trip query.
    fillWithNonEmpty(lstProjects, items);
    lstProjects.setVisible(true);
}

void frmProject::dropTripProjects()
{
    lstProjects.clear();
    lstProjects.setVisible(false);
}

}  // namespace rl
