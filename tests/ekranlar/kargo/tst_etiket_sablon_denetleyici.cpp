// The label template editor without its window, on the stand-in: which template the route opens,
// the dirty check and validation, save, new-from-dirty, cancel, the strip's writes (one whose answer
// was lost too), the leave guard, the logo's rules and the deletion of every upload no template
// keeps, the preview's data and the test label on a recording printer system.
#include "app/ekranlar/kargo/kargo_sablon_denetleyici.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"

#include <QBuffer>
#include <QEventLoop>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QtTest>

#include <qcoro/qcorotimer.h>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_etiket_sablon_denetleyici {

namespace {

// The one printer the fixture registers and makes the default. testEtiketi expects the editor to
// start on it, so the constructor, the data rows and that check must use the same name.
const QString kYazici = QStringLiteral("Etiket");

QCoro::Task<bool> cevapla(std::shared_ptr<QList<SablonSorusu>> sorular, std::shared_ptr<QList<bool>> cevaplar,
                          std::chrono::milliseconds bekleme, SablonSorusu s) {
    // Recorded before the wait, so a test can count a question that is still open.
    sorular->append(s);
    // A dialog stays open a while: a second move meanwhile meets the open question.
    if (bekleme.count() > 0)
        co_await QCoro::sleepFor(bekleme);
    // The answer is taken after the wait, from the front of the queue. An empty queue agrees, so a
    // test queues a single false to refuse the next question and lets the later ones pass.
    co_return cevaplar->isEmpty() ? true : cevaplar->takeFirst();
}

// Stands in for the name prompt: nullopt means the user cancelled. The name is a parameter, read
// from the fixture when the question is asked, so a test may change yeniAd after ac().
QCoro::Task<std::optional<QString>> adVer(std::shared_ptr<QList<SablonAdSorusu>> sorular,
                                          std::optional<QString> ad, SablonAdSorusu s) {
    sorular->append(s);
    co_return ad;
}

// Real image bytes in memory. The format is named because a buffer has no file suffix to take it
// from. A different size gives a different file: terkedilenLogo uploads 8 x 8 first and 10 x 10
// second.
QByteArray png(int en = 8, int boy = 8) {
    QImage r(en, boy, QImage::Format_RGB32);
    r.fill(Qt::red);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    r.save(&buf, "PNG");
    return b;
}

struct Ortam {
    std::shared_ptr<KayitliYaziciSistemi> yazicilar = std::make_shared<KayitliYaziciSistemi>();
    DemoOturumu o;
    QTemporaryDir klasor;
    std::unique_ptr<EtiketSablonDenetleyici> d;
    std::shared_ptr<QList<SablonSorusu>> sorular = std::make_shared<QList<SablonSorusu>>();
    std::shared_ptr<QList<bool>> cevaplar = std::make_shared<QList<bool>>();
    std::chrono::milliseconds bekleme{0};
    std::shared_ptr<QList<SablonAdSorusu>> adSorulari = std::make_shared<QList<SablonAdSorusu>>();
    std::optional<QString> yeniAd = QStringLiteral("Yeni Etiket");
    QStringList hatalar, toastlar;

