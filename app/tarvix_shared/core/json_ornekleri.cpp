// The one compiled copy of what json_ornekleri.h declares.
#define TARVIX_JSON_ORNEKLERI_BURADA
#include "app/tarvix_shared/core/json_ornekleri.h"

TARVIX_JSON_ORNEKLERI()
