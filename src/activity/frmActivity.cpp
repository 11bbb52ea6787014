/*
 * Sets up the "Add Activity" screen and gives the navigation and file writers their ways into it.
 * The constructor sets input limits and guards, hides every page but the ID step, disables the
 * step buttons, and wires each control event to its member handler. Form_Load sets the calendar to
 * today and refills the community and biopart lists. The other public methods get the screen ready
 * between activities, visits and files by hiding frames, emptying captions and disabling buttons.
 * The labels hold the shared state: "Biological" as the selected medium closes the time page, and
 * a start-date caption keeps the date display. activityValues reads the controls back into a
 * work::Activity.
 */
#include "activity/frmActivity.h"

#include "activity/ActivityLists.h"
#include "base/Text.h"
#include "common/HelpAndFileInfo.h"
#include "common/TypedValues.h"
#include "common/Visibility.h"
#include "navigation/ActivityRoutes.h"

namespace rl {

// Limits, guards and starting visibility are all set before any Change or Click handler is
// assigned, so none of these settings can reach a wired handler.
frmActivity::frmActivity(Program& program) : Screen(program, "frmActivity", "Add Activity")
{
    // Limits in characters: the activity ID takes 12, the comment 254, the species number one, and
    // the start hour and minute two each.
    txtNewActivity.setMaxLength(12);
    txtFieldActivityComment.setMaxLength(254);
    txtFieldActivityComment.setMultiLine(true);
    txtSpeciesNumber.setMaxLength(1);
    txtActStartHour.setMaxLength(2);
    txtActStartMinute.setMaxLength(2);
    // Each listed box and the subject-taxon combo get the same typed::guard options against the
    // program's work; the comment box below differs only by InBatch::InQuotes.
    for (ui::TextBox* box :
         {&txtNewActivity, &txtReplicate, &txtParentID, &txtSpeciesNumber, &txtActStartHour,
          &txtActStartMinute, &txtActStopHour, &txtActStopMinute})
        typed::guard(*box, {typed::InBatch::AsItStands, true}, this->program.work());
    typed::guard(cmbSubjectTaxon, {typed::InBatch::AsItStands, true}, this->program.work());
    typed::guard(txtFieldActivityComment, {typed::InBatch::InQuotes, true}, this->program.work());
    // A prefilled "00" gives way to the minutes typed.
    for (ui::TextBox* box : {&txtActStartMinute, &txtActStopMinute})
        box->setTypedOver(true);

    // Only the ID box, the summary panel and the way back are there at first.
    setShown({&frameActivityType, &frameActivityComments, &frameReplicate, &frameParentID,
              &frameBiological, &frameBioView, &frameDateTimeOptions, &frameCalendar, &frameTime,
              &frameActStopDate, &frameActTimeDateDisplay, &frameDateError, &frameKav},
             false);
    setShown({&lblActivityCategoryLabel, &lstActivityCategory, &lblMediumLabel, &lstMedium,
              &lblSelectedMedium, &lblParentIdList, &lstParentID, &lblClearStopDate,
              &cmdClearStopDate, &lblActStopDateCaption, &lblStartDate},
             false);
    // These stay disabled until their steps have what they need; for example, cmdActDateTimeNext
    // is only ever enabled through allowContinue or directly by the biological paths.
    setAllEnabled({&cmdOK, &cmdParentIDConfirm, &cmdParentIdDelete, &cmdParentIDContinue, &cmdNext,
                   &cmdViewBiological, &cmdActDateTimeNext},
                  false);
    // optStartDate is left out of this list, so at first it is the only date or time option that
    // can be picked.
    setAllEnabled({&optStartTime, &optStopDate, &optStopTime}, false);

    mnuExit.Click = [this] { mnuExit_Click(); };
    // File Info and Help need only the program, so they call the shared helpers rather than
    // members of this screen.
    mnuFileInfo.Click = [this] { showFileInfo(this->program); };
    mnuHelp.Click = [this] { openHelp(this->program); };
    // The 96 by 96 "tile" picture is set and then used as the screen background.
    Image1.setPicture("tile", 96, 96);
    setBackground(Image1);

    txtNewActivity.Change = [this] { txtNewActivity_Change(); };
    optField.Click = [this] { optField_Click(); };
    optSample.Click = [this] { optSample_Click(); };
    lstActivityCategory.Click = [this] { lstActivityCategory_Click(); };
    lstMedium.Click = [this] { lstMedium_Click(); };
    cmdOK.Click = [this] { cmdOK_Click(); };

    txtReplicate.Change = [this] { txtReplicate_Change(); };
    txtParentID.Change = [this] { txtParentID_Change(); };
    cmdParentIDConfirm.Click = [this] { cmdParentIDConfirm_Click(); };
    lstParentID.Click = [this] { lstParentID_Click(); };
    cmdParentIdDelete.Click = [this] { cmdParentIdDelete_Click(); };
    cmdParentIDContinue.Click = [this] { cmdParentIDContinue_Click(); };
    cmdParentBack.Click = [this] { cmdParentBack_Click(); };

    chkIndividual.Click = [this] { chkIndividual_Click(); };
    chkTaxonAbundance.Click = [this] { chkTaxonAbundance_Click(); };
    chkTissue.Click = [this] { chkTissue_Click(); };
    cmbSubjectTaxon.Change = [this] { cmbSubjectTaxon_Change(); };
    cmbSubjectTaxon.Click = [this] { cmbSubjectTaxon_Click(); };
    lstCommunity.Click = [this] { lstCommunity_Click(); };
    lstBiopart.Click = [this] { lstBiopart_Click(); };
    cmdNext.Click = [this] { cmdNext_Click(); };
    cmbBiologicalBack.Click = [this] { cmbBiologicalBack_Click(); };
    cmdTaxon.Click = [this] { cmdTaxon_Click(); };
    cmdViewBiological.Click = [this] { cmdViewBiological_Click(); };
    cmdBioViewBack.Click = [this] { cmdBioViewBack_Click(); };

    optStartDate.Click = [this] { optStartDate_Click(); };
    optStopDate.Click = [this] { optStopDate_Click(); };
    calActivity.Click = [this] { calActivity_Click(); };
    optStartTime.Click = [this] { optStartTime_Click(); };
    optStopTime.Click = [this] { optStopTime_Click(); };
    txtActStartHour.Change = [this] { txtActStartHour_Change(); };
    txtActStopHour.Change = [this] { txtActStopHour_Change(); };
    txtActStartMinute.Change = [this] { txtActStartMinute_Change(); };
    txtActStopMinute.Change = [this] { txtActStopMinute_Change(); };
    txtActStartMinute.Click = [this] { txtActStartMinute_Click(); };
    txtActStopMinute.Click = [this] { txtActStopMinute_Click(); };
    lstActStartTimeZone.Click = [this] { lstActStartTimeZone_Click(); };
    lstActStopTimeZone.Click = [this] { lstActStopTimeZone_Click(); };
    cmdClearStartTime.Click = [this] { cmdClearStartTime_Click(); };
    cmdClearStopTime.Click = [this] { cmdClearStopTime_Click(); };
    cmdClearStopDate.Click = [this] { cmdClearStopDate_Click(); };

    cmdActDateTimeNext.Click = [this] { cmdActDateTimeNext_Click(); };
    cmdBack.Click = [this] { cmdBack_Click(); };
}

void frmActivity::Form_Load()
{
    // Makes today the calendar's starting day, and clearing m_pickingStopDate makes the first pick
    // a start date.
    calActivity.setValue(program.platform().clock().today());
    m_pickingStopDate = false;
    // The time frames are shown but their zone lists are not, so a zone is not offered as soon as
    // the frame opens.
    frameActivityStartTime.setVisible(true);
    lstActStartTimeZone.setVisible(false);
    frameActivityStopTime.setVisible(true);
    lstActStopTimeZone.setVisible(false);
    // Each list is cleared before it is filled, so loading the screen again does not add the fixed
    // entries twice.
    lstCommunity.clear();
    for (const auto& c : activity::communities())
        lstCommunity.addItem(c);
    lstBiopart.clear();
    for (const auto& b : activity::bioparts())
        lstBiopart.addItem(b);
    lblActivityCategory.setVisible(false);
}

void frmActivity::cmdBack_Click()
{
    // fullReset is true only for "<= Go Back"; the Exit menu passes false.
    showVisitScreen(true);
}

void frmActivity::prepareForNewActivity()
{
    frameActivityType.setVisible(false);
    frameActivityComments.setVisible(false);
    cmdActDateTimeNext.setEnabled(false);
    cmdOK.setEnabled(false);
    setShown({&frameDateTimeOptions, &frameCalendar, &frameActivityStopTime, &frameTime}, false);
    // The date display stays only when a start date has been captioned. For example, an empty
    // lblActStartDate hides it.
    frameActTimeDateDisplay.setVisible(!lblActStartDate.caption().empty());
    setShown({&lstActivityCategory, &lstMedium, &lblActivityCategory, &lblSelectedMedium}, false);
}

void frmActivity::prepareForNextActivity()
{
    // Read before the type's own handling rewrites them.
    const work::TypeMarks marks = program.document().typeMarks;
    // field and sample are independent flags. If both are set, the sample block runs last and
    // leaves optSample picked, with the category list shown only from the field block.
    const bool field = marks.field;
    const bool sample = marks.sample;
    clearActivityId();
    setShown({&frameActivityType, &frameReplicate, &frameActivityStartTime, &frameActivityStopTime,
              &frameCalendar, &frameDateTimeOptions, &frameTime},
             false);
    txtReplicate.setText("");
    txtSpeciesNumber.setText("");
    program.document().taxaFromActivity = false;
    for (ui::CheckBox* b : {&chkIndividual, &chkTaxonAbundance, &chkTissue})
        b->setValue(0);
    for (ui::Label* l : {&lblCommunity, &lblBioPart})
        l->setCaption("");
    setAllEnabled({&cmdActDateTimeNext, &cmdNext}, false);
    // A field activity shows the category and medium lists; a sample shows the medium list but not
    // the category list.
    if (field) {
        optField.setValue(true);
        setShown({&lstActivityCategory, &lstMedium, &lblActivityCategoryLabel, &lblActivityCategory,
                  &lblMediumLabel, &lblSelectedMedium});
    }
    // This test reads the summary's medium (lblMediumDisplay), not lblSelectedMedium, and runs
    // whatever type was marked. A biological medium keeps Continue off and the date options
    // closed.
    if (lblMediumDisplay.caption() == "Biological") {
        cmdActDateTimeNext.setEnabled(false);
        frameDateTimeOptions.setVisible(false);
    }
    if (sample) {
        optSample.setValue(true);
        setShown({&lstMedium, &lblActivityCategoryLabel, &lblActivityCategory, &lblMediumLabel,
                  &lblSelectedMedium});
    }
    frameActivityComments.setVisible(false);
    // Unlike prepareForNewActivity, which tests for an empty caption, this uses base::held on the
    // start-date caption.
    if (!base::held(lblActStartDate.caption()))
        frameActTimeDateDisplay.setVisible(false);
}

void frmActivity::openForNextStandAloneActivity()
{
    // The screen is shown first, and the focus is put in the ID box only at the end, after the
    // pages are closed.
    show();
    clearActivityId();
    txtReplicate.setText("");
    setShown({&frameActivityType, &frameReplicate, &frameActivityStartTime, &frameActivityStopTime,
              &frameCalendar, &frameDateTimeOptions, &frameTime, &frameActivityComments,
              &lstActivityCategory, &lstMedium, &lblActivityCategory, &lblSelectedMedium},
             false);
    // Both type options are cleared, so the next activity starts with no type chosen.
    optField.setValue(false);
    optSample.setValue(false);
    txtNewActivity.setFocus();
    setShown({&lstActStartTimeZone, &lstActStopTimeZone}, false);
}

void frmActivity::forgetBiologicalDetails()
{
    for (ui::CheckBox* box : {&chkIndividual, &chkTaxonAbundance, &chkTissue})
        box->setValue(0);
    // Clearing the items and then the text leaves the combo empty in both its list and its edit
    // part.
    cmbSubjectTaxon.clear();
    cmbSubjectTaxon.setText("");
    txtSpeciesNumber.setText("");
    lblBioPart.setCaption("");
    txtReplicate.setText("");
    lblCommunity.setCaption("");
    // A biological activity skips the time page: the frame is closed and "Next =>" (cmdOK) is
    // offered instead.
    if (lblSelectedMedium.caption() == "Biological") {
        frameTime.setVisible(false);
        cmdOK.setEnabled(true);
    }
}

void frmActivity::putAwayBiologicalView(bool forgetCommunity)
{
    cmdActDateTimeNext.setEnabled(false);
    // The start-date option is picked again only when a start date is held; otherwise the options
    // keep their state.
    if (base::held(lblActStartDate.caption()))
        optStartDate.setValue(true);

    setShown({&lblCommunity, &lblCommunityLabel, &lblSelectedCommunityLabel, &lblSubjectTaxon,
              &cmbSubjectTaxon, &lblSpeciesNumber, &txtSpeciesNumber, &frameSubjectTaxon,
              &lblBioPartLabel, &lblBioPart, &lblSelectedBiopartLabel, &frameBioView},
             false);
    cmbSubjectTaxon.clear();
    cmdViewBiological.setEnabled(false);
    lblIntentDisplay.setCaption("");
    // The community view survives unless forgetCommunity is set, while lblCommunity itself is
    // always emptied below.
    if (forgetCommunity)
        lblCommunityView.setCaption("");
    for (ui::Label* l :
         {&lblSubjectTaxonView, &lblSpeciesNumberView, &lblBioPartView, &lblCommunity})
        l->setCaption("");
}

void frmActivity::showIntent(const std::string& intent)
{
    lblIntentDisplay.setCaption(intent);
}

void frmActivity::clearActivityId()
{
    txtNewActivity.setText("");
    lblNewActivity.setCaption("");
}

void frmActivity::clearActivityTimes()
{
    for (ui::Label* l :
         {&lblActStartTime, &lblActStartTimeZone, &lblActStopTime, &lblActStopTimeZone})
        l->setCaption("");
}

void frmActivity::prepareForMoreData()
{
    txtReplicate.setText("");
    if (lblSelectedMedium.caption() == "Biological") {
        frameTime.setVisible(false);
        cmdOK.setEnabled(true);
    }
}

void frmActivity::closeTypePagesForNewActivity()
{
    setShown({&frameActivityType, &lblActivityCategory, &lblActivityCategoryLabel,
              &lblActivityIdSelected, &lstActivityCategory, &lblMediumLabel, &lblSelectedMedium,
              &lstMedium},
             false);
    txtNewActivity.setText("");
}

void frmActivity::mnuExit_Click()
{
    showVisitScreen(false);
}

// "<= Go Back" (fullReset) and "Exit": back to the visit step, keeping everything typed here.
void frmActivity::showVisitScreen(bool fullReset)
{
    // The screen is hidden before the flag is worked out and the route taken. activityVisitKnown
    // needs an organization ID and a station, plus either a KAV format or both a trip and a visit.
    // For example, a station "S1" with trip "T" and an empty visit gives false outside KAV and
    // true under KAV.
    hide();
    // A KAV visit is its station: the file has no trip or visit number.
    program.document().activityVisitKnown =
        !program.work().organization.id().empty() && !lblStationID.caption().empty() &&
        (work::kavChosen(program.work().format) ||
         (!lblTripId.caption().empty() && !lblVisit.caption().empty()));
    // The route receives fullReset unchanged and reads the document whose flag was just set.
    routes::backFromActivity(program, fullReset);
}

// Requires both an ID and a category. A category that isHabitat accepts needs no medium; any other
// needs a selected medium. For example, a non-habitat category with an empty medium gives false.
bool frmActivity::activityDescribed() const
{
    const std::string& category = lblActivityCategory.caption();
    if (txtNewActivity.text().empty() || category.empty())
        return false;
    return isHabitat(category) || !lblSelectedMedium.caption().empty();
}

void frmActivity::allowContinue(bool on)
{
    // Turning on still depends on activityDescribed, while turning off always disables.
    cmdActDateTimeNext.setEnabled(on && activityDescribed());
}

work::Activity frmActivity::activityValues() const
{
    // Every field is read from the controls at call time. The start and stop parts come from the
    // summary labels, not the hour and minute boxes. A check box counts as true only at value 1,
    // and parents takes every item in the list, while parent is the box's text.
    return {
        .id = txtNewActivity.text(),
        .replicate = txtReplicate.text(),
        .sample = optSample.value(),
        .field = optField.value(),
        .category = lblActivityCategory.caption(),
        .medium = lblSelectedMedium.caption(),
        .mediumShown = lblMediumDisplay.caption(),
        .comment = txtFieldActivityComment.text(),
        .start = {lblActStartDate.caption(), lblActStartTime.caption(),
                  lblActStartTimeZone.caption()},
        .stop = {lblActStopDate.caption(), lblActStopTime.caption(), lblActStopTimeZone.caption()},
        .parent = txtParentID.text(),
        .parents = lstParentID.items(),
        .individual = chkIndividual.value() == 1,
        .taxonAbundance = chkTaxonAbundance.value() == 1,
        .tissue = chkTissue.value() == 1,
        .community = lblCommunity.caption(),
        .subjectTaxon = cmbSubjectTaxon.text(),
        .speciesNumber = txtSpeciesNumber.text(),
        .bioPart = lblBioPart.caption()};
}

void frmActivity::closeCalendar()
{
    frameCalendar.setVisible(false);
}

void frmActivity::openForExistingFile()
{
    // Unlike clearActivityTimes, which empties only the times and zones, this also empties both
    // date captions and clears both type options.
    frameCalendar.setVisible(false);
    frameDateTimeOptions.setVisible(false);
    optField.setValue(false);
    optSample.setValue(false);
    for (ui::Label* l : {&lblActStartDate, &lblActStartTime, &lblActStartTimeZone, &lblActStopDate,
                         &lblActStopTime, &lblActStopTimeZone})
        l->setCaption("");
}

}  // namespace rl
