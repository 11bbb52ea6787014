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
          {"chkNew", "chkOpen", "chkLogger", "chkBatch", "chkKav"},
          {"FrameSaveFormat", "frameAccept"},
          {"fileListExisting", "fileExistingLogger", "fileLogger"}}},
        {"frmStandAlone",
         {{"FrameOrganization", "FrameChoice", "frameFiles", "frameProjectStation", "frameDate",
           "frameDataLogger"},
          {"lblStartHour", "lblStartMinute", "lblStopHour", "lblStopMinute", "lblStopDateCheck",
           "lblSelectedInstallationId", "lblSelectedOperatingPeriod"},
          {"lstStaVisit", "lstTripDate"},
          {"frameCalendar", "frameTime", "frameStopDate"},
          {"fileListExisting", "fileExistingLogger", "fileLogger"},
          {"chkMoreData", "chkOpen", "chkSameActivity", "chkSameStation", "chkSameVisit"}}},
        {"frmStart",
         {{"frameStart", "frameDate"},
          {"frameLocation", "frameTimeDateDisplay", "frameDataLogger", "FramOrgDisplay"},
          {"MSHFlexVisit", "frameVisit", "lstStaVisit"},
          {"frameCalendar", "frameTime", "frameStopDate"},
          {"lstInstallationID", "lstOperatingPeriod", "lstAdlIsNumber", "lstOpprdIsNumber"},
          {"chkMoreData", "chkSameStation", "chkSameVisit", "chkSameActivity", "chkDataLogger",
           "chkLoggerConvert"}}},
        {"frmActivity",
         {{"frameActivityType", "frameBiological"},
          {"frameCalendar", "frameTime", "frameActStopDate"}}},
        {"frmSample",
         {{"frameDepth", "frameSampleCollection"}, {"frameActualDepth", "frameDepthRange"}}},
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
          {"FrameChoice", "frameSingleTaxonIndividual", "frameQuit"},
          {"frameMoreCritters", "frameTaxonAbundance"}}},
        {"frmResult",
         {{"frmResults", "frameBiological", "frameBiologicalConditions", "frameCommonClass",
           "frameMoreData", "frameMoreNonTaxonData", "framePhysicalCondition",
           "frameSingleTaxon"}}},
        {"frmBiological", {{"frameElectroShock", "frameNetOther", "frameTrawl"}}},
        {"frmPortableDataLogger",
         {{"frameLines", "frameResults"}, {"frameLabelLines", "frameEnterMoreData"}}},
        {"frmSampleOptions",
         {{"frameSampleSpecifications", "frameContainer", "frameSampleTransportID"}}},
    };
    auto it = turns.find(form);
    return it == turns.end() ? std::vector<std::vector<std::string>>{} : it->second;
}

}  // namespace gui
