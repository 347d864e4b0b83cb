/*
 * Registers the settings and moderation pages in the route table. Work happens in three stages:
 * registration stores a function for each path, a matching route makes that function return a
 * maker, and the maker builds the widget when it is given a session and a parent. Most pages
 * ignore the route's details and share one template, while the moderation page carries two query
 * values into its maker.
 */
#include "app/ekranlar/ayarlar/ekran/ayar_durum_ekranlari.h"
#include "app/ekranlar/ayarlar/ekran/bagli_cihazlar_ekrani.h"
#include "app/ekranlar/ayarlar/ekran/firma_bilgileri_ekrani.h"
#include "app/ekranlar/ayarlar/ekran/is_ortaklari_ekrani.h"
#include "app/ekranlar/ayarlar/ekran/kullanici_gruplari_ekrani.h"
#include "app/ekranlar/ayarlar/ekran/kullanicilar_ekrani.h"
#include "app/ekranlar/ayarlar/ekran/moderasyon_ekrani.h"
#include "app/ekranlar/ayarlar/ekran/tanimlar_ekrani.h"
#include "app/ekranlar/ayarlar/ekran/web_servis_ekrani.h"
#include "app/ekranlar/ayarlar/ekran/yapay_zeka_ekrani.h"
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/modul_kaydi.h"

namespace tarvix {

namespace {

// Works for any widget class with a constructor taking the session and the parent. The lambda
// captures nothing, so the maker can be kept and called repeatedly, giving a new widget each time;
// the parent owns it, and with a null parent the caller does.
template <class T> EkranKurucu ekran() {
    return {[](Kapsayici &oturum, QWidget *ust) -> QWidget * {
        return new T(oturum, ust);
    }};
}

} // namespace

// The company settings: the company information, the users, their groups and connected devices, the
// definitions and the integration
// status pages
// answer their
// routes ahead of the resolver's stand-ins. The client, the cached reads and the refresh counter
// are per-session services made on first use; the menu entries ("Ayarlar") are the server's.
ModulKaydi ayarlarKaydi() {
    // Filling the table creates no screen and touches no session, so it can run before anyone has
    // signed in.
    return {.ad = QStringLiteral("ayarlar"), .rotalar = [](EkranTablosu &t) {
                t.yol({QStringLiteral("/ayarlar/firma-bilgileri")},
                      [](const RotaParcalari &) { return ekran<FirmaBilgileriEkrani>(); });
                t.yol({QStringLiteral("/ayarlar/kullanicilar")},
                      [](const RotaParcalari &) { return ekran<KullanicilarEkrani>(); });
                t.yol({QStringLiteral("/ayarlar/roller")},
                      [](const RotaParcalari &) { return ekran<KullaniciGruplariEkrani>(); });
                t.yol({QStringLiteral("/ayarlar/bagli-cihazlar")},
                      [](const RotaParcalari &) { return ekran<BagliCihazlarEkrani>(); });
                t.yol({QStringLiteral("/ayarlar/tanimlar")},
                      [](const RotaParcalari &) { return ekran<TanimlarEkrani>(); });
                t.yol({QStringLiteral("/ayarlar/e-fatura")},
                      [](const RotaParcalari &) { return ekran<EFaturaDurumEkrani>(); });
                t.yol({QStringLiteral("/ayarlar/e-ticaret")},
                      [](const RotaParcalari &) { return ekran<ETicaretDurumEkrani>(); });
                t.yol({QStringLiteral("/ayarlar/web-servis-kullanicilari")},
                      [](const RotaParcalari &) { return ekran<WebServisEkrani>(); });
                t.yol({QStringLiteral("/ayarlar/yapay-zeka")},
                      [](const RotaParcalari &) { return ekran<YapayZekaEkrani>(); });
                t.yol({QStringLiteral("/ayarlar/is-ortaklari")},
                      [](const RotaParcalari &) { return ekran<IsOrtaklariEkrani>(); });
                t.yol({QStringLiteral("/moderasyon")}, [](const RotaParcalari &r) {
                    // The query is read while the route is at hand, and both texts are captured by
                    // value, because the maker may run after the route object is gone.
                    const QString sekme = r.sorgu.value(QStringLiteral("sekme"));
                    const QString durum = r.sorgu.value(QStringLiteral("durum"));
                    return EkranKurucu{[sekme, durum](Kapsayici &oturum, QWidget *ust) -> QWidget * {
                        // A missing or empty "sekme" falls back to "teams", whereas "durum" is
                        // passed on as it is, even when empty: "?durum=x" alone opens "teams" with
                        // "x". Neither value is checked against a list here.
                        return new ModerasyonEkrani(oturum, sekme.isEmpty() ? QStringLiteral("teams") : sekme,
                                                    durum, ust);
                    }};
                });
            }};
}

} // namespace tarvix
