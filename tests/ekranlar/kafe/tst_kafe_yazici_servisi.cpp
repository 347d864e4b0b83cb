// The kitchen-ticket print service run by hand: the scripted server plays the company's kitchen
// with its leases, the recording printer system takes the jobs, the clock and the timer move only
// when the test says. Its failure table, its pace, the reports it owes, the warnings, and a long
// run of tickets with lost replies and restarts in which every ticket prints exactly once.
#include "app/bildirim/bildirim_merkezi.h"
#include "app/bildirim/bildirim_sesi.h"
#include "app/bildirim/ses_calar.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_mutfak_yazici.h"
#include "app/ekranlar/kafe/kafe_uyari.h"
#include "app/ekranlar/kafe/kafe_yazici_servisi.h"
#include "app/ekranlar/kafe/kafe_yerel_ayar.h"
#include "app/ekranlar/secili_rota.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/bildirim/bildirim_test_ortami.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <map>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;
namespace tst_kafe_yazici_servisi {

using ms = std::chrono::milliseconds;

namespace {

const QString kKok = QStringLiteral("/api/mobile/kafe/mutfak");
const QString kCihaz = QStringLiteral("MUTFAK-PC:0b5c7f3e-1111-4222-8333-444455556666");
const QString kYazici = QStringLiteral("Mutfak");
constexpr qint64 kFirma = 3;

// The company's kitchen on the server: tickets leased to one device at a time and marked printed
// by its report. Replies can be scripted ahead of the model, or dropped after it acted.
struct SahteMutfak {
    struct Fis {
        bool basildi = false;
        bool yenidenBasim = false;
        QString kiraci;
        QString istasyon = QStringLiteral("mutfak");
    };
    const QStringList *istasyonlar = nullptr; // the asking device's; a take hands out only theirs
    std::map<qint64, Fis> fisler;
    qint64 rev = 1;
    QList<Yanit> alYanitlari, basildiYanitlari, listeYanitlari;
    std::function<bool()> alDusur = [] {
        return false;
    };
    std::function<bool()> basildiDusur = [] {
        return false;
    };
    QList<qint64> alinanIdler; // the ids asked for by name, 0 for "the next one"
    QList<qint64> raporlar;

    void ekle(qint64 id, const QString &istasyon = QStringLiteral("mutfak")) {
        fisler[id] = Fis{.istasyon = istasyon};
        ++rev;
    }
    static Json fisJson(qint64 id, const Fis &f) {
        return Json{{"id", id},
                    {"no", ("M-" + QString::number(id)).toStdString()},
                    {"masa", "Bahçe 3"},
                    {"istasyon", f.istasyon.toStdString()},
                    {"basim_durumu", f.basildi ? "basildi" : (f.kiraci.isEmpty() ? "bekliyor" : "alindi")},
                    {"yeniden_basim", f.yenidenBasim},
                    {"kalemler", Json::array({Json{{"id", id * 10}, {"ad", "Tost"}, {"adet", 1}}})}};
    }
    Yanit liste(const AlinanIstek &i) {
        if (!listeYanitlari.isEmpty())
            return listeYanitlari.takeFirst();
        const QString rs = QString::number(rev);
        if (i.sorgu.queryItemValue(QStringLiteral("since_rev")) == rs)
            return Yanit::zarf(200, true, QString(), Json{{"degismedi", true}, {"rev", rs.toStdString()}});
        Json l = Json::array();
        for (const auto &[id, f] : fisler)
            if (!f.basildi)
                l.push_back(fisJson(id, f));
        return Yanit::zarf(200, true, QString(), Json{{"fisler", l}, {"rev", rs.toStdString()}});
    }
    Yanit al(const AlinanIstek &i) {
        const Json g = i.json();
        const qint64 istenen = g.value("fis_id", qint64(0));
        alinanIdler << istenen;
        if (!alYanitlari.isEmpty())
            return alYanitlari.takeFirst();
        const QString cihaz = QString::fromStdString(g.value("cihaz_uid", std::string()));
        std::optional<qint64> verilen;
        if (istenen > 0) {
            auto it = fisler.find(istenen);
            if (it == fisler.end())
                return Yanit::zarf(404, false, QStringLiteral("Fiş bulunamadı."));
            if (it->second.basildi && !it->second.yenidenBasim)
                return Yanit::json(
                    409, Json{{"success", false}, {"message", "Fiş basıldı."}, {"code", "zaten_basildi"}});
            verilen = istenen;
        } else {
            for (auto &[id, f] : fisler)
                if ((!f.basildi || f.yenidenBasim) && (!istasyonlar || istasyonlar->contains(f.istasyon))) {
                    verilen = id;
                    break;
                }
        }
        Json fis = nullptr;
        if (verilen) {
            Fis &f = fisler[*verilen];
            f.kiraci = cihaz;
            ++rev;
            fis = fisJson(*verilen, f);
        }
        if (alDusur())
            return Yanit::dusur();
        return Yanit::zarf(200, true, QString(), Json{{"fis", fis}});
    }
    Yanit basildi(const AlinanIstek &i) {
        const qint64 id = i.yol.section(QLatin1Char('/'), -2, -2).toLongLong();
        raporlar << id;
        if (!basildiYanitlari.isEmpty())
            return basildiYanitlari.takeFirst();
        auto it = fisler.find(id);
        if (it == fisler.end())
            return Yanit::zarf(404, false, QStringLiteral("Fiş bulunamadı."));
        it->second.basildi = true;
        it->second.yenidenBasim = false;
        it->second.kiraci.clear();
        ++rev;
        if (basildiDusur())
            return Yanit::dusur();
        return Yanit::zarf(200, true, QString(), Json{{"durum", "basildi"}});
    }
    bool hepsiBasildi() const {
        return std::all_of(fisler.begin(), fisler.end(), [](const auto &e) { return e.second.basildi; });
    }
};

// The recording printer system that takes a few milliseconds over each raw job, as a spooler does:
// long enough for a restart to find a ticket halfway through its print.
class YavasYaziciSistemi final : public YaziciSistemi {
public:
    explicit YavasYaziciSistemi(std::shared_ptr<KayitliYaziciSistemi> ic) : ic_(std::move(ic)) {}
    std::optional<QList<YaziciKaydi>> yazicilar() override { return ic_->yazicilar(); }
    QString varsayilan() override { return ic_->varsayilan(); }
    YaziciBulma durum(const QString &ad, YaziciDurumBilgisi *bilgi) override { return ic_->durum(ad, bilgi); }
    std::optional<int> dpi(const QString &ad) override { return ic_->dpi(ad); }
    IsSonucu hamIs(const QString &ad, const QString &belgeAdi, const QByteArray &veri) override {
        QThread::msleep(6);
        return ic_->hamIs(ad, belgeAdi, veri);
    }
    IsSonucu sayfaIsi(const QString &ad, const QString &belgeAdi, QSizeF olcuMm, int dpi,
                      const QList<BaskiSayfasi> &sayfalar) override {
        return ic_->sayfaIsi(ad, belgeAdi, olcuMm, dpi, sayfalar);
    }
    int dosyaIsi(const QString &ad, const QString &belgeAdi, const QString &yol,
                 const QByteArray &bicim) override {
        return ic_->dosyaIsi(ad, belgeAdi, yol, bicim);
    }

private:
    std::shared_ptr<KayitliYaziciSistemi> ic_;
};

Json hataGovdesi(const char *mesaj, const char *kod) {
    return Json{{"success", false}, {"message", mesaj}, {"code", kod}};
}

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    KafeIstemci istemci{*auth.client};
    KafeDosyaDepo depo{gecici.veriKlasoru()};
    std::unique_ptr<KafeYerelAyarNotifier> yerel;
    std::shared_ptr<KayitliYaziciSistemi> yazicilar = std::make_shared<KayitliYaziciSistemi>();
    KafeWindowsMutfakYazdirici yazdirici;
    QDateTime simdi = QDateTime(QDate(2026, 3, 2), QTime(12, 0));
    QList<KafeUyari> uyarilar;
    QStringList kaldirilanlar; // the keys whose cards the service took away
    ElZamani zaman;
    std::shared_ptr<KafeYaziciHafizasi> hafiza = std::make_shared<KafeYaziciHafizasi>();
    SahteMutfak mutfak;
    QStringList istasyonlar{QStringLiteral("mutfak")};
    std::unique_ptr<KafeFisYaziciServisi> servis;

