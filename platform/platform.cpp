// platform.cpp — the one pointer through which the game reaches its front end.
#include "platform/platform.h"

const Platform *Sys = nullptr;
