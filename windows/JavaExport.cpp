#include "JavaExport.h"
