#include "picturebox.h"