    explicit Ortam(const char *ayar = R"({"yazici_firmalar":[3],"mutfak_yazici":"Mutfak","kip":"escpos"})") {
        yaziciSisteminiAyarla(yazicilar);
        yazicilar->yaziciEkle(kYazici);
        gecici.veriDosyasiYaz(QString::fromLatin1(KafeYerelAyar::kDosyaAdi), ayar);
        ayarOku();
        mutfak.istasyonlar = &istasyonlar;
        sunucu.isle("GET", kKok, [this](const AlinanIstek &i) { return mutfak.liste(i); });
        sunucu.isle("POST", kKok + QStringLiteral("/fis/al"),
                    [this](const AlinanIstek &i) { return mutfak.al(i); });
        sunucu.isle("POST", kKok + QStringLiteral("/fis/*"),
                    [this](const AlinanIstek &i) { return mutfak.basildi(i); });
        sunucu.isle("GET", kKok + QStringLiteral("/yazici"), [this](const AlinanIstek &) {
            Json s = Json::array();
            for (const QString &i : istasyonlar)
                s.push_back(i.toStdString());
            return Yanit::zarf(200, true, QString(),
                               Json{{"yazicilar", Json::array()}, {"bu_cihaz_istasyonlari", s}});
        });
    }
    ~Ortam() {
        servis.reset();
        [[maybe_unused]] const bool bitti =
            QTest::qWaitFor([] { return !KafeFisYaziciServisi::turSuruyor(); }, 15000);
        QTest::qWait(20);
        yaziciSisteminiAyarla(nullptr);
    }

    // As a restart of the program reads it.
    void ayarOku() {
        yerel = std::make_unique<KafeYerelAyarNotifier>(depo, [this] { return simdi; });
    }

    void kur(bool mutfakYetkisi = true) {
        servis.reset();
        KafeYaziciOrtami o{.istemci = istemci,
                           .yerelAyar = *yerel,
                           .yazdirici = yazdirici,
                           .uyar = [this](KafeUyari u) { uyarilar << u; },
                           .uyariKaldir = [this](QString anahtar) { kaldirilanlar << anahtar; },
                           .cihaz = kCihaz,
                           .oturum = {kFirma, 9},
                           .mutfakYetkisi = mutfakYetkisi,
                           .hafiza = hafiza,
                           .saat =
                               [this] {
                                   return simdi;
                               }};
        servis =
            std::make_unique<KafeFisYaziciServisi>(std::move(o), std::make_unique<ElZamanlayicisi>(zaman));
        servis->baslat();
    }

    // Runs the planned cycle to its end; the delay it planned next (negative when none came).
    ms tur() {
        const qsizetype once = zaman.planlar.size();
        if (!zaman.calistir())
            return ms(-1);
        if (!kosulBekle([&] { return zaman.planlar.size() > once && !KafeFisYaziciServisi::turSuruyor(); },
                        20000))
            return ms(-2);
        return zaman.planlar.last();
    }

