/*
 * Turns cafe till figures into KasaFis receipts: an interim X report, a Z closing and a reprint of
 * a stored Z. The X report is assembled row by row from the current period's summary. A Z prefers
 * the receipt payload carried by the closing result and builds its own rows only without one. The
 * reprint recasts a stored closing as a closing result and goes through the same Z path.
 */
#include "app/ekranlar/kafe/kafe_rapor_fisleri.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

namespace tarvix {

namespace {

const QString kZelpaKafe = QStringLiteral("Zelpa Kafe");

KsEtiketliMetin para(const QString &etiket, double tutar) {
    return {etiket, ksSayi(tutar)};
}

} // namespace

KasaFis kafeXFisi(const KafeKasaOzeti &ozet, const QString &yazdiran, const QDateTime &simdi) {
    const KafeDonemOzeti &p = ozet.donem;
    KasaFis f;
    // The X report carries the same type as a Z; the title and the top and bottom lines are what
    // tell the reader that the till was not closed.
    f.tur = QStringLiteral("z");
    f.baslik = QStringLiteral("KAFE X RAPORU");
    f.ustSatirlar = {QStringLiteral("ARA RAPOR — Z DEĞİLDİR"), kZelpaKafe};
    f.tarih = simdi.toString(Qt::ISODate);
    f.kasa = ozet.kasaAdi;
    if (!yazdiran.isEmpty())
        f.bilgiler << KsEtiketliMetin{QStringLiteral("Yazdıran"), yazdiran};
    if (!ozet.donemBaslangic.isEmpty())
        f.bilgiler << KsEtiketliMetin{QStringLiteral("Dönem başı"), ksTarihSaat(ozet.donemBaslangic)};
    if (!ozet.sonZNo.isEmpty())
        f.bilgiler << KsEtiketliMetin{QStringLiteral("Son Z"), ozet.sonZNo};
    f.ozet << KsEtiketliMetin{QStringLiteral("Kapanan adisyon"), QString::number(p.adisyonAdedi)};
    f.ozet << para(QStringLiteral("Brüt satış"), p.brutSatis);
    // Either value is enough: two refunds totalling 0 still print as "İade (2)", while no refunds
    // and a zero total leave the row out.
    if (p.iadeToplam != 0 || p.iadeAdedi > 0)
        f.ozet << para(QStringLiteral("İade (") + QString::number(p.iadeAdedi) + QLatin1Char(')'),
                       p.iadeToplam);
    if (p.indirim != 0)
        f.ozet << para(QStringLiteral("İndirim"), p.indirim);
    f.ozet << para(QStringLiteral("Net satış"), p.netSatis);
    if (p.kdv != 0)
        f.ozet << para(QStringLiteral("KDV (dahil)"), p.kdv);
    for (const KafeKdvSatiri &k : p.kdvSatirlari)
        f.ozet << para(QStringLiteral("  KDV %") + ksMiktar(k.oran), k.kdv);
    for (const KafeYontemKirilimi &y : p.hareketliYontemler())
        f.ozet << para(y.etiket, y.net);
    f.ozet << para(QStringLiteral("Beklenen nakit"), p.beklenenNakit);
    for (const KafeKullaniciTahsilati &k : p.kullanicilar)
        f.ozet << para(QStringLiteral("  ") + k.ad, k.net);
    if (ozet.acikAdisyon > 0)
        f.ozet << KsEtiketliMetin{QStringLiteral("Açık adisyon (Z'ye girmez)"),
                                  QString::number(ozet.acikAdisyon)};
    f.altSatirlar = {QStringLiteral("Ara rapordur; kasa kapanmadı."), KasaFis::kMaliDegeriYok};
    return f;
}

KasaFis kafeZFisi(const KafeKapanisSonucu &sonuc, const std::optional<KafeKasaOturumu> &oturum,
                  const QString &kapatan, const QDateTime &simdi) {
    // With a payload, the function returns from this branch, so the session, closer, time and cash
    // figures passed in go unused. An empty object counts as no payload.
    if (sonuc.fis.is_object() && !sonuc.fis.empty()) {
        Json yuk = sonuc.fis;
        yuk["tur"] = "z";
        // The contains test must come first, because operator[] on a non-const object would insert
        // a missing key as null. With adisyon_adedi 12 and satis_adedi null or absent, the count
        // becomes 12; a satis_adedi of 0 is kept.
        const bool satisVar = yuk.contains("satis_adedi") && !yuk["satis_adedi"].is_null();
        if (!satisVar && yuk.contains("adisyon_adedi"))
            yuk["satis_adedi"] = yuk["adisyon_adedi"];
        const Json firma = yuk.value("firma", Json());
        // The string check guards the typed get below, which throws on other JSON types. An
        // existing title wins over the firm name, and a blank name sets none.
        if (firma.is_string() && !yuk.contains("baslik")) {
            const QString ad = QString::fromStdString(firma.get<std::string>()).trimmed();
            if (!ad.isEmpty())
                yuk["baslik"] = ad.toStdString();
        }
        yuk["ust_satirlar"] = Json::array({kZelpaKafe.toStdString()});
        return KasaFis::json(yuk);
    }
    KasaFis f;
    f.tur = QStringLiteral("z");
    f.baslik = QStringLiteral("KAFE Z RAPORU");
    f.fisNo = sonuc.zNo;
    f.tarih = simdi.toString(Qt::ISODate);
    f.kasiyer = kapatan;
    // Without a session, as on a reprint, these rows are skipped and only the cash figures follow.
    if (oturum) {
        if (!oturum->acilis.isEmpty())
            f.ozet << KsEtiketliMetin{QStringLiteral("Oturum açılışı"), ksTarihSaat(oturum->acilis)};
        f.ozet << KsEtiketliMetin{QStringLiteral("Adisyon sayısı"), QString::number(oturum->adisyonAdedi)};
        f.ozet << para(QStringLiteral("Ciro"), oturum->ciro);
        for (const KafeTutarSatiri &d : oturum->dagilim)
            f.ozet << para(d.etiket, d.tutar);
    }
    f.ozet << para(QStringLiteral("Beklenen nakit"), sonuc.beklenenNakit);
    f.ozet << para(QStringLiteral("Sayılan nakit"), sonuc.sayilanNakit);
    f.ozet << para(QStringLiteral("Fark"), sonuc.fark);
    f.altSatirlar = {KasaFis::kMaliDegeriYok};
    return f;
}

KasaFis kafeZYenidenBasimFisi(const KafeZDetayi &detay, const QDateTime &simdi) {
    KafeKapanisSonucu s;
    s.zNo = detay.kayit.zNo;
    s.beklenenNakit = detay.kayit.beklenenNakit;
    s.sayilanNakit = detay.kayit.sayilanNakit;
    s.fark = detay.kayit.fark;
    if (detay.yukVar()) {
        s.fis = detay.yuk;
        // The mark goes on the result's own copy, so the stored detail stays unchanged.
        s.fis["yeniden_basim"] = true;
    }
    return kafeZFisi(s, std::nullopt, detay.kapatan, simdi);
}

} // namespace tarvix
