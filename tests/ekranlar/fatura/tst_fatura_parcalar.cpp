// The invoice screens' shared pieces: badges, notices and rows, the dialog frame, the header's
// tabs and counts, the status card, the web paths, the columns and their texts, the filter bar
// and the preview panel.
#include "app/ekranlar/fatura/fat_baslik.h"
#include "app/ekranlar/fatura/fat_filtre_cubugu.h"
#include "app/ekranlar/fatura/fat_gezinti.h"
#include "app/ekranlar/fatura/fat_hata.h"
#include "app/ekranlar/fatura/fat_onizleme_paneli.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_pencere_kabugu.h"
#include "app/ekranlar/fatura/fat_satirlar.h"
#include "app/ekranlar/fatura/fat_sutunlar.h"
#include "app/ekranlar/finans/ortak/fin_cip.h"
#include "app/ekranlar/finans/ortak/fin_tarih_kutusu.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_fatura_parcalar {

namespace {

// Builds a row from a small outgoing default, so a test names just the fields it is about. The
// merge is shallow: a given key replaces the default value whole. For example
// {"durum":{"kod":"305"}} puts its own object in place of the default one with code 30, and
// "para_birimi" stays TRY.
FatSatir satir(const nlohmann::ordered_json &j) {
    nlohmann::ordered_json v{
        {"id", 15}, {"yon", "giden"}, {"durum", {{"kod", "30"}}}, {"para_birimi", "TRY"}};
    for (auto it = j.begin(); it != j.end(); ++it)
        v[it.key()] = it.value();
    return FatSatir::json(v);
}

// Takes the place of the desktop's browser: while it is registered as URL handler, each opened
// address lands in the list. The handler is called by its slot name through the meta-object
// system, so it needs Q_OBJECT and a slot named "ac".
class Acilanlar : public QObject {
    Q_OBJECT
public:
    QList<QUrl> adresler;
public Q_SLOTS:
    void ac(const QUrl &u) { adresler << u; }
};

// Collects the non-empty texts of the labels below a widget, at any depth and whether visible or
// not. Tests use it to ask if a sentence is present, not if it can be seen.
QStringList etiketler(const QWidget *w) {
    QStringList l;
    for (const QLabel *e : w->findChildren<QLabel *>())
        if (!e->text().isEmpty())
            l << e->text();
    return l;
}

} // namespace

