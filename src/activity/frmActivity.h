#pragma once

#include <string>
#include <vector>

#include "context/Screen.h"
#include "work/Activity.h"
#include "work/Document.h"

namespace rl {

// "Add Activity": one field activity or sample of the current station visit.
// Handlers: frmActivity.cpp (set-up, menus), frmActivity_description.cpp (ID, type, category,
// medium), frmActivity_parents.cpp (replicate and parent IDs), frmActivity_biological.cpp
// (biological page), frmActivity_datetime.cpp (start and stop), frmActivity_leave.cpp (on to
// the projects screen).
class frmActivity : public Screen {
public:
    explicit frmActivity(Program& program);

    // The ways the navigation opens this screen, each showing it (frmActivity_opening.cpp).
    enum class Page {
        // ---- start-up, new trip and stand-alone set-up
        ActivityBegunFromStandAlone,  // the stand-alone visit goes back to the activity begun
        NewActivityFromStandAlone,    // the stand-alone visit goes on to a new activity
        // ---- the visit, the logger choice and the subject taxa
        // The visit saved for a new activity: the type the results screen marked picked, the
        // cursor in the activity ID box.
        VisitSaved,
        // As VisitSaved, the activity ID and its pages emptied for the new activity.
        NewActivityAtVisit,
        // ---- the activity, its projects, sample and gear
        // Back from the projects screen: "Continue =>" offered.
        BackFromProjects,
        // ---- result entry's continuations
        // The next activity of a stand-alone visit.
        NextStandAloneActivity,
    };
    // Opens this screen on `page`.
    void openFor(Page page);
    // True for what this screen keeps state for (frmActivity_opening.cpp).
    static bool hears(Happening what);
    // Mends this screen's own state for `what`.
    void hear(Happening what) override;
    // Returns this screen to where the next file begins, one step of the reset at a time
    // (frmActivity_reset.cpp).
    void resetForNextFile(const reset::Pass& pass) override;
    // True when this screen takes part in the reset's step `pass` (made for it if need be).
    static bool resetsAt(const reset::Pass& pass);

    // The activity as the file writers take it.
    work::Activity activityValues() const;
    // Fills the subject-taxon list again from the subject-taxon list file; runs no handler.
    void reloadSubjectTaxa();
    // The pages back to the activity ID step for a new activity at a new visit; the activity
    // date display stays only when a start date is kept. Runs no handler.
    void prepareForNewActivity();
    // A new stand-alone activity at the same visit: the screen shown at the activity ID (its
    // change handling runs), the replicate, type, medium and time pages emptied and closed.
    void openForNextStandAloneActivity();
    // Another activity of the same file: the last one's intent, subject taxon, species number,
    // part, replicate and community forgotten (handlers run); a biological activity's time page
    // closed and "OK" offered.
    void forgetBiologicalDetails();
    // Result entry goes on to its next step: the date step closed (the start date option picked
    // again when the activity has a start date), the subject taxon, species number, part and
    // intent put away with the biological view, the community's view too when `forgetCommunity`.
    // Handlers run.
    void putAwayBiologicalView(bool forgetCommunity);
    // The intent shown in the biological view.
    void showIntent(const std::string& intent);
    // Forgets the activity ID (its change handling runs) and its shown copy.
    void clearActivityId();
    // Forgets the activity's start and stop times and zones: a new station begins.
    void clearActivityTimes();
    // Closes the activity's date calendar.
    void closeCalendar();
    // An existing file is opened: the date pages closed, no type chosen, the activity's times
    // forgotten.
    void openForExistingFile();

    // ---- on the way in from the visit screen and the stand-alone set-up (frmActivity_visit.cpp)
    // Puts the cursor in the activity ID box.
    void focusActivityId();
    // Back from the stand-alone set-up to the activity already begun: its ID typed again (its
    // change handling runs), its description and date pages offered.
    void reopenActivityBegun();
    // The calendar and the date options closed: stand-alone work begins without them.
    void closeDatePages();
    // Handing the activity on (frmActivity_leave.cpp).
    // The activity's context as this screen shows it: its trip, station, visit, ID and start
    // date and time; committed on "Continue =>" to the projects.
    void commit(work::Document& document);
    // More results for the file: the replicate emptied (its change handling runs); a biological
    // activity's time page closed and "OK" offered.
    void prepareForMoreData();
    // "Same Activity?" No: the type, category and medium pages closed, the new activity ID
    // emptied (its change handling runs).
    void closeTypePagesForNewActivity();

