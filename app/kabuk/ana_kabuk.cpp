#include "app/kabuk/ana_kabuk.h"

#include "app/kabuk/bildirim_kosesi.h"

#include "app/bildirim/py_yerli_rota.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/menu_durumu.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/pencere_kilidi.h"
#include "app/kabuk/alt_cubuk.h"
#include "app/kit/dpx_eylem_cubugu.h"
#include "app/kabuk/ilk_kare_sonrasi.h"
#include "app/kabuk/kabuk_durumu.h"
#include "app/kabuk/kabuk_kilidi.h"
#include "app/kabuk/kenar_acilir_panel.h"
#include "app/kabuk/kenar_cubugu.h"
#include "app/kabuk/modal_rota_bekcisi.h"
#include "app/kabuk/sag_paneller.h"
#include "app/kabuk/tepsi_besleyici.h"
#include "app/kabuk/ust_cubuk.h"
#include "app/kit/dpx_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/menu/rota_bul.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

namespace tarvix {

AnaKabuk::AnaKabuk(Kapsayici &kapsayici, QWidget *ust, SagPanelBolgesi::PanelKurucu panelKurucu)
    : QWidget(ust), kapsayici_(kapsayici) {
    setObjectName(QStringLiteral("AnaKabuk"));
    // The shell takes the focus when nothing inside it holds it, so its shortcuts always arrive.
    setFocusPolicy(Qt::StrongFocus);

    if (!panelKurucu)
        panelKurucu = [&kapsayici](SagPanel panel, QWidget *ust) {
            return sagPanelKur(kapsayici, panel, ust);
        };

    kenar_ = new KenarCubugu(kapsayici, this);
    ustCubuk_ = new UstCubuk(kapsayici, this);
    altCubuk_ = new AltCubuk(kapsayici, this);
    // Its buttons ("Güncellemeleri denetle") are working controls: toasts stand above it.
    dpxEylemCubuguIsaretle(altCubuk_);
    sagPanel_ = new SagPanelBolgesi(
        std::move(panelKurucu), [&kapsayici] { return teamsGenisMi(kapsayici); }, this);
    icerikAlani_ = new QWidget(this);
    icerikAlani_->setObjectName(QStringLiteral("kabukIcerigi"));
    dpxDikeyDuzen(icerikAlani_);
    // The notification cards stand in the shown screen's free corner, clear of the bars, the
    // right-hand panel and the screen's action bars.
    bildirimKosesi_ = new KabukBildirimKosesi(icerikAlani_);

    auto *satir = dpxYatayDuzen(nullptr, 0);
    satir->addWidget(icerikAlani_, 1);
    satir->addWidget(sagPanel_);

    auto *sutun = dpxDikeyDuzen(nullptr, 0);
    sutun->addWidget(ustCubuk_);
    sutun->addLayout(satir, 1);
    sutun->addWidget(altCubuk_);

    auto *yerlesim = dpxYatayDuzen(this, 0);
    yerlesim->addWidget(kenar_);
    yerlesim->addLayout(sutun, 1);

    // The alert services ask through this whether a clicked alert opens here or in the web panel.
    // The test outlives the session: it asks the process's container, whose table it is.
    Kapsayici *surec = kapsayici.surec() ? kapsayici.surec() : &kapsayici;
    kapsayici.al<PyYerliRota>().testiKaydet(
        [surec](const QString &r) { return masaustuEkraniVar(*surec, r); });

    auto &rota = kapsayici.al<SeciliRota>();
    // The first of the route's guards: while the window is locked (the till's PIN lock) no move
    // goes, nor waits to go.
    PencereKilidi &kilit = pencereKilidiProvider(kapsayici);
    // Next: while a modal box is open the route waits for it.
    new ModalRotaBekcisi(rota, this);
    connect(&rota, &SeciliRota::degisti, this, [this] {
        basligiGuncelle();
        // On the next turn: what moved the route (often the screen that goes) finishes first.
        QTimer::singleShot(0, this, &AnaKabuk::icerigiGuncelle);
    });
    // The screen wrote its state into its route: it stays, and is the route's screen.
    connect(&rota, &SeciliRota::yerindeDegisti, this, [this](const QString &r) {
        if (icerik_)
            icerikRotasi_ = r;
    });
    auto &panel = kapsayici.al<SagPanelDurumu>();
    connect(&panel, &SagPanelDurumu::degisti, sagPanel_, &SagPanelBolgesi::ayarla);
    sagPanel_->ayarla(panel.deger());
    asistanAcmaIstekleriniIzle(kapsayici, this);
    teamsGenisIzle(kapsayici, sagPanel_, [this] { sagPanel_->genislikDegisti(); });

    auto &menu = kapsayici.al<MenuDurumu>();
    connect(&menu, &MenuDurumu::degisti, this, &AnaKabuk::basligiGuncelle);
    // Once this build is done: the menu refreshes now and then every 300 s on its own timer,
    // which stops when the shell goes.
    QTimer::singleShot(0, this, [this, &menu] { menu.zamanlayiciyiBaslat(this); });

    kisayollariKur();
    // While locked the screen that holds the lock is all the window shows.
    kilit_ = std::make_unique<KabukKilidi>(
        kilit, this, QList<QWidget *>{kenar_, ustCubuk_, altCubuk_, sagPanel_}, kisayollar_);
    icerigiGuncelle();

    // The modules' and background features' services (reminders, marketplace alerts, label
    // printing) run while the shell is up. Those the top bar shows start now, so its first frame
    // is laid out as it stays; the rest, and the tray, which reads their shares once they have
    // started, just after the first frame, which they would otherwise hold up.
    for (const ModulKaydi &modul : modulListesi(kapsayici).moduller())
        if (modul.kabukHizmetleri && modul.kabukHizmetleriUstCubukta)
            modul.kabukHizmetleri(kapsayici, this);
    ilkKaredenSonra(ustCubuk_, [this, &kapsayici] {
        for (const ModulKaydi &modul : modulListesi(kapsayici).moduller())
            if (modul.kabukHizmetleri && !modul.kabukHizmetleriUstCubukta)
                modul.kabukHizmetleri(kapsayici, this);
        new TepsiBesleyici(kapsayici, tepsiProvider(kapsayici), this);
    });

    // The focus's home is the shown screen, then the shell: when a control of the bars gives the
    // focus up (the search field after Esc or after running an entry, a pop-up or panel that
    // closes, a screen that is dropped) and nothing else takes it, it goes back to the screen's
    // widget that had it, so that the screen's own keys (the till's F2, F10, Ctrl+L) and the
    // shell's keep working without a click.
    connect(qApp, &QApplication::focusChanged, this, &AnaKabuk::odakDegisti);
}

AnaKabuk::~AnaKabuk() {
    // QWidget's destructor clears the focus, which emits focusChanged while this object is
    // no longer an AnaKabuk: the slot must not run then.
    disconnect(qApp, &QApplication::focusChanged, this, &AnaKabuk::odakDegisti);
    kilit_.reset();
}

QString AnaKabuk::pencereBasligi(const SunucuMenuAgaci &menu, const QString &rota) {
    const std::optional<QString> etiket = rotaEtiketi(menu, rota);
    return etiket ? *etiket + QStringLiteral(" — Tarvix") : QStringLiteral("Tarvix");
}

bool AnaKabuk::event(QEvent *olay) {
    // Back from another program with nothing focused (the window remembers no focus when the
    // last one was given up): the shell takes it.
    if (olay->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, &AnaKabuk::odagiGeriAl);
    return QWidget::event(olay);
}

void AnaKabuk::showEvent(QShowEvent *) {
    if (!ilkGosterim_)
        return;
    ilkGosterim_ = false;
    // Coming from the login screen nothing inside holds the focus: the shell takes it, so its
    // shortcuts work at once.
    if (QWidget *odak = QApplication::focusWidget(); !odak || !isAncestorOf(odak))
        setFocus(Qt::OtherFocusReason);
    // After the first build: name the window.
    QTimer::singleShot(0, this, [this] { basligiGuncelle(); });
}

void AnaKabuk::odakDegisti(QWidget *eski, QWidget *yeni) {
    if (yeni && icerik_ && icerik_->isAncestorOf(yeni)) {
        icerikOdagi_ = yeni;
        return;
    }
    // Lost (nothing took it) from the shell or from a box laid over the window (a dialog that
    // closed with nothing left to give it back to), or handed to the shell itself, which only
    // holds it for want of a better place.
    if (yeni ? yeni == this && eski != this : eski && (kabuktaMi(eski) || ayniPencerede(eski)))
        QTimer::singleShot(0, this, &AnaKabuk::odagiGeriAl);
}

bool AnaKabuk::kabuktaMi(const QWidget *w) const {
    // Across windows: a pop-up of the top bar is a window of its own under its button.
    for (; w; w = w->parentWidget())
        if (w == this)
            return true;
    return false;
}

bool AnaKabuk::ayniPencerede(const QWidget *w) const {
    return w->window() == window();
}

QWidget *AnaKabuk::odakHedefi() {
    if (icerik_)
        for (QWidget *w : {icerikOdagi_.data(), icerik_->focusWidget()})
            if (w && icerik_->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
                w->focusPolicy() != Qt::NoFocus)
                return w;
    return this;
}

void AnaKabuk::odagiGeriAl() {
    // Not while the window is in the background (another program has the focus), once the
    // session gate has put the shell aside, or when something else has taken the focus since.
    if (isHidden() || !window()->isActiveWindow())
        return;
    QWidget *simdiki = QApplication::focusWidget();
    if (simdiki && simdiki != this)
        return;
    if (QWidget *hedef = odakHedefi(); hedef != simdiki)
        hedef->setFocus(Qt::OtherFocusReason);
}

void AnaKabuk::kisayollariKur() {
    struct Kisayol {
        QKeySequence tus;
        std::function<void()> eylem;
    };
    Kapsayici &k = kapsayici_;
    const Kisayol kisayollar[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_K),
         [&k] {
             k.al<AramaIstegi>().iste();
         }},
        {QKeySequence(Qt::CTRL | Qt::Key_B),
         [&k] {
             k.al<KenarDar>().degistir();
         }},
        {QKeySequence(Qt::CTRL | Qt::Key_J),
         [&k] {
             k.al<SagPanelDurumu>().degistir(SagPanel::asistan);
         }},
        {QKeySequence(Qt::CTRL | Qt::Key_T),
         [&k] {
             k.al<SagPanelDurumu>().degistir(SagPanel::teams);
         }},
        {QKeySequence(Qt::Key_Escape),
         [this, &k] {
             if (k.al<SagPanelDurumu>().deger() != SagPanel::yok)
                 k.al<SagPanelDurumu>().kullaniciKapat();
             else
                 escEkranaVer();
         }},
    };
    for (const Kisayol &kisayol : kisayollar) {
        auto *k = new QShortcut(kisayol.tus, this);
        // Not window-wide: a dialog laid over the window (the kit's in-window boxes) holds the
        // focus outside the shell, and Esc there is the dialog's. The shell keeps the focus
        // whenever nothing inside it holds it (odagiGeriAl), so these always arrive.
        k->setContext(Qt::WidgetWithChildrenShortcut);
        k->setAutoRepeat(true);
        connect(k, &QShortcut::activated, this, kisayol.eylem);
        kisayollar_.append(k);
        if (kisayol.tus == QKeySequence(Qt::Key_Escape))
            escKisayolu_ = k;
    }
}

