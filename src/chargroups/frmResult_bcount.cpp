// Frequency classes by biological condition: the primary and secondary condition, the Bcount
// rows and the group's writer.
#include "base/Text.h"
#include "chargroups/frmResult.h"
#include "common/Messages.h"
#include "common/Visibility.h"
#include "records/BioGroupWriters.h"
#include "results/WriteSteps.h"

namespace rl {

namespace {

// The primary and secondary condition labels hold one of these two captions or an empty string,
// and each handler in this file branches on that caption text rather than on the checkbox states.
constexpr const char* kSex = "SEX";
constexpr const char* kLifestage = "LIFESTAGE";

}  // namespace

// ---- the conditions

void frmResult::chkFirstPrimary_Click()
{
    // Ticking sex as primary unticks lifestage as primary and sex as secondary, so no condition is
    // both primary and secondary.
    if (chkFirstPrimary.value() == 1) {
        chkSecondPrimary.setValue(0);
        chkFirstSecondary.setValue(0);
        lblPrimaryBioCondition.setCaption(kSex);
    }
    cmdBioConditionContinue.setEnabled(!lblPrimaryBioCondition.caption().empty());
    // On untick, the caption survives only while the lifestage primary box is still ticked, but
    // Continue is disabled either way until a primary box is ticked again.
    if (chkFirstPrimary.value() == 0) {
        if (chkSecondPrimary.value() == 0)
            lblPrimaryBioCondition.setCaption("");
        cmdBioConditionContinue.setEnabled(false);
    }
}

void frmResult::chkSecondPrimary_Click()
{
    // Mirrors chkFirstPrimary_Click for LIFESTAGE: ticking it unticks sex as primary and lifestage
    // as secondary.
    if (chkSecondPrimary.value() == 1) {
        chkFirstPrimary.setValue(0);
        lblPrimaryBioCondition.setCaption(kLifestage);
        chkSecondSecondary.setValue(0);
    }
    cmdBioConditionContinue.setEnabled(!lblPrimaryBioCondition.caption().empty());
    // Unlike the sex box, unticking here empties the primary caption without checking whether the
    // sex primary box is still ticked.
    if (chkSecondPrimary.value() == 0) {
        lblPrimaryBioCondition.setCaption("");
        cmdBioConditionContinue.setEnabled(false);
    }
}

void frmResult::chkFirstSecondary_Click()
{
    // Choosing sex as secondary unticks sex as primary and drops SEX from the primary caption, so
    // the two labels never name the same condition.
    if (chkFirstSecondary.value() == 1) {
        lblSecondaryBioCondition.setCaption(kSex);
        chkSecondSecondary.setValue(0);
        chkFirstPrimary.setValue(0);
        if (lblPrimaryBioCondition.caption() == kSex)
            lblPrimaryBioCondition.setCaption("");
    } else if (lblSecondaryBioCondition.caption() == kSex) {
        // Reached on untick; the caption is cleared only if it still says SEX, so a LIFESTAGE set
        // by the other secondary box stays.
        lblSecondaryBioCondition.setCaption("");
    }
    // Only the primary condition gates Continue, so a secondary condition is optional; for
    // example, sex as secondary with no primary leaves Continue disabled.
    cmdBioConditionContinue.setEnabled(!lblPrimaryBioCondition.caption().empty());
}

void frmResult::chkSecondSecondary_Click()
{
    if (chkSecondSecondary.value() == 1) {
        lblSecondaryBioCondition.setCaption(kLifestage);
        chkFirstSecondary.setValue(0);
        chkSecondPrimary.setValue(0);
        if (lblPrimaryBioCondition.caption() == kLifestage)
            lblPrimaryBioCondition.setCaption("");
    } else if (lblSecondaryBioCondition.caption() == kLifestage) {
        lblSecondaryBioCondition.setCaption("");
    }
    cmdBioConditionContinue.setEnabled(!lblPrimaryBioCondition.caption().empty());
}

void frmResult::cmdBioConditionContinue_Click()
{
    // The chosen conditions are copied onto the counts page, and its value inputs are shown for
    // whichever conditions are named; with SEX primary and nothing secondary, only the sex frame
    // shows.
    lblPrimaryCondition.setCaption(lblPrimaryBioCondition.caption());
    lblSecondaryCondition.setCaption(lblSecondaryBioCondition.caption());
    frameSingleTaxon.setVisible(false);
    frameBiologicalConditions.setVisible(true);
    const std::string& primary = lblPrimaryBioCondition.caption();
    const std::string& secondary = lblSecondaryBioCondition.caption();
    frameSexSelection.setVisible(primary == kSex || secondary == kSex);
    frameBioConditionsLifestage.setVisible(primary == kLifestage || secondary == kLifestage);
    // The count box starts empty and hidden, and sexChosen or lstBioLifestage_Click shows it once
    // every value the case needs is picked.
    txtBCount.setText("");
    frameCount.setVisible(false);
}

void frmResult::cmdBioConditionBack_Click()
{
    // Clears both captions and all four boxes, so returning to this page starts with no condition
    // chosen.
    lblPrimaryBioCondition.setCaption("");
    lblSecondaryBioCondition.setCaption("");
    for (ui::CheckBox* box :
         {&chkFirstPrimary, &chkSecondPrimary, &chkFirstSecondary, &chkSecondSecondary})
        box->setValue(0);
    setShown({&frameSingleTaxon, &frameBiologicalConditions}, false);
    frameBiological.setVisible(true);
    cmdBioContinue.setEnabled(true);
    frameSubjectTaxon.setVisible(true);
}

// ---- the values and their counts

void frmResult::sexChosen(const std::string& value)
{
    const std::string& primary = lblPrimaryBioCondition.caption();
    const std::string& secondary = lblSecondaryBioCondition.caption();
    lblSexSelection.setCaption(value);
    // A lifestage value is kept only when lifestage is primary, because then it was picked first;
    // otherwise a new sex choice clears it so the lifestage is picked after the sex.
    if (primary != kLifestage)
        lblSelectedLifestage.setCaption("");
    // Three cases: sex alone opens the count; sex primary with lifestage secondary hides the count
    // and shows the lifestage list; lifestage primary then sex opens the count, since both values
    // are now set.
    if (primary == kSex && secondary.empty()) {
        frameCount.setVisible(true);
        txtBCount.setFocus();
    }
    if (secondary == kLifestage) {
        frameCount.setVisible(false);
        frameBioConditionsLifestage.setVisible(true);
    }
    if (primary == kLifestage) {
        frameCount.setVisible(true);
        txtBCount.setFocus();
    }
    // Called last so the Add button reflects the value just set.
    updateBcountAdd();
}

void frmResult::lstBioLifestage_Click()
{
    // A click with no row selected (listIndex below zero) keeps the previous value; a chosen value
    // is stored in upper case, like the sex values from the option buttons.
    if (lstBioLifestage.listIndex() >= 0)
        lblSelectedLifestage.setCaption(base::toUpper(lstBioLifestage.text()));
    if (!lblSelectedLifestage.caption().empty()) {
        const std::string& primary = lblPrimaryBioCondition.caption();
        const std::string& secondary = lblSecondaryBioCondition.caption();
        if (primary == kLifestage && secondary.empty()) {
            frameCount.setVisible(true);
            txtBCount.setText("");
            txtBCount.setFocus();
        }
        // Lifestage first with sex secondary: the count stays hidden until sexChosen records a
        // sex.
        if (primary == kLifestage && secondary == kSex) {
            frameCount.setVisible(false);
            frameSexSelection.setVisible(true);
        }
        // Sex first then lifestage: both values are set, so the count opens while the sex frame
        // stays visible.
        if (primary == kSex && secondary == kLifestage) {
            setShown({&frameCount, &frameSexSelection});
            txtBCount.setText("");
            txtBCount.setFocus();
        }
    }
    updateBcountAdd();
}

// "Add =>" needs a count typed since the last row and a value for every condition of the case,
// so that no row goes out with an empty sex or life stage.
void frmResult::updateBcountAdd()
{
    // Maps a condition to the label holding its chosen value; any name other than SEX reads the
    // lifestage label.
    auto valueOf = [this](const std::string& condition) -> const std::string& {
        return condition == kSex ? lblSexSelection.caption() : lblSelectedLifestage.caption();
    };
    const std::string& primary = lblPrimaryBioCondition.caption();
    const std::string& secondary = lblSecondaryBioCondition.caption();
    // Example: primary SEX, secondary LIFESTAGE, FEMALE picked but no lifestage gives false, so
    // Add stays disabled whatever count is typed.
    const bool values = !primary.empty() && !valueOf(primary).empty() &&
                        (secondary.empty() || !valueOf(secondary).empty());
    // txtBCount's Change handler clears m_bcountAdded, so after a row is added, Add waits for a
    // new count to be typed.
    cmdBcountNext.setEnabled(!txtBCount.text().empty() && values && !m_bcountAdded);
}

void frmResult::cmdBcountNext_Click()
{
    // Disabled and flagged before the row is built, so the same row is not added twice.
    cmdBcountNext.setEnabled(false);
    m_bcountAdded = true;
    // An empty condition gives an empty value, so a single-condition row has an empty secondary
    // value.
    auto valueOf = [this](const std::string& condition) {
        if (condition.empty())
            return std::string();
        return base::trim(condition == kSex ? lblSexSelection.caption()
                                            : lblSelectedLifestage.caption());
    };
    // A new list goes through setConditionCounts so the stored rows and the list box change
    // together.
    std::vector<work::ConditionCount> counts = m_conditionCounts;
    counts.push_back({valueOf(lblPrimaryBioCondition.caption()),
                      valueOf(lblSecondaryBioCondition.caption()), txtBCount.text()});
    setConditionCounts(std::move(counts));
    // The count belongs to the row just added: the next class is counted afresh.
    txtBCount.setText("");
    // If clearing the text raises txtBCount's Change handler, which sets the flag to false, this
    // sets it back.
    m_bcountAdded = true;
    // Save becomes possible once a row exists.
    cmdBcountContinue.setEnabled(true);
    frameCount.setVisible(false);
}

void frmResult::lstResults_Click()
{
    if (lstResults.listIndex() < 0)
        return;
    frameBcountDelete.setVisible(true);
    // The row's text is kept on the label, and the confirm handler deletes by matching this text.
    lblBcountDelete.setCaption(lstResults.text());
}

void frmResult::setConditionCounts(std::vector<work::ConditionCount> counts)
{
    // This is where the code stores the rows and refreshes the list box from them, which keeps the
    // two in step.
    m_conditionCounts = std::move(counts);
    lstResults.setItems(records::countLines(m_conditionCounts));
}

// Every class whose line is the one picked goes.
void frmResult::cmdBCountDeleteConfirm_Click()
{
    const std::string row = lblBcountDelete.caption();
    std::vector<work::ConditionCount> kept;
    for (const work::ConditionCount& c : m_conditionCounts)
        if (records::conditionCountLine(c) != row)
            kept.push_back(c);
    setConditionCounts(std::move(kept));
    frameBcountDelete.setVisible(false);
    lblBcountDelete.setCaption("");
}

// "<= Back" of the counts page: the rows counted so far go, the conditions are chosen afresh.
void frmResult::cmdBiologicalBack_Click()
{
    // Clears the values, rows, options, conditions and boxes, then hides the four frames and shows
    // the single-taxon frame again.
    lblSexSelection.setCaption("");
    lblSelectedLifestage.setCaption("");
    setConditionCounts({});
    for (ui::OptionButton* o : {&optFemale, &optMale, &optIndeterminate, &optHermaphrod})
        o->setValue(false);
    lblPrimaryBioCondition.setCaption("");
    lblSecondaryBioCondition.setCaption("");
    for (ui::CheckBox* box :
         {&chkFirstPrimary, &chkSecondPrimary, &chkFirstSecondary, &chkSecondSecondary})
        box->setValue(0);
    setAllEnabled({&cmdBcountContinue, &cmdBcountNext}, false);
    setShown({&frameSingleTaxon, &frameBiologicalConditions, &frameBiological, &frameSubjectTaxon},
             false);
    frameSingleTaxon.setVisible(true);
    cmdBioContinue.setEnabled(true);
}

// "Save ": the group goes out, then the question of more groups.
void frmResult::cmdBcountContinue_Click()
{
    // Commits the page's inputs to the document before the writer reads it.
    commitBioGroup();
    try {
        steps::writeFrequencyClassGroup(program.platform(), program.document(),
                                        records::FrequencyClass::ByBiologicalCondition);
    } catch (const platform::FileError& e) {
        // The rows stay on the page, to be written again.
        showMessage(fileMessage(e));
        return;
    }
    // Reached only after a successful write: the group's pages and type are cleared, the more-data
    // question is shown, and the rows are emptied last.
    setShown({&cmdSave, &frameBcountDelete}, false);
    lblBcountDelete.setCaption("");
    lblPrimaryCondition.setCaption("");
    lblSecondaryCondition.setCaption("");
    frameBiological.setVisible(false);
    m_groupTypeCode.clear();
    clearGroupInputs();
    clearFrequencyClassPages();
    setCommonClass("");
    setClassUnit("");
    frameMoreData.setVisible(true);
    cmdBcountContinue.setEnabled(false);
    setConditionCounts({});
}

}  // namespace rl
