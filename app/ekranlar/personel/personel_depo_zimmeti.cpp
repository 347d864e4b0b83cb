#include "app/ekranlar/personel/personel_depo_zimmeti.h"

#include "app/ekranlar/ortak/sorgu_alanlari.h"
#include "app/ekranlar/personel/personel_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

namespace {

qint64 tam(const Json &v) {
    return qint64(prDn(v).value_or(0));
}

} // namespace

DepoZimmetKisisi DepoZimmetKisisi::json(const Json &m) {
    DepoZimmetKisisi k;
    k.anahtar = prS(azAlan(m, "kisi_anahtar"));
    k.ad = prS(azAlan(m, "kisi_adi"));
    k.departman = prS(azAlan(m, "departman"));
    k.userId = prId(azAlan(m, "user_id"));
    k.kalem = tam(azAlan(m, "aktif_kalem"));
    if (k.kalem == 0)
        k.kalem = tam(azAlan(m, "kalem"));
    k.gecikmis = tam(azAlan(m, "gecikmis"));
    k.toplamDeger = prDn(azAlan(m, "toplam_deger")).value_or(0);
    k.enYakinIade = prS(azAlan(m, "en_yakin_iade"));
    return k;
}

QString DepoZimmetKisisi::altSatir() const {
    if (!departman.isEmpty())
        return departman;
    return userId ? QStringLiteral("Sistem kullanıcısı") : QStringLiteral("Sistem dışı kişi");
}

DepoZimmetSayfasi DepoZimmetSayfasi::json(const Json &veri) {
    DepoZimmetSayfasi s;
    for (const Json &k : prL(azAlan(veri, "kisiler")))
        s.kisiler << DepoZimmetKisisi::json(k);
    const Json &kpi = azAlan(veri, "kpi");
    if (kpi.is_object())
        s.kpi = DepoZimmetKpi{.kisi = tam(azAlan(kpi, "kisi_sayisi")),
                              .aktif = tam(azAlan(kpi, "aktif")),
                              .gecikmis = tam(azAlan(kpi, "gecikmis")),
                              .toplamDeger = prDn(azAlan(kpi, "toplam_deger")).value_or(0)};
    return s;
}

QList<std::pair<QString, QString>> depoZimmetSorgusu(const QString &durum, const QString &q) {
    QList<std::pair<QString, QString>> s{{QStringLiteral("gorunum"), QStringLiteral("kisi")}};
    doluAlanlariEkle(s, {{"durum", durum}, {"q", q.trimmed()}});
    return s;
}

} // namespace tarvix
