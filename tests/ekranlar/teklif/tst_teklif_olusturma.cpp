// The quote module's create windows on the shared uncertain-write flow, against the stand-in: a
// new contract, a clause added to a contract, a library clause, a document template, a catalogue
// product, brand and category, a header template. A dropped reply, a 5xx after the write or an
// unreadable 200 holds the window under the band, and each way on leaves one record; a create the
// server never got is found absent and its resend goes; a window closed while open comes back
// with what it sent.
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/teklif/ek/baslik_sablon_penceresi.h"
#include "app/ekranlar/teklif/ek/katalog_ekrani.h"
#include "app/ekranlar/teklif/ek/katalog_pencereleri.h"
#include "app/ekranlar/teklif/ek/madde_kutuphanesi_ekrani.h"
#include "app/ekranlar/teklif/ek/sablon_ekrani.h"
#include "app/ekranlar/teklif/ek/sablon_penceresi.h"
#include "app/ekranlar/teklif/ek/sozlesme_detay_ekrani.h"
#include "app/ekranlar/teklif/ek/sozlesmeler_ekrani.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/sz_girdiler.h"
#include "app/ekranlar/teklif/ek/sz_pencereler.h"
#include "app/ekranlar/teklif/ek/tanim_pencereleri.h"
#include "app/ekranlar/teklif/ek/tanimlar_ekrani.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/demo_oturumu.h"

#include <QPlainTextEdit>
#include <QtTest>

#include <functional>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_olusturma {

