#include "WindowStatements.h"
