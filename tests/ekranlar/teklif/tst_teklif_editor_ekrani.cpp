// The quote editor's screen: the header field's save rules on a recorded write, the strip, the
// layout, the totals bar, the approval strip and the view and bank rules as tables; then the
// screen against the stand-in: three users, a locked quote, a contract, the leave guard for every
// way out, and the revision, status and template flows with recorded dialogs.
#include "app/core/tema.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/teklif/editor/ekran/teklif_editor_ekrani.h"
#include "app/ekranlar/teklif/editor/tkl_alan_girdisi.h"
#include "app/ekranlar/teklif/editor/ekran/tkl_gorunum_bolumu.h"
#include "app/ekranlar/teklif/editor/ekran/tkl_komuta_seridi.h"
#include "app/ekranlar/teklif/editor/ekran/tkl_sol_icerik.h"
#include "app/ekranlar/teklif/editor/ekran/tkl_toplam_cubugu.h"
#include "app/ekranlar/teklif/editor/tkl_zengin_alan.h"
#include "app/ekranlar/teklif/editor/tkl_zengin_metin.h"
#include "app/ekranlar/teklif/izgara/teklif_kalem_izgarasi.h"
#include "app/ekranlar/teklif/liste/teklif_liste.h"
#include "app/ekranlar/teklif/liste/teklif_sorgusu.h"
#include "app/ekranlar/teklif/pdf/teklif_pdf_paneli.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/ekranlar/teklif/izgara/tkl_sutun.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_secici.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tiklama.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QtTest>

#include <qcoro/qcorotimer.h>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_teklif_editor_ekrani {

namespace {

// User ids that the tests pass to DemoOturumu::kur. In ekranKullanicilar the first two get an
// editable screen for a draft quote and the last one a read-only screen.
constexpr qint64 kSahip = 1;
constexpr qint64 kHazirlayici = 9;
constexpr qint64 kIzleyici = 10;

// A header field's server side, recorded: each write waits a little, answers the next outcome and,
// when stored, keeps the text (or the normalised form given) as the server's value.
struct Sunucu {
    // The stored value that the field reads back through its sunucu callback. A test sets it
    // before building AlanKurulumu, because the field's first document is made from it.
    QString deger;
    QStringList yazilanlar;
    // Outcomes taken from the front, one per write. Once the list is empty each further write is
    // stored, so a test queues just the failures it needs.
    QList<TklKayit> sonuclar;
    // While set, this is stored in place of the sent text, for every later write too. Unset means
    // the text is stored as sent.
    std::optional<QString> normal;

    // The text is recorded before the wait, so a test can see a write that is still under way. The
    // parameters are taken by value, since a coroutine that suspends would otherwise be left with
    // references to the caller's temporaries.
    QCoro::Task<TklKayit> yaz(QString, QString metin) {
        yazilanlar << metin;
        co_await QCoro::sleepFor(30ms);
        const TklKayit r = sonuclar.isEmpty() ? TklKayit::tamam : sonuclar.takeFirst();
        // A refused or unreachable write leaves deger alone. That is why a refused "Yeni" can fall
        // back to "Eski" in the field.
        if (r == TklKayit::tamam)
            deger = normal.value_or(metin);
        co_return r;
    }
};

// A window with the field under test and a second line edit, so that leaving the field is a real
// focus change. The callbacks keep a reference to the Sunucu, which therefore has to be declared
// before this object and outlive it.
struct AlanKurulumu {
    QWidget pencere;
    // A member that is also a child of pencere. Members are destroyed in reverse order, so it
    // detaches itself before the window goes; declared above pencere, the window would try to
    // delete it as a heap child.
    QLineEdit baska;
    // Owned by pencere through its parent, so it is not deleted here.
    TklAlanGirdisi *alan = nullptr;
    explicit AlanKurulumu(Sunucu &s, bool cokSatirli = false, QList<TeklifSecenek> hazirlar = {}) {
        auto *dizi = new QVBoxLayout(&pencere);
        baska.setParent(&pencere);
        dizi->addWidget(&baska);
        // The document holds the single key the field is bound to, filled from the server's value,
        // so field and server start out equal and nothing counts as changed.
        alan = new TklAlanGirdisi(
            {.etiket = QStringLiteral("Başlık"),
             .anahtar = QStringLiteral("teklif_baslik"),
             .belge = TeklifBelge(Json{{"teklif_baslik", s.deger.toStdString()}}),
             .cokSatirli = cokSatirli,
             .yaz = [&s](QString k, QString m) { return s.yaz(std::move(k), std::move(m)); },
             .sunucu = [&s](const QString &) { return s.deger; },
             .hazirlar = std::move(hazirlar)},
            &pencere);
        dizi->addWidget(alan);
        pencere.show();
        pencere.activateWindow();
    }
    // Focus moves in earnest once the window is active, and the save rules hang on focus. Call
    // this before the first yaz or ayril.
    bool etkin() { return QTest::qWaitForWindowActive(&pencere); }
    // Takes the focus first, since the field treats text differently while the user is in it, then
    // sets the whole text in one go rather than key by key.
    void yaz(const QString &metin) {
        alan->girdi()->setFocus();
        alan->metinKoy(metin);
    }
    void ayril() { baska.setFocus(); }
    // Waits up to five seconds for a running write to end. It is true at once when none was
    // started, so tests also compare yazilanlar to tell "saved" from "nothing sent".
    bool bitti() {
        return QTest::qWaitFor([&] { return !alan->kaydediliyor(); }, 5000);
    }
};

TeklifDetay detayi(const Json &icerik) {
    return TeklifDetay::json(icerik);
}

// The window's side of the editor, recorded: each question answers from a queue (yes, and an
// empty note, when it runs dry).
struct Kayit {
    // Every question and notice in the order it came, marked "onay:", "durumNotu:" or "bildirim:".
    // Tests filter on these prefixes or compare the whole list to prove that nothing else was
    // asked.
    QStringList olaylar;
    QList<bool> onaylar;
    // An unset entry stands for a cancelled note dialog, an empty string for a note left blank but
    // confirmed. durumVeSablon uses both.
    QList<std::optional<QString>> notlar;
    // One list for each onay call, so the index follows the confirmations and not olaylar, which
    // also holds notes and notices.
    QList<QStringList> maddeler;

    // The question is recorded before the short wait and answered after it. The wait keeps the
    // question open for a moment, which lets ayrilmaBekcisi try to leave a second time while the
    // first attempt is still undecided.
    QCoro::Task<bool> onay(QString baslik, QStringList liste) {
        olaylar << QStringLiteral("onay:") + baslik;
        maddeler << liste;
        co_await QCoro::sleepFor(1ms);
        co_return onaylar.isEmpty() ? true : onaylar.takeFirst();
    }
    QCoro::Task<std::optional<QString>> durumNotu(QString eski, QString yeni) {
        olaylar << QStringLiteral("durumNotu:%1→%2").arg(eski, yeni);
        co_return notlar.isEmpty() ? std::optional<QString>(QString()) : notlar.takeFirst();
    }
    // The callbacks capture this object's address, so a Kayit is declared before the screen that
    // receives them and has to stay in place for as long as the screen can ask something.
    TklEditorSorulari sorular() {
        TklEditorSorulari s;
        s.onay = [this](QWidget *, QString baslik, QString, DpxOnayAyari ayar) {
            return onay(std::move(baslik), ayar.maddeler);
        };
        s.durumNotu = [this](QWidget *, QString eski, QString yeni) {
            return durumNotu(std::move(eski), std::move(yeni));
        };
        // The message and its second line are joined with a bar, as in "Durum güncellendi|Teklif
        // Hazır". Without a second line there is no bar, and the bool is not recorded.
        s.bildirim = [this](QWidget *, QString mesaj, QString alt, bool) {
            olaylar << QStringLiteral("bildirim:") + mesaj + (alt.isEmpty() ? QString() : u'|' + alt);
        };
        return s;
    }
};

// The first quote of a list query on the stand-in.
std::optional<TeklifSatiri> bul(DemoOturumu &o, const RotaParametreleri &sorgu,
                                const std::function<bool(const TeklifSatiri &)> &f = {}) {
    // Asks through the session's own client, so the rows are those the signed-in user gets.
    // Without a filter the first row wins; with no match the result is empty, which the callers
    // check before using the id.
    const TeklifListe l = bekle(teklifIstemciProvider(*o.oturum).liste(TeklifSorgusu::rotadan(sorgu)));
    for (const TeklifSatiri &s : l.satirlar)
        if (!f || f(s))
            return s;
    return std::nullopt;
}

// Waits for the detail and for the strip, because the tests go on to dereference both. The limit
// is ten seconds.
bool yuklendi(TeklifEditorEkrani &e) {
    return QTest::qWaitFor([&] { return e.denetci()->detay().has_value() && e.serit(); }, 10000);
}

// A hidden button counts as missing, so a null result means the user is not offered it. The widget
// has to be on screen already, since isVisible is false below a hidden parent.
DpxDugme *dugme(QWidget *w, const char *ad) {
    auto *d = w->findChild<DpxDugme *>(QString::fromLatin1(ad));
    return d && d->isVisible() ? d : nullptr;
}

} // namespace

