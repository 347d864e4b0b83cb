#include "app/kit/dpx_form_durumu.h"

#include "app/kit/dpx_girdi_turu.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace tarvix {

namespace {

// The host widget's state, found by a band up its parents.
constexpr const char *kSahipDurumu = "dpxFormDurumu";
// The state a band belongs to.
constexpr const char *kBantSahibi = "dpxBelirsizSahibi";

DpxFormDurumu *durumOf(const QObject *o, const char *ozellik) {
    return qobject_cast<DpxFormDurumu *>(o->property(ozellik).value<QObject *>());
}

// Something the user types into, picks or clicks; a scroll box is only what it holds, and
// scrolling is not input (a held form can still be read to its end). The kit's inputs and Qt's
// are known by their type; the focus policy and the hand cursor only find a module's own drawn
// control, since a drawn control may take a click without the focus and show the hand only while
// the pointer is over it.
bool girdiMi(const QWidget *w) {
    if (dpxGirdiTuruMu(w))
        return true;
    if (qobject_cast<const QLabel *>(w) || qobject_cast<const QScrollBar *>(w))
        return false;
    if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
        qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w) ||
        qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
        qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QAbstractSlider *>(w))
        return true;
    if (qobject_cast<const QAbstractScrollArea *>(w))
        return false;
    // A drawn control that takes a click without the focus shows the hand over it.
    if (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor)
        return true;
    return w->focusPolicy() != Qt::NoFocus;
}

bool girdiIceriyor(const QWidget *w) {
    if (girdiMi(w))
        return true;
    const QList<QWidget *> icindekiler = w->findChildren<QWidget *>();
    return std::any_of(icindekiler.cbegin(), icindekiler.cend(), [](const QWidget *c) { return girdiMi(c); });
}

bool kaydirmaKutusu(const QWidget *w) {
    return qobject_cast<const QAbstractScrollArea *>(w) && !girdiMi(w);
}

} // namespace

DpxFormDurumu::DpxFormDurumu(QObject *ust) : QObject(ust) {}

DpxFormDurumu::~DpxFormDurumu() {
    // Keys left on a dialog layer would outlive the editor they save.
    for (const QPointer<QShortcut> &k : std::as_const(tuslar_))
        delete k.data();
    // A band that outlives this state may be taken by another.
    for (const QPointer<QWidget> &b : std::as_const(bantlar_))
        if (b && durumOf(b, kBantSahibi) == this)
            b->setProperty(kBantSahibi, QVariant());
}

void DpxFormDurumu::govdeAyarla(QWidget *sahip, std::function<QList<QWidget *>()> govde) {
    if (sahip)
        sahip->setProperty(kSahipDurumu, QVariant::fromValue<QObject *>(this));
    govde_ = std::move(govde);
    bantlariAra();
}

void DpxFormDurumu::bantlariAra() {
    if (!govde_)
        return;
    for (QWidget *kok : govde_()) {
        if (!kok)
            continue;
        QList<QWidget *> adaylar = kok->findChildren<QWidget *>();
        adaylar.prepend(kok);
        for (QWidget *w : std::as_const(adaylar))
            if (w->property(kBelirsizBant).isValid() && !durumOf(w, kBantSahibi))
                belirsizBandiKaydet(w);
    }
    if (tutuluyor_)
        uygula();
}

void DpxFormDurumu::belirsizBandiKaydet(QWidget *bant) {
    if (!bant || durumOf(bant, kBantSahibi))
        return;
    bant->setProperty(kBantSahibi, QVariant::fromValue<QObject *>(this));
    bantlar_.append(bant);
    bant->installEventFilter(this);
    degerlendir();
}

void DpxFormDurumu::bantGosterildi(QWidget *bant) {
    if (!bant || durumOf(bant, kBantSahibi))
        return;
    for (QWidget *w = bant->parentWidget(); w; w = w->parentWidget())
        if (DpxFormDurumu *d = durumOf(w, kSahipDurumu)) {
            d->belirsizBandiKaydet(bant);
            return;
        }
}

