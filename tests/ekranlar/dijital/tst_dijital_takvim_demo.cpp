// The content calendar against the stand-in: a route's filter set in one step with one month read;
// a post dropped on a later day asks the time, moves and shows there after the reload; a move
// whose reply was lost refreshes the calendar and the post, and pressed again goes under the same
// id once; a past time refused without a refresh; the post window's platform removal with two
// questions, an uncertain cancel that reloads it, and a removal that closes it.
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/gonderi/dj_takvim_verisi.h"
#include "app/ekranlar/dijital/takvim/dijital_gonderi_penceresi.h"
#include "app/ekranlar/dijital/takvim/dijital_takvim_ekrani.h"
#include "app/ekranlar/dijital/takvim/dj_gonderi_akislari.h"
#include "app/ekranlar/dijital/takvim/dj_takvim_izgarasi.h"
#include "app/ekranlar/dijital/takvim/dj_tasima_penceresi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/kutu_dugmesi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QVBoxLayout>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using tarvix::dijital::tarihAnahtari;

namespace tst_dijital_takvim_demo {

namespace {

struct Ortam : DemoOturumu {
    Ortam() : DemoOturumu(ogleAyarlari()) {}
    QWidget pencere;
    DijitalIstemci &istemci() { return dijitalIstemciProvider(*oturum); }
    bool hazir() {
        if (!kur(1))
            return false;
        pencere.resize(1200, 800);
        pencere.show();
        return true;
    }
    void anahtar(const Json &ayar) {
        QString hata;
        QVERIFY2(sunucu.anahtarlar().guncelle(ayar, &hata), qPrintable(hata));
    }
    int takvimOkumalari() const {
        int n = 0;
        for (const QString &s : istekler)
            n += s.startsWith(QStringLiteral("GET /api/mobile/dijital/takvim"));
        return n;
    }
    int yazmalar(const QString &yol) const {
        return int(istekler.count(QStringLiteral("POST /api/mobile/dijital/gonderi/") + yol));
    }
    static QDateTime simdi() { return demo::demoSimdi(); }
    // A post of the month that may move and lies from tomorrow on, in that state.
    std::optional<DjTakvimOgesi> gonderi(const QString &ay, const QString &durum,
                                         const std::function<bool(const DjTakvimOgesi &)> &kosul = {}) {
        for (const DjTakvimOgesi &o : bekle(istemci().takvim(ay, 0, QString())).tumOgeler())
            if (o.isGonderi() && o.durum == durum && (!kosul || kosul(o)))
                return o;
        return std::nullopt;
    }
    std::optional<DjGonderiDetay> detay(qint64 id) { return bekle(istemci().detay(id)); }
};

// The box on top of the window once it is one of that kind.
DpxDiyalogKatmani *katman(QWidget *pencere) {
    return DpxDiyalogKatmani::enUstteki(pencere);
}

// Presses a box's button by its label once it shows.
bool bas(QWidget *pencere, const QString &etiket) {
    return QTest::qWaitFor(
        [&] {
            for (KutuDugmesi *d : pencere->findChildren<KutuDugmesi *>())
                if (d->etiket() == etiket && d->isVisible()) {
                    d->click();
                    return true;
                }
            return false;
        },
        5000);
}

TasimaPenceresi *tasimaPenceresi(QWidget *pencere) {
    TasimaPenceresi *t = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            t = pencere->findChild<TasimaPenceresi *>();
            return t && t->isVisible();
        },
        5000);
    return t;
}

QString hataMetni(QWidget *pencere) {
    QString metin;
    (void)QTest::qWaitFor(
        [&] {
            DpxDiyalogKatmani *k = katman(pencere);
            if (!k || k->kutu()->findChildren<KutuDugmesi *>().size() != 1)
                return false;
            for (QLabel *l : k->kutu()->findChildren<QLabel *>())
                metin += l->text() + u'\n';
            return true;
        },
        5000);
    return metin;
}

} // namespace

class TstDijitalTakvimDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qputenv("TZ", "Europe/Istanbul"); }

    // The route's keys go into the filter in one step; the month is read once.
    void rotaFiltresi_data() {
        QTest::addColumn<QString>("ay");
        QTest::addColumn<qint64>("cari");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("onDoldurma");
        QTest::newRow("month, client and state") << "ay" << qint64(7) << "beklemede" << false;
        QTest::newRow("month 13 and a client") << "2026-13" << qint64(7) << "" << false;
        QTest::newRow("the prefill's day") << "" << qint64(0) << "" << true;
    }
    void rotaFiltresi() {
        QFETCH(QString, ay);
        QFETCH(qint64, cari);
        QFETCH(QString, durum);
        QFETCH(bool, onDoldurma);
        Ortam o;
        QVERIFY(o.hazir());
        TakvimFiltreNotifier &f = dijitalTakvimFiltreProvider(*o.oturum);
        const QString buAy = busAy(demo::demoBugun());
        const QString sonraki = busAy(demo::demoBugun().addMonths(1));
        f.setDurum(QStringLiteral("hata"));
        if (ay == u"ay")
            ay = sonraki;
        std::optional<DjTopluOnDoldurma> on;
        if (onDoldurma)
            on = DjTopluOnDoldurma{.tarih = demo::demoBugun().addMonths(1).toString(Qt::ISODate), .hesap = 4};
        auto *e = new DijitalTakvimEkrani(*o.oturum, ay, cari, durum, on, &o.pencere, &Ortam::simdi);
        const TakvimFiltre beklenen{ay == sonraki || onDoldurma ? sonraki : buAy, cari, durum};
        QCOMPARE(e->filtre(), beklenen);
        QTRY_VERIFY(!e->bekleyenFiltre());
        QCOMPARE(f.filtre(), beklenen);
        QTRY_VERIFY(!e->yukleniyor());
        QCOMPARE(o.takvimOkumalari(), 1);
        QCOMPARE(djTakvimAyProvider(*o.oturum).yuklemeSayisi(beklenen), 1);
        QCOMPARE(e->onDoldurma().has_value(), onDoldurma);
        QVERIFY(e->sayiMetni().endsWith(u" yayın gönderisi"));
        // PgDn steps the month, still one read each.
        e->resize(o.pencere.size());
        e->show();
        o.pencere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&o.pencere));
        e->setFocus();
        QTest::keyClick(e, Qt::Key_PageDown);
        QTRY_COMPARE(f.filtre().ay,
                     busAy(QDate::fromString(beklenen.ay + QStringLiteral("-01"), Qt::ISODate).addMonths(1)));
        QTRY_VERIFY(!e->yukleniyor());
        QCOMPARE(o.takvimOkumalari(), 2);
        delete e;
    }

    // What a drop runs: the move window on the day with the post's hour, the question, the move;
    // the chip stands on the new day after the reload.
    void surukleVeTasi() {
        Ortam o;
        QVERIFY(o.hazir());
        const QDate hedef = demo::demoBugun().addDays(2);
        const QString ay = busAy(hedef);
        const std::optional<DjTakvimOgesi> g =
            o.gonderi(ay, QStringLiteral("beklemede"), [&](const DjTakvimOgesi &x) {
                return x.tasinabilir() && x.gun() != tarihAnahtari(hedef) &&
                       x.gun() > tarihAnahtari(demo::demoBugun());
            });
        QVERIFY(g);
        auto *e =
            new DijitalTakvimEkrani(*o.oturum, ay, 0, QString(), std::nullopt, &o.pencere, &Ortam::simdi);
        QTRY_VERIFY(!e->yukleniyor() && !e->bekleyenFiltre());
        QVERIFY(e->eylemler()->tasi);
        e->eylemler()->tasi(*g, hedef);
        TasimaPenceresi *t = tasimaPenceresi(&o.pencere);
        QVERIFY(t);
        QCOMPARE(t->degerler().gun.value_or(QDate()), hedef);
        if (!g->saat().isEmpty())
            QCOMPARE(t->degerler().saat, g->saat().left(2).toInt());
        const QDateTime zaman = *t->degerler().zaman();
        QVERIFY(t->devam());
        QVERIFY(bas(&o.pencere, QStringLiteral("Taşı")));
        QTRY_COMPARE(o.yazmalar(QStringLiteral("tasi")), 1);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const DjTakvimOgesi &x : e->ay().ogeler(tarihAnahtari(hedef)))
                    if (x.id == g->id)
                        return true;
                return false;
            }(),
            5000);
        QCOMPARE(o.detay(g->id)->planlananZaman.left(16), zamanMetni(zaman));
        delete e;
    }

    // A lost reply: the uncertain text, the calendar and the post read again, the same id kept;
    // pressed again with the same time the move goes once; then the id is let go.
    void belirsizTasimaAyniKimlik() {
        Ortam o;
        QVERIFY(o.hazir());
        const QDate hedef = demo::demoBugun().addDays(3);
        const std::optional<DjTakvimOgesi> g =
            o.gonderi(busAy(hedef), QStringLiteral("beklemede"), [&](const DjTakvimOgesi &x) {
                return x.tasinabilir() && x.gun() != tarihAnahtari(hedef);
            });
        QVERIFY(g);
        auto izleme = djTakvimAyProvider(*o.oturum).izle(TakvimFiltre{busAy(hedef), 0, {}});
        auto detayIzleme = djGonderiDetayProvider(*o.oturum).izle(g->id);
        QTRY_VERIFY(izleme.durum().deger && detayIzleme.durum().deger);
        const TakvimFiltre filtre{busAy(hedef), 0, {}};
        const int ayOnce = djTakvimAyProvider(*o.oturum).yuklemeSayisi(filtre);
        const int detayOnce = djGonderiDetayProvider(*o.oturum).yuklemeSayisi(g->id);
        const QDateTime zaman(hedef, QTime(15, 30));
        const QString zm = zamanMetni(zaman);
        o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/gonderi/tasi"}, {"kalan", 1}});

        const auto tasi = [&](bool *sonuc) {
            DjTasimaAyari ayar;
            ayar.gunSabit = true;
            ayar.saat = &Ortam::simdi;
            QCoro::Task<bool> gorev =
                dijitalGonderiTasi(&o.pencere, *o.oturum, g->durum, QStringLiteral("etiket"), zaman, g->id,
                                   QStringLiteral("15:30"), ayar);
            TasimaPenceresi *t = tasimaPenceresi(&o.pencere);
            QVERIFY(t && t->devam());
            QVERIFY(bas(&o.pencere, QStringLiteral("Taşı")));
            *sonuc = bekle(std::move(gorev));
        };
        bool sonuc = true;
        {
            DjTasimaAyari ayar;
            ayar.gunSabit = true;
            ayar.saat = &Ortam::simdi;
            QCoro::Task<bool> gorev =
                dijitalGonderiTasi(&o.pencere, *o.oturum, g->durum, QStringLiteral("etiket"), zaman, g->id,
                                   QStringLiteral("15:30"), ayar);
            TasimaPenceresi *t = tasimaPenceresi(&o.pencere);
            QVERIFY(t && t->devam());
            QVERIFY(bas(&o.pencere, QStringLiteral("Taşı")));
            const QString metin = hataMetni(&o.pencere);
            QVERIFY2(metin.contains(u"Paylaşım taşınamadı") && metin.contains(DjHata::kBelirsiz),
                     qPrintable(metin));
            QTRY_VERIFY(djTakvimAyProvider(*o.oturum).yuklemeSayisi(filtre) > ayOnce);
            QTRY_VERIFY(djGonderiDetayProvider(*o.oturum).yuklemeSayisi(g->id) > detayOnce);
            QVERIFY(bas(&o.pencere, QStringLiteral("Tamam")));
            sonuc = bekle(std::move(gorev));
        }
        QVERIFY(!sonuc);
        QCOMPARE(o.yazmalar(QStringLiteral("tasi")), 1);
        const QString tutulan = djGonderiKimlikleri(*o.oturum).al(g->id, QStringLiteral("tasi"), zm);
        tasi(&sonuc);
        QVERIFY(sonuc);
        QCOMPARE(o.yazmalar(QStringLiteral("tasi")), 2);
        // The second send went under the kept id (the stand-in answered it as a repeat), and a
        // settled move lets the id go.
        QVERIFY(djGonderiKimlikleri(*o.oturum).al(g->id, QStringLiteral("tasi"), zm) != tutulan);
        QCOMPARE(o.detay(g->id)->planlananZaman.left(16), zm);
    }

    // The server refuses a past time: its text, no refresh.
    void gecmisZamanReddi() {
        Ortam o;
        QVERIFY(o.hazir());
        const std::optional<DjTakvimOgesi> g =
            o.gonderi(busAy(demo::demoBugun().addDays(2)), QStringLiteral("beklemede"),
                      [](const DjTakvimOgesi &x) { return x.tasinabilir(); });
        QVERIFY(g);
        const TakvimFiltre filtre{busAy(demo::demoBugun()), 0, {}};
        auto izleme = djTakvimAyProvider(*o.oturum).izle(filtre);
        QTRY_VERIFY(izleme.durum().deger);
        const int once = djTakvimAyProvider(*o.oturum).yuklemeSayisi(filtre);
        // A clock a day behind lets the window take what the server sees as past.
        DjTasimaAyari ayar;
        ayar.gunSabit = true;
        ayar.saat = [] {
            return demo::demoSimdi().addDays(-1);
        };
        const QDateTime dun(demo::demoBugun().addDays(-1), QTime(23, 0));
        QCoro::Task<bool> gorev = dijitalGonderiTasi(&o.pencere, *o.oturum, g->durum, QString(), dun, g->id,
                                                     QStringLiteral("23:00"), ayar);
        TasimaPenceresi *t = tasimaPenceresi(&o.pencere);
        QVERIFY(t && t->devam());
        QVERIFY(bas(&o.pencere, QStringLiteral("Taşı")));
        QVERIFY(hataMetni(&o.pencere).contains(u"geçmiş"));
        QVERIFY(bas(&o.pencere, QStringLiteral("Tamam")));
        QVERIFY(!bekle(std::move(gorev)));
        QTest::qWait(50);
        QCOMPARE(djTakvimAyProvider(*o.oturum).yuklemeSayisi(filtre), once);
    }

    // A published Facebook post: removal from the platform asks twice, then the post is
    // cancelled and the window shows it reloaded.
    void platformdanKaldir() {
        Ortam o;
        QVERIFY(o.hazir());
        std::optional<DjTakvimOgesi> g;
        for (int geri = 0; geri < 3 && !g; ++geri)
            g = o.gonderi(busAy(demo::demoBugun().addMonths(-geri)), QStringLiteral("yayinlandi"),
                          [](const DjTakvimOgesi &x) { return x.platform == u"facebook"; });
        QVERIFY(g);
        QCoro::Task<> gorev = dijitalGonderiPenceresi(&o.pencere, *o.oturum, g->id);
        GonderiDetayPenceresi *p = nullptr;
        QTRY_VERIFY((p = o.pencere.findChild<GonderiDetayPenceresi *>()) && p->detay());
        QVERIFY(p->dugmeler().contains(QStringLiteral("kaldir")));
        p->platformdanKaldir();
        QVERIFY(bas(&o.pencere, QStringLiteral("Platformdan kaldır")));
        QTest::qWait(20);
        QCOMPARE(o.yazmalar(QStringLiteral("platformdan-kaldir")), 0);
        QVERIFY(bas(&o.pencere, QStringLiteral("Evet, kalıcı sil")));
        QTRY_COMPARE(o.yazmalar(QStringLiteral("platformdan-kaldir")), 1);
        QTRY_VERIFY(p->detay() && p->detay()->durum == u"iptal" && !p->mesgul());
        QVERIFY(!p->dugmeler().contains(QStringLiteral("kaldir")));
        p->kapat();
        bekle(std::move(gorev));
    }

    // An uncertain cancel reloads the post and the calendar and says so; the window stays.
    // Then a removal from the calendar closes it.
    void belirsizIptalVeKaldir() {
        Ortam o;
        QVERIFY(o.hazir());
        const std::optional<DjTakvimOgesi> g =
            o.gonderi(busAy(demo::demoBugun().addDays(2)), QStringLiteral("beklemede"),
                      [](const DjTakvimOgesi &x) { return x.silinebilir(); });
        QVERIFY(g);
        const TakvimFiltre filtre{busAy(demo::demoBugun().addDays(2)), 0, {}};
        auto izleme = djTakvimAyProvider(*o.oturum).izle(filtre);
        QTRY_VERIFY(izleme.durum().deger);
        QCoro::Task<> gorev = dijitalGonderiPenceresi(&o.pencere, *o.oturum, g->id);
        GonderiDetayPenceresi *p = nullptr;
        QTRY_VERIFY((p = o.pencere.findChild<GonderiDetayPenceresi *>()) && p->detay());
        QVERIFY(p->dugmeler().contains(QStringLiteral("iptal")));
        const int ayOnce = djTakvimAyProvider(*o.oturum).yuklemeSayisi(filtre);
        const int detayOnce = djGonderiDetayProvider(*o.oturum).yuklemeSayisi(g->id);
        o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/gonderi/iptal"}, {"kalan", 1}});
        p->iptalEt();
        QVERIFY(bas(&o.pencere, QStringLiteral("İptal et")));
        const QString metin = hataMetni(&o.pencere);
        QVERIFY2(metin.contains(u"Paylaşım iptal edilemedi") && metin.contains(DjHata::kBelirsiz),
                 qPrintable(metin));
        QVERIFY(p->mesgul());
        QTRY_VERIFY(djTakvimAyProvider(*o.oturum).yuklemeSayisi(filtre) > ayOnce);
        QTRY_VERIFY(djGonderiDetayProvider(*o.oturum).yuklemeSayisi(g->id) > detayOnce);
        QVERIFY(bas(&o.pencere, QStringLiteral("Tamam")));
        QTRY_VERIFY(!p->mesgul());
        // The lost cancel went through: the reloaded post shows it.
        QTRY_VERIFY(p->detay()->durum == u"iptal");
        QVERIFY(p->dugmeler().contains(QStringLiteral("sil")));
        p->takvimdenKaldir();
        QVERIFY(bas(&o.pencere, QStringLiteral("Takvimden kaldır")));
        bekle(std::move(gorev));
        QCOMPARE(o.yazmalar(QStringLiteral("sil")), 1);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                if (!izleme.durum().deger)
                    return false;
                for (const DjTakvimOgesi &x : izleme.durum().deger->tumOgeler())
                    if (x.id == g->id)
                        return false;
                return true;
            }(),
            5000);
    }
};

} // namespace tst_dijital_takvim_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_dijital_takvim_demo::TstDijitalTakvimDemo)
#include "tst_dijital_takvim_demo.moc"
