#include "app/core/yerel_ayar.h"
#include "app/ekranlar/oto_baslat_durumu.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/takvim/tepsi_hatirlatmalari.h"
#include "app/kabuk/kabuk_durumu.h"
#include "app/kabuk/qt_tepsi_simgesi.h"
#include "app/kabuk/tepsi.h"
#include "app/kabuk/tepsi_besleyici.h"
#include "app/kabuk/tepsi_simgesi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/teams/teams_okunmamis.h"
#include "tests/destek/bekle.h"
#include "tests/destek/test_pencere_yonetimi.h"
#include "tests/kabuk/tepsi_anligi.h"

#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_tepsi {

namespace {

// The tray as the controller drives it: every call written down.
class KayitSimgesi final : public TepsiSimgesi {
public:
    // The answer of goster. Set to false before baslat, it plays a desktop that has no tray.
    bool tepsiVar = true;
    QStringList ipuclari;
    QStringList ikonlar;
    // One entry for each menu handed over, so the size counts redraws and the last entry is what
    // the user would see.
    QList<QList<TepsiOgesi>> menuler;
    int kaldirmalar = 0;

    bool goster() override { return tepsiVar; }
    void ikonAyarla(const QString &ad) override { ikonlar.append(ad); }
    void ipucuAyarla(const QString &metin) override { ipuclari.append(metin); }
    void menuAyarla(const QList<TepsiOgesi> &ogeler) override { menuler.append(ogeler); }
    void kaldir() override { ++kaldirmalar; }
    // Adds up whatever changes the icon, removals included. goster is left out, so a failed start
    // still counts as zero calls.
    int cagrilar() const { return int(ipuclari.size() + ikonlar.size() + menuler.size()) + kaldirmalar; }
};

// Writes the session's actions down in the order they arrive. QCoro tasks run at once up to their
// first suspension, so an entry is there as soon as the click returns and tests can compare
// without waiting.
class KayitOturumu final : public TepsiOturumKaydi {
public:
    QStringList olaylar;
    void git(const QString &rota) override { olaylar.append(QStringLiteral("git ") + rota); }
    void teamsAc() override { olaylar.append(QStringLiteral("teams")); }
    void zilAc() override { olaylar.append(QStringLiteral("zil")); }
    QCoro::Task<> hatirlatmayiAc(TepsiHatirlatmasi h) override {
        olaylar.append(QStringLiteral("hatırlatma %1 %2").arg(h.etkinlikId).arg(h.gun));
        co_return;
    }
    QCoro::Task<> hatirlatmalariOku() override {
        olaylar.append(QStringLiteral("oku"));
        // Thrown after the entry is recorded, so a test sees both the call and its failure. The
        // co_return below is never reached, but it makes this a coroutine: the exception is kept
        // in the task and comes out where the task is awaited, not at the call.
        throw std::runtime_error("sunucu yok");
        co_return;
    }
    QCoro::Task<> pyAc(PyBildirim b) override {
        olaylar.append(QStringLiteral("py %1").arg(b.id));
        co_return;
    }
    QCoro::Task<> pyTumunuOku() override {
        olaylar.append(QStringLiteral("py oku"));
        throw std::runtime_error("bağlantı koptu");
        co_return;
    }
    void pyTercihAyarla(PyTercih t) override {
        // The two switches are printed as 0 or 1, so orders off and questions on reads "tercih 0
        // 1".
        olaylar.append(QStringLiteral("tercih %1 %2").arg(t.siparis).arg(t.soru));
    }
};

// One controller with its window, settings and autostart folder, all of its own.
struct Ortam {
    QTemporaryDir dizin;
    QWidget pencere;
    TestPencereYonetimi yonetim{&pencere};
    // Held by pointer so that a test can replace it with a fresh one over the same folder, as a
    // restart would.
    std::unique_ptr<YerelAyar> ayar = std::make_unique<YerelAyar>(dizin.filePath(QStringLiteral("veri")));
    // Not owned: the controller owns the icon. The pointer is stale once tepsi is reset, until kur
    // sets it again.
    KayitSimgesi *simge = nullptr;
    AuthStatus durum = AuthStatus::authenticated;
    bool zorunlu = false;
    // What a manual update check answers; an empty value counts as denetlenemedi.
    std::optional<ElleDenetimSonucu> denetim = ElleDenetimSonucu::guncel;
    QStringList kartlar;
    // Declared last and so destroyed first, because the controller holds a plain pointer to the
    // settings and callbacks into the other members.
    std::unique_ptr<Tepsi> tepsi;

