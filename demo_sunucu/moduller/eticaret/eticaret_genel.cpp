// The web store stand-in's overview of the month ("/eticaret/genel-bakis"): the site's figures
// from the store's orders of the stand-in's month (none while the store is not set up), the
// marketplace channels' cards (the six hub channels, connected, paused and not installed, and one
// channel outside them with its web panel path) with figures from a fixed seed scaled to the day
// of the month, the turnover split's colours (one in short hex, one that is no colour) and the
// totals. Needs "ecommerce.view". POST "/_demo/eticaret" {"genel_hata": "…"} sets the site's note
// ("" clears it).
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/eticaret/eticaret_ic.h"

#include <cmath>
#include <memory>

namespace tarvix::demo::eticaret::genel {

namespace {

struct Kanal {
    const char *kod, *baslik, *renk, *durum, *etiket, *aciklama, *webYolu;
    bool bagli;
    int siparis;   // a month's orders at its end
    double sepet;  // the average basket
    int sonDakika; // minutes since its last activity; below 0: none
};

const Kanal kKanallar[] = {
    {"trendyol", "Trendyol", "#F27A1A", "connected", "Bağlı", "Türkiye'nin en büyük pazaryeri",
     "/pazaryeri/trendyol", true, 420, 389.5, 12},
    {"hepsiburada", "Hepsiburada", "FF6000", "connected", "Bağlı", "Hepsiburada mağazanız",
     "/pazaryeri/hepsiburada", true, 260, 455.2, 45},
    {"n11", "n11", "#abc", "paused", "Duraklatıldı", "n11 mağazanız", "/pazaryeri/n11", true, 60, 310.0, -1},
    {"pttavm", "PTT AVM", "#FFD100", "connected", "Bağlı", "PTT AVM mağazanız", "/pazaryeri/pttavm", true, 35,
     275.0, 300},
    {"pazarama", "Pazarama", "#0050FF", "not_installed", "Kurulu değil", "Pazarama'da satışa başlayın",
     "/pazaryeri/pazarama", false, 0, 0, -1},
    {"trendruum", "Trendruum", "kirmizi", "not_installed", "Kurulu değil", "Trendruum entegrasyonu",
     "/pazaryeri/trendruum", false, 0, 0, -1},
    {"ciceksepeti", "Çiçeksepeti", "#6E2C8C", "connected", "Bağlı", "Çiçeksepeti mağazanız",
     "/eticaret/pazaryeri/ciceksepeti", true, 48, 512.0, 90},
};

double kurus(double x) {
    return std::round(x * 100) / 100;
}

QString sonEtkinlik(int dakika) {
    if (dakika < 0)
        return {};
    if (dakika < 60)
        return QStringLiteral("%1 dk önce").arg(dakika);
    return QStringLiteral("%1 saat önce").arg(dakika / 60);
}

struct GDurum {
    QString hata;
};

Json genelBakis(const Durum &d, const GDurum &g) {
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
    const double oran = double(bugun.day()) / double(bugun.daysInMonth());
    Json kartlar = Json::array();
    double toplamCiro = d.kurulu ? ciro : 0;
    qint64 toplamSiparis = d.kurulu ? siparis : 0, bagli = 0, kurulu = 0;
    for (const Kanal &k : kKanallar) {
        const qint64 n =
            k.bagli && QLatin1String(k.durum) == u"connected" ? qint64(std::llround(k.siparis * oran)) : 0;
        const double c = kurus(double(n) * k.sepet);
        kartlar.push_back({{"kod", k.kod},
                           {"baslik", k.baslik},
                           {"renk", k.renk},
                           {"aciklama", k.aciklama},
                           {"durum", k.durum},
                           {"durum_etiket", k.etiket},
                           {"son_etkinlik", std8(sonEtkinlik(k.sonDakika))},
                           {"web_yolu", k.webYolu},
                           {"siparis", n},
                           {"ciro", c},
                           {"bagli", k.bagli}});
        toplamCiro += c;
        toplamSiparis += n;
        bagli += k.bagli && QLatin1String(k.durum) == u"connected";
        kurulu += k.bagli;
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
        return zarfBasari(genelBakis(*siparisler, *g));
    });
    return [g](const DemoIstek &i) {
        if (i.alan("genel_hata").is_string())
            g->hata = QString::fromStdString(i.alan("genel_hata").get<std::string>()).trimmed();
        return Json{{"genel_hata", std8(g->hata)}};
    };
}

} // namespace tarvix::demo::eticaret::genel
