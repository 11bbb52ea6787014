#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chargroups/GroupFiles.h"
#include "context/Screen.h"
#include "navigation/GroupRoutes.h"
#include "work/Document.h"
#include "work/Results.h"

namespace rl {

// "Characteristic Groups": the groups that fit the current activity, from HALVEN or from the
// organization's characteristic group files, and the chosen group's rows.
// Handlers: the screen, its lists and answers in frmCharacteristicGroup.cpp; picks and the
// group file reader in frmCharacteristicGroup_pick.cpp; the ways on in
// frmCharacteristicGroup_continue.cpp; the lists the result-type page opens it on in
// frmCharacteristicGroup_lists.cpp.
class frmCharacteristicGroup : public Screen {
public:
    explicit frmCharacteristicGroup(Program& program);

    // The ways the navigation opens this screen, each showing it (frmCharacteristicGroup_opening.cpp).
    enum class Page {
        // ---- the visit, the logger choice and the subject taxa
        // A logger file's installation and operating period chosen: their groups offered.
        LoggerGroups,
        // ---- the groups, result entry and the laboratory details
        // Connected: the activity's groups, as the group list's query found them (a habitat
        // assessment's in its own list).
        GroupList,
        // The same after a bio group's "Save": the way to make a group offered when none fits.
        GroupListAfterBioGroup,
        // Stand-alone, the file's first activity: the organization's group files, the only one
        // taken as picked, several offered for a pick.
        FirstGroupFiles,
        // Stand-alone: the organization's group files offered for a pick.
        GroupFiles,
        // ---- result entry's continuations
        // Another group of the same activity; stand-alone, another group file.
        NextGroupOfActivity,
        AnotherGroupFile,
    };
    // Opens this screen on `page`.
    void openFor(Page page);
    // True for what this screen keeps state for (frmCharacteristicGroup_opening.cpp).
    static bool hears(Happening what);
    // Mends this screen's own state for `what`.
    void hear(Happening what) override;
    // Returns this screen to where the next file begins, one step of the reset at a time
    // (frmCharacteristicGroup_reset.cpp).
    void resetForNextFile(const reset::Pass& pass) override;
    // True when this screen takes part in the reset's step `pass` (made for it if need be).
    static bool resetsAt(const reset::Pass& pass);

    // The group and its characteristics' rows as the file writers take them.
    work::CharacteristicGroup groupValues();

    ui::Menu mnuFileInfo{*this, "mnuFileInfo", nullptr, "File Info"};
    ui::Menu mnuHelp{*this, "mnuHelp", nullptr, "Help"};

    // "Activity Details"
    ui::Frame frameActivityDetails{*this, "frameActivityDetails", nullptr, "Activity Details"};
    ui::Label lblSelectedActivityCaption{*this, "lblSelectedActivityCaption", &frameActivityDetails,
                                         "Activity ID:"};
    ui::Label lblSelectedActivity{*this, "lblSelectedActivity", &frameActivityDetails};
    ui::Label lblTripCaption{*this, "lblTripCaption", &frameActivityDetails, "  Trip:"};
    ui::Label lblTrip{*this, "lblTrip", &frameActivityDetails};
    ui::Label lblStationCaption{*this, "lblStationCaption", &frameActivityDetails, "Station:"};
    ui::Label lblStation{*this, "lblStation", &frameActivityDetails};
    ui::Label lblVisitCaption{*this, "lblVisitCaption", &frameActivityDetails, "Visit:"};
    ui::Label lblVisit{*this, "lblVisit", &frameActivityDetails};
    ui::Label lblDateCaption{*this, "lblDateCaption", &frameActivityDetails,
                             "Activity Start Date:"};
    ui::Label lblDate{*this, "lblDate", &frameActivityDetails};

    // The group lists: group ID, TAB, TAB, name (habitat groups: then TAB and the indicator)
    ui::Label lblGroupsCaption{*this, "lblGroupsCaption", nullptr,
                               "Available Characteristic Groups:"};
    ui::ListBox lstGroups{*this, "lstGroups"};
    ui::ListBox lstHabitat{*this, "lstHabitat"};
    // "Imported From HALVEN": stand-alone, the organization's characteristic group files in
    // place of the lists
    ui::Frame frameStandAlone{*this, "frameStandAlone"};
    ui::Label lblImportedTitle{*this, "lblImportedTitle", &frameStandAlone, "Imported From HALVEN"};
    ui::FileList fileImported{*this, "fileImported", &frameStandAlone};
    ui::Label lblSelectedCaption{*this, "lblSelectedCaption", &frameStandAlone, "Selected File:"};
    ui::Label lblSelected{*this, "lblSelected", &frameStandAlone};

