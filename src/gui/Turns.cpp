#include "gui/Turns.h"

#include <map>

namespace gui {

std::vector<std::vector<std::string>> turnsOf(const std::string& form)
{
    // The pages of each screen that follow one another, and the parts of a page that do.
    static const std::map<std::string, std::vector<std::vector<std::string>>> turns{
        {"frmLogon",
         {{"frameVersion", "frameOracleLogon", "frameTryAgain", "frameFiles", "FrameOrganization",
           "frameTrip", "FrameExistingTrip", "frameBatch"},
          {"FrameSaveFormat", "frameAccept"},
          {"fileListExisting", "fileExistingLogger", "fileLogger"}}},
        {"frmStandAlone",
         {
             {"FrameOrganization", "FrameChoice", "frameFiles", "frameProjectStation", "frameDate",
              "frameDataLogger"},
             {"frameCalendar", "frameTime", "frameStopDate"},
             {"fileListBatch", "fileListExisting", "fileExistingLogger", "fileLogger"},
         }},
        {"frmStart",
         {{"frameStart", "frameDate", "frameDataLogger"},
          {"frameVisit", "frameChangeDate", "frameQuit"},

          {"frameCalendar", "frameTime", "frameStopDate"}}},
        {"frmActivity",
         {{"frameInfo", "frameBioView"},
          {"frameActivityType", "frameBiological", "frameParentID"},
          {"frameCalendar", "frameTime", "frameActStopDate"}}},
        {"frmSample",
         {{"frameDepth", "frameSampleCollection"},
          {"frameActualDepth", "frameDepthRange"},
          {"MSHFlexSampleCollection", "lstStandSampleCollection"},
          {"MSHFlexGear", "lstStandFieldGear"},
          {"MSHFlexGearConfiguration", "lstStandGearConfiguration"}}},
        {"frmPreferencesExport",
         {{"frameGroup", "frameTrips"},
          {"frameCharacteristicGroup", "frameImportSpecies", "lstCreatedFiles"}}},
        {"frmCharacteristicGroup",
         {{"lstGroups", "frameStandAlone", "lstHabitat"},
          {"frameNotUse", "frameStandAloneNotUse", "frameTaxonAbundance"}}},
        {"frmNewTrip",
         {{"frameTripDescription", "frameDateTime", "frameProject"}, {"frameDates", "frameTime"}}},
        {"frmDataEntry",
         {{"frameDefault", "frameConfirm", "frameEnterMoreData", "frameMoreData", "frameMessage"},
          {"FrameChoice", "frameSingleTaxonIndividual"},
          {"frameMoreCritters", "frameTaxonAbundance"}}},
        {"frmResult",
         {{"frmResults", "frameBiological", "frameBiologicalConditions", "frameCommonClass",
           "frameMoreData", "frameMoreNonTaxonData", "framePhysicalCondition",
           "frameSingleTaxon"}}},
        {"frmBiological", {{"frameElectroShock", "frameNetOther", "frameTrawl"}}},
        {"frmPortableDataLogger",
         {{"frameLines", "frameResults"}, {"frameLabelLines", "frameEnterMoreData"}}},
        {"frmSampleOptions",
         {{"frameSampleSpecifications", "frameContainer", "frameSampleTransportID"},
          {"MSHFlexSampleTransport", "lstSampleTransportID"}}},
        {"frmLabInfo", {{"MSHFlexLab", "lstLab"}}},
        {"frmProject", {{"lstProjects", "MSHFlexProjects"}}},
    };
    auto it = turns.find(form);
    return it == turns.end() ? std::vector<std::vector<std::string>>{} : it->second;
}

std::map<std::string, std::vector<std::string>> columnsOf(const std::string& form)
{
    // Frames whose parts are all shown at once and would stand taller than the screen.
    if (form == "frmSampleOptions")
        return {{"frameSampleSpecifications", {"framePerson"}}};
    // "Are You Sure?" beside "Save =>", not under it: the results under the frame stand as near
    // its buttons as they can, whether the question is asked or not.
    if (form == "frmDataEntry")
        return {{"frameSaveResults", {"frameConfirmSave"}}};
    return {};
}

std::vector<std::string> underCaptionOf(const std::string& form)
{
    if (form == "frmActivity")
        return {"lstActStartTimeZone", "lstActStopTimeZone"};
    if (form == "frmPreferencesExport")
        return {"lstProjects"};
    // The gear's comments take the frame's width under their caption, which would otherwise
    // push the configuration's ID far from its own.
    if (form == "frmSample")
        return {"txtGearDeploymentComments"};
    return {};
}

std::vector<std::string> firstOf(const std::string& form)
{
    // A KAV file or a new trip shows the activity's project and the QC question without the
    // trip's project lists.
    if (form == "frmProject")
        return {"frameSelectedProject", "frameQCIndicator", "frameOption"};
    // The visit's dates as entered and the logger's options head the column beside the pages
    // they are shown with.
    if (form == "frmStart")
        return {"frameStart", "frameTimeDateDisplay", "lblOptions"};
    // The activity's start and stop as entered stand under its details, shown with them.
    if (form == "frmActivity")
        return {"lblActivityIDCaption", "txtNewActivity", "frameInfo", "frameActTimeDateDisplay"};
    // The export's line of what it is writing stands under the organizations, beside each page
    // it writes from, never at the foot of a far column.
    if (form == "frmPreferencesExport")
        return {"frameSelectOrganization", "lblWriting"};
    // The activity's type and medium stand under its details, shown with them at every step,
    // and the subject taxon and the saving of those details under them, near the page shown.
    if (form == "frmResult")
        return {"frameActivityDetails", "lblActivityType", "lblActivityMedium",
                "frameSubjectTaxon", "frameSave"};
    // The saving of the results stands under the activity's details, shown with every page, and
    // the results grid (shown only with the default choices) right under those choices.
    if (form == "frmDataEntry")
        return {"frameActivityDetails", "frameSaveResults", "frameDefault", "lblRowIdHead",
                "lblDisplayNameHead", "lblUnitsHead", "lblResultHead", "MSFlexresult"};
    return {};
}

std::vector<std::string> followingTurnsOf(const std::string& form)
{
    // A group file's characteristics and the file written stand under the group list, not
    // under the room of the taxa page.
    if (form == "frmPreferencesExport")
        return {"frameCharacteristicGroup"};
    // The labels page stands under the number of lines, not under the room of the results page.
    if (form == "frmPortableDataLogger")
        return {"frameLines", "frameLabelLines"};
    // The results grid stands under the default choices, not under the room of "Enter More
    // Data For:" at its longest.
    if (form == "frmDataEntry")
        return {"frameDefault"};
    return {};
}

std::vector<std::string> stackedBlocksOf(const std::string& form)
{
    // The projects stand under the QC question, "Next =>" over them both.
    if (form == "frmProject")
        return {"frameProjects"};
    // The gear's page stands under the gear type, not beside it.
    if (form == "frmBiological")
        return {"frameNetOther"};
    // "Enter More Data?" under the converted file's details, not at the top of a column of its
    // own, where the screen leaves room under the window.
    if (form == "frmDataLoggerResults")
        return {"frameEnterMoreData"};
    return {};
}

std::vector<std::string> risingBlocksOf(const std::string& form)
{
    // The saving of the next activity's details under its type and medium, not under the room
    // of the last activity's subject taxon.
    if (form == "frmResult")
        return {"frameSave"};
    // The QC question and the projects under the way on, not under the room of the project a
    // KAV file or a new trip showed.
    if (form == "frmProject")
        return {"frameQCIndicator", "frameProjects"};
    return {};
}

std::vector<std::string> keptRoomOf(const std::string& form)
{
    // The "Continue =>" row heads the window, as on the other screens, before it is shown: when
    // a usable group or file is picked, it stands over the details near the list, not under
    // the contents that took its room.
    if (form == "frmCharacteristicGroup")
        return {"cmdNext"};
    // The grids stand over their picks before they fill: a station's ID and name come under
    // its grid, not over it.
    if (form == "frmStart")
        return {"MSHFlexStation", "MSHFlexProjects"};
    // The format page heads the files' frame and a file's lines stand over the files, whichever
    // comes on view first.
    if (form == "frmLogon")
        return {"FrameSaveFormat", "lstFile"};
    // The file a group pick writes is told right under the lists it is picked from, over the
    // group's characteristics that come on view before it is written.
    if (form == "frmPreferencesExport")
        return {"frameFileCreated"};
    return {};
}

std::vector<std::string> packedFramesOf(const std::string& form)
{
    // The date pages stand right under the options, or at the frame's top before a date is
    // taken, not under the room of a larger page or of the values still to come. A new file's
    // name, the files and its Accept stand together, and the files opened under their caption
    // with no band of a new file's name over them.
    if (form == "frmStandAlone")
        return {"frameDate", "frameFiles"};
    if (form == "frmNewTrip")
        return {"frameDateTime"};
    // The selection stands together: what a KAV file or a batch visit never shows (the visit
    // number, the KAV "Next =>", the projects picked) leaves no band, and the date question
    // comes right under the visit's "Next =>".
    if (form == "frmStart")
        return {"frameStart"};
    // A file viewed: its lines stand right over the files, not over the room of a new file's
    // name.
    if (form == "frmLogon")
        return {"frameFiles"};
    // The collectors picked stand right under the list they are picked from, connected or not.
    if (form == "frmSampleOptions")
        return {"framePerson"};
    // "Enter More Data For:" ends with the last question asked, its way on right under it.
    if (form == "frmDataEntry")
        return {"frameMoreData"};
    return {};
}

std::vector<std::pair<std::string, std::string>> buttonCaptionsOf(const std::string& form)
{
    if (form == "frmNewTrip")
        return {{"cmdBack", "lblBackCaption"},
                {"cmdTripDescriptionBack", "lblDescriptionBackCaption"}};
    return {};
}

}  // namespace gui
