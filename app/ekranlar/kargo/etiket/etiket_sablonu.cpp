/*
 * Reads label templates, their metadata and the template list from loosely shaped JSON, and writes
 * templates back as JSON for drawing and for saving. SablonListesi::json reads the metadata first,
 * because its field definitions supply the switches every template starts from. Unusable input
 * falls back to a default or is dropped instead of failing the whole list. Template changes go
 * through copyWith, which returns a new value and leaves the old one alone. Reading clamps the
 * numbers, but copyWith does not, so sablonHatalari checks the ranges of an edited template.
 */
#include "app/ekranlar/kargo/etiket/etiket_sablonu.h"

#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/yazdirma/etiket/etiket_okuyuculari.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

QString tm(const Json &j) {
    return metinOku(j).trimmed();
}

// The clamp runs on 64 bits before the cast, so a value such as 5000000000 becomes the upper limit
// instead of wrapping around.
int sinirli(const Json &j, qint64 varsayilan, int alt, int ust) {
    return int(std::clamp<qint64>(tamSayiOku(j, varsayilan), alt, ust));
}

std::string u8(const QString &m) {
    return m.toStdString();
}

// The overlay of the field switches: the object "alanlar", else the JSON text "alanlar_json".
Json alanOrtusu(const Json &m) {
    // An object under "alanlar" wins even when it is empty; the text form is not looked at then.
    // Text that parses to something other than an object counts as no overlay.
    const Json &nesne = azAlan(m, "alanlar");
    if (nesne.is_object())
        return nesne;
    const Json &metin = azAlan(m, "alanlar_json");
    if (metin.is_string() && !QString::fromStdString(metin.get<std::string>()).trimmed().isEmpty()) {
        const Json cozulen = jsonOku(metin.get<std::string>());
        if (cozulen.is_object())
            return cozulen;
    }
    return Json::object();
}

// An existing key is changed in place, so keys stay unique and keep their position; a new key goes
// to the end.
void alanKoy(AlanHaritasi &alanlar, const QString &anahtar, bool acik) {
    for (auto &[k, v] : alanlar)
        if (k == anahtar) {
            v = acik;
            return;
        }
    alanlar.append({anahtar, acik});
}

AlanHaritasi varsayilanAlanlar(const QList<SablonAlani> &tanimlar) {
    AlanHaritasi a;
    for (const SablonAlani &t : tanimlar)
        alanKoy(a, t.anahtar, t.varsayilan);
    return a;
}

// Order does not matter here. Equal sizes plus a match for every key of a are enough because
// alanKoy keeps the keys unique.
bool alanlarAyni(const AlanHaritasi &a, const AlanHaritasi &b) {
    if (a.size() != b.size())
        return false;
    for (const auto &[k, v] : a) {
        const auto it = std::find_if(b.begin(), b.end(), [&](const auto &p) { return p.first == k; });
        if (it == b.end() || it->second != v)
            return false;
    }
    return true;
}

Json alanlarJson(const AlanHaritasi &a) {
    Json j = Json::object();
    for (const auto &[k, v] : a)
        j[u8(k)] = v ? 1 : 0;
    return j;
}

} // namespace

// Built once and returned by reference. alanlariOku takes the missing name, description or default
// of a known key from this table, so changing a row also changes how incomplete metadata is read.
const QList<SablonAlani> &SablonAlani::yerlesik() {
    static const QList<SablonAlani> l{
        {"logo", "Firma logosu", "Etiketin üstünde firmanızın logosu görünür.", true},
        {"firma_adi", "Firma adı", "Logonun yanında firma adı yazar.", true},
        {"mahalle", "Mahalle", "Adres kutusunda mahalle satırı.", true},
        {"ilce_il", "İlçe / İl", "Adres kutusunda ilçe ve il satırı.", true},
        {"posta_kodu", "Posta kodu", "Varsa posta kodu basılır (veri yoksa satır çıkmaz).", false},
        {"telefon", "Alıcı telefonu", "Pazaryerlerinin çoğu telefonu vermez; veri yoksa basılmaz.", false},
        {"siparis_no", "Sipariş numarası", "Alt blokta sipariş numarası.", true},
        {"kargo_firma", "Kargo firması", "Alt blokta kargo firmasının adı.", true},
        {"pazaryeri", "Pazaryeri adı", "Etiketin hangi kanaldan geldiği (Trendyol, Hepsiburada...).", true},
        {"dikey_barkod", "Dikey barkod", "Sağ kenarda ikinci (dikey) takip barkodu.", true},
        {"hediye", "Hediye paketi", "Hediye paketi istenmişse etikette uyarı şeridi.", true},
    };
    return l;
}

