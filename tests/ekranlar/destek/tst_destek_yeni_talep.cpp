// The new-ticket window offscreen on the scripted server: the input checks in code points and
// the file count with and without the screen picture, the parts of the create in their order,
// a create whose answer was lost (its notice, the lists read again, the question before a resend
// under the same request id, a changed input under a new one), the picture's file name, and the
// close question while the window holds input.
#include "app/ekranlar/destek/veri/destek_repository.h"
#include "app/ekranlar/destek/veri/destek_saglayicilar.h"
#include "app/ekranlar/destek/destek_ekran_goruntusu.h"
#include "app/ekranlar/destek/ekran/destek_yeni_talep_penceresi.h"
#include "app/ekranlar/ortak/yazma_akisi_temeli.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_penceresi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_destek_yeni_talep {

namespace {

const QString kApi = QStringLiteral("/api/mobile");

QByteArray png(int renk) {
    QImage r(8, 6, QImage::Format_RGB32);
    r.fill(QColor::fromHsv(renk * 40 % 360, 200, 200));
    QByteArray b;
    QBuffer t(&b);
    t.open(QIODevice::WriteOnly);
    r.save(&t, "PNG");
    return b;
}

QByteArray zarf(const nlohmann::ordered_json &data) {
    return QByteArray::fromStdString(nlohmann::ordered_json{{"success", true}, {"data", data}}.dump());
}

struct Ortam {
    GeciciVeriKlasoru gecici;
    QTemporaryDir dosyalar;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};

    Ortam() {
        auth.kapsayici.koy(std::make_unique<YetkiReddi>());
        sunucu.yanitla("GET", yol(QStringLiteral("/destek")), 200,
                       zarf({{"items", nlohmann::ordered_json::array()},
                             {"sayilar", nlohmann::ordered_json::object()}}));
    }
    Kapsayici &k() { return auth.kapsayici; }
    QString yol(const QString &alt) const { return kApi + alt; }
    // A capture held before the window opens, as the route watch leaves it.
    void resimTut(QByteArray bayt, QString etiket = QStringLiteral("Depo Listesi"),
                  QDateTime zaman = QDateTime(QDate(2026, 3, 4), QTime(9, 7))) {
        k().al<DestekOncekiEkran>().ayarla({.png = QtFuture::makeReadyFuture(std::move(bayt)),
                                            .etiket = std::move(etiket),
                                            .zaman = std::move(zaman)});
    }
    QList<DestekSecilenDosya> resimler(int adet) {
        QList<DestekSecilenDosya> liste;
        for (int i = 0; i < adet; ++i) {
            const QString y = dosyalar.filePath(QStringLiteral("ek%1.png").arg(i));
            QFile f(y);
            f.open(QIODevice::WriteOnly);
            f.write(png(i));
            f.close();
            liste.append({y});
        }
        return liste;
    }
};

// Waits until the held capture reached the window.
bool resimGeldi(DestekYeniTalepPenceresi &p) {
    return QTest::qWaitFor([&] { return !p.ekranBaytlari().isEmpty(); }, 3000);
}

void doldur(DestekYeniTalepPenceresi &p, const QString &konu = QStringLiteral("Yazıcı çalışmıyor"),
            const QString &metin = QStringLiteral("Fiş yazdırılınca hiçbir şey çıkmıyor.")) {
    p.konu()->setText(konu);
    p.metin()->setPlainText(metin);
}

} // namespace

// The window opened over a screen, its answer kept on the heap.
QCoro::Task<> yeniTalepAc(QWidget *ekran, Kapsayici *k,
                          std::shared_ptr<std::optional<std::optional<qint64>>> sonuc) {
    DestekSozluk bos;
    *sonuc = co_await destekYeniTalepAc(ekran, *k, std::move(bos));
}

