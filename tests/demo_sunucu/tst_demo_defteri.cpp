// The demo company's books add up: for a fixed clock of the stand-in, each figure of the home page
// is the sum its modules' own list answers give for the same month and day (the issued invoices
// as the general report counts them), and still is after a
// new invoice, a new expense, a new marketplace order and a paid cafe ticket written through the
// stand-in's routes; the cafe's point of sale and register read the day its reports read; the top
// bar, the tools, the warehouse's currency page and the expenses quote one rate; the profit
// board's month is the web store's overview less the returned orders, channel by channel; the
// general report's order turnover is each channel's own order list added up; the cash-flow
// report's realised cash opens and closes at the cash boxes' and banks' balances; every ticket of
// the cafe's report names its waiter; the web store's month holds the days passed of it.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/bekle.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUuid>
#include <QtTest>
#include <qcoro/qcoronetworkreply.h>
#include <qcoro/qcorotask.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

using namespace tarvix::demo;

namespace tst_demo_defteri {

namespace {

struct Cevap {
    int durum = 0;
    Json govde;
    Json veri() const { return govde.is_object() ? govde.value("data", Json()) : Json(); }
};

QCoro::Task<Cevap> gonderGorevi(QNetworkAccessManager *nam, QByteArray yontem, QUrl adres, QByteArray govde,
                                QString token, QByteArray istekId) {
    QNetworkRequest istek(adres);
    istek.setTransferTimeout(20000);
    istek.setRawHeader("Content-Type", "application/json");
    istek.setRawHeader("X-Istek-Kimligi", istekId);
    if (!token.isEmpty())
        istek.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    std::unique_ptr<QNetworkReply> yanit(nam->sendCustomRequest(istek, yontem, govde));
    co_await yanit.get();
    co_return Cevap{yanit->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                    jsonOku(yanit->readAll())};
}

double sayi(const Json &j) {
    return j.is_number() ? j.get<double>() : 0.0;
}

qint64 tam(const Json &j) {
    return j.is_number() ? qint64(j.get<double>()) : 0;
}

QString gunMetni(const QDate &g) {
    return g.toString(Qt::ISODate);
}

// The stand-in started at a fixed moment, and the owner's session on it.
class Defter {
public:
    explicit Defter(const QDateTime &an) {
        DemoSunucuAyarlari a;
        a.gunluk = false;
        a.bugun = an;
        sunucu = std::make_unique<DemoSunucu>(a);
        nam_.setProxy(QNetworkProxy::NoProxy);
        if (!sunucu->baslat(0))
            return;
        const Cevap g = gonder("POST", QStringLiteral("/auth/login"),
                               Json{{"email", "demo@tarvix.local"}, {"password", "Demo1234!"}});
        token_ = jsonMetni(g.veri().value("token", Json()));
    }

    bool hazir() const { return !token_.isEmpty(); }

    Cevap gonder(const QByteArray &yontem, const QString &yol, const Json &govde = Json()) {
        QUrl adres = sunucu->apiAdresi();
        const qsizetype soru = yol.indexOf(u'?');
        adres.setPath(adres.path() + yol.left(soru));
        if (soru >= 0)
            adres.setQuery(yol.mid(soru + 1));
        const QByteArray ham = govde.is_null() ? QByteArray() : QByteArray::fromStdString(govde.dump());
        // A body that names its request id goes under it (the cafe's writes want both to agree).
        const QByteArray id = govde.is_object() && govde.value("istek_id", Json()).is_string()
                                  ? QByteArray::fromStdString(govde["istek_id"].get<std::string>())
                                  : QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
        return tarvix::test::bekle(gonderGorevi(&nam_, yontem, adres, ham, token_, id), 30000);
    }
    // POST "/_demo/ayar": the stand-in's fault switches.
    Cevap anahtarla(const Json &govde) {
        QUrl adres = sunucu->apiAdresi();
        adres.setPath(QStringLiteral("/_demo/ayar"));
        return tarvix::test::bekle(gonderGorevi(&nam_, "POST", adres, QByteArray::fromStdString(govde.dump()),
                                                token_,
                                                QUuid::createUuid().toByteArray(QUuid::WithoutBraces)),
                                   30000);
    }
    // The "data" of a read that must answer 200.
    Json oku(const QString &yol) {
        const Cevap c = gonder("GET", yol);
        if (c.durum != 200)
            qWarning("%s: %d", qPrintable(yol), c.durum);
        return c.veri();
    }

    QDate bugun() const { return demoBugun(); }
    QDate ayBasi() const { return QDate(bugun().year(), bugun().month(), 1); }
    QString ayParametresi() const {
        return QStringLiteral("ay=%1&yil=%2").arg(bugun().month()).arg(bugun().year());
    }