namespace {

// One create window: the screen that opens it, how it is opened and filled, and how many records
// of a name the stand-in holds.
struct Form {
    QString yol; // the write's path, where the fault is put
    // Builds the screen as a child of the given widget. The contract id matters only to the clause
    // form; the other forms ignore it.
    std::function<QWidget *(Kapsayici &, QWidget *, qint64 sozlesme)> ekran;
    // Starts the window and yields a task that runs until that window has closed, so its
    // completion is how the tests learn of the closing.
    std::function<QCoro::Task<>(QWidget *)> ac;
    // The body is cast statically to one concrete window class, so it must be the body that this
    // same form's ac opened.
    std::function<void(TanimOlusturmaGovdesi *, const QString &ad)> doldur;
    // Reads the name field back, which shows what a reopened window restored without the test
    // filling it in.
    std::function<QString(TanimOlusturmaGovdesi *)> ad;
    // Asks the server, not the window. The name is taken by value because the coroutine suspends
    // on the request and its frame must own the text.
    std::function<QCoro::Task<int>(TeklifIstemci *, QString ad, qint64 sozlesme)> say;
};

// Counts exact matches instead of stopping at the first, so a record written twice comes back as 2
// and fails the tests' comparison with 1.
int adliSayisi(const QList<Json> &liste, const char *alan, const QString &ad) {
    int n = 0;
    for (const Json &k : liste)
        n += azS(azAlan(k, alan)) == ad ? 1 : 0;
    return n;
}

// The contracts of that title: the list names none, so each is read.
QCoro::Task<int> sozlesmeSay(TeklifIstemci *c, QString ad) {
    const Json z = co_await c->getir(QStringLiteral("/teklif-ek/sozlesme/liste"));
    int n = 0;
    for (const Json &s : azL(azAlan(azAlan(z, "data"), "sozlesmeler"))) {
        // One detail request goes out per listed contract, since the title is read from belge in
        // the detail answer.
        const TeklifIstemci::Sorgu sorgu{{QStringLiteral("id"), QString::number(azI(azAlan(s, "id")))}};
        const Json d = co_await c->getir(QStringLiteral("/teklif-ek/sozlesme/detay"), sorgu);
        n += azS(azAlan(azAlan(azAlan(d, "data"), "belge"), "baslik")) == ad ? 1 : 0;
    }
    co_return n;
}

// The tab name does two jobs: it is the query's sekme value and also the key under data whose list
// is counted.
QCoro::Task<int> katalogdaSay(TeklifIstemci *c, QString sekme, QString ad) {
    const TeklifIstemci::Sorgu sorgu{{QStringLiteral("sekme"), sekme}};
    const Json z = co_await c->getir(QStringLiteral("/teklif-ek/katalog"), sorgu);
    // The temporary std::string behind c_str() lives until the end of this full expression, and
    // the count is finished by then.
    co_return adliSayisi(azL(azAlan(azAlan(z, "data"), sekme.toStdString().c_str())), "baslik", ad);
}

// Brand and category share one screen and one window class; the flag picks the write path, the tab
// that is counted and the mode the window opens in. Both lambdas that need the choice capture
// their own copy, as the form outlives this call.
Form sinifFormu(bool kategori) {
    const QString sekme = kategori ? QStringLiteral("kategoriler") : QStringLiteral("markalar");
    return {
        .yol = kategori ? QStringLiteral("/teklif-ek/katalog/kategori-kaydet")
                        : QStringLiteral("/teklif-ek/katalog/marka-kaydet"),
        .ekran = [](Kapsayici &o, QWidget *ust, qint64) -> QWidget * {
            return new TeklifKatalogEkrani(o, std::nullopt, ust);
        },
        .ac =
            [kategori](QWidget *e) {
                return static_cast<TeklifKatalogEkrani *>(e)->sinifPenceresi(kategori, std::nullopt);
            },
        .doldur = [](TanimOlusturmaGovdesi *g,
                     const QString &ad) { static_cast<TklSinifPenceresi *>(g)->adGirdisi()->setMetin(ad); },
        .ad =
            [](TanimOlusturmaGovdesi *g) {
                return static_cast<TklSinifPenceresi *>(g)->adGirdisi()->metin();
            },
        .say =
            [sekme](TeklifIstemci *c, QString ad, qint64) {
                // This lambda is not a coroutine itself. It hands a copy of the captured tab name
                // to one, so the running count depends on its own frame and not on this closure.
                return katalogdaSay(c, sekme, ad);
            }};
}

// Maps a form's key to its window. Inside the lambdas the parameter ad is the record's name and
// hides the key of the same name. A key that matches no branch falls through to the last line, so
// a new form needs its branch before that.
Form formu(const QString &ad) {
    if (ad == u"kutuphane")
        return {.yol = QStringLiteral("/teklif-ek/sozlesme/kutuphane/kaydet"),
                .ekran = [](Kapsayici &o, QWidget *ust, qint64) -> QWidget * {
                    return new MaddeKutuphanesiEkrani(o, QString(), QString(), ust);
                },
                .ac = [](QWidget *e) { return static_cast<MaddeKutuphanesiEkrani *>(e)->yeni(); },
                .doldur =
                    [](TanimOlusturmaGovdesi *g, const QString &ad) {
                        auto *p = static_cast<KutuphanePenceresi *>(g);
                        p->baslikGirdisi()->setMetin(ad);
                        p->icerikGirdisi()->girdi()->setPlainText(
                            QStringLiteral("Taraflar **gizli** kalır."));
                    },
                .ad =
                    [](TanimOlusturmaGovdesi *g) {
                        return static_cast<KutuphanePenceresi *>(g)->baslikGirdisi()->metin();
                    },
                .say = [](TeklifIstemci *c, QString ad, qint64) -> QCoro::Task<int> {
                    // A coroutine lambda keeps its captures in the closure and not in the
                    // coroutine's frame, so the lambdas that wait here capture nothing and get all
                    // they need as parameters.
                    const Json z = co_await c->getir(QStringLiteral("/teklif-ek/sozlesme/kutuphane"));
                    co_return adliSayisi(azL(azAlan(azAlan(z, "data"), "maddeler")), "baslik", ad);
                }};
    if (ad == u"madde")
        return {.yol = QStringLiteral("/teklif-ek/sozlesme/madde/ekle"),
                .ekran = [](Kapsayici &o, QWidget *ust, qint64 id) -> QWidget * {
                    // The one screen built for a particular contract: the id that Ortam::kur
                    // picked is the contract the clause is added to.
                    return new SozlesmeDetayEkrani(o, id, ust);
                },
                .ac = [](QWidget *e) { return static_cast<SozlesmeDetayEkrani *>(e)->maddeEkle(); },
                .doldur =
                    [](TanimOlusturmaGovdesi *g, const QString &ad) {
                        auto *p = static_cast<MaddePenceresi *>(g);
                        p->baslikGirdisi()->setMetin(ad);
                        p->icerikGirdisi()->girdi()->setPlainText(
                            QStringLiteral("Teslim 30 gün içinde yapılır."));
                    },
                .ad =
                    [](TanimOlusturmaGovdesi *g) {
                        return static_cast<MaddePenceresi *>(g)->baslikGirdisi()->metin();
                    },
                .say = [](TeklifIstemci *c, QString ad, qint64 id) -> QCoro::Task<int> {
                    const TeklifIstemci::Sorgu sorgu{{QStringLiteral("id"), QString::number(id)}};
                    // Reads the same contract the screen was opened on, so a clause of that name
                    // in another contract would not be counted.
                    const Json z = co_await c->getir(QStringLiteral("/teklif-ek/sozlesme/detay"), sorgu);
                    co_return adliSayisi(azL(azAlan(azAlan(z, "data"), "maddeler")), "baslik", ad);
                }};
    if (ad == u"sablon")
        return {.yol = QStringLiteral("/teklif-ek/sablon/kaydet"),
                .ekran = [](Kapsayici &o, QWidget *ust, qint64) -> QWidget * {
                    return new TeklifSablonEkrani(o, ust);
                },
                .ac = [](QWidget *e) { return static_cast<TeklifSablonEkrani *>(e)->pencere(std::nullopt); },
                .doldur =
                    [](TanimOlusturmaGovdesi *g, const QString &ad) {
                        auto *p = static_cast<TklSablonPenceresi *>(g);
                        p->adGirdisi()->setMetin(ad);
                        p->aciklamaGirdisi()->setMetin(QStringLiteral("Kurumsal müşteriler"));
                    },
                .ad =
                    [](TanimOlusturmaGovdesi *g) {
                        return static_cast<TklSablonPenceresi *>(g)->adGirdisi()->metin();
                    },
                .say = [](TeklifIstemci *c, QString ad, qint64) -> QCoro::Task<int> {
                    const Json z = co_await c->getir(QStringLiteral("/teklif-ek/sablon/liste"));
                    co_return adliSayisi(azL(azAlan(azAlan(z, "data"), "kartlar")), "ad", ad);
                }};
    if (ad == u"urun")
        return {
            .yol = QStringLiteral("/teklif-ek/katalog/urun-kaydet"),
            .ekran = [](Kapsayici &o, QWidget *ust, qint64) -> QWidget * {
                return new TeklifKatalogEkrani(o, std::nullopt, ust);
            },
            .ac =
                [](QWidget *e) { return static_cast<TeklifKatalogEkrani *>(e)->urunPenceresi(std::nullopt); },
            .doldur =
                [](TanimOlusturmaGovdesi *g, const QString &ad) {
                    auto *p = static_cast<TklUrunPenceresi *>(g);
                    p->girdi("baslik")->setMetin(ad);
                    p->girdi("kod")->setMetin(QStringLiteral("BLR-01"));
                    // Entered as a user would type it in Turkish format, with a point for
                    // thousands and a comma for decimals: 1250.50.
                    p->girdi("fiyat")->setMetin(QStringLiteral("1.250,50"));
                },
            .ad =
                [](TanimOlusturmaGovdesi *g) {
                    return static_cast<TklUrunPenceresi *>(g)->girdi("baslik")->metin();
                },
            .say = [](TeklifIstemci *c, QString ad, qint64) -> QCoro::Task<int> {
                // The name goes along as the search text, but the answer is still matched exactly,
                // so a product whose title merely contains it is not counted.
                const TeklifIstemci::Sorgu sorgu{{QStringLiteral("q"), ad}};
                const Json z = co_await c->getir(QStringLiteral("/teklif-ek/katalog"), sorgu);
                co_return adliSayisi(azL(azAlan(azAlan(z, "data"), "urunler")), "baslik", ad);
            }};
    if (ad == u"sozlesme")
        return {.yol = QStringLiteral("/teklif-ek/sozlesme/yeni"),
                .ekran = [](Kapsayici &o, QWidget *ust, qint64) -> QWidget * {
                    return new SozlesmelerEkrani(o, ust);
                },
                .ac = [](QWidget *e) { return static_cast<SozlesmelerEkrani *>(e)->yeni(); },
                .doldur =
                    [](TanimOlusturmaGovdesi *g, const QString &ad) {
                        auto *p = static_cast<YeniSozlesmePenceresi *>(g);
                        p->baslikGirdisi()->setMetin(ad);
                        p->konuGirdisi()->setMetin(QStringLiteral("Yıllık bakım"));
                        p->sureGirdisi()->setMetin(QStringLiteral("24"));
                    },
                .ad =
                    [](TanimOlusturmaGovdesi *g) {
                        return static_cast<YeniSozlesmePenceresi *>(g)->baslikGirdisi()->metin();
                    },
                .say =
                    [](TeklifIstemci *c, QString ad, qint64) {
                        return sozlesmeSay(c, std::move(ad));
                    }};
    if (ad == u"baslik")
        return {
            .yol = QStringLiteral("/teklif-ek/tanimlar/baslik-sablon-kaydet"),
            .ekran = [](Kapsayici &o, QWidget *ust, qint64) -> QWidget * {
                return new TeklifTanimlarEkrani(o, TeklifTanimBolumu::baslik, std::nullopt, ust);
            },
            .ac = [](QWidget *e) { return static_cast<TeklifTanimlarEkrani *>(e)->pencere(std::nullopt); },
            .doldur =
                [](TanimOlusturmaGovdesi *g, const QString &ad) {
                    auto *p = static_cast<TklBaslikSablonPenceresi *>(g);
                    p->adGirdisi()->setMetin(ad);
                    p->kenarGirdisi(0)->setMetin(QStringLiteral("40"));
                },
            .ad =
                [](TanimOlusturmaGovdesi *g) {
                    return static_cast<TklBaslikSablonPenceresi *>(g)->adGirdisi()->metin();
                },
            .say = [](TeklifIstemci *c, QString ad, qint64) -> QCoro::Task<int> {
                const Json z = co_await c->getir(QStringLiteral("/teklif-ek/tanimlar/baslik-sablon-liste"));
                co_return adliSayisi(azL(azAlan(azAlan(z, "data"), "sablonlar")), "baslik", ad);
            }};
    // This key and "metin" are absent from kFormlar; only kapananYenidenAcilir adds rows for them.
    if (ad == u"banka")
        return {
            .yol = QStringLiteral("/teklif-ek/tanimlar/banka-kaydet"),
            .ekran = [](Kapsayici &o, QWidget *ust, qint64) -> QWidget * {
                return new TeklifTanimlarEkrani(o, TeklifTanimBolumu::banka, std::nullopt, ust);
            },
            .ac = [](QWidget *e) { return static_cast<TeklifTanimlarEkrani *>(e)->pencere(std::nullopt); },
            .doldur =
                [](TanimOlusturmaGovdesi *g, const QString &ad) {
                    static_cast<TklBankaPenceresi *>(g)->baslikGirdisi()->setMetin(ad);
                },
            .ad =
                [](TanimOlusturmaGovdesi *g) {
                    return static_cast<TklBankaPenceresi *>(g)->baslikGirdisi()->metin();
                },
            .say = [](TeklifIstemci *c, QString ad, qint64) -> QCoro::Task<int> {
                const Json z = co_await c->getir(QStringLiteral("/teklif-ek/tanimlar/banka-liste"));
                co_return adliSayisi(azL(azAlan(azAlan(z, "data"), "bankalar")), "baslik", ad);
            }};
    if (ad == u"metin")
        return {
            .yol = QStringLiteral("/teklif-ek/tanimlar/kaydet"),
            .ekran = [](Kapsayici &o, QWidget *ust, qint64) -> QWidget * {
                return new TeklifTanimlarEkrani(o, TeklifTanimBolumu::tanimlar, std::nullopt, ust);
            },
            .ac = [](QWidget *e) { return static_cast<TeklifTanimlarEkrani *>(e)->pencere(std::nullopt); },
            .doldur =
                [](TanimOlusturmaGovdesi *g, const QString &ad) {
                    auto *p = static_cast<TklTanimPenceresi *>(g);
                    p->baslikGirdisi()->setMetin(ad);
                    p->aciklamaGirdisi()->setPlainText(QStringLiteral("Peşin ödeme."));
                },
            .ad =
                [](TanimOlusturmaGovdesi *g) {
                    return static_cast<TklTanimPenceresi *>(g)->baslikGirdisi()->metin();
                },
            .say = [](TeklifIstemci *c, QString ad, qint64) -> QCoro::Task<int> {
                const Json z = co_await c->getir(QStringLiteral("/teklif-ek/tanimlar/liste"));
                int n = 0;
                // The answer groups the definitions in an object with one list per kind, so the
                // matches are summed over all the lists. One match in one list and none in the
                // others gives 1, whichever kind the window saved under.
                for (const auto &[tur, liste] : azAlan(azAlan(z, "data"), "tanimlar").items())
                    n += adliSayisi(azL(liste), "baslik", ad);
                co_return n;
            }};
    // "marka" has no branch of its own: it arrives here, compares unequal to "kategori" and so
    // gets the brand form.
    return sinifFormu(ad == u"kategori");
}

// Each test's data function makes its rows from this list, so a key added here runs through all
// three tests and must be known to formu.
const char *const kFormlar[] = {"sozlesme", "kutuphane", "madde",    "sablon",
                                "urun",     "marka",     "kategori", "baslik"};

// One test's surroundings: the demo session, a host window, the form's screen inside it and a log
// of what the screen reported. A test calls kur first, then ac to open the create window, ariza to
// arm a fault, and say to count what the server holds.
struct Ortam : DemoOturumu {
    QWidget pencere;
    // Three shapes of entry: "title|detail" for an error dialog, "bildirim:" for a toast and
    // "git:" for a navigation. The tests look for "|" to prove that no error dialog was raised.
    QStringList olaylar;
    // A QPointer, because the screen is deleted and rebuilt within one test; it turns null on
    // deletion instead of dangling.
    QPointer<QWidget> ekran;
    // Zero means that no editable contract has been found yet.
    qint64 sozlesme = 0;
    Form form;

