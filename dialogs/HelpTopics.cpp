#include "HelpTopics.h"