    // The logger installation and operating-period log of a data-logger run
    ui::Label lblInstallationID{*this, "lblInstallationID"};
    ui::Label lblOperatingPeriodLogID{*this, "lblOperatingPeriodLogID"};

    ui::Label lblSelectedGroupCaption{*this, "lblSelectedGroupCaption", nullptr, "Selected Group:"};
    ui::Label lblCharacteristicGroup{*this, "lblCharacteristicGroup"};
    ui::CommandButton cmdNext{*this, "cmdNext", nullptr, "Continue =>"};
    ui::CommandButton cmdLoggerNext{*this, "cmdLoggerNext", nullptr, "Continue =>"};
    ui::CommandButton cmdBioView{*this, "cmdBioView", nullptr, "Refresh =>"};

    // "Contents Of Selected Characteristic Group"
    ui::Frame frameCharacteristics{*this, "frameCharacteristics", nullptr,
                                   "Contents Of Selected Characteristic Group"};
    ui::Label lblRowID{*this, "lblRowID", &frameCharacteristics, "Row ID:"};
    ui::Label lblUnits{*this, "lblUnits", &frameCharacteristics, "Display Name:"};
    ui::Label lblUOM{*this, "lblUOM", &frameCharacteristics, "Units:"};
    ui::Label lblFraction{*this, "lblFraction", &frameCharacteristics, "Fraction:"};
    ui::DataControl AdodcCharacteristics{*this, "AdodcCharacteristics"};
    ui::BoundGrid MSHFlexCharacteristics{*this, "MSHFlexCharacteristics", &frameCharacteristics};
    ui::DataControl AdodcHabitatCharacteristics{*this, "AdodcHabitatCharacteristics"};
    ui::BoundGrid MSHFlexHabitatCharacteristics{*this, "MSHFlexHabitatCharacteristics",
                                                &frameCharacteristics};
    ui::DataControl AdodcHabitat{*this, "AdodcHabitat"};
    ui::FlexGrid MSFlexCharacteristics{*this, "MSFlexCharacteristics", &frameCharacteristics};

    // "Selected Characteristic Group Details" of a group file
    ui::Frame frameTaxonAbundance{*this, "frameTaxonAbundance"};
    ui::Label lblDetailsTitle{*this, "lblDetailsTitle", &frameTaxonAbundance,
                              "Selected Characteristic Group Details"};
    ui::Label lblGroupName{*this, "lblGroupName", &frameTaxonAbundance};
    ui::Label lblActivityTypeCaption{*this, "lblActivityTypeCaption", &frameTaxonAbundance,
                                     "Activity Type:"};
    ui::Label lblActivity{*this, "lblActivity", &frameTaxonAbundance};
    ui::Label lblMediumCaption{*this, "lblMediumCaption", &frameTaxonAbundance, "Activity Medium:"};
    ui::Label lblMedium{*this, "lblMedium", &frameTaxonAbundance};
    ui::Label lblIntentCaption{*this, "lblIntentCaption", &frameTaxonAbundance, "Intent:"};
    ui::Label lblIntent{*this, "lblIntent", &frameTaxonAbundance};
    ui::Label lblCommunityCaption{*this, "lblCommunityCaption", &frameTaxonAbundance, "Community:"};
    ui::Label lblCommunity{*this, "lblCommunity", &frameTaxonAbundance};
    ui::Label lblResultGroupCaption{*this, "lblResultGroupCaption", &frameTaxonAbundance,
                                    "Result Group:"};
    ui::Label lblResultGroup{*this, "lblResultGroup", &frameTaxonAbundance};
    ui::Frame frameCanUse{*this, "frameCanUse", &frameTaxonAbundance};
    ui::Label lblActivityUseYes{*this, "lblActivityUseYes", &frameCanUse,
                                "Can Be Used For Selected Activity"};
    ui::Label lblActivityUseNo{*this, "lblActivityUseNo", &frameCanUse,
                               "Cannot Be Used For Current Activity"};

