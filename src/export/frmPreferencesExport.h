#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ResultSet.h"
#include "context/Screen.h"
#include "ui/Data.h"

namespace rl {

// Reference Lists Export: writes the reference lists of one organization for stand-alone work
// and keeps the subject-taxon list.
// Handlers by page: organization, category, Exit and Help in frmPreferencesExport.cpp; projects
// and station lists in frmPreferencesExport_stations.cpp; the category's lists in
// frmPreferencesExport_lists.cpp; group files in frmPreferencesExport_groups.cpp; the
// subject-taxon list editor in frmPreferencesExport_taxa.cpp.
class frmPreferencesExport : public Screen {
public:
    explicit frmPreferencesExport(Program& program);

    // The ways the navigation opens this screen, each showing it (frmPreferencesExport_opening.cpp).
    enum class Page {
        // ---- start-up, new trip and stand-alone set-up
        ReferenceLists,  // "HALVEN Reference Files": the organizations to pick from
        // ---- the activity, its projects, sample and gear
        // The activity screen's "Taxon =>": the subject-taxon list editor, for the file's
        // organization.
        SpeciesFromActivity,
        // ---- the groups, result entry and the laboratory details
        // The species list of the file's organization, from the result screen's "Taxon =>".
        SpeciesFromResults,
    };
    // Opens this screen on `page`.
    void openFor(Page page);

    // The Set Up menu's way in: opens on the organization choice with nothing chosen or created
    // yet (the organizations already read into the grid).
    void openForReferenceLists();
    // The organization grid's columns sized for the ID and the name.
    void sizeOrganizationGrid();
    // The "Taxon =>" ways in: the subject-taxon list editor alone, for this organization; the
    // results screen's way also hides the category frame.
    void openForSpecies(const std::string& organizationId, bool fromResults = false);

    // ---- organization page
    ui::Frame frameSelectOrganization{*this, "frameSelectOrganization", nullptr,
                                      "Select Organization"};
    ui::DataControl AdodcOrganization{*this, "AdodcOrganization", &frameSelectOrganization};
    ui::BoundGrid MSHFlexOrganization{*this, "MSHFlexOrganization", &frameSelectOrganization};
    ui::Label lblOrganization{*this, "lblOrganization", &frameSelectOrganization};
    ui::CommandButton cmdOrganizationNext{*this, "cmdOrganizationNext", &frameSelectOrganization,
                                          "Next =>"};

    // ---- projects and their station lists
    ui::Frame frameTrips{*this, "frameTrips", nullptr, "Select Projects and Stations"};
    ui::Label lblSelectProject{*this, "lblSelectProject", &frameTrips, "Select A Project:"};
    ui::DataControl AdodcTripProjects{*this, "AdodcTripProjects", &frameTrips};
    ui::ListBox lstProjects{*this, "lstProjects", &frameTrips};
    ui::Label lblProjectCaption{*this, "lblProjectCaption", &frameTrips, "Project:"};
    ui::Label lblProject{*this, "lblProject", &frameTrips};
    ui::Label lblStationsCaption{*this, "lblStationsCaption", &frameTrips,
                                 "Stations Associated With Selected Project:"};
    ui::DataControl AdodcStations{*this, "AdodcStations", &frameTrips};
    ui::BoundGrid MSHFlexStations{*this, "MSHFlexStations", &frameTrips};
    ui::Label lblEachProject{*this, "lblEachProject", &frameTrips, "Select Each Project In Turn"};
    ui::CommandButton cmdTripsExit{*this, "cmdTripsExit", &frameTrips, "Next =>"};

    // ---- category
    ui::Frame frameGroup{*this, "frameGroup", nullptr, "Select Category"};
    ui::Frame frameCategory{*this, "frameCategory", &frameGroup};
    ui::OptionButton optSampleCollectionProcedures{
        *this, "optSampleCollectionProcedures", &frameCategory, "Sample Descriptions - Includes:"};
    ui::Label lblIncludesProcedures{*this, "lblIncludesProcedures", &frameCategory,
                                    "- Sample Collection Procedures"};
    ui::Label lblIncludesGear{*this, "lblIncludesGear", &frameCategory, "- Sampling Gear"};
    ui::Label lblIncludesTransport{*this, "lblIncludesTransport", &frameCategory,
                                   "- Sample Storage and Transportation"};
    ui::Label lblIncludesPersonnel{*this, "lblIncludesPersonnel", &frameCategory, "- Personnel"};
    ui::Label lblIncludesLab{*this, "lblIncludesLab", &frameCategory, "- Lab Name"};
    ui::OptionButton optCharacteristicGroups{*this, "optCharacteristicGroups", &frameCategory,
                                             "Characteristic Groups"};
    ui::OptionButton optSpecies{*this, "optSpecies", &frameCategory,
                                "Field Activity Subject Taxon List"};
    ui::Label lblSelectedCategoryCaption{*this, "lblSelectedCategoryCaption", &frameGroup,
                                         "Selected Category:"};
    ui::Label lblSelectedCategory{*this, "lblSelectedCategory", &frameGroup};
    ui::CommandButton cmdContinue{*this, "cmdContinue", &frameGroup, "Continue =>"};

