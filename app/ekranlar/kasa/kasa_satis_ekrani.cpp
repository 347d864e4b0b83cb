/*
 * Builds the widgets of one sale screen around a KasaSatisDenetleyici that the screen owns, and
 * keeps the basket and the sale's state out of the widgets. Buttons, the reader field and the
 * shortcuts call the controller; its degisti signal brings control back to yenile, which redraws
 * from the controller's getters. The other way round, the controller opens windows, asks for
 * numbers and plays sounds through the callbacks made in sorular, and reaches focus and visibility
 * through the view pointer. The widgets must exist before baslat, and the controller must end
 * before the widgets do. The same class also serves as a full-screen copy: a second screen with a
 * controller of its own, laid over the window by the first.
 */
#include "app/ekranlar/kasa/kasa_satis_ekrani.h"

#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/cikis_yap.h"
#include "app/ekranlar/pencere_kilidi.h"
#include "app/ekranlar/kasa/ayar/kasa_ayar_penceresi.h"
#include "app/ekranlar/kasa/gecmis/kasa_gecmis_gorunumu.h"
#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_penceresi.h"
#include "app/ekranlar/kasa/iade/kasa_iade_penceresi.h"
#include "app/ekranlar/kasa/kasa_ayar_notifier.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_okuyucu_seridi.h"
#include "app/ekranlar/kasa/kasa_sekmeler.h"
#include "app/ekranlar/kasa/kasa_sepet_paneli.h"
#include "app/ekranlar/kasa/kasa_ses.h"
#include "app/ekranlar/kasa/kasa_tarama.h"
#include "app/ekranlar/kasa/kasa_urun_izgarasi.h"
#include "app/ekranlar/kasa/kasa_ust_cubuk.h"
#include "app/ekranlar/kasa/kasa_yetki.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "app/ekranlar/kasa/kilit/kasa_kilit_istemci.h"
#include "app/ekranlar/kasa/kilit/kasa_kilit_katmani.h"
#include "app/ekranlar/kasa/kilit/ks_pin_tanimla.h"
#include "app/ekranlar/kasa/ks_diyaloglar.h"
#include "app/ekranlar/kasa/ks_durum_karti.h"
#include "app/ekranlar/kasa/ks_palet.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/tam_ekran.h"
#include "app/ekranlar/kasa/odeme/kasa_odeme_baglami.h"
#include "app/ekranlar/kasa/tahsilat/ks_bekleyenler.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_sor.h"
#include "app/kit/ikon_etiketi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace {

const QString kModul = QStringLiteral("Zelpa Market");

// The alpha goes first in the text, the order Qt style sheets read in eight-digit colours: an
// opaque pure red becomes "#ffff0000".
QString renk(QRgb r) {
    return QColor::fromRgba(r).name(QColor::HexArgb);
}

// The lock is released before the sign-out; if the release throws, the sign-out is not tried and
// the error text is shown instead. The screen may be gone when the awaits end, so it is held
// weakly and tested before the notice. The container is a plain pointer used after the first await
// and has to outlive the coroutine.
QCoro::Task<> cikisVeBildir(QPointer<QWidget> ekran, Kapsayici *oturum) {
    QString hata;
    try {
        co_await kasaCikistaKilidiBirak(*oturum);
        co_await cikisYap(*oturum);
    } catch (const std::exception &e) {
        hata = QString::fromUtf8(e.what());
    }
    if (!hata.isEmpty() && ekran)
        dpxBildirim(ekran, QStringLiteral("Çıkış yapılamadı"), DpxBildirimAyari{.alt = hata, .hata = true});
}

// Awaits dpxOnay and drops its answer, which turns a question with a result into a plain task for
// the uyariKutusu callback. The arguments are taken by value so that they live in this frame while
// the box is open.
QCoro::Task<> uyariGoster(QPointer<KasaSatisEkrani> ben, KasaOnaySorusu soru, QStringList maddeler) {
    DpxOnayAyari ayar;
    ayar.metin = soru.metin;
    ayar.maddeler = std::move(maddeler);
    ayar.tehlike = soru.tehlike;
    co_await dpxOnay(ben, soru.baslik, soru.dugme, std::move(ayar));
}

// A task that has already finished. The payment window's callbacks return it when the controller
// is gone, so their caller can await the result in either case.
QCoro::Task<> hicbiri() {
    co_return;
}

