#pragma once

#include <optional>
#include <string>
#include <vector>

#include "context/Screen.h"
#include "sample/ActivityDetails.h"
#include "work/Results.h"

namespace rl {

// "Results": the result-type page and the biological result pages.
// Handlers: the result type, the save and "<= Go Back" in frmResult.cpp; "Continue =>" to the
// group screen in frmResult_groups.cpp; the bio result group pages in frmResult_bio.cpp,
// frmResult_pcount.cpp, frmResult_bcount.cpp and frmResult_questions.cpp; "Continue =>" after
// "Enter Other Types Of Data?" in frmResult_otherdata.cpp.
class frmResult : public Screen, public ActivityDetails {
public:
    explicit frmResult(Program& program);

    // The ways the navigation opens this screen, each showing it (frmResult_opening.cpp).
    enum class Page {
        // ---- the visit, the logger choice and the subject taxa
        // The same activity goes on: the result type its category (or its taxon abundance)
        // calls for chosen.
        SameActivity,
        // ---- the activity, its projects, sample and gear
        // The activity's details are complete: "Save Activity Details" offered unless saved.
        ActivitySave,
        // Back from the gear details: no sample, biological or field result type held, "Save
        // Activity Details" offered afresh.
        AfterGear,
        // ---- result entry's continuations
        // More taxon abundance for the same activity.
        MoreTaxonAbundance,
    };
    // Opens this screen on `page`.
    void openFor(Page page);
    // True for what this screen keeps state for (frmResult_opening.cpp).
    static bool hears(Happening what);
    // Mends this screen's own state for `what`.
    void hear(Happening what) override;
    // Returns this screen to where the next file begins, one step of the reset at a time
    // (frmResult_reset.cpp).
    void resetForNextFile(const reset::Pass& pass) override;
    // True when this screen takes part in the reset's step `pass` (made for it if need be).
    static bool resetsAt(const reset::Pass& pass);

    // The bio result group as the pages show it; its steps commit it to the document.
    work::BioGroup bioGroupValues() const;
    // More taxon abundance data for the activity (frmResult_questions.cpp): the group type page
    // offered again with no type, the last group's values, sex, life stage, conditions and
    // counts forgotten (handlers run).
    void offerMoreTaxonAbundance();
    // Whether the result types page is shown as result entry goes on.
    void showResultTypes(bool shown) { frmResults.setVisible(shown); }

    // ---- what the start-up screen asks (frmResult_types.cpp)
    // No sample, biological or field result type held (the page stays as it is).
    void clearResultTypes();
    // The subject-taxon page closed.
    void closeSubjectTaxon() { frameSubjectTaxon.setVisible(false); }

    ui::Menu mnuFileInfo{*this, "mnuFileInfo", nullptr, "File Info"};
    ui::Menu mnuHelp{*this, "mnuHelp", nullptr, "Help"};

    // "Results Type"
    ui::Frame frmResults{*this, "frmResults"};
    ui::Label lblResultsTypeCaption{*this, "lblResultsTypeCaption", &frmResults, "Results Type"};
    ui::Label lblResultsType{*this, "lblResultsType", &frmResults};
    ui::CommandButton cmdContinue{*this, "cmdContinue", &frmResults, "Continue =>"};
    ui::CommandButton cmdBioTaxonContinue{*this, "cmdBioTaxonContinue", &frmResults, "Continue =>"};

    // "Save Activity Details"
    ui::Frame frameSave{*this, "frameSave", nullptr, "Save Activity Details"};
    ui::Label lblSaveHint{*this, "lblSaveHint", &frameSave,
                          "Click SAVE to save the Details for this Activity.  Click GO BACK to "
                          "view or change information entered in previous screens."};
    ui::Label lblSaveFirst{*this, "lblSaveFirst", &frameSave,
                           "Save the activity details before you go on to its results."};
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
    ui::Label lblCommunity{*this, "lblCommunity"};
    // 1 while the subject-taxon list editor is open from this screen.
    // The biological result pages own these; the taxon-abundance type resets them.
    ui::CommandButton cmdNext{*this, "cmdNext", nullptr, "Next =>"};

