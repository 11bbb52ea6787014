#pragma once

#include <string>

#include "context/Screen.h"
#include "ui/Data.h"
#include "work/Work.h"

namespace rl {

// The start-up screen: working folders, connected or stand-alone work, the database logon,
// new output files, the organization and the trip.
// Handlers: frmLogon.cpp (start-up, mode, menus, accessors), frmLogon_logon.cpp (logon),
// frmLogon_newfile.cpp (new output files), frmLogon_files.cpp (viewing and deleting files),
// frmLogon_addtofile.cpp (Add To File), frmLogon_organization.cpp (organization),
// frmLogon_trip.cpp (new and existing trips).
class frmLogon : public Screen {
public:
    explicit frmLogon(Program& program);

    // The ways the navigation opens this screen, each showing it (frmLogon_opening.cpp).
    enum class Page {
        // ---- start-up, new trip and stand-alone set-up
        BackFromStandAlone,  // the stand-alone "Exit": the mode question again
    };
    // Opens this screen on `page`.
    void openFor(Page page);
    // True for what this screen keeps state for (frmLogon_opening.cpp).
    static bool hears(Happening what);
    // Mends this screen's own state for `what`.
    void hear(Happening what) override;
    // Returns this screen to where the next file begins, one step of the reset at a time
    // (frmLogon_reset.cpp).
    void resetForNextFile(const reset::Pass& pass) override;
    // True when this screen takes part in the reset's step `pass` (made for it if need be).
    static bool resetsAt(const reset::Pass& pass);

    // The new trip's ID typed here; "" for an existing trip.

    ui::Image Image1{*this, "Image1"};
    ui::Image Picture1{*this, "Picture1"};
    ui::Label Label1{*this, "Label1", nullptr, "REEDLARK version 3.0"};
    ui::Label Label17{*this, "Label17", nullptr, "Batch File Creation for HALVEN"};

    // The mode question.
    ui::Frame frameVersion{*this, "frameVersion"};
    ui::Frame frameWhichVersion{*this, "frameWhichVersion", &frameVersion};
    ui::Label lblWhichVersion{*this, "lblWhichVersion", &frameWhichVersion,
                              "Please select which version of Reedlark you want to use"};
    ui::CheckBox chkHalvenConnect{*this, "chkHalvenConnect", &frameWhichVersion,
                                  "Connected  to HALVEN"};
    ui::CheckBox chkStandAlone{*this, "chkStandAlone", &frameWhichVersion,
                               "Not Connected to HALVEN"};
    ui::Label lblWarning{*this, "lblWarning", &frameVersion,
                         "Use this option if the computer you are using has HALVEN and either "
                         "Personal Oracle or a link to your Oracle server."};
    ui::Label lblNotConnectedWarning{*this, "lblNotConnectedWarning", &frameVersion,
                                     "Use this option if you do not have HALVEN and either "
                                     "Personal Oracle or a link to your Oracle server.  "};
    ui::CommandButton cmdHalvenContinue{*this, "cmdHalvenContinue", &frameVersion, "Continue =>"};

    // The logon page and its error page.
    ui::Frame frameOracleLogon{*this, "frameOracleLogon", nullptr, "Logon to HALVEN"};
    ui::Label lblOracle{*this, "lblOracle", &frameOracleLogon, "Logon to HALVEN"};
    ui::Label lblUID{*this, "lblUID", &frameOracleLogon, "User ID:"};
    ui::TextBox txtOracleID{*this, "txtOracleID", &frameOracleLogon};
    ui::Label Label5{*this, "Label5", &frameOracleLogon, "Password:"};
    ui::TextBox txtOraclePassWord{*this, "txtOraclePassWord", &frameOracleLogon};
    ui::CommandButton cmdUIDok{*this, "cmdUIDok", &frameOracleLogon, "OK"};
    ui::Frame frameTryAgain{*this, "frameTryAgain", nullptr, "Logon Error"};
    ui::Label lblTryAgain{*this, "lblTryAgain", &frameTryAgain,
                          "There is an error with either your Oracle user id or Password.  "
                          "Please try again"};
    // What the driver said, beneath the page's own words (never a secret).
    ui::Label lblTryAgainReason{*this, "lblTryAgainReason", &frameTryAgain};
    ui::CommandButton cmdTryAgainOK{*this, "cmdTryAgainOK", &frameTryAgain, "OK"};

