#include "ballcoef.h"
