/*
 * Builds the point of sale screen, with tables, products and the open ticket side by side, and
 * turns taps, drags and keys into calls on the shared controller. Data comes back by signal: a
 * state change runs durumDegisti, which redraws through ciz and then passes on notices and the new
 * marker. The body, header buttons and bands are rebuilt when their signature text changes.
 * Handlers are coroutines with one shape: check the state, ask through a dialog hook, check that
 * the screen still exists, then write through the controller. Without the view right the set-up
 * stops early, which is why entry points test the controller pointer first.
 */
#include "app/ekranlar/kafe/kafe_pos_ekrani.h"
#include "app/ekranlar/kafe/kafe_qr_paneli.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/kafe/kafe_z_penceresi.h"

#include "app/bildirim/ana_pencere_baglantisi.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/kafe/kafe_baslik_dugmesi.h"
#include "app/ekranlar/kafe/kafe_dakika_saati.h"
#include "app/ekranlar/kafe/kafe_durum_kartlari.h"
#include "app/ekranlar/kafe/kafe_kabuk.h"
#include "app/ekranlar/kafe/kafe_pencere_izi.h"
#include "app/ekranlar/kafe/kafe_fis_yazici_penceresi.h"
#include "app/ekranlar/kafe/kafe_masa_secici.h"
#include "app/ekranlar/kafe/kafe_musteri_fisleri.h"
#include "app/ekranlar/kafe/kafe_odeme_penceresi.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/ekranlar/kafe/kafe_pos_adisyon.h"
#include "app/ekranlar/kafe/kafe_pos_bantlari.h"
#include "app/ekranlar/kafe/kafe_pos_denetleyici.h"
#include "app/ekranlar/kafe/kafe_pos_masa.h"
#include "app/ekranlar/kafe/kafe_pos_pencereleri.h"
#include "app/ekranlar/kafe/kafe_pos_urun.h"
#include "app/ekranlar/kafe/kafe_rez_acilan_masa.h"
#include "app/ekranlar/kafe/kafe_rez_istemci.h"
#include "app/ekranlar/kafe/kafe_rez_yaz.h"
#include "app/ekranlar/kafe/kafe_yazici_servisi.h"
#include "app/ekranlar/kafe/kafe_yazma_akisi.h"
#include "app/ekranlar/kafe/kafe_yerel_ayar.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "motor/pencere_yonetimi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace {

// Offered by sebepSor when its caller passes no reasons. Cancelling a whole ticket passes its own
// list, since these fit a single item.
const QStringList kIptalSebepleri{QStringLiteral("Müşteri vazgeçti"), QStringLiteral("Yanlış giriş"),
                                  QStringLiteral("Ürün kalmadı"), QStringLiteral("Gecikme"),
                                  QStringLiteral("Fazla yazıldı")};

// A column's ground, with a rule on the side it borders the products on.
class Sutun : public QWidget {
public:
    Sutun(QRgb zemin, bool solCizgi, bool sagCizgi) : zemin_(zemin), sol_(solCizgi), sag_(sagCizgi) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), kfRenk(zemin_));
        p.setPen(kfRenk(KfPalet::cizgi));
        if (sol_)
            p.drawLine(0, 0, 0, height());
        // The right rule sits on the last pixel column: at width 300 that is x = 299, because x =
        // 300 is already outside the widget.
        if (sag_)
            p.drawLine(width() - 1, 0, width() - 1, height());
    }

private:
    QRgb zemin_;
    bool sol_;
    bool sag_;
};

QWidget *sutunla(QWidget *icerik, QRgb zemin, bool sol, bool sag) {
    auto *s = new Sutun(zemin, sol, sag);
    // Child widgets paint over their parent, so the ruled side keeps a margin of one pixel. With a
    // margin of 0 there the content would cover the line that Sutun draws.
    auto *d = dpxDikeyDuzen(s, -1, {sol ? 1 : 0, 0, sag ? 1 : 0, 0});
    d->addWidget(icerik);
    return s;
}

// Gives the fallback for an empty name, so a payment notice for a ticket without a table reads
// "Adisyon kapatıldı." and does not start with a blank.
QString masaAdiVeya(const QString &ad, const QString &yerine) {
    return ad.isEmpty() ? yerine : ad;
}

// A hook the caller left empty takes the real one.
template <class Kanca> void varsayilanla(Kanca &kanca, const Kanca &gercek) {
    if (!kanca)
        kanca = gercek;
}

} // namespace

// These hooks need no more than a parent widget and the values they are asked about. The ones that
// also need the session (payment, pre-bill, receipt printer, cash report) are filled in by the
// constructor, which can capture it.
KafePosEkrani::Kancalar KafePosEkrani::varsayilanKancalar() {
    Kancalar k;
    k.onay = [](QWidget *b, QString baslik, QString mesaj, QString onay, Ikon simge) {
        return kfOnayIste(b, std::move(baslik), std::move(mesaj), std::move(onay), simge);
    };
    k.sebep = [](QWidget *b, QString baslik, QStringList hazir, QString alt, QString onay) {
        return kfSebepIste(b, std::move(baslik), std::move(hazir), std::move(alt), std::move(onay));
    };
    k.gonderilmemis = [](QWidget *b, QString baslik, QString metin, bool gonderebilir) {
        return kafeGonderilmemisSor(b, std::move(baslik), std::move(metin), gonderebilir);
    };
    k.urunSecimi = [](QWidget *b, KafeUrun u) {
        return kafeUrunSecimiAc(b, std::move(u));
    };
    k.indirim = [](QWidget *b, KafeAdisyon a) {
        return kafeIndirimIste(b, std::move(a));
    };
    k.misafir = [](QWidget *b, int n) {
        return kafeMisafirIste(b, n);
    };
    k.ikramKalemi = [](QWidget *b, QList<KafeKalem> l) {
        return kafeIkramKalemiSec(b, std::move(l));
    };
    k.masaSecici = [](QWidget *b, KafeMasa m, MasaPlani p, MasaSuruklemeTuru t) {
        return kafeMasaSeciciAc(b, std::move(m), std::move(p), t);
    };
    k.suruklemeOnayi = [](QWidget *b, MasaSurukleme s) {
        return kafeSuruklemeOnayi(b, std::move(s));
    };
    k.bildirim = [](QWidget *b, QString mesaj, DpxBildirimAyari a) {
        dpxBildirim(b, mesaj, a);
    };
    return k;
}

KafePosEkrani::KafePosEkrani(Kapsayici &oturum, bool garson, QWidget *ust)
    : KafePosEkrani(oturum, garson, Secenekler{}, ust) {}

KafePosEkrani::KafePosEkrani(Kapsayici &oturum, bool garson, Secenekler secenekler, QWidget *ust)
    : QWidget(ust), oturum_(oturum), garson_(garson), secenekler_(std::move(secenekler)) {
    setObjectName(garson_ ? QStringLiteral("kafe-pos-garson") : QStringLiteral("kafe-pos-kasa"));
    setFocusPolicy(Qt::StrongFocus);
    // Made before kur, so its two callbacks can find a half-built screen. Both cope: gizliAyarla
    // returns without a timer, and kpileriCiz returns without a controller or a shell.
    pencereIzi_ = new KafePencereIzi(
        oturum_, this, [this](bool gizli) { gizliAyarla(gizli); }, [this] { kpileriCiz(); });
    // The hooks a caller left empty get the real dialogs.
    const Kancalar v = varsayilanKancalar();
    Kancalar &k = secenekler_.kancalar;
    varsayilanla(k.onay, v.onay);
    varsayilanla(k.sebep, v.sebep);
    varsayilanla(k.gonderilmemis, v.gonderilmemis);
    varsayilanla(k.urunSecimi, v.urunSecimi);
    varsayilanla(k.indirim, v.indirim);
    varsayilanla(k.misafir, v.misafir);
    varsayilanla(k.ikramKalemi, v.ikramKalemi);
    varsayilanla(k.masaSecici, v.masaSecici);
    varsayilanla(k.suruklemeOnayi, v.suruklemeOnayi);
    varsayilanla(k.bildirim, v.bildirim);
    // The payment window, the pre-bill and the receipt printer dialog work on this session.
    Kapsayici *ref = &oturum_;
    // This hook and the next three capture the session's address, so the session has to outlive
    // the screen. A hook the caller supplied is kept, which lets a test answer for the dialog.
    if (!k.odemeAl)
        k.odemeAl = [ref](QWidget *b, KafeAdisyon a, std::optional<KafeOdemeYontemi> y) {
            return kafeOdemeAl(b, *ref, std::move(a), y);
        };
    if (!k.onHesap)
        k.onHesap = [ref](QWidget *b, KafeAdisyon a) {
            return kafeOnHesapBas(b, *ref, std::move(a));
        };
    if (!k.fisYaziciPenceresi)
        k.fisYaziciPenceresi = [ref](QWidget *b) {
            return kafeFisYaziciPenceresiAc(b, *ref);
        };
    if (!k.zPenceresi) {
        Kapsayici *o = &oturum_;
        k.zPenceresi = [o](QWidget *b) {
            return kafeZPenceresiAc(b, *o);
        };
    }
    // Has to come after the hooks are filled: the first drawing in kur already looks at them, for
    // example to decide whether the cash report button is shown.
    kur();
}

