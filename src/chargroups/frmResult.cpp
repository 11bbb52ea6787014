/*
 * Sets up the Results screen and runs its result-type page and the activity-details save. The
 * constructor hides the ways on and the message frame, marks the required bio inputs, sets up the
 * bio pages and wires the menu and button handlers. Whether the Continue buttons are enabled
 * follows the document's detailsWritten flag, which beginActivity clears, a confirmed save sets
 * and No clears. chooseResultType holds the type, mirrors a habitat type into the document and
 * rearranges the page only when the type changes; drawActivitySummary and presetResultType both
 * call it. bioGroupValues gathers the bio group from the pages, and commitBioGroup stores it in
 * the document.
 */
#include "chargroups/frmResult.h"

#include "common/CategoryNames.h"
#include "common/Colours.h"
#include "common/HelpAndFileInfo.h"
#include "common/Messages.h"
#include "common/SubjectTaxonList.h"
#include "common/Visibility.h"
#include "navigation/GroupRoutes.h"
#include "records/ActivityDetails.h"
#include "results/WriteSteps.h"

namespace rl {

// ActivityDetails is built on this same screen as its form. The ways on stay hidden until a result
// type is chosen, and their enabled state follows whether the details are written.
frmResult::frmResult(Program& program)
    : Screen(program, "frmResult", "Results"), ActivityDetails(static_cast<ui::Form&>(*this))
{
    cmdContinue.setVisible(false);
    cmdBioTaxonContinue.setVisible(false);
    frameAreYouSure.setVisible(false);
    cmdSave.setVisible(false);
    setBackColor({&txtBioResultGroup, &cmbSubjectTaxon, &txtCount}, colours::kRequired);
    cmdNext.setVisible(false);

    Image1.setPicture("tile", 96, 96);
    setBackground(Image1);
    frameMessage.setVisible(false);
    // Values other screens hold here until their pages show them.
    setShown({&lblMedium, &lblCommunity}, false);
    setUpBioPages();
    mnuFileInfo.Click = [this] { showFileInfo(this->program); };
    mnuHelp.Click = [this] { openHelp(this->program); };
    cmdMessageOK.Click = [this] { frameMessage.setVisible(false); };
    cmdActivityDetailsSave.Click = [this] { cmdActivityDetailsSave_Click(); };
    cmdSureYes.Click = [this] { cmdSureYes_Click(); };
    cmdSureNo.Click = [this] { cmdSureNo_Click(); };
    cmdReturn.Click = [this] { cmdReturn_Click(); };
    cmdContinue.Click = [this] { cmdContinue_Click(); };
    showDetailsWritten();
    cmdOtherData.Click = [this] { cmdOtherData_Click(); };
}

void frmResult::showMessage(const std::string& text)
{
    // Clears the busy state first, so a failed step does not leave the screen marked busy under
    // its message.
    setBusy(false);
    lblMessage.setCaption(text);
    frameMessage.setVisible(true);
}

// Results are written only under their activity's block.
void frmResult::showDetailsWritten()
{
    setAllEnabled({&cmdContinue, &cmdBioTaxonContinue}, program.document().detailsWritten);
}

void frmResult::Form_Activate()
{
    // The written flag lives in the document, so the enabled state of the ways on is read again on
    // each activation.
    drawActivityContext(program.document().context);
    showDetailsWritten();
}

void frmResult::beginActivity()
{
    // A new activity's results wait until its details are written, so both Continue buttons are
    // disabled.
    program.document().detailsWritten = false;
    showDetailsWritten();
}

void frmResult::drawActivitySummary()
{
    const work::Activity& activity = program.document().activity;
    // The type caption changes only for field or sample activities, and the medium caption only
    // for a non-empty medium; the activity-medium caption is emptied for a habitat category.
    if (activity.field || activity.sample)
        lblActivityType.setCaption(activity.field ? kFieldType : kSampleType);
    if (!activity.medium.empty())
        lblMedium.setCaption(activity.medium);
    lblActivityMedium.setCaption(isHabitat(activity.category) ? "" : activity.medium);
    if (activity.medium != kBiological)
        return;
    // The first true flag wins: an activity marked both individual and tissue gets "Individual"
    // and the Individual type. Taxon abundance sets the intent but chooses no result type here.
    const char* intent = activity.individual       ? "Individual"
                         : activity.taxonAbundance ? "Taxon Abundance"
                         : activity.tissue         ? "Tissue"
                                                   : nullptr;
    if (intent) {
        m_shown.intent = intent;
        if (activity.individual)
            chooseResultType(ResultType::Individual);
        else if (activity.tissue)
            chooseResultType(ResultType::Tissue);
        // Whenever an intent is found, the unit and the group ID typed for an earlier intent are
        // emptied.
        setClassUnit("");
        txtBioResultGroup.setText("");
    }
    // An empty community leaves the one shown before.
    if (!activity.community.empty()) {
        m_shown.community = activity.community;
        lblCommunity.setCaption(activity.community);
    }
}

void frmResult::presetResultType(ResultType type, const char* words)
{
    // The caption and buttons are set even when the type was already held and chooseResultType
    // left the page as it was; only Biological shows cmdBioTaxonContinue.
    chooseResultType(type);
    lblResultsType.setCaption(words);
    const bool bioTaxon = type == ResultType::Biological;
    cmdContinue.setVisible(!bioTaxon);
    cmdBioTaxonContinue.setVisible(bioTaxon);
}

void frmResult::offerDetailsSave()
{
    frameSave.setVisible(!program.document().detailsWritten);
    frameAreYouSure.setVisible(false);
}

void frmResult::markIndividuals(bool individuals)
{
    chkSTI.setValue(individuals ? 1 : 0);
}

void frmResult::clearGroupType()
{
    for (ui::CheckBox* box : {&chkMTPC, &chkSTGS, &chkSTFCB, &chkSTFCP, &chkSTI})
        box->setValue(0);
}

void frmResult::endTaxonAbundance()
{
    clearGroupType();
    for (ui::Label* l : {&lblActivityType, &lblMedium})
        l->setCaption("");
    m_shown = {};
}

void frmResult::closeBioGroupInputs()
{
    setShown({&lblBioResultGroup, &lblCount, &lblSubjectTaxon, &lblSpeciesNumber,
              &lblResultGroupDescription, &txtBioResultGroup, &txtCount, &cmbSubjectTaxon,
              &txtSpeciesNumber, &txtResultGroupDescription},
             false);
}

void frmResult::cmdActivityDetailsSave_Click()
{
    // The first click only asks; the save button stays disabled until Yes, No or Go Back answers.
    frameAreYouSure.setVisible(true);
    cmdActivityDetailsSave.setEnabled(false);
}

// The details count as saved only once their block is in the file.
void frmResult::cmdSureYes_Click()
{
    // If the write fails, the question is closed, the save is offered again and the written flag
    // is left unchanged.
    try {
        steps::writeActivityDetails(program.platform(), program.document());
    } catch (const platform::FileError& e) {
        frameAreYouSure.setVisible(false);
        cmdActivityDetailsSave.setEnabled(true);
        showMessage(fileMessage(e));
        return;
    }
    program.document().detailsWritten = true;
    showDetailsWritten();
    // Once the details are written, Go Back is disabled.
    cmdReturn.setEnabled(false);
    // The way on to the result types, whatever an earlier activity or file left hidden.
    frmResults.setVisible(true);
    frameAreYouSure.setVisible(false);
    cmdActivityDetailsSave.setEnabled(true);
    frameSave.setVisible(false);
}

void frmResult::cmdSureNo_Click()
{
    frameAreYouSure.setVisible(false);
    cmdActivityDetailsSave.setEnabled(true);
    // No marks the details unwritten, which disables both Continue buttons.
    program.document().detailsWritten = false;
    showDetailsWritten();
}

void frmResult::cmdReturn_Click()
{
    frameAreYouSure.setVisible(false);
    cmdActivityDetailsSave.setEnabled(true);
    routes::backFromResults(program);
}

void frmResult::arrangeForField()
{
    frameBiological.setVisible(false);
    cmdSave.setVisible(false);
    cmdContinue.setVisible(true);
    cmdBioTaxonContinue.setVisible(false);
}

void frmResult::arrangeForBiological()
{
    cmdSave.setVisible(false);
    cmdContinue.setVisible(false);
    cmdBioTaxonContinue.setVisible(true);
    framePhysicalCondition.setVisible(false);
    frameBiological.setVisible(false);
    cmdNext.setVisible(false);
    setShown({&lblBioResultGroup, &txtBioResultGroup, &lblCount, &txtCount, &lblSubjectTaxon,
              &cmbSubjectTaxon, &frameSubjectTaxon, &lblSpeciesNumber, &txtSpeciesNumber,
              &lblResultGroupDescription, &txtResultGroupDescription},
             false);
}

void frmResult::arrangeForSamples()
{
    cmdSave.setVisible(false);
    cmdContinue.setVisible(true);
    cmdBioTaxonContinue.setVisible(false);
    setShown({&frameBiological, &frameBioCondition, &frameBiologicalConditions, &frameCommonClass,
              &framePcount, &framePhysicalCondition, &frameSexSelection, &frameSingleTaxon},
             false);
    // These are the same five boxes that clearGroupType empties.
    for (ui::CheckBox* box : {&chkMTPC, &chkSTGS, &chkSTFCB, &chkSTFCP, &chkSTI})
        box->setValue(0);
}

void frmResult::holdResultType(std::optional<ResultType> type)
{
    m_resultType = type;
    // Only a held Habitat type sets the document's habitat mark; holding no type clears it.
    program.document().habitatResultType = type == ResultType::Habitat;
}

void frmResult::chooseResultType(ResultType type)
{
    // This is tested before holdResultType overwrites the held type. Choosing Field while Field is
    // held still updates the document but leaves the page untouched, while Field after Samples
    // rearranges the page for field results.
    const bool held = m_resultType == type;
    // The activity screen marks a habitat assessment in the document before this page is
    // arranged for it: the document follows the type chosen here either way.
    holdResultType(type);
    if (held)
        return;
    switch (type) {
        case ResultType::Field:
        case ResultType::Habitat:
            arrangeForField();
            break;
        case ResultType::Biological:
            arrangeForBiological();
            break;
        case ResultType::Samples:
        case ResultType::Individual:
        case ResultType::Tissue:
            arrangeForSamples();
            break;
    }
}

void frmResult::reloadSubjectTaxa()
{
    cmbSubjectTaxon.setSorted(true);
    // One step: the list may hold many thousand taxa.
    cmbSubjectTaxon.setItems(taxa::subjectTaxaToPick(program.platform().files()));
}

void frmResult::commitBioGroup()
{
    // Replaces the document's bio group whole with what the pages show now.
    program.document().bioGroup = bioGroupValues();
}

work::BioGroup frmResult::bioGroupValues() const
{
    // Mixes held members (intent, type, class, counts) with the current text of the page's inputs
    // and captions; individuals is true when the STI box is ticked.
    return {.intent = m_shown.intent,
            .community = m_shown.community,
            .subjectTaxon = cmbSubjectTaxon.text(),
            .speciesNumber = txtSpeciesNumber.text(),
            .id = txtBioResultGroup.text(),
            .typeCode = m_groupTypeCode,
            .typeName = m_groupTypeName,
            .typeShown = m_shown.groupType,
            .description = txtResultGroupDescription.text(),
            .count = txtCount.text(),
            .primaryCondition = lblPrimaryBioCondition.caption(),
            .secondaryCondition = lblSecondaryBioCondition.caption(),
            .sexPicked = lblSexSelection.caption(),
            .lifestagePicked = lblSelectedLifestage.caption(),
            .commonClass = m_commonClass,
            .classUnit = m_classUnit,
            .sex = lblSex.caption(),
            .lifestage = lblLifeStage.caption(),
            .classCount = txtClassResultCount.text(),
            .bCount = txtBCount.text(),
            .lowerCount = txtLowerCount.text(),
            .upperCount = txtUpperCount.text(),
            .typeIndicator = m_typeIndicator,
            .individuals = chkSTI.value() != 0,
            .conditionCounts = m_conditionCounts,
            .physicalCounts = m_physicalCounts};
}

}  // namespace rl
