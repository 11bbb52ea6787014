// The depth page: actual depth or a range, units, and the optional depth measurements.
#include "base/Text.h"
#include "navigation/ActivityRoutes.h"
#include "sample/frmSample.h"

namespace rl {

// Shows one of the two depth frames and empties both, so switching between an actual depth and a
// range never carries values across. Save is shown but disabled until the entry is complete.
void frmSample::chooseDepthKind(bool range)
{
    frameDepthRange.setVisible(range);
    txtDepth.setText("");
    optFeet.setValue(false);
    optMeters.setValue(false);
    frameActualDepth.setVisible(!range);
    txtUpperDepth.setText("");
    txtLowerDepth.setText("");
    for (ui::OptionButton* o :
         {&optUpperDepthFeet, &optUpperDepthMeters, &optLowerDepthFeet, &optLowerDepthMeters})
        o->setValue(false);
    cmdDepthSave.setVisible(true);
    cmdDepthSave.setEnabled(false);
    (range ? txtUpperDepth : txtDepth).setFocus();
}

// Save is enabled only when a depth is already typed. Picking a unit first leaves it disabled, and
// txtDepth_Change only shows it.
void frmSample::optFeet_Click()
{
    if (!txtDepth.text().empty())
        cmdDepthSave.setEnabled(true);
}

void frmSample::optMeters_Click()
{
    if (!txtDepth.text().empty())
        cmdDepthSave.setEnabled(true);
}

void frmSample::txtDepth_Change()
{
    if (!txtDepth.text().empty())
        cmdDepthSave.setVisible(true);
}

// A range needs both depths and a unit for each end before Save is enabled. Nothing here disables
// it again.
void frmSample::rangeChanged()
{
    const bool upper = !txtUpperDepth.text().empty();
    if (upper)
        cmdDepthSave.setVisible(true);
    if (upper && !txtLowerDepth.text().empty() &&
        (optUpperDepthFeet.value() || optUpperDepthMeters.value()) &&
        (optLowerDepthFeet.value() || optLowerDepthMeters.value()))
        cmdDepthSave.setEnabled(true);
}

// Save only reveals the depth options; commitDepth stores the values later, in
// cmdDepthOptionSave_Click or cmdContinue_Click.
void frmSample::cmdDepthSave_Click()
{
    frameDepthOptions.setVisible(true);
    cmdDepthSave.setVisible(false);
    cmdDepthSave.setEnabled(false);
}

namespace {

// The picked row's text, or "" for "**None**" or no pick.
std::string picked(const ui::ListBox& list)
{
    const std::string row = list.text();
    return row == "**None**" ? std::string() : row;
}

}  // namespace

void frmSample::lstCline_Click()
{
    // Keeps only the first character of the picked row, trimmed; "**None**" or no pick gives an
    // empty caption.
    lblClineIndicator.setCaption(base::trim(base::left(picked(lstCline), 1)));
}

void frmSample::lstZoneType_Click()
{
    lblZoneType.setCaption(picked(lstZoneType));
}

void frmSample::lstRelativeDepth_Click()
{
    lblRelativeDepth.setCaption(picked(lstRelativeDepth));
}

// "Next =>": a sample waits here for "Sample Description"; a field activity goes on.
void frmSample::cmdDepthOptionSave_Click()
{
    commitDepth();
    frameDepthOptions.setVisible(false);
    frameDepth.setVisible(false);
    // While the specifications menu is enabled, the form stays open for it. Otherwise it hides and
    // routes onward. In connected work the collection frame shows again only if a procedure was
    // already picked.
    if (mnuSampleSpecifications.enabled())
        return;
    hide();
    routes::afterDepth(program);
    if (!work::standAlone(program.work()))
        frameSampleCollection.setVisible(!lblSampleCollectionProcedureID.caption().empty());
}

}  // namespace rl