    // The controller is built but not started, which leaves a test room to change the fields
    // before it calls baslat.
    Ortam() {
        ayar->yukle();
        pencere.show();
        tepsi = kur();
    }

    // Builds a controller over the present window and settings and points simge at its new icon.
    // When the settings are to be replaced, the old controller has to go first, since it was given
    // their bare address.
    std::unique_ptr<Tepsi> kur() {
        TepsiOrtami o;
        auto s = std::make_unique<KayitSimgesi>();
        // Taken before the move, after which s is empty.
        simge = s.get();
        o.simge = std::move(s);
        o.pencere = [this] {
            return &yonetim;
        };
        o.ayar = ayar.get();
        o.oto = OtoBaslat(dizin.filePath(QStringLiteral("autostart")), QStringLiteral("/opt/tarvix/zelpa"));
        // The callbacks read the fields when they are called, so a later change of durum or
        // zorunlu counts without building a new controller.
        o.oturumDurumu = [this] {
            return durum;
        };
        o.zorunluGuncelleme = [this] {
            return zorunlu;
        };
        o.elleDenetle = [this] {
            return denetle(denetim);
        };
        o.bilgiKarti = [this](QString baslik, QString govde) {
            return kart(this, baslik + u'|' + govde);
        };
        return std::make_unique<Tepsi>(std::move(o));
    }

    // The result comes in by value and lives in the coroutine's own frame, so it does not depend
    // on the lambda that made the call.
    static QCoro::Task<ElleDenetimSonucu> denetle(std::optional<ElleDenetimSonucu> sonuc) {
        co_return sonuc.value_or(ElleDenetimSonucu::denetlenemedi);
    }
    // Records the card as one string, title and text joined by a bar, and answers true at once.
    // Expected cards in this file are written in the same form.
    static QCoro::Task<bool> kart(Ortam *o, QString metin) {
        o->kartlar.append(metin);
        co_return true;
    }

    // Sends the key as the icon would, whether or not the menu has such a row, so unknown and
    // disabled keys can be tried too.
    void tikla(const QString &anahtar) { Q_EMIT simge->ogeSecildi(anahtar); }
    // The close request as the window makes it; the answer is handled once its event is over.
    bool kapat() {
        // True lets the window close. False means the controller took the request over and will
        // hide the window or quit.
        const bool devam = yonetim.kapatmaIstegi();
        QCoreApplication::processEvents();
        return devam;
    }
};

// A signed-in snapshot with a reminder count but no reminder rows.
TepsiAnligi hatirlatmali(qint64 sayi) {
    return {.girisYapildi = true, .hatirlatmaVar = true, .hatirlatmaSayisi = sayi};
}

// The keys of a menu's rows, a separator as an empty one.
QStringList anahtarlar(const QList<TepsiOgesi> &ogeler) {
    // Top level only: a submenu shows up by its own key, without those of its children.
    QStringList sonuc;
    for (const TepsiOgesi &o : ogeler)
        sonuc << o.anahtar;
    return sonuc;
}

// Searches submenus as well, to any depth; an empty list gives false and ends the recursion.
bool menudeVar(const QList<TepsiOgesi> &ogeler, const QString &anahtar) {
    return std::any_of(ogeler.cbegin(), ogeler.cend(), [&](const TepsiOgesi &o) {
        return o.anahtar == anahtar || menudeVar(o.altOgeler, anahtar);
    });
}

// Appends as soon as it is called and finishes without suspending. The list is reached through a
// pointer and has to outlive the call.
QCoro::Task<> kaydet(QStringList *olaylar, QString olay) {
    olaylar->append(olay);
    co_return;
}

const QString kIpucuKarti =
    QStringLiteral("Tarvix arka planda çalışıyor|Hatırlatmalar, sipariş bildirimleri ve otomatik etiket "
                   "yazdırma sürüyor. Tamamen "
                   "kapatmak için saatin yanındaki Tarvix simgesine sağ tıklayıp Çıkış’ı seçin.");

} // namespace

class TstTepsi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void baslangic();
    void tepsiYok();
    void ikiAnlikGoruntuBirKezUygulanir();
    void ayniGorunumCagriYapmaz();
    void kapatmaKurallari_data();
    void kapatmaKurallari();
    void ipucuBirKezHepten();
    void cikistanSonraHicbirSey();
    void menuEylemleri();
    void guncellemeDenetimi_data();
    void guncellemeDenetimi();
    void pencereGeriGelir();
    void kabukBesler();
    void katkilarSirayla();
    void acikMenuDegismez();
    void otoBaslatTekDurum();
};

