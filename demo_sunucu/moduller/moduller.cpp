#include "demo_sunucu/moduller/moduller.h"

// The modules of the stand-in server, one line each, in the order their routes are added: the
// folder moduller/<ad>/ defines `void <ad>::kaydet(DemoSunucu &)`.
#define TARVIX_DEMO_MODULLER(M)                                                                                  \
    M(saglik)              /* GET /saglik, GET /demo/ben */                                                      \
    M(menu)                /* GET /menu */                                                                       \
    M(auth)                /* POST /auth/login, GET /auth/me, POST /auth/logout */                               \
    M(asistan)             /* GET /asistan/ozet */                                                               \
    M(araclar)             /* GET /araclar/veri: the tools' rates and marketplace settings */                    \
    M(teams)               /* /teams/…: the team workspace; POST /_demo/teams/yaz, /_demo/teams/yaziyor */     \
    M(depo)                /* /depo/…: cards, movements, warehouses, locations (moduller/depo) */              \
    M(arama)               /* GET /arama */                                                                      \
    M(ust_cubuk)           /* GET /ust-cubuk */                                                                  \
    M(bildirim_tercihleri) /* GET, POST /bildirim-tercihleri */                                                  \
    M(kasa)   /* /kasa/baslangic, /kasa/ayarlar/…, /kasa/islem, /kasa/refund, /kasa/day-end/kapat … */       \
    M(takvim) /* /calendar/reminders/…, event(s/update/delete), special-days, holidays, settings */            \
    M(kasa_urunler) /* GET /kasa/urunler (moduller/kasa/kasa_urunler.cpp) */                                     \
    M(kasa_tarama)  /* POST /kasa/scan (moduller/kasa/kasa_tarama.cpp) */                                        \
    M(kasa_gorsel)  /* GET /kasa-gorsel/:ad, product pictures (moduller/kasa/kasa_gorsel.cpp) */                 \
    M(kasa_firma) /* /kasa/ayarlar/… writes, /kasa-barkod-logo/…, /kasa/urun-yonetimi/hizli (kasa_firma.cpp) \
                   */                                                                                            \
    M(kasa_urun_yonetimi) /* GET /kasa/urun-yonetimi, POST …/satisa-ac, …/alan, …/barkod, …/favoriler */ \
    M(kasa_gunsonu)    /* GET /kasa/day-end, POST /kasa/day-end/kapat (moduller/kasa/kasa_gun_sonu.cpp) */       \
    M(kasa_gecmis)     /* GET /kasa/history, /kasa/history/:id (moduller/kasa/kasa_gecmis.cpp) */                \
    M(kasa_iade)       /* POST /kasa/refund, GET /_demo/kasa/iadeler (moduller/kasa/kasa_iade.cpp) */            \
    M(kasa_kilit)      /* POST /kasa/kilit/ac, /kasa/pin (moduller/kasa/kasa_kilit.cpp) */                       \
    M(kasa_istatistik) /* GET /kasa/istatistik (moduller/kasa/kasa_istatistik.cpp) */                            \
    M(pazaryeri_bildirim) /* GET /notifications, POST /notifications/:id/read, POST /_demo/bildirim */           \
    M(pazaryeri) /* /pazaryeri/…, /orders/…: the marketplace hub (moduller/pazaryeri); POST /_demo/pazaryeri \
                  */                                                                                             \
    M(fatura)     /* /faturalar/…: invoices, documents, queue, approvals (moduller/fatura) */                  \
    M(satis_emri) /* /satis-emri/…: the sales orders' lists, detail and commands; POST /_demo/satis-emri */    \
    M(teklif)     /* /teklif/…: quote detail, document and line writes, keyed creations, wizard; POST          \
                     /_demo/teklif */                                                                            \
    M(cari) /* GET /cari…, /cari-siniflandirma, /cari-hareket/turler, /cari-odeme/firma; POST the lookups */   \
    M(giris_sayfasi)   /* GET /login (the web panel's sign-in page, also at the root) */                         \
    M(guncelleme)      /* GET /api/v1/desktop-apps/tarvix/update, the offered archive and its ".sig" */          \
    M(kafe)            /* /kafe/…: halls, menu, tickets, the kitchen and its printing, QR queue, register;     \
                          POST /_demo/kafe, /_demo/kafe/yazici (moduller/kafe) */                                \
    M(etiket_baski)    /* /etiket-baski/…: the automatic label queue; GET /demo/etiket-logo.png, POST          \
                          /_demo/etiket-baski */                                                                 \
    M(paketleme)       /* /paketleme/…: packing summary, orders, workflow, records, video upload               \
                          (moduller/paketleme) */                                                                \
    M(siparis_kontrol) /* /siparis-kontrol/ara, /iptaller, /rafa-dondu (moduller/siparis_kontrol) */             \
    M(kargo_etiket) /* /kargo-etiket/…: templates, print jobs, printed reports; POST /_demo/kargo-etiket */    \
    M(kargo_yonetim) /* /kargo-yonetim/…: the desi price table, the web store's rules and parcels */           \
    M(eticaret) /* /eticaret/siparis-paneli, /eticaret/siparis/…, /eticaret/site-yg/…; /_demo/eticaret */    \
    M(geliver)  /* /geliver/…: shipments, drafts, the paid purchase, settings; POST /_demo/geliver */          \
    M(finans)   /* /finans/…: cash and bank accounts, movements, transfers; POST /_demo/finans */              \
    M(muhasebe) /* /muhasebe/…: tax declarations and carry-overs; POST /_demo/muhasebe */                      \
    M(dijital) /* /dijital/…: the digital agency and its content (moduller/dijital); POST /_demo/dijital */    \
    M(personel) /* /personel/…: staff, records, organisation, devices; POST /_demo/personel */                 \
    M(uretim)   /* /uretim/…: recipes, orders, records writing stock; POST /_demo/uretim */                    \
    M(destek)   /* /destek/…: support tickets, replies, files, unread count; POST /_demo/destek/yanitla */     \
    M(geri_bildirim) /* /geri-bildirim/…: product feedback, its threads and new records */                     \
    M(ana_sayfa)     /* GET /dashboard/ana-sayfa; POST /_demo/ana_sayfa (eticaret_aktif, eski_sunucu) */         \
    M(ayarlar) /* /settings/company, /ayarlar/logo, /ayar-durum/…: company settings, integration status */

namespace tarvix::demo {

#define TARVIX_DEMO_MODUL_BILDIR(ad)                                                                         \
    namespace ad {                                                                                           \
    void kaydet(DemoSunucu &sunucu);                                                                         \
    }
TARVIX_DEMO_MODULLER(TARVIX_DEMO_MODUL_BILDIR)
#undef TARVIX_DEMO_MODUL_BILDIR

void modulleriKaydet(DemoSunucu &sunucu) {
    using Kaydedici = void (*)(DemoSunucu &);
#define TARVIX_DEMO_MODUL_SATIRI(ad) &ad::kaydet,
    static constexpr Kaydedici kModuller[] = {TARVIX_DEMO_MODULLER(TARVIX_DEMO_MODUL_SATIRI)};
#undef TARVIX_DEMO_MODUL_SATIRI
    for (Kaydedici kaydet : kModuller)
        kaydet(sunucu);
}

} // namespace tarvix::demo
