/*
 * Declares the gear-detail screen: one detail frame each for electroshock, net-or-trap and trawl
 * gear, a message frame, and buttons to go on or back. Most typed values are paired with a group
 * of unit options, and the lists at the end tie each option to the word the file writers carry.
 * The private helpers move values between these controls and work::Gear through quantityOf,
 * showQuantity, gearOnScreen and showGear. commit puts the screen's values into the document
 * before either button leaves. Members are built in declaration order, so each frame is built
 * before the controls that name it as parent.
 */
#pragma once

#include <string>
#include <vector>

#include "context/Screen.h"
#include "work/Sample.h"

namespace rl {

// The sampling effort of a trawl, an electroshocker, or a net or trap.
// Handlers: frmBiological.cpp (screen, way on and back), frmBiological_gear.cpp (the three
// detail frames).
class frmBiological : public Screen {
public:
    // Hides the three detail frames and the message frame, wires the menus, both buttons and the
    // message's OK, and then calls wireDetails. This body runs after every member below is built,
    // so the handlers and unit lists can use any control.
    explicit frmBiological(Program& program);

    // The ways the navigation opens this screen, each showing it (frmBiological_opening.cpp).
    enum class Page {
        // ---- the activity, its projects, sample and gear
        // The sample options committed with a gear type that has details.
        Gear,
    };
    // Opens this screen on `page`.
    void openFor(Page page);
    // Returns this screen to where the next file begins, one step of the reset at a time
    // (frmBiological_reset.cpp).
    void resetForNextFile(const reset::Pass& pass) override;
    // True when this screen takes part in the reset's step `pass` (made for it if need be).
    static bool resetsAt(const reset::Pass& pass);

    // The gear types that have details here ("Net/Horizontal Tow", "Electroshock", ...).
    static bool hasDetails(const std::string& gearType);

    // The constructor sends File Info and Help to the program's shared handlers.
    ui::Menu mnuFileInfo{*this, "mnuFileInfo", nullptr, "File Info"};
    ui::Menu mnuHelp{*this, "mnuHelp", nullptr, "Help"};
    ui::Label lblGearTypeCaption{*this, "lblGearTypeCaption", nullptr, "Selected Gear Type:"};
    // cmdContinue_Click empties this caption on the way on; the way back leaves it unchanged.
    ui::Label lblGearType{*this, "lblGearType"};

    // A refused entry; shown at the top, the values stay.
    ui::Frame frameMessage{*this, "frameMessage", nullptr, "Message"};
    // Its text is set by showMessage just before the frame is shown.
    ui::Label lblMessage{*this, "lblMessage", &frameMessage};
    // Its Click does nothing but hide frameMessage again, so pressing it changes no typed value or
    // option.
    ui::CommandButton cmdMessageOK{*this, "cmdMessageOK", &frameMessage, "OK"};

