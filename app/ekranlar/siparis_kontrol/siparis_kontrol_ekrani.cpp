/*
 * Builds the scan station and drives it: text from the scan field goes through gonder() to the
 * station object, which looks the code up through the client and hands the answer to sonucGeldi()
 * for sound and flash. Changes in the station or in the busy marks lead to yenile(), which redraws
 * the badge, warning strip, verdict panel and history card from the station's state. History
 * changes pass through gecmisKaydet() and a timer to the local store. Without the view right kur()
 * stops early, and a null alan_ then tells the other methods that no station widgets exist.
 */
#include "app/ekranlar/siparis_kontrol/siparis_kontrol_ekrani.h"

#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/siparis_kontrol/siparis_kontrol_istemci.h"
#include "app/ekranlar/siparis_kontrol/sk_flas.h"
#include "app/ekranlar/siparis_kontrol/sk_gecis.h"
#include "app/ekranlar/siparis_kontrol/sk_hata_metni.h"
#include "app/ekranlar/siparis_kontrol/sk_iptal_denetleyici.h"
#include "app/ekranlar/siparis_kontrol/sk_iptal_listesi.h"
#include "app/ekranlar/siparis_kontrol/sk_istasyon.h"
#include "app/ekranlar/siparis_kontrol/sk_okuyucular.h"
#include "app/ekranlar/siparis_kontrol/sk_paneller.h"
#include "app/ekranlar/siparis_kontrol/sk_ses.h"
#include "app/ekranlar/siparis_kontrol/sk_tus_yakalayici.h"
#include "app/ekranlar/siparis_kontrol/sk_yazi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_iki_sutun.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/ikon_etiketi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

constexpr int kKayitGecikmesiMs = 500;
constexpr int kRozetGecisMs = 150;

// Null both when the container holds no AuthNotifier and when its state names no signed-in user,
// so callers test one pointer for either case.
const MobileUser *kullanici(Kapsayici &oturum) {
    const AuthNotifier *auth = oturum.bul<AuthNotifier>();
    return auth ? auth->state().girisYapan() : nullptr;
}

SkYetki yetkisi(Kapsayici &oturum) {
    const MobileUser *k = kullanici(oturum);
    if (!k)
        return {};
    return {.goruntule = k->can(QStringLiteral("orders.view")),
            .duzenle = k->can(QStringLiteral("orders.edit"))};
}

} // namespace

// The rights are read once here and stored by the other constructor; a later change to the user's
// rights does not reach a screen that is already open.
SiparisKontrolEkrani::SiparisKontrolEkrani(Kapsayici &oturum, QWidget *ust)
    : SiparisKontrolEkrani(oturum, SkYerelDepo::varsayilan(), yetkisi(oturum), ust) {}

// The order of the body matters: the player, station, busy marks and save timer must exist before
// kur(), whose closing yenile() already reads the station, and kur() must come before
// yerelYukle(), which refreshes the finished widgets.
SiparisKontrolEkrani::SiparisKontrolEkrani(Kapsayici &oturum, SkYerelDepo depo, SkYetki yetki, QWidget *ust)
    : QWidget(ust), oturum_(oturum), istemci_(&oturum.al<SiparisKontrolIstemci>()), depo_(std::move(depo)),
      yetki_(yetki) {
    // With nobody signed in both ids stay 0, and the history is then loaded and saved under 0 and
    // 0. With a user, the pair keeps apart the histories of people who share a computer.
    if (const MobileUser *k = kullanici(oturum)) {
        firma_ = k->companyId;
        kullanici_ = k->id;
    }
    ses_ = &skSesCalarProvider(oturum);
    QPointer<SiparisKontrolEkrani> ben(this);
    // The look-up callback captures the client pointer rather than the screen and sends the scan
    // number as text, so scan 7 goes out as "7". The other two callbacks capture this, so the
    // station must not call them once the screen is gone.
    istasyon_ = std::make_unique<SkIstasyon>(
        [istemci = istemci_](QString kod, int no) {
            return istemci->ara(std::move(kod), QString::number(no));
        },
        [this](const QList<SkGecmisKaydi> &g) { gecmisKaydet(g); },
        [this](const SkSonuc &s, bool guncel) { sonucGeldi(s, guncel); });
    // This signal can arrive before kur() has made the widgets, or on a screen that never gets
    // them; yenile() returns at once while alan_ is null.
    connect(istasyon_.get(), &SkIstasyon::degisti, this, &SiparisKontrolEkrani::yenile);
    mesgul_ = new SatirMesgulleri(this);
    connect(mesgul_, &SatirMesgulleri::degisti, this, &SiparisKontrolEkrani::yenile);
    kayitZamanlayici_ = new QTimer(this);
    kayitZamanlayici_->setSingleShot(true);
    kayitZamanlayici_->setInterval(kKayitGecikmesiMs);
    connect(kayitZamanlayici_, &QTimer::timeout, this, [this] {
        if (bekleyenKayit_) {
            // The list is copied out and the pending slot emptied before the write, so the
            // destructor finds nothing left over and does not write the same history a second
            // time.
            const QList<SkGecmisKaydi> g = *bekleyenKayit_;
            bekleyenKayit_.reset();
            kalici(g);
        }
    });
    kur();
    yerelYukle();
    // Deferred to the event loop because odakla() acts only when this screen is on top, which
    // cannot be so while it is still being constructed.
    QTimer::singleShot(0, this, [this] { odakla(); });
}