void TstTepsi::baslangic() {
    Ortam o;
    o.tepsi->baslat();
    QVERIFY(o.tepsi->hazir());
    QVERIFY(o.yonetim.kapatmaEngelli());
    // Whole lists are compared, so this also proves that the start sets the tooltip and the icon
    // once each, without the delay snapshots have.
    QCOMPARE(o.simge->ipuclari, QStringList{QStringLiteral("Tarvix")});
    QCOMPARE(o.simge->ikonlar, QStringList{QStringLiteral("tepsi")});
    QCOMPARE(o.simge->menuler.size(), 1);
    QCOMPARE(o.simge->menuler[0].size(), 7); // 1 and 14 to 19
    // The icon's click brings the window forward.
    Q_EMIT o.simge->tiklandi();
    QCOMPARE(o.yonetim.oneGetirmeler, 1);
}

void TstTepsi::tepsiYok() {
    Ortam o;
    o.simge->tepsiVar = false;
    o.pencere.hide(); // started in the background
    QTest::ignoreMessage(QtDebugMsg, "[tepsi] tepsi simgesi kurulamadı: masaüstünde sistem tepsisi yok");
    o.tepsi->baslat();
    QVERIFY(!o.tepsi->hazir());
    QVERIFY(!o.yonetim.kapatmaEngelli());
    // With nowhere to show the icon, a background start must not leave the window out of reach.
    QVERIFY(o.pencere.isVisible());
    o.tepsi->guncelle(hatirlatmali(3).bilgi());
    // Longer than the 300 ms delay, so a snapshot still waiting to be drawn would have shown up by
    // now.
    QTest::qWait(400);
    QCOMPARE(o.simge->cagrilar(), 0);
}

void TstTepsi::ikiAnlikGoruntuBirKezUygulanir() {
    Ortam o;
    o.tepsi->baslat();
    o.tepsi->guncelle(hatirlatmali(3).bilgi());
    QTest::qWait(100);
    o.tepsi->guncelle(hatirlatmali(5).bilgi());
    // Two tooltips: one from the start and one for both snapshots together. The second came 100 ms
    // after the first, inside the delay, so the count of 3 is never drawn.
    QTRY_COMPARE_WITH_TIMEOUT(o.simge->ipuclari.size(), 2, 1000);
    QCOMPARE(o.simge->ipuclari.last(), QStringLiteral("Tarvix\n5 okunmamış hatırlatma"));
    // Time for a late second drawing, which must not come.
    QTest::qWait(400);
    QCOMPARE(o.simge->ipuclari.size(), 2);
    QCOMPARE(o.simge->menuler.size(), 2);
    QCOMPARE(o.simge->ikonlar, (QStringList{QStringLiteral("tepsi"), QStringLiteral("tepsi_bildirim")}));
    // Nothing at all before the 300 ms are over.
    o.tepsi->guncelle(hatirlatmali(0).bilgi());
    QTest::qWait(200);
    QCOMPARE(o.simge->ipuclari.size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(o.simge->ikonlar.last(), QStringLiteral("tepsi"), 1000);
}

void TstTepsi::ayniGorunumCagriYapmaz() {
    Ortam o;
    KayitOturumu oturum;
    o.tepsi->baslat();
    TepsiAnligi bilgi = hatirlatmali(2);
    bilgi.hatirlatmalar.append({.id = 4, .zaman = QStringLiteral("Bugün"), .baslik = QStringLiteral("A")});
    o.tepsi->guncelle(bilgi.bilgi(&oturum));
    QTRY_COMPARE_WITH_TIMEOUT(o.simge->menuler.size(), 2, 1000);
    const int once = o.simge->cagrilar();
    // Another event behind the same row renders the same.
    bilgi.hatirlatmalar[0].etkinlikId = 77;
    o.tepsi->guncelle(bilgi.bilgi(&oturum));
    QTest::qWait(400);
    QCOMPARE(o.simge->cagrilar(), once);
    // ...but the row opens the new one: the actions follow the latest snapshot.
    o.tepsi->oturumAta(&oturum);
    o.tikla(QStringLiteral("hat:4"));
    // The key carries the reminder's id, 4, while the action receives the whole reminder with
    // event 77. The text ends in a space because the day is empty.
    QCOMPARE(oturum.olaylar, QStringList{QStringLiteral("hatırlatma 77 ")});
}

void TstTepsi::kapatmaKurallari_data() {
    QTest::addColumn<bool>("tepsiVar");
    QTest::addColumn<AuthStatus>("durum");
    QTest::addColumn<bool>("zorunlu");
    QTest::addColumn<bool>("arkaPlanKapali");
    // Whether the close request ends the program; false means the window is only hidden.
    QTest::addColumn<bool>("cikar");
    QTest::newRow("oturumda, ayar açık: gizlenir")
        << true << AuthStatus::authenticated << false << false << false;
    QTest::newRow("oturum yok") << true << AuthStatus::unauthenticated << false << false << true;
    QTest::newRow("oturum denetleniyor") << true << AuthStatus::checking << false << false << true;
    QTest::newRow("zorunlu güncelleme") << true << AuthStatus::authenticated << true << false << true;
    // This row ends after the first comparison in the test, so its last column is not looked at.
    QTest::newRow("tepsi kurulamadı") << false << AuthStatus::authenticated << false << false << true;
    QTest::newRow("tepside_calis false") << true << AuthStatus::authenticated << false << true << true;
}

void TstTepsi::kapatmaKurallari() {
    QFETCH(bool, tepsiVar);
    QFETCH(AuthStatus, durum);
    QFETCH(bool, zorunlu);
    QFETCH(bool, arkaPlanKapali);
    QFETCH(bool, cikar);
    Ortam o;
    // The conditions have to be in place before baslat, which asks for the tray.
    o.simge->tepsiVar = tepsiVar;
    o.durum = durum;
    o.zorunlu = zorunlu;
    if (arkaPlanKapali)
        o.ayar->tepsideCalisAyarla(false);
    if (!tepsiVar)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("kurulamadı")));
    o.tepsi->baslat();
    o.pencere.show();
    // Without a tray nothing holds the close back: the runner closes the window and the program
    // ends with it.
    QCOMPARE(o.kapat(), !tepsiVar);
    if (!tepsiVar)
        return;
    // With a tray the close is held back in both outcomes. What tells them apart is the destroyed
    // window and the removed icon; the window is out of sight either way.
    QCOMPARE(o.yonetim.yokEdildi(), cikar);
    QCOMPARE(o.tepsi->cikiliyor(), cikar);
    QCOMPARE(o.simge->kaldirmalar, cikar ? 1 : 0);
    QVERIFY(!o.pencere.isVisible());
}

