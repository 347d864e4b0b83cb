// Product export and import: the export query and its refusals, the download-and-save step, the
// import's start rules and body, its polling, the size refusal and the busy guard on the scripted
// server; and a round trip through the stand-in (export, upload, one job per operation id, start
// refused twice).
#include "app/ekranlar/depo/aktarim/aktarim_kayitlari.h"
#include "app/ekranlar/ortak/az_indir_kaydet.h"
#include "app/ekranlar/depo/aktarim/depo_aktarim_ekrani.h"
#include "app/ekranlar/depo/aktarim/disa_aktarim.h"
#include "app/ekranlar/depo/aktarim/ice_aktarim.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/kit/dpx_durum_alani.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_depo_aktarim {

namespace {

// Prefix shared by the client's base URL and yol(), so a scripted path such as
// /api/mobile/urun-aktarim/isler matches the full path of the request, while calls through
// AzIstemci name only the part after it.
const QString kApi = QStringLiteral("/api/mobile");

// What the controllers reported through their callbacks, kept as plain text so a test can compare
// whole lists, including that nothing was reported.
struct Kayit {
    QStringList hatalar;
    QStringList bildirimler;
    // Holds two kinds of text: the file name proposed when the export asks for a place, and the
    // route the import wants to open.
    QStringList gidilen;
    // Answers to the start question, used in order; once the list runs out the answer is yes.
    QList<bool> onaylar{true};
    // Counts save-place questions and start questions alike. onayla() uses it as the index into
    // onaylar, so mixing both kinds in one test would shift the answers.
    int soruldu = 0;
};

// Members are built in this order because each needs the one before: auth takes the server's URL
// and istemci takes the client inside auth. The callbacks capture this, so a test declares its
// Ortam before the controllers that use it, and it must not be moved.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    AzIstemci istemci{*auth.client};
    Kayit k;

    QString yol(const QString &alt) const { return kApi + alt; }

    // hedef is the fixed reply to the save-place question; leaving it out stands for a user who
    // cancels.
    DisaAktarimDenetleyici::Sorular disaSorular(std::optional<QString> hedef = std::nullopt) {
        DisaAktarimDenetleyici::Sorular s;
        s.hata = [this](const QString &b, const QString &m) {
            // A report without a message is stored as its title alone, which is why the
            // missing-column refusal is compared without a " / " in it.
            k.hatalar << (m.isEmpty() ? b : b + " / " + m);
        };
        s.bildirim = [this](const QString &m, const QString &alt) {
            k.bildirimler << m + " / " + alt;
        };
        s.kayitYeri = [this, hedef](QWidget *, const QString &ad) {
            ++k.soruldu;
            k.gidilen << ad;
            return hedef;
        };
        return s;
    }

    IceAktarimDenetleyici::Sorular iceSorular() {
        IceAktarimDenetleyici::Sorular s;
        s.hata = [this](const QString &b, const QString &m) {
            k.hatalar << b + " / " + m;
        };
        s.bildirim = [this](const QString &m) {
            k.bildirimler << m;
        };
        // The lambda only passes this on and is not a coroutine itself: a coroutine lambda keeps
        // its captures in the lambda object, not in the coroutine frame, while a parameter of
        // onayla() is copied into the frame.
        s.onay = [this](QString, QString, QString) -> QCoro::Task<bool> {
            return onayla(this);
        };
        s.git = [this](const QString &r) {
            k.gidilen << r;
        };
        return s;
    }

    static QCoro::Task<bool> onayla(Ortam *o) {
        ++o->k.soruldu;
        // The counter was just raised, so the first question reads index 0. With {false, true} the
        // replies are no, yes, and then yes from the default.
        co_return o->k.onaylar.value(o->k.soruldu - 1, true);
    }