    // ---- electroshock
    ui::Frame frameElectroShock{*this, "frameElectroShock", nullptr, "Electroshock Details"};
    ui::Label lblVoltage{*this, "lblVoltage", &frameElectroShock, "Voltage:"};
    // Voltage has no unit group among these members, so it is carried as typed.
    ui::TextBox txtVoltage{*this, "txtVoltage", &frameElectroShock};
    // AC and DC have this frame as their parent, apart from the electroshock frame's other
    // controls.
    ui::Frame frameCurrentType{*this, "frameCurrentType", &frameElectroShock, "Current Type:"};
    ui::OptionButton optAC{*this, "optAC", &frameCurrentType, "AC"};
    ui::OptionButton optDC{*this, "optDC", &frameCurrentType, "DC"};
    ui::Label lblAmperage{*this, "lblAmperage", &frameElectroShock, "Amperage:"};
    // Amperage, like voltage, has no unit options beside it.
    ui::TextBox txtAmperage{*this, "txtAmperage", &frameElectroShock};
    ui::Label lblPassCount{*this, "lblPassCount", &frameElectroShock, "Pass Count:"};
    ui::TextBox txtPassCount{*this, "txtPassCount", &frameElectroShock};
    ui::Label lblPassLength{*this, "lblPassLength", &frameElectroShock, "Pass Length:"};
    ui::TextBox txtPassLength{*this, "txtPassLength", &frameElectroShock};
    // Has no caption and only holds the pass-length options, which m_passLengthWords maps to "ft"
    // and "m".
    ui::Frame framePassLengthUnits{*this, "framePassLengthUnits", &frameElectroShock};
    ui::OptionButton optPassLengthFeet{*this, "optPassLengthFeet", &framePassLengthUnits, "Feet"};
    ui::OptionButton optPassLengthMeters{*this, "optPassLengthMeters", &framePassLengthUnits,
                                         "Meters"};
    ui::Label lblPulseRate{*this, "lblPulseRate", &frameElectroShock, "Pulse Rate:"};
    ui::TextBox txtPulseRate{*this, "txtPulseRate", &frameElectroShock};
    ui::Label lblTotalEnergizedTime{*this, "lblTotalEnergizedTime", &frameElectroShock,
                                    "Total Energized Time:"};
    ui::TextBox txtTotalEnergizedTime{*this, "txtTotalEnergizedTime", &frameElectroShock};
    // Holds the energized-time options. Minutes leads m_energizedTimeWords, so a stored time with
    // no unit shows with Minutes set, even though Seconds is listed last here.
    ui::Frame frameTotalEnergizedTimeUnits{*this, "frameTotalEnergizedTimeUnits",
                                           &frameElectroShock};
    ui::OptionButton optTotalEnergizedTimeMinutes{*this, "optTotalEnergizedTimeMinutes",
                                                  &frameTotalEnergizedTimeUnits, "Minutes"};
    ui::OptionButton optTotalEnergizedTimeHours{*this, "optTotalEnergizedTimeHours",
                                                &frameTotalEnergizedTimeUnits, "Hours"};
    ui::OptionButton optTotalEnergizedTimeSeconds{*this, "optTotalEnergizedTimeSeconds",
                                                  &frameTotalEnergizedTimeUnits, "Seconds"};
    ui::Label lblElectroshockComments{*this, "lblElectroshockComments", &frameElectroShock,
                                      "Electroshock Comments:"};
    ui::TextBox txtElectroshockComments{*this, "txtElectroshockComments", &frameElectroShock};

    // ---- net (non-tow, vertical tow) or trap
    ui::Frame frameNetOther{*this, "frameNetOther", nullptr,
                            "Net/Non-Tow or Net/Vertical Tow or Trap/Substrate Details"};
    ui::Label lblSamplingDuration{*this, "lblSamplingDuration", &frameNetOther,
                                  "Sampling Duration:"};
    ui::TextBox txtSamplingDuration{*this, "txtSamplingDuration", &frameNetOther};
    // m_samplingDurationWords ties Minutes, Hours and Days in this frame to "minutes", "hours" and
    // "days".
    ui::Frame frameSamplingDurationUnits{*this, "frameSamplingDurationUnits", &frameNetOther};
    ui::OptionButton optSamplingDurationMinutes{*this, "optSamplingDurationMinutes",
                                                &frameSamplingDurationUnits, "Minutes"};
    ui::OptionButton optSamplingDurationHours{*this, "optSamplingDurationHours",
                                              &frameSamplingDurationUnits, "Hours"};
    ui::OptionButton optSamplingDurationDays{*this, "optSamplingDurationDays",
                                             &frameSamplingDurationUnits, "Days"};
    ui::Label lblOrientation{*this, "lblOrientation", &frameNetOther, "Orientation To Current:"};
    // The orientations are check boxes, not options in a unit frame, so no UnitWord list covers
    // them.
    ui::CheckBox chkCrossCurrent{*this, "chkCrossCurrent", &frameNetOther, "Cross Current"};
    ui::CheckBox chkIntoCurrent{*this, "chkIntoCurrent", &frameNetOther, "Into Current"};
    ui::CheckBox chkDownCurrent{*this, "chkDownCurrent", &frameNetOther, "Down Current"};
    ui::Label lblTrapNetCurrentDirection{*this, "lblTrapNetCurrentDirection", &frameNetOther,
                                         "Trap Net Relative Current Direction:"};
    ui::TextBox txtTrapNetCurrentDirection{*this, "txtTrapNetCurrentDirection", &frameNetOther};
    ui::Label lblTrapNetWindDirection{*this, "lblTrapNetWindDirection", &frameNetOther,
                                      "Trap Net Relative Wind Direction:"};
    ui::TextBox txtTrapNetWindDirection{*this, "txtTrapNetWindDirection", &frameNetOther};
    ui::Label lblTrapNetComments{*this, "lblTrapNetComments", &frameNetOther, "Trap Net Comments:"};
    ui::TextBox txtTrapNetComments{*this, "txtTrapNetComments", &frameNetOther};

