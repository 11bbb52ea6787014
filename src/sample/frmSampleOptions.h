#pragma once

#include <string>
#include <vector>

#include "context/Screen.h"
#include "sample/ActivityDetails.h"
#include "work/Sample.h"

namespace rl {

// A sample's transport and storage, container and preservation, amounts, data file location and
// collectors, then the way on to the gear details or the result page.
// Handlers: frmSampleOptions.cpp (screen, menus, way back), frmSampleOptions_transport.cpp
// (transport question, transport list, container page), frmSampleOptions_amounts.cpp
// (additional sample information, collectors, the way on).
class frmSampleOptions : public Screen, public ActivityDetails {
public:
    explicit frmSampleOptions(Program& program);

    // The ways the navigation opens this screen, each showing it (frmSampleOptions_opening.cpp).
    enum class Page {
        // ---- the activity, its projects, sample and gear
        // The collection done: the transport ID taken, or the transport options.
        Transport,
        // Back from the gear details: the additional-information page alone.
        AdditionalInformation,
        // ---- the groups, result entry and the laboratory details
        // The sample's information again, from the result screen's "<= Go Back".
        SampleInformation,
    };
    // Opens this screen on `page`.
    void openFor(Page page);
    // True for what this screen keeps state for (frmSampleOptions_opening.cpp).
    static bool hears(Happening what);
    // Mends this screen's own state for `what`.
    void hear(Happening what) override;
    // Returns this screen to where the next file begins, one step of the reset at a time
    // (frmSampleOptions_reset.cpp).
    void resetForNextFile(const reset::Pass& pass) override;
    // True when this screen takes part in the reset's step `pass` (made for it if need be).
    static bool resetsAt(const reset::Pass& pass);

    // The sample's amounts, keeping and collectors as the screen holds them; "Continue =>"
    // commits them to the document.
    work::Sample sampleValues() const;

    // Shows the screen with its "Additional Sample Information" page (back from a sample's
    // results).
    void showWithSampleInformation();
    // A field measurement has no additional sample information: its page closes.
    void closeSampleInformation();
    // Another activity of the same file begins without the last one's container and transport
    // pages.
    void closeContainerPages();

    ui::Menu mnuFileInfo{*this, "mnuFileInfo", nullptr, "File Info"};
    ui::Menu mnuExit{*this, "mnuExit", nullptr, "Exit"};
    ui::Menu mnuHelp{*this, "mnuHelp", nullptr, "Help"};

    // ---- the activity, as the projects screen hands it on: ActivityDetails

    // A database or reference-list failure, or a refused entry; shown at the top, the values stay.
    ui::Frame frameMessage{*this, "frameMessage", nullptr, "Message"};
    ui::Label lblMessage{*this, "lblMessage", &frameMessage};
    ui::CommandButton cmdMessageOK{*this, "cmdMessageOK", &frameMessage, "OK"};

    // ---- transport question (frmSampleOptions_transport.cpp)
    ui::Frame frameSampleTransportOption{*this, "frameSampleTransportOption", nullptr,
                                         "Sample Transportation And Storage Options"};
    ui::CheckBox chkSampleTransportHALVEN{*this, "chkSampleTransportHALVEN",
                                          &frameSampleTransportOption,
                                          "Select Sample Transport ID From HALVEN (Recommended)"};
    ui::CheckBox chkSampleTransportReedlark{*this, "chkSampleTransportReedlark",
                                            &frameSampleTransportOption,
                                            "Enter Sample Transport Information In Reedlark"};
    ui::CheckBox chkSkipSampleTransport{*this, "chkSkipSampleTransport",
                                        &frameSampleTransportOption,
                                        "Skip Sample Transport Information"};
    ui::CommandButton cmdSampleTransport{*this, "cmdSampleTransport", &frameSampleTransportOption,
                                         "Continue =>"};