// The payment window over the controller's flow, print status and card note. The window may
// outlive nothing of the controller: each call checks that it is still there.
QCoro::Task<std::optional<QString>> odemeAc(QPointer<KasaSatisEkrani> ben, double toplam) {
    if (!ben || !ben->denetleyici())
        co_return std::nullopt;
    // Guards the controller rather than the screen: the callbacks below use only the controller,
    // and the screen's destructor deletes it before the widget itself goes.
    QPointer<KasaSatisDenetleyici> d(ben->denetleyici());
    KasaOdemeBaglami b;
    b.akis = d->akis();
    b.toplam = toplam;
    b.gonder = [d](QList<KasaOdeme> odemeler, double beklenenToplam) {
        return d ? d->gonder(std::move(odemeler), beklenenToplam) : hicbiri();
    };
    b.yazdir = [d] {
        return d ? d->fisBas() : hicbiri();
    };
    b.gecmisAc = [d] {
        return d ? d->gecmisAc() : hicbiri();
    };
    b.baskiDurumu = [d] {
        return d ? d->fisDurumu() : QString();
    };
    b.pos = [d] {
        return d ? d->posNotu() : std::optional<KasaPosNotu>();
    };
    b.posAyarla = [d](std::optional<KasaPosNotu> not_) {
        if (d)
            d->posNotuAyarla(std::move(not_));
    };
    // With the receiver as the connection's context, the link ends when either the receiver or the
    // controller is destroyed. Without a controller the caller gets an empty connection, which is
    // valid to hold and tests false.
    b.izle = [d](QObject *alici, std::function<void()> degisti) {
        return d ? QObject::connect(d, &KasaSatisDenetleyici::odemeDurumuDegisti, alici, std::move(degisti))
                 : QMetaObject::Connection();
    };
    b.ses = [d](KasaSes ses) {
        if (d && d->sorular().ses)
            d->sorular().ses(ses);
    };
    co_return co_await ksOdemeAl(ben, std::move(b));
}

// The sale area's background in the palette's colour.
class Zemin final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The palette is looked up at each paint, so a theme change needs a repaint of this widget and
    // no new one.
    void paintEvent(QPaintEvent *) override {
        QPainter(this).fillRect(rect(), QColor::fromRgba(KsPalet::of(this).zemin));
    }
};

// The returns window for the sale screen's till and product cache, when the user may refund or
// sell; with a receipt when it comes from the history.
QCoro::Task<> iadeAc(QPointer<KasaSatisEkrani> ekran, Kapsayici *oturum, const KasaFisDetayi *fis) {
    // Either right is enough; the window stays shut only when both the refund and the sale right
    // are missing.
    const KasaYetki yetki = kasaYetkiProvider(*oturum).deger();
    if (!ekran || (!yetki.iade && !yetki.satis))
        co_return;
    KasaSatisDenetleyici *d = ekran->denetleyici();
    co_await ksIadeAc(ekran, *oturum, d->kasaId(), fis, d->onbellek());
}

// "İade et" in the history: the receipt is kept in this coroutine's frame while the window runs.
QCoro::Task<> fisleIadeAc(QPointer<KasaSatisEkrani> ekran, Kapsayici *oturum, KasaFisDetayi fis) {
    co_await iadeAc(ekran, oturum, &fis);
}

} // namespace

// Takes the dependencies from the session's container; the constructor below accepts them ready
// made, so a screen can also run on others.
KasaSatisEkrani::KasaSatisEkrani(Kapsayici &oturum, bool tamEkran, QWidget *ust)
    : KasaSatisEkrani(oturum, tamEkran, KasaSatisDenetleyici::oturumdan(oturum), ust) {}

KasaSatisEkrani::KasaSatisEkrani(Kapsayici &oturum, bool tamEkran, KasaSatisDenetleyici::Bagimliliklar b,
                                 QWidget *ust)
    : QWidget(ust), oturum_(oturum), tamEkran_(tamEkran) {
    setObjectName(QStringLiteral("KasaSatisEkrani"));
    // The controller starts with empty questions and gets them on the next line. It has to exist
    // before kur, because the widgets' callbacks capture its address, and its signals are
    // connected after kur, so that yenile cannot run over widgets that are not built yet.
    denetleyici_ = std::make_unique<KasaSatisDenetleyici>(std::move(b), KasaSatisSorulari{}, tamEkran);
    denetleyici_->sorular() = sorular();
    denetleyici_->gorunumAyarla(this);
    kur();
    connect(denetleyici_.get(), &KasaSatisDenetleyici::degisti, this, &KasaSatisEkrani::yenile);
    connect(denetleyici_.get(), &KasaSatisDenetleyici::okuyucuDegisti, this,
            [this](const QString &metin) { serit_->metinAyarla(metin); });
    connect(&kasaYetkiProvider(oturum_), &KasaYetkiNotifier::degisti, this, &KasaSatisEkrani::yenile);
    connect(&kasaAyarProvider(oturum_), &KasaAyarNotifier::degisti, this, &KasaSatisEkrani::yenile);
    // Starts after the connections, so changes signalled during the start are drawn. The yenile
    // that follows draws the first picture even if nothing was signalled.
    denetleyici_->baslat();
    yenile();
}

KasaSatisEkrani::~KasaSatisEkrani() {
    // The copy is a child of the window, not of this screen, so it would not be deleted along with
    // it. Its closing callback is emptied first; otherwise it would still find this screen and
    // schedule a call to a controller about to be deleted.
    if (kopya_) {
        kopya_->kapaninca_ = {};
        delete kopya_;
    }
    // The controller ends first: its save and its hooks go while the widgets are still here.
    if (denetleyici_) {
        // The view pointer is cleared before bitir, so the controller's last steps no longer reach
        // this screen through it.
        denetleyici_->gorunumAyarla(nullptr);
        denetleyici_->bitir();
    }
    denetleyici_.reset();
    // Told last, when this screen's controller is already gone, so the opener does not take over
    // while two controllers are at work.
    if (kapaninca_)
        kapaninca_();
}

