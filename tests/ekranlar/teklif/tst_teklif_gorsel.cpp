// Line pictures: the file checks (name, bytes, size) as tables, the address rule, where a picture
// is fetched from (the company's own server only, without the session's token, no redirect to
// another host, a "data:" picture decoded here), and the grid's cell on the scripted server: a
// refused file sends nothing, a good one is uploaded as the very bytes read, the right click's
// remove and back to automatic with their questions, a drop uploads only the first file, the
// tooltips, and a locked quote that takes none of it.
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/ortak/dj_mutlak_url.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"
#include "app/ekranlar/teklif/izgara/teklif_kalem_izgarasi.h"
#include "app/ekranlar/teklif/izgara/tkl_gorsel.h"
#include "app/ekranlar/teklif/izgara/tkl_izgara_yapistirma.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_anahtar_defteri.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QBuffer>
#include <QHelpEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_gorsel {

namespace {

// Follows a line's picture from the rules to the screen. The check and address functions run as
// tables, TklGorselKaynagi is tried alone against two servers, and the other tests send mouse,
// drag and help events to a real TeklifKalemIzgarasi. For those, Ortam loads quote 5 into the
// controller, sets the grid on it and swaps the dialogs for functions that note their texts and
// answer at once. A test then reads the noted texts, the requests that reached the server and the
// line held by the controller. Uploads end later in the event loop, so the tests wait for a
// condition before they check.
const QString kApi = QStringLiteral("/api/mobile");

// Encodes a real PNG in memory, so its first bytes pass the byte check and the grid can decode it.
// boyut is the side in pixels; the colour makes two files differ in content.
QByteArray png(QColor renk = Qt::red, int boyut = 8) {
    QImage r(boyut, boyut, QImage::Format_ARGB32);
    r.fill(renk);
    QByteArray b;
    QBuffer t(&b);
    // QImage::save needs a device that is open for writing.
    t.open(QIODevice::WriteOnly);
    r.save(&t, "PNG");
    return b;
}

// The four lines stand at rows 0 to 3 of the grid, one for each picture state: 11 has a picture,
// 12 is marked as removed although it still carries an address, 13 has none, and 14 is a heading
// without a picture cell.
Json belgeYaniti(bool kilit) {
    Json j = Json::parse(R"({"success":true,"data":{"belge":{"id":5,"teklif_no":"T-5"},"kalemler":[
        {"id":11,"sira":1,"kalem_tipi":"urun","urun_adi":"Vida","res_url":"/g/vida.png","para_birimi":"TRY"},
        {"id":12,"sira":2,"kalem_tipi":"urun","urun_adi":"Somun","res_url":"/g/somun.png","res_kaldirildi":true},
        {"id":13,"sira":3,"kalem_tipi":"hizmet","urun_adi":"Kurulum"},
        {"id":14,"sira":4,"kalem_tipi":"baslik","urun_adi":"Ek"}],
        "hesap":{"para":{}}}})");
    // The key is added only for a locked quote; an open one is answered without it.
    if (kilit)
        j["data"]["belge"]["kilit"] = true;
    return j;
}