    // Group type page (frmResult_bio.cpp)
    ui::Frame frameBiological{*this, "frameBiological"};
    ui::Label lblBiologicalGroupType{*this, "lblBiologicalGroupType", &frameBiological,
                                     "Biological Group Type"};
    ui::CheckBox chkMTPC{*this, "chkMTPC", &frameBiological, "  Multi-Taxon Population Census"};
    ui::CheckBox chkSTGS{*this, "chkSTGS", &frameBiological, "  Single Taxon Group Summary"};
    ui::CheckBox chkSTI{*this, "chkSTI", &frameBiological, "  Single Taxon Individuals"};
    ui::CheckBox chkSTFCB{*this, "chkSTFCB", &frameBiological,
                          "  Single Taxon Frequency Classes/Biological Condition"};
    ui::CheckBox chkSTFCP{*this, "chkSTFCP", &frameBiological,
                          "  Single Taxon Frequency Classes/Physical Condition"};
    ui::Label lblRequiredNote{*this, "lblRequiredNote", &frameBiological,
                              "All fields highlighted in yellow MUST be filled in"};
    ui::Label lblBioResultGroup{*this, "lblBioResultGroup", &frameBiological, "Bio Result Group:"};
    ui::TextBox txtBioResultGroup{*this, "txtBioResultGroup", &frameBiological};
    ui::Label lblSubjectTaxon{*this, "lblSubjectTaxon", &frameBiological,
                              "Bio Result Group Subject Taxon:"};
    ui::ComboBox cmbSubjectTaxon{*this, "cmbSubjectTaxon", &frameBiological};
    ui::Label lblSpeciesNumber{*this, "lblSpeciesNumber", &frameBiological, "Species Number:"};
    ui::TextBox txtSpeciesNumber{*this, "txtSpeciesNumber", &frameBiological};
    ui::Label lblCount{*this, "lblCount", &frameBiological, "Count:"};
    ui::TextBox txtCount{*this, "txtCount", &frameBiological};
    ui::Label lblResultGroupDescription{*this, "lblResultGroupDescription", &frameBiological,
                                        "Result Group Description:"};
    ui::TextBox txtResultGroupDescription{*this, "txtResultGroupDescription", &frameBiological};
    ui::CommandButton cmdBioContinue{*this, "cmdBioContinue", &frameBiological, "Continue =>"};
    ui::Frame frameSubjectTaxon{*this, "frameSubjectTaxon"};
    ui::Label lblSubjectTaxonHint{*this, "lblSubjectTaxonHint", &frameSubjectTaxon,
                                  "Click Taxon Button To Edit Bio Result Group Subject Taxon List"};
    ui::CommandButton cmdSubjectTaxon{*this, "cmdSubjectTaxon", &frameSubjectTaxon, "Taxon =>"};