// Each callback that opens a window holds the screen weakly, since the controller may ask while
// the screen is going. The session container is held as a plain pointer and must outlive the
// screen. The callbacks that return a task are not coroutines themselves: they hand on the task of
// the function they call.
KasaSatisSorulari KasaSatisEkrani::sorular() {
    KasaSatisSorulari s;
    QPointer<KasaSatisEkrani> ben(this);
    Kapsayici *oturum = &oturum_;
    s.sayiSor = [ben](KasaSayiSorusu soru) -> QCoro::Task<std::optional<double>> {
        KsSayiAyari ayar;
        ayar.baslangic = soru.baslangic;
        return ksSayiSor(ben, soru.altBaslik, soru.baslik, soru.birim, soru.ondalik, ayar);
    };
    s.onay = [ben](KasaOnaySorusu soru) -> QCoro::Task<bool> {
        KsOnayAyari ayar;
        ayar.metin = soru.metin;
        ayar.tehlike = soru.tehlike;
        return ksOnay(ben, soru.baslik, soru.dugme, ayar);
    };
    s.uyariKutusu = [ben](KasaOnaySorusu soru, QStringList maddeler) -> QCoro::Task<> {
        return uyariGoster(ben, std::move(soru), std::move(maddeler));
    };
    s.odemePenceresi = [ben](double toplam) {
        return odemeAc(ben, toplam);
    };
    s.bekleyenler = [ben](QList<KasaBekleyenSepet> bekleyenler) {
        return ksBekleyenlerAc(ben, std::move(bekleyenler));
    };
    s.urunSec = [ben](QList<KasaUrun> adaylar, QString kod) {
        return ksUrunSec(ben, std::move(adaylar), std::move(kod));
    };
    s.indirimSor = [ben](double araToplam, double mevcut) {
        return ksIndirimSor(ben, araToplam, mevcut);
    };
    s.metinSor = [ben](QString baslik, QString ipucu, QString bosHata) {
        DpxSorAyari ayar;
        ayar.bosHata = bosHata;
        return dpxSor(ben, baslik, ipucu, ayar);
    };
    s.bildirim = [ben](QString baslik, QString alt, bool hata) {
        if (ben)
            dpxBildirim(ben, baslik, DpxBildirimAyari{.alt = alt, .hata = hata});
    };
    // The sound setting is copied to the player before each sound, so a change in the settings
    // holds from the next sound on, with no signal needed.
    s.ses = [oturum](KasaSes ses) {
        KasaSesCalar &calar = kasaSesCalarProvider(*oturum);
        calar.sesAcikAyarla(kasaAyarProvider(*oturum).deger().ses());
        calar.cal(ses);
    };
    s.osTamEkran = [](bool tam) {
        return ksOsTamEkran(tam);
    };
    s.osTamEkranda = [] {
        return ksOsTamEkranda();
    };
    s.cikisYap = [ben, oturum]() {
        return cikisVeBildir(QPointer<QWidget>(ben.data()), oturum);
    };
    // Without a controller the window gets an empty till name and the id 0.
    s.gunSonu = [ben, oturum]() {
        const KasaSatisDenetleyici *d = ben ? ben->denetleyici() : nullptr;
        return ksGunSonuAc(ben, *oturum, d ? d->kasaAdi() : QString(), d ? d->kasaId() : 0);
    };
    s.gecmis = [ben, oturum]() {
        // The returned task is dropped on purpose: a QCoro task starts at once and runs on without
        // its Task object. That is why the receipt is moved into the coroutine and not passed by
        // reference.
        KasaIadeBaslat iadeEt = [ben, oturum](KasaFisDetayi detay) {
            fisleIadeAc(ben, oturum, std::move(detay));
        };
        return ksGecmisAc(ben, *oturum, std::move(iadeEt));
    };
    s.iade = [ben, oturum]() {
        return iadeAc(ben, oturum, nullptr);
    };
    s.pinTanimla = [ben, oturum]() {
        return ksPinTanimla(ben.data(), kasaIstemciProvider(*oturum));
    };
    s.ayarlar = [ben, oturum](QList<KasaTanim> kasalar) {
        return ksAyarAc(ben.data(), *oturum, std::move(kasalar));
    };
    return s;
}