DpxFormDurumu *DpxFormDurumu::govdeIcin(QWidget *govde, QWidget *bant) {
    DpxFormDurumu *d = durumOf(govde, kSahipDurumu);
    if (!d) {
        d = new DpxFormDurumu(govde);
        d->govdeAyarla(govde, [govde] { return QList<QWidget *>{govde}; });
    }
    d->belirsizBandiKaydet(bant);
    return d;
}

void DpxFormDurumu::degerlendir() {
    const bool acik = std::any_of(bantlar_.cbegin(), bantlar_.cend(), [](const QPointer<QWidget> &b) {
        return b && !b->isHidden() && b->property(kBelirsizBant).toBool();
    });
    if (acik)
        tut();
    else if (!(tutuluyor_ && mesgul()))
        birak();
}

void DpxFormDurumu::tut() {
    const bool yeni = !tutuluyor_;
    tutuluyor_ = true;
    uygula();
    if (yeni)
        Q_EMIT belirsizDegisti(true);
}

void DpxFormDurumu::birak() {
    if (!tutuluyor_)
        return;
    tutuluyor_ = false;
    for (const QPointer<QWidget> &w : std::as_const(izlenenler_))
        if (w)
            w->removeEventFilter(this);
    izlenenler_.clear();
    const QList<QPointer<QWidget>> tutulanlar = std::exchange(tutulanlar_, {});
    for (const QPointer<QWidget> &w : tutulanlar)
        if (w) {
            w->removeEventFilter(this);
            w->setEnabled(true);
        }
    Q_EMIT belirsizDegisti(false);
}

void DpxFormDurumu::uygula() {
    uygulanacak_ = false;
    if (!tutuluyor_)
        return;
    QList<QWidget *> kokler = govde_ ? govde_() : QList<QWidget *>();
    kokler += alanlar_.widgetlar();
    for (QWidget *kok : std::as_const(kokler))
        if (kok)
            altinaUygula(kok);
}

bool DpxFormDurumu::serbest(const QWidget *w) const {
    return std::any_of(bantlar_.cbegin(), bantlar_.cend(),
                       [w](const QPointer<QWidget> &b) { return b && (b == w || b->isAncestorOf(w)); });
}

void DpxFormDurumu::altinaUygula(QWidget *w) {
    if (w->isWindow() || serbest(w))
        return;
    const bool bantIcinde = std::any_of(bantlar_.cbegin(), bantlar_.cend(),
                                        [w](const QPointer<QWidget> &b) { return b && w->isAncestorOf(b); });
    if (bantIcinde || kaydirmaKutusu(w)) {
        // Only what lies beside the band is held; rows added here later are held too.
        if (!izlenenler_.contains(w)) {
            izlenenler_.append(w);
            w->installEventFilter(this);
        }
        for (QObject *c : w->children())
            if (auto *cw = qobject_cast<QWidget *>(c))
                altinaUygula(cw);
        return;
    }
    if (!girdiIceriyor(w))
        return;
    if (tutulanlar_.contains(w)) {
        // Enabled again by its owner meanwhile (a redraw after a send): held again.
        if (!w->testAttribute(Qt::WA_ForceDisabled))
            w->setEnabled(false);
        return;
    }
    // Disabled by its owner on purpose: left to it, and disabled it stays after the hold.
    if (w->testAttribute(Qt::WA_ForceDisabled))
        return;
    w->setEnabled(false);
    w->installEventFilter(this);
    tutulanlar_.append(w);
}

void DpxFormDurumu::uygulamaIste() {
    if (uygulanacak_)
        return;
    uygulanacak_ = true;
    QTimer::singleShot(0, this, [this] {
        if (uygulanacak_)
            uygula();
    });
}