// Teardown runs by hand because istasyon_ is a member and dies before QWidget deletes the child
// widgets. Whatever reads the station or calls back into this screen has to be removed or silenced
// in this body.
SiparisKontrolEkrani::~SiparisKontrolEkrani() {
    delete yakalayici_;
    yakalayici_ = nullptr;
    kayitZamanlayici_->stop();
    // A save still waiting for its timer is written now, or the last scans would be lost. If the
    // stored history was never loaded the write is skipped, since the pending list would replace
    // the stored one without containing it.
    if (bekleyenKayit_ && gecmisYuklendi_)
        kalici(*bekleyenKayit_);
    istasyon_->birak();
    // Cuts the path from the station to yenile(), which would otherwise touch widgets and members
    // that are being destroyed.
    disconnect(istasyon_.get(), nullptr, this, nullptr);
    // The history card reads the station: it goes before the station does.
    delete gecmisKarti_;
    gecmisKarti_ = nullptr;
}

// Builds the page from top to bottom and wires it last. The header appears for everyone; the
// station, history and cancellation list only with the view right. Input helpers come at the end
// because they need alan_, and the closing yenile() needs the badge, strip, panel and history card
// to be in place.
void SiparisKontrolEkrani::kur() {
    setObjectName(QStringLiteral("siparisKontrolEkrani"));
    auto *kok = dpxDikeyDuzen(this, 14, {16, 16, 16, 16});

    // Header: title, what the station is for, and the way to the packing station.
    auto *baslik = new QWidget(this);
    auto *bh = dpxYatayDuzen(baslik, -1, {16, 12, 16, 12});
    bh->addWidget(new IkonEtiketi(Ikon{0xF3ED}, 22, QColor(P::mavi600), baslik));
    auto *bv = dpxDikeyDuzen(nullptr, 2);
    bv->addWidget(skYazi(QStringLiteral("Sipariş Kontrol"), 18, 700, P::gri900, baslik));
    QLabel *alt =
        skYazi(QStringLiteral("Kargo etiketini okutun: iptal edilen siparişi kargoya vermeden yakalayın."),
               13, 400, P::gri500, baslik);
    alt->setWordWrap(true);
    bv->addWidget(alt);
    bh->addLayout(bv, 1);
    // The late-cancellation list's counts, once it has reported a page.
    sayac_ = skYazi(QString(), 13, 600, P::gri700, baslik);
    sayac_->setObjectName(QStringLiteral("skIptalSayaci"));
    sayac_->setStyleSheet(QStringLiteral("color:%1;background:%2;border-radius:8px;padding:4px 10px;")
                              .arg(Tema::stilRengi(P::gri800), Tema::stilRengi(P::gri100)));
    // Hidden until the first page arrives, so that an empty count is not taken for zero
    // cancellations.
    sayac_->hide();
    bh->addWidget(sayac_);
    paketliSayac_ = skYazi(QString(), 13, 700, P::kirmizi700, baslik);
    paketliSayac_->setObjectName(QStringLiteral("skPaketliIptalSayaci"));
    paketliSayac_->setStyleSheet(
        QStringLiteral("color:%1;background:%2;border:1px solid %3;border-radius:8px;padding:4px 10px;")
            .arg(Tema::stilRengi(P::kirmizi700), Tema::stilRengi(P::kirmizi50),
                 Tema::stilRengi(P::kirmizi100)));
    paketliSayac_->hide();
    bh->addWidget(paketliSayac_);
    auto *paketleme = new DpxDugme({.etiket = QStringLiteral("Paketleme"),
                                    .simge = Ikon{0xF466},
                                    .eylem =
                                        [this] {
                                            ekranaGit(oturum_, QStringLiteral("/paketleme"));
                                        }},
                                   baslik);
    paketleme->setObjectName(QStringLiteral("skPaketleme"));
    bh->addWidget(paketleme);
    kok->addWidget(new DpxKart(baslik));

    // Without the view right only a notice is shown. The return leaves alan_, iptaller_, patlama_
    // and the panels null and installs no event filter, so code reachable from outside kur() must
    // check alan_ or iptaller_ before using them.
    if (!yetki_.goruntule) {
        auto *w = new QWidget(this);
        auto *v = dpxDikeyDuzen(w, -1, {24, 32, 24, 32});
        v->addWidget(new IkonEtiketi(Ikon{0xF023}, 36, QColor(P::gri400), w), 0, Qt::AlignHCenter);
        QLabel *m =
            skYazi(QStringLiteral("Sipariş Kontrol ekranını görüntüleme yetkiniz yok.\nYöneticinizden "
                                  "\"E-Ticaret görüntüleme\" izni isteyin."),
                   14, 500, P::gri700, w);
        m->setAlignment(Qt::AlignHCenter);
        m->setObjectName(QStringLiteral("skYetkiYok"));
        v->addWidget(m);
        kok->addWidget(new DpxKart(w));
        kok->addStretch();
        return;
    }

    // The station card: the reader strip, the late-cancellation strip, the decision panel.
    auto *istasyonGovde = new QWidget(this);
    auto *iv = dpxDikeyDuzen(istasyonGovde, 10, {12, 12, 12, 12});
    auto *serit = new QWidget(istasyonGovde);
    serit->setObjectName(QStringLiteral("skOkuyucu"));
    serit->setAttribute(Qt::WA_StyledBackground);
    serit->setStyleSheet(
        QStringLiteral("#skOkuyucu{background:%1;border-radius:12px;}").arg(Tema::stilRengi(P::gri900)));
    auto *sh = dpxYatayDuzen(serit, -1, {14, 8, 10, 8});
    sh->addWidget(new IkonEtiketi(Ikon{0xF02A}, 20, QColor(P::gri300), serit));
    alan_ = new QLineEdit(serit);
    alan_->setObjectName(QStringLiteral("skTaramaAlani"));
    alan_->setPlaceholderText(QStringLiteral("Kargo etiketini okutun — iptal mi diye bakalım..."));
    alan_->setFrame(false);
    QFont af = alan_->font();
    af.setPixelSize(20);
    af.setWeight(QFont::DemiBold);
    alan_->setFont(af);
    alan_->setStyleSheet(
        QStringLiteral("QLineEdit{color:%1;background:transparent;}").arg(Tema::stilRengi(P::beyaz)));
    sh->addWidget(alan_, 1);
    sesDugmesi_ = new DpxDugme(
        {.simge = Ikon{0xF028}, .eylem = [this] { sesDegistir(); }, .ipucu = QStringLiteral("Sesi kapat")},
        serit);
    sesDugmesi_->setObjectName(QStringLiteral("skSes"));
    sh->addWidget(sesDugmesi_);
    rozet_ = skYazi(QStringLiteral("HAZIR"), 12, 800, P::gri300, serit);
    rozet_->setObjectName(QStringLiteral("skRozet"));
    rozet_->setMinimumWidth(110);
    rozet_->setAlignment(Qt::AlignCenter);
    sh->addWidget(rozet_);
    iv->addWidget(serit);

    gecIptalSeridi_ = new QWidget(istasyonGovde);
    gecIptalSeridi_->setObjectName(QStringLiteral("skGecIptal"));
    gecIptalSeridi_->setAttribute(Qt::WA_StyledBackground);
    gecIptalSeridi_->setStyleSheet(
        QStringLiteral("#skGecIptal{background:%1;border:1px solid %2;border-radius:10px;}")
            .arg(Tema::stilRengi(P::kirmizi50), Tema::stilRengi(P::kirmizi600)));
    auto *gh = dpxYatayDuzen(gecIptalSeridi_, -1, {12, 6, 8, 6});
    gh->addWidget(new IkonEtiketi(Ikon{0xF071}, 16, QColor(P::kirmizi600), gecIptalSeridi_));
    gecIptalMetni_ = skYazi(QString(), 13, 700, P::kirmizi700, gecIptalSeridi_);
    gecIptalMetni_->setWordWrap(true);
    gh->addWidget(gecIptalMetni_, 1);
    gh->addWidget(new DpxDugme({.etiket = QStringLiteral("Göster"),
                                .simge = Ikon{0xF06E},
                                .eylem =
                                    [this] {
                                        // The late result is asked for at click time, not
                                        // remembered when the strip was drawn, so the button opens
                                        // the one the station holds now and does nothing if there
                                        // is none.
                                        if (const auto k = istasyon_->gecIptali())
                                            istasyon_->goster(k->no);
                                        odakla();
                                    }},
                               gecIptalSeridi_));
    gh->addWidget(new DpxDugme({.simge = Ikon{0xF00D},
                                .eylem =
                                    [this] {
                                        istasyon_->gecIptaliKapat();
                                        odakla();
                                    },
                                .ipucu = QStringLiteral("Kapat")},
                               gecIptalSeridi_));
    gecIptalSeridi_->hide();
    iv->addWidget(gecIptalSeridi_);

    // The panel only reports the click; rafaDondu() takes its own copy of the result, so the panel
    // may be redrawn while the question is open.
    panel_ = new SkKararPaneli([this](const SkSonuc &s) { rafaDondu(s); }, &tokensizIstemciProvider(oturum_),
                               istasyonGovde);
    iv->addWidget(panel_, 1);

    // The card holds a reference to the station, which is why the destructor deletes it explicitly
    // instead of leaving it to the widget tree.
    gecmisKarti_ = new SkGecmisKarti(
        *istasyon_,
        [this](int no) {
            istasyon_->goster(no);
            odakla();
        },
        [this] { gecmisiTemizle(); }, this);

    auto *ikiSutun = new DpxIkiSutun({.ana = new DpxKart(istasyonGovde),
                                      .yan = gecmisKarti_,
                                      .esik = 1100,
                                      .yanPayi = 0.4,
                                      .yanEnAz = 320,
                                      .yanEnCok = 700,
                                      .dar = DpxIkiSutun::Dar::alta},
                                     this);
    // Both cards start at the top; the page's free height stays under them.
    gecmisKarti_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *sayfa = new QWidget(this);
    auto *sv = dpxDikeyDuzen(sayfa, 14);
    sv->addWidget(ikiSutun);
    // Created before SkIptalListesi, which takes it by reference, and connected before the
    // deferred first read below, so that the first page already fills the counters.
    iptaller_ = new SkIptalDenetleyici(*istemci_, this);
    connect(iptaller_, &SkIptalDenetleyici::yuklendi, this, [this](const SkIptalSayfasi &p) {
        sayac_->setText(QStringLiteral("İptal: %1").arg(p.toplam));
        sayac_->show();
        paketliSayac_->setText(QStringLiteral("Paketlenmiş iptal: %1").arg(p.paketlenmis));
        // The red counter appears only when at least one cancelled order is already packed; at 0
        // it hides again, while the plain total stays visible.
        paketliSayac_->setVisible(p.paketlenmis > 0);
    });
    connect(iptaller_, &SkIptalDenetleyici::rafaDondu, this,
            [this](const QString &pazaryeri, const QString &no) {
                // The key is the marketplace, a bar and the order number, such as "abc|123".
                // rafaDondu() passes siparisAnahtari() to the same station method, so both must
                // spell the key alike or marks made in the list would not reach the history.
                istasyon_->rafaDonduIsaretle(pazaryeri + QLatin1Char('|') + no);
            });
    sv->addWidget(new SkIptalListesi(*iptaller_, yetki_.duzenle, sayfa));
    sv->addStretch(1);
    // The first read waits for the event loop, after the screen is built. The timer is bound to
    // the controller and the guarded pointer checked again, so closing the screen at once drops
    // the read.
    QTimer::singleShot(0, iptaller_, [d = QPointer<SkIptalDenetleyici>(iptaller_)] {
        if (d)
            d->listeyiOku(false);
    });
    auto *kaydirma = dpxKaydirmaAlani(this);
    kaydirma->setWidget(sayfa);
    kok->addWidget(kaydirma, 1);

    // A scanner need not send Enter: the watcher sees each edit and calls gonder() when it judges
    // the burst ended.
    patlama_ = new SkPatlamaBekcisi([this] { gonder(); }, this);
    // textEdited, unlike textChanged, is not emitted when code changes the text, so the clear() in
    // gonder() and in the Escape handler does not start a new burst.
    connect(alan_, &QLineEdit::textEdited, patlama_, &SkPatlamaBekcisi::degisti);
    connect(alan_, &QLineEdit::returnPressed, this, &SiparisKontrolEkrani::gonder);
    // Keys typed while the scan field lacks the focus come in through this catcher. It changes the
    // field from code, which emits no textEdited, so it reports the text to patlama_ through its
    // own callback.
    yakalayici_ = new SkTusYakalayici(
        alan_, this, [this] { gonder(); }, [this](const QString &m) { patlama_->degisti(m); }, this);
    // A click anywhere gives the focus back to the scan field, unless it went into a text field.
    qApp->installEventFilter(this);
    yenile();
}