    // ---- trawl or horizontal tow
    ui::Frame frameTrawl{*this, "frameTrawl", nullptr, "Trawl Net/Horizontal Tow Details"};
    ui::Label lblTrawlStartCaption{*this, "lblTrawlStartCaption", &frameTrawl, "Trawl Start:"};
    // The trawl start is chosen from a list, while its absolute location point is typed in the box
    // below.
    ui::ListBox lstTrawlStart{*this, "lstTrawlStart", &frameTrawl};
    ui::Label lblTrawlStartALP{*this, "lblTrawlStartALP", &frameTrawl, "Absolute Location Point:"};
    ui::TextBox txtTrawlStartALP{*this, "txtTrawlStartALP", &frameTrawl};
    ui::Label lblTrawlStopCaption{*this, "lblTrawlStopCaption", &frameTrawl, "Trawl Stop:"};
    ui::ListBox lstTrawlStop{*this, "lstTrawlStop", &frameTrawl};
    ui::Label lblTrawlStopALP{*this, "lblTrawlStopALP", &frameTrawl, "Absolute Location Point:"};
    ui::TextBox txtTrawlStopALP{*this, "txtTrawlStopALP", &frameTrawl};
    ui::Label lblStartDepth{*this, "lblStartDepth", &frameTrawl, "Trawl Start Depth To Bottom:"};
    ui::TextBox txtStartDepth{*this, "txtStartDepth", &frameTrawl};
    // Start and stop depth each have their own unit frame and their own word list, so the two
    // depths can carry different units.
    ui::Frame frameStartDepthUnits{*this, "frameStartDepthUnits", &frameTrawl};
    ui::OptionButton optStartDepthFeet{*this, "optStartDepthFeet", &frameStartDepthUnits, "Feet"};
    ui::OptionButton optStartDepthMeters{*this, "optStartDepthMeters", &frameStartDepthUnits,
                                         "Meters"};
    ui::Label lblStopDepth{*this, "lblStopDepth", &frameTrawl, "Trawl Stop Depth To Bottom:"};
    ui::TextBox txtStopDepth{*this, "txtStopDepth", &frameTrawl};
    ui::Frame frameStopDepthUnits{*this, "frameStopDepthUnits", &frameTrawl};
    ui::OptionButton optStopDepthFeet{*this, "optStopDepthFeet", &frameStopDepthUnits, "Feet"};
    ui::OptionButton optStopDepthMeters{*this, "optStopDepthMeters", &frameStopDepthUnits,
                                        "Meters"};
    ui::Label lblTrawlStartComments{*this, "lblTrawlStartComments", &frameTrawl,
                                    "Trawl Start Location Comments:"};
    ui::TextBox txtTrawlStartComments{*this, "txtTrawlStartComments", &frameTrawl};
    ui::Label lblTrawlStopComments{*this, "lblTrawlStopComments", &frameTrawl,
                                   "Trawl Stop Location Comments:"};
    ui::TextBox txtTrawlStopComments{*this, "txtTrawlStopComments", &frameTrawl};
    ui::Label lblFishedDuration{*this, "lblFishedDuration", &frameTrawl, "Fished Duration:"};
    ui::TextBox txtFishedDuration{*this, "txtFishedDuration", &frameTrawl};
    ui::Frame frameFishedDurationUnits{*this, "frameFishedDurationUnits", &frameTrawl};
    ui::OptionButton optFishedDurationMinutes{*this, "optFishedDurationMinutes",
                                              &frameFishedDurationUnits, "Minutes"};
    ui::OptionButton optFishedDurationHours{*this, "optFishedDurationHours",
                                            &frameFishedDurationUnits, "Hours"};
    ui::Label lblFishedDistance{*this, "lblFishedDistance", &frameTrawl, "Fished Distance:"};
    ui::TextBox txtFishedDistance{*this, "txtFishedDistance", &frameTrawl};
    // Fished distance has five units, the most of any group, and m_fishedDistanceWords maps
    // Nautical Miles to "nmi".
    ui::Frame frameFishedDistanceUnits{*this, "frameFishedDistanceUnits", &frameTrawl};
    ui::OptionButton optFishedDistanceFeet{*this, "optFishedDistanceFeet",
                                           &frameFishedDistanceUnits, "Feet"};
    ui::OptionButton optFishedDistanceMeters{*this, "optFishedDistanceMeters",
                                             &frameFishedDistanceUnits, "Meters"};
    ui::OptionButton optFishedDistanceMiles{*this, "optFishedDistanceMiles",
                                            &frameFishedDistanceUnits, "Miles"};
    ui::OptionButton optFishedDistanceKilometers{*this, "optFishedDistanceKilometers",
                                                 &frameFishedDistanceUnits, "Kilometers"};
    ui::OptionButton optFishedDistanceNauticalMiles{*this, "optFishedDistanceNauticalMiles",
                                                    &frameFishedDistanceUnits, "Nautical Miles"};
    ui::Label lblBoatSpeed{*this, "lblBoatSpeed", &frameTrawl, "Boat Speed:"};
    ui::TextBox txtBoatSpeed{*this, "txtBoatSpeed", &frameTrawl};
    // m_boatSpeedWords maps these options to "mph" and "knots", with Mph as the default.
    ui::Frame frameBoatSpeedUnits{*this, "frameBoatSpeedUnits", &frameTrawl};
    ui::OptionButton optBoatSpeedMph{*this, "optBoatSpeedMph", &frameBoatSpeedUnits, "Mph"};
    ui::OptionButton optBoatSpeedKnots{*this, "optBoatSpeedKnots", &frameBoatSpeedUnits, "Knots"};
    ui::Label lblTrawlRelativeCurrentDirection{*this, "lblTrawlRelativeCurrentDirection",
                                               &frameTrawl, "Trawl Relative Current Direction:"};
    ui::TextBox txtTrawlRelativeCurrentDirection{*this, "txtTrawlRelativeCurrentDirection",
                                                 &frameTrawl};
    ui::Label lblTrawlRelativeWindDirection{*this, "lblTrawlRelativeWindDirection", &frameTrawl,
                                            "Trawl Relative Wind Direction:"};
    ui::TextBox txtTrawlRelativeWindDirection{*this, "txtTrawlRelativeWindDirection", &frameTrawl};
    ui::Label lblTrawlComments{*this, "lblTrawlComments", &frameTrawl, "Trawl Comments:"};
    ui::TextBox txtTrawlComments{*this, "txtTrawlComments", &frameTrawl};

