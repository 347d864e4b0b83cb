// A write left open by an earlier run, met again where the user meets it, against the stand-in:
// a pending record is planted as the shared flow writes its pending file (id, body, extras), with
// the write on the stand-in under that id (its reply lost) or not there at all, and a new session
// opens the module's screen. Held, the screen's first read settles it: the record goes and nothing
// is sent again. Not held, the screen shows the open write's band with its ways out, and the
// resend goes under the planted id: one write on the stand-in, of that id.
#include "app/ekranlar/destek/veri/destek_kayitlari.h"
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_ai_kayitlari.h"
#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_onceki_yazmalar.h"
#include "app/ekranlar/dijital/dosya/dijital_dosyalar_ekrani.h"
#include "app/ekranlar/dijital/dosya/dj_dosya_verisi.h"
#include "app/ekranlar/dijital/gorev/dijital_gorevler_ekrani.h"
#include "app/ekranlar/dijital/takvim/dijital_takvim_ekrani.h"
#include "app/ekranlar/destek/ekran/destek_yeni_talep_penceresi.h"
#include "app/ekranlar/destek/veri/destek_repository.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/finans/fin_kit.h"
#include "app/ekranlar/finans/finans_istemci.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/kasa_banka/kasa_banka_ekrani.h"
#include "app/ekranlar/finans/kasa_banka/kb_istemci.h"
#include "app/ekranlar/finans/kasa_banka/kb_hareket_sorgusu.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/yazma_akisi_temeli.h"
#include "app/ekranlar/personel/personel_ekrani_uret.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_kayit_ekrani.h"
#include "app/ekranlar/personel/personel_sorgulari.h"
#include "app/ekranlar/teklif/ek/sozlesmeler_ekrani.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/sz_yazmalar.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tiklama.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_tekrar.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_bekleyen_yazmalar {

