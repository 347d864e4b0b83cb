/*
 * Turns the answer about a product's sales channels into typed records, and those into the texts,
 * colours and column counts a view shows. ukDurumOku fetches the answer, UkDurum::fromJson walks
 * the known channel codes, and UkKanal::oku applies the listing and sale rules that differ by
 * channel. ukOzet and ukDurumPili then work on the finished records without further requests.
 * Missing sections are tolerated as empty objects, whereas a malformed amount throws and the whole
 * read fails.
 */
#include "app/ekranlar/depo/kart/urun_kanal.h"

#include "app/kit/dpx_sayi.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QUrl>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

struct KanalAdi {
    const char *kod;
    const char *ad;
};

// The order here is the order of the result, apart from inactive channels moving to the end. A
// channel whose code is not listed is skipped by UkDurum::fromJson even if the answer contains it.
constexpr KanalAdi kKanallar[] = {
    {"ty", "Trendyol"},         {"hb", "Hepsiburada"},    {"n11", "n11"},         {"pttavm", "PTT AVM"},
    {"trendruum", "Trendruum"}, {"pazarama", "Pazarama"}, {"shopier", "Shopier"}, {"idefix", "idefix"}};

// Anything that is not an object becomes an empty one, so later lookups by key find nothing
// instead of failing on the wrong type.
Json m(const Json &v) {
    return v.is_object() ? v : Json::object();
}

// An amount: none for a missing value or the empty text, a number as it is; any other value read
// as its text, and a text that is no number fails the whole answer.
std::optional<double> dn(const Json &v) {
    if (v.is_null())
        return std::nullopt;
    if (v.is_number())
        return v.get<double>();
    const QString metin = azS(v);
    if (v.is_string() && metin.isEmpty())
        return std::nullopt;
    bool tamam = false;
    const double deger = metin.trimmed().toDouble(&tamam);
    if (!tamam || !std::isfinite(deger))
        throw std::runtime_error("urun-kanal: bir tutar sayı değil");
    return deger;
}

// Only true, the number 1 and the text "1" count as yes; the text "true" and the number 2 do not.
bool dogru(const Json &v) {
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number())
        return v.get<double>() == 1;
    return v.is_string() && v.get_ref<const std::string &>() == "1";
}

QString metin(const Json &v) {
    return azS(v).trimmed();
}

const Json &alan(const Json &nesne, const QString &ad) {
    return azAlan(nesne, ad.toStdString());
}

} // namespace

UkKar UkKar::fromJson(const Json &j) {
    const auto tutar = [&j](const char *ad) {
        return dn(azAlan(j, ad)).value_or(0);
    };
    UkKar k;
    k.satis = tutar("satis");
    k.maliyet = tutar("maliyet");
    k.komisyon = tutar("komisyon");
    k.kargo = tutar("kargo");
    k.hizmet = tutar("hizmet");
    k.kdvFarki = tutar("kdv_farki");
    k.stopaj = tutar("stopaj");
    k.netKar = tutar("net_kar");
    // Missing amounts become 0, but a missing margin stays empty so that it can be told from a
    // margin of exactly 0.
    k.karMarji = dn(azAlan(j, "kar_marji"));
    return k;
}

QString UkKanal::ad() const {
    for (const KanalAdi &k : kKanallar)
        if (kanalKodu == QLatin1String(k.kod))
            return QString::fromUtf8(k.ad);
    return kanalKodu;
}

