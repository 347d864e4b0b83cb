#include "app/giris/giris_ekrani.h"

#include "app/core/tema.h"
#include "app/giris/animasyon_saati.h"
#include "app/giris/auth_ortam_isigi.h"
#include "app/giris/dil_notifier.h"
#include "app/giris/gecis_sahnesi.h"
#include "app/giris/giris_arka_plan.h"
#include "app/giris/giris_cizimleri.h"
#include "app/giris/giris_karti.h"
#include "app/giris/giris_marka_paneli.h"
#include "app/giris/giris_metni.h"
#include "app/giris/giris_stili.h"
#include "app/giris/giris_tutucu.h"
#include "app/giris/giris_ust_eylemler.h"
#include "app/giris/magaza_rozetleri.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>

namespace tarvix {

namespace {

// The brand panel's share of a screen that wide.
int markaGenisligi(int genislik) {
    return qRound(genislik * GirisEkrani::kMarkaPayi);
}

// The faint grid over the whole login column.
class Izgara : public QWidget {
public:
    explicit Izgara(QWidget *ust) : QWidget(ust) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    void paintEvent(QPaintEvent *olay) override {
        QPainter p(this);
        IzgaraBoyayici::ciz(p, QSizeF(size()), olay->rect());
    }
};

// The scrolling content of the login column. Its least height is what it needs at its real
// width: the card's own least size is measured at its narrowest, which would leave empty room
// above and below the card in a short window and make it scroll for nothing.
class SutunIcerigi : public QWidget {
public:
    QSize minimumSizeHint() const override { return {QWidget::minimumSizeHint().width(), 0}; }
};

// The brand panel with the version line over its bottom-left corner.
class MarkaKutusu : public QWidget {
public:
    MarkaKutusu(QWidget *panel, QLabel *surum, QWidget *ust) : QWidget(ust), panel(panel), surum(surum) {
        panel->setParent(this);
        surum->setParent(this);
        surum->raise();
    }
    void resizeEvent(QResizeEvent *) override {
        panel->setGeometry(rect());
        const QSize boyut = surum->sizeHint();
        surum->setGeometry(QRect(QPoint(24, height() - 14 - boyut.height()), boyut));
    }
    QWidget *panel;
    QLabel *surum;
};

const QString kStil =
    QStringLiteral(
        "QToolTip { background-color: %1; color: %2; border: 1px solid %3;"
        " border-radius: 6px; padding: 5px 8px; font-family: Inter; font-size: 12px; }"
        "QScrollArea#girisKaydirma, QWidget#girisSutunu { background: transparent; border: none; }"
        "QScrollArea#girisKaydirma QScrollBar:vertical { background: transparent; width: 8px; margin: 4px "
        "2px; }"
        "QScrollArea#girisKaydirma QScrollBar::handle:vertical { background: %4;"
        " border-radius: 2px; min-height: 24px; }"
        "QScrollArea#girisKaydirma QScrollBar::add-line:vertical, QScrollArea#girisKaydirma "
        "QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollArea#girisKaydirma QScrollBar::add-page:vertical, QScrollArea#girisKaydirma "
        "QScrollBar::sub-page:vertical { background: transparent; }")
        .arg(Tema::stilRengi(GirisRenk::sayfa), Tema::stilRengi(Tema::Palet::beyaz),
             Tema::stilRengi(Tema::saydam(Tema::Palet::beyaz, 40)),
             Tema::stilRengi(Tema::saydam(Tema::Palet::beyaz, 45)));

} // namespace

// The row under everything: brand panel on the left 46 %, login column on the rest, at every width.
class GirisEkrani::Satir : public QWidget {
public:
    explicit Satir(QWidget *ust = nullptr) : QWidget(ust) {}
    void resizeEvent(QResizeEvent *) override {
        const int marka = markaGenisligi(width());
        if (sol)
            sol->setGeometry(0, 0, marka, height());
        if (sag)
            sag->setGeometry(marka, 0, width() - marka, height());
    }
    QWidget *sol = nullptr;
    QWidget *sag = nullptr;
};

// The login column: grid and ambient light behind, the scrolling card column, the actions at the
// top right.
class GirisEkrani::AuthSutunu : public QWidget {
public:
    AuthSutunu(QScrollArea *kaydirma, GirisUstEylemler *eylemler, QWidget *ust)
        : QWidget(ust), izgara(new Izgara(this)), isik(new AuthOrtamIsigi(this)), kaydirma(kaydirma),
          eylemler(eylemler) {
        setObjectName(QStringLiteral("authSutunu"));
        isik->setAttribute(Qt::WA_TransparentForMouseEvents);
        kaydirma->setParent(this);
        eylemler->setParent(this);
        eylemler->installEventFilter(this);
        eylemler->raise();
    }
    void resizeEvent(QResizeEvent *) override {
        izgara->setGeometry(rect());
        isik->setGeometry(rect());
        kaydirma->setGeometry(rect());
        eylemleriKonumla();
    }
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (nesne == eylemler && (olay->type() == QEvent::Resize || olay->type() == QEvent::LayoutRequest))
            eylemleriKonumla();
        return QWidget::eventFilter(nesne, olay);
    }
    void eylemleriKonumla() {
        const QSize boyut = eylemler->sizeHint();
        eylemler->setGeometry(QRect(QPoint(width() - 40 - boyut.width(), 32), boyut));
        // The column starts below the actions: in a short window it is scrolled to its top, and
        // the card would otherwise lie under the language switch.
        if (sutunDuzeni) {
            const int ust = std::max(kSutunPayi, eylemler->geometry().bottom() + 1 + kEylemAltPayi);
            if (sutunDuzeni->contentsMargins().top() != ust)
                sutunDuzeni->setContentsMargins(32, ust, 32, kSutunPayi);
        }
    }

