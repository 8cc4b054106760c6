#pragma once

#include "support/LoopbackServer.h"