    bool kur(const QString &ad) {
        // The session has to exist before anything below can ask for its client.
        if (!DemoOturumu::kur(1))
            return false;
        form = formu(ad);
        // The clause goes into the first contract that still takes edits.
        const Json z = bekle(istemci().getir(QStringLiteral("/teklif-ek/sozlesme/liste")));
        // Zero doubles as "none taken yet", so the first contract whose kilit is not true wins and
        // later ones are skipped. With the first locked and the next two open, the second is kept.
        for (const Json &r : azL(azAlan(azAlan(z, "data"), "sozlesmeler")))
            if (!sozlesme && azAlan(r, "kilit") != Json(true))
                sozlesme = azI(azAlan(r, "id"));
        pencere.resize(1400, 860);
        // The tests check isVisible(), which is true only when every ancestor is shown too, so the
        // host window must be up first.
        pencere.show();
        if (!QTest::qWaitForWindowExposed(&pencere))
            return false;
        return ekraniKur();
    }

    // The session's dialogs recorded, and the form's screen shown, loaded.
    bool ekraniKur() {
        // The handlers belong to the session, so they are installed again after each sign-in, and
        // before the screen is built, so that anything it reports while loading is logged too.
        SzSorular &s = szSorular(*oturum);
        // Finishes at once instead of waiting for a click, so a flow that reports an error carries
        // on and leaves a line in the log.
        s.hata = [this](QWidget *, QString baslik, QString detay) -> QCoro::Task<> {
            olaylar << baslik + u'|' + detay;
            co_return;
        };
        s.bildirim = [this](QWidget *, QString m) {
            olaylar << QStringLiteral("bildirim:") + m;
        };
        s.git = [this](QString r) {
            olaylar << QStringLiteral("git:") + r;
        };
        ekran = form.ekran(*oturum, &pencere, sozlesme);
        ekran->resize(1400, 860);
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        ekran->show();
        return hazir();
    }

