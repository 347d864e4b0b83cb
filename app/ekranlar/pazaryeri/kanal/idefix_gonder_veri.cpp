/*
 * Turns the server's JSON into plain structs, judges whether a submission may go and builds the
 * request for it; nothing here keeps state or sends. For the single window, idfGonderDenetle is to
 * run first and idfGonderYazimi then builds the body from the same form, both through
 * idfOzellikNesnesi. For the bulk window, idfTopluEngel names what blocks a prepared product and
 * idfTopluYazimi builds its body, both through IdfTopluSecimler::deger. The two bodies go to one
 * path and carry the same kind of flow key, made from the card id.
 */
#include "app/ekranlar/pazaryeri/kanal/idefix_gonder_veri.h"

#include "app/ekranlar/ortak/api_zarf.h"
#include "app/kit/dpx_sayi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

namespace {

// Holds only for a JSON true: the number 1 or the text "true" reads as false.
bool dogru(const Json &j, const char *anahtar) {
    return azAlan(j, anahtar) == Json(true);
}

Json yazi(const QString &s) {
    return s.toStdString();
}

Json metinListesi(const QStringList &l) {
    Json a = Json::array();
    for (const QString &s : l)
        a.push_back(s.toStdString());
    return a;
}

// Two decimals with a point whatever the locale, so 1234.5 becomes "1234.50".
QString paraMetni(double v) {
    return QString::number(v, 'f', 2);
}

constexpr std::chrono::milliseconds kGonderimSuresi{130000};

} // namespace

QString idfGonderimAnahtari(qint64 kartId) {
    return QStringLiteral("gonder:") + QString::number(kartId);
}

IdfOzellik IdfOzellik::fromJson(const Json &j) {
    IdfOzellik o;
    o.id = int(azI(azAlan(j, "id")));
    o.ad = azS(azAlan(j, "ad"));
    o.zorunlu = dogru(j, "zorunlu");
    o.ozel = dogru(j, "ozel");
    o.varyant = dogru(j, "varyant");
    for (const Json &d : azL(azAlan(j, "degerler")))
        o.degerler.append({int(azI(azAlan(d, "id"))), azS(azAlan(d, "ad"))});
    return o;
}

QList<IdfOzellik> IdfOzellik::listeOku(const Json &veri) {
    QList<IdfOzellik> l;
    for (const Json &j : azL(azAlan(veri, "ozellikler")))
        l.append(fromJson(j));
    return l;
}

// A picked value settles the attribute before its text is looked at: attribute 12 with value 345
// picked and a text typed gives {"12": {"v": "345", "c": "0"}}, and the text is dropped.
Json idfOzellikNesnesi(const QList<IdfOzellik> &ozellikler, const QMap<int, int> &secilen,
                       const QMap<int, QString> &metinler) {
    Json n = Json::object();
    for (const IdfOzellik &o : ozellikler) {
        const std::string anahtar = std::to_string(o.id);
        if (secilen.contains(o.id)) {
            n[anahtar] = {{"v", std::to_string(secilen.value(o.id))}, {"c", "0"}};
            continue;
        }
        // Free text of an attribute that takes no free value is never sent.
        const QString t = metinler.value(o.id).trimmed();
        if (o.ozel && !t.isEmpty())
            n[anahtar] = {{"v", yazi(t)}, {"c", "1"}};
    }
    return n;
}

// Judged on the built object and not on the raw picks, so a text of spaces, or one typed for an
// attribute that takes no free value, still counts as missing.
QStringList idfEksikZorunlular(const QList<IdfOzellik> &ozellikler, const Json &nesne) {
    QStringList l;
    for (const IdfOzellik &o : ozellikler)
        if (o.zorunlu && !nesne.contains(std::to_string(o.id)))
            l << o.ad;
    return l;
}

QStringList idfKdvSecenekleri(const QString &sunucuOrani) {
    QStringList l{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("20")};
    // The comparison is by trimmed text: " 20 " adds nothing, "18" becomes a fifth entry and an
    // empty rate leaves the four.
    const QString s = sunucuOrani.trimmed();
    if (!s.isEmpty() && !l.contains(s))
        l << s;
    return l;
}

QStringList idfGorselDokun(const QStringList &secilen, const QString &adres) {
    QStringList l = secilen;
    // The removal doubles as the test: a count above 0 means the address was chosen and this tap
    // took it away, so it must not be appended again below.
    if (l.removeAll(adres) > 0)
        return l;
    if (l.size() < kIdfEnCokGorsel)
        l << adres;
    return l;
}

