#pragma once

// The output file is named by the work values: work::outputPath.
#include "work/Work.h"
