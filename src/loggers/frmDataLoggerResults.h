#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/Screen.h"
#include "work/Results.h"

namespace rl {

namespace loggers {
class InstrumentLines;
}

// Where a data-logger run ends: an instrument file found, displayed and converted into the
// logger file, or a reading typed and saved; then "Enter More Data?".
// Handlers: frmDataLoggerResults.cpp (set-up, menus, leaving, the more-data answers),
// frmDataLoggerResults_convert.cpp (instrument file), frmDataLoggerResults_readings.cpp
// (record date, reading grid, Save), frmDataLoggerResults_open.cpp (the way in from the group
// screen).
class frmDataLoggerResults : public Screen {
public:
    explicit frmDataLoggerResults(Program& program);

    // The ways the navigation opens this screen, each showing it (frmDataLoggerResults_opening.cpp).
    enum class Page {
        // ---- the groups, result entry and the laboratory details
        // The readings of the run the selection confirmed.
        ConnectedReadings,
        // Stand-alone: the readings, with the record dates of the run's operating period.
        StandAloneReadings,
    };
    // Opens this screen on `page`.
    void openFor(Page page);

    // Returns this screen to where the next file begins, one step of the reset at a time
    // (frmDataLoggerResults_reset.cpp).
    void resetForNextFile(const reset::Pass& pass) override;
    // True when this screen takes part in the reset's step `pass` (made for it if need be).
    static bool resetsAt(const reset::Pass& pass);

    // ---- "Select Data Logger File Results": the instrument file and its conversion
    ui::Frame frameLoggerFiles{*this, "frameLoggerFiles", nullptr,
                               "Select Data Logger File Results"};
    ui::Label lblDrive{*this, "lblDrive", &frameLoggerFiles, "Drive:"};
    ui::DriveList Drive1{*this, "Drive1", &frameLoggerFiles};
    ui::Label lblDirectory{*this, "lblDirectory", &frameLoggerFiles, "Directory:"};
    ui::DirList dirLoggerFile{*this, "dirLoggerFile", &frameLoggerFiles};
    ui::Label lblFileNames{*this, "lblFileNames", &frameLoggerFiles, "File Names:"};
    ui::FileList fileLogger{*this, "fileLogger", &frameLoggerFiles};
    ui::Label lblSelectedFileCaption{*this, "lblSelectedFileCaption", &frameLoggerFiles,
                                     "Selected File:"};
    ui::Label lblSelectedFile{*this, "lblSelectedFile", &frameLoggerFiles};
    ui::CommandButton cmdView{*this, "cmdView", &frameLoggerFiles, "Display =>"};
    ui::Frame frameDisplay{*this, "frameDisplay", &frameLoggerFiles, "Display File"};
    ui::ListBox lstLoggerFile{*this, "lstLoggerFile", &frameDisplay};
    ui::Label Label5{*this, "Label5", &frameLoggerFiles,
                     "If Selected File Below Matches Displayed Installation ID, Operating Period "
                     "ID, Start Date/Time and Stop Date/Time Click Convert."};
    ui::Label lblInstallationIDConvertCaption{*this, "lblInstallationIDConvertCaption",
                                              &frameLoggerFiles, "Installation ID:"};
    ui::Label lblInstallationIDConvert{*this, "lblInstallationIDConvert", &frameLoggerFiles};
    ui::Label lblOperatingPeriodLogConvertCaption{*this, "lblOperatingPeriodLogConvertCaption",
                                                  &frameLoggerFiles, "Operating Period Log ID:"};
    ui::Label lblOperatingPeriodLogConvert{*this, "lblOperatingPeriodLogConvert",
                                           &frameLoggerFiles};
    ui::Label lblStartDateTimeCaption{*this, "lblStartDateTimeCaption", &frameLoggerFiles,
                                      "Start Date/Time:"};
    ui::Label lblStartDateTime{*this, "lblStartDateTime", &frameLoggerFiles};
    ui::Label lblStopDateTimeCaption{*this, "lblStopDateTimeCaption", &frameLoggerFiles,
                                     "Stop Date/Time"};
    ui::Label lblStopDateTime{*this, "lblStopDateTime", &frameLoggerFiles};
    ui::CommandButton cmdConvert{*this, "cmdConvert", &frameLoggerFiles, "Convert =>"};
    ui::Label lblSelectedFileConverted{*this, "lblSelectedFileConverted", &frameLoggerFiles};
    ui::Label lblConvertedFile{*this, "lblConvertedFile", &frameLoggerFiles,
                               "Has Been Converted To HALVEN Format "};
    ui::Frame frameWarning{*this, "frameWarning", &frameLoggerFiles,
                           "Do NOT import a logger file until all preparation is complete.  "
                           "Click Help for step by step directions"};

