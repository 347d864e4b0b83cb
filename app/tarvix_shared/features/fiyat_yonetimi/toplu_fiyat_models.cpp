/*
 * Turns the server's JSON into the price list's records without failing on odd values. The small
 * readers in fiyat_oku and the anonymous namespace fetch a field by name and convert it, and each
 * record's fromJson is built from them. FiyatListe::fromJson reads a whole page, going down
 * through products and columns to cells and waiting jobs, while TopluSonuc::fromJson does the same
 * for a bulk send. Values whose absence matters stay optional; the others fall back to a default.
 */
#include "app/tarvix_shared/features/fiyat_yonetimi/toplu_fiyat_models.h"

#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <cmath>

namespace tarvix {

namespace fiyat_oku {

qint64 tam(const Json &v) {
    return azI(v);
}

// Takes a JSON number or a text with a comma or a point as decimal sign: "12,5" gives 12.5.
// Thousands separators are not understood, so "1.234,50" becomes "1.234.50" and gives none, as do
// an empty text and other JSON types.
std::optional<double> ondalikBelki(const Json &v) {
    if (v.is_number())
        return v.get<double>();
    if (!v.is_string())
        return std::nullopt;
    QString metin = QString::fromStdString(v.get<std::string>()).trimmed();
    metin.replace(QLatin1Char(','), QLatin1Char('.'));
    bool tamam = false;
    const double sayi = metin.toDouble(&tamam);
    // "nan" and "inf" parse, but a price that is no finite number is no price.
    if (!tamam || !std::isfinite(sayi))
        return std::nullopt;
    return sayi;
}

// Missing and unreadable values become 0 here, so a field that must tell "not given" from 0 needs
// ondalikBelki instead.
double ondalik(const Json &v) {
    return ondalikBelki(v).value_or(0.0);
}

} // namespace fiyat_oku

namespace {

using namespace fiyat_oku;

QString metin(const Json &j, std::string_view ad) {
    return azS(azAlan(j, ad));
}
bool bayrak(const Json &j, std::string_view ad) {
    const Json &v = azAlan(j, ad);
    // Only a JSON true counts; 1 or "true" read as false. The type check has to come first,
    // because get<bool> throws on another type.
    return v.is_boolean() && v.get<bool>();
}
std::optional<double> ob(const Json &j, std::string_view ad) {
    return ondalikBelki(azAlan(j, ad));
}

// Elements that are no objects are dropped, so the list can be shorter than the array; a value
// that is no array gives an empty list.
template <typename T> QList<T> kayitlar(const Json &v) {
    QList<T> liste;
    if (!v.is_array())
        return liste;
    for (const Json &e : v)
        if (e.is_object())
            liste.append(T::fromJson(e));
    return liste;
}

// "2026-03-03 14:05:00", "2026-03-03T14:05:00+03:00": without a zone it is local time.
std::optional<QDateTime> zamanOku(const QString &metin) {
    QString m = metin.trimmed();
    if (m.isEmpty())
        return std::nullopt;
    // Index 10 is the place right after a date such as 2026-03-03. A bare date has just ten
    // characters and is left alone by the size check.
    if (m.size() > 10 && m.at(10) == QLatin1Char(' '))
        m[10] = QLatin1Char('T');
    QDateTime zaman = QDateTime::fromString(m, Qt::ISODateWithMs);
    if (!zaman.isValid())
        zaman = QDateTime::fromString(m, Qt::ISODate);
    // Unreadable text gives none, the same as an empty one, so callers cannot tell the two apart.
    if (!zaman.isValid())
        return std::nullopt;
    return zaman;
}

} // namespace

FiyatBekleyen FiyatBekleyen::fromJson(const Json &j) {
    return {.newPrice = ondalik(azAlan(j, "new_price")), .status = metin(j, "status")};
}

FiyatHucre FiyatHucre::fromJson(const Json &j) {
    FiyatHucre h;
    h.fiyat = ob(j, "fiyat");
    h.musteriFiyat = ob(j, "musteri_fiyat");
    h.kar = ob(j, "kar");
    h.marj = ob(j, "marj");
    h.minFiyat = ob(j, "min_fiyat");
    h.komisyon = ondalik(azAlan(j, "komisyon"));
    h.kargo = ondalik(azAlan(j, "kargo"));
    h.ornek = tam(azAlan(j, "ornek"));
    h.kategori = metin(j, "kategori");
    // Only an object makes a waiting job, and even an empty one does; otherwise bekleyen stays
    // none.
    if (const Json &b = azAlan(j, "bekleyen"); b.is_object())
        h.bekleyen = FiyatBekleyen::fromJson(b);
    h.eskiFiyat = ob(j, "eski_fiyat");
    h.siteDurum = metin(j, "site_durum");
    return h;
}

FiyatSutun FiyatSutun::fromJson(const Json &j) {
    FiyatSutun s;
    s.kod = metin(j, "kod");
    // kod must be read before this, since it stands in for a null label and also decides the web
    // flag below.
    s.label = azAlan(j, "label").is_null() ? s.kod : metin(j, "label");
    s.komisyon = ob(j, "komisyon");
    s.kargo = ob(j, "kargo");
    // The channel "website" is a web column even when the flag is missing or false.
    s.web = bayrak(j, "web") || s.kod == QLatin1String("website");
    return s;
}

// Returns a pointer into hucreler, null when the product has no cell on that channel. It stays
// valid only while this product lives and its map is unchanged.
const FiyatHucre *FiyatUrun::hucre(const QString &kanal) const {
    const auto it = hucreler.constFind(kanal);
    return it == hucreler.cend() ? nullptr : &*it;
}

FiyatUrun FiyatUrun::fromJson(const Json &j) {
    FiyatUrun u;
    u.id = tam(azAlan(j, "id"));
    u.ad = metin(j, "ad");
    u.barkod = metin(j, "barkod");
    u.kod = metin(j, "kod");
    // An empty address is stored as none, so callers need to test only the optional.
    if (QString gorsel = metin(j, "gorsel_url"); !gorsel.isEmpty())
        u.gorselUrl = std::move(gorsel);
    u.maliyet = ondalik(azAlan(j, "maliyet"));
    u.kdv = ondalik(azAlan(j, "kdv"));
    if (const Json &h = azAlan(j, "hucreler"); h.is_object())
        for (auto it = h.begin(); it != h.end(); ++it)
            if (it.value().is_object())
                u.hucreler.insert(QString::fromStdString(it.key()), FiyatHucre::fromJson(it.value()));
    return u;
}

FiyatOzet FiyatOzet::fromJson(const Json &j) {
    return {.urun = tam(azAlan(j, "urun")),
            .zararUrun = tam(azAlan(j, "zarar_urun")),
            .maliyetsiz = tam(azAlan(j, "maliyetsiz")),
            .fiyatFarkli = tam(azAlan(j, "fiyat_farkli"))};
}

FiyatKuyruk FiyatKuyruk::fromJson(const Json &j) {
    return {.bekleyen = tam(azAlan(j, "bekleyen")),
            .islemde = tam(azAlan(j, "islemde")),
            .hatali = tam(azAlan(j, "hatali"))};
}

FiyatWebDurum FiyatWebDurum::fromJson(const Json &j) {
    return {
        .aktif = bayrak(j, "aktif"), .tazeleme = zamanOku(metin(j, "tazeleme")), .bayat = bayrak(j, "bayat")};
}

bool FiyatListe::webVar() const {
    return std::any_of(sutunlar.cbegin(), sutunlar.cend(), [](const FiyatSutun &s) { return s.web; });
}

FiyatListe FiyatListe::fromJson(const Json &j) {
    FiyatListe l;
    l.items = kayitlar<FiyatUrun>(azAlan(j, "items"));
    l.sayfa = azSayfa(azAlan(j, "sayfa"));
    l.toplam = tam(azAlan(j, "toplam"));
    l.sayfaBoyutu = tam(azAlan(j, "sayfa_boyutu"));
    // A page size that reads as 0 is replaced with the member's own default.
    if (l.sayfaBoyutu == 0)
        l.sayfaBoyutu = 20;
    l.sutunlar = kayitlar<FiyatSutun>(azAlan(j, "sutunlar"));
    l.ozet = FiyatOzet::fromJson(azM(azAlan(j, "ozet")));
    l.kuyruk = FiyatKuyruk::fromJson(azM(azAlan(j, "kuyruk")));
    l.karGizli = bayrak(j, "kar_gizli");
    l.taramaKismi = bayrak(j, "tarama_kismi");
    // Unlike ozet and kuyruk, which are always filled, web stays none unless the server sent an
    // object.
    if (const Json &w = azAlan(j, "web"); w.is_object())
        l.web = FiyatWebDurum::fromJson(w);
    return l;
}

FiyatTazelemeSonucu FiyatTazelemeSonucu::fromJson(const Json &j, const QString &yedekMesaj) {
    FiyatTazelemeSonucu s{.ok = bayrak(j, "ok"), .atlandi = bayrak(j, "atlandi")};
    // Only a null message gives way to yedekMesaj; an empty text sent by the server does not.
    s.mesaj = azAlan(j, "mesaj").is_null() ? yedekMesaj : metin(j, "mesaj");
    return s;
}

TopluUrunSonuc TopluUrunSonuc::fromJson(const Json &j) {
    TopluUrunSonuc s{.urunId = tam(azAlan(j, "urun_id")),
                     .gonderilen = tam(azAlan(j, "gonderilen")),
                     .atlanan = tam(azAlan(j, "atlanan"))};
    // Each error is stored as channel key first, message second; entries that are no objects are
    // skipped.
    if (const Json &h = azAlan(j, "hatalar"); h.is_array())
        for (const Json &e : h)
            if (e.is_object())
                s.hatalar.append({metin(e, "kod"), metin(e, "mesaj")});
    return s;
}

TopluSonuc TopluSonuc::fromJson(const Json &j) {
    TopluSonuc s{.kuyrugaAlinan = tam(azAlan(j, "kuyruga_alinan")),
                 .sonuclar = kayitlar<TopluUrunSonuc>(azAlan(j, "sonuclar"))};
    // Without a total from the server the products' own counts are summed, so 2 and 1 skipped give
    // 3; this needs sonuclar to be read already. A total that was sent wins, even a 0.
    if (azAlan(j, "atlanan").is_null())
        for (const TopluUrunSonuc &u : s.sonuclar)
            s.atlanan += u.atlanan;
    else
        s.atlanan = tam(azAlan(j, "atlanan"));
    return s;
}

} // namespace tarvix