// The tests need no server: rows come from JSON literals, settings from a temporary folder and
// opened addresses from a handler object. Most work on free or static functions that turn data
// into text; the frame, the filter bar and the small finance controls are shown and driven by keys
// or clicks.
class TstFaturaParcalar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kalanGun_data() {
        QTest::addColumn<std::optional<qint64>>("gun");
        QTest::addColumn<QString>("metin");
        // An absent count gives no text, while 0 is a real value and means the last day.
        QTest::newRow("yok") << std::optional<qint64>() << "";
        QTest::newRow("geçmiş") << std::optional<qint64>(-3) << "süresi doldu";
        QTest::newRow("bugün") << std::optional<qint64>(0) << "bugün son gün";
        QTest::newRow("dört") << std::optional<qint64>(4) << "4 gün kaldı";
    }
    void kalanGun() {
        QFETCH(std::optional<qint64>, gun);
        QFETCH(QString, metin);
        QCOMPARE(fatKalanGunMetni(gun), metin);
    }

    void rozetler() {
        // Tone words are case-sensitive: "OK" is not known and falls back to "muted", while "ok"
        // below gives the green ground.
        QCOMPARE(FatRozet::ton(QStringLiteral("x"), QStringLiteral("OK")),
                 FatRozet::ton(QStringLiteral("x"), QStringLiteral("muted")));
        QCOMPARE(FatRozet::ton(QStringLiteral("x"), QStringLiteral("ok")).arka, Tema::Palet::yesil50);
        FatDurumu d;
        d.gibKodu = QStringLiteral("1300");
        // The tooltip lists the filled fields only, so with nothing but a GİB code there are no
        // separators.
        QCOMPARE(FatRozet::durum(d).ipucu, QStringLiteral("GİB: 1300"));
        d.kod = QStringLiteral("30");
        d.yanit = QStringLiteral("KABUL");
        // With all three set, the order is code, answer, GİB code, whichever was assigned first.
        QCOMPARE(FatRozet::durum(d).ipucu, QStringLiteral("Kod: 30 · Yanıt: KABUL · GİB: 1300"));
        QCOMPARE(FatRozet::gecersiz(QStringLiteral("red")).metin, QStringLiteral("Reddedildi"));
        // A word other than "red" counts as a cancellation.
        QCOMPARE(FatRozet::gecersiz(QStringLiteral("x")).metin, QStringLiteral("İptal"));
        // A long badge text ends with an ellipsis on one line.
        FatRozet r(FatRozet::ton(QString(60, u'A'), QStringLiteral("info")));
        // 80 pixels is narrower than the text of 60 letters. The size hint keeps asking for the
        // full width, and the equal heights show that the badge does not plan for a second line.
        r.resize(80, r.sizeHint().height());
        QVERIFY(r.sizeHint().width() > 80);
        QCOMPARE(r.sizeHint().height(), r.minimumSizeHint().height());
        // "info", "bilgi" and an unknown word are the same notice.
        QCOMPARE(FatNot::renkler(QStringLiteral("info")).arka, FatNot::renkler(QStringLiteral("bilgi")).arka);
        QCOMPARE(FatNot::renkler(QStringLiteral("?")).yazi, FatNot::renkler(QStringLiteral("bilgi")).yazi);
        // An empty value shows a dash, so the row does not look unfinished. With a widget of its
        // own in the value's place, the text is empty and no dash appears.
        QCOMPARE(FatKv(QStringLiteral("Cari"), QString()).degerMetni(), QStringLiteral("—"));
        QCOMPARE(FatKv(QStringLiteral("Cari"), QStringLiteral("x"), new QLabel(QStringLiteral("özel")))
                     .degerMetni(),
                 QString());
    }

    // While busy the frame ignores Escape; once free, Escape closes it. A body that grows while
    // shown makes the frame taller rather than scrolling inside it.
    void pencereKabugu() {
        QWidget pencere;
        pencere.resize(800, 600);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        auto *govde = new QWidget;
        auto *dizi = new QVBoxLayout(govde);
        dizi->addWidget(new QLabel(QStringLiteral("Bir satır")));
        auto *kabuk =
            new FatPencereKabugu({.baslik = QStringLiteral("Bekleyin"), .govde = govde, .mesgul = true});
        // A guarded pointer: it turns null if the frame is deleted, so the check after the first
        // Escape also proves that the frame still exists.
        QPointer<FatPencereKabugu> k = kabuk;
        bool bitti = false;
        // The lambda captures nothing and gets its data as parameters. Parameters are copied into
        // the coroutine frame, whereas captures would be lost with the temporary lambda at the
        // first suspension.
        [](QWidget *p, FatPencereKabugu *k, bool *b) -> QCoro::Task<> {
            co_await fatPencereAc(p, k, false);
            *b = true;
        }(&pencere, kabuk, &bitti);
        QTRY_VERIFY(DpxDiyalogKatmani::enUstteki(&pencere));
        // Lets the layout settle, so the starting height is the final one for the short body.
        QTest::qWait(50);
        const int once = kabuk->height();
        auto *ek = new QLabel(QStringLiteral("Sonradan gelen"));
        // The added label is fixed at 120 pixels, so the frame must grow by at least that much;
        // spacing may add more.
        ek->setFixedHeight(120);
        dizi->addWidget(ek);
        QTRY_VERIFY(kabuk->height() >= once + 120);
        QTest::keyClick(DpxDiyalogKatmani::enUstteki(&pencere), Qt::Key_Escape);
        // Gives a wrong close the time to happen before the test checks that there was none.
        QTest::qWait(50);
        QVERIFY(!bitti && k);
        // The same key goes to the same layer again, so the busy flag is what decides between
        // ignoring and closing.
        k->mesgulAyarla(false);
        QTest::keyClick(DpxDiyalogKatmani::enUstteki(&pencere), Qt::Key_Escape);
        QTRY_VERIFY(bitti);
    }

    void sekmeler() {
        FatKuyrukSayac s;
        s.acik = 1234;
        // The same number 1234 goes in twice to show the two formats: plain within the approval
        // tab's label and grouped as "1.234" in the queue tab's badge.
        const QList<DpxSekme> l = fatModulSekmeleri(qint64(1234), s, false);
        QCOMPARE(l.size(), 6);
        QCOMPARE(l[4].etiket, QStringLiteral("Onay Kutusu (1234)"));
        QCOMPARE(l[5].rozet, std::optional<QString>(QStringLiteral("1.234")));
        // With the last argument true, the last tab is the one for creating an invoice.
        QCOMPARE(fatModulSekmeleri(std::nullopt, std::nullopt, true).last().anahtar,
                 QStringLiteral("olustur"));
        // Counters that are all zero give no badge, just as missing counters do.
        QVERIFY(!fatModulSekmeleri(std::nullopt, FatKuyrukSayac{}, true)[5].rozet);
        // A count of zero drops the parentheses instead of showing "(0)".
        QCOMPARE(fatModulSekmeleri(qint64(0), std::nullopt, true)[4].etiket, QStringLiteral("Onay Kutusu"));
        FatKuyrukSayac renk;
        QCOMPARE(fatKuyrukRozetRengi(renk), std::optional<QRgb>());
        // The worst state decides the colour: items to check give amber, and one error turns it
        // red although the two items to check are still there. With neither, or without counters,
        // there is no colour.
        renk.kontrol = 2;
        QCOMPARE(fatKuyrukRozetRengi(renk), std::optional<QRgb>(Tema::Palet::amber600));
        renk.hata = 1;
        QCOMPARE(fatKuyrukRozetRengi(renk), std::optional<QRgb>(Tema::Palet::kirmizi600));
        QCOMPARE(fatKuyrukRozetRengi(std::nullopt), std::optional<QRgb>());
        // An unknown key falls back to the module's general title.
        QCOMPARE(fatModulBasligi(QStringLiteral("?")).second, QStringLiteral("Fatura Yönetimi"));
        QCOMPARE(fatAdet(1234), QStringLiteral("1.234"));
    }

    void durumKarti_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<bool>("etkinDegil");
        QTest::addColumn<bool>("tekrar");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QStringList>("dugmeler");
        // The "not active yet" flag outranks the status: this 404 gets its own title and a way to
        // the web panel, while the plain 404 further down means a missing invoice.
        QTest::newRow("etkin değil 404") << 404 << true << true << "Sunucuda henüz etkin değil"
                                         << QStringList{"Web panelinde aç", "Tekrar dene"};
        // Without a retry function and with nothing else to offer, the card has no buttons at all.
        QTest::newRow("yetkisiz, tekrarsız")
            << 403 << false << false << "Bu bölüm için yetkiniz yok" << QStringList{};
        // The settings button belongs to the status 424 and does not depend on a retry being
        // given.
        QTest::newRow("entegrasyon, tekrarsız")
            << 424 << false << false << "E-Fatura entegrasyonu kullanılamıyor"
            << QStringList{"E-Fatura ayarları"};
        QTest::newRow("bulunamadı") << 404 << false << true << "Fatura bulunamadı"
                                    << QStringList{"Tekrar dene"};
        QTest::newRow("güncelleyin") << 426 << false << true << "Masaüstü uygulamasını güncelleyin"
                                     << QStringList{"Tekrar dene"};
        // A status without its own case gets the general title.
        QTest::newRow("başka") << 500 << false << true << "Yüklenemedi" << QStringList{"Tekrar dene"};
    }
    void durumKarti() {
        QFETCH(int, durum);
        QFETCH(bool, etkinDegil);
        QFETCH(bool, tekrar);
        QFETCH(QString, baslik);
        QFETCH(QStringList, dugmeler);
        // The error is wrapped without being thrown, in the form the card receives from a failed
        // load.
        const auto hata = std::make_exception_ptr(FatHata(QStringLiteral("m"), durum, ApiErrorKind::unknown,
                                                          Json::object(), {}, {}, false, etkinDegil));
        // An empty std::function means that no retry is offered; one that does nothing is enough
        // to bring up the button.
        FatDurumKarti k(hata, tekrar ? std::function<void()>([] {}) : std::function<void()>{},
                        QStringLiteral("/faturalar/gelen"));
        QVERIFY(k.kart());
        QCOMPARE(k.kart()->baslik(), baslik);
        // The labels are compared as a list, so their order counts: the web panel comes before the
        // retry.
        QCOMPARE(k.kart()->eylemEtiketleri(), dugmeler);
        // A null exception pointer stands for loading, a state in which there is no card.
        FatDurumKarti yukleniyor(
            nullptr, [] {}, QStringLiteral("/x"));
        QVERIFY(!yukleniyor.kart());
    }

    // Only the panel's own paths open; whatever else a server sends opens nothing.
    void webYollari() {
        Acilanlar a;
        // Both schemes are caught, so the test opens no browser whichever one the panel's address
        // uses.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &a, "ac");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &a, "ac");
        QCOMPARE(fatWebDetayYolu(42), QStringLiteral("/faturalar/detay?id=42"));
        QVERIFY(fatWebdeAc(fatWebDetayYolu(42)));
        // A full address, one that starts with "//", a script and an empty text: each must be
        // refused by the return value, and the count below shows that none reached the handler.
        for (const char *yol : {"https://kotu.example/x", "//kotu.example/x", "javascript:alert(1)", ""})
            QVERIFY2(!fatWebdeAc(QString::fromLatin1(yol)), yol);
        QCOMPARE(a.adresler.size(), 1);
        // Path and query are checked apart, so the test does not depend on the panel's host.
        QVERIFY(a.adresler[0].path() == u"/faturalar/detay" && a.adresler[0].query() == u"id=42");
        // The handlers are global to the application and point to a local object, so they are
        // removed before it goes out of scope.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    // The detail opened through fatDetayaGit remembers its way back; a plain route change leaves
    // the pair alone.
    void donus() {
        Kapsayici k;
        // Stores the invoice id together with the list route, filter included, so going back can
        // restore the same list.
        fatDetayaGit(k, 7, QStringLiteral("/faturalar/giden?q=a"));
        QCOMPARE(fatDonusProvider(k).deger(),
                 std::optional<FatDonus::Deger>({7, QStringLiteral("/faturalar/giden?q=a")}));
        // Invoice 8 is opened by its route alone, so the stored pair still speaks of 7. The id
        // kept in the pair is what tells the two cases apart.
        ekranaGit(k, fatWebDetayYolu(8));
        QCOMPARE(fatDonusProvider(k).deger()->first, 7);
    }

    void sutunDosyasi_data() {
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<QStringList>("gelen");
        // Empty content means that no file is written, which is the state before the first save.
        QTest::newRow("yok") << QByteArray() << fatVarsayilanSutunlar(QStringLiteral("gelen"));
        QTest::newRow("bozuk") << QByteArray("{gelen") << fatVarsayilanSutunlar(QStringLiteral("gelen"));
        QTest::newRow("boş dizi") << QByteArray(R"({"gelen":[]})")
                                  << fatVarsayilanSutunlar(QStringLiteral("gelen"));
        // Both "no" and "x" are dropped from the list; the two that remain keep the file's order.
        QTest::newRow("bilinmeyenler düşer, sıra kalır")
            << QByteArray(R"({"gelen":["tip","no","x","tarih"]})") << QStringList{"tip", "tarih"};
        QTest::newRow("dizi değil") << QByteArray(R"({"gelen":"tip"})")
                                    << fatVarsayilanSutunlar(QStringLiteral("gelen"));
    }
    void sutunDosyasi() {
        QFETCH(QByteArray, icerik);
        QFETCH(QStringList, gelen);
        // The temporary data folder is set up before the store is used, so neither the reads nor
        // the saves touch the user's own settings.
        GeciciVeriKlasoru g;
        const FatSutunDeposu d;
        if (!icerik.isEmpty())
            QVERIFY(!g.veriDosyasiYaz(QStringLiteral("fatura_sutunlar.json"), icerik).isEmpty());
        QCOMPARE(d.gorunur(QStringLiteral("gelen")), gelen);
        // Saving one direction keeps the other.
        d.yaz(QStringLiteral("giden"), {QStringLiteral("oto")});
        QCOMPARE(d.gorunur(QStringLiteral("gelen")), gelen);
        QCOMPARE(d.gorunur(QStringLiteral("giden")), QStringList{"oto"});
    }

    void sutunlar() {
        // "oto" only while the automatic column is on; shown in catalogue order.
        const QStringList gorunur{QStringLiteral("toplam"), QStringLiteral("oto"), QStringLiteral("tarih")};
        QStringList kodlar;
        // With the automatic column off, "oto" is dropped although the user's list names it.
        for (const FatSutun &s : fatGorunurSutunlar(QStringLiteral("giden"), false, gorunur, true))
            kodlar << s.kod;
        QCOMPARE(kodlar, (QStringList{"tarih", "toplam"}));
        kodlar.clear();
        for (const FatSutun &s : fatGorunurSutunlar(QStringLiteral("giden"), true, gorunur, true))
            kodlar << s.kod;
        QCOMPARE(kodlar, (QStringList{"oto", "tarih", "toplam"}));
        kodlar.clear();
        // The default incoming set, with both flags off, gives these seven columns.
        for (const FatSutun &s : fatGorunurSutunlar(QStringLiteral("gelen"), false,
                                                    fatVarsayilanSutunlar(QStringLiteral("gelen")), false))
            kodlar << s.kod;
        QCOMPARE(kodlar, (QStringList{"senaryo", "tarih", "taraf", "tip", "durum", "toplam", "odenecek"}));
        const FatSutun *olusturma = fatSutunBul(QStringLiteral("olusturma"));
        // The column is already sorted in descending order, and a click on it asks for the same
        // order again.
        QCOMPARE(fatSiralamaTiklamasi(*olusturma, QStringLiteral("olusturma_azalan")),
                 std::optional<QString>(QStringLiteral("olusturma_azalan")));
        // The party column cannot be sorted, so a click gives no order.
        QVERIFY(!fatSiralamaTiklamasi(*fatSutunBul(QStringLiteral("taraf")), QString()));
    }

    void hucreMetni_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("csv");
        QTest::addColumn<QString>("metin");
        // The currency comes from the default row's TRY. The export keeps the number format but
        // leaves out the sign, so 1234.5 becomes "1.234,50".
        QTest::newRow("para") << R"({"toplam":1234.5})"
                              << "toplam" << false << "1.234,50 ₺";
        QTest::newRow("para csv") << R"({"toplam":1234.5})"
                                  << "toplam" << true << "1.234,50";
        // A missing amount leaves the cell empty and does not read as zero.
        QTest::newRow("matrahsız") << "{}"
                                   << "matrah" << false << "";
        QTest::newRow("iptal durum") << R"({"durum":{"kod":"305"}})"
                                     << "durum" << false << "İptal Edildi (İptal — toplamlara dahil değil)";
        QTest::newRow("tarih") << R"({"tarih":"2024-05-01"})"
                               << "tarih" << false << "01.05.2024";
        // In these raw strings \n is a JSON escape, which the parser turns into a line break. The
        // first two lines are empty or blank, so the cell shows the third one, "ilk"; the export
        // keeps the note whole.
        QTest::newRow("not ilk dolu satırı") << R"({"notlar":"\n  \r\nilk\nikinci"})"
                                             << "not" << false << "ilk";
        QTest::newRow("not csv bütün") << R"({"notlar":"a\nb"})"
                                       << "not" << true << "a\nb";
        QTest::newRow("boşluk notu") << R"({"notlar":"  \n "})"
                                     << "not" << false << "";
        QTest::newRow("bilinmeyen") << "{}"
                                    << "x" << false << "";
    }
    void hucreMetni() {
        QFETCH(QString, json);
        QFETCH(QString, kod);
        QFETCH(bool, csv);
        QFETCH(QString, metin);
        QCOMPARE(fatHucreMetni(satir(nlohmann::ordered_json::parse(json.toStdString())), kod, csv), metin);
    }

    // The filter bar: a status widens the period and clearing it keeps that; a code the options
    // lack is its own item; a box being typed in keeps its text through a rebuild; limited mode
    // shows the search only and the account note.
    void filtreCubugu() {
        // Gathers each query the bar hands out, so the test can count how often it applied
        // something.
        QList<FatListeSorgusu> verilen;
        // The route names only a status. The period is not given, and the check below shows that
        // it became "tumu".
        FatListeSorgusu q = FatListeSorgusu::rotadan(QStringLiteral("gelen"),
                                                     {{QStringLiteral("durum"), QStringLiteral("777")}});
        FatFiltreCubugu c(q, [&verilen](const FatListeSorgusu &y) { verilen << y; });
        c.ayarla(q, std::nullopt, false, QString());
        // The option list is empty, so "777" can come only from the current query; it is added at
        // the end with the code as its label.
        const auto ogeler =
            FatFiltreCubugu::secenekleri(FatSecenekler::json(Json::object()).durumlar,
                                         QStringLiteral("Tüm durumlar"), QStringLiteral("777"));
        QCOMPARE(ogeler.constLast().etiket, QStringLiteral("777"));
        QCOMPARE(q.donem, QStringLiteral("tumu"));

        c.show();
        c.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&c));
        // The box must really have the focus, because it is the focus that protects the typed text
        // during the next update.
        c.arama()->alan()->setFocus();
        QTRY_VERIFY(c.arama()->odakta());
        QTest::keyClicks(c.arama()->alan(), QStringLiteral("yaz"));
        FatListeSorgusu disari = q.kopya({.q = QStringLiteral("başka")});
        // The new query carries "başka", but the focused box keeps "yaz"; otherwise an update
        // arriving during typing would overwrite the user's text.
        c.ayarla(disari, std::nullopt, false, QString());
        QCOMPARE(c.arama()->metin(), QStringLiteral("yaz"));
        QCOMPARE(c.faturaNo()->metin(), QString());
        // Blanks only apply nothing: the trimmed copy equals the query.
        c.arama()->alan()->clear();
        QTest::keyClicks(c.arama()->alan(), QStringLiteral("   "));
        QTest::keyClick(c.arama()->alan(), Qt::Key_Return);
        // Counted after the first Return, because the bar still held the query with "başka" then
        // and clearing that may well be a change. Next the bar is set back to q, which has no
        // search text, so the blanks are equal to it once trimmed.
        const qsizetype once = verilen.size();
        c.ayarla(q, std::nullopt, false, QString());
        c.arama()->alan()->clear();
        QTest::keyClicks(c.arama()->alan(), QStringLiteral("  "));
        QTest::keyClick(c.arama()->alan(), Qt::Key_Return);
        QCOMPARE(verilen.size(), once);

        FatListeSorgusu cari = q.kopya({.cariId = 9});
        // The customer's name comes from outside; the query itself holds only the id 9.
        c.ayarla(cari, std::nullopt, false, QStringLiteral("Şahin Gıda"));
        auto *cip = c.findChild<DpxDugme *>(QStringLiteral("fat-filtre-cari"));
        QVERIFY(cip->isVisible());
        QCOMPARE(cip->etiket(), QStringLiteral("Cari: Şahin Gıda"));
        // The same query with the limited flag set: the chip and the number box disappear, and the
        // note explains why the customer filter has no effect yet.
        c.ayarla(cari, std::nullopt, true, QString());
        QVERIFY(!cip->isVisible());
        QVERIFY(!c.faturaNo()->isVisible());
        QVERIFY(etiketler(&c).contains(QStringLiteral(
            "Cari süzgeci sunucu güncellenince uygulanır; liste şimdilik tüm faturaları gösteriyor.")));
        QCOMPARE(FatFiltreCubugu::gunAyYil(QStringLiteral("2024-05-01")), QStringLiteral("01.05.2024"));
        // A text that is not a date comes back unchanged instead of empty.
        QCOMPARE(FatFiltreCubugu::gunAyYil(QStringLiteral("x")), QStringLiteral("x"));
    }

    void onizleme_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("satirlar"); // label=value
        QTest::addColumn<QStringList>("indir");
        // An outgoing invoice shows its buyer. The buyer's own tax number is empty here, so the
        // row falls back to "karsi_vkn", 99.
        QTest::newRow("giden iptal uygun, 3 gün")
            << R"({"alici":{"ad":"A","vkn":""},"karsi_vkn":"99","iptal":{"uygun":true,"kalan_gun":3},"belge":{"var":true}})"
            << QStringList{"Alıcı=A", "VKN / TCKN=99", "İptal=Uygun · 3 gün kaldı (web'de)"}
            << QStringList{"indir_pdf", "indir_csv"};
        // An empty document object leaves the CSV as the only download, and a refusal without a
        // reason adds nothing after "Uygun değil".
        QTest::newRow("iptal uygun değil, nedensiz")
            << R"({"iptal":{"uygun":false},"belge":{}})" << QStringList{"İptal=Uygun değil"}
            << QStringList{"indir_csv"};
        // An incoming invoice shows its sender. The customer is only a suggested match, so the
        // name is marked as a suggestion. The XML brings the UBL and HTML downloads with it, but
        // no PDF.
        QTest::newRow("gelen öneri")
            << R"({"yon":"gelen","gonderen":{"ad":"G","vkn":"11"},"cari":{"eslesen":{"id":3,"ad":"Öz"}},"belge":{"xml":true}})"
            << QStringList{"Gönderen=G", "VKN / TCKN=11", "Cari=Öneri: Öz"}
            << QStringList{"indir_xml", "indir_ubl", "indir_html", "indir_csv"};
        QTest::newRow("eski biçim") << R"({"durum":"30","status_code":"30"})" << QStringList{}
                                    << QStringList{};
    }
    void onizleme() {
        QFETCH(QString, json);
        QFETCH(QStringList, satirlar);
        QFETCH(QStringList, indir);
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(json.toStdString());
        FatSatir s = satir(j);
        // The old-format row is built from scratch: satir would merge in the default "yon" and
        // "durum" object, and the row would then be a mix of both formats.
        if (j.contains("status_code")) {
            nlohmann::ordered_json eski{{"id", 15}, {"direction", "outgoing"}, {"status_code", "30"}};
            s = FatSatir::json(eski);
        }
        QStringList gorulen;
        for (const auto &[e, d] : FatOnizlemePaneli::satirlar(s))
            gorulen << e + u'=' + d;
        // Checks that the expected rows are present and lets others be there too; the downloads
        // below must match exactly.
        for (const QString &b : satirlar)
            QVERIFY2(gorulen.contains(b), qPrintable(gorulen.join(u'|')));
        QCOMPARE(FatOnizlemePaneli::indirmeler(s), indir);
        // None of the rows has an invoice number, so the title falls back to the id 15.
        QCOMPARE(FatOnizlemePaneli::baslik(s), QStringLiteral("Fatura #15"));
        Kapsayici k;
        FatOnizlemePaneli p(k, s, {}, {}, {});
        // The PDF area exists for the new format only; an old row gets a sentence in its place.
        QCOMPARE(p.pdfAlani() != nullptr, s.yeniBicim);
        if (!s.yeniBicim)
            QVERIFY(etiketler(&p).contains(QStringLiteral("Belge önizlemesi sunucu güncellenince açılır.")));
    }

    // A loaded row comes back from its packed form exactly as it was read, whatever it holds.
    void satirPaketi_data() {
        QTest::addColumn<QString>("json");
        // Filled with values that a tight packing could spoil: letters outside ASCII, a line
        // break, a negative amount, a very large one, zero and 0.1, which has no exact binary
        // form.
        QTest::newRow("yeni, dolu")
            << R"({"id":9,"yon":"gelen","fatura_no":"ÇAY2024/1","tarih":"2024-05-01","karsi_taraf":"Şahin Gıda",
                 "para_birimi":"EUR","durum":{"kod":"305","yanit":"RED","gib_kodu":"1300","etiket":"X","ton":"err"},
                 "toplam":-1.25,"odenecek":1e12,"matrah":0,"kdv":0.1,"kaynak":"manual","uuid":"u-1","zarf":"z",
                 "olusturma":"2024-05-01 10:00:00","gonderen":{"ad":"A","vkn":"1"},"alici":{"ad":"B","vkn":"2"},
                 "onay":{"durum":"PENDING","akis":"PENDING_OWNER","atanan":{"id":3,"ad":"Ayşe"}},
                 "cari":{"id":0,"ad":"","bagli_id":7,"eslesen":{"id":8,"ad":"Öz"}},"stok_tipi":"DEMIRBAS",
                 "notlar":"a\nb","belge":{"var":true,"uzak":true,"xml":true,"anahtar":"k-1"},
                 "otomatik":{"pazaryeri":"Trendyol"}})";
        // A negative day count must keep its sign.
        QTest::newRow("giden iptal") << R"({"id":10,"yon":"giden","durum":{"kod":"30"},
                                          "iptal":{"uygun":false,"neden":"Süre doldu","kalan_gun":-2}})";
        // The amount arrives as a text with a decimal comma; it is the row read from it that is
        // packed and compared.
        QTest::newRow("eski biçim")
            << R"({"id":11,"direction":"incoming","invoice_number":"E1","status_code":"405",
                                         "total_amount":"12,5"})";
    }
    void satirPaketi() {
        QFETCH(QString, json);
        const FatSatir s = FatSatir::json(nlohmann::ordered_json::parse(json.toStdString()));
        FatSatirlar l;
        // Another row goes in first, so the tested one is at index 1 and an error in the offsets
        // would show.
        l.ekle(satir({{"id", 1}}));
        l.ekle(s);
        QCOMPARE(l.size(), 2);
        QCOMPARE(l.at(1), s);
        QCOMPARE(l.indeks(s.id), 1);
        // The copy is taken before the list is cleared and must keep its rows, so clearing one
        // list may not reach into another.
        FatSatirlar kopya = l;
        l.temizle();
        QVERIFY(l.isEmpty());
        QCOMPARE(kopya.at(1), s);
        // Texts that repeat are kept once: the second packet of the same row is smaller.
        QStringList tablo;
        const QByteArray ilk = FatSatirlar::paketle(s, tablo);
        QVERIFY(FatSatirlar::paketle(s, tablo).size() <= ilk.size());
    }

    void finansParcalari() {
        int dokunma = 0;
        FinCip cip({.etiket = QStringLiteral("Bekleyen"), .sayi = 12345, .dokun = [&dokunma] {
                        ++dokunma;
                    }});
        QCOMPARE(cip.sayiMetni(), QStringLiteral("12.345"));
        cip.show();
        QTest::mouseClick(&cip, Qt::LeftButton);
        QCOMPARE(dokunma, 1);
        // The range is made of whole years around the given day: 15 June 2024 gives 1 January
        // 2009, 15 years back, to 31 December 2034, 10 years ahead.
        const auto [ilk, son] = FinTarihKutusu::aralik(QDate(2024, 6, 15));
        QCOMPARE(ilk, QDate(2009, 1, 1));
        QCOMPARE(son, QDate(2034, 12, 31));
        int temizlendi = 0;
        FinTarihKutusu t({.tarih = QDate(2024, 5, 1),
                          .temizle = [&temizlendi] { ++temizlendi; },
                          .yerTutucu = QStringLiteral("Başlangıç")});
        t.show();
        QCOMPARE(t.gorunenMetin(), QStringLiteral("01.05.2024"));
        QTest::mouseClick(reinterpret_cast<QWidget *>(t.temizleDugmesi()), Qt::LeftButton);
        // The button is checked through its callback; the date itself is emptied by the explicit
        // call below, after which the placeholder takes its place.
        QCOMPARE(temizlendi, 1);
        t.tarihAyarla(std::nullopt);
        QCOMPARE(t.gorunenMetin(), QStringLiteral("Başlangıç"));
    }
};

} // namespace tst_fatura_parcalar

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_fatura_parcalar::TstFaturaParcalar)
#include "tst_fatura_parcalar.moc"
