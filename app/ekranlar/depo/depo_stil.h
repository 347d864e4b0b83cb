#pragma once

// The kit's display pieces, toasts and dialogs in one include, for screens that build pages.
#include "app/ekranlar/depo/dpx_bar.h"
#include "app/ekranlar/depo/dpx_bildirim.h"
#include "app/ekranlar/depo/dpx_bos.h"
#include "app/ekranlar/depo/dpx_diyalog.h"
#include "app/ekranlar/depo/dpx_hata.h"
#include "app/ekranlar/depo/dpx_kart.h"
#include "app/ekranlar/depo/dpx_kart_basligi.h"
#include "app/ekranlar/depo/dpx_kpi.h"
#include "app/ekranlar/depo/dpx_onay.h"
#include "app/ekranlar/depo/dpx_pencere.h"
#include "app/ekranlar/depo/dpx_pill.h"
#include "app/ekranlar/depo/dpx_renk.h"
#include "app/ekranlar/depo/dpx_sor.h"
#include "app/ekranlar/depo/dpx_tablo.h"
