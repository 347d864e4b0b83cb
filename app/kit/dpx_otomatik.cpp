/*
 * Runs the typing pause, the result list and its keys for an autocomplete field, with the search
 * left to the subclass. An edit goes through yazildi to the timer, then duraklamaBitti calls
 * aramayiBaslat with a number from sayac_; the subclass checks that number with guncelMi and
 * answers through sonuclariGoster. Raising sayac_, as each new search and each kapat does, is what
 * makes an older answer stale. While the list is open, event filters on the field and its
 * ancestors keep it in place.
 */
#include "dpx_otomatik.h"

#include "app/kit/dpx_girdi_turu.h"
#include "ac_liste.h"
#include "ac_liste_modeli.h"
#include "app/kit/dpx_duzen.h"
#include "dpx_girdi.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

namespace tarvix {

namespace {

bool enterMi(int tus) {
    return tus == Qt::Key_Return || tus == Qt::Key_Enter;
}

} // namespace

DpxOtomatikTaban::DpxOtomatikTaban(const QString &metin, const QString &ipucu, std::function<void()> degisti,
                                   int enAzUzunluk, std::chrono::milliseconds bekleme, bool saltOkunur,
                                   QWidget *parent)
    : QWidget(parent), model_(new AcListeModeli(this)), degisti_(std::move(degisti)),
      enAzUzunluk_(enAzUzunluk) {
    girdi_ = new DpxGirdi({.metin = metin, .ipucu = ipucu, .saltOkunur = saltOkunur}, this);
    auto *duzen = dpxDikeyDuzen(this);
    duzen->addWidget(girdi_);
    setFocusProxy(girdi_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    dpxGirdiTuruIsaretle(this);

    duraklama_.setSingleShot(true);
    duraklama_.setTimerType(Qt::PreciseTimer);
    duraklama_.setInterval(bekleme);
    connect(&duraklama_, &QTimer::timeout, this, &DpxOtomatikTaban::duraklamaBitti);

    girdi_->alan()->installEventFilter(this);
    if (!saltOkunur)
        girdi_->setDegisti([this](const QString &yeni) { yazildi(yeni); });
}

DpxOtomatikTaban::~DpxOtomatikTaban() {
    // kapat must not be called here: it may call sonuclariBirak, whose override went with the
    // subclass.
    duraklama_.stop();
    izle(false);
    // The list hangs in the window, not under this widget.
    delete liste_.data();
}

AcListe *DpxOtomatikTaban::liste() const {
    return liste_.data();
}

int DpxOtomatikTaban::vurgulu() const {
    return model_->vurgulu();
}

int DpxOtomatikTaban::satirSayisi() const {
    return model_->rowCount();
}

void DpxOtomatikTaban::yazildi(const QString &metin) {
    if (degisti_) {
        const auto degisti = degisti_;
        degisti();
    }
    // Each edit restarts the pause: with 300 ms, letters at 0, 200 and 400 start one search at
    // 700.
    duraklama_.stop();
    const QString kirpilmis = metin.trimmed();
    // Spaces at the ends do not count: with a minimum of 2, "a " trims to one character and closes
    // the list.
    if (kirpilmis.size() < enAzUzunluk_) {
        kapat();
        return;
    }
    bekleyen_ = kirpilmis;
    duraklama_.start();
}

void DpxOtomatikTaban::duraklamaBitti() {
    ++sayac_;
    aramayiBaslat(bekleyen_, sayac_);
}

void DpxOtomatikTaban::sonuclariGoster(QList<DpxAcSatiri> satirlar) {
    model_->satirlariKur(std::move(satirlar));
    sonucVar_ = true;
    // The list is a child of the window, so a field moved to another window needs a new one.
    if (!liste_ || liste_->parentWidget() != window()) {
        delete liste_.data();
        liste_ = new AcListe(model_, window());
        connect(liste_, &AcListe::satirTiklandi, this, [this](int sira) { sonucuSec(sira); });
    }
    listeAcik_ = true;
    // Called on each answer, so the ancestors watched are those of the present parent chain.
    izle(true);
    listeyiYerlestir();
    if (model_->rowCount() > 0)
        liste_->gorunum()->scrollToTop();
}

void DpxOtomatikTaban::kapat() {
    ++sayac_;
    if (liste_)
        liste_->hide();
    listeAcik_ = false;
    izle(false);
    if (sonucVar_ || model_->rowCount() > 0) {
        sonucVar_ = false;
        model_->temizle();
        sonuclariBirak();
    }
}

void DpxOtomatikTaban::kullaniciIcinKapat() {
    duraklama_.stop();
    kapat();
}

void DpxOtomatikTaban::listeyiYerlestir() {
    if (!liste_ || !listeAcik_)
        return;
    QWidget *pencere = liste_->parentWidget();
    const QPoint solAlt = mapTo(pencere, QPoint(0, height()));
    liste_->yerlestir(solAlt + QPoint(0, AcListe::kAltBosluk), width());
}

void DpxOtomatikTaban::izle(bool izlensin) {
    // The watched widgets are weak pointers because an ancestor may be deleted first; the line
    // edit's filter is never removed, as the keys and FocusOut are read there.
    for (const QPointer<QWidget> &w : std::as_const(izlenenler_))
        if (w && w != girdi_->alan())
            w->removeEventFilter(this);
    izlenenler_.clear();
    if (!izlensin)
        return;
    // Any move or resize of the field or of what holds it (scrolling included) moves the list.
    const QWidget *pencere = window();
    for (QWidget *w = this; w; w = w->parentWidget()) {
        w->installEventFilter(this);
        izlenenler_.append(w);
        if (w == pencere)
            break;
    }
}

// Only decides, since one key press asks twice: at ShortcutOverride and again at KeyPress. Enter
// and the arrows pass to the field when there are no rows, so tus can rely on n being above 0 for
// them.
bool DpxOtomatikTaban::tusIsler(const QKeyEvent *olay) const {
    if (!sonucVar_ || !listeAcik_)
        return false;
    const bool satirVar = model_->rowCount() > 0;
    switch (olay->key()) {
    case Qt::Key_Escape:
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
        return satirVar;
    default:
        return enterMi(olay->key()) && satirVar;
    }
}

void DpxOtomatikTaban::tus(const QKeyEvent *olay) {
    const int n = model_->rowCount();
    const int simdiki = model_->vurgulu();
    switch (olay->key()) {
    case Qt::Key_Escape:
        kullaniciIcinKapat();
        return;
    case Qt::Key_Down:
        // Wraps at the ends: with 3 rows Down from 2 gives 3 % 3 = 0, and Up from 0 gives (0 + 3 -
        // 1) % 3 = 2.
        model_->setVurgulu((simdiki + 1) % n);
        break;
    case Qt::Key_Up:
        model_->setVurgulu((simdiki + n - 1) % n);
        break;
    default:
        // Enter with no row highlighted, an index below 0, picks the first row.
        sonucuSec(std::clamp(simdiki, 0, n - 1));
        return;
    }
    if (liste_)
        liste_->gorunum()->scrollTo(model_->index(model_->vurgulu()));
}

bool DpxOtomatikTaban::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == girdi_->alan()) {
        switch (olay->type()) {
        case QEvent::ShortcutOverride:
            // A window shortcut on Escape or the arrows must not take the key from the open list.
            if (tusIsler(static_cast<QKeyEvent *>(olay))) {
                olay->accept();
                return true;
            }
            break;
        case QEvent::KeyPress:
            if (tusIsler(static_cast<QKeyEvent *>(olay))) {
                tus(static_cast<QKeyEvent *>(olay));
                olay->accept();
                return true;
            }
            break;
        case QEvent::FocusOut:
            // Switching to another program keeps the focus in the field when the user comes back.
            if (static_cast<QFocusEvent *>(olay)->reason() != Qt::ActiveWindowFocusReason)
                kullaniciIcinKapat();
            break;
        default:
            break;
        }
        return QWidget::eventFilter(nesne, olay);
    }
    if (listeAcik_ && (olay->type() == QEvent::Move || olay->type() == QEvent::Resize))
        listeyiYerlestir();
    return QWidget::eventFilter(nesne, olay);
}

void DpxOtomatikTaban::hideEvent(QHideEvent *olay) {
    // A hidden field must not open its list later, so the waiting search is dropped as well.
    kullaniciIcinKapat();
    QWidget::hideEvent(olay);
}

} // namespace tarvix