    // Signed out and in again, as after a restart: the session and its flows go, the pending file
    // stays.
    bool yenidenGir() {
        // The screen was built on the current session, so it has to go before the sign-in replaces
        // that session.
        delete ekran.data();
        return girisYap(1) && ekraniKur();
    }

    // Looked up on each call and not kept, since a new sign-in brings another session.
    TeklifIstemci &istemci() { return teklifIstemciProvider(*oturum); }
    // Finds the flow of whichever screen is up by trying each type in turn. Whatever is left is
    // cast unchecked to the contract detail screen, so a form with a new screen type needs its own
    // test above that line.
    SzAkis *akis() const {
        if (auto *e = qobject_cast<TeklifKatalogEkrani *>(ekran))
            return e->akis();
        if (auto *e = qobject_cast<MaddeKutuphanesiEkrani *>(ekran))
            return e->akis();
        if (auto *e = qobject_cast<TeklifSablonEkrani *>(ekran))
            return e->akis();
        if (auto *e = qobject_cast<TeklifTanimlarEkrani *>(ekran))
            return e->akis();
        if (auto *e = qobject_cast<SozlesmelerEkrani *>(ekran))
            return e->akis();
        return static_cast<SozlesmeDetayEkrani *>(ekran.data())->akis();
    }
    // Waits up to ten seconds until the first data is in and neither a load nor a write is
    // running, and returns false if that never happens.
    bool hazir() const {
        return QTest::qWaitFor([&] { return akis()->veri() && !akis()->yukleniyor() && !akis()->mesgul(); },
                               10000);
    }