// Watches clicks without consuming them: the base call lets the event go on to the clicked widget.
// The type test comes first as the cheapest one, and isWidgetType() must precede the cast, since
// an application filter also sees objects that are not widgets.
bool SiparisKontrolEkrani::eventFilter(QObject *nesne, QEvent *olay) {
    if (olay->type() == QEvent::MouseButtonRelease && alan_ && nesne->isWidgetType() &&
        isAncestorOf(static_cast<QWidget *>(nesne))) {
        // Runs after the clicked widget has handled the release and the focus has settled. Checked
        // earlier, a text field just clicked might not count as focused yet and would lose the
        // cursor to the scan field.
        QTimer::singleShot(0, this, [this] {
            if (alan_ && !alan_->hasFocus() && !SkTusYakalayici::baskaAlanOdakta(alan_))
                odakla();
        });
    }
    return QWidget::eventFilter(nesne, olay);
}

// Sets the stored sound choice on the player before any result can sound, then hands the saved
// history to the station. gecmisYuklendi_ turns true only after that, which is what allows
// gecmisKaydet() to start writing.
void SiparisKontrolEkrani::yerelYukle() {
    sesAcik_ = depo_.sesAcik();
    ses_->acikAyarla(sesAcik_);
    istasyon_->gecmisiYukle(depo_.gecmisYukle(firma_, kullanici_));
    gecmisYuklendi_ = true;
    // A scan answered before the file was read is saved with what the file held, never alone.
    if (bekleyenKayit_)
        gecmisKaydet(istasyon_->gecmis());
    yenile();
}

