#include "dpx_diyalog.h"

#include "app/kit/dpx_pencere_kilidi.h"
#include "app/kit/toast_yuvasi.h"
#include "app/tarvix_shared/core/utils/sonraki_turda.h"
#include "motor/modal_kutu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

namespace tarvix {

namespace {

// Waits for a dialog to close. The dialog may end by a button, by Escape or by its window
// going away; in every case its state is marked done and the waiting coroutine resumed.
struct KapanisBekleyici {
    std::shared_ptr<DpxDiyalogKatmani::Durum> durum;

    bool await_ready() const noexcept { return durum->bitti; }
    void await_suspend(std::coroutine_handle<> bekleyen) noexcept { durum->bekleyen = bekleyen; }
    QVariant await_resume() const { return durum->sonuc; }
};

void bitir(const std::shared_ptr<DpxDiyalogKatmani::Durum> &durum, const QVariant &sonuc) {
    if (durum->bitti)
        return;
    durum->bitti = true;
    durum->sonuc = sonuc;
    if (auto bekleyen = std::exchange(durum->bekleyen, {})) {
        // Resumed from the event loop, not from inside the click or key handler that closed the
        // box: the caller's code then runs with the dialog already taken down.
        sonrakiTurdaDevamEt(bekleyen);
    }
}

} // namespace

namespace {

// Tells the window's other floating windows where the top box stands (see modal_kutu.h).
void modalKutuyuYayinla(QWidget *pencere) {
    if (!pencere)
        return;
    QWidget *ust = pencere->window();
    QRect yer;
    if (DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(ust))
        yer = QRect(k->kutu()->mapTo(ust, QPoint(0, 0)), k->kutu()->size());
    if (ust->property(kModalKutuOzelligi).toRect() != yer)
        ust->setProperty(kModalKutuOzelligi, yer);
}

} // namespace

DpxDiyalogKatmani::DpxDiyalogKatmani(QWidget *pencere, QWidget *kutu, DpxDiyalogAyari ayar)
    : QWidget(pencere), kutu_(kutu), ayar_(std::move(ayar)), durum_(std::make_shared<Durum>()) {
    setObjectName(QStringLiteral("dpxDiyalogKatmani"));
    for (QWidget *w = QApplication::focusWidget(); w && w->window() == pencere->window();
         w = w->parentWidget())
        oncekiOdak_ << w;
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    kutu_->setParent(this);
    kutu_->installEventFilter(this);
    pencere->installEventFilter(this);
    setGeometry(pencere->rect());
    if (ayar_.sagCekmece) {
        auto *kayma = new QVariantAnimation(this);
        kayma->setDuration(200);
        kayma->setStartValue(0.0);
        kayma->setEndValue(1.0);
        kayma->setEasingCurve(QEasingCurve::OutCubic);
        connect(kayma, &QVariantAnimation::valueChanged, this, [this](const QVariant &d) {
            cekmeceIlerleme_ = d.toDouble();
            yerlestir();
        });
        kayma->start(QAbstractAnimation::DeleteWhenStopped);
    }
    yerlestir();
    show();
    raise();
    kutu_->show();
    ToastYuvasi::ornek().katmaniOneAl();
    // Focus goes to the box's own choice (a field or a button), else into the box. A field that
    // took it as the box showed (DpxGirdi's otomatikOdak) keeps it: typing right away fills it.
    QWidget *odak = kutu_->focusProxy() ? kutu_->focusProxy() : nullptr;
    if (!odak) {
        for (QWidget *w : kutu_->findChildren<QWidget *>()) {
            if (w->property("dpxIlkOdak").toBool()) {
                odak = w;
                break;
            }
        }
    }
    if (!odak) {
        if (QWidget *simdiki = window()->focusWidget(); simdiki && kutu_->isAncestorOf(simdiki))
            odak = simdiki;
    }
    if (odak)
        odak->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
    // A control deleted while it had the focus leaves the window with none, and the keys then
    // reach no widget: neither Esc here nor the box's shortcuts. The top layer takes it back.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *simdiki) {
        if (!simdiki)
            QTimer::singleShot(0, this, [this] {
                if (!QApplication::focusWidget() && !kapandi() && isVisible() && window()->isActiveWindow() &&
                    enUstteki(window()) == this)
                    setFocus(Qt::OtherFocusReason);
            });
    });
}

DpxDiyalogKatmani::~DpxDiyalogKatmani() {
    bitir(durum_, {});
    // Told on the next turn, when this box is no longer among the window's children; a window
    // that is going itself takes the call with it.
    if (QWidget *pencere = parentWidget()) {
        QWidget *ust = pencere->window();
        QTimer::singleShot(0, ust, [ust] { modalKutuyuYayinla(ust); });
    }
}

DpxDiyalogKatmani *DpxDiyalogKatmani::bul(QWidget *w) {
    for (QWidget *p = w; p; p = p->parentWidget()) {
        if (auto *k = qobject_cast<DpxDiyalogKatmani *>(p))
            return k;
    }
    return nullptr;
}