namespace {

// The sign-ins handed to kur: the first for the staff advance, the second for the cash transfer.
// The other scenarios write their number in place.
constexpr qint64 kIk = 191, kFinans = 35;

// The stand-in's records of that list ("/_demo/…") whose "islem_id" is the id.
int kimlikle(DemoOturumu &d, const QString &yol, const char *alan, const QString &kimlik) {
    // The manager is declared before the reply so that it is destroyed after it.
    QNetworkAccessManager ag;
    std::unique_ptr<QNetworkReply> cevap(ag.get(QNetworkRequest(d.sunucu.adres().resolved(QUrl(yol)))));
    // The wait keeps the event loop running. On a timeout the result is -1, which matches no
    // expected count, so the caller's comparison fails instead of passing as "none".
    if (!QTest::qWaitFor([&] { return cevap->isFinished(); }, 5000))
        return -1;
    const Json j = Json::parse(cevap->readAll().toStdString(), nullptr, false);
    int n = 0;
    for (const Json &k : j["data"][alan])
        n += k.value("islem_id", std::string()) == kimlik.toStdString() ? 1 : 0;
    return n;
}

// Counts the logged requests that are not reads and whose text contains the part. Scenarios take
// this number just before the screen opens and compare afterwards, so the planting send is not
// mistaken for a resend.
int yazmaSayisi(const DemoOturumu &d, const QString &parca) {
    return int(std::count_if(d.istekler.cbegin(), d.istekler.cend(), [&](const QString &s) {
        return !s.startsWith(QStringLiteral("GET")) && s.contains(parca);
    }));
}

// Opens the pending file of a module for the signed-in user. Company and user are part of its
// identity, so it has to be built under the same sign-in the screen will use, or the planted
// record would lie where the screen does not look.
BekleyenYazmalar dosyasi(DemoOturumu &d, const QString &modul) {
    const auto &u = d.k().al<AuthNotifier>().state().user;
    return BekleyenYazmalar(modul, u ? u->companyId : 0, u ? u->id : 0);
}

// A new session over the same sign-in, as the program started again finds it.
void yenidenBaslat(DemoOturumu &d) {
    d.oturum = std::make_unique<Kapsayici>(d.auth->kapsayici, nullptr);
}

// Looks for a band that is visible as well as present, since a hidden band may exist in the widget
// tree all the time.
bool bantta(QWidget *kok, const QString &parca) {
    for (BelirsizBant *b : kok->findChildren<BelirsizBant *>())
        if (b->isVisible() && b->metin().contains(parca))
            return true;
    return false;
}

// ---- The staff advance's payout, on the advance list ----

void personelAvansi(bool tutulan) {
    DemoOturumu d(DemoOturumu::ogleAyarlari());
    QVERIFY(d.kur(kIk));
    PersonelIstemci &c = personelIstemciProvider(*d.oturum);
    const KayitListesi onayli = bekle(
        c.kayitlar(PrKayitSorgusu{.tur = QStringLiteral("advance"), .durum = QStringLiteral("approved")}));
    QVERIFY(!onayli.items.isEmpty());
    const KayitSatiri k = onayli.items.front();
    const qint64 hesap = bekle(c.secenekler()).odemeHesaplari->front().id;
    // The client's own builder gives path and body, and both the early send and the planted record
    // use them. The path is also the record's key, so a changed path moves the record along with
    // it.
    const PrYazim yazim = PersonelIstemci::kayitDurumu(k.id, QStringLiteral("paid"), QString(), hesap);
    const QString kimlik = modulIslemIdUret();
    if (tutulan)
        (void)bekle(c._gonder(yazim.yol, yazim.govde, kimlik));
    BekleyenYazmalar dosya = dosyasi(d, QStringLiteral("personel"));
    QVERIFY(dosya.koy(yazim.yol,
                      {.kimlik = kimlik, .govde = yazim.govde, .zaman = QDateTime::currentDateTimeUtc()}));
    yenidenBaslat(d);
    // Taken after the planting, so a held payout's own send is already inside the number.
    const int once = yazmaSayisi(d, QStringLiteral("/durum"));

    QWidget pencere;
    pencere.resize(1400, 860);
    // The route's filter follows the case: a payout that went through has moved the row to "paid",
    // while one that never arrived leaves it under "approved". The row must be in the list that is
    // read.
    const EkranKurucu kurucu = personelEkraniUret(
        RotaParcalari::ayristir(tutulan ? QStringLiteral("/personel/avans?durum=paid")
                                        : QStringLiteral("/personel/avans?durum=approved")));
    auto *ekran = qobject_cast<PersonelKayitEkrani *>(kurucu.kur(*d.oturum, &pencere));
    QVERIFY(ekran);
    ekran->resize(pencere.size());
    pencere.show();
    // Both conditions are needed: the last page has been reached and no read is running.
    QVERIFY(QTest::qWaitFor([&] { return ekran->liste().sonSayfa() && !ekran->liste().yukleniyor(); }, 8000));
    if (tutulan) {
        // The record goes some time after the read, so this is polled. The two counts that follow
        // are meaningful only once it has gone.
        QTRY_VERIFY(!dosya.al(yazim.yol));
        QCOMPARE(yazmaSayisi(d, QStringLiteral("/durum")), once);
        // Exactly one money movement carries the id: the payout was made once and was not
        // repeated.
        QCOMPARE(kimlikle(d, QStringLiteral("/_demo/finans/hareketler"), "hareketler", kimlik), 1);
        return;
    }
    QVERIFY(dosya.al(yazim.yol));
    // The row's other change (its cancel) shows the open payout's band and its ways out; the
    // resend goes under the planted id.
    QVERIFY(ekran->eylemCalistir(QStringLiteral("gecis-%1-cancelled").arg(k.id)));
    QWidget *kutu = nullptr;
    // The window opens asynchronously, so the lambda stores the pointer as it polls and the lines
    // below can use it.
    QVERIFY(QTest::qWaitFor([&] { return (kutu = pencere.findChild<QWidget *>("durum-penceresi")); }));
    QTRY_VERIFY(bantta(kutu, YazmaAkisiTemeli::kOncekiOturumdan));
    QVERIFY(kutu->findChild<DpxDugme *>("durum-sorgula"));
    QVERIFY(kutu->findChild<DpxDugme *>("durum-bant-kaydedildi"));
    // While the earlier payout is open the ordinary confirm is locked, so a second change cannot
    // be sent beside it.
    QVERIFY(!kutu->findChild<DpxDugme *>("durum-onayla")->isEnabled());
    QVERIFY(tiklandi(kutu->findChild<DpxDugme *>("durum-bant-tekrar")));
    QTRY_VERIFY(!pencere.findChild<QWidget *>("durum-penceresi"));
    // One further send, and below one movement under the planted id: the resend did not make a new
    // id of its own.
    QCOMPARE(yazmaSayisi(d, QStringLiteral("/durum")), once + 1);
    QCOMPARE(kimlikle(d, QStringLiteral("/_demo/finans/hareketler"), "hareketler", kimlik), 1);
    QVERIFY(!dosya.al(yazim.yol));
}

// ---- The cash transfer, in the transfer window ----

void kasaVirmani(bool tutulan) {
    DemoOturumu d(DemoOturumu::ogleAyarlari());
    // The module list is set up with the finance module alone, before any screen is made.
    QVERIFY(d.kur(kFinans, [](Kapsayici &k) { modulListesiniKoy(k, {finansKaydi()}); }));
    KbIstemci &c = kbIstemciProvider(*d.oturum);
    const QString gun = finBugun().toString(Qt::ISODate);
    KbHareketSorgusu q;
    q.hesapId = 1;
    q.bas = gun;
    q.bit = gun;
    q.limit = 200;
    // The highest movement id of the account for the day, read before any transfer is sent. It is
    // stored with the record as "onceki_son_hareket", so a held transfer's own movement is not
    // part of it. With no movement that day it stays 0.
    qint64 taban = 0;
    for (const KbHareket &h : bekle(c.hareketler(q)).hareketler)
        taban = std::max(taban, h.id);
    // The body has a request key of its own, apart from the write's id. The early send and the
    // record share this one object, so the two agree in every field.
    const Json govde{{"kaynak_id", 1},
                     {"hedef_id", 4},
                     {"tutar", 321.0},
                     {"islem_tarihi", gun.toStdString()},
                     {"aciklama", "Önceki oturum"},
                     {"istek_anahtari", finIstekAnahtari().toStdString()}};
    const QString kimlik = modulIslemIdUret();
    if (tutulan)
        (void)bekle(c.virman(govde, kimlik));
    BekleyenYazmalar dosya = dosyasi(d, QStringLiteral("finans"));
    QVERIFY(dosya.koy(QStringLiteral("kb:virman"), {.kimlik = kimlik,
                                                    .govde = govde,
                                                    .zaman = QDateTime::currentDateTimeUtc(),
                                                    .ek = Json{{"onceki_son_hareket", taban}}}));
    yenidenBaslat(d);
    const int once = yazmaSayisi(d, QStringLiteral("/finans/virman"));

    std::unique_ptr<QWidget> w(ekranUret(*d.oturum, QStringLiteral("/kasa-banka")));
    auto *e = qobject_cast<KasaBankaEkrani *>(w.get());
    QVERIFY(e);
    e->resize(1400, 860);
    e->show();
    // Besides the list being read to its end, the accounts must have arrived before the transfer
    // is opened.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return e->denetleyici().sonSayfa() && !e->denetleyici().yukleniyor() && !e->hesaplar().isEmpty();
        },
        8000));
    e->virman();
    QWidget *pencere = e->window();
    // The guarded pointer turns null when the field is destroyed. Both branches use that as the
    // sign that the transfer window has ended; a plain pointer would dangle there.
    QPointer<QWidget> tutar;
    QVERIFY(QTest::qWaitFor([&] { return (tutar = pencere->findChild<QWidget *>(QStringLiteral("tutar"))); },
                            3000));
    if (tutulan) {
        // Read back stored on opening: the window ends with it instead of offering it to send.
        QVERIFY(QTest::qWaitFor([&] { return !tutar; }, 8000));
        QVERIFY(!dosya.al(QStringLiteral("kb:virman")));
        QCOMPARE(yazmaSayisi(d, QStringLiteral("/finans/virman")), once);
        QCOMPARE(kimlikle(d, QStringLiteral("/_demo/finans/virmanlar"), "virmanlar", kimlik), 1);
        return;
    }
    // The button may exist before it can be used, so the wait asks for visible and enabled too. A
    // click made earlier could be lost.
    QWidget *yeniden = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&] {
            yeniden = pencere->findChild<QWidget *>(QStringLiteral("yenidenGonder"));
            return yeniden && yeniden->isVisible() && yeniden->isEnabled();
        },
        8000));
    QVERIFY(bantta(pencere, QStringLiteral("Daha önce gönderilen")));
    // The fields hold the open transfer.
    QCOMPARE(finTutarCoz(tutar->findChild<QLineEdit *>()->text()), std::optional<double>(321));
    QVERIFY(tiklandi(yeniden));
    // The window closes after the resend has been answered, so the counts below are taken when the
    // write is done.
    QVERIFY(QTest::qWaitFor([&] { return !tutar; }, 8000));
    QCOMPARE(yazmaSayisi(d, QStringLiteral("/finans/virman")), once + 1);
    QCOMPARE(kimlikle(d, QStringLiteral("/_demo/finans/virmanlar"), "virmanlar", kimlik), 1);
    QVERIFY(!dosya.al(QStringLiteral("kb:virman")));
}

