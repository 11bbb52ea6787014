// On from a saved portable block to a new station, a new visit at the same station or a new
// activity at the same visit, by the transitions the result screen's continuation takes.
#include "base/Text.h"
#include "common/ContextLabels.h"
#include "common/Visibility.h"
#include "loggers/frmPortableDataLogger.h"
#include "navigation/VisitRoutes.h"

namespace rl {

void frmPortableDataLogger::Form_Activate()
{
    const work::ActivityContext& context = program.document().context;
    const work::Projects& projects = program.document().projects;
    // The project the person looked at on the projects screen, else the first chosen (a batch
    // pick that was not clicked again), else the visit's (a KAV file, a new trip); a batch
    // project is a list item, the display wants its ID.
    const std::string& item = !projects.shown.empty()    ? projects.shown
                              : !projects.chosen.empty() ? projects.chosen.front()
                                                         : projects.picked;
    const std::string project = base::trim(base::mid(item, 1, 8));
    drawContext(context, {&lblTrip, &lblStation, &lblVisit, &lblActivity, &lblStartDate});
    lblProject.setCaption(project);
    lblStartTime.setCaption(context.activityStartTime);
}

void frmPortableDataLogger::clearBlock()
{
    chkDataNo.setValue(0);
    chkDataYes.setValue(0);
    txtLines.setText("");
    setShown({&frameLabelLines, &frameResults, &frameEnterMoreData, &frameMoreData}, false);
    setAllEnabled({&cmdContinue, &cmdMoreData}, false);
    // A new block: nothing of it is saved yet.
    m_saved = false;
    setAllEnabled({&cmdBack, &cmdSave});
    MSHFlexLabels.clear();
    MSHFlexResults.clear();
}

void frmPortableDataLogger::showOpeningPage()
{
    clearBlock();
    frameLines.setVisible(true);
}

void frmPortableDataLogger::drawGroupHeads()
{
    const std::vector<work::GroupRow>& rows = program.document().group.rows;
    ui::FlexGrid& heads = MSHFlexResults;
    heads.setCols(static_cast<int>(rows.size()) + 2);
    for (std::size_t i = 0; i < rows.size(); ++i)
        heads.setTextMatrix(0, static_cast<int>(i) + 2, rows[i].rowId);
    heads.setFixedCols(2);
}

void frmPortableDataLogger::cmdMoreDataContinue_Click()
{
    showOpeningPage();
    // The next activity-details block leaves out the organization and trip lines, and the
    // station and visit lines where they are the same.
    const bool sameStation = chkStationYes.value() == 1;
    const bool sameVisit = sameStation && chkVisitYes.value() == 1;
    program.document().answers = {.sameStation = work::answerOf(sameStation, !sameStation),
                                  .sameVisit = work::answerOf(sameVisit, !sameVisit),
                                  .sameActivity = work::Answer::No,
                                  .moreData = work::Answer::Yes};
    hide();
    routes::nextAfterLoggerBlock(program);
}

}  // namespace rl
