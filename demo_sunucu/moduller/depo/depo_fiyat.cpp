// Price agreements: brands with discount groups, each card's list price and rule, previews that
// are signed with a keyed hash of the change and the data version, applies and undos recorded as
// operations. The data is made from the warehouse's cards with the module's fixed seed.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/depo/depo_durumu.h"

#include <QDateTime>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace tarvix::demo::depo {

namespace {

constexpr int kSayfaBoyu = 30;
// Both limits are compared with "greater than": 500 affected cards or a change of exactly 20 %
// need no second approval, 501 cards or 20.01 % do.
constexpr int kIkinciOnayAdedi = 500;
constexpr double kIkinciOnayDegisimi = 20;

// Lira per unit of the currency. Any other text, "TRY" and an empty one included, gives 1 and
// leaves the price as it is.
double kurOf(const QString &pb) {
    if (pb == u"USD")
        return 34.5679;
    if (pb == u"EUR")
        return 37.2104;
    return 1;
}

double yuvarla2(double x) {
    return std::round(x * 100) / 100;
}

// Writes an absent value as JSON null; together with secimli it keeps "not entered" apart from a
// rate of 0.
Json sec(std::optional<double> d) {
    return d ? Json(*d) : Json();
}

// Only null means absent. A text that cannot be read as a number becomes 0 through dSayi and so
// counts as an entered rate.
std::optional<double> secimli(const Json &v) {
    if (v.is_null())
        return std::nullopt;
    return dSayi(v);
}

// The purchase rate of a chain: 40+10 is 1 − 0.6 × 0.9 = 46 %.
std::optional<double> zincirOrani(const QString &zincir) {
    if (zincir.isEmpty())
        return std::nullopt;
    double kalan = 1;
    // Each step applies to what the earlier ones left. A part that is not a number reads as 0 and
    // leaves the remainder unchanged.
    for (const QString &p : zincir.split(u'+'))
        kalan *= 1 - p.toDouble() / 100;
    // The two factors turn the fraction into a percentage with four decimals: 0.46 becomes 460000,
    // then 46.
    return std::round((1 - kalan) * 1000000) / 10000;
}

// The data of the price agreements; copied whole to compute a preview.
struct FiyatVerisi {
    // Both lists keep their order for display; the cards are in a map, so loops over them run by
    // rising card id.
    Json markalar = Json::array();  // {marka_id, ad}
    Json gruplar = Json::array();   // {id, marka_id, grup_no, ad, kod, alis_zincir, alis, satis, tedarikci,
                                    // notlar, varsayilan}
    std::map<qint64, Json> kartlar; // card id → {id, marka_id, ad, kod, durum, pb, liste, kdv_orani, kural,
                                    // grup_id, grup_onayli, alis_ozel, satis_ozel, indirimli}
    qint64 sonGrupId = 0;

    // The pointer leads into gruplar and is void after a group is added or erased.
    Json *grup(qint64 id) {
        for (Json &g : gruplar)
            if (dTam(g["id"]) == id)
                return &g;
        return nullptr;
    }
    const Json *grup(qint64 id) const { return const_cast<FiyatVerisi *>(this)->grup(id); }
    // Null when the brand has no default group, so callers have to test it. The const operator[]
    // used here and below does not add missing keys: a stored group or card must carry each field
    // that is read this way.
    const Json *varsayilan(qint64 markaId) const {
        for (const Json &g : gruplar)
            if (dTam(g["marka_id"]) == markaId && g.value("varsayilan", false))
                return &g;
        return nullptr;
    }
    QString markaAdi(qint64 id) const {
        for (const Json &m : markalar)
            if (dTam(m["marka_id"]) == id)
                return dMetin(m["ad"]);
        return {};
    }
    // The group whose rates a card follows: its own when it is of the card's brand, else the
    // brand's default.
    const Json *etkinGrup(const Json &k) const {
        // A card of brand 2 kept in a group of brand 1 follows brand 2's default here; so does a
        // card whose group id finds nothing.
        const Json *g = k["grup_id"].is_null() ? nullptr : grup(dTam(k["grup_id"]));
        if (g && dTam((*g)["marka_id"]) == dTam(k["marka_id"]))
            return g;
        return varsayilan(dTam(k["marka_id"]));
    }
    // A chain outranks the single rate: with "40+10" and an "alis" of 30 the group buys at 46 %.
    // Without a chain, a null "alis" means that no purchase rate is known.
    static std::optional<double> grupAlis(const Json &g) {
        const QString zincir = dMetin(g["alis_zincir"]);
        return zincir.isEmpty() ? secimli(g["alis"]) : zincirOrani(zincir);
    }
    // kaynak names the level the rate came from: "kart", "grup" or "marka"; it stays empty when no
    // level has one.
    struct Oran {
        std::optional<double> oran;
        QString kaynak;
    };
    // The first level that has a rate wins: the card, then the group it follows, then the brand's
    // default. Only null falls through, so a card's own rate of 0 does switch the group's discount
    // off.
    Oran satis(const Json &k) const {
        if (!k["satis_ozel"].is_null())
            return {dSayi(k["satis_ozel"]), QStringLiteral("kart")};
        const Json *g = etkinGrup(k);
        if (g && !(*g)["satis"].is_null())
            return {dSayi((*g)["satis"]),
                    (*g).value("varsayilan", false) ? QStringLiteral("marka") : QStringLiteral("grup")};
        // Reached when the group followed has no selling rate. If that group is the default
        // itself, the same null is found again and no rate results.
        const Json *v = varsayilan(dTam(k["marka_id"]));
        if (v && !(*v)["satis"].is_null())
            return {dSayi((*v)["satis"]), QStringLiteral("marka")};
        return {};
    }
    // Unlike satis, this does not go on to the brand's default when another group lacks a purchase
    // rate: the expected cost then stays unknown instead of being borrowed.
    Oran alis(const Json &k) const {
        if (!k["alis_ozel"].is_null())
            return {dSayi(k["alis_ozel"]), QStringLiteral("kart")};
        const Json *g = etkinGrup(k);
        if (g)
            if (const auto a = grupAlis(*g))
                return {a,
                        (*g).value("varsayilan", false) ? QStringLiteral("marka") : QStringLiteral("grup")};
        return {};
    }
    // liste, net and beklenen are in the card's currency, site in lira, marj in percent of net.
    struct Fiyat {
        double liste = 0;
        std::optional<double> net, beklenen, site, marj;
    };
    // For a list price of 100 USD under the rule, with 10 % selling discount and the chain 40+10:
    // net 90, expected purchase 54, site 90 × 34.5679 = 3111.11, margin (90 − 54) / 90 = 40 %.
    Fiyat fiyat(const Json &k) const {
        Fiyat f;
        f.liste = dSayi(k["liste"]);
        // Without a list price the derived figures stay absent, which fark and the pages treat
        // differently from a price of 0.
        if (f.liste <= 0)
            return f;
        if (k.value("kural", false)) {
            const Oran s = satis(k);
            // A card under the rule for which no level has a rate sells at its list price.
            f.net = yuvarla2(f.liste * (1 - s.oran.value_or(0) / 100));
        } else {
            // Outside the rule the group's selling rate is ignored; the card's own discounted
            // price counts, or else the list price.
            f.net = k["indirimli"].is_null() ? f.liste : dSayi(k["indirimli"]);
        }
        if (const Oran a = alis(k); a.oran)
            f.beklenen = yuvarla2(f.liste * (1 - *a.oran / 100));
        f.site = yuvarla2(*f.net * kurOf(dMetin(k["pb"])));
        // A discount of 100 % makes net 0, which must not become the divisor. The margin is
        // negative when the net price lies below the expected purchase price.
        if (f.beklenen && *f.net > 0)
            f.marj = std::round((*f.net - *f.beklenen) / *f.net * 10000) / 100;
        return f;
    }
};

// surum here is separate from DepoDurumu::surum: it grows with each recorded operation only, and
// the signatures depend on it.
struct FiyatDurumu {
    FiyatVerisi veri;
    Json islemler = Json::array(); // newest first; "_geri" holds what an undo restores
    qint64 sonIslemId = 0;
    qint64 surum = 1;
    QByteArray anahtar;
    QSet<QString> kullanilanImzalar;

