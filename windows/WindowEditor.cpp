#include "WindowEditor.h"
