// Pasting onto the line grid over the controller and the scripted server, with a recorded
// clipboard, question, paste window and toast: one value onto a cell is that cell's write (asked
// first when the number reads two ways), several cells or the draft row go through the window
// and one bulk add, a cancelled question or window sends nothing, a locked grid takes no paste,
// and an oversized block is refused before the window. Then the paste window's state and widget.
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"
#include "app/ekranlar/teklif/izgara/teklif_kalem_izgarasi.h"
#include "app/ekranlar/teklif/izgara/tkl_bekleyen_satirlari.h"
#include "app/ekranlar/teklif/izgara/tkl_izgara_yapistirma.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_anahtar_defteri.h"
#include "app/ekranlar/teklif/yapistir/tkl_yapistirma_penceresi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_secici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/tiklama.h"

#include <QLabel>

#include <QScrollArea>
#include <QTableView>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_yapistir_ekrani {

namespace {

// Root of each scripted address; yazmalar() cuts the same prefix off, so expected writes are
// written as "/teklif/...".
const QString kApi = QStringLiteral("/api/mobile");

// Document 5 with a single line, 11, priced in EUR. The lock is added as a JSON patch onto the
// parsed reply; for an unlocked document the patch is an empty array, which leaves the reply as it
// is.
Json belgeYaniti(bool kilit) {
    return Json::parse(R"({"success":true,"data":{"belge":{"id":5,"teklif_no":"T-5"},"kalemler":[
        {"id":11,"sira":1,"kalem_tipi":"urun","urun_adi":"Vida","miktar":2,"fiyat":10,"para_birimi":"EUR",
         "kdv_orani":20,"hesap":{"net":20,"toplam":24}}],
        "hesap":{"para":{"EUR":{"toplam":24}}}}})")
        .patch(Json::parse(kilit ? R"([{"op":"add","path":"/data/belge/kilit","value":true}])" : "[]"));
}

// One toast as the grid asked for it: main message, secondary text and whether it is an error.
struct Bildirim {
    QString mesaj, alt;
    bool hata = false;
};

