// The marketplace hub's gallery: the stand-in runs in the process and a demo user signs in; the
// hub screen is drawn for the owner, with the old-server switch on, and for the order viewer; then
// the pull button's states, the state cards and the İşleme Al window while it sends, with its
// result, after a lost answer and after the status check, each at 1100×700 and 1400×860
// ("pazaryeri_<view>_<W>x<H>.png").
//
//   pazaryeri_galerisi --png-klasoru DIR
#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/pazaryeri_merkezi_ekrani.h"
#include "app/ekranlar/pazaryeri/pzm_cekim_dugmesi.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_isleme_al_penceresi.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya_aktar_penceresi.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya_denetleyici.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya_hesap.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_kampanya_sekmesi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/ekranlar/pazaryeri/pzm_sip_sutun.h"
#include "app/ekranlar/pazaryeri/pzm_siparis.h"
#include "app/ekranlar/pazaryeri/pzm_siparis_sorgusu.h"
#include "app/ekranlar/pazaryeri/pzm_soru_urun.h"
#include "app/ekranlar/pazaryeri/pzm_zpl.h"
#include "app/ekranlar/pazaryeri/pzm_zpl_pencereleri.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/destek/demo_oturumu.h"
#include "app/ekranlar/pazaryeri/araclar/pzm_galeri.h"
#include "tests/destek/galeri.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cstdio>

using namespace tarvix;
using namespace tarvix::test;