    // The ids of the tickets the printer received, in order.
    QList<qint64> basilanlar() const {
        static const QRegularExpression no(QStringLiteral("M-(\\d+)\n"));
        QList<qint64> idler;
        for (const KayitliYaziciSistemi::HamKayit &h : yazicilar->hamIsler()) {
            const QRegularExpressionMatch m = no.match(QString::fromLatin1(h.veri));
            if (m.hasMatch())
                idler << m.captured(1).toLongLong();
        }
        return idler;
    }
    QList<qint64> borclar() const { return yerel->deger().bildirilecekler(kFirma).keys(); }
};

using Hazirlik = std::function<void(Ortam &)>;

} // namespace

} // namespace tst_kafe_yazici_servisi

Q_DECLARE_METATYPE(tst_kafe_yazici_servisi::Hazirlik)
Q_DECLARE_METATYPE(KafeYaziciDurumu)
Q_DECLARE_METATYPE(KafeYaziciHataTuru)

namespace tst_kafe_yazici_servisi {

class TstKafeYaziciServisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each failure: the state it leaves, the warning, the pause before the next cycle.
    void hataTablosu_data() {
        QTest::addColumn<Hazirlik>("hazirlik");
        QTest::addColumn<KafeYaziciHataTuru>("tur");
        QTest::addColumn<QString>("uyari");
        QTest::addColumn<qint64>("sn");
        QTest::addColumn<int>("basilan");
        QTest::addColumn<QString>("ozet");
        const QString yaziciUyarisi = QStringLiteral("Mutfak fişi basılamadı");
        const QString basilmiyor = QStringLiteral("Mutfak fişleri bu bilgisayarda basılmıyor");
        QTest::newRow("yazıcı duraklatılmış") << Hazirlik([](Ortam &o) {
            o.yazicilar->durumAyarla(kYazici, YaziciDurumBilgisi{.durum = YaziciDurumBilgisi::Durum::Durdu,
                                                                 .isKabulEdiyor = true,
                                                                 .nedenler = {}});
        }) << KafeYaziciHataTuru::yazici << yaziciUyarisi
                                              << qint64(60) << 0 << yaziciUyarisi;
        QTest::newRow("baskı başarısız")
            << Hazirlik([](Ortam &o) { o.yazicilar->isSonucuAyarla(IsSonucu::Baslatilamadi); })
            << KafeYaziciHataTuru::yazici << yaziciUyarisi << qint64(60) << 0 << yaziciUyarisi;
        QTest::newRow("cihaz tanımsız") << Hazirlik([](Ortam &o) {
            o.mutfak.alYanitlari = {Yanit::json(409, Json{{"success", false},
                                                          {"message", "Tanımsız cihaz."},
                                                          {"data", Json{{"sebep", "cihaz_tanimsiz"}}}})};
        }) << KafeYaziciHataTuru::tanimsiz
                                        << basilmiyor << qint64(5) << 0
                                        << QStringLiteral("Bu bilgisayar mutfak/bar yazıcısı");
        QTest::newRow("başka cihazda") << Hazirlik([](Ortam &o) {
            o.mutfak.alYanitlari = {Yanit::json(409, hataGovdesi("Kira başka cihazda.", "baska_cihazda"))};
        }) << KafeYaziciHataTuru::yok << QString()
                                       << qint64(30) << 0
                                       << QStringLiteral("Fişleri başka bilgisayar basıyor");
        QTest::newRow("üç çakışma") << Hazirlik([](Ortam &o) {
            const Yanit c = Yanit::json(409, hataGovdesi("Fiş değişti.", "durum_degisti"));
            o.mutfak.alYanitlari = {c, c, c};
        }) << KafeYaziciHataTuru::yok
                                    << QString() << qint64(5) << 0
                                    << QStringLiteral("Mutfak fişi yazdırma başlıyor…");
        QTest::newRow("yetki 403") << Hazirlik([](Ortam &o) {
            o.mutfak.alYanitlari = {Yanit::zarf(403, false, QStringLiteral("Mutfak yetkiniz yok."))};
        }) << KafeYaziciHataTuru::yetki
                                   << QString() << qint64(300) << 0 << QStringLiteral("Mutfak yetkiniz yok.");
        QTest::newRow("uçlar yok") << Hazirlik([](Ortam &o) {
            o.mutfak.alYanitlari = {
                Yanit::ham(404, "<html>Not Found</html>", {{"Content-Type", "text/html"}})};
        }) << KafeYaziciHataTuru::etkinDegil
                                   << QString() << qint64(15) << 0
                                   << QStringLiteral(
                                          "Zelpa Kafe masaüstü uçları sunucuda henüz etkin değil.");
        QTest::newRow("sunucu hatası") << Hazirlik([](Ortam &o) {
            o.mutfak.alYanitlari = {Yanit::zarf(500, false, QStringLiteral("Sunucu hatası."))};
        }) << KafeYaziciHataTuru::ag << QString()
                                       << qint64(15) << 0 << QString();
        QTest::newRow("basıldı bildirilemedi") << Hazirlik([](Ortam &o) {
            o.mutfak.basildiYanitlari = {Yanit::zarf(503, false, QStringLiteral("Bakımda."))};
        }) << KafeYaziciHataTuru::yok << QString()
                                               << qint64(5) << 1
                                               << QStringLiteral("1 fiş basıldı · son: Bahçe 3 · M-1");
        QTest::newRow("basıldı 409") << Hazirlik([](Ortam &o) {
            o.mutfak.basildiYanitlari = {Yanit::json(409, hataGovdesi("Kira geçti.", "baska_cihazda"))};
        }) << KafeYaziciHataTuru::yok << QString()
                                     << qint64(5) << 1
                                     << QStringLiteral("1 fiş basıldı · son: Bahçe 3 · M-1");
        QTest::newRow("basıldı 422") << Hazirlik([](Ortam &o) {
            o.mutfak.basildiYanitlari = {Yanit::zarf(422, false, QStringLiteral("Geçersiz."))};
        }) << KafeYaziciHataTuru::yok << QString()
                                     << qint64(5) << 1
                                     << QStringLiteral("1 fiş basıldı · son: Bahçe 3 · M-1");
    }
    void hataTablosu() {
        QFETCH(Hazirlik, hazirlik);
        QFETCH(KafeYaziciHataTuru, tur);
        QFETCH(QString, uyari);
        QFETCH(qint64, sn);
        QFETCH(int, basilan);
        QFETCH(QString, ozet);
        Ortam o;
        o.mutfak.ekle(1);
        hazirlik(o);
        o.kur();
        QCOMPARE(o.tur(), ms(std::chrono::seconds(sn)));
        const KafeYaziciDurumu &d = o.servis->durum();
        QCOMPARE(d.hataTuru, tur);
        QVERIFY2(d.ozet().startsWith(ozet), qPrintable(d.ozet()));
        QCOMPARE(o.basilanlar().size(), basilan);
        QCOMPARE(o.uyarilar.size(), uyari.isEmpty() ? 0 : 1);
        if (!uyari.isEmpty()) {
            QCOMPARE(o.uyarilar.first().baslik, uyari);
            // A printer's problem is the card's body, the state's text after the title.
            if (tur == KafeYaziciHataTuru::yazici)
                QVERIFY(o.uyarilar.first().govde.startsWith(d.hata.mid(uyari.size() + 2)));
            QCOMPARE(o.uyarilar.first().anahtar, QStringLiteral("yazici"));
            QVERIFY(o.uyarilar.first().kalici);
        }
        // A report that did not arrive is owed, in the file too; one that was answered is not.
        const bool borclu = QString::fromUtf8(QTest::currentDataTag()) == u"basıldı bildirilemedi";
        QCOMPARE(o.borclar(), borclu ? QList<qint64>{1} : QList<qint64>{});
        QCOMPARE(o.servis->bildirilecek().contains(1), borclu);
    }

