#pragma once

#include "context/Screen.h"

namespace rl {

class frmNewTrip : public Screen {
public:
    explicit frmNewTrip(Program& program);

    // Fields other screens write
    ui::Frame frameTripName{*this, "frameTripName"};
    ui::Label lblOrgID{*this, "lblOrgID", &frameTripName};
    ui::Label lblOrgName{*this, "lblOrgName", &frameTripName};
    ui::Label lblTripId{*this, "lblTripId", &frameTripName};
    ui::Frame frameProject{*this, "frameProject", nullptr, "Select Trip Project"};
    ui::Label lblTripProjectID{*this, "lblTripProjectID", &frameProject};
    ui::Frame frameDateTime{*this, "frameDateTime", nullptr, "Select New Trip Date/Time"};
    ui::Frame frameTime{*this, "frameTime", &frameDateTime, "New Trip Time"};
    ui::TextBox txtStartHour{*this, "txtStartHour", &frameTime};
    ui::TextBox txtStartMinute{*this, "txtStartMinute", &frameTime};
    ui::Label lblSelectedTimeZone{*this, "lblSelectedTimeZone", &frameTime};
    ui::Frame frameDateDisplay{*this, "frameDateDisplay"};
    ui::Label lblNewTripStartDate{*this, "lblNewTripStartDate", &frameDateDisplay};
    ui::Label lblNewTripStartTime{*this, "lblNewTripStartTime", &frameDateDisplay};
    ui::Label lblNewTripStartTimeZone{*this, "lblNewTripStartTimeZone", &frameDateDisplay};
    ui::Label lblNewTripStopDate{*this, "lblNewTripStopDate", &frameDateDisplay};
    ui::Label lblNewTripStopTime{*this, "lblNewTripStopTime", &frameDateDisplay};
    ui::Label lblNewTripStopTimeZone{*this, "lblNewTripStopTimeZone", &frameDateDisplay};
    ui::Frame frameTripDescription{*this, "frameTripDescription", nullptr,
                                   "Additional Trip Description"};
    ui::TextBox txtTripName{*this, "txtTripName", &frameTripDescription};
    ui::TextBox txtTripVehicle{*this, "txtTripVehicle", &frameTripDescription};
    ui::TextBox txtTripLeader{*this, "txtTripLeader", &frameTripDescription};
    ui::TextBox txtTripComments{*this, "txtTripComments", &frameTripDescription};
    ui::TextBox txtTripOrigin{*this, "txtTripOrigin", &frameTripDescription};
};

}  // namespace rl
