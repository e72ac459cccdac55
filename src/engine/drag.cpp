#include "drag.h"