// ---- The support ticket, in the new-ticket window ----

void destekTalebi(bool tutulan) {
    DemoOturumu d;
    QVERIFY(d.kur(8));
    const QString konu = QStringLiteral("Önceki oturumun talebi");
    // The ticket is written twice, as the repository's argument and as the record's body. A
    // changed field has to be changed in both, or the held ticket and the record would no longer
    // describe the same write.
    const DestekRepository::YeniTalep talep{.konu = konu,
                                            .mesaj = QStringLiteral("Yanıt gelmeden program kapandı."),
                                            .kategori = QStringLiteral("fatura"),
                                            .oncelik = QStringLiteral("normal")};
    const Json govde{{"konu", talep.konu.toStdString()},
                     {"mesaj", talep.mesaj.toStdString()},
                     {"kategori", talep.kategori.toStdString()},
                     {"oncelik", talep.oncelik.toStdString()},
                     {"ekler", Json::array()}};
    const QString kimlik = modulIslemIdUret();
    if (tutulan)
        (void)bekle(destekRepositoryProvider(*d.oturum).create(talep, kimlik));
    BekleyenYazmalar dosya = dosyasi(d, QStringLiteral("destek"));
    QVERIFY(dosya.koy(QStringLiteral("talep:yeni"),
                      {.kimlik = kimlik, .govde = govde, .zaman = QDateTime::currentDateTimeUtc()}));
    yenidenBaslat(d);
    const int once = yazmaSayisi(d, QStringLiteral("/destek"));

    // The window is built directly and not shown. That is why the check further down uses
    // isVisibleTo, which asks whether the button would be visible if the window were.
    DestekYeniTalepPenceresi p(*d.oturum, DestekSozluk::yerlesik());
    // The spy is attached before the event loop runs again, so a completion that follows the first
    // read cannot be missed.
    QSignalSpy bitti(&p, &DestekYeniTalepPenceresi::tamamlandi);
    // The state, the subject and the notice are checked without waiting: the constructor itself
    // takes up the open ticket.
    QVERIFY(p.belirsiz());
    QCOMPARE(p.konu()->text(), konu);
    QVERIFY(p.duyuru().startsWith(YazmaAkisiTemeli::kOncekiOturumdan));
    if (tutulan) {
        // The held ticket is found by the window's own read, and the window completes without a
        // click.
        QTRY_COMPARE(bitti.size(), 1);
        QCOMPARE(p.kapanisNotu(), YazmaAkisiTemeli::kOkunandaKaydedildi);
        QVERIFY(!dosya.al(QStringLiteral("talep:yeni")));
        QCOMPARE(yazmaSayisi(d, QStringLiteral("/destek")), once);
        return;
    }
    // The notice first speaks of the earlier session and, once the list has been read, adds that
    // the ticket is not shown there. Hence the polling here and the second look at its beginning.
    QTRY_VERIFY(p.duyuru().contains(QStringLiteral("listede görünmüyor")));
    QVERIFY(p.duyuru().startsWith(YazmaAkisiTemeli::kOncekiOturumdan));
    QVERIFY(p.findChild<QWidget *>(QStringLiteral("destek-yeni-sorgula"))->isVisibleTo(&p));
    QCOMPARE(p.gonderEtiketi(), QStringLiteral("Yeniden gönder"));
    // The confirmation is answered with yes at once; a real dialog would leave the send waiting
    // for a user.
    p.soruAyarla([]() -> QCoro::Task<bool> { co_return true; });
    // Runs the send to its end, so the single completion is compared without polling.
    bekle(p._gonder());
    QCOMPARE(bitti.size(), 1);
    QCOMPARE(yazmaSayisi(d, QStringLiteral("/destek")), once + 1);
    QVERIFY(demo::tekrarKaydi(d.sunucu.veri(), QStringLiteral("destek/istekler"), kimlik));
    QVERIFY(!dosya.al(QStringLiteral("talep:yeni")));
}

