// A file of the engine that includes a header of the window's model, a back-edge: it must not build.
#include "core/engine/TRandomGenerator.h"
#include "core/window/MainWindowModel.h"