    // The categories a group must have for the current activity
    ui::Frame frameNoActivityMatch{*this, "frameNoActivityMatch"};
    ui::Label lblNeedTitle{*this, "lblNeedTitle", &frameNoActivityMatch,
                           "Characteristic Group Needed For The Following combination of "
                           "Categories"};
    ui::Label lblNeedActivityTypeCaption{*this, "lblNeedActivityTypeCaption", &frameNoActivityMatch,
                                         "Activity Type:"};
    ui::Label lblNeedActivityType{*this, "lblNeedActivityType", &frameNoActivityMatch};
    ui::Label lblNeedActivityMediumCaption{*this, "lblNeedActivityMediumCaption",
                                           &frameNoActivityMatch, "Activity Medium:"};
    ui::Label lblNeedActivityMedium{*this, "lblNeedActivityMedium", &frameNoActivityMatch};
    ui::Label lblNeedIntentCaption{*this, "lblNeedIntentCaption", &frameNoActivityMatch, "Intent:"};
    ui::Label lblNeedIntent{*this, "lblNeedIntent", &frameNoActivityMatch};
    ui::Label lblNeedCommunityCaption{*this, "lblNeedCommunityCaption", &frameNoActivityMatch,
                                      "Community:"};
    ui::Label lblNeedCommunity{*this, "lblNeedCommunity", &frameNoActivityMatch};
    ui::Label lblNeedResultGroupCaption{*this, "lblNeedResultGroupCaption", &frameNoActivityMatch,
                                        "Result Group:"};
    ui::Label lblNeedResultGroup{*this, "lblNeedResultGroup", &frameNoActivityMatch};

    // No group in HALVEN for a biological activity
    ui::Frame frameGoToHalven{*this, "frameGoToHalven"};
    ui::Label lblGoToHalven{*this, "lblGoToHalven", &frameGoToHalven,
                            "There are no Characteristic Groups for the selected Activity "
                            "Category."};
    ui::Label lblGoToHalvenHow{
        *this, "lblGoToHalvenHow", &frameGoToHalven,
        "Minimize this window (do NOT exit Reedlark!) then go to HALVEN, create a "
        "Characteristic Group matching the combination of categories in the box to the right, "
        "then maximize this window and click Refresh button to enter data with the new group"};
    ui::Label lblGoToHalvenPointer{*this, "lblGoToHalvenPointer", &frameGoToHalven, "==>"};

    // The answers when no group can be used
    ui::Frame frameNoGroup{*this, "frameNoGroup"};
    ui::Label lblNoGroup{*this, "lblNoGroup", &frameNoGroup,
                         "There are no Characteristic Groups.  Click OK button to go to the "
                         "Reference File Create and Import form to either create a "
                         "Characteristic Group or import one"};
    ui::CommandButton cmdOK{*this, "cmdOK", &frameNoGroup, "OK"};
    ui::Frame frameIfNoMatch{*this, "frameIfNoMatch"};
    ui::Label lblIfNoMatch{*this, "lblIfNoMatch", &frameIfNoMatch,
                           "If no Characteristic Groups are usable click \"Next\" to enter data "
                           "for another activity or station.  All information entered for the "
                           "current activity will still be saved."};
    ui::CommandButton cmdNoGroupsContinue{*this, "cmdNoGroupsContinue", &frameIfNoMatch, "Next =>"};
    ui::Frame frameNoGroupConfirm{*this, "frameNoGroupConfirm", &frameIfNoMatch, "Are You Sure?"};
    ui::CommandButton cmdNoGroupYes{*this, "cmdNoGroupYes", &frameNoGroupConfirm, "Yes"};
    ui::CommandButton cmdNoGroupNo{*this, "cmdNoGroupNo", &frameNoGroupConfirm, "No"};
    ui::Frame frameStandAloneNotUse{*this, "frameStandAloneNotUse"};
    ui::Label lblStandAloneNotUse{*this, "lblStandAloneNotUse", &frameStandAloneNotUse,
                                  "This Characteristic Group does not have any Row ID's and "
                                  "cannot be used to create Batch Files.  Please select another "
                                  "Characteristic Group."};
    ui::CommandButton cmdNoRowID{*this, "cmdNoRowID", &frameStandAloneNotUse, "OK"};
    ui::Frame frameNotUse{*this, "frameNotUse"};
    ui::Label lblNotUse1{*this, "lblNotUse1", &frameNotUse,
                         "This Characteristic Group does not have any Row ID's and cannot be "
                         "used to create Batch Files.  Please select another Characteristic "
                         "Group if available."};
    ui::Label lblNotUse2{*this, "lblNotUse2", &frameNotUse,
                         "If you still want to use this group click the \"Modify\" button "
                         "then:"};
    ui::Label lblNotUse3{*this, "lblNotUse3", &frameNotUse,
                         "1.  DO NOT EXIT REEDLARK!  Minimize this window if you wish."};
    ui::Label lblNotUse4{*this, "lblNotUse4", &frameNotUse,
                         "2.  Go to HALVEN and add Row ID's to this Characteristic Group"};
    ui::Label lblNotUse5{*this, "lblNotUse5", &frameNotUse,
                         "3.  Select the Characteristic Group again."};
    ui::CommandButton cmdModify{*this, "cmdModify", &frameNotUse, "Modify"};

