// The kitchen display's controller on the scripted server, its clock, hold timers and retry pause
// run by hand, its sounds through the notification sounds' player: what each fetch outcome leaves
// and sounds, the back-off, the cook's changes shown at once and written (or taken back), undo on
// the server too, holds, acknowledgements, reprints, the printer check and a station change.
#include "app/bildirim/bildirim_sesi.h"
#include "app/bildirim/ses_calar.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_kds_denetleyici.h"
#include "app/ekranlar/kafe/kafe_yerel_ayar.h"
#include "tests/bildirim/bildirim_test_ortami.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

#include <map>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;
namespace tst_kafe_kds_denetleyici {

using ms = std::chrono::milliseconds;

namespace {

const QString kKok = QStringLiteral("/api/mobile/kafe/mutfak");
const QString kCihaz = QStringLiteral("MUTFAK-PC:7d1e");

QString zaman(const QDateTime &t) {
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The company's kitchen on the server: tickets whose lines the writes move, a revision that every
// change raises, and replies that can be scripted ahead of it.
struct SahteMutfak {
    struct Kalem {
        qint64 id;
        QString ad;
        QString durum = QStringLiteral("yeni");
    };
    struct Fis {
        qint64 id{};
        QList<Kalem> kalemler{};
        QString tur = QStringLiteral("siparis");
        qint64 adisyonId = 0;
        QString masa = QStringLiteral("Bahçe 3");
        QString istasyon = QStringLiteral("mutfak");
        QDateTime gonderim{};
        QString basim = QStringLiteral("basildi");
    };
    QList<Fis> fisler;
    qint64 rev = 1;
    QDateTime saat;
    QList<Yanit> listeYanitlari, yazmaYanitlari, yaziciYanitlari;
    QStringList yazmalar; // "fis 1 hazir", "kalem 11 yeni", "tekrar 1"
    QStringList istekIdleri;

    void ekle(Fis f) {
        if (!f.gonderim.isValid())
            f.gonderim = saat.addSecs(-30);
        fisler << f;
        ++rev;
    }
    Kalem *kalem(qint64 id) {
        for (Fis &f : fisler)
            for (Kalem &k : f.kalemler)
                if (k.id == id && f.tur == u"siparis")
                    return &k;
        return nullptr;
    }
    QString durum(qint64 kalemId) {
        const Kalem *k = kalem(kalemId);
        return k ? k->durum : QString();
    }
    Json liste() const {
        Json l = Json::array();
        for (const Fis &f : fisler) {
            Json kalemler = Json::array();
            for (const Kalem &k : f.kalemler)
                kalemler.push_back(Json{
                    {"id", k.id}, {"ad", k.ad.toStdString()}, {"adet", 1}, {"durum", k.durum.toStdString()}});
            l.push_back(Json{{"id", f.id},
                             {"tur", f.tur.toStdString()},
                             {"adisyon_id", f.adisyonId},
                             {"masa_ad", f.masa.toStdString()},
                             {"istasyon", f.istasyon.toStdString()},
                             {"gonderim", zaman(f.gonderim).toStdString()},
                             {"basim_durumu", f.basim.toStdString()},
                             {"kalemler", kalemler}});
        }
        return Json{{"fisler", l},
                    {"rev", QString::number(rev).toStdString()},
                    {"sunucu_zamani", zaman(saat).toStdString()}};
    }
    Yanit listeYaniti(const AlinanIstek &i) {
        if (!listeYanitlari.isEmpty())
            return listeYanitlari.takeFirst();
        if (i.sorguDegeri(QStringLiteral("since_rev")) == QString::number(rev))
            return Yanit::zarf(200, true, QString(),
                               Json{{"degismedi", true}, {"rev", QString::number(rev).toStdString()}});
        return Yanit::zarf(200, true, QString(), liste());
    }
    // POST …/fis/:id/durum, …/fis/:id/tekrar and …/kalem/:id/durum.
    Yanit yazma(const AlinanIstek &i) {
        const QStringList p = i.yol.mid(kKok.size() + 1).split(u'/');
        const qint64 id = p.value(1).toLongLong();
        const QString durum = QString::fromStdString(i.json().value("durum", std::string()));
        istekIdleri << QString::fromLatin1(i.baslik("X-Istek-Kimligi"));
        yazmalar << (p.value(2) == u"tekrar" ? QStringLiteral("tekrar %1").arg(id)
                                             : QStringLiteral("%1 %2 %3").arg(p.value(0)).arg(id).arg(durum));
        if (!yazmaYanitlari.isEmpty())
            return yazmaYanitlari.takeFirst();
        if (p.value(0) == u"kalem") {
            if (Kalem *k = kalem(id))
                k->durum = durum;
        } else if (p.value(2) == u"durum") {
            for (Fis &f : fisler)
                if (f.id == id && f.tur == u"siparis")
                    for (Kalem &k : f.kalemler)
                        if (k.durum == u"yeni" || (k.durum == u"hazirlaniyor" && durum != u"yeni"))
                            k.durum = durum;
        }
        ++rev;
        return Yanit::zarf(200, true, QString(), Json{{"id", id}});
    }
};

QCoro::Task<> hemen() {
    co_return;
}

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    KafeIstemci istemci{*auth.client};
    KafeDosyaDepo depo{gecici.veriKlasoru()};
    KafeYerelAyarNotifier yerel{depo};
    BildirimSesi &ses = auth.kapsayici.koy(std::make_unique<BildirimSesi>(std::make_unique<KayitSesCalar>()));
    QDateTime simdi = QDateTime(QDate(2026, 3, 2), QTime(12, 0));
    SahteMutfak mutfak;
    QList<std::shared_ptr<ElZamani>> tutmalar; // the hold timers, in the order started
    QList<ms> beklemeler;                      // the pauses before a write's retry
    std::unique_ptr<KafeKdsDenetleyici> kds;

    Ortam() {
        mutfak.saat = simdi;
        sunucu.isle("GET", kKok, [this](const AlinanIstek &i) { return mutfak.listeYaniti(i); });
        sunucu.isle("POST", kKok + QStringLiteral("/fis/*"),
                    [this](const AlinanIstek &i) { return mutfak.yazma(i); });
        sunucu.isle("POST", kKok + QStringLiteral("/kalem/*"),
                    [this](const AlinanIstek &i) { return mutfak.yazma(i); });
        sunucu.isle("GET", kKok + QStringLiteral("/yazici"), [this](const AlinanIstek &) {
            if (!mutfak.yaziciYanitlari.isEmpty())
                return mutfak.yaziciYanitlari.takeFirst();
            return Yanit::zarf(
                200, true, QString(),
                Json{{"yazicilar",
                      Json::array({Json{{"istasyon", "mutfak"},
                                        {"cihaz_adi", "Mutfak PC"},
                                        {"son_gorulme", zaman(simdi.addSecs(-600)).toStdString()}}})}});
        });
    }

    void sesAyarla(const QString &kod) {
        KafeYerelAyar::Degisiklik d;
        d.kdsSes = kod;
        bekle(yerel.ayarla(yerel.deger().copyWith(d)));
    }
    QStringList sesler() { return static_cast<KayitSesCalar &>(ses.calar()).calinanlar(); }

    // The controller as the screen finds it: built, its first full load done.
    KafeKdsDenetleyici &kur() {
        KafeKdsDenetleyici::Ortam o{.istemci = istemci,
                                    .yerelAyar = yerel,
                                    .ses = kafeKdsSesProvider(auth.kapsayici).cal,
                                    .zamanlar = {},
                                    .cihaz = kCihaz,
                                    .saat = [this] { return simdi; },
                                    .zamanlayici =
                                        [this] {
                                            auto z = std::make_shared<ElZamani>();
                                            tutmalar << z;
                                            return std::make_unique<ElZamanlayicisi>(*z);
                                        },
                                    .bekleme =
                                        [this](ms sure) {
                                            beklemeler << sure;
                                            return hemen();
                                        }};
        kds = std::make_unique<KafeKdsDenetleyici>(std::move(o));
        [[maybe_unused]] const bool yuklendi =
            QTest::qWaitFor([this] { return !kds->durum().yukleniyor && !kds->mesgul(); }, 5000);
        return *kds;
    }

    int listeIstegi() const { return sunucu.istekSayisi("GET", kKok); }
    // Polls until one reaches the server: how many were skipped (-1: none reached it in 20).
    int atlananlar() {
        const int once = listeIstegi();
        for (int i = 0; i < 20; ++i) {
            bekle(kds->yokla());
            if (listeIstegi() > once)
                return i;
        }
        return -1;
    }
    // The card of that key as shown now; a ticket not shown as the list holds it.
    KafeMutfakFisi kart(const QString &anahtar) const {
        for (const KafeMutfakFisi &f : kds->durum().kartlar())
            if (f.anahtar() == anahtar)
                return f;
        if (kds->durum().liste)
            for (const KafeMutfakFisi &f : kds->durum().liste->fisler)
                if (f.anahtar() == anahtar)
                    return f;
        return {};
    }
    QString kartlar() const {
        QStringList l;
        for (const KafeMutfakFisi &f : kds->durum().kartlar())
            l << f.anahtar();
        return l.join(u',');
    }
    // The shown statuses of a card's lines, as their words.
    QStringList durumlar(const QString &anahtar) const {
        QStringList l;
        for (const KafeMutfakKalemi &k : kart(anahtar).kalemler)
            l << kafeKalemDurumuKelimesi(k.durum);
        return l;
    }
};

SahteMutfak::Fis siparis(qint64 id, QList<SahteMutfak::Kalem> kalemler) {
    return SahteMutfak::Fis{.id = id, .kalemler = std::move(kalemler)};
}

Yanit reddet(int durum = 422, const char *mesaj = "Geçersiz mutfak durumu.") {
    return Yanit::zarf(durum, false, QString::fromUtf8(mesaj));
}

using Hazirlik = std::function<void(Ortam &)>;
using Eylem = std::function<QCoro::Task<>(Ortam &)>;

} // namespace

} // namespace tst_kafe_kds_denetleyici

