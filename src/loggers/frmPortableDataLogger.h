#pragma once

#include <string>
#include <vector>

#include "context/Screen.h"
#include "work/Document.h"

namespace rl {

// The readings of a portable data logger for the current activity: a number of data lines,
// a label per line and one value per row ID, appended to the batch file; then the way on to
// the next station, visit or activity, or the end of the file.
// Handlers: frmPortableDataLogger.cpp (set-up, menus, lines and labels),
// frmPortableDataLogger_results.cpp (values, Save, the more-data question),
// frmPortableDataLogger_continue.cpp (on to the next activity).
class frmPortableDataLogger : public Screen {
public:
    explicit frmPortableDataLogger(Program& program);

    // The ways the navigation opens this screen, each showing it (frmPortableDataLogger_opening.cpp).
    enum class Page {
        // The group the group screen committed: a block begun and left by "Exit" comes back as
        // it was left, with the group's row IDs over its value columns; a block not begun opens
        // on its first page. The block's "Save" begins with the group's line when the document's
        // group carries one.
        GroupReadings,
    };
    // Opens this screen on `page`.
    void openFor(Page page);
    // True for what this screen keeps state for (frmPortableDataLogger_opening.cpp).
    static bool hears(Happening what);
    // Mends this screen's own state for `what`.
    void hear(Happening what) override;
    // Returns this screen to where the next file begins, one step of the reset at a time
    // (frmPortableDataLogger_reset.cpp).
    void resetForNextFile(const reset::Pass& pass) override;
    // True when this screen takes part in the reset's step `pass` (made for it if need be).
    static bool resetsAt(const reset::Pass& pass);

    // ---- the context, written by the screens before this one
    ui::Frame frameDisplay{*this, "frameDisplay"};
    ui::Label lblTripCaption{*this, "lblTripCaption", &frameDisplay, "Trip ID:"};
    ui::Label lblTrip{*this, "lblTrip", &frameDisplay};
    ui::Label lblStationCaption{*this, "lblStationCaption", &frameDisplay, "Station ID:"};
    ui::Label lblStation{*this, "lblStation", &frameDisplay};
    ui::Label lblVisitCaption{*this, "lblVisitCaption", &frameDisplay, "Visit Number:"};
    ui::Label lblVisit{*this, "lblVisit", &frameDisplay};
    ui::Label lblActivityCaption{*this, "lblActivityCaption", &frameDisplay, "Activity ID:"};
    ui::Label lblActivity{*this, "lblActivity", &frameDisplay};
    ui::Label lblProjectCaption{*this, "lblProjectCaption", &frameDisplay, "Project ID:"};
    ui::Label lblProject{*this, "lblProject", &frameDisplay};
    ui::Label lblStartDateCaption{*this, "lblStartDateCaption", &frameDisplay, "Start Date:"};
    ui::Label lblStartDate{*this, "lblStartDate", &frameDisplay};
    ui::Label lblStartTimeCaption{*this, "lblStartTimeCaption", &frameDisplay, "Start Time:"};
    ui::Label lblStartTime{*this, "lblStartTime", &frameDisplay};

    // ---- "Enter Number Of Data Lines"
    ui::Frame frameLines{*this, "frameLines", nullptr, "Enter Number Of Data Lines"};
    ui::Label lblLines{*this, "lblLines", &frameLines, "Number of Data Lines:"};
    ui::TextBox txtLines{*this, "txtLines", &frameLines};
    ui::CommandButton cmdContinue{*this, "cmdContinue", &frameLines, "Continue =>"};

    // ---- "Enter Data Line Labels": line number, label
    ui::Frame frameLabelLines{*this, "frameLabelLines", nullptr, "Enter Data Line Labels"};
    ui::Label lblLineNumber{*this, "lblLineNumber", &frameLabelLines, "Line #"};
    ui::Label lblLineLabel{*this, "lblLineLabel", &frameLabelLines, "Line Label"};
    ui::FlexGrid MSHFlexLabels{*this, "MSHFlexLabels", &frameLabelLines};
    ui::CommandButton cmdLinesContinue{*this, "cmdLinesContinue", &frameLabelLines, "Continue =>"};

