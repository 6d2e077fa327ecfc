#include "ExecutableMaker.h"
