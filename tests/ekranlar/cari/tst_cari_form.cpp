/*
 * Fills, saves and leaves the form for new and existing accounts over a scripted HTTP server, and
 * checks the requests sent, the messages shown and the route reached. Ortam::kur() logs in and
 * opens a session container, and Ortam::ekran() then sets the route and waits until the form has
 * its values and options. Answers for a path have to be scripted before the step that requests it.
 * Tests mostly change values through yaz() and call the controller directly; a few use the real
 * editors and keys to cover the way from widget to controller. Route, toasts and request counts
 * are read back through Ortam.
 */
#include "app/ekranlar/cari/cari_form_denetleyici.h"
#include "app/ekranlar/cari/cari_form_ekrani.h"
#include "app/ekranlar/cari/cari_form_govdesi.h"
#include "app/ekranlar/cari/cari_form_parcalari.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/toast_katmani.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_cari_form {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QString kBelirsiz =
    QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin.");
const QString kSorguKapali =
    QStringLiteral("E-Fatura entegrasyonu aktif değil; VKN otomatik sorgulanamıyor.");

// Adds the API prefix that the session's base address also carries, so scripted paths match those
// the client requests.
QString yol(const char *y) {
    return kApi + QString::fromUtf8(y);
}

// A stored account as the server sends it. The e-mail has no @, yet duzenleme() saves a new name
// over it: an untouched old value doesn't block an edit. Both lists are empty, for which the form
// shows one blank row each.
Json detayJson(qint64 id, const char *ad, bool aktif = true) {
    return Json{{"id", id},
                {"baslik", ad},
                {"cari_tipi", "musteri"},
                {"durum", aktif ? "aktif" : "pasif"},
                {"vergi_no", "1234567890"},
                {"email", "eski-adres"},
                {"risk_limiti", 1500},
                {"bankalar", Json::array()},
                {"iletisim_kisileri", Json::array()}};
}

// A signed-in session over the scripted server and a shown window for the form.
struct Ortam {
    // The order of these members matters: auth is constructed from the address of sunucu, and
    // destruction runs backwards, so the window with its forms goes first, then the session
    // container, the login, the server and at last the data folder.
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    AuthNotifier &oturumNotifier = auth.notifier();
    // Null until kur() has logged in, so rota() and ekran() may be called only after it returned
    // true.
    std::unique_ptr<Kapsayici> oturum;
    QWidget pencere;
    // Read anew whenever the options are requested, so it must be set before the form loads.
    bool efatura = true;
    // Goes into the login answer inside kur(); a test that wants other rights has to assign them
    // before that call.
    QStringList izinler{"customers.view", "customers.create", "customers.edit", "customers.delete"};

    bool kur() {
        modulListesiniKoy(auth.kapsayici, {cariKaydi()});
        Json kullanici{{"id", 1},
                       {"company_id", 1},
                       {"email", "k@tarvix.local"},
                       {"name", "K"},
                       {"access", {{"version", 2}, {"permissions", Json::array()}}}};
        for (const QString &i : izinler)
            kullanici["access"]["permissions"].push_back(i.toStdString());
        sunucu.zarfYanitla("POST", yol("/auth/login"), 200, true, QString(),
                           Json{{"token", "tok-1"}, {"user", kullanici}});
        // The handler captures this Ortam and reads its flag at the time of the request, unlike
        // the login answer, which is fixed when it is scripted.
        sunucu.isle("GET", yol("/cari/form-secenekleri"), [this](const AlinanIstek &) {
            return Yanit::zarf(200, true, QString(), Json{{"efatura_sorgu_aktif", efatura}});
        });
        if (!bekle(oturumNotifier.login(QStringLiteral("k@tarvix.local"), QStringLiteral("123456"))))
            return false;
        oturum = std::make_unique<Kapsayici>(auth.kapsayici, nullptr);
        pencere.resize(1200, 800);
        pencere.show();
        pencere.activateWindow();
        // Waits for the window to be active and not merely exposed, because focus and key events
        // in the tests depend on it.
        return QTest::qWaitForWindowActive(&pencere);
    }

    // The form as the shell builds it for the route, filled (and its options loaded).
    CariFormEkrani *ekran(const QString &rota, qint64 id, const QString &tip = QString()) {
        // The route is set before the form exists, so the form is created with its own route as
        // the current one.
        oturum->al<SeciliRota>().git(rota);
        // Owned by the window, so callers keep a plain pointer and must not delete it.
        auto *e = new CariFormEkrani(*oturum, id, tip, &pencere);
        e->resize(pencere.size());
        e->show();
        // Both parts come by separate requests in no fixed order, so the wait covers the two
        // together. A timeout only warns and still returns the form, which leaves the verdict to
        // the caller's checks.
        if (!QTest::qWaitFor([&] { return e->denetleyici().dolduruldu() && e->denetleyici().secenekler(); },
                             5000))
            qWarning("form dolmadı");
        return e;
    }

    QString rota() { return oturum->al<SeciliRota>().deger(); }
    int postSayisi(const char *y) const { return sunucu.istekSayisi("POST", yol(y)); }

