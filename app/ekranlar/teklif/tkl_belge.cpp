/*
 * Reads the server's JSON for a quote's header, rights, choice lists, view options and pre-send
 * check into value types. The tkl and cr helpers do the lenient conversion, and the readers here
 * decide which key wins, what a missing entry means and which list entries are dropped.
 * TeklifBelge keeps the whole map and converts on each call, while most other types copy their
 * fields out once. Rights come from two sources, the document's block and the session, and ve()
 * joins them.
 */
#include "app/ekranlar/teklif/tkl_belge.h"

#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"

#include <QHashFunctions>

#include <algorithm>

namespace tarvix {

namespace {

// A value is there when its key is present and not null.
bool dolu(const Json &m, std::string_view anahtar) {
    return !azAlan(m, anahtar).is_null();
}

// A's value when present and not null, else B's.
const Json &yoksa(const Json &m, std::string_view a, std::string_view b) {
    return crYoksa(m, a, b);
}

// Ties a right's full key and short name to its field, so the functions below can loop over the
// rights instead of naming each one.
struct IzinAlani {
    const char *anahtar;
    const char *kisa;
    bool TeklifIzinleri::*alan;
};

// A right added to TeklifIzinleri needs a row here, or json, oturumdan and ve leave it false and
// qHash ignores it. The row's position is also its bit in the hash.
const IzinAlani kIzinAlanlari[] = {
    {"quotes.view", "view", &TeklifIzinleri::goruntule},
    {"quotes.create", "create", &TeklifIzinleri::olustur},
    {"quotes.edit", "edit", &TeklifIzinleri::duzenle},
    {"quotes.delete", "delete", &TeklifIzinleri::sil},
    {"quotes.send", "send", &TeklifIzinleri::gonder},
    {"quotes.settings", "settings", &TeklifIzinleri::ayarlar},
    {"quotes.approve", "approve", &TeklifIzinleri::onayla},
};

} // namespace

// ---- TeklifBelge ----

TeklifBelge::TeklifBelge(Json harita) : m_(harita.is_object() ? std::move(harita) : Json::object()) {}

// The constructor swaps anything that is no object for an empty one, so the getters read m_
// without testing its type.
qint64 TeklifBelge::id() const {
    return crI(azAlan(m_, "id"));
}

QString TeklifBelge::no() const {
    return tklIlk(m_, {"teklif_no", "no"});
}

QString TeklifBelge::gorunenNo() const {
    const QString n = no();
    return n.isEmpty() ? u'#' + QString::number(id()) : n;
}

qint64 TeklifBelge::revizyonNo() const {
    return crI(yoksa(m_, "revizyon_no", "revizyon"));
}

QString TeklifBelge::belgeTuru() const {
    const QString t = tklS(azAlan(m_, "belge_turu"));
    return t.isEmpty() ? QStringLiteral("urun_teklifi") : t;
}

bool TeklifBelge::sozlesmeMi() const {
    return belgeTuru() == u"sozlesme";
}

QString TeklifBelge::durumKod() const {
    const QString d = tklS(azAlan(m_, "durum_kod"));
    return d.isEmpty() ? QStringLiteral("hazirlik") : d;
}

bool TeklifBelge::kilit() const {
    return tklB(azAlan(m_, "kilit"));
}

QString TeklifBelge::kdvModu() const {
    return tklS(azAlan(m_, "kdv_modu")) == u"dahil" ? QStringLiteral("dahil") : QStringLiteral("haric");
}

qint64 TeklifBelge::sablonId() const {
    return crI(azAlan(m_, "sablon_id"));
}

qint64 TeklifBelge::motor() const {
    return crI(azAlan(m_, "motor"));
}

qint64 TeklifBelge::bannerId() const {
    // The flag wins over the ids: {"is_custom_header": false, "banner_id": 5} gives 0. With no
    // flag at all, the ids decide.
    if (m_.contains("is_custom_header") && !tklB(azAlan(m_, "is_custom_header")))
        return 0;
    // Only an absent or null entry moves the search on. A stored 0 counts as present and ends it,
    // even if a later key holds an id.
    for (const char *k : {"banner_id", "header_banner_id", "ust_bilgi_id"})
        if (dolu(m_, k))
            return crI(azAlan(m_, k));
    return 0;
}

QString TeklifBelge::unvan() const {
    return tklS(azAlan(m_, "unvan"));
}

QString TeklifBelge::icNot() const {
    return alan("ic_not");
}

QString TeklifBelge::alan(std::string_view anahtar) const {
    return tklS(azAlan(m_, anahtar));
}

// Merges the top level only: a nested object in ekler replaces the old one whole, and a null is
// stored rather than removing the key. Anything that is no object adds nothing.
TeklifBelge TeklifBelge::ile(const Json &ekler) const {
    Json m = m_;
    if (ekler.is_object())
        for (auto it = ekler.begin(); it != ekler.end(); ++it)
            m[it.key()] = it.value();
    return TeklifBelge(std::move(m));
}

// ---- TeklifIzinleri ----

std::optional<TeklifIzinleri> TeklifIzinleri::json(const Json &v) {
    Json harita = Json::object();
    const bool liste = v.is_array();
    if (liste) {
        // Turns the list into the map form with true for each key, so one loop below reads both.
        for (const Json &e : v)
            if (const QString k = tklS(e); !k.isEmpty())
                harita[k.toStdString()] = true;
    } else {
        harita = tklM(v);
        if (harita.empty())
            return std::nullopt;
    }
    TeklifIzinleri iz;
    for (const IzinAlani &a : kIzinAlanlari) {
        // Points into harita, which must not change while the pointer is in use. The full key is
        // tried first and beats the short name.
        const Json *deger = nullptr;
        if (harita.contains(a.anahtar))
            deger = &harita[a.anahtar];
        else if (harita.contains(a.kisa))
            deger = &harita[a.kisa];
        // Example: the map {"edit": false} turns editing off, leaves approval off and grants the
        // other five; the list ["edit"] grants editing alone.
        const bool varsayilan = !liste && a.alan != &TeklifIzinleri::onayla;
        iz.*(a.alan) = deger ? tklB(*deger) : varsayilan;
    }
    return iz;
}

// Without a user every right but approval holds, unless it was refused. Being a super admin is
// enough for the others, but not for approval.
TeklifIzinleri TeklifIzinleri::oturumdan(const MobileUser *kullanici, const QSet<QString> &reddedilen) {
    TeklifIzinleri iz;
    for (const IzinAlani &a : kIzinAlanlari) {
        const QString anahtar = QString::fromLatin1(a.anahtar);
        bool deger = false;
        // Tested first, so that a refusal beats even ownership.
        if (reddedilen.contains(anahtar))
            deger = false;
        else if (a.alan == &TeklifIzinleri::onayla)
            // Approval is never granted by the rule that lets users without one-by-one rights do
            // everything.
            deger = kullanici &&
                    (kullanici->isOwner || (kullanici->granular && kullanici->permissions.contains(anahtar)));
        else
            // The company's owner holds every right whatever the list of rights says, as the
            // server grants it.
            deger = !kullanici || kullanici->isOwner || kullanici->isSuperAdmin || kullanici->can(anahtar);
        iz.*(a.alan) = deger;
    }
    return iz;
}

TeklifIzinleri TeklifIzinleri::ve(const TeklifIzinleri &d) const {
    TeklifIzinleri s;
    for (const IzinAlani &a : kIzinAlanlari)
        s.*(a.alan) = this->*(a.alan) && d.*(a.alan);
    return s;
}

// Packs the flags into bits in table order: viewing (bit 0) and editing (bit 2) alone give 1 + 4 =
// 5. Equal records therefore hash alike, as QHash requires.
size_t qHash(const TeklifIzinleri &iz, size_t tohum) {
    uint bitler = 0;
    int i = 0;
    for (const IzinAlani &a : kIzinAlanlari)
        bitler |= uint(iz.*(a.alan)) << i++;
    // The global name is spelled out because the overload in this namespace hides it.
    return ::qHash(bitler, tohum);
}

// ---- TeklifSecenek, TeklifBanka, TeklifSecenekler ----

TeklifSecenek TeklifSecenek::json(const Json &m) {
    // Several spellings are tried because one type serves text presets, banners and document
    // templates. Designated initialisers must keep the order in which the fields are declared.
    return {.id = crI(azAlan(m, "id")),
            .baslik = tklIlk(m, {"baslik", "ad", "title", "sablon_adi", "unvan"}),
            .metin = tklIlk(m, {"aciklama", "icerik", "metin"}),
            .varsayilan = tklB(yoksa(m, "varsayilan", "is_default"))};
}

// Of entries with the ids 0, 3 and -1 only the one with 3 is kept, in the order of the list.
QList<TeklifSecenek> TeklifSecenek::liste(const Json &v) {
    QList<TeklifSecenek> sonuc;
    for (const Json &m : tklL(v))
        if (crI(azAlan(m, "id")) > 0)
            sonuc << json(m);
    return sonuc;
}

TeklifBanka TeklifBanka::json(const Json &m) {
    return {.id = tklS(azAlan(m, "id")),
            .baslik = tklIlk(m, {"baslik", "banka_baslik", "banka_adi", "ad"}),
            .tlIban = tklIlk(m, {"tl_iban", "iban"}),
            .euroIban = tklS(azAlan(m, "euro_iban")),
            .dolarIban = tklS(azAlan(m, "dolar_iban"))};
}

// One differing IBAN rules the account out; an IBAN missing on both sides counts as equal.
bool TeklifBanka::belgedeMi(const TeklifBelge &b) const {
    if (ibanNormal(b.alan("tl_iban")) != ibanNormal(tlIban) ||
        ibanNormal(b.alan("euro_iban")) != ibanNormal(euroIban) ||
        ibanNormal(b.alan("dolar_iban")) != ibanNormal(dolarIban))
        return false;
    // Tells apart accounts that share their IBANs. A header without a title accepts any of them,
    // so more than one account can match.
    const QString baslikta = b.alan("banka_baslik");
    return baslikta.isEmpty() || baslikta == baslik;
}

TeklifSecenekler TeklifSecenekler::json(const Json &v) {
    const Json m = tklM(v);
    TeklifSecenekler s;
    s.odeme = TeklifSecenek::liste(yoksa(m, "odeme", "odeme_plani"));
    s.teslim = TeklifSecenek::liste(yoksa(m, "teslim", "teslim_sekli"));
    s.gecerlilik = TeklifSecenek::liste(azAlan(m, "gecerlilik"));
    s.ticari = TeklifSecenek::liste(yoksa(m, "ticari", "ticari_kosul"));
    s.notlar = TeklifSecenek::liste(azAlan(m, "notlar"));
    s.bannerlar = TeklifSecenek::liste(azAlan(m, "bannerlar"));
    s.sablonlar = TeklifSecenek::liste(azAlan(m, "sablonlar"));
    // Bank ids are texts, so the check for a usable one compares with "" and "0" instead of
    // testing for a number above 0.
    for (const Json &b : tklL(azAlan(m, "bankalar")))
        if (const QString id = tklS(azAlan(b, "id")); !id.isEmpty() && id != u"0")
            s.bankalar << TeklifBanka::json(b);
    return s;
}

// Takes the header's field names, which differ from the member names: "odeme_plani" gives odeme.
// Banners, templates and banks are not reached this way.
QList<TeklifSecenek> TeklifSecenekler::alanIcin(const QString &alan) const {
    if (alan == u"odeme_plani")
        return odeme;
    if (alan == u"teslim_sekli")
        return teslim;
    if (alan == u"gecerlilik")
        return gecerlilik;
    if (alan == u"ticari_kosul")
        return ticari;
    if (alan == u"notlar")
        return notlar;
    return {};
}

// ---- TeklifGorunum ----

const QList<std::pair<QString, bool>> &TeklifGorunum::secenekler() {
    // This table drives reading, lookup and writing, so a new option needs only a row here. All
    // are off by default but "aciklama".
    static const QList<std::pair<QString, bool>> kSecenekler{
        {QStringLiteral("kdv_dokum"), false},     {QStringLiteral("yeni_kalem_kdv_dahil"), false},
        {QStringLiteral("sutun_gorsel"), false},  {QStringLiteral("sutun_kod"), false},
        {QStringLiteral("sutun_iskonto"), false}, {QStringLiteral("sutun_kdv"), false},
        {QStringLiteral("sutun_kdvli"), false},   {QStringLiteral("aciklama"), true},
    };
    return kSecenekler;
}

TeklifGorunum TeklifGorunum::json(const Json &v) {
    TeklifGorunum g;
    for (const auto &[ad, varsayilan] : secenekler())
        g.m_[ad.toStdString()] = tklB(azAlan(v, ad.toStdString()), varsayilan);
    // Older documents wrote the VAT options as "kdv" ("ekle", "dahil") and "kdv_goster".
    if (!v.is_object() || !v.contains("kdv_dokum")) {
        // {"kdv": "dahil"} turns on both VAT options, {"kdv": "ekle"} only the breakdown.
        // "kdv_goster" is looked at only when "kdv" is neither of these.
        const QString kdv = tklS(azAlan(v, "kdv"));
        if (kdv == u"ekle" || kdv == u"dahil")
            g.m_["kdv_dokum"] = true;
        else if (v.is_object() && v.contains("kdv_goster"))
            g.m_["kdv_dokum"] = tklB(azAlan(v, "kdv_goster"));
        if ((!v.is_object() || !v.contains("yeni_kalem_kdv_dahil")) && kdv == u"dahil")
            g.m_["yeni_kalem_kdv_dahil"] = true;
    }
    return g;
}

bool TeklifGorunum::operator[](const QString &secenek) const {
    const std::string k = secenek.toStdString();
    // A default-constructed object has an empty map and falls through to the table. The type test
    // keeps get<bool>() from throwing on a value that is no boolean.
    if (const auto it = m_.find(k); it != m_.end() && it->is_boolean())
        return it->get<bool>();
    for (const auto &[ad, varsayilan] : secenekler())
        if (ad == secenek)
            return varsayilan;
    return false;
}

// Defaults are written out too, while a name that ile() stored but the table lacks is left out.
Json TeklifGorunum::json() const {
    Json j = Json::object();
    for (const auto &s : secenekler())
        j[s.first.toStdString()] = (*this)[s.first];
    return j;
}

TeklifGorunum TeklifGorunum::ile(const QString &secenek, bool deger) const {
    TeklifGorunum g = *this;
    g.m_[secenek.toStdString()] = deger;
    return g;
}

// ---- TeklifOnay, TeklifKontrol ----

std::optional<TeklifOnay> TeklifOnay::json(const Json &v) {
    if (!v.is_object())
        return std::nullopt;
    TeklifOnay o{.gerekli = tklB(azAlan(v, "gerekli")), .onayli = tklB(azAlan(v, "onayli"))};
    // Set only when the server sent a value, so a missing threshold stays distinct from 0. A sent
    // -5 becomes 0.
    if (!tklS(azAlan(v, "esik")).isEmpty())
        o.esik = std::max(0.0, tklD(azAlan(v, "esik")));
    o.enYuksekIskonto = tklD(azAlan(v, "en_yuksek_iskonto"));
    return o;
}

QString TeklifOnay::metin() const {
    // Tests whether a threshold is there, not its size: 0 still takes the wording with a
    // percentage.
    QString m = esik ? u'%' + tklSayiKisa(*esik) + QStringLiteral(" üzeri satır iskontosu")
                     : QStringLiteral("yüksek satır iskontosu");
    if (enYuksekIskonto > 0)
        m += QStringLiteral(" (en yüksek %") + tklSayiKisa(enYuksekIskonto) + u')';
    return m;
}

// Combines the server's own counts and flags with what the findings show, so an answer carrying
// only one of the two still gives a usable result.
TeklifKontrol TeklifKontrol::json(const Json &icerik) {
    TeklifKontrol k;
    int engelBulgu = 0, uyariBulgu = 0, bilgiBulgu = 0;
    bool onayBulgusu = false;
    for (const Json &b : tklL(azAlan(icerik, "bulgular"))) {
        QString seviye = tklS(azAlan(b, "seviye"));
        // Unknown or empty levels become information, so they are listed but never block.
        if (seviye != u"engel" && seviye != u"uyari")
            seviye = QStringLiteral("bilgi");
        TeklifBulgu bulgu{seviye, tklS(azAlan(b, "kod")), tklS(azAlan(b, "mesaj"))};
        if (seviye == u"engel") {
            ++engelBulgu;
            onayBulgusu = onayBulgusu || bulgu.kod == u"onay_gerekli";
        } else if (seviye == u"uyari") {
            ++uyariBulgu;
        } else {
            ++bilgiBulgu;
        }
        k.bulgular << std::move(bulgu);
    }
    // Takes the server's count when its key is there, else the number counted from the findings.
    const auto sayi = [&](const char *anahtar, int bulgudan) {
        return icerik.is_object() && icerik.contains(anahtar) ? int(crI(azAlan(icerik, anahtar))) : bulgudan;
    };
    // Blocking findings are never reported below what is listed: a sent 1 with three findings
    // gives 3. The other two counts follow the server even when it sends less.
    k.engel = std::max(sayi("engel", engelBulgu), engelBulgu);
    k.uyari = sayi("uyari", uyariBulgu);
    k.bilgi = sayi("bilgi", bilgiBulgu);
    // Left unset when the server gives no verdict, which engelSayisi treats differently from
    // false.
    if (icerik.is_object() && icerik.contains("gonderilebilir"))
        k.gonderilebilir = tklB(azAlan(icerik, "gonderilebilir"));
    k.onay = TeklifOnay::json(azAlan(icerik, "onay"));
    // Only a missing approval object is made up for, from the flag or from a blocking
    // "onay_gerekli" finding; an object that was sent is kept as it is.
    if (!k.onay && (tklB(azAlan(icerik, "onay_gerekli")) || onayBulgusu))
        k.onay = TeklifOnay{.gerekli = true};
    return k;
}

int TeklifKontrol::engelSayisi() const {
    const int sayi = int(std::count_if(bulgular.begin(), bulgular.end(), [](const TeklifBulgu &b) {
        return b.seviye == u"engel" && b.kod != u"onay_gerekli" && b.kod != u"iletisim_yok";
    }));
    // Without a verdict the listed findings count, and the bare number stands in only when none
    // are listed.
    if (!gonderilebilir)
        return bulgular.isEmpty() ? engel : sayi;
    if (*gonderilebilir)
        return 0;
    // The server refused, so at least 1 is reported. A single "iletisim_yok" finding counts 0
    // above and still gives 1.
    return std::max(sayi, 1);
}

// ---- TeklifYeniBelge ----

TeklifYeniBelge TeklifYeniBelge::json(const Json &icerik) {
    // Pointers avoid copying the values. An id of 0 is not null, so it stops the search for the
    // other two keys.
    const Json *id = &azAlan(icerik, "id");
    if (id->is_null())
        id = &azAlan(icerik, "teklif_id");
    if (id->is_null())
        id = &azAlan(icerik, "belge_id");
    return {.id = crI(*id),
            .no = tklIlk(icerik, {"teklif_no", "no"}),
            .mukerrer = tklB(azAlan(icerik, "mukerrer"))};
}

} // namespace tarvix
