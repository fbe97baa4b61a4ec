// A file of the engine that includes a header of a folder below it: it builds.
#include "core/engine/TRandomGenerator.h"
#include "core/platform/Prompter.h"
