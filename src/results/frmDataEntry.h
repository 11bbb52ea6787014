#pragma once

#include <functional>
#include <string>
#include <vector>

#include "context/Screen.h"
#include "navigation/Decision.h"
#include "results/Transitions.h"
#include "work/Document.h"
#include "work/Results.h"

namespace rl {

// "Sample Results": the results of one characteristic group, typed into the result grid, with
// default codes, choice lists and the laboratory step, and the questions that end or continue
// the file.
// Handlers: set-up, menus and the laboratory step in frmDataEntry.cpp; the grid in
// frmDataEntry_grid.cpp; default codes in frmDataEntry_defaults.cpp; choice lists in
// frmDataEntry_choices.cpp; saving, ending and quitting in frmDataEntry_save.cpp; "Enter More
// Data For:" in frmDataEntry_continue.cpp; "Next =>" in frmDataEntry_route.cpp (where each step
// leads, and the other screens it prepares, in navigation/ResultRoutes.h); individuals and
// the taxon-abundance questions in frmDataEntry_individuals.cpp; what the group screens ask as
// a group's results begin in frmDataEntry_groups.cpp.
class frmDataEntry : public Screen {
public:
    explicit frmDataEntry(Program& program);

    // The ways the navigation opens this screen, each showing it (frmDataEntry_opening.cpp).
    enum class Page {
        // ---- the groups, result entry and the laboratory details
        // The group the group screen committed: its rows laid out from the document, the screen
        // shown on its first result (or its individuals); a habitat group's questions.
        GroupResults,
        // Stand-alone: the same for a picked group file's results.
        StandAloneGroupResults,
        // Stand-alone: the results of the only group file, its rows as the document holds them.
        GroupFileResults,
        // Result entry with no group and no bio group type.
        WithoutGroup,
        // "Enter More Data For:", another activity of the same file.
        MoreData,
    };
    // Opens this screen on `page`.
    void openFor(Page page);
    // True for what this screen keeps state for (frmDataEntry_opening.cpp).
    static bool hears(Happening what);
    // Mends this screen's own state for `what`.
    void hear(Happening what) override;
    // Returns this screen to where the next file begins, one step of the reset at a time
    // (frmDataEntry_reset.cpp).
    void resetForNextFile(const reset::Pass& pass) override;
    // True when this screen takes part in the reset's step `pass` (made for it if need be).
    static bool resetsAt(const reset::Pass& pass);

    // The results entered as the file writers take them: the grid's rows read once.
    work::EnteredResults enteredResults() const;

    ui::Menu mnuFileInfo{*this, "mnuFileInfo", nullptr, "File Info"};
    ui::Menu mnuQuit{*this, "mnuQuit", nullptr, "Quit"};
    ui::Menu mnuHelp{*this, "mnuHelp", nullptr, "Help"};
    ui::Image Image1{*this, "Image1"};

    // "Activity Details"
    ui::Frame frameActivityDetails{*this, "frameActivityDetails", nullptr, "Activity Details"};
    ui::Label lblTripIdCaption{*this, "lblTripIdCaption", &frameActivityDetails, "Trip ID:"};
    ui::Label lblTripId{*this, "lblTripId", &frameActivityDetails};
    ui::Label lblsiteCaption{*this, "lblsiteCaption", &frameActivityDetails, "Station ID:"};
    ui::Label lblsite{*this, "lblsite", &frameActivityDetails};
    ui::Label lblVisitNumberCaption{*this, "lblVisitNumberCaption", &frameActivityDetails,
                                    "Visit Number"};
    ui::Label lblVisitNumber{*this, "lblVisitNumber", &frameActivityDetails};
    ui::Label lblActivityIDCaption{*this, "lblActivityIDCaption", &frameActivityDetails,
                                   "Activity ID:"};
    ui::Label lblActivityID{*this, "lblActivityID", &frameActivityDetails};
    ui::Label lblDateCaption{*this, "lblDateCaption", &frameActivityDetails, "Date:"};
    ui::Label lblDate{*this, "lblDate", &frameActivityDetails};

