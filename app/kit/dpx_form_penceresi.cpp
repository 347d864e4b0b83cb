#include "app/kit/dpx_form_penceresi.h"

#include "app/core/tema.h"
#include "app/kit/dpx_diyalog.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>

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
    : DpxPencere(pencereAyari(ayar, this), ust), ctrlEnterKaydeder_(ayar.ctrlEnterKaydeder),
      durum_(new DpxFormDurumu(this)) {
    // The window frame keeps the busy flag (its buttons follow it).
    durum_->mesgulIslevAyarla([this] { return DpxPencere::mesgul(); });
    connect(durum_, &DpxFormDurumu::mesgulDegisti, this,
            [this](bool mesgul) { DpxPencere::mesgulAyarla(mesgul); });
    connect(durum_, &DpxFormDurumu::kaydetIstendi, this, &DpxFormPenceresi::kaydetIstendi);
    connect(durum_, &DpxFormDurumu::sonucDegisti, this, &DpxFormPenceresi::sonucuCiz);
    durum_->govdeAyarla(this, [this] { return QList<QWidget *>{govde()}; });
    tuslariKur();
}

DpxFormPenceresi::~DpxFormPenceresi() = default;

bool DpxFormPenceresi::event(QEvent *olay) {
    const bool sonuc = DpxPencere::event(olay);
    if (olay->type() == QEvent::ParentChange)
        tuslariKur();
    return sonuc;
}

void DpxFormPenceresi::tuslariKur() {
    // A control drawn again (hidden or replaced while it had the focus) leaves the focus on the
    // dialog's layer, outside the window: the keys belong to the layer, which holds this window
    // alone, so they cover the window and the layer with one shortcut each and never two. Esc is
    // the dialog's, which asks kapatilabilir.
    QWidget *yer = qobject_cast<DpxDiyalogKatmani *>(parentWidget()) ? parentWidget() : this;
    durum_->tuslariKur(yer, {.ctrlEnter = ctrlEnterKaydeder_, .esc = false});
}

void DpxFormPenceresi::alanKaydet(const QString &anahtar, QWidget *alan, DpxFormAlanlari::Goster goster) {
    durum_->alanKaydet(anahtar, alan, std::move(goster));
}

void DpxFormPenceresi::alanKaydet(const QString &anahtar, DpxAlan *alan) {
    durum_->alanKaydet(anahtar, alan);
}

QList<std::pair<QString, QString>>
DpxFormPenceresi::alanHatalariAyarla(const QList<std::pair<QString, QString>> &hatalar) {
    return durum_->alanHatalariAyarla(hatalar);
}

void DpxFormPenceresi::alanHatasiKaldir(const QString &anahtar) {
    durum_->alanHatasiKaldir(anahtar);
}

void DpxFormPenceresi::kirliAyarla(bool kirli) {
    durum_->kirliAyarla(kirli);
}

bool DpxFormPenceresi::kirli() const {
    return durum_->kirli();
}

bool DpxFormPenceresi::kapatilabilir() {
    const QPointer<DpxFormPenceresi> ben(this);
    return durum_->ayrilmaIzni([ben] {
        if (ben)
            dpxDiyalogKapat(ben);
    });
}

void DpxFormPenceresi::kapatIste() {
    if (kapatilabilir())
        dpxDiyalogKapat(this);
}

void DpxFormPenceresi::bitir(const QVariant &sonuc) {
    if (durum_->bitti())
        return;
    durum_->bitir();
    dpxDiyalogKapat(this, sonuc);
}

void DpxFormPenceresi::sonucAyarla(const std::optional<QString> &sonuc) {
    durum_->sonucAyarla(sonuc);
}

void DpxFormPenceresi::sonucuCiz() {
    const std::optional<QString> &sonuc = durum_->sonuc();
    if (!sonucEtiketi_) {
        if (!sonuc)
            return;
        sonucEtiketi_ = new QLabel;
        sonucEtiketi_->setObjectName(QStringLiteral("form-sonuc"));
        sonucEtiketi_->setWordWrap(true);
        sonucEtiketi_->setTextFormat(Qt::PlainText);
        sonucEtiketi_->setStyleSheet(
            QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kirmizi600)));
        govdeAltinaEkle(sonucEtiketi_);
    }
    sonucEtiketi_->setText(sonuc.value_or(QString()));
    sonucEtiketi_->setVisible(sonuc.has_value());
}

} // namespace tarvix
