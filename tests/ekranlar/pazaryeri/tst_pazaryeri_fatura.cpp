// An order's invoice on the scripted server: the answer's band, the tick issuing needs, an open
// outcome that allows only the status check (then the same request under the same id), the open
// write taken up by the next window under its id, refusals that close the window, and the flow
// through the preview.
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/pazaryeri/pzm_fatura.h"
#include "app/ekranlar/pazaryeri/pzm_fatura_pencereleri.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_siparis.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/tiklama.h"

#include <QLabel>
#include <QBoxLayout>
#include <QScrollArea>
#include <QtTest>

#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_fatura {

namespace {

// These paths double as the keys the server is scripted under and counted by. All three name order
// 123 on trendyol, the pair that ac() opens its window with, so changing the order in one place
// means changing it in the others.
const QString kKes = QStringLiteral("/api/mobile/orders/trendyol/123/fatura");
const QString kDetay = QStringLiteral("/api/mobile/orders/trendyol/123");
const QString kOnizleme = QStringLiteral("/api/mobile/orders/trendyol/123/fatura-onizleme");

// The data part of an answer for an issued invoice. The nested pairs become a JSON object because
// each pair starts with a string; the empty "steps" needs Json::array() to be a list. With no
// failed step in it, the success band gets no extra rows.
Json kesildi(const char *no = "TRX1") {
    return Json{{"invoice", {{"has_invoice", true}, {"uploaded", true}, {"invoice_number", no}}},
                {"steps", Json::array()}};
}

// The order detail that the status check reads. With false the number stays empty and the check
// finds no invoice; with true and "TRX9" the check verifies the issue and shows that number.
Json detay(bool kesilmis, const char *no = "") {
    return Json{{"siparis_no", "123"}, {"invoice", {{"has_invoice", kesilmis}, {"invoice_number", no}}}};
}

// The order of the members matters, as they are built downwards and destroyed upwards: the
// temporary folder comes first, the server is there before auth asks for its url, and the window
// comes last, so it is gone before the pending records, the container and the server it works
// with.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    // Held outside the window and handed to each one that ac() opens, so a record left by a closed
    // window is still there for the next. The tests also read it directly to see whether an
    // attempt was kept.
    std::shared_ptr<BekleyenYazmalar> bekleyen =
        std::make_shared<BekleyenYazmalar>(QStringLiteral("pazaryeri"), 1, 1);
    std::unique_ptr<PzmFaturaOnayPenceresi> p;

    // The reset has to come first: a plain assignment would build the new window while the old one
    // was still alive, and taking over an open request is about a window that is already closed.
    // References from an earlier ac() are dead after this call, so copy what is needed from them
    // before.
    PzmFaturaOnayPenceresi &ac(PzmFaturaModu mod = PzmFaturaModu::kesim) {
        p.reset();
        p = std::make_unique<PzmFaturaOnayPenceresi>(auth.kapsayici, QStringLiteral("trendyol"),
                                                     QStringLiteral("123"), std::nullopt, mod, nullptr,
                                                     bekleyen);
        p->show();
        return *p;
    }
    PzmFaturaOnayDenetleyici &d() { return p->denetleyici(); }
    // Runs the event loop for up to 5 seconds until the flow reaches the stage. It returns at once
    // if the stage already holds, so it cannot tell that a second step ended in the same stage;
    // wait on something else for that.
    bool asamada(PzmYazmaAsamasi a) {
        return QTest::qWaitFor([&] { return p->denetleyici().akis().asama() == a; }, 5000);
    }
    // The texts in the order findChildren meets the bands. Several tests compare the whole list or
    // take its first or last entry, so both an additional band and a changed order show up here.
    QStringList bantlar() const {
        QStringList l;
        for (PzmBant *b : p->durum()->findChildren<PzmBant *>())
            l << b->metin();
        return l;
    }
    // One id for each POST received, in order of arrival. Two equal entries mean the same request
    // was sent again; two different ones would be two separate requests to issue.
    QList<QByteArray> kimlikler() const {
        QList<QByteArray> l;
        for (const AlinanIstek &i : sunucu.istekler("POST", kKes))
            l << i.baslik("X-Istek-Kimligi");
        return l;
    }
    // Ticks and sends; the window's own buttons.
    bool kes() {
        // Clicks the box only when it exists and is not ticked yet, because a click on a ticked
        // box would take the tick away and disable the button. A window for forwarding has no box
        // and goes straight to the button.
        if (p->onayKutusu() && !p->onayKutusu()->deger() && !tiklandi(p->onayKutusu()))
            return false;
        return tiklandi(p->birincil());
    }
};

