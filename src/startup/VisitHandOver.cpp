/*
 * Clears frmStart's visit state before a trip's first visit, and formats trip dates and project
 * items. hideVisitFrames also empties frmSampleOptions' location caption. showStationLabels
 * disables the visit check until a station is picked. emptyVisitDates hides the date captions and
 * blanks every arrival and departure value.
 */
#include "startup/VisitHandOver.h"

#include <cstdio>

#include "base/Date.h"
#include "base/Text.h"
#include "context/AllScreens.h"
#include "context/Program.h"

namespace rl {

void hideVisitFrames(Program& program)
{
    auto& start = program.frmStart();
    for (ui::Frame* f : {&start.frameNoStations, &start.frameTime, &start.frameStopDate,
                         &start.frameVisit, &start.frameTimeDateDisplay, &start.frameLocation})
        f->setVisible(false);
    program.frmSampleOptions().lblLocation.setCaption("");
}

void showStationLabels(frmStart& start)
{
    start.lblStation.setVisible(true);
    start.lblStationIDSelect.setVisible(true);
    start.lblStationIdSelectName.setVisible(true);
    start.cmdVisitCheck.setEnabled(false);
}

void emptyVisitDates(frmStart& start)
{
    for (ui::Label* l :
         {&start.lblStartDateCaption, &start.lblStartTimeCaption, &start.lblStopDateCaption,
          &start.lblStopTimeCaption, &start.lblStopTimeZoneCaption})
        l->setVisible(false);
    // Value labels are blanked and hidden; the hour, minute and second labels below are only
    // blanked.
    for (ui::Label* l : {&start.lblStartDate, &start.lblStartTime, &start.lblStartTimeZone,
                         &start.lblStopDate, &start.lblStopTime, &start.lblStopTimeZone}) {
        l->setCaption("");
        l->setVisible(false);
    }
    for (ui::Label* l : {&start.lblStartHour, &start.lblStartMinute, &start.lblStopHour,
                         &start.lblStopMinute, &start.lblStopSecond})
        l->setCaption("");
    for (ui::TextBox* t :
         {&start.txtStopHour, &start.txtStopMinute, &start.txtStartHour, &start.txtStartMinute})
        t->setText("");
}

std::string tripStartDate(const std::string& databaseDate)
{
    const std::string text = base::trim(databaseDate);
    base::Date d;
    int consumed = 0;
    // "2024-04-15T08:30" is accepted because index 10 holds 'T'; "2024-04-15x" is not.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &d.year, &d.month, &d.day, &consumed) == 3 &&
        consumed == 10 && d.valid() && (text.size() == 10 || text[10] == ' ' || text[10] == 'T'))
        return d.mmddyyyy();
    const base::Date us = base::Date::parse(text);
    return us.valid() ? us.mmddyyyy() : databaseDate;
}

std::string projectListItem(const std::string& id, const std::string& name)
{
    // Trailing blanks of the ID are dropped before it is padded to 8.
    return base::padRight(base::rtrim(id), 8) + "\t\t" + name;
}

}  // namespace rl
