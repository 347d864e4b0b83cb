/*
 * Turns the server's loosely typed invoice answers into plain value records, tolerating both key
 * generations. Control runs top down: FatSayfa::json walks the items, FatSatir::json builds each
 * row, and the smaller readers fill the nested parts, all through the same few helpers for key
 * lookup, blank checks and currency codes. Nothing is shared between calls; each reader works only
 * from its arguments. Readers that return an optional keep "not sent" apart from zero or false,
 * while the others fall back to a default or a derived value. Within a row the order matters,
 * because direction and status are read first and decide how later fields are filled.
 */
#include "app/ekranlar/fatura/fat_veri.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/fatura/fat_durum.h"

#include <QStringList>

#include <algorithm>

namespace tarvix {

namespace {

const Json &al(const Json &m, std::string_view k) {
    return azAlan(m, k);
}

// Blank means null or a text of nothing but white space. Zero, false and empty containers are not
// blank, so a sent 0 stays a real value in fatIn and fatDn.
bool bosMetin(const Json &v) {
    return v.is_null() || (v.is_string() && QString::fromStdString(v.get<std::string>()).trimmed().isEmpty());
}

// The right decided by the first of its keys present with a value.
std::optional<bool> hak(const Json &m, std::initializer_list<std::string_view> anahtarlar) {
    // The first key with a non-null value decides even when that value is false: {"goruntule":
    // false, "view": true} gives false. A null is passed over like a missing key.
    for (std::string_view k : anahtarlar)
        if (const Json &v = al(m, k); !v.is_null())
            return crB(v);
    // None must stay distinct from a refused right, since FatIzinler::bos tests whether anything
    // was sent.
    return std::nullopt;
}

// One spelling per currency, so that " tl ", "TRL" and a blank code all meet under "TRY".
// fatParaBlogu relies on this to merge keys.
QString paraKodu(const QString &ham) {
    const QString k = ham.trimmed().toUpper();
    return k.isEmpty() || k == u"TL" || k == u"TRL" ? QStringLiteral("TRY") : k;
}

} // namespace

QString fatParaBirimi(const Json &v) {
    return paraKodu(crS(v));
}

std::optional<qint64> fatIn(const Json &v) {
    if (bosMetin(v))
        return std::nullopt;
    return crI(v);
}

std::optional<double> fatDn(const Json &v) {
    if (bosMetin(v))
        return std::nullopt;
    return crD(v);
}

QString fatYon(const Json &v) {
    const QString t = crS(v).toLower();
    return t == u"giden" || t == u"outgoing" || t == u"satis" ? QStringLiteral("giden")
                                                              : QStringLiteral("gelen");
}

// Counts code points rather than QChars, so a character stored as a surrogate pair counts once and
// is never cut in half.
QString fatKirp(const QString &metin, int n) {
    const QList<uint> kod = metin.toUcs4();
    if (kod.size() <= n)
        return metin;
    // A negative n reaches this line and must become 0: fromUcs4 takes a length of -1 to mean
    // zero-terminated text, and this list has no terminator.
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(kod.constData()), std::max(0, n));
}

FatParaHaritasi<Json> fatParaBlogu(const Json &v) {
    const Json m = azM(v);
    // code → (source key, value)
    QList<std::pair<QString, std::pair<QString, Json>>> kodlar;
    for (auto it = m.begin(); it != m.end(); ++it) {
        const QString anahtar = QString::fromStdString(it.key());
        const QString kod = paraKodu(anahtar);
        // Several source keys can normalise to one code, and their values are never added up. The
        // first one met is kept unless a later key is spelled exactly as the code: with {"TL": 5,
        // "TRY": 7} the result is TRY → 7 in either order. Between "TL" and "TRL" the first met
        // stays.
        auto var = std::find_if(kodlar.begin(), kodlar.end(), [&](const auto &p) { return p.first == kod; });
        if (var == kodlar.end())
            kodlar.append({kod, {anahtar, it.value()}});
        else if (anahtar == kod && var->second.first != kod)
            var->second = {anahtar, it.value()};
    }
    // When exactly one side is TRY it goes first; otherwise the codes compare as text. The codes
    // are unique by now, so the order is fully determined.
    std::stable_sort(kodlar.begin(), kodlar.end(), [](const auto &a, const auto &b) {
        if ((a.first == u"TRY") != (b.first == u"TRY"))
            return a.first == u"TRY";
        return a.first < b.first;
    });
    FatParaHaritasi<Json> sonuc;
    for (const auto &[kod, kaynak] : kodlar)
        sonuc.append({kod, kaynak.second});
    return sonuc;
}