    // Physical condition (frmResult_pcount.cpp)
    ui::Frame framePhysicalCondition{*this, "framePhysicalCondition", nullptr,
                                     "Single Taxon Frequency Class - Physical Condition"};
    ui::Label lblSexCaption{*this, "lblSexCaption", &framePhysicalCondition, "Sex:"};
    ui::ListBox lstSex{*this, "lstSex", &framePhysicalCondition};
    ui::Label lblSex{*this, "lblSex", &framePhysicalCondition};
    ui::Label lblLifeStageCaption{*this, "lblLifeStageCaption", &framePhysicalCondition,
                                  "Lifestage:"};
    ui::ListBox lstLifeStage{*this, "lstLifeStage", &framePhysicalCondition};
    ui::Label lblLifeStage{*this, "lblLifeStage", &framePhysicalCondition};
    ui::CommandButton cmbBioPhysycalBack{*this, "cmbBioPhysycalBack", &framePhysicalCondition,
                                         "<= Back"};
    ui::CommandButton cmdPhysicalConditionContinue{*this, "cmdPhysicalConditionContinue",
                                                   &framePhysicalCondition, "Continue =>"};
    ui::Frame frameCommonClass{*this, "frameCommonClass", nullptr, "Common Class"};
    ui::Label lblCommonClassTitle{*this, "lblCommonClassTitle", &frameCommonClass,
                                  "Taxonomic Frequency Class - Physical Condition Counts"};
    ui::Label lblCommonClassCaption{*this, "lblCommonClassCaption", &frameCommonClass,
                                    "Common Class:"};
    ui::ComboBox cmbCommonClass{*this, "cmbCommonClass", &frameCommonClass};
    ui::Label lblUOMCaption{*this, "lblUOMCaption", &frameCommonClass, "Unit of Measure:"};
    ui::DataControl AdodcUOM{*this, "AdodcUOM", &frameCommonClass};
    ui::DataCombo cmdUOM{*this, "cmdUOM", &frameCommonClass};
    ui::ComboBox cmbUOM{*this, "cmbUOM", &frameCommonClass};
    ui::Label lblSexDisplayCaption{*this, "lblSexDisplayCaption", &frameCommonClass, "Sex:"};
    ui::Label lblSexDisplay{*this, "lblSexDisplay", &frameCommonClass};
    ui::Label lblLifestageDisplayCaption{*this, "lblLifestageDisplayCaption", &frameCommonClass,
                                         "Lifestage:"};
    ui::Label lblLifestageDisplay{*this, "lblLifestageDisplay", &frameCommonClass};
    ui::Frame framePcount{*this, "framePcount", &frameCommonClass, "Pcount"};
    ui::Label lblLowerCount{*this, "lblLowerCount", &framePcount, "Lower Count:"};
    ui::TextBox txtLowerCount{*this, "txtLowerCount", &framePcount};
    ui::Label lblUpperCount{*this, "lblUpperCount", &framePcount, "Upper Count:"};
    ui::TextBox txtUpperCount{*this, "txtUpperCount", &framePcount};
    ui::Label lblClassResultCount{*this, "lblClassResultCount", &framePcount,
                                  "Class Result Count:"};
    ui::TextBox txtClassResultCount{*this, "txtClassResultCount", &framePcount};
    ui::CommandButton cmdPcountContinue{*this, "cmdPcountContinue", &framePcount, "Continue =>"};
    ui::Frame frameMore{*this, "frameMore", &frameCommonClass};
    ui::Label lblMorePcount{*this, "lblMorePcount", &frameMore, "Add another Pcount?"};
    ui::CommandButton cmdPcountYes{*this, "cmdPcountYes", &frameMore, "Yes"};
    ui::CommandButton cmdPcountNo{*this, "cmdPcountNo", &frameMore, "No"};
    ui::Label lblPcountSummary{*this, "lblPcountSummary", &frameCommonClass, "Pcount Summary"};
    ui::ListBox lstPcount{*this, "lstPcount", &frameCommonClass};
    ui::CommandButton cmdCommonClassBack{*this, "cmdCommonClassBack", &frameCommonClass, "<= Back"};