UkKanal UkKanal::oku(const QString &kod, const Json &d, const Json &kar, bool aktif) {
    UkKanal k;
    k.kanalKodu = kod;
    k.aktif = aktif;
    const auto dolu = [&d](const char *ad) {
        return !metin(azAlan(d, ad)).isEmpty();
    };
    if (kod == u"ty") {
        k.listede = dogru(azAlan(d, "ty_approved")) || dolu("ty_link");
        // The sale flag stands on its own here; in the other two branches a channel must be listed
        // before it can be on sale.
        k.satista = dogru(azAlan(d, "ty_on_sale"));
        k.reddedildi = dogru(azAlan(d, "ty_rejected"));
    } else if (kod == u"hb") {
        k.listede = dogru(azAlan(d, "hb_erp")) || dolu("hb_erp_sku") || dolu("hb_link");
        const Json &hbDurumu = azAlan(d, "hb_durumu");
        // A missing state counts as on sale once the product is listed: with only hb_link filled,
        // both flags become true. A state that is present must be a yes value or the text "aktif".
        k.satista = k.listede && (hbDurumu.is_null() || dogru(hbDurumu) || metin(hbDurumu) == u"aktif");
    } else {
        // The keys are built from the channel code, for example "n11_esleme" and "n11_id"; either
        // one filled means listed.
        k.listede = !metin(alan(d, kod + QStringLiteral("_esleme"))).isEmpty() ||
                    !metin(alan(d, kod + QStringLiteral("_id"))).isEmpty();
        k.satista = k.listede && dogru(azAlan(d, "satista"));
    }
    // The price from the profit section comes first, and the status fields are tried only when it
    // is missing, the first one above 0 winning. A price of 0 in the profit section counts as
    // present, so the fields are not tried and no price is taken over.
    std::optional<double> fiyat = dn(azAlan(kar, "fiyat"));
    if (!fiyat)
        for (const char *ad : {"ty_sale_price", "ty_fiyat", "hb_fiyat", "n11_fiyat", "mp_fiyat"}) {
            const std::optional<double> aday = dn(azAlan(d, ad));
            if (aday && *aday > 0) {
                fiyat = aday;
                break;
            }
        }
    if (fiyat && *fiyat > 0)
        k.fiyat = fiyat;
    k.stok = dn(azAlan(d, "mp_stok"));
    // Only a missing mp_stok leads to n11_stok; a stock of 0 is a real value and is kept.
    if (!k.stok)
        k.stok = dn(azAlan(d, "n11_stok"));
    for (const char *ad : {"ty_link", "hb_link", "link"}) {
        k.link = metin(azAlan(d, ad));
        if (!k.link.isEmpty())
            break;
    }
    // Without a result object kar stays empty, and karli() leaves the channel out of the profit
    // figures.
    if (const Json &sonuc = azAlan(kar, "sonuc"); sonuc.is_object())
        k.kar = UkKar::fromJson(sonuc);
    // Settings are reported as missing only when the answer has a param object that does not
    // confirm them; no object means no statement.
    if (const Json &param = azAlan(kar, "param"); param.is_object())
        k.ayarEksik = !dogru(azAlan(param, "ayar_var"));
    return k;
}

QList<UkKanal> UkDurum::karli() const {
    QList<UkKanal> liste;
    for (const UkKanal &k : kanallar)
        if (k.listede && k.kar)
            liste.append(k);
    return liste;
}

UkDurum UkDurum::fromJson(const Json &data) {
    UkDurum u;
    const Json durum = m(azAlan(data, "durum"));
    const Json aktif = m(azAlan(data, "aktif"));
    const Json kar = m(azAlan(data, "kar"));
    const Json kanallar = m(azAlan(kar, "kanallar"));
    for (const KanalAdi &k : kKanallar) {
        const bool durumVar = durum.contains(k.kod);
        const bool karVar = kanallar.contains(k.kod);
        // A channel appears if either the status or the profit section knows it; the half that is
        // missing is read as an empty object.
        if (!durumVar && !karVar)
            continue;
        const Json &entegrasyon = azAlan(aktif, k.kod);
        // A channel without an entry under "aktif" counts as switched on; only an entry that is
        // not a yes value closes it.
        const bool acik = !aktif.contains(k.kod) || dogru(entegrasyon);
        u.kanallar.append(UkKanal::oku(QString::fromLatin1(k.kod), m(azAlan(durum, k.kod)),
                                       m(azAlan(kanallar, k.kod)), acik));
    }
    // The stable sort moves active channels to the front and keeps the table's order within both
    // groups.
    std::stable_sort(u.kanallar.begin(), u.kanallar.end(),
                     [](const UkKanal &a, const UkKanal &b) { return a.aktif && !b.aktif; });
    u.karIzin = dogru(azAlan(data, "kar_izin"));
    u.maliyet = dn(azAlan(kar, "maliyet"));
    u.paraBirimi = metin(azAlan(kar, "para_birimi"));
    if (u.paraBirimi.isEmpty())
        u.paraBirimi = QStringLiteral("TRY");
    u.kur = dn(azAlan(kar, "kur"));
    return u;
}

QString ukTl(double tutar) {
    // The program's one money form, the symbol after the amount: "1.234,50 ₺".
    return (tutar < 0 ? QStringLiteral("-") : QString()) + sayiTr(std::abs(tutar), 2) + QStringLiteral(" ₺");
}

// The rate is already a percentage and is rounded to two decimals first: 36.987 becomes 3698.7,
// then 3699, then 36.99.
QString ukYuzde(double oran) {
    // Its decimals kept, as every percentage of the program: "%36,99", never a rounded "%37".
    return u'%' + dpxSay(std::round(oran * 100) / 100);
}

