// The contract screens on the scripted server: the text functions as one table, the small
// controls, the shared flow (overtaken loads, a failed reload over data, writes and their
// outcomes, a dropped second write, a window closed after a failed save), the clause windows'
// checks and the HTML they send back, the editor's save rules, refill and layout, the clauses
// (labels, arrows, grip drags as mouse moves, lock, library search), the list with its conversion
// card and new-contract window, and the clause library screen.
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/teklif/editor/tkl_zengin_metin.h"
#include "app/ekranlar/teklif/ek/madde_kutuphanesi_ekrani.h"
#include "app/ekranlar/teklif/ek/sozlesme_detay_ekrani.h"
#include "app/ekranlar/teklif/ek/sozlesmeler_ekrani.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/sz_cerceve.h"
#include "app/ekranlar/teklif/ek/sz_girdiler.h"
#include "app/ekranlar/teklif/ek/sz_madde_listesi.h"
#include "app/ekranlar/teklif/ek/sz_metin.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/teklif/ek/sz_pencereler.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_form_cercevesi.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_sozlesme {

namespace {

// The prefix under which the scripted server answers. The client is given the server's url with it
// already on, so requests made through the client are written without it, while everything asked
// of the server by path needs it. Leaving it out of a scripted path means that path never matches.
const QString kApi = QStringLiteral("/api/mobile");
// Builds the full path as the server sees it: "/liste" becomes
// "/api/mobile/teklif-ek/sozlesme/liste". Use it for scripting answers and counting requests. Code
// that goes through the client takes the same path without the prefix, as in
// "/teklif-ek/sozlesme/liste". The suffix is read as Latin-1, so it must stay plain ASCII.
QString yol(const char *y) {
    return kApi + QStringLiteral("/teklif-ek/sozlesme") + QLatin1String(y);
}

// What the screens asked of the user, in order; onay answers with onayCevabi.
struct Kayit {
    // One string for each event, its kind first, then a colon and the fields joined by bars. Many
    // tests compare the whole list, so an extra, missing or reordered event fails them, not just a
    // wrong text.
    QStringList olaylar;
    // Read when a confirmation is asked, because the recording coroutine runs as soon as it is
    // called. A test can therefore flip it between two calls on the same screen to play a refusal
    // and then a consent.
    bool onayCevabi = true;
    // The events whose text starts with the given prefix, in their order. The prefix goes into a
    // regular expression unescaped, so it must not hold characters with a meaning there; "onay:",
    // "hata:" and the like are plain.
    QStringList filtre(const QString &on) const { return olaylar.filter(QRegularExpression(u'^' + on)); }
};

// Takes its strings by value, since a coroutine keeps its parameters in its own frame while a
// reference could outlive its caller. The clause list is joined with semicolons and the danger
// flag is written as 0 or 1, so a dangerous question with neither text nor list reads "onay:Madde
// silinsin mi?|||1".
QCoro::Task<bool> onayKaydi(Kayit *k, QString baslik, QString metin, QStringList maddeler, bool tehlike) {
    k->olaylar << QStringLiteral("onay:%1|%2|%3|%4").arg(baslik, metin, maddeler.join(u';')).arg(tehlike);
    co_return k->onayCevabi;
}

// Finishes at once, as if the user had closed the dialog, so the flow that awaits it goes on
// without a click. An empty detail still leaves its bar, which is why expected strings such as
// "hata:Madde metni boş olamaz|" end in one.
QCoro::Task<> hataKaydi(Kayit *k, QString baslik, QString detay) {
    k->olaylar << QStringLiteral("hata:%1|%2").arg(baslik, detay);
    co_return;
}

// The surroundings of a screen under test: the server, a client session pointed at it, the
// container the screens take their services from, and the record of what they asked. The order of
// the members matters, since auth is initialised with the address of sunucu. Tests declare it
// before the screen, so the screen is destroyed first and does not outlive its services.
struct Ortam {
    // Declared first, so it exists before the server and the session are made and is destroyed
    // after them.
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    // The container owns the object; this is a reference into it and is valid for as long as the
    // container keeps it.
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    Kayit kayit;

    // Puts recording functions where the screens would open dialogs, show messages or leave for
    // another page. No modal window opens, so a test can await a whole flow. The functions hold
    // the address of the kayit member, so an Ortam must stay where it was built and must not be
    // copied or moved.
    Ortam() {
        SzSorular &s = auth.kapsayici.koy(std::make_unique<SzSorular>());
        Kayit *k = &kayit;
        // The third string is left unnamed and is not recorded, so no expectation can see it. What
        // gets compared is the title, the text, the list and the danger flag.
        s.onay = [k](QWidget *, QString baslik, QString, QString metin, QStringList maddeler, bool tehlike) {
            return onayKaydi(k, std::move(baslik), std::move(metin), std::move(maddeler), tehlike);
        };
        s.hata = [k](QWidget *, QString baslik, QString detay) {
            return hataKaydi(k, std::move(baslik), std::move(detay));
        };
        s.bildirim = [k](QWidget *, QString m) {
            k->olaylar << QStringLiteral("bildirim:") + m;
        };
        // Routes inside the application and pages of the site are recorded under different
        // prefixes, "git:" and "site:". That way a row action that opens the wrong one of the two
        // fails even if its path is right.
        s.git = [k](QString r) {
            k->olaylar << QStringLiteral("git:") + r;
        };
        s.siteyiAc = [k](QString y) {
            k->olaylar << QStringLiteral("site:") + y;
        };
        // The order of the fields is file name, title, id, for example
        // "pdf:SZL-2026-5-R2.pdf|SZL-2026-5 — PDF|5".
        s.pdf = [k](QWidget *, QString ad, QString baslik, qint64 id) {
            k->olaylar << QStringLiteral("pdf:%1|%2|%3").arg(ad, baslik).arg(id);
        };
    }
    Kapsayici &k() { return auth.kapsayici; }
    // The bodies of the POST requests to one path, parsed, in the order the server lists them. The
    // list is a fresh copy, so keep it in a variable before holding a reference to an element.
    // Check the count or wait for the request first, since constFirst() needs a list that is not
    // empty.
    QList<Json> yazilanlar(const char *y) const {
        QList<Json> l;
        for (const AlinanIstek &i : sunucu.istekler("POST", yol(y)))
            l << i.json();
        return l;
    }
};

// Wraps data in the success envelope. The flag is fixed to true, so refusals are scripted with
// Yanit::zarf or zarfYanitla, which take it as an argument. Called with a braced list such as
// {{"belge_id", 77}}, the data becomes an object, because each inner pair starts with a string.
Json zarf(Json veri, const char *mesaj = "") {
    return Json{{"success", true}, {"message", mesaj}, {"data", std::move(veri)}};
}

// The contract most editor tests load. Its details are leaned on all over: clause 12 is a
// sub-clause, clause 13 lacks its approval and so keeps the PDF gate closed, the months are a
// string, one total is a number and the other a string, and library record 503 has no summary.
// Changing a value here changes the expectations of several tests.
Json detayVerisi(bool kilit = false, bool duzenle = true) {
    Json v = Json::parse(R"({
      "izinler": {"edit": true, "send": true},
      "belge": {"baslik": "Bakım Sözleşmesi", "no": "SZL-2026-5", "durum": "Hazırlık", "durum_renk": "#64748B",
                "kilit": false, "revizyon": 2},
      "detay": {"konu": "Bakım", "taraf_a_unvan": "Tarvix", "sure_ay": "12", "baslangic_tarih": "2026-01-05",
                "otomatik_yenileme": true, "imza_durumu": "beklemede"},
      "hazir": {"ok": false, "mesaj": "1 madde hukuki onay bekliyor."},
      "maddeler": [
        {"id": 11, "alt": false, "baslik": "Taraflar", "icerik": "<p><strong>Taraflar</strong> anlaşır.</p>", "hukuki_onay": true},
        {"id": 12, "alt": true, "baslik": "", "icerik": "<p>Alt madde</p>", "hukuki_onay": true},
        {"id": 13, "alt": false, "baslik": "Gizlilik", "icerik": "<p>Gizli</p>", "hukuki_onay": false}],
      "kutuphane": [
        {"id": 501, "baslik": "İş Güvenliği", "kategori": "İSG", "ozet": "Yüklenici uyar"},
        {"id": 502, "baslik": "Gizlilik", "kategori": "Genel", "ozet": "Sırlar"},
        {"id": 503, "baslik": "Ödeme", "kategori": "Ödeme"}],
      "bedel": [{"para": "TRY", "toplam": 1234.5}, {"para": "USD", "toplam": "-5"}],
      "kalem_sayisi": 7})");
    // The lock and the edit right sit in different objects and are separate cases: a locked
    // contract answers a click on the library with a message, a missing right answers with
    // nothing. kutuphaneKilidi checks both.
    v["belge"]["kilit"] = kilit;
    v["izinler"]["edit"] = duzenle;
    return v;
}

// Finds a descendant by object name, or gives null when there is none. Tests use the null to tell
// a control that was not made from one that is merely hidden. A widget waiting for deferred
// deletion is still found until the event loop runs, so a disappearance is awaited with kosulBekle
// rather than checked at once.
template <class T = QWidget> T *bul(QWidget *w, const QString &ad) {
    return w->findChild<T *>(ad);
}

// Waits up to five seconds until data is there and neither a load nor a write is running, and
// gives false on a timeout. Data from an earlier load satisfies it too, so after a write the task
// itself has to be awaited first, or the call can return before the reload has begun.
bool yuklendi(SzAkis *a) {
    return kosulBekle([a] { return a->veri().has_value() && !a->yukleniyor() && !a->mesgul(); }, 5000);
}

// Not a coroutine itself: it hands back the task of postMesaji. The path goes through the client,
// so it comes without the kApi prefix. The body is a placeholder, as the tests look at the outcome
// and the request count.
QCoro::Task<QString> mesajYaz(TeklifIstemci *c, QString yol) {
    return SzAkis::postMesaji(c, std::move(yol), Json{{"a", 1}});
}

// A window that saves once (tur 1 and 2) or closes untried (0); a failed save leaves it closed
// without a message.
QCoro::Task<std::optional<QString>> pencereGorevi(int tur, SzAkis::Kayit kaydet) {
    // Returns without touching kaydet. For the caller the result equals that of a failed save, so
    // whether the screen reloads can depend solely on the save function having been called.
    if (tur == 0)
        co_return std::nullopt;
    const Json govde{{"x", 1}};
    // The refusal is swallowed here, in the window, and the window then closes with an empty
    // result. The flow outside sees no exception, which is what lets the test prove that it
    // noticed the failed attempt by itself.
    try {
        const QString m = co_await kaydet(QStringLiteral("/teklif-ek/sozlesme/madde/guncelle"), govde);
        co_return m;
    } catch (...) {
    }
    co_return std::nullopt;
}

// Stands for a user picking 9 March 2025. It is a named function so that the picker lambda can
// return its task without being a coroutine that reads its own captures.
QCoro::Task<std::optional<QDate>> secilenGun() {
    co_return QDate(2025, 3, 9);
}

// The co_return after the throw is never reached, but it makes the function a coroutine. Without
// it the exception would leave at the call itself; with it the exception is kept in the task and
// comes out where the window awaits the save, as a refused request would.
QCoro::Task<QString> hataFirlat() {
    throw TeklifHata(QStringLiteral("Madde kilitli."), 409, ApiErrorKind::conflict);
    co_return QString();
}

// A library record with two traps for a save without changes: the id is the string "7" and must go
// back as the number 7, and the HTML has two spaces after </em> that must both survive. The
// mandatory mark is left out, since the test sets it in several types.
Json fixture0() {
    return Json::parse(R"({"id": "7", "baslik": "Fesih", "kategori": "Fesih", "risk_notu": "Avukat",
                                     "icerik": "<p><em>Fesih</em>  bildirimi</p>"})");
}

// Two contracts for the list. The first is locked, has a time in its date and a usable colour; the
// second is open, has a date alone and the colour "bozuk", which is no colour. The create right is
// absent and the candidates are empty, so listeKarti sets what each row needs.
Json fixture1() {
    return Json::parse(R"({"izinler": {"send": true}, "adaylar": [], "cariler": [], "bugun": "2026-03-01",
            "sozlesmeler": [{"id": 41, "no": "SZL-41", "taraf": "ACME", "durum": "Gönderildi", "durum_renk": "#2563EB",
                             "kilit": true, "tarih": "2026-02-03 10:00:00", "revizyon": 1},
                            {"id": 42, "no": "SZL-42", "taraf": "Beta", "durum": "Hazırlık", "durum_renk": "bozuk",
                             "kilit": false, "tarih": "2026-02-04", "revizyon": 0}]})");
}

// The second candidate has no number and no company name, so its label is built from two empty
// strings, and it is not accepted, so it carries no suffix.
Json fixture2() {
    return Json::parse(R"([{"id": 7, "no": "TKL-7", "unvan": "ACME", "kabul": true},
                                           {"id": 8, "kabul": false}])");
}

