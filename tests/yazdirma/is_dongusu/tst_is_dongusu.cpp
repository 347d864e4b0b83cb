// The printer computer's job cycle with a job kind of the test's own against the scripted server,
// its timer run by hand: a job is printed once when its report's reply is lost, the owed report
// goes before anything else after a restart, and two computers competing for the leases under
// lost replies, server failures and restarts print every job exactly once.
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/yazdirma/is_dongusu/is_dongusu.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/bildirim/bildirim_test_ortami.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"

#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <numeric>

using namespace tarvix;
using namespace tarvix::test;
namespace tst_is_dongusu {

using ms = std::chrono::milliseconds;

namespace {

const QString kYol = QStringLiteral("/sahte"); // under the client's API base
const QString kKok = QStringLiteral("/api/mobile") + kYol;

QCoro::Task<> hemen() {
    co_return;
}

// The owed reports of one computer in a file of its own, read at every call: the file, not an
// object, is what a rebuilt kind and a restart find.
class DosyaBorclari final : public BildirilecekIsler {
public:
    explicit DosyaBorclari(QString yol) : yol_(std::move(yol)) {}

    QList<IsKimligi> kayitlar() override {
        QList<IsKimligi> sonuc;
        for (const QString &a : oku())
            sonuc << IsKimligi{.anahtar = a, .ad = QStringLiteral("#") + a, .veri = Json()};
        return sonuc;
    }
    bool iceriyor(const QString &anahtar) override { return oku().contains(anahtar); }
    QCoro::Task<> ekle(IsKimligi is, QDateTime) override {
        QStringList a = oku();
        if (!a.contains(is.anahtar))
            yaz(a << is.anahtar);
        co_return;
    }
    void cikar(const QString &anahtar) override {
        QStringList a = oku();
        if (a.removeAll(anahtar) > 0)
            yaz(a);
    }

private:
    QStringList oku() const {
        QFile f(yol_);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    void yaz(const QStringList &anahtarlar) const {
        QFile f(yol_);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(anahtarlar.join(QLatin1Char('\n')).toUtf8());
    }

    QString yol_;
};

// The data of the server's envelope.
const Json &veri(const HttpYanit &y) {
    return azAlan(y.govde, "data");
}

// A job kind that prints "IS <id>" raw on its computer's printer: the list says how many wait,
// the server picks the job it leases, the report is one request.
class SahteTur final : public IsTuru {
public:
    SahteTur(HttpClient &client, QString cihaz, const QString &borcDosyasi)
        : client_(client), cihaz_(std::move(cihaz)), borclar_(std::make_shared<DosyaBorclari>(borcDosyasi)) {}

    QString ad() const override { return QStringLiteral("sahte-") + cihaz_; }
    ms beklenmeyenHata(std::exception_ptr) override { return ms(7); }
    std::shared_ptr<BildirilecekIsler> bildirilecekIsler() override { return borclar_; }
    QCoro::Task<> bekle(ms) override { return hemen(); }
    QList<ms> raporAralari() const override { return raporAralari_; }

    QCoro::Task<RaporSonucu> bildir(IsKimligi is) override { return rapor(client_, is.anahtar, cihaz_); }

    QCoro::Task<TurPlani> getir() override {
        HttpClient &client = client_;
        HttpIstek istek{.yol = kYol + QStringLiteral("/isler")};
        HttpYanit yanit;
        try {
            yanit = co_await client.gonder(std::move(istek));
        } catch (const HttpHatasi &) {
            co_return TurPlani{.bitir = ms(11)};
        }
        if (yanit.durum != 200)
            co_return TurPlani{.bitir = ms(11)};
        const bool var = veri(yanit).value("bekleyen", 0) > 0;
        co_return TurPlani{.yaziciDenetle = var, .al = var, .enFazla = 3, .aralik = ms(13)};
    }

    QCoro::Task<YaziciDenetimSonucu> yaziciyiDenetle() override {
        co_return YaziciDenetimSonucu{.yazici = cihaz_, .dpi = 203, .sorun = QString()};
    }
    ms yaziciSorunu(const QString &) override { return ms(17); }

