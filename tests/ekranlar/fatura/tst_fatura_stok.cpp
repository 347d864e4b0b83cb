// Posting incoming invoices to stock: the readers and records, the window's decisions, checks and
// bullets, the window and the card on the stand-in, the card's states and its writes with a lost
// answer on the scripted server, and a fault loop of postings and undos whose stock movements must
// come out as one posting each.
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_stok_isle_karti.h"
#include "app/ekranlar/fatura/fat_stok_isle_penceresi.h"
#include "app/ekranlar/fatura/fs_isle_denetleyici.h"
#include "app/ekranlar/fatura/fat_yazma_akislari.h"
#include "app/ekranlar/fatura/fs_istemci.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/toast_katmani.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/ekranlar/fatura/fat_belirsiz_satirlari.h"

#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_fatura_stok {

namespace {

using J = nlohmann::ordered_json;

// Builds a line through FsKalem::json, so a test line gets the same defaults as one from the
// server. The id doubles as the order number and goes into the name: kalem(2) reads "Kalem 2" and
// shows up in messages as "2. kalem". The quantity is 2 unless given.
FsKalem kalem(qint64 id, J oneriler = J::array(), qint64 paket = 0, double miktar = 2) {
    return FsKalem::json(J{{"id", id},
                           {"sira", id},
                           {"ad", "Kalem " + std::to_string(id)},
                           {"miktar", miktar},
                           {"paket_adedi", paket},
                           {"oneriler", std::move(oneriler)}});
}

// A suggestion as the server would send it. A kartId of 0 gives a null "kart" instead of leaving
// the key out, which is the form an outside-stock suggestion takes here.
J oneri(const char *karar, qint64 kartId, qint64 skor, double carpan = 1, qint64 kural = 0) {
    J o{{"karar", karar}, {"skor", skor}, {"carpan", carpan}, {"kural_id", kural}};
    o["kart"] = kartId > 0 ? J{{"id", kartId}, {"ad", "Kart " + std::to_string(kartId)}} : J();
    return o;
}

// Fills the record by hand instead of through its reader, so only the fields set here differ from
// the defaults. With depolu false the warehouse list stays empty, the case in which no warehouse
// can be chosen.
FsHazirlik hazirlik(QList<FsKalem> kalemler, bool depolu = true) {
    FsHazirlik h;
    h.faturaId = 7;
    h.faturaNo = QStringLiteral("ALS7");
    h.tedarikci = QStringLiteral("Ege Zeytincilik A.Ş.");
    h.kalemler = std::move(kalemler);
    if (depolu)
        h.depolar = {{1, QStringLiteral("Merkez Depo")}};
    return h;
}

// Gives null while no dialog layer is open, so callers can poll it with QTRY_VERIFY until a box
// appears, and must check it before reading anything inside.
QWidget *enUstKutu(QWidget *pencere) {
    DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(pencere);
    return k ? k->kutu() : nullptr;
}

// Presses the button of that object name in the dialog on top.
bool bas(QWidget *pencere, const char *ad) {
    // The search starts at the top box and not at the window, so a button of the same name in a
    // dialog underneath is not pressed by mistake. A missing box or button gives false, which
    // fails the caller's QVERIFY at the step where it happened.
    QWidget *kutu = enUstKutu(pencere);
    auto *d = kutu ? kutu->findChild<QAbstractButton *>(QString::fromLatin1(ad)) : nullptr;
    if (!d)
        return false;
    QTest::mouseClick(d, Qt::LeftButton);
    return true;
}

// The posting window over baglam; kapandi once the opener has its answer.
QCoro::Task<> isleAc(QWidget *baglam, Kapsayici &oturum, FsHazirlik h, bool *kapandi) {
    // The preparation is taken by value and moved on, so it may be a temporary of the caller. The
    // widget, the session and the flag are held by reference or pointer across the co_await, so
    // they must outlive the task.
    QCoro::Task<bool> t = fatStokIslePenceresi(baglam, oturum, std::move(h));
    co_await std::move(t);
    *kapandi = true;
}

// The state label of the card is its header's subtitle. A card without a header gives an empty
// text, which then fails the comparison instead of crashing.
QString baslikMetni(const QWidget *kart) {
    const auto *b = kart->findChild<DpxKartBasligi *>();
    return b ? b->altBaslik() : QString();
}

// Collects the messages of the toasts that exist now. A toast comes some time after the press, so
// callers repeat this call until the text is in the list.
QStringList toastlar(const QWidget &w) {
    QStringList l;
    for (const ToastKarti *k : w.findChildren<ToastKarti *>())
        l << k->toast().mesaj;
    return l;
}

// The stand-in with a smaller catalogue, so the suggestions of every preparation come fast.
demo::DemoSunucuAyarlari kucukDepo() {
    // Starts from the quiet settings, so no fault is set unless the test sets one. The tests post
    // to card 101, so the catalogue must stay large enough to hold that card.
    demo::DemoSunucuAyarlari a = DemoOturumu::sessizAyarlar();
    a.depoUrunSayisi = 300;
    return a;
}

// Incoming invoices the stand-in may post: valid, with lines, not marked outside stock.
QList<qint64> islenebilirler(DemoOturumu &o, int adet, int enAzKalem = 1) {
    // The size test stands last and merely stops the appending, so the result holds at most adet
    // ids in document order. It can hold fewer when too few invoices fit, which is why each caller
    // checks the size before taking one.
    QList<qint64> l;
    for (const auto &f : o.sunucu.veri().belge(QStringLiteral("fatura/faturalar")))
        if (f["yon"] == "gelen" && !f.contains("stok") && f["satirlar"].size() >= size_t(enAzKalem) &&
            f["status_code"] != "305" && f["status_code"] != "100" && f["status_code"] != "105" &&
            f.value("yanit", "") != "REJECTED" && l.size() < adet)
            l << f["id"].get<qint64>();
    return l;
}

double mevcut(DemoOturumu &o, qint64 kartId) {
    const std::optional<demo::Json> k = o.sunucu.stok()->kart(kartId);
    return k ? (*k)["mevcut"].get<double>() : -1;
}

} // namespace

