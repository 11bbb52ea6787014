#pragma once

#include "context/Screen.h"

namespace rl {

class frmDataEntry : public Screen {
public:
    explicit frmDataEntry(Program& program);

    // Fields other screens write
    ui::CheckBox chkField{*this, "chkField"};
    ui::CheckBox chkSample{*this, "chkSample"};
    ui::Label lblsite{*this, "lblsite"};
    ui::Label lblVisit{*this, "lblVisit"};
    ui::Label lblVisitNumber{*this, "lblVisitNumber"};
    // Fields other screens write
    ui::Label lblActivityID{*this, "lblActivityID"};
    ui::Label lblActivityCategory{*this, "lblActivityCategory"};
    ui::Label lblDate{*this, "lblDate"};
    ui::Label lblIntent{*this, "lblIntent"};
    ui::Label lblCommunity{*this, "lblCommunity"};
    ui::Label lblBioPart{*this, "lblBioPart"};
    ui::Label lblKavSubjectTaxon{*this, "lblKavSubjectTaxon"};
    ui::Frame frameDefault{*this, "frameDefault", nullptr, "Default Choices"};
    ui::Label lblLabInfo{*this, "lblLabInfo", nullptr, "Includes Lab Info Entries"};
    ui::CommandButton cmdLabTest{*this, "cmdLabTest", nullptr, "Add Lab Info =>"};
    ui::CommandButton cmdChoices{*this, "cmdChoices", nullptr, "Choices"};

    // Fields other screens write
    ui::Label lblTripId{*this, "lblTripId"};
    // The group picked on the group screen.
    ui::Label lblGroup{*this, "lblGroup"};

    // The result grid: row ID, display name, units, result; only the result column takes typing.
    ui::Label lblRowIdHead{*this, "lblRowIdHead", nullptr, "Row ID"};
    ui::Label lblDisplayNameHead{*this, "lblDisplayNameHead", nullptr, "Display Name"};
    ui::Label lblUnitsHead{*this, "lblUnitsHead", nullptr, "Units"};
    ui::Label lblResultHead{*this, "lblResultHead", nullptr, "Result"};
    ui::FlexGrid MSFlexresult{*this, "MSFlexresult"};

    // "Save Results"
    ui::Frame frameSaveResults{*this, "frameSaveResults", nullptr, "Save Results"};
    ui::CommandButton cmdSave{*this, "cmdSave", &frameSaveResults, "Save =>"};
    ui::Frame frameConfirmSave{*this, "frameConfirmSave", &frameSaveResults, "Are You Sure?"};
    ui::CommandButton cmdTempSave{*this, "cmdTempSave", &frameConfirmSave, "Yes"};
    ui::CommandButton cmdTempSaveNo{*this, "cmdTempSaveNo", &frameConfirmSave, "No"};

    // "Enter More Results?" and the continuation answers
    ui::Frame frameEnterMoreData{*this, "frameEnterMoreData", nullptr, "Enter More Results?"};
    ui::CommandButton cmdEnterMoreDataYes{*this, "cmdEnterMoreDataYes", &frameEnterMoreData, "Yes"};
    ui::CommandButton cmdEnterMoreDataNo{*this, "cmdEnterMoreDataNo", &frameEnterMoreData, "No"};
    ui::CheckBox chkSameActivityYes{*this, "chkSameActivityYes"};
    ui::CheckBox chkSameStationNo{*this, "chkSameStationNo"};
    ui::CheckBox chkSameStationYes{*this, "chkSameStationYes"};

    // Biological entry frames
    ui::Frame frameTaxonAbundance{*this, "frameTaxonAbundance", nullptr, "Taxon Abundance:"};
    ui::Frame frameMoreCritters{*this, "frameMoreCritters", nullptr, "Another Critter?"};
    ui::Frame frameSingleTaxonIndividual{*this, "frameSingleTaxonIndividual", nullptr,
                                         "Select Single Taxon Individual Number"};
    ui::ListBox lstIndividual{*this, "lstIndividual", &frameSingleTaxonIndividual};
    ui::TextBox txtIndividual{*this, "txtIndividual", &frameSingleTaxonIndividual};

    // Read by the output writers
    ui::CheckBox chkLab{*this, "chkLab"};
    ui::Label lblKavSpeciesNumber{*this, "lblKavSpeciesNumber"};

protected:
    void Form_Load() override;
};

}  // namespace rl
