// The web store stand-in's overview of the month ("/eticaret/genel-bakis"): the site's figures
// from the store's orders of the stand-in's month that were not cancelled (none while the store
// is not set up; the profit board counts the same less the returned ones), the
// marketplace channels' cards from the channel table (demo_kanallar.h: connected, paused for a
// passive one, not installed for the others) with this month's orders and turnover as the
// marketplace's own lists count them (demo_satislar.h), the turnover split's colours (one in short
// hex, one that is no colour) and the totals. Needs "ecommerce.view". POST "/_demo/eticaret"
// {"genel_hata": "…"} sets the site's note ("" clears it).
#include "demo_sunucu/demo_kanallar.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_satislar.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/eticaret/eticaret_ic.h"

#include <QHash>

#include <cmath>
#include <memory>

namespace tarvix::demo::eticaret::genel {

namespace {

// How a channel's card looks: its colour, a line about it and its web panel page.
struct Gorunum {
    const char *kod, *renk, *aciklama, *webYolu;
};

const Gorunum kGorunumler[] = {
    {"trendyol", "#F27A1A", "Türkiye'nin en büyük pazaryeri", "/pazaryeri/trendyol"},
    {"hepsiburada", "FF6000", "Hepsiburada mağazanız", "/pazaryeri/hepsiburada"},
    {"n11", "#abc", "n11 mağazanız", "/pazaryeri/n11"},
    {"pttavm", "#FFD100", "PTT AVM mağazanız", "/pazaryeri/pttavm"},
    {"pazarama", "#0050FF", "Pazarama mağazanız", "/pazaryeri/pazarama"},
    {"trendruum", "kirmizi", "Trendruum entegrasyonu", "/pazaryeri/trendruum"},
    {"idefix", "#0A3D91", "idefix mağazanız", "/eticaret/pazaryeri/idefix"},
    {"shopier", "#6E2C8C", "Shopier mağazanız", "/eticaret/pazaryeri/shopier"},
};

const Gorunum &gorunum(const QString &kod) {
    static const Gorunum kBos{"", "", "", ""};
    for (const Gorunum &g : kGorunumler)
        if (kod == QLatin1String(g.kod))
            return g;
    return kBos;
}

double kurus(double x) {
    return std::round(x * 100) / 100;
}

// "12 dk önce" of a last synchronisation; empty for none.
QString sonEtkinlik(const QString &son) {
    const QDateTime an = QDateTime::fromString(son, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!an.isValid())
        return {};
    const qint64 dakika = std::max<qint64>(0, an.secsTo(demoSimdi()) / 60);
    if (dakika < 60)
        return QStringLiteral("%1 dk önce").arg(dakika);
    if (dakika < 48 * 60)
        return QStringLiteral("%1 saat önce").arg(dakika / 60);
    return QStringLiteral("%1 gün önce").arg(dakika / (24 * 60));
}

struct GDurum {
    QString hata;
};

Json genelBakis(DemoSunucu &sunucu, const Durum &d, const GDurum &g) {
    const QDate bugun = demoBugun();
    const int ay = bugun.year() * 100 + bugun.month();
    qint64 siparis = 0, bekleyen = 0;
    double ciro = 0, bugunCiro = 0;
    if (d.kurulu)
        if (const auto it = d.aylar.find(ay); it != d.aylar.end())
            for (int n : it->second) {
                const Siparis &s = d.siparisler[size_t(n)];
                if (s.iptal)
                    continue;
                ++siparis;
                ciro += s.toplam;
                if (s.tarih.date() == bugun)
                    bugunCiro += s.toplam;
                const QString sekme = sekmesi(s);
                bekleyen += sekme == u"yeni" || sekme == u"hazirlaniyor";
            }
    QHash<QString, DemoKanalSayilari> sayilar;
    for (DemoSatislar *kaynak : sunucu.satislar())
        for (const auto &[kod, sayi] : kaynak->kanallar())
            sayilar.insert(kod, sayi);
    Json kartlar = Json::array();
    double toplamCiro = d.kurulu ? ciro : 0;
    qint64 toplamSiparis = d.kurulu ? siparis : 0, bagli = 0, kurulu = 0;
    for (const DemoKanal &k : demoKanallar(sunucu.veri())) {
        if (k.kod == u"web")
            continue;
        const Gorunum &gr = gorunum(k.kod);
        const DemoKanalSayilari sayi = k.bagli() ? sayilar.value(k.kod) : DemoKanalSayilari();
        const char *durum = k.bagli() ? "connected" : k.kurulu() ? "paused" : "not_installed";
        const char *etiket = k.bagli() ? "Bağlı" : k.kurulu() ? "Duraklatıldı" : "Kurulu değil";
        const double c = kurus(sayi.buAy.tutar);
        kartlar.push_back(
            {{"kod", std8(k.kod)},
             {"baslik", std8(k.ad)},
             {"renk", gr.renk},
             {"aciklama", k.kurulu() ? gr.aciklama : std8(k.ad + QStringLiteral("'da satışa başlayın"))},
             {"durum", durum},
             {"durum_etiket", etiket},
             {"son_etkinlik", std8(sonEtkinlik(sayi.sonSenkron))},
             {"web_yolu", gr.webYolu},
             {"siparis", sayi.buAy.adet},
             {"ciro", c},
             {"bagli", k.kurulu()}});
        toplamCiro += c;
        toplamSiparis += sayi.buAy.adet;
        bagli += k.bagli();
        kurulu += k.kurulu();
    }
    const double gunluk = d.kurulu ? kurus(ciro / double(bugun.day())) : 0;
    Json veri{{"ayarli", d.kurulu},
              {"hata", std8(d.kurulu ? g.hata : QString())},
              {"ay_bas", std8(QDate(bugun.year(), bugun.month(), 1).toString(Qt::ISODate))},
              {"ay_bit", std8(QDate(bugun.year(), bugun.month(), bugun.daysInMonth()).toString(Qt::ISODate))},
              {"site",
               {{"bu_ay_siparis", siparis},
                {"bekleyen_siparis", bekleyen},
                {"toplam_uye", d.kurulu ? 1842 : 0},
                {"toplam_urun", d.kurulu ? 612 : 0},
                {"bu_ay_ciro", kurus(ciro)},
                {"bugunun_cirosu", kurus(bugunCiro)}}},
              {"pazaryerleri", kartlar},
              {"toplam",
               {{"ciro", kurus(toplamCiro)},
                {"siparis", toplamSiparis},
                {"bagli_pazaryeri", bagli},
                {"pazaryeri", kurulu}}},
              {"gunluk_ortalama", gunluk}};
    veri["bugun_performans"] =
        gunluk > 0 ? Json(std::round((bugunCiro - gunluk) / gunluk * 1000) / 10) : Json();
    return veri;
}

} // namespace

std::function<Json(const DemoIstek &)> kaydet(DemoSunucu &s, std::shared_ptr<Durum> siparisler) {
    auto g = std::make_shared<GDurum>();
    DemoSunucu *sp = &s;
    s.yol("GET", "/eticaret/genel-bakis", [g, siparisler, sp](const DemoIstek &i) {
        eticaret::uret(*siparisler, *sp);
        const Json e = i.kullanici.is_object() ? i.kullanici.value("access", Json::object()) : Json::object();
        const bool sahip = e.is_object() && (e.value("is_owner", false) || e.value("is_super_admin", false));
        if (!sahip && !demoYetkili(i, "ecommerce.view"))
            return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok (ecommerce.view)."),
                            Json{{"data", {{"kod", "yetki_yok"}, {"yetenek", "ecommerce.view"}}}});
        return zarfBasari(genelBakis(*sp, *siparisler, *g));
    });
    return [g](const DemoIstek &i) {
        if (i.alan("genel_hata").is_string())
            g->hata = QString::fromStdString(i.alan("genel_hata").get<std::string>()).trimmed();
        return Json{{"genel_hata", std8(g->hata)}};
    };
}

} // namespace tarvix::demo::eticaret::genel