    // A print that failed: the ticket waits by its id and is asked for first once the printer
    // works, before any new one; a warning comes once per problem.
    void basilamayanOnce() {
        Ortam o;
        o.mutfak.ekle(1);
        o.yazicilar->isSonucuAyarla(IsSonucu::Baslatilamadi);
        o.kur();
        QCOMPARE(o.tur(), ms(60s));
        QCOMPARE(o.servis->tekrarlar(), QList<qint64>{1});
        QCOMPARE(o.servis->durum().bekleyenBaski, 1);
        QCOMPARE(o.tur(), ms(60s));
        QCOMPARE(o.uyarilar.size(), 1);
        o.mutfak.ekle(2);
        o.yazicilar->isSonucuAyarla(IsSonucu::Tamam);
        o.mutfak.alinanIdler.clear();
        QCOMPARE(o.tur(), ms(5s));
        QCOMPARE(o.mutfak.alinanIdler.first(), 1);
        QCOMPARE(o.basilanlar(), (QList<qint64>{1, 2}));
        QVERIFY(o.servis->tekrarlar().isEmpty());
        QVERIFY(!o.servis->durum().hataVar());
        // A ticket asked for again that the server no longer has is dropped and the loop goes on.
        o.yazicilar->isSonucuAyarla(IsSonucu::Baslatilamadi);
        o.mutfak.ekle(3);
        QCOMPARE(o.tur(), ms(60s));
        o.yazicilar->isSonucuAyarla(IsSonucu::Tamam);
        o.mutfak.fisler.erase(3);
        o.mutfak.ekle(4);
        QCOMPARE(o.tur(), ms(5s));
        QCOMPARE(o.basilanlar(), (QList<qint64>{1, 2, 4}));
        QVERIFY(o.servis->tekrarlar().isEmpty());
    }

    // Kitchen-list failures between take loops back off 15, 30, 60, 120, then 240 s; a loop that
    // is due goes on without the list, and one answer starts over.
    void geriCekilme() {
        Ortam o;
        const Yanit hata = Yanit::zarf(502, false, QStringLiteral("Ağ geçidi."));
        o.mutfak.listeYanitlari = {hata, hata, hata, hata, hata, hata, hata};
        o.kur();
        QList<ms> gecikmeler;
        for (int i = 0; i < 7; ++i)
            gecikmeler << o.tur();
        QCOMPARE(gecikmeler, (QList<ms>{5s, 15s, 30s, 60s, 120s, 240s, 240s}));
        QCOMPARE(o.sunucu.istekSayisi("POST", kKok + QStringLiteral("/fis/al")), 1);
        QCOMPARE(o.servis->durum().hataTuru, KafeYaziciHataTuru::ag);
        QCOMPARE(o.servis->hataSayisi(), 6);
        QCOMPARE(o.tur(), ms(5s));
        QCOMPARE(o.servis->hataSayisi(), 0);
        QCOMPARE(o.servis->durum().ozet(), QStringLiteral("Mutfak fişi bekleniyor"));
    }

    // Nothing changes: every cycle reads the list, takes only every 60 s × the multiplier, which
    // grows 1, 2, 4, 8, 10 while takes find nothing; a new ticket is taken at once.
    void bostaAralik() {
        Ortam o;
        o.kur();
        QList<qint64> alimlar; // seconds since the start at which a take went out
        const QDateTime bas = o.simdi;
        // A cycle every 20 s of the clock: each take falls due on such a cycle.
        for (int i = 0; i < 150; ++i) {
            const int once = o.sunucu.istekSayisi("POST", kKok + QStringLiteral("/fis/al"));
            const ms g = o.tur();
            QCOMPARE(g, ms(5s));
            if (o.sunucu.istekSayisi("POST", kKok + QStringLiteral("/fis/al")) > once)
                alimlar << bas.secsTo(o.simdi);
            o.simdi = o.simdi.addSecs(20);
        }
        QCOMPARE(alimlar, (QList<qint64>{0, 60, 180, 420, 900, 1500, 2100, 2700}));
        QCOMPARE(o.servis->carpan(), 10);
        o.mutfak.ekle(7);
        QCOMPARE(o.tur(), ms(5s));
        QCOMPARE(o.basilanlar(), QList<qint64>{7});
        QCOMPARE(o.servis->carpan(), 1);
    }