    // ---- the installation and operating period the readings belong to
    ui::Label lblInstallationIDCaption{*this, "lblInstallationIDCaption", nullptr,
                                       "Installation ID:"};
    ui::Label lblInstallationID{*this, "lblInstallationID"};
    ui::Label lblOperatingPeriodLogCaption{*this, "lblOperatingPeriodLogCaption", nullptr,
                                           "Operating Period Log:"};
    ui::Label lblOperatingPeriodLog{*this, "lblOperatingPeriodLog"};

    // ---- "Record Date and Time"
    ui::Frame frameLogDateTime{*this, "frameLogDateTime", nullptr, "Record Date and Time"};
    ui::ListBox lstRecordDate{*this, "lstRecordDate", &frameLogDateTime};
    ui::Label lblDateCaption{*this, "lblDateCaption", &frameLogDateTime, "Selected Date:"};
    ui::Label lblDate{*this, "lblDate", &frameLogDateTime};
    ui::Label lblTimeCaption{*this, "lblTimeCaption", &frameLogDateTime, "Selected Time:"};
    ui::Label lblTime{*this, "lblTime", &frameLogDateTime};
    ui::CommandButton cmdContinue{*this, "cmdContinue", &frameLogDateTime, "Continue =>"};

    // ---- the reading grid: row ID, display name, units, result
    ui::Label lblRowID{*this, "lblRowID", nullptr, "Row ID"};
    ui::Label lblDisplayName{*this, "lblDisplayName", nullptr, "Display Name"};
    ui::Label lblUnits{*this, "lblUnits", nullptr, "Units"};
    ui::Label lblResult{*this, "lblResult", nullptr, "Result"};
    ui::FlexGrid MSFlexresult{*this, "MSFlexresult"};
    ui::CommandButton cmdSave{*this, "cmdSave", nullptr, "Save"};

    // ---- "Enter More Data?"
    ui::Frame frameEnterMoreData{*this, "frameEnterMoreData", nullptr, "Enter More Data?"};
    ui::CommandButton cmdEnterMoreDataYes{*this, "cmdEnterMoreDataYes", &frameEnterMoreData, "Yes"};
    ui::CommandButton cmdEnterMoreDataNo{*this, "cmdEnterMoreDataNo", &frameEnterMoreData, "No"};

    ui::CommandButton cmdGoBack{*this, "cmdGoBack", nullptr, "<= Go Back"};

    // A file step that failed: what the person had stays on the screen.
    ui::Frame frameMessage{*this, "frameMessage", nullptr, "Reedlark"};
    ui::Label lblMessage{*this, "lblMessage", &frameMessage};
    ui::CommandButton cmdMessageOK{*this, "cmdMessageOK", &frameMessage, "OK"};

    ui::Menu mnuFileInfo{*this, "mnuFileInfo", nullptr, "File Info"};
    ui::Menu mnuExit{*this, "mnuExit", nullptr, "Exit"};
    ui::Menu mnuHelp{*this, "mnuHelp", nullptr, "Help"};
    ui::Image Image1{*this, "Image1"};

protected:
    void Form_Load() override;
    // Stand-alone: the reading grid laid out with the rows of the group the group screen
    // committed (frmDataLoggerResults_readings.cpp).
    void Form_Activate() override;

private:
    // ---- the ways the group screen opens it on (frmDataLoggerResults_open.cpp)
    // Connected: the screen shown for the readings of `installation` and `period`, the
    // instrument file page offered when the file is converted, the conversion checked against
    // the document's run, the record date and time to pick, no question asked.
    void openForConnectedReadings(const std::string& installation, const std::string& period);
    // Stand-alone: the screen shown with the period file's record dates to pick; without them
    // (`recordDates` empty: the file could not be read) the record date page closed.
    void openForStandAloneReadings(const std::optional<std::vector<std::string>>& recordDates);

    // set-up, leaving and the more-data answers (frmDataLoggerResults.cpp)
    void cmdGoBack_Click();
    void cmdEnterMoreDataYes_Click();
    void cmdEnterMoreDataNo_Click();
    // Forgets the instrument file and its conversion and closes the question.
    void clearConversion();
    void showMessage(const std::string& text);
    void cmdMessageOK_Click();

    // the instrument file (frmDataLoggerResults_convert.cpp)
    void Drive1_Change();
    void dirLoggerFile_Change();
    void dirLoggerFile_Click();
    void fileLogger_Click();
    void cmdView_Click();
    void cmdConvert_Click();
    // The lines the display list shows, held by the list alone: gone once it shows others.
    std::weak_ptr<const loggers::InstrumentLines> m_displayed;

    // record date, reading grid and Save (frmDataLoggerResults_readings.cpp)
    void drawGroupRows(const work::CharacteristicGroup& group);
    void cmdContinue_Click();
    void AdvanceResultRow();
    void cmdSave_Click();
};

}  // namespace rl
