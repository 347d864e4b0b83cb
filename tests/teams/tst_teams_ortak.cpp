/*
 * Checks the shared teams helpers for colours, initials, file kinds, times and error texts, then
 * the widgets, boxes, person picker and favourite button built beside them. Boxes open as a layer
 * over the window that init() makes, and the local helpers find the topmost layer and reach its
 * children by object name. A box test starts the task, acts on the box, then waits for the task
 * and compares its answer. Favourite tests script the server before they create the button, which
 * loads the bootstrap without being asked.
 */
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/toast_yuvasi.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/teams/teams_favori_dugmesi.h"
#include "app/teams/teams_kisi_secici.h"
#include "app/teams/teams_ogeler.h"
#include "app/teams/teams_ortak.h"
#include "app/teams/teams_palet.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <memory>
#include <stdexcept>

using namespace tarvix;
using namespace tarvix::teams;
using namespace tarvix::test;

namespace tst_teams_ortak {

namespace {

// Null when the window has no open layer, so a test can check that a box is there before touching
// it.
QWidget *kutu(QWidget *pencere) {
    DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(pencere);
    return k ? k->kutu() : nullptr;
}

// Null when no box is open, when no child has that name, and also when the child is not a T. The
// name is read as Latin-1, so it cannot hold letters such as ş.
template <class T = QWidget> T *parca(QWidget *pencere, const char *ad) {
    QWidget *k = kutu(pencere);
    return k ? k->findChild<T *>(QString::fromLatin1(ad)) : nullptr;
}

// The point is in the layer's own coordinates, close to its top left corner, so it lands beside
// the box and not on it. A layer must be open.
void disariTikla(QWidget *pencere) {
    QTest::mouseClick(DpxDiyalogKatmani::enUstteki(pencere), Qt::LeftButton, {}, QPoint(5, 5));
}

// The literals hold Turkish letters as UTF-8, so they are decoded with fromUtf8; Latin-1 would
// garble names such as Ayşe.
TeamsContact kisi(qint64 id, const char *ad, const char *soyad, const char *eposta) {
    TeamsContact k;
    k.id = id;
    k.firstName = QString::fromUtf8(ad);
    k.lastName = QString::fromUtf8(soyad);
    k.email = QString::fromUtf8(eposta);
    return k;
}

// Searches expect ids in this order. Person 4 has no name and can be found by e-mail alone; person
// 3 has another mail domain, so a search for "firma.com" leaves that one out.
const QList<TeamsContact> kKisiler{
    kisi(1, "Ayşe", "Kaya", "ayse@firma.com"), kisi(2, "Burak", "Demir", "burak@firma.com"),
    kisi(3, "Cem", "Yıldız", "cem@ornek.net"), kisi(4, "", "", "destek@firma.com")};

// QVERIFY returns from this helper and not from the test that called it: a missing row is recorded
// as a failure, but the caller runs on.
void tikla(KisiSecDialog *d, qint64 id) {
    auto *satir = d->findChild<QWidget *>(QStringLiteral("kisi_%1").arg(id));
    QVERIFY(satir);
    auto *kutu = satir->findChild<DpxOnayKutusu *>(QStringLiteral("sec"));
    QVERIFY(kutu);
    // Clicks 8 px from the left edge instead of the default centre, so the click stays at the left
    // end however wide the row makes the widget.
    QTest::mouseClick(kutu, Qt::LeftButton, {}, QPoint(8, kutu->height() / 2));
}

const QString kKok = QStringLiteral("/api/mobile");
const QString kBootstrap = kKok + QStringLiteral("/teams/bootstrap");
const QString kFavori = kKok + QStringLiteral("/teams/favorites");

// Without a favourite the key is still there with an empty list. The entry is project 7, the same
// target the favourite buttons below are created for.
Json bootstrap(bool favori) {
    Json favoriler = Json::array();
    if (favori)
        favoriler.push_back(Json{{"target_type", "project"}, {"target_id", 7}, {"name", "Depo"}});
    return Json{{"contacts", Json::array()}, {"favorites", favoriler}};
}

// Built from top to bottom: auth needs the server's address and oturum needs auth, so keep the
// order.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kKok)};
    std::unique_ptr<Kapsayici> oturum = std::make_unique<Kapsayici>(auth.kapsayici, nullptr);
};

} // namespace

