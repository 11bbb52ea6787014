// The projects page: the organization's projects, and a station list file per project picked.
#include "base/Text.h"
#include "common/HalvenQuery.h"
#include "common/HelpAndFileInfo.h"
#include "common/Messages.h"
#include "common/ReferenceListFormat.h"
#include "export/frmPreferencesExport.h"

namespace rl {

namespace {

// Caps on rows read: projects past 1001 are not listed and stations past 1001 are not written,
// with no problem reported.
constexpr int kMaxProjects = 1001;
constexpr int kMaxStations = 1001;
// Width the station ID is padded to before the TAB and name.
constexpr std::size_t kStationIdWidth = 15;

const char* const kProjectQuery =
    "SELECT tsmproj_org_id, identification_cd, name FROM tsmproj "
    "WHERE RTRIM(tsmproj_org_id) = ? ORDER BY identification_cd";

// The stations of one project of the organization, each once, by station ID.
const char* const kStationQuery =
    "SELECT DISTINCT tsmpsa.tsmstatn_is_number, tsmpsa.tsmstatn_org_id, "
    "tsmpsa.tsmproj_is_number, tsmpsa.tsmproj_org_id, tsmproj.identification_cd, "
    "tsmstatn.tsmstatn_org_id, tsmstatn.tsmstatn_is_number, "
    "tsmstatn.identification_cd AS station_cd, tsmstatn.name AS station_name "
    "FROM tsmpsa, tsmproj, tsmstatn "
    "WHERE RTRIM(tsmpsa.tsmstatn_org_id) = ? AND RTRIM(tsmpsa.tsmproj_org_id) = ? "
    "AND RTRIM(tsmstatn.tsmstatn_org_id) = ? AND RTRIM(tsmproj.tsmproj_org_id) = ? "
    "AND tsmstatn.tsmstatn_is_number = tsmpsa.tsmstatn_is_number "
    "AND tsmpsa.tsmproj_is_number = tsmproj.tsmproj_is_number "
    "AND RTRIM(tsmproj.identification_cd) = ? ORDER BY station_cd";

// The project ID of a project list item: the text before its first TAB.
std::string projectIdOf(const std::string& item)
{
    // Items are built as ID, two TABs, name; with no TAB, the whole trimmed item is taken.
    return base::trim(item.substr(0, item.find('\t')));
}

}  // namespace

void frmPreferencesExport::loadProjects()
{
    // AdodcStations is connected here, before WriteStationListFile runs its query on it.
    connectToHalven(program, AdodcStations);
    lstProjects.clear();
    // On a failed query the list stays empty, as it was cleared first.
    if (auto problem = runQuery(program, AdodcTripProjects, kProjectQuery, {organizationId()})) {
        addProblem(*problem);
        return;
    }
    const base::ResultSet& projects = AdodcTripProjects.recordset();
    const int rows = std::min(rowsOf(AdodcTripProjects), kMaxProjects);
    for (int r = 0; r < rows; ++r) {
        const auto row = static_cast<std::size_t>(r);
        lstProjects.addItem(projects.text(row, "identification_cd") + "\t\t" +
                            projects.text(row, "name"));
    }
}

void frmPreferencesExport::lstProjects_Click()
{
    if (lstProjects.listIndex() < 0)
        return;
    m_problems.clear();
    // WriteStationListFile sets lblProject to the trimmed project ID, and the first item with that
    // ID is removed once its file is written.
    const bool written = WriteStationListFile(projectIdOf(lstProjects.text()));
    if (written) {
        for (int i = 0; i < lstProjects.listCount(); ++i)
            if (projectIdOf(lstProjects.list(i)) == lblProject.caption()) {
                lstProjects.removeItem(i);
                break;
            }
    }
    showProblems();
}

bool frmPreferencesExport::WriteStationListFile(const std::string& projectId)
{
    // The label is set first, so it names the project even when nothing is written.
    lblProject.setCaption(projectId);
    const std::string org = organizationId();
    // The query runs before the name is checked; the organization ID is bound to the four
    // organization columns and the project ID last.
    const auto problem =
        runQuery(program, AdodcStations, kStationQuery, {org, org, org, org, projectId});
    // A project ID that cannot name a file gets no list.
    if (!reflist::plainName(projectId)) {
        addProblem("The project ID \"" + projectId +
                   "\" cannot be used as a file name, so its station list was not written.");
        return false;
    }
    const std::string folder = ensureSubFolder("projects");
    if (folder.empty())
        return false;
    const std::string path = folder + "\\" + projectId + ".txt";
    // A query failure is reported only here, once path is known, so keepList can be given it.
    if (problem) {
        addProblem(*problem + " The station list of project " + projectId + " was not written.");
        keepList(path);
        return false;
    }

    std::vector<std::string> lines;
    const int rows = std::min(rowsOf(AdodcStations), kMaxStations);
    for (int r = 0; r < rows; ++r)
        lines.push_back(base::padRight(MSHFlexStations.textMatrix(r, 0), kStationIdWidth) + "\t" +
                        MSHFlexStations.textMatrix(r, 1));
    program.platform().closeAll();
    return writeList(path, lines);
}

}  // namespace rl