QString ukStok(double stok) {
    // The program's one quantity form: "1.612,5".
    return dpxSay(stok);
}

QString ukBaslik(const QString &metin) {
    return metin.toUpper();
}

UkOzet ukOzet(const UkDurum &d) {
    UkOzet o;
    if (!d.maliyet) {
        o.maliyet = QStringLiteral("Girilmemiş");
    } else {
        o.maliyet = ukTl(*d.maliyet);
        // The currency and rate are added only for a foreign currency with a known rate; fromJson
        // fills in "TRY" when none is given, so this stays off by default.
        if (d.paraBirimi != u"TRY" && d.kur)
            o.maliyet +=
                QStringLiteral("  (") + d.paraBirimi + QStringLiteral(" · kur ") + sayiTr(*d.kur, 4) + u')';
    }
    std::optional<double> enAz, enCok;
    for (const UkKanal &k : d.kanallar) {
        if (!k.listede || !k.fiyat)
            continue;
        // The first price sets both ends of the range. Prices of 90 and 120 give a range, while a
        // single price or equal ones give just one amount.
        enAz = enAz ? std::min(*enAz, *k.fiyat) : *k.fiyat;
        enCok = enCok ? std::max(*enCok, *k.fiyat) : *k.fiyat;
    }
    if (!enAz)
        o.fiyatAraligi = QStringLiteral("—");
    else if (*enAz != *enCok)
        o.fiyatAraligi = ukTl(*enAz) + QStringLiteral(" – ") + ukTl(*enCok);
    else
        o.fiyatAraligi = ukTl(*enAz);
    // enIyi points into this list, so the list must stay alive and unchanged until the texts are
    // built.
    const QList<UkKanal> karli = d.karli();
    const UkKanal *enIyi = nullptr;
    int zarar = 0;
    for (const UkKanal &k : karli) {
        // The strict comparison lets the earlier channel win a tie. If every channel loses money,
        // the one with the smallest loss is still named.
        if (!enIyi || k.kar->netKar > enIyi->kar->netKar)
            enIyi = &k;
        zarar += k.kar->netKar < 0 ? 1 : 0;
    }
    o.enKarli = enIyi ? enIyi->ad() + QStringLiteral(" · ") + ukTl(enIyi->kar->netKar) : QStringLiteral("—");
    o.zararVar = zarar > 0;
    o.zararEden = zarar > 0 ? QString::number(zarar) + QStringLiteral(" kanal") : QStringLiteral("Yok");
    // The missing permission is checked before the missing cost, so a user who may not see profits
    // is not asked to enter a cost for them.
    if (!d.karIzin)
        o.not_ = QStringLiteral("Kâr bilgisi \"Pazaryeri finans\" yetkisi olanlara gösterilir.");
    else if (!d.maliyet)
        o.not_ = QStringLiteral("Kâr hesabı için Düzenle sekmesinden birim maliyet girin.");
    return o;
}

// The first match wins, so the order is the ranking: a closed integration hides a rejection, and a
// rejection hides the sale state.
UkDurumPili ukDurumPili(const UkKanal &k) {
    if (!k.aktif)
        return {QStringLiteral("Entegrasyon kapalı"), P::gri500};
    if (k.reddedildi)
        return {QStringLiteral("Reddedildi"), P::kirmizi600};
    if (k.satista)
        return {QStringLiteral("Satışta"), P::yesil700};
    if (k.listede)
        return {QStringLiteral("Listede · satış kapalı"), P::amber600};
    return {QStringLiteral("Listelenmemiş"), P::gri500};
}

int ukSutunSayisi(int genislik) {
    return genislik >= 1100 ? 3 : genislik >= 720 ? 2 : 1;
}

bool ukBaglantiAcilir(const QString &link) {
    // Strict parsing refuses malformed text instead of repairing it. The link must also be http or
    // https, name a host and carry no user name or password; one without a scheme is refused.
    const QUrl adres(link.trimmed(), QUrl::StrictMode);
    const QString sema = adres.scheme().toLower();
    return adres.isValid() && (sema == u"http" || sema == u"https") && !adres.host().isEmpty() &&
           adres.userInfo().isEmpty();
}

QCoro::Task<UkDurum> ukDurumOku(HttpClient &client, qint64 kartId) {
    // Not a warehouse endpoint: the shared client's texts over the module transport.
    AzIstemci az(client);
    AzSorgu sorgu{{QStringLiteral("stok_kart_id"), QString::number(kartId)}};
    const Json veri = co_await az.get(QStringLiteral("/urun-kanal/durum"), std::move(sorgu));
    co_return UkDurum::fromJson(veri);
}

} // namespace tarvix
