// The product card dialog against the stand-in, offscreen: what a writable and a read-only user
// see, every write showing in the card and the product list without a reload (the settings keeping
// a stored VAT rate and currency, the info with a new barcode, the cover, the price through its
// preview), a lost answer sent again under its operation id, and how the dialog closes.
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_tazeleme.h"
#include "app/ekranlar/depo/fiyat/depo_fiyat_istemci.h"
#include "app/ekranlar/depo/fiyat/fiyat_akisi.h"
#include "app/ekranlar/depo/fiyat/fiyat_saglayicilar.h"
#include "app/ekranlar/depo/kart/kart_duzenle_pencereleri.h"
#include "app/ekranlar/depo/kart/kart_duzenle_sekmesi.h"
#include "app/ekranlar/depo/kart/kart_fiyat_penceresi.h"
#include "app/ekranlar/depo/kart/kart_gorseli.h"
#include "app/ekranlar/depo/kart/kart_ozet_parcalari.h"
#include "app/ekranlar/depo/kart/urun_kanal_sekmesi.h"
#include "app/ekranlar/depo/kart/urun_karti_govdesi.h"
#include "app/ekranlar/depo/urun_karti_penceresi.h"
#include "app/ekranlar/depo/urunler/urunler_denetleyici.h"
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/ortak/urun_kaynagi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/uretim/api/urun_recete_karti.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_gorsel_alani.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_urun_karti {

namespace {

// What the card said and asked, and how the user answers.
struct Konusma {
    // Title and text are joined with '|' into one entry. kapakGonderilmez cuts the title off again
    // with section(), so a title that itself holds '|' would break that check.
    QStringList hatalar;     // "title|text"
    QStringList bildirimler; // "message|second line"
    QStringList sorular;     // titles of the confirmations
    bool evet = true;
};

// The recorders in sozler() capture nothing and reach the running test's record through this
// pointer. KartOrtami sets it and clears it again, so a recorder called while no KartOrtami lives
// would follow null, and two living at once would share the later one's record.
Konusma *gKonusma = nullptr;

// Finishes without suspending, so the code that asks goes straight on. The answer is copied when
// the question is put: changing Konusma::evet afterwards affects the next question and not this
// one.
QCoro::Task<bool> cevap(bool deger) {
    co_return deger;
}

QCoro::Task<> bos() {
    co_return;
}

// Builds the set of dialogs the card talks through, with nothing drawn: questions are answered at
// once from Konusma::evet, and errors and notices are only written down. A test therefore never
// has to click anything away on this path.
FiyatArayuzu sozler() {
    FiyatArayuzu a;
    // The price preview takes the same answer as a confirmation but leaves no entry in sorular, so
    // a count of the questions does not include it.
    a.onizleme = [](QWidget *, FiyatOnizleme, bool, bool) {
        return cevap(gKonusma->evet);
    };
    a.onay = [](QWidget *, QString baslik, QString, DpxOnayAyari) {
        gKonusma->sorular << baslik;
        return cevap(gKonusma->evet);
    };
    a.hata = [](QWidget *, QString baslik, QString metin) {
        // '+' binds tighter than '<<', so title, bar and text go in as one entry and not as three.
        gKonusma->hatalar << baslik + u'|' + metin;
        return bos();
    };
    a.bildirim = [](QWidget *, QString mesaj, QString alt) {
        gKonusma->bildirimler << mesaj + u'|' + alt;
    };
    return a;
}

// What the dialogs opened by the card type before they save.
struct Plan {
    // Each field is read by one editor: barkod by bilgiYaz, gorsel by gorselYaz, liste by
    // fiyatYaz. A test fills it in before it asks the controller to edit, because the editor reads
    // it as soon as it runs.
    QString barkod;
    QByteArray gorsel;
    QString liste;
};

Plan *gPlan = nullptr;
const FiyatArayuzu *gSoz = nullptr;

// Takes the editor body over and keeps it alive in the coroutine's frame until the save has ended.
// The result is true only if the body announced kaydedildi; a save that fails or is declined
// simply ends without the signal and gives false.
template <class Govde> QCoro::Task<bool> kaydetVeBekle(std::unique_ptr<Govde> govde) {
    bool kaydedildi = false;
    // Connected before the save starts, since a signal emitted before the first suspension would
    // otherwise be missed and a good save reported as false.
    QObject::connect(govde.get(), &Govde::kaydedildi, [&kaydedildi] { kaydedildi = true; });
    QCoro::Task<> kayit = govde->kaydet();
    co_await std::move(kayit);
    co_return kaydedildi;
}

// Stands in for the info window: the body is filled from the card's detail, only the barcode is
// overwritten, and the result goes back to the controller as if the user had pressed save. The
// belirsiz callback is passed through unchanged.
QCoro::Task<bool> bilgiYaz(QWidget *, Kapsayici &o, UrunKartiDetayi d, std::function<void()> belirsiz) {
    auto govde = std::make_unique<KartBilgiGovdesi>(o, std::move(d), std::move(belirsiz), gSoz);
    govde->barkod()->setMetin(gPlan->barkod);
    co_return co_await kaydetVeBekle(std::move(govde));
}

// Stands in for the cover window. Nothing here creates a file at the path given; the picture's
// bytes are handed over in icerik. The adding is awaited before the save, which would otherwise
// find no picture chosen.
QCoro::Task<bool> gorselYaz(QWidget *, Kapsayici &o, UrunKarti k, std::function<void()> belirsiz) {
    auto govde = std::make_unique<KapakGorseliGovdesi>(o, std::move(k), std::move(belirsiz), gSoz);
    QList<DpxGorselAlani::Dosya> dosyalar{
        {.yol = QStringLiteral("/tmp/kapak.png"), .boyut = gPlan->gorsel.size(), .icerik = gPlan->gorsel}};
    QCoro::Task<> ekle = govde->alan()->dosyalariEkle(std::move(dosyalar));
    co_await std::move(ekle);
    co_return co_await kaydetVeBekle(std::move(govde));
}

// Stands in for the price window. This body announces uygulandi instead of kaydedildi, so
// kaydetVeBekle does not fit and the same steps are written out here.
QCoro::Task<bool> fiyatYaz(QWidget *, Kapsayici &o, FiyatKartBilgisi b) {
    auto govde = std::make_unique<KartFiyatGovdesi>(depoFiyatIstemciProvider(o), std::move(b), gSoz);
    // Selects the list price the field was filled with, so that the typed text replaces it.
    // Without this the new digits would be mixed with the old ones.
    QTest::keyClick(govde->listeAlani()->alan(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(govde->listeAlani()->alan(), gPlan->liste);
    bool uygulandi = false;
    QObject::connect(govde.get(), &KartFiyatGovdesi::uygulandi, [&uygulandi] { uygulandi = true; });
    QCoro::Task<> kayit = govde->kaydet();
    co_await std::move(kayit);
    co_return uygulandi;
}

// Gives the encoded bytes of a 40 by 40 picture in one colour. Different colours give different
// bytes, so a test can tell its pictures apart.
QByteArray pngOf(QRgb renk) {
    QImage resim(40, 40, QImage::Format_RGB32);
    resim.fill(renk);
    QByteArray veri;
    QBuffer tampon(&veri);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return veri;
}

struct KartOrtami {
    DemoOturumu o{DemoOturumu::kucukDepoAyarlari()};
    Konusma konusma;
    Plan plan;
    FiyatArayuzu soz = sozler();
    // Keeps the address of soz and is itself passed by address to each card body, so the whole
    // struct has to stay where it was built.
    UrunKartiDenetleyici::Arayuz arayuz{
        .bilgi = bilgiYaz, .gorsel = gorselYaz, .fiyat = fiyatYaz, .soz = &soz};
    QWidget pencere;

    KartOrtami() {
        gKonusma = &konusma;
        gPlan = &plan;
        gSoz = &soz;
        pencere.resize(1300, 900);
    }
    // Runs before the members are destroyed, so the globals never point at a Konusma, Plan or
    // FiyatArayuzu that is already gone.
    ~KartOrtami() {
        gKonusma = nullptr;
        gPlan = nullptr;
        gSoz = nullptr;
    }

    DepoIstemci &istemci() { return depoIstemciProvider(*o.oturum); }
    UrunKartiDetayi kart(qint64 id) { return bekle(istemci().urunKarti(id)); }

    // The dialog's box in the window, drawn with its card.
    UrunKartiGovdesi *kutu(qint64 id) {
        // The body belongs to pencere; callers get a plain pointer and do not delete it. Null
        // comes back if the detail and the tabs are not there within five seconds, which is why
        // each caller checks the pointer first.
        auto *g = new UrunKartiGovdesi(*o.oturum, id, &arayuz, &pencere);
        g->resize(1200, 820);
        pencere.show();
        // Needed when the window is already visible: a child added to a shown window stays hidden
        // until it is shown itself.
        g->show();
        if (!QTest::qWaitFor([g] { return g->denetleyici().detay() && g->sekmeler(); }, 5000))
            return nullptr;
        return g;
    }
};

// Searches the whole tree below w by object name and type and gives null if nothing matches. Tests
// rely on the null: comparing the result with nullptr is how they check that a read-only user does
// not get a part at all.
template <class T> T *bul(QWidget *w, const QString &ad) {
    return w->findChild<T *>(ad);
}

// The card's editor windows as the program opens them.
QCoro::Task<> duzenleyiciAc(QString ad, QWidget *ekran, Kapsayici *o, std::optional<bool> *sonuc) {
    // The result is written only once the window has closed, so an empty optional means "still
    // open". The name is taken by value because the coroutine outlives the caller's expression,
    // while ekran, o and sonuc are pointers the caller must keep valid until then.
    if (ad == u"bilgi") {
        QCoro::Task<UrunKartiDetayi> okuma = depoIstemciProvider(*o).urunKarti(1017);
        UrunKartiDetayi detay = co_await std::move(okuma);
        *sonuc = co_await kartBilgiPenceresi(ekran, *o, std::move(detay));
    } else if (ad == u"gorsel") {
        QCoro::Task<UrunKartiDetayi> okuma = depoIstemciProvider(*o).urunKarti(1017);
        UrunKartiDetayi detay = co_await std::move(okuma);
        *sonuc = co_await kapakGorseliPenceresi(ekran, *o, std::move(detay.kart));
    } else {
        // Reached for every name other than the two above. The price window works on its own
        // FiyatKartBilgisi, read through the price client, and not on the card's detail.
        QCoro::Task<FiyatKartBilgisi> okuma = depoFiyatIstemciProvider(*o).fiyatKart(1017);
        FiyatKartBilgisi bilgi = co_await std::move(okuma);
        *sonuc = co_await kartFiyatPenceresi(ekran, depoFiyatIstemciProvider(*o), std::move(bilgi));
    }
}

} // namespace

// Each test builds its own KartOrtami, so writes, injected faults and recorded messages do not
// carry over from one test to the next.
class TstUrunKarti : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Same header and tabs for both; only the writable user gets the picture's badge, the strip,
    // the key figures' actions, "Düzenle", the settings' "Kaydet" and "İşlemler"; only a user with
    // the finance right sees the channels' profit.
    void yazabilirVeSaltOkunur_data() {
        QTest::addColumn<qint64>("kullanici");
        // The one expectation the whole test turns on. For "izleyici" it is false, so bul(...) !=
        // nullptr must be false too and the part has to be missing.
        QTest::addColumn<bool>("yazabilir");
        QTest::newRow("sahip") << qint64(1) << true;
        QTest::newRow("izleyici") << qint64(6) << false;
    }
    void yazabilirVeSaltOkunur() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, yazabilir);
        KartOrtami k;
        QVERIFY(k.o.kur(kullanici));
        UrunKartiGovdesi *g = k.kutu(101);
        QVERIFY(g);
        QCOMPARE(bul<DpxPill>(g, QStringLiteral("durumPili"))->veri().metin, QStringLiteral("Aktif"));
        QVERIFY(bul<QWidget>(g, QStringLiteral("meta:Barkod")));
        QCOMPARE(g->sekmeler()->sekmeler().size(), 5);
        // kutu() waits for the detail and the tabs only; the picture may still be on its way, so
        // it is polled for.
        QTRY_VERIFY(bul<KartGorseli>(g, QStringLiteral("kartGorseli"))->resimVar());
        QCOMPARE(bul<KartGorseli>(g, QStringLiteral("kartGorseli"))->eylemVar(), yazabilir);
        QCOMPARE(bul<EksikSeridi>(g, QStringLiteral("eksikSeridi")) != nullptr, yazabilir);
        QCOMPARE(bul<StatKutusuKarti>(g, QStringLiteral("stat:Mevcut Stok"))->eylemVar(), yazabilir);
        QCOMPARE(bul<QWidget>(g, QStringLiteral("kunyeDuzenle")) != nullptr, yazabilir);

        g->denetleyici().sekmeSec(UrunKartiDenetleyici::duzenle);
        QTRY_VERIFY(bul<AyarKarti>(g, QStringLiteral("ayarKarti")));
        auto *ayar = bul<AyarKarti>(g, QStringLiteral("ayarKarti"));
        // The two checks differ on purpose: a read-only user still sees the cost field, only
        // locked, while the save button is not built at all.
        QCOMPARE(ayar->maliyet()->saltOkunur(), !yazabilir);
        QCOMPARE(ayar->dugme() != nullptr, yazabilir);
        QCOMPARE(bul<QWidget>(g, QStringLiteral("eylemKarti")) != nullptr, yazabilir);

        g->denetleyici().sekmeSec(UrunKartiDenetleyici::pazaryeri);
        QTRY_VERIFY(g->findChild<UrunKanalSekmesi *>());
        auto *kanal = g->findChild<UrunKanalSekmesi *>();
        // The tab's widget exists before its data does. Waiting for the value here is what allows
        // the next line to follow it.
        QTRY_VERIFY(kanal->durum().deger);
        // With no channels the profit cell could be missing for that reason alone, and the check
        // for the read-only user would prove nothing.
        QVERIFY(!kanal->durum().deger->kanallar.isEmpty());
        // This cell and the note below exclude each other: user 1 gets the profit and no note,
        // user 6 the note and no profit.
        QCOMPARE(bul<QWidget>(kanal, QStringLiteral("hucre:En kârlı")) != nullptr, yazabilir);
        QCOMPARE(bul<QWidget>(kanal, QStringLiteral("kanalNotu")) != nullptr, !yazabilir);
    }

    // The summary shows production's recipe card of a product with an active recipe, filled in
    // from the stand-in, with the button that opens the recipe.
    void receteKarti() {
        KartOrtami k;
        QVERIFY(k.o.kur(1));
        // The stand-in gives the 21st to the 60th of its cards an active recipe.
        QVERIFY(k.o.sunucu.stok() && k.o.sunucu.stok()->kartlar().size() > 25);
        // Index 25 counts from zero, so this is the 26th card, inside the range that has a recipe;
        // the size check above makes sure the index exists.
        const qint64 id = k.o.sunucu.stok()->kartlar().at(25).value("id", qint64(0));
        UrunKartiGovdesi *g = k.kutu(id);
        QVERIFY(g);
        auto *kart = g->findChild<UrunReceteKarti *>();
        QVERIFY(kart);
        // The recipe card is already in the tree when the box is drawn but may show itself later,
        // once its own data has come, so visibility is polled while existence was checked at once.
        QTRY_VERIFY(kart->isVisible());
        QVERIFY(bul<QWidget>(kart, QStringLiteral("urReceteyiAc")));
        QVERIFY(
            bul<QLabel>(kart, QStringLiteral("urReceteMaliyeti"))->text().startsWith(u"Reçete maliyeti: "));
    }

    // Each write reloads the card and steps the warehouse's counter: the product list behind the
    // dialog shows it without being asked.
    void yazmalarKartaVeListeyeYansir_data() {
        QTest::addColumn<QString>("yazma");
        QTest::newRow("maliyet") << "maliyet";
        QTest::newRow("bilgi") << "bilgi";
        QTest::newRow("kapak") << "kapak";
        QTest::newRow("fiyat") << "fiyat";
    }
    // Opens a product list next to the card, makes one write through the card's controller, then
    // waits until both show it. The list is never told to reload, so a change it shows can only
    // have come through the shared counter.
    void yazmalarKartaVeListeyeYansir() {
        QFETCH(QString, yazma);
        KartOrtami k;
        QVERIFY(k.o.kur());
        const qint64 id = 1017;
        const UrunKartiDetayi once = k.kart(id);
        UrunlerDenetleyici liste(*k.o.oturum, UrunSorgusu{}.kopya({.q = once.kart.kod}));
        // Searching by the card's own code must leave exactly one row; the later comparison takes
        // items.first() and relies on that row being this card.
        QTRY_VERIFY(liste.sonListe() && liste.sonListe()->items.size() == 1);
        UrunKartiGovdesi *g = k.kutu(id);
        QVERIFY(g);
        UrunKartiDenetleyici &d = g->denetleyici();
        // Each branch stores what "visible" means for its write. It is checked once at the end by
        // polling, because the card and the list reload independently and either may be first.
        std::function<bool(const UrunKartiDetayi &, const UrunSatiri &)> gorundu;
        if (yazma == u"maliyet") {
            d.sekmeSec(UrunKartiDenetleyici::duzenle);
            QTRY_VERIFY(bul<AyarKarti>(g, QStringLiteral("ayarKarti")));
            auto *ayar = bul<AyarKarti>(g, QStringLiteral("ayarKarti"));
            // Typed with a decimal comma and expected back as 77.5. That number has an exact
            // binary form, so the plain == in the check below holds.
            ayar->maliyet()->setMetin(QStringLiteral("77,5"));
            QVERIFY(bekle(d.ayarlariKaydet(g, ayar->girdi())));
            gorundu = [](const UrunKartiDetayi &dt, const UrunSatiri &s) {
                return dt.kart.birimMaliyet == 77.5 && s.birimMaliyet == 77.5;
            };
        } else if (yazma == u"bilgi") {
            k.plan.barkod = QStringLiteral("2220000000017");
            bekle(d.bilgiDuzenle(g));
            // Changing the barcode must ask exactly once. The answer is yes because Konusma::evet
            // starts as true; a refusal would leave the old barcode.
            QCOMPARE(k.konusma.sorular, QStringList{QStringLiteral("Barkod değişsin mi?")});
            gorundu = [](const UrunKartiDetayi &dt, const UrunSatiri &s) {
                return dt.kart.barkod == u"2220000000017" && s.barkod == u"2220000000017";
            };
        } else if (yazma == u"kapak") {
            k.plan.gorsel = pngOf(0xFF2266AA);
            bekle(d.gorselDuzenle(g));
            gorundu = [](const UrunKartiDetayi &dt, const UrunSatiri &s) {
                // The card must have a cover before the two are compared; otherwise a cover
                // missing on both sides could count as equal.
                return dt.kart.gorsel && s.gorsel == dt.kart.gorsel;
            };
        } else {
            QTRY_VERIFY(bul<FiyatBolumu>(g, QStringLiteral("fiyatBolumu"))->baglanti());
            k.plan.liste = QStringLiteral("123,4");
            FiyatKartBilgisi bilgi = bekle(depoFiyatIstemciProvider(*k.o.oturum).fiyatKart(id));
            bekle(d.fiyatDuzenle(g, bilgi));
            FiyatKartSaglayici::Izleme fiyat = fiyatKartProvider(*k.o.oturum).izle(id);
            // Until the price has been read the expression gives 0.0, which cannot match, so the
            // macro goes on polling instead of following an empty value.
            QTRY_COMPARE(fiyat.durum().deger ? fiyat.durum().deger->kart.liste : 0.0, 123.4);
            gorundu = [](const UrunKartiDetayi &, const UrunSatiri &) {
                // The new price was already checked against the price provider above, so all that
                // is left for this row is that the card and the list are loaded again.
                return true;
            };
        }
        QVERIFY2(k.konusma.hatalar.isEmpty(), qPrintable(k.konusma.hatalar.join(u'\n')));
        QVERIFY(d.degisti());
        // The order of the terms matters: detail and list are tested for presence before they are
        // followed, and a list still loading is passed over because it may hold the old rows.
        QTRY_VERIFY(d.detay() && liste.sonListe() && !liste.yukleniyor() &&
                    gorundu(*d.detay(), liste.sonListe()->items.first()));
        // One load from opening the list and at least one more after the write. For the price row
        // this is the only proof that the list was read again.
        QVERIFY(urunListesiProvider(*k.o.oturum).yuklemeSayisi(liste.sorgu()) >= 2);
    }

    // A VAT rate of 18 and a currency of "CHF" are offered as stored: saving the cost alone keeps
    // them.
    void kayitliKdvVeParaBirimiKalir() {
        KartOrtami k;
        QVERIFY(k.o.kur());
        // Written through the client before the card opens, so the dialog meets both values as
        // already stored and not as something the user picked.
        bekle(k.istemci().kartAyarlarKaydet(QStringLiteral("10"), 1017, 18, QStringLiteral("40"),
                                            QStringLiteral("CHF")));
        UrunKartiGovdesi *g = k.kutu(1017);
        QVERIFY(g);
        g->denetleyici().sekmeSec(UrunKartiDenetleyici::duzenle);
        QTRY_VERIFY(bul<AyarKarti>(g, QStringLiteral("ayarKarti")));
        auto *ayar = bul<AyarKarti>(g, QStringLiteral("ayarKarti"));
        QCOMPARE(ayar->kdv()->currentText(), QStringLiteral("%18"));
        QCOMPARE(ayar->pb()->currentText(), QStringLiteral("CHF"));
        ayar->maliyet()->setMetin(QStringLiteral("12"));
        bekle(ayar->kaydet());
        const UrunKarti sonra = k.kart(1017).kart;
        QCOMPARE(sonra.birimMaliyet, 12.0);
        QCOMPARE(sonra.kdvOrani, 18.0);
        QCOMPARE(sonra.paraBirimi, QStringLiteral("CHF"));
        QCOMPARE(k.konusma.bildirimler.size(), 1);
    }

    // Removing the cover after a lost answer: the second press brings back the first answer under
    // the same operation id, so the next picture stays.
    void kayipYanittaKapakBirKezKalkar() {
        KartOrtami k;
        QVERIFY(k.o.kur());
        const qint64 id = 102;
        // Gives the card a further cover, so that a removal carried out once can be told from one
        // carried out twice.
        bekle(k.istemci().urunGorsel(YuklenecekGorsel{QStringLiteral("ikinci.png"), pngOf(0xFF00AA55)}, id,
                                     false));
        QCOMPARE(k.kart(id).kart.gorsel.has_value(), true);
        bool belirsiz = false;
        KapakGorseliGovdesi govde(
            *k.o.oturum, k.kart(id).kart, [&belirsiz] { belirsiz = true; }, &k.soz);
        demo::DemoAnahtari dusur;
        dusur.deger = 1;
        dusur.yolOneki = QStringLiteral("/depo/urun-gorsel");
        // The fault applies to a single request: the first removal loses its answer and the second
        // press gets through.
        dusur.kalan = 1;
        k.o.sunucu.anahtarlar().yazVeDusur = dusur;
        bekle(govde.gonder(true));
        QVERIFY(belirsiz);
        QCOMPARE(k.konusma.hatalar,
                 QStringList{QStringLiteral("Görsel kaydedilemedi|") + UrunKartiDenetleyici::kYanitsizKart});
        // The body must be free again after the lost answer, or the second press could not send
        // anything.
        QVERIFY(!govde.mesgul());
        bool kaydedildi = false;
        // Connected only after the first attempt, so the flag can be set by the second press
        // alone.
        connect(&govde, &KapakGorseliGovdesi::kaydedildi, [&kaydedildi] { kaydedildi = true; });
        bekle(govde.gonder(true));
        QVERIFY(kaydedildi);
        QVERIFY(k.kart(id).kart.gorsel.has_value()); // the first picture is still there
        // Sending again asks again: each of the two presses put its own confirmation, although
        // both belong to one operation.
        QCOMPARE(k.konusma.sorular.size(), 2);
    }

    // Nothing chosen: nothing is sent. A declined removal sends nothing either.
    void kapakGonderilmez() {
        KartOrtami k;
        QVERIFY(k.o.kur());
        KapakGorseliGovdesi govde(*k.o.oturum, k.kart(101).kart, {}, &k.soz);
        QVERIFY(govde.kaldir());
        // Counts the logged requests that start with "POST ". Reads made while the body is set up
        // or the card is fetched do not disturb the comparison.
        const auto yazmalar = [&k] {
            return k.o.istekler.filter(QRegularExpression(QStringLiteral("^POST "))).size();
        };
        const qsizetype istekler = yazmalar();
        bekle(govde.gonder(false));
        // value(0) gives an empty string if no error was recorded, so the test fails with a
        // readable comparison instead of reaching past the end of the list.
        QCOMPARE(k.konusma.hatalar.value(0).section(u'|', 0, 0), QStringLiteral("Görsel seçilmedi"));
        k.konusma.evet = false;
        bekle(govde.gonder(true));
        QCOMPARE(k.konusma.sorular, QStringList{QStringLiteral("Kapak görseli kaldırılsın mı?")});
        // A request sent by mistake would need a moment to reach the log; counting at once could
        // miss it.
        QTest::qWait(50);
        QCOMPARE(yazmalar(), istekler);
        // The counterpart of the check at the top: card 1017 has no cover, so there is nothing to
        // remove and the option is not given.
        QVERIFY(!KapakGorseliGovdesi(*k.o.oturum, k.kart(1017).kart).kaldir());
    }

    // The box as the program shows it: a click outside gives false even after a write (the list
    // follows through the counter); Esc and "Tekrar dene" on a card that failed give true; Esc
    // during a status change closes at once and the change still reaches the list.
    void kapanis() {
        KartOrtami k;
        QVERIFY(k.o.kur());
        k.pencere.show();
        // Starts the dialog's task and returns once its layer is up. The task sits in a shared
        // pointer so the same variable can take the next dialog; each one is moved out when its
        // result is awaited and must not be used after that.
        const auto ac = [&k](qint64 id) {
            auto gorev = std::make_shared<QCoro::Task<bool>>(urunKartiPenceresi(&k.pencere, *k.o.oturum, id));
            if (!QTest::qWaitFor([&k] { return DpxDiyalogKatmani::enUstteki(&k.pencere) != nullptr; }, 2000))
                qWarning("the card's box did not open");
            return gorev;
        };
        // Gives null both when no layer is open and when the topmost box is something else, such
        // as a confirmation lying over the card.
        const auto kutuOf = [&k] {
            DpxDiyalogKatmani *katman = DpxDiyalogKatmani::enUstteki(&k.pencere);
            return katman ? qobject_cast<UrunKartiGovdesi *>(katman->kutu()) : nullptr;
        };

        auto gorev = ac(101);
        UrunKartiGovdesi *g = kutuOf();
        QVERIFY(g);
        QTRY_VERIFY(g->denetleyici().detay());
        const int sayac = depoTazelemeProvider(*k.o.oturum).deger();
        // Reports a write without making one: the counter must go up by exactly one, and the click
        // outside still has to give false.
        g->denetleyici().yazildi();
        QCOMPARE(depoTazelemeProvider(*k.o.oturum).deger(), sayac + 1);
        QTest::mouseClick(DpxDiyalogKatmani::enUstteki(&k.pencere), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(bekle(std::move(*gorev)), false);

        // No card has this id, so the body shows its error view instead of the tabs.
        gorev = ac(999999);
        g = kutuOf();
        QTRY_VERIFY(bul<QWidget>(g, QStringLiteral("kartHatasi")));
        QVERIFY(!g->denetleyici().degisti());
        auto *tekrar = bul<QWidget>(g, QStringLiteral("kartHatasi"))->findChild<DpxDugme *>();
        QVERIFY(tekrar);
        QTest::mouseClick(tekrar, Qt::LeftButton);
        // Pressing the button alone marks the card as changed: degisti() was false just before the
        // click, and Esc then returns true although nothing was written.
        QVERIFY(g->denetleyici().degisti());
        QTest::keyClick(DpxDiyalogKatmani::enUstteki(&k.pencere), Qt::Key_Escape);
        QCOMPARE(bekle(std::move(*gorev)), true);

        gorev = ac(103);
        g = kutuOf();
        QTRY_VERIFY(g->denetleyici().detay());
        demo::DemoAnahtari gecikme;
        // Holds the answer to the status change back for 400 ms, which leaves time to press Esc
        // while the write is under way.
        gecikme.deger = 400;
        gecikme.yolOneki = QStringLiteral("/depo/kart-alan");
        k.o.sunucu.anahtarlar().gecikme = gecikme;
        const int once = depoTazelemeProvider(*k.o.oturum).deger();
        g->denetleyici().durumDegistir(g);
        // The program's question: its confirm button.
        QTRY_VERIFY(DpxDiyalogKatmani::enUstteki(&k.pencere)->kutu() != g);
        // This dialog was opened without an Arayuz, so sozler() does not answer for it; the
        // question is a real box and has to be clicked.
        auto *evet = DpxDiyalogKatmani::enUstteki(&k.pencere)->findChild<QWidget *>(QStringLiteral("onay"));
        QVERIFY(evet);
        QTest::mouseClick(evet, Qt::LeftButton);
        QTRY_VERIFY(g->denetleyici().mesgul());
        QTRY_VERIFY(!g->kapatDugmesi()->isEnabled());
        // The close button is disabled at this point, yet Esc must get through. The result is
        // false because the write has not finished when the box closes.
        QTest::keyClick(DpxDiyalogKatmani::enUstteki(&k.pencere), Qt::Key_Escape);
        QCOMPARE(bekle(std::move(*gorev)), false);
        // The write goes on after its dialog is gone and still steps the counter, once and not
        // twice.
        QTRY_COMPARE(depoTazelemeProvider(*k.o.oturum).deger(), once + 1);
        QVERIFY(k.konusma.bildirimler.isEmpty()); // its result is not shown
        QCOMPARE(k.kart(103).kart.durum, 0);
    }

    // "Kart Bilgileri", "Ürün Görseli" and "Fiyat" in their windows: untouched, Esc closes at once;
    // with something typed or a picture chosen, Esc asks, "Vazgeç" keeps the input and agreeing
    // closes without a write.
    void duzenleyicilerSorar_data() {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<bool>("kirli");
        // Gives six rows, such as "bilgi temiz" and "bilgi kirli": every editor once untouched and
        // once with input.
        for (const char *e : {"bilgi", "gorsel", "fiyat"}) {
            QTest::addRow("%s temiz", e) << e << false;
            QTest::addRow("%s kirli", e) << e << true;
        }
    }
    void duzenleyicilerSorar() {
        QFETCH(QString, editor);
        QFETCH(bool, kirli);
        KartOrtami k;
        QVERIFY(k.o.kur());
        k.pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&k.pencere));
        std::optional<bool> sonuc;
        duzenleyiciAc(editor, &k.pencere, k.o.oturum.get(), &sonuc);
        // The cover body is looked up by its type, so its name stays empty here and the search
        // below branches on that.
        const QString govdeAdi = editor == u"bilgi"   ? QStringLiteral("kartBilgiGovdesi")
                                 : editor == u"fiyat" ? QStringLiteral("kartFiyatGovdesi")
                                                      : QString();
        QWidget *govde = nullptr;
        // The assignment sits inside the polled condition, so the search is repeated on each try
        // until the window has been built and is visible.
        QTRY_VERIFY((govde = govdeAdi.isEmpty() ? k.pencere.findChild<KapakGorseliGovdesi *>()
                                                : k.pencere.findChild<QWidget *>(govdeAdi)) &&
                    govde->isVisible());
        // Becomes null when the window deletes its body. The check that the editor is still open
        // runs after Esc and must not follow a pointer to a deleted widget.
        const QPointer<QWidget> g(govde);
        const qsizetype yazmalar = k.o.istekler.filter(QRegularExpression(QStringLiteral("^POST "))).size();
        // Stays null for the picture editor, which has no text field to type into. That decides
        // both how the editor is made dirty and which widget receives Esc.
        QLineEdit *alan = nullptr;
        if (editor == u"bilgi")
            alan = static_cast<KartBilgiGovdesi *>(govde)->ad()->alan();
        else if (editor == u"fiyat")
            alan = static_cast<KartFiyatGovdesi *>(govde)->listeAlani()->alan();
        if (kirli && alan) {
            QTest::keyClicks(alan, QStringLiteral("7"));
        } else if (kirli) {
            QList<DpxGorselAlani::Dosya> dosyalar{
                {.yol = QStringLiteral("/tmp/kapak.png"), .boyut = 10, .icerik = pngOf(0xFF3366AA)}};
            bekle(static_cast<KapakGorseliGovdesi *>(govde)->alan()->dosyalariEkle(std::move(dosyalar)));
        }
        const auto esc = [&] {
            QTest::keyClick(alan ? static_cast<QWidget *>(alan) : govde, Qt::Key_Escape);
        };
        if (!kirli) {
            esc();
            QTRY_VERIFY(sonuc.has_value());
            QCOMPARE(*sonuc, false);
            QVERIFY(!gorunenSoru(&k.pencere));
            return;
        }
        // Gets the way to ask for closing, a check that the editor is still open and one that it
        // has closed. The text it returns is empty on success and otherwise says what went wrong.
        const QString hata = ayrilmaSorusunuDene(
            &k.pencere, esc, [&] { return g && g->isVisible() && !sonuc; },
            [&] { return sonuc.has_value(); });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QCOMPARE(*sonuc, false);
        // Neither keeping the input nor giving it up may send a write, so the count equals the one
        // taken before anything was typed.
        QCOMPARE(k.o.istekler.filter(QRegularExpression(QStringLiteral("^POST "))).size(), yazmalar);
    }

    // Settings typed into the edit tab stay across the tabs and hold the card: Esc and a route
    // change ask once, "Vazgeç" keeps the card with the typed value, agreeing closes it and goes
    // where the route change pointed; an untouched card closes at once.
    void duzenleSekmesiKorunur() {
        KartOrtami k;
        QVERIFY(k.o.kur());
        k.pencere.show();
        SeciliRota &rota = k.o.oturum->al<SeciliRota>();
        // A known starting route: after a refused change the test can tell that the route really
        // stayed here.
        rota.git(QStringLiteral("/depo/urunler"));
        auto gorev = std::make_shared<QCoro::Task<bool>>(urunKartiPenceresi(&k.pencere, *k.o.oturum, 101));
        QTRY_VERIFY(DpxDiyalogKatmani::enUstteki(&k.pencere));
        auto *g = qobject_cast<UrunKartiGovdesi *>(DpxDiyalogKatmani::enUstteki(&k.pencere)->kutu());
        QVERIFY(g);
        QTRY_VERIFY(g->denetleyici().detay());
        g->denetleyici().sekmeSec(UrunKartiDenetleyici::duzenle);
        QTRY_VERIFY(bul<AyarKarti>(g, QStringLiteral("ayarKarti")));
        QVERIFY(!g->kirli());
        DpxGirdi *minStok = bul<AyarKarti>(g, QStringLiteral("ayarKarti"))->minStok();
        minStok->setMetin(QStringLiteral("77"));
        QVERIFY(g->kirli());
        g->denetleyici().sekmeSec(UrunKartiDenetleyici::hareketler);
        QTRY_VERIFY(!bul<AyarKarti>(g, QStringLiteral("ayarKarti"))->isVisible());
        g->denetleyici().sekmeSec(UrunKartiDenetleyici::duzenle);
        QTRY_VERIFY(bul<AyarKarti>(g, QStringLiteral("ayarKarti"))->isVisible());
        // Looked up anew instead of through minStok, so the value is read from whatever the tab
        // shows now.
        QCOMPARE(bul<AyarKarti>(g, QStringLiteral("ayarKarti"))->minStok()->metin(), QStringLiteral("77"));

        // Only visible boxes count, because an answered one may still hang in the window's tree
        // for a while.
        const auto sorular = [&k] {
            int n = 0;
            for (QWidget *w : k.pencere.findChildren<QWidget *>(QStringLiteral("dpxOnayKutusu")))
                n += w->isVisible();
            return n;
        };
        const auto soruyaCevap = [&k](bool ayril) {
            QWidget *kutu = DpxDiyalogKatmani::enUstteki(&k.pencere)->kutu();
            kutu->findChild<QAbstractButton *>(ayril ? QStringLiteral("onay") : QStringLiteral("vazgec"))
                ->click();
        };
        QTest::keyClick(DpxDiyalogKatmani::enUstteki(&k.pencere), Qt::Key_Escape);
        QTRY_COMPARE(sorular(), 1);
        // A second reason to leave while the first question is still open: it must not put another
        // box on top.
        rota.git(QStringLiteral("/depo/hareketler"));
        QTest::qWait(50);
        QCOMPARE(sorular(), 1);
        soruyaCevap(false);
        // Waits for the guard as well as the box. A route change made while the guard still counts
        // its question as open would be joined to that one and not ask again.
        QTRY_VERIFY(sorular() == 0 && !g->bekci().soruAcik());
        QCOMPARE(rota.deger(), QStringLiteral("/depo/urunler"));
        QVERIFY(DpxDiyalogKatmani::enUstteki(&k.pencere));
        QCOMPARE(minStok->metin(), QStringLiteral("77"));

        rota.git(QStringLiteral("/depo/hareketler"));
        QTRY_COMPARE(sorular(), 1);
        soruyaCevap(true);
        QTRY_COMPARE(rota.deger(), QStringLiteral("/depo/hareketler"));
        bekle(std::move(*gorev));
        QVERIFY(!DpxDiyalogKatmani::enUstteki(&k.pencere));

        gorev = std::make_shared<QCoro::Task<bool>>(urunKartiPenceresi(&k.pencere, *k.o.oturum, 101));
        QTRY_VERIFY(DpxDiyalogKatmani::enUstteki(&k.pencere));
        QTest::keyClick(DpxDiyalogKatmani::enUstteki(&k.pencere), Qt::Key_Escape);
        QCOMPARE(bekle(std::move(*gorev)), false);
        QCOMPARE(sorular(), 0);
    }

    // A failed read shows its text with "Tekrar dene", which reads again in place.
    void kanalTekrarDenenir() {
        KartOrtami k;
        QVERIFY(k.o.kur());
        demo::DemoAnahtari hata;
        hata.deger = 503;
        hata.yolOneki = QStringLiteral("/urun-kanal");
        // One failure only, so the first read shows the error and the read behind the button
        // succeeds.
        hata.kalan = 1;
        k.o.sunucu.anahtarlar().hata = hata;
        UrunKanalSekmesi sekme(*k.o.oturum, 101, {});
        sekme.resize(1100, 700);
        sekme.show();
        QTRY_VERIFY(sekme.findChild<QWidget *>(QStringLiteral("kanalHatasi")));
        auto *tekrar = sekme.findChild<QWidget *>(QStringLiteral("kanalHatasi"))->findChild<DpxDugme *>();
        QVERIFY(tekrar);
        QTest::mouseClick(tekrar, Qt::LeftButton);
        QTRY_VERIFY(sekme.durum().deger);
        QTRY_VERIFY(!sekme.findChildren<UkKanalKarti *>().isEmpty());
        // Checked for every channel: the button is there exactly when the channel's link can be
        // opened, so neither a missing button nor a dead one passes.
        for (UkKanalKarti *kart : sekme.findChildren<UkKanalKarti *>())
            QCOMPARE(kart->acDugmesi() != nullptr, ukBaglantiAcilir(kart->kanal().link));
    }

    // An invoice leads to its route and closes the dialog; the movements to the list filtered by
    // the code. An opener that holds only a widget finds the session through the shell.
    void gezinti() {
        KartOrtami k;
        QVERIFY(k.o.kur());
        UrunKartiGovdesi *g = k.kutu(101);
        QVERIFY(g);
        QSignalSpy kapanis(&g->denetleyici(), &UrunKartiDenetleyici::kapatIstendi);
        // Zero stands for no invoice: the dialog must stay open, and the spy has to be empty
        // before the real id is tried.
        g->denetleyici().faturayiAc(0);
        QCOMPARE(kapanis.size(), 0);
        g->denetleyici().faturayiAc(5193);
        QCOMPARE(k.o.oturum->al<SeciliRota>().deger(), QStringLiteral("/faturalar/detay?id=5193"));
        QCOMPARE(kapanis.size(), 1);
        g->denetleyici().tumHareketler();
        // The filter is the code of card 101 and not its id, as the movement list searches by
        // text.
        QCOMPARE(k.o.oturum->al<SeciliRota>().deger(), QStringLiteral("/depo/hareketler?q=YAG-005"));

        QWidget kabuk;
        auto *ekran = new QWidget(&kabuk);
        kabuk.resize(1300, 900);
        kabuk.show();
        // No session is bound to the shell yet, so the call ends with false and opens nothing.
        auto yok = std::make_shared<QCoro::Task<bool>>(urunKartiPenceresi(ekran, 101));
        QCOMPARE(bekle(std::move(*yok)), false);
        urunKartiOturumunuBagla(&kabuk, *k.o.oturum);
        auto var = std::make_shared<QCoro::Task<bool>>(urunKartiPenceresi(ekran, 101));
        // The opener passed the inner widget, but the layer lies on the shell, where the session
        // was bound as well.
        QTRY_VERIFY(DpxDiyalogKatmani::enUstteki(&kabuk));
        QVERIFY(qobject_cast<UrunKartiGovdesi *>(DpxDiyalogKatmani::enUstteki(&kabuk)->kutu()));
        QTest::keyClick(DpxDiyalogKatmani::enUstteki(&kabuk), Qt::Key_Escape);
        QCOMPARE(bekle(std::move(*var)), false);
    }

    // Another module finds cards and opens the product card through the session's lookup of
    // products, which the warehouse's registration puts in place; without it the search says so
    // and nothing opens.
    void digerModuldenAcilir() {
        KartOrtami k;
        QVERIFY(k.o.kur());
        // The test's own session was built without the warehouse's registration, so the search
        // ends in an ApiException carrying UrunKaynagi::kYok and not in an empty list.
        const YakalananHata yok = bekle(hatasi(urunKaynagi(*k.o.oturum).ara(QStringLiteral("YAG"), 5)));
        QCOMPARE(istisna<ApiException>(yok)->message(), UrunKaynagi::kYok);

        // A second session on the same login. Registering the services here leaves the first one
        // as it was.
        Kapsayici oturum(k.o.auth->kapsayici, nullptr);
        depoKaydi().oturumHizmetleri(oturum);
        const QList<UrunAday> adaylar = bekle(urunKaynagi(oturum).ara(QStringLiteral("YAG-005"), 5));
        QVERIFY(!adaylar.isEmpty() && adaylar.size() <= 5);
        QCOMPARE(adaylar.first().id, 101);
        QCOMPARE(adaylar.first().kod, QStringLiteral("YAG-005"));

        k.pencere.show();
        // An id of 0 names no product: the call gives false and the layer looked for below can
        // only come from the next call.
        QCOMPARE(bekle(urunKaynagi(oturum).kartiAc(&k.pencere, 0)), false);
        auto ac = std::make_shared<QCoro::Task<bool>>(urunKaynagi(oturum).kartiAc(&k.pencere, 101));
        QTRY_VERIFY(DpxDiyalogKatmani::enUstteki(&k.pencere));
        auto *g = qobject_cast<UrunKartiGovdesi *>(DpxDiyalogKatmani::enUstteki(&k.pencere)->kutu());
        QVERIFY(g);
        QTRY_VERIFY(g->denetleyici().detay());
        QCOMPARE(g->denetleyici().detay()->kart.id, 101);
        QTest::keyClick(DpxDiyalogKatmani::enUstteki(&k.pencere), Qt::Key_Escape);
        QCOMPARE(bekle(std::move(*ac)), false);
    }
};

} // namespace tst_urun_karti

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_urun_karti::TstUrunKarti)
#include "tst_urun_karti.moc"