// Later members hold pointers to earlier ones: kaynak to tokensiz, the controller to defter, the
// grid to the controller and to kaynak. The declaration order therefore fixes both construction
// and lifetime.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    TeklifIstemci istemci{auth.kapsayici};
    TklAnahtarDefteri defter{&tklAnahtarUret};
    TklDenetciSahibi denetci;
    TokensizIstemci tokensiz;
    TklGorselKaynagi kaynak{&tokensiz, sunucu.url(kApi)};
    std::unique_ptr<TeklifKalemIzgarasi> izgara;
    QTemporaryDir klasor;
    QStringList bildirimler, onaylar;
    // Read at the moment a question is asked, so a test can change the answer between two clicks,
    // as sagTik does.
    bool onayCevabi = true;
    QString secilecek;

    // The answers are registered first because yukle asks for the quote at once; the grid is made
    // only after the load has finished.
    explicit Ortam(bool kilit = false) {
        sunucu.jsonYanitla("GET", kApi + QStringLiteral("/teklif/belgeler/5"), 200, belgeYaniti(kilit));
        sunucu.yanitla("GET", QStringLiteral("/g/*"), 200, png(), {{"Content-Type", "image/png"}});
        // One handler serves every line write. A request with a JSON body is told apart by islem:
        // kaldir empties the address and sets the removed mark, otomatik gives /g/oto.png. A file
        // upload is not JSON, leaves islem empty and falls through to /g/yeni.png.
        sunucu.isle("POST", kApi + QStringLiteral("/teklif/kalemler/*"), [](const AlinanIstek &i) {
            const std::string islem = i.jsonMu() ? i.json().value("islem", "") : "";
            const Json veri = islem == "kaldir" ? Json{{"res_url", ""}, {"res_kaldirildi", true}}
                              : islem == "otomatik"
                                  ? Json{{"res_url", "/g/oto.png"}, {"res_kaldirildi", false}}
                                  : Json{{"res_url", "/g/yeni.png"}, {"res_kaldirildi", false}};
            return Yanit::json(200, Json{{"success", true}, {"data", veri}});
        });
        denetci.reset(new TeklifEditorDenetcisi(&defter, 5, istemci));
        bekle(denetci->yukle());
        izgara = std::make_unique<TeklifKalemIzgarasi>(denetci.get());
        izgara->gorselKaynagiAyarla(&kaynak);
        TklYapistirmaSorulari s;
        // Notes a message as one string, title and detail joined by a bar, with |hata added for an
        // error. A good upload on the first line reads "Görsel eklendi|Vida".
        s.bildirim = [this](QWidget *, QString mesaj, QString alt, bool hata) {
            bildirimler << mesaj + u'|' + alt + (hata ? QStringLiteral("|hata") : QString());
        };
        // Notes a question as title, button label and text joined by bars, with |tehlike added for
        // a dangerous one. An empty text leaves two bars side by side, as in "Kaldır||tehlike".
        s.onay = [this](QWidget *, QString baslik, QString etiket, DpxOnayAyari ayar) {
            onaylar << baslik + u'|' + etiket + u'|' + ayar.metin +
                           (ayar.tehlike ? QStringLiteral("|tehlike") : QString());
            return hazirOnay(onayCevabi);
        };
        s.gorselDosyasi = [this](QWidget *) {
            return hazirDosya(secilecek);
        };
        izgara->yapistirmaSorulariAyarla(std::move(s));
        // The tests click at pixel positions, so the grid has to be large enough to lay out the
        // picture cells of all four rows.
        izgara->resize(1400, 400);
        izgara->show();
        QVERIFY(QTest::qWaitForWindowExposed(izgara.get()));
    }
    // The functions given to the grid write to lists declared after izgara, and members are
    // destroyed in reverse order. Resetting the grid first makes sure that it is gone before those
    // lists are.
    ~Ortam() { izgara.reset(); }

    // Stands for a dialog that is answered at once. The value is a parameter and is therefore
    // copied into the coroutine's own frame.
    static QCoro::Task<bool> hazirOnay(bool b) { co_return b; }
    static QCoro::Task<QString> hazirDosya(QString s) { co_return s; }

    // The file is closed, and with that flushed, when f goes out of scope, so the returned path
    // names a complete file. The folder is removed together with Ortam.
    QString dosya(const QString &ad, const QByteArray &icerik) {
        const QString yol = klasor.filePath(ad);
        QFile f(yol);
        f.open(QIODevice::WriteOnly);
        f.write(icerik);
        return yol;
    }
    // Reads the controller's present state and not the first answer, so a check after a write sees
    // what the write changed. An unknown id gives a default line.
    TeklifKalem kalem(qint64 id) const {
        for (const TeklifKalem &k : denetci->detay()->kalemler)
            if (k.id() == id)
                return k;
        return {};
    }
    // Collects uploads as well as the remove and automatic requests, since all of them are POSTs
    // to a path ending in /gorsel.
    QList<AlinanIstek> gorselYazmalari() const {
        QList<AlinanIstek> l;
        for (const AlinanIstek &i : sunucu.istekler())
            if (i.yontem == "POST" && i.yol.endsWith(QStringLiteral("/gorsel")))
                l << i;
        return l;
    }
    // A point near the middle of the row's picture cell, in viewport coordinates, which is why the
    // events are sent to the viewport and not to the grid.
    QPoint kutu(int satir) const {
        return izgara->hucreAlani(satir, TklSutun::gorsel).center() + QPoint(1, 1);
    }
};

} // namespace