// Counts a flow as finished only after it has run to its end. The task and the counter are taken
// by value, so they live in the coroutine's frame and stay valid after the caller's statement has
// ended, even if the test returns early.
QCoro::Task<> say(QCoro::Task<> t, std::shared_ptr<int> biten) {
    co_await t;
    ++*biten;
}

// Takes null and answers an empty list, so a missing widget fails the caller's contains() check
// instead of crashing. Hidden labels are listed too, so a match shows that the text exists, not
// that it can be seen.
QStringList yazilar(QWidget *w) {
    QStringList l;
    if (w)
        for (QLabel *e : w->findChildren<QLabel *>())
            l << e->text();
    return l;
}

QStringList piller(QWidget *w) {
    QStringList l;
    for (DpxPill *p : w->findChildren<DpxPill *>())
        l << p->veri().metin;
    return l;
}

} // namespace

// No state is shared between the tests: each one that needs a server or pending records builds its
// own. A function ending in _data fills the table for the test of the same name, which then runs
// once for each row.
class TstPazaryeriFatura : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A read of the orders settles the issue records whose order shows "kesildi": they go, so the
    // order's next approval is not answered with the first one's reply; a forward's record and
    // an order not yet issued keep theirs.
    void listeKesilmisKaydiKapatir() {
        GeciciVeriKlasoru gecici;
        BekleyenYazmalar dosya(QStringLiteral("pazaryeri"), 1, 1);
        const QString kanal = QStringLiteral("trendyol");
        // Each record gets a fresh id, and only the order number and the "mod" in its extra data
        // differ. A QVERIFY that fails in here leaves just the lambda, not the test function,
        // though the test is still marked as failed.
        const auto koy = [&](const char *no, const char *mod) {
            QVERIFY(
                dosya.koy(pzmFaturaAnahtari(kanal, QString::fromLatin1(no)), {.kimlik = modulIslemIdUret(),
                                                                              .govde = Json::object(),
                                                                              .zaman = QDateTime(),
                                                                              .ek = Json{{"mod", mod}}}));
        };
        // 121 differs from 122 only in its mode and from 123 only in the order's invoice state.
        // Each of the two surviving records therefore proves one half of the condition for
        // dropping a record.
        koy("121", "kesim");
        koy("122", "iletim");
        koy("123", "kesim");
        QList<PzmSiparisSatiri> satirlar;
        for (const auto &[no, durum] :
             {std::pair{"121", "kesildi"}, {"122", "kesildi"}, {"123", "kesilmedi"}}) {
            PzmSiparisSatiri r;
            r.siparisNo = QString::fromLatin1(no);
            r.faturaDurumu = QString::fromLatin1(durum);
            satirlar << r;
        }
        pzmFaturaBekleyenleriSonuclandir(dosya, kanal, satirlar);
        QVERIFY(!dosya.al(pzmFaturaAnahtari(kanal, QStringLiteral("121"))));
        QVERIFY(dosya.al(pzmFaturaAnahtari(kanal, QStringLiteral("122"))));
        QVERIFY(dosya.al(pzmFaturaAnahtari(kanal, QStringLiteral("123"))));
    }

    // The band of an answered request: its outcome, text, tone and the failed steps.
    void sonucBandi_data() {
        // Names and types here must match the QFETCH lines of the test exactly, and each row must
        // stream its values in this order. The tone travels as an int, which is why the test casts
        // the band's tone before comparing.
        QTest::addColumn<bool>("iletim");
        QTest::addColumn<QByteArray>("yanit");
        QTest::addColumn<int>("ton");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QStringList>("satirlar");
        const auto ton = [](PzmFaturaTonu t) {
            return int(t);
        };
        // The blank message is replaced by the default text, and a step that succeeded adds no
        // row.
        QTest::newRow("kesildi")
            << false << QByteArray(R"({"success":true,"message":"","data":{"invoice":{"has_invoice":true},
                                   "steps":[{"adim":"gib","success":true}]}})")
            << ton(PzmFaturaTonu::basari) << "Fatura işlemi tamamlandı." << QStringList();
        // The invoice exists, so the failed upload only lowers the tone to a warning. The server's
        // own message is kept, and the step "yukleme" is shown under the label "İletim".
        QTest::newRow("iletilemedi ama kesildi")
            << false
            << QByteArray(R"({"success":true,"message":"Kesildi.","data":{"invoice":{"invoice_number":"T1"},
               "steps":[{"adim":"yukleme","message":"Red","success":false}]}})")
            << ton(PzmFaturaTonu::uyari) << "Kesildi." << QStringList{"İletim: Red"};
        // Three steps give two rows, since "gib" succeeded. A "kanit" that is text is appended in
        // brackets, as with E-41; one that is an object is left out of the row.
        QTest::newRow("reddedildi")
            << false
            << QByteArray(R"({"success":false,"message":"","data":{"steps":[{"adim":"gib","success":true},
               {"adim":"gonderim","message":"Entegratör reddetti.","kanit":"E-41","success":false},
               {"adim":"yukleme","message":"Yapılmadı.","kanit":{"x":1},"success":false}]}})")
            << ton(PzmFaturaTonu::tehlike) << "Fatura işlemi tamamlanamadı."
            << QStringList{"Kesim: Entegratör reddetti. (kanıt: E-41)", "İletim: Yapılmadı."};
        // An empty invoice is no failure when "queued" is set: the band informs, and its text says
        // where the invoice will appear later.
        QTest::newRow("kuyrukta")
            << false << QByteArray(R"({"success":true,"data":{"queued":true,"invoice":{}}})")
            << ton(PzmFaturaTonu::bilgi)
            << "Fatura e-fatura kuyruğuna alındı; kesildiğinde giden faturalarda görünür." << QStringList();
        // Forwarding counts by what the invoice state says, not by "success".
        QTest::newRow("iletim başarılı dedi ama iletilmedi")
            << true
            << QByteArray(R"({"success":true,"data":{"invoice":{"has_invoice":true,"uploaded":false}}})")
            << ton(PzmFaturaTonu::tehlike) << "Fatura pazaryerine iletilemedi." << QStringList();
        // Here "uploaded" sits directly in the data with no invoice object around it, and it
        // counts just the same. Both forwarding rows say "success", so only this flag separates
        // them.
        QTest::newRow("iletildi") << true << QByteArray(R"({"success":true,"data":{"uploaded":true}})")
                                  << ton(PzmFaturaTonu::basari) << "Fatura pazaryerine iletildi."
                                  << QStringList();
    }
    void sonucBandi() {
        QFETCH(bool, iletim);
        QFETCH(QByteArray, yanit);
        QFETCH(int, ton);
        QFETCH(QString, metin);
        QFETCH(QStringList, satirlar);
        const PzmFaturaSonucu s = PzmFaturaSonucu::zarftan(Json::parse(yanit.toStdString()));
        const PzmFaturaBandi b =
            pzmFaturaSonucBandi(s, iletim ? PzmFaturaModu::iletim : PzmFaturaModu::kesim);
        QCOMPARE(int(b.ton), ton);
        QCOMPARE(b.metin, metin);
        // Each row is flattened to "label: detail", the form the expected lists are written in.
        QStringList l;
        for (const auto &[e, d] : b.satirlar)
            l << e + QStringLiteral(": ") + d;
        QCOMPARE(l, satirlar);
    }

    // Issuing waits for the tick; it sends an empty object under the window's id, then only
    // "Kapat" is left. Forwarding needs no tick.
    void onayGerekli() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", kKes, 200, true, QStringLiteral("Fatura kesildi."), kesildi());
        PzmFaturaOnayPenceresi &p = o.ac();
        QVERIFY(p.onayKutusu());
        QVERIFY(!p.birincil()->isEnabled());
        QCOMPARE(p.birincil()->etiket(), QStringLiteral("Faturayı kes"));
        // The click on the disabled button is delivered but must do nothing; the count of zero
        // POSTs further down proves it. Ticking and unticking before that count shows that the box
        // alone sends nothing either.
        QVERIFY(tiklandi(p.birincil()));
        QVERIFY(tiklandi(p.onayKutusu()));
        QVERIFY(p.birincil()->isEnabled());
        QVERIFY(tiklandi(p.onayKutusu()));
        QVERIFY(!p.birincil()->isEnabled());
        QCOMPARE(o.sunucu.istekSayisi("POST", kKes), 0);
        QVERIFY(o.kes());
        QVERIFY(o.asamada(PzmYazmaAsamasi::basarili));
        QCOMPARE(o.sunucu.istekSayisi("POST", kKes), 1);
        QCOMPARE(o.sunucu.sonIstek().json(), Json::object());
        QCOMPARE(QString::fromLatin1(o.kimlikler().first()), o.d().akis().istekKimligi());
        QCOMPARE(o.bantlar(), QStringList{QStringLiteral("Fatura kesildi.")});
        QVERIFY(p.birincil()->isHidden());
        QCOMPARE(p.sol()->etiket(), QStringLiteral("Kapat"));
        QVERIFY(!p.onayKutusu()->isEnabled());
        // Nothing is kept once the answer came.
        QVERIFY(!o.bekleyen->al(pzmFaturaAnahtari(QStringLiteral("trendyol"), QStringLiteral("123"))));

        // Forwarding posts to the same path as issuing, so this part needs a server of its own
        // with another answer. That answer has no message, and the band falls back to the default
        // text for forwarding.
        Ortam i;
        i.sunucu.zarfYanitla("POST", kKes, 200, true, {}, Json{{"invoice", {{"uploaded", true}}}});
        PzmFaturaOnayPenceresi &ip = i.ac(PzmFaturaModu::iletim);
        QVERIFY(!ip.onayKutusu());
        QCOMPARE(ip.birincil()->etiket(), QStringLiteral("Pazaryerine ilet"));
        QVERIFY(tiklandi(ip.birincil()));
        QVERIFY(i.asamada(PzmYazmaAsamasi::basarili));
        QCOMPARE(i.bantlar(), QStringList{QStringLiteral("Fatura pazaryerine iletildi.")});
    }

    // Every answer that may hide an issued invoice leaves the outcome open: no resend, only the
    // check; a check that finds none lets the same request go again, under the same id.
    void belirsiz_data() {
        QTest::addColumn<Yanit>("ilk");
        QTest::newRow("504") << Yanit::zarf(504, false, {});
        QTest::newRow("500") << Yanit::zarf(500, false, QStringLiteral("Beklenmeyen hata"));
        QTest::newRow("okunamayan 200") << Yanit::ham(200, QByteArrayLiteral("{\"success\":tr"));
        QTest::newRow("bağlantı koptu") << Yanit::dusur();
        // A readable success that carries no invoice and is not marked as queued is not believed
        // either. It ends in the same open stage as a timeout.
        QTest::newRow("faturasız başarı") << Yanit::zarf(200, true, QStringLiteral("Tamam"), Json::object());
    }
    void belirsiz() {
        QFETCH(Yanit, ilk);
        Ortam o;
        // The answers are used up in order: the first POST gets the row's doubtful answer, the
        // resend gets the issued invoice. The detail says "no invoice", which is what opens the
        // way to that resend.
        o.sunucu.yanitla("POST", kKes, QList<Yanit>{ilk, Yanit::zarf(200, true, {}, kesildi())});
        o.sunucu.zarfYanitla("GET", kDetay, 200, true, {}, detay(false));
        PzmFaturaOnayPenceresi &p = o.ac();
        QVERIFY(o.kes());
        QVERIFY(o.asamada(PzmYazmaAsamasi::belirsiz));
        // The window may be closed even though nobody knows the outcome yet, because the attempt
        // is kept outside it and can be taken up later. Sending is blocked, closing is not.
        QVERIFY(p.kapatilabilir());
        QVERIFY(!p.birincil()->isEnabled());
        QCOMPARE(p.birincil()->etiket(), QStringLiteral("Tekrar dene (aynı istek)"));
        QVERIFY(p.sorgula() && p.sorgula()->isEnabled());
        QCOMPARE(p.durum()->findChildren<PzmBant *>().first()->tur(), PzmBantTuru::uyari);
        // The attempt is on disk under its id.
        const auto kayit =
            o.bekleyen->al(pzmFaturaAnahtari(QStringLiteral("trendyol"), QStringLiteral("123")));
        QVERIFY(kayit);
        QCOMPARE(kayit->kimlik, o.d().akis().istekKimligi());
        QVERIFY(tiklandi(p.sorgula()));
        // A check that finds no invoice moves the flow from open to failed, and that is what
        // enables the button again. The band stays a warning, and the tick from the first attempt
        // still holds, so the button can be clicked directly.
        QVERIFY(o.asamada(PzmYazmaAsamasi::hata));
        QCOMPARE(o.sunucu.istekSayisi("GET", kDetay), 1);
        QCOMPARE(o.bantlar().first(), QStringLiteral("Fatura kesilmemiş (doğrulandı). Aynı istekle yeniden "
                                                     "deneyebilirsiniz; çift fatura oluşmaz."));
        QCOMPARE(p.durum()->findChildren<PzmBant *>().first()->tur(), PzmBantTuru::uyari);
        QVERIFY(p.birincil()->isEnabled());
        QVERIFY(tiklandi(p.birincil()));
        QVERIFY(o.asamada(PzmYazmaAsamasi::basarili));
        const QList<QByteArray> kimlikler = o.kimlikler();
        QCOMPARE(kimlikler.size(), 2);
        QCOMPARE(kimlikler.at(1), kimlikler.at(0));
        QCOMPARE(QString::fromLatin1(kimlikler.at(0)), o.d().akis().istekKimligi());
    }

    // The band of an open outcome is what keeps the user from a second invoice: in a body too
    // short for everything, it is scrolled into view, whole.
    void belirsizBantGorunur() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", kKes, 504, false, {});
        PzmFaturaOnayPenceresi &p = o.ac();
        auto *kaydirma = p.findChild<QScrollArea *>();
        QVERIFY(kaydirma);
        // A long preview (many rows) above the stage band: taller than the body's room.
        auto *uzun = new QWidget;
        uzun->setFixedHeight(700);
        // The filler goes in at index 0, so the status part is pushed down below the visible area.
        // insertWidget is a QBoxLayout method, hence the cast, and it gives the filler to the
        // layout's widget, which then deletes it.
        qobject_cast<QBoxLayout *>(kaydirma->widget()->layout())->insertWidget(0, uzun);
        QVERIFY(o.kes());
        QVERIFY(o.asamada(PzmYazmaAsamasi::belirsiz));
        PzmBant *bant = p.durum()->findChildren<PzmBant *>().value(0);
        QVERIFY(bant && bant->tur() == PzmBantTuru::uyari);
        // Maps the band into the viewport's coordinates and asks for the whole rectangle. In a
        // viewport 400 high, a band 60 high passes at y 340 but not at 341. It is polled because
        // the scrolling may come after the stage has changed.
        const auto gorunur = [kaydirma, bant] {
            const QRect r(bant->mapTo(kaydirma->viewport(), QPoint(0, 0)), bant->size());
            return kaydirma->viewport()->rect().contains(r);
        };
        QVERIFY(QTest::qWaitFor(gorunur, 2000));
    }

    // A window closed over an open outcome leaves it in the pending file: the next approval of
    // that order, whatever it was opened for, takes it up under its id and may only check it. A
    // check that cannot read keeps it open; one that finds the invoice verifies it and clears it.
    void devralma() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", kKes, 504, false, {});
        // Two checks are scripted: the first cannot be read and must change nothing, the second
        // finds invoice TRX9 and settles the request.
        o.sunucu.yanitla(
            "GET", kDetay,
            QList<Yanit>{Yanit::zarf(500, false, {}), Yanit::zarf(200, true, {}, detay(true, "TRX9"))});
        o.ac();
        QVERIFY(o.kes());
        QVERIFY(o.asamada(PzmYazmaAsamasi::belirsiz));
        // Copied before the next ac() destroys the window that holds it; the comparisons below
        // need the first request's id.
        const QString id = o.d().akis().istekKimligi();
        // Opened for forwarding, yet the window takes the mode of the open request. It therefore
        // has the box that belongs to issuing, already ticked, while sending stays disabled until
        // a check has settled the outcome.
        PzmFaturaOnayPenceresi &p = o.ac(PzmFaturaModu::iletim);
        QVERIFY(o.d().devralindi());
        QCOMPARE(o.d().mod(), PzmFaturaModu::kesim);
        QCOMPARE(o.d().akis().istekKimligi(), id);
        QCOMPARE(o.d().akis().asama(), PzmYazmaAsamasi::belirsiz);
        QVERIFY(!p.birincil()->isEnabled());
        QVERIFY(p.onayKutusu() && p.onayKutusu()->deger());
        auto *devralinan = p.findChild<QWidget *>(QStringLiteral("pzm-fatura-devralinan"));
        QVERIFY(devralinan && !devralinan->isHidden());
        QVERIFY(tiklandi(p.sorgula()));
        // The stage is open both before and after a failed check, so asamada() would return at
        // once without waiting for the answer. The check's message is what shows that the answer
        // has arrived.
        QVERIFY(QTest::qWaitFor([&] { return !o.d().akis().kontrolMesaji().isEmpty(); }, 5000));
        QCOMPARE(o.d().akis().asama(), PzmYazmaAsamasi::belirsiz);
        QVERIFY(o.bantlar().last().startsWith(QStringLiteral("Durum sorgulanamadı: ")));
        QVERIFY(tiklandi(p.sorgula()));
        QVERIFY(o.asamada(PzmYazmaAsamasi::dogrulandi));
        QCOMPARE(o.bantlar(), QStringList{QStringLiteral("Fatura kesilmiş (doğrulandı) · TRX9.")});
        // Settled: the window no longer says an earlier request is open.
        QVERIFY(devralinan->isHidden());
        QCOMPARE(p.sol()->etiket(), QStringLiteral("Kapat"));
        QVERIFY(p.birincil()->isHidden());
        // Two windows and two checks later, the server has still seen a single POST.
        QCOMPARE(o.sunucu.istekSayisi("POST", kKes), 1);
        QVERIFY(!o.bekleyen->al(pzmFaturaAnahtari(QStringLiteral("trendyol"), QStringLiteral("123"))));
        // Settled: a new approval is a new request.
        o.ac();
        QVERIFY(!o.d().devralindi());
        QVERIFY(o.d().akis().istekKimligi() != id);
    }

    // Refusals: a right, a validation or a closed integration close the window for sending; a
    // conflict may go again; a request still running waits for the check.
    void reddedilen_data() {
        // "tekrar" says whether the button may send again, "sorgu" whether the status check is
        // offered. They are never both true; both false leaves nothing but closing the window.
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("tekrar");
        QTest::addColumn<bool>("sorgu");
        QTest::newRow("yetki") << 403 << "yetki_yok" << PzmHata::yetkiMetni(QStringLiteral("invoices.create"))
                               << false << false;
        QTest::newRow("doğrulama") << 422 << ""
                                   << "Alıcının vergi numarası eksik." << false << false;
        // Three rows share status 409 and end differently: closed here, resend allowed for
        // "fatura_var", check only for "istek_suruyor". The code in the body decides, not the HTTP
        // status.
        QTest::newRow("entegrasyon")
            << 409 << "entegrasyon_kapali"
            << "Bu pazaryerinin entegrasyonu kapalı ya da tanımlı değil. Ayarlar web panelinde." << false
            << false;
        QTest::newRow("çakışma") << 409 << "fatura_var"
                                 << "Bu siparişin faturası zaten kesilmiş." << true << false;
        QTest::newRow("sürüyor") << 409 << "istek_suruyor"
                                 << "Aynı işlem şu anda sürüyor. Birkaç saniye sonra durumu yenileyin."
                                 << false << true;
    }
    void reddedilen() {
        QFETCH(int, durum);
        QFETCH(QString, kod);
        QFETCH(QString, mesaj);
        QFETCH(bool, tekrar);
        QFETCH(bool, sorgu);
        Ortam o;
        Json veri = Json::object();
        if (!kod.isEmpty())
            veri["kod"] = kod.toStdString();
        if (kod == u"yetki_yok")
            veri["yetenek"] = "invoices.create";
        // The server sends a message only in the rows whose expected text is the server's own: the
        // one without a code and "fatura_var". In the others it stays silent, so the text shown
        // must come from the client's reading of the code.
        const QString sunucuMesaji = kod.isEmpty() || kod == u"fatura_var" ? mesaj : QString();
        o.sunucu.zarfYanitla("POST", kKes, durum, false, sunucuMesaji, veri);
        PzmFaturaOnayPenceresi &p = o.ac();
        QVERIFY(o.kes());
        // A clear refusal counts as failed, not as open, even while the same request is still
        // running. The left button also keeps "Vazgeç"; it reads "Kapat" once an invoice has been
        // issued or verified.
        QVERIFY(o.asamada(PzmYazmaAsamasi::hata));
        QCOMPARE(o.bantlar().first(), mesaj);
        QCOMPARE(p.birincil()->isEnabled(), tekrar);
        QCOMPARE(p.sorgula() != nullptr, sorgu);
        QCOMPARE(p.sol()->etiket(), QStringLiteral("Vazgeç"));
        QVERIFY(p.sol()->isEnabled());
        QCOMPARE(o.sunucu.istekSayisi("POST", kKes), 1);
    }

    // The flow: nothing to do, forwarding only, and issuing through the preview, cancelled or
    // carried on; the hub reloads after an approval window, never after a cancelled preview.
    void akis() {
        Ortam o;
        // The totals follow from the lines: 100 + 10 = 110 net, 20 + 2 = 22 tax, 132 in all. The
        // blank fields and the warning made of a single space are there on purpose, for the
        // fallbacks checked below.
        o.sunucu.zarfYanitla("GET", kOnizleme, 200, true, {},
                             Json::parse(R"({"tip":"e_arsiv","tip_etiket":"","belge_onek":"TRX","ortam":"",
              "alici":{"unvan":"Ayşe Yılmaz","vergi_no":"12345678901","il":"İzmir","ilce":""},
              "kalemler":[{"ad":"Kupa","adet":2,"kdv_orani":20,"birim_fiyat":50,"matrah":100,"kdv":20,"toplam":120},
                          {"ad":"Tabak","adet":1,"kdv_orani":20,"birim_fiyat":10,"matrah":10,"kdv":2,"toplam":12}],
              "toplam":{"matrah":110,"kdv":22,"genel":132},"uyarilar":[" Adres kısa "," "],"bilgiler":["Not"],
              "upload_supported":false,"upload_hint":""})"));
        QWidget w;
        w.resize(1100, 700);
        w.show();
        const auto katman = [&w] {
            return DpxDiyalogKatmani::enUstteki(&w);
        };
        // The counter behind the hub's reload. Over the four flows it reads 0, 1, 1 and 2: it
        // moves when an approval window closes, even if nothing was sent, and stays put after a
        // message or a cancelled preview.
        PzmTazeleme &tazeleme = pzmTazelemeProvider(o.auth.kapsayici);
        const auto bitti = std::make_shared<int>(0);
        // Starts the flow without waiting for it, since it finishes only when the test itself
        // clicks its windows away. Progress is read from the counter, which must go up by one for
        // each flow.
        const auto calistir = [&](PzmFatura durum) {
            say(pzmFaturaAkisi(&w, o.auth.kapsayici, durum, QStringLiteral("trendyol"),
                               QStringLiteral("123")),
                bitti);
        };

        calistir(PzmFatura{});
        QVERIFY(QTest::qWaitFor([&] { return katman() != nullptr; }, 2000));
        QVERIFY(yazilar(katman()->kutu())
                    .contains(QStringLiteral("Bu sipariş için yapılacak fatura işlemi yok.")));
        QVERIFY(yazilar(katman()->kutu()).contains(QStringLiteral("Fatura işlemi yok")));
        QTest::keyClick(katman(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return *bitti == 1; }, 2000));
        QCOMPARE(tazeleme.deger(), 0);

        calistir(PzmFatura{.canUpload = true});
        QVERIFY(QTest::qWaitFor([&] { return w.findChild<PzmFaturaOnayPenceresi *>() != nullptr; }, 2000));
        auto *iletim = w.findChild<PzmFaturaOnayPenceresi *>();
        QCOMPARE(iletim->denetleyici().mod(), PzmFaturaModu::iletim);
        QVERIFY(iletim->birincil()->isEnabled());
        QVERIFY(tiklandi(iletim->sol()));
        QVERIFY(QTest::qWaitFor([&] { return *bitti == 2; }, 2000));
        QCOMPARE(tazeleme.deger(), 1);

        calistir(PzmFatura{.canIssue = true});
        QVERIFY(
            QTest::qWaitFor([&] { return w.findChild<PzmFaturaOnizlemePenceresi *>() != nullptr; }, 2000));
        auto *on = w.findChild<PzmFaturaOnizlemePenceresi *>();
        QVERIFY(QTest::qWaitFor([&] { return on->onizleme().has_value(); }, 5000));
        QVERIFY(on->kes()->isEnabled());
        QStringList pl = piller(on->govde());
        // An empty "tip_etiket" falls back to the raw type, and an empty environment is shown as a
        // dash.
        QCOMPARE(pl, (QStringList{"e_arsiv", "Önek TRX", "Ortam: —"}));
        auto *tablo = on->govde()->findChild<DpxTablo *>();
        QVERIFY(tablo);
        // Two items give three rows, so the table holds one row more than the invoice has lines.
        QCOMPARE(tablo->tabloModeli()->rowCount(), 3);
        QStringList bantlar;
        for (PzmBant *b : on->govde()->findChildren<PzmBant *>())
            bantlar << b->metin();
        // Warnings come first, then information, then the note that follows from
        // "upload_supported" being false. " Adres kısa " is trimmed and the warning of one space
        // is dropped, so four possible bands become three.
        QCOMPARE(bantlar, (QStringList{"Adres kısa", "Not", "Bu pazaryerine otomatik iletim yok."}));
        QVERIFY(yazilar(on->govde()).contains(QStringLiteral("İzmir")));
        QVERIFY(tiklandi(on->vazgec()));
        QVERIFY(QTest::qWaitFor([&] { return *bitti == 3; }, 2000));
        QVERIFY(!w.findChild<PzmFaturaOnayPenceresi *>());
        QCOMPARE(tazeleme.deger(), 1);

        calistir(PzmFatura{.canIssue = true});
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Looks the window up again on every poll, because this flow opens a new preview
                // and the pointer from the cancelled one must not be used any more.
                auto *x = w.findChild<PzmFaturaOnizlemePenceresi *>();
                return x && x->onizleme().has_value();
            },
            5000));
        QVERIFY(tiklandi(w.findChild<PzmFaturaOnizlemePenceresi *>()->kes()));
        QVERIFY(QTest::qWaitFor([&] { return w.findChild<PzmFaturaOnayPenceresi *>() != nullptr; }, 2000));
        auto *onay = w.findChild<PzmFaturaOnayPenceresi *>();
        QCOMPARE(onay->denetleyici().mod(), PzmFaturaModu::kesim);
        // The buyer's name and the total are carried over from the preview into the approval
        // window, with 132 formatted as money. The tick is still missing, so issuing stays
        // disabled.
        QVERIFY(yazilar(onay).contains(QStringLiteral("Ayşe Yılmaz")));
        QVERIFY(yazilar(onay).contains(QStringLiteral("132,00 ₺")));
        QVERIFY(!onay->birincil()->isEnabled());
        QVERIFY(tiklandi(onay->sol()));
        QVERIFY(QTest::qWaitFor([&] { return *bitti == 4; }, 2000));
        QCOMPARE(tazeleme.deger(), 2);
        QCOMPARE(o.sunucu.istekSayisi("POST", kKes), 0);
    }

    // A preview that cannot be read shows the state card with its retry; issuing stays disabled
    // until it loads. A live environment shows its red pill.
    void onizlemeHatasi() {
        Ortam o;
        o.sunucu.yanitla(
            "GET", kOnizleme,
            QList<Yanit>{Yanit::zarf(404, false, QStringLiteral("Sipariş bulunamadı.")),
                         Yanit::zarf(200, true, {}, Json{{"ortam", "production"}, {"tip", "e_fatura"}})});
        QWidget w;
        w.resize(1100, 700);
        w.show();
        auto *p = new PzmFaturaOnizlemePenceresi(o.auth.kapsayici, QStringLiteral("trendyol"),
                                                 QStringLiteral("123"));
        dpxDiyalogAc(&w, p);
        // Waits for both conditions: "not loading" alone could also hold before any request went
        // out, and the count alone could be reached before the answer was handled.
        QVERIFY(QTest::qWaitFor(
            [&] { return !p->yukleniyor() && o.sunucu.istekSayisi("GET", kOnizleme) == 1; }, 5000));
        QVERIFY(!p->onizleme());
        QVERIFY(!p->kes()->isEnabled());
        QVERIFY(yazilar(p->govde()).contains(QStringLiteral("Sipariş bulunamadı.")));
        QAbstractButton *tekrar = nullptr;
        for (DpxDugme *b : p->govde()->findChildren<DpxDugme *>())
            if (b->etiket() == u"Tekrar dene")
                tekrar = b;
        QVERIFY(tiklandi(tekrar));
        QVERIFY(QTest::qWaitFor([&] { return p->onizleme().has_value(); }, 5000));
        // Only the environment and the type are in this answer, and that is enough: missing buyer,
        // lines and totals do not keep the issue button disabled.
        QVERIFY(p->kes()->isEnabled());
        QVERIFY(piller(p->govde()).contains(QStringLiteral("CANLI — GERÇEK yasal belge")));
        QTest::keyClick(DpxDiyalogKatmani::enUstteki(&w), Qt::Key_Escape);
    }
};

} // namespace tst_pazaryeri_fatura

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is defined in this .cpp, so the generated .moc has to be included after
// it; without that include its meta-object code is missing and the program does not link.
QTEST_MAIN(tst_pazaryeri_fatura::TstPazaryeriFatura)
#include "tst_pazaryeri_fatura.moc"