KafePosEkrani::~KafePosEkrani() {
    // There is no timer when kur stopped at the missing view right.
    if (yoklama_)
        yoklama_->stop();
    // No event of the window reaches a screen being taken down.
    delete pencereIzi_;
}

// Needs the right and the mode together: a cashier who opens the waiter's screen gets no payment
// keys, no cash report button and no notice about a restored payment.
bool KafePosEkrani::kasiyerKipi() const {
    return kafeYetkiProvider(oturum_).kasiyer && !garson_;
}

// Waiter mode hides the takings whatever rights the user holds. Otherwise any one of the three
// rights is enough. Both the tile and the reading of the summary depend on this.
bool KafePosEkrani::ciroGorur() const {
    if (garson_)
        return false;
    const KafeYetki y = kafeYetkiProvider(oturum_);
    return y.kasiyer || y.yonetici || y.raporlar;
}

// Runs once, from the constructor. The order matters: controller, panels, shell, signals, then the
// remembered marks, and the timer and first drawing last, since those use everything before them.
void KafePosEkrani::kur() {
    auto *dis = dpxDikeyDuzen(this);
    const KafeYetki yetki = kafeYetkiProvider(oturum_);
    if (!yetki.gor) {
        // Without the view right nothing is read and nothing polls.
        govdeTuru_ = QStringLiteral("yetki");
        kabuk_ =
            new KafeKabuk(oturum_, {.sekme = KafeSekme::kasa,
                                    .govde = kafeYetkiYokKarti(QStringLiteral(
                                        "Zelpa Kafe için görüntüleme yetkiniz (zelpa_kafem.view) ya da modül "
                                        "erişiminiz yok.")),
                                    .garson = garson_});
        dis->addWidget(kabuk_);
        // The controller and the timer stay unset from here on. Paint, key, show and resize paths
        // all reach this state, so new code in them must test the pointers before use.
        return;
    }
    // The controller belongs to the session and is shared; the screen keeps its address and must
    // not delete it. Its state may already be filled when the screen is built.
    denetleyici_ = &kafePosProvider(oturum_);
    govdeYeri_ = new QWidget;
    govdeDizisi_ = dpxDikeyDuzen(govdeYeri_, 0);
    bantYeri_ = new QWidget;
    bantDizisi_ = dpxDikeyDuzen(bantYeri_, 0);

    // QPointer turns null when the screen is destroyed. Callbacks held by panels, dialogs or
    // session objects test it first, because they can fire after the screen has gone.
    QPointer<KafePosEkrani> ben(this);
    masaPaneli_ = new KafeMasaPaneli({.birak = kfBagli(ben, &KafePosEkrani::surukle),
                                      .dokun = kfBagli(ben, &KafePosEkrani::masaSec),
                                      .salonSec = [ben](qint64 id) {
                                          if (ben)
                                              ben->denetleyici_->salonSec(id);
                                      }});
    urunPaneli_ =
        new KafeUrunPaneli({.aramaDegisti =
                                [ben](const QString &m) {
                                    if (ben)
                                        ben->denetleyici_->aramaDegistir(m);
                                },
                            .kategoriSec =
                                [ben](qint64 id) {
                                    if (ben)
                                        ben->denetleyici_->kategoriSec(id);
                                },
                            .urun = kfBagli(ben, &KafePosEkrani::urun),
                            .favori =
                                [ben](qint64 id) {
                                    // Favourites are stored under the company id, so switching
                                    // company on the same computer shows another set.
                                    if (ben)
                                        kafeYerelAyarProvider(ben->oturum_)
                                            .favoriDegistir(kafeOturumProvider(ben->oturum_).firmaId, id);
                                },
                            .menuYenile =
                                [ben] {
                                    // The returned task is dropped here and in similar callbacks.
                                    // A QCoro task starts at once and keeps running without its
                                    // handle, and the result arrives through the controller's
                                    // degisti signal.
                                    if (ben)
                                        ben->denetleyici_->menuYenile();
                                }},
                           &tokensizIstemciProvider(oturum_));
    KafeAdisyonEylemleri e;
    e.azalt = kfBagli(ben, &KafePosEkrani::azalt);
    e.artir = [ben](const KafeKalem &k) {
        if (ben)
            ben->denetleyici_->kalemArtir(k);
    };
    e.iptal = kfBagli(ben, &KafePosEkrani::iptal);
    e.ikram = kfBagli(ben, &KafePosEkrani::ikram);
    e.mutfagaGonder = kfBagli(ben, &KafePosEkrani::mutfagaGonder);
    e.onHesap = kfBagli(ben, &KafePosEkrani::onHesap);
    e.indirim = kfBagli(ben, &KafePosEkrani::indirim);
    e.ode = kfBagli(ben, &KafePosEkrani::ode);
    e.adisyonIptal = kfBagli(ben, &KafePosEkrani::adisyonIptal);
    e.misafir = kfBagli(ben, &KafePosEkrani::misafir);
    e.tasi = kfBagli(ben, &KafePosEkrani::masaSecici, MasaSuruklemeTuru::tasi);
    e.birlestir = kfBagli(ben, &KafePosEkrani::masaSecici, MasaSuruklemeTuru::birlestir);
    e.ikramSec = kfBagli(ben, &KafePosEkrani::ikramSec);
    adisyonPaneli_ = new KafeAdisyonPaneli(std::move(e), kfBagli(ben, &KafePosEkrani::masaSec),
                                           [ben](KafeMasa m) -> QCoro::Task<> {
                                               if (ben)
                                                   return ben->rezMasaAc(std::move(m));
                                               // The panel expects a task in every case. When the
                                               // screen is gone, this lambda is called on the spot
                                               // and hands back one that has already finished.
                                               return []() -> QCoro::Task<> {
                                                   co_return;
                                               }();
                                           });
    adisyonPaneli_->hatayiKapat = [ben] {
        if (ben)
            ben->denetleyici_->hatayiKapat();
    };
    sutunlar_ = new QWidget;
    auto *sd = dpxYatayDuzen(sutunlar_, 0);
    masaSutunu_ = sutunla(masaPaneli_, KfPalet::zemin, false, true);
    adisyonSutunu_ = sutunla(adisyonPaneli_, KfPalet::beyaz, true, false);
    sd->addWidget(masaSutunu_);
    // The stretch of 1 gives the products whatever width the two fixed columns leave. Its own
    // rules are off because each neighbour draws the line on the side facing it.
    sd->addWidget(sutunla(urunPaneli_, KfPalet::zemin, false, false), 1);
    sd->addWidget(adisyonSutunu_);
    govdeDizisi_->addWidget(sutunlar_);
    // Hidden until govdeCiz decides that the body is the point of sale; otherwise empty columns
    // would show behind the loading or error card.
    sutunlar_->hide();

    kabuk_ = new KafeKabuk(oturum_, {.sekme = KafeSekme::kasa,
                                     .govde = govdeYeri_,
                                     .garson = garson_,
                                     .dolgu = QMargins(0, 0, 0, 0),
                                     .bantlar = {bantYeri_}});
    dis->addWidget(kabuk_);

    yoklama_ = new QTimer(this);
    connect(yoklama_, &QTimer::timeout, this, [this] { yoklamaTiki(); });
    connect(denetleyici_, &KafePosDenetleyici::degisti, this, [this] { durumDegisti(); });
    connect(&kafePosOzetProvider(oturum_), &KafePosOzetDenetleyici::degisti, this, [this] { kpileriCiz(); });
    // The QR queue feeds the bands, the header button, the side panel and the three columns, so
    // its change redraws the whole screen and not one part.
    connect(&kafeQrProvider(oturum_), &KafeQrDenetleyici::degisti, this, [this] { ciz(); });
    {
        // An approved QR order reaches the ticket: the plan and the ticket are read at once.
        QPointer<KafePosEkrani> ben(this);
        // The session's QR controller holds this callback and can outlive the screen, hence the
        // guard on both the screen and its controller.
        kafeQrProvider(oturum_).posYokla = [ben] {
            if (ben && ben->denetleyici_)
                ben->denetleyici_->yokla();
        };
    }
    // Time passes without a change of state. gorunum reads the clock on each call, so redrawing
    // the columns is enough to refresh what depends on the current minute.
    connect(&kafeDakikaProvider(oturum_), &KafeDakikaSaati::degisti, this, [this] { panelleriCiz(); });
    connect(&kafeYerelAyarProvider(oturum_), &KafeYerelAyarNotifier::degisti, this,
            [this] { panelleriCiz(); });
    connect(&oturum_.al<KafeFisYaziciKaynagi>(), &KafeFisYaziciKaynagi::degisti, this, [this] { ciz(); });
    connect(&kafeRezAcilanMasaProvider(oturum_), &KafeRezAcilanMasa::degisti, this, [this] {
        if (kafeRezAcilanMasaProvider(oturum_).deger())
            rezMasasiniSec();
    });
    // A focused button that a rebuild took away leaves the window without focus: the screen takes
    // it back, so its keys (Esc, F5, F6, Ctrl+F) keep working.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *simdi) {
        // A widget that is not null means the focus simply moved; there is nothing to take back.
        if (simdi)
            return;
        QPointer<KafePosEkrani> ben(this);
        // Waits one turn of the event loop, because focus can be empty for a moment while it moves
        // from one widget to another. Taking it at once would steal it from the next owner. After
        // the wait, the screen acts when it is visible, in the active window, and nothing else has
        // the focus.
        QTimer::singleShot(0, this, [ben] {
            if (ben && ben->isVisible() && ben->isActiveWindow() && !QApplication::focusWidget())
                ben->setFocus(Qt::OtherFocusReason);
        });
    });
    // The marks start from the state as it is now, so the first signal does not report old news.
    // With a message counter of 4 at this point, a notice appears from 5 on, and a plan that is
    // already loaded does not count as newly arrived.
    sonBilgiSayac_ = denetleyici_->durum().bilgiSayac;
    sonIsaret_ = denetleyici_->durum().rev;
    planVardi_ = !denetleyici_->durum().plan.salonlar.isEmpty();
    gizliAyarla(false);
    baslat();
    ciz();
}