    // Scripts the reply that fills the export's choices; varsayilan lists the columns ticked at
    // first. The group "bos" has no column in the catalogue, and the warehouse id is sent as text,
    // so that both cases are read.
    void secimYanitla(const Json &varsayilan) {
        sunucu.zarfYanitla("GET", yol("/urun-aktarim/secim"), 200, true, {},
                           Json{{"varsayilan", varsayilan},
                                {"gruplar", {{"kimlik", "Kimlik"}, {"bos", "Boş"}}},
                                {"katalog",
                                 {{{"anahtar", "id"}, {"ad", "Kart Id"}, {"grup", "kimlik"}},
                                  {{"anahtar", "kod"}, {"ad", "Stok Kodu"}, {"grup", "kimlik"}}}},
                                {"depolar", {{{"id", "3"}, {"ad", "Merkez"}}}},
                                {"siralar", {{"ad_asc", "Ada göre"}}}});
    }

    // Body of the reply for job 9. The defaults give a job in "fark" mode with four rows and no
    // new cards, so a test names only what it varies.
    static Json is(const char *durum, const char *kip = "fark", int yeni = 0, int urun = 4) {
        return Json{
            {"is",
             {{"id", 9},
              {"dosya_adi", "u.csv"},
              {"durum", durum},
              {"urun_sayisi", urun},
              {"ozet",
               {{"kip", kip}, {"sayac", {{"guncelle", 1}, {"yeni", yeni}}}, {"uyarilar", Json::array()}}}}},
            {"ilerleme", {{"yuzde", 40}, {"mesaj", "x"}}},
            {"satirlar", Json::array()}};
    }
};

// A yes with nothing captured, for the callbacks that are not tied to an Ortam.
QCoro::Task<bool> evet() {
    co_return true;
}

