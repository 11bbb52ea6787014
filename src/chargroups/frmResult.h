#pragma once

#include <string>

#include "context/Screen.h"
#include "sample/ActivityDetails.h"

namespace rl {

// "Results": the result-type page and the biological result pages.
// Handlers: the result type, the save and "<= Go Back" in frmResult.cpp; "Continue =>" to the
// group screen in frmResult_groups.cpp; "Continue =>" after "Enter Other Types Of Data?" in
// reset/frmResult_otherdata.cpp.
class frmResult : public Screen, public ActivityDetails {
public:
    explicit frmResult(Program& program);

    ui::Menu mnuFileInfo{*this, "mnuFileInfo", nullptr, "File Info"};
    ui::Menu mnuHelp{*this, "mnuHelp", nullptr, "Help"};

    // "Results Type"
    ui::Frame frmResults{*this, "frmResults"};
    ui::Label lblResultsTypeCaption{*this, "lblResultsTypeCaption", &frmResults, "Results Type"};
    ui::Label lblResultsType{*this, "lblResultsType", &frmResults};
    ui::CommandButton cmdContinue{*this, "cmdContinue", &frmResults, "Continue =>"};
    ui::CommandButton cmdBioTaxonContinue{*this, "cmdBioTaxonContinue", &frmResults, "Continue =>"};

    // The result type of the current activity: never shown, exactly one is 1 once chosen.
    ui::CheckBox chkField{*this, "chkField", nullptr, "  Field Measurements/Observations"};
    ui::CheckBox chkBiological{*this, "chkBiological", nullptr, "  Biological/Taxon Abundance"};
    ui::CheckBox chkHabitat{*this, "chkHabitat", nullptr, "  Habitat Assessment"};
    ui::CheckBox chkSamples{*this, "chkSamples", nullptr, "  Samples"};
    ui::CheckBox chkIndividual{*this, "chkIndividual", nullptr, "Individual"};
    ui::CheckBox chkTissue{*this, "chkTissue", nullptr, "Tissue"};
    ui::CheckBox chkSaved{*this, "chkSaved"};

    // "Save Activity Details"
    ui::Frame frameSave{*this, "frameSave", nullptr, "Save Activity Details"};
    ui::Label lblSaveHint{*this, "lblSaveHint", &frameSave,
                          "Click SAVE to save the Details for this Activity.  Click GO BACK to "
                          "view or change information entered in previous screens."};
    ui::CommandButton cmdActivityDetailsSave{*this, "cmdActivityDetailsSave", &frameSave,
                                             "Save =>"};
    ui::Frame frameAreYouSure{*this, "frameAreYouSure", &frameSave};
    ui::Label lblAreYouSure{*this, "lblAreYouSure", &frameAreYouSure, "Are You Sure?"};
    ui::CommandButton cmdSureYes{*this, "cmdSureYes", &frameAreYouSure, "Yes"};
    ui::CommandButton cmdSureNo{*this, "cmdSureNo", &frameAreYouSure, "No"};
    ui::CommandButton cmdReturn{*this, "cmdReturn", nullptr, "<= Go Back"};
    ui::CommandButton cmdSave{*this, "cmdSave", nullptr, "Save"};

    // "Activity Details": ActivityDetails

    // Fields other screens write
    ui::Label lblActivityType{*this, "lblActivityType"};
    ui::Label lblActivityMedium{*this, "lblActivityMedium"};
    ui::Label lblMedium{*this, "lblMedium"};
    ui::Label lblIntent{*this, "lblIntent"};
    ui::Label lblCommunity{*this, "lblCommunity"};
    ui::Label lblCommunityDisplay{*this, "lblCommunityDisplay"};
    ui::Label lblOldSampleField{*this, "lblOldSampleField"};
    ui::Label lblNewSampleField{*this, "lblNewSampleField"};
    ui::CheckBox chkSubjectTaxon{*this, "chkSubjectTaxon"};
    ui::Frame frameBiological{*this, "frameBiological"};
    ui::Frame frameBioCondition{*this, "frameBioCondition"};
    ui::Frame frameBiologicalConditions{*this, "frameBiologicalConditions"};
    ui::Frame frameCommonClass{*this, "frameCommonClass"};
    ui::Frame framePcount{*this, "framePcount"};
    ui::Frame framePhysicalCondition{*this, "framePhysicalCondition"};
    ui::TextBox txtUOM{*this, "txtUOM", &framePhysicalCondition};
    ui::Frame frameSexSelection{*this, "frameSexSelection"};
    ui::Frame frameSingleTaxon{*this, "frameSingleTaxon"};
    ui::Frame frameSubjectTaxon{*this, "frameSubjectTaxon"};
    ui::Label lblBioResultGroup{*this, "lblBioResultGroup"};
    ui::TextBox txtBioResultGroup{*this, "txtBioResultGroup"};
    ui::Label lblCount{*this, "lblCount"};
    ui::TextBox txtCount{*this, "txtCount"};
    ui::Label lblSubjectTaxon{*this, "lblSubjectTaxon"};
    ui::ComboBox cmbSubjectTaxon{*this, "cmbSubjectTaxon"};
    ui::Label lblSpeciesNumber{*this, "lblSpeciesNumber"};
    ui::TextBox txtSpeciesNumber{*this, "txtSpeciesNumber"};
    ui::Label lblResultGroupDescription{*this, "lblResultGroupDescription"};
    ui::TextBox txtResultGroupDescription{*this, "txtResultGroupDescription"};
    ui::CheckBox chkMTPC{*this, "chkMTPC"};
    ui::CheckBox chkSTGS{*this, "chkSTGS"};
    ui::CheckBox chkSTFCB{*this, "chkSTFCB"};
    ui::CheckBox chkSTFCP{*this, "chkSTFCP"};
    ui::CheckBox chkSTI{*this, "chkSTI"};
    // The long name of the bio result group type.
    ui::Label lblGroupType{*this, "lblGroupType"};
    // The biological result-group pages own these; the taxon-abundance type resets them.
    ui::CommandButton cmdNext{*this, "cmdNext", nullptr, "Next =>"};
    ui::CheckBox chkSameGroup{*this, "chkSameGroup"};
    ui::CheckBox chkNewGroup{*this, "chkNewGroup"};