// The palette scope fills the screen and holds the top bar above a stack of two pages: one for a
// status card, one for the sale with the product panel on the left and the basket on the right.
// Both pages are built here once, whatever the cashier's rights are; govdeyiSec then only switches
// between them. The lock cover is a child of the screen itself and in no layout, so its geometry
// is set by hand.
void KasaSatisEkrani::kur() {
    auto *dis = dpxDikeyDuzen(this);
    kapsam_ = new KsPaletKapsami(KsPalet::sec(kasaAyarProvider(oturum_).deger().koyuTema()), this);
    kapsam_->setObjectName(QStringLiteral("kasa-satis-zemin"));
    dis->addWidget(kapsam_);
    auto *dizi = dpxDikeyDuzen(kapsam_, 0);

    // The callbacks below keep this plain pointer, so the controller must not be replaced during
    // the screen's life. Those that start a task drop it: the click returns at the first
    // suspension and the work goes on in the event loop.
    KasaSatisDenetleyici *d = denetleyici_.get();
    KasaUstCubukEylemleri ust;
    ust.iade = [d] {
        d->iadeAc();
    };
    ust.gecmis = [d] {
        d->gecmisAc();
    };
    ust.bekleyenler = [d] {
        d->bekleyenleriAc();
    };
    ust.gunSonu = [d] {
        d->gunSonuAc();
    };
    ust.tema = [d] {
        d->temaDegistir();
    };
    ust.ayarlar = [d] {
        d->ayarAc();
    };
    ust.kilitle = [d] {
        d->kilitle();
    };
    ust.tamEkran = [d] {
        d->tamEkranDegistir();
    };
    ust.cikis = [d] {
        d->oturumuKapat();
    };
    ustCubuk_ = new KasaUstCubuk(ust, kapsam_);
    dizi->addWidget(ustCubuk_);

    govde_ = new QStackedWidget(kapsam_);
    dizi->addWidget(govde_, 1);
    kartYeri_ = new Zemin(govde_);
    dpxDikeyDuzen(kartYeri_, -1, {24, 24, 24, 24});
    govde_->addWidget(kartYeri_);

    satisDuzeni_ = new Zemin(govde_);
    // Watched for its resize events, from which eventFilter sets the basket panel's width.
    satisDuzeni_->installEventFilter(this);
    govde_->addWidget(satisDuzeni_);
    auto *satir = dpxYatayDuzen(satisDuzeni_, 0);

    auto *sol = new QWidget(satisDuzeni_);
    sol->setObjectName(QStringLiteral("kasa-sol-panel"));
    auto *solDizi = dpxDikeyDuzen(sol, 8, {16, 14, 16, 0});
    serit_ = new KasaOkuyucuSeridi(sol);
    solDizi->addWidget(serit_);
    // textEdited is emitted for the user's edits only. Text that the program puts into the field
    // therefore does not come back to the controller as typed input.
    connect(serit_->alan(), &QLineEdit::textEdited, d, &KasaSatisDenetleyici::araDegisti);
    connect(serit_->alan(), &KasaOkuyucuAlani::enter, d, &KasaSatisDenetleyici::enterBasildi);
    connect(serit_->stoktaAnahtari(), &KasaAnahtar::degisti, d, &KasaSatisDenetleyici::stoktaAraAyarla);

    auto *durum = new QWidget(sol);
    auto *durumDizi = dpxYatayDuzen(durum, -1, {2, 0, 2, 0});
    durumSatiri_ = new QLabel(durum);
    durumSatiri_->setObjectName(QStringLiteral("kasa-durum-satiri"));
    // The label's own text width is ignored, so a long error message cannot widen the left panel;
    // solPaneliYenile puts the full text in the tooltip.
    durumSatiri_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    tazele_ = new DpxBaglanti(
        QStringLiteral("Tümünü tazele"), [d] { d->tumunuTazele(); }, durum);
    tazele_->setObjectName(QStringLiteral("kasa-tumunu-tazele"));
    durumDizi->addWidget(durumSatiri_, 1);
    durumDizi->addWidget(tazele_);
    solDizi->addWidget(durum);

    sekmeler_ = new KasaSekmeler([d](const QString &anahtar) { d->sekmeSec(anahtar); }, sol);
    solDizi->addWidget(sekmeler_);
    aramaBasligi_ = new QLabel(sol);
    aramaBasligi_->setObjectName(QStringLiteral("kasa-arama-basligi"));
    // As high as the tabs it takes the place of, so the product grid does not jump when a search
    // starts or ends.
    aramaBasligi_->setFixedHeight(KasaSekmeler::kYukseklik);
    solDizi->addWidget(aramaBasligi_);

    // Holds back the filtering for a short run of digits, see solPaneliYenile. When it fires, the
    // text of that moment is noted as the one to filter by, and the panel is drawn again; this
    // time the comparison there lets it through.
    rakamBeklemesi_ = new QTimer(this);
    rakamBeklemesi_->setSingleShot(true);
    rakamBeklemesi_->setInterval(KasaSatisDenetleyici::kHizliTusMs);
    connect(rakamBeklemesi_, &QTimer::timeout, this, [this] {
        suzulecekRakamlar_ = denetleyici_->okuyucu().trimmed();
        solPaneliYenile();
    });

    urunler_ = new QStackedWidget(sol);
    izgara_ = new KasaUrunIzgarasi(&tokensizIstemciProvider(oturum_), urunler_);
    connect(izgara_, &KasaUrunIzgarasi::urunSecildi, d, [d](const KasaUrun &u) { d->karttanEkle(u); });
    bos_ = new DpxBos(Ikon{0xF49E}, QString(), urunler_);
    urunler_->addWidget(izgara_);
    urunler_->addWidget(bos_);
    solDizi->addWidget(urunler_, 1);
    satir->addWidget(sol, 1);

    KasaSepetPaneliEylemleri sepet;
    sepet.satirSec = [d](const QString &a) {
        d->satirSec(a);
    };
    sepet.miktarAyarla = [d](const QString &a, double m) {
        d->miktarAyarla(a, m);
    };
    sepet.satirSil = [d](const QString &a) {
        d->satirSil(a);
    };
    sepet.ode = [d] {
        d->odemeAl();
    };
    sepet.beklet = [d] {
        d->beklet();
    };
    sepet.indirim = [d] {
        d->indirim();
    };
    sepet.not_ = [d] {
        d->notEkle();
    };
    sepet.temizle = [d] {
        d->iptal();
    };
    sepet.tekrarDene = [d] {
        d->tekrarDene();
    };
    sepet.birak = [d] {
        d->belirsizBirak();
    };
    sepet.gecmis = [d] {
        d->gecmisAc();
    };
    sepetPaneli_ = new KasaSepetPaneli(sepet, &tokensizIstemciProvider(oturum_), satisDuzeni_);
    satir->addWidget(sepetPaneli_);

    // Locked: the PIN overlay over everything, the only way back besides signing out.
    KasaAktarim *aktarim = &kasaAktarimProvider(oturum_);
    // A child of the screen and not of the sale page, so it stays usable while yenile disables
    // that page. A PIN that is accepted leads to the controller's kilitAcildi, which owns the
    // locked state; the cover does not unlock anything by itself.
    kilitKapagi_ = new KasaKilitKatmani(
        denetleyici_->kasiyerAdi(),
        [aktarim](QString pin) { return KasaKilitIstemci(*aktarim).kilitAc(std::move(pin)); },
        [d] { d->kilitAcildi(); }, [d] { d->oturumuKapat(); }, this);
    kilitKapagi_->setObjectName(QStringLiteral("kasa-kilit-kapagi"));
    kilitKapagi_->hide();
    // The screen filters its own events too, to keep the lock cover as large as itself.
    installEventFilter(this);
    kisayollariKur();
}