// ---- A contract made from a quote, on the contract list ----

QCoro::Task<bool> evet(QWidget *, QString, QString, QString, QStringList, bool) {
    // Answers the confirmation at once. The parameters are unused but must match the hook it is
    // assigned to.
    co_return true;
}

// Takes the place of the error dialog and returns at once. A failed send then shows in the checks
// that follow instead of stopping the test behind a dialog.
QCoro::Task<> sessizHata(QWidget *, QString, QString) {
    co_return;
}

void teklifSozlesmesi(bool tutulan) {
    DemoOturumu d(DemoOturumu::ogleAyarlari());
    QVERIFY(d.kur(9)); // teklif@: view, create, edit, send
    QStringList gidilen;
    SzSorular &sorular = d.oturum->koy(std::make_unique<SzSorular>());
    sorular.onay = &evet;
    sorular.hata = &sessizHata;
    sorular.bildirim = [](QWidget *, QString) {
    };
    // Routes are collected instead of followed, which lets the end of the scenario check where the
    // screen wanted to go.
    sorular.git = [&gidilen](QString r) {
        gidilen << r;
    };
    TeklifIstemci &c = teklifIstemciProvider(*d.oturum);
    const Json liste = bekle(c.getir(QStringLiteral("/teklif-ek/sozlesme/liste")));
    // Only a quote offered as a candidate can be turned into a contract, so at least one is
    // required.
    const QList<Json> adaylar = azL(azAlan(azAlan(liste, "data"), "adaylar"));
    QVERIFY(!adaylar.isEmpty());
    const qint64 teklif = azI(azAlan(adaylar.constFirst(), "id"));
    const QString yol = QStringLiteral("/teklif-ek/sozlesme/donustur");
    const Json govde{{"teklif_id", teklif}};
    const QString kimlik = modulIslemIdUret();
    if (tutulan)
        (void)bekle(c.yaz(yol, govde, std::nullopt, kimlik));
    BekleyenYazmalar dosya = dosyasi(d, QStringLiteral("teklif"));
    // The record's key is made from the quote's id by the module's own function, so the screen
    // finds it under the same name and knows which quote it belongs to.
    const QString niyet = SzYazmalar::donusturNiyeti(teklif);
    QVERIFY(dosya.koy(niyet, {.kimlik = kimlik, .govde = govde, .zaman = QDateTime::currentDateTimeUtc()}));
    // A new session keeps the dialogs answered.
    auto yeni = std::make_unique<Kapsayici>(d.auth->kapsayici, nullptr);
    SzSorular &ikinci = yeni->koy(std::make_unique<SzSorular>());
    // The answers are copied while the old session is still alive. "sorular" refers to an object
    // owned by that session, so replacing the session first would leave nothing valid to copy.
    ikinci = sorular;
    d.oturum = std::move(yeni);
    const int once = yazmaSayisi(d, yol);

    SozlesmelerEkrani s(*d.oturum);
    s.resize(1400, 860);
    s.show();
    QVERIFY(QTest::qWaitFor([&] { return s.akis()->veri() && !s.akis()->yukleniyor(); }, 8000));
    if (tutulan) {
        // The conversion is recognised by the list's read: the record goes, no send is made and no
        // quote is left selected.
        QTRY_VERIFY(!dosya.al(niyet));
        QCOMPARE(yazmaSayisi(d, yol), once);
        QVERIFY(!s.secilenTeklif());
        return;
    }
    BelirsizBant *bant = nullptr;
    // The band is looked up again on each try, since it may be created or shown only after the
    // list has been read.
    QTRY_VERIFY((bant = s.findChild<BelirsizBant *>(QStringLiteral("sz-donustur-bandi"))) &&
                bant->isVisible());
    QVERIFY(bant->metin().startsWith(YazmaAkisiTemeli::kOncekiOturumdan));
    // The screen has selected the quote of the open write by itself, so the band and the selection
    // speak of the same quote.
    QCOMPARE(s.secilenTeklif().value_or(0), teklif);
    QVERIFY(bant->dugme(QStringLiteral("sz-donustur-sorgula")));
    QVERIFY(bant->dugme(QStringLiteral("sz-donustur-kaydedildi")));
    QVERIFY(tiklandi(bant->dugme(QStringLiteral("sz-donustur-tekrar"))));
    QTRY_VERIFY(!gidilen.isEmpty());
    // A finished resend leads to the page of the contract. The collected route proves that the
    // reply was taken as a success.
    QVERIFY(gidilen.constLast().startsWith(QStringLiteral("/teklif/sozlesme?id=")));
    QCOMPARE(yazmaSayisi(d, yol), once + 1);
    QVERIFY(demo::tekrarKaydi(d.sunucu.veri(), QStringLiteral("teklif/sozlesme_istekleri"), kimlik));
    QVERIFY(!dosya.al(niyet));
}

