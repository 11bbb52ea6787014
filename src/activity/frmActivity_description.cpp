// The "Activity Description" page: ID, type, category and medium.
#include "activity/ActivityLists.h"
#include "activity/frmActivity.h"
#include "common/Visibility.h"

namespace rl {

using namespace activity;

namespace {

// Replaces the list contents with the items, in order.
void fill(ui::ListBox& list, const std::vector<std::string>& items)
{
    list.clear();
    for (const auto& i : items)
        list.addItem(i);
}

}  // namespace

// Runs on every edit of the ID box. It stores the typed ID in the document, then restores the
// type, category and medium of the previous activity from the document's type marks.
void frmActivity::txtNewActivity_Change()
{
    // Whatever the steps below enable, "Continue =>" is offered only for a described activity.
    struct Recheck {
        frmActivity& f;
        // The destructor runs on every return path, including the early return of the field
        // branch, so this check sees the state left by whichever branch ran.
        ~Recheck()
        {
            if (f.cmdActDateTimeNext.enabled())
                f.allowContinue(true);
        }
    } recheck{*this};

    setBusy(false);
    const std::string id = txtNewActivity.text();
    program.document().typedActivity = id;
    if (!id.empty()) {
        setShown({&frameActivityType, &frameActivityComments});
        lblNewActivity.setCaption(id);
    } else {
        cmdActDateTimeNext.setEnabled(false);
        cmdOK.setEnabled(false);
    }
    // With the ID, medium, category and start date all present, the date/time Next is enabled and
    // OK is disabled.
    if (!id.empty() && !lblSelectedMedium.caption().empty() &&
        !lblActivityCategory.caption().empty() && !lblStartDate.caption().empty()) {
        cmdActDateTimeNext.setEnabled(true);
        frameDateTimeOptions.setVisible(true);
        optStartDate.setValue(false);
        cmdOK.setEnabled(false);
    }

    // Bring back the type of the previous activity. Result entry discarded on the way here
    // (a fish survey's groups, a stand-alone visit) forgot its marks of the type; the option
    // still chosen here stands for them, or a click on it would offer nothing.
    const work::TypeMarks& marks = program.document().typeMarks;
    // When neither mark is set, the checked option buttons stand in for the marks. For example,
    // marks {field false, sample false} with optSample checked give sampleMark true, so the sample
    // branch restores that type.
    const bool marked = marks.field || marks.sample;
    const bool fieldMark = marked ? marks.field : optField.value();
    const bool sampleMark = marked ? marks.sample : optSample.value();
    const bool sampleSide = optSample.value() || sampleMark;
    const bool fieldSide = optField.value() || fieldMark;
    // The field path is taken only when nothing points to the sample type. The habitat flag, set
    // by cmdOK_Click, decides whether the medium list is hidden or shown.
    if (!sampleSide && fieldSide) {
        const bool habitat = program.document().habitatResultType;
        if (!id.empty() && habitat && fieldMark) {
            optField.setValue(true);
            optSample.setValue(false);
            setShown({&frameActivityType, &frameActivityComments, &lstActivityCategory,
                      &lblActivityCategoryLabel, &lblActivityCategory});
            cmdOK.setEnabled(false);
            setShown({&lstMedium, &lblSelectedMedium}, false);
            cmdActDateTimeNext.setEnabled(true);
            frameDateTimeOptions.setVisible(true);
        }
        if (!id.empty()) {
            // The display labels survive here because optField_Click and optSample_Click clear
            // them, while category and medium clicks fill them.
            lblActivityCategory.setCaption(lblActivityCategoryDisplay.caption());
            lblSelectedMedium.setCaption(lblMediumDisplay.caption());
        }
        if (!id.empty() && !program.document().habitatResultType && fieldMark) {
            optSample.setValue(false);
            optField.setValue(true);
            setShown({&frameActivityType, &frameActivityComments, &lstActivityCategory,
                      &lblActivityCategoryLabel, &lblActivityCategory, &lstMedium,
                      &lblSelectedMedium});
            cmdOK.setEnabled(false);
            cmdActDateTimeNext.setEnabled(true);
            frameDateTimeOptions.setVisible(true);
        }
        // Returning here means the biological medium checks below run only on the sample path.
        return;
    }

    if (!id.empty() && sampleMark) {
        optSample.setValue(true);
        optField.setValue(false);
        setShown({&frameActivityType, &frameActivityComments, &lstActivityCategory, &lstMedium,
                  &lblActivityCategoryLabel, &lblActivityCategory, &lblMediumLabel,
                  &lblSelectedMedium});
        cmdOK.setEnabled(false);
        frameDateTimeOptions.setVisible(true);
        cmdActDateTimeNext.setEnabled(true);
    }
    if (!id.empty()) {
        lblActivityCategory.setCaption(lblActivityCategoryDisplay.caption());
        lblSelectedMedium.setCaption(lblMediumDisplay.caption());
    }
    // With the biological medium, the date/time Next stays off and OK leads to the biological
    // page. When a start date exists, the category and medium lists are shown as well.
    if (lblSelectedMedium.caption() == kBiological && lblActStartDate.caption().empty()) {
        cmdActDateTimeNext.setEnabled(false);
        frameDateTimeOptions.setVisible(false);
        cmdOK.setEnabled(true);
    }
    if (lblSelectedMedium.caption() == kBiological && !lblActStartDate.caption().empty()) {
        cmdActDateTimeNext.setEnabled(false);
        frameDateTimeOptions.setVisible(false);
        setShown({&frameActivityComments, &lstActivityCategory, &lstMedium,
                  &lblActivityCategoryLabel, &lblActivityCategory, &lblMediumLabel,
                  &lblSelectedMedium});
        cmdOK.setEnabled(true);
    }
}

// The first activity of a file starts without the dates, times and biological details
// that a previous file may have left.
void frmActivity::resetForFirstActivity(bool fieldType)
{
    // The medium and category captions are cleared here only for the sample type. The parent ID,
    // replicate and biological frames and their entries are cleared only for the field type.
    if (!fieldType) {
        lblMediumDisplay.setCaption("");
        lblSelectedMedium.setCaption("");
        lblActivityCategory.setCaption("");
    }
    cmdOK.setEnabled(false);
    if (fieldType)
        cmdActDateTimeNext.setEnabled(false);
    setShown({&frameCalendar, &frameDateTimeOptions, &frameTime, &frameActStopDate}, false);
    if (fieldType)
        setShown({&frameBiological, &frameParentID, &frameReplicate}, false);
    for (ui::OptionButton* o : {&optStartDate, &optStartTime, &optStopDate, &optStopTime})
        o->setValue(false);
    clearIntents();
    lblSubjectTaxonView.setCaption("");
    lblBioPart.setCaption("");
    lblCommunity.setCaption("");
    txtSpeciesNumber.setText("");
    if (fieldType) {
        lstParentID.clear();
        txtParentID.setText("");
        txtReplicate.setText("");
    }
    for (ui::Label* l : {&lblMediumDisplay, &lblActivityCategoryDisplay, &lblIntentDisplay,
                         &lblCommunityView, &lblSpeciesNumberView, &lblBioPartView})
        l->setCaption("");
    cmdViewBiological.setEnabled(false);
}

// Returns unless the option is now checked, so unchecking it does nothing. The recorded marks let
// txtNewActivity_Change restore this type later. The reset runs unless the more-data answer is
// Yes.
void frmActivity::optField_Click()
{
    if (!optField.value())
        return;
    optSample.setValue(false);
    program.document().typeMarks = {.field = true, .sample = false};
    cmdActDateTimeNext.setEnabled(false);
    lstActivityCategory.setVisible(true);

    lblActivityCategory.setCaption("");
    lblMediumDisplay.setCaption("");
    lblSelectedMedium.setCaption("");
    // The medium list stays hidden until a category is picked; lstActivityCategory_Click shows it
    // for every category except routine habitat and replicate habitat.
    setShown({&lblMediumLabel, &lstMedium}, false);
    fill(lstMedium, fieldMedia());
    cmdOK.setEnabled(false);
    lblSelectedMedium.setVisible(false);

    lblActivityType.setCaption(kFieldType);

    lblActivityCategoryDisplay.setCaption("");
    setShown({&lblActivityCategoryLabel, &lblActivityCategory});
    fill(lstActivityCategory, fieldCategories());

    if (program.document().answers.moreData != work::Answer::Yes)
        resetForFirstActivity(true);
}

// Works the same way as optField_Click, with the sample media and categories.
void frmActivity::optSample_Click()
{
    if (!optSample.value())
        return;
    optField.setValue(false);
    program.document().typeMarks = {.field = false, .sample = true};
    lstActivityCategory.setVisible(true);
    setShown({&lblMediumLabel, &lblSelectedMedium}, false);

    for (ui::Label* l :
         {&lblActivityCategory, &lblActivityCategoryDisplay, &lblMediumDisplay, &lblSelectedMedium})
        l->setCaption("");
    lstMedium.setVisible(false);
    fill(lstMedium, sampleMedia());
    cmdOK.setEnabled(false);

    lblActivityType.setCaption(kSampleType);

    setShown({&lblActivityCategoryLabel, &lblActivityCategory});
    cmdActDateTimeNext.setEnabled(false);
    fill(lstActivityCategory, sampleCategories());

    if (program.document().answers.moreData != work::Answer::Yes)
        resetForFirstActivity(false);
}

// A category pick unchecks the date/time options. OK is enabled only when both a category and a
// medium are set. Then one branch is chosen per category.
void frmActivity::lstActivityCategory_Click()
{
    cmdOK.setEnabled(false);
    const std::string category = lstActivityCategory.text();
    lblActivityCategory.setCaption(category);
    lblActivityCategoryDisplay.setCaption(category);
    if (!category.empty()) {
        for (ui::OptionButton* o : {&optStartDate, &optStartTime, &optStopDate, &optStopTime})
            o->setValue(false);
        setShown({&frameDateTimeOptions, &frameCalendar}, false);
    }
    const std::string& medium = lblSelectedMedium.caption();
    if (!category.empty() && !medium.empty()) {
        cmdOK.setEnabled(true);
        cmdOK.setVisible(true);
    } else {
        cmdOK.setEnabled(false);
    }
    if (!category.empty() && !medium.empty() && !lblActStartDate.caption().empty())
        frameDateTimeOptions.setVisible(true);
    // Routine and replicate measurements, and a portable logger without a medium, turn the
    // date/time Next off.
    if (category == kRoutineMsr || category == kReplicateMsr ||
        (category == kPortableLogger && medium.empty()))
        cmdActDateTimeNext.setEnabled(false);

    // Routine habitat needs no medium, so OK is enabled at once. Replicate habitat opens replicate
    // entry and OK waits. A replicate that already has a medium also opens replicate entry. A
    // replicate without a medium shows the medium list first.
    if (category == kRoutineHabitat) {
        setShown({&lblMediumLabel, &lstMedium, &lblSelectedMedium}, false);
        lblSelectedMedium.setCaption("");
        lblMediumDisplay.setCaption("");
        setShown({&frameParentID, &frameReplicate}, false);
        txtReplicate.setText("");
        cmdOK.setEnabled(true);
    } else if (category == kReplicateHabitat) {
        frameReplicate.setVisible(true);
        setShown({&lblMediumLabel, &lstMedium, &lblSelectedMedium}, false);
        lblSelectedMedium.setCaption("");
        lblMediumDisplay.setCaption("");
        cmdOK.setEnabled(false);
        frameDateTimeOptions.setVisible(false);
        txtReplicate.setText("");
        txtReplicate.setFocus();
    } else if (category == kReplicateMsr && txtReplicate.text().empty()) {
        setShown({&lblMediumLabel, &lstMedium, &lblSelectedMedium});
        cmdOK.setEnabled(false);
    } else if (isReplicate(category) && !lblSelectedMedium.caption().empty()) {
        frameReplicate.setVisible(true);
        frameParentID.setVisible(false);
        cmdOK.setEnabled(false);
        setShown({&frameCalendar, &frameDateTimeOptions}, false);
        txtReplicate.setText("");
        txtReplicate.setFocus();
    } else if (isReplicate(category)) {
        setShown({&frameReplicate, &frameParentID}, false);
        txtReplicate.setText("");
        setShown({&lblMediumLabel, &lstMedium, &lblSelectedMedium});
    } else {
        setShown({&frameReplicate, &frameParentID}, false);
        txtReplicate.setText("");
        setShown({&lstMedium, &lblSelectedMedium, &lblMediumLabel});
    }
}

// Picking a medium turns the date/time Next off. OK is enabled only when a category is also set.
void frmActivity::lstMedium_Click()
{
    cmdActDateTimeNext.setEnabled(false);
    cmdOK.setVisible(true);
    const std::string medium = lstMedium.text();
    lblSelectedMedium.setCaption(medium);
    lblMediumDisplay.setCaption(medium);
    const std::string category = lblActivityCategory.caption();
    cmdOK.setEnabled(!category.empty() && !medium.empty());
    // The biological medium hides the date and time frames, because OK opens the biological page
    // before any date is picked.
    if (medium == kBiological) {
        setShown({&frameTime, &frameActStopDate}, false);
        cmdActDateTimeNext.setEnabled(false);
        setShown({&frameCalendar, &frameDateTimeOptions}, false);
    } else {
        cmdViewBiological.setEnabled(false);
    }
    // Moving to a non-biological medium after a start date drops the earlier biological details
    // and allows continuing.
    if (!lblActStartDate.caption().empty() && medium != kBiological) {
        allowContinue(true);
        clearIntents();
        lblCommunity.setCaption("");
        lblBioPart.setCaption("");
        cmbSubjectTaxon.setText("");
        txtSpeciesNumber.setText("");
    }
    // Replicate categories need a replicate number, so OK stays off and focus moves to the
    // replicate box.
    if (isReplicate(category)) {
        frameReplicate.setVisible(true);
        cmdOK.setEnabled(false);
        setShown({&frameCalendar, &frameDateTimeOptions}, false);
        txtReplicate.setText("");
        txtReplicate.setFocus();
    } else {
        frameReplicate.setVisible(false);
        txtReplicate.setText("");
    }
}

// OK has four branches. Created-from-sample goes to parent ID entry. Biological media, other than
// composite with parents, go to the biological page. Other non-composite categories go to the date
// and time frames. Composite with parents goes to the parent list with its confirm and delete
// buttons.
void frmActivity::cmdOK_Click()
{
    // A comment typed before "Next =>" is kept; a new activity starts with an empty one.
    frameActivityComments.setVisible(true);
    for (ui::OptionButton* o : {&optStartDate, &optStartTime, &optStopDate, &optStopTime})
        o->setValue(false);
    if (lblActStopDate.caption().empty())
        optStopTime.setEnabled(false);
    m_pickingStopDate = false;

    const std::string category = lblActivityCategory.caption();
    const std::string medium = lblSelectedMedium.caption();
    // A habitat category marks the document for txtNewActivity_Change and drops any biological
    // details.
    if (isHabitat(category)) {
        program.document().habitatResultType = true;
        clearIntents();
        lblCommunity.setCaption("");
        lblBioPart.setCaption("");
        cmbSubjectTaxon.setText("");
        txtSpeciesNumber.setText("");
        cmdViewBiological.setEnabled(false);
    }

    cmdOK.setEnabled(false);
    // Without a start date the date/time Next stays off; with one, the start time, start date and
    // stop date options are enabled again.
    if (lblActStartDate.caption().empty()) {
        cmdActDateTimeNext.setEnabled(false);
    } else {
        allowContinue(true);
        frameCalendar.setVisible(false);
        frameDateTimeOptions.setVisible(true);
        setAllEnabled({&optStartDate, &optStartTime, &optStopDate});
    }
    // The stop time can be entered only after a start time exists.
    if (!lblActStartTime.caption().empty())
        optStopTime.setEnabled(true);

    if (category == kCreatedFromSample) {
        frameParentID.setVisible(true);
        cmdParentIDConfirm.setVisible(true);
        cmdParentIdDelete.setVisible(false);
        cmdParentIDContinue.setEnabled(true);
        cmdOK.setEnabled(true);
        frameActivityType.setVisible(false);
        txtParentID.setFocus();
        setShown({&frameActivityComments, &frameTime, &frameActStopDate, &frameCalendar,
                  &frameDateTimeOptions},
                 false);
        clearIntents();
        lblCommunity.setCaption("");
        lblBioPart.setCaption("");
        cmbSubjectTaxon.setText("");
        txtSpeciesNumber.setText("");
    } else if (medium == kBiological && category != kCompositeWithParents) {
        openBiologicalPage();
    } else if (category != kCompositeWithParents) {
        cmdBack.setEnabled(true);
        setShown({&frameBiological, &frameParentID}, false);
        txtParentID.setText("");
        setShown({&frameTime, &frameActStopDate}, false);
        frameCalendar.setCaption("Select Activity Start Date");
        lblClearStopDate.setVisible(false);
        cmdClearStopDate.setDefault(false);
        cmdViewBiological.setEnabled(false);
        setShown({&frameCalendar, &frameDateTimeOptions}, false);
        // Continuing is allowed exactly when a start date is already set.
        allowContinue(!lblActStartDate.caption().empty());
        cmbSubjectTaxon.clear();
        clearIntents();
        lblCommunity.setCaption("");
        lblBioPart.setCaption("");
        txtSpeciesNumber.setText("");
        cmdNext.setEnabled(false);
        if (lblActStopDate.caption().empty())
            optStopTime.setValue(false);
        // These frames were hidden just above and are shown again here. The start date option is
        // preselected when no start date has been chosen yet.
        setShown({&frameCalendar, &frameDateTimeOptions});
        if (lblActStartDate.caption().empty())
            optStartDate.setValue(true);
    } else {
        frameParentID.setVisible(true);
        lstParentID.setVisible(true);
        lstParentID.clear();
        setShown({&cmdParentIDConfirm, &cmdParentIdDelete});
        setShown({&frameActivityType, &frameActivityComments, &frameTime, &frameActStopDate,
                  &frameCalendar, &frameDateTimeOptions},
                 false);
    }
}

}  // namespace rl
