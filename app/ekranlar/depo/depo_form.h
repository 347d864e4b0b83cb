#pragma once

// The kit's form pieces in one include, for screens that build forms.
#include "app/ekranlar/depo/dpx_ad.h"
#include "app/ekranlar/depo/dpx_alan.h"
#include "app/ekranlar/depo/dpx_baglanti.h"
#include "app/ekranlar/depo/dpx_dugme.h"
#include "app/ekranlar/depo/dpx_etiket.h"
#include "app/ekranlar/depo/dpx_girdi.h"
#include "app/ekranlar/depo/dpx_ikili.h"
#include "app/ekranlar/depo/dpx_mini_secim.h"
#include "app/ekranlar/depo/dpx_onay_kutusu.h"
#include "app/ekranlar/depo/dpx_oneri_girdisi.h"
#include "app/ekranlar/depo/dpx_otomatik.h"
#include "app/ekranlar/depo/dpx_sayi.h"
#include "app/ekranlar/depo/dpx_secici.h"