void TstTepsi::ipucuBirKezHepten() {
    Ortam o;
    o.tepsi->baslat();
    QVERIFY(!o.kapat());
    QVERIFY(!o.pencere.isVisible());
    QTRY_COMPARE(o.kartlar, QStringList{kIpucuKarti});
    o.pencere.show();
    QVERIFY(!o.kapat());
    QVERIFY(!o.pencere.isVisible());
    // Gives a second card time to appear before the count is checked.
    QTest::qWait(50);
    QCOMPARE(o.kartlar.size(), 1);
    QVERIFY(!o.yonetim.yokEdildi());

    // Once on this computer means after a restart too.
    o.tepsi.reset();
    o.ayar = std::make_unique<YerelAyar>(o.dizin.filePath(QStringLiteral("veri")));
    o.ayar->yukle();
    QVERIFY(o.ayar->tepsiIpucuGosterildi());
    o.tepsi = o.kur();
    o.tepsi->baslat();
    o.pencere.show();
    QVERIFY(!o.kapat());
    QTest::qWait(50);
    // The list of cards belongs to Ortam and survives the restart, so one card is the total of
    // both runs.
    QCOMPARE(o.kartlar.size(), 1);
}

void TstTepsi::cikistanSonraHicbirSey() {
    Ortam o;
    o.tepsi->baslat();
    o.tepsi->guncelle(hatirlatmali(4).bilgi()); // pending when the quit comes
    o.tikla(QStringLiteral("cik"));
    QVERIFY(o.yonetim.yokEdildi());
    QVERIFY(!o.yonetim.kapatmaEngelli());
    QCOMPARE(o.simge->kaldirmalar, 1);
    // Taken after the quit, so it includes the icon's removal, and anything beyond it is a call
    // too many.
    const int once = o.simge->cagrilar();
    // Created after the first destroy request, so it counts later ones only.
    QSignalSpy yokEtme(&o.yonetim, &TestPencereYonetimi::yokEtmeIstendi);

    o.tepsi->guncelle(hatirlatmali(9).bilgi());
    o.tepsi->otoBaslatDegisti(true);
    // Sent directly, since the window no longer holds closes back. Neither this late request nor
    // the second quit below may ask for the window's destruction again.
    Q_EMIT o.yonetim.kapatmaIstendi();
    QCoreApplication::processEvents();
    o.tepsi->cik();
    // Outlasts the delay of the snapshot pending at the quit as well as of the one sent after it.
    QTest::qWait(400);
    QCOMPARE(o.simge->cagrilar(), once);
    QCOMPARE(yokEtme.size(), 0);
    QVERIFY(o.kartlar.isEmpty());
}