    QCoro::Task<Kiralama> kirala() override {
        HttpClient &client = client_;
        HttpIstek istek{.yontem = QByteArrayLiteral("POST"),
                        .yol = kYol + QStringLiteral("/al"),
                        .govde = Json{{"cihaz", cihaz_.toStdString()}}};
        HttpYanit yanit;
        try {
            yanit = co_await client.gonder(std::move(istek));
        } catch (const HttpHatasi &) {
            co_return Kiralama{.bitir = ms(19)};
        }
        if (yanit.durum == 409)
            co_return Kiralama{.atlandi = true};
        if (yanit.durum != 200)
            co_return Kiralama{.bitir = ms(19)};
        const Json &is = azAlan(veri(yanit), "is");
        if (is.is_null())
            co_return Kiralama{};
        const QString id = QString::number(is.get<int>());
        co_return Kiralama{
            .is = BaskiIsi{.kimlik = {.anahtar = id, .ad = QStringLiteral("#") + id, .veri = Json()},
                           .yenidenBasim = false,
                           .icerik = id}};
    }

    QCoro::Task<BaskiCiktisi> ciz(BaskiIsi is, YaziciDenetimSonucu) override {
        const QString id = std::any_cast<QString>(is.icerik);
        co_return BaskiCiktisi{.hamlar = {BaskiCiktisi::Ham{.bytes = QByteArrayLiteral("IS ") + id.toLatin1(),
                                                            .belgeAdi = QStringLiteral("Sahte iş")}}};
    }
    QCoro::Task<IsAdimi> cizilemedi(BaskiIsi, std::exception_ptr) override { co_return IsAdimi::devam(); }
    QCoro::Task<ms> basilamadi(BaskiIsi, QString) override { co_return ms(23); }
    QCoro::Task<ms> turSonu() override { co_return ms(29); }

    QList<ms> raporAralari_;

private:
    // Touches nothing of the kind: the report outlives a kind that goes while it waits.
    static QCoro::Task<RaporSonucu> rapor(HttpClient &client, QString id, QString cihaz) {
        HttpIstek istek{.yontem = QByteArrayLiteral("POST"),
                        .yol = kYol + QStringLiteral("/basildi"),
                        .govde = Json{{"id", id.toInt()}, {"cihaz", cihaz.toStdString()}}};
        HttpYanit yanit;
        try {
            yanit = co_await client.gonder(std::move(istek));
        } catch (const HttpHatasi &) {
            co_return RaporSonucu{.durum = RaporSonucu::Durum::gitmedi, .metin = QStringLiteral("yanıt yok")};
        }
        if (yanit.durum == 200)
            co_return RaporSonucu{.durum = RaporSonucu::Durum::alindi, .metin = QString()};
        if (yanit.durum == 409)
            co_return RaporSonucu{.durum = RaporSonucu::Durum::reddedildi, .metin = QStringLiteral("409")};
        co_return RaporSonucu{.durum = RaporSonucu::Durum::gitmedi, .metin = QString::number(yanit.durum)};
    }

    HttpClient &client_;
    QString cihaz_;
    std::shared_ptr<DosyaBorclari> borclar_;
};

// One computer: its kind and its cycle on a timer run by hand.
struct Bilgisayar {
    Bilgisayar(HttpClient &client, const QString &cihaz, const QString &borcDosyasi)
        : tur(client, cihaz, borcDosyasi), dongu(tur, std::make_unique<ElZamanlayicisi>(zaman)) {}

    ElZamani zaman;
    SahteTur tur;
    IsDongusu dongu;
};

// The server's side: jobs 1…n, each leased to one computer for good once taken, reported once.
// Faults come from the test's hooks, before or after the server did its part.
struct Sunucu {
    enum class Ariza { yok, once, sonra };

    QMap<int, QString> kiralar; // job → computer
    QSet<int> raporlanan;
    int adet = 0;
    QList<int> ikinciKez; // what the next leases hand out first, whatever became of it
    std::function<std::pair<Ariza, Yanit>()> alArizasi = [] {
        return std::pair{Ariza::yok, Yanit::dusur()};
    };
    std::function<std::pair<Ariza, Yanit>()> basildiArizasi = alArizasi;

    Yanit al(const AlinanIstek &i) {
        const QString cihaz = QString::fromStdString(i.json().value("cihaz", std::string()));
        const auto [ariza, yanit] = alArizasi();
        if (ariza == Ariza::once)
            return yanit;
        std::optional<int> is;
        if (!ikinciKez.isEmpty())
            is = ikinciKez.takeFirst();
        for (int id = 1; !is && id <= adet; ++id)
            if (!raporlanan.contains(id) && (!kiralar.contains(id) || kiralar.value(id) == cihaz))
                is = id;
        if (is && !kiralar.contains(*is))
            kiralar.insert(*is, cihaz);
        if (ariza == Ariza::sonra)
            return yanit;
        return Yanit::zarf(200, true, QString(), Json{{"is", is ? Json(*is) : Json()}});
    }

