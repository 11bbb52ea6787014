#pragma once

#include <string>
#include <vector>

#include "context/Screen.h"
#include "work/Activity.h"

namespace rl {

// "Projects Supporting Activity and QC Indicator".
// Handlers: frmProject.cpp (project list, QC indicator, matrix), frmProject_leave.cpp (on to
// the sample or result screens).
class frmProject : public Screen {
public:
    explicit frmProject(Program& program);

    // The ways the navigation opens this screen, each showing it (frmProject_opening.cpp).
    enum class Page {
        // ---- the activity, its projects, sample and gear
        // The activity just described: its projects offered.
        ForActivity,
    };
    // Opens this screen on `page`.
    void openFor(Page page);
    // True for what this screen keeps state for (frmProject_opening.cpp).
    static bool hears(Happening what);
    // Mends this screen's own state for `what`.
    void hear(Happening what) override;
    // Returns this screen to where the next file begins, one step of the reset at a time
    // (frmProject_reset.cpp).
    void resetForNextFile(const reset::Pass& pass) override;
    // True when this screen takes part in the reset's step `pass` (made for it if need be).
    static bool resetsAt(const reset::Pass& pass);

    // The activity's projects and quality control as the file writers take them.
    work::Projects projectValues() const;
    // The new trip's projects offered in the project list.
    void offerTripProjects(const std::vector<std::string>& items);
    // No new trip's projects: the project list emptied and hidden.
    void dropTripProjects();

    ui::Menu mnuFileInfo{*this, "mnuFileInfo", nullptr, "File Info"};
    ui::Menu mnuExit{*this, "mnuExit", nullptr, "Exit"};
    ui::Menu mnuHelp{*this, "mnuHelp", nullptr, "Help"};
    ui::Image Image1{*this, "Image1"};

    ui::Frame frameProjects{*this, "frameProjects", nullptr, "Projects Supporting Activity"};
    ui::Label lblAvailableProjects{*this, "lblAvailableProjects", &frameProjects,
                                   "Available Projects:"};
    ui::ListBox lstProjects{*this, "lstProjects", &frameProjects};
    ui::DataControl AdodcProject{*this, "AdodcProject", &frameProjects};
    ui::BoundGrid MSHFlexProjects{*this, "MSHFlexProjects", &frameProjects};
    // The chosen projects' heading where they are listed beside the trip's.
    ui::Label lblSelectedProjects{*this, "lblSelectedProjects", &frameProjects,
                                  "Selected Projects:"};
    ui::ListBox lstSelectedProjects{*this, "lstSelectedProjects", &frameProjects};
    ui::Label lblProjectIDCaption{*this, "lblProjectIDCaption", &frameProjects, "Project ID:"};
    ui::Label lblProjectID{*this, "lblProjectID", &frameProjects};
    ui::CommandButton cmdProjectClear{*this, "cmdProjectClear", &frameProjects, "<= Delete"};

    ui::Frame frameSelectedProject{*this, "frameSelectedProject"};
    ui::Label Label3{*this, "Label3", &frameSelectedProject, "Selected Projects:"};
    ui::Label lblSelectedProjectId{*this, "lblSelectedProjectId", &frameSelectedProject};
    ui::Label lblProjectName{*this, "lblProjectName", &frameSelectedProject};

    ui::Frame frameQCIndicator{*this, "frameQCIndicator", nullptr, "QC Indicator"};
    ui::Label lblQCQuestion{*this, "lblQCQuestion", &frameQCIndicator, "Is This A QC Sample ?"};
    ui::OptionButton optYes{*this, "optYes", &frameQCIndicator, "Yes"};
    ui::OptionButton optNo{*this, "optNo", &frameQCIndicator, "No"};

    ui::Frame frameOption{*this, "frameOption", nullptr, "Sample Matrix and Chain of Custody"};
    ui::DataControl AdodcMatrix{*this, "AdodcMatrix", &frameOption};
    ui::BoundGrid MSHFlexMatrix{*this, "MSHFlexMatrix", &frameOption};
    ui::Label lblMatrix{*this, "lblMatrix", &frameOption};
    ui::CommandButton cmdMatrixClear{*this, "cmdMatrixClear", &frameOption, "<= Clear"};
    ui::Label lblChainOfCustody{*this, "lblChainOfCustody", &frameOption, "Chain Of Custody ID:"};
    ui::TextBox txtChainOfCustody{*this, "txtChainOfCustody", &frameOption};

    // A query that failed: the screen keeps what was entered and says so.
    ui::Frame frameDatabaseError{*this, "frameDatabaseError", nullptr, "Database Error"};
    ui::Label lblDatabaseError{*this, "lblDatabaseError", &frameDatabaseError};
    ui::CommandButton cmdDatabaseErrorOK{*this, "cmdDatabaseErrorOK", &frameDatabaseError, "OK"};

    ui::CommandButton cmdGoBack{*this, "cmdGoBack", nullptr, "<= Go Back"};
    ui::CommandButton cmdNext{*this, "cmdNext", nullptr, "Next =>"};

    // The project list of the trip at the station (existing trip, batch file).
    void loadTripProjects();
    // Shows the sample matrix and chain of custody only to an activity that takes them; for
    // one that takes none they are emptied and hidden.
    void offerMatrix();
    // The project picked on the visit screen or the stand-alone set-up, as this screen shows it.
    void showProject(const std::string& id) { lblSelectedProjectId.setCaption(id); }

protected:
    void Form_Load() override;

private:
    // Shown for the activity just described: its projects offered as the way the file was begun
    // allows (the stand-alone set-up's, the visit screen's, or the trip's at the station).
    void openForActivity();
    void lstProjects_Click();
    void lstSelectedProjects_Click();
    void cmdProjectClear_Click();
    void MSHFlexProjects_Click();
    void optYes_Click() { qcAnswered(); }
    void optNo_Click() { qcAnswered(); }
    void qcAnswered();
    // Whether the activity takes a sample matrix and chain of custody: not a biological one,
    // not a habitat assessment.
    bool takesMatrix();
    // Empties and hides the matrix and custody of an activity that takes none, whatever the
    // person clicked since they were given.
    void dropMatrixWhereNotTaken();
    void MSHFlexMatrix_Click();
    void cmdMatrixClear_Click();
    void cmdGoBack_Click();
    void mnuExit_Click() { cmdGoBack_Click(); }
    void cmdNext_Click();
    // Runs a query of this screen into a data control; false (with the message shown) when the
    // database fails.
    bool runOrReport(ui::DataControl& data, const std::string& sql,
                     std::vector<std::string> params = {});
};

}  // namespace rl
