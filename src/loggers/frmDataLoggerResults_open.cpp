// The way in from the group screen: the readings' installation and period, the record date.
#include "loggers/frmDataLoggerResults.h"

namespace rl {

namespace {

void openOnRecordDate(frmDataLoggerResults& results)
{
    results.frameLogDateTime.setVisible(true);
    results.lblDate.setCaption("");
    results.lblTime.setCaption("");
    results.cmdContinue.setDefault(false);
}

}  // namespace

void frmDataLoggerResults::openForConnectedReadings(const std::string& installation,
                                                    const std::string& period)
{
    show();
    frameEnterMoreData.setVisible(false);
    frameLoggerFiles.setVisible(program.document().loggerConvert);
    lblInstallationID.setCaption(installation);
    lblOperatingPeriodLog.setCaption(period);
    // The conversion is checked against the run the selection confirmed.
    const work::LoggerRun& run = program.document().logger;
    lblInstallationIDConvert.setCaption(run.installation);
    lblOperatingPeriodLogConvert.setCaption(run.operatingPeriod);
    lblStartDateTime.setCaption(run.periodStart);
    lblStopDateTime.setCaption(run.periodStop);
    openOnRecordDate(*this);
}

void frmDataLoggerResults::openForStandAloneReadings(
    const std::optional<std::vector<std::string>>& recordDates)
{
    show();
    frameEnterMoreData.setVisible(false);
    openOnRecordDate(*this);
    lstRecordDate.clear();
    if (!recordDates) {
        // No record dates to offer: the frame goes away without a word.
        frameLogDateTime.setVisible(false);
        return;
    }
    for (const std::string& l : *recordDates)
        lstRecordDate.addItem(l);
}

}  // namespace rl
