// The invoice detail: the route's id, the cards in their order and when they show, Ctrl+P with the
// remembered PDF, the way back, the panel widths and the rights block; the header's document and
// cancellation actions, the approval notes and the web approval, the amounts, the lines' and stock
// cards' cells and the technical rows; over the scripted server, offscreen.
#include "app/ekranlar/fatura/fat_baslik.h"
#include "app/ekranlar/fatura/fat_belge_eylemleri.h"
#include "app/ekranlar/fatura/fat_belge_servisi.h"
#include "app/ekranlar/fatura/fat_detay_ekrani.h"
#include "app/ekranlar/fatura/fat_detay_kartlari.h"
#include "app/ekranlar/fatura/fat_detay_tablolari.h"
#include "app/ekranlar/fatura/fat_gezinti.h"
#include "app/ekranlar/fatura/fat_irsaliye_ekrani.h"
#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fat_kuyruk_ekrani.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_pdf_alani.h"
#include "app/ekranlar/fatura/fat_stok_isle_karti.h"
#include "app/ekranlar/fatura/fatura_rotalari.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/toast_katmani.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_fatura_detay {

namespace {

using J = nlohmann::ordered_json;

// Enough of a PDF to carry the %PDF header and one page object; it has no cross-reference table or
// trailer, so a test using it can compare states and counts but should not rely on a rendered
// page.
const QByteArray kPdf("%PDF-1.4\n1 0 obj << /Type /Page >> endobj\n%%EOF\n");

// An incoming invoice of the newer shape: an approval block, two lines (one linked to a card),
// a linked stock card, a PDF kept by the integrator.
J gelenFatura(qint64 id = 7) {
    // Returned by value, so a test changes its own copy before handing it to Ortam::detay or
    // detayOku. J::array is spelled out because nlohmann turns a brace list whose elements are all
    // pairs starting with a string into an object, and lists of lines must stay arrays.
    return {
        {"id", id},
        {"yon", "gelen"},
        {"fatura_no", "ALS2024000000007"},
        {"tarih", "2024-05-02"},
        {"status_code", "205"},
        {"scenario", "TICARIFATURA"},
        {"invoice_type", "SATIS"},
        {"durum", {{"kod", "205"}}},
        {"taraflar",
         {{"gonderen", {{"unvan", "Ege Zeytincilik A.Ş."}, {"vkn", "1112223334"}}},
          {"alici", {{"unvan", "Tarvix Demo A.Ş."}, {"vkn", "1234567890"}}}}},
        {"tutarlar",
         {{"para_birimi", "TRY"}, {"matrah", 1000}, {"kdv", 200}, {"toplam", 1200}, {"odenecek", 1200}}},
        {"satirlar", J::array({{{"sira", 1}, {"ad", "Zeytinyağı 5 L"}, {"miktar", 2}, {"stok_kart_id", 102}},
                               {{"sira", 2}, {"ad", "Nakliye"}, {"miktar", 1}}})},
        {"stok_kartlari", J::array({{{"id", 102}, {"ad", "Zeytinyağı Sızma"}, {"miktar", 2}}})},
        {"onay", {{"akis", {{"durum", "PENDING_OWNER"}}}, {"gib_yanit", {{"gerekli", true}}}}},
        {"cari", {{"bagli", nullptr}}},
        {"belgeler",
         {{"pdf", {{"var", true}, {"kaynak", "entegrator"}}}, {"xml", {{"var", true}}}, {"anahtar", "v7"}}},
        {"teknik", {{"uuid", "8d51eafb-c34e"}, {"kaynak", "INTEGRATION"}}},
        {"izinler", {{"goruntule", true}, {"duzenle", true}}}};
}

// Members are built top down and destroyed bottom up, so their order matters: depo takes its path
// from gecici, auth takes its address from sunucu, and pencere comes after auth so that the
// screens it owns are deleted while the container they were given still exists.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    FatBelgeDeposu depo{QDir(gecici.yol()).filePath(QStringLiteral("onbellek/zelpa_fatura"))};
    QWidget pencere;
    QStringList basilan;