bool DpxFormDurumu::eventFilter(QObject *nesne, QEvent *olay) {
    switch (olay->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (bantlar_.contains(qobject_cast<QWidget *>(nesne)))
            degerlendir();
        break;
    case QEvent::DynamicPropertyChange:
        if (static_cast<QDynamicPropertyChangeEvent *>(olay)->propertyName() == kBelirsizBant)
            degerlendir();
        break;
    case QEvent::ChildAdded:
        if (tutuluyor_ && static_cast<QChildEvent *>(olay)->child()->isWidgetType())
            uygulamaIste();
        break;
    case QEvent::EnabledChange:
        // An owner that draws its body again enables what it shows; the hold stands.
        if (tutuluyor_) {
            auto *w = qobject_cast<QWidget *>(nesne);
            if (w && tutulanlar_.contains(w) && !w->testAttribute(Qt::WA_ForceDisabled))
                w->setEnabled(false);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(nesne, olay);
}

void DpxFormDurumu::alanKaydet(const QString &anahtar, QWidget *alan, DpxFormAlanlari::Goster goster) {
    alanlar_.kaydet(anahtar, alan, std::move(goster));
    if (tutuluyor_)
        uygula();
}

void DpxFormDurumu::alanKaydet(const QString &anahtar, DpxAlan *alan) {
    alanlar_.kaydet(anahtar, alan);
    if (tutuluyor_)
        uygula();
}

QList<std::pair<QString, QString>>
DpxFormDurumu::alanHatalariAyarla(const QList<std::pair<QString, QString>> &hatalar) {
    DpxFormAlanlari::Sonuc sonuc = alanlar_.ayarla(hatalar);
    Q_EMIT alanHatalariDegisti(sonuc.hatalilar);
    return std::move(sonuc.kalan);
}

void DpxFormDurumu::kirliAyarla(bool kirli) {
    if (kirli_ == kirli)
        return;
    kirli_ = kirli;
    Q_EMIT kirliDegisti(kirli);
}

void DpxFormDurumu::mesgulAyarla(bool mesgul) {
    // A host frame that keeps the flag may have been set apart from this.
    if (mesgul_ == mesgul && this->mesgul() == mesgul)
        return;
    mesgul_ = mesgul;
    Q_EMIT mesgulDegisti(mesgul);
    // A resend of the open write keeps the body held until its outcome is known.
    if (tutuluyor_)
        degerlendir();
}

void DpxFormDurumu::sonucAyarla(const std::optional<QString> &sonuc) {
    if (sonuc_ == sonuc)
        return;
    sonuc_ = sonuc;
    Q_EMIT sonucDegisti();
}

bool DpxFormDurumu::ayrilmaIzni(std::function<void()> ayril) {
    if (mesgul() || bitti_)
        return false;
    if (!bekci_ || !kirli())
        return true;
    const QPointer<DpxFormDurumu> ben(this);
    return bekci_([ben, ayril = std::move(ayril)] {
        // The answer may come after a save began or the editor gave its result.
        if (ben && !ben->mesgul() && !ben->bitti_ && ayril)
            ayril();
    });
}

QWidget *DpxFormDurumu::tusYeri() const {
    return !tuslar_.isEmpty() && tuslar_.constFirst()
               ? qobject_cast<QWidget *>(tuslar_.constFirst()->parent())
               : nullptr;
}

void DpxFormDurumu::tuslariKur(QWidget *yer, Tuslar tuslar) {
    if (!yer || yer == tusYeri())
        return;
    for (const QPointer<QShortcut> &k : std::as_const(tuslar_))
        delete k.data();
    tuslar_.clear();
    QList<QKeySequence> kaydet{QKeySequence(Qt::CTRL | Qt::Key_S)};
    if (tuslar.ctrlEnter)
        kaydet << QKeySequence(Qt::CTRL | Qt::Key_Return) << QKeySequence(Qt::CTRL | Qt::Key_Enter);
    // Anywhere in the editor: a click beside a field leaves the focus on the frame.
    for (const QKeySequence &tus : kaydet) {
        auto *k = new QShortcut(tus, yer);
        k->setContext(Qt::WidgetWithChildrenShortcut);
        connect(k, &QShortcut::activated, this, &DpxFormDurumu::kaydetIste);
        tuslar_ << k;
    }
    if (tuslar.esc) {
        auto *k = new QShortcut(QKeySequence(Qt::Key_Escape), yer);
        k->setContext(Qt::WidgetWithChildrenShortcut);
        connect(k, &QShortcut::activated, this, [this] {
            if (!mesgul() && !bitti_)
                Q_EMIT escBasildi();
        });
        tuslar_ << k;
    }
}

void DpxFormDurumu::kaydetIste() {
    if (!mesgul() && !saltOkunur_ && !bitti_)
        Q_EMIT kaydetIstendi();
}

} // namespace tarvix