// The shortcuts work only while the focus is in this screen or a child of it, so keys pressed in
// another part of the window do not act on this sale. They are collected in kisayollar_ because
// yenile has to switch them off while the till is locked.
void KasaSatisEkrani::kisayollariKur() {
    KasaSatisDenetleyici *d = denetleyici_.get();
    const auto bagla = [&](QKeySequence tus, std::function<void()> eylem) {
        auto *k = new QShortcut(tus, this);
        k->setContext(Qt::WidgetWithChildrenShortcut);
        k->setAutoRepeat(true);
        connect(k, &QShortcut::activated, this, [eylem] { eylem(); });
        kisayollar_.append(k);
    };
    bagla(QKeySequence(Qt::Key_F2), [d] { d->aramaOdakla(); });
    bagla(QKeySequence(Qt::Key_F4), [d] { d->miktarSor(); });
    bagla(QKeySequence(Qt::Key_F8), [d] { d->beklet(); });
    bagla(QKeySequence(Qt::Key_F9), [d] { d->indirim(); });
    bagla(QKeySequence(Qt::Key_F10), [d] { d->odemeAl(); });
    bagla(QKeySequence(Qt::Key_Escape), [d] { d->iptal(); });
    bagla(QKeySequence(Qt::CTRL | Qt::Key_L), [d] { d->kilitle(); });
    bagla(QKeySequence(Qt::Key_F11), [d] { d->tamEkranDegistir(); });
}

void KasaSatisEkrani::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // Put off to the next turn of the event loop, when the show event has been dealt with. With
    // this screen as the timer's context the call is dropped if the screen is deleted before then.
    QTimer::singleShot(0, this, [this] {
        if (denetleyici_)
            denetleyici_->odakla();
    });
}

// Serves three watched objects: the sale page, the screen itself and, while a copy is open, the
// window the copy lies on. Resizes are only observed and still reach their widgets.
bool KasaSatisEkrani::eventFilter(QObject *nesne, QEvent *olay) {
    if (olay->type() == QEvent::Resize) {
        // The basket takes 36 percent of the sale page, held between 330 and 460 pixels. A page
        // 1000 wide gives 360; at 800 the share would be 288 and becomes 330; at 1400 it would be
        // 504 and becomes 460.
        if (nesne == satisDuzeni_ && sepetPaneli_)
            sepetPaneli_->setFixedWidth(std::clamp(int(satisDuzeni_->width() * 0.36), 330, 460));
        if (nesne == this && kilitKapagi_)
            kilitKapagi_->setGeometry(rect());
        if (kopya_ && nesne == kopya_->parentWidget())
            kopya_->setGeometry(kopya_->parentWidget()->rect());
    }
    return QWidget::eventFilter(nesne, olay);
}

// ---- Drawing ----