// The slots run in the order they are declared, and a slot ending in _data supplies the rows for
// the one it is named after. Field tests use Sunucu, plan tests call plain functions, and each
// screen test builds its own DemoOturumu. New tests belong above seritSigar, which changes the
// look of the application.
class TstTeklifEditorEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // (typed text, outcome, focus kept) → what the field shows, the failed mark, the retry
    // button and what was written.
    void alanKaydi_data() {
        // Single-line and multi-line fields trim differently, so the rows state which kind they
        // use.
        QTest::addColumn<bool>("cokSatirli");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<int>("sonuc");      // TklKayit
        QTest::addColumn<QString>("normal"); // the server's form of a stored text; empty: as sent
        QTest::addColumn<QString>("gosterilen");
        QTest::addColumn<bool>("basarisiz");
        QTest::addColumn<QStringList>("yazilanlar");
        QTest::newRow("kaydedildi") << false << "Yeni" << int(TklKayit::tamam) << ""
                                    << "Yeni" << false << QStringList{"Yeni"};
        // Trimmed, the text equals the stored "Eski", so nothing is sent. As no write took place
        // the field is not refreshed either and keeps the spaces as typed.
        QTest::newRow("bosluklar aynı değer") << false << "  Eski  " << int(TklKayit::tamam) << ""
                                              << "  Eski  " << false << QStringList{};
        // "yeni" is sent and "YENİ" is stored. The user has left the field by then, so it takes
        // over the stored form.
        QTest::newRow("sunucu biçimi") << false << "yeni" << int(TklKayit::tamam) << "YENİ"
                                       << "YENİ" << false << QStringList{"yeni"};
        // A refusal is final: the text is given up for the server's value and there is no failed
        // mark, as the same text would be refused again.
        QTest::newRow("reddedildi") << false << "Yeni" << int(TklKayit::reddedildi) << ""
                                    << "Eski" << false << QStringList{"Yeni"};
        // An unreachable server is no verdict on the text, so it stays in the field with the mark
        // and the retry button.
        QTest::newRow("ulaşılamadı") << false << "Yeni" << int(TklKayit::ulasilamadi) << ""
                                     << "Yeni" << true << QStringList{"Yeni"};
        // In a multi-line field just the end is trimmed: the space after "b" and both line breaks
        // go, while the two spaces before "a" are kept. A single-line field trims both ends.
        QTest::newRow("çok satır baştaki boşluk kalır") << true << "  a\nb \n\n"
                                                        << int(TklKayit::tamam) << ""
                                                        << "  a\nb" << false << QStringList{"  a\nb"};
    }
    void alanKaydi() {
        QFETCH(bool, cokSatirli);
        QFETCH(QString, yazilan);
        QFETCH(int, sonuc);
        QFETCH(QString, normal);
        Sunucu s;
        s.deger = QStringLiteral("Eski");
        s.sonuclar = {TklKayit(sonuc)};
        // An empty cell means "store as sent". Passing it on would make the server store an empty
        // text instead.
        if (!normal.isEmpty())
            s.normal = normal;
        AlanKurulumu k(s, cokSatirli);
        QVERIFY(k.etkin());
        k.yaz(yazilan);
        k.ayril();
        // Leaving the field is what starts the save here. In the row with equal values there is no
        // write and the wait ends at once.
        QVERIFY(k.bitti());
        QTEST(k.alan->metinHam(), "gosterilen");
        QTEST(k.alan->basarisiz(), "basarisiz");
        // The retry button and the error line have no state of their own; both have to follow
        // basarisiz in every row.
        QCOMPARE(k.alan->tekrarDugmesi()->isVisible(), k.alan->basarisiz());
        QCOMPARE(k.alan->hataSatiri()->isVisible(), k.alan->basarisiz());
        QTEST(s.yazilanlar, "yazilanlar");
    }

    // One field is taken through a chain of states, so each step builds on the server value left
    // by the one before: "Eski", then "Yeni" after the retry, then "NORMAL".
    void alanTekrarVeOdak() {
        Sunucu s;
        s.deger = QStringLiteral("Eski");
        // A single failure is queued, so the retry finds the queue empty and is stored.
        s.sonuclar = {TklKayit::ulasilamadi};
        AlanKurulumu k(s);
        QVERIFY(k.etkin());
        k.yaz(QStringLiteral("Yeni"));
        k.ayril();
        QVERIFY(k.bitti());
        QVERIFY(k.alan->basarisiz());
        // The retry writes the same text again; then the mark goes.
        QVERIFY(tiklandi(k.alan->tekrarDugmesi()));
        QVERIFY(k.bitti());
        QCOMPARE(s.yazilanlar, (QStringList{"Yeni", "Yeni"}));
        QVERIFY(!k.alan->basarisiz());
        // Typing the server's value back clears a failure without a write.
        s.sonuclar = {TklKayit::ulasilamadi};
        // The server holds "Yeni" at this point. "Başka" is the third write and fails, leaving the
        // stored value as it was.
        k.yaz(QStringLiteral("Başka"));
        k.ayril();
        QVERIFY(k.bitti());
        QVERIFY(k.alan->basarisiz());
        k.yaz(QStringLiteral("Yeni"));
        k.ayril();
        QVERIFY(k.bitti());
        QVERIFY(!k.alan->basarisiz());
        // Three writes so far: "Yeni", its retry and "Başka". Typing "Yeni" again matches the
        // stored value and adds none.
        QCOMPARE(s.yazilanlar.size(), 3);

        // Stored while the user is still in the field (Enter): the typed text stays even though
        // the server normalised it; leaving writes it once more and then shows the server's form.
        s.normal = QStringLiteral("NORMAL");
        // Differs from the stored "Yeni", so Enter sends it. After that the server holds "NORMAL"
        // and the field "normal", which differ again when the user leaves.
        k.yaz(QStringLiteral("normal"));
        QTest::keyClick(k.alan->girdi(), Qt::Key_Return);
        QVERIFY(k.bitti());
        QCOMPARE(k.alan->metinHam(), QStringLiteral("normal"));
        k.ayril();
        QVERIFY(k.bitti());
        QCOMPARE(k.alan->metinHam(), QStringLiteral("NORMAL"));
        // Skips the three earlier writes. Both new ones carry the typed text, since the field
        // never showed the server's form before it was left.
        QCOMPARE(s.yazilanlar.mid(3), (QStringList{"normal", "normal"}));
    }

    // The field runs one write at a time. Text that changes during a write is held back while the
    // focus stays, and sent when the user leaves.
    void alanYazarkenYazma() {
        Sunucu s;
        s.deger = QStringLiteral("Eski");
        AlanKurulumu k(s);
        QVERIFY(k.etkin());
        k.yaz(QStringLiteral("Bir"));
        QTest::keyClick(k.alan->girdi(), Qt::Key_Return);
        // Enter has to start the write at once. If it were put off, the text set on the next line
        // would be what is sent and "Bir" would not appear.
        QVERIFY(k.alan->kaydediliyor());
        // Typing on during the write and staying in the field: nothing more is sent.
        k.alan->metinKoy(QStringLiteral("İki"));
        QVERIFY(k.bitti());
        // Gives a wrongly queued second write time to show up; a write is recorded the moment it
        // starts.
        QTest::qWait(50);
        QCOMPARE(s.yazilanlar, QStringList{"Bir"});
        QCOMPARE(k.alan->metinHam(), QStringLiteral("İki"));
        k.ayril();
        QVERIFY(k.bitti());
        QCOMPARE(s.yazilanlar, (QStringList{"Bir", "İki"}));

        // A save asked for during a write is made after it once the user has left.
        k.yaz(QStringLiteral("Üç"));
        QTest::keyClick(k.alan->girdi(), Qt::Key_Return);
        k.alan->metinKoy(QStringLiteral("Dört"));
        k.ayril();
        // Waits for the fourth record first, so the test does not depend on whether the field
        // counts as saving between the two writes.
        QVERIFY(QTest::qWaitFor([&] { return s.yazilanlar.size() == 4; }, 5000));
        QVERIFY(k.bitti());
        // The first two writes were "Bir" and "İki". The last pair shows that the earlier text is
        // neither skipped nor sent twice.
        QCOMPARE(s.yazilanlar.mid(2), (QStringList{"Üç", "Dört"}));
        QCOMPARE(k.alan->metinHam(), QStringLiteral("Dört"));
    }

    // The server's value reaches the field only when it changed there and the user has nothing
    // of their own in it.
    void alanBirlestirme() {
        Sunucu s;
        s.deger = QStringLiteral("Eski");
        AlanKurulumu k(s);
        QVERIFY(k.etkin());
        // Builds a new document from a title and an unrelated phone field, so the document can
        // change while this field's own value does not.
        const auto belge = [](const char *v, const char *baska = "x") {
            return TeklifBelge(Json{{"teklif_baslik", v}, {"cari_tel", baska}});
        };
        // The phone changes from "x" to "y" while the title stays "Eski", so the field has nothing
        // to take over.
        k.alan->belgeAyarla(belge("Eski", "y"), false);
        QCOMPARE(k.alan->metinHam(), QStringLiteral("Eski"));
        k.alan->belgeAyarla(belge("Sunucuda"), false);
        QCOMPARE(k.alan->metinHam(), QStringLiteral("Sunucuda"));
        // yaz leaves the focus in the field with text the server does not have. A new document
        // must not wipe that out.
        k.yaz(QStringLiteral("Yazıyorum"));
        k.alan->belgeAyarla(belge("Başkası"), false);
        QCOMPARE(k.alan->metinHam(), QStringLiteral("Yazıyorum"));
        // A failed write keeps the user's text over a new document...
        s.sonuclar = {TklKayit::ulasilamadi};
        // Leaving sends "Yazıyorum", which is not reached by the server. From here on it is the
        // failure, not the focus, that protects the text.
        k.ayril();
        QVERIFY(k.bitti());
        k.alan->belgeAyarla(belge("Üçüncü"), false);
        QCOMPARE(k.alan->metinHam(), QStringLiteral("Yazıyorum"));
        // ...until the document turns read-only: then it shows the document again.
        k.alan->belgeAyarla(belge("Kilitli"), true);
        QCOMPARE(k.alan->metinHam(), QStringLiteral("Kilitli"));
        // Turning read-only drops the failure with the text, since there is no longer anything the
        // user could send again.
        QVERIFY(!k.alan->basarisiz());
        QVERIFY(!k.alan->tekrarDugmesi()->isVisible());
        k.yaz(QStringLiteral("x"));
        k.ayril();
        QVERIFY(k.bitti());
        // The one write is the failed "Yazıyorum". Text put into a read-only field is not sent
        // when it is left.
        QCOMPARE(s.yazilanlar.size(), 1);
    }

    void alanHazirlar() {
        Sunucu s;
        s.deger = QStringLiteral("Eski");
        // The second entry has a title but no content, which makes the field fall back on the
        // title.
        const QList<TeklifSecenek> hazirlar{
            {3, QStringLiteral("Peşin"), QStringLiteral("<p><strong>Peşin</strong></p>"), false},
            {4, QStringLiteral("Vadeli"), QString(), false}};
        AlanKurulumu k(s, true, hazirlar);
        QVERIFY(k.etkin());
        QVERIFY(k.alan->hazirSecici());
        QCOMPARE(k.alan->hazirSecici()->ogeler().first().etiket, QStringLiteral("Hazır metin…"));
        // 0 is the prompt line at the top of the list. Choosing it must write nothing, so the
        // record below starts with the first real text.
        k.alan->_hazirSec(0);
        k.alan->_hazirSec(3);
        // Lets the first choice be stored before the second is made; two choices during one write
        // would not give two separate writes.
        QVERIFY(k.bitti());
        k.alan->_hazirSec(4);
        QVERIFY(k.bitti());
        // The HTML of the first text is turned into marks, "<strong>Peşin</strong>" into
        // "**Peşin**". The second choice replaces the field's text and is not added to it.
        QCOMPARE(s.yazilanlar, (QStringList{"**Peşin**", "Vadeli"}));
    }

    // The rich field: nothing sent without a change, the first change sent once as HTML, a
    // failed save sent again at the next leave; a new stored value replaces the text only while
    // the user is not in the field; Ctrl+B wraps the selection.
    void zenginAlan() {
        QWidget pencere;
        auto *dizi = new QVBoxLayout(&pencere);
        auto *baska = new QLineEdit(&pencere);
        dizi->addWidget(baska);
        QStringList kayitlar;
        // The first save fails and the second is stored; after that the queue is empty and further
        // saves succeed.
        QList<bool> sonuclar{false, true};
        auto *alan = new TklZenginAlan({.deger = QStringLiteral("<p>Merhaba</p>"),
                                        .kaydet = [&](QString html) -> QCoro::Task<bool> {
                                            kayitlar << html;
                                            const bool s = sonuclar.isEmpty() ? true : sonuclar.takeFirst();
                                            // The outer lambda is an ordinary function that
                                            // records the text and picks the outcome. The
                                            // coroutine inside it captures nothing and gets the
                                            // outcome as a parameter, so its frame does not depend
                                            // on the lambda object staying alive.
                                            return [](bool sonuc) -> QCoro::Task<bool> {
                                                co_return sonuc;
                                            }(s);
                                        }},
                                       &pencere);
        dizi->addWidget(alan);
        pencere.show();
        pencere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&pencere));
        QCOMPARE(alan->metin(), QStringLiteral("Merhaba"));
        alan->girdi()->setFocus();
        // Going in and out without a change. The short wait after it gives a save that was started
        // by mistake the chance to be recorded.
        baska->setFocus();
        QTest::qWait(10);
        QVERIFY(kayitlar.isEmpty());

        alan->girdi()->setFocus();
        alan->girdi()->setPlainText(QStringLiteral("x abc y"));
        QTextCursor c = alan->girdi()->textCursor();
        // Positions 2 to 5 of "x abc y" select "abc", so Ctrl+B gives "x **abc** y".
        c.setPosition(2);
        c.setPosition(5, QTextCursor::KeepAnchor);
        alan->girdi()->setTextCursor(c);
        QTest::keyClick(alan->girdi(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(alan->metin(), QStringLiteral("x **abc** y"));
        baska->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return kayitlar.size() == 1 && !alan->kaydediliyor(); }, 2000));
        // The user edits marks, but what is sent is HTML, with the line wrapped in a paragraph.
        QCOMPARE(kayitlar.first(), QStringLiteral("<p>x <strong>abc</strong> y</p>"));
        // Failed: the next leave sends it again; then stored, leaving sends nothing more.
        alan->girdi()->setFocus();
        baska->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return kayitlar.size() == 2 && !alan->kaydediliyor(); }, 2000));
        alan->girdi()->setFocus();
        baska->setFocus();
        QTest::qWait(10);
        // The second save was stored, so the text counts as unchanged and the last visit to the
        // field adds none.
        QCOMPARE(kayitlar.size(), 2);

        alan->girdi()->setFocus();
        // The text is already saved here. The focus alone is enough to keep the new value out.
        alan->ayarla(QStringLiteral("<p>Sunucu</p>"), false);
        QCOMPARE(alan->metin(), QStringLiteral("x **abc** y"));
        baska->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return !alan->kaydediliyor(); }, 2000));
        // With the focus elsewhere and no save running, the same kind of call now replaces the
        // text.
        alan->ayarla(QStringLiteral("<p>Yine sunucu</p>"), false);
        QCOMPARE(alan->metin(), QStringLiteral("Yine sunucu"));
        alan->ayarla(QStringLiteral("<p>Yine sunucu</p>"), true);
        QVERIFY(alan->girdi()->isReadOnly());
        // Wrapping goes through the field's own code rather than through typing, so the read-only
        // state of the text box does not cover it. The text has to stay as it is.
        alan->sar(QStringLiteral("**"));
        QCOMPARE(alan->metin(), QStringLiteral("Yine sunucu"));
    }

    void serit_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<bool>("kilitli");
        QTest::addColumn<QString>("izin"); // letters: o create, d edit, g send, a approve
        QTest::addColumn<bool>("ayriliyor");
        QTest::addColumn<bool>("yeniRevizyon");
        QTest::addColumn<bool>("studyo");
        QTest::addColumn<bool>("gonder");
        QTest::addColumn<bool>("gonderVurgulu");
        QTest::addColumn<QString>("gonderEtiketi");
        QTest::addColumn<QStringList>("menu");
        // In every row the server allows the two next states "hazir" and "onaylandi". What is left
        // of them in the menu depends on the user's rights.
        QTest::newRow("açık sahip") << "urun_teklifi" << false << "odga" << false << false << true << true
                                    << true << "Gönder" << QStringList{"hazir", "onaylandi"};
        // The lock closes the studio, offers a new revision and takes the emphasis off sending,
        // but sending stays possible and the status menu stays full.
        QTest::newRow("kilitli") << "urun_teklifi" << true << "odga" << false << true << false << true
                                 << false << "Gönder" << QStringList{"hazir", "onaylandi"};
        // Without "o" there is no new revision even on a locked quote, and without "a" the menu
        // loses "onaylandi".
        QTest::newRow("kilitli oluşturamaz") << "urun_teklifi" << true << "dg" << false << false << false
                                             << true << false << "Gönder" << QStringList{"hazir"};
        QTest::newRow("onaysız") << "urun_teklifi" << false << "dg" << false << false << true << true << true
                                 << "Gönder" << QStringList{"hazir"};
        // Without "d" the studio is closed and the menu is empty, although "a" is there: the right
        // to approve does not open the menu by itself. Sending hangs on "g".
        QTest::newRow("düzenleyemez") << "urun_teklifi" << false << "oga" << false << false << false << true
                                      << true << "Gönder" << QStringList{};
        // All rights are given, so it is the document type that removes both sending and the new
        // revision. The status menu is not affected.
        QTest::newRow("sözleşme") << "sozlesme" << true << "odga" << false << false << false << false << false
                                  << "Gönder" << QStringList{"hazir", "onaylandi"};
        // While leaving, the send button keeps its place and emphasis but changes its label; that
        // it cannot be pressed is checked apart from the columns.
        QTest::newRow("ayrılırken") << "urun_teklifi" << false << "odga" << true << false << true << true
                                    << true << "Kaydediliyor…" << QStringList{"hazir", "onaylandi"};
    }
    void serit() {
        QFETCH(QString, tur);
        QFETCH(bool, kilitli);
        QFETCH(QString, izin);
        QFETCH(bool, ayriliyor);
        TeklifDetay d = detayi(
            Json{{"belge",
                  {{"id", 7}, {"teklif_no", "TKL-7"}, {"revizyon_no", 2}, {"belge_turu", tur.toStdString()}}},
                 {"durum", {{"sonraki", Json::array({"hazir", "onaylandi"})}}}});
        TeklifIzinleri iz;
        iz.olustur = izin.contains(u'o');
        iz.duzenle = izin.contains(u'd');
        iz.gonder = izin.contains(u'g');
        iz.onayla = izin.contains(u'a');
        // The plan is worked out from its arguments alone, so the strip's rules are tested without
        // a window or a session.
        const TklSeritPlani p = TklSeritPlani::hesapla(d, iz, kilitli, 0, true, true, ayriliyor);
        QCOMPARE(p.revizyon, QStringLiteral("R2"));
        QCOMPARE(p.kilitli, kilitli);
        QTEST(p.yeniRevizyon, "yeniRevizyon");
        QTEST(p.studyoAcik, "studyo");
        // The hint follows the lock and not the button's state. In the row without "d" the studio
        // is closed, yet the usual hint is shown.
        QCOMPARE(p.studyoIpucu, kilitli ? QStringLiteral("Kilitli belge Stüdyoda düzenlenemez")
                                        : QStringLiteral("Sürükle-bırak tasarım (tarayıcıda açılır)"));
        QTEST(p.gonder, "gonder");
        QTEST(p.gonderVurgulu, "gonderVurgulu");
        QTEST(p.gonderEtiketi, "gonderEtiketi");
        // gonderAcik says whether the button can be pressed, gonder whether it is there at all.
        // For a contract gonder is false and gonderAcik still true, so both have to be looked at.
        QCOMPARE(p.gonderAcik, !ayriliyor);
        QCOMPARE(p.geriAcik, !ayriliyor);
        QCOMPARE(p.gonderIpucu.isEmpty(), ayriliyor);
        QStringList menu;
        for (const TeklifDurumSecenegi &s : p.durumMenusu)
            menu << s.kod;
        QTEST(menu, "menu");
        QCOMPARE(p.onizlemeEtiketi, QStringLiteral("Önizlemeyi gizle"));
        // A single open write is enough for the strip to report that it is saving.
        QVERIFY(TklSeritPlani::hesapla(d, iz, kilitli, 1, true, false, false).kaydediliyor);
        // Revision 0 is the first issue of a quote and gets no label, whereas 2 gave "R2".
        d.belge = d.belge.ile(Json{{"revizyon_no", 0}});
        QVERIFY(TklSeritPlani::hesapla(d, iz, kilitli, 0, false, false, false).revizyon.isEmpty());
        // With the two flags before ayriliyor off, the send button needs no hint even though the
        // user is not leaving.
        QVERIFY(TklSeritPlani::hesapla(d, iz, kilitli, 0, false, false, false).gonderIpucu.isEmpty());
    }

    void yerlesim_data() {
        QTest::addColumn<int>("genislik");
        // A table cell cannot be left unset, so -1 stands for "the user has not chosen yet" and is
        // turned into an empty optional below.
        QTest::addColumn<int>("pdfAcik"); // -1 unset
        QTest::addColumn<bool>("genis");
        QTest::addColumn<bool>("onizleme");
        QTest::addColumn<int>("yuzen");
        // 1180 is the first wide width. With no choice made the preview follows the width, so it
        // shows here and is hidden one pixel below.
        QTest::newRow("1180") << 1180 << -1 << true << true << 0;
        QTest::newRow("1179") << 1179 << -1 << false << false << 460;
        // The user's choice outranks the width, in this row by hiding the preview on a wide screen
        // and in the next ones by opening it on a narrow one.
        QTest::newRow("geniş gizli") << 1400 << 0 << true << false << 0;
        // The floating widths fit half the screen held between 320 and 460: 500 gives 250, raised
        // to 320; 800 gives 400; 1000 gives 500, cut to 460.
        QTest::newRow("500 açık") << 500 << 1 << false << true << 320;
        QTest::newRow("800 açık") << 800 << 1 << false << true << 400;
        QTest::newRow("1000 açık") << 1000 << 1 << false << true << 460;
    }
    void yerlesim() {
        QFETCH(int, genislik);
        QFETCH(int, pdfAcik);
        const TklEditorYerlesimi y = TklEditorYerlesimi::hesapla(
            genislik, pdfAcik < 0 ? std::nullopt : std::optional<bool>(pdfAcik == 1));
        QTEST(y.genis, "genis");
        QTEST(y.onizleme, "onizleme");
        // The floating width has a meaning in the narrow layout alone; the 0 in the wide rows is a
        // filler and is not compared.
        if (!y.genis)
            QTEST(y.yuzenGenislik, "yuzen");
    }

    void toplamlar_data() {
        QTest::addColumn<QString>("hesap");
        QTest::addColumn<bool>("kalemVar");
        QTest::addColumn<bool>("bekliyor");
        // Written as "[currency]title=value;…", with "!" after a red figure and "*" after a
        // highlighted one. The option and repeating texts come first, each closed by a bar.
        QTest::addColumn<QString>("beklenen"); // the bar's texts in one line
        // Having no lines outranks waiting: there is nothing to work out, so the bar does not
        // claim to be calculating.
        QTest::newRow("kalem yok bekliyor") << "{}" << false << true << "Kalem yok";
        QTest::newRow("toplam yok") << "{}" << true << false << "Toplam yok";
        QTest::newRow("hesaplanıyor") << "{}" << true << true << "Hesaplanıyor…";
        // Amounts are rounded to two places, and -0.001 comes out as 0,00 without a minus sign. A
        // discount of zero gets no figure of its own, and with one currency the group carries no
        // currency name.
        QTest::newRow("tek para")
            << R"({"para":{"TRY":{"brut":1234567.891,"iskonto":0,"net":1234567.891,"kdv":-0.001,"toplam":10}}})"
            << true << false
            << "[]Ara toplam=1.234.567,89 ₺;Net=1.234.567,89 ₺;KDV=0,00 ₺;Genel toplam=10,00 ₺*";
        // Totals from before the change are at hand but no longer match the lines, so they are
        // held back until the new ones arrive.
        QTest::newRow("eski toplam bekliyor")
            << R"({"para":{"TRY":{"brut":100,"iskonto":0,"net":100,"kdv":20,"toplam":120}}})" << true << true
            << "Hesaplanıyor…";
        // With two currencies each group is named, and EUR comes before TRY although the text
        // gives TRY first. EUR has no discount entry at all, which counts as none; the discount in
        // TRY is shown as a negative, red figure.
        QTest::newRow("iki para iskonto")
            << R"({"para":{"TRY":{"brut":100,"iskonto":10,"net":90,"kdv":18,"toplam":108},"EUR":{"brut":5,"net":5,"kdv":1,"toplam":6}}})"
            << true << false
            << "[EUR]Ara toplam=5,00 €;Net=5,00 €;KDV=1,00 €;Genel toplam=6,00 €*"
               "[TRY]Ara toplam=100,00 ₺;İskonto=−10,00 ₺!;Net=90,00 ₺;KDV=18,00 ₺;Genel toplam=108,00 ₺*";
        // Optional and repeating amounts stay out of the total: 50 and 100 dollars are listed, yet
        // the grand total is 1,00. Repeating amounts may be in a currency that has no group of its
        // own.
        QTest::newRow("opsiyon ve tekrar")
            << R"({"para":{"USD":{"brut":1,"net":1,"kdv":0,"toplam":1}},"opsiyonel":{"USD":{"toplam":50}},"tekrarlayan":{"USD":{"aylik":{"tutar":100}},"TRY":{"yillik":{"tutar":1}}}})"
            << true << false
            << "Opsiyon: 50,00 $|Aylık 100,00 $ · Yıllık 1,00 ₺|[]Ara toplam=1,00 $;Net=1,00 $;KDV=0,00 "
               "$;Genel toplam=1,00 $*";
    }
    void toplamlar() {
        QFETCH(QString, hesap);
        QFETCH(bool, kalemVar);
        QFETCH(bool, bekliyor);
        const TeklifHesap h = TeklifHesap::json(Json::parse(hesap.toStdString()), {});
        const TklToplamMetinleri m = TklToplamMetinleri::hesapla(h, kalemVar, bekliyor);
        // Starts with the placeholder text, so a row that expects just "Hesaplanıyor…" also proves
        // that no group was left beside it.
        QString s = m.bos;
        if (!m.opsiyon.isEmpty() || !m.tekrar.isEmpty())
            s += m.opsiyon + u'|' + m.tekrar + u'|';
        for (const TklToplamMetinleri::Grup &g : m.gruplar) {
            QStringList r;
            for (const TklToplamMetinleri::Rakam &x : g.rakamlar)
                r << x.baslik + u'=' + x.deger + (x.kirmizi ? QStringLiteral("!") : QString()) +
                         (x.vurgulu ? QStringLiteral("*") : QString());
            s += u'[' + g.para + u']' + r.join(u';');
        }
        QTEST(s, "beklenen");
    }

    void onaySeridi_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QStringList>("sonraki");
        QTest::addColumn<QString>("izin");
        QTest::addColumn<QStringList>("cumleler"); // the sentences after the first, by their start
        QTest::addColumn<int>("dugme");
        // The quote is already waiting for approval and this user cannot give it, so the strip
        // names who can and offers no button.
        QTest::newRow("bekliyor onaysız") << "onay_bekliyor" << QStringList{"hazirlik"} << "d"
                                          << QStringList{"Yönetici"} << int(TklOnayPlani::Dugme::yok);
        // Both approving and asking for approval are possible next states. The right to approve
        // decides for the approve button.
        QTest::newRow("onaylayabilir") << "hazir" << QStringList{"onaylandi", "onay_bekliyor"} << "a"
                                       << QStringList{"Onay yetkiniz"} << int(TklOnayPlani::Dugme::onayla);
        // The button itself says what to do next, so no further sentence is added.
        QTest::newRow("onaya gönder") << "hazir" << QStringList{"onay_bekliyor"} << "d" << QStringList{}
                                      << int(TklOnayPlani::Dugme::onayaGonder);
        // Waiting for approval cannot be reached from this state directly. The strip explains the
        // step in between rather than show a button that would fail.
        QTest::newRow("önce hazıra") << "hazirlik" << QStringList{"hazir"} << "d"
                                     << QStringList{"Onaya göndermek"} << int(TklOnayPlani::Dugme::yok);
        // The status says approved while the approval data says it is still required, so an
        // earlier approval no longer covers the quote. The strip states this first and then how to
        // get there again.
        QTest::newRow("onay geçersiz")
            << "onaylandi" << QStringList{"hazir"} << "d" << QStringList{"Onaydan sonra", "Onaya göndermek"}
            << int(TklOnayPlani::Dugme::yok);
    }
    void onaySeridi() {
        QFETCH(QString, durum);
        QFETCH(QStringList, sonraki);
        QFETCH(QString, izin);
        Json s = Json::array();
        for (const QString &k : sonraki)
            s.push_back(k.toStdString());
        // The status code is given in the document and in the status block, as both are part of
        // the detail the plan is made from.
        const TeklifDetay d = detayi(Json{{"belge", {{"id", 1}, {"durum_kod", durum.toStdString()}}},
                                          {"durum", {{"kod", durum.toStdString()}, {"sonraki", s}}}});
        TeklifIzinleri iz;
        iz.duzenle = izin.contains(u'd');
        iz.onayla = izin.contains(u'a');
        TeklifOnay onay;
        onay.gerekli = true;
        // The highest discount of 15 lies above the limit of 10, and both numbers appear in the
        // sentence checked below.
        onay.esik = 10;
        onay.enYuksekIskonto = 15;
        const std::optional<TklOnayPlani> p = tklOnayPlani(d, onay, iz, false);
        QVERIFY(p);
        QVERIFY(p->metin.startsWith(QStringLiteral("Belgede %10 üzeri satır iskontosu (en yüksek %15) var")));
        QFETCH(QStringList, cumleler);
        QStringList bulunan;
        // The phrases are looked up in this fixed order, so the lists in the table follow it and
        // say nothing about the order within the text.
        for (const QString &c : {QStringLiteral("Onaydan sonra"), QStringLiteral("Yönetici"),
                                 QStringLiteral("Onay yetkiniz"), QStringLiteral("Onaya göndermek")})
            if (p->metin.contains(c))
                bulunan << c;
        QCOMPARE(bulunan, cumleler);
        QTEST(int(p->dugme), "dugme");
        // There is no plan, and so no strip, when the last argument is true; the same holds
        // further down once the approval has been given.
        QVERIFY(!tklOnayPlani(d, onay, iz, true));
        onay.onayli = true;
        QVERIFY(!tklOnayPlani(d, onay, iz, false));
    }

    void gorunumVeBanka() {
        // An empty view shows only the line description.
        const TeklifGorunum bos = TeklifGorunum::json(Json::object());
        // Keys without a label are passed over. Among the labelled ones the line description has
        // to be the single switch that is on by default.
        for (const auto &[k, v] : TeklifGorunum::secenekler())
            if (!tklGorunumEtiketi(k).isEmpty())
                QCOMPARE(bos[k], k == u"aciklama");
        // All eight settings are written out even when the view was read from an empty object, so
        // defaults are saved along with choices.
        QCOMPARE(bos.json().size(), size_t(8));
        // The mixed state is offered as a third choice when the document is in it. For "dahil" the
        // list still starts with "haric": the order is fixed and does not move the current value
        // to the top.
        QCOMPARE(tklKdvSecenekleri(QStringLiteral("karisik")).size(), 3);
        QCOMPARE(tklKdvSecenekleri(QStringLiteral("dahil")).first().deger, QStringLiteral("haric"));
        QVERIFY(tklKdvYardimi(QStringLiteral("karisik")).startsWith(QStringLiteral("Satırların bir kısmı")));

        const TeklifSecenekler sec =
            TeklifSecenekler::json(Json{{"bankalar", Json::array({{{"id", "1"},
                                                                   {"baslik", "Ziraat"},
                                                                   {"tl_iban", "TR12 0001"},
                                                                   {"euro_iban", ""},
                                                                   {"dolar_iban", ""}},
                                                                  {{"id", "2"},
                                                                   {"baslik", "Garanti"},
                                                                   {"tl_iban", "TR99"},
                                                                   {"euro_iban", "TR98"},
                                                                   {"dolar_iban", ""}}})}});
        // Runs the search with the same two banks and a document made up of just the given fields.
        const auto banka = [&](Json b) {
            return tklBelgedekiBanka(sec, TeklifBelge(std::move(b)));
        };
        // Account numbers are compared without spaces and regardless of case, so "tr120001"
        // matches "TR12 0001". An empty bank title in the document is no obstacle.
        QCOMPARE(banka({{"tl_iban", "tr120001"}, {"banka_baslik", ""}}), QStringLiteral("1"));
        QCOMPARE(banka({{"tl_iban", " TR12 0001 "}, {"banka_baslik", "Ziraat"}}), QStringLiteral("1"));
        // The number fits the first bank, but the title was changed by hand, so the document no
        // longer counts as using that bank.
        QCOMPARE(banka({{"tl_iban", "TR120001"}, {"banka_baslik", "Ziraat Bankası"}}), QString());
        // The second bank has a lira and a euro number and both have to agree. In the next line
        // the euro number is missing from the document, and the match is gone.
        QCOMPARE(banka({{"tl_iban", "TR99"}, {"euro_iban", "tr 98"}}), QStringLiteral("2"));
        QCOMPARE(banka({{"tl_iban", "TR99"}}), QString());
    }

    void kaydedilmeyenler() {
        // Builds a pending line with nothing but its state, which is all these messages depend on.
        const auto bekleyen = [](TklBekleyenDurum d) {
            auto k = std::make_shared<TklBekleyenKalem>();
            k->durum = d;
            return k;
        };
        // The failed line is handed in first, yet the uncertain one is reported first. The text of
        // the last error closes the list.
        QCOMPARE(tklKaydedilmeyenler({bekleyen(TklBekleyenDurum::hata), bekleyen(TklBekleyenDurum::belirsiz)},
                                     QStringLiteral("Sunucu kapalı")),
                 (QStringList{
                     QStringLiteral("1 yeni kalemin sonucu belirsiz (kaydedilmiş olabilir; \"Tekrar dene\" "
                                    "çift kayıt açmaz)."),
                     QStringLiteral("1 yeni kalem eklenemedi."),
                     QStringLiteral("Son değişiklik kaydedilemedi: Sunucu kapalı")}));
        // Three lines go in and two are counted: the one being sent is under way and does not
        // belong to those waiting in the queue.
        QCOMPARE(
            tklKaydedilmeyenler({bekleyen(TklBekleyenDurum::bekliyor), bekleyen(TklBekleyenDurum::bekliyor),
                                 bekleyen(TklBekleyenDurum::gonderiliyor)},
                                {}),
            QStringList{QStringLiteral("2 yapıştırılan satır sırada bekliyor (gönderilmedi).")});
        QVERIFY(tklKaydedilmeyenler({}, {}).isEmpty());
    }

    void sablonVeNotSecenekleri() {
        TeklifDetay d = detayi(Json{{"belge", {{"id", 1}, {"is_custom_header", false}, {"banner_id", 5}}},
                                    {"sablon", {{"sablon_id", 7}}},
                                    {"secenekler",
                                     {{"sablonlar", Json::array({{{"id", 3}, {"baslik", "Modern"}}})},
                                      {"bannerlar", Json::array({{{"id", 5}, {"baslik", "Logo"}}})}}}});
        // The document names banner 5, but its own header is switched off, so the banner reads as
        // none.
        QCOMPARE(d.belge.bannerId(), 0);
        const QList<DpxSecenek<qint64>> s = tklSablonSecenekleri(d);
        // The list from the server has one template. The applied one, 7, is missing from it and is
        // added at the end under a general label, so the selector can still show the current
        // state.
        QCOMPARE(s.size(), 3);
        QCOMPARE(s.last().deger, 7);
        QCOMPARE(s.last().etiket, QStringLiteral("Uygulanan şablon"));
        QCOMPARE(tklBannerSecenekleri(d).first().etiket, QStringLiteral("Varsayılan"));
        // The note's content is turned from marks into HTML and put behind what is there. The note
        // in the next check has no content, and its title becomes the paragraph.
        QCOMPARE(
            tklNotaEkle(QStringLiteral("<p>x</p>"), {1, QStringLiteral("t"), QStringLiteral("- a"), false}),
            QStringLiteral("<p>x</p><ul><li>a</li></ul>"));
        QCOMPARE(tklNotaEkle({}, {1, QStringLiteral("Başlık"), {}, false}), QStringLiteral("<p>Başlık</p>"));
    }

    // The screen for the owner, the preparer and the viewer, at both sizes.
    void ekranKullanicilar_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("saltOkunur");
        QTest::newRow("sahip") << kSahip << false;
        QTest::newRow("hazırlayan") << kHazirlayici << false;
        QTest::newRow("izleyici") << kIzleyici << true;
    }
    void ekranKullanicilar() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, saltOkunur);
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kullanici));
        // The draft is looked up as the signed-in user, so the test also needs each of the three
        // to see at least one.
        const std::optional<TeklifSatiri> s = bul(o, {{QStringLiteral("durum"), QStringLiteral("hazirlik")}});
        QVERIFY(s);
        // Declared before the screen and after the session. Destruction runs the other way round,
        // so the screen goes first while its callbacks and its session still exist.
        Kayit k;
        TeklifEditorEkrani e(*o.oturum, s->id, k.sorular());
        // 1100 is below the limit of 1180, so the screen opens in the narrow layout with the
        // preview hidden.
        e.resize(1100, 700);
        e.show();
        QVERIFY(yuklendi(e));
        QCOMPARE(e.saltOkunur(), saltOkunur);
        QVERIFY(!e.yerlesim().genis);
        QVERIFY(!e.pdfPaneli()->isVisible());
        QCOMPARE(e.serit()->plan().no, e.denetci()->detay()->belge.gorunenNo());
        // The viewer lacks the right to edit, which empties the status menu; the other two have to
        // get at least one entry.
        QCOMPARE(e.serit()->plan().durumMenusu.isEmpty(), saltOkunur);
        QCOMPARE(e.solIcerik()->uyarilar().contains(
                     QStringLiteral("Bu belgeyi düzenleme yetkiniz yok; salt-okunur açıldı.")),
                 saltOkunur);
        TklAlanGirdisi *baslik = e.solIcerik()->alan(QStringLiteral("teklif_baslik"));
        QVERIFY(baslik);
        QCOMPARE(baslik->saltOkunur(), saltOkunur);
        QCOMPARE(baslik->metinHam(), e.denetci()->detay()->belge.alan("teklif_baslik"));
        // The introduction is stored as HTML and shown as marks, so the stored value goes through
        // the same conversion before it is compared.
        QCOMPARE(e.solIcerik()->giris()->metin(),
                 tklHtmldenIsaretleme(e.denetci()->detay()->belge.alan("giris_yazisi")));
        // A placeholder text is acceptable for a quote without lines and for no other.
        QVERIFY(e.toplamCubugu()->metinler().bos.isEmpty() || e.denetci()->detay()->kalemler.isEmpty());
        e.resize(1400, 860);
        QVERIFY(QTest::qWaitFor([&] { return e.yerlesim().genis; }, 2000));
        QVERIFY(e.pdfPaneli()->isVisible());
        // Hidden by the user, the preview stays hidden across widths until shown again.
        e.onizlemeyiDegistir();
        QVERIFY(!e.pdfPaneli()->isVisible());
        e.resize(1100, 700);
        // Nothing is expected to change, so there is no condition to wait for. The pause lets the
        // new size take effect before the next one.
        QTest::qWait(20);
        e.resize(1400, 860);
        QTest::qWait(20);
        QVERIFY(!e.pdfPaneli()->isVisible());
        QCOMPARE(e.serit()->plan().onizlemeEtiketi, QStringLiteral("Önizleme"));
        // Showing the preview again cancels the user's earlier choice and works at once, without
        // another resize.
        e.onizlemeyiDegistir();
        QVERIFY(e.pdfPaneli()->isVisible());
    }

    // A header field and the introduction against the stand-in: the write reaches the detail and
    // bumps the version the preview follows.
    void ekranAlanYazimi() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        const std::optional<TeklifSatiri> s = bul(o, {{QStringLiteral("durum"), QStringLiteral("hazirlik")}});
        QVERIFY(s);
        Kayit k;
        TeklifEditorEkrani e(*o.oturum, s->id, k.sorular());
        e.resize(1400, 860);
        e.show();
        e.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e));
        QVERIFY(yuklendi(e));
        // Read before the first write. The preview follows this counter, so a save that did not
        // raise it would leave an old document on show.
        const int surum = e.denetci()->kayitSayaci();
        TklAlanGirdisi *baslik = e.solIcerik()->alan(QStringLiteral("teklif_baslik"));
        baslik->girdi()->setFocus();
        baslik->metinKoy(QStringLiteral("  Yeni başlık  "));
        QTest::keyClick(baslik->girdi(), Qt::Key_Return);
        // Waits on the detail held by the controller and not on the field, which shows the text
        // from the moment it is typed. The spaces around the title are gone by then.
        QVERIFY(QTest::qWaitFor(
            [&] { return e.denetci()->detay()->belge.alan("teklif_baslik") == u"Yeni başlık"; }, 5000));
        QVERIFY(e.denetci()->kayitSayaci() > surum);
        TklZenginAlan *giris = e.solIcerik()->giris();
        giris->girdi()->setFocus();
        giris->girdi()->setPlainText(QStringLiteral("- **bir**\n- iki"));
        // Ctrl+S saves with the focus still in the field, without having to leave it first.
        QTest::keyClick(giris->girdi(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QTest::qWaitFor(
            [&] {
                return e.denetci()->detay()->belge.alan("giris_yazisi") ==
                       u"<ul><li><strong>bir</strong></li><li>iki</li></ul>";
            },
            5000));
        // The title and the introduction each go out as a write of their own to the same address.
        QVERIFY(
            o.istekler.filter(QStringLiteral("POST /api/mobile/teklif/belgeler/%1/alan").arg(s->id)).size() >=
            2);

        // F5 in the screen's window reloads silently: the quote stays on screen meanwhile.
        const QString okuma = QStringLiteral("GET /api/mobile/teklif/belgeler/%1").arg(s->id);
        // count compares whole entries, while filter would also find longer addresses that start
        // with this one, such as those of the field writes.
        const qsizetype once = o.istekler.count(okuma);
        baslik->girdi()->setFocus();
        e.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e));
        QTest::keyClick(&e, Qt::Key_F5);
        QVERIFY(e.denetci()->detay().has_value());
        // One further read and no more, so a single key press does not reload twice.
        QVERIFY(QTest::qWaitFor([&] { return o.istekler.count(okuma) == once + 1; }, 5000));
    }

    // A locked quote: read-only but for the internal note, "Kilitli", "Yeni revizyon" (twice, the
    // second after a lost answer: "mukerrer"), then the new revision's editor.
    void kilitliVeRevizyon() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        const std::optional<TeklifSatiri> s =
            bul(o, {{QStringLiteral("durum"), QStringLiteral("gonderildi")}});
        QVERIFY(s);
        Kayit k;
        SeciliRota &rota = o.oturum->al<SeciliRota>();
        // The route is set before the screen exists. The screen is built by hand, and a later
        // change of this value is what shows that it asked to move on.
        rota.git(QStringLiteral("/teklif/duzenle?id=%1").arg(s->id));
        TeklifEditorEkrani e(*o.oturum, s->id, k.sorular());
        e.resize(1400, 860);
        e.show();
        QVERIFY(yuklendi(e));
        QVERIFY(e.saltOkunur());
        QVERIFY(e.serit()->plan().kilitli);
        QVERIFY(e.findChild<QWidget *>(QStringLiteral("tk-editor-kilitli")));
        QVERIFY(e.solIcerik()->uyarilar().contains(
            QStringLiteral("Bu belge gönderildiği için kilitli; alanlar salt-okunur. Değişiklik için yeni "
                           "revizyon oluşturun.")));
        QVERIFY(e.solIcerik()->alan(QStringLiteral("teklif_baslik"))->saltOkunur());
        // The internal note does not go to the customer with the quote, which is why the lock
        // leaves it open.
        QVERIFY(!e.solIcerik()->alan(QStringLiteral("ic_not"))->saltOkunur());
        QVERIFY(e.solIcerik()->izgara()->_kilitli());
        QVERIFY(!e.findChild<DpxDugme *>(QStringLiteral("tk-editor-studyo"))->isEnabled());

        // The answer of the first press is lost: the key stays, and the second press gets the
        // same revision back.
        demo::DemoAnahtari a;
        a.deger = 1;
        a.yolOneki = QStringLiteral("/teklif/belgeler/%1/revizyon").arg(s->id);
        // Affects a single request under this address. The press after it is answered as usual.
        a.kalan = 1;
        o.sunucu.anahtarlar().yazVeDusur = a;
        // The first question is answered with no, so that press sends nothing and does not use up
        // the lost answer. The empty queue then confirms the two later presses.
        k.onaylar = {false};
        QVERIFY(tiklandi(dugme(&e, "tk-editor-revizyon")));
        QVERIFY(QTest::qWaitFor([&] { return k.olaylar.size() == 1; }, 2000));
        QTest::qWait(50);
        QCOMPARE(o.istekler.filter(QStringLiteral("/revizyon")).size(), 0);
        QVERIFY(tiklandi(dugme(&e, "tk-editor-revizyon")));
        // The revision was created but its answer did not arrive, so the screen shows an error and
        // stays where it is.
        QVERIFY(QTest::qWaitFor([&] { return !e.denetci()->sonHata().isEmpty(); }, 10000));
        QCOMPARE(rota.deger(), QStringLiteral("/teklif/duzenle?id=%1").arg(s->id));
        QVERIFY(tiklandi(dugme(&e, "tk-editor-revizyon")));
        QVERIFY(QTest::qWaitFor(
            [&] { return rota.deger() != QStringLiteral("/teklif/duzenle?id=%1").arg(s->id); }, 10000));
        // The repeated request carries the same key, so the server hands back the revision it
        // already made. The notice says so, and the route moves to that revision.
        QVERIFY(k.olaylar.last().startsWith(QStringLiteral("bildirim:Revizyon zaten oluşturulmuştu|")));
        QVERIFY(rota.deger().startsWith(QStringLiteral("/teklif/duzenle?id=")));
        // All three presses asked, the declined one and the retry included.
        QCOMPARE(k.olaylar.filter(QStringLiteral("onay:Yeni revizyon oluşturulsun mu?")).size(), 3);
    }

    void sozlesme() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        const std::optional<TeklifSatiri> s = bul(o, {{QStringLiteral("tur"), QStringLiteral("sozlesme")}});
        QVERIFY(s);
        Kayit k;
        TeklifEditorEkrani e(*o.oturum, s->id, k.sorular());
        e.resize(1100, 700);
        e.show();
        QVERIFY(yuklendi(e));
        // The owner may otherwise send and revise, so it is the document type that takes both
        // away.
        QVERIFY(!e.serit()->plan().gonder);
        QVERIFY(!e.serit()->plan().yeniRevizyon);
        // The plan and the widget are checked separately: the strip has to carry out what the plan
        // says, and dugme gives null for a hidden button.
        QVERIFY(!dugme(&e, "tk-editor-gonder"));
        QVERIFY(e.solIcerik()->uyarilar().contains(
            QStringLiteral("Sözleşme maddeleri ve taraflar web panelinde düzenlenir.")));
    }

    // Every way out while a line is unsaved asks once with the same list; declined, the editor
    // stays; with nothing unsaved the guard is off and the route moves without a question.
    void ayrilmaBekcisi_data() {
        QTest::addColumn<QString>("yol"); // "serit", "gonder", "rota" (sidebar, Ctrl+K, a link)
        QTest::newRow("şerit geri") << "serit";
        QTest::newRow("gönder") << "gonder";
        QTest::newRow("kenar çubuğu") << "rota";
    }
    void ayrilmaBekcisi() {
        QFETCH(QString, yol);
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        const std::optional<TeklifSatiri> s = bul(o, {{QStringLiteral("durum"), QStringLiteral("hazirlik")}});
        QVERIFY(s);
        Kayit k;
        SeciliRota &rota = o.oturum->al<SeciliRota>();
        const QString burasi = QStringLiteral("/teklif/duzenle?id=%1").arg(s->id);
        rota.git(burasi);
        auto *e = new TeklifEditorEkrani(*o.oturum, s->id, k.sorular());
        QPointer<TeklifEditorEkrani> ekran(e);
        e->resize(1400, 860);
        e->show();
        QVERIFY(yuklendi(*e));
        QVERIFY(!e->bekciVar());

        // A new line whose answer is lost: uncertain, so unsaved.
        demo::DemoAnahtari a;
        a.deger = 1;
        a.yolOneki = QStringLiteral("/teklif/belgeler/%1/kalemler").arg(s->id);
        a.kalan = 1;
        // The new line is stored and its answer dropped. The editor cannot tell this from a write
        // that never arrived, which makes the line uncertain rather than failed.
        o.sunucu.anahtarlar().yazVeDusur = a;
        KalemTaslagi t;
        t.ad = QStringLiteral("Yeni satır");
        QVERIFY(!bekle(e->denetci()->kalemEkle(t)));
        QVERIFY(QTest::qWaitFor([&] { return e->bekciVar(); }, 5000));
        // The send button leads to the send page, while the strip's back button and the sidebar
        // lead to the list.
        const QString hedef = yol == u"gonder" ? QStringLiteral("/teklif/gonder?id=%1").arg(s->id)
                                               : QStringLiteral("/teklif/teklifler");
        // The first two ways go through the screen's own buttons. The third moves the route
        // directly, so it proves that the guard also sits on the route.
        const auto dene = [&] {
            if (yol == u"serit")
                QVERIFY(tiklandi(e->findChild<QWidget *>(QStringLiteral("tk-editor-geri"))));
            else if (yol == u"gonder")
                QVERIFY(tiklandi(dugme(e, "tk-editor-gonder")));
            else
                rota.git(hedef);
        };
        // The first attempt to leave is declined and the second accepted.
        k.onaylar = {false, true};
        dene();
        // A second try while the first runs asks nothing more.
        if (yol == u"rota")
            rota.git(QStringLiteral("/dashboard"));
        else
            e->_ayril(hedef);
        // The question is recorded before it is answered, so its presence is not enough: the
        // attempt has to be over before the route is compared.
        QVERIFY(QTest::qWaitFor([&] { return k.olaylar.size() == 1 && !e->ayriliyor(); }, 5000));
        QCOMPARE(k.olaylar, QStringList{QStringLiteral("onay:Kaydedilmemiş değişiklik var")});
        QCOMPARE(k.maddeler.first().size(), 1);
        QVERIFY(k.maddeler.first().first().startsWith(QStringLiteral("1 yeni kalemin sonucu belirsiz")));
        QCOMPARE(rota.deger(), burasi);
        dene();
        QVERIFY(QTest::qWaitFor([&] { return rota.deger() == hedef; }, 5000));
        // Two attempts, two questions. After a yes given to the screen, the route's guard must not
        // ask the same thing again.
        QCOMPARE(k.olaylar.size(), 2);
    }

    // A way out while a write is still on its way says why the page stays, then leaves once
    // the write is done.
    void ayrilirkenKayitSurer() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        const std::optional<TeklifSatiri> s = bul(o, {{QStringLiteral("durum"), QStringLiteral("hazirlik")}});
        QVERIFY(s);
        Kayit k;
        SeciliRota &rota = o.oturum->al<SeciliRota>();
        rota.git(QStringLiteral("/teklif/duzenle?id=%1").arg(s->id));
        TeklifEditorEkrani e(*o.oturum, s->id, k.sorular());
        e.show();
        QVERIFY(yuklendi(e));
        demo::DemoAnahtari a;
        a.deger = 600;
        a.yolOneki = QStringLiteral("/teklif/belgeler/%1/alan").arg(s->id);
        a.kalan = 1;
        // Holds back the answer to one field write, long enough for the route to be asked to move
        // while the write is open.
        o.sunucu.anahtarlar().gecikme = a;
        // The task runs from the moment it is called and is kept without being awaited. It is
        // awaited at the end of the test, so it does not outlive the screen it works on.
        QCoro::Task<bool> yazma =
            e.denetci()->alanKaydet(QStringLiteral("teklif_baslik"), QStringLiteral("Yavaş"));
        QVERIFY(QTest::qWaitFor([&] { return e.denetci()->acikYazim() > 0; }, 2000));
        rota.git(QStringLiteral("/teklif/teklifler"));
        QVERIFY(QTest::qWaitFor([&] { return !k.olaylar.isEmpty(); }, 2000));
        // The first event is a notice and not a question: the write may still succeed, so there is
        // nothing to decide yet.
        QCOMPARE(k.olaylar.first(),
                 QStringLiteral("bildirim:Değişiklikler kaydediliyor|Kayıt bitince sayfadan çıkılır."));
        // The request to leave is remembered. Nobody asks again, and the route moves once the
        // write has ended.
        QVERIFY(QTest::qWaitFor([&] { return rota.deger() == u"/teklif/teklifler"; }, 5000));
        QVERIFY(bekle(std::move(yazma)));
    }

    // A line write whose answer is lost: when the reload finds the new quantity stored, the write
    // counts as saved and leaving asks nothing; when the write never ran, or the reload could not
    // read the quote, it stays uncertain and leaving asks.
    void kurtarilanYazma_data() {
        QTest::addColumn<bool>("yazilir"); // the stand-in runs the write before the answer goes
        QTest::addColumn<bool>("okunur");  // the reload after it reads the quote
        QTest::addColumn<bool>("sorulur");
        QTest::newRow("yazıldı, okundu") << true << true << false;
        QTest::newRow("yazılmadı") << false << true << true;
        QTest::newRow("yazıldı, okunamadı") << true << false << true;
    }
    void kurtarilanYazma() {
        QFETCH(bool, yazilir);
        QFETCH(bool, okunur);
        QFETCH(bool, sorulur);
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        const std::optional<TeklifSatiri> s = bul(o, {{QStringLiteral("durum"), QStringLiteral("hazirlik")}});
        QVERIFY(s);
        Kayit k;
        SeciliRota &rota = o.oturum->al<SeciliRota>();
        const QString burasi = QStringLiteral("/teklif/duzenle?id=%1").arg(s->id);
        rota.git(burasi);
        TeklifEditorEkrani e(*o.oturum, s->id, k.sorular());
        e.resize(1400, 860);
        e.show();
        QVERIFY(yuklendi(e));
        std::optional<TeklifKalem> kalem;
        // Takes the first product line, since a heading or text line has no quantity to change.
        for (const TeklifKalem &x : e.denetci()->detay()->kalemler)
            if (!kalem && x.kalemTipi() == u"urun")
                kalem = x;
        QVERIFY(kalem);
        // Adding to the stored quantity makes sure that the new value differs, so finding it after
        // the reload proves the write.
        const double yeni = kalem->miktar() + 3;

        demo::DemoAnahtari a;
        a.yolOneki = QStringLiteral("/teklif/kalemler/%1").arg(kalem->id());
        a.kalan = 1;
        if (yazilir) {
            // Cut mid-answer: no network layer sends the write again.
            a.deger = 1;
            o.sunucu.anahtarlar().yazVeYarimKes = a;
        } else {
            // The request is answered with an error and the write does not run, so the reload
            // finds the old quantity.
            a.deger = 502;
            o.sunucu.anahtarlar().hata = a;
        }
        if (!okunur) {
            // The failing read uses a different switch from the cut write, so the two can be set
            // together. Both use hata when the write does not run, and no row combines that with a
            // failing read.
            demo::DemoAnahtari b;
            b.deger = 500;
            b.yolOneki = QStringLiteral("/teklif/belgeler/%1").arg(s->id);
            b.kalan = 5; // the read is tried again
            o.sunucu.anahtarlar().hata = b;
        }
        const bool kaydedildi = bekle(e.denetci()->kalemGuncelle(kalem->id(), Json{{"miktar", yeni}}));
        // The result, the error text and the guard have to agree: a write recovered by the reload
        // leaves no trace in any of them.
        QCOMPARE(kaydedildi, !sorulur);
        QCOMPARE(e.denetci()->sonHata().isEmpty(), !sorulur);
        QCOMPARE(e.bekciVar(), sorulur);
        if (!sorulur) {
            for (const TeklifKalem &x : e.denetci()->detay()->kalemler)
                if (x.id() == kalem->id())
                    QCOMPARE(x.miktar(), yeni);
        }

        // Stays unused in the row where nothing is asked. There the record has to be empty and the
        // route has to move.
        k.onaylar = {false};
        rota.git(QStringLiteral("/teklif/teklifler"));
        QVERIFY(QTest::qWaitFor([&] { return !e.ayriliyor(); }, 5000));
        QTest::qWait(20);
        if (sorulur) {
            QCOMPARE(k.olaylar, QStringList{QStringLiteral("onay:Kaydedilmemiş değişiklik var")});
            // The list names the last error with the text for an uncertain outcome, so the user is
            // not told that the change is lost.
            QCOMPARE(k.maddeler.first(),
                     QStringList{QStringLiteral("Son değişiklik kaydedilemedi: ") + TeklifHata::kBelirsiz});
            QCOMPARE(rota.deger(), burasi);
        } else {
            QVERIFY(k.olaylar.isEmpty());
            QCOMPARE(rota.deger(), QStringLiteral("/teklif/teklifler"));
        }
    }

    // A quantity typed into an open cell of the line grid, and the route asked to move the way
    // the sidebar asks it, with the focus left in the cell: the value is written before the
    // screen goes; when that write does not get through, leaving asks first.
    void acikHucredenAyrilma_data() {
        QTest::addColumn<bool>("ulasir");
        QTest::newRow("kaydedilir") << true;
        QTest::newRow("ulaşmaz") << false;
    }
    void acikHucredenAyrilma() {
        QFETCH(bool, ulasir);
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        const std::optional<TeklifSatiri> s = bul(o, {{QStringLiteral("durum"), QStringLiteral("hazirlik")}});
        QVERIFY(s);
        Kayit k;
        SeciliRota &rota = o.oturum->al<SeciliRota>();
        const QString burasi = QStringLiteral("/teklif/duzenle?id=%1").arg(s->id);
        rota.git(burasi);
        TeklifEditorEkrani e(*o.oturum, s->id, k.sorular());
        e.resize(1400, 860);
        e.show();
        QVERIFY(yuklendi(e));
        const QList<TeklifKalem> kalemler = e.denetci()->detay()->kalemler;
        int satir = -1;
        for (int i = 0; i < kalemler.size() && satir < 0; ++i)
            if (kalemler[i].kalemTipi() == u"urun")
                satir = i;
        QVERIFY(satir >= 0);
        const TeklifKalem kalem = kalemler[satir];
        const double yeni = kalem.miktar() + 4;
        TeklifKalemIzgarasi *izgara = e.solIcerik()->izgara();
        // Selecting the cell and then typing opens it for editing. The number is typed in the
        // grid's own short form so that it is read back as the same value.
        izgara->_sec(satir, TklSutun::miktar);
        QTest::keyClicks(izgara, tklSayiKisa(yeni));
        QVERIFY(izgara->duzenleniyor());
        // The typed value is not part of any write yet, and still the open cell alone has to raise
        // the guard.
        QVERIFY(e.bekciVar());
        if (!ulasir) {
            demo::DemoAnahtari a;
            a.deger = 502;
            a.yolOneki = QStringLiteral("/teklif/kalemler/%1").arg(kalem.id());
            a.kalan = 1;
            o.sunucu.anahtarlar().hata = a;
        }

        k.onaylar = {false};
        // No key and no change of focus closes the cell here, so leaving has to do that and send
        // the value itself.
        rota.git(QStringLiteral("/teklif/teklifler"));
        QVERIFY(QTest::qWaitFor([&] { return !e.ayriliyor(); }, 5000));
        // The cell is closed in both cases, whether or not its write got through.
        QVERIFY(!izgara->duzenleniyor());
        // Notices may be recorded too while the write is running. Just the questions matter here.
        const QStringList sorular = k.olaylar.filter(QStringLiteral("onay:"));
        if (ulasir) {
            QVERIFY(sorular.isEmpty());
            QCOMPARE(rota.deger(), QStringLiteral("/teklif/teklifler"));
            // Read from the server again and not from the screen, which would also show a value
            // that was never sent.
            const TeklifDetay d = bekle(teklifIstemciProvider(*o.oturum).detay(s->id));
            QCOMPARE(d.kalemler[satir].miktar(), yeni);
        } else {
            QCOMPARE(sorular, QStringList{QStringLiteral("onay:Kaydedilmemiş değişiklik var")});
            QCOMPARE(rota.deger(), burasi);
        }
    }

    void bekciKalkar() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        const std::optional<TeklifSatiri> s = bul(o, {{QStringLiteral("durum"), QStringLiteral("hazirlik")}});
        QVERIFY(s);
        Kayit k;
        SeciliRota &rota = o.oturum->al<SeciliRota>();
        rota.git(QStringLiteral("/teklif/duzenle?id=%1").arg(s->id));
        TeklifEditorEkrani e(*o.oturum, s->id, k.sorular());
        e.show();
        QVERIFY(yuklendi(e));
        // A refused write leaves its error: the guard stands until it is closed.
        QVERIFY(!bekle(e.denetci()->durumDegistir(QStringLiteral("yok_boyle"), {})));
        QVERIFY(e.bekciVar());
        // The refused status change is not repeated; closing its message is what settles it and
        // lets the guard go at once.
        e.denetci()->hatayiKapat();
        QVERIFY(!e.bekciVar());
        rota.git(QStringLiteral("/teklif/teklifler"));
        // Compared without waiting: with the guard off, the route changes within the call.
        QCOMPARE(rota.deger(), QStringLiteral("/teklif/teklifler"));
        QVERIFY(k.olaylar.isEmpty());
    }

    // Status with its note (a cancelled note sends nothing) and a template that replaces the
    // introduction, on the stand-in.
    void durumVeSablon() {
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        const std::optional<TeklifSatiri> s = bul(o, {{QStringLiteral("durum"), QStringLiteral("hazirlik")}});
        QVERIFY(s);
        Kayit k;
        TeklifEditorEkrani e(*o.oturum, s->id, k.sorular());
        e.show();
        QVERIFY(yuklendi(e));
        const TeklifDurumSecenegi hazir{QStringLiteral("hazir"), QStringLiteral("Teklif Hazır")};
        const QString durumYolu = QStringLiteral("/teklif/belgeler/%1/durum").arg(s->id);
        // The first dialog is cancelled, the second confirmed without a text.
        k.notlar = {std::nullopt, QString()};
        // Cancelling also returns true, as it is no failure. The number of requests tells the two
        // cases apart.
        QVERIFY(bekle(e._durum(hazir)));
        QCOMPARE(o.istekler.filter(durumYolu).size(), 0);
        QVERIFY(bekle(e._durum(hazir)));
        QCOMPARE(o.istekler.filter(durumYolu).size(), 1);
        QCOMPARE(e.denetci()->detay()->durumKod, QStringLiteral("hazir"));
        QCOMPARE(k.olaylar.last(), QStringLiteral("bildirim:Durum güncellendi|Teklif Hazır"));

        k.onaylar = {false};
        QVERIFY(bekle(e._sablon({62, QStringLiteral("Modern"), {}, false})));
        QCOMPARE(k.olaylar.last(), QStringLiteral("onay:\"Modern\" şablonu uygulansın mı?"));
        // The queue of answers is empty after the declined question, so this one is confirmed.
        QVERIFY(bekle(e._sablon({62, QStringLiteral("Modern"), {}, false})));
        QCOMPARE(k.olaylar.last(), QStringLiteral("bildirim:Şablon uygulandı|Modern"));
        QVERIFY(QTest::qWaitFor(
            [&] {
                return e.denetci()->detay()->belge.alan("giris_yazisi").contains(u"Değerli iş ortağımız");
            },
            5000));
        // The detail changes first and the field follows. It takes the new text because the user
        // is not in it.
        QVERIFY(QTest::qWaitFor(
            [&] { return e.solIcerik()->giris()->metin().startsWith(u"Değerli iş ortağımız"); }, 5000));
        // Id 0 stands for the classic look, and its notice has a wording of its own without a
        // template name.
        QVERIFY(bekle(e._sablon({0, QStringLiteral("Klasik görünüm"), {}, false})));
        QCOMPARE(k.olaylar.last(), QStringLiteral("bildirim:Klasik görünüme dönüldü"));

        // The currency of all lines: declined sends nothing, confirmed sends it once.
        const QString paraYolu = QStringLiteral("/teklif/belgeler/%1/kalemler/para").arg(s->id);
        QVERIFY(e.solIcerik()->paraSecici()->isEnabled() == !e.denetci()->detay()->kalemler.isEmpty());
        k.onaylar = {false};
        QVERIFY(bekle(e.solIcerik()->paraDegistir(QStringLiteral("USD"))));
        QCOMPARE(k.olaylar.last(), QStringLiteral("onay:Tüm kalemler USD olsun mu?"));
        QCOMPARE(o.istekler.filter(paraYolu).size(), 0);
        QVERIFY(bekle(e.solIcerik()->paraDegistir(QStringLiteral("USD"))));
        // One request covers the whole quote; it is not sent line by line.
        QCOMPARE(o.istekler.filter(paraYolu).size(), 1);
        // Text and heading lines carry no price, so their currency is not compared.
        for (const TeklifKalem &kalem : e.denetci()->detay()->kalemler)
            if (kalem.kalemTipi() != u"metin" && kalem.kalemTipi() != u"baslik")
                QCOMPARE(kalem.paraBirimi(), QStringLiteral("USD"));
    }

    // In the room the shell leaves a 1100×700 window (and a 1400×860 one) the editor keeps the
    // given width, the strip's number stands whole and the send button in view: the buttons
    // drop under the number when both do not fit one line.
    void seritSigar_data() {
        QTest::addColumn<QSize>("boyut");
        // The shell takes 216 of the width and 104 of the height: 1100×700 leaves 884×596, and
        // 1400×860 leaves 1184×756.
        QTest::newRow("1100×700") << QSize(884, 596);
        QTest::newRow("1400×860") << QSize(1184, 756);
    }
    void seritSigar() {
        QFETCH(QSize, boyut);
        // The program's font and style, the widths a user meets (the last test of the class: the
        // look stays for the rest of the run).
        temayiUygula(*static_cast<QApplication *>(QCoreApplication::instance()));
        DemoOturumu o(DemoOturumu::ogleAyarlari());
        QVERIFY(o.kur(kSahip));
        const std::optional<TeklifSatiri> s = bul(o, {{QStringLiteral("durum"), QStringLiteral("hazirlik")}});
        QVERIFY(s);
        Kayit k;
        TeklifEditorEkrani e(*o.oturum, s->id, k.sorular());
        e.resize(boyut);
        e.show();
        QVERIFY(yuklendi(e));
        // The strip is filled when the quote arrives, and its layout settles in the event loop
        // after that.
        QTest::qWait(50);
        // A window grows when the least width of its content exceeds the size it was given, so an
        // unchanged width proves that everything fits.
        QCOMPARE(e.width(), boyut.width());
        auto *no = e.serit()->findChild<QLabel *>(QStringLiteral("tk-editor-no"));
        QVERIFY(no);
        // At or above its preferred width the label shows the whole number, without cutting it
        // off.
        QVERIFY(no->width() >= no->sizeHint().width());
        auto *gonder = e.serit()->findChild<QWidget *>(QStringLiteral("tk-editor-gonder"));
        QVERIFY(gonder);
        // The button's right edge is converted to the strip's coordinates first, because the
        // button may sit in a nested widget.
        QVERIFY(gonder->mapTo(e.serit(), QPoint(gonder->width(), 0)).x() <= e.serit()->width());
        // Both rectangles are in the strip's coordinates. The check holds for either arrangement,
        // side by side or one under the other.
        QVERIFY(!QRect(no->mapTo(e.serit(), QPoint()), no->size())
                     .intersects(QRect(gonder->mapTo(e.serit(), QPoint()), gonder->size())));
    }
};

} // namespace tst_teklif_editor_ekrani

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is defined in a source file, so its generated code has to be included
// here after the class, as done below.
QTEST_MAIN(tst_teklif_editor_ekrani::TstTeklifEditorEkrani)
#include "tst_teklif_editor_ekrani.moc"
