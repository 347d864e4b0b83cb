#include "app/ekranlar/kasa/urun_duzenle/kasa_form_govdesi.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/alan_hatalari.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay_kutusu.h"

#include <QPointer>

namespace tarvix {

KasaFormGovdesi::KasaFormGovdesi(QWidget *ust) : QWidget(ust), hata_(new QLabel(this)) {
    hata_->setWordWrap(true);
    hata_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kirmizi600)));
    hata_->setObjectName(QStringLiteral("ks-form-hata"));
    hata_->hide();
}

DpxGirdi *KasaFormGovdesi::alanGirdisi(const QString &anahtar, bool sayisal, const QString &metin, bool odak,
                                       bool esAralikli) {
    auto *g =
        new DpxGirdi({.metin = metin, .sayisal = sayisal, .esAralikli = esAralikli, .otomatikOdak = odak});
    if (!anahtar.isEmpty())
        g->setObjectName(anahtar);
    return g;
}

QStringList KasaFormGovdesi::degerler() const {
    // The kit's tick boxes are drawn, not buttons: their values go beside the text inputs'.
    QStringList d = formAlanDegerleri(this);
    for (const DpxOnayKutusu *k : findChildren<DpxOnayKutusu *>())
        d << (k->deger() ? QStringLiteral("1") : QStringLiteral("0"));
    return d;
}

void KasaFormGovdesi::mesgulAyarla(bool mesgul) {
    mesgul_ = mesgul;
    if (mesgul)
        Q_EMIT alanHatalariGeldi({});
    Q_EMIT mesgulDegisti(mesgul);
}

void KasaFormGovdesi::hataGoster(const QString &metin) {
    hata_->setText(metin);
    hata_->setVisible(!metin.isEmpty());
}

void KasaFormGovdesi::alanHatalariniGoster(std::exception_ptr hata) {
    Q_EMIT alanHatalariGeldi(modulAlanHatalari(std::move(hata)));
}

bool KasaFormGovdesi::kaydetmeSonu(bool tamam, const QString &hata) {
    mesgulAyarla(false);
    Q_EMIT kaydetmeBitti();
    if (!tamam)
        hataGoster(hata);
    return tamam;
}

void KasaFormGovdesi::kapat() {
    Q_EMIT kaydedildi();
    dpxDiyalogKapat(this, true);
}

QCoro::Task<bool> ksFormGovdesiAc(QWidget *baglam, KasaFormGovdesi *govde, DpxFormPenceresi::Ayar ayar) {
    ayar.govde = govde;
    auto *pencere = new DpxFormPenceresi(std::move(ayar));
    for (const auto &[anahtar, alan] : govde->alanKayitlari())
        pencere->alanKaydet(anahtar, alan);
    const QPointer<KasaFormGovdesi> g(govde);
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [g] {
        if (g && !g->mesgul())
            g->kaydet();
    });
    QObject::connect(govde, &KasaFormGovdesi::mesgulDegisti, pencere, &DpxPencere::mesgulAyarla);
    QObject::connect(govde, &KasaFormGovdesi::alanHatalariGeldi, pencere,
                     [pencere](const QList<std::pair<QString, QString>> &hatalar) {
                         pencere->alanHatalariAyarla(hatalar);
                     });
    govde->acilisiTut();
    pencere->kirliIslevAyarla([g] { return g && g->kirli(); });
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    co_return sonuc.typeId() == QMetaType::Bool &&sonuc.toBool();
}

} // namespace tarvix
