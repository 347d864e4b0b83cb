/*
 * Maps a few exact paths, mostly under /ayarlar, to screens made through hazirlanan, each row
 * passing on the parsed route with a screen name and a module name. The text overload parses its
 * route and hands it to the other one, which asks a single table shared by all calls.
 */
#include "app/ekranlar/ek_rotalar.h"

#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/hazirlanan_ekran.h"

namespace tarvix {

namespace {

// At namespace scope, so the rows' lambdas read it without a capture.
const QString kAyarlar = QStringLiteral("Ayarlar");

EkranTablosu tabloKur() {
    EkranTablosu t;
    t.yol({QStringLiteral("/ayarlar/yapay-zeka")},
          [](const RotaParcalari &r) { return hazirlanan(r, QStringLiteral("YapayZekaEkrani"), kAyarlar); });
    t.yol({QStringLiteral("/ayarlar/e-fatura")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("EFaturaDurumEkrani"), kAyarlar);
    });
    t.yol({QStringLiteral("/ayarlar/e-ticaret")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("ETicaretDurumEkrani"), kAyarlar);
    });
    t.yol({QStringLiteral("/eticaret/site/siparisler")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("SiteSiparisEkrani"), QStringLiteral("E-Ticaret"),
                          {arguman(QStringLiteral("q"), sorguMetni(r.sorgu, QStringLiteral("q")))});
    });
    t.yol({QStringLiteral("/ayarlar/is-ortaklari")}, [](const RotaParcalari &r) {
        return hazirlanan(r, QStringLiteral("IsOrtaklariEkrani"), kAyarlar);
    });
    t.yol({QStringLiteral("/ayarlar/web-servis-kullanicilari")},
          [](const RotaParcalari &r) { return hazirlanan(r, QStringLiteral("WebServisEkrani"), kAyarlar); });
    // The tab falls back to "teams" only when the query has no sekme key: /moderasyon gives
    // "teams", /moderasyon?sekme=x gives "x", and a key present with an empty value stays empty.
    t.yol({QStringLiteral("/moderasyon")}, [](const RotaParcalari &r) {
        const QString sekme = QStringLiteral("sekme");
        return hazirlanan(
            r, QStringLiteral("ModerasyonEkrani"), QStringLiteral("Moderasyon"),
            {arguman(sekme, r.sorgu.contains(sekme) ? r.sorgu.value(sekme) : QStringLiteral("teams")),
             arguman(QStringLiteral("durum"), sorguMetni(r.sorgu, QStringLiteral("durum")))});
    });
    return t;
}

} // namespace

EkranKurucu ekEkranUret(const RotaParcalari &rota) {
    // Built by the first call and kept until the process ends; later calls only read it.
    static const EkranTablosu tablo = tabloKur();
    return tablo.coz(rota);
}

EkranKurucu ekEkranUret(const QString &rota) {
    return ekEkranUret(RotaParcalari::ayristir(rota));
}

} // namespace tarvix