// Keeps only the newest list, because each one is the whole history. start() restarts a running
// timer: changes at 0 ms and 300 ms give one write at 800 ms. Before the load the list merely
// waits, and yerelYukle() saves the merged history afterwards.
void SiparisKontrolEkrani::gecmisKaydet(const QList<SkGecmisKaydi> &gecmis) {
    bekleyenKayit_ = gecmis;
    if (!gecmisYuklendi_)
        return;
    kayitZamanlayici_->start();
}

void SiparisKontrolEkrani::kalici(const QList<SkGecmisKaydi> &gecmis) {
    depo_.gecmisKaydet(gecmis, firma_, kullanici_);
}

// guncel tells whether the answer still belongs to the scan in view. A current answer plays its
// own sound; an outdated one is silent unless it is a cancellation or return, which plays the
// error sound. Those two verdicts also flash and refresh the cancellation list in either case, so
// a parcel already put aside is not missed.
void SiparisKontrolEkrani::sonucGeldi(const SkSonuc &s, bool guncel) {
    const bool iptal = s.karar == SkKarar::iptal || s.karar == SkKarar::iade;
    if (guncel)
        ses_->cal(s.ses);
    else if (iptal)
        ses_->cal(SkSes::hata);
    if (iptal) {
        skFlas(this, QColor::fromRgba(s.renk.ust));
        if (iptaller_)
            iptaller_->tetikle();
    }
    odakla();
}