    // Toasts are published process-wide: earlier tests' may still be among them.
    QStringList toastlar() const {
        // Message and second line are joined by a bar, as in "Cari eklendi|Acme". Because older
        // toasts may be listed, tests ask whether an entry is contained and don't count.
        QStringList l;
        for (const ToastKarti *k : pencere.findChildren<ToastKarti *>())
            l << k->toast().mesaj + u'|' + k->toast().alt;
        return l;
    }
    // Hidden matches are left out, so a box that is closed but not yet deleted no longer counts.
    QList<QWidget *> kutular(const char *ad) const {
        QList<QWidget *> l;
        for (QWidget *w : pencere.findChildren<QWidget *>(QString::fromLatin1(ad)))
            if (w->isVisible())
                l << w;
        return l;
    }
};

// Changes one field by its key in a copy of the values and hands the whole set back, so dirty
// state and error clearing run in the controller without a widget.
void yaz(CariFormDenetleyici &d, const char *anahtar, const QString &metin) {
    d.degerleriAyarla(d.degerler().metinle(QString::fromLatin1(anahtar), metin));
}

// Keeps the order of the body, which matters because yeniTedarikci() checks the first and the last
// key.
QStringList anahtarlar(const Json &j) {
    QStringList l;
    for (auto it = j.begin(); it != j.end(); ++it)
        l << QString::fromStdString(it.key());
    return l;
}

} // namespace