    static constexpr int kSutunPayi = 40;
    static constexpr int kEylemAltPayi = 16;
    Izgara *izgara;
    AuthOrtamIsigi *isik;
    QScrollArea *kaydirma;
    GirisUstEylemler *eylemler;
    QVBoxLayout *sutunDuzeni = nullptr;
};

GirisEkrani::GirisEkrani(Kapsayici &kapsayici, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici), gecis_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("girisEkrani"));
    setAutoFillBackground(true);
    QPalette palet = palette();
    palet.setColor(QPalette::Window, QColor::fromRgba(GirisRenk::sayfa));
    palet.setColor(QPalette::WindowText, QColor(Tema::Palet::beyaz));
    palet.setColor(QPalette::Text, QColor(Tema::Palet::beyaz));
    palet.setColor(QPalette::Highlight, renk(GirisRenk::odakMavi, 0.45));
    palet.setColor(QPalette::HighlightedText, QColor(Tema::Palet::beyaz));
    palet.setColor(QPalette::ToolTipBase, QColor::fromRgba(GirisRenk::sayfa));
    palet.setColor(QPalette::ToolTipText, QColor(Tema::Palet::beyaz));
    setPalette(palet);
    setFont(kartYazisi(14));
    setStyleSheet(kStil);
    // One clock for every animated layer of the screen: they change in step, one frame apiece.
    (new AnimasyonSaati(this))->setObjectName(QLatin1String(AnimasyonSaati::kEkranSaati));

    // The card's callbacks: the hold flag keeps the gate on this screen from the start of a request.
    geriCagrilar_.onStart = [this] {
        girisTutucuProvider(kapsayici_).tut();
    };
    geriCagrilar_.onSuccess = [this] {
        gecisiBaslat();
    };
    geriCagrilar_.onFailure = [this] {
        girisTutucuProvider(kapsayici_).birak();
    };

    satir_ = new Satir;
    surum_ = new QLabel(kSurumSatiri);
    surum_->setObjectName(QStringLiteral("surumSatiri"));
    surum_->setFont(kartYazisi(11.5));
    surum_->setStyleSheet(
        QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::saydam(Tema::Palet::beyaz, 107))));
    surum_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *panel = new GirisMarkaPaneli(kapsayici_);
    markaKutusu_ = new MarkaKutusu(panel, surum_, satir_);
    markaKutusu_->setObjectName(QStringLiteral("markaKutusu"));

    kaydirma_ = dpxDikeyKaydirma();
    kaydirma_->setObjectName(QStringLiteral("girisKaydirma"));
    kaydirma_->viewport()->setAutoFillBackground(false);
    sutun_ = new SutunIcerigi;
    sutun_->setObjectName(QStringLiteral("girisSutunu"));
    sutun_->setAutoFillBackground(false);
    auto *duzen = dpxDikeyDuzen(sutun_, 0, {32, 40, 32, 40});
    // The card, a 20 px gap and the mobile-app block go between the stretches (sutunuKur,
    // rozetleriKur).
    duzen->addStretch(1);
    duzen->addStretch(1);
    kaydirma_->setWidget(sutun_);

    ustEylemler_ = new GirisUstEylemler(kapsayici_);
    authSutunu_ = new AuthSutunu(kaydirma_, ustEylemler_, satir_);
    authSutunu_->sutunDuzeni = duzen;
    authSutunu_->eylemleriKonumla();
    satir_->sol = markaKutusu_;
    satir_->sag = authSutunu_;

    arkaPlan_ = new GirisArkaPlan(satir_, this);
    // The screen fills its window: the first frame's background and brand panel are drawn for
    // that size on their own threads meanwhile.
    if (window() != this) {
        const QSize pencere = window()->size();
        arkaPlan_->onizlemeyiHazirla(pencere);
        panel->katmanlariHazirla(QSize(markaGenisligi(pencere.width()), pencere.height()));
    }
    sahne_ = new GecisSahnesi(this);

    gecis_->setStartValue(0.0);
    gecis_->setEndValue(1.0);
    gecis_->setDuration(kGecisMs);
    connect(gecis_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &deger) { gecisDegisti(deger.toReal()); });
    connect(gecis_, &QVariantAnimation::finished, this, [this] { girisTutucuProvider(kapsayici_).birak(); });
    connect(&dilProvider(kapsayici_), &DilNotifier::degisti, this, &GirisEkrani::metinleriYenile);
    metinleriYenile();
    // The card is there from the first frame, its e-mail field taking the keys, but laid out
    // (and entering from full transparency) once that frame is out, as the mobile-app block,
    // which fades in after it, is built then; at the latest after kIlkKareBeklemesiMs, for a
    // screen no window shows yet (a start in the background).
    sutunuKur();
    connect(arkaPlan_, &GirisArkaPlan::onizlemeCizildi, this, &GirisEkrani::rozetleriKur,
            Qt::QueuedConnection);
    QTimer::singleShot(kIlkKareBeklemesiMs, this, &GirisEkrani::kartiYerlestir);
}