// ---- The agency's creates whose window is gone: a new task, an upload, a bulk AI job ----

// The earlier run's record of an agency create, planted a minute back (before this session's
// pending file), then a new session; the screen is made by ekran and read by its first read. Held:
// the record goes on that read and nothing is sent again. Not held: the screen's band with its
// three ways out, and its resend goes under the planted id.
struct DjSenaryo {
    // "anahtar" is the record's key in the pending file, and "yol" is the part of the address by
    // which sends are counted.
    QString anahtar, yol;
    Json govde;
    // Called in the held case alone, with the client of the old session and the planted id; it has
    // to send the same write that the body describes.
    std::function<void(DijitalIstemci &, const QString &kimlik)> onceden;
    // Returns a screen without a parent, which the caller then owns.
    std::function<QWidget *(Kapsayici &)> ekran;
};

// Shared course of the three agency creates. The order matters: the early send uses the old
// session's client, then the record is planted, then the session is replaced. A failed check
// returns from this function alone, so the scenarios call it as their last statement.
void dijitalYazmasi(DemoOturumu &d, const DjSenaryo &s, bool tutulan) {
    const QString kimlik = modulIslemIdUret();
    if (tutulan)
        s.onceden(dijitalIstemciProvider(*d.oturum), kimlik);
    BekleyenYazmalar dosya = dosyasi(d, QStringLiteral("dijital"));
    QVERIFY(dosya.koy(
        s.anahtar,
        {.kimlik = kimlik, .govde = s.govde, .zaman = QDateTime::currentDateTimeUtc().addSecs(-60)}));
    yenidenBaslat(d);
    const int once = yazmaSayisi(d, s.yol);

    std::unique_ptr<QWidget> ekran(s.ekran(*d.oturum));
    ekran->resize(1400, 860);
    ekran->show();
    // Found by type among the children, so one check serves the different screens without a common
    // base for them.
    auto *oncekiler = ekran->findChild<DjOncekiYazmalar *>();
    QVERIFY(oncekiler);
    if (tutulan) {
        QTRY_VERIFY_WITH_TIMEOUT(!dosya.al(s.anahtar), 8000);
        // A write that the first read settles must not trouble the user with a band.
        QVERIFY(!oncekiler->bant()->isVisible());
        QCOMPARE(yazmaSayisi(d, s.yol), once);
        return;
    }
    BelirsizBant *bant = oncekiler->bant();
    QTRY_VERIFY_WITH_TIMEOUT(bant->isVisible(), 8000);
    QVERIFY(bant->metin().startsWith(YazmaAkisiTemeli::kOncekiOturumdan));
    // Showing the band does not settle anything: the record stays until the user chooses or the
    // resend succeeds.
    QVERIFY(dosya.al(s.anahtar));
    // Button names are built from the band's own name. On the files screen, for instance,
    // "dj-onceki-yukleme" gives "dj-onceki-yukleme-tekrar".
    QVERIFY(bant->dugme(bant->objectName() + QStringLiteral("-sorgula")));
    QVERIFY(bant->dugme(bant->objectName() + QStringLiteral("-kaydedildi")));
    DpxDugme *tekrar = bant->dugme(bant->objectName() + QStringLiteral("-tekrar"));
    QVERIFY(tekrar && tekrar->isVisible());
    QVERIFY(tiklandi(tekrar));
    QTRY_VERIFY_WITH_TIMEOUT(!dosya.al(s.anahtar), 8000);
    // The band goes after the record does, so it has a wait of its own.
    QTRY_VERIFY(!bant->isVisible());
    QCOMPARE(yazmaSayisi(d, s.yol), once + 1);
    QVERIFY(demo::tekrarKaydi(d.sunucu.veri(), QStringLiteral("dijital/istekler"), kimlik));
}

