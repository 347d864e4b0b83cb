/*
 * Turns what is typed in the pricing forms into JSON change objects, each tagged by its "tur" key,
 * and formats rates, amounts and dates for display. The form builders read text first and stop at
 * the first error, so a result carries either an error title and text, a "nothing changed" flag,
 * or a change. Edits to an existing group are compared with the group passed in and carry just the
 * fields that differ. Nothing is sent or stored here, and the functions share no mutable state.
 */
#include "app/ekranlar/depo/fiyat/fiyat_degisikligi.h"

#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/fiyat/fiyat_kayitlari.h"
#include "app/kit/dpx_sayi.h"
#include "app/ekranlar/depo/depo_sayi.h"

#include <cmath>

namespace tarvix {

namespace {

const QString kZincirBaslik = QStringLiteral("Alış zinciri geçersiz");
const QString kZincirMetin = QStringLiteral("Örnek: 40+10+5 (yüzdeler, + ile ayrılır).");
const QString kOranBaslik = QStringLiteral("Geçersiz oran");
const QString kOranMetin = QStringLiteral("Yüzdeyi sayı olarak yazın (ör. 58 ya da 48,7).");

// A missing number becomes an explicit JSON null, so the key stays in the change instead of
// disappearing.
Json secenekli(std::optional<double> deger) {
    return deger ? Json(*deger) : Json();
}

FiyatFormSonucu hata(const QString &baslik, const QString &metin) {
    return {.hataBasligi = baslik, .hataMetni = metin};
}

// A group's purchase rule (a discount chain, empty for a single rate) and its purchase and sale
// rates as typed; with the error to show when the chain or a rate does not read.
struct GrupOranlari {
    std::optional<FiyatFormSonucu> hata;
    QString zincir;
    FiyatYuzdeOkumasi alis, satis;
};

// The chain is checked first, and a bad one returns before either rate is read, so its error wins
// when several fields are wrong. Both rates are read even when a chain is given: an unreadable
// purchase rate is refused although the chain would take its place.
GrupOranlari grupOranlari(const QString &alis, const QString &zincir, const QString &satis) {
    const std::optional<QString> z = fiyatZincirNormal(zincir);
    if (!z)
        return {.hata = hata(kZincirBaslik, kZincirMetin), .zincir = {}, .alis = {}, .satis = {}};
    GrupOranlari o{
        .hata = std::nullopt, .zincir = *z, .alis = fiyatYuzdeOku(alis), .satis = fiyatYuzdeOku(satis)};
    if (!o.alis.gecerli || !o.satis.gecerli)
        o.hata = hata(kOranBaslik, kOranMetin);
    return o;
}

} // namespace

QString fiyatDegisiklikMetni(const Json &degisiklik) {
    return QString::fromStdString(degisiklik.dump());
}

// Two empty outcomes must stay apart: nullopt means a step did not read, while an empty string
// means no chain was typed. Spaces are dropped everywhere, so "40 + 10+5" gives "40+10+5". A lone
// "40" is a valid chain of one step.
std::optional<QString> fiyatZincirNormal(const QString &metin) {
    QString z = metin;
    z.remove(u' ');
    if (z.isEmpty())
        return QString();
    // Each step of the chain is a rate read by the kit's one reader; the chain goes in the
    // machine form ("10+5,5" → "10+5.5"). A point before one or two digits is the decimal point
    // here, as the chain has always read it.
    DpxSayiKurali kural = depoOranKurali();
    kural.ondalik = 4;
    kural.nokta = DpxNokta::ondalik;
    QStringList adimlar;
    for (const QString &adim : z.split(u'+')) {
        const std::optional<double> d = dpxSayiOku(adim, kural);
        if (!d)
            return std::nullopt;
        adimlar << dpxSayiMetni(*d);
    }
    return adimlar.join(u'+');
}

// Blank text is not an error: it yields a result without a value, which callers use for "no rate".
// Only unreadable text sets gecerli to false.
FiyatYuzdeOkumasi fiyatYuzdeOku(const QString &metin) {
    const QString t = metin.trimmed();
    if (t.isEmpty())
        return {};
    const std::optional<double> sayi = dpxSayiOku(t, depoOranKurali());
    if (!sayi)
        return {.gecerli = false};
    return {.deger = sayi};
}

QString fiyatYuzdeMetni(std::optional<double> deger) {
    if (!deger)
        return {};
    return dpxSayiYaz(*deger);
}

// Two missing values are equal, but a missing value differs from 0, so clearing a rate counts as a
// change. The tolerance is half a unit of the fourth decimal: 48.7 and 48.70004 match, 48.7 and
// 48.7001 do not.
bool fiyatAyniDeger(std::optional<double> a, std::optional<double> b) {
    if (!a || !b)
        return !a && !b;
    return std::abs(*a - *b) < 0.00005;
}

FiyatFormSonucu fiyatYeniGrup(qint64 markaId, const QString &ad, const QString &kod, const QString &tedarikci,
                              const QString &notlar, const QString &alis, const QString &zincir,
                              const QString &satis) {
    if (ad.trimmed().isEmpty())
        return hata(QStringLiteral("Grup adı zorunlu"),
                    QStringLiteral("Ürün ailesinin adını yazın (ör. Kontrol-Koruma)."));
    const GrupOranlari o = grupOranlari(alis, zincir, satis);
    if (o.hata)
        return *o.hata;
    Json m = Json::object();
    m["tur"] = "grup_olustur";
    m["marka_id"] = markaId;
    m["ad"] = ad.trimmed().toStdString();
    m["kod"] = kod.trimmed().toStdString();
    // The chain takes precedence over the single rate, and both keys are always written. With
    // chain "40+10" and rate "46", alis goes as null and alis_zincir as "40+10"; without a chain
    // it is the other way round.
    m["alis"] = o.zincir.isEmpty() ? secenekli(o.alis.deger) : Json();
    m["alis_zincir"] = o.zincir.isEmpty() ? Json() : Json(o.zincir.toStdString());
    m["satis"] = secenekli(o.satis.deger);
    m["tedarikci"] = tedarikci.trimmed().toStdString();
    m["notlar"] = notlar.trimmed().toStdString();
    return {.degisiklik = std::move(m)};
}

FiyatFormSonucu fiyatGrupBilgisi(const FiyatGrubu &grup, const QString &ad, const QString &kod,
                                 const QString &tedarikci, const QString &notlar) {
    if (ad.trimmed().isEmpty())
        return hata(QStringLiteral("Grup adı zorunlu"),
                    QStringLiteral("Ürün ailesinin adını yazın (ör. Kontrol-Koruma)."));
    Json m = Json::object();
    m["tur"] = "grup_bilgi";
    m["grup_id"] = grup.id;
    const std::pair<const char *, std::pair<QString, QString>> alanlar[] = {
        {"ad", {ad, grup.ad}},
        {"kod", {kod, grup.kod}},
        {"tedarikci", {tedarikci, grup.tedarikci}},
        {"notlar", {notlar, grup.notlar}}};
    // Both sides are trimmed, so added outer spaces alone are no change. A field the user emptied
    // is sent as an empty string, which differs from a key left out.
    for (const auto &[anahtar, ciftler] : alanlar)
        if (ciftler.first.trimmed() != ciftler.second.trimmed())
            m[anahtar] = ciftler.first.trimmed().toStdString();
    // "tur" and "grup_id" are always present, so a size of two means no field differed. Another
    // fixed key added above would need this count raised too.
    if (m.size() == 2)
        return {.degisiklikYok = true};
    return {.degisiklik = std::move(m)};
}

FiyatFormSonucu fiyatGrupOrani(const FiyatGrubu &grup, const QString &alis, const QString &zincir,
                               const QString &satis) {
    const GrupOranlari o = grupOranlari(alis, zincir, satis);
    if (o.hata)
        return *o.hata;
    Json m = Json::object();
    m["tur"] = "grup_oran";
    m["grup_id"] = grup.id;
    // A chain that differs is sent, and if it was removed the single rate goes with it
    // unconditionally, even when equal to the group's stored rate. From "40+10" to blank with rate
    // "46", alis_zincir is null and alis is 46. With no chain before or after, the rate goes only
    // if it changed; under an unchanged chain the typed rate is ignored.
    if (o.zincir != grup.alisZincir.trimmed()) {
        m["alis_zincir"] = o.zincir.isEmpty() ? Json() : Json(o.zincir.toStdString());
        if (o.zincir.isEmpty())
            m["alis"] = secenekli(o.alis.deger);
    } else if (o.zincir.isEmpty() && !fiyatAyniDeger(o.alis.deger, grup.alisIskonto)) {
        m["alis"] = secenekli(o.alis.deger);
    }
    if (!fiyatAyniDeger(o.satis.deger, grup.satisIskonto))
        m["satis"] = secenekli(o.satis.deger);
    if (m.size() == 2)
        return {.degisiklikYok = true};
    return {.degisiklik = std::move(m)};
}

// The direction comes from yon alone, with zero treated as a rise; the typed number must be
// positive. For yon -1, "8" gives -8.
FiyatYuzdeSonucu fiyatListeYuzdesiOku(int yon, const QString &metin) {
    // A list price goes down by at most its whole, and up by at most ten times.
    DpxSayiKurali kural = depoOranKurali();
    kural.enCok = yon < 0 ? 100 : 1000;
    const std::optional<double> sayi = dpxSayiOku(metin, kural);
    // A typed 0 can read correctly and still be refused here; the fallback text covers the case
    // where the reader has no complaint of its own.
    if (!sayi || *sayi <= 0)
        return {.hataBasligi = QStringLiteral("Yüzde girin"),
                .hataMetni = depoSayiHatasi(metin, kural)
                                 .value_or(QStringLiteral("Sıfırdan büyük bir oran yazın (ör. 8)."))};
    return {.yuzde = (yon < 0 ? -1 : 1) * *sayi};
}

// The group wins when present, and marka_id is then left out, so the change names exactly one
// target.
Json fiyatListeYuzdeDegisikligi(std::optional<qint64> grupId, qint64 markaId, double yuzde) {
    Json m = Json::object();
    m["tur"] = "liste_yuzde";
    if (grupId)
        m["grup_id"] = *grupId;
    else
        m["marka_id"] = markaId;
    m["yuzde"] = yuzde;
    return m;
}

Json fiyatGrupSilDegisikligi(qint64 grupId) {
    Json m = Json::object();
    m["tur"] = "grup_sil";
    m["grup_id"] = grupId;
    return m;
}

Json fiyatKartKuraliDegisikligi(const FiyatKartKurali &k) {
    Json m = Json::object();
    m["tur"] = "kart_kural";
    m["kart_id"] = k.kartId;
    m["pb"] = k.pb.toStdString();
    // Without a pb the change ends here, carrying no price, rule or group keys.
    if (k.pb.isEmpty())
        return m;
    m["liste"] = k.liste;
    m["fiyat_kurali"] = k.fiyatKurali;
    // Three states: the key absent when the group is not being sent, null for no group, or the id.
    if (k.grupGonder)
        m["grup_id"] = k.grupId ? Json(*k.grupId) : Json();
    // Exactly one sale key is written: satis_net or satis_ozel under the price rule, otherwise
    // indirimli. The purchase key follows in either case, and missing amounts go as null.
    if (k.fiyatKurali)
        m[k.satisNetile ? "satis_net" : "satis_ozel"] = secenekli(k.satis);
    else
        m["indirimli"] = secenekli(k.indirimli);
    m[k.alisNetile ? "alis_net" : "alis_ozel"] = secenekli(k.alis);
    return m;
}

QString fiyatTurEtiketi(const QString &tur) {
    static const QHash<QString, QString> kEtiketler{
        {QStringLiteral("gecis_tohum"), QStringLiteral("Geçiş")},
        {QStringLiteral("grup_oran"), QStringLiteral("Grup oranı")},
        {QStringLiteral("grup_bilgi"), QStringLiteral("Grup bilgisi")},
        {QStringLiteral("grup_ata"), QStringLiteral("Grup ataması")},
        {QStringLiteral("kart_kural"), QStringLiteral("Ürün fiyatı")},
        {QStringLiteral("liste_yuzde"), QStringLiteral("Liste %")},
        {QStringLiteral("grup_olustur"), QStringLiteral("Yeni grup")},
        {QStringLiteral("grup_sil"), QStringLiteral("Grup kaldırma")},
        {QStringLiteral("geri_alma"), QStringLiteral("Geri alma")}};
    // An unknown kind is shown as its raw key rather than as blank.
    return kEtiketler.value(tur, tur);
}

QString fiyatNedenMetni(const QString &kod) {
    if (kod == u"degisim" || kod == u"max_degisim")
        return QStringLiteral("Bir üründe site fiyatı eşiğin üstünde değişiyor.");
    if (kod == u"adet" || kod == u"etkilenen")
        return QStringLiteral("Etkilenen ürün sayısı eşiğin üstünde.");
    if (kod == u"zarar" || kod == u"zarar_sayisi")
        return QStringLiteral("En az bir ürün zarara düşüyor.");
    return kod;
}

QString fiyatYuzdesi(std::optional<double> deger) {
    return deger ? u'%' + dpxSay(*deger) : QStringLiteral("—");
}

QString fiyatTutari(std::optional<double> deger, const QString &pb) {
    if (!deger)
        return QStringLiteral("—");
    const QString metin = sayiTr(*deger, 2);
    return pb.isEmpty() ? metin : metin + u' ' + fiyatPbEtiketi(pb);
}

// The sign is written separately, ahead of the percent mark, so the number itself is formatted
// from its absolute value; otherwise a fall would show two signs. Zero gets none.
QString fiyatDegisimi(std::optional<double> deger) {
    if (!deger)
        return QStringLiteral("—");
    const QString isaret = *deger > 0   ? QStringLiteral("+")
                           : *deger < 0 ? QStringLiteral("\u2212")
                                        : QString();
    return isaret + u'%' + sayiTr(std::abs(*deger), 2);
}

QString fiyatTl(std::optional<double> deger) {
    return deger ? sayiTr(*deger, 2) + QStringLiteral(" ₺") : QStringLiteral("—");
}

// Works by character position, without parsing or time zone conversion: YYYY-MM-DDThh:mm:ss
// becomes DD.MM.YYYY hh:mm, skipping the separator at index 10. From 10 to 15 characters only the
// date is shown; shorter text is returned unchanged, and empty text becomes a dash.
QString fiyatTarihSaat(const QString &metin) {
    if (metin.size() < 10)
        return metin.isEmpty() ? QStringLiteral("—") : metin;
    const QString gun = metin.left(10);
    const QStringList parcalar = gun.split(u'-');
    QString sonuc = parcalar.size() == 3 ? parcalar[2] + u'.' + parcalar[1] + u'.' + parcalar[0] : gun;
    if (metin.size() >= 16)
        sonuc += u' ' + metin.mid(11, 5);
    return sonuc;
}

// The count passes through double, which is exact for whole numbers up to 2^53.
QString fiyatSayi(qint64 sayi) {
    return sayiTr(double(sayi));
}

} // namespace tarvix
