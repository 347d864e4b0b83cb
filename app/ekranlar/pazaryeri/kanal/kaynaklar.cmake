# The idefix and Shopier channel screens: their client and outcome rule, the channel screen's and
# the order detail's logic, the settings and categories, and the screens on them.
target_sources(app_pazaryeri PRIVATE
    kanal/kanal_istemci.h kanal/kanal_istemci.cpp
    kanal/kanal_yazimi.h kanal/kanal_yazimi.cpp
    kanal/kanal_okumasi.h kanal/kanal_okumasi.cpp
    kanal/kanal_siparis_denetleyici.h kanal/kanal_siparis_denetleyici.cpp
    kanal/idefix_islemleri.h kanal/idefix_islemleri.cpp
    kanal/kanal_ayarlari.h kanal/kanal_ayarlari.cpp)
target_sources(app_pazaryeri PRIVATE
    kanal/kanal_metinleri.h kanal/kanal_metinleri.cpp
    kanal/kanal_form_kaydi.h kanal/kanal_form_kaydi.cpp
    kanal/kanal_siparis_govdesi.h kanal/kanal_siparis_govdesi.cpp
    kanal/kanal_ayar_kartlari.h kanal/kanal_ayar_kartlari.cpp
    kanal/idefix_siparis_detay.h kanal/idefix_siparis_detay.cpp
    kanal/shopier_ekranlari.h kanal/shopier_ekranlari.cpp
    kanal/kanal_siparis_ekrani.h kanal/kanal_siparis_ekrani.cpp)
# The idefix products and finance tabs.
target_sources(app_pazaryeri PRIVATE
    kanal/idefix_urun_veri.h kanal/idefix_urun_veri.cpp
    kanal/idefix_urun_denetleyici.h kanal/idefix_urun_denetleyici.cpp
    kanal/idefix_urun_sekmesi.h kanal/idefix_urun_sekmesi.cpp
    kanal/idefix_gunluk_grafik.h kanal/idefix_gunluk_grafik.cpp
    kanal/idefix_finans.h kanal/idefix_finans.cpp
    kanal/idefix_finans_sekmesi.h kanal/idefix_finans_sekmesi.cpp)
# The idefix single and bulk submission windows.
target_sources(app_pazaryeri PRIVATE
    kanal/idefix_gonder_veri.h kanal/idefix_gonder_veri.cpp
    kanal/idefix_gonder_denetleyici.h kanal/idefix_gonder_denetleyici.cpp
    kanal/idefix_toplu_denetleyici.h kanal/idefix_toplu_denetleyici.cpp)
target_sources(app_pazaryeri PRIVATE
    kanal/idefix_parcalar.h kanal/idefix_parcalar.cpp
    kanal/idefix_gonder_penceresi.h kanal/idefix_gonder_penceresi.cpp)
target_sources(app_pazaryeri PRIVATE kanal/idefix_toplu_penceresi.h kanal/idefix_toplu_penceresi.cpp)
# The idefix returns, their windows and questions.
target_sources(app_pazaryeri PRIVATE
    kanal/idefix_iade_veri.h kanal/idefix_iade_veri.cpp
    kanal/idefix_iade_denetleyici.h kanal/idefix_iade_denetleyici.cpp
    kanal/idefix_iade_soru_denetleyici.h kanal/idefix_iade_soru_denetleyici.cpp)
target_sources(app_pazaryeri PRIVATE kanal/idefix_iade_soru_ekrani.h kanal/idefix_iade_soru_ekrani.cpp)
# The Trendyol returns tab and its send-back label window.
target_sources(app_pazaryeri PRIVATE
    kanal/kanal_akisi.h kanal/kanal_akisi.cpp
    kanal/kanal_sekme_denetleyici.h kanal/kanal_sekme_denetleyici.cpp
    kanal/kanal_filtreli_sekme.h kanal/kanal_filtreli_sekme.cpp
    kanal/trendyol_iade_veri.h kanal/trendyol_iade_veri.cpp
    kanal/trendyol_iade_denetleyici.h kanal/trendyol_iade_denetleyici.cpp
    kanal/trendyol_iade_etiket.h kanal/trendyol_iade_etiket.cpp)
target_sources(app_pazaryeri PRIVATE
    kanal/trendyol_iade_ekrani.h kanal/trendyol_iade_ekrani.cpp
    kanal/trendyol_iade_etiket_penceresi.h kanal/trendyol_iade_etiket_penceresi.cpp)
target_sources(app_pazaryeri PRIVATE kanal/idefix_soru_sekmesi.h kanal/idefix_soru_sekmesi.cpp)
# The places the channel tabs share before their lists.
target_sources(app_pazaryeri PRIVATE kanal/kanal_sekme_yerleri.h kanal/kanal_sekme_yerleri.cpp)