// What the screen and its transition drew once for every size goes with it: the shell that takes
// its place draws none of it.
GirisEkrani::~GirisEkrani() {
    girisResimleriniBirak();
}

GirisKarti *GirisEkrani::kart() const {
    const_cast<GirisEkrani *>(this)->kartiYerlestir();
    return kart_;
}

MagazaRozetleri *GirisEkrani::rozetler() const {
    const_cast<GirisEkrani *>(this)->rozetleriKur();
    return rozetler_;
}

void GirisEkrani::sutunuKur() {
    if (kart_)
        return;
    kart_ = new GirisKarti(kapsayici_, std::move(geriCagrilar_), sutun_);
    kart_->yerlesimiErtele();
    static_cast<QBoxLayout *>(sutun_->layout())->insertWidget(1, kart_, 0, Qt::AlignHCenter);
    // Shown and placed now, not at the next turn of the event loop: a caller may use it at once.
    kart_->show();
    sutun_->layout()->activate();
}

void GirisEkrani::kartiYerlestir() {
    sutunuKur();
    if (!kart_->yerlesimErtelendi())
        return;
    kart_->yerlesimeBasla();
    // Placed now, as when it is built: a caller may use it at once.
    sutun_->layout()->activate();
}

void GirisEkrani::rozetleriKur() {
    kartiYerlestir();
    if (rozetler_)
        return;
    rozetler_ = new MagazaRozetleri(kapsayici_, sutun_);
    auto *duzen = static_cast<QBoxLayout *>(sutun_->layout());
    duzen->insertSpacing(2, 20);
    duzen->insertWidget(3, rozetler_, 0, Qt::AlignHCenter);
    rozetler_->show();
    duzen->activate();
}

QWidget *GirisEkrani::authSutunu() const {
    return authSutunu_;
}

bool GirisEkrani::gecisEtkin() const {
    return gecis_->state() == QAbstractAnimation::Running || gecis_->currentTime() > 0;
}

void GirisEkrani::showEvent(QShowEvent *) {
    // The e-mail field takes the keys in the screen's first frame: the work start-up leaves for
    // after that frame would hold up the card's own turn of the event loop.
    if (!odakVerildi_ && kart_) {
        odakVerildi_ = true;
        kart_->epostaGirdisi()->setFocus();
    }
}

void GirisEkrani::hideEvent(QHideEvent *) {
    // Once the closing transition has played the screen is on its way out: the halves' pictures go
    // now, before the next page is built. (Hidden in the middle of it, the transition keeps them.)
    if (gecis_->state() != QAbstractAnimation::Running && gecis_->currentTime() > 0)
        sahne_->yarilariAyarla({}, {}, {}, {});
}

void GirisEkrani::resizeEvent(QResizeEvent *) {
    arkaPlan_->setGeometry(rect());
    sahne_->setGeometry(rect());
}

void GirisEkrani::metinleriYenile() {
    const GirisMetni &m = girisMetniProvider(kapsayici_);
    sahne_->metinleriAyarla(m.oturumDogrulandi, m.alanHazirlaniyor);
}

void GirisEkrani::gecisiBaslat() {
    if (gecisEtkin())
        return;
    kart_->gecisEtkinAyarla(true);
    // The halves are still while they recede: one picture of each is enough.
    const QRect markaYeri(markaKutusu_->mapTo(this, QPoint()), markaKutusu_->size());
    const QRect authYeri(authSutunu_->mapTo(this, QPoint()), authSutunu_->size());
    // Each half is hidden, which lets its cached layers go, before its picture is taken: painted
    // while hidden, its parts draw straight into the picture and keep nothing, so a picture and
    // the layers it is made of are never in memory at once.
    markaKutusu_->hide();
    QPixmap marka = markaKutusu_->grab();
    authSutunu_->hide();
    QPixmap auth = authSutunu_->grab();
    sahne_->yarilariAyarla(std::move(marka), markaYeri, std::move(auth), authYeri);
    sahne_->setGeometry(rect());
    sahne_->raise();
    sahne_->show();
    sahne_->setFocus();
    gecis_->start();
}

void GirisEkrani::gecisDegisti(qreal t) {
    sahne_->degerAyarla(t);
}

} // namespace tarvix
