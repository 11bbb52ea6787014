// The three detail frames: electroshock, net or trap, and trawl.
#include <initializer_list>

#include "common/TypedValues.h"
#include "context/Program.h"
#include "sample/frmBiological.h"

namespace rl {

namespace {

const char* const kElectroshock = "Electroshock";
const char* const kTrawl = "Net/Horizontal Tow";

bool isNetOrTrap(const std::string& gearType)
{
    return gearType == "Net/Non-Tow" || gearType == "Net/Vertical Tow" ||
           gearType == "Trap/Substrate";
}

}  // namespace

bool frmBiological::hasDetails(const std::string& gearType)
{
    return gearType == kTrawl || gearType == kElectroshock || isNetOrTrap(gearType);
}

void frmBiological::showDetailsFor(const std::string& gearType)
{
    if (gearType == kTrawl) {
        frameTrawl.setVisible(true);
        frameElectroShock.setVisible(false);
        frameNetOther.setVisible(false);
        for (ui::ListBox* list : {&lstTrawlStart, &lstTrawlStop}) {
            list->clear();
            for (const char* row :
                 {"*POINT OF RECORD", "SAMPLING", "BOUNDARY", "WELL HEAD", "END OF PIPE",
                  "GRID ORIGIN", "TRANSECT ORIGIN", "TRANS SAMPLING"})
                list->addItem(row);
        }
    }
    if (isNetOrTrap(gearType)) {
        frameTrawl.setVisible(false);
        frameElectroShock.setVisible(false);
        frameNetOther.setVisible(true);
        txtSamplingDuration.setFocus();
    }
    if (gearType == kElectroshock) {
        frameTrawl.setVisible(false);
        frameNetOther.setVisible(false);
        frameElectroShock.setVisible(true);
        txtVoltage.setFocus();
    }
}

void frmBiological::orientation_Click(ui::CheckBox& box)
{
    if (box.value() != 1)
        return;
    for (ui::CheckBox* other : {&chkCrossCurrent, &chkIntoCurrent, &chkDownCurrent})
        if (other != &box)
            other->setValue(0);
    lblCurrentOrientation.setCaption(box.caption());
}

void frmBiological::selectDefaultUnits()
{
    for (ui::OptionButton* o :
         {&optPassLengthFeet, &optTotalEnergizedTimeMinutes, &optSamplingDurationMinutes,
          &optStartDepthFeet, &optStopDepthFeet, &optFishedDurationMinutes, &optFishedDistanceFeet,
          &optBoatSpeedMph})
        o->setValue(true);
}

void frmBiological::resetGearDetails()
{
    for (ui::TextBox* box : {&txtVoltage, &txtAmperage, &txtPassCount, &txtPassLength,
                             &txtPulseRate, &txtTotalEnergizedTime, &txtElectroshockComments})
        box->setText("");
    optPassLengthFeet.setValue(true);
    optTotalEnergizedTimeMinutes.setValue(true);
    lblTrawlStart.setCaption("");
    lblTrawlStop.setCaption("");
    for (ui::TextBox* box : {&txtTrawlStartALP, &txtTrawlStopALP, &txtStartDepth, &txtStopDepth,
                             &txtTrawlStartComments, &txtTrawlStopComments, &txtTrawlComments,
                             &txtFishedDuration, &txtFishedDistance, &txtBoatSpeed,
                             &txtTrawlRelativeCurrentDirection, &txtTrawlRelativeWindDirection})
        box->setText("");
    for (ui::OptionButton* o : {&optFishedDurationMinutes, &optFishedDistanceFeet, &optBoatSpeedMph,
                                &optStartDepthFeet, &optStopDepthFeet})
        o->setValue(true);
    for (ui::CheckBox* box : {&chkDownCurrent, &chkIntoCurrent, &chkCrossCurrent})
        box->setValue(0);
    for (ui::TextBox* box : {&txtSamplingDuration, &txtTrapNetCurrentDirection,
                             &txtTrapNetWindDirection, &txtTrapNetComments})
        box->setText("");
}

void frmBiological::takeGear(const std::string& procedure, const std::string& gear)
{
    const std::string key = procedure + "\t" + gear;
    if (key != m_detailsFor)
        resetGearDetails();
    m_detailsFor = key;
}

void frmBiological::clearUnitsShown()
{
    for (ui::Label* l : {&lblFishedDistanceUnits, &lblFishedDurationUnits,
                         &lblSamplingDurationUnits, &lblCurrentOrientation})
        l->setCaption("");
}

void frmBiological::wireDetails()
{
    using typed::InBatch;
    constexpr typed::Written asItStands{InBatch::AsItStands}, inQuotes{InBatch::InQuotes};
    constexpr typed::Written asItStandsKav{InBatch::AsItStands, true},
        inQuotesKav{InBatch::InQuotes, true};
    struct Limit {
        ui::TextBox* box;
        std::size_t length;
        typed::Written written;
    };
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
        int left = 120;
        for (ui::OptionButton* o : units) {
            const int width = 400 + static_cast<int>(o->caption().size()) * 110;
            o->move(left, 60, width, 300);
            left += width + 60;
        }
    }
    for (ui::Label* l : {&lblSamplingDurationUnits, &lblCurrentOrientation, &lblTrawlStart,
                         &lblTrawlStop, &lblFishedDurationUnits, &lblFishedDistanceUnits})
        l->setVisible(false);

