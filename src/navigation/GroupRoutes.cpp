#include "navigation/GroupRoutes.h"

#include <optional>
#include <vector>

#include "activity/frmActivity.h"
#include "base/Text.h"
#include "chargroups/GroupFiles.h"
#include "chargroups/GroupQueries.h"
#include "chargroups/frmCharacteristicGroup.h"
#include "chargroups/frmResult.h"
#include "common/CategoryNames.h"
#include "common/ReferenceListFormat.h"
#include "context/Program.h"
#include "export/frmPreferencesExport.h"
#include "loggers/frmDataLoggerResults.h"
#include "loggers/frmPortableDataLogger.h"
#include "reset/ResetAllScreens.h"
#include "results/Transitions.h"
#include "results/frmDataEntry.h"
#include "sample/ReferenceLists.h"
#include "sample/frmSample.h"
#include "sample/frmSampleOptions.h"
#include "standalone/frmStandAlone.h"
#include "startup/frmLogon.h"
#include "visit/frmStart.h"

namespace rl::routes {

namespace {

// Connected: the activity's groups from HALVEN, by its category (a logger visit's, a habitat
// assessment's or the activity's own).
std::string toDatabaseGroups(Program& program)
{
    frmCharacteristicGroup& cg = program.frmCharacteristicGroup();
    cg.prepareGroupList();

    const work::Document& doc = program.document();
    const chargroups::ActivityCategories a = chargroups::activityCategories(doc);
    const std::string& category = doc.activity.category;
    const bool habitat = isHabitat(category);
    chargroups::GroupQuery q;
    if (habitat)
        q = chargroups::habitatGroups(a);
    else if (category == kPortableLogger || doc.loggerWork)
        q = chargroups::loggerGroups(a);
    else
        q = chargroups::activityGroups(a);
    if (std::string error = cg.listGroups(q.sql, q.values, habitat); !error.empty())
        return error;
    program.frmResult().hide();
    cg.openOnGroupList(habitat);
    return {};
}

// Stand-alone: the organization's only group file, taken without a choice, its results next.
void takeOnlyGroupFile(Program& program)
{
    frmCharacteristicGroup& cg = program.frmCharacteristicGroup();
    const std::vector<std::string> rows = cg.takeOnlyGroupFile();
    if (rows.empty())
        return;
    cg.leaveForGroupFileResults();
    program.frmDataEntry().openForGroupFileResults(rows, program.document().individualsMarked);
}

// Stand-alone: the organization's group files, the only one taken straight on at the file's
// first activity.
std::string toGroupFiles(Program& program, bool fieldOrSamples)
{
    frmCharacteristicGroup& cg = program.frmCharacteristicGroup();
    std::string folder;
    try {
        folder = chargroups::groupFolder(program.work().standAloneOrganization.id());
    } catch (const platform::FileError& e) {
        return sample::listMessage(e);
    }
    const int files = cg.listGroupFiles(folder);

    frmResult& result = program.frmResult();
    if (program.document().answers.moreData != work::Answer::Yes) {
        result.hide();
        cg.openOnFirstGroupFiles(files);
        if (files == 0)
            return {};
        if (files == 1) {
            takeOnlyGroupFile(program);
            return {};
        }
    }

    // The file list, for a pick.
    result.hide();
    cg.offerGroupFiles(files);
    if (fieldOrSamples)
        program.frmDataEntry().closeIndividuals();
    return {};
}

}  // namespace

std::string toCharacteristicGroups(Program& program, bool fieldOrSamples)
{
    program.frmDataEntry().prepareGrid();
    if (!work::standAlone(program.work()))
        return toDatabaseGroups(program);
    return toGroupFiles(program, fieldOrSamples);
}

std::string afterBioGroupSaved(Program& program, bool censusOrSummary, bool fieldOrSamples)
{
    frmDataEntry& entry = program.frmDataEntry();
    const work::Document& doc = program.document();
    // An individuals group is saved per individual; a census or summary at once.
    if (doc.individualsMarked)
        entry.allowSave(false);
    if (censusOrSummary)
        entry.allowSave(true);
    std::string error = toCharacteristicGroups(program, fieldOrSamples);
    if (error.empty() && !work::standAlone(program.work()))
        program.frmCharacteristicGroup().offerRefreshWhenNoGroup();
    return error;
}

void afterOtherData(Program& program, bool otherData)
{
    if (!otherData) {
        // The reset has hidden every set-up frame but the stand-alone trip frame.
        ResetAllScreens(program, ResetVariant::OD);
        program.frmResult().hide();
        if (work::standAlone(program.work()))
            program.open<frmStandAlone>(frmStandAlone::Page::NextFile);
        else
            program.open<frmLogon>();
        return;
    }
    // The same file goes on with a new activity: result entry asks "Enter More Data For:" from
    // its first answer, and the activity's biological details are gone.
    program.frmResult().hide();
    program.open<frmDataEntry>(frmDataEntry::Page::MoreData);
    program.announce(Happening::OtherDataChosen);
    transitions::beginActivity(program);
    // The file already holds its organization and trip lines.
    program.document().answers.moreData = work::Answer::Yes;
    if (work::standAlone(program.work()))
        return;
    program.announce(Happening::FileContinuedWithActivity);
}

void backFromResults(Program& program)
{
    const work::Activity& activity = program.document().activity;
    if (activity.sample) {
        program.frmResult().hide();
        program.open<frmSampleOptions>(frmSampleOptions::Page::SampleInformation);
    }
    if (activity.field) {
        program.announce(Happening::ResultsLeftForSample);
        program.frmResult().hide();
        program.open<frmSample>();
    }
}

void toSubjectTaxonList(Program& program)
{
    program.frmResult().hide();
    program.open<frmPreferencesExport>(frmPreferencesExport::Page::SpeciesFromResults);
}

void afterGroupChosen(Program& program, const ChosenGroup& chosen)
{
    frmDataEntry& entry = program.frmDataEntry();
    entry.offerSaveWithGrid();
    frmCharacteristicGroup& cg = program.frmCharacteristicGroup();

    // The bio group's type stays for its results: an individuals group is entered per
    // individual, and the questions after the results offer the activity's next group.
    const work::Document& doc = program.document();
    const bool individuals = doc.individualsMarked;
    const bool standAlone = work::standAlone(program.work());
    if (standAlone)
        entry.prepareForStandAloneGroup(individuals, chosen.labSample);
    else
        entry.emptyResultGrid();
    if (chosen.portable) {
        cg.hide();
        program.frmPortableDataLogger().openForGroup(chosen.lineId, chosen.rowIds);
        return;
    }
    entry.layOutGroupRows(cg.groupRows(), chosen.habitat);
    cg.hide();
    if (standAlone) {
        entry.openForStandAloneGroupResults(individuals);
        return;
    }
    entry.prepareForConnectedGroup(chosen.noGroups, individuals);
    if (chosen.habitat)
        entry.show();
    else
        entry.openForGroupResults(doc.activity.individual);
}

void afterLoggerGroupChosen(Program& program)
{
    program.frmCharacteristicGroup().hide();
    program.open<frmDataLoggerResults>(work::standAlone(program.work())
                                           ? frmDataLoggerResults::Page::StandAloneReadings
                                           : frmDataLoggerResults::Page::ConnectedReadings);
}

void withoutGroup(Program& program)
{
    program.announce(Happening::GoneOnWithoutGroup);
    program.frmCharacteristicGroup().hide();
    program.open<frmDataEntry>(frmDataEntry::Page::WithoutGroup);
}

void backFromNoGroupFile(Program& program)
{
    program.frmCharacteristicGroup().hide();
    program.open<frmStandAlone>();
}

}  // namespace rl::routes
