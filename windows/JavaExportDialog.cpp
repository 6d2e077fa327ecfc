#include "JavaExportDialog.h"