void TstTepsi::menuEylemleri() {
    Ortam o;
    KayitOturumu oturum;
    o.tepsi->oturumAta(&oturum);
    o.tepsi->baslat();
    TepsiAnligi bilgi = hatirlatmali(1);
    bilgi.mesajSayisi = 2;
    bilgi.hatirlatmalar.append({.id = 5,
                                .zaman = QStringLiteral("Bugün"),
                                .baslik = QStringLiteral("A"),
                                .etkinlikId = 50,
                                .gun = "2026-12-17"});
    bilgi.siparisVar = true;
    // An order with id 21 and a question with id 20; the click on py:20 below must find its
    // notification by id, not by position.
    for (const auto &[id, tur] : {std::pair{21, PyBildirim::kSiparis}, std::pair{20, PyBildirim::kSoru}}) {
        PyBildirim b;
        b.id = id;
        b.tur = tur;
        bilgi.pyBildirimleri.append(b);
    }
    bilgi.pyTercihi = {.siparis = true, .soru = false};
    o.tepsi->guncelle(bilgi.bilgi(&oturum));
    // The second menu is the one drawn from the snapshot; the first came from the start.
    QTRY_COMPARE_WITH_TIMEOUT(o.simge->menuler.size(), 2, 1000);

    for (const char *anahtar : {"takvim", "teams", "hat_tum", "hat:5", "hat_yok", "yok_boyle", "py:20",
                                "py_siparis", "py_soru", "py_daha"})
        o.tikla(QString::fromLatin1(anahtar));
    // The text after the colon is the exception's own. A failed action must end as a log line and
    // not escape from the click.
    QTest::ignoreMessage(QtDebugMsg, "[tepsi] hatırlatmalar okundu yapılamadı: sunucu yok");
    o.tikla(QStringLiteral("hat_oku"));
    QTest::ignoreMessage(QtDebugMsg, "[tepsi] sipariş bildirimleri okundu yapılamadı: bağlantı koptu");
    o.tikla(QStringLiteral("py_oku"));
    // hat_yok, yok_boyle and py_daha leave no entry. Each switch flips one value of the snapshot's
    // pair, on and off: py_siparis gives 0 0 and py_soru gives 1 1. The second does not build on
    // the first, because no new snapshot came between them.
    QCOMPARE(oturum.olaylar, (QStringList{"git /takvim", "teams", "zil", "hatırlatma 50 2026-12-17", "py 20",
                                          "tercih 0 0", "tercih 1 1", "oku", "py oku"}));
    // Fewer than the actions recorded: not every action brings the window forward through the
    // controller.
    QCOMPARE(o.yonetim.oneGetirmeler, 3);

    // The switches apply at once, without waiting for the next snapshot.
    const OtoBaslat oto(o.dizin.filePath(QStringLiteral("autostart")), QStringLiteral("/opt/tarvix/zelpa"));
    o.tikla(QStringLiteral("oto"));
    // This object reads the folder the controller writes to, so the check is on the file and not
    // on the controller's memory.
    QVERIFY(oto.acikMi());
    QVERIFY(o.tepsi->otoBaslatAcik());
    o.tikla(QStringLiteral("arka"));
    QVERIFY(!o.ayar->tepsideCalis());
    // One menu from the start, one from the snapshot and one for each of the two switches.
    QCOMPARE(o.simge->menuler.size(), 4);
    // Reads the newest menu. A row that is absent or has no check mark counts as unchecked.
    const auto isaretli = [&](const QString &anahtar) {
        for (const TepsiOgesi &oge : o.simge->menuler.last())
            if (oge.anahtar == anahtar)
                return oge.isaretli.value_or(false);
        return false;
    };
    QVERIFY(isaretli(QStringLiteral("oto")));
    QVERIFY(!isaretli(QStringLiteral("arka")));
    o.tikla(QStringLiteral("arka"));
    o.tikla(QStringLiteral("oto"));
    QVERIFY(o.ayar->tepsideCalis());
    QVERIFY(!oto.acikMi());
    QVERIFY(!isaretli(QStringLiteral("oto")));

    // Autostart switched elsewhere shows at once.
    o.tepsi->otoBaslatDegisti(true);
    QVERIFY(isaretli(QStringLiteral("oto")));
}

