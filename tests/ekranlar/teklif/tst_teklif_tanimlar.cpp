// The definitions screen: its small rules (flags, whole numbers, the shortened text, the kind
// shown and its empty text), the routes, the rights from "ayar_yetkisi", the system templates, the
// windows' checks and bodies, a new definition saved again after a lost answer under the same
// request id, an overtaken read dropped, a cancelled and a failed delete; then the stand-in: a
// payment plan made default and a bank saved here are what the quote editor offers, the viewer
// reads without the right and is refused a write.
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/teklif/ek/baslik_sablon_penceresi.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/tkl_baslik_sablonu.h"
#include "app/ekranlar/teklif/ek/sz_cerceve.h"
#include "app/ekranlar/teklif/ek/tanim_pencereleri.h"
#include "app/ekranlar/teklif/ek/tanimlar_ekrani.h"
#include "app/ekranlar/teklif/ek/tkl_gonderim_gecmisi.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/teklif_rotalari.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/api/http_istek.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/utils/rota_parcalari.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/kabuk_odasi.h"
#include "tests/destek/tablo_sigar.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_tanimlar {

namespace {

// Drives the definitions screen, its windows and its small helper functions against two back ends:
// a scripted server that gives prepared answers, and a demo session that keeps what is written to
// it. The builders below make the answer bodies, and Ortam joins the scripted server to a
// container whose dialogs only write strings into a list. A scripted test goes in a fixed order:
// prepare the answers, build the screen or window, let it settle, act, then compare the requests
// the server received and the strings recorded. The demo tests write through the client and read
// back through other addresses.
const QString kApi = QStringLiteral("/api/mobile");
// Gives the full path as the scripted server sees it, so yol("/liste") is
// "/api/mobile/teklif-ek/tanimlar/liste". The demo tests hand the client the same paths without
// the kApi part. The suffix is read as Latin-1, so keep it to plain ASCII.
QString yol(const char *y) {
    return kApi + QStringLiteral("/teklif-ek/tanimlar") + QLatin1String(y);
}

// Builds the list answer that most tests rest on. The order matters: teslim_sekli comes first and
// has no rows, odeme_plani has an ordinary row 0 and a system row 1, and notlar has one row whose
// order is the text "2" rather than a number. Several tests index these rows directly.
Json tanimlar(const Json &yetki) {
    Json v = Json::parse(R"({
      "turler": [{"tur": "teslim_sekli", "etiket": "Teslim Şekli", "secili_var": 1},
                 {"tur": "odeme_plani", "etiket": "Ödeme Planı", "secili_var": 1},
                 {"tur": "notlar", "etiket": "Notlar", "secili_var": 0}],
      "tanimlar": {
        "odeme_plani": [{"id": 3, "baslik": "Peşin", "aciklama": "Peşin ödeme.", "sira": 1, "secili": 1},
                        {"id": 901, "baslik": "Kart", "aciklama": "Tek çekim.", "sira": 9, "sistem": 1}],
        "notlar": [{"id": 41, "baslik": "Not", "aciklama": "Teşekkürler.", "sira": "2"}]}})");
    // A null right leaves the key out altogether, so the "yok" row of haklar covers an answer that
    // lacks the field, not one that carries a null.
    if (!yetki.is_null())
        v["ayar_yetkisi"] = yetki;
    return v;
}

// One bank with id 1 and two empty IBANs. eskiYanitAtilir changes the title in a copy to tell an
// old answer from a new one, and looks for the edit button by this id.
Json bankalar() {
    return Json::parse(R"({"ayar_yetkisi": 1, "bankalar": [
        {"id": 1, "baslik": "Ziraat", "tl_iban": "TR12 0001", "euro_iban": "", "dolar_iban": "", "secili": 1}]})");
}

// Wraps data in the success envelope and takes it by value so that it can be moved in. Refusals
// don't go through here: they are scripted with the server's own envelope calls, which take the
// status and a false flag.
Json zarf(Json veri, const char *mesaj = "Tamam.") {
    return Json{{"success", true}, {"message", mesaj}, {"data", std::move(veri)}};
}

// One test's surroundings. The member order counts: auth is initialised from sunucu.url(), so the
// server must be declared before it. The dialog lambdas hold this, so an Ortam must stay where it
// was built, and tests declare it before their screens so that it is destroyed after them.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    QStringList olaylar;
    // The answer given to every confirmation. It is read when the question is asked, so a test can
    // switch it between two calls, as silme does.
    bool onayla = true;

    Ortam() {
        // The container takes over the object and the reference stays usable for filling in the
        // callbacks. This must happen before a screen asks its first question, so it is done in
        // the constructor.
        SzSorular &s = auth.kapsayici.koy(std::make_unique<SzSorular>());
        // Answers at once instead of waiting for a person, which lets a test run e.sil() to its
        // end. Only the title is recorded, so a change to the question's other texts goes
        // unnoticed here.
        s.onay = [this](QWidget *, QString baslik, QString, QString, QStringList, bool) -> QCoro::Task<bool> {
            olaylar << QStringLiteral("onay:") + baslik;
            co_return onayla;
        };
        // Title and detail are joined by a bar, so a refused delete reads "hata:İşlem
        // yapılamadı|Kullanımda.". Tests also filter on the "hata:" prefix to prove that no error
        // box came up.
        s.hata = [this](QWidget *, QString baslik, QString detay) -> QCoro::Task<> {
            olaylar << QStringLiteral("hata:") + baslik + u'|' + detay;
            co_return;
        };
        s.bildirim = [this](QWidget *, QString m) {
            olaylar << QStringLiteral("bildirim:") + m;
        };
        // Navigation is swallowed and leaves no trace in olaylar.
        s.git = [](QString) {
        };
    }
    Kapsayici &k() { return auth.kapsayici; }
};

// Settled means three things at once: data is there, no read is running and no write is running.
// The wait keeps the event loop turning, which the screen's coroutines need to go on. After 5000
// ms it gives false, and the caller's QVERIFY reports the failure.
bool hazir(TeklifTanimlarEkrani &e) {
    return QTest::qWaitFor([&] { return e.akis()->veri() && !e.akis()->yukleniyor() && !e.akis()->mesgul(); },
                           5000);
}

// The search goes through all descendants and finds hidden widgets too. A false therefore means
// the widget was not built, which is a stronger claim than not being visible.
bool var(QWidget *w, const QString &ad) {
    return w->findChild<QWidget *>(ad) != nullptr;
}

// The labels of the buttons and pills in a table cell.
QStringList hucreParcalari(DpxTablo *t, int satir, int sutun) {
    // Reads the table's model, not its painting. Parts that are neither a button nor a pill are
    // skipped, so an empty list means "no buttons and no pills", not "an empty cell".
    QStringList l;
    for (const DpxHucreSatiri &s : t->tabloModeli()->hucre(satir, sutun).satirlar())
        for (const DpxParca &p : s) {
            if (const auto *d = std::get_if<DpxParca::Dugme>(&p.icerik))
                l << d->etiket;
            // A pill is written as text, bar, tooltip. "Varsayılan|" is thus a pill with an empty
            // tooltip, and a tooltip appearing there would fail the comparison.
            if (const auto *p2 = std::get_if<DpxParca::Pill>(&p.icerik))
                l << p2->veri.metin + u'|' + p2->ipucu;
        }
    return l;
}