    // Biological condition (frmResult_bcount.cpp)
    ui::Frame frameSingleTaxon{*this, "frameSingleTaxon", nullptr,
                               "Single Taxon Frequency Class - Biological Condition"};
    ui::Frame frameBioCondition{*this, "frameBioCondition", &frameSingleTaxon};
    ui::Label lblBioConditionSex{*this, "lblBioConditionSex", &frameBioCondition,
                                 "Bio Condition Sex"};
    ui::CheckBox chkFirstPrimary{*this, "chkFirstPrimary", &frameBioCondition, "Primary"};
    ui::CheckBox chkFirstSecondary{*this, "chkFirstSecondary", &frameBioCondition, "Secondary"};
    ui::Label lblBioConditionLifestage{*this, "lblBioConditionLifestage", &frameBioCondition,
                                       "Bio Condition Lifestage"};
    ui::CheckBox chkSecondPrimary{*this, "chkSecondPrimary", &frameBioCondition, "Primary"};
    ui::CheckBox chkSecondSecondary{*this, "chkSecondSecondary", &frameBioCondition, "Secondary"};
    ui::Label lblPrimaryBioConditionCaption{*this, "lblPrimaryBioConditionCaption",
                                            &frameBioCondition, "Selected Primary Bio Condition:"};
    ui::Label lblPrimaryBioCondition{*this, "lblPrimaryBioCondition", &frameBioCondition};
    ui::Label lblSecondaryBioConditionCaption{*this, "lblSecondaryBioConditionCaption",
                                              &frameBioCondition,
                                              "Selected Secondary Bio Condition:"};
    ui::Label lblSecondaryBioCondition{*this, "lblSecondaryBioCondition", &frameBioCondition};
    ui::CommandButton cmdBioConditionBack{*this, "cmdBioConditionBack", &frameBioCondition,
                                          "<= Back"};
    ui::CommandButton cmdBioConditionContinue{*this, "cmdBioConditionContinue", &frameBioCondition,
                                              "Continue =>"};
    ui::Frame frameBiologicalConditions{*this, "frameBiologicalConditions", nullptr,
                                        "Biological Conditions Class Descriptor And Count"};
    ui::Frame frameCondition{*this, "frameCondition", &frameBiologicalConditions};
    ui::Label lblPrimaryConditionCaption{*this, "lblPrimaryConditionCaption", &frameCondition,
                                         "Primary Condition:"};
    ui::Label lblPrimaryCondition{*this, "lblPrimaryCondition", &frameCondition};
    ui::Label lblSecondaryConditionCaption{*this, "lblSecondaryConditionCaption", &frameCondition,
                                           "Secondary Condition:"};
    ui::Label lblSecondaryCondition{*this, "lblSecondaryCondition", &frameCondition};
    ui::Frame frameSexSelection{*this, "frameSexSelection", &frameBiologicalConditions, "Sex"};
    ui::OptionButton optFemale{*this, "optFemale", &frameSexSelection, "Female"};
    ui::OptionButton optMale{*this, "optMale", &frameSexSelection, "Male"};
    ui::OptionButton optHermaphrod{*this, "optHermaphrod", &frameSexSelection, "Hermaphrod"};
    ui::OptionButton optIndeterminate{*this, "optIndeterminate", &frameSexSelection,
                                      "Indeterminate"};
    ui::Label lblSexSelectionCaption{*this, "lblSexSelectionCaption", &frameSexSelection,
                                     "Current Selection"};
    ui::Label lblSexSelection{*this, "lblSexSelection", &frameSexSelection};
    ui::Frame frameBioConditionsLifestage{*this, "frameBioConditionsLifestage",
                                          &frameBiologicalConditions, "Lifestage"};
    ui::ListBox lstBioLifestage{*this, "lstBioLifestage", &frameBioConditionsLifestage};
    ui::Label lblSelectedLifestageCaption{*this, "lblSelectedLifestageCaption",
                                          &frameBioConditionsLifestage, "Selected Lifestage"};
    ui::Label lblSelectedLifestage{*this, "lblSelectedLifestage", &frameBioConditionsLifestage};
    ui::Frame frameCount{*this, "frameCount", &frameBiologicalConditions};
    ui::Label lblBCount{*this, "lblBCount", &frameCount, "Count"};
    ui::TextBox txtBCount{*this, "txtBCount", &frameCount};
    ui::CommandButton cmdBcountNext{*this, "cmdBcountNext", &frameCount, "Add =>"};
    ui::Label lblResults{*this, "lblResults", &frameBiologicalConditions, "Results:"};
    ui::ListBox lstResults{*this, "lstResults", &frameBiologicalConditions};
    ui::Frame frameBcountDelete{*this, "frameBcountDelete", &frameBiologicalConditions};
    ui::Label lblConfirmDelete{*this, "lblConfirmDelete", &frameBcountDelete, "Confirm Delete =>"};
    ui::Label lblBcountDelete{*this, "lblBcountDelete", &frameBcountDelete};
    ui::CommandButton cmdBCountDeleteConfirm{*this, "cmdBCountDeleteConfirm", &frameBcountDelete,
                                             "Confrim"};
    ui::CommandButton cmdBiologicalBack{*this, "cmdBiologicalBack", &frameBiologicalConditions,
                                        "<= Back"};
    ui::CommandButton cmdBcountContinue{*this, "cmdBcountContinue", &frameBiologicalConditions,
                                        "Save "};