// Rounds to the nearest half point within 6 to 16: 10.3 becomes 10.5, 10.2 becomes 10 and 17
// becomes 16. NaN has to be caught first, since the clamp would let it through.
double EtiketSablonu::puntoDuzelt(double x) {
    if (!std::isfinite(x))
        return 10;
    return std::clamp(std::round(x * 2) / 2, 6.0, 16.0);
}

// The switches come from the definitions passed in, which may differ from yerlesik(); members not
// set here stay as the Bos constructor leaves them.
EtiketSablonu EtiketSablonu::kodVarsayilani(const QList<SablonAlani> &alanTanimlari) {
    EtiketSablonu s{Bos{}};
    s.ad_ = QString::fromUtf8(kStandartAd);
    s.logoKonum_ = QStringLiteral("sol_ust");
    s.varsayilan_ = true;
    s.alanlar_ = varsayilanAlanlar(alanTanimlari);
    return s;
}

EtiketSablonu EtiketSablonu::json(const Json &ham, const QList<SablonAlani> &alanTanimlari) {
    const Json m = haritaOku(ham);
    EtiketSablonu s{Bos{}};
    s.alanlar_ = varsayilanAlanlar(alanTanimlari);
    const Json ortu = alanOrtusu(m);
    // The record is laid over the defaults: a field it does not mention keeps the default of its
    // definition, and a key without a definition is appended, so it is still there when the
    // template is written back.
    for (auto it = ortu.begin(); it != ortu.end(); ++it)
        alanKoy(s.alanlar_, QString::fromStdString(it.key()), mantikOku(it.value()));
    s.id_ = tamSayiOku(azAlan(m, "id"), 0);
    s.ad_ = tm(azAlan(m, "ad"));
    if (s.ad_.isEmpty())
        s.ad_ = QString::fromUtf8(kStandartAd);
    // Sizes outside the range are pulled to its edge, not refused: 500 is read as 300 and 20 as
    // 40.
    s.enMm_ = sinirli(azAlan(m, "en_mm"), 100, 40, 300);
    s.boyMm_ = sinirli(azAlan(m, "boy_mm"), 100, 40, 300);
    s.logoYol_ = tm(azAlan(m, "logo_yol"));
    // The path decides whether the template has its own logo, so a URL without a path is ignored.
    s.logoUrl_ = s.logoYol_.isEmpty() ? QString() : tm(azAlan(m, "logo_url"));
    s.logoKonum_ = tm(azAlan(m, "logo_konum"));
    if (s.logoKonum_.isEmpty())
        s.logoKonum_ = QStringLiteral("sol_ust");
    s.logoBoyMm_ = sinirli(azAlan(m, "logo_boy_mm"), 12, 6, 30);
    s.barkodEn_ = sinirli(azAlan(m, "barkod_en"), 78, 40, 100);
    s.yaziPt_ = puntoDuzelt(sayiOku(azAlan(m, "yazi_pt"), 10));
    // A missing key means bold; a key that is present, whatever its value, is left to mantikOku.
    // "aktif" below follows the same rule.
    s.kalin_ = m.contains("kalin") ? mantikOku(m["kalin"]) : true;
    // "varsayilan_mi" wins whenever it is present, even when it is false; "varsayilan" is read
    // just in its absence.
    s.varsayilan_ =
        m.contains("varsayilan_mi") ? mantikOku(m["varsayilan_mi"]) : mantikOku(azAlan(m, "varsayilan"));
    s.aktif_ = m.contains("aktif") ? mantikOku(m["aktif"]) : true;
    return s;
}