    // Scripts the replies that don't depend on the invoice under test. The options carry just a
    // version and no rights block, so a screen test gets its rights from the invoice's own
    // "izinler".
    Ortam() {
        sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/faturalar/secenekler"), 200, true, QString(),
                           {{"surum", 1}});
        // The invoice named here has the id and number of gelenFatura's default; a test that opens
        // the stock card for another id needs a reply of its own.
        sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/fatura-stok/hazirla"), 200, true, QString(),
                           {{"fatura", {{"id", 7}, {"no", "ALS2024000000007"}}},
                            {"depolar", J::array({{{"id", 1}, {"ad", "Merkez Depo"}}})},
                            {"kalemler", J::array({{{"id", 701}, {"sira", 1}, {"ad", "Zeytinyağı 5 L"}}})}});
        // Done in the constructor, ahead of any screen, so that the document service found in the
        // container is the one built on depo, whose folder lies below the temporary one.
        auth.kapsayici.koy(std::make_unique<FatBelgeServisi>(fatIstemciProvider(auth.kapsayici), depo,
                                                             [] { return qint64(42); }));
        // Stands in for printing: the path is noted in basilan and no printer is involved. The
        // outer lambda is a plain function, so the path is recorded at the call itself, before
        // anyone awaits the returned task.
        fatKabukProvider(auth.kapsayici).yazdir = [this](QString yol, QString) -> QCoro::Task<int> {
            basilan << yol;
            // The number travels as a parameter, which is copied into the coroutine's frame. A
            // capture would live in this temporary lambda, which is gone once the return statement
            // ends, while the task may still be running.
            return [](int n) -> QCoro::Task<int> {
                co_return n;
            }(3);
        };
        pencere.resize(1400, 860);
    }
    Kapsayici &k() { return auth.kapsayici; }
    // The path is made from the body's own id, so the two cannot disagree; a body without an id is
    // served under 7. The tests call it before ac(), after their last change to the JSON.
    void detay(const J &veri) {
        sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/faturalar/%1").arg(veri.value("id", 7)), 200,
                           true, QString(), veri);
    }
    // The screen belongs to pencere, so callers must not delete it. It returns without waiting for
    // the reply: a test has to wait, as with QTRY_VERIFY(e->detay()), before it looks at cards or
    // sends keys that need the invoice.
    FatDetayEkrani *ac(qint64 id = 7) {
        auto *e = new FatDetayEkrani(k(), id, &pencere);
        e->resize(pencere.size());
        pencere.show();
        e->show();
        return e;
    }
    // Counts requests for the document alone, not for the detail, which lets ctrlP tell a fetched
    // PDF from a remembered one.
    int belgeIstegi(qint64 id = 7) const {
        return sunucu.istekSayisi("GET", QStringLiteral("/api/mobile/faturalar/%1/belge").arg(id));
    }
};

FatDetay detayOku(const J &v) {
    return FatDetay::json(v);
}

} // namespace

