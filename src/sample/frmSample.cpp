// The sample screen as a whole: its start, menus, messages and the way back.
#include "sample/frmSample.h"

#include "base/Text.h"
#include "common/HelpAndFileInfo.h"
#include "common/TypedValues.h"
#include "common/Visibility.h"
#include "navigation/ActivityRoutes.h"

namespace rl {

frmSample::frmSample(Program& program)
    : Screen(program, "frmSample", "Sample Description and Depth Measurements"),
      ActivityDetails(static_cast<ui::Form&>(*this))
{
    // The screen starts with every detail frame, the gear lists and grids and the data controls
    // hidden, leaving the menus and the go-back button to open a page.
    for (ui::Frame* f : {&frameDepth, &frameActualDepth, &frameDepthRange, &frameDepthOptions,
                         &frameSampleCollection, &frameGearConfigurationError, &frameMessage})
        f->setVisible(false);
    for (ui::Label* l : {&lblFieldGear, &lblGearConfigurationList})
        l->setVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &MSHFlexGear, &MSHFlexGearConfiguration, &lstStandFieldGear,
             &lstStandGearConfiguration, &AdodcSampleCollection, &AdodcGear,
             &AdodcGearConfiguration})
        c->setVisible(false);
    // Both buttons start disabled.
    cmdDepthSave.setEnabled(false);
    cmdContinue.setEnabled(false);
    for (ui::TextBox* t : {&txtDepth, &txtUpperDepth, &txtLowerDepth})
        t->setMaxLength(5);
    txtDepthMeasuredFrom.setMaxLength(30);
    txtGearDeploymentComments.setMaxLength(254);

    // Each grid is given its column names and then bound to the data control whose query fills it.
    MSHFlexSampleCollection.setColumns(
        {"id_code", "name", "fld_gear_type_name", "tsrfldpr_org_id", "tsrfldpr_is_number"}, 3);
    MSHFlexSampleCollection.bind(AdodcSampleCollection);
    MSHFlexGear.setColumns({"id_code", "type_name", "name", "tsrfldgr_is_number"}, 3);
    MSHFlexGear.bind(AdodcGear);
    MSHFlexGearConfiguration.setColumns(
        {"id_code", "name", "tsrgrcfg_org_id", "tsrfldgr_is_number", "gear_is_number"}, 2);
    MSHFlexGearConfiguration.bind(AdodcGearConfiguration);

    // "Skip" and "Skip Depth Information" both run skip.
    mnuFileInfo.Click = [&program] { showFileInfo(program); };
    mnuHelp.Click = [&program] { openHelp(program); };
    mnuExit.Click = [this] { skip(); };
    mnuSkipDepth.Click = [this] { skip(); };
    mnuEnterDepth.Click = [this] { mnuEnterDepth_Click(); };
    mnuSampleSpecifications.Click = [this] { mnuSampleSpecifications_Click(); };
    cmdGoBack.Click = [this] { cmdGoBack_Click(); };
    cmdMessageOK.Click = [this] { frameMessage.setVisible(false); };

    // One handler serves both buttons; the flag is true for a range and false for an actual depth.
    cmdActual.Click = [this] { chooseDepthKind(false); };
    cmdRange.Click = [this] { chooseDepthKind(true); };
    optFeet.Click = [this] { optFeet_Click(); };
    optMeters.Click = [this] { optMeters_Click(); };
    txtDepth.Change = [this] { txtDepth_Change(); };
    // Any change to an upper or lower depth, or to either unit, goes through rangeChanged.
    for (ui::OptionButton* o :
         {&optUpperDepthFeet, &optUpperDepthMeters, &optLowerDepthFeet, &optLowerDepthMeters})
        o->Click = [this] { rangeChanged(); };
    for (ui::TextBox* t : {&txtUpperDepth, &txtLowerDepth})
        t->Change = [this] { rangeChanged(); };
    auto report = [this](const std::string& why) { showMessage(why); };
    // The three depth boxes are guarded with AsItStands and true, and the measured-from box with
    // InQuotes and true. Refusals reach showMessage.
    for (ui::TextBox* t : {&txtDepth, &txtUpperDepth, &txtLowerDepth})
        typed::guard(*t, {typed::InBatch::AsItStands, true}, this->program.work(), report);
    typed::guard(txtDepthMeasuredFrom, {typed::InBatch::InQuotes, true}, this->program.work(), report);
    cmdDepthSave.Click = [this] { cmdDepthSave_Click(); };
    // These buttons only set lblCline's caption, which depthValues commits as the layer.
    cmdThermocline.Click = [this] { lblCline.setCaption("Thermocline"); };
    cmdPycnocline.Click = [this] { lblCline.setCaption("Pycnocline"); };
    cmdHalocline.Click = [this] { lblCline.setCaption("Halocline"); };
    lstCline.Click = [this] { lstCline_Click(); };
    lstZoneType.Click = [this] { lstZoneType_Click(); };
    lstRelativeDepth.Click = [this] { lstRelativeDepth_Click(); };
    cmdDepthOptionSave.Click = [this] { cmdDepthOptionSave_Click(); };

    MSHFlexSampleCollection.Click = [this] { MSHFlexSampleCollection_Click(); };
    MSHFlexGear.Click = [this] { MSHFlexGear_Click(); };
    MSHFlexGearConfiguration.Click = [this] { MSHFlexGearConfiguration_Click(); };
    lstStandSampleCollection.Click = [this] { lstStandSampleCollection_Click(); };
    lstStandFieldGear.Click = [this] { lstStandFieldGear_Click(); };
    lstStandGearConfiguration.Click = [this] { lstStandGearConfiguration_Click(); };
    cmdContinue.Click = [this] { cmdContinue_Click(); };
}