void KasaSatisEkrani::yenile() {
    // Setting widgets and the window lock can signal back into this method. A call that arrives
    // during a redraw is dropped, not queued, so whatever a redraw step changes must be read after
    // that step.
    if (!denetleyici_ || yenileniyor_)
        return;
    yenileniyor_ = true;
    KasaSatisDenetleyici *d = denetleyici_.get();
    const KasaAyar &ayar = kasaAyarProvider(oturum_).deger();
    // The palette goes first, since the steps below take their colours from it.
    kapsam_->paletAyarla(KsPalet::sec(ayar.koyuTema()));
    const KsPalet &p = kapsam_->palet();

    // Chosen before the panels are drawn: the test on the current page further down depends on it,
    // and a page that was hidden is brought up to date in the same pass that shows it.
    govdeyiSec();

    const KasaYetki &yetki = kasaYetkiProvider(oturum_).deger();
    QStringList baslik{kModul};
    if (const QString kasa = d->kasaAdi(); !kasa.isEmpty())
        baslik << kasa;
    if (!d->kasiyerAdi().isEmpty())
        baslik << d->kasiyerAdi();
    // The sign-out button is offered on a full screen of its own, but not on a copy, which has a
    // screen to go back to.
    ustCubuk_->ayarla(KasaUstCubukDurumu{.baslik = baslik.join(QStringLiteral("  ·  ")),
                                         .satabilir = yetki.erisim && yetki.satis,
                                         .koyu = p.koyu,
                                         .tamEkranda = d->tamEkrandaGorunur(),
                                         .cikisVar = tamEkran_ && !geriSayfa_,
                                         .bekleyen = int(d->bekletilenler().size())});

    if (govde_->currentWidget() == satisDuzeni_) {
        solPaneliYenile();
        sepetPaneli_->ayarla(
            KasaSepetPaneliDurumu::akistan(d->sepet(), d->secili(), d->sepetKilitli(), *d->akis()));
    }

    // The cover hides the sale, but that alone would not stop the keyboard; the sale page and the
    // shortcuts are therefore disabled as well. It is raised at each redraw so that it lies above
    // this screen's other children.
    const bool kilitli = d->kilitli();
    kilitKapagi_->setVisible(kilitli);
    if (kilitli) {
        kilitKapagi_->setGeometry(rect());
        kilitKapagi_->raise();
    }
    satisDuzeni_->setEnabled(!kilitli);
    for (QShortcut *k : kisayollar_)
        k->setEnabled(!kilitli);
    // The lock is the whole window's, whoever locked: in the main shell nothing of another
    // screen shows or opens until the PIN or a sign-out.
    pencereKilidiProvider(oturum_).ayarla(this, kilitli);
    yenileniyor_ = false;
}

// Shows the sale page, or a card that says why there is none. The first reason that fits wins: no
// access, then no right to sell, then a product load that failed with nothing in the cache. An
// empty key means no reason was found.
void KasaSatisEkrani::govdeyiSec() {
    KasaSatisDenetleyici *d = denetleyici_.get();
    const KasaYetki &yetki = kasaYetkiProvider(oturum_).deger();
    KasaUrunOnbellegi *onbellek = d->onbellek();
    QString anahtar;
    std::function<QWidget *()> kartKur;
    if (!yetki.erisim) {
        anahtar = QStringLiteral("erisim");
        kartKur = [] {
            return ksDurumKarti(DpxDurumKarti::Ayar{
                .simge = Ikon{0xF788},
                .baslik = QStringLiteral("Zelpa Market kullanılamıyor"),
                .metin = QStringLiteral("Bu firmada Zelpa Market açık değil ya da hesabınıza kasa yetkisi "
                                        "verilmemiş. Yöneticinize başvurun."),
                .ton = Tema::hata,
                .eylemler = {}});
        };
    } else if (!yetki.satis) {
        anahtar = QStringLiteral("satis");
        kartKur = [] {
            return ksDurumKarti(DpxDurumKarti::Ayar{
                .simge = Ikon{0xF023},
                .baslik = QStringLiteral("Kasa satış yetkiniz yok"),
                .metin = QStringLiteral("Yöneticinizden \"Kasada satış\" (cash.sell) izni isteyin."),
                .ton = Tema::hata,
                .eylemler = {}});
        };
    } else if (onbellek && onbellek->bos() && onbellek->hata() && !onbellek->senkronda()) {
        // Reached only with an empty cache and no sync running. With products in the cache the
        // sale goes on and the error appears in the status line. The error is copied, because the
        // card's builder must not depend on what the cache holds later.
        const KsHata hata = *onbellek->hata();
        anahtar = QStringLiteral("hata:") + hata.mesaj();
        kartKur = [hata, d] {
            return ksHataKarti(hata, [d] { d->onbellek()->senkron(true); });
        };
    }
    if (anahtar.isEmpty()) {
        govde_->setCurrentWidget(satisDuzeni_);
        return;
    }
    // A card is rebuilt only when its key changes, so a redraw does not replace a card the user is
    // about to click. The message is part of the error key: another error gives a new card, the
    // same one brings the old card back.
    if (anahtar != kartAnahtari_) {
        delete kart_;
        kart_ = kartKur();
        kart_->setParent(kartYeri_);
        kartYeri_->layout()->addWidget(kart_);
        kartAnahtari_ = anahtar;
    }
    govde_->setCurrentWidget(kartYeri_);
}