// A slot ending in _data fills the table for the slot of the same name, which Qt Test then runs
// once per row. Tests that need the server create an Ortam in their body, so requests, remembered
// routes and printed paths do not carry over from row to row; the others work on parsed JSON or
// plain values.
class TstFaturaDetay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The module's route table: each route gives its screen, or none so the resolver asks the other
    // modules (a path compared exactly, trailing "/" trimmed only past three characters).
    void rotaTablosu_data() {
        // The rows pass string literals, which Qt Test stores as QString; the column types here
        // must stay equal to those named in QFETCH, or the fetch aborts the test.
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("ekran"); // class name; empty: none
        QTest::addColumn<QString>("ilk");   // the queue's filter or the despatch notes' direction
        QTest::newRow("ana sayfa") << "/faturalar"
                                   << "tarvix::FatYonetimEkrani"
                                   << "";
        // Both trailing slashes go, not just the last one: the path is compared as
        // "/faturalar/genel".
        QTest::newRow("genel, iki eğik çizgi") << "/faturalar/genel//"
                                               << "tarvix::FatYonetimEkrani"
                                               << "";
        QTest::newRow("kök") << "/"
                             << ""
                             << "";
        QTest::newRow("gelen") << "/faturalar/gelen?cari_id=5"
                               << "tarvix::FatListeEkrani"
                               << "";
        QTest::newRow("giden") << "/faturalar/giden"
                               << "tarvix::FatListeEkrani"
                               << "";
        QTest::newRow("büyük harf") << "/FATURALAR/GELEN"
                                    << ""
                                    << "";
        QTest::newRow("detay") << "/faturalar/detay?id=3"
                               << "tarvix::FatDetayEkrani"
                               << "";
        QTest::newRow("onay kutusu") << "/fatura-onaylarim"
                                     << "tarvix::FatOnayKutusuEkrani"
                                     << "";
        // The query can turn a route away as well: with kaynak=teklif there is no screen, while
        // the same path bare or with taslak=3 opens the form.
        QTest::newRow("tekliften oluştur") << "/faturalar/olustur?kaynak=teklif&teklif_id=4"
                                           << ""
                                           << "";
        QTest::newRow("satış kuyruğu") << "/faturalar/satis-kuyrugu"
                                       << ""
                                       << "";
        QTest::newRow("oluştur") << "/faturalar/olustur"
                                 << "tarvix::FatOlusturEkrani"
                                 << "";
        QTest::newRow("taslaktan oluştur") << "/faturalar/olustur?taslak=3"
                                           << "tarvix::FatOlusturEkrani"
                                           << "";
        QTest::newRow("kuyruk") << "/faturalar/kuyruk"
                                << "tarvix::FatKuyrukEkrani"
                                << "acik";
        QTest::newRow("kuyruk hata") << "/faturalar/kuyruk?durum=hata"
                                     << "tarvix::FatKuyrukEkrani"
                                     << "hata";
        // An unknown filter is not an error; it falls back to "acik", the same as no filter.
        QTest::newRow("kuyruk bilinmeyen") << "/faturalar/kuyruk?durum=x"
                                           << "tarvix::FatKuyrukEkrani"
                                           << "acik";
        QTest::newRow("irsaliye") << "/faturalar/irsaliye"
                                  << "tarvix::FatIrsaliyeEkrani"
                                  << "gelen";
        QTest::newRow("irsaliye giden") << "/faturalar/irsaliye?yon=giden"
                                        << "tarvix::FatIrsaliyeEkrani"
                                        << "giden";
        // The direction's value is compared with its case, like the path, so GIDEN is not
        // recognised and the default "gelen" stands.
        QTest::newRow("irsaliye büyük harf") << "/faturalar/irsaliye?yon=GIDEN"
                                             << "tarvix::FatIrsaliyeEkrani"
                                             << "gelen";
    }
    void rotaTablosu() {
        QFETCH(QString, rota);
        QFETCH(QString, ekran);
        Ortam o;
        const EkranKurucu kurucu = faturaEkraniUret(RotaParcalari::ayristir(rota));
        QCOMPARE(bool(kurucu), !ekran.isEmpty());
        if (!kurucu)
            return;
        // The widget has two owners, the pointer and its parent window. That works because w is
        // declared after o and so is destroyed first, and a QWidget removes itself from its parent
        // on destruction; with the order swapped it would be deleted twice.
        std::unique_ptr<QWidget> w(kurucu.kur(o.k(), &o.pencere));
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), ekran);
        QFETCH(QString, ilk);
        if (auto *k = qobject_cast<FatKuyrukEkrani *>(w.get())) {
            QCOMPARE(k->suzgec(), ilk);
            QCOMPARE(k->istenenSayfa(), 1);
        }
        // Looked at straight after construction with no wait, so nothing may be on show yet.
        if (auto *i = qobject_cast<FatIrsaliyeEkrani *>(w.get())) {
            QCOMPARE(i->yon(), ilk);
            QVERIFY(!i->gosterilen());
        }
    }

    // The route's id: none, not a number or 0 give the invalid card, no request and no keys.
    void rotaninKimligi_data() {
        // The second column is the id the screen must report: whatever cannot name an invoice, a
        // negative number included, becomes 0. In the last row the slash before the query is
        // trimmed, so the id 12 is still read.
        QTest::addColumn<QString>("rota");
        QTest::addColumn<qint64>("id");
        QTest::newRow("kimlik yok") << "/faturalar/detay" << qint64(0);
        QTest::newRow("sayı değil") << "/faturalar/detay?id=abc" << qint64(0);
        QTest::newRow("sıfır") << "/faturalar/detay?id=0" << qint64(0);
        QTest::newRow("eksi") << "/faturalar/detay?id=-4" << qint64(0);
        QTest::newRow("geçerli") << "/faturalar/detay/?id=12" << qint64(12);
    }
    void rotaninKimligi() {
        QFETCH(QString, rota);
        QFETCH(qint64, id);
        Ortam o;
        const EkranKurucu kurucu = faturaEkraniUret(RotaParcalari::ayristir(rota));
        QVERIFY(kurucu);
        std::unique_ptr<QWidget> w(kurucu.kur(o.k(), &o.pencere));
        auto *e = qobject_cast<FatDetayEkrani *>(w.get());
        QVERIFY(e);
        QCOMPARE(e->id(), id);
        // The valid row ends here, since no detail was scripted for invoice 12; the rest concerns
        // the card shown for an id of 0.
        if (id > 0)
            return;
        auto *kart = qobject_cast<FatBilgiKarti *>(e->durumKarti());
        QVERIFY(kart);
        QCOMPARE(kart->baslik(), QStringLiteral("Geçersiz fatura"));
        QCOMPARE(kart->eylemEtiketleri(), QStringList{QStringLiteral("Faturalara dön")});
        // Sent straight to the screen, which is not shown and has no focus, so the key arrives
        // regardless of the window's state.
        QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
        QCoreApplication::sendEvent(e, &f5);
        // Nothing is expected to happen, so there is no condition to wait for; the pause gives a
        // wrongly sent request time to reach the server. The count that follows covers every path,
        // so even asking for the options would fail the row.
        QTest::qWait(50);
        QCOMPARE(o.sunucu.istekSayisi(), 0);
    }

    // The cards of an incoming invoice stand in their order; the stock card comes only with the
    // full detail, and an older server's reply shows the limited band instead.
    void kartlar_data() {
        QTest::addColumn<bool>("eski");
        QTest::addColumn<QString>("yon");
        QTest::addColumn<QStringList>("kartlar");
        QTest::newRow("gelen, tam") << false << "gelen"
                                    << QStringList{"ust-serit",     "taraf-tutar", "onay-karti",
                                                   "stok-karti",    "cari-karti",  "satirlar-karti",
                                                   "stok-kartlari", "not-karti",   "teknik-kart"};
        // Against the full reply, the limited band comes in second place and both the stock card
        // and the "cari-karti" drop out, although the JSON still has its "cari" block.
        QTest::newRow("gelen, eski sunucu")
            << true << "gelen"
            << QStringList{"ust-serit",      "sinirli-bant",  "taraf-tutar", "onay-karti",
                           "satirlar-karti", "stok-kartlari", "not-karti",   "teknik-kart"};
        // Only "yon" differs from the first row's JSON, so the approval block is still in the
        // reply; the direction alone keeps the approval and stock cards away.
        QTest::newRow("giden") << false << "giden"
                               << QStringList{"ust-serit",     "taraf-tutar", "cari-karti", "satirlar-karti",
                                              "stok-kartlari", "not-karti",   "teknik-kart"};
    }
    void kartlar() {
        QFETCH(bool, eski);
        QFETCH(QString, yon);
        Ortam o;
        J v = gelenFatura();
        v["yon"] = yon.toStdString();
        // The missing documents block is what makes a reply count as an older server's here; every
        // other field stays as in the full one.
        if (eski)
            v.erase("belgeler");
        o.detay(v);
        FatDetayEkrani *e = o.ac();
        QTRY_VERIFY(e->detay());
        QTEST(e->kartlar(), "kartlar");
        QCOMPARE(e->stokKarti() != nullptr, !eski && yon == u"gelen");
        QCOMPARE(e->pdfGorunur(), !eski);
        // The header offers the PDF buttons only with the documents block.
        QCOMPARE(e->ustSerit()->eylem(QStringLiteral("Yazdır")) != nullptr, !eski);
    }

    // Ctrl+P twice fetches the PDF once and prints it once; a later Ctrl+P prints the remembered
    // PDF without a request; the document panel shows the fetched PDF instead of offering to fetch
    // it; an invoice without a PDF ignores the key.
    void ctrlP() {
        Ortam o;
        o.detay(gelenFatura());
        // A raw reply, because the document comes as bytes and not in the JSON envelope. The key
        // in its header equals "anahtar" in gelenFatura's documents block; change one and the
        // other has to follow.
        o.sunucu.yanitla(
            "GET", QStringLiteral("/api/mobile/faturalar/7/belge"),
            Yanit::ham(200, kPdf, {{"Content-Type", "application/pdf"}, {"x-fatura-belge-anahtari", "v7"}}));
        FatDetayEkrani *e = o.ac();
        QTRY_VERIFY(e->detay());
        QVERIFY(e->pdfAlani());
        QCOMPARE(e->pdfAlani()->gorunum(), FatPdfAlani::Gorunum::getirilebilir);
        QTest::keyClick(e, Qt::Key_P, Qt::ControlModifier);
        // No wait between the two presses, so the second comes while the first fetch is still
        // under way. One print and one request afterwards show that it started nothing of its own.
        QTest::keyClick(e, Qt::Key_P, Qt::ControlModifier);
        QTRY_COMPARE(o.basilan.size(), 1);
        QCOMPARE(o.belgeIstegi(), 1);
        QVERIFY(e->hatirlanan());
        QCOMPARE(e->pdfAlani()->gorunum(), FatPdfAlani::Gorunum::belge);
        QTest::keyClick(e, Qt::Key_P, Qt::ControlModifier);
        QTRY_COMPARE(o.basilan.size(), 2);
        QCOMPARE(o.belgeIstegi(), 1);

        // A second environment with its own server, so its document count starts at 0 whatever the
        // first half requested.
        Ortam p;
        J v = gelenFatura();
        v["belgeler"]["pdf"]["var"] = false;
        p.detay(v);
        FatDetayEkrani *f = p.ac();
        QTRY_VERIFY(f->detay());
        QTest::keyClick(f, Qt::Key_P, Qt::ControlModifier);
        QTest::qWait(100);
        QCOMPARE(p.belgeIstegi(), 0);
        QVERIFY(!f->ustSerit()->eylem(QStringLiteral("Yazdır")));
    }

    // Esc goes back to the route remembered for this very invoice (the list with its filters);
    // another invoice's pair, or none, leads to the list of the direction; before the invoice
    // came, to the module's home.
    void escDonus_data() {
        // A ciftId of 0 means that no return route is stored at all; 8 stores one for an invoice
        // other than the opened 7, which must be ignored.
        QTest::addColumn<qint64>("ciftId");
        QTest::addColumn<bool>("yuklensin");
        QTest::addColumn<QString>("beklenen");
        const QString liste = QStringLiteral("/faturalar/gelen?q=Ege&donem=tumu&siralama=tutar_azalan");
        QTest::newRow("bu faturanın dönüşü") << qint64(7) << true << liste;
        QTest::newRow("başka faturanın") << qint64(8) << true << QStringLiteral("/faturalar/gelen");
        QTest::newRow("dönüş yok") << qint64(0) << true << QStringLiteral("/faturalar/gelen");
        QTest::newRow("yüklenemedi") << qint64(0) << false << QStringLiteral("/faturalar");
    }
    void escDonus() {
        QFETCH(qint64, ciftId);
        QFETCH(bool, yuklensin);
        Ortam o;
        if (yuklensin)
            o.detay(gelenFatura());
        else
            o.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/faturalar/7"), 404, false,
                                 QStringLiteral("Fatura bulunamadı."), {{"kod", "bulunamadi"}});
        // Stored before the screen opens, as the list would have done on the way in. The route is
        // the same for 7 and 8, so the id alone decides whether Esc follows it.
        if (ciftId > 0)
            fatDonusProvider(o.k()).ayarla(
                ciftId, QStringLiteral("/faturalar/gelen?q=Ege&donem=tumu&siralama=tutar_azalan"));
        FatDetayEkrani *e = o.ac();
        if (yuklensin)
            QTRY_VERIFY(e->detay());
        else
            QTRY_VERIFY(qobject_cast<FatDurumKarti *>(e->durumKarti()) &&
                        qobject_cast<FatDurumKarti *>(e->durumKarti())->kart());
        QTest::keyClick(e, Qt::Key_Escape);
        QTEST(o.k().al<SeciliRota>().deger(), "beklenen");
    }

    void panelGenisligi_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("panel");
        // Each step is tested on both sides: 1250 is the first width with 440, 1000 the first with
        // 380, and anything below gets 340.
        QTest::newRow("1250") << 1250 << 440;
        QTest::newRow("1249") << 1249 << 380;
        QTest::newRow("1000") << 1000 << 380;
        QTest::newRow("999") << 999 << 340;
    }
    void panelGenisligi() {
        QFETCH(int, genislik);
        QTEST(fatPdfPanelGenisligi(genislik), "panel");
    }

    // The invoice's block is used whole once it sets one right; an empty one falls to the options'.
    void izinBlogu() {
        // The two blocks set different rights on purpose: if they were merged, duzenle would come
        // through from the options, and the second check would fail.
        FatDetay d;
        d.izinler.onayla = true;
        FatSecenekler s;
        s.izinler.duzenle = true;
        QCOMPARE(fatDetayIzinleri(d, s).onayla, std::optional<bool>(true));
        QVERIFY(!fatDetayIzinleri(d, s).duzenle);
        d.izinler = {};
        QCOMPARE(fatDetayIzinleri(d, s).duzenle, std::optional<bool>(true));
        QVERIFY(fatDetayIzinleri(d, std::nullopt).bos());
    }

    // The cancel button of an outgoing invoice: its label with the days left, its tooltip, and
    // whether it acts; the download menu's entries.
    void iptalDugmesi_data() {
        // The days are a QVariant so that a row can leave them out: an invalid one writes no
        // "kalan_gun" at all, which differs from 0 (last day) and from -1 (expired).
        QTest::addColumn<bool>("uygun");
        QTest::addColumn<QVariant>("kalan");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QString>("ipucu");
        const QString web = QStringLiteral("İptal masaüstünde sonraki fazda; web panelinde açılır.");
        QTest::newRow("bugün") << true << QVariant(0) << "İptal Et — web'de (bugün son gün)" << web;
        QTest::newRow("doldu") << true << QVariant(-1) << "İptal Et — web'de (süresi doldu)" << web;
        QTest::newRow("gün yok") << true << QVariant() << "İptal Et — web'de" << web;
        // When cancelling is not possible the days move from the label to the tooltip, next to the
        // reason, and the button is still there but has no action.
        QTest::newRow("uygun değil") << false << QVariant(5) << "İptal Et — web'de"
                                     << "İptal için uygun değil · 5 gün kaldı";
    }
    void iptalDugmesi() {
        QFETCH(bool, uygun);
        QFETCH(QVariant, kalan);
        J v = gelenFatura();
        v["yon"] = "giden";
        v["belgeler"]["ubl"] = {{"var", true}};
        v["belgeler"]["html"] = {{"var", true}};
        v["iptal"] = {{"uygun", uygun}, {"web_yolu", "javascript:alert(1)"}};
        if (kalan.isValid())
            v["iptal"]["kalan_gun"] = kalan.toInt();
        FatYetki yetki;
        yetki.iptal = true;
        FatUstSerit s({.detay = detayOku(v), .yetki = yetki});
        QFETCH(QString, etiket);
        DpxDugme *b = s.eylem(etiket);
        QVERIFY(b);
        QTEST(b->toolTip(), "ipucu");
        QCOMPARE(b->eylemVar(), uygun);
        // CSV is offered although the documents block has no entry for it; the other four each
        // have one with "var" set, two of them added above.
        QCOMPARE(
            s.indirmeler(),
            (QList<std::pair<QString, QString>>{
                {"PDF", "pdf"}, {"XML", "xml"}, {"UBL (XML)", "ubl"}, {"HTML", "html"}, {"CSV", "csv"}}));
        QVERIFY(s.eylemler().endsWith(QStringLiteral("Web panelinde aç")));
        // Without the cancel right the button is not there.
        FatUstSerit t({.detay = detayOku(v)});
        QVERIFY(!t.eylem(etiket));
    }

    // The GİB answer notes; the web approval shows for the approve right, owner level or the
    // flow's own assignee, and only while the flow is pending.
    void onayKarti_data() {
        QTest::addColumn<J>("gib");
        // The underscore is needed: "not" is an operator token in C++ and cannot name a variable
        // in QFETCH. An empty text stands for no note at all.
        QTest::addColumn<QString>("not_");
        QTest::newRow("süre var") << J{{"gerekli", true}, {"son_tarih", "2024-05-10"}, {"kalan_gun", 3}}
                                  << "Ticari fatura: iç onaydan ayrı olarak GİB'e resmî KABUL/RED yanıtı "
                                     "gerekiyor — son tarih 10.05.2024 (3 gün kaldı).";
        QTest::newRow("doldu, tarihsiz") << J{{"gerekli", true}, {"suresi_doldu", true}}
                                         << "Ticari fatura: GİB'e resmî KABUL/RED yanıtı süresi doldu.";
        QTest::newRow("doldu, tarihli")
            << J{{"gerekli", true}, {"suresi_doldu", true}, {"son_tarih", "2024-05-10"}}
            << "Ticari fatura: GİB'e resmî KABUL/RED yanıtı süresi doldu (10.05.2024).";
        QTest::newRow("gerekmez") << J{{"gerekli", false}} << "";
    }
    void onayKarti() {
        QFETCH(J, gib);
        QFETCH(QString, not_);
        Ortam o;
        J v = gelenFatura();
        v["onay"]["gib_yanit"] = gib;
        // The second entry has a time and nothing else: its line for the change of state stays
        // empty, hence the leading line break expected below, and midnight is shown as a bare
        // date, while 10:30 is kept.
        v["onay"]["gecmis"] = J::array({{{"zaman", "2024-05-02 10:30:00"},
                                         {"aktor_ad", "Ayşe"},
                                         {"onceki", "PENDING_EMPLOYEE"},
                                         {"sonraki", "PENDING_OWNER"},
                                         {"not", "uygun"}},
                                        {{"zaman", "2024-05-03 00:00:00"}}});
        // Empty rights, and no assignee in the flow: the web button must be missing although the
        // flow is pending with PENDING_OWNER.
        FatOnayKarti kart(o.k(), detayOku(v), FatYetki{});
        QCOMPARE(kart.notlar(), not_.isEmpty() ? QStringList{} : QStringList{not_});
        QCOMPARE(kart.cizelge(), (QStringList{QStringLiteral("Personel onayında → Firma sahibi onayında\n"
                                                             "02.05.2024 10:30 · Ayşe · “uygun”"),
                                              QStringLiteral("\n03.05.2024")}));
        QVERIFY(!kart.webDugmesi());
    }
    void onayWebde() {
        const FatAd atanan{5, QStringLiteral("Ayşe")};
        // The arguments are the rights, the flow's assignee and the signed-in user's id. Without
        // rights the two ids must match, so 6 against 5 fails; with a right neither id is needed.
        QVERIFY(!fatOnayWebdeGorunur({}, atanan, 6));
        QVERIFY(fatOnayWebdeGorunur({}, atanan, 5));
        QVERIFY(!fatOnayWebdeGorunur({}, std::nullopt, 5));
        QVERIFY(fatOnayWebdeGorunur({.onayla = true}, std::nullopt, std::nullopt));
        QVERIFY(fatOnayWebdeGorunur({.yonetici = true}, std::nullopt, std::nullopt));
    }

    // The amounts' rows: the discount only when sent and not zero, one row per VAT rate, the
    // currency's sign after every amount.
    void tutarlar() {
        // Designated initialisers must follow the order in which FatTutarlar declares its fields.
        // The rates 18 and 0.5 cover both forms, a whole rate without decimals and a fractional
        // one with two ("%0,50").
        FatTutarlar t{.paraBirimi = QStringLiteral("USD"),
                      .matrah = 100,
                      .kdv = 18.5,
                      .toplam = 118.5,
                      .odenecek = 118.5,
                      .iskontoToplam = 0,
                      .kdvDokumu = {{18, 100, 18}, {0.5, 100, 0.5}}};
        using L = QList<std::pair<QString, QString>>;
        QCOMPARE(FatTarafTutar::tutarSatirlari(t), (L{{"Matrah", "100,00 $"},
                                                      {"KDV %18", "18,00 $  (matrah 100,00 $)"},
                                                      {"KDV %0,50", "0,50 $  (matrah 100,00 $)"},
                                                      {"KDV toplam", "18,50 $"},
                                                      {"Toplam", "118,50 $"},
                                                      {"Ödenecek", "118,50 $"}}));
        // With a discount and no breakdown the rows begin İskonto, Matrah, KDV, so index 2 is the
        // VAT sum; with no rates listed above it, its label is "KDV" and not "KDV toplam".
        t.iskontoToplam = 5;
        t.kdvDokumu.clear();
        t.paraBirimi = QStringLiteral("TRY");
        const L l = FatTarafTutar::tutarSatirlari(t);
        QCOMPARE(l.first(), (std::pair<QString, QString>{"İskonto", "5,00 ₺"}));
        QCOMPARE(l.at(2).first, QStringLiteral("KDV"));
    }
    void tarafKartlari() {
        FatTarafTutar t(detayOku(gelenFatura()));
        // Shown first because Qt holds back a hidden widget's resize event until it is shown, and
        // the layout is checked right after each resize. 860 is the first width with the parties
        // side by side.
        t.show();
        t.resize(859, 300);
        QVERIFY(!t.yanYana());
        t.resize(860, 300);
        QVERIFY(t.yanYana());
    }

    // The cells are number, name, quantity with unit, unit price, discount, VAT rate with amount,
    // and net. Absent text, discount or a line number of 0 gives "—", an absent amount gives 0,00;
    // a rate and an amount of discount are joined with " · ".
    void kalemHucreleri_data() {
        QTest::addColumn<J>("kalem");
        QTest::addColumn<QStringList>("hucreler");
        QTest::newRow("tam adet, birim")
            << J{{"sira", 1},         {"ad", "Koli"},    {"miktar", 2},     {"birim", "Adet"},
                 {"birim_fiyat", 10}, {"kdv_orani", 20}, {"kdv_tutari", 4}, {"satir_net", 20}}
            << QStringList{"1", "Koli", "2 Adet", "10,00 ₺", "—", "%20 · 4,00 ₺", "20,00 ₺"};
        QTest::newRow("kesirli, birimsiz, oran iskontosu")
            << J{{"sira", 0}, {"miktar", 2.5}, {"iskonto_orani", 10}, {"kdv_orani", 0.5}}
            << QStringList{"—", "—", "2,50", "0,00 ₺", "%10", "%0,50 · 0,00 ₺", "0,00 ₺"};
        QTest::newRow("tutar iskontosu")
            << J{{"sira", 3}, {"miktar", 1}, {"iskonto_tutari", 5}}
            << QStringList{"3", "—", "1", "0,00 ₺", "5,00 ₺", "%0 · 0,00 ₺", "0,00 ₺"};
        QTest::newRow("ikisi") << J{{"sira", 4}, {"miktar", 1}, {"iskonto_orani", 2.5}, {"iskonto_tutari", 1}}
                               << QStringList{"4",           "—",     "1", "0,00 ₺", "%2,50 · 1,00 ₺",
                                              "%0 · 0,00 ₺", "0,00 ₺"};
    }
    void kalemHucreleri() {
        QFETCH(J, kalem);
        QTEST(fatKalemHucreleri(FatKalem::json(kalem), QStringLiteral("TRY")), "hucreler");
    }

    // A stock card's VAT always without decimals; an unnamed one by its id.
    void stokKartiHucreleri() {
        // The rate 0.5 is rounded to "%1" here, while a line's cell keeps it as "%0,50"; the two
        // tables format VAT differently, so a shared formatter would break one of these tests.
        const FatStokKarti k =
            FatStokKarti::json(J{{"id", 9}, {"miktar", 1.5}, {"tutar", 10}, {"kdv_orani", 0.5}});
        QCOMPARE(fatStokKartiHucreleri(k, QStringLiteral("EUR")),
                 (QStringList{"#9", "—", "—", "1,50", "10,00 €", "%1"}));
    }

    // The technical rows: the GİB state's parts present, the status description only when there
    // is one; the UUID's copy button puts it on the clipboard with the toast.
    void teknik() {
        FatDetay d;
        // With the code absent, the description alone fills the "GİB durum" row and gets no row of
        // its own. An absent update time keeps its row, with "—".
        d.teknik.gibDurumAciklama = QStringLiteral("Başarıyla tamamlandı");
        const auto satirlar = fatTeknikSatirlari(d);
        QCOMPARE(satirlar.at(4), (std::pair<QString, QString>{"GİB durum", "Başarıyla tamamlandı"}));
        QVERIFY(std::none_of(satirlar.begin(), satirlar.end(),
                             [](const auto &s) { return s.first == u"Durum açıklaması"; }));
        QCOMPARE(satirlar.last(), (std::pair<QString, QString>{"Güncelleme", "—"}));
        QVERIFY(!FatTeknikKart(d).kopyalaDugmesi());

        QWidget pencere;
        pencere.resize(800, 600);
        d.teknik.uuid = QStringLiteral("8d51eafb-c34e");
        // Given a parent window because the toast is looked for among the children of pencere. The
        // clipboard is read at once after the click, so the copy has to happen within the click
        // itself; the toast may come later and is waited for.
        auto *kart = new FatTeknikKart(d, &pencere);
        pencere.show();
        QVERIFY(kart->kopyalaDugmesi());
        QTest::mouseClick(kart->kopyalaDugmesi(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("8d51eafb-c34e"));
        // Message and second line are joined with "|" so that a single comparison requires both on
        // the same toast.
        const auto gosterildi = [&pencere] {
            for (const ToastKarti *t : pencere.findChildren<ToastKarti *>())
                if (t->toast().mesaj + u'|' + t->toast().alt == u"UUID kopyalandı|8d51eafb-c34e")
                    return true;
            return false;
        };
        QTRY_VERIFY(gosterildi());
    }
};

} // namespace tst_fatura_detay

#include "tests/destek/test_kaydi.h"
// Supplies main() for the test program. The .moc file has to be included below because the
// Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(tst_fatura_detay::TstFaturaDetay)
#include "tst_fatura_detay.moc"
