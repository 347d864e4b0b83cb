#include "app/kit/dpx_form_penceresi.h"

#include "app/kit/dpx_diyalog.h"

#include <QEvent>
#include <QPointer>
#include <QShortcut>

namespace tarvix {

namespace {

DpxPencere::Ayar pencereAyari(DpxFormPenceresi::Ayar &a, DpxFormPenceresi *form) {
    DpxPencere::Ayar p;
    p.baslik = std::move(a.baslik);
    p.govde = a.govde;
    p.enFazlaGenislik = a.enFazlaGenislik;
    p.birincilEtiket = std::move(a.birincilEtiket);
    p.mesgulEtiket = std::move(a.mesgulEtiket);
    p.altBaslik = std::move(a.altBaslik);
    p.mesgulCubugu = a.mesgulCubugu;
    // Called only once the window is made: the lambdas reach the whole form.
    p.birincilEylem = [form] {
        Q_EMIT form->kaydetIstendi();
    };
    p.kapatIstendi = [form] {
        form->kapatIste();
    };
    return p;
}

} // namespace

DpxFormPenceresi::DpxFormPenceresi(Ayar ayar, QWidget *ust)
    : DpxPencere(pencereAyari(ayar, this), ust), ctrlEnterKaydeder_(ayar.ctrlEnterKaydeder) {
    tuslariKur();
}

DpxFormPenceresi::~DpxFormPenceresi() {
    // Keys left on a dialog layer would outlive the window they save.
    for (const QPointer<QShortcut> &k : std::as_const(tuslar_))
        delete k.data();
}

bool DpxFormPenceresi::event(QEvent *olay) {
    const bool sonuc = DpxPencere::event(olay);
    if (olay->type() == QEvent::ParentChange)
        tuslariKur();
    return sonuc;
}

void DpxFormPenceresi::tuslariKur() {
    // A control drawn again (hidden or replaced while it had the focus) leaves the focus on the
    // dialog's layer, outside the window: the keys belong to the layer, which holds this window
    // alone, so they cover the window and the layer with one shortcut each and never two.
    QWidget *yer = qobject_cast<DpxDiyalogKatmani *>(parentWidget()) ? parentWidget() : this;
    if (!tuslar_.isEmpty() && tuslar_.constFirst() && tuslar_.constFirst()->parent() == yer)
        return;
    for (const QPointer<QShortcut> &k : std::as_const(tuslar_))
        delete k.data();
    tuslar_.clear();
    QList<QKeySequence> tuslar{QKeySequence(Qt::CTRL | Qt::Key_S)};
    if (ctrlEnterKaydeder_)
        tuslar << QKeySequence(Qt::CTRL | Qt::Key_Return) << QKeySequence(Qt::CTRL | Qt::Key_Enter);
    for (const QKeySequence &tus : tuslar) {
        // Anywhere in the window: a click beside a field leaves the focus on the frame.
        auto *k = new QShortcut(tus, yer);
        k->setContext(Qt::WidgetWithChildrenShortcut);
        connect(k, &QShortcut::activated, this, [this] { kaydetIste(); });
        tuslar_ << k;
    }
}

void DpxFormPenceresi::kaydetIste() {
    if (!mesgul() && !bitti_)
        Q_EMIT kaydetIstendi();
}

void DpxFormPenceresi::alanKaydet(const QString &anahtar, QWidget *alan, DpxFormAlanlari::Goster goster) {
    alanlar_.kaydet(anahtar, alan, std::move(goster));
}

void DpxFormPenceresi::alanKaydet(const QString &anahtar, DpxAlan *alan) {
    alanlar_.kaydet(anahtar, alan);
}

QList<std::pair<QString, QString>>
DpxFormPenceresi::alanHatalariAyarla(const QList<std::pair<QString, QString>> &hatalar) {
    return alanlar_.ayarla(hatalar).kalan;
}

void DpxFormPenceresi::alanHatasiKaldir(const QString &anahtar) {
    alanlar_.kaldir(anahtar);
}

void DpxFormPenceresi::kirliAyarla(bool kirli) {
    kirli_ = kirli;
}

bool DpxFormPenceresi::kirli() const {
    return kirli_ || (kirliMi_ && kirliMi_());
}

bool DpxFormPenceresi::kapatmaIzni() {
    if (mesgul() || bitti_)
        return false;
    if (!bekci_ || !kirli())
        return true;
    const QPointer<DpxFormPenceresi> ben(this);
    return bekci_([ben] {
        if (ben && !ben->mesgul() && !ben->bitti_)
            dpxDiyalogKapat(ben);
    });
}

void DpxFormPenceresi::kapatIste() {
    if (kapatmaIzni())
        dpxDiyalogKapat(this);
}

void DpxFormPenceresi::bitir(const QVariant &sonuc) {
    if (bitti_)
        return;
    bitti_ = true;
    dpxDiyalogKapat(this, sonuc);
}

} // namespace tarvix
