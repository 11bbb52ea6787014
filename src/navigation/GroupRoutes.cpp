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
#include "common/HalvenQuery.h"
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
// assessment's or the activity's own), the group screen opened on them (`page`).
std::string toDatabaseGroups(Program& program, frmCharacteristicGroup::Page page)
{
    program.announce(Happening::DatabaseGroupsSought);
    const work::Document& doc = program.document();
    const chargroups::ActivityCategories a = chargroups::activityCategories(doc);
    const std::string& category = doc.activity.category;
    chargroups::GroupQuery q;
    if (isHabitat(category))
        q = chargroups::habitatGroups(a);
    else if (category == kPortableLogger || doc.loggerWork)
        q = chargroups::loggerGroups(a);
    else
        q = chargroups::activityGroups(a);
    // The query's failure comes back before anything opens: the result screen stays.
    if (const auto error =
            runQuery(program, program.frmCharacteristicGroup().AdodcCharacteristicGroups, q.sql,
                     q.values))
        return *error;
    program.open<frmCharacteristicGroup>(page);
    return {};
}

// Stand-alone: the organization's group files, the only one taken straight on to its results
// at the file's first activity.
std::string toGroupFiles(Program& program, bool fieldOrSamples)
{
    try {
        chargroups::groupFolder(program.work().standAloneOrganization.id());
    } catch (const platform::FileError& e) {
        return sample::listMessage(e);
    }
    const work::Document& doc = program.document();
    if (doc.answers.moreData != work::Answer::Yes) {
        program.open<frmCharacteristicGroup>(frmCharacteristicGroup::Page::FirstGroupFiles);
        if (doc.onlyGroupFileTaken) {
            program.open<frmDataEntry>(frmDataEntry::Page::GroupFileResults);
            return {};
        }
        if (doc.groupFilesListed <= 1)
            return {};
    } else {
        program.open<frmCharacteristicGroup>(frmCharacteristicGroup::Page::GroupFiles);
    }
    if (fieldOrSamples)
        program.announce(Happening::GroupFilesOfferedForFieldOrSamples);
    return {};
}

std::string toCharacteristicGroups(Program& program, bool fieldOrSamples,
                                   frmCharacteristicGroup::Page databasePage)
{
    program.announce(Happening::GroupsSought);
    if (!work::standAlone(program.work()))
        return toDatabaseGroups(program, databasePage);
    return toGroupFiles(program, fieldOrSamples);
}

}  // namespace

std::string toCharacteristicGroups(Program& program, bool fieldOrSamples)
{
    return toCharacteristicGroups(program, fieldOrSamples,
                                  frmCharacteristicGroup::Page::GroupList);
}

std::string afterBioGroupSaved(Program& program, bool censusOrSummary, bool fieldOrSamples)
{
    // An individuals group is saved per individual; a census or summary at once.
    if (program.document().individualsMarked)
        program.announce(Happening::IndividualsBioGroupSaved);
    if (censusOrSummary)
        program.announce(Happening::CountedBioGroupSaved);
    return toCharacteristicGroups(program, fieldOrSamples,
                                  frmCharacteristicGroup::Page::GroupListAfterBioGroup);
}

void afterOtherData(Program& program, bool otherData)
{
    if (!otherData) {
        // The reset has hidden every set-up frame but the stand-alone trip frame.
        ResetAllScreens(program, ResetVariant::OD);
        if (work::standAlone(program.work()))
            program.open<frmStandAlone>(frmStandAlone::Page::NextFile);
        else
            program.open<frmLogon>();
        return;
    }
    // The same file goes on with a new activity: result entry asks "Enter More Data For:" from
    // its first answer, and the activity's biological details are gone.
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
    if (activity.sample)
        program.open<frmSampleOptions>(frmSampleOptions::Page::SampleInformation);
    if (activity.field) {
        program.announce(Happening::ResultsLeftForSample);
        program.open<frmSample>();
    }
}

void toSubjectTaxonList(Program& program)
{
    program.open<frmPreferencesExport>(frmPreferencesExport::Page::SpeciesFromResults);
}

void afterGroupChosen(Program& program)
{
    const work::Document& doc = program.document();
    const bool standAlone = work::standAlone(program.work());
    // A portable logger's readings are typed on its own screen.
    if (!standAlone && !doc.group.habitat && doc.activity.category == kPortableLogger) {
        program.open<frmPortableDataLogger>(frmPortableDataLogger::Page::GroupReadings);
        return;
    }
    program.open<frmDataEntry>(standAlone ? frmDataEntry::Page::StandAloneGroupResults
                                          : frmDataEntry::Page::GroupResults);
}

void afterLoggerGroupChosen(Program& program)
{
    program.open<frmDataLoggerResults>(work::standAlone(program.work())
                                           ? frmDataLoggerResults::Page::StandAloneReadings
                                           : frmDataLoggerResults::Page::ConnectedReadings);
}

void withoutGroup(Program& program)
{
    program.announce(Happening::GoneOnWithoutGroup);
    program.open<frmDataEntry>(frmDataEntry::Page::WithoutGroup);
}

void backFromNoGroupFile(Program& program)
{
    program.open<frmStandAlone>();
}

}  // namespace rl::routes
