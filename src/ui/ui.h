#pragma once

#include "ui/Calendar.h"
#include "ui/Control.h"
#include "ui/Data.h"
#include "ui/FileLists.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Lists.h"
#include "ui/Menu.h"