    // Twenty tickets in one cycle and the next follows at once; a ticket handed out twice in one
    // cycle prints once.
    void yirmiFis() {
        Ortam o;
        for (qint64 id = 1; id <= 25; ++id)
            o.mutfak.ekle(id);
        o.kur();
        QCOMPARE(o.tur(), ms(0));
        QCOMPARE(o.basilanlar().size(), 20);
        QCOMPARE(o.tur(), ms(5s));
        QCOMPARE(o.basilanlar().size(), 25);
        QCOMPARE(o.servis->durum().basilanSayisi, 25);

        o.mutfak.ekle(30);
        const Json ayni = SahteMutfak::fisJson(30, SahteMutfak::Fis{});
        o.mutfak.alYanitlari = {Yanit::zarf(200, true, QString(), Json{{"fis", ayni}}),
                                Yanit::zarf(200, true, QString(), Json{{"fis", ayni}})};
        o.mutfak.basildiYanitlari = {Yanit::zarf(200, true, QString(), Json::object())};
        QCOMPARE(o.tur(), ms(5s));
        QCOMPARE(o.basilanlar().count(30), 1);
    }

    // A printed ticket whose report was lost is reported first after a restart within six hours
    // and never printed again, also when the server hands it out again; six hours on, the file
    // no longer holds it.
    void bildirimYenidenBaslatmada() {
        Ortam o;
        o.mutfak.ekle(1);
        o.mutfak.basildiYanitlari = {Yanit::dusur()};
        o.kur();
        QCOMPARE(o.tur(), ms(5s));
        QCOMPARE(o.borclar(), QList<qint64>{1});
        o.servis.reset();
        o.mutfak.fisler[1].basildi = false; // the lost reply never reached the server
        o.simdi = o.simdi.addSecs(5 * 3600);
        o.ayarOku();
        o.sunucu.temizle();
        o.mutfak.basildiYanitlari = {Yanit::zarf(503, false, QStringLiteral("Bakımda."))};
        o.kur();
        QCOMPARE(o.tur(), ms(5s));
        // Reported first (in vain), then handed out again and reported instead of printed.
        QList<QString> postlar;
        for (const AlinanIstek &i : o.sunucu.istekler())
            if (i.yontem == "POST")
                postlar << i.yol.section(QLatin1Char('/'), -1);
        QCOMPARE(postlar, (QList<QString>{QStringLiteral("basildi"), QStringLiteral("al"),
                                          QStringLiteral("basildi"), QStringLiteral("al")}));
        QCOMPARE(o.basilanlar(), QList<qint64>{1});
        QVERIFY(o.mutfak.hepsiBasildi());
        QVERIFY(o.borclar().isEmpty());

        // An owed report recorded six hours ago is not read back.
        o.servis.reset();
        bekle(o.yerel->bildirilecekAyarla(kFirma, {{5, o.simdi.addSecs(-6 * 3600)}}));
        o.ayarOku();
        QVERIFY(o.borclar().isEmpty());
    }

    // The kitchen asked for a reprint of a ticket whose report is still owed: it prints again,
    // and the report follows.
    void yenidenBasimYutulmaz() {
        Ortam o;
        bekle(o.yerel->bildirilecekAyarla(kFirma, {{4, o.simdi}}));
        o.mutfak.ekle(4);
        o.mutfak.fisler[4].yenidenBasim = true;
        o.mutfak.basildiYanitlari = {Yanit::zarf(503, false, QStringLiteral("Bakımda."))};
        o.kur();
        QCOMPARE(o.tur(), ms(5s));
        QCOMPARE(o.basilanlar(), QList<qint64>{4});
        QCOMPARE(o.mutfak.raporlar, (QList<qint64>{4, 4}));
        QVERIFY(o.borclar().isEmpty());
        QVERIFY(o.mutfak.hepsiBasildi());
    }

    // Owed reports belong to their company: the signed-in company's are sent, another's stay.
    void baskaFirmaninBorcu() {
        Ortam o;
        bekle(o.yerel->bildirilecekAyarla(4, {{8, o.simdi}}));
        bekle(o.yerel->bildirilecekAyarla(kFirma, {{9, o.simdi}}));
        o.mutfak.ekle(9);
        o.kur();
        QCOMPARE(o.tur(), ms(5s));
        QCOMPARE(o.mutfak.raporlar, QList<qint64>{9});
        QVERIFY(o.basilanlar().isEmpty());
        QCOMPARE(o.yerel->deger().bildirilecekler(4).keys(), QList<qint64>{8});
    }

    // A user without the kitchen right on a printer computer: nothing is taken, and the warning
    // comes once for the sign-in, again for the next one.
    void yetkisizUyari() {
        Ortam o;
        o.mutfak.ekle(1);
        o.kur(false);
        QTest::qWait(20);
        QCOMPARE(o.zaman.planlar.size(), 0);
        QVERIFY(!o.servis->durum().aktif && o.servis->durum().yetkisiz);
        QCOMPARE(o.servis->durum().ozet(), QStringLiteral("Yazıcı PC değil"));
        QCOMPARE(o.uyarilar.size(), 1);
        QCOMPARE(o.uyarilar.first().baslik, QStringLiteral("Mutfak fişleri bu bilgisayarda basılmıyor"));
        QVERIFY(o.uyarilar.first().govde.contains(QStringLiteral("zelpa_kafem.kitchen")));
        o.kur(false);
        QTest::qWait(20);
        QCOMPARE(o.uyarilar.size(), 1);
        o.hafiza = std::make_shared<KafeYaziciHafizasi>();
        o.kur(false);
        QTest::qWait(20);
        QCOMPARE(o.uyarilar.size(), 2);
        QCOMPARE(o.sunucu.istekSayisi(), 0);
    }