// Runs a task without waiting for it; the flag says when it ended.
QCoro::Task<> arkada(QCoro::Task<> is, std::shared_ptr<bool> bitti) {
    // A task can only be moved, hence the std::move. The flag is set only after a normal end: if
    // the task throws, the line below is not reached and a test waiting on the flag times out. The
    // shared pointer keeps the flag alive in the coroutine's own frame.
    co_await std::move(is);
    *bitti = true;
}

QByteArray png() {
    // A really encoded picture rather than filler bytes, because the logo test and the demo server
    // both decode what they get.
    QImage r(8, 8, QImage::Format_ARGB32);
    r.fill(Qt::red);
    QByteArray b;
    QBuffer t(&b);
    // The buffer must be open for writing before save(), otherwise nothing is written and an empty
    // array comes back.
    t.open(QIODevice::WriteOnly);
    r.save(&t, "PNG");
    return b;
}

// The names of a multipart body's parts in order, a file's as "name=file".
QStringList parcaAdlari(const QByteArray &govde) {
    // Group 1 is the part's name and group 3 the file name. The optional middle group has to
    // swallow the file name along with the name: the word filename itself ends in "name", so a
    // simpler pattern would count name="logo2"; filename="sag.png" as two parts. Here it gives the
    // single entry "logo2=sag.png".
    static const QRegularExpression kAd(QStringLiteral("name=\"([^\"]*)\"(; filename=\"([^\"]*)\")?"));
    QStringList l;
    // Latin-1 maps each byte to one character, so the raw image bytes in the body pass through
    // without decoding errors.
    auto it = kAd.globalMatch(QString::fromLatin1(govde));
    while (it.hasNext()) {
        const QRegularExpressionMatch e = it.next();
        l << (e.captured(3).isEmpty() ? e.captured(1) : e.captured(1) + u'=' + e.captured(3));
    }
    return l;
}