    // The query of the group lists
    ui::DataControl AdodcCharacteristicGroups{*this, "AdodcCharacteristicGroups"};

    ui::Image Image1{*this, "Image1"};

    // A step that could not be done
    ui::Frame frameMessage{*this, "frameMessage", nullptr, "Message"};
    ui::Label lblMessage{*this, "lblMessage", &frameMessage};
    ui::CommandButton cmdMessageOK{*this, "cmdMessageOK", &frameMessage, "OK"};

    // Lists the organization's groups from a query of the group list (habitat lists carry
    // each group's indicator); what went wrong when the query failed, else "".
    std::string listGroups(const std::string& sql, const std::vector<std::string>& values,
                           bool habitat);
    // The chosen group's rows, in step: row IDs, display names, units (habitat groups: the
    // question name and its description).
    const std::vector<std::string>& rowIds() const { return m_rowIds; }
    const std::vector<std::string>& displayNames() const { return m_displayNames; }
    const std::vector<std::string>& rowUnits() const { return m_rowUnits; }
    // Holds the group's rows as given (a group taken whole).
    void holdRows(std::vector<std::string> ids, std::vector<std::string> names,
                  std::vector<std::string> units);
    // The group's rows, in step, up to the first empty row ID.
    int rowCount() const;
    // The chosen group's ID: the database group's, or stand-alone the group file's.
    std::string groupId();
    // Shows what went wrong on this screen.
    void showMessage(const std::string& text);
    // More stand-alone data for the file: the characteristics and taxon-abundance pages closed,
    // no "Next =>" until a group is picked.
    void prepareForMoreData();
    // More groups for the same stand-alone activity: the screen shown with no group file
    // picked and its rows put away.
    void openForAnotherGroup();
    // No group is picked, and "Next =>" is hidden until one is.
    void forgetPickedGroup();
    // Stand-alone work begins: no group's name shown as picked.
    void clearPickedGroupName() { lblSelected.setCaption(""); }
    // The screen's title while a group is being selected.
    void showSelectionTitle();
    // No group shown: its name and its characteristics' rows emptied.
    void clearGroupShown();
    // The group whose results were just entered is no longer offered for the activity
    // (stand-alone: the group files listed as the folder is now).
    void dropEnteredGroup();
    // Commits whether another group is left for the activity once the chosen one is entered
    // (stand-alone: a group file that fits the activity and is not entered for it yet).
    void commitGroupsLeft();
    // Connected, another group of the same activity: the screen shown on its group list with no
    // group chosen.
    void openForNextGroupOfActivity();
    // Runs the group list's query again (the logger groups for a logger visit); a failure is
    // shown on this screen.
    void listActivityGroupsAgain();
    // Result entry goes on to its next step: the last group's rows and its characteristics page
    // put away.
    void forgetGroupBeforeRoute();
    // More taxon abundance data for the activity: the last group's rows and name put away.
    void forgetGroupForMoreTaxa();
protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    // What the result-type page's "Continue =>" opens this screen on
    // (frmCharacteristicGroup_lists.cpp).
    // The group list filled from its query's records (the habitat list for `habitat`).
    void fillGroupList(bool habitat);
    // Connected: the group list emptied and shown, the habitat groups' data control connected.
    void prepareGroupList();
    // Connected: the screen shown on the listed groups (the habitat list for a habitat
    // activity), the characteristics' captions shown and no habitat rows left.
    void openOnGroupList(bool habitat);
    // Connected, after a bio result group's save: with no group listed, the way to make one in
    // the database and "Refresh =>"; with groups listed, neither.
    void offerRefreshWhenNoGroup();
    // Stand-alone: the organization's group files listed; how many there are (committed too).
    int listGroupFiles();
    // Stand-alone, the file's first activity: the screen shown on the group files, "no group"
    // answered when there is none; with one file at most the last group's rows and details
    // forgotten.
    void openOnFirstGroupFiles(int files);
    // Stand-alone: the screen shown on the group files for a pick, no file picked and no rows.
    void offerGroupFiles(int files);
    // Stand-alone: the only group file listed taken as picked (its line written in a batch file,
    // the group committed), its rows listed; their "row ID TAB display name" lines, none when it
    // cannot be read, holds no row ID or its line cannot be written (this screen then says so).
    std::vector<std::string> takeOnlyGroupFile();
    // The group's results are entered next: its details put away and the screen hidden, no
    // "Next =>" left.
    void leaveForGroupFileResults();

