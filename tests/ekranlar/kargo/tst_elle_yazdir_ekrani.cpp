// The manual label printing screen offscreen on the stand-in: the route's channel against the
// counts, the chips' badges, the scan queue's rules, search and choice, what a print dialog's
// result does to the queue, and the two rights (without "orders.edit" nothing prints, without
// "orders.view" nothing is read).
#include "app/ekranlar/kargo/elle_yazdir_denetleyici.h"
#include "app/ekranlar/kargo/elle_yazdir_ekrani.h"
#include "app/ekranlar/kargo/etiket/etiket_yazdir_denetleyici.h"
#include "app/ekranlar/kargo/etiket/ke_bildirilecekler.h"
#include "app/ekranlar/ortak/istek_kimligi.h"
#include "app/ekranlar/kargo/etiket/ke_serit.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/kit/toast_yuvasi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/meta_tipleri.h"

#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_elle_yazdir_ekrani {

namespace {

// The order of use is o.kur(), then ac(), then d(): ac() dereferences the session and d() the
// screen, which is null until then. Call ac() once per Ortam, as a second call would replace the
// pointer to the first screen.
struct Ortam {
    DemoOturumu o;
    QWidget pencere;
    ElleYazdirEkrani *ekran = nullptr;
    Ortam() { pencere.resize(1400, 860); }
    // Deletes the screen by hand because members go in reverse order and the screen was built on
    // the session inside o. Deleting a child also takes it off its parent, so pencere does not
    // delete it again. The wait lets pending events run while the session still exists.
    ~Ortam() {
        delete ekran;
        QTest::qWait(20);
    }
    ElleYazdirDenetleyici *d() const { return ekran->denetleyici(); }
    void ac(const QString &kanal = {}) {
        ekran = new ElleYazdirEkrani(*o.oturum, kanal, &pencere);
        ekran->resize(pencere.size());
        pencere.show();
        ekran->show();
    }
    // Every chip's list and the shown one read.
    bool okundu() {
        return QTest::qWaitFor(
            [&] {
                // A missing list counts as not read even when nothing is loading, so a failed read
                // of the shown list ends in the 8 second timeout and a false result.
                if (d()->herhangiYukleniyor() || !d()->liste())
                    return false;
                // The badges are waited for separately, as the channel chosen without a route
                // depends on their counts.
                for (const auto &k : d()->kanallar())
                    if (d()->rozet(k.first).yukleniyor)
                        return false;
                return true;
            },
            8000);
    }
    // Counts the recorded requests that contain yol anywhere in their text, so a query behind the
    // path does not matter.
    int istek(const QString &yol) const { return int(o.istekler.filter(yol).size()); }
    // The toast list is shared by the whole process, so this is only meaningful right after the
    // action that should have raised a toast.
    QString sonToast() const {
        const auto &l = ToastYuvasi::ornek().liste();
        return l.isEmpty() ? QString() : l.last().mesaj;
    }
    // Finds the first widget of that name that is not explicitly hidden, nor inside a hidden
    // parent below the screen. A widget that was never shown also reports isHidden(), so the
    // explicit flag is needed to tell it from one hidden on purpose. Returns null when there is no
    // such widget.
    template <class T> T *guncel(const char *ad) const {
        for (T *w : ekran->findChildren<T *>(QLatin1String(ad))) {
            bool gizli = false;
            for (QWidget *u = w; u && u != ekran; u = u->parentWidget())
                gizli = gizli || (u->isHidden() && u->testAttribute(Qt::WA_WState_ExplicitShowHide));
            if (!gizli)
                return w;
        }
        return nullptr;
    }
};

// Builds a server answer with orders numbered from 100, the first basilmis of them carrying a
// print record. liste(Json(), 3, 1) gives 100, 101 and 102, with only 100 printed.
Json liste(Json sayilar, int satir, int basilmis) {
    Json ogeler = Json::array();
    for (int i = 0; i < satir; ++i) {
        Json o{{"siparis_no", std::to_string(100 + i)}};
        if (i < basilmis)
            o["basim"] = Json{{"sayi", 1}, {"son", "2026-05-01 10:00:00"}};
        ogeler.push_back(o);
    }
    Json y{{"ogeler", ogeler}};
    // Left out entirely when null, which makes the reader count the rows itself.
    if (!sayilar.is_null())
        y["sayilar"] = sayilar;
    return y;
}

} // namespace

