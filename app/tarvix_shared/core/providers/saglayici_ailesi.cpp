#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"
