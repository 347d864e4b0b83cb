// The send history: a row's cells from a record (labels, colours, the cut failure text), the pager
// by "devami_var" and a failed page that keeps the one shown, on the scripted server; then the
// stand-in's history, newest first, 50 a page, its rows opening their documents.
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/teklif/ek/gonderim_gecmisi_ekrani.h"
#include "app/ekranlar/teklif/ek/tkl_gonderim_gecmisi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/json.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/kabuk_odasi.h"
#include "tests/destek/tablo_sigar.h"
#include "tests/destek/tiklama.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_gonderim_gecmisi {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
// Built from kApi, which must stay above it: within one file, globals are initialised in the order
// they are written.
const QString kYol = kApi + QStringLiteral("/teklif/gonderimler");

// The document id is offset by 500 so it can't be mistaken for the record's own id: kayit(100) has
// belge_id 600 and number "TKL-100". The time is the same in every record, so these rows say
// nothing about order.
nlohmann::ordered_json kayit(int id) {
    return {{"id", id},
            {"belge_id", 500 + id},
            {"teklif_no", "TKL-" + std::to_string(id)},
            {"belge_turu", ""},
            {"unvan", "Müşteri"},
            {"kanal", "eposta"},
            {"alici_adres", "a@b.c"},
            {"durum", "gonderildi"},
            {"created_at", "2026-03-05 14:07:00"}};
}

nlohmann::ordered_json sayfa(int ilkId, int adet, bool devami) {
    // Set to an array explicitly so that adet 0 is sent as [] and not as null, which the
    // empty-history case relies on.
    nlohmann::ordered_json l = nlohmann::ordered_json::array();
    for (int n = 0; n < adet; ++n)
        l.push_back(kayit(ilkId + n));
    return {{"kayitlar", l}, {"devami_var", devami}};
}

// Member order matters: auth is initialised from sunucu.url(), so the server has to be declared
// before it. Destruction runs the other way, so auth goes while the server and the folder still
// exist.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    Kapsayici &k() { return auth.kapsayici; }
};

DpxSayfalama *pager(TeklifGonderimGecmisiEkrani &e) {
    return e.kart()->sayfalama();
}

// Looks the button up by object name on each call, so no test holds a pointer across a page
// change. The result is null when there is no such button.
QWidget *dugme(TeklifGonderimGecmisiEkrani &e, const char *ad) {
    return e.kart()->findChild<QWidget *>(QString::fromLatin1(ad));
}

// A missing label gives an empty string, so a comparison fails with readable text and does not
// dereference null.
QString sayim(TeklifGonderimGecmisiEkrani &e) {
    const auto *l = e.kart()->findChild<QLabel *>(QStringLiteral("dpx-sayfa-sayimi"));
    return l ? l->text() : QString();
}

// Waits until loading has ended and the page held is number n; the null check has to come before
// the page number is read. A page that fails never becomes the held one, so waiting for its number
// here would run out the five seconds.
bool sayfasi(TeklifGonderimGecmisiEkrani &e, int n) {
    return QTest::qWaitFor(
        [&] { return !e.liste().yukleniyor() && e.liste().sonSayfa() && e.liste().sonSayfa()->sayfa == n; },
        5000);
}

} // namespace