// An unset member of the change keeps the current value, while a set but empty string replaces it;
// that is how yeniKopya clears the logo. Values are stored as given, without the clamping and
// rounding of json().
EtiketSablonu EtiketSablonu::copyWith(const Degisim &d) const {
    EtiketSablonu s = *this;
    s.id_ = d.id.value_or(id_);
    s.ad_ = d.ad.value_or(ad_);
    s.enMm_ = d.enMm.value_or(enMm_);
    s.boyMm_ = d.boyMm.value_or(boyMm_);
    s.logoYol_ = d.logoYol.value_or(logoYol_);
    s.logoUrl_ = d.logoUrl.value_or(logoUrl_);
    s.logoKonum_ = d.logoKonum.value_or(logoKonum_);
    s.logoBoyMm_ = d.logoBoyMm.value_or(logoBoyMm_);
    s.barkodEn_ = d.barkodEn.value_or(barkodEn_);
    s.yaziPt_ = d.yaziPt.value_or(yaziPt_);
    s.kalin_ = d.kalin.value_or(kalin_);
    s.varsayilan_ = d.varsayilan.value_or(varsayilan_);
    s.aktif_ = d.aktif.value_or(aktif_);
    s.alanlar_ = d.alanlar.value_or(alanlar_);
    return s;
}

// The id 0 marks the copy as not saved yet, so kayitGovdesi leaves the id out and sends it as
// active. With the logo path cleared, etkinLogoUrl gives the company logo for the copy.
EtiketSablonu EtiketSablonu::yeniKopya(const QString &ad) const {
    return copyWith({.id = 0,
                     .ad = ad.trimmed(),
                     .logoYol = QString(),
                     .logoUrl = QString(),
                     .varsayilan = false,
                     .aktif = true});
}

EtiketSablonu EtiketSablonu::alanDegistir(const QString &anahtar, bool acik) const {
    AlanHaritasi a = alanlar_;
    alanKoy(a, anahtar, acik);
    return copyWith({.alanlar = a});
}

// An unknown key counts as on, the same default alanlariOku gives a field that says nothing about
// it.
bool EtiketSablonu::acik(const QString &anahtar) const {
    for (const auto &[k, v] : alanlar_)
        if (k == anahtar)
            return v;
    return true;
}

// A template with its own logo path but no URL yields an empty text, not the company logo.
QString EtiketSablonu::etkinLogoUrl(const QString &firmaLogoUrl) const {
    return logoYol_.isEmpty() ? firmaLogoUrl.trimmed() : logoUrl_;
}

// A bold 100 x 150 template with its own logo reads "100 x 150 mm · kalın · özel logo".
QString EtiketSablonu::ozet() const {
    QList<QString> p{QStringLiteral("%1 x %2 mm").arg(enMm_).arg(boyMm_)};
    if (kalin_)
        p << QStringLiteral("kalın");
    if (!logoYol_.isEmpty())
        p << QStringLiteral("özel logo");
    return p.join(QStringLiteral(" · "));
}

bool EtiketSablonu::ayarlarAyni(const EtiketSablonu &o) const {
    return farklar(o).isEmpty() && yaziPt_ == o.yaziPt_;
}

