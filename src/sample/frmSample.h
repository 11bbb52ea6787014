#pragma once

#include <functional>
#include <string>
#include <vector>

#include "context/Screen.h"
#include "sample/ActivityDetails.h"
#include "work/Sample.h"

namespace rl {

// The sample's depth (field measurements and samples) and, for samples, its collection
// procedure, gear and gear configuration.
// Handlers: frmSample.cpp (screen, menus, way back), frmSample_depth.cpp (depth page),
// frmSample_gear.cpp (procedure, gear and configuration).
class frmSample : public Screen, public ActivityDetails {
public:
    explicit frmSample(Program& program);

    // True for what this screen keeps state for (frmSample_opening.cpp).
    static bool hears(Happening what);
    // Mends this screen's own state for `what`.
    void hear(Happening what) override;
    // Returns this screen to where the next file begins, one step of the reset at a time
    // (frmSample_reset.cpp).
    void resetForNextFile(const reset::Pass& pass) override;
    // True when this screen takes part in the reset's step `pass` (made for it if need be).
    static bool resetsAt(const reset::Pass& pass);

    // The depth and the way the sample was collected, as the screen holds them; its steps
    // commit them to the document.
    work::Depth depthValues() const;
    work::Collection collectionValues() const;
    // The number of the gear last picked; another procedure and a new file keep it.
    const std::string& gearNumber() const { return m_gearNumber; }

    ui::Menu mnuFileInfo{*this, "mnuFileInfo", nullptr, "File Info"};
    ui::Menu mnuExit{*this, "mnuExit", nullptr, "Skip"};
    ui::Menu mnuDepth{*this, "mnuDepth", nullptr, "Depth"};
    ui::Menu mnuEnterDepth{*this, "mnuEnterDepth", &mnuDepth, "Enter Depth Information"};
    ui::Menu mnuSkipDepth{*this, "mnuSkipDepth", &mnuDepth, "Skip Depth Information"};
    ui::Menu mnuSampleSpecifications{*this, "mnuSampleSpecifications", nullptr,
                                     "Sample Description"};
    ui::Menu mnuHelp{*this, "mnuHelp", nullptr, "Help"};

    // ---- the activity, as the projects screen hands it on: ActivityDetails

    // A database or reference-list failure, or a refused entry; shown at the top, the values stay.
    ui::Frame frameMessage{*this, "frameMessage", nullptr, "Message"};
    ui::Label lblMessage{*this, "lblMessage", &frameMessage};
    ui::CommandButton cmdMessageOK{*this, "cmdMessageOK", &frameMessage, "OK"};

    // ---- depth page (frmSample_depth.cpp)
    ui::Frame frameDepth{*this, "frameDepth", nullptr, "Depth Measurements"};
    ui::Label lblDepthType{*this, "lblDepthType", &frameDepth, "Depth Type:"};
    ui::CommandButton cmdActual{*this, "cmdActual", &frameDepth, "Actual"};
    ui::CommandButton cmdRange{*this, "cmdRange", &frameDepth, "Range"};
    ui::Frame frameActualDepth{*this, "frameActualDepth", &frameDepth};
    ui::Label lblDepthCaption{*this, "lblDepthCaption", &frameActualDepth, "Depth:"};
    ui::TextBox txtDepth{*this, "txtDepth", &frameActualDepth};
    ui::OptionButton optFeet{*this, "optFeet", &frameActualDepth, "Feet"};
    ui::OptionButton optMeters{*this, "optMeters", &frameActualDepth, "Meters"};
    ui::Frame frameDepthRange{*this, "frameDepthRange", &frameDepth};
    ui::Label lblUpperDepthCaption{*this, "lblUpperDepthCaption", &frameDepthRange, "Upper Depth:"};
    ui::TextBox txtUpperDepth{*this, "txtUpperDepth", &frameDepthRange};
    ui::Frame frameUpperDepthUnits{*this, "frameUpperDepthUnits", &frameDepthRange};
    ui::OptionButton optUpperDepthFeet{*this, "optUpperDepthFeet", &frameUpperDepthUnits, "Feet"};
    ui::OptionButton optUpperDepthMeters{*this, "optUpperDepthMeters", &frameUpperDepthUnits,
                                         "Meters"};
    ui::Label lblLowerDepthCaption{*this, "lblLowerDepthCaption", &frameDepthRange, "Lower Depth:"};
    ui::TextBox txtLowerDepth{*this, "txtLowerDepth", &frameDepthRange};
    ui::Frame frameLowerDepthUnits{*this, "frameLowerDepthUnits", &frameDepthRange};
    ui::OptionButton optLowerDepthFeet{*this, "optLowerDepthFeet", &frameLowerDepthUnits, "Feet"};
    ui::OptionButton optLowerDepthMeters{*this, "optLowerDepthMeters", &frameLowerDepthUnits,
                                         "Meters"};
    ui::CommandButton cmdDepthSave{*this, "cmdDepthSave", &frameDepth, "Save"};

