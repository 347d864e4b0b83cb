// The post composer against the stand-in's agency: a publish whose reply was lost stays open,
// comes back open in a new composer and "Tekrar dene" publishes it once under the same id; a
// changed caption after settling goes only once the composer starts over, under a new id; approval gives a
// link; the agency's own LinkedIn page fails with the platform's error; a published post refuses an edit
// (409); the screen shows the accounts, and a published post opens locked without its send button.
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/gonderi/dijital_gonderi_hazirla_ekrani.h"
#include "app/ekranlar/dijital/gonderi/dj_gonderi_yazmasi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/kutu_dugmesi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QImage>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_dijital_gonderi_demo {

namespace {

struct Ortam : DemoOturumu {
    using DemoOturumu::DemoOturumu;
    DijitalIstemci &istemci() { return dijitalIstemciProvider(*oturum); }
    void anahtar(const Json &ayar) {
        QString hata;
        QVERIFY2(sunucu.anahtarlar().guncelle(ayar, &hata), qPrintable(hata));
    }
    // Two connected accounts of clients that do not ask for approval.
    QList<DjHesap> ikiHesap() {
        QList<DjHesap> l;
        for (const DjHesap &h : bekle(istemci().hesaplar(0)).hesaplar)
            if (h.bagli() && h.cariId > 0 && !h.onayGerekliFirma && l.size() < 2)
                l << h;
        return l;
    }
    // The posts of the month with that caption.
    int sayi(const QString &ay, const QString &caption) {
        int n = 0;
        for (const DjTakvimOgesi &o : bekle(istemci().takvim(ay, 0, QString())).tumOgeler())
            n += o.isGonderi() && o.metin == caption;
        return n;
    }
};

Json govde(const QList<DjHesap> &hesaplar, const QString &caption, const QString &zaman) {
    Json ids = Json::array();
    for (const DjHesap &h : hesaplar)
        ids.push_back(h.id);
    return Json{{"hesap_ids", ids},
                {"tur", "post"},
                {"caption", caption.toStdString()},
                {"medya", Json::array({{{"url", "/demo/dijital-medya/gonderi-1.png"}, {"type", "image"}}})},
                {"zamanlama", zaman.toStdString()},
                {"onay_gerekli", 0}};
}

} // namespace

class TstDijitalGonderiDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kayipYayinBirKez() {
        Ortam o;
        QVERIFY(o.kur(1));
        const QList<DjHesap> hesaplar = o.ikiHesap();
        QCOMPARE(hesaplar.size(), 2);
        const QDateTime zaman(demo::demoBugun().addDays(3), QTime(12, 0));
        const QString ay = zaman.toString(QStringLiteral("yyyy-MM"));
        const QString z = zaman.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        const QString caption = QStringLiteral("Kayıp yanıt testi #kahve");
        QString id;
        {
            DjGonderiYazmasi y(*o.oturum, 0);
            o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/gonderi/yayinla"}, {"kalan", 1}});
            QVERIFY(!bekle(y.gonder(govde(hesaplar, caption, z))));
            QCOMPARE(y.akis().asama(), YazmaAsamasi::belirsiz);
            QVERIFY(y.akis().kayitli());
            id = *y.akis().islemId();
        }
        // A new composer takes the open publish up under the same id.
        DjGonderiYazmasi y(*o.oturum, 0);
        QCOMPARE(y.akis().asama(), YazmaAsamasi::belirsiz);
        QCOMPARE(*y.akis().islemId(), id);
        const std::optional<DjYayinSonucu> r = bekle(y.akis().tekrarDene());
        QVERIFY(r);
        QCOMPARE(*y.akis().islemId(), id);
        QCOMPARE(r->basariliSayisi(), 2);
        QCOMPARE(o.sayi(ay, caption), 2);
        // Found stored after its open outcome, the publish is that post: another caption on the
        // same write publishes nothing until the composer has shown it and starts over.
        const QString ikinci = QStringLiteral("İkinci gönderi");
        QVERIFY(istisna<std::logic_error>(bekle(hatasi(y.gonder(govde(hesaplar, ikinci, z))))));
        QCOMPARE(o.sayi(ay, ikinci), 0);
        y.akis().sifirla();
        // The next post goes under a new id.
        QVERIFY(bekle(y.gonder(govde(hesaplar, ikinci, z))));
        QVERIFY(*y.akis().islemId() != id);
        QCOMPARE(o.sayi(ay, ikinci), 2);
        QCOMPARE(o.sayi(ay, caption), 2);
    }

    // The read-back finds a lost publish in the calendar and settles it without a resend.
    void durumSorgusu() {
        Ortam o;
        QVERIFY(o.kur(1));
        const QList<DjHesap> hesaplar = o.ikiHesap();
        const QDateTime zaman(demo::demoBugun().addDays(4), QTime(15, 30));
        const QString z = zaman.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        DjGonderiYazmasi y(*o.oturum, 0);
        o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/gonderi/yayinla"}, {"kalan", 1}});
        QVERIFY(!bekle(y.gonder(govde(hesaplar, QStringLiteral("Sorgulanan"), z))));
        QCOMPARE(bekle(y.akis().durumuSor()), YazmaSorgusu::tamamlandi);
        QCOMPARE(y.akis().asama(), YazmaAsamasi::basarili);
        QCOMPARE(y.akis().sonuc()->basariliSayisi(), 2);
        QCOMPARE(o.sayi(zaman.toString(QStringLiteral("yyyy-MM")), QStringLiteral("Sorgulanan")), 2);
    }

    // Approval gives an address on the stand-in; the agency's LinkedIn page always fails.
    void onayVeHata() {
        Ortam o;
        QVERIFY(o.kur(1));
        const QList<DjHesap> iki = o.ikiHesap();
        const QString z = QDateTime(demo::demoBugun().addDays(2), QTime(10, 0))
                              .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        Json g = govde({iki.first()}, QStringLiteral("Onaylı"), z);
        g["onay_gerekli"] = 1;
        const DjYayinSonucu r = bekle(o.istemci().yayinla(g, modulIslemIdUret()));
        QVERIFY(r.onay);
        QVERIFY(r.onayLink.startsWith(QStringLiteral("http://")));
        DjHesap linkedin;
        for (const DjHesap &h : bekle(o.istemci().hesaplar(0)).hesaplar)
            if (h.cariId == 0 && h.platform == u"linkedin")
                linkedin = h;
        QVERIFY(linkedin.id > 0);
        const DjYayinSonucu h = bekle(o.istemci().yayinla(
            govde({iki.first(), linkedin}, QStringLiteral("Kısmi"), z), modulIslemIdUret()));
        QVERIFY(!h.basarili);
        QCOMPARE(h.basariliSayisi(), 1);
        QVERIFY(h.sonuc.last().mesaj.contains(QStringLiteral("yeniden denen")));
    }

    // A published post refuses an edit; the composer opens it locked, without a send button.
    void yayinlanmisKilitli() {
        Ortam o;
        QVERIFY(o.kur(1));
        // Published posts lie before today: early in a month they are in the month before.
        qint64 id = 0;
        for (const QDate gun : {demo::demoBugun(), demo::demoBugun().addMonths(-1)}) {
            const QString ay = gun.toString(QStringLiteral("yyyy-MM"));
            for (const DjTakvimOgesi &x : bekle(o.istemci().takvim(ay, 0, QString())).tumOgeler())
                if (x.isGonderi() && x.durum == u"yayinlandi")
                    id = x.id;
            if (id > 0)
                break;
        }
        QVERIFY(id > 0);
        const auto hata = istisna<DjHata>(bekle(hatasi(o.istemci().duzenle(
            Json{{"id", id}, {"caption", "x"}, {"zamanlama", "hemen"}}, modulIslemIdUret()))));
        QVERIFY(hata && hata->kod() == std::optional<int>(409));
        QWidget ust;
        auto *e = new DijitalGonderiHazirlaEkrani(*o.oturum, 0, {}, id, &ust);
        ust.resize(1100, 700);
        e->resize(1100, 700);
        QTRY_VERIFY(e->durum().yuklenen.has_value());
        QCOMPARE(e->kilitNedeni(),
                 QStringLiteral("Bu gönderi yayınlandı; düzenlenemez. Aynı içerik ikinci kez paylaşılmaz."));
        QVERIFY(!e->gonderDugmesi());
    }

    // An approval-bound post published meanwhile (its client approved it from the link): saving
    // the edit is refused with 409 and the form stays locked for good.
    void duzenlemeCakismasi() {
        Ortam o;
        QVERIFY(o.kur(1));
        const QList<DjHesap> iki = o.ikiHesap();
        Json g = govde({iki.first()}, QStringLiteral("Onay bekleyen"), QStringLiteral("hemen"));
        g["onay_gerekli"] = 1;
        const DjYayinSonucu r = bekle(o.istemci().yayinla(g, modulIslemIdUret()));
        QVERIFY(r.onay && !r.sonuc.isEmpty());
        const qint64 id = r.sonuc.first().gonderiId;
        QWidget ust;
        auto *e = new DijitalGonderiHazirlaEkrani(*o.oturum, 0, {}, id, &ust);
        ust.resize(1100, 700);
        ust.show();
        QTRY_VERIFY(e->durum().yuklenen.has_value());
        QVERIFY(e->kilitNedeni().isEmpty());
        QVERIFY(e->durum().onayaBagli());
        // The client approves from the link; the post's time has come, so it goes out.
        QNetworkAccessManager ag;
        std::unique_ptr<QNetworkReply> y(ag.get(QNetworkRequest(QUrl(r.onayLink))));
        QVERIFY(QTest::qWaitFor([&] { return y->isFinished(); }, 5000));
        QCOMPARE(y->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        e->durum().zamanSecildi(QDateTime(demo::demoBugun().addDays(2), QTime(12, 0)));
        e->metinAlani()->setPlainText(QStringLiteral("Değişti"));
        QTRY_VERIFY(e->gonderilebilir());
        e->gonder();
        KutuDugmesi *kaydet = nullptr;
        QTRY_VERIFY((kaydet = [&]() -> KutuDugmesi * {
            for (KutuDugmesi *k : ust.findChildren<KutuDugmesi *>())
                if (k->etiket() == u"Kaydet" && k->isVisible())
                    return k;
            return nullptr;
        }()));
        kaydet->click();
        QTRY_COMPARE(e->kilitNedeni(),
                     QStringLiteral("Gönderi bu arada yayınlandı ya da işleniyor; düzenleme kapatıldı."));
        QVERIFY(e->kilitli());
        QVERIFY(!e->gonderDugmesi());
    }

    // Uploads run one after another; one whose reply was lost shows open on its tile, keeps its
    // request id and is not sent again by itself; the next file still uploads.
    void yuklemeler() {
        Ortam o;
        QVERIFY(o.kur(1));
        QTemporaryDir klasor;
        QStringList dosyalar;
        for (int i = 0; i < 3; ++i) {
            QImage r(32, 32, QImage::Format_RGB32);
            r.fill(Qt::darkCyan);
            dosyalar << klasor.filePath(QStringLiteral("g%1.png").arg(i));
            QVERIFY(r.save(dosyalar.last()));
        }
        QWidget ust;
        auto *e = new DijitalGonderiHazirlaEkrani(*o.oturum, 0, {}, 0, &ust);
        o.anahtar(Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/dijital/medya-yukle"}, {"kalan", 1}});
        e->ekle(dosyalar.mid(0, 2));
        e->ekle(dosyalar.mid(2)); // dropped while the first two upload
        QCOMPARE(e->durum().medyalar.size(), 3);
        QTRY_VERIFY(e->durum().medyalar[2].hazir());
        const DjGonderiMedyasi &ilk = e->durum().medyalar[0];
        QVERIFY(ilk.belirsiz && !ilk.hazir() && !ilk.basarisiz());
        QVERIFY(!ilk.kimlik.isEmpty());
        QVERIFY(e->durum().medyalar[1].hazir());
        QCOMPARE(e->durum().dogrula({}).value_or(DjGonderiHatasi{}).baslik,
                 QStringLiteral("Hesap seçilmedi"));
        const int istek = int(o.istekler.filter(QStringLiteral("medya-yukle")).size());
        QTest::qWait(300);
        QCOMPARE(int(o.istekler.filter(QStringLiteral("medya-yukle")).size()), istek);
    }

    // A new composer lists the accounts; choosing one shows it in the preview.
    void ekranHesaplari() {
        Ortam o;
        QVERIFY(o.kur(1));
        QWidget ust;
        auto *e = new DijitalGonderiHazirlaEkrani(*o.oturum, 0, {}, 0, &ust);
        e->resize(1400, 860);
        QTRY_VERIFY(e->gosterilenHesaplar().size() > 3);
        qint64 secilen = 0;
        for (const DjHesap &h : e->gosterilenHesaplar())
            if (h.bagli() && !secilen)
                secilen = h.id;
        e->hesapSec(secilen);
        QCOMPARE(e->durum().secili, QList<qint64>{secilen});
        QTRY_VERIFY(e->gonderDugmesi() && e->gonderilebilir());
        QVERIFY(e->bekci());
        QVERIFY(!e->durum().kirli());
        e->durum().metin = QStringLiteral("yazı");
        QVERIFY(e->durum().kirli());
    }
};

} // namespace tst_dijital_gonderi_demo

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_dijital_gonderi_demo::TstDijitalGonderiDemo)
#include "tst_dijital_gonderi_demo.moc"