    // Questions after a frequency-class group (frmResult_questions.cpp)
    ui::Frame frameMoreData{*this, "frameMoreData"};
    ui::Label lblMoreData{*this, "lblMoreData", &frameMoreData,
                          "Enter More Taxon Abundance Data For This Activity?"};
    ui::CommandButton cmdMoreData{*this, "cmdMoreData", &frameMoreData, "Yes"};
    ui::CommandButton cmdNoMoreData{*this, "cmdNoMoreData", &frameMoreData, "No"};
    ui::CommandButton cmdMoreTaxonContinue{*this, "cmdMoreTaxonContinue", &frameMoreData,
                                           "Continue =>"};
    ui::Frame frameMoreNonTaxonData{*this, "frameMoreNonTaxonData"};
    ui::Label lblMoreNonTaxonData{*this, "lblMoreNonTaxonData", &frameMoreNonTaxonData,
                                  "Enter Other Types Of Data?"};
    ui::CommandButton cmdMoreOtherData{*this, "cmdMoreOtherData", &frameMoreNonTaxonData, "Yes"};
    ui::CommandButton cmdNoMoreOtherData{*this, "cmdNoMoreOtherData", &frameMoreNonTaxonData, "No"};
    ui::CommandButton cmdOtherData{*this, "cmdOtherData", &frameMoreNonTaxonData, "Continue =>"};

    ui::Image Image1{*this, "Image1"};

    // A step that could not be done
    ui::Frame frameMessage{*this, "frameMessage", nullptr, "Message"};
    ui::Label lblMessage{*this, "lblMessage", &frameMessage};
    ui::CommandButton cmdMessageOK{*this, "cmdMessageOK", &frameMessage, "OK"};

    // The common class and its unit the physical-condition counts are for ("" until picked).
    const std::string& commonClass() const { return m_commonClass; }
    const std::string& classUnit() const { return m_classUnit; }
    // The bio group type chosen as the writers read it: its long name (the groups must fit
    // it), its code ("" once its group is written) and "B" or "P" for a frequency-class type.
    const std::string& groupTypeName() const { return m_groupTypeName; }
    const std::string& groupTypeCode() const { return m_groupTypeCode; }
    const std::string& typeIndicator() const { return m_typeIndicator; }
    // The activity's intent, community and bio group type as the bio group's record carries them.
    struct ActivityShown {
        std::string intent, community, groupType;
    };
    const ActivityShown& activityShown() const { return m_shown; }
    // Holds the activity's summary as given (a bio group restored or filled in whole).
    void holdActivityShown(ActivityShown shown) { m_shown = std::move(shown); }

    // Fills the subject-taxon list again from the subject-taxon list file; runs no handler.
    void reloadSubjectTaxa();
    // A new activity begins: its details are still to be written, so its results wait.
    void beginActivity();
    // The kinds of result the page is arranged for.
    enum class ResultType { Field, Biological, Habitat, Samples, Individual, Tissue };
    // The result type of the current activity: the page arranged for it when it differs from
    // the one held (a biological type's inputs hidden, the group lists of an earlier pick put
    // away, the bio group types cleared for a sample's).
    void chooseResultType(ResultType type);
    // The result type held; none until one is chosen.
    std::optional<ResultType> resultType() const { return m_resultType; }
    // Whether the group type is single-taxon individuals (STI): its individuals go on or are over.
    void markIndividuals(bool individuals);
    // No bio result group type chosen: the five type boxes cleared (their handlers run).
    void clearGroupType();
    // No more taxon abundance for the activity: no group type chosen (handlers run), the
    // activity's type, medium, intent, community and group type no longer shown.
    void endTaxonAbundance();
    // The taxon abundance questions answered: the group's inputs and their captions hidden,
    // their values kept.
    void closeBioGroupInputs();

private:
    // The next station, visit and activity (frmResult.cpp, frmResult_types.cpp)
    // The result type the activity as committed presets, the details offered for saving; a
    // biological intent decides over its category.
    void presetForActivity();
    // The result type the activity presets: chosen as chooseResultType does, its words shown and
    // the way on that goes with it.
    void presetResultType(ResultType type, const char* words);
    // The activity details are offered for saving, without the question of a save begun.
    void offerDetailsSave();