    // The stand-in's fault for the next write of the form only.
    void ariza(const QString &tur) {
        // Starts from a reset, limits the fault to the form's own write path and lets it strike
        // once, so the resend that follows meets a healthy server.
        Json ayar{{"sifirla", true}, {"yol_oneki", form.yol.toStdString()}, {"kalan", 1}};
        // Two kinds carry a status code; any other name is simply switched on. "yaz_ve_dusur" adds
        // "yaz_ve_dusur": true, while "yaz_ve_hata" adds the number 500.
        if (tur == u"yaz_ve_hata")
            ayar["yaz_ve_hata"] = 500;
        else if (tur == u"hata_durumu")
            ayar["hata_durumu"] = 503;
        else
            ayar[tur.toStdString()] = true;
        QString hata;
        if (!sunucu.anahtarlar().guncelle(ayar, &hata))
            qWarning("%s", qPrintable(hata));
    }

    int say(const QString &ad) { return bekle(form.say(&istemci(), ad, sozlesme)); }

    // Opens the form's create window: its editor window and body.
    std::pair<DpxFormPenceresi *, TanimOlusturmaGovdesi *> ac(std::shared_ptr<bool> bitti) {
        is = arkada(form.ac(ekran), std::move(bitti));
        DpxFormPenceresi *p = nullptr;
        // The window appears only after the coroutine has had time to run, so it is polled for, up
        // to five seconds. On a timeout both pointers come back null, which callers check before
        // use.
        if (!QTest::qWaitFor([&] { return (p = pencere.findChild<DpxFormPenceresi *>()) != nullptr; }, 5000))
            return {};
        return {p, p->findChild<TanimOlusturmaGovdesi *>()};
    }