FatParaHaritasi<double> fatParaOku(const Json &v) {
    FatParaHaritasi<double> sonuc;
    for (const auto &[kod, deger] : fatParaBlogu(v))
        sonuc.append({kod, crD(deger)});
    return sonuc;
}

QString fatParaMetni(const FatParaHaritasi<double> &para, const QString &bos) {
    if (para.isEmpty())
        return bos;
    QStringList parcalar;
    for (const auto &[kod, tutar] : para)
        parcalar << crPara(tutar, kod);
    return parcalar.join(QStringLiteral(" · "));
}

// Accepts three shapes: a list of objects, a list of plain texts, and an object used as a code →
// label map. Entries without a code are dropped, and yedek is returned when none is left, so an
// empty list from the server also yields yedek.
QList<FatKodEtiket> fatKodEtiketOku(const Json &v, const QList<FatKodEtiket> &yedek) {
    QList<Json> ogeler;
    if (v.is_array()) {
        for (const Json &o : v)
            ogeler.append(o);
    } else if (v.is_object()) {
        // Rewrites each map entry into the list's object shape, so {"A": "Satış"} is read below as
        // {"kod": "A", "etiket": "Satış"}.
        for (auto it = v.begin(); it != v.end(); ++it)
            ogeler.append(Json{{"kod", it.key()}, {"etiket", it.value()}});
    }
    QList<FatKodEtiket> sonuc;
    for (const Json &o : ogeler) {
        if (o.is_object()) {
            const QString kod = crIlk(o, {"kod", "key", "deger"});
            if (kod.isEmpty())
                continue;
            const QString etiket = crIlk(o, {"etiket", "ad"});
            sonuc.append({kod, etiket.isEmpty() ? kod : etiket});
        } else if (const QString t = crS(o); !t.isEmpty()) {
            sonuc.append({t, t});
        }
    }
    return sonuc.isEmpty() ? yedek : sonuc;
}

// An id below 1 gives none, so a FatAd obtained here always carries a positive id. The name and
// tax number may still be empty.
std::optional<FatAd> FatAd::oku(const Json &v) {
    const qint64 id = crI(al(v, "id"));
    if (id < 1)
        return std::nullopt;
    return FatAd{id, crIlk(v, {"ad", "unvan", "baslik"}), crIlk(v, {"vkn", "vergi_no", "tax_id"})};
}

// Spaces are ignored on both sides, so "123 456" matches "123456". The emptiness test is needed
// because two missing tax numbers would otherwise compare equal.
bool fatOneriSecilir(const std::optional<FatAd> &oneri, const QString &faturaVkn) {
    const auto sade = [](QString vkn) {
        return vkn.remove(u' ').trimmed();
    };
    return oneri && !sade(oneri->vkn).isEmpty() && sade(oneri->vkn) == sade(faturaVkn);
}

// Name and tax number fall back separately, so the result may combine the answer's name with the
// number from taraf.
FatKisi FatKisi::karsiTaraf(const Json &v, const FatKisi &taraf) {
    FatKisi k{.ad = crS(al(v, "karsi_taraf")), .vkn = crS(al(v, "karsi_vkn"))};
    if (k.ad.isEmpty())
        k.ad = taraf.ad;
    if (k.vkn.isEmpty())
        k.vkn = taraf.vkn;
    return k;
}