    Yanit basildi(const AlinanIstek &i) {
        const int id = i.json().value("id", 0);
        const QString cihaz = QString::fromStdString(i.json().value("cihaz", std::string()));
        const auto [ariza, yanit] = basildiArizasi();
        if (ariza == Ariza::once)
            return yanit;
        if (kiralar.value(id) != cihaz)
            return Yanit::zarf(409, false, QStringLiteral("Kira başka cihazda."));
        raporlanan.insert(id);
        if (ariza == Ariza::sonra)
            return yanit;
        return Yanit::zarf(200, true, QString());
    }

    int bekleyen() const { return adet - int(raporlanan.size()); }
};

struct Ortam {
    QTemporaryDir dizin;
    BetikliSunucu betikli;
    AuthOrtami auth{betikli.url(QStringLiteral("/api/mobile"))};
    std::shared_ptr<KayitliYaziciSistemi> yazicilar = std::make_shared<KayitliYaziciSistemi>();
    Sunucu sunucu;
    std::map<QString, std::unique_ptr<Bilgisayar>> bilgisayarlar;

    explicit Ortam(int adet) {
        sunucu.adet = adet;
        yaziciSisteminiAyarla(yazicilar);
        yazicilar->yaziciEkle(QStringLiteral("A"));
        yazicilar->yaziciEkle(QStringLiteral("B"));
        betikli.isle("GET", kKok + QStringLiteral("/isler"), [this](const AlinanIstek &) {
            return Yanit::zarf(200, true, QString(), Json{{"bekleyen", sunucu.bekleyen()}});
        });
        betikli.isle("POST", kKok + QStringLiteral("/al"),
                     [this](const AlinanIstek &i) { return sunucu.al(i); });
        betikli.isle("POST", kKok + QStringLiteral("/basildi"),
                     [this](const AlinanIstek &i) { return sunucu.basildi(i); });
    }
    ~Ortam() {
        bilgisayarlar.clear();
        [[maybe_unused]] const bool bitti = QTest::qWaitFor(
            [] {
                return !IsDongusu::turSuruyor(QStringLiteral("sahte-A")) &&
                       !IsDongusu::turSuruyor(QStringLiteral("sahte-B"));
            },
            15000);
        // Reports still under way end against the server before it goes.
        QTest::qWait(50);
        yaziciSisteminiAyarla(nullptr);
    }

    // Starts (or, when it runs, restarts) the computer: a new kind and cycle over its file.
    Bilgisayar &kur(const QString &cihaz) {
        kapat(cihaz);
        auto &b = bilgisayarlar[cihaz];
        b = std::make_unique<Bilgisayar>(*auth.client, cihaz,
                                         dizin.filePath(cihaz + QStringLiteral(".borc")));
        b->dongu.planla(ms(0));
        return *b;
    }
    // The computer goes, whatever its cycle was doing.
    void kapat(const QString &cihaz) { bilgisayarlar.erase(cihaz); }

    // Runs the computer's planned cycle to its end; the delay it planned next (negative when
    // none was planned or the cycle did not end).
    ms tur(const QString &cihaz) {
        Bilgisayar &b = *bilgisayarlar.at(cihaz);
        const QString ad = b.tur.ad();
        const qsizetype once = b.zaman.planlar.size();
        if (!b.zaman.calistir())
            return ms(-1);
        if (!kosulBekle([&] { return b.zaman.planlar.size() > once && !IsDongusu::turSuruyor(ad); }, 15000))
            return ms(-2);
        return b.zaman.planlar.last();
    }

