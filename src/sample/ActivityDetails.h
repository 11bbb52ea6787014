#pragma once

#include "common/ContextLabels.h"
#include "ui/ui.h"
#include "work/Document.h"

namespace rl {

// The "Activity Details" frame at the top of the sample screens: the activity, trip, station,
// visit and start date of the document, drawn when the screen is shown. A screen takes it as a base so that
// its fields keep their names on the screen.
class ActivityDetails {
public:
    explicit ActivityDetails(ui::Form& form) : m_form(form) {}
    ActivityDetails(const ActivityDetails&) = delete;
    ActivityDetails& operator=(const ActivityDetails&) = delete;

    // Draws the activity's ID, trip, station, visit and start date as the document holds them.
    void drawActivityContext(const work::ActivityContext& context)
    {
        drawContext(context, {&lblTrip, &lblStation, &lblVisit, &lblActivityID, &lblDate});
    }

private:
    ui::Form& m_form;

public:
    ui::Frame frameActivityDetails{m_form, "frameActivityDetails", nullptr, "Activity Details"};
    ui::Label lblActivityIDCaption{m_form, "lblActivityIDCaption", &frameActivityDetails,
                                   "Activity ID:"};
    ui::Label lblActivityID{m_form, "lblActivityID", &frameActivityDetails};
    ui::Label lblTripCaption{m_form, "lblTripCaption", &frameActivityDetails, "  Trip:"};
    ui::Label lblTrip{m_form, "lblTrip", &frameActivityDetails};
    ui::Label lblStationCaption{m_form, "lblStationCaption", &frameActivityDetails, "Station:"};
    ui::Label lblStation{m_form, "lblStation", &frameActivityDetails};
    ui::Label lblVisitCaption{m_form, "lblVisitCaption", &frameActivityDetails, "Visit:"};
    ui::Label lblVisit{m_form, "lblVisit", &frameActivityDetails};
    ui::Label lblDateCaption{m_form, "lblDateCaption", &frameActivityDetails,
                             "Activity Start Date:"};
    ui::Label lblDate{m_form, "lblDate", &frameActivityDetails};
};

}  // namespace rl