// Related values share one label, so changing both width and height gives a single "ölçü". The id,
// the logo URL and the default and active flags are not compared here; operator== adds them.
QList<QString> EtiketSablonu::farklar(const EtiketSablonu &o) const {
    QList<QString> f;
    if (ad_.trimmed() != o.ad_.trimmed())
        f << QStringLiteral("ad");
    if (enMm_ != o.enMm_ || boyMm_ != o.boyMm_)
        f << QStringLiteral("ölçü");
    if (logoYol_ != o.logoYol_)
        f << QStringLiteral("logo");
    if (logoKonum_ != o.logoKonum_ || logoBoyMm_ != o.logoBoyMm_)
        f << QStringLiteral("logo yerleşimi");
    if (barkodEn_ != o.barkodEn_)
        f << QStringLiteral("barkod genişliği");
    if (yaziPt_ != o.yaziPt_ || kalin_ != o.kalin_)
        f << QStringLiteral("yazı");
    if (!alanlarAyni(alanlar_, o.alanlar_))
        f << QStringLiteral("alanlar");
    return f;
}

bool EtiketSablonu::operator==(const EtiketSablonu &o) const {
    return id_ == o.id_ && logoUrl_ == o.logoUrl_ && varsayilan_ == o.varsayilan_ && aktif_ == o.aktif_ &&
           ayarlarAyni(o);
}

// Equal templates must hash alike, and equality compares trimmed names, so the name is trimmed
// here too: "A" and "A " are equal. The logo URL and the field switches are left out, which costs
// at most a collision between templates that differ just in those.
size_t qHash(const EtiketSablonu &s, size_t tohum) {
    return qHashMulti(tohum, s.id(), s.ad().trimmed(), s.enMm(), s.boyMm(), s.logoYol(), s.logoKonum(),
                      s.logoBoyMm(), s.barkodEn(), s.yaziPt(), s.kalin(), s.aktif(), s.varsayilan());
}

// The keys are ones json() reads, so the result can be read back as a template, except for the
// logo URL, which is not written. Unlike kayitGovdesi, it has the id and both flags in every case
// and the name untrimmed.
Json EtiketSablonu::cizimHaritasi() const {
    return Json{{"id", id_},
                {"ad", u8(ad_)},
                {"en_mm", enMm_},
                {"boy_mm", boyMm_},
                {"logo_yol", u8(logoYol_)},
                {"logo_konum", u8(logoKonum_)},
                {"logo_boy_mm", logoBoyMm_},
                {"barkod_en", barkodEn_},
                {"yazi_pt", yaziPt_},
                {"kalin", kalin_ ? 1 : 0},
                {"varsayilan_mi", varsayilan_ ? 1 : 0},
                {"aktif", aktif_ ? 1 : 0},
                {"alanlar", alanlarJson(alanlar_)}};
}

// An existing template is sent with its id but without the active flag; a new one is sent without
// an id and as active. The default mark is in neither, so saving this body does not carry a change
// of it.
Json EtiketSablonu::kayitGovdesi() const {
    Json g = Json::object();
    if (id_ > 0)
        g["id"] = id_;
    g["ad"] = u8(ad_.trimmed());
    g["en_mm"] = enMm_;
    g["boy_mm"] = boyMm_;
    g["logo_yol"] = u8(logoYol_);
    g["logo_konum"] = u8(logoKonum_);
    g["logo_boy_mm"] = logoBoyMm_;
    g["barkod_en"] = barkodEn_;
    g["yazi_pt"] = yaziPt_;
    g["kalin"] = kalin_ ? 1 : 0;
    if (id_ <= 0)
        g["aktif"] = 1;
    g["alanlar"] = alanlarJson(alanlar_);
    return g;
}

// The limits equal those json() clamps to, so an accepted size is read back unchanged. "100.5" and
// numbers too large for int fail the conversion and get the whole-number message.
std::optional<QString> olcuHatasi(const QString &metin) {
    const QString t = metin.trimmed();
    if (t.isEmpty())
        return QStringLiteral("bir değer girin.");
    bool tamam = false;
    const int n = t.toInt(&tamam);
    if (!tamam)
        return QStringLiteral("tam sayı (mm) girin.");
    if (n < 40 || n > 300)
        return QStringLiteral("40–300 mm arasında olmalı.");
    return std::nullopt;
}

