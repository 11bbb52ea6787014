// The analysis date, time and time zone of the laboratory screen.
#include "common/TimeEntry.h"
#include "common/Visibility.h"
#include "results/frmLabInfo.h"

namespace rl {

// Brings the analysis-date frames up in place of the results. The time frame shows only when
// lblDate already holds a date, so on a first visit only the calendar can be used.
void frmLabInfo::cmdDate_Click()
{
    frameAnalysisDate.setVisible(true);
    frameResults.setVisible(false);
    setShown({&frameCalendar, &frameDateTime});
    frameTime.setVisible(!lblDate.caption().empty());
}

void frmLabInfo::calActivity_Click()
{
    // Picking a date is what makes the time frame visible the first time.
    lblDate.setCaption(dateField(calActivity.value()));
    frameTime.setVisible(true);
}

void frmLabInfo::txtHour_Change()
{
    fillTimeZoneListWithoutNone(lstTimeZone);
    // cmdTimeNext_Click sets m_paddingHour while it pads the hour. That keeps this handler from
    // putting a minute the person already typed back to "00".
    if (!m_paddingHour)
        txtMinute.setText("00");
    applySaveRule();
}

void frmLabInfo::lstTimeZone_Click()
{
    const std::string code = timeZoneCode(lstTimeZone.text());
    lblTimeZone.setCaption(code);
    lblSelectedTimeZone.setCaption(code);
    applySaveRule();
}

void frmLabInfo::applySaveRule()
{
    // Next is enabled only when all three are filled. For example, hour "9" and minute "30" with
    // no time zone chosen leave it disabled.
    cmdTimeNext.setEnabled(!txtHour.text().empty() && !txtMinute.text().empty() &&
                           !lblTimeZone.caption().empty());
}

void frmLabInfo::cmdTimeNext_Click()
{
    if (txtHour.text().size() == 1) {
        m_paddingHour = true;
        txtHour.setText(padTimePart(txtHour.text()));
        m_paddingHour = false;
    }
    if (txtMinute.text().size() == 1)
        txtMinute.setText(padTimePart(txtMinute.text()));
    lblTime.setCaption(txtHour.text() + txtMinute.text());
    lblSelectedTimeZone.setCaption(lblTimeZone.caption());
}

void frmLabInfo::cmdTimeClear_Click()
{
    // The hour is cleared before the minute. Clearing the hour runs its Change handler, which sets
    // the minute to "00", and the next line then empties the minute.
    txtHour.setText("");
    txtMinute.setText("");
    for (ui::Label* l : {&lblTimeZone, &lblTime, &lblSelectedTimeZone})
        l->setCaption("");
    cmdTimeNext.setEnabled(false);
}

void frmLabInfo::cmdExit_Click()
{
    setShown({&frameCalendar, &frameTime, &frameDateTime}, false);
    frameResults.setVisible(true);
}

}  // namespace rl
