/*
 * Turns the server's channel registry into records and supplies the built-in channel behind it.
 * PzmYetenekler::json reads the rights and passes each entry to PzmKanal::json, which builds
 * pzmYedekKanal for the entry's key and lays over it the values that read well, so a partial entry
 * still gives a complete channel. Actions, theme and filter options follow the same pattern
 * through readers that take a fallback. A channel's web paths come from the server's values first,
 * then from the tables below. The tables are constant and the functions return new values.
 */
#include "app/ekranlar/pazaryeri/pzm_kanal.h"

#include "app/bildirim/pazaryeri/py_kanallar.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/pazaryeri/pzm_renkler.h"

#include <QRegularExpression>

namespace tarvix {

namespace {

// These strings are built during static initialisation, so the functions that compare with them
// must not be called from another source file's static initialiser.
const QString kAnasayfa = QStringLiteral("anasayfa");
const QString kSiparisler = QStringLiteral("siparisler");
const QString kUrunler = QStringLiteral("urunler");
const QString kFinans = QStringLiteral("finans");
const QString kAcik = QStringLiteral("acik");
const QString kYakinda = QStringLiteral("yakinda");

// Holds pointers to literals so that the table can be constexpr. Keys are compared as Latin-1,
// while the texts are UTF-16 because of their Turkish letters.
struct YedekSatir {
    const char *kod;
    const char16_t *baslik, *altBaslik, *kisa;
};

// A row here is what makes a key valid for pzmGecerliKanal and gives it web paths. The name and
// the colours are looked up by the same key in other tables, so a new row does not bring them
// along.
constexpr YedekSatir kSatirlar[] = {
    {"trendyol", u"Trendyol Operasyon Merkezi",
     u"Sipariş, finans, ürün ve entegrasyon süreçleri tek panelde.", u"ty"},
    {"hepsiburada", u"Hepsiburada Operasyon Merkezi",
     u"Sipariş yaşam döngüsü, operasyon aksiyonları ve finans ekranları tek panelde.", u"hb"},
    {"n11", u"n11 Operasyon Merkezi", u"Ürün, stok/fiyat, sipariş ve kargo süreçleri tek panelde.", u"n11"},
    {"pttavm", u"PTT AVM Operasyon Merkezi", u"Ürün, stok/fiyat, sipariş ve kargo süreçleri tek panelde.",
     u"PTT"},
    {"trendruum", u"Trendruum Operasyon Merkezi",
     u"Ürün, kategori, sipariş ve entegrasyon süreçleri tek panelde.", u"trm"},
    {"pazarama", u"Pazarama Operasyon Merkezi",
     u"Ürün, kategori, sipariş ve entegrasyon süreçleri tek panelde.", u"pzr"},
};

// Finds the row by exact, case-sensitive comparison: "n11" matches, "N11" gives nullptr. Callers
// use the null result as the sign of an unknown channel.
const YedekSatir *satir(const QString &kod) {
    for (const YedekSatir &s : kSatirlar)
        if (kod == QLatin1String(s.kod))
            return &s;
    return nullptr;
}

struct EkSekme {
    const char *anahtar;
    const char16_t *etiket;
    const char *href;
};

// The order here is the order in which pzmYedekKanal appends these tabs after the four standard
// ones.
constexpr EkSekme kTrendyolEkleri[] = {
    {"urun_satis_detay", u"Ürün Satış Detayı", "/trendyol/urun-satis-detay"},
    {"reklam", u"Reklam Analizi", "/trendyol/reklam-analizi"},
    {"sorular", u"Ürün Soruları", "/trendyol/sorular"},
};

// The empty answer for any other key matters: PzmSekme::json then shows the key itself as the
// label.
QString standartEtiket(const QString &anahtar) {
    if (anahtar == kAnasayfa)
        return QStringLiteral("Ana Sayfa");
    if (anahtar == kSiparisler)
        return QStringLiteral("Siparişler");
    if (anahtar == kUrunler)
        return QStringLiteral("Ürünler");
    if (anahtar == kFinans)
        return QStringLiteral("Finans");
    return {};
}

// The built-in row's web path of a standard tab; empty for a key the row lacks.
QString satirYolu(const QString &kod, const QString &anahtar) {
    // Without this check an unknown key would get a made-up path such as "/xyz/urunler"; the empty
    // result lets callers choose their own fallback.
    if (!satir(kod))
        return {};
    if (anahtar == kAnasayfa)
        return u'/' + kod;
    // Two channels use a different page name for orders: "hepsiburada" gives
    // "/hepsiburada/siparisler-finans", while "n11" gives "/n11/siparisler".
    if (anahtar == kSiparisler)
        return kod == u"trendyol" || kod == u"hepsiburada" ? u'/' + kod + QStringLiteral("/siparisler-finans")
                                                           : u'/' + kod + QStringLiteral("/siparisler");
    if (anahtar == kUrunler || anahtar == kFinans)
        return u'/' + kod + u'/' + anahtar;
    return {};
}

QString ekSekmeYolu(const QString &kod, const QString &anahtar) {
    if (kod != u"trendyol")
        return {};
    for (const EkSekme &e : kTrendyolEkleri)
        if (anahtar == QLatin1String(e.anahtar))
            return QString::fromLatin1(e.href);
    return {};
}

// Labels for invoice keys that the server may list without a label. It holds more keys than the
// built-in filter offers, so it serves as a dictionary and not as the default option list.
const QList<PzmSecenek> &faturaEtiketleri() {
    static const QList<PzmSecenek> k{
        {QStringLiteral("bekliyor"), QStringLiteral("Fatura bekliyor")},
        {QStringLiteral("kesildi"), QStringLiteral("Kesildi")},
        {QStringLiteral("son_gun"), QStringLiteral("Son gün")},
        {QStringLiteral("gecikmis"), QStringLiteral("Gecikmiş")},
        {QStringLiteral("harici"), QStringLiteral("Harici")},
        {QStringLiteral("kesilebilir"), QStringLiteral("Kesilebilir")},
        {QStringLiteral("yok"), QStringLiteral("—")},
    };
    return k;
}

// None, rather than an empty text, marks a missing key, so callers can fall back to the key with
// value_or.
std::optional<QString> etiketBul(const QList<PzmSecenek> &tablo, const QString &anahtar) {
    for (const auto &[k, e] : tablo)
        if (k == anahtar)
            return e;
    return std::nullopt;
}

// Reads a filter's options from a list that may mix objects and plain values. A missing label is
// taken from etiketler and, failing that, is the key: ["yeni", "x"] read with the status labels
// gives ("yeni", "Yeni") and ("x", "x"). Duplicates are kept.
QList<PzmSecenek> secenekler(const Json &deger, const QList<PzmSecenek> &etiketler,
                             const QList<PzmSecenek> &yedek) {
    if (!deger.is_array())
        return yedek;
    QList<PzmSecenek> sonuc;
    for (const Json &e : deger) {
        if (e.is_object()) {
            const QString k = crIlk(e, {"kod", "anahtar", "deger", "code"});
            // An option without a key could not be matched by a filter, so it is dropped even if
            // it has a label.
            if (k.isEmpty())
                continue;
            QString etiket = crIlk(e, {"etiket", "label", "ad"});
            if (etiket.isEmpty())
                etiket = etiketBul(etiketler, k).value_or(k);
            sonuc.append({k, etiket});
        } else {
            const QString k = crMetin(e).trimmed();
            if (!k.isEmpty())
                sonuc.append({k, etiketBul(etiketler, k).value_or(k)});
        }
    }
    // A list with no usable entry counts as missing, so the server cannot empty a filter this way.
    return sonuc.isEmpty() ? yedek : sonuc;
}

// Takes the capability as a whole: once the object has any content, both the flag and the reason
// come from it and the fallback's reason is not mixed in. That keeps an old "not supported" reason
// from staying beside a flag the server has turned on.
PzmEylemYetenegi yetenekOku(const Json &o, const PzmEylemYetenegi &yedek) {
    if (!o.is_object() || o.empty())
        return yedek;
    return {.destek = crB(azAlan(o, "destek")), .neden = crS(azAlan(o, "neden"))};
}

// Has to be asked before the const operator[] calls below, because reading a missing key that way
// is undefined in the JSON library. It also lets a value sent as false be told from one not sent.
bool anahtarVar(const Json &o, const char *a) {
    return o.is_object() && o.contains(a);
}

} // namespace

// The emptiness test comes before the conversion because crI returns a plain number, which could
// not tell "no value" from 0. A tab's badge depends on that difference.
std::optional<qint64> pzmIn(const Json &v) {
    if (v.is_null() || (v.is_string() && crS(v).isEmpty()))
        return std::nullopt;
    return crI(v);
}

std::optional<double> pzmDn(const Json &v) {
    if (v.is_null() || (v.is_string() && crS(v).isEmpty()))
        return std::nullopt;
    return crD(v);
}

// Gives three states: on, off and not stated. PzmKanal keeps the third for automatic fetching.
std::optional<bool> pzmBn(const Json &v) {
    if (v.is_null() || (v.is_string() && crS(v).isEmpty()))
        return std::nullopt;
    return crB(v);
}

QList<QString> pzmMetinler(const Json &v) {
    QList<QString> sonuc;
    if (!v.is_array())
        return sonuc;
    for (const Json &e : v)
        if (const QString t = crMetin(e).trimmed(); !t.isEmpty())
            sonuc << t;
    return sonuc;
}

PzmTema PzmTema::gri() {
    return {pzmGriRenk(0), pzmGriRenk(1), pzmGriRenk(2), pzmGriRenk(3), QString()};
}

std::optional<QColor> PzmTema::hexOku(const Json &v) {
    QString t = v.is_string() ? QString::fromStdString(v.get<std::string>()).trimmed() : QString();
    if (t.startsWith(u'#'))
        t.remove(0, 1);
    // Doubling comes before the pattern check, so three wrong characters are still refused: "#f80"
    // becomes "ff8800" and passes, "xyz" becomes "xxyyzz" and fails.
    if (t.size() == 3)
        t = QString(t[0]) + t[0] + t[1] + t[1] + t[2] + t[2];
    static const QRegularExpression kAlti(QStringLiteral("^[0-9a-fA-F]{6}$"));
    if (!kAlti.match(t).hasMatch())
        return std::nullopt;
    // Six hex digits are certain here, so the conversion cannot fail or overflow; the top byte
    // makes the colour opaque.
    return QColor::fromRgb(QRgb(0xFF000000u | t.toUInt(nullptr, 16)));
}

// The colours fall back one by one, so a theme that sends just "primary" keeps the other three of
// y. The rgb text is read separately and is not computed from the primary colour.
PzmTema PzmTema::json(const Json &o, const PzmTema &y) {
    const auto renk = [&o](const char *a, const QColor &yedek) {
        return hexOku(azAlan(o, a)).value_or(yedek);
    };
    const Json &rgb = azAlan(o, "rgb");
    return {renk("primary", y.primary), renk("dark", y.dark), renk("soft", y.soft), renk("border", y.border),
            rgb.is_string() ? QString::fromStdString(rgb.get<std::string>()).trimmed() : y.rgb};
}

// acik() depends on this list: a tab the server marks "acik" under a key missing here counts as
// yakinda(). A new tab therefore needs its key added here before it can open. "iadeler" is
// accepted although the built-in channel has no such tab.
bool PzmSekme::bilinen() const {
    static const QStringList kBilinen{QStringLiteral("anasayfa"), QStringLiteral("siparisler"),
                                      QStringLiteral("urunler"),  QStringLiteral("finans"),
                                      QStringLiteral("sorular"),  QStringLiteral("urun_satis_detay"),
                                      QStringLiteral("reklam"),   QStringLiteral("iadeler")};
    return kBilinen.contains(anahtar);
}

PzmSekme PzmSekme::json(const Json &o) {
    PzmSekme s;
    s.anahtar = crIlk(o, {"anahtar", "key"});
    s.etiket = crIlk(o, {"etiket", "label"});
    // The label falls back in two steps, first to the standard name and then to the key, so a tab
    // with a key is not left without a caption.
    if (s.etiket.isEmpty()) {
        s.etiket = standartEtiket(s.anahtar);
        if (s.etiket.isEmpty())
            s.etiket = s.anahtar;
    }
    // Any state other than the two accepted ones becomes "yakinda", so a new or misspelt word from
    // the server leaves the tab closed.
    const QString durum = crS(azAlan(o, "durum"));
    s.durum = durum == kAcik || durum == u"yetki_yok" ? durum : kYakinda;
    s.neden = crS(azAlan(o, "neden"));
    s.webYolu = crIlk(o, {"web_yolu", "href"});
    s.ek = crB(azAlan(o, "ek"));
    s.saltOkunur = crB(azAlan(o, "salt_okunur"));
    s.rozet = pzmIn(azAlan(o, "rozet"));
    return s;
}

// Starts from a copy of y and replaces a value when the answer holds a usable one. The nested
// objects are optional too, so an answer with just "fatura" leaves the other actions as they were.
PzmEylemler PzmEylemler::json(const Json &o, const PzmEylemler &y) {
    if (!o.is_object() || o.empty())
        return y;
    PzmEylemler e = y;
    const Json &isleme = azAlan(o, "isleme_al");
    e.islemeAl = yetenekOku(isleme, y.islemeAl);
    // The bulk flag is separate from the capability: sending "destek" alone does not change it.
    if (anahtarVar(isleme, "toplu"))
        e.topluIslemeAl = crB(isleme["toplu"]);
    // A limit below 1 would allow no order at all, so it is ignored and the fallback stays, which
    // is 100 for the built-in channels.
    if (const qint64 a = crI(azAlan(isleme, "azami")); a >= 1)
        e.azami = a;
    const Json &etiket = azAlan(o, "etiket");
    // Only known words are taken over, because zplOrtakEtiket() compares these two texts
    // literally; an unknown word keeps the fallback's value.
    if (const QString t = crS(azAlan(etiket, "tur")); t == u"ty_ortak_zpl" || t == u"kargo_etiketi")
        e.etiketTuru = t;
    if (const QString t = crS(azAlan(etiket, "ortak_etiket"));
        t == kAcik || t == u"kapali" || t == u"bilinmiyor")
        e.ortakEtiket = t;
    const Json &fatura = azAlan(o, "fatura");
    e.fatura = yetenekOku(fatura, y.fatura);
    if (anahtarVar(fatura, "yukleme"))
        e.faturaYukleme = crS(fatura["yukleme"]);
    const Json &cek = azAlan(o, "siparis_cek");
    e.siparisCek = yetenekOku(cek, y.siparisCek);
    // As with the limit, a wait below one second is ignored and the fallback's seconds stay.
    if (const qint64 b = crI(azAlan(cek, "bekleme_sn")); b >= 1)
        e.cekimBeklemeSn = b;
    if (const Json &sorular = azAlan(o, "sorular"); sorular.is_object() && !sorular.empty())
        e.soruDestek = crB(azAlan(sorular, "destek"));
    return e;
}

PzmKanal PzmKanal::json(const Json &o) {
    const QString kod = crS(azAlan(o, "kod"));
    // The key has to be read first because the whole fallback depends on it. An empty key still
    // gives a channel here; PzmYetenekler::json drops it afterwards.
    const PzmKanal y = pzmYedekKanal(kod);
    PzmKanal k = y;
    k.kod = kod;
    // An empty text counts as missing, so the server cannot blank a title this way.
    const auto metin = [&o](const char *a, const QString &yedek) {
        const QString t = crS(azAlan(o, a));
        return t.isEmpty() ? yedek : t;
    };
    k.ad = metin("ad", y.ad);
    k.baslik = metin("baslik", y.baslik);
    k.altBaslik = metin("alt_baslik", y.altBaslik);
    k.kisa = metin("kisa", y.kisa);
    if (const Json &t = azAlan(o, "tema"); t.is_object())
        k.tema = PzmTema::json(t, y.tema);
    const Json &ent = azAlan(o, "entegrasyon");
    // Without the key the integration stays active, the record's default, so a registry that says
    // nothing about it does not switch a channel off.
    if (anahtarVar(ent, "aktif"))
        k.entegrasyonAktif = crB(ent["aktif"]);
    k.otomatikCekim = pzmBn(azAlan(ent, "otomatik_cekim"));
    k.sonSenkron = crS(azAlan(ent, "son_senkron"));
    QList<PzmSekme> sekmeler;
    // Tabs without a key are skipped, since sekme() and webYolu() find a tab by its key.
    for (const Json &s : crL(azAlan(o, "sekmeler")))
        if (!crIlk(s, {"anahtar", "key"}).isEmpty())
            sekmeler << PzmSekme::json(s);
    // The server's list replaces the built-in one and is not merged with it: a built-in tab it
    // leaves out disappears. The built-in tabs stay when no entry has a key.
    if (!sekmeler.isEmpty())
        k.sekmeler = std::move(sekmeler);
    k.eylemler = PzmEylemler::json(azM(azAlan(o, "eylemler")), y.eylemler);
    const Json &fin = azAlan(o, "finans");
    if (anahtarVar(fin, "destek"))
        k.finansDestek = crB(fin["destek"]);
    // The accuracy word is accepted from a fixed set; anything else keeps the fallback's word.
    if (const QString d = crS(azAlan(fin, "dogruluk")); d == u"gercek" || d == u"kismi" || d == u"tahmini")
        k.finansDogruluk = d;
    const Json &filtre = azAlan(o, "filtreler");
    k.durumSecenekleri = secenekler(azAlan(filtre, "durum"), pzmDurumSecenekleri(), y.durumSecenekleri);
    k.faturaSecenekleri = secenekler(azAlan(filtre, "fatura"), faturaEtiketleri(), y.faturaSecenekleri);
    // Set here and left false by pzmYedekKanal, so a caller can tell a registry channel from a
    // built-in one.
    k.sunucudan = true;
    k.sunucuWebYolu = crS(azAlan(o, "web_yolu"));
    return k;
}

// The pointer refers to an element of sekmeler, so it is valid until that list changes or the
// channel goes away. With duplicate keys the first tab wins.
const PzmSekme *PzmKanal::sekme(const QString &anahtar) const {
    for (const PzmSekme &s : sekmeler)
        if (s.anahtar == anahtar)
            return &s;
    return nullptr;
}

QString PzmKanal::webKoku() const {
    // The leading slash is required, so a full address or a relative text from the server is
    // ignored and the built-in path is used.
    if (sunucuWebYolu.startsWith(u'/'))
        return sunucuWebYolu;
    if (const QString y = satirYolu(kod, kAnasayfa); !y.isEmpty())
        return y;
    return u'/' + kod;
}

// Tries the tab's own path from the server, then the standard table, then the extra tabs, and last
// the channel's root. For "n11" and "iadeler" with no server paths, both tables give nothing and
// the result is "/n11".
QString PzmKanal::webYolu(const QString &anahtar) const {
    if (const PzmSekme *s = sekme(anahtar); s && !s->webYolu.isEmpty())
        return s->webYolu;
    // For a key outside the table the answer is fixed before webKoku() is reached, so the server's
    // root path plays no part here.
    if (!satir(kod))
        return u'/' + kod;
    if (const QString y = satirYolu(kod, anahtar); !y.isEmpty())
        return y;
    if (const QString y = ekSekmeYolu(kod, anahtar); !y.isEmpty())
        return y;
    return webKoku();
}

PzmYetenekler PzmYetenekler::json(const Json &veri, const PzmIzinler &izinler) {
    PzmYetenekler y;
    y.izinler = pzmIzinOku(veri, izinler).value_or(izinler);
    for (const Json &e : crL(azAlan(veri, "kanallar"))) {
        PzmKanal k = PzmKanal::json(e);
        if (k.kod.isEmpty())
            continue;
        // A repeated key overwrites the earlier entry in place, so the channel keeps the position
        // of its first appearance. Keys a, b, a give the order a, b with the later data for a.
        auto var = std::find_if(y.kanallar.begin(), y.kanallar.end(),
                                [&k](const PzmKanal &m) { return m.kod == k.kod; });
        if (var != y.kanallar.end())
            *var = std::move(k);
        else
            y.kanallar << std::move(k);
    }
    return y;
}

// Returns a copy and has an answer for any key, so callers need no check for a missing channel,
// also when the registry was not loaded.
PzmKanal PzmYetenekler::kanal(const QString &kod) const {
    for (const PzmKanal &k : kanallar)
        if (k.kod == kod)
            return k;
    return pzmYedekKanal(kod);
}

// Builds the complete channel without the server. The key decides nearly everything, and an
// unknown or empty key takes the last branch of each choice. PzmKanal::json uses the result as its
// base, so a default changed here also changes registry channels that leave the value out.
PzmKanal pzmYedekKanal(const QString &kod) {
    const YedekSatir *row = satir(kod);
    const bool ty = kod == u"trendyol", hb = kod == u"hepsiburada", pz = kod == u"pazarama";
    const bool gercekFinans = ty || hb;
    PzmKanal k;
    k.kod = kod;
    const QString ad = row ? pzmKanalAdi(kod) : QString();
    for (const QString &a : {kAnasayfa, kSiparisler, kUrunler, kFinans}) {
        PzmSekme s{.anahtar = a, .etiket = standartEtiket(a), .durum = kAcik};
        s.saltOkunur = a == kUrunler;
        // An unknown channel has no page table, so its four tabs share the path made from the key.
        s.webYolu = row ? satirYolu(kod, a) : u'/' + kod;
        // Finance opens for the two channels whose figures count as "gercek" below. For the others
        // it is announced with a reason, until the server or pzmFinansSekmesiAcik opens it.
        if (a == kFinans && !gercekFinans) {
            s.durum = kYakinda;
            const QString isim = !ad.isEmpty() ? ad : !kod.isEmpty() ? kod : QStringLiteral("Pazaryeri");
            s.neden = isim + QStringLiteral(" için Finans hesabı şimdilik yalnız web panelinde (F2: servise "
                                            "çıkarılacak).");
        }
        k.sekmeler << s;
    }
    if (ty)
        for (const EkSekme &e : kTrendyolEkleri) {
            PzmSekme s{.anahtar = QString::fromLatin1(e.anahtar),
                       .etiket = QString::fromUtf16(e.etiket),
                       .webYolu = QString::fromLatin1(e.href),
                       .ek = true};
            // The extra tabs start with the record's default state, "yakinda". Questions are
            // opened here, and the other two get a reason instead.
            if (s.anahtar == u"sorular")
                s.durum = kAcik;
            else
                s.neden = QStringLiteral("Masaüstünde sonraki fazda (F2); şimdilik web panelinde.");
            k.sekmeler << s;
        }
    k.ad = row ? ad : pzmKanalAdi(kod);
    k.baslik = row ? QString::fromUtf16(row->baslik) : k.ad;
    k.altBaslik = row ? QString::fromUtf16(row->altBaslik) : QString();
    // Without a row the short name is the first letter in upper case, so "xyz" gives "X"; an empty
    // key gives "?".
    k.kisa = row             ? QString::fromUtf16(row->kisa)
             : kod.isEmpty() ? QStringLiteral("?")
                             : kod.left(1).toUpper();
    // A key without colours keeps the grey theme the record starts with. A single table colour
    // that cannot be read falls back to its grey counterpart.
    if (const PzmYedekRenk *r = pzmYedekRenk(kod)) {
        const PzmTema gri = PzmTema::gri();
        k.tema = {PzmTema::hexOku(r->primary).value_or(gri.primary),
                  PzmTema::hexOku(r->dark).value_or(gri.dark), PzmTema::hexOku(r->soft).value_or(gri.soft),
                  PzmTema::hexOku(r->border).value_or(gri.border), QString::fromLatin1(r->rgb)};
    }
    PzmEylemler &e = k.eylemler;
    // A supported action needs no reason, so neden is filled just in the branches where destek
    // stays false.
    if (ty || pz)
        e.islemeAl = {.destek = true};
    else if (hb)
        e.islemeAl.neden =
            QStringLiteral("Hepsiburada İşleme Al (paketleme) sonraki fazda (F2); şimdilik web panelinden.");
    else if (kod == u"pttavm")
        e.islemeAl.neden =
            QStringLiteral("PTT AVM İşleme Al sonraki fazda (F2): depo seçimi ve barkod durumu gerekiyor.");
    else
        e.islemeAl.neden = QStringLiteral("Bu pazaryerinde İşleme Al adımı masaüstünde yok.");
    e.topluIslemeAl = ty || pz;
    e.etiketTuru = ty ? QStringLiteral("ty_ortak_zpl") : QStringLiteral("kargo_etiketi");
    e.faturaYukleme = ty || hb || pz || kod == u"pttavm" ? QStringLiteral("supported")
                      : kod == u"trendruum"              ? QStringLiteral("blocked_external")
                      : kod == u"n11"                    ? QStringLiteral("blocked_external_api_doc")
                                                         : QString();
    // destek stays false for each built-in channel, so fetching on demand becomes possible only
    // through the registry; the reason is what remains to be shown.
    e.siparisCek.neden =
        ty ? QStringLiteral("Trendyol \"Şimdi çek\" bu sürümde kapalı (sunucu tarafı hazırlığı "
                            "sürüyor). Otomatik çekim dakikalık sürüyor.")
           : QStringLiteral("\"Şimdi çek\" bu pazaryerinde sonraki fazda; otomatik çekim cron ile "
                            "sürüyor.");
    e.soruDestek = ty;
    k.finansDestek = gercekFinans;
    k.finansDogruluk = gercekFinans    ? QStringLiteral("gercek")
                       : kod == u"n11" ? QStringLiteral("kismi")
                                       : QStringLiteral("tahmini");
    k.faturaSecenekleri = {
        {QStringLiteral("bekliyor"), ty ? QStringLiteral("Fatura bekliyor") : QStringLiteral("Kesilebilir")},
        {QStringLiteral("kesildi"), QStringLiteral("Kesildi")}};
    // The two deadline filters are added for this channel alone, after the two options shared by
    // all.
    if (ty)
        k.faturaSecenekleri << PzmSecenek{QStringLiteral("son_gun"), QStringLiteral("Son gün")}
                            << PzmSecenek{QStringLiteral("gecikmis"), QStringLiteral("Gecikmiş")};
    k.durumSecenekleri = pzmDurumSecenekleri();
    return k;
}

PzmKanal pzmFinansSekmesiAcik(const PzmKanal &kanal) {
    PzmKanal k = kanal;
    // "finans" is among the known keys, so changing the state is enough to make acik() true. The
    // reason is cleared because it explained why the tab was closed.
    for (PzmSekme &s : k.sekmeler)
        if (s.anahtar == kFinans && !s.yetkiYok() && s.yakinda()) {
            s.durum = kAcik;
            s.neden.clear();
            return k;
        }
    return kanal;
}

bool pzmGecerliKanal(const QString &kod) {
    return satir(kod) != nullptr;
}

// The name comes from the notification module's channel table, not from the rows above, so a key
// can have a name here and still fail pzmGecerliKanal.
QString pzmKanalAdi(const QString &kod) {
    if (kod.isEmpty())
        return QStringLiteral("Pazaryeri");
    if (const PyKanal *k = pyKanal(kod))
        return QString::fromUtf8(k->ad);
    return kod;
}

// Uses the built-in table alone, so a path sent by the registry has no effect here;
// PzmKanal::webYolu is the one that respects it.
QString pzmSiparislerWebYolu(const QString &kod) {
    const QString y = satirYolu(kod, kSiparisler);
    return y.isEmpty() ? u'/' + kod : y;
}

PzmIkon pzmSekmeIkonu(const QString &a) {
    if (a == kAnasayfa)
        return {u'\uf015', true};
    if (a == kSiparisler)
        return {u'\uf49e', false};
    if (a == kUrunler)
        return {u'\uf02c', false};
    if (a == kFinans)
        return {u'\uf201', false};
    if (a == u"urun_satis_detay")
        return {u'\uf200', false};
    if (a == u"reklam")
        return {u'\uf0a1', false};
    if (a == u"sorular")
        return {u'\uf4ad', true};
    return {u'\uf111', true};
}

std::pair<QColor, QColor> pzmSatirZemini(const QString &grup) {
    return pzmGrupZemini(grup);
}

// Built once on first use and kept for the rest of the program, so the reference stays valid. It
// is both the default filter and the label source for server options, so a changed label shows in
// both.
const QList<PzmSecenek> &pzmDurumSecenekleri() {
    static const QList<PzmSecenek> k{
        {QStringLiteral("yeni"), QStringLiteral("Yeni")},
        {QStringLiteral("hazirlaniyor"), QStringLiteral("Hazırlanıyor")},
        {QStringLiteral("kargoda"), QStringLiteral("Kargoda")},
        {QStringLiteral("teslim_edildi"), QStringLiteral("Teslim Edildi")},
        {QStringLiteral("teslim_edilemedi"), QStringLiteral("Teslim Edilemedi")},
        {QStringLiteral("iptal"), QStringLiteral("İptal")},
        {QStringLiteral("iade"), QStringLiteral("İade")},
        {QStringLiteral("tedarik_edilemedi"), QStringLiteral("Tedarik Edilemedi")},
    };
    return k;
}

std::optional<QString> pzmFaturaEtiketi(const QString &anahtar) {
    return etiketBul(faturaEtiketleri(), anahtar);
}

} // namespace tarvix