    // The sign-in's station sync marks the computer from the server's answer, once per sign-in.
    void istasyonEsitleme() {
        Ortam o(R"({"mutfak_yazici":"Mutfak","kip":"escpos"})");
        o.istasyonlar = {QStringLiteral("bar")};
        o.kur();
        QTRY_VERIFY(o.yerel->deger().yaziciPcMi(kFirma));
        QCOMPARE(o.hafiza->istasyonlar, QSet<KafeIstasyon>{KafeIstasyon::bar});
        o.istasyonlar.clear();
        o.kur();
        QTest::qWait(50);
        QCOMPARE(o.sunucu.istekSayisi("GET", kKok + QStringLiteral("/yazici")), 1);
        o.hafiza = std::make_shared<KafeYaziciHafizasi>();
        o.kur();
        QTRY_VERIFY(!o.yerel->deger().yaziciPcMi(kFirma));
    }

    // A station given to this computer from elsewhere while it runs: the service asks for its
    // stations once a poll, so the mark comes on within one and the service the session rebuilds
    // on it prints at once. Taken away again, the server's "not known" reads the stations at once
    // and the next cycle is a poll away, not five minutes. One more station given to a computer
    // that prints already prints within a poll too.
    void istasyonBaskaYerden() {
        Ortam o(R"({"mutfak_yazici":"Mutfak","kip":"escpos"})");
        const QString yazici = kKok + QStringLiteral("/yazici");
        o.istasyonlar.clear();
        o.mutfak.ekle(1);
        o.kur();
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", yazici), 1); // the sign-in's sync
        QVERIFY(!o.servis->durum().aktif);
        QCOMPARE(o.zaman.planlar, QList<ms>{5s});
        QCOMPARE(o.tur(), ms(5s));
        QCOMPARE(o.sunucu.istekSayisi("GET", yazici), 2);
        QVERIFY(!o.yerel->deger().yaziciPcMi(kFirma));

        o.istasyonlar = {QStringLiteral("mutfak")};
        QCOMPARE(o.tur(), ms(5s));
        QVERIFY(o.yerel->deger().yaziciPcMi(kFirma));
        QCOMPARE(o.hafiza->istasyonlar, QSet<KafeIstasyon>{KafeIstasyon::mutfak});
        // What an inactive service calls is its stations, nothing of the tickets.
        QCOMPARE(o.sunucu.istekSayisi("GET", kKok), 0);
        QCOMPARE(o.sunucu.istekSayisi("POST", kKok + QStringLiteral("/fis/al")), 0);

        o.kur(); // as the session does when the mark changes
        QVERIFY(o.servis->durum().aktif);
        QCOMPARE(o.zaman.planlar.last(), ms(0));
        QCOMPARE(o.tur(), ms(5s));
        QCOMPARE(o.basilanlar(), QList<qint64>{1});
        QCOMPARE(o.sunucu.istekSayisi("GET", yazici), 3);

        o.istasyonlar.clear();
        o.mutfak.ekle(2);
        o.mutfak.alYanitlari = {Yanit::json(409, hataGovdesi("Tanımsız cihaz.", "cihaz_tanimsiz"))};
        QCOMPARE(o.tur(), ms(5s));
        QCOMPARE(o.servis->durum().hataTuru, KafeYaziciHataTuru::tanimsiz);
        QTRY_VERIFY(!o.yerel->deger().yaziciPcMi(kFirma));
        QCOMPARE(o.sunucu.istekSayisi("GET", yazici), 4);
        QCOMPARE(o.basilanlar(), QList<qint64>{1});

        // Printing for the kitchen and given the bar as well: a bar ticket waiting makes the
        // service read its stations once a poll, and the bar's ticket prints within one.
        o.istasyonlar = {QStringLiteral("mutfak")};
        o.mutfak.alYanitlari.clear();
        bekle(o.yerel->yaziciPcAyarla(kFirma, true));
        o.hafiza = std::make_shared<KafeYaziciHafizasi>(); // the next sign-in
        o.kur();
        QCOMPARE(o.tur(), ms(5s));
        const int okuma = o.sunucu.istekSayisi("GET", yazici);
        o.mutfak.ekle(7, QStringLiteral("bar"));
        o.simdi = o.simdi.addSecs(5);
        QCOMPARE(o.tur(), ms(5s));
        QCOMPARE(o.sunucu.istekSayisi("GET", yazici), okuma + 1);
        QCOMPARE(o.tur(), ms(5s)); // within the poll: not read again
        QCOMPARE(o.sunucu.istekSayisi("GET", yazici), okuma + 1);
        o.istasyonlar << QStringLiteral("bar");
        o.simdi = o.simdi.addSecs(5);
        QCOMPARE(o.tur(), ms(5s));
        QCOMPARE(o.sunucu.istekSayisi("GET", yazici), okuma + 2);
        QCOMPARE(o.hafiza->istasyonlar, (QSet<KafeIstasyon>{KafeIstasyon::mutfak, KafeIstasyon::bar}));
        QCOMPARE(o.basilanlar(), (QList<qint64>{1, 2, 7}));
        // Nothing of another station waits: the stations are not read.
        o.simdi = o.simdi.addSecs(60);
        QCOMPARE(o.tur(), ms(5s));
        QCOMPARE(o.sunucu.istekSayisi("GET", yazici), okuma + 2);

        // Without the kitchen right the stations are not the user's to ask for.
        const qsizetype planlar = o.zaman.planlar.size();
        o.kur(false);
        QCOMPARE(o.zaman.planlar.size(), planlar);
        QVERIFY(!o.zaman.bekleyen);
    }