// Sets the polling interval and starts the timer. An interval of 0 or less means no polling, and
// the zamanlayicilar option turned off leaves the timer stopped whatever the interval is.
void KafePosEkrani::baslat() {
    yoklama_->stop();
    const std::chrono::milliseconds aralik = yoklamaAraligi();
    yoklama_->setInterval(aralik);
    if (aralik.count() > 0 && secenekler_.zamanlayicilar)
        yoklama_->start();
    // Right after the set-up: the QR queue learns the marker, the summary is read, a table
    // opened from a reservation is taken.
    QPointer<KafePosEkrani> ben(this);
    QTimer::singleShot(0, this, [ben] {
        if (!ben || !ben->denetleyici_)
            return;
        // The current marker was just remembered as seen, so durumDegisti will not pass it on
        // until it changes. The queue has to be told of it here.
        kafeQrProvider(ben->oturum_).revGeldi(ben->denetleyici_->durum().rev);
        // Forced, because a summary read shortly before by an earlier screen would otherwise hold
        // this one back under the 30 second limit.
        if (ben->ciroGorur())
            kafePosOzetProvider(ben->oturum_).yenile(true);
        // A payment a crash left unsettled is taken back from disk here: the cashier hears of it.
        const KafeOdemeAkisi &akis = kafeOdemeAkisiProvider(ben->oturum_);
        // Uncertain with a send count of 0 tells a restored payment from one sent during this run,
        // which ode deals with itself. Cashier mode is required because the notice points to the
        // payment window.
        if (ben->kasiyerKipi() && akis.asama() == KafeAkisAsamasi::belirsiz && akis.gonderimSayisi() == 0)
            ben->bildir(QStringLiteral("Önceki oturumdan sonucu belirsiz bir ödeme var."),
                        QStringLiteral(
                            "Ödeme penceresinden aynı işlem numarasıyla sonuçlandırın; çift tahsilat olmaz."),
                        true);
        ben->rezMasasiniSec();
    });
}

std::chrono::milliseconds KafePosEkrani::yoklamaAraligi() const {
    const KafeYoklamaAyari &a = kafeYoklamaProvider(oturum_);
    return gizli_ ? a.gizliAraligi : a.posAraligi;
}

// The timer goes on ticking while the screen is not visible, but such a tick reads nothing.
void KafePosEkrani::yoklamaTiki() {
    if (denetleyici_ && isVisible())
        denetleyici_->yokla();
}

void KafePosEkrani::gizliAyarla(bool gizli) {
    // Calls that change nothing return here, so callers may repeat the current value freely
    // without restarting the timer or causing an extra read.
    if (!yoklama_ || gizli == gizli_)
        return;
    gizli_ = gizli;
    yoklama_->stop();
    // gizli_ has been set above, so yoklamaAraligi already answers for the new state. Asking for
    // it earlier would set the old interval again.
    yoklama_->setInterval(yoklamaAraligi());
    if (yoklamaAraligi().count() > 0 && secenekler_.zamanlayicilar)
        yoklama_->start();
    // Back on screen: fresh at once rather than at the next tick.
    if (!gizli_ && denetleyici_)
        denetleyici_->yokla();
}

void KafePosEkrani::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    if (!denetleyici_)
        return;
    pencereIzi_->izle();
    // A child that already has the focus, such as the search box, keeps it. Otherwise the screen
    // takes it, because keyPressEvent is reached through the focused widget and its parents.
    if (!hasFocus() && !(focusWidget() && isAncestorOf(focusWidget())))
        setFocus(Qt::OtherFocusReason);
    gizliAyarla(pencereIzi_->gizli());
}

void KafePosEkrani::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    sutunlariAyarla();
    qrPaneliniYerlestir();
}

// Shows, hides and places the QR panel. It floats over the columns outside any layout, so nothing
// else moves it: it must be called after each resize as well as from ciz. It is hidden whenever
// the body is not the point of sale, even if the queue still says it is open.
void KafePosEkrani::qrPaneliniYerlestir() {
    KafeQrDenetleyici &qr = kafeQrProvider(oturum_);
    const bool acik = qr.durum().panelAcik && govdeTuru_ == u"pos";
    if (!acik) {
        if (qrPaneli_)
            qrPaneli_->hide();
        return;
    }
    // Built the first time it is opened and then kept, so later openings are a change of geometry
    // and visibility.
    if (!qrPaneli_) {
        QPointer<KafePosEkrani> ben(this);
        Kapsayici *o = &oturum_;
        qrPaneli_ =
            new KafeQrPaneli({.qr = qr,
                              .yetki = [o] { return kafeYetkiProvider(*o); },
                              .masayaGit =
                                  [ben](qint64 masaId) {
                                      // The request carries a table id alone, and the table may be
                                      // in a hall that is not on display, so every hall of the
                                      // plan is searched. An id that is not in the plan does
                                      // nothing.
                                      if (!ben || !ben->denetleyici_)
                                          return;
                                      for (const KafeSalon &salon : ben->denetleyici_->durum().plan.salonlar)
                                          for (const KafeMasa &m : salon.masalar)
                                              if (m.id == masaId) {
                                                  ben->denetleyici_->salonSec(salon.id);
                                                  ben->masaSec(m);
                                                  return;
                                              }
                                  },
                              .sebep = secenekler_.kancalar.sebep,
                              .bildirim =
                                  [ben](QWidget *, QString mesaj, QString alt, bool hata) {
                                      if (ben)
                                          ben->secenekler_.kancalar.bildirim(
                                              ben, mesaj, DpxBildirimAyari{.alt = alt, .hata = hata});
                                  },
                              .git =
                                  [o](QString rota) {
                                      ekranaGit(*o, rota);
                                  }},
                             this);
    }
    // Over the right edge, at full height: 40 % of the screen, 340 to 440 wide.
    const int w = KafeQrPaneli::genislik(width());
    // Keeps the panel flush with the right edge: when genislik answers 440 on a screen 1200 wide,
    // the panel starts at x = 760.
    qrPaneli_->setGeometry(width() - w, 0, w, height());
    qrPaneli_->show();
    qrPaneli_->raise();
}