    for (ui::CheckBox* box : {&chkCrossCurrent, &chkIntoCurrent, &chkDownCurrent})
        box->Click = [this, box] { orientation_Click(*box); };
    auto unit = [](ui::Label& field, const std::vector<UnitWord>& words) {
        for (const UnitWord& w : words)
            w.option->Click = [&field, text = w.word] { field.setCaption(text); };
    };
    unit(lblSamplingDurationUnits, m_samplingDurationWords);
    unit(lblFishedDurationUnits, m_fishedDurationWords);
    unit(lblFishedDistanceUnits, m_fishedDistanceWords);
    lstTrawlStart.Click = [this] { lblTrawlStart.setCaption(lstTrawlStart.text()); };
    lstTrawlStop.Click = [this] { lblTrawlStop.setCaption(lstTrawlStop.text()); };
}

// The reset between files empties the labels while it selects the default units, so a value
// entered in the next file takes its unit from the option it was entered with.
std::string frmBiological::unitsOf(const ui::TextBox& value, const ui::Label& label,
                                   const std::vector<UnitWord>& words)
{
    if (!label.caption().empty() || value.text().empty())
        return label.caption();
    return wordOf(words);
}

std::string frmBiological::wordOf(const std::vector<UnitWord>& words)
{
    for (const UnitWord& w : words)
        if (w.option->value())
            return w.word;
    return {};
}

work::Quantity frmBiological::quantityOf(const ui::TextBox& value,
                                         const std::vector<UnitWord>& words)
{
    return {value.text(), wordOf(words)};
}

std::string frmBiological::fishedDistanceUnits() const
{
    return unitsOf(txtFishedDistance, lblFishedDistanceUnits, m_fishedDistanceWords);
}

std::string frmBiological::fishedDurationUnits() const
{
    return unitsOf(txtFishedDuration, lblFishedDurationUnits, m_fishedDurationWords);
}

std::string frmBiological::samplingDurationUnits() const
{
    return unitsOf(txtSamplingDuration, lblSamplingDurationUnits, m_samplingDurationWords);
}

work::Gear frmBiological::gearValues() const
{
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
        .trawlStart = lblTrawlStart.caption(),
        .trawlStartPoint = txtTrawlStartALP.text(),
        .trawlStop = lblTrawlStop.caption(),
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
        .fishedDistanceWords = fishedDistanceUnits(),
        .fishedDurationWords = fishedDurationUnits(),
        .samplingDurationWords = samplingDurationUnits(),
        .currentOrientation = lblCurrentOrientation.caption(),
    };
}

}  // namespace rl