    // ---- transport list (frmSampleOptions_transport.cpp)
    ui::Frame frameSampleTransportID{*this, "frameSampleTransportID", nullptr,
                                     "Sample Transportation and Storage From HALVEN"};
    ui::BoundGrid MSHFlexSampleTransport{*this, "MSHFlexSampleTransport", &frameSampleTransportID};
    ui::ListBox lstSampleTransportID{*this, "lstSampleTransportID", &frameSampleTransportID};
    ui::Label lblSampleTransportIDCaption{*this, "lblSampleTransportIDCaption",
                                          &frameSampleTransportID, "Sample Transport ID:"};
    ui::Label lblSampleTransportID{*this, "lblSampleTransportID", &frameSampleTransportID};
    ui::CommandButton cmdSampleTransportHALVENContinue{*this, "cmdSampleTransportHALVENContinue",
                                                       &frameSampleTransportID, "Continue =>"};
    ui::CommandButton cmdTransportBack{*this, "cmdTransportBack", &frameSampleTransportID,
                                       "<= Back"};
    ui::CommandButton cmdTransportClear{*this, "cmdTransportClear", &frameSampleTransportID,
                                        "Clear"};

    // ---- container page (frmSampleOptions_transport.cpp)
    ui::Frame frameContainer{*this, "frameContainer", nullptr,
                             "Enter Sample Transportation And Storage Information"};
    ui::Label lblContainerTypeNameCaption{*this, "lblContainerTypeNameCaption", &frameContainer,
                                          "Container Type Name"};
    ui::ListBox lstContainerTypeName{*this, "lstContainerTypeName", &frameContainer};
    ui::Label lblContainerTypeName{*this, "lblContainerTypeName", &frameContainer};
    ui::Label lblContainerColorCaption{*this, "lblContainerColorCaption", &frameContainer,
                                       "Container Color"};
    ui::ListBox lstContainerColor{*this, "lstContainerColor", &frameContainer};
    ui::Label lblContainerColor{*this, "lblContainerColor", &frameContainer};
    ui::Label lblContainerSizeCaption{*this, "lblContainerSizeCaption", &frameContainer,
                                      "Container Size"};
    ui::TextBox txtContainerSize{*this, "txtContainerSize", &frameContainer};
    ui::Label lblContainerSizeUnitsCaption{*this, "lblContainerSizeUnitsCaption", &frameContainer,
                                           "Units"};
    ui::ListBox lstContainerSizeUnits{*this, "lstContainerSizeUnits", &frameContainer};
    ui::Label lblContainerSizeUnits{*this, "lblContainerSizeUnits", &frameContainer};
    ui::Label lblTemperaturePreservationCaption{*this, "lblTemperaturePreservationCaption",
                                                &frameContainer, "Temperature Preservation"};
    ui::ListBox lstTemperaturePreservation{*this, "lstTemperaturePreservation", &frameContainer};
    ui::Label lblTemperaturePreservation{*this, "lblTemperaturePreservation", &frameContainer};
    ui::Label lblChemicalPreservation{*this, "lblChemicalPreservation", &frameContainer,
                                      "Chemical Preservation Storage Procedure:"};
    ui::TextBox txtChemicalPreservation{*this, "txtChemicalPreservation", &frameContainer};
    ui::CommandButton chkSampleTransportContinue{*this, "chkSampleTransportContinue",
                                                 &frameContainer, "Continue =>"};
    ui::CommandButton cmdContainerBack{*this, "cmdContainerBack", &frameContainer, "<= Back"};