    ui::Menu mnuExit{*this, "mnuExit", nullptr, "Exit"};
    ui::Menu mnuFileInfo{*this, "mnuFileInfo", nullptr, "File Info"};
    ui::Menu mnuHelp{*this, "mnuHelp", nullptr, "Help"};
    ui::Image Image1{*this, "Image1"};

    // Activity ID
    ui::Label lblActivityIDCaption{*this, "lblActivityIDCaption", nullptr, "Activity ID:"};
    ui::TextBox txtNewActivity{*this, "txtNewActivity"};

    // Summary panel, filled by the visit screen and by this screen
    ui::Frame frameInfo{*this, "frameInfo", nullptr, "Activity Details"};
    ui::Label lblTripIdCaption{*this, "lblTripIdCaption", &frameInfo, "Trip ID:"};
    ui::Label lblTripId{*this, "lblTripId", &frameInfo};
    ui::Label lblStationIDCaption{*this, "lblStationIDCaption", &frameInfo, "Station ID:"};
    ui::Label lblStationID{*this, "lblStationID", &frameInfo};
    ui::Label lblStationNameCaption{*this, "lblStationNameCaption", &frameInfo, "Station Name:"};
    ui::Label lblStationName{*this, "lblStationName", &frameInfo};
    ui::Label lblVisitCaption{*this, "lblVisitCaption", &frameInfo, "Visit:"};
    ui::Label lblVisit{*this, "lblVisit", &frameInfo};
    ui::Label lblTripStartDateCaption{*this, "lblTripStartDateCaption", &frameInfo,
                                      "Trip Start Date:"};
    ui::Label lblTripStartDate{*this, "lblTripStartDate", &frameInfo};
    ui::Label lblTripStopDateCaption{*this, "lblTripStopDateCaption", &frameInfo,
                                     "Trip Stop Date:"};
    ui::Label lblTripStopDate{*this, "lblTripStopDate", &frameInfo};
    ui::Label lblVisitStartDateCaption{*this, "lblVisitStartDateCaption", &frameInfo,
                                       "Visit Start Date:"};
    ui::Label lblVisitStartDate{*this, "lblVisitStartDate", &frameInfo};
    ui::Label lblVisitStopDateCaption{*this, "lblVisitStopDateCaption", &frameInfo,
                                      "Visit Stop Date:"};
    ui::Label lblVisitStopDate{*this, "lblVisitStopDate", &frameInfo};
    ui::Label lblNewActivityCaption{*this, "lblNewActivityCaption", &frameInfo, "Activity ID:"};
    ui::Label lblNewActivity{*this, "lblNewActivity", &frameInfo};
    ui::Label lblActivityTypeCaption{*this, "lblActivityTypeCaption", &frameInfo, "Activity Type:"};
    ui::Label lblActivityType{*this, "lblActivityType", &frameInfo};
    ui::Label lblActivityCategoryDisplayCaption{*this, "lblActivityCategoryDisplayCaption",
                                                &frameInfo, "Activity Category:"};
    ui::Label lblActivityCategoryDisplay{*this, "lblActivityCategoryDisplay", &frameInfo};
    ui::Label lblMediumDisplayCaption{*this, "lblMediumDisplayCaption", &frameInfo, "Medium:"};
    ui::Label lblMediumDisplay{*this, "lblMediumDisplay", &frameInfo};
    ui::Frame frameViewBiological{*this, "frameViewBiological", &frameInfo, "Biological Details"};
    ui::CommandButton cmdViewBiological{*this, "cmdViewBiological", &frameViewBiological,
                                        "View =>"};
    ui::Frame frameKav{*this, "frameKav", &frameInfo};
    ui::Label lblKavNote{
        *this, "lblKavNote", &frameKav,
        "Trip ID, Visit Number, Trip Date and Visit Date Will Be Generated By KAV."};

