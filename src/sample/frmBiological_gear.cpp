// The three detail frames: electroshock, net or trap, and trawl.
#include <initializer_list>

#include "common/TypedValues.h"
#include "sample/frmBiological.h"

namespace rl {

namespace {

// Gear types are compared as exact strings, so a type only gets a frame if it matches one of these
// or the three in isNetOrTrap character for character.
const char* const kElectroshock = "Electroshock";
const char* const kTrawl = "Net/Horizontal Tow";

// These three gear types share frameNetOther; any other string, empty included, yields false.
bool isNetOrTrap(const std::string& gearType)
{
    return gearType == "Net/Non-Tow" || gearType == "Net/Vertical Tow" ||
           gearType == "Trap/Substrate";
}

}  // namespace

// True exactly for the five gear types that openForGear gives a frame to: the trawl, electroshock
// and three net-or-trap strings. For example, "Net/Vertical Tow" is true through isNetOrTrap, and
// "" is false.
bool frmBiological::hasDetails(const std::string& gearType)
{
    return gearType == kTrawl || gearType == kElectroshock || isNetOrTrap(gearType);
}

void frmBiological::openForGear(const std::string& gearType)
{
    show();
    lblGearType.setCaption(gearType);
    // Every frame's visibility is set on each call, so a frame left open by an earlier gear type
    // is hidden. Because the five strings differ, at most one frame ends up visible.
    const bool trawl = gearType == kTrawl;
    frameTrawl.setVisible(trawl);
    frameNetOther.setVisible(isNetOrTrap(gearType));
    frameElectroShock.setVisible(gearType == kElectroshock);
    if (trawl) {
        // Each list is cleared before it is filled, so reopening the trawl frame does not
        // duplicate rows. Both lists receive the same eight rows.
        for (ui::ListBox* list : {&lstTrawlStart, &lstTrawlStop}) {
            list->clear();
            for (const char* row :
                 {"*POINT OF RECORD", "SAMPLING", "BOUNDARY", "WELL HEAD", "END OF PIPE",
                  "GRID ORIGIN", "TRANSECT ORIGIN", "TRANS SAMPLING"})
                list->addItem(row);
        }
    }
    // This must run after the trawl lists are filled. showGear selects trawlStart and trawlStop by
    // matching list rows, and an empty list would leave both unselected.
    showGear(program.document().gear);
    // Focus goes to the first field of the net-or-trap or electroshock frame; the trawl frame gets
    // no explicit focus here.
    if (isNetOrTrap(gearType))
        txtSamplingDuration.setFocus();
    if (gearType == kElectroshock)
        txtVoltage.setFocus();
}

// Makes the three orientation boxes exclusive when one is checked. Only a check (value 1) clears
// the other two, so unchecking leaves all three free and none may be checked. Clearing the others
// sets them to 0, which returns at once if their Click runs.
void frmBiological::orientation_Click(ui::CheckBox& box)
{
    if (box.value() != 1)
        return;
    for (ui::CheckBox* other : {&chkCrossCurrent, &chkIntoCurrent, &chkDownCurrent})
        if (other != &box)
            other->setValue(0);
}

// Picks feet, minutes and mph for each unit group. The AC/DC pair is not touched, so no current
// type starts chosen.
void frmBiological::selectDefaultUnits()
{
    for (ui::OptionButton* o :
         {&optPassLengthFeet, &optTotalEnergizedTimeMinutes, &optSamplingDurationMinutes,
          &optStartDepthFeet, &optStopDepthFeet, &optFishedDurationMinutes, &optFishedDistanceFeet,
          &optBoatSpeedMph})
        o->setValue(true);
}

void frmBiological::wireDetails()
{
    using typed::InBatch;
    // The Kav variants differ only in passing true as the second argument of typed::Written.
    constexpr typed::Written asItStands{InBatch::AsItStands}, inQuotes{InBatch::InQuotes};
    constexpr typed::Written asItStandsKav{InBatch::AsItStands, true},
        inQuotesKav{InBatch::InQuotes, true};
    // Ties a text box to the length limit and the writing mode its guard uses.
    struct Limit {
        ui::TextBox* box;
        std::size_t length;
        typed::Written written;
    };
    // The two ALP boxes get a length of 0, which is passed to setMaxLength unchanged.
    for (const Limit& l :
         std::initializer_list<Limit>{{&txtVoltage, 7, asItStands},
                                      {&txtAmperage, 7, asItStands},
                                      {&txtPassCount, 1, asItStands},
                                      {&txtPassLength, 3, asItStands},
                                      {&txtPulseRate, 3, asItStands},
                                      {&txtTotalEnergizedTime, 2, asItStands},
                                      {&txtElectroshockComments, 254, inQuotes},
                                      {&txtSamplingDuration, 5, asItStandsKav},
                                      {&txtTrapNetCurrentDirection, 3, asItStands},
                                      {&txtTrapNetWindDirection, 3, asItStands},
                                      {&txtTrapNetComments, 254, inQuotesKav},
                                      {&txtTrawlStartALP, 0, asItStands},
                                      {&txtTrawlStopALP, 0, asItStands},
                                      {&txtStartDepth, 8, asItStands},
                                      {&txtStopDepth, 8, asItStands},
                                      {&txtTrawlStartComments, 254, inQuotes},
                                      {&txtTrawlStopComments, 254, inQuotes},
                                      {&txtFishedDuration, 5, asItStandsKav},
                                      {&txtFishedDistance, 6, asItStandsKav},
                                      {&txtBoatSpeed, 4, asItStands},
                                      {&txtTrawlRelativeCurrentDirection, 3, inQuotesKav},
                                      {&txtTrawlRelativeWindDirection, 3, inQuotesKav},
                                      {&txtTrawlComments, 254, inQuotes}}) {
        l.box->setMaxLength(l.length);
        // Each box's guard reports a refusal through showMessage with the reason text.
        typed::guard(*l.box, l.written, program.work(),
                     [this](const std::string& why) { showMessage(why); });
    }

    // Selected before the handlers are wired: no unit text until a unit is clicked.
    selectDefaultUnits();
    // Each unit set in one row, so that the trawl frame fits the screen.
    for (const auto& units : std::initializer_list<std::initializer_list<ui::OptionButton*>>{
             {&optAC, &optDC},
             {&optPassLengthFeet, &optPassLengthMeters},
             {&optTotalEnergizedTimeMinutes, &optTotalEnergizedTimeHours,
              &optTotalEnergizedTimeSeconds},
             {&optSamplingDurationMinutes, &optSamplingDurationHours, &optSamplingDurationDays},
             {&optStartDepthFeet, &optStartDepthMeters},
             {&optStopDepthFeet, &optStopDepthMeters},
             {&optFishedDurationMinutes, &optFishedDurationHours},
             {&optFishedDistanceFeet, &optFishedDistanceMeters, &optFishedDistanceMiles,
              &optFishedDistanceKilometers, &optFishedDistanceNauticalMiles},
             {&optBoatSpeedMph, &optBoatSpeedKnots}}) {
        // Lays each unit group out in one row from left 120, top 60 and height 300. Each button is
        // 400 plus 110 per caption character wide, with a gap of 60. For example, "Feet" is 840
        // wide, so "Meters" starts at 120+840+60=1020 and is 1060 wide.
        int left = 120;
        for (ui::OptionButton* o : units) {
            const int width = 400 + static_cast<int>(o->caption().size()) * 110;
            o->move(left, 60, width, 300);
            left += width + 60;
        }
    }
    // Capturing box lets one handler serve all three check boxes.
    for (ui::CheckBox* box : {&chkCrossCurrent, &chkIntoCurrent, &chkDownCurrent})
        box->Click = [this, box] { orientation_Click(*box); };
}

// Returns the word of the first option whose value is set, or an empty string when no option in
// the group is selected.
std::string frmBiological::wordOf(const std::vector<UnitWord>& words)
{
    for (const UnitWord& w : words)
        if (w.option->value())
            return w.word;
    return {};
}

// A blank box gives an empty Quantity, so no unit is recorded for it. Otherwise the text is kept
// with the selected unit word, which is empty if no option is selected.
work::Quantity frmBiological::quantityOf(const ui::TextBox& value,
                                         const std::vector<UnitWord>& words)
{
    if (value.text().empty())
        return {};
    return {value.text(), wordOf(words)};
}

// words must not be empty, because front() is read first. The first option is the fallback when
// q.unit is empty or matches no word. If two words were equal, the later option would win.
void frmBiological::showQuantity(ui::TextBox& value, const std::vector<UnitWord>& words,
                                 const work::Quantity& q)
{
    value.setText(q.value);
    ui::OptionButton* option = words.front().option;
    for (const UnitWord& w : words)
        if (q.unit == w.word)
            option = w.option;
    option->setValue(true);
}

work::Gear frmBiological::gearOnScreen() const
{
    // Empty when neither AC nor DC is selected, which showGear turns back into both cleared.
    std::string currentType;
    if (optAC.value())
        currentType = "AC";
    else if (optDC.value())
        currentType = "DC";
    return {
        .voltage = txtVoltage.text(),
        .currentType = currentType,
        .amperage = txtAmperage.text(),
        .passCount = txtPassCount.text(),
        .passLength = quantityOf(txtPassLength, m_passLengthWords),
        .pulseRate = txtPulseRate.text(),
        .totalEnergizedTime = quantityOf(txtTotalEnergizedTime, m_energizedTimeWords),
        .electroshockComments = txtElectroshockComments.text(),
        .samplingDuration = quantityOf(txtSamplingDuration, m_samplingDurationWords),
        .downCurrent = chkDownCurrent.value() == 1,
        .intoCurrent = chkIntoCurrent.value() == 1,
        .crossCurrent = chkCrossCurrent.value() == 1,
        .trapNetCurrentDirection = txtTrapNetCurrentDirection.text(),
        .trapNetWindDirection = txtTrapNetWindDirection.text(),
        .trapNetComments = txtTrapNetComments.text(),
        .trawlStart = lstTrawlStart.listIndex() >= 0 ? lstTrawlStart.text() : std::string(),
        .trawlStartPoint = txtTrawlStartALP.text(),
        .trawlStop = lstTrawlStop.listIndex() >= 0 ? lstTrawlStop.text() : std::string(),
        .trawlStopPoint = txtTrawlStopALP.text(),
        .startDepth = quantityOf(txtStartDepth, m_startDepthWords),
        .stopDepth = quantityOf(txtStopDepth, m_stopDepthWords),
        .trawlStartComments = txtTrawlStartComments.text(),
        .trawlStopComments = txtTrawlStopComments.text(),
        .fishedDuration = quantityOf(txtFishedDuration, m_fishedDurationWords),
        .fishedDistance = quantityOf(txtFishedDistance, m_fishedDistanceWords),
        .boatSpeed = quantityOf(txtBoatSpeed, m_boatSpeedWords),
        .trawlCurrentDirection = txtTrawlRelativeCurrentDirection.text(),
        .trawlWindDirection = txtTrawlRelativeWindDirection.text(),
        .trawlComments = txtTrawlComments.text(),
    };
}

// Reverses gearOnScreen: plain boxes take their text, unit boxes go through showQuantity, and the
// two trawl lists are selected by matching row text.
void frmBiological::showGear(const work::Gear& g)
{
    for (const auto& [box, text] : std::initializer_list<std::pair<ui::TextBox*, std::string>>{
             {&txtVoltage, g.voltage},
             {&txtAmperage, g.amperage},
             {&txtPassCount, g.passCount},
             {&txtPulseRate, g.pulseRate},
             {&txtElectroshockComments, g.electroshockComments},
             {&txtTrapNetCurrentDirection, g.trapNetCurrentDirection},
             {&txtTrapNetWindDirection, g.trapNetWindDirection},
             {&txtTrapNetComments, g.trapNetComments},
             {&txtTrawlStartALP, g.trawlStartPoint},
             {&txtTrawlStopALP, g.trawlStopPoint},
             {&txtTrawlStartComments, g.trawlStartComments},
             {&txtTrawlStopComments, g.trawlStopComments},
             {&txtTrawlRelativeCurrentDirection, g.trawlCurrentDirection},
             {&txtTrawlRelativeWindDirection, g.trawlWindDirection},
             {&txtTrawlComments, g.trawlComments}})
        box->setText(text);
    // Any value other than "AC" or "DC", empty included, leaves both options cleared.
    optAC.setValue(g.currentType == "AC");
    optDC.setValue(g.currentType == "DC");
    showQuantity(txtPassLength, m_passLengthWords, g.passLength);
    showQuantity(txtTotalEnergizedTime, m_energizedTimeWords, g.totalEnergizedTime);
    showQuantity(txtSamplingDuration, m_samplingDurationWords, g.samplingDuration);
    showQuantity(txtStartDepth, m_startDepthWords, g.startDepth);
    showQuantity(txtStopDepth, m_stopDepthWords, g.stopDepth);
    showQuantity(txtFishedDuration, m_fishedDurationWords, g.fishedDuration);
    showQuantity(txtFishedDistance, m_fishedDistanceWords, g.fishedDistance);
    showQuantity(txtBoatSpeed, m_boatSpeedWords, g.boatSpeed);
    // Booleans become 1 or 0, the same values gearOnScreen tests with == 1.
    chkDownCurrent.setValue(g.downCurrent ? 1 : 0);
    chkIntoCurrent.setValue(g.intoCurrent ? 1 : 0);
    chkCrossCurrent.setValue(g.crossCurrent ? 1 : 0);
    for (const auto& [list, pick] :
         {std::pair<ui::ListBox*, const std::string*>{&lstTrawlStart, &g.trawlStart},
          {&lstTrawlStop, &g.trawlStop}}) {
        // The index is reset first, so a stored value that matches no row leaves the list
        // unselected instead of keeping the previous pick. If rows repeat, the last match wins.
        list->setListIndex(-1);
        for (int i = 0; i < list->listCount(); ++i)
            if (list->list(i) == *pick)
                list->setListIndex(i);
    }
}

void frmBiological::commit()
{
    // Replaces the document's whole gear record with what the screen holds.
    program.document().gear = gearOnScreen();
}

}  // namespace rl
