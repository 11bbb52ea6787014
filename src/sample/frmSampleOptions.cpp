// The sample options screen as a whole: its start, menus, messages and the way back.
#include "sample/frmSampleOptions.h"

#include "common/HalvenQuery.h"
#include "common/HelpAndFileInfo.h"
#include "common/TypedValues.h"
#include "common/Visibility.h"
#include "navigation/ActivityRoutes.h"
#include "sample/Lookups.h"
#include "sample/ReferenceLists.h"

namespace rl {

// The constructor only builds and wires the screen. It shows no page: openAtTransport,
// openAtAdditionalInformation or showWithSampleInformation later decide which frame is visible.
frmSampleOptions::frmSampleOptions(Program& program)
    : Screen(program, "frmSampleOptions", "Sample Transportatation And Optional Information"),
      ActivityDetails(static_cast<ui::Form&>(*this))
{
    // All five frames start hidden, including the message frame. A newly built screen therefore
    // shows nothing but its menus, cmdGoBack and Image1 until an opening method runs.
    for (ui::Frame* f : {&frameSampleTransportOption, &frameSampleTransportID, &frameContainer,
                         &frameSampleSpecifications, &frameMessage})
        f->setVisible(false);
    // The data controls only feed the grids bound to them below, so they are never shown.
    for (ui::DataControl* d : {&AdodcSampleTransport, &AdodcPerson})
        d->setVisible(false);
    // Delete stays off until a collector in lstSelectedPersonnel is clicked. The transport
    // "Continue =>" is turned back on by cmdOptionBack_Click.
    cmdSampleTransport.setEnabled(false);
    cmdSampleTransportHALVENContinue.setEnabled(false);
    cmdDelete.setEnabled(false);
    cmdTransportBack.setToolTip("Return to Sample Transportation and Storage Options");
    cmdContainerBack.setToolTip("Return to Sample Transportation and Storage Options");
    cmdOptionBack.setToolTip("Go bacb to Sample Transport options");
    // The three numeric fields take at most 8 characters, so "12345.67" fits but "123456.78" does
    // not.
    for (ui::TextBox* t : {&txtContainerSize, &txtSampleVolume, &txtSampleWeight})
        t->setMaxLength(8);
    txtChemicalPreservation.setMaxLength(254);
    txtDuration.setMaxLength(3);
    txtDataFileNameLocation.setMaxLength(60);
    // Sorted, so collectors read alphabetically whatever order they were picked in.
    // cmdDelete_Click searches by text, not by position, so the sorting does not affect deletion.
    lstSelectedPersonnel.setSorted(true);

    MSHFlexSampleTransport.setColumns({"id_code", "name", "tsrsdp_org_id"}, 2);
    MSHFlexSampleTransport.bind(AdodcSampleTransport);
    // The column order here is what MSHFlexPerson_Click relies on: column 0 is read as the last
    // name and column 1 as the first name.
    MSHFlexPerson.setColumns({"last_name", "first_name", "tsmpersn_org_id", "active_indicatr_cd"},
                             2);
    MSHFlexPerson.bind(AdodcPerson);

    mnuFileInfo.Click = [&program] { showFileInfo(program); };
    mnuHelp.Click = [&program] { openHelp(program); };
    // Exit and "<= Go Back" leave the same way, through backToSample.
    mnuExit.Click = [this] { backToSample(); };
    cmdGoBack.Click = [this] { backToSample(); };
    // OK only hides the message; nothing typed or picked is cleared.
    cmdMessageOK.Click = [this] { frameMessage.setVisible(false); };

    // All three transport check boxes share one handler, which is passed the box that was clicked.
    for (ui::CheckBox* box :
         {&chkSampleTransportHALVEN, &chkSampleTransportReedlark, &chkSkipSampleTransport})
        box->Click = [this, box] { transportOption_Click(*box); };
    cmdSampleTransport.Click = [this] { cmdSampleTransport_Click(); };
    MSHFlexSampleTransport.Click = [this] { MSHFlexSampleTransport_Click(); };
    lstSampleTransportID.Click = [this] { lstSampleTransportID_Click(); };
    cmdTransportClear.Click = [this] { cmdTransportClear_Click(); };
    cmdTransportBack.Click = [this] { cmdTransportBack_Click(); };
    // Both the HALVEN "Continue =>" and the container page's "Continue =>" lead to
    // openSpecifications.
    cmdSampleTransportHALVENContinue.Click = [this] { openSpecifications(); };
    // Each container list copies its pick into the label beside it. sampleValues reads those
    // labels, not the lists.
    lstContainerTypeName.Click = [this] {
        containerField(lstContainerTypeName, lblContainerTypeName);
    };
    lstContainerColor.Click = [this] { containerField(lstContainerColor, lblContainerColor); };
    lstContainerSizeUnits.Click = [this] {
        containerField(lstContainerSizeUnits, lblContainerSizeUnits);
    };
    lstTemperaturePreservation.Click = [this] {
        containerField(lstTemperaturePreservation, lblTemperaturePreservation);
    };
    txtContainerSize.Change = [this] { txtContainerSize_Change(); };
    chkSampleTransportContinue.Click = [this] { openSpecifications(); };
    cmdContainerBack.Click = [this] { cmdContainerBack_Click(); };

    // The value box and its unit list share one label. That shared label lets valueChanged and
    // unitPicked hold cmdNext until both a value and a unit are present.
    auto pair = [this](ui::TextBox& value, ui::ListBox& list, ui::Label& unit) {
        value.Change = [this, &value, &unit] { valueChanged(value, unit); };
        list.Click = [this, &value, &list, &unit] { unitPicked(value, list, unit); };
    };
    pair(txtSampleVolume, lstVolumeUnits, lblVolumeUnits);
    pair(txtSampleWeight, lstWeightUnits, lblWeightUnits);
    pair(txtDuration, lstDurationUnits, lblDurationUnits);
    auto report = [this](const std::string& why) { showMessage(why); };
    // Every guarded box reports a refused entry through showMessage, so the reason appears in
    // frameMessage while the other fields keep their values.
    for (ui::TextBox* t :
         {&txtContainerSize, &txtChemicalPreservation, &txtSampleVolume, &txtDuration})
        typed::guard(*t, {typed::InBatch::AsItStands}, this->program.work(), report);
    typed::guard(txtSampleWeight, {typed::InBatch::AsItStands, true}, this->program.work(), report);
    typed::guard(txtDataFileNameLocation, {typed::InBatch::InQuotes}, this->program.work(), report);
    MSHFlexPerson.Click = [this] { MSHFlexPerson_Click(); };
    lstLastName.Click = [this] { lstLastName_Click(); };
    lstSelectedPersonnel.Click = [this] { lstSelectedPersonnel_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdNext.Click = [this] { cmdNext_Click(); };
    cmdOptionBack.Click = [this] { cmdOptionBack_Click(); };
}

void frmSampleOptions::Form_Activate()
{
    // Runs on every activation, so a context changed on another screen is redrawn when the person
    // comes back here.
    drawActivityContext(program.document().context);
}

void frmSampleOptions::Form_Load()
{
    setBusy(false);
    MSHFlexSampleTransport.setColWidth(0, 1300);
    MSHFlexSampleTransport.setColWidth(1, 2800);
    // Each list is cleared before it is filled, so a second Form_Load does not duplicate items.
    // "**None**" comes first in every list, and a pick of it becomes an empty unit caption.
    auto fill = [](ui::ListBox& list, std::initializer_list<const char*> items) {
        list.clear();
        for (const char* i : items)
            list.addItem(i);
    };
    fill(lstVolumeUnits, {"**None**", "ml", "l", "oz", "pt", "qt", "gal"});
    fill(lstWeightUnits, {"**None**", "mg", "g", "oz"});
    fill(
        lstContainerTypeName,
        {"**None**", "Aluminum Dish", "Aluminum Foil Wrap", "BOD Bottle", "Cubitaner",
         "Glass Bottle", "Glass Vial", "HDPE Bottle", "HDPE Vial", "Nalgene Bottle", "Nalgene Vial",
         "Plastic Bottle", "Plastic Bag", "Polyethelene Bottle", "Polyethelene Vial",
         "Polypropylene Bottle", "Polypropylene Vial", "Teflon Bottle", "Teflon Vial"});
    fill(lstContainerColor,
         {"**None**", "Amber", "Clear", "Green", "Black", "Translucent", "Opaque"});
    fill(lstContainerSizeUnits, {"**None**", "ml", "l", "oz", "pt", "qt", "gal"});
    fill(lstTemperaturePreservation, {"**None**", "On Ice", "Frozen/Dry Ice", "Refrigerated/Cooled",
                                      "Frozen/Refrigerated", "Freeze Dried"});
    fill(lstDurationUnits, {"**None**", "minutes", "hours", "days", "months"});
}

void frmSampleOptions::showMessage(const std::string& text)
{
    // Busy is cleared first, so a failure in the middle of a busy step does not leave the screen
    // marked busy behind the message.
    setBusy(false);
    lblMessage.setCaption(text);
    frameMessage.setVisible(true);
}

bool frmSampleOptions::readOrganizationList(const std::string& file,
                                            std::vector<std::string>& lines)
{
    // Returns what sample::readList returns. The reader lambda is given the file name and the
    // program, and read failures are routed to showMessage.
    return sample::readList([this, &file] { return sample::readOrganizationList(program, file); },
                            lines, [this](const std::string& m) { showMessage(m); });
}

bool frmSampleOptions::query(ui::DataControl& data, const char* sql,
                             std::vector<std::string> values)
{
    // runQuery yields a message only on failure. An engaged result is shown and makes this return
    // false; an empty result means success.
    if (const auto message = runQuery(program, data, sql, std::move(values))) {
        showMessage(*message);
        return false;
    }
    return true;
}

// "<= Go Back" and Exit: every page and value stays for the way forward again.
void frmSampleOptions::backToSample()
{
    // The screen is hidden before the route runs, so the screen routed to is not opened beside
    // this one.
    hide();
    routes::backFromSampleOptions(program);
}

void frmSampleOptions::openAtTransport()
{
    // Back from the sample screen, the person goes on from the page they left: the transport
    // question is not offered again beside it.
    if (!frameSampleSpecifications.visible() && !frameContainer.visible()) {
        // For example, a transport ID caption of "T1" reopens the transport list with "T1" in
        // place; an empty caption reopens the option check boxes.
        const bool chosen = !lblSampleTransportID.caption().empty();
        frameSampleTransportOption.setVisible(!chosen);
        frameSampleTransportID.setVisible(chosen);
    }
    show();
}

void frmSampleOptions::openAtAdditionalInformation()
{
    // Shown first, then every transport and container frame is hidden, so only the
    // additional-information page is visible whatever state the screen was left in.
    show();
    for (ui::Frame* f : {&frameContainer, &frameSampleTransportID, &frameSampleTransportOption})
        f->setVisible(false);
    frameSampleSpecifications.setVisible(true);
}

void frmSampleOptions::showWithSampleInformation()
{
    // The other frames keep whatever visibility they had.
    frameSampleSpecifications.setVisible(true);
    show();
}

void frmSampleOptions::closeSampleInformation()
{
    frameSampleSpecifications.setVisible(false);
}

void frmSampleOptions::closeContainerPages()
{
    // Only the container and option frames close. The transport ID frame and the
    // additional-information page keep their state.
    setShown({&frameContainer, &frameSampleTransportOption}, false);
}

work::Sample frmSampleOptions::sampleValues() const
{
    // Units and the transport ID come from labels, so a "**None**" pick arrives as an empty
    // string. The location comes from the document's visit, not from this screen.
    return {.volume = txtSampleVolume.text(),
            .volumeUnits = lblVolumeUnits.caption(),
            .weight = txtSampleWeight.text(),
            .weightUnits = lblWeightUnits.caption(),
            .temperaturePreservation = lblTemperaturePreservation.caption(),
            .chemicalPreservation = txtChemicalPreservation.text(),
            .containerSize = txtContainerSize.text(),
            .containerSizeUnits = lblContainerSizeUnits.caption(),
            .containerColor = lblContainerColor.caption(),
            .duration = txtDuration.text(),
            .durationUnits = lblDurationUnits.caption(),
            .location = program.document().visit.locationListed,
            .dataFile = txtDataFileNameLocation.text(),
            .transport = lblSampleTransportID.caption(),
            .person = lblSelectedPerson.caption(),
            .collectors = lstSelectedPersonnel.items(),
            .lastNameTyped = lstLastName.text()};
}

}  // namespace rl