    // "Activity Description"
    ui::Frame frameActivityType{*this, "frameActivityType", nullptr, "Activity Description"};
    ui::Label lblActivityIdSelected{*this, "lblActivityIdSelected", &frameActivityType};
    ui::Frame frameActivityTypeDisplay{*this, "frameActivityTypeDisplay", &frameActivityType};
    ui::Label lblActivityTypeLabel{*this, "lblActivityTypeLabel", &frameActivityTypeDisplay,
                                   "ActivityType:"};
    ui::OptionButton optField{*this, "optField", &frameActivityTypeDisplay,
                              "Field Measurement/Observation"};
    ui::OptionButton optSample{*this, "optSample", &frameActivityTypeDisplay, "Sample"};
    ui::Label lblActivityCategoryLabel{*this, "lblActivityCategoryLabel", &frameActivityType,
                                       "Activity Category:"};
    ui::ListBox lstActivityCategory{*this, "lstActivityCategory", &frameActivityType};
    ui::Label lblActivityCategory{*this, "lblActivityCategory", &frameActivityType};
    ui::Label lblMediumLabel{*this, "lblMediumLabel", &frameActivityType, "Medium:"};
    ui::ListBox lstMedium{*this, "lstMedium", &frameActivityType};
    ui::Label lblSelectedMedium{*this, "lblSelectedMedium", &frameActivityType};
    ui::CommandButton cmdOK{*this, "cmdOK", &frameActivityType, "Next =>"};

    ui::Frame frameActivityComments{*this, "frameActivityComments"};
    ui::Label lblActivityComments{*this, "lblActivityComments", &frameActivityComments,
                                  "Activity Comments"};
    ui::TextBox txtFieldActivityComment{*this, "txtFieldActivityComment", &frameActivityComments};

    // Replicate page
    ui::Frame frameReplicate{*this, "frameReplicate"};
    ui::Label lblReplicate{*this, "lblReplicate", &frameReplicate, "Replicate Number:"};
    ui::TextBox txtReplicate{*this, "txtReplicate", &frameReplicate};

    // Parent-ID page
    ui::Frame frameParentID{*this, "frameParentID", nullptr, "Parent ID"};
    ui::Label lblParentID{*this, "lblParentID", &frameParentID, "Parent ID:"};
    ui::TextBox txtParentID{*this, "txtParentID", &frameParentID};
    ui::CommandButton cmdParentIDConfirm{*this, "cmdParentIDConfirm", &frameParentID, "Confirm"};
    ui::Label lblParentIdList{*this, "lblParentIdList", &frameParentID, "Parent ID List:"};
    ui::ListBox lstParentID{*this, "lstParentID", &frameParentID};
    ui::CommandButton cmdParentIdDelete{*this, "cmdParentIdDelete", &frameParentID, "<= Delete"};
    ui::CommandButton cmdParentIDContinue{*this, "cmdParentIDContinue", &frameParentID,
                                          "Continue =>"};
    ui::CommandButton cmdParentBack{*this, "cmdParentBack", &frameParentID, "<= Back"};