// The whole stack for one case, real from grid to client, with scripted server replies and
// recorded hooks. Member order matters: auth needs the server's address, the client needs auth's
// container, and the controller keeps working with the key ledger and the client, so each is
// declared after what it uses.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    TeklifIstemci istemci{auth.kapsayici};
    TklAnahtarDefteri defter{&tklAnahtarUret};
    TklDenetciSahibi denetci;
    std::unique_ptr<TeklifKalemIzgarasi> izgara;

    // The recorded hooks.
    QString pano;
    // Counts as an answer only if the question is asked; a row that expects no question leaves it
    // at -1, so an unexpected question would also lose the expected write.
    int ondalikCevabi = -1; // -1: "Vazgeç", 0: the Turkish reading, 1: the English one
    QStringList sorular;
    bool pencereOnaylar = true;
    QStringList pencereler; // "text|currency"
    QList<Bildirim> bildirimler;
    qint64 sonId = 100;
    QStringList onaylar;
    bool onayCevabi = true;

    explicit Ortam(bool kilit = false) {
        // The replies are registered before the controller loads, because yukle() further down
        // already fetches this document.
        sunucu.jsonYanitla("GET", kApi + QStringLiteral("/teklif/belgeler/5"), 200, belgeYaniti(kilit));
        // Takes writes to an existing line, both a cell edit (/teklif/kalemler/11) and a deletion
        // (/teklif/kalemler/11/sil), and answers with success and empty totals.
        sunucu.isle("POST", kApi + QStringLiteral("/teklif/kalemler/*"), [](const AlinanIstek &) {
            return Yanit::json(200, Json::parse(R"({"success":true,"data":{"hesap":{"para":{}}}})"));
        });
        // The add address echoes the posted line back with a fresh id, as a stored line would come
        // back.
        sunucu.isle(
            "POST", kApi + QStringLiteral("/teklif/belgeler/5/kalemler"), [this](const AlinanIstek &i) {
                // A line named "Bozuk" is the switch for a failing add: the 503 leaves the
                // controller uncertain about that line, which is what stops a bulk add.
                if (i.json().value("urun_adi", "") == "Bozuk")
                    return Yanit::json(503, Json::parse(R"({"success":false,"message":"Olmadı."})"));
                Json k = i.json();
                k["id"] = ++sonId;
                return Yanit::json(
                    200,
                    Json{{"success", true}, {"data", {{"kalem", k}, {"hesap", {{"para", Json::object()}}}}}});
            });
        // The load is awaited before the grid is built, so each test starts with the line present
        // and the lock known.
        denetci.reset(new TeklifEditorDenetcisi(&defter, 5, istemci));
        bekle(denetci->yukle());
        izgara = std::make_unique<TeklifKalemIzgarasi>(denetci.get());
        TklYapistirmaSorulari s;
        // Read at the moment of pasting, so a test can change pano between two pastes on the same
        // grid.
        s.pano = [this] {
            return pano;
        };
        // Records the text and both readings, Turkish first: "1.234" becomes "1.234|1234|1.234".
        // Then it answers with the first reading, the second, or nothing for a cancelled question.
        s.ondalik = [this](QWidget *, QString metin,
                           std::pair<double, double> y) -> QCoro::Task<std::optional<double>> {
            sorular << QStringLiteral("%1|%2|%3").arg(metin).arg(y.first).arg(y.second);
            return hazirSayi(ondalikCevabi < 0 ? std::nullopt
                                               : std::optional(ondalikCevabi == 0 ? y.first : y.second));
        };
        // Records the call, then confirms with what the real parser makes of the text in the given
        // currency, with no corrections by hand. An empty optional stands for a cancelled window.
        s.pencere = [this](QWidget *, QString metin, QString para) {
            pencereler << metin + u'|' + para;
            return hazirTaslak(
                pencereOnaylar
                    ? std::optional(tklYapistirmaAyristir(metin, {.varsayilanPara = para}).kalemler)
                    : std::nullopt);
        };
        s.bildirim = [this](QWidget *, QString mesaj, QString alt, bool hata) {
            bildirimler << Bildirim{mesaj, alt, hata};
        };
        // Records title, button label and text joined by "|", with "|tehlike" at the end only for
        // a dangerous action. satirSil() compares this string and also picks its third section.
        s.onay = [this](QWidget *, QString baslik, QString etiket, DpxOnayAyari ayar) {
            onaylar << baslik + u'|' + etiket + u'|' + ayar.metin +
                           (ayar.tehlike ? QStringLiteral("|tehlike") : QString());
            return hazirOnay(onayCevabi);
        };
        // Set before any paste, so that clipboard, question, window, toast and confirmation all go
        // to the recorders above.
        izgara->yapistirmaSorulariAyarla(std::move(s));
        izgara->resize(1200, 400);
        izgara->show();
        QVERIFY(QTest::qWaitForWindowExposed(izgara.get()));
    }
    // The hooks capture this and write to fields declared after izgara, which would be destroyed
    // before it. Dropping the grid here ends its use of the hooks while those fields still exist.
    ~Ortam() { izgara.reset(); }

    // The hooks are plain lambdas that record and then return one of these ready tasks. Only these
    // static functions are coroutines, so no coroutine frame depends on a lambda's captures, and
    // taking the answer by value gives the frame its own copy.
    static QCoro::Task<bool> hazirOnay(bool b) { co_return b; }
    static QCoro::Task<std::optional<double>> hazirSayi(std::optional<double> d) { co_return d; }
    static QCoro::Task<std::optional<QList<KalemTaslagi>>> hazirTaslak(std::optional<QList<KalemTaslagi>> t) {
        co_return t;
    }

    // Each POST in the order received, as path, space and compact JSON, for example
    // /teklif/kalemler/11 {"fiyat":1234.0}. Reads are left out, so an empty list means nothing was
    // written.
    QStringList yazmalar() const {
        QStringList l;
        for (const AlinanIstek &i : sunucu.istekler())
            if (i.yontem == "POST")
                l << i.yol.mid(kApi.size()) + QLatin1Char(' ') + QString::fromStdString(i.json().dump());
        return l;
    }
    // Names posted to the add address, whatever the reply was: a line answered with 503 is listed
    // too. It therefore shows what was tried and in which order, not what was stored.
    QStringList eklenenAdlar() const {
        QStringList l;
        for (const AlinanIstek &i :
             sunucu.istekler("POST", kApi + QStringLiteral("/teklif/belgeler/5/kalemler")))
            l << QString::fromStdString(i.json().value("urun_adi", ""));
        return l;
    }
    // Waits until the controller has no write under way and no bulk add running. Call it before
    // comparing recorded requests, or a late write could be missed.
    void sakin() {
        QVERIFY(kosulBekle([&] { return denetci->bekleyenYazma() == 0 && !denetci->topluIs(); }, 3000));
    }
};

} // namespace

} // namespace tst_teklif_yapistir_ekrani

// Lets the two enums serve as column types in the data tables. The macro specialises a template of
// the global namespace, which is why the test namespace is closed before it and opened again
// after.
Q_DECLARE_METATYPE(tarvix::TklSutun)
Q_DECLARE_METATYPE(tarvix::TklBekleyenDurum)