// Width and height are checked from the typed texts, not from the template, whose numbers cannot
// show an empty or malformed entry. The checks do not stop at the first error; each message is
// paired with the JSON key of its field.
QList<std::pair<QString, QString>> sablonHatalari(const EtiketSablonu &s, const QString &enMetni,
                                                  const QString &boyMetni) {
    QList<std::pair<QString, QString>> h;
    // Measured after trimming, as kayitGovdesi sends it. The length counts UTF-16 units, so a
    // character outside the basic plane, such as an emoji, counts as two.
    const QString ad = s.ad().trimmed();
    if (ad.isEmpty())
        h.append({QStringLiteral("ad"), QStringLiteral("Şablon adı boş olamaz.")});
    else if (ad.size() > 120)
        h.append({QStringLiteral("ad"), QStringLiteral("Şablon adı en fazla 120 karakter olabilir.")});
    if (const auto e = olcuHatasi(enMetni))
        h.append({QStringLiteral("en_mm"), QStringLiteral("En: ") + *e});
    if (const auto b = olcuHatasi(boyMetni))
        h.append({QStringLiteral("boy_mm"), QStringLiteral("Boy: ") + *b});
    if (s.logoBoyMm() < 6 || s.logoBoyMm() > 30)
        h.append({QStringLiteral("logo_boy_mm"), QStringLiteral("Logo yüksekliği 6–30 mm olmalı.")});
    if (s.barkodEn() < 40 || s.barkodEn() > 100)
        h.append({QStringLiteral("barkod_en"), QStringLiteral("Barkod genişliği %40–100 olmalı.")});
    if (s.yaziPt() < 6 || s.yaziPt() > 16)
        h.append({QStringLiteral("yazi_pt"), QStringLiteral("Punto 6–16 arasında olmalı.")});
    return h;
}

// ---- metadata

namespace {

// The value of a key, or of its upper-case form when only that is there.
const Json &ikiAdli(const Json &m, const char *kucuk, const char *buyuk) {
    // The lower-case key wins even when its value is empty. The presence test is required, because
    // operator[] on a const object must not be given a missing key. The result refers into m,
    // which has to outlive it.
    if (m.is_object() && m.contains(kucuk))
        return m[kucuk];
    return azAlan(m, buyuk);
}

// (key, value) pairs of an object, or of a list whose objects name their key under these names.
QList<std::pair<QString, Json>> ciftler(const Json &v, std::initializer_list<const char *> anahtarAdlari,
                                        bool nesneOlmayanlar = false) {
    // A list object without a usable key name is still returned, with an empty key, and the caller
    // decides: alanlariOku drops it, olculeriOku makes a key from the size. With nesneOlmayanlar
    // the other list elements come through the same way, which lets olculeriOku read plain [name,
    // width, height] lists.
    QList<std::pair<QString, Json>> c;
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it)
            c.append({QString::fromStdString(it.key()), it.value()});
    } else if (v.is_array()) {
        for (const Json &e : v) {
            if (!e.is_object()) {
                if (nesneOlmayanlar)
                    c.append({QString(), e});
                continue;
            }
            QString k;
            for (const char *ad : anahtarAdlari)
                if (k = tm(azAlan(e, ad)); !k.isEmpty())
                    break;
            c.append({k, e});
        }
    }
    return c;
}

// Blank values are passed over, so an empty "ad" still lets "baslik" supply the name.
QString ilkMetin(const Json &m, std::initializer_list<const char *> adlar) {
    for (const char *ad : adlar)
        if (const QString t = tm(azAlan(m, ad)); !t.isEmpty())
            return t;
    return {};
}