void KafePosEkrani::sutunlariAyarla() {
    if (!sutunlar_)
        return;
    // Before the first layout the body's own width can still be too small, so the larger of the
    // two widths is used.
    const int w = std::max(govdeYeri_->width(), width());
    // Shares of the width, held within limits. At 1920 the shares 537 and 518 are cut to 430 and
    // 420, leaving 1070 for the products. At 1000 the shares 280 and 270 are raised to 300 and
    // 340, leaving 360.
    masaSutunu_->setFixedWidth(std::clamp(int(w * 0.28), 300, 430));
    adisyonSutunu_->setFixedWidth(std::clamp(int(w * 0.27), 340, 420));
}

// ---- Keys ----

bool KafePosEkrani::event(QEvent *olay) {
    // The shell has its own Escape and F5: on the point of sale they are the screen's.
    if (olay->type() == QEvent::ShortcutOverride && denetleyici_) {
        auto *tus = static_cast<QKeyEvent *>(olay);
        // Exact modifiers are required, so a combination such as Shift+Escape still goes the usual
        // way.
        const bool esc = tus->key() == Qt::Key_Escape && tus->modifiers() == Qt::NoModifier;
        const bool odeme =
            (tus->key() == Qt::Key_F5 || tus->key() == Qt::Key_F6) && tus->modifiers() == Qt::NoModifier;
        const bool ara = tus->key() == Qt::Key_F && tus->modifiers() == Qt::ControlModifier;
        if (esc || odeme || ara) {
            // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary key press
            // instead of firing a shortcut. That is how these keys arrive in keyPressEvent.
            olay->accept();
            return true;
        }
    }
    return QWidget::event(olay);
}