namespace tst_teklif_yapistir_ekrani {

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data", so such a pair must be renamed together.
class TstTeklifYapistirEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One value onto a line's cell: (column, clipboard, answer to the question) → the question
    // asked, the write sent (without the key fields) or the notice.
    void tekDeger_data() {
        QTest::addColumn<TklSutun>("sutun");
        QTest::addColumn<QString>("pano");
        QTest::addColumn<int>("cevap");
        QTest::addColumn<QString>("soru");
        QTest::addColumn<QString>("yazma");
        QTest::addColumn<QString>("uyari");
        // Ends in a space because yazmalar() puts one between path and body.
        const QString k = QStringLiteral("/teklif/kalemler/11 ");
        // The point may group thousands (1234) or mark decimals (1.234), so the grid has to ask;
        // answer 0 takes the first reading and 1234.0 is written.
        QTest::newRow("belirsiz, Türkçe")
            << TklSutun::fiyat << "1.234" << 0 << "1.234|1234|1.234" << k + R"({"fiyat":1234.0})"
            << "";
        QTest::newRow("belirsiz, İngilizce")
            << TklSutun::fiyat << "1.234" << 1 << "1.234|1234|1.234" << k + R"({"fiyat":1.234})"
            << "";
        // A cancelled question leaves the cell alone: no write and no warning either.
        QTest::newRow("belirsiz, vazgeç") << TklSutun::fiyat << "1.234" << -1 << "1.234|1234|1.234"
                                          << ""
                                          << "";
        // With both separators present only one reading is left, 1234.5, so nothing is asked. The
        // line break at the end does not turn the value into several cells.
        QTest::newRow("iki ayraç sorulmaz") << TklSutun::fiyat << "1.234,50\n"
                                            << -1 << "" << k + R"({"fiyat":1234.5})"
                                            << "";
        // Parentheses are read as a minus sign, and a price may not be negative, so the value is
        // refused with a warning on the grid.
        QTest::newRow("parantez eksi reddedilir") << TklSutun::fiyat << "(1.250,00)" << -1 << ""
                                                  << ""
                                                  << "“(1.250,00)” kabul edilmez: fiyat eksi olamaz.";
        // A comma followed by a point does not fit the Turkish notation; the value is refused with
        // an example of the right form rather than offered as a second reading.
        QTest::newRow("İngilizce biçim okunmaz")
            << TklSutun::fiyat << "1,250.00" << -1 << ""
            << ""
            << "“1,250.00” okunamadı: ondalık virgülünden sonra nokta olmaz (ör. "
               "1.250,50).";
        // A Windows line ending after the value is dropped too and does not reach the name.
        QTest::newRow("tek hücre ad") << TklSutun::ad << "Somun\r\n"
                                      << -1 << "" << k + R"({"urun_adi":"Somun"})"
                                      << "";
        QTest::newRow("tip etiketiyle")
            << TklSutun::tip << "hizmet" << -1 << "" << k + R"({"kalem_tipi":"hizmet"})"
            << "";
        // Choices match without regard to case: "hizmet" and "Hizmet" both store the key "hizmet".
        QTest::newRow("tip büyük harfle")
            << TklSutun::tip << "Hizmet" << -1 << "" << k + R"({"kalem_tipi":"hizmet"})"
            << "";
        // Text that matches no choice is refused and quoted in the warning; nothing is sent.
        QTest::newRow("tanınmayan seçim") << TklSutun::tip << "Mal" << -1 << ""
                                          << ""
                                          << "Geçersiz seçim: Mal";
        // A yes/no column turns the word into a JSON boolean, again whatever its case.
        QTest::newRow("onay evet") << TklSutun::opsiyonel << "EVET" << -1 << "" << k + R"({"opsiyonel":true})"
                                   << "";
    }
    void tekDeger() {
        QFETCH(TklSutun, sutun);
        QFETCH(QString, pano);
        QFETCH(int, cevap);
        QFETCH(QString, soru);
        QFETCH(QString, yazma);
        QFETCH(QString, uyari);
        Ortam o;
        // Row 0 is the document's only line; the draft row comes after it as row 1.
        o.izgara->_sec(0, sutun);
        o.pano = pano;
        o.ondalikCevabi = cevap;
        bekle(o.izgara->_panodanYapistir());
        o.sakin();
        // An empty expected string means an empty record, not a record holding one empty string,
        // so these rows prove that nothing was asked or sent.
        QCOMPARE(o.sorular, soru.isEmpty() ? QStringList{} : QStringList{soru});
        QCOMPARE(o.yazmalar(), yazma.isEmpty() ? QStringList{} : QStringList{yazma});
        // A refused value is reported by the grid's own warning, not through the toast hook.
        QCOMPARE(o.izgara->uyari(), uyari);
        QVERIFY(o.pencereler.isEmpty());
    }