class TstDestekYeniTalep : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dogrula_data() {
        QTest::addColumn<QString>("konu");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("dosya");
        QTest::addColumn<bool>("resim");
        QTest::addColumn<bool>("konuHatasi");
        QTest::addColumn<bool>("metinHatasi");
        QTest::addColumn<bool>("fazla");
        const QString on = QStringLiteral("0123456789");
        QTest::newRow("iki harf") << "ab" << on << 0 << false << true << false << false;
        QTest::newRow("üç harf") << "abc" << on << 0 << false << false << false << false;
        QTest::newRow("boşluklarla iki harf") << "  ab  " << on << 0 << false << true << false << false;
        // Three emoji are six UTF-16 units but three code points.
        QTest::newRow("üç emoji") << "😀😀😀" << on << 0 << false << false << false << false;
        QTest::newRow("dokuz kod noktası") << "abc"
                                           << "012345678" << 0 << false << false << true << false;
        QTest::newRow("on emoji") << "abc"
                                  << "😀😀😀😀😀😀😀😀😀😀" << 0 << false << false << false << false;
        QTest::newRow("beş dosya") << "abc" << on << 5 << false << false << false << false;
        QTest::newRow("dört dosya ve resim") << "abc" << on << 4 << true << false << false << false;
        QTest::newRow("beş dosya ve resim") << "abc" << on << 5 << true << false << false << true;
        QTest::newRow("hepsi eksik") << ""
                                     << "" << 0 << false << true << true << false;
    }
    void dogrula() {
        QFETCH(QString, konu);
        QFETCH(QString, metin);
        QFETCH(int, dosya);
        QFETCH(bool, resim);
        QFETCH(bool, konuHatasi);
        QFETCH(bool, metinHatasi);
        QFETCH(bool, fazla);
        Ortam o;
        o.resimTut(png(9));
        DestekYeniTalepPenceresi p(o.k(), DestekSozluk::yerlesik());
        QVERIFY(resimGeldi(p));
        p._dosyalariEkle(o.resimler(dosya));
        QCOMPARE(p.ekler().size(), dosya);
        p.ekranKutusu()->setChecked(resim);
        doldur(p, konu, metin);
        QCOMPARE(p._dogrula(), !konuHatasi && !metinHatasi && !fazla);
        QCOMPARE(p.konuHatasi().value_or(QString()),
                 konuHatasi ? QStringLiteral("Lütfen talebinize kısa bir konu başlığı yazın.") : QString());
        QCOMPARE(p.metinHatasi().value_or(QString()),
                 metinHatasi
                     ? QStringLiteral(
                           "Sorununuzu birkaç cümleyle anlatın; böylece daha hızlı yardımcı olabiliriz.")
                     : QString());
        QCOMPARE(
            p.duyuru(),
            fazla ? QStringLiteral("En fazla 5 dosya eklenebilir (ekran görüntüsü dahil). Birini kaldırın.")
                  : QString());
        QCOMPARE(p._gidecekEkler().size(), dosya + (resim ? 1 : 0));
    }

    // The ticked picture takes a place: with four files no fifth is accepted; unticked it is
    // neither counted nor sent. A capture that yields nothing leaves the tip line and no picture.
    void resimYeri() {
        Ortam o;
        o.resimTut(png(9));
        DestekYeniTalepPenceresi p(o.k(), DestekSozluk::yerlesik());
        QVERIFY(resimGeldi(p));
        p._dosyalariEkle(o.resimler(4));
        p.ekranKutusu()->setChecked(true);
        QList<DestekSecilenDosya> besinci{{o.dosyalar.filePath(QStringLiteral("son.png"))}};
        QFile f(besinci.first().yol);
        f.open(QIODevice::WriteOnly);
        f.write(png(7));
        f.close();
        p._dosyalariEkle(besinci);
        QCOMPARE(p.ekler().size(), 4);
        QCOMPARE(p.retler().size(), 1);
        p.ekranKutusu()->setChecked(false);
        p._dosyalariEkle(besinci);
        QCOMPARE(p.ekler().size(), 5);
        const QList<DestekEkAdayi> gidecek = p._gidecekEkler();
        QCOMPARE(gidecek.size(), 5);
        QVERIFY(std::none_of(gidecek.begin(), gidecek.end(),
                             [](const DestekEkAdayi &e) { return e.ekranGoruntusu; }));

        Ortam bos;
        bos.resimTut(QByteArray());
        DestekYeniTalepPenceresi q(bos.k(), DestekSozluk::yerlesik());
        QTest::qWait(50);
        QVERIFY(q.ekranBaytlari().isEmpty());
        q.ekranKutusu()->setChecked(true);
        QVERIFY(q._gidecekEkler().isEmpty());
    }

    // The chosen files stand as chips, one each with its name and size whole in the tooltip; a
    // chip's "Kaldır" takes that file off (and only it), and a file over the limit is listed
    // under "Eklenmedi:" with why.
    void ekCipleri() {
        Ortam o;
        DestekYeniTalepPenceresi p(o.k(), DestekSozluk::yerlesik());
        p._dosyalariEkle(o.resimler(5));
        QList<QFrame *> cipler = p.findChildren<QFrame *>(QStringLiteral("destekCip"));
        QCOMPARE(cipler.size(), 5);
        const QLabel *ad = cipler.at(1)->findChild<QLabel *>();
        QVERIFY(ad);
        QVERIFY(ad->toolTip().startsWith(QStringLiteral("ek1.png · ")));
        QList<DestekSecilenDosya> fazla{{o.dosyalar.filePath(QStringLiteral("fazla.png"))}};
        QFile f(fazla.first().yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(png(8));
        f.close();
        p._dosyalariEkle(fazla);
        QLabel *ret = nullptr;
        for (QLabel *l : p.findChildren<QLabel *>())
            if (l->text().startsWith(QStringLiteral("Eklenmedi:")))
                ret = l;
        QVERIFY(ret);
        QCOMPARE(ret->text(), QStringLiteral("Eklenmedi:\nfazla.png — ") + p.retler().first().neden);

        cipler = p.findChildren<QFrame *>(QStringLiteral("destekCip"));
        DpxDugme *kaldir = cipler.at(1)->findChild<DpxDugme *>();
        QVERIFY(kaldir && kaldir->isEnabled());
        kaldir->click();
        QCOMPARE(p.ekler().size(), 4);
        QVERIFY(std::none_of(p.ekler().begin(), p.ekler().end(),
                             [](const DestekEkAdayi &e) { return e.ad == u"ek1.png"; }));
        QTRY_COMPARE(p.findChildren<QFrame *>(QStringLiteral("destekCip")).size(), 4);
    }

    void ekranAdi_data() {
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QString>("ad");
        QTest::newRow("Türkçe") << "Tüm Siparişler"
                                << "ekran-goruntusu-tüm-siparişler-20260304-0907.png";
        QTest::newRow("noktalama kırpılır") << " (Depo / Liste) "
                                            << "ekran-goruntusu-depo-liste-20260304-0907.png";
        QTest::newRow("yalnız noktalama") << "—!?"
                                          << "ekran-goruntusu-20260304-0907.png";
        QTest::newRow("boş") << ""
                             << "ekran-goruntusu-20260304-0907.png";
    }
    void ekranAdi() {
        QFETCH(QString, etiket);
        QFETCH(QString, ad);
        Ortam o;
        o.resimTut(png(1), etiket);
        DestekYeniTalepPenceresi p(o.k(), DestekSozluk::yerlesik());
        QCOMPARE(p._ekranAdi(), ad);
    }

    // Subject, text, category, priority, then the files in their order with the picture last.
    void gonderim() {
        Ortam o;
        o.sunucu.yanitla("POST", o.yol(QStringLiteral("/destek")), 200, zarf({{"id", 42}}));
        o.resimTut(png(9));
        DestekYeniTalepPenceresi p(o.k(), DestekSozluk::yerlesik());
        QVERIFY(resimGeldi(p));
        p._dosyalariEkle(o.resimler(2));
        p.ekranKutusu()->setChecked(true);
        doldur(p);
        p.kategoriSec(QStringLiteral("fatura"));
        QSignalSpy bitti(&p, &DestekYeniTalepPenceresi::tamamlandi);
        QSignalSpy tazeleme(&destekTazelemeProvider(o.k()), &DestekTazeleme::degisti);
        bekle(p._gonder());
        QCOMPARE(bitti.size(), 1);
        QCOMPARE(bitti.first().first().value<std::optional<qint64>>(), std::optional<qint64>(42));
        QCOMPARE(tazeleme.size(), 1);
        const QList<AlinanIstek> istekler = o.sunucu.istekler("POST", o.yol(QStringLiteral("/destek")));
        QCOMPARE(istekler.size(), 1);
        const QByteArray &g = istekler.first().govde;
        QVERIFY(!istekler.first().baslik("X-Istek-Kimligi").isEmpty());
        QList<qsizetype> yerler;
        for (const char *parca : {"name=\"konu\"", "name=\"mesaj\"", "name=\"kategori\"", "name=\"oncelik\"",
                                  "filename=\"ek0.png\"", "filename=\"ek1.png\"",
                                  "filename=\"ekran-goruntusu-depo-listesi-20260304-0907.png\""})
            yerler.append(g.indexOf(parca));
        QVERIFY2(!yerler.contains(-1), g.left(2000).constData());
        QVERIFY(std::is_sorted(yerler.begin(), yerler.end()));
        QVERIFY(g.contains("\r\n\r\nfatura\r\n"));
        QVERIFY(g.contains("\r\n\r\nnormal\r\n"));
        QVERIFY(g.contains("\r\n\r\nYazıcı çalışmıyor\r\n"));
    }

    // A lost answer: the notice and the resend label, the lists read again, nothing sent without
    // the user's yes, the same id on the resend; an ordinary error after it keeps the warning look.
    void belirsizGonderim() {
        Ortam o;
        const QString yol = o.yol(QStringLiteral("/destek"));
        o.sunucu.yanitla("POST", yol,
                         QList<Yanit>{Yanit::dusur(),
                                      Yanit::zarf(422, false, QStringLiteral("Konu çok genel.")),
                                      Yanit::ham(200, zarf({{"id", 7}}))});
        DestekYeniTalepPenceresi p(o.k(), DestekSozluk::yerlesik());
        int soruldu = 0;
        bool cevap = false;
        p.soruAyarla([&]() -> QCoro::Task<bool> {
            ++soruldu;
            co_return cevap;
        });
        doldur(p);
        QSignalSpy tazeleme(&destekTazelemeProvider(o.k()), &DestekTazeleme::degisti);
        QSignalSpy bitti(&p, &DestekYeniTalepPenceresi::tamamlandi);
        bekle(p._gonder());
        QVERIFY(p.belirsiz());
        QCOMPARE(p.duyuru(),
                 QStringLiteral("Sunucudan net yanıt alınamadı; talebiniz oluşturulmuş olabilir. Tekrar "
                                "göndermeden önce Destek Merkezi listesini kontrol edin (liste yenilendi)."));
        QCOMPARE(p.gonderEtiketi(), QStringLiteral("Yeniden gönder"));
        QCOMPARE(tazeleme.size(), 1);
        QCOMPARE(p.konu()->text(), QStringLiteral("Yazıcı çalışmıyor"));
        const QByteArray ilk = o.sunucu.istekler("POST", yol).last().baslik("X-Istek-Kimligi");

        bekle(p._gonder());
        QCOMPARE(soruldu, 1);
        QCOMPARE(o.sunucu.istekSayisi("POST", yol), 1);

        cevap = true;
        bekle(p._gonder());
        QCOMPARE(o.sunucu.istekSayisi("POST", yol), 2);
        QCOMPARE(o.sunucu.istekler("POST", yol).last().baslik("X-Istek-Kimligi"), ilk);
        QCOMPARE(p.duyuru(), QStringLiteral("Konu çok genel."));
        QVERIFY(p.belirsiz());
        QCOMPARE(p.gonderEtiketi(), QStringLiteral("Yeniden gönder"));
        QCOMPARE(bitti.size(), 0);

        bekle(p._gonder());
        QCOMPARE(soruldu, 3);
        QCOMPARE(bitti.size(), 1);
        QCOMPARE(bitti.first().first().value<std::optional<qint64>>(), std::optional<qint64>(7));
    }

    // After a lost answer a changed text first reads the list back and sends nothing. Found there,
    // the window closes on that ticket and no later press opens another; not there, the window
    // says so, and only the next press sends the change, under a new id.
    void degisenGirdi_data() {
        QTest::addColumn<bool>("listede");
        QTest::newRow("listede yok") << false;
        QTest::newRow("listede var") << true;
    }
    void degisenGirdi() {
        QFETCH(bool, listede);
        Ortam o;
        const QString yol = o.yol(QStringLiteral("/destek"));
        o.sunucu.yanitla("POST", yol, QList<Yanit>{Yanit::dusur(), Yanit::ham(200, zarf({{"id", 9}}))});
        DestekYeniTalepPenceresi p(o.k(), DestekSozluk::yerlesik());
        p.soruAyarla([]() -> QCoro::Task<bool> { co_return true; });
        doldur(p);
        bekle(p._gonder());
        QVERIFY(p.belirsiz());
        const QByteArray ilk = o.sunucu.istekler("POST", yol).last().baslik("X-Istek-Kimligi");
        if (listede) {
            const std::string simdi =
                QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
            o.sunucu.yanitla(
                "GET", yol, 200,
                zarf({{"items", nlohmann::ordered_json::array(
                                    {{{"id", 5}, {"konu", "Yazıcı çalışmıyor"}, {"created_at", simdi}}})},
                      {"sayilar", nlohmann::ordered_json::object()}}));
        }
        const int okumaOnce = o.sunucu.istekSayisi("GET", yol);
        p.metin()->setPlainText(QStringLiteral("Fiş yazdırılınca kâğıt boş çıkıyor, yazı yok."));
        QSignalSpy bitti(&p, &DestekYeniTalepPenceresi::tamamlandi);
        bekle(p._gonder());
        QVERIFY(o.sunucu.istekSayisi("GET", yol) > okumaOnce);
        if (listede) {
            QCOMPARE(o.sunucu.istekSayisi("POST", yol), 1);
            QVERIFY(!p.belirsiz());
            QCOMPARE(bitti.size(), 1);
            QCOMPARE(bitti.first().first().value<std::optional<qint64>>(), std::optional<qint64>(5));
            QVERIFY(p.kapanisNotu().contains(QStringLiteral("gönderilmedi")));
            bekle(p._gonder());
            QCOMPARE(o.sunucu.istekSayisi("POST", yol), 1);
        } else {
            QCOMPARE(o.sunucu.istekSayisi("POST", yol), 1);
            QVERIFY(p.belirsiz());
            QVERIFY(p.duyuru().contains(QStringLiteral("bulunamadı")));
            QCOMPARE(bitti.size(), 0);
            bekle(p._gonder());
            QCOMPARE(o.sunucu.istekSayisi("POST", yol), 2);
            QVERIFY(o.sunucu.istekler("POST", yol).last().baslik("X-Istek-Kimligi") != ilk);
            QCOMPARE(bitti.size(), 1);
        }
    }

    // Against the stand-in: the create's answer is dropped after the server stored it; the
    // confirmed resend goes under the same id and the list holds the ticket once.
    void standInTekKez() {
        DemoOturumu d;
        QVERIFY(d.kur(8)); // depocu@, a warehouse clerk
        demo::DemoAnahtari a;
        a.deger = 1;
        a.yolOneki = QStringLiteral("/destek");
        a.kalan = 1;
        d.sunucu.anahtarlar().yazVeDusur = a;
        DestekYeniTalepPenceresi p(*d.oturum, DestekSozluk::yerlesik());
        p.soruAyarla([]() -> QCoro::Task<bool> { co_return true; });
        const QString konu = QStringLiteral("Etiket yazıcısı boş çıkıyor");
        p.konu()->setText(konu);
        p.metin()->setPlainText(QStringLiteral("Kargo etiketi basılınca kâğıt boş geliyor."));
        QSignalSpy bitti(&p, &DestekYeniTalepPenceresi::tamamlandi);
        bekle(p._gonder());
        QVERIFY(p.belirsiz());
        QCOMPARE(bitti.size(), 0);
        bekle(p._gonder());
        QCOMPARE(bitti.size(), 1);
        const std::optional<qint64> id = bitti.first().first().value<std::optional<qint64>>();
        QVERIFY(id && *id > 0);
        DestekRepository repo(*d.auth->client);
        int adet = 0;
        for (const DestekTalep &t : bekle(repo.fetchList({.q = konu})).items)
            adet += t.konu == konu ? 1 : 0;
        QCOMPARE(adet, 1);
    }

    // A create left open comes back at the next opening with its texts, and the list read back at
    // once finds the ticket it made: the window ends on it with the notice, nothing is sent again
    // and the stand-in still holds one ticket.
    void bekleyenTalep() {
        DemoOturumu d;
        QVERIFY(d.kur(8));
        demo::DemoAnahtari a;
        a.deger = 1;
        a.yolOneki = QStringLiteral("/destek");
        a.kalan = 1;
        d.sunucu.anahtarlar().yazVeDusur = a;
        const QString konu = QStringLiteral("Kasa çekmecesi açılmıyor");
        {
            DestekYeniTalepPenceresi p(*d.oturum, DestekSozluk::yerlesik());
            p.konu()->setText(konu);
            p.metin()->setPlainText(QStringLiteral("Satıştan sonra çekmece kilitli kalıyor."));
            p.kategoriSec(QStringLiteral("fatura"));
            bekle(p._gonder());
            QVERIFY(p.belirsiz());
        }
        const qsizetype yazmalar = d.istekler.filter(QStringLiteral("POST")).size();
        DestekYeniTalepPenceresi yeniden(*d.oturum, DestekSozluk::yerlesik());
        QSignalSpy bitti(&yeniden, &DestekYeniTalepPenceresi::tamamlandi);
        QVERIFY(yeniden.belirsiz());
        QCOMPARE(yeniden.konu()->text(), konu);
        QCOMPARE(yeniden.kategori(), QStringLiteral("fatura"));
        QVERIFY(yeniden.duyuru().startsWith(YazmaAkisiTemeli::kOncekiOturumdan));
        QTRY_COMPARE(bitti.size(), 1);
        QCOMPARE(yeniden.kapanisNotu(), YazmaAkisiTemeli::kOkunandaKaydedildi);
        QCOMPARE(d.istekler.filter(QStringLiteral("POST")).size(), yazmalar);
        DestekRepository repo(*d.auth->client);
        int adet = 0;
        for (const DestekTalep &t : bekle(repo.fetchList({.q = konu})).items)
            adet += t.konu == konu ? 1 : 0;
        QCOMPARE(adet, 1);
    }

    // Opened over a screen: a clean window closes at once with none; with a subject typed the
    // close asks, "Yazmaya devam et" keeps it open with the input.
    void kapatmaSorusu() {
        Ortam o;
        QWidget ekran;
        ekran.resize(1100, 700);
        ekran.show();
        // The window is still open when the test ends and answers as the screen goes: the answer
        // lands on the heap, never on this function's finished frame.
        auto sonucYeri = std::make_shared<std::optional<std::optional<qint64>>>();
        std::optional<std::optional<qint64>> &sonuc = *sonucYeri;
        const auto ac = [&] {
            QCoro::Task<> t = yeniTalepAc(&ekran, &o.k(), sonucYeri);
        };
        ac();
        auto pencere = [&] {
            return ekran.findChild<DpxFormPenceresi *>();
        };
        QVERIFY(QTest::qWaitFor([&] { return pencere() != nullptr; }, 2000));
        pencere()->kapatIste();
        QVERIFY(QTest::qWaitFor([&] { return sonuc.has_value(); }, 2000));
        QCOMPARE(*sonuc, std::nullopt);

        sonuc.reset();
        ac();
        QVERIFY(QTest::qWaitFor([&] { return pencere() != nullptr; }, 2000));
        auto *govde = pencere()->findChild<DestekYeniTalepPenceresi *>();
        QVERIFY(govde);
        QCOMPARE(govde->kategori(), QStringLiteral("teknik"));
        govde->konu()->setText(QStringLiteral("Taslak"));
        pencere()->kapatIste();
        auto soru = [&]() -> QWidget * {
            for (QWidget *w : ekran.findChildren<QWidget *>(QStringLiteral("dpxOnayKutusu")))
                if (w->isVisible())
                    return w;
            return nullptr;
        };
        QVERIFY(QTest::qWaitFor([&] { return soru() != nullptr; }, 2000));
        QTest::keyClick(soru(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return soru() == nullptr; }, 2000));
        QVERIFY(!sonuc.has_value());
        QCOMPARE(govde->konu()->text(), QStringLiteral("Taslak"));
    }

    // A send that ends open in the window over a 1100 × 700 screen: the notice and "Durumu
    // sorgula" at the window's foot come into view, where the user looks after the button.
    void belirsizUyariGorunur() {
        Ortam o;
        o.sunucu.yanitla("POST", o.yol(QStringLiteral("/destek")), QList<Yanit>{Yanit::dusur()});
        QWidget ekran;
        ekran.resize(1100, 700);
        ekran.show();
        auto sonucYeri = std::make_shared<std::optional<std::optional<qint64>>>();
        QCoro::Task<> t = yeniTalepAc(&ekran, &o.k(), sonucYeri);
        DpxFormPenceresi *pencere = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (pencere = ekran.findChild<DpxFormPenceresi *>()) != nullptr; },
                                2000));
        auto *govde = pencere->findChild<DestekYeniTalepPenceresi *>();
        QVERIFY(govde);
        govde->_dosyalariEkle(o.resimler(4));
        doldur(*govde);
        auto *sorgula = govde->findChild<QWidget *>(QStringLiteral("destek-yeni-sorgula"));
        QVERIFY(sorgula);
        QScrollArea *kaydirma = nullptr;
        for (QWidget *u = govde->parentWidget(); u && !kaydirma; u = u->parentWidget())
            kaydirma = qobject_cast<QScrollArea *>(u);
        QVERIFY(kaydirma);
        const auto gorunuyor = [&](QWidget *w) {
            const QRect r(w->mapTo(kaydirma->viewport(), QPoint(0, 0)), w->size());
            return w->isVisible() && kaydirma->viewport()->rect().contains(r);
        };
        kaydirma->verticalScrollBar()->setValue(0);
        bekle(govde->_gonder());
        QVERIFY(govde->belirsiz());
        QVERIFY(kaydirma->verticalScrollBar()->maximum() > 0);
        QTRY_VERIFY(gorunuyor(sorgula));
        QWidget *uyari = nullptr;
        for (QWidget *w : govde->findChildren<QWidget *>(QStringLiteral("destekSerit")))
            if (w->isVisible())
                uyari = w;
        QVERIFY(uyari);
        QVERIFY(gorunuyor(uyari));
        pencere->kapatIste();
    }
};

} // namespace tst_destek_yeni_talep

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_destek_yeni_talep::TstDestekYeniTalep)
#include "tst_destek_yeni_talep.moc"