    // The recording printer system is in place, with its default printer, before any session or
    // editor exists. testEtiketi relies on this: it reads the editor's chosen printer right after
    // ac(), without having picked one.
    Ortam() {
        yaziciSisteminiAyarla(yazicilar);
        yazicilar->yaziciEkle(kYazici, false, 300);
        yazicilar->varsayilaniAyarla(kYazici);
    }
    // The editor is reset by hand because member order would not do: the question lists and
    // message lists are declared after d and would be destroyed before it, while its callbacks
    // still point at them. The body runs before any member goes, so the session is still alive for
    // the wait below.
    ~Ortam() {
        d.reset();
        // An editor that goes deletes its abandoned logo in the background, and the stand-in
        // shows the logo gone before that request's answer is read. A session ended first takes
        // its HTTP client with the request: the reply is deleted unanswered and the coroutines
        // awaiting it are never resumed, their frames left behind at the end. So the session
        // outlives every request in flight.
        if (o.oturum) {
            const HttpClient *http = &o.oturum->al<HttpClient>();
            // A destructor cannot fail the test: a request still in flight after the wait shows
            // as the leak it would leave.
            [[maybe_unused]] const bool bitti =
                QTest::qWaitFor([http] { return http->findChildren<QNetworkReply *>().isEmpty(); }, 15000);
        }
        // Gives the event loop one more turn after the last reply, so work queued by it can finish
        // while the session still stands. It also runs when there was no session.
        QTest::qWait(50);
        // Taken out last, after the editor that may print is gone. The next row's fixture installs
        // its own.
        yaziciSisteminiAyarla(nullptr);
    }
    // 45: the label templates' keeper ("orders.view", "orders.edit", "ecommerce.edit").
    bool kur(qint64 kullanici = 45) { return o.kur(kullanici); }
    // Opens the editor as a route with this id would; 0 means the route names no template. kur()
    // must have succeeded, because the session is dereferenced here. The result is that of
    // hazir(), so a test that checks it starts with a loaded draft.
    bool ac(qint64 rotaId = 0) {
        d = std::make_unique<EtiketSablonDenetleyici>(*o.oturum, rotaId);
        d->sorucuAyarla([this](SablonSorusu q) { return cevapla(sorular, cevaplar, bekleme, std::move(q)); });
        d->adSorucuAyarla([this](SablonAdSorusu q) { return adVer(adSorulari, yeniAd, std::move(q)); });
        // Title and message are joined as "title: message", the form the expected texts use. An
        // empty width, for example, gives "Şablon kaydedilemedi: En: bir değer girin."
        d->hataGostericiAyarla(
            [this](const QString &b, const QString &m) { hatalar << b + QStringLiteral(": ") + m; });
        d->bildiriciAyarla([this](const QString &m, const QString &) { toastlar << m; });
        return hazir();
    }
    // The list read and a working copy loaded.
    bool hazir() {
        // Three things must hold at once: no list read under way, a draft present and no write
        // holding a busy key. It returns at once if they already hold, so after a save it does not
        // prove that the following list read has happened; tests that need that read wait for it
        // separately.
        return QTest::qWaitFor([&] { return !d->liste().yukleniyor && d->taslak() && !d->mesgulVar(); },
                               8000);
    }
    // Counts the logged requests that contain the text, so a short path also counts the longer
    // ones that begin with it: ".../sablon" takes in ".../sablon/durum", and "POST /api" takes in
    // every write to the API.
    int istek(const QString &yol) const { return int(o.istekler.filter(yol).size()); }
    // Counts whole entries only. It is needed where one path begins another, as ".../logo" does
    // ".../logo-sil".
    int tam(const QString &istek) const { return int(o.istekler.count(istek)); }
    EtiketSablonDenetleyici &operator*() { return *d; }
    // Writes a file for an upload test and returns its path. The QFile closes, and so flushes,
    // when the function returns, so the bytes are on disk before the caller uses the path. The
    // temporary folder goes with the fixture.
    QString dosya(const QString &ad, const QByteArray &bayt) {
        const QString yol = klasor.filePath(ad);
        QFile f(yol);
        f.open(QIODevice::WriteOnly);
        f.write(bayt);
        return yol;
    }
    // The logo files the stand-in keeps.
    QStringList logolar() {
        // A network manager of its own keeps this question apart from the session's HttpClient,
        // whose open replies the destructor waits for.
        QNetworkAccessManager ag;
        QNetworkRequest r(QUrl(o.sunucu.adres().toString() + QStringLiteral("/_demo/kargo-etiket/logolar")));
        QNetworkReply *y = ag.get(r);
        QEventLoop dongu;
        QObject::connect(y, &QNetworkReply::finished, &dongu, &QEventLoop::quit);
        // Blocks the caller but not the program: the nested loop also serves the editor's own
        // requests meanwhile, so a background deletion can move on while a test polls this list.
        dongu.exec();
        const Json j = Json::parse(y->readAll().toStdString(), nullptr, false);
        y->deleteLater();
        QStringList l;
        // The list may sit under "data" or at the top level; a missing one reads as empty.
        const Json v = j.value("data", j).value("logolar", Json::array());
        for (const Json &e : v)
            l << QString::fromStdString(e.get<std::string>());
        // The names stay in the order the server gave, so a test that builds its own expected list
        // has to bring it into that order first, as terkedilenLogo does by sorting.
        return l;
    }
};

} // namespace