    // The result grid: row ID, display name, units, result; only the result column takes typing.
    ui::Label lblRowIdHead{*this, "lblRowIdHead", nullptr, "Row ID"};
    ui::Label lblDisplayNameHead{*this, "lblDisplayNameHead", nullptr, "Display Name"};
    ui::Label lblUnitsHead{*this, "lblUnitsHead", nullptr, "Units"};
    ui::Label lblResultHead{*this, "lblResultHead", nullptr, "Result"};
    ui::FlexGrid MSFlexresult{*this, "MSFlexresult"};
    ui::CommandButton cmdChoices{*this, "cmdChoices", nullptr, "Choices"};

    // "Default Choices"
    ui::Frame frameDefault{*this, "frameDefault", nullptr, "Default Choices"};
    ui::CheckBox chkNotQuantified{*this, "chkNotQuantified", &frameDefault,
                                  "Detected Not Quantified (DNQ)"};
    ui::CheckBox chkAboveDetection{*this, "chkAboveDetection", &frameDefault,
                                   "Detected Above Detection Limit (PAQ)"};
    ui::CheckBox chkNotDetected{*this, "chkNotDetected", &frameDefault, "Not Detected (ND)"};
    ui::CheckBox chkBelowQuantification{*this, "chkBelowQuantification", &frameDefault,
                                        "Present Below Quantification Limit (PBQ)"};
    ui::CheckBox chkNotReported{*this, "chkNotReported", &frameDefault, "Not Reported (NR)"};
    ui::Label lblDefault{*this, "lblDefault", &frameDefault};
    ui::Frame frameDefaultAll{*this, "frameDefaultAll", &frameDefault,
                              "Make All Blank Results Equal Default Choice?"};
    ui::CommandButton cmdDefaultAllYes{*this, "cmdDefaultAllYes", &frameDefaultAll, "Yes"};
    ui::CommandButton CmdDefaultAllNo{*this, "CmdDefaultAllNo", &frameDefaultAll, "No"};

    // "Select Single Taxon Individual Number" (in the place of "Default Choices")
    ui::Frame frameSingleTaxonIndividual{*this, "frameSingleTaxonIndividual", nullptr,
                                         "Select Single Taxon Individual Number"};
    ui::ListBox lstIndividual{*this, "lstIndividual", &frameSingleTaxonIndividual};
    ui::Label lblSelectIndividual{*this, "lblSelectIndividual", &frameSingleTaxonIndividual,
                                  "Select =>"};
    ui::TextBox txtIndividual{*this, "txtIndividual", &frameSingleTaxonIndividual};
    ui::Label lblSubjectTaxonCaption{*this, "lblSubjectTaxonCaption", &frameSingleTaxonIndividual,
                                     "Subject Taxon"};
    ui::Label lblSubjectTaxon{*this, "lblSubjectTaxon", &frameSingleTaxonIndividual};
    ui::Label lblSpeciesNumberCaption{*this, "lblSpeciesNumberCaption", &frameSingleTaxonIndividual,
                                      "Species Number:"};
    ui::Label lblSpeciesNumber{*this, "lblSpeciesNumber", &frameSingleTaxonIndividual};

    // "Choice List Selections"
    ui::Frame FrameChoice{*this, "FrameChoice", nullptr, "Choice List Selections"};
    ui::Label lblChoiceHint{*this, "lblChoiceHint", &FrameChoice,
                            "If Display Name Ends With (choice list) Scroll To Find It:"};
    ui::DataControl AdodcChar{*this, "AdodcChar", &FrameChoice};
    ui::DataCombo cmbDisplay{*this, "cmbDisplay", &FrameChoice};
    ui::ComboBox cmbStandDisplay{*this, "cmbStandDisplay", &FrameChoice};
    ui::Label lblDisplay{*this, "lblDisplay", &FrameChoice};
    ui::Label lblChoicesAre{*this, "lblChoicesAre", &FrameChoice, "Choices Are =>"};
    ui::DataControl AdodcChoice{*this, "AdodcChoice", &FrameChoice};
    ui::DataCombo cmbChoice{*this, "cmbChoice", &FrameChoice};
    ui::ComboBox cmbStandList{*this, "cmbStandList", &FrameChoice};
    ui::Label lblChoice{*this, "lblChoice", &FrameChoice};
    ui::Label lblClickResult{*this, "lblClickResult", &FrameChoice,
                             "<= Click Result Field To Enter Choice"};
    ui::Label lblClickClear{*this, "lblClickClear", &FrameChoice, "Click Clear To Clear Choice =>"};
    ui::CommandButton cmdClear{*this, "cmdClear", &FrameChoice, "Clear"};
    ui::Label lblClickClose{*this, "lblClickClose", &FrameChoice,
                            "Click Close To Exit Choice List =>"};
    ui::CommandButton cmdChoiceClose{*this, "cmdChoiceClose", &FrameChoice, "Close"};

