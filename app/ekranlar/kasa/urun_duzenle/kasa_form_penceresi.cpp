#include "app/ekranlar/kasa/urun_duzenle/kasa_form_penceresi.h"

#include "app/core/tema.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_pencere.h"

#include <QPointer>

namespace tarvix {

KasaFormGovdesi::KasaFormGovdesi(QWidget *ust) : QWidget(ust), hata_(new QLabel(this)) {
    hata_->setWordWrap(true);
    hata_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kirmizi600)));
    hata_->setObjectName(QStringLiteral("ks-form-hata"));
    hata_->hide();
}

DpxPencere *KasaFormGovdesi::cerceve() const {
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *p = qobject_cast<DpxPencere *>(w))
            return p;
    return nullptr;
}

DpxGirdi *KasaFormGovdesi::alanGirdisi(const QString &anahtar, bool sayisal, const QString &metin, bool odak,
                                       bool esAralikli) {
    auto *g =
        new DpxGirdi({.metin = metin, .sayisal = sayisal, .esAralikli = esAralikli, .otomatikOdak = odak});
    if (!anahtar.isEmpty())
        g->setObjectName(anahtar);
    return g;
}

void KasaFormGovdesi::mesgulAyarla(bool mesgul) {
    mesgul_ = mesgul;
    if (DpxPencere *p = cerceve())
        p->mesgulAyarla(mesgul);
}

void KasaFormGovdesi::hataGoster(const QString &metin) {
    hata_->setText(metin);
    hata_->setVisible(!metin.isEmpty());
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

QCoro::Task<bool> ksFormPenceresiAc(QWidget *baglam, KasaFormGovdesi *govde, KasaFormPenceresiAyari ayar) {
    QPointer<KasaFormGovdesi> g(govde);
    DpxPencere::Ayar pencereAyari;
    pencereAyari.baslik = ayar.baslik;
    pencereAyari.govde = govde;
    pencereAyari.enFazlaGenislik = ayar.genislik;
    pencereAyari.birincilEtiket = ayar.birincil;
    pencereAyari.birincilEylem = [g] {
        if (g && !g->mesgul())
            g->kaydet();
    };
    auto *pencere = new DpxPencere(std::move(pencereAyari));
    QPointer<DpxPencere> p(pencere);
    DpxDiyalogAyari diyalog;
    diyalog.disariTiklaKapatir = false;
    diyalog.kapatmaIzni = [p] {
        return !p || !p->mesgul();
    };
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere, std::move(diyalog));
    co_return sonuc.typeId() == QMetaType::Bool &&sonuc.toBool();
}

} // namespace tarvix