    // Biological page
    ui::Frame frameBiological{*this, "frameBiological", nullptr, "Biological Medium"};
    ui::Label lblIntentLabel{*this, "lblIntentLabel", &frameBiological, "Intent:"};
    ui::CheckBox chkIndividual{*this, "chkIndividual", &frameBiological, "Individual"};
    ui::CheckBox chkTaxonAbundance{*this, "chkTaxonAbundance", &frameBiological, "Taxon Abundance"};
    ui::CheckBox chkTissue{*this, "chkTissue", &frameBiological, "Tissue"};
    ui::Label lblCommunityLabel{*this, "lblCommunityLabel", &frameBiological, "Community:"};
    ui::ListBox lstCommunity{*this, "lstCommunity", &frameBiological};
    ui::Label lblSelectedCommunityLabel{*this, "lblSelectedCommunityLabel", &frameBiological,
                                        "Selected Community:"};
    ui::Label lblCommunity{*this, "lblCommunity", &frameBiological};
    ui::Label lblSubjectTaxon{*this, "lblSubjectTaxon", &frameBiological,
                              "Field Activity Subject Taxon:"};
    ui::ComboBox cmbSubjectTaxon{*this, "cmbSubjectTaxon", &frameBiological};
    ui::Label lblSpeciesNumber{*this, "lblSpeciesNumber", &frameBiological, "Species Number:"};
    ui::TextBox txtSpeciesNumber{*this, "txtSpeciesNumber", &frameBiological};
    ui::Label lblBioPartLabel{*this, "lblBioPartLabel", &frameBiological, "Biopart:"};
    ui::ListBox lstBiopart{*this, "lstBiopart", &frameBiological};
    ui::Label lblSelectedBiopartLabel{*this, "lblSelectedBiopartLabel", &frameBiological,
                                      "Selected Biopart:"};
    ui::Label lblBioPart{*this, "lblBioPart", &frameBiological};
    ui::Frame frameSubjectTaxon{*this, "frameSubjectTaxon", &frameBiological};
    ui::CommandButton cmdTaxon{*this, "cmdTaxon", &frameSubjectTaxon, "Taxon =>"};
    ui::Label lblTaxonHint{*this, "lblTaxonHint", &frameSubjectTaxon,
                           "Click Taxon Button To Edit Field Subject Taxon List"};
    ui::CommandButton cmdNext{*this, "cmdNext", &frameBiological, "Next =>"};
    ui::CommandButton cmbBiologicalBack{*this, "cmbBiologicalBack", &frameBiological, "<= Back"};

    // Read-only view of the biological details
    ui::Frame frameBioView{*this, "frameBioView", nullptr, "Biological Activity Details"};
    ui::Label lblIntentCaption{*this, "lblIntentCaption", &frameBioView, "Intent"};
    ui::Label lblIntentDisplay{*this, "lblIntentDisplay", &frameBioView};
    ui::Label lblCommunityViewCaption{*this, "lblCommunityViewCaption", &frameBioView,
                                      "Community:"};
    ui::Label lblCommunityView{*this, "lblCommunityView", &frameBioView};
    ui::Label lblSubjectTaxonViewCaption{*this, "lblSubjectTaxonViewCaption", &frameBioView,
                                         "Subject Taxon:"};
    ui::Label lblSubjectTaxonView{*this, "lblSubjectTaxonView", &frameBioView};
    ui::Label lblSpeciesNumberCaption{*this, "lblSpeciesNumberCaption", &frameBioView,
                                      "Species Number:"};
    ui::Label lblSpeciesNumberView{*this, "lblSpeciesNumberView", &frameBioView};
    ui::Label lblBioPartViewCaption{*this, "lblBioPartViewCaption", &frameBioView, "Biopart:"};
    ui::Label lblBioPartView{*this, "lblBioPartView", &frameBioView};
    ui::CommandButton cmdBioViewBack{*this, "cmdBioViewBack", &frameBioView, "<= Back"};

    // Start and stop date and time
    ui::Frame frameDateTimeOptions{*this, "frameDateTimeOptions", nullptr,
                                   "Activity Date/Time Options"};
    ui::Label lblEnterOrChange{*this, "lblEnterOrChange", &frameDateTimeOptions,
                               "Enter or Change:"};
    ui::OptionButton optStartDate{*this, "optStartDate", &frameDateTimeOptions,
                                  " Activity Start Date =>"};
    ui::OptionButton optStartTime{*this, "optStartTime", &frameDateTimeOptions,
                                  " Activity Start Time =>"};
    ui::OptionButton optStopDate{*this, "optStopDate", &frameDateTimeOptions,
                                 " Activity Stop Date =>"};
    ui::OptionButton optStopTime{*this, "optStopTime", &frameDateTimeOptions,
                                 " Activity Stop Time =>"};

    ui::Frame frameCalendar{*this, "frameCalendar", nullptr, "Select Activity Start Date"};
    ui::Calendar calActivity{*this, "calActivity", &frameCalendar};
    ui::Label lblClearStopDate{*this, "lblClearStopDate", &frameCalendar,
                               "Clear Activity Stop Date"};
    ui::CommandButton cmdClearStopDate{*this, "cmdClearStopDate", &frameCalendar, "Clear =>"};