    // Commits the details, empties lblGearType, hides the screen and then hands over to
    // routes::afterGear.
    ui::CommandButton cmdContinue{*this, "cmdContinue", nullptr, "Continue =>"};
    // Commits, hides and then calls routes::backFromGear, so the document holds what was typed
    // before the navigation runs.
    ui::CommandButton cmdGoBack{*this, "cmdGoBack", nullptr, "<= Go Back"};
    ui::Image Image1{*this, "Image1"};

private:
    // Shows the detail frame of the gear type with the sample's details as the document holds
    // them, and focuses its first box (frmBiological_gear.cpp).
    void openForGear(const std::string& gearType);
    // screen
    void cmdContinue_Click();
    // Unlike the way on, this leaves lblGearType's caption as it was.
    void cmdGoBack_Click();
    // Sets lblMessage before showing frameMessage, so the frame never appears with the previous
    // text.
    void showMessage(const std::string& text);

    // detail frames
    void wireDetails();
    void orientation_Click(ui::CheckBox& box);
    // Pairs an option button with the word written for it. The pointer is not owned; it points at
    // a member of this same screen, so the lists stay valid as long as the screen does.
    struct UnitWord {
        ui::OptionButton* option;
        // A string literal, so it never outlives its storage.
        const char* word;
    };
    // The word of the unit option set among `words`; "" when none is.
    static std::string wordOf(const std::vector<UnitWord>& words);
    // A typed quantity with the word of its unit option set; no unit without a value.
    static work::Quantity quantityOf(const ui::TextBox& value, const std::vector<UnitWord>& words);
    // The quantity shown: its value typed and its unit's option set, the first without one.
    static void showQuantity(ui::TextBox& value, const std::vector<UnitWord>& words,
                             const work::Quantity& q);
    // The design's default unit of each unit set.
    void selectDefaultUnits();
    // The details as the pages hold them, and the document's shown on them.
    work::Gear gearOnScreen() const;
    // The reverse of gearOnScreen: with quantityOf and showQuantity, a value typed with a unit set
    // is shown again with that same option set.
    void showGear(const work::Gear& gear);
    // The person's details go into the document on the way on or back.
    void commit();

