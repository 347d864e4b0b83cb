/*
 * Turns the server's JSON into the records of a stock posting and builds the JSON of one posted
 * line. The small readers in fs do the conversions, and each json function picks its fields by
 * name and leaves nested records to their own json: the preparation reads its lines, a line its
 * suggestions and movements, and those their cards. Defaults for absent fields are filled in while
 * reading, so the status checks need not deal with gaps. In the other direction, fsIsleKalemi
 * writes one line's decision.
 */
#include "app/ekranlar/fatura/fs_veri.h"

#include "app/core/tr_bicim.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

namespace fs {

qint64 tam(const Json &v) {
    return azI(v);
}

double ondalik(const Json &v) {
    return azD(v);
}

QString metin(const Json &v) {
    return azS(v);
}

bool bayrak(const Json &v) {
    if (v.is_boolean())
        return v.get<bool>();
    // Compared as a double, so 1 and 1.0 are both true, while 2 is false, and so is the text
    // "true" below.
    if (v.is_number())
        return v.get<double>() == 1;
    return v.is_string() && v.get<std::string>() == "1";
}

QList<Json> liste(const Json &v) {
    return azNesneler(v);
}

} // namespace fs

namespace {

// A flag whose absence (or null) means yes.
bool yoksaEvet(const Json &m, std::string_view anahtar) {
    // A missing field gives true, but a present 0 or "0" gives false.
    const Json &v = azAlan(m, anahtar);
    return v.is_null() || fs::bayrak(v);
}

} // namespace

FsKart FsKart::json(const Json &v) {
    return {.id = fs::tam(azAlan(v, "id")),
            .ad = fs::metin(azAlan(v, "ad")),
            .kod = fs::metin(azAlan(v, "kod")),
            .barkod = fs::metin(azAlan(v, "barkod")),
            .birim = fs::metin(azAlan(v, "birim")),
            .mevcut = fs::ondalik(azAlan(v, "mevcut"))};
}

QString FsKart::alt() const {
    QStringList p;
    if (!kod.isEmpty())
        p << kod;
    // A barcode equal to the code is shown once: code and barcode "A1" give "A1 · mevcut …".
    if (!barkod.isEmpty() && barkod != kod)
        p << barkod;
    // This part is added even for a card without code and barcode, so the line is never empty.
    // Trimming drops the space left behind by an empty unit.
    p << (QStringLiteral("mevcut ") + crSayi(mevcut, 2) + u' ' + birim).trimmed();
    return p.join(QStringLiteral(" · "));
}

FsOneri FsOneri::json(const Json &v) {
    // Without a card object the optional stays empty, so a suggestion without a card differs from
    // one whose card has id 0.
    const Json &kart = azAlan(v, "kart");
    // A missing multiplier or the text "1,5" reads as 0 and becomes 1 below; 12 stays 12.
    const double carpan = fs::ondalik(azAlan(v, "carpan"));
    return {.karar = fs::metin(azAlan(v, "karar")),
            .kart = kart.is_object() ? std::optional<FsKart>(FsKart::json(kart)) : std::nullopt,
            .skor = fs::tam(azAlan(v, "skor")),
            .kuralId = fs::tam(azAlan(v, "kural_id")),
            .carpan = carpan > 0 ? carpan : 1};
}

FsKalem FsKalem::json(const Json &v) {
    FsKalem k{.id = fs::tam(azAlan(v, "id")),
              .sira = fs::tam(azAlan(v, "sira")),
              .kod = fs::metin(azAlan(v, "kod")),
              .ad = fs::metin(azAlan(v, "ad")),
              .birim = fs::metin(azAlan(v, "birim")),
              .karar = fs::metin(azAlan(v, "karar")),
              .miktar = fs::ondalik(azAlan(v, "miktar")),
              .birimFiyat = fs::ondalik(azAlan(v, "birim_fiyat")),
              .paketAdedi = fs::tam(azAlan(v, "paket_adedi")),
              .islendi = fs::bayrak(azAlan(v, "islendi")),
              .elle = fs::bayrak(azAlan(v, "elle"))};
    // A movement is kept whatever its "kart" holds, so its quantity is not lost with the card.
    for (const Json &h : fs::liste(azAlan(v, "hareketler")))
        k.hareketler.append(
            {.kart = FsKart::json(azM(azAlan(h, "kart"))), .miktar = fs::ondalik(azAlan(h, "miktar"))});
    for (const Json &o : fs::liste(azAlan(v, "oneriler")))
        k.oneriler.append(FsOneri::json(o));
    return k;
}