    // ---- additional sample information (frmSampleOptions_amounts.cpp)
    ui::Frame frameSampleSpecifications{*this, "frameSampleSpecifications", nullptr,
                                        "Additional Sample Information"};
    ui::Frame frameVolumeWeight{*this, "frameVolumeWeight", &frameSampleSpecifications,
                                "Sample Volume and Weight"};
    ui::Label lblSampleVolumeCaption{*this, "lblSampleVolumeCaption", &frameVolumeWeight,
                                     "Sample Volume:"};
    ui::TextBox txtSampleVolume{*this, "txtSampleVolume", &frameVolumeWeight};
    ui::Label lblVolumeUnitsCaption{*this, "lblVolumeUnitsCaption", &frameVolumeWeight, "Units"};
    ui::ListBox lstVolumeUnits{*this, "lstVolumeUnits", &frameVolumeWeight};
    ui::Label lblVolumeUnits{*this, "lblVolumeUnits", &frameVolumeWeight};
    ui::Label lblSampleWeightCaption{*this, "lblSampleWeightCaption", &frameVolumeWeight,
                                     "Sample Weight:"};
    ui::TextBox txtSampleWeight{*this, "txtSampleWeight", &frameVolumeWeight};
    ui::Label lblWeightUnitsCaption{*this, "lblWeightUnitsCaption", &frameVolumeWeight, "Units"};
    ui::ListBox lstWeightUnits{*this, "lstWeightUnits", &frameVolumeWeight};
    ui::Label lblWeightUnits{*this, "lblWeightUnits", &frameVolumeWeight};
    ui::Frame frameDuration{*this, "frameDuration", &frameSampleSpecifications,
                            "Sampling Duration"};
    ui::Label lblDurationCaption{*this, "lblDurationCaption", &frameDuration, "Duration Time:"};
    ui::TextBox txtDuration{*this, "txtDuration", &frameDuration};
    ui::Label lblDurationUnitsCaption{*this, "lblDurationUnitsCaption", &frameDuration,
                                      "Duration Units"};
    ui::ListBox lstDurationUnits{*this, "lstDurationUnits", &frameDuration};
    ui::Label lblDurationUnits{*this, "lblDurationUnits", &frameDuration};
    ui::Frame frameFileLocation{*this, "frameFileLocation", &frameSampleSpecifications,
                                "Data File Location"};
    ui::TextBox txtDataFileNameLocation{*this, "txtDataFileNameLocation", &frameFileLocation};
    ui::Frame framePerson{*this, "framePerson", &frameSampleSpecifications,
                          "Personnel Collecting Sample"};
    ui::BoundGrid MSHFlexPerson{*this, "MSHFlexPerson", &framePerson};
    ui::ListBox lstLastName{*this, "lstLastName", &framePerson};
    ui::ListBox lstSelectedPersonnel{*this, "lstSelectedPersonnel", &framePerson};
    ui::Label lblSelectedPersonCaption{*this, "lblSelectedPersonCaption", &framePerson,
                                       "Collector:"};
    ui::Label lblSelectedPerson{*this, "lblSelectedPerson", &framePerson};
    ui::CommandButton cmdDelete{*this, "cmdDelete", &framePerson, "<= Delete"};
    ui::CommandButton cmdOptionBack{*this, "cmdOptionBack", &frameSampleSpecifications, "<= Exit"};
    ui::CommandButton cmdNext{*this, "cmdNext", &frameSampleSpecifications, "Continue =>"};

    // The queries behind the transport and collector grids; never shown.
    ui::DataControl AdodcSampleTransport{*this, "AdodcSampleTransport", &frameSampleTransportID};
    ui::DataControl AdodcPerson{*this, "AdodcPerson", &framePerson};

    ui::CommandButton cmdGoBack{*this, "cmdGoBack", nullptr, "<= Go Back"};
    ui::Image Image1{*this, "Image1"};

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    // The sample's collection is done: the screen offers the transport ID taken, or the
    // transport options while none is.
    void openAtTransport();
    // Shows the screen on its additional-information page alone (back from the gear details).
    void openAtAdditionalInformation();
    // screen
    void showMessage(const std::string& text);
    void backToSample();
    // The organization's reference list; false (with the message shown) when unreadable.
    bool readOrganizationList(const std::string& file, std::vector<std::string>& lines);
    // Runs a query with the logon; false (with the message shown) on failure.
    bool query(ui::DataControl& data, const char* sql, std::vector<std::string> values);

    // transport and container
    void transportOption_Click(ui::CheckBox& box);
    void cmdSampleTransport_Click();
    void showTransportList();
    void MSHFlexSampleTransport_Click();
    void lstSampleTransportID_Click();
    void cmdTransportClear_Click();
    void cmdTransportBack_Click();
    void containerField(ui::ListBox& list, ui::Label& field);
    void txtContainerSize_Change();
    void cmdContainerBack_Click();
    // Leaves the transport pages for the additional information, with the collectors.
    void openSpecifications();

    // amounts, collectors and the way on
    void valueChanged(ui::TextBox& value, ui::Label& unit);
    void unitPicked(ui::TextBox& value, ui::ListBox& list, ui::Label& unit);
    void loadCollectors();
    void MSHFlexPerson_Click();
    void lstLastName_Click();
    void lstSelectedPersonnel_Click();
    void cmdDelete_Click();
    void cmdNext_Click();
    void cmdOptionBack_Click();
};

}  // namespace rl