    // The hash covers the exact text and the current surum. An operation recorded in between voids
    // every open preview, and the same JSON with other spacing gives another signature.
    QString imza(const QString &metin) const {
        const QByteArray veri = metin.toUtf8() + '|' + QByteArray::number(surum);
        return QString::fromLatin1(
            QMessageAuthenticationCode::hash(veri, anahtar, QCryptographicHash::Sha256).toHex());
    }
    // The pointer leads into islemler; islemKaydi inserts at the front, after which it no longer
    // denotes the same operation.
    Json *islem(qint64 id) {
        for (Json &i : islemler)
            if (dTam(i["id"]) == id)
                return &i;
        return nullptr;
    }
};

// Stricter than depoYazabilir: neither a super administrator's flag nor "depo.edit" is enough
// here.
bool sahipMi(const DemoIstek &istek) {
    if (!istek.kullanici.is_object())
        return false;
    const Json erisim = istek.kullanici.value("access", Json::object());
    return erisim.is_object() && erisim.value("is_owner", false) == true;
}

// Asked for an undo as well, with the type of the original operation, so taking such a change back
// needs the owner too.
bool sahipGerekir(const QString &tur) {
    return tur == u"grup_oran" || tur == u"liste_yuzde";
}

// A change applied to the data: the records it changed, each {tip, id, once, sonra}, or an error
// text.
struct Uygulama {
    // "once" is null for a record the change created and "sonra" is null for one it removed;
    // kayitKoy and geriAlma rely on this.
    Json kayitlar = Json::array();
    // Empty means that the change was carried out; callers test this before they use the rest.
    QString hata;
    QString ozet;
};

// Changes v in place: onizle hands in a copy, the apply route the live data. Each error is found
// before the first write to v, so a refused change leaves nothing half done.
Uygulama uygula(FiyatVerisi &v, const Json &d) {
    Uygulama u;
    const QString tur = dMetin(d.value("tur", Json()));
    // The copy has to be taken before degistir runs, because g points at the live group.
    const auto grupKaydi = [&](Json *g, const std::function<void(Json &)> &degistir) {
        Json once = *g;
        degistir(*g);
        u.kayitlar.push_back({{"tip", "grup"}, {"id", (*g)["id"]}, {"once", once}, {"sonra", *g}});
    };
    if (tur == u"grup_olustur") {
        const qint64 markaId = dTam(d.value("marka_id", Json()));
        const QString marka = v.markaAdi(markaId);
        const QString ad = dMetin(d.value("ad", Json())).trimmed();
        if (marka.isEmpty() || ad.isEmpty()) {
            u.hata =
                marka.isEmpty() ? QStringLiteral("Marka bulunamadı.") : QStringLiteral("Grup adı zorunlu.");
            return u;
        }
        int sira = 1;
        for (const Json &g : v.gruplar)
            if (dTam(g["marka_id"]) == markaId)
                ++sira;
        const QString onek = marka.left(3).toUpper();
        // The id comes from the counter, not from the list's size, so the id of a removed group is
        // not given out again. The group becomes the brand's default only if the brand has none at
        // this moment, before the push below.
        Json g{{"id", ++v.sonGrupId},
               {"marka_id", markaId},
               {"grup_no", std8(onek + u'-' + QString::number(sira))},
               {"ad", std8(ad)},
               {"kod", d.value("kod", Json(""))},
               {"alis_zincir", d.value("alis_zincir", Json()).is_null() ? Json("") : d["alis_zincir"]},
               {"alis", d.value("alis", Json())},
               {"satis", d.value("satis", Json())},
               {"tedarikci", d.value("tedarikci", Json(""))},
               {"notlar", d.value("notlar", Json(""))},
               {"varsayilan", v.varsayilan(markaId) == nullptr}};
        v.gruplar.push_back(g);
        // The null "once" makes an undo remove the group again.
        u.kayitlar.push_back({{"tip", "grup"}, {"id", g["id"]}, {"once", nullptr}, {"sonra", g}});
        u.ozet = QStringLiteral("Yeni grup %1 · %2").arg(dMetin(g["grup_no"]), ad);
        return u;
    }
    if (tur == u"kart_kural") {
        const auto it = v.kartlar.find(dTam(d.value("kart_id", Json())));
        if (it == v.kartlar.end()) {
            u.hata = QStringLiteral("Ürün bulunamadı.");
            return u;
        }
        Json &k = it->second;
        const Json once = k;
        k["pb"] = d.value("pb", Json(""));
        // An empty or absent currency takes the card out of pricing: with a list price of 0 fiyat
        // derives nothing. The group and the card's own rates are kept.
        if (dMetin(k["pb"]).isEmpty()) {
            k["liste"] = 0;
            k["indirimli"] = nullptr;
            k["kural"] = false;
        } else {
            // The list price and the rule are set on each such change, an absent one as 0 or
            // false; the fields below change only when they are sent, and a null sent for a
            // special rate clears it.
            k["liste"] = dSayi(d.value("liste", Json()));
            k["kural"] = d.value("fiyat_kurali", false) == true;
            if (d.contains("grup_id")) {
                k["grup_id"] = d["grup_id"];
                // Naming the group by hand counts as approving it, which takes the card out of the
                // "onaysiz" count in sayfa.
                k["grup_onayli"] = true;
            }
            if (d.contains("satis_ozel"))
                k["satis_ozel"] = d["satis_ozel"];
            if (d.contains("indirimli"))
                k["indirimli"] = d["indirimli"];
            if (d.contains("alis_ozel"))
                k["alis_ozel"] = d["alis_ozel"];
        }
        u.kayitlar.push_back({{"tip", "kart"}, {"id", k["id"]}, {"once", once}, {"sonra", k}});
        u.ozet = QStringLiteral("%1 fiyatı").arg(dMetin(k["ad"]));
        return u;
    }
    if (tur == u"liste_yuzde") {
        const double yuzde = dSayi(d.value("yuzde", Json()));
        // The presence of "grup_id" decides the scope: one group if it is there, otherwise the
        // whole brand.
        const bool grupla = d.contains("grup_id");
        const qint64 id = dTam(d.value(grupla ? "grup_id" : "marka_id", Json()));
        const Json *g = grupla ? v.grup(id) : nullptr;
        if (yuzde == 0 || (grupla ? !g : v.markaAdi(id).isEmpty())) {
            u.hata =
                yuzde == 0 ? QStringLiteral("Yüzde sıfır olamaz.") : QStringLiteral("Kapsam bulunamadı.");
            return u;
        }
        const qint64 markaId = grupla ? dTam((*g)["marka_id"]) : id;
        for (auto &[kartId, k] : v.kartlar) {
            // In a group's scope the brand is that of the group, so cards of another brand kept in
            // it are left out.
            if (dTam(k["marka_id"]) != markaId || dSayi(k["liste"]) <= 0)
                continue;
            // Only cards that name the group are raised. A card without a group is skipped even
            // when the group is the default whose rates it follows.
            if (grupla && (k["grup_id"].is_null() || dTam(k["grup_id"]) != id))
                continue;
            const Json once = k;
            // Rounding and the changed base mean that the opposite percentage does not lead back:
            // 200 raised by 5 % is 210, and 210 lowered by 5 % is 199.5. An undo therefore
            // restores the stored record instead of calculating.
            k["liste"] = yuvarla2(dSayi(k["liste"]) * (1 + yuzde / 100));
            u.kayitlar.push_back({{"tip", "kart"}, {"id", kartId}, {"once", once}, {"sonra", k}});
        }
        const QString kapsam = grupla ? dMetin((*g)["grup_no"]) + QStringLiteral(" · ") + dMetin((*g)["ad"])
                                      : v.markaAdi(markaId) + QStringLiteral(" (tüm ürünler)");
        // The sign is put in separately, hence the absolute value: 5 ends in "+%5", −2.5 in
        // "-%2,5".
        u.ozet = QStringLiteral("%1: liste fiyatları %2%%3")
                     .arg(kapsam, yuzde > 0 ? QStringLiteral("+") : QStringLiteral("-"))
                     .arg(QString::number(std::abs(yuzde)).replace(u'.', u','));
        return u;
    }
    // The remaining types all act on an existing group, so it is looked up once for them.
    Json *g = v.grup(dTam(d.value("grup_id", Json())));
    if (!g) {
        // An unknown type is reported here when no group is found and in the last branch when one
        // is.
        u.hata = tur == u"grup_oran" || tur == u"grup_bilgi" || tur == u"grup_sil"
                     ? QStringLiteral("Grup bulunamadı.")
                     : QStringLiteral("Bilinmeyen değişiklik türü.");
        return u;
    }
    // Built before the change, so a renamed group appears in the summary under its earlier name,
    // and a removed one can still be named after g is void.
    const QString ad = dMetin((*g)["grup_no"]) + QStringLiteral(" · ") + dMetin((*g)["ad"]);
    if (tur == u"grup_oran") {
        // Only the fields sent are touched. A null chain is stored as an empty text, after which
        // grupAlis uses the single rate again.
        grupKaydi(g, [&](Json &x) {
            if (d.contains("alis_zincir"))
                x["alis_zincir"] = d["alis_zincir"].is_null() ? Json("") : d["alis_zincir"];
            if (d.contains("alis"))
                x["alis"] = d["alis"];
            if (d.contains("satis"))
                x["satis"] = d["satis"];
        });
        u.ozet = ad + QStringLiteral(": oranlar değişti");
    } else if (tur == u"grup_bilgi") {
        grupKaydi(g, [&](Json &x) {
            for (const char *a : {"ad", "kod", "tedarikci", "notlar"})
                if (d.contains(a))
                    x[a] = d[a];
        });
        u.ozet = ad + QStringLiteral(": bilgiler değişti");
    } else if (tur == u"grup_sil") {
        // etkinGrup and satis fall back on the default group, so cards of the brand would lose
        // their rates with it.
        if ((*g).value("varsayilan", false)) {
            u.hata = QStringLiteral("Markanın varsayılan grubu kaldırılamaz.");
            return u;
        }
        // Looks through the cards of all brands, since a card may sit in a foreign brand's group;
        // removing the group would leave its grup_id pointing at nothing.
        for (const auto &[id, k] : v.kartlar)
            if (!k["grup_id"].is_null() && dTam(k["grup_id"]) == dTam((*g)["id"])) {
                u.hata = QStringLiteral("Ürünü olan grup kaldırılamaz.");
                return u;
            }
        // The record copies the group before the erase. The erase moves the elements g points
        // into, which is why its condition compares with d instead of g.
        u.kayitlar.push_back({{"tip", "grup"}, {"id", (*g)["id"]}, {"once", *g}, {"sonra", nullptr}});
        v.gruplar.erase(std::remove_if(v.gruplar.begin(), v.gruplar.end(),
                                       [&](const Json &x) { return dTam(x["id"]) == dTam(d["grup_id"]); }),
                        v.gruplar.end());
        u.ozet = ad + QStringLiteral(" kaldırıldı");
    } else {
        u.hata = QStringLiteral("Bilinmeyen değişiklik türü.");
    }
    return u;
}

// Sets a record back to a state (null: removes it).
void kayitKoy(FiyatVerisi &v, const Json &r, const Json &deger) {
    const qint64 id = dTam(r["id"]);
    // Operations change cards but do not create or remove them, so a null state for a card is
    // ignored.
    if (r["tip"] == "kart") {
        if (deger.is_object())
            v.kartlar[id] = deger;
        return;
    }
    Json *g = v.grup(id);
    if (deger.is_null()) {
        if (g)
            v.gruplar.erase(std::remove_if(v.gruplar.begin(), v.gruplar.end(),
                                           [&](const Json &x) { return dTam(x["id"]) == id; }),
                            v.gruplar.end());
    } else if (g) {
        *g = deger;
    } else {
        // A removed group comes back at the end of the list, not at its former place.
        v.gruplar.push_back(deger);
    }
}

// Null stands for a record that is not there, so a removed group compares equal to its null
// "sonra" in geriAlma.
Json kayitSimdi(const FiyatVerisi &v, const Json &r) {
    const qint64 id = dTam(r["id"]);
    if (r["tip"] == "kart") {
        const auto it = v.kartlar.find(id);
        return it == v.kartlar.end() ? Json() : it->second;
    }
    const Json *g = v.grup(id);
    return g ? *g : Json();
}

// What moving from one data state to another does to the prices, as a preview's counts.
Json fark(const FiyatVerisi &once, const FiyatVerisi &sonra) {
    struct Satir {
        double degisim;
        Json json;
    };
    std::vector<Satir> satirlar;
    qint64 etkilenen = 0, site = 0, artan = 0, azalan = 0, zarar = 0, pasif = 0, elle = 0, alisYok = 0;
    double toplamDegisim = 0, enBuyuk = 0;
    for (const auto &[id, k] : sonra.kartlar) {
        // Only cards present in both states can be compared.
        const auto it = once.kartlar.find(id);
        if (it == once.kartlar.end())
            continue;
        const FiyatVerisi::Fiyat a = once.fiyat(it->second);
        const FiyatVerisi::Fiyat b = sonra.fiyat(k);
        // Compares the rounded figures a user sees: moving a card to a group with the same rates
        // does not count as affected. An absent price and a price of 0 are different.
        if (a.liste == b.liste && a.net == b.net && a.beklenen == b.beklenen && a.site == b.site)
            continue;
        ++etkilenen;
        if (a.site != b.site)
            ++site;
        // An absent price counts as 0 here, so a card priced for the first time is rising, while
        // its percentage below stays 0 for want of a base.
        const double netA = a.net.value_or(0), netB = b.net.value_or(0);
        if (netB > netA)
            ++artan;
        else if (netB < netA)
            ++azalan;
        // Looks at the later state alone: a card that already sold at a loss is counted too, if
        // the change affects it. Net equal to the expected purchase price is no loss.
        const bool zararda = b.beklenen && b.net && *b.net < *b.beklenen;
        if (zararda)
            ++zarar;
        if (dTam(k["durum"]) == 0)
            ++pasif;
        if (!k.value("kural", false))
            ++elle;
        if (!b.beklenen)
            ++alisYok;
        // Percent with two decimals: from 90 to 94.5 is 0.05, then 500, then 5.
        const double degisim = netA > 0 ? std::round((netB - netA) / netA * 10000) / 100 : 0;
        // Summed with its sign, so rises and falls cancel out in the average; the largest change
        // below uses the absolute value.
        toplamDegisim += degisim;
        enBuyuk = std::max(enBuyuk, std::abs(degisim));
        satirlar.push_back({degisim,
                            {{"durum", k["durum"]},
                             {"kod", k["kod"]},
                             {"ad", k["ad"]},
                             {"pb", k["pb"]},
                             {"liste_once", a.liste},
                             {"liste_sonra", b.liste},
                             {"net_once", sec(a.net)},
                             {"net_sonra", sec(b.net)},
                             {"site_once", sec(a.site)},
                             {"site_sonra", sec(b.site)},
                             {"degisim", degisim},
                             {"marj_once", sec(a.marj)},
                             {"marj_sonra", sec(b.marj)},
                             {"zarar", zararda}}});
    }
    // The biggest changes come first in either direction; the stable sort leaves equal ones by
    // card id, so the same preview shows the same examples.
    std::stable_sort(satirlar.begin(), satirlar.end(), [](const Satir &x, const Satir &y) {
        return std::abs(x.degisim) > std::abs(y.degisim);
    });
    Json ornek = Json::array();
    for (size_t i = 0; i < satirlar.size() && i < 8; ++i)
        ornek.push_back(satirlar[i].json);
    // With no affected card the average is given as 0 instead of dividing by zero.
    return {{"etkilenen", etkilenen},
            {"site_degisecek", site},
            {"artan", artan},
            {"azalan", azalan},
            {"zarar_sayisi", zarar},
            {"pasif_sayisi", pasif},
            {"elle_fiyatli", elle},
            {"alis_yok", alisYok},
            {"ort_degisim", etkilenen ? std::round(toplamDegisim / double(etkilenen) * 100) / 100 : 0.0},
            {"max_degisim", enBuyuk},
            {"ornek", ornek}};
}

// When hata is set, json stays null and must not be read.
struct Onizleme {
    Json json;
    QString hata;
    Uygulama uygulama;
};

Onizleme onizle(const FiyatDurumu &s, const Json &d, const QString &metin) {
    // Everything is tried on a copy, the id counter included, so a preview uses up no group id.
    FiyatVerisi kopya = s.veri;
    Onizleme o;
    o.uygulama = uygula(kopya, d);
    if (!o.uygulama.hata.isEmpty()) {
        o.hata = o.uygulama.hata;
        return o;
    }
    Json j = fark(s.veri, kopya);
    const QString tur = dMetin(d.value("tur", Json()));
    // Counts the cards that name the group but belong to another brand, in the data before the
    // change. A removal is left out because it succeeds only for a group without cards.
    qint64 uyumsuz = 0;
    if (d.contains("grup_id") && tur != u"grup_sil")
        for (const auto &[id, k] : s.veri.kartlar)
            if (!k["grup_id"].is_null() && dTam(k["grup_id"]) == dTam(d["grup_id"])) {
                const Json *g = s.veri.grup(dTam(d["grup_id"]));
                if (g && dTam((*g)["marka_id"]) != dTam(k["marka_id"]))
                    ++uyumsuz;
            }
    // One reason is enough to ask for the second approval; a single affected card selling at a
    // loss already is.
    Json nedenler = Json::array();
    if (j["etkilenen"].get<qint64>() > kIkinciOnayAdedi)
        nedenler.push_back("adet");
    if (j["max_degisim"].get<double>() > kIkinciOnayDegisimi)
        nedenler.push_back("max_degisim");
    if (j["zarar_sayisi"].get<qint64>() > 0)
        nedenler.push_back("zarar");
    // Signed over the text as it was sent, not over the parsed change, so the client has to send
    // back exactly the same text to apply it.
    Json sonuc{{"ozet", std8(o.uygulama.ozet)}, {"imza", std8(s.imza(metin))}};
    for (auto it = j.begin(); it != j.end(); ++it)
        sonuc[it.key()] = it.value();
    sonuc["marka_uyumsuz"] = uyumsuz;
    sonuc["kur_freni"] = false;
    sonuc["ikinci_onay"] = !nedenler.empty();
    sonuc["ikinci_onay_neden"] = nedenler;
    sonuc["sahip_gerekli"] = sahipGerekir(tur);
    o.json = std::move(sonuc);
    return o;
}

// onizleme may be a preview or the plain result of fark; only the two counts are taken from it.
Json islemKaydi(FiyatDurumu &s, const QString &tur, const Uygulama &u, const Json &onizleme,
                const QString &kaynak, const QString &zaman) {
    Json i{{"id", ++s.sonIslemId},
           {"tur", std8(tur)},
           {"ozet", std8(u.ozet)},
           {"durum", "uygulandi"},
           {"kaynak", std8(kaynak)},
           {"created_at", std8(zaman)},
           {"etkilenen", onizleme.value("etkilenen", Json(0))},
           {"site_degisecek", onizleme.value("site_degisecek", Json(0))},
           {"_geri", u.kayitlar}};
    // Newest first: yakinTekrar stops at the first old entry, and the callers find the new one
    // with front(). Inserting here moves the other operations.
    s.islemler.insert(s.islemler.begin(), i);
    // Voids all signatures given out so far, since imza hashes this number.
    ++s.surum;
    // This is a copy; later marks have to be made on the entry in islemler.
    return i;
}

QString simdiIso() {
    return demoSimdi().toString(Qt::ISODate);
}

// Keys with a leading underscore are for internal use and stay out of answers. Operations made at
// start carry no request id, so the field is added as null.
Json disaIslem(const Json &i) {
    Json j = i;
    j.erase("_geri");
    j.erase("_metin");
    if (!j.contains("istek_id"))
        j["istek_id"] = nullptr;
    return j;
}

// The request id an operation came with, so that a client that lost the answer finds it in the
// history; and the change text, so that the same change again soon after is not taken by mistake.
void islemeIsle(Json &islem, const DemoIstek &istek, const QString &metin) {
    const QByteArray id = istek.baslik("X-Istek-Kimligi").trimmed();
    // A request without the header is stored with null, which a client can tell from an id of its
    // own.
    islem["istek_id"] = id.isEmpty() ? Json() : Json(id.toStdString());
    islem["_metin"] = std8(metin);
}

// The same change applied within the last ten minutes, asked for again without "tekrar": a
// client that lost its answer and took a new preview would apply it twice.
constexpr qint64 kTekrarDakika = 10;
std::optional<qint64> yakinTekrar(const FiyatDurumu &s, const QString &metin, const DemoIstek &istek) {
    // Accepts the texts "1" and "true", the number 1 and a JSON true; the repetition is then
    // intended and the search is skipped.
    const QString tekrar = dMetin(istek.alan("tekrar"));
    if (tekrar == u"1" || tekrar == u"true" || istek.alan("tekrar") == Json(true))
        return std::nullopt;
    const QDateTime simdi = demoSimdi();
    for (const Json &i : s.islemler) {
        const QDateTime an = QDateTime::fromString(dMetin(i.value("created_at", Json())), Qt::ISODate);
        // Operations stand newest first, so the first one older than 600 seconds ends the search;
        // one of exactly 600 seconds still counts.
        if (!an.isValid() || an.secsTo(simdi) > kTekrarDakika * 60)
            break;
        // An operation that was undone has another "durum", so the same change can be applied
        // again at once.
        if (dMetin(i.value("_metin", Json())) == metin && dMetin(i.value("durum", Json())) == u"uygulandi")
            return std::max<qint64>(0, an.secsTo(simdi) / 60);
    }
    return std::nullopt;
}

// The records of an operation that still hold the value it gave them, and those changed since.
struct GeriAlma {
    Json donecek = Json::array();
    qint64 sonradan = 0;
};

GeriAlma geriAlma(const FiyatDurumu &s, const Json &islem) {
    GeriAlma g;
    // The whole record is compared: one field edited later keeps the card as it is now and adds to
    // sonradan, while the operation's other records are still restored.
    for (const Json &r : islem.value("_geri", Json::array()))
        if (kayitSimdi(s.veri, r) == r["sonra"])
            g.donecek.push_back(r);
        else
            ++g.sonradan;
    return g;
}

// A change must parse as a JSON object, so its text cannot equal this one, and a signature for an
// undo does not pass for a change.
QString geriImzaMetni(qint64 id) {
    return QStringLiteral("geri-al:") + QString::number(id);
}

void uret(FiyatDurumu &s, const DepoDurumu &d) {
    // With the fixed seed the data depends on the order of the draws: adding, dropping or moving
    // one changes all that follows. The draws inside braces run from left to right.
    QRandomGenerator rnd{20260318};
    FiyatVerisi &v = s.veri;
    QStringList markalar;
    for (const Json &k : d.kartlar)
        if (const QString m = dMetin(k.value("marka", Json())).trimmed();
            !m.isEmpty() && !markalar.contains(m))
            markalar.append(m);
    // The order decides the brand ids handed out below, so it must be settled before the first
    // group is made.
    std::sort(markalar.begin(), markalar.end(),
              [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
    const char *kAdlar[] = {"Profesyonel", "Ekonomik Seri", "Aile Boyu"};
    for (int i = 0; i < markalar.size(); ++i) {
        // The id is the place in the sorted list plus one; the card loop below finds it again in
        // the same way.
        const qint64 markaId = i + 1;
        v.markalar.push_back({{"marka_id", markaId}, {"ad", std8(markalar[i])}});
        const QString onek = markalar[i].left(3).toUpper();
        const int grupSayisi = 1 + int(rnd.bounded(3));
        for (int n = 1; n <= grupSayisi; ++n) {
            // The first group is the default, so each brand with a card gets exactly one.
            const bool varsayilan = n == 1;
            const bool zincirli = !varsayilan && rnd.bounded(2) == 0;
            // Between 25 and 44 %, missing for about one group in six. It is drawn even when a
            // chain replaces it.
            Json alis = rnd.bounded(6) == 0 ? Json() : Json(double(25 + rnd.bounded(20)));
            // Selling rates are 5, 10, 15 or 20 %, and about one group in five has none, so the
            // fallback in satis has cases to work on.
            v.gruplar.push_back(
                {{"id", ++v.sonGrupId},
                 {"marka_id", markaId},
                 {"grup_no", std8(onek + u'-' + QString::number(n))},
                 {"ad", varsayilan ? std::string("Genel") : std::string(kAdlar[n - 2])},
                 {"kod", varsayilan ? std::string() : std8(onek + QString::number(100 + n))},
                 {"alis_zincir", zincirli ? "40+10" : ""},
                 {"alis", zincirli ? Json() : alis},
                 {"satis", rnd.bounded(5) == 0 ? Json() : Json(double(5 + rnd.bounded(4) * 5))},
                 {"tedarikci", varsayilan ? std::string() : std8(markalar[i] + QStringLiteral(" Dağıtım"))},
                 {"notlar", ""},
                 {"varsayilan", varsayilan}});
        }
    }
    int uyumsuz = 0;
    for (const Json &k : d.kartlar) {
        const QString marka = dMetin(k.value("marka", Json())).trimmed();
        // A card without a brand gives −1 + 1 = 0 and is skipped below; it has no price agreement.
        const qint64 markaId = markalar.indexOf(marka) + 1;
        if (markaId < 1)
            continue;
        const qint64 id = dTam(k["id"]);
        // The lower bound gives a card without a cost a list price above 0. A cost of 100 becomes
        // 170 in lira, or 170 / 34.5679 = 4.92 in dollars.
        const double maliyet = std::max(1.0, dSayi(k.value("birim_maliyet", Json())));
        // 0 to 7 gives dollars, 8 to 11 euros, the rest lira: about 8, 4 and 88 % of the cards.
        const int zar = int(rnd.bounded(100));
        const QString pb = zar < 8    ? QStringLiteral("USD")
                           : zar < 12 ? QStringLiteral("EUR")
                                      : QStringLiteral("TRY");
        QList<qint64> adaylar;
        for (const Json &g : v.gruplar)
            if (dTam(g["marka_id"]) == markaId)
                adaylar.append(dTam(g["id"]));
        // About one card in six names no group and follows the default. The draw from adaylar has
        // at least one candidate, because each brand got a group above.
        Json grupId = rnd.bounded(6) == 0 ? Json() : Json(adaylar[int(rnd.bounded(int(adaylar.size())))]);
        // At most three such cards. Group 1 belongs to brand 1, hence the condition on the brand.
        if (uyumsuz < 3 && markaId > 1 && rnd.bounded(50) == 0) {
            grupId = 1; // a card of another brand kept in the first brand's default group
            ++uyumsuz;
        }
        v.kartlar[id] = {{"id", id},
                         {"marka_id", markaId},
                         {"ad", k.value("ad", Json(""))},
                         {"kod", k.value("kod", Json(""))},
                         {"durum", k.value("durum", Json(1))},
                         {"pb", std8(pb)},
                         {"liste", yuvarla2(maliyet * 1.7 / kurOf(pb))},
                         {"kdv_orani", k.value("kdv_orani", Json(20))},
                         {"kdv_dahil", true},
                         {"kural", rnd.bounded(8) != 0},
                         {"grup_id", grupId},
                         {"grup_onayli", rnd.bounded(20) != 0},
                         {"alis_ozel", nullptr},
                         {"satis_ozel", nullptr},
                         {"indirimli", nullptr}};
    }
    // A short past: the move to agreements, a rate change on the web and a list rise here.
    const QDateTime simdi = demoSimdi();
    // Runs the same steps as a real change and dates the entry back. The calls go from oldest to
    // newest, because islemKaydi puts each entry in front.
    const auto gecmis = [&](const QString &tur, const Json &degisiklik, const QString &kaynak, int gunOnce) {
        // The preview has to come first: its counts compare the data before the change with a
        // changed copy.
        const Onizleme o = onizle(s, degisiklik, QString::fromStdString(degisiklik.dump()));
        Uygulama u = uygula(v, degisiklik);
        if (u.hata.isEmpty())
            islemKaydi(s, tur, u, o.json, kaynak, simdi.addDays(-gunOnce).toString(Qt::ISODate));
    };
    // The oldest entry goes in directly, without raising surum; its empty "_geri" leaves nothing
    // to restore.
    s.islemler.push_back({{"id", ++s.sonIslemId},
                          {"tur", "gecis_tohum"},
                          {"ozet", "Fiyat anlaşmalarına geçiş: mevcut fiyatlar kural olarak alındı"},
                          {"durum", "uygulandi"},
                          {"kaynak", "sistem"},
                          {"created_at", std8(simdi.addDays(-40).toString(Qt::ISODate))},
                          {"etkilenen", qint64(v.kartlar.size())},
                          {"site_degisecek", 0},
                          {"_geri", Json::array()}});
    // Group 2 is there only if more than one group was made.
    if (v.gruplar.size() > 1)
        gecmis(QStringLiteral("grup_oran"), Json{{"tur", "grup_oran"}, {"grup_id", 2}, {"satis", 12.0}},
               QStringLiteral("web"), 12);
    gecmis(QStringLiteral("liste_yuzde"), Json{{"tur", "liste_yuzde"}, {"grup_id", 1}, {"yuzde", 5.0}},
           QStringLiteral("masaustu"), 3);
}

Json degisiklikOku(const DemoIstek &istek) {
    // The change has to arrive as JSON inside a text, not as an object, because that very text is
    // what gets signed.
    const Json alan = istek.alan("degisiklik");
    if (!alan.is_string())
        return Json();
    // Parsing without exceptions gives a discarded value on bad input; it is no object, so the
    // caller gets null and answers 422.
    Json d = Json::parse(alan.get<std::string>(), nullptr, false);
    return d.is_object() ? d : Json();
}

Json sayfa(const FiyatDurumu &s, const DemoIstek &istek) {
    const FiyatVerisi &v = s.veri;
    // Works on copies keyed by id, so counting members leaves the stored groups unchanged.
    std::map<qint64, Json> gruplar;
    for (const Json &g : v.gruplar) {
        Json j = g;
        j["marka"] = std8(v.markaAdi(dTam(g["marka_id"])));
        j["alis_iskonto"] = sec(FiyatVerisi::grupAlis(g));
        j["satis_iskonto"] = g["satis"];
        // The raw rates are replaced by the two effective ones set above; for a chain that is the
        // combined rate, such as 46.
        j.erase("alis");
        j.erase("satis");
        j["uye"] = 0;
        j["kurala_bagli"] = 0;
        j["onaysiz"] = 0;
        gruplar[dTam(g["id"])] = j;
    }
    qint64 kural = 0, elle = 0, grupsuz = 0, onaysiz = 0, uyumsuz = 0;
    std::map<qint64, std::pair<qint64, qint64>> markaKart; // brand → cards, by rule
    for (const auto &[id, k] : v.kartlar) {
        // A card without a list price is counted neither under the rule nor as priced by hand, so
        // the two need not add up to the total.
        const bool kurali = k.value("kural", false) && dSayi(k["liste"]) > 0;
        kural += kurali;
        elle += !kurali && dSayi(k["liste"]) > 0;
        // The brackets create a zero pair on first use; brands without cards get theirs in the
        // same way below.
        auto &mk = markaKart[dTam(k["marka_id"])];
        ++mk.first;
        mk.second += kurali;
        // Counted as without a group although its prices follow the brand's default.
        if (k["grup_id"].is_null()) {
            ++grupsuz;
            continue;
        }
        const auto it = gruplar.find(dTam(k["grup_id"]));
        if (it == gruplar.end())
            continue;
        Json &g = it->second;
        g["uye"] = g["uye"].get<qint64>() + 1;
        g["kurala_bagli"] = g["kurala_bagli"].get<qint64>() + kurali;
        if (!k.value("grup_onayli", true)) {
            g["onaysiz"] = g["onaysiz"].get<qint64>() + 1;
            ++onaysiz;
        }
        // The card counts as a member of the group that holds it, but its rates come from its own
        // brand's default, as etkinGrup decides.
        if (dTam(g["marka_id"]) != dTam(k["marka_id"]))
            ++uyumsuz;
    }
    Json markalar = Json::array();
    for (const Json &m : v.markalar) {
        const qint64 markaId = dTam(m["marka_id"]);
        qint64 grupSayisi = 0, alissiz = 0;
        for (const auto &[id, g] : gruplar)
            if (dTam(g["marka_id"]) == markaId) {
                ++grupSayisi;
                alissiz += g["alis_iskonto"].is_null();
            }
        markalar.push_back({{"marka_id", markaId},
                            {"ad", m["ad"]},
                            {"grup_sayisi", grupSayisi},
                            {"kart", markaKart[markaId].first},
                            {"kurala_bagli", markaKart[markaId].second},
                            {"alis_girilmemis_grup", alissiz}});
    }
    Json grupListesi = Json::array();
    // Goes by gruplar again because the map is sorted by id, while a group restored by an undo
    // stands last.
    for (const Json &g : v.gruplar)
        grupListesi.push_back(gruplar[dTam(g["id"])]);
    Json gecmis = Json::array();
    for (size_t i = 0; i < s.islemler.size() && i < 8; ++i)
        gecmis.push_back(disaIslem(s.islemler[i]));
    return {{"ayar", {{"mod", "aktif"}}},
            {"markalar", markalar},
            {"gruplar", grupListesi},
            {"ozet",
             {{"kart_toplam", qint64(v.kartlar.size())},
              {"kurala_bagli", kural},
              {"elle", elle},
              {"grupsuz", grupsuz},
              {"onaysiz", onaysiz},
              {"marka_uyumsuz", uyumsuz}}},
            {"gecmis", gecmis},
            {"kur_freni", false},
            {"yazabilir", depoYazabilir(istek)},
            {"sahip", sahipMi(istek)}};
}

Json kartBilgisi(const FiyatDurumu &s, const Json &k, const DemoIstek &istek) {
    const FiyatVerisi &v = s.veri;
    // Unlike in sayfa, the raw "alis" and "satis" stay in beside the effective rates.
    const auto grupJson = [&](const Json *g) -> Json {
        if (!g)
            return nullptr;
        Json j = *g;
        j["marka"] = std8(v.markaAdi(dTam((*g)["marka_id"])));
        j["alis_iskonto"] = sec(FiyatVerisi::grupAlis(*g));
        j["satis_iskonto"] = (*g)["satis"];
        return j;
    };
    const qint64 markaId = dTam(k["marka_id"]);
    Json markaGruplari = Json::array();
    for (const Json &g : v.gruplar)
        if (dTam(g["marka_id"]) == markaId)
            markaGruplari.push_back(grupJson(&g));
    const FiyatVerisi::Fiyat f = v.fiyat(k);
    const FiyatVerisi::Oran sa = v.satis(k), al = v.alis(k);
    Json kart = k;
    kart["marka"] = std8(v.markaAdi(markaId));
    kart["iskonto_grubu_id"] = k["grup_id"];
    kart["fiyat_kurali"] = k["kural"];
    kart["beklenen_alis"] = sec(f.beklenen);
    kart["site_fiyat"] = sec(f.site);
    // The former price is shown 10 % above the site price: 3111.11 gives 3422.22. It is null when
    // the card has no site price.
    kart["site_eski"] = f.site ? Json(yuvarla2(*f.site * 1.1)) : Json();
    kart["doviz_tl_fiyat"] = sec(f.site);
    // "grup" is the group the card names, even one of another brand, whereas the rates come from
    // etkinGrup; "kaynak" tells which level they were taken from.
    return {{"kart", kart},
            {"grup", k["grup_id"].is_null() ? Json() : grupJson(v.grup(dTam(k["grup_id"])))},
            {"varsayilan", grupJson(v.varsayilan(markaId))},
            {"marka_gruplari", markaGruplari},
            {"satis", {{"oran", sec(sa.oran)}, {"kaynak", std8(sa.kaynak)}}},
            {"alis", {{"oran", sec(al.oran)}, {"kaynak", std8(al.kaynak)}}},
            {"net", sec(f.net)},
            {"marj", sec(f.marj)},
            {"kur", kurOf(dMetin(k["pb"]))},
            {"yazabilir", depoYazabilir(istek)},
            {"sahip", sahipMi(istek)}};
}

} // namespace

void fiyatKaydet(DemoSunucu &sunucu, DepoDurumu &d) {
    // Shared by the handlers below, which keep it alive for as long as the routes exist; the
    // warehouse state is held by pointer and has to outlive them.
    auto s = std::make_shared<FiyatDurumu>();
    s->anahtar = sunucu.ayarlar().fiyatImzaAnahtari;
    // Without a configured key 32 random bytes are drawn, 8 numbers of 4 bytes each. The key then
    // differs at each start, and previews signed before a restart are refused.
    if (s->anahtar.isEmpty()) {
        s->anahtar.resize(32);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(s->anahtar.data()), 8);
    }
    DepoDurumu *dp = &d;
    // uret builds the agreements from d's cards, so it is handed over as a callback instead of
    // being run here.
    sunucu.yuklenince([s, dp](DemoVeri &) { uret(*s, *dp); });

    sunucu.yol("GET", "/depo/fiyat", [s](const DemoIstek &istek) { return zarfBasari(sayfa(*s, istek)); });

    sunucu.yol("GET", "/depo/fiyat/gecmis", [s](const DemoIstek &istek) {
        // A missing or unreadable page number reads as 0 and becomes page 1; page 2 holds the
        // entries at positions 30 to 59.
        const qint64 no = std::max<qint64>(1, istek.sorguDegeri(QStringLiteral("sayfa")).toLongLong());
        Json kayitlar = Json::array();
        for (qint64 i = (no - 1) * kSayfaBoyu; i < qint64(s->islemler.size()) && i < no * kSayfaBoyu; ++i)
            kayitlar.push_back(disaIslem(s->islemler[size_t(i)]));
        return zarfBasari({{"kayitlar", kayitlar}, {"toplam", qint64(s->islemler.size())}});
    });

    sunucu.yol("GET", "/depo/fiyat/kart", [s](const DemoIstek &istek) {
        const auto it = s->veri.kartlar.find(istek.sorguDegeri(QStringLiteral("id")).toLongLong());
        if (it == s->veri.kartlar.end())
            return zarfHata(404, QStringLiteral("Ürün bulunamadı."));
        return zarfBasari(kartBilgisi(*s, it->second, istek));
    });

    // A preview changes no price, yet it needs the write right and replays under its operation id:
    // a repeated id returns the stored preview, whose signature may have lapsed by then.
    sunucu.yol("POST", "/depo/fiyat/onizle",
               depoYazma(d, QStringLiteral("/depo/fiyat/onizle"), [s](const DemoIstek &istek) {
                   const Json degisiklik = degisiklikOku(istek);
                   if (degisiklik.is_null())
                       return zarfHata(422, QStringLiteral("Değişiklik okunamadı."));
                   const Onizleme o = onizle(*s, degisiklik, dMetin(istek.alan("degisiklik")));
                   if (!o.hata.isEmpty())
                       return zarfHata(422, o.hata);
                   return zarfBasari({{"onizleme", o.json}});
               }));

    sunucu.yol(
        "POST", "/depo/fiyat/uygula",
        depoYazma(d, QStringLiteral("/depo/fiyat/uygula"), [s](const DemoIstek &istek) {
            const QString metin = dMetin(istek.alan("degisiklik"));
            const Json degisiklik = degisiklikOku(istek);
            if (degisiklik.is_null())
                return zarfHata(422, QStringLiteral("Değişiklik okunamadı."));
            const QString tur = dMetin(degisiklik.value("tur", Json()));
            const QString imza = dMetin(istek.alan("imza"));
            // These two types may come without a signature, but one that is sent is still checked.
            const bool imzasiz = tur == u"grup_bilgi" || tur == u"grup_sil";
            // Tested before the validity check, because a used signature fails that one too, surum
            // having grown since; the client would be told that the data changed instead of that
            // its change went through.
            if (!imza.isEmpty() && s->kullanilanImzalar.contains(imza))
                return zarfHata(409,
                                QStringLiteral("Bu önizleme zaten uygulandı; İşlem Geçmişi'ni kontrol edin."),
                                Json{{"code", "IMZA_KULLANILDI"}});
            if ((!imzasiz || !imza.isEmpty()) && imza != s->imza(metin))
                return zarfHata(409, QStringLiteral("Önizlemeden sonra veriler değişti."),
                                Json{{"code", "IMZA_GECERSIZ"}});
            // Worked out anew on the current data, so the checks below rest on the server's own
            // counts and not on what the client sends.
            const Onizleme o = onizle(*s, degisiklik, metin);
            if (!o.hata.isEmpty())
                return zarfHata(422, o.hata);
            if (o.json.value("sahip_gerekli", false) && !sahipMi(istek))
                return zarfHata(403, QStringLiteral("Bu değişikliği yalnız firma sahibi uygulayabilir."),
                                Json{{"code", "SAHIP_GEREKLI"}});
            // The number typed must match the affected cards exactly; a missing field reads as 0,
            // which cannot match, since each reason needs at least one affected card.
            if (o.json.value("ikinci_onay", false) &&
                dTam(istek.alan("onay_adet")) != dTam(o.json["etkilenen"]))
                return zarfHata(422,
                                QStringLiteral("Onay için yazılan adet etkilenen ürün sayısıyla uyuşmuyor."));
            // The signature does not catch this case: a client that took a new preview holds a
            // fresh, valid one for the same text.
            if (const std::optional<qint64> dakika = yakinTekrar(*s, metin, istek))
                return zarfHata(
                    409,
                    QStringLiteral("Aynı değişiklik %1 dakika önce uygulandı; İşlem Geçmişi'ni kontrol "
                                   "edin. Yeniden uygulamak için tekrar olarak onaylayın.")
                        .arg(*dakika),
                    Json{{"code", "AYNI_DEGISIKLIK"}});
            // No test of hata is needed: onizle has just carried out the same change on a copy of
            // the same data.
            const Uygulama u = uygula(s->veri, degisiklik);
            const Json islem = islemKaydi(*s, tur, u, o.json, QStringLiteral("masaustu"), simdiIso());
            // Marks the stored entry, which stands in front; islem is only a copy of it.
            islemeIsle(s->islemler.front(), istek, metin);
            if (!imza.isEmpty())
                s->kullanilanImzalar.insert(imza);
            return zarfBasari({{"sonuc",
                                {{"islem_id", islem["id"]},
                                 {"site_degisecek", o.json["site_degisecek"]},
                                 {"mesaj", std8(QStringLiteral("Değişiklik uygulandı: %1").arg(u.ozet))}}}});
        }));

    sunucu.yol("POST", "/depo/fiyat/geri-al-onizle",
               depoYazma(d, QStringLiteral("/depo/fiyat/geri-al-onizle"), [s](const DemoIstek &istek) {
                   const qint64 id = dTam(istek.alan("islem_id"));
                   const Json *islem = s->islem(id);
                   if (!islem)
                       return zarfHata(404, QStringLiteral("İşlem bulunamadı."));
                   // An undo cannot itself be undone, and an operation already taken back has
                   // another "durum".
                   if ((*islem)["durum"] != "uygulandi" || (*islem)["tur"] == "geri_alma")
                       return zarfHata(422, QStringLiteral("Bu işlem geri alınamaz."));
                   const GeriAlma g = geriAlma(*s, *islem);
                   // The undo is played through on a copy, and fark then counts its effect on the
                   // prices as for a change.
                   FiyatVerisi kopya = s->veri;
                   for (const Json &r : g.donecek)
                       kayitKoy(kopya, r, r["once"]);
                   const Json f = fark(s->veri, kopya);
                   // Restored group rates make the prices of the cards that follow them come out
                   // anew; if only cards are restored, the answer reports 0 recalculated.
                   qint64 grupKaydi = 0;
                   for (const Json &r : g.donecek)
                       grupKaydi += r["tip"] == "grup";
                   return zarfBasari({{"onizleme",
                                       {{"geri_alinacak", qint64(g.donecek.size())},
                                        {"sonradan_degisen", g.sonradan},
                                        {"yeniden_hesaplanan", grupKaydi ? f["etkilenen"] : Json(0)},
                                        {"site_degisecek", f["site_degisecek"]},
                                        {"sahip_gerekli", sahipGerekir(dMetin((*islem)["tur"]))},
                                        {"imza", std8(s->imza(geriImzaMetni(id)))}}}});
               }));

    sunucu.yol(
        "POST", "/depo/fiyat/geri-al",
        depoYazma(d, QStringLiteral("/depo/fiyat/geri-al"), [s](const DemoIstek &istek) {
            const qint64 id = dTam(istek.alan("islem_id"));
            const QString imza = dMetin(istek.alan("imza"));
            // As in the apply route, this comes before the validity check so that a repeated undo
            // gets the fitting message.
            if (!imza.isEmpty() && s->kullanilanImzalar.contains(imza))
                return zarfHata(409,
                                QStringLiteral("Bu geri alma zaten yapıldı; İşlem Geçmişi'ni kontrol edin."),
                                Json{{"code", "IMZA_KULLANILDI"}});
            // An undo has no unsigned form: an empty signature does not equal a hash and is
            // refused here.
            if (imza != s->imza(geriImzaMetni(id)))
                return zarfHata(409, QStringLiteral("Önizlemeden sonra veriler değişti."),
                                Json{{"code", "IMZA_GECERSIZ"}});
            Json *islem = s->islem(id);
            if (!islem)
                return zarfHata(404, QStringLiteral("İşlem bulunamadı."));
            if ((*islem)["durum"] != "uygulandi" || (*islem)["tur"] == "geri_alma")
                return zarfHata(422, QStringLiteral("Bu işlem geri alınamaz."));
            if (sahipGerekir(dMetin((*islem)["tur"])) && !sahipMi(istek))
                return zarfHata(403, QStringLiteral("Bu işlemi yalnız firma sahibi geri alabilir."),
                                Json{{"code", "SAHIP_GEREKLI"}});
            // The signature has proved that surum is unchanged since the preview, so the same
            // records are restored as were shown there.
            const GeriAlma g = geriAlma(*s, *islem);
            // The data as it was before the undo, needed below to count the effect.
            FiyatVerisi once = s->veri;
            Uygulama u;
            for (const Json &r : g.donecek) {
                kayitKoy(s->veri, r, r["once"]);
                // The states are swapped, since for the undo the operation's result is the
                // starting point.
                u.kayitlar.push_back(
                    {{"tip", r["tip"]}, {"id", r["id"]}, {"once", r["sonra"]}, {"sonra", r["once"]}});
            }
            const Json f = fark(once, s->veri);
            (*islem)["durum"] = "geri_alindi";
            // Has to be read, and the status above set, before islemKaydi: its insert at the front
            // moves the entries, and islem would then point at another one.
            u.ozet = QStringLiteral("#%1 geri alındı: %2").arg(id).arg(dMetin((*islem)["ozet"]));
            islemKaydi(*s, QStringLiteral("geri_alma"), u, f, QStringLiteral("masaustu"), simdiIso());
            // The prefix differs from the JSON text of a change, so yakinTekrar does not take an
            // undo for a repeated change.
            islemeIsle(s->islemler.front(), istek,
                       QStringLiteral("geri_alma:") + dMetin(istek.alan("islem_id")));
            s->kullanilanImzalar.insert(imza);
            return zarfBasari(
                {{"sonuc", {{"site_degisecek", f["site_degisecek"]}, {"mesaj", "İşlem geri alındı."}}}});
        }));
}

} // namespace tarvix::demo::depo