    ui::Image Image1{*this, "Image1"};

    // Fields of the biological result pages that the result screen's questions clear
    ui::Frame frameMoreData{*this, "frameMoreData", nullptr,
                            "Enter More Taxon Abundance Data For This Activity?"};
    ui::Label lblBioResultGroupType{*this, "lblBioResultGroupType"};
    ui::Label lblGroupTypeDisplay{*this, "lblGroupTypeDisplay"};
    ui::Label lblTypeIndicator{*this, "lblTypeIndicator"};
    ui::Label lblSex{*this, "lblSex"};
    ui::Label lblSexDisplay{*this, "lblSexDisplay"};
    ui::Label lblLifeStage{*this, "lblLifeStage"};
    ui::Label lblLifestageDisplay{*this, "lblLifestageDisplay"};
    ui::Label lblPrimaryBioCondition{*this, "lblPrimaryBioCondition"};
    ui::Label lblSecondaryBioCondition{*this, "lblSecondaryBioCondition"};
    ui::Label lblSexSelection{*this, "lblSexSelection"};
    ui::Label lblSelectedLifestage{*this, "lblSelectedLifestage"};
    ui::ComboBox cmbCommonClass{*this, "cmbCommonClass"};
    ui::ListBox lstPcount{*this, "lstPcount"};

    // "Add another Pcount?" and "Enter Other Types Of Data?" with its answer (1 yes, 0 no)
    ui::Frame frameMore{*this, "frameMore", nullptr, "Add another Pcount?"};
    ui::Frame frameMoreNonTaxonData{*this, "frameMoreNonTaxonData", nullptr,
                                    "Enter Other Types Of Data?"};
    ui::CommandButton cmdOtherData{*this, "cmdOtherData", &frameMoreNonTaxonData, "Continue =>"};
    ui::CheckBox chkOtherData{*this, "chkOtherData"};

    // A step that could not be done
    ui::Frame frameMessage{*this, "frameMessage", nullptr, "Message"};
    ui::Label lblMessage{*this, "lblMessage", &frameMessage};
    ui::CommandButton cmdMessageOK{*this, "cmdMessageOK", &frameMessage, "OK"};

    // Fills the subject-taxon list again from the subject-taxon list file; runs no handler.
    void reloadSubjectTaxa();

    // Read by the output writers
    ui::TextBox txtBCount{*this, "txtBCount"};
    ui::TextBox txtCommonClass{*this, "txtCommonClass"};
    ui::TextBox txtLowerCount{*this, "txtLowerCount"};
    ui::TextBox txtUpperCount{*this, "txtUpperCount"};
    ui::TextBox txtClassResultCount{*this, "txtClassResultCount"};
    ui::ListBox lstResults{*this, "lstResults"};

private:
    // frmResult.cpp
    void chkField_Click();
    void chkBiological_Click();
    void chkHabitat_Click();
    void chkSamples_Click();
    void chkIndividual_Click();
    void chkTissue_Click();
    // What setting a box to 1 does after the other five are cleared.
    void arrangeForField();
    void arrangeForSamples();
    void cmdActivityDetailsSave_Click();
    void cmdSureYes_Click();
    void cmdSureNo_Click();
    void cmdReturn_Click();
    // frmResult_groups.cpp
    void cmdContinue_Click();
    void continueConnected();
    void continueStandAlone();
    void takeOnlyGroupFile(const std::string& folder, const std::string& name);
    void showMessage(const std::string& text);
    // reset/frmResult_otherdata.cpp
    void cmdOtherData_Click();
    void backToResultEntry();
};

}  // namespace rl