    // File management.
    ui::Frame frameFiles{*this, "frameFiles", nullptr, "File Management"};
    ui::Frame FrameSaveFormat{*this, "FrameSaveFormat", &frameFiles};
    ui::Label Label15{*this, "Label15", &FrameSaveFormat, "Format Of This File Is:"};
    ui::Label lblChoice{*this, "lblChoice", &FrameSaveFormat};
    ui::CommandButton cmdFormatNext{*this, "cmdFormatNext", &FrameSaveFormat, "Next =>"};
    ui::Frame frameAccept{*this, "frameAccept", &frameFiles};
    ui::Label Label6{*this, "Label6", &frameAccept,
                     "File With This Name Already Exists - Do You Want To Replace It With A New "
                     "File?"};
    ui::CommandButton cmdReplaceYes{*this, "cmdReplaceYes", &frameAccept, "Yes"};
    ui::CommandButton cmdReplaceNo{*this, "cmdReplaceNo", &frameAccept, "No"};
    ui::ListBox lstFile{*this, "lstFile", &frameFiles};
    ui::Frame frameNewFile{*this, "frameNewFile", &frameFiles};
    ui::Label lblNewFileName{*this, "lblNewFileName", &frameNewFile, "New File Name"};
    ui::TextBox txtNewFile{*this, "txtNewFile", &frameNewFile};
    ui::CommandButton cmdAccept{*this, "cmdAccept", &frameNewFile, "Accept"};
    // A typed name that cannot be a plain file name in its folder.
    ui::Frame frameNameError{*this, "frameNameError", &frameNewFile};
    ui::Label lblNameError{*this, "lblNameError", &frameNameError};
    ui::Frame frameExistingFiles{*this, "frameExistingFiles", &frameFiles, "Existing Files"};
    ui::FileList fileListExisting{*this, "fileListExisting", &frameExistingFiles};
    ui::FileList fileExistingLogger{*this, "fileExistingLogger", &frameExistingFiles};
    ui::FileList fileLogger{*this, "fileLogger", &frameExistingFiles};
    ui::Label lblSelectedFileName{*this, "lblSelectedFileName", &frameExistingFiles,
                                  "Selected File"};
    ui::Label lblSelectedFile{*this, "lblSelectedFile", &frameExistingFiles};
    ui::Frame frameOptions{*this, "frameOptions", &frameExistingFiles};
    ui::Label lblOptions{*this, "lblOptions", &frameOptions, "File Options"};
    ui::CommandButton cmdDelete{*this, "cmdDelete", &frameOptions, "Delete"};
    ui::CommandButton cmdAdd{*this, "cmdAdd", &frameOptions, "Add To File"};
    ui::Frame frameDelete{*this, "frameDelete", &frameExistingFiles};
    ui::Label lblDelete{*this, "lblDelete", &frameDelete,
                        "Are You Sure You Want To Delete This File?"};
    ui::CommandButton cmdYes{*this, "cmdYes", &frameDelete, "Yes"};
    ui::CommandButton cmdNo{*this, "cmdNo", &frameDelete, "No"};

    // The organization.
    ui::Frame FrameOrganization{*this, "FrameOrganization", nullptr, "Organization Selection"};
    ui::Label Label24{*this, "Label24", &FrameOrganization, "Id Code"};
    ui::Label Label25{*this, "Label25", &FrameOrganization, "Name"};
    ui::BoundGrid MSHFlexOrganization{*this, "MSHFlexOrganization", &FrameOrganization};
    ui::DataControl AdodcOrganization{*this, "AdodcOrganization", &FrameOrganization};
    ui::Label lblKAVWarning{*this, "lblKAVWarning", &FrameOrganization,
                            "If Adding Data To A KAV Format File, Be Sure To Select The Same "
                            "Organization Selected Before."};
    ui::Frame frameOrgDisplay{*this, "frameOrgDisplay", nullptr, "Organization"};
    ui::Label lblOrganizationSelect{*this, "lblOrganizationSelect", &frameOrgDisplay};
    ui::Label lblOrganizationNameDisplay{*this, "lblOrganizationNameDisplay", &frameOrgDisplay};
    // Shown beside the picked organization in KAV work: the page it was designed on is gone.
    ui::CommandButton cmdKavContinue{*this, "cmdKavContinue", &frameOrgDisplay, "Continue =>"};

