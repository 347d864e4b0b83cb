#include "motor/pencere_yonetimi.h"