class TstTeamsOrtak : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this before each test function and again for each data row, so no box carries
    // over from one row to the next. The window is activated because the rename test checks
    // keyboard focus.
    void init() {
        pencere_ = std::make_unique<QWidget>();
        pencere_->resize(1000, 700);
        pencere_->show();
        pencere_->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(pencere_.get()));
    }
    // Deletes the window's children too, including the button that favoriHatasi() leaves to it.
    void cleanup() { pencere_.reset(); }

    void renkler() {
        QCOMPARE(teamsRenk(-3), teamsRenk(3));
        QCOMPARE(teamsRenk(8), teamsRenk(0));
        QCOMPARE(teamsRenk(0), Tema::Palet::civit500);
        // The sign is dropped before the remainder is taken: 15 % 8 is 7. In C++ -15 % 8 is -7,
        // which would index outside the palette.
        QCOMPARE(teamsRenk(-15), palet::kUyeRenkleri[7]);
        QCOMPARE(durumRengi(QStringLiteral("busy")), Tema::Palet::kirmizi600);
        QCOMPARE(durumRengi(QStringLiteral("away")), Tema::Palet::gri400);
    }

    void basHarfi_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("boşluk sonra ı") << QStringLiteral("  ılgaz") << QStringLiteral("I");
        // Turkish casing is needed here: i becomes İ, where the default Unicode rule gives I.
        QTest::newRow("i") << QStringLiteral("irem") << QStringLiteral("İ");
        QTest::newRow("ö") << QStringLiteral("ömer") << QStringLiteral("Ö");
        QTest::newRow("büyük") << QStringLiteral("Zeynep") << QStringLiteral("Z");
        QTest::newRow("boş") << QString() << QStringLiteral("?");
        // Blanks are trimmed before the emptiness check, so a blank name gives "?" and not a
        // space.
        QTest::newRow("yalnız boşluk") << QStringLiteral("   ") << QStringLiteral("?");
    }
    void basHarfi() {
        QFETCH(QString, ad);
        QFETCH(QString, beklenen);
        QCOMPARE(basHarf(ad), beklenen);
    }

    void dosyaTurleri_data() {
        QTest::addColumn<QString>("ad");
        // The enum is carried as an int, a type QtTest can store and print without further
        // registration.
        QTest::addColumn<int>("tur");
        QTest::newRow("PDF büyük") << QStringLiteral("Rapor.PDF") << int(DosyaTuru::pdf);
        // The last extension decides, and gz is not among the archive kinds, so this falls to the
        // general kind although rar does not.
        QTest::newRow("gz") << QStringLiteral("yedek.tar.gz") << int(DosyaTuru::dosya);
        QTest::newRow("noktasız") << QStringLiteral("BENIOKU") << int(DosyaTuru::dosya);
        // A trailing dot leaves an empty extension, which is treated like a name with no dot.
        QTest::newRow("sonda nokta") << QStringLiteral("ad.") << int(DosyaTuru::dosya);
        // The text after the last dot counts: docx, not v2.
        QTest::newRow("docx") << QStringLiteral("teklif.v2.docx") << int(DosyaTuru::yazi);
        QTest::newRow("csv") << QStringLiteral("liste.CSV") << int(DosyaTuru::tablo);
        QTest::newRow("pptx") << QStringLiteral("sunum.pptx") << int(DosyaTuru::sunum);
        QTest::newRow("rar") << QStringLiteral("arsiv.rar") << int(DosyaTuru::arsiv);
        QTest::newRow("txt") << QStringLiteral("not.txt") << int(DosyaTuru::metin);
    }
    void dosyaTurleri() {
        QFETCH(QString, ad);
        QFETCH(int, tur);
        QCOMPARE(int(dosyaTuru(ad)), tur);
        // Holds for the general kind as well, so an unknown extension still gets an icon.
        QVERIFY(!dosyaIkonu(ad).bos());
    }

    void saatler_data() {
        // The optional keeps a missing time apart from an empty one; both must come out as empty
        // text.
        QTest::addColumn<std::optional<QString>>("metin");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("boşluklu") << std::optional(QStringLiteral("2024-03-05 09:07:00"))
                                  << QStringLiteral("09:07");
        // The hour is shown as written: the Z must not shift 09:07 to the machine's own zone.
        QTest::newRow("bölgeli") << std::optional(QStringLiteral("2024-03-05T09:07:00Z"))
                                 << QStringLiteral("09:07");
        QTest::newRow("kenar boşluklu")
            << std::optional(QStringLiteral("  2024-03-05 18:30 ")) << QStringLiteral("18:30");
        // A day without a time is still a valid date and reads as midnight, unlike text that is no
        // date, which gives nothing.
        QTest::newRow("yalnız gün") << std::optional(QStringLiteral("2024-03-05")) << QStringLiteral("00:00");
        QTest::newRow("boş") << std::optional(QString()) << QString();
        QTest::newRow("tarih değil") << std::optional(QStringLiteral("yarın")) << QString();
        QTest::newRow("yok") << std::optional<QString>() << QString();
    }
    void saatler() {
        QFETCH(std::optional<QString>, metin);
        QFETCH(QString, beklenen);
        QCOMPARE(saatMetni(metin), beklenen);
    }

    void hataMetinleri() {
        QCOMPARE(hataMetni(std::runtime_error("Exception: Proje yüklenemedi")),
                 QStringLiteral("Proje yüklenemedi"));
        // The longer prefix has to go as a whole: removing just "Exception: " would leave
        // "ApiSunucu kapalı".
        QCOMPARE(hataMetni(std::runtime_error("ApiException: Sunucu kapalı")),
                 QStringLiteral("Sunucu kapalı"));
        // The marker is also removed from the middle of a text, not just from its start.
        QCOMPARE(hataMetni(std::runtime_error("Bağlantı: Exception: koptu")),
                 QStringLiteral("Bağlantı: koptu"));
        // The message of a server refusal is shown as it is, even when it looks like a prefix.
        const ApiException api(QStringLiteral("Exception: gizli değil"), 422, ApiErrorKind::validation);
        QCOMPARE(hataMetni(api), QStringLiteral("Exception: gizli değil"));
        // The exception_ptr form must reach the message inside, here of an ApiException that has
        // no status code.
        QCOMPARE(hataMetni(std::make_exception_ptr(
                     ApiException(QStringLiteral("Proje yüklenemedi"), std::nullopt, ApiErrorKind::unknown))),
                 QStringLiteral("Proje yüklenemedi"));
    }

    void ogeler() {
        QCOMPARE(TeamsRozet(99).metin(), QStringLiteral("99"));
        // 99 is the last number shown in full.
        QCOMPARE(TeamsRozet(100).metin(), QStringLiteral("99+"));
        QCOMPARE(TeamsDurumCipi(QStringLiteral("accepted")).metin(), QStringLiteral("Katılıyorum"));
        QCOMPARE(TeamsDurumCipi(QStringLiteral("declined")).renk(), Tema::Palet::kirmizi600);
        QCOMPARE(TeamsDurumCipi(QStringLiteral("invited")).metin(), QStringLiteral("Yanıt bekliyor"));
        bool denendi = false;
        TeamsHataGorunumu hata(QStringLiteral("Yüklenemedi"), [&] { denendi = true; });
        QTest::mouseClick(hata.findChild<QWidget *>(QStringLiteral("tekrarDene")), Qt::LeftButton);
        // Checked without waiting, so the click has to run the callback directly.
        QVERIFY(denendi);
    }

    // Only the newest message bar of the workspace stays.
    void bildirimTekKalir() {
        bildir(pencere_.get(), QStringLiteral("ilk"));
        bildir(pencere_.get(), QStringLiteral("ikinci"));
        // The list belongs to a shared instance that outlives a single test, so the checks look at
        // the last entry and at the absence of "ilk", not at an exact size.
        const auto &liste = ToastYuvasi::ornek().liste();
        QVERIFY(!liste.isEmpty());
        QCOMPARE(liste.last().mesaj, QStringLiteral("ikinci"));
        for (const ToastYuvasi::Toast &t : liste)
            QVERIFY(t.mesaj != u"ilk");
        // With no window to show it on, the call must simply return; the test passes if nothing
        // crashes.
        bildir(nullptr, QStringLiteral("hiçbir yere"));
    }

    void onay_data() {
        // 0 presses the confirm button, 1 the cancel button, 2 clicks outside the box and 3
        // presses Escape.
        QTest::addColumn<int>("nasil");
        QTest::addColumn<bool>("beklenen");
        QTest::newRow("onay") << 0 << true;
        QTest::newRow("vazgeç") << 1 << false;
        QTest::newRow("dışarı tık") << 2 << false;
        QTest::newRow("esc") << 3 << false;
    }
    void onay() {
        QFETCH(int, nasil);
        QFETCH(bool, beklenen);
        auto gorev = onayIste(pencere_.get(), QStringLiteral("Proje arşivlensin mi?"),
                              QStringLiteral("Geri alınamaz."), QStringLiteral("Arşivle"));
        // The box is open as soon as onayIste() returns, before anybody waits on the task.
        QVERIFY(kutu(pencere_.get()));
        if (nasil == 0)
            QTest::mouseClick(parca(pencere_.get(), "onay"), Qt::LeftButton);
        else if (nasil == 1)
            QTest::mouseClick(parca(pencere_.get(), "vazgec"), Qt::LeftButton);
        else if (nasil == 2)
            disariTikla(pencere_.get());
        else
            QTest::keyClick(DpxDiyalogKatmani::enUstteki(pencere_.get()), Qt::Key_Escape);
        // Closing the box in whatever way must finish the task: the three ways of backing out
        // answer false instead of leaving the caller waiting.
        QCOMPARE(bekle(std::move(gorev), 2000), beklenen);
    }

    void yenidenAdlandir_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<std::optional<QString>>("beklenen");
        QTest::newRow("boşluklar atılır")
            << QStringLiteral("  Yeni Depo  ") << false << std::optional(QStringLiteral("Yeni Depo"));
        QTest::newRow("enter") << QStringLiteral("Satış") << true << std::optional(QStringLiteral("Satış"));
        // 130 letters go in and 120 come out: a long name is cut, not refused.
        QTest::newRow("120 ile sınırlı")
            << QString(130, QLatin1Char('a')) << false << std::optional(QString(120, QLatin1Char('a')));
    }
    void yenidenAdlandir() {
        QFETCH(QString, yazilan);
        QFETCH(bool, enter);
        QFETCH(std::optional<QString>, beklenen);
        auto gorev = metinSor(pencere_.get(), QStringLiteral("Eski ad"));
        auto *girdi = parca<DpxGirdi>(pencere_.get(), "cevap");
        QVERIFY(girdi);
        QCOMPARE(girdi->metin(), QStringLiteral("Eski ad"));
        // Focus may arrive later through the event loop, so it is polled. It also depends on the
        // window having been activated in init().
        QTRY_COMPARE(QApplication::focusWidget(), girdi->alan());
        // Selecting first makes insert() replace the old name; without it the new text would be
        // added to "Eski ad".
        girdi->alan()->selectAll();
        girdi->alan()->insert(yazilan);
        if (enter)
            QTest::keyClick(girdi->alan(), Qt::Key_Return);
        else
            QTest::mouseClick(parca(pencere_.get(), "kaydet"), Qt::LeftButton);
        QCOMPARE(bekle(std::move(gorev), 2000), beklenen);
    }

    // A blank name is not taken: the box stays open until the member gives up.
    void yenidenAdlandirBos() {
        auto gorev = metinSor(pencere_.get(), QStringLiteral("Eski ad"));
        auto *girdi = parca<DpxGirdi>(pencere_.get(), "cevap");
        QVERIFY(girdi);
        girdi->alan()->selectAll();
        girdi->alan()->insert(QStringLiteral("   "));
        QTest::mouseClick(parca(pencere_.get(), "kaydet"), Qt::LeftButton);
        QVERIFY(kutu(pencere_.get()));
        QVERIFY(parca(pencere_.get(), "hata")->isVisible());
        QTest::mouseClick(parca(pencere_.get(), "vazgec"), Qt::LeftButton);
        // Giving up yields no value at all, which callers can tell apart from an empty name.
        QCOMPARE(bekle(std::move(gorev), 2000), std::optional<QString>());
    }

    void yenidenAdlandirVazgec() {
        auto gorev = metinSor(pencere_.get(), QStringLiteral("Eski ad"));
        QVERIFY(kutu(pencere_.get()));
        QTest::mouseClick(parca(pencere_.get(), "vazgec"), Qt::LeftButton);
        QCOMPARE(bekle(std::move(gorev), 2000), std::optional<QString>());
    }

    // The excluded are not offered; the answer keeps the order of the ticks, not of the list.
    void kisiSecimi() {
        auto gorev = kisiSec(pencere_.get(), QStringLiteral("Üye ekle"), {3}, kKisiler);
        auto *d = qobject_cast<KisiSecDialog *>(kutu(pencere_.get()));
        QVERIFY(d);
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        QCOMPARE(d->secici()->gosterilenler(), (QList<qint64>{1, 2, 4}));
        // The label counts the ticks, and at zero the button is disabled, so an empty choice
        // cannot be confirmed.
        QCOMPARE(d->onay()->etiket(), QStringLiteral("Ekle (0)"));
        QVERIFY(!d->onay()->isEnabled());
        tikla(d, 2);
        tikla(d, 1);
        QCOMPARE(d->onay()->etiket(), QStringLiteral("Ekle (2)"));
        QVERIFY(d->onay()->isEnabled());
        QTest::mouseClick(d->onay(), Qt::LeftButton);
        QCOMPARE(bekle(std::move(gorev), 2000), std::optional(QList<qint64>{2, 1}));
    }

    void kisiAramasi_data() {
        QTest::addColumn<QString>("sorgu");
        QTest::addColumn<QList<qint64>>("beklenen");
        QTest::newRow("ad") << QStringLiteral("bur") << QList<qint64>{2};
        // The query is trimmed and compared without regard to case.
        QTest::newRow("büyük harf") << QStringLiteral("  KAYA ") << QList<qint64>{1};
        QTest::newRow("soyad ile e-posta") << QStringLiteral("demir burak@") << QList<qint64>{2};
        // The query is one piece of text, not separate words. The e-mail after "Kaya" begins with
        // "ayse", so this row also shows that ş and s are not treated as equal.
        QTest::newRow("ters sıra") << QStringLiteral("kaya ayşe") << QList<qint64>{};
        QTest::newRow("e-posta") << QStringLiteral("firma.com") << QList<qint64>{1, 2, 4};
        QTest::newRow("boş") << QString() << QList<qint64>{1, 2, 3, 4};
    }
    void kisiAramasi() {
        QFETCH(QString, sorgu);
        QFETCH(QList<qint64>, beklenen);
        QList<qint64> ids;
        for (const TeamsContact &k : TeamsKisiSecici::suz(kKisiler, sorgu))
            ids.append(k.id);
        QCOMPARE(ids, beklenen);
    }

    // A tick survives a search that hides its row; with everybody excluded there is nobody.
    void aramaSecimiKorur() {
        // The picker writes its choice through this pointer, so the list is declared before the
        // picker and outlives it.
        QList<qint64> secili;
        int degisim = 0;
        TeamsKisiSecici secici({.kisiler = kKisiler, .secili = &secili, .secimDegisti = [&] {
                                    ++degisim;
                                }});
        // The picker is not shown in this test, so it is given a size by hand before it is
        // clicked.
        secici.resize(420, 420);
        auto *satir = secici.findChild<QWidget *>(QStringLiteral("kisi_3"));
        QTest::mouseClick(satir->findChild<DpxOnayKutusu *>(), Qt::LeftButton, {}, QPoint(8, 10));
        QCOMPARE(secili, QList<qint64>{3});
        QCOMPARE(degisim, 1);
        // The hint in the search field tells how many are ticked, so the count remains known when
        // a search hides their rows.
        QCOMPARE(secici.arama()->alan()->placeholderText(), QStringLiteral("Kişi ara… (1 seçili)"));
        QTest::keyClicks(secici.arama()->alan(), QStringLiteral("ayse"));
        QCOMPARE(secici.gosterilenler(), QList<qint64>{1});
        QCOMPARE(secili, QList<qint64>{3});

        auto gorev = kisiSec(pencere_.get(), QStringLiteral("Katılımcı ekle"), {1, 2, 3, 4}, kKisiler);
        auto *d = qobject_cast<KisiSecDialog *>(kutu(pencere_.get()));
        QVERIFY(d);
        QVERIFY(d->secici()->gosterilenler().isEmpty());
        auto *bos = d->findChild<TeamsBos *>();
        QVERIFY(bos);
        QCOMPARE(bos->metin(), QStringLiteral("Kişi yok."));
        QVERIFY(!d->onay()->isEnabled());
        disariTikla(pencere_.get());
        // Dismissing gives no value, not an empty list.
        QCOMPARE(bekle(std::move(gorev), 2000), std::optional<QList<qint64>>());
    }

    // Two quick clicks write once; the star stays filled while the bootstrap catches up.
    void favoriBirKezYazar() {
        Ortam o;
        // The first load has no favourite. The second, after the write, does have it but comes 300
        // ms late, leaving a gap in which the button could fall back to the old answer.
        o.sunucu.yanitla("GET", kBootstrap,
                         {Yanit::zarf(200, true, QString(), bootstrap(false)),
                          Yanit::zarf(200, true, QString(), bootstrap(true)).gecikmeli(300)});
        // The 200 ms delay keeps the write open while the second click arrives.
        o.sunucu.yanitla("POST", kFavori, Yanit::zarf(200, true, QString(), Json::object()).gecikmeli(200));
        TeamsFavoriDugmesi dugme(*o.oturum, QStringLiteral("project"), 7);
        // Until the bootstrap is loaded the button cannot know its state, so it takes no clicks.
        QVERIFY(!dugme.isEnabled());
        QTRY_VERIFY(dugme.isEnabled());
        QVERIFY(!dugme.favori());
        QCOMPARE(dugme.toolTip(), QStringLiteral("Favorilere ekle"));
        dugme.click();
        dugme.click();
        // The star changes before the server answers. Had the second click counted, it would be
        // empty again here.
        QVERIFY(dugme.favori());
        QVERIFY(dugme.mesgul());
        QTRY_VERIFY(!dugme.mesgul());
        QVERIFY(dugme.favori()); // the reload is still on its way
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", kBootstrap), 2);
        // Longer than the 300 ms delay of the second load, so the state checked next comes after
        // the fresh bootstrap.
        QTest::qWait(400);
        QVERIFY(dugme.favori());
        QCOMPARE(dugme.toolTip(), QStringLiteral("Favorilerden çıkar"));
        const auto yazilar = o.sunucu.istekler("POST", kFavori);
        QCOMPARE(yazilar.size(), 1);
        // The body names the wanted state instead of asking for a flip. Parsed values are
        // compared, so key order does not matter.
        QCOMPARE(Json::parse(yazilar[0].govde.toStdString()),
                 (Json{{"target_type", "project"}, {"target_id", 7}, {"favorite", true}}));
    }

    // A refused change brings the server's answer back and says why.
    void favoriHatasi() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kBootstrap, 200, true, QString(), bootstrap(true));
        o.sunucu.zarfYanitla("POST", kFavori, 403, false, QStringLiteral("Bu projeye erişiminiz yok."));
        auto *dugme = new TeamsFavoriDugmesi(*o.oturum, QStringLiteral("project"), 7, pencere_.get());
        QTRY_VERIFY(dugme->isEnabled());
        QVERIFY(dugme->favori());
        dugme->click();
        // Shown as removed at once, while the refusal is still on its way; after it arrives the
        // star has to be filled again.
        QVERIFY(!dugme->favori());
        QTRY_VERIFY(!dugme->mesgul());
        QVERIFY(dugme->favori());
        QCOMPARE(ToastYuvasi::ornek().liste().last().mesaj, QStringLiteral("Bu projeye erişiminiz yok."));
        // Still one load: the old state is restored from the bootstrap already held, and a refusal
        // does not trigger a reload.
        QCOMPARE(o.sunucu.istekSayisi("GET", kBootstrap), 1);
    }

private:
    // Made anew by init() and dropped by cleanup(), so pointers to widgets inside it must not be
    // kept from one test to another.
    std::unique_ptr<QWidget> pencere_;
};

} // namespace tst_teams_ortak

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teams_ortak::TstTeamsOrtak)
#include "tst_teams_ortak.moc"