    // The trip.
    ui::Frame frameTrip{*this, "frameTrip", nullptr, "Trip Options"};
    ui::Frame frameTripOptionDisplay{*this, "frameTripOptionDisplay", &frameTrip};
    ui::CheckBox chkExistingTrip{*this, "chkExistingTrip", &frameTripOptionDisplay,
                                 "Use Existing Trip ?"};
    ui::CheckBox chkNewTrip{*this, "chkNewTrip", &frameTripOptionDisplay, "Create New Trip ?"};
    ui::CommandButton cmdOrgNext{*this, "cmdOrgNext", &frameTrip, "Continue =>"};
    ui::Label lblChangeOrganization{*this, "lblChangeOrganization", &frameTrip,
                                    "<= Change Organization"};
    ui::CommandButton cmdOrgBack{*this, "cmdOrgBack", &frameTrip, "<= Back"};
    ui::Frame frameNewTrip{*this, "frameNewTrip", nullptr, "New Trip"};
    ui::Label lblNewTrip{*this, "lblNewTrip", &frameNewTrip, "New Trip ID Code:"};
    ui::TextBox txtTrip{*this, "txtTrip", &frameNewTrip};
    ui::CommandButton cmdTripAccept{*this, "cmdTripAccept", &frameNewTrip, "Accept"};
    ui::Frame frameError{*this, "frameError", &frameNewTrip};
    ui::Label lblTripError{*this, "lblTripError", &frameError,
                           "There Is Already A Trip With This ID Code.  Please Enter A Different "
                           "Trip ID Code."};
    ui::DataControl adodcTrip{*this, "adodcTrip", &frameNewTrip};
    ui::Frame FrameExistingTrip{*this, "FrameExistingTrip", nullptr, "Select Existing Trip"};
    ui::DataControl AdodcExistingTrip{*this, "AdodcExistingTrip", &FrameExistingTrip};
    ui::BoundGrid MSHFlexExistingTrip{*this, "MSHFlexExistingTrip", &FrameExistingTrip};
    ui::Label lblTrip{*this, "lblTrip", &FrameExistingTrip, "Trip ID:"};
    ui::Label lblTripSelect{*this, "lblTripSelect", &FrameExistingTrip};
    ui::Label lblTripSelectName{*this, "lblTripSelectName", &FrameExistingTrip};
    ui::Label lblTripNumber{*this, "lblTripNumber", &FrameExistingTrip};
    ui::CommandButton cmdTripNext{*this, "cmdTripNext", &FrameExistingTrip, "Next =>"};
    ui::Label lblChangeTripOptions{*this, "lblChangeTripOptions", &FrameExistingTrip,
                                   "<= Change Trip Options"};
    ui::CommandButton cmdTripBack{*this, "cmdTripBack", &FrameExistingTrip, "<= Back"};
    ui::Frame frameNoTrip{*this, "frameNoTrip", nullptr, "No Existing Trips"};
    ui::Label lblNoTrip{*this, "lblNoTrip", &frameNoTrip,
                        "There Are No Existing Trips For The Selected Organization.  Use 'Create "
                        "New Trip' To Continue."};
    ui::Frame frameBatch{*this, "frameBatch", nullptr, "Batch Append"};
    ui::ListBox lstBatch{*this, "lstBatch", &frameBatch};

    ui::Frame frameAbout{*this, "frameAbout", nullptr, "About Reedlark"};
    ui::Label lblAbout{*this, "lblAbout", &frameAbout,
                       "Reedlark version 3.0 writes batch files, KAV import files and automatic "
                       "data logger files for HALVEN. Updates are obtained from your HALVEN data "
                       "administrator."};
    ui::CommandButton mnuAboutClose{*this, "mnuAboutClose", &frameAbout, "Close"};

    // A step that could not be done (database or disk), told on this screen.
    ui::Frame frameMessage{*this, "frameMessage", nullptr, "Reedlark"};
    ui::Label lblMessage{*this, "lblMessage", &frameMessage};
    ui::CommandButton cmdMessageOK{*this, "cmdMessageOK", &frameMessage, "OK"};

    ui::Menu mnuFiles{*this, "mnuFiles", nullptr, "Files"};
    ui::Menu mnuNewFile{*this, "mnuNewFile", &mnuFiles, "New"};
    ui::Menu mnuNew{*this, "mnuNew", &mnuNewFile, "Sample and Field Results"};
    ui::Menu mnuNewBatch{*this, "mnuNewBatch", &mnuNew, "Batch Format"};
    ui::Menu mnuNewKAV{*this, "mnuNewKAV", &mnuNew, "KAV Format"};
    ui::Menu mnuDataLoggerNew{*this, "mnuDataLoggerNew", &mnuNewFile, "Auto Data Logger Results"};
    ui::Menu mnuEdit{*this, "mnuEdit", &mnuFiles, "View or Delete"};
    ui::Menu mnuOpen{*this, "mnuOpen", &mnuEdit, "Sample and Field Results"};
    ui::Menu mnuBatch{*this, "mnuBatch", &mnuOpen, "Batch Format"};
    ui::Menu mnuKAV{*this, "mnuKAV", &mnuOpen, "KAV Format"};
    ui::Menu mnuDataLoggerOpen{*this, "mnuDataLoggerOpen", &mnuEdit,
                               "Auto Data Logger Results (Delete Only)"};
    ui::Menu mnuSetup{*this, "mnuSetup", nullptr, "Set Up"};
    ui::Menu mnuReferenceLists{*this, "mnuReferenceLists", &mnuSetup, "HALVEN Reference Files"};
    ui::Menu mnuExit{*this, "mnuExit", nullptr, "Exit"};
    ui::Menu mnuHelp{*this, "mnuHelp", nullptr, "Help"};
    ui::Menu mnuAbout{*this, "mnuAbout", nullptr, "About"};