DpxSayiKurali idfDesiKurali() {
    DpxSayiKurali k = DpxSayiKurali::miktar(2, QStringLiteral("desi"));
    k.nokta = DpxNokta::ondalik;
    return k;
}

DpxSayiKurali idfGunKurali() {
    DpxSayiKurali k = DpxSayiKurali::miktar(0, QStringLiteral("gün"), 1000);
    k.nokta = DpxNokta::ondalik;
    return k;
}

namespace {

// A typed number as the body carries it: the machine form of what the reader read; the check
// before sending refused a text that does not read.
QString govdeSayisi(const QString &metin, const DpxSayiKurali &kural) {
    if (const std::optional<double> d = dpxSayiOku(metin, kural))
        return dpxSayiMetni(*d);
    return metin.trimmed();
}

} // namespace

QString idfGonderDenetle(const IdfGonderFormu &f) {
    // This comes first because the attribute list may still be incomplete while something loads,
    // and the check of the required ones at the end would then pass on too few.
    if (f.yukleniyor || f.ozellikYukleniyor)
        return QStringLiteral("Kategori bilgileri yükleniyor; bitince tekrar deneyin.");
    const std::optional<double> fiyat = idfFiyatOku(f.fiyat);
    // An unreadable price has to stop here: idfGonderYazimi replaces one with 0 and would send
    // "0.00".
    if (!fiyat || *fiyat <= 0)
        return QStringLiteral("Geçerli bir satış fiyatı girin.");
    // The desi and the days are checked by the same rules that govdeSayisi reads them with, so a
    // text accepted here is also read when the body is built.
    if (const std::optional<QString> h = dpxSayiHatasi(f.desi, idfDesiKurali()))
        return QStringLiteral("Desi: ") + *h;
    if (const std::optional<QString> h = dpxSayiHatasi(f.teslim, idfGunKurali()))
        return QStringLiteral("Kargoya veriliş (gün): ") + *h;
    if (!f.kategori)
        return QStringLiteral("idefix kategorisi seçin (en alt seviye).");
    // Without the category's attributes nobody can tell which are mandatory: the product would
    // go out without them.
    if (f.ozellikHatali)
        return kIdfOzellikAlinamadi + QStringLiteral("; özellikleri yeniden okuyun.");
    if (!f.marka)
        return QStringLiteral("idefix markası seçin.");
    if (f.gorseller.isEmpty())
        return QStringLiteral("En az bir https görsel seçin.");
    // Built by the same call as the object in the body, so what is checked is what goes out.
    const QStringList eksik =
        idfEksikZorunlular(f.ozellikler, idfOzellikNesnesi(f.ozellikler, f.secilen, f.metinler));
    // Names at most the first six, in attribute order, to keep the message short.
    if (!eksik.isEmpty())
        return QStringLiteral("Zorunlu özellik eksik: ") + eksik.mid(0, 6).join(QStringLiteral(", "));
    return {};
}

// Expects a form for which idfGonderDenetle returned an empty text and checks nothing again: a
// missing category or brand would simply go out as an empty text.
IdfYazim idfGonderYazimi(const IdfGonderFormu &f) {
    const double fiyat = idfFiyatOku(f.fiyat).value_or(0);
    const Json attrs = idfOzellikNesnesi(f.ozellikler, f.secilen, f.metinler);
    Json g = Json::object();
    g["stok_kart_id"] = std::to_string(f.kartId);
    g["ortak"] = "1";
    g["salePrice"] = yazi(paraMetni(fiyat));
    g["kdv"] = yazi(f.kdv);
    // The list is dumped to text, so the field holds a JSON array inside a string; idf_attrs below
    // carries its object the same way.
    g["images"] = metinListesi(f.gorseller).dump();
    g["kat_id"] = yazi(f.kategori ? f.kategori->first : QString());
    g["kat_isim"] = yazi(f.kategori ? f.kategori->second : QString());
    // The two pairs are ordered differently: the category holds its id first, the brand its name
    // first, so the brand's id is the second member.
    g["brand_id"] = yazi(f.marka ? f.marka->second : QString());
    g["desi"] = yazi(govdeSayisi(f.desi, idfDesiKurali()));
    g["teslim_gun"] = yazi(govdeSayisi(f.teslim, idfGunKurali()));
    g["idf_attrs"] = attrs.dump();
    return {.yol = QStringLiteral("/kanal-idefix/urun/gonder"),
            .govde = std::move(g),
            .basarisizBaslik = QStringLiteral("Gönderilemedi"),
            .stokFiyatAnahtari = idfGonderimAnahtari(f.kartId),
            .alim = kGonderimSuresi};
}