class TstFaturaStok : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One reader per use: the server's numbers never take a comma as the decimal point, the typed
    // multiplier does (and a text it cannot read gives none), and the invoice cards' amounts read
    // the account module's way.
    void okuyucular_data() {
        // "girdi" is JSON source for the server readers, so a text value carries its own quotes:
        // R"("1,5")" is a string and 2 a number. For the "carpan" rows it is the plain text as
        // typed.
        QTest::addColumn<QString>("okuyucu");
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("sunucu ondalık, virgül") << "ondalik"
                                                << R"("1,5")"
                                                << "0";
        QTest::newRow("sunucu ondalık, nokta") << "ondalik"
                                               << R"("1.5")"
                                               << "1.5";
        QTest::newRow("sunucu ondalık, sayı") << "ondalik"
                                              << "2"
                                              << "2";
        QTest::newRow("sunucu ondalık, boş") << "ondalik"
                                             << "null"
                                             << "0";
        // A fraction is cut off when the value is a number, 12.9 giving 12, but a text must be a
        // whole number as it stands: "12.5" gives 0 and not 12.
        QTest::newRow("sunucu tam, kesirli sayı") << "tam"
                                                  << "12.9"
                                                  << "12";
        QTest::newRow("sunucu tam, kesirli metin") << "tam"
                                                   << R"("12.5")"
                                                   << "0";
        // The flag is set by 1 as a number or as text. Other values that look true, such as the
        // text "true" or the number 2, leave it unset.
        QTest::newRow("bayrak \"1\"") << "bayrak"
                                      << R"("1")"
                                      << "evet";
        QTest::newRow("bayrak \"true\"") << "bayrak"
                                         << R"("true")"
                                         << "hayır";
        QTest::newRow("bayrak 1") << "bayrak"
                                  << "1"
                                  << "evet";
        QTest::newRow("bayrak 2") << "bayrak"
                                  << "2"
                                  << "hayır";
        QTest::newRow("yazılan 1,5") << "carpan"
                                     << "1,5"
                                     << "1.5";
        // In a typed multiplier the point groups thousands and the comma marks the decimals, so
        // "1.500,5" is 1500.5. The amount reader further down gives 0 for "1.234,5", so the two
        // readers cannot stand in for each other.
        QTest::newRow("yazılan 1.500,5") << "carpan"
                                         << "1.500,5"
                                         << "1500.5";
        QTest::newRow("yazılan 1000") << "carpan"
                                      << "1000"
                                      << "1000";
        QTest::newRow("yazılan okunamaz") << "carpan"
                                          << "1,2,3"
                                          << "yok";
        QTest::newRow("yazılan boş") << "carpan"
                                     << " "
                                     << "yok";
        QTest::newRow("kart tutarı virgüllü") << "tutar"
                                              << R"("12,5")"
                                              << "12.5";
        QTest::newRow("kart tutarı binlikli") << "tutar"
                                              << R"("1.234,5")"
                                              << "0";
    }
    void okuyucular() {
        QFETCH(QString, okuyucu);
        QFETCH(QString, girdi);
        QString sonuc;
        // Typed multipliers are not JSON: parsing "1,5" or a blank would throw before the reader
        // is reached. These rows leave the value null and hand the text itself to fsCarpanOku.
        const J j = okuyucu == u"carpan" ? J() : J::parse(girdi.toStdString());
        if (okuyucu == u"ondalik")
            sonuc = QString::number(fs::ondalik(j));
        else if (okuyucu == u"tam")
            sonuc = QString::number(fs::tam(j));
        else if (okuyucu == u"bayrak")
            sonuc = fs::bayrak(j) ? QStringLiteral("evet") : QStringLiteral("hayır");
        else if (okuyucu == u"tutar")
            sonuc = QString::number(crD(j));
        else if (const std::optional<double> c = fsCarpanOku(girdi))
            sonuc = QString::number(*c);
        else
            sonuc = QStringLiteral("yok");
        QTEST(sonuc, "beklenen");
    }

    // The preparation's defaults: no "islem" waits (no undo), no currency is lira, no "ayar"
    // updates costs; a text "true" is no lira flag; a suggestion without a multiplier has 1; a
    // movement without a card object and a null error are empty.
    void hazirlikOkuma() {
        // The odd values are there on purpose: a bare 3 among the lines, a "kart" that is a
        // number, a quantity sent as text, a multiplier of 0, and a card whose code and barcode
        // are the same.
        const FsHazirlik h = FsHazirlik::json(J::parse(R"({
            "fatura": {"id": 7, "no": "ALS7"},
            "kalemler": [3, {"id": 71, "islendi": "1", "hareketler": [{"kart": 5, "miktar": "2.5"}],
                              "oneriler": [{"karar": "kart", "kart": {"id": 9, "kod": "A", "barkod": "A",
                                            "mevcut": 1234.5, "birim": "Adet"}, "carpan": 0}]},
                            {"id": 72}]})"));
        QCOMPARE(h.durum, QStringLiteral("bekliyor"));
        QVERIFY(!h.geriAlinabilir());
        QVERIFY(!h.islenmis());
        QCOMPARE(h.paraBirimi, QStringLiteral("TRY"));
        QVERIFY(h.tl);
        QVERIFY(h.maliyetGuncelle);
        QCOMPARE(h.kalemler.size(), 2);
        QCOMPARE(h.bekleyenler().size(), 1);
        const FsKalem &k = h.kalemler.first();
        // A movement whose "kart" is the number 5 keeps an empty card with id 0; the 5 is not
        // taken as an id. The rest of the movement is still read, "2.5" giving 2.5.
        QCOMPARE(k.hareketler.first().kart.id, 0);
        QCOMPARE(k.hareketler.first().miktar, 2.5);
        QCOMPARE(k.oneriler.first().carpan, 1.0);
        // Code and barcode are both "A" and the text shows it once. The balance is written the
        // Turkish way, 1234.5 becoming 1.234,50.
        QCOMPARE(k.oneriler.first().kart->alt(), QStringLiteral("A · mevcut 1.234,50 Adet"));
        // A missing flag means lira, as checked above, but a flag that is present counts as lira
        // only if it reads as set. Each of these four forms must therefore give false, the text
        // "true" included.
        for (const char *tl : {R"("0")", "false", "0", R"("true")"})
            QVERIFY(!FsHazirlik::json(J{{"fatura", {{"tl", J::parse(tl)}}}}).tl);
        // The null error is kept as an empty text and not skipped, so the list has as many entries
        // as the server sent.
        QCOMPARE(FsSonuc::json(J::parse(R"({"message": "Tamam", "data": {"hatalar": ["a", null]}})")).hatalar,
                 (QStringList{"a", ""}));
    }

    // Only the first suggestion proposes: a card from 60 on, outside stock; otherwise the line waits,
    // with its pack size as the multiplier.
    void varsayilanKarar_data() {
        QTest::addColumn<J>("oneriler");
        QTest::addColumn<qint64>("paket");
        QTest::addColumn<QString>("karar");
        QTest::addColumn<qint64>("kart");
        QTest::addColumn<QString>("carpan");
        // 60 is the lowest score that is accepted, and with the card its multiplier is taken over:
        // 12 becomes the text "12". The next row, with 59, gets neither the card nor a multiplier
        // from the suggestion.
        QTest::newRow("60") << J::array({oneri("kart", 9, 60, 12, 4)}) << qint64(0) << "kart" << qint64(9)
                            << "12";
        QTest::newRow("59") << J::array({oneri("kart", 9, 59)}) << qint64(0) << "atla" << qint64(0) << "1";
        QTest::newRow("yalnız ilki sayılır") << J::array({oneri("kart", 9, 40), oneri("kart", 8, 90)})
                                             << qint64(0) << "atla" << qint64(0) << "1";
        // The score limit holds for cards: an outside-stock suggestion is taken with a score of
        // 30. Its multiplier of 5 is dropped and the decision keeps "1".
        QTest::newRow("stok dışı") << J::array({oneri("stok_disi", 0, 30, 5)}) << qint64(0) << "stok_disi"
                                   << qint64(0) << "1";
        QTest::newRow("öneri yok, 12'li") << J::array() << qint64(12) << "atla" << qint64(0) << "12";
        // The multiplier is kept as text in the form a user would type. 1000 is written without a
        // grouping point and, in the next row, 1.5 with a comma, so that fsCarpanOku reads back
        // the same number.
        QTest::newRow("1000 kat") << J::array({oneri("kart", 9, 95, 1000)}) << qint64(0) << "kart"
                                  << qint64(9) << "1000";
        QTest::newRow("kesirli kat") << J::array({oneri("kart", 9, 95, 1.5)}) << qint64(0) << "kart"
                                     << qint64(9) << "1,5";
    }
    void varsayilanKarar() {
        QFETCH(J, oneriler);
        QFETCH(qint64, paket);
        const FsKarar k = fsVarsayilanKarar(kalem(1, oneriler, paket));
        QTEST(k.karar, "karar");
        QTEST(k.kart ? k.kart->id : 0, "kart");
        QTEST(k.carpan, "carpan");
    }

    void girecek_data() {
        QTest::addColumn<QString>("carpan");
        QTest::addColumn<QString>("beklenen");
        // The pack hint is expected when the line has a pack size of 6 and the multiplier is 1 or
        // left empty, since both count as 1: 2 × 1 = 2,00. With 6 typed the hint goes away and the
        // amount is 2 × 6 = 12,00.
        const QString uyari = QStringLiteral(" · adında 6'li paket geçiyor, çarpanı kontrol edin");
        QTest::newRow("1") << "1"
                           << "Stoğa girecek: 2,00" + uyari;
        QTest::newRow("boş") << ""
                             << "Stoğa girecek: 2,00" + uyari;
        QTest::newRow("6") << "6"
                           << "Stoğa girecek: 12,00";
        // The preview treats a 0 as 1 and shows 2,00 without the hint. The refusal of a 0 is not
        // the preview's work; it comes from hazirla, as hazirlanan checks.
        QTest::newRow("0") << "0"
                           << "Stoğa girecek: 2,00";
    }
    void girecek() {
        QFETCH(QString, carpan);
        // The line has the default quantity of 2 and a pack size of 6, so each expected amount is
        // 2 times the multiplier.
        QTEST(fsGirecekMetni(kalem(1, J::array(), 6), {.karar = QStringLiteral("kart"), .carpan = carpan}),
              "beklenen");
    }

    // Every check is made before anything goes: a card line without a card, a new card with a
    // multiplier of 0 and an unreadable one all show at once; an outside-stock line goes as 1.
    // The items carry the score and rule of a chip, none after a search pick, and "hatirla" 1.
    void hazirlanan() {
        Kapsayici k;
        FsIsleDenetleyici d(k, hazirlik({kalem(1, J::array({oneri("kart", 9, 80, 1, 3)})), kalem(2), kalem(3),
                                         kalem(4), kalem(5)}));
        d.kararSec(2, QStringLiteral("kart"));
        d.kararSec(3, QStringLiteral("yeni"));
        d.carpanYaz(3, QStringLiteral("0"));
        d.kararSec(4, QStringLiteral("stok_disi"));
        d.carpanYaz(4, QStringLiteral("0"));
        d.kararSec(5, QStringLiteral("yeni"));
        d.carpanYaz(5, QStringLiteral("1,2,3"));
        FsIsleDenetleyici::Hazirlanan h = d.hazirla();
        QCOMPARE(h.hatalar,
                 (QStringList{"2. kalem: stok kartı seçin.", "3. kalem: çarpan sıfırdan büyük olmalı.",
                              "5. kalem: çarpan okunamadı."}));
        d.kartAl(2, FsKart{.id = 11});
        d.carpanYaz(2, QStringLiteral("1,5"));
        d.carpanYaz(3, QStringLiteral("2"));
        d.carpanYaz(5, QStringLiteral("1.500,5"));
        h = d.hazirla();
        QVERIFY(h.hatalar.isEmpty());
        // The items are compared as dumped text, and ordered_json keeps the order in which keys
        // were added. The check therefore covers the order of the keys and the number form too:
        // 1.0 for a read multiplier, a plain 1 for the outside-stock line.
        QCOMPARE(
            QString::fromStdString(J(h.kalemler).dump()),
            QString::fromStdString(
                R"([{"kalem_id":1,"karar":"kart","kart_id":9,"carpan":1.0,"skor":80,"kural_id":3,"hatirla":1},)"
                R"({"kalem_id":2,"karar":"kart","kart_id":11,"carpan":1.5,"hatirla":1},)"
                R"({"kalem_id":3,"karar":"yeni","yeni":{"ad":"Kalem 3","birim":"","stok_tipi":"satis_stok"},"carpan":2.0,"hatirla":1},)"
                R"({"kalem_id":4,"karar":"stok_disi","carpan":1,"hatirla":1},)"
                R"({"kalem_id":5,"karar":"yeni","yeni":{"ad":"Kalem 5","birim":"","stok_tipi":"satis_stok"},"carpan":1500.5,"hatirla":1}])"));
        QCOMPARE(d.onayMaddeleri(h), (QStringList{"4 kalem için seçilen depoya GİRİŞ hareketi yazılır.",
                                                  "1 kalem stok dışı işaretlenir.",
                                                  "Kart maliyetleri fatura birim fiyatıyla güncellenir.",
                                                  "Eşleşmeler hatırlanır; sonraki faturalarda öneri olur."}));
        // Nothing is open before the first posting: the decisions may change freely.
        QVERIFY(!d.belirsiz());
        // Flips the cost choice to show that even a changed setting is not reported:
        // kararlarDegisti compares with a posting whose outcome is open, and here there is none.
        d.maliyetSec(!d.maliyet());
        QVERIFY(!d.kararlarDegisti());
        // "Değiştir" drops the card and its score, the multiplier stays.
        d.kartiBirak(1);
        // The score belongs to the dropped card. Left in place, it would go out with whichever
        // card is picked next, as if that one had been suggested.
        QCOMPARE(d.karar(1).skor, 0);
        QCOMPARE(d.karar(1).carpan, QStringLiteral("1"));

        // Nothing may go to warehouse 0.
        FsIsleDenetleyici bos(k, hazirlik({kalem(1, J::array({oneri("kart", 9, 80)}))}, false));
        // With no warehouse in the preparation the choice stays at 0. The one line is complete, so
        // the missing warehouse is the single error.
        QCOMPARE(bos.depo(), 0);
        QCOMPARE(bos.hazirla().hatalar, QStringList{"Depo seçin."});
    }

    // The posting window in the editor frame: a multiplier typed is asked about before Esc or ×
    // drops it; untouched, with the decisions the server suggested, it goes at once.
    void pencereKapanisi_data() {
        // "metin" is what is typed into the multiplier field before closing. An empty text stands
        // for the untouched window, which must close without a question.
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("yol");
        for (const char *yol : {"esc", "kapat"}) {
            QTest::addRow("yazılı, %s", yol) << QStringLiteral("5") << QString::fromLatin1(yol);
            QTest::addRow("boş, %s", yol) << QString() << QString::fromLatin1(yol);
        }
    }
    void pencereKapanisi() {
        QFETCH(QString, metin);
        QFETCH(QString, yol);
        Kapsayici k;
        QWidget ekran;
        ekran.resize(1400, 860);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        bool kapandi = false;
        // The task is kept in a variable beside the flag it writes to. The window is opened by the
        // coroutine and shows up once the event loop runs, so the test then polls for a visible
        // one.
        QCoro::Task<> acik =
            isleAc(&ekran, k, hazirlik({kalem(1, J::array({oneri("kart", 9, 80)})), kalem(2)}), &kapandi);
        DpxFormPenceresi *p = nullptr;
        QTRY_VERIFY((p = ekran.findChild<DpxFormPenceresi *>()) && p->isVisible());
        FsIslePenceresi *g = p->findChild<FsIslePenceresi *>();
        QVERIFY(g && g->satir(1) && g->satir(1)->carpan());
        // The lambda reads the flag the opener sets after its co_await, so closed means that the
        // caller has its answer, not merely that the widget is hidden.
        const QString hata = pencereKapanisiniDene(&ekran, p, g->satir(1)->carpan()->alan(), metin, yol,
                                                   [&] { return kapandi; });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
    }

    // The window on the stand-in: all lines skipped asks for a decision and sends nothing; a card
    // with the typed multiplier "1,5" and the rest outside stock post once; the match is
    // remembered; then the card reads "Stoğa işlendi" and offers only "Geri Al".
    void pencereDemo() {
        DemoOturumu o(kucukDepo());
        QVERIFY(o.kur(1));
        // Two lines are the least this test needs: one goes to a card and at least one other is
        // marked outside stock.
        const QList<qint64> idler = islenebilirler(o, 1, 2);
        QVERIFY(!idler.isEmpty());
        const qint64 id = idler.first();
        FsIstemci ist = fsIstemciProvider(*o.oturum);
        const FsHazirlik h = bekle(ist.hazirla(id));
        QVERIFY(h.kalemler.size() >= 2);
        const qint64 ilkKalem = h.kalemler.first().id;
        const double ilkMiktar = h.kalemler.first().miktar;
        // The balance is read before the posting, and the checks after the posting and after the
        // undo are both made against this value.
        const double once = mevcut(o, 101);

        QWidget pencere;
        pencere.resize(1400, 860);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        // The task is held until the end of the dialog steps and its result is read below. The
        // decisions go through the window's own controller, so the window's rows have to follow
        // it.
        QCoro::Task<bool> gorev = fatStokIslePenceresi(&pencere, *o.oturum, h);
        QTRY_VERIFY(pencere.findChild<FsIslePenceresi *>());
        FsIslePenceresi *p = pencere.findChild<FsIslePenceresi *>();
        FsIsleDenetleyici &d = p->denetleyici();
        for (const FsKalem &k : d.bekleyenler())
            d.kararSec(k.id, QStringLiteral("atla"));
        QVERIFY(bas(&pencere, "birincil"));
        // A press can bring up a warning box or a confirmation box. The object name tells them
        // apart, so that a confirmation appearing here would not pass for the warning.
        QTRY_VERIFY(enUstKutu(&pencere) && enUstKutu(&pencere)->objectName() == u"dpxUyariKutusu");
        QVERIFY(enUstKutu(&pencere)->findChild<QLabel *>(QStringLiteral("baslik")));
        QCOMPARE(enUstKutu(&pencere)->findChild<QLabel *>(QStringLiteral("baslik"))->text(),
                 QStringLiteral("İşlenecek kalem yok"));
        QVERIFY(bas(&pencere, "tamam"));

        // First all waiting lines go outside stock, then the first one is turned into a card line.
        // The order matters: the other way round the loop would undo the card decision.
        for (const FsKalem &k : d.bekleyenler())
            d.kararSec(k.id, QStringLiteral("stok_disi"));
        d.kararSec(ilkKalem, QStringLiteral("kart"));
        d.kartAl(ilkKalem, FsKart{.id = 101, .ad = QStringLiteral("Ayçiçek Yağı 5 L")});
        // The multiplier field exists once the row has been redrawn for the card decision, so it
        // is polled for before its pointer is used.
        QTRY_VERIFY(p->satir(ilkKalem)->carpan());
        QLineEdit *carpan = p->satir(ilkKalem)->carpan()->alan();
        // The field already holds a multiplier. Selecting it first makes the typing replace the
        // text; otherwise "1,5" would be added to what is there.
        carpan->selectAll();
        QTest::keyClicks(carpan, QStringLiteral("1,5"));
        QCOMPARE(d.karar(ilkKalem).carpan, QStringLiteral("1,5"));
        QVERIFY(p->satir(ilkKalem)->girecek().startsWith(QStringLiteral("Stoğa girecek: ")));
        QVERIFY(bas(&pencere, "birincil"));
        QTRY_VERIFY(enUstKutu(&pencere) && enUstKutu(&pencere)->objectName() == u"dpxOnayKutusu");
        QVERIFY(bas(&pencere, "onay"));
        // The wait is bounded, so a dialog that stays open fails the test instead of hanging it.
        // Comparing with an optional holding true tells a posted invoice from a cancelled one and
        // from no answer at all.
        const std::optional<bool> sonuc = sinirliBekle(std::move(gorev), 10000);
        QCOMPARE(sonuc, std::optional<bool>(true));
        // The count covers the whole session, so it also proves that the earlier press with all
        // lines skipped sent no posting.
        QCOMPARE(o.istekler.count(QStringLiteral("POST /api/mobile/fatura-stok/isle")), 1);
        // The typed comma must arrive as a decimal: a line quantity of 4 raises the balance by 6.
        // Read as 15 or as 1 it would raise it by 60 or by 4.
        QCOMPARE(mevcut(o, 101), once + ilkMiktar * 1.5);

        // The match is remembered with its multiplier: undone, the line proposes the card again.
        const FsHazirlik sonra = bekle(ist.hazirla(id));
        QCOMPARE(sonra.durum, QStringLiteral("islendi"));
        QCOMPARE(sonra.kalemler.first().hareketler.first().miktar, ilkMiktar * 1.5);

        auto *kart = new FatStokIsleKarti(*o.oturum, id, &pencere);
        kart->show();
        QTRY_VERIFY(kart->hazirlik());
        QCOMPARE(baslikMetni(kart), QStringLiteral("Stoğa işlendi"));
        QCOMPARE(kart->eylemler(), QStringList{QStringLiteral("Geri Al")});

        // The undo is sent through the client directly with a fresh request id. Only after it does
        // the line wait again and carry suggestions, which the checks below need.
        bekle(ist.geriAl(id, fatIstekKimligi()));
        QCOMPARE(mevcut(o, 101), once);
        const FsHazirlik yine = bekle(ist.hazirla(id));
        const FsOneri &ilk = yine.kalemler.first().oneriler.first();
        QCOMPARE(ilk.kart->id, 101);
        QCOMPARE(ilk.carpan, 1.5);
        // A rule id above 0 shows that the suggestion comes from the remembered match and not from
        // comparing names.
        QVERIFY(ilk.kuralId > 0);
        QCOMPARE(fsVarsayilanKarar(yine.kalemler.first()).karar, QStringLiteral("kart"));
    }

    // The card's states: its label and tone, the actions it offers, the processed lines.
    void kartDurumlari_data() {
        QTest::addColumn<J>("veri");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QStringList>("eylemler");
        const J bekleyen = J::array({{{"id", 1}, {"sira", 1}, {"ad", "Yağ"}}});
        // The second processed line has order number 0 and the decision "stok_disi", and it has no
        // movements. It covers the two special forms in the list: a line without a number and one
        // that went to no card.
        const J islenmis = J::array(
            {{{"id", 1},
              {"sira", 1},
              {"ad", "Yağ"},
              {"islendi", true},
              {"hareketler", J::array({{{"kart", {{"ad", "Kart A"}}}, {"miktar", 2}},
                                       {{"kart", {{"ad", "Kart B"}}}, {"miktar", 1.5}}})}},
             {{"id", 2}, {"sira", 0}, {"ad", "Nakliye"}, {"islendi", true}, {"karar", "stok_disi"}}});
        J ikisi = islenmis;
        ikisi.push_back(bekleyen[0]);
        const J depolar = J::array({{{"id", 1}, {"ad", "Merkez"}}});
        QTest::newRow("bekliyor") << J{{"kalemler", bekleyen}, {"depolar", depolar}} << "Stoğa işlenmedi"
                                  << QStringList{"Stoğa İşle", "Stok dışı"};
        // Without lines there is nothing to post, so that button is left out, but the invoice can
        // still be marked outside stock.
        QTest::newRow("bekliyor, kalem yok") << J{{"kalemler", J::array()}, {"depolar", depolar}}
                                             << "Stoğa işlenmedi" << QStringList{"Stok dışı"};
        QTest::newRow("kısmi") << J{{"islem", {{"durum", "kismi"}}},
                                    {"kalemler", ikisi},
                                    {"depolar", depolar}}
                               << "Kısmen işlendi" << QStringList{"Stoğa İşle", "Geri Al"};
        QTest::newRow("işlendi") << J{{"islem", {{"durum", "islendi"}}},
                                      {"kalemler", islenmis},
                                      {"depolar", depolar}}
                                 << "Stoğa işlendi" << QStringList{"Geri Al"};
        // The line still counts as waiting here, yet posting is not offered: the state of the
        // whole invoice decides, and the undo has to come first.
        QTest::newRow("stok dışı") << J{{"islem", {{"durum", "stok_disi"}}},
                                        {"kalemler", bekleyen},
                                        {"depolar", depolar}}
                                   << "Stok dışı" << QStringList{"Geri Al"};
        // A state the card does not know is shown as the server wrote it. It counts as an action
        // that can be undone, and since a line is waiting, posting is offered as well.
        QTest::newRow("bilinmeyen") << J{{"islem", {{"durum", "beklemede"}}},
                                         {"kalemler", bekleyen},
                                         {"depolar", depolar}}
                                    << "beklemede" << QStringList{"Stoğa İşle", "Geri Al"};
        // The same data as the partly posted row, with the invoice marked invalid. The label
        // stays, while both actions are gone.
        QTest::newRow("iptal edilmiş") << J{{"fatura", {{"gecersiz", 1}}},
                                            {"islem", {{"durum", "kismi"}}},
                                            {"kalemler", ikisi},
                                            {"depolar", depolar}}
                                       << "Kısmen işlendi" << QStringList{};
        QTest::newRow("depo yok") << J{{"kalemler", bekleyen}} << "Stoğa işlenmedi"
                                  << QStringList{"Stoğa İşle", "Stok dışı"};
    }
    void kartDurumlari() {
        QFETCH(J, veri);
        QFETCH(QStringList, eylemler);
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        // The scripted answer is set before the card is made, because the card asks for its
        // preparation on its own.
        sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/fatura-stok/hazirla"), 200, true, QString(),
                           veri);
        QWidget pencere;
        auto *kart = new FatStokIsleKarti(auth.kapsayici, 7, &pencere);
        pencere.show();
        QVERIFY(!kart->isVisible()); // no room before the preparation came
        QTRY_VERIFY(kart->hazirlik());
        QVERIFY(kart->isVisible());
        QTEST(baslikMetni(kart), "etiket");
        QCOMPARE(kart->eylemler(), eylemler);
        const bool gecersiz = kart->hazirlik()->gecersiz;
        // The note belongs to the invalid invoice and to no other row, so its presence must match
        // the flag exactly.
        QCOMPARE(kart->findChild<FatNot *>() != nullptr, gecersiz);
        if (kart->hazirlik()->kalemler.size() >= 2) {
            QStringList islenen;
            for (const QLabel *l : kart->findChildren<QLabel *>(QStringLiteral("islenen")))
                islenen << l->toolTip();
            // Two movements of one line are joined behind its name, each with its own card and
            // quantity. The line with order number 0 gets no number in front, and the third line
            // of the partly posted rows is still waiting, so it is not listed.
            QCOMPARE(islenen,
                     (QStringList{"1. Yağ → Kart A (+2,00), Kart B (+1,50)", "Nakliye → stok dışı"}));
        }
        if (DpxDugme *isle = kart->dugme(QStringLiteral("Stoğa İşle"))) {
            const bool depoVar = !kart->hazirlik()->depolar.isEmpty();
            // Without a warehouse the button stays visible but has no action, and its tooltip says
            // why. In the other rows the tooltip must be empty, so that no old reason is left on a
            // button that works.
            QCOMPARE(isle->eylemVar(), depoVar);
            QCOMPARE(isle->toolTip(), depoVar ? QString() : QStringLiteral("Depo seçin."));
        }
    }

    // The card's writes: sent with a request id the pending file keeps and the body the server knows; an
    // empty message shows the success text; a lost answer is checked against the preparation read anew, and
    // pressing again after "not done" sends the same id.
    void kartYazimi_data() {
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("sonraki"); // the state read after the write
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("hata");
        QTest::newRow("stok dışı, boş mesaj") << "Stok dışı" << 200 << "stok_disi"
                                              << "Stok dışı işaretlendi"
                                              << "";
        // A 5xx says nothing about whether the write was done, so the state read afterwards
        // decides: "bekliyor" means the undo went through and a toast says so, "islendi" in the
        // next row means it did not.
        QTest::newRow("geri al, kayıp yanıt, alınmış")
            << "Geri Al" << 503 << "bekliyor"
            << "Sunucudan yanıt alınamadı; durum okundu: geri alındı (doğrulandı)."
            << "";
        QTest::newRow("geri al, kayıp yanıt, alınmamış")
            << "Geri Al" << 500 << "islendi"
            << ""
            << "Sunucudan yanıt alınamadı; durum okundu: geri alınmadı (doğrulandı). Yeniden "
               "deneyebilirsiniz.";
        // A 409 is a real answer and not a lost one, so the server's own reason is shown and the
        // text about a missing answer must not appear.
        QTest::newRow("geri al, reddedildi") << "Geri Al" << 409 << "islendi"
                                             << ""
                                             << "Bu faturada geri alınacak stok işlemi yok.";
    }
    void kartYazimi() {
        QFETCH(QString, eylem);
        QFETCH(int, durum);
        QFETCH(QString, sonraki);
        QFETCH(QString, toast);
        QFETCH(QString, hata);
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        const QString ilkDurum = eylem == u"Geri Al" ? QStringLiteral("islendi") : QStringLiteral("bekliyor");
        // Builds one preparation answer that differs in its state alone. There are no lines, so
        // the buttons depend on the state: "bekliyor" offers "Stok dışı" and "islendi" offers
        // "Geri Al".
        const auto hazirla = [](const QString &d) {
            return Yanit::zarf(200, true, QString(),
                               J{{"fatura", {{"id", 7}, {"no", "ALS7"}, {"tedarikci", "Ege"}}},
                                 {"islem", {{"durum", d.toStdString()}, {"islem_at", "2024-05-02 10:00:00"}}},
                                 {"kalemler", J::array()},
                                 {"depolar", J::array({{{"id", 1}, {"ad", "Merkez"}}})}});
        };
        // The answers are given in order: the first when the card loads, the second when it reads
        // the state after the write. The pair thus plays the server before and after the press.
        sunucu.yanitla("GET", QStringLiteral("/api/mobile/fatura-stok/hazirla"),
                       QList<Yanit>{hazirla(ilkDurum), hazirla(sonraki)});
        const QString yol = eylem == u"Geri Al" ? QStringLiteral("/api/mobile/fatura-stok/geri-al")
                                                : QStringLiteral("/api/mobile/fatura-stok/stok-disi");
        // A success and a refusal come in the JSON envelope. The 5xx rows send an HTML page
        // instead, the kind of error page that holds nothing the client could read as an outcome.
        if (durum == 200)
            sunucu.zarfYanitla("POST", yol, 200, true, QString(), J::object());
        else if (durum == 409)
            sunucu.zarfYanitla("POST", yol, 409, false, hata, {{"kod", "islem_yok"}});
        else
            sunucu.yanitla("POST", yol,
                           Yanit::ham(durum, "<html>hata</html>", {{"Content-Type", "text/html"}}));
        QWidget pencere;
        pencere.resize(900, 700);
        auto *kart = new FatStokIsleKarti(auth.kapsayici, 7, &pencere);
        (new QVBoxLayout(&pencere))->addWidget(kart, 0, Qt::AlignTop);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        QTRY_VERIFY(kart->dugme(eylem));
        QTest::mouseClick(kart->dugme(eylem), Qt::LeftButton);
        QTRY_VERIFY(enUstKutu(&pencere));
        QVERIFY(bas(&pencere, "onay"));
        QTRY_VERIFY(sunucu.istekSayisi("POST", yol) == 1);
        const AlinanIstek istek = sunucu.istekler("POST", yol).constFirst();
        // The id is taken from the first request and kept, since the repeat at the end is compared
        // with it.
        QVERIFY(modulIslemIdGecerli(QString::fromUtf8(istek.baslik("X-Istek-Kimligi"))));
        // The bodies are compared byte for byte, so a new or renamed field fails here. Marking
        // outside stock also sends "tedarikci_hepsi", which is 0 because the option for the whole
        // supplier was not chosen.
        QCOMPARE(istek.govde, eylem == u"Geri Al" ? QByteArray(R"({"fatura_id":7})")
                                                  : QByteArray(R"({"fatura_id":7,"tedarikci_hepsi":0})"));
        // Rows with a toast end here. Waiting until the card is no longer busy lets the write
        // finish before the local window and server are destroyed.
        if (!toast.isEmpty()) {
            QTRY_VERIFY(toastlar(pencere).contains(toast));
            QTRY_VERIFY(!kart->mesgul());
            return;
        }
        QTRY_VERIFY(enUstKutu(&pencere) && enUstKutu(&pencere)->objectName() == u"dpxUyariKutusu");
        QVERIFY(enUstKutu(&pencere)->findChild<QLabel *>(QStringLiteral("aciklama")));
        QCOMPARE(enUstKutu(&pencere)->findChild<QLabel *>(QStringLiteral("aciklama"))->text(), hata);
        QVERIFY(bas(&pencere, "tamam"));
        QTRY_VERIFY(!kart->mesgul());
        // After a refusal there is nothing to repeat, so the 409 row stops. What remains is the
        // lost answer that was read back as not done.
        if (durum < 500)
            return;
        // Still posted: the same press goes with the same id.
        QTRY_VERIFY(kart->dugme(eylem));
        QTest::mouseClick(kart->dugme(eylem), Qt::LeftButton);
        QTRY_VERIFY(enUstKutu(&pencere));
        QVERIFY(bas(&pencere, "onay"));
        QTRY_COMPARE(sunucu.istekSayisi("POST", yol), 2);
        // The first write may still reach the server late. With the same id the server can
        // recognise both as one action; a new id would make the repeat a second undo.
        QCOMPARE(sunucu.istekler("POST", yol).at(1).baslik("X-Istek-Kimligi"),
                 istek.baslik("X-Istek-Kimligi"));
    }

    // A posting whose answer was lost after the stand-in posted it, and the read-back lost too:
    // it stays open, and whatever the user does next (the same press, edited decisions, the
    // window opened anew after a close or a restart) the stock takes it once.
    void belirsizSonrasi_data() { fatBelirsizSatirlari(); }
    void belirsizSonrasi() {
        QFETCH(int, ariza);
        QFETCH(QString, adim);
        DemoOturumu o(kucukDepo());
        QVERIFY(o.kur(1));
        const QList<qint64> faturalar = islenebilirler(o, 1);
        QCOMPARE(faturalar.size(), 1);
        // Each line is posted to card 101 with a multiplier of 1, so the posting raises this
        // balance by the sum of the line quantities and one number shows how often it was booked.
        const double taban = mevcut(o, 101);
        const FsHazirlik h = bekle(fsIstemciProvider(*o.oturum).hazirla(faturalar.first()));
        // Held by pointer because the last branch has to destroy the controller and make a new
        // one, which finds the open posting in the pending file and not in memory.
        auto d = std::make_unique<FsIsleDenetleyici>(*o.oturum, h);
        double toplam = 0;
        for (const FsKalem &k : d->bekleyenler()) {
            d->kararSec(k.id, QStringLiteral("kart"));
            d->kartAl(k.id, FsKart{.id = 101});
            d->carpanYaz(k.id, QStringLiteral("1"));
            toplam += k.miktar;
        }
        demo::DemoAnahtarlari &anahtar = o.sunucu.anahtarlar();
        fatBelirsizAriza(anahtar, ariza, QStringLiteral("/fatura-stok/isle"));
        // Set after the preparation above has been fetched, since the fault serves one request and
        // that fetch would have used it up. Now it hits the read-back that follows the lost
        // posting.
        anahtar.hata = {.deger = 503, .yolOneki = QStringLiteral("/fatura-stok/hazirla"), .kalan = 1};
        FsIsleDenetleyici::Sonuc s = bekle(d->gonder(d->hazirla()));
        QVERIFY(!s.tamam);
        QVERIFY(d->belirsiz());
        QVERIFY(!d->hatalar().isEmpty());
        // The client does not know it, but the stock has already moved. Any further step that
        // posts again would end at taban + 2 × toplam.
        QCOMPARE(mevcut(o, 101), taban + toplam);
        if (adim == u"ayni") {
            s = bekle(d->gonder(d->hazirla()));
        } else if (adim == u"duzenli") {
            // The edit doubles the multiplier, so sending it as a new posting would add 2 × toplam
            // on top of the first. It is refused instead, and tekrarGonder sends the first posting
            // again as it was, leaving the balance at taban + toplam.
            for (const FsKalem &k : d->bekleyenler())
                d->carpanYaz(k.id, QStringLiteral("2"));
            QVERIFY(d->kararlarDegisti());
            s = bekle(d->gonder(d->hazirla()));
            QVERIFY(!s.tamam);
            QVERIFY(
                d->hatalar().join(u' ').contains(QStringLiteral("önceki stok işleme kaydedilmiş olabilir")));
            s = bekle(d->tekrarGonder());
        } else {
            // The old controller is destroyed before the new one is made, as after a restart. The
            // new one gets the old preparation, which still shows the lines as waiting, and must
            // learn of the open posting from the pending file.
            d.reset();
            d = std::make_unique<FsIsleDenetleyici>(*o.oturum, h);
            QVERIFY(d->belirsiz());
            // Reads the outcome back without sending the posting again. The 503 was good for one
            // request, so this time the read succeeds.
            s = bekle(d->sonucuOku());
        }
        QVERIFY2(s.tamam, qPrintable(d->hatalar().join(u'\n')));
        QVERIFY(!d->belirsiz());
        QCOMPARE(mevcut(o, 101), taban + toplam);
        // Settled: the pending file has nothing for the invoice any more.
        QVERIFY(!FsIsleDenetleyici(*o.oturum, h).belirsiz());
    }

    // The card's undo whose answer and read-back were both lost after the stand-in undid the
    // posting: the card offers only "Kaydedildi say" and the same send again; after a restart
    // (a new card over the same pending file) it reads the outcome back by itself. Whichever way,
    // the stock goes back once and the pending file is left empty.
    void kartBelirsizGeriAl_data() {
        QTest::addColumn<int>("ariza");
        QTest::addColumn<QString>("adim");
        // The names label the rows by the index that is handed to fatBelirsizAriza, so their order
        // has to follow that function's numbering. Four faults with three follow-up steps make 12
        // rows.
        const char *arizalar[] = {"5xx", "düştü", "yarım", "bozuk 200"};
        for (int a = 0; a < 4; ++a)
            for (const char *adim : {"ayni", "sayildi", "yeniden"})
                QTest::addRow("%s %s", arizalar[a], adim) << a << QString::fromLatin1(adim);
    }
    void kartBelirsizGeriAl() {
        QFETCH(int, ariza);
        QFETCH(QString, adim);
        DemoOturumu o(kucukDepo());
        QVERIFY(o.kur(1));
        const QList<qint64> faturalar = islenebilirler(o, 1);
        QCOMPARE(faturalar.size(), 1);
        const qint64 f = faturalar.first();
        const double taban = mevcut(o, 101);
        {
            // Posts the invoice without any fault, so that there is something to undo. The block
            // ends the controller's life before the card is made, leaving the card alone with the
            // invoice.
            const FsHazirlik h = bekle(fsIstemciProvider(*o.oturum).hazirla(f));
            FsIsleDenetleyici d(*o.oturum, h);
            for (const FsKalem &k : d.bekleyenler()) {
                d.kararSec(k.id, QStringLiteral("kart"));
                d.kartAl(k.id, FsKart{.id = 101});
                d.carpanYaz(k.id, QStringLiteral("1"));
            }
            QVERIFY(bekle(d.gonder(d.hazirla())).tamam);
        }
        QVERIFY(mevcut(o, 101) > taban);

        QWidget pencere;
        pencere.resize(900, 700);
        auto *kart = new FatStokIsleKarti(*o.oturum, f, &pencere);
        (new QVBoxLayout(&pencere))->addWidget(kart, 0, Qt::AlignTop);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        // Seeing the button means that the card has its first preparation. Setting the 503 before
        // this point would spend it on that load, and the read-back after the undo would succeed.
        QTRY_VERIFY(kart->dugme(QStringLiteral("Geri Al")));
        demo::DemoAnahtarlari &anahtar = o.sunucu.anahtarlar();
        fatBelirsizAriza(anahtar, ariza, QStringLiteral("/fatura-stok/geri-al"));
        anahtar.hata = {.deger = 503, .yolOneki = QStringLiteral("/fatura-stok/hazirla"), .kalan = 1};
        QTest::mouseClick(kart->dugme(QStringLiteral("Geri Al")), Qt::LeftButton);
        QTRY_VERIFY(enUstKutu(&pencere));
        QVERIFY(bas(&pencere, "onay"));
        // Neither the answer nor the read-back came: the open outcome, never a failure heading.
        const auto belirsizKutusu = [&pencere] {
            // The uncertain outcome comes in the same kind of box as the confirmation just
            // answered, so the object name is not enough. The heading text tells the two apart and
            // keeps the poll from stopping at the old box.
            QWidget *k = enUstKutu(&pencere);
            if (!k || k->objectName() != u"dpxOnayKutusu")
                return false;
            for (const QLabel *l : k->findChildren<QLabel *>())
                if (l->text() == u"Sonuç belirsiz")
                    return true;
            return false;
        };
        QTRY_VERIFY(belirsizKutusu());
        // Declining here leaves the outcome open, which is the state the three follow-up steps
        // start from.
        QVERIFY(bas(&pencere, "vazgec"));
        QTRY_VERIFY(!kart->mesgul());
        QVERIFY(kart->belirsiz());
        QCOMPARE(mevcut(o, 101), taban); // the stand-in did undo it
        // The plain undo is gone while the outcome is open, because it would start a second action
        // with an id of its own. The two buttons left either close the open one or repeat it.
        QTRY_COMPARE(kart->eylemler(), (QStringList{QStringLiteral("Kaydedildi say"),
                                                    QStringLiteral("Aynı işlemle yeniden gönder")}));
        QVERIFY(kart->findChild<FatNot *>(QStringLiteral("belirsiz-not")));

        if (adim == u"ayni") {
            QTest::mouseClick(kart->dugme(QStringLiteral("Aynı işlemle yeniden gönder")), Qt::LeftButton);
        } else if (adim == u"sayildi") {
            QTest::mouseClick(kart->dugme(QStringLiteral("Kaydedildi say")), Qt::LeftButton);
        } else {
            // The first card is deleted before the second is made, so two cards do not work on one
            // pending entry. Nothing is pressed in this branch: the new card must settle the
            // outcome by reading it.
            delete kart;
            kart = new FatStokIsleKarti(*o.oturum, f, &pencere);
            pencere.layout()->addWidget(kart);
        }
        QTRY_VERIFY(!kart->belirsiz());
        QTRY_VERIFY(!kart->mesgul());
        // The undo had already been done, so the balance must not move again. A second one would
        // take it to the posted quantity below taban.
        QCOMPARE(mevcut(o, 101), taban);
        const FsHazirlik sonra = bekle(fsIstemciProvider(*o.oturum).hazirla(f));
        QCOMPARE(sonra.durum, QStringLiteral("bekliyor"));
        // Settled: a card made anew has nothing open.
        FatStokIsleKarti yeni(*o.oturum, f);
        // Checked right after construction, before any answer can arrive, so the result comes from
        // the pending file alone.
        QVERIFY(!yeni.belirsiz());
    }

    // Hundreds of postings and undos on the stand-in, each write dropped after it was carried
    // out, refused with a 5xx before or after, cut half way, delayed, or lost together with the
    // check that follows it, at random. Each is sent again with its id until it is known to be
    // done. Every posting must show in the stock exactly once: the card's balance after each
    // step, and in the end each invoice's movements in and out.
    void hataDongusu() {
        DemoOturumu o(kucukDepo());
        QVERIFY(o.kur(1));
        // 160 rounds over 8 invoices give each one 20 postings and 20 undos.
        const QList<qint64> faturalar = islenebilirler(o, 8);
        QCOMPARE(faturalar.size(), 8);
        const double taban = mevcut(o, 101);
        const FsIstemci ist = fsIstemciProvider(*o.oturum);
        // The seed is fixed, so the order of faults is the same in each run and a failing round
        // can be repeated.
        QRandomGenerator zar(58);
        QHash<qint64, int> islemeler;
        QHash<qint64, double> miktarlar;
        int belirsiz = 0;
        demo::DemoAnahtarlari &anahtar = o.sunucu.anahtarlar();
        // Sets the fault for the next write. The reset comes first because a fault that was not
        // used in the last step would otherwise hit a later request that is meant to work.
        const auto bozukluk = [&](const QString &yol) {
            anahtar.sifirla();
            const demo::DemoAnahtari bir{.deger = 1, .yolOneki = yol, .kalan = 1};
            // Draws 0 to 7. Six values set a fault, while 6 and 7 fall through to the default, so
            // about a quarter of the writes go through undisturbed.
            switch (zar.bounded(8)) {
            case 0:
                anahtar.yazVeDusur = bir;
                break;
            case 1:
                anahtar.hata = {.deger = 503, .yolOneki = yol, .kalan = 1};
                break;
            case 2:
                anahtar.yazVeHata = {.deger = 500, .yolOneki = yol, .kalan = 1};
                break;
            case 3:
                anahtar.yazVeYarimKes = bir;
                break;
            case 4:
                anahtar.gecikme = {.deger = 40, .yolOneki = yol, .kalan = 1};
                break;
            case 5: // the answer and the check after it are both lost: only the id saves it
                anahtar.yazVeDusur = bir;
                anahtar.hata = {.deger = 503, .yolOneki = QStringLiteral("/fatura-stok/hazirla"), .kalan = 1};
                break;
            default:
                break;
            }
        };
        for (int tur = 0; tur < 160; ++tur) {
            const qint64 f = faturalar.at(tur % faturalar.size());
            // Fetched before the fault is set, while the switches hold nothing for this path. The
            // state must be waiting again, which also confirms that the undo of this invoice's
            // previous round was complete.
            const FsHazirlik h = bekle(ist.hazirla(f));
            QCOMPARE(h.durum, QStringLiteral("bekliyor"));
            FsIsleDenetleyici d(*o.oturum, h);
            double toplam = 0;
            for (const FsKalem &k : d.bekleyenler()) {
                d.kararSec(k.id, QStringLiteral("kart"));
                d.kartAl(k.id, FsKart{.id = 101});
                d.carpanYaz(k.id, QStringLiteral("1"));
                toplam += k.miktar;
            }
            miktarlar[f] = toplam;
            bozukluk(QStringLiteral("/fatura-stok/isle"));
            bool tamam = false;
            // The same controller is used for each try, so an open posting is repeated with its
            // stored id. A fault serves one request, so five tries leave ample room; needing more
            // is a failure and not bad luck.
            for (int deneme = 0; deneme < 5 && !tamam; ++deneme) {
                const FsIsleDenetleyici::Sonuc s = bekle(d.gonder(d.hazirla()));
                tamam = s.tamam;
                // Counts a try as uncertain if it did not finish or if its success had to be
                // confirmed by a read-back. The sum is checked after the loop.
                belirsiz += s.mesaj.contains(u"doğrulandı") || !tamam;
            }
            QVERIFY2(tamam, qPrintable(d.hatalar().join(u'\n')));
            ++islemeler[f];
            // Checked in each round, so a double posting is caught where it happens. Booked twice,
            // the balance would be taban + 2 × toplam, for example 10 too many for an invoice of
            // 10 pieces.
            QCOMPARE(mevcut(o, 101), taban + toplam);

            const FsHazirlik islenmis = bekle(ist.hazirla(f));
            QCOMPARE(islenmis.durum, QStringLiteral("islendi"));
            const QString kimlik = modulIslemIdUret(); // one id for this undo, as the card keeps it
            bozukluk(QStringLiteral("/fatura-stok/geri-al"));
            // The undo on the card's flow: an open outcome read back, then the same id again.
            const J govde = fsDurumGovdesi(f, QStringLiteral("geri_al"));
            // The flow gets the function it uses to read the state back. Delay and automatic
            // repeats are set to 0, so that the loop below decides on each repeat and can count
            // it.
            FsDurumAkisi akis(
                {}, [ist, govde](QString) { return fsDurumOku(ist, govde); },
                YazmaAkisiAyari{.gecikme = std::chrono::milliseconds(0), .otomatikTekrar = 0});
            bool geri = false;
            for (int deneme = 0; deneme < 5 && !geri; ++deneme) {
                // An open flow is continued with tekrarDene, which repeats the stored write.
                // Otherwise the write is started with the one id made above, so a refused try
                // followed by a new one is still the same undo for the server.
                const std::optional<QString> r =
                    akis.asama() == YazmaAsamasi::belirsiz
                        ? bekle(akis.tekrarDene())
                        : bekle(akis.yazKimlikle(govde, kimlik, fsDurumGonderimi(ist, govde)));
                if (!r && akis.asama() == YazmaAsamasi::belirsiz) {
                    ++belirsiz;
                    // This read may settle the flow without another send. That is why the next
                    // statement looks at the stage as well as at the returned value, which stays
                    // empty in this case.
                    bekle(akis.durumuSor());
                }
                geri = r || akis.asama() == YazmaAsamasi::basarili;
            }
            QVERIFY(geri);
            QCOMPARE(mevcut(o, 101), taban);
        }
        anahtar.sifirla();
        // Of 160 postings and 160 undos a fair share must have been uncertain. Without this check
        // the loop would also pass if the faults were no longer set at all.
        QVERIFY(belirsiz > 40); // the faults did reach the writes

        // Each invoice's movements: one entry per line per posting, one exit per line per undo.
        QHash<qint64, std::pair<int, int>> hareket; // invoice → (in, out)
        HttpClient &http = *o.auth->client;
        for (int sayfa = 1;; ++sayfa) {
            HttpIstek istek{.yol = QStringLiteral("/depo/hareketler"),
                            .sorgu = {{QStringLiteral("kaynak"), QStringLiteral("fatura")},
                                      {QStringLiteral("adet"), QStringLiteral("200")},
                                      {QStringLiteral("partial"), QStringLiteral("1")},
                                      {QStringLiteral("sayfa"), QString::number(sayfa)}}};
            const HttpYanit y = bekle(http.gonder(std::move(istek)));
            // The reference points into y, which lives to the end of this pass, so the items stay
            // valid while they are counted.
            const J &items = y.govde["data"]["items"];
            for (const J &m : items)
                if (m.contains("fatura_id"))
                    (m["hareket_tipi"] == "giris" ? hareket[m["fatura_id"].get<qint64>()].first
                                                  : hareket[m["fatura_id"].get<qint64>()].second)++;
            // A page with fewer than the 200 entries asked for is the last one. If the total is an
            // exact multiple of 200, one more request brings an empty page and ends the loop.
            if (items.size() < 200)
                break;
        }
        for (const qint64 f : faturalar) {
            const int satir =
                int(o.sunucu.veri().kayit(QStringLiteral("fatura/faturalar"), J(f))->at("satirlar").size());
            // An invoice with 3 lines, posted 20 times, must have 60 movements in and 60 out. This
            // finds what the balances cannot: an extra posting and an extra undo that cancel each
            // other out.
            QCOMPARE(hareket.value(f).first, islemeler.value(f) * satir);
            QCOMPARE(hareket.value(f).second, islemeler.value(f) * satir);
        }
    }
};

} // namespace tst_fatura_stok

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is declared in a .cpp, so its generated .moc has to be included here,
// after the full declaration; without it the meta-object code is missing at link time.
QTEST_MAIN(tst_fatura_stok::TstFaturaStok)
#include "tst_fatura_stok.moc"