// Enter and the end of a burst can both arrive for one scan. The burst watcher is reset and the
// field emptied before the look-up, so the second call finds blank text and stops. Blank is judged
// on trimmed text, but the station receives the text as it was typed.
void SiparisKontrolEkrani::gonder() {
    if (!alan_)
        return;
    patlama_->sifirla();
    const QString metin = alan_->text();
    alan_->clear();
    if (metin.trimmed().isEmpty())
        return;
    istasyon_->okut(metin);
    odakla();
}

// Does nothing while the screen is not on top, so that a late answer or a finished action cannot
// pull the cursor out of an open dialog.
void SiparisKontrolEkrani::odakla() {
    if (alan_ && SkTusYakalayici::enUstte(this))
        alan_->setFocus(Qt::OtherFocusReason);
}

// Ctrl+L returns to the scan field, F5 refreshes the cancellation list and Escape resets the
// station. Other keys go to the base class. The modifier test is an exact match, so Ctrl+Shift+L
// is not taken.
void SiparisKontrolEkrani::keyPressEvent(QKeyEvent *olay) {
    if (alan_ && olay->key() == Qt::Key_L && olay->modifiers() == Qt::ControlModifier) {
        odakla();
        return;
    }
    if (iptaller_ && olay->key() == Qt::Key_F5) {
        iptaller_->tetikle();
        return;
    }
    if (alan_ && olay->key() == Qt::Key_Escape) {
        alan_->clear();
        // clear() emits no textEdited, so the burst watcher must be reset by hand or it could
        // still act on the text just thrown away.
        patlama_->sifirla();
        istasyon_->paneliTemizle();
        odakla();
        return;
    }
    QWidget::keyPressEvent(olay);
}

