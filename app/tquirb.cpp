#include "tquirb.h"