namespace {

// The output folder, set by main's callback before the first view is drawn and read by kaydet
// alone. The view functions take no folder of their own, so nothing may be saved before that
// assignment.
QString klasor;

// The size in the file name is read from w at the moment of saving: "sahip" on a window of
// 1100×700 becomes pazaryeri_sahip_1100x700.png. The views fold the result into their own, so one
// picture that fails to save ends as exit code 1.
bool kaydet(QWidget &w, const QString &ad) {
    return galeriResmiKaydet(klasor, QStringLiteral("pazaryeri"), w, ad);
}

// Two ad reports of the owner's trendyol, saved through the client before the screen is drawn.
void reklamRaporlari(Kapsayici &oturum) {
    const PzmKampanyaIstemci k{PzmIstemci(oturum)};
    const QDate bugun = demo::demoBugun();
    for (int i = 0; i < 2; ++i) {
        // Two periods of 15 days that touch without overlapping: for i = 0 from 30 to 16 days ago,
        // for i = 1 from 15 days ago to yesterday.
        const QDate bas = bugun.addDays(-30 + 15 * i), bit = bas.addDays(14);
        QString m =
            QStringLiteral("Kampanya: %1\nDönem: %2 - %3\nurun_adi;barkod;harcama;ciro;adet;tiklama\n")
                .arg(i ? QStringLiteral("Bahar indirimi") : QStringLiteral("Kış kampanyası"),
                     bas.toString(Qt::ISODate), bit.toString(Qt::ISODate));
        // Both reports carry the same rows, so each product has figures in two periods. The rows
        // differ in kind: income far above the spending (420 to 2600), just above it (380 to 450),
        // spending with no sale (150 to 0), and a last row whose barcode, 1, is made up.
        m += QStringLiteral("Ayçiçek Yağı 5 L;8690000100051;420;2600;12;310\n"
                            "Zeytinyağı Sızma 1 L;8690000101010;380;450;1;220\n"
                            "Baldo Pirinç 2,5 kg;8690000200255;150;0;0;95\n"
                            "Türk Kahvesi 250 g;8690000402503;90;640;5;60\n"
                            "Bilinmeyen ürün;1;40;0;0;12\n");
        // Waited for inside the loop, so the reports are saved one after the other and both are in
        // place before the caller builds the screen. The request id is asked for anew with each
        // report.
        QCoro::waitFor(
            k.kampanyaKaydet(QStringLiteral("trendyol"), QStringLiteral("rapor%1.csv").arg(i + 1), m.toUtf8(),
                             i ? QStringLiteral("Bahar indirimi") : QStringLiteral("Kış kampanyası"),
                             bas.toString(Qt::ISODate), bit.toString(Qt::ISODate), false, pzmIstekKimligi()));
    }
}

// Draws one hub screen in a session of its own and saves it as ad. The route decides how many
// pictures follow: an orders tab adds _serit, _teker and _liste, a campaign tab _orta and _alt,
// and a view with neither tab skips both blocks. A failed sign-in returns false with nothing
// drawn; after that a failed save is remembered while the rest is still drawn.
bool merkez(const QString &ad, qint64 kullanici, bool eski, QSize boyut,
            const QString &rota = QStringLiteral("/trendyol"), const QString &gorunum = {},
            const std::function<void(Kapsayici &)> &hazirla = {}) {
    DemoOturumu o(DemoOturumu::ogleAyarlari());
    if (!o.kur(kullanici))
        return false;
    // Runs after the sign-in and before the screen exists, so the screen's first read already
    // finds what was prepared.
    if (hazirla)
        hazirla(*o.oturum);
    if (eski) {
        PzmIstemci i(*o.oturum);
        Json govde{{"eski_sunucu", true}};
        QCoro::waitFor(i._post(QStringLiteral("/_demo/pazaryeri"), govde, QString(), std::nullopt, false));
    }
    // The orders tab's view choice, in a column file of the gallery's own.
    QTemporaryDir sutunlar;
    // A new store in a new temporary folder for each call, put in place before the screen is
    // built, so a view choice written for one picture can't carry over into the next.
    pzmSutunDeposuProvider() =
        std::make_shared<PzmSutunDosyaDeposu>(sutunlar.filePath(QStringLiteral("pazaryeri_sutunlar.json")));
    // An empty gorunum writes nothing, and the screen opens with no stored choice.
    if (!gorunum.isEmpty())
        pzmSutunDeposuProvider()->yaz(PzmSutunDeposu::kGorunumAnahtari, {gorunum});
    // Declared after o and so destroyed before it: the screen is handed the session by reference
    // and must not outlive it. The result of pzmRotaCoz is dereferenced directly, so rota has to
    // be a route it can resolve.
    std::unique_ptr<QWidget> w(galeriEkrani(
        boyut, new PazaryeriMerkeziEkrani(*o.oturum, *pzmRotaCoz(RotaParcalari::ayristir(rota)))));
    // A fixed time for the screen's reads to come in, as no end of loading is waited for. A
    // shorter wait could save a half-filled screen.
    olayBekle(2500);
    bool tamam = kaydet(*w, ad);
    // The orders tab with a 240 px strip of the list under the summary, after four notches of the
    // wheel over the list (the page brings the list up first), then once more with its page
    // scrolled to the list.
    if (auto *sekme = w->findChild<QWidget *>(QStringLiteral("pzm-sekme-siparisler")))
        if (auto *kaydirma = sekme->findChild<QScrollArea *>()) {
            auto *alan = sekme->findChild<QStackedWidget *>();
            auto *blok = sekme->findChild<QWidget *>(QStringLiteral("pzm-liste-blogu"));
            if (alan && blok) {
                // Puts the lower edge of the view 240 px below the top of the list block. With the
                // block at y = 900 and a view 600 px high the value is 540, so 540 to 1140 is seen
                // and the block begins 240 px above the bottom. The scroll bar clamps a value
                // outside its range.
                kaydirma->verticalScrollBar()->setValue(blok->y() - kaydirma->viewport()->height() + 240);
                olayBekle(200);
                tamam = kaydet(*w, ad + QStringLiteral("_serit")) && tamam;
                // A scroll area takes its wheel events on its viewport, so that is the target when
                // the current page is one; another kind of page gets them itself.
                auto *gorunum = qobject_cast<QAbstractScrollArea *>(alan->currentWidget());
                QWidget *hedef = gorunum ? gorunum->viewport() : alan->currentWidget();
                const QPointF yer(hedef->width() / 2.0, 20.0);
                for (int i = 0; i < 4; ++i) {
                    // An angle delta of -120 is one notch downwards. sendEvent delivers it before
                    // returning, so the four notches are handled in order, and one the list
                    // ignores is passed on to its parents.
                    QWheelEvent teker(yer, hedef->mapToGlobal(yer), QPoint(), QPoint(0, -120), Qt::NoButton,
                                      Qt::NoModifier, Qt::NoScrollPhase, false);
                    QApplication::sendEvent(hedef, &teker);
                }
                olayBekle(300);
                tamam = kaydet(*w, ad + QStringLiteral("_teker")) && tamam;
            }
            // Outside the check above, so the _liste picture is taken even where the list block or
            // the stack isn't found.
            kaydirma->verticalScrollBar()->setValue(kaydirma->verticalScrollBar()->maximum());
            olayBekle(300);
            tamam = kaydet(*w, ad + QStringLiteral("_liste")) && tamam;
        }
    // The campaign tab's products and imports further down its page.
    if (auto *sekme = w->findChild<QWidget *>(QStringLiteral("pzm-sekme-reklam")))
        if (auto *kaydirma = sekme->findChild<QScrollArea *>()) {
            QScrollBar *cubuk = kaydirma->verticalScrollBar();
            for (const auto &[oran, ek] : {std::pair{2, "_orta"}, std::pair{1, "_alt"}}) {
                // The divisor picks the place: with a maximum of 1000, 2 gives 500 and 1 gives the
                // bottom. The maximum is read again on each turn, since the page's height may
                // change during the wait. On a page that fits its view it is 0, and both pictures
                // show the top.
                cubuk->setValue(cubuk->maximum() / oran);
                olayBekle(300);
                tamam = kaydet(*w, ad + QLatin1String(ek)) && tamam;
            }
        }
    return tamam;
}

// The campaign tab's windows over the owner's two imports: a product's calculator, and the
// import window with a readable report, an unreadable one and a refused type.
bool reklamPencereleri(QSize boyut) {
    // Both windows are opened over one screen, the first being closed before the second. The
    // reports are saved before the screen is built, as its analysis is made from them.
    DemoOturumu o(DemoOturumu::ogleAyarlari());
    if (!o.kur(1))
        return false;
    reklamRaporlari(*o.oturum);
    std::unique_ptr<QWidget> w(galeriEkrani(
        boyut, new PazaryeriMerkeziEkrani(*o.oturum, *pzmRotaCoz(RotaParcalari::ayristir(
                                                         QStringLiteral("/trendyol?sekme=reklam"))))));
    olayBekle(2500);
    auto *sekme = w->findChild<PzmKampanyaSekmesi *>();
    // The calculator needs a product, so a missing or empty analysis fails the view before a
    // picture is taken.
    if (!sekme || !sekme->denetleyici().analiz() || sekme->denetleyici().analiz()->urunler.isEmpty())
        return false;
    // A copy, so the product stays valid should the controller read its analysis again while the
    // window is open.
    const PzmKaUrun u = sekme->denetleyici().analiz()->urunler.first();
    pzmKampanyaHesabiGoster(sekme, u, sekme->denetleyici().kararAdi(u.karar));
    olayBekle(400);
    bool tamam = kaydet(*w, QStringLiteral("reklam_hesap"));
    // The calculator is closed through its body widget, found by type under w, and given time to
    // go, so that it isn't in the import window's picture.
    if (auto *g = w->findChild<PzmKampanyaHesapGovdesi *>())
        dpxDiyalogKapat(g);
    olayBekle(300);
    QTemporaryDir dosyalar;
    // Writes a file into the temporary folder and returns it in the form the import window takes.
    // The folder lives to the end of the function, so the files are still there while the window
    // reads them.
    const auto yaz = [&dosyalar](const QString &ad, const QByteArray &icerik) {
        QFile f(dosyalar.filePath(ad));
        f.open(QIODevice::WriteOnly);
        f.write(icerik);
        return PzmKaDosya{f.fileName()};
    };
    const QDate bugun = demo::demoBugun();
    // A period of seven days ending today, from 6 days ago. It shares six days with the second
    // saved report, which ends yesterday.
    const QByteArray rapor =
        QStringLiteral("Kampanya: Yaz fırsatları\nDönem: %1 - %2\nurun_adi;barkod;harcama;ciro;adet;tiklama\n"
                       "Ayçiçek Yağı 5 L;8690000100051;210;1300;6;150\nBilinmeyen;1;20;0;0;5\n")
            .arg(bugun.addDays(-6).toString(Qt::ISODate), bugun.toString(Qt::ISODate))
            .toUtf8();
    // Kept in t and not waited for: the import window it opens is filled and closed by the lines
    // below, which a wait here would hold up.
    QCoro::Task<> t = sekme->aktar();
    Q_UNUSED(t)
    olayBekle(400);
    auto *pencere = w->findChild<PzmKampanyaAktarPenceresi *>();
    if (!pencere)
        return false;
    pencere->ekle({yaz(QStringLiteral("yaz.csv"), rapor),
                   yaz(QStringLiteral("bozuk.csv"), QByteArray("\xff\xfe", 2)),
                   yaz(QStringLiteral("fatura.pdf"), QByteArray("%PDF"))});
    olayBekle(1500);
    tamam = kaydet(*w, QStringLiteral("reklam_aktar")) && tamam;
    dpxDiyalogKapat(pencere);
    olayBekle(300);
    return tamam;
}

// The first waiting question of the channel (the stand-in's data is the same in every session).
qint64 ilkSoru() {
    DemoOturumu o(DemoOturumu::ogleAyarlari());
    if (!o.kur(1))
        return 0;
    PzmIstemci i(*o.oturum);
    PzmSoruSorgusu s;
    s.durum = QStringLiteral("WAITING_FOR_ANSWER");
    const PzmSoruSayfasi sayfa = QCoro::waitFor(i.sorular(QStringLiteral("trendyol"), s));
    // 0 stands for no question, here as after a failed sign-in; main writes the number into the
    // route's soru.
    return sayfa.sorular.isEmpty() ? 0 : sayfa.sorular.first().id;
}

// Needs no session: the cards are built from errors made by hand, in a grid of three columns.
bool kartlar(QSize boyut) {
    std::unique_ptr<QWidget> w(galeriSayfasi(boyut));
    auto *g = new QGridLayout(w.get());
    // Wraps the error in an exception_ptr, the form the card takes. Message and kind are the same
    // throughout, so the cards differ by status code, by the capability named for the 403 and by
    // the arguments given beside the error.
    const auto h = [](int durum, const char *yetenek = "") {
        return std::make_exception_ptr(PzmHata(QStringLiteral("Sunucunun açıklaması burada görünür."), durum,
                                               ApiErrorKind::unknown, Json::object(), {},
                                               QString::fromLatin1(yetenek)));
    };
    const std::function<void()> tekrar = [] {
    };
    // A null error gives the card for the case where nothing was thrown.
    g->addWidget(pzmDurumKarti(nullptr, tekrar, {}, true), 0, 0);
    g->addWidget(pzmDurumKarti(h(404), tekrar, QStringLiteral("/trendyol"), true), 0, 1);
    g->addWidget(pzmDurumKarti(h(403, "marketplace.finance"), tekrar, {}, true), 0, 2);
    g->addWidget(pzmDurumKarti(h(409), tekrar, {}, true), 1, 0);
    g->addWidget(pzmDurumKarti(h(501), tekrar, QStringLiteral("/trendyol"), true), 1, 1);
    g->addWidget(pzmDurumKarti(h(500), tekrar, {}, true), 1, 2);
    // Third row, spanning all three columns.
    g->addWidget(
        pzmYakindaKarti(QStringLiteral("Reklam Analizi"), {}, QStringLiteral("/trendyol/reklam-analizi")), 2,
        0, 1, 3);
    w->show();
    olayBekle(200);
    return kaydet(*w, QStringLiteral("durum_kartlari"));
}

// Stacks five buttons: ready, counting down from 42, without permission, without support, and one
// caught while it pulls.
bool cekim(QSize boyut) {
    DemoOturumu o(DemoOturumu::ogleAyarlari());
    if (!o.kur(1))
        return false;
    std::unique_ptr<QWidget> w(galeriSayfasi(boyut));
    auto *d = new QVBoxLayout(w.get());
    const auto dugme = [&](PzmCekimDenetleyici::Girdi g, int kalan) {
        auto *b = new PzmCekimDugmesi(*o.oturum, QStringLiteral("n11"));
        // Comes before the state and the count are set, so the button's own timer has no part in
        // what is drawn.
        b->denetleyici().zamanlayiciKullanma();
        b->ayarla(g);
        // A remaining time of 0 means no countdown, and the button keeps the state ayarla gave it.
        if (kalan)
            b->denetleyici().geriSay(kalan);
        d->addWidget(b, 0, Qt::AlignLeft);
        return b;
    };
    dugme({.yetenek = {.destek = true}, .yetkili = true}, 0);
    dugme({.yetenek = {.destek = true}, .yetkili = true}, 42);
    dugme({.yetenek = {.destek = true}, .yetkili = false}, 0);
    dugme({.yetenek = {.destek = false}, .yetkili = true}, 0);
    PzmCekimDugmesi *cekilen = dugme({.yetenek = {.destek = true}, .yetkili = true}, 0);
    d->addStretch(1);
    w->show();
    // Started once the page is shown, and drawn after only 30 ms so that the pull is still under
    // way in the picture.
    cekilen->denetleyici().cek();
    olayBekle(30);
    return kaydet(*w, QStringLiteral("cekim_dugmesi"));
}

// The numbers of up to adet new orders from the first page of the list, in the list's order; fewer
// when the page holds fewer.
QList<QString> yeniler(DemoOturumu &o, int adet) {
    PzmIstemci i(*o.oturum);
    const PzmSiparisListesi l = QCoro::waitFor(
        i.siparisler(QStringLiteral("trendyol"), PzmSiparisSorgusu().kopya({.durum = QStringLiteral("yeni")}),
                     1, QDate::currentDate()));
    QList<QString> n;
    for (const PzmSiparisSatiri &s : l.satirlar)
        if (n.size() < adet)
            n << s.siparisNo;
    return n;
}

bool islemeAl(const QString &asama, QSize boyut) {
    DemoOturumu o(DemoOturumu::ogleAyarlari());
    if (!o.kur(1))
        return false;
    QList<QString> nolar = yeniler(o, 3);
    // An unknown number among the real ones, so that the result also has an order that can't be
    // processed.
    nolar << QStringLiteral("YOK-1");
    // The delay is far longer than the 300 ms waited below, so the window is still sending when it
    // is drawn. It is set after yeniler has read its orders and before the window exists, because
    // the window sends without a further call from here.
    if (asama == u"gonderiliyor")
        o.sunucu.anahtarlar().gecikme =
            demo::DemoAnahtari{60000, QStringLiteral("/pazaryeri/trendyol/siparis/isleme-al"), 1};
    // The request is answered with a 503, which leaves the window not knowing what became of the
    // orders. "belirsiz" is saved in that state; "kontrol" goes on to ask for the outcome.
    if (asama == u"belirsiz" || asama == u"kontrol")
        o.sunucu.anahtarlar().yazVeHata =
            demo::DemoAnahtari{503, QStringLiteral("/pazaryeri/trendyol/siparis/isleme-al"), 1};
    auto *p = new PzmIslemeAlPenceresi(*o.oturum, QStringLiteral("trendyol"), nolar);
    std::unique_ptr<QWidget> w(galeriPenceresi(boyut, p));
    olayBekle(asama == u"gonderiliyor" ? 300 : 1500);
    if (asama == u"kontrol") {
        p->akis().kontrolEt();
        olayBekle(1500);
    }
    return kaydet(*w, QStringLiteral("isleme_al_") + asama);
}

// The ZPL windows on a recording printer system: the set-up window after its test label, and the
// print window after a run over the stand-in (new orders to process first, an unknown one, one
// printed, one whose label is not ready yet with its countdown).
bool zplPencereleri(QSize boyut) {
    DemoOturumu o(DemoOturumu::ogleAyarlari());
    if (!o.kur(1))
        return false;
    auto sistem = std::make_shared<KayitliYaziciSistemi>();
    sistem->yaziciEkle(QStringLiteral("Ofis Lazer"));
    sistem->yaziciEkle(QStringLiteral("ZDesigner GK420"), true);
    sistem->varsayilaniAyarla(QStringLiteral("Ofis Lazer"));
    // Set for the whole process, before the windows are built, and taken back at the end of the
    // function. The only early return comes before this line, so it can't leave the system set.
    yaziciSisteminiAyarla(sistem);
    PzmZplYazici yazici;
    bool tamam = true;
    {
        // The inner scope destroys the set-up window before the print window is made.
        auto *p = new PzmZplKurulumPenceresi({}, yazici);
        std::unique_ptr<QWidget> w(galeriPenceresi(boyut, p));
        olayBekle(200);
        tamam = kaydet(*w, QStringLiteral("zpl_kurulum")) && tamam;
        // The picture before this call shows the window untouched, the one after it the outcome of
        // the test label.
        p->testBas();
        olayBekle(800);
        tamam = kaydet(*w, QStringLiteral("zpl_kurulum_test")) && tamam;
    }
    QList<QString> nolar = yeniler(o, 2);
    nolar << QStringLiteral("TY-HAZIR") << QStringLiteral("YOK-1") << QStringLiteral("TY-BEKLE");
    const PzmIstemci istemci(*o.oturum);
    auto *baski = new PzmZplBaski(
        QStringLiteral("trendyol"), QStringLiteral("ZDesigner GK420"), nolar,
        [istemci](QString k, QString no) -> QCoro::Task<PzmOrtakEtiket> {
            // This function is no coroutine itself but returns the task of one. The inner lambdas
            // capture nothing, which matters because the lambda object is gone after the call
            // while its task may still be running.
            if (no == u"TY-HAZIR")
                return []() -> QCoro::Task<PzmOrtakEtiket> {
                    co_return PzmOrtakEtiket{.etiketler = {QStringLiteral("^XA^FO40,40^FDTY-HAZIR^FS^XZ")}};
                }();
            if (no == u"TY-BEKLE")
                return []() -> QCoro::Task<PzmOrtakEtiket> {
                    // Thrown inside the coroutine, so the error reaches whoever awaits the task,
                    // not the caller of the function. bekle_sn gives the countdown its 30 seconds.
                    throw PzmHata::yanittan(
                        409, Json{{"success", false},
                                  {"message", "Kargo etiketi henüz hazır değil."},
                                  {"data", {{"kod", "etiket_hazir_degil"}, {"bekle_sn", 30}}}});
                }();
            return istemci.ortakEtiket(std::move(k), std::move(no));
        },
        yazici, [](QString, QList<QString>) -> QCoro::Task<> { co_return; });
    std::unique_ptr<QWidget> w(galeriPenceresi(boyut, new PzmZplBaskiPenceresi(baski)));
    // Long enough for the run over the list, and well short of the 30 seconds, so the countdown is
    // still going when the picture is taken.
    olayBekle(2000);
    tamam = kaydet(*w, QStringLiteral("zpl_baski")) && tamam;
    yaziciSisteminiAyarla(nullptr);
    return tamam;
}

} // namespace