// Qt Test runs each private slot as a test, once per row of the matching _data slot. Each test
// builds its own Ortam, so templates, logos and logged requests do not carry over from one row to
// the next.
class TstEtiketSablonDenetleyici : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rotaninSablonu_data() {
        QTest::addColumn<qint64>("rotaId");
        QTest::addColumn<bool>("sablonsuz");
        QTest::addColumn<qint64>("gosterilen");
        QTest::newRow("var olan") << qint64(2) << false << qint64(2);
        QTest::newRow("yok: varsayılan") << qint64(0) << false << qint64(1);
        QTest::newRow("bilinmeyen: varsayılan") << qint64(77) << false << qint64(1);
        QTest::newRow("şablonsuz firma: başlangıç") << qint64(0) << true << qint64(0);
    }

    void rotaninSablonu() {
        QFETCH(qint64, rotaId);
        QFETCH(bool, sablonsuz);
        QFETCH(qint64, gosterilen);
        Ortam t;
        QVERIFY(t.kur());
        if (sablonsuz) {
            KargoEtiketIstemci &i = kargoEtiketIstemciProvider(*t.o.oturum);
            try {
                // Both are deleted before the editor opens, so its first list read already finds
                // nothing. An exception from either call fails the row with its text.
                bekle(i.sablonSil(1, SablonAlani::yerlesik()));
                bekle(i.sablonSil(2, SablonAlani::yerlesik()));
            } catch (const std::exception &h) {
                QFAIL(h.what());
            }
        }
        QVERIFY(t.ac(rotaId));
        QCOMPARE(t.d->taslak()->id(), gosterilen);
        QVERIFY(!t.d->kirli());
        // Needing a save is not the same as being dirty. The untouched starter has no edits, yet
        // it must be savable, since nothing is stored for it.
        QCOMPARE(t.d->kaydetGerekli(), sablonsuz);
        QCOMPARE(t.d->seritMesaji().metin,
                 sablonsuz ? QStringLiteral(
                                 "Firmada kayıtlı şablon yok: kaydedince bu ayarlar varsayılan şablon olur.")
                           : QStringLiteral("Tüm değişiklikler kaydedildi."));
        if (sablonsuz) {
            // Saving the starter creates the firm's first template, which becomes the default.
            bekle(t.d->kaydet());
            QVERIFY(t.hazir());
            QCOMPARE(t.toastlar.value(0), QStringLiteral("Şablon oluşturuldu"));
            // A stored template has a positive id, so this tells the saved one from the starter's
            // 0.
            QVERIFY(t.d->taslak()->id() > 0);
            QVERIFY(QTest::qWaitFor(
                [&] { return t.d->liste().deger && t.d->liste().deger->sablonlar().size() == 1; }));
            QCOMPARE(t.d->liste().deger->varsayilanId(), t.d->taslak()->id());
        }
    }

    // The columns are what is typed, whether the form is then dirty, the first message and the
    // width the draft holds afterwards. Dirtiness follows the trimmed name and the typed size: a
    // trailing space in the name changes nothing, while "0100" is dirty although it still means
    // 100.
    void kirliVeHatalar_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("boy");
        QTest::addColumn<bool>("kirli");
        QTest::addColumn<QString>("ilkHata");
        QTest::addColumn<int>("taslakEn");
        QTest::newRow("değişmedi") << "Standart 10 x 15"
                                   << "100"
                                   << "150" << false << "" << 100;
        QTest::newRow("geri alınan ad") << "Standart 10 x 15 "
                                        << "100"
                                        << "150" << false << "" << 100;
        QTest::newRow("başta sıfır: metin farklı") << "Standart 10 x 15"
                                                   << "0100"
                                                   << "150" << true << "" << 100;
        // A size that cannot be used never reaches the draft: after "12.5" the form is dirty and
        // has a message, but the draft stays at 100.
        QTest::newRow("küsurlu en") << "Standart 10 x 15"
                                    << "12.5"
                                    << "150" << true << "En: tam sayı (mm) girin." << 100;
        // 300 is still inside the range and 301 in the next row is the first value above it, so
        // the pair pins the upper limit as inclusive.
        QTest::newRow("boy 300 olur") << "Standart 10 x 15"
                                      << "100"
                                      << "300" << true << "" << 100;
        QTest::newRow("boy 301 olmaz") << "Standart 10 x 15"
                                       << "100"
                                       << "301" << true << "Boy: 40–300 mm arasında olmalı." << 100;
        QTest::newRow("boş en") << "Standart 10 x 15"
                                << ""
                                << "150" << true << "En: bir değer girin." << 100;
        QTest::newRow("boş ad") << " "
                                << "100"
                                << "150" << true << "Şablon adı boş olamaz." << 100;
        QTest::newRow("yeni en") << "Standart 10 x 15"
                                 << "120"
                                 << "150" << true << "" << 120;
    }

    // Types one row into template 1 and checks that the form's answers agree: it can be saved only
    // when it is dirty and has no message, and the strip shows the first message in the error
    // tone.
    void kirliVeHatalar() {
        QFETCH(QString, ad);
        QFETCH(QString, en);
        QFETCH(QString, boy);
        QFETCH(bool, kirli);
        QFETCH(QString, ilkHata);
        QFETCH(int, taslakEn);
        Ortam t;
        QVERIFY(t.kur());
        QVERIFY(t.ac(1));
        t.d->adYazildi(ad);
        t.d->olcuYazildi(en, boy);
        QCOMPARE(t.d->kirli(), kirli);
        QCOMPARE(t.d->hatalar().isEmpty() ? QString() : t.d->hatalar().first().second, ilkHata);
        QCOMPARE(t.d->taslak()->enMm(), taslakEn);
        QCOMPARE(t.d->kaydedilebilir(), kirli && ilkHata.isEmpty());
        if (!ilkHata.isEmpty()) {
            QCOMPARE(t.d->seritMesaji().metin, ilkHata);
            QCOMPARE(t.d->seritMesaji().ton, SablonSeritMesaji::Ton::hata);
            // A save with a message shows it and sends nothing.
            const int once = t.istek(QStringLiteral("POST /api/mobile/kargo-etiket/sablon"));
            bekle(t.d->kaydet());
            QCOMPARE(t.istek(QStringLiteral("POST /api/mobile/kargo-etiket/sablon")), once);
            QCOMPARE(t.hatalar.value(0), QStringLiteral("Şablon kaydedilemedi: ") + ilkHata);
        }
    }

    // The selected ready size is found by comparing measures, not remembered: 100 x 150 matches
    // one, 151 matches none. Picking the first ready size writes 100 x 100 to both the text fields
    // and the draft, and the difference from the stored 150 is listed once, as the size.
    void hazirOlcuSecimi() {
        Ortam t;
        QVERIFY(t.kur());
        QVERIFY(t.ac(1));
        QCOMPARE(t.d->seciliOlcu()->ad, QStringLiteral("Termal 10 x 15 cm"));
        t.d->olcuYazildi(QStringLiteral("100"), QStringLiteral("151"));
        QVERIFY(!t.d->seciliOlcu());
        t.d->hazirOlcu(t.d->meta().hazirOlculer.first());
        QCOMPARE(t.d->enMetni(), QStringLiteral("100"));
        QCOMPARE(t.d->boyMetni(), QStringLiteral("100"));
        QCOMPARE(t.d->taslak()->boyMm(), 100);
        QCOMPARE(t.d->farklar(), QList<QString>{QStringLiteral("ölçü")});
        QVERIFY(t.d->seritMesaji().metin.startsWith(QStringLiteral("Kaydedilmemiş değişiklikler: ölçü.")));
    }

    // A save sends the trimmed name, reloads what the server stored and fetches the list and the
    // automatic settings again; a refetch while dirty keeps the edits.
    void kaydetVeTazele() {
        Ortam t;
        QVERIFY(t.kur());
        QVERIFY(t.ac(1));
        // The automatic screen's read, watched as it would be.
        auto ayarlar = baskiAyarlariProvider(*t.o.oturum).izle(0);
        t.d->adYazildi(QStringLiteral("  Büyük Etiket  "));
        t.d->degistir(t.d->taslak()->copyWith({.barkodEn = 90}));
        t.d->tazele();
        // The first list read was ac()'s, so a count of two shows that the refresh really reached
        // the server. Only then does it mean something that the draft still holds 90.
        QVERIFY(QTest::qWaitFor(
            [&] { return t.istek(QStringLiteral("GET /api/mobile/kargo-etiket/sablonlar")) >= 2; }));
        QVERIFY(t.hazir());
        QVERIFY(t.d->kirli());
        QCOMPARE(t.d->taslak()->barkodEn(), 90);
        // Both counts are taken just before the save, after the refresh has settled, so a higher
        // count later can only come from the save or what follows it.
        const int ayar = t.istek(QStringLiteral("GET /api/mobile/etiket-baski/ayarlar"));
        const int liste = t.istek(QStringLiteral("GET /api/mobile/kargo-etiket/sablonlar"));
        bekle(t.d->kaydet());
        QVERIFY(!t.d->kirli());
        QCOMPARE(t.d->kayitli()->ad(), QStringLiteral("Büyük Etiket"));
        QCOMPARE(t.toastlar, QStringList{QStringLiteral("Şablon kaydedildi")});
        QVERIFY(QTest::qWaitFor([&] {
            return t.istek(QStringLiteral("GET /api/mobile/kargo-etiket/sablonlar")) > liste &&
                   t.istek(QStringLiteral("GET /api/mobile/etiket-baski/ayarlar")) > ayar;
        }));
        QVERIFY(t.hazir());
        // This is the server's copy, read after the save: it proves the value was stored and not
        // just kept in the form.
        QCOMPARE(t.d->liste().deger->bul(1)->barkodEn(), 90);
        QCOMPARE(t.d->taslak()->id(), qint64(1));
    }

    // A new template from a dirty form carries the unsaved settings; the edited one keeps its
    // stored ones. The name rules refuse before anything is sent.
    void yeniSablon_data() {
        QTest::addColumn<QString>("ad"); // empty: cancelled
        QTest::addColumn<QString>("boy");
        QTest::addColumn<QString>("hata");
        QTest::newRow("olur") << "Yeni Etiket"
                              << "120"
                              << "";
        QTest::newRow("vazgeçildi") << ""
                                    << "120"
                                    << "";
        // 121 characters, one over the limit of 120.
        QTest::newRow("uzun ad") << QString(121, u'a') << "120"
                                 << "Şablon oluşturulamadı: Şablon adı en fazla 120 karakter olabilir.";
        // 20 mm is under the smallest allowed height of 40, so the form has a message and cannot
        // be the source of a new template.
        QTest::newRow("bozuk ölçü") << "Yeni Etiket"
                                    << "20"
                                    << "Şablon oluşturulamadı: Önce etiket ölçüsünü düzeltin.";
    }

    void yeniSablon() {
        QFETCH(QString, ad);
        QFETCH(QString, boy);
        QFETCH(QString, hata);
        Ortam t;
        QVERIFY(t.kur());
        QVERIFY(t.ac(1));
        // An empty cell in the table stands for a cancelled prompt, which the editor receives as
        // nullopt and not as an empty name.
        t.yeniAd = ad.isEmpty() ? std::nullopt : std::optional<QString>(ad);
        t.d->olcuYazildi(QStringLiteral("100"), boy);
        bekle(t.d->yeniSablon());
        QVERIFY(t.hazir());
        // The name is asked for in each row, the one with the bad size too: that refusal comes
        // after the prompt.
        QCOMPARE(t.adSorulari->size(), 1);
        QVERIFY(
            t.adSorulari->first().metin.contains(QStringLiteral("\"Standart 10 x 15\" şablonu değişmez.")));
        // The whole joined list is compared, so a second message would fail the row as surely as a
        // wrong one. For the cancelled row it must be empty: cancelling is not an error.
        QCOMPARE(t.hatalar.join(u'\n'), hata);
        const bool olustu = !ad.isEmpty() && hata.isEmpty();
        QCOMPARE(t.istek(QStringLiteral("POST /api/mobile/kargo-etiket/sablon")), olustu ? 1 : 0);
        if (!olustu)
            return;
        QCOMPARE(t.d->taslak()->ad(), ad);
        QCOMPARE(t.d->taslak()->boyMm(), 120);
        QVERIFY(t.d->taslak()->id() > 2);
        QVERIFY(!t.d->kirli());
        QVERIFY(QTest::qWaitFor(
            [&] { return t.d->liste().deger && t.d->liste().deger->sablonlar().size() == 3; }));
        // The unsaved 120 went to the new template alone; template 1 still has its stored height
        // of 150.
        QCOMPARE(t.d->liste().deger->bul(1)->boyMm(), 150);
    }

    // A new template whose answer was lost may exist: the error says so and the list is read
    // again, so the strip shows it; the form keeps its edits.
    void belirsizYeniSablon() {
        Ortam t;
        QVERIFY(t.kur());
        QVERIFY(t.ac(1));
        t.d->olcuYazildi(QStringLiteral("100"), QStringLiteral("120"));
        QString hata;
        // Makes the server carry out the write and lose its answer, once. The prefix also begins
        // the path of the template list, so it is set only after ac() has finished reading; the
        // POST is then the first request it fits.
        QVERIFY2(
            t.o.sunucu.anahtarlar().guncelle(
                Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/kargo-etiket/sablon"}, {"kalan", 1}}, &hata),
            qPrintable(hata));
        const int liste = t.istek(QStringLiteral("GET /api/mobile/kargo-etiket/sablonlar"));
        bekle(t.d->yeniSablon());
        QVERIFY2(t.hatalar.value(0).startsWith(QStringLiteral("Şablon oluşturulamadı: ")),
                 qPrintable(t.hatalar.value(0)));
        // Both parts are needed: the count shows that the list was read again after the lost
        // answer, the size that the template had been stored all the same.
        QVERIFY(QTest::qWaitFor([&] {
            return t.istek(QStringLiteral("GET /api/mobile/kargo-etiket/sablonlar")) > liste &&
                   t.d->liste().deger && t.d->liste().deger->sablonlar().size() == 3;
        }));
        QVERIFY(t.d->kirli());
        QCOMPARE(t.d->taslak()->boyMm(), 120);
        // The busy key must be free again after the error, or the user could not try once more.
        QVERIFY(!t.d->mesgul(QStringLiteral("yeni")));
    }

    // A strip's switch whose answer was lost may have been made: the error says so, the list is
    // read again and shows what the server did, and the template takes a press again, the
    // question asked anew.
    void belirsizSeritIslemi() {
        Ortam t;
        QVERIFY(t.kur());
        QVERIFY(t.ac(2));
        // A copy, so it keeps the passive state seen here while the editor's own record is
        // replaced by later reads.
        const EtiketSablonu kampanya = *t.d->kayitli();
        QVERIFY(!kampanya.aktif());
        QString hata;
        QVERIFY2(t.o.sunucu.anahtarlar().guncelle(
                     Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/kargo-etiket/sablon/durum"}, {"kalan", 1}},
                     &hata),
                 qPrintable(hata));
        const int liste = t.istek(QStringLiteral("GET /api/mobile/kargo-etiket/sablonlar"));
        bekle(t.d->durumDegistir(kampanya, true));
        QCOMPARE(t.hatalar.size(), 1);
        QVERIFY2(t.hatalar.value(0).startsWith(QStringLiteral("Şablon durumu değiştirilemedi: ")),
                 qPrintable(t.hatalar.value(0)));
        QVERIFY(t.toastlar.isEmpty());
        // The key joins the action and the template's id, so one template's switch does not hold
        // up another's.
        QVERIFY(!t.d->mesgul(QStringLiteral("durum|2")));
        QVERIFY(QTest::qWaitFor([&] {
            return t.istek(QStringLiteral("GET /api/mobile/kargo-etiket/sablonlar")) > liste &&
                   t.d->liste().deger && t.d->liste().deger->bul(2) && t.d->liste().deger->bul(2)->aktif();
        }));
        const int sorular = int(t.sorular->size());
        const int once = t.tam(QStringLiteral("POST /api/mobile/kargo-etiket/sablon/durum"));
        // The press uses the record from the fresh list, which is now active, so it asks for the
        // opposite of the first press. One more question and one more request show that nothing of
        // the lost attempt blocks it.
        bekle(t.d->durumDegistir(*t.d->liste().deger->bul(2), false));
        QCOMPARE(int(t.sorular->size()), sorular + 1);
        QCOMPARE(t.tam(QStringLiteral("POST /api/mobile/kargo-etiket/sablon/durum")), once + 1);
    }

    // One false is queued, so the first cancel is refused and the typed 120 stays. The second
    // finds the queue empty, which agrees, and the form returns to the stored width of 100.
    void vazgecSorarGeriAlir() {
        Ortam t;
        QVERIFY(t.kur());
        QVERIFY(t.ac(1));
        t.d->olcuYazildi(QStringLiteral("120"), QStringLiteral("150"));
        *t.cevaplar << false;
        bekle(t.d->vazgec());
        QVERIFY(t.d->kirli());
        bekle(t.d->vazgec());
        QCOMPARE(t.sorular->size(), 2);
        QCOMPARE(t.sorular->first().metin,
                 QStringLiteral("Form \"Standart 10 x 15\" şablonunun kayıtlı hâline döner."));
        QVERIFY(!t.d->kirli());
        QCOMPARE(t.d->enMetni(), QStringLiteral("100"));
    }

    // Two quick moves away from a dirty form ask once; agreeing goes where the move pointed; a
    // read-only user is never asked.
    void ayrilmaBekcisi() {
        Ortam t;
        QVERIFY(t.kur());
        QVERIFY(t.ac(1));
        SeciliRota &rota = t.o.oturum->al<SeciliRota>();
        // The route must stand on the editor's own path first; the moves below are then moves away
        // from it.
        rota.git(QStringLiteral("/kargo-etiket/sablon"));
        t.d->olcuYazildi(QStringLiteral("120"), QStringLiteral("150"));
        *t.cevaplar << false;
        // Keeps the first question open for 100 ms, so the second move arrives while it is
        // unanswered. The callback reads this field at each question, so setting it after ac()
        // works.
        t.bekleme = std::chrono::milliseconds(100);
        rota.git(QStringLiteral("/kargo-etiket"));
        rota.git(QStringLiteral("/kargo-etiket/elle"));
        // Longer than the 100 ms the question takes, so the refusal has been given and acted on
        // before the checks. The route must still be the editor's.
        QTest::qWait(200);
        QCOMPARE(t.sorular->size(), 1);
        QCOMPARE(t.sorular->first().dugme, QStringLiteral("Kaydetmeden ayrıl"));
        QVERIFY(t.sorular->first().maddeler.contains(QStringLiteral("Değişenler: ölçü.")));
        QCOMPARE(rota.deger(), QStringLiteral("/kargo-etiket/sablon"));
        rota.git(QStringLiteral("/kargo-etiket/elle"));
        // The same delay applies to the second question, so the route changes only later and has
        // to be waited for.
        QVERIFY(QTest::qWaitFor([&] { return rota.deger() == QStringLiteral("/kargo-etiket/elle"); }));
        QCOMPARE(t.sorular->size(), 2);
    }

    void saltOkunurSorulmaz() {
        Ortam t;
        QVERIFY(t.kur(11)); // "orders.view" only
        QVERIFY(t.ac(1));
        QVERIFY(!t.d->yazabilir());
        SeciliRota &rota = t.o.oturum->al<SeciliRota>();
        rota.git(QStringLiteral("/kargo-etiket/sablon"));
        // For a user who may not write, both ways of editing, typing and changing the draft, must
        // leave the form undirtied. That is why the move below needs no question.
        t.d->olcuYazildi(QStringLiteral("120"), QStringLiteral("150"));
        t.d->degistir(t.d->taslak()->copyWith({.kalin = false}));
        QVERIFY(!t.d->kirli());
        rota.git(QStringLiteral("/kargo-etiket"));
        // Checked without a wait: with nothing to ask, the move takes effect within the call.
        QCOMPARE(rota.deger(), QStringLiteral("/kargo-etiket"));
        QVERIFY(t.sorular->isEmpty());
        bekle(t.d->kaydet());
        QCOMPARE(t.istek(QStringLiteral("POST /api")), 0);
    }

    // The strip's writes: default on a passive template makes it active; deleting the selected
    // default leaves the other one; a failed write changes nothing and frees its key.
    void seritIslemleri() {
        Ortam t;
        QVERIFY(t.kur());
        QVERIFY(t.ac(2));
        const EtiketSablonu kampanya = *t.d->kayitli();
        QVERIFY(!kampanya.aktif());
        bekle(t.d->varsayilanYap(kampanya));
        QVERIFY(t.sorular->last().maddeler.contains(
            QStringLiteral("Şablon pasif; varsayılan yapılınca aktif olur.")));
        QCOMPARE(t.hatalar.value(0),
                 QStringLiteral("Varsayılan şablon değiştirilemedi: Pasif şablon varsayılan yapılamaz."));
        // The refused write must give its key back, or template 2 would stay busy for the next
        // tries.
        QVERIFY(!t.d->mesgul(QStringLiteral("varsayilan|2")));
        bekle(t.d->durumDegistir(kampanya, true));
        QCOMPARE(t.sorular->last().baslik, QStringLiteral("Şablon aktif edilsin mi?"));
        QVERIFY(t.d->taslak()->aktif());
        // The record is taken from the editor again, because the copy made at the start still says
        // the template is passive.
        bekle(t.d->varsayilanYap(*t.d->kayitli()));
        QVERIFY(t.d->kayitli()->varsayilan());
        QVERIFY(t.hazir());
        QVERIFY(
            QTest::qWaitFor([&] { return t.d->liste().deger && t.d->liste().deger->varsayilanId() == 2; }));
        bekle(t.d->sil(*t.d->kayitli()));
        QVERIFY(t.sorular->last().maddeler.contains(
            QStringLiteral("Varsayılan şablon silinirse kalan ilk şablon varsayılan olur.")));
        QCOMPARE(t.d->taslak()->id(), qint64(1));
        QCOMPARE(t.toastlar.last(), QStringLiteral("Şablon silindi"));
        // A refused confirmation sends nothing.
        *t.cevaplar << false;
        // Counts every write to the API, so a refused deletion cannot slip through as some other
        // request.
        const int once = t.istek(QStringLiteral("POST /api"));
        bekle(t.d->sil(*t.d->kayitli()));
        QCOMPARE(t.istek(QStringLiteral("POST /api")), once);
    }

    // Going to another template with edits asks first. Refused, the stored template and the edits
    // both stay; agreed, template 2 is loaded clean and the edits are dropped. The target is
    // copied beforehand, so a new list read cannot change it between the two tries.
    void sablonaGecerkenSorar() {
        Ortam t;
        QVERIFY(t.kur());
        QVERIFY(t.ac(1));
        t.d->degistir(t.d->taslak()->copyWith({.kalin = false}));
        const EtiketSablonu diger = *t.d->liste().deger->bul(2);
        *t.cevaplar << false;
        bekle(t.d->sablonaGec(diger));
        QCOMPARE(t.d->kayitli()->id(), qint64(1));
        QVERIFY(t.d->kirli());
        bekle(t.d->sablonaGec(diger));
        QCOMPARE(t.sorular->last().dugme, QStringLiteral("Kaydetmeden geç"));
        QCOMPARE(t.d->kayitli()->id(), qint64(2));
        QVERIFY(!t.d->kirli());
    }

    // The suffix, in any case, and the size decide for pictures, not the content: a single byte
    // named .JPEG is accepted, while PNG bytes named .gif are refused. An SVG must also be
    // drawable, which needs a usable width and height.
    void logoKurallari_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QByteArray>("bayt");
        QTest::addColumn<QString>("hata"); // empty: uploaded
        const QByteArray svg("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
                             "<rect width='20' height='10'/></svg>");
        QTest::newRow("1 baytlık JPEG") << "logo.JPEG" << QByteArray("x") << "";
        QTest::newRow("png") << "logo.png" << png() << "";
        QTest::newRow("svg") << "logo.svg" << svg << "";
        QTest::newRow("gif") << "logo.gif" << png() << "Logo yüklenemedi: ";
        QTest::newRow("uzantısız") << "logo" << png() << "Logo yüklenemedi: ";
        QTest::newRow("boş") << "logo.png" << QByteArray() << "Logo yüklenemedi: ";
        // 2097153 bytes is 2 x 1024 x 1024 + 1, a single byte over 2 MiB.
        QTest::newRow("çok büyük") << "logo.png" << QByteArray(2097153, 'a') << "Logo yüklenemedi: ";
        QTest::newRow("ölçüsüz svg")
            << "logo.svg" << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'><rect/></svg>")
            << "Logo yüklenemedi: Bu SVG dosyası etikete çizilemiyor; logoyu PNG olarak yükleyin.";
        QTest::newRow("sıfır genişlik svg")
            << "logo.svg" << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='0' height='10'/>")
            << "Logo yüklenemedi: Bu SVG dosyası etikete çizilemiyor; logoyu PNG olarak yükleyin.";
        // Only the start of the message is given, which is enough because the test compares with
        // startsWith.
        QTest::newRow("bozuk svg") << "logo.svg" << QByteArray("<svg") << "Logo yüklenemedi: Bu SVG dosyası";
        QTest::newRow("ters bölülü ad") << "a\\b.png" << png() << "";
    }

    void logoKurallari() {
        QFETCH(QString, ad);
        QFETCH(QByteArray, bayt);
        QFETCH(QString, hata);
        Ortam t;
        QVERIFY(t.kur());
        QVERIFY(t.ac(1));
        const QStringList once = t.logolar();
        bekle(t.d->logoYukle(t.dosya(ad, bayt)));
        if (hata.isEmpty()) {
            QVERIFY2(t.hatalar.isEmpty(), qPrintable(t.hatalar.join(u'\n')));
            // Until a save, the uploaded file is both the draft's logo and the pending one. The
            // pending path is what the editor uses to know which file it must delete if the upload
            // is given up.
            QCOMPARE(t.d->bekleyenLogoYolu(), t.d->taslak()->logoYol());
            QCOMPARE(t.logolar().size(), once.size() + 1);
            QCOMPARE(t.d->logoBaytlari(), std::optional<QByteArray>(bayt));
            QVERIFY(t.d->cizimVerisi()
                        .value("logo_url", std::string())
                        .ends_with(t.d->taslak()->logoYol().toStdString()));
            // Counted as a whole entry, since the path of the deletion request also begins with
            // this text.
            QCOMPARE(t.tam(QStringLiteral("POST /api/mobile/kargo-etiket/logo")), 1);
        } else {
            QVERIFY2(t.hatalar.value(0).startsWith(hata), qPrintable(t.hatalar.value(0)));
            // A refusal comes before any request, so the server keeps the same files and the draft
            // stays without a logo.
            QCOMPARE(t.logolar(), once);
            QCOMPARE(t.d->taslak()->logoYol(), QString());
            QCOMPARE(t.tam(QStringLiteral("POST /api/mobile/kargo-etiket/logo")), 0);
        }
    }

    // Each way an upload is given up deletes it once on the stand-in; a saved one stays.
    void terkedilenLogo_data() {
        QTest::addColumn<QString>("yol");
        QTest::newRow("değiştirip kaydet") << "degistir";
        QTest::newRow("vazgeç") << "vazgec";
        QTest::newRow("kaldır") << "kaldir";
        QTest::newRow("kapat") << "kapat";
        QTest::newRow("programdan çıkış") << "cikis";
        QTest::newRow("başka şablon") << "gec";
    }

    // Uploads one logo, gives it up in the row's way and compares the server's files with kalan,
    // the list of those that should remain. No answer is queued, so the questions asked on the way
    // are agreed to.
    void terkedilenLogo() {
        QFETCH(QString, yol);
        Ortam t;
        QVERIFY(t.kur());
        QVERIFY(t.ac(1));
        const QStringList once = t.logolar();
        bekle(t.d->logoYukle(t.dosya(QStringLiteral("a.png"), png())));
        const QString a = t.d->bekleyenLogoYolu();
        QVERIFY(!a.isEmpty());
        QStringList kalan = once;
        if (yol == QLatin1String("degistir")) {
            // The second upload takes the place of the first, which no template ever kept. Saving
            // then makes b the stored logo and clears the pending path, so a is deleted and b
            // joins the files that remain.
            bekle(t.d->logoYukle(t.dosya(QStringLiteral("b.png"), png(10, 10))));
            const QString b = t.d->bekleyenLogoYolu();
            bekle(t.d->kaydet());
            QCOMPARE(t.d->kayitli()->logoYol(), b);
            QVERIFY(t.d->bekleyenLogoYolu().isEmpty());
            kalan << b;
        } else if (yol == QLatin1String("vazgec")) {
            bekle(t.d->vazgec());
            QCOMPARE(t.d->taslak()->logoYol(), QString());
        } else if (yol == QLatin1String("kaldir")) {
            t.d->logoKaldir();
            QCOMPARE(t.toastlar.last(), QStringLiteral("Şablona özel logo kaldırıldı"));
        } else if (yol == QLatin1String("kapat")) {
            // The editor's destructor starts the deletion and does not wait for it. The check at
            // the end has to allow for the missing editor.
            t.d.reset();
        } else if (yol == QLatin1String("cikis")) {
            // The program's quit, as the application announces it: the deletion is waited for.
            QVERIFY(
                QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
            // No polling here: the direct call returns only after the editor's handler has run,
            // and after a quit there would be no event loop left to finish the deletion later.
            QVERIFY(t.d->bekleyenLogoYolu().isEmpty());
            kalan.sort();
            QCOMPARE(t.logolar(), kalan);
        } else {
            bekle(t.d->sablonaGec(*t.d->liste().deger->bul(2)));
        }
        kalan.sort();
        // The other ways delete in the background, so the list is polled until it matches.
        QVERIFY(QTest::qWaitFor([&] { return t.logolar() == kalan; }, 5000));
        // Exactly one deletion in each row: a second would mean the same file was given up twice,
        // or that a saved one went too.
        QCOMPARE(t.o.istekler.filter(QStringLiteral("/kargo-etiket/logo-sil")).size(), 1);
        if (t.d)
            QVERIFY(t.d->bekleyenLogoYolu().isEmpty() || yol == QLatin1String("degistir"));
    }

    void onizlemeVerisi() {
        Ortam t;
        QVERIFY(t.kur());
        QVERIFY(t.ac(1));
        // hazir() does not look at the preview's data, so its arrival is waited for here. Before
        // any change the drawing uses the logo that came with that data.
        QVERIFY(QTest::qWaitFor([&] { return t.d->onizleme().deger.has_value(); }));
        Json v = t.d->cizimVerisi();
        QVERIFY(v.value("logo_url", std::string()).ends_with("/demo/etiket-logo.png"));
        QVERIFY(!v.value("firma_adi", std::string()).empty());
        t.d->hediyeOrnegiAyarla(true);
        QCOMPARE(t.d->cizimVerisi().value("hediye_paketi", false), true);
        // A template with its own logo draws that one.
        t.d->degistir(t.d->taslak()->copyWith(
            {.logoYol = QStringLiteral("/x/l.png"), .logoUrl = QStringLiteral("http://h/x/l.png")}));
        QCOMPARE(t.d->cizimVerisi().value("logo_url", std::string()), std::string("http://h/x/l.png"));
    }

    // An empty name means no printer is chosen and "Yok" is one the system does not have. The
    // first is expected with its full message, the second with the start only.
    void testEtiketi_data() {
        QTest::addColumn<QString>("yazici");
        QTest::addColumn<QString>("hata");
        QTest::newRow("basar") << kYazici << "";
        QTest::newRow("seçilmedi")
            << ""
            << "Yazıcı seçilmedi: Bu bilgisayarda varsayılan yazıcı yok. Listeden bir yazıcı seçin.";
        QTest::newRow("bulunamadı") << "Yok"
                                    << "Test etiketi basılamadı: ";
    }

    // One page at the template's size, drawn for the printer's resolution, on the test's own
    // printer system.
    void testEtiketi() {
        QFETCH(QString, yazici);
        QFETCH(QString, hata);
        Ortam t;
        QVERIFY(t.kur());
        QVERIFY(t.ac(2));
        QCOMPARE(t.d->testYazicisi(), kYazici);
        t.d->testYazicisiSec(yazici);
        bekle(t.d->testYazdir());
        const auto isler = t.yazicilar->sayfaIsleri();
        if (hata.isEmpty()) {
            QVERIFY2(t.hatalar.isEmpty(), qPrintable(t.hatalar.join(u'\n')));
            // The question comes before printing and names the printer and the size, here template
            // 2's 100 x 100 mm.
            QCOMPARE(t.sorular->size(), 1);
            QCOMPARE(t.sorular->first().metin,
                     QStringLiteral("\"Etiket\" yazıcısına 100 × 100 mm örnek bir etiket gönderilecek."));
            QCOMPARE(isler.size(), 1);
            QCOMPARE(isler.first().sayfalar.size(), 1);
            QCOMPARE(isler.first().belgeAdi, QStringLiteral("Tarvix şablon testi"));
            QCOMPARE(isler.first().olcuMm, QSizeF(100, 100));
            QCOMPARE(t.toastlar.last(), QStringLiteral("Test etiketi yazıcıya gönderildi"));
        } else {
            QVERIFY2(t.hatalar.value(0).startsWith(hata), qPrintable(t.hatalar.value(0)));
            // A failed try must leave no job behind, not even an empty one.
            QVERIFY(isler.isEmpty());
        }
    }
};

} // namespace tst_etiket_sablon_denetleyici

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included below, after the class; without it the test would not link.
QTEST_MAIN(tst_etiket_sablon_denetleyici::TstEtiketSablonDenetleyici)
#include "tst_etiket_sablon_denetleyici.moc"