FatKisi FatKisi::json(const Json &v) {
    return {crIlk(v, {"unvan", "ad", "etiket", "title"}), crIlk(v, {"vkn", "tax_id"})};
}

FatDurumu FatDurumu::json(const Json &v, const QString &kod, const QString &yanit, const QString &gibKodu) {
    FatDurumu d;
    // Named locals, because crIlk is given their addresses along with those of the server's
    // fields.
    const Json kodJ(kod.toStdString()), yanitJ(yanit.toStdString()), gibJ(gibKodu.toStdString());
    d.kod = crIlk({&al(v, "kod"), &kodJ});
    d.yanit = crIlk({&al(v, "yanit"), &yanitJ});
    d.gibKodu = crIlk({&al(v, "gib_kodu"), &gibJ});
    // Resolved from the final kod and yanit, after the arguments have filled the gaps. The label
    // and the tone then fall back to it independently, and a tone outside the fixed list counts as
    // not sent.
    const FatDurumBilgisi cozum = fatDurumCoz(d.kod, d.yanit);
    const QString etiket = crS(al(v, "etiket"));
    d.etiket = etiket.isEmpty() ? cozum.etiket : etiket;
    const QString ton = crS(al(v, "ton"));
    static const QStringList kTonlar{QStringLiteral("ok"), QStringLiteral("err"), QStringLiteral("warn"),
                                     QStringLiteral("info"), QStringLiteral("muted")};
    d.ton = kTonlar.contains(ton) ? ton : cozum.ton;
    return d;
}

FatIzinler FatIzinler::json(const Json &v) {
    FatIzinler i;
    i.goruntule = hak(v, {"goruntule", "view", "invoices.view"});
    i.duzenle = hak(v, {"duzenle", "update", "invoices.update"});
    i.sil = hak(v, {"sil", "delete", "invoices.delete"});
    i.kes = hak(v, {"kes", "create", "invoices.create"});
    i.iptal = hak(v, {"iptal", "cancel", "invoices.cancel"});
    i.onayla = hak(v, {"onayla", "approve", "invoices.approve"});
    i.sahip = crB(al(v, "sahip"));
    i.super = crB(al(v, "super"));
    return i;
}

// Looks only at the six optional rights. A right sent as false counts as present, while sahip and
// super alone leave the set empty, in which case ya returns the other set whole.
bool FatIzinler::bos() const {
    return !goruntule && !duzenle && !sil && !kes && !iptal && !onayla;
}

std::optional<FatSatirIptal> FatSatirIptal::oku(const Json &v) {
    if (!v.is_object())
        return std::nullopt;
    return FatSatirIptal{crB(al(v, "uygun")), crS(al(v, "neden")), fatIn(al(v, "kalan_gun"))};
}

FatSatirBelge FatSatirBelge::json(const Json &v) {
    return {crB(al(v, "var")), crB(al(v, "uzak")), crB(al(v, "xml")), crS(al(v, "anahtar"))};
}

FatSatirCari FatSatirCari::json(const Json &v) {
    return {crI(al(v, "id")), crS(al(v, "ad")), crI(al(v, "bagli_id")), FatAd::oku(al(v, "eslesen"))};
}

// An object without a status reads as PENDING, so even {} is a pending approval; only a non-object
// means there is none.
std::optional<FatSatirOnay> FatSatirOnay::oku(const Json &v) {
    if (!v.is_object())
        return std::nullopt;
    const Json bekliyor("PENDING");
    return FatSatirOnay{crIlk({&al(v, "durum"), &bekliyor}).toUpper(), crS(al(v, "akis")).toUpper(),
                        FatAd::oku(al(v, "atanan"))};
}