Json fixture3() {
    return Json::parse(R"({"izinler": {"create": true}, "sozlesmeler": [],
                                  "adaylar": [{"id": 7, "no": "TKL-7", "unvan": "ACME", "kabul": true}]})");
}

// The edit right is the string "true", not the boolean, and the categories hold a null.
// kutuphaneEkrani expects no button for a new clause from the first, and still three entries in
// the category picker.
Json fixture4() {
    return Json::parse(R"({"izinler": {"edit": "true"},
            "kategoriler": ["Fesih", null], "maddeler": []})");
}

} // namespace

// Qt Test runs the private slots as tests and feeds each from the slot of the same name ending in
// _data, one run for each row. The tests that need a server build their own Ortam, so requests and
// events are counted from zero in every row. The date picker replaced in kontroller is shared by
// the class, and that test puts it back.
class TstTeklifSozlesme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---- text functions

    void metinIslevleri_data() {
        // One table for seven functions: islev picks the function and every result is turned into
        // a string. Truth values become "true" and "false" and a refused date becomes
        // "<geçersiz>", which sets it apart from the empty string of a blank input. The limit is
        // read for "sayi" and "uzun"; the other rows carry 0.
        QTest::addColumn<QString>("islev");
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<int>("sinir");
        QTest::addColumn<QString>("beklenen");
        const auto satir = [](const char *ad, const char *islev, const QString &girdi, int sinir,
                              const QString &b) {
            QTest::newRow(ad) << QString::fromUtf8(islev) << girdi << sinir << b;
        };
        // Display dates are made from ISO text, with a time after the T dropped. Text already in
        // display form is not passed through: "07.03.2025" gives an empty string, so the function
        // must not be applied twice.
        satir("ekran saatli", "ekran", "2025-03-07T10:00", 0, "07.03.2025");
        satir("ekran gün", "ekran", "2025-03-07", 0, "07.03.2025");
        satir("ekran zaten ekranda", "ekran", "07.03.2025", 0, "");
        satir("ekran boş", "ekran", "", 0, "");
        // The way back is lenient about single digits and outer spaces but strict about the rest:
        // the year needs four digits and ISO text is refused. A blank input is a valid empty date,
        // not an error, and the editor relies on that to clear an end date.
        satir("iso tek haneli", "iso", "7.3.2025", 0, "2025-03-07");
        satir("iso boşluklu", "iso", "  01.12.2024 ", 0, "2024-12-01");
        satir("iso kısa yıl", "iso", "07.03.25", 0, "<geçersiz>");
        satir("iso iso biçim", "iso", "2025-03-07", 0, "<geçersiz>");
        satir("iso boş", "iso", "   ", 0, "");
        // The day is checked against the calendar, not just against 31: 2024 is a leap year and
        // has a 29 February, 2023 is not, April ends at 30, and month 13 and day 0 do not exist.
        satir("iso 29 şubat artık", "iso", "29.02.2024", 0, "2024-02-29");
        satir("iso 29 şubat", "iso", "29.02.2023", 0, "<geçersiz>");
        satir("iso 31 nisan", "iso", "31.04.2025", 0, "<geçersiz>");
        satir("iso ay 13", "iso", "01.13.2025", 0, "<geçersiz>");
        satir("iso gün 0", "iso", "0.1.2025", 0, "<geçersiz>");
        // The limit itself is allowed: with 600, "600" passes and "601" does not. Only whole
        // numbers count, so a comma, a point or a minus sign is refused, while a blank field
        // passes because these numbers are optional.
        satir("sayı sınırda", "sayi", "600", 600, "true");
        satir("sayı sınır üstü", "sayi", "601", 600, "false");
        satir("sayı virgüllü", "sayi", "12,5", 600, "false");
        satir("sayı noktalı", "sayi", "1.5", 600, "false");
        satir("sayı eksi", "sayi", "-1", 600, "false");
        satir("sayı boş", "sayi", " ", 600, "true");
        satir("sayı sıfır", "sayi", "0", 365, "true");
        satir("düz kalın italik", "duz", "<p><strong>Taraflar</strong> <em>birlikte</em> karar verir</p>", 0,
              "Taraflar birlikte karar verir");
        // An underscore inside a word is a plain character, one on each side of a word is
        // emphasis: "dosya_adi ve _x_" keeps the first and loses the other two.
        satir("düz kelime içi alt çizgi", "duz", "dosya_adi ve _x_", 0, "dosya_adi ve x");
        satir("düz html olmayan", "duz", "a &amp; b", 0, "a & b");
        // Turkish has two letters i. "IŞIK" must become "ışık" with a dotless ı, where the
        // ordinary mapping gives a dotted one, and İ must become a plain i. The library search
        // compares text folded this way.
        satir("küçült ışık", "kucult", "IŞIK", 0, "ışık");
        satir("küçült izmir", "kucult", "İZMİR", 0, "izmir");
        satir("uzun 255", "uzun", QString(255, u'a'), 255, "false");
        satir("uzun 256", "uzun", QString(256, u'a'), 255, "true");
        // Length is counted in characters as a reader sees them here, not in QString units. The
        // emoji takes two UTF-16 units, so size() is 256 for this text, yet it is 255 characters
        // and passes a limit of 255.
        satir("uzun emoji tek", "uzun", QString(254, u'a') + QStringLiteral("😀"), 255, "false");
        // Six hexadecimal digits are needed, with or without the hash sign. QColor by itself would
        // also take "#FFF" and "red", so these rows hold the function to its own narrower rule;
        // what it refuses becomes the grey #6b7280.
        satir("renk diyezli", "renk", "#1D4ED8", 0, "#1d4ed8");
        satir("renk diyezsiz", "renk", "1D4ED8", 0, "#1d4ed8");
        satir("renk kısa", "renk", "#FFF", 0, "#6b7280");
        satir("renk ad", "renk", "red", 0, "#6b7280");
        satir("renk bozuk", "renk", "#12345G", 0, "#6b7280");
    }
    void metinIslevleri() {
        QFETCH(QString, islev);
        QFETCH(QString, girdi);
        QFETCH(int, sinir);
        QString sonuc;
        if (islev == u"ekran")
            sonuc = sz::ekranTarihi(girdi);
        else if (islev == u"iso")
            sonuc = sz::isoTarih(girdi).value_or(QStringLiteral("<geçersiz>"));
        else if (islev == u"sayi")
            sonuc = sz::sayiGecerli(girdi, sinir) ? QStringLiteral("true") : QStringLiteral("false");
        else if (islev == u"duz")
            sonuc = sz::duzMetin(girdi);
        else if (islev == u"kucult")
            sonuc = sz::kucult(girdi);
        else if (islev == u"uzun")
            sonuc = sz::uzun(girdi, sinir) ? QStringLiteral("true") : QStringLiteral("false");
        else if (islev == u"renk")
            sonuc = sz::renk(girdi).name();
        QTEST(sonuc, "beklenen");
        // name() gives just red, green and blue, so a half-transparent colour would pass the
        // comparison above. The alpha is therefore checked apart.
        if (islev == u"renk")
            QCOMPARE(sz::renk(girdi).alpha(), 255);
    }

    // An untouched clause keeps its stored HTML byte for byte; any change, or no stored HTML,
    // builds it anew.
    void htmlSonucu() {
        // The class attribute and the doubled space are details that a text rebuilt from markup
        // could lose. Getting them back unchanged shows that the stored string itself was
        // returned.
        const QString html = QStringLiteral("<p class=\"x\"><strong>Ödeme</strong>  30 gün</p>");
        const QString isaret = tklHtmldenIsaretleme(html);
        // Spaces and line breaks added at the end do not count as a change, so a stray Enter in
        // the editor does not rewrite the stored clause.
        QCOMPARE(sz::htmlSonucu(isaret + QStringLiteral("  \n"), isaret, html), html);
        QCOMPARE(sz::htmlSonucu(isaret + QStringLiteral(" ek"), isaret, html),
                 tklIsaretlemedenHtml(isaret + QStringLiteral(" ek")));
        // The text equals what the window opened with, but there is no stored HTML to fall back
        // on, so the clause is built from the markup. A new clause takes this path.
        QCOMPARE(sz::htmlSonucu(QStringLiteral("düz"), QStringLiteral("düz"), QString()),
                 tklIsaretlemedenHtml(QStringLiteral("düz")));
    }

    // ---- small controls

    void kontroller() {
        TklYenilemeHatasi h(QStringLiteral("Sunucu yok"), [] {});
        QCOMPARE(h.objectName(), QStringLiteral("tk-yenileme-hatasi"));
        QCOMPARE(TklYenilemeHatasi::metin(QStringLiteral("Sunucu yok")),
                 QStringLiteral("Liste yenilenemedi, eski veri gösteriliyor: Sunucu yok"));

        const QDate bugun(2031, 6, 15);
        // The range runs from 1 January fifty years back to 31 December fifty years ahead,
        // whatever the day: 2031 − 50 = 1981 and 2031 + 50 = 2081.
        QCOMPARE(sz::tarihAraligi(bugun), (std::pair{QDate(1981, 1, 1), QDate(2081, 12, 31)}));
        // The calendar opens on the date in the field, here 3 April 2020 and not 4 March. Text
        // that is no date opens it on the given today instead of failing.
        QCOMPARE(sz::tarihBaslangici(QStringLiteral("3.4.2020"), bugun), QDate(2020, 4, 3));
        QCOMPARE(sz::tarihBaslangici(QStringLiteral("bozuk"), bugun), bugun);

        // The common parent owns both inputs. It has to be shown before the checks, because
        // isVisible() is false for any child of a hidden window and the check on the locked input
        // would then pass for the wrong reason.
        QWidget kap;
        auto *kilitli = new sz::TarihGirdi(QStringLiteral("01.02.2025"), true, QStringLiteral("t1"), &kap);
        auto *acik = new sz::TarihGirdi(QStringLiteral("01.02.2025"), false, QStringLiteral("t2"), &kap);
        kap.show();
        QVERIFY(!kilitli->takvimDugmesi()->isVisible());
        QVERIFY(kilitli->girdi()->alan()->isReadOnly());
        QVERIFY(acik->takvimDugmesi()->isVisible());
        QDate istenen;
        sz::TarihGirdi::seciciAyarla(
            [&istenen](QWidget *, QDate ilk, QDate, QDate) -> QCoro::Task<std::optional<QDate>> {
                istenen = ilk;
                return secilenGun();
            });
        QStringList bildirilen;
        connect(acik, &sz::TarihGirdi::degisti, this, [&](const QString &t) { bildirilen << t; });
        acik->takvimiAc();
        QVERIFY(kosulBekle([&] { return !bildirilen.isEmpty(); }, 2000));
        // The picker lives on in the class and refers to the local variable istenen, so it is
        // taken out before the test ends; later tests would otherwise call into a variable that is
        // gone.
        sz::TarihGirdi::seciciAyarla({});
        // Three things from one pick: the calendar was opened on the date already in the field,
        // the chosen date is written in display form, and the change signal came exactly once.
        QCOMPARE(istenen, QDate(2025, 2, 1));
        QCOMPARE(acik->metin(), QStringLiteral("09.03.2025"));
        QCOMPARE(bildirilen, QStringList{QStringLiteral("09.03.2025")});
    }

    // ---- the shared flow

    // A load overtaken by a newer one changes nothing; a failed reload keeps the data and shows
    // the strip, without the progress bar.
    void akisYukleme() {
        Ortam o;
        int n = 0;
        // The first answer is held back for 400 ms, the second comes at once and the third is an
        // error. The first load therefore ends after the second, although it began before it.
        o.sunucu.isle("GET", yol("/liste"), [&n](const AlinanIstek &) {
            ++n;
            if (n == 1)
                return Yanit::json(200, zarf({{"sira", 1}})).gecikmeli(400);
            if (n == 2)
                return Yanit::json(200, zarf({{"sira", 2}}));
            return Yanit::zarf(500, false, QStringLiteral("Sunucu hatası"));
        });
        QWidget ekran;
        // The loader refers to the object being built, which works because it is not called until
        // a load is asked for. The prefix is cut off since the client's address already has it.
        SzAkis a(&ekran, o.k(), [&a] { return a.veriGetir(yol("/liste").mid(kApi.size())); });
        SzCerceve c(
            &a, [] { return new QLabel(QStringLiteral("içerik")); }, &ekran);
        QObject::connect(&a, &SzAkis::degisti, &c, [&c] { c.guncelle(); });
        a.yenile();
        // The second load must not start before the first has reached the server. Otherwise the
        // two could arrive in the other order and the delayed answer would go to the wrong one.
        QVERIFY(kosulBekle([&] { return n == 1; }, 2000));
        a.yenile();
        QVERIFY(kosulBekle([&] { return a.veri().has_value(); }, 2000));
        QCOMPARE(azI(azAlan(*a.veri(), "sira")), 2);
        QVERIFY(!a.yukleniyor());
        // Longer than the 400 ms delay, so the old answer has had time to come in before the value
        // is checked again. It must not touch the loading state either.
        QTest::qWait(500); // the first answer arrives now and is dropped
        QCOMPARE(azI(azAlan(*a.veri(), "sira")), 2);
        QVERIFY(!a.yukleniyor());

        // This load gets the error. The flow keeps sira 2 and sets the error text beside it; the
        // frame then shows the strip over the old content rather than an error page in its place.
        bekle(a.tazeOku());
        QVERIFY(a.veri());
        QCOMPARE(azI(azAlan(*a.veri(), "sira")), 2);
        QVERIFY(a.hataMetni());
        c.guncelle();
        QVERIFY(c.serit());
        QVERIFY(c.cubuk()->isHidden());
    }

    // A write's outcome: the toast only for a message, the refusal's or the open outcome's
    // dialog, and a reload every time.
    void akisYazma_data() {
        // A status of −1 is no HTTP status: it tells the test to script a dropped connection.
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QStringList>("olaylar");
        QTest::newRow("mesajlı") << 200 << "Kaydedildi."
                                 << QStringList{QStringLiteral("bildirim:Kaydedildi.")};
        QTest::newRow("mesajsız") << 200 << "" << QStringList{};
        // A database error text in a successful answer is held back: the write counts as done and
        // the screen reloads, but the user gets no toast with it.
        QTest::newRow("veritabanı metni") << 200 << "SQLSTATE[42S22]: Column not found" << QStringList{};
        QTest::newRow("ret") << 422 << "Alan hatalı."
                             << QStringList{QStringLiteral("hata:İşlem yapılamadı|Alan hatalı.")};
        // A 502 is treated like a dropped connection, not like a refusal. The request may have
        // been carried out behind the failing answer, so the dialog says that the outcome is
        // unknown. A 422 is a definite no and shows the server's reason.
        QTest::newRow("belirsiz 502")
            << 502 << ""
            << QStringList{QStringLiteral("hata:İşlemin sonucu bilinmiyor|") + TeklifHata::kBelirsiz};
        QTest::newRow("düşen") << -1 << ""
                               << QStringList{QStringLiteral("hata:İşlemin sonucu bilinmiyor|") +
                                              TeklifHata::kBelirsiz};
    }
    void akisYazma() {
        QFETCH(int, durum);
        QFETCH(QString, mesaj);
        Ortam o;
        o.sunucu.jsonYanitla("GET", yol("/liste"), 200, zarf(Json::object()));
        if (durum < 0)
            o.sunucu.yanitla("POST", yol("/kaydet"), Yanit::dusur());
        else
            o.sunucu.zarfYanitla("POST", yol("/kaydet"), durum, durum < 400, mesaj);
        QWidget ekran;
        SzAkis a(&ekran, o.k(), [&a] { return a.veriGetir(QStringLiteral("/teklif-ek/sozlesme/liste")); });
        bekle(a.tazeOku());
        TeklifIstemci *c = &a.istemci();
        const QString y = QStringLiteral("/teklif-ek/sozlesme/kaydet");
        // The task begins to run when it is called and goes on until its first wait, so the flow
        // is already busy when the second one is tried. It is kept in a variable rather than
        // awaited, as awaiting it here would end the overlap the test needs.
        QCoro::Task<> is = a.calistir([c, y]() { return mesajYaz(c, y); });
        // A second write while the first runs sends nothing.
        bekle(a.calistir([c, y]() { return mesajYaz(c, y); }));
        QVERIFY(kosulBekle([&] { return !a.mesgul(); }, 5000));
        QTEST(o.kayit.olaylar, "olaylar");
        QCOMPARE(o.sunucu.istekSayisi("POST", yol("/kaydet")), 1);
        // One load before the write and one after it. The reload is expected in every row, also
        // after a refusal and after a lost answer, since what the screen shows may no longer match
        // the server.
        QCOMPARE(o.sunucu.istekSayisi("GET", yol("/liste")), 2);
        // Every write carries a request id, which lets a later resend be recognised as the same
        // request.
        QVERIFY(!o.sunucu.istekler("POST", yol("/kaydet")).constFirst().baslik("X-Istek-Kimligi").isEmpty());
    }

    // A window closed after a failed save reloads the screen; closed untried, it does not; one
    // that saved shows its message and reloads.
    void pencereAkisi_data() {
        QTest::addColumn<int>("tur"); // 0 untried, 1 failed then closed, 2 saved
        QTest::addColumn<int>("yuklemeler");
        QTest::addColumn<QStringList>("olaylar");
        // The number of loads includes the first one made by the test. So 1 means that closing the
        // window caused no reload and 2 that it did.
        QTest::newRow("denemeden") << 0 << 1 << QStringList{};
        QTest::newRow("başarısız") << 1 << 2 << QStringList{};
        QTest::newRow("kaydetti") << 2 << 2 << QStringList{QStringLiteral("bildirim:Madde güncellendi.")};
    }
    void pencereAkisi() {
        QFETCH(int, tur);
        Ortam o;
        o.sunucu.jsonYanitla("GET", yol("/liste"), 200, zarf(Json::object()));
        // The refused case carries the same text as the successful one. Since its row expects no
        // event at all, the test also proves that the message of a failed save is not shown as a
        // toast.
        o.sunucu.zarfYanitla("POST", yol("/madde/guncelle"), tur == 1 ? 422 : 200, tur != 1,
                             QStringLiteral("Madde güncellendi."));
        QWidget ekran;
        SzAkis a(&ekran, o.k(), [&a] { return a.veriGetir(QStringLiteral("/teklif-ek/sozlesme/liste")); });
        bekle(a.tazeOku());
        // An ordinary lambda that passes its values on to a named coroutine. If the lambda were a
        // coroutine itself it would read tur from its closure after a wait, when the closure may
        // be gone.
        SzAkis::Pencere p = [tur](SzAkis::Kayit kaydet) {
            return pencereGorevi(tur, std::move(kaydet));
        };
        bekle(a.pencereAc(std::move(p)));
        QTEST(o.sunucu.istekSayisi("GET", yol("/liste")), "yuklemeler");
        QTEST(o.kayit.olaylar, "olaylar");
    }

    // ---- clause windows

    void maddePenceresi_data() {
        // The warning column holds the dialog's title and detail joined by a bar, the form the
        // record uses. The title of a clause may be left empty, its text may not, and text made of
        // spaces and line breaks counts as empty.
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("uyari"); // empty: saved
        QTest::newRow("boş metin") << "Başlık"
                                   << "   \n "
                                   << "Madde metni boş olamaz|";
        QTest::newRow("256 başlık") << QString(256, u'ş') << "x"
                                    << "Madde başlığı çok uzun|En çok 255 karakter olabilir.";
        QTest::newRow("255 başlık") << QString(255, u'ş') << "x"
                                    << "";
        // 254 letters and one emoji are 255 characters, though 256 in QString units, so the save
        // goes through.
        QTest::newRow("emoji tek sayılır") << QString(254, u'a') + QStringLiteral("😀") << "x"
                                           << "";
        QTest::newRow("başlıksız") << ""
                                   << "metin"
                                   << "";
    }
    void maddePenceresi() {
        QFETCH(QString, baslik);
        QFETCH(QString, metin);
        QFETCH(QString, uyari);
        Ortam o;
        QStringList gonderilen;
        // The window does not send anything itself: it checks its input and calls the function it
        // was given. The two values land in one list, the title at index 0 and the HTML at index
        // 1, and an empty list shows that the check stopped the save.
        MaddePenceresi p(szSorular(o.k()), QString(), QString(), [&gonderilen](QString b, QString i) {
            gonderilen << b << i;
            return SzAkis::hazirMesaj(QStringLiteral("Madde eklendi."));
        });
        p.baslikGirdisi()->setMetin(baslik);
        p.icerikGirdisi()->girdi()->setPlainText(metin);
        bekle(p.kaydet());
        if (uyari.isEmpty()) {
            // The title goes out trimmed and the text as HTML built from the markup. The window's
            // result is the message the save returned, which the opener can show as a toast.
            QCOMPARE(gonderilen.value(0), baslik.trimmed());
            QCOMPARE(gonderilen.value(1), tklIsaretlemedenHtml(metin));
            QCOMPARE(p.sonuc().value_or(QVariant()).toString(), QStringLiteral("Madde eklendi."));
            QVERIFY(o.kayit.olaylar.isEmpty());
        } else {
            QVERIFY(gonderilen.isEmpty());
            QCOMPARE(o.kayit.olaylar, QStringList{QStringLiteral("hata:") + uyari});
            QVERIFY(!p.sonuc());
        }
    }

    // An opened clause saved untouched sends its stored HTML byte for byte; a failed save keeps
    // the window open with its input and shows "Kaydedilemedi"; while a save runs a second press
    // sends nothing.
    void maddePenceresiKaydi() {
        Ortam o;
        const QString html = QStringLiteral("<p style=\"x\"><strong>Gizlilik</strong> esastır.</p>");
        QStringList gonderilen;
        // Counts the saves: the first is answered with the refusal, later ones succeed.
        int tur = 0;
        MaddePenceresi p(szSorular(o.k()), QStringLiteral("Gizlilik"), html,
                         [&](QString, QString i) -> QCoro::Task<QString> {
                             gonderilen << i;
                             if (tur++ == 0)
                                 return hataFirlat();
                             return SzAkis::hazirMesaj(QStringLiteral("Tamam"));
                         });
        // Opening turns the stored HTML into markup for the text box. That conversion must not
        // count as a change by the user.
        QVERIFY(!p.kirli());
        bekle(p.kaydet());
        // The failed save had already sent the stored HTML as it was. After the failure there is
        // no result, so the window stays, and it is no longer busy, so the save can be tried
        // again.
        QCOMPARE(gonderilen, QStringList{html});
        QCOMPARE(o.kayit.olaylar, QStringList{QStringLiteral("hata:Kaydedilemedi|Madde kilitli.")});
        QVERIFY(!p.sonuc());
        QVERIFY(!p.mesgul());
        // Now the text differs from the one the window opened with, so the HTML is built anew and
        // the stored string must not be sent any more.
        p.icerikGirdisi()->girdi()->appendPlainText(QStringLiteral("Ek cümle."));
        QVERIFY(p.kirli());
        bekle(p.kaydet());
        QCOMPARE(gonderilen.size(), 2);
        QVERIFY(gonderilen.at(1) != html);
        QVERIFY(gonderilen.at(1).contains(QStringLiteral("Ek cümle.")));
        QCOMPARE(p.sonuc().value_or(QVariant()).toString(), QStringLiteral("Tamam"));
    }

    void kutuphanePenceresi_data() {
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("kategori");
        QTest::addColumn<QString>("risk");
        QTest::addColumn<QString>("uyari");
        // The three limits share one dialog that names them all, so the rows for a long title,
        // category and note expect the same text. The last row stands exactly on 255, 80 and 300
        // and must pass.
        const QString uzun =
            QStringLiteral("Alan çok uzun|Başlık 255, kategori 80, uyarı notu 300 karakteri geçemez.");
        QTest::newRow("başlıksız") << " "
                                   << "genel"
                                   << ""
                                   << "Başlık ve metin zorunludur|";
        QTest::newRow("kategori 81") << "Kısa" << QString(81, u'k') << "" << uzun;
        QTest::newRow("not 301") << "Kısa"
                                 << "genel" << QString(301, u'n') << uzun;
        QTest::newRow("başlık 256") << QString(256, u'b') << "genel"
                                    << "" << uzun;
        QTest::newRow("sınırlarda") << QString(255, u'b') << QString(80, u'k') << QString(300, u'n') << "";
    }
    void kutuphanePenceresi() {
        QFETCH(QString, baslik);
        QFETCH(QString, kategori);
        QFETCH(QString, risk);
        QFETCH(QString, uyari);
        Ortam o;
        QList<Json> gonderilen;
        // No record means a new clause. The category starts as "genel", while the known categories
        // are offered as buttons named after their own spelling, here "mk-kat-Genel".
        KutuphanePenceresi p(szSorular(o.k()), std::nullopt, {QStringLiteral("Genel")},
                             [&gonderilen](Json g) {
                                 gonderilen << g;
                                 return SzAkis::hazirMesaj(QStringLiteral("Madde eklendi."));
                             });
        QCOMPARE(p.kategoriGirdisi()->metin(), QStringLiteral("genel"));
        QVERIFY(bul(&p, QStringLiteral("mk-kat-Genel")));
        p.baslikGirdisi()->setMetin(baslik);
        p.kategoriGirdisi()->setMetin(kategori);
        p.riskGirdisi()->setMetin(risk);
        p.icerikGirdisi()->girdi()->setPlainText(QStringLiteral("**Metin**"));
        bekle(p.kaydet());
        if (uyari.isEmpty()) {
            QCOMPARE(gonderilen.size(), 1);
            const Json &g = gonderilen.constFirst();
            // Leaving out the id marks the record as new; an edited one sends its id, as
            // kutuphanePenceresiKaydi checks. The mandatory mark is a real boolean, not a string
            // or a number.
            QVERIFY(!g.contains("id"));
            QCOMPARE(azS(g["kategori"]), kategori);
            QCOMPARE(azS(g["icerik"]), tklIsaretlemedenHtml(QStringLiteral("**Metin**")));
            QCOMPARE(g["zorunlu"], Json(false));
        } else {
            QVERIFY(gonderilen.isEmpty());
            QCOMPARE(o.kayit.olaylar, QStringList{QStringLiteral("hata:") + uyari});
        }
    }

    // Editing a record: its fields, the mandatory mark only for the boolean true, the id and the
    // untouched HTML sent back.
    void kutuphanePenceresiKaydi_data() {
        // The value is written as JSON text and parsed by the test, so the rows can tell the
        // boolean true from the number 1 and from the string "true". Just the boolean ticks the
        // box.
        QTest::addColumn<QString>("zorunlu");
        QTest::addColumn<bool>("isaretli");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("metin true") << "\"true\"" << false;
    }
    void kutuphanePenceresiKaydi() {
        QFETCH(QString, zorunlu);
        QFETCH(bool, isaretli);
        Ortam o;
        Json kayit = fixture0();
        kayit["zorunlu"] = Json::parse(zorunlu.toStdString());
        QList<Json> gonderilen;
        KutuphanePenceresi p(szSorular(o.k()), kayit, {}, [&gonderilen](Json g) {
            gonderilen << g;
            return SzAkis::hazirMesaj(QString());
        });
        QCOMPARE(KutuphanePenceresi::baslik(kayit), QStringLiteral("Maddeyi Düzenle"));
        QCOMPARE(p.zorunluKutusu()->deger(), isaretli);
        bekle(p.kaydet());
        QCOMPARE(gonderilen.size(), 1);
        // Compares the whole body, so an added or missing key fails as well. The id has turned
        // from "7" into the number 7, and the two spaces in the HTML are still there.
        QCOMPARE(gonderilen.constFirst(), (Json{{"id", 7},
                                                {"baslik", "Fesih"},
                                                {"kategori", "Fesih"},
                                                {"icerik", "<p><em>Fesih</em>  bildirimi</p>"},
                                                {"risk_notu", "Avukat"},
                                                {"zorunlu", isaretli}}));
    }

    // ---- the editor

    // The save's checks as rows of (field, value) → dialog or body.
    void editorKaydi_data() {
        // The name of a field on the form and its key in the body can differ, so each has its own
        // column: the field "baslangic" is sent as "baslangic_tarih". Rows that expect a dialog
        // leave the last two columns empty.
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("uyari");   // the dialog, empty: sent
        QTest::addColumn<QString>("anahtar"); // the body's key to look at
        QTest::addColumn<QString>("gonderilen");
        QTest::newRow("süre 600") << "sure_ay"
                                  << "600"
                                  << ""
                                  << "sure_ay"
                                  << "600";
        QTest::newRow("süre 601") << "sure_ay"
                                  << "601"
                                  << "Süre (ay) geçersiz|0 ile 600 arasında olmalı."
                                  << ""
                                  << "";
        QTest::newRow("ihbar 366") << "fesih_ihbar_gun"
                                   << "366"
                                   << "Fesih ihbarı (gün) geçersiz|0 ile 365 arasında olmalı."
                                   << ""
                                   << "";
        QTest::newRow("yenileme 121") << "yenileme_ay"
                                      << "121"
                                      << "Yenileme (ay) geçersiz|0 ile 120 arasında olmalı."
                                      << ""
                                      << "";
        // A decimal number is reported with the same dialog as one out of range; there is no
        // separate message for a wrong format.
        QTest::newRow("virgüllü") << "sure_ay"
                                  << "1,5"
                                  << "Süre (ay) geçersiz|0 ile 600 arasında olmalı."
                                  << ""
                                  << "";
        // A blank number is sent as an empty string and not as 0, so "not given" stays distinct
        // from zero months. A blank date is sent the same way.
        QTest::newRow("boş sayı") << "sure_ay"
                                  << ""
                                  << ""
                                  << "sure_ay"
                                  << "";
        QTest::newRow("29.02.2023") << "baslangic"
                                    << "29.02.2023"
                                    << "Tarih geçersiz|GG.AA.YYYY biçiminde yazın."
                                    << ""
                                    << "";
        QTest::newRow("29.02.2024") << "baslangic"
                                    << "29.02.2024"
                                    << ""
                                    << "baslangic_tarih"
                                    << "2024-02-29";
        QTest::newRow("boş bitiş") << "bitis"
                                   << ""
                                   << ""
                                   << "bitis_tarih"
                                   << "";
        QTest::newRow("kırpılır") << "taraf_b_unvan"
                                  << "  ACME A.Ş.  "
                                  << ""
                                  << "taraf_b_unvan"
                                  << "ACME A.Ş.";
    }
    void editorKaydi() {
        QFETCH(QString, alan);
        QFETCH(QString, deger);
        QFETCH(QString, uyari);
        Ortam o;
        o.sunucu.jsonYanitla("GET", yol("/detay"), 200, zarf(detayVerisi()));
        o.sunucu.zarfYanitla("POST", yol("/kaydet"), 200, true, QStringLiteral("Sözleşme kaydedildi."));
        SozlesmeDetayEkrani e(o.k(), 5);
        e.resize(1300, 800);
        e.show();
        QVERIFY(yuklendi(e.akis()));
        QCOMPARE(e.deger(QStringLiteral("konu")), QStringLiteral("Bakım"));
        // The server's 2026-01-05 is shown as 05.01.2026. The form holds display dates and turns
        // them back into ISO when it saves, which is why 29.02.2024 goes out as 2024-02-29.
        QCOMPARE(e.baslangic(), QStringLiteral("05.01.2026"));
        e.degerAyarla(alan, deger);
        bekle(e.kaydet());
        QVERIFY(kosulBekle([&] { return !e.akis()->mesgul(); }, 5000));
        const QList<Json> yazilan = o.yazilanlar("/kaydet");
        if (!uyari.isEmpty()) {
            QCOMPARE(o.kayit.olaylar, QStringList{QStringLiteral("hata:") + uyari});
            QVERIFY(yazilan.isEmpty());
            // The start date has its own getter and is not read through deger(). A refused save
            // must leave the wrong text in the field so that the user can correct it.
            QCOMPARE(alan == u"baslangic" ? e.baslangic() : e.deger(alan), deger); // the input stays
            return;
        }
        QCOMPARE(yazilan.size(), 1);
        const Json &g = yazilan.constFirst();
        QFETCH(QString, anahtar);
        QFETCH(QString, gonderilen);
        QCOMPARE(azS(g[anahtar.toStdString()]), gonderilen);
        // The save sends the whole form, not just the changed field: the renewal mark and the
        // signature state come from the loaded data and were not touched. Leaving them out would
        // fail here.
        QCOMPARE(g["belge_id"], Json(5));
        QCOMPARE(g["otomatik_yenileme"], Json(true));
        QCOMPARE(g["imza_durumu"], Json("beklemede"));
        QCOMPARE(g["baslangic_tarih"].is_string(), true);
        // The body has 18 keys whichever field was changed. A field added to the form has to be
        // counted here too.
        QCOMPARE(int(g.size()), 1 + 13 + 4);
        QVERIFY(o.kayit.olaylar.contains(QStringLiteral("bildirim:Sözleşme kaydedildi.")));
        QVERIFY(!e.formDolu() || e.akis()->veriSurumu() > 1);
    }

    // The parties and terms save through the form's save row: its mark follows the input, its
    // button and Ctrl+S save what is typed, "Vazgeç" asks and then brings back what the server
    // holds.
    void formKaydetSatiri() {
        Ortam o;
        o.sunucu.jsonYanitla("GET", yol("/detay"), 200, zarf(detayVerisi()));
        o.sunucu.zarfYanitla("POST", yol("/kaydet"), 200, true, QStringLiteral("Sözleşme kaydedildi."));
        SozlesmeDetayEkrani e(o.k(), 5);
        e.resize(1300, 800);
        e.show();
        QVERIFY(yuklendi(e.akis()));
        QVERIFY(!e.form()->kirli());
        auto *unvan = bul<DpxGirdi>(&e, QStringLiteral("sz-taraf_a_unvan"));
        // Keys must go to the line edit inside the kit's input, since that is the widget that
        // takes them.
        auto *satir = unvan->findChild<QLineEdit *>();
        // Selects the old text so that typing replaces it. Real key events are used because a
        // QLineEdit reports an edit by the user for them, which setText() does not.
        const auto yaz = [satir](const QString &metin) {
            satir->selectAll();
            QTest::keyClicks(satir, metin);
        };
        yaz(QStringLiteral("Yeni Unvan"));
        QVERIFY(e.form()->kirli());

        // Vazgeç, refused and then confirmed.
        o.kayit.onayCevabi = false;
        // A refusal leaves the typed text as it was; the consent after it puts the loaded value
        // back and clears the mark. Both presses ask, hence two recorded questions, and neither
        // sends anything.
        bekle(e.vazgec());
        QCOMPARE(e.deger(QStringLiteral("taraf_a_unvan")), QStringLiteral("Yeni Unvan"));
        o.kayit.onayCevabi = true;
        bekle(e.vazgec());
        QCOMPARE(o.kayit.filtre(QStringLiteral("onay:")).size(), 2);
        QCOMPARE(unvan->metin(), QStringLiteral("Tarvix"));
        QVERIFY(!e.form()->kirli());
        QCOMPARE(o.sunucu.istekSayisi("POST", yol("/kaydet")), 0);

        // The save row's button saves what is typed.
        yaz(QStringLiteral("Kisayolla"));
        QVERIFY(e.form()->kirli());
        QTest::mouseClick(bul(&e, QStringLiteral("sz-kaydet")), Qt::LeftButton);
        QVERIFY(kosulBekle([&] { return o.sunucu.istekSayisi("POST", yol("/kaydet")) == 1; }, 5000));
        QCOMPARE(
            QString::fromStdString(o.yazilanlar("/kaydet").constFirst()["taraf_a_unvan"].get<std::string>()),
            QStringLiteral("Kisayolla"));
        // Waits for the reload after the save as well. The script gives the same contract again,
        // so the field ends with the server's value and not with the saved one; a clean form, not
        // the typed text, is what can be checked here.
        QVERIFY(kosulBekle([&] { return !e.akis()->mesgul() && !e.form()->kirli(); }, 5000));

        // Ctrl+S in a field of the card saves what is typed (a shortcut acts in the active
        // window only: the window is made active first).
        e.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e));
        satir->setFocus();
        yaz(QStringLiteral("Ctrl ile"));
        QVERIFY(e.form()->kirli());
        QTest::keyClick(satir, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(kosulBekle([&] { return o.sunucu.istekSayisi("POST", yol("/kaydet")) == 2; }, 5000));
        QCOMPARE(
            QString::fromStdString(o.yazilanlar("/kaydet").constLast()["taraf_a_unvan"].get<std::string>()),
            QStringLiteral("Ctrl ile"));
        QVERIFY(kosulBekle([&] { return !e.akis()->mesgul() && !e.form()->kirli(); }, 5000));
    }

    // Unsaved input survives a reload; a contract that comes back locked shows the server's values,
    // read-only, without "Kaydet", grips, clause buttons or "Madde Ekle".
    void editorDoldurma() {
        Ortam o;
        // Three answers in order: the first load, a reload that finds the contract still open, and
        // a reload that finds it locked. The two calls of tazeOku() below use the second and the
        // third.
        o.sunucu.yanitla("GET", yol("/detay"),
                         QList<Yanit>{Yanit::json(200, zarf(detayVerisi())),
                                      Yanit::json(200, zarf(detayVerisi())),
                                      Yanit::json(200, zarf(detayVerisi(true)))});
        SozlesmeDetayEkrani e(o.k(), 5);
        e.resize(1300, 800);
        e.show();
        QVERIFY(yuklendi(e.akis()));
        auto *konu = bul<QPlainTextEdit>(&e, QStringLiteral("sz-konu"));
        QVERIFY(konu);
        QVERIFY(!e.formKirli());
        konu->setPlainText(QStringLiteral("Yazılan konu"));
        QCOMPARE(e.deger(QStringLiteral("konu")), QStringLiteral("Yazılan konu"));
        QVERIFY(e.formKirli()); // leaving now asks first
        // The server's "Bakım" arrives again but must not overwrite the typed text. The buttons
        // and the grip are checked here too, so that their absence after the lock means something.
        bekle(e.akis()->tazeOku());
        QCOMPARE(konu->toPlainText(), QStringLiteral("Yazılan konu"));
        QVERIFY(bul(&e, QStringLiteral("sz-kaydet"))->isVisible());
        QVERIFY(bul(&e, QStringLiteral("sz-madde-ekle"))->isVisible());
        QVERIFY(bul(&e, QStringLiteral("sz-tutamak-11")));

        bekle(e.akis()->tazeOku());
        QVERIFY(e.kilit());
        // The lock outranks unsaved input: the text typed above is dropped, the form is clean and
        // leaving no longer asks, since nothing could be saved anyway.
        QVERIFY(!e.formKirli());
        QCOMPARE(konu->toPlainText(), QStringLiteral("Bakım"));
        QVERIFY(konu->isReadOnly());
        QVERIFY(!bul(&e, QStringLiteral("sz-kaydet"))->isVisible());
        QVERIFY(!bul(&e, QStringLiteral("sz-madde-ekle"))->isVisible());
        // The save and add buttons stay in the tree and are hidden, while grips and arrows are
        // gone altogether. Old widgets can linger until the event loop has run, so the first of
        // these checks waits.
        QVERIFY(kosulBekle([&] { return !bul(&e, QStringLiteral("sz-tutamak-11")); }, 2000));
        QVERIFY(!bul(&e, QStringLiteral("sz-yukari-13")));
        QVERIFY(bul(&e, QStringLiteral("sz-d-kilit")));
        QVERIFY(!bul<sz::TarihGirdi>(&e, QStringLiteral("sz-baslangic"))->takvimDugmesi()->isVisible());
        // The header keeps studio, preview and send.
        QVERIFY(bul(&e, QStringLiteral("sz-onizle")));
        QVERIFY(bul(&e, QStringLiteral("sz-d-gonder")));
    }

    // The status row, the gate, the value card and the header as the data says.
    void editorGorunumu() {
        Ortam o;
        Json v = detayVerisi();
        o.sunucu.jsonYanitla("GET", yol("/detay"), 200, zarf(v));
        SozlesmeDetayEkrani e(o.k(), 5);
        e.resize(1400, 860);
        e.show();
        QVERIFY(yuklendi(e.akis()));
        QVERIFY(kosulBekle([&] { return e.ikiSutun(); }, 2000));
        QVERIFY(bul(&e, QStringLiteral("sz-pdf-kapisi")));
        // Amounts are shown the Turkish way, with a point for thousands and a comma for decimals:
        // 1234.5 becomes "1.234,50". The other total comes as the string "-5" and is read and
        // formatted just the same.
        QCOMPARE(bul<QLabel>(&e, QStringLiteral("sz-bedel-TRY"))->text(), QStringLiteral("1.234,50"));
        QCOMPARE(bul<QLabel>(&e, QStringLiteral("sz-bedel-USD"))->text(), QStringLiteral("-5,00"));
        QCOMPARE(bul<QLabel>(&e, QStringLiteral("sz-kalem-sayisi"))->text(), QStringLiteral("7 kalem"));
        e.pdf();
        // The file name is made of the contract number and its revision, SZL-2026-5 and 2. The
        // last field is the id the screen was opened with.
        QCOMPARE(o.kayit.filtre(QStringLiteral("pdf:")),
                 QStringList{QStringLiteral("pdf:SZL-2026-5-R2.pdf|SZL-2026-5 — PDF|5")});
        e.resize(800, 860);
        QVERIFY(kosulBekle([&] { return !e.ikiSutun(); }, 2000));

        // The same contract, now ready, without a title and without amounts. On reload the gate
        // and the value card must disappear and the heading must fall back to a general word.
        v["hazir"]["ok"] = true;
        v["belge"]["baslik"] = "";
        v["bedel"] = Json::array();
        o.sunucu.jsonYanitla("GET", yol("/detay"), 200, zarf(v));
        bekle(e.akis()->tazeOku());
        QVERIFY(kosulBekle([&] { return !bul(&e, QStringLiteral("sz-pdf-kapisi")); }, 2000));
        QVERIFY(kosulBekle([&] { return !bul(&e, QStringLiteral("sz-bedel-karti")); }, 2000));
        QVERIFY(e.findChild<QLabel *>(QString(), Qt::FindChildrenRecursively));
        // The heading is looked up by its text among all labels, so the check does not depend on
        // where in the header it stands.
        bool baslik = false;
        for (QLabel *l : e.findChildren<QLabel *>())
            baslik = baslik || l->text() == u"Sözleşme";
        QVERIFY(baslik);
    }

    // The width rule of the four cards: one column below 900 units of content, two from 900.
    void editorGenisligi_data() {
        QTest::addColumn<int>("fark");
        QTest::addColumn<bool>("iki");
        QTest::newRow("899") << -1 << false;
        QTest::newRow("900") << 0 << true;
    }
    void editorGenisligi() {
        QFETCH(int, fark);
        Ortam o;
        o.sunucu.jsonYanitla("GET", yol("/detay"), 200, zarf(detayVerisi()));
        SozlesmeDetayEkrani e(o.k(), 5);
        e.resize(1300, 800);
        e.show();
        QVERIFY(yuklendi(e.akis()));
        // The content width is the screen's less the frame's margins and scroll bar.
        const int pay = e.width() - e.cerceve()->icerikGenisligi();
        e.resize(SozlesmeDetayEkrani::kIkiSutunGenisligi + pay + fark, 800);
        // The literal 900 is compared with a width built from kIkiSutunGenisligi, so changing the
        // constant makes this wait fail rather than move the limit unnoticed.
        QVERIFY(kosulBekle([&] { return e.cerceve()->icerikGenisligi() == 900 + fark; }, 2000));
        QTest::qWait(20);
        QTEST(e.ikiSutun(), "iki");
    }

    void maddeEtiketleri_data() {
        QTest::addColumn<QList<bool>>("altlar");
        QTest::addColumn<QStringList>("etiketler");
        // A sub-clause shows a dash and uses up no number, so the main clauses around it are still
        // numbered 1 and 2.
        QTest::newRow("karışık") << QList<bool>{true, false, true, false}
                                 << QStringList{"—", "MADDE 1", "—", "MADDE 2"};
        QTest::newRow("ana") << QList<bool>{false, false} << QStringList{"MADDE 1", "MADDE 2"};
        QTest::newRow("boş") << QList<bool>{} << QStringList{};
    }
    void maddeEtiketleri() {
        QFETCH(QList<bool>, altlar);
        QList<Json> l;
        // The label function looks at the sub-clause mark alone here, so the records need no id or
        // title.
        for (bool a : altlar)
            l << Json{{"alt", a}};
        QTEST(SzMaddeListesi::etiketler(l), "etiketler");
    }

    // A clause dragged by its grip (mouse moves) sends the new order; arrows do the same; a drop
    // where it started, or outside, sends nothing; a refusal shows the dialog and the reload
    // restores the server's order.
    void maddeSurukleme_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("hedefKart"); // the card let go under (its lower part), -1 the start
        QTest::addColumn<QList<qint64>>("sira");
        // The clauses are 11, 12 and 13. Dropping the first below the last card gives 12, 13, 11;
        // dropping it below the second gives 12, 11, 13.
        QTest::newRow("ilk son kartın altına") << 0 << 2 << QList<qint64>{12, 13, 11};
        QTest::newRow("ilk ikincinin altına") << 0 << 1 << QList<qint64>{12, 11, 13};
        // −2 stands for a point just inside the top of the first card, which puts the dragged card
        // before it. An empty order, as in the row below, means that no request may go out.
        QTest::newRow("son en üste") << 2 << -2 << QList<qint64>{13, 11, 12};
        QTest::newRow("yerinde") << 1 << -1 << QList<qint64>{};
    }
    void maddeSurukleme() {
        QFETCH(int, from);
        QFETCH(int, hedefKart);
        QFETCH(QList<qint64>, sira);
        Ortam o;
        o.sunucu.jsonYanitla("GET", yol("/detay"), 200, zarf(detayVerisi()));
        // The server refuses the new order in every row. One run can thus check the body that was
        // sent, the dialog and the return to the server's order.
        o.sunucu.zarfYanitla("POST", yol("/madde/sirala"), 422, false, QStringLiteral("Sıra uyuşmuyor."));
        SozlesmeDetayEkrani e(o.k(), 5);
        e.resize(1300, 900);
        e.show();
        QVERIFY(yuklendi(e.akis()));
        SzMaddeListesi *l = e.maddeListesi();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        QTest::qWait(50); // laid out, as under a user's pointer
        QWidget *tutamak = l->tutamak(from);
        QVERIFY(tutamak);
        // Through the window, as a user's pointer goes: the press lands on whatever stands under
        // it, the moves and the release follow the pressed button.
        QWindow *pencere = e.window()->windowHandle();
        // The native window exists once the screen has been shown; the mouse events below are sent
        // to it, not to a widget.
        QVERIFY(pencere);
        // Events sent to the window need its coordinates, so points are mapped from the widget
        // they were measured in: the grip for the press, the list for the drop.
        const auto pencerede = [&](QWidget *w, QPoint p) {
            return w->mapTo(e.window(), p);
        };
        const QPoint bas = pencerede(tutamak, tutamak->rect().center());
        QPoint hedef;
        if (hedefKart == -1)
            hedef = bas;
        else if (hedefKart == -2)
            hedef = pencerede(l, QPoint(10, l->kart(0)->geometry().top() + 2));
        else
            hedef = pencerede(l, QPoint(10, l->kart(hedefKart)->geometry().bottom() - 2));
        // The order is that of a real drag. The move to the half-way point comes while the button
        // is down and before the target is reached, so the drag has begun when the pointer arrives
        // over the drop position.
        QTest::mouseMove(pencere, bas);
        QTest::mousePress(pencere, Qt::LeftButton, {}, bas);
        QTest::mouseMove(pencere, (bas + hedef) / 2);
        QTest::mouseMove(pencere, hedef);
        QTest::mouseRelease(pencere, Qt::LeftButton, {}, hedef);
        QVERIFY(kosulBekle([&] { return !e.akis()->mesgul(); }, 5000));
        // Gives a request sent late the chance to arrive. Without the pause the row that expects
        // none could pass too early.
        QTest::qWait(20);
        const QList<Json> yazilan = o.yazilanlar("/madde/sirala");
        if (sira.isEmpty()) {
            QVERIFY(yazilan.isEmpty());
            return;
        }
        QCOMPARE(yazilan.size(), 1);
        QList<qint64> gelen;
        for (const Json &v : yazilan.constFirst()["sira"])
            gelen << v.get<qint64>();
        QCOMPARE(gelen, sira);
        QCOMPARE(yazilan.constFirst()["belge_id"], Json(5));
        QCOMPARE(o.kayit.olaylar, QStringList{QStringLiteral("hata:İşlem yapılamadı|Sıra uyuşmuyor.")});
        // The reload brought the server's order back.
        QList<qint64> gosterilen;
        // Read from the flow's data, not from the cards: the reload must have replaced whatever
        // order the drag left behind.
        for (const Json &m : azL(azAlan(*e.akis()->veri(), "maddeler")))
            gosterilen << azI(m["id"]);
        QCOMPARE(gosterilen, (QList<qint64>{11, 12, 13}));
    }

    // A long contract shows its first cards and makes the rest after its first paint (or when
    // one is asked for); a move puts the same cards in the new order, labels and arrows following,
    // and makes none anew.
    void uzunSozlesme() {
        // Makes a contract with clauses in the given order. Clause i has the id 100 + i, so the
        // names of buttons and labels, such as "sz-asagi-100", follow the clause and not its
        // position.
        const auto veri = [](QList<int> sira) {
            Json v = detayVerisi();
            v["maddeler"] = Json::array();
            for (const int i : sira)
                v["maddeler"].push_back({{"id", 100 + i},
                                         {"alt", false},
                                         {"baslik", "Madde " + std::to_string(i)},
                                         {"icerik", "<p>Metin</p>"},
                                         {"hukuki_onay", true}});
            return v;
        };
        QList<int> sira;
        for (int i = 0; i < 40; ++i)
            sira << i;
        QList<int> tasinmis = sira;
        tasinmis.move(0, 1);
        Ortam o;
        // The first answer serves the screen in the inner block, the second the shown screen, and
        // the third, with clauses 100 and 101 swapped, the reload after the first move.
        o.sunucu.yanitla("GET", yol("/detay"),
                         QList<Yanit>{Yanit::json(200, zarf(veri(sira))), Yanit::json(200, zarf(veri(sira))),
                                      Yanit::json(200, zarf(veri(tasinmis)))});
        o.sunucu.zarfYanitla("POST", yol("/madde/sirala"), 200, true, QStringLiteral("Sıra kaydedildi."));
        {
            // Not on view: a card asked for is made with those before it.
            SozlesmeDetayEkrani e(o.k(), 5);
            QVERIFY(yuklendi(e.akis()));
            SzMaddeListesi *l = e.maddeListesi();
            // The list knows all 40 clauses before their cards exist. Asking for the last card
            // makes the ones before it too, so both counts end at 40.
            QCOMPARE(l->adet(), 40);
            QVERIFY(l->kart(39));
            QCOMPARE(l->kurulanKart(), 40);
        }
        SozlesmeDetayEkrani e(o.k(), 5);
        e.resize(1300, 900);
        e.show();
        QVERIFY(yuklendi(e.akis()));
        SzMaddeListesi *l = e.maddeListesi();
        QVERIFY(kosulBekle([&] { return l->kurulanKart() == 40; }, 5000));
        // Remembers the cards by address. After the move the same addresses must be found in the
        // new order; a list that was built again would have other ones.
        QList<QWidget *> kartlar;
        for (int i = 0; i < 40; ++i)
            kartlar << l->kart(i);
        static_cast<QAbstractButton *>(bul(&e, QStringLiteral("sz-asagi-100")))->click();
        QVERIFY(kosulBekle([&] { return o.sunucu.istekSayisi("POST", yol("/madde/sirala")) == 1; }, 5000));
        // Two loads were made by the two screens, so the third request is the reload after the
        // move. Checking earlier would look at the list before the server's order had come in.
        QVERIFY(kosulBekle(
            [&] { return !e.akis()->mesgul() && o.sunucu.istekSayisi("GET", yol("/detay")) >= 3; }, 5000));
        QTest::qWait(20);
        QCOMPARE(l->kart(0), kartlar.at(1));
        QCOMPARE(l->kart(1), kartlar.at(0));
        for (int i = 2; i < 40; ++i)
            QCOMPARE(l->kart(i), kartlar.at(i));
        // The card of clause 101 is now the first and takes over "MADDE 1". Its up arrow must be
        // off and that of 100 on, although both cards were made for the other position.
        QCOMPARE(bul<QLabel>(&e, QStringLiteral("sz-etiket-101"))->text(), QStringLiteral("MADDE 1"));
        QCOMPARE(bul<QLabel>(&e, QStringLiteral("sz-etiket-100"))->text(), QStringLiteral("MADDE 2"));
        QVERIFY(!bul(&e, QStringLiteral("sz-yukari-101"))->isEnabled());
        QVERIFY(bul(&e, QStringLiteral("sz-yukari-100"))->isEnabled());
        // The arrow of the moved card acts from its new place.
        static_cast<QAbstractButton *>(bul(&e, QStringLiteral("sz-asagi-100")))->click();
        QVERIFY(kosulBekle([&] { return o.sunucu.istekSayisi("POST", yol("/madde/sirala")) == 2; }, 5000));
        // The order before this press is 101, 100, 102. The arrow moves 100 one further down,
        // giving 101, 102, 100; an arrow still bound to its old position would have moved 101.
        const Json ikinci = o.yazilanlar("/madde/sirala").constLast()["sira"];
        QCOMPARE(ikinci[0], Json(101));
        QCOMPARE(ikinci[1], Json(102));
        QCOMPARE(ikinci[2], Json(100));
        QVERIFY(kosulBekle([&] { return !e.akis()->mesgul(); }, 5000));
    }

    // The arrows: the first has no "Yukarı", the last no "Aşağı"; a move outside the list or in
    // place sends nothing; approve only on an unapproved clause, with its confirmation.
    void maddeDugmeleri() {
        Ortam o;
        o.sunucu.jsonYanitla("GET", yol("/detay"), 200, zarf(detayVerisi()));
        o.sunucu.zarfYanitla("POST", yol("/madde/sirala"), 200, true, QStringLiteral("Sıra kaydedildi."));
        o.sunucu.zarfYanitla("POST", yol("/madde/onayla"), 200, true, QStringLiteral("Onaylandı."));
        // The delay of 200 ms keeps the deletion running long enough to look at the disabled
        // buttons. The answer has no message, so no toast follows.
        o.sunucu.isle("POST", yol("/madde/sil"),
                      [](const AlinanIstek &) { return Yanit::json(200, zarf(nullptr)).gecikmeli(200); });
        SozlesmeDetayEkrani e(o.k(), 5);
        e.resize(1300, 900);
        e.show();
        QVERIFY(yuklendi(e.akis()));
        QVERIFY(!bul(&e, QStringLiteral("sz-yukari-11"))->isEnabled());
        QVERIFY(bul(&e, QStringLiteral("sz-asagi-11"))->isEnabled());
        QVERIFY(!bul(&e, QStringLiteral("sz-asagi-13"))->isEnabled());
        QVERIFY(!bul(&e, QStringLiteral("sz-onayla-11")));
        QVERIFY(bul(&e, QStringLiteral("sz-onayla-13")));
        QVERIFY(bul(&e, QStringLiteral("sz-madde-11"))->property("onayli").toBool());
        QVERIFY(!bul(&e, QStringLiteral("sz-madde-13"))->property("onayli").toBool()); // the red frame
        // In place, past the end of three clauses, and before the start. None may send a request,
        // whatever an arrow or a drop comes up with.
        e.tasi(0, 0);
        e.tasi(2, 3);
        e.tasi(-1, 0);
        QCOMPARE(o.sunucu.istekSayisi("POST", yol("/madde/sirala")), 0);
        static_cast<QAbstractButton *>(bul(&e, QStringLiteral("sz-asagi-11")))->click();
        QVERIFY(kosulBekle(
            [&] { return o.sunucu.istekSayisi("POST", yol("/madde/sirala")) == 1 && !e.akis()->mesgul(); },
            5000));
        QCOMPARE(o.yazilanlar("/madde/sirala").constFirst()["sira"], Json::parse("[12, 11, 13]"));

        o.kayit.onayCevabi = false;
        // The reload after the move may still be putting the cards in place, so the button is
        // awaited before going on.
        QVERIFY(kosulBekle([&] { return bul(&e, QStringLiteral("sz-onayla-13")) != nullptr; }, 2000));
        // A refused confirmation must end the flow before anything is sent. The record passed in
        // needs just the id for the body and the title for the question.
        bekle(e.maddeOnayla(Json{{"id", 13}, {"baslik", "Gizlilik"}}));
        QCOMPARE(o.sunucu.istekSayisi("POST", yol("/madde/onayla")), 0);
        o.kayit.onayCevabi = true;
        bekle(e.maddeOnayla(Json{{"id", 13}, {"baslik", "Gizlilik"}}));
        QCOMPARE(o.yazilanlar("/madde/onayla").constFirst(),
                 (Json{{"belge_id", 5}, {"madde_id", 13}, {"onay", true}}));
        QVERIFY(o.kayit.olaylar.contains(QStringLiteral(
            "onay:Hukuki onay verilsin mi?|Bu maddeyi gözden geçirdiğinizi ve onayladığınızı "
            "bildiriyorsunuz.|Madde: Gizlilik;Onaysız madde kalmadığında sözleşmenin PDF üretimi ve "
            "gönderimi açılır.|0")));
        // Held in a variable so that the test can look at the screen while the deletion runs. With
        // an empty title the question has no list, and the closing 1 marks it as dangerous.
        QCoro::Task<> sil = e.maddeSil(Json{{"id", 12}, {"baslik", ""}});
        // While it runs every clause button is disabled; "Yukarı" of the first stays so after it.
        QVERIFY(kosulBekle([&] { return e.akis()->mesgul(); }, 2000));
        QVERIFY(!bul(&e, QStringLiteral("sz-m-duzenle-11"))->isEnabled());
        QVERIFY(!bul(&e, QStringLiteral("sz-asagi-11"))->isEnabled());
        QVERIFY(kosulBekle([&] { return !e.akis()->mesgul(); }, 5000));
        QVERIFY(bul(&e, QStringLiteral("sz-m-duzenle-11"))->isEnabled());
        // After the write the buttons come back by their position rule and are not simply all
        // switched on, so the first clause still cannot move up.
        QVERIFY(!bul(&e, QStringLiteral("sz-yukari-11"))->isEnabled());
        QVERIFY(o.kayit.olaylar.contains(QStringLiteral("onay:Madde silinsin mi?|||1")));
        QCOMPARE(o.yazilanlar("/madde/sil").constFirst(), (Json{{"belge_id", 5}, {"madde_id", 12}}));
    }

    // A clause deletion whose answer was lost: the outcome is told open, and the second press is
    // the resend under the same request id (the server deletes once); another clause's deletion is
    // a write of its own under a new id.
    void maddeSilmeTekrari() {
        Ortam o;
        o.sunucu.jsonYanitla("GET", yol("/detay"), 200, zarf(detayVerisi()));
        // The first answer is dropped, the next two succeed: one for the second press on clause 12
        // and one for clause 13.
        o.sunucu.yanitla("POST", yol("/madde/sil"),
                         QList<Yanit>{Yanit::dusur(), Yanit::json(200, zarf(nullptr, "Madde silindi.")),
                                      Yanit::json(200, zarf(nullptr, "Madde silindi."))});
        SozlesmeDetayEkrani e(o.k(), 5);
        e.show();
        QVERIFY(yuklendi(e.akis()));
        const Json madde{{"id", 12}, {"baslik", "Teslim"}};
        bekle(e.maddeSil(madde));
        QVERIFY(kosulBekle([&] { return !e.akis()->mesgul(); }, 5000));
        QCOMPARE(o.kayit.filtre(QStringLiteral("hata:")),
                 QStringList{QStringLiteral("hata:İşlemin sonucu bilinmiyor|") + TeklifHata::kBelirsiz});
        bekle(e.maddeSil(madde));
        QVERIFY(kosulBekle([&] { return !e.akis()->mesgul(); }, 5000));
        QCOMPARE(o.kayit.filtre(QStringLiteral("bildirim:")),
                 QStringList{QStringLiteral("bildirim:Madde silindi.")});
        bekle(e.maddeSil(Json{{"id", 13}, {"baslik", "Gizlilik"}}));
        QVERIFY(kosulBekle([&] { return !e.akis()->mesgul(); }, 5000));

        const QList<AlinanIstek> i = o.sunucu.istekler("POST", yol("/madde/sil"));
        QCOMPARE(i.size(), 3);
        const QString kimlik = i.at(0).baslik("X-Istek-Kimligi");
        QVERIFY(!kimlik.isEmpty());
        // The same id on both requests for clause 12 lets the server see one deletion and not two.
        // For clause 13 it must differ, or the server could take it for the old request and leave
        // the clause in place.
        QCOMPARE(i.at(1).baslik("X-Istek-Kimligi"), kimlik);
        QVERIFY(i.at(2).baslik("X-Istek-Kimligi") != kimlik);
        QCOMPARE(o.yazilanlar("/madde/sil").at(1), (Json{{"belge_id", 5}, {"madde_id", 12}}));
        QCOMPARE(o.yazilanlar("/madde/sil").at(2), (Json{{"belge_id", 5}, {"madde_id", 13}}));
    }

    // The library panel's search (Turkish folding, across title and category), the lock message
    // on a click, and no reaction without the edit right.
    void kutuphanePaneli_data() {
        QTest::addColumn<QString>("arama");
        QTest::addColumn<QList<qint64>>("gorunen");
        QTest::newRow("boş") << "" << QList<qint64>{501, 502, 503};
        // The capital İŞ is folded to "iş" and found in "İş Güvenliği". In the next row one word
        // matches the title and the other the category of record 502, so every word has to be
        // found but not in the same field.
        QTest::newRow("İŞ") << "İŞ" << QList<qint64>{501};
        QTest::newRow("başlık ve kategori") << "gizlilik genel" << QList<qint64>{502};
        QTest::newRow("yok") << "fesih" << QList<qint64>{};
    }
    void kutuphanePaneli() {
        QFETCH(QString, arama);
        QFETCH(QList<qint64>, gorunen);
        Ortam o;
        o.sunucu.jsonYanitla("GET", yol("/detay"), 200, zarf(detayVerisi()));
        SozlesmeDetayEkrani e(o.k(), 5);
        e.resize(1300, 800);
        e.show();
        QVERIFY(yuklendi(e.akis()));
        bul<DpxGirdi>(&e, QStringLiteral("sz-kut-ara"))->alan()->setText(arama);
        QTest::keyClick(bul<DpxGirdi>(&e, QStringLiteral("sz-kut-ara"))->alan(), Qt::Key_End);
        // Also sets the search through the screen, because text put in with setText() is not
        // reported as an edit by the user.
        e.kutuphaneAramaAyarla(arama);
        QList<qint64> ids;
        for (const Json &g : e.gorunenKutuphane())
            ids << azI(g["id"]);
        QCOMPARE(ids, gorunen);
        // The ids above come from the filter; this waits until the shown items follow. Item 501
        // stands for the rest, being expected in two rows and not in the other two.
        QVERIFY(kosulBekle(
            [&] { return (bul(&e, QStringLiteral("sz-kut-501")) != nullptr) == gorunen.contains(501); },
            2000));
    }

    void kutuphaneKilidi_data() {
        QTest::addColumn<bool>("kilit");
        QTest::addColumn<bool>("duzenle");
        QTest::addColumn<QStringList>("olaylar");
        QTest::addColumn<int>("istek");
        // The lock is told because the user has the right and would expect the click to work.
        // Without the right the click does nothing at all. In the open case the question comes
        // before the toast and one request goes out.
        QTest::newRow("kilitli") << true << true
                                 << QStringList{QStringLiteral("hata:Gönderilmiş sözleşme kilitlidir.|")}
                                 << 0;
        QTest::newRow("yetkisiz") << false << false << QStringList{} << 0;
        QTest::newRow("açık")
            << false << true
            << QStringList{QStringLiteral("onay:Madde sözleşmeye eklensin mi?|\"İş Güvenliği\" maddesinin "
                                          "metni sözleşmeye kopyalanır.||0"),
                           QStringLiteral("bildirim:Madde eklendi.")}
            << 1;
    }
    void kutuphaneKilidi() {
        QFETCH(bool, kilit);
        QFETCH(bool, duzenle);
        QFETCH(int, istek);
        Ortam o;
        o.sunucu.jsonYanitla("GET", yol("/detay"), 200, zarf(detayVerisi(kilit, duzenle)));
        o.sunucu.zarfYanitla("POST", yol("/madde/kutuphaneden"), 200, true, QStringLiteral("Madde eklendi."));
        SozlesmeDetayEkrani e(o.k(), 5);
        e.resize(1300, 800);
        e.show();
        QVERIFY(yuklendi(e.akis()));
        QWidget *oge = bul(&e, QStringLiteral("sz-kut-501"));
        QVERIFY(oge);
        QTest::mouseClick(oge, Qt::LeftButton);
        QVERIFY(kosulBekle([&] { return !e.akis()->mesgul(); }, 5000));
        // A moment for a late dialog or request, since two of the rows expect none.
        QTest::qWait(50);
        QTEST(o.kayit.olaylar, "olaylar");
        QCOMPARE(o.sunucu.istekSayisi("POST", yol("/madde/kutuphaneden")), istek);
        if (istek)
            QCOMPARE(o.yazilanlar("/madde/kutuphaneden").constFirst(),
                     (Json{{"belge_id", 5}, {"kutuphane_id", 501}}));
    }

    // Clause bodies and titles from the server are plain text.
    void sunucuMetniDuz() {
        Ortam o;
        Json v = detayVerisi();
        // Escaped tags in the HTML are text the author typed, so they must be shown as "<b>" in
        // letters. The label has to be set to plain text, because a QLabel left to guess would
        // take such text for markup and render it.
        v["maddeler"][0]["icerik"] = "<p>&lt;b&gt;kalın değil&lt;/b&gt;</p>";
        v["maddeler"][0]["baslik"] = "<i>eğik</i>";
        o.sunucu.jsonYanitla("GET", yol("/detay"), 200, zarf(v));
        SozlesmeDetayEkrani e(o.k(), 5);
        e.show();
        QVERIFY(yuklendi(e.akis()));
        QLabel *m = bul<QLabel>(&e, QStringLiteral("sz-metin-11"));
        QCOMPARE(m->textFormat(), Qt::PlainText);
        QCOMPARE(m->text(), QStringLiteral("<b>kalın değil</b>"));
        // The title's label has no name here and is found by its text. The flag makes the test
        // fail if no label matched, as the check inside the loop would then not have run at all.
        bool baslik = false;
        for (QLabel *l : bul(&e, QStringLiteral("sz-madde-11"))->findChildren<QLabel *>())
            if (l->text() == u"<i>eğik</i>") {
                baslik = true;
                QCOMPARE(l->textFormat(), Qt::PlainText);
            }
        QVERIFY(baslik);
    }

    // ---- the list

    void listeKarti_data() {
        QTest::addColumn<bool>("olustur");
        QTest::addColumn<bool>("adayVar");
        QTest::addColumn<bool>("kart");
        // The conversion card needs both the create right and a candidate. The button for a new
        // contract follows the right alone, and the one for the library is there in every row.
        QTest::newRow("hak ve aday") << true << true << true;
        QTest::newRow("haksız") << false << true << false;
        QTest::newRow("adaysız") << true << false << false;
    }
    void listeKarti() {
        QFETCH(bool, olustur);
        QFETCH(bool, adayVar);
        Ortam o;
        Json v = fixture1();
        v["izinler"]["create"] = olustur;
        if (adayVar)
            v["adaylar"] = fixture2();
        o.sunucu.jsonYanitla("GET", yol("/liste"), 200, zarf(v));
        SozlesmelerEkrani s(o.k());
        s.resize(1400, 860);
        s.show();
        QVERIFY(yuklendi(s.akis()));
        QTest::qWait(20);
        QFETCH(bool, kart);
        QCOMPARE(bool(bul(&s, QStringLiteral("sz-donustur-karti"))), kart);
        QCOMPARE(bool(bul(&s, QStringLiteral("sz-yeni"))), olustur);
        QVERIFY(bul(&s, QStringLiteral("sz-kutuphane")));
        if (kart) {
            auto *secici = bul<DpxSecici<qint64>>(&s, QStringLiteral("sz-aday"));
            // A prompt comes before the two candidates. The second has neither number nor name,
            // which leaves just the separator as its label. With the prompt chosen the convert
            // button stays off.
            QCOMPARE(secici->ogeler().size(), 3);
            QCOMPARE(secici->ogeler().at(0).etiket, QStringLiteral("Teklif seçin…"));
            QCOMPARE(secici->ogeler().at(1).etiket, QStringLiteral("TKL-7 — ACME · kabul edilmiş"));
            QCOMPARE(secici->ogeler().at(2).etiket, QStringLiteral(" — "));
            QVERIFY(!bul(&s, QStringLiteral("sz-donustur"))->isEnabled());
        }
        // The rows: a locked contract's second pill, the row actions (send with the right).
        DpxTablo *t = s.tablo();
        QVERIFY(t);
        QCOMPARE(t->tabloModeli()->rowCount(), 2);
        // Reads the cell from the table's model, so it works without a click at the right pixel.
        // Column 4 holds the actions, column 2 the state and column 3 the date.
        const DpxHucre islem =
            t->tabloModeli()->index(0, 4).data(DpxTabloModeli::HucreRolu).value<DpxHucre>();
        QStringList ipuclari;
        for (const DpxParca &p : islem.satirlar().constFirst())
            ipuclari << p.ipucu();
        QCOMPARE(ipuclari, (QStringList{"Düzenle", "Stüdyo", "PDF", "Gönder"}));
        // Runs the four actions one after the other; the record below then has to show them in the
        // same order, each with the id of the first row, 41.
        for (const DpxParca &p : islem.satirlar().constFirst())
            p.eylem()();
        QCOMPARE(o.kayit.olaylar,
                 (QStringList{"git:/teklif/sozlesme?id=41", "site:/teklif/tasarim?id=41",
                              "pdf:SZL-41-R1.pdf|SZL-41 — PDF|41", "git:/teklif/gonder?id=41"}));
        const DpxHucre durum =
            t->tabloModeli()->index(0, 2).data(DpxTabloModeli::HucreRolu).value<DpxHucre>();
        // The state and the lock, as contract 41 is locked. The date below loses its seconds and
        // turns from ISO order into day, month, year.
        QCOMPARE(durum.satirlar().constFirst().size(), 2);
        QCOMPARE(t->tabloModeli()->index(0, 3).data(DpxTabloModeli::HucreRolu).value<DpxHucre>().metinHali(),
                 QStringLiteral("03.02.2026 10:00"));
    }

    // The new-contract window's checks as rows, each stopping at its dialog, and the body.
    void yeniSozlesme_data() {
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("baslangic");
        QTest::addColumn<QString>("sure");
        QTest::addColumn<QString>("uyari");
        QTest::addColumn<QString>("tarih");
        // All three fields are wrong and just the title is reported. The checks run in the order
        // title, date, duration and stop at the first failure, so one press never shows two
        // dialogs.
        QTest::newRow("boş başlık önce") << "   "
                                         << "31.02.2025"
                                         << "12,5"
                                         << "Başlık zorunludur|"
                                         << "";
        QTest::newRow("31 şubat") << "Bakım"
                                  << "31.02.2025"
                                  << "12"
                                  << "Başlangıç tarihi geçersiz|GG.AA.YYYY biçiminde yazın."
                                  << "";
        QTest::newRow("12,5 ay") << "Bakım"
                                 << "1.3.2025"
                                 << "12,5"
                                 << "Süre geçersiz|0 ile 600 ay arasında olmalı."
                                 << "";
        QTest::newRow("geçerli") << "Bakım"
                                 << "1.3.2025"
                                 << ""
                                 << ""
                                 << "2025-03-01";
        // The date and the duration may each be left blank; they are sent as empty strings.
        QTest::newRow("tarihsiz") << "Bakım"
                                  << ""
                                  << "24"
                                  << ""
                                  << "";
    }
    void yeniSozlesme() {
        QFETCH(QString, baslik);
        QFETCH(QString, baslangic);
        QFETCH(QString, sure);
        QFETCH(QString, uyari);
        QFETCH(QString, tarih);
        Ortam o;
        o.sunucu.jsonYanitla("POST", yol("/yeni"), 200, zarf({{"belge_id", 77}}, "Sözleşme oluşturuldu."));
        // The last argument is the server's today, which fills in the start date: 2026-03-01 is
        // shown as 01.03.2026. The window also proposes a title and twelve months, so it can be
        // saved as it opens.
        YeniSozlesmePenceresi p(o.k(), {Json{{"id", 3}, {"ad", "ACME"}}}, QStringLiteral("2026-03-01"));
        QCOMPARE(p.baslikGirdisi()->metin(), QStringLiteral("Hizmet Sözleşmesi"));
        QCOMPARE(p.baslangicGirdisi()->metin(), QStringLiteral("01.03.2026"));
        QCOMPARE(p.sureGirdisi()->metin(), QStringLiteral("12"));
        p.baslikGirdisi()->setMetin(baslik);
        p.baslangicGirdisi()->metinAyarla(baslangic);
        p.sureGirdisi()->setMetin(sure);
        bekle(p.kaydet());
        if (!uyari.isEmpty()) {
            QCOMPARE(o.kayit.olaylar, QStringList{QStringLiteral("hata:") + uyari});
            QCOMPARE(o.sunucu.istekSayisi("POST", yol("/yeni")), 0);
            return;
        }
        QCOMPARE(p.sonuc().value_or(QVariant()).toLongLong(), 77);
        const QList<Json> y = o.yazilanlar("/yeni");
        QCOMPARE(y.size(), 1);
        // The body has four keys and nothing about a customer, since one was offered but not
        // chosen. The duration goes as the text that was typed.
        QCOMPARE(y.constFirst(), (Json{{"baslik", baslik.toStdString()},
                                       {"konu", ""},
                                       {"baslangic_tarih", tarih.toStdString()},
                                       {"sure_ay", sure.toStdString()}}));
        QVERIFY(!o.sunucu.istekler("POST", yol("/yeni")).constFirst().baslik("X-Istek-Kimligi").isEmpty());
    }

    // A lost answer holds the window under the band, no box; the second press sends the same body
    // under the same request id, so the server can answer the first contract. A changed input
    // over an open create is read back first: found absent it is not sent until the user has seen
    // that, then it goes under a new id.
    void yeniSozlesmeTekrari() {
        Ortam o;
        // An empty list, for the read that looks for a contract which may have been made although
        // its answer was lost.
        o.sunucu.jsonYanitla("GET", yol("/liste"), 200, zarf({{"sozlesmeler", Json::array()}}));
        o.sunucu.yanitla(
            "POST", yol("/yeni"),
            QList<Yanit>{Yanit::dusur(), Yanit::json(200, zarf({{"belge_id", 77}, {"tekrar", true}}))});
        YeniSozlesmePenceresi p(o.k(), {}, QString());
        // The window's own defaults pass the checks, so no field has to be filled in. The lost
        // answer leaves it open and uncertain, with the band on view and no dialog.
        bekle(p.kaydet());
        QVERIFY(o.kayit.olaylar.isEmpty());
        QVERIFY(p.bant() && !p.bant()->isHidden());
        QVERIFY(p.belirsizOldu());
        QVERIFY(!p.sonuc());
        bekle(p.kaydet());
        QCOMPARE(p.sonuc().value_or(QVariant()).toLongLong(), 77);
        const QList<AlinanIstek> i = o.sunucu.istekler("POST", yol("/yeni"));
        QCOMPARE(i.size(), 2);
        QCOMPARE(i.at(0).baslik("X-Istek-Kimligi"), i.at(1).baslik("X-Istek-Kimligi"));

        o.sunucu.yanitla("POST", yol("/yeni"),
                         QList<Yanit>{Yanit::dusur(), Yanit::json(200, zarf({{"belge_id", 78}}))});
        YeniSozlesmePenceresi q(o.k(), {}, QString());
        bekle(q.kaydet());
        q.konuGirdisi()->setMetin(QStringLiteral("Başka konu"));
        // The body has changed, so sending it under the old id would pass two different contracts
        // off as one. The window looks in the list first, finds nothing, and leaves the decision
        // to the user: the count stays at 3, two from the first window and one from this.
        bekle(q.kaydet());
        QCOMPARE(o.sunucu.istekler("POST", yol("/yeni")).size(), 3);
        QVERIFY(!q.sonuc());
        bekle(q.kaydet());
        const QList<AlinanIstek> j = o.sunucu.istekler("POST", yol("/yeni"));
        QCOMPARE(j.size(), 4);
        // The third request is the lost one and the fourth the changed one. The new id keeps the
        // server from answering with the result of the old body.
        QVERIFY(j.at(2).baslik("X-Istek-Kimligi") != j.at(3).baslik("X-Istek-Kimligi"));
        QCOMPARE(q.sonuc().value_or(QVariant()).toLongLong(), 78);
    }

    // The conversion: confirmed, it goes once with the chosen quote and opens the editor; declined,
    // nothing; a refusal says so and leaves the choice.
    void donusturme() {
        Ortam o;
        o.sunucu.jsonYanitla("GET", yol("/liste"), 200, zarf(fixture3()));
        // The first confirmed press is refused, the second succeeds. Presses without a choice or
        // without consent must not use up an answer.
        o.sunucu.yanitla("POST", yol("/donustur"),
                         QList<Yanit>{Yanit::zarf(409, false, QStringLiteral("Teklif kabul edilmemiş.")),
                                      Yanit::json(200, zarf({{"belge_id", 90}}, "Dönüştürüldü."))});
        SozlesmelerEkrani s(o.k());
        s.show();
        QVERIFY(yuklendi(s.akis()));
        QVERIFY(bul(&s, QStringLiteral("sz-bos")));
        bekle(s.donustur());
        QCOMPARE(o.sunucu.istekSayisi("POST", yol("/donustur")), 0); // nothing chosen
        s.teklifSec(7);
        QVERIFY(bul(&s, QStringLiteral("sz-donustur"))->isEnabled());
        o.kayit.onayCevabi = false;
        bekle(s.donustur());
        QCOMPARE(o.sunucu.istekSayisi("POST", yol("/donustur")), 0);
        o.kayit.onayCevabi = true;
        bekle(s.donustur());
        QVERIFY(
            o.kayit.olaylar.contains(QStringLiteral("hata:Sözleşme oluşturulamadı|Teklif kabul edilmemiş.")));
        // After the refusal the quote is still chosen, so the user can press again without picking
        // it anew. The next press asks again and goes through.
        QCOMPARE(s.secilenTeklif().value_or(0), 7);
        bekle(s.donustur());
        QCOMPARE(o.yazilanlar("/donustur").constLast(), (Json{{"teklif_id", 7}}));
        // The toast comes before the change of page, and the page opened is that of the new
        // contract, 90, not of the quote, 7.
        QCOMPARE(o.kayit.olaylar.mid(o.kayit.olaylar.size() - 2),
                 (QStringList{"bildirim:Dönüştürüldü.", "git:/teklif/sozlesme?id=90"}));
    }

    // A conversion whose answer was lost, the list read again without its quote (the server made
    // the contract): the picker still shows the quote the button sends, and the second press goes
    // under the same request id.
    void donusturmeBelirsiz_data() {
        QTest::addColumn<Json>("kalanlar");
        QTest::newRow("başka aday kaldı")
            << Json::array({Json{{"id", 8}, {"no", "TKL-8"}, {"unvan", "Beta"}}});
        QTest::newRow("aday kalmadı") << Json::array();
    }
    void donusturmeBelirsiz() {
        QFETCH(Json, kalanlar);
        Ortam o;
        Json sonra = fixture3();
        sonra["adaylar"] = kalanlar;
        // The first list offers quote 7. The second, read after the lost answer, no longer does:
        // as one case with another candidate left, as the other with none, where the card itself
        // would normally not be shown.
        o.sunucu.yanitla("GET", yol("/liste"),
                         QList<Yanit>{Yanit::json(200, zarf(fixture3())), Yanit::json(200, zarf(sonra))});
        o.sunucu.yanitla(
            "POST", yol("/donustur"),
            QList<Yanit>{Yanit::dusur(), Yanit::json(200, zarf({{"belge_id", 90}}, "Dönüştürüldü."))});
        SozlesmelerEkrani s(o.k());
        s.show();
        QVERIFY(yuklendi(s.akis()));
        s.teklifSec(7);
        bekle(s.donustur());
        QVERIFY(yuklendi(s.akis()));
        QCOMPARE(o.sunucu.istekSayisi("GET", yol("/liste")), 2);
        auto *secici = bul<DpxSecici<qint64>>(&s, QStringLiteral("sz-aday"));
        QVERIFY(secici);
        // The picker keeps the quote with its full label though the list lacks it. If it fell back
        // to the prompt or to quote 8, the user would see something other than what the button
        // sends.
        QCOMPARE(secici->currentText(), QStringLiteral("TKL-7 — ACME · kabul edilmiş"));
        QCOMPARE(secici->gosterilen().value_or(0), 7);
        QVERIFY(bul(&s, QStringLiteral("sz-donustur"))->isEnabled());
        bekle(s.donustur());
        const QList<AlinanIstek> i = o.sunucu.istekler("POST", yol("/donustur"));
        QCOMPARE(i.size(), 2);
        QCOMPARE(i.at(1).json(), (Json{{"teklif_id", 7}}));
        // The same id and the same body let the server recognise the conversion it has already
        // done and answer with its contract, rather than make a second one.
        QCOMPARE(i.at(0).baslik("X-Istek-Kimligi"), i.at(1).baslik("X-Istek-Kimligi"));
        QCOMPARE(o.kayit.olaylar.constLast(), QStringLiteral("git:/teklif/sozlesme?id=90"));
    }

    // ---- the clause library

    void kutuphaneEkrani_data() {
        QTest::addColumn<QString>("q");
        QTest::addColumn<QString>("kategori");
        QTest::addColumn<QString>("sorgu");
        // Blank filters add nothing to the query. The search text is trimmed before it is sent.
        QTest::newRow("boş") << ""
                             << ""
                             << "";
        QTest::newRow("arama ve kategori") << "  fesih "
                                           << "Fesih"
                                           << "q=fesih&kategori=Fesih";
        // A category missing from the list is still sent as it was asked for, while the picker
        // shows its entry with the empty value.
        QTest::newRow("bilinmeyen kategori") << ""
                                             << "Yok"
                                             << "kategori=Yok";
    }
    void kutuphaneEkrani() {
        QFETCH(QString, q);
        QFETCH(QString, kategori);
        Ortam o;
        o.sunucu.jsonYanitla("GET", yol("/kutuphane"), 200, zarf(fixture4()));
        MaddeKutuphanesiEkrani m(o.k(), q, kategori);
        m.show();
        QVERIFY(yuklendi(m.akis()));
        QTest::qWait(20); // the content is shown at the next turn
        QTEST(o.sunucu.sonIstek().sorgu.toString(QUrl::FullyDecoded), "sorgu");
        QCOMPARE(m.kategoriSecici()->gosterilen().value_or(QStringLiteral("?")),
                 kategori == u"Fesih" ? kategori : QString());
        QCOMPARE(m.kategoriSecici()->ogeler().size(), 3);
        QVERIFY(bul(&m, QStringLiteral("mk-bos"))->isVisible());
        QVERIFY(!bul(&m, QStringLiteral("mk-yeni"))); // "edit" other than true
        QVERIFY(bul(&m, QStringLiteral("mk-ara"))->isEnabled());
    }

    // The cards: two a row from 1100, the pills and notes, buttons disabled while a write runs,
    // a declined archive sends nothing; a library of thousands makes only the cards near the view.
    void kutuphaneKartlari() {
        Ortam o;
        Json maddeler = Json::array();
        // A text of 150 × 21 = 3150 characters for clause 3, tall enough to need its own scroll
        // box; the other 599 are one short word.
        std::string uzun = "<p>";
        for (int i = 0; i < 150; ++i)
            uzun += "uzun bir madde metni ";
        uzun += "</p>";
        // The special marks are spread over the first three records: 1 has the note and the
        // mandatory mark, 2 is added automatically, 3 has the long text. Each check below can thus
        // also look at a neighbour without the mark.
        for (int i = 1; i <= 600; ++i)
            maddeler.push_back({{"id", i},
                                {"baslik", "Madde " + std::to_string(i)},
                                {"kategori", "Genel"},
                                {"icerik", i == 3 ? uzun : std::string("<p>Metin</p>")},
                                {"risk_notu", i == 1 ? "Avukata sor" : ""},
                                {"zorunlu", i == 1},
                                {"varsayilan_ekli", i == 2},
                                {"kullanim_sayisi", 3},
                                {"version_no", 2}});
        o.sunucu.jsonYanitla(
            "GET", yol("/kutuphane"), 200,
            zarf({{"izinler", {{"edit", true}}}, {"kategoriler", {"Genel"}}, {"maddeler", maddeler}}));
        o.sunucu.isle("POST", yol("/kutuphane/sil"), [](const AlinanIstek &) {
            return Yanit::json(200, zarf(nullptr, "Madde arşivlendi.")).gecikmeli(200);
        });
        MaddeKutuphanesiEkrani m(o.k(), {}, {});
        m.resize(1400, 860);
        m.show();
        QVERIFY(yuklendi(m.akis()));
        QTest::qWait(20);
        QVERIFY(m.kurulanKart() > 0);
        // The bound is loose on purpose of the check: it tells 600 cards made at once from a few
        // around the view, and does not depend on the exact height of a card.
        QVERIFY(m.kurulanKart() < 200);
        QVERIFY(bul(&m, QStringLiteral("mk-risk-1")));
        QVERIFY(!bul(&m, QStringLiteral("mk-risk-2")));
        QVERIFY(bul(&m, QStringLiteral("mk-zorunlu-1")));
        QVERIFY(bul(&m, QStringLiteral("mk-otomatik-2")));
        QVERIFY(bul(&m, QStringLiteral("mk-yeni")));
        // A text taller than 120 px scrolls in a box of its own; a short one needs none.
        const auto kutuda = [&](const char *ad) {
            QWidget *w = bul(&m, QString::fromLatin1(ad));
            // A widget in a scroll area is the child of the viewport, and that is the child of the
            // area, so the area stands two levels up.
            return w && qobject_cast<QScrollArea *>(w->parentWidget() ? w->parentWidget()->parentWidget()
                                                                      : nullptr);
        };
        QVERIFY(kutuda("mk-metin-3"));
        QVERIFY(!kutuda("mk-metin-2"));
        QCOMPARE(m.sutunSayisi(), 2);
        m.resize(1000, 860);
        QVERIFY(kosulBekle([&] { return m.sutunSayisi() == 1; }, 2000));
        // Taken after the change to one column, so that the growth measured below comes from the
        // scrolling and not from the new layout.
        const int once = m.kurulanKart();
        m.cerceve()->kaydirma()->verticalScrollBar()->setValue(
            m.cerceve()->kaydirma()->verticalScrollBar()->maximum());
        QVERIFY(kosulBekle([&] { return m.kurulanKart() > once; }, 2000));

        o.kayit.onayCevabi = false;
        bekle(m.arsivle(maddeler[0]));
        QCOMPARE(o.sunucu.istekSayisi("POST", yol("/kutuphane/sil")), 0);
        o.kayit.onayCevabi = true;
        QCoro::Task<> is = m.arsivle(maddeler[0]);
        QVERIFY(kosulBekle([&] { return m.akis()->mesgul(); }, 2000));
        // The write is about clause 1, the buttons looked at belong to clause 3: a running write
        // disables the whole screen's clause buttons, not just those of its own card.
        QVERIFY(!bul(&m, QStringLiteral("mk-duzenle-3"))->isEnabled());
        QVERIFY(!bul(&m, QStringLiteral("mk-arsiv-3"))->isEnabled());
        QVERIFY(kosulBekle([&] { return !m.akis()->mesgul(); }, 5000));
        QCOMPARE(o.yazilanlar("/kutuphane/sil").constFirst(), (Json{{"id", 1}}));
        QVERIFY(o.kayit.olaylar.contains(
            QStringLiteral("onay:Madde arşivlensin mi?|\"Madde 1\" kütüphaneden kalkar. "
                           "Bu metni kullanan belgeler etkilenmez.||1")));
    }
};

} // namespace tst_teklif_sozlesme

#include "tests/destek/test_kaydi.h"
// Makes the program's entry point. The class with Q_OBJECT is declared in a source file, so the
// generated code for it has to be included at the end, or its slots would be missing at link time.
QTEST_MAIN(tst_teklif_sozlesme::TstTeklifSozlesme)
#include "tst_teklif_sozlesme.moc"