QStringList idfGonderMaddeleri(const IdfGonderFormu &f, qint64 stok, const std::optional<QString> &mevcut) {
    // The confirmation shows the category's id when its display name is empty, so a chosen
    // category never appears blank there for want of a name.
    const QString kat =
        f.kategori ? (f.kategori->second.isEmpty() ? f.kategori->first : f.kategori->second) : QString();
    QStringList l{
        QStringLiteral(
            "idefix'te ürün oluşturma isteği açılır; idefix ürünü inceler, katalogda benzeri varsa eşleşme "
            "onayınızı ister."),
        QStringLiteral("Satış fiyatı ") + azPara(idfFiyatOku(f.fiyat).value_or(0)) +
            QStringLiteral(", KDV %") + f.kdv + QStringLiteral(", stok ") + QString::number(stok) +
            QStringLiteral(" adet, ") + QString::number(f.gorseller.size()) + QStringLiteral(" görsel."),
        QStringLiteral("Kategori: ") + kat + QStringLiteral(" · Marka: ") +
            (f.marka ? f.marka->first : QString()),
        QStringLiteral("Başlık, açıklama ve stok kodu stok kartından alınır; gönderildikten sonra API ile "
                       "güncellenemez.")};
    // The warning is a fifth point, added only when the caller passes the product's existing
    // state.
    if (mevcut)
        l << QStringLiteral("Bu ürün idefix'te kayıtlı (") + *mevcut +
                 QStringLiteral("); yeniden göndermek yalnız sonuç reddedildiyse anlamlıdır.");
    return l;
}

IdfTopluUrun IdfTopluUrun::fromJson(const Json &j) {
    IdfTopluUrun u;
    u.kartId = azI(azAlan(j, "kart_id"));
    u.baslik = azS(azAlan(j, "baslik"));
    u.ad = azS(azAlan(j, "ad"));
    u.kdv = azS(azAlan(j, "kdv"));
    u.desi = azS(azAlan(j, "desi"));
    u.katId = azS(azAlan(j, "kat_id"));
    u.katYol = azS(azAlan(j, "kat_yol"));
    u.fiyat = azD(azAlan(j, "fiyat"));
    u.stok = azI(azAlan(j, "stok"));
    // The brand is a nested object holding the id, the name and the list of brands to choose from.
    const Json &m = azAlan(j, "marka");
    u.markaId = azS(azAlan(m, "brand_id"));
    u.markaAd = azS(azAlan(m, "ad"));
    for (const Json &s : azL(azAlan(m, "secenekler")))
        u.markaSecenekleri.append({azS(azAlan(s, "id")), azS(azAlan(s, "name"))});
    // Anything but an array counts as an empty list. The conditional yields a value of its own,
    // which the range loop keeps alive until it ends; the same holds for the loop over eksikler.
    for (const Json &g : azAlan(j, "gorseller").is_array() ? azAlan(j, "gorseller") : Json::array())
        u.gorseller << azS(g);
    u.kapakAyni = dogru(j, "kapak_ayni");
    for (const Json &e : azAlan(j, "eksikler").is_array() ? azAlan(j, "eksikler") : Json::array())
        u.eksikler << azS(e);
    u.mevcut = azS(azAlan(j, "mevcut"));
    u.gorselUyari = azS(azAlan(j, "gorsel_uyari"));
    return u;
}

// The categories come as an object keyed by category id, so the id is taken from the key and not
// from a field. Anything but an object gives an empty list.
QList<IdfTopluKategori> idfTopluKategoriler(const Json &kategoriler) {
    QList<IdfTopluKategori> l;
    if (!kategoriler.is_object())
        return l;
    for (auto it = kategoriler.begin(); it != kategoriler.end(); ++it) {
        IdfTopluKategori k;
        k.id = QString::fromStdString(it.key());
        k.yol = azS(azAlan(it.value(), "yol"));
        k.uyari = azS(azAlan(it.value(), "uyari"));
        for (const Json &o : azL(azAlan(it.value(), "mandatory"))) {
            // The values start empty and are filled by the loop below before the attribute is
            // copied into its category.
            IdfTopluOzellik z{azS(azAlan(o, "id")), azS(azAlan(o, "name")), dogru(o, "custom"), {}};
            for (const Json &v : azL(azAlan(o, "values")))
                z.degerler.append({azS(azAlan(v, "id")), azS(azAlan(v, "value"))});
            k.zorunlu.append(z);
        }
        l.append(k);
    }
    return l;
}