void TstTepsi::guncellemeDenetimi_data() {
    QTest::addColumn<ElleDenetimSonucu>("sonuc");
    QTest::addColumn<QStringList>("kartlar");
    QTest::addColumn<int>("oneGetirme");
    QTest::newRow("güncel") << ElleDenetimSonucu::guncel
                            << QStringList{QStringLiteral("Tarvix güncel|Kullandığınız ") +
                                           QStringLiteral(TARVIX_SURUM) + QStringLiteral(" en yeni sürüm.")}
                            << 0;
    // A found update brings the window forward instead of showing a card; the other results show a
    // card and leave the window alone.
    QTest::newRow("yeni sürüm") << ElleDenetimSonucu::yeniSurum << QStringList() << 1;
    QTest::newRow("denetlenemedi")
        << ElleDenetimSonucu::denetlenemedi
        << QStringList{QStringLiteral(
               "Güncelleme denetlenemedi|İnternet bağlantınızı denetleyip tekrar deneyin.")}
        << 0;
    QTest::newRow("bu yapıda denetim yok")
        << ElleDenetimSonucu::servisYok
        << QStringList{QStringLiteral("Bu sürümde güncelleme denetimi yok|Kullandığınız sürüm: ") +
                       QStringLiteral(TARVIX_SURUM) + u'.'}
        << 0;
}

void TstTepsi::guncellemeDenetimi() {
    QFETCH(ElleDenetimSonucu, sonuc);
    QFETCH(QStringList, kartlar);
    QFETCH(int, oneGetirme);
    Ortam o;
    o.denetim = sonuc;
    o.tepsi->baslat();
    o.tikla(QStringLiteral("guncelle"));
    // When no card is expected this passes at once, so the window must already have been raised
    // during the click.
    QTRY_COMPARE(o.kartlar, kartlar);
    QCOMPARE(o.yonetim.oneGetirmeler, oneGetirme);
}

void TstTepsi::pencereGeriGelir() {
    Ortam o;
    o.durum = AuthStatus::checking;
    o.pencere.hide();
    o.tepsi->baslat();
    QVERIFY(!o.pencere.isVisible()); // a remembered session is still being restored
    // The new state arrives as the argument, while the durum callback still says checking. Nobody
    // is signed in, so the window must be there for it.
    o.tepsi->oturumDurumuDegisti(AuthStatus::unauthenticated);
    QVERIFY(o.pencere.isVisible());

    o.pencere.hide();
    o.tepsi->zorunluDegisti(true);
    QVERIFY(o.pencere.isVisible());
    // Changes only: a mandatory update that stays mandatory does not pull the window up again.
    o.pencere.hide();
    o.tepsi->zorunluDegisti(true);
    QVERIFY(!o.pencere.isVisible());
}