// No state passes between the slots: those that need a server or a session build their own, so
// each can be run alone. The slots ending in _data supply the rows that hucreler and tabloSigar
// fetch by column name.
class TstTeklifGonderimGecmisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hucreler_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("kanal");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<QString>("durumEtiketi");
        QTest::addColumn<QRgb>("renk");
        QTest::addColumn<QString>("kanalEtiketi");
        QTest::addColumn<QString>("gorunenHata");
        QTest::newRow("gönderildi") << "gonderildi"
                                    << "eposta"
                                    << ""
                                    << "Gönderildi" << QRgb(0xFF16A34A) << "E-posta"
                                    << "";
        QTest::newRow("başarısız, uzun hata") << "basarisiz"
                                              << "whatsapp_link" << QString(200, u'x') << "Başarısız"
                                              << QRgb(0xFFDC2626) << "WhatsApp" << QString(80, u'x');
        // An emoji is one character: 79 letters and the emoji stay whole.
        QTest::newRow("emoji sayılır")
            << "iptal"
            << "sms" << QString(79, u'a') + QStringLiteral("😀bcd") << "İptal" << QRgb(0xFF94A3B8) << "SMS"
            << QString(79, u'a') + QStringLiteral("😀");
        // Codes the screen does not know come back as their own label, with a grey that differs
        // from the one for "iptal".
        QTest::newRow("bilinmeyen kodlar") << "beklemede"
                                           << "faks"
                                           << ""
                                           << "beklemede" << QRgb(0xFF64748B) << "faks"
                                           << "";
    }
    void hucreler() {
        QFETCH(QString, durum);
        QFETCH(QString, kanal);
        QFETCH(QString, hata);
        const TklGonderimDurumu d = tklGonderimDurumu(durum);
        QTEST(d.etiket, "durumEtiketi");
        QTEST(d.renk, "renk");
        QTEST(tklGonderimKanali(kanal), "kanalEtiketi");
        // The limit counts characters, not UTF-16 units. In the emoji row 79 letters plus a
        // two-unit emoji make 81 units, yet all of it must survive a limit of 80; cutting at 80
        // units would leave half a surrogate pair.
        QTEST(tklIlkKarakterler(hata, 80), "gorunenHata");
    }

    // A record read leniently, a missing number shown as "—", and the row's two ways out.
    void satirVeBaglantilar() {
        Ortam o;
        // Each field is off in its own way: the id is a number in quotes, the document number is
        // null and the customer name is a number. None of them may stop the record from being
        // read.
        Json j = Json::parse(R"({"id": "7", "belge_id": 42, "teklif_no": null, "unvan": 5, "kanal": "link",
                                 "durum": "hazirlandi", "created_at": "2026-03-05 14:07:00"})");
        const TklGonderimKaydi k = TklGonderimKaydi::json(j);
        QCOMPARE(k.id, 7);
        QCOMPARE(k.belgeId, 42);
        const DpxSatir s = TeklifGonderimGecmisiEkrani::satir(o.k(), k);
        QCOMPARE(s.size(), 7);
        QCOMPARE(s[0].metinHali(), QStringLiteral("05.03.2026 14:07"));
        const DpxParca &belge = s[1].zenginSatirlar()->at(0).at(0);
        QVERIFY(belge.etkilesimli());
        QVERIFY(s[1].metinHali().startsWith(QStringLiteral("—")));
        QCOMPARE(s[3].metinHali(), QStringLiteral("Bağlantı"));
        // The action is run directly, with no widget, and its effect is read from SeciliRota in
        // the same container. The route must carry the document's id, 42, and not the record's, 7.
        belge.eylem()();
        QCOMPARE(o.k().al<SeciliRota>().deger(), QStringLiteral("/teklif/duzenle?id=42"));
        const DpxParca &gonder = s[6].zenginSatirlar()->at(0).at(0);
        QCOMPARE(gonder.ipucu(), QStringLiteral("Gönderim ekranı"));
        gonder.eylem()();
        QCOMPARE(o.k().al<SeciliRota>().deger(), QStringLiteral("/teklif/gonder?id=42"));
    }

    // Page 1 with more to come, page 2 the last; a failed page 3 keeps page 2 under the note, and
    // a first page with nothing after it shows no pager.
    void sayfalar() {
        Ortam o;
        // The handler captures this by reference, so changing it later alters the answers to the
        // requests that follow.
        bool ucuncuVar = false;
        o.sunucu.isle("GET", kYol, [&](const AlinanIstek &i) {
            const int n = i.sorguDegeri(QStringLiteral("sayfa")).toInt();
            // Any page size other than 50 is refused, so a screen asking for another size would
            // never get past the first wait.
            if (i.sorguDegeri(QStringLiteral("boyut")) != u"50")
                return Yanit::json(400, {{"success", false}, {"message", "boyut"}});
            if (n == 3)
                return Yanit::json(400, {{"success", false}, {"message", "Sayfa okunamadı."}});
            // Page 1 holds ids 100 to 149 and says more follow; page 2 holds 200 to 202 and says
            // so only once ucuncuVar is set.
            return Yanit::json(
                200, {{"success", true}, {"data", sayfa(n * 100, n == 1 ? 50 : 3, n == 1 || ucuncuVar)}});
        });
        TeklifGonderimGecmisiEkrani e(o.k());
        e.resize(1100, 700);
        e.show();
        QVERIFY(sayfasi(e, 1));
        QCOMPARE(e.kart()->hal(), DpxListeKarti::Hal::liste);
        QCOMPARE(e.kart()->tablo()->tabloModeli()->rowCount(), 50);
        QVERIFY(pager(e));
        QCOMPARE(sayim(e), QStringLiteral("Sayfa 1"));
        QVERIFY(!dugme(e, "dpx-sayfa-onceki")->isEnabled());
        QVERIFY(dugme(e, "dpx-sayfa-sonraki")->isEnabled());

        QVERIFY(tiklandi(dugme(e, "dpx-sayfa-sonraki")));
        QVERIFY(sayfasi(e, 2));
        QCOMPARE(sayim(e), QStringLiteral("Sayfa 2"));
        QVERIFY(dugme(e, "dpx-sayfa-onceki")->isEnabled());
        QVERIFY(!dugme(e, "dpx-sayfa-sonraki")->isEnabled());

        // Page 2 was the last, so its next button is off. After the refresh the same page reports
        // more to come, which opens the way to the failing page 3.
        ucuncuVar = true;
        QVERIFY(tiklandi(e.findChild<QWidget *>(QStringLiteral("gg-yenile"))));
        // Waits on the button, because page 2 is already the held page and sayfasi(e, 2) could
        // return before the refresh has been answered.
        QVERIFY(QTest::qWaitFor([&] { return dugme(e, "dpx-sayfa-sonraki")->isEnabled(); }, 5000));
        QVERIFY(tiklandi(dugme(e, "dpx-sayfa-sonraki")));
        // The note is the sign to wait for, since the held page stays 2. It also shows that the
        // refresh stayed on page 2: from page 1 the next click would have loaded page 2 without an
        // error.
        QVERIFY(QTest::qWaitFor([&] { return !e.kart()->yenilemeNotu().isEmpty(); }, 5000));
        QVERIFY(e.kart()->yenilemeNotu().contains(QStringLiteral("Sayfa okunamadı.")));
        QCOMPARE(e.liste().sonSayfa()->sayfa, 2);
        QCOMPARE(e.kart()->tablo()->tabloModeli()->rowCount(), 3);
        QCOMPARE(sayim(e), QStringLiteral("Sayfa 2"));

        Ortam tek;
        tek.sunucu.zarfYanitla("GET", kYol, 200, true, QString(), sayfa(1, 2, false));
        // This screen is never shown, so its first load must not depend on becoming visible.
        TeklifGonderimGecmisiEkrani t(tek.k());
        QVERIFY(sayfasi(t, 1));
        QCOMPARE(t.kart()->hal(), DpxListeKarti::Hal::liste);
        QVERIFY(!pager(t));

        Ortam bos;
        bos.sunucu.zarfYanitla("GET", kYol, 200, true, QString(), sayfa(1, 0, false));
        TeklifGonderimGecmisiEkrani b(bos.k());
        // An empty first page has a state of its own, distinct from a list with no rows.
        QVERIFY(QTest::qWaitFor([&] { return b.kart()->hal() == DpxListeKarti::Hal::bos; }, 5000));
    }

    // A first page that fails shows the error with "Tekrar dene" in place of the table.
    void ilkSayfaHatasi() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kYol, 400, false, QStringLiteral("Geçmiş okunamadı."));
        TeklifGonderimGecmisiEkrani e(o.k());
        QVERIFY(QTest::qWaitFor([&] { return e.kart()->hal() == DpxListeKarti::Hal::hata; }, 5000));
    }

    // The stand-in: the sends of its sent documents, newest first, 50 a page.
    void demoGecmisi() {
        // Declared before the screen so that the session outlives it.
        DemoOturumu d;
        QVERIFY(d.kur(1));
        TeklifGonderimGecmisiEkrani e(*d.oturum);
        e.resize(1400, 860);
        e.show();
        QVERIFY(sayfasi(e, 1));
        // A reference into the held page, so it is used only before the click below; page 2 is
        // read afresh through e.liste().
        const TklGonderimSayfasi &p = *e.liste().sonSayfa();
        QCOMPARE(p.kayitlar.size(), 50);
        QVERIFY(p.devamiVar);
        // Starts at 1 because each record is compared with the one before it. Equal times are
        // allowed.
        for (qsizetype n = 1; n < p.kayitlar.size(); ++n)
            QVERIFY(p.kayitlar[n - 1].olusturma >= p.kayitlar[n].olusturma);
        QSet<QString> kanallar;
        for (const TklGonderimKaydi &k : p.kayitlar) {
            QVERIFY(k.belgeId > 0);
            QVERIFY(!k.teklifNo.isEmpty());
            kanallar << k.kanal;
        }
        QVERIFY(kanallar.contains(QStringLiteral("whatsapp_link")));
        QVERIFY(tiklandi(dugme(e, "dpx-sayfa-sonraki")));
        QVERIFY(sayfasi(e, 2));
        QCOMPARE(e.liste().sonSayfa()->kayitlar.size(), 50);
    }

    // The stand-in's first page in the room the shell leaves a 1100×700 window and a 1400×860
    // one: the table does not scroll sideways, no column lies under the row's button, the dates,
    // documents, channels and status pills are drawn whole and the names, addresses and failure
    // texts keep a width to be read in.
    void tabloSigar_data() {
        QTest::addColumn<QSize>("boyut");
        QTest::addColumn<int>("esnekEnAz");
        // In both rows the room is 216 narrower and 104 lower than the window. The last number is
        // the least width passed on for the flexible columns, smaller in the narrow window.
        QTest::newRow("1100×700") << QSize(884, 596) << 90;
        QTest::newRow("1400×860") << QSize(1184, 756) << 150;
    }
    void tabloSigar() {
        QFETCH(QSize, boyut);
        QFETCH(int, esnekEnAz);
        DemoOturumu d;
        QVERIFY(d.kur(1));
        auto *e = new TeklifGonderimGecmisiEkrani(*d.oturum);
        // Declared after the session, so the window is destroyed first.
        const std::unique_ptr<QWidget> pencere = odadaGoster(e, boyut);
        QVERIFY(QTest::qWaitForWindowExposed(pencere.get()));
        QVERIFY(sayfasi(*e, 1));
        DpxTablo *t = e->kart()->tablo();
        QTRY_VERIFY(t->isVisible() && t->tabloModeli()->rowCount() == 50);
        // Lets the event loop run so that pending layout work is done before widths are measured.
        QTest::qWait(50);
        QVERIFY(t->sagdaKalanSutun() >= 0);
        // An empty string means the table fits; otherwise the text says what does not and becomes
        // the failure message.
        const QString sigmiyor = tabloSigmiyor(*t, esnekEnAz);
        QVERIFY2(sigmiyor.isEmpty(), qPrintable(sigmiyor));
        // The status column keeps every pill whole; a failure's text under it wraps.
        const qreal durum = t->sutunAlanlari().at(5).width();
        for (int r = 0; r < t->tabloModeli()->rowCount(); ++r) {
            // Only the cell's first line, the pill, is measured, in a cell of its own; the failure
            // text below may wrap and would distort the width.
            const DpxHucreSatiri pil = t->tabloModeli()->hucre(r, 5).zenginSatirlar()->first();
            // Half a pixel is allowed for fractional widths: in a column of 96, a pill of 96.4
            // passes and one of 96.6 fails. The row number is the failure message.
            QVERIFY2(t->hucreGenisligi(DpxHucre::satirlar({pil})) <= durum + 0.5,
                     qPrintable(QString::number(r)));
        }
    }
};

} // namespace tst_teklif_gonderim_gecmisi

#include "tests/destek/test_kaydi.h"
// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included here, after the
// class is defined.
QTEST_MAIN(tst_teklif_gonderim_gecmisi::TstTeklifGonderimGecmisi)
#include "tst_teklif_gonderim_gecmisi.moc"