int main(int argc, char **argv) {
    return ekranliGaleriCalistir(argc, argv, [&](QApplication &, const QString &verilen) {
        klasor = verilen;
        bool tamam = true;
        for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
            // The view stands to the left of && here and below, so it is drawn even when an
            // earlier one failed; the other way round, the first failure would skip all the rest.
            tamam = merkez(QStringLiteral("sahip"), 1, false, boyut) && tamam;
            tamam = merkez(QStringLiteral("eski_sunucu"), 1, true, boyut) && tamam;
            tamam = merkez(QStringLiteral("siparis_izleyici"), 13, false, boyut) && tamam;
            const QString siparisler = QStringLiteral("/trendyol/siparisler");
            tamam = merkez(QStringLiteral("siparisler_web"), 1, false, boyut, siparisler,
                           QStringLiteral("web")) &&
                    tamam;
            tamam = merkez(QStringLiteral("siparisler_kompakt"), 1, false, boyut, siparisler,
                           QStringLiteral("kompakt")) &&
                    tamam;
            tamam = merkez(QStringLiteral("siparisler_katip"), 12, false, boyut, siparisler,
                           QStringLiteral("web")) &&
                    tamam;
            // The filter and one order number in the route open the tab with that order already
            // chosen.
            tamam =
                merkez(QStringLiteral("siparisler_acik"), 1, false, boyut,
                       siparisler + QStringLiteral("?durum=yeni&siparis=TY-1"), QStringLiteral("kompakt")) &&
                tamam;
            tamam = merkez(QStringLiteral("urunler"), 1, false, boyut,
                           QStringLiteral("/trendyol?sekme=urunler")) &&
                    tamam;
            tamam = merkez(QStringLiteral("sorular"), 1, false, boyut,
                           QStringLiteral("/trendyol?sekme=sorular&soru=%1").arg(ilkSoru())) &&
                    tamam;
            tamam = merkez(QStringLiteral("urunler_salt_okunur"), 13, false, boyut,
                           QStringLiteral("/n11?sekme=urunler")) &&
                    tamam;
            // The empty view choice is there only to reach the last argument, which saves the two
            // reports in this view's session.
            tamam = merkez(QStringLiteral("reklam"), 1, false, boyut,
                           QStringLiteral("/trendyol?sekme=reklam"), {}, reklamRaporlari) &&
                    tamam;
            // Every view signs in to a session of its own, so the reports saved for the owner
            // above aren't saved here.
            tamam = merkez(QStringLiteral("reklam_izleyici"), 13, false, boyut,
                           QStringLiteral("/trendyol?sekme=reklam")) &&
                    tamam;
            tamam = reklamPencereleri(boyut) && tamam;
            tamam = kartlar(boyut) && tamam;
            tamam = cekim(boyut) && tamam;
            tamam = zplPencereleri(boyut) && tamam;
            // These names are compared letter by letter in islemeAl, so a new stage has to be
            // added in both places.
            for (const QString &a : {QStringLiteral("gonderiliyor"), QStringLiteral("sonuc"),
                                     QStringLiteral("belirsiz"), QStringLiteral("kontrol")})
                tamam = islemeAl(a, boyut) && tamam;
        }
        return tamam ? 0 : 1;
    });
}
