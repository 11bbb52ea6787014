// The bio result group page: the group type, the group's description, its routing and "Save".
#include <array>

#include "chargroups/frmResult.h"
#include "common/Messages.h"
#include "common/TypedValues.h"
#include "common/Visibility.h"
#include "navigation/GroupRoutes.h"
#include "navigation/ResultRoutes.h"
#include "records/BioGroupWriters.h"
#include "results/WriteSteps.h"

namespace rl {

namespace {

// Links a checkbox member of the form to its group type; a non-empty indicator marks the two
// frequency-class types, which share a long name and code and differ only by B or P.
struct GroupType {
    ui::CheckBox frmResult::*box;
    const char* longName;
    const char* code;
    const char* indicator;
};

const std::array<GroupType, 5> kGroupTypes{{
    {&frmResult::chkMTPC, "Multi-Taxon Population Census", "MTPC", ""},
    {&frmResult::chkSTGS, "Single Taxon Group Summary", "STGS", ""},
    {&frmResult::chkSTI, "Single Taxon Individuals", "STI", ""},
    {&frmResult::chkSTFCB, "Single Taxon Frequency Classes", "STFC", "B"},
    {&frmResult::chkSTFCP, "Single Taxon Frequency Classes", "STFC", "P"},
}};

// Display values for lstSex; the sex option buttons pass their own upper-case values to sexChosen.
const std::vector<std::string> kSexes{"Female", "Male", "Indeterminate", "Hermaphrodite"};

// One list fills both lifestage list boxes in Form_Load.
const std::vector<std::string> kLifeStages{
    "Adult",     "Budded",       "Egg",         "Exfoliate",   "First Form",  "First Instar",
    "Flowering", "Foliate",      "Fruited",     "Gravid",      "Imwcap",      "Juvenile",
    "Larva",     "Larva Exuvia", "Late Instar", "Mid Instar",  "Naiad",       "Non-Gravid",
    "Nymph.",    "Post Larva",   "Pupa",        "Pupa Exuvia", "Roe Present", "Second Form",
    "Seed",      "Seedling",     "Spent",       "Subimago",    "Y.O.Y.",      "Yolk Larva"};

}  // namespace

void frmResult::setUpBioPages()
{
    // Every group-type box shares one handler and passes itself so the handler can tell which box
    // was clicked; box refers to a member of this form, so the capture lasts as long as the form.
    for (const GroupType& t : kGroupTypes) {
        ui::CheckBox& box = this->*t.box;
        box.Click = [this, &box] { groupTypeChanged(box); };
    }
    txtBioResultGroup.Change = [this] { txtBioResultGroup_Change(); };
    txtCount.Change = [this] { txtCount_Change(); };
    cmbSubjectTaxon.Change = [this] { subjectTaxonChanged(); };
    cmbSubjectTaxon.Click = [this] { subjectTaxonChanged(); };
    cmdBioTaxonContinue.Click = [this] { cmdBioTaxonContinue_Click(); };
    cmdBioContinue.Click = [this] { cmdBioContinue_Click(); };
    cmdSubjectTaxon.Click = [this] { cmdSubjectTaxon_Click(); };
    cmdSave.Click = [this] { cmdSave_Click(); };

    lstSex.Click = [this] { lstSex_Click(); };
    lstLifeStage.Click = [this] { lstLifeStage_Click(); };
    cmdPhysicalConditionContinue.Click = [this] { cmdPhysicalConditionContinue_Click(); };
    cmbBioPhysycalBack.Click = [this] { cmbBioPhysycalBack_Click(); };
    cmbCommonClass.Click = [this] { cmbCommonClass_Click(); };
    cmdUOM.Click = [this] { cmdUOM_Click(); };
    // Both typing and picking a unit set the class unit.
    cmbUOM.Change = [this] { setClassUnit(cmbUOM.text()); };
    cmbUOM.Click = [this] { setClassUnit(cmbUOM.text()); };
    for (ui::TextBox* t : {&txtLowerCount, &txtUpperCount, &txtClassResultCount})
        t->Change = [this] { pcountCounts_Change(); };
    cmdPcountContinue.Click = [this] { cmdPcountContinue_Click(); };
    cmdPcountYes.Click = [this] { cmdPcountYes_Click(); };
    cmdPcountNo.Click = [this] { cmdPcountNo_Click(); };
    cmdCommonClassBack.Click = [this] { cmdCommonClassBack_Click(); };

    chkFirstPrimary.Click = [this] { chkFirstPrimary_Click(); };
    chkSecondPrimary.Click = [this] { chkSecondPrimary_Click(); };
    chkFirstSecondary.Click = [this] { chkFirstSecondary_Click(); };
    chkSecondSecondary.Click = [this] { chkSecondSecondary_Click(); };
    cmdBioConditionContinue.Click = [this] { cmdBioConditionContinue_Click(); };
    cmdBioConditionBack.Click = [this] { cmdBioConditionBack_Click(); };
    optFemale.Click = [this] { sexChosen("FEMALE"); };
    optMale.Click = [this] { sexChosen("MALE"); };
    optHermaphrod.Click = [this] { sexChosen("HERMAPHROD"); };
    optIndeterminate.Click = [this] { sexChosen("INDETERMINATE"); };
    lstBioLifestage.Click = [this] { lstBioLifestage_Click(); };
    // Any edit to the count clears the added flag, so a new count can be added as a further row.
    txtBCount.Change = [this] {
        m_bcountAdded = false;
        updateBcountAdd();
    };
    cmdBcountNext.Click = [this] { cmdBcountNext_Click(); };
    lstResults.Click = [this] { lstResults_Click(); };
    cmdBCountDeleteConfirm.Click = [this] { cmdBCountDeleteConfirm_Click(); };
    cmdBiologicalBack.Click = [this] { cmdBiologicalBack_Click(); };
    cmdBcountContinue.Click = [this] { cmdBcountContinue_Click(); };

    cmdMoreData.Click = [this] { cmdMoreData_Click(); };
    cmdNoMoreData.Click = [this] { cmdNoMoreData_Click(); };
    cmdMoreTaxonContinue.Click = [this] { cmdMoreTaxonContinue_Click(); };
    cmdMoreOtherData.Click = [this] { cmdMoreOtherData_Click(); };
    cmdNoMoreOtherData.Click = [this] { cmdNoMoreOtherData_Click(); };

    // Maximum lengths for the group and class inputs, for example one character for the species
    // number.
    txtSpeciesNumber.setMaxLength(1);
    txtCount.setMaxLength(5);
    txtLowerCount.setMaxLength(8);
    txtUpperCount.setMaxLength(8);
    txtClassResultCount.setMaxLength(14);
    // Every value of a bio result group stands unquoted in its lines and in the KAV record.
    for (ui::TextBox* box :
         {&txtBioResultGroup, &txtSpeciesNumber, &txtCount, &txtResultGroupDescription,
          &txtLowerCount, &txtUpperCount, &txtClassResultCount, &txtBCount})
        typed::guard(*box, {typed::InBatch::AsItStands, true}, program.work());
    // A unit typed here becomes the class's unit.
    for (ui::ComboBox* box : {&cmbSubjectTaxon, &cmbUOM})
        typed::guard(*box, {typed::InBatch::AsItStands, true}, program.work());
    // cmdUOM lists the short_form_name field of the records behind AdodcUOM.
    cmdUOM.setStyle(ui::ComboBox::Style::DropDownList);
    cmdUOM.setListField("short_form_name");
    cmdUOM.bind(AdodcUOM);

    // Every page starts hidden, and ticking a group-type box shows what comes next.
    setShown({&frameBiological, &frameSubjectTaxon, &framePhysicalCondition, &frameCommonClass,
              &framePcount, &frameMore, &frameSingleTaxon, &frameBioCondition,
              &frameBiologicalConditions, &frameSexSelection, &frameBioConditionsLifestage,
              &frameCount, &frameBcountDelete, &frameMoreData, &frameMoreNonTaxonData},
             false);
    // Never shown: the values behind the unit list.
    setShown({&AdodcUOM, &cmbUOM}, false);
    // The group inputs stay hidden until groupTypeChosen shows the ones the type uses.
    setShown({&lblBioResultGroup, &txtBioResultGroup, &lblCount, &txtCount, &lblSubjectTaxon,
              &cmbSubjectTaxon, &lblSpeciesNumber, &txtSpeciesNumber, &lblResultGroupDescription,
              &txtResultGroupDescription},
             false);
    // The continue, add and save buttons start disabled, and the change handlers enable them as
    // the inputs fill.
    setAllEnabled({&cmdBioContinue, &cmdPcountContinue, &cmdBioConditionContinue, &cmdBcountNext,
                   &cmdBcountContinue, &cmdMoreTaxonContinue, &cmdOtherData},
                  false);
}

void frmResult::Form_Load()
{
    lstSex.setItems(kSexes);
    lstBioLifestage.setItems(kLifeStages);
    lstLifeStage.setItems(kLifeStages);
    // The subject taxon choices load after the fixed lists.
    reloadSubjectTaxa();
}

// ---- group type

void frmResult::groupTypeChanged(ui::CheckBox& box)
{
    // individualsMarked follows the STI box alone, while taxonCountsMarked stays true while any of
    // the five boxes is ticked.
    if (&box == &chkSTI)
        program.document().individualsMarked = box.value() == 1;
    program.document().taxonCountsMarked = chkMTPC.value() == 1 || chkSTGS.value() == 1 ||
                                           chkSTFCB.value() == 1 || chkSTFCP.value() == 1 ||
                                           chkSTI.value() == 1;
    // Only a tick chooses a type; unticking just updates the two flags above.
    if (box.value() == 1)
        groupTypeChosen(box);
    // MTPC has no subject taxon, so it stops before the taxon frame.
    if (&box == &chkMTPC)
        return;
    // The subject taxon frame is shown here only for stand-alone work.
    if (work::standAlone(program.work()))
        frameSubjectTaxon.setVisible(true);
    if (&box == &chkSTI)
        cmdSave.setVisible(false);
}

void frmResult::groupTypeChosen(ui::CheckBox& box)
{
    const GroupType* type = nullptr;
    // Ticks are exclusive: every other box is unticked, so at most one type stays chosen.
    for (const GroupType& t : kGroupTypes) {
        if (&(this->*t.box) == &box)
            type = &t;
        else
            (this->*t.box).setValue(0);
    }
    // The boxes wired to groupTypeChanged in setUpBioPages all come from kGroupTypes, so a clicked
    // box finds its type.
    m_groupTypeName = type->longName;
    m_typeIndicator = type->indicator;
    m_groupTypeCode = type->code;
    const bool mtpc = &box == &chkMTPC;
    const bool frequencyClass = *type->indicator != '\0';
    // Only MTPC, STGS and STI store their long name in m_shown.groupType; the two STFC types leave
    // it unchanged.
    if (!frequencyClass)
        m_shown.groupType = type->longName;

    setShown({&lblBioResultGroup, &txtBioResultGroup});
    txtBioResultGroup.setText("");
    // A count is asked for only by STGS and STI.
    const bool counted = &box == &chkSTGS || &box == &chkSTI;
    setShown({&lblCount, &txtCount}, counted);
    txtCount.setText("");
    // MTPC hides the taxon inputs and empties the taxon box.
    setShown({&lblSubjectTaxon, &cmbSubjectTaxon}, !mtpc);
    if (mtpc)
        cmbSubjectTaxon.setText("");
    setShown({&lblSpeciesNumber, &txtSpeciesNumber}, !mtpc);
    txtSpeciesNumber.setText("");
    setShown({&lblResultGroupDescription, &txtResultGroupDescription});
    txtResultGroupDescription.setText("");
    // The P frequency-class type keeps its class unit, and every other type clears it.
    if (&box != &chkSTFCP)
        setClassUnit("");

    frameSubjectTaxon.setVisible(!mtpc);
    // Continue waits for the change handlers to find the inputs the type needs.
    cmdBioContinue.setEnabled(false);
    cmdSave.setVisible(false);
    txtBioResultGroup.setFocus();
}

// ---- group inputs

void frmResult::txtBioResultGroup_Change()
{
    // Continue needs an ID; beyond that, MTPC needs nothing, STFC needs a taxon, and STGS or STI
    // need a count and a taxon. For example, STGS with an ID and taxon but no count leaves the
    // button unchanged.
    const bool id = !txtBioResultGroup.text().empty();
    const bool count = !txtCount.text().empty();
    const bool taxon = !cmbSubjectTaxon.text().empty();
    if (!id)
        cmdBioContinue.setEnabled(false);
    else if (chkMTPC.value() == 1)
        cmdBioContinue.setEnabled(true);
    else if (chkSTFCB.value() == 1 || chkSTFCP.value() == 1) {
        if (taxon)
            cmdBioContinue.setEnabled(true);
    } else if (count && taxon)
        cmdBioContinue.setEnabled(true);
}

void frmResult::txtCount_Change()
{
    // An empty count disables Continue, and a count enables it only when an ID and a taxon are
    // present.
    if (txtCount.text().empty())
        cmdBioContinue.setEnabled(false);
    else if (!txtBioResultGroup.text().empty() && !cmbSubjectTaxon.text().empty())
        cmdBioContinue.setEnabled(true);
}

// The taxon's part of the "Continue =>" rule.
void frmResult::subjectTaxonChanged()
{
    if (cmbSubjectTaxon.text().empty())
        cmdBioContinue.setEnabled(false);
    else if (!txtBioResultGroup.text().empty()) {
        // STFC types need no count, so a taxon and an ID are enough for them.
        if (chkSTFCB.value() == 1 || chkSTFCP.value() == 1 || !txtCount.text().empty())
            cmdBioContinue.setEnabled(true);
    }
}

// ---- opening the page, routing, the taxon editor

void frmResult::cmdBioTaxonContinue_Click()
{
    // Resets every condition, value, class and count input before showing frameBiological again.
    setShown({&framePhysicalCondition, &frameSingleTaxon}, false);
    for (ui::CheckBox* box :
         {&chkFirstPrimary, &chkSecondPrimary, &chkFirstSecondary, &chkSecondSecondary})
        box->setValue(0);
    lblPrimaryBioCondition.setCaption("");
    lblSecondaryBioCondition.setCaption("");
    frmResults.setVisible(false);
    frameSexSelection.setVisible(false);
    lblSexSelection.setCaption("");
    for (ui::OptionButton* o : {&optFemale, &optMale, &optIndeterminate, &optHermaphrod})
        o->setValue(false);
    frameBiologicalConditions.setVisible(false);
    cmdBcountContinue.setEnabled(false);
    frameCommonClass.setVisible(false);
    setCommonClass("");
    setClassUnit("");
    for (ui::TextBox* t : {&txtLowerCount, &txtUpperCount})
        t->setText("");
    setShown({&frameMore, &framePcount}, false);
    txtClassResultCount.setText("");
    frameBiological.setVisible(true);
    cmbCommonClass.clear();
    framePcount.setVisible(false);
    setPhysicalCounts({});
}

void frmResult::cmdBioContinue_Click()
{
    cmdReturn.setEnabled(false);
    cmdBioContinue.setEnabled(false);
    setShown({&frameBiological, &frameSubjectTaxon}, false);
    // STFCP goes to the physical condition page, STFCB to the biological condition frames, and the
    // other types get Save on this page.
    if (chkSTFCP.value() == 1) {
        setShown({&frameSingleTaxon, &frameBioCondition, &frameBiologicalConditions}, false);
        framePhysicalCondition.setVisible(true);
        frmResults.setVisible(false);
    }
    if (chkSTFCB.value() == 1) {
        setShown({&frameSingleTaxon, &frameBioCondition});
        setShown({&frameBiologicalConditions, &frmResults}, false);
    }
    if (chkSTFCB.value() == 0 && chkSTFCP.value() == 0)
        cmdSave.setVisible(true);
    // The group as described: its results carry its taxon (a census's, its taxon box emptied,
    // none), an individuals group's count gives its individuals.
    commitBioGroup();
    // Routing reads the group that was just committed.
    routes::afterBioGroupDescribed(program);
    // STI leaves Continue enabled after routing.
    if (chkSTI.value() == 1)
        cmdBioContinue.setEnabled(true);
}

void frmResult::cmdSubjectTaxon_Click()
{
    // Marks that the taxon list is opened from the results.
    program.document().taxaFromResults = true;
    routes::toSubjectTaxonList(program);
}

// ---- what the group writers clear

namespace {

// Hides every group input and the subject taxon frame; used by clearGroupInputs and cmdSave_Click.
void hideGroupInputs(frmResult& r)
{
    setShown({&r.lblBioResultGroup, &r.txtBioResultGroup, &r.lblCount, &r.txtCount,
              &r.lblSubjectTaxon, &r.cmbSubjectTaxon, &r.lblSpeciesNumber, &r.txtSpeciesNumber,
              &r.lblResultGroupDescription, &r.txtResultGroupDescription, &r.frameSubjectTaxon},
             false);
}

}  // namespace

// Empties the group inputs, then hides them.
void frmResult::clearGroupInputs()
{
    txtBioResultGroup.setText("");
    txtResultGroupDescription.setText("");
    txtCount.setText("");
    cmbSubjectTaxon.setText("");
    txtSpeciesNumber.setText("");
    hideGroupInputs(*this);
}

// Hides the frequency-class frames and clears their captions, counts, options and boxes, so the
// next group starts unchosen.
void frmResult::clearFrequencyClassPages()
{
    setShown({&frameSingleTaxon, &frameSexSelection, &frameBiologicalConditions, &frameCommonClass,
              &framePcount},
             false);
    for (ui::Label* l :
         {&lblSex, &lblLifeStage, &lblSexDisplay, &lblLifestageDisplay, &lblSexSelection,
          &lblSelectedLifestage, &lblPrimaryBioCondition, &lblSecondaryBioCondition})
        l->setCaption("");
    for (ui::TextBox* t : {&txtClassResultCount, &txtUpperCount, &txtLowerCount})
        t->setText("");
    for (ui::OptionButton* o : {&optFemale, &optMale, &optIndeterminate, &optHermaphrod})
        o->setValue(false);
    for (ui::CheckBox* box :
         {&chkFirstPrimary, &chkFirstSecondary, &chkSecondPrimary, &chkSecondSecondary})
        box->setValue(0);
    cmdBioConditionContinue.setEnabled(false);
}

// "Save" of an MTPC, STGS or STI group: its lines, then the characteristic group of its results.
void frmResult::cmdSave_Click()
{
    // Commits the page before the lines are written from the document.
    commitBioGroup();
    try {
        steps::writeBioResultGroupLines(program.platform(), program.document());
    } catch (const platform::FileError& e) {
        // The group stays on the page, to be saved again.
        showMessage(fileMessage(e));
        return;
    }
    cmdSave.setVisible(false);
    cmdReturn.setEnabled(true);
    frmResults.setVisible(true);
    // A KAV file has no group lines: the records of the group's results carry its ID, type,
    // description and count. The taxon stays for the result screen in both formats.
    if (!work::writesKav(program.work().format)) {
        txtBioResultGroup.setText("");
        m_groupTypeCode.clear();
        txtResultGroupDescription.setText("");
        txtCount.setText("");
    }
    // The group's results still carry the species number typed for it.
    const std::string speciesNumber = txtSpeciesNumber.text();
    // Emptied only after its value is copied above.
    txtSpeciesNumber.setText("");
    hideGroupInputs(*this);
    frameBiological.setVisible(false);
    // Read before the pages are cleared, to tell routing whether a census or summary was saved.
    const bool censusOrSummary = chkMTPC.value() == 1 || chkSTGS.value() == 1;
    clearFrequencyClassPages();
    setCommonClass("");
    setClassUnit("");
    // What stays of the group is its results' records'.
    commitBioGroup();
    // Set after the second commit, from the copy taken before the box was emptied.
    program.document().bioGroup.speciesNumber = speciesNumber;
    hide();
    // The form hides before routing moves on to the next screen.
    showGroupsFailure(routes::afterBioGroupSaved(program, censusOrSummary, fieldOrSampleResults()));
}

}  // namespace rl
