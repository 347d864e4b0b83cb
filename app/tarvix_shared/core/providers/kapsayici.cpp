#include "app/tarvix_shared/core/providers/kapsayici.h"