    // Several cells on a line's cell, or anything on the draft row, or with no selection: the
    // window with the grid's currency, then one line per draft in order and the toast; the
    // draft row is selected for the next line.
    void topluYol_data() {
        QTest::addColumn<QString>("pano");
        QTest::addColumn<int>("secim"); // 0: a line's cell, 1: the draft row, -1: none
        QTest::addColumn<QStringList>("adlar");
        // The header row is recognised and adds no line, so three rows of text give two names.
        QTest::newRow("iki satır") << "Ürün\tMiktar\nPul\t2\nSomun\t3\n" << 0 << QStringList{"Pul", "Somun"};
        // One tab is enough to make the text a block, even on a single row.
        QTest::newRow("tek satır iki hücre") << "Pul\t2" << 0 << QStringList{"Pul"};
        // The same single value would be a cell write on a line; on the draft row there is no
        // stored line to write to, so it becomes a new one.
        QTest::newRow("taslak satırda tek değer") << "Pul" << 1 << QStringList{"Pul"};
        QTest::newRow("seçim yokken tek değer") << "Pul" << -1 << QStringList{"Pul"};
    }
    void topluYol() {
        QFETCH(QString, pano);
        QFETCH(int, secim);
        QFETCH(QStringList, adlar);
        Ortam o;
        // For -1 nothing is selected at all, which is a case of its own and not the same as the
        // draft row.
        if (secim >= 0)
            o.izgara->_sec(secim, TklSutun::miktar);
        o.pano = pano;
        bekle(o.izgara->_panodanYapistir());
        o.sakin();
        // The window gets the clipboard text unchanged, header and last line break included, along
        // with EUR as the currency.
        QCOMPARE(o.pencereler, QStringList{pano + QStringLiteral("|EUR")});
        QCOMPARE(o.eklenenAdlar(), adlar);
        // One toast covers the whole block, however many lines were added.
        QCOMPARE(o.bildirimler.size(), 1);
        QCOMPARE(o.bildirimler[0].mesaj, QStringLiteral("%1 kalem eklendi").arg(adlar.size()));
        QVERIFY(!o.bildirimler[0].hata);
        QVERIFY(o.izgara->taslakSatirda());
        QCOMPARE(o.izgara->seciliSutun(), TklSutun::ad);
    }

    // A bulk add that stops on an uncertain line reports it in an error toast; the rest waits.
    void topluDurur() {
        Ortam o;
        bekle(o.izgara->yapistir(QStringLiteral("Pul\nBozuk\nSomun")));
        o.sakin();
        // "Bozuk" was posted and answered with 503, so it is listed; "Somun" was never sent.
        QCOMPARE(o.eklenenAdlar(), (QStringList{"Pul", "Bozuk"}));
        QCOMPARE(o.bildirimler.size(), 1);
        QVERIFY(o.bildirimler[0].hata);
        // Only "Pul" counts as added. The uncertain line is in neither number: the secondary text
        // speaks of the one line still waiting.
        QCOMPARE(o.bildirimler[0].mesaj, QStringLiteral("Toplu ekleme durdu: 1 kalem eklendi"));
        QVERIFY(o.bildirimler[0].alt.contains(QStringLiteral("1 satır sırada bekliyor")));
        // The queue holds just "Somun"; the uncertain line is kept apart from it.
        QCOMPARE(o.denetci->siradakiSayisi(), 1);
    }

    // Nothing is sent when: the window is cancelled, the text holds no cells (a toast, no
    // window), the grid is locked, the block is past the limit (a toast, no window).
    void gonderilmez() {
        {
            // Each block builds its own environment, so the counts below start from zero.
            Ortam o;
            o.pencereOnaylar = false;
            bekle(o.izgara->yapistir(QStringLiteral("Pul\t2")));
            // The window did open, so it is the cancelling that ends the paste here.
            QCOMPARE(o.pencereler.size(), 1);
            QVERIFY(o.bildirimler.isEmpty());
        }
        {
            Ortam o;
            // Tabs, spaces and line breaks alone hold no cell, so the parser finds no line and the
            // window is skipped.
            bekle(o.izgara->yapistir(QStringLiteral("\t\n \t\n")));
            QVERIFY(o.pencereler.isEmpty());
            QCOMPARE(o.bildirimler.size(), 1);
            QCOMPARE(o.bildirimler[0].mesaj, QStringLiteral("Yapıştırılan metinde kalem bulunamadı"));
            // Blank clipboard text gets a message of its own when pasting through
            // araclaYapistir(), before there is any talk of lines.
            o.pano = QStringLiteral("  \n");
            bekle(o.izgara->araclaYapistir());
            QCOMPARE(o.bildirimler.size(), 2);
            QCOMPARE(o.bildirimler[1].mesaj, QStringLiteral("Panoda metin yok"));
            QVERIFY(o.yazmalar().isEmpty());
        }
        {
            // The lock is tried on three ways in: a clipboard paste without selection, a direct
            // call with text, and a single value on a selected cell. All end silently, without
            // even a toast.
            Ortam o(true);
            o.pano = QStringLiteral("Pul\t2");
            bekle(o.izgara->_panodanYapistir());
            bekle(o.izgara->yapistir(o.pano));
            o.izgara->_sec(0, TklSutun::ad);
            o.pano = QStringLiteral("Pul");
            bekle(o.izgara->_panodanYapistir());
            QVERIFY(o.pencereler.isEmpty() && o.bildirimler.isEmpty() && o.yazmalar().isEmpty());
        }
        {
            Ortam o;
            QStringList satirlar(kTklYapistirmaEnCokSatir, QStringLiteral("Pul\t1"));
            // One row is put before a full block, so the text holds one line more than the limit;
            // with a limit of 2.000 that is 2.001.
            bekle(o.izgara->yapistir(QStringLiteral("Pul\t1\n") + satirlar.join(u'\n')));
            QVERIFY(o.pencereler.isEmpty());
            QCOMPARE(o.bildirimler.size(), 1);
            QCOMPARE(o.bildirimler[0].mesaj, QStringLiteral("En çok 2.000 satır yapıştırılabilir"));
            // The same count under a header row is allowed.
            o.pencereOnaylar = false;
            // Also one row more than the limit, but the header is not counted as a line. The
            // window is set to cancel so that this case does not post the whole block.
            bekle(o.izgara->yapistir(QStringLiteral("Ürün\tMiktar\n") + satirlar.join(u'\n')));
            QCOMPARE(o.pencereler.size(), 1);
        }
    }