    // The file's format chosen, KAV (KAV records saved) or else batch, as the document's; the
    // Files menus and the stand-alone set-up's format page choose it.
    void chooseFormat(bool kav);
    // The stand-alone set-up's new trip as this screen's typed trip (its change handling runs).

protected:
    void Form_Load() override;
    // Shown only where no file is being chosen (the start, the mode again, a file ended): no
    // file page, and no preview of a file the document no longer picks.
    void Form_Activate() override;

private:
    // Stand-alone work begins: the mode box checked (its handling runs).
    void beginStandAloneMode() { chkStandAlone.setValue(1); }
    // Exit of the stand-alone set-up: the mode choice shown again, stand-alone unchecked (its
    // handling runs).
    void comeBackFromStandAlone()
    {
        frameVersion.setVisible(true);
        chkStandAlone.setValue(0);
    }
    // Start-up, mode choice and menus.
    // The mode box into the work; its every change calls it.
    void keepMode();
    // Shows the picked organization (or none) and makes it the work's organization.
    void showOrganization(const std::string& id);
    // Shows the picked file (or none) and makes it the work's picked output file.
    void showSelectedFile(const std::string& name);
    void chkHalvenConnect_Click();
    void chkStandAlone_Click();
    void cmdHalvenContinue_Click();
    // What opening Files stands for, done when one of its items is chosen.
    void mnuFiles_Click();
    void mnuReferenceLists_Click();
    void mnuExit_Click();
    void mnuHelp_Click();
    void mnuAbout_Click();
    void mnuAboutClose_Click();
    void cmdMessageOK_Click();

    // Logon.
    void txtOracleID_Change();
    void txtOraclePassWord_Change();
    void cmdUIDok_Click();
    void cmdTryAgainOK_Click();

    // New output files.
    void mnuNewBatch_Click();
    void mnuNewKAV_Click();
    void openNewFilePage();
    void mnuDataLoggerNew_Click();
    // The document's format as `format`: the format page's "Next =>" waits for one, and the
    // other screens follow it.
    void takeFormat(const work::Format& format);
    // The new file's name into the work; the box's every change calls it.
    void keepCreatedFile();
    void txtNewFile_Change();
    void txtNewFile_Click();
    void cmdAccept_Click();
    void cmdReplaceNo_Click();
    void cmdReplaceYes_Click();
    void cmdFormatNext_Click();

    // Organization.
    void MSHFlexOrganization_Click();
    void cmdOrgBack_Click();
    void cmdKavContinue_Click();
    // Fills the organization grid; false (with the message shown) when the database fails.
    bool fillOrganizations();

    // Viewing and deleting existing files.
    void mnuBatch_Click();
    void mnuKAV_Click();
    void openExistingFilesPage(bool kav);
    void mnuDataLoggerOpen_Click();
    void fileListExisting_Click();
    void fileExistingLogger_Click();
    bool previewFile(const std::string& path);
    void cmdDelete_Click();
    void cmdNo_Click();
    void cmdYes_Click();

    // Add To File.
    void cmdAdd_Click();
    void addToKavFile();
    void addToBatchFile();

    // Trip choice, new trip ID and existing trips.
    void chkExistingTrip_Click();
    void chkNewTrip_Click();
    void txtTrip_Change();
    void cmdTripAccept_Click();
    void cmdTripBack_Click();
    void cmdOrgNext_Click();
    void MSHFlexExistingTrip_Click();
    void cmdTripNext_Click();
    // Asks for the trip's projects on the visit screen; false (with the message) on failure.
    bool queryTripProjects(const std::string& organization, const std::string& tripNumber);

    // Runs a query of this screen into a data control; false (with the message shown) when the
    // database fails.
    bool runOrReport(ui::DataControl& data, const std::string& sql,
                     std::vector<std::string> params = {});

    // The folder of the file that the delete question names, fixed when that file is picked:
    // menus opened in between must not send the deletion elsewhere.
    std::string m_deleteFolder;
    // Which files page the last Files menu opened: a file picked while a new one is named is
    // only shown, one picked to view offers its options.
    enum class FilesPage { None, New, Open };
    FilesPage m_filesPage = FilesPage::None;

    void showMessage(const std::string& text);
};

}  // namespace rl