    // The words of the unit options as the file writers carry them, the design's default first.
    const std::vector<UnitWord> m_fishedDistanceWords{{&optFishedDistanceFeet, "ft"},
                                                      {&optFishedDistanceMeters, "m"},
                                                      {&optFishedDistanceMiles, "mi"},
                                                      {&optFishedDistanceKilometers, "km"},
                                                      {&optFishedDistanceNauticalMiles, "nmi"}};
    // For example, "45" typed with Hours set gives a quantity with unit "hours". An empty box
    // gives no unit, even if an option is set.
    const std::vector<UnitWord> m_fishedDurationWords{{&optFishedDurationMinutes, "minutes"},
                                                      {&optFishedDurationHours, "hours"}};
    // Days appear only in this list, so only the sampling duration can be stored in days.
    const std::vector<UnitWord> m_samplingDurationWords{{&optSamplingDurationMinutes, "minutes"},
                                                        {&optSamplingDurationHours, "hours"},
                                                        {&optSamplingDurationDays, "days"}};
    // Uses the same words as the depth lists but is a separate list, because each list points at
    // its own frame's options.
    const std::vector<UnitWord> m_passLengthWords{{&optPassLengthFeet, "ft"},
                                                  {&optPassLengthMeters, "m"}};
    // Seconds is last, so it is never the option chosen for a stored time that has no unit.
    const std::vector<UnitWord> m_energizedTimeWords{{&optTotalEnergizedTimeMinutes, "minutes"},
                                                     {&optTotalEnergizedTimeHours, "hours"},
                                                     {&optTotalEnergizedTimeSeconds, "seconds"}};
    // With start depth "12" and Meters set, the quantity carries "m". If stored without a unit, it
    // shows Feet, the first entry.
    const std::vector<UnitWord> m_startDepthWords{{&optStartDepthFeet, "ft"},
                                                  {&optStartDepthMeters, "m"}};
    // Kept apart from m_startDepthWords because its pointers name the stop-depth options.
    const std::vector<UnitWord> m_stopDepthWords{{&optStopDepthFeet, "ft"},
                                                 {&optStopDepthMeters, "m"}};
    // The design's default for boat speed is Mph, the first entry.
    const std::vector<UnitWord> m_boatSpeedWords{{&optBoatSpeedMph, "mph"},
                                                 {&optBoatSpeedKnots, "knots"}};
};

}  // namespace rl