class TstElleYazdirEkrani : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Only a route that names a known channel is kept. An empty or unknown one falls back to the
    // first channel that has unprinted orders.
    void rotaninKanali_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("gosterilen");
        QTest::newRow("hepsiburada sabit") << "hepsiburada"
                                           << "hepsiburada";
        QTest::newRow("kanalsız: basılmamışı olan ilk kanal") << ""
                                                              << "trendyol";
        QTest::newRow("haritada olmayan kanal") << "yok"
                                                << "trendyol";
    }

    void rotaninKanali() {
        QFETCH(QString, rota);
        QFETCH(QString, gosterilen);
        Ortam t;
        QVERIFY(t.o.kur());
        t.ac(rota);
        QVERIFY(t.okundu());
        QCOMPARE(t.d()->kanal(), gosterilen);
        // Shows that the first row is a real choice: trendyol has more unprinted orders, yet the
        // route keeps hepsiburada.
        QVERIFY(t.d()->rozet(QStringLiteral("trendyol")).metin.toInt() >
                t.d()->rozet(QStringLiteral("hepsiburada")).metin.toInt());
        // A chip fixes the channel.
        t.d()->kanalSec(QStringLiteral("n11"));
        QVERIFY(t.okundu());
        QCOMPARE(t.d()->kanal(), QStringLiteral("n11"));
    }

    // Without counts the badge comes from the rows: 3 orders with 1 printed give "2". With counts
    // the rows are ignored: 2 rows still give "100+", where sinirli adds the plus sign. The
    // warning is on only while something is unprinted.
    void rozetler_data() {
        QTest::addColumn<Json>("yanit"); // null: the read failed
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("uyari");
        QTest::addColumn<QString>("ipucu");
        QTest::newRow("sayılar yok") << liste(Json(), 3, 1) << "2" << true
                                     << "2 basılmamış · 3 yeni sipariş (1 tanesi daha önce basıldı)";
        QTest::newRow("sınıra ulaştı")
            << liste(Json{{"toplam", 100}, {"basilmamis", 100}, {"basilmis", 0}, {"sinirli", true}}, 2, 0)
            << "100+" << true << "100 basılmamış · 100+ yeni sipariş (0 tanesi daha önce basıldı)";
        QTest::newRow("hepsi basılmış") << liste(Json(), 2, 2) << "0" << false
                                        << "0 basılmamış · 2 yeni sipariş (2 tanesi daha önce basıldı)";
        QTest::newRow("okunamadı") << Json() << "!" << false << "";
    }

    void rozetler() {
        QFETCH(Json, yanit);
        QFETCH(QString, metin);
        QFETCH(bool, uyari);
        QFETCH(QString, ipucu);
        // The provider's state is filled in by hand and rozetOku is static, so this needs neither
        // a session nor a screen.
        SaglayiciDurumu<YeniSiparisListesi> d;
        d.yukleniyor = false;
        if (yanit.is_null())
            d.hata = std::make_exception_ptr(std::runtime_error("x"));
        else
            d.deger = YeniSiparisListesi::json(yanit);
        const KanalRozeti r = ElleYazdirDenetleyici::rozetOku(&d);
        QCOMPARE(r.metin, metin);
        QCOMPARE(r.uyari, uyari);
        QCOMPARE(r.ipucu, ipucu);
        // Loading with neither a value nor an error is the state before the first answer.
        d.yukleniyor = true;
        d.hata = nullptr;
        d.deger.reset();
        QVERIFY(ElleYazdirDenetleyici::rozetOku(&d).metin.isEmpty()); // no badge while it loads
    }

    void kuyruk() {
        Ortam t;
        QVERIFY(t.o.kur());
        t.ac();
        QVERIFY(t.okundu());
        using O = ElleYazdirDenetleyici::Okutma;
        QCOMPARE(t.d()->okutuldu(QStringLiteral("   ")), O::bos);
        // The number is stored without its surrounding spaces, which is why the same number
        // without them is a repeat on the next line.
        QCOMPARE(t.d()->okutuldu(QStringLiteral(" 7330046120011 ")), O::eklendi);
        QCOMPARE(t.d()->okutuldu(QStringLiteral("7330046120011")), O::zatenVar);
        // Starts at 1 because one number is already queued: 9001 to 9099 add 99 more and fill the
        // queue to its limit of 100.
        for (int i = 1; i < ElleYazdirDenetleyici::kKuyrukSiniri; ++i)
            QCOMPARE(t.d()->okutuldu(QString::number(9000 + i)), O::eklendi);
        QCOMPARE(t.d()->okutuldu(QStringLiteral("101")), O::sinirda);
        QCOMPARE(t.d()->kuyruk().size(), 100);
        QCOMPARE(t.d()->kuyruk().first(), QStringLiteral("7330046120011"));
        // The field's Enter: the text goes, the repeat's toast.
        t.ekran->barkodAlani()->setMetin(QStringLiteral("7330046120011"));
        // The queue is full here and the number is in it, so this also fixes the order of the
        // checks: a repeat is reported before the limit.
        t.ekran->okutuldu();
        QCOMPARE(t.ekran->barkodAlani()->metin(), QString());
        QCOMPARE(t.sonToast(), QStringLiteral("Bu numara zaten listede"));
        t.ekran->barkodAlani()->setMetin(QStringLiteral("X1"));
        t.ekran->okutuldu();
        QCOMPARE(t.sonToast(), QStringLiteral("En fazla 100 numara biriktirilebilir"));
        // Print at once: each scan opens the dialog, none while one is open; the queue stays.
        t.d()->hemenBasAyarla(true);
        // Accepted although the queue is full, because an immediate print does not go through the
        // queue.
        QCOMPARE(t.d()->okutuldu(QStringLiteral("A1")), O::hemenBas);
        t.d()->mesgulAyarla(true);
        QCOMPARE(t.d()->okutuldu(QStringLiteral("A2")), O::mesgul);
        QCOMPARE(t.d()->kuyruk().size(), 100);
    }

    // The queue is emptied only when at least one label was printed and every report was taken. In
    // the other cases both numbers stay, so they can be printed or reported again.
    void kuyrukSonucu_data() {
        QTest::addColumn<bool>("sonucVar");
        QTest::addColumn<int>("basilan");
        QTest::addColumn<bool>("kayitTamam");
        QTest::addColumn<int>("kalan");
        QTest::newRow("kapatıldı") << false << 0 << true << 2;
        QTest::newRow("hepsi bildirildi") << true << 1 << true << 0; // a number not found goes too
        QTest::newRow("bir bildirim kalmış") << true << 1 << false << 2;
        QTest::newRow("hiç basılmadı") << true << 0 << true << 2;
    }

    void kuyrukSonucu() {
        QFETCH(bool, sonucVar);
        QFETCH(int, basilan);
        QFETCH(bool, kayitTamam);
        QFETCH(int, kalan);
        Ortam t;
        QVERIFY(t.o.kur());
        // A controller without a screen is enough, as the queue belongs to it.
        ElleYazdirDenetleyici d(*t.o.oturum, QString());
        d.okutuldu(QStringLiteral("7330046120011"));
        d.okutuldu(QStringLiteral("BULUNMAZ-1"));
        // Stays empty when the dialog was closed without a result, which is different from a
        // result with nothing printed.
        std::optional<EtiketYazdirSonucu> sonuc;
        if (sonucVar) {
            sonuc.emplace();
            // The printed order's number differs from the scanned one, so the queue cannot be
            // cleared by matching: it goes as a whole or stays as a whole.
            for (int i = 0; i < basilan; ++i)
                sonuc->basilanOgeler << SiparisAnahtari{QStringLiteral("trendyol"),
                                                        QStringLiteral("20458130011")};
            sonuc->kayitTamam = kayitTamam;
        }
        d.kuyrukSonucu(sonuc);
        QCOMPARE(d.kuyruk().size(), kalan);
    }

    // The expected numbers are counts among the 5 unprinted trendyol orders of the demo data.
    // Search ignores case, also for the Turkish "Ş", and matches a part of the order number.
    void aramaVeSecim_data() {
        QTest::addColumn<QString>("arama");
        QTest::addColumn<bool>("yalniz");
        QTest::addColumn<int>("gorunen");
        QTest::newRow("boş") << "" << true << 5;
        QTest::newRow("alıcı, büyük harf") << "AYŞE" << true << 2;
        QTest::newRow("numara parçası") << "2045813" << true << 3;
        QTest::newRow("yok") << "zzz" << true << 0;
    }

    void aramaVeSecim() {
        QFETCH(QString, arama);
        QFETCH(bool, yalniz);
        QFETCH(int, gorunen);
        Ortam t;
        QVERIFY(t.o.kur());
        t.ac(QStringLiteral("trendyol"));
        QVERIFY(t.okundu());
        QCOMPARE(t.d()->seciliNolar().size(), 5); // a list read: its printable, never printed rows
        t.d()->yalnizBasilmamisAyarla(yalniz);
        t.d()->aramaAyarla(arama);
        QCOMPARE(t.d()->gorunenler().size(), gorunen);
        // Rows hidden by the search are neither counted nor printed.
        QCOMPARE(t.d()->seciliNolar().size(), gorunen);
        // The search is removed before the choice is cleared, since seciliNolar() leaves out
        // hidden rows and a zero under a filter would prove nothing about them.
        t.d()->aramaAyarla(QString());
        t.d()->secimiTemizle();
        QCOMPARE(t.d()->seciliNolar().size(), 0);
        // Toggles one row from an empty choice, so exactly that order is chosen.
        t.d()->secimDegistir(QStringLiteral("20458130029"));
        QCOMPARE(t.d()->seciliNolar(), QList<QString>{QStringLiteral("20458130029")});
        // "Yenile" reads the list again and the choice goes back to the printable ones.
        t.d()->listeyiYenile();
        // One order is chosen when the refresh starts, so the wait cannot pass on the old state: 5
        // is reached only once the new list has set the choice.
        QVERIFY(QTest::qWaitFor([&] { return t.d()->seciliNolar().size() == 5; }, 5000));
    }

    // A hand print's report still owed: the screen sends it before its lists; while the server
    // takes none, that order is not chosen for a second label; once taken (F5), it counts once and
    // the pending file is empty.
    void borcluSiparisSecilmez() {
        Ortam t;
        QVERIFY(t.o.kur());
        const KeBildirilecekler bildirilecek = KeBildirilecekler::oturumun(*t.o.oturum);
        const QString no = QStringLiteral("20458130029");
        // Puts the report on file before the screen exists, as a print from an earlier session
        // would have left it.
        QVERIFY(bildirilecek.koy(
            BasildiParcasi{{SiparisAnahtari{QStringLiteral("trendyol"), no}}, istekKimligi(u"ke-")}));
        demo::DemoAnahtari hata;
        hata.deger = 503;
        hata.yolOneki = QStringLiteral("/kargo-etiket/basildi");
        // Fails only the paths with this prefix, so the lists still load. It is set before ac()
        // because the screen sends the report when it opens.
        t.o.sunucu.anahtarlar().hata = hata;
        t.ac(QStringLiteral("trendyol"));
        QVERIFY(t.okundu());
        // The 5 printable orders less the owed one. The server still counts that one as unprinted,
        // so it is the pending file that keeps it out.
        QCOMPARE(t.d()->seciliNolar().size(), 4);
        QVERIFY(!t.d()->seciliNolar().contains(no));
        // A refused report must stay on file, otherwise the print would be lost to the server.
        QCOMPARE(bildirilecek.hepsi().size(), 1);
        // A default switch removes the failure, so the refresh below can deliver the same report.
        t.o.sunucu.anahtarlar().hata = demo::DemoAnahtari{};
        t.d()->tazele();
        // Waits for the file first and for the lists after it, as the lists are read after the
        // report.
        QVERIFY(QTest::qWaitFor([&] { return bildirilecek.hepsi().isEmpty(); }, 5000));
        QVERIFY(t.okundu());
        // Now left out for another reason: the file is empty, and the server itself lists the
        // order as printed.
        QVERIFY(!t.d()->seciliNolar().contains(no));
        KargoEtiketIstemci &istemci = kargoEtiketIstemciProvider(*t.o.oturum);
        // The report was sent more than once but must be recorded as a single print.
        QCOMPARE(bekle(istemci.basimlar(QStringLiteral("trendyol"), {no})).value(no).sayi, 1);
    }

    void yazdirmaYetkisiYok() {
        Ortam t;
        QVERIFY(t.o.kur(11)); // "orders.view" alone
        t.ac();
        QVERIFY(t.okundu());
        QVERIFY(t.guncel<KeSerit>("yetkiSeridi"));
        // The field is still there without the print right, but takes no input.
        QVERIFY(t.ekran->barkodAlani()->saltOkunur());
        QVERIFY(!t.guncel<DpxAnahtar>("hemenBasAnahtari")->etkin());
        // Checks that the button exists before the next lines dereference it, so a missing button
        // fails the test instead of crashing it.
        QVERIFY(t.guncel<DpxDugme>("seciliYazdirDugmesi"));
        QVERIFY(!t.guncel<DpxDugme>("seciliYazdirDugmesi")->isEnabled());
        QCOMPARE(t.guncel<DpxDugme>("seciliYazdirDugmesi")->toolTip(),
                 QStringLiteral("Etiket basma yetkiniz yok"));
        // Calls the controller directly, past the read-only field: the right is checked there too,
        // and nothing enters the queue.
        QCOMPARE(t.d()->okutuldu(QStringLiteral("7330046120011")), ElleYazdirDenetleyici::Okutma::yetkiYok);
        QVERIFY(t.d()->kuyruk().isEmpty());
        // The history shows no reprint button.
        DpxTablo *g = t.guncel<DpxTablo>("gecmisTablosu");
        // The table may be absent, and then there is no button to look for. Otherwise the cell in
        // column 6 has to be empty in each row.
        if (g)
            for (int r = 0; r < g->tabloModeli()->rowCount(); ++r)
                QVERIFY(
                    g->tabloModeli()->index(r, 6).data(DpxTabloModeli::HucreRolu).value<DpxHucre>().bos());
    }

    void gormeYetkisiYok() {
        Ortam t;
        QVERIFY(t.o.kur(4)); // may view accounts only
        t.ac();
        // A fixed wait instead of okundu(), which could only time out when no list is read. It
        // gives an unwanted request time to reach the record before the counts are compared with
        // zero.
        QTest::qWait(300);
        QCOMPARE(t.istek(QStringLiteral("/kargo-etiket/yeni-siparisler")), 0);
        QCOMPARE(t.istek(QStringLiteral("/kargo-etiket/basim-gecmisi")), 0);
        // Without the view right the scan field is not built at all, unlike the read-only field of
        // a user who may view.
        QVERIFY(!t.ekran->barkodAlani());
    }
};

} // namespace tst_elle_yazdir_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_elle_yazdir_ekrani::TstElleYazdirEkrani)
#include "tst_elle_yazdir_ekrani.moc"