// Plays the save callback of the windows: keeps the body and answers with a fixed message. As a
// free function it holds its parameters in the coroutine frame, so the list stays alive even if
// the lambda that called it is gone.
QCoro::Task<QString> kaydiTut(std::shared_ptr<QList<Json>> gelen, Json govde) {
    gelen->append(std::move(govde));
    co_return QStringLiteral("Kaydedildi.");
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named with _data supplies the rows for the
// slot of the same name, which then runs once per row. The class has no fields: each test builds
// its own surroundings, so nothing carries over between tests or rows.
class TstTeklifTanimlar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tamsayi_data() {
        QTest::addColumn<QString>("metin");
        // The column type is qint64, so each expected value is streamed as qint64 too. A plain int
        // would be a type mismatch that Qt Test stops on.
        QTest::addColumn<qint64>("sonuc");
        // The comma is taken as the decimal sign and the fraction is cut off, not rounded: 12,7
        // gives 12 and not 13.
        QTest::newRow("virgüllü") << "12,7" << qint64(12);
        QTest::newRow("boş") << "" << qint64(0);
        // Text that is no number as a whole gives 0. The leading 1 is not picked out of it.
        QTest::newRow("iki nokta") << "1.2.3" << qint64(0);
        QTest::newRow("boşluklu") << " 7 " << qint64(7);
        // Cutting goes towards zero, so -3,9 becomes -3, where rounding down would give -4.
        QTest::newRow("eksi ondalık") << "-3,9" << qint64(-3);
        QTest::newRow("harf") << "on" << qint64(0);
    }
    void tamsayi() {
        QFETCH(QString, metin);
        // QTEST fetches the expected column by its name, which is why "sonuc" has no QFETCH.
        QTEST(tanim::tamsayi(metin), "sonuc");
    }

    // Flags are whole numbers: a boolean is no yes; a text holds a number.
    void bayrak_data() {
        // Holds JSON source, not a plain value, so that the number 1, the text "1" and the boolean
        // true stay different once bayrak parses them.
        QTest::addColumn<QString>("deger");
        QTest::addColumn<qint64>("sonuc");
        QTest::newRow("bir") << "1" << qint64(1);
        QTest::newRow("metin") << "\"1\"" << qint64(1);
        // A fraction is cut here as well: 1.9 counts as 1, so the flag is set.
        QTest::newRow("ondalık") << "1.9" << qint64(1);
        QTest::newRow("doğru") << "true" << qint64(0);
        QTest::newRow("sıfır") << "0" << qint64(0);
        QTest::newRow("yok") << "null" << qint64(0);
    }
    void bayrak() {
        QFETCH(QString, deger);
        const Json k{{"secili", Json::parse(deger.toStdString())}};
        QTEST(tanim::bayrak(k, "secili"), "sonuc");
    }

    void kisaVeBos() {
        // The limit is 140 characters and is inclusive. At 140 the text stays as it is; at 141 it
        // is cut to 140 and the ellipsis is added on top, making the result 141 characters long.
        QCOMPARE(tanim::kisa(QString(140, u'a')), QString(140, u'a'));
        QCOMPARE(tanim::kisa(QString(141, u'a')), QString(140, u'a') + QStringLiteral("…"));
        QCOMPARE(tanim::bosMetni(QStringLiteral("Ödeme Planı")),
                 QStringLiteral("Henüz ödeme planı tanımı yok."));
        // The label is lower-cased by the Turkish rules.
        QCOMPARE(tanim::bosMetni(QStringLiteral("IBAN İadesi")),
                 QStringLiteral("Henüz ıban iadesi tanımı yok."));
        // An empty label is not treated specially, so the two spaces around it both remain in the
        // sentence.
        QCOMPARE(tanim::bosMetni(QString()), QStringLiteral("Henüz  tanımı yok."));
    }

    void gosterilenTur_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<bool>("bos");
        QTest::addColumn<QString>("gosterilen");
        QTest::addColumn<bool>("seciliVar");
        QTest::newRow("varsayılan tür") << "odeme_plani" << false << "odeme_plani" << true;
        QTest::newRow("varsayılansız tür") << "notlar" << false << "notlar" << false;
        // An unknown key falls back to the first kind in the server's list, which is teslim_sekli
        // in this fixture, and takes that kind's default flag with it.
        QTest::newRow("olmayan tür ilkini gösterir") << "yok" << false << "teslim_sekli" << true;
        // With no kinds at all there is nothing to fall back to, so the key is empty and the
        // default flag false, even though a known key was asked for.
        QTest::newRow("tür listesi boş") << "odeme_plani" << true << "" << false;
    }
    void gosterilenTur() {
        QFETCH(QString, tur);
        QFETCH(bool, bos);
        const QList<Json> turler = bos ? QList<Json>{} : azL(azAlan(tanimlar(1), "turler"));
        const tanim::Tur t = tanim::gosterilenTur(turler, tur);
        QTEST(t.anahtar, "gosterilen");
        QTEST(t.seciliVar, "seciliVar");
    }

    // The three paths, with a trailing slash; "tab" keys the screen.
    void rotalar_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("ad");
        QTest::newRow("ödeme planı") << "/teklif/odeme_plani"
                                     << "teklif-tanimlar-";
        QTest::newRow("eğik çizgi ve tab") << "/teklif/odeme_plani/?tab=notlar"
                                           << "teklif-tanimlar-notlar";
        QTest::newRow("banka") << "/teklif/banka_bilgileri/"
                               << "teklif-banka";
    }
    void rotalar() {
        QFETCH(QString, rota);
        Ortam o;
        // Both lists are scripted because the route decides which of them the screen reads.
        o.sunucu.jsonYanitla("GET", yol("/liste"), 200, zarf(tanimlar(1)));
        o.sunucu.jsonYanitla("GET", yol("/banka-liste"), 200, zarf(bankalar()));
        const EkranKurucu kur = teklifEkraniUret(RotaParcalari::ayristir(rota));
        QVERIFY(kur);
        // No parent is passed, so the smart pointer owns the screen and deletes it before Ortam
        // goes.
        std::unique_ptr<QWidget> w(kur.kur(o.k(), nullptr));
        auto *e = qobject_cast<TeklifTanimlarEkrani *>(w.get());
        QVERIFY(e);
        // The name ends with the tab's value, which is empty when the route has no tab:
        // "teklif-tanimlar-" against "teklif-tanimlar-notlar".
        QTEST(e->objectName(), "ad");
        QVERIFY(hazir(*e));
        // The path here says odeme_plani and the tab says notlar. The tab wins, so it does more
        // than name the screen: it also chooses the kind shown.
        if (e->objectName() == u"teklif-tanimlar-notlar")
            QCOMPARE(e->gosterilenTur().anahtar, QStringLiteral("notlar"));
    }

    // The right is "ayar_yetkisi" read as the whole number 1; a system template shows its pill and
    // no buttons whatever the right.
    void haklar_data() {
        QTest::addColumn<QString>("yetki");
        QTest::addColumn<bool>("yazar");
        QTest::newRow("bir") << "1" << true;
        QTest::newRow("metin bir") << "\"1\"" << true;
        QTest::newRow("sıfır") << "0" << false;
        QTest::newRow("doğru") << "true" << false;
        QTest::newRow("yok") << "null" << false;
    }
    void haklar() {
        QFETCH(QString, yetki);
        QFETCH(bool, yazar);
        Ortam o;
        // The right is parsed from its JSON text, so "true" arrives as a boolean and "\"1\"" as a
        // text. The two must end differently.
        o.sunucu.jsonYanitla("GET", yol("/liste"), 200, zarf(tanimlar(Json::parse(yetki.toStdString()))));
        TeklifTanimlarEkrani e(o.k(), TeklifTanimBolumu::tanimlar, std::nullopt);
        QVERIFY(hazir(e));
        QCOMPARE(e.yazabilir(), yazar);
        // Without the right the button for a new definition is not built at all, which var can
        // tell apart from a hidden one.
        QCOMPARE(var(&e, QStringLiteral("tt-yeni")), yazar);
        // No kind was asked for, and the screen opens on odeme_plani although teslim_sekli stands
        // first in the list.
        QCOMPARE(e.gosterilenTur().anahtar, QStringLiteral("odeme_plani"));
        QVERIFY(var(&e, QStringLiteral("tt-tur-teslim_sekli")));
        DpxTablo *t = e.tablo();
        QVERIFY(t);
        QCOMPARE(t->sutunlar().size(), 5); // the kind has a default flag
        // Row 0 is the record with "secili": 1. With five columns the flag sits in column 3 and
        // the buttons in column 4.
        QCOMPARE(hucreParcalari(t, 0, 3), QStringList{QStringLiteral("Varsayılan|")});
        const QStringList dugmeler =
            yazar ? QStringList{QStringLiteral("Düzenle"), QStringLiteral("Sil")} : QStringList();
        QCOMPARE(hucreParcalari(t, 0, 4), dugmeler);
        // Row 1 carries "sistem": 1. The expectation does not depend on yazar, so a right that
        // brought buttons to this row would fail here.
        QCOMPARE(hucreParcalari(t, 1, 4),
                 QStringList{QStringLiteral("Sistem|Tüm firmalarda ortak tanım; değiştirilemez.")});
        // A kind without a default flag has no such column; its order is read as a number.
        e.turSec(QStringLiteral("notlar"));
        // Checked straight after turSec with no wait: the switch works on the data already read
        // and the table is rebuilt before the call returns.
        QCOMPARE(e.tablo()->sutunlar().size(), 4);
        QCOMPARE(e.tablo()->tabloModeli()->hucre(0, 0).duzMetin(), QStringLiteral("2"));
    }

    // The stand-in's text templates in a narrow and a wide window, a kind with a default flag and
    // one without: the table does not scroll sideways, no column lies under the buttons, the
    // order, the flag and the buttons are drawn whole and the title and text keep a width.
    void tanimTablosuSigar_data() { kabukOdalari(); }
    void tanimTablosuSigar() {
        QFETCH(QSize, boyut);
        DemoOturumu d;
        QVERIFY(d.kur(1));
        auto *e = new TeklifTanimlarEkrani(*d.oturum, TeklifTanimBolumu::tanimlar, std::nullopt);
        const std::unique_ptr<QWidget> pencere = odadaGoster(e, boyut);
        // Sizes mean little before the window is really on screen, so this comes ahead of all
        // measuring.
        QVERIFY(QTest::qWaitForWindowExposed(pencere.get()));
        // One window is used for both kinds, so the second pass also covers the change from five
        // columns to four.
        for (const QString &tur : {QStringLiteral("odeme_plani"), QStringLiteral("notlar")}) {
            e->turSec(tur);
            QVERIFY(hazir(*e));
            // An empty table would fit any window, so at least one row must be there before the
            // width check says anything.
            QTRY_VERIFY(e->tablo() && e->tablo()->isVisible() && e->tablo()->tabloModeli()->rowCount() > 0);
            // Gives pending layout events time to run, so that the column widths measured are the
            // final ones.
            QTest::qWait(50);
            QVERIFY(e->tablo()->sagdaKalanSutun() >= 0);
            // The helper returns an empty text when all fits and a description otherwise. The
            // description goes into the failure message together with the kind.
            const QString sigmiyor = tabloSigmiyor(*e->tablo(), 120);
            QVERIFY2(sigmiyor.isEmpty(), qPrintable(tur + QStringLiteral(": ") + sigmiyor));
            QVERIFY2(sayfaTasiyor(*e->cerceve()->kaydirma()).isEmpty(),
                     qPrintable(sayfaTasiyor(*e->cerceve()->kaydirma())));
        }
    }

    // The stand-in's banks and header templates in a narrow and a wide window: the page is no
    // wider than its view, the banks' IBANs do not scroll sideways and every row's buttons stand
    // whole inside the card.
    void bankaVeBaslikSigar_data() { kabukOdalari(); }
    void bankaVeBaslikSigar() {
        QFETCH(QSize, boyut);
        DemoOturumu d;
        QVERIFY(d.kur(1));
        for (const TeklifTanimBolumu bolum : {TeklifTanimBolumu::banka, TeklifTanimBolumu::baslik}) {
            // A fresh screen for each section, over one and the same demo session.
            auto *e = new TeklifTanimlarEkrani(*d.oturum, bolum, std::nullopt);
            const std::unique_ptr<QWidget> pencere = odadaGoster(e, boyut);
            QVERIFY(QTest::qWaitForWindowExposed(pencere.get()));
            QVERIFY(hazir(*e));
            QTest::qWait(50);
            QVERIFY2(sayfaTasiyor(*e->cerceve()->kaydirma()).isEmpty(),
                     qPrintable(sayfaTasiyor(*e->cerceve()->kaydirma())));
            // The header templates only take part in the page width check above. The rest looks
            // for widgets of the bank card.
            if (bolum != TeklifTanimBolumu::banka)
                continue;
            const auto *kaydirma = e->findChild<QScrollArea *>(QStringLiteral("tb-kaydirma"));
            QVERIFY(kaydirma);
            // Content no wider than the viewport is what rules out sideways scrolling.
            QVERIFY2(kaydirma->widget()->width() <= kaydirma->viewport()->width(),
                     qPrintable(QStringLiteral("%1 > %2")
                                    .arg(kaydirma->widget()->width())
                                    .arg(kaydirma->viewport()->width())));
            const auto *kart = e->findChild<QWidget *>(QStringLiteral("tb-kart"));
            // Matches the names by prefix because each ends in the record's id, for example
            // tb-duzenle-1 and tb-sil-1.
            const QList<QWidget *> dugmeler =
                kart->findChildren<QWidget *>(QRegularExpression(QStringLiteral("^tb-(duzenle|sil)-")));
            // Two buttons per bank. The count also guards the loop below: if the names changed and
            // the pattern found nothing, the loop would pass without checking a single button.
            QCOMPARE(dugmeler.size(), 2 * int(e->kayitlar().size()));
            for (const QWidget *b : dugmeler) {
                // Buttons may sit in nested widgets, so their position is first turned into the
                // card's coordinates.
                const QRect alan(b->mapTo(kart, QPoint(0, 0)), b->size());
                // Being inside the card is not enough. A button narrower than its size hint has
                // been squeezed and would cut its text.
                QVERIFY2(kart->rect().contains(alan) && b->width() >= b->sizeHint().width(),
                         qPrintable(b->objectName()));
            }
        }
    }

    // The text-template window: the title checked first, trimmed texts, the order's whole number,
    // "secili" only for a kind with a default flag.
    void tanimPenceresi() {
        Ortam o;
        // Shared between the test and the callback, which copies the pointer. One list serves both
        // windows below, so the second window's body is at index 1.
        auto gelen = std::make_shared<QList<Json>>();
        const TklTanimPenceresi::Kaydet kaydet = [gelen](Json g) {
            return kaydiTut(gelen, std::move(g));
        };
        SzSorular &s = szSorular(o.k());
        // The true says that the kind has a default flag, and the missing record makes this a new
        // definition.
        TklTanimPenceresi yeni(s, QStringLiteral("odeme_plani"), QStringLiteral("Ödeme Planı"), true,
                               std::nullopt, kaydet);
        QCOMPARE(yeni.siraGirdisi()->metin(), QStringLiteral("0"));
        QVERIFY(!yeni.seciliKutusu()->deger());
        // Spaces alone count as an empty title. The refusal comes before the callback, which the
        // empty list confirms.
        yeni.baslikGirdisi()->setMetin(QStringLiteral("   "));
        bekle(yeni.kaydet());
        QCOMPARE(yeni.uyari(), QStringLiteral("Başlık zorunludur."));
        QVERIFY(gelen->isEmpty());
        yeni.baslikGirdisi()->setMetin(QStringLiteral("  Havale  "));
        yeni.siraGirdisi()->setMetin(QStringLiteral("12,7"));
        yeni.aciklamaGirdisi()->setPlainText(QStringLiteral(" Satır 1\nSatır 2 "));
        yeni.seciliKutusu()->setDeger(true);
        bekle(yeni.kaydet());
        QCOMPARE(yeni.uyari(), QString());
        QCOMPARE(gelen->size(), 1);
        // Comparing the dumps checks the order of the keys as well as the values, since this Json
        // prints keys in the order they were put in. A new record goes with id 0, outer spaces are
        // trimmed, the inner line break stays and 12,7 is sent as 12.
        QCOMPARE(gelen->at(0).dump(), Json::parse(R"({"tur": "odeme_plani", "id": 0, "baslik": "Havale",
                 "aciklama": "Satır 1\nSatır 2", "sira": 12, "secili": 1})")
                                          .dump());
        // The callback's message becomes the window's result. As long as the save has not
        // succeeded there is no result.
        QCOMPARE(yeni.sonuc()->toString(), QStringLiteral("Kaydedildi."));

        const Json kayit = azL(azAlan(azAlan(tanimlar(1), "tanimlar"), "notlar")).at(0);
        TklTanimPenceresi not_(s, QStringLiteral("notlar"), QStringLiteral("Notlar"), false, kayit, kaydet);
        // For a kind without a default flag the box does not exist and the getter gives null, so
        // callers must check before using it.
        QVERIFY(!not_.seciliKutusu());
        QCOMPARE(not_.siraGirdisi()->metin(), QStringLiteral("2"));
        // Filling the fields from a record is not an edit, even where the text "2" had to be
        // converted.
        QVERIFY(!not_.kirli());
        not_.siraGirdisi()->setMetin(QString());
        bekle(not_.kaydet());
        // An emptied order is sent as 0, and the "secili" key is missing altogether rather than
        // sent as 0.
        QCOMPARE(gelen->at(1).dump(), Json::parse(R"({"tur": "notlar", "id": 41, "baslik": "Not",
                 "aciklama": "Teşekkürler.", "sira": 0})")
                                          .dump());
        QCOMPARE(TklTanimPenceresi::baslik(QStringLiteral("Notlar"), false),
                 QStringLiteral("Notlar düzenle"));
        QCOMPARE(TklTanimPenceresi::baslik(QString(), true), QStringLiteral("Yeni "));
    }

    // The bank window keeps the IBANs' inner spaces and sends the empty ones as empty texts.
    void bankaPenceresi() {
        Ortam o;
        auto gelen = std::make_shared<QList<Json>>();
        const TklBankaPenceresi::Kaydet kaydet = [gelen](Json g) {
            return kaydiTut(gelen, std::move(g));
        };
        TklBankaPenceresi p(szSorular(o.k()), std::nullopt, kaydet);
        bekle(p.kaydet());
        QCOMPARE(p.uyari(), QStringLiteral("Banka başlığı zorunludur."));
        QVERIFY(gelen->isEmpty());
        p.baslikGirdisi()->setMetin(QStringLiteral("Garanti — Merkez"));
        // Index 0 is the field sent as "tl_iban". Only the outer spaces are removed.
        p.ibanGirdisi(0)->setMetin(QStringLiteral("  TR12 0006 2000  "));
        bekle(p.kaydet());
        // Here "secili" is present and 0 when the box is not ticked, unlike in the text-template
        // window for a kind without the flag.
        QCOMPARE(gelen->at(0).dump(), Json::parse(R"({"id": 0, "baslik": "Garanti — Merkez",
                 "tl_iban": "TR12 0006 2000", "euro_iban": "", "dolar_iban": "", "secili": 0})")
                                          .dump());
    }

    // A new template whose answer is lost: the window stays open with the open outcome on its
    // band, held, and the same input saved again goes under the same request id; the second
    // answer closes it with the toast and a new read.
    void yeniTanimBirKez() {
        Ortam o;
        o.sunucu.jsonYanitla("GET", yol("/liste"), 200, zarf(tanimlar(1)));
        // The answers are used up in order: the first save loses its connection without an answer,
        // the second gets the success.
        o.sunucu.yanitla(
            "POST", yol("/kaydet"),
            QList<Yanit>{Yanit::dusur(), Yanit::json(200, zarf({{"id", 77}}, "Tanım eklendi."))});
        QWidget pencere;
        pencere.resize(1100, 700);
        // The outer widget is the parent and owns the screen, hence no deletion here. It has to be
        // shown as well, since isVisible() on the band is true only when all its ancestors are
        // visible.
        auto *e = new TeklifTanimlarEkrani(o.k(), TeklifTanimBolumu::tanimlar, std::nullopt, &pencere);
        e->resize(1100, 700);
        pencere.show();
        QVERIFY(hazir(*e));
        auto bitti = std::make_shared<bool>(false);
        // pencere() ends only when the form window closes, so waiting for it here would block the
        // test. It runs on in the background while the test works the window.
        QCoro::Task<> is = arkada(e->pencere(std::nullopt), bitti);
        DpxFormPenceresi *p = nullptr;
        // The form window appears once the event loop has turned, so the search is repeated until
        // it succeeds. The extra parentheses mark the assignment as intended.
        QTRY_VERIFY((p = pencere.findChild<DpxFormPenceresi *>()));
        auto *g = p->findChild<TklTanimPenceresi *>();
        QVERIFY(g);
        g->baslikGirdisi()->setMetin(QStringLiteral("Çek ile"));
        // Emits the save signal directly, so the test does not depend on where the button is or
        // whether it is enabled.
        Q_EMIT p->kaydetIstendi();
        // Waits for the end of the attempt too. A second save sent while the first is still busy
        // would not test a repeat after a lost answer.
        QTRY_VERIFY(g->bant() && g->bant()->isVisible() && !g->mesgul());
        QVERIFY(!g->sonuc());
        QVERIFY(p->durum().belirsiz());
        // An unknown outcome is told on the band only. An error box would claim that the save had
        // failed.
        QVERIFY(o.olaylar.filter(QStringLiteral("hata:")).isEmpty());
        Q_EMIT p->kaydetIstendi();
        QTRY_VERIFY(*bitti);
        QVERIFY(hazir(*e));
        const QList<AlinanIstek> i = o.sunucu.istekler("POST", yol("/kaydet"));
        QCOMPARE(i.size(), 2);
        // Needed before the comparison: if the header were missing from both requests, two empty
        // values would be equal and the next check would pass.
        QVERIFY(!i.at(0).baslik("X-Istek-Kimligi").isEmpty());
        QCOMPARE(i.at(0).baslik("X-Istek-Kimligi"), i.at(1).baslik("X-Istek-Kimligi"));
        QCOMPARE(i.at(1).json()["baslik"], "Çek ile");
        QVERIFY(o.olaylar.contains(QStringLiteral("bildirim:Tanım eklendi.")));
        // One read at the start and one after the success. The lost attempt causes no read of its
        // own.
        QCOMPARE(o.sunucu.istekSayisi("GET", yol("/liste")), 2);
    }

    // Two reads overlap: the older answer, come last, is dropped; a failed reload keeps the rows
    // under the strip.
    void eskiYanitAtilir() {
        Ortam o;
        Json eski = bankalar();
        eski["bankalar"][0]["baslik"] = "Eski";
        // The answers go to the requests in order of arrival: the first is held back 400 ms, the
        // second comes at once, the third is an error.
        o.sunucu.yanitla("GET", yol("/banka-liste"),
                         QList<Yanit>{Yanit::json(200, zarf(eski)).gecikmeli(400),
                                      Yanit::json(200, zarf(bankalar())),
                                      Yanit::zarf(500, false, QStringLiteral("Sunucu hatası."))});
        TeklifTanimlarEkrani e(o.k(), TeklifTanimBolumu::banka, std::nullopt);
        // The first request must have reached the server before the second starts, otherwise the
        // delayed answer could go to the wrong one.
        QVERIFY(o.sunucu.istekBekle(1));
        e.akis()->yenile();
        QVERIFY(hazir(e));
        // Longer than the 400 ms delay, so the old answer has arrived by the time of the check.
        // Without this wait the test would pass before the old answer could do any harm.
        QTest::qWait(600);
        QCOMPARE(azS(azAlan(e.kayitlar().at(0), "baslik")), QStringLiteral("Ziraat"));
        // A dropped answer must not leave the loading state switched on.
        QVERIFY(!e.akis()->yukleniyor());
        QVERIFY(var(&e, QStringLiteral("tb-duzenle-1")));
        e.akis()->yenile();
        QTRY_VERIFY(e.akis()->hataMetni().has_value() && !e.akis()->yukleniyor());
        QVERIFY(e.cerceve()->serit());
        // The error sits beside the data instead of replacing it, so the one bank is still there.
        QCOMPARE(e.kayitlar().size(), 1);
    }

    // A cancelled delete sends nothing; a confirmed one sends the kind shown and the id, and a
    // refusal shows "İşlem yapılamadı".
    void silme() {
        Ortam o;
        o.sunucu.jsonYanitla("GET", yol("/liste"), 200, zarf(tanimlar(1)));
        o.sunucu.zarfYanitla("POST", yol("/sil"), 422, false, QStringLiteral("Kullanımda."));
        TeklifTanimlarEkrani e(o.k(), TeklifTanimBolumu::tanimlar, QStringLiteral("notlar"));
        QVERIFY(hazir(e));
        // A copy, so the record stays usable after the screen has read its list again.
        const Json kayit = e.kayitlar().at(0);
        o.onayla = false;
        bekle(e.sil(kayit));
        // The whole list is compared, so the cancelled delete produced the question and nothing
        // else, neither a toast nor an error.
        QCOMPARE(o.olaylar, QStringList{QStringLiteral("onay:Bu tanım silinsin mi?")});
        QCOMPARE(o.sunucu.istekSayisi("POST", yol("/sil")), 0);
        o.onayla = true;
        bekle(e.sil(kayit));
        QVERIFY(hazir(e));
        // "tur" comes from the kind shown on the screen, not from the record, which has no such
        // field in the fixture.
        QCOMPARE(o.sunucu.istekler("POST", yol("/sil")).at(0).json().dump(),
                 std::string(R"({"tur":"notlar","id":41})"));
        QVERIFY(o.olaylar.contains(QStringLiteral("hata:İşlem yapılamadı|Kullanımda.")));
    }

    void renkler_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("dogru");
        QTest::newRow("altı hane") << "#abcDEF" << true;
        QTest::newRow("boşluklu") << "  #0F766E " << true;
        QTest::newRow("beş hane") << "#12345" << false;
        // Qt itself would read eight digits as a colour with alpha, and three digits as a short
        // form. The rule here is narrower: a # and exactly six hex digits, in either case.
        QTest::newRow("sekiz hane") << "#12345678" << false;
        QTest::newRow("üç hane") << "#fff" << false;
        QTest::newRow("diyezsiz") << "8C8C8C" << false;
        QTest::newRow("başka harf") << "#12G456" << false;
    }
    void renkler() {
        QFETCH(QString, metin);
        QFETCH(bool, dogru);
        // renkDogru gets text trimmed by the test, while the next check hands renkGecerli the raw
        // text and so proves that it trims for itself.
        QCOMPARE(tanim::renkDogru(metin.trimmed()), dogru);
        QCOMPARE(tanim::renkGecerli(metin, QStringLiteral("#8C8C8C")),
                 dogru ? metin.trimmed() : QStringLiteral("#8C8C8C"));
        // The fallback is transparent, which is a valid colour with alpha 0. Validity alone would
        // not show whether the text was read or the fallback used, and the alpha of 255 does.
        QCOMPARE(tanim::renk(metin, Qt::transparent).isValid() &&
                     tanim::renk(metin, Qt::transparent).alpha() == 255,
                 dogru);
    }

    // A slot's pick: by the name's type and the size; a refusal keeps the earlier pick, a removal
    // in the image area clears it.
    void gorselKoy_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<int>("boyut");
        QTest::addColumn<bool>("alinir");
        QTest::addColumn<QString>("neden");
        // The extension is compared without regard to case.
        QTest::newRow("png") << "logo.PNG" << 100 << true << "";
        // 5 × 1024 × 1024 is 5242880 bytes, and exactly that much is still accepted. One byte more
        // is refused in the next row.
        QTest::newRow("tam 5 MB") << "a.webp" << 5242880 << true << "";
        QTest::newRow("5 MB üstü") << "b.jpg" << 5242881 << false << "b.jpg: 5 MB üstü";
        QTest::newRow("gif") << "c.gif" << 100 << false << "c.gif: yalnız JPG, PNG, WEBP";
        QTest::newRow("uzantısız") << "logo" << 100 << false << "logo: yalnız JPG, PNG, WEBP";
    }
    void gorselKoy() {
        QFETCH(QString, ad);
        QFETCH(int, boyut);
        QFETCH(bool, alinir);
        const YuklenecekGorseller onceki{{QStringLiteral("eski.png"), QByteArray("x")}};
        // The content is a run of the letter a, no image at all, and the png row is still
        // accepted. This check goes by name and size and does not open the data.
        const YuklenecekGorseller gelen{{ad, QByteArray(boyut, 'a')}};
        QStringList retler;
        const YuklenecekGorseller sonuc = tanim::gorselKoy(onceki, gelen, &retler);
        // On a refusal the earlier pick comes back unchanged and the reason is added to the list.
        QCOMPARE(sonuc, alinir ? gelen : onceki);
        QTEST(retler.join(u'|'), "neden");
        // An empty selection stands for removal and is not a refusal, so it clears the slot
        // instead of keeping the earlier pick.
        QCOMPARE(tanim::gorselKoy(onceki, {}, &retler), YuklenecekGorseller());
    }

    // The window: start values for a new template and for a record with a band colour lacking
    // its "#"; the checks in order; the form's fields in the server's order and the files only
    // of the slots picked.
    void baslikPenceresi() {
        Ortam o;
        TklBaslikSablonPenceresi yeni(o.k(), std::nullopt);
        QCOMPARE(yeni.renkAlani(0)->metin(), QStringLiteral("#8C8C8C"));
        QCOMPARE(yeni.renkAlani(1)->metin(), QStringLiteral("#ffffff"));
        QStringList kenarlar;
        for (int i = 0; i < 4; ++i)
            kenarlar << yeni.kenarGirdisi(i)->metin();
        // The order of the indexes is top, bottom, left, right, as the form's fields further down
        // show.
        QCOMPARE(kenarlar, (QStringList{"51", "20", "10", "10"}));
        // The colour is made wrong before the name is filled in, so the first message shows that
        // the name is checked first.
        yeni.renkAlani(0)->girdi()->setMetin(QStringLiteral("#12345"));
        bekle(yeni.kaydet());
        QCOMPARE(yeni.uyari(), QStringLiteral("Şablon adı zorunludur."));
        yeni.adGirdisi()->setMetin(QStringLiteral(" Kurumsal "));
        bekle(yeni.kaydet());
        QCOMPARE(yeni.uyari(), QStringLiteral("Renkler #RRGGBB biçiminde olmalıdır."));
        // Both refused saves stayed in the window: the server has seen no request.
        QCOMPARE(o.sunucu.istekSayisi(), 0);
        yeni.renkAlani(0)->paletSec(5);
        QCOMPARE(yeni.renkAlani(0)->metin(), QStringLiteral("#2563EB"));
        QCOMPARE(yeni.renkAlani(0)->ornekRengi(), QColor(QStringLiteral("#2563EB")));
        yeni.kenarGirdisi(0)->setMetin(QStringLiteral("12,5"));
        yeni.kenarGirdisi(3)->setMetin(QString());
        tarvix::tanim::BaslikFormu f = yeni.form();
        QCOMPARE(parcaAdlari(QByteArray()), QStringList());
        QStringList alanlar;
        for (const HttpParca &p : tanim::cokParcaliForm(f).parcalar)
            alanlar << p.ad + u'=' + (p.dosyaAdi ? *p.dosyaAdi : QString::fromUtf8(p.veri));
        // Margins follow the whole number rule: 12,5 goes as 12 and an emptied field as 0. With no
        // slot picked the form is these ten text parts only.
        QCOMPARE(alanlar, (QStringList{"id=0", "baslik=Kurumsal", "bant_rengi=#2563EB", "renk=#ffffff",
                                       "header_aciklama=", "margin_top=12", "margin_bottom=20",
                                       "margin_left=10", "margin_right=0", "varsayilan=0"}));
        // Slot 2 is filled before slot 0 on purpose for the order check below: the files come out
        // by slot, not by the order of picking.
        yeni.gorselKoy(2, {{QStringLiteral("su.png"), png()}});
        yeni.gorselKoy(0, {{QStringLiteral("sol.jpg"), png()}});
        yeni.gorselKoy(0, {{QStringLiteral("hareketli.gif"), png()}});
        // The GIF came after the JPG into the same slot and was refused, so the JPG is still
        // there.
        QCOMPARE(yeni.secilen(0).at(0).ad, QStringLiteral("sol.jpg"));
        QStringList dosyalar;
        for (const HttpParca &p : tanim::cokParcaliForm(yeni.form()).parcalar)
            if (p.dosyaAdi)
                dosyalar << p.ad + u'=' + *p.dosyaAdi;
        // Slot 0 is sent as logo1 and slot 2 as filigran. Slot 1 was left empty and has no part at
        // all, not even an empty one.
        QCOMPARE(dosyalar, (QStringList{"logo1=sol.jpg", "filigran=su.png"}));

        const Json kayit{
            {"id", 4},          {"baslik", "Eski"}, {"bant_rengi", "8C8C8C"}, {"renk", " #0F172A "},
            {"margin_top", 30}, {"varsayilan", 1},  {"logo1_url", "/x.png"}};
        TklBaslikSablonPenceresi eski(o.k(), kayit);
        // The stored band colour lacks its # and gets one; the other colour only loses its spaces.
        QCOMPARE(eski.renkAlani(0)->metin(), QStringLiteral("#8C8C8C"));
        QCOMPARE(eski.renkAlani(1)->metin(), QStringLiteral("#0F172A"));
        // A margin missing from a record is shown as 0. The 20 seen above is a start value for new
        // templates only.
        QCOMPARE(eski.kenarGirdisi(1)->metin(), QStringLiteral("0"));
        QVERIFY(eski.varsayilanKutusu()->deger());
        QVERIFY(var(&eski, QStringLiteral("sf-mevcut-logo1")));
        QVERIFY(!var(&eski, QStringLiteral("sf-mevcut-logo2")));
        // Tidying the two colours on loading does not count as a change by the user.
        QVERIFY(!eski.kirli());
    }

    // A new template's save on its creating flow: the lost answer holds the window under the band
    // (no box), then the same input goes under the same id; the refused images are listed before
    // the window closes with the message; the next new window is a create under a new id.
    void baslikKaydi() {
        Ortam o;
        Json ret{{"id", 8}};
        // The second entry has no label, which leads to the line ": Bozuk" with nothing before the
        // colon in the text expected below.
        ret["reddedilen"] = Json::array(
            {Json{{"etiket", "Logo 2 (sağ)"}, {"neden", "Görsel çözülemedi."}}, Json{{"neden", "Bozuk"}}});
        o.sunucu.yanitla("POST", yol("/baslik-sablon-kaydet"),
                         QList<Yanit>{Yanit::dusur(), Yanit::json(200, zarf(ret, "Şablon eklendi.")),
                                      Yanit::json(200, zarf(Json::object(), "Şablon eklendi."))});
        // The creating flow is taken from the container, and it is what carries the request id
        // from the first attempt to the repeat.
        TklBaslikSablonPenceresi p(o.k(), std::nullopt, tklBaslikSablonuOlusturmasi(o.k()));
        p.adGirdisi()->setMetin(QStringLiteral("Yeni"));
        p.gorselKoy(1, {{QStringLiteral("sag.png"), png()}});
        bekle(p.kaydet());
        QVERIFY(p.belirsizOldu());
        QVERIFY(!p.sonuc());
        // The window is never shown in this test, so isVisible() would be false in any case.
        // isHidden() tells only whether the band itself was hidden.
        QVERIFY(p.bant() && !p.bant()->isHidden());
        QVERIFY(o.olaylar.filter(QStringLiteral("hata:")).isEmpty());
        bekle(p.kaydet());
        QCOMPARE(p.sonuc()->toString(), QStringLiteral("Şablon eklendi."));
        // One line per refused image, label and reason joined by a colon. The save still counts as
        // done, since the result is set as well.
        QVERIFY(o.olaylar.contains(
            QStringLiteral("hata:Bazı görseller yüklenmedi|Logo 2 (sağ): Görsel çözülemedi.\n: Bozuk")));
        const QList<AlinanIstek> i = o.sunucu.istekler("POST", yol("/baslik-sablon-kaydet"));
        QCOMPARE(i.size(), 2);
        QCOMPARE(i.at(0).baslik("X-Istek-Kimligi"), i.at(1).baslik("X-Istek-Kimligi"));
        // The repeat carries the file again and not just the fields: ten text parts, then the one
        // slot that was picked.
        QCOMPARE(
            parcaAdlari(i.at(1).govde),
            (QStringList{"id", "baslik", "bant_rengi", "renk", "header_aciklama", "margin_top",
                         "margin_bottom", "margin_left", "margin_right", "varsayilan", "logo2=sag.png"}));

        // Asks the container for the flow again after the first has succeeded, which must give a
        // fresh start. An id used twice would make the server take the new template for a repeat
        // of the old one.
        TklBaslikSablonPenceresi ikinci(o.k(), std::nullopt, tklBaslikSablonuOlusturmasi(o.k()));
        ikinci.adGirdisi()->setMetin(QStringLiteral("Başka"));
        bekle(ikinci.kaydet());
        QVERIFY(o.sunucu.sonIstek().baslik("X-Istek-Kimligi") != i.at(0).baslik("X-Istek-Kimligi"));
        // Ten parts and no file: the image of the first window has not come along.
        QCOMPARE(parcaAdlari(o.sunucu.sonIstek().govde).size(), 10);
    }

    // A stored logo comes from its address without the session's token; an address that fails
    // shows the grey icon.
    void logoTokensiz() {
        Ortam o;
        // The address is taken from the server's root, not below kApi.
        o.sunucu.yanitla("GET", QStringLiteral("/demo/logo.png"),
                         Yanit::ham(200, png(), {{"Content-Type", "image/png"}}));
        TklSablonLogo logo(o.k(), QStringLiteral("/demo/logo.png"), 34);
        QTRY_VERIFY(logo.yuklendi());
        const AlinanIstek istek = o.sunucu.istekler("GET", QStringLiteral("/demo/logo.png")).at(0);
        QVERIFY(!istek.baslikVar("Authorization"));
        QVERIFY(logo.width() <= 130);
        // No answer is scripted for this address, so the load fails and the logo goes over to its
        // missing state.
        TklSablonLogo yok(o.k(), QStringLiteral("/demo/yok.png"), 34);
        QTRY_VERIFY(yok.yok());
        TklSablonLogo dosya(o.k(), QStringLiteral("file:///etc/passwd"), 34);
        // No waiting here, in contrast to the check above: an address of this kind is turned down
        // as soon as the widget is built.
        QVERIFY(dosya.yok());
    }

    // The cards: the default without "Varsayılan yap", a band colour without "#" shown as typed
    // over the grey bar; "Varsayılan yap" posts the id and reads again.
    void baslikKartlari() {
        Ortam o;
        Json v{{"ayar_yetkisi", 1}};
        // The second template is kept bare on purpose: an empty title, no margins and a band
        // colour without its #.
        v["sablonlar"] =
            Json::array({Json{{"id", 1},
                              {"baslik", "Kurumsal"},
                              {"varsayilan", 1},
                              {"bant_rengi", "#2563EB"},
                              {"renk", "#ffffff"},
                              {"margin_top", 51},
                              {"margin_bottom", 20},
                              {"margin_left", 10},
                              {"margin_right", 10}},
                         Json{{"id", 2}, {"baslik", ""}, {"bant_rengi", "0F766E"}, {"filigran", "su.png"}}});
        o.sunucu.jsonYanitla("GET", yol("/baslik-sablon-liste"), 200, zarf(v));
        o.sunucu.jsonYanitla("POST", yol("/baslik-sablon-varsayilan"), 200,
                             zarf(Json::object(), "Varsayılan oldu."));
        TeklifTanimlarEkrani e(o.k(), TeklifTanimBolumu::baslik, std::nullopt);
        QVERIFY(hazir(e));
        QVERIFY(var(&e, QStringLiteral("ts-yeni")));
        QVERIFY(!var(&e, QStringLiteral("ts-varsayilan-1")));
        QVERIFY(var(&e, QStringLiteral("ts-varsayilan-2")));
        QCOMPARE(e.findChild<QLabel *>(QStringLiteral("ts-bilgi-1"))->text(),
                 QStringLiteral("Bant: #2563EB   Margin: 51/20/10/10"));
        // Missing margins are written as 0, and the watermark mark appears because "filigran"
        // holds a name. The colour is the stored text as it is, without an added #.
        QCOMPARE(e.findChild<QLabel *>(QStringLiteral("ts-bilgi-2"))->text(),
                 QStringLiteral("Bant: 0F766E   Filigran ✓   Margin: 0/0/0/0"));
        // The bar does not take the colour that the label shows: without the # it fails the colour
        // rule and the grey fallback is used, written in lower case in the style sheet.
        QVERIFY(e.findChild<QWidget *>(QStringLiteral("ts-bant-2"))
                    ->styleSheet()
                    .contains(QStringLiteral("#8c8c8c")));
        bekle(e.varsayilanYap(e.kayitlar().at(1)));
        QVERIFY(hazir(e));
        QCOMPARE(o.sunucu.istekler("POST", yol("/baslik-sablon-varsayilan")).at(0).json().dump(),
                 std::string(R"({"id":2})"));
        QVERIFY(o.olaylar.contains(QStringLiteral("bildirim:Varsayılan oldu.")));
        // The first read plus the one that follows the change.
        QCOMPARE(o.sunucu.istekSayisi("GET", yol("/baslik-sablon-liste")), 2);
    }

    // The stand-in: a header template saved with two logos and a watermark shows their addresses;
    // a GIF is refused by name and the rest is saved.
    void demoBaslikSablonu() {
        DemoOturumu d;
        QVERIFY(d.kur(1));
        TeklifIstemci &c = teklifIstemciProvider(*d.oturum);
        tanim::BaslikFormu f;
        f.baslik = QStringLiteral("Demo başlık");
        f.bantRengi = QStringLiteral("#0F766E");
        f.renk = QStringLiteral("#ffffff");
        f.kenarlar[0] = QStringLiteral("40");
        f.gorseller[0] = {{QStringLiteral("sol.png"), png()}};
        // The name ends in .png but the bytes begin like a GIF. The form is filled directly, past
        // the window's check by name, so the refusal has to come from the server looking at the
        // content.
        f.gorseller[1] = {{QStringLiteral("sag.png"), QByteArray("GIF89a-----")}};
        f.gorseller[2] = {{QStringLiteral("su.png"), png()}};
        // Without kApi, which the client adds for itself.
        const QString yol_ = QStringLiteral("/teklif-ek/tanimlar/baslik-sablon-kaydet");
        const HttpYanit y = bekle(c.post(yol_, HttpGovde(tanim::cokParcaliForm(f)), std::nullopt, QString()));
        // post() gives the bare HTTP answer. The envelope is read from it in a second step, and
        // the list of refused images is taken from that.
        const Json z = c.zarf(yol_, QByteArrayLiteral("POST"), y, Json::object(), true);
        QCOMPARE(tanim::reddedilenler(z), QStringList{QStringLiteral("Logo 2 (sağ): Görsel çözülemedi.")});
        const Json liste =
            azM(azAlan(bekle(c.getir(QStringLiteral("/teklif-ek/tanimlar/baslik-sablon-liste"))), "data"));
        Json kayit;
        for (const Json &s2 : azL(azAlan(liste, "sablonlar")))
            if (azS(azAlan(s2, "baslik")) == u"Demo başlık")
                kayit = s2;
        // The record is found by its title because the test does not rely on an id. If it is not
        // in the list, kayit is still null and the test stops here.
        QVERIFY(kayit.is_object());
        QVERIFY(azS(azAlan(kayit, "logo1_url")).startsWith(QStringLiteral("/demo/teklif-gorsel/")));
        QVERIFY(azS(azAlan(kayit, "filigran_url")).startsWith(QStringLiteral("/demo/teklif-gorsel/")));
        // The refused image leaves its slot empty, while the two around it were stored.
        QCOMPARE(azS(azAlan(kayit, "logo2_url")), QString());
        QCOMPARE(azI(azAlan(kayit, "margin_top")), qint64(40));
        QVERIFY(azL(azAlan(liste, "sablonlar")).size() >= 5);
    }

    // The stand-in: a payment plan made default and a bank with three IBANs saved here are what
    // the editor offers; the same request id makes one; the viewer reads without the right and is
    // refused a write.
    void demoTanimlari() {
        DemoOturumu d;
        QVERIFY(d.kur(1));
        TeklifIstemci &c = teklifIstemciProvider(*d.oturum);
        const Json liste = azM(azAlan(bekle(c.getir(QStringLiteral("/teklif-ek/tanimlar/liste"))), "data"));
        QCOMPARE(azI(azAlan(liste, "ayar_yetkisi")), qint64(1));
        QCOMPARE(azL(azAlan(liste, "turler")).size(), 5);
        const Json govde = Json::parse(R"({"tur": "odeme_plani", "id": 0, "baslik": "60 gün vadeli",
            "aciklama": "Fatura tarihinden itibaren 60 gün.", "sira": 4, "secili": 1})");
        // A fixed id in place of a generated one, so that the two writes below are the same
        // request to the server.
        const QString kimlik = QStringLiteral("tanim-test-1");
        bekle(c.yaz(QStringLiteral("/teklif-ek/tanimlar/kaydet"), govde, std::nullopt, kimlik));
        bekle(c.yaz(QStringLiteral("/teklif-ek/tanimlar/kaydet"), govde, std::nullopt, kimlik));
        const Json banka = Json::parse(R"({"id": 0, "baslik": "Vakıfbank", "tl_iban": "TR01 0001",
            "euro_iban": "TR02 0002", "dolar_iban": "TR03 0003", "secili": 0})");
        // The stand-in stores the bank and drops the answer: open, and the same id again makes one.
        QString hata;
        // The switch is limited to this one path and, by "kalan": 1, to a single request, so the
        // repeat further down gets its answer.
        QVERIFY(d.sunucu.anahtarlar().guncelle(
            Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/teklif-ek/tanimlar/banka-kaydet"}, {"kalan", 1}},
            &hata));
        const QString bankaKimligi = QStringLiteral("banka-test-1");
        bool belirsiz = false;
        try {
            bekle(
                c.yaz(QStringLiteral("/teklif-ek/tanimlar/banka-kaydet"), banka, std::nullopt, bankaKimligi));
        } catch (...) {
            // The type of the error is left to szBelirsiz, which separates an unknown outcome from
            // a plain refusal. If the write went through without an error, the flag stays false
            // and the check below fails.
            belirsiz = szBelirsiz(std::current_exception());
        }
        QVERIFY(belirsiz);
        bekle(c.yaz(QStringLiteral("/teklif-ek/tanimlar/banka-kaydet"), banka, std::nullopt, bankaKimligi));

        // The send history is used only to get the id of an existing quote, whose editor data is
        // then read. It must not be empty, since first() on an empty list is not allowed.
        const TklGonderimSayfasi gecmis = bekle(tklGonderimGecmisi(c, 1));
        QVERIFY(!gecmis.kayitlar.isEmpty());
        const Json detay = azM(azAlan(bekle(c.getir(QStringLiteral("/teklif/belgeler/") +
                                                    QString::number(gecmis.kayitlar.first().belgeId))),
                                      "data"));
        const Json secenekler = azAlan(detay, "secenekler");
        int adet = 0;
        for (const Json &t : azL(azAlan(secenekler, "odeme_plani"))) {
            if (azS(azAlan(t, "baslik")) == u"60 gün vadeli") {
                ++adet;
                // The new plan was saved with "secili": 1 and shows up here as the boolean true
                // under another name, "varsayilan".
                QCOMPARE(azAlan(t, "varsayilan"), Json(true));
            } else {
                // At most one plan may be the default, so saving the new one as default must have
                // taken the flag from any other.
                QVERIFY(azAlan(t, "varsayilan") != Json(true));
            }
        }
        // The plan was written twice under one request id and must exist once.
        QCOMPARE(adet, 1);
        bool bankaVar = false;
        for (const Json &b : azL(azAlan(secenekler, "bankalar")))
            bankaVar = bankaVar || (azS(azAlan(b, "baslik")) == u"Vakıfbank" &&
                                    azS(azAlan(b, "dolar_iban")) == u"TR03 0003");
        QVERIFY(bankaVar);

        QVERIFY(d.girisYap(10));
        // Asked for again after the change of user, so that the client belongs to the session now
        // signed in.
        TeklifIstemci &izleyici = teklifIstemciProvider(*d.oturum);
        const Json okunan =
            azM(azAlan(bekle(izleyici.getir(QStringLiteral("/teklif-ek/tanimlar/banka-liste"))), "data"));
        // The read itself succeeds and only the right is 0, so the viewer sees the banks without
        // being able to change them.
        QCOMPARE(azI(azAlan(okunan, "ayar_yetkisi")), qint64(0));
        QVERIFY(azL(azAlan(okunan, "bankalar")).size() >= 4);
        bool reddedildi = false;
        try {
            bekle(izleyici.yaz(QStringLiteral("/teklif-ek/tanimlar/banka-sil"), Json{{"id", 1}}, std::nullopt,
                               QString()));
        } catch (const ApiException &h) {
            // 403 is HTTP's "forbidden". Any other status leaves the flag false, so a failure for
            // another reason does not pass as the refusal wanted here.
            reddedildi = h.kod() == 403;
        }
        QVERIFY(reddedildi);
    }
};

} // namespace tst_teklif_tanimlar

#include "tests/destek/test_kaydi.h"
// Supplies main() and stands outside the namespace, hence the full name. The .moc include after it
// is needed because the Q_OBJECT class is defined in a .cpp file: without it the class's
// meta-object code would be missing at link time.
QTEST_MAIN(tst_teklif_tanimlar::TstTeklifTanimlar)
#include "tst_teklif_tanimlar.moc"