    ui::Frame frameTime{*this, "frameTime"};
    ui::Label lblActStartTimeTitle{*this, "lblActStartTimeTitle", &frameTime,
                                   "Activity Start Time"};
    ui::Frame frameActivityStartTime{*this, "frameActivityStartTime", &frameTime};
    ui::Label lblActStartHourLabel{*this, "lblActStartHourLabel", &frameActivityStartTime, "Hour:"};
    ui::TextBox txtActStartHour{*this, "txtActStartHour", &frameActivityStartTime};
    ui::Label lblActStartMinuteLabel{*this, "lblActStartMinuteLabel", &frameActivityStartTime,
                                     "Minute:"};
    ui::TextBox txtActStartMinute{*this, "txtActStartMinute", &frameActivityStartTime};
    ui::Label lblActStartTimeZoneLabel{*this, "lblActStartTimeZoneLabel", &frameActivityStartTime,
                                       "Time Zone"};
    ui::ListBox lstActStartTimeZone{*this, "lstActStartTimeZone", &frameActivityStartTime};
    ui::Label lblClearStartTime{*this, "lblClearStartTime", &frameTime,
                                "Clear Activity Start Time"};
    ui::CommandButton cmdClearStartTime{*this, "cmdClearStartTime", &frameTime, "Clear =>"};
    // Working values of the date and time step, never shown
    ui::Label lblStartDate{*this, "lblStartDate", &frameTime};

    ui::Frame frameActStopDate{*this, "frameActStopDate"};
    ui::Label lblActStopTimeTitle{*this, "lblActStopTimeTitle", &frameActStopDate,
                                  "Activity Stop Time"};
    ui::Frame frameActivityStopTime{*this, "frameActivityStopTime", &frameActStopDate};
    ui::Label lblActStopHourLabel{*this, "lblActStopHourLabel", &frameActivityStopTime, "Hour:"};
    ui::TextBox txtActStopHour{*this, "txtActStopHour", &frameActivityStopTime};
    ui::Label lblActStopMinuteLabel{*this, "lblActStopMinuteLabel", &frameActivityStopTime,
                                    "Minute:"};
    ui::TextBox txtActStopMinute{*this, "txtActStopMinute", &frameActivityStopTime};
    ui::Label lblStopTimeZoneLabel{*this, "lblStopTimeZoneLabel", &frameActivityStopTime,
                                   "Time Zone"};
    ui::ListBox lstActStopTimeZone{*this, "lstActStopTimeZone", &frameActivityStopTime};
    ui::Label lblClearStopTime{*this, "lblClearStopTime", &frameActStopDate,
                               "Clear Activity Stop Time"};
    ui::CommandButton cmdClearStopTime{*this, "cmdClearStopTime", &frameActStopDate, "Clear =>"};

    ui::Frame frameActTimeDateDisplay{*this, "frameActTimeDateDisplay", nullptr,
                                      "Activity Date and Time "};
    ui::Label lblActStartDateCaption{*this, "lblActStartDateCaption", &frameActTimeDateDisplay,
                                     "Start Date:"};
    ui::Label lblActStartDate{*this, "lblActStartDate", &frameActTimeDateDisplay};
    ui::Label lblActStartTimeCaption{*this, "lblActStartTimeCaption", &frameActTimeDateDisplay,
                                     "Start Time:"};
    ui::Label lblActStartTime{*this, "lblActStartTime", &frameActTimeDateDisplay};
    ui::Label lblActStartTimeZoneCaption{*this, "lblActStartTimeZoneCaption",
                                         &frameActTimeDateDisplay, "Start Time Zone:"};
    ui::Label lblActStartTimeZone{*this, "lblActStartTimeZone", &frameActTimeDateDisplay};
    ui::Label lblActStopDateCaption{*this, "lblActStopDateCaption", &frameActTimeDateDisplay,
                                    "Stop Date:"};
    ui::Label lblActStopDate{*this, "lblActStopDate", &frameActTimeDateDisplay};
    ui::Label lblActStopTimeCaption{*this, "lblActStopTimeCaption", &frameActTimeDateDisplay,
                                    "Stop Time:"};
    ui::Label lblActStopTime{*this, "lblActStopTime", &frameActTimeDateDisplay};
    ui::Label lblActStopTimeZoneCaption{*this, "lblActStopTimeZoneCaption",
                                        &frameActTimeDateDisplay, "Stop Time Zone:"};
    ui::Label lblActStopTimeZone{*this, "lblActStopTimeZone", &frameActTimeDateDisplay};
    ui::CommandButton cmdActDateTimeNext{*this, "cmdActDateTimeNext", &frameActTimeDateDisplay,
                                         "Continue =>"};