    // Both arguments are taken by value and so live in the coroutine's frame. The shared flag
    // therefore stays valid for the write even if the test function has already returned.
    static QCoro::Task<> arkada(QCoro::Task<> is, std::shared_ptr<bool> bitti) {
        co_await std::move(is);
        *bitti = true;
    }

    std::optional<QCoro::Task<>> is;
};

} // namespace

// Each slot runs once per row of its _data partner and builds its own Ortam on the stack, so
// screens, logs and flags are not carried from one row to the next.
class TstTeklifOlusturma : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A new record whose answer is lost, a 5xx after the write or an unreadable 200: the window is
    // held under the band, and the way on settles it as the one record the stand-in made: the
    // read-back finds it, the resend and a second save go under the same id and get the first
    // answer. A 503 the stand-in answered without writing is found absent; its resend makes the
    // record once. The window closes with the toast and the screen reads again.
    void belirsizOlusturma_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("ariza");
        QTest::addColumn<QString>("yol");
        const char *const arizalar[] = {"yaz_ve_dusur", "yaz_ve_hata", "yaz_ve_bozuk_govde", "hata_durumu"};
        const char *const yollar[] = {"durumuSorgula", "tekrarDene", "kaydet"};
        // The counter is not reset between forms, but each form advances it by exactly three, so
        // the pairing repeats: yaz_ve_dusur with durumuSorgula, yaz_ve_hata with tekrarDene,
        // yaz_ve_bozuk_govde with kaydet. Eight forms with four faults make 32 rows.
        int i = 0;
        for (const char *f : kFormlar)
            for (const char *a : arizalar) {
                // For the 503 only the resend can finish the job, because there is no record to
                // find. The counter does not move on these rows.
                const char *y = qstrcmp(a, "hata_durumu") == 0 ? "tekrarDene" : yollar[i++ % 3];
                QTest::addRow("%s %s %s", f, a, y)
                    << QString::fromLatin1(f) << QString::fromLatin1(a) << QString::fromLatin1(y);
            }
    }
    void belirsizOlusturma() {
        QFETCH(QString, form);
        QFETCH(QString, ariza);
        QFETCH(QString, yol);
        Ortam o;
        QVERIFY(o.kur(form));
        const QString ad = QStringLiteral("Belirsiz kayıt %1").arg(form);
        auto bitti = std::make_shared<bool>(false);
        auto [p, g] = o.ac(bitti);
        QVERIFY(p && g && g->bant());
        // The band exists from the start but stays hidden until a write ends in doubt.
        QVERIFY(!g->bant()->isVisible());
        o.form.doldur(g, ad);
        // Armed only once the window is open and filled, right before the save, so the single
        // fault is spent on that save.
        o.ariza(ariza);
        Q_EMIT p->kaydetIstendi();
        // Visibility alone is not enough: the band and the body must both be idle, or the clicks
        // below would land while a request is still running.
        QTRY_VERIFY(g->bant()->isVisible() && !g->bant()->mesgul() && !g->mesgul());
        // The three yaz_ve faults store the record and then spoil the answer, so the server
        // already holds 1 while the window does not know it.
        const int yazildi = ariza == u"hata_durumu" ? 0 : 1;
        QCOMPARE(o.say(ad), yazildi);
        QVERIFY(!*bitti);
        // Held: only the band's ways on work.
        QVERIFY(p->durum().belirsiz());
        QVERIFY(g->bant()->dugme(QStringLiteral("tekrarDene"))->isEnabled());
        // No dialog, toast or navigation yet: an uncertain outcome is told by the band alone.
        QVERIFY(o.olaylar.isEmpty());

        if (!yazildi) {
            // Asked first: the server holds none, the band stays with the resend.
            g->bant()->dugme(QStringLiteral("durumuSorgula"))->click();
            QTRY_VERIFY(!g->bant()->mesgul());
            QVERIFY(g->bant()->isVisible());
            QVERIFY(!*bitti);
            // Asking must not write, so the count is still 0 before the resend.
            QCOMPARE(o.say(ad), 0);
        }
        if (yol == u"kaydet")
            Q_EMIT p->kaydetIstendi();
        else
            g->bant()->dugme(yol)->click();
        QTRY_VERIFY(*bitti);
        // For the stored faults this shows that the way on added nothing, 1 staying 1; for the 503
        // it shows that the resend wrote once, 0 becoming 1.
        QCOMPARE(o.say(ad), 1);
        // Lets the screen's reload finish, so that an error it raised would be in the log before
        // the next check.
        QVERIFY(o.hazir());
        QVERIFY(o.olaylar.filter(QStringLiteral("|")).isEmpty());
        // A new contract found stored is that contract: its editor opens.
        if (form == u"sozlesme")
            QCOMPARE(o.olaylar.filter(QStringLiteral("git:/teklif/sozlesme?id=")).size(), 1);
    }

    // An open create met again after a restart: the window shows what was sent, held, and "Tekrar
    // dene" sends the stored body under its id (the header template's form rebuilt from it), so
    // the stand-in answers the first write: one record.
    void yenidenGiristeAcik_data() {
        QTest::addColumn<QString>("form");
        for (const char *f : kFormlar)
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void yenidenGiristeAcik() {
        QFETCH(QString, form);
        Ortam o;
        QVERIFY(o.kur(form));
        const QString ad = QStringLiteral("Yeniden giriş %1").arg(form);
        auto bitti = std::make_shared<bool>(false);
        auto [p, g] = o.ac(bitti);
        QVERIFY(p && g);
        o.form.doldur(g, ad);
        o.ariza(QStringLiteral("yaz_ve_bozuk_govde"));
        Q_EMIT p->kaydetIstendi();
        QTRY_VERIFY(g->bant()->isVisible() && !g->mesgul());
        // Closes the window with an empty result while the create is still unsettled; the record
        // itself is already on the server.
        p->bitir(QVariant());
        QTRY_VERIFY(*bitti);
        // The reload after closing has to end before yenidenGir deletes the screen.
        QVERIFY(o.hazir());
        QVERIFY(o.yenidenGir());

        auto ikinci = std::make_shared<bool>(false);
        // Rebinds the same two names to the new window; the old pointers refer to a window that is
        // gone and must not be used again.
        std::tie(p, g) = o.ac(ikinci);
        QVERIFY(p && g);
        // The test has typed nothing into this window, so the name can only come from what was
        // kept of the first save.
        QCOMPARE(o.form.ad(g), ad);
        QTRY_VERIFY(g->bant()->isVisible());
        QVERIFY(p->durum().belirsiz());
        g->bant()->dugme(QStringLiteral("tekrarDene"))->click();
        QTRY_VERIFY(*ikinci);
        // The first save had already stored the record, so a count of 2 here would mean the resend
        // was taken for a new create.
        QCOMPARE(o.say(ad), 1);
        QVERIFY(o.olaylar.filter(QStringLiteral("|")).isEmpty());
    }

    // Closed while open, the window opens again with what it sent, held under the band; the
    // read-back finds the record and closes it; the next new one is a new create (the
    // definitions' bank and text template too, on the same window body).
    void kapananYenidenAcilir_data() {
        QTest::addColumn<QString>("form");
        for (const char *f : kFormlar)
            QTest::newRow(f) << QString::fromLatin1(f);
        QTest::newRow("banka") << QStringLiteral("banka");
        QTest::newRow("metin") << QStringLiteral("metin");
    }
    void kapananYenidenAcilir() {
        QFETCH(QString, form);
        Ortam o;
        QVERIFY(o.kur(form));
        const QString ad = QStringLiteral("Kapanan pencere %1").arg(form);
        auto bitti = std::make_shared<bool>(false);
        auto [p, g] = o.ac(bitti);
        QVERIFY(p && g);
        o.form.doldur(g, ad);
        o.ariza(QStringLiteral("yaz_ve_dusur"));
        Q_EMIT p->kaydetIstendi();
        QTRY_VERIFY(g->bant()->isVisible() && !g->mesgul());
        p->bitir(QVariant());
        QTRY_VERIFY(*bitti);
        // ac returns the first form window it finds under the host, so the closed one must have
        // left the widget tree or it would be handed back as the new one.
        QTRY_VERIFY(!o.pencere.findChild<DpxFormPenceresi *>());
        QVERIFY(o.hazir());

        auto ikinci = std::make_shared<bool>(false);
        std::tie(p, g) = o.ac(ikinci);
        QVERIFY(p && g);
        QCOMPARE(o.form.ad(g), ad);
        QTRY_VERIFY(g->bant()->isVisible());
        QVERIFY(p->durum().belirsiz());
        g->bant()->dugme(QStringLiteral("durumuSorgula"))->click();
        QTRY_VERIFY(*ikinci);
        // The window closed on a read-back alone, with no second write, and the server still holds
        // the one record.
        QCOMPARE(o.say(ad), 1);
        QVERIFY(o.hazir());

        // Settled, the next new window is empty and its save a create of its own.
        auto ucuncu = std::make_shared<bool>(false);
        std::tie(p, g) = o.ac(ucuncu);
        QVERIFY(p && g);
        QVERIFY(!g->bant()->isVisible());
        // Compares against the settled name only, so a form that opens with a default name passes
        // too.
        QVERIFY(o.form.ad(g) != ad);
        const QString ikinciAd = ad + QStringLiteral(" 2");
        o.form.doldur(g, ikinciAd);
        // The fault was good for one write and the first save used it up, so this save gets a
        // normal answer and closes the window without the band.
        Q_EMIT p->kaydetIstendi();
        QTRY_VERIFY(*ucuncu);
        QCOMPARE(o.say(ikinciAd), 1);
        // Names are matched whole, so "Kapanan pencere marka 2" does not count towards "Kapanan
        // pencere marka". Each must be there exactly once: the second save neither replaced nor
        // repeated the first.
        QCOMPARE(o.say(ad), 1);
        QVERIFY(o.olaylar.filter(QStringLiteral("|")).isEmpty());
    }
};

} // namespace tst_teklif_olusturma

#include "tests/destek/test_kaydi.h"
// Supplies main() with a QApplication, which the widgets need. The class is declared in a source
// file and not in a header, so its generated moc code has to be included here as well.
QTEST_MAIN(tst_teklif_olusturma::TstTeklifOlusturma)
#include "tst_teklif_olusturma.moc"
