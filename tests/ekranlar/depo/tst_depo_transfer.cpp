// The transfer screen: its route, the status rules, the list and detail panels offscreen, the
// status changes and line writes against the scripted server (the completion's two questions,
// a consent asked for without lines, lost answers), the new-transfer dialog, and completion
// against the stand-in, whose stock moves once however often a lost answer is tried again.
#include "app/ekranlar/depo/depo_belirsiz_bandi.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/ortak/liste_parcalari.h"
#include "app/ekranlar/depo/tarih_sorusu.h"
#include "app/ekranlar/depo/transfer/depo_transfer_ekrani.h"
#include "app/ekranlar/depo/transfer/depo_transfer_istemci.h"
#include "app/ekranlar/depo/transfer/transfer_denetleyici.h"
#include "app/ekranlar/depo/transfer/transfer_kurallari.h"
#include "app/ekranlar/depo/transfer/transfer_panelleri.h"
#include "app/ekranlar/depo/transfer/transfer_pencereleri.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_sayi.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/tiklama.h"
#include "tests/destek/yakalanan_hata.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_depo_transfer {

namespace {

// Built in order of definition: the five paths below append to kApi, so it has to stay first in
// this file. The whole path is what the scripted server is keyed by, and what the request counts
// ask for.
const QString kApi = QStringLiteral("/api/mobile");
const QString kListe = kApi + QStringLiteral("/depo/transfer");
const QString kDetay = kApi + QStringLiteral("/depo/transfer/detay");
const QString kKalem = kApi + QStringLiteral("/depo/transfer-kalem");
const QString kDurum = kApi + QStringLiteral("/depo/transfer-durum");
const QString kCoz = kApi + QStringLiteral("/depo/kart-coz");

// Body of a list answer. The two default rows cover the awkward cases: row 5 has an empty number
// and a value of 0, row 6 a status the app does not know. A caller can swap the warehouses or the
// rows without touching the rest.
Json liste(bool yazabilir = true,
           Json depolar = Json::array({{{"id", 1}, {"ad", "Merkez"}}, {{"id", 2}, {"ad", "Şube"}}}),
           Json items = Json::array(
               {{{"id", 5}, {"transfer_no", ""}, {"durum", "beklemede"}, {"toplam_deger", 0}},
                {{"id", 6}, {"transfer_no", "TRF-6"}, {"durum", "gizemli"}, {"toplam_deger", 1250}}})) {
    // "depo_yeterli" is derived from the warehouses passed in, so the two cannot disagree: two
    // give true, one or none gives false.
    return Json{{"items", items},
                {"ozet", {{"beklemede", 1}}},
                {"depolar", depolar},
                {"depo_yeterli", depolar.size() >= 2},
                {"yazabilir", yazabilir}};
}

Json detay(const char *durum = "hazirlaniyor", bool yazabilir = true) {
    return Json{
        {"transfer",
         {{"id", 9},
          {"transfer_no", "TRF-9"},
          {"durum", durum},
          {"cikis_depo_id", 1},
          {"cikis_depo_ad", ""},
          {"hedef_depo_ad", ""}}},
        {"kalemler",
         Json::array({{{"stok_kart_id", 101}, {"kart_ad", "Çay"}, {"miktar", 5}, {"cikis_bakiye", 2}},
                      {{"stok_kart_id", 102}, {"kart_ad", "Un"}, {"miktar", 3}, {"cikis_bakiye", 1}},
                      {{"stok_kart_id", 103}, {"kart_ad", "Tuz"}, {"miktar", 1}, {"cikis_bakiye", 9}}})},
        {"ozet", {{"kalem", 3}, {"eksikli", 2}, {"toplam_adet", 9}}},
        {"yazabilir", yazabilir}};
}

// An answer that is ready at once, in the coroutine form the controller's question callback
// returns. The flag is taken by value, so it lives in the coroutine's own frame.
QCoro::Task<bool> cevap(bool evet) {
    co_return evet;
}

// The new-transfer dialog's part: opens one from the first warehouse to the second.
QCoro::Task<std::optional<qint64>> demoTransferiAc(Kapsayici *oturum, QList<IdAd> depolar) {
    // The list is a by-value parameter and therefore stays alive in the coroutine frame across the
    // wait below. It must hold at least two warehouses, since entries 0 and 1 are read without a
    // check.
    QString aciklama = QStringLiteral("Deneme");
    QString tarih = QStringLiteral("2025-03-05");
    const qint64 id = co_await depoTransferIstemciProvider(*oturum).transferAc(
        std::move(aciklama), depolar[0].id, depolar[1].id, std::move(tarih));
    co_return id;
}

// The controller over the scripted server, its questions recorded and answered from a list.
QCoro::Task<> hemen(std::chrono::milliseconds) {
    // Has the shape of a wait but ignores the duration and finishes at once, so a pause before a
    // resend costs the tests no time.
    co_return;
}

// The automatic resend after an open outcome goes at once.
void kisaBekle(TransferDenetleyici &d) {
    // Either flow may be null, so each is checked by itself and the other one is still set.
    if (d.kalemAkisi())
        d.kalemAkisi()->beklemeAyarla(hemen);
    if (d.durumAkisi())
        d.durumAkisi()->beklemeAyarla(hemen);
}

// Fixture for the tests over the scripted server. Member order matters: auth is built from the
// address of sunucu, so the server has to be declared before it, and destruction runs the other
// way round. Controllers made here call back into this object, so they must be destroyed before
// it; declaring them after the fixture in a test does that.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    QStringList hatalar, bildirimler;
    QList<TransferDurumSorusu> sorular;
    QList<bool> cevaplar; // taken in order; none left: yes

    // Scripts the two reads before any controller or screen exists, so their first requests
    // already find an answer. Tests add the answers to their writes themselves.
    explicit Ortam(const Json &d = detay(), const Json &l = liste()) {
        sunucu.zarfYanitla("GET", kListe, 200, true, QString(), l);
        sunucu.zarfYanitla("GET", kDetay, 200, true, QString(), d);
    }