    // What "Continue =>" reads and writes: the queries of the lists every category writes, the
    // laboratories' grid, and the files it created.
    ui::DataControl AdodcUOM{*this, "AdodcUOM"};
    ui::DataControl AdodcChoiceDisplay{*this, "AdodcChoiceDisplay"};
    ui::DataControl AdodcChoiceList{*this, "AdodcChoiceList"};
    ui::DataControl AdodcLab{*this, "AdodcLab"};
    ui::BoundGrid MSHFlexLab{*this, "MSHFlexLab"};
    ui::Label lblCreatedFiles{*this, "lblCreatedFiles", nullptr,
                              "The Following Files Were Created:"};
    ui::ListBox lstCreatedFiles{*this, "lstCreatedFiles"};

    // ---- characteristic and habitat groups, and the file of the group picked
    ui::Frame frameCharacteristicGroup{*this, "frameCharacteristicGroup", nullptr,
                                       "Select Characteristic Group"};
    ui::ListBox lstCharacteristicGroups{*this, "lstCharacteristicGroups",
                                        &frameCharacteristicGroup};
    ui::Label lblCharacteristicGroupCaption{*this, "lblCharacteristicGroupCaption",
                                            &frameCharacteristicGroup, "Selected Group ID:"};
    ui::Label lblCharacteristicGroup{*this, "lblCharacteristicGroup", &frameCharacteristicGroup};
    ui::Frame frameHabitat{*this, "frameHabitat", nullptr,
                           "Select User Defined Habitat Characteristic Group"};
    ui::ListBox lstHabitat{*this, "lstHabitat", &frameHabitat};
    ui::Label lblHabitatGroupCaption{*this, "lblHabitatGroupCaption", &frameHabitat,
                                     "Selected Group ID:"};
    ui::Label lblHabitatGroup{*this, "lblHabitatGroup", &frameHabitat};
    ui::Frame frameFileCreated{*this, "frameFileCreated"};
    ui::Label lblFile{*this, "lblFile", &frameFileCreated, "File:"};
    ui::Label lblFileCreated{*this, "lblFileCreated", &frameFileCreated};
    ui::Label lblCreated{*this, "lblCreated", &frameFileCreated, "created"};
    ui::Frame frameDisplay{*this, "frameDisplay", nullptr, "Characteristics In Selected Group"};
    ui::FlexGrid MSFlexSave{*this, "MSFlexSave", &frameDisplay};

    // ---- subject-taxon list editor
    ui::Frame frameImportSpecies{*this, "frameImportSpecies", nullptr,
                                 "Field Activity Subject Taxon Selections"};
    ui::Label lblTaxaSearch{*this, "lblTaxaSearch", &frameImportSpecies,
                            "Type Partial Taxon Name To Start Search"};
    ui::TextBox txtTaxa{*this, "txtTaxa", &frameImportSpecies};
    ui::CommandButton cmdTaxaNext{*this, "cmdTaxaNext", &frameImportSpecies, "Display =>"};
    ui::DataControl AdodcCritters{*this, "AdodcCritters", &frameImportSpecies};
    ui::BoundGrid MSHFlexCritters{*this, "MSHFlexCritters", &frameImportSpecies};
    ui::Label lblSelect{*this, "lblSelect", &frameImportSpecies, "<= Select"};
    ui::Label lblSelections{*this, "lblSelections", &frameImportSpecies, "Selections"};
    ui::ListBox lstSpeciesOut{*this, "lstSpeciesOut", &frameImportSpecies};
    ui::CommandButton cmdTaxaDelete{*this, "cmdTaxaDelete", &frameImportSpecies, "<= Delete"};
    ui::CommandButton cmdTaxaSave{*this, "cmdTaxaSave", &frameImportSpecies, "Save"};
    ui::Frame frameSpecies{*this, "frameSpecies"};
    ui::Label lblSpeciesNote{*this, "lblSpeciesNote", &frameSpecies,
                             "Species List can be used with BOTH versions of Reedlark."};