    // "Enter More Results?"
    ui::Frame frameEnterMoreData{*this, "frameEnterMoreData", nullptr, "Enter More Results?"};
    ui::CommandButton cmdEnterMoreDataYes{*this, "cmdEnterMoreDataYes", &frameEnterMoreData, "Yes"};
    ui::CommandButton cmdEnterMoreDataNo{*this, "cmdEnterMoreDataNo", &frameEnterMoreData, "No"};

    // "Enter More Data For:"
    ui::Frame frameMoreData{*this, "frameMoreData", nullptr, "Enter More Data For:"};
    ui::Label lblSameStation{*this, "lblSameStation", &frameMoreData, "Same Station?"};
    ui::CheckBox chkSameStationYes{*this, "chkSameStationYes", &frameMoreData, "Yes"};
    ui::CheckBox chkSameStationNo{*this, "chkSameStationNo", &frameMoreData, "No"};
    ui::Label lblSameVisit{*this, "lblSameVisit", &frameMoreData, "Same Visit?"};
    ui::CheckBox chkSameVisitYes{*this, "chkSameVisitYes", &frameMoreData, "Yes"};
    ui::CheckBox chkSameVisitNo{*this, "chkSameVisitNo", &frameMoreData, "No"};
    ui::Label lblSameActivity{*this, "lblSameActivity", &frameMoreData, "Same Activity?"};
    ui::CheckBox chkSameActivityYes{*this, "chkSameActivityYes", &frameMoreData, "Yes"};
    ui::CheckBox chkSameActivityNo{*this, "chkSameActivityNo", &frameMoreData, "No"};
    // "More Taxon Abundance Data For This Activity?"
    ui::Frame frameTaxonAbundance{*this, "frameTaxonAbundance", &frameMoreData};
    ui::Label lblTaxonAbundance{*this, "lblTaxonAbundance", &frameTaxonAbundance,
                                "Taxon Abundance:"};
    ui::Label lblMoreTaxon{*this, "lblMoreTaxon", &frameTaxonAbundance,
                           "More Taxon Abundance Data For This Activity?"};
    ui::CheckBox chkTaxonYes{*this, "chkTaxonYes", &frameTaxonAbundance, "Yes"};
    ui::CheckBox chkTaxonNo{*this, "chkTaxonNo", &frameTaxonAbundance, "No"};
    ui::CommandButton cmdTaxonConfirm{*this, "cmdTaxonConfirm", &frameTaxonAbundance, "Confirm"};
    // "Another Critter?"
    ui::Frame frameMoreCritters{*this, "frameMoreCritters", &frameMoreData};
    ui::Label lblAnotherCritter{*this, "lblAnotherCritter", &frameMoreCritters, "Another Critter?"};
    ui::CheckBox chkAnotherCritterYes{*this, "chkAnotherCritterYes", &frameMoreCritters, "Yes"};
    ui::CheckBox chkAnotherCritterNo{*this, "chkAnotherCritterNo", &frameMoreCritters, "No"};
    ui::CommandButton cmdCritterConfirm{*this, "cmdCritterConfirm", &frameMoreCritters, "Confirm"};
    ui::CommandButton cmdNext{*this, "cmdNext", &frameMoreData, "Next =>"};
    ui::CommandButton cmdAnotherCritterNext{*this, "cmdAnotherCritterNext", &frameMoreData,
                                            "Next =>"};

    // "Are You Sure You Want To Quit?" (the end of the file)
    ui::Frame frameConfirm{*this, "frameConfirm", nullptr, "Are You Sure You Want To Quit?"};
    ui::CommandButton cmdSureYes{*this, "cmdSureYes", &frameConfirm, "Yes"};
    ui::CommandButton cmdSureNo{*this, "cmdSureNo", &frameConfirm, "No"};