// Called by yenile and by the digit timer. It may stop half way: the field, the busy sign and the
// status line are always drawn, the product list only when the typed text is ready to be searched.
void KasaSatisEkrani::solPaneliYenile() {
    KasaSatisDenetleyici *d = denetleyici_.get();
    KasaUrunOnbellegi *onbellek = d->onbellek();
    const KsPalet &p = kapsam_->palet();
    serit_->metinAyarla(d->okuyucu());
    serit_->mesgul()->calisiyorAyarla(d->mesgulGostergesi());
    serit_->stoktaAnahtari()->acikAyarla(d->stoktaAra());

    const QString durum = durumMetni();
    if (durumSatiri_->text() != durum) {
        durumSatiri_->setText(durum);
        durumSatiri_->setToolTip(durum);
    }
    // The warning colour follows the cache's last error, even when products from the cache can
    // still be sold.
    stilAyarla(durumSatiri_, QStringLiteral("color: %1; font-size: 12px;")
                                 .arg(renk(onbellek && onbellek->hata() ? p.uyari : p.soluk)));
    tazele_->setEnabled(onbellek && !onbellek->senkronda());

    const bool arama = d->aramaKipi();
    const QString metin = d->okuyucu().trimmed();
    const QString kod = ksCarpanAyir(metin).second;
    // Up to three digits in a search count as the possible start of a code. An empty code passes
    // as well, since all_of is true for no characters.
    const bool rakamBasi = arama && kod.size() < 4 && std::all_of(kod.cbegin(), kod.cend(), [](QChar c) {
                               return c >= QLatin1Char('0') && c <= QLatin1Char('9');
                           });
    // The old list stays while digits are still coming in, so a quick run does not filter at every
    // key. For "12" then "123" the timer starts and is started again; once it runs out, "123" is
    // noted, the texts match and the list is filtered. Each redraw in between also restarts the
    // wait.
    if (rakamBasi && metin != suzulecekRakamlar_) {
        rakamBeklemesi_->start();
        return;
    }
    // Any other text is filtered at once. The noted digits are forgotten, so typing the same ones
    // later waits again.
    if (!rakamBasi) {
        rakamBeklemesi_->stop();
        suzulecekRakamlar_.clear();
    }
    const KasaUrunListesi urunler = d->panelUrunleri();
    sekmeler_->setVisible(!arama);
    aramaBasligi_->setVisible(arama);
    if (arama) {
        aramaBasligi_->setText(aramaBasligi(urunler.size()));
        stilAyarla(aramaBasligi_, QStringLiteral("color: %1; font-size: 13px;").arg(renk(p.soluk)));
    } else if (onbellek) {
        sekmeler_->ayarla(onbellek->kategoriler(), d->sekme());
    }
    izgara_->ayarla(urunler);
    // An empty list has three causes with different texts: the first load is still running, the
    // search has no hit, or the chosen tab has nothing to sell.
    if (urunler.isEmpty()) {
        QString metin;
        if (onbellek && onbellek->senkronda() && onbellek->bos())
            metin = QStringLiteral("Ürünler yükleniyor…");
        else if (arama)
            metin = QStringLiteral("Eşleşen ürün yok.");
        else
            metin = QStringLiteral("Satışa açık ürün yok.");
        bos_->ayarla(Ikon{0xF49E}, metin);
        urunler_->setCurrentWidget(bos_);
    } else {
        urunler_->setCurrentWidget(izgara_);
    }
}

// A style sheet set again, even the same, makes Qt restyle the label and lay its row out anew.
void KasaSatisEkrani::stilAyarla(QLabel *etiket, const QString &stil) {
    if (etiket->styleSheet() != stil)
        etiket->setStyleSheet(stil);
}

QString KasaSatisEkrani::durumMetni() const {
    // The order of the tests decides the text. A first load comes before an old error; without an
    // error the count is shown, for example "120 ürün · 14:05 güncellendi · tazeleniyor…", where
    // the time needs a successful sync and the last part a running one.
    const KasaUrunOnbellegi *o = denetleyici_ ? denetleyici_->onbellek() : nullptr;
    if (!o)
        return {};
    if (o->senkronda() && o->bos())
        return QStringLiteral("Ürünler yükleniyor…");
    if (!o->hata()) {
        QString metin = QString::number(o->adet()) + QStringLiteral(" ürün");
        if (o->sonBasari())
            metin += QStringLiteral(" · ") + o->sonBasari()->time().toString(QStringLiteral("HH:mm")) +
                     QStringLiteral(" güncellendi");
        if (o->senkronda())
            metin += QStringLiteral(" · tazeleniyor…");
        return metin;
    }
    // With nothing in the cache the error stands alone, as a count of zero products would say
    // nothing more.
    if (o->bos())
        return o->hata()->mesaj();
    return QStringLiteral("Sunucuya ulaşılamadı — %1 ürün önbellekten (%2)")
        .arg(o->adet())
        .arg(o->hata()->mesaj());
}

QString KasaSatisEkrani::aramaBasligi() const {
    if (!denetleyici_ || !denetleyici_->aramaKipi())
        return {};
    return aramaBasligi(denetleyici_->panelUrunleri().size());
}

QString KasaSatisEkrani::aramaBasligi(qsizetype adet) const {
    return QStringLiteral("\"%1\" için %2 ürün").arg(denetleyici_->okuyucu().trimmed()).arg(adet);
}

QString KasaSatisEkrani::govde() const {
    return govde_->currentWidget() == satisDuzeni_ ? QStringLiteral("satis") : QStringLiteral("kart");
}

// ---- What the controller asks of the widgets ----

bool KasaSatisEkrani::gorunur() const {
    // Stays true when something merely covers the screen, which is why ustteBaskaSeyVar is a
    // question of its own.
    return isVisible();
}

