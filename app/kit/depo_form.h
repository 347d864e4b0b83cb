#pragma once

// The kit's form pieces in one include, for screens that build forms.
#include "app/kit/dpx_ad.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_oneri_girdisi.h"
#include "app/kit/dpx_otomatik.h"
#include "app/kit/dpx_sayi.h"
#include "app/kit/dpx_secici.h"