FsHazirlik FsHazirlik::json(const Json &veri) {
    const Json fatura = azM(azAlan(veri, "fatura"));
    const Json islem = azM(azAlan(veri, "islem"));
    const Json ayar = azM(azAlan(veri, "ayar"));
    FsHazirlik h{.faturaId = fs::tam(azAlan(fatura, "id")),
                 .varsayilanDepo = fs::tam(azAlan(veri, "varsayilan_depo")),
                 .faturaNo = fs::metin(azAlan(fatura, "no")),
                 .tedarikci = fs::metin(azAlan(fatura, "tedarikci")),
                 .paraBirimi = fs::metin(azAlan(fatura, "para")),
                 .durum = fs::metin(azAlan(islem, "durum")),
                 .islemZamani = fs::metin(azAlan(islem, "islem_at")),
                 .islemNotu = fs::metin(azAlan(islem, "not")),
                 .tl = yoksaEvet(fatura, "tl"),
                 .gecersiz = fs::bayrak(azAlan(fatura, "gecersiz")),
                 .otomatik = fs::bayrak(azAlan(islem, "otomatik")),
                 .maliyetGuncelle = yoksaEvet(ayar, "maliyet_guncelle"),
                 .net = fs::ondalik(azAlan(fatura, "net"))};
    if (h.paraBirimi.isEmpty())
        h.paraBirimi = QStringLiteral("TRY");
    // An empty status has to become "bekliyor" here, since geriAlinabilir would otherwise take it
    // for something that can be undone.
    if (h.durum.isEmpty())
        h.durum = QStringLiteral("bekliyor");
    for (const Json &k : fs::liste(azAlan(veri, "kalemler")))
        h.kalemler.append(FsKalem::json(k));
    for (const Json &d : fs::liste(azAlan(veri, "depolar")))
        h.depolar.append({.id = fs::tam(azAlan(d, "id")), .ad = fs::metin(azAlan(d, "ad"))});
    return h;
}

// Copies the unprocessed lines in their order: with three lines of which one is islendi, the other
// two come back.
QList<FsKalem> FsHazirlik::bekleyenler() const {
    QList<FsKalem> l;
    for (const FsKalem &k : kalemler)
        if (!k.islendi)
            l.append(k);
    return l;
}

// "kismi" does not count as processed, because such an invoice still has lines to post.
bool FsHazirlik::islenmis() const {
    return durum == u"islendi" || durum == u"stok_disi";
}

// Not the opposite of islenmis: for "kismi" this is true while islenmis is false, so a partly
// posted invoice can be both continued and undone.
bool FsHazirlik::geriAlinabilir() const {
    return durum != u"bekliyor";
}

FsSonuc FsSonuc::json(const Json &zarf) {
    FsSonuc s{.mesaj = fs::metin(azAlan(zarf, "message"))};
    const Json &hatalar = azAlan(azAlan(zarf, "data"), "hatalar");
    // The elements are read as texts, which fs::liste would drop because it keeps only objects.
    // Anything but an array leaves hatalar empty.
    if (hatalar.is_array())
        for (const Json &e : hatalar)
            s.hatalar << fs::metin(e);
    return s;
}

// Example: karar "kart", kartId 7, carpan 0, skor 0 and kuralId 3 give "kart_id" 7, "carpan" 1,
// "kural_id" 3 and no "skor". With "stok_disi", kartId is ignored.
Json fsIsleKalemi(const FsKalem &kalem, const QString &karar, qint64 kartId, double carpan, qint64 skor,
                  qint64 kuralId) {
    Json k{{"kalem_id", kalem.id}, {"karar", karar.toStdString()}};
    if (karar == u"kart")
        k["kart_id"] = kartId;
    if (karar == u"yeni")
        k["yeni"] = {{"ad", kalem.ad.toStdString()},
                     {"birim", kalem.birim.toStdString()},
                     {"stok_tipi", "satis_stok"}};
    if (carpan > 0)
        k["carpan"] = carpan;
    else
        k["carpan"] = 1;
    if (skor > 0)
        k["skor"] = skor;
    if (kuralId > 0)
        k["kural_id"] = kuralId;
    k["hatirla"] = 1;
    return k;
}

} // namespace tarvix