    // A warning's card goes when its cause goes: the printer works again and the waiting ticket
    // printed, or a cycle finds nothing wrong; also when the service that raised it was rebuilt
    // meanwhile. The same problem again neither raises nor takes away a card.
    void uyariKalkar_data() {
        QTest::addColumn<Hazirlik>("bozuk");
        QTest::addColumn<bool>("yenidenKur");
        QTest::addColumn<QList<qint64>>("basilan");
        const Hazirlik basilamaz([](Ortam &o) { o.yazicilar->isSonucuAyarla(IsSonucu::Baslatilamadi); });
        QTest::newRow("baskı başarısız") << basilamaz << false << QList<qint64>{1};
        QTest::newRow("yeniden kurulan servis") << basilamaz << true << QList<qint64>{1};
        QTest::newRow("yazıcı duraklatılmış") << Hazirlik([](Ortam &o) {
            o.yazicilar->durumAyarla(kYazici, YaziciDurumBilgisi{.durum = YaziciDurumBilgisi::Durum::Durdu,
                                                                 .isKabulEdiyor = true,
                                                                 .nedenler = {}});
            o.mutfak.fisler.clear();
        }) << false << QList<qint64>{};
    }
    void uyariKalkar() {
        QFETCH(Hazirlik, bozuk);
        QFETCH(bool, yenidenKur);
        QFETCH(QList<qint64>, basilan);
        Ortam o;
        o.mutfak.ekle(1);
        bozuk(o);
        o.kur();
        QCOMPARE(o.tur(), ms(60s));
        QCOMPARE(o.tur(), ms(60s));
        QCOMPARE(o.uyarilar.size(), 1);
        QCOMPARE(o.uyarilar.first().baslik, QStringLiteral("Mutfak fişi basılamadı"));
        QVERIFY(o.kaldirilanlar.isEmpty());

        if (yenidenKur)
            o.kur();
        o.yazicilar->isSonucuAyarla(IsSonucu::Tamam);
        o.yazicilar->durumAyarla(kYazici, YaziciDurumBilgisi{});
        QCOMPARE(o.tur(), ms(5s));
        QCOMPARE(o.basilanlar(), basilan);
        QVERIFY(!o.servis->durum().hataVar());
        QCOMPARE(o.kaldirilanlar, QStringList{QStringLiteral("yazici")});
        QCOMPARE(o.tur(), ms(5s));
        QCOMPARE(o.kaldirilanlar.size(), 1);
    }

    void ozet_data() {
        QTest::addColumn<KafeYaziciDurumu>("durum");
        QTest::addColumn<QString>("beklenen");
        const KafeYaziciDurumu aktif{.aktif = true};
        QTest::newRow("yazıcı pc değil") << KafeYaziciDurumu{.basilanSayisi = 3,
                                                             .hataTuru = KafeYaziciHataTuru::ag,
                                                             .hata = QStringLiteral("x")}
                                         << "Yazıcı PC değil";
        QTest::newRow("başlıyor") << aktif << "Mutfak fişi yazdırma başlıyor…";
        QTest::newRow("bekleniyor") << aktif.copyWith({.sonYoklama = std::optional<QDateTime>(
                                                           QDateTime::currentDateTime())})
                                    << "Mutfak fişi bekleniyor";
        QTest::newRow("üç fiş") << aktif.copyWith(
                                       {.basilanSayisi = 3,
                                        .sonFis = QStringLiteral("Teras 2 · M-9"),
                                        .sonYoklama = std::optional<QDateTime>(QDateTime::currentDateTime())})
                                << "3 fiş basıldı · son: Teras 2 · M-9";
        QTest::newRow("hata basıyordan önce")
            << aktif.copyWith({.basiyor = true,
                               .hata = QStringLiteral("Mutfak fişi basılamadı: kağıt yok"),
                               .hataTuru = KafeYaziciHataTuru::yazici,
                               .sonFis = QStringLiteral("Bahçe 1 · M-2")})
            << "Mutfak fişi basılamadı: kağıt yok";
        QTest::newRow("basıyor") << aktif.copyWith(
                                        {.basiyor = true, .sonFis = QStringLiteral("İPTAL · Bahçe 1 · M-2")})
                                 << "Basılıyor: İPTAL · Bahçe 1 · M-2";
        QTest::newRow("türsüz hata yok sayılır")
            << aktif.copyWith({.baskaCihazda = true, .hata = QStringLiteral("x")})
            << "Fişleri başka bilgisayar basıyor";
        // An explicit none sets the last check back.
        QTest::newRow("yoklama geri alınır")
            << aktif.copyWith({.sonYoklama = std::optional<QDateTime>(QDateTime::currentDateTime())})
                   .copyWith({.sonYoklama = std::optional<QDateTime>()})
            << "Mutfak fişi yazdırma başlıyor…";
    }
    void ozet() {
        QFETCH(KafeYaziciDurumu, durum);
        QFETCH(QString, beklenen);
        QCOMPARE(durum.ozet(), beklenen);
    }