    // (frmCharacteristicGroup_logger.cpp) A logger file's installation and operating period
    // chosen: shown with the organization's data-logger groups to pick from, as the document's
    // run holds them.
    void offerLoggerGroups();
    // The categories a group must have, drawn from the document's activity and bio group.
    void drawFilters();
    // The picked habitat group's indicator: "U" for user-defined questions.
    std::string m_habitatType;
    // Stand-alone: the program path of the group file picked or taken.
    std::string m_selectedPath;
    // Stand-alone: how the group was taken, picked from the list (imported) or taken as the
    // only file (created); a created group's logger line is written at its "Continue =>".
    bool m_fileImported = false, m_fileCreated = false;
    // The chosen group's row IDs, display names and units (rowIds(), displayNames(), rowUnits()).
    std::vector<std::string> m_rowIds, m_displayNames, m_rowUnits;
    // One row added to the three, or all three emptied.
    void addRow(const std::string& id, const std::string& name, const std::string& units);
    void clearRows();
    // A row's entry of one of the three, "" past its end (the logger's row IDs may outnumber
    // the group's names).
    static std::string itemOr(const std::vector<std::string>& items, std::size_t i)
    {
        return i < items.size() ? items[i] : std::string();
    }
    // frmCharacteristicGroup.cpp
    void cmdBioView_Click();
    void cmdOK_Click();
    void cmdNoGroupsContinue_Click();
    void cmdNoGroupYes_Click();
    void cmdNoGroupNo_Click();
    void cmdNoRowID_Click();
    // frmCharacteristicGroup_pick.cpp
    void lstGroups_Click();
    void lstHabitat_Click();
    void pickGroup(const ui::ListBox& list, bool habitat);
    void cmdModify_Click();
    void fileImported_Click();
    bool readGroupFile(const std::string& path, bool logger);
    // The group file's categories are those the document's activity needs.
    bool fitsActivity(const chargroups::GroupFileLine& file) const;
    // Stand-alone: a group file of the organization fits the activity and is not entered for it.
    bool fittingGroupFileLeft();
    // frmCharacteristicGroup_continue.cpp
    void cmdNext_Click();
    // "Continue =>" takes the picked group: its line written (batch), the group with its rows
    // and marks committed to the document; false when the line could not be written (this
    // screen says why).
    bool commitChosenGroup();
    void cmdLoggerNext_Click();
    void fillRowsFromGrid(const ui::FlexGrid& grid);
    bool writeGroupLine(const std::string& folder, const std::string& groupId);
    // frmCharacteristicGroup_lists.cpp
    // "No group" shown and answered exactly when there is no group file.
    void showNoGroupFile(int files);
    // The group file's details hidden (with the fraction caption when `fraction`) and emptied.
    void hideGroupFileDetails(bool fraction);
    // Connected work lists the database's groups: the group files, a file's details and its
    // rows, left from stand-alone work in the same run, are not shown.
    void hideGroupFiles();
};

}  // namespace rl