// A field's value may be a list of name, description and default, an object with these, or just
// the name as text. An empty list still defines the field, with its texts filled in; a blank text,
// a number or null drops it.
QList<SablonAlani> alanlariOku(const Json &v) {
    QList<SablonAlani> l;
    for (const auto &[ham, deger] : ciftler(v, {"anahtar", "kod", "alan", "key"})) {
        const QString k = ham.trimmed();
        if (k.isEmpty())
            continue;
        std::optional<SablonAlani> bilinen;
        for (const SablonAlani &t : SablonAlani::yerlesik())
            if (t.anahtar == k)
                bilinen = t;
        QString ad, aciklama;
        std::optional<bool> varsayilan;
        if (deger.is_array()) {
            if (!deger.empty())
                ad = tm(deger[0]);
            if (deger.size() > 1)
                aciklama = tm(deger[1]);
            if (deger.size() > 2)
                varsayilan = mantikOku(deger[2]);
        } else if (deger.is_object()) {
            ad = ilkMetin(deger, {"ad", "baslik"});
            aciklama = tm(azAlan(deger, "aciklama"));
            if (deger.contains("varsayilan"))
                varsayilan = mantikOku(deger["varsayilan"]);
        } else if (deger.is_string() && !tm(deger).isEmpty()) {
            ad = tm(deger);
        } else {
            continue;
        }
        // What was given comes first, then the built-in field of the same key, then the key itself
        // as name and on as default. So "telefon" with the text "Telefon" keeps its built-in
        // description and stays off, while an unknown key gets no description and is on.
        l.append({k, ad.isEmpty() ? (bilinen ? bilinen->ad : k) : ad,
                  aciklama.isEmpty() ? (bilinen ? bilinen->aciklama : QString()) : aciklama,
                  varsayilan.value_or(bilinen ? bilinen->varsayilan : true)});
    }
    return l;
}

// An entry without a code is dropped; one without a name shows its code instead.
QList<std::pair<QString, QString>> konumlariOku(const Json &v) {
    QList<std::pair<QString, QString>> l;
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            const QString kod = QString::fromStdString(it.key()).trimmed();
            const QString ad = tm(it.value());
            if (!kod.isEmpty())
                l.append({kod, ad.isEmpty() ? kod : ad});
        }
    } else if (v.is_array()) {
        for (const Json &e : v) {
            if (!e.is_object())
                continue;
            const QString kod = ilkMetin(e, {"kod", "anahtar", "deger"});
            const QString ad = ilkMetin(e, {"ad", "baslik"});
            if (!kod.isEmpty())
                l.append({kod, ad.isEmpty() ? kod : ad});
        }
    }
    return l;
}

QList<HazirOlcu> olculeriOku(const Json &v) {
    QList<HazirOlcu> l;
    for (const auto &[anahtar, deger] : ciftler(v, {"anahtar", "kod"}, true)) {
        QString ad;
        Json en, boy;
        if (deger.is_array() && deger.size() >= 3) {
            ad = tm(deger[0]);
            en = deger[1];
            boy = deger[2];
        } else if (deger.is_object()) {
            ad = ilkMetin(deger, {"ad", "baslik"});
            // "en_mm" is taken whenever the key exists, even if its value is unusable; "en" serves
            // just when it is absent. The height follows the same rule.
            en = deger.contains("en_mm") ? deger["en_mm"] : azAlan(deger, "en");
            boy = deger.contains("boy_mm") ? deger["boy_mm"] : azAlan(deger, "boy");
        } else {
            continue;
        }
        const int e = int(tamSayiOku(en, 0)), b = int(tamSayiOku(boy, 0));
        // A size out of range is dropped, not clamped as in a template, because a clamped one
        // would no longer match its name. A missing width or height is read as 0 and falls out
        // here too.
        if (e < 40 || e > 300 || b < 40 || b > 300)
            continue;
        // Without a key or a name, 100 by 150 becomes "100x150" with the name "100 x 150 mm".
        const QString k =
            anahtar.trimmed().isEmpty() ? QStringLiteral("%1x%2").arg(e).arg(b) : anahtar.trimmed();
        l.append({k, ad.isEmpty() ? QStringLiteral("%1 x %2 mm").arg(e).arg(b) : ad, e, b});
    }
    return l;
}

} // namespace