// The category is part of the key so that one attribute id keeps separate picks per category:
// attribute 7 is "12:7" in category 12 and "15:7" in category 15.
QString idfTopluAnahtar(const QString &katId, const QString &ozellikId) {
    return katId + u':' + ozellikId;
}

QString IdfTopluSecimler::deger(const QString &katId, const IdfTopluOzellik &o) const {
    const QString a = idfTopluAnahtar(katId, o.id);
    // A missing key reads as an empty text, so no pick and an empty pick both fall back to the
    // trimmed free text; a real pick wins over the text.
    const QString v = degerler.value(a);
    return v.isEmpty() ? metinler.value(a).trimmed() : v;
}

namespace {

// The result points into the caller's list, so it holds only while that list lives unchanged; it
// is null when no category has the id.
const IdfTopluKategori *kategoriBul(const QList<IdfTopluKategori> &l, const QString &id) {
    for (const IdfTopluKategori &k : l)
        if (k.id == id)
            return &k;
    return nullptr;
}

} // namespace

// The checks run from what the picks cannot change to what they can: the problems found in the
// preparation, then a product already listed, then the brand, then the required attributes. Only
// the first failing one is reported.
QString idfTopluEngel(const IdfTopluUrun &u, const QList<IdfTopluKategori> &kategoriler,
                      const IdfTopluSecimler &s) {
    if (!u.eksikler.isEmpty())
        return u.eksikler.join(u' ');
    if (!u.mevcut.isEmpty())
        return QStringLiteral("Zaten idefix'te (") + u.mevcut + QStringLiteral("); gerekirse tek gönderin.");
    // The brand is looked up among the window's picks by card id and not in markaId, so a brand
    // read with the product counts only once it has been put into the picks.
    if (s.markalar.value(u.kartId).isEmpty())
        return QStringLiteral("Marka seçilmedi.");
    QStringList eksik;
    // The category's list holds required attributes only, so each one without a value blocks the
    // product; the message names up to four of them.
    if (const IdfTopluKategori *k = kategoriBul(kategoriler, u.katId))
        for (const IdfTopluOzellik &o : k->zorunlu)
            if (s.deger(k->id, o).isEmpty())
                eksik << o.ad;
    if (!eksik.isEmpty())
        return QStringLiteral("Zorunlu özellik eksik: ") + eksik.mid(0, 4).join(QStringLiteral(", "));
    return {};
}

// Price, VAT, desi and category go out as they were prepared; only the brand and the attribute
// values come from the picks. The caller is expected to have found no problem with idfTopluEngel,
// since nothing is refused here.
IdfYazim idfTopluYazimi(const IdfTopluUrun &u, const QList<IdfTopluKategori> &kategoriler,
                        const IdfTopluSecimler &s) {
    Json attrs = Json::object();
    if (const IdfTopluKategori *k = kategoriBul(kategoriler, u.katId))
        for (const IdfTopluOzellik &o : k->zorunlu) {
            const QString v = s.deger(k->id, o);
            // An attribute without a value gets no entry at all instead of an empty one.
            if (!v.isEmpty())
                attrs[o.id.toStdString()] = {{"v", yazi(v)}, {"c", o.ozel ? "1" : "0"}};
        }
    // With kapakAyni set the first image is left out, so three images send the last two and a
    // single one sends an empty list.
    const QStringList gorseller = u.kapakAyni ? u.gorseller.mid(1) : u.gorseller;
    Json g = Json::object();
    g["stok_kart_id"] = std::to_string(u.kartId);
    g["ortak"] = "1";
    g["toplu"] = "1";
    g["salePrice"] = yazi(paraMetni(u.fiyat));
    g["kdv"] = yazi(u.kdv);
    g["images"] = metinListesi(gorseller).dump();
    g["kat_id"] = yazi(u.katId);
    g["kat_isim"] = yazi(u.katYol);
    g["brand_id"] = yazi(s.markalar.value(u.kartId));
    g["desi"] = yazi(u.desi);
    // A prepared product has no field for the delivery days, so they are fixed at 1, the value the
    // single form starts with.
    g["teslim_gun"] = "1";
    g["idf_attrs"] = attrs.dump();
    return {.yol = QStringLiteral("/kanal-idefix/urun/gonder"),
            .govde = std::move(g),
            .basarisizBaslik = QStringLiteral("Gönderilemedi"),
            .stokFiyatAnahtari = idfGonderimAnahtari(u.kartId),
            .alim = kGonderimSuresi};
}

} // namespace tarvix