    // Returns a controller that has finished its first reads, or null if they do not arrive within
    // 5 seconds, which is why callers check the pointer first. With an id below 1 only the list is
    // awaited, since no detail is opened.
    std::unique_ptr<TransferDenetleyici> denetleyici(qint64 id = 9, const QString &durum = {}) {
        TransferDenetleyici::Sorular s;
        // Keeps the title alone; the second text of an error is dropped, so expected values in the
        // tests are titles.
        s.hata = [this](const QString &b, const QString &) {
            hatalar << b;
        };
        s.bildirim = [this](const QString &m) {
            bildirimler << m;
        };
        // Records the question, then takes the next answer. The empty check comes first, so
        // takeFirst is not called on an empty list. With cevaplar {true, false} the first question
        // gets yes, the second no, and a third would get yes again.
        s.onay = [this](TransferDurumSorusu soru) {
            sorular << soru;
            return cevap(cevaplar.isEmpty() || cevaplar.takeFirst());
        };
        auto d = std::make_unique<TransferDenetleyici>(auth.kapsayici, id, durum, std::move(s));
        // The wait below needs a plain pointer to capture, while d stays the owner and is handed
        // to the caller at the end.
        TransferDenetleyici *p = d.get();
        kisaBekle(*p);
        if (!QTest::qWaitFor([p, id] { return p->liste() && (id < 1 || p->detay()); }, 5000))
            return nullptr;
        return d;
    }
    // Runs the event loop until neither a write nor a code lookup is under way. False means it was
    // still busy after 5 seconds, so the result has to be checked.
    bool sakin(const TransferDenetleyici &d) {
        return QTest::qWaitFor([&d] { return !d.mesgul() && !d.cozuluyor(); }, 5000);
    }
    // Tests note this count before a write and later wait for a larger one. That proves the detail
    // was read again without fixing how many reads it took.
    int detayOkuma() const { return sunucu.istekSayisi("GET", kDetay); }
};

// Finds the first interactive part of a cell and returns its action without running it. The result
// is a function of its own, so a caller can hold it while the table changes. A cell with no such
// part gives an empty function, and calling that throws.
std::function<void()> dugmeEylemi(const DpxHucre &h) {
    if (const auto *satirlar = h.zenginSatirlar())
        for (const DpxHucreSatiri &s : *satirlar)
            for (const DpxParca &p : s)
                if (p.etkilesimli())
                    return p.eylem();
    return {};
}

} // namespace

