#pragma once

#include <string>
#include <vector>

#include "context/Screen.h"
#include "work/Results.h"

namespace rl {

// "Lab Info": the laboratory, batch, certification, analysis date and time of a sample's
// results, and the detection and quantification limits of each result row. "<= Return" commits
// them to the document, which the result writers read; the screen shows what the document
// carries (work::carriedLaboratory). Its result column shows the results as result entry
// committed them, each time it opens: a result lives only there.
// Handlers: set-up, laboratory and limits in frmLabInfo.cpp; the analysis date and time in
// frmLabInfo_analysis.cpp; the limits grid's rows and the laboratories as a group's results
// begin in frmLabInfo_rows.cpp. Result entry's "Add Lab Info =>" opens it.
class frmLabInfo : public Screen {
public:
    explicit frmLabInfo(Program& program);

    // The ways the navigation opens this screen, each showing it (frmLabInfo_rows.cpp).
    enum class Page {
        // The first "Add Lab Info =>" of a group's results: the limits grid built anew from the
        // document's group, the laboratories offered.
        GroupLimits,
        // "Add Lab Info =>" again for the same group: the limits as "<= Return" committed them.
        LimitsAgain,
    };
    // Opens this screen on `page`: the details the document carries, and beside each row the
    // result as result entry holds it.
    void openFor(Page page);

    ui::Menu mnuFileInfo{*this, "mnuFileInfo", nullptr, "File Info"};
    ui::Menu mnuExit{*this, "mnuExit", nullptr, "Exit"};
    ui::Menu mnuHelp{*this, "mnuHelp", nullptr, "Help"};
    ui::Image Image1{*this, "Image1"};

    // "Lab Information"
    ui::Frame frameLabInfo{*this, "frameLabInfo", nullptr, "Lab Information"};
    ui::Label lblLabNameCaption{*this, "lblLabNameCaption", &frameLabInfo, "Lab Name:"};
    ui::DataControl AdodcLab{*this, "AdodcLab", &frameLabInfo};
    ui::BoundGrid MSHFlexLab{*this, "MSHFlexLab", &frameLabInfo};
    ui::ListBox lstLab{*this, "lstLab", &frameLabInfo};
    ui::Label lblLabCaption{*this, "lblLabCaption", &frameLabInfo, "Selected Lab:"};
    ui::Label lblLabID{*this, "lblLabID", &frameLabInfo};
    ui::Label lblLabName{*this, "lblLabName", &frameLabInfo};
    ui::CommandButton cmdLabClear{*this, "cmdLabClear", &frameLabInfo, "<= Clear"};
    ui::Label lblLabBatchCaption{*this, "lblLabBatchCaption", &frameLabInfo, "Lab Batch ID:"};
    ui::TextBox txtLabBatchID{*this, "txtLabBatchID", &frameLabInfo};
    ui::Label lblCertified{*this, "lblCertified", &frameLabInfo,
                           "Lab Certified For Analyte And Method At The Time Sample Was "
                           "Analyzed ?"};
    ui::CheckBox chkLabCertifiedYes{*this, "chkLabCertifiedYes", &frameLabInfo, "Yes"};
    ui::CheckBox chkLabCertifiedNo{*this, "chkLabCertifiedNo", &frameLabInfo, "No"};
    ui::Frame frameDate{*this, "frameDate"};
    ui::CheckBox chkDate{*this, "chkDate", &frameDate, "Add/Change Analysis Date/Time"};
    ui::CommandButton cmdDate{*this, "cmdDate", &frameDate, "Continue =>"};

    // "Result Limits"
    ui::Frame frameResults{*this, "frameResults", nullptr, "Result Limits"};
    ui::Label lblRowIdHead{*this, "lblRowIdHead", &frameResults, "Row ID"};
    ui::Label lblDisplayNameHead{*this, "lblDisplayNameHead", &frameResults, "Display Name"};
    ui::Label lblUnitsHead{*this, "lblUnitsHead", &frameResults, "Units"};
    ui::Label lblResultsHead{*this, "lblResultsHead", &frameResults, "Results"};
    ui::Label lblDetectionHead{*this, "lblDetectionHead", &frameResults, "Detection Limit"};
    ui::Label lblQuantificationHead{*this, "lblQuantificationHead", &frameResults,
                                    "Quantification Level"};
    ui::Label lblLowHead{*this, "lblLowHead", &frameResults, "Low"};
    ui::Label lblHighHead{*this, "lblHighHead", &frameResults, "High"};
    // Row ID, display name, units, result, detection limit, lower and upper quantification limit.
    ui::FlexGrid MSFlexLab{*this, "MSFlexLab", &frameResults};
    ui::Label lblReturnHint{*this, "lblReturnHint", &frameResults,
                            "Click Return When Finished With This Screen            "};
    ui::CommandButton cmdReturn{*this, "cmdReturn", &frameResults, "<= Return"};

