#pragma once

// Every screen of the program: its class, and the folder it lives in.
#define REEDLARK_SCREENS(X)               \
    X(frmLogon, startup)                  \
    X(frmNewTrip, startup)                \
    X(frmFileType, startup)               \
    X(frmHelp, startup)                   \
    X(frmStart, visit)                    \
    X(frmActivity, activity)              \
    X(frmProject, activity)               \
    X(frmSample, sample)                  \
    X(frmSampleOptions, sample)           \
    X(frmBiological, sample)              \
    X(frmResult, chargroups)              \
    X(frmCharacteristicGroup, chargroups) \
    X(frmDataEntry, results)              \
    X(frmLabInfo, results)                \
    X(frmDataLoggerResults, loggers)      \
    X(frmPortableDataLogger, loggers)     \
    X(frmPreferencesExport, export)       \
    X(frmStandAlone, standalone)