    // The jobs the printers received, in order.
    QList<int> basilanlar() const {
        QList<int> idler;
        for (const KayitliYaziciSistemi::HamKayit &h : yazicilar->hamIsler())
            idler << h.veri.mid(3).toInt();
        return idler;
    }
    QStringList borclar(const QString &cihaz) const {
        const QList<IsKimligi> k = DosyaBorclari(dizin.filePath(cihaz + QStringLiteral(".borc"))).kayitlar();
        QStringList s;
        for (const IsKimligi &i : k)
            s << i.anahtar;
        return s;
    }
    QStringList istekYollari() const {
        QStringList s;
        for (const AlinanIstek &i : betikli.istekler())
            s << i.yol.mid(kKok.size() + 1);
        return s;
    }
};

using Ariza = Sunucu::Ariza;

} // namespace

class TstIsDongusu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The report's reply lost (the server took it or not), a 5xx, the report failing again in
    // the next cycle: the job prints once, its report reaches the server, nothing stays owed.
    void raporYanitiKaybolursaBirKezBasilir_data() {
        QTest::addColumn<QList<int>>("arizalar"); // per report: 0 none, 1 before, 2 after the server's part
        QTest::addColumn<QList<int>>("yanitlar"); // its answer then: 0 drop, else that status
        QTest::addColumn<int>("deneme");          // tries of a fresh report
        QTest::newRow("yanıt kayboldu, sunucu almıştı") << QList<int>{2} << QList<int>{0} << 1;
        QTest::newRow("yanıt kayboldu, sunucu almamıştı") << QList<int>{1} << QList<int>{0} << 1;
        QTest::newRow("500") << QList<int>{1} << QList<int>{500} << 1;
        QTest::newRow("sonraki turda da gitmedi") << QList<int>{1, 1} << QList<int>{0, 503} << 1;
        QTest::newRow("aynı turda ikinci denemede") << QList<int>{2, 0} << QList<int>{0, 0} << 2;
    }
    void raporYanitiKaybolursaBirKezBasilir() {
        QFETCH(QList<int>, arizalar);
        QFETCH(QList<int>, yanitlar);
        QFETCH(int, deneme);
        Ortam o(1);
        o.sunucu.basildiArizasi = [&] {
            if (arizalar.isEmpty())
                return std::pair{Ariza::yok, Yanit::dusur()};
            const Ariza a = Ariza(arizalar.takeFirst());
            const int y = yanitlar.takeFirst();
            return std::pair{a, y == 0 ? Yanit::dusur()
                                       : Yanit::zarf(y, false, QStringLiteral("Sunucu hatası"))};
        };
        Bilgisayar &a = o.kur(QStringLiteral("A"));
        for (int i = 1; i < deneme; ++i)
            a.tur.raporAralari_ << ms(1);
        for (int i = 0; i < 6 && (o.sunucu.bekleyen() > 0 || !o.borclar(QStringLiteral("A")).isEmpty()); ++i)
            QVERIFY(o.tur(QStringLiteral("A")) >= ms(0));
        QCOMPARE(o.basilanlar(), QList<int>{1});
        QCOMPARE(o.sunucu.raporlanan, QSet<int>{1});
        QCOMPARE(o.borclar(QStringLiteral("A")), QStringList());
        // One more cycle finds nothing to do.
        QVERIFY(o.tur(QStringLiteral("A")) >= ms(0));
        QCOMPARE(o.basilanlar(), QList<int>{1});
    }

    // The report's reply lost, then the program restarts: its first cycle reports the owed job
    // before it asks what waits, and prints nothing again. Also when the kind went while the
    // report was still on its way.
    void yenidenBaslayincaOnceBildirir_data() {
        QTest::addColumn<bool>("yoldayken");
        QTest::newRow("rapor düştükten sonra") << false;
        QTest::newRow("rapor yoldayken") << true;
    }
    void yenidenBaslayincaOnceBildirir() {
        QFETCH(bool, yoldayken);
        Ortam o(2);
        bool ilk = true;
        o.sunucu.basildiArizasi = [&] {
            const bool b = std::exchange(ilk, false);
            return std::pair{b ? Ariza::once : Ariza::yok, Yanit::dusur().gecikmeli(yoldayken ? 150 : 0)};
        };
        Bilgisayar &a = o.kur(QStringLiteral("A"));
        if (yoldayken) {
            QVERIFY(a.zaman.calistir());
            QVERIFY(
                QTest::qWaitFor([&] { return o.istekYollari().contains(QStringLiteral("basildi")); }, 5000));
            o.kapat(QStringLiteral("A"));
            // The report's drop comes to a cycle that went: the job stays owed.
            QVERIFY(QTest::qWaitFor([] { return !IsDongusu::turSuruyor(QStringLiteral("sahte-A")); }, 5000));
        } else {
            QVERIFY(o.tur(QStringLiteral("A")) >= ms(0));
            o.kapat(QStringLiteral("A"));
        }
        QCOMPARE(o.basilanlar(), QList<int>{1});
        QCOMPARE(o.sunucu.raporlanan, QSet<int>{});
        QCOMPARE(o.borclar(QStringLiteral("A")), QStringList{QStringLiteral("1")});

        o.betikli.temizle();
        o.kur(QStringLiteral("A"));
        QVERIFY(o.tur(QStringLiteral("A")) >= ms(0));
        const QStringList yollar = o.istekYollari();
        QVERIFY2(yollar.value(0) == u"basildi" && yollar.value(1) == u"isler", qPrintable(yollar.join(u' ')));
        QVERIFY(o.tur(QStringLiteral("A")) >= ms(0));
        QCOMPARE(o.basilanlar(), (QList<int>{1, 2}));
        QCOMPARE(o.sunucu.raporlanan, (QSet<int>{1, 2}));
        QCOMPARE(o.borclar(QStringLiteral("A")), QStringList());
    }