// Looks for Qt's own popups and modal windows first, then for the boxes inside the window, then
// for this screen's copy. The boxes are looked up by window, so one that another screen opened
// there counts too.
bool KasaSatisEkrani::ustteBaskaSeyVar() const {
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return true;
    // The till's windows are boxes inside the program's window, not windows of their own.
    if (DpxDiyalogKatmani::enUstteki(window()))
        return true;
    return kopya_ && kopya_->isVisible();
}

bool KasaSatisEkrani::okuyucuOdakta() const {
    return serit_->alan()->hasFocus();
}

// False while a status card is shown, as the field sits on the hidden page of the stack.
bool KasaSatisEkrani::okuyucuYerlesik() const {
    return serit_->alan()->isVisible();
}

// Tells whether typed keys already have a place to go. Read-only fields take no typing and do not
// count, and neither does the reader field itself. Spin boxes are tested apart because they hold
// the focus themselves instead of their inner line edit.
bool KasaSatisEkrani::baskaMetinAlaniOdakta() const {
    QWidget *odak = QApplication::focusWidget();
    if (!odak || odak == serit_->alan())
        return false;
    if (auto *a = qobject_cast<QLineEdit *>(odak))
        return !a->isReadOnly();
    if (auto *a = qobject_cast<QTextEdit *>(odak))
        return !a->isReadOnly();
    if (auto *a = qobject_cast<QPlainTextEdit *>(odak))
        return !a->isReadOnly();
    if (auto *a = qobject_cast<QAbstractSpinBox *>(odak))
        return !a->isReadOnly();
    return false;
}

// The widget test comes first because it makes the static_cast valid. isAncestorOf is false across
// window borders, so a separate dialog window counts as outside even if this screen is its parent.
bool KasaSatisEkrani::icinde(const QObject *nesne) const {
    if (!nesne || !nesne->isWidgetType())
        return false;
    const auto *w = static_cast<const QWidget *>(nesne);
    return w == this || isAncestorOf(w);
}

// Does nothing while the field is hidden. With the text selected, the next key or scan replaces it
// instead of being added to it.
void KasaSatisEkrani::okuyucuyaOdaklan(bool tumunuSec) {
    if (!serit_->alan()->isVisible())
        return;
    serit_->alan()->setFocus(Qt::OtherFocusReason);
    if (tumunuSec)
        serit_->alan()->selectAll();
}

void KasaSatisEkrani::usttekileriKapat() {
    // Popups go before modal windows, because a popup can be open on top of one. The count is
    // limited since a window may refuse to close, and the loop would then find the same one for
    // ever.
    for (int i = 0; i < 10; ++i) {
        QWidget *ust = QApplication::activePopupWidget();
        if (!ust)
            ust = QApplication::activeModalWidget();
        if (!ust || ust == window())
            break;
        ust->close();
    }
    // The till's own dialogs are boxes inside the window, above the lock's cover: they close too,
    // or the sale would stay readable and operable behind a locked till.
    for (int i = 0; i < 10; ++i) {
        // The top box is looked up again on each round, as closing one brings up the one below it.
        // Each is closed with an empty result.
        DpxDiyalogKatmani *kutu = DpxDiyalogKatmani::enUstteki(window());
        if (!kutu)
            break;
        kutu->kapat({});
    }
}

void KasaSatisEkrani::odagiBirak() {
    QWidget *odak = QApplication::focusWidget();
    // Only a focus inside this screen is cleared; a dialog or another screen keeps its own.
    if (odak && icinde(odak))
        odak->clearFocus();
}

// Opens at most one copy at a time. It is a complete screen with its own widgets and controller,
// made a child of the window so that it can cover everything in it.
void KasaSatisEkrani::tamEkranKopyasiAc() {
    QWidget *pencere = window();
    if (kopya_ || !pencere)
        return;
    auto *kopya = new KasaSatisEkrani(oturum_, true, pencere);
    // Marks the copy as a page that can be closed again. The constructor has already drawn it once
    // without this mark, so the yenile below is needed to take the sign-out button away.
    kopya->geriSayfa_ = true;
    QPointer<KasaSatisEkrani> ben(this);
    // Runs at the end of the copy's destructor. The opener is told one event-loop turn later, when
    // the copy is completely gone, and is tested twice because it may be destroyed in between as
    // well.
    kopya->kapaninca_ = [ben] {
        if (ben && ben->denetleyici_)
            QTimer::singleShot(0, ben, [ben] {
                if (ben && ben->denetleyici_)
                    ben->denetleyici_->tamEkranKopyasiKapandi();
            });
    };
    kopya_ = kopya;
    // Lets eventFilter resize the copy with the window. Installing the same filter again at a
    // later opening does not make it run twice.
    pencere->installEventFilter(this);
    kopya->setGeometry(pencere->rect());
    kopya->yenile();
    kopya->show();
    kopya->raise();
}

void KasaSatisEkrani::sayfayiKapat() {
    // Only a copy can be closed this way; a screen that was not opened over another ignores the
    // call.
    if (!geriSayfa_)
        return;
    hide();
    // Deleted later because the request can come from the copy's own controller or widgets, which
    // are still on the call stack. The destructor then tells the opener through kapaninca_.
    deleteLater();
}

} // namespace tarvix