// The tests on the grid build a new Ortam for each run and each table row, so an upload in one row
// cannot change the lines another row starts from.
class TstTeklifGorsel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void denetim_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<qint64>("boyut");
        // Empty means that the file is accepted; otherwise this is the full message the user gets.
        QTest::addColumn<QString>("hata");
        QTest::newRow("büyük harfli uzantı") << "logo.PNG" << qint64(300 * 1024) << "";
        // Only the part after the last dot counts as the extension, so a.b.jpeg passes.
        QTest::newRow("jpeg ve webp") << "a.b.jpeg" << qint64(1) << "";
        QTest::newRow("gif") << "logo.gif" << qint64(10) << "logo.gif: JPG, PNG ya da WEBP olmalı";
        QTest::newRow("uzantısız") << "resim" << qint64(10) << "resim: JPG, PNG ya da WEBP olmalı";
        QTest::newRow("6 MB") << "foto.jpg" << qint64(6 * 1024 * 1024) << "foto.jpg: en fazla 5 MB olabilir";
        // The limit itself is still allowed: 5 × 1024 × 1024 is 5242880 bytes. The 6 MB row above,
        // with 6291456, is over it.
        QTest::newRow("tam sınır") << "foto.webp" << qint64(5242880) << "";
        // Both rules are broken here and only the type is reported, which fixes the order of the
        // two checks.
        QTest::newRow("tür boyuttan önce")
            << "x.gif" << qint64(6 * 1024 * 1024) << "x.gif: JPG, PNG ya da WEBP olmalı";
    }
    void denetim() {
        QFETCH(QString, ad);
        QFETCH(qint64, boyut);
        QFETCH(QString, hata);
        // An accepted file gives an empty optional; value_or turns it into the empty text of the
        // table so that one comparison serves both cases.
        QCOMPARE(tklGorselDenetle(ad, boyut).value_or(QString()), hata);
    }

    // The bytes decide too: a picture of another kind under a good name is refused.
    void baytDenetimi() {
        QCOMPARE(tklGorselBaytDenetle(QStringLiteral("a.png"), png()).value_or(QString()), QString());
        QCOMPARE(
            tklGorselBaytDenetle(QStringLiteral("a.jpg"), QByteArray("GIF89a......")).value_or(QString()),
            QStringLiteral("a.jpg: JPG, PNG ya da WEBP olmalı"));
        // The length is passed because the literal holds zero bytes. Without the 16 the array
        // would end after RIFF and the WEBP mark would never be seen.
        QCOMPARE(tklGorselBaytDenetle(QStringLiteral("a.webp"), QByteArray("RIFF\0\0\0\0WEBPVP8 ", 16))
                     .value_or(QString()),
                 QString());
        // A picture of 300 by 300 pixels is brought down to the 60 by 60 square of the cell.
        const QImage kapli = tklGorselKapla(png(Qt::blue, 300), 60);
        QCOMPARE(kapli.size(), QSize(60, 60));
    }

    void mutlakAdres_data() {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<QString>("sonuc");
        // An address made of spaces counts as none and stays empty, so it does not turn into the
        // server's root.
        QTest::newRow("boş") << "  "
                             << "";
        QTest::newRow("https") << " https://cdn.x/a.png "
                               << "https://cdn.x/a.png";
        QTest::newRow("data") << "data:image/png;base64,AA"
                              << "data:image/png;base64,AA";
        // An address without a scheme gets https, although the server's own address in this test
        // is http.
        QTest::newRow("iki eğik") << "//cdn.x/a.png"
                                  << "https://cdn.x/a.png";
        // The path is set on the host and port alone; the /api/mobile/ part of the base must not
        // appear in the result.
        QTest::newRow("yol") << "/uploads/a.png"
                             << "http://127.0.0.1:81/uploads/a.png";
        // A missing leading slash changes nothing. Ordinary relative resolving would have put the
        // file under /api/mobile/.
        QTest::newRow("eğiksiz yol") << "uploads/a.png"
                                     << "http://127.0.0.1:81/uploads/a.png";
        // With three slashes there is no host between the second and the third, so the rest is
        // taken as a path on the own server.
        QTest::newRow("üç eğik") << "///a.png"
                                 << "http://127.0.0.1:81/a.png";
    }
    void mutlakAdres() {
        QFETCH(QString, adres);
        QFETCH(QString, sonuc);
        QCOMPARE(djMutlakUrl(adres, QUrl(QStringLiteral("http://127.0.0.1:81/api/mobile/"))), sonuc);
    }

    // Only the own server is asked, without a token; another host, a redirect to one and an
    // address of another scheme show the icon; a "data:" picture needs no request.
    void nereden() {
        // Two servers run on different ports. baska stands for the foreign host, and its list of
        // requests must still be empty at the end.
        BetikliSunucu sunucu, baska;
        sunucu.yanitla("GET", QStringLiteral("/g/a.png"), 200, png(), {{"Content-Type", "image/png"}});
        sunucu.yanitla("GET", QStringLiteral("/g/yon.png"),
                       Yanit::yonlendir(302, baska.url(QStringLiteral("/b.png")).toString()));
        baska.yanitla("GET", QStringLiteral("/b.png"), 200, png(), {{"Content-Type", "image/png"}});
        TokensizIstemci tokensiz;
        TklGorselKaynagi k(&tokensiz, sunucu.url(kApi));
        // The spy exists before the first request, so that no arrival can slip past it.
        QSignalSpy geldi(&k, &TklGorselKaynagi::geldi);
        // The first call returns an empty picture and starts the fetch. geldi announces the end,
        // and the same call then gives the stored picture, scaled from 8 by 8 to 60 by 60.
        QVERIFY(k.gorsel(QStringLiteral("/g/a.png")).isNull());
        QVERIFY(geldi.wait(3000));
        QCOMPARE(k.gorsel(QStringLiteral("/g/a.png")).size(), QSize(60, 60));
        const QList<AlinanIstek> istekler = sunucu.istekler("GET", QStringLiteral("/g/a.png"));
        QCOMPARE(istekler.size(), 1);
        QVERIFY(!istekler[0].baslikVar("Authorization"));
        QVERIFY(!istekler[0].baslikVar("Cookie"));

        QVERIFY(k.gorsel(QStringLiteral("/g/yon.png")).isNull());
        // The signal also comes when a fetch fails; yok is what tells a missing picture from one
        // still on its way.
        QVERIFY(geldi.wait(3000));
        QVERIFY(k.yok(QStringLiteral("/g/yon.png")));
        const QString yabanci = baska.url(QStringLiteral("/b.png")).toString();
        // A foreign host is turned down within the call, so there is no signal to wait for and yok
        // holds at once.
        QVERIFY(k.gorsel(yabanci).isNull());
        QVERIFY(k.yok(yabanci));
        QVERIFY(k.gorsel(QStringLiteral("ftp://127.0.0.1/x.png")).isNull());
        QVERIFY(k.yok(QStringLiteral("ftp://127.0.0.1/x.png")));
        // Gives a wrongly sent request time to arrive; without the pause the count of zero could
        // pass too early.
        QTest::qWait(50);
        QCOMPARE(baska.istekler().size(), 0);

        // The bytes are inside the address, so the picture is there on the first call. The
        // text/html address below is refused for its type.
        const QString veri = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png().toBase64());
        QCOMPARE(k.gorsel(veri).size(), QSize(60, 60));
        QVERIFY(k.gorsel(QStringLiteral("data:text/html;base64,PGI+")).isNull());
        QVERIFY(k.yok(QStringLiteral("data:text/html;base64,PGI+")));
        // Kept for the editor's life: asked once.
        QCOMPARE(k.gorsel(QStringLiteral("/g/a.png")).size(), QSize(60, 60));
        QCOMPARE(sunucu.istekler("GET", QStringLiteral("/g/a.png")).size(), 1);
    }

    // A chosen file: a refused one sends nothing and says why; a good one goes as the bytes read,
    // under its name, and is confirmed with the line's name.
    void yukleme_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<QString>("bildirim");
        QTest::newRow("png") << "logo.PNG" << png() << "Görsel eklendi|Vida";
        QTest::newRow("gif") << "logo.gif" << QByteArray("GIF89a")
                             << "Görsel eklenemedi|logo.gif: JPG, PNG ya da WEBP olmalı|hata";
        // The name passes the first check, so the refusal can only come from the bytes.
        QTest::newRow("adı png, içi değil") << "sahte.png" << QByteArray("GIF89a")
                                            << "Görsel eklenemedi|sahte.png: JPG, PNG ya da WEBP olmalı|hata";
        // The content opens with the JPEG mark ff d8 ff, so that size is the only thing wrong with
        // it.
        QTest::newRow("6 MB") << "foto.jpg" << (QByteArray("\xff\xd8\xff") + QByteArray(6 * 1024 * 1024, 'x'))
                              << "Görsel eklenemedi|foto.jpg: en fazla 5 MB olabilir|hata";
    }
    void yukleme() {
        QFETCH(QString, ad);
        QFETCH(QByteArray, icerik);
        QFETCH(QString, bildirim);
        Ortam o;
        // Has to be set before the click, because the replaced file dialog hands out this path as
        // soon as the grid opens it.
        o.secilecek = o.dosya(ad, icerik);
        QTest::mouseClick(o.izgara->viewport(), Qt::LeftButton, {}, o.kutu(0));
        QVERIFY(kosulBekle([&] { return !o.bildirimler.isEmpty(); }, 5000));
        // The whole list is compared, so a second notice for the same file would fail as well.
        QCOMPARE(o.bildirimler, QStringList{bildirim});
        const QList<AlinanIstek> yazmalar = o.gorselYazmalari();
        // The end of the expected notice tells a refused row from an accepted one. For a refused
        // file not a single write may have left.
        if (bildirim.endsWith(u"|hata")) {
            QCOMPARE(yazmalar.size(), 0);
            return;
        }
        QCOMPARE(yazmalar.size(), 1);
        QCOMPARE(yazmalar[0].yol, kApi + QStringLiteral("/teklif/kalemler/11/gorsel"));
        // The file's bytes must stand unbroken inside the multipart body, which rules out a
        // re-encoded or shrunken picture.
        QVERIFY(yazmalar[0].govde.contains(icerik));
        QVERIFY(yazmalar[0].govde.contains("filename=\"" + ad.toUtf8() + '"'));
        QVERIFY(!yazmalar[0].baslik("X-Istek-Kimligi").isEmpty());
        QCOMPARE(o.kalem(11).gorselUrl(), QStringLiteral("/g/yeni.png"));
    }

    // The right click: a picture is removed (danger), a removed one goes back to automatic, a line
    // with neither asks nothing; a declined question sends nothing.
    void sagTik() {
        Ortam o;
        o.onayCevabi = false;
        QTest::mouseClick(o.izgara->viewport(), Qt::RightButton, {}, o.kutu(0));
        QVERIFY(kosulBekle([&] { return o.onaylar.size() == 1; }, 3000));
        QCOMPARE(o.onaylar[0], QStringLiteral("Görsel kaldırılsın mı?|Kaldır||tehlike"));
        // The question is noted before the answer is acted on, so a wrongly sent request needs a
        // moment to show up.
        QTest::qWait(30);
        QCOMPARE(o.gorselYazmalari().size(), 0);

        o.onayCevabi = true;
        QTest::mouseClick(o.izgara->viewport(), Qt::RightButton, {}, o.kutu(0));
        QVERIFY(kosulBekle([&] { return o.gorselYazmalari().size() == 1; }, 3000));
        QCOMPARE(o.gorselYazmalari()[0].json(), Json::parse(R"({"islem":"kaldir"})"));
        // Waits for the line itself and not only for the request, because the removed mark is set
        // when the answer has been handled.
        QVERIFY(kosulBekle([&] { return o.kalem(11).gorselKaldirildi(); }, 3000));

        QTest::mouseClick(o.izgara->viewport(), Qt::RightButton, {}, o.kutu(1));
        QVERIFY(kosulBekle([&] { return o.gorselYazmalari().size() == 2; }, 3000));
        QCOMPARE(o.onaylar.last(),
                 QStringLiteral(
                     "Otomatik görsele dönülsün mü?|Geri getir|Kalemin stok / katalog kartındaki görsel "
                     "kullanılır."));
        QCOMPARE(o.gorselYazmalari()[1].json(), Json::parse(R"({"islem":"otomatik"})"));

        // The count so far is kept, because the earlier questions stay in the list and only a new
        // one would matter.
        const int sorulan = int(o.onaylar.size());
        QTest::mouseClick(o.izgara->viewport(), Qt::RightButton, {}, o.kutu(2));
        QTest::qWait(30);
        QCOMPARE(o.onaylar.size(), sorulan);
    }

    // A drop of two files uploads the first; the highlight follows the cell under the pointer.
    void birakma() {
        Ortam o;
        // The drag events only point to this object and do not own it, so it has to live until the
        // last of them is handled.
        QMimeData veri;
        veri.setUrls({QUrl::fromLocalFile(o.dosya(QStringLiteral("bir.png"), png(Qt::green))),
                      QUrl::fromLocalFile(o.dosya(QStringLiteral("iki.png"), png(Qt::blue)))});
        // The pointer enters over row 2, moves to row 0 and drops there. The highlighted line goes
        // from 13 to 11, and to 0 once the drop has ended the drag.
        QDragEnterEvent giris(o.kutu(2), Qt::CopyAction, &veri, Qt::LeftButton, {});
        QCoreApplication::sendEvent(o.izgara->viewport(), &giris);
        QCOMPARE(o.izgara->birakmaKalemi(), qint64(13));
        QDragMoveEvent hareket(o.kutu(0), Qt::CopyAction, &veri, Qt::LeftButton, {});
        QCoreApplication::sendEvent(o.izgara->viewport(), &hareket);
        QCOMPARE(o.izgara->birakmaKalemi(), qint64(11));
        QDropEvent birak(QPointF(o.kutu(0)), Qt::CopyAction, &veri, Qt::LeftButton, {});
        QCoreApplication::sendEvent(o.izgara->viewport(), &birak);
        QCOMPARE(o.izgara->birakmaKalemi(), qint64(0));
        // The notice comes after the upload has been answered, so a count taken from here on sees
        // the finished write.
        QVERIFY(kosulBekle([&] { return !o.bildirimler.isEmpty(); }, 5000));
        QCOMPARE(o.gorselYazmalari().size(), 1);
        QVERIFY(o.gorselYazmalari()[0].govde.contains("filename=\"bir.png\""));
    }

    // The tooltips by the line's picture state; a text or heading line has no picture cell.
    void ipuclari_data() {
        QTest::addColumn<int>("satir");
        QTest::addColumn<QString>("ipucu");
        QTest::newRow("görselli") << 0 << "Değiştirmek için tıklayın · sağ tık: kaldır";
        QTest::newRow("kaldırılmış") << 1
                                     << "Görsel kaldırıldı · tıklayıp seçin · sağ tık: otomatik görsele dön";
        QTest::newRow("görselsiz") << 2
                                   << "Görsel bırakın ya da tıklayıp seçin (JPG / PNG / WEBP, en çok 5 MB)";
        QTest::newRow("başlık") << 3 << "";
    }
    void ipuclari() {
        QFETCH(int, satir);
        QFETCH(QString, ipucu);
        Ortam o;
        // The help event is sent directly, so the test does not depend on the hover delay. It
        // needs the point twice, in viewport and in screen coordinates.
        QHelpEvent y(QEvent::ToolTip, o.kutu(satir), o.izgara->viewport()->mapToGlobal(o.kutu(satir)));
        QCoreApplication::sendEvent(o.izgara->viewport(), &y);
        // A hidden tooltip is read as empty text, which is what the heading row expects.
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), ipucu);
        // Puts the tip away so that it is not taken for the tip of the next row.
        QToolTip::hideText();
    }

    // A locked quote: no dialog, no question, no drop, no tooltip.
    void kilitli() {
        Ortam o(true);
        // A usable file is ready and onayCevabi is true, so if the lock let a click through, it
        // would show up as a question, a notice or a write.
        o.secilecek = o.dosya(QStringLiteral("a.png"), png());
        QTest::mouseClick(o.izgara->viewport(), Qt::LeftButton, {}, o.kutu(0));
        QTest::mouseClick(o.izgara->viewport(), Qt::RightButton, {}, o.kutu(0));
        QMimeData veri;
        veri.setUrls({QUrl::fromLocalFile(o.secilecek)});
        QDropEvent birak(QPointF(o.kutu(0)), Qt::CopyAction, &veri, Qt::LeftButton, {});
        QCoreApplication::sendEvent(o.izgara->viewport(), &birak);
        // Leaves time for anything the three events might have started before the counts of zero
        // are taken.
        QTest::qWait(50);
        QCOMPARE(o.onaylar.size(), 0);
        QCOMPARE(o.bildirimler.size(), 0);
        QCOMPARE(o.gorselYazmalari().size(), 0);
    }
};

} // namespace tst_teklif_gorsel

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teklif_gorsel::TstTeklifGorsel)
#include "tst_teklif_gorsel.moc"
