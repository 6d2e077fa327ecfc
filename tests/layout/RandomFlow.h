#pragma once

#include "FlowFileData.h"

#include <QtGlobal>

// A random flow as its file holds it: Start, a run of actions, junctions
// whose YES runs on and whose NO jumps ahead or loops back, Stop; blocks
// scattered at random places and sizes, overlapping as a careless user
// leaves them.
FlowFileData randomFlow(quint32 seed, int blocks);