void TstTepsi::kabukBesler() {
    Ortam o;
    o.tepsi->baslat();
    Kapsayici oturum;
    // The calendar registers its share of the tray; the team messages' line is the shell's own,
    // over the team workspace's count.
    modulListesiniKoy(oturum, {takvimKaydi(), teamsKaydi()});
    auto &hatirlatmalar = oturum.al<TepsiHatirlatmalari>();
    const TepsiHatirlatmasi h{
        .id = 3, .zaman = QStringLiteral("Bugün"), .baslik = QStringLiteral("A"), .etkinlikId = 30};
    // Set before the feeder exists, so the feeder has to read the present values when it is built
    // and not only follow changes.
    hatirlatmalar.ayarla({.servisVar = true, .sayi = 4, .liste = {h}});
    teamsOkunmamisProvider(oturum).ayarla(2);
    auto besleyici = std::make_unique<TepsiBesleyici>(oturum, *o.tepsi);
    const TepsiBilgisi beklenen = TepsiAnligi{.girisYapildi = true,
                                              .hatirlatmaVar = true,
                                              .hatirlatmaSayisi = 4,
                                              .hatirlatmalar = {h},
                                              .mesajSayisi = 2}
                                      .bilgi();
    // No waiting here: bilgi gives the latest snapshot at once, and only the drawing is delayed.
    QCOMPARE(o.tepsi->bilgi(), beklenen);
    QTRY_COMPARE_WITH_TIMEOUT(o.simge->ipuclari.last(),
                              QStringLiteral("Tarvix\n4 okunmamış hatırlatma\nTeams: 2 okunmamış mesaj"),
                              1000);
    teamsOkunmamisProvider(oturum).ayarla(0);
    QCOMPARE(o.tepsi->bilgi(), (TepsiAnligi{.girisYapildi = true,
                                            .hatirlatmaVar = true,
                                            .hatirlatmaSayisi = 4,
                                            .hatirlatmalar = {h},
                                            .mesajSayisi = 0}
                                    .bilgi()));
    // Without the service the reminders vanish from the snapshot altogether, unlike a count of
    // zero.
    hatirlatmalar.ayarla({});
    QCOMPARE(o.tepsi->bilgi(), (TepsiAnligi{.girisYapildi = true, .hatirlatmaVar = false}.bilgi()));

    // The session's actions, through the tray's rows: the team panel opens (and stays open), a
    // reminder without the calendar's own opener goes to the calendar.
    teamsOkunmamisProvider(oturum).ayarla(1);
    hatirlatmalar.ayarla({.servisVar = true, .sayi = 1, .liste = {h}});
    // Clicks should come from rows the user could see, so the test waits until both are drawn.
    QTRY_VERIFY_WITH_TIMEOUT(menudeVar(o.simge->menuler.last(), QStringLiteral("teams")) &&
                                 menudeVar(o.simge->menuler.last(), QStringLiteral("hat:3")),
                             1000);
    o.tikla(QStringLiteral("teams"));
    o.tikla(QStringLiteral("teams"));
    QCOMPARE(oturum.al<SagPanelDurumu>().deger(), SagPanel::teams);
    o.tikla(QStringLiteral("hat:3"));
    QCOMPARE(oturum.al<SeciliRota>().deger(), QStringLiteral("/takvim"));

    // Sign-out: the shell goes and the tray falls back to the empty snapshot.
    teamsOkunmamisProvider(oturum).ayarla(7);
    // The feeder puts the empty snapshot into the controller as it goes, so the controller must
    // still be alive. The count of 7 set just before must not remain.
    besleyici.reset();
    QCOMPARE(o.tepsi->bilgi(), TepsiBilgisi{});
    QTRY_COMPARE_WITH_TIMEOUT(o.simge->ipuclari.last(), QStringLiteral("Tarvix"), 1000);
    QCOMPARE(o.simge->menuler.last().size(), 7);
}

// Shares of any source, as the tray shows them: their waiting lines, then their state lines, their
// sections in the order given, the attention icon when one asks for it; a row's key reaches the
// share that shows it (the first, when two show one), and only while a session holds the tray.
void TstTepsi::katkilarSirayla() {
    Ortam o;
    QObject oturum;
    o.tepsi->oturumAta(&oturum);
    o.tepsi->baslat();
    QStringList olaylar;
    // Gives a share an action that logs its name and the key. The name is copied into the action,
    // while the list is held by reference and has to outlive the controller's use of it.
    const auto katki = [&olaylar](const QString &ad, TepsiKatkisi k) {
        k.eylem = [&olaylar, ad](QString anahtar, std::function<void()>) {
            return kaydet(&olaylar, ad + u' ' + anahtar);
        };
        return k;
    };
    TepsiOgesi alt = tepsiOgesi(QStringLiteral("alt"), QStringLiteral("Alt"));
    alt.tur = TepsiOgeTuru::altMenu;
    alt.altOgeler = {tepsiOgesi(QStringLiteral("x2"), QStringLiteral("X2")),
                     tepsiOgesi(QStringLiteral("kapali"), QStringLiteral("K"), true)};
    const TepsiKatkisi a =
        katki(QStringLiteral("A"), {.bekleyenler = {QStringLiteral("A bekliyor")},
                                    .durumlar = {QStringLiteral("A durumu")},
                                    .ogeler = {tepsiOgesi(QStringLiteral("x"), QStringLiteral("X")), alt}});
    const TepsiKatkisi b =
        katki(QStringLiteral("B"), {.bekleyenler = {QStringLiteral("B bekliyor")},
                                    .ogeler = {tepsiOgesi(QStringLiteral("x"), QStringLiteral("X yine")),
                                               tepsiOgesi(QStringLiteral("y"), QStringLiteral("Y"))},
                                    .dikkat = true});
    o.tepsi->guncelle({.girisYapildi = true, .katkilar = {a, b}});
    QTRY_COMPARE_WITH_TIMEOUT(o.simge->menuler.size(), 2, 1000);
    // The waiting lines of both shares come before the state line of the first; the second share
    // has no state line.
    QCOMPARE(o.simge->ipuclari.last(), QStringLiteral("Tarvix\nA bekliyor\nB bekliyor\nA durumu"));
    // Only the second share asks for attention, and one is enough.
    QCOMPARE(o.simge->ikonlar.last(), QStringLiteral("tepsi_bildirim"));
    // Thirteen rows: the seven of an empty menu, plus three for each share, its two top-level rows
    // and a separator.
    QCOMPARE(anahtarlar(o.simge->menuler.last()),
             (QStringList{"ac", "", "x", "alt", "", "x", "y", "", "arka", "oto", "guncelle", "", "cik"}));

    for (const char *anahtar : {"x", "x2", "kapali", "alt", "y"})
        o.tikla(QString::fromLatin1(anahtar));
    // Five clicks, three entries. The disabled row and the submenu's own row do nothing, x goes to
    // the first share that has it, and x2 is found inside the submenu.
    QCOMPARE(olaylar, (QStringList{"A x", "A x2", "B y"}));
    o.tepsi->oturumAta(nullptr);
    o.tikla(QStringLiteral("y"));
    QCOMPARE(olaylar.size(), 3);
}