// The class has no members: each slot builds its own server, session and widgets, so no test
// depends on what an earlier one left behind. Qt Test runs the private slots and feeds each
// "_data" table to the slot of the same name, one run per row.
class TstDepoTransfer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rota_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("durum");
        // The qint64 casts are needed: Qt Test compares the type of each value with its column,
        // and a plain int would not match.
        QTest::newRow("detay") << "/depo/transfer?id=12" << qint64(12) << "";
        QTest::newRow("süzgeç") << "/depo/transfer?durum=transferde" << qint64(0) << "transferde";
        // An id that is no number must end as 0, which opens the list and not a detail.
        QTest::newRow("sayı olmayan id") << "/depo/transfer?id=x" << qint64(0) << "";
    }
    void rota() {
        QFETCH(QString, rota);
        Ortam o;
        modulListesiniKoy(o.auth.kapsayici, {depoKaydi()});
        // The screen has no parent here, so the pointer owns it. Declared after the fixture, it is
        // destroyed while the container it was built on still exists.
        std::unique_ptr<QWidget> ekran(ekranUret(o.auth.kapsayici, rota));
        // The cast is the actual route check: it gives null when the route led to no screen or to
        // another kind of screen.
        auto *t = qobject_cast<DepoTransferEkrani *>(ekran.get());
        QVERIFY(t);
        QTEST(t->denetleyici().id(), "id");
        QTEST(t->denetleyici().durumFiltresi(), "durum");
        // An id below 1 means the list is showing. The "id=12" row stops before this, since it has
        // no filter pill to look at.
        if (t->denetleyici().id() < 1) {
            // The filter pill of the status shows selected ("Yolda" for "transferde").
            QTRY_COMPARE(t->listePaneli()->durum(), 4);
            // Collects every selected pill and not just the expected one, so the comparison also
            // fails when two are selected at once.
            QStringList secili;
            for (DepoFiltrePili *p : t->listePaneli()->piller())
                if (p->secili())
                    secili << p->metin();
            QCOMPARE(secili,
                     QStringList{t->denetleyici().durumFiltresi().isEmpty() ? QStringLiteral("Tümü")
                                                                            : QStringLiteral("Yolda")});
        }
    }

    // ---- rules

    void durumKurallari_data() {
        // For each status: the pill's text, the buttons in the order they are offered, and one
        // code per step of the flow strip. Lists are compared whole, so a changed order fails as
        // well as a missing entry.
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("pil");
        QTest::addColumn<QStringList>("dugmeler");
        QTest::addColumn<QList<int>>("akis");
        QTest::newRow("beklemede") << "beklemede"
                                   << "Bekliyor"
                                   << QStringList{"Hazırlamaya Başla", "Yola Çıkar", "Teslim Al ve Tamamla",
                                                  "İptal Et"}
                                   << QList<int>{1, 0, 0, 0};
        QTest::newRow("hazırlanıyor")
            << "hazirlaniyor"
            << "Hazırlanıyor" << QStringList{"Yola Çıkar", "Teslim Al ve Tamamla", "İptal Et"}
            << QList<int>{2, 1, 0, 0};
        // A status the app does not know shows its raw text and still counts as open: it can be
        // completed or cancelled, but the steps in between are not offered.
        QTest::newRow("bilinmeyen açık")
            << "gizemli"
            << "gizemli" << QStringList{"Teslim Al ve Tamamla", "İptal Et"} << QList<int>{0, 0, 0, 0};
        QTest::newRow("tamamlandı") << "tamamlandi"
                                    << "Tamamlandı" << QStringList{} << QList<int>{2, 2, 2, 1};
        // Cancelling is the one case here whose strip has five entries; the others have four.
        QTest::newRow("iptal") << "iptal_edildi"
                               << "İptal edildi" << QStringList{} << QList<int>{0, 0, 0, 0, 3};
    }
    void durumKurallari() {
        QFETCH(QString, durum);
        QTEST(transferDurumPili(durum).metin, "pil");
        QStringList dugmeler;
        for (const TransferDugmesi &b : transferAksiyonlari(durum))
            dugmeler << b.etiket;
        QTEST(dugmeler, "dugmeler");
        // The strip is a real widget, but neither a parent nor showing it is needed to read its
        // steps after ayarla.
        TransferAkisSeridi serit;
        serit.ayarla(durum);
        QTEST(serit.adimlar(), "akis");
    }

    void bilinmeyenDurumGri() {
        const DpxPill::Veri bilinmeyen = transferDurumPili(QStringLiteral("gizemli"));
        QCOMPARE(bilinmeyen.arka, DpxPill::pillRenkleri(QStringLiteral("muted")).first);
        // The counter-check: without it the test would also pass if every status were drawn grey.
        QVERIFY(transferDurumPili(QStringLiteral("transferde")).arka != bilinmeyen.arka);
    }

    void metinler() {
        // A row with nothing filled in: the questions must still come out as complete sentences
        // when number and warehouse names are missing.
        TransferSatiri bos;
        const TransferDurumSorusu s = transferDurumSorusu(bos, QStringLiteral("tamamlandi"));
        QCOMPARE(s.baslik, QStringLiteral("Transfer tamamlansın mı?"));
        QCOMPARE(s.ayar.maddeler.first(), QStringLiteral("Çıkış deposundan düşer, hedef depoya eklenir."));
        QCOMPARE(s.ayar.maddeler.size(), 3);
        QVERIFY(transferDurumSorusu(bos, QStringLiteral("iptal_edildi")).ayar.tehlike);
        // With no warehouse name the warning falls back to a general wording and leaves no gap
        // where the name would stand.
        QVERIFY(transferUyariMetni(QString()).contains(QStringLiteral("o ürünlerin çıkış deposu bakiyesi")));
        QCOMPARE(transferUyariBasligi(2), QStringLiteral("2 üründe çıkış deposu yetersiz"));
        // Too few warehouses has two wordings: a single one is named, none at all gets its own
        // sentence.
        QVERIFY(transferDepoYetersizMetni({{1, QStringLiteral("Merkez")}})
                    .contains(QStringLiteral("“Merkez” tanımlı")));
        QVERIFY(transferDepoYetersizMetni({}).contains(QStringLiteral("hiç aktif depo yok")));
        // A fixed day keeps the limits independent of the clock. For 2025 the range runs from 1
        // January two years back (2023) to 31 December of the next year (2026).
        const QDate gun(2025, 6, 15);
        QCOMPARE(depoTarihEnAz(gun), QDate(2023, 1, 1));
        QCOMPARE(depoTarihEnFazla(gun), QDate(2026, 12, 31));
        // A timestamp loses its time and is turned to day.month.year. Text in another form passes
        // through unchanged, and an empty one becomes a dash.
        QCOMPARE(depoTarihMetni(QStringLiteral("2025-03-14 09:30:00")), QStringLiteral("14.03.2025"));
        QCOMPARE(depoTarihMetni(QStringLiteral("14/03/2025")), QStringLiteral("14/03/2025"));
        QCOMPARE(depoTarihMetni(QString()), QStringLiteral("—"));
    }

    // The quantity typed in the add bar. Anything that is not a number above 0 counts as 1, so a
    // scan with an empty field adds one piece. The quantity cell of a line differs: there 0 is a
    // valid entry.
    void eklenecekMiktar_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<double>("miktar");
        QTest::newRow("virgüllü") << "2,5" << 2.5;
        QTest::newRow("sıfır") << "0" << 1.0;
        QTest::newRow("boş") << "" << 1.0;
        QTest::newRow("yalnız virgül") << "," << 1.0;
        QTest::newRow("eksi") << "-3" << 1.0;
    }
    void eklenecekMiktar() {
        QFETCH(QString, metin);
        QTEST(transferEklenecekMiktar(metin), "miktar");
    }

    // ---- the list

    void listePaneli() {
        Ortam o;
        modulListesiniKoy(o.auth.kapsayici, {depoKaydi()});
        DepoTransferEkrani ekran(o.auth.kapsayici, 0, QString());
        ekran.resize(1300, 800);
        // State 4 is where the list ends up with two or more warehouses, whether it has rows or
        // not; with fewer it ends in state 3, as listeDurumlari shows. Polled, because the answer
        // arrives through the event loop.
        QTRY_COMPARE(ekran.listePaneli()->durum(), 4);
        TransferListePaneli *p = ekran.listePaneli();
        const DpxTabloModeli *m = p->tablo()->tabloModeli();
        QCOMPARE(m->veriSatiriSayisi(), 2);
        // Row 5 has no transfer number, so its id stands in as "#5".
        QVERIFY(m->hucre(0, 0).metinHali().startsWith(QStringLiteral("#5")));
        // A value of 0 is shown as a dash and not as "0 ₺"; 1250 gets a dot between the thousands.
        QCOMPARE(m->hucre(0, 4).metinHali(), QStringLiteral("—"));
        QCOMPARE(m->hucre(1, 4).metinHali(), QStringLiteral("1.250 ₺"));
        QVERIFY(m->hucre(1, 6).metinHali().contains(QStringLiteral("gizemli")));
        QCOMPARE(p->kpiler()->kutular().size(), 5);
        // The pointer is tested first, as there is no header action when a new transfer cannot be
        // opened.
        QVERIFY(ekran.baslikEylemi() && ekran.baslikEylemi()->etiket() == QStringLiteral("Yeni Transfer"));
        QVERIFY(ekran.istasyon());
        // A row opens its transfer, and the station is told where its scans go.
        dugmeEylemi(m->hucre(0, 7))();
        // The id changes at once with the click, before any detail has been read, so it needs no
        // polling.
        QCOMPARE(ekran.denetleyici().id(), 5);
        QTRY_VERIFY(ekran.istasyon());
        QCOMPARE(ekran.denetleyici().kip().transferId, 5);
    }

    // At 1400×860 with the station open the table had about 760 px for its 900: "Durum" and the
    // row's button hid behind a sideways scroll. The narrow table drops "Kalem" and fits.
    void darListe() {
        Ortam o;
        modulListesiniKoy(o.auth.kapsayici, {depoKaydi()});
        DepoTransferEkrani ekran(o.auth.kapsayici, 0, QString());
        ekran.resize(1300, 800);
        // Shown for real, since the choice between the wide and the narrow table depends on the
        // widths the layout gives.
        ekran.show();
        QTRY_COMPARE(ekran.listePaneli()->durum(), 4);
        TransferListePaneli *p = ekran.listePaneli();
        const DpxTabloModeli *m = p->tablo()->tabloModeli();
        QVERIFY(!p->dar());
        ekran.resize(900, 760); // the table's room beside the open station
        QTRY_VERIFY(p->dar());
        // The point of the narrow form: the least width the columns need fits into the table, so
        // nothing is left to scroll sideways.
        QVERIFY(p->tablo()->enAzGenislik() <= p->tablo()->width());
        // One column fewer moves those behind it one to the left: the value from 4 to 3, the
        // status from 6 to 5, the button from 7 to 6.
        QCOMPARE(m->sutunlar().size(), 7);
        QCOMPARE(m->hucre(1, 3).metinHali(), QStringLiteral("1.250 ₺"));
        QVERIFY(m->hucre(1, 5).metinHali().contains(QStringLiteral("gizemli")));
        // Taken from the narrow table and run only after the wide one is back. It must still open
        // transfer 5, so an action may not depend on the column layout it was read from.
        const auto ac = dugmeEylemi(m->hucre(0, 6));
        ekran.resize(1300, 800);
        QTRY_VERIFY(!p->dar());
        QCOMPARE(m->sutunlar().size(), 8);
        ac();
        QCOMPARE(ekran.denetleyici().id(), 5);
    }

    // Fewer than two warehouses, no write right, an empty filter: what each shows and offers.
    void listeDurumlari_data() {
        // Columns "durum" and "metin" go together: in state 3 the text is looked for in the notice
        // about warehouses, in state 4 in the empty list's message.
        QTest::addColumn<bool>("yazabilir");
        QTest::addColumn<int>("depoSayisi");
        QTest::addColumn<QString>("filtre");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("ilkTransfer");
        QTest::addColumn<bool>("istasyon");
        QTest::newRow("tek depo") << true << 1 << "" << 3 << "“Merkez” tanımlı" << false << false;
        QTest::newRow("depo yok") << true << 0 << "" << 3 << "hiç aktif depo yok" << false << false;
        QTest::newRow("boş, süzgeçsiz")
            << true << 2 << "" << 4 << "Henüz transfer yapılmamış." << true << true;
        // An empty result under a filter does not mean there are no transfers, so the wording
        // differs and the button for a first transfer is not offered.
        QTest::newRow("boş süzgeç") << true << 2 << "transferde" << 4 << "Bu durumda sevkiyat yok." << false
                                    << true;
        // Without the write right the empty list reads the same, but the button and the scan
        // station are both gone.
        QTest::newRow("yetkisiz") << false << 2 << "" << 4 << "Henüz transfer yapılmamış." << false << false;
    }
    void listeDurumlari() {
        QFETCH(bool, yazabilir);
        QFETCH(int, depoSayisi);
        QFETCH(QString, filtre);
        QFETCH(QString, metin);
        // Starts as an explicit array: a default Json is null, and the row without warehouses
        // would then send null where a list is expected.
        Json depolar = Json::array();
        for (int i = 1; i <= depoSayisi; ++i)
            depolar.push_back({{"id", i}, {"ad", i == 1 ? "Merkez" : "Şube"}});
        Ortam o(detay(), liste(yazabilir, depolar, Json::array()));
        modulListesiniKoy(o.auth.kapsayici, {depoKaydi()});
        DepoTransferEkrani ekran(o.auth.kapsayici, 0, filtre);
        TransferListePaneli *p = ekran.listePaneli();
        // Waits for the data and not for a state, because the state to expect differs from row to
        // row.
        QTRY_VERIFY(ekran.denetleyici().liste());
        QTEST(p->durum(), "durum");
        if (p->durum() == 3)
            QVERIFY(p->yetersizMetni()->text().contains(metin));
        else
            QCOMPARE(p->bos()->metin(), metin);
        QTEST(p->ilkTransferDugmesi() != nullptr, "ilkTransfer");
        QTEST(ekran.istasyon() != nullptr, "istasyon");
        // The header action follows the right and the number of warehouses alone. Unlike the
        // first-transfer button it stays when a filter leaves the list empty.
        QCOMPARE(ekran.baslikEylemi() != nullptr, yazabilir && depoSayisi >= 2);
    }

    // ---- the detail

    void detayPaneli_data() {
        // Editing and warning are independent. Without the write right the short lines are still
        // pointed out, while a cancelled transfer hides the warning although its lines are just as
        // short.
        QTest::addColumn<bool>("yazabilir");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("duzenlenir");
        QTest::addColumn<bool>("uyari");
        QTest::newRow("açık, yazan") << true << "hazirlaniyor" << true << true;
        QTest::newRow("yetkisiz") << false << "hazirlaniyor" << false << true;
        QTest::newRow("iptal") << true << "iptal_edildi" << false << false;
    }
    void detayPaneli() {
        QFETCH(bool, yazabilir);
        QFETCH(QString, durum);
        QFETCH(bool, duzenlenir);
        // The byte array behind constData lives until the end of this statement, and detay copies
        // the text into its Json before that.
        Ortam o(detay(durum.toUtf8().constData(), yazabilir));
        modulListesiniKoy(o.auth.kapsayici, {depoKaydi()});
        DepoTransferEkrani ekran(o.auth.kapsayici, 9, QString());
        ekran.resize(1300, 800);
        ekran.show();
        TransferDetayPaneli *p = ekran.detayPaneli();
        QTRY_COMPARE(p->durum(), 2);
        // isVisibleTo asks whether the widget would show if the panel did, so the result does not
        // depend on the state of the window around it.
        QTEST(p->uyari()->isVisibleTo(p), "uyari");
        // Holds in the cancelled row too: the text is filled in even while the warning itself is
        // hidden.
        QCOMPARE(p->uyariBasligi()->text(), QStringLiteral("2 üründe çıkış deposu yetersiz"));
        QVERIFY(p->uyariMetni()->text().contains(QStringLiteral("çıkış deposu bakiyesi")));
        QCOMPARE(p->ekle()->isVisibleTo(p), duzenlenir);
        QCOMPARE(p->aksiyonlar()->isVisibleTo(p), duzenlenir);
        QCOMPARE(p->satirlar().size(), 3);
        for (QWidget *satir : p->satirlar()) {
            const bool eksik = satir->property("kartId").toLongLong() != 103;
            QCOMPARE(satir->findChild<QWidget *>(QStringLiteral("eksikIsareti"))->isVisibleTo(satir), eksik);
            QCOMPARE(satir->findChild<TransferMiktarHucresi *>()->alan()->isVisibleTo(satir), duzenlenir);
            QCOMPARE(satir->findChild<QWidget *>(QStringLiteral("kalemiCikar"))->isVisibleTo(satir),
                     duzenlenir);
        }
        QCOMPARE(p->numara()->text(), QStringLiteral("TRF-9"));
        // What can be scanned follows what can be edited: the station's mode is open exactly when
        // the quantity cells are.
        QCOMPARE(ekran.denetleyici().kip().acik, duzenlenir);
    }

    // Enter or leaving the field: a new number of 0 or more writes "ayarla", the same one nothing,
    // an entry that is no number or below 0 puts the quantity back.
    void miktarHucresi_data() {
        // Each row starts from a quantity of 5: what is typed, how many writes it causes and what
        // the field shows afterwards.
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<int>("yazma");
        QTest::addColumn<QString>("sonra");
        QTest::newRow("sıfır") << "0" << 1 << "0";
        QTest::newRow("virgül") << "," << 0 << "5";
        QTest::newRow("aynı") << "5" << 0 << "5";
        QTest::newRow("eksi") << "-1" << 0 << "5";
        QTest::newRow("ondalık") << "2,5" << 1 << "2,5";
    }
    void miktarHucresi() {
        QFETCH(QString, yazilan);
        QList<double> yazilanlar;
        // The callback stands where the write to the server would be. The list it fills is
        // declared before the cell, so it outlives it.
        TransferMiktarHucresi h([&](double m) { yazilanlar << m; });
        TransferKalemi k;
        k.miktar = 5;
        h.ayarla(k, true);
        h.alan()->setMetin(yazilan);
        h.uygula();
        // Lets the event loop run for a moment, so a second write that was only queued would be
        // counted as well.
        QTest::qWait(20);
        QTEST(int(yazilanlar.size()), "yazma");
        QTEST(h.alan()->metin(), "sonra");
        // The expected number is read from the typed text by the app's own parser, so "2,5" is
        // compared as 2.5. Rows without a write have nothing to compare.
        if (!yazilanlar.isEmpty())
            QCOMPARE(yazilanlar.first(), dpxSayiOku(yazilan).value());
    }

    // ---- status changes

    // Completing with short lines: the completion's question with its three points, the server's
    // consent request, the short lines' question, and with "Yine de tamamla" the same change once
    // more with "negatif_onay" under a new id.
    void tamamlamaEksikSorusu_data() {
        QTest::addColumn<bool>("yineDe");
        QTest::newRow("yine de tamamla") << true;
        QTest::newRow("vazgeç") << false;
    }
    void tamamlamaEksikSorusu() {
        QFETCH(bool, yineDe);
        Ortam o;
        // Answers by content and not by turn: without the consent it refuses and names the short
        // line, with it the change goes through.
        o.sunucu.isle("POST", kDurum, [](const AlinanIstek &istek) {
            // A missing key reads as an empty text, so the first request, which has no
            // "negatif_onay", takes the refusal below.
            if (istek.json().value("negatif_onay", std::string()) == "1")
                return Yanit::zarf(200, true, QStringLiteral("Transfer tamamlandı."));
            return Yanit::zarf(
                409, false, QStringLiteral("Çıkış deposunda yeterli stok yok."),
                Json{{"need_confirm", true},
                     {"eksik", Json::array({{{"ad", "Çay"}, {"istenen", 5}, {"mevcut", 2}}})}});
        });
        // The first answer is for the completion's question, the second for the one about the
        // short lines.
        o.cevaplar = {true, yineDe};
        auto d = o.denetleyici();
        QVERIFY(d);
        bekle(d->durumDegistir(QStringLiteral("tamamlandi")));
        QVERIFY(o.sakin(*d));
        QCOMPARE(o.sorular.size(), 2);
        QCOMPARE(o.sorular[0].baslik, QStringLiteral("Transfer tamamlansın mı?"));
        QCOMPARE(o.sorular[0].ayar.maddeler.size(), 3);
        QCOMPARE(o.sorular[1].baslik, QStringLiteral("Çıkış deposu yetersiz"));
        QCOMPARE(o.sorular[1].onay, QStringLiteral("Yine de tamamla"));
        QCOMPARE(o.sorular[1].ayar.maddeler.first(), QStringLiteral("Çay — deposunda 2, taşınacak 5"));
        const QList<AlinanIstek> giden = o.sunucu.istekler("POST", kDurum);
        // Declining the second question must leave it at the one refused request.
        QCOMPARE(giden.size(), yineDe ? 2 : 1);
        // The whole body is compared, so a consent sent along before anyone was asked would fail
        // here.
        QCOMPARE(giden[0].json(), (Json{{"id", 9}, {"durum", "tamamlandi"}}));
        QCOMPARE(o.bildirimler, yineDe ? QStringList{QStringLiteral("Transfer tamamlandı.")} : QStringList());
        if (yineDe) {
            QCOMPARE(giden[1].json(), (Json{{"id", 9}, {"durum", "tamamlandi"}, {"negatif_onay", "1"}}));
            // The consented change is a different request. Under the first id a server that
            // remembers ids could only repeat its refusal.
            QVERIFY(giden[1].baslik("X-Istek-Kimligi") != giden[0].baslik("X-Istek-Kimligi"));
        }
    }

    // A consent asked for without naming a line changed nothing: it is a failure, never "Durum
    // güncellendi", and the detail is read again.
    void satirsizOnayBasarisiz_data() {
        // The server's own message is shown if it has one; an empty one is replaced by a general
        // title.
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("hata");
        QTest::newRow("mesajlı") << "Onay gerekli"
                                 << "Onay gerekli";
        QTest::newRow("mesajsız") << ""
                                  << "Durum güncellenemedi.";
    }
    void satirsizOnayBasarisiz() {
        QFETCH(QString, mesaj);
        Ortam o;
        o.sunucu.zarfYanitla("POST", kDurum, 409, false, mesaj,
                             Json{{"need_confirm", true}, {"eksik", Json::array()}});
        auto d = o.denetleyici();
        QVERIFY(d);
        // Noted after the first reads are done, so only a read caused by the refused change can
        // raise the count.
        const int okuma = o.detayOkuma();
        bekle(d->durumGonder(QStringLiteral("tamamlandi"), false));
        QFETCH(QString, hata);
        QCOMPARE(o.hatalar, QStringList{hata});
        QVERIFY(o.bildirimler.isEmpty());
        QTRY_VERIFY(o.detayOkuma() > okuma);
    }

    // A change whose answer was lost is open (not a failure), read back and not sent again by
    // itself; trying it again goes under the same id (twice here, the first retry's answer lost
    // too), so the server can only answer as it did.
    void yanitsizDurumAyniKimlik() {
        Ortam o;
        // Served one per request in this order, so the three calls below meet a lost answer,
        // another lost one and a stored change.
        o.sunucu.yanitla("POST", kDurum,
                         QList<Yanit>{Yanit::dusur(), Yanit::dusur(), Yanit::zarf(200, true, QString())});
        auto d = o.denetleyici();
        QVERIFY(d);
        const int okuma = o.detayOkuma();
        bekle(d->durumGonder(QStringLiteral("transferde"), false));
        QVERIFY(o.hatalar.isEmpty());
        QVERIFY(d->belirsiz());
        QVERIFY(d->belirsizMetni().contains(QStringLiteral("Transferin durumundan")));
        QTRY_VERIFY(o.detayOkuma() > okuma);
        // Counted only after the read-back has been seen, which leaves time for an unasked resend
        // to show up.
        QCOMPARE(o.sunucu.istekSayisi("POST", kDurum), 1);
        bekle(d->durumGonder(QStringLiteral("transferde"), false));
        QVERIFY(d->belirsiz());
        bekle(d->durumGonder(QStringLiteral("transferde"), false));
        const QList<AlinanIstek> giden = o.sunucu.istekler("POST", kDurum);
        QCOMPARE(giden.size(), 3);
        QCOMPARE(giden[1].baslik("X-Istek-Kimligi"), giden[0].baslik("X-Istek-Kimligi"));
        QCOMPARE(giden[2].baslik("X-Istek-Kimligi"), giden[0].baslik("X-Istek-Kimligi"));
        // Three sends, but a single notice, from the one answer that arrived. Its message was
        // empty, so the general text is used.
        QCOMPARE(o.bildirimler, QStringList{QStringLiteral("Durum güncellendi")});
        QVERIFY(!d->belirsiz());
    }

    // While a line's write is open the shown transfer takes no edit (its quantity cells and the
    // add bar are held): the band's resend sends the same line under the same id, lost once more
    // it stays held, and once it is stored the detail takes input again.
    void belirsizkenDetayTutulur() {
        Ortam o;
        o.sunucu.yanitla("POST", kKalem,
                         QList<Yanit>{Yanit::dusur(), Yanit::dusur(), Yanit::zarf(200, true, QString())});
        modulListesiniKoy(o.auth.kapsayici, {depoKaydi()});
        DepoTransferEkrani ekran(o.auth.kapsayici, 9, QString());
        ekran.resize(1300, 800);
        ekran.show();
        TransferDetayPaneli *p = ekran.detayPaneli();
        QTRY_COMPARE(p->satirlar().size(), 3);
        TransferDenetleyici &d = ekran.denetleyici();
        // The screen builds its own controller, so the pause is taken out here by hand before the
        // first write.
        kisaBekle(d);
        // Collected afresh on each call: the detail is read again in between and may rebuild its
        // rows, and a pointer kept from before could then refer to a deleted cell.
        const auto hucreler = [p] {
            QList<DpxGirdi *> l;
            for (QWidget *satir : p->satirlar())
                l << satir->findChild<TransferMiktarHucresi *>()->alan();
            return l;
        };
        QVERIFY(hucreler().first()->alan()->isEnabled());
        bekle(d.kalem(101, 2));
        QVERIFY(d.belirsiz());
        auto *bant = ekran.findChild<DepoBelirsizBandi *>();
        QVERIFY(bant);
        // Two rounds for two resends: round 0 follows the first lost answer and its click makes
        // request 2, lost as well; round 1 must find the same held state, and its click makes
        // request 3, which is stored.
        for (int tur = 0; tur < 2; ++tur) {
            // Waits until the controller is idle too, so the held cells below are due to the open
            // line and not to a write still running.
            QTRY_VERIFY(!bant->isHidden() && !d.mesgul());
            for (DpxGirdi *h : hucreler())
                QVERIFY(!h->alan()->isEnabled());
            QVERIFY(!p->ekle()->isEnabled());
            // The band must stay usable while the rest is held, since its button is what gets the
            // transfer out of this state.
            QVERIFY(bant->isEnabled());
            QVERIFY(tiklandi(bant->yenidenGonderDugmesi()));
            QTRY_COMPARE(o.sunucu.istekSayisi("POST", kKalem), 2 + tur);
        }
        QTRY_VERIFY(!d.belirsiz() && !d.mesgul());
        QTRY_VERIFY(bant->isHidden());
        for (DpxGirdi *h : hucreler())
            QVERIFY(h->alan()->isEnabled());
        QVERIFY(p->ekle()->isEnabled());
        const QList<AlinanIstek> giden = o.sunucu.istekler("POST", kKalem);
        QCOMPARE(giden.size(), 3);
        // The same id is only right with the same body, so both are compared in all three
        // requests.
        for (const AlinanIstek &istek : giden) {
            QCOMPARE(istek.baslik("X-Istek-Kimligi"), giden[0].baslik("X-Istek-Kimligi"));
            QCOMPARE(istek.json(), giden[0].json());
        }
    }

    // ---- lines

    // The add bar's code: one product is added with the typed quantity; several or none are
    // reported and add nothing.
    void urunOkut_data() {
        // The lookup's answer is kept as raw JSON and parsed in the test. An empty "hata" means
        // that no error may be reported.
        QTest::addColumn<QByteArray>("cozum");
        QTest::addColumn<QString>("hata");
        QTest::addColumn<int>("yazma");
        QTest::newRow("tek ürün") << QByteArray(R"({"bulundu":true,"item":{"id":101,"ad":"Çay"}})") << ""
                                  << 1;
        QTest::newRow("çoklu") << QByteArray(
                                      R"({"bulundu":false,"coklu":true,"adaylar":[{"id":1},{"id":2}]})")
                               << "Birden fazla ürün eşleşti" << 0;
        QTest::newRow("yok") << QByteArray(R"({"bulundu":false,"coklu":false})") << "Ürün bulunamadı" << 0;
    }
    void urunOkut() {
        QFETCH(QByteArray, cozum);
        QFETCH(QString, hata);
        Ortam o;
        o.sunucu.zarfYanitla("GET", kCoz, 200, true, QString(), Json::parse(cozum));
        o.sunucu.zarfYanitla("POST", kKalem, 200, true, QString(), Json{{"ozet", {{"kalem", 4}}}});
        auto d = o.denetleyici();
        QVERIFY(d);
        // Spaces around the code are cut before the lookup, so " 869 " is asked for as "869".
        bekle(d->urunOkut(QStringLiteral(" 869 "), QStringLiteral("2,5")));
        QVERIFY(o.sakin(*d));
        QCOMPARE(o.sunucu.istekler("GET", kCoz).first().sorguDegeri(QStringLiteral("q")),
                 QStringLiteral("869"));
        QCOMPARE(o.hatalar, hata.isEmpty() ? QStringList() : QStringList{hata});
        QTEST(o.sunucu.istekSayisi("POST", kKalem), "yazma");
        // The typed "2,5" goes out as the text "2.5", with a dot whatever was typed, and in mode
        // "ekle", which adds to the line.
        if (o.sunucu.istekSayisi("POST", kKalem))
            QCOMPARE(o.sunucu.istekler("POST", kKalem).first().json(),
                     (Json{{"transfer_id", 9}, {"kart_id", 101}, {"miktar", "2.5"}, {"mod", "ekle"}}));
    }

    // A line whose answer was lost is open and read back, not sent again by itself; the same
    // line again keeps its id (its first retry's answer lost too), another one after that takes a
    // new id.
    void yanitsizKalem() {
        Ortam o;
        // Four answers for the four sends below: two lost for the first line, then one stored,
        // then one for the changed line.
        o.sunucu.yanitla("POST", kKalem,
                         QList<Yanit>{Yanit::dusur(), Yanit::dusur(), Yanit::zarf(200, true, QString()),
                                      Yanit::zarf(200, true, QString())});
        auto d = o.denetleyici();
        QVERIFY(d);
        const int okuma = o.detayOkuma();
        bekle(d->kalem(101, 2));
        QVERIFY(o.hatalar.isEmpty());
        QVERIFY(d->belirsiz());
        QTRY_VERIFY(o.detayOkuma() > okuma);
        QCOMPARE(o.sunucu.istekSayisi("POST", kKalem), 1);
        bekle(d->kalem(101, 2));
        QVERIFY(d->belirsiz());
        bekle(d->kalem(101, 2));
        QVERIFY(!d->belirsiz());
        // Same product but another quantity, sent once the first write is settled: that is a new
        // write. Under the old id the server could take it for a repeat.
        bekle(d->kalem(101, 3));
        const QList<AlinanIstek> giden = o.sunucu.istekler("POST", kKalem);
        QCOMPARE(giden.size(), 4);
        QCOMPARE(giden[1].baslik("X-Istek-Kimligi"), giden[0].baslik("X-Istek-Kimligi"));
        QCOMPARE(giden[2].baslik("X-Istek-Kimligi"), giden[0].baslik("X-Istek-Kimligi"));
        QVERIFY(giden[3].baslik("X-Istek-Kimligi") != giden[2].baslik("X-Istek-Kimligi"));
    }

    void kalemSil() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", kKalem, 200, true, QString(), Json::object());
        o.cevaplar = {true};
        auto d = o.denetleyici();
        QVERIFY(d);
        // The line comes from the loaded detail, which is there because denetleyici waited for it.
        // The question needs its name, the request its card id.
        bekle(d->kalemSil(d->detay()->kalemler.first()));
        QCOMPARE(o.sorular.first().baslik, QStringLiteral("Kalem çıkarılsın mı?"));
        QCOMPARE(o.sorular.first().ayar.metin, QStringLiteral("“Çay” bu transferden çıkarılacak."));
        // A removal goes through the same path as an added line. The mode "sil" makes the
        // difference, and the quantity is sent as zero.
        QCOMPARE(o.sunucu.istekler("POST", kKalem).first().json(),
                 (Json{{"transfer_id", 9}, {"kart_id", 101}, {"miktar", "0.0"}, {"mod", "sil"}}));
    }

    // ---- new transfer

    void yeniTransfer_data() {
        // A 0 means the warehouse is not touched, so the first row tests the dialog's own
        // preselection.
        QTest::addColumn<int>("cikis");
        QTest::addColumn<int>("hedef");
        QTest::addColumn<QString>("hata");
        QTest::newRow("iki depo") << 0 << 0 << "";
        QTest::newRow("aynı depo") << 1 << 1 << "Aynı depo seçilemez";
    }
    void yeniTransfer() {
        QFETCH(int, cikis);
        QFETCH(int, hedef);
        QFETCH(QString, hata);
        Ortam o;
        o.sunucu.zarfYanitla("POST", kListe, 200, true, QString(), Json{{"id", 44}});
        QStringList hatalar;
        // Empty until the callback runs, so a dialog that never finished can be told from one that
        // finished with some id.
        std::optional<qint64> bitti;
        YeniTransferGovdesi g(o.auth.kapsayici, {{1, QStringLiteral("Merkez")}, {2, QStringLiteral("Şube")}},
                              {.hata = [&](const QString &b, const QString &) { hatalar << b; },
                               .bitti = [&](qint64 id) { bitti = id; },
                               .tarih = {}});
        // The first two warehouses are preselected, and they differ, so saving at once is a valid
        // transfer.
        QCOMPARE(g.cikis(), std::optional<qint64>(1));
        QCOMPARE(g.hedef(), std::optional<qint64>(2));
        if (cikis)
            g.cikisAyarla(cikis);
        if (hedef)
            g.hedefAyarla(hedef);
        // A description of nothing but spaces must arrive at the server as an empty text.
        g.aciklamaAlani()->setMetin(QStringLiteral("   "));
        g.tarihAyarla(QDate(2025, 3, 4));
        bekle(g.kaydet());
        QCOMPARE(hatalar, hata.isEmpty() ? QStringList() : QStringList{hata});
        // Finishing and failing exclude each other: with the same warehouse on both sides the
        // error is reported and bitti is not called.
        QCOMPARE(bitti.has_value(), hata.isEmpty());
        if (bitti) {
            QCOMPARE(*bitti, 44);
            QCOMPARE(o.sunucu.istekler("POST", kListe).first().json(),
                     (Json{{"cikis_depo_id", 1},
                           {"hedef_depo_id", 2},
                           {"transfer_tarihi", "2025-03-04"},
                           {"aciklama", ""}}));
        }
    }

    // Opening again after a lost answer can only bring back the first transfer.
    void yeniTransferYanitsiz() {
        Ortam o;
        o.sunucu.yanitla("POST", kListe,
                         QList<Yanit>{Yanit::dusur(), Yanit::zarf(200, true, QString(), Json{{"id", 3}})});
        QStringList hatalar;
        // The same object is saved twice, as it is what keeps the request id between the two
        // attempts. No bitti is given, since the requests themselves are what is compared.
        YeniTransferGovdesi g(
            o.auth.kapsayici, {{1, QStringLiteral("Merkez")}, {2, QStringLiteral("Şube")}},
            {.hata = [&](const QString &b, const QString &) { hatalar << b; }, .bitti = {}, .tarih = {}});
        bekle(g.kaydet());
        // Here a lost answer is reported as an error, unlike status changes and line writes, which
        // stay open without one.
        QCOMPARE(hatalar.size(), 1);
        bekle(g.kaydet());
        const QList<AlinanIstek> giden = o.sunucu.istekler("POST", kListe);
        QCOMPARE(giden.size(), 2);
        QCOMPARE(giden[1].baslik("X-Istek-Kimligi"), giden[0].baslik("X-Istek-Kimligi"));
    }

    // ---- against the stand-in

    // A new transfer opens at once, its detail shown and its row in the list.
    void yeniTransferAcilir() {
        DemoOturumu o;
        QVERIFY(o.kur(1));
        TransferDenetleyici::Sorular s;
        Kapsayici *k = o.oturum.get();
        // Takes the place of the dialog: it gets the warehouses from the controller and returns
        // the new transfer's id. The plain pointer is fine because the session is declared before
        // the controller and outlives it.
        s.yeniTransfer = [k](QList<IdAd> depolar) {
            return demoTransferiAc(k, std::move(depolar));
        };
        TransferDenetleyici d(*o.oturum, 0, QString(), std::move(s));
        QTRY_VERIFY_WITH_TIMEOUT(d.liste(), 10000);
        // The demo data already holds transfers of its own, so the new row is measured against
        // this count.
        const qsizetype once = d.liste()->items.size();
        bekle(d.yeniTransfer());
        QVERIFY(d.detayKipi());
        // The null check comes first, as the detail is empty until it has been read. The
        // description proves that it is the transfer just opened.
        QTRY_VERIFY(d.detay() && d.detay()->transfer.aciklama == u"Deneme");
        QTRY_COMPARE(d.liste()->items.size(), once + 1);
        QCOMPARE(d.liste()->items.first().id, d.id());
    }

    // Completion whose answer is lost after the server moved the stock: the automatic resend
    // under the kept id brings its answer back and moves nothing more; a new id is refused for
    // the closed transfer.
    void tamamlamaBirKezTasir() {
        DemoOturumu o;
        QVERIFY(o.kur(1));
        DepoTransferIstemci &istemci = depoTransferIstemciProvider(*o.oturum);
        // Prepared through the client directly, so the controller below starts on a finished
        // transfer with one line: one piece of card 101 from warehouse 1 to 2.
        const qint64 id =
            bekle(istemci.transferAc(QStringLiteral("Tek sefer"), 1, 2, QStringLiteral("2025-03-05")));
        bekle(istemci.transferKalem(101, QStringLiteral("ekle"), id, 1));
        // Stock and movement count are noted after the line is added and before completion, so the
        // later differences come from the completion alone.
        const double cikis = bekle(istemci.kartCoz(QString(), 101)).kart->depodaki(1);
        HareketSorgusu transferler;
        transferler.tip = QStringLiteral("transfer");
        const qint64 hareket = bekle(istemci.hareketler(transferler)).toplam;

        QStringList hatalar;
        TransferDenetleyici d(*o.oturum, id, QString(), {.hata = [&](const QString &b, const QString &) {
            hatalar << b;
        }});
        kisaBekle(d);
        QTRY_VERIFY_WITH_TIMEOUT(d.detay(), 10000);
        // Limited to the path of the status change and to one use, so the reads are not disturbed
        // and the resend gets its answer. Set only after the detail has loaded.
        demo::DemoAnahtari dusur;
        dusur.deger = 1;
        dusur.yolOneki = QStringLiteral("/depo/transfer-durum");
        dusur.kalan = 1;
        o.sunucu.anahtarlar().yazVeDusur = dusur;
        // The automatic resend under the same id brings the first answer back.
        bekle(d.durumGonder(QStringLiteral("tamamlandi"), false));
        QVERIFY(hatalar.isEmpty());
        QVERIFY(!d.belirsiz());
        QTRY_COMPARE(d.detay()->transfer.durum, QStringLiteral("tamamlandi"));
        // Pressed again, it is a new change, which the closed transfer refuses.
        bekle(d.durumGonder(QStringLiteral("tamamlandi"), false));
        QCOMPARE(hatalar.size(), 1);
        // One movement more and one piece less, although the change was sent, resent and pressed
        // again. Both are checked, because a second posting could show in either.
        QCOMPARE(bekle(istemci.hareketler(transferler)).toplam, hareket + 1);
        QCOMPARE(bekle(istemci.kartCoz(QString(), 101)).kart->depodaki(1), cikis - 1);
        const std::optional<ApiException> kapali = istisna<ApiException>(
            bekle(hatasi(istemci.transferDurum(QStringLiteral("tamamlandi"), id, false))));
        QVERIFY(kapali && kapali->kod() == 409);
    }
};

} // namespace tst_depo_transfer

#include "tests/destek/test_kaydi.h"
// The test class with Q_OBJECT is defined in a .cpp, so its generated .moc has to be included at
// the end; without it the class has no meta-object and does not link.
QTEST_MAIN(tst_depo_transfer::TstDepoTransfer)
#include "tst_depo_transfer.moc"
