#include "app/kit/dpx_form_durumu.h"

#include <QShortcut>
#include <QWidget>

namespace tarvix {

DpxFormDurumu::DpxFormDurumu(QObject *ust) : QObject(ust) {}

DpxFormDurumu::~DpxFormDurumu() {
    // Keys left on a dialog layer would outlive the editor they save.
    for (const QPointer<QShortcut> &k : std::as_const(tuslar_))
        delete k.data();
}

void DpxFormDurumu::alanKaydet(const QString &anahtar, QWidget *alan, DpxFormAlanlari::Goster goster) {
    alanlar_.kaydet(anahtar, alan, std::move(goster));
}

void DpxFormDurumu::alanKaydet(const QString &anahtar, DpxAlan *alan) {
    alanlar_.kaydet(anahtar, alan);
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
    return !tuslar_.isEmpty() && tuslar_.constFirst() ? tuslar_.constFirst()->parentWidget() : nullptr;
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