    // The committed activity's summary (frmResult.cpp): its type, its medium (the result pages'
    // and the details'), a biological activity's intent and community; an individual's or a
    // tissue's result type marked (handlers run), the unit and bio result group typed for an
    // earlier intent emptied.
    void drawActivitySummary();
    // The bio group as the pages show it goes into the document on each of its steps.
    void commitBioGroup();
    // frmResult.cpp
    // The held result type changes; the document follows its habitat mark.
    void holdResultType(std::optional<ResultType> type);
    // What choosing a type does to the page.
    void arrangeForField();
    void arrangeForSamples();
    void arrangeForBiological();
    void cmdActivityDetailsSave_Click();
    void cmdSureYes_Click();
    void cmdSureNo_Click();
    void cmdReturn_Click();
    // frmResult_groups.cpp
    void cmdContinue_Click();
    // Field or sample results: no individuals to enter.
    bool fieldOrSampleResults() const;
    // What kept the groups from being listed, shown on this page ("" shows nothing).
    void showGroupsFailure(const std::string& error);
    void showMessage(const std::string& text);
    // frmResult_bio.cpp
    // Wires the bio result group pages and sets their first state.
    void setUpBioPages();
    void Form_Load() override;
    // The way on to the results, offered once the activity's details are written.
    void Form_Activate() override;
    void showDetailsWritten();
    void groupTypeChanged(ui::CheckBox& box);
    void groupTypeChosen(ui::CheckBox& box);
    void txtBioResultGroup_Change();
    void txtCount_Change();
    void subjectTaxonChanged();
    void cmdBioTaxonContinue_Click();
    void cmdBioContinue_Click();
    void cmdSubjectTaxon_Click();
    void cmdSave_Click();
    // Empties the group inputs and hides them with their captions; their handlers run.
    void clearGroupInputs();
    // What every group writer empties on the frequency-class pages.
    void clearFrequencyClassPages();
    // frmResult_pcount.cpp
    void lstSex_Click();
    void lstLifeStage_Click();
    void cmdPhysicalConditionContinue_Click();
    void cmbBioPhysycalBack_Click();
    void cmbCommonClass_Click();
    void loadUnits();
    void cmdUOM_Click();
    // The class or unit changes; the counts are offered while both are set.
    void setCommonClass(const std::string& value);
    void setClassUnit(const std::string& value);
    void commonClassChanged();
    void classUnitChanged();
    void pcountCounts_Change();
    void cmdPcountContinue_Click();
    void cmdPcountYes_Click();
    void cmdCommonClassBack_Click();
    void cmdPcountNo_Click();
    // The classes counted by physical condition, shown in their list.
    void setPhysicalCounts(std::vector<work::PhysicalCount> counts);
    // frmResult_bcount.cpp
    void chkFirstPrimary_Click();
    void chkSecondPrimary_Click();
    void chkFirstSecondary_Click();
    void chkSecondSecondary_Click();
    void cmdBioConditionContinue_Click();
    void cmdBioConditionBack_Click();
    void sexChosen(const std::string& value);
    void lstBioLifestage_Click();
    void updateBcountAdd();
    void cmdBcountNext_Click();
    void lstResults_Click();
    // The classes counted by biological condition, shown in their list.
    void setConditionCounts(std::vector<work::ConditionCount> counts);
    void cmdBCountDeleteConfirm_Click();
    void cmdBiologicalBack_Click();
    void cmdBcountContinue_Click();
    // frmResult_questions.cpp
    void cmdMoreData_Click();
    void cmdNoMoreData_Click();
    void cmdMoreTaxonContinue_Click();
    void cmdMoreOtherData_Click();
    void cmdNoMoreOtherData_Click();
    // frmResult_otherdata.cpp
    void cmdOtherData_Click();
    void forgetActivityShown();

    // "Add =>" takes a new count: set by a row added, cleared by the next change of the count.
    bool m_bcountAdded = false;
    // "Enter Other Types Of Data?" answered Yes, until its "Continue =>" acts on it.
    bool m_otherData = false;
    // "Enter More Taxon Abundance Data?" answered Yes, until its "Continue =>" acts on it.
    bool m_moreTaxon = false;
    // The common class picked and its unit.
    std::string m_commonClass, m_classUnit;
    // The bio group type chosen (groupTypeName, groupTypeCode, typeIndicator).
    std::string m_groupTypeName, m_groupTypeCode, m_typeIndicator;
    // The classes counted so far, by biological and by physical condition; their lists show
    // their lines.
    std::vector<work::ConditionCount> m_conditionCounts;
    std::vector<work::PhysicalCount> m_physicalCounts;
    // The intent and community the activity pushed, the group type last shown by name.
    ActivityShown m_shown;
    // The result type of the current activity, as the activity presets it.
    std::optional<ResultType> m_resultType;
};

}  // namespace rl