    std::unique_ptr<DemoSunucu> sunucu;

private:
    QNetworkAccessManager nam_;
    QString token_;
};

// A module's sum and the kuruş its lists rounded on the way.
struct Toplam {
    double deger = 0;
    double pay = 0;
};

// Pays the rest of an open cafe ticket by card through the register's close; the amount paid, 0 when
// the close failed.
double adisyonOde(Defter &d, qint64 id) {
    const double kalan = sayi(d.oku(QStringLiteral("/kafe/adisyon/%1").arg(id))["kalan"]);
    const Cevap c =
        d.gonder("POST", QStringLiteral("/kafe/adisyon/%1/kapat").arg(id),
                 Json{{"istek_id", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
                      {"beklenen_toplam", kalan},
                      {"odemeler", Json::array({Json{{"yontem", "kart"}, {"tutar", kalan}}})}});
    return c.durum == 200 && kalan > 0 ? kalan : 0;
}

double kartTahsilati(const Json &rapor) {
    for (const Json &o : rapor.value("odeme_dagilimi", Json::array()))
        if (o.value("tip", "") == "kart")
            return sayi(o["tutar"]);
    return 0;
}

// A cafe figure beside its day report's: turnover, tickets and (where it has them) guests.
struct KafeRakami {
    double ciro = 0;
    qint64 adisyon = 0;
    qint64 misafir = -1; // -1: the figure counts no guests
};

// The month's sales as each selling module's list totals them.
Toplam satislar(Defter &d, bool adet) {
    Toplam t;
    const QString ay = d.bugun().toString(QStringLiteral("yyyy-MM"));
    const auto ekle = [&t](double tutar, qint64 sayi, bool adetMi) {
        t.deger += adetMi ? double(sayi) : tutar;
        t.pay += adetMi ? 0 : 0.01;
    };
    for (const Json &k : d.oku(QStringLiteral("/pazaryeri/yetenekler")).value("kanallar", Json::array())) {
        const QString kod = jsonMetni(k.value("kod", Json()));
        const QString yol = QStringLiteral("/pazaryeri/%1/siparis-ozeti?ay=%2").arg(kod, ay);
        const Json ozet = d.oku(yol);
        const qint64 aktif = tam(ozet["sayim"]["toplam_siparis"]) -
                             tam(d.oku(yol + QStringLiteral("&durum=iptal"))["sayim"]["toplam_siparis"]) -
                             tam(d.oku(yol + QStringLiteral("&durum=iade"))["sayim"]["toplam_siparis"]);
        ekle(sayi(ozet.value("finans", Json::object()).value("net_ciro", Json())), aktif, adet);
    }
    for (const char *kanal : {"idefix", "shopier"}) {
        const Json l =
            d.oku(QStringLiteral("/kanal-siparis?kanal=%1&").arg(QLatin1String(kanal)) + d.ayParametresi());
        ekle(sayi(l["ciro"]),
             tam(l["toplam"]) - tam(l["gruplar"]["iptal"]["adet"]) - tam(l["gruplar"]["iade"]["adet"]), adet);
    }
    const Json site = d.oku(QStringLiteral("/eticaret/siparis-paneli?adet=1&") + d.ayParametresi());
    ekle(sayi(site["ozet"]["toplam_ciro"]), tam(site["ozet"]["toplam_siparis"]), adet);
    double kasa = 0;
    qint64 fis = 0;
    for (qint64 sayfa = 1, sayfalar = 1; sayfa <= sayfalar; ++sayfa) {
        const Json l = d.oku(QStringLiteral("/kasa/history?tarih1=%1&tarih2=%2&sayfa=%3")
                                 .arg(gunMetni(d.ayBasi()), gunMetni(d.bugun()))
                                 .arg(sayfa));
        sayfalar = tam(l["sayfa_sayisi"]);
        for (const Json &f : l["items"]) {
            const bool iade = f.value("tip", "") == "iade";
            kasa += iade ? -sayi(f["total"]) : sayi(f["total"]);
            fis += iade ? 0 : 1;
        }
    }
    ekle(kasa, fis, adet);
    for (QDate g = d.ayBasi(); g <= d.bugun(); g = g.addDays(1)) {
        const Json r = d.oku(QStringLiteral("/kafe/rapor/gun?tarih=") + gunMetni(g));
        ekle(sayi(r["ozet"]["ciro"]), tam(r["ozet"]["adisyon_adedi"]), adet);
    }
    return t;
}

// The invoice list's lira total (or count) of the month in a direction.
Toplam faturalar(Defter &d, const char *yon, bool adet) {
    const Json l = d.oku(QStringLiteral("/faturalar?yon=%1&fatura_bas=%2&fatura_bit=%3&toplam=1&limit=1")
                             .arg(QLatin1String(yon), gunMetni(d.ayBasi()), gunMetni(d.bugun())));
    const Json &try_ = l["toplamlar"]["para"].value("TRY", Json::object());
    return {adet ? double(tam(try_.value("adet", Json()))) : sayi(try_.value("toplam", Json())),
            adet ? 0 : 0.01};
}

// The general report's income of the month, gross: the invoices it counts as issued (the
// cancelled, refused, faulty, unfinished and foreign-currency ones left out).
Toplam raporGeliri(Defter &d) {
    const Json r = d.oku(QStringLiteral("/raporlar/genel?baslangic=%1&bitis=%2")
                             .arg(gunMetni(d.ayBasi()), gunMetni(d.bugun())));
    return {sayi(r["ozet"]["gelir"]["brut"]), 0.01};
}

Json masraflar(Defter &d) {
    return d.oku(QStringLiteral("/finans/masraflar?limit=1&bas=%1&bit=%2")
                     .arg(gunMetni(d.ayBasi()), gunMetni(d.bugun())));
}

// The connected channels as the top bar tells the sidebar, by their codes; the web store with them.
QStringList bagliKanallar(Defter &d) {
    QStringList l{QStringLiteral("web")};
    const Json harita = d.oku(QStringLiteral("/ust-cubuk")).value("mp_baglanti", Json::object());
    for (auto it = harita.begin(); it != harita.end(); ++it)
        if (it.value().value("bagli", false))
            l << QString::fromStdString(it.key()).mid(3); // "et-trendyol"
    return l;
}

bool hubKanali(const QString &kod) {
    return kod != u"web" && kod != u"idefix" && kod != u"shopier";
}

// A month's rows of a channel screen or the web store, page by page.
QList<Json> aySatirlari(Defter &d, const QString &kod, int ayGeri) {
    const QDate ay = d.ayBasi().addMonths(-ayGeri);
    const QString donem = QStringLiteral("ay=%1&yil=%2").arg(ay.month()).arg(ay.year());
    QList<Json> satirlar;
    for (int sayfa = 1;; ++sayfa) {
        const Json l =
            kod == u"web"
                ? d.oku(QStringLiteral("/eticaret/siparis-paneli?adet=200&sayfa=%1&").arg(sayfa) + donem)
                : d.oku(QStringLiteral("/kanal-siparis?kanal=%1&sayfa=%2&").arg(kod).arg(sayfa) + donem);
        const Json &sayfaninki = kod == u"web" ? l["satirlar"] : l["siparisler"];
        for (const Json &s : sayfaninki)
            satirlar << s;
        if (sayfaninki.empty() ||
            (kod == u"web" ? sayfa >= tam(l["sayfa_sayisi"]) : satirlar.size() >= tam(l["toplam"])))
            return satirlar;
    }
}

// Today's orders of the connected channels, each from its own list.
Toplam bugunkuler(Defter &d) {
    Toplam t;
    const QString bugun = gunMetni(d.bugun());
    for (const QString &kod : bagliKanallar(d)) {
        if (hubKanali(kod)) {
            t.deger += double(tam(d.oku(QStringLiteral("/pazaryeri/%1/siparisler?adet=1&bas=%2&bit=%3")
                                            .arg(kod, bugun, gunMetni(d.bugun().addDays(1))))["total"]));
            continue;
        }
        for (const Json &s : aySatirlari(d, kod, 0))
            t.deger +=
                jsonMetni(s.value(kod == u"web" ? "siparis_tarih" : "tarih", Json())).startsWith(bugun);
    }
    return t;
}

// The orders of the connected channels waiting for shipment, each from its own answers.
Toplam bekleyenler(Defter &d) {
    Toplam t;
    for (const QString &kod : bagliKanallar(d)) {
        if (hubKanali(kod)) {
            t.deger += double(
                tam(d.oku(QStringLiteral("/pazaryeri/%1/operasyon").arg(kod))["toplam"]["yeni_hazir"]));
            continue;
        }
        // The channel screens' orders go 90 days back, the store's a year.
        for (int geri = 0; geri < (kod == u"web" ? 12 : 4); ++geri) {
            const QDate ay = d.ayBasi().addMonths(-geri);
            const QString donem = QStringLiteral("ay=%1&yil=%2").arg(ay.month()).arg(ay.year());
            if (kod == u"web") {
                const Json s =
                    d.oku(QStringLiteral("/eticaret/siparis-paneli?adet=1&") + donem)["sekme_sayilari"];
                t.deger += double(tam(s["yeni"]) + tam(s["hazirlaniyor"]));
            } else {
                const Json g = d.oku(QStringLiteral("/kanal-siparis?kanal=%1&").arg(kod) + donem)["gruplar"];
                t.deger += double(tam(g["yeni"]["adet"]) + tam(g["hazirlaniyor"]["adet"]));
            }
        }
    }
    return t;
}

// The report counts an order that is new, being prepared, shipped or delivered: not cancelled,
// returned, unsupplied, undelivered or (in the store) waiting for its payment.
bool ciroyaGirer(const QString &grup) {
    return grup == u"yeni" || grup == u"hazirlaniyor" || grup == u"kargoda" || grup == u"teslim";
}

// A channel's order turnover of the days from bas to bit, as its own order list answers show the
// orders: the hub's pages of the period, the channel screens' and the store's month by month (the
// store's by its four counted tabs).
DemoToplam listeCirosu(Defter &d, const QString &kod, const QDate &bas, const QDate &bit) {
    DemoToplam t;
    const auto ekle = [&t](double tutar) {
        t.tutar += tutar;
        ++t.adet;
    };
    if (hubKanali(kod)) {
        for (int sayfa = 1;; ++sayfa) {
            const Json l = d.oku(QStringLiteral("/pazaryeri/%1/siparisler?adet=100&sayfa=%2&bas=%3&bit=%4")
                                     .arg(kod)
                                     .arg(sayfa)
                                     .arg(gunMetni(bas), gunMetni(bit.addDays(1))));
            for (const Json &s : l["items"])
                if (ciroyaGirer(jsonMetni(s["durum_grubu"])))
                    ekle(sayi(s["tutar"]));
            if (!l.value("has_more", false))
                return t;
        }
    }
    for (QDate ay(bas.year(), bas.month(), 1); ay <= bit; ay = ay.addMonths(1)) {
        const int geri = (d.ayBasi().year() - ay.year()) * 12 + d.ayBasi().month() - ay.month();
        if (kod != u"web") {
            for (const Json &s : aySatirlari(d, kod, geri)) {
                const QDate gun = QDate::fromString(jsonMetni(s["tarih"]).left(10), Qt::ISODate);
                if (gun >= bas && gun <= bit && ciroyaGirer(jsonMetni(s["durum"])))
                    ekle(sayi(s["toplam"]));
            }
            continue;
        }
        for (const char *sekme : {"yeni", "hazirlaniyor", "kargoda", "teslim"})
            for (int sayfa = 1, sayfalar = 1; sayfa <= sayfalar; ++sayfa) {
                const Json l =
                    d.oku(QStringLiteral("/eticaret/siparis-paneli?adet=200&sekme=%1&sayfa=%2&ay=%3&yil=%4")
                              .arg(QLatin1String(sekme))
                              .arg(sayfa)
                              .arg(ay.month())
                              .arg(ay.year()));
                sayfalar = int(tam(l["sayfa_sayisi"]));
                for (const Json &s : l["satirlar"]) {
                    const QDate gun = QDate::fromString(jsonMetni(s["siparis_tarih"]).left(10), Qt::ISODate);
                    if (gun >= bas && gun <= bit)
                        ekle(sayi(s["toplam_tutar"]));
                }
            }
    }
    return t;
}

// The general report's order turnover for the period; "site" is the store's code there.
Json siparisCirosu(Defter &d, const QDate &bas, const QDate &bit) {
    return d.oku(QStringLiteral("/raporlar/genel?baslangic=%1&bitis=%2").arg(gunMetni(bas), gunMetni(bit)))
        .value("siparis_cirosu", Json::object());
}

QString tabloKodu(const Json &kanal) {
    const QString kod = jsonMetni(kanal["kanal"]);
    return kod == u"site" ? QStringLiteral("web") : kod;
}

double kanallarinToplami(const Json &ana, const char *alan) {
    double t = 0;
    for (const Json &k : ana.value("kanallar", Json::array()))
        t += sayi(k.value(alan, Json()));
    return t;
}

// The month's site orders in the store's returned tab (none of them cancelled): turnover and count.
std::pair<double, qint64> sitedenIadeler(Defter &d) {
    double tutar = 0;
    qint64 adet = 0;
    for (qint64 sayfa = 1, sayfalar = 1; sayfa <= sayfalar; ++sayfa) {
        const Json l =
            d.oku(QStringLiteral("/eticaret/siparis-paneli?sekme=iade&adet=200&sayfa=%1&").arg(sayfa) +
                  d.ayParametresi());
        sayfalar = tam(l["sayfa_sayisi"]);
        for (const Json &s : l["satirlar"]) {
            tutar += sayi(s["toplam_tutar"]);
            ++adet;
        }
    }
    return {tutar, adet};
}

// What the company's cash boxes and banks (closed ones too) held when the day ended, from their
// statements: each account's opening from its opening day on, and its movements up to that day.
class NakitDefteri {
public:
    explicit NakitDefteri(Defter &d) {
        const Json hesaplar = d.oku(QStringLiteral("/finans/hesaplar?durum=tumu"));
        for (const Json &h : hesaplar["items"]) {
            const std::string tip = h.value("tip", std::string());
            if (tip != "kasa" && tip != "banka")
                continue;
            const QDate acilis = QDate::fromString(jsonMetni(h["acilis_tarihi"]), Qt::ISODate);
            hareketler_.push_back({acilis.isValid() ? acilis : QDate(1, 1, 1), sayi(h["acilis_bakiyesi"])});
            const qint64 id = tam(h["id"]);
            for (int sayfa = 1;; ++sayfa) {
                const Json l = d.oku(
                    QStringLiteral("/finans/hareketler?hesap_id=%1&limit=200&sayfa=%2").arg(id).arg(sayfa));
                for (const Json &m : l["items"])
                    hareketler_.push_back(
                        {QDate::fromString(jsonMetni(m["islem_tarihi"]).left(10), Qt::ISODate),
                         m.value("yon", "") == "giris" ? sayi(m["tutar"]) : -sayi(m["tutar"])});
                if (l["items"].empty() || sayfa * 200 >= tam(l["toplam"]))
                    break;
            }
        }
    }
    double gunSonu(const QDate &gun) const {
        double t = 0;
        for (const auto &[tarih, tutar] : hareketler_)
            t += tarih <= gun ? tutar : 0;
        return t;
    }

private:
    std::vector<std::pair<QDate, double>> hareketler_;
};

using Hesap = std::function<Toplam(Defter &)>;
using AnaDeger = std::function<double(const Json &)>;

struct Satir {
    AnaDeger ana; // the figure of the home page's answer
    Hesap modul;  // what the modules' lists add up to
};

std::map<QString, Satir> satirlar() {
    const auto finans = [](const char *alan) {
        return [alan](const Json &a) {
            return sayi(a["finans"][alan]);
        };
    };
    return {
        {QStringLiteral("ciro"),
         {finans("ciro"),
          [](Defter &d) {
              return satislar(d, false);
          }}},
        {QStringLiteral("ciro_adet"),
         {finans("ciro_adet"),
          [](Defter &d) {
              return satislar(d, true);
          }}},
        {QStringLiteral("kesilen"), {finans("kesilen"), raporGeliri}},
        {QStringLiteral("masraf_adet"),
         {finans("masraf_adet"),
          [](Defter &d) {
              return faturalar(d, "gelen", true);
          }}},
        {QStringLiteral("masraf"),
         {finans("masraf"),
          [](Defter &d) {
              const Toplam gelen = faturalar(d, "gelen", false);
              return Toplam{gelen.deger + sayi(masraflar(d)["ozet"]["secili_toplam"]), gelen.pay + 0.01};
          }}},
        {QStringLiteral("masraf_manuel_adet"),
         {finans("masraf_manuel_adet"),
          [](Defter &d) {
              return Toplam{double(tam(masraflar(d)["toplam"])), 0};
          }}},
        {QStringLiteral("bugun"), {[](const Json &a) { return kanallarinToplami(a, "bugun"); }, bugunkuler}},
        {QStringLiteral("bekleyen"),
         {[](const Json &a) { return kanallarinToplami(a, "bekleyen"); }, bekleyenler}},
    };
}

} // namespace

class TstDemoDefteri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { defter_.reset(); }