void AnaKabuk::escEkranaVer() {
    // The shortcut takes Esc before any widget of the shell sees it, wherever the focus is in the
    // sidebar, the bars or the screen; with no panel to close it is the screen's ("Seçimi temizle
    // (Esc)"), given to its focused widget so that it rises through the screen as a key would.
    if (!icerik_)
        return;
    QWidget *odak = QApplication::focusWidget();
    QWidget *hedef = odak && icerik_->isAncestorOf(odak) ? odak : icerik_;
    // A key sent to a widget is offered to the shortcuts first: this one steps aside meanwhile.
    escKisayolu_->setEnabled(false);
    QKeyEvent bas(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(hedef, &bas);
    escKisayolu_->setEnabled(true);
}

void AnaKabuk::icerigiGuncelle() {
    const QString rota = kapsayici_.al<SeciliRota>().deger();
    if (icerik_ && rota == icerikRotasi_)
        return;
    QWidget *eski = icerik_;
    icerikRotasi_ = rota;
    icerik_ = ekranUret(kapsayici_, rota, icerikAlani_);
    icerikAlani_->layout()->addWidget(icerik_);
    if (eski) {
        const bool odakEskide = eski->isAncestorOf(QApplication::focusWidget()) || eski->hasFocus();
        eski->hide();
        eski->deleteLater();
        if (odakEskide)
            setFocus();
    }
    icerik_->show();
    bildirimKosesi_->yenile();
}

void AnaKabuk::basligiGuncelle() {
    // Sign-out resets the route after the session gate has already put the shell aside (it goes
    // at the next turn of the event loop): the title is no longer the shell's to set.
    if (isHidden())
        return;
    window()->setWindowTitle(
        pencereBasligi(kapsayici_.al<MenuDurumu>().agac(), kapsayici_.al<SeciliRota>().deger()));
}

} // namespace tarvix