// A menu the user holds open stays as it is; the newer one takes its place once it closes, and its
// rows report their keys.
void TstTepsi::acikMenuDegismez() {
    QtTepsiSimgesi simge;
    simge.menuAyarla(tepsiMenusu({}, {}));
    // A guarded pointer turns null when the menu is deleted, which is how the end of the test can
    // tell.
    QPointer<QMenu> ilk = simge.menu();
    QVERIFY(ilk);
    ilk->popup(QPoint(10, 10));
    // The menu has to be really on screen, since the replacement is held back only while it is
    // open.
    QVERIFY(QTest::qWaitForWindowExposed(ilk));
    simge.menuAyarla(tepsiMenusu(hatirlatmali(2).bilgi(), {}));
    QVERIFY(simge.menu() == ilk);
    ilk->hide();
    QTRY_VERIFY(simge.menu() != ilk);
    // Retried, since the old menu may be deleted only after the event loop has run again.
    QTRY_VERIFY(!ilk); // the old one is gone

    QSignalSpy secilen(&simge, &TepsiSimgesi::ogeSecildi);
    const QList<QAction *> eylemler = simge.menu()->actions();
    QAction *oto = *std::find_if(eylemler.cbegin(), eylemler.cend(), [](QAction *a) {
        return a->text() == QStringLiteral("Sistem açılışında başlat");
    });
    // Triggering a checkable action flips its mark by itself, so the last check makes sure the row
    // does not keep that flip. The signal has to carry the row's key, not its label.
    oto->trigger();
    QCOMPARE(secilen.size(), 1);
    QCOMPARE(secilen[0][0].toString(), QStringLiteral("oto"));
    // The box shows what the controller says, not the click's guess.
    QVERIFY(!oto->isChecked());
}

// The program's tray and every other screen follow one state of autostart: a change through the
// seam shows in the tray's row, and the tray's own change reaches the seam.
void TstTepsi::otoBaslatTekDurum() {
    QTemporaryDir dizin;
    Kapsayici k;
    std::unique_ptr<Tepsi> tepsi = Tepsi::olustur(k);
    OtoBaslatDurumu &oto = otoBaslatDurumu(k);
    // Points the shared state at a temporary folder before anything is switched, so the test
    // leaves the user's own autostart entry alone. The controller was made earlier and must follow
    // the exchange.
    oto.otoAyarla(
        OtoBaslat(dizin.filePath(QStringLiteral("autostart")), QStringLiteral("/opt/tarvix/zelpa")));
    QVERIFY(!tepsi->otoBaslatAcik());
    QVERIFY(oto.ayarla(true));
    QVERIFY(tepsi->otoBaslatAcik());
    QSignalSpy bildirilen(&oto, &OtoBaslatDurumu::degisti);
    // Stands for the tray's own switch having written the entry. The shared state must report it
    // once, and the controller must end up with the same value.
    Q_EMIT tepsi->otoBaslatYazildi(false);
    QCOMPARE(bildirilen.size(), 1);
    QCOMPARE(bildirilen.first().first().toBool(), false);
    QVERIFY(!tepsi->otoBaslatAcik());
}

} // namespace tst_tepsi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_tepsi::TstTepsi)
#include "tst_tepsi.moc"