    // The e-invoice queue moves on by the stand-in's clock, read or not: an item queued while
    // nobody looks at the queue shows up as an invoice, and its history has each step at its
    // own moment (one step a second), not at the moment the queue was read.
    void faturaKuyruguKendiIlerler() {
        Defter d(QDateTime(QDate(2027, 3, 10), QTime(10, 0)));
        QVERIFY(d.hazir());
        // A price no demo invoice has, to know this one by its total.
        const Json taslak{{"tax_id", "11111111111"},
                          {"title", "Kuyruk Alıcı"},
                          {"city", "Ankara"},
                          {"district", "Çankaya"},
                          {"address", "Deneme Sokak 1"},
                          {"invoice_date", ""},
                          {"note", ""},
                          {"lines", Json::array({{{"name", "Deneme"},
                                                  {"qty", 1},
                                                  {"unit", "ADET"},
                                                  {"unitPrice", 12.34},
                                                  {"vatRate", 20}}})}};
        const auto kes = [&](int aralik) {
            if (d.gonder("POST", QStringLiteral("/_demo/fatura"),
                         Json{{"kes_kuyruk_araligi", aralik}, {"kuyruk_adim_ms", 1000}})
                    .durum != 200)
                return Json();
            Json govde = taslak;
            govde["preview_token"] =
                d.gonder("POST", QStringLiteral("/faturalar/onizleme"), taslak).veri()["preview_token"];
            return d.gonder("POST", QStringLiteral("/faturalar/kes"), govde).veri();
        };
        // One issued at once gives the numbers from which the queued one's will be.
        const Json ilk = kes(0);
        QVERIFY(ilk.is_object());
        QCOMPARE(ilk.value("queued", true), false);
        const qint64 ilkId = tam(ilk["id"]);
        const Json sirada = kes(1);
        QVERIFY(sirada.is_object());
        QCOMPARE(sirada.value("queued", false), true);
        const qint64 kuyrukId = tam(sirada["kuyruk_id"]);

        // Issued with nobody reading the queue.
        qint64 kesilen = 0;
        QVERIFY(tarvix::test::kosulBekle(
            [&] {
                for (qint64 id = ilkId + 1; id <= ilkId + 30 && !kesilen; ++id) {
                    const Cevap c = d.gonder("GET", QStringLiteral("/faturalar/%1").arg(id));
                    if (c.durum == 200 && std::abs(sayi(c.veri()["total_amount"]) - 14.81) < 0.001)
                        kesilen = id;
                }
                return kesilen != 0;
            },
            10000));
        QTest::qWait(1500);

        const Json k = d.oku(QStringLiteral("/faturalar/kuyruk/%1").arg(kuyrukId));
        QCOMPARE(k.value("durum", std::string()), std::string("kesildi"));
        QCOMPARE(tam(k["e_fatura_id"]), kesilen);
        const Json gecmis = k.value("gecmis", Json::array());
        QCOMPARE(gecmis.size(), size_t(3));
        const auto an = [&](size_t i) {
            return QDateTime::fromString(QString::fromStdString(gecmis[i].value("at", std::string())),
                                         QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        };
        QCOMPARE(gecmis[1].value("olay", std::string()), std::string("gonderim_basladi"));
        QCOMPARE(gecmis[2].value("olay", std::string()), std::string("kesildi"));
        QVERIFY(an(0).isValid());
        QCOMPARE(an(0).date(), QDate(2027, 3, 10));
        // Each step a second after the one before, though the queue was read well after both.
        QCOMPARE(an(0).secsTo(an(1)), 1);
        QCOMPARE(an(0).secsTo(an(2)), 2);
        QCOMPARE(QString::fromStdString(k.value("son_deneme", std::string())),
                 an(1).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }

    // Each figure on two days (mid-month, and the first of a month whose previous day was a
    // Sunday), before the writes and after them.
    void anaSayfaToplamlari_data() {
        QTest::addColumn<QDateTime>("an");
        QTest::addColumn<bool>("yazdiktanSonra");
        QTest::addColumn<QString>("rakam");
        const QList<std::pair<const char *, QDateTime>> anlar{
            {"ay ortası", QDateTime(QDate(2026, 12, 16), QTime(15, 30))},
            {"ayın ilk günü", QDateTime(QDate(2027, 3, 1), QTime(11, 0))}};
        for (const auto &[ad, an] : anlar)
            for (const bool sonra : {false, true})
                for (const auto &[rakam, satir] : satirlar())
                    QTest::newRow(QStringLiteral("%1, %2, %3")
                                      .arg(QString::fromUtf8(ad), sonra ? u"yazdıktan sonra" : u"önce", rakam)
                                      .toUtf8()
                                      .constData())
                        << an << sonra << rakam;
    }
    void anaSayfaToplamlari() {
        QFETCH(QDateTime, an);
        QFETCH(bool, yazdiktanSonra);
        QFETCH(QString, rakam);
        Defter &d = defter(an);
        QVERIFY(d.hazir());
        if (yazdiktanSonra)
            QVERIFY(yazildi(d));
        const Satir satir = satirlar().at(rakam);
        const Json anaSayfa = d.oku(QStringLiteral("/dashboard/ana-sayfa"));
        const double ana = satir.ana(anaSayfa);
        const Toplam modul = satir.modul(d);
        QVERIFY2(
            std::abs(ana - modul.deger) <= modul.pay + 1e-6,
            qPrintable(
                QStringLiteral("ana sayfa %1, listeler %2").arg(ana, 0, 'f', 2).arg(modul.deger, 0, 'f', 2)));
        // Every channel the home page counts is one the sidebar shows connected, and every one of
        // those is counted.
        QStringList kodlar;
        for (const Json &k : anaSayfa["kanallar"])
            kodlar << jsonMetni(k["kod"]);
        QStringList bagli = bagliKanallar(d);
        kodlar.sort();
        bagli.sort();
        QCOMPARE(kodlar, bagli);
    }

    // The profit board's month against the web store's overview, per channel (the board's code,
    // "site" for the store) and for all of them: the same orders and amounts, less the returned
    // ones the board leaves out; and the board's day rows add up to its month row.
    void karPanosuGenelBakisla_data() {
        QTest::addColumn<QDateTime>("an");
        QTest::addColumn<bool>("yazdiktanSonra");
        QTest::addColumn<QString>("kanal");
        const QList<std::pair<const char *, QDateTime>> anlar{
            {"ay ortası", QDateTime(QDate(2026, 12, 16), QTime(15, 30))},
            {"ayın ilk günü", QDateTime(QDate(2027, 3, 1), QTime(11, 0))}};
        for (const auto &[ad, an] : anlar)
            for (const bool sonra : {false, true})
                for (const char *kanal : {"site", "trendyol", "hepsiburada", "n11", "pttavm", "trendruum",
                                          "pazarama", "idefix", "shopier", "toplam"})
                    QTest::newRow(QStringLiteral("%1, %2, %3")
                                      .arg(QString::fromUtf8(ad), sonra ? u"yazdıktan sonra" : u"önce",
                                           QLatin1String(kanal))
                                      .toUtf8()
                                      .constData())
                        << an << sonra << QString::fromLatin1(kanal);
    }
    void karPanosuGenelBakisla() {
        QFETCH(QDateTime, an);
        QFETCH(bool, yazdiktanSonra);
        QFETCH(QString, kanal);
        Defter &d = defter(an);
        QVERIFY(d.hazir());
        if (yazdiktanSonra)
            QVERIFY(yazildi(d));
        const Json genel = d.oku(QStringLiteral("/eticaret/genel-bakis"));
        const Json pano = d.oku(QStringLiteral("/pazaryeri/kar-panosu"));
        QVERIFY(pano["gunler"].is_array());
        QCOMPARE(qint64(pano["gunler"].size()), qint64(d.bugun().day()));
        const auto [iadeTutari, iadeAdedi] = sitedenIadeler(d);
        QVERIFY(iadeAdedi > 0 || d.bugun().day() == 1);

        if (kanal == u"site") {
            // The overview's site is "Site Siparişleri"' month.
            const Json ozet =
                d.oku(QStringLiteral("/eticaret/siparis-paneli?adet=1&") + d.ayParametresi())["ozet"];
            QCOMPARE(sayi(genel["site"]["bu_ay_ciro"]), sayi(ozet["toplam_ciro"]));
            QCOMPARE(tam(genel["site"]["bu_ay_siparis"]), tam(ozet["toplam_siparis"]));
        }
        double beklenenCiro = 0;
        qint64 beklenenAdet = 0;
        if (kanal == u"site" || kanal == u"toplam") {
            beklenenCiro = sayi(genel["site"]["bu_ay_ciro"]) - iadeTutari;
            beklenenAdet = tam(genel["site"]["bu_ay_siparis"]) - iadeAdedi;
        }
        if (kanal == u"toplam") {
            beklenenCiro = sayi(genel["toplam"]["ciro"]) - iadeTutari;
            beklenenAdet = tam(genel["toplam"]["siparis"]) - iadeAdedi;
        }
        for (const Json &k : genel["pazaryerleri"])
            if (jsonMetni(k["kod"]) == kanal) {
                beklenenCiro = sayi(k["ciro"]);
                beklenenAdet = tam(k["siparis"]);
            }

        double gunCiro = 0, gunAdet = 0;
        for (const Json &g : pano["gunler"])
            for (auto it = g["kanallar"].begin(); it != g["kanallar"].end(); ++it)
                if (kanal == u"toplam" || QString::fromStdString(it.key()) == kanal) {
                    gunCiro += sayi(it.value()["ciro"]);
                    gunAdet += sayi(it.value()["siparis"]);
                }
        // Each day's row and each card is rounded to the kuruş on its own.
        const double pay = 0.01 * double(d.bugun().day() + 10);
        QVERIFY2(std::abs(gunCiro - beklenenCiro) <= pay, qPrintable(QStringLiteral("pano %1, genel bakış %2")
                                                                         .arg(gunCiro, 0, 'f', 2)
                                                                         .arg(beklenenCiro, 0, 'f', 2)));
        QCOMPARE(qint64(std::llround(gunAdet)), beklenenAdet);
        // A connected hub channel's today on the board is its own home's "bugun" box.
        for (const Json &k : genel["pazaryerleri"])
            if (jsonMetni(k["kod"]) == kanal && hubKanali(kanal) && k.value("durum", "") == "connected") {
                const Json kutu = d.oku(QStringLiteral("/pazaryeri/%1/ana-sayfa-ozeti").arg(kanal))["bugun"];
                const Json bugun =
                    pano["gunler"].back()["kanallar"].value(kanal.toStdString(), Json::object());
                for (const char *alan : {"siparis", "ciro", "ara_kar", "net_kar"})
                    QVERIFY2(std::abs(sayi(bugun.value(alan, Json())) - sayi(kutu.value(alan, Json()))) <=
                                 0.05,
                             alan);
            }
        if (kanal == u"toplam") {
            const Json &ay = pano["donemler"]["ay"];
            QVERIFY(std::abs(sayi(ay["ciro"]) - gunCiro) <= pay);
            QCOMPARE(qint64(std::llround(sayi(ay["siparis"]))), qint64(std::llround(gunAdet)));
            QVERIFY(beklenenAdet > 0);
        }
    }

    // One rate of the day's bulletin wherever a rate is shown or used.
    void kurlarTekBulten_data() {
        QTest::addColumn<QDateTime>("an");
        QTest::newRow("iş günü") << QDateTime(QDate(2026, 12, 16), QTime(15, 30));
        QTest::newRow("hafta sonu") << QDateTime(QDate(2027, 3, 7), QTime(11, 0));
    }
    void kurlarTekBulten() {
        QFETCH(QDateTime, an);
        Defter &d = defter(an);
        QVERIFY(d.hazir());
        for (const char *kod : {"USD", "EUR", "GBP"}) {
            const double ust = sayi(d.oku(QStringLiteral("/ust-cubuk"))["kur"]["kurlar"][kod]["satis"]);
            QVERIFY(ust > 0);
            double arac = 0;
            const Json araclar = d.oku(QStringLiteral("/araclar/veri"));
            for (const Json &k : araclar["kurlar"])
                if (k.value("kod", "") == kod)
                    arac = sayi(k["doviz_satis"]);
            QCOMPARE(arac, ust);
            QCOMPARE(sayi(d.oku(QStringLiteral("/depo/doviz"))["tcmb_son"][kod]), ust);
            QCOMPARE(sayi(d.oku(QStringLiteral("/finans/masraflar/kur?kod=%1&tarih=%2")
                                    .arg(QLatin1String(kod), gunMetni(d.bugun())))["kur"]),
                     ust);
        }
    }

    // Every account of the generated history on two days: a cash box, a bank or the terminal never
    // holds less than nothing after any of its movements (a card may owe), each balance is the
    // opening plus the movements its statement lists, and a closed account holds nothing.
    void hesapBakiyeleri_data() {
        QTest::addColumn<QDateTime>("an");
        QTest::addColumn<qint64>("hesapId");
        const QList<std::pair<const char *, QDateTime>> anlar{
            {"aralık", QDateTime(QDate(2026, 12, 31), QTime(18, 0))},
            {"artık yıl", QDateTime(QDate(2028, 2, 29), QTime(9, 15))}};
        const char *const hesaplar[] = {
            "Merkez Kasa",       "Garanti BBVA TL",        "Akbank POS",
            "İş Bankası Ticari", "Ziraat Bankası Vadesiz", "Yapı Kredi World Kart",
            "Eski Şube Kasası",  "QNB Yedek Hesap"};
        for (const auto &[gun, an] : anlar)
            for (qint64 id = 1; id <= qint64(std::size(hesaplar)); ++id)
                QTest::newRow(QStringLiteral("%1, %2")
                                  .arg(QString::fromUtf8(gun), QString::fromUtf8(hesaplar[id - 1]))
                                  .toUtf8()
                                  .constData())
                    << an << id;
    }
    void hesapBakiyeleri() {
        QFETCH(QDateTime, an);
        QFETCH(qint64, hesapId);
        Defter &d = defter(an);
        QVERIFY(d.hazir());
        Json hesap;
        const Json hesaplar = d.oku(QStringLiteral("/finans/hesaplar?durum=tumu"));
        for (const Json &h : hesaplar["items"])
            if (tam(h["id"]) == hesapId)
                hesap = h;
        QVERIFY(hesap.is_object());
        const bool borclanabilir = hesap.value("tip", "") == "kredi_karti";
        // The statement, newest first, page by page.
        std::vector<Json> satirlar;
        qint64 toplam = 0;
        for (int sayfa = 1;; ++sayfa) {
            const Json l = d.oku(
                QStringLiteral("/finans/hareketler?hesap_id=%1&limit=200&sayfa=%2").arg(hesapId).arg(sayfa));
            toplam = tam(l["toplam"]);
            for (const Json &h : l["items"])
                satirlar.push_back(h);
            if (l["items"].empty() || qint64(satirlar.size()) >= toplam)
                break;
        }
        QCOMPARE(qint64(satirlar.size()), toplam);
        QCOMPARE(toplam, tam(hesap["hareket_sayisi"]));
        double bakiye = sayi(hesap["acilis_bakiyesi"]);
        QVERIFY(bakiye >= 0);
        // A card's statement is paid each month: it owes at most the spending of this month and the last.
        QString ay;
        double buAy = 0, gecenAy = 0;
        for (auto it = satirlar.rbegin(); it != satirlar.rend(); ++it) {
            const Json &h = *it;
            const bool giris = h.value("yon", "") == "giris";
            bakiye += giris ? sayi(h["tutar"]) : -sayi(h["tutar"]);
            if (const QString gun = jsonMetni(h["islem_tarihi"]).left(7); gun != ay) {
                gecenAy = gun.left(4).toInt() * 12 + gun.mid(5).toInt() ==
                                  ay.left(4).toInt() * 12 + ay.mid(5).toInt() + 1
                              ? buAy
                              : 0;
                buAy = 0;
                ay = gun;
            }
            buAy += giris ? 0 : sayi(h["tutar"]);
            if (borclanabilir)
                QVERIFY2(-bakiye <= buAy + gecenAy + 0.005,
                         qPrintable(
                             QStringLiteral("#%1 %2: %3").arg(tam(h["id"])).arg(ay).arg(bakiye, 0, 'f', 2)));
            QVERIFY2(
                std::abs(sayi(h["bakiye"]) - bakiye) < 0.005,
                qPrintable(
                    QStringLiteral("#%1: %2 ≠ %3").arg(tam(h["id"])).arg(sayi(h["bakiye"])).arg(bakiye)));
            if (!borclanabilir)
                QVERIFY2(bakiye > -0.005, qPrintable(QStringLiteral("#%1 %2: %3")
                                                         .arg(tam(h["id"]))
                                                         .arg(jsonMetni(h["islem_tarihi"]))
                                                         .arg(bakiye, 0, 'f', 2)));
        }
        QVERIFY(std::abs(sayi(hesap["bakiye"]) - bakiye) < 0.005);
        // A closed account handed over what it held.
        if (!hesap.value("aktif", true))
            QCOMPARE(sayi(hesap["bakiye"]), 0.0);
    }

    // The company's cash is positive and of the size its sales carry: between a week's and a
    // year's turnover of the month shown on the home page.
    void nakitCiroyaOranli_data() {
        QTest::addColumn<QDateTime>("an");
        QTest::newRow("aralık") << QDateTime(QDate(2026, 12, 31), QTime(18, 0));
        QTest::newRow("artık yıl") << QDateTime(QDate(2028, 2, 29), QTime(9, 15));
    }
    void nakitCiroyaOranli() {
        QFETCH(QDateTime, an);
        Defter &d = defter(an);
        QVERIFY(d.hazir());
        const Json toplamlar = d.oku(QStringLiteral("/finans/ozet"))["toplamlar"];
        QVERIFY(sayi(toplamlar["kasa"]) >= 0);
        QVERIFY(sayi(toplamlar["banka"]) >= 0);
        QVERIFY(sayi(toplamlar["net"]) > 0);
        // A month's turnover from the first of the month up to today, counted as a full month.
        const double gunler = d.bugun().day();
        const double aylik =
            sayi(d.oku(QStringLiteral("/dashboard/ana-sayfa"))["finans"]["ciro"]) * 30.0 / gunler;
        const double nakit = sayi(toplamlar["nakit"]);
        qInfo("nakit %.2f, aylık ciro %.2f", nakit, aylik);
        QVERIFY2(nakit > aylik / 4 && nakit < aylik * 12,
                 qPrintable(
                     QStringLiteral("nakit %1, aylık ciro %2").arg(nakit, 0, 'f', 2).arg(aylik, 0, 'f', 2)));
    }

    // The cash-flow report's realised cash is Kasa & Banka's: it opens at what the cash boxes and
    // banks held when the period began and closes at what they held when it ended, its months
    // carry the one to the other, and up to today it closes at the accounts' balance. A period
    // from before the accounts were opened opens empty and brings their openings in.
    void nakitAkisiHesaplarla_data() {
        QTest::addColumn<QDate>("bas");
        QTest::addColumn<QDate>("bit");
        QTest::addColumn<bool>("yazdiktanSonra");
        for (const bool sonra : {false, true}) {
            const char *ek = sonra ? ", yazdıktan sonra" : "";
            QTest::newRow(qPrintable(QStringLiteral("yıl başından bugüne%1").arg(QString::fromUtf8(ek))))
                << QDate(2026, 1, 1) << QDate(2026, 12, 31) << sonra;
            QTest::newRow(qPrintable(QStringLiteral("geçen çeyrek%1").arg(QString::fromUtf8(ek))))
                << QDate(2026, 7, 1) << QDate(2026, 9, 30) << sonra;
        }
        QTest::newRow("hesaplar açılmadan önceden") << QDate(2024, 11, 15) << QDate(2025, 2, 10) << false;
    }
    void nakitAkisiHesaplarla() {
        QFETCH(QDate, bas);
        QFETCH(QDate, bit);
        QFETCH(bool, yazdiktanSonra);
        Defter &d = defter(QDateTime(QDate(2026, 12, 31), QTime(18, 0)));
        QVERIFY(d.hazir());
        if (yazdiktanSonra)
            QVERIFY(kasayaYazildi(d));
        const Json r = d.oku(QStringLiteral("/raporlar/nakit-akis?mod=nakit&baslangic=%1&bitis=%2")
                                 .arg(gunMetni(bas), gunMetni(bit)));
        const NakitDefteri defter(d);
        const double acilis = defter.gunSonu(bas.addDays(-1)), kapanis = defter.gunSonu(bit);
        QVERIFY2(
            std::abs(sayi(r["acilis_bakiye"]) - acilis) < 0.005,
            qPrintable(QStringLiteral("rapor %1, hesaplar %2").arg(sayi(r["acilis_bakiye"])).arg(acilis)));
        QVERIFY2(
            std::abs(sayi(r["kapanis_bakiye"]) - kapanis) < 0.005,
            qPrintable(QStringLiteral("rapor %1, hesaplar %2").arg(sayi(r["kapanis_bakiye"])).arg(kapanis)));
        double bakiye = acilis;
        for (const Json &ay : r["aylik"]) {
            bakiye += sayi(ay["giris"]) - sayi(ay["cikis"]);
            QVERIFY(std::abs(sayi(ay["kumulatif"]) - bakiye) < 0.01 * double(r["aylik"].size()));
        }
        QVERIFY(std::abs(bakiye - kapanis) < 0.01 * double(r["aylik"].size()));
        double turlerNeti = 0;
        for (const Json &t : r["turler"])
            turlerNeti += sayi(t["giris"]) - sayi(t["cikis"]);
        QVERIFY(std::abs(acilis + turlerNeti - kapanis) < 0.01 * double(r["turler"].size()));
        if (bit == d.bugun())
            QVERIFY(std::abs(kapanis - sayi(d.oku(QStringLiteral("/finans/ozet"))["toplamlar"]["nakit"])) <
                    0.005);
        if (bas < QDate(2024, 12, 31)) {
            QCOMPARE(acilis, 0.0);
            QVERIFY(std::any_of(r["turler"].begin(), r["turler"].end(),
                                [](const Json &t) { return t.value("tur", "") == "acilis"; }));
        }
        // The projection starts from today's cash.
        QVERIFY(
            std::abs(sayi(d.oku(QStringLiteral("/raporlar/nakit-projeksiyon?gun=30"))["baslangic_bakiye"]) -
                     defter.gunSonu(d.bugun())) < 0.005);
    }

    // The cafe's day is one book: the point of sale's today, the register's open period (its last
    // closing was at a quarter to midnight) and that closing read the sales the day reports read,
    // and a ticket paid on the register moves the first two with today's report.
    void kafeGunu_data() {
        QTest::addColumn<bool>("odedikten");
        QTest::addColumn<QString>("rakam");
        for (const bool sonra : {false, true})
            for (const char *rakam : {"satis noktasi", "acik donem", "dunun z kapanisi"})
                QTest::newRow(QStringLiteral("%1, %2")
                                  .arg(QLatin1String(rakam), sonra ? u"ödedikten sonra" : u"önce")
                                  .toUtf8()
                                  .constData())
                    << sonra << QString::fromLatin1(rakam);
    }
    void kafeGunu() {
        QFETCH(bool, odedikten);
        QFETCH(QString, rakam);
        // Seconds past the minute, so no generated sale's minute comes between two reads.
        Defter &d = defter(QDateTime(QDate(2026, 12, 16), QTime(15, 30, 10)));
        QVERIFY(d.hazir());
        if (odedikten)
            QVERIFY(kafeOdendi(d));
        const bool dun = rakam == u"dunun z kapanisi";
        const Json rapor = d.oku(QStringLiteral("/kafe/rapor/gun?tarih=") +
                                 gunMetni(d.bugun().addDays(dun ? -1 : 0)))["ozet"];
        KafeRakami r;
        if (rakam == u"satis noktasi") {
            const Json o = d.oku(QStringLiteral("/kafe/ozet"));
            r = {sayi(o["bugun_ciro"]), tam(o["bugun_adisyon"]), tam(o["bugun_misafir"])};
        } else if (rakam == u"acik donem") {
            const Json o = d.oku(QStringLiteral("/kafe/kasa-oturumu"))["ozet"];
            r = {sayi(o["net_satis"]), tam(o["adisyon_adedi"])};
            QVERIFY2(std::abs(sayi(o["kdv"]) - sayi(rapor["kdv"])) < 0.015, o["kdv"].dump().c_str());
        } else {
            const Json l = d.oku(QStringLiteral("/kafe/kasa-oturumu/kapanislar?sayfa=1&adet=1"));
            QCOMPARE(tam(l["toplam"]), 40);
            const Json &z = l["items"][0];
            QCOMPARE(jsonMetni(z["kapanis"]), gunMetni(d.bugun().addDays(-1)) + QStringLiteral(" 23:45:00"));
            r = {sayi(z["brut_satis"]), tam(z["adisyon_adedi"])};
        }
        QVERIFY(tam(rapor["adisyon_adedi"]) > 0);
        QVERIFY2(
            std::abs(r.ciro - sayi(rapor["ciro"])) < 0.005,
            qPrintable(
                QStringLiteral("%1, rapor %2").arg(r.ciro, 0, 'f', 2).arg(sayi(rapor["ciro"]), 0, 'f', 2)));
        QCOMPARE(r.adisyon, tam(rapor["adisyon_adedi"]));
        if (r.misafir >= 0)
            QCOMPARE(r.misafir, tam(rapor["misafir"]));
    }

    // Every ticket the cafe's report counts names its waiter: the seeded paid tickets and the
    // generated ones, and a ticket paid on the register keeps the waiter who opened it.
    void kafeGarsonlari_data() {
        QTest::addColumn<bool>("odedikten");
        QTest::newRow("tohum") << false;
        QTest::newRow("ödedikten sonra") << true;
    }
    void kafeGarsonlari() {
        QFETCH(bool, odedikten);
        Defter &d = defter(QDateTime(QDate(2026, 12, 16), QTime(15, 30, 10)));
        QVERIFY(d.hazir());
        const auto garsonlar = [&d] {
            std::map<QString, std::pair<qint64, double>> m;
            const Json r = d.oku(QStringLiteral("/kafe/rapor/gun?tarih=") + gunMetni(d.bugun()));
            for (const Json &g : r["garsonlar"])
                m[jsonMetni(g["ad"])] = {tam(g["adisyon"]), sayi(g["ciro"])};
            return m;
        };
        const auto once = garsonlar();
        QVERIFY(!once.empty());
        QVERIFY2(!once.count(QString()), "adı boş garson satırı");
        if (!odedikten)
            return;
        // Ticket 503 was opened by Can Kasiyer.
        QCOMPARE(jsonMetni(d.oku(QStringLiteral("/kafe/adisyon/503"))["garson"]),
                 QStringLiteral("Can Kasiyer"));
        const double odenen = adisyonOde(d, 503);
        QVERIFY(odenen > 0);
        const auto sonra = garsonlar();
        QVERIFY2(!sonra.count(QString()), "adı boş garson satırı");
        const QString can = QStringLiteral("Can Kasiyer");
        QCOMPARE(sonra.at(can).first, once.count(can) ? once.at(can).first + 1 : 1);
        QVERIFY(std::abs(sonra.at(can).second - (once.count(can) ? once.at(can).second : 0) - odenen) <
                0.005);
    }

    // The web store's orders come at one rate a day: this month holds about the days that have
    // passed of it, the day it is included up to the hour, never a month's orders in a few days.
    void siteSiparisleriGunlere_data() {
        QTest::addColumn<QDateTime>("an");
        QTest::newRow("ayın 2'si") << QDateTime(QDate(2027, 3, 2), QTime(15, 30));
        QTest::newRow("ayın 28'i") << QDateTime(QDate(2027, 3, 28), QTime(10, 0));
        QTest::newRow("yılın son saniyeleri") << QDateTime(QDate(2027, 12, 31), QTime(23, 59, 30));
    }
    void siteSiparisleriGunlere() {
        QFETCH(QDateTime, an);
        Defter &d = defter(an);
        QVERIFY(d.hazir());
        const auto ayinkiler = [&d](const QDate &ay) {
            return tam(d.oku(QStringLiteral("/eticaret/siparis-paneli?adet=1&ay=%1&yil=%2")
                                 .arg(ay.month())
                                 .arg(ay.year()))["toplam"]);
        };
        // The rate of the full months before.
        double oncekiler = 0, gunler = 0;
        for (int geri = 1; geri <= 3; ++geri) {
            const QDate ay = d.ayBasi().addMonths(-geri);
            oncekiler += double(ayinkiler(ay));
            gunler += ay.daysInMonth();
        }
        const double oran = oncekiler / gunler;
        QVERIFY(oran > 5);
        // Orders come from 08:00 to 23:00.
        const double bugun = std::clamp((an.time().msecsSinceStartOfDay() / 3600000.0 - 8) / 15, 0.0, 1.0);
        const double beklenen = oran * (d.bugun().day() - 1 + bugun);
        const double buAy = double(ayinkiler(d.ayBasi()));
        qInfo("bu ay %.0f, beklenen %.1f", buAy, beklenen);
        QVERIFY2(buAy <= beklenen * 1.3 + 3 && buAy >= beklenen * 0.7 - 3,
                 qPrintable(QStringLiteral("bu ay %1, beklenen %2").arg(buAy).arg(beklenen, 0, 'f', 1)));
        // None comes later than now.
        const Json son = d.oku(QStringLiteral("/eticaret/siparis-paneli?adet=1&") + d.ayParametresi());
        if (!son["satirlar"].empty())
            QVERIFY(QDateTime::fromString(jsonMetni(son["satirlar"][0]["siparis_tarih"]).left(19),
                                          Qt::ISODate) <= an);
    }

    // The report's marketplace order turnover is, channel by channel, what that channel's own
    // order list answers add up to for the period, and every connected channel is in it.
    void siparisCirosuKanallarinListeleri_data() {
        QTest::addColumn<bool>("yilBasindan");
        QTest::newRow("bu ay") << false;
        QTest::newRow("yıl başından") << true;
    }
    void siparisCirosuKanallarinListeleri() {
        QFETCH(bool, yilBasindan);
        Defter &d = defter(QDateTime(QDate(2026, 12, 16), QTime(15, 30)));
        QVERIFY(d.hazir());
        const QDate bas = yilBasindan ? QDate(d.bugun().year(), 1, 1) : d.ayBasi();
        const Json ciro = siparisCirosu(d, bas, d.bugun());
        QVERIFY(ciro["uyarilar"].empty());
        QStringList sayilan;
        DemoToplam toplam;
        for (const Json &k : ciro["kanallar"]) {
            const QString kod = tabloKodu(k), durum = jsonMetni(k["durum"]);
            QVERIFY2(durum != u"hata", qPrintable(kod));
            if (!k.contains("ciro"))
                continue;
            sayilan << kod;
            const DemoToplam liste = listeCirosu(d, kod, bas, d.bugun());
            QVERIFY2(liste.adet > 0, qPrintable(kod));
            QCOMPARE(tam(k["adet"]), liste.adet);
            QVERIFY2(std::abs(sayi(k["ciro"]) - liste.tutar) <= 0.005 * double(liste.adet) + 1e-6,
                     qPrintable(QStringLiteral("%1: rapor %2, liste %3")
                                    .arg(kod)
                                    .arg(sayi(k["ciro"]), 0, 'f', 2)
                                    .arg(liste.tutar, 0, 'f', 2)));
            toplam.tutar += sayi(k["ciro"]);
            toplam.adet += tam(k["adet"]);
        }
        QCOMPARE(tam(ciro["toplam"]["adet"]), toplam.adet);
        QVERIFY(std::abs(sayi(ciro["toplam"]["ciro"]) - toplam.tutar) <
                0.005 * double(sayilan.size()) + 1e-6);
        // Every channel the sidebar shows connected is counted; the passive PTT AVM's orders
        // stopped 45 days ago, so only the year holds them; Trendruum was never set up.
        for (const QString &kod : bagliKanallar(d))
            QVERIFY2(sayilan.contains(kod), qPrintable(kod));
        QCOMPARE(sayilan.contains(QStringLiteral("pttavm")), yilBasindan);
        QVERIFY(!sayilan.contains(QStringLiteral("trendruum")));
    }

    // A fault switch that fails a channel's order list puts that channel, and only it, in error:
    // its figures leave the total and a warning names it. A delay fails nothing.
    void siparisCirosuArizaliKanal_data() {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("onek");
        QTest::addColumn<QStringList>("hatali");
        QTest::newRow("pazaryeri kanalı 503")
            << QStringLiteral("hata_durumu") << QStringLiteral("/pazaryeri/n11")
            << QStringList{QStringLiteral("n11")};
        QTest::newRow("kanal ekranları yanıtsız")
            << QStringLiteral("yaz_ve_dusur") << QStringLiteral("/kanal-siparis")
            << QStringList{QStringLiteral("idefix"), QStringLiteral("shopier")};
        QTest::newRow("web sitesi bozuk gövde")
            << QStringLiteral("yaz_ve_bozuk_govde") << QStringLiteral("/eticaret")
            << QStringList{QStringLiteral("web")};
        QTest::newRow("gecikme bozmaz")
            << QStringLiteral("gecikme_ms") << QStringLiteral("/pazaryeri/n11") << QStringList();
    }
    void siparisCirosuArizaliKanal() {
        QFETCH(QString, anahtar);
        QFETCH(QString, onek);
        QFETCH(QStringList, hatali);
        Defter &d = defter(QDateTime(QDate(2026, 12, 16), QTime(15, 30)));
        QVERIFY(d.hazir());
        const Json saglam = siparisCirosu(d, d.ayBasi(), d.bugun());
        const Json deger = anahtar == u"hata_durumu"  ? Json(503)
                           : anahtar == u"gecikme_ms" ? Json(1)
                                                      : Json(true);
        QCOMPARE(d.anahtarla(Json{{anahtar.toStdString(), deger}, {"yol_oneki", onek.toStdString()}}).durum,
                 200);
        const Json ciro = siparisCirosu(d, d.ayBasi(), d.bugun());
        QCOMPARE(d.anahtarla(Json{{"sifirla", true}}).durum, 200);

        DemoToplam eksik;
        QStringList gorulen;
        for (const Json &once : saglam["kanallar"]) {
            const QString kod = tabloKodu(once);
            const auto it = std::find_if(ciro["kanallar"].begin(), ciro["kanallar"].end(),
                                         [&](const Json &k) { return tabloKodu(k) == kod; });
            QVERIFY2(it != ciro["kanallar"].end(), qPrintable(kod));
            if (hatali.contains(kod)) {
                QCOMPARE(jsonMetni((*it)["durum"]), QStringLiteral("hata"));
                QVERIFY(!it->contains("ciro"));
                eksik.tutar += sayi(once["ciro"]);
                eksik.adet += tam(once["adet"]);
                gorulen << kod;
                const QString ad = jsonMetni(once["ad"]);
                QVERIFY2(std::any_of(ciro["uyarilar"].begin(), ciro["uyarilar"].end(),
                                     [&](const Json &u) { return jsonMetni(u).startsWith(ad); }),
                         qPrintable(ad));
            } else {
                QCOMPARE(jsonMetni((*it)["durum"]), jsonMetni(once["durum"]));
                QCOMPARE(sayi((*it).value("ciro", Json())), sayi(once.value("ciro", Json())));
            }
        }
        QCOMPARE(gorulen, hatali);
        QCOMPARE(qsizetype(ciro["uyarilar"].size()), hatali.size());
        QCOMPARE(tam(ciro["toplam"]["adet"]), tam(saglam["toplam"]["adet"]) - eksik.adet);
        QVERIFY(std::abs(sayi(ciro["toplam"]["ciro"]) - (sayi(saglam["toplam"]["ciro"]) - eksik.tutar)) <
                0.02);
        // Switched off, no channel is in error again.
        QVERIFY(siparisCirosu(d, d.ayBasi(), d.bugun())["uyarilar"].empty());
    }

private:
    // A manual movement of 1,234.56 ₺ into the main cash box today, once per stand-in.
    bool kasayaYazildi(Defter &d) {
        if (kasayaYazildi_)
            return true;
        const Cevap c = d.gonder(
            "POST", QStringLiteral("/finans/hareketler"),
            Json{{"istek_anahtari", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
                 {"hesap_id", 1},
                 {"yon", "giris"},
                 {"tutar", 1234.56},
                 {"islem_tarihi", gunMetni(d.bugun()).toStdString()},
                 {"aciklama", "Deneme yatırma"}});
        kasayaYazildi_ = c.durum == 200;
        return kasayaYazildi_;
    }

    // Ticket 501 paid by card, once per stand-in: today's report, the point of sale and the open
    // period each move by what it took, and the report counts it as card.
    bool kafeOdendi(Defter &d) {
        if (kafeOdendi_)
            return true;
        const auto rakamlar = [&d] {
            const Json rapor = d.oku(QStringLiteral("/kafe/rapor/gun?tarih=") + gunMetni(d.bugun()));
            return std::array<double, 4>{
                sayi(rapor["ozet"]["ciro"]), kartTahsilati(rapor),
                sayi(d.oku(QStringLiteral("/kafe/ozet"))["bugun_ciro"]),
                sayi(d.oku(QStringLiteral("/kafe/kasa-oturumu"))["ozet"]["net_satis"])};
        };
        const std::array<double, 4> once = rakamlar();
        const double odenen = adisyonOde(d, 501);
        const std::array<double, 4> sonra = rakamlar();
        kafeOdendi_ = odenen > 0;
        for (size_t i = 0; i < once.size(); ++i)
            kafeOdendi_ = kafeOdendi_ && std::abs(sonra[i] - once[i] - odenen) < 0.005;
        return kafeOdendi_;
    }

    Defter &defter(const QDateTime &an) {
        // One stand-in at a time: its clock is the process's.
        if (!defter_ || an_ != an) {
            defter_.reset();
            yazildi_ = false;
            kafeOdendi_ = false;
            kasayaYazildi_ = false;
            an_ = an;
            defter_ = std::make_unique<Defter>(an);
        }
        return *defter_;
    }

    // A new outgoing invoice, a new expense, a pulled marketplace order and a paid cafe ticket, once
    // per stand-in; the first three move their figures on the home page by what they wrote.
    bool yazildi(Defter &d) {
        if (yazildi_)
            return true;
        const auto finans = [&d] {
            return d.oku(QStringLiteral("/dashboard/ana-sayfa"));
        };
        const Json once = finans();
        const Json taslak{
            {"tax_id", "11111111111"},
            {"title", "Deneme Alıcı"},
            {"city", "Ankara"},
            {"district", "Çankaya"},
            {"address", "Deneme Sokak 1"},
            {"invoice_date", ""},
            {"note", ""},
            {"lines",
             Json::array(
                 {{{"name", "Deneme"}, {"qty", 2}, {"unit", "ADET"}, {"unitPrice", 100}, {"vatRate", 20}}})}};
        Json kes = taslak;
        kes["preview_token"] =
            d.gonder("POST", QStringLiteral("/faturalar/onizleme"), taslak).veri()["preview_token"];
        const Cevap fatura = d.gonder("POST", QStringLiteral("/faturalar/kes"), kes);
        const Cevap masraf = d.gonder(
            "POST", QStringLiteral("/finans/masraflar"),
            Json{{"istek_anahtari", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
                 {"masraf_tarihi", gunMetni(d.bugun()).toStdString()},
                 {"kalem_id", 1},
                 {"tutar", 500},
                 {"kdv_orani", 20},
                 {"kdv_tutari", 83.33},
                 {"para_birimi", "TRY"},
                 {"odeme_durumu", "odenecek"},
                 {"aciklama", "Deneme"}});
        const Cevap cekim =
            d.gonder("POST", QStringLiteral("/pazaryeri/trendyol/siparis-cek"), Json::object());
        const double kafe = adisyonOde(d, 502);
        if (fatura.durum != 200 || fatura.veri().value("queued", true) || masraf.durum != 200 ||
            cekim.durum != 200 || !(kafe > 0))
            return false;
        const Json sonra = finans();
        const qint64 yeni = tam(cekim.veri()["yeni"]);
        yazildi_ =
            std::abs(sayi(sonra["finans"]["kesilen"]) - sayi(once["finans"]["kesilen"]) - 240) < 0.005 &&
            std::abs(sayi(sonra["finans"]["masraf"]) - sayi(once["finans"]["masraf"]) - 500) < 0.005 &&
            tam(sonra["finans"]["masraf_manuel_adet"]) == tam(once["finans"]["masraf_manuel_adet"]) + 1 &&
            yeni > 0 && kanallarinToplami(sonra, "bugun") == kanallarinToplami(once, "bugun") + double(yeni);
        return yazildi_;
    }

    std::unique_ptr<Defter> defter_;
    QDateTime an_;
    bool yazildi_ = false;
    bool kafeOdendi_ = false;
    bool kasayaYazildi_ = false;
};

} // namespace tst_demo_defteri

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_demo_defteri::TstDemoDefteri)
#include "tst_demo_defteri.moc"