void yeniGorev(bool tutulan) {
    DemoOturumu d;
    QVERIFY(d.kur(1));
    // Customer and assignee are null here, not left out. The same object serves as the record's
    // body and as the early send.
    const Json govde{{"baslik", "Önceki oturumun görevi"},
                     {"aciklama", ""},
                     {"cari_id", nullptr},
                     {"sorumlu_personel_id", nullptr},
                     {"durum", "bekliyor"},
                     {"oncelik", "normal"},
                     {"teslim_tarihi", ""}};
    dijitalYazmasi(d,
                   {.anahtar = QStringLiteral("gorev:yeni"),
                    .yol = QStringLiteral("/dijital/gorev/kaydet"),
                    .govde = govde,
                    .onceden = [govde](DijitalIstemci &c,
                                       const QString &kimlik) { (void)bekle(c.gorevKaydet(govde, kimlik)); },
                    .ekran = [](Kapsayici &k) -> QWidget * {
                        return new DijitalGorevlerEkrani(k, 0);
                    }},
                   tutulan);
}

void dosyaYuklemesi(bool tutulan) {
    DemoOturumu d;
    QVERIFY(d.kur(1));
    // The folder deletes itself when this function ends. It has to outlive the shared course
    // below, because the resend reads the file again from its path.
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("onceki-oturum.png"));
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(64, 'x'));
    // Closing writes the buffered bytes to disk, so the upload finds the full 64 bytes.
    f.close();
    const QString hepsi;
    const DjDosyaVerisi v = bekle(dosyaVerisi(dijitalIstemciProvider(*d.oturum), 0, hepsi));
    QVERIFY(!v.cariler.isEmpty());
    const QString cari = QString::number(v.cariler.first().id);
    // The record holds the path of the file and not its content, so a resend depends on the file
    // still being there.
    const Json govde{
        {"cari_id", cari.toStdString()}, {"dosya_kategorisi", "gorsel"}, {"dosya", yol.toStdString()}};
    // The key ends in a new id, so that several uploads can be open side by side without
    // overwriting one another's record.
    const QString anahtar = QStringLiteral("dosya:") + modulIslemIdUret();
    dijitalYazmasi(d,
                   {.anahtar = anahtar,
                    .yol = QStringLiteral("/dijital/dosyalar/yukle"),
                    .govde = govde,
                    .onceden =
                        [cari, yol](DijitalIstemci &c, const QString &kimlik) {
                            // For the early send the path travels as an argument of its own,
                            // beside the two form fields.
                            QList<std::pair<QString, QString>> alanlar{
                                {QStringLiteral("cari_id"), cari},
                                {QStringLiteral("dosya_kategorisi"), QStringLiteral("gorsel")}};
                            (void)bekle(c.dosyaYukle(alanlar, yol, kimlik));
                        },
                    .ekran = [](Kapsayici &k) -> QWidget * {
                        return new DijitalDosyalarEkrani(k, 0);
                    }},
                   tutulan);
}

