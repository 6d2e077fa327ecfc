#include "MakeExecutableDialog.h"
