#include "atmosphere.h"