// The code "sol_ust" is also the position that EtiketSablonu::json and kodVarsayilani fall back
// to.
QList<std::pair<QString, QString>> SablonMeta::yerlesikKonumlar() {
    return {{QStringLiteral("sol_ust"), QStringLiteral("Sol üst")},
            {QStringLiteral("sag_ust"), QStringLiteral("Sağ üst")},
            {QStringLiteral("orta"), QStringLiteral("Üst orta")}};
}

QList<HazirOlcu> SablonMeta::yerlesikOlculer() {
    return {{QStringLiteral("100x100"), QStringLiteral("Termal 10 x 10 cm"), 100, 100},
            {QStringLiteral("100x150"), QStringLiteral("Termal 10 x 15 cm"), 100, 150},
            {QStringLiteral("100x50"), QStringLiteral("Termal 10 x 5 cm"), 100, 50}};
}

// A part replaces the value already in meta just when reading it gave something usable, so an
// empty or unreadable list leaves the default in place.
SablonMeta SablonMeta::json(const Json &ham) {
    const Json m = haritaOku(ham);
    SablonMeta meta;
    if (auto a = alanlariOku(ikiAdli(m, "alanlar", "ALANLAR")); !a.isEmpty())
        meta.alanlar = a;
    if (auto k = konumlariOku(ikiAdli(m, "logo_konumlari", "LOGO_KONUMLARI")); !k.isEmpty())
        meta.logoKonumlari = k;
    if (auto o = olculeriOku(ikiAdli(m, "hazir_olculer", "HAZIR_OLCULER")); !o.isEmpty())
        meta.hazirOlculer = o;
    const Json &logo = azAlan(m, "logo");
    if (const qint64 b = tamSayiOku(azAlan(logo, "azami_bayt"), 0); b > 0)
        meta.azamiBayt = b;
    QList<QString> turler;
    for (const QString &t : metinListesiOku(azAlan(logo, "turler"))) {
        const QString k = t.toLower();
        // Types are compared in lower case and kept once: "PNG", "gif", "png" leaves just "png".
        // "jpeg" is not taken as a type; logoUzantilari adds it as an extension of "jpg".
        if ((k == u"png" || k == u"jpg" || k == u"webp" || k == u"svg") && !turler.contains(k))
            turler << k;
    }
    if (!turler.isEmpty())
        meta.turler = turler;
    // Kept as raw JSON; SablonListesi::json makes a template of it once the field definitions are
    // known.
    meta.varsayilan = haritaOku(azAlan(m, "varsayilan"));
    return meta;
}

QList<QString> SablonMeta::logoUzantilari() const {
    QList<QString> l;
    for (const QString &t : turler) {
        l << t;
        if (t == u"jpg")
            l << QStringLiteral("jpeg");
    }
    return l;
}

std::optional<QString> logoDosyaHatasi(const QString &dosyaAdi, qint64 boyut, const SablonMeta &meta) {
    const QString ad = dosyaAdi.trimmed().toLower();
    const qsizetype nokta = ad.lastIndexOf(u'.');
    // The text after the last dot counts, so "logo.v2.PNG" gives "png". A name without a dot gives
    // an empty extension and is refused below.
    const QString uzanti = nokta < 0 ? QString() : ad.mid(nokta + 1);
    if (!meta.logoUzantilari().contains(uzanti)) {
        QList<QString> buyuk;
        for (const QString &t : meta.turler)
            buyuk << t.toUpper();
        return QStringLiteral("Yalnız ") + buyuk.join(QStringLiteral(", ")) +
               QStringLiteral(" yükleyebilirsiniz.");
    }
    if (boyut < 1)
        return QStringLiteral("Dosya boş.");
    // A file of exactly the limit passes. The message shows a whole number where it can: 2097152
    // bytes read "2 MB", 1572864 read "1.5 MB".
    if (boyut > meta.azamiBayt) {
        const double mib = double(meta.azamiBayt) / 1048576.0;
        const QString sayi =
            mib == std::floor(mib) ? QString::number(qint64(mib)) : QString::number(mib, 'f', 1);
        return QStringLiteral("Logo en fazla ") + sayi + QStringLiteral(" MB olabilir.");
    }
    return std::nullopt;
}