    // The Quit menu's question
    ui::Frame frameQuit{*this, "frameQuit"};
    ui::Label lblQuit{*this, "lblQuit", &frameQuit,
                      "Are You Sure you Want To Quit Reedlark?  No Results For This Activity Will "
                      "Be Saved."};
    ui::CommandButton cmdQuitYes{*this, "cmdQuitYes", &frameQuit, "Yes"};
    ui::CommandButton cmdQuitNo{*this, "cmdQuitNo", &frameQuit, "No"};

    ui::CommandButton cmdLabTest{*this, "cmdLabTest", nullptr, "Add Lab Info =>"};

    // "Save Results"
    ui::Frame frameSaveResults{*this, "frameSaveResults", nullptr, "Save Results"};
    ui::CommandButton cmdSave{*this, "cmdSave", &frameSaveResults, "Save =>"};
    ui::Label lblLabInfo{*this, "lblLabInfo", &frameSaveResults, "Includes Lab Info Entries"};
    ui::Frame frameConfirmSave{*this, "frameConfirmSave", &frameSaveResults, "Are You Sure?"};
    ui::CommandButton cmdTempSave{*this, "cmdTempSave", &frameConfirmSave, "Yes"};
    ui::CommandButton cmdSaveNo{*this, "cmdSaveNo", &frameConfirmSave, "No"};

    // A step that could not be done
    ui::Frame frameMessage{*this, "frameMessage", nullptr, "Message"};
    ui::Label lblMessage{*this, "lblMessage", &frameMessage};
    ui::CommandButton cmdMessageOK{*this, "cmdMessageOK", &frameMessage, "OK"};

    // Moves the result grid's current cell to the result column of the next row and keeps it
    // in view; the last row stays current.
    void AdvanceResultRow();
    // Shows what went wrong on this screen.
    void showMessage(const std::string& text);
    // Hides the visit, activity, critter and group questions of "Enter More Data For:" and
    // clears their answers; the station row stays as it is.
    void clearRowsBelowStation();
    // Another activity of the same file (frmDataEntry_continue.cpp): the screen shown asking
    // "Enter More Data For:" from its station answer (handlers run), the grid emptied, the same
    // activity no longer offered and no step of the last results left open.
    void openForMoreData();
    // Unchecks the five default-code boxes; their handlers put the default step away.
    void clearDefaultBoxes();
    // Offers the default codes and the laboratory step to a sample's results and not to a
    // field measurement's, as the document's activity is typed; no type changes nothing.
    void prepareGrid();

    // What the bio group page's route asks of this screen (frmDataEntry_individuals.cpp).
    // A single-taxon individuals group: its individuals, numbered from 1 to the document's
    // group count, offered for a pick in place of the grid.
    void offerIndividuals();
    // Whether the group's results may be saved and given laboratory details.
    void allowSave(bool allowed);

    // This screen's share of the routes of its steps (navigation/ResultRoutes.h).
    // Leaving for `next` after "Next =>": put away, its answers kept or taken back as `next`
    // needs, hidden unless it stays.
    void leaveFor(const navigation::Destination& next);
    // "Next =>": the questions and the taxon page put away, "Save Results" offered again, the
    // default codes put away for a taxon-abundance group or offered by the activity's type.
    void putAwayForNext(bool taxonAbundance);
    // More taxa for the activity: the default step and the taxon answers cleared, the screen
    // hidden (it is discarded).
    void leaveForMoreTaxa();
    // Another critter answered: the individuals page shown while individuals are left.
    void offerIndividualsLeft();
    // Before a route to the next data: the default step cleared, another critter's
    // individuals page shown in its place.
    void clearBeforeRoute();
    // A new station: the Yes answers of station, visit and activity taken back.
    void takeBackSameAnswers();
    // KAV: the visit row answered Yes unseen.
    void keepSameVisitForKav();
    // "Enter More Results?" Yes: "Enter More Data For:" asked from its station row, the
    // same activity offered only with `groupsLeft`, the last results' marks cleared.
    void askMoreData(bool groupsLeft);
    // The bio questions in place of the station row: "Another Critter?" while `individuals`
    // are left (else the taxon question), or the taxon question for a `taxonAbundance` group.
    void askBioQuestions(bool individuals, bool taxonAbundance);