// Each test builds its own Ortam, with its own server script and window; only the toasts outlive
// it.
class TstCariForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The route rows: the type of a new account, the id of an edit, and an id that is no whole
    // number, which opens a new-account form.
    void rotalar_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("tip");
        QTest::newRow("tedarikçi") << "/musteriler/yeni?tip=tedarikci" << qint64(0) << "tedarikci";
        QTest::newRow("tipsiz") << "/musteriler/yeni" << qint64(0) << "musteri";
        // An unknown type in the route is not passed on: "bayi" falls back to "musteri", the same
        // as no type at all.
        QTest::newRow("bilinmeyen tip") << "/musteriler/yeni?tip=bayi" << qint64(0) << "musteri";
        // For an edit the type in the route is ignored. The route says "tedarikci", but the stored
        // record says "musteri" and wins.
        QTest::newRow("düzenle") << "/musteriler/duzenle?id=7&tip=tedarikci" << qint64(7) << "musteri";
        QTest::newRow("okunmaz id") << "/musteriler/duzenle?id=x" << qint64(0) << "musteri";
    }
    void rotalar() {
        QFETCH(QString, rota);
        QFETCH(qint64, id);
        QFETCH(QString, tip);
        Ortam o;
        QVERIFY(o.kur());
        o.sunucu.zarfYanitla("GET", yol("/cari/7"), 200, true, QString(), detayJson(7, "Acme"));
        o.oturum->al<SeciliRota>().git(rota);
        // The widget has both a parent and a unique_ptr. That works because w is declared after o:
        // it is destroyed first and takes itself off the window's child list.
        std::unique_ptr<QWidget> w(ekranUret(*o.oturum, rota, &o.pencere));
        auto *e = qobject_cast<CariFormEkrani *>(w.get());
        QVERIFY(e);
        QCOMPARE(e->denetleyici().id(), id);
        QCOMPARE(e->denetleyici().rota(), rota);
        // The type of an edited account is known only once the record has arrived, so the
        // comparison below has to wait for the fill.
        QTRY_VERIFY(e->denetleyici().dolduruldu());
        QCOMPARE(e->denetleyici().degerler().tip, tip);
    }
    // "/musteriler/yeni?tip=tedarikci", a short name and Ctrl+S twice: one POST with the whole
    // snapshot and "ad", the toast and the new account's detail.
    void yeniTedarikci() {
        Ortam o;
        QVERIFY(o.kur());
        // The delay keeps the first save running while the second Ctrl+S arrives; an immediate
        // answer could let both through one after the other.
        o.sunucu.yanitla("POST", yol("/cari"),
                         Yanit::zarf(200, true, QString(), detayJson(41, "Acme")).gecikmeli(150));
        CariFormEkrani *e =
            o.ekran(QStringLiteral("/musteriler/yeni?tip=tedarikci"), 0, QStringLiteral("tedarikci"));
        CariFormDenetleyici &d = e->denetleyici();
        QCOMPARE(d.degerler().tip, QStringLiteral("tedarikci"));
        // One blank contact row and one blank bank row are on offer from the start. They don't
        // make the form dirty, and the body below carries empty arrays for them.
        QCOMPARE(d.degerler().iletisimKisileri.size(), 1);
        QCOMPARE(d.degerler().bankalar.size(), 1);
        QVERIFY(!d.kirli());
        QSignalSpy kirli(&d, &CariFormDenetleyici::kirliDegisti);
        QVERIFY(e->govde());
        // Typed into the real editor and not set through yaz(), so the binding from the field to
        // the controller is tested too.
        QWidget *kisaIsim = e->govde()->alan(QStringLiteral("baslik"))->kutu()->editor();
        kisaIsim->setFocus();
        QTest::keyClicks(kisaIsim, QStringLiteral("Acme"));
        QCOMPARE(d.degerler().baslik, QStringLiteral("Acme"));
        QVERIFY(d.kirli());
        // Four letters but one signal: kirliDegisti is sent when the state flips, not at each
        // change.
        QCOMPARE(kirli.size(), 1);

        QTest::keyClick(kisaIsim, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(kisaIsim, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(d.kaydediliyor());
        // The id 41 exists only in the server's answer, so reaching this route shows that the
        // answer was used.
        QTRY_COMPARE(o.rota(), QStringLiteral("/musteriler/detay?id=41"));
        QCOMPARE(o.postSayisi("/cari"), 1);
        const AlinanIstek istek = o.sunucu.istekler("POST", yol("/cari")).constFirst();
        QCOMPARE(istek.sorguDegeri(QStringLiteral("genis")), QStringLiteral("1"));
        const Json g = istek.json();
        // A new account sends the complete set of keys, filled or not, while an edit sends only
        // what changed. "ad" comes last and repeats the short name.
        QCOMPARE(g.size(), size_t(36));
        QCOMPARE(anahtarlar(g).first(), QStringLiteral("cari_tipi"));
        QCOMPARE(anahtarlar(g).last(), QStringLiteral("ad"));
        QCOMPARE(g["cari_tipi"], Json("tedarikci"));
        QCOMPARE(g["ad"], Json("Acme"));
        // The type is checked apart from the value because a JSON integer 0 also equals 0.0. The
        // limit must go out as a floating-point number even when it is zero, and the term in days
        // as an integer.
        QVERIFY(g["risk_limiti"].is_number_float() && g["acilis_bakiyesi"] == 0.0 &&
                g["sabit_iskonto"] == 0.0);
        QVERIFY(g["vade_gun"].is_number_integer());
        QCOMPARE(g["para_birimi"], Json("TRY"));
        // A classification left open is sent as null, not as an empty string.
        QVERIFY(g["siniflandirma_1"].is_null() && g["siniflandirma_2"].is_null());
        QCOMPARE(g["bankalar"], Json::array());
        QCOMPARE(g["iletisim_kisileri"], Json::array());
        QVERIFY(o.toastlar().contains(QStringLiteral("Cari eklendi|Acme")));
        QCOMPARE(o.postSayisi("/cari/41/sil"), 0); // active, as chosen
    }

    // An edit of the name alone sends those two keys; a clean edit sends nothing.
    void duzenleme() {
        Ortam o;
        QVERIFY(o.kur());
        o.sunucu.zarfYanitla("GET", yol("/cari/7"), 200, true, QString(), detayJson(7, "Acme"));
        o.sunucu.zarfYanitla("POST", yol("/cari/7"), 200, true, QString(), detayJson(7, "Acme Gıda"));
        CariFormEkrani *e = o.ekran(QStringLiteral("/musteriler/duzenle?id=7"), 7);
        CariFormDenetleyici &d = e->denetleyici();
        QVERIFY(!d.kirli());
        // Saving a clean form ends with a notice and stays on the page, without a request.
        d.kaydet();
        QTRY_VERIFY(
            o.toastlar().contains(QStringLiteral("Değişiklik yok|Kaydedilecek bir değişiklik bulunmuyor.")));
        QCOMPARE(o.postSayisi("/cari/7"), 0);
        QCOMPARE(o.rota(), QStringLiteral("/musteriler/duzenle?id=7"));

        yaz(d, "baslik", QStringLiteral("Acme Gıda"));
        d.kaydet();
        QTRY_COMPARE(o.rota(), QStringLiteral("/musteriler/detay?id=7"));
        // The exact text fixes the order as well as the content: the changed short name first,
        // then its copy under "ad".
        QCOMPARE(o.sunucu.istekler("POST", yol("/cari/7")).constFirst().json().dump(),
                 R"({"baslik":"Acme Gıda","ad":"Acme Gıda"})");
        QVERIFY(o.toastlar().contains(QStringLiteral("Değişiklikler kaydedildi|Acme Gıda")));
    }

    // Only the status changed: no save request, the status request alone, then the detail.
    void yalnizDurum() {
        Ortam o;
        QVERIFY(o.kur());
        o.sunucu.zarfYanitla("GET", yol("/cari/7"), 200, true, QString(), detayJson(7, "Acme"));
        o.sunucu.zarfYanitla("POST", yol("/cari/7/sil"), 200, true, QStringLiteral("Cari pasife alındı."));
        CariFormDenetleyici &d = o.ekran(QStringLiteral("/musteriler/duzenle?id=7"), 7)->denetleyici();
        // The status is not part of the ordinary save body. It travels by its own request, so this
        // change alone must leave the save path unused.
        d.aktifAyarla(false);
        QVERIFY(d.kirli());
        d.kaydet();
        QTRY_COMPARE(o.rota(), QStringLiteral("/musteriler/detay?id=7"));
        QCOMPARE(o.postSayisi("/cari/7"), 0);
        QCOMPARE(o.postSayisi("/cari/7/sil"), 1);
        QVERIFY(o.toastlar().contains(QStringLiteral("Değişiklikler kaydedildi|Acme")));
    }

    // A new passive account whose status call fails: the toast, the error dialog, then the detail.
    void yeniPasifDurumHatasi() {
        Ortam o;
        QVERIFY(o.kur());
        o.sunucu.zarfYanitla("POST", yol("/cari"), 200, true, QString(), detayJson(99, "Yeni"));
        // The status request needs the id from the first answer, so it can fail when the account
        // already exists. That is the half-done state this test is about.
        o.sunucu.zarfYanitla("POST", yol("/cari/99/sil"), 500, false, QStringLiteral("Bakımdayız"));
        CariFormDenetleyici &d = o.ekran(QStringLiteral("/musteriler/yeni"), 0)->denetleyici();
        yaz(d, "baslik", QStringLiteral("Yeni"));
        d.aktifAyarla(false);
        d.kaydet();
        QTRY_VERIFY(!o.kutular("dpxHataKutusu").isEmpty() || o.pencere.findChild<DpxDiyalogKatmani *>());
        QVERIFY(o.toastlar().contains(QStringLiteral("Cari eklendi|Yeni")));
        // The form stays on its route until the error has been dismissed, although the account is
        // already stored.
        QCOMPARE(o.rota(), QStringLiteral("/musteriler/yeni"));
        DpxDiyalogKatmani *katman = DpxDiyalogKatmani::enUstteki(&o.pencere);
        QVERIFY(katman);
        bool baslikVar = false;
        for (const QLabel *l : katman->kutu()->findChildren<QLabel *>())
            baslikVar |= l->text() == u"Kayıt kaydedildi, durum değiştirilemedi";
        QVERIFY(baslikVar);
        // Closing the box is what lets the flow go on to the detail page. The single POST counted
        // afterwards shows that the failed status did not create the account twice.
        katman->kapat({});
        QTRY_COMPARE(o.rota(), QStringLiteral("/musteriler/detay?id=99"));
        QCOMPARE(o.postSayisi("/cari"), 1);
    }

    // Invalid values send nothing and show the first tab with an error; typing clears an error.
    void dogrulama() {
        Ortam o;
        QVERIFY(o.kur());
        CariFormDenetleyici &d = o.ekran(QStringLiteral("/musteriler/yeni"), 0)->denetleyici();
        // A term in days must be a whole number, so "1,5" is an error. The short name is still
        // empty and is the second one.
        yaz(d, "vade_gun", QStringLiteral("1,5"));
        // Starts from a tab without either error, so the jump to tab 0 can be seen.
        d.sekmeAyarla(5);
        d.kaydet();
        QCOMPARE(d.hatalar().anahtarlar(), (QStringList{"baslik", "vade_gun"}));
        QCOMPARE(d.sekme(), 0);
        QCOMPARE(d.formMesaji().value_or(QString()),
                 QStringLiteral("Formda düzeltilmesi gereken alanlar var."));
        yaz(d, "baslik", QStringLiteral("A"));
        // The error of the corrected field goes as soon as it is typed into, while the other one
        // stays.
        QCOMPARE(d.hatalar().anahtarlar(), QStringList{"vade_gun"});
        d.kaydet();
        // Tab 0 has no error left, so the next failed save moves to tab 2, where the term is.
        QCOMPARE(d.sekme(), 2);
        // A request sent by mistake would need a moment to arrive; counting at once could miss it.
        QTest::qWait(50);
        QCOMPARE(o.postSayisi("/cari"), 0);
        QVERIFY(!d.kaydediliyor());
    }

    // The server refuses the save: its field errors under their fields and tabs, a 409 without
    // them under the account code; the form stays with its values and dirty, and saving again
    // sends again. An answer lost after sending is the band's uncertain text, and saving again is
    // its resend: the same body under the same request id.
    void kayitHatalari_data() {
        // A durum of 0 stands for a connection dropped without an answer. The column hatalar is
        // the server's error object under the server's own names, and alan is the form field where
        // the text must appear.
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("hatalar");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("alanHatasi");
        QTest::addColumn<int>("sekme");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("409 kod") << 409 << ""
                                 << "cari_kodu"
                                 << "Kod kullanımda." << 0 << "Kod kullanımda.";
        // The server's "kredi_limiti" has to land on the form's "risk_limiti", just as "eposta" in
        // the next row lands on "email".
        QTest::newRow("kredi limiti") << 422 << R"({"kredi_limiti":"Limit çok yüksek."})"
                                      << "risk_limiti"
                                      << "Limit çok yüksek." << 2 << "Geçersiz";
        QTest::newRow("iban satırı") << 422
                                     << R"({"eposta":"Kayıtlı e-posta.","bankalar.0.iban":"IBAN hatalı."})"
                                     << "email"
                                     << "Kayıtlı e-posta." << 1 << "Geçersiz";
        QTest::newRow("belirsiz") << 0 << ""
                                  << ""
                                  << "" << 0 << kBelirsiz;
    }
    void kayitHatalari() {
        QFETCH(int, durum);
        QFETCH(QString, hatalar);
        QFETCH(QString, alan);
        QFETCH(QString, alanHatasi);
        QFETCH(int, sekme);
        QFETCH(QString, mesaj);
        Ortam o;
        QVERIFY(o.kur());
        if (durum == 0) {
            o.sunucu.yanitla("POST", yol("/cari"), Yanit::dusur());
        } else {
            Json govde{{"success", false}, {"message", durum == 409 ? "Kod kullanımda." : "Geçersiz"}};
            if (!hatalar.isEmpty())
                govde["data"] = Json{{"hatalar", Json::parse(hatalar.toStdString())}};
            o.sunucu.yanitla("POST", yol("/cari"), Yanit::json(durum, govde));
        }
        CariFormDenetleyici &d = o.ekran(QStringLiteral("/musteriler/yeni"), 0)->denetleyici();
        yaz(d, "baslik", QStringLiteral("Acme"));
        // Tab 4 is the starting point: a refusal with a field error moves away from it, a lost
        // answer must leave it as it is.
        d.sekmeAyarla(4);
        d.kaydet();
        // Waits for the request and the end of the save together, since the count already rises
        // while the answer is still on its way.
        QTRY_VERIFY(o.postSayisi("/cari") == 1 && !d.kaydediliyor());
        if (durum == 0) {
            QVERIFY(d.belirsiz());
            QCOMPARE(d.bantMetni(), mesaj);
            // The uncertain outcome has its own band text, so the ordinary form message stays
            // empty.
            QVERIFY(!d.formMesaji());
        } else {
            QVERIFY(!d.belirsiz());
            QCOMPARE(d.formMesaji().value_or(QString()), mesaj);
        }
        if (!alan.isEmpty())
            QCOMPARE(cariAlanHatasi(d.hatalar(), alan).value_or(QString()), alanHatasi);
        else
            QVERIFY(d.hatalar().bos());
        QCOMPARE(d.sekme(), alan.isEmpty() ? 4 : sekme);
        // Row indexes from the server start at 0 and the shown numbers at 1, so "bankalar.0.iban"
        // becomes "Banka 1".
        if (hatalar.contains(u"bankalar"))
            QCOMPARE(cariDiziHatalari(d.hatalar(), QStringLiteral("bankalar"), QStringLiteral("Banka")),
                     QStringList{"Banka 1: IBAN hatalı."});
        QVERIFY(d.kirli());
        QCOMPARE(d.degerler().baslik, QStringLiteral("Acme"));
        QCOMPARE(o.rota(), QStringLiteral("/musteriler/yeni"));
        QVERIFY(!o.toastlar().contains(QStringLiteral("Cari eklendi|Acme")));
        // The script answers the second save like the first, so the two requests differ only in
        // what the client decides about them.
        d.kaydet();
        QTRY_COMPARE(o.postSayisi("/cari"), 2);
        QList<QByteArray> kimlikler;
        for (const AlinanIstek &i : o.sunucu.istekler())
            if (i.yontem == "POST" && i.yol == yol("/cari"))
                kimlikler << i.baslik("X-Istek-Kimligi");
        QCOMPARE(kimlikler.size(), 2);
        // Two absent headers would compare as equal, so the id is first checked not to be empty. A
        // refused save gets a new id for its next try, while a resend after a lost answer keeps
        // the old one.
        QVERIFY(!kimlikler[0].isEmpty());
        QCOMPARE(kimlikler[0] == kimlikler[1], durum == 0);
    }

    // Typing into a field takes its error away, the short name also the server's "ad"; other
    // aliases and row errors stay until the next save.
    void yazmaHatayiSiler() {
        Ortam o;
        QVERIFY(o.kur());
        o.sunucu.yanitla("POST", yol("/cari"),
                         Yanit::json(422, Json{{"success", false},
                                               {"message", "Geçersiz"},
                                               {"data",
                                                {{"hatalar",
                                                  {{"ad", "Ad kullanımda."},
                                                   {"eposta", "E-posta kullanımda."},
                                                   {"subeler.0.adres", "Adres eksik."}}}}}}));
        CariFormDenetleyici &d = o.ekran(QStringLiteral("/musteriler/yeni"), 0)->denetleyici();
        yaz(d, "baslik", QStringLiteral("Acme"));
        d.kaydet();
        // The three errors use a server alias of the short name, an alias of the e-mail and a row
        // path, which typing treats differently.
        QTRY_COMPARE(d.hatalar().boyut(), 3);
        QCOMPARE(cariAlanHatasi(d.hatalar(), QStringLiteral("baslik")).value_or(QString()),
                 QStringLiteral("Ad kullanımda."));
        QCOMPARE(d.sekme(), 0);
        // Attached after the failed save, so its own redraws are not counted.
        QSignalSpy ciz(&d, &CariFormDenetleyici::degisti);
        yaz(d, "unvan", QStringLiteral("Acme A.Ş."));
        QCOMPARE(ciz.size(), 0); // a field without an error redraws nothing
        yaz(d, "email", QStringLiteral("a@b.co"));
        yaz(d, "baslik", QStringLiteral("Acme 2"));
        // Typing an e-mail leaves the error under "eposta" in place, and typing the short name
        // removes the one under "ad". Only the latter changed the errors, hence the single redraw
        // below.
        QCOMPARE(d.hatalar().anahtarlar(), (QStringList{"eposta", "subeler.0.adres"}));
        QCOMPARE(ciz.size(), 1);
    }

    // The screen shows the page only with the right its route needs; without it the frame names
    // the missing right, and a failed load shows its text until "Tekrar dene" brings the page.
    void erisimCercevesi_data() {
        QTest::addColumn<QStringList>("izinler");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("metin"); // empty: the page shows
        const QStringList ekle{"customers.view", "customers.create"};
        const QStringList duzenle{"customers.view", "customers.edit"};
        QTest::newRow("ekleyen yeni") << ekle << qint64(0) << "";
        QTest::newRow("ekleyen düzenler") << ekle << qint64(7) << "Cari düzenleme yetkiniz yok.";
        QTest::newRow("düzenleyen yeni") << duzenle << qint64(0) << "Yeni cari ekleme yetkiniz yok.";
        QTest::newRow("düzenleyen düzenler") << duzenle << qint64(7) << "";
    }
    void erisimCercevesi() {
        QFETCH(QStringList, izinler);
        QFETCH(qint64, id);
        QFETCH(QString, metin);
        Ortam o;
        // Assigned before kur(), which builds the rights into the login answer.
        o.izinler = izinler;
        QVERIFY(o.kur());
        o.sunucu.zarfYanitla("GET", yol("/cari/7"), 200, true, QString(), detayJson(7, "Acme"));
        CariFormEkrani *e =
            o.ekran(id ? QStringLiteral("/musteriler/duzenle?id=7") : QStringLiteral("/musteriler/yeni"), id);
        // The page itself must not exist without the right; hiding it behind the message would not
        // be enough.
        QCOMPARE(e->govde() != nullptr, metin.isEmpty());
        if (!metin.isEmpty()) {
            QStringList yazilar;
            for (const QLabel *l : e->findChildren<QLabel *>())
                if (l->isVisibleTo(e))
                    yazilar << l->text();
            QVERIFY2(yazilar.contains(metin), qPrintable(yazilar.join(u'|')));
        }
    }

    void yuklemeHatasiCercevesi() {
        Ortam o;
        QVERIFY(o.kur());
        // The answers are given in turn: the first load gets the 404 and the second the record.
        o.sunucu.yanitla("GET", yol("/cari/7"),
                         QList<Yanit>{Yanit::zarf(404, false, QStringLiteral("Cari bulunamadı.")),
                                      Yanit::zarf(200, true, QString(), detayJson(7, "Acme"))});
        o.oturum->al<SeciliRota>().git(QStringLiteral("/musteriler/duzenle?id=7"));
        // Created here and not through ekran(), which waits for a filled form and would run into
        // its timeout on the failed load.
        auto *e = new CariFormEkrani(*o.oturum, 7, QString(), &o.pencere);
        e->resize(o.pencere.size());
        e->show();
        // Collects the labels anew at each call, because the frame replaces its content between
        // the failed and the successful load.
        const auto yazilar = [e] {
            QStringList l;
            for (const QLabel *y : e->findChildren<QLabel *>())
                if (y->isVisibleTo(e))
                    l << y->text();
            return l;
        };
        QTRY_VERIFY(yazilar().contains(QStringLiteral("Cari bulunamadı.")));
        QVERIFY(yazilar().contains(QStringLiteral("Cari açılamadı")));
        QVERIFY(!e->govde());
        e->denetleyici().yukle();
        QTRY_VERIFY(e->govde());
        QCOMPARE(e->govde()->alan(QStringLiteral("baslik"))->kutu()->metin(), QStringLiteral("Acme"));
    }

    // A failed load shows its text until "Tekrar dene" loads it; the filled form starts with one
    // empty contact and bank row, the stored IBAN grouped, and is clean.
    void yuklemeHatasi() {
        Ortam o;
        QVERIFY(o.kur());
        o.sunucu.yanitla(
            "GET", yol("/cari/7"),
            QList<Yanit>{
                Yanit::zarf(404, false, QStringLiteral("Cari bulunamadı.")),
                Yanit::zarf(200, true, QString(), [] {
                    Json j = detayJson(7, "Acme");
                    // The IBAN is stored without spaces and the form shows it in groups of four:
                    // "TR120006200012" becomes "TR12 0006 2000 12". The regrouping must not count
                    // as a change, so the form is still clean at the end.
                    j["bankalar"] = Json::array({{{"banka_adi", "Ziraat"}, {"iban", "TR120006200012"}}});
                    return j;
                }())});
        o.oturum->al<SeciliRota>().git(QStringLiteral("/musteriler/duzenle?id=7"));
        auto *e = new CariFormEkrani(*o.oturum, 7, QString(), &o.pencere);
        CariFormDenetleyici &d = e->denetleyici();
        QTRY_VERIFY(d.yuklemeHatasi().has_value());
        QCOMPARE(*d.yuklemeHatasi(), QStringLiteral("Cari bulunamadı."));
        QVERIFY(!d.dolduruldu());
        // Must do nothing, because saving now would send values that were never loaded; the zero
        // count at the end covers this call.
        d.kaydet(); // nothing to save before the values are there
        d.yukle();
        QTRY_VERIFY(d.dolduruldu());
        QVERIFY(!d.yuklemeHatasi());
        // The stored bank row is the only one, with no blank row added behind it; the empty
        // contact list gets its one blank row.
        QCOMPARE(d.degerler().bankalar.size(), 1);
        QCOMPARE(d.degerler().bankalar[0].iban, QStringLiteral("TR12 0006 2000 12"));
        QCOMPARE(d.degerler().iletisimKisileri.size(), 1);
        QVERIFY(!d.kirli());
        QCOMPARE(o.postSayisi("/cari/7"), 0);
    }

    // The taxpayer lookup: once per new digits on leaving the field, again by "Sorgula", filling
    // only the empty fields; too few digits with "Sorgula" warn; a refused service switches it off.
    void mukellefSorgusu() {
        Ortam o;
        QVERIFY(o.kur());
        o.sunucu.zarfYanitla("POST", yol("/cari/mukellef-sorgu"), 200, true, QString(),
                             Json{{"baslik", "Ege Ambalaj"},
                                  {"unvan", "Ege Ambalaj A.Ş."},
                                  {"eposta", ""},
                                  {"adres", "İzmir"},
                                  {"vergi_dairesi", "Kordon"}});
        CariFormDenetleyici &d = o.ekran(QStringLiteral("/musteriler/yeni"), 0)->denetleyici();
        // Fills the short name in advance, so the lookup finds it occupied and must leave it
        // alone.
        yaz(d, "baslik", QStringLiteral("Benim adım"));
        yaz(d, "vergi_no", QStringLiteral("45600"));
        // Leaving the field with five digits does nothing by itself. The call with true is the
        // explicit request, and it explains the length rule; the count of one further down shows
        // that neither reached the server.
        d.vergiNoBirakildi();
        d.vknSorgula(true);
        QCOMPARE(d.sorguTonu(), CariFormDenetleyici::kUyari);
        QCOMPARE(d.sorguMetni(), QStringLiteral("VKN/TCKN 10 veya 11 hane olmalıdır."));

        // Spaces are dropped before the length is judged and the number is sent: "456 001 2345"
        // goes out as "4560012345".
        yaz(d, "vergi_no", QStringLiteral("456 001 2345"));
        d.vergiNoBirakildi();
        QVERIFY(d.sorgulaniyor());
        d.vergiNoBirakildi(); // one at a time
        QTRY_VERIFY(!d.sorgulaniyor());
        QCOMPARE(o.postSayisi("/cari/mukellef-sorgu"), 1);
        QCOMPARE(o.sunucu.istekler("POST", yol("/cari/mukellef-sorgu")).constFirst().json().dump(),
                 R"({"vkn":"4560012345"})");
        QCOMPARE(d.sorguTonu(), CariFormDenetleyici::kBasari);
        // Names just the fields that were filled. The short name was occupied and the answer's
        // e-mail is empty, so neither is listed.
        QCOMPARE(d.sorguMetni(),
                 QStringLiteral("Mükellef bulundu. Boş alanlar dolduruldu: ünvan, adres, vergi dairesi."));
        QCOMPARE(d.degerler().baslik, QStringLiteral("Benim adım"));
        QCOMPARE(d.degerler().unvan, QStringLiteral("Ege Ambalaj A.Ş."));
        QCOMPARE(d.degerler().vergiDairesi, QStringLiteral("Kordon"));
        QVERIFY(d.degerler().email.isEmpty());

        // The same digits were already looked up, so leaving the field again sends nothing; an
        // explicit request repeats the lookup.
        d.vergiNoBirakildi();
        QTest::qWait(30);
        QCOMPARE(o.postSayisi("/cari/mukellef-sorgu"), 1);
        d.vknSorgula(true);
        QTRY_VERIFY(!d.sorgulaniyor() && o.postSayisi("/cari/mukellef-sorgu") == 2);
        QCOMPARE(d.sorguMetni(),
                 QStringLiteral("Mükellef bulundu. Alanlar zaten dolu olduğu için değiştirilmedi."));

        // Replaces the earlier answer for this path. A success with an empty object means no
        // record, which is a warning and not an error.
        o.sunucu.zarfYanitla("POST", yol("/cari/mukellef-sorgu"), 200, true,
                             QStringLiteral("Mükellef bulunamadı."), Json::object());
        yaz(d, "vergi_no", QStringLiteral("11111111111"));
        d.vergiNoBirakildi();
        QTRY_VERIFY(!d.sorgulaniyor() && o.postSayisi("/cari/mukellef-sorgu") == 3);
        QCOMPARE(d.sorguTonu(), CariFormDenetleyici::kUyari);
        QCOMPARE(d.sorguMetni(), QStringLiteral("Bu VKN/TCKN için mükellef kaydı bulunamadı."));
    }

    // zorla separates the explicit request from leaving the field: the same 500 is an error in the
    // first case and a muted note in the second. An empty metin means that some text must appear,
    // whatever it says.
    void mukellefHatalari_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<bool>("zorla");
        QTest::addColumn<QString>("ton");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("kapandi");
        // 401, 403 and 424 concern the service and not the number asked for, so they switch the
        // lookup off; after 404 and 500 it can be tried again.
        QTest::newRow("401") << 401 << false << "muted" << kSorguKapali << true;
        QTest::newRow("403") << 403 << true << "muted" << kSorguKapali << true;
        QTest::newRow("424") << 424 << true << "muted" << kSorguKapali << true;
        QTest::newRow("404 mesajlı") << 404 << true << "warning"
                                     << "Kayıt yok." << false;
        QTest::newRow("500 düğmeyle") << 500 << true << "error"
                                      << "" << false;
        QTest::newRow("500 odak") << 500 << false << "muted"
                                  << "" << false;
    }
    void mukellefHatalari() {
        QFETCH(int, durum);
        QFETCH(bool, zorla);
        QFETCH(QString, ton);
        QFETCH(QString, metin);
        QFETCH(bool, kapandi);
        Ortam o;
        QVERIFY(o.kur());
        o.sunucu.zarfYanitla("POST", yol("/cari/mukellef-sorgu"), durum, false,
                             durum == 404 ? QStringLiteral("Kayıt yok.") : QStringLiteral("Hata"));
        CariFormDenetleyici &d = o.ekran(QStringLiteral("/musteriler/yeni"), 0)->denetleyici();
        yaz(d, "vergi_no", QStringLiteral("1234567890"));
        if (zorla)
            d.vknSorgula(true);
        else
            d.vergiNoBirakildi();
        QTRY_VERIFY(!d.sorgulaniyor() && o.postSayisi("/cari/mukellef-sorgu") == 1);
        QCOMPARE(d.sorguTonu(), ton);
        if (!metin.isEmpty())
            QCOMPARE(d.sorguMetni(), metin);
        else
            QVERIFY(!d.sorguMetni().isEmpty());
        QCOMPARE(d.sorguKapali(), kapandi);
        // Even an explicit request must send nothing once the lookup is off, while otherwise it
        // goes out a second time for the same digits.
        d.vknSorgula(true);
        if (kapandi) {
            QTest::qWait(50);
            QCOMPARE(o.postSayisi("/cari/mukellef-sorgu"), 1);
        } else {
            QTRY_COMPARE(o.postSayisi("/cari/mukellef-sorgu"), 2);
        }
    }

    // Options that say e-invoicing is off stop the lookup before any request.
    void efaturaKapali() {
        Ortam o;
        // Only the options say so here; the server has no answer scripted for the lookup and must
        // not be asked.
        o.efatura = false;
        QVERIFY(o.kur());
        CariFormDenetleyici &d = o.ekran(QStringLiteral("/musteriler/yeni"), 0)->denetleyici();
        yaz(d, "vergi_no", QStringLiteral("1234567890"));
        d.vknSorgula(true);
        // The wording differs from kSorguKapali, which is shown after the service itself has
        // refused a request.
        QCOMPARE(d.sorguMetni(),
                 QStringLiteral("E-Fatura entegrasyonu aktif olmadığı için otomatik sorgu yapılamıyor."));
        QTest::qWait(30);
        QCOMPARE(o.postSayisi("/cari/mukellef-sorgu"), 0);
    }

    // Leaving by "Vazgeç": a clean form goes at once, a dirty one asks and stays on "Vazgeç".
    void vazgec() {
        Ortam o;
        QVERIFY(o.kur());
        o.sunucu.zarfYanitla("GET", yol("/cari/7"), 200, true, QString(), detayJson(7, "Acme"));
        CariFormDenetleyici &d = o.ekran(QStringLiteral("/musteriler/duzenle?id=7"), 7)->denetleyici();
        yaz(d, "notlar", QStringLiteral("yeni not"));
        d.vazgec();
        QTRY_COMPARE(o.kutular("dpxOnayKutusu").size(), 1);
        // Closing with false means staying: route and typed note must be as before.
        dpxDiyalogKapat(o.kutular("dpxOnayKutusu").constFirst(), false);
        QTRY_VERIFY(o.kutular("dpxOnayKutusu").isEmpty());
        QCOMPARE(o.rota(), QStringLiteral("/musteriler/duzenle?id=7"));
        QCOMPARE(d.degerler().notlar, QStringLiteral("yeni not"));
        // The stored record has no note, so emptying the field brings back the loaded state. The
        // form turns clean again because the values are compared, not because typing was
        // remembered.
        yaz(d, "notlar", QString());
        QVERIFY(!d.kirli());
        d.vazgec();
        // Checked without a wait: a clean form has to leave within the call itself, with no box in
        // between.
        QCOMPARE(o.rota(), QStringLiteral("/musteriler/detay?id=7"));
        QVERIFY(o.kutular("dpxOnayKutusu").isEmpty());
    }
};

} // namespace tst_cari_form

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_cari_form::TstCariForm)
#include "tst_cari_form.moc"