FatSatir FatSatir::json(const Json &v) {
    FatSatir s;
    s.id = crI(al(v, "id"));
    // Read before the rest because it picks the other party and decides whether the approval or
    // the cancellation block is read.
    s.yon = fatYon(crYoksa(v, "yon", "direction"));
    const bool giden = s.yon == u"giden";
    const Json &durumNesnesi = al(v, "durum");
    s.durumKodu = crIlk({&al(v, "status_code"), &al(durumNesnesi, "kod")});
    const QString yanit = crIlk({&al(durumNesnesi, "yanit"), &al(v, "response_status")});
    s.durum = FatDurumu::json(durumNesnesi, s.durumKodu, yanit, crS(al(v, "gib_status_code")));
    const std::optional<QString> neden = fatGecersizNeden(s.durumKodu, yanit);
    // The server's flag wins whenever the key exists; only without it is validity derived from the
    // status codes.
    s.gecersiz = v.is_object() && v.contains("gecersiz") ? crB(al(v, "gecersiz")) : neden.has_value();
    if (s.gecersiz) {
        const QString n = crS(al(v, "gecersiz_neden"));
        // Only "iptal" and "red" are accepted from the server. Anything else gives way to the
        // derived reason, then to "iptal", so an invalid row always has a reason and a valid one
        // has none.
        s.gecersizNeden = n == u"iptal" || n == u"red" ? n : neden.value_or(QStringLiteral("iptal"));
    }
    s.faturaNo = crIlk(v, {"invoice_number", "fatura_no"});
    s.tarih = crIlk(v, {"issue_date", "tarih"});
    s.gonderen = FatKisi::json(al(v, "gonderen"));
    s.alici = FatKisi::json(al(v, "alici"));
    // On an outgoing invoice the other party is the recipient, on an incoming one the sender.
    const FatKisi karsi = FatKisi::karsiTaraf(v, giden ? s.alici : s.gonderen);
    s.karsiTaraf = karsi.ad;
    s.karsiVkn = karsi.vkn;
    s.paraBirimi = paraKodu(crIlk(v, {"para_birimi", "currency_code"}));
    s.tip = crIlk(v, {"invoice_type", "tip"});
    s.senaryo = crIlk(v, {"scenario", "senaryo"});
    s.toplam = crD(crYoksa(v, "total_amount", "toplam"));
    const Json &odenecek = crYoksa(v, "payable_amount", "odenecek");
    s.odenecek = crD(odenecek.is_null() ? al(v, "total_amount") : odenecek);
    s.yeniBicim = durumNesnesi.is_object() || al(v, "belge").is_object();
    s.kaynak = crIlk(v, {"kaynak", "source"}).toUpper();
    s.uuid = crIlk(v, {"uuid", "invoice_uuid"});
    s.zarf = crIlk(v, {"zarf", "envelope_id"});
    s.olusturma = crIlk(v, {"olusturma", "created_at"});
    s.guncelleme = crIlk(v, {"guncelleme", "updated_at"});
    s.matrah = fatDn(crYoksa(v, "matrah", "tax_excluded_amount"));
    s.kdv = fatDn(crYoksa(v, "kdv", "tax_amount"));
    if (!giden)
        s.onay = FatSatirOnay::oku(al(v, "onay"));
    s.cari = FatSatirCari::json(al(v, "cari"));
    s.stokTipi = crS(al(v, "stok_tipi"));
    s.stokTipiAd = crS(al(v, "stok_tipi_ad"));
    if (s.stokTipiAd.isEmpty() && !s.stokTipi.isEmpty())
        s.stokTipiAd = fatStokTipAdi(s.stokTipi);
    s.notlar = crS(crYoksa(v, "notlar", "notes"));
    s.belge = FatSatirBelge::json(al(v, "belge"));
    s.otomatikPazaryeri = crS(al(al(v, "otomatik"), "pazaryeri"));
    if (giden)
        s.iptal = FatSatirIptal::oku(al(v, "iptal"));
    return s;
}

// Without a reason this also answers "İptal", so the text means something only while gecersiz is
// true.
QString FatSatir::gecersizEtiketi() const {
    return gecersizNeden == QStringLiteral("red") ? QStringLiteral("Reddedildi") : QStringLiteral("İptal");
}