// ---- list

SablonListesi SablonListesi::json(const Json &ham) {
    const Json m = haritaOku(ham);
    SablonListesi l;
    // Read before the templates, which need its field definitions for their default switches.
    l.meta_ = SablonMeta::json(azAlan(m, "meta"));
    std::optional<EtiketSablonu> sifir;
    for (const Json &h : haritaListesiOku(azAlan(m, "sablonlar"))) {
        EtiketSablonu t = EtiketSablonu::json(h, l.meta_.alanlar);
        // Rows without a positive id are not saved templates: the first becomes the basis of the
        // standard template and later ones are dropped.
        if (t.id() > 0)
            l.sablonlar_ << t;
        else if (!sifir)
            sifir = t;
    }
    EtiketSablonu standart = sifir ? *sifir
                             : !l.meta_.varsayilan.empty()
                                 ? EtiketSablonu::json(l.meta_.varsayilan, l.meta_.alanlar)
                                 : EtiketSablonu::kodVarsayilani(l.meta_.alanlar);
    // Whichever source it came from, the standard template is forced to id 0, without its own
    // logo, default and active, so it cannot be taken for a saved one.
    l.standart_ = standart.copyWith(
        {.id = 0, .logoYol = QString(), .logoUrl = QString(), .varsayilan = true, .aktif = true});
    l.firmaLogoUrl_ = tm(azAlan(m, "firma_logo_url"));
    l.firmaAdi_ = tm(azAlan(m, "firma_adi"));
    l.varsayilanId_ = tamSayiOku(azAlan(m, "varsayilan_id"), 0);
    // Without the key, the list counts as saved when it holds at least one template with a
    // positive id.
    l.kayitli_ = m.contains("kayitli") ? mantikOku(m["kayitli"]) : !l.sablonlar_.isEmpty();
    return l;
}

// Everything but the templates is carried over, including varsayilanId_. If that template is no
// longer in the new list, varsayilanSablon moves on to its next choice.
SablonListesi SablonListesi::copyWith(QList<EtiketSablonu> sablonlar) const {
    SablonListesi l = *this;
    l.sablonlar_ = std::move(sablonlar);
    return l;
}

// Ids below 1 mean "not saved", so a varsayilanId_ of 0 finds nothing here.
std::optional<EtiketSablonu> SablonListesi::bul(qint64 id) const {
    if (id < 1)
        return std::nullopt;
    for (const EtiketSablonu &t : sablonlar_)
        if (t.id() == id)
            return t;
    return std::nullopt;
}

// The list's own default id comes first, then a template marked as default, then the first active
// one, then simply the first; nothing is returned just for an empty list. The first two steps do
// not look at the active flag, so the result may be inactive.
std::optional<EtiketSablonu> SablonListesi::varsayilanSablon() const {
    if (auto t = bul(varsayilanId_))
        return t;
    for (const EtiketSablonu &t : sablonlar_)
        if (t.varsayilan())
            return t;
    for (const EtiketSablonu &t : sablonlar_)
        if (t.aktif())
            return t;
    if (!sablonlar_.isEmpty())
        return sablonlar_.first();
    return std::nullopt;
}

// Puts the default template first if it is active, then the other active ones in list order. With
// templates 1, 2 and 3, where 2 is the default and 3 is inactive, the result is 2, 1. The id test
// keeps the default from appearing twice.
QList<EtiketSablonu> SablonListesi::aktifler() const {
    QList<EtiketSablonu> l;
    const std::optional<EtiketSablonu> v = varsayilanSablon();
    if (v && v->aktif())
        l << *v;
    for (const EtiketSablonu &t : sablonlar_)
        if (t.aktif() && !(v && v->aktif() && t.id() == v->id()))
            l << t;
    return l;
}

} // namespace tarvix
