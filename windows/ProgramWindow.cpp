#include "ProgramWindow.h"