    ui::Frame frameDateError{*this, "frameDateError"};
    ui::Label lblDateError{*this, "lblDateError", &frameDateError,
                           "Stop Date is earlier than Start Date, please change"};

    ui::CommandButton cmdBack{*this, "cmdBack", nullptr, "<= Go Back"};

protected:
    void Form_Load() override;
    // Draws the trip, station and visit from the document, and the KAV note from its format.
    void Form_Activate() override;

private:
    // The next station, visit and activity (frmActivity.cpp, frmActivity_leave.cpp)
    // The activity ID and its pages emptied for a new activity at the same visit, the type the
    // results last marked preset with its lists; handlers run.
    void prepareForNextActivity();
    // The activity is handed on: the summary shown in place of the biological view, the date
    // and time page closed with its values kept, for when the person comes back.
    void closeForLaterSteps();
    // After the result type is preset: the stop date, replicate and time pages closed, and the
    // intents cleared unless the activity is biological (handlers run).
    void settleAfterResultType();

    // Activity description
    void txtNewActivity_Change();
    void optField_Click();
    void optSample_Click();
    void lstActivityCategory_Click();
    void lstMedium_Click();
    void cmdOK_Click();
    void resetForFirstActivity(bool fieldType);

    // Replicate and parents
    void txtReplicate_Change();
    void txtParentID_Change();
    void cmdParentIDConfirm_Click();
    void lstParentID_Click();
    void cmdParentIdDelete_Click();
    void cmdParentIDContinue_Click();
    void cmdParentBack_Click();

    // Biological details
    enum class Intent { Individual, TaxonAbundance, Tissue };
    void chkIndividual_Click();
    void chkTaxonAbundance_Click();
    void chkTissue_Click();
    void intentChanged(Intent intent, const ui::CheckBox& box);
    void chooseIntent(Intent intent);
    void cmbSubjectTaxon_Change();
    void cmbSubjectTaxon_Click() { cmbSubjectTaxon_Change(); }
    void lstCommunity_Click();
    void lstBiopart_Click();
    void cmdNext_Click();
    void cmbBiologicalBack_Click();
    void cmdTaxon_Click();
    void cmdViewBiological_Click();
    void cmdBioViewBack_Click();
    void openBiologicalPage();
    void clearIntents();

    // Start and stop
    void optStartDate_Click();
    void optStopDate_Click();
    void calActivity_Click();
    void optStartTime_Click();
    void optStopTime_Click();
    void txtActStartHour_Change();
    void txtActStopHour_Change();
    void txtActStartMinute_Change();
    void txtActStopMinute_Change();
    void txtActStartMinute_Click() { txtActStartMinute.setText(""); }
    void txtActStopMinute_Click() { txtActStopMinute.setText(""); }
    void lstActStartTimeZone_Click();
    void lstActStopTimeZone_Click();
    void cmdClearStartTime_Click();
    void cmdClearStopTime_Click();
    void cmdClearStopDate_Click();
    // "Continue =>" of the date and time step; it is only ever offered for an activity that has
    // its ID, category and (unless a habitat assessment) medium.
    void allowContinue(bool on);
    bool activityDescribed() const;

    // Leaving and going back
    void cmdActDateTimeNext_Click();
    void cmdBack_Click();
    void mnuExit_Click();
    void showVisitScreen(bool fullReset);

    // The calendar picks the stop date ("Stop Date" chosen), else the start date.
    bool m_pickingStopDate = false;
};

}  // namespace rl
