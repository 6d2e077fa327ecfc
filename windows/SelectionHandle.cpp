#include "SelectionHandle.h"