// The player is switched before the sample sound, so turning sound on is confirmed by hearing it,
// while turning it off stays silent. The choice is also stored for the next opening.
void SiparisKontrolEkrani::sesDegistir() {
    sesAcik_ = !sesAcik_;
    ses_->acikAyarla(sesAcik_);
    depo_.sesAyarla(sesAcik_);
    if (sesAcik_)
        ses_->cal(SkSes::ok);
    yenile();
    odakla();
}

// Redraws everything from the station's current state and keeps none of its own, so it may be
// called at any time and repeatedly. The badge has three cases: no shown scan is HAZIR, a scan
// without a result is SORGULANIYOR, and an answered one uses the text and colours of its result.
void SiparisKontrolEkrani::yenile() {
    if (!alan_)
        return;
    const std::optional<SkGecmisKaydi> g = istasyon_->gosterilen();
    QRgb zemin = Tema::saydam(P::gri500, 60), renk = P::gri300;
    QString rozet = QStringLiteral("HAZIR");
    if (g && !g->sonuc) {
        rozet = QStringLiteral("SORGULANIYOR");
        renk = P::gri200;
    } else if (g) {
        rozet = g->sonuc->rozet;
        zemin = g->sonuc->renk.ust;
        renk = g->sonuc->renk.yazi;
    }
    // The badge's changes fade in.
    if (rozet_->text() != rozet && rozet_->isVisible())
        skBelirt(rozet_, kRozetGecisMs);
    rozet_->setText(rozet);
    rozet_->setStyleSheet(QStringLiteral("color:%1;background:%2;border-radius:8px;padding:4px 10px;")
                              .arg(Tema::stilRengi(renk), Tema::stilRengi(zemin)));
    sesDugmesi_->setSimge(Ikon{sesAcik_ ? char32_t(0xF028) : char32_t(0xF6A9)});
    sesDugmesi_->setToolTip(sesAcik_ ? QStringLiteral("Sesi kapat") : QStringLiteral("Sesi aç"));

    const std::optional<SkGecmisKaydi> gec = istasyon_->gecIptali();
    if (gec && gec->sonuc) {
        const SkSonuc &s = *gec->sonuc;
        // For recipient A and order 123 the line ends in "A · #123" and the scan's time in
        // brackets; without a recipient it goes straight to the number.
        QString m = QStringLiteral("DİKKAT: Önceki bir okutma ") + s.rozet + QStringLiteral(" çıktı — ");
        if (!s.alici.isEmpty())
            m += s.alici + QStringLiteral(" · ");
        m += QLatin1Char('#') + s.siparisNo + QStringLiteral(" (") + skSaat(gec->zaman) + QLatin1Char(')');
        gecIptalMetni_->setText(m);
        gecIptalSeridi_->show();
    } else {
        gecIptalSeridi_->hide();
    }
    // Busy only if the shown scan has a result and that order's mark is being sent. The tests run
    // left to right, so the key is never asked of a missing result.
    const bool mesgul = g && g->sonuc && mesgul_->mesgul(g->sonuc->siparisAnahtari());
    panel_->goster(g, yetki_.duzenle, mesgul);
    gecmisKarti_->yenile();
}