// An upload whose file is no longer at hand cannot go again: the band says so and offers no
// resend; the user's word that it is stored settles it, and nothing is sent.
void dosyasizYukleme(bool) {
    // Does not use the shared course, since its way out is the user's word and not a resend. The
    // unnamed parameter is there to fit the scenario type.
    DemoOturumu d;
    QVERIFY(d.kur(1));
    // The new id in the name makes sure that no such file exists.
    const QString yol =
        QDir::temp().filePath(QStringLiteral("tarvix-olmayan-%1.png").arg(modulIslemIdUret()));
    const Json govde{{"cari_id", "1"}, {"dosya_kategorisi", "gorsel"}, {"dosya", yol.toStdString()}};
    const QString anahtar = QStringLiteral("dosya:") + modulIslemIdUret();
    BekleyenYazmalar dosya = dosyasi(d, QStringLiteral("dijital"));
    QVERIFY(dosya.koy(anahtar, {.kimlik = modulIslemIdUret(),
                                .govde = govde,
                                .zaman = QDateTime::currentDateTimeUtc().addSecs(-60)}));
    yenidenBaslat(d);
    const int once = yazmaSayisi(d, QStringLiteral("/dijital/dosyalar/yukle"));
    DijitalDosyalarEkrani e(*d.oturum, 0);
    e.resize(1400, 860);
    e.show();
    BelirsizBant *bant = e.oncekiler()->bant();
    QTRY_VERIFY_WITH_TIMEOUT(bant->isVisible(), 8000);
    QVERIFY(bant->metin().contains(QStringLiteral("yeniden gönderilemez")));
    // The resend button is part of the band but hidden, so the check is on visibility and not on
    // absence.
    QVERIFY(!bant->dugme(QStringLiteral("dj-onceki-yukleme-tekrar"))->isVisible());
    QVERIFY(tiklandi(bant->dugme(QStringLiteral("dj-onceki-yukleme-kaydedildi"))));
    QTRY_VERIFY(!dosya.al(anahtar));
    QTRY_VERIFY(!bant->isVisible());
    // The record was settled by the click alone; the number of uploads is what it was before the
    // screen opened.
    QCOMPARE(yazmaSayisi(d, QStringLiteral("/dijital/dosyalar/yukle")), once);
}

