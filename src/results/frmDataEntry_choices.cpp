// "Choice List Selections": the permitted values of a characteristic, from HALVEN or from the
// reference lists, put into result cells by a mouse press.
#include "base/Text.h"
#include "common/HalvenQuery.h"
#include "common/Messages.h"
#include "common/ReferenceListFormat.h"
#include "results/frmDataEntry.h"
#include "sample/ReferenceLists.h"

namespace rl {

namespace {

// Stand-alone source of display names: each line read from this file becomes one entry of
// cmbStandDisplay, in file order.
constexpr const char* kChoiceDisplayList = "c:\\reedlark\\import\\choicedisplay.txt";
// Stand-alone source of permitted values: chooseDisplayName keeps the lines whose trimmed first
// field equals the chosen display name and offers the trimmed second field of each.
constexpr const char* kChoiceList = "c:\\reedlark\\import\\choicelist.txt";

// Display names of the characteristics that have permitted values (type 'PV'), sorted by name,
// loaded into AdodcChar for cmbDisplay.
constexpr const char* kDisplayNameQuery =
    "SELECT DISTINCT tsrcpv.tsrchar_is_number, tsrchar.display_name, tsrchar.tsrchar_is_number, "
    "tsrchar.d_scr_type_cd FROM tsrcpv, tsrchar WHERE tsrcpv.tsrchar_is_number = "
    "tsrchar.tsrchar_is_number AND tsrchar.d_scr_type_cd = 'PV' ORDER BY tsrchar.display_name";

// Permitted values of one characteristic; the single parameter is bound to the trimmed display
// name held in lblDisplay.
constexpr const char* kPermittedValueQuery =
    "SELECT DISTINCT tsrcpv.tsrchar_is_number, tsrchar.display_name, tsrcpv.short_name, "
    "tsrchar.tsrchar_is_number, tsrchar.d_scr_type_cd FROM tsrcpv, tsrchar WHERE "
    "tsrcpv.tsrchar_is_number = tsrchar.tsrchar_is_number AND tsrchar.d_scr_type_cd = 'PV' AND "
    "tsrchar.display_name = ?";

}  // namespace

void frmDataEntry::cmdChoices_Click()
{
    FrameChoice.setVisible(true);
    m_choiceOpen = true;
    // Saving and the laboratory step stay disabled while the list is open, because m_choiceOpen
    // turns a press on a result cell into entering a choice; cmdChoiceClose_Click enables them
    // again.
    cmdSave.setEnabled(false);
    cmdLabTest.setEnabled(false);
    lblChoice.setCaption("");
    cmbStandList.clear();
    frameConfirmSave.setVisible(false);
    // A stand-alone file reads the text lists; a read failure is shown and Choices stays enabled,
    // so the list can be asked for again.
    if (work::standAlone(program.work())) {
        cmbStandDisplay.clear();
        cmbStandList.clear();
        cmbDisplay.setVisible(false);
        cmbChoice.setVisible(false);
        cmbStandDisplay.setVisible(true);
        cmbStandList.setVisible(true);
        try {
            for (const std::string& line : program.platform().files().readLines(kChoiceDisplayList))
                cmbStandDisplay.addItem(line);
        } catch (const platform::FileError& e) {
            showMessage(sample::listMessage(e));
        }
        return;
    }
    if (auto failure = runQuery(program, AdodcChar, kDisplayNameQuery)) {
        showMessage(*failure);
        return;
    }
    // Choices is disabled only after the query succeeds; on a failed query it can be pressed
    // again.
    cmdChoices.setEnabled(false);
}

void frmDataEntry::chooseDisplayName(const std::string& text, bool standAlone)
{
    lblDisplay.setCaption(base::trim(text));
    lblChoice.setCaption("");
    // The argument only clears and hides the stand-alone value list first; which source is read is
    // decided again by work::standAlone below.
    if (standAlone) {
        cmbStandList.clear();
        cmbStandList.setVisible(false);
    }
    // Both failure paths fall through to setBusy(false), so the busy state is always ended.
    setBusy(true);
    if (work::standAlone(program.work())) {
        cmbStandList.clear();
        cmbStandList.setVisible(true);
        try {
            for (const std::string& line : program.platform().files().readLines(kChoiceList))
                if (base::trim(reflist::cut(line, 1, 59)) == lblDisplay.caption())
                    cmbStandList.addItem(base::trim(reflist::cut(line, 60, 12)));
        } catch (const platform::FileError& e) {
            showMessage(sample::listMessage(e));
        }
    } else if (auto failure =
                   runQuery(program, AdodcChoice, kPermittedValueQuery, {lblDisplay.caption()})) {
        showMessage(*failure);
    }
    setBusy(false);
}

void frmDataEntry::cmbStandDisplay_Change()
{
    // A new stand-alone display name drops the old values; the list stays hidden until
    // chooseDisplayName fills it for this name.
    lblDisplay.setCaption(base::trim(cmbStandDisplay.text()));
    lblChoice.setCaption("");
    cmbStandList.clear();
    cmbStandList.setVisible(false);
}

void frmDataEntry::cmdChoiceClose_Click()
{
    m_choiceOpen = false;
    lblChoice.setCaption("");
    lblDisplay.setCaption("");
    FrameChoice.setVisible(false);
    // Undoes cmdChoices_Click: all three buttons are enabled again, whatever state they held
    // before the list opened.
    cmdChoices.setEnabled(true);
    cmdSave.setEnabled(true);
    cmdLabTest.setEnabled(true);
}

}  // namespace rl