// Asks for confirmation, sends the back-on-shelf mark and updates the history. The result is taken
// by value because the coroutine outlives the caller's reference while it waits. An empty order
// key ends it at once, as there is nothing to mark.
QCoro::Task<> SiparisKontrolEkrani::rafaDondu(SkSonuc s) {
    const QString anahtar = s.siparisAnahtari();
    if (anahtar.isEmpty())
        co_return;
    // The screen can be closed during the question or the request, so code that runs after a wait
    // goes through this guarded pointer and not through this.
    const QPointer<SiparisKontrolEkrani> ben(this);
    QStringList maddeler{s.pazaryeriAdi + QStringLiteral(" · #") + s.siparisNo};
    if (!s.alici.isEmpty())
        maddeler << QStringLiteral("Alıcı: ") + s.alici;
    // Once stored, this computer's history and the late-cancellation list show it.
    const auto isaretle = [ben, anahtar](const SkRafaDonduSonucu &) {
        if (!ben)
            return;
        ben->istasyon_->rafaDonduIsaretle(anahtar);
        if (ben->iptaller_)
            ben->iptaller_->tetikle();
    };
    SatirEylemiAyari ayar{
        .anahtar = anahtar,
        .mesguller = mesgul_,
        .soruBasligi = QStringLiteral("Rafa döndü olarak işaretlensin mi?"),
        .soruDugmesi = QStringLiteral("Evet, rafa döndü"),
        .soru = {.metin = QStringLiteral("Paketi açıp ürünleri rafa geri koyduğunuzu onaylayın."),
                 .maddeler = maddeler},
        .gonder = [istemci = istemci_, s,
                   isaretle] { return skRafaDonduGonder(istemci, s.pazaryeri, s.siparisNo, isaretle); },
        .hataBasligi = QStringLiteral("İşaretlenemedi"),
        .bildirimAlti = QLatin1Char('#') + s.siparisNo};
    const SatirSonucu sonuc = co_await satirEylemi(this, std::move(ayar));
    // The scanner's field takes the next code, whatever came of it.
    if (ben && sonuc != SatirSonucu::mesgul)
        odakla();
}

// Empties today's list after a confirmation. After the wait, ben is tested before any member is
// used, because the screen may have closed with the question open. The focus returns to the scan
// field whether the user agreed or not.
QCoro::Task<> SiparisKontrolEkrani::gecmisiTemizle() {
    QPointer<SiparisKontrolEkrani> ben(this);
    DpxOnayAyari ayar{.metin =
                          QStringLiteral("Bu bilgisayardaki liste silinir; sunucudaki kayıtlar etkilenmez."),
                      .tehlike = true};
    QString baslik = QStringLiteral("Bugünkü okutma geçmişi temizlensin mi?");
    QString temizle = QStringLiteral("Temizle");
    const bool onay = co_await dpxOnay(this, std::move(baslik), std::move(temizle), std::move(ayar));
    if (!ben)
        co_return;
    if (onay)
        istasyon_->gecmisiTemizle();
    odakla();
}

} // namespace tarvix