    ui::Frame frameDepthOptions{*this, "frameDepthOptions", nullptr, "Optional Depth Measurements"};
    ui::Label lblDepthMeasuredFrom{*this, "lblDepthMeasuredFrom", &frameDepthOptions,
                                   "Depth Measured From:"};
    ui::TextBox txtDepthMeasuredFrom{*this, "txtDepthMeasuredFrom", &frameDepthOptions};
    ui::CommandButton cmdThermocline{*this, "cmdThermocline", &frameDepthOptions, "Thermocline"};
    ui::CommandButton cmdPycnocline{*this, "cmdPycnocline", &frameDepthOptions, "Pycnocline"};
    ui::CommandButton cmdHalocline{*this, "cmdHalocline", &frameDepthOptions, "Halocline"};
    ui::ListBox lstCline{*this, "lstCline", &frameDepthOptions};
    ui::Label lblCline{*this, "lblCline", &frameDepthOptions};
    ui::Label lblClineIndicator{*this, "lblClineIndicator", &frameDepthOptions};
    ui::Label lblZoneTypeCaption{*this, "lblZoneTypeCaption", &frameDepthOptions, "Zone Type:"};
    ui::ListBox lstZoneType{*this, "lstZoneType", &frameDepthOptions};
    ui::Label lblZoneType{*this, "lblZoneType", &frameDepthOptions};
    ui::Label lblRelativeDepthCaption{*this, "lblRelativeDepthCaption", &frameDepthOptions,
                                      "Relative Depth:"};
    ui::ListBox lstRelativeDepth{*this, "lstRelativeDepth", &frameDepthOptions};
    ui::Label lblRelativeDepth{*this, "lblRelativeDepth", &frameDepthOptions};
    ui::CommandButton cmdDepthOptionSave{*this, "cmdDepthOptionSave", &frameDepthOptions,
                                         "Next =>"};