    // A server that hands out a job again in the same cycle, though it was just printed and
    // reported: the cycle ends there, and the job is not printed twice.
    void ayniTurdaIkinciKezBasilmaz() {
        Ortam o(2);
        o.sunucu.ikinciKez = {1, 1};
        o.kur(QStringLiteral("A"));
        QCOMPARE(o.tur(QStringLiteral("A")), ms(13));
        QCOMPARE(o.basilanlar(), QList<int>{1});
        QVERIFY(o.tur(QStringLiteral("A")) >= ms(0));
        QCOMPARE(o.basilanlar(), (QList<int>{1, 2}));
    }

    // Two computers competing for eighty jobs, their cycles interleaved at random, lease and
    // report replies lost before or after the server's part or answered with a 5xx, each
    // computer restarted at random, now and then in the middle of a cycle: every job is printed
    // exactly once, by the computer that holds its lease, and every report arrives.
    void ikiBilgisayarHerIsBirKez() {
        constexpr int kAdet = 80;
        Ortam o(kAdet);
        QRandomGenerator r(20261227);
        const auto ariza = [&r] {
            const int z = int(r.bounded(10));
            if (z >= 3)
                return std::pair{Ariza::yok, Yanit::dusur()};
            const Yanit y =
                r.bounded(2) ? Yanit::dusur() : Yanit::zarf(503, false, QStringLiteral("Bakımda"));
            return std::pair{z == 0 ? Ariza::once : Ariza::sonra, y};
        };
        o.sunucu.alArizasi = ariza;
        o.sunucu.basildiArizasi = ariza;
        const QStringList cihazlar{QStringLiteral("A"), QStringLiteral("B")};
        for (const QString &c : cihazlar)
            o.kur(c);
        int yenidenBaslama = 0, turOrtasinda = 0;
        for (int adim = 0; adim < 2000; ++adim) {
            if (o.sunucu.bekleyen() == 0 && o.borclar(QStringLiteral("A")).isEmpty() &&
                o.borclar(QStringLiteral("B")).isEmpty())
                break;
            const QString c = cihazlar.at(int(r.bounded(2)));
            if (r.bounded(4) == 0) {
                ++yenidenBaslama;
                Bilgisayar &b = *o.bilgisayarlar.at(c);
                if (r.bounded(2) && b.zaman.calistir()) {
                    QTest::qWait(int(r.bounded(8)));
                    turOrtasinda += IsDongusu::turSuruyor(b.tur.ad());
                }
                o.kur(c);
            }
            QVERIFY(o.tur(c) >= ms(0));
        }
        qDebug() << "yeniden başlama" << yenidenBaslama << "tur ortasında" << turOrtasinda;
        QVERIFY(yenidenBaslama > 10);
        QVERIFY(turOrtasinda > 3);
        QCOMPARE(o.sunucu.bekleyen(), 0);
        // Every job once: the printed ids, sorted, are 1…n.
        QList<int> basilan = o.basilanlar();
        std::sort(basilan.begin(), basilan.end());
        QList<int> hepsi(kAdet);
        std::iota(hepsi.begin(), hepsi.end(), 1);
        QCOMPARE(basilan, hepsi);
        // Each printed on the printer of the computer that holds its lease.
        for (const KayitliYaziciSistemi::HamKayit &h : o.yazicilar->hamIsler())
            QCOMPARE(h.yazici, o.sunucu.kiralar.value(h.veri.mid(3).toInt()));
        QVERIFY(o.sunucu.kiralar.values().contains(QStringLiteral("A")));
        QVERIFY(o.sunucu.kiralar.values().contains(QStringLiteral("B")));
    }
};

} // namespace tst_is_dongusu

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_is_dongusu::TstIsDongusu)
#include "tst_is_dongusu.moc"