    // ---- a list being written (with its line count) and what could not be done
    ui::Label lblWriting{*this, "lblWriting"};
    ui::Frame frameMessage{*this, "frameMessage", nullptr, "Reedlark"};
    ui::Label lblMessage{*this, "lblMessage", &frameMessage};
    ui::CommandButton cmdMessageOK{*this, "cmdMessageOK", &frameMessage, "OK"};

    // Left from a data-logger export that no step offers: the Set Up opening still clears
    // them, and their frame is never shown, so they are never drawn.
    ui::Frame frameDataLogger{*this, "frameDataLogger", nullptr, "Automatic Data Logger Selection"};
    ui::ListBox lstOrganization{*this, "lstOrganization", &frameDataLogger};
    ui::ListBox lstOrganizationRestore{*this, "lstOrganizationRestore", &frameDataLogger};

    ui::Menu mnuExit{*this, "mnuExit", nullptr, "Exit"};
    ui::Menu mnuHelp{*this, "mnuHelp", nullptr, "Help"};
    ui::Image Image1{*this, "Image1"};

protected:
    void Form_Load() override;

private:
    // The habitat group picked, by its number; the taxon picked for deletion.
    std::string m_groupId, m_speciesOut;

    // Organization, category, Exit.
    void MSHFlexOrganization_Click();
    void cmdOrganizationNext_Click();
    void cmdTripsExit_Click();
    void optSampleCollectionProcedures_Click();
    void optCharacteristicGroups_Click();
    void chooseCategory(const std::string& name);
    void mnuExit_Click();

    // Projects and station lists.
    void loadProjects();
    void lstProjects_Click();
    bool WriteStationListFile(const std::string& projectId);

    // The category's lists.
    void cmdContinue_Click();
    bool writeCommonLists();
    bool exportSampleDescriptions();
    bool exportCharacteristicGroups();
    void writeLabList();

    // Group files.
    void lstCharacteristicGroups_Click();
    void lstHabitat_Click();
    void WriteCharacteristicGroupFile();
    void WriteHabitatGroupFile();
    // The group's rows and the path of its file; nothing (the problem told) when it cannot be
    // written.
    std::optional<base::ResultSet> readGroup(const std::string& groupId, const char* sql,
                                             const std::vector<std::string>& params,
                                             std::string& path);
    // Writes the group's file (none when `path` is empty) and takes the group off its list.
    void finishGroup(const std::string& path, const std::vector<std::string>& lines,
                     ui::ListBox& list, const std::string& groupId);

    // Subject-taxon list editor.
    void optSpecies_Click();
    void txtTaxa_Change();
    void cmdTaxaNext_Click();
    void MSHFlexCritters_Click();
    void lstSpeciesOut_Click();
    void cmdTaxaDelete_Click();
    void cmdTaxaSave_Click();
    void resetTaxonEditor();
    // Back to the screen whose "Taxon =>" opened the editor, its list read again.
    void returnFromTaxa();

    // Shared by the pages.
    std::string organizationId() const;
    // The rows a bound grid really holds (a query without rows leaves one empty grid row).
    static int rowsOf(const ui::DataControl& data);
    // The organization's folder, created when missing; "" (with a message) when it cannot be.
    std::string ensureOrganizationFolder();
    // The organization folder's sub-folder ("projects", "characteristics"), created when missing.
    std::string ensureSubFolder(const std::string& name);
    base::ResultSet select(const std::string& sql, const std::vector<std::string>& params);
    // Replaces a list whole through a temporary file; false (the list named in the messages)
    // when it could not be written, the earlier list then stays. Durable at syncLists().
    bool writeList(const std::string& path, const std::vector<std::string>& lines);
    // Makes the lists written so far durable; false (the failure in the messages) when not.
    bool syncLists();
    // After a list could not be written: the earlier list stays, and a list that did not exist
    // is created empty, so that a reader finds one.
    void keepList(const std::string& path);
    // Shows the list being written and how many lines it has so far, and lets the window
    // repaint during a long step.
    void showProgress(const std::string& path, std::size_t lines);
    void addProblem(const std::string& text);
    void showProblems();
    void hourglass(bool on);

    std::vector<std::string> m_problems;
};

}  // namespace rl