    // A warning is one card of the centre: a second one of the key replaces it, long texts are
    // cut, and its action brings the window forward and opens the kitchen display.
    void uyariKarti() {
        Kapsayici kapsayici;
        PencereUcu pencere;
        BildirimSesi &ses = kapsayici.koy(std::make_unique<BildirimSesi>(std::make_unique<KayitSesCalar>()));
        BildirimMerkezi &merkez = kapsayici.koy(std::make_unique<BildirimMerkezi>(ses));
        merkez.haberciAta(pencere.uygulama.get());
        const KafeUyarici uyar = kafeUyariProvider(kapsayici);
        uyar(KafeUyari{.anahtar = QStringLiteral("yazici"),
                       .baslik = QStringLiteral("İlk"),
                       .govde = QStringLiteral("a")});
        uyar(KafeUyari{.anahtar = QStringLiteral("yazici"),
                       .baslik = QString(200, QLatin1Char('b')),
                       .govde = QString(300, QLatin1Char('g'))});
        QTRY_COMPARE(merkez.yigin().hepsi().size(), 1);
        QTRY_COMPARE(merkez.yigin().hepsi().first().baslik.size(), 160);
        const ZelpaBildirim kart = merkez.yigin().hepsi().first();
        QCOMPARE(kart.id, QStringLiteral("kafe:yazici"));
        QCOMPARE(kart.kaynak, QStringLiteral("kafe"));
        QCOMPARE(kart.baslik, QString(159, QLatin1Char('b')) + QStringLiteral("…"));
        QCOMPARE(kart.govde, QString(239, QLatin1Char('g')) + QStringLiteral("…"));
        QCOMPARE(kart.ust, QStringLiteral("Zelpa Kafe"));
        QVERIFY(kart.kalici);
        QCOMPARE(kart.ses, std::optional<QString>(QStringLiteral("alarm")));
        QCOMPARE(kart.renk, std::optional<quint32>(0xFFDC2626));
        QCOMPARE(kart.eylemler.size(), 1);
        QCOMPARE(kart.eylemler.first().etiket, QStringLiteral("Mutfak ekranını aç"));
        QVERIFY(kart.eylemler.first().birincil);
        bekle(merkez.eylemIsle(kart.id, QStringLiteral("ac"), Json::object()));
        QTRY_COMPARE(kapsayici.al<SeciliRota>().deger(), QStringLiteral("/zelpa-kafem/mutfak"));
        // Its cause gone, the card of the key goes; another source's card stays.
        uyar(KafeUyari{
            .anahtar = QStringLiteral("yazici"), .baslik = QStringLiteral("Yine"), .govde = QString()});
        ZelpaBildirim baska = kart;
        baska.id = QStringLiteral("takvim:1");
        baska.kaynak = QStringLiteral("takvim");
        bekle(merkez.goster(baska));
        QTRY_COMPARE(merkez.yigin().hepsi().size(), 2);
        const int gonderilen = pencere.durumSayisi;
        kafeUyariKaldiriciProvider(kapsayici)(QStringLiteral("yazici"));
        QTRY_COMPARE(merkez.yigin().hepsi().size(), 1);
        QCOMPARE(merkez.yigin().hepsi().first().id, QStringLiteral("takvim:1"));
        QTRY_COMPARE(pencere.durumSayisi, gonderilen + 1);
        // The window answers in order: once a later card is through, so is the removal.
        baska.id = QStringLiteral("takvim:2");
        bekle(merkez.goster(baska));
    }

    // Three hundred tickets arriving over time, take and report replies lost at random, the
    // service restarted at random (now and then with the settings read again from disk, as a new
    // start of the program): every ticket prints exactly once and every report arrives.
    void herFisBirKez() {
        Ortam o;
        yaziciSisteminiAyarla(std::make_shared<YavasYaziciSistemi>(o.yazicilar));
        QRandomGenerator r(20260302);
        o.mutfak.alDusur = [&r] {
            return r.bounded(8) == 0;
        };
        o.mutfak.basildiDusur = [&r] {
            return r.bounded(6) == 0;
        };
        qint64 eklenen = 0;
        const auto ekle = [&] {
            const int adet = int(r.bounded(6));
            for (int i = 0; i < adet && eklenen < 300; ++i)
                o.mutfak.ekle(++eklenen);
        };
        ekle();
        o.kur();
        int yenidenBaslama = 0;
        int baskida = 0;
        for (int adim = 0; adim < 4000; ++adim) {
            if (eklenen == 300 && o.mutfak.hepsiBasildi() && o.borclar().isEmpty())
                break;
            ekle();
            if (r.bounded(5) == 0) {
                ++yenidenBaslama;
                // Between cycles, in the middle of one, or while a ticket prints.
                const int kip = int(r.bounded(3));
                if (kip > 0 && o.zaman.calistir()) {
                    if (kip == 2)
                        kosulBekle(
                            [&] { return o.servis->durum().basiyor || !KafeFisYaziciServisi::turSuruyor(); },
                            20000);
                    if (kip == 2 && o.servis->durum().basiyor)
                        ++baskida;
                    QTest::qWait(int(r.bounded(kip == 2 ? 6 : 15)));
                }
                o.servis.reset();
                if (r.bounded(3) == 0) {
                    QVERIFY(QTest::qWaitFor([] { return !KafeFisYaziciServisi::turSuruyor(); }, 20000));
                    QTest::qWait(30);
                    o.ayarOku();
                }
                o.kur();
            }
            const ms g = o.tur();
            QVERIFY2(g >= ms(0), qPrintable(QString::number(g.count())));
            o.simdi = o.simdi.addMSecs(g.count());
        }
        QCOMPARE(eklenen, 300);
        QVERIFY(o.mutfak.hepsiBasildi());
        QVERIFY(o.borclar().isEmpty());
        QVERIFY(yenidenBaslama > 10);
        QVERIFY(baskida > 3);
        const QList<qint64> basilan = o.basilanlar();
        QList<qint64> iki, eksik;
        for (qint64 id = 1; id <= 300; ++id) {
            const qsizetype n = basilan.count(id);
            if (n == 0)
                eksik << id;
            else if (n > 1)
                iki << id;
        }
        QVERIFY2(eksik.isEmpty(), qPrintable(QStringLiteral("eksik: %1").arg(eksik.size())));
        QVERIFY2(iki.isEmpty(), qPrintable(QStringLiteral("iki kez: %1").arg(iki.size())));
        QCOMPARE(basilan.size(), 300);
    }
};

} // namespace tst_kafe_yazici_servisi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kafe_yazici_servisi::TstKafeYaziciServisi)
#include "tst_kafe_yazici_servisi.moc"
