#include "app/kit/dpx_form_penceresi.h"

#include "app/kit/dpx_diyalog.h"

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

DpxFormPenceresi::DpxFormPenceresi(Ayar ayar, QWidget *ust) : DpxPencere(pencereAyari(ayar, this), ust) {
    QList<QKeySequence> tuslar{QKeySequence(Qt::CTRL | Qt::Key_S)};
    if (ayar.ctrlEnterKaydeder)
        tuslar << QKeySequence(Qt::CTRL | Qt::Key_Return) << QKeySequence(Qt::CTRL | Qt::Key_Enter);
    for (const QKeySequence &tus : tuslar) {
        // Anywhere in the window: a click beside a field leaves the focus on the frame.
        auto *k = new QShortcut(tus, this);
        k->setContext(Qt::WidgetWithChildrenShortcut);
        connect(k, &QShortcut::activated, this, [this] { kaydetIste(); });
    }
}

DpxFormPenceresi::~DpxFormPenceresi() = default;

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