    // ---- sample collection page (frmSample_gear.cpp)
    ui::Frame frameSampleCollection{*this, "frameSampleCollection", nullptr,
                                    "Sample Collection Procedures And Field Gear"};
    ui::Label lblSampleCollectionHeading{*this, "lblSampleCollectionHeading",
                                         &frameSampleCollection, "Sample Collection Procedures:"};
    ui::DataControl AdodcSampleCollection{*this, "AdodcSampleCollection", &frameSampleCollection};
    ui::BoundGrid MSHFlexSampleCollection{*this, "MSHFlexSampleCollection", &frameSampleCollection};
    ui::ListBox lstStandSampleCollection{*this, "lstStandSampleCollection", &frameSampleCollection};
    ui::Label lblSampleCollectionCaption{*this, "lblSampleCollectionCaption",
                                         &frameSampleCollection, "Sample Collection ID:"};
    ui::Label lblSampleCollectionProcedureID{*this, "lblSampleCollectionProcedureID",
                                             &frameSampleCollection};
    ui::Label lblGearCaption{*this, "lblGearCaption", &frameSampleCollection, "Gear Type:"};
    ui::Label lblFieldGearID{*this, "lblFieldGearID", &frameSampleCollection};
    // Under the gear it speaks of: a pick in either grid above or below raises it.
    ui::Frame frameGearConfigurationError{*this, "frameGearConfigurationError",
                                          &frameSampleCollection};
    ui::Label lblGearConfigurationError{*this, "lblGearConfigurationError",
                                        &frameGearConfigurationError,
                                        "There are no configurations associated with this gear"};
    ui::Label lblFieldGear{*this, "lblFieldGear", &frameSampleCollection, "Field Gear:"};
    ui::DataControl AdodcGear{*this, "AdodcGear", &frameSampleCollection};
    ui::BoundGrid MSHFlexGear{*this, "MSHFlexGear", &frameSampleCollection};
    ui::ListBox lstStandFieldGear{*this, "lstStandFieldGear", &frameSampleCollection};
    ui::Label lblFieldGearIDLabel{*this, "lblFieldGearIDLabel", &frameSampleCollection,
                                  "Field Gear ID:"};
    ui::Label lblFieldGearIDSelected{*this, "lblFieldGearIDSelected", &frameSampleCollection};
    ui::Label lblGearConfigurationList{*this, "lblGearConfigurationList", &frameSampleCollection,
                                       "Gear Configuration:"};
    ui::DataControl AdodcGearConfiguration{*this, "AdodcGearConfiguration", &frameSampleCollection};
    ui::BoundGrid MSHFlexGearConfiguration{*this, "MSHFlexGearConfiguration",
                                           &frameSampleCollection};
    ui::ListBox lstStandGearConfiguration{*this, "lstStandGearConfiguration",
                                          &frameSampleCollection};
    ui::Label lblGearConfigurationLabel{*this, "lblGearConfigurationLabel", &frameSampleCollection,
                                        "Gear Configuration ID:"};
    ui::Label lblGearConfiguration{*this, "lblGearConfiguration", &frameSampleCollection};
    ui::Label lblGearDeploymentComments{*this, "lblGearDeploymentComments", &frameSampleCollection,
                                        "Gear Deployment Comments:"};
    ui::TextBox txtGearDeploymentComments{*this, "txtGearDeploymentComments",
                                          &frameSampleCollection};
    ui::CommandButton cmdContinue{*this, "cmdContinue", &frameSampleCollection, "Continue =>"};

    ui::CommandButton cmdGoBack{*this, "cmdGoBack", nullptr, "<= Go Back"};
    // Set by "<= Go Back"; the stand-alone visit screen reads it.
    ui::Image Image1{*this, "Image1"};

    // A new stand-alone activity at the same visit: the last procedure picked again (its gear
    // list reloads) and the gear lists offered afresh where the last activity had a gear.
    void offerStandAloneGearAgain();
    // Another activity of the same file begins without the last one's collection page.
    void closeCollectionPage();
    // No field gear type picked: stand-alone work, or an existing file, begins without one.
    void forgetFieldGearType() { lblFieldGearID.setCaption(""); }

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    // Empties every depth value and closes the depth frames (Skip, a new activity).
    void clearDepth();
    // The activity's menus and the stand-alone collection lists arranged for the activity's
    // type as committed: a sample's description offered, a field measurement's collection page
    // closed and its "Exit" offered.
    void arrangeForActivity();
    // The depth into the document on each way on; the collection with "Continue =>".
    void commitDepth();
    // screen
    void mnuEnterDepth_Click();
    void skip();
    void cmdGoBack_Click();
    void showMessage(const std::string& text);

    // depth page
    void chooseDepthKind(bool range);
    void optFeet_Click();
    void optMeters_Click();
    void txtDepth_Change();
    void rangeChanged();
    void cmdDepthSave_Click();
    void lstCline_Click();
    void lstZoneType_Click();
    void lstRelativeDepth_Click();
    void cmdDepthOptionSave_Click();

    // sample collection page
    void mnuSampleSpecifications_Click();
    void MSHFlexSampleCollection_Click();
    void MSHFlexGear_Click();
    void MSHFlexGearConfiguration_Click();
    void lstStandSampleCollection_Click();
    void lstStandFieldGear_Click();
    void lstStandGearConfiguration_Click();
    void cmdContinue_Click();
    // Runs a data control's query with the logon; false (with the message shown) on failure.
    bool query(ui::DataControl& data, const char* sql, std::vector<std::string> values);
    // Lines of a reference list; false (with the message shown) when it cannot be read.
    bool readList(const std::function<std::vector<std::string>()>& read,
                  std::vector<std::string>& lines);

    std::string m_gearNumber;  // the gear's number, which its configurations are listed by
};

}  // namespace rl
