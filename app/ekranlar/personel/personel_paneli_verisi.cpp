/*
 * Turns the summary's plain data into the texts, buttons, routes and calendar query of the staff
 * panel. The functions keep no state between calls. The type found by panelKayitTuru is what the
 * detail, button and label functions take next to the record. For the week, one function builds
 * the calendar query and another filters the events that come back.
 */
#include "app/ekranlar/personel/personel_paneli_verisi.h"

#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_rotalari.h"
#include "app/ekranlar/takvim/ortak/tk_bicim.h"

#include <QStringList>

namespace tarvix {

QString panelHaricNotu(const PanelKpi &kpi) {
    QStringList parcalar;
    const auto ekle = [&](const char *ad, qint64 sayi) {
        if (sayi > 0)
            parcalar << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(ad)).arg(sayi);
    };
    ekle("firma sahibi", kpi.sahip);
    ekle("kasa kullanıcısı", kpi.kasa);
    ekle("askıdaki hesap", kpi.askida);
    if (parcalar.isEmpty())
        return {};
    return QStringLiteral("Personel sayılarına dahil edilmeyenler: ") + parcalar.join(QStringLiteral(", ")) +
           QStringLiteral(".");
}

KayitTuru panelKayitTuru(const PersonelSecenekleri &secenekler, const KayitSatiri &kayit) {
    return secenekler.tur(kayit.tur.isEmpty() ? QStringLiteral("leave") : kayit.tur);
}

QString panelOnayDetayi(const KayitSatiri &kayit, const KayitTuru &tur) {
    if (tur.tutarli)
        return prTutarMetni(kayit.tutar, kayit.tutarGizli);
    QString metin = prTarih(kayit.baslangic);
    if (!kayit.bitis.isEmpty()) {
        // The formatted texts are compared, not the raw values, so a one-day record reads as a
        // single date.
        const QString bitis = prTarih(kayit.bitis);
        if (bitis != metin)
            metin += QStringLiteral(" – ") + bitis;
    }
    return metin;
}

QList<KayitGecisi> panelGecisleri(const KayitTuru &tur, const KayitSatiri &kayit,
                                  const PersonelIzinleri &izin) {
    QList<KayitGecisi> sonuc;
    // gecisDugmeleri gets the record's state and the viewer's permissions; the filter only narrows
    // its answer and keeps its order.
    for (const KayitGecisi &g : gecisDugmeleri(tur, kayit.durum, izin, kayit.kendiGecisleri))
        if (g.yetki == u"approve" && !g.hesapGerekir)
            sonuc << g;
    return sonuc;
}

bool panelRetHedefi(const QString &hedef) {
    return hedef == u"rejected" || hedef == u"reddedildi" || hedef == u"cancelled" || hedef == u"iptal";
}

QString panelDurumEtiketi(const KayitSatiri &kayit, const KayitTuru &tur) {
    if (!kayit.durumEtiket.trimmed().isEmpty())
        return kayit.durumEtiket;
    return tur.durumEtiketi(kayit.durum);
}

QString panelKayitRotasi(const QString &tur) {
    // An empty route tells the caller that there is no screen to open.
    if (tur.isEmpty() || tur == u"asset")
        return {};
    return QStringLiteral("/personel/") + kayitTuruYolu(tur);
}

TakvimSorgusu panelHaftaSorgusu(const QDate &bugun) {
    const QDate pazartesi = tkHaftaBasi(bugun.startOfDay()).date();
    // Both ends count: Wednesday the 15th gives Monday the 13th to Sunday the 19th, six days
    // later.
    return {.bas = prGun(pazartesi), .bit = prGun(pazartesi.addDays(6)), .turler = {QStringLiteral("leave")}};
}

QList<IzinliPersonel> panelHaftaIzinlileri(const QList<TakvimOlayi> &olaylar) {
    QList<IzinliPersonel> sonuc;
    // The leave type stays empty in these entries, unlike the name and the two days, which are
    // copied from the event.
    for (const TakvimOlayi &o : olaylar)
        if (durumSinifi(o.durum) == u"olumlu")
            sonuc << IzinliPersonel{
                .ad = o.personelAd, .izinTuru = {}, .baslangic = o.baslangic, .bitis = o.bitis};
    return sonuc;
}

} // namespace tarvix
