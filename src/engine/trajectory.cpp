#include "trajectory.h"
