#include "loggers/frmDataLoggerResults.h"

#include "context/Program.h"

namespace rl {

void frmDataLoggerResults::openFor(Page page)
{
    switch (page) {
        // ---- start-up, new trip and stand-alone set-up
        //
        // ---- the visit, the logger choice and the subject taxa
        //
        // ---- the activity, its projects, sample and gear
        //
        // ---- the groups, result entry and the laboratory details
        //
        // ---- result entry's continuations
        //
        // ---- the next station, visit and activity
        //
    }
}

bool frmDataLoggerResults::hears(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::LoggerOrganizationPicked:
            return true;
        //
        // ---- the visit, the logger choice and the subject taxa
        //
        // ---- the activity, its projects, sample and gear
        //
        // ---- the groups, result entry and the laboratory details
        //
        // ---- result entry's continuations
        //
        // ---- the next station, visit and activity
        //
        default:
            return false;
    }
}

void frmDataLoggerResults::hear(Happening what)
{
    switch (what) {
        // ---- start-up, new trip and stand-alone set-up
        case Happening::LoggerOrganizationPicked:
            prepareForLoggerFile(program.document().loggerConvert);
            break;
        //
        // ---- the visit, the logger choice and the subject taxa
        //
        // ---- the activity, its projects, sample and gear
        //
        // ---- the groups, result entry and the laboratory details
        //
        // ---- result entry's continuations
        //
        // ---- the next station, visit and activity
        //
        default:
            break;
    }
}

}  // namespace rl