// Joins the pairs in their stored order and without percent-encoding, so a comparison checks the
// order of the keys as well as their values.
QString sorguMetni(const AzSorgu &s) {
    QStringList p;
    for (const auto &[k, v] : s)
        p << k + u'=' + v;
    return p.join(u'&');
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Tests share no members: each that needs a server builds its own, so
// request counts start at zero.
class TstDepoAktarim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void durumEtiketleri() {
        QCOMPARE(aktarimDurumEtiketi(QStringLiteral("kuyrukta")), QStringLiteral("Sırada"));
        // An unknown state is shown as it came instead of being dropped or replaced.
        QCOMPARE(aktarimDurumEtiketi(QStringLiteral("tuhaf")), QStringLiteral("tuhaf"));
        const AktarimIsListesi l = AktarimIsListesi::fromJson(
            Json{{"isler", {{{"id", "7"}}, {{"id", "x"}}}}, {"aktif", Json::object()}, {"yazabilir", true}});
        QCOMPARE(l.isler.size(), 2);
        // Ids may arrive as text: "7" is read as 7, and "x" becomes 0 while its entry stays in the
        // list.
        QCOMPARE(l.isler[0].id, 7);
        QCOMPARE(l.isler[1].id, 0);
        // An empty object for the active job counts as no active job.
        QVERIFY(!l.aktif);
        QVERIFY(l.yazabilir);
    }

    // The query's keys and what is left out: order of choice, "Tüm depolar", a blank search.
    void disaSorgu() {
        Ortam o;
        // The default names id twice; the selection must keep the first place and drop the repeat,
        // giving id, kod.
        o.secimYanitla(Json{"id", "kod", "id"});
        DisaAktarimDenetleyici d(o.istemci, o.disaSorular());
        bekle(d.yukle());
        QCOMPARE(d.secili(), (QStringList{"id", "kod"}));
        QCOMPARE(d.secim()->gruplar.size(), 2);
        QCOMPARE(d.secim()->depolar.first().id, 3);
        // Clearing a column and ticking it again moves it to the end, so id, kod becomes kod, id,
        // and the query's k follows that order.
        d.sutunSec(QStringLiteral("id"), false);
        d.sutunSec(QStringLiteral("id"), true);
        d.depoAyarla(3);
        d.durumAyarla(QStringLiteral("aktif"));
        d.araAyarla(QStringLiteral("  çay "));
        d.adetAyarla(QStringLiteral(" 50"));
        // Format and sort order were never set here, so xlsx and id_asc are the controller's own
        // starting values; the scripted sort list offers only ad_asc. The search text and the
        // count lose their outer blanks.
        QCOMPARE(sorguMetni(d.sorgu()),
                 QStringLiteral("k=kod,id&bicim=xlsx&durum=aktif&depo=3&sirala=id_asc&q=çay&adet=50"));
        // Warehouse 0 means no filter: the key is left out instead of being sent as depo=0.
        d.depoAyarla(0);
        d.araAyarla(QStringLiteral("   "));
        d.adetAyarla(QString());
        d.bicimAyarla(QStringLiteral("csv"));
        QCOMPARE(sorguMetni(d.sorgu()), QStringLiteral("k=kod,id&bicim=csv&durum=aktif&sirala=id_asc"));
    }

    // Without a column nothing is asked of the server, for the preview as for the download.
    void sutunsuzReddedilir() {
        Ortam o;
        // An empty default list leaves the selection empty after loading, which is the state both
        // calls below must refuse.
        o.secimYanitla(Json::array());
        DisaAktarimDenetleyici d(o.istemci, o.disaSorular());
        bekle(d.yukle());
        QVERIFY(d.secili().isEmpty());
        bekle(d.onizle());
        bekle(d.indir());
        QCOMPARE(o.k.hatalar, (QStringList{"En az bir sütun seçin.", "En az bir sütun seçin."}));
        QCOMPARE(o.sunucu.istekSayisi("GET", o.yol("/urun-aktarim/onizle")), 0);
        QCOMPARE(o.sunucu.istekSayisi("GET", o.yol("/urun-aktarim/indir")), 0);
    }

    // The download comes first, then the place is asked; a cancel writes nothing, a path is
    // replaced and named in the toast; a failure shows its dialog.
    void indirVeKaydet() {
        Ortam o;
        o.secimYanitla(Json{"id"});
        QTemporaryDir klasor;
        const QString hedef = klasor.filePath(QStringLiteral("depo_urunleri.csv"));
        QFile eski(hedef);
        QVERIFY(eski.open(QIODevice::WriteOnly));
        // The old content is longer than the seven bytes that replace it, so a file that was
        // overwritten without being cut would show a leftover tail.
        eski.write("eski içerik uzun uzun");
        eski.close();
        o.sunucu.yanitla("GET", o.yol("/urun-aktarim/indir"),
                         Yanit::ham(200, QByteArrayLiteral("id\r\n1\r\n"), {{"Content-Type", "text/csv"}}));
        DisaAktarimDenetleyici d(o.istemci, o.disaSorular(hedef));
        bekle(d.yukle());
        d.bicimAyarla(QStringLiteral("csv"));
        bekle(d.indir());
        // The proposed name takes its ending from the chosen format.
        QCOMPARE(o.k.gidilen, QStringList{"depo_urunleri.csv"});
        QCOMPARE(o.k.bildirimler, QStringList{"Dosya kaydedildi / " + hedef});
        QFile dosya(hedef);
        QVERIFY(dosya.open(QIODevice::ReadOnly));
        QCOMPARE(dosya.readAll(), QByteArrayLiteral("id\r\n1\r\n"));
        // The busy mark has to be gone after a finished download, since the same controller
        // downloads again further down.
        QVERIFY(!d.mesgul());

        // A second controller on the same record, so the counts add up: a second question is
        // logged, but the toast count stays at one.
        DisaAktarimDenetleyici iptal(o.istemci, o.disaSorular(std::nullopt));
        bekle(iptal.yukle());
        bekle(iptal.indir());
        QCOMPARE(o.k.bildirimler.size(), 1);
        QCOMPARE(o.k.gidilen.size(), 2);

        // The new script takes the place of the CSV reply for this path. The refusal arrives
        // before the place is asked, so the number of questions stays at two.
        o.sunucu.zarfYanitla("GET", o.yol("/urun-aktarim/indir"), 422, false,
                             QStringLiteral("Biçim desteklenmiyor."));
        bekle(d.indir());
        QCOMPARE(o.k.hatalar, QStringList{"Dosya indirilemedi / Biçim desteklenmiyor."});
        QCOMPARE(o.k.gidilen.size(), 2);
    }

    // kip, yeni and urun shape the job; mutlak and yeniOnay are the two boxes; acik is whether the
    // start must then be open.
    void uygulaKosullari_data() {
        QTest::addColumn<QString>("kip");
        QTest::addColumn<int>("yeni");
        QTest::addColumn<int>("urun");
        QTest::addColumn<bool>("mutlak");
        QTest::addColumn<bool>("yeniOnay");
        QTest::addColumn<bool>("acik");
        QTest::newRow("fark, onaysız") << "fark" << 0 << 4 << false << false << true;
        QTest::newRow("mutlak, onaysız") << "mutlak" << 3 << 4 << false << false << false;
        // With three new cards in "mutlak" mode the first box alone is not enough; the second one
        // covers the new cards.
        QTest::newRow("mutlak, bir kutu") << "mutlak" << 3 << 4 << true << false << false;
        QTest::newRow("mutlak, iki kutu") << "mutlak" << 3 << 4 << true << true << true;
        // A job without rows stays closed even though "fark" mode asks for no box here.
        QTest::newRow("satır yok") << "fark" << 0 << 0 << false << false << false;
    }
    void uygulaKosullari() {
        QFETCH(QString, kip);
        QFETCH(int, yeni);
        QFETCH(int, urun);
        QFETCH(bool, mutlak);
        QFETCH(bool, yeniOnay);
        QFETCH(bool, acik);
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("/urun-aktarim/isler"), 200, true, {},
                             Json{{"isler", Json::array()}});
        // qPrintable points into a temporary that lives until the end of this statement, so the
        // job body has to be built inside the same call.
        o.sunucu.zarfYanitla("GET", o.yol("/urun-aktarim/is/9"), 200, true, {},
                             Ortam::is("taslak", qPrintable(kip), yeni, urun));
        IceAktarimDenetleyici d(o.auth.kapsayici, 9, o.iceSorular());
        bekle(d.yukle());
        d.mutlakOnayAyarla(mutlak);
        d.yeniOnayAyarla(yeniOnay);
        QCOMPARE(d.uygulanabilir(), acik);
    }

    // The start asks first, then sends the job, the warehouse (0 without a choice) and the boxes
    // ticked; a "no" sends nothing.
    void baslatmaGovdesi() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("/urun-aktarim/isler"), 200, true, {},
                             Json{{"isler", Json::array()}});
        // Three new cards in "mutlak" mode, so both boxes must be ticked before the start is open
        // at all.
        o.sunucu.zarfYanitla("GET", o.yol("/urun-aktarim/is/9"), 200, true, {},
                             Ortam::is("taslak", "mutlak", 3));
        o.sunucu.zarfYanitla("POST", o.yol("/urun-aktarim/baslat"), 200, true,
                             QStringLiteral("Sıraya alındı"));
        // The first start is declined and the second accepted, so one controller shows both
        // outcomes.
        o.k.onaylar = {false, true};
        IceAktarimDenetleyici d(o.auth.kapsayici, 9, o.iceSorular());
        bekle(d.yukle());
        d.mutlakOnayAyarla(true);
        d.yeniOnayAyarla(true);
        bekle(d.baslat());
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol("/urun-aktarim/baslat")), 0);
        bekle(d.baslat());
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol("/urun-aktarim/baslat")), 1);
        // The last request is the job again, not the start itself: a successful start reloads the
        // job to pick up its new state.
        QCOMPARE(o.sunucu.sonIstek().yol, o.yol("/urun-aktarim/is/9"));
        const Json govde = o.sunucu.istekler("POST", o.yol("/urun-aktarim/baslat")).first().json();
        // The boxes travel as the number 1, not as true, and the comparison covers the whole body,
        // so an extra key would fail it too.
        QCOMPARE(govde, (Json{{"is_id", 9}, {"depo_id", 0}, {"mutlak_onay", 1}, {"yeni_onay", 1}}));
        QCOMPARE(o.k.bildirimler, QStringList{"Sıraya alındı"});
    }

    // A queued job is read again after each load until it is done; then the polling stops.
    void yoklamaTamamlanincaDurur() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("/urun-aktarim/isler"), 200, true, {},
                             Json{{"isler", Json::array()}});
        // The three replies are handed out in turn, one per read of the job: queued, running,
        // done.
        o.sunucu.yanitla("GET", o.yol("/urun-aktarim/is/9"),
                         QList<Yanit>{Yanit::zarf(200, true, {}, Ortam::is("kuyrukta")),
                                      Yanit::zarf(200, true, {}, Ortam::is("calisiyor")),
                                      Yanit::zarf(200, true, {}, Ortam::is("tamamlandi"))});
        IceAktarimDenetleyici d(o.auth.kapsayici, 9, o.iceSorular());
        // Set before loading, because the load arms the first wait; the short interval keeps the
        // test quick.
        d.yoklamaAraligiAyarla(30ms);
        bekle(d.yukle());
        QVERIFY(d.yoklamaBekliyor());
        QTRY_COMPARE(d.detay()->is.durum, QStringLiteral("tamamlandi"));
        QVERIFY(!d.yoklamaBekliyor());
        // 150 ms is five intervals of 30 ms, so a poll that was still running would push the count
        // past three.
        QTest::qWait(150);
        QCOMPARE(o.sunucu.istekSayisi("GET", o.yol("/urun-aktarim/is/9")), 3);
    }

    // Over 30 MB: refused before reading, nothing sent. A file given while an upload runs is
    // ignored: one request.
    void yuklemeSiniriVeMesgul() {
        Ortam o;
        QTemporaryDir klasor;
        const QString buyuk = klasor.filePath(QStringLiteral("buyuk.csv"));
        QFile f(buyuk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Growing the file by resize gives it 31 MB without writing any data; the size alone has
        // to trigger the refusal.
        QVERIFY(f.resize(31LL * 1024 * 1024));
        f.close();
        IceAktarimDenetleyici d(o.auth.kapsayici, 0, o.iceSorular());
        bekle(d.dosyaYukle(buyuk));
        QCOMPARE(o.k.hatalar.size(), 1);
        // The size is given in units of 1024 * 1024 bytes with a decimal comma, so this file reads
        // as 31,0 MB.
        QVERIFY(o.k.hatalar.first().startsWith(QStringLiteral("Dosya okunamadı / Dosya 31,0 MB")));
        QCOMPARE(o.sunucu.istekSayisi(), 0);

        const QString kucuk = klasor.filePath(QStringLiteral("u.txt"));
        QFile g(kucuk);
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.write("id;ad\n1;x\n");
        g.close();
        // The 200 ms delay keeps the first upload open while the second file is handed over.
        o.sunucu.yanitla("POST", o.yol("/urun-aktarim/yukle"),
                         Yanit::zarf(200, true, {}, Json{{"is_id", 12}}).gecikmeli(200));
        // A QCoro task starts running at once, up to its first wait, so the busy mark can be
        // checked on the next line without awaiting. The task is kept and awaited later, before
        // the requests are counted.
        auto ilk = d.dosyaYukle(kucuk);
        QVERIFY(d.mesgul());
        bekle(d.dosyaYukle(kucuk));
        bekle(std::move(ilk));
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol("/urun-aktarim/yukle")), 1);
        // The job id from the upload's reply becomes the route of the import screen.
        QCOMPARE(o.k.gidilen, QStringList{"/depo/aktarim/ice?is=12"});
        const AlinanIstek istek = o.sunucu.istekler("POST", o.yol("/urun-aktarim/yukle")).first();
        QVERIFY(istek.govde.contains("name=\"dosya\"; filename=\"u.txt\""));
        // The upload carries an operation id in this header.
        QVERIFY(!istek.baslik("X-Istek-Kimligi").isEmpty());
    }

    // Through the stand-in: the export's CSV goes back in as a draft job; a lost upload answer
    // and the same file again give one job; the start is taken once.
    void demoGidisDonus() {
        DemoOturumu o;
        QVERIFY(o.kur());
        AzIstemci &az = o.oturum->al<AzIstemci>();
        QTemporaryDir klasor;
        const QString csv = klasor.filePath(QStringLiteral("depo_urunleri.csv"));
        // Four columns and at most three cards. The column order matters below, where the cost is
        // addressed by its position.
        AzSorgu sorgu{
            {"k", "id,kod,ad,birim_maliyet"}, {"bicim", "csv"}, {"sirala", "id_asc"}, {"adet", "3"}};
        const auto kaydedilen = bekle(azIndirVeKaydet(
            az, QStringLiteral("/urun-aktarim/indir"), sorgu, QStringLiteral("depo_urunleri.csv"), nullptr,
            [csv](QWidget *, const QString &) { return std::optional(csv); }));
        QCOMPARE(kaydedilen, std::optional(csv));
        QFile dosya(csv);
        QVERIFY(dosya.open(QIODevice::ReadWrite));
        QByteArray icerik = dosya.readAll();
        // One header line and three cards, each closed by CRLF.
        QCOMPARE(icerik.count("\r\n"), 4);
        // One change: the first card's cost.
        const QList<QByteArray> satirlar = icerik.split('\n');
        // Splitting at the line feed leaves a carriage return on each line, so it is trimmed off
        // before the fields are cut. Index 0 is the header and index 1 the first card.
        QList<QByteArray> ilk = satirlar[1].trimmed().split(';');
        // Field 3 is birim_maliyet, the fourth column asked for.
        ilk[3] = "999";
        icerik.replace(satirlar[1].trimmed(), ilk.join(';'));
        // Reading left the position at the end of the file. Cutting to zero also moves it back to
        // the start, so the new text begins at byte 0.
        dosya.resize(0);
        dosya.write(icerik);
        dosya.close();

        // Declared before the controllers because the callbacks below hold a reference to it.
        Kayit k;
        IceAktarimDenetleyici::Sorular s;
        s.hata = [&k](const QString &b, const QString &m) {
            k.hatalar << b + " / " + m;
        };
        s.bildirim = [&k](const QString &m) {
            k.bildirimler << m;
        };
        s.onay = [](QString, QString, QString) -> QCoro::Task<bool> {
            return evet();
        };
        s.git = [&k](const QString &r) {
            k.gidilen << r;
        };
        IceAktarimDenetleyici d(*o.oturum, 0, s);
        bekle(d.yukle());
        QVERIFY(d.liste()->yazabilir);
        // Set to act once, on the upload path only: the first upload ends in an error for the
        // client and opens no route, while the second gets its reply.
        demo::DemoAnahtari dusur;
        dusur.deger = 1;
        dusur.yolOneki = QStringLiteral("/urun-aktarim/yukle");
        dusur.kalan = 1;
        o.sunucu.anahtarlar().yazVeDusur = dusur;
        bekle(d.dosyaYukle(csv));
        QCOMPARE(k.hatalar.size(), 1);
        QVERIFY(k.gidilen.isEmpty());
        bekle(d.dosyaYukle(csv));
        QCOMPARE(k.gidilen, QStringList{"/depo/aktarim/ice?is=1"});
        bekle(d.yukle());
        // Had the second attempt been taken as a new upload, two jobs would be listed here.
        QCOMPARE(d.liste()->isler.size(), 1);

        // A second controller opened on job 1, since d was made without a job and only covers the
        // list and the upload.
        IceAktarimDenetleyici is(*o.oturum, 1, s);
        bekle(is.yukle());
        QCOMPARE(is.detay()->is.durum, QStringLiteral("taslak"));
        // Three cards went out and one cost was changed, so one is an update and two are
        // unchanged.
        QCOMPARE(is.detay()->guncelle, 1);
        QCOMPARE(is.detay()->degismedi, 2);
        QCOMPARE(is.detay()->kip, QStringLiteral("fark"));
        // The body is taken once and posted twice directly, past the controller's own question and
        // checks, so the second refusal comes from the server.
        const Json govde = is.baslatmaGovdesi();
        QCOMPARE(bekle(az.post(QStringLiteral("/urun-aktarim/baslat"), govde)),
                 QStringLiteral("İçe aktarım sıraya alındı."));
        const auto ikinci = bekle(hatasi(az.post(QStringLiteral("/urun-aktarim/baslat"), govde)));
        QVERIFY(ikinci);
        // The posts did not go through this controller, so it learns of the queued state only by
        // loading again; that load also arms the polling.
        bekle(is.yukle());
        QCOMPARE(is.detay()->is.durum, QStringLiteral("kuyrukta"));
        QVERIFY(is.yoklamaBekliyor());
    }

    // The module's routes: both export paths, the import with its job id (0 when missing or not a
    // number).
    void rotalar_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<bool>("ice");
        QTest::addColumn<qint64>("is");
        QTest::newRow("dışa aktar") << "/depo/aktarim" << false << qint64(0);
        QTest::newRow("xml güncelle") << "/depo/xml-guncelle" << false << qint64(0);
        QTest::newRow("içe aktar") << "/depo/aktarim/ice?is=17" << true << qint64(17);
        QTest::newRow("işsiz") << "/depo/aktarim/ice" << true << qint64(0);
        // Text that is no number must still open the import, with job 0, instead of failing the
        // route.
        QTest::newRow("sayı değil") << "/depo/aktarim/ice?is=abc" << true << qint64(0);
    }
    void rotalar() {
        QFETCH(QString, rota);
        QFETCH(bool, ice);
        QFETCH(qint64, is);
        Ortam o;
        // The module's record has to be in the container before the route is resolved, as the
        // route belongs to that module.
        modulListesiniKoy(o.auth.kapsayici, {depoKaydi()});
        std::unique_ptr<QWidget> ekran(ekranUret(o.auth.kapsayici, rota));
        // The cast gives null for any other kind of screen, so the next check also proves that the
        // route led to the right one.
        auto *aktarim = qobject_cast<DepoAktarimEkrani *>(ekran.get());
        QVERIFY(aktarim);
        QCOMPARE(aktarim->ice(), ice);
        QCOMPARE(aktarim->isId(), is);
        QCOMPARE(aktarim->icePaneli() != nullptr, ice);
        // An export route has no import panel, so its name may only be read for an import.
        if (ice)
            QCOMPARE(aktarim->icePaneli()->objectName(), QStringLiteral("ice-%1").arg(is));
    }

    // The routes' screens: export panel, import list, a job's panel keyed by its id.
    void ekranlar() {
        Ortam o;
        o.secimYanitla(Json{"id"});
        o.sunucu.zarfYanitla("GET", o.yol("/urun-aktarim/isler"), 200, true, {},
                             Json{{"isler", {{{"id", 4}, {"durum", "tamamlandi"}}}}, {"yazabilir", false}});
        // No load is called here: the panel loads by itself, and the checks wait until its content
        // is shown.
        DisaAktarPaneli disa(o.auth.kapsayici);
        QTRY_COMPARE(disa.alan()->gorunum(), DpxDurumAlani::Gorunum::icerik);
        // kod is in the catalogue but not among the default columns, so unticked columns must have
        // a widget as well.
        QVERIFY(disa.findChild<QWidget *>(QStringLiteral("ak-sutun-kod")));
        IceAktarPaneli ice(o.auth.kapsayici, 0);
        QCOMPARE(ice.objectName(), QStringLiteral("ice-0"));
        QTRY_COMPARE(ice.alan()->gorunum(), DpxDurumAlani::Gorunum::icerik);
        // The list says yazabilir is false, so the file control must not be created.
        QVERIFY(!ice.findChild<QWidget *>(QStringLiteral("ak-dosya")));
        // Id 0 means no job is chosen, so the panel must not ask the server for a job 0.
        QCOMPARE(o.sunucu.istekSayisi("GET", o.yol("/urun-aktarim/is/0")), 0);
    }
};

} // namespace tst_depo_aktarim

#include "tests/destek/test_kaydi.h"
// The test class is declared in this source file, so its moc output is included right after this
// line; without it the Q_OBJECT parts would not link.
QTEST_MAIN(tst_depo_aktarim::TstDepoAktarim)
#include "tst_depo_aktarim.moc"