void frmSample::Form_Activate()
{
    // Redrawn on each activation, so the activity context shows the document's current values
    // whenever the screen comes forward.
    drawActivityContext(program.document().context);
}

void frmSample::Form_Load()
{
    setBusy(false);
    // The list is cleared first so a second load does not duplicate rows. Each list offers
    // "**None**" as its first row.
    auto fill = [](ui::ListBox& list, std::initializer_list<const char*> rows) {
        list.clear();
        for (const char* r : rows)
            list.addItem(r);
    };
    fill(lstRelativeDepth,
         {"**None**", "Surface", "Midwater", "Near Bottom", "Bottom", "Subbottom"});
    fill(lstZoneType, {"**None**", "Epilimnion", "Mesolimnion", "Hypolimnion", "Epibenthic",
                       "Mesobenthic", "Hypobenthic"});
    fill(lstCline, {"**None**", "A (above)", "I (in)", "B (below)"});
}

void frmSample::showMessage(const std::string& text)
{
    // The busy state is cleared before the message shows, so a failure during busy work does not
    // leave the screen busy. The entered values are untouched.
    setBusy(false);
    lblMessage.setCaption(text);
    frameMessage.setVisible(true);
}

void frmSample::mnuEnterDepth_Click()
{
    frameDepth.setVisible(true);
    frameDepthOptions.setVisible(false);
    frameSampleCollection.setVisible(false);
}

void frmSample::closeCollectionPage()
{
    frameSampleCollection.setVisible(false);
}

void frmSample::arrangeForActivity()
{
    // Both flags are applied in turn. If both were set, the field block runs second and its menu
    // states win.
    const bool sample = program.document().activity.sample;
    const bool field = program.document().activity.field;
    if (sample) {
        mnuSampleSpecifications.setEnabled(true);
        mnuExit.setEnabled(false);
    }
    if (field) {
        mnuSampleSpecifications.setEnabled(false);
        frameSampleCollection.setVisible(false);
        mnuExit.setEnabled(true);
    }

    const bool standAlone = work::standAlone(program.work());
    const bool procedure = !lblSampleCollectionProcedureID.caption().empty();
    const bool gear = !m_gearNumber.empty();
    const bool configuration = !lblGearConfiguration.caption().empty();
    // The blocks overlap and later ones override earlier ones. Stand-alone with a procedure and a
    // gear shows the procedure and gear lists. Adding a configuration also shows the configuration
    // list and hides the error frame. Stand-alone with a procedure but no gear changes none of the
    // lists.
    if (standAlone && !procedure)
        lstStandSampleCollection.setVisible(true);
    if (!standAlone) {
        lstStandSampleCollection.setVisible(false);
        lstStandFieldGear.setVisible(false);
        lstStandGearConfiguration.setVisible(false);
    }
    if (standAlone && procedure && gear) {
        lstStandSampleCollection.setVisible(true);
        lstStandFieldGear.setVisible(true);
        lstStandGearConfiguration.setVisible(false);
    }
    if (standAlone && procedure && gear && configuration) {
        lstStandSampleCollection.setVisible(true);
        lstStandFieldGear.setVisible(true);
        lstStandGearConfiguration.setVisible(true);
        frameGearConfigurationError.setVisible(false);
    }
}

