// The biological page: intent, community, subject taxon, species number and biopart.
#include "activity/ActivityLists.h"
#include "activity/frmActivity.h"
#include "common/SubjectTaxonList.h"
#include "common/Visibility.h"
#include "navigation/ActivityRoutes.h"

namespace rl {

using namespace activity;

namespace {

const char* intentText(int intent)
{
    static const char* texts[] = {"Individual", "Taxon Abundance", "Tissue"};
    return texts[intent];
}

}  // namespace

void frmActivity::clearIntents()
{
    chkIndividual.setValue(0);
    chkTaxonAbundance.setValue(0);
    chkTissue.setValue(0);
}

// "Next =>" of the description page for a biological medium.
void frmActivity::openBiologicalPage()
{
    // Back is disabled while this page is open; cmdNext_Click and cmbBiologicalBack_Click turn it
    // on again.
    cmdBack.setEnabled(false);
    frameBiological.setVisible(true);
    setShown({&frameActivityType, &frameActivityComments, &frameTime, &frameCalendar,
              &frameDateTimeOptions},
             false);
    // The taxon box is emptied and hidden so that no taxon from an earlier activity is offered. It
    // stays that way until an intent is chosen and reloadSubjectTaxa fills it.
    cmbSubjectTaxon.clear();
    cmbSubjectTaxon.setVisible(false);
    // Next stays off until a selection completes the chosen intent: a community, a subject taxon,
    // or a taxon together with a biopart.
    cmdNext.setEnabled(false);
    txtSpeciesNumber.setText("");
    setShown({&lblCommunityLabel, &lstCommunity, &lblSelectedCommunityLabel, &lblCommunity,
              &lblSpeciesNumber, &txtSpeciesNumber, &frameSubjectTaxon, &lblSubjectTaxon,
              &lblBioPartLabel, &lstBiopart, &lblSelectedBiopartLabel, &lblBioPart},
             false);
    // The view-page labels are cleared so that cmdViewBiological shows only what is chosen on this
    // visit.
    for (ui::Label* l : {&lblIntentDisplay, &lblCommunityView, &lblSubjectTaxonView,
                         &lblSpeciesNumberView, &lblBioPartView})
        l->setCaption("");
    clearIntents();
    cmdActDateTimeNext.setEnabled(false);
    cmdViewBiological.setEnabled(true);
    // The parent ID frame belongs to the "created from sample" path of cmdOK_Click and is hidden
    // here.
    frameParentID.setVisible(false);
}

void frmActivity::chkIndividual_Click()
{
    intentChanged(Intent::Individual, chkIndividual);
}

void frmActivity::chkTaxonAbundance_Click()
{
    intentChanged(Intent::TaxonAbundance, chkTaxonAbundance);
}

void frmActivity::chkTissue_Click()
{
    intentChanged(Intent::Tissue, chkTissue);
}

// Only a box that is now checked selects an intent. A box that was unchecked, including one
// switched off by chooseIntent, skips to the frame and reload steps. The subject taxon frame is
// shown for Individual and Tissue unless the work is stand-alone. The taxa are reloaded on every
// click.
void frmActivity::intentChanged(Intent intent, const ui::CheckBox& box)
{
    if (box.value() == 1)
        chooseIntent(intent);
    if (intent != Intent::TaxonAbundance && !work::standAlone(program.work()))
        frameSubjectTaxon.setVisible(true);
    reloadSubjectTaxa();
}

void frmActivity::chooseIntent(Intent intent)
{
    // At most one intent: the others go off (their handlers then only reload the taxa).
    if (intent != Intent::Individual)
        chkIndividual.setValue(0);
    if (intent != Intent::TaxonAbundance)
        chkTaxonAbundance.setValue(0);
    if (intent != Intent::Tissue)
        chkTissue.setValue(0);
    // A new intent makes the previous selection invalid, so Next waits for the new one.
    cmdNext.setEnabled(false);

    // For example, Tissue shows the subject taxon, species number and biopart controls and hides
    // the community list. TaxonAbundance shows only the community controls and hides the taxon
    // frame.
    const bool abundance = intent == Intent::TaxonAbundance;
    const bool tissue = intent == Intent::Tissue;

    setShown({&lblCommunityLabel, &lstCommunity, &lblSelectedCommunityLabel, &lblCommunity},
             abundance);
    if (!abundance)
        lblCommunity.setCaption("");
    cmbSubjectTaxon.clear();
    setShown({&lblSubjectTaxon, &cmbSubjectTaxon}, !abundance);
    if (abundance) {
        frameSubjectTaxon.setVisible(false);
        // cmdTaxon_Click sets this flag when it leaves for the taxon list. The abundance intent
        // uses no subject taxon, so the flag is cleared.
        program.document().taxaFromActivity = false;
    }
    setShown({&lblSpeciesNumber, &txtSpeciesNumber}, !abundance);
    setShown({&lstBiopart, &lblSelectedBiopartLabel, &lblBioPart, &lblBioPartLabel}, tissue);
    if (!tissue)
        lblBioPart.setCaption("");

    // The community view labels stay hidden outside abundance. In abundance they appear only after
    // lstCommunity_Click.
    if (!abundance) {
        setShown({&lblCommunityViewCaption, &lblCommunityView}, false);
        lblCommunityView.setCaption("");
    }
    setShown({&lblSubjectTaxonViewCaption, &lblSubjectTaxonView, &lblSpeciesNumberCaption,
              &lblSpeciesNumberView},
             !abundance);
    lblSubjectTaxonView.setCaption("");
    lblSpeciesNumberView.setCaption("");
    setShown({&lblBioPartViewCaption, &lblBioPartView}, tissue);
    lblBioPartView.setCaption("");

    // The int value of the intent indexes the text table, so the three texts must follow the order
    // of the Intent values.
    const std::string text = intentText(static_cast<int>(intent));
    lblIntentDisplay.setCaption(text);
}

void frmActivity::reloadSubjectTaxa()
{
    // One step: the list may hold many thousand taxa, and the intent switches often.
    cmbSubjectTaxon.setItems(taxa::subjectTaxaToPick(program.platform().files()));
}

// No branch handles TaxonAbundance, whose Next is enabled by lstCommunity_Click.
void frmActivity::cmbSubjectTaxon_Change()
{
    const std::string text = cmbSubjectTaxon.text();
    setShown({&lblSubjectTaxonViewCaption, &lblSubjectTaxonView}, true);
    lblSubjectTaxonView.setCaption(text);
    // With Tissue checked and no biopart picked yet, a taxon choice leaves Next off;
    // lstBiopart_Click then turns it on. With Individual checked, any non-empty taxon turns Next
    // on.
    if (chkTissue.value() == 1 && chkIndividual.value() != 1)
        cmdNext.setEnabled(!text.empty() && !lblBioPart.caption().empty());
    else if (chkIndividual.value() == 1 && !text.empty())
        cmdNext.setEnabled(true);
}

void frmActivity::lstCommunity_Click()
{
    const std::string name = lstCommunity.text();
    lblCommunity.setCaption(name);
    setShown({&lblCommunityViewCaption, &lblCommunityView}, true);
    lblCommunityView.setCaption(name);
    // Any community pick completes a taxon abundance intent.
    cmdNext.setEnabled(true);
}

void frmActivity::lstBiopart_Click()
{
    const std::string name = lstBiopart.text();
    // The batch file takes the quoted form, so a comma in the name stays inside one value; the
    // KAV record takes it back out.
    lblBioPart.setCaption(name.find(',') != std::string::npos ? "\"" + name + "\"" : name);
    // The view label keeps the bare name. For a name such as a, b the selection label holds it
    // inside quotes, while the view label shows a, b.
    lblBioPartView.setCaption(name);
    if (chkTissue.value() == 1 && !cmbSubjectTaxon.text().empty())
        cmdNext.setEnabled(true);
}

// Leaves the biological page and goes back to the description frames. With a start date already
// chosen, continuing is allowed and the date and time options are shown; otherwise the calendar
// opens for the start date.
void frmActivity::cmdNext_Click()
{
    frameBiological.setVisible(false);
    frameTime.setVisible(false);
    frameActivityComments.setVisible(true);
    frameActivityType.setVisible(true);
    cmdBack.setEnabled(true);
    if (!lblActStartDate.caption().empty()) {
        allowContinue(true);
        cmdOK.setEnabled(true);
        frameDateTimeOptions.setVisible(true);
        frameCalendar.setVisible(false);
    } else {
        frameCalendar.setCaption("Select Activity Start Date");
        frameCalendar.setVisible(true);
        frameDateTimeOptions.setVisible(false);
    }
}

// Returns without checking the biological selection; OK stays enabled, so the page can be opened
// again.
void frmActivity::cmbBiologicalBack_Click()
{
    frameBiological.setVisible(false);
    frameActivityType.setVisible(true);
    frameActivityComments.setVisible(true);
    cmdOK.setEnabled(true);
    cmdBack.setEnabled(true);
}

// The flag is set and the form is hidden before the route is taken to the taxon list.
void frmActivity::cmdTaxon_Click()
{
    program.document().taxaFromActivity = true;
    hide();
    routes::taxonListFromActivity(program);
}

void frmActivity::cmdViewBiological_Click()
{
    frameInfo.setVisible(false);
    frameBioView.setVisible(true);
}

void frmActivity::cmdBioViewBack_Click()
{
    frameBioView.setVisible(false);
    frameInfo.setVisible(true);
}

}  // namespace rl