void topluAiIsi(bool tutulan) {
    DemoOturumu d;
    QVERIFY(d.kur(1));
    DijitalIstemci &c = dijitalIstemciProvider(*d.oturum);
    const QString tum = QStringLiteral("tum");
    // value(0) gives a default entry when no account is linked instead of reading past the end,
    // and the check below asks for a real id.
    const qint64 hesap = bekle(c.hesaplar(0, tum)).bagliHesaplar().value(0).id;
    QVERIFY(hesap > 0);
    // Reckoned from the demo's day, as is the month the calendar opens on, so the scenario does
    // not depend on a fixed date.
    const QDate gun = demo::demoBugun().addDays(2);
    const Json govde{{"hesap_id", hesap},
                     {"urun_id", 3001},
                     {"tarih", gun.toString(QStringLiteral("yyyy-MM-dd")).toStdString()},
                     {"saat", "10:00"},
                     {"icerik_turu", "post"},
                     {"gorsel_uret", 0}};
    const QString ay = demo::demoBugun().toString(QStringLiteral("yyyy-MM"));
    dijitalYazmasi(d,
                   {.anahtar = QStringLiteral("toplu_ai:") + modulIslemIdUret(),
                    .yol = QStringLiteral("/dijital/ai/toplu-uret"),
                    .govde = govde,
                    .onceden = [govde](DijitalIstemci &ic,
                                       const QString &kimlik) { (void)bekle(ic.topluUret(govde, kimlik)); },
                    .ekran = [ay](Kapsayici &k) -> QWidget * {
                        return new DijitalTakvimEkrani(k, ay, 0, QString(), std::nullopt);
                    }},
                   tutulan);
}

using Senaryo = void (*)(bool);

} // namespace

class TstBekleyenYazmalar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the rows, so the local day and time are those of Istanbul on whatever
    // machine runs the test.
    void initTestCase() { qputenv("TZ", "Europe/Istanbul"); }

    void oncekiOturumunYazmasi_data() {
        // The scenario's function pointer travels as an integer, a type that a test column can
        // hold without further registration.
        QTest::addColumn<quintptr>("senaryo");
        QTest::addColumn<bool>("tutulan");
        const auto satir = [](const char *ad, Senaryo s, bool tutulan) {
            QTest::newRow(ad) << quintptr(s) << tutulan;
        };
        satir("personel avans ödemesi, sunucuda", &personelAvansi, true);
        satir("personel avans ödemesi, sunucuda yok", &personelAvansi, false);
        satir("kasa virmanı, sunucuda", &kasaVirmani, true);
        satir("kasa virmanı, sunucuda yok", &kasaVirmani, false);
        satir("destek talebi, sunucuda", &destekTalebi, true);
        satir("destek talebi, sunucuda yok", &destekTalebi, false);
        satir("tekliften sözleşme, sunucuda", &teklifSozlesmesi, true);
        satir("tekliften sözleşme, sunucuda yok", &teklifSozlesmesi, false);
        satir("dijital yeni görev, sunucuda", &yeniGorev, true);
        satir("dijital yeni görev, sunucuda yok", &yeniGorev, false);
        satir("dijital dosya yüklemesi, sunucuda", &dosyaYuklemesi, true);
        satir("dijital dosya yüklemesi, sunucuda yok", &dosyaYuklemesi, false);
        satir("dijital dosya yüklemesi, dosyası gitmiş", &dosyasizYukleme, false);
        satir("dijital toplu AI işi, sunucuda", &topluAiIsi, true);
        satir("dijital toplu AI işi, sunucuda yok", &topluAiIsi, false);
    }
    void oncekiOturumunYazmasi() {
        QFETCH(quintptr, senaryo);
        QFETCH(bool, tutulan);
        // The integer is cast back to the very type it was made from, which gives the original
        // pointer again. This call has to stay last: a failed check inside a scenario returns from
        // the scenario only, and lines added here would still run.
        reinterpret_cast<Senaryo>(senaryo)(tutulan);
    }
};

} // namespace tst_bekleyen_yazmalar

#include "tests/destek/test_kaydi.h"
// The scenarios show real widgets and click them, so they need a full application object.
QTEST_MAIN(tst_bekleyen_yazmalar::TstBekleyenYazmalar)
#include "tst_bekleyen_yazmalar.moc"
