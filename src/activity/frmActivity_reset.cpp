#include "activity/frmActivity.h"

#include "common/Visibility.h"
#include "reset/ResetPass.h"

namespace rl {

bool frmActivity::resetsAt(const reset::Pass& pass)
{
    using reset::Step;
    switch (pass.step) {
        case Step::Activity:
            return true;
        default:
            return false;
    }
}

void frmActivity::resetForNextFile(const reset::Pass& pass)
{
    using reset::Step;
    namespace v = reset::v;
    switch (pass.step) {
        case Step::Activity:
            // The activity. Its frames close before the activity ID is emptied, and the activity
            // stops being a field activity; the ID's Change still finds the last medium and
            // start date, which are emptied after it.
            setShown({&frameActivityType, &frameActivityComments, &frameReplicate, &frameTime,
                      &frameActTimeDateDisplay},
                     false);
            frameActivityStopTime.setVisible(true);
            if (pass.in(v::notLogger))
                frameCalendar.setVisible(false);
            // A new file's calendar starts at today, not at the last file's activity date.
            calActivity.setValue(program.platform().clock().today());
            if (pass.in(v::QR))
                frameKav.setVisible(false);
            optField.setValue(false);
            optSample.setValue(false);
            if (pass.in(v::notLogger)) {
                for (ui::OptionButton* o :
                     {&optStartDate, &optStartTime, &optStopDate, &optStopTime})
                    o->setValue(false);
                setAllEnabled({&optStartTime, &optStopDate, &optStopTime}, false);
            }
            // The time boxes before the activity ID, whose Change disables the date step again.
            for (ui::TextBox* t : {&txtActStartHour, &txtActStartMinute, &txtActStopHour,
                                   &txtActStopMinute, &txtNewActivity})
                t->setText("");
            for (ui::Label* l : {&lblNewActivity, &lblActivityType, &lblActivityCategory,
                                 &lblActivityCategoryDisplay, &lblSelectedMedium, &lblMediumDisplay,
                                 &lblActStartDate, &lblActStartTime, &lblActStartTimeZone,
                                 &lblActStopDate, &lblActStopTime, &lblActStopTimeZone})
                l->setCaption("");
            setShown({&lblMediumLabel, &lstMedium, &lblSelectedMedium, &lblActivityCategoryLabel,
                      &lstActivityCategory, &lblActivityCategory, &lblActStartHourLabel,
                      &lblActStartMinuteLabel, &txtActStartHour, &txtActStartMinute,
                      &lblActStartTimeZoneLabel, &lstActStartTimeZone, &lblActStopHourLabel,
                      &lblActStopMinuteLabel, &txtActStopHour, &txtActStopMinute,
                      &lblStopTimeZoneLabel, &lstActStopTimeZone},
                     false);
            // After the category and medium, so that its Change enables nothing.
            for (ui::TextBox* t : {&txtReplicate, &txtFieldActivityComment, &txtParentID})
                t->setText("");
            setAllEnabled({&cmdParentIDConfirm, &cmdParentIDContinue, &cmdParentIdDelete}, false);
            lblIntentDisplay.setCaption("");
            // The intent boxes just before the subject-taxon list, which takes back the taxa their
            // Clicks add.
            for (ui::CheckBox* c : {&chkIndividual, &chkTaxonAbundance, &chkTissue})
                c->setValue(0);
            cmbSubjectTaxon.clear();
            for (ui::Label* l : {&lblCommunity, &lblCommunityView, &lblSubjectTaxonView})
                l->setCaption("");
            txtSpeciesNumber.setText("");
            for (ui::Label* l : {&lblSpeciesNumberView, &lblBioPart, &lblBioPartView})
                l->setCaption("");
            setShown({&lblCommunity, &lblSubjectTaxon, &cmbSubjectTaxon, &lblSpeciesNumber,
                      &txtSpeciesNumber, &lblBioPartLabel, &lblSelectedBiopartLabel, &lstBiopart,
                      &lblBioPart},
                     false);
            if (pass.in(v::notLogger)) {
                program.document().taxaFromActivity = false;
                for (ui::CheckBox* c : {&chkIndividual, &chkTaxonAbundance, &chkTissue})
                    c->setValue(0);
                lblCommunity.setCaption("");
                txtSpeciesNumber.setText("");
                lblBioPart.setCaption("");
            }
            txtReplicate.setText("");
            cmdOK.setDefault(false);
            if (pass.in(v::notLogger))
                cmdNext.setEnabled(false);
            // Every new file, in every format, starts without the last file's trip and visit.
            for (ui::Label* l :
                 {&lblTripId, &lblStationID, &lblStationName, &lblVisit, &lblTripStartDate,
                  &lblTripStopDate, &lblVisitStartDate, &lblVisitStopDate})
                l->setCaption("");
            break;
        default:
            break;
    }
}

}  // namespace rl