DpxDiyalogKatmani *DpxDiyalogKatmani::enUstteki(QWidget *pencere) {
    if (!pencere)
        return nullptr;
    DpxDiyalogKatmani *ust = nullptr;
    for (QObject *c : pencere->window()->children()) {
        if (auto *k = qobject_cast<DpxDiyalogKatmani *>(c); k && !k->kapandi())
            ust = k; // children are kept in stacking order
    }
    return ust;
}

void DpxDiyalogKatmani::kapat(const QVariant &sonuc) {
    if (durum_->bitti)
        return;
    bitir(durum_, sonuc);
    hide();
    modalKutuyuYayinla(parentWidget());
    for (const QPointer<QWidget> &w : std::as_const(oncekiOdak_)) {
        if (w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    deleteLater();
}

bool DpxDiyalogKatmani::izinVar() const {
    return !ayar_.kapatmaIzni || ayar_.kapatmaIzni();
}

void DpxDiyalogKatmani::yerlestir() {
    if (ayar_.sagCekmece) {
        const QSize istenen = kutu_->sizeHint().expandedTo(kutu_->minimumSize());
        const int genislik = std::max(0, std::min({istenen.width(), kutu_->maximumWidth(), width() - 40}));
        kutu_->setGeometry(width() - int(genislik * cekmeceIlerleme_), 0, genislik, height());
        modalKutuyuYayinla(parentWidget());
        return;
    }
    const QRect alan =
        rect().adjusted(ayar_.kenarBoslugu, ayar_.kenarBoslugu, -ayar_.kenarBoslugu, -ayar_.kenarBoslugu);
    // A size hint knows nothing of a fixed or minimum size; the box's own limits come first, the
    // window's room last.
    const QSize istenen =
        kutu_->sizeHint().expandedTo(kutu_->minimumSizeHint()).expandedTo(kutu_->minimumSize());
    const int genislik = std::max(0, std::min({istenen.width(), kutu_->maximumWidth(), alan.width()}));
    int yukseklik = kutu_->hasHeightForWidth() ? kutu_->heightForWidth(genislik) : istenen.height();
    if (yukseklik < 0)
        yukseklik = istenen.height();
    yukseklik = std::max(yukseklik, kutu_->minimumHeight());
    yukseklik = std::max(0, std::min({yukseklik, kutu_->maximumHeight(), alan.height()}));
    kutu_->setGeometry((width() - genislik) / 2, (height() - yukseklik) / 2, genislik, yukseklik);
    modalKutuyuYayinla(parentWidget());
}

void DpxDiyalogKatmani::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.fillRect(rect(), QColor::fromRgba(kPerde));
}

void DpxDiyalogKatmani::mousePressEvent(QMouseEvent *olay) {
    olay->accept();
    if (ayar_.disariTiklaKapatir && !kutu_->geometry().contains(olay->position().toPoint()) && izinVar())
        kapat({});
}

void DpxDiyalogKatmani::keyPressEvent(QKeyEvent *olay) {
    if (olay->key() == Qt::Key_Escape && olay->modifiers() == Qt::NoModifier) {
        olay->accept();
        if (ayar_.escKapatir && izinVar())
            kapat({});
        return;
    }
    // Keys the box did not take stay here: the window beneath is not to be operated.
    olay->accept();
}

bool DpxDiyalogKatmani::focusNextPrevChild(bool ileri) {
    // Tab goes round the box's controls and never on to the window beneath.
    QList<QWidget *> zincir;
    for (QWidget *w = kutu_->nextInFocusChain(); w && w != kutu_; w = w->nextInFocusChain()) {
        if (!kutu_->isAncestorOf(w))
            break;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled())
            zincir << w;
    }
    if (zincir.isEmpty())
        return true;
    const int simdiki = static_cast<int>(zincir.indexOf(QApplication::focusWidget()));
    const int n = static_cast<int>(zincir.size());
    const int sonraki = simdiki < 0 ? (ileri ? 0 : n - 1) : (simdiki + (ileri ? 1 : n - 1)) % n;
    zincir[sonraki]->setFocus(ileri ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool DpxDiyalogKatmani::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == parentWidget() && olay->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        yerlestir();
    } else if (nesne == kutu_ && olay->type() == QEvent::LayoutRequest) {
        yerlestir();
    }
    return QWidget::eventFilter(nesne, olay);
}

QCoro::Task<QVariant> dpxDiyalogAc(QWidget *baglam, QWidget *kutu, DpxDiyalogAyari ayar) {
    if (!kutu)
        co_return QVariant();
    // Over a window held locked by another (the till's PIN lock), nothing opens from outside it.
    if (!baglam || dpxKilidinDisinda(baglam)) {
        delete kutu;
        co_return QVariant();
    }
    auto *katman = new DpxDiyalogKatmani(baglam->window(), kutu, std::move(ayar));
    // A named awaiter: GCC 12 mishandles the lifetime of a temporary awaiter in co_return
    // co_await and releases its state twice.
    KapanisBekleyici bekleyici{katman->durum()};
    QVariant sonuc = co_await bekleyici;
    co_return sonuc;
}

void dpxDiyalogKapat(QWidget *w, const QVariant &sonuc) {
    if (DpxDiyalogKatmani *k = DpxDiyalogKatmani::bul(w))
        k->kapat(sonuc);
}

} // namespace tarvix