void KafePosEkrani::keyPressEvent(QKeyEvent *olay) {
    if (!denetleyici_)
        return QWidget::keyPressEvent(olay);
    if (olay->key() == Qt::Key_F && olay->modifiers() == Qt::ControlModifier) {
        urunPaneli_->aramaKutusu()->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    // F5 opens the payment with cash and F6 with card. Outside cashier mode the key is swallowed:
    // the return stops it from travelling on to the parent widgets.
    if (olay->modifiers() == Qt::NoModifier && (olay->key() == Qt::Key_F5 || olay->key() == Qt::Key_F6)) {
        if (kasiyerKipi())
            ode(olay->key() == Qt::Key_F5 ? KafeOdemeYontemi::nakit : KafeOdemeYontemi::kart);
        return;
    }
    if (olay->key() == Qt::Key_Escape && olay->modifiers() == Qt::NoModifier) {
        // Clearing the search and taking the focus back go together: with the focus left in the
        // search box, the next typed characters would start a new search.
        urunPaneli_->aramayiTemizle();
        setFocus(Qt::ShortcutFocusReason);
        return;
    }
    QWidget::keyPressEvent(olay);
}

// ---- Drawing ----

KafePosGorunumu KafePosEkrani::gorunum() const {
    // Collects state, rights, queue and time into one value, so the three columns of a single
    // redraw agree with each other and with one moment.
    KafePosGorunumu g;
    g.durum = denetleyici_->durum();
    g.yetki = kafeYetkiProvider(oturum_);
    g.qr = kafeQrProvider(oturum_).durum().kuyruk;
    g.simdi = QDateTime::currentDateTime();
    g.garsonKipi = garson_;
    return g;
}

// Works out what is new since the last signal, redraws, and then acts on it. Each comparison must
// come before its mark is overwritten, and the marks are updated before any further call, so a
// nested signal does not report the same change twice.
void KafePosEkrani::durumDegisti() {
    const KafePosDurumu &d = denetleyici_->durum();
    // A counter is compared and not the text, so the same message given twice in a row is shown
    // twice.
    const bool bilgiArtti = sonBilgiSayac_ && d.bilgiSayac > *sonBilgiSayac_;
    sonBilgiSayac_ = d.bilgiSayac;
    const bool revDegisti = !sonIsaret_ || !(*sonIsaret_ == d.rev);
    // The marker holds more than its revision text. A change in the rest alone, such as the
    // kitchen counts, still goes to the QR queue but does not cause the takings to be read again.
    const bool revMetniDegisti = !sonRev_ || *sonRev_ != d.rev.rev;
    sonIsaret_ = d.rev;
    sonRev_ = d.rev.rev;
    const bool planGeldi = !planVardi_ && !d.plan.salonlar.isEmpty();
    planVardi_ = !d.plan.salonlar.isEmpty();
    ciz();
    if (bilgiArtti)
        bildir(d.bilgi);
    if (revDegisti) {
        kafeQrProvider(oturum_).revGeldi(d.rev);
        if (revMetniDegisti && ciroGorur())
            kafePosOzetProvider(oturum_).yenile();
    }
    // A table opened from a reservation may have been waiting for the plan: rezMasasiniSec leaves
    // it untouched while there are no halls.
    if (planGeldi)
        rezMasasiniSec();
}

void KafePosEkrani::ciz() {
    if (!denetleyici_)
        return;
    // Must come first, because it sets govdeTuru_, which each of the other steps reads to decide
    // whether it has anything to show.
    govdeCiz();
    kpileriCiz();
    eylemleriCiz();
    bantlariCiz();
    panelleriCiz();
    qrPaneliniYerlestir();
}

// Chooses between the columns, the error card and the loading view, and rebuilds when that choice
// changes.
void KafePosEkrani::govdeCiz() {
    const KafePosDurumu &d = denetleyici_->durum();
    QString tur = QStringLiteral("pos");
    // Error and loading take over the body just while no hall is known. Once there is a plan, a
    // failed or running refresh leaves the tables on screen. An empty plan with neither error nor
    // loading also shows the columns.
    if (d.plan.salonlar.isEmpty()) {
        if (d.hata)
            tur = QStringLiteral("hata");
        else if (d.yukleniyor)
            tur = QStringLiteral("yukleniyor");
    }
    // The error text is part of the signature, so a second failure with a different message
    // replaces the card, while the same one leaves it alone.
    const QString imza = tur + (tur == u"hata" ? d.hata->mesaj() : QString());
    if (imza == govdeImzasi_)
        return;
    govdeImzasi_ = imza;
    govdeTuru_ = tur;
    if (durumGorunumu_) {
        durumGorunumu_->hide();
        // The retry button lives inside this card, and the state change it causes can arrive while
        // its click is still being handled. Deleting the card directly would destroy the button in
        // the middle of its own signal.
        durumGorunumu_->deleteLater();
        durumGorunumu_ = nullptr;
    }
    sutunlar_->setVisible(tur == u"pos");
    if (tur == u"hata") {
        QPointer<KafePosEkrani> ben(this);
        durumGorunumu_ = kafeDurumKarti(
            *d.hata,
            [ben] {
                if (ben)
                    ben->denetleyici_->yukle();
            },
            garson_ ? QStringLiteral("/zelpa-kafem/garson") : QStringLiteral("/zelpa-kafem"));
        durumGorunumu_->setObjectName(QStringLiteral("kafe-pos-hata"));
    } else if (tur == u"yukleniyor") {
        durumGorunumu_ = new KfYukleniyor(QStringLiteral("Salonlar yükleniyor…"));
    }
    if (durumGorunumu_)
        govdeDizisi_->addWidget(durumGorunumu_);
    sutunlariAyarla();
}

void KafePosEkrani::kpileriCiz() {
    if (!denetleyici_ || !kabuk_)
        return;
    // Stays empty when the body is not the point of sale, and handing over the empty list at the
    // end clears the tiles.
    QList<KafeKpi> kpiler;
    const KafePosDurumu &d = denetleyici_->durum();
    if (govdeTuru_ == u"pos") {
        const MasaPlani &p = d.plan;
        int toplam = 0;
        for (const KafeSalon &s : p.salonlar)
            toplam += int(s.masalar.size());
        const int acik = p.acikAdisyon();
        // The open ticket count has its own tile in windows wider than 1500; at any width it is
        // also in the tooltip of the occupied tables tile, which reads like "7/24".
        if (window()->width() > 1500)
            kpiler << KafeKpi{.etiket = QStringLiteral("Açık adisyon"),
                              .deger = QString::number(acik),
                              .anahtar = QStringLiteral("kafe-kpi-acik")};
        kpiler << KafeKpi{.etiket = QStringLiteral("Dolu masa"),
                          .deger = QString::number(p.sayilar().value(KafeMasaDurumu::dolu)) +
                                   QLatin1Char('/') + QString::number(toplam),
                          .anahtar = QStringLiteral("kafe-kpi-dolu"),
                          .ipucu = QString::number(acik) + QStringLiteral(" açık adisyon")};
        // Until the summary has been read once there is no tile, rather than one that claims
        // takings of zero.
        if (ciroGorur())
            if (const std::optional<KafePosOzet> &o = kafePosOzetProvider(oturum_).durum())
                kpiler << KafeKpi{.etiket = QStringLiteral("Bugün"),
                                  .deger = kfPara(o->ciro),
                                  .ton = kfTonBasari,
                                  .anahtar = QStringLiteral("kafe-kpi-ciro"),
                                  .ipucu = QStringLiteral("Bugünkü ciro · %1 adisyon · %2 misafir")
                                               .arg(o->adisyon)
                                               .arg(o->misafir)};
        // A count of 0 leaves its tile out; the same holds for the ready orders below.
        if (d.rev.mutfakYeni > 0)
            kpiler << KafeKpi{.etiket = QStringLiteral("Mutfakta"),
                              .deger = QString::number(d.rev.mutfakYeni),
                              .ton = kfTonUyari,
                              .anahtar = QStringLiteral("kafe-kpi-mutfak")};
        if (d.rev.hazirBekleyen > 0)
            kpiler << KafeKpi{.etiket = QStringLiteral("Hazır"),
                              .deger = QString::number(d.rev.hazirBekleyen),
                              .ton = kfTonBasari,
                              .anahtar = QStringLiteral("kafe-kpi-hazir")};
    }
    kabuk_->kpilerAyarla(std::move(kpiler));
}

void KafePosEkrani::eylemleriCiz() {
    const bool tam = govdeTuru_ == u"pos";
    const KafeYaziciDurumu yazici = oturum_.al<KafeFisYaziciKaynagi>().durum();
    const KafeQrDurumu &qr = kafeQrProvider(oturum_).durum();
    QPointer<KafePosEkrani> ben(this);
    // The settings can come back empty, and then the QR button is left out of the header.
    const std::optional<KafeBaslikDugmesi::Ayar> qrAyar = kafeQrDugmeAyari(qr, [ben] {
        if (!ben)
            return;
        KafeQrDenetleyici &q = kafeQrProvider(ben->oturum_);
        const bool ac = !q.durum().panelAcik;
        q.panel(ac);
        // The queue is read when the panel opens; closing it needs no read.
        if (ac)
            q.yenile();
    });
    const QString imza =
        QStringList{QString::number(tam), QString::number(yazici.aktif), QString::number(yazici.hataVar()),
                    yazici.ozet(), qrAyar ? qrAyar->etiket + QString::number(qrAyar->sayi) : QString()}
            .join(QLatin1Char('\n'));
    if (imza == eylemImzasi_)
        return;
    eylemImzasi_ = imza;
    QList<KafeEylemUretici> eylemler;
    if (tam) {
        const auto dugme = [](KafeBaslikDugmesi::Ayar ayar, const QString &anahtar) -> KafeEylemUretici {
            // The shell receives makers and not finished buttons. Settings and name are captured
            // by value, so each call can build a new button after this function has returned.
            return [ayar, anahtar] {
                auto *b = new KafeBaslikDugmesi(ayar);
                b->setObjectName(anahtar);
                return b;
            };
        };
        eylemler << dugme({.simge = pos::kYenile,
                           .etiket = QStringLiteral("Yenile"),
                           .eylem =
                               [ben] {
                                   if (ben)
                                       ben->denetleyici_->yukle();
                               }},
                          QStringLiteral("kafe-yenile"));
        if (qrAyar)
            eylemler << dugme(*qrAyar, QStringLiteral("kafe-qr-dugme"));
        std::function<void()> fis;
        if (secenekler_.kancalar.fisYaziciPenceresi)
            fis = [ben] {
                if (ben)
                    ben->secenekler_.kancalar.fisYaziciPenceresi(ben);
            };
        eylemler << dugme({.simge = pos::kYazici,
                           .etiket = QStringLiteral("Fiş yazıcısı"),
                           .eylem = fis,
                           .ikonRengi = yazici.aktif ? std::optional<QRgb>(yazici.hataVar() ? KfPalet::tehlike
                                                                                            : KfPalet::basari)
                                                     : std::nullopt,
                           .ipucu = yazici.aktif ? QStringLiteral("Fiş yazıcısı · ") + yazici.ozet()
                                                 : QStringLiteral("Fiş yazıcısı (bu bilgisayar)")},
                          QStringLiteral("kafe-fis-yazici"));
        // The cash report is part of cashier mode: neither a user without the cashier right nor
        // the waiter screen gets the button.
        if (kasiyerKipi() && secenekler_.kancalar.zPenceresi)
            eylemler << dugme({.simge = pos::kKasa,
                               .etiket = QStringLiteral("Kasa / Z"),
                               .eylem =
                                   [ben] {
                                       if (ben)
                                           ben->zPenceresiniAc();
                                   },
                               .etiketiKoru = true},
                              QStringLiteral("kafe-z"));
    }
    kabuk_->eylemlerAyarla(std::move(eylemler));
}

QCoro::Task<> KafePosEkrani::zPenceresiniAc() {
    QPointer<KafePosEkrani> ben(this);
    // Copied into the coroutine's frame, so the function object still exists during the wait even
    // if the screen is destroyed with the dialog open.
    const std::function<QCoro::Task<>(QWidget *)> ac = secenekler_.kancalar.zPenceresi;
    co_await ac(this);
    // The close ended the period: the tables and the day's figures are read again.
    if (ben && ben->denetleyici_)
        co_await ben->denetleyici_->yukle();
}

QStringList KafePosEkrani::bantlar() const {
    return kafe::ogeAdlari(bantDizisi_);
}

void KafePosEkrani::bantlariCiz() {
    const bool tam = govdeTuru_ == u"pos";
    const bool yetkisiz = oturum_.al<KafeFisYaziciKaynagi>().durum().yetkisiz;
    const QList<KafeQrCagri> cagrilar = kafeQrProvider(oturum_).durum().kuyruk.acikCagrilar();
    // The bands' content as text. Without calls and with the printer allowed, the main body gives
    // "1|0"; each open call adds a part, so a new, closed or altered call rebuilds the bands.
    QStringList imza{QString::number(tam), QString::number(yetkisiz)};
    for (const KafeQrCagri &c : cagrilar)
        imza << QString::number(c.id) + c.masaAdi + c.tur + c.odemeEtiketi;
    const QString yeni = imza.join(QLatin1Char('|'));
    if (yeni == bantImzasi_)
        return;
    bantImzasi_ = yeni;
    // Emptied before the body check, so bands also disappear when the body turns into an error or
    // loading view.
    kafe::bosalt(bantDizisi_);
    if (!tam)
        return;
    if (yetkisiz)
        bantDizisi_->addWidget(new kafe::YaziciYetkiBandi);
    if (!cagrilar.isEmpty()) {
        QPointer<KafePosEkrani> ben(this);
        bantDizisi_->addWidget(new kafe::CagriBandi(
            cagrilar,
            [ben](const KafeQrCagri &c) {
                if (ben)
                    ben->cagriGordum(c);
            },
            [ben] {
                if (ben)
                    kafeQrProvider(ben->oturum_).panel(true);
            }));
    }
}

// The call is taken by value: the band that holds the original may be rebuilt while the server is
// being asked.
QCoro::Task<> KafePosEkrani::cagriGordum(KafeQrCagri c) {
    QPointer<KafePosEkrani> ben(this);
    KafeQrDenetleyici &qr = kafeQrProvider(oturum_);
    QCoro::Task<IstekYaniti<void>> gorev = yanitiBekle(qr.cagri(std::move(c), false));
    const auto [hata] = co_await std::move(gorev);
    // Success is not announced; a call that has left the open list drops out of the band at the
    // next redraw.
    if (ben && hata)
        bildir(kfHataMetni(hata), {}, true);
}

void KafePosEkrani::panelleriCiz() {
    if (!denetleyici_ || govdeTuru_ != u"pos")
        return;
    const KafePosGorunumu g = gorunum();
    const KafeYerelAyar &yerel = kafeYerelAyarProvider(oturum_).deger();
    const qint64 firma = kafeOturumProvider(oturum_).firmaId;
    // All three columns get the same snapshot, so they cannot disagree about the selected table or
    // the time.
    masaPaneli_->goster(g);
    urunPaneli_->goster(g, yerel.favoriler(firma), yerel.sikEklenenler(firma));
    adisyonPaneli_->goster(g);
    // The columns' buttons are tapped, not tabbed to: a tapped one that a rebuild takes away
    // would take the keyboard focus with it, and the screen's keys with that.
    for (QAbstractButton *b : sutunlar_->findChildren<QAbstractButton *>())
        if (b->focusPolicy() != Qt::NoFocus)
            b->setFocusPolicy(Qt::NoFocus);
}

void KafePosEkrani::bildir(const QString &mesaj, const QString &alt, bool hata) {
    // A notice for a screen that is not visible is dropped and not kept for later, so nothing may
    // depend on the user having seen it.
    if (!isVisible() || !secenekler_.kancalar.bildirim)
        return;
    secenekler_.kancalar.bildirim(this, mesaj, DpxBildirimAyari{.alt = alt, .hata = hata});
}

// ---- Handlers ----

QCoro::Task<bool> KafePosEkrani::gonderilmemisDenetle(bool odeme) {
    // True means the caller may go on. Closing the dialog or answering "vazgec" stops it,
    // "gonderme" goes on with the items unsent, and "gonder" goes on once the kitchen send has
    // succeeded.
    const KafePosDurumu &d = denetleyici_->durum();
    // No ticket or nothing unsent needs no question. While a write runs nothing is asked either;
    // callers check for that themselves.
    if (!d.adisyon || d.adisyon->gonderilmemis() == 0 || d.islemde)
        co_return true;
    QPointer<KafePosEkrani> ben(this);
    // Counted before the dialog, because after a successful send the ticket no longer has these
    // items as unsent and the notice still needs the number.
    const int n = d.adisyon->gonderilmemis();
    const QString baslik = QString::number(n) + QStringLiteral(" kalem mutfağa gönderilmedi");
    const QString metin =
        (d.adisyon->masaAdi.isEmpty() ? QStringLiteral("Bu adisyonun")
                                      : d.adisyon->masaAdi + QStringLiteral(" adisyonunun")) +
        QLatin1Char(' ') + QString::number(n) + QStringLiteral(" kalemi mutfakta görünmüyor") +
        (odeme ? QStringLiteral(" — ödeme alınırsa hazırlanmadan kapanır") : QString()) + QLatin1Char('.');
    // Tells the dialog whether sending may be offered. The answer is checked against it again
    // below, so "gonder" without the waiter right counts as a refusal.
    const bool gonderebilir = kafeYetkiProvider(oturum_).garson;
    const std::optional<QString> cevap =
        co_await secenekler_.kancalar.gonderilmemis(this, baslik, metin, gonderebilir);
    if (!ben || !cevap || *cevap == u"vazgec")
        co_return false;
    if (*cevap == u"gonderme")
        co_return true;
    if (*cevap != u"gonder" || !gonderebilir)
        co_return false;
    const std::optional<QList<qint64>> idler = co_await denetleyici_->mutfagaGonder();
    // A failed send stops the caller too: going on would pay for, or leave behind, items the user
    // had just asked to send.
    if (!ben || !idler)
        co_return false;
    gonderildiBildir(n, *idler);
    co_return true;
}

// Announces a send with its kitchen ticket numbers. It reads the ticket from the controller, so it
// has to run after the send, when the new kitchen tickets can be in it.
void KafePosEkrani::gonderildiBildir(int n, const QList<qint64> &fisIdleri) {
    const std::optional<KafeAdisyon> &a = denetleyici_->durum().adisyon;
    QStringList etiketler, basilmayacak;
    for (const qint64 id : fisIdleri) {
        const KafeAdisyonFisi *bulunan = nullptr;
        if (a)
            for (const KafeAdisyonFisi &f : a->fisler)
                if (f.id == id)
                    bulunan = &f;
        // A kitchen ticket that is not found, or has no number yet, is named by its id, so the
        // text can read "Fişler A7, #12".
        etiketler << (bulunan && !bulunan->no.isEmpty() ? bulunan->no
                                                        : QStringLiteral("#") + QString::number(id));
        if (bulunan && bulunan->basimDurumu == u"basilmayacak") {
            const QString istasyon = kafeIstasyonEtiketi(bulunan->istasyon);
            // Each station is named once, however many kitchen tickets it has that will not be
            // printed.
            if (!basilmayacak.contains(istasyon))
                basilmayacak << istasyon;
        }
    }
    QStringList alt;
    if (!etiketler.isEmpty())
        alt << (etiketler.size() == 1 ? QStringLiteral("Fiş ") : QStringLiteral("Fişler ")) +
                   etiketler.join(QStringLiteral(", "));
    if (!basilmayacak.isEmpty())
        alt << QStringLiteral("Mutfak fişi BASILMAYACAK: ") + basilmayacak.join(QStringLiteral(", ")) +
                   QStringLiteral(" için yazıcı bilgisayarı tanımlı değil");
    bildir(QString::number(n) + QStringLiteral(" kalem mutfağa gönderildi."),
           alt.join(QStringLiteral(" · ")));
}

// The way to a table from the table column, the QR panel and a taken reservation. It puts the
// question about unsent items in front of the controller's own selection.
QCoro::Task<> KafePosEkrani::masaSec(KafeMasa masa) {
    if (!denetleyici_ || denetleyici_->durum().islemde)
        co_return;
    QPointer<KafePosEkrani> ben(this);
    const std::optional<qint64> secili = denetleyici_->durum().plan.seciliMasaId;
    // Tapping the selected table again asks nothing, as no ticket is being left, but still goes to
    // the controller. No selection counts as a different table.
    if (secili != masa.id) {
        const bool devam = co_await gonderilmemisDenetle(false);
        if (!ben || !devam)
            co_return;
    }
    co_await denetleyici_->masaSec(std::move(masa));
}

QCoro::Task<> KafePosEkrani::rezMasaAc(KafeMasa masa) {
    // Ids start at 1 here; a table without a reservation, or with an id of 0, is left alone.
    if (!denetleyici_ || !masa.rezervasyon || masa.rezervasyon->id < 1)
        co_return;
    QPointer<KafePosEkrani> ben(this);
    // The address and the ids are kept in locals, so the write below captures plain values and
    // does not reach into the screen.
    KafeRezervasyonIstemci *istemci = &kafeRezervasyonIstemciProvider(oturum_);
    const qint64 rezId = masa.rezervasyon->id;
    const qint64 masaId = masa.id;
    const QString ad = masa.rezervasyon->ad.isEmpty() ? QStringLiteral("Rezervasyon") : masa.rezervasyon->ad;
    // The force flag kfRezYaz offers means nothing to this write.
    std::function<QCoro::Task<KafeRezMasaAcSonucu>(QString, bool)> eylem = [istemci, rezId,
                                                                            masaId](QString istekId, bool) {
        return istemci->masaAc(rezId, std::move(istekId), masaId);
    };
    std::optional<KafeHata> hata;
    try {
        const std::optional<KafeRezMasaAcSonucu> s = co_await kfRezYaz<KafeRezMasaAcSonucu>(this, eylem);
        // No result without an error ends quietly: nothing was opened, so there is nothing to
        // announce or select.
        if (!ben || !s)
            co_return;
        secenekler_.kancalar.bildirim(this, masa.ad + QStringLiteral(" açıldı"),
                                      {.alt = ad + QStringLiteral(" · rezervasyon \"Geldi\"")});
        // The table passed in still shows the state before the opening. The plan is read again
        // first, so the selection below uses a table that knows its new ticket.
        co_await denetleyici_->yukle();
        if (!ben)
            co_return;
        // Selected at once: the ticket was just opened, nothing of it is unsent.
        if (const std::optional<KafeMasa> m = denetleyici_->durum().plan.masa(masaId))
            co_await denetleyici_->masaSec(*m);
        co_return;
    } catch (const KafeHata &h) {
        hata = h;
    }
    if (!ben)
        co_return;
    secenekler_.kancalar.bildirim(this, QStringLiteral("Masa açılamadı"),
                                  {.alt = hata->message(), .hata = true});
    // Read again after a failure as well, because the plan on screen may be out of date. Nothing
    // here depends on the result, so it is not awaited.
    denetleyici_->yukle();
}

QCoro::Task<> KafePosEkrani::rezMasasiniSec() {
    if (!denetleyici_)
        co_return;
    KafeRezAcilanMasa &rez = kafeRezAcilanMasaProvider(oturum_);
    // Checked before the value is taken: with no halls loaded it stays in place, and durumDegisti
    // calls again once the plan arrives.
    if (!rez.deger() || denetleyici_->durum().plan.salonlar.isEmpty())
        co_return;
    // Taking the value empties it. Start-up, the signal and the arrival of the plan can all lead
    // here, and the first to take it is the one that selects the table.
    const std::optional<qint64> id = rez.tuket();
    if (!id)
        co_return;
    QPointer<KafePosEkrani> ben(this);
    co_await denetleyici_->yukle();
    if (!ben)
        co_return;
    // Goes through the screen's own masaSec, so unsent items on the ticket being left are still
    // asked about.
    if (const std::optional<KafeMasa> m = denetleyici_->durum().plan.masa(*id))
        co_await masaSec(*m);
}

QCoro::Task<> KafePosEkrani::urun(KafeUrun u, bool secenekle) {
    const KafePosDurumu &d = denetleyici_->durum();
    // A product needs a selected table, no running write and the waiter right; otherwise the tap
    // is ignored.
    if (!d.plan.seciliMasa() || d.islemde || !kafeYetkiProvider(oturum_).garson)
        co_return;
    QPointer<KafePosEkrani> ben(this);
    bool eklendi = false;
    // The selection dialog opens for a product with options, or when the caller asks for it. A
    // plain tap on a simple product adds one at once.
    if (u.secenekli() || secenekle) {
        const std::optional<KafeUrunSecimi> s = co_await secenekler_.kancalar.urunSecimi(this, u);
        if (!ben || !s)
            co_return;
        eklendi = co_await denetleyici_->urunEkle(u, s->adet, s->not_, s->opsiyonIds, s->varyantId);
    } else {
        eklendi = co_await denetleyici_->urunEkle(u);
    }
    if (!ben || !eklendi || !isVisible())
        co_return;
    // Counted after the server has taken the item, so refused attempts do not push a product up
    // the list of often added ones.
    kafeYerelAyarProvider(oturum_).urunEklendi(kafeOturumProvider(oturum_).firmaId, u.id);
}

// Asks for a reason, filling an empty button label or an empty list with the defaults for
// cancelling an item. No value back means the user gave up, and callers then write nothing.
QCoro::Task<std::optional<QString>> KafePosEkrani::sebepSor(QString baslik, QString metin, QString onay,
                                                            QStringList hazir) {
    const QString onayEtiketi = onay.isEmpty() ? QStringLiteral("İptal et") : onay;
    const QStringList hazirlar = hazir.isEmpty() ? kIptalSebepleri : hazir;
    co_return co_await secenekler_.kancalar.sebep(this, baslik, hazirlar, metin, onayEtiketi);
}

// Takes one off a line. Unsent, 3 becomes 2 without a question, and 1 is cancelled under a fixed
// reason. Once sent to the kitchen, a reason is asked for: 3 has one cancelled, and 1 is cancelled
// as a whole.
QCoro::Task<> KafePosEkrani::azalt(KafeKalem k) {
    QPointer<KafePosEkrani> ben(this);
    if (k.gonderildi) {
        // A line of exactly 1, or of a fraction such as 0.5, is not above 1 and goes as a whole,
        // so the quantity cannot reach zero or below.
        const bool birAdet = k.adet > 1;
        const QString baslik = k.ad + (birAdet ? QStringLiteral(": 1 adet iptal edilsin mi?")
                                               : QStringLiteral(" iptal edilsin mi?"));
        const QString metin =
            QStringLiteral("Kalem mutfağa gönderilmiş: iptal kasiyer yetkisiyle kayda geçer ve mutfağa ") +
            (birAdet ? QStringLiteral("1 adetlik ") : QString()) + QStringLiteral("İPTAL fişi düşer.");
        const std::optional<QString> sebep = co_await sebepSor(baslik, metin);
        if (!ben || !sebep)
            co_return;
        // The quantity marks a partial cancellation; leaving it out cancels the whole line.
        if (birAdet)
            co_await denetleyici_->kalemIptal(k, *sebep, 1.0);
        else
            co_await denetleyici_->kalemIptal(k, *sebep);
        co_return;
    }
    if (k.adet > 1)
        co_await denetleyici_->kalemAdet(k, k.adet - 1);
    else
        co_await denetleyici_->kalemIptal(k, QStringLiteral("Gönderilmeden çıkarıldı"));
}

// Cancels the whole line whatever its quantity, in contrast to azalt. A reason is asked for even
// when the kitchen has not seen the item; the extra warning is for sent ones.
QCoro::Task<> KafePosEkrani::iptal(KafeKalem k) {
    QPointer<KafePosEkrani> ben(this);
    const QString metin =
        k.gonderildi
            ? QStringLiteral("Kalem mutfağa gönderilmiş: iptal kasiyer yetkisiyle yapılır ve kayda geçer.")
            : QString();
    const std::optional<QString> sebep =
        co_await sebepSor(k.ad + QStringLiteral(" iptal edilsin mi?"), metin);
    if (!ben || !sebep)
        co_return;
    co_await denetleyici_->kalemIptal(k, *sebep);
}

QCoro::Task<> KafePosEkrani::ikram(KafeKalem k) {
    QPointer<KafePosEkrani> ben(this);
    const QString baslik = k.ad + QStringLiteral(" ikram edilsin mi?");
    const QString metin = QStringLiteral("Kalem tutarı (") + kfPara(k.tutar) +
                          QStringLiteral(") adisyondan düşer; ikram raporda ayrıca görünür.");
    const QString onay = QStringLiteral("İkram et");
    const bool evet = co_await secenekler_.kancalar.onay(this, baslik, metin, onay, pos::kHediye);
    if (!ben || !evet)
        co_return;
    const bool tamam = co_await denetleyici_->kalemIkram(k);
    if (ben && tamam)
        bildir(k.ad + QStringLiteral(" ikram edildi."));
}

QCoro::Task<> KafePosEkrani::ikramSec() {
    const std::optional<KafeAdisyon> &a = denetleyici_->durum().adisyon;
    if (!a)
        co_return;
    // Holds copies, so the dialog's list stays valid if a poll replaces the ticket while it is
    // open. Items that are already complimentary are not offered.
    QList<KafeKalem> adaylar;
    for (const KafeKalem &k : a->gorunenKalemler())
        if (!k.ikram)
            adaylar << k;
    if (adaylar.isEmpty())
        co_return;
    // With a single candidate there is nothing to choose, so it goes straight to the confirmation
    // in ikram.
    if (adaylar.size() == 1) {
        co_await ikram(adaylar.first());
        co_return;
    }
    QPointer<KafePosEkrani> ben(this);
    const std::optional<KafeKalem> secilen = co_await secenekler_.kancalar.ikramKalemi(this, adaylar);
    if (!ben || !secilen)
        co_return;
    co_await ikram(*secilen);
}

QCoro::Task<> KafePosEkrani::mutfagaGonder() {
    const std::optional<KafeAdisyon> &a = denetleyici_->durum().adisyon;
    // Taken before the send: counted afterwards, the sent items would be missing and the notice
    // would say 0.
    const int n = a ? a->gonderilmemis() : 0;
    QPointer<KafePosEkrani> ben(this);
    const std::optional<QList<qint64>> idler = co_await denetleyici_->mutfagaGonder();
    if (ben && idler)
        gonderildiBildir(n, *idler);
}

QCoro::Task<> KafePosEkrani::onHesap() {
    const std::optional<KafeAdisyon> a = denetleyici_->durum().adisyon;
    if (!a || !secenekler_.kancalar.onHesap)
        co_return;
    co_await secenekler_.kancalar.onHesap(this, *a);
}

QCoro::Task<> KafePosEkrani::indirim() {
    const std::optional<KafeAdisyon> a = denetleyici_->durum().adisyon;
    if (!a)
        co_return;
    QPointer<KafePosEkrani> ben(this);
    const std::optional<KafeIndirimSecimi> s = co_await secenekler_.kancalar.indirim(this, *a);
    if (!ben || !s)
        co_return;
    if (s->kaldir()) {
        // Removing a discount is a write as well: a rate of 0, without a reason or an amount.
        const bool tamam = co_await denetleyici_->indirim(0.0);
        if (ben && tamam)
            bildir(QStringLiteral("İndirim kaldırıldı."));
        co_return;
    }
    const bool tamam = co_await denetleyici_->indirim(s->oran, s->sebep, s->tutar);
    if (ben && tamam)
        bildir(QStringLiteral("İndirim uygulandı."));
}

QCoro::Task<> KafePosEkrani::misafir() {
    const std::optional<KafeAdisyon> a = denetleyici_->durum().adisyon;
    if (!a)
        co_return;
    QPointer<KafePosEkrani> ben(this);
    const std::optional<int> n = co_await secenekler_.kancalar.misafir(this, int(a->misafir));
    // An unchanged guest count is not written.
    if (!ben || !n || *n == a->misafir)
        co_return;
    co_await denetleyici_->misafirAyarla(*n);
}

QCoro::Task<> KafePosEkrani::adisyonIptal() {
    const std::optional<KafeAdisyon> a = denetleyici_->durum().adisyon;
    if (!a)
        co_return;
    QPointer<KafePosEkrani> ben(this);
    // Reasons that suit a whole ticket replace the item reasons, which speak of products running
    // out.
    const QStringList hazir{QStringLiteral("Müşteri vazgeçti"), QStringLiteral("Yanlış masa"),
                            QStringLiteral("Deneme"), QStringLiteral("Müşteri ayrıldı")};
    const std::optional<QString> sebep =
        co_await sebepSor(QStringLiteral("Adisyon iptal edilsin mi?"),
                          a->bos() ? QStringLiteral("Boş adisyon kapatılır, masa boşalır.")
                                   : QStringLiteral("Tüm kalemler iptal edilir ve masa boşalır."),
                          QStringLiteral("Adisyonu iptal et"), hazir);
    if (!ben || !sebep)
        co_return;
    const bool tamam = co_await denetleyici_->adisyonIptal(*sebep);
    if (ben && tamam)
        bildir(QStringLiteral("Adisyon iptal edildi."));
}

QCoro::Task<> KafePosEkrani::masaSecici(MasaSuruklemeTuru tur) {
    const KafePosDurumu &d = denetleyici_->durum();
    const std::optional<KafeMasa> masa = d.plan.seciliMasa();
    // Moving and merging start from the selected table, so both it and an open ticket are needed.
    if (!masa || !d.adisyon || d.islemde)
        co_return;
    QPointer<KafePosEkrani> ben(this);
    // The plan is copied, so the picker keeps offering the same tables while polls go on changing
    // the controller's state.
    const MasaPlani plan = d.plan;
    const std::optional<MasaSurukleme> s = co_await secenekler_.kancalar.masaSecici(this, *masa, plan, tur);
    if (!ben || !s)
        co_return;
    // Choosing in the picker is already the decision, so the confirmation that a drag gets in
    // surukle is not asked here.
    co_await uygula(*s);
}

QCoro::Task<> KafePosEkrani::surukle(MasaSurukleme s) {
    QPointer<KafePosEkrani> ben(this);
    const bool evet = co_await secenekler_.kancalar.suruklemeOnayi(this, s);
    if (!ben || !evet)
        co_return;
    co_await uygula(std::move(s));
}

QCoro::Task<> KafePosEkrani::uygula(MasaSurukleme s) {
    QPointer<KafePosEkrani> ben(this);
    // The action is passed as a copy, because its table names are still needed for the notice
    // after the write.
    const bool tamam = co_await denetleyici_->surukleUygula(s);
    if (!ben || !tamam)
        co_return;
    if (s.tur == MasaSuruklemeTuru::tasi)
        bildir(s.kaynak.ad + QStringLiteral(" → ") + s.hedef.ad + QStringLiteral(" taşındı."));
    else
        bildir(s.kaynak.ad + QStringLiteral(" adisyonu ") + s.hedef.ad +
               QStringLiteral(" adisyonuna katıldı."));
}

// Takes the payment of the open ticket in steps: check, ask about unsent items, run the payment
// window, then sort the outcome into paid, closed elsewhere, uncertain or given up.
QCoro::Task<> KafePosEkrani::ode(std::optional<KafeOdemeYontemi> yontem) {
    if (!secenekler_.kancalar.odemeAl)
        co_return;
    // Used before and after the question about unsent items, because the ticket can be emptied,
    // closed or caught in a write while the dialog is open.
    const auto uygun = [this] {
        const KafePosDurumu &d = denetleyici_->durum();
        return d.adisyon && !d.adisyon->bos() && !d.islemde;
    };
    // The rights are tested here too, since the ticket panel's pay button arrives without passing
    // the check for F5 and F6.
    if (!uygun() || garson_ || !kafeYetkiProvider(oturum_).kasiyer)
        co_return;
    QPointer<KafePosEkrani> ben(this);
    const bool devam = co_await gonderilmemisDenetle(true);
    if (!ben || !devam || !uygun())
        co_return;
    // Copied after the question, so it includes a kitchen send made there. uygun has just
    // confirmed that the ticket exists, and nothing is awaited in between. The copy keeps the id
    // and table name usable once the controller has dropped the ticket.
    const KafeAdisyon a = *denetleyici_->durum().adisyon;
    const std::optional<KafeKapatSonucu> sonuc = co_await secenekler_.kancalar.odemeAl(this, a, yontem);
    if (!ben)
        co_return;
    const QString ad = masaAdiVeya(a.masaAdi, QStringLiteral("Adisyon"));
    // Already closed and without a payment identity means that this attempt collected nothing. An
    // already closed result that does carry one goes on below as a normal success.
    if (sonuc && sonuc->zatenKapali && !sonuc->kimlikli()) {
        co_await denetleyici_->odemeBelirsizKapandi(a.id);
        if (ben)
            bildir(ad + QStringLiteral(" zaten kapatılmış."),
                   QStringLiteral("Başka kasada ya da önceki bir işlemle ödenmiş; yeni tahsilat yapılmadı."));
        co_return;
    }
    if (!sonuc) {
        const KafeOdemeAkisi &akis = kafeOdemeAkisiProvider(oturum_);
        // The flow is shared by the whole session, so an uncertain payment counts here when its
        // label holds this ticket's id. One that belongs to another ticket is treated as if this
        // window had just been closed.
        if (akis.asama() == KafeAkisAsamasi::belirsiz && akis.etiket().toLongLong() == a.id) {
            const std::optional<QString> mesaj = co_await denetleyici_->belirsizOdemeyiDenetle();
            // A message means the check has reached an answer for the cashier. Without one, the
            // ticket is handed over as closed with an uncertain result.
            if (ben && !mesaj)
                co_await denetleyici_->odemeBelirsizKapandi(a.id);
            co_return;
        }
        // The window was closed without a payment. If the same ticket is still open it is read
        // again, quietly, in case it changed meanwhile.
        if (denetleyici_->durum().adisyon && denetleyici_->durum().adisyon->id == a.id)
            co_await denetleyici_->adisyonGetir(a.id, true);
        co_return;
    }
    // Comes before the notice, so the controller has already dealt with the paid ticket when the
    // cashier reads that the table is closed.
    denetleyici_->odemeTamamlandi(a.id);
    QStringList alt;
    if (!sonuc->odemeNo.isEmpty())
        alt << QStringLiteral("Ödeme no ") + sonuc->odemeNo;
    if (!sonuc->stokUyarilari.isEmpty())
        alt << QString::number(sonuc->stokUyarilari.size()) +
                   QStringLiteral(" stok uyarısı — Depo'yu kontrol edin");
    bildir(ad + QLatin1Char(' ') + (sonuc->ikram() ? QStringLiteral("ikram olarak ") : QString()) +
               QStringLiteral("kapatıldı."),
           alt.join(QStringLiteral(" · ")));
}

} // namespace tarvix
