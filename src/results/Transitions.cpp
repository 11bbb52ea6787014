#include "results/Transitions.h"

#include "activity/frmActivity.h"
#include "chargroups/frmResult.h"
#include "context/Program.h"
#include "navigation/Decision.h"
#include "sample/frmSample.h"
#include "visit/frmStart.h"
#include "work/Slices.h"

namespace rl::transitions {

namespace {

// A result screen discarded within the activity (more taxon abundance) forgot the marks of the
// activity's type, which the next activity's and visit's set-up read; the activity as committed
// still holds the type.
void keepTypeMarks(work::Document& document)
{
    work::TypeMarks& marks = document.typeMarks;
    if (marks.field || marks.sample)
        return;
    marks = {.field = document.activity.field, .sample = document.activity.sample};
}

}  // namespace

void afterProjects(Program& program)
{
    // Decided from the activity as committed, before any screen hears of it.
    const bool habitat = navigation::habitatAssessment(program.document());
    program.announce(Happening::ProjectsChosen);
    // Only once the result type is preset from them do the intents of a non-biological
    // activity go.
    program.announce(Happening::ResultTypePreset);
    if (habitat)
        program.open<frmResult>();
    else
        program.open<frmSample>();
}

void beginActivity(Program& program)
{
    work::beginActivity(program.document());
    program.announce(Happening::ActivityBegun);
}

void nextActivity(Program& program)
{
    const bool atPoint = navigation::nextActivityAtPoint(program.document());
    keepTypeMarks(program.document());
    program.announce(Happening::NextActivityBegun);
    beginActivity(program);
    if (atPoint)
        program.open<frmStart>(frmStart::Page::LocationOfVisit);
    else
        program.open<frmActivity>();
}

void nextVisit(Program& program)
{
    keepTypeMarks(program.document());
    program.announce(Happening::NextVisitBegun);
    beginActivity(program);
    program.open<frmStart>();
}

void nextStation(Program& program)
{
    keepTypeMarks(program.document());
    program.announce(Happening::NextStationBegun);
    beginActivity(program);
    program.open<frmStart>();
}

}  // namespace rl::transitions