    // ---- "Results": line number, label, then one column per row ID of the group
    ui::Frame frameResults{*this, "frameResults", nullptr, "Results"};
    ui::Label lblResultsLine{*this, "lblResultsLine", &frameResults, "Line #"};
    ui::Label lblResultsLabel{*this, "lblResultsLabel", &frameResults, "Label"};
    ui::Label lblResultsRowID{*this, "lblResultsRowID", &frameResults, "Row ID:"};
    ui::FlexGrid MSHFlexResults{*this, "MSHFlexResults", &frameResults};
    ui::CommandButton cmdBack{*this, "cmdBack", &frameResults, "<= Back"};
    ui::CommandButton cmdSave{*this, "cmdSave", &frameResults, "Save"};

    // ---- "Do You Want To Enter More Data ?"
    ui::Frame frameEnterMoreData{*this, "frameEnterMoreData"};
    ui::Label lblEnterMoreData{*this, "lblEnterMoreData", &frameEnterMoreData,
                               "Do You Want To Enter More Data ?"};
    ui::CheckBox chkDataYes{*this, "chkDataYes", &frameEnterMoreData, "Yes"};
    ui::CheckBox chkDataNo{*this, "chkDataNo", &frameEnterMoreData, "No"};
    ui::CommandButton cmdMoreData{*this, "cmdMoreData", &frameEnterMoreData, "Confirm =>"};

    // ---- "More Data Options:", under the "Confirm =>" that asks for them
    ui::Frame frameMoreData{*this, "frameMoreData", &frameEnterMoreData, "More Data Options:"};
    ui::Label lblMoreDataFor{*this, "lblMoreDataFor", &frameMoreData,
                             "Check Box To Enter More Data For Same:"};
    ui::CheckBox chkStationYes{*this, "chkStationYes", &frameMoreData, "Station"};
    ui::CheckBox chkVisitYes{*this, "chkVisitYes", &frameMoreData, "Visit"};
    ui::CommandButton cmdMoreDataContinue{*this, "cmdMoreDataContinue", &frameMoreData,
                                          "Continue =>"};

    // A step that could not be done: what the person typed stays.
    ui::Frame frameMessage{*this, "frameMessage", nullptr, "Reedlark"};
    ui::Label lblMessage{*this, "lblMessage", &frameMessage};
    ui::CommandButton cmdMessageOK{*this, "cmdMessageOK", &frameMessage, "OK"};

    ui::Menu mnuFileInfo{*this, "mnuFileInfo", nullptr, "File Info"};
    ui::Menu mnuExit{*this, "mnuExit", nullptr, "Exit"};
    ui::Menu mnuHelp{*this, "mnuHelp", nullptr, "Help"};
    ui::Image Image1{*this, "Image1"};

    // The most data lines a count may ask for.
    static constexpr int kMostLines = 10000;

    // ---- what other screens ask of this screen
    // Forgets the count, labels, values and more-data answers of the last block; the later
    // pages hidden, Continue and the more-data button disabled.
    void clearBlock();
    // Back to the number-of-lines page with nothing typed: where every activity's block begins.
    void showOpeningPage();

protected:
    void Form_Load() override;
    // The activity's trip, station, visit, ID, start date and time, and its project's ID, as
    // the document holds them.
    void Form_Activate() override;

private:
    // lines and labels (frmPortableDataLogger.cpp)
    void txtLines_Change();
    void cmdContinue_Click();
    void MSHFlexLabels_LeaveCell();
    void AdvanceLabelRow();
    void cmdLinesContinue_Click();
    void mnuExit_Click();
    void showMessage(const std::string& text);
    void cmdMessageOK_Click();

    // values, Save and the question (frmPortableDataLogger_results.cpp)
    void AdvanceValueCell();
    void cmdBack_Click();
    // The block as the screen shows it: group, count as typed, row IDs and each line's cells.
    work::PortableBlock blockValues() const;
    void cmdSave_Click();
    void chkDataYes_Click();
    void chkDataNo_Click();
    void cmdMoreData_Click();
    void chkStationYes_Click();

    // on to the next activity (frmPortableDataLogger_continue.cpp)
    void cmdMoreDataContinue_Click();

    // The group's row IDs over the value columns, as the document holds them.
    void drawGroupHeads();
    // The block on the screen is in the file: its cells take no more typing.
    bool m_saved = false;
};

}  // namespace rl