    // Ctrl+V on the grid and in an open cell editor take the same paths.
    void tuslar() {
        Ortam o;
        o.izgara->_sec(0, TklSutun::ad);
        o.pano = QStringLiteral("Pul\t2");
        QTest::keyClick(o.izgara.get(), Qt::Key_V, Qt::ControlModifier);
        // A key press only starts the paste, so the test waits for the recorded window instead of
        // awaiting a task.
        QVERIFY(kosulBekle([&] { return o.pencereler.size() == 1; }, 2000));
        // The adds must finish before the next selection, because a completed bulk add moves the
        // selection to the draft row.
        o.sakin();
        o.izgara->_sec(0, TklSutun::ad);
        QTest::keyClick(o.izgara.get(), Qt::Key_F2);
        QVERIFY(o.izgara->duzenleniyor());
        // A block pasted into an open editor closes the editor and goes to the window rather than
        // into the cell's text.
        o.pano = QStringLiteral("Kare\tPul\n");
        QTest::keyClick(o.izgara->girdi(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(!o.izgara->duzenleniyor());
        QVERIFY(kosulBekle([&] { return o.pencereler.size() == 2; }, 2000));
        o.sakin();
        o.izgara->_sec(0, TklSutun::ad);
        QTest::keyClick(o.izgara.get(), Qt::Key_F2);
        // Emptied first, so that the text compared below can only come from the paste.
        o.izgara->girdi()->clear();
        // A single value stays in the open editor as typed text would, without its line break.
        o.pano = QStringLiteral("Kare\n");
        QTest::keyClick(o.izgara->girdi(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(o.izgara->girdi()->text(), QStringLiteral("Kare"));
    }

    // (pending state, locked) → the row's text, its buttons and the retry's tooltip.
    void bekleyenGorunum_data() {
        QTest::addColumn<TklBekleyenDurum>("durum");
        QTest::addColumn<bool>("kilitli");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("dugmeler");
        QTest::addColumn<bool>("ipucu");
        using D = TklBekleyenDurum;
        // Each row carries the same error text, so this one and the next also show that the error
        // is not displayed while a line waits or is being sent.
        QTest::newRow("sırada") << D::bekliyor << false << "Sırada" << false << false;
        QTest::newRow("gönderiliyor") << D::gonderiliyor << false << "Ekleniyor…" << false << false;
        // Only an uncertain line explains its retry button; a plain error offers the same buttons
        // without a tooltip.
        QTest::newRow("belirsiz") << D::belirsiz << false << "Sunucu yanıt vermedi." << true << true;
        QTest::newRow("hata") << D::hata << false << "Sunucu yanıt vermedi." << true << false;
        // A lock takes both buttons away but changes neither the text nor the tooltip.
        QTest::newRow("kilitli belirsiz") << D::belirsiz << true << "Sunucu yanıt vermedi." << false << true;
    }
    void bekleyenGorunum() {
        QFETCH(TklBekleyenDurum, durum);
        QFETCH(bool, kilitli);
        QFETCH(QString, metin);
        QFETCH(bool, dugmeler);
        QFETCH(bool, ipucu);
        TklBekleyenKalem k;
        k.taslak.kalemTipi = QStringLiteral("hizmet");
        k.durum = durum;
        k.hata = QStringLiteral("Sunucu yanıt vermedi.");
        const TklBekleyenGorunum g = tklBekleyenGorunumu(k, kilitli);
        QCOMPARE(g.tipEtiketi, QStringLiteral("Hizmet"));
        QCOMPARE(g.durumMetni, metin);
        // Retry and drop appear and disappear together, so one column serves for both.
        QCOMPARE(g.tekrar, dugmeler);
        QCOMPARE(g.vazgec, dugmeler);
        QCOMPARE(!g.tekrarIpucu.isEmpty(), ipucu);
        QCOMPARE(g.doner, durum == TklBekleyenDurum::gonderiliyor);
        QCOMPARE(tklTopluSeritMetni(7),
                 QStringLiteral("Toplu ekleme durdu: 7 satır sırada bekliyor (gönderilmedi)."));
    }

    // A stopped bulk add under the grid: the strip with the queued count and the uncertain row;
    // "Vazgeç" drops that line, "Kalanlardan vazgeç" the queue, and the rows follow.
    void bekleyenSatirlar() {
        Ortam o;
        // Declared after the environment, so it is destroyed before the controller it points to.
        TklBekleyenSatirlari satirlar(o.denetci.get(), [] { return false; });
        satirlar.resize(1100, 200);
        satirlar.show();
        bekle(o.izgara->yapistir(QStringLiteral("Pul\nBozuk\nSomun\nKare")));
        // The rows follow the controller's notifications, so the strip is waited for rather than
        // expected at once.
        QVERIFY(kosulBekle(
            [&] { return satirlar.findChild<QWidget *>(QStringLiteral("toplu-durdu")) != nullptr; }, 2000));
        // Two lines are queued, "Somun" and "Kare"; the uncertain "Bozuk" has a row of its own and
        // is not in the number.
        QCOMPARE(satirlar.findChild<QLabel *>(QStringLiteral("toplu-durdu-metni"))->text(),
                 tklTopluSeritMetni(2));
        // In the controller's order: b[0] is the uncertain "Bozuk", b[1] "Somun" and b[2] "Kare".
        // "Pul" was added and is no longer pending. Each row's widget is named after its entry's
        // niyet, which is how the rows are found below.
        const QList<TklBekleyen> b = o.denetci->bekleyenKalemler();
        QCOMPARE(b.size(), 3);
        QWidget *belirsiz = satirlar.findChild<QWidget *>(QStringLiteral("bekleyen-") + b[0]->niyet);
        QVERIFY(belirsiz);
        auto *tekrar = belirsiz->findChild<DpxDugme *>(QStringLiteral("bekleyen-tekrar"));
        QVERIFY(tekrar);
        QVERIFY(!tekrar->toolTip().isEmpty());
        // A notification that changes nothing keeps every row's widget.
        QWidget *sirada = satirlar.findChild<QWidget *>(QStringLiteral("bekleyen-") + b[1]->niyet);
        QVERIFY(sirada);
        // Sent by hand with nothing changed. The short wait gives a deferred redraw time to run,
        // and comparing pointers then tells a kept widget from a rebuilt one with the same name.
        Q_EMIT o.denetci->degisti();
        QTest::qWait(20);
        QCOMPARE(satirlar.findChild<QWidget *>(QStringLiteral("bekleyen-") + b[1]->niyet), sirada);
        QVERIFY(tiklandi(belirsiz->findChild<QAbstractButton *>(QStringLiteral("bekleyen-vazgec"))));
        QVERIFY(kosulBekle(
            [&] {
                return satirlar.findChild<QWidget *>(QStringLiteral("bekleyen-") + b[0]->niyet) == nullptr;
            },
            2000));
        // The rows left are the same widgets, in the controller's order under the strip.
        auto *dizi = qobject_cast<QBoxLayout *>(satirlar.layout());
        // The strip and the two queued lines; the dropped row has left the layout too.
        QVERIFY(dizi && dizi->count() == 3);
        QCOMPARE(dizi->itemAt(0)->widget()->objectName(), QStringLiteral("toplu-durdu"));
        QCOMPARE(dizi->itemAt(1)->widget(), sirada);
        QCOMPARE(dizi->itemAt(2)->widget()->objectName(), QStringLiteral("bekleyen-") + b[2]->niyet);
        QVERIFY(tiklandi(satirlar.findChild<DpxDugme *>(QStringLiteral("toplu-vazgec"))));
        // With the queue dropped as well nothing is pending, and the whole widget hides itself.
        QVERIFY(kosulBekle([&] { return satirlar.isHidden(); }, 2000));
        // Dropping lines posts no add: the list is the same as when the bulk add stopped.
        QCOMPARE(o.eklenenAdlar(), (QStringList{"Pul", "Bozuk"}));
    }

    // Deleting asks first (the name, or "Bu kalem"); declined or locked sends nothing; the selected
    // line's place goes to the row now there (the draft row after the last line).
    void satirSil() {
        // Declined first, then accepted, each on a fresh document.
        for (const bool onay : {false, true}) {
            Ortam o;
            o.onayCevabi = onay;
            o.izgara->_sec(0, TklSutun::miktar);
            QTest::keyClick(o.izgara.get(), Qt::Key_Delete, Qt::ControlModifier);
            QVERIFY(kosulBekle([&] { return o.onaylar.size() == 1; }, 2000));
            QCOMPARE(o.onaylar[0],
                     QStringLiteral("Kalem silinsin mi?|Sil|\"Vida\" belgeden kaldırılır.|tehlike"));
            o.sakin();
            // The deletion is a POST with an empty object as its body; a declined question leaves
            // no write.
            QCOMPARE(o.yazmalar(),
                     onay ? QStringList{QStringLiteral("/teklif/kalemler/11/sil {}")} : QStringList{});
            if (onay) {
                QVERIFY(kosulBekle([&] { return o.izgara->_kalemler().isEmpty(); }, 2000));
                // The only line was row 0, so after the deletion that place belongs to the draft
                // row. The column stays the one that was selected.
                QVERIFY(o.izgara->taslakSatirda());
                QCOMPARE(o.izgara->seciliSutun(), TklSutun::miktar);
            } else {
                QCOMPARE(o.izgara->seciliKalemId(), std::optional<qint64>(11));
            }
        }
        Ortam kilitli(true);
        // Called directly, so the lock is shown to stop the deletion before the question and not
        // merely at the key press.
        bekle(kilitli.izgara->_satirSil(kilitli.izgara->_kalemler().value(0)));
        QVERIFY(kilitli.onaylar.isEmpty());
        // A line without a name, to reach the fallback wording; declining keeps the test from
        // sending anything.
        TeklifKalem adsiz(Json{{"id", 11}});
        Ortam o;
        o.onayCevabi = false;
        bekle(o.izgara->_satirSil(adsiz));
        // Section 2 is the confirmation's text, after the title and the button label.
        QCOMPARE(o.onaylar.value(0).section(u'|', 2, 2), QStringLiteral("Bu kalem belgeden kaldırılır."));
    }

    // The window's three corrections on its state.
    void pencereDurumu() {
        // "Ürün" and "Fiyat" are matched from the header, "Liste" is not. The header is left out
        // of the count, so the title speaks of two lines.
        TklYapistirmaDurumu d(QStringLiteral("Ürün\tFiyat\tListe\nVida\t10\t12\nSomun\t5\t6"),
                              QStringLiteral("TRY"));
        QCOMPARE(d.baslik(), QStringLiteral("Excel'den yapıştır — 2 kalem"));
        QVERIFY(d.aciklama().startsWith(
            QStringLiteral("İlk satır BAŞLIK sayıldı ve eklenmeyecek: \"Ürün · Fiyat · Liste\". Veri "
                           "satırıysa \"İlk satır başlık\" işaretini kaldırın.")));
        QCOMPARE(d.sutunAlani(2), TklYapistirmaAlani::atla); // not mapped shows as "— Kullanma —"
        // A field moves: the column that held it is left unmapped; "atla" leaves the others.
        d._esle(2, TklYapistirmaAlani::fiyat);
        // A column that loses its field becomes unmapped (nullopt), which is kept apart from a
        // column set to "atla" by choice, although the selector shows both the same way.
        QCOMPARE(d.y().eslesme,
                 (TklEslesme{TklYapistirmaAlani::ad, std::nullopt, TklYapistirmaAlani::fiyat}));
        // The price of "Vida" now comes from "Liste", 12, and no longer from "Fiyat", 10; the
        // drafts are parsed again with each change.
        QCOMPARE(d.y().kalemler.value(0).fiyat, 12.0);
        d._esle(1, TklYapistirmaAlani::atla);
        QCOMPARE(d.y().eslesme,
                 (TklEslesme{TklYapistirmaAlani::ad, TklYapistirmaAlani::atla, TklYapistirmaAlani::fiyat}));
        // No header: the first row is a line and the mapping is the content's again.
        d._baslikSec(false);
        // Switching the header off turns its row into a third line and drops the mapping made by
        // hand, since that was tied to the header.
        QVERIFY(!d.y().baslikVar);
        QCOMPARE(d.y().kalemler.size(), 3);
        QVERIFY(d.aciklama().startsWith(QStringLiteral("Başlık satırı yok: ")));
        QCOMPARE(d.y().eslesme.value(0), std::optional(TklYapistirmaAlani::ad));

        // An uncertain notation asks; a choice replaces the sentence and the selector stays.
        TklYapistirmaDurumu b(QStringLiteral("Vida\t1,000\nSomun\t2,000"), QStringLiteral("TRY"));
        // "1,000" is 1 when the comma marks decimals and 1000 when it groups thousands, and no
        // other cell settles it.
        const QString soru = QStringLiteral("Bazı sayılar iki türlü okunabilir");
        QVERIFY(b.ondalikGoster());
        QVERIFY(b.aciklama().contains(soru));
        b._ondalikSec(TklOndalik::en);
        QVERIFY(!b.aciklama().contains(soru));
        QVERIFY(b.aciklama().contains(QStringLiteral("Sayılar İngilizce biçimde okundu")));
        // The English reading takes the comma as a thousands mark, so 1000 and not 1.
        QCOMPARE(b.y().kalemler.value(0).fiyat, 1000.0);
        b._ondalikSec(TklOndalik::tr);
        // The Turkish choice settles the question as well, and the sentence about English notation
        // goes with it.
        QVERIFY(!b.aciklama().contains(soru) && !b.aciklama().contains(QStringLiteral("İngilizce")));
        QVERIFY(b.ondalikGoster());

        // Nothing to add: counts of 0 and the first four reasons.
        TklYapistirmaDurumu a(QStringLiteral("Ürün\tFiyat\n\t1\n\t2\n\t3\n\t4\n\t5"), QStringLiteral("TRY"));
        QCOMPARE(a.ekleEtiketi(), QStringLiteral("0 kalemi ekle"));
        // Row numbers are those of the pasted text, so with a header the first skipped row is
        // number 2. The fifth reason is cut to "…", though the count still says 5.
        QCOMPARE(a.atlananMetni(), QStringLiteral("5 satır atlandı: 2. satır: ad boş; 3. satır: ad boş; "
                                                  "4. satır: ad boş; 5. satır: ad boş …"));
        // There are no drafts here, so value(0) yields a default one; the preview must still give
        // all seven cells for it.
        QCOMPARE(TklYapistirmaDurumu::onizlemeHucreleri(a.y().kalemler.value(0)).size(), 7);
    }

    // The widget over that state: a selector's choice re-parses and redraws, five columns keep the
    // strip's scroll bar, the add button is dead without drafts; confirming returns the current
    // drafts and Escape none.
    void pencere() {
        // The last two columns are empty and only bring the number of columns to five.
        TklYapistirmaPenceresi p(
            QStringLiteral("Ürün\tFiyat\tListe\tA\tB\nVida\t10\t12\t\t\nSomun\t5\t6\t\t"),
            QStringLiteral("TRY"));
        p.resize(760, 600);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        auto *serit = p.findChild<QScrollArea *>(QStringLiteral("tk-eslesme-seridi"));
        QVERIFY(serit);
        QCOMPARE(serit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(p.onizleme()->model()->rowCount(), 2);
        // Column 3 of the preview is the price, shown in Turkish notation with two decimals.
        QCOMPARE(p.onizleme()->model()->index(0, 3).data().toString(), QStringLiteral("10,00"));
        auto *s2 = p.findChild<DpxSeciciTaban *>(QStringLiteral("tk-eslesme-2"));
        QVERIFY(s2);
        s2->setCurrentIndex(int(tklYapistirmaAlanlari().indexOf(TklYapistirmaAlani::fiyat)));
        // Setting the index from code does not count as a user's choice, so the signal that makes
        // the window parse again is sent by hand.
        Q_EMIT s2->activated(s2->currentIndex());
        QCOMPARE(p.onizleme()->model()->index(0, 3).data().toString(), QStringLiteral("12,00"));
        auto *s1 = p.findChild<DpxSeciciTaban *>(QStringLiteral("tk-eslesme-1"));
        // "Liste" took the price, so the selector of the column that held it falls back to unused.
        QCOMPARE(s1->currentText(), QStringLiteral("— Kullanma —"));
        auto *ekle = p.findChild<DpxDugme *>(QStringLiteral("tk-yapistir-ekle"));
        QCOMPARE(ekle->etiket(), QStringLiteral("2 kalemi ekle"));
        QVERIFY(ekle->isEnabled());
        // The only row has no name, so there is no draft to add.
        TklYapistirmaPenceresi bos(QStringLiteral("Ürün\tFiyat\n\t1"), QStringLiteral("TRY"));
        QVERIFY(!bos.findChild<DpxDugme *>(QStringLiteral("tk-yapistir-ekle"))->isEnabled());

        QWidget pencere;
        pencere.resize(1100, 700);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        for (const bool onay : {true, false}) {
            // The task starts here and is awaited only after the window has been answered;
            // awaiting it at once would wait for an answer nobody gives.
            auto is =
                tklYapistirmaPenceresi(&pencere, QStringLiteral("Pul\t2\nKare\t3"), QStringLiteral("USD"));
            TklYapistirmaPenceresi *acik = nullptr;
            QVERIFY(kosulBekle(
                [&] { return (acik = pencere.findChild<TklYapistirmaPenceresi *>()) != nullptr; }, 2000));
            if (onay) {
                // Both rows start out as lines. Marking the first as a header leaves only "Kare",
                // so a single returned draft proves that the corrected state comes back and not
                // the first parse.
                acik->durum()._baslikSec(true); // the state at confirming is what comes back
                // The state was changed behind the widget's back, so the redraw has to be asked
                // for before the button is clicked.
                acik->yenile();
                QTest::mouseClick(acik->findChild<DpxDugme *>(QStringLiteral("tk-yapistir-ekle")),
                                  Qt::LeftButton);
            } else {
                QTest::keyClick(acik, Qt::Key_Escape);
            }
            const std::optional<QList<KalemTaslagi>> sonuc = bekle(std::move(is));
            QCOMPARE(sonuc.has_value(), onay);
            if (onay) {
                QCOMPARE(sonuc->size(), 1);
                QCOMPARE(sonuc->at(0).ad, QStringLiteral("Kare"));
                QCOMPARE(sonuc->at(0).paraBirimi, QStringLiteral("USD"));
            }
            // The window must be gone before the next round, which looks for it by type and would
            // otherwise find the old one.
            QVERIFY(
                kosulBekle([&] { return pencere.findChild<TklYapistirmaPenceresi *>() == nullptr; }, 2000));
        }
    }
};

} // namespace tst_teklif_yapistir_ekrani

#include "tests/destek/test_kaydi.h"
// The moc include after this is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(tst_teklif_yapistir_ekrani::TstTeklifYapistirEkrani)
#include "tst_teklif_yapistir_ekrani.moc"