void frmSample::clearDepth()
{
    // frameDepth itself stays open; only its sub-frames and the options frame close.
    for (ui::Label* l : {&lblCline, &lblRelativeDepth, &lblZoneType, &lblClineIndicator})
        l->setCaption("");
    for (ui::TextBox* t : {&txtDepthMeasuredFrom, &txtDepth, &txtUpperDepth, &txtLowerDepth})
        t->setText("");
    for (ui::OptionButton* o : {&optFeet, &optMeters, &optUpperDepthFeet, &optUpperDepthMeters,
                                &optLowerDepthFeet, &optLowerDepthMeters})
        o->setValue(false);
    setShown({&frameActualDepth, &frameDepthRange, &frameDepthOptions}, false);
}

// "Skip" and "Skip Depth Information": the activity goes on without depth.
void frmSample::skip()
{
    frameDepth.setVisible(false);
    frameDepthOptions.setVisible(false);
    frameSampleCollection.setVisible(false);
    // The cleared depth is committed, so the document holds an empty depth rather than values
    // entered before the skip.
    clearDepth();
    commitDepth();
    // arrangeForActivity enables the sample-description menu for a sample. In that case the screen
    // stays shown for the description, and the route is told so.
    const bool sampleFollows = mnuSampleSpecifications.enabled();
    if (!sampleFollows)
        hide();
    routes::afterDepthSkipped(program, sampleFollows);
}

void frmSample::cmdGoBack_Click()
{
    hide();
    // The flag is set before routes::backFromSample runs.
    program.document().sampleLeftBack = true;
    routes::backFromSample(program);
}

work::Depth frmSample::depthValues() const
{
    // Only a depth carries its unit: the option chosen for it.
    const auto unitOf = [](const ui::TextBox& depth, const ui::OptionButton& feet,
                           const ui::OptionButton& meters) {
        // A blank depth has no unit even if an option is selected. Feet wins if both options are
        // set, and neither gives an empty unit. For example, "12" with Meters selected gives "m".
        if (depth.text().empty())
            return std::string();
        return std::string(feet.value() ? "ft" : meters.value() ? "m" : "");
    };
    return {.depth = txtDepth.text(),
            .unit = unitOf(txtDepth, optFeet, optMeters),
            .upper = txtUpperDepth.text(),
            .upperUnit = unitOf(txtUpperDepth, optUpperDepthFeet, optUpperDepthMeters),
            .lower = txtLowerDepth.text(),
            .lowerUnit = unitOf(txtLowerDepth, optLowerDepthFeet, optLowerDepthMeters),
            .relative = lblRelativeDepth.caption(),
            .zoneType = lblZoneType.caption(),
            .measuredFrom = txtDepthMeasuredFrom.text(),
            .layer = lblCline.caption(),
            .layerIndicator = lblClineIndicator.caption()};
}

work::Collection frmSample::collectionValues() const
{
    return {.procedure = lblSampleCollectionProcedureID.caption(),
            .gear = lblFieldGearIDSelected.caption(),
            .configuration = lblGearConfiguration.caption(),
            .gearType = base::trim(lblFieldGearID.caption())};
}

void frmSample::commitDepth()
{
    // Overwrites the document's whole depth record with the screen's values.
    program.document().depth = depthValues();
}

}  // namespace rl