bool FatSatir::manuel() const {
    // kaynak is compared as it stands because json has already upper-cased it; durumKodu keeps the
    // server's case and is raised here.
    return kaynak == u"MANUAL" || durumKodu.toUpper() == u"MANUEL";
}

FatParaToplami FatParaToplami::json(const Json &v) {
    return {crI(al(v, "adet")), crD(al(v, "toplam")), crD(al(v, "odenecek")), crD(al(v, "matrah")),
            crD(al(v, "kdv"))};
}

std::optional<FatToplamlar> FatToplamlar::oku(const Json &v) {
    if (!v.is_object())
        return std::nullopt;
    FatToplamlar t;
    for (const auto &[kod, deger] : fatParaBlogu(al(v, "para")))
        t.para.append({kod, FatParaToplami::json(deger)});
    t.gecersizAdet = crI(al(v, "gecersiz_adet"));
    return t;
}

FatSayfa FatSayfa::json(const Json &veri, int sayfaBoyutu) {
    FatSayfa p;
    // Items without a positive id are skipped, so satirlar may be shorter than the page the server
    // sent.
    for (const Json &o : crL(al(veri, "items")))
        if (crI(al(o, "id")) > 0)
            p.satirlar.append(FatSatir::json(o));
    const qint64 gelenBoyut = crI(al(veri, "sayfa_boyutu"));
    // The server's page size is preferred to the one asked for, and either way the divisor below
    // is at least 1.
    const qint64 boyut = gelenBoyut > 0 ? gelenBoyut : std::max(1, sayfaBoyutu);
    // Without a total, only the rows kept from this page are counted.
    p.toplam = veri.is_object() && veri.contains("toplam") ? crI(al(veri, "toplam")) : p.satirlar.size();
    // Rounded up without adding first: a total near the 64-bit limit would overflow.
    p.sayfaSayisi = p.toplam > 0 ? (p.toplam - 1) / boyut + 1 : 1;
    // A positive count from the server replaces the computed one, which for size 50 gives 2 pages
    // for 100 rows, 3 for 101 and 1 for none. sayfaSayisiVar records only that the key was
    // present, whatever its value.
    if (const qint64 s = crI(al(veri, "sayfa_sayisi")); s > 0)
        p.sayfaSayisi = s;
    p.sayfaSayisiVar = veri.is_object() && veri.contains("sayfa_sayisi");
    const Json &sayaclar = al(veri, "sayaclar");
    p.sayaclarVar = sayaclar.is_object();
    // A repeated name overwrites the value in its first position, so names stay unique and sayac
    // can stop at the first match.
    const auto koy = [&p](const QString &k, qint64 deger) {
        for (auto &[ad, d] : p.sayaclar)
            if (ad == k) {
                d = deger;
                return;
            }
        p.sayaclar.append({k, deger});
    };
    if (p.sayaclarVar)
        for (auto it = sayaclar.begin(); it != sayaclar.end(); ++it) {
            // Counters may come grouped one level deep. The group's name is dropped: {"durum":
            // {"a": 3}, "b": 2} becomes a = 3 and b = 2.
            if (it.value().is_object()) {
                for (auto ic = it.value().begin(); ic != it.value().end(); ++ic)
                    koy(QString::fromStdString(ic.key()), crI(ic.value()));
            } else {
                koy(QString::fromStdString(it.key()), crI(it.value()));
            }
        }
    p.sayfa = std::max<qint64>(1, crI(al(veri, "sayfa")));
    p.toplamlar = FatToplamlar::oku(al(veri, "toplamlar"));
    p.izinler = FatIzinler::json(al(veri, "izinler"));
    return p;
}

// An unknown name and a zero counter both give 0; sayaclarVar tells whether counters were sent at
// all.
qint64 FatSayfa::sayac(const QString &anahtar) const {
    for (const auto &[k, d] : sayaclar)
        if (k == anahtar)
            return d;
    return 0;
}

} // namespace tarvix