    // "No group" confirmed: "Enter More Results?" asked, with no grid and no page of the last
    // results.
    void openWithoutGroup();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    // As a group's results begin (frmDataEntry_groups.cpp).
    // The individuals page closed and its individual forgotten.
    void closeIndividuals();
    // "Save Results" offered while the result grid is shown.
    void offerSaveWithGrid();
    // The result grid emptied, no rows left.
    void emptyResultGrid();
    // A stand-alone group's results: the questions and the default page closed (the
    // individuals too unless `individuals`), "Save Results" shown, the default codes and the
    // laboratory step offered for a sample's results (`labSample`), the grid emptied.
    void prepareForStandAloneGroup(bool individuals, bool labSample);
    // The document's group rows laid out in the result grid, a habitat group's columns wider.
    void layOutGroupRows(const work::CharacteristicGroup& group);
    // A stand-alone group's results: the screen shown on its grid, or on the individuals of an
    // individuals group.
    void openForStandAloneGroupResults(bool individuals);
    // A connected group's results: the questions put away, the grid only for a group not
    // entered per individual.
    void prepareForConnectedGroup(bool individuals);
    // A connected group's results: the screen shown on its first result, or on the
    // individuals; the choice lists offered for an individual activity (`choices`).
    void openForGroupResults(bool choices);
    // The group the document holds, its results begun (`standAlone`: a group file's).
    void openForGroup(bool standAlone);
    // The only group file's results (stand-alone): the screen shown with the group's rows in
    // the grid, or on the individuals of an individuals group (the grid hidden), the station
    // questions unanswered.
    void openForGroupFileResults();
    // The default choices offered to a field measurement, the laboratory step to a sample, as
    // the document's activity is typed.
    void offerStepsForActivityType();
    // The choice list is open: a click on a result cell enters its choice.
    bool m_choiceOpen = false;
    // The laboratory details were prepared for these results; the limits grid was built for
    // this group (a later "Add Lab Info =>" only reopens it).
    bool m_withLab = false;
    bool m_labBuilt = false;
    // The group's subject taxon and species number, shown with its individuals.
    void drawIndividualTaxon();
    // frmDataEntry.cpp
    void cmdLabTest_Click();
    // frmDataEntry_grid.cpp
    void MSFlexresult_MouseDown();
    // Makes each result cell current in turn from the first row down, through AdvanceResultRow,
    // and runs `onCell` on it; a grid without rows is left alone.
    void walkResults(bool focus, const std::function<void()>& onCell);
    // frmDataEntry_defaults.cpp
    void defaultBox_Click(ui::CheckBox& box, const char* batchCode, const char* kavCode);
    void cmdDefaultAllYes_Click();
    void CmdDefaultAllNo_Click();
    // frmDataEntry_choices.cpp
    void cmdChoices_Click();
    void chooseDisplayName(const std::string& text, bool standAlone);
    void cmbStandDisplay_Change();
    void cmdChoiceClose_Click();
    // frmDataEntry_save.cpp
    void cmdSave_Click();
    void cmdSaveNo_Click();
    void cmdTempSave_Click();
    void cmdEnterMoreDataNo_Click();
    void cmdSureNo_Click();
    void cmdSureYes_Click();
    void cmdQuitYes_Click();
    // frmDataEntry_continue.cpp
    void cmdEnterMoreDataYes_Click();
    void chkSameStationYes_Click();
    // The answers of "Enter More Data For:" as the boxes stand, into the document.
    void commitAnswers();
    void chkSameStationNo_Click();
    void chkSameVisitYes_Click();
    void chkSameVisitNo_Click();
    void chkSameActivityYes_Click();
    void chkSameActivityNo_Click();
    // frmDataEntry_route.cpp
    void cmdNext_Click();
    // frmDataEntry_individuals.cpp
    void lstIndividual_Click();
    void cmdCritterConfirm_Click();
    void cmdAnotherCritterNext_Click();
    void cmdTaxonConfirm_Click();
};

}  // namespace rl