    // "Analysis Date/Time"
    ui::Frame frameAnalysisDate{*this, "frameAnalysisDate", nullptr, "Analysis Date/Time"};
    ui::CommandButton cmdExit1{*this, "cmdExit1", &frameAnalysisDate, "Next =>"};
    ui::Frame frameCalendar{*this, "frameCalendar", &frameAnalysisDate, "Sample Analysis Date"};
    ui::Calendar calActivity{*this, "calActivity", &frameCalendar};
    ui::CommandButton cmdExit{*this, "cmdExit", &frameCalendar, "<= Exit"};
    ui::Frame frameDateTime{*this, "frameDateTime", &frameAnalysisDate, "Analysis Date/Time"};
    ui::Label lblDateCaption{*this, "lblDateCaption", &frameDateTime, "Date:"};
    ui::Label lblDate{*this, "lblDate", &frameDateTime};
    ui::Label lblTimeCaption{*this, "lblTimeCaption", &frameDateTime, "Time:"};
    ui::Label lblTime{*this, "lblTime", &frameDateTime};
    ui::Label lblSelectedTimeZoneCaption{*this, "lblSelectedTimeZoneCaption", &frameDateTime,
                                         "Time Zone:"};
    ui::Label lblSelectedTimeZone{*this, "lblSelectedTimeZone", &frameDateTime};
    ui::Frame frameTime{*this, "frameTime", &frameAnalysisDate, "Sample Analysis Time"};
    ui::Label lblHourCaption{*this, "lblHourCaption", &frameTime, "Hour:"};
    ui::TextBox txtHour{*this, "txtHour", &frameTime};
    ui::Label lblMinuteCaption{*this, "lblMinuteCaption", &frameTime, "Minute:"};
    ui::TextBox txtMinute{*this, "txtMinute", &frameTime};
    ui::Label lblTimeZoneCaption{*this, "lblTimeZoneCaption", &frameTime, "Time Zone:"};
    ui::Label lblTimeZone{*this, "lblTimeZone", &frameTime};
    ui::ListBox lstTimeZone{*this, "lstTimeZone", &frameTime};
    ui::CommandButton cmdTimeNext{*this, "cmdTimeNext", &frameTime, "Save =>"};
    ui::CommandButton cmdTimeClear{*this, "cmdTimeClear", &frameTime, "Clear"};

    // A step that could not be done
    ui::Frame frameMessage{*this, "frameMessage", nullptr, "Message"};
    ui::Label lblMessage{*this, "lblMessage", &frameMessage};
    ui::CommandButton cmdMessageOK{*this, "cmdMessageOK", &frameMessage, "OK"};

    // Moves the limits grid's current cell to `column` of the next row and keeps it in view.
    void AdvanceLabRow(int column);
    // Shows what went wrong on this screen.
    void showMessage(const std::string& text);

protected:
    void Form_Load() override;

private:
    // frmLabInfo_rows.cpp: the limits grid built anew from the document's group, the first
    // limit current; the laboratories offered (the organization's lab.txt stand-alone, else
    // HALVEN's); the result column drawn from result entry's rows in the document.
    void layOutGroupRows();
    void loadLaboratories();
    void drawResults();
    // frmLabInfo.cpp: the details as the screen holds them, and the document's shown.
    work::Laboratory laboratoryOnScreen() const;
    void showDetails(const work::Laboratory& lab);
    void showLimits(const std::vector<work::LimitRow>& rows);
    // frmLabInfo.cpp
    void MSHFlexLab_Click();
    void lstLab_Click();
    void labGridEnter();
    void cmdReturn_Click();
    // frmLabInfo_analysis.cpp
    void cmdDate_Click();
    void calActivity_Click();
    void txtHour_Change();
    void lstTimeZone_Click();
    void applySaveRule();
    void cmdTimeNext_Click();
    void cmdTimeClear_Click();
    void cmdExit_Click();

    // The hour's padding by "Save =>" keeps the minute as typed.
    bool m_paddingHour = false;
};

}  // namespace rl