Q_DECLARE_METATYPE(tst_kafe_kds_denetleyici::Hazirlik)
Q_DECLARE_METATYPE(Yanit)
Q_DECLARE_METATYPE(tst_kafe_kds_denetleyici::Eylem)

namespace tst_kafe_kds_denetleyici {

class TstKafeKdsDenetleyici : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What one poll after the first list leaves: the error and stop, the new-arrivals counter, the
    // sounds, and how many polls are skipped before the next one reaches the server (-1: polling
    // stopped), whose answer clears the error. A fetch by hand then recovers from any of them.
    void getir_data() {
        QTest::addColumn<Hazirlik>("hazirlik");
        QTest::addColumn<QString>("ses");
        QTest::addColumn<bool>("hata");
        QTest::addColumn<bool>("durdu");
        QTest::addColumn<int>("yeniSayac");
        QTest::addColumn<QStringList>("sesler");
        QTest::addColumn<int>("atlanan");
        const auto iptal = [](Ortam &o) {
            SahteMutfak::Fis f = siparis(9, {{91, QStringLiteral("Tost"), QStringLiteral("iptal")}});
            f.tur = QStringLiteral("iptal");
            o.mutfak.ekle(f);
        };
        const auto kalem = [](Ortam &o) {
            o.mutfak.fisler[0].kalemler << SahteMutfak::Kalem{12, QStringLiteral("Çay")};
            ++o.mutfak.rev;
        };
        const auto yanit = [](Yanit y) {
            return Hazirlik([y](Ortam &o) { o.mutfak.listeYanitlari = {y}; });
        };
        QTest::newRow("değişmedi") << Hazirlik([](Ortam &) {}) << "zil" << false << false << 0
                                   << QStringList{} << 0;
        QTest::newRow("yeni kalem") << Hazirlik(kalem) << "zil" << false << false << 1 << QStringList{"zil"}
                                    << 0;
        QTest::newRow("iki yeni fiş bir ses") << Hazirlik([](Ortam &o) {
            o.mutfak.ekle(siparis(2, {{21, QStringLiteral("Menemen")}}));
            o.mutfak.ekle(siparis(3, {{31, QStringLiteral("Su")}, {32, QStringLiteral("Ayran")}}));
        }) << "nazik" << false << false << 1 << QStringList{"nazik"}
                                              << 0;
        QTest::newRow("yeni iptal") << Hazirlik(iptal) << "zil" << false << false << 1 << QStringList{"alarm"}
                                    << 0;
        QTest::newRow("kalem ve iptal yalnız iptal sesi") << Hazirlik([=](Ortam &o) {
            kalem(o);
            iptal(o);
        }) << "zil" << false << false << 1 << QStringList{"alarm"}
                                                          << 0;
        QTest::newRow("alarmla iptal kısa")
            << Hazirlik(iptal) << "alarm" << false << false << 1 << QStringList{"kisa"} << 0;
        QTest::newRow("sessiz") << Hazirlik([=](Ortam &o) {
            kalem(o);
            iptal(o);
        }) << "sessiz" << false << false
                                << 1 << QStringList{} << 0;
        QTest::newRow("durum değişti yeni değil") << Hazirlik([](Ortam &o) {
            o.mutfak.fisler[0].kalemler[0].durum = QStringLiteral("hazirlaniyor");
            ++o.mutfak.rev;
        }) << "zil" << false << false << 0 << QStringList{}
                                                  << 0;
        QTest::newRow("401") << yanit(reddet(401, "Oturum kapandı.")) << "zil" << true << true << 0
                             << QStringList{} << -1;
        QTest::newRow("403") << yanit(reddet(403, "Mutfak yetkiniz yok.")) << "zil" << true << true << 0
                             << QStringList{} << -1;
        QTest::newRow("404") << yanit(reddet(404, "Bulunamadı.")) << "zil" << true << true << 0
                             << QStringList{} << -1;
        QTest::newRow("426") << yanit(reddet(426, "Güncelleme gerekli.")) << "zil" << true << true << 0
                             << QStringList{} << -1;
        // A server being updated: asked again, slower, so the display works again by itself.
        QTest::newRow("uçlar yok") << yanit(Yanit::ham(404, "<html>Not Found</html>",
                                                       {{"Content-Type", "text/html"}}))
                                   << "zil" << true << false << 0 << QStringList{} << 1;
        QTest::newRow("500") << yanit(reddet(500, "Sunucu hatası.")) << "zil" << true << false << 0
                             << QStringList{} << 1;
        QTest::newRow("zarf değil") << yanit(Yanit::ham(200, "merhaba", {{"Content-Type", "text/plain"}}))
                                    << "zil" << true << false << 0 << QStringList{} << 1;
    }
    void getir() {
        QFETCH(Hazirlik, hazirlik);
        QFETCH(QString, ses);
        QFETCH(bool, hata);
        QFETCH(bool, durdu);
        QFETCH(int, yeniSayac);
        QFETCH(QStringList, sesler);
        QFETCH(int, atlanan);
        Ortam o;
        o.sesAyarla(ses);
        o.mutfak.ekle(siparis(1, {{11, QStringLiteral("Tost")}}));
        KafeKdsDenetleyici &d = o.kur();
        // The first list plays nothing, though it holds work.
        QVERIFY(d.durum().liste);
        QCOMPARE(o.kartlar(), QStringLiteral("f1"));
        QVERIFY(o.sesler().isEmpty());
        QCOMPARE(o.sunucu.istekler("GET", kKok).first().sorguDegeri(QStringLiteral("since_rev")), QString());

        hazirlik(o);
        bekle(d.yokla());
        QCOMPARE(bool(d.durum().hata), hata);
        QCOMPARE(d.durum().durdu, durdu);
        QCOMPARE(d.durum().yeniSayac, yeniSayac);
        QCOMPARE(o.sesler(), sesler);
        QVERIFY(d.durum().liste); // the last list stays on screen
        QCOMPARE(o.atlananlar(), atlanan);
        // The poll that reaches the healthy server again takes the error away; a stop keeps it.
        QCOMPARE(bool(d.durum().hata), hata && durdu);
        // Refresh asks at once, for the whole list, and a success clears the stop and the error.
        const int once = o.listeIstegi();
        bekle(d.yukle());
        QCOMPARE(o.listeIstegi(), once + 1);
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("since_rev")), QString());
        QVERIFY(!d.durum().hata && !d.durum().durdu);
        QCOMPARE(o.sesler(), sesler);
    }

    // Failed polls in a row skip 1, 2, 4, 8 and then 8 polls; a success resets the skipping, and
    // an unchanged reply after an error clears it without replacing the list; a failed fetch by
    // hand skips nothing.
    void geriCekilme() {
        Ortam o;
        o.mutfak.ekle(siparis(1, {{11, QStringLiteral("Tost")}}));
        KafeKdsDenetleyici &d = o.kur();
        const KafeMutfakListesi liste = *d.durum().liste;
        o.mutfak.listeYanitlari = QList<Yanit>(6, reddet(503, "Bakımda."));
        bekle(d.yokla());
        QCOMPARE(d.hataSayisi(), 1);
        QList<int> atlananlar;
        for (int i = 0; i < 5; ++i)
            atlananlar << o.atlananlar();
        QCOMPARE(atlananlar, (QList<int>{1, 2, 4, 8, 8}));
        QCOMPARE(d.durum().hata->mesaj(), QStringLiteral("Bakımda."));
        QCOMPARE(d.durum().liste, liste);

        QCOMPARE(o.atlananlar(), 8); // this one reaches a healthy server: nothing changed there
        QVERIFY(!d.durum().hata);
        QCOMPARE(d.durum().liste, liste);
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("since_rev")), liste.rev);
        QCOMPARE(d.hataSayisi(), 0);
        QCOMPARE(o.atlananlar(), 0);

        o.mutfak.listeYanitlari = {reddet(503, "Bakımda.")};
        bekle(d.yukle());
        QVERIFY(d.durum().hata);
        QCOMPARE(d.atla(), 0);
        QCOMPARE(o.atlananlar(), 0);
    }

    // Which writes each action sends: a ticket write when the ticket has an id (and, to start it,
    // nothing of it is started yet), else one line write per line, each with its own request id.
    void yazmalar_data() {
        QTest::addColumn<Eylem>("eylem");
        QTest::addColumn<QStringList>("yazmalar");
        QTest::addColumn<QString>("etiket"); // of the undo record's lines, id:previous
        const auto fis = [](const char *anahtar, bool bitir) {
            const QString a = QString::fromLatin1(anahtar);
            return Eylem([a, bitir](Ortam &o) {
                const KafeMutfakFisi f = o.kart(a);
                return bitir ? o.kds->fisHazir(f) : o.kds->basla(f);
            });
        };
        QTest::newRow("hepsi yeni başla")
            << fis("f1", false) << QStringList{"fis 1 hazirlaniyor"} << "11:yeni,12:yeni";
        QTest::newRow("biri hazır başla")
            << fis("f2", false) << QStringList{"kalem 21 hazirlaniyor", "kalem 24 hazirlaniyor"}
            << "21:yeni,24:yeni";
        QTest::newRow("kimliksiz başla")
            << fis("a7", false) << QStringList{"kalem 71 hazirlaniyor", "kalem 72 hazirlaniyor"}
            << "71:yeni,72:yeni";
        QTest::newRow("fiş hazır") << fis("f2", true) << QStringList{"fis 2 hazir"}
                                   << "21:yeni,23:hazirlaniyor,24:yeni";
        QTest::newRow("kimliksiz hazır")
            << fis("a7", true) << QStringList{"kalem 71 hazir", "kalem 72 hazir"} << "71:yeni,72:yeni";
        QTest::newRow("kalem hazır") << Eylem([](Ortam &o) { return o.kds->hazir(o.kart("f1").kalemler[1]); })
                                     << QStringList{"kalem 12 hazir"} << "12:yeni";
        QTest::newRow("iptal fişi hazır onaylar") << fis("f5", true) << QStringList{"fis 5 teslim"} << "";
        QTest::newRow("iptal fişi başlamaz") << fis("f5", false) << QStringList{} << "";
        QTest::newRow("biten fiş hazır") << fis("f6", true) << QStringList{} << "";
    }
    void yazmalar() {
        QFETCH(Eylem, eylem);
        QFETCH(QStringList, yazmalar);
        QFETCH(QString, etiket);
        Ortam o;
        o.mutfak.ekle(siparis(1, {{11, QStringLiteral("Tost")}, {12, QStringLiteral("Çay")}}));
        o.mutfak.ekle(siparis(2, {{21, QStringLiteral("Tost")},
                                  {22, QStringLiteral("Su"), QStringLiteral("hazir")},
                                  {23, QStringLiteral("Kek"), QStringLiteral("hazirlaniyor")},
                                  {24, QStringLiteral("Kola")}}));
        SahteMutfak::Fis kimliksiz =
            siparis(0, {{71, QStringLiteral("Kumpir")}, {72, QStringLiteral("Ayran")}});
        kimliksiz.adisyonId = 7;
        o.mutfak.ekle(kimliksiz);
        SahteMutfak::Fis iptal = siparis(5, {{51, QStringLiteral("Tost"), QStringLiteral("iptal")}});
        iptal.tur = QStringLiteral("iptal");
        o.mutfak.ekle(iptal);
        KafeKdsDenetleyici &d = o.kur();
        // A ticket finished already: nothing to write.
        o.mutfak.ekle(siparis(6, {{61, QStringLiteral("Su"), QStringLiteral("hazir")}}));
        bekle(d.yukle());
        QVERIFY(!o.kartlar().contains(u"f6") && o.kart("f6").id == 6);
        bekle(eylem(o));
        QCOMPARE(o.mutfak.yazmalar, yazmalar);
        QCOMPARE(QSet<QString>(o.mutfak.istekIdleri.begin(), o.mutfak.istekIdleri.end()).size(),
                 yazmalar.size());
        QStringList kayit;
        if (!d.durum().geriAl.isEmpty())
            for (const auto &[id, onceki] : d.durum().geriAl.last().onceki)
                kayit << QStringLiteral("%1:%2").arg(id).arg(kafeKalemDurumuKelimesi(onceki));
        QCOMPARE(kayit.join(u','), etiket);
        QVERIFY(d.durum().islemHatasi.isEmpty());
    }

    // A refused change shows the server's status again, drops its own undo record (not an
    // earlier one), says which action failed, and reads the whole list again.
    void reddedilenYazma_data() {
        QTest::addColumn<Eylem>("eylem");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("başla") << Eylem([](Ortam &o) { return o.kds->basla(o.kart("f1")); })
                               << "Bahçe 3 hazırlanıyor işaretlenemedi: Geçersiz mutfak durumu.";
        QTest::newRow("hazır") << Eylem([](Ortam &o) { return o.kds->fisHazir(o.kart("f1")); })
                               << "Bahçe 3 hazır işaretlenemedi: Geçersiz mutfak durumu.";
        QTest::newRow("masasız hazır") << Eylem([](Ortam &o) { return o.kds->fisHazir(o.kart("f2")); })
                                       << "Fiş hazır işaretlenemedi: Geçersiz mutfak durumu.";
        QTest::newRow("kalem") << Eylem([](Ortam &o) { return o.kds->hazir(o.kart("f1").kalemler[0]); })
                               << "Tost hazır işaretlenemedi: Geçersiz mutfak durumu.";
    }
    void reddedilenYazma() {
        QFETCH(Eylem, eylem);
        QFETCH(QString, mesaj);
        Ortam o;
        o.mutfak.ekle(siparis(1, {{11, QStringLiteral("Tost")}, {12, QStringLiteral("Çay")}}));
        SahteMutfak::Fis masasiz = siparis(2, {{21, QStringLiteral("Su")}, {22, QStringLiteral("Kek")}});
        masasiz.masa.clear();
        o.mutfak.ekle(masasiz);
        KafeKdsDenetleyici &d = o.kur();
        bekle(d.hazir(o.kart("f2").kalemler[1]));
        QCOMPARE(d.durum().geriAl.size(), 1);
        const KdsGeriAlKaydi onceki = d.durum().geriAl.first();

        o.mutfak.yazmaYanitlari = {reddet()};
        const int tamListe = o.listeIstegi();
        bekle(eylem(o));
        QCOMPARE(d.durum().islemHatasi, mesaj);
        QCOMPARE(d.durum().geriAl, QList<KdsGeriAlKaydi>{onceki});
        QVERIFY(!d.durum().yerel.contains(11) && !d.durum().yerel.contains(21));
        QCOMPARE(o.durumlar("f1"), (QStringList{"yeni", "yeni"}));
        QTRY_COMPARE(o.listeIstegi(), tamListe + 1);
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("since_rev")), QString());
        QCOMPARE(d.hatayiKapat().islemHatasi, QString());
    }

    // A list that arrives while a write runs keeps the cook's status of that write; the next list
    // after it ended shows the server's.
    void yazarkenGelenListe() {
        Ortam o;
        o.mutfak.ekle(siparis(1, {{11, QStringLiteral("Tost")}, {12, QStringLiteral("Çay")}}));
        o.mutfak.ekle(siparis(2, {{21, QStringLiteral("Su")}}));
        KafeKdsDenetleyici &d = o.kur();
        // The server has not taken the write yet when it sends this list.
        Json eski = o.mutfak.liste();
        eski["rev"] = "eski";
        o.mutfak.listeYanitlari = {Yanit::zarf(200, true, QString(), eski)};
        o.mutfak.yazmaYanitlari = {Yanit::zarf(200, true, QString(), Json{{"id", 11}}).gecikmeli(400)};
        QCoro::Task<> yazma = d.hazir(o.kart("f1").kalemler[0]);
        bekle(d.yokla());
        QCOMPARE(d.durum().liste->rev, QStringLiteral("eski"));
        QCOMPARE(o.durumlar("f1"), (QStringList{"hazir", "yeni"}));
        bekle(std::move(yazma));
        QCOMPARE(o.durumlar("f1"), (QStringList{"hazir", "yeni"}));
        // The stand-in above answered without storing; the next list tells the truth.
        bekle(d.yokla());
        QCOMPARE(o.durumlar("f1"), (QStringList{"yeni", "yeni"}));
        QVERIFY(d.durum().yerel.isEmpty());
    }

    // Finishing a card holds it for the hold time, then it goes; undo within the hold brings the
    // lines back as they were, on the server too, line by line.
    void tutmaVeGeriAl() {
        Ortam o;
        o.mutfak.ekle(siparis(
            1, {{11, QStringLiteral("Tost")}, {12, QStringLiteral("Çay"), QStringLiteral("hazirlaniyor")}}));
        o.mutfak.ekle(siparis(2, {{21, QStringLiteral("Su")}}));
        KafeKdsDenetleyici &d = o.kur();
        bekle(d.fisHazir(o.kart("f1")));
        QCOMPARE(o.mutfak.yazmalar, QStringList{"fis 1 hazir"});
        QCOMPARE(o.mutfak.durum(11), QStringLiteral("hazir"));
        QCOMPARE(o.tutmalar.size(), 1);
        QCOMPARE(o.tutmalar[0]->planlar, QList<ms>{3000ms});
        QVERIFY(d.durum().bekletilen.contains(QStringLiteral("f1")));
        bekle(d.yokla()); // the server's list says so too; the held card stays
        QCOMPARE(o.kartlar(), QStringLiteral("f1,f2"));
        QCOMPARE(o.durumlar("f1"), (QStringList{"hazir", "hazir"}));

        QCoro::Task<> geri = d.geriAl();
        // At once, before the server answered.
        QCOMPARE(o.durumlar("f1"), (QStringList{"yeni", "hazirlaniyor"}));
        bekle(std::move(geri));
        QCOMPARE(o.mutfak.yazmalar.mid(1), (QStringList{"kalem 11 yeni", "kalem 12 hazirlaniyor"}));
        QCOMPARE(o.mutfak.durum(11), QStringLiteral("yeni"));
        QCOMPARE(o.mutfak.durum(12), QStringLiteral("hazirlaniyor"));
        QVERIFY(d.durum().geriAl.isEmpty());
        QCOMPARE(QSet<QString>(o.mutfak.istekIdleri.begin(), o.mutfak.istekIdleri.end()).size(), 3);
        bekle(d.yokla());
        QCOMPARE(o.durumlar("f1"), (QStringList{"yeni", "hazirlaniyor"}));
        // The hold runs out; the card stays, it is open again.
        QVERIFY(o.tutmalar[0]->calistir());
        QVERIFY(!d.durum().bekletilen.contains(QStringLiteral("f1")));
        QCOMPARE(o.kartlar(), QStringLiteral("f1,f2"));

        // Finished again, it goes when its hold runs out.
        bekle(d.fisHazir(o.kart("f1")));
        bekle(d.yokla());
        QCOMPARE(o.kartlar(), QStringLiteral("f1,f2"));
        QVERIFY(o.tutmalar.last()->calistir());
        QCOMPARE(o.kartlar(), QStringLiteral("f2"));
        // Undo still has the record: the card comes back as it was.
        bekle(d.geriAl());
        QCOMPARE(o.kartlar(), QStringLiteral("f1,f2"));

        // An undo the server refuses says so and reads the list again; the record is gone.
        bekle(d.hazir(o.kart("f2").kalemler[0]));
        o.mutfak.yazmaYanitlari = {reddet(409, "Kalem iptal edildi.")};
        const int tamListe = o.listeIstegi();
        bekle(d.geriAl());
        QCOMPARE(d.durum().islemHatasi, QStringLiteral("Geri alınamadı: Kalem iptal edildi."));
        QVERIFY(d.durum().geriAl.isEmpty());
        QCOMPARE(o.listeIstegi(), tamListe + 1);
    }

    // Eleven changes leave ten undo records: the first can no longer be undone.
    void onGeriAlKaydi() {
        Ortam o;
        QList<SahteMutfak::Kalem> kalemler;
        for (qint64 i = 1; i <= 11; ++i)
            kalemler << SahteMutfak::Kalem{100 + i, QStringLiteral("Çay %1").arg(i)};
        o.mutfak.ekle(siparis(1, kalemler));
        KafeKdsDenetleyici &d = o.kur();
        for (int i = 0; i < 11; ++i)
            bekle(d.hazir(o.kart("f1").kalemler[i]));
        QCOMPARE(d.durum().geriAl.size(), KdsDurumu::kEnCokGeriAl);
        for (int i = 0; i < 11; ++i)
            bekle(d.geriAl());
        QCOMPARE(o.mutfak.yazmalar.size(), 21);
        QCOMPARE(o.mutfak.durum(101), QStringLiteral("hazir"));
        for (qint64 id = 102; id <= 111; ++id)
            QCOMPARE(o.mutfak.durum(id), QStringLiteral("yeni"));
    }

    // Acknowledging a cancellation holds its card and writes it delivered; a refusal takes the
    // acknowledgement back with its message, and nothing is reloaded.
    void iptalOnayi() {
        Ortam o;
        SahteMutfak::Fis iptal = siparis(5, {{51, QStringLiteral("Tost"), QStringLiteral("iptal")}});
        iptal.tur = QStringLiteral("iptal");
        o.mutfak.ekle(iptal);
        KafeKdsDenetleyici &d = o.kur();
        o.mutfak.yazmaYanitlari = {reddet(422, "İptal fişi yalnızca onaylanabilir.")};
        const int listeler = o.listeIstegi();
        bekle(d.iptalAnladim(o.kart("f5")));
        QCOMPARE(d.durum().islemHatasi,
                 QStringLiteral("İptal fişi onaylanamadı: İptal fişi yalnızca onaylanabilir."));
        QVERIFY(d.durum().onaylanan.isEmpty());
        QCOMPARE(d.durum().bekleyenIptal(), 1);
        QCOMPARE(o.listeIstegi(), listeler);

        bekle(d.iptalAnladim(o.kart("f5")));
        QVERIFY(d.durum().islemHatasi.isEmpty());
        QCOMPARE(o.mutfak.yazmalar.last(), QStringLiteral("fis 5 teslim"));
        QCOMPARE(d.durum().bekleyenIptal(), 0);
        // Twice is once.
        bekle(d.iptalAnladim(o.kart("f5")));
        QCOMPARE(o.mutfak.yazmalar.size(), 2);
        // The server still lists it: it stays acknowledged, and goes when its hold runs out.
        bekle(d.yukle());
        QVERIFY(d.durum().onaylanan.contains(5));
        QCOMPARE(o.kartlar(), QStringLiteral("f5"));
        QVERIFY(o.tutmalar.last()->calistir());
        QCOMPARE(o.kartlar(), QString());
        // Once the server no longer lists it, the acknowledgement goes with it.
        o.mutfak.fisler.clear();
        ++o.mutfak.rev;
        bekle(d.yokla());
        QVERIFY(d.durum().onaylanan.isEmpty());
    }

    void tekrarBas_data() {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QList<Yanit>>("yanitlar");
        QTest::addColumn<QString>("mesaj"); // empty: none
        QTest::newRow("kayıtlı") << qint64(1) << QList<Yanit>{} << "";
        QTest::newRow("kimliksiz") << qint64(0) << QList<Yanit>{} << "Bu fiş sunucuda kayıtlı değil.";
        QTest::newRow("cihaz tanımsız")
            << qint64(1)
            << QList<Yanit>{Yanit::json(
                   409, Json{{"success", false},
                             {"message", "Bu istasyon için yazıcı bilgisayarı tanımlı değil."},
                             {"code", "cihaz_tanimsiz"}})}
            << "Bu istasyon için yazıcı bilgisayarı tanımlı değil (Ayarlar).";
        QTest::newRow("başka hata") << qint64(1) << QList<Yanit>{reddet(404, "Mutfak fişi bulunamadı.")}
                                    << "Mutfak fişi bulunamadı.";
    }
    void tekrarBas() {
        QFETCH(qint64, id);
        QFETCH(QList<Yanit>, yanitlar);
        QFETCH(QString, mesaj);
        Ortam o;
        SahteMutfak::Fis f = siparis(id, {{11, QStringLiteral("Tost")}});
        f.adisyonId = 4;
        o.mutfak.ekle(f);
        KafeKdsDenetleyici &d = o.kur();
        o.mutfak.yazmaYanitlari = yanitlar;
        const KdsDurumu once = d.durum();
        const std::optional<QString> sonuc = bekle(d.tekrarBas(o.kds->durum().kartlar().first()));
        QCOMPARE(sonuc.value_or(QString()), mesaj);
        QCOMPARE(o.mutfak.yazmalar, id >= 1 ? QStringList{"tekrar 1"} : QStringList{});
        QCOMPARE(d.durum().islemHatasi, once.islemHatasi);
        QCOMPARE(d.durum().geriAl, once.geriAl);
    }

    // A write whose reply is lost goes once more after the pause, with the same request id.
    void belirsizYazma() {
        Ortam o;
        o.mutfak.ekle(siparis(1, {{11, QStringLiteral("Tost")}}));
        KafeKdsDenetleyici &d = o.kur();
        o.mutfak.yazmaYanitlari = {Yanit::dusur()};
        bekle(d.fisHazir(o.kart("f1")));
        QCOMPARE(o.beklemeler, QList<ms>{2000ms});
        QCOMPARE(o.mutfak.yazmalar, (QStringList{"fis 1 hazir", "fis 1 hazir"}));
        QCOMPARE(o.mutfak.istekIdleri[0], o.mutfak.istekIdleri[1]);
        QVERIFY(d.durum().islemHatasi.isEmpty());
        QCOMPARE(d.durum().geriAl.size(), 1);
    }

    // After a poll, tickets sent a minute ago and still unprinted make the controller ask for the
    // station printers, at most once a minute; the warning goes when nothing is stuck.
    void yaziciDenetimi() {
        Ortam o;
        SahteMutfak::Fis f = siparis(1, {{11, QStringLiteral("Tost")}});
        f.basim = QStringLiteral("bekliyor");
        f.gonderim = o.simdi.addSecs(-59);
        o.mutfak.ekle(f);
        KafeKdsDenetleyici &d = o.kur();
        const QString yazici = kKok + QStringLiteral("/yazici");
        bekle(d.yokla());
        QCOMPARE(o.sunucu.istekSayisi("GET", yazici), 0);

        o.simdi = o.simdi.addSecs(1);
        bekle(d.yokla());
        QCOMPARE(o.sunucu.istekSayisi("GET", yazici), 1);
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("cihaz_uid")), kCihaz);
        const QString uyari = QStringLiteral("Mutfak fişleri basılmıyor olabilir · Mutfak: \"Mutfak PC\" 10 "
                                             "dk'dır görülmedi — 1 fiş basılmadı");
        QCOMPARE(d.durum().yaziciUyari, uyari);

        o.simdi = o.simdi.addSecs(59);
        o.mutfak.yaziciYanitlari = {reddet(500, "Sunucu hatası.")};
        bekle(d.yokla());
        QCOMPARE(o.sunucu.istekSayisi("GET", yazici), 1);
        o.simdi = o.simdi.addSecs(1);
        QTest::ignoreMessage(QtDebugMsg, "[kafe-kds] yazıcı durumu okunamadı: Sunucu hatası.");
        bekle(d.yokla());
        QCOMPARE(o.sunucu.istekSayisi("GET", yazici), 2);
        QCOMPARE(d.durum().yaziciUyari, uyari); // a failed check changes nothing
        // A failed poll checks nothing.
        o.simdi = o.simdi.addSecs(120);
        o.mutfak.listeYanitlari = {reddet(500, "Sunucu hatası.")};
        bekle(d.yokla());
        QCOMPARE(o.sunucu.istekSayisi("GET", yazici), 2);

        o.mutfak.fisler[0].basim = QStringLiteral("basildi");
        ++o.mutfak.rev;
        bekle(d.yukle());
        QCOMPARE(o.atlananlar(), 0);
        QCOMPARE(d.durum().yaziciUyari, QString());
        QCOMPARE(o.sunucu.istekSayisi("GET", yazici), 2);
    }

    // Another station on this computer starts the controller over: no list, a whole load for the
    // new station, and no sound for its first list.
    void istasyonDegisir() {
        Ortam o;
        o.mutfak.ekle(siparis(1, {{11, QStringLiteral("Tost")}}));
        KafeKdsDenetleyici &d = o.kur();
        bekle(d.hazir(o.kart("f1").kalemler[0]));
        QVERIFY(!d.durum().geriAl.isEmpty());
        QSignalSpy degisti(&d, &KafeKdsDenetleyici::degisti);
        KafeYerelAyar::Degisiklik ekran;
        ekran.kdsEkrani = KafeEkran::bar;
        o.mutfak.ekle(siparis(2, {{21, QStringLiteral("Çay")}}));
        bekle(o.yerel.ayarla(o.yerel.deger().copyWith(ekran)));
        QVERIFY(degisti.count() >= 1);
        QTRY_VERIFY(!d.durum().yukleniyor && !d.mesgul());
        QCOMPARE(d.ekran(), KafeEkran::bar);
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("ekran")), QStringLiteral("bar"));
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("since_rev")), QString());
        QVERIFY(d.durum().geriAl.isEmpty());
        QCOMPARE(d.durum().yeniSayac, 0);
        QVERIFY(o.sesler().isEmpty());

        // Changed while a fetch of the old station is on its way: the new one loads all the same,
        // once that fetch is back, and the old answer is not shown.
        Json eski = o.mutfak.liste();
        eski["rev"] = "eski";
        o.mutfak.listeYanitlari = {Yanit::zarf(200, true, QString(), eski).gecikmeli(200)};
        QCoro::Task<> yoklama = d.yokla();
        ekran.kdsEkrani = KafeEkran::mutfak;
        bekle(o.yerel.ayarla(o.yerel.deger().copyWith(ekran)));
        QVERIFY(d.durum().yukleniyor);
        QVERIFY(sinirliBekle(std::move(yoklama), 3000));
        QTRY_VERIFY(d.durum().liste);
        QVERIFY(d.durum().liste->rev != QStringLiteral("eski"));
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("ekran")), QStringLiteral("kitchen"));
    }

    // The controller may go while its fetch and its write are still on the way; their answers
    // then change nothing.
    void yazarkenGider() {
        Ortam o;
        o.mutfak.ekle(siparis(1, {{11, QStringLiteral("Tost")}}));
        KafeKdsDenetleyici &d = o.kur();
        o.mutfak.yazmaYanitlari = {reddet().gecikmeli(150)};
        o.mutfak.listeYanitlari = {Yanit::zarf(200, true, QString(), o.mutfak.liste()).gecikmeli(150)};
        QCoro::Task<> yazma = d.fisHazir(o.kart("f1"));
        QCoro::Task<> yoklama = d.yokla();
        QVERIFY(o.tutmalar.size() == 1);
        o.kds.reset();
        QVERIFY(sinirliBekle(std::move(yazma), 3000));
        QVERIFY(sinirliBekle(std::move(yoklama), 3000));
        QCOMPARE(o.mutfak.yazmalar, QStringList{"fis 1 hazir"});
        // The hold's timer went with it.
        QVERIFY(!o.tutmalar[0]->bekleyen);
    }
};

} // namespace tst_kafe_kds_denetleyici

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kafe_kds_denetleyici::TstKafeKdsDenetleyici)
#include "tst_kafe_kds_denetleyici.moc"
